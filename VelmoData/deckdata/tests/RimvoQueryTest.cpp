#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/RimvoQueryFake.h"

#include <QzBaseConc/TwinVectorArray.h>
#include <Trasso/LineSplit.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace rimvo_query_test
{
using deck_query_test::CFakeDeckBridge;

CDPointArray Pairs(std::initializer_list<CDPoint> pts)
{
	CDPointArray a;
	for (const CDPoint& p : pts)
		a.Add(p);
	return a;
}

// Deck data with lap lengths injected by diameter.
class CLapDeck : public CRimvoData
{
public:
	CLapDeck() : CRimvoData(nullptr) {}
	double GetValueJoint(double, double, double dDia, long, double, double, long, long) override
	{
		return dDia * 10.0;
	}
};

// Deck data on the fake bridge.
class RimvoQueryOnFake : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_pFake = std::make_shared<CFakeDeckBridge>();
		m_deck.SetBridgeLink(m_pFake);
		// Any non-null bridge pointer opens the queries; the link answers.
		m_deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&m_tag);
	}
	std::shared_ptr<CFakeDeckBridge> m_pFake;
	CRimvoData m_deck{nullptr};
	int m_tag = 0;
};
}  // namespace rimvo_query_test

using namespace rimvo_query_test;
using deck_query_test::CFakeDeckBridge;

TEST(RimvoQueryLists, SpacingListCounts)
{
	const CRimvoData d(nullptr);
	CDPointArray a = Pairs({CDPoint(2, 100), CDPoint(3, 150), CDPoint(1, 200)});
	EXPECT_EQ(d.GetSuRebarArray(&a, TRUE), 7);
	EXPECT_EQ(d.GetSuRebarArray(&a, FALSE), 4);
	EXPECT_DOUBLE_EQ(d.GetLengthByCTCAndRebarsu(a), 850.0);
	EXPECT_DOUBLE_EQ(d.GetMaxCTC(a), 200.0);
	EXPECT_EQ(d.GetRebarSuAtRange(a, 0.0), 0);
	EXPECT_EQ(d.GetRebarSuAtRange(CDPointArray(), 500.0), 1);
	// Offsets 100, 200, 350, 500, 650, 850: five not above 650.
	EXPECT_EQ(d.GetRebarSuAtRange(a, 650.0), 6);
	EXPECT_EQ(d.GetRebarSu(a), 7);
	EXPECT_EQ(d.GetRebarSu(CDPointArray()), 1);
	// Midpoints 150, 275, 425, 575, 750: nearest to 440 is 425.
	EXPECT_DOUBLE_EQ(d.GetNearstMidPointAtCTCArr(a, 440.0), 425.0);
	EXPECT_DOUBLE_EQ(d.GetPointByOffsetAndCTC(CDPointArray(), 440.0), 0.0);
	for (long i = 0, expect[3] = {3, 3, 4}; i < 3; ++i)
		EXPECT_DOUBLE_EQ(d.GetRebarsuAtCycle(10, i, 3), expect[i]) << i;
	EXPECT_DOUBLE_EQ(d.GetRebarsuAtCycle(0, 0, 3), 0.0);
	EXPECT_DOUBLE_EQ(d.GetRebarsuAtCycle(10, -1, 3), 0.0);
}

TEST(RimvoQueryLists, MarkSelectionAndGuardedSteps)
{
	const CRimvoData d(nullptr);
	const CDPointArray pts = Pairs({CDPoint(0, 0), CDPoint(1, 0), CDPoint(2, 0), CDPoint(3, 0), CDPoint(4, 0)});
	const CDPointArray sel = d.GetMarkPosArrByCycle(pts, 1, 2);
	ASSERT_EQ(sel.GetSize(), 2);
	EXPECT_DOUBLE_EQ(sel.GetAt(1).x, 3.0);
	// A step of 0 or less ends at once instead of looping.
	EXPECT_EQ(d.GetMarkPosArrByCycle(pts, 0, 0).GetSize(), 0);
	EXPECT_EQ(d.GetDimArrByCycle(pts, 0, -1).GetSize(), 0);
	CDPointArray l = Pairs({CDPoint(2, 100), CDPoint(1, 300)});
	CDPointArray r = Pairs({CDPoint(1, 200)});
	const CDPointArray mean = d.GetDimArrCenByLeftRight(l, r);
	ASSERT_EQ(mean.GetSize(), 1);
	EXPECT_DOUBLE_EQ(mean.GetAt(0).x, 1.0);
	EXPECT_DOUBLE_EQ(mean.GetAt(0).y, 150.0);
}

TEST(RimvoQueryLists, LapCountOfLongBars)
{
	CLapDeck d;
	d.m_dLengthRebarMax = 8000.0;
	CRebar rb;
	rb.m_dDia = 16.0;  // lap 160
	rb.m_dLengthA = 8000.0;
	rb.m_dLengthMinB = rb.m_dLengthB = 0.0;
	d.SetLengthRebar(&rb, 0, 60.0, 150.0);
	EXPECT_EQ(rb.m_nJoint, 0);
	EXPECT_DOUBLE_EQ(rb.m_dLengthJoint, 0.0);
	rb.m_dLengthA = 8000.0 * 2 - 160.0 + 10.0;  // just past two stock lengths
	d.SetLengthRebar(&rb, 0, 60.0, 150.0);
	EXPECT_EQ(rb.m_nJoint, 2);
	EXPECT_DOUBLE_EQ(rb.m_dLengthJoint, 160.0);
	// A bar exactly as long as n stock lengths lapped n - 1 times needs
	// those n - 1 laps.
	const struct
	{
		double dLength;
		long nJoint;
	} exact[] = {{8000.0 * 2 - 160.0, 1}, {8000.0 * 3 - 2 * 160.0, 2}, {8000.0 * 20 - 19 * 160.0, 19}};
	for (const auto& c : exact)
	{
		rb.m_dLengthA = c.dLength;
		rb.m_nJoint = 0;  // a new bar: its length holds no laps yet
		d.SetLengthRebar(&rb, 0, 60.0, 150.0);
		EXPECT_EQ(rb.m_nJoint, c.nJoint) << c.dLength;
	}
	// A bar of more than twenty stock lengths counts every lap it has:
	// 128 pieces of 7840 mm reach past the lap of the first.
	rb.m_dLengthA = 1.0e6;
	rb.m_dLengthMinA = 0.0;
	d.SetLengthRebar(&rb, 0, 60.0, 150.0);
	EXPECT_EQ(rb.m_nJoint, 127);
	// An equal pair keeps its length and loses the Min value.
	rb.m_dLengthC = rb.m_dLengthMinC = 300.0;
	d.SetLengthRebar(&rb, 0, 60.0, 150.0);
	EXPECT_DOUBLE_EQ(rb.m_dLengthC, 300.0);
	EXPECT_DOUBLE_EQ(rb.m_dLengthMinC, 0.0);
}

TEST(RimvoQueryLists, SearchDeleteAndAddByMark)
{
	CRimvoData d(nullptr);
	d.m_nCountAddRebar = 2;
	auto* a = new CRebar;
	a->m_sMark = "M1";
	a->m_dDia = 13.0;
	d.m_arrRebarJewon.Add(a);
	auto* g = new CRebar;
	g->m_sMark = "M1";
	g->m_nGroup = 4;
	g->m_dDia = 22.0;
	d.m_arrRebarJewonGuard.Add(g);
	CRebar out;
	EXPECT_EQ(d.SearchRebar("M1", &out), 0);
	EXPECT_DOUBLE_EQ(out.m_dDia, 13.0);
	EXPECT_EQ(d.SearchRebar("none", &out), -1);
	EXPECT_TRUE(d.AddRebar(4));
	ASSERT_EQ(d.m_arrRebarJewonGuard.GetSize(), 2);
	const CRebar* pAdded = d.m_arrRebarJewonGuard.GetAt(1);
	EXPECT_STREQ(pAdded->m_sMark, "ADD3");
	EXPECT_STREQ(pAdded->m_sDescription, "추가철근");
	EXPECT_DOUBLE_EQ(pAdded->m_dDia, 16.0);
	EXPECT_DOUBLE_EQ(pAdded->m_dFy, d.m_dFy * 100.0);
	EXPECT_TRUE(d.DeleteRebar("ADD3"));
	EXPECT_EQ(d.m_nCountAddRebar, 2);
	EXPECT_FALSE(d.DeleteRebar("ADD3"));
	EXPECT_TRUE(d.DeleteRebar("M1"));
	EXPECT_EQ(d.m_arrRebarJewon.GetSize(), 0);
	EXPECT_EQ(d.m_arrRebarJewonGuard.GetSize(), 1);
	// After ADD2 of ADD1 to ADD3 is deleted the counter names ADD3 again:
	// the new bar takes ADD4, so every mark stays unique across both lists.
	{
		CRimvoData e(nullptr);
		for (int k : {0, 4, 0})
			ASSERT_TRUE(e.AddRebar(k));
		ASSERT_TRUE(e.DeleteRebar("ADD2"));
		ASSERT_TRUE(e.AddRebar(4));
		ASSERT_EQ(e.m_arrRebarJewonGuard.GetSize(), 1);
		EXPECT_STREQ(e.m_arrRebarJewonGuard.GetAt(0)->m_sMark, "ADD4");
		EXPECT_EQ(e.m_nCountAddRebar, 4);
		CRebar found;
		EXPECT_EQ(e.SearchRebar("ADD3", &found), 1);
		EXPECT_TRUE(e.DeleteRebar("ADD4"));
		EXPECT_EQ(e.SearchRebar("ADD3", &found), 1);
	}
	// A barrier-kind record filed in the deck list leaves that list and
	// takes nothing from the barrier list.
	auto* odd = new CRebar;
	odd->m_sMark = "X9";
	odd->m_nGroup = 4;
	d.m_arrRebarJewon.Add(odd);
	EXPECT_TRUE(d.DeleteRebar("X9"));
	EXPECT_EQ(d.m_arrRebarJewon.GetSize(), 0);
	EXPECT_EQ(d.m_arrRebarJewonGuard.GetSize(), 1);
}

// Deleting added bars never drives the counter below 0 or below a bar still
// in a schedule: an older project (counter 0) or a mark typed by hand may hold
// more added bars than the counter counted, and the next bar must neither be
// "ADD0" nor take a mark that is there.
TEST(RimvoQueryLists, AddedBarCounterStaysAtOrAboveTheBarsKept)
{
	struct Case
	{
		int nCounter;
		std::vector<const char*> marks;  // deck list
		const char* szDelete;
		int nCounterAfter;
		const char* szNextMark;
	};
	const Case cases[] = {
	    {0, {"ADD1", "ADD2"}, "ADD1", 2, "ADD3"},  // counter not kept by an older file
	    {0, {"ADD1"}, "ADD1", 0, "ADD1"},
	    {1, {"ADDX", "ADD1"}, "ADDX", 1, "ADD2"},  // typed by hand: never counted
	    {3, {"ADD1", "ADD2", "ADD3"}, "ADD3", 2, "ADD3"},
	    {3, {"ADD1", "ADD2", "ADD3"}, "ADD2", 3, "ADD4"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.szDelete);
		CRimvoData d(nullptr);
		d.m_nCountAddRebar = c.nCounter;
		for (const char* m : c.marks)
		{
			auto* p = new CRebar;
			p->m_sMark = m;
			d.m_arrRebarJewon.Add(p);
		}
		ASSERT_TRUE(d.DeleteRebar(c.szDelete));
		EXPECT_EQ(d.m_nCountAddRebar, c.nCounterAfter);
		ASSERT_TRUE(d.AddRebar(0));
		EXPECT_STREQ(d.m_arrRebarJewon.GetAt(d.m_arrRebarJewon.GetSize() - 1)->m_sMark, c.szNextMark);
	}
	// Every added bar deleted, then one more delete of a stray "ADD" bar.
	CRimvoData e(nullptr);
	for (int k = 0; k < 2; ++k)
		ASSERT_TRUE(e.AddRebar(0));
	auto* stray = new CRebar;
	stray->m_sMark = "ADD7";
	e.m_arrRebarJewonGuard.Add(stray);
	for (const char* m : {"ADD1", "ADD2"})
		ASSERT_TRUE(e.DeleteRebar(m));
	EXPECT_EQ(e.m_nCountAddRebar, 7);
	ASSERT_TRUE(e.DeleteRebar("ADD7"));
	EXPECT_EQ(e.m_nCountAddRebar, 6);
	CRimvoData f(nullptr);
	auto* one = new CRebar;
	one->m_sMark = "ADD5";
	f.m_arrRebarJewon.Add(one);
	ASSERT_TRUE(f.DeleteRebar("ADD5"));
	EXPECT_EQ(f.m_nCountAddRebar, 0);
	ASSERT_TRUE(f.AddRebar(0));
	EXPECT_STREQ(f.m_arrRebarJewon.GetAt(0)->m_sMark, "ADD1");
}

