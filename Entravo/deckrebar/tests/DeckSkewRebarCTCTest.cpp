// Steps 30061 "사각부주철근 간격" and 30062 "사보강철근 간격" on the
// sample bridge turned to 60 degrees: the position tabs by the skewed ends,
// the default zone ranges, the split and merge of a position's tables
// through the grid's columns, the first segment of an empty table, the copy
// onto the other positions, the edits as a person makes them, the previews,
// and the tables kept with the project.
#include "Entravo/deckrebar/DeckMainSkewRebarCTCDlg.h"
#include "Entravo/deckrebar/DeckSabogangCTCDlg.h"
#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/deckrebar/tests/DeckMainRebarFixture.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"

#include "VelmoData/girder/PlateGirderApp.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include <Trasso/LineInfoApp.h>

#include <mfc/Archive.h>
#include <mfc/File.h>

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace deck_skew_ctc
{
using deck_main_fixture::Kind;
using deck_main_fixture::MainRebarProject;
using Table = std::vector<std::pair<double, double>>;

struct SkewProject : MainRebarProject
{
	// bSquareStart turns the start support back to 90 degrees before any
	// step runs, so only the slab end is skewed.
	// bCurved lays the alignment on one circular curve of R 300 m.
	explicit SkewProject(Kind kind = Kind::kSkew60, bool bSquareStart = false, bool bCurved = false)
	    : MainRebarProject(kind)
	{
		if (bSquareStart)
			Bridge()->m_vAngJijum[0] = CDPoint(0.0, 1.0);
		if (bCurved)
			velmo_bench::LayCurvedAlignment(data);
		// The main-bar steps come first: they build the cycles and spacings
		// the skew tables are made from.
		Open(30057);
		Open(30060);
	}
	CDeckMainSkewRebarCTCDlg* OpenMain()
	{
		Open(30061);
		return Step<CDeckMainSkewRebarCTCDlg>(30061);
	}
	CDeckSabogangCTCDlg* OpenSabogang()
	{
		Open(30062);
		return Step<CDeckSabogangCTCDlg>(30062);
	}
	static void Set(CDPointArray& a, const Table& v)
	{
		a.RemoveAll();
		for (const auto& p : v)
			a.Add(CDPoint(p.first, p.second));
	}
	static Table Get(const CDPointArray& a)
	{
		Table v;
		for (INT_PTR i = 0; i < a.GetSize(); ++i)
			v.emplace_back(a.GetAt(i).x, a.GetAt(i).y);
		return v;
	}
	static void Click(CGeneralBaseDlg* pStep, UINT nID)
	{
		deck_step_test::ClickDeckButton(pStep, nID);
	}
	static std::vector<std::string> Tabs(CDeckSkewCTCBase* s)
	{
		std::vector<std::string> v;
		for (int i = 0; i < s->GetTab().GetItemCount(); ++i)
			v.emplace_back((LPCTSTR)s->GetTab().GetItemText(i));
		return v;
	}
	static void SelectPos(CDeckSkewCTCBase* s, int nItem)
	{
		s->OnTabChanging(0, 0);
		s->GetTab().SetCurSel(nItem);
		s->OnTabChanged(0, 0);
	}
	// Sends the grid's "cell edited" as the grid does after a person typed.
	static void EditCell(CDeckSkewCTCBase* s, int nRow, int nCol, const char* szText)
	{
		deck_step_test::EditDeckCell(s, s->GetGrid(), nRow, nCol, szText);
	}
	int CountTexts(const char* szText)
	{
		int n = 0;
		for (const auto& t : ViewTexts())
			n += t.first == szText;
		return n;
	}
	// Half the distance between the two edge lines times the cotangent of
	// the skew: the skew zone of a straight deck, measured along its axis.
	double HandWorkedRange(double dSkewDeg)
	{
		CPlateGirderApp* pGir = Bridge()->GetGirder(-1);
		const double s1 = pGir->GetSSS(OFF_STT_SLAB);
		const double dL = Bridge()->GetDisSlabLeftAct(s1) + Deck()->m_dCoverSd;
		const double dR = Bridge()->GetDisSlabRighAct(s1) - Deck()->m_dCoverSd;
		return std::fabs(dR - dL) / std::tan(dSkewDeg * M_PI / 180.0) / 2.0;
	}
};

// The tables of line 0..2 of the actual (0 .. 2) then drawing (3 .. 5) set at a position.
CDPointArray* MainTable(CRimvoData* pDeck, int nPos, int nLine, bool bReal)
{
	return bReal ? &pDeck->m_arrCTCMainRebarSkew[4 * nLine + nPos] : &pDeck->m_arrCTCMainRebarSkewDim[4 * nLine + nPos];
}

TEST(deck_skew_ctc, StepsAreOfferedOnlyWhileASlabEndIsSkewed)
{
	for (const auto& c : {std::pair{Kind::kThreeSpans, false}, std::pair{Kind::kSkew60, true}})
	{
		SkewProject p(c.first);
		for (UINT id : {30061u, 30062u})
		{
			CGeneralBaseDlg* s = p.std.GetDlgOfMenuID(id);
			ASSERT_NE(s, nullptr);
			EXPECT_EQ(s->IsValid() != FALSE, c.second) << id;
		}
		EXPECT_STREQ((LPCTSTR)p.std.GetDlgOfMenuID(30061)->GetCaption(), "사각부주철근 간격");
		EXPECT_STREQ((LPCTSTR)p.std.GetDlgOfMenuID(30062)->GetCaption(), "사보강철근 간격");
		// Next from the main-bar spacing step.
		p.std.MoveNextDialog();
		ASSERT_NE(p.std.GetCurruntDlg(), nullptr);
		const UINT nNext = p.std.GetCurruntDlg()->GetMenuID();
		if (c.second)
		{
			EXPECT_EQ(nNext, 30061u);
			p.std.MoveNextDialog();
			EXPECT_EQ(p.std.GetCurruntDlg()->GetMenuID(), 30062u);
		}
		else
		{
			EXPECT_NE(nNext, 30061u);
			EXPECT_NE(nNext, 30062u);
		}
	}
}

TEST(deck_skew_ctc, FirstVisitSetsTheRangesAndTablesAndALaterVisitKeepsTheRanges)
{
	SkewProject p;
	p.Deck()->m_dOption4[6] = 7.0;  // set before by the main-bar spacing step
	CDeckMainSkewRebarCTCDlg* s = p.OpenMain();
	ASSERT_NE(s, nullptr);
	CRimvoData* pDeck = p.Deck();
	EXPECT_EQ(p.Tabs(s), (std::vector<std::string>{"상면(시점)", "하면(시점)", "상면(종점)", "하면(종점)"}));
	EXPECT_DOUBLE_EQ(pDeck->m_dOption4[6], 0.01);
	const double dRange = p.HandWorkedRange(60.0);
	EXPECT_NEAR(pDeck->m_dSkewValue[1], dRange, 1.0);
	EXPECT_NEAR(pDeck->m_dSkewValue[3], dRange, 1.0);
	EXPECT_GT(dRange, 1000.0);
	EXPECT_GT(pDeck->m_arrCTCMainRebarSkew[0].GetSize(), 0);
	// The grid: 13 rows, the three fixed columns, the segments and "TOTAL".
	CGridCtrlMng& g = s->GetGrid();
	EXPECT_EQ(g.GetRowCount(), 13);
	const int n = (int)pDeck->m_arrCTCMainRebarSkew[0].GetSize();
	EXPECT_EQ(g.GetColumnCount(), n + 4);
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(0, 3), "1구간");
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(0, n + 3), "TOTAL");
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(3, 1), "슬래브우측\n");
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(7, 0), "도면치수\n");
	// The range edits show whole millimetres.
	CString sRange;
	s->GetDlgItemText(CDeckMainSkewRebarCTCDlg::IDC_EDIT_RANGE_STT, sRange);
	CString sWant;
	sWant.Format("%.0lf", pDeck->m_dSkewValue[1]);
	EXPECT_EQ(sRange, sWant);
	// A straight alignment: the merge of drawing dimensions is switched off.
	EXPECT_FALSE(s->GetDlgItem(CDeckMainSkewRebarCTCDlg::IDC_BUTTON_MERGE_DIM)->IsWindowEnabled());
	EXPECT_FALSE(s->GetDlgItem(CDeckMainSkewRebarCTCDlg::IDC_EDIT_MERGE)->IsWindowEnabled());

	// A range edit and Apply store the range and keep the tables; "기본값(&R)"
	// on the visited step keeps the range and makes the tables from it.
	const Table before = p.Get(pDeck->m_arrCTCMainRebarSkew[0]);
	s->SetDlgItemText(CDeckMainSkewRebarCTCDlg::IDC_EDIT_RANGE_STT, "1500");
	s->OnEditRangeStt();
	s->OnButtonApply();
	EXPECT_DOUBLE_EQ(pDeck->m_dSkewValue[1], 1500.0);
	EXPECT_EQ(p.Get(pDeck->m_arrCTCMainRebarSkew[0]), before);
	s->OnButtonRecommend();
	EXPECT_DOUBLE_EQ(pDeck->m_dSkewValue[1], 1500.0);
	EXPECT_DOUBLE_EQ(pDeck->m_dOption4[6], 0.01);
	EXPECT_NE(p.Get(pDeck->m_arrCTCMainRebarSkew[0]), before);
	// A negative range, a text that is no number or an empty edit is refused
	// with a message and the stored one shown again; Apply keeps it too.
	for (const char* t : {"-10", "abc", "", "15OO"})
	{
		AfxClearRecordedMessages();
		s->SetDlgItemText(CDeckMainSkewRebarCTCDlg::IDC_EDIT_RANGE_STT, t);
		s->OnEditRangeStt();
		EXPECT_DOUBLE_EQ(pDeck->m_dSkewValue[1], 1500.0) << t;
		EXPECT_EQ(p.Messages().size(), 1u) << t;
		s->GetDlgItemText(CDeckMainSkewRebarCTCDlg::IDC_EDIT_RANGE_STT, sRange);
		EXPECT_STREQ((LPCTSTR)sRange, "1500") << t;
	}
	s->SetDlgItemText(CDeckMainSkewRebarCTCDlg::IDC_EDIT_RANGE_END, "x");
	const double dEnd = pDeck->m_dSkewValue[3];
	s->OnButtonApply();
	EXPECT_DOUBLE_EQ(pDeck->m_dSkewValue[3], dEnd);
}

