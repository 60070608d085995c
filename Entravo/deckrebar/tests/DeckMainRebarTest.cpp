// Step 30057 "VelmoDeck 주철근 조립" and its five option popups: the tabs by
// the bridge, the split, merge and reversal of a face's segments, the grid
// bound to the cycles, the preview per cycle, the item texts, and what each
// popup writes into the deck data.
#include "Entravo/deckrebar/DeckMainRebarCTCDlg.h"
#include "Entravo/deckrebar/DeckMainRebarDlg.h"
#include "Entravo/deckrebar/MainRebarOptionDlgs.h"
#include "Entravo/deckrebar/tests/DeckMainRebarFixture.h"

#include "VelmoData/deckdata/RebarRecords.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"
#include "Entravo/deckrebar/tests/DeckBindConcProject.h"
#include "Entravo/deckrebar/DeckStepCommon.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace deck_main_rebar
{
using deck_main_fixture::Kind;
using deck_main_fixture::MainRebarProject;

struct MainStep : MainRebarProject
{
	CDeckMainRebarDlg* s = nullptr;
	explicit MainStep(Kind kind = Kind::kThreeSpans) : MainRebarProject(kind)
	{
		Open(30057);
		s = Step<CDeckMainRebarDlg>(30057);
	}
	std::vector<std::string> Tabs()
	{
		std::vector<std::string> v;
		for (int i = 0; i < s->GetTab().GetItemCount(); ++i)
			v.push_back((LPCTSTR)s->GetTab().GetItemText(i));
		return v;
	}
	void SelectTab(const char* szTitle)
	{
		s->OnTabChanging(0, 0);
		for (int i = 0; i < s->GetTab().GetItemCount(); ++i)
			if (s->GetTab().GetItemText(i) == szTitle)
				s->GetTab().SetCurSel(i);
		s->OnTabChanged(0, 0);
	}
	// The first grid column of the cycle and face with a stored length.
	int ColumnOf(long nCycle, BOOL bUpper, long nSegment)
	{
		CString szCycle, szSeg;
		szCycle.Format("%ldCycle", nCycle + 1);
		szSeg.Format("%ld", nSegment + 1);
		CGridCtrlMng& g = s->GetGrid();
		for (int c = 1; c < g.GetColumnCount(); ++c)
			if (g.GetTextMatrix(0, c) == szCycle && g.GetTextMatrix(1, c) == (bUpper ? "상면" : "하면") &&
			    g.GetTextMatrix(2, c) == szSeg)
				return c;
		return -1;
	}
	// An edit as a person makes it: the cell's text, then the grid's 1130.
	void EditCell(int nRow, int nCol, const CString& szText)
	{
		deck_step_test::EditDeckCell(s, s->GetGrid(), nRow, nCol, szText);
	}
	_REBAR_CYCLE* Cycle(long nSection, long nCycle) { return Deck()->GetRebarCycleBySection(nSection, nCycle); }
	size_t CountTitles(const std::string& szTitle)
	{
		size_t n = 0;
		for (const auto& t : ViewTexts())
			n += t.first == szTitle;
		return n;
	}
};

std::vector<double> Values(const CDoubleArray& a)
{
	std::vector<double> v;
	for (INT_PTR i = 0; i < a.GetSize(); ++i)
		v.push_back(a.GetAt(i));
	return v;
}

void Fill(CDoubleArray& a, std::initializer_list<double> v)
{
	a.RemoveAll();
	for (double d : v)
		a.Add(d);
}

// ---- the segment rules ----------------------------------------------------------------------

TEST(deck_main_rebar, SegmentsSplitMergeAndReverseKeepTheWidth)
{
	struct Case
	{
		const char* what;
		std::vector<double> joints;  // stored lengths; one more segment is the remainder
		int op;                      // 0 insert, 1 delete, 2 reverse
		long s;
		double dTotal;
		BOOL bDone;
		std::vector<double> after;
	} cases[] = {
	    {"split segment 0", {3000, 4000}, 0, 0, 0, TRUE, {1500, 1500, 4000}},
	    {"split the remainder", {3000, 4000}, 0, 2, 0, FALSE, {3000, 4000}},
	    {"merge 1 into the next", {3000, 4000, 2000}, 1, 1, 0, TRUE, {3000, 6000}},
	    {"merge the last stored into the previous", {3000, 4000, 2000}, 1, 2, 0, TRUE, {3000, 6000}},
	    {"merge of two segments", {3000}, 1, 0, 0, TRUE, {}},
	    {"merge the remainder", {3000, 4000}, 1, 2, 0, FALSE, {3000, 4000}},
	    {"reverse", {2000, 3000}, 2, 0, 10000, TRUE, {5000, 3000}},
	    {"reverse without a remainder", {6000, 4000}, 2, 0, 10000, FALSE, {6000, 4000}},
	    // The lower bars over a haunch are placed by their shapes: no joints to turn.
	    {"reverse a face without joints", {0, 0}, 2, 0, 10000, FALSE, {0, 0}},
	};
	for (const Case& k : cases)
	{
		_REBAR_CYCLE cycle;
		for (double d : k.joints)
			cycle.m_dArrJointUp.Add(d);
		for (size_t j = 0; j <= k.joints.size(); ++j)
		{
			cycle.m_dArrValue1.Add(16.0 + 3.0 * (double)j);
			cycle.m_dArrValue3.Add(j == 0 ? 0.0 : 1.0);
		}
		CDeckMainRebarDlg::Face f = CDeckMainRebarDlg::GetFace(cycle, TRUE);
		BOOL bDone = FALSE;
		if (k.op == 0)
			bDone = CDeckMainRebarDlg::InsertSegment(f, k.s);
		else if (k.op == 1)
			bDone = CDeckMainRebarDlg::DeleteSegment(f, k.s);
		else
			bDone = CDeckMainRebarDlg::ReverseLengths(f, k.dTotal);
		EXPECT_EQ(bDone, k.bDone) << k.what;
		EXPECT_EQ(Values(cycle.m_dArrJointUp), k.after) << k.what;
		// Every segment keeps a diameter and a presence flag.
		EXPECT_EQ(cycle.m_dArrValue1.GetSize(), cycle.m_dArrJointUp.GetSize() + 1) << k.what;
		EXPECT_EQ(cycle.m_dArrValue3.GetSize(), cycle.m_dArrJointUp.GetSize() + 1) << k.what;
		EXPECT_EQ(cycle.m_dArrJointDn.GetSize(), 0) << k.what;
	}
	// The split segment's diameter is used twice and the new half is present
	// although the segment it came from was not.
	_REBAR_CYCLE cycle;
	Fill(cycle.m_dArrJointDn, {3000, 4000});
	Fill(cycle.m_dArrValue2, {16, 19, 22});
	Fill(cycle.m_dArrValue4, {0, 1, 1});
	ASSERT_TRUE(CDeckMainRebarDlg::InsertSegment(CDeckMainRebarDlg::GetFace(cycle, FALSE), 0));
	EXPECT_EQ(Values(cycle.m_dArrValue2), (std::vector<double>{16, 16, 19, 22}));
	EXPECT_EQ(Values(cycle.m_dArrValue4), (std::vector<double>{1, 0, 1, 1}));
}

TEST(deck_main_rebar, AFaceNeverGrowsBeyondNineSegments)
{
	_REBAR_CYCLE cycle;
	Fill(cycle.m_dArrJointUp, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
	Fill(cycle.m_dArrValue1, {16, 16, 16, 16, 16, 16, 16, 16, 16});
	Fill(cycle.m_dArrValue3, {1, 1, 1, 1, 1, 1, 1, 1, 1});
	EXPECT_FALSE(CDeckMainRebarDlg::InsertSegment(CDeckMainRebarDlg::GetFace(cycle, TRUE), 3));
	EXPECT_EQ(cycle.m_dArrJointUp.GetSize(), 8);
}

// ---- tabs and sections ----------------------------------------------------------------------

TEST(deck_main_rebar, TabsFollowTheBridgeAndNameTheSection)
{
	{
		// Anchoring the controls for resizing turns the kit's theme on.
		XTAuxData().nTheme = 0;
		MainStep p;
		EXPECT_EQ(XTAuxData().nTheme, 1);
		EXPECT_TRUE(p.s->IsValid());
		EXPECT_STREQ((LPCTSTR)p.s->GetCaption(), "VelmoDeck 주철근 조립");
		const auto tabs = p.Tabs();
		ASSERT_FALSE(tabs.empty());
		EXPECT_TRUE(std::find(tabs.begin(), tabs.end(), "지점부") != tabs.end());
		EXPECT_TRUE(std::find(tabs.begin(), tabs.end(), "사각부(시점)") == tabs.end());
	}
	{
		MainStep p(Kind::kOneSpan);
		const auto tabs = p.Tabs();
		EXPECT_TRUE(std::find(tabs.begin(), tabs.end(), "지점부") == tabs.end());
		// The first visit built every section but the support zone.
		EXPECT_GT(p.Deck()->GetRebarCycleSuBySection(SECTION_DAN), 0);
	}
	{
		MainStep p(Kind::kSkew60);
		const auto tabs = p.Tabs();
		EXPECT_TRUE(std::find(tabs.begin(), tabs.end(), "사각부(시점)") != tabs.end());
		EXPECT_TRUE(std::find(tabs.begin(), tabs.end(), "사각부(종점)") != tabs.end());
	}
	const std::pair<const char*, long> titles[] = {{"단부", 0},         {"단부/일반부", 0},   {"일반부", 1},
	                                               {"사각부(시점)", 2}, {"사각부(종점)", 3}, {"지점부", 4},
	                                               {"기타", -1}};
	for (const auto& [szTitle, nSection] : titles)
		EXPECT_EQ(CDeckMainRebarDlg::GetSectionByTitle(szTitle), nSection) << szTitle;
}

// ---- the grid on the cycles -----------------------------------------------------------------

TEST(deck_main_rebar, GridShowsEveryCycleFaceBySegment)
{
	MainStep p;
	p.SelectTab("일반부");
	const long nCycles = p.Deck()->GetRebarCycleSuBySection(SECTION_CEN);
	ASSERT_GT(nCycles, 0);
	CGridCtrlMng& g = p.s->GetGrid();
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(3, 0), "길이");
	long nColumns = 0;
	for (long c = 0; c < nCycles; ++c)
	{
		_REBAR_CYCLE* pCycle = p.Cycle(SECTION_CEN, c);
		nColumns += (long)(pCycle->m_dArrJointUp.GetSize() + pCycle->m_dArrJointDn.GetSize() + 2);
		// The remainder's length reads "-".
		const int nLast = p.ColumnOf(c, TRUE, (long)pCycle->m_dArrJointUp.GetSize());
		ASSERT_GT(nLast, 0);
		EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(3, nLast), "-");
	}
	EXPECT_EQ(g.GetColumnCount(), nColumns + 1);
	// The cycle selector lists the cycles and "ALL", which it selects.
	EXPECT_EQ(p.s->GetComboCycle().GetCount(), nCycles + 1);
}

