#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/GuardFence.h"
#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <mfc/RecordVersion.h>

#include <gtest/gtest.h>

using velmo_test::LoadBytes;
using velmo_test::StoreBytes;

namespace
{
// Whether loading refused the record as one of a later program.
template <class Load>
bool RefusedAsNewer(const std::vector<BYTE>& bytes, Load load, const char* szRecord)
{
	try
	{
		LoadBytes(bytes, load);
	}
	catch (CNewerRecordException* e)
	{
		const bool b = e->m_strRecord == szRecord;
		e->Delete();
		return b;
	}
	return false;
}
}  // namespace

TEST(CentSeparation, KindsPlacesAndOutline)
{
	CCentSeparation cs;
	EXPECT_EQ(cs.m_nKind, -1);
	EXPECT_EQ(cs.m_nPlace, -1);
	EXPECT_EQ(cs.GetPlace(), 0);
	EXPECT_EQ(cs.GetHeight(), 0.0);
	cs.SetSeperationType("중분대(우)");
	EXPECT_EQ(cs.m_nKind, 2);
	EXPECT_EQ(cs.GetPlace(), 2);
	cs.SetSeperationType("담장");
	EXPECT_EQ(cs.m_nKind, -1);
	EXPECT_EQ(cs.m_nPlace, 1);

	CCentSeparation wall;
	wall.SetSeperationType("방호벽(좌)");
	wall.SetDataDefault1(&wall, 0, TRUE);
	EXPECT_EQ(wall.GetWidth(), 420.0);
	EXPECT_EQ(wall.GetHeight(), 1080.0);
	CDPoint xy[9];
	wall.GetXyGuardFence(xy);
	const CDPoint kExpect[8] = {{30, 0}, {30, 205}, {30, 380}, {30, 1080}, {260, 1080}, {330, 380}, {450, 205}, {450, 0}};
	for (int i = 0; i < 8; ++i)
		EXPECT_EQ(xy[i + 1], kExpect[i]) << i + 2;
}

TEST(CentSeparation, PiecesAreasAndCentroid)
{
	CCentSeparation median;
	median.SetSeperationType("중분대(좌)");
	median.SetDataDefault1(&median, 0, TRUE);
	// A fresh record writes reinforced concrete in kN/m³ into its texts.
	EXPECT_DOUBLE_EQ(median.GetArea(), 90000.0);
	ASSERT_EQ(median.GetPieces().size(), 1u);
	EXPECT_STREQ(median.GetPieces()[0].sText, "0.300 x 0.300 x 25.000");
	// A caller's unit weight stays in the texts when only the area or the
	// centroid is asked for afterwards.
	median.InitCalculate(23.0);
	ASSERT_EQ(median.GetPieces().size(), 1u);
	EXPECT_EQ(median.GetLabelPoints()[0], CDPoint(150, 150));
	EXPECT_STREQ(median.GetPieces()[0].sText, "0.300 x 0.300 x 23.000");
	EXPECT_DOUBLE_EQ(median.GetDistCentroid(), 150.0);
	EXPECT_DOUBLE_EQ(median.GetArea(), 90000.0);
	EXPECT_STREQ(median.GetPieces()[0].sText, "0.300 x 0.300 x 23.000");

	// A left guard wall by hand: pieces 1 (230 x 700), 3 (70 x 700 / 2),
	// 4 (300 x 175), 6 (120 x 175 / 2), 7 (420 x 205).
	CCentSeparation wall;
	wall.SetSeperationType("방호벽(좌)");
	wall.SetDataDefault1(&wall, 0, TRUE);
	const double dArea = 161000.0 + 24500.0 + 52500.0 + 10500.0 + 86100.0;
	EXPECT_DOUBLE_EQ(wall.GetArea(), dArea);
	const double dMoment = 161000.0 * 115.0 + 24500.0 * (230.0 + 70.0 / 3.0) + 52500.0 * 150.0 +
		10500.0 * (300.0 + 40.0) + 86100.0 * 210.0;
	EXPECT_NEAR(wall.GetDistCentroid(), dMoment / dArea, 1e-9);
	EXPECT_EQ(wall.GetPieces().size(), 5u);
}