TEST(RimvoQueryLists, DiametersAndCantileverBars)
{
	CRimvoData d(nullptr);
	d.m_dDiaRebar[4][0] = 13.0;  // distribution general upper
	d.m_dDiaRebar[4][1] = 16.0;
	d.m_dDiaRebar[4][2] = 16.0;
	EXPECT_EQ(d.GetTypeBeryukAtCantilever(FALSE, TRUE), 2);
	d.m_dDiaRebar[2][1] = 22.0;  // main cycle 2 general upper
	EXPECT_DOUBLE_EQ(d.GetRebarDiaBySection(SECTION_CEN, 1, -1, TRUE), 22.0);
	EXPECT_DOUBLE_EQ(d.GetRebarDiaBySection(SECTION_CEN, 3, 0, TRUE), 0.0);
	EXPECT_DOUBLE_EQ(d.GetRebarDiaBySection(7, 0, 0, TRUE), 0.0);
	// Bars at 100 .. 1000 every 100 with cantilevers 250 wide on both
	// sides; type 2 counts the right cantilever with the bars between.
	d.m_arrCTCBeryukCen[0].Add(CDPoint(10, 100));
	d.m_dDistLC = d.m_dDistRC = 250.0;
	EXPECT_EQ(d.GetsuBeryukAtCantilever(0, FALSE, TRUE), 3);
	EXPECT_EQ(d.GetsuBeryukAtCantilever(1, FALSE, TRUE), 0);
	EXPECT_EQ(d.GetsuBeryukAtCantilever(2, FALSE, TRUE), 11 - 3);
	EXPECT_EQ(d.GetsuBeryukAtCantilever(5, FALSE, TRUE), 0);
	EXPECT_EQ(d.GetCTCBeryukRebar(SECTION_SKEW_END, TRUE), &d.m_arrCTCBeryukDan[0]);
	EXPECT_EQ(d.GetCTCBeryukRebar(9, TRUE), nullptr);
	EXPECT_EQ(d.GetMainRebarArr(TRUE, 2), nullptr);
	EXPECT_EQ(d.GetMainRebarArr(TRUE, -1), &d.m_arrRebarPlanMain[1][0]);
}

// The zone tables by row and column: distribution-bar diameters of the end
// and general zones, main-bar spacings per zone and the projection lengths of
// the end and general zones.
TEST(RimvoQueryLists, ZoneTablesByRowAndColumn)
{
	CRimvoData d(nullptr);
	for (int r = 0; r < 12; ++r)
		for (int c = 0; c < 3; ++c)
			d.m_dDiaRebar[r][c] = 100.0 * r + c;
	d.m_dDiaBeryukJijum[0][1] = 19.0;
	d.m_dDiaBeryukJijum[1][1] = 25.0;
	struct Dia
	{
		long nType, nPos;
		int bUpper;
		double dExpect;
	};
	const Dia dias[] = {
	    {0, JONGBASEPOS_SLABLEFT, TRUE, 500.0},  {0, JONGBASEPOS_SLABRIGHT, TRUE, 501.0},
	    {0, JONGBASEPOS_SLABCENTER, TRUE, 502.0}, {0, JONGBASEPOS_SLABLEFT, FALSE, 1100.0},
	    {1, JONGBASEPOS_SLABLEFT, TRUE, 400.0},  {1, JONGBASEPOS_SLABLEFT, FALSE, 1000.0},
	    {1, JONGBASEPOS_SLABRIGHT, TRUE, 19.0},  {1, JONGBASEPOS_SLABRIGHT, FALSE, 25.0},
	    {1, JONGBASEPOS_SLABCENTER, TRUE, 0.0},  {0, 3, TRUE, 0.0},
	};
	for (const Dia& c : dias)
		EXPECT_DOUBLE_EQ(d.GetRebarDiaByJongBasePos(c.nType, c.nPos, c.bUpper), c.dExpect)
		    << c.nType << " " << c.nPos << " " << c.bUpper;
	// The end-zone main-bar rows of both layers: 2 (upper) and 6 (lower).
	for (int r = 0; r < 10; ++r)
		for (int c = 0; c < 3; ++c)
			d.m_dCTCRebar[r][c] = 125.0;
	d.m_dCTCRebar[6][1] = 150.0;
	EXPECT_TRUE(d.IsSameMainRebarCTC(TRUE, TRUE));
	EXPECT_FALSE(d.IsSameMainRebarCTC(TRUE, FALSE));
	EXPECT_TRUE(d.IsSameMainRebarCTC(FALSE, FALSE));
	for (int r = 0; r < 4; ++r)
		for (int c = 0; c < 2; ++c)
			d.m_dLengthMainDolchul[r][c] = 10.0 * r + c;
	EXPECT_DOUBLE_EQ(d.GetLengthMainDolchul(SECTION_CEN, TRUE, TRUE), 0.0);
	EXPECT_DOUBLE_EQ(d.GetLengthMainDolchul(SECTION_PIER, FALSE, FALSE), 11.0);
	EXPECT_DOUBLE_EQ(d.GetLengthMainDolchul(SECTION_DAN, TRUE, FALSE), 21.0);
	EXPECT_DOUBLE_EQ(d.GetLengthMainDolchul(SECTION_SKEW_STT, FALSE, TRUE), 30.0);
	EXPECT_DOUBLE_EQ(d.GetLengthMainDolchul(SECTION_SKEW_END, FALSE, FALSE), 31.0);
}

// The deck schedule weighs its bars by their whole count, the barrier
// schedule by its real count; unit weights per metre and lengths in mm give
// kilograms.
TEST(RimvoQueryLists, ScheduleWeightsCountDeckAndBarrierBarsTheirOwnWay)
{
	CRimvoData d(nullptr);
	auto* pDeckBar = new CRebar;
	pDeckBar->m_dDia = 16.0;
	pDeckBar->m_nTypeRebar = 1;
	pDeckBar->m_dLengthA = 5000.0;
	pDeckBar->m_nEa = 2;
	pDeckBar->m_dEa = 9.0;
	d.m_arrRebarJewon.Add(pDeckBar);
	auto* pGuardBar = new CRebar;
	pGuardBar->m_dDia = 22.0;
	pGuardBar->m_nTypeRebar = 1;
	pGuardBar->m_dLengthA = 3000.0;
	pGuardBar->m_nGroup = 4;
	pGuardBar->m_nEa = 7;
	pGuardBar->m_dEa = 2.5;
	d.m_arrRebarJewonGuard.Add(pGuardBar);
	const double wDeck = d.GetRebarInfo(16, 0) * pDeckBar->GetLength(1, 0) * 2 * 0.001;
	const double wGuard = d.GetRebarInfo(22, 0) * pGuardBar->GetLength(1, 0) * 2.5 * 0.001;
	ASSERT_GT(wDeck, 0.0);
	ASSERT_GT(wGuard, 0.0);
	EXPECT_DOUBLE_EQ(d.GetRebarWeightTotal(TRUE, FALSE), wDeck);
	EXPECT_DOUBLE_EQ(d.GetRebarWeightTotal(FALSE, TRUE), wGuard);
	EXPECT_DOUBLE_EQ(d.GetRebarWeightTotal(TRUE, TRUE), wDeck + wGuard);
	EXPECT_DOUBLE_EQ(d.GetRebarWeightTotal(FALSE, FALSE), 0.0);
}

TEST(RimvoQueryLaps, JointLengthsTakeTheLargerNeighbour)
{
	CLapDeck d;
	// End-zone cycle-1 upper diameters 40, 50, 45 give laps 400, 500, 450.
	d.m_dDiaRebar[1][0] = 40.0;
	d.m_dDiaRebar[1][1] = 50.0;
	d.m_dDiaRebar[1][2] = 45.0;
	EXPECT_DOUBLE_EQ(d.GetJointLengthAtHDan(SECTION_DAN, TRUE, 0), 450.0);
	EXPECT_DOUBLE_EQ(d.GetJointLengthAtHDan(SECTION_DAN, TRUE, 1), 500.0);
	EXPECT_DOUBLE_EQ(d.GetJointLengthAtHDan(SECTION_DAN, TRUE, 2), 450.0);
	EXPECT_DOUBLE_EQ(d.GetJointLengthAtHDan(9, TRUE, 2), 0.0);
	d.m_dDiaRebar[5][2] = 19.0;  // end-zone distribution
	d.m_dDiaRebar[4][2] = 13.0;  // general distribution
	EXPECT_DOUBLE_EQ(d.GetJointLengthAtJDan(3, TRUE, 0), 190.0);
	EXPECT_DOUBLE_EQ(d.GetJointLengthAtJDan(1, TRUE, 0), 130.0);
	EXPECT_DOUBLE_EQ(d.GetJointLengthAtJDan(7, TRUE, 0), 0.0);
}

TEST(RimvoQueryPlan, ExtractionAndPolylineAnswers)
{
	const CRimvoData d(nullptr);
	std::vector<_REBAR_PLAN> plans(3);
	plans[0].m_nCycle = 0;
	plans[0].m_nShape = 1;
	plans[1].m_nCycle = 1;
	plans[1].m_nShape = 1;
	plans[1].m_sName = "상부1";
	plans[2].m_nCycle = 2;
	plans[2].m_nShape = 2;
	CTwinVectorArray out;
	out.Add(CTwinVector());
	d.GetTwinVectorArrByCycleAndShape(plans, out, 1, 1);
	EXPECT_EQ(out.GetSize(), 1);
	d.GetTwinVectorArrByMultiCycleAndShape(plans, out, 0, 1, 1);
	EXPECT_EQ(out.GetSize(), 2);
	d.GetTwinVectorArrByMultiCycleAndShape(plans, out, 2, 0, 1);
	EXPECT_EQ(out.GetSize(), 0);
	d.GetTwinVectorArrByCycleAndName(plans, out, 1, "상부1");
	EXPECT_EQ(out.GetSize(), 1);
	d.GetTwinVectorArrAtRebarPlan(plans, out);
	EXPECT_EQ(out.GetSize(), 3);

	const std::vector<double> lens =
	    d.GetLenArrFromLineArr(Pairs({CDPoint(0, 0), CDPoint(3, 4), CDPoint(10, 0), CDPoint(10, 5)}));
	ASSERT_EQ(lens.size(), 2u);
	EXPECT_DOUBLE_EQ(lens[0], 5.0);
	EXPECT_DOUBLE_EQ(lens[1], 5.0);
	CDPointArray pts = Pairs({CDPoint(1, 0), CDPoint(2, 0), CDPoint(0.5, 0)});
	d.GetPointArrInCircle(pts, CDPoint(0, 0), 2.0);  // (2, 0) lies on the circle
	EXPECT_EQ(pts.GetSize(), 2);
	const CDPointArray poly = Pairs({CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10)});
	const CDPoint v = d.GetSlopeAtHDanByPos(poly, CDPoint(10, 5));
	EXPECT_DOUBLE_EQ(v.x, 1.0);  // the segment that ends at x 10
	EXPECT_DOUBLE_EQ(d.GetSlopeAtHDanByPos(poly, CDPoint(20, 0)).x, 0.0);
	const CDPoint m = d.GetMidPointAtPolyLine(Pairs({CDPoint(0, 0), CDPoint(4, 4), CDPoint(8, 0)}));
	EXPECT_DOUBLE_EQ(m.x, 4.0);
	EXPECT_DOUBLE_EQ(m.y, 4.0);
}

