/*
 * Tests CRimvoDataTU on two levels: objects built with nullptr serve for defaults, archive records
 * and damaged input, while m_pTU of CTUDeckFixture serves for stations, bar layouts and shapes on
 * a bridge. The archive tests turn an object or hand-written fields into bytes with StoreBytes and
 * feed them to Serialize through LoadBytes, or through LoadErrorCause where the load has to fail.
 * The layout tests that change an input on m_pBridge or m_pTU run the matching Make method again
 * before they read the arrays it fills. Girder indexes count from 0 but the names count from 1, so
 * index 0 is G1 and index 1 is G2.
 */
#include "VelmoData/deckdata/tests/TUDeckFixture.h"

#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/crossmember/PlateFactChain.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using velmo_test::CTUDeckFixture;
using velmo_test::LoadBytes;
using velmo_test::LoadErrorCause;
using velmo_test::StoreBytes;

namespace rimvo_tu_test
{
// Builds a two-point shape whose x values carry the argument: x = 0 gives points (0, 1) and (5,
// 2). The round-trip test relies on that 5 to show that the second point survived.
_REBAR_SHAPE TUNamedShape(const char* szName, double x)
{
	_REBAR_SHAPE s;
	s.m_xyArrShape.Add(CDPoint(x, 1.0));
	s.m_xyArrShape.Add(CDPoint(x + 5.0, 2.0));
	s.m_dValue = 13.0;
	s.m_sName = szName;
	return s;
}

// Returns a bar made with new. The callers here put it straight into m_arrRebarJewonTU and no test
// deletes it. Mark and piece count are the two values that tell one bar from another; the rest is
// the same for each.
CRebar* TUBar(const char* szMark, long nEa)
{
	CRebar* p = new CRebar;
	p->m_sMark = szMark;
	p->m_dDia = 16.0;
	p->m_dLengthA = 1234.0;
	p->m_nEa = nEa;
	p->m_nGroup = 5;
	return p;
}

// Every stored member set to a value that differs from its default.
void FillTUData(CRimvoDataTU& d)
{
	// Two bars, fewer than the three the round-trip target already holds, so a load that appended
	// or left a remainder would show in the count.
	d.m_arrRebarJewonTU.Add(TUBar("1-1", 3));
	d.m_arrRebarJewonTU.Add(TUBar("2-1", 4));
	d.m_nQtyAddRebar = 5;
	for (int k = 0; k < CRimvoDataTU::kMaxGirders; ++k)
	{
		// In the plan lists x is the slot index and y a number used by one list only (1 to 14
		// across all of them), so a list stored in the wrong slot or in the wrong order can be
		// told from its coordinates.
		d.m_tvArrPlanMain[k].Add(CTwinVector(CVector(k, 1, 0), CVector(k, 2, 0)));
		d.m_tvArrPlanSabogangStt[k].Add(CTwinVector(CVector(k, 3, 0), CVector(k, 4, 0)));
		d.m_tvArrPlanSabogangEnd[k].Add(CTwinVector(CVector(k, 5, 0), CVector(k, 6, 0)));
		d.m_tvArrPlanHunchStt[k].Add(CTwinVector(CVector(k, 7, 0), CVector(k, 8, 0)));
		d.m_tvArrPlanHunchEnd[k].Add(CTwinVector(CVector(k, 9, 0), CVector(k, 10, 0)));
		d.m_arrDimJong[k].Add(CDPoint(k + 1, 150.0));
	}
	// The chamfer lists have three slots per girder, hence 3 x kMaxGirders; with 20 girders the
	// last index is 59.
	for (int i = 0; i < 3 * CRimvoDataTU::kMaxGirders; ++i)
	{
		d.m_tvArrPlanChamferStt[i].Add(CTwinVector(CVector(i, 11, 0), CVector(i, 12, 0)));
		d.m_tvArrPlanChamferEnd[i].Add(CTwinVector(CVector(i, 13, 0), CVector(i, 14, 0)));
	}
	d.m_arrRebarShapeJong.push_back({TUNamedShape("배력철근_좌상모서리G1", 0.0)});
	d.m_arrRebarShapeStrup.push_back({TUNamedShape("스트럽일반_G1", 1.0), TUNamedShape("앵커철근_G1_1", 2.0)});
	// The scalar values also differ from each other, not just from their defaults, so two fields
	// swapped between writing and reading cannot cancel out unnoticed. Give a newly stored member
	// its own value here too.
	d.m_dCTCBasic = 250.0;
	d.m_dLengthEndZone = 900.0;
	d.m_nQtySabogang = 7;
	d.m_nDivJong = 6;
	d.m_nQtyHunch = 4;
	d.m_nQtyAnchor = 3;
	d.m_dCoverUp = 61.0;
	d.m_dCoverDn = 62.0;
	d.m_dCoverSd = 63.0;
	d.m_dCoverEnd = 64.0;
	d.m_dCoverHunch = 65.0;
	d.m_dDiaStrup = 19.0;
	d.m_dDiaStrupEnd = 22.0;
	d.m_dDiaAnchor = 25.0;
	d.m_dDiaSabogang = 29.0;
	d.m_dDiaJongUp = 10.0;
	d.m_dDiaJongDn = 32.0;
	d.m_dDiaJongSd = 35.0;
	d.m_dDiaJongCorner = 38.0;
	d.m_dDiaHunch = 41.0;
	d.m_dLengthHunch = 470.0;
	d.m_dCTCHunch = 110.0;
	d.m_dWidthAnchor = 190.0;
	d.m_dHeightAnchor = 33.0;
	d.m_dDistAnchor = 610.0;
}

// The bytes of a version-1 record of inner version nInner with the given
// cross-section shape names, written field by field as an older program
// would.
std::vector<BYTE> HandMadeTUInner(int nInner, std::initializer_list<const char*> strupNames)
{
	// Fields carry no tags, so their order and types are the format itself: one write added,
	// dropped or moved shifts every later value. These writes describe records already on disk and
	// must not follow later changes to Serialize.
	return StoreBytes([&](CArchive& ar) {
		ar << 1;  // class version
		ar << 0;  // no bars
		CTwinVectorArray empty;
		CDPointArray none;
		// Four lists for each of the 20 girder slots, all of them empty. The literal 20 belongs to
		// the stored format, and the reader has to find all slots even when no girder uses them.
		for (int k = 0; k < 20; ++k)
		{
			empty.Serialize(ar, 0);
			empty.Serialize(ar, 0);
			empty.Serialize(ar, 0);
			none.Serialize(ar);
		}
		ar << nInner;
		ar << 0;  // no longitudinal shape lists
		// One list for a single girder, then the number of shapes in it. An empty strupNames still
		// leaves one list, with no shapes.
		ar << 1 << static_cast<int>(strupNames.size());
		for (const char* sz : strupNames)
		{
			_REBAR_SHAPE s = TUNamedShape(sz, 0.0);
			s.Serialize(ar);
		}
		ar << 300.0 << 700.0 << 5 << 4;
		// Fifteen consecutive doubles, 100 to 114, so that the value found in a field tells its
		// place in the record. The last one is 114, which the anchor distance is checked against.
		for (int i = 0; i < 15; ++i)
			ar << 100.0 + i;
		ar << 2;  // hand-added bars
		// The hunch settings exist from inner version 3 on: hunch count 5, anchor count 1, then
		// four doubles ending with the hunch spacing 90.
		if (nInner >= 3)
			ar << 5 << 1 << 41.0 << 19.0 << 400.0 << 90.0;
		// The chamfer lists, 3 per girder x 20 girders x 2 ends = 120. They come after the
		// version-3 settings although they already exist in version 2, so the two blocks cannot be
		// exchanged.
		if (nInner >= 2)
			for (int i = 0; i < 120; ++i)
				empty.Serialize(ar, 0);
	});
}
}  // namespace rimvo_tu_test

