// Step 30058 "배력철근 간격": the first-visit options and tabs, the split
// and merge of a face's table through columns and buttons, the two copy
// buttons with their questions, edits as a person makes them, the cursor
// text, the cantilever ranges, Apply with the schedule rule, the preview
// and the step's window.
#include "Entravo/deckrebar/DeckDistriRebarCTCDlg.h"
#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroView/DavaroView.h>
#include <mfc/AfxMessage.h>
#include <mfc/Archive.h>
#include <mfc/File.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace deck_distri_ctc
{
using Table = std::vector<std::pair<double, double>>;

// The deck tests' sample bridge (3 spans over 4 girders) or one span of
// 20 m, with a deck and its layout inputs, a view and the step opened as
// the input tree opens it.
struct DistriStep : deck_step_test::DeckStepHarness
{
	explicit DistriStep(bool bOneSpan = false)
	{
		if (bOneSpan)
			velmo_bench::MakeSpansGirderBridge(data, 1, 4, 90.0, false);
		else
			velmo_test::MakeSampleGirderBridge(data, 90.0);
		CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(data);
		velmo_test::SetDeckLayoutInputs(*pDeck);
		std.m_pDeckData = pDeck;
		std.m_pDeckDataTU = data.GetDeckDataTU();
		deck_step_test::AttachDeckStepViews(std, view, dom, 600, 500);
		frame.Show(30058);
		s = dynamic_cast<CDeckDistriRebarCTCDlg*>(std.GetDlgOfMenuID(30058));
		AfxClearRecordedMessages();
	}
	~DistriStep() { AfxSetMessageBoxHandler(nullptr); }

	CRimvoData* Deck() { return data.GetDeckData(); }
	CDavaro* Dom() { return view.GetDavaro() != nullptr ? view.GetDavaro() : &dom; }
	CDPointArray& Arr(long nSection, BOOL bUpper) { return *Deck()->GetCTCBeryukRebar(nSection, bUpper); }
	static void Set(CDPointArray& a, std::initializer_list<CDPoint> v)
	{
		a.RemoveAll();
		for (const CDPoint& p : v)
			a.Add(p);
	}
	static Table Get(const CDPointArray& a)
	{
		Table v;
		for (INT_PTR i = 0; i < a.GetSize(); ++i)
			v.emplace_back(a.GetAt(i).x, a.GetAt(i).y);
		return v;
	}
	void SelectTab(int n)
	{
		s->OnTabChanging(0, 0);
		s->GetTab().SetCurSel(n);
		s->OnTabChanged(0, 0);
	}
	// Answers every question with nAnswer and keeps the texts and captions.
	void Answer(int nAnswer)
	{
		AfxSetMessageBoxHandler([this, nAnswer](const CString& text, const CString& caption, UINT) {
			asked.emplace_back((LPCTSTR)text, (LPCTSTR)caption);
			return nAnswer;
		});
	}
	// A cell typed as a person does: the text, then the grid's 1130.
	void Type(BOOL bUpper, int nRow, int nCol, const char* szText)
	{
		CGridCtrlMng& g = bUpper ? s->GetGridUpper() : s->GetGridLower();
		g.SetTextMatrix(nRow, nCol, szText);
		NM_GRIDVIEW nm;
		nm.hdr.code = GVN_CELL_CHANGED_DATA;
		nm.iRow = nRow;
		nm.iColumn = nCol;
		s->OnCellChangedGrid(&nm.hdr, bUpper);
	}
	std::vector<std::string> Texts()
	{
		std::vector<std::string> v;
		for (CDrawObject* o : Dom()->GetObjectList(ETT_TEXT))
			v.emplace_back((LPCTSTR) static_cast<CObText*>(o)->m_sText);
		return v;
	}

	std::vector<std::pair<std::string, std::string>> asked;
	CDeckDistriRebarCTCDlg* s = nullptr;
};

std::vector<std::string> TabTitles(CDeckDistriRebarCTCDlg* s)
{
	std::vector<std::string> v;
	for (int i = 0; i < s->GetTab().GetItemCount(); ++i)
		v.emplace_back((LPCTSTR)s->GetTabTitleAt(i));
	return v;
}

TEST(deck_distri_ctc, FirstVisitSetsOptionsTabsAndAllSections)
{
	struct Case { bool bOneSpan; std::vector<std::string> tabs; };
	for (const Case& c : {Case{false, {"단부", "일반부", "지점부"}}, Case{true, {"단부", "일반부"}}})
	{
		DistriStep p(c.bOneSpan);
		ASSERT_NE(p.s, nullptr);
		ASSERT_NE(p.s->GetWindow(), nullptr);
		EXPECT_TRUE(p.s->IsValid());
		EXPECT_STREQ((LPCTSTR)p.s->GetCaption(), "VelmoDeck 배력철근 간격");
		EXPECT_EQ(TabTitles(p.s), c.tabs);
		CRimvoData* pDeck = p.Deck();
		EXPECT_DOUBLE_EQ(pDeck->m_dWidthBeryukRangeAdd, 1000.0);
		EXPECT_DOUBLE_EQ(pDeck->m_dWidthGirderRange, 1000.0);
		EXPECT_DOUBLE_EQ(pDeck->m_dOption5, 200.0);
		EXPECT_EQ(pDeck->m_nTypeRemainDim, 2);
		EXPECT_EQ(p.s->GetComboRemain().GetCurSel(), 2);
		EXPECT_STREQ((LPCTSTR)p.s->m_szOverlap, "200");
		// The first visit makes the support section only with more than one span.
		for (long nSection : {0L, 1L, 4L})
			p.Arr(nSection, TRUE).RemoveAll();
		p.s->SetUsedFlag(FALSE);
		p.s->SetDataDefault();
		for (long nSection : {0L, 1L})
			EXPECT_GT(p.Arr(nSection, TRUE).GetSize(), 0) << nSection;
		EXPECT_EQ(p.Arr(4, TRUE).GetSize() > 0, !c.bOneSpan);
	}
}

TEST(deck_distri_ctc, GridShowsTheTableWithItsSummary)
{
	DistriStep p;
	DistriStep::Set(p.Arr(0, TRUE), {{12, 125}, {4, 150}});
	p.s->SetDataInit();
	CGridCtrlMng& g = p.s->GetGridUpper();
	ASSERT_EQ(g.GetRowCount(), 3);
	ASSERT_EQ(g.GetColumnCount(), 2 + 4);
	const double dRange = p.Deck()->GetBridgeLink()->GetWidthAct(p.Deck()->GetStationBySection(0)) -
	                      2.0 * p.Deck()->m_dCoverSd;
	CString szRange, szError;
	szRange.Format("%.2lf", dRange);
	szError.Format("%.2lf", 2100.0 - dRange);
	const std::vector<std::vector<std::string>> expect = {
	    {"구간", "1", "2", "TOTAL", "배근범위", "오차"},
	    {"개수", "12.000", "4.000", "16", "-", "-"},
	    {"간격", "125.000", "150.000", "2100.00", (LPCTSTR)szRange, (LPCTSTR)szError}};
	for (int r = 0; r < 3; ++r)
		for (int c = 0; c < 6; ++c)
			EXPECT_EQ(std::string((LPCTSTR)g.GetTextMatrix(r, c)), expect[r][c]) << r << "," << c;
	EXPECT_EQ(g.GetFocusCell().row, 1);
	EXPECT_EQ(g.GetFocusCell().col, 1);
	// An empty face shows the frame only: no cell is bound to a gone segment.
	p.Arr(0, FALSE).RemoveAll();
	p.s->SetDataInit();
	EXPECT_EQ(p.s->GetGridLower().GetColumnCount(), 4);
	EXPECT_STREQ((LPCTSTR)p.s->GetGridLower().GetTextMatrix(0, 1), "TOTAL");
	p.s->SetDataSave();
	EXPECT_EQ(p.Arr(0, FALSE).GetSize(), 0);
}

TEST(deck_distri_ctc, ColumnsSplitAndMergeTheFacesTable)
{
	DistriStep p;
	struct Case
	{
		bool bInsert;
		int nCol;
		Table before, after;
	};
	const std::vector<Case> cases = {
	    {true, 1, {{7, 150}}, {{4, 150}, {3, 150}}},
	    {true, 2, {{10, 200}, {1, 125}}, {{10, 200}, {1, 125}, {0, 125}}},
	    {false, 2, {{10, 200}, {2, 100}}, {{11, 200}}},
	    {false, 2, {{5, 100}, {3, 150}, {8, 300}}, {{5, 100}, {9.5, 300}}},
	    // The grid's own deletion also removes the only segment.
	    {false, 1, {{6, 100}}, {}},
	    // A column that is no segment (a summary column) leaves the table.
	    {true, 3, {{6, 100}}, {{6, 100}}},
	    {false, 4, {{6, 100}, {2, 100}}, {{6, 100}, {2, 100}}}};
	for (const Case& c : cases)
	{
		for (const BOOL bUpper : {TRUE, FALSE})
		{
			CDPointArray& t = p.Arr(0, bUpper);
			CDPointArray& other = p.Arr(0, !bUpper);
			t.RemoveAll();
			for (const auto& [n, sp] : c.before)
				t.Add(CDPoint(n, sp));
			DistriStep::Set(other, {{3, 333}});
			p.s->SetDataInit();
			if (c.bInsert)
				p.s->InsertCTCSegment(c.nCol, bUpper);
			else
				p.s->DeleteCTCSegment(c.nCol, bUpper);
			EXPECT_EQ(DistriStep::Get(t), c.after) << c.bInsert << " col " << c.nCol << " upper " << bUpper;
			EXPECT_EQ(DistriStep::Get(other), (Table{{3, 333}}));
		}
	}
	// A neighbour of spacing 0 cannot take the length: refused with a message.
	DistriStep::Set(p.Arr(0, TRUE), {{3, 200}, {2, 0}});
	p.s->SetDataInit();
	AfxClearRecordedMessages();
	p.s->DeleteCTCSegment(1, TRUE);
	EXPECT_EQ(DistriStep::Get(p.Arr(0, TRUE)), (Table{{3, 200}, {2, 0}}));
	EXPECT_EQ(AfxGetRecordedMessages().size(), 1u);
}

TEST(deck_distri_ctc, ButtonsActOnTheGridWithACurrentCell)
{
	DistriStep p;
	DistriStep::Set(p.Arr(0, TRUE), {{10, 200}, {7, 150}});
	DistriStep::Set(p.Arr(0, FALSE), {{8, 300}, {3, 150}, {2, 100}});
	p.s->SetDataInit();
	// Upper grid's focus on the first segment: split it.
	p.s->GetGridUpper().SetFocusCell(1, 1);
	p.s->OnButtonAddSegment();
	EXPECT_EQ(DistriStep::Get(p.Arr(0, TRUE)), (Table{{5, 200}, {5, 200}, {7, 150}}));
	EXPECT_EQ(p.s->GetGridUpper().GetFocusCell().col, 3);
	// A click in the lower grid clears the upper one's current cell; focus
	// column 0 means the last segment: 2 × 100 goes into 3 × 150.
	p.s->GetGridLower().SetFocusCell(1, 0);
	p.s->OnCellSelected(FALSE, 1, 0);
	EXPECT_FALSE(p.s->IsUpperCurrent());
	p.s->OnButtonDelSegment();
	ASSERT_EQ(p.Arr(0, FALSE).GetSize(), 2);
	// The merged fractional count is kept whole, not cut to the cell's three decimals.
	EXPECT_DOUBLE_EQ(p.Arr(0, FALSE)[1].x, 3 + 200.0 / 150.0);
	EXPECT_EQ(DistriStep::Get(p.Arr(0, TRUE)), (Table{{5, 200}, {5, 200}, {7, 150}}));
	// A second press acts on the lower grid again, at its last segment.
	p.s->OnButtonAddSegment();
	ASSERT_EQ(p.Arr(0, FALSE).GetSize(), 3);
	EXPECT_EQ(p.Arr(0, FALSE)[0], CDPoint(8, 300));
	EXPECT_EQ(p.Arr(0, TRUE).GetSize(), 3);
	// "구간삭제" refuses a table of one segment; "구간추가" on an empty one does nothing.
	DistriStep::Set(p.Arr(0, FALSE), {{9, 100}});
	p.s->SetDataInit();
	p.s->GetGridUpper().SetFocusCell(-1, -1);
	p.s->OnButtonDelSegment();
	EXPECT_EQ(DistriStep::Get(p.Arr(0, FALSE)), (Table{{9, 100}}));
	p.Arr(0, FALSE).RemoveAll();
	p.s->SetDataInit();
	p.s->GetGridUpper().SetFocusCell(-1, -1);
	p.s->OnButtonAddSegment();
	p.s->OnButtonDelSegment();
	EXPECT_EQ(p.Arr(0, FALSE).GetSize(), 0);
}

TEST(deck_distri_ctc, CopyButtonsAskThenCopy)
{
	DistriStep p;
	p.SelectTab(1);
	DistriStep::Set(p.Arr(1, TRUE), {{10, 200}});
	DistriStep::Set(p.Arr(1, FALSE), {{20, 100}});
	DistriStep::Set(p.Arr(0, TRUE), {{1, 1}});
	p.s->SetDataInit();
	const Table dan = DistriStep::Get(p.Arr(0, TRUE));
	p.Answer(IDNO);
	p.s->OnButtonCopySection();
	EXPECT_EQ(DistriStep::Get(p.Arr(0, TRUE)), dan);
	ASSERT_EQ(p.asked.size(), 1u);
	EXPECT_EQ(p.asked[0].first,
	          "일반부단면의 배력철근 간격을 기준으로 \n모든 단면의 배력철근 간격을 동일적용하시겠습니까?");
	EXPECT_EQ(p.asked[0].second, "배력철근 간격 동일적용");
	p.Answer(IDYES);
	p.s->OnButtonCopySection();
	for (long nSection : {0L, 4L})
	{
		EXPECT_EQ(DistriStep::Get(p.Arr(nSection, TRUE)), (Table{{10, 200}})) << nSection;
		EXPECT_EQ(DistriStep::Get(p.Arr(nSection, FALSE)), (Table{{20, 100}})) << nSection;
	}
	// After a click in the lower grid the lower face is the source.
	p.asked.clear();
	p.s->GetGridLower().SetFocusCell(1, 1);
	p.s->OnCellSelected(FALSE, 1, 1);
	p.s->OnButtonCopyFace();
	ASSERT_EQ(p.asked.size(), 1u);
	EXPECT_EQ(p.asked[0].first,
	          "일반부단면의하면배력철근 간격을 기준으로 \n상면배력철근 간격을 동일적용하시겠습니까?");
	EXPECT_EQ(DistriStep::Get(p.Arr(1, TRUE)), (Table{{20, 100}}));
}

TEST(deck_distri_ctc, GeneralTabAloneShowsTheCentreAndOverlapRanges)
{
	DistriStep p;
	const UINT ids[] = {CDeckDistriRebarCTCDlg::IDC_LABEL_GIRDER_CENTER, CDeckDistriRebarCTCDlg::IDC_EDIT_GIRDER_CENTER,
	                    CDeckDistriRebarCTCDlg::IDC_UNIT_GIRDER_CENTER, CDeckDistriRebarCTCDlg::IDC_LABEL_OVERLAP,
	                    CDeckDistriRebarCTCDlg::IDC_EDIT_OVERLAP, CDeckDistriRebarCTCDlg::IDC_UNIT_OVERLAP};
	p.s->GetWindow()->show();
	for (int nTab : {0, 1, 2})
	{
		p.SelectTab(nTab);
		EXPECT_EQ(p.s->GetSectionTabIndex(), nTab);
		for (UINT id : ids)
			EXPECT_EQ(p.s->GetDlgItem(id)->IsWindowVisible() != FALSE, nTab == 1) << nTab << " " << id;
	}
}

TEST(deck_distri_ctc, EditsReachTheDeckAndThePreview)
{
	DistriStep p;
	DistriStep::Set(p.Arr(0, TRUE), {{12, 125}, {4, 150}});
	p.s->SetDataInit();
	// Typed spacing: stored and the preview drawn afresh with its title.
	p.Dom()->ClearEtt(TRUE, FALSE);
	p.Type(TRUE, 2, 2, "175");
	EXPECT_DOUBLE_EQ(p.Arr(0, TRUE)[1].y, 175.0);
	const auto texts = p.Texts();
	EXPECT_NE(std::find(texts.begin(), texts.end(), "단부"), texts.end());
	// A negative count, a text that is no number or has rubbish after the
	// number is refused with a message; the table and the cell keep 12.
	int nMessages = 0;
	for (const char* szTyped : {"-3", "abc", "12x", ""})
	{
		p.Type(TRUE, 1, 1, szTyped);
		EXPECT_DOUBLE_EQ(p.Arr(0, TRUE)[0].x, 12.0) << szTyped;
		EXPECT_EQ(AfxGetRecordedMessages().size(), (size_t)++nMessages) << szTyped;
		EXPECT_DOUBLE_EQ(std::atof(p.s->GetGridUpper().GetTextMatrix(1, 1)), 12.0) << szTyped;
	}
	p.Type(TRUE, 1, 1, "0");
	EXPECT_DOUBLE_EQ(p.Arr(0, TRUE)[0].x, 0.0);

	// The range edits with Apply: the options and the cantilever ranges.
	p.s->SetDlgItemText(CDeckDistriRebarCTCDlg::IDC_EDIT_CANTILEVER, "1500");
	p.s->SetDlgItemText(CDeckDistriRebarCTCDlg::IDC_EDIT_OVERLAP, "x");
	p.s->GetComboRemain().SetCurSel(0);
	p.s->OnButtonApply();
	CRimvoData* pDeck = p.Deck();
	EXPECT_DOUBLE_EQ(pDeck->m_dWidthBeryukRangeAdd, 1500.0);
	// "x" is no range: refused with a message, the overlap keeps its 200
	// and its edit shows it again.
	EXPECT_DOUBLE_EQ(pDeck->m_dOption5, 200.0);
	CString szShown;
	p.s->GetDlgItemText(CDeckDistriRebarCTCDlg::IDC_EDIT_OVERLAP, szShown);
	EXPECT_STREQ((LPCTSTR)szShown, "200");
	EXPECT_EQ(AfxGetRecordedMessages().size(), (size_t)nMessages + 1);
	EXPECT_EQ(pDeck->m_nTypeRemainDim, 0);
	CRimvoBridge* pLink = pDeck->GetBridgeLink();
	CPlateBasicIndex* pBx = pLink->GetBxOnJijum(0, 0);
	for (const BOOL bLeft : {TRUE, FALSE})
	{
		CDPoint pts[10];
		pLink->GetXyFrontCantilever(pLink->GetBxMatchByCrossBeam(bLeft ? 0 : pLink->GetGirdersu() - 2, pBx), pts, bLeft);
		EXPECT_DOUBLE_EQ(bLeft ? pDeck->m_dDistLC : pDeck->m_dDistRC, (pts[0] - pts[3]).GetLength() + 1500.0);
	}
	EXPECT_GT(pDeck->m_dDistLC, 1500.0);
	// The combo only stores its option; the tables wait for "CTC 재계산".
	const Table before = DistriStep::Get(p.Arr(0, TRUE));
	p.s->GetComboRemain().SetCurSel(1);
	p.s->OnSelchangeComboRemain();
	EXPECT_EQ(pDeck->m_nTypeRemainDim, 1);
	EXPECT_EQ(DistriStep::Get(p.Arr(0, TRUE)), before);
	p.s->OnButtonRecalc();
	EXPECT_NE(DistriStep::Get(p.Arr(0, TRUE)), before);
	// "CTC 재계산" refuses a negative range alike.
	p.s->SetDlgItemText(CDeckDistriRebarCTCDlg::IDC_EDIT_CANTILEVER, "-5");
	p.s->OnButtonRecalc();
	EXPECT_DOUBLE_EQ(pDeck->m_dWidthBeryukRangeAdd, 1500.0);
	p.s->GetDlgItemText(CDeckDistriRebarCTCDlg::IDC_EDIT_CANTILEVER, szShown);
	EXPECT_STREQ((LPCTSTR)szShown, "1500");
	EXPECT_EQ(AfxGetRecordedMessages().size(), (size_t)nMessages + 2);
}

TEST(deck_distri_ctc, DefaultsOnAVisitedStepRegenerateOnlyTheTabsSection)
{
	DistriStep p;
	p.s->SetUsedFlag(TRUE);
	p.SelectTab(1);
	CRimvoData* pDeck = p.Deck();
	pDeck->m_dOption5 = 333.0;
	DistriStep::Set(p.Arr(0, TRUE), {{1, 1}});
	DistriStep::Set(p.Arr(1, TRUE), {{1, 1}});
	p.s->SetDataDefault();
	EXPECT_EQ(DistriStep::Get(p.Arr(0, TRUE)), (Table{{1, 1}}));
	EXPECT_NE(DistriStep::Get(p.Arr(1, TRUE)), (Table{{1, 1}}));
	EXPECT_DOUBLE_EQ(pDeck->m_dOption5, 333.0);
}

// "일반부" is made by the design method of the slab centre: the empirical
// tables for method 1, the strength tables otherwise.
TEST(deck_distri_ctc, GeneralSectionFollowsTheDesignMethod)
{
	DistriStep p;
	CGlobarOption* pOpt = p.data.GetOwnGlobalOption();
	ASSERT_NE(pOpt, nullptr);
	CRimvoData* pDeck = p.Deck();
	p.s->SetUsedFlag(TRUE);
	p.SelectTab(1);
	std::vector<Table> made;
	for (const long nMethod : {0L, 1L})
	{
		if (nMethod == 1)
			pDeck->MakeDimArrAtCenterExperience();
		else
			pDeck->MakeDimArrAtCenterStrength();
		const Table up = DistriStep::Get(p.Arr(1, TRUE)), dn = DistriStep::Get(p.Arr(1, FALSE));
		DistriStep::Set(p.Arr(1, TRUE), {{1, 1}});
		DistriStep::Set(p.Arr(1, FALSE), {{1, 1}});
		pOpt->SetSlabCentDesignMethod(nMethod);
		p.s->SetDataDefault();
		EXPECT_EQ(DistriStep::Get(p.Arr(1, TRUE)), up) << nMethod;
		EXPECT_EQ(DistriStep::Get(p.Arr(1, FALSE)), dn) << nMethod;
		made.push_back(up);
	}
	EXPECT_FALSE(made[0].empty());
	EXPECT_NE(made[0], made[1]);
}

TEST(deck_distri_ctc, CursorMarksTheSegmentsText)
{
	DistriStep p;
	DistriStep::Set(p.Arr(0, TRUE), {{12, 125}, {4, 150}});
	p.s->SetDataInit();
	p.Dom()->ClearEtt(TRUE, FALSE);
	p.Dom()->TextOut(0, 0, "12@125");
	p.Dom()->TextOut(0, 100, "4@150");
	p.s->GetGridUpper().SetFocusCell(1, 1);
	p.s->OnCellSelected(TRUE, 1, 1);
	std::vector<std::pair<std::string, BOOL>> marked;
	for (CDrawObject* o : p.Dom()->GetObjectList(ETT_TEXT))
		marked.emplace_back((LPCTSTR) static_cast<CObText*>(o)->m_sText, o->m_bHighlight);
	EXPECT_EQ(marked, (std::vector<std::pair<std::string, BOOL>>{{"12@125", TRUE}, {"4@150", FALSE}}));
}

TEST(deck_distri_ctc, ApplyRemakesTheScheduleOnlyByTheRule)
{
	DistriStep p;
	CRimvoData* pDeck = p.Deck();
	CGeneralBaseDlg* pJewon = p.std.GetDlgOfMenuID(CDeckStepCommon::kRebarJewonMenuID);
	struct Case { int bOption; BOOL bUsed; bool bMade; };
	for (const Case& c : {Case{1, FALSE, false}, Case{0, TRUE, false}, Case{1, TRUE, true}})
	{
		// The schedule restarts its mark counter when it is made.
		pDeck->m_nMarkCounter = -99;
		pDeck->m_bAutoRebarJewon = c.bOption;
		pJewon->SetUsedFlag(c.bUsed);
		p.s->OnButtonApply();
		EXPECT_EQ(pDeck->m_nMarkCounter != -99, c.bMade) << c.bOption << c.bUsed;
	}
}

TEST(deck_distri_ctc, TablesAndOptionsSurviveSavingAndReopening)
{
	std::vector<BYTE> bytes;
	{
		DistriStep p;
		DistriStep::Set(p.Arr(4, FALSE), {{10, 200}, {4.5, 150}});
		p.s->SetDlgItemText(CDeckDistriRebarCTCDlg::IDC_EDIT_GIRDER_CENTER, "1250");
		p.s->OnButtonApply();
		bytes = deck_step_test::StoreDeckSteps(p.std, p.Deck());
	}
	DistriStep q;
	deck_step_test::LoadDeckSteps(bytes, q.std, q.Deck());
	EXPECT_TRUE(q.s->IsUsedFlag());
	EXPECT_EQ(DistriStep::Get(q.Arr(4, FALSE)), (Table{{10, 200}, {4.5, 150}}));
	EXPECT_DOUBLE_EQ(q.Deck()->m_dWidthGirderRange, 1250.0);
}

TEST(deck_distri_ctc, ScreenshotShowsGridsAndSection)
{
	DistriStep p;
	p.SelectTab(0);
	QWidget* w = p.s->GetWindow();
	ASSERT_NE(w, nullptr);
	w->show();
	w->resize(900, 520);
	QCoreApplication::processEvents();
	const QImage img = w->grab().toImage();
	const QImage view = p.view.grab().toImage();
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
	{
		img.save(QString(shots) + "/deck-distri-ctc-30058.png");
		view.save(QString(shots) + "/deck-distri-ctc-30058-view.png");
	}
	// Both grids' editable cells are painted.
	int nUpper = 0, nLower = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (img.pixel(x, y) == qRgb(225, 250, 250))
				(y < img.height() / 4 ? nUpper : nLower) += 1;
	EXPECT_GT(nUpper + nLower, 400);
	EXPECT_GT(deck_step_test::CountDeckSampledInk(view), 100);
}

TEST(deck_distri_ctc, KeysFollowTheFocusedGridAndSummaryColumnsRefuseInsertion)
{
	DistriStep p;
	DistriStep::Set(p.Arr(0, TRUE), {{10, 200}, {7, 150}});
	DistriStep::Set(p.Arr(0, FALSE), {{8, 300}});
	p.s->SetDataInit();
	CGridCtrlMng& up = p.s->GetGridUpper();
	CGridCtrlMng& lo = p.s->GetGridLower();
	struct Case { BOOL bUpper; int nCol; WPARAM key; };
	// The upper grid's last column is 5 (2 segments), the lower one's 4.
	for (const Case& c : {Case{TRUE, 5, VK_RIGHT}, Case{TRUE, 2, VK_TAB}, Case{FALSE, 4, VK_RIGHT}, Case{FALSE, 1, VK_TAB}})
	{
		CGridCtrlMng& g = c.bUpper ? up : lo;
		g.SetFocusCell(1, c.nCol);
		p.s->OnCellSelected(c.bUpper, 1, c.nCol);
		MSG msg{};
		msg.message = WM_KEYDOWN;
		msg.wParam = VK_RETURN;
		p.s->PreTranslateMessage(&msg);
		EXPECT_EQ(msg.wParam, c.key) << c.bUpper << " " << c.nCol;
	}
	// A right click with the focus on "TOTAL" switches column insertion off.
	up.SetFocusCell(1, 3);
	lo.SetFocusCell(1, 1);
	MSG msg{};
	msg.message = WM_RBUTTONDOWN;
	p.s->PreTranslateMessage(&msg);
	EXPECT_FALSE(up.IsInsertCol());
	EXPECT_TRUE(lo.IsInsertCol());
}

TEST(deck_distri_ctc, UpperDimensionFlagIsTheSectionTabNotTheViewTab)
{
	DistriStep p;
	p.SelectTab(1);
	// The view's single tab "입력" stores its own index 0.
	p.s->OnSelChangedTab(0);
	EXPECT_EQ(p.s->GetSectionTabIndex(), 1);
	EXPECT_EQ(p.s->GetCurSection(), 1);
	p.SelectTab(2);
	EXPECT_EQ(p.s->GetCurSection(), 4);
	EXPECT_EQ(CDeckDistriRebarCTCDlg::GetSectionByTitle("입력"), -1);
}

TEST(deck_distri_ctc, BridgeStillBeingBuiltOpensEmpty)
{
	bool app = EntravoApp() != nullptr;
	(void)app;
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	CDavaro dom;
	CDavaroGLView view;
	CStepFrameStub frame{&std};
	std.GetDlgOfMenuID(30058)->SetView(&view, &dom);
	frame.Show(30058);
	auto* s = dynamic_cast<CDeckDistriRebarCTCDlg*>(std.GetDlgOfMenuID(30058));
	ASSERT_NE(s, nullptr);
	ASSERT_NE(s->GetWindow(), nullptr);
	s->OnButtonAddSegment();
	s->OnButtonDelSegment();
	s->OnButtonRecalc();
	s->OnButtonApply();
	EXPECT_LE(s->GetGridUpper().GetColumnCount(), 4);
}
}  // namespace deck_distri_ctc
