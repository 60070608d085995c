// The slab reinforcement sheet: its page plan, the items of the assembly
// pages, the spacing texts, and the pages of the turnover-girder test bridge
// drawn, registered and written out.
#include "VelmoDraw/deck/SlabRebarPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/DrawOpenRebar.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "VelmoDBDraw/deckrebar/tests/DeckPlanPage.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <set>
#include <vector>

namespace deck_rebar_sheet
{
constexpr long kRebarFamily = 16;

TEST(DeckRebarPagePlan, RunsStartWhereTheRunBeforeThemEnds)
{
	struct Case
	{
		const char* pszWhat;
		long nSpans, nDiv;
		BOOL bOn;
		long c0, c1, c2, d;
		long plan[6];
		long nCount;
	};
	const Case cases[] = {
	    // 3 spans: 3 plan pages, ceil(5/3) main-bar pages, ceil(8/4) distribution pages, three detail pages.
	    {"by span", 3, 0, TRUE, 5, 2, 0, 8, {1, 4, 6, 8, 9, 10}, 10},
	    {"whole bridge", 3, 1, TRUE, 5, 2, 0, 8, {1, 2, 4, 6, 7, 8}, 8},
	    // A division the sheet does not know counts by span.
	    {"unknown division", 3, 7, TRUE, 5, 2, 0, 8, {1, 4, 6, 8, 9, 10}, 10},
	    // The largest of the three kinds sets the main-bar pages.
	    {"skew cycles", 2, 0, TRUE, 1, 2, 7, 1, {1, 3, 6, 7, 8, 9}, 9},
	    // Every later run off: they all start after the plan pages.
	    {"runs off", 4, 0, FALSE, 5, 2, 0, 8, {1, 5, 5, 5, 5, 5}, 4},
	    // An empty deck: no assembly pages.
	    {"empty deck", 3, 0, TRUE, 0, 0, 0, 0, {1, 4, 4, 4, 5, 6}, 6},
	};
	for (const Case& k : cases)
	{
		CSlabRebarCountInputs in;
		in.nSpans = k.nSpans;
		in.nDivType = k.nDiv;
		in.bMainRebar = in.bBeryuk = in.bSangse = in.bRebarSangse = in.bGuard = k.bOn;
		in.nMainCycles[0] = k.c0;
		in.nMainCycles[1] = k.c1;
		in.nMainCycles[2] = k.c2;
		in.nBeryukCycles = k.d;
		const CSlabRebarPagePlan p = CSlabRebarPage::CalcPagePlan(in);
		const long got[6] = {p.m_nSttPagePlan,   p.m_nSttPageMainRebar,   p.m_nSttPageBeryuk,
		                     p.m_nSttPageSangse, p.m_nSttPageRebarSangse, p.m_nSttPageGuard};
		for (int i = 0; i < 6; ++i)
			EXPECT_EQ(got[i], k.plan[i]) << k.pszWhat << " index " << i;
		EXPECT_EQ(p.m_nCount, k.nCount) << k.pszWhat;
	}
}

TEST(DeckRebarPagePlan, MainBarPagesHoldThreeCyclesPerColumn)
{
	// Five end cycles, two central ones, no skewed end.
	const long cycles[3] = {5, 2, 4};
	const auto page1 = CSlabRebarPage::MainRebarItems(0, cycles, FALSE);
	ASSERT_EQ(page1.size(), 5u);
	EXPECT_EQ(page1[0].nID, 200);
	EXPECT_EQ(page1[0].nGroupID, 1200);
	EXPECT_EQ(page1[3].nColumn, 1);
	EXPECT_EQ(page1[3].nID, 240);
	EXPECT_EQ(page1[3].nGroupID, 1240);
	EXPECT_EQ(page1[4].nGroupID, -1);
	// The second page: end cycles 4 and 5 only, the group title over cycle 4.
	const auto page2 = CSlabRebarPage::MainRebarItems(1, cycles, FALSE);
	ASSERT_EQ(page2.size(), 2u);
	EXPECT_EQ(page2[0].nColumn, 0);
	EXPECT_EQ(page2[0].nCycle, 3);
	EXPECT_EQ(page2[0].nID, 206);
	EXPECT_EQ(page2[0].nGroupID, 1200);
	EXPECT_EQ(page2[1].nCycle, 4);
	EXPECT_EQ(page2[1].nID, 208);
	EXPECT_EQ(page2[1].nSlot, 1);
	// A skewed end adds the skew column with its own ids.
	const auto skew = CSlabRebarPage::MainRebarItems(1, cycles, TRUE);
	ASSERT_EQ(skew.size(), 3u);
	EXPECT_EQ(skew[2].nColumn, 2);
	EXPECT_EQ(skew[2].nID, 2 * 3 + 320);
	EXPECT_EQ(skew[2].nGroupID, 1320);
}

TEST(DeckRebarPagePlan, TheMomentDiagramFollowsTheLastDistributionCycle)
{
	// 8 cycles on 4 spans: two full pages and no diagram.
	EXPECT_EQ(CSlabRebarPage::BeryukItems(1, 8, 4).size(), 4u);
	for (const auto& it : CSlabRebarPage::BeryukItems(1, 8, 4))
		EXPECT_FALSE(it.bMoment);
	EXPECT_TRUE(CSlabRebarPage::BeryukItems(2, 8, 4).empty());
	// 7 cycles: the diagram is the fourth item of page 2.
	const auto p2 = CSlabRebarPage::BeryukItems(1, 7, 4);
	ASSERT_EQ(p2.size(), 4u);
	EXPECT_TRUE(p2[3].bMoment);
	EXPECT_EQ(p2[3].nID, 2 * 7 + 280);
	EXPECT_EQ(p2[0].nID, 2 * 4 + 280);
	EXPECT_EQ(p2[0].nGroupID, 1280);
	EXPECT_EQ(p2[1].nGroupID, -1);
	// One span: never a diagram.
	const auto one = CSlabRebarPage::BeryukItems(1, 7, 1);
	ASSERT_EQ(one.size(), 3u);
	EXPECT_FALSE(one.back().bMoment);
}

TEST(DeckRebarPagePlan, SpacingTextsOfOneAndOfSeveralSpaces)
{
	const BOOL bType = CProgramSettingMng::m_bDelvoTypeComma, bUse = CProgramSettingMng::m_bUseComma;
	CProgramSettingMng::m_bDelvoTypeComma = TRUE;
	CProgramSettingMng::m_bUseComma = TRUE;
	EXPECT_EQ(CSlabRebarPage::SpacingText(10, 125), CString("10@125=1,250"));
	EXPECT_EQ(CSlabRebarPage::SpacingText(1, 1250), CString("1,250"));
	EXPECT_EQ(CSlabRebarPage::SpacingText(3, 100), CString("3@100=300"));
	// Half of a 125 end-zone spacing: the terms multiply to the total.
	EXPECT_EQ(CSlabRebarPage::SpacingText(12, 62.5), CString("12@62.5=750"));
	EXPECT_EQ(CSlabRebarPage::SpacingText(1, 62.5), CString("62.5"));
	CProgramSettingMng::m_bDelvoTypeComma = bType;
	CProgramSettingMng::m_bUseComma = bUse;
}

// ---- the sheet on the turnover-girder test bridge (3 spans, 4 girders)
class DeckRebarSheet : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_b = velmo_test::MakeTUDeckDraw();
		m_pStd = std::make_unique<CVelmoDrawStd>(m_b.pDM.get());
		m_pStd->m_pBridge = m_b.pBridge;
		m_pStd->GetPageManage()->InitPage();
	}
	CDrawPageMng* Mng() { return m_pStd->GetPageManage(); }
	CSlabRebarPage* Sheet() { return dynamic_cast<CSlabRebarPage*>(Mng()->GetPage(kRebarFamily)); }
	long PageOf(long a) { return Sheet()->GetSttPage() + a; }
	CDavaro* Draw(long a)
	{
		const long p = PageOf(a);
		EXPECT_TRUE(Mng()->DrawPage(p)) << p << " " << (LPCTSTR)Mng()->GetLastFailure();
		return m_pStd->GetDavaro(p);
	}
	std::set<CString> Texts(CDavaroBase& dom)
	{
		std::set<CString> out;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			out.insert(static_cast<CObText*>(p)->m_sText);
		return out;
	}

	velmo_test::DeckDrawBridge m_b;
	std::unique_ptr<CVelmoDrawStd> m_pStd;
};

