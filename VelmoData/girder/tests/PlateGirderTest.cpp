// The girder record on the sample bridge: splices and their marks, the
// archive with its camber list twice, old support records and refused
// counts, link rebuild and self-check, end positions, heights, defaults,
// weld sizes and Bx search.

#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/Camber.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/RangePress.h"
#include "VelmoData/girder/WebHStiff.h"
#include "VelmoData/girder/tests/GirderArchiveUtil.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Trasso/LineInfoApp.h>

#include <mfc/AfxMessage.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace velmo_test;

namespace
{
// Member lists of the fixture girder linked to its Bx: one plate segment
// per row, a section and a bracing per cross beam, a splice per splice Bx.
void FillMembers(CPlateGirderApp* pGir)
{
	for (long nRow = 0; nRow < 3; ++nRow)
	{
		pGir->MakeFactChain(1, nRow);
		pGir->SetLKPOS(nRow);
	}
	static_cast<CPlateFactChain*>(pGir->GetFactChain(0, 0))->m_dThick = 14.0;
	static_cast<CPlateFactChain*>(pGir->GetFactChain(1, 0))->m_dThick = 16.0;
	static_cast<CPlateFactChain*>(pGir->GetFactChain(2, 0))->m_dThick = 10.0;
	pGir->MakeCrossSection(7);
	pGir->MakeBracing(7);
	pGir->SetLKPOS(LK_CROSSBEAM);
	pGir->SetLKPOS(LK_BRACING);
	pGir->MakeSplice(2);
	pGir->SetLKPOS(LK_SPLICE);
	pGir->GetSplice(1)->SetuA(45.0);
	pGir->MakeCamber(2);
	pGir->GetCamberByNode(0)->SetCamberStation(25000.0);
	pGir->GetCamberByNode(1)->SetCamberByType(0, 2, 12.5);
	pGir->GetRangePress()->MakeArray(2, TRUE);
	pGir->GetRangePress()->GetRange(TRUE, 0)->m_dLength = 10000.0;
}

std::vector<BYTE> StoreGirder(CPlateGirderApp* pGir)
{
	return StoreBytes([&](CArchive& ar) { pGir->Serialize(ar); });
}

// Every Bx link of the listed kinds names the member whose start is that Bx.
void ExpectLinksConsistent(CPlateGirderApp* pGir)
{
	for (long nKind : {0L, 1L, 2L, (long)LK_SPLICE, (long)LK_BRACING, (long)LK_CROSSBEAM})
	{
		const CPlateBxObjArray* pArr = pGir->GetLKArr(nKind);
		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
		{
			CPlateBasicIndex* pBx = pGir->GetBx(pos);
			const long n = pBx->GetObjLinkSeq(nKind);
			if (n < 0)
				continue;
			ASSERT_LT(n, pArr->GetSize()) << "kind " << nKind;
			EXPECT_EQ(pArr->GetAt(n)->GetBx(), pBx) << "kind " << nKind << " member " << n;
			EXPECT_EQ(pArr->GetAt(n)->GetGirder(), pGir);
			EXPECT_EQ(pArr->GetAt(n)->GetSelfCount(), n);
		}
	}
}

size_t SupportBlockSize()
{
	CShoe shoe;
	return 8 + StoreBytes([&](CArchive& ar) { shoe.SerializeShoe(ar); }).size();
}
}  // namespace

TEST_F(CGirderFixture, SplicesAreMarkedByKindAndHoleSize)
{
	CPlateGirderApp* pGir = Girder(0);
	AddFixtureBx(pGir, 90000.0, BX_SPLICE);
	pGir->MakeSplice(3);
	pGir->SetLKPOS(LK_SPLICE);
	pGir->GetSplice(2)->m_bSpliceBolt = 0;
	const char* kMarks[] = {"SP1", "SP2", "FW1"};
	for (long i = 0; i < 3; ++i)
	{
		EXPECT_EQ(CString(pGir->GetSplice(i)->GetMarkstring()), CString(kMarks[i]));
		EXPECT_EQ(pGir->GetSplice(i)->GetenTypeNum(), i);
		EXPECT_EQ(pGir->GetSplice(i)->GetLinkType(), 4u);
	}
	EXPECT_DOUBLE_EQ(pGir->GetSplice(0)->GetBoltSize(), 12.25);
	pGir->GetSplice(0)->SetZzsBoltSize("M20");
	EXPECT_DOUBLE_EQ(pGir->GetSplice(0)->GetBoltSize(), 11.25);

	EXPECT_EQ(pGir->GetQtySplice(0), 2);
	EXPECT_EQ(pGir->GetQtySplice(1), 1);
	EXPECT_EQ(pGir->GetQtySplice(2), 3);
	EXPECT_EQ(pGir->GetBxBySpliceNoSPType(1)->GetStation(), 70000.0);
	EXPECT_EQ(pGir->GetBxBySpliceNoWeldType(0)->GetStation(), 90000.0);
	EXPECT_EQ(pGir->GetBxBySpliceNoWeldType(1), nullptr);
	EXPECT_EQ(pGir->GetBxBySpliceNo(0)->GetStation(), 34000.0);
	EXPECT_EQ(pGir->GetBxBySpliceNo(3)->GetStation(), kFixtureGirderEnd);
	EXPECT_EQ(pGir->GetBxBySpliceNo(4), nullptr);
	EXPECT_EQ(pGir->GetBxBySpliceNo(-1)->GetStation(), kFixtureGirderStt);
	CPlateBasicIndex* pSp = BxAt(0, 70000.0);
	EXPECT_EQ(pGir->GetNumberSpliceByBx(pSp), 1);
	EXPECT_EQ(pGir->GetNumberSpliceForOut(pSp, 1).Compare(CString("03")) == 0 ||
				  pGir->GetNumberSpliceForOut(pSp, 1) != pGir->GetNumberSpliceForOut(pSp, 0),
			  true);
	EXPECT_EQ(pGir->GetSpliceNoByBx(BxAt(0, kFixtureGirderStt)), -1);
	EXPECT_EQ(pGir->GetSpliceNoByBx(BxAt(0, 95000.0)), 3);

	// The data of one splice applied to another keeps the target's place.
	CPlateSplice* p0 = pGir->GetSplice(0);
	*p0 <<= *pGir->GetSplice(2);
	EXPECT_EQ(p0->GetBx()->GetStation(), 34000.0);
	EXPECT_EQ(p0->m_bSpliceBolt, 0);
}