TEST(deck_main_rebar, EditingALengthStoresItAndRedrawsThePreview)
{
	MainStep p;
	p.SelectTab("일반부");
	_REBAR_CYCLE* pCycle = p.Cycle(SECTION_CEN, 0);
	ASSERT_GT(pCycle->m_dArrJointUp.GetSize(), 0);
	const int nCol = p.ColumnOf(0, TRUE, 0);
	ASSERT_GT(nCol, 0);
	const double dOld = pCycle->m_dArrJointUp[0];
	p.view.GetDavaro() != nullptr ? p.view.GetDavaro()->ClearEtt(TRUE, FALSE) : p.dom.ClearEtt(TRUE, FALSE);
	p.EditCell(3, nCol, "2500");
	pCycle = p.Cycle(SECTION_CEN, 0);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrJointUp[0], 2500.0) << dOld;
	EXPECT_EQ(p.CountTitles("1 - CYCLE"), 1u);
	// A length of 0, a text that is no number and a length that leaves no
	// remainder are refused; the stored length stays and the cell shows it.
	for (const char* szBad : {"0", "-100", "abc", "", "1500x", "9999999"})
	{
		AfxClearRecordedMessages();
		p.EditCell(3, nCol, szBad);
		EXPECT_DOUBLE_EQ(p.Cycle(SECTION_CEN, 0)->m_dArrJointUp[0], 2500.0) << szBad;
		EXPECT_STREQ((LPCTSTR)p.s->GetGrid().GetTextMatrix(3, nCol), "2500") << szBad;
		EXPECT_EQ(p.Messages().size(), 1u) << szBad;
	}
}