TEST(RimvoQueryNoBridge, AnswersZeroWithoutBridge)
{
	CRimvoData d(nullptr);
	d.SetBridgeLink(std::make_shared<CFakeDeckBridge>());  // the document has not handed the bridge yet
	EXPECT_EQ(d.GetStationBySection(1), 0.0);
	EXPECT_EQ(d.GetLengthSlabTotal(0), 0.0);
	EXPECT_EQ(d.GetBxBySection(1), nullptr);
	EXPECT_FALSE(d.IsBridgeHasCrossBeam());
	EXPECT_EQ(d.GetXyArrGuideLineForMainRebar(0, TRUE).GetSize(), 0);
	EXPECT_TRUE(d.IsDrawArea(CDPoint(0, 0)));
}

TEST_F(RimvoQueryOnFake, SlabLengthsAndOutlines)
{
	EXPECT_DOUBLE_EQ(m_deck.GetLengthSlabTotal(JONGBASEPOS_SLABCENTER), 30000.0);
	EXPECT_DOUBLE_EQ(m_deck.GetLengthSlab(0, JONGBASEPOS_SLABLEFT), 30000.0);
	EXPECT_DOUBLE_EQ(m_deck.GetLengthSlabToTaper(TRUE, 0), 1000.0);
	EXPECT_DOUBLE_EQ(m_deck.GetLengthSlabToTaper(FALSE, 0), 1000.0);
	EXPECT_DOUBLE_EQ(m_deck.GetDistByJongBase(JONGBASEPOS_SLABLEFT), -5000.0 + m_deck.m_dCoverSd);
	EXPECT_DOUBLE_EQ(m_deck.GetDistByJongBase(JONGBASEPOS_ONCB), 0.0);
	EXPECT_DOUBLE_EQ(m_deck.GetSideBarDistFromCenterGir(1, FALSE), 5000.0 - m_deck.m_dCoverSd);
	// Without haunched cross beams: the two top points, then the six
	// thickening points by falling x.
	const CDPointArray cb = m_deck.GetShapeSlabOnCB(0);
	ASSERT_EQ(cb.GetSize(), 8);
	for (INT_PTR i = 2; i + 1 < cb.GetSize(); ++i)
		EXPECT_GE(cb.GetAt(i).x, cb.GetAt(i + 1).x) << i;
	EXPECT_EQ(m_deck.GetShapeSlabJongBasePos(0).GetSize(), 8);
	EXPECT_EQ(m_deck.GetShapeSlabJongBasePos(5).GetSize(), 8);
	// First cross beam: two points with the start flag set, four without.
	m_pFake->m_dims.nFlagS = 1;
	EXPECT_EQ(m_deck.GetXyArrSlabHunch(0, m_pFake->Handle(1)).GetSize(), 2);
	m_pFake->m_dims.nFlagS = 0;
	EXPECT_EQ(m_deck.GetXyArrSlabHunch(0, m_pFake->Handle(1)).GetSize(), 4);
	// A haunch on both sides is as wide as the one-sided haunch on each
	// side: flat from the centre 10000 to half the flange (150) plus the
	// margin (50), then rising 1 : 3 over the haunch height 50.
	{
		const CDPointArray h = m_deck.GetXyArrSlabHunch(0, m_pFake->Handle(1));
		const double xs[4] = {9650.0, 9800.0, 10200.0, 10350.0};
		const double ys[4] = {-200.0, -250.0, -250.0, -200.0};
		for (int i = 0; i < 4; ++i)
		{
			EXPECT_DOUBLE_EQ(h.GetAt(i).x, xs[i]) << i;
			EXPECT_DOUBLE_EQ(h.GetAt(i).y, ys[i]) << i;
		}
		m_pFake->m_dims.nFlagS = 1;
		const CDPointArray one = m_deck.GetXyArrSlabHunch(0, m_pFake->Handle(1));
		EXPECT_DOUBLE_EQ(one.GetAt(0).x, h.GetAt(2).x);
		m_pFake->m_dims.nFlagS = 0;
	}
	m_pFake->m_bHunch = TRUE;
	EXPECT_EQ(m_deck.GetShapeSlabOnCB(0).GetSize(), 8 + 4 * 4);
	EXPECT_DOUBLE_EQ(m_deck.GetLengthSlabEndToCBCen(0, m_pFake->Handle(1)), 10000.0);
}

TEST_F(RimvoQueryOnFake, DistributionBarsInTheThickenedEnd)
{
	m_deck.m_arrCTCBeryukDanHunch.Add(CDPoint(2, 100));
	m_deck.m_arrCTCBeryukDanHunch.Add(CDPoint(0, 500));
	m_deck.m_arrCTCBeryukDanHunch.Add(CDPoint(-1, 500));
	m_deck.m_arrCTCBeryukDanHunch.Add(CDPoint(1.5, 50));  // rounds up to two
	const CDPointArray s = m_deck.GetXyArrRebarJongPosAtDanHunch(TRUE, 0);
	ASSERT_EQ(s.GetSize(), 5);
	EXPECT_DOUBLE_EQ(s.GetAt(0).x, 1000.0);
	EXPECT_DOUBLE_EQ(s.GetAt(4).x, 1000.0 - 300.0);
	EXPECT_DOUBLE_EQ(s.GetAt(0).y, m_deck.m_dCoverDn - 250.0);
	m_deck.m_bInstallBeryukDanHunch = FALSE;
	EXPECT_EQ(m_deck.GetXyArrRebarJongPosAtDanHunch(TRUE, 0).GetSize(), 0);
}

TEST_F(RimvoQueryOnFake, ReferenceBxOfTheSections)
{
	EXPECT_EQ(m_deck.GetBxBySection(SECTION_DAN, 0), m_pFake->Handle(0));
	EXPECT_EQ(m_deck.GetBxBySection(SECTION_SKEW_END, 0), m_pFake->Handle(3));
	// Without a start thickening the second cross beam, never the first.
	EXPECT_EQ(m_deck.GetBxBySection(SECTION_CEN, 0), m_pFake->Handle(1));
	EXPECT_EQ(m_deck.GetBxBySection(SECTION_PIER, 0), nullptr);  // one span
	EXPECT_EQ(m_deck.GetBxBySection(8, 0), nullptr);
	m_pFake->m_bx.resize(1);
	EXPECT_EQ(m_deck.GetBxBySection(SECTION_CEN, 0), nullptr);
}

TEST_F(RimvoQueryOnFake, MainBarsToTheCoverAtASkewedStart)
{
	// Side lines at -4950 and 4950; the start skewed so that the left
	// corner lies at 505 and the right one at 1495: the right corner leads,
	// the cover point is 100 mm past it on the right line (1595), the left
	// line keeps its own skew list and the right line measures nothing.
	m_pFake->m_vAngStt = CDPoint(0.1, 1.0);
	m_deck.m_arrCTCMainAtSlabEnd[2] = Pairs({CDPoint(2, 200)});   // lower, start
	m_deck.m_arrCTCMainRebarSkew[2] = Pairs({CDPoint(4, 200)});   // left line, lower, start
	m_deck.m_arrCTCMainRebarSkew[6] = Pairs({CDPoint(9, 100)});   // right line, never read here
	struct Case
	{
		long nType;
		double dLeft, dLenCTC;
	};
	for (const Case& c : {Case{0, 95.0, 400.0}, Case{1, 190.0, 800.0}, Case{2, 0.0, 0.0}})
	{
		double dLenCTC = -1.0;
		EXPECT_DOUBLE_EQ(m_deck.GetLengthMainRebarToCover(TRUE, c.nType, FALSE, dLenCTC), c.dLeft) << c.nType;
		EXPECT_DOUBLE_EQ(dLenCTC, c.dLenCTC) << c.nType;
	}
	double dKept = -1.0;
	EXPECT_DOUBLE_EQ(m_deck.GetLengthMainRebarToCover(TRUE, 3, FALSE, dKept), 0.0);
	EXPECT_DOUBLE_EQ(dKept, -1.0);
	// The end stays square.
	EXPECT_DOUBLE_EQ(m_deck.GetLengthMainRebarToCover(FALSE, 1, FALSE, dKept), 0.0);
	EXPECT_DOUBLE_EQ(dKept, 0.0);
}

// At a skewed slab end the earlier corner leads: the cover point lies
// 100 mm before it on its own side line, the middle line and the other side
// line measure from their corners to it, and the leading side measures
// nothing.  Either way the road skews, the slab-end list of the layer and
// the other side's skew list of the end are read.
TEST_F(RimvoQueryOnFake, MainBarsToTheCoverAtASkewedEnd)
{
	m_deck.m_arrCTCMainAtSlabEnd[3] = Pairs({CDPoint(2, 200)});  // lower, end
	m_deck.m_arrCTCMainRebarSkew[3] = Pairs({CDPoint(4, 200)});  // left line, lower, end
	m_deck.m_arrCTCMainRebarSkew[7] = Pairs({CDPoint(4, 150)});  // right line, lower, end
	m_deck.m_arrCTCMainRebarSkew[6] = Pairs({CDPoint(9, 100)});  // right line, lower, start: never read
	struct Case
	{
		double dSkew;  // x of the end's direction: corners at 31000 -+ 495
		long nType;
		double dLeft, dLenCTC;
	};
	// Corners 30505 (left) and 31495 (right): cover point 30405 on the left
	// line, 595 from the middle corner and 1090 from the right one.
	// Mirrored: the cover point on the right line, 1090 from the left corner.
	const Case cases[] = {{0.1, 0, 95.0, 400.0},  {0.1, 1, 0.0, 0.0},    {0.1, 2, 390.0, 600.0},
	                      {-0.1, 0, 95.0, 400.0}, {-0.1, 1, 190.0, 800.0}, {-0.1, 2, 0.0, 0.0}};
	for (const Case& c : cases)
	{
		m_pFake->m_vAngEnd = CDPoint(c.dSkew, 1.0);
		double dLenCTC = -1.0;
		EXPECT_NEAR(m_deck.GetLengthMainRebarToCover(FALSE, c.nType, FALSE, dLenCTC), c.dLeft, 1e-6)
		    << c.dSkew << " " << c.nType;
		EXPECT_DOUBLE_EQ(dLenCTC, c.dLenCTC) << c.dSkew << " " << c.nType;
	}
}