TEST(PlateSplice, ArchiveRoundTripAndUnchangedSetter)
{
	CPlateSplice a;
	a.SetuA(40.0);
	a.SetmT(12.0);
	a.SetZzsBoltSize("M24");
	a.uWidth = 300.0;
	a.enTypeNum = 3;
	a.m_bSpliceBolt = 0;
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	CPlateSplice b;
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_TRUE(a == b);
	EXPECT_DOUBLE_EQ(b.uWidth, 300.0);
	EXPECT_FALSE(b.IsModify());
	b.SetuA(40.0);
	EXPECT_FALSE(b.IsModify());
	b.SetuA(41.0);
	EXPECT_TRUE(b.IsModify() && b.IsDataFilled() && b.IsJustModified());
	EXPECT_FALSE(a == b);
}

// Records written before the web splice arrangement was stored: version 0
// has no second shear-plate bolt length, versions 0 and 1 no extra shear
// rows, and a record with moment plates is read as moment plates with a
// shear plate. A newer version number is read like version 2.
TEST(PlateSplice, OlderAndNewerRecordsKeepTheirFieldsInPlace)
{
	struct Case
	{
		int nVersion;
		double dMomentT;
		long nWebTypeBefore;
		long nWebTypeAfter;
	};
	const Case kCases[] = {{0, 12.0, 0, 1}, {0, 0.0, 0, 0}, {1, 12.0, 0, 1}, {1, 0.0, 2, 2}, {3, 12.0, 0, 2}};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.nVersion);
		SCOPED_TRACE(c.dMomentT);
		const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) {
			ar << 0 << DWORD(0);  // Bx-object part
			ar << c.nVersion;
			ar << 40.0 << long(3) << 75.0 << 90.0 << 1.0 << 2.0 << 14.0 << 85.0 << 41.0;   // u group, dA
			ar << long(4) << 76.0 << 91.0 << 3.0 << 4.0 << 15.0 << 86.0 << 42.0;           // d group, mA
			ar << long(2) << 77.0 << 107.0 << 60.0 << c.dMomentT << 87.0 << long(1) << 80.0 << 200.0;
			ar << 43.0 << long(1) << 78.0 << 92.0 << 10.0 << 88.0 << long(5) << 95.0;  // s group
			if (c.nVersion > 1)
				ar << long(1) << 89.0;
			ar << 500.0 << 22.0 << CString("M24");
			ar << long(6) << 100.0 << 150.0 << long(7) << 110.0 << 160.0 << 310.0 << 320.0 << 330.0 << 25.0;
			if (c.nVersion > 0)
				ar << 99.0;
			if (c.nVersion > 1)
				ar << long(2);
			ar << 0 << 1;  // type number, bolted
		});
		CPlateSplice s;
		s.m_nWebType = c.nWebTypeBefore;
		LoadBytes(bytes, [&](CArchive& ar) { s.Serialize(ar); });
		EXPECT_EQ(s.m_nWebType, c.nWebTypeAfter);
		EXPECT_EQ(s.sE, 5);
		EXPECT_DOUBLE_EQ(s.sF, 95.0);
		EXPECT_EQ(s.sE1, c.nVersion > 1 ? 1 : 0);
		EXPECT_DOUBLE_EQ(s.sF1, c.nVersion > 1 ? 89.0 : 0.0);
		EXPECT_DOUBLE_EQ(s.sW, 500.0);
		EXPECT_EQ(CString(s.GetZzsBoltSize()), CString("M24"));
		EXPECT_EQ(s.dE, 7);
		EXPECT_DOUBLE_EQ(s.mWidth, 330.0);
		EXPECT_DOUBLE_EQ(s.mG, 25.0);
		EXPECT_DOUBLE_EQ(s.sL1, c.nVersion > 0 ? 99.0 : 0.0);
		EXPECT_EQ(s.m_bSpliceBolt, 1);
	}
}

TEST(PlateSplice, NumberChangeMarksTheSpliceLikeItsValues)
{
	CPlateSplice s;
	s.SetenTypeNum(0);
	EXPECT_FALSE(s.IsModify() || s.IsDataFilled() || s.IsJustModified());
	s.SetenTypeNum(2);
	EXPECT_EQ(s.GetenTypeNum(), 2);
	EXPECT_TRUE(s.IsModify() && s.IsDataFilled() && s.IsJustModified());
	s.SetModify(FALSE);
	s.SetJustModified(FALSE);
	s.SetenTypeNum(2);
	EXPECT_FALSE(s.IsModify() || s.IsJustModified());
}

TEST_F(CGirderFixture, ArchiveHoldsTheCamberListTwiceAndRebuildsLinks)
{
	CPlateGirderApp* pGir = Girder(1);
	FillMembers(pGir);
	ExpectLinksConsistent(pGir);
	pGir->GetSplice(1)->SetModify(FALSE);  // reading clears the modified bit
	const std::vector<BYTE> bytes = StoreGirder(pGir);

	// The camber block (count and nodes) appears twice in the stream.
	const std::vector<BYTE> camber = StoreBytes([&](CArchive& ar) {
		ar << static_cast<int>(pGir->GetQtyNodeCamber());
		for (long i = 0; i < pGir->GetQtyNodeCamber(); ++i)
			pGir->GetCamberByNode(i)->Serialize(ar);
	});
	auto first = std::search(bytes.begin(), bytes.end(), camber.begin(), camber.end());
	ASSERT_NE(first, bytes.end());
	auto second = std::search(first + 1, bytes.end(), camber.begin(), camber.end());
	EXPECT_NE(second, bytes.end());

	CPlateGirderApp back(Bridge(), pGir->GetLine(), NULL);
	LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
	EXPECT_EQ(back.GetQtyNodeCamber(), 2);
	EXPECT_DOUBLE_EQ(back.GetCamberByNode(0)->GetCamberStation(), 25000.0);
	EXPECT_DOUBLE_EQ(back.GetCamberByNode(1)->GetCamberByType(0, 2), 12.5);
	EXPECT_EQ(back.GetBxList().GetCount(), pGir->GetBxList().GetCount());
	EXPECT_DOUBLE_EQ(back.GetSplice(1)->GetuA(), 45.0);
	EXPECT_DOUBLE_EQ(back.GetRangePress()->GetRange(TRUE, 0)->m_dLength, 10000.0);
	EXPECT_DOUBLE_EQ(back.m_dGirderCenter, kFixtureGirderOffset[1]);
	EXPECT_DOUBLE_EQ(back.m_dHeightOnJijum[3], 2300.0);
	CPlateBasicIndex::m_sBxError.Empty();
	EXPECT_TRUE(back.CheckSelfData(FALSE));
	EXPECT_TRUE(CPlateBasicIndex::m_sBxError.IsEmpty());
	ExpectLinksConsistent(&back);
	for (long nRow = 0; nRow < 3; ++nRow)
		EXPECT_EQ(static_cast<CPlateFactChain*>(back.GetFactChain(nRow, 0))->m_nKind, nRow);
	// Written again, the girder gives the same bytes.
	EXPECT_EQ(StoreGirder(&back), bytes);
}

