// Which mark-position lists and bar records the plan marks read: hand-made
// lists of two points at places of their own, so a group counts as marked
// when a line of the drawing starts at its first point.
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include "common/geometry/VectorArray.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace deck_plan_marks_test
{
CString PlanMarkName(const char* f, int a)
{
	CString s;
	s.Format(f, a);
	return s;
}
CString PlanMarkName(const char* f, int a, int b)
{
	CString s;
	s.Format(f, a, b);
	return s;
}

class PlanMarkStore
{
public:
	explicit PlanMarkStore(CRimvoData& d) : m_d(d)
	{
		for (auto& list : m_d.m_arrMarkPosPlan)
			list.clear();
		m_d.m_arrRebarJewon.RemoveAll();
	}
	// A two-point list of the name on the span at a place of its own.
	CDPoint List(long nJigan, const CString& sName)
	{
		const CDPoint p0(100000.0 + 1000.0 * m_nNext, 50000.0 + 37.0 * m_nNext);
		++m_nNext;
		CDPointArray pts;
		pts.Add(p0);
		pts.Add(CDPoint(p0.x + 10.0, p0.y + 300.0));
		m_d.m_arrMarkPosPlan[nJigan].push_back({sName, pts});
		return p0;
	}
	void Bar(const CString& sName)
	{
		auto* p = new CRebar;
		p->m_sDescription = sName;
		p->m_sMark = "M1";
		p->m_dDia = 16.0;
		m_d.m_arrRebarJewon.Add(p);
	}
	CDPoint Group(long nJigan, const CString& sList, const CString& sBar)
	{
		Bar(sBar);
		return List(nJigan, sList);
	}

private:
	CRimvoData& m_d;
	int m_nNext = 0;
};

// A line of the drawing starts or ends at p.
bool PlanMarked(const CDavaro& dom, const CDPoint& p)
{
	for (CDrawObject* o : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(o);
		for (const CVector& v : {l->m_SttPoint, l->m_EndPoint})
			if (std::fabs(v.x - p.x) < 1e-6 && std::fabs(v.y - p.y) < 1e-6)
				return true;
	}
	return false;
}

_REBAR_CYCLE PlanCycle(std::initializer_list<double> upper, std::initializer_list<double> lower)
{
	_REBAR_CYCLE c;
	for (double v : upper)
		c.m_dArrValue3.Add(v);
	for (double v : lower)
		c.m_dArrValue4.Add(v);
	return c;
}

class DeckPlanMarks : public velmo_test::CDeckFixture
{
protected:
	void SetCycles(long nSection, long nCycles, std::initializer_list<double> upper)
	{
		m_pDeck->RemoveRebarCycleBySection(nSection);
		for (long i = 0; i < nCycles; ++i)
			m_pDeck->AddRebarCycleBySection(nSection, PlanCycle(upper, upper));
	}
};

TEST_F(DeckPlanMarks, EndZoneMarksOnlyOnTheFirstAndLastSpan)
{
	SetCycles(SECTION_DAN, 1, {1, 0, 1});
	SetCycles(SECTION_CEN, 0, {});
	PlanMarkStore store(*m_pDeck);
	const CString s1 = PlanMarkName(deck_names::kFmtPlanMainDanUpper, 1, 1);
	const CString s2 = PlanMarkName(deck_names::kFmtPlanMainDanUpper, 2, 1);  // position 2 is not flagged
	CDPoint p1[3], p2[3];
	// One cycle: the bars carry no cycle number.
	for (long j = 0; j < 3; ++j)
	{
		p1[j] = store.Group(j, s1, PlanMarkName(deck_names::kFmtDanUpper, 1));
		p2[j] = store.Group(j, s2, PlanMarkName(deck_names::kFmtDanUpper, 2));
	}
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	for (long j = 0; j < 3; ++j)
	{
		CDavaro dom;
		plan.DrawMarkMainDiv(&dom, j, 1);
		EXPECT_EQ(PlanMarked(dom, p1[j]), j != 1) << j;
		EXPECT_FALSE(PlanMarked(dom, p2[j])) << j;
	}
}

// One end-zone cycle on a deck of several spans: the bar schedule names the
// end-zone bars without a cycle ("단부상면%d") while their position lists
// keep it ("단부상면%d-%dCycle"); the first and last span pages mark them.
// With two cycles both carry the cycle.
TEST_F(DeckPlanMarks, EndZoneBarsOfOneCycleKeepTheirPlainName)
{
	for (long E : {1L, 2L})
	{
		SCOPED_TRACE(E);
		SetCycles(SECTION_DAN, E, {1, 0});
		SetCycles(SECTION_CEN, 0, {});
		PlanMarkStore store(*m_pDeck);
		CDPoint at[3][2];
		for (long j = 0; j < 3; ++j)
			for (int cn = 1; cn <= E; ++cn)
				at[j][cn - 1] = store.List(j, PlanMarkName(deck_names::kFmtPlanMainDanUpper, 1, cn));
		if (E == 1)
			store.Bar(PlanMarkName(deck_names::kFmtDanUpper, 1));
		else
			for (int cn = 1; cn <= E; ++cn)
				store.Bar(PlanMarkName(deck_names::kFmtDanUpperCycle, 1, cn));
		CDrawDBBaseRebarPlan plan(m_pDM.get());
		for (long j = 0; j < 3; ++j)
		{
			CDavaro dom;
			plan.DrawMarkMainDiv(&dom, j, 1);
			for (int cn = 1; cn <= E; ++cn)
				EXPECT_EQ(PlanMarked(dom, at[j][cn - 1]), j != 1) << "span " << j << ", cycle " << cn;
			// The mark's leader and symbol follow the mark line.
			if (j != 1)
			{
				EXPECT_GT(dom.GetObjectList(ETT_LINE).size(), static_cast<size_t>(E));
			}
		}
	}
}

// The skew reinforcement's lists and bars carry the cycle number when the
// start skew zone holds several cycles, whatever the end zone holds: the
// generation names them by the skew zone's own count.
TEST_F(DeckPlanMarks, SkewReinforcementNamesFollowTheSkewZoneCycles)
{
	struct Case
	{
		long nEndZone, nSkew;
	};
	for (const Case& k : {Case{1, 2}, Case{2, 1}, Case{2, 2}})
	{
		SetCycles(SECTION_DAN, k.nEndZone, {0});
		SetCycles(SECTION_SKEW_STT, k.nSkew, {1});
		SetCycles(SECTION_SKEW_END, k.nSkew, {1});
		PlanMarkStore store(*m_pDeck);
		std::vector<CDPoint> at;
		for (int c = 1; c <= k.nSkew; ++c)
		{
			const CString s = k.nSkew == 1 ? PlanMarkName(deck_names::kFmtPlanSkewSttUpper, 1)
			                               : PlanMarkName(deck_names::kFmtPlanSkewSttUpperCycle, 1, c);
			at.push_back(store.Group(0, s, s));
		}
		CDavaro dom;
		CDrawDBBaseRebarPlan(m_pDM.get()).DrawMarkMainSkew(&dom, 0, 1);
		for (size_t i = 0; i < at.size(); ++i)
			EXPECT_TRUE(PlanMarked(dom, at[i])) << "end zone " << k.nEndZone << ", skew " << k.nSkew << ", cycle " << i + 1;
	}
}

// The end skew reinforcement on the last span of a deck of several spans:
// its lists are named by the start skew zone's cycle count (the generation
// names every skew list so), its bars by the end skew zone's own count (the
// bar schedule shares the end's bars among the end's cycles), and every
// cycle of the end skew zone is marked, also behind a square start.
TEST_F(DeckPlanMarks, EndSkewReinforcementOfTheLastSpanByTheEndZoneCycles)
{
	struct Case
	{
		long nStt, nEnd;
	};
	for (const Case& k : {Case{0, 1}, Case{2, 1}, Case{1, 2}, Case{0, 2}, Case{2, 2}})
	{
		SCOPED_TRACE(testing::Message() << "start " << k.nStt << ", end " << k.nEnd);
		SetCycles(SECTION_DAN, 1, {0});
		SetCycles(SECTION_SKEW_STT, k.nStt, {1});
		SetCycles(SECTION_SKEW_END, k.nEnd, {1});
		PlanMarkStore store(*m_pDeck);
		std::vector<CDPoint> at;
		for (int c = 1; c <= k.nEnd; ++c)
		{
			const CString sList = k.nStt == 1 ? PlanMarkName(deck_names::kFmtPlanSkewEndUpper, 1)
			                                  : PlanMarkName(deck_names::kFmtPlanSkewEndUpperCycle, 1, c);
			const CString sBar = k.nEnd == 1 ? PlanMarkName(deck_names::kFmtSkewEndUpper, 1)
			                                 : PlanMarkName(deck_names::kFmtSkewEndUpperCycle, 1, c);
			at.push_back(store.Group(2, sList, sBar));
		}
		CDavaro dom;
		CDrawDBBaseRebarPlan(m_pDM.get()).DrawMarkMainSkew(&dom, 2, 1);
		// A start of one cycle names every list without a cycle: the lists
		// of the end's cycles share one name, and one of them is marked.
		long nMarked = 0;
		for (size_t i = 0; i < at.size(); ++i)
		{
			nMarked += PlanMarked(dom, at[i]) ? 1 : 0;
			if (k.nStt != 1)
			{
				EXPECT_TRUE(PlanMarked(dom, at[i])) << "cycle " << i + 1;
			}
		}
		EXPECT_GE(nMarked, 1);
	}
}

TEST_F(DeckPlanMarks, MissingRecordsAndListsDrawNoMark)
{
	SetCycles(SECTION_DAN, 0, {});
	SetCycles(SECTION_CEN, 1, {1});
	PlanMarkStore store(*m_pDeck);
	// The lower face of a haunched deck: the outer-girder marks keep their
	// line without a record; a general group without a record gets nothing.
	m_pDM->GetBridge()->m_dSlab[3] = 100.0;
	const CDPoint outer = store.List(1, deck_names::kPlanMainOuterGirderLowerStt);
	CDavaro lower;
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	plan.DrawMarkMainDiv(&lower, 1, 0);
	EXPECT_TRUE(PlanMarked(lower, outer));
	const CString sStt = PlanMarkName(deck_names::kFmtPlanMainGenUpperStt, 1, 1);
	const CDPoint gen = store.List(1, sStt);
	CDavaro upper;
	plan.DrawMarkMainDiv(&upper, 1, 1);
	EXPECT_FALSE(PlanMarked(upper, gen));
	store.Bar(PlanMarkName(deck_names::kFmtGenUpper, 1));
	CDavaro upper2;
	plan.DrawMarkMainDiv(&upper2, 1, 1);
	EXPECT_TRUE(PlanMarked(upper2, gen));
	// A span out of range draws nothing.
	CDavaro none;
	plan.DrawMarkMainDiv(&none, 3, 1);
	plan.DrawMark(&none, -1);
	plan.DrawMarkBeryuk(&none, 7);
	plan.DrawMarkCB_ST_OBK(&none, 3);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DeckPlanMarks, DistributionMarksBySpanAndSupport)
{
	m_pDeck->m_arrRebarCycleJongLeft.resize(1);  // one distribution cycle
	PlanMarkStore store(*m_pDeck);
	struct Case
	{
		long nJigan;
		CString sName;
		bool bMarked;
	};
	const std::vector<Case> cases = {
	    {0, "배력단부상면LSTT", true},  {1, "배력단부상면LSTT", false}, {2, "배력단부상면LEND", true},
	    {0, "배력단부상면LEND", false}, {1, "배력일반부상면L2", true},  {1, "배력일반부상면L1", false},
	    {1, "배력지점부상면1", true},   {1, "배력지점부상면2", true},   {0, "배력지점부상면1", true},
	    {0, "배력지점부상면2", false},  {2, "배력지점부상면2", true},   {2, "배력지점부상면1", false},
	    {1, "배력일반부하면R2", true},  {1, "배력일반부하면L2", false},
	};
	std::vector<CDPoint> at;
	for (const Case& c : cases)
		at.push_back(store.List(c.nJigan, c.sName));
	for (const char* bar : {"배력단부상면L", "배력일반부상면L2", "배력지점부상면1", "배력지점부상면2",
	                        "배력일반부하면R2", "배력일반부상면L1"})
		store.Bar(bar);
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	CDavaro dom[3];
	for (long j = 0; j < 3; ++j)
		plan.DrawMarkBeryuk(&dom[j], j);
	for (size_t i = 0; i < cases.size(); ++i)
		EXPECT_EQ(PlanMarked(dom[cases[i].nJigan], at[i]), cases[i].bMarked) << (LPCTSTR)cases[i].sName;
}

// Six distribution cycles: the end and support zones mark cycles 1 and 2
// only; the general zone of each face marks every GetBesu-th cycle of its
// own face (upper 3 to 1 over the supports: cycles 1 and 4; lower 2 to 1:
// cycles 1, 3 and 5).
TEST_F(DeckPlanMarks, DistributionCyclesByZoneAndFace)
{
	m_pDeck->m_arrRebarCycleJongLeft.resize(6);
	m_pDeck->m_arrCTCBeryukCen[0].RemoveAll();
	m_pDeck->m_arrCTCBeryukCen[0].Add(CDPoint(9, 300));
	m_pDeck->m_arrCTCBeryukJijum[0].RemoveAll();
	m_pDeck->m_arrCTCBeryukJijum[0].Add(CDPoint(29, 100));
	m_pDeck->m_arrCTCBeryukCen[1].RemoveAll();
	m_pDeck->m_arrCTCBeryukCen[1].Add(CDPoint(9, 300));
	m_pDeck->m_arrCTCBeryukJijum[1].RemoveAll();
	m_pDeck->m_arrCTCBeryukJijum[1].Add(CDPoint(19, 150));
	ASSERT_EQ(m_pDeck->GetBesu(0, TRUE), 3);
	ASSERT_EQ(m_pDeck->GetsuRealCycle(0, TRUE), 2);
	ASSERT_EQ(m_pDeck->GetBesu(0, FALSE), 2);
	ASSERT_EQ(m_pDeck->GetsuRealCycle(0, FALSE), 3);
	PlanMarkStore store(*m_pDeck);
	struct Case
	{
		long nJigan;
		CString sName;
		bool bMarked;
	};
	const std::vector<Case> cases = {
	    {0, "배력단부상면LSTT1Cycle", true},    {0, "배력단부상면STT2Cycle", true},
	    {0, "배력단부상면LSTT3Cycle", false},   {0, "배력단부하면2LSTT-2Cycle", true},
	    {0, "배력단부하면2STT-3Cycle", false},  {2, "배력단부상면LEND2Cycle", true},
	    {0, "배력지점부상면1-2Cycle", true},    {0, "배력지점부하면1-3Cycle", false},
	    {1, "배력일반부상면L2-1Cycle", true},   {1, "배력일반부상면2-4Cycle", true},
	    {1, "배력일반부상면L2-2Cycle", false},  {1, "배력일반부상면L2-3Cycle", false},
	    {1, "배력일반부하면R2-1Cycle", true},   {1, "배력일반부하면2-3Cycle", true},
	    {1, "배력일반부하면R2-5Cycle", true},   {1, "배력일반부하면R2-4Cycle", false},
	    {1, "배력일반부상면L2", false},
	};
	std::vector<CDPoint> at;
	for (const Case& c : cases)
		at.push_back(store.List(c.nJigan, c.sName));
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	CDavaro dom[3];
	for (long j = 0; j < 3; ++j)
		plan.DrawMarkBeryuk(&dom[j], j);
	for (size_t i = 0; i < cases.size(); ++i)
		EXPECT_EQ(PlanMarked(dom[cases[i].nJigan], at[i]), cases[i].bMarked) << (LPCTSTR)cases[i].sName;
}

TEST_F(DeckPlanMarks, DetailReinforcementGroupsFollowTheirSwitches)
{
	const char* names[] = {deck_names::kPlanCrossBeamLower, deck_names::kPlanCrossBeamHunch,
	                       deck_names::kPlanCrossBeamUpper, deck_names::kPlanOutBrkLower,
	                       deck_names::kPlanOutBrkHunch,     deck_names::kPlanOutBrkUpper,
	                       deck_names::kPlanStringerLower,  deck_names::kPlanStringerHunch,
	                       deck_names::kPlanStringerUpper};
	PlanMarkStore store(*m_pDeck);
	std::vector<CDPoint> at;
	for (const char* n : names)
		at.push_back(store.Group(1, n, n));
	CDrawDBBaseRebarPlan plan(m_pDM.get());
	for (int bOn : {0, 1})
	{
		m_pDeck->m_bInstallC3 = m_pDeck->m_bInstallS3 = m_pDeck->m_bInstallOB3 = bOn;
		CDavaro dom;
		plan.DrawMarkCB_ST_OBK(&dom, 1);
		int nMarked = 0;
		for (const CDPoint& p : at)
			nMarked += PlanMarked(dom, p) ? 1 : 0;
		EXPECT_EQ(nMarked, bOn ? 9 : 6);
	}
}

// The cantilever bubble on the left slab edge marks the first lower bar of
// each cycle by the name the bar list gives it: the outer girder's lower bar
// on a haunched deck; on a deck without haunch the general-zone lower bar
// where the lower face is listed apart (a slab-end dimension C above 0, or
// none and an end zone that differs), else the end-zone lower bar that
// stands for it.
TEST_F(DeckPlanMarks, LeftCantileverBubbleNamesTheFirstLowerBar)
{
	struct Case
	{
		double dHaunch, dC;
		bool bLowerSame;
		const char* szBar;
	};
	const Case cases[] = {
	    {100.0, 0.0, false, deck_names::kGenOuterGirderLowerLeft},
	    {0.0, 50.0, true, "일반부하면1"},
	    {0.0, 0.0, false, "일반부하면1"},
	    {0.0, 0.0, true, "단부하면1"},
	    {0.0, -50.0, false, "단부하면1"},  // a C below 0 lists no lower bars apart
	};
	const CRimvoBridge* p = m_pDeck->GetBridgeLink();
	const double s = (p->GetStationOnJijum(-1, 1) + p->GetStationOnJijum(-1, 2)) / 2.0;
	const CDPoint centre = p->GetLine()->GetXyLineDis(s, p->GetDisSlabLeftAct(s));
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.szBar);
		m_pDM->GetBridge()->m_dSlab[3] = k.dHaunch;
		m_pDM->GetBridge()->SetGirderEndDim(0, 2, k.dC);
		// The upper face always differs between the zones, so the bubble
		// reads the general zone's cycles; the lower face as the case says.
		for (auto& row : m_pDeck->m_dDiaRebar)
			for (double& v : row)
				v = 16.0;
		m_pDeck->m_dDiaRebar[1][0] = 19.0;
		if (!k.bLowerSame)
			m_pDeck->m_dDiaRebar[7][0] = 19.0;
		ASSERT_FALSE(m_pDeck->IsSameMainRebarDanGen());
		ASSERT_EQ(m_pDeck->IsSameMainRebarDanGen(FALSE) != FALSE, k.bLowerSame);
		SetCycles(SECTION_DAN, 1, {1, 1});
		SetCycles(SECTION_CEN, 1, {1, 1});
		m_pDeck->m_arrMarkPosSangseCant.RemoveAll();
		m_pDeck->m_arrMarkPosSangseCant.Add(CVector(centre.x, centre.y, -1.0));
		PlanMarkStore store(*m_pDeck);
		const CDPoint at = store.List(1, PlanMarkName(deck_names::kFmtPlanDetailCant, 1, 1));
		store.Bar(k.szBar);
		CDavaro dom;
		CDrawDBBaseRebarPlan(m_pDM.get()).DrawMarkSangseCant(&dom, 1);
		EXPECT_TRUE(PlanMarked(dom, at));
	}
}