TEST(deck_main_rebar, ColumnGesturesSplitAndMergeTheFace)
{
	MainStep p;
	p.SelectTab("일반부");
	_REBAR_CYCLE* pCycle = p.Cycle(SECTION_CEN, 0);
	Fill(pCycle->m_dArrJointDn, {3000, 4000});
	Fill(pCycle->m_dArrValue2, {16, 19, 16});
	Fill(pCycle->m_dArrValue4, {1, 1, 1});
	p.s->SetDataInit();
	// Inserting in front of lower segment 0: the grid's new column stands at
	// the segment's column, which moves one to the right.
	const int nCol = p.ColumnOf(0, FALSE, 0);
	ASSERT_GT(nCol, 0);
	p.s->GetGrid().InsertColumn("", DT_CENTER, nCol);
	p.s->OnColumnInserted(nCol);
	pCycle = p.Cycle(SECTION_CEN, 0);
	ASSERT_GE(pCycle->m_dArrJointDn.GetSize(), 2);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrJointDn[0], 1500.0);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrJointDn[1], 1500.0);
	// Deleting segment 1 merges it into the next one.
	p.s->OnColumnDeleting(p.ColumnOf(0, FALSE, 1));
	p.s->OnColumnDeleted();
	pCycle = p.Cycle(SECTION_CEN, 0);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrJointDn[0], 1500.0);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrJointDn[1], 5500.0);
	// The remainder column merges nothing: the person is told so and the
	// grid comes back from the model.
	const long nStored = (long)pCycle->m_dArrJointDn.GetSize();
	AfxClearRecordedMessages();
	p.s->OnColumnDeleting(p.ColumnOf(0, FALSE, nStored));
	p.s->OnColumnDeleted();
	EXPECT_EQ(p.Messages(), (std::vector<std::string>{"마지막 구간은 삭제할 수 없습니다."}));
	EXPECT_EQ(p.Cycle(SECTION_CEN, 0)->m_dArrJointDn.GetSize(), nStored);
	EXPECT_GT(p.ColumnOf(0, FALSE, nStored), 0);
}