TEST_F(CGirderFixture, OldArchiveHoldsTwentyOneSupportsAndCountsAreChecked)
{
	CPlateGirderApp* pGir = Girder(0);
	FillMembers(pGir);
	pGir->m_nStiffSide = 2;
	const std::vector<BYTE> bytes = StoreGirder(pGir);
	const size_t nSupport = SupportBlockSize();
	const size_t nTail = 4 + (kFixtureSpans + 1) * nSupport + 4;
	const size_t nCountAt = bytes.size() - nTail;

	// Version 1: no count, exactly 21 support records.
	ByteWriter v1;
	v1.b.assign(bytes.begin(), bytes.begin() + nCountAt);
	v1.b[0] = 1;
	CShoe shoe;
	const std::vector<BYTE> shoeBytes = StoreBytes([&](CArchive& ar) { shoe.SerializeShoe(ar); });
	for (int j = 0; j < CPlateGirder::kOldJijum; ++j)
		v1.D(1000.0 + j).Bytes(shoeBytes);
	v1.I(1);
	CPlateGirderApp old(Bridge(), pGir->GetLine(), NULL);
	LoadBytes(v1.b, [&](CArchive& ar) { old.Serialize(ar); });
	EXPECT_DOUBLE_EQ(old.m_dHeightOnJijum[20], 1020.0);
	EXPECT_EQ(old.m_nStiffSide, 1);
	EXPECT_EQ(old.GetBxList().GetCount(), pGir->GetBxList().GetCount());

	// 41 spans (42 support records) or a negative count do not fit the table.
	for (int nJigan : {41, -1, 1000000})
	{
		std::vector<BYTE> bad = bytes;
		std::memcpy(&bad[nCountAt], &nJigan, 4);
		CPlateGirderApp g(Bridge(), pGir->GetLine(), NULL);
		EXPECT_EQ(ArchiveFault([&] { LoadBytes(bad, [&](CArchive& ar) { g.Serialize(ar); }); }),
				  CArchiveException::badData)
			<< nJigan;
	}
}

TEST_F(CGirderFixture, DamagedListCountsAndWebStiffenerRowsAreRefused)
{
	CPlateGirderApp* pGir = Girder(0);
	pGir->MakeWebStiff(1);
	const std::vector<BYTE> bytes = StoreGirder(pGir);
	const std::vector<BYTE> web = StoreBytes([&](CArchive& ar) { pGir->m_WebHStiffArr.GetAt(0)->Serialize(ar); });
	auto it = std::search(bytes.begin(), bytes.end(), web.begin(), web.end());
	ASSERT_NE(it, bytes.end());
	const size_t nWebAt = static_cast<size_t>(it - bytes.begin());
	struct Case
	{
		size_t nAt;
		int nValue;
	};
	// Row count of the left face; the web stiffener list count just before the record.
	const Case kCases[] = {{nWebAt + 8 + 4 + 16 + 16, 7}, {nWebAt + 8 + 4 + 16 + 16, -1}, {nWebAt - 4, -3},
						   {nWebAt - 4, 50000000}};
	for (const Case& c : kCases)
	{
		std::vector<BYTE> bad = bytes;
		std::memcpy(&bad[c.nAt], &c.nValue, 4);
		CPlateGirderApp g(Bridge(), pGir->GetLine(), NULL);
		EXPECT_EQ(ArchiveFault([&] { LoadBytes(bad, [&](CArchive& ar) { g.Serialize(ar); }); }),
				  CArchiveException::badData)
			<< c.nAt << " " << c.nValue;
	}
}

TEST_F(CGirderFixture, SelfCheckTexts)
{
	struct Case
	{
		uint64_t dwFlag;
		const char* szText;
	};
	const Case kCases[] = {
		{BX_STT_GIRDER, "BX_STT_GIRDER !=1\r\n"}, {BX_END_GIRDER, "BX_END_GIRDER!=1\r\n"},
		{BX_STT_JOINT, "BX_STT_JOINT!=1\r\n"},     {BX_END_JOINT, "BX_END_JOINT!=1\r\n"},
		{BX_STT_SLAB, "BX_STT_SLAB!=1\r\n"},       {BX_END_SLAB, "BX_END_SLAB!=1\r\n"},
	};
	for (const Case& c : kCases)
	{
		CPlateGirderApp g(Bridge(), Girder(0)->GetLine(), NULL);
		BuildGirderBx(&g);
		AddFixtureBx(&g, 50000.0, c.dwFlag);
		CPlateBasicIndex::m_sBxError.Empty();
		EXPECT_FALSE(g.CheckSelfData(FALSE));
		EXPECT_EQ(CPlateBasicIndex::m_sBxError, CString(c.szText));
		CPlateBasicIndex::m_sBxError.Empty();
		EXPECT_TRUE(g.CheckSelfData(TRUE));
		EXPECT_TRUE(CPlateBasicIndex::m_sBxError.IsEmpty());
	}
	CPlateGirderApp g(Bridge(), Girder(0)->GetLine(), NULL);
	BuildGirderBx(&g);
	g.MakeSplice(3);  // two splice Bx: the third splice has no Bx
	g.SetLKPOS(LK_SPLICE);
	CPlateBasicIndex::m_sBxError.Empty();
	EXPECT_FALSE(g.CheckSelfData(FALSE));
	EXPECT_EQ(CPlateBasicIndex::m_sBxError, CString("CPlateBxObject::xxxArr[2] Link to Bx\r\n"));
	CPlateGirderApp empty;
	EXPECT_TRUE(empty.CheckSelfData(FALSE));
	EXPECT_TRUE(empty.IsDataFilled());
	EXPECT_FALSE(empty.IsModify());
}