// The lower face of a deck without slab haunch takes the general-zone
// marks only where its bars are listed apart: a slab-end dimension C above
// 0, or none and an end zone that differs; a C below 0 lists none apart.
TEST_F(DeckPlanMarks, PlainLowerFaceMarkedApartByTheSlabEndDimension)
{
	struct Case
	{
		double dC;
		bool bLowerSame, bGeneral;
	};
	const Case cases[] = {{50.0, true, true}, {0.0, false, true}, {0.0, true, false}, {-50.0, false, false}};
	for (const Case& k : cases)
	{
		SCOPED_TRACE(testing::Message() << "C " << k.dC << ", same " << k.bLowerSame);
		m_pDM->GetBridge()->SetGirderEndDim(0, 2, k.dC);
		for (auto& row : m_pDeck->m_dDiaRebar)
			for (double& v : row)
				v = 16.0;
		if (!k.bLowerSame)
			m_pDeck->m_dDiaRebar[7][0] = 19.0;
		ASSERT_EQ(m_pDeck->IsSameMainRebarDanGen(FALSE) != FALSE, k.bLowerSame);
		SetCycles(SECTION_DAN, 0, {});
		SetCycles(SECTION_CEN, 1, {1});
		PlanMarkStore store(*m_pDeck);
		const CDPoint gen =
		    store.Group(1, PlanMarkName(deck_names::kFmtPlanMainGenLowerStt, 1, 1), PlanMarkName(deck_names::kFmtGenLower, 1));
		const CDPoint outer = store.List(1, deck_names::kPlanMainOuterGirderLowerStt);
		CDavaro dom;
		CDrawDBBaseRebarPlan(m_pDM.get()).DrawMarkMainDiv(&dom, 1, 0);
		EXPECT_EQ(PlanMarked(dom, gen), k.bGeneral);
		EXPECT_EQ(PlanMarked(dom, outer), !k.bGeneral);
	}
}