TEST_F(DeckRebarSheet, CountsTitlesAndTheStretchOfEachPlanPage)
{
	CSlabRebarPage* s = Sheet();
	ASSERT_NE(s, nullptr);
	const long N = s->CalcPageCount();
	EXPECT_EQ(s->GetPlanPageCount(), 3);
	ASSERT_GE(N, 3);
	m_pStd->m_nCurPage = PageOf(1);
	CString sTitle;
	sTitle.Format("슬 래 브 배 근 도 (1/%d)", (int)N);
	EXPECT_EQ(s->GetTitle(), sTitle);
	EXPECT_DOUBLE_EQ(s->GetScale(), 50.0);
	// Asked before the pages were ever counted, the title counts them itself.
	{
		CSlabRebarPage fresh;
		fresh.m_pStd = m_pStd.get();
		m_pStd->m_nCurPage = 2;
		sTitle.Format("슬 래 브 배 근 도 (2/%d)", (int)N);
		EXPECT_EQ(fresh.GetTitle(), sTitle);
		m_pStd->m_nCurPage = PageOf(1);
	}

	// Page 1 from the first joint Bx to support 1; page 3 from support 2 to the last.
	CPlateGirderApp* pGir = m_b.pBridge->GetGirder(0);
	CPlateBxFinder finder(pGir);
	EXPECT_EQ(s->GetBxSttPage(1, 0, TRUE), finder.GetBxFirst(BX_STT_JOINT));
	EXPECT_EQ(s->GetBxEndPage(1, 0, TRUE), pGir->GetBxOnJijum(1));
	EXPECT_EQ(s->GetBxSttPage(3, 0, TRUE), pGir->GetBxOnJijum(2));
	EXPECT_EQ(s->GetBxEndPage(3, 0, TRUE), finder.GetBxLast(BX_END_JOINT));
	EXPECT_EQ(s->GetBxSttPage(2, 0, FALSE), pGir->GetBxOnJijum(1));

	// The whole bridge on one plan page.
	m_pStd->m_Options.m_nDeckRebarDivType = 1;
	s->CalcPageCount();
	EXPECT_EQ(s->GetPlanPageCount(), 1);
	EXPECT_EQ(s->GetBxSttPage(1, 0, TRUE), finder.GetBxFirst(BX_STT_JOINT));
	EXPECT_EQ(s->GetBxEndPage(1, 0, TRUE), finder.GetBxLast(BX_END_JOINT));
}

