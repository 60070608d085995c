// The deck rebar plan drawer on the sample girder bridge: support lines and
// the bars they cut, zones and detail bubbles, laps, stud reinforcement and
// the cross-beam haunch bars.
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlanTools.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include "common/geometry/Intersect.h"
#include "common/geometry/VectorArray.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

namespace deck_plan_rebar_test
{
CDPoint PlanMidPoint(const CDPoint& a, const CDPoint& b) { return CDPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }

// The sample bridge with its whole bar layout generated.
class DeckPlanRebar : public velmo_test::CDeckFixture
{
protected:
	void SetUp() override
	{
		velmo_test::CDeckFixture::SetUp();
		velmo_test::SetDeckLayoutInputs(*m_pDeck);
		velmo_test::RunDeckLayoutPass(*m_pDeck);
	}
	CRimvoBridge* Link() const { return m_pDeck->GetBridgeLink(); }
	CLineInfo* Line() const { return Link()->GetLine(); }
	CPlateBasicIndex* Support(long n) const { return Link()->GetBxOnJijum(-1, n); }
	CDPoint At(double sta, double dis) const { return Line()->GetXyLineDis(sta, dis); }
	double StationOf(const CDPoint& p) const
	{
		double s = 0.0;
		Line()->GetStationMatchVerticalByXy(p, s);
		return s;
	}
	std::vector<CObLine*> Lines(const CDavaro& dom) const
	{
		std::vector<CObLine*> out;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
			out.push_back(static_cast<CObLine*>(p));
		return out;
	}
};

TEST_F(DeckPlanRebar, SupportLineSidesAndTheSlabEndJointLine)
{
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const double s1 = velmo_test::kFixtureSupportSta[1];
	const CDPoint on = At(s1, 0.0), before = At(s1 - 1000.0, 0.0), after = At(s1 + 1000.0, 0.0);
	// A point on the line is not on the start side; one point before it is
	// enough for mode 0, both are needed for mode 1.
	EXPECT_EQ(plan.IsLeftOfJijumLine(Support(1), on, on, 0), 0);
	EXPECT_EQ(plan.IsLeftOfJijumLine(Support(1), before, after, 0), 1);
	EXPECT_EQ(plan.IsLeftOfJijumLine(Support(1), before, after, 1), 0);
	EXPECT_EQ(plan.IsLeftOfJijumLine(Support(1), before, before, 1), 1);
	EXPECT_EQ(plan.IsLeftOfJijumLine(Support(1), after, after, 0), 0);
	// At the first support the slab-start joint line (9,800) stands in for
	// the support line (10,000): a point between them is past it.
	const CDPoint between = At(9900.0, 0.0);
	EXPECT_EQ(plan.IsLeftOfJijumLine(Support(0), between, between, 0), 0);
	EXPECT_EQ(plan.IsLeftOfJijumLine(Support(0), At(9700.0, 0.0), between, 0), 1);
	// At the last support the slab-end joint line (110,200).
	EXPECT_EQ(plan.IsLeftOfJijumLine(Support(3), At(110100.0, 0.0), At(110100.0, 0.0), 0), 1);
	// No Bx: nothing is before anything.
	EXPECT_EQ(plan.IsLeftOfJijumLine(nullptr, before, before, 1), 0);
}

TEST_F(DeckPlanRebar, TrimmingKeepsTheSpanSideOfBothSupportLines)
{
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const double s1 = velmo_test::kFixtureSupportSta[1], s2 = velmo_test::kFixtureSupportSta[2];
	CDavaro dom;
	dom.LineTo(At(s1 - 1000.0, 500.0), At(s2 + 1000.0, 500.0));
	dom.LineTo(At(s1 - 3000.0, -500.0), At(s1 - 2000.0, -500.0));
	plan.TrimByJijumBx(&dom, Support(1), 1);
	plan.TrimByJijumBx(&dom, Support(2), 0);
	const std::vector<CObLine*> kept = Lines(dom);
	ASSERT_EQ(kept.size(), 1u);
	EXPECT_NEAR(StationOf(CDPoint(kept[0]->m_SttPoint.x, kept[0]->m_SttPoint.y)), s1, 1.0);
	EXPECT_NEAR(StationOf(CDPoint(kept[0]->m_EndPoint.x, kept[0]->m_EndPoint.y)), s2, 1.0);
}

// On a skewed bridge the support line is the same line whichever girder's
// support Bx names it: the outer girders stand 4,500 off the alignment.
class DeckPlanRebarSkew : public velmo_test::CSkewDeckFixture
{
protected:
	CRimvoBridge* Link() const { return m_pDeck->GetBridgeLink(); }
	CLineInfo* Line() const { return Link()->GetLine(); }
	CPlateBasicIndex* Support(long g, long n) const { return Link()->GetBxOnJijum(g, n); }
	double StationOf(const CDPoint& p) const
	{
		double s = 0.0;
		Line()->GetStationMatchVerticalByXy(p, s);
		return s;
	}
};

TEST_F(DeckPlanRebarSkew, SupportLineOfAnyGirdersBxCutsAtTheSkewedSupport)
{
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	CPlateBasicIndex* pRef1 = Support(-1, 1);
	CPlateBasicIndex* pRef2 = Support(-1, 2);
	ASSERT_NE(pRef1, nullptr);
	ASSERT_NE(pRef2, nullptr);
	// Station of the support line at a lateral distance from the alignment.
	auto onLine = [&](CPlateBasicIndex* pRef, const CDPoint& ang, double dis) {
		return Line()->GetStationByScInLine(pRef->GetStation(), dis, ang, 0.0);
	};
	// Every girder's support Bx on the support line skewed to 60 degrees.
	const CDPoint ang1 = m_pDM->GetBridge()->m_vAngJijum[1], ang2 = m_pDM->GetBridge()->m_vAngJijum[2];
	ASSERT_GT(std::fabs(ang1.x), 0.1);
	for (long g : {0L, 1L, 2L, 3L, -1L})
		for (long n : {1L, 2L})
		{
			CPlateBasicIndex* pBx = Support(g, n);
			ASSERT_NE(pBx, nullptr);
			const CDPoint ang = n == 1 ? ang1 : ang2;
			const double sRef = velmo_test::kFixtureSupportSta[n];
			pBx->SetAngle(ang);
			pBx->SetStation(Line()->GetStationByScInLine(sRef, Link()->GetGirderOffset(g), ang, 0.0));
		}
	for (long g : {-1L, 0L, 3L})
	{
		CPlateBasicIndex* pBx1 = Support(g, 1);
		CPlateBasicIndex* pBx2 = Support(g, 2);
		ASSERT_NE(pBx1, nullptr) << g;
		ASSERT_NE(pBx2, nullptr) << g;
		for (double dis : {-5000.0, 0.0, 5000.0})
		{
			const double s = onLine(pRef1, ang1, dis);
			const CDPoint before = Line()->GetXyLineDis(s - 500.0, dis);
			const CDPoint after = Line()->GetXyLineDis(s + 500.0, dis);
			EXPECT_EQ(plan.IsLeftOfJijumLine(pBx1, before, before, 1), 1) << g << " at " << dis;
			EXPECT_EQ(plan.IsLeftOfJijumLine(pBx1, after, after, 0), 0) << g << " at " << dis;
		}
		// A bar along the bridge 500 right of the alignment, trimmed at both
		// supports, ends on the skewed support lines.
		CDavaro dom;
		dom.LineTo(Line()->GetXyLineDis(pRef1->GetStation() - 8000.0, 500.0),
		           Line()->GetXyLineDis(pRef2->GetStation() + 8000.0, 500.0));
		plan.TrimByJijumBx(&dom, pBx1, 1);
		plan.TrimByJijumBx(&dom, pBx2, 0);
		std::vector<CObLine*> kept;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
			kept.push_back(static_cast<CObLine*>(p));
		ASSERT_EQ(kept.size(), 1u) << g;
		const double a = StationOf(CDPoint(kept[0]->m_SttPoint.x, kept[0]->m_SttPoint.y));
		const double b = StationOf(CDPoint(kept[0]->m_EndPoint.x, kept[0]->m_EndPoint.y));
		EXPECT_NEAR(std::min(a, b), onLine(pRef1, ang1, 500.0), 1.0) << g;
		EXPECT_NEAR(std::max(a, b), onLine(pRef2, ang2, 500.0), 1.0) << g;
	}
}

TEST_F(DeckPlanRebar, MainBarsOfOneSpanLieBetweenItsSupports)
{
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const double s1 = velmo_test::kFixtureSupportSta[1], s2 = velmo_test::kFixtureSupportSta[2];
	for (int bAll : {0, 1})
	{
		CDavaro dom;
		plan.DrawMainRebar(&dom, Support(1), Support(2), TRUE, 0, bAll, 0);
		const std::vector<CObLine*> lines = Lines(dom);
		ASSERT_FALSE(lines.empty()) << bAll;
		for (CObLine* p : lines)
			for (const CVector& v : {p->m_SttPoint, p->m_EndPoint})
			{
				const double s = StationOf(CDPoint(v.x, v.y));
				EXPECT_GE(s, s1 - 1.0);
				EXPECT_LE(s, s2 + 1.0);
			}
	}
	// Bad input draws nothing and appends nothing.
	CDavaro dom;
	plan.DrawMainRebar(&dom, nullptr, Support(2), TRUE, 0, 1, 0);
	plan.DrawMainRebar(&dom, Support(1), Support(2), TRUE, 2, 1, 0);
	plan.DrawMainRebarAtSkew(&dom, TRUE, -2, 1, 1, 1);
	plan.DrawSabogangRebar(&dom, TRUE, 5, 1, 1, 0);
	EXPECT_EQ(dom.GetEttCount(), 0);
	plan.DrawMainRebar(nullptr, Support(1), Support(2), TRUE, 0, 1, 0);
}

TEST_F(DeckPlanRebar, DrawZoneOfBarsUnderTheJoint)
{
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const double base = Link()->GetSSS(-1, 1);
	// One zone length: the loop is never entered.
	m_pDeck->m_arrLengthPlanCut.RemoveAll();
	m_pDeck->m_arrLengthPlanCut.Add(100000.0);
	EXPECT_EQ(plan.IsInDrawPostion(base + 10.0, base + 20.0), 1);
	EXPECT_EQ(plan.IsInDrawPostion(base - 10.0, base + 20.0), 0);
	// Draw 0 to 5,000, Trim 5,000 to 15,000, Draw after.
	m_pDeck->m_arrLengthPlanCut.RemoveAll();
	for (double d : {5000.0, 10000.0, 90000.0})
		m_pDeck->m_arrLengthPlanCut.Add(d);
	EXPECT_EQ(plan.IsInDrawPostion(base - 100.0, base + 100.0), 1);   // crosses the base
	EXPECT_EQ(plan.IsInDrawPostion(base + 100.0, base + 200.0), 1);   // ends before the following Trim's length
	EXPECT_EQ(plan.IsInDrawPostion(base + 16000.0, base + 17000.0), 1);
}

TEST_F(DeckPlanRebar, DistributionBarsOfTheSpanAndOfItsSupports)
{
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const double s1 = velmo_test::kFixtureSupportSta[1], s2 = velmo_test::kFixtureSupportSta[2];
	CDavaro centre, supports;
	plan.DrawBeryukRebarOnCenter(&centre, Support(1), Support(2), TRUE, 0);
	plan.DrawBeryukRebarOnJijum(&supports, Support(1), Support(2), TRUE, 0);
	ASSERT_GT(centre.GetEttCount(), 0);
	ASSERT_GT(supports.GetEttCount(), 0);
	// The span's bars stay inside span 1; the support bars reach over both
	// supports.
	bool bOverS1 = false, bOverS2 = false;
	for (CObLine* p : Lines(centre))
	{
		const double a = StationOf(CDPoint(p->m_SttPoint.x, p->m_SttPoint.y));
		EXPECT_GT(a, s1 - 1.0);
		EXPECT_LT(a, s2 + 1.0);
	}
	for (CObLine* p : Lines(supports))
	{
		const double a = StationOf(CDPoint(p->m_SttPoint.x, p->m_SttPoint.y));
		const double b = StationOf(CDPoint(p->m_EndPoint.x, p->m_EndPoint.y));
		bOverS1 = bOverS1 || (std::min(a, b) <= s1 && std::max(a, b) >= s1);
		bOverS2 = bOverS2 || (std::min(a, b) <= s2 && std::max(a, b) >= s2);
	}
	EXPECT_TRUE(bOverS1);
	EXPECT_TRUE(bOverS2);
	// The last support starts no span.
	CDavaro none;
	plan.DrawBeryukRebarOnCenter(&none, Support(3), Support(3), TRUE, 0);
	EXPECT_EQ(none.GetEttCount(), 0);
}

// Two bars of one row lapped 900 to 1,000, one of another row.
std::vector<_REBAR_PLAN> LapBars(double x0, double y0, double zSecond)
{
	std::vector<_REBAR_PLAN> list(2);
	list[0].m_nZone = 1;
	list[0].m_tvLine = CTwinVector(CVector(x0, y0, 0.0), CVector(x0 + 1000.0, y0, 0.0));
	list[1].m_nZone = 1;
	list[1].m_tvLine = CTwinVector(CVector(x0 + 900.0, y0 + 50.0, zSecond), CVector(x0 + 2000.0, y0 + 50.0, zSecond));
	return list;
}

TEST_F(DeckPlanRebar, LapPointsAndOneBracketPerLap)
{
	using deck_plan_draw::FindPlanJointPoints;
	const std::vector<_REBAR_PLAN> same = LapBars(0.0, 0.0, 0.0);
	const std::vector<CVector> pts = FindPlanJointPoints(same, {true, true});
	ASSERT_EQ(pts.size(), 2u);
	EXPECT_NEAR(pts[0].x, 1000.0, 1e-6);  // the first bar's end on the second bar
	EXPECT_NEAR(pts[0].y, 50.0, 1e-6);
	EXPECT_NEAR(pts[1].x, 900.0, 1e-6);   // the second bar's start on the first bar
	EXPECT_NEAR(pts[1].y, 0.0, 1e-6);
	EXPECT_TRUE(FindPlanJointPoints(LapBars(0.0, 0.0, 1.0), {true, true}).empty());
	EXPECT_TRUE(FindPlanJointPoints(same, {false, false}).empty());

	// Drawn in the middle of span 1 (no zones): one bracket of three lines,
	// A -> A + 20 (th - 45) -> B + 20 (th - 135) -> B.
	m_pDeck->m_arrLengthPlanCut.RemoveAll();
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const CDPoint o = At(60000.0, 0.0);
	for (int bInOrder : {0, 1})
	{
		std::vector<_REBAR_PLAN> list = LapBars(o.x, o.y, 0.0);
		CDavaro dom;
		plan.DrawJoint(&dom, &list, Support(1), Support(2), bInOrder);
		ASSERT_EQ(Lines(dom).size(), 3u) << bInOrder;
	}
	std::vector<_REBAR_PLAN> list = LapBars(o.x, o.y, 0.0);
	CDavaro dom;
	plan.DrawJoint(&dom, &list, Support(1), Support(2), 1);
	const std::vector<CObLine*> l = Lines(dom);
	const CDPoint A(o.x + 1000.0, o.y + 50.0), B(o.x + 900.0, o.y);
	EXPECT_NEAR(l[0]->m_SttPoint.x, A.x, 1e-6);
	EXPECT_NEAR(l[2]->m_EndPoint.x, B.x, 1e-6);
	EXPECT_NEAR(l[2]->m_EndPoint.y, B.y, 1e-6);
	const double th = std::atan2(B.y - A.y, B.x - A.x);
	EXPECT_NEAR(l[0]->m_EndPoint.x, A.x + 20.0 * std::cos(th - M_PI / 4), 1e-6);
	EXPECT_NEAR(l[1]->m_EndPoint.y, B.y + 20.0 * std::sin(th - 3 * M_PI / 4), 1e-6);
	// A lap before the start support is not drawn.
	std::vector<_REBAR_PLAN> early = LapBars(At(30000.0, 0.0).x, 0.0, 0.0);
	CDavaro none;
	plan.DrawJoint(&none, &early, Support(1), Support(2), 1);
	EXPECT_TRUE(Lines(none).empty());
}

// A bar of the plan list from (x1, y1) to (x2, y2) at level z.
_REBAR_PLAN PlanBar(double x1, double y1, double x2, double y2, double z)
{
	_REBAR_PLAN r;
	r.m_nZone = 1;
	r.m_tvLine = CTwinVector(CVector(x1, y1, z), CVector(x2, y2, z));
	return r;
}

TEST_F(DeckPlanRebar, LapLevelsWithinTheToleranceAndPairsByLevel)
{
	using deck_plan_draw::FindPlanJointPoints;
	// Levels 0.00004 and 0.00006 are closer than 0.00005: one level, one lap.
	const std::vector<_REBAR_PLAN> near = {PlanBar(0.0, 0.0, 1000.0, 0.0, 0.00004),
	                                       PlanBar(900.0, 50.0, 2000.0, 50.0, 0.00006)};
	const std::vector<CVector> pts = FindPlanJointPoints(near, {true, true});
	ASSERT_EQ(pts.size(), 2u);
	EXPECT_NEAR(pts[0].x, 1000.0, 1e-6);
	EXPECT_EQ(pts[0].z, 0.00006);
	EXPECT_NEAR(pts[1].x, 900.0, 1e-6);
	EXPECT_EQ(pts[1].z, 0.00004);

	m_pDeck->m_arrLengthPlanCut.RemoveAll();
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const CDPoint o = At(60000.0, 0.0);
	auto shifted = [&](std::vector<_REBAR_PLAN> list) {
		for (_REBAR_PLAN& r : list)
		{
			r.m_tvLine.m_v1 = CVector(r.m_tvLine.m_v1.x + o.x, r.m_tvLine.m_v1.y + o.y, r.m_tvLine.m_v1.z);
			r.m_tvLine.m_v2 = CVector(r.m_tvLine.m_v2.x + o.x, r.m_tvLine.m_v2.y + o.y, r.m_tvLine.m_v2.z);
		}
		return list;
	};
	{
		std::vector<_REBAR_PLAN> list = shifted(near);
		CDavaro dom;
		plan.DrawJoint(&dom, &list, Support(1), Support(2), 0);
		EXPECT_EQ(Lines(dom).size(), 3u);
	}
	// Two laps at levels 0 and 100, their bars interleaved in the list: the
	// recorded points alternate between the levels; paired by level, each
	// bracket joins the two ends of one lap, from the smaller x to the larger.
	std::vector<_REBAR_PLAN> two = shifted({PlanBar(0.0, 0.0, 1000.0, 0.0, 0.0),
	                                        PlanBar(0.0, 500.0, 1000.0, 500.0, 100.0),
	                                        PlanBar(900.0, 50.0, 2000.0, 50.0, 0.0),
	                                        PlanBar(900.0, 550.0, 2000.0, 550.0, 100.0)});
	CDavaro dom;
	plan.DrawJoint(&dom, &two, Support(1), Support(2), 0);
	const std::vector<CObLine*> l = Lines(dom);
	ASSERT_EQ(l.size(), 6u);
	for (int k = 0; k < 2; ++k)
	{
		const double y0 = 500.0 * k;
		EXPECT_NEAR(l[3 * k]->m_SttPoint.x, o.x + 900.0, 1e-6) << k;
		EXPECT_NEAR(l[3 * k]->m_SttPoint.y, o.y + y0, 1e-6) << k;
		EXPECT_NEAR(l[3 * k + 2]->m_EndPoint.x, o.x + 1000.0, 1e-6) << k;
		EXPECT_NEAR(l[3 * k + 2]->m_EndPoint.y, o.y + y0 + 50.0, 1e-6) << k;
	}
}

// Comparing every bar with every other, as the lap search is defined.
std::vector<CVector> LapPointsEveryPair(const std::vector<_REBAR_PLAN>& list, const std::vector<bool>& eligible)
{
	std::vector<CVector> out;
	for (size_t b = 0; b < list.size(); ++b)
	{
		const CVector& B1 = list[b].m_tvLine.m_v1;
		const CVector& B2 = list[b].m_tvLine.m_v2;
		CDPoint t(B2.x - B1.x, B2.y - B1.y);
		const double len = std::hypot(t.x, t.y);
		if (len > 0.0)
			t = CDPoint(t.x / len, t.y / len);
		const CDPoint n(-t.y, t.x);
		for (const CVector& from : {B1, B2})
			for (size_t c = 0; c < list.size(); ++c)
			{
				if (c == b || !eligible[c] || std::fabs(list[c].m_tvLine.m_v1.z - B1.z) >= 0.00005)
					continue;
				const CVector& C1 = list[c].m_tvLine.m_v1;
				const CVector& C2 = list[c].m_tvLine.m_v2;
				CDPoint hit;
				if (GetXySegmentAndLine(CDPoint(C1.x - 100 * t.x, C1.y - 100 * t.y),
				                        CDPoint(C2.x + 100 * t.x, C2.y + 100 * t.y), CDPoint(from.x, from.y), n,
				                        &hit) > 0)
				{
					out.push_back(CVector(hit.x, hit.y, C1.z));
					break;
				}
			}
	}
	return out;
}

TEST_F(DeckPlanRebar, LapSearchByLevelFindsWhatEveryPairFinds)
{
	for (int bUpper : {1, 0})
		for (long nPos : {-1L, 0L, 1L})
		{
			const std::vector<_REBAR_PLAN>* pList = m_pDeck->GetMainRebarArr(bUpper, nPos);
			ASSERT_NE(pList, nullptr);
			const std::vector<bool> eligible(pList->size(), true);
			const std::vector<CVector> fast = deck_plan_draw::FindPlanJointPoints(*pList, eligible);
			const std::vector<CVector> slow = LapPointsEveryPair(*pList, eligible);
			ASSERT_EQ(fast.size(), slow.size()) << bUpper << " " << nPos;
			for (size_t i = 0; i < fast.size(); ++i)
			{
				EXPECT_EQ(fast[i].x, slow[i].x);
				EXPECT_EQ(fast[i].y, slow[i].y);
				EXPECT_EQ(fast[i].z, slow[i].z);
			}
		}
}

// Zone lengths whose boundaries lie at the given stations.
void SetZoneBoundaries(CRimvoData& d, double base, std::initializer_list<double> stations, double end)
{
	d.m_arrLengthPlanCut.RemoveAll();
	double prev = base;
	for (double s : stations)
	{
		d.m_arrLengthPlanCut.Add(s - prev);
		prev = s;
	}
	d.m_arrLengthPlanCut.Add(end - prev);
}

struct TrimOut
{
	CPtrArray cut, cut2, cb, st, obk, sin, cant;
	CDPointArray ptsCB, ptsST, ptsOBK;
	CVectorArray vecSin, vecCant;
	void Draw(CDrawDBBaseRebarPlan& plan, CDavaro* pDom, CPlateBasicIndex* pStt = nullptr,
	          CPlateBasicIndex* pEnd = nullptr)
	{
		plan.DrawTrimLine(pDom, cut, cut2, cb, st, obk, sin, cant, ptsCB, ptsST, ptsOBK, vecSin, vecCant, pStt, pEnd);
	}
};

TEST_F(DeckPlanRebar, BreakLinesAtZoneBoundariesBulgeByTurns)
{
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const double base = Link()->GetSSS(-1, 1), end = Link()->GetSSS(-1, 9);
	// One zone length: no break line.
	m_pDeck->m_arrLengthPlanCut.RemoveAll();
	m_pDeck->m_arrLengthPlanCut.Add(end - base);
	{
		TrimOut o;
		CDavaro dom;
		o.Draw(plan, &dom);
		EXPECT_EQ(o.cut.GetSize(), 0);
	}
	SetZoneBoundaries(*m_pDeck, base, {12000.0, 36000.0, 44000.0, 76000.0, 84000.0, 106000.0}, end);
	TrimOut o;
	CDavaro dom;
	dom.SetScaleDim(50.0);
	o.Draw(plan, &dom);
	ASSERT_EQ(o.cut.GetSize(), 6);
	ASSERT_EQ(o.cut2.GetSize(), 6);
	for (INT_PTR i = 0; i < 6; ++i)
	{
		const CObArc* pArc = static_cast<CObArc*>(o.cut[i]);
		const CObArc* pArc2 = static_cast<CObArc*>(o.cut2[i]);
		const double sta = std::initializer_list<double>{12000.0, 36000.0, 44000.0, 76000.0, 84000.0, 106000.0}.begin()[i];
		// The chord lies at the boundary; the centre of a shallow arc lies
		// far on the side away from its bulge, which alternates.
		const double side = pArc->GetCenter().x - At(sta, 0.0).x;
		EXPECT_EQ(side < 0.0, i % 2 == 0) << i;
		// Both arcs meet in the middle (the break symbol).
		const CDPoint mid1 = pArc->PointAt((pArc->GetStartAngle() + pArc->GetStartAngle() + pArc->GetSweep()) / 2.0);
		const CDPoint mid2 = pArc2->PointAt((pArc2->GetStartAngle() + pArc2->GetStartAngle() + pArc2->GetSweep()) / 2.0);
		EXPECT_NEAR(mid1.x, mid2.x, 1.0) << i;
		EXPECT_NEAR(mid1.y, mid2.y, 1.0) << i;
	}
	// Bounded by supports 1 and 2: the boundaries at 40,000 and 80,000
	// count, the ones outside do not.
	SetZoneBoundaries(*m_pDeck, base, {12000.0, 40000.0, 60000.0, 80000.0, 90000.0, 106000.0}, end);
	TrimOut b;
	CDavaro dom2;
	b.Draw(plan, &dom2, Support(1), Support(2));
	EXPECT_EQ(b.cut.GetSize(), 3);
}

TEST_F(DeckPlanRebar, BubblesKeepTheirArraysAlignedAndTheirPointersValid)
{
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const double base = Link()->GetSSS(-1, 1), end = Link()->GetSSS(-1, 9);
	SetZoneBoundaries(*m_pDeck, base, {12000.0, 36000.0, 44000.0, 76000.0, 84000.0, 106000.0}, end);
	m_pDM->GetBridge()->m_dSlab[3] = 100.0;  // a slab haunch
	m_pDeck->m_dMarkPos[0] = 2000.0;
	m_pDeck->m_dMarkPos[3] = 1000.0;
	CDPoint sttLine[4];
	ASSERT_TRUE(Link()->GetXySss(1, sttLine));
	const CDPoint onStart = PlanMidPoint(sttLine[0], sttLine[3]);
	// Joint bubbles: on the slab start line (half-moon), inside the
	// outline but clear of the line (null entry), outside the outline.
	m_pDeck->m_arrMarkPosSangseDanbu.RemoveAll();
	m_pDeck->m_arrMarkPosSangseDanbu.Add(CVector(onStart.x, onStart.y, -1.0));
	m_pDeck->m_arrMarkPosSangseDanbu.Add(CVector(onStart.x - 800.0, onStart.y, -1.0));
	m_pDeck->m_arrMarkPosSangseDanbu.Add(CVector(onStart.x - 5000.0, onStart.y, -1.0));
	// Cross-beam bubbles of girder 1: member set 0 (start line), the last
	// (end line) and a middle one (full circle).
	const long nLast = m_pDM->GetBridge()->GetGirder(1)->GetQtyCrossBeamVBracing() - 1;
	CDPoint endLine[4];
	ASSERT_TRUE(Link()->GetXySss(9, endLine));
	m_pDeck->m_arrMarkPosCross.RemoveAll();
	m_pDeck->m_arrPointOption1.RemoveAll();
	m_pDeck->m_arrMarkPosCross.Add(onStart);
	m_pDeck->m_arrPointOption1.Add(CDPoint(1, 0));
	m_pDeck->m_arrMarkPosCross.Add(PlanMidPoint(endLine[0], endLine[3]));
	m_pDeck->m_arrPointOption1.Add(CDPoint(1, nLast));
	m_pDeck->m_arrMarkPosCross.Add(At(60000.0, -1500.0));
	m_pDeck->m_arrPointOption1.Add(CDPoint(1, 3));

	TrimOut o;
	CDavaro dom;
	o.Draw(plan, &dom);
	ASSERT_EQ(o.sin.GetSize(), 2);
	ASSERT_EQ(o.vecSin.GetSize(), 2);
	ASSERT_NE(o.sin[0], nullptr);
	EXPECT_EQ(o.sin[1], nullptr);
	EXPECT_NEAR(o.vecSin.GetAt(1).x, onStart.x - 800.0, 1e-9);
	const CObArc* pHalf = static_cast<CObArc*>(o.sin[0]);
	EXPECT_FALSE(pHalf->IsCircle());
	EXPECT_NEAR(std::fabs(pHalf->GetSweep()), 180.0, 1.0);
	// The half-moon lies on the slab side of the start line.
	const CDPoint m = pHalf->PointAt(pHalf->GetStartAngle() + pHalf->GetSweep() / 2.0);
	EXPECT_GT(StationOf(m), base);

	ASSERT_EQ(o.cb.GetSize(), 3);
	ASSERT_EQ(o.ptsCB.GetSize(), 3);
	ASSERT_NE(o.cb[0], nullptr);
	ASSERT_NE(o.cb[1], nullptr);
	EXPECT_FALSE(static_cast<CObArc*>(o.cb[0])->IsCircle());
	EXPECT_FALSE(static_cast<CObArc*>(o.cb[1])->IsCircle());
	EXPECT_LT(StationOf(static_cast<CObArc*>(o.cb[1])->PointAt(static_cast<CObArc*>(o.cb[1])->GetStartAngle() +
	                                                          static_cast<CObArc*>(o.cb[1])->GetSweep() / 2.0)),
	          end);
	EXPECT_TRUE(static_cast<CObArc*>(o.cb[2])->IsCircle());
	EXPECT_EQ(o.ptsCB[1].y, nLast);

	// The entities stay where the pointers say after two moves.
	const CVector c0 = pHalf->GetCenter();
	const double r0 = pHalf->GetRadius();
	CDavaro page;
	page << dom;
	CDavaro sheet;
	sheet << page;
	EXPECT_EQ(static_cast<CObArc*>(o.sin[0])->GetCenter().x, c0.x);
	EXPECT_EQ(static_cast<CObArc*>(o.sin[0])->GetRadius(), r0);
	bool bFound = false;
	for (CDrawObject* p : sheet.GetObjectList(ETT_ARC))
		bFound = bFound || p == o.sin[0];
	EXPECT_TRUE(bFound);
}

TEST_F(DeckPlanRebar, OutlineWithoutBxRunsBeyondTheSlab)
{
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const double base = Link()->GetSSS(-1, 1);
	m_pDeck->m_dMarkPos[3] = 200.0;
	m_pDeck->m_arrMarkPosSangseDanbu.RemoveAll();
	// 990 before the slab start and 1,990 beyond its left edge: inside;
	// 1,010 before it: outside.
	const double left = Link()->GetDisSlabLeftAct(base - 990.0);
	m_pDeck->m_arrMarkPosSangseDanbu.Add(CVector(At(base - 990.0, left - 1990.0).x, At(base - 990.0, left - 1990.0).y, -1));
	m_pDeck->m_arrMarkPosSangseDanbu.Add(CVector(At(base - 1010.0, 0.0).x, At(base - 1010.0, 0.0).y, -1));
	m_pDeck->m_arrMarkPosSangseDanbu.Add(CVector(At(base, left - 2010.0).x, At(base, left - 2010.0).y, -1));
	TrimOut o;
	CDavaro dom;
	o.Draw(plan, &dom);
	ASSERT_EQ(o.vecSin.GetSize(), 1);
	EXPECT_EQ(o.sin[0], nullptr);  // its circle misses the start line
}

TEST_F(DeckPlanRebar, RemovalAlongOneBoundaryAndBadZones)
{
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const double base = Link()->GetSSS(-1, 1), end = Link()->GetSSS(-1, 9);
	SetZoneBoundaries(*m_pDeck, base, {12000.0, 36000.0}, end);
	// The fence of boundary 0 runs from its bulge to the slab end, that of
	// boundary 1 back to the slab start, both along the middle of the side
	// bar lines: a bar across the slab beyond boundary 0 goes, one before
	// it stays; for boundary 1 the other way round.
	const double mid = (m_pDeck->GetDistByJongBase(1) + m_pDeck->GetDistByJongBase(2)) / 2.0;
	auto bars = [&](CDavaro& dom) {
		dom.LineTo(At(8000.0 + 0.0, mid - 2000.0), At(8000.0, mid + 2000.0));  // before boundary 0
		dom.LineTo(At(20000.0, mid - 2000.0), At(20000.0, mid + 2000.0));      // between
		dom.LineTo(At(50000.0, mid - 2000.0), At(50000.0, mid + 2000.0));      // beyond boundary 1
	};
	CDavaro dom0, dom1;
	bars(dom0);
	bars(dom1);
	plan.RemoveByLineFence(&dom0, 0);
	plan.RemoveByLineFence(&dom1, 1);
	ASSERT_EQ(Lines(dom0).size(), 1u);
	EXPECT_NEAR(StationOf(CDPoint(Lines(dom0)[0]->m_SttPoint.x, Lines(dom0)[0]->m_SttPoint.y)), 8000.0, 1.0);
	ASSERT_EQ(Lines(dom1).size(), 2u);
	EXPECT_NEAR(StationOf(CDPoint(Lines(dom1)[1]->m_SttPoint.x, Lines(dom1)[1]->m_SttPoint.y)), 50000.0, 1.0);
	// Indices that are no boundary change nothing.
	CDavaro dom;
	bars(dom);
	plan.RemoveByLineFence(&dom, -1);
	plan.RemoveByLineFence(&dom, 2);
	EXPECT_EQ(dom.GetEttCount(), 3);
	plan.RemoveByLineFence(nullptr, 0);
}

TEST_F(DeckPlanRebar, TheCallersSettingsStayAsTheyWere)
{
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const double base = Link()->GetSSS(-1, 1), end = Link()->GetSSS(-1, 9);
	SetZoneBoundaries(*m_pDeck, base, {12000.0, 36000.0, 44000.0, 76000.0, 84000.0, 106000.0}, end);
	m_pDeck->MakeRebarJewon();
	CDavaro dom;
	dom.SetScaleDim(50.0);
	dom.SetLayer("OWN", 3, "CONTINUOUS");
	dom.SetDirection("LEFT");
	auto state = [](const CDavaro& d) {
		return std::make_tuple(std::string(static_cast<LPCTSTR>(d.GetsLayer())), d.GetLineColor(),
		                       std::string(static_cast<LPCTSTR>(d.GetCurLType())), d.GetTextHeight(FALSE),
		                       d.GetTextAngle(), d.GetDirection(), d.GetScaleDim());
	};
	const auto before = state(dom);
	TrimOut o;
	o.Draw(plan, &dom);
	plan.DrawMainRebar(&dom, Support(1), Support(2), TRUE, -1, 0, 1);
	plan.DrawMark(&dom, 1);
	plan.DrawMarkSangseDanbu(&dom, 0);
	plan.DrawMarkSangseCant(&dom, 1);
	plan.DrawMarkCB_ST_OBK(&dom, 1);
	plan.DrawSangseUnderSinchuk(&dom, 1, 0);
	plan.DrawStudBogangRebarByJigan(&dom, 1);
	EXPECT_EQ(state(dom), before);
	EXPECT_GT(dom.GetEttCount(), 0);
}

TEST_F(DeckPlanRebar, CantileverBubbleAndTheJointDetail)
{
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	const double base = Link()->GetSSS(-1, 1), end = Link()->GetSSS(-1, 9);
	SetZoneBoundaries(*m_pDeck, base, {12000.0, 36000.0, 44000.0, 76000.0, 84000.0, 106000.0}, end);
	// A cantilever bubble on the left slab edge at mid-span: the arc on the
	// slab side of the line 300 outside the edge.
	m_pDeck->m_dMarkPos[4] = 3000.0;
	const double left = Link()->GetDisSlabLeftAct(60000.0);
	m_pDeck->m_arrMarkPosSangseCant.RemoveAll();
	m_pDeck->m_arrMarkPosSangseCant.Add(CVector(At(60000.0, left).x, At(60000.0, left).y, -1));
	TrimOut o;
	CDavaro dom;
	o.Draw(plan, &dom);
	ASSERT_EQ(o.cant.GetSize(), 1);
	ASSERT_EQ(o.vecCant.GetSize(), 1);
	const CObArc* pArc = static_cast<CObArc*>(o.cant[0]);
	ASSERT_NE(pArc, nullptr);
	const CDPoint m = pArc->PointAt(pArc->GetStartAngle() + pArc->GetSweep() / 2.0);
	EXPECT_GT(m_pDeck->GetDistByXyPos(m), left - 300.0);  // on the slab side of the edge line
	// The bars under the start joint, within the Draw zone at the start.
	CDavaro detail;
	plan.DrawSangseUnderSinchuk(&detail, 1, 0);
	EXPECT_GT(detail.GetEttCount(), 0);
	for (CObLine* l : Lines(detail))
		EXPECT_LT(StationOf(CDPoint(l->m_SttPoint.x, l->m_SttPoint.y)), 12000.0 + 900.0);
}
}  // namespace deck_plan_rebar_test