TEST(deck_main_rebar, ReverseNeedsACellAndTurnsTheFaceRound)
{
	MainStep p;
	p.SelectTab("일반부");
	p.s->GetGrid().SetFocusCell(-1, -1);
	AfxClearRecordedMessages();
	p.s->ReverseJointPos();
	EXPECT_EQ(p.Messages(), (std::vector<std::string>{"반전시킬 구간을 선택하세요"}));

	_REBAR_CYCLE* pCycle = p.Cycle(SECTION_CEN, 0);
	Fill(pCycle->m_dArrJointUp, {2000, 3000});
	Fill(pCycle->m_dArrValue1, {19, 19, 19});
	Fill(pCycle->m_dArrValue3, {1, 1, 1});
	p.s->SetDataInit();
	const double dTotal = p.s->GetTotalLength(SECTION_CEN);
	ASSERT_GT(dTotal, 5000.0);
	p.s->GetGrid().SetFocusCell(3, p.ColumnOf(0, TRUE, 0));
	p.s->ReverseJointPos();
	pCycle = p.Cycle(SECTION_CEN, 0);
	ASSERT_EQ(pCycle->m_dArrJointUp.GetSize(), 2);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrJointUp[0], dTotal - 5000.0);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrJointUp[1], 3000.0);

	// Lengths that leave no remainder have no joints to turn: the person is
	// told so and the face stays as it was.
	Fill(pCycle->m_dArrJointUp, {dTotal - 1000.0, 1000.0});
	p.s->SetDataInit();
	p.s->GetGrid().SetFocusCell(3, p.ColumnOf(0, TRUE, 0));
	AfxClearRecordedMessages();
	p.s->ReverseJointPos();
	EXPECT_EQ(p.Messages(), (std::vector<std::string>{"겹이음 위치를 반전할 수 없는 구간입니다."}));
	pCycle = p.Cycle(SECTION_CEN, 0);
	ASSERT_EQ(pCycle->m_dArrJointUp.GetSize(), 2);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrJointUp[0], dTotal - 1000.0);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrJointUp[1], 1000.0);
}