// A block with an opening (kinds 7 and 8) has five pieces; the other two
// count nothing, whatever an earlier calculation of the record left there.
TEST(CentSeparation, BlockWithAnOpeningCountsItsFivePiecesOnly)
{
	struct Case
	{
		double W1, W2, W4;
		double dArea;
		double dCentroid;
	};
	// W3 = 200, W5 = 100, H1 = 300, H2 = 800, H3 = 400 throughout.
	// Raised left part (W4 >= W1): 1100 x 400, 800 x 100, 300 x 200 above
	// and 100 x 200 below the opening, 800 x 300 right of it.
	// Raised right part (W4 < W1): 1100 x 400, 800 x 250 between opening
	// and the raised part, the opening's 300 x 200 and 100 x 200, 800 x 150.
	const Case kCases[] = {
		{400.0, 600.0, 500.0, 440000.0 + 80000.0 + 60000.0 + 20000.0 + 240000.0,
			(440000.0 * 200.0 + 80000.0 * 450.0 + 80000.0 * 600.0 + 240000.0 * 850.0) / 840000.0},
		{600.0, 400.0, 150.0, 440000.0 + 200000.0 + 60000.0 + 20000.0 + 120000.0,
			(440000.0 * 800.0 + 200000.0 * 475.0 + 80000.0 * 250.0 + 120000.0 * 75.0) / 840000.0},
	};
	for (long nKind : {7L, 8L})
		for (const Case& c : kCases)
		{
			CCentSeparation cs;
			// First an ordinary wall, whose pieces 6 and 7 have areas.
			cs.SetSeperationType("방호벽(좌)");
			cs.SetDataDefault1(&cs, 0, TRUE);
			ASSERT_GT(cs.GetArea(), 0.0);
			cs.m_nKind = nKind;
			cs.m_D1 = 0.0;
			cs.m_W1 = c.W1;
			cs.m_W2 = c.W2;
			cs.m_W3 = 200.0;
			cs.m_W4 = c.W4;
			cs.m_W5 = 100.0;
			cs.m_H1 = 300.0;
			cs.m_H2 = 800.0;
			cs.m_H3 = 400.0;
			EXPECT_DOUBLE_EQ(cs.GetArea(), c.dArea) << nKind << " " << c.W4;
			EXPECT_EQ(cs.GetPieces().size(), 5u);
			EXPECT_EQ(cs.GetPieceArea(5), 0.0);
			EXPECT_EQ(cs.GetPieceArea(6), 0.0);
			EXPECT_NEAR(cs.GetDistCentroid(), c.dCentroid, 1e-9) << nKind << " " << c.W4;
		}
}

TEST(CentSeparation, ArchiveVersions)
{
	CCentSeparation a;
	a.SetSeperationType("방호벽(우)");
	a.SetDataDefault1(&a, 0, FALSE);
	a.GetRebar()->SetTextMark("GF1");
	CCentSeparation b;
	LoadBytes(StoreBytes([&](CArchive& ar) { a.Serialize(ar); }), [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_STREQ(b.GetSeperationType(), "방호벽(우)");
	EXPECT_EQ(b.m_nKind, 1);
	EXPECT_EQ(b.m_W1, 120.0);
	EXPECT_STREQ(b.GetRebar()->GetTextMark(), "GF1");

	// Version 0: nine dimensions only; version 1: no reinforcement.
	CCentSeparation c;
	c.GetRebar()->SetTextMark("keep");
	LoadBytes(StoreBytes([](CArchive& ar) {
		ar << 0L;
		for (int i = 0; i < 9; ++i)
			ar << double(i);
	}),
		[&](CArchive& ar) { c.Serialize(ar); });
	EXPECT_EQ(c.m_H3, 8.0);
	EXPECT_EQ(c.m_nKind, -1);
	LoadBytes(StoreBytes([](CArchive& ar) {
		ar << 1L;
		for (int i = 0; i < 9; ++i)
			ar << 1.0;
		ar << CString("중분대(좌)") << -1L << 2L;
	}),
		[&](CArchive& ar) { c.Serialize(ar); });
	EXPECT_EQ(c.m_nKind, 2);
	EXPECT_STREQ(c.GetRebar()->GetTextMark(), "keep");

	// A barrier of a later program: its layout is unknown, the file is refused.
	CCentSeparation d;
	d.m_W1 = 7.0;
	EXPECT_TRUE(RefusedAsNewer(StoreBytes([](CArchive& ar) {
		ar << (CCentSeparation::kVersion + 1);
		for (int i = 0; i < 9; ++i)
			ar << 1.0;
	}),
		[&](CArchive& ar) { d.Serialize(ar); }, "CCentSeparation"));
	EXPECT_EQ(d.m_W1, 7.0);

	CGuardFence g, h;
	g.m_W3 = 5.0;
	g.m_nPlace = 1;
	LoadBytes(StoreBytes([&](CArchive& ar) { g.Serialize(ar); }), [&](CArchive& ar) { h.Serialize(ar); });
	EXPECT_EQ(h.m_W3, 5.0);
	EXPECT_EQ(h.GetPosition(), 2);
}

TEST(PierInfo, AbutmentAndPierMeasures)
{
	CPierInfo p;
	EXPECT_FALSE(p.IsAbut());
	EXPECT_EQ(p.GetWidth(), 2500.0);
	EXPECT_EQ(p.GetHeight(), 10000.0);
	EXPECT_EQ(p.GetHorWidth(), 10400.0);
	p.SetAbut(TRUE);
	EXPECT_EQ(p.GetWidth(), 1450.0);
	EXPECT_EQ(p.GetHeight(), 2500.0);
	EXPECT_EQ(p.GetHorWidth(), 10400.0);
	p.SetFlag(0x13);
	p.SetAbut(FALSE);
	EXPECT_EQ(p.GetFlag(), 0x12);

	p.SetNumberPier(3);
	p.m_dDim[36] = 77.0;
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { p.Serialize(ar); });
	EXPECT_EQ(bytes.size(), 12u + 37 * 8 + 20);
	CPierInfo q;
	LoadBytes(bytes, [&](CArchive& ar) { q.Serialize(ar); });
	EXPECT_EQ(q.GetNumberPier(), 3);
	EXPECT_EQ(q.GetFlag(), 0x12);
	EXPECT_EQ(q.m_dDim[36], 77.0);

	// A support line of a later program is refused, nothing of it taken.
	std::vector<BYTE> later = bytes;
	later[0] = 1;
	CPierInfo r;
	EXPECT_TRUE(RefusedAsNewer(later, [&](CArchive& ar) { r.Serialize(ar); }, "CPierInfo"));
	EXPECT_EQ(r.GetNumberPier(), 0);
	EXPECT_EQ(r.m_dDim[36], 0.0);
}

TEST(Shoe, DefaultsCopyAndArchive)
{
	CShoe s;
	EXPECT_EQ(s.GetWidthTotalSolePlate(), 0.0);
	EXPECT_EQ(s.GetThickTotalShoeSet(), 340.0);
	EXPECT_FALSE(s.IsExist());
	s.SetSolePlate_H(400.0);
	s.SetSolePlate_H2(30.0);
	EXPECT_EQ(s.GetHeigthTotalSolePlate(), 460.0);
	EXPECT_EQ(s.GetH3SolePlate(), 0.0);

	CShoe t(s);
	EXPECT_TRUE(t == s);
	t.m_xyzShoeInput = CVector(1, 2, 3);
	EXPECT_TRUE(t == s);
	t.SetTon(300);
	EXPECT_TRUE(t != s);

	s.SetDisShoeFrWeb(120.0);
	s.m_xyzShoeInput = CVector(5, 6, 7);
	s.m_nShoeCode = 4;
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { s.SerializeShoe(ar); });
	EXPECT_EQ(bytes.size(), 4u + 8 + 1 + 8 + 1 + 8 * 6 + 4 + 8 * 5 + 4 + 8 * 3 + 8 * 6 + 4);
	CShoe u;
	LoadBytes(bytes, [&](CArchive& ar) { u.SerializeShoe(ar); });
	EXPECT_TRUE(u == s);
	EXPECT_EQ(u.GetXyzShoeInput().z, 7.0);
	EXPECT_EQ(u.m_nShoeCode, 4);

	// A bearing of a later version is refused rather than read out of step.
	std::vector<BYTE> later = bytes;
	later[0] = static_cast<BYTE>(CShoe::kVersion + 1);
	CShoe w;
	EXPECT_TRUE(RefusedAsNewer(later, [&](CArchive& ar) { w.SerializeShoe(ar); }, "CShoe"));
	EXPECT_FALSE(w.IsExist());
}