using namespace rimvo_tu_test;

TEST(RimvoDataTU, DefaultsOfANewObject)
{
	CRimvoDataTU d(nullptr);
	EXPECT_EQ(d.GetInitArgument(), 1);
	EXPECT_EQ(d.m_dCTCBasic, 200.0);
	EXPECT_EQ(d.m_dLengthEndZone, 800.0);
	EXPECT_EQ(d.m_nQtySabogang, 10);
	EXPECT_EQ(d.m_nDivJong, 8);
	EXPECT_EQ(d.m_nQtyHunch, 9);
	EXPECT_EQ(d.m_nQtyAnchor, 2);
	EXPECT_EQ(d.m_dCoverUp, 70.0);
	EXPECT_EQ(d.m_dCoverDn, 70.0);
	EXPECT_EQ(d.m_dCoverSd, 70.0);
	EXPECT_EQ(d.m_dCoverEnd, 50.0);
	EXPECT_EQ(d.m_dCoverHunch, 40.0);
	EXPECT_EQ(d.m_dDiaStrup, 13.0);
	EXPECT_EQ(d.m_dDiaJongCorner, 16.0);
	EXPECT_EQ(d.m_dDiaHunch, 16.0);
	EXPECT_EQ(d.m_dLengthHunch, 460.0);
	EXPECT_EQ(d.m_dCTCHunch, 100.0);
	EXPECT_EQ(d.m_dWidthAnchor, 180.0);
	EXPECT_EQ(d.m_dHeightAnchor, 32.0);
	EXPECT_EQ(d.m_dDistAnchor, 600.0);
	// SetDataDefault restores the entered values.
	FillTUData(d);
	// FillTUData has just moved the fields off their defaults, for example the spacing to 250, so
	// the checks below pass only if SetDataDefault really writes them back.
	d.SetDataDefault();
	EXPECT_EQ(d.m_dCTCBasic, 200.0);
	EXPECT_EQ(d.m_nQtyAnchor, 2);
	EXPECT_EQ(d.m_dDiaJongDn, 16.0);
	EXPECT_EQ(d.m_dDistAnchor, 600.0);
}