// The joints of a skew zone are kept across the section, as the deck data
// generates and draws them: turning a face round mirrors them about the
// slab width less the side covers, not about the longer skewed bar.
TEST(deck_main_rebar, ReversingASkewFaceMirrorsItAcrossTheSlab)
{
	MainStep p(Kind::kSkew60);
	p.SelectTab("사각부(시점)");
	CRimvoData* pDeck = p.Deck();
	ASSERT_NE(pDeck->GetBridgeLink(), nullptr);
	const double dAcross =
	    pDeck->GetBridgeLink()->GetWidthAct(pDeck->GetStationBySection(SECTION_SKEW_STT)) - 2.0 * pDeck->m_dCoverSd;
	ASSERT_GT(dAcross, 5000.0);
	EXPECT_DOUBLE_EQ(p.s->GetTotalLength(SECTION_SKEW_STT), dAcross);

	_REBAR_CYCLE* pCycle = p.Cycle(SECTION_SKEW_STT, 0);
	ASSERT_NE(pCycle, nullptr);
	Fill(pCycle->m_dArrJointUp, {2000, 3000});
	Fill(pCycle->m_dArrValue1, {19, 19, 19});
	Fill(pCycle->m_dArrValue3, {1, 1, 1});
	p.s->SetDataInit();
	p.s->GetGrid().SetFocusCell(3, p.ColumnOf(0, TRUE, 0));
	p.s->ReverseJointPos();
	pCycle = p.Cycle(SECTION_SKEW_STT, 0);
	ASSERT_EQ(pCycle->m_dArrJointUp.GetSize(), 2);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrJointUp[0], dAcross - 5000.0);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrJointUp[1], 3000.0);
	// The old first length is the new remainder across the slab.
	EXPECT_DOUBLE_EQ(dAcross - pCycle->m_dArrJointUp[0] - pCycle->m_dArrJointUp[1], 2000.0);
}

TEST(deck_main_rebar, RailwayBoxIsAnnouncedAndStored)
{
	MainStep p;
	static_cast<CButton*>(p.s->GetDlgItem(CDeckMainRebarDlg::IDC_CHECK_LOWSIDE))->SetCheck(1);
	p.s->OnCheckLowSide();
	EXPECT_EQ(p.Messages(), (std::vector<std::string>{"지원예정입니다."}));
	p.s->SetDataSave();
	EXPECT_EQ(p.Deck()->m_bMainRebarLowSideBase, 1);
}

TEST(deck_main_rebar, AllCyclesStandOneBelowTheOther)
{
	MainStep p;
	p.SelectTab("일반부");
	const long nCycles = p.Deck()->GetRebarCycleSuBySection(SECTION_CEN);
	ASSERT_GE(nCycles, 2);
	CComboBox& combo = p.s->GetComboCycle();
	combo.SetCurSel(combo.GetCount() - 1);
	p.s->OnSelchangeCombo();
	double y1 = 0, y2 = 0;
	for (const auto& t : p.ViewTexts())
	{
		if (t.first == "1 - CYCLE")
			y1 = t.second.y;
		if (t.first == "2 - CYCLE")
			y2 = t.second.y;
	}
	EXPECT_EQ(p.CountTitles("1 - CYCLE"), 1u);
	EXPECT_EQ(p.CountTitles("2 - CYCLE"), 1u);
	EXPECT_LT(y2, y1);
	// One cycle picked: only its drawing.
	combo.SetCurSel(1);
	p.s->OnSelchangeCombo();
	EXPECT_EQ(p.CountTitles("1 - CYCLE"), 0u);
	EXPECT_EQ(p.CountTitles("2 - CYCLE"), 1u);
}