TEST_F(DeckRebarSheet, APlanPageRegistersItsPartsAndKeepsAMovedPlan)
{
	CDavaro* pDom = Draw(1);
	ASSERT_GT(pDom->GetEttCount(), 0);
	COutMovePoint* pMove = m_pStd->GetMovePoint(PageOf(1));
	for (long id : {10L, 11L, 60L, 61L})
		EXPECT_NE(pMove->FindPart(id), nullptr) << id;
	// The frame's tables are not on this sheet.
	EXPECT_EQ(pMove->FindPart(1100), nullptr);
	EXPECT_EQ(pMove->FindPart(1200), nullptr);
	const std::set<CString> texts = Texts(*pDom);
	EXPECT_EQ(texts.count("평 면 도"), 1u);
	EXPECT_EQ(texts.count("요약도"), 1u);

	// A plan moved by the person stays where it was put on a new drawing.
	const CDRect before = pMove->FindPart(10)->m_rtExt;
	pMove->SetPoint(10, CDPoint(1000, -500));
	Draw(1);
	const CDRect after = m_pStd->GetMovePoint(PageOf(1))->FindPart(10)->m_rtExt;
	EXPECT_NEAR(after.left - before.left, 1000, 1e-6);
	EXPECT_NEAR(after.top - before.top, -500, 1e-6);
}

TEST_F(DeckRebarSheet, SpacingRowsStandAtTheSlabStartOnlyAndMatchLinesInside)
{
	// One row at the slab start, upper layer: 10 spaces of 125.
	m_b.pDeck->m_arrCTCSabogang[0].RemoveAll();
	m_b.pDeck->m_arrCTCSabogang[0].Add(CDPoint(10, 125));
	const BOOL bType = CProgramSettingMng::m_bDelvoTypeComma, bUse = CProgramSettingMng::m_bUseComma;
	CProgramSettingMng::m_bDelvoTypeComma = TRUE;
	CProgramSettingMng::m_bUseComma = TRUE;
	CSlabRebarPage* s = Sheet();
	s->CalcPageCount();
	for (long n : {1L, 2L})
	{
		CDavaro dom(m_pStd->GetDavaro(PageOf(n)));
		s->DimPyungRebar(&dom, n);
		const std::set<CString> texts = Texts(dom);
		// Only the first page holds the slab start.
		EXPECT_EQ(texts.count("10@125=1,250"), n == 1 ? 1u : 0u) << n;
	}
	CProgramSettingMng::m_bDelvoTypeComma = bType;
	CProgramSettingMng::m_bUseComma = bUse;

	// A match line crosses the slab at a cross beam; a Bx without one on the
	// last girder gets none.
	CPlateGirderApp* pGir = m_b.pBridge->GetGirder(0);
	CDavaro line(m_pStd->GetDavaro(PageOf(1)));
	s->DrawMatchLine(&line, pGir->GetBxOnJijum(1), 0, 5);
	EXPECT_EQ(line.GetObjectList(ETT_LINE).size(), 1u);
	CPlateBxFinder finder(pGir);
	CDavaro none(m_pStd->GetDavaro(PageOf(1)));
	s->DrawMatchLine(&none, finder.GetBxFirst(BX_SPLICE), 0, 5);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DeckRebarSheet, ASpacingGroupOfNoBarsIsNoDimension)
{
	// The deck keeps a count of 0 for a slab end shorter than its cover; the
	// plan shows the row's real groups and no "0@125=0".
	m_b.pDeck->m_arrCTCSabogang[0].RemoveAll();
	m_b.pDeck->m_arrCTCSabogang[0].Add(CDPoint(0, 125));
	m_b.pDeck->m_arrCTCSabogang[0].Add(CDPoint(10, 125));
	m_b.pDeck->m_arrCTCSabogang[2].RemoveAll();
	m_b.pDeck->m_arrCTCSabogang[2].Add(CDPoint(0, 125));
	const BOOL bType = CProgramSettingMng::m_bDelvoTypeComma, bUse = CProgramSettingMng::m_bUseComma;
	CProgramSettingMng::m_bDelvoTypeComma = TRUE;
	CProgramSettingMng::m_bUseComma = TRUE;
	CSlabRebarPage* s = Sheet();
	s->CalcPageCount();
	CDavaro dom(m_pStd->GetDavaro(PageOf(1)));
	s->DimPyungRebar(&dom, 1);
	const std::set<CString> texts = Texts(dom);
	EXPECT_EQ(texts.count("10@125=1,250"), 1u);
	EXPECT_EQ(texts.count("0@125=0"), 0u);
	CProgramSettingMng::m_bDelvoTypeComma = bType;
	CProgramSettingMng::m_bUseComma = bUse;
}