TEST(RimvoDataTU, ArchiveRoundTripKeepsEveryMember)
{
	CRimvoDataTU src(nullptr);
	FillTUData(src);
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { src.Serialize(ar); });
	CRimvoDataTU dst(nullptr);
	// Held lists are replaced, not extended; the mark lists stay.
	dst.m_arrRebarShapeStrup.push_back({TUNamedShape("old", 9.0)});
	// The target starts with more than the record holds, two shape lists against one and three
	// bars against two, so leftovers of an incomplete replacement would be seen.
	dst.m_arrRebarShapeStrup.push_back({TUNamedShape("older", 9.0)});
	dst.m_arrRebarJewonTU.Add(TUBar("x", 1));
	dst.m_arrRebarJewonTU.Add(TUBar("y", 1));
	dst.m_arrRebarJewonTU.Add(TUBar("z", 1));
	dst.m_arrMarkPos[0].emplace_back("kept", CDPointArray());
	// Loading goes through the same Serialize as storing; the direction comes from the archive.
	LoadBytes(bytes, [&](CArchive& ar) { dst.Serialize(ar); });

	ASSERT_EQ(dst.m_arrRebarJewonTU.GetSize(), 2);
	EXPECT_EQ(dst.m_arrRebarJewonTU.GetAt(1)->m_sMark, CString("2-1"));
	EXPECT_EQ(dst.m_arrRebarJewonTU.GetAt(1)->m_nEa, 4);
	EXPECT_EQ(dst.m_nQtyAddRebar, 5);
	for (int k = 0; k < CRimvoDataTU::kMaxGirders; ++k)
	{
		ASSERT_EQ(dst.m_tvArrPlanMain[k].GetSize(), 1);
		EXPECT_EQ(dst.m_tvArrPlanMain[k].GetAt(0).m_v1.x, k);
		EXPECT_EQ(dst.m_tvArrPlanSabogangEnd[k].GetAt(0).m_v2.y, 6.0);
		EXPECT_EQ(dst.m_tvArrPlanHunchEnd[k].GetAt(0).m_v2.y, 10.0);
		ASSERT_EQ(dst.m_arrDimJong[k].GetSize(), 1);
		EXPECT_EQ(dst.m_arrDimJong[k][0].x, k + 1);
	}
	// Index 59 is the last chamfer slot, so this also shows that the loop over the slots runs to
	// its end.
	EXPECT_EQ(dst.m_tvArrPlanChamferEnd[59].GetAt(0).m_v1.x, 59.0);
	ASSERT_EQ(dst.m_arrRebarShapeStrup.size(), 1u);
	ASSERT_EQ(dst.m_arrRebarShapeStrup[0].size(), 2u);
	EXPECT_EQ(dst.m_arrRebarShapeStrup[0][1].m_sName, CString("앵커철근_G1_1"));
	ASSERT_EQ(dst.m_arrRebarShapeJong.size(), 1u);
	EXPECT_EQ(dst.m_arrRebarShapeJong[0][0].m_xyArrShape[1].x, 5.0);
	EXPECT_EQ(dst.m_dCTCBasic, 250.0);
	EXPECT_EQ(dst.m_dLengthEndZone, 900.0);
	EXPECT_EQ(dst.m_nQtySabogang, 7);
	EXPECT_EQ(dst.m_nDivJong, 6);
	EXPECT_EQ(dst.m_nQtyHunch, 4);
	EXPECT_EQ(dst.m_nQtyAnchor, 3);
	EXPECT_EQ(dst.m_dCoverUp, 61.0);
	EXPECT_EQ(dst.m_dCoverEnd, 64.0);
	EXPECT_EQ(dst.m_dCoverHunch, 65.0);
	EXPECT_EQ(dst.m_dDiaStrupEnd, 22.0);
	EXPECT_EQ(dst.m_dDiaJongCorner, 38.0);
	EXPECT_EQ(dst.m_dDiaHunch, 41.0);
	EXPECT_EQ(dst.m_dLengthHunch, 470.0);
	EXPECT_EQ(dst.m_dCTCHunch, 110.0);
	EXPECT_EQ(dst.m_dWidthAnchor, 190.0);
	EXPECT_EQ(dst.m_dHeightAnchor, 33.0);
	EXPECT_EQ(dst.m_dDistAnchor, 610.0);
	ASSERT_EQ(dst.m_arrMarkPos[0].size(), 1u);
	// Written again, the bytes are the same.
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { dst.Serialize(ar); }), bytes);
}

TEST(RimvoDataTU, LandedClassVersionZeroLoadsTheDefaults)
{
	// Projects saved before the bars were kept hold the class version only.
	const std::vector<BYTE> bytes = StoreBytes([](CArchive& ar) { ar << 0; });
	// An object with nothing but defaults keeps its hunch count of 9 here, unlike a record of
	// inner version 2, which sets the count to 0.
	CRimvoDataTU d(nullptr);
	LoadBytes(bytes, [&](CArchive& ar) { d.Serialize(ar); });
	EXPECT_EQ(d.m_dCTCBasic, 200.0);
	EXPECT_EQ(d.m_nQtyHunch, 9);
	EXPECT_EQ(d.m_arrRebarJewonTU.GetSize(), 0);
	EXPECT_TRUE(d.m_arrRebarShapeStrup.empty());
}