// The slab-end zone counts its main bars from the corner that lies further
// into the slab: at the start the left line's list unless the right corner
// is later, at the end the right line's list when the left corner is later,
// else the left line's, last entry first.  Only the upper layer stops at the
// block-outs.
TEST_F(RimvoQueryOnFake, MainBarsInTheSlabEndZones)
{
	m_deck.m_dLengthDanbuStt = 1500.0;  // 1500 - block-out 400 - cover 100 = 1000 (upper)
	m_deck.m_dLengthDanbuEnd = 1500.0;
	m_deck.m_arrCTCMainRebar[0] = Pairs({CDPoint(20, 100)});                   // upper, left line
	m_deck.m_arrCTCMainRebar[1] = Pairs({CDPoint(20, 300)});                   // upper, right line
	m_deck.m_arrCTCMainRebar[3] = Pairs({CDPoint(2, 1000), CDPoint(20, 50)});  // lower, left line
	m_deck.m_arrCTCMainRebar[4] = Pairs({CDPoint(20, 150)});                   // lower, right line
	struct Case
	{
		double dSkewStt, dSkewEnd;
		BOOL bUpper, bStt;
		long nWant;
	};
	const Case cases[] = {
	    {0.0, 0.0, TRUE, TRUE, 11},    // square: left line, 1000 / 100 + 1
	    {0.1, 0.0, TRUE, TRUE, 4},     // right corner later: right line, 1000 / 300 + 1
	    {-0.1, 0.0, TRUE, TRUE, 11},   // left corner later: left line
	    {0.0, 0.0, FALSE, TRUE, 2},    // lower layer, no block-out: 1400 on the left line
	    {0.0, 0.0, TRUE, FALSE, 11},   // square end: left line
	    {0.0, -0.1, TRUE, FALSE, 4},   // left corner later at the end: right line
	    {0.0, 0.1, FALSE, FALSE, 21},  // left line reversed: 20 x 50 to 1000, then 2000 past 1400
	};
	for (const Case& c : cases)
	{
		m_pFake->m_vAngStt = CDPoint(c.dSkewStt, 1.0);
		m_pFake->m_vAngEnd = CDPoint(c.dSkewEnd, 1.0);
		EXPECT_EQ(m_deck.GetRebarSuAtDanbu(c.bUpper, c.bStt), c.nWant)
		    << c.dSkewStt << " " << c.dSkewEnd << " " << c.bUpper << " " << c.bStt;
	}
}

// Main-bar positions on the left line at the skewed start of the test
// above (190 to the cover point, a skew stretch of 800): the first part
// walks forward to the cover point only, the skew part back from its far
// end, the general part on from there; nKind picks each group.
TEST_F(RimvoQueryOnFake, MainBarPositionsByGroupAtASkewedStart)
{
	m_pFake->m_vAngStt = CDPoint(0.1, 1.0);
	m_deck.m_arrCTCMainRebarSkew[2] = Pairs({CDPoint(4, 200)});  // left line, lower, start
	m_deck.m_arrCTCSabogang[2] = Pairs({CDPoint(2, 80), CDPoint(0, 50), CDPoint(1, 100)});  // lower, start
	m_deck.m_arrCTCMainRebar[3] = Pairs({CDPoint(2, 300)});  // lower, left line
	struct Case
	{
		long nKind;
		std::vector<double> want;
	};
	const std::vector<Case> cases = {
	    {0, {100, 180, 260, 290, 490, 690, 890, 1090, 1390, 1690}},
	    {-2, {180, 260}},
	    {-1, {290, 490, 690, 890, 1090}},
	    {3, {1390, 1690}},
	    {1, {}},
	    {2, {}},
	};
	for (const Case& c : cases)
	{
		const CDoubleArray got = m_deck.GetRebarPosAtJongBasePos(FALSE, JONGBASEPOS_SLABLEFT, TRUE, c.nKind);
		ASSERT_EQ(got.GetSize(), static_cast<INT_PTR>(c.want.size())) << c.nKind;
		for (size_t i = 0; i < c.want.size(); ++i)
			EXPECT_NEAR(got.GetAt(static_cast<INT_PTR>(i)), c.want[i], 1e-6) << c.nKind << " " << i;
	}
}

TEST_F(RimvoQueryOnFake, SkewAndPredicates)
{
	const double kPi = 3.14159265358979323846;
	auto at = [&](double deg) { return CDPoint(std::cos(deg * kPi / 180.0), std::sin(deg * kPi / 180.0)); };
	m_pFake->m_vAngStt = at(89.5);
	EXPECT_FALSE(m_deck.IsSkewStt());
	m_pFake->m_vAngStt = at(89.0);
	EXPECT_TRUE(m_deck.IsSkewStt());
	EXPECT_TRUE(m_deck.IsSkew());
	m_pFake->m_vAngStt = CDPoint(0.0, 0.0);
	EXPECT_TRUE(m_deck.IsSkewStt());
	EXPECT_FALSE(m_deck.IsSkewEnd());
	EXPECT_TRUE(m_deck.IsBridgeHasCrossBeam());
	EXPECT_TRUE(m_deck.IsBridgeHasSlabHunch());
	EXPECT_FALSE(m_deck.IsBridgeHasCurveLine());
	EXPECT_TRUE(m_deck.IsSameMainRebarShapesuDanGen());  // no cycle to compare
}

// The slab-end and general zones share a main-bar cycle only on a slab
// without haunches (two girders here) whose start is not thickened; an end
// without a thickening needs the same lower bars in both zones.
TEST_F(RimvoQueryOnFake, EndAndGeneralZonesShareACycle)
{
	EXPECT_FALSE(m_deck.IsSameCycleDanGen());  // haunches over two girders
	m_pFake->m_dims.dHh = 0.0;
	struct Case
	{
		double dDs;
		double dDiaEndLower;
		BOOL bSame;
	};
	const double dia = m_deck.m_dDiaRebar[6][0];
	for (const Case& c : {Case{100.0, dia, FALSE}, Case{-100.0, dia + 3.0, TRUE}, Case{0.0, dia + 3.0, FALSE}})
	{
		m_pFake->m_dims.dDs = c.dDs;
		m_deck.m_dDiaRebar[7][0] = c.dDiaEndLower;
		EXPECT_EQ(m_deck.IsSameCycleDanGen(), c.bSame) << c.dDs;
	}
}

// The haunch bar over a cross beam: six times the depth to the reference
// position plus the haunch and half the cross beam's upper flange, less the
// covers; the stored length when asked for it; none without a cross beam.
TEST_F(RimvoQueryOnFake, HaunchBarLengthOverACrossBeam)
{
	m_pFake->m_dims.dRefPos = 20.0;
	m_deck.m_dLengthC3 = 1234.0;
	CPlateBasicIndex* pBx = m_pFake->Handle(1);
	EXPECT_DOUBLE_EQ(m_deck.GetLengthCrossBeamHunchRebar(pBx, FALSE),
	                 (20.0 + 250.0 - 60.0 - 40.0 + 50.0 + 150.0 - 50.0) * 6.0);
	EXPECT_DOUBLE_EQ(m_deck.GetLengthCrossBeamHunchRebar(pBx, TRUE), 1234.0);
	EXPECT_DOUBLE_EQ(m_deck.GetLengthCrossBeamHunchRebar(nullptr, TRUE), 0.0);
}
TEST_F(RimvoQueryOnFake, StretchesOfThePlan)
{
	m_pFake->m_dBridgeStt = 20000.0;
	m_pFake->m_dOverhang = 500.0;
	for (double len : {10000.0, 5000.0, 10000.0})
		m_deck.m_arrLengthPlanCut.Add(len);
	EXPECT_TRUE(m_deck.IsDrawArea(CDPoint(30000.0, 0.0)));
	EXPECT_FALSE(m_deck.IsDrawArea(CDPoint(32000.0, 0.0)));
	EXPECT_TRUE(m_deck.IsDrawArea(CDPoint(40000.0, 0.0)));
	m_deck.m_arrLengthPlanCut.RemoveAll();
	m_deck.m_arrLengthPlanCut.Add(10000.0);
	EXPECT_TRUE(m_deck.IsDrawArea(CDPoint(32000.0, 0.0)));
	EXPECT_TRUE(m_deck.IsDrawMainRebarArea(CDPoint(0, 0), CDPoint(99999, 0)));
}

TEST_F(RimvoQueryOnFake, MainBarPlanBandsAndTheMarkGroupsBeforeAndAfterThem)
{
	// Bands from the slab start (1000): 1000-9000, 9000-16000, 16000-24000,
	// 24000-31000 (the slab end).  The first and last bands and the even
	// bands between are drawn, each with 900 mm of play.
	for (double d : {8000.0, 7000.0, 8000.0, 7000.0})
		m_deck.m_arrLengthPlanCut.Add(d);
	auto at = [](double sta) { return CDPoint(sta, 0.0); };
	struct Case
	{
		double a, b;
		BOOL want;
	};
	const Case cases[] = {{5000, 9900, TRUE},   {5000, 9901, FALSE},   {12000, 12000, FALSE}, {15100, 24900, TRUE},
	                      {15000, 20000, FALSE}, {23100, 40000, TRUE}, {20000, 23000, TRUE}};
	for (const Case& c : cases)
		EXPECT_EQ(m_deck.IsDrawMainRebarArea(at(c.a), at(c.b)), c.want) << c.a << " " << c.b;

	// Marks in band 0, one in the hidden band 1 and three in band 2.
	CDPointArray all = Pairs({at(3000), at(3100), at(3200), at(12000), at(20000), at(20100), at(20200)});
	CDPointArray before, after;
	before.Add(at(1.0));
	m_deck.DivideMarkPosAtJigan(&all, &before, &after, 0);  // A = 9000, B = 16000
	ASSERT_EQ(before.GetSize(), 3);
	ASSERT_EQ(after.GetSize(), 3);
	EXPECT_DOUBLE_EQ(before.GetAt(0).x, 3000.0);
	EXPECT_DOUBLE_EQ(after.GetAt(0).x, 20000.0);
	m_deck.DivideMarkPosAtJigan(&all, &before, &after, 1);  // A = 24000: both groups lie before, the second wins
	ASSERT_EQ(before.GetSize(), 3);
	EXPECT_DOUBLE_EQ(before.GetAt(0).x, 20000.0);
	EXPECT_EQ(after.GetSize(), 0);
	// A group of fewer than three marks has no middle and goes nowhere.
	CDPointArray two = Pairs({at(3000), at(3100), at(20000), at(20100), at(20200)});
	m_deck.DivideMarkPosAtJigan(&two, &before, &after, 0);
	EXPECT_EQ(before.GetSize(), 0);
	EXPECT_EQ(after.GetSize(), 3);
}

TEST_F(RimvoQueryOnFake, MarksAreKeptInTheSpanTheirBarsCross)
{
	// Three spans over supports at 1000, 11000, 21000 and 31000; the first
	// span starts at the first main bar, the last ends at the last one.
	m_pFake->m_nSpans = 3;
	m_pFake->m_support = {0, 1, 2, 3};
	CDPointArray marks;
	CTwinVectorArray bars;
	for (double x : {5000.0, 11000.0, 15000.0, 25000.0, 31500.0})
	{
		marks.Add(CDPoint(x, 1500.0));
		bars.Add(CTwinVector(CVector(x, -100.0, 0.0), CVector(x, 100.0, 0.0)));
	}
	const std::vector<double> want[3] = {{5000.0, 11000.0}, {11000.0, 15000.0}, {25000.0}};
	for (long j = 0; j < 3; ++j)
	{
		const CDPointArray got = m_deck.ModifyMarkPosArrByJigan(j, marks, &bars);
		ASSERT_EQ(got.GetSize(), static_cast<INT_PTR>(want[j].size())) << j;
		for (size_t i = 0; i < want[j].size(); ++i)
			EXPECT_DOUBLE_EQ(got.GetAt(static_cast<INT_PTR>(i)).x, want[j][i]) << j << " " << i;
	}
	EXPECT_EQ(m_deck.ModifyMarkPosArrByJigan(1, CDPointArray(), &bars).GetSize(), 0);
}