// A one-span deck: its end-zone marks carry STT and END.
class DeckPlanMarksOneSpan : public velmo_test::CBridgeFixture
{
protected:
	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		velmo_bench::MakeSpansGirderBridge(*m_pDM, 1, 4, 90.0, false);
		m_pDeck = velmo_test::PlaceDeckOnBridge(*m_pDM);
	}
	CRimvoData* m_pDeck = nullptr;
};

TEST_F(DeckPlanMarksOneSpan, EndZoneNamesByCycleCount)
{
	ASSERT_EQ(m_pDeck->GetBridgeLink()->GetQtyJigan(), 1);
	m_pDeck->RemoveRebarCycleBySection(SECTION_CEN);
	for (long nCycles : {1L, 2L})
	{
		m_pDeck->RemoveRebarCycleBySection(SECTION_DAN);
		for (long i = 0; i < nCycles; ++i)
			m_pDeck->AddRebarCycleBySection(SECTION_DAN, PlanCycle({0, 0, 1}, {0, 0, 0}));
		PlanMarkStore store(*m_pDeck);
		const CString sBar = nCycles == 1 ? PlanMarkName(deck_names::kFmtDanUpper, 3)
		                                  : PlanMarkName(deck_names::kFmtDanUpperCycle, 3, 2);
		store.Bar(sBar);
		const CDPoint stt = store.List(0, PlanMarkName(deck_names::kFmtPlanMainDanUpperStt, 3, static_cast<int>(nCycles)));
		const CDPoint end = store.List(0, PlanMarkName(deck_names::kFmtPlanMainDanUpperEnd, 3, static_cast<int>(nCycles)));
		CDavaro dom;
		CDrawDBBaseRebarPlan(m_pDM.get()).DrawMarkMainDiv(&dom, 0, 1);
		EXPECT_TRUE(PlanMarked(dom, stt)) << nCycles;
		EXPECT_TRUE(PlanMarked(dom, end)) << nCycles;
	}
}