TEST(RimvoDataTU, OlderInnerVersionsAndAnchorNames)
{
	// Inner version 2: no hunch settings (hunch count 0, anchors kept), old
	// anchor names renamed after their girder, current names unchanged.
	CRimvoDataTU d(nullptr);
	// Neither the default 40 nor a value from the record: finding 44 after the load proves that a
	// version-2 record leaves this field untouched.
	d.m_dCoverHunch = 44.0;
	LoadBytes(HandMadeTUInner(2, {"앵커철근_좌G1", "앵커철근_우G1", "앵커철근_G1_1", "스트럽일반_G1"}),
	          [&](CArchive& ar) { d.Serialize(ar); });
	EXPECT_EQ(d.m_nQtyHunch, 0);
	EXPECT_EQ(d.m_nQtyAnchor, 2);
	EXPECT_EQ(d.m_dCoverHunch, 44.0);
	EXPECT_EQ(d.m_dCTCBasic, 300.0);
	EXPECT_EQ(d.m_nDivJong, 4);
	// Ad is kept as read.
	EXPECT_EQ(d.m_dDistAnchor, 114.0);
	EXPECT_EQ(d.m_nQtyAddRebar, 2);
	ASSERT_EQ(d.m_arrRebarShapeStrup.size(), 1u);
	// The left name (좌) becomes number 1 and the right name (우) number 2 of the same girder.
	// Nothing removes duplicates: the renamed first entry and the third, which was current
	// already, both end up as G1_1, and the order of the list is kept.
	const auto& names = d.m_arrRebarShapeStrup[0];
	ASSERT_EQ(names.size(), 4u);
	EXPECT_EQ(names[0].m_sName, CString("앵커철근_G1_1"));
	EXPECT_EQ(names[1].m_sName, CString("앵커철근_G1_2"));
	EXPECT_EQ(names[2].m_sName, CString("앵커철근_G1_1"));
	EXPECT_EQ(names[3].m_sName, CString("스트럽일반_G1"));

	// Inner version 3 reads the hunch settings; the hunch bars of version
	// 4 are absent and emptied.
	CRimvoDataTU e(nullptr);
	// Put in before the load so that the final size of 0 can only come from the load emptying the
	// list, not from its being empty all along.
	e.m_tvArrPlanHunchStt[0].Add(CTwinVector());
	LoadBytes(HandMadeTUInner(3, {}), [&](CArchive& ar) { e.Serialize(ar); });
	EXPECT_EQ(e.m_nQtyHunch, 5);
	EXPECT_EQ(e.m_nQtyAnchor, 1);
	EXPECT_EQ(e.m_dCTCHunch, 90.0);
	EXPECT_EQ(e.m_tvArrPlanHunchStt[0].GetSize(), 0);
}

TEST(RimvoDataTU, DamagedArchivesAreRefused)
{
	// The same object takes each bad record in turn, so a refused load must leave it in a state
	// from which the next Serialize can start. Class versions 0 and 1 are accepted; 2 and -1 lie
	// just outside on either side.
	CRimvoDataTU d(nullptr);
	EXPECT_EQ(LoadErrorCause(StoreBytes([](CArchive& ar) { ar << 2; }), [&](CArchive& ar) { d.Serialize(ar); }),
	          CArchiveException::badSchema);
	EXPECT_EQ(LoadErrorCause(StoreBytes([](CArchive& ar) { ar << -1; }), [&](CArchive& ar) { d.Serialize(ar); }),
	          CArchiveException::badSchema);
	// A bar count beyond reason is refused before anything is made.
	EXPECT_EQ(LoadErrorCause(StoreBytes([](CArchive& ar) { ar << 1 << 2000000000; }),
	                         [&](CArchive& ar) { d.Serialize(ar); }),
	          CArchiveException::badData);
	CRimvoDataTU src(nullptr);
	FillTUData(src);
	std::vector<BYTE> cut = StoreBytes([&](CArchive& ar) { src.Serialize(ar); });
	// Half a record ends somewhere among the fields. Which cause is reported depends on where the
	// cut falls, so the test asks only that some error is raised.
	cut.resize(cut.size() / 2);
	EXPECT_NE(LoadErrorCause(cut, [&](CArchive& ar) { d.Serialize(ar); }), -1);
}

TEST(RimvoDataTU, SpacingTableCases)
{
	// L is the length to divide and S the normal spacing. Each table row holds a number of spaces
	// in x and their size in y, and nBars is the number of bars that results.
	struct Case
	{
		double L, S;
		std::vector<CDPoint> table;
		long nBars;
	};
	// End zones use S/2: for S = 200, 800 / 100 gives 8 spaces, and for S = 300, 800 / 150 is cut
	// to 5. Length 12,150 leaves 10,550 in the middle, so 52 spaces and 150 over. That gives only
	// 75 per end, so one middle space is given up and (150 + 200) / 2 = 175 is put at each end,
	// leaving 51. With 12,250 and S = 300 the 250 left over gives 125 per end, which stays a space
	// of its own.
	const Case cases[] = {
	    {12000.0, 200.0, {{8, 100}, {52, 200}, {8, 100}}, 69},
	    {12150.0, 200.0, {{1, 175}, {8, 100}, {51, 200}, {8, 100}, {1, 175}}, 70},
	    {12250.0, 300.0, {{1, 125}, {5, 150}, {35, 300}, {5, 150}, {1, 125}}, 48},
	    // A leftover of exactly 2 x 100 is merged.
	    {12200.0, 250.0, {{1, 225}, {6, 125}, {41, 250}, {6, 125}, {1, 225}}, 56},
	    // Shorter than the end zones: the middle count is stored negative.
	    {1000.0, 200.0, {{8, 100}, {-3, 200}, {8, 100}}, 17},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.L);
		const CDPointArray t = CRimvoDataTU::MakeDimTable(c.L, c.S, 800.0);
		ASSERT_EQ(t.GetSize(), static_cast<INT_PTR>(c.table.size()));
		// n spaces need n + 1 bars, hence the start at 1. A negative middle count adds no bars:
		// length 1,000 gives (1,000 - 1,600) / 200 = -3, and the bars are 1 + 8 + 8 = 17.
		long nBars = 1;
		for (size_t i = 0; i < c.table.size(); ++i)
		{
			EXPECT_EQ(t[i].x, c.table[i].x);
			EXPECT_DOUBLE_EQ(t[i].y, c.table[i].y);
			nBars += std::max(0L, static_cast<long>(t[i].x));
		}
		EXPECT_EQ(nBars, c.nBars);
	}
	// Without a spacing there is nothing to divide by, and the result is an empty table.
	EXPECT_EQ(CRimvoDataTU::MakeDimTable(12000.0, 0.0, 800.0).GetSize(), 0);
}