TEST_F(CGirderFixture, EndPositionsAndSupportsOnTheSquareBridge)
{
	for (long g = -1; g < kFixtureGirders; ++g)
	{
		CPlateGirderApp* pGir = Girder(g);
		EXPECT_NEAR(pGir->GetSSS(OFF_STT_BRIDGE), 9700.0, 1e-6);
		EXPECT_NEAR(pGir->GetSSS(OFF_STT_SLAB), 9750.0, 1e-6);
		EXPECT_NEAR(pGir->GetSSS(OFF_STT_SLAB50), 9800.0, 1e-6);
		EXPECT_NEAR(pGir->GetSSS(OFF_STT_GIRDER), kFixtureGirderStt, 1e-6);
		EXPECT_NEAR(pGir->GetSSS(OFF_STT_SHOE), 10000.0, 1e-6);
		EXPECT_NEAR(pGir->GetSSS(OFF_STT_BENDING2), 10000.0, 1e-6);  // no bent zone
		EXPECT_NEAR(pGir->GetSSS(OFF_END_SHOE), 110000.0, 1e-6);
		EXPECT_NEAR(pGir->GetSSS(OFF_END_GIRDER), kFixtureGirderEnd, 1e-6);
		EXPECT_NEAR(pGir->GetSSS(OFF_END_BRIDGE), 110310.0, 1e-6);
		EXPECT_DOUBLE_EQ(pGir->GetSSS(static_cast<SLABGIRDERSHOE>(16)), 0.0);
		for (int k = 0; k < 16; ++k)
		{
			const CDPoint a = pGir->GetAAA(static_cast<SLABGIRDERSHOE>(k));
			EXPECT_NEAR(a.x, 0.0, 1e-9);
			EXPECT_NEAR(a.y, 1.0, 1e-9);
		}
		for (long j = 0; j <= kFixtureSpans; ++j)
			EXPECT_NEAR(pGir->GetStationOnJijum(j), kFixtureSupportSta[j], 1e-6) << g << " " << j;
	}
	CPlateGirderApp* pGir = Girder(0);
	// A station on support 2 belongs to span 2; half-way between 1 and 2 gives support 2.
	EXPECT_EQ(pGir->GetNumberJiganByStation(80000.0), 2);
	EXPECT_EQ(pGir->GetNumberJijumByStation(80000.0), 2);
	EXPECT_EQ(pGir->GetNumberJijumByStation(60000.0), 2);
	EXPECT_EQ(pGir->GetNumberJijumByStation(59999.0), 1);
	EXPECT_EQ(pGir->GetNumberJiganByStation(0.0), 0);
	EXPECT_EQ(pGir->GetNumberJiganByStation(200000.0), 2);
	EXPECT_DOUBLE_EQ(pGir->GetStationOffset(12345.0, CDPoint(0.0, 1.0), 0.0), 12345.0);
}

// Plate pieces of a row are numbered from the girder start; a station on a
// plate change still belongs to the piece that ends there (the section
// grades of the report take that piece's steel), and a station past the
// girder end to the last piece.  The ends of the pieces are the changes and
// then the girder end.
TEST_F(CGirderFixture, PlatePieceNumberAndEndsByStation)
{
	CPlateGirderApp g(Bridge(), Girder(0)->GetLine(), NULL);
	auto insert = [&](double dSta, uint64_t dwFlag) {
		CPlateBasicIndex bx;
		bx.SetStation(dSta);
		bx.AddFlag(dwFlag);
		bx.SetAngle(CDPoint(0.0, 1.0));
		g.InsertBx(&bx);
	};
	insert(kFixtureGirderStt, BX_STT_GIRDER);
	insert(40000.0, BX_UPPERFLANGE);
	insert(55000.0, BX_WEB);
	insert(70000.0, BX_UPPERFLANGE);
	insert(kFixtureGirderEnd, BX_END_GIRDER);

	const struct
	{
		long nKind;
		double dSta;
		long nPiece;
	} pieces[] = {
	    {0, kFixtureGirderStt, 0}, {0, 39999.0, 0}, {0, 40000.0, 0}, {0, 40001.0, 1}, {0, 70000.0, 1},
	    {0, 70001.0, 2},           {0, kFixtureGirderEnd, 2}, {0, 200000.0, 2},
	    {1, 40000.0, 0},           {1, 200000.0, 0},  // no lower-flange change
	    {2, 55000.0, 0},           {2, 55001.0, 1},   {2, 200000.0, 1},
	};
	for (const auto& c : pieces)
		EXPECT_EQ(g.GetFactNumberByStationBefore(c.dSta, c.nKind), c.nPiece) << c.nKind << " at " << c.dSta;

	EXPECT_DOUBLE_EQ(g.GetStationFactEndByFactNo(0, 0), 40000.0);
	EXPECT_DOUBLE_EQ(g.GetStationFactEndByFactNo(0, 1), 70000.0);
	EXPECT_DOUBLE_EQ(g.GetStationFactEndByFactNo(0, 2), kFixtureGirderEnd);
	EXPECT_DOUBLE_EQ(g.GetStationFactEndByFactNo(1, 0), kFixtureGirderEnd);
	EXPECT_DOUBLE_EQ(g.GetStationFactEndByFactNo(2, 0), 55000.0);
}

// A skew line moved along a straight alignment meets every girder that much
// further on, whatever the girder's offset: the jack-up and support
// stiffeners beside a skewed support stand parallel to it.
TEST_F(CSkewGirderFixture, SkewLineMovedAlongTheAlignmentMovesEveryGirderAsMuch)
{
	for (long g : {-1L, 0L, 3L})
	{
		CPlateGirderApp* pGir = Girder(g);
		for (long j : {0L, 1L})
		{
			const double s = pGir->GetStationOnJijum(j);
			const CDPoint a = pGir->GetAngleOnJijum(j);
			for (double d : {700.0, -450.0})
			{
				EXPECT_NEAR(pGir->GetStationOffset(s, a, d), s + d, 1e-6) << g << " " << j << " " << d;
				const CDPoint v = pGir->GetAngleOffset(s, a, d);
				EXPECT_NEAR(v.x, 0.5, 1e-9);
				EXPECT_NEAR(v.y, std::sin(M_PI / 3.0), 1e-9);
			}
		}
	}
}

TEST_F(CSkewGirderFixture, SlabFiftyLiesSquareToTheSkewEndLine)
{
	for (long g : {-1L, 0L, 3L})
	{
		CPlateGirderApp* pGir = Girder(g);
		EXPECT_NEAR(pGir->GetSSS(OFF_STT_SLAB50) - pGir->GetSSS(OFF_STT_SLAB), 50.0 / std::sin(M_PI / 3.0), 1e-6);
		EXPECT_NEAR(50.0 / std::sin(M_PI / 3.0), 57.735, 1e-3);
		const CDPoint a = pGir->GetAAA(OFF_STT_SLAB50);
		EXPECT_NEAR(a.x, 0.5, 1e-9);
	}
	// The skew support line reaches the outer girders 4500 / tan 60 apart
	// from the centre line, one on each side.
	const double d0 = Girder(0)->GetSSS(OFF_STT_SHOE) - 10000.0, d3 = Girder(3)->GetSSS(OFF_STT_SHOE) - 10000.0;
	EXPECT_NEAR(std::fabs(d0), 4500.0 / std::tan(M_PI / 3.0), 1e-6);
	EXPECT_NEAR(d0 + d3, 0.0, 1e-6);
	EXPECT_NEAR(Girder(-1)->GetSSS(OFF_STT_SHOE), 10000.0, 1e-6);
}