TEST_F(DeckRebarSheet, TheFirstAndLastPlanPagesCarryTheExpansionJointLines)
{
	CSlabRebarPage* s = Sheet();
	CVelmoDrawPyung pyung(m_pStd->GetDataManage());
	// The joint lines as the plan drawer draws them on their own.
	auto linesOf = [](CDavaroBase& dom) {
		std::vector<std::pair<CVector, CVector>> out;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			out.emplace_back(l->m_SttPoint, l->m_EndPoint);
		}
		return out;
	};
	CDavaro sttJoint, endJoint;
	pyung.DrawJointLine(&sttJoint, 1);
	pyung.DrawJointLine(&endJoint, 0);
	const auto stt = linesOf(sttJoint), end = linesOf(endJoint);
	ASSERT_FALSE(stt.empty());
	ASSERT_FALSE(end.empty());
	auto holds = [&](long n, const std::vector<std::pair<CVector, CVector>>& joint) {
		CDavaro dom;
		s->DrawSlabOutline(&dom, n);
		const auto lines = linesOf(dom);
		for (const auto& j : joint)
			if (std::none_of(lines.begin(), lines.end(), [&](const auto& l) {
				    return (l.first - j.first).GetLength() < 1e-6 && (l.second - j.second).GetLength() < 1e-6;
			    }))
				return false;
		return true;
	};
	s->CalcPageCount();
	ASSERT_EQ(s->GetPlanPageCount(), 3);
	EXPECT_TRUE(holds(1, stt));
	EXPECT_FALSE(holds(1, end));
	EXPECT_FALSE(holds(2, stt));
	EXPECT_FALSE(holds(2, end));
	EXPECT_FALSE(holds(3, stt));
	EXPECT_TRUE(holds(3, end));
	// The whole bridge on one plan page: both joints on it.
	m_pStd->m_Options.m_nDeckRebarDivType = 1;
	s->CalcPageCount();
	ASSERT_EQ(s->GetPlanPageCount(), 1);
	EXPECT_TRUE(holds(1, stt));
	EXPECT_TRUE(holds(1, end));
}

TEST_F(DeckRebarSheet, SpacingRowsStandOnTheSideBarLineOfTheirOwnSlabEnd)
{
	// A row of the slab start stands on the side bar line at the slab start,
	// a row of the slab end on the one at the slab end: the side bar line
	// elsewhere along a widening slab must not move them.
	for (long r : {0L, 1L, 2L, 3L})
	{
		m_b.pDeck->m_arrCTCSabogang[r].RemoveAll();
		m_b.pDeck->m_arrCTCSabogang[r].Add(CDPoint(10, 125));
	}
	CSlabRebarPage* s = Sheet();
	s->CalcPageCount();
	const long nLast = s->GetPlanPageCount();
	ASSERT_GE(nLast, 2);
	struct Case
	{
		long nPage, nOwnSection;
	};
	for (const Case c : {Case{1, SECTION_DAN}, Case{nLast, SECTION_SKEW_END}})
	{
		std::vector<CVector> at[2];
		for (long nRun : {0L, 1L})
		{
			// The second run widens the slab everywhere but at the row's own end.
			m_b.pDeck->SetSideEdges([&](long nSection, BOOL bLeft) {
				const double w = (nRun == 1 && nSection != c.nOwnSection) ? 9000.0 : 3000.0;
				return bLeft ? -w : w;
			});
			CDavaro dom(m_pStd->GetDavaro(PageOf(c.nPage)));
			s->DimPyungRebar(&dom, c.nPage);
			for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
				if (static_cast<CObText*>(p)->m_sText == "10@125=1,250")
					at[nRun].push_back(static_cast<CObText*>(p)->m_Pos);
		}
		m_b.pDeck->SetSideEdges(nullptr);
		ASSERT_EQ(at[0].size(), 2u) << c.nPage;
		ASSERT_EQ(at[1].size(), 2u) << c.nPage;
		for (size_t k = 0; k < 2; ++k)
		{
			EXPECT_NEAR(at[1][k].x, at[0][k].x, 1e-6) << c.nPage << " " << k;
			EXPECT_NEAR(at[1][k].y, at[0][k].y, 1e-6) << c.nPage << " " << k;
		}
	}
}

// The summary drawing of a plan page: one arrow and label at each end of the
// bridge when the direction switch is on and its text is given (the key plan
// draws them, the sheet does not draw them a second time), none for an empty
// text; the drawing and its title registered as 60 and 61, the title over it.
TEST_F(DeckRebarSheet, TheSummaryDrawingShowsEachDirectionArrowOnce)
{
	CSlabRebarPage* s = Sheet();
	s->CalcPageCount();
	struct Case
	{
		BOOL bDirection;
		const char *pszForward, *pszReverse;
		size_t nForward, nReverse;
	};
	const Case cases[] = {
	    {TRUE, "서울", "부산", 1, 1},
	    {TRUE, "서울", "", 1, 0},
	    {FALSE, "서울", "부산", 0, 0},
	};
	for (const Case& c : cases)
	{
		m_pStd->m_Options.m_bSlabGenDirection = c.bDirection;
		m_pStd->m_Options.m_Gen_ForwardText = c.pszForward;
		m_pStd->m_Options.m_Gen_ReverseText = c.pszReverse;
		CDavaro* pDom = Draw(1);
		size_t nF = 0, nR = 0;
		for (CDrawObject* p : pDom->GetObjectList(ETT_TEXT))
		{
			const CString& t = static_cast<CObText*>(p)->m_sText;
			nF += t == c.pszForward ? 1 : 0;
			nR += t == c.pszReverse && t != "" ? 1 : 0;
		}
		EXPECT_EQ(nF, c.nForward) << c.pszForward << " " << c.bDirection;
		EXPECT_EQ(nR, c.nReverse) << c.pszReverse << " " << c.bDirection;
		COutMovePoint* pMove = m_pStd->GetMovePoint(PageOf(1));
		const OUT_MOVE_PART* pKey = pMove->FindPart(60);
		const OUT_MOVE_PART* pTitle = pMove->FindPart(61);
		ASSERT_NE(pKey, nullptr);
		ASSERT_NE(pTitle, nullptr);
		EXPECT_EQ(pKey->m_sName, CString("요약도"));
		EXPECT_EQ(pTitle->m_sName, CString("요약도 제목"));
		EXPECT_GE(pTitle->m_rtExt.top, pKey->m_rtExt.bottom - 1e-6);
	}
}

