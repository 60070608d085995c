// The plan marks of the deck on the fake bridge: the placement rules, the
// span slots, and each mark family's groups, names and points.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/tests/RimvoMarksFixture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rimvo_marks_test
{
// The y of every point (the fake's offset is -y).
std::vector<double> Ys(const CDPointArray& pts)
{
	std::vector<double> out;
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
		out.push_back(pts.GetAt(i).y);
	return out;
}

void ExpectYs(const CDPointArray& pts, std::vector<double> want)
{
	const std::vector<double> got = Ys(pts);
	ASSERT_EQ(got.size(), want.size());
	for (size_t i = 0; i < got.size(); ++i)
		EXPECT_NEAR(got[i], want[i], 1e-6) << i;
}

void ExpectPoint(const CDPoint& got, double x, double y)
{
	EXPECT_NEAR(got.x, x, 1e-6);
	EXPECT_NEAR(got.y, y, 1e-6);
}

TEST_F(RimvoMarks, OffsetsAndSidesOfPlanPoints)
{
	struct Case
	{
		CDPoint pt;
		double dOffset;
		long nSide;
	};
	// The dividing line of the fake slab (edges -5000 and 5000) is the
	// alignment itself.
	const Case cases[] = {
	    {CDPoint(5000, -0.9), 0.0, 0},    // within 1.0: on the line
	    {CDPoint(5000, -1.0), 1.0, 1},    // 1.0 to the right
	    {CDPoint(5000, 2.5), -2.5, -1},   // left
	    {CDPoint(9000, -3000), 3000.0, 1},
	};
	for (const Case& c : cases)
	{
		EXPECT_NEAR(m_deck.GetDistByXyPos(c.pt), c.dOffset, 1e-9) << c.pt.y;
		EXPECT_EQ(m_deck.GetXyPosIDWhereInSlabHDan(c.pt), c.nSide) << c.pt.y;
	}
	// A slab off the alignment moves the dividing line, not the offsets.
	m_deck.SetSlabEdgesAtStart([](double& l, double& r) {
		l = 0.0;
		r = 8000.0;
		return true;
	});
	EXPECT_EQ(m_deck.GetXyPosIDWhereInSlabHDan(CDPoint(5000, -3000)), -1);
	EXPECT_EQ(m_deck.GetXyPosIDWhereInSlabHDan(CDPoint(5000, -4000.5)), 0);
	EXPECT_NEAR(m_deck.GetDistByXyPos(CDPoint(5000, -3000)), 3000.0, 1e-9);
}

TEST_F(RimvoMarks, PointOfABarAtAnOffset)
{
	// A square bar in either direction: the point at offset 1000 lies 1000
	// right of the alignment.
	const CTwinVector across(CDPoint(5000, 4950), CDPoint(5000, -4950), 0, 0.0);
	const CTwinVector back(CDPoint(5000, -4950), CDPoint(5000, 4950), 0, 0.0);
	for (const CTwinVector& tv : {across, back})
	{
		const CDPoint pt = m_deck.GetXyPosByTwinVectorAndDist(tv, 1000.0);
		EXPECT_NEAR(pt.x, 5000.0, 1e-6);
		EXPECT_NEAR(pt.y, -1000.0, 1e-6);
	}
	// A skewed bar: the point stays on the bar and at the lateral offset
	// asked for, not that distance along the bar; bars at 45 and 60 degrees,
	// offsets to either side.
	struct Skew
	{
		CTwinVector tv;
		double dDist;
	};
	const double c60 = 1000.0 / std::sqrt(3.0);  // 60 degrees to the alignment
	const Skew skews[] = {
	    {CTwinVector(CDPoint(4000, 1000), CDPoint(6000, -1000), 0, 0.0), 500.0},
	    {CTwinVector(CDPoint(5000 - c60, 1000), CDPoint(5000 + c60, -1000), 0, 0.0), -5000.0},
	    {CTwinVector(CDPoint(5000 + c60, -1000), CDPoint(5000 - c60, 1000), 0, 0.0), 3000.0},
	};
	for (const Skew& s : skews)
	{
		const CDPoint pt = m_deck.GetXyPosByTwinVectorAndDist(s.tv, s.dDist);
		EXPECT_NEAR(m_deck.GetDistByXyPos(pt), s.dDist, 1e-6) << s.dDist;
		// On the bar's line: the cross product with the bar direction is 0.
		const CDPoint a(s.tv.m_v1.x, s.tv.m_v1.y), b(s.tv.m_v2.x, s.tv.m_v2.y);
		const double cross = (b.x - a.x) * (pt.y - a.y) - (b.y - a.y) * (pt.x - a.x);
		EXPECT_NEAR(cross / std::hypot(b.x - a.x, b.y - a.y), 0.0, 1e-6) << s.dDist;
	}
	// A bar along the alignment never meets it: its first point.
	const CTwinVector along(CDPoint(4000, 100), CDPoint(6000, 100), 0, 0.0);
	const CDPoint first = m_deck.GetXyPosByTwinVectorAndDist(along, 500.0);
	EXPECT_EQ(first, CDPoint(4000, 100));
}

TEST_F(RimvoMarks, MarksBetweenDistributionBars)
{
	CTwinVectorArray bars;
	bars.Add(CTwinVector(CDPoint(5000, 4950), CDPoint(5000, -4950), 0, 0.0));
	// Bars at 100, 200, 500, 800, 1100 from the side line: midpoints 150,
	// 350, 650, 950; read from the right the run is reversed: 450, 750, 950,
	// 1050.
	const CDPointArray run = Points({CDPoint(2, 100), CDPoint(3, 300)});
	struct Case
	{
		double dRatio;
		BOOL bLeft;
		double dOffset;
	};
	const Case cases[] = {
	    // Target 700 from the left side line (-4950): midpoint 650.
	    {700.0 / 9900.0, TRUE, -4950.0 + 650.0},
	    // Target 700 from the right side line (4950): midpoint 750.
	    {1.0 - 700.0 / 9900.0, FALSE, 4950.0 - 750.0},
	    // Beyond the run: its last midpoint.
	    {0.5, TRUE, -4950.0 + 950.0},
	};
	for (const Case& c : cases)
	{
		const CDPointArray pts = m_deck.GetMarkPosArr(&bars, run, c.dRatio, c.bLeft);
		ASSERT_EQ(pts.GetSize(), 1);
		EXPECT_NEAR(-pts.GetAt(0).y, c.dOffset, 1e-6) << c.dRatio;
	}
	// A run of one bar has no midpoint: the mark stands on the side line.
	const CDPointArray one = m_deck.GetMarkPosArr(&bars, CDPointArray(), 0.3, TRUE);
	EXPECT_NEAR(-one.GetAt(0).y, -4950.0, 1e-6);
	CTwinVectorArray none;
	EXPECT_EQ(m_deck.GetMarkPosArr(&none, run, 0.5, TRUE).GetSize(), 0);

	// From the bar start: the midpoint nearest to 600 is 650; the short bar
	// gets no mark.
	bars.Add(CTwinVector(CDPoint(6000, 4950), CDPoint(6000, 4400), 0, 0.0));
	const CDPointArray fromStt = m_deck.GetMarkPosArrByLenFrStt(&bars, run, 600.0, TRUE);
	ASSERT_EQ(fromStt.GetSize(), 1);
	EXPECT_NEAR(fromStt.GetAt(0).y, 4950.0 - 650.0, 1e-6);
}

TEST_F(RimvoMarks, CircleTestAndLookUpByName)
{
	const CDPoint c(100, 100);
	EXPECT_TRUE(m_deck.IsPointInCircle(CDPoint(199.999, 100), c, 100.0));
	EXPECT_FALSE(m_deck.IsPointInCircle(CDPoint(200, 100), c, 100.0));
	EXPECT_FALSE(m_deck.IsPointInCircle(CDPoint(160, 180), c, 100.0));

	m_deck.m_arrMarkPosPlan[3].emplace_back("A", Points({CDPoint(1, 1)}));
	m_deck.m_arrMarkPosPlan[3].emplace_back("B", Points({CDPoint(2, 2)}));
	m_deck.m_arrMarkPosPlan[3].emplace_back("A", Points({CDPoint(3, 3), CDPoint(4, 4)}));
	const CDPointArray a = m_deck.GetArrMarkPosPlanByName(3, "A");
	ASSERT_EQ(a.GetSize(), 2);
	EXPECT_EQ(a.GetAt(0), CDPoint(3, 3));
	EXPECT_EQ(m_deck.GetArrMarkPosPlanByName(3, "C").GetSize(), 0);
	for (long n : {-1L, 2L, 20L, 40L})
		EXPECT_EQ(m_deck.GetArrMarkPosPlanByName(n, "A").GetSize(), 0) << n;
}

TEST_F(RimvoMarks, SpanSlotsOutsideTheBridgeOrTheStoreKeepEverything)
{
	m_pFake->MakeThreeSpans();
	for (auto& list : m_deck.m_arrMarkPosPlan)
		list.emplace_back("OLD", CDPointArray());
	for (long n : {-1L, 3L, 19L, 20L, 100L})
		m_deck.MakeRebarMarkPosPlan(n, 50.0);
	for (const auto& list : m_deck.m_arrMarkPosPlan)
		ASSERT_EQ(NamesOf(list), std::vector<std::string>{"OLD"});
	EXPECT_EQ(CRimvoData::kMaxMarkSpans, 20);

	// A span of the bridge: its list is replaced, the others stay.
	m_deck.MakeRebarMarkPosPlan(1, 50.0);
	EXPECT_EQ(NamesOf(m_deck.m_arrMarkPosPlan[0]), std::vector<std::string>{"OLD"});
	EXPECT_EQ(NamesOf(m_deck.m_arrMarkPosPlan[2]), std::vector<std::string>{"OLD"});
	EXPECT_TRUE(m_deck.GetArrMarkPosPlanByName(1, "OLD").GetSize() == 0);
	for (const std::string& s : NamesOf(m_deck.m_arrMarkPosPlan[1]))
		EXPECT_NE(s, "OLD");
}

TEST_F(RimvoMarks, SlabEndDistributionMarksGoToTheEndSpans)
{
	m_deck.m_arrCTCBeryukDan[0] = Points({CDPoint(10, 200)});
	m_deck.m_arrCTCBeryukDan[1] = Points({CDPoint(10, 200)});
	m_deck.m_arrRebarCycleJongLeft.resize(1);
	auto endNames = [&](long nJigan) {
		m_deck.MakeRebarMarkPosPlan(nJigan, 50.0);
		std::vector<std::string> out;
		for (const std::string& s : NamesOf(m_deck.m_arrMarkPosPlan[nJigan]))
			if (s.rfind("배력단부", 0) == 0)
				out.push_back(s);
		return out;
	};
	// Equal diameters: the whole width is the centre strip.
	EXPECT_EQ(endNames(0), (std::vector<std::string>{"배력단부상면STT", "배력단부하면2STT", "배력단부상면END",
	                                                  "배력단부하면2END"}));
	m_pFake->MakeThreeSpans();
	EXPECT_EQ(endNames(0), (std::vector<std::string>{"배력단부상면STT", "배력단부하면2STT"}));
	EXPECT_TRUE(endNames(1).empty());
	EXPECT_EQ(endNames(2), (std::vector<std::string>{"배력단부상면END", "배력단부하면2END"}));
}

// Main bars of the upper face on one span whose plan is cut: bars at
// stations 2000 to 5500 before the cut (drawn), 23000 to 26500 after it.
class RimvoMainMarks : public RimvoMarks
{
protected:
	void SetUp() override
	{
		RimvoMarks::SetUp();
		m_deck.m_arrLengthPlanCut = Values({10000, 10000, 10000});
		m_deck.m_arrCTCBeryukDan[0] = Points({CDPoint(48, 200)});
		m_deck.m_arrCTCBeryukCen[0] = Points({CDPoint(48, 200)});
	}
	void AddBars(int nZone, int nCycle, int nShape, double dFrom, double dTo, std::initializer_list<double> stations)
	{
		for (double s : stations)
			m_deck.GetMainRebarArr(TRUE, 0)->push_back(PlanBar(nZone, nCycle, nShape, s, dFrom, dTo));
	}
	void AddSplitBars(int nZone, int nCycle, int nShape, double dFrom, double dTo)
	{
		AddBars(nZone, nCycle, nShape, dFrom, dTo, {2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500});
		AddBars(nZone, nCycle, nShape, dFrom, dTo, {23000, 23500, 24000, 24500, 25000, 25500, 26000, 26500});
	}
};

TEST_F(RimvoMainMarks, GroupsByTheSideOfTheDividingLine)
{
	// Same end and general bars: the undivided layout.
	m_deck.AddRebarCycleBySection(SECTION_DAN, Cycle({1, 1, 1, 1, 0.6}, {}));
	AddSplitBars(0, 0, 0, -4950, -100);  // left half: half way along the bar
	AddSplitBars(0, 0, 1, -4950, 4950);  // starts on the dividing line: a quarter
	AddSplitBars(0, 0, 2, 100, 4950);    // right half: not on the upper face
	AddBars(0, 0, 3, -4950, -100, {13000, 14000, 15000});  // inside the cut: not drawn
	AddSplitBars(0, 0, 4, -4950, -100);  // 0.6 is not used
	CRimvoData::MarkList list;
	m_deck.MakeRebarMarkPosPlanMain(0, TRUE, list);
	ASSERT_EQ(NamesOf(list), (std::vector<std::string>{"전체상면STT1-1Cycle", "전체상면END1-1Cycle",
	                                                    "전체상면STT2-1Cycle", "전체상면END2-1Cycle",
	                                                    "전체상면STT4-1Cycle", "전체상면END4-1Cycle"}));
	// Shape 1: target -2525, 2425 from the side line, midpoint 2500.
	// Shape 2: target -2475, 2475 from it, midpoint 2500 as well.
	for (int k : {0, 2})
	{
		const CDPointArray& before = list[static_cast<size_t>(k)].second;
		const CDPointArray& after = list[static_cast<size_t>(k) + 1].second;
		ASSERT_EQ(before.GetSize(), 8);
		ASSERT_EQ(after.GetSize(), 8);
		ExpectPoint(before.GetAt(0), 2000, 2450);
		ExpectPoint(after.GetAt(7), 26500, 2450);
	}
	EXPECT_EQ(list[4].second.GetSize(), 0);
	EXPECT_EQ(list[5].second.GetSize(), 0);
}

TEST_F(RimvoMainMarks, EndZonesByTheSpansOfTheBridge)
{
	m_deck.m_dDiaRebar[1][0] = 16.0;  // end-zone bars differ: the divided layout
	m_deck.AddRebarCycleBySection(SECTION_DAN, Cycle({1}, {}));
	m_deck.AddRebarCycleBySection(SECTION_CEN, Cycle({1}, {}));
	AddBars(-1, 0, 0, -4950, -100, {1500, 1700});
	AddBars(1, 0, 0, -4950, -100, {30000, 30300});
	AddSplitBars(0, 0, 0, -4950, -100);
	auto marks = [&](long nJigan) {
		CRimvoData::MarkList list;
		m_deck.MakeRebarMarkPosPlanMainDiv(nJigan, TRUE, list);
		return list;
	};
	// One span: start zone then end zone, each whole, then the general
	// zone split at the cut.
	const CRimvoData::MarkList one = marks(0);
	ASSERT_EQ(NamesOf(one), (std::vector<std::string>{"단부상면STT1-1Cycle", "단부상면END1-1Cycle",
	                                                   "일반부상면STT1-1Cycle", "일반부상면END1-1Cycle"}));
	ExpectYs(one[0].second, {2450, 2450});
	EXPECT_NEAR(one[1].second.GetAt(1).x, 30300.0, 1e-6);

	m_pFake->MakeThreeSpans();
	m_deck.m_arrLengthPlanCut = Values({4000, 3000, 6000, 3000, 6000, 3000, 5000});
	EXPECT_EQ(NamesOf(marks(0))[0], "단부상면1-1Cycle");
	EXPECT_NEAR(marks(0)[0].second.GetAt(0).x, 1500.0, 1e-6);
	for (const std::string& s : NamesOf(marks(1)))
		EXPECT_EQ(s.rfind("단부", 0), std::string::npos) << s;
	EXPECT_EQ(NamesOf(marks(2))[0], "단부상면1-1Cycle");
	EXPECT_NEAR(marks(2)[0].second.GetAt(0).x, 30000.0, 1e-6);
}

TEST_F(RimvoMainMarks, LowerFaceLayoutFollowsHunchGirdersAndTaper)
{
	// Lower-face bars in the right half of the plan: shape 0 takes part in
	// the cycles, shapes 1 and 2 are found by name only.
	m_deck.m_arrCTCBeryukDan[1] = Points({CDPoint(48, 200)});
	m_deck.m_arrCTCBeryukCen[1] = Points({CDPoint(48, 200)});
	m_deck.AddRebarCycleBySection(SECTION_DAN, Cycle({}, {1, 0, 0}));
	m_deck.AddRebarCycleBySection(SECTION_CEN, Cycle({}, {1, 0, 0}));
	std::vector<_REBAR_PLAN>& lower = *m_deck.GetMainRebarArr(FALSE, 0);
	auto add = [&](int nZone, int nShape, const char* szName, std::initializer_list<double> stations) {
		for (double s : stations)
			lower.push_back(PlanBar(nZone, 0, nShape, s, 100, 4950, szName));
	};
	const std::initializer_list<double> split = {2000, 2500, 3000, 3500, 23000, 23500, 24000, 24500};
	add(-1, 0, "", {1500, 1700});
	add(1, 0, "", {30000, 30300});
	add(0, 0, "우측거더상면", split);
	add(0, 1, "중앙부거더상면", split);
	add(0, 2, "가로보상부전체", split);

	using Names = std::vector<std::string>;
	const Names undivided = {"전체하면STT1-1Cycle", "전체하면END1-1Cycle"};
	const Names general = {"단부하면STT1-1Cycle", "단부하면END1-1Cycle", "일반부하면STT1-1Cycle",
	                       "일반부하면END1-1Cycle"};
	const Names overGirders = {"단부하면STT1-1Cycle",   "단부하면END1-1Cycle",   "일반부외측거더하면STT",
	                           "일반부외측거더하면END", "일반부중앙가로보부하면STT", "일반부중앙가로보부하면END",
	                           "일반부우측거더상면STT", "일반부우측거더상면END"};
	Names threeGirders = overGirders;
	threeGirders.insert(threeGirders.begin() + 4, {"일반부중앙거더하면STT", "일반부중앙거더하면END"});
	struct Case
	{
		const char* what;
		double dHunch;
		long nGirders;
		double dTaper;
		bool bEndBarsDiffer;
		Names want;
	};
	const Case cases[] = {
	    {"flat slab, same bars", 0.0, 2, 0.0, false, undivided},
	    {"negative taper: no taper", 0.0, 2, -50.0, true, undivided},
	    {"flat start, other end bars", 0.0, 2, 0.0, true, general},
	    {"tapered start", 0.0, 2, 200.0, false, general},
	    {"hunch on one girder is simple", 50.0, 1, 0.0, false, undivided},
	    {"hunch over two girders", 50.0, 2, 0.0, false, overGirders},
	    {"hunch over three girders", 50.0, 3, 0.0, false, threeGirders},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		m_pFake->m_dims.dHh = c.dHunch;
		m_pFake->m_dims.dDs = c.dTaper;
		m_pFake->m_nGirders = c.nGirders;
		m_deck.m_dDiaRebar[7][0] = c.bEndBarsDiffer ? 16.0 : 0.0;
		CRimvoData::MarkList list;
		m_deck.MakeRebarMarkPosPlanMain(0, FALSE, list);
		EXPECT_EQ(NamesOf(list), c.want);
		// The girder groups hold one mark per bar on each side of the cut.
		if (const CDPointArray* pOuter = Find(list, "일반부외측거더하면STT"))
		{
			EXPECT_EQ(pOuter->GetSize(), 4);
			EXPECT_EQ(Find(list, "일반부외측거더하면END")->GetSize(), 4);
		}
	}
}

TEST_F(RimvoMainMarks, LowerGirderGroupsStandBetweenDistributionBarsOfAnUnevenRun)
{
	// Lower distribution bars from the left side line (-4950): 100, then
	// every 200 (offsets -4850 + 200 k); read from the right side line
	// (4950) they stand at 200, 400, ..., 9800, 9900.
	m_deck.m_arrCTCBeryukCen[1] = Points({CDPoint(1, 100), CDPoint(49, 200)});
	m_deck.AddRebarCycleBySection(SECTION_CEN, Cycle({}, {1, 0, 0}));
	m_pFake->m_dims.dHh = 50.0;
	m_pFake->m_nGirders = 3;
	std::vector<_REBAR_PLAN>& lower = *m_deck.GetMainRebarArr(FALSE, 0);
	lower.push_back(PlanBar(-1, 0, 0, 1500, 100, 4950, ""));
	lower.push_back(PlanBar(1, 0, 0, 30300, 100, 4950, ""));
	for (const char* szName : {"중앙부거더상면", "가로보상부전체", "우측거더상면"})
		for (double s : {2000.0, 2500.0, 3000.0, 3500.0, 23000.0, 23500.0, 24000.0, 24500.0})
			lower.push_back(PlanBar(0, 0, 0, s, 100, 4950, szName));
	CRimvoData::MarkList list;
	m_deck.MakeRebarMarkPosPlanMainLowerEtc(0, list);
	ASSERT_EQ(list.size(), 6u);
	// Half way along the bars lies 2425 from the right side line; the
	// nearest midpoint between two bars from it is 2500: offset 2450, half
	// way between the bars at 2350 and 2550.
	for (const auto& entry : list)
	{
		SCOPED_TRACE(std::string(entry.first));
		ExpectYs(entry.second, {-2450, -2450, -2450, -2450});
	}
}

TEST_F(RimvoMarks, SkewMarksOnTheEndSpansOfThreeWithTheirOwnCycles)
{
	m_pFake->MakeThreeSpans();
	m_pFake->m_vAngStt = CDPoint(0.5, std::sqrt(0.75));
	m_deck.m_arrCTCBeryukDan[0] = Points({CDPoint(48, 200)});
	m_deck.m_arrCTCBeryukDan[1] = Points({CDPoint(48, 200)});
	// The start zone has one cycle (names without the cycle); the end zone
	// two, whose first labels its second shape only.
	m_deck.AddRebarCycleBySection(SECTION_SKEW_STT, Cycle({1}, {1}));
	m_deck.AddRebarCycleBySection(SECTION_SKEW_END, Cycle({0, 1}, {0, 1}));
	m_deck.AddRebarCycleBySection(SECTION_SKEW_END, Cycle({0, 0}, {0, 0}));
	for (double s : {1200.0, 1400.0})
	{
		m_deck.GetSabogangArr(TRUE, TRUE, 0)->push_back(PlanBar(-1, 0, 0, s, -4950, -100));
		m_deck.GetSabogangArr(TRUE, FALSE, 0)->push_back(PlanBar(-1, 0, 0, s, 100, 4950));
	}
	for (double s : {30500.0, 30700.0})
	{
		m_deck.GetSabogangArr(FALSE, TRUE, 0)->push_back(PlanBar(1, 0, 1, s, -4950, -100));
		m_deck.GetSabogangArr(FALSE, FALSE, 0)->push_back(PlanBar(1, 0, 1, s, 100, 4950));
	}
	auto marks = [&](long nJigan) {
		CRimvoData::MarkList list;
		m_deck.MakeRebarMarkPosPlanSkew(nJigan, list);
		return NamesOf(list);
	};
	EXPECT_EQ(marks(0), (std::vector<std::string>{"시점사보강상면1", "시점사보강하면1", "시점사각주철근상면",
	                                               "시점사각주철근하면"}));
	EXPECT_TRUE(marks(1).empty());
	EXPECT_EQ(marks(2), (std::vector<std::string>{"종점사보강상면2", "종점사보강하면2", "종점사각주철근상면",
	                                               "종점사각주철근하면"}));
	// No skew bars on the upper face at the start: that corner has no skew
	// bar marks, the lower face and the skew-zone main bars keep theirs.
	m_deck.GetSabogangArr(TRUE, TRUE, 0)->clear();
	EXPECT_EQ(marks(0), (std::vector<std::string>{"시점사보강하면1", "시점사각주철근상면", "시점사각주철근하면"}));
	// A bridge of one span without skew bars at its start: the end still
	// gets its skew-zone main-bar marks.
	m_pFake->m_nSpans = 1;
	m_deck.GetSabogangArr(TRUE, FALSE, 0)->clear();
	const std::vector<std::string> one = marks(0);
	for (const char* sz : {"종점사각주철근상면", "종점사각주철근하면"})
		EXPECT_NE(std::find(one.begin(), one.end(), std::string(sz)), one.end()) << sz;
}

TEST_F(RimvoMarks, SkewZoneMainBarsAreMarkedOnlyWhereTheyReach)
{
	// Left side line -4950; the midpoint nearest to 1000 of bars every 200
	// is 900: the mark offset is -4050.
	const CDPointArray run = Points({CDPoint(48, 200)});
	CTwinVectorArray bars;
	bars.Add(CTwinVector(CDPoint(2000, 4950), CDPoint(2000, 3000), 0, 0.0));     // ends at -3000
	bars.Add(CTwinVector(CDPoint(2100, 4950), CDPoint(2100, 4050), 0, 0.0));     // ends at the mark
	bars.Add(CTwinVector(CDPoint(2200, 4000), CDPoint(2200, -4950), 0, 0.0));    // starts at -4000
	// Towards the second point: every bar whose far end lies beyond the
	// mark; the bar ending exactly at it gets none.
	const CDPointArray toSecond = m_deck.GetMarkPosArrAtMainSkew(&bars, run, TRUE, TRUE);
	ASSERT_EQ(toSecond.GetSize(), 2);
	ExpectPoint(toSecond.GetAt(0), 2000, 4050);
	EXPECT_NEAR(toSecond.GetAt(1).x, 2200.0, 1e-6);
	const CDPointArray fromFirst = m_deck.GetMarkPosArrAtMainSkew(&bars, run, TRUE, FALSE);
	ASSERT_EQ(fromFirst.GetSize(), 2);  // bars whose first point lies left of the mark
	EXPECT_NEAR(fromFirst.GetAt(1).x, 2100.0, 1e-6);
}

TEST_F(RimvoMarks, SlabEndStripsAndCycles)
{
	// 14 bars 200 apart: a left strip of 6 (up to 1000 from the edge), a
	// right strip of 4 (600) and 4 between; every diameter differs.
	m_deck.m_arrCTCBeryukDan[0] = Points({CDPoint(13, 200)});
	m_deck.m_dDistLC = 1000.0;
	m_deck.m_dDistRC = 600.0;
	m_deck.m_dDiaRebar[5][0] = 13.0;
	m_deck.m_dDiaRebar[5][1] = 16.0;
	m_deck.m_dDiaRebar[5][2] = 19.0;
	m_deck.m_arrCTCMainRebar[0] = Points({CDPoint(20, 250)});
	m_deck.m_arrRebarCycleJongLeft.resize(1);
	CRimvoData::MarkList one;
	m_deck.MakeRebarMarkPosPlanBeryukDanAtNoSkew(one, TRUE, TRUE, 50.0);
	ASSERT_EQ(NamesOf(one), (std::vector<std::string>{"배력단부상면LSTT", "배력단부상면STT", "배력단부상면RSTT"}));
	// From the left side line (y 4950) across the slab: the left strip
	// takes p0..p5, the centre (after 6) p6..p9, the right (after 6 + 4)
	// p10..p13: each strip its own bars, none of another strip's.
	ExpectYs(one[0].second, {4950, 4750, 4550, 4350, 4150, 3950});
	ExpectYs(one[1].second, {3750, 3550, 3350, 3150});
	ExpectYs(one[2].second, {2950, 2750, 2550, 2350});

	// Two cycles alternate bar by bar; the upper names carry the cycle
	// right after STT, the lower ones after a hyphen.
	m_deck.m_arrRebarCycleJongLeft.resize(2);
	CRimvoData::MarkList two;
	m_deck.MakeRebarMarkPosPlanBeryukDanAtNoSkew(two, TRUE, TRUE, 50.0);
	ASSERT_EQ(two.size(), 6u);
	EXPECT_EQ(std::string(two[0].first), "배력단부상면LSTT1Cycle");
	ExpectYs(two[0].second, {4950, 4550, 4150});
	EXPECT_EQ(std::string(two[3].first), "배력단부상면LSTT2Cycle");
	ExpectYs(two[3].second, {4750, 4350, 3950});
	// The second cycle's marks stand 25 drawing units further along.
	EXPECT_GT(two[3].second.GetAt(0).x, two[0].second.GetAt(0).x);

	m_deck.m_arrCTCBeryukDan[1] = Points({CDPoint(13, 200)});
	CRimvoData::MarkList lower;
	m_deck.MakeRebarMarkPosPlanBeryukDanAtNoSkew(lower, FALSE, FALSE, 50.0);
	ASSERT_FALSE(lower.empty());
	EXPECT_EQ(std::string(lower[0].first), "배력단부하면2END-1Cycle");
}

// A slab 10,000 wide at its start and 6,000 wide at its end.
class CNarrowingSlabFake : public rimvo_marks_test::CMarkFakeBridge
{
public:
	double GetWidthAct(double dSta) const override { return dSta < 16000.0 ? 10000.0 : 6000.0; }
};

TEST_F(RimvoMarks, SlabEndMarksStopAtTheSlabMiddleOfTheirSideLines)
{
	// The side lines of both slab ends are taken near the slab start (y
	// 4950 and -4950): on either face and at either end the marks stop at
	// the middle between them, half of the 10,000 there less the side
	// cover, whatever the width at the slab end.
	m_deck.SetBridgeLink(std::make_shared<CNarrowingSlabFake>());
	m_deck.m_dDistLC = 1000.0;
	m_deck.m_dDistRC = 600.0;
	m_deck.m_arrCTCMainRebar[0] = Points({CDPoint(20, 250)});
	m_deck.m_arrCTCMainRebar[4] = Points({CDPoint(20, 250)});
	m_deck.m_arrRebarCycleJongLeft.resize(1);
	// 41 bars 200 apart on each face, from the face's side line: 25 lie
	// short of 4,950.
	m_deck.m_arrCTCBeryukDan[0] = Points({CDPoint(40, 200)});
	m_deck.m_arrCTCBeryukDan[1] = Points({CDPoint(40, 200)});
	struct Case
	{
		const char* what;
		BOOL bStt, bUpper;
	} cases[] = {
	    {"upper face at the start", TRUE, TRUE},
	    {"lower face at the start", TRUE, FALSE},
	    {"upper face at the end", FALSE, TRUE},
	    {"lower face at the end", FALSE, FALSE},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		CRimvoData::MarkList list;
		m_deck.MakeRebarMarkPosPlanBeryukDanAtNoSkew(list, c.bStt, c.bUpper, 50.0);
		std::vector<double> ys;
		for (const auto& e : list)
			for (INT_PTR i = 0; i < e.second.GetSize(); ++i)
				ys.push_back(e.second.GetAt(i).y);
		EXPECT_EQ(ys.size(), 25u);
		if (ys.empty())
			continue;
		// The innermost mark 4,800 from its side line.
		const double innermost = c.bUpper ? *std::min_element(ys.begin(), ys.end())
		                                  : *std::max_element(ys.begin(), ys.end());
		EXPECT_NEAR(innermost, c.bUpper ? 150.0 : -150.0, 1e-6);
	}
}

TEST_F(RimvoMarks, SlabEndMarksFollowTheSkewedEndWhereSkewBarsLie)
{
	// The slab start turned to 60 degrees; the fake's slab-end corners lie
	// on the line x = 1000 (left corner first), so the bars of the corner
	// run across along it, spread by 1 / sin 60.
	const double sin60 = std::sqrt(0.75);
	m_pFake->m_vAngStt = CDPoint(0.5, sin60);
	m_deck.m_arrCTCBeryukDan[0] = Points({CDPoint(13, 200)});
	m_deck.m_arrCTCSabogang[0] = Points({CDPoint(10, 125)});
	m_deck.m_arrRebarCycleJongLeft.resize(1);
	CRimvoData::MarkList list;
	m_deck.MakeRebarMarkPosPlanBeryukDanAtSkew(list, TRUE, TRUE, 50.0);
	ASSERT_EQ(NamesOf(list), std::vector<std::string>{"배력단부상면STT"});
	const CDPointArray& pts = list[0].second;
	ASSERT_EQ(pts.GetSize(), 14);
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
	{
		EXPECT_NEAR(pts.GetAt(i).x, pts.GetAt(0).x, 1e-6);
		EXPECT_NEAR(pts.GetAt(0).y - pts.GetAt(i).y, 200.0 * static_cast<double>(i) / sin60, 1e-6) << i;
	}
	// Without skew bars at the corner the upper face appends nothing here.
	m_deck.m_arrCTCSabogang[0].RemoveAll();
	list.clear();
	m_deck.MakeRebarMarkPosPlanBeryukDanAtSkew(list, TRUE, TRUE, 50.0);
	EXPECT_TRUE(list.empty());
}

TEST_F(RimvoMarks, LowerSlabEndMarksReadTheMainBarsFromTheirOwnSlabEnd)
{
	// The right edge's main bars: one space of 100 at the slab start, then
	// 40 of 250.  Read from the slab end the midpoints lie 125 + 250k from
	// it, read from the start 50 or 225 + 250k.  The lower-face marks of a
	// square slab end stand between the same two main bars whichever of
	// the two operations places them.
	m_deck.m_arrCTCMainRebar[4] = Points({CDPoint(1, 100), CDPoint(40, 250)});
	m_deck.m_arrCTCBeryukDan[1] = Points({CDPoint(13, 200)});
	m_deck.m_dDistLC = 1000.0;
	m_deck.m_dDistRC = 600.0;
	m_deck.m_arrRebarCycleJongLeft.resize(1);
	for (const BOOL bStt : {TRUE, FALSE})
	{
		SCOPED_TRACE(bStt ? "slab start" : "slab end");
		CRimvoData::MarkList plain, skew;
		m_deck.MakeRebarMarkPosPlanBeryukDanAtNoSkew(plain, bStt, FALSE, 50.0);
		m_deck.MakeRebarMarkPosPlanBeryukDanAtSkew(skew, bStt, FALSE, 50.0);
		ASSERT_EQ(NamesOf(skew), NamesOf(plain));
		ASSERT_FALSE(plain.empty());
		for (size_t i = 0; i < plain.size(); ++i)
		{
			ASSERT_EQ(skew[i].second.GetSize(), plain[i].second.GetSize()) << i;
			for (INT_PTR k = 0; k < plain[i].second.GetSize(); ++k)
			{
				EXPECT_NEAR(skew[i].second.GetAt(k).x, plain[i].second.GetAt(k).x, 1e-6) << i;
				EXPECT_NEAR(skew[i].second.GetAt(k).y, plain[i].second.GetAt(k).y, 1e-6) << i;
			}
		}
	}
}

TEST_F(RimvoMarks, GeneralAndSupportGroupsOfThreeSpans)
{
	m_pFake->MakeThreeSpans();
	for (int f : {0, 1})
	{
		m_deck.m_arrCTCBeryukCen[f] = Points({CDPoint(10, 300)});
		m_deck.m_arrCTCBeryukJijum[f] = Points({CDPoint(10, 300)});
	}
	m_deck.m_arrCTCMainRebar[0] = Points({CDPoint(100, 250)});
	m_deck.m_arrCTCMainRebar[4] = Points({CDPoint(100, 250)});
	m_deck.m_arrRebarCycleJongLeft.resize(1);
	auto names = [&](long nJigan) {
		CRimvoData::MarkList list;
		m_deck.MakeRebarMarkPosPlanBeryukGen(nJigan, list, TRUE, 50.0);
		m_deck.MakeRebarMarkPosPlanBeryukJijum(nJigan, list, TRUE, 50.0);
		return list;
	};
	EXPECT_EQ(NamesOf(names(0)), (std::vector<std::string>{"배력일반부상면1", "배력지점부상면1"}));
	EXPECT_EQ(NamesOf(names(1)), (std::vector<std::string>{"배력지점부상면1", "배력지점부상면2"}));
	EXPECT_EQ(NamesOf(names(2)), (std::vector<std::string>{"배력일반부상면3", "배력지점부상면2"}));
	// A support group starts at its base point on the left side line and
	// goes across to the slab middle: the base, then the 10 bars.
	const CRimvoData::MarkList mid = names(1);
	ASSERT_EQ(mid[0].second.GetSize(), 11);
	EXPECT_NEAR(mid[0].second.GetAt(0).y, 4950.0, 1e-6);
	EXPECT_NEAR(mid[0].second.GetAt(10).y, 4950.0 - 3000.0, 1e-6);
	// Group A stands after support 1 (11000), group B before support 2.
	EXPECT_GT(mid[0].second.GetAt(0).x, 11000.0);
	EXPECT_LT(mid[1].second.GetAt(0).x, 21000.0);

	// Two cycles: cycle 0 keeps the base point and every second bar.
	m_deck.m_arrRebarCycleJongLeft.resize(2);
	CRimvoData::MarkList two;
	m_deck.MakeRebarMarkPosPlanBeryukJijum(1, two, TRUE, 50.0);
	ASSERT_EQ(NamesOf(two), (std::vector<std::string>{"배력지점부상면1-1Cycle", "배력지점부상면2-1Cycle",
	                                                   "배력지점부상면1-2Cycle", "배력지점부상면2-2Cycle"}));
	EXPECT_NEAR(two[0].second.GetAt(0).y, 4950.0, 1e-6);
	EXPECT_NEAR(two[2].second.GetAt(0).y, 4950.0 - 300.0, 1e-6);
}

TEST_F(RimvoMarks, OneSpanHasGeneralMarksAndNoSupportGroups)
{
	// One span from support 0 to support 1: no intermediate support, so no
	// support-zone group on either face; the general zone is labelled once.
	for (int f : {0, 1})
	{
		m_deck.m_arrCTCBeryukCen[f] = Points({CDPoint(10, 300)});
		m_deck.m_arrCTCBeryukJijum[f] = Points({CDPoint(10, 300)});
	}
	m_deck.m_arrCTCMainRebar[0] = Points({CDPoint(100, 250)});
	m_deck.m_arrCTCMainRebar[4] = Points({CDPoint(100, 250)});
	m_deck.m_arrRebarCycleJongLeft.resize(1);
	for (BOOL bUpper : {TRUE, FALSE})
	{
		CRimvoData::MarkList list;
		m_deck.MakeRebarMarkPosPlanBeryukGen(0, list, bUpper, 50.0);
		m_deck.MakeRebarMarkPosPlanBeryukJijum(0, list, bUpper, 50.0);
		ASSERT_FALSE(list.empty()) << bUpper;
		for (const std::string& sName : NamesOf(list))
			EXPECT_EQ(sName.find("지점부"), std::string::npos) << sName;
	}
}

TEST_F(RimvoMarks, GeneralZonePassesOverSeveralCycles)
{
	// Support runs of twice the general count make every second cycle a
	// pass of its own: 4 cycles, stride D = 2, passes w = 2 (records 0, 2).
	m_pFake->MakeThreeSpans();
	m_deck.m_arrCTCBeryukCen[0] = Points({CDPoint(4, 300)});
	m_deck.m_arrCTCBeryukJijum[0] = Points({CDPoint(9, 150)});
	m_deck.m_arrCTCMainRebar[0] = Points({CDPoint(100, 250)});
	m_deck.m_arrRebarCycleJongLeft.resize(4);
	CRimvoData::MarkList list;
	m_deck.MakeRebarMarkPosPlanBeryukGen(0, list, TRUE, 50.0);
	ASSERT_EQ(NamesOf(list), (std::vector<std::string>{"배력일반부상면1-1Cycle", "배력일반부상면1-3Cycle"}));
	// Pass 0 keeps the bars 0, 2, 4 of the strip, pass 1 the bars 1, 3.
	ExpectYs(list[0].second, {4950, 4350, 3750});
	ExpectYs(list[1].second, {4650, 4050});

	// A record whose general shape is not placed gives its pass no entry.
	_REBAR_SHAPE placed, notPlaced;
	placed.m_sName = notPlaced.m_sName = "일반부상부(1)";
	placed.m_nValue1 = 1;
	for (int k = 0; k < 4; ++k)
		m_deck.AddRebarShapeArrAtJongBasePos(JONGBASEPOS_SLABLEFT, {k == 2 ? notPlaced : placed});
	list.clear();
	m_deck.MakeRebarMarkPosPlanBeryukGen(0, list, TRUE, 50.0);
	EXPECT_EQ(NamesOf(list), std::vector<std::string>{"배력일반부상면1-1Cycle"});
	// Middle spans get no general-zone marks.
	list.clear();
	m_deck.MakeRebarMarkPosPlanBeryukGen(1, list, TRUE, 50.0);
	EXPECT_TRUE(list.empty());
}

// The expansion-joint width moves the upper-face marks of the slab ends and
// of the end spans' general zone away from the slab end while the main
// bars stop short of the block-out; the lower face never takes it.  A bar
// exactly at the slab middle (half the width less the side cover from the
// side line) is left out.
TEST_F(RimvoMarks, JointWidthMovesOnlyUpperFaceEndMarks)
{
	m_pFake->MakeThreeSpans();
	for (int f : {0, 1})
	{
		m_deck.m_arrCTCBeryukDan[f] = Points({CDPoint(1, 4950)});
		m_deck.m_arrCTCBeryukCen[f] = Points({CDPoint(1, 4950)});
	}
	m_deck.m_arrCTCMainRebar[0] = Points({CDPoint(100, 250)});
	m_deck.m_arrCTCMainRebar[4] = Points({CDPoint(100, 250)});
	m_deck.m_arrRebarCycleJongLeft.resize(1);
	struct Case
	{
		const char* what;
		bool bGeneral;
		BOOL bStt, bUpper;
		double dShift;  // x with the bars in the block-out less x without
	} cases[] = {
	    {"slab start, upper", false, TRUE, TRUE, -400.0},  {"slab end, upper", false, FALSE, TRUE, 400.0},
	    {"slab start, lower", false, TRUE, FALSE, 0.0},    {"slab end, lower", false, FALSE, FALSE, 0.0},
	    {"first span, upper", true, TRUE, TRUE, -400.0},   {"last span, upper", true, FALSE, TRUE, 400.0},
	    {"first span, lower", true, TRUE, FALSE, 0.0},     {"last span, lower", true, FALSE, FALSE, 0.0},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		auto mark = [&](int nInBlockOut) {
			m_deck.m_bInstallMainRebarAtBlockOut = nInBlockOut;
			CRimvoData::MarkList list;
			if (c.bGeneral)
				m_deck.MakeRebarMarkPosPlanBeryukGen(c.bStt ? 0 : 2, list, c.bUpper, 50.0);
			else
				m_deck.MakeRebarMarkPosPlanBeryukDanAtNoSkew(list, c.bStt, c.bUpper, 50.0);
			EXPECT_EQ(list.size(), 1u);
			return list.empty() ? CDPointArray() : list[0].second;
		};
		const CDPointArray outside = mark(0);
		const CDPointArray inside = mark(1);
		// Only the bar on the side line: the second one stands at the middle.
		ASSERT_EQ(outside.GetSize(), 1);
		ASSERT_EQ(inside.GetSize(), 1);
		EXPECT_NEAR(outside.GetAt(0).y, c.bUpper ? 4950.0 : -4950.0, 1e-6);
		EXPECT_NEAR(inside.GetAt(0).x - outside.GetAt(0).x, c.dShift, 1e-6);
	}
}

TEST_F(RimvoMarks, DetailViews)
{
	m_deck.m_dMarkPos[0] = 2000.0;
	m_deck.m_dMarkPos[3] = 2000.0;
	m_deck.m_dMarkPos[4] = 3000.0;
	// Slab-end views at the start and the end; the slab start is flat and
	// there are no skew bars: entries without points, counted from 0.
	m_deck.m_arrMarkPosSangseDanbu.Add(CVector(2000, -4000, -1));
	m_deck.m_arrMarkPosSangseDanbu.Add(CVector(30000, -4000, 1));
	// Cantilever views of the upper face (its last shape: the right
	// cantilever), counted from 1.
	m_deck.m_arrMarkPosSangseCant.Add(CVector(5000, -4000, 1));
	m_deck.m_arrMarkPosSangseCant.Add(CVector(8000, -4000, 1));
	m_deck.AddRebarCycleBySection(SECTION_DAN, Cycle({1, 1}, {1, 1}));
	for (double s : {4800.0, 5000.0, 5200.0, 8000.0})
		m_deck.GetMainRebarArr(TRUE, 0)->push_back(PlanBar(0, 0, 1, s, -4950, 4950));
	m_deck.m_arrCTCBeryukCen[0] = Points({CDPoint(40, 250)});
	CRimvoData::MarkList list;
	m_deck.MakeRebarMarkPosPlanSangseCant(0, list);
	m_deck.MakeRebarMarkPosPlanSangseDanbu(0, list);
	ASSERT_EQ(NamesOf(list), (std::vector<std::string>{"캔틸레버상세1_주철근1Cycle", "캔틸레버상세2_주철근1Cycle",
	                                                    "배력단부하면1-0", "배력단부하면1-1"}));
	// Only the bars inside the view's circle (radius 1500): the marks stand
	// at the midpoint nearest to 10000 - 3000 / 4 from the left side line,
	// 9125 (offset 4175).
	ASSERT_EQ(list[0].second.GetSize(), 3);
	ExpectPoint(list[0].second.GetAt(0), 4800, -4175);
	ASSERT_EQ(list[1].second.GetSize(), 1);
	ExpectPoint(list[1].second.GetAt(0), 8000, -4175);
	EXPECT_EQ(list[2].second.GetSize(), 0);

	// A slab-end view in the middle span of three is never labelled.
	m_pFake->MakeThreeSpans();
	m_deck.m_arrMarkPosSangseDanbu.RemoveAll();
	m_deck.m_arrMarkPosSangseDanbu.Add(CVector(15000, -4000, -1));
	CRimvoData::MarkList middle;
	for (long n : {0L, 1L, 2L})
		m_deck.MakeRebarMarkPosPlanSangseDanbu(n, middle);
	EXPECT_TRUE(middle.empty());
}

TEST_F(RimvoMarks, SlabEndViewAtTheEndOfOneSpanTakesTheEndCover)
{
	// One span; the end cover (200) differs from the start cover (100), and
	// the slab end is thickened, so the end view labels its end-layer bars.
	m_deck.SetSlabEndLines([this](long nKind, CDPoint* pts) {
		const double sta = nKind == 11 ? 30800.0 : m_pFake->StaOfKind(nKind);
		for (int i = 0; i < 4; ++i)
			pts[i] = CDPoint(sta, 5000.0 - i * 10000.0 / 3.0);
		return true;
	});
	ASSERT_NEAR(m_deck.GetLengthCoverSd(TRUE, 0), 100.0, 1e-9);
	ASSERT_NEAR(m_deck.GetLengthCoverSd(FALSE, 0), 200.0, 1e-9);
	m_pFake->m_dims.dDe = 200.0;
	m_deck.m_dMarkPos[3] = 2000.0;
	m_deck.m_arrCTCBeryukDan[1] = Points({CDPoint(2, 300)});
	m_deck.m_arrMarkPosSangseDanbu.Add(CVector(30700, -4500, 1));
	CRimvoData::MarkList list;
	m_deck.MakeRebarMarkPosPlanSangseDanbu(0, list);
	ASSERT_EQ(NamesOf(list), std::vector<std::string>{"배력단부하면1-0"});
	const CDPointArray& pts = list[0].second;
	ASSERT_GT(pts.GetSize(), 0);
	const double m = m_deck.GetNearstMidPointAtCTCArr(m_deck.m_arrCTCSinchuk, 100.0);
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
		EXPECT_NEAR(pts.GetAt(i).x, 31000.0 - 200.0 - m, 1e-6) << i;
}

TEST_F(RimvoMarks, CrossBeamViewsFollowTheirKeys)
{
	m_deck.m_dMarkPos[0] = 2000.0;
	// A girder index beyond the girders asks for the centre-line girder; the
	// second key has no centre and names no view.
	m_deck.m_arrPointOption1 = Points({CDPoint(7, 1), CDPoint(0, 2)});
	m_deck.m_arrMarkPosCross = Points({CDPoint(11000, 0)});
	CRimvoData::MarkList list;
	m_deck.MakeRebarMarkPosPlanCross(0, list, 50.0);
	EXPECT_EQ(m_pFake->m_asked, std::vector<long>{-1});
	EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"가로보헌치보강", "가로보상면보강"}));

	// With the shape over the cross beams the lower bars are labelled at
	// both ends whatever the circle: 300 / 2 + 50 - 50 either side.
	_REBAR_SHAPE over;
	over.m_sName = deck_names::kShapeCrossBeamTopAll;
	over.m_xyArrShape = Points({CDPoint(0, 0), CDPoint(100, 0)});
	m_deck.AddRebarShapeArrAtSection(SECTION_CEN, {over});
	m_deck.AddRebarCycleBySection(SECTION_CEN, Cycle({}, {1}));
	list.clear();
	m_deck.MakeRebarMarkPosPlanCross(0, list, 50.0);
	ASSERT_EQ(NamesOf(list).front(), "가로보하면보강");
	ASSERT_EQ(list[0].second.GetSize(), 2);
	EXPECT_NEAR(list[0].second.GetAt(0).x, 11000.0 - 150.0, 1e-6);
	EXPECT_NEAR(list[0].second.GetAt(1).x, 11000.0 + 150.0, 1e-6);
}