TEST_F(CSkewGirderFixture, BentZoneEndsFollowTheirEndLineType)
{
	// Bent zone A 1500, B 1000, C 200 at both ends of the 60-degree bridge.
	CDararIzidurApp* pBridge = Bridge();
	for (int nSide = 0; nSide < 2; ++nSide)
	{
		pBridge->SetGirderEndDim(nSide, 0, 1500.0);
		pBridge->SetGirderEndDim(nSide, 1, 1000.0);
		pBridge->SetGirderEndDim(nSide, 2, 200.0);
	}
	const CDPoint vSkew(std::cos(M_PI / 3.0), std::sin(M_PI / 3.0));
	struct Case
	{
		BYTE nType;
		bool bSkew;  // the bent-zone lines keep the support skew
	};
	for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}})
	{
		pBridge->m_cGirderEndSwitch[CDararIzidur::kTaperStt] = c.nType;
		pBridge->m_cGirderEndSwitch[CDararIzidur::kTaperEnd] = c.nType;
		for (long g : {-1L, 0L, 3L})
		{
			CPlateGirderApp* pGir = Girder(g);
			// Every girder's zone is measured from its own bearing on the
			// skew support line, whether its lines are cut square to the
			// girder or keep the skew: the outer girders' bearings lie
			// 2598 mm off the centre line's, more than A + B, and a zone
			// placed from the centre line would miss them.
			const double dStt = pGir->GetSSS(OFF_STT_SHOE);
			const double dEnd = pGir->GetSSS(OFF_END_SHOE);
			EXPECT_NEAR(pGir->GetSSS(OFF_STT_BENDING1), dStt + 1500.0, 1e-6) << int(c.nType) << " " << g;
			EXPECT_NEAR(pGir->GetSSS(OFF_STT_BENDING2), dStt + 2500.0, 1e-6) << int(c.nType) << " " << g;
			EXPECT_NEAR(pGir->GetSSS(OFF_END_BENDING1), dEnd - 1500.0, 1e-6) << int(c.nType) << " " << g;
			EXPECT_NEAR(pGir->GetSSS(OFF_END_BENDING2), dEnd - 2500.0, 1e-6) << int(c.nType) << " " << g;
			const CDPoint vWant = c.bSkew ? vSkew : CDPoint(0.0, 1.0);
			for (SLABGIRDERSHOE k : {OFF_STT_BENDING1, OFF_STT_BENDING2, OFF_END_BENDING1, OFF_END_BENDING2})
			{
				const CDPoint a = pGir->GetAAA(k);
				EXPECT_NEAR(a.x, vWant.x, 1e-9) << int(c.nType) << " " << g << " " << int(k);
				EXPECT_NEAR(a.y, vWant.y, 1e-9) << int(c.nType) << " " << g << " " << int(k);
			}
		}
	}
	// Without a bent-zone height there is no bent zone: both points lie on
	// the shoe line.
	pBridge->SetGirderEndDim(0, 2, 0.0);
	pBridge->m_cGirderEndSwitch[CDararIzidur::kTaperStt] = 0;
	for (long g : {0L, 3L})
	{
		EXPECT_NEAR(Girder(g)->GetSSS(OFF_STT_BENDING1), Girder(g)->GetSSS(OFF_STT_SHOE), 1e-6);
		EXPECT_NEAR(Girder(g)->GetSSS(OFF_STT_BENDING2), Girder(g)->GetSSS(OFF_STT_SHOE), 1e-6);
		const CDPoint a = Girder(g)->GetAAA(OFF_STT_BENDING2), s = Girder(g)->GetAAA(OFF_STT_SHOE);
		EXPECT_NEAR(a.x, s.x, 1e-9);
		EXPECT_NEAR(a.y, s.y, 1e-9);
	}
}

TEST_F(CGirderFixture, DefaultDimensionsAndHeights)
{
	// Three spans of 40 m on average: H = Round(40000 / 22, -2).
	Bridge()->m_dLengthJigan[0] = 40000.0;
	Bridge()->m_dLengthJigan[1] = 40000.0;
	Bridge()->m_dLengthJigan[2] = 40000.0;
	CPlateGirderApp* pGir = Girder(0);
	struct Case
	{
		const char* szKey;
		double dValue;
	};
	const Case kCases[] = {{"WEB_H", 1800.0}, {"WEB_T", 6.0}, {"FLANGE_W", 400.0}, {"FLANGE_T", 12.0}, {"OTHER", 0.0}};
	for (const Case& c : kCases)
		EXPECT_DOUBLE_EQ(pGir->GetValueBasicDefault(c.szKey), c.dValue) << c.szKey;
	Bridge()->m_dLengthJigan[0] = 30000.0;
	Bridge()->m_dLengthJigan[1] = 40000.0;
	Bridge()->m_dLengthJigan[2] = 30000.0;

	// Without plate segments the web depth is the height less two default flanges.
	const double tf = pGir->GetValueBasicDefault("FLANGE_T");
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByJijum(1, 0), 2100.0);
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByJijum(1, 1), 2100.0 - 2.0 * tf);
	FillMembers(pGir);
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByJijum(1, 1), 2100.0 - 14.0 - 16.0);
	// Height of the nearest support; before the girder start that of support 0.
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(41000.0), 2100.0);
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(65000.0), 2200.0);
	EXPECT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(100.0), 2000.0);
	EXPECT_DOUBLE_EQ(pGir->GetHeightTaper(50000.0), 0.0);
	EXPECT_DOUBLE_EQ(pGir->GetThickFactByStation(50000.0, 2), 10.0);
}