// The summary drawing's default place is 700 mm across, standing with its
// title above the title block (never hanging down into it from 50 mm), and
// a summary drawing or title the person moved keeps its place on the next
// drawing of the page.
TEST_F(DeckRebarSheet, TheSummaryDrawingStandsAboveTheTitleBlockAndKeepsAMovedPlace)
{
	Draw(1);
	CDrawDogak* pDogak = m_pStd->GetDogak();
	const double s = pDogak->GetLastScale();
	const CDRect block = pDogak->GetRectTitle(s);
	const CDRect sheet = pDogak->GetRectSheet(s);
	COutMovePoint* pMove = m_pStd->GetMovePoint(PageOf(1));
	ASSERT_TRUE(pMove->FindPart(60) && pMove->FindPart(61));
	const CDRect key = pMove->FindPart(60)->m_rtExt, title = pMove->FindPart(61)->m_rtExt;
	EXPECT_GE(key.top, block.bottom - 1e-6);
	EXPECT_GE(title.top, key.bottom - 1e-6);
	EXPECT_LE(title.bottom, sheet.bottom + 1e-6);
	EXPECT_LE(key.right, sheet.right + 1e-6);
	EXPECT_LE(key.left, 700 * s + 1e-6);

	pMove->SetPoint(60, CDPoint(-3000, 4000));
	pMove->SetPoint(61, CDPoint(-1000, 2000));
	Draw(1);
	const OUT_MOVE_PART* pKey = m_pStd->GetMovePoint(PageOf(1))->FindPart(60);
	const OUT_MOVE_PART* pTitle = m_pStd->GetMovePoint(PageOf(1))->FindPart(61);
	ASSERT_TRUE(pKey && pTitle);
	EXPECT_NEAR(pKey->m_rtExt.left - key.left, -3000, 1e-6);
	EXPECT_NEAR(pKey->m_rtExt.top - key.top, 4000, 1e-6);
	EXPECT_NEAR(pTitle->m_rtExt.left - title.left, -1000, 1e-6);
	EXPECT_NEAR(pTitle->m_rtExt.top - title.top, 2000, 1e-6);
}

// "치수선 표현" (the slab general key plan's switch, off by default) adds the
// span row to the summary drawing as it does to the key plan; the overall
// length between the centre line's girder ends stands either way.
TEST_F(DeckRebarSheet, TheSummaryDrawingsDimensionSwitchAddsTheSpanRow)
{
	CSlabRebarPage* s = Sheet();
	s->CalcPageCount();
	const BOOL bType = CProgramSettingMng::m_bDelvoTypeComma, bUse = CProgramSettingMng::m_bUseComma;
	CProgramSettingMng::m_bDelvoTypeComma = CProgramSettingMng::m_bUseComma = TRUE;
	auto textsOf = [&](BOOL bKeyDim) {
		m_pStd->m_Options.m_bSlabGenKeyDimension = bKeyDim;
		CDavaro dom;
		dom.SetScaleDim(s->GetScale());
		s->DrawSummary(&dom, 1);
		std::multiset<CString> texts;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			texts.insert(static_cast<CObText*>(p)->m_sText);
		for (CDrawObject* p : dom.GetObjectList(ETT_DIMENSION))
			for (const CString& t : static_cast<CObDimension*>(p)->m_sText)
				if (!t.IsEmpty())
					texts.insert(t);
		return texts;
	};
	CPlateGirderApp* pCen = m_b.pBridge->GetGirder(-1);
	CPlateBxFinder ends(pCen);
	CPlateBasicIndex* bF = ends.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* bL = ends.GetBxLast(BX_END_GIRDER);
	ASSERT_TRUE(bF && bL);
	ASSERT_GE(m_b.pBridge->m_nQtyJigan, 3);
	const CString sTotal = CProgramSettingMng::Comma(bL->GetStation() - bF->GetStation());
	const CString sMiddle =
	    CProgramSettingMng::Comma(pCen->GetBxOnJijum(2)->GetStation() - pCen->GetBxOnJijum(1)->GetStation());
	ASSERT_NE(sTotal, sMiddle);
	const std::multiset<CString> off = textsOf(FALSE), on = textsOf(TRUE);
	CProgramSettingMng::m_bDelvoTypeComma = bType;
	CProgramSettingMng::m_bUseComma = bUse;
	EXPECT_EQ(off.count(sTotal), 1u) << "the overall length";
	EXPECT_EQ(off.count(sMiddle), 0u);
	EXPECT_EQ(on.count(sTotal), 1u) << "the overall length";
	EXPECT_EQ(on.count(sMiddle), 1u) << "the middle span's length";
}

