// Records of the cross members: defaults, archives of every version,
// refusal of damaged records, comparison and copy operations.

#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateSpliceBase.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

using velmo_test::LoadBytes;
using velmo_test::LoadErrorCause;
using velmo_test::StoreBytes;

namespace
{
using Bytes = std::vector<BYTE>;

template <class T>
Bytes Store(T& obj)
{
	return StoreBytes([&](CArchive& ar) { obj.Serialize(ar); });
}

Bytes Cut(Bytes b, size_t nDrop)
{
	b.resize(b.size() - nDrop);
	return b;
}

void PutInt(Bytes& b, size_t at, int32_t v)
{
	std::memcpy(&b[at], &v, sizeof(v));
}

Bytes Erase(Bytes b, size_t at, size_t n)
{
	b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
	return b;
}

size_t SteelRecordSize()
{
	CSteelMaterialData d;
	return Store(d).size();
}

// A record cut anywhere inside is refused (end of file, or a text whose
// stored length runs past the end), never read half.
template <class T>
void ExpectEveryCutRefused(const Bytes& bytes)
{
	for (size_t n = 1; n < bytes.size(); n += 3)
	{
		T obj;
		const int nCause = LoadErrorCause(Cut(bytes, n), [&](CArchive& ar) { obj.Serialize(ar); });
		EXPECT_TRUE(nCause == CArchiveException::endOfFile || nCause == CArchiveException::badData)
			<< "dropped " << n << " cause " << nCause;
	}
}

void FillSteel(CSteelMaterialData& d, double dBase)
{
	d.m_nType = CSteelMaterialData::STEELTYPE_CT;
	d.m_nJewon = 4;
	d.m_dH = dBase;
	d.m_dB = dBase + 1;
	d.m_dT1 = dBase + 2;
	d.m_dT2 = dBase + 3;
	d.m_dR1 = dBase + 4;
	d.m_dR2 = dBase + 5;
	d.m_dCx = dBase + 6;
}
}  // namespace

// --- plate segment

TEST(PlateFactChain, DefaultsLinkTypeAndMerge)
{
	CPlateFactChain a;
	EXPECT_EQ(a.m_dWidth, 400.0);
	EXPECT_EQ(a.m_dWidth2, 400.0);
	EXPECT_EQ(a.m_dThick, 0.0);
	EXPECT_TRUE(a.m_strMaterial.IsEmpty());
	EXPECT_STREQ(a.GetRuntimeClass()->m_lpszClassName, "CPlateBxObject");

	const struct { long nKind; DWORD dwLink; } kCases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
	for (const auto& c : kCases)
	{
		a.m_nKind = c.nKind;
		EXPECT_EQ(a.GetLinkType(), c.dwLink) << c.nKind;
	}

	CPlateFactChain b;
	a.m_dThick = b.m_dThick = 22.0;
	b.m_dWidth = 600.0;
	b.m_strMaterial = "SM490";
	EXPECT_TRUE(a.IsSameJongBujeInMerge(&b));
	b.m_dThick = 22.5;
	EXPECT_FALSE(a.IsSameJongBujeInMerge(&b));
	EXPECT_TRUE(a.IsSameByMarkSection(&a));
	EXPECT_FALSE(a.IsSameByMarkSection(&b));
}

TEST(PlateFactChain, ArchiveLayoutAndRoundTrip)
{
	CPlateFactChain a;
	a.m_nKind = 2;
	a.m_dThick = 14.0;
	a.m_dExtra = 3.5;
	a.m_dWidth = 2100.0;
	a.m_dWidth2 = 2050.0;
	a.m_strMaterial = "SM520";
	a.SetDataFilled(TRUE);
	const Bytes bytes = Store(a);
	// Bx-object part (8), version and kind (8), four doubles (32), text.
	ASSERT_EQ(bytes.size(), 8u + 8u + 32u + 1u + 5u);
	int32_t nKind = 0;
	double dThick = 0.0;
	std::memcpy(&nKind, &bytes[12], 4);
	std::memcpy(&dThick, &bytes[16], 8);
	EXPECT_EQ(nKind, 2);
	EXPECT_EQ(dThick, 14.0);

	CPlateFactChain b;
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_EQ(b.m_nKind, 2);
	EXPECT_EQ(b.m_dThick, 14.0);
	EXPECT_EQ(b.m_dExtra, 3.5);
	EXPECT_EQ(b.m_dWidth, 2100.0);
	EXPECT_EQ(b.m_dWidth2, 2050.0);
	EXPECT_STREQ(b.m_strMaterial, "SM520");
	EXPECT_TRUE(b.IsDataFilled());
	ExpectEveryCutRefused<CPlateFactChain>(bytes);
}

// --- vertical stiffener

TEST(VStiff, HeightByFace)
{
	CVStiff v;
	v.m_dGap[0] = 35.0;
	v.m_dGap[1] = 40.0;
	v.m_dGap[2] = 10.0;
	v.m_dGap[3] = 20.0;
	EXPECT_EQ(v.GetVStiffHeight(TRUE, 1500.0), 1425.0);
	EXPECT_EQ(v.GetVStiffHeight(FALSE, 1500.0), 1470.0);
	v.m_dGap[0] = 800.0;
	v.m_dGap[1] = 800.0;
	EXPECT_EQ(v.GetVStiffHeight(TRUE, 1500.0), 0.0);
	// No Bx to ask for the girder height: nothing to subtract from.
	EXPECT_EQ(v.GetVStiffHeight(FALSE, -1.0), 0.0);
}