TEST(deck_skew_ctc, MergeButtonRebuildsTheDrawingTablesWithTheTypedLength)
{
	SkewProject p;
	CDeckMainSkewRebarCTCDlg* s = p.OpenMain();
	CRimvoData* d = p.Deck();
	// Hand-edited drawing tables give way to those derived from the actual ones.
	p.Set(*MainTable(d, 0, 0, false), {{1, 999}});
	p.Set(*MainTable(d, 1, 2, false), {{2, 999}});
	s->SetDataInit();
	s->SetDlgItemText(CDeckMainSkewRebarCTCDlg::IDC_EDIT_MERGE, "5");
	s->OnButtonMergeDim();
	EXPECT_DOUBLE_EQ(d->m_dOption4[6], 5.0);
	std::vector<Table> got;
	for (int i = 0; i < 12; ++i)
		got.push_back(p.Get(d->m_arrCTCMainRebarSkewDim[i]));
	d->CalcCTCMainRebarAtSkewForDim();
	for (int i = 0; i < 12; ++i)
		EXPECT_EQ(got[i], p.Get(d->m_arrCTCMainRebarSkewDim[i])) << i;
	EXPECT_NE(got[0], (Table{{1, 999}}));
	// The grid shows the rebuilt drawing rows.
	CString sWant;
	sWant.Format("%.0f", d->m_arrCTCMainRebarSkewDim[0].GetAt(0).y);
	EXPECT_EQ(s->GetGrid().GetTextMatrix(8, CDeckMainSkewRebarCTCDlg::kFirstSegCol), sWant);
}