TEST(deck_main_rebar, PickedItemFocusesItsLengthCell)
{
	MainStep p;
	p.SelectTab("일반부");
	const int nCol = p.ColumnOf(0, TRUE, 1);
	ASSERT_GT(nCol, 0);
	EXPECT_EQ(p.s->FindColumnByItem("U2-1"), nCol);
	EXPECT_EQ(p.s->FindColumnByItem("U9-9"), 0);
	p.s->SetFocusItem("U2-1");
	EXPECT_EQ(p.s->GetGrid().GetFocusCell().row, 3);
	EXPECT_EQ(p.s->GetGrid().GetFocusCell().col, nCol);
}

// ---- option popups --------------------------------------------------------------------------

// Runs the popup; pAct acts on it once it is shown, then presses nButton.
template <class Dlg, class Act> int RunPopup(Dlg& dlg, Act act, UINT nButton)
{
	QTimer::singleShot(0, [&] {
		act(dlg);
		dlg.SendMessage(WM_COMMAND, MAKELONG(nButton, BN_CLICKED), 0);
		// A refused OK keeps the popup open: leave it with Cancel.
		if (dlg.GetSafeHwnd() != nullptr && nButton == IDOK)
			QTimer::singleShot(0, [&] { dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0); });
	});
	return (int)dlg.DoModal();
}

int Checked(CDialog& dlg)
{
	const UINT ids[3] = {13560, 13559, 13558};
	for (int i = 0; i < 3; ++i)
		if (CWnd* w = dlg.GetDlgItem(ids[i]))
			if (static_cast<CButton*>(w)->GetCheck())
				return i;
	return -1;
}

TEST(deck_main_rebar, PopupsWriteTheirChoiceOnOk)
{
	MainRebarProject p;
	CRimvoData* pDeck = p.Deck();
	{
		// A cycle option of 3 is none of the choices: the constructed "2Cycle".
		pDeck->m_nCountCycleMainRebar = 3;
		CMainRebarCycleDlg dlg;
		dlg.m_pDeckData = pDeck;
		int nShown = -2;
		EXPECT_EQ(RunPopup(dlg, [&](CDialog& d) { nShown = Checked(d); }, IDOK), IDOK);
		EXPECT_EQ(nShown, 1);
		EXPECT_EQ(pDeck->m_nCountCycleMainRebar, 2);
	}
	{
		// Basis 2 has no radio: nothing is checked, and OK without a choice
		// keeps the stored basis (no basis -1 is written over it).
		pDeck->m_nTypeAnchorBase = 2;
		CMainRebarSettleDlg dlg;
		dlg.m_pDeckData = pDeck;
		int nShown = -2;
		EXPECT_EQ(RunPopup(dlg, [&](CDialog& d) { nShown = Checked(d); }, IDOK), IDOK);
		EXPECT_EQ(nShown, -1);
		EXPECT_EQ(pDeck->m_nTypeAnchorBase, 2);
		// A choice is stored.
		CMainRebarSettleDlg dlg2;
		dlg2.m_pDeckData = pDeck;
		EXPECT_EQ(RunPopup(
		              dlg2, [&](CDialog& d) { static_cast<CButton*>(d.GetDlgItem(13559))->SetCheck(1); }, IDOK),
		          IDOK);
		EXPECT_EQ(pDeck->m_nTypeAnchorBase, 1);
	}
	{
		// Separate placement is refused and the popup stays open; the refused
		// value is not stored, so Cancel leaves the deck as it was.
		pDeck->m_nTypeMainLowerCenter = 1;
		CLowerMainRebarCenDlg dlg;
		dlg.m_pDeckData = pDeck;
		AfxClearRecordedMessages();
		const int nResult = RunPopup(
		    dlg,
		    [&](CDialog& d) {
			    static_cast<CButton*>(d.GetDlgItem(13559))->SetCheck(0);
			    static_cast<CButton*>(d.GetDlgItem(13560))->SetCheck(1);
		    },
		    IDOK);
		EXPECT_EQ(nResult, IDCANCEL);
		EXPECT_EQ(p.Messages(), (std::vector<std::string>{"분리배치는 추후 지원예정입니다."}));
		EXPECT_EQ(pDeck->m_nTypeMainLowerCenter, 1);
	}
	{
		// No cantilever haunch on the sample bridge: separation is refused, the
		// popup still closes with OK.
		pDeck->m_bDivideMainAtCantHunch = 0;
		CCantileverHunchSepDlg dlg;
		dlg.m_pDeckData = pDeck;
		AfxClearRecordedMessages();
		int nShown = -2;
		EXPECT_EQ(RunPopup(
		              dlg,
		              [&](CDialog& d) {
			              nShown = Checked(d);
			              static_cast<CButton*>(d.GetDlgItem(13559))->SetCheck(0);
			              static_cast<CButton*>(d.GetDlgItem(13560))->SetCheck(1);
		              },
		              IDOK),
		          IDOK);
		EXPECT_EQ(nShown, 1);
		EXPECT_EQ(p.Messages(), (std::vector<std::string>{"캔틸레버부에 슬래브 헌치가 없기 때문에 분리할수 없습니다."}));
		EXPECT_EQ(pDeck->m_bDivideMainAtCantHunch, 0);
	}
	{
		// Cancel writes nothing.
		pDeck->m_nTypeMainRebarUp = 0;
		CMainRebarShapeDlg dlg;
		dlg.m_pDeckData = pDeck;
		EXPECT_EQ(RunPopup(
		              dlg,
		              [&](CDialog& d) {
			              static_cast<CButton*>(d.GetDlgItem(13560))->SetCheck(0);
			              static_cast<CButton*>(d.GetDlgItem(13559))->SetCheck(1);
		              },
		              IDCANCEL),
		          IDCANCEL);
		EXPECT_EQ(pDeck->m_nTypeMainRebarUp, 0);
	}
}