TEST_F(RimvoQueryOnFake, CountsStationsAndStuds)
{
	double dLenCTC = 7.0;
	// A square end: nothing left over and no spacing length.
	EXPECT_DOUBLE_EQ(m_deck.GetLengthMainRebarToCover(TRUE, 0, TRUE, dLenCTC), 0.0);
	EXPECT_DOUBLE_EQ(dLenCTC, 0.0);
	EXPECT_EQ(m_deck.GetStationArrForMainRebarGugan(0).GetSize(), 2);
	double a = 1.0, b = 1.0;
	EXPECT_FALSE(m_deck.GetPosJiganAtJong(1, a, b, 0));
	EXPECT_EQ(a, 0.0);
	EXPECT_EQ(b, 0.0);
	EXPECT_TRUE(m_deck.GetPosJiganAtJong(0, a, b, 0));
	EXPECT_DOUBLE_EQ(b, 30000.0);
	m_pFake->m_stud[1] = 100.0;
	m_pFake->m_stud[2] = 150.0;
	const CDPointArray studs = m_deck.GetPosFirstStud();
	ASSERT_EQ(studs.GetSize(), 2);
	EXPECT_DOUBLE_EQ(studs.GetAt(1).y, -100.0);
	EXPECT_DOUBLE_EQ(m_deck.GetAreaSlab(), 10000.0 * 30000.0);
	// On a straight alignment a dimension list keeps its lengths.
	const CDPointArray dims = m_deck.GetDimArrAtMultiCurve(5000.0, Pairs({CDPoint(3, 200)}), 1000.0, -1, TRUE);
	ASSERT_EQ(dims.GetSize(), 1);
	EXPECT_DOUBLE_EQ(dims.GetAt(0).x, 3.0);
	EXPECT_NEAR(dims.GetAt(0).y, 200.0, 1e-6);
	// Cover line 100 mm inside the slab end.
	EXPECT_DOUBLE_EQ(m_deck.GetLengthCoverSd(TRUE, 0), 100.0);
	EXPECT_DOUBLE_EQ(m_deck.GetStationBySection(SECTION_DAN), 1100.0);
	EXPECT_DOUBLE_EQ(m_deck.GetStationBySection(SECTION_SKEW_END), 30900.0);
	m_deck.m_dLengthDanbuStt = 2000.0;
	EXPECT_NEAR(m_deck.GetStationBySection(SECTION_CEN), 1000.0 + 100.0 + 2000.0, 1e-6);
	EXPECT_DOUBLE_EQ(m_deck.GetStationBySection(9), 0.0);
}

TEST_F(RimvoQueryOnFake, MarkRatiosAcrossTheHalves)
{
	// Slab from -5000 to 5000: centre 0, half width less the side cover 4950.
	const double h = 5000.0 - m_deck.m_dCoverSd;
	double dPrev = -7.0;
	// Unsorted points: sorted by x first; the left half takes the part left
	// of the centre, the right half the part right of it.
	const CDPointArray cross = Pairs({CDPoint(3000, 0), CDPoint(-2000, 0), CDPoint(1000, 0)});
	EXPECT_DOUBLE_EQ(m_deck.GetRatioOfPlanMark(cross, TRUE, dPrev), (h - 1000.0) / h);
	EXPECT_DOUBLE_EQ(m_deck.GetRatioOfPlanMark(cross, FALSE, dPrev), 1.0 - 1500.0 / h);
	const CDPointArray left = Pairs({CDPoint(-1000, 0), CDPoint(-3000, 0)});
	const double r = (h - 2000.0) / h;
	EXPECT_DOUBLE_EQ(m_deck.GetRatioOfPlanMark(left, TRUE, dPrev), r);
	// The same ratio as the mark before moves 600 along the bar.
	dPrev = r;
	EXPECT_DOUBLE_EQ(m_deck.GetRatioOfPlanMark(left, TRUE, dPrev), r + 600.0 / 2000.0);
	EXPECT_DOUBLE_EQ(dPrev, r);
	// A bar wholly in the other half has no mark here, even when the mark
	// before had none either.
	const CDPointArray right = Pairs({CDPoint(1000, 0), CDPoint(4000, 0)});
	for (double prev : {0.5, -1.0})
	{
		dPrev = prev;
		EXPECT_EQ(m_deck.GetRatioOfPlanMark(right, TRUE, dPrev), -1.0) << prev;
		EXPECT_EQ(m_deck.GetRatioOfPlanMark(left, FALSE, dPrev), -1.0) << prev;
	}
	// A twin vector is taken in its stored order.
	CTwinVector tv;
	tv.m_v1 = CVector(-2000, 0, 0);
	tv.m_v2 = CVector(3000, 0, 0);
	dPrev = 0.0;
	EXPECT_DOUBLE_EQ(m_deck.GetRatioOfMidPosRebarAtHDan(tv, 5000.0, TRUE, dPrev), (h - 1000.0) / h);
	EXPECT_DOUBLE_EQ(m_deck.GetRatioOfMidPosRebarAtHDan(tv, 5000.0, FALSE, dPrev), 1.0 - 1500.0 / h);
	std::swap(tv.m_v1, tv.m_v2);
	EXPECT_EQ(m_deck.GetRatioOfMidPosRebarAtHDan(tv, 5000.0, FALSE, dPrev), -1.0);
	dPrev = -1.0;
	EXPECT_EQ(m_deck.GetRatioOfMidPosRebarAtHDan(tv, 5000.0, FALSE, dPrev), -1.0);
}

TEST_F(RimvoQueryOnFake, AddedBarsAtCrossBeams)
{
	CDoubleArray off;
	long nIndex = -7;
	// No spacing entry: one offset, the middle of the cross beam.
	EXPECT_EQ(m_deck.GetBoganRebarArrAtCrossBeam(off, m_pFake->Handle(1)), nullptr);
	ASSERT_EQ(off.GetSize(), 1);
	EXPECT_NEAR(off.GetAt(0), 0.0, 1e-9);
	EXPECT_DOUBLE_EQ(m_deck.GetCTCRebarAtCB(m_pFake->Handle(1), nIndex).x, 0.0);
	EXPECT_EQ(nIndex, -7);
	m_deck.m_arrKeyBogangCrossBeam.Add(CDPoint(0, 1));
	m_deck.m_arrCTCBogangCrossBeam.Add(CDPoint(4, 100));
	off.RemoveAll();
	m_deck.GetBoganRebarArrAtCrossBeam(off, m_pFake->Handle(1));
	ASSERT_EQ(off.GetSize(), 5);
	EXPECT_NEAR(off.GetAt(0), -200.0, 1e-9);
	EXPECT_EQ(m_deck.GetCTCRebarAtCB(m_pFake->Handle(1), nIndex).y, 100.0);
	EXPECT_EQ(nIndex, 0);
}

TEST_F(RimvoQueryOnFake, GuideLines)
{
	const CDPointArray up = m_deck.GetXyArrGuideLineForMainRebar(SECTION_DAN, TRUE);
	ASSERT_EQ(up.GetSize(), 41);  // every slab node, more than thirty
	EXPECT_DOUBLE_EQ(up.GetAt(0).x, -5000.0 + m_deck.m_dCoverSd);
	EXPECT_DOUBLE_EQ(up.GetAt(0).y, -m_deck.m_dCoverUp);
	const CDPointArray low = m_deck.GetXyArrGuideLineForMainRebar(SECTION_DAN, FALSE);
	EXPECT_EQ(low.GetSize(), 3 + 10 + 3);
	const CDPointArray jong = m_deck.GetXyArrGuideLineForBeryukRebar(0, TRUE);
	ASSERT_EQ(jong.GetSize(), 2);
	// Cover 100 and block-out 400 at each end.
	EXPECT_DOUBLE_EQ(jong.GetAt(0).x, 500.0);
	EXPECT_DOUBLE_EQ(jong.GetAt(1).x, 30000.0 - 100.0 - 400.0);
	m_deck.m_bInstallBeryukAtBlockOut = 1;
	EXPECT_DOUBLE_EQ(m_deck.GetXyArrGuideLineForBeryukRebar(0, TRUE).GetAt(0).x, 100.0);
	EXPECT_EQ(m_deck.GetXyArrGuideLineForBeryukRebar(0, FALSE).GetSize(), 6);
	const CDPointArray cb = m_deck.GetXyArrGuideLineForBeryukRebarOnCB(0, FALSE);
	for (INT_PTR i = 0; i + 1 < cb.GetSize(); ++i)
		EXPECT_LE(cb.GetAt(i).x, cb.GetAt(i + 1).x) << i;
}

// Stringers and cross-beam haunches are looked for on the cross beams of
// every girder but the last; a haunch needs the bridge's switch, a section
// of the cross-beam kind and the beam's top flush with the slab on one side.
TEST(RimvoQueryPredicates, StringersAndCrossBeamHaunchesOnTheGirdersButTheLast)
{
	class CCrossBeams : public CFakeDeckBridge
	{
	public:
		long GetGirdersu() const override { return 3; }
		std::vector<CPlateBasicIndex*> GetBxList(long nG, BxKind nKind) const override
		{
			if (nKind != kBxCrossBeam || nG != m_nGirderWithBeam)
				return {};
			return {Handle(1)};
		}
		CrossBeamInfo GetCrossBeamInfo(CPlateBasicIndex* p) const override
		{
			return p == Handle(1) ? m_info : CrossBeamInfo();
		}
		long m_nGirderWithBeam = 0;
		CrossBeamInfo m_info;
	};
	auto pFake = std::make_shared<CCrossBeams>();
	CRimvoData deck(nullptr);
	deck.SetBridgeLink(pFake);
	int tag = 0;
	deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&tag);
	struct Case
	{
		long nGirder;
		int bSwitch;
		BOOL bCrossBeamKind;
		double dTopL, dTopR;
		long nStringers;
		BOOL bHunch, bStringer;
	};
	const Case cases[] = {
	    {0, 1, TRUE, 0.0, 30.0, 1, TRUE, TRUE},
	    {1, 1, TRUE, 30.0, 0.0, 2, TRUE, TRUE},
	    {2, 1, TRUE, 0.0, 0.0, 1, FALSE, FALSE},  // the last girder's beams are not asked
	    {0, 0, TRUE, 0.0, 0.0, 0, FALSE, FALSE},  // no switch; no stringer
	    {0, 1, FALSE, 0.0, 0.0, 0, FALSE, FALSE},  // a section of another kind
	    {0, 1, TRUE, 30.0, 30.0, 0, FALSE, FALSE},  // the top below the slab on both sides
	};
	for (const Case& c : cases)
	{
		pFake->m_nGirderWithBeam = c.nGirder;
		pFake->m_dims.bCrossBeamHunch = c.bSwitch;
		pFake->m_info.bHasCrossBeam = TRUE;
		pFake->m_info.bSectionIsCrossBeam = c.bCrossBeamKind;
		pFake->m_info.dTopOffset[0] = c.dTopL;
		pFake->m_info.dTopOffset[1] = c.dTopR;
		pFake->m_info.nStringers = c.nStringers;
		EXPECT_EQ(deck.IsBridgeHasCrossBeamHunch(), c.bHunch) << &c - cases;
		EXPECT_EQ(deck.IsBridgeHasStringer(), c.bStringer) << &c - cases;
	}
}

// The lower main bars of a cross section run cDn above the slab underside:
// the left cantilever from cSd inside the edge, the ten haunch points of
// every girder but the last (each set reaches over to its right-hand
// neighbour), the right cantilever back to cSd inside the edge.  A TU
// girder keeps only the outer feet of its restraint concrete: points 0, 3,
// 6 and 9 of the first girder and 6 and 9 of the others.
TEST(RimvoQueryGuideLines, LowerMainBarsFollowTheCantileversAndTheHaunches)
{
	class CThreeGirders : public CFakeDeckBridge
	{
	public:
		long GetGirdersu() const override { return 3; }
		BOOL IsTUGir() const override { return m_bTU; }
		BOOL m_bTU = FALSE;
	};
	auto pFake = std::make_shared<CThreeGirders>();
	CRimvoData deck(nullptr);
	deck.SetBridgeLink(pFake);
	int tag = 0;
	deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&tag);
	const double c = deck.m_dCoverDn, s = deck.m_dCoverSd;
	auto haunch = [](int i) { return -2300.0 + 60.0 * i; };  // the fake's haunch points, all at -250
	struct Case
	{
		BOOL bTU;
		std::vector<int> points;  // haunch point numbers taken, girder after girder
	};
	const Case cases[] = {
	    {FALSE, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
	    {TRUE, {0, 3, 6, 9, 6, 9}},
	};
	for (const Case& k : cases)
	{
		pFake->m_bTU = k.bTU;
		std::vector<CDPoint> want = {{-5000.0 + s, -200.0 + c}, {-4000.0, -200.0 + c}, {-3000.0, -250.0 + c}};
		for (int i : k.points)
			want.emplace_back(haunch(i), -250.0 + c);
		for (const CDPoint& q : {CDPoint(3000.0, -250.0 + c), CDPoint(4000.0, -200.0 + c), CDPoint(5000.0 - s, -200.0 + c)})
			want.push_back(q);
		const CDPointArray got = deck.GetXyArrGuideLineForMainRebar(SECTION_DAN, FALSE);
		ASSERT_EQ(got.GetSize(), static_cast<INT_PTR>(want.size())) << k.bTU;
		for (size_t i = 0; i < want.size(); ++i)
		{
			EXPECT_DOUBLE_EQ(got.GetAt(static_cast<INT_PTR>(i)).x, want[i].x) << k.bTU << " " << i;
			EXPECT_DOUBLE_EQ(got.GetAt(static_cast<INT_PTR>(i)).y, want[i].y) << k.bTU << " " << i;
		}
	}
}