TEST(VStiff, ArchiveVersionsAndAssignment)
{
	CVStiff a;
	a.m_dThick[1] = 16.0;
	a.m_dWidth[0] = 180.0;
	a.m_dCut[1] = 35.0;
	a.m_dGap[2] = 30.0;
	a.m_nReserved[1] = 7;
	a.m_bConverted = 0;
	const Bytes bytes = Store(a);
	EXPECT_EQ(a.m_bConverted, 1);
	ASSERT_EQ(bytes.size(), 8u + 8u + 32u + 48u + 8u);

	CVStiff b;
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_EQ(b.m_dThick[1], 16.0);
	EXPECT_EQ(b.m_dWidth[0], 180.0);
	EXPECT_EQ(b.m_dCut[1], 35.0);
	EXPECT_EQ(b.m_dGap[2], 30.0);
	EXPECT_EQ(b.m_nReserved[1], 7);
	EXPECT_EQ(b.m_bConverted, 1);
	ExpectEveryCutRefused<CVStiff>(bytes);

	// Version 0 holds the two heights instead of the cut-backs; the
	// girder's conversion turns them into cut-backs of a 1500 girder.
	Bytes old = StoreBytes([](CArchive& ar) {
		ar << 0 << 0 << 0 << 2 << 1400.0 << 1380.0 << 9.0 << 9.0;
		for (int i = 0; i < 2; ++i)
			ar << 12.0 << 150.0 << 20.0;
		ar << 0 << 0;
	});
	CVStiff c;
	c.m_dGap[0] = 5.0;
	LoadBytes(old, [&](CArchive& ar) { c.Serialize(ar); });
	EXPECT_EQ(c.m_bConverted, 0);
	EXPECT_EQ(c.m_dGap[0], 0.0);
	EXPECT_EQ(c.m_dOldHeight[0], 1400.0);
	c.ConvertOldHeight(1500.0);
	EXPECT_EQ(c.m_bConverted, 1);
	EXPECT_EQ(c.GetVStiffHeight(TRUE, 1500.0), 1400.0);
	EXPECT_EQ(c.GetVStiffHeight(FALSE, 1500.0), 1380.0);

	// Any face count but two is not a stiffener record.
	Bytes bad = bytes;
	PutInt(bad, 12, 3);
	CVStiff d;
	EXPECT_EQ(LoadErrorCause(bad, [&](CArchive& ar) { d.Serialize(ar); }), CArchiveException::badData);

	// Assignment copies the plate data only.
	CSection* pOwner = reinterpret_cast<CSection*>(&d);
	CVStiff e(pOwner);
	e.m_nReserved[0] = 3;
	e = a;
	EXPECT_EQ(e.GetSection(), pOwner);
	EXPECT_EQ(e.m_nReserved[0], 3);
	EXPECT_EQ(e.m_dThick[1], 16.0);
	EXPECT_EQ(e.m_dGap[2], 30.0);
}

// --- horizontal bracing member

TEST(Bracing, BeamJewonAndArchives)
{
	CBracing a;
	FillSteel(*a.GetSteelMaterialData(), 100.0);
	a.m_dLength[0] = 4100.0;
	a.m_dLength[1] = 4200.0;
	a.SetType(CBracing::TYPE_X);
	a.m_nOption = 3;
	const struct { long bSecond; long nKind; double d; } kCases[] = {{0, 0, 100}, {0, 1, 101}, {0, 2, 102},
		{0, 3, 103}, {0, 4, 104}, {0, 5, 105}, {1, 6, 4200}, {0, 6, 4100}, {0, 9, 0}, {0, -1, 0}};
	for (const auto& c : kCases)
		EXPECT_EQ(a.GetBeamJewon(c.bSecond, 0, c.nKind), c.d) << c.nKind;

	const Bytes bytes = Store(a);
	CBracing b;
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_EQ(b.GetType(), CBracing::TYPE_X);
	EXPECT_EQ(b.m_nOption, 3);
	for (const auto& c : kCases)
		EXPECT_EQ(b.GetBeamJewon(c.bSecond, 0, c.nKind), c.d) << c.nKind;
	ExpectEveryCutRefused<CBracing>(bytes);

	// Version 0 has no option word.
	Bytes v0 = Cut(bytes, 4);
	PutInt(v0, 8, 0);
	CBracing c;
	LoadBytes(v0, [&](CArchive& ar) { c.Serialize(ar); });
	EXPECT_EQ(c.m_nOption, 0);
	EXPECT_EQ(c.m_dLength[1], 4200.0);

	// The old girder record: type and lengths only.
	const Bytes old = StoreBytes([&](CArchive& ar) { a.SerializeForOld(ar); });
	EXPECT_EQ(old.size(), 20u);
	CBracing d;
	LoadBytes(old, [&](CArchive& ar) { d.SerializeForOld(ar); });
	EXPECT_EQ(d.GetType(), CBracing::TYPE_X);
	EXPECT_EQ(d.GetBeamJewon(1, 0, 6), 4200.0);
	for (long k = 0; k < 6; ++k)
		EXPECT_EQ(d.GetBeamJewon(0, 0, k), 0.0);
}

// --- horizontal bracing gusset

