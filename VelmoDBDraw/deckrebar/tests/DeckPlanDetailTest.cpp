// The plan drawer on the shared drawing bridges: the names the plan pages
// miss, the leaders of the detail marks and the cross-beam haunch bars.
#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "VelmoDBDraw/deckrebar/tests/DeckPlanPage.h"

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>

namespace deck_plan_detail_test
{
TEST(DeckPlanNames, PlanPagesMissOnlyThePredictedNames)
{
	velmo_test::DeckDrawBridge b = velmo_test::MakeGirderDeckDraw();
	velmo_test::SetDeckPlanPicks(*b.pDeck);
	deck_lookup::CDeckNameMissLog log;
	for (long j = 0; j < 3; ++j)
	{
		CDavaro page;
		page.SetScaleDim(100.0);
		velmo_test::DrawDeckPlanPage(b.pDM.get(), page, j);
	}
	// The names a plan page of this deck may miss, each with its reason.
	// The first rule is the one the drawing itself predicts; the others
	// come from what this deck lacks or what the generation leaves out.
	struct Rule
	{
		const char* szPattern;
		const char* szReason;
	};
	const Rule rules[] = {
	    {"marks:배력단부하면1(STT|END)", "the generation keeps no list of the first lower end-zone group"},
	    {"marks:(시점|종점)사(보강|각주철근).*", "a square deck has no skew zones"},
	    {"marks:배력(단부|일반부)(상|하)면2?[LR].*", "no cantilever strip lists without cantilever distribution bars"},
	    {"marks:배력일반부(상|하)면2-.*", "general-zone distribution lists only on the first and last span"},
	    {"marks:(단부상면2|단부하면1)-.*|marks:일반부상면(STT|END)2-.*|marks:일반부하면(STT|END)1-.*",
	     "the generation marks the first upper and the second lower main-bar shape"},
	    {"marks:(가로보|외측가로보|세로보)(하면|헌치|상면)보강", "no haunched cross beam, stringer or bracket"},
	    {"(bar|marks):일반부중앙(가로보부|거더)하면(STT|END)?|bar:일반부외측거더하면좌측",
	     "the lower bars of a haunched deck"},
	    {"bar:배력단부하면1|marks:배력단부하면1-[0-9]+", "no first lower end-zone distribution bar on this deck"},
	};
	std::set<std::string> missed;
	for (const auto& [name, n] : log.GetMisses())
		missed.insert(name);
	for (const std::string& m : missed)
	{
		bool bExplained = false;
		for (const Rule& r : rules)
			bExplained = bExplained || std::regex_match(m, std::regex(r.szPattern));
		EXPECT_TRUE(bExplained) << m;
	}
	EXPECT_EQ(missed.count("marks:배력단부하면1STT"), 1u);
	EXPECT_EQ(missed.count("marks:배력단부하면1END"), 1u);
}
}  // namespace deck_plan_detail_test