// Shapes and bars are looked up by these exact names, and shape names are also stored in archives.
// A changed pattern would make lookups miss and leave saved shapes under the old name, so each
// formatted text is pinned here with girder number 1.
TEST(RimvoDataTUNames, PatternsFormatAsTheDrawingsLookThemUp)
{
	using namespace deck_names;
	const std::pair<const char*, const char*> table[] = {
	    {kFmtTUShapeCornerUpL, "배력철근_좌상모서리G1"}, {kFmtTUShapeCornerDnR, "배력철근_우하모서리G1"},
	    {kFmtTUShapeTopMid, "배력철근_상부거더중간G1"}, {kFmtTUShapeBottomMid, "배력철근_하부거더중간G1"},
	    {kFmtTUStrupGeneral, "스트럽일반_G1"}, {kFmtTUStrupEnd, "스트럽단부_G1"},
	    {kFmtTUBarStrupEndStt1, "스트럽단부_G1_시점1"}, {kFmtTUBarStrupEndEnd2, "스트럽단부_G1_종점2"},
	    {kFmtTUBarSideEnd, "측면철근단부_G1"}, {kFmtTUBarSideGeneral, "측면철근일반_G1"},
	    {kFmtTUBarBottom, "하면철근_G1"}, {kFmtTUBarCorner, "모서리철근_G1"}, {kFmtTUBarTop, "상면철근_G1"},
	    {kFmtTUBarSkewStt, "사보강철근시점_G1"}, {kFmtTUBarSkewEnd1, "사보강철근종점1_G1"},
	    {kFmtTUBarAnchor, "앵커철근_G1"}, {kFmtTUBarHunchStt, "헌치철근시점_G1"},
	    {kFmtTUBarHunchEnd, "헌치철근종점_G1"}, {kFmtTUMarkStrupUpStt, "스트럽일반_G1_시점상"},
	    {kFmtTUMarkStrupDnEnd, "스트럽일반_G1_종점하"}, {kFmtTUMarkBottomStt, "하부철근_G1_시점"},
	    {kFmtTUMarkTopEnd, "상부철근_G1_종점"}, {kFmtTUMarkCornerEnd, "모서리철근_G1_종점"},
	    {kFmtTUMarkSkewStt2, "사보강철근_G1_시점2"}, {kFmtTUMarkJongHunchStt, "헌치철근종단_G1_시점"},
	    {kFmtTUMarkJongSideGenEnd, "측면철근일반_G1_종점"}, {kFmtTUMarkJongSideEndStt, "측면철근단부_G1_시점"},
	    {kFmtTUMarkCrossHunch, "헌치철근횡단_G1"}, {kFmtTUMarkCrossSide, "측면철근_G1"},
	};
	for (const auto& [fmt, expected] : table)
	{
		CString s;
		s.Format(fmt, 1);
		EXPECT_EQ(s, CString(expected));
	}
	CString s;
	// The anchor pattern takes two numbers, girder first and then the anchor within the girder.
	s.Format(kFmtTUShapeAnchor, 1, 2);
	EXPECT_EQ(s, CString("앵커철근_G1_2"));
}

// ---- On the TU bridge.

TEST_F(CTUDeckFixture, FirstAndLastBarStationsAtSquareEnds)
{
	// Girder start 9,800, C1 100, end cover 50; end 110,200, C2 100.
	EXPECT_NEAR(m_pTU->GetStaMainRebar(TRUE, 1, FALSE), 9750.0, 1e-6);
	// TRUE as the last argument leaves out the end cover: 9,800 - 100 = 9,700, against 9,700 + 50
	// = 9,750 with it. At the far end the signs turn round: 110,200 + 100 - 50 = 110,250, which
	// makes the range 100,500.
	EXPECT_NEAR(m_pTU->GetStaMainRebar(TRUE, 1, TRUE), 9700.0, 1e-6);
	EXPECT_NEAR(m_pTU->GetStaMainRebar(FALSE, 1, FALSE), 110250.0, 1e-6);
	EXPECT_NEAR(m_pTU->GetStaMainRebarExceptSkew(TRUE, 1), m_pTU->GetStaMainRebar(TRUE, 1, FALSE), 1e-9);
	EXPECT_NEAR(m_pTU->GetStaMainRebarExceptSkew(FALSE, 1), m_pTU->GetStaMainRebar(FALSE, 1, FALSE), 1e-9);
	EXPECT_NEAR(m_pTU->GetRangeMainRebar(1), 100500.0, 1e-6);
	// The bar range's corner on the left inner edge (offset -1,500 - 730).
	const CDPoint xy = m_pTU->GetXySkewRange(1, TRUE, TRUE);
	EXPECT_NEAR(xy.x, 9750.0, 1e-6);
	// 1,500 + 730 = 2,230, where 730 is half the width of 800 less the side cover of 70. Offsets
	// to the left are negative but give positive y on this line.
	EXPECT_NEAR(xy.y, 2230.0, 1e-6);
}