namespace
{
void FillGusset(CHBracingGusset& g)
{
	g.m_nBracingsu = 2;
	g.m_nReserved = 9;
	g.m_ZzsBoltSize = "M24";
	g.m_nMatch[0] = g.m_nMatch[3] = 1;
	g.m_vBracingDir[0] = CDPoint(0.6, 0.8);
	g.m_vBracingDir[3] = CDPoint(-0.8, 0.6);
	for (int k = 0; k < 4; ++k)
	{
		g.m_dis[k] = 140.0 + k;
		g.m_W[k] = 210.0 + k;
		g.m_gW[k] = 25.0 + k;
	}
	g.m_dPlateLength[0] = 480.0;
	g.m_dPlateLength[1] = 490.0;
	g.m_sA = 40.0;
	g.m_sB = 2;
	g.m_sC = 75.0;
	g.m_sD = 45.0;
	g.m_sE = 0;
	g.m_sL = 85.0;
	g.m_dT = 12.0;
	g.m_dHeight = 300.0;
}
}  // namespace

// A member has a section to design, draw and count only with an area, a
// depth, a width and a thickness; the all-zero row of a panel left without
// a named section has none.
TEST(Bracing, HasSectionOnlyWithAnAreaAndItsDimensions)
{
	const struct { double h, b, t1, area; bool bHas; } kCases[] = {
		{100, 100, 10, 19.0, true}, {0, 0, 0, 0.0, false}, {100, 100, 10, 0.0, false},
		{0, 100, 10, 19.0, false}, {100, 0, 10, 19.0, false}, {100, 100, 0, 19.0, false}};
	for (const auto& c : kCases)
	{
		CBracing br;
		CSteelMaterialData* p = br.GetSteelMaterialData();
		p->m_dH = c.h;
		p->m_dB = c.b;
		p->m_dT1 = c.t1;
		p->m_dArea = c.area;
		EXPECT_EQ(br.HasSection(), c.bHas) << c.h << " " << c.b << " " << c.t1 << " " << c.area;
	}
	CBracing none;
	none.SetSteelMaterialData(nullptr);
	EXPECT_FALSE(none.HasSection());
}

TEST(HBracingGusset, MatchesAndBolts)
{
	CHBracingGusset g;
	EXPECT_FALSE(g.IsReal());
	EXPECT_FALSE(g.IsReal(0));
	EXPECT_FALSE(g.IsReal(1));
	EXPECT_EQ(g.GetBoltsu(), 0);

	g.m_nMatch[0] = g.m_nMatch[1] = 1;
	EXPECT_TRUE(g.IsReal(0));
	EXPECT_FALSE(g.IsReal(1));
	EXPECT_FALSE(g.IsReal(5));
	EXPECT_TRUE(g.IsReal());
	EXPECT_EQ(g.GetMatchSu(), 2);

	g.m_nMatch[1] = 0;
	g.m_nMatch[3] = 1;
	g.m_sB = 2;
	// Any non-zero line setting lays two lines, as the plates are drawn;
	// a negative number of spaces lays no bolt.
	const struct { long sB; long sE; long nBolts; } kCases[] = {
		{2, 0, 6}, {2, 1, 12}, {2, 7, 12}, {2, -1, 12}, {2, -5, 12}, {0, 0, 2}, {-1, 0, 0}, {-4, 1, 0}};
	for (const auto& c : kCases)
	{
		g.m_sB = c.sB;
		g.m_sE = c.sE;
		EXPECT_EQ(g.GetBoltsu(), c.nBolts) << c.sB << " " << c.sE;
	}
}

TEST(HBracingGusset, ArchiveVersions)
{
	CHBracingGusset a;
	FillGusset(a);
	const Bytes bytes = Store(a);
	const auto expectSame = [&](const CHBracingGusset& b) {
		EXPECT_TRUE(a.IsSamePlateJewon(&b));
		for (int k = 0; k < 4; ++k)
			EXPECT_EQ(b.m_W[k], a.m_W[k]);
		EXPECT_STREQ(b.m_ZzsBoltSize, "M24");
	};
	CHBracingGusset b;
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	expectSame(b);
	EXPECT_EQ(b.m_pSectionMatch[0], nullptr);
	ExpectEveryCutRefused<CHBracingGusset>(bytes);

	// Version 2: two more doubles between the margins and the plate lengths.
	const size_t nAtPlateLength = 4 + 8 + 4 + 4 + 16 + 64 + 96;
	Bytes v2 = bytes;
	PutInt(v2, 0, 2);
	const Bytes extra = StoreBytes([](CArchive& ar) { ar << 1.0 << 2.0; });
	v2.insert(v2.begin() + nAtPlateLength, extra.begin(), extra.end());
	CHBracingGusset c;
	LoadBytes(v2, [&](CArchive& ar) { c.Serialize(ar); });
	expectSame(c);

	// A newer version reads like version 3.
	Bytes v4 = bytes;
	PutInt(v4, 0, 4);
	CHBracingGusset d;
	LoadBytes(v4, [&](CArchive& ar) { d.Serialize(ar); });
	expectSame(d);
}