TEST_F(CGirderFixture, DefaultWebHeightBeforeTheSpansAreLaidOut)
{
	// A new bridge: 100 m long in two spans whose lengths are not laid out
	// yet.  The first girder heights come from the bridge length; without
	// that they were 0 at every support (cross beams then got H 0).
	for (long i = 0; i < CDararIzidur::kMaxJigan; ++i)
		Bridge()->m_dLengthJigan[i] = 0.0;
	Bridge()->m_nQtyJigan = 2;
	Bridge()->m_dLengthSlab = 100000.0 - Bridge()->m_dDisEnd[0] - Bridge()->m_dDisEnd[5];
	EXPECT_DOUBLE_EQ(Girder(0)->GetValueBasicDefault("WEB_H"), 2300.0);
	// Once the spans are there they decide: two of 40 m.
	Bridge()->m_dLengthJigan[0] = Bridge()->m_dLengthJigan[1] = 40000.0;
	EXPECT_DOUBLE_EQ(Girder(0)->GetValueBasicDefault("WEB_H"), 1800.0);
}

TEST_F(CGirderFixture, FilletWeldSizes)
{
	CPlateGirderApp* pGir = Girder(0);
	FillMembers(pGir);
	CPlateBasicIndex* pBx = BxAt(0, kFixtureGirderStt);
	CGlobarOption* pOpt = DM()->GetOwnGlobalOption();
	struct Case
	{
		long nOption;
		double t1, t2, dSize;
	};
	const Case kCases[] = {{0, 10, 12, 6}, {0, 22, 25, 8}, {3, 10, 12, 8}, {4, 25, 40, 10}, {4, 10, 10, 6}};
	for (const Case& c : kCases)
	{
		pOpt->SetDesignDimensionOfFilletWeld(c.nOption);
		static_cast<CPlateFactChain*>(pGir->GetFactChain(0, 0))->m_dThick = c.t1;
		static_cast<CPlateFactChain*>(pGir->GetFactChain(2, 0))->m_dThick = c.t2;
		EXPECT_DOUBLE_EQ(pGir->GetSizeWeldFillet(pBx, 0, 2, 0), c.dSize) << c.nOption << " " << c.t1 << " " << c.t2;
	}
	// Members that are not girder plates keep the base size.
	pOpt->SetDesignDimensionOfFilletWeld(2);
	EXPECT_DOUBLE_EQ(pGir->GetSizeWeldFillet(pBx, 5, 6, 0), 6.0);
}

// Segment rules: the thicker of web and reference flange over the splice
// segment enters the size; the reference flange is the lower one for the
// upper-or-lower rules only when neither member is the upper flange.
TEST_F(CGirderFixture, FilletWeldSizesOverTheSpliceSegment)
{
	CPlateGirderApp* pGir = Girder(0);
	FillMembers(pGir);
	static_cast<CPlateFactChain*>(pGir->GetFactChain(0, 0))->m_dThick = 30.0;
	static_cast<CPlateFactChain*>(pGir->GetFactChain(1, 0))->m_dThick = 20.0;
	static_cast<CPlateFactChain*>(pGir->GetFactChain(2, 0))->m_dThick = 10.0;
	CPlateBasicIndex* pBx = BxAt(0, 25000.0);
	CGlobarOption* pOpt = DM()->GetOwnGlobalOption();
	const double tOther = pGir->GetThickJewon(5, pBx, 0, 0, 0, 1, 1);
	ASSERT_LE(tOther, 18.0);  // its own size stays below 6
	struct Case
	{
		long nOption, m1;
		double dSize;
	};
	// Web (10) with a plate of 18 or less: base size 6; the upper flange (30) gives
	// RoundUp(sqrt 60) = 8, the lower (20) RoundUp(sqrt 40) = 7.
	const Case kCases[] = {{0, 2, 6}, {1, 2, 8}, {2, 2, 7}, {4, 2, 6}, {5, 2, 8}, {6, 2, 8}, {2, 0, 8}, {6, 0, 8}};
	for (const Case& c : kCases)
	{
		pOpt->SetDesignDimensionOfFilletWeld(c.nOption);
		EXPECT_DOUBLE_EQ(pGir->GetSizeWeldFillet(pBx, c.m1, 5, 0), c.dSize) << "rule " << c.nOption << " member " << c.m1;
		EXPECT_DOUBLE_EQ(pGir->GetSizeWeldFillet(pBx, c.m1, 5, 1), c.dSize) << "rule " << c.nOption << " next segment";
	}
}

// Studs between splices: spacing groups laid from the girder start (9800),
// cut at the segment ends with 50 mm of play.  Splices at 34000 and 70000.
TEST_F(CGirderFixture, StudCountBySpliceSegment)
{
	CPlateGirderApp* pGir = Girder(0);
	FillMembers(pGir);
	ASSERT_DOUBLE_EQ(pGir->GetSSS(OFF_STT_GIRDER, 0.0), kFixtureGirderStt);
	CPlateSangSeDo* pSang = pGir->GetSangse();
	ASSERT_NE(pSang, nullptr);
	auto lay = [&](std::initializer_list<std::pair<long, double>> groups, BYTE bAtSplice) {
		std::fill(pSang->m_nTableC, pSang->m_nTableC + CPlateSangSeDo::kTable, 0L);
		std::fill(pSang->m_dTableD, pSang->m_dTableD + CPlateSangSeDo::kTable, 0.0);
		long i = 0;
		for (const auto& g : groups)
		{
			pSang->m_nTableC[i] = g.first;
			pSang->m_dTableD[i++] = g.second;
		}
		pSang->m_nStudCount = 3;
		pSang->m_bStudOption[2] = bAtSplice;
	};
	// Groups end at 11800, 33800, 39800, 69800 and 89800.
	lay({{10, 200.0}, {110, 200.0}, {20, 300.0}, {100, 300.0}, {50, 400.0}}, 1);
	// 120 spaces up to 33800; the group over splice 34000 has 20 of its
	// spaces beyond it (RoundUp 5800 / 300).
	EXPECT_EQ(pGir->GetStudBoltSu(0), 120 * 3);
	// One row at the splice, 20 + 100 spaces, and the last group's 200 mm
	// before 70000 round to none of its spaces.
	EXPECT_EQ(pGir->GetStudBoltSu(1), 3 + 120 * 3);
	lay({{10, 200.0}, {110, 200.0}, {20, 300.0}, {100, 300.0}, {50, 400.0}}, 0);
	EXPECT_EQ(pGir->GetStudBoltSu(1), 120 * 3);
	// The last segment: the groups stop at 89800, before 110200.
	EXPECT_EQ(pGir->GetStudBoltSu(2), 50 * 3);
	// A group with no spaces ends the layout.
	lay({{10, 200.0}, {0, 300.0}, {100, 300.0}}, 0);
	EXPECT_EQ(pGir->GetStudBoltSu(0), 10 * 3);
	EXPECT_EQ(pGir->GetStudBoltSu(1), 0);
	// The first group reaching the segment ends within 50 of the splice: it
	// counts nothing there and the next group is laid from the splice
	// (70300: 121 less one space); a group ending within 50 beyond a splice
	// counts whole.
	lay({{10, 200.0}, {1, 22220.0}, {121, 300.0}}, 0);  // 11800, 34020, 70300
	EXPECT_EQ(pGir->GetStudBoltSu(0), (10 + 1) * 3);
	EXPECT_EQ(pGir->GetStudBoltSu(1), 120 * 3);
	// One spacing over the whole girder (9800 to 109800): each segment
	// counts its own spaces, 121 + 180 + 199 = the 500 of the layout.
	lay({{500, 200.0}}, 0);
	long nTotal = 0;
	const long kSpaces[] = {121, 180, 199};
	for (long n = 0; n < 3; ++n)
	{
		EXPECT_EQ(pGir->GetStudBoltSu(n), kSpaces[n] * 3) << "segment " << n;
		nTotal += pGir->GetStudBoltSu(n);
	}
	EXPECT_EQ(nTotal, 500 * 3);
}