TEST(deck_skew_ctc, ACurvedAlignmentOffersTheMergeOfDrawingDimensions)
{
	SkewProject p(Kind::kSkew60, false, true);
	ASSERT_TRUE(p.Deck()->IsBridgeHasCurveLine());
	CDeckMainSkewRebarCTCDlg* s = p.OpenMain();
	EXPECT_TRUE(s->GetDlgItem(CDeckMainSkewRebarCTCDlg::IDC_BUTTON_MERGE_DIM)->IsWindowEnabled());
	EXPECT_TRUE(s->GetDlgItem(CDeckMainSkewRebarCTCDlg::IDC_EDIT_MERGE)->IsWindowEnabled());
	EXPECT_GT(p.Deck()->m_dSkewValue[1], 0.0);
	EXPECT_GT(p.Deck()->m_arrCTCMainRebarSkew[0].GetSize(), 0);
	EXPECT_EQ(p.CountTexts("사각부주철근(상/하면)"), 1);
}

TEST(deck_skew_ctc, SquareStartOffersOnlyTheEndPositions)
{
	SkewProject p(Kind::kSkew60, true);
	ASSERT_FALSE(p.Deck()->IsSkewStt());
	ASSERT_TRUE(p.Deck()->IsSkewEnd());
	CDeckMainSkewRebarCTCDlg* s = p.OpenMain();
	EXPECT_EQ(p.Tabs(s), (std::vector<std::string>{"상면(종점)", "하면(종점)"}));
	EXPECT_DOUBLE_EQ(p.Deck()->m_dSkewValue[1], 0.0);
	EXPECT_GT(p.Deck()->m_dSkewValue[3], 0.0);
	CDeckSabogangCTCDlg* b = p.OpenSabogang();
	EXPECT_EQ(p.Tabs(b), (std::vector<std::string>{"상면(종점)", "하면(종점)"}));
	EXPECT_DOUBLE_EQ(p.Deck()->m_dSkewValue[0], 0.0);
	EXPECT_NEAR(p.Deck()->m_dSkewValue[2], p.Deck()->m_dSkewValue[3], 1e-6);
}