TEST(HBracingGusset, OldRecord)
{
	const Bytes old = StoreBytes([](CArchive& ar) {
		ar << 1;                        // version
		ar << 2 << 0 << 77;             // members, reserved, dropped
		ar << CString("M20");
		ar << 0;                        // old-format flag, becomes 1
		ar << 1 << 0 << 1 << 0;         // member flags
		for (int i = 0; i < 8; ++i)
			ar << 99.0;                 // dropped
		ar << 201.0 << 202.0 << 203.0 << 204.0;
		ar << 18.0;                     // margin of every member
		ar << 40.0 << 3 << 70.0 << 45.0;
		ar << 1.9;                      // bolt lines, truncated
		ar << 11.0 << 99.0 << 280.0;
		for (int i = 0; i < 5; ++i)
			ar << 5;
		ar << 90.0;
		for (int k = 0; k < 4; ++k)
			ar << 0.1 * k << 1.0;
	});
	CHBracingGusset g;
	g.m_dis[2] = 0.0;  // a present member without a distance gets the default
	LoadBytes(old, [&](CArchive& ar) { g.Serialize(ar); });
	EXPECT_EQ(g.m_nBracingsu, 2);
	EXPECT_STREQ(g.m_ZzsBoltSize, "M20");
	EXPECT_EQ(g.m_bOldFormat, 1);
	EXPECT_EQ(g.m_dis[0], 150.0);
	EXPECT_EQ(g.m_dis[1], 0.0);
	EXPECT_EQ(g.m_dis[2], 150.0);
	EXPECT_EQ(g.m_dis[3], 0.0);
	EXPECT_EQ(g.m_W[3], 204.0);
	for (double d : g.m_gW)
		EXPECT_EQ(d, 18.0);
	EXPECT_EQ(g.m_sB, 3);
	EXPECT_EQ(g.m_sE, 1);
	EXPECT_EQ(g.m_dT, 11.0);
	EXPECT_EQ(g.m_dHeight, 280.0);
	EXPECT_EQ(g.m_sL, 90.0);
	EXPECT_EQ(g.m_vBracingDir[2], CDPoint(0.2, 1.0));

	// Written back in the current form, still marked old.
	CHBracingGusset h;
	LoadBytes(Store(g), [&](CArchive& ar) { h.Serialize(ar); });
	EXPECT_EQ(h.m_bOldFormat, 1);
	EXPECT_TRUE(g.IsSamePlateJewon(&h));
}

TEST(HBracingGusset, OldRecordWithoutAnIntegerBoltLineCountIsDamaged)
{
	// The old record keeps the bolt line count as a double; one that is no
	// long (a NaN, an infinity, beyond 2^31) is a damaged record.
	const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
		-std::numeric_limits<double>::infinity(), 1e30, 2147483648.0, -2147483649.0};
	for (double lines : values)
	{
		SCOPED_TRACE(lines);
		const Bytes old = StoreBytes([&](CArchive& ar) {
			ar << 0 << 2 << 0 << 77 << CString("M20") << 0 << 1 << 0 << 1 << 0;
			for (int i = 0; i < 13; ++i)
				ar << 1.0;  // dropped, widths, margin
			ar << 40.0 << 3 << 70.0 << 45.0 << lines << 11.0 << 99.0 << 280.0;
			for (int i = 0; i < 5; ++i)
				ar << 5;
			ar << 90.0;
			for (int k = 0; k < 8; ++k)
				ar << 1.0;
		});
		CHBracingGusset g;
		EXPECT_EQ(LoadErrorCause(old, [&](CArchive& ar) { g.Serialize(ar); }), CArchiveException::badData);
	}
}

TEST(HBracingGusset, PlateComparisonAndCopies)
{
	CHBracingGusset a;
	FillGusset(a);
	CHBracingGusset b;
	b = a;
	EXPECT_TRUE(a.IsSamePlateJewon(&b));
	// A plate of another width along the web is another plate: the
	// bracing detail sheet dimensions it.
	b.m_W[2] = 1.0;
	EXPECT_FALSE(a.IsSamePlateJewon(&b));
	b = a;
	b.m_gW[3] += 1.0;
	EXPECT_FALSE(a.IsSamePlateJewon(&b));
	b = a;
	b.m_dPlateLength[1] += 1.0;
	EXPECT_FALSE(a.IsSamePlateJewon(&b));
	b = a;
	b.m_ZzsBoltSize = "M22";
	EXPECT_FALSE(a.IsSamePlateJewon(&b));

	// <<= takes the bolt layout and the thickness only.
	CHBracingGusset c;
	c.m_nMatch[1] = 1;
	c.m_dis[1] = 33.0;
	c.m_W[1] = 44.0;
	c.m_gW[1] = 55.0;
	c.m_vBracingDir[1] = CDPoint(1.0, 0.0);
	c.m_dHeight = 250.0;
	c <<= a;
	EXPECT_EQ(c.m_sA, 40.0);
	EXPECT_EQ(c.m_sB, 2);
	EXPECT_EQ(c.m_sE, 0);
	EXPECT_EQ(c.m_sL, 85.0);
	EXPECT_EQ(c.m_dT, 12.0);
	EXPECT_STREQ(c.m_ZzsBoltSize, "M24");
	EXPECT_EQ(c.m_nMatch[0], 0);
	EXPECT_EQ(c.m_nMatch[1], 1);
	EXPECT_EQ(c.m_dis[1], 33.0);
	EXPECT_EQ(c.m_W[1], 44.0);
	EXPECT_EQ(c.m_gW[1], 55.0);
	EXPECT_EQ(c.m_vBracingDir[1], CDPoint(1.0, 0.0));
	EXPECT_EQ(c.m_dHeight, 250.0);
}

// --- splice base