namespace deck_plan_detail_test
{
// Lines of the drawing that start or end at p, with their lengths.
std::vector<double> DetailLinesAt(const CDavaro& dom, const CDPoint& p)
{
	std::vector<double> out;
	for (CDrawObject* o : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(o);
		for (const CVector& v : {l->m_SttPoint, l->m_EndPoint})
			if (std::fabs(v.x - p.x) < 1e-6 && std::fabs(v.y - p.y) < 1e-6)
				out.push_back(l->GetLength());
	}
	return out;
}

bool DetailHasLength(const std::vector<double>& lens, double d)
{
	for (double l : lens)
		if (std::fabs(l - d) < 1e-6)
			return true;
	return false;
}

TEST(DeckPlanDetailMarks, LeadersOfTheCrossBeamAndStringerGroups)
{
	velmo_test::DeckDrawBridge b = velmo_test::MakeGirderDeckDraw();
	CRimvoData& d = *b.pDeck;
	for (auto& list : d.m_arrMarkPosPlan)
		list.clear();
	d.m_dMarkPos[0] = 2000.0;
	d.m_dMarkPos[1] = 1600.0;
	auto addBar = [&](const char* sName) {
		auto* p = new CRebar;
		p->m_sDescription = sName;
		p->m_sMark = "C2";
		p->m_dDia = 16.0;
		d.m_arrRebarJewon.Add(p);
	};
	// Cross-beam lower face: two points along +x; stringer haunch: five.
	CDPointArray cb;
	cb.Add(CDPoint(50000.0, 1000.0));
	cb.Add(CDPoint(50300.0, 1000.0));
	d.m_arrMarkPosPlan[1].push_back({deck_names::kPlanCrossBeamLower, cb});
	CDPointArray st;
	for (int i = 0; i < 5; ++i)
		st.Add(CDPoint(60000.0 + 100.0 * i, 2000.0));
	d.m_arrMarkPosPlan[1].push_back({deck_names::kPlanStringerHunch, st});
	addBar(deck_names::kPlanCrossBeamLower);
	addBar(deck_names::kPlanStringerHunch);

	CDavaro dom;
	dom.SetScaleDim(50.0);
	CDrawDBBaseRebarPlan(b.pDM.get()).DrawMarkCB_ST_OBK(&dom, 1);
	// Cross beam: code 4 on segment 0 of the reversed list, a leader of
	// 3 x 50 + 2,000 / 4 = 650 from the segment's middle.
	EXPECT_TRUE(DetailHasLength(DetailLinesAt(dom, CDPoint(50150.0, 1000.0)), 650.0));
	// Stringer haunch: segment 2 of the reversed list runs from point 2 to
	// point 1, its middle at x = 60,150; leader 3 x 50 + 1,600 / 4 = 550.
	EXPECT_TRUE(DetailHasLength(DetailLinesAt(dom, CDPoint(60150.0, 2000.0)), 550.0));
	EXPECT_FALSE(DetailHasLength(DetailLinesAt(dom, CDPoint(60250.0, 2000.0)), 550.0));
	// Each group inserts one symbol with the bar's mark.
	int nMarks = 0;
	for (const CObInsert* pIns : velmo_test::DeckDrawInserts(dom))
		nMarks += velmo_test::DeckDrawAttrib(pIns, "RB_NO") == "C2" ? 1 : 0;
	EXPECT_EQ(nMarks, 2);
}

TEST(DeckPlanDetailMarks, TwoBarStringerGroupsAreMarkedOnTheirOneSegment)
{
	// Two bars have one segment between them: the middle-segment marks of
	// the stringer haunch and upper face fall on it, not beyond the list.
	velmo_test::DeckDrawBridge b = velmo_test::MakeGirderDeckDraw();
	CRimvoData& d = *b.pDeck;
	for (auto& list : d.m_arrMarkPosPlan)
		list.clear();
	d.m_dMarkPos[1] = 1600.0;
	d.m_bInstallS3 = TRUE;
	CDPointArray st;
	st.Add(CDPoint(60000.0, 2000.0));
	st.Add(CDPoint(60200.0, 2000.0));
	for (const char* sName : {deck_names::kPlanStringerHunch, deck_names::kPlanStringerUpper})
	{
		d.m_arrMarkPosPlan[1].push_back({sName, st});
		auto* p = new CRebar;
		p->m_sDescription = sName;
		p->m_sMark = "S1";
		p->m_dDia = 16.0;
		d.m_arrRebarJewon.Add(p);
	}
	CDavaro dom;
	dom.SetScaleDim(50.0);
	CDrawDBBaseRebarPlan(b.pDM.get()).DrawMarkCB_ST_OBK(&dom, 1);
	int nMarks = 0;
	for (const CObInsert* pIns : velmo_test::DeckDrawInserts(dom))
		nMarks += velmo_test::DeckDrawAttrib(pIns, "RB_NO") == "S1" ? 1 : 0;
	EXPECT_EQ(nMarks, 2);
	// The haunch leader, 3 x 50 + 1,600 / 4 = 550, from the segment's middle.
	EXPECT_TRUE(DetailHasLength(DetailLinesAt(dom, CDPoint(60100.0, 2000.0)), 550.0));
}

// The cantilever bubbles of a deck without slab haunch, one on each slab
// edge at mid-span: every main-bar cycle gets its mark in both bubbles.
// On the left edge the bubble shows the first lower bar, which this deck's
// schedule lists as a general-zone lower bar ("일반부하면1-%dCycle"); a
// small bubble holds so few bars per cycle that the later cycles' leaders
// stand on guide segments beyond their own mark lines.
TEST(DeckPlanDetailMarks, CantileverBubblesMarkEveryCycleOnBothEdges)
{
	velmo_test::DeckDrawBridge b = velmo_test::MakeGirderDeckDraw();
	CRimvoData& d = *b.pDeck;
	const CRimvoBridge* p = d.GetBridgeLink();
	ASSERT_FALSE(d.IsBridgeHasSlabHunch());
	const long nSection = d.IsSameMainRebarDanGen() ? SECTION_DAN : SECTION_CEN;
	ASSERT_EQ(nSection, SECTION_CEN);
	const long K = d.GetRebarCycleSuBySection(SECTION_CEN);
	ASSERT_EQ(K, 2);
	const double s = (p->GetStationOnJijum(-1, 1) + p->GetStationOnJijum(-1, 2)) / 2.0;
	d.m_arrMarkPosSangseCant.RemoveAll();
	for (double z : {-1.0, 1.0})
	{
		const CDPoint c = p->GetLine()->GetXyLineDis(s, z < 0 ? p->GetDisSlabLeftAct(s) : p->GetDisSlabRighAct(s));
		d.m_arrMarkPosSangseCant.Add(CVector(c.x, c.y, z));
	}
	auto markOf = [&](const CString& sName) {
		for (INT_PTR i = 0; i < d.m_arrRebarJewon.GetSize(); ++i)
			if (d.m_arrRebarJewon[i]->m_sDescription == sName)
				return d.m_arrRebarJewon[i]->m_sMark;
		return CString();
	};
	const long nUpper = static_cast<long>(d.GetRebarCycleBySection(SECTION_CEN, 0)->m_dArrValue3.GetSize());
	for (double D : {2500.0, 800.0})
	{
		SCOPED_TRACE(D);
		d.m_dMarkPos[4] = D;
		d.MakeRebarMarkPosPlan(1, 50.0);
		std::multiset<std::string> expected;
		for (int c = 1; c <= K; ++c)
		{
			CString sLeft, sRight, sList;
			sLeft.Format(deck_names::kFmtGenLowerCycle, 1, c);
			sRight.Format(deck_names::kFmtGenUpperCycle, static_cast<int>(nUpper), c);
			ASSERT_FALSE(markOf(sLeft).IsEmpty()) << (LPCTSTR)sLeft;
			ASSERT_FALSE(markOf(sRight).IsEmpty()) << (LPCTSTR)sRight;
			expected.insert(std::string(markOf(sLeft)));
			expected.insert(std::string(markOf(sRight)));
			for (int nBubble : {1, 2})
			{
				sList.Format(deck_names::kFmtPlanDetailCant, nBubble, c);
				ASSERT_GE(d.GetArrMarkPosPlanByName(1, sList).GetSize(), 2) << (LPCTSTR)sList;
			}
		}
		CDavaro dom;
		dom.SetScaleDim(50.0);
		CDrawDBBaseRebarPlan(b.pDM.get()).DrawMarkSangseCant(&dom, 1);
		std::multiset<std::string> drawn;
		for (const CObInsert* pIns : velmo_test::DeckDrawInserts(dom))
			drawn.insert(std::string(velmo_test::DeckDrawAttrib(pIns, "RB_NO")));
		EXPECT_EQ(drawn, expected);
	}
}

class DeckPlanHaunch : public ::testing::Test
{
protected:
	void SetUp() override { m_b = velmo_test::MakeHaunchedCrossBeamDeckDraw(); }
	CPlateBasicIndex* CrossBeamAt(long nG, double dSta) const
	{
		for (CPlateBasicIndex* pBx : m_b.pDeck->GetBridgeLink()->GetBxList(nG, CRimvoBridge::kBxCrossBeam))
			if (std::fabs(m_b.pDeck->GetBridgeLink()->GetBxStation(pBx) - dSta) < 1.0)
				return pBx;
		return nullptr;
	}
	// Station range of the lines of the drawing.
	std::pair<double, double> Extent(const CDavaro& dom) const
	{
		CLineInfo* pLine = m_b.pDeck->GetBridgeLink()->GetLine();
		double lo = 1e18, hi = -1e18;
		for (CDrawObject* o : dom.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(o);
			for (const CVector& v : {l->m_SttPoint, l->m_EndPoint})
			{
				double s = 0.0;
				pLine->GetStationMatchVerticalByXy(CDPoint(v.x, v.y), s);
				lo = std::min(lo, s);
				hi = std::max(hi, s);
			}
		}
		return {lo, hi};
	}
	velmo_test::DeckDrawBridge m_b;
};

TEST_F(DeckPlanHaunch, HalvesOfTheHaunchBarsAndTheirDimension)
{
	CPlateBasicIndex* pBx = CrossBeamAt(0, 25000.0);
	ASSERT_NE(pBx, nullptr);
	ASSERT_TRUE(m_b.pDeck->GetBridgeLink()->IsCrossBeamBxHasHunch(pBx));
	CDrawDBBaseRebarPlan plan(m_b.pDM.get());
	const double lenA = m_b.pDeck->GetLengthCrossBeamHunchRebar(pBx, FALSE);
	ASSERT_GT(lenA, 0.0);
	auto draw = [&](long nPos) {
		CDavaro dom;
		plan.DrawBogangRebarAtCrossBeamBx(&dom, pBx, nPos, 1);
		return Extent(dom);
	};
	const auto both = draw(0), low = draw(-1), high = draw(1);
	const double s = 25000.0;
	EXPECT_NEAR(both.first, s - lenA / 2, 1.0);
	EXPECT_NEAR(both.second, s + lenA / 2, 1.0);
	EXPECT_NEAR(low.first, s - lenA / 2, 1.0);   // the lower half reaches down
	EXPECT_LT(low.second, s + lenA / 2 - 1.0);   // and up only over the beam
	EXPECT_NEAR(high.second, s + lenA / 2, 1.0);
	EXPECT_GT(high.first, s - lenA / 2 + 1.0);

	// The first spacing record, keyed to this cross beam: 3 @ 100 = 300
	// above, C1 below.
	m_b.pDeck->m_arrKeyBogangCrossBeam.RemoveAll();
	m_b.pDeck->m_arrKeyBogangCrossBeam.Add(CDPoint(0.0, m_b.pDeck->GetBridgeLink()->GetBxCrossBeamNumber(pBx)));
	m_b.pDeck->m_arrKeyBogangCrossBeam.Add(CDPoint(1.0, m_b.pDeck->GetBridgeLink()->GetBxCrossBeamNumber(pBx)));
	CDavaro dim;
	plan.DimBogangRebarAtCrossBeamBx(&dim, pBx, 0, 1);
	CString sUpper;
	sUpper.Format("3@100=%s", static_cast<LPCTSTR>(CProgramSettingMng::Comma(300.0)));
	bool bUpper = false, bLower = false;
	for (CDrawObject* o : dim.GetObjectList(ETT_DIMENSION))
		for (const CString& t : static_cast<CObDimension*>(o)->m_sText)
		{
			bUpper = bUpper || t == sUpper;
			bLower = bLower || t == "C1";
		}
	for (CDrawObject* o : dim.GetObjectList(ETT_TEXT))
	{
		bUpper = bUpper || static_cast<CObText*>(o)->m_sText == sUpper;
		bLower = bLower || static_cast<CObText*>(o)->m_sText == "C1";
	}
	EXPECT_TRUE(bUpper);
	EXPECT_TRUE(bLower);

	// No cross beam at the Bx (the slab-start joint): nothing.
	CDavaro none;
	plan.DrawBogangRebarAtCrossBeamBx(&none, m_b.pDeck->GetBridgeLink()->GetBxList(0, CRimvoBridge::kBxSlabStt).front(),
	                                  0, 1);
	plan.DrawBogangRebarAtCrossBeamBx(&none, pBx, 2, 1);
	plan.DimBogangRebarAtCrossBeamBx(&none, nullptr, 0, 1);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DeckPlanHaunch, NoSpacingRecordWritesNoSpacingDimension)
{
	// A cross beam without a spacing record of its own holds a single bar:
	// there is no spacing to dimension, so no "0@0=0" of length 0.
	CPlateBasicIndex* pBx = CrossBeamAt(0, 25000.0);
	ASSERT_NE(pBx, nullptr);
	m_b.pDeck->m_arrKeyBogangCrossBeam.RemoveAll();
	CDrawDBBaseRebarPlan plan(m_b.pDM.get());
	CDavaro bars;
	plan.DrawBogangRebarAtCrossBeamBx(&bars, pBx, 0, 1);
	EXPECT_GT(bars.GetEttCount(), 0);
	CDavaro dim;
	plan.DimBogangRebarAtCrossBeamBx(&dim, pBx, 0, 1);
	EXPECT_EQ(dim.GetEttCount(), 0);
}

TEST_F(DeckPlanHaunch, GirdersVisitedAlongTheSpan)
{
	CRimvoBridge* p = m_b.pDeck->GetBridgeLink();
	CDrawDBBaseRebarPlan plan(m_b.pDM.get());
	m_b.pDeck->m_arrLengthPlanCut.RemoveAll();
	CDavaro dom;
	plan.DrawBogangRebarAtCrossBeam(&dom, p->GetBxOnJijum(0, 0), p->GetBxOnJijum(0, 1));
	// Four girders: the bays of girders 0 and 1, at the mid-span cross beam
	// (the support cross beams stand on the end thickening or carry one).
	EXPECT_GT(dom.GetEttCount(), 0);
	CDavaro none;
	plan.DrawBogangRebarAtCrossBeam(&none, nullptr, p->GetBxOnJijum(0, 1));
	EXPECT_EQ(none.GetEttCount(), 0);
}
}  // namespace deck_plan_detail_test