TEST(deck_skew_ctc, ColumnsSplitAndMergeTheSixTablesOfThePosition)
{
	SkewProject p;
	CDeckMainSkewRebarCTCDlg* s = p.OpenMain();
	CRimvoData* d = p.Deck();
	const int c0 = CDeckMainSkewRebarCTCDlg::kFirstSegCol;
	struct Case
	{
		const char* szWhat;
		bool bSplit;
		int nSeg;
		Table table, want;
	} kCases[] = {
	    {"split 5", true, 0, {{5, 200}}, {{3, 200}, {2, 200}}},
	    {"split 1", true, 0, {{1, 200}}, {{1, 200}, {0, 200}}},
	    {"split middle", true, 1, {{4, 100}, {6, 100}, {2, 150}}, {{4, 100}, {3, 100}, {3, 100}, {2, 150}}},
	    {"merge last", false, 1, {{10, 200}, {4, 150}}, {{13, 200}}},
	    {"merge middle", false, 1, {{10, 200}, {4, 150}, {5, 250}}, {{10, 200}, {7.4, 250}}},
	    {"merge only", false, 0, {{6, 100}}, {}},
	    {"merge past the end", false, 3, {{6, 100}, {2, 100}}, {{6, 100}, {2, 100}}},
	};
	for (const Case& c : kCases)
	{
		for (int nLine = 0; nLine < 3; ++nLine)
			for (bool bReal : {true, false})
				p.Set(*MainTable(d, 0, nLine, bReal), c.table);
		p.Set(*MainTable(d, 2, 0, true), {{8, 125}});  // another position
		// A table beyond the grid's width still gets a column there.
		if (c.nSeg >= (int)c.table.size())
			p.Set(*MainTable(d, 0, 0, true), {{6, 100}, {2, 100}, {1, 100}, {1, 100}});
		s->SetDataInit();
		if (c.bSplit)
			s->InsertCTCSegment(c0 + c.nSeg);
		else
			s->DeleteCTCSegment(c0 + c.nSeg);
		for (int nLine = 0; nLine < 3; ++nLine)
			for (bool bReal : {true, false})
				if (!(nLine == 0 && bReal && c.nSeg >= (int)c.table.size()))
				{
					EXPECT_EQ(p.Get(*MainTable(d, 0, nLine, bReal)), c.want) << c.szWhat << " line " << nLine;
				}
		EXPECT_EQ(p.Get(*MainTable(d, 2, 0, true)), (Table{{8, 125}})) << c.szWhat;
	}
	// The merged fraction shows rounded and survives a save of the grid.
	p.Set(*MainTable(d, 0, 0, true), {{10, 200}, {4, 150}, {5, 250}});
	s->SetDataInit();
	s->DeleteCTCSegment(c0 + 1);
	EXPECT_STREQ((LPCTSTR)s->GetGrid().GetTextMatrix(1, c0 + 1), "7");
	s->SetDataSave();
	EXPECT_DOUBLE_EQ(MainTable(d, 0, 0, true)->GetAt(1).x, 7.4);

	// The summary column takes no column operation; a neighbour of spacing
	// 0 refuses the merge in every table of the position.
	p.Set(*MainTable(d, 0, 0, true), {{3, 200}, {2, 0}});
	p.Set(*MainTable(d, 0, 1, true), {{3, 200}, {2, 100}});
	s->SetDataInit();
	const int nTotal = s->GetGrid().GetColumnCount() - 1;
	ASSERT_STREQ((LPCTSTR)s->GetGrid().GetTextMatrix(0, nTotal), "TOTAL");
	s->InsertCTCSegment(nTotal);
	s->DeleteCTCSegment(nTotal);
	AfxClearRecordedMessages();
	s->DeleteCTCSegment(c0);
	EXPECT_EQ(p.Get(*MainTable(d, 0, 0, true)), (Table{{3, 200}, {2, 0}}));
	EXPECT_EQ(p.Get(*MainTable(d, 0, 1, true)), (Table{{3, 200}, {2, 100}}));
	EXPECT_EQ(p.Messages().size(), 1u);
}

TEST(deck_skew_ctc, AnEmptyPositionGetsItsFirstSegment)
{
	SkewProject p;
	CDeckMainSkewRebarCTCDlg* s = p.OpenMain();
	CRimvoData* d = p.Deck();
	CWnd* pAdd = s->GetDlgItem(CDeckSkewCTCBase::IDC_BUTTON_ADD_SEG);
	ASSERT_NE(pAdd, nullptr);
	s->GetWindow()->show();  // a child shows only inside a shown step
	EXPECT_FALSE(pAdd->IsWindowVisible());
	for (int nLine = 0; nLine < 3; ++nLine)
		for (bool bReal : {true, false})
			p.Set(*MainTable(d, 0, nLine, bReal), {{6, 100}});
	s->SetDataInit();
	s->DeleteCTCSegment(CDeckMainSkewRebarCTCDlg::kFirstSegCol);
	EXPECT_EQ(MainTable(d, 0, 0, true)->GetSize(), 0);
	EXPECT_TRUE(pAdd->IsWindowVisible());
	p.Click(s, CDeckSkewCTCBase::IDC_BUTTON_ADD_SEG);
	for (int nLine = 0; nLine < 3; ++nLine)
		for (bool bReal : {true, false})
			EXPECT_EQ(p.Get(*MainTable(d, 0, nLine, bReal)), (Table{{1, 125}})) << nLine;
	EXPECT_FALSE(pAdd->IsWindowVisible());
}

TEST(deck_skew_ctc, CopyReachesEveryOtherPositionAlsoOfASquareEnd)
{
	SkewProject p(Kind::kSkew60, true);
	CDeckMainSkewRebarCTCDlg* s = p.OpenMain();
	CRimvoData* d = p.Deck();
	// The end positions are the only tabs: "하면(종점)" is item 1.
	SkewProject::SelectPos(s, 1);
	ASSERT_STREQ((LPCTSTR)s->GetCurTabTitle(), "하면(종점)");
	for (int nLine = 0; nLine < 3; ++nLine)
	{
		p.Set(*MainTable(d, 3, nLine, true), {{7, 150 + (double)nLine}});
		p.Set(*MainTable(d, 3, nLine, false), {{7, 160 + (double)nLine}});
	}
	s->SetDataInit();
	// The grid shows the tables of the selected position.
	EXPECT_STREQ((LPCTSTR)s->GetGrid().GetTextMatrix(2, CDeckMainSkewRebarCTCDlg::kFirstSegCol), "150.000");
	p.Click(s, CDeckSkewCTCBase::IDC_BUTTON_COPY_POS);
	for (int nPos : {0, 1, 2})
		for (int nLine = 0; nLine < 3; ++nLine)
		{
			EXPECT_EQ(p.Get(*MainTable(d, nPos, nLine, true)), (Table{{7, 150 + (double)nLine}})) << nPos;
			EXPECT_EQ(p.Get(*MainTable(d, nPos, nLine, false)), (Table{{7, 160 + (double)nLine}})) << nPos;
		}
}