TEST(PlateSpliceBase, ArchiveVersionsAndSetters)
{
	CPlateSpliceBase a;
	a.uA = 40.0;
	a.uB = 3;
	a.dT = 9.0;
	a.mT = 12.0;
	a.sE1 = 2;
	a.sF1 = 70.0;
	a.sL1 = 95.0;
	a.uWidth = 510.0;
	a.mWidth = 900.0;
	a.m_nWebType = 2;
	a.ZzsBoltSize = "M24";
	const Bytes bytes = StoreBytes([&](CArchive& ar) { a.SerializeSpliceBase(ar); });
	CPlateSpliceBase b;
	LoadBytes(bytes, [&](CArchive& ar) { b.SerializeSpliceBase(ar); });
	EXPECT_TRUE(a == b);
	EXPECT_EQ(b.uWidth, 510.0);
	EXPECT_EQ(b.mWidth, 900.0);

	// Version 1: no sE1/sF1 (after sF) and no web type; moment plates make
	// the web type 1.  Layout: Bx part 8, version 4, 8 + 8 + 9 + 8 values.
	const size_t nAtSE1 = 8 + 4 + (8 * 8 + 4) + (7 * 8 + 4) + (7 * 8 + 2 * 4) + (6 * 8 + 2 * 4);
	Bytes v1 = Erase(Cut(bytes, 4), nAtSE1, 12);
	PutInt(v1, 8, 1);
	CPlateSpliceBase c;
	LoadBytes(v1, [&](CArchive& ar) { c.SerializeSpliceBase(ar); });
	EXPECT_EQ(c.m_nWebType, 1);
	EXPECT_EQ(c.sE1, 0);
	EXPECT_EQ(c.sL1, 95.0);
	EXPECT_EQ(c.mWidth, 900.0);

	// A damaged bolt count (rows or columns far past any joint, or below 0)
	// refuses the record instead of laying out its bolts.
	for (long* pCount : {&a.uB, &a.sE, &a.mE, &a.dE})
	{
		const long nKept = *pCount;
		for (const long nBad : {-1L, 1001L, 2000000000L})
		{
			*pCount = nBad;
			const Bytes damaged = StoreBytes([&](CArchive& ar) { a.SerializeSpliceBase(ar); });
			CPlateSpliceBase e;
			EXPECT_EQ(LoadErrorCause(damaged, [&](CArchive& ar) { e.SerializeSpliceBase(ar); }),
			          CArchiveException::badData)
			    << nBad;
		}
		*pCount = nKept;
	}

	CPlateSpliceBase d;
	d.SetuA(0.0);
	EXPECT_FALSE(d.IsModify());
	d.SetuA(50.0);
	EXPECT_TRUE(d.IsModify());
	EXPECT_TRUE(d.IsDataFilled());
	EXPECT_TRUE(d.IsJustModified());
	EXPECT_FALSE(d.IsTrue());
	d.uB = 1;
	d.dA = 50.0;
	d.dB = 1;
	EXPECT_TRUE(d.IsTrue());
}

// --- cross beam

TEST(PlateCrossBeam, Defaults)
{
	CPlateCrossBeam cr;
	EXPECT_EQ(cr.GetuB(), 2);
	EXPECT_EQ(cr.GetdB(), 2);
	EXPECT_EQ(cr.GetsB(), 1);
	EXPECT_EQ(cr.GetsE(), 10);
	EXPECT_EQ(cr.GetsW(), 1100.0);
	EXPECT_EQ(cr.GetsT(), 12.0);
	EXPECT_EQ(cr.GetuD(), 37.0);
	EXPECT_EQ(cr.GetuW(), 74.0);
	EXPECT_EQ(cr.GetdW(), 74.0);
	EXPECT_EQ(cr.GetuL(), 80.0);
	for (double d : {cr.m_H, cr.m_T1, cr.m_T2, cr.m_T3, cr.m_P, cr.m_uM, cr.m_dM, cr.m_X, cr.m_vW})
		EXPECT_EQ(d, 0.0);
	EXPECT_EQ(cr.m_nVStiffsu, 0);
	EXPECT_EQ(cr.m_LH, 200.0);
	EXPECT_EQ(cr.m_LHB, 500.0);
	EXPECT_EQ(cr.m_vWG, 150.0);
	EXPECT_EQ(cr.m_nOption2, 1);
	EXPECT_EQ(cr.m_bBracketBoard, 1);
	ASSERT_NE(cr.GetVStiff(), nullptr);
	ASSERT_NE(cr.GetSteelMaterialData(), nullptr);
	EXPECT_STREQ(cr.GetRuntimeClass()->m_lpszClassName, "CPlateBxObject");

	// A wide splice pitch leaves one bolt pitch per side of the bracket.
	cr.uC = 250.0;
	cr.InitData();
	EXPECT_EQ(cr.GetuB(), 1);
	EXPECT_EQ(cr.GetdB(), 1);
	EXPECT_EQ(cr.GetsB(), 0);
	EXPECT_EQ(cr.GetuC(), 50.0);
}