// Turned upright, the summary drawing keeps its two scales: the bridge's
// length at the horizontal scale its title names, the width across it at the
// vertical one; the turned drawing is the upright one's extent turned.
TEST_F(DeckRebarSheet, AnUprightSummaryDrawingKeepsItsLengthAtTheHorizontalScale)
{
	m_pStd->m_Options.m_dSlabGenKeyScaleHor = 800;
	m_pStd->m_Options.m_dSlabGenKeyScaleVer = 200;
	CDRect ext[2];
	for (BOOL bRover : {FALSE, TRUE})
	{
		m_pStd->m_Options.m_bSlabGenKeyPlanRover = bRover;
		Draw(1);
		const OUT_MOVE_PART* pKey = m_pStd->GetMovePoint(PageOf(1))->FindPart(60);
		ASSERT_NE(pKey, nullptr);
		ext[bRover ? 1 : 0] = pKey->m_rtExt;
	}
	EXPECT_NEAR(ext[1].bottom - ext[1].top, ext[0].right - ext[0].left, 1e-3);
	EXPECT_NEAR(ext[1].right - ext[1].left, ext[0].bottom - ext[0].top, 1e-3);
}

// A plan page that reaches a slab end shows that end's taper line: on the
// first and last page of a span-by-span division and both on the single page
// of the whole bridge, where the page index names no end support.
TEST_F(DeckRebarSheet, APlanPageReachingASlabEndShowsItsTaperLine)
{
	CSlabRebarPage* s = Sheet();
	CVelmoDrawPyung pyung(m_pStd->GetDataManage());
	const long nSpans = m_b.pBridge->m_nQtyJigan;
	ASSERT_GE(nSpans, 2);
	// Whether the plan of page n holds the taper line of support j, turned
	// as the plan turns its stretch.
	auto holds = [&](long n, long j) {
		s->CalcPageCount();
		s->m_nG = 0;
		s->m_pBxStt = s->GetBxSttPage(n, 0, TRUE);
		s->m_pBxEnd = s->GetBxEndPage(n, 0, TRUE);
		CDavaro plan(m_pStd->GetDavaro(PageOf(n)));
		s->DrawPyungRebar(&plan, n);
		CPlateBasicIndex* pCS = s->GetBxSttPage(n, -1, TRUE);
		CPlateBasicIndex* pCE = s->GetBxEndPage(n, -1, TRUE);
		CDavaro taper(m_pStd->GetDavaro(PageOf(n)));
		pyung.DrawSlabTaperLineStt(&taper, j);
		const CDPoint p = m_b.pBridge->GetGirder(-1)->GetXyGirderDis(pCS->GetStation(), 0.0);
		taper.Move(-p.x, -p.y);
		taper.Rotate(pyung.GetRotateAnglePyung(pCS, pCE), 0.0, 0.0);
		taper.Move(0.0, m_b.pBridge->GetGirder(0)->m_dGirderCenter);
		const auto lines = plan.GetObjectList(ETT_LINE);
		const auto want = taper.GetObjectList(ETT_LINE);
		EXPECT_FALSE(want.empty()) << j;
		for (CDrawObject* w : want)
		{
			const CObLine* a = static_cast<CObLine*>(w);
			if (std::none_of(lines.begin(), lines.end(), [&](CDrawObject* q) {
				    const CObLine* b = static_cast<CObLine*>(q);
				    return (a->m_SttPoint - b->m_SttPoint).GetLength() < 1e-3 &&
				           (a->m_EndPoint - b->m_EndPoint).GetLength() < 1e-3;
			    }))
				return false;
		}
		return true;
	};
	EXPECT_TRUE(holds(1, 0));
	EXPECT_TRUE(holds(nSpans, nSpans));
	m_pStd->m_Options.m_nDeckRebarDivType = 1;
	EXPECT_TRUE(holds(1, 0));
	EXPECT_TRUE(holds(1, nSpans)) << "the end taper line on the whole bridge's page";
}

// The single plan page of the whole bridge carries the bar marks of every
// span, as the page of each span carries its own.
TEST_F(DeckRebarSheet, ThePlanOfTheWholeBridgeMarksTheBarsOfEverySpan)
{
	CSlabRebarPage* s = Sheet();
	CVelmoDrawPyung pyung(m_pStd->GetDataManage());
	CDrawDBBaseRebarPlan rebar(m_pStd->GetDataManage());
	const long nSpans = m_b.pBridge->m_nQtyJigan;
	ASSERT_GE(nSpans, 2);
	// How many of span j's marks stand in the plan of page n, turned as the
	// plan turns its stretch.
	auto marksOn = [&](long n, long j) {
		s->CalcPageCount();
		s->m_nG = 0;
		s->m_pBxStt = s->GetBxSttPage(n, 0, TRUE);
		s->m_pBxEnd = s->GetBxEndPage(n, 0, TRUE);
		CDavaro plan(m_pStd->GetDavaro(PageOf(n)));
		s->DrawPyungRebar(&plan, n);
		CPlateBasicIndex* pCS = s->GetBxSttPage(n, -1, TRUE);
		CPlateBasicIndex* pCE = s->GetBxEndPage(n, -1, TRUE);
		CDavaro marks(m_pStd->GetDavaro(PageOf(n)));
		rebar.DrawMark(&marks, j);
		const CDPoint p = m_b.pBridge->GetGirder(-1)->GetXyGirderDis(pCS->GetStation(), 0.0);
		marks.Move(-p.x, -p.y);
		marks.Rotate(pyung.GetRotateAnglePyung(pCS, pCE), 0.0, 0.0);
		marks.Move(0.0, m_b.pBridge->GetGirder(0)->m_dGirderCenter);
		// The marks are inserted blocks: the same block at the same place.
		const auto placed = plan.GetObjectList(ETT_INSERT);
		size_t nFound = 0;
		for (CDrawObject* w : marks.GetObjectList(ETT_INSERT))
		{
			const CObInsert* a = static_cast<CObInsert*>(w);
			nFound += std::any_of(placed.begin(), placed.end(), [&](CDrawObject* q) {
				const CObInsert* b = static_cast<CObInsert*>(q);
				return b->m_sBlockName == a->m_sBlockName && (a->m_Pos - b->m_Pos).GetLength() < 1e-3;
			}) ? 1 : 0;
		}
		return nFound;
	};
	const size_t nOwn = marksOn(nSpans, nSpans - 1);
	ASSERT_GT(nOwn, 0u) << "the last span's page marks its bars";
	m_pStd->m_Options.m_nDeckRebarDivType = 1;
	EXPECT_GT(marksOn(1, 0), 0u);
	EXPECT_EQ(marksOn(1, nSpans - 1), nOwn) << "the last span's marks on the whole bridge's page";
}