namespace deck_plan_rebar_test
{
// The leader of a general-zone distribution mark runs to the break arc of
// its span; a line that meets only the arc's circle, or nothing, keeps the
// crossing of the last line that met the arc.
TEST(DeckPlanBreakArc, LeaderRunsToTheLastCrossingOfTheArc)
{
	CDavaro dom;
	const CObArc* pArc = dom.Arc(CDPoint(0, 0), 100.0, 0.0, 90.0);  // the first quadrant
	ASSERT_NE(pArc, nullptr);
	const double yHit = std::sqrt(100.0 * 100.0 - 50.0 * 50.0);
	CDPoint x1(0, 0), x2(0, 0);
	struct Case
	{
		const char* what;
		CDPoint mid, dir;
		const CObArc* pArc;
		CDPoint x1, x2;  // the points kept after the call
		double dLen;
	};
	const Case cases[] = {
	    // Nothing met yet: the points stay (0, 0); 60,000 away gives 0.
	    {"first miss", CDPoint(60000, 0), CDPoint(0, 1), pArc, CDPoint(0, 0), CDPoint(0, 0), 0.0},
	    {"hit", CDPoint(50, -200), CDPoint(0, 1), pArc, CDPoint(50, yHit), CDPoint(0, 0), 200.0 + yHit},
	    // Meets the circle at 120 and 240 degrees only: no crossing.
	    {"circle only", CDPoint(-50, -200), CDPoint(0, 1), pArc, CDPoint(50, yHit), CDPoint(0, 0),
	     std::hypot(100.0, 200.0 + yHit)},
	    {"no arc", CDPoint(50, 0), CDPoint(0, 1), nullptr, CDPoint(50, yHit), CDPoint(0, 0), yHit},
	};
	for (const Case& c : cases)
	{
		EXPECT_NEAR(deck_plan_draw::BreakArcLength(c.mid, c.dir, c.pArc, x1, x2), c.dLen, 1e-6) << c.what;
		EXPECT_NEAR(x1.x, c.x1.x, 1e-6) << c.what;
		EXPECT_NEAR(x1.y, c.x1.y, 1e-6) << c.what;
		EXPECT_NEAR(x2.x, c.x2.x, 1e-6) << c.what;
		EXPECT_NEAR(x2.y, c.x2.y, 1e-6) << c.what;
	}
	// A single crossing leaves the second point as it was.
	x2 = CDPoint(7, 7);
	deck_plan_draw::BreakArcLength(CDPoint(50, -200), CDPoint(0, 1), pArc, x1, x2);
	EXPECT_NEAR(x2.x, 7.0, 1e-9);
	EXPECT_NEAR(x2.y, 7.0, 1e-9);
}
}  // namespace deck_plan_rebar_test