// The lower distribution bars over the cross beams follow the slab bottom
// 40 above it: the end thickenings with their 1:5 tapers up to the plain
// haunch bottom or, where the bottom stays at -T up to the first (last)
// cross beam, that cross beam's haunch (flange half 150 + Wh 50 from its
// centre, 1:3 up).
TEST_F(RimvoQueryOnFake, LowerDistributionGuideLineOverTheCrossBeams)
{
	struct Case
	{
		int nFlag;
		std::vector<CDPoint> want;
	};
	const std::vector<Case> cases = {
	    {0,
	     {{100, -210}, {1000, -210}, {1250, -160}, {28750, -160}, {29000, -210}, {29900, -210}}},
	    {1,
	     {{100, -210}, {1000, -210}, {1000, -210}, {10200, -210}, {10350, -160}, {19650, -160}, {19800, -210},
	      {29000, -210}, {29000, -210}, {29900, -210}}},
	};
	for (const Case& c : cases)
	{
		m_pFake->m_dims.nFlagS = m_pFake->m_dims.nFlagE = c.nFlag;
		const CDPointArray got = m_deck.GetXyArrGuideLineForBeryukRebarOnCB(0, FALSE);
		ASSERT_EQ(got.GetSize(), static_cast<INT_PTR>(c.want.size())) << c.nFlag;
		for (size_t i = 0; i < c.want.size(); ++i)
		{
			EXPECT_NEAR(got.GetAt(static_cast<INT_PTR>(i)).x, c.want[i].x, 1e-6) << c.nFlag << " " << i;
			EXPECT_NEAR(got.GetAt(static_cast<INT_PTR>(i)).y, c.want[i].y, 1e-6) << c.nFlag << " " << i;
		}
	}
}

TEST_F(RimvoQueryOnFake, DistributionBarExtentsOverSupports)
{
	// Two cycles of the left base line; upper shapes of the slab start.
	for (int c = 0; c < 2; ++c)
	{
		m_deck.m_arrRebarCycleJongLeft.emplace_back();
		for (auto* pStore : {&m_deck.m_arrRebarShapeJongLeft, &m_deck.m_arrRebarShapeJongRight})
		{
			_REBAR_SHAPE s;
			s.m_sName = "시점부상부";
			s.m_xyArrShape.Add(CDPoint(0, 0));
			s.m_xyArrShape.Add(CDPoint(0, 0));
			s.m_xyArrShape.Add(CDPoint(1000.0 * (c + 1), 0));
			pStore->push_back({s});
		}
	}
	m_deck.m_arrCTCBeryukDan[0].Add(CDPoint(4, 2475));  // lines at dL + 2475 .. dL + 9900 = dR
	CVectorArray all;
	m_deck.GetBeryukRebarDistOnJijum(&all, 0, 0, 0, 0);
	ASSERT_EQ(all.GetSize(), 5);
	const double dL = -5000.0 + m_deck.m_dCoverSd;
	EXPECT_DOUBLE_EQ(all[0].z, dL);
	const double start = 1000.0 + 400.0 + 100.0;
	EXPECT_NEAR(all[0].x, start, 1e-6);
	EXPECT_NEAR(all[0].y, start + 1000.0, 1e-6);  // cycle 0
	EXPECT_NEAR(all[1].y, start + 2000.0, 1e-6);  // the first bar after dL uses cycle 1
	EXPECT_NEAR(all[2].y, start + 1000.0, 1e-6);
	CVectorArray right;
	m_deck.GetBeryukRebarDistOnJijum(&right, 0, 0, 1, 0);
	for (INT_PTR i = 0; i < right.GetSize(); ++i)
		EXPECT_NE(right[i].z, dL);
	EXPECT_EQ(right.GetSize(), 3);  // the middle line belongs to both halves
	CVectorArray left;
	m_deck.GetBeryukRebarDistOnJijum(&left, 0, 0, -1, 0);
	EXPECT_EQ(left.GetSize(), 3);
}

// On a curve the slab-end line, moved along the girder by the block-out and
// the end cover, turns with the alignment: the support bars of the slab
// ends start and stop on that moved line in its own direction there, not in
// the direction the line has at the slab end itself.
TEST(RimvoQuerySupportBars, SlabEndBarsFollowTheEndLineMovedByBlockOutAndCover)
{
	class CTurningEndLine : public CFakeDeckBridge
	{
	public:
		CDPoint GetAAAByDis(long nG, long nKind, double dDis) const override
		{
			if (dDis == 0.0)
				return GetAAA(nG, nKind);
			const double t = nKind < 8 ? 0.1 : -0.1;
			return CDPoint(t / std::hypot(t, 1.0), 1.0 / std::hypot(t, 1.0));
		}
	};
	auto pFake = std::make_shared<CTurningEndLine>();
	CRimvoData deck(nullptr);
	int tag = 0;
	deck.SetBridgeLink(pFake);
	deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&tag);
	deck.m_arrRebarCycleJongLeft.emplace_back();
	for (auto* pStore : {&deck.m_arrRebarShapeJongLeft, &deck.m_arrRebarShapeJongRight})
	{
		std::vector<_REBAR_SHAPE> shapes(2);
		shapes[0].m_sName = "시점부상부";
		shapes[1].m_sName = "종점부상부";
		for (auto& sh : shapes)
		{
			sh.m_xyArrShape.Add(CDPoint(0, 0));
			sh.m_xyArrShape.Add(CDPoint(0, 0));
			sh.m_xyArrShape.Add(CDPoint(1000, 0));
		}
		pStore->push_back(shapes);
	}
	deck.m_arrCTCBeryukDan[0].Add(CDPoint(4, 2475));
	const double cS = deck.GetLengthCoverSd(TRUE, 0), cE = deck.GetLengthCoverSd(FALSE, 0);
	const double shiftStt = 400.0 + cS, shiftEnd = -(400.0 + cE);
	const CDPoint angStt = pFake->GetAAAByDis(-1, 1, shiftStt), angEnd = pFake->GetAAAByDis(-1, 9, shiftEnd);

	CVectorArray stt, end;
	deck.GetBeryukRebarDistOnJijum(&stt, 0, 0, 0, 0);
	deck.GetBeryukRebarDistOnJijum(&end, 1, 0, 0, 0);
	ASSERT_EQ(stt.GetSize(), 5);
	ASSERT_EQ(end.GetSize(), 5);
	for (INT_PTR i = 0; i < stt.GetSize(); ++i)
	{
		const double d = stt[i].z;
		EXPECT_NEAR(stt[i].x, pFake->GetStationBySc(-1, 1000.0 + shiftStt, d, angStt), 1e-6) << i;
		EXPECT_NEAR(end[i].y, pFake->GetStationBySc(-1, 31000.0 + shiftEnd, d, angEnd), 1e-6) << i;
	}
	// The turn moves the start of the left edge line by a tenth of its
	// offset from the alignment.
	EXPECT_NEAR(stt[0].x, 1000.0 + shiftStt + stt[0].z * 0.1, 1e-6);
}

TEST(RimvoQuerySpanBars, SpanBarsLapOntoTheSupportBarsOfBothEnds)
{
	// One span on the fake bridge, lap length 10 x the diameter: the span
	// bars start one lap before the end of the start support's bars and end
	// one lap past the start of the end support's bars, on every line.
	auto pFake = std::make_shared<CFakeDeckBridge>();
	CLapDeck deck;
	int tag = 0;
	deck.SetBridgeLink(pFake);
	deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&tag);
	deck.m_arrRebarCycleJongLeft.emplace_back();
	for (auto* pStore : {&deck.m_arrRebarShapeJongLeft, &deck.m_arrRebarShapeJongRight})
	{
		std::vector<_REBAR_SHAPE> shapes(2);
		shapes[0].m_sName = "시점부상부";
		shapes[1].m_sName = "종점부상부";
		for (auto& s : shapes)
		{
			s.m_xyArrShape.Add(CDPoint(0, 0));
			s.m_xyArrShape.Add(CDPoint(0, 0));
			s.m_xyArrShape.Add(CDPoint(3000, 0));
		}
		pStore->push_back(shapes);
	}
	deck.m_arrCTCBeryukDan[0].Add(CDPoint(4, 2475));   // support bars at dL .. dR
	deck.m_arrCTCBeryukCen[0].Add(CDPoint(9, 1100));   // span bars at dL .. dR
	deck.m_dDiaRebar[5][0] = 22.0;  // end-zone distribution bar: the longer lap
	deck.m_dDiaRebar[4][0] = 13.0;
	CPlateBasicIndex* pStt = pFake->GetBxOnJijum(-1, 0);
	CPlateBasicIndex* pEnd = pFake->GetBxOnJijum(-1, 1);

	CVectorArray stt, end, span;
	deck.GetBeryukRebarDistOnJijum(&stt, 0, 0, 0, 0);
	deck.GetBeryukRebarDistOnJijum(&end, 1, 0, 0, 0);
	ASSERT_EQ(stt.GetSize(), 5);
	ASSERT_EQ(end.GetSize(), 5);
	deck.GetBeryukRebarDistOnCenter(&span, pStt, pEnd, TRUE, 0);
	ASSERT_EQ(span.GetSize(), 10);
	auto nearest = [](const CVectorArray& bars, double d) {
		INT_PTR best = 0;
		for (INT_PTR i = 1; i < bars.GetSize(); ++i)
			if (std::fabs(bars[i].z - d) <= std::fabs(bars[best].z - d))
				best = i;
		return bars[best];
	};
	for (INT_PTR i = 0; i < span.GetSize(); ++i)
	{
		const double d = span[i].z;
		EXPECT_NEAR(d, stt[0].z + 1100.0 * static_cast<double>(i), 1e-6);
		EXPECT_NEAR(span[i].x, nearest(stt, d).y - 220.0, 1e-6) << i;
		EXPECT_NEAR(span[i].y, nearest(end, d).x + 220.0, 1e-6) << i;
	}

	// The right half never holds the line dL; without support bars at the
	// start there is no span bar at all.
	CVectorArray right;
	deck.GetBeryukRebarDistOnCenter(&right, pStt, pEnd, TRUE, 1);
	ASSERT_EQ(right.GetSize(), 5);
	for (INT_PTR i = 0; i < right.GetSize(); ++i)
		EXPECT_NE(right[i].z, stt[0].z);
	deck.m_arrRebarCycleJongLeft.clear();
	CVectorArray none;
	deck.GetBeryukRebarDistOnCenter(&none, pStt, pEnd, TRUE, 0);
	EXPECT_EQ(none.GetSize(), 0);
}