TEST_F(CTUDeckFixture, SkewedStartMovesTheFirstBarByTheCoverOverTheSine)
{
	const double a = 60.0 * M_PI / 180.0;
	m_pBridge->m_vAngJijum[0] = CDPoint(std::cos(a), std::sin(a));
	// The support angle has changed, so positions that depend on it are matched again before any
	// station is read. Index -1 needs its own call because the loop starts at 0.
	m_pBridge->GetGirder(-1)->SetBxPosMatchCross();
	for (long g = 0; g < m_pBridge->GetGirdersu(); ++g)
		m_pBridge->GetGirder(g)->SetBxPosMatchCross();
	const CDPoint v = m_pBridge->GetGirder(1)->GetAAA(OFF_STT_SLAB);
	// A y of 1 means that the slab start is still square. The skew formulas could not be tested
	// then, so the test is skipped rather than failed.
	if (std::fabs(v.y - 1.0) < 1e-9)
		GTEST_SKIP() << "the fixture's slab start does not follow the support angle";
	const double s = m_pTU->GetStaMainRebar(TRUE, 1, FALSE);
	const double s0 = m_pTU->GetStaMainRebar(TRUE, 1, TRUE);
	EXPECT_NEAR(std::fabs(v.y), 0.8660254037844386, 1e-9);
	// The cover is measured square to the skewed end, so along the girder it grows to 50 / sin 60
	// = 57.7. Subtracting the station without cover leaves just this part.
	EXPECT_NEAR(s - s0, 50.0 / 0.8660254037844386, 1e-6);
}

// At a skewed start every girder's bars begin where the skewed end line
// crosses that girder's own line, however far the girder lies from the
// centre line.
TEST_F(CTUDeckFixture, SkewedStartPutsEveryGirdersFirstBarOnItsOwnGirderStart)
{
	const double a = 60.0 * M_PI / 180.0;
	m_pBridge->m_vAngJijum[0] = CDPoint(std::cos(a), std::sin(a));
	if (std::fabs(m_pBridge->GetGirder(0)->GetAAA(OFF_STT_SLAB).y - 1.0) < 1e-9)
		GTEST_SKIP() << "the fixture's slab start does not follow the support angle";
	const double C1 = m_pBridge->m_dLengthBindConcStt, C2 = m_pBridge->m_dLengthBindConcEnd;
	for (long g = 0; g < m_pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = m_pBridge->GetGirder(g);
		// The cover is left out on purpose: what remains is the girder's own start less C1, or its
		// own end plus C2. A station computed on the centre line and reused for all girders would
		// fail here for the outer ones.
		EXPECT_NEAR(m_pTU->GetStaMainRebar(TRUE, g, TRUE), pGir->GetSSS(OFF_STT_GIRDER) - C1, 1e-6) << g;
		EXPECT_NEAR(m_pTU->GetStaMainRebar(FALSE, g, TRUE), pGir->GetSSS(OFF_END_GIRDER) + C2, 1e-6) << g;
	}
	// The outer girders start apart by their offsets over the tangent of the
	// skew.
	const double d = m_pBridge->GetGirder(0)->m_dGirderCenter - m_pBridge->GetGirder(1)->m_dGirderCenter;
	// Girder lines at offsets -4,500 and -1,500 are 3,000 apart, so their starts differ by 3,000 /
	// tan 60 = 1,732.
	EXPECT_NEAR(std::fabs(m_pTU->GetStaMainRebar(TRUE, 0, TRUE) - m_pTU->GetStaMainRebar(TRUE, 1, TRUE)),
	            std::fabs(d) / std::tan(a), 1e-6);
}

TEST_F(CTUDeckFixture, MissingGirderLineGivesNothingAndNoCrash)
{
	// After the renaming, girder index 1 can no longer find its line by name. Each Make method has
	// to pass over that girder and still serve the others.
	m_pDM->GetLineInfoApp()->GetLine(2)->SetNameLineEach("other");
	m_pTU->MakeDimArr();
	m_pTU->MakePlanMainRebarTU();
	m_pTU->MakePlanSabogangRebarTU();
	m_pTU->MakePlanHunchRebarTU();
	m_pTU->MakeShapeBeryukRebarTU();
	m_pTU->MakeShapeStrupRebarTU();
	m_pTU->MakeRebarJewonTU();
	m_pTU->MakeRebarMarkPosPlanTU(1, 1.0);
	m_pTU->MakeRebarMarkPosJongTU(1, 1.0);
	EXPECT_EQ(m_pTU->m_arrDimJong[1].GetSize(), 0);
	EXPECT_EQ(m_pTU->m_tvArrPlanMain[1].GetSize(), 0);
	EXPECT_EQ(m_pTU->m_tvArrPlanHunchStt[1].GetSize(), 0);
	// The outer list keeps one entry per girder, four in all, with an empty one for the girder
	// without a line. Dropping the entry would shift the index of every girder after it.
	ASSERT_EQ(m_pTU->m_arrRebarShapeJong.size(), 4u);
	EXPECT_TRUE(m_pTU->m_arrRebarShapeJong[1].empty());
	EXPECT_TRUE(m_pTU->m_arrMarkPos[1].empty());
	EXPECT_EQ(m_pTU->GetRebarByName("스트럽일반_G2"), nullptr);
	EXPECT_NE(m_pTU->GetRebarByName("스트럽일반_G1"), nullptr);
	EXPECT_NE(m_pTU->GetRebarByName("스트럽일반_G3"), nullptr);
	// Outside the slots nothing is written.
	m_pTU->MakeDimArrSub(20);
	m_pTU->MakeRebarMarkPosPlanTU(25, 1.0);
	EXPECT_TRUE(m_pTU->GetArrMarkPosByNameTU(25, "x").GetSize() == 0);
}