TEST(deck_skew_ctc, GridEditsReachTheTablesAndBadValuesAreHandled)
{
	SkewProject p;
	CDeckMainSkewRebarCTCDlg* s = p.OpenMain();
	CRimvoData* d = p.Deck();
	for (int nLine = 0; nLine < 3; ++nLine)
		for (bool bReal : {true, false})
			p.Set(*MainTable(d, 0, nLine, bReal), {{6, 100}, {2, 150}});
	s->SetDataInit();
	const int c0 = CDeckMainSkewRebarCTCDlg::kFirstSegCol;
	struct Case
	{
		int nRow, nCol;
		const char* szText;
		int nLine;
		bool bReal;
		CDPoint want;
		size_t nMessages;
	} kCases[] = {
	    {2, c0, "180", 0, true, {6, 180}, 0},        // actual spacing, left edge
	    {5, c0 + 1, "3", 2, true, {3, 150}, 0},      // actual count, centre
	    {10, c0, "111", 1, false, {6, 111}, 0},      // drawing spacing, right edge
	    {2, c0, "-5", 0, true, {6, 180}, 1},         // below 0: refused
	    {2, c0 + 1, "abc", 0, true, {2, 150}, 1},    // no number: refused
	    {2, c0 + 1, "", 0, true, {2, 150}, 1},       // empty: refused
	    {5, c0 + 1, "4x", 2, true, {3, 150}, 1},     // rubbish after the number: refused
	};
	for (const Case& c : kCases)
	{
		AfxClearRecordedMessages();
		SkewProject::EditCell(s, c.nRow, c.nCol, c.szText);
		const CDPoint got = MainTable(d, 0, c.nLine, c.bReal)->GetAt(c.nCol - c0);
		EXPECT_DOUBLE_EQ(got.x, c.want.x) << c.szText;
		EXPECT_DOUBLE_EQ(got.y, c.want.y) << c.szText;
		EXPECT_EQ(p.Messages().size(), c.nMessages) << c.szText;
	}
	// The total follows the edit.
	const int nTotal = s->GetGrid().GetColumnCount() - 1;
	EXPECT_STREQ((LPCTSTR)s->GetGrid().GetTextMatrix(2, nTotal), "1380.000");  // 6 × 180 + 2 × 150
	// The preview is drawn afresh after an edit.
	EXPECT_EQ(p.CountTexts("사각부주철근(상/하면)"), 1);
}

TEST(deck_skew_ctc, PreviewsCarryTheirTitles)
{
	SkewProject p;
	CDeckMainSkewRebarCTCDlg* s = p.OpenMain();
	struct Case
	{
		int bAll, nLayout;
		std::vector<const char*> titles;
	} kCases[] = {
	    {0, 0, {"사각부주철근(상/하면)"}},
	    {0, 1, {"사각부주철근(상면)", "사각부주철근(하면)"}},
	    {1, 0, {"전체철근(상/하면)"}},
	    {1, 1, {"전체철근(상면)", "전체철근(하면)"}},
	};
	for (const Case& c : kCases)
	{
		s->m_bViewAllRebar = c.bAll;
		s->m_nViewType = c.nLayout;
		s->DrawInputDavaroView(TRUE);
		for (const char* t : c.titles)
			EXPECT_EQ(p.CountTexts(t), 1) << t;
		CDavaro* pDom = p.view.GetDavaro() != nullptr ? p.view.GetDavaro() : &p.dom;
		EXPECT_GT(pDom->GetObjectList(ETT_LINE).size(), 20u);
	}
	s->SetCurTabNumber(1);
	s->DrawInputDavaroView(TRUE);
	double y[3];
	int k = 0;
	for (const char* t : {"슬래브좌측단", "슬래브중심", "슬래브우측단"})
	{
		EXPECT_EQ(p.CountTexts(t), 1) << t;
		for (const auto& v : p.ViewTexts())
			if (v.first == t)
				y[k] = v.second.y;
		++k;
	}
	EXPECT_GT(y[0], y[1]);
	EXPECT_GT(y[1], y[2]);
	EXPECT_STREQ((LPCTSTR)s->GetTabTitle(0), "평면");
	EXPECT_STREQ((LPCTSTR)s->GetTabTitle(5), "종단면");
}