TEST(RimvoQueryLists, RealCyclesAreTheStoredCyclesOverTheSpacingMultiple)
{
	CRimvoData d(nullptr);  // no bridge: fewer than two spans, the end-zone list counts
	d.m_arrCTCBeryukCen[0].Add(CDPoint(4, 200));  // 5 bars
	d.m_arrCTCBeryukDan[0].Add(CDPoint(9, 100));  // 10 bars: twice as many
	ASSERT_EQ(d.GetBesu(0, TRUE), 2);
	for (int i = 0; i < 5; ++i)
		d.m_arrRebarCycleJongLeft.emplace_back();
	EXPECT_EQ(d.GetsuRealCycle(0, TRUE), 2);
	d.m_arrRebarCycleJongLeft.resize(1);
	EXPECT_EQ(d.GetsuRealCycle(0, TRUE), 1);  // never below one
	// Lower layer: the end-zone list holds far fewer bars, the multiple rounds to 0.
	d.m_arrCTCBeryukCen[1].Add(CDPoint(9, 100));
	ASSERT_EQ(d.GetBesu(0, FALSE), 0);
	EXPECT_EQ(d.GetsuRealCycle(0, FALSE), 1);
}

TEST(RimvoQueryLists, DistributionSpacingForLapsByZoneLayerAndPosition)
{
	CRimvoData d(nullptr);
	for (int r = 0; r < 10; ++r)
		for (int c = 0; c < 3; ++c)
			d.m_dCTCRebar[r][c] = 100.0 * r + c;
	struct Case
	{
		BOOL bUpper;
		long nType, nKind;
		double want;
	};
	const Case cases[] = {
	    {TRUE, 0, 0, 302.0}, {FALSE, 0, 0, 702.0}, {TRUE, 1, 2, 101.0}, {FALSE, 1, 1, 500.0},
	    {TRUE, 2, 7, 800.0}, {FALSE, 2, 0, 902.0}, {TRUE, 3, 0, 0.0},   {FALSE, -1, 0, 0.0},
	};
	for (const Case& c : cases)
		EXPECT_DOUBLE_EQ(d.GetCTCBeryukForJoint(c.bUpper, c.nType, c.nKind), c.want)
		    << c.bUpper << " " << c.nType << " " << c.nKind;
}

class RimvoQueryOnBridge : public velmo_test::CBridgeFixture
{
};

TEST_F(RimvoQueryOnBridge, TheDataRootLinksTheBridge)
{
	CRimvoData* pDeck = DM()->GetDeckData();
	pDeck->m_pDB = DM()->GetBridge();
	EXPECT_TRUE(pDeck->IsBridgeHasCrossBeam());
	EXPECT_DOUBLE_EQ(pDeck->GetStationBySection(SECTION_PIER), velmo_test::kFixtureSupportSta[1]);
	CPlateBasicIndex* pBx = pDeck->GetBxBySection(SECTION_PIER, 0);
	ASSERT_NE(pBx, nullptr);
	EXPECT_GT(pDeck->GetLengthSlabTotal(JONGBASEPOS_SLABCENTER), 99000.0);
	const std::vector<CDoubleArray> spans = pDeck->GetJiganLenArr();
	ASSERT_EQ(spans.size(), static_cast<size_t>(velmo_test::kFixtureGirders));
	ASSERT_EQ(spans[0].GetSize(), velmo_test::kFixtureSpans);
	EXPECT_NEAR(spans[0].GetAt(2), 30000.0, 1.0);
	double a = 0.0, b = 0.0;
	EXPECT_TRUE(pDeck->GetPosJiganAtJong(1, a, b, JONGBASEPOS_SLABCENTER));
	EXPECT_GT(b, a);
}

TEST_F(RimvoQueryOnBridge, EveryQueryAnswersOnTheSharedBridge)
{
	CRimvoData* pDeck = DM()->GetDeckData();
	pDeck->m_pDB = DM()->GetBridge();
	const CDPointArray outline = pDeck->GetShapeSlabJongBasePos(JONGBASEPOS_SLABCENTER);
	ASSERT_EQ(outline.GetSize(), 8);
	EXPECT_LT(outline.GetAt(7).y, 0.0);
	EXPECT_GT(pDeck->GetStationBySection(SECTION_DAN), DM()->GetBridge()->GetGirder(-1)->GetSSS(OFF_STT_SLAB) - 1e-9);
	// Valid and invalid indices of every kind: answers, never a fault.
	for (long n : {-1L, 0L, 1L, 2L, 3L, 4L, 5L, 9L})
	{
		pDeck->GetShapeSlabJongBasePos(n);
		pDeck->GetXyArrGuideLineForBeryukRebar(n, TRUE);
		pDeck->GetXyArrGuideLineForBeryukRebar(n, FALSE);
		pDeck->GetXyArrGuideLineForMainRebar(n, TRUE);
		pDeck->GetXyArrGuideLineForMainRebar(n, FALSE);
		pDeck->GetBxBySection(n, 0);
		pDeck->GetRebarPosAtJongBasePos(TRUE, n, TRUE, 0);
		pDeck->GetDimTotalAtJongBasePos(FALSE, n, FALSE);
		pDeck->GetLengthRebarRangeAtJongPos(n, TRUE);
		double d = 0.0;
		pDeck->GetLengthMainRebarToCover(TRUE, n, TRUE, d);
		pDeck->GetStationArrForMainRebarGugan(n);
		pDeck->GetXyArrRebarJongPosAtDanHunch(FALSE, n);
	}
	pDeck->GetShapeSlabOnCB(0);
	pDeck->GetXyArrGuideLineForBeryukRebarOnCB(1, FALSE);
	EXPECT_GT(pDeck->GetAreaSlab(), 0.0);
	pDeck->GetDanbuJointPos();
	pDeck->IsSameCycleDanGen();
	pDeck->IsBridgeHasCrossBeamHunch();
	pDeck->IsBridgeHasStringer();
	for (double c : {0.0, 1.0})
	{
		pDeck->GetCoverSdToModify(static_cast<int>(c), TRUE);
		pDeck->GetCoverSdToModifyAtExp(static_cast<int>(c), FALSE, CDPoint(0.0, 100.0));
	}
	CVectorArray bars;
	pDeck->GetBeryukRebarDistOnJijum(&bars, 1, 0, 0, 0);  // no cycle: nothing
	EXPECT_EQ(bars.GetSize(), 0);
	double dist[4] = {1, 1, 1, 1};
	pDeck->GetArrJointDisAtJijum(1, CDPoint(0, 1), CDPoint(0, 1), 1000.0, 1000.0, dist);
	EXPECT_NEAR(dist[0], 1000.0, 1.0);
	EXPECT_NEAR(dist[1], 1000.0, 1.0);
}

TEST_F(RimvoQueryOnFake, MainBarPositionsAlongTheBaseLine)
{
	m_deck.m_arrCTCMainRebar[2].Add(CDPoint(3, 200));  // upper layer, centre line
	m_deck.m_arrCTCMainRebar[5].Add(CDPoint(0, 200));  // lower: a count of 0 adds nothing
	// Square ends: no skew stretches; the first bar stands at cover 100 plus the
	// block-out 400 on the upper layer, at the cover alone on the lower.
	const CDoubleArray all = m_deck.GetRebarPosAtJongBasePos(TRUE, JONGBASEPOS_SLABCENTER, TRUE, 0);
	ASSERT_EQ(all.GetSize(), 4);
	EXPECT_DOUBLE_EQ(all.GetAt(0), 500.0);
	EXPECT_DOUBLE_EQ(all.GetAt(3), 1100.0);
	EXPECT_EQ(m_deck.GetRebarPosAtJongBasePos(TRUE, JONGBASEPOS_SLABCENTER, TRUE, 3).GetSize(), 3);
	const CDoubleArray low = m_deck.GetRebarPosAtJongBasePos(FALSE, JONGBASEPOS_SLABCENTER, TRUE, 0);
	ASSERT_EQ(low.GetSize(), 1);
	EXPECT_DOUBLE_EQ(low.GetAt(0), 100.0);
	const CDPointArray dims = m_deck.GetDimTotalAtJongBasePos(TRUE, JONGBASEPOS_SLABCENTER, TRUE);
	double total = 0.0;
	for (INT_PTR i = 0; i < dims.GetSize(); ++i)
		total += dims.GetAt(i).x * dims.GetAt(i).y;
	EXPECT_DOUBLE_EQ(total, 30000.0);  // from the slab start to the slab end
	ASSERT_GE(dims.GetSize(), 3);
	EXPECT_DOUBLE_EQ(dims.GetAt(0).y, 400.0);
	EXPECT_DOUBLE_EQ(dims.GetAt(2).x, 3.0);
	const CDPointArray joints = m_deck.GetDanbuJointPos();
	ASSERT_EQ(joints.GetSize(), 3);
	// Taper 1000 - cover 100 - block-out 400 + (250 - 60 - 40) x 5 + 2000.
	EXPECT_DOUBLE_EQ(joints.GetAt(0).x, 1000.0 - 100.0 - 400.0 + 150.0 * 5.0 + 2000.0);
	m_deck.m_bInstallBeryukAtBlockOut = 1;
	EXPECT_DOUBLE_EQ(m_deck.GetDanbuJointPos().GetAt(2).y, 1000.0 - 100.0 + 150.0 * 5.0 + 2000.0);
}

// The dimension groups along a base line (bFlag zero) are those of the
// drawing tables: spaces measured on a curved edge come out as the
// whole-millimetre runs of the drawing table, one space for each bar.
TEST_F(RimvoQueryOnFake, DimensionGroupsAlongTheBaseLineReadTheDrawingTables)
{
	for (int i = 0; i < 6; i += 3)
	{
		CDPointArray& t = m_deck.m_arrCTCMainRebar[2 + i];
		for (int k = 0; k < 20; ++k)
			t.Add(CDPoint(1, 124.3607 - 0.00522 * k));
	}
	m_deck.m_dOption4[6] = 0.01;
	m_deck.CalcCTCMainRebarForDim();
	for (int bUpper : {TRUE, FALSE})
	{
		const CDPointArray act = m_deck.GetDimTotalAtJongBasePos(bUpper, JONGBASEPOS_SLABCENTER, TRUE);
		const CDPointArray dim = m_deck.GetDimTotalAtJongBasePos(bUpper, JONGBASEPOS_SLABCENTER, FALSE);
		double nAct = 0.0, nDim = 0.0;
		for (INT_PTR i = 0; i < act.GetSize(); ++i)
			nAct += act.GetAt(i).x;
		for (INT_PTR i = 0; i < dim.GetSize(); ++i)
		{
			nDim += dim.GetAt(i).x;
			// A run of several spaces is written in whole millimetres.
			if (dim.GetAt(i).x > 1.0)
			{
				EXPECT_NEAR(dim.GetAt(i).y, std::round(dim.GetAt(i).y), 1e-6) << bUpper << " group " << i;
			}
		}
		EXPECT_EQ(nDim, nAct) << bUpper;
		// 20 measured spaces: a handful of runs, not one per bar.
		EXPECT_LE(dim.GetSize(), 8) << bUpper;
	}
}

TEST_F(RimvoQueryOnFake, RangesAndEndCovers)
{
	// One interval from the slab start to the slab end, less the end covers
	// and, when asked for, the block-outs.
	EXPECT_DOUBLE_EQ(m_deck.GetLengthRebarRangeAtJongPos(JONGBASEPOS_SLABCENTER, FALSE), 30000.0 - 200.0);
	EXPECT_DOUBLE_EQ(m_deck.GetLengthRebarRangeAtJongPos(JONGBASEPOS_SLABLEFT, TRUE), 30000.0 - 200.0 - 800.0);
	m_deck.m_bInstallMainRebarAtBlockOut = 1;
	EXPECT_DOUBLE_EQ(m_deck.GetLengthRebarRangeAtJongPos(JONGBASEPOS_SLABLEFT, TRUE), 30000.0 - 200.0);
	// Positions outside the base lines have no range.
	for (long n : {-1L, 6L, 9L})
		EXPECT_EQ(m_deck.GetLengthRebarRangeAtJongPos(n, TRUE), 0.0) << n;
	m_deck.m_nTypeCTCMainRebar = 5;
	EXPECT_DOUBLE_EQ(m_deck.GetCoverSdToModify(TRUE, TRUE), -1.0);
	m_deck.m_nTypeCTCMainRebar = 2;
	// Square ends: the point square across from the other side bar is the
	// bar's own.
	EXPECT_NEAR(m_deck.GetCoverSdToModify(TRUE, TRUE), 0.0, 1e-6);
	EXPECT_NEAR(m_deck.GetLengthExtendToSlabLeftRighFrPoint(CDPoint(5000.0, 1000.0), 10.0, TRUE), 4000.0 + 10.0, 1e-6);
	CDPointArray bar = Pairs({CDPoint(5000.0, 0.0), CDPoint(6000.0, 0.0)});
	EXPECT_NEAR(m_deck.GetLengthExtendToSlabSttEndFrPoint(bar, 5.0, TRUE, TRUE), 4000.0 + 5.0, 1e-6);
	EXPECT_DOUBLE_EQ(m_deck.GetLengthExtendToSlabSttEndFrPoint(Pairs({CDPoint(0, 0)}), 5.0, TRUE, TRUE), 0.0);
}

