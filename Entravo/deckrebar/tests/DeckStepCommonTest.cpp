// The schedule and mark rules, the bar names and their reader, and the split
// and merge of spacing tables the spacing steps share.
#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/deckrebar/SpacingTable.h"
#include "Entravo/deckrebar/tests/DeckRebarStepProject.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <XvGrid/GridCtrlMng.h>
#include <Xtreme/ResizeDialog.h>

#include <mfc/AfxMessage.h>

#include <gtest/gtest.h>

#include <vector>

namespace deck_rebar_common
{
CDPointArray Table(std::vector<CDPoint> v)
{
	CDPointArray arr;
	for (const CDPoint& p : v)
		arr.Add(p);
	return arr;
}

std::vector<CDPoint> Points(const CDPointArray& arr)
{
	std::vector<CDPoint> v;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		v.push_back(arr[i]);
	return v;
}

struct Manager
{
	bool app = EntravoApp() != nullptr;
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
};

TEST(DeckStepCommon, ScheduleAndMarkRulesNeedTheOptionAndAUsedScheduleStep)
{
	Manager m;
	CRimvoData* pDeck = CDeckStepCommon::GetDeckData(&m.std);
	ASSERT_EQ(pDeck, m.data.GetDeckData());
	CGeneralBaseDlg* pJewon = m.std.GetDlgOfMenuID(CDeckStepCommon::kRebarJewonMenuID);
	ASSERT_NE(pJewon, nullptr);

	struct Case { int bOption; BOOL bUsed; BOOL bExpect; };
	for (const Case& c : {Case{0, FALSE, FALSE}, Case{1, FALSE, FALSE}, Case{0, TRUE, FALSE}, Case{1, TRUE, TRUE}})
	{
		pJewon->SetUsedFlag(c.bUsed);
		pDeck->m_bAutoRebarJewon = c.bOption;
		pDeck->m_bShowRebarMark = 0;
		EXPECT_EQ(CDeckStepCommon::IsRemakeJewon(&m.std), c.bExpect) << c.bOption << c.bUsed;
		EXPECT_FALSE(CDeckStepCommon::IsShowMark(&m.std));
		pDeck->m_bAutoRebarJewon = 0;
		pDeck->m_bShowRebarMark = c.bOption;
		EXPECT_EQ(CDeckStepCommon::IsShowMark(&m.std), c.bExpect) << c.bOption << c.bUsed;
		EXPECT_FALSE(CDeckStepCommon::IsRemakeJewon(&m.std));
	}
	EXPECT_FALSE(CDeckStepCommon::IsRemakeJewon(nullptr));
}

// What the steps and previews look up through the manager: nothing without
// a manager, a deck or an option set, and no step has to test for them.
TEST(DeckStepCommon, BridgeDrawingStyleAndBarGridWithAndWithoutTheirData)
{
	Manager m;
	EXPECT_EQ(CDeckStepCommon::GetBridge(nullptr), nullptr);
	EXPECT_EQ(CDeckStepCommon::GetBridge(&m.std), m.std.GetBridge());

	CDavaro dom;
	CDeckStepCommon::SetEnv(nullptr, &dom, 36);  // no option set: nothing to apply
	CDelvoOptionStd* pOpt = m.data.GetOptionStd();
	ASSERT_NE(pOpt, nullptr);
	for (long nElement : {36L, 10L})
	{
		CDeckStepCommon::SetEnv(pOpt, &dom, nElement);
		EXPECT_EQ(pOpt->GetEnvType(), nElement);
	}

	// A grid made ready without a deck keeps its "D" bars; with a deck of
	// 4000 kgf/cm² they read "H".  Both get the light cyan body.
	CRimvoData* pDeck = CDeckStepCommon::GetDeckData(&m.std);
	ASSERT_NE(pDeck, nullptr);
	pDeck->m_dFy = 40.0;
	CGridCtrlMng none, deck;
	CDeckStepCommon::InitBarGrid(none, nullptr);
	CDeckStepCommon::InitBarGrid(deck, pDeck);
	EXPECT_EQ(none.GetBarLetter(), CString("D"));
	EXPECT_EQ(deck.GetBarLetter(), CString("H"));
	for (const CGridCtrlMng* g : {&none, &deck})
		EXPECT_EQ(g->GetTextBkColor(), RGB(225, 250, 250));
}

TEST(DeckStepCommon, BarNamesAndTheirSizes)
{
	// The letter turns at 4000 kgf/cm²: the deck keeps hundreds.
	EXPECT_EQ(CDeckStepCommon::GetRebarName(16, 40.0), CString("H16"));
	EXPECT_EQ(CDeckStepCommon::GetRebarName(22, 39.99), CString("D22"));
	EXPECT_EQ(CDeckStepCommon::GetRebarName(13, 30.0), CString("D13"));

	struct Case { const char* text; BOOL bOk; double dDia; };
	for (const Case& c : {Case{"16", TRUE, 16}, Case{"D16", TRUE, 16}, Case{"H16", TRUE, 16}, Case{" H22 ", TRUE, 22},
	                      Case{"SD35", TRUE, 35}, Case{"X", FALSE, 0}, Case{"", FALSE, 0}, Case{"D", FALSE, 0},
	                      Case{"D16x", FALSE, 0}, Case{"D0", FALSE, 0}, Case{"D-16", FALSE, 0}, Case{"1D6", FALSE, 0}})
	{
		double d = -7.0;
		EXPECT_EQ(CDeckStepCommon::ReadDiaFromName(c.text, d), c.bOk) << c.text;
		EXPECT_EQ(d, c.bOk ? c.dDia : -7.0) << c.text;
	}
}

// Counts and spacings: whole numbers of 0 or more; a refused cell is told
// once, an accepted one silently.
TEST(DeckStepCommon, SpacingTextsAndSummaryTitles)
{
	struct Case { const char* text; BOOL bOk; double dValue; };
	for (const Case& c : {Case{"0", TRUE, 0}, Case{"125", TRUE, 125}, Case{" 12.5 ", TRUE, 12.5}, Case{"", FALSE, 0},
	                      Case{"abc", FALSE, 0}, Case{"12x", FALSE, 0}, Case{"-1", FALSE, 0}, Case{"inf", FALSE, 0}})
	{
		double d = -7.0;
		EXPECT_EQ(CDeckStepCommon::ReadSpacing(c.text, d), c.bOk) << c.text;
		EXPECT_EQ(d, c.bOk ? c.dValue : -7.0) << c.text;
		AfxClearRecordedMessages();
		EXPECT_EQ(CDeckStepCommon::AcceptSpacingCell(c.text), c.bOk) << c.text;
		const std::vector<AfxRecordedMessage> shown = AfxGetRecordedMessages();
		ASSERT_EQ(shown.size(), c.bOk ? 0u : 1u) << c.text;
		if (!c.bOk)
		{
			EXPECT_EQ(shown[0].text, CString("개수와 간격은 0 이상의 숫자로 입력하세요.")) << c.text;
		}
	}
	for (const char* s : {"TOTAL", "배근범위", "오차"})
		EXPECT_TRUE(CDeckStepCommon::IsSpacingSummaryTitle(s)) << s;
	for (const char* s : {"1구간", "total", "", "TOTAL "})
		EXPECT_FALSE(CDeckStepCommon::IsSpacingSummaryTitle(s)) << s;
}

TEST(SpacingTable, SplitHalvesTheSpacesWithTheLargerHalfInFront)
{
	struct Case { double n; double front; double back; };
	for (const Case& c : {Case{1, 1, 0}, Case{4, 2, 2}, Case{5, 3, 2}, Case{7.4, 4, 3}})
	{
		CDPointArray arr = Table({{10, 100}, {c.n, 200}, {3, 300}});
		ASSERT_EQ(CSpacingTable::Split(arr, 1), CSpacingTable::EResult::Done);
		EXPECT_EQ(Points(arr), (std::vector<CDPoint>{{10, 100}, {c.front, 200}, {c.back, 200}, {3, 300}})) << c.n;
	}
	CDPointArray arr = Table({{4, 200}});
	for (long j : {-1L, 1L, 5L})
	{
		EXPECT_EQ(CSpacingTable::Split(arr, j), CSpacingTable::EResult::NoSegment);
		EXPECT_EQ(Points(arr), (std::vector<CDPoint>{{4, 200}}));
	}
}

TEST(SpacingTable, MergeCarriesTheLengthIntoTheNeighbour)
{
	struct Case { std::vector<CDPoint> before; long j; CSpacingTable::EResult result; std::vector<CDPoint> after; };
	const std::vector<Case> cases = {
	    // the last segment goes into the one before
	    {{{10, 200}, {4, 150}}, 1, CSpacingTable::EResult::Done, {{13, 200}}},
	    // any other into the one after, the count not rounded
	    {{{10, 200}, {4, 150}, {5, 250}}, 1, CSpacingTable::EResult::Done, {{10, 200}, {7.4, 250}}},
	    {{{3, 300}, {2, 100}}, 0, CSpacingTable::EResult::Done, {{11, 100}}},
	    {{{6, 125}}, 0, CSpacingTable::EResult::Done, {}},
	    {{{6, 125}}, 1, CSpacingTable::EResult::NoSegment, {{6, 125}}},
	    {{{6, 125}}, -1, CSpacingTable::EResult::NoSegment, {{6, 125}}},
	    {{}, 0, CSpacingTable::EResult::NoSegment, {}},
	    // a neighbour of spacing 0 cannot take a length: refused, nothing lost
	    {{{6, 125}, {2, 0}}, 0, CSpacingTable::EResult::ZeroSpacing, {{6, 125}, {2, 0}}},
	};
	for (const Case& c : cases)
	{
		CDPointArray arr = Table(c.before);
		const double dLength = CSpacingTable::GetLength(arr);
		EXPECT_EQ(CSpacingTable::Merge(arr, c.j), c.result);
		EXPECT_EQ(Points(arr), c.after);
		if (c.result == CSpacingTable::EResult::Done && !c.after.empty())
		{
			EXPECT_NEAR(CSpacingTable::GetLength(arr), dLength, 1e-9);
		}
	}
	const CDPointArray arr = Table({{10, 200}, {7.4, 250}});
	EXPECT_DOUBLE_EQ(CSpacingTable::GetCount(arr), 17.4);
	EXPECT_DOUBLE_EQ(CSpacingTable::GetLength(arr), 3850.0);
}
}  // namespace deck_rebar_common

namespace deck_rebar_common
{
// Every deck rebar step that anchors its controls for resizing turns the
// kit's theme on as it opens, also when the step is not offered for the
// bridge (the skew steps on a square deck are shown through the frame).
TEST(DeckStepCommon, StepsThatAnchorTheirControlsTurnTheKitsThemeOn)
{
	deck_rebar_project::DeckRebarProject p(60.0);
	for (UINT nCommand : {30055u, 30056u, 30058u, 30059u, 30060u, 30061u, 30062u, 30063u, 30064u, 30065u, 30066u, 30067u, 30068u})
	{
		XTAuxData().nTheme = 0;
		p.frame.Show(nCommand);
		ASSERT_NE(p.frame.m_pShown, nullptr) << nCommand;
		EXPECT_EQ(XTAuxData().nTheme, 1) << nCommand;
	}
}
}  // namespace deck_rebar_common