// The plans of both skew steps carry their title over the drawing with the
// scale line; the sections carry theirs over the first section, with the
// scale on the skew reinforcing-bar step only.
TEST(deck_skew_ctc, TitlesStandOverTheDrawingsWithTheScaleWhereItIsAsked)
{
	SkewProject p;
	// The highest of the other texts: the title stands over all of them.
	auto highestOther = [&p](const char* szTitle) {
		double y = -1e300;
		for (const auto& v : p.ViewTexts())
			if (v.first != szTitle && v.first.rfind("S = 1 :", 0) != 0)
				y = std::max(y, v.second.y);
		return y;
	};
	auto titleY = [&p](const char* szTitle) {
		for (const auto& v : p.ViewTexts())
			if (v.first == szTitle)
				return v.second.y;
		return -1e300;
	};
	struct Case
	{
		UINT nCommand;
		int nJongScales;
	} kCases[] = {{30061, 0}, {30062, 3}};
	for (const Case& c : kCases)
	{
		p.Open(c.nCommand);
		auto* s = p.Step<CDeckSkewCTCBase>(c.nCommand);
		ASSERT_NE(s, nullptr);
		s->m_bViewAllRebar = 0;
		s->m_nViewType = 0;
		s->SetCurTabNumber(0);
		s->DrawInputDavaroView(TRUE);
		EXPECT_EQ(p.CountTexts("사각부주철근(상/하면)"), 1) << c.nCommand;
		EXPECT_EQ(p.CountTexts("S = 1 : 100"), 1) << c.nCommand;
		EXPECT_GT(titleY("사각부주철근(상/하면)"), highestOther("사각부주철근(상/하면)")) << c.nCommand;
		s->SetCurTabNumber(1);
		s->DrawInputDavaroView(TRUE);
		EXPECT_EQ(p.CountTexts("S = 1 : 40"), c.nJongScales) << c.nCommand;
		EXPECT_GT(titleY("슬래브좌측단"), highestOther("슬래브좌측단")) << c.nCommand;
	}
}

TEST(deck_skew_ctc, EnterMovesAlongTheRowAndTheTotalTakesNoInsertedColumn)
{
	SkewProject p;
	CDeckMainSkewRebarCTCDlg* s = p.OpenMain();
	CGridCtrlMng& g = s->GetGrid();
	const int nLast = g.GetColumnCount() - 1;
	struct Case
	{
		int nCol;
		WPARAM wantKey;
		BOOL bInsertCol;
	} kCases[] = {{CDeckMainSkewRebarCTCDlg::kFirstSegCol, VK_TAB, TRUE}, {nLast, VK_RIGHT, FALSE}};
	for (const Case& c : kCases)
	{
		g.SetFocusCell(1, c.nCol);
		MSG key{};
		key.message = WM_KEYDOWN;
		key.wParam = VK_RETURN;
		s->PreTranslateMessage(&key);
		EXPECT_EQ(key.wParam, c.wantKey) << c.nCol;
		MSG click{};
		click.message = WM_RBUTTONDOWN;
		s->PreTranslateMessage(&click);
		EXPECT_EQ(g.IsInsertCol(), c.bInsertCol) << c.nCol;
	}
}

TEST(deck_skew_ctc, ADeckThatLostItsSkewShowsAnEmptyStep)
{
	SkewProject p;
	CDeckMainSkewRebarCTCDlg* s = p.OpenMain();
	for (long j = 0; j <= 3; ++j)
		p.Bridge()->m_vAngJijum[j] = CDPoint(0.0, 1.0);
	ASSERT_FALSE(p.Deck()->IsSkew());
	EXPECT_FALSE(s->IsValid());
	s->SetDataInit();
	EXPECT_EQ(s->GetGrid().GetRowCount(), 0);
	s->DrawInputDavaroView(TRUE);
	CDavaro* pDom = p.view.GetDavaro() != nullptr ? p.view.GetDavaro() : &p.dom;
	EXPECT_EQ(pDom->GetObjectList(ETT_LINE).size(), 0u);
	// The operations find no table and change nothing.
	s->InsertCTCSegment(CDeckMainSkewRebarCTCDlg::kFirstSegCol);
	s->DeleteCTCSegment(CDeckMainSkewRebarCTCDlg::kFirstSegCol);
	s->OnButtonApply();
}