TEST_F(RimvoQueryOnFake, PointsBeyondTheEndsOfTheAlignmentMeasureAlongItsTangents)
{
	// The alignment begins at station 5000, past the slab start, and ends at
	// 200000: the first bars of the start stand before BP, where there is no
	// foot between BP and EP; the straight tangent going on before BP is the
	// line they are measured on, not station 0.
	CLineInfo* pLine = m_pFake->GetLine();
	pLine->SetStationBpLine(5000.0);
	pLine->SetXyBp(CDPoint(5000.0, 0.0));
	CString sMsg;
	ASSERT_TRUE(pLine->SetDataIp(sMsg));
	EXPECT_NEAR(m_deck.GetLengthExtendToSlabLeftRighFrPoint(CDPoint(1000.0, 1000.0), 10.0, TRUE), 4000.0 + 10.0, 1e-6);
	EXPECT_NEAR(m_deck.GetLengthExtendToSlabLeftRighFrPoint(CDPoint(250000.0, -1000.0), 10.0, FALSE), 4000.0 + 10.0,
	            1e-6);
	// Square ends on a straight road leave every end cover as it is, however
	// the point across is found.
	for (long nType : {0L, 1L, 2L})
	{
		m_deck.m_nTypeCTCMainRebar = nType;
		for (int bLeft : {TRUE, FALSE})
		{
			EXPECT_NEAR(m_deck.GetCoverSdToModify(TRUE, bLeft), 0.0, 1e-6) << nType << " " << bLeft;
			EXPECT_NEAR(m_deck.GetCoverSdToModifyAtExp(TRUE, bLeft, CDPoint(0.0, 0.0)), 0.0, 1e-6) << bLeft;
		}
	}
}

namespace
{
// The fake bridge on a road that runs straight past the slab start and
// turns into a circle of radius kRadius before the slab end, whose end line
// is skewed at 60 degrees.
class CCurvedEndDeckBridge : public CFakeDeckBridge
{
public:
	static constexpr double kRadius = 100000.0;
	CCurvedEndDeckBridge()
	{
		const double dTurn = 30.0 * M_PI / 180.0;
		const double dT = kRadius * std::tan(dTurn / 2.0);
		const CDPoint ip(50000.0, 0.0);
		m_line.NewDocument();
		m_line.SetStationBpLine(0.0);
		m_line.SetXyBp(CDPoint(0.0, 0.0));
		m_line.SetQtyIp(1);
		m_line.SetXyIp(0, ip);
		m_line.SetRadiusIp(0, kRadius);
		m_line.SetXyEp(ip + CDPoint(std::cos(dTurn), std::sin(dTurn)) * (dT + 50000.0));
		CString sMsg;
		m_line.SetDataIp(sMsg);
	}
	double GetRadiusMinTotalBridge() const override { return kRadius; }
	CDPoint GetAAA(long g, long nKind) const override
	{
		return nKind < 8 ? CFakeDeckBridge::GetAAA(g, nKind) : CDPoint(0.5, std::sqrt(3.0) / 2.0);
	}
};
}  // namespace

TEST(RimvoQueryRanges, SkewedSlabEndIsConvertedAtTheSlabEndRadius)
{
	auto pFake = std::make_shared<CCurvedEndDeckBridge>();
	CRimvoData deck(nullptr);
	deck.SetBridgeLink(pFake);
	int tag = 0;
	deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&tag);
	ASSERT_FALSE(deck.IsSkewStt());
	ASSERT_TRUE(deck.IsSkewEnd());
	const CLineInfo& line = pFake->m_line;
	const double sS = 1000.0, sE = 31000.0;
	// The start lies on the straight, the end on the circle.
	ASSERT_EQ(line.GetRadius_LineInfo(sS), 0.0);
	const double R = line.GetRadius_LineInfo(sE);
	ASSERT_NE(R, 0.0);

	// The left line at a 60-degree end: its cover is that of the right line
	// carried over to the left one by the ratio of their radii at the end.
	const double dL = -5000.0 + deck.m_dCoverSd;
	const CDoubleArray left = deck.GetStationArrForMainRebarGugan(-1);
	// The first and last bar with the start of the circle between them.
	ASSERT_EQ(left.GetSize(), 3);
	EXPECT_NEAR(left.GetAt(1), line.GetLineSplitByIp(0)->GetStationBc(), 1e-6);
	EXPECT_LT(left.GetAt(0), left.GetAt(1));
	EXPECT_LT(left.GetAt(1), left.GetAt(2));
	double len = 0.0;
	for (INT_PTR i = 0; i + 1 < left.GetSize(); ++i)
		len += line.GetLengthByDis(left.GetAt(i), left.GetAt(i + 1), dL);
	const double cS = deck.GetLengthCoverSd(TRUE, JONGBASEPOS_SLABLEFT);
	const double cE = deck.GetLengthCoverSd(FALSE, JONGBASEPOS_SLABRIGHT) * (R - deck.GetDistByJongBase(JONGBASEPOS_SLABLEFT)) /
					  (R - deck.GetDistByJongBase(JONGBASEPOS_SLABRIGHT));
	ASSERT_GT(std::fabs(cE - deck.GetLengthCoverSd(FALSE, JONGBASEPOS_SLABRIGHT)), 1.0);
	EXPECT_NEAR(deck.GetLengthRebarRangeAtJongPos(JONGBASEPOS_SLABLEFT, FALSE), len - cS - cE, 1e-6);
}

namespace
{
// The curved-end bridge whose left slab edge steps out by 1000 mm halfway
// along it, or lies 1000 mm further out all along (bWideAllAlong): at the
// slab end both slabs have the same edges.
class CWideningEndDeckBridge : public CCurvedEndDeckBridge
{
public:
	explicit CWideningEndDeckBridge(bool bWideAllAlong) : m_bWideAllAlong(bWideAllAlong) {}
	double GetDisSlabLeftAct(double dSta) const override
	{
		return m_bWideAllAlong || dSta > 16000.0 ? -6000.0 : -5000.0;
	}
	double GetWidthAct(double dSta) const override { return GetDisSlabRighAct(dSta) - GetDisSlabLeftAct(dSta); }
	bool m_bWideAllAlong;
};
}  // namespace

TEST(RimvoQueryRanges, EndCoverShiftAtTheSlabEndReadsTheSideBarLinesThere)
{
	// The shift of the first main bars at a skewed slab end on a curve
	// depends on that end alone: a slab that is narrower only at its start
	// shifts them as one that is as wide all along.
	auto pWidening = std::make_shared<CWideningEndDeckBridge>(false);
	auto pWide = std::make_shared<CWideningEndDeckBridge>(true);
	CRimvoData widening(nullptr), wide(nullptr);
	int tag = 0;
	for (auto [pDeck, pBridge] : {std::pair{&widening, pWidening}, std::pair{&wide, pWide}})
	{
		pDeck->SetBridgeLink(pBridge);
		pDeck->m_pDB = reinterpret_cast<CDararIzidurApp*>(&tag);
		pDeck->m_dLengthDanbuStt = 3000.0;
	}
	ASSERT_TRUE(widening.IsSkewEnd());
	for (int nType : {0, 1, 2})
	{
		widening.m_nTypeCTCMainRebar = wide.m_nTypeCTCMainRebar = nType;
		for (int bLeft : {TRUE, FALSE})
		{
			EXPECT_NEAR(widening.GetCoverSdToModify(FALSE, bLeft), wide.GetCoverSdToModify(FALSE, bLeft), 1e-6)
			    << nType << " " << bLeft;
			EXPECT_NEAR(widening.GetCoverSdToModifyAtExp(FALSE, bLeft, CDPoint(0.0, 200.0)),
			            wide.GetCoverSdToModifyAtExp(FALSE, bLeft, CDPoint(0.0, 200.0)), 1e-6)
			    << bLeft;
		}
	}
	// The end's own shift is not nothing: the comparison above has
	// something to compare.
	wide.m_nTypeCTCMainRebar = 0;
	EXPECT_GT(std::fabs(wide.GetCoverSdToModify(FALSE, TRUE)), 1.0);
}

namespace
{
// A road that starts at BP (0, 0) heading dHeading degrees, runs straight
// past the slab start and turns 30 degrees to the left into a circle before
// the slab end, whose end line is skewed at 60 degrees; the girder lines lie
// on the road's parallel lines.
class CHeadingDeckBridge : public CFakeDeckBridge
{
public:
	static constexpr double kRadius = 100000.0;
	explicit CHeadingDeckBridge(double dHeading)
	{
		const double a = dHeading * M_PI / 180.0, dTurn = 30.0 * M_PI / 180.0;
		const double dT = kRadius * std::tan(dTurn / 2.0);
		const CDPoint ip = CDPoint(std::cos(a), std::sin(a)) * 50000.0;
		m_line.NewDocument();
		m_line.SetStationBpLine(0.0);
		m_line.SetXyBp(CDPoint(0.0, 0.0));
		m_line.SetQtyIp(1);
		m_line.SetXyIp(0, ip);
		m_line.SetRadiusIp(0, kRadius);
		m_line.SetXyEp(ip + CDPoint(std::cos(a + dTurn), std::sin(a + dTurn)) * (dT + 50000.0));
		CString sMsg;
		m_line.SetDataIp(sMsg);
	}
	double GetRadiusMinTotalBridge() const override { return kRadius; }
	CDPoint GetAAA(long g, long nKind) const override
	{
		return nKind < 8 ? CFakeDeckBridge::GetAAA(g, nKind) : CDPoint(0.5, std::sqrt(3.0) / 2.0);
	}
	CDPoint GetXyGirderDis(long, double dSta, double dDis, CDPoint) const override
	{
		return m_line.GetXyLineDis(dSta, dDis);
	}
};
}  // namespace

TEST(RimvoQueryRanges, EndCoverShiftDoesNotDependOnTheWayTheRoadHeads)
{
	// The same slab on the same road, turned in plan: whether the first main
	// bar moves toward the slab end or away from it is a matter of the road,
	// not of the plan's x axis.
	int tag = 0;
	auto shift = [&tag](double dHeading, int bStt, int bLeft) {
		CRimvoData deck(nullptr);
		deck.SetBridgeLink(std::make_shared<CHeadingDeckBridge>(dHeading));
		deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&tag);
		deck.m_dLengthDanbuStt = 3000.0;
		deck.m_nTypeCTCMainRebar = 0;
		return deck.GetCoverSdToModify(bStt, bLeft);
	};
	for (int bStt : {TRUE, FALSE})
		for (int bLeft : {TRUE, FALSE})
		{
			const double d0 = shift(0.0, bStt, bLeft);
			for (double dHeading : {90.0, 180.0, 250.0})
				EXPECT_NEAR(shift(dHeading, bStt, bLeft), d0, 1e-6) << dHeading << " " << bStt << " " << bLeft;
		}
	// The skewed end on the curve shifts its bars: there is a sign to keep.
	EXPECT_GT(std::fabs(shift(0.0, FALSE, TRUE)), 1.0);
}
