// The deck rebar utilities, polyline helpers and bar position helpers.

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/RimvoQueryFake.h"

#include <Trasso/LineInfo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace rimvo_utility_test
{
using deck_query_test::CFakeDeckBridge;

CDPointArray Pts(std::initializer_list<CDPoint> pts)
{
	CDPointArray a;
	for (const CDPoint& p : pts)
		a.Add(p);
	return a;
}

void ExpectPts(const CDPointArray& got, std::vector<CDPoint> want, double tol = 1e-9)
{
	ASSERT_EQ(got.GetSize(), static_cast<INT_PTR>(want.size()));
	for (size_t i = 0; i < want.size(); ++i)
	{
		EXPECT_NEAR(got[static_cast<INT_PTR>(i)].x, want[i].x, tol) << "point " << i;
		EXPECT_NEAR(got[static_cast<INT_PTR>(i)].y, want[i].y, tol) << "point " << i;
	}
}

// Bar positions of a spacing run from 0.
std::vector<double> Positions(const CDPointArray& run)
{
	std::vector<double> q{0.0};
	for (INT_PTR i = 0; i < run.GetSize(); ++i)
		for (long k = 0; k < static_cast<long>(run[i].x); ++k)
			q.push_back(q.back() + run[i].y);
	return q;
}

// The fake bridge with one girder, or with a circular alignment.
class COneGirderBridge : public CFakeDeckBridge
{
public:
	long GetGirdersu() const override { return 1; }
};

// The fake bridge whose cantilevers have slab haunches of their own.
class CCantHunchBridge : public CFakeDeckBridge
{
public:
	BOOL IsCantileverHunch() const override { return TRUE; }
};

// The fake bridge whose slab end line is skewed as well as its start line.
class CSkewEndsBridge : public CFakeDeckBridge
{
public:
	CDPoint GetAAA(long, long nKind) const override { return nKind < 8 ? m_vAngStt : m_vAngEnd; }
	CDPoint m_vAngEnd{0.0, 1.0};
};

// The unit direction of slope t off the square (0, 1).
CDPoint Slope(double t)
{
	return CDPoint(t / std::sqrt(1.0 + t * t), 1.0 / std::sqrt(1.0 + t * t));
}

class CCurvedFakeBridge : public CFakeDeckBridge
{
public:
	CCurvedFakeBridge()
	{
		// A left turn of R 50 m through 60 degrees whose arc begins at
		// station 0 (tangent length 50,000 x tan 30).
		m_line.NewDocument();
		m_line.SetStationBpLine(-(160000.0 - 50000.0 * std::tan(3.14159265358979323846 / 6.0)));
		m_line.SetXyBp(CDPoint(-100000.0, 0.0));
		m_line.SetQtyIp(1);
		m_line.SetXyIp(0, CDPoint(60000.0, 0.0));
		m_line.SetRadiusIp(0, 50000.0);
		m_line.SetXyEp(CDPoint(60000.0 + 100000.0 * 0.5, 100000.0 * 0.8660254037844386));
		CString sMsg;
		m_line.SetDataIp(sMsg);
	}
	double GetRadiusMinTotalBridge() const override { return 50000.0; }
};

class RimvoUtilityOnFake : public ::testing::Test
{
protected:
	void Attach(std::shared_ptr<CFakeDeckBridge> p)
	{
		m_deck.SetBridgeLink(p);
		m_deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&m_tag);
	}
	CRimvoData m_deck{nullptr};
	int m_tag = 0;
};
}  // namespace rimvo_utility_test

using namespace rimvo_utility_test;