TEST(deck_skew_ctc, SkewBarTableSplitsMergesAndDefaultsReplaceHandEdits)
{
	SkewProject p;
	p.Deck()->m_dOption4[6] = 7.0;  // set before by the main-bar spacing step
	CDeckSabogangCTCDlg* s = p.OpenSabogang();
	ASSERT_NE(s, nullptr);
	CRimvoData* d = p.Deck();
	EXPECT_DOUBLE_EQ(d->m_dOption4[6], 0.01);
	EXPECT_EQ(p.Tabs(s), (std::vector<std::string>{"상면(시점)", "하면(시점)", "상면(종점)", "하면(종점)"}));
	const double dRange = p.HandWorkedRange(60.0);
	EXPECT_NEAR(d->m_dSkewValue[0], dRange, 1.0);
	EXPECT_NEAR(d->m_dSkewValue[2], dRange, 1.0);
	for (int i = 0; i < 4; ++i)
		EXPECT_GT(d->m_arrCTCSabogang[i].GetSize(), 0) << i;
	EXPECT_EQ(s->GetGrid().GetRowCount(), 3);
	EXPECT_STREQ((LPCTSTR)s->GetGrid().GetTextMatrix(1, 0), "개수");

	// Grid column 2 is the second segment; column 3 the last.
	p.Set(d->m_arrCTCSabogang[0], {{4, 100}, {6, 100}, {2, 150}});
	p.Set(d->m_arrCTCSabogang[2], {{9, 90}});
	s->SetDataInit();
	// Through the grid's own column command, as the right-click menu runs it.
	s->GetGrid().InsertColumnByMenu(2, TRUE);
	EXPECT_EQ(p.Get(d->m_arrCTCSabogang[0]), (Table{{4, 100}, {3, 100}, {3, 100}, {2, 150}}));
	p.Set(d->m_arrCTCSabogang[0], {{4, 100}, {6, 100}, {2, 150}});
	s->SetDataInit();
	s->GetGrid().DeleteColumnByMenu(3, TRUE);
	EXPECT_EQ(p.Get(d->m_arrCTCSabogang[0]), (Table{{4, 100}, {9, 100}}));
	// The "TOTAL" column (now 3) takes neither.
	s->GetGrid().InsertColumnByMenu(3, TRUE);
	s->GetGrid().DeleteColumnByMenu(3, TRUE);
	EXPECT_EQ(p.Get(d->m_arrCTCSabogang[0]), (Table{{4, 100}, {9, 100}}));
	EXPECT_EQ(p.Get(d->m_arrCTCSabogang[2]), (Table{{9, 90}}));
	// Deleting the only segment, then "구간추가".
	p.Set(d->m_arrCTCSabogang[0], {{4, 100}});
	s->SetDataInit();
	s->DeleteCTCSegment(1);
	EXPECT_EQ(d->m_arrCTCSabogang[0].GetSize(), 0);
	s->GetWindow()->show();
	EXPECT_TRUE(s->GetDlgItem(CDeckSkewCTCBase::IDC_BUTTON_ADD_SEG)->IsWindowVisible());
	p.Click(s, CDeckSkewCTCBase::IDC_BUTTON_ADD_SEG);
	EXPECT_EQ(p.Get(d->m_arrCTCSabogang[0]), (Table{{1, 125}}));
	// A cell edit as a person makes it: typed, then the edit ended; the
	// preview is drawn afresh.
	CDavaro* pDom = p.view.GetDavaro() != nullptr ? p.view.GetDavaro() : &p.dom;
	pDom->ClearEtt(TRUE, FALSE);
	s->GetGrid().SetFocusCell(2, 1);
	s->GetGrid().EditCell(2, 1, "111", true);
	s->GetGrid().EndEdit(TRUE);
	EXPECT_EQ(p.Get(d->m_arrCTCSabogang[0]), (Table{{1, 111}}));
	EXPECT_EQ(p.CountTexts("사각부주철근(상/하면)"), 1);
	// The copy reaches the three other tables.
	p.Click(s, CDeckSkewCTCBase::IDC_BUTTON_COPY_POS);
	for (int i = 1; i < 4; ++i)
		EXPECT_EQ(p.Get(d->m_arrCTCSabogang[i]), (Table{{1, 111}})) << i;

	// "기본값(&R)" on the visited step: hand-edited ranges and tables give way.
	d->m_dSkewValue[0] = 10.0;
	d->m_dOption4[6] = 3.0;
	s->OnButtonRecommend();
	EXPECT_NEAR(d->m_dSkewValue[0], dRange, 1.0);
	EXPECT_DOUBLE_EQ(d->m_dOption4[6], 3.0);
	for (int i = 0; i < 4; ++i)
		EXPECT_NE(p.Get(d->m_arrCTCSabogang[i]), (Table{{1, 111}})) << i;

	// The previews are those of the skew-zone main bars.
	s->m_nViewType = 1;
	s->DrawInputDavaroView(TRUE);
	EXPECT_EQ(p.CountTexts("사각부주철근(상면)"), 1);
	s->SetCurTabNumber(1);
	s->DrawInputDavaroView(TRUE);
	EXPECT_EQ(p.CountTexts("슬래브중심"), 1);
}

// Apply, Next and Previous of both steps rebuild the plan records their
// drawings are made from (the skew-zone main bars, the skew bars).
TEST(deck_skew_ctc, LeavingOrApplyingRebuildsThePlanRecords)
{
	SkewProject p;
	CRimvoData* d = p.Deck();
	auto empty = [](auto& lists) {
		size_t n = 0;
		for (auto& s : lists)
			for (auto& w : s)
				for (auto& l : w)
				{
					n += l.size();
					l.clear();
				}
		return n;
	};
	enum Button { kApply, kNext, kPrev };
	for (const bool bMain : {true, false})
		for (const Button b : {kApply, kNext, kPrev})
		{
			CDeckSkewCTCBase* s = bMain ? static_cast<CDeckSkewCTCBase*>(p.OpenMain()) : p.OpenSabogang();
			ASSERT_NE(s, nullptr);
			empty(bMain ? d->m_arrRebarPlanSkew : d->m_arrRebarPlanSabogang);
			if (b == kApply)
				s->OnButtonApply();
			else if (b == kNext)
				s->OnButtonNext();
			else
				s->OnButtonPrev();
			EXPECT_GT(empty(bMain ? d->m_arrRebarPlanSkew : d->m_arrRebarPlanSabogang), 0u) << bMain << " " << b;
		}
}