// The deck on a left-hand circular road of radius 100 m: a 1,000 straight
// from the road's BP, then the arc, so the whole 100 m bridge turns by
// about 57 degrees between its ends.
class DeckPlanMarksCurved : public velmo_test::CDeckFixture
{
protected:
	void SetUp() override
	{
		velmo_test::CDeckFixture::SetUp();
		constexpr double R = 100000.0, kTurn = M_PI / 2.0, kLeadIn = 1000.0;
		CLineInfoApp* pLine = DM()->GetLineInfoApp();
		const double dT = R * std::tan(kTurn / 2.0);
		const CDPoint ip(dT, 0.0);
		pLine->SetXyBp(CDPoint(-kLeadIn, 0.0));
		pLine->SetQtyIp(1);
		pLine->SetXyIp(0, ip);
		pLine->SetRadiusIp(0, R);
		pLine->SetXyEp(ip + CDPoint(0.0, dT + 20000.0));
		pLine->SetStationBpLine(0.0);
		CString sMsg;
		ASSERT_TRUE(pLine->SetDataIp(sMsg)) << sMsg.GetString();
	}
};

// The leader of the first lower end-zone distribution bars runs along the
// road towards the slab end and stops the usual margin past it: its length
// is measured along the road's direction at that end, not at the start.
TEST_F(DeckPlanMarksCurved, SlabEndDistributionLeaderStopsAtTheSlabEnd)
{
	m_pDeck->m_arrRebarCycleJongLeft.resize(1);
	PlanMarkStore store(*m_pDeck);
	const CRimvoBridge* pLink = m_pDeck->GetBridgeLink();
	CLineInfo* pLine = pLink->GetLine();
	const long nLast = pLink->GetQtyJigan() - 1;
	const double staEnd = pLink->GetSSS(-1, 9);
	const double staStt = pLink->GetSSS(-1, 1);
	// The turn between the slab's ends is large enough to matter.
	const CDPoint aStt = pLine->GetAngleAzimuth(staStt), aEnd = pLine->GetAngleAzimuth(staEnd);
	ASSERT_LT(aStt.x * aEnd.x + aStt.y * aEnd.y, 0.7);
	// Two bars 1,000 before the slab end, on the left of the road.
	CDPointArray pts;
	pts.Add(pLine->GetXyLineDis(staEnd - 1000.0, -2000.0));
	pts.Add(pLine->GetXyLineDis(staEnd - 1000.0, -1000.0));
	m_pDeck->m_arrMarkPosPlan[nLast].push_back({deck_names::kPlanBeryukDanLower1End, pts});
	store.Bar(deck_names::kBeryukDanLower1);
	CDavaro dom;
	CDrawDBBaseRebarPlan(m_pDM.get()).DrawMarkBeryuk(&dom, nLast);
	// The leader starts at the middle of the mark line.
	const CDPoint mid((pts[0].x + pts[1].x) / 2.0, (pts[0].y + pts[1].y) / 2.0);
	const CObLine* pLeader = nullptr;
	for (CDrawObject* o : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(o);
		if (std::hypot(l->m_SttPoint.x - mid.x, l->m_SttPoint.y - mid.y) < 1e-6)
			pLeader = l;
	}
	ASSERT_NE(pLeader, nullptr);
	// The slab end is square to the road: its line through the road's point
	// at the end station, across the end direction.
	const CDPoint e = pLine->GetXyLineDis(staEnd, 0.0);
	const double past = (pLeader->m_EndPoint.x - e.x) * aEnd.x + (pLeader->m_EndPoint.y - e.y) * aEnd.y;
	EXPECT_NEAR(past, dom.Always(5), 20.0);
}
}  // namespace deck_plan_marks_test