TEST_F(CTUDeckFixture, LayoutOfTheTransverseBars)
{
	m_pTU->MakeDimArr();
	// Range 100,500 with S 200: leftover 100 merged at both ends.
	const CDPointArray& t = m_pTU->m_arrDimJong[0];
	ASSERT_EQ(t.GetSize(), 5);
	EXPECT_EQ(t[0].x, 1.0);
	EXPECT_NEAR(t[0].y, 150.0, 1e-6);
	// 100,500 - 1,600 leaves 98,900, so 494 spaces and 100 over. At 50 per end that is merged: 50
	// + 100 = 150 at each end and one middle space less, 493. The bars are 1 + 1 + 8 + 493 + 8 + 1
	// = 512.
	EXPECT_EQ(t[2].x, 493.0);
	m_pTU->MakePlanMainRebarTU();
	const CTwinVectorArray& bars = m_pTU->m_tvArrPlanMain[0];
	ASSERT_EQ(bars.GetSize(), 512);
	// Square to girder 1's line (offset -4,500, so y 4,500), from the left
	// inner edge to the right one.
	EXPECT_NEAR(bars.GetAt(0).m_v1.x, 9750.0, 1e-6);
	EXPECT_NEAR(bars.GetAt(0).m_v1.y, 4500.0 + 730.0, 1e-6);
	EXPECT_NEAR(bars.GetAt(0).m_v2.y, 4500.0 - 730.0, 1e-6);
	EXPECT_NEAR(bars.GetAt(1).m_v1.x, 9900.0, 1e-6);
	EXPECT_NEAR(bars.GetAt(511).m_v1.x, 110250.0, 1e-6);
}

TEST_F(CTUDeckFixture, SkewBarsChamferCutAndHunchBars)
{
	// Square ends with a chamfer angle of 60: no chamfer, no skew bars.
	m_pTU->MakePlanSabogangRebarTU();
	EXPECT_EQ(m_pTU->m_tvArrPlanSabogangStt[0].GetSize(), 0);
	for (int k = 0; k < 3; ++k)
		EXPECT_EQ(m_pTU->m_tvArrPlanChamferStt[k].GetSize(), 0);
	// With 90 the square end counts as chamfered: fA wins, the cut is made.
	m_pBridge->SetGirderEndChamferAngle(90.0);
	for (long nQty : {0L, 1L, 10L})
	{
		SCOPED_TRACE(nQty);
		m_pTU->m_nQtySabogang = nQty;
		m_pTU->MakePlanSabogangRebarTU();
		// A quantity of 0 still makes one bar, the same as 1.
		const long nBars = std::max(1L, nQty);
		const INT_PTR nWhole = m_pTU->m_tvArrPlanChamferStt[0].GetSize();
		const INT_PTR nHalves = m_pTU->m_tvArrPlanChamferStt[1].GetSize();
		// Slot 0 holds the bars left whole and slot 1 the pieces of the cut ones, two per bar, so
		// whole bars plus half the pieces must give the bar count. As the quantities run one after
		// another on the same object, this also shows that each run replaces the earlier lists.
		EXPECT_EQ(nWhole + nHalves / 2, nBars);
		EXPECT_EQ(nHalves % 2, 0);
		ASSERT_EQ(m_pTU->m_tvArrPlanChamferStt[2].GetSize(), 1);
		EXPECT_EQ(m_pTU->m_tvArrPlanChamferEnd[2].GetSize(), 1);
	}
	// Hunch bars: two per station, left before right.
	m_pTU->m_nQtyHunch = 1;
	m_pTU->MakePlanHunchRebarTU();
	ASSERT_EQ(m_pTU->m_tvArrPlanHunchStt[0].GetSize(), 2);
	const CTwinVector& left = m_pTU->m_tvArrPlanHunchStt[0].GetAt(0);
	// From b/2 + Hd outside the girder line (y 4,500 + 1,260) to the web.
	EXPECT_NEAR(left.m_v1.y, 4500.0 + 800.0 + 460.0, 1e-6);
	EXPECT_NEAR(left.m_v1.x, 9750.0, 1e-6);
	m_pTU->m_nQtyHunch = 9;
	m_pTU->MakePlanHunchRebarTU();
	ASSERT_EQ(m_pTU->m_tvArrPlanHunchEnd[0].GetSize(), 18);
	// Nine stations with two bars each make 18, and index 2 is the left bar of the second station.
	// At the end of the bridge the stations run inwards, so it lies one hunch spacing of 100
	// before 110,250.
	EXPECT_NEAR(m_pTU->m_tvArrPlanHunchEnd[0].GetAt(2).m_v1.x, 110250.0 - 100.0, 1e-6);
	m_pTU->m_nQtyHunch = 0;
	m_pTU->MakePlanHunchRebarTU();
	EXPECT_EQ(m_pTU->m_tvArrPlanHunchStt[0].GetSize(), 0);
}