TEST(deck_main_rebar, ShapePopupAsksBeforeRebuilding)
{
	MainStep p;
	// The end lengths come from the slab thickness at the two edges.
	p.Bridge()->m_dSlab[0] = 230.0;
	p.Bridge()->m_dSlab[2] = 250.0;
	p.s->SetMainRebarOptionDefault();
	EXPECT_DOUBLE_EQ(p.Deck()->m_dLengthMainDolchul[1][0], 230.0 - p.Deck()->m_dCoverUp - p.Deck()->m_dCoverDn);
	EXPECT_DOUBLE_EQ(p.Deck()->m_dLengthMainDolchul[1][1], 250.0 - p.Deck()->m_dCoverUp - p.Deck()->m_dCoverDn);
	EXPECT_GE(p.Deck()->m_dLengthMainDolchul[3][0], p.Deck()->m_dLengthMainDolchul[1][0]);
	p.Answer(IDNO);
	CMainRebarShapeDlg& dlg = p.s->GetShapeDlg();
	QTimer::singleShot(0, [&] {
		static_cast<CButton*>(dlg.GetDlgItem(13560))->SetCheck(0);
		static_cast<CButton*>(dlg.GetDlgItem(13559))->SetCheck(1);
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	const double dBefore = p.Deck()->m_dLengthMainDolchul[1][0];
	p.s->OnButtonShape();
	EXPECT_EQ(p.asked, (std::vector<std::string>{CDeckMainRebarDlg::kQuestion}));
	// No: the option stays written, the end lengths are not rebuilt.
	EXPECT_EQ(p.Deck()->m_nTypeMainRebarUp, 1);
	EXPECT_DOUBLE_EQ(p.Deck()->m_dLengthMainDolchul[1][0], dBefore);
	EXPECT_GT(dBefore, 0.0);
	// Yes: the ㄱ type's row of end lengths takes them.
	p.Answer(IDYES);
	QTimer::singleShot(0, [&] { dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0); });
	p.s->OnButtonShape();
	EXPECT_DOUBLE_EQ(p.Deck()->m_dLengthMainDolchul[0][0], dBefore);
	EXPECT_DOUBLE_EQ(p.Deck()->m_dLengthMainDolchul[1][0], 0.0);
	EXPECT_STREQ((LPCTSTR)p.s->GetOptionText(CDeckMainRebarDlg::IDC_TEXT_SHAPE), "상부ㄱ타입");
}

// ---- the picture a person sees --------------------------------------------------------------

TEST(deck_main_rebar, Screenshot)
{
	MainStep p;
	QWidget* w = p.s->GetWindow();
	ASSERT_NE(w, nullptr);
	w->resize(760, 520);
	const QImage img = w->grab().toImage();
	QImage view = p.view.grab().toImage();
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
	{
		img.save(QString(shots) + "/deck-main-rebar-30057.png");
		view.save(QString(shots) + "/deck-main-rebar-30057-view.png");
	}
	EXPECT_GT(deck_step_test::CountDeckEditablePixels(img), 200);
	// Every control of the template lies inside the step's window.
	ASSERT_NO_FATAL_FAILURE(deck_step_test::ExpectDeckControlsInside(p.s, {13111u, 13787u, 14031u, 14091u, 14135u, 14249u, 14255u, 14256u}));
	EXPECT_GT(deck_step_test::CountDeckSampledInk(view), 100);
}
}  // namespace deck_main_rebar