// Bend of a slab anchor of length 500 over a member of height dB: from 45
// degrees down in steps of 5 while the bent end rises to 2 dB or more.
TEST(PlateGirderDerived, SlabAnchorAngle)
{
	CPlateGirderApp g;
	// dA 300: theta = atan(50 / 500) = 5.71 degrees.
	EXPECT_DOUBLE_EQ(g.GetAngleSlabAnchor(300.0, 150.0), 30.0);  // 500 sin(35.71) = 292 < 300
	EXPECT_DOUBLE_EQ(g.GetAngleSlabAnchor(300.0, 200.0), 45.0);  // 500 sin(50.71) = 387 < 400
	EXPECT_DOUBLE_EQ(g.GetAngleSlabAnchor(300.0, 10.0), 0.0);
}

// The curvature text of the element under a station, for a girder 1,500
// right of its line: the radius of its own parallel, shorter inside a curve
// turning right, longer inside one turning left.
TEST(PlateGirderDerived, RadiusTextOfTheAlignmentElement)
{
	struct Case
	{
		double dTurnY;
		const char* szArc;
	};
	for (const Case& c : {Case{-80000.0, "R=297500"}, Case{80000.0, "R=302500"}})
	{
		CLineInfoApp line;
		line.SetXyBp(CDPoint(0.0, 0.0));
		line.SetQtyIp(1);
		line.SetXyIp(0, CDPoint(200000.0, 0.0));
		line.SetRadiusIp(0, 300000.0);
		line.SetA1Ip(0, 150000.0);
		line.SetA2Ip(0, 160000.0);
		line.SetXyEp(CDPoint(400000.0, c.dTurnY));
		CString sMsg;
		ASSERT_TRUE(line.SetDataIp(sMsg)) << sMsg.GetString();
		CPlateGirderApp g;
		g.SetLine(&line);
		g.m_dGirderCenter = 1500.0;
		// Each text once, in the order of the elements along the line.
		std::vector<std::string> texts;
		for (double sta = line.GetStationBpLine(); sta < line.GetStationEpLine(); sta += 1000.0)
		{
			const std::string t = g.GetRadiusString(sta, 1000.0).GetString();
			if (texts.empty() || texts.back() != t)
				texts.push_back(t);
		}
		const std::vector<std::string> kExpected = {"", "A1=150000", c.szArc, "A2=160000", ""};
		EXPECT_EQ(texts, kExpected) << c.dTurnY;
	}
}

TEST(PlateGirderSearch, NearestBxTiesToTheLaterOne)
{
	CPlateGirderApp g;
	AddFixtureBx(&g, 1000.0, BX_VSTIFF);
	AddFixtureBx(&g, 3000.0, BX_VSTIFF);
	AddFixtureBx(&g, 5000.0, BX_SPLICE);
	EXPECT_EQ(g.GetBxByStation(2000.0)->GetStation(), 3000.0);
	EXPECT_EQ(g.GetBxByStation(1999.0)->GetStation(), 1000.0);
	EXPECT_EQ(g.GetBxByStation(-50.0)->GetStation(), 1000.0);
	EXPECT_EQ(g.GetBxByStation(9000.0, BX_VSTIFF)->GetStation(), 3000.0);
	EXPECT_EQ(g.GetBxByStation(1.0, BX_JACKUP), nullptr);
	EXPECT_EQ(g.GetBxByStationDir(1000.0, -1, BX_VSTIFF), nullptr);
	EXPECT_EQ(g.GetBxByStationDir(9000.0, 1, BX_VSTIFF)->GetStation(), 3000.0);
	EXPECT_EQ(g.GetBxByStationDir(1000.0, 1)->GetStation(), 1000.0);
	EXPECT_EQ(g.GetPOSNext(g.GetPOSHead(), 0), g.GetPOSHead());
	EXPECT_EQ(g.GetPOSNext(g.GetPOSHead(), 2), g.GetPOSTail());
	EXPECT_EQ(g.GetPOSNext(g.GetPOSHead(), -1), nullptr);
	EXPECT_DOUBLE_EQ(g.GetStationByOneStepMid(1500.0, 0, BX_VSTIFF), 2000.0);
	EXPECT_DOUBLE_EQ(g.GetStationByOneStepMid(1500.0, 1, 0), 4000.0);
	EXPECT_DOUBLE_EQ(g.GetStationByOneStepMid(4500.0, -1, 0), 2000.0);
	EXPECT_DOUBLE_EQ(g.GetStationByOneStepMid(4000.0, 0, BX_VSTIFF), 4000.0);
}

namespace
{
struct CDistSearchGirder : CPlateGirderApp
{
	using CPlateGirderApp::GetBxByStationDistDir;
};
}  // namespace

// The search on stations at a lateral distance: forward gives null past the
// last Bx (no fall-back to the one before), a station on a Bx is its "next",
// and the nearest search ties to the later Bx.  Without an alignment every
// distance leaves the stations as they are.
TEST(PlateGirderSearch, SearchAtALateralDistance)
{
	CDistSearchGirder g;
	AddFixtureBx(&g, 1000.0, BX_VSTIFF);
	AddFixtureBx(&g, 3000.0, BX_VSTIFF);
	AddFixtureBx(&g, 5000.0, BX_SPLICE);
	const struct
	{
		double dSta;
		long nDir;
		double dFound;  // -1: none
	} cases[] = {
	    {2000.0, 0, 3000.0}, {1999.0, 0, 1000.0}, {500.0, 0, 1000.0},   {4000.0, 0, 3000.0},
	    {3000.0, -1, 1000.0}, {1000.0, -1, -1.0}, {3000.0, 1, 3000.0}, {3001.0, 1, -1.0},
	};
	for (const auto& c : cases)
		for (double dDis : {0.0, 2500.0})
		{
			const CPlateBasicIndex* p = g.GetBxByStationDistDir(c.dSta, c.nDir, BX_VSTIFF, dDis);
			EXPECT_EQ(p ? p->GetStation() : -1.0, c.dFound) << c.dSta << " dir " << c.nDir << " dis " << dDis;
		}
}