TEST(PlateCrossBeam, SmallQueries)
{
	CPlateCrossBeam cr;
	cr.m_H = 1000.0;
	double d[2] = {-1.0, -1.0};
	const struct { long nTiers; double d0Upper; double d1Upper; double d0Lower; double d1Lower; } kCases[] = {
		{1, 200.0, -1.0, 800.0, -1.0}, {2, 140.0, 360.0, 640.0, 860.0}, {3, 0.0, -1.0, 0.0, -1.0}, {0, 0.0, -1.0, 0.0, -1.0}};
	for (const auto& c : kCases)
	{
		cr.m_nHStiffUppersu = cr.m_nHStiffLowersu = c.nTiers;
		d[0] = d[1] = -1.0;
		EXPECT_EQ(cr.GetHStiffUpperDistRate(d), c.nTiers);
		EXPECT_DOUBLE_EQ(d[0], c.d0Upper);
		EXPECT_DOUBLE_EQ(d[1], c.d1Upper);
		d[0] = d[1] = -1.0;
		EXPECT_EQ(cr.GetHStiffLowerDistRate(d), c.nTiers);
		EXPECT_DOUBLE_EQ(d[0], c.d0Lower);
		EXPECT_DOUBLE_EQ(d[1], c.d1Lower);
	}

	cr.m_vTG = 20.0;
	cr.m_T3 = 10.0;
	const double kFiller[] = {0.0, 10.0, 5.0, 0.0};
	for (long t = 0; t < 4; ++t)
	{
		cr.m_nFillerType = t;
		EXPECT_EQ(cr.GetFillerThick(), kFiller[t]) << t;
	}
	// The whole-number copy the splice drawings keep: cut, not rounded.
	struct WholeCase { long nType; double vTG; long nWhole; };
	const WholeCase kWhole[] = {{1, 16.7, 6}, {2, 23.9, 6}, {1, 10.9, 0}, {0, 40.0, 0}, {1, 19.0, 9}};
	EXPECT_EQ(cr.GetFillerThickWhole(), 0);
	for (const WholeCase& w : kWhole)
	{
		cr.m_nFillerType = w.nType;
		cr.m_vTG = w.vTG;
		EXPECT_EQ(cr.StoreFillerThick(), w.nWhole) << w.vTG;
		EXPECT_EQ(cr.GetFillerThickWhole(), w.nWhole) << w.vTG;
	}
	// Plates in tenths whose difference falls a hair under 9 in binary: the
	// filler is 9 mm, whole, for its drawing and its own bolts alike.
	cr.m_nFillerType = 1;
	cr.m_T3 = 10.4;
	cr.m_vTG = 19.4;
	EXPECT_EQ(cr.GetFillerThick(), 9.0);
	EXPECT_EQ(cr.StoreFillerThick(), 9);
	cr.m_nFillerType = 2;
	cr.m_T3 = 14.3;
	cr.m_vTG = 32.3;
	EXPECT_EQ(cr.GetFillerThick(), 9.0);
	cr.m_T3 = 10.0;
	cr.m_vTG = 20.0;

	CSteelMaterialData* pH = cr.GetSteelMaterialData();
	pH->m_dH = 600.0;
	pH->m_dB = 200.0;
	pH->m_dT1 = 11.0;
	pH->m_dT2 = 17.0;
	cr.SetType(CPlateCrossBeam::TYPE_FABRICATED);
	cr.SetHSteelData();
	EXPECT_EQ(cr.m_H, 1000.0);
	cr.SetType(CPlateCrossBeam::TYPE_ROLLED);
	cr.SetHSteelData();
	EXPECT_EQ(cr.m_H, 566.0);
	EXPECT_EQ(cr.m_T1, 17.0);
	EXPECT_EQ(cr.m_T2, 17.0);
	EXPECT_EQ(cr.m_T3, 11.0);
	EXPECT_EQ(cr.m_uM, 100.0);
	EXPECT_EQ(cr.m_dM, 100.0);
	EXPECT_EQ(cr.GetsuStringer(), 0);
}

namespace
{
void FillCrossBeam(CPlateCrossBeam& cr)
{
	cr.m_nOption1 = 4;
	cr.m_H = 1100.0;
	cr.m_T1 = cr.m_T2 = 16.0;
	cr.m_T3 = 12.0;
	cr.m_P = 600.0;
	cr.m_uM = 150.0;
	cr.m_dM = 160.0;
	cr.m_X = 15.0;
	cr.m_hW = 90.0;
	cr.m_nVStiffsu = 2;
	cr.m_nAnchorsu = 3;
	cr.m_nStringer = 1;
	cr.m_nHStiffUppersu = 1;
	cr.m_cVStiffSide = 2;
	cr.m_bBracketBoard = 0;
	for (long i = 0; i < CPlateCrossBeam::kMaxVStiff; ++i)
	{
		cr.m_dVStiffDis[i] = 1000.0 + i;
		cr.m_dAnchorDis[i] = 500.0 + i;
	}
	cr.m_nLevelType = 1;
	cr.m_bBracketRight = 0;
	cr.m_nType = CPlateCrossBeam::TYPE_VSTIFF_CONNECTED;
	cr.m_bL3 = 55.0;
	cr.m_RHB = 450.0;
	cr.GetVStiff()->m_dThick[1] = 14.0;
	cr.m_wE = 6;
	cr.m_trF = 90;
	cr.m_vTG = 14.0;
	cr.m_vWG = 170.0;
	cr.m_vW1G = 120.0;
	cr.m_dBoltInterval = 75.0;
	cr.m_bBoltLengthCalc = 1;
	cr.m_nFillerType = 2;
	cr.m_nOption4 = 8;
	cr.m_bMomentSplice = 1;
	cr.m_bHunchTopConnect = 1;
	cr.m_bConnectionPlate = 1;
	cr.m_dB1 = 12.5;
	cr.m_bSectionCheck = 1;
	FillSteel(*cr.GetSteelMaterialData(), 300.0);
	cr.uT = 11.0;
	cr.ZzsBoltSize = "M24";
}

void ExpectCrossBeamFields(const CPlateCrossBeam& a, const CPlateCrossBeam& b)
{
	EXPECT_TRUE(a.IsSamePlateJewon(&b));
	EXPECT_TRUE(static_cast<const CPlateSpliceBase&>(a) == static_cast<const CPlateSpliceBase&>(b));
	EXPECT_EQ(b.m_nStringer, a.m_nStringer);
	EXPECT_EQ(b.m_vTG, a.m_vTG);
	EXPECT_EQ(b.m_vWG, a.m_vWG);
	EXPECT_EQ(b.m_dBoltInterval, a.m_dBoltInterval);
	EXPECT_EQ(b.m_bBoltLengthCalc, a.m_bBoltLengthCalc);
	EXPECT_EQ(b.m_nFillerType, a.m_nFillerType);
	EXPECT_EQ(b.m_nOption4, a.m_nOption4);
	EXPECT_EQ(b.m_bMomentSplice, a.m_bMomentSplice);
	EXPECT_EQ(b.m_bConnectionPlate, a.m_bConnectionPlate);
	EXPECT_EQ(b.GetVStiff()->m_dThick[1], a.GetVStiff()->m_dThick[1]);
	EXPECT_EQ(b.GetSteelMaterialData()->m_dCx, a.GetSteelMaterialData()->m_dCx);
	EXPECT_EQ(b.GetSteelMaterialData()->m_nJewon, a.GetSteelMaterialData()->m_nJewon);
}
}  // namespace