namespace deck_plan_stud_test
{
// Stud reinforcement: each bar draws four lines (two legs per side), so the
// line count tells how many bars a call placed.
class DeckPlanStuds : public velmo_test::CBridgeFixture
{
protected:
	void Make(long nSpans, long nGirders, int nDan, int nCen)
	{
		m_pDM = std::make_unique<CDataManage>();
		velmo_bench::MakeSpansGirderBridge(*m_pDM, nSpans, nGirders, 90.0, false);
		m_pDeck = velmo_test::PlaceDeckOnBridge(*m_pDM);
		m_pDeck->m_bInstallShearBar = 1;
		auto fill = [](CSupportRFBarSet& set, int n) {
			set.RemoveRebarPos();
			for (int i = 0; i < n; ++i)
			{
				CSupportRFBar bar;
				bar.SetDataDefault(1);
				CDPointArray studs;
				studs.Add(CDPoint(0.0, 100.0 * i));
				studs.Add(CDPoint(0.0, 100.0 * i + 150.0));
				bar.SetPosStud(studs);
				set.AddRFBar(bar);
			}
		};
		fill(m_pDeck->m_SupportRFBarSetDan, nDan);
		fill(m_pDeck->m_SupportRFBarSetCen, nCen);
	}
	long Bars(long nJigan)
	{
		CDavaro dom;
		CDrawDBBaseRebarPlan(m_pDM.get()).DrawStudBogangRebarByJigan(&dom, nJigan);
		return static_cast<long>(dom.GetObjectList(ETT_LINE).size()) / 4;
	}
	CRimvoData* m_pDeck = nullptr;
};

TEST_F(DeckPlanStuds, GirdersAndSidesThatGetStudBars)
{
	struct Case
	{
		long nSpans, nGirders;
		int nDan, nCen;
		long nJigan, nBars;
	};
	const Case cases[] = {
	    {3, 4, 1, 0, 0, 4},  // girders 2 and 3, both sides, at the start
	    {3, 4, 1, 0, 1, 0},  // a middle span has no slab end
	    {3, 4, 1, 0, 2, 4},
	    {3, 3, 1, 0, 0, 3},  // girder 1 side 0, girder 2 both sides
	    {1, 4, 1, 0, 0, 8},  // one span: both ends, no inner support
	    {1, 4, 0, 4, 0, 0},
	    {3, 4, 0, 4, 0, 8},  // first span: only the half before support 1
	    {3, 4, 0, 4, 1, 16},
	};
	for (const Case& c : cases)
	{
		Make(c.nSpans, c.nGirders, c.nDan, c.nCen);
		EXPECT_EQ(Bars(c.nJigan), c.nBars) << c.nSpans << " spans " << c.nGirders << " girders span " << c.nJigan;
	}
	// The switch off: nothing.
	Make(3, 4, 1, 4);
	m_pDeck->m_bInstallShearBar = 0;
	EXPECT_EQ(Bars(0), 0);
	// The first span's inner-support call at its start draws nothing.
	Make(3, 4, 0, 4);
	CDavaro dom;
	CDrawDBBaseRebarPlan(m_pDM.get()).DrawStudBogangRebarAtCenJijum(&dom, 2, 1, 0, 1);
	EXPECT_EQ(dom.GetEttCount(), 0);
}

TEST_F(DeckPlanStuds, SlabEndRowRunsAcrossTheGirdersOwnAlignment)
{
	// A row of two studs 100 apart, 50 from the flange edge.
	Make(1, 4, 1, 0);
	for (long g = -1; g < 4; ++g)
	{
		CPlateSangSeDo* pSangse = m_pDM->GetBridge()->GetGirder(g)->GetSangse();
		ASSERT_NE(pSangse, nullptr);
		pSangse->m_dStudSpace[0] = 50.0;
		pSangse->m_dStudSpace[1] = 100.0;
		pSangse->m_dStudSpace[2] = 0.0;
	}
	auto angles = [&]() {
		CDavaro dom;
		CDrawDBBaseRebarPlan(m_pDM.get()).DrawStudBogangRebarAtDanbu(&dom, 3, 1, 1);
		std::vector<double> out;
		for (CDrawObject* o : dom.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(o);
			out.push_back(std::atan2(l->m_EndPoint.y - l->m_SttPoint.y, l->m_EndPoint.x - l->m_SttPoint.x));
		}
		return out;
	};
	const std::vector<double> before = angles();
	ASSERT_EQ(before.size(), 4u);
	// The girder on an alignment turned by 0.2 rad about the start: the bars
	// turn with it.
	const double phi = 0.2;
	CLineInfo turned;
	turned.SetXyBp(CDPoint(0.0, 0.0));
	turned.SetXyEp(CDPoint(200000.0 * std::cos(phi), 200000.0 * std::sin(phi)));
	CString sMsg;
	ASSERT_TRUE(turned.SetDataIp(sMsg));
	CPlateGirderApp* pGir = m_pDM->GetBridge()->GetGirder(3);
	CLineInfo* pOwn = pGir->GetLine();
	pGir->SetLine(&turned);
	const std::vector<double> after = angles();
	pGir->SetLine(pOwn);
	ASSERT_EQ(after.size(), before.size());
	for (size_t i = 0; i < after.size(); ++i)
		EXPECT_NEAR(std::remainder(after[i] - before[i] - phi, 2 * M_PI), 0.0, 1e-6) << i;
}

TEST_F(DeckPlanStuds, BarsSitOnTheStudsOfTheFlange)
{
	// Three studs across the flange, 40 from each edge: the bar of either
	// side encloses the same row, centred on the girder's centre line, at
	// the slab end and before the first inner support.
	for (bool bInner : {false, true})
	{
		SCOPED_TRACE(bInner);
		Make(3, 4, 1, 4);
		CPlateGirderApp* pGir = m_pDM->GetBridge()->GetGirder(3);
		const double W = pGir->GetWidthFlangeUpper(pGir->GetBxByStation(pGir->GetSSS(OFF_STT_GIRDER)));
		ASSERT_GE(W, 200.0);
		for (long g = -1; g < 4; ++g)
		{
			CPlateSangSeDo* pSangse = m_pDM->GetBridge()->GetGirder(g)->GetSangse();
			ASSERT_NE(pSangse, nullptr);
			pSangse->m_dStudSpace[0] = 40.0;
			pSangse->m_dStudSpace[1] = (W - 80.0) / 2.0;
			pSangse->m_dStudSpace[2] = (W - 80.0) / 2.0;
			pSangse->m_dStudSpace[3] = 40.0;
		}
		auto centre = [&](int bSide) {
			CDavaro dom;
			if (bInner)
				CDrawDBBaseRebarPlan(m_pDM.get()).DrawStudBogangRebarAtCenJijum(&dom, 3, bSide, 0, 0);
			else
				CDrawDBBaseRebarPlan(m_pDM.get()).DrawStudBogangRebarAtDanbu(&dom, 3, bSide, 1);
			EXPECT_GT(dom.GetEttCount(), 0);
			CDPoint sum(0.0, 0.0);
			long n = 0;
			for (CDrawObject* o : dom.GetObjectList(ETT_LINE))
			{
				const CObLine* l = static_cast<CObLine*>(o);
				sum = sum + CDPoint(l->m_SttPoint.x + l->m_EndPoint.x, l->m_SttPoint.y + l->m_EndPoint.y);
				n += 2;
			}
			return n > 0 ? sum / static_cast<double>(n) : sum;
		};
		const CDPoint c0 = centre(0), c1 = centre(1);
		EXPECT_NEAR(c0.x, c1.x, 1e-6);
		EXPECT_NEAR(c0.y, c1.y, 1e-6);
		// On the centre line: the girder's own distance of the point is 0.
		double s = 0.0;
		pGir->GetLine()->GetStationMatchVerticalByXy(c0, s);
		const CDPoint onLine = pGir->GetXyGirderDis(s, 0.0, CDPoint(0.0, 1.0));
		EXPECT_NEAR(std::hypot(c0.x - onLine.x, c0.y - onLine.y), 0.0, 1.0);
	}
}

TEST_F(DeckPlanStuds, DetailCutsTheSlabEndBarsByItsCircle)
{
	auto length = [](const CDavaro& dom) {
		double d = 0.0;
		for (CDrawObject* o : dom.GetObjectList(ETT_LINE))
			d += static_cast<CObLine*>(o)->GetLength();
		return d;
	};
	Make(3, 4, 1, 0);
	CDavaro whole;
	CDrawDBBaseRebarPlan(m_pDM.get()).DrawSangseStudBagang(&whole, 0);
	ASSERT_GT(whole.GetEttCount(), 0);
	// The girder-end dimension C at the start cuts the bars inside the
	// detail circle away.
	m_pDM->GetBridge()->SetGirderEndDim(0, 2, 100.0);
	CDavaro cut;
	CDrawDBBaseRebarPlan(m_pDM.get()).DrawSangseStudBagang(&cut, 0);
	EXPECT_LT(length(cut), length(whole) - 1.0);
	// Without stud reinforcement nothing is appended.
	m_pDeck->m_bInstallShearBar = 0;
	CDavaro none;
	CDrawDBBaseRebarPlan(m_pDM.get()).DrawSangseStudBagang(&none, 0);
	EXPECT_EQ(none.GetEttCount(), 0);
}
}  // namespace deck_plan_stud_test