TEST(RimvoUtility, CopiesAndReshapes)
{
	CRimvoData d(nullptr);
	// Positions 10, 30, 60, 100, 150 merge pairwise: 30, 70, 50.
	CDPointArray five = Pts({{1, 10}, {1, 20}, {1, 30}, {1, 40}, {1, 50}});
	d.ModifyDimArr(five);
	ExpectPts(five, {{1, 30}, {1, 70}, {1, 50}});
	CDPointArray four = Pts({{1, 10}, {1, 20}, {1, 30}, {1, 40}});
	d.ModifyDimArr(four);
	ExpectPts(four, {{1, 30}, {1, 70}});

	CDPointArray pts = Pts({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
	ExpectPts(d.ModifyPointByCount(pts, 10), {{0, 0}, {2, 0}, {4, 0}});
	ExpectPts(d.ModifyPointByCount(pts, 2), {{0, 0}, {2, 0}});

	CDPointArray src = Pts({{3, 100}, {0, 50}}), dst = Pts({{9, 9}});
	d.SetCTCArrToCTCArr(src, dst, 0.5);
	ExpectPts(dst, {{3, 50}, {0, 25}});

	CRimvoData::CycleStore cycles(1), scaled;
	cycles[0].m_dArrJointUp.Add(1000.0);
	cycles[0].m_dArrJointDn.Add(2000.0);
	cycles[0].m_dArrValue3.Add(1.0);
	d.SetCycleToCycle(cycles, scaled, 2.0);
	ASSERT_EQ(scaled.size(), 1u);
	EXPECT_EQ(scaled[0].m_dArrJointUp[0], 2000.0);
	EXPECT_EQ(scaled[0].m_dArrJointDn[0], 4000.0);
	EXPECT_EQ(scaled[0].m_dArrValue3[0], 1.0);

	CRimvoData::ShapeList shapes(2);
	shapes[0].m_sName = "시점부상부";
	shapes[1].m_sName = "일반부상부(1)";
	d.AddRebarShapeToRebarShape(shapes, shapes);
	ASSERT_EQ(shapes.size(), 4u);
	EXPECT_EQ(shapes[3].m_sName, CString("일반부상부(1)"));
	EXPECT_EQ(d.GetNoShapeAtHDanShapeArr("일반부상부(1)", shapes), 1);
	EXPECT_EQ(d.GetNoShapeAtHDanShapeArr("시점부상부", shapes), 0);
	EXPECT_EQ(d.GetNoShapeAtHDanShapeArr("없음", shapes), 0);
}

TEST(RimvoUtility, DistributionTablesBySection)
{
	CRimvoData d(nullptr);
	CDPointArray ctc = Pts({{4, 250}});
	d.SetCTCBeryukRebar(ctc, 3, TRUE);
	d.SetCTCBeryukRebar(ctc, 7, TRUE);
	for (int f = 0; f < 2; ++f)
	{
		EXPECT_EQ(d.m_arrCTCBeryukDan[f].GetSize(), 0);
		EXPECT_EQ(d.m_arrCTCBeryukCen[f].GetSize(), 0);
		EXPECT_EQ(d.m_arrCTCBeryukJijum[f].GetSize(), 0);
	}
	d.SetCTCBeryukRebar(ctc, 0, TRUE);
	ExpectPts(d.m_arrCTCBeryukDan[0], {{4, 250}});
	CDPointArray other = Pts({{2, 125}});
	d.SetCTCBeryukRebar(other, 2, TRUE);  // the same table as section 0
	ExpectPts(d.m_arrCTCBeryukDan[0], {{2, 125}});
	d.SetCTCBeryukRebar(ctc, 1, FALSE);
	d.SetCTCBeryukRebar(ctc, 4, FALSE);
	ExpectPts(d.m_arrCTCBeryukCen[1], {{4, 250}});
	ExpectPts(d.m_arrCTCBeryukJijum[1], {{4, 250}});
	d.SetCTCBeryukRebar(d.m_arrCTCBeryukCen[1], 1, FALSE);  // into itself
	ExpectPts(d.m_arrCTCBeryukCen[1], {{4, 250}});
}

TEST(RimvoUtility, PlanCountsAndSlabEndCycles)
{
	CRimvoData d(nullptr);
	std::vector<_REBAR_PLAN> plan(4);
	plan[0].m_nCycle = 1, plan[0].m_nShape = 2, plan[0].m_nZone = -1;
	plan[1].m_nCycle = 1, plan[1].m_nShape = 2, plan[1].m_nZone = -1;
	plan[2].m_nCycle = 1, plan[2].m_nShape = 2, plan[2].m_nZone = 0;
	EXPECT_EQ(d.GetRebarsuAtPlanArr(&plan, 1, 2, -1), 2);
	EXPECT_EQ(d.GetRebarsuAtPlanArr(&plan, 1, 2, 0), 1);
	EXPECT_EQ(d.GetRebarsuAtPlanArr(nullptr, 1, 2, 0), 0);

	// Slab-end shapes do not count whatever their flag.
	EXPECT_EQ(d.IsPehapCycle(JONGBASEPOS_SLABLEFT, 0), 1);
	d.AddRebarCycleByJongBasePos(JONGBASEPOS_SLABLEFT, _REBAR_CYCLE());
	d.AddRebarCycleByJongBasePos(JONGBASEPOS_SLABLEFT, _REBAR_CYCLE());
	CRimvoData::ShapeList shapes(3);
	shapes[0].m_sName = "시점부상부";
	shapes[1].m_sName = "종점부하부(1)";
	shapes[2].m_sName = "일반부상부(1)";
	shapes[2].m_nValue1 = 1;
	d.AddRebarShapeArrAtJongBasePos(JONGBASEPOS_SLABLEFT, shapes);
	EXPECT_EQ(d.IsPehapCycle(JONGBASEPOS_SLABLEFT, 1), 1);  // no shapes stored for cycle 1
	shapes[2].m_nValue1 = 0;
	d.AddRebarShapeArrAtJongBasePos(JONGBASEPOS_SLABLEFT, shapes);
	EXPECT_EQ(d.IsPehapCycle(JONGBASEPOS_SLABLEFT, 0), 1);
	EXPECT_EQ(d.IsPehapCycle(JONGBASEPOS_SLABLEFT, 1), 0);
	EXPECT_EQ(d.IsPehapCycle(JONGBASEPOS_SLABLEFT, 5), 1);
	EXPECT_EQ(d.IsPehapCycle(9, 0), 1);
	// Base positions and cycles that do not exist answer empty.
	EXPECT_EQ(d.GetXyArrJointPosAtJongBasePos(JONGBASEPOS_SLABLEFT, 7, TRUE).GetSize(), 0);
	EXPECT_EQ(d.GetXyArrJointPosAtJongBasePos(9, 0, TRUE).GetSize(), 0);
	EXPECT_FALSE(d.IsInstallBeryukRebarAtDanHunch(JONGBASEPOS_SLABLEFT, TRUE, 7));
}

TEST(RimvoUtility, PolylineHelpers)
{
	const CRimvoData d(nullptr);
	EXPECT_EQ(d.GetRebarLengthByPointArray(Pts({{5, 5}})), 0.0);
	EXPECT_DOUBLE_EQ(d.GetRebarLengthByPointArray(Pts({{0, 0}, {3, 4}, {3, 10}})), 11.0);

	const CDPointArray poly = Pts({{0, 0}, {100, 100}, {200, 100}});
	// Vertical drops: on the polyline, a miss beyond its x range on the last
	// segment's line, and an empty polyline giving (0, 0).
	ExpectPts(d.GetCDPointArrByPolyLine(Pts({{50, 500}, {150, -20}, {300, 7}}), poly, 1),
	          {{50, 50}, {150, 100}, {300, 100}});
	ExpectPts(d.GetCDPointArrByPolyLine(Pts({{50, 500}, {1, 1}}), CDPointArray(), 1), {{0, 0}, {0, 0}});
	const CDPointArray sloped = Pts({{0, 0}, {100, 50}});
	ExpectPts(d.GetCDPointArrByPolyLine(Pts({{400, 0}}), sloped, 1), {{400, 200}});
	// Horizontal lines.
	ExpectPts(d.GetCDPointArrByPolyLine(Pts({{-9, 25}}), sloped, 0), {{50, 25}});
	CDoubleArray xs;
	xs.Add(25.0);
	xs.Add(150.0);
	ExpectPts(d.GetCDPointArrByDoubleLine(xs, poly), {{25, 25}, {150, 100}});
}

TEST(RimvoUtility, ChildRunCutAtAStart)
{
	const CRimvoData d(nullptr);
	CDPointArray parent = Pts({{5, 200}});
	struct Case
	{
		double dStt, dEnd;
		std::vector<double> want;
	} cases[] = {
	    {150.0, 0.0, {150, 275, 400, 600, 800, 1000}},
	    {100.0, 0.0, {100, 200, 400, 600, 800, 1000}},
	    {0.0, 0.0, {0, 200, 400, 600, 800, 1000}},
	    {100.0, 100.0, {100, 200, 400, 600, 800, 900}},     // 900 - 800 > 80
	    {100.0, 150.0, {100, 200, 400, 600, 725, 850}},     // 850 - 800 <= 80
	    {800.0, 0.0, {}},                                   // one bar beyond the start
	    {1200.0, 0.0, {}},
	};
	for (const Case& c : cases)
	{
		CDPointArray child = Pts({{9, 9}});
		d.CalcCTCChildByCTCParent(parent, child, c.dStt, c.dEnd);
		if (c.want.empty())
		{
			EXPECT_EQ(child.GetSize(), 0) << c.dStt;
			continue;
		}
		std::vector<double> got = Positions(child);
		for (double& g : got)
			g += c.want[0];
		ASSERT_EQ(got.size(), c.want.size()) << c.dStt << " " << c.dEnd;
		for (size_t i = 0; i < got.size(); ++i)
			EXPECT_NEAR(got[i], c.want[i], 1e-9) << c.dStt << " " << c.dEnd << " bar " << i;
	}
}

TEST(RimvoUtility, BarPointsAlongASection)
{
	const CRimvoData d(nullptr);
	CDPointArray poly = Pts({{0, 0}, {300, 0}, {300, 100}, {600, 100}});
	CDPointArray ctc = Pts({{2, 150}, {0.6, 150}, {0, 999}});
	// The bar at x 300 meets the horizontal segment before the vertical one.
	ExpectPts(d.MakePointRebarArr(&poly, &ctc, FALSE, TRUE), {{0, 0}, {150, 0}, {300, 0}, {450, 100}});
	ExpectPts(d.MakePointRebarArr(&poly, &ctc, TRUE, TRUE),
	          {{22.5, -22.5}, {150, -22.5}, {300, -22.5}, {427.5, 77.5}});
	CDPointArray one = Pts({{7, 7}});
	CDPointArray none;
	ExpectPts(d.MakePointRebarArr(&one, &ctc, TRUE, FALSE), {{7, 29.5}});
	EXPECT_EQ(d.MakePointRebarArr(&poly, &none, FALSE, TRUE).GetSize(), 0);
	EXPECT_EQ(d.MakePointRebarArr(&none, &ctc, FALSE, TRUE).GetSize(), 0);
}

TEST_F(RimvoUtilityOnFake, ShapeCountOfAOneGirderBridge)
{
	Attach(std::make_shared<COneGirderBridge>());
	EXPECT_EQ(m_deck.GetsuMainRebarShapeAtCen(), 1);
	Attach(std::make_shared<CFakeDeckBridge>());
	m_deck.m_nTypeMainLowerCenter = 1;
	// Two girders with a slab haunch: both outer girders, then one bay.
	EXPECT_EQ(m_deck.GetsuMainRebarShapeAtCen(), 3);
}

TEST_F(RimvoUtilityOnFake, ShapeCountOfSeparateCantileverHaunchBars)
{
	// Each outer girder gives one shape over the girder and, when the
	// cantilever haunch gets bars of its own, one more on the cantilever.
	const struct
	{
		bool bCantHunch;
		int bDivide;
		long want;
	} cases[] = {{false, 1, 3}, {true, 0, 3}, {true, 1, 5}};
	for (const auto& c : cases)
	{
		if (c.bCantHunch)
			Attach(std::make_shared<CCantHunchBridge>());
		else
			Attach(std::make_shared<CFakeDeckBridge>());
		m_deck.m_nTypeMainLowerCenter = 1;
		m_deck.m_bDivideMainAtCantHunch = c.bDivide;
		EXPECT_EQ(m_deck.GetsuMainRebarShapeAtCen(), c.want) << c.bCantHunch << c.bDivide;
	}
}

TEST_F(RimvoUtilityOnFake, LengthsBetweenBaseLinesOfACurvedSlab)
{
	Attach(std::make_shared<CFakeDeckBridge>());
	EXPECT_EQ(m_deck.GetLengthBySlabEndRadius(10000.0, 1, 0, 250.0), 250.0);  // straight bridge
	auto curved = std::make_shared<CCurvedFakeBridge>();
	Attach(curved);
	const double sta = 20000.0;  // on the arc
	const double R = curved->m_line.GetRadius_LineInfo(sta);
	ASSERT_NEAR(R, -50000.0, 1e-6);
	const double d0 = m_deck.GetDistByJongBase(0), d1 = m_deck.GetDistByJongBase(1), d2 = m_deck.GetDistByJongBase(2);
	struct Case
	{
		long from, to;
		double want;
	} cases[] = {
	    {1, 0, 100.0 * (R - d0) / (R - d1)}, {1, 2, 100.0 * (R - d2) / (R - d1)}, {0, 1, 100.0 * (R - d1) / (R - d0)},
	    {0, 2, 100.0 * (R - d2) / (R - d0)}, {2, 1, 100.0 * (R - d1) / (R - d2)}, {2, 0, 100.0 * (R - d0) / (R - d2)},
	    {1, 1, 0.0}, {0, 0, 0.0}, {3, 0, 0.0}, {0, 5, 0.0},
	};
	for (const Case& c : cases)
		EXPECT_NEAR(m_deck.GetLengthBySlabEndRadius(sta, c.from, c.to, 100.0), c.want, 1e-9) << c.from << c.to;
	// The inner (left) edge of a left turn is the shorter.
	EXPECT_LT(m_deck.GetLengthBySlabEndRadius(sta, 0, 1, 100.0), 100.0);
	// Before the curve the slab is straight: unchanged.
	EXPECT_EQ(m_deck.GetLengthBySlabEndRadius(-50000.0, 1, 0, 100.0), 100.0);
}

TEST_F(RimvoUtilityOnFake, MainBarStartStationOfTheSideLines)
{
	auto fake = std::make_shared<CFakeDeckBridge>();
	Attach(fake);
	// Side lines at -4,950 and 4,950; a start direction of slope 50 / 9,900
	// puts their start stations 50 apart, one of 150 / 9,900 150 apart.
	struct Case
	{
		double dGap;
		double want;
	} cases[] = {{50.0, 1000.0 - 25.0}, {150.0, 1000.0 + 75.0}};
	for (const Case& c : cases)
	{
		const double t = c.dGap / 9900.0;
		fake->m_vAngStt = CDPoint(t / std::sqrt(1.0 + t * t), 1.0 / std::sqrt(1.0 + t * t));
		EXPECT_NEAR(m_deck.GetStationMainRebarPos(TRUE, -1), c.want, 1e-9) << c.dGap;
	}
	EXPECT_EQ(m_deck.GetStationMainRebarPos(TRUE, 7), 0.0);
}

TEST_F(RimvoUtilityOnFake, MainBarStationsOfBothEndsByReferenceLine)
{
	// Side lines at -4,950 and 4,950, slab ends at 1,000 and 31,000; a
	// slope t of an end line puts its side stations at sta -+ 4,950 t.
	auto fake = std::make_shared<CSkewEndsBridge>();
	Attach(fake);
	struct Case
	{
		double gapStt, gapEnd;  // right minus left side station
		long nPos;
		double wantStt, wantEnd;
	} cases[] = {
	    // Start 50 apart (975, 1,025), end 150 apart the other way (31,075, 30,925).
	    {50.0, -150.0, 0, 1025.0, 30925.0},
	    {50.0, -150.0, -1, 975.0, 30925.0},
	    {50.0, -150.0, 1, 1025.0, 30925.0},
	    {50.0, -150.0, 2, 1000.0, 31000.0},
	    {50.0, -150.0, 3, 0.0, 0.0},
	    // Start 150 apart the other way (1,075, 925), end 50 apart (30,975, 31,025).
	    {-150.0, 50.0, 0, 1075.0, 30975.0},
	    {-150.0, 50.0, -1, 1075.0, 30975.0},
	    {-150.0, 50.0, 1, 1075.0, 31025.0},
	    {-150.0, 50.0, 2, 1000.0, 31000.0},
	    {-150.0, 50.0, -2, 0.0, 0.0},
	};
	for (const Case& c : cases)
	{
		fake->m_vAngStt = Slope(c.gapStt / 9900.0);
		fake->m_vAngEnd = Slope(c.gapEnd / 9900.0);
		EXPECT_NEAR(m_deck.GetStationMainRebarPos(TRUE, c.nPos), c.wantStt, 1e-9) << c.gapStt << " " << c.nPos;
		EXPECT_NEAR(m_deck.GetStationMainRebarPos(FALSE, c.nPos), c.wantEnd, 1e-9) << c.gapEnd << " " << c.nPos;
	}
}

TEST_F(RimvoUtilityOnFake, JointPointsOnTheGuideLine)
{
	Attach(std::make_shared<CFakeDeckBridge>());
	_REBAR_CYCLE cycle;
	cycle.m_dArrJointUp.Add(8000.0);
	cycle.m_dArrJointUp.Add(8000.0);
	m_deck.AddRebarCycleByJongBasePos(JONGBASEPOS_SLABCENTER, cycle);
	const CDPointArray guide = m_deck.GetXyArrGuideLineForBeryukRebar(JONGBASEPOS_SLABCENTER, TRUE);
	ASSERT_GE(guide.GetSize(), 2);
	const CDPointArray joints = m_deck.GetXyArrJointPosAtJongBasePos(JONGBASEPOS_SLABCENTER, 0, TRUE);
	ASSERT_EQ(joints.GetSize(), 3);
	EXPECT_DOUBLE_EQ(joints[0].x, guide[0].x);
	EXPECT_DOUBLE_EQ(joints[2].x, guide[0].x + 16000.0);
}

TEST_F(RimvoUtilityOnFake, ExtensionToTheDrawingCut)
{
	Attach(std::make_shared<CFakeDeckBridge>());
	// Draw 5,000, Trim 3,000 of span 0 from the slab start at 1,000: its
	// Trim range runs from station 6,000 to 9,000.
	m_deck.m_arrLengthPlanCut.Add(5000.0);
	m_deck.m_arrLengthPlanCut.Add(3000.0);
	m_deck.m_arrLengthPlanCut.Add(22000.0);
	// A bar along the road (x = station, y = -offset) ending at 4,000.
	const CDPointArray bar = Pts({{2000, 0}, {4000, 0}});
	// The cut 900 into the range from its start: x 6,900.
	EXPECT_NEAR(m_deck.GetLengthExtendToSlabCenFrPoint(bar, 0, 10.0, FALSE, TRUE), 2910.0, 1e-6);
	EXPECT_NEAR(m_deck.GetLengthExtendToSlabCenFrPoint(bar, 0, 0.0, TRUE, TRUE), 4900.0, 1e-6);
	// 900 back into the range from its end: x 8,100.
	EXPECT_NEAR(m_deck.GetLengthExtendToSlabCenFrPoint(bar, 0, 0.0, FALSE, FALSE), 4100.0, 1e-6);
	// A bar across the road is parallel to the cut; one point is no bar.
	EXPECT_EQ(m_deck.GetLengthExtendToSlabCenFrPoint(Pts({{3000, -100}, {3000, 100}}), 0, 5.0, TRUE, TRUE), 0.0);
	EXPECT_EQ(m_deck.GetLengthExtendToSlabCenFrPoint(Pts({{3000, -100}}), 0, 5.0, TRUE, TRUE), 0.0);
}

class RimvoUtilityOnSample : public velmo_test::CDeckFixture
{
};

TEST_F(RimvoUtilityOnSample, EndCoverAndSpans)
{
	EXPECT_NEAR(m_pDeck->GetLengthCoverSd(TRUE, 1), 50.0, 1e-6);
	EXPECT_NEAR(m_pDeck->GetLengthCoverSd(TRUE, 3), m_pDeck->GetLengthCoverSd(TRUE, 1), 1e-9);
	EXPECT_NEAR(m_pDeck->GetLengthCoverSd(FALSE, 3), m_pDeck->GetLengthCoverSd(FALSE, 1), 1e-9);
	EXPECT_NEAR(m_pDeck->GetLengthCoverSd(FALSE, 4), m_pDeck->GetLengthCoverSd(FALSE, 2), 1e-9);
	EXPECT_EQ(m_pDeck->GetLengthCoverSd(TRUE, 9), 0.0);

	CRimvoBridge* p = m_pDeck->GetBridgeLink();
	ASSERT_NE(p, nullptr);
	const CLineInfo* pLine = p->GetLine();
	const double sS = p->GetSSS(-1, 1), sE = p->GetSSS(-1, 9);
	const long nSpans = p->GetQtyJigan();
	ASSERT_EQ(nSpans, 3);
	const CDPoint before = pLine->GetXyLineDis(sS - 1000.0, 0.0);
	const CDPoint beyond = pLine->GetXyLineDis(sE + 1000.0, 0.0);
	const CDPoint mid = pLine->GetXyLineDis((p->GetStationOnJijum(-1, 1) + p->GetStationOnJijum(-1, 2)) / 2.0, 0.0);
	EXPECT_EQ(m_pDeck->IsPointInJigan(before, 0), 1);
	EXPECT_EQ(m_pDeck->IsPointInJigan(pLine->GetXyLineDis(sS - 1001.0, 0.0), 0), 0);
	EXPECT_EQ(m_pDeck->IsPointInJigan(beyond, nSpans - 1), 1);
	EXPECT_EQ(m_pDeck->IsPointInJigan(mid, 1), 1);
	EXPECT_EQ(m_pDeck->IsPointInJigan(mid, 0), 0);
	EXPECT_EQ(m_pDeck->IsPointInJigan(mid, 3), 0);
	// Beyond the slab edge by less than 2,000 still belongs to the span.
	EXPECT_EQ(m_pDeck->IsPointInJigan(
	              pLine->GetXyLineDis((p->GetStationOnJijum(-1, 1) + p->GetStationOnJijum(-1, 2)) / 2.0, 7000.0), 1),
	          1);
}

namespace rimvo_utility_test
{
// The fake bridge with its supports at 30 degrees to the alignment.
class CSkewSupportBridge : public CFakeDeckBridge
{
public:
	CDPoint GetBxAngle(CPlateBasicIndex*) const override { return CDPoint(std::sqrt(0.75), 0.5); }
};
}  // namespace rimvo_utility_test

TEST_F(RimvoUtilityOnFake, SpanReachesTwoMetresBeyondTheSlabEdgesAcrossASkew)
{
	// Slab edges at offsets -5000 and 5000, supports at 30 degrees: a point
	// 1,500 beyond either edge, square to the alignment, lies in the span;
	// 2,500 beyond does not.
	auto p = std::make_shared<CSkewSupportBridge>();
	Attach(p);
	const CLineInfo* pLine = p->GetLine();
	ASSERT_NE(pLine, nullptr);
	EXPECT_EQ(m_deck.IsPointInJigan(pLine->GetXyLineDis(16000.0, 6500.0), 0), 1);
	EXPECT_EQ(m_deck.IsPointInJigan(pLine->GetXyLineDis(16000.0, -6500.0), 0), 1);
	EXPECT_EQ(m_deck.IsPointInJigan(pLine->GetXyLineDis(16000.0, 7500.0), 0), 0);
}