TEST(PlateCrossBeam, ArchiveVersions)
{
	CPlateCrossBeam a;
	FillCrossBeam(a);
	const Bytes bytes = Store(a);
	CPlateCrossBeam b;
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	ExpectCrossBeamFields(a, b);
	EXPECT_EQ(b.m_vW1G, 120.0);
	EXPECT_EQ(b.m_bHunchTopConnect, 1);
	EXPECT_EQ(b.m_bSectionCheck, 1);
	ExpectEveryCutRefused<CPlateCrossBeam>(bytes);

	const size_t nSplice = StoreBytes([&](CArchive& ar) { a.SerializeSpliceBase(ar); }).size();
	const size_t nSteel = SteelRecordSize();

	// Version 3: vW1G follows vWG.
	Bytes v3 = bytes;
	PutInt(v3, nSplice, 3);
	CPlateCrossBeam c;
	LoadBytes(v3, [&](CArchive& ar) { c.Serialize(ar); });
	EXPECT_EQ(c.m_vW1G, 170.0);
	EXPECT_EQ(c.m_bSectionCheck, 1);

	// Version 2: no section check.
	Bytes v2 = Cut(bytes, 4);
	PutInt(v2, nSplice, 2);
	CPlateCrossBeam d;
	LoadBytes(v2, [&](CArchive& ar) { d.Serialize(ar); });
	EXPECT_EQ(d.m_bSectionCheck, 0);
	EXPECT_EQ(d.m_bHunchTopConnect, 1);

	// Version 1: no haunch-top word either.
	const size_t nAtHunch = v2.size() - nSteel - 80 - 8 - 4;
	Bytes v1 = Erase(v2, nAtHunch, 4);
	PutInt(v1, nSplice, 1);
	CPlateCrossBeam e;
	e.m_bHunchTopConnect = 5;
	LoadBytes(v1, [&](CArchive& ar) { e.Serialize(ar); });
	EXPECT_EQ(e.m_bHunchTopConnect, 5);
	EXPECT_EQ(e.m_dB1, 12.5);
	EXPECT_EQ(e.GetSteelMaterialData()->m_dH, 300.0);

	// Version 0: no rolled section.
	Bytes v0 = Cut(v1, nSteel);
	PutInt(v0, nSplice, 0);
	CPlateCrossBeam f;
	LoadBytes(v0, [&](CArchive& ar) { f.Serialize(ar); });
	EXPECT_EQ(f.m_dB1, 12.5);
	EXPECT_EQ(f.GetSteelMaterialData()->m_dH, 0.0);
}

TEST(PlateCrossBeam, ImpossibleCountsRefused)
{
	CPlateCrossBeam a;
	const size_t nSplice = StoreBytes([&](CArchive& ar) { a.SerializeSpliceBase(ar); }).size();
	// The counts follow the version, option 1 and fifteen doubles.
	const size_t nAtCounts = nSplice + 8 + 15 * 8;
	const struct { size_t nAt; int32_t n; } kCases[] = {{nAtCounts, 10}, {nAtCounts, -1}, {nAtCounts + 4, 10}, {nAtCounts + 4, -2}};
	for (const auto& c : kCases)
	{
		Bytes bad = Store(a);
		PutInt(bad, c.nAt, c.n);
		CPlateCrossBeam b;
		EXPECT_EQ(LoadErrorCause(bad, [&](CArchive& ar) { b.Serialize(ar); }), CArchiveException::badData) << c.n;
	}
	// A record of a later program is refused, not read out of step.
	Bytes newer = Store(a);
	PutInt(newer, nSplice, CPlateCrossBeam::kVersion + 1);
	CPlateCrossBeam d;
	EXPECT_EQ(LoadErrorCause(newer, [&](CArchive& ar) { d.Serialize(ar); }), CArchiveException::badSchema);
	Bytes nine = Store(a);
	PutInt(nine, nAtCounts, 9);
	CPlateCrossBeam c;
	LoadBytes(nine, [&](CArchive& ar) { c.Serialize(ar); });
	EXPECT_EQ(c.m_nVStiffsu, 9);
}