// The break lines take out only their own thin bands: the main bars of the
// Draw zones stand on the plan page as the drawer draws them, and the page
// keeps its distribution bars on both sides of every break line.
TEST_F(DeckRebarSheet, ThePlanPageKeepsTheBarsOfItsDrawZones)
{
	CSlabRebarPage* s = Sheet();
	CVelmoDrawPyung pyung(m_pStd->GetDataManage());
	CDrawDBBaseRebarPlan rebar(m_pStd->GetDataManage());
	velmo_test::SetDeckPlanPicks(*m_b.pDeck);
	ASSERT_GE(m_b.pDeck->m_arrLengthPlanCut.GetSize(), 3);
	const long n = 1;
	s->CalcPageCount();
	s->m_nG = 0;
	s->m_pBxStt = s->GetBxSttPage(n, 0, TRUE);
	s->m_pBxEnd = s->GetBxEndPage(n, 0, TRUE);
	CDavaro plan(m_pStd->GetDavaro(PageOf(n)));
	s->DrawPyungRebar(&plan, n);

	// The upper main bars of the page's stretch, turned as the plan turns it.
	const long nLast = m_b.pBridge->GetGirdersu() - 1;
	CPlateBasicIndex* pCS = s->GetBxSttPage(n, -1, TRUE);
	CPlateBasicIndex* pCE = s->GetBxEndPage(n, -1, TRUE);
	CDavaro bars(m_pStd->GetDavaro(PageOf(n)));
	rebar.DrawMainRebar(&bars, s->GetBxSttPage(n, nLast, TRUE), s->GetBxEndPage(n, nLast, TRUE), TRUE, -1, 0, 0);
	const CDPoint p = m_b.pBridge->GetGirder(-1)->GetXyGirderDis(pCS->GetStation(), 0.0);
	bars.Move(-p.x, -p.y);
	bars.Rotate(pyung.GetRotateAnglePyung(pCS, pCE), 0.0, 0.0);
	bars.Move(0.0, m_b.pBridge->GetGirder(0)->m_dGirderCenter);
	const auto want = bars.GetObjectList(ETT_LINE);
	ASSERT_GT(want.size(), 10u);
	const auto lines = plan.GetObjectList(ETT_LINE);
	size_t nFound = 0;
	for (CDrawObject* w : want)
	{
		const CObLine* a = static_cast<CObLine*>(w);
		nFound += std::any_of(lines.begin(), lines.end(), [&](CDrawObject* q) {
			const CObLine* b = static_cast<CObLine*>(q);
			return (a->m_SttPoint - b->m_SttPoint).GetLength() < 1e-3 && (a->m_EndPoint - b->m_EndPoint).GetLength() < 1e-3;
		}) ? 1 : 0;
	}
	// A bar under a detail bubble is cut there; the others stand whole.
	EXPECT_GT(nFound * 2, want.size()) << nFound << " of " << want.size();
}

TEST_F(DeckRebarSheet, EveryPageWritesADxfThatPassesTheAudit)
{
	velmo_test::ScratchDir dir("deck-rebar-sheet");
	std::vector<long> pages;
	for (long a = 1; a <= Sheet()->GetPage(); ++a)
		pages.push_back(PageOf(a));
	ASSERT_FALSE(pages.empty());
	CStringArray failed;
	EXPECT_EQ(m_pStd->OutputPages(pages, dir.Path().c_str(), DRAW_OUT_DXF, failed), (long)pages.size());
	for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
	{
		if (e.path().extension() != ".dxf")
			continue;
		const EzdxfAuditResult a = RunEzdxfAudit(e.path());
		if (a.bAvailable)
		{
			EXPECT_TRUE(a.Clean()) << e.path() << "\n" << a.sOutput;
		}
		std::filesystem::remove(e.path().parent_path() / (e.path().stem().string() + "_audit.py"));
	}
}
} // namespace deck_rebar_sheet