TEST_F(CTUDeckFixture, CrossSectionShapes)
{
	const double b = m_pBridge->m_dWidthBindConc, h = m_pBridge->m_dHeightBindConc;
	const double X0 = m_pBridge->GetGirder(1)->m_dGirderCenter;
	for (long n : {1L, 2L, 3L})
	{
		SCOPED_TRACE(n);
		m_pTU->m_nQtyAnchor = n;
		m_pTU->MakeShapeStrupRebarTU();
		ASSERT_EQ(m_pTU->m_arrRebarShapeStrup.size(), 4u);
		// The general stirrup, the end stirrup and n anchors for each girder.
		ASSERT_EQ(m_pTU->m_arrRebarShapeStrup[1].size(), static_cast<size_t>(2 + n));
		const CDPointArray a1 = m_pTU->GetRebarShapeByStrupName(1, "앵커철근_G2_1");
		EXPECT_EQ(a1.GetSize(), n == 1 ? 4 : 5);
		if (n == 2)
		{
			const CDPointArray a2 = m_pTU->GetRebarShapeByStrupName(1, "앵커철근_G2_2");
			// Two anchors stand 600 apart, so their near points lie 300 either side of the girder
			// centre; the anchor width of 180 takes them out to 480. The second runs from the
			// inside outwards, so its point 0 is the inner one.
			EXPECT_NEAR(a1[0].x - X0, -480.0, 1e-9);
			EXPECT_NEAR(a1[2].x - X0, -300.0, 1e-9);
			EXPECT_NEAR(a2[0].x - X0, 300.0, 1e-9);
			EXPECT_NEAR(a2[2].x - X0, 480.0, 1e-9);
		}
	}
	const CDPointArray gen = m_pTU->GetRebarShapeByStrupName(1, "스트럽일반_G2");
	const CDPointArray end = m_pTU->GetRebarShapeByStrupName(1, "스트럽단부_G2");
	ASSERT_EQ(gen.GetSize(), 6);
	ASSERT_EQ(end.GetSize(), 5);
	// Both stirrups lie inside the concrete by the cover on each side: 70 + 70 = 140 off the width
	// and off the height.
	EXPECT_NEAR(gen[3].x - gen[2].x, b - 140.0, 1e-9);
	EXPECT_NEAR(gen[2].y - gen[1].y, h - 140.0, 1e-9);
	EXPECT_NEAR(end[2].x - end[1].x, b - 140.0, 1e-9);
	EXPECT_NEAR(end[1].y - end[0].y, h - 140.0, 1e-9);
	EXPECT_EQ(m_pTU->GetRebarShapeByStrupName(1, "없는철근").GetSize(), 0);
	// An unknown name gives an empty shape, but a girder index past the four lists throws. Callers
	// have to keep the index in range themselves.
	EXPECT_THROW(m_pTU->GetRebarShapeByStrupName(4, "스트럽일반_G5"), std::out_of_range);
}

TEST_F(CTUDeckFixture, LongitudinalShapesFollowTheFlange)
{
	const CDPointArray corner = m_pTU->GetRebarShapeByJongName(0, "배력철근_좌상모서리G1");
	ASSERT_EQ(corner.GetSize(), 2);
	ASSERT_EQ(m_pTU->m_arrRebarShapeJong[0].size(), 12u);
	EXPECT_NEAR(corner[0].x, 9750.0, 1e-6);
	EXPECT_NEAR(corner[1].x, 110250.0, 1e-6);
	CPlateGirderApp* pGir = m_pBridge->GetGirder(0);
	// The flange height is taken at the girder ends, 9,800 and 110,200, although the bars reach 50
	// further out at either end.
	const double zs = pGir->GetElevationFlangeCamber(9800.0, 0.0, CDPoint(0, 1), TRUE);
	const double ze = pGir->GetElevationFlangeCamber(110200.0, 0.0, CDPoint(0, 1), TRUE);
	// Top bars at the flange top - S2 + Dc + h - Uc - Dc, each end at its own.
	EXPECT_NEAR(corner[0].y, zs - 225.0 + 450.0 - 70.0, 1e-6);
	EXPECT_NEAR(corner[1].y, ze - 225.0 + 450.0 - 70.0, 1e-6);
	const CDPointArray u = m_pTU->GetRebarShapeByJongName(0, "배력철근_하부우G1");
	ASSERT_EQ(u.GetSize(), 4);
	// Points 1 and 2 are the bottom run, 70 above the concrete's lower edge, and point 3 rises to
	// the height of the top bars. Each end uses its own flange height, so the run follows the
	// slope of the girder.
	EXPECT_NEAR(u[1].y, zs - 225.0 + 70.0, 1e-6);
	EXPECT_NEAR(u[2].y, ze - 225.0 + 70.0, 1e-6);
	EXPECT_NEAR(u[3].y, corner[1].y, 1e-6);
}

TEST_F(CTUDeckFixture, LargestWebThicknessOfAChangingWeb)
{
	// No web plates: 0.
	EXPECT_EQ(m_pTU->GetMaxWebT(0), 0.0);
	// Web 12, 14, 12 between the splices of girder 1.
	CPlateGirderApp* pGir = m_pBridge->GetGirder(0);
	CPlateBxFinder finder(pGir);
	// The splices must be marked as web joints first, since the three web pieces are laid out
	// between them.
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE); pBx; pBx = finder.GetBxNext())
		pBx->AddFlag(BX_WEB);
	pGir->MakeFactChain(3, 2);
	pGir->SetLKPOS(2);
	const double kThick[3] = {12.0, 14.0, 12.0};
	for (long i = 0; i < 3; ++i)
		static_cast<CPlateFactChain*>(pGir->GetFactChain(2, i))->m_dThick = kThick[i];
	// Comes after the thicknesses are set and before GetMaxWebT is asked for the largest.
	pGir->SetPOSAndEachPointer();
	EXPECT_EQ(m_pTU->GetMaxWebT(0), 14.0);
	// The open stirrup leaves the widest web between its ends.
	m_pTU->MakeShapeStrupRebarTU();
	const CDPointArray gen = m_pTU->GetRebarShapeByStrupName(0, "스트럽일반_G1");
	ASSERT_EQ(gen.GetSize(), 6);
	// Points 0 and 5 are the two free ends of the stirrup. The gap is 14, the largest thickness,
	// even though the outer web pieces are only 12.
	EXPECT_NEAR(gen[5].x - gen[0].x, 14.0, 1e-9);
}