namespace
{
// The Bx list dump is the girder's own diagnostic; the test reaches it.
struct CBxDumpGirder : CPlateGirderApp
{
	using CPlateGirderApp::ContextOutBasicIndex;
};
}  // namespace

TEST(PlateGirderSearch, BxListDumpHasOneNumberedRecordPerBx)
{
	CBxDumpGirder g;
	AddFixtureBx(&g, 1000.0, BX_VSTIFF);
	AddFixtureBx(&g, 3000.0, BX_SPLICE);
	const std::string sPath = ::testing::TempDir() + "bx_dump.txt";
	ASSERT_TRUE(g.ContextOutBasicIndex(sPath.c_str()));
	std::string sText;
	if (FILE* f = std::fopen(sPath.c_str(), "rb"))
	{
		char buf[512];
		for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
			sText.append(buf, n);
		std::fclose(f);
	}
	std::remove(sPath.c_str());
	std::string sExpected;
	long i = 0;
	for (POSITION pos = g.GetPOSHead(); pos != NULL; pos = g.GetPOSNext(pos, 1), ++i)
	{
		CString sBx;
		g.GetBx(pos)->ContextOutBx(sBx);
		CString sLine;
		sLine.Format("Bx(%3d) : ", static_cast<int>(i));
		sExpected += static_cast<const char*>(sLine + sBx);
	}
	EXPECT_EQ(i, 2);
	EXPECT_EQ(sText.rfind("Bx(  0) : ", 0), 0u);
	EXPECT_EQ(sText, sExpected);

	// Choosing the file is the caller's: without a path nothing is written
	// and nothing is asked.
	AfxClearRecordedMessages();
	EXPECT_FALSE(g.ContextOutBasicIndex(""));
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	// A file that cannot be made is named in the message.
	EXPECT_FALSE(g.ContextOutBasicIndex("/nonexistent-dir/bx.txt"));
	const auto msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_STREQ(msgs[0].text, "/nonexistent-dir/bx.txt 파일을 열수 없습니다");
}

TEST_F(CGirderFixture, CompressionByRangesFromTheGirderStart)
{
	CPlateGirderApp g(Bridge(), Girder(0)->GetLine(), NULL);
	for (double s : {0.0, 5000.0, 9995.0, 15000.0, 40000.0})
		AddFixtureBx(&g, s, s == 0.0 ? BX_STT_GIRDER : BX_VSTIFF);
	CRangePress* pRange = g.GetRangePress();
	EXPECT_TRUE(pRange->IsCompressOnBox(TRUE, g.GetBxByStation(5000.0)));
	pRange->MakeArray(2, TRUE);
	pRange->GetRange(TRUE, 0)->m_bCompress = FALSE;
	pRange->GetRange(TRUE, 0)->m_dLength = 10000.0;
	pRange->GetRange(TRUE, 1)->m_dLength = 20000.0;
	struct Case
	{
		double dSta;
		BOOL bCompress;
	};
	for (const Case& c : {Case{5000.0, FALSE}, Case{9995.0, TRUE}, Case{15000.0, TRUE}, Case{40000.0, TRUE}})
		EXPECT_EQ(pRange->IsCompressOnBox(TRUE, g.GetBxByStation(c.dSta)), c.bCompress) << c.dSta;
	EXPECT_TRUE(pRange->IsCompressOnBox(FALSE, g.GetBxByStation(5000.0)));
}

TEST_F(CGirderFixture, InsertedBxKeepStationOrderAndMergeAtTheSameStation)
{
	CPlateGirderApp g(Bridge(), Girder(0)->GetLine(), NULL);
	auto insert = [&](double dSta, uint64_t dwFlag, CDPoint vAng, long nCol = 0) {
		CPlateBasicIndex bx;
		bx.SetStation(dSta);
		bx.AddFlag(dwFlag);
		bx.SetAngle(vAng);
		bx.SetMatchCol(nCol);
		return g.InsertBx(&bx);
	};
	const CDPoint vSkew(0.5, std::sqrt(0.75));
	CPlateBasicIndex* pMid = insert(20000.0, BX_VSTIFF, CDPoint(0.0, 1.0));  // into an empty list
	CPlateBasicIndex* pHead = insert(10000.0, BX_SPLICE, CDPoint(0.0, 1.0));  // before the first
	CPlateBasicIndex* pTail = insert(30000.0, BX_JIJUM, CDPoint(0.0, 1.0));   // beyond the last
	insert(25000.0, BX_VSTIFF, CDPoint(0.0, 1.0));                            // between two
	std::vector<double> stations;
	for (POSITION pos = g.GetPOSHead(); pos; pos = g.GetPOSNext(pos, 1))
	{
		stations.push_back(g.GetBx(pos)->GetStation());
		EXPECT_EQ(g.GetBx(pos)->GetPOS(), pos);
	}
	EXPECT_EQ(stations, (std::vector<double>{10000.0, 20000.0, 25000.0, 30000.0}));
	EXPECT_EQ(g.GetBx(g.GetPOSHead()), pHead);
	EXPECT_EQ(g.GetBxList().GetTail(), pTail);

	// A variable-depth flag alone leaves the angle; any other flag brings its
	// angle, and a cross beam its match column.
	EXPECT_EQ(insert(20000.0, BX_STT_BYUN_UPPER, vSkew), pMid);
	EXPECT_EQ(pMid->GetAngle().x, 0.0);
	EXPECT_TRUE(pMid->IsState(BX_STT_BYUN_UPPER) && pMid->IsState(BX_VSTIFF));
	EXPECT_EQ(insert(20000.0, BX_CROSSBEAM_VBRACING, vSkew, 7), pMid);
	EXPECT_DOUBLE_EQ(pMid->GetAngle().x, 0.5);
	EXPECT_EQ(pMid->GetMatchCol(), 7);
	EXPECT_EQ(g.GetBxList().GetCount(), 4);
}