TEST(Shoe, OldForm)
{
	CShoe s;
	LoadBytes(StoreBytes([](CArchive& ar) {
		ar << BYTE(2) << BYTE(0) << BYTE(9) << BYTE(9);
		ar << 150.0 << 700.0 << 600.0 << 22.0;
	}),
		[&](CArchive& ar) { s.SerializeForOldVersion(ar); });
	EXPECT_EQ(s.GetDirectionShoe(), 2);
	EXPECT_EQ(s.GetWSolePlate(), 500.0);
	EXPECT_EQ(s.GetW2SolePlate(), 100.0);
	EXPECT_EQ(s.GetW3SolePlate(), 300.0);
	EXPECT_EQ(s.GetHSolePlate(), 400.0);
	EXPECT_EQ(s.GetH2SolePlate(), 100.0);
	EXPECT_EQ(s.GetH3SolePlate(), 200.0);
	EXPECT_EQ(s.GetDiaSolePlateHole(), 50.0);
	EXPECT_EQ(s.GetThickSolePlate(), 22.0);

	// Form 3 carries the level flag, the bearing value, the capacity and the
	// heights; its second sole plate thickness replaces the first.
	CShoe f;
	LoadBytes(StoreBytes([](CArchive& ar) {
		ar << BYTE(0) << BYTE(3) << BYTE(0) << BYTE(0);
		ar << 150.0 << 700.0 << 600.0 << 22.0;
		ar << BYTE(1) << 5.0 << 350L << 28.0 << 90.0 << 60.0 << 220.0;
	}),
		[&](CArchive& ar) { f.SerializeForOldVersion(ar); });
	EXPECT_EQ(f.GetLevelSolePlate(), 1);
	EXPECT_EQ(f.GetForceShoe(), 350);
	EXPECT_EQ(f.GetThickSolePlate(), 28.0);
	EXPECT_EQ(f.GetThickTotalShoeSet(), 28.0 + 90.0 + 60.0 + 220.0);
	EXPECT_EQ(f.GetW3SolePlate(), 300.0);
}