TEST(RimvoMarkNames, EveryPatternWithItsNumbers)
{
	namespace n = deck_names;
	auto f = [](const char* fmt, auto... args) {
		CString s;
		s.Format(fmt, args...);
		return std::string(s);
	};
	const std::pair<std::string, std::string> cases[] = {
	    {f(n::kFmtPlanMainAllUpperStt, 2, 1), "전체상면STT2-1Cycle"},
	    {f(n::kFmtPlanMainAllUpperEnd, 2, 1), "전체상면END2-1Cycle"},
	    {f(n::kFmtPlanMainAllLowerStt, 1, 2), "전체하면STT1-2Cycle"},
	    {f(n::kFmtPlanMainAllLowerEnd, 1, 2), "전체하면END1-2Cycle"},
	    {f(n::kFmtPlanMainDanUpperStt, 3, 1), "단부상면STT3-1Cycle"},
	    {f(n::kFmtPlanMainDanUpperEnd, 3, 1), "단부상면END3-1Cycle"},
	    {f(n::kFmtPlanMainDanLowerStt, 3, 2), "단부하면STT3-2Cycle"},
	    {f(n::kFmtPlanMainDanLowerEnd, 3, 2), "단부하면END3-2Cycle"},
	    {f(n::kFmtPlanMainDanUpper, 1, 1), "단부상면1-1Cycle"},
	    {f(n::kFmtPlanMainDanLower, 4, 2), "단부하면4-2Cycle"},
	    {f(n::kFmtPlanMainGenUpperStt, 1, 2), "일반부상면STT1-2Cycle"},
	    {f(n::kFmtPlanMainGenUpperEnd, 1, 2), "일반부상면END1-2Cycle"},
	    {f(n::kFmtPlanMainGenLowerStt, 2, 2), "일반부하면STT2-2Cycle"},
	    {f(n::kFmtPlanMainGenLowerEnd, 2, 2), "일반부하면END2-2Cycle"},
	    {n::kPlanMainOuterGirderLowerStt, "일반부외측거더하면STT"},
	    {n::kPlanMainOuterGirderLowerEnd, "일반부외측거더하면END"},
	    {n::kPlanMainCenterGirderLowerStt, "일반부중앙거더하면STT"},
	    {n::kPlanMainCenterGirderLowerEnd, "일반부중앙거더하면END"},
	    {n::kPlanMainCrossBeamLowerStt, "일반부중앙가로보부하면STT"},
	    {n::kPlanMainCrossBeamLowerEnd, "일반부중앙가로보부하면END"},
	    {n::kPlanMainRightGirderStt, "일반부우측거더상면STT"},
	    {n::kPlanMainRightGirderEnd, "일반부우측거더상면END"},
	    {f(n::kFmtPlanSkewSttUpper, 2), "시점사보강상면2"},
	    {f(n::kFmtPlanSkewSttLower, 2), "시점사보강하면2"},
	    {f(n::kFmtPlanSkewEndUpper, 1), "종점사보강상면1"},
	    {f(n::kFmtPlanSkewEndLower, 1), "종점사보강하면1"},
	    {f(n::kFmtPlanSkewSttUpperCycle, 1, 2), "시점사보강상면1-2Cycle"},
	    {f(n::kFmtPlanSkewSttLowerCycle, 1, 2), "시점사보강하면1-2Cycle"},
	    {f(n::kFmtPlanSkewEndUpperCycle, 2, 1), "종점사보강상면2-1Cycle"},
	    {f(n::kFmtPlanSkewEndLowerCycle, 2, 1), "종점사보강하면2-1Cycle"},
	    {n::kPlanSkewMainSttUpper, "시점사각주철근상면"},
	    {n::kPlanSkewMainSttLower, "시점사각주철근하면"},
	    {n::kPlanSkewMainEndUpper, "종점사각주철근상면"},
	    {n::kPlanSkewMainEndLower, "종점사각주철근하면"},
	    {f(n::kFmtPlanBeryukDanUpperStt, "L"), "배력단부상면LSTT"},
	    {f(n::kFmtPlanBeryukDanUpperEnd, ""), "배력단부상면END"},
	    {f(n::kFmtPlanBeryukDanUpperSttCycle, "R", 3), "배력단부상면RSTT3Cycle"},
	    {f(n::kFmtPlanBeryukDanUpperEndCycle, "", 2), "배력단부상면END2Cycle"},
	    {f(n::kFmtPlanBeryukDanLowerStt, "R"), "배력단부하면2RSTT"},
	    {f(n::kFmtPlanBeryukDanLowerEnd, "L"), "배력단부하면2LEND"},
	    {f(n::kFmtPlanBeryukDanLowerSttCycle, "", 1), "배력단부하면2STT-1Cycle"},
	    {f(n::kFmtPlanBeryukDanLowerEndCycle, "L", 3), "배력단부하면2LEND-3Cycle"},
	    {f(n::kFmtPlanBeryukGenUpper, "L", 1), "배력일반부상면L1"},
	    {f(n::kFmtPlanBeryukGenLower, "", 3), "배력일반부하면3"},
	    {f(n::kFmtPlanBeryukGenUpperCycle, "R", 1, 3), "배력일반부상면R1-3Cycle"},
	    {f(n::kFmtPlanBeryukGenLowerCycle, "", 2, 1), "배력일반부하면2-1Cycle"},
	    {f(n::kFmtPlanBeryukSupportUpper, 1), "배력지점부상면1"},
	    {f(n::kFmtPlanBeryukSupportLower, 2), "배력지점부하면2"},
	    {f(n::kFmtPlanBeryukSupportUpperCycle, 2, 1), "배력지점부상면2-1Cycle"},
	    {f(n::kFmtPlanBeryukSupportLowerCycle, 1, 2), "배력지점부하면1-2Cycle"},
	    {n::kPlanCrossBeamLower, "가로보하면보강"},
	    {n::kPlanCrossBeamHunch, "가로보헌치보강"},
	    {n::kPlanCrossBeamUpper, "가로보상면보강"},
	    {f(n::kFmtPlanDetailSlabEnd, 0), "배력단부하면1-0"},
	    {f(n::kFmtPlanDetailCant, 1, 2), "캔틸레버상세1_주철근2Cycle"},
	};
	for (const auto& [got, want] : cases)
		EXPECT_EQ(got, want);
}
}  // namespace rimvo_marks_test