namespace deck_main_rebar
{
// A project still being built (no girder, no span): both steps open with
// empty grids and an empty preview, and their buttons do nothing harmful.
TEST(deck_main_rebar, ABridgeBeingBuiltOpensEmpty)
{
	EntravoApp();
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	std.m_pDeckData = data.GetDeckData();
	CDavaro dom;
	CDavaroGLView view;
	CStepFrameStub frame{&std};
	for (UINT id : {30057u, 30060u})
		std.GetDlgOfMenuID(id)->SetView(&view, &dom);
	frame.Show(30057);
	auto* s = dynamic_cast<CDeckMainRebarDlg*>(std.GetDlgOfMenuID(30057));
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->GetGrid().GetColumnCount(), 1);
	s->OnButtonApply();
	s->ReverseJointPos();
	s->SetFocusItem("U1-1");
	frame.Show(30060);
	auto* c = dynamic_cast<CDeckMainRebarCTCDlg*>(std.GetDlgOfMenuID(30060));
	ASSERT_NE(c, nullptr);
	c->OnButtonApply();
	c->InsertCTCSegment(CDeckMainRebarCTCDlg::kFirstSegCol, FALSE);
	c->DeleteCTCSegment(CDeckMainRebarCTCDlg::kFirstSegCol, TRUE);
	c->SetCurTabNumber(1);
	c->DrawInputDavaroView(TRUE);
	CDavaro* pDom = view.GetDavaro() != nullptr ? view.GetDavaro() : &dom;
	EXPECT_TRUE(pDom->GetObjectList(ETT_TEXT).empty());
	AfxSetMessageBoxHandler(nullptr);
}
}  // namespace deck_main_rebar

namespace deck_main_rebar
{
// A diameter edit re-runs the cycle recomputation (which moves a joint whose
// bar would pass the longest bar) before the shapes; a length edit rebuilds
// the shapes only, so the length entered stays.
TEST(deck_main_rebar, DiameterEditRecomputesTheCyclesLengthEditDoesNot)
{
	MainStep p;
	p.SelectTab("일반부");
	p.Deck()->m_dLengthRebarMax = 5000.0;
	const int nCol = p.ColumnOf(0, TRUE, 0);
	ASSERT_GT(nCol, 0);
	p.EditCell(3, nCol, "7000");
	EXPECT_DOUBLE_EQ(p.Cycle(SECTION_CEN, 0)->m_dArrJointUp[0], 7000.0);
	p.EditCell(4, nCol, "H22");
	_REBAR_CYCLE* pCycle = p.Cycle(SECTION_CEN, 0);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrValue1[0], 22.0);
	EXPECT_LT(pCycle->m_dArrJointUp[0], 5000.0);
}
}  // namespace deck_main_rebar

TEST(deck_main_rebar, ApplyOnATUBridgeRemakesTheConfiningConcreteScheduleToo)
{
	deck_bind_conc::ExpectApplyRemakesTheConfiningConcreteSchedule(30057);
}