TEST(PlateCrossBeam, PlateComparisonAndCopy)
{
	CPlateCrossBeam a;
	FillCrossBeam(a);
	CPlateCrossBeam b;
	b <<= a;
	EXPECT_TRUE(a.IsSamePlateJewon(&b) == FALSE);  // the spacings are not copied
	for (long i = 0; i < CPlateCrossBeam::kMaxVStiff; ++i)
	{
		EXPECT_EQ(b.m_dVStiffDis[i], 0.0);
		b.m_dVStiffDis[i] = a.m_dVStiffDis[i];
		b.m_dAnchorDis[i] = a.m_dAnchorDis[i];
	}
	EXPECT_EQ(b.m_nVStiffsu, 2);
	EXPECT_EQ(b.m_nAnchorsu, 3);
	EXPECT_EQ(b.m_bBracketRight, 1);
	EXPECT_FALSE(a.IsSamePlateJewon(&b));  // the bracket flags are compared, not copied
	b.m_bBracketRight = a.m_bBracketRight;
	// The filler, moment and connection plates are not copied either (the
	// input carries them over beside the copy); until they agree the two
	// beams are drawn with other plates at their joints.
	EXPECT_FALSE(a.IsSamePlateJewon(&b));
	b.m_nFillerType = a.m_nFillerType;
	b.m_bMomentSplice = a.m_bMomentSplice;
	b.m_bConnectionPlate = a.m_bConnectionPlate;
	EXPECT_TRUE(a.IsSamePlateJewon(&b));
	EXPECT_EQ(b.m_H, 1100.0);
	EXPECT_EQ(b.m_vW1G, 120.0);
	EXPECT_EQ(b.GetuT(), 11.0);
	EXPECT_STREQ(b.GetZzsBoltSize(), "M24");
	EXPECT_EQ(b.GetSteelMaterialData()->m_dCx, 306.0);
	EXPECT_NE(b.GetSteelMaterialData(), a.GetSteelMaterialData());
	// Not copied: bolt options, filler, moment, connection, haunch, section
	// check and the stiffener pair.
	EXPECT_EQ(b.m_dBoltInterval, 80.0);
	EXPECT_EQ(b.m_bBoltLengthCalc, 0);
	EXPECT_EQ(b.m_bHunchTopConnect, 0);
	EXPECT_EQ(b.m_bSectionCheck, 0);
	EXPECT_EQ(b.GetVStiff()->m_dThick[1], 12.0);

	// What the bolt-length helpers, the design chapter or the drawing's work
	// points keep does not part two marks.
	b.m_dBoltInterval = 60.0;
	b.m_bBoltLengthCalc = 0;
	b.m_bSectionCheck = 0;
	b.m_bHunchTopConnect = 0;
	b.m_xyScratch[0] = CDPoint(5.0, 5.0);
	EXPECT_TRUE(a.IsSamePlateJewon(&b));
	EXPECT_TRUE(b.IsSamePlateJewon(&a));

	// The joint plates do: one mark is one detail drawing of its splice
	// plates, bolts, fillers, moment and connection plates.
	const std::function<void(CPlateCrossBeam&)> kJointChanges[] = {
		[](CPlateCrossBeam& c) { c.uA = 77.0; },
		[](CPlateCrossBeam& c) { c.uB = c.GetuB() + 1; },
		[](CPlateCrossBeam& c) { c.dT = 14.0; },
		[](CPlateCrossBeam& c) { c.sE = c.GetsE() + 1; },
		[](CPlateCrossBeam& c) { c.mA = 45.0; },
		[](CPlateCrossBeam& c) { c.ZzsBoltSize = "M20"; },
		[](CPlateCrossBeam& c) { c.m_vTG = 30.0; },
		[](CPlateCrossBeam& c) { c.m_vWG = 200.0; },
		[](CPlateCrossBeam& c) { c.m_vW1G = 90.0; },
		[](CPlateCrossBeam& c) { c.m_nFillerType = 1; },
		[](CPlateCrossBeam& c) { c.m_bMomentSplice = 0; },
		[](CPlateCrossBeam& c) { c.m_bConnectionPlate = 0; },
		[](CPlateCrossBeam& c) { c.m_bConnectionPlateOuter = 1; },
	};
	for (size_t i = 0; i < std::size(kJointChanges); ++i)
	{
		CPlateCrossBeam c;
		c <<= b;
		for (long j = 0; j < CPlateCrossBeam::kMaxVStiff; ++j)
		{
			c.m_dVStiffDis[j] = b.m_dVStiffDis[j];
			c.m_dAnchorDis[j] = b.m_dAnchorDis[j];
		}
		c.m_bBracketRight = b.m_bBracketRight;
		c.m_nFillerType = b.m_nFillerType;
		c.m_bMomentSplice = b.m_bMomentSplice;
		c.m_bConnectionPlate = b.m_bConnectionPlate;
		ASSERT_TRUE(b.IsSamePlateJewon(&c)) << i;
		kJointChanges[i](c);
		EXPECT_FALSE(b.IsSamePlateJewon(&c)) << i;
		EXPECT_FALSE(c.IsSamePlateJewon(&b)) << i;
	}
	// A rolled cross beam is named by its catalogue section.
	{
		CPlateCrossBeam r1;
		CPlateCrossBeam r2;
		EXPECT_TRUE(r1.IsSamePlateJewon(&r2));
		r2.GetSteelMaterialData()->m_nJewon = 3;
		EXPECT_FALSE(r1.IsSamePlateJewon(&r2));
		r2.GetSteelMaterialData()->m_nJewon = 0;
		r2.GetSteelMaterialData()->m_nType = 2;
		EXPECT_FALSE(r1.IsSamePlateJewon(&r2));
	}

	b.m_dAnchorDis[2] += 1.0;
	EXPECT_FALSE(a.IsSamePlateJewon(&b));
	b.m_dAnchorDis[2] -= 1.0;
	b.m_wF = 1;
	EXPECT_FALSE(a.IsSamePlateJewon(&b));
}