// The skew tables decide the bars at the skewed ends: with
// "[적용]시 철근제원재계산" on and the schedule made once, Apply in either
// skew step remakes the schedule; with the option off it does not.
TEST(deck_skew_ctc, ApplyRemakesTheScheduleByTheRule)
{
	SkewProject p;
	CRimvoData* d = p.Deck();
	CGeneralBaseDlg* pJewon = p.std.GetDlgOfMenuID(CDeckStepCommon::kRebarJewonMenuID);
	ASSERT_NE(pJewon, nullptr);
	for (const bool bMain : {true, false})
		for (const int bOption : {1, 0})
		{
			CDeckSkewCTCBase* s = bMain ? static_cast<CDeckSkewCTCBase*>(p.OpenMain()) : p.OpenSabogang();
			ASSERT_NE(s, nullptr);
			pJewon->SetUsedFlag(TRUE);
			d->m_bAutoRebarJewon = bOption;
			// The schedule starts its mark counter afresh when it is made.
			d->m_nMarkCounter = -99;
			s->OnButtonApply();
			EXPECT_EQ(d->m_nMarkCounter != -99, bOption != 0) << bMain << " " << bOption;
		}
}

TEST(deck_skew_ctc, EditsSurviveSavingAndReopening)
{
	std::vector<BYTE> bytes;
	{
		SkewProject p;
		CDeckMainSkewRebarCTCDlg* m = p.OpenMain();
		p.Set(*MainTable(p.Deck(), 0, 0, true), {{10, 200}, {4.5, 150}});
		m->SetDataInit();
		m->SetDlgItemText(CDeckMainSkewRebarCTCDlg::IDC_EDIT_RANGE_END, "2345");
		m->OnEditRangeEnd();
		m->SetDataSave();
		CDeckSabogangCTCDlg* b = p.OpenSabogang();
		SkewProject::EditCell(b, 1, 1, "17");
		ASSERT_DOUBLE_EQ(p.Deck()->m_arrCTCSabogang[0].GetAt(0).x, 17.0);
		// The skew reinforcing-bar grid refuses a count that is no number.
		AfxClearRecordedMessages();
		SkewProject::EditCell(b, 1, 1, "abc");
		EXPECT_DOUBLE_EQ(p.Deck()->m_arrCTCSabogang[0].GetAt(0).x, 17.0);
		EXPECT_EQ(p.Messages().size(), 1u);
		CMemFile file;
		{
			CArchive ar(&file, CArchive::store);
			p.std.Serialize(ar);
			p.Deck()->Serialize(ar);
			ar.Close();
		}
		bytes = file.GetBufferCopy();
	}
	MainRebarProject q(Kind::kSkew60);
	{
		CMemFile file(bytes.data(), (UINT)bytes.size());
		CArchive ar(&file, CArchive::load);
		q.std.Serialize(ar);
		q.Deck()->Serialize(ar);
	}
	EXPECT_TRUE(q.std.GetDlgOfMenuID(30061)->IsUsedFlag());
	EXPECT_TRUE(q.std.GetDlgOfMenuID(30062)->IsUsedFlag());
	EXPECT_EQ(SkewProject::Get(*MainTable(q.Deck(), 0, 0, true)), (Table{{10, 200}, {4.5, 150}}));
	EXPECT_DOUBLE_EQ(q.Deck()->m_dSkewValue[3], 2345.0);
	EXPECT_DOUBLE_EQ(q.Deck()->m_arrCTCSabogang[0].GetAt(0).x, 17.0);
}

TEST(deck_skew_ctc, Screenshot)
{
	SkewProject p;
	for (UINT id : {30061u, 30062u})
	{
		CDeckSkewCTCBase* s = id == 30061u ? static_cast<CDeckSkewCTCBase*>(p.OpenMain()) : p.OpenSabogang();
		QWidget* w = s->GetWindow();
		ASSERT_NE(w, nullptr);
		w->resize(900, 560);
		w->show();
		const QImage img = w->grab().toImage();
		const QImage view = p.view.grab().toImage();
		if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		{
			img.save(QString("%1/rjd-%2.png").arg(shots).arg(id));
			view.save(QString("%1/rjd-%2-view.png").arg(shots).arg(id));
		}
		// The editable cells in the grid's colour, ink in the preview.
		EXPECT_GT(deck_step_test::CountDeckEditablePixels(img), 200) << id;
		EXPECT_GT(deck_step_test::CountDeckSampledInk(view), 100) << id;
	}
	// The longitudinal tab of the last step.
	p.Step<CDeckSkewCTCBase>(30062)->SetCurTabNumber(1);
	p.Step<CDeckSkewCTCBase>(30062)->DrawInputDavaroView(TRUE);
	const QImage jong = p.view.grab().toImage();
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		jong.save(QString("%1/rjd-30062-jong-view.png").arg(shots));
	EXPECT_GT(deck_step_test::CountDeckSampledInk(jong), 100);
}
}  // namespace deck_skew_ctc