namespace deck_rebar_sheet
{
// The drain-hole detail draws the bars of the opening the deck data chose:
// a rectangular drain hole shows its box bars, as the bar schedule counts.
TEST_F(DeckRebarSheet, TheDrainHoleDetailDrawsTheOpeningKindOfTheDeck)
{
	CRimvoData* pDeck = m_b.pDM->GetDeckData();
	ASSERT_NE(pDeck, nullptr);
	pDeck->m_bInstallWaterHoleBar = TRUE;
	pDeck->m_BoxOpenBar.SetDataDefault(TRUE);
	m_pStd->m_Options.m_bDeckRebarSangViewWaterReinforce = TRUE;
	auto detailTexts = [&](int nType) {
		CDrawOpenRebar open(m_b.pDM.get());
		open.SetType(nType);
		CDavaro dom;
		open.DrawRebar(&dom);
		open.DimRebar(&dom, 1);
		open.MarkRebar(&dom);
		open.DrawOpen(&dom, 0);
		return Texts(dom);
	};
	for (int nType : {0, 1})
	{
		pDeck->m_nTypeWaterHole = nType;
		const std::set<CString> own = detailTexts(nType), other = detailTexts(1 - nType);
		std::vector<CString> onlyOwn;
		std::set_difference(own.begin(), own.end(), other.begin(), other.end(), std::back_inserter(onlyOwn));
		ASSERT_FALSE(onlyOwn.empty()) << "type " << nType;
		Sheet()->CalcPageCount();
		CDavaro* pPage = Draw(Sheet()->GetPagePlan().m_nSttPageSangse);
		ASSERT_NE(pPage, nullptr);
		const std::set<CString> page = Texts(*pPage);
		for (const CString& s : onlyOwn)
			EXPECT_TRUE(page.count(s)) << "type " << nType << ": " << (LPCTSTR)s;
	}
}
} // namespace deck_rebar_sheet

namespace deck_rebar_sheet
{
// A cross section of a plan page stands beside the plan with its transverse
// axis along the plan's y: each girder's web where the plan draws that
// girder, the slab's left end on the plan's upper side and its right end on
// the lower (the overhangs differ, so a section mirrored the wrong way or
// shifted by a girder distance would show).
TEST_F(DeckRebarSheet, TheCrossSectionsStandOnThePlansGirderLines)
{
	CSlabRebarPage* s = Sheet();
	s->CalcPageCount();
	const long n = 1;
	s->m_nG = 0;
	s->m_pBxStt = s->GetBxSttPage(n, 0, TRUE);
	s->m_pBxEnd = s->GetBxEndPage(n, 0, TRUE);
	CDararIzidurApp* pBridge = m_b.pBridge;
	const long nLast = pBridge->GetGirdersu() - 1;
	CPlateGirderApp* pCen = pBridge->GetGirder(-1);
	CPlateBasicIndex* pCS = s->GetBxSttPage(n, -1, TRUE);
	CPlateBasicIndex* pCE = s->GetBxEndPage(n, -1, TRUE);
	ASSERT_TRUE(pCS && pCE);
	// Where the plan puts a point at transverse distance t at the page's
	// first station: the plan's own move, turn and shift.
	CVelmoDrawPyung pyung(m_pStd->GetDataManage());
	const double a = pyung.GetRotateAnglePyung(pCS, pCE);
	const CDPoint p = pCen->GetXyGirderDis(pCS->GetStation(), 0.0);
	const double d0 = pBridge->GetGirder(0)->m_dGirderCenter;
	auto planY = [&](double t) {
		const CDPoint q = pCen->GetXyGirderDis(pCS->GetStation(), t) - p;
		return q.x * std::sin(a) + q.y * std::cos(a) + d0;
	};
	// The slab ends of the section the drawer draws (its top line).
	CPlateBasicIndex* pBxSec = m_b.pDeck->GetBxBySection(SECTION_DAN, -1);
	ASSERT_NE(pBxSec, nullptr);
	CDPoint top[64];
	pBridge->GetXyPaveDom(pBxSec, top);
	const double xL = top[0].x, xR = top[pBridge->GetQtyHDanDom(pBxSec)].x;
	ASSERT_GT(std::fabs((pBridge->GetGirder(0)->m_dGirderCenter - xL) - (xR - pBridge->GetGirder(nLast)->m_dGirderCenter)),
	          200.0)
	    << "the test bridge's overhangs must differ";

	for (const BOOL bLeft : {TRUE, FALSE})
	{
		CDavaro dom(m_pStd->GetDavaro(PageOf(n)));
		s->DrawDanmyunRebar(&dom, n, bLeft);
		// The webs, turned a quarter, are the long lines along the plan's x.
		std::vector<double> webs;
		for (CDrawObject* o : dom.GetObjectList(ETT_LINE))
		{
			const auto* l = static_cast<CObLine*>(o);
			const CVector d = l->m_EndPoint - l->m_SttPoint;
			if (std::fabs(d.y) < 1e-6 && std::fabs(d.x) > 1000.0)
				webs.push_back(l->m_SttPoint.y);
		}
		for (long g = 0; g <= nLast; ++g)
		{
			const double y = planY(pBridge->GetGirder(g)->m_dGirderCenter);
			EXPECT_TRUE(std::any_of(webs.begin(), webs.end(), [&](double w) { return std::fabs(w - y) < 1e-6; }))
			    << bLeft << " girder " << g << " at " << y;
		}
		// Bars and marks stand within the slab: the extent is the slab's.
		const CDRect e = CDeckSheetFrame::Extent(&dom);
		EXPECT_NEAR(e.bottom, planY(xL), 50.0) << bLeft;
		EXPECT_NEAR(e.top, planY(xR), 50.0) << bLeft;
	}
}
} // namespace deck_rebar_sheet
