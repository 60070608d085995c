// Step 30060 "주철근 간격": the first-visit options, the split and merge of
// a face's spacing tables through the grid's columns, the copy onto the
// other face, the recomputation switch, refused edits, and the plan and
// longitudinal previews with their titles.
#include "Entravo/deckrebar/DeckMainRebarCTCDlg.h"
#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/deckrebar/tests/DeckMainRebarFixture.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include "VelmoData/deckdata/RebarRecords.h"

#include <mfc/Archive.h>
#include <mfc/File.h>

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace deck_main_ctc
{
using deck_main_fixture::Kind;
using deck_main_fixture::MainRebarProject;

struct CTCStep : MainRebarProject
{
	CDeckMainRebarCTCDlg* s = nullptr;
	explicit CTCStep(Kind kind = Kind::kThreeSpans) : MainRebarProject(kind)
	{
		// The main-bar assembly step comes first and builds the cycles the
		// plan of the bars is made from.
		Open(30057);
		Open(30060);
		s = Step<CDeckMainRebarCTCDlg>(30060);
	}
	void Set(CDPointArray& a, std::initializer_list<CDPoint> v)
	{
		a.RemoveAll();
		for (const CDPoint& p : v)
			a.Add(p);
	}
	std::vector<std::pair<double, double>> Get(const CDPointArray& a)
	{
		std::vector<std::pair<double, double>> v;
		for (INT_PTR i = 0; i < a.GetSize(); ++i)
			v.emplace_back(a.GetAt(i).x, a.GetAt(i).y);
		return v;
	}
	void SelectFace(int n)
	{
		s->OnTabChanging(0, 0);
		s->GetTab().SetCurSel(n);
		s->OnTabChanged(0, 0);
	}
	// Titles of the view's drawing with their heights, in drawing order.
	std::vector<std::pair<std::string, double>> Titles(std::initializer_list<const char*> names)
	{
		std::vector<std::pair<std::string, double>> v;
		for (const auto& t : ViewTexts())
			for (const char* n : names)
				if (t.first == n)
					v.emplace_back(t.first, t.second.y);
		return v;
	}
	CDPointArray* Upper(int nLine) { return &Deck()->m_arrCTCMainRebar[nLine]; }
	CDPointArray* Lower(int nLine) { return &Deck()->m_arrCTCMainRebar[3 + nLine]; }
};

using Table = std::vector<std::pair<double, double>>;

TEST(deck_main_ctc, FirstVisitSetsTheOptionsAndALaterVisitKeepsThem)
{
	CTCStep p;
	EXPECT_TRUE(p.s->IsValid());
	EXPECT_STREQ((LPCTSTR)p.s->GetCaption(), "주철근 간격");
	CRimvoData* pDeck = p.Deck();
	CDararIzidurApp* b = p.Bridge();
	EXPECT_DOUBLE_EQ(pDeck->m_dOption4[6], 0.01);
	EXPECT_DOUBLE_EQ(pDeck->m_dLengthDanbuStt,
	                 b->m_dDisEnd[1] + b->m_dDisEnd[2] + b->GetGirderEndDim(0, 0) + b->GetGirderEndDim(0, 1));
	EXPECT_DOUBLE_EQ(pDeck->m_dLengthDanbuEnd,
	                 b->m_dDisEnd[4] + b->m_dDisEnd[3] + b->GetGirderEndDim(1, 0) + b->GetGirderEndDim(1, 1));
	EXPECT_EQ(pDeck->m_nTypeCTCMainRebar, 2);
	EXPECT_EQ(pDeck->m_nOptionCTCMainBase, 0);
	EXPECT_GT(pDeck->m_arrCTCMainRebar[0].GetSize(), 0);
	// The grid: the summary columns close every row.
	CGridCtrlMng& g = p.s->GetGrid();
	const int n = g.GetColumnCount();
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(0, n - 3), "TOTAL");
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(0, n - 2), "배근범위");
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(0, n - 1), "오차");
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(1, 1), "슬래브좌측\n");
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(3, 1), "슬래브중앙\n");
	EXPECT_STREQ((LPCTSTR)p.s->GetGridDim().GetTextMatrix(1, 0), "도면치수\n");
	// A visited step keeps edited options and regenerates only the tables.
	p.s->SetUsedFlag(TRUE);
	pDeck->m_dOption4[6] = 5.0;
	pDeck->m_nTypeCTCMainRebar = 1;
	pDeck->m_dLengthDanbuStt = 777.0;
	p.s->SetDataDefault();
	EXPECT_DOUBLE_EQ(pDeck->m_dOption4[6], 5.0);
	EXPECT_EQ(pDeck->m_nTypeCTCMainRebar, 1);
	EXPECT_DOUBLE_EQ(pDeck->m_dLengthDanbuStt, 777.0);
}

TEST(deck_main_ctc, ColumnsSplitAndMergeEveryLineOfTheFace)
{
	CTCStep p;
	// Split the first segment: 1 space gives (1, 0), 4 give (2, 2), 5 give (3, 2).
	p.Set(*p.Upper(0), {{1, 200}});
	p.Set(*p.Upper(1), {{4, 200}});
	p.Set(*p.Upper(2), {{5, 200}});
	p.Set(*p.Lower(0), {{8, 125}});
	p.s->InsertCTCSegment(CDeckMainRebarCTCDlg::kFirstSegCol, FALSE);
	EXPECT_EQ(p.Get(*p.Upper(0)), (Table{{1, 200}, {0, 200}}));
	EXPECT_EQ(p.Get(*p.Upper(1)), (Table{{2, 200}, {2, 200}}));
	EXPECT_EQ(p.Get(*p.Upper(2)), (Table{{3, 200}, {2, 200}}));
	// The other face is not touched.
	EXPECT_EQ(p.Get(*p.Lower(0)), (Table{{8, 125}}));

	// Merge the second segment: the last into the previous one, a middle one
	// into the next, at the neighbour's spacing, the count not rounded.
	p.Set(*p.Upper(0), {{10, 200}, {4, 150}});
	p.Set(*p.Upper(1), {{10, 200}, {4, 150}, {5, 250}});
	p.Set(*p.Upper(2), {{6, 100}});
	p.s->SetDataInit();
	p.s->DeleteCTCSegment(CDeckMainRebarCTCDlg::kFirstSegCol + 1, FALSE);
	EXPECT_EQ(p.Get(*p.Upper(0)), (Table{{13, 200}}));
	ASSERT_EQ(p.Upper(1)->GetSize(), 2);
	EXPECT_DOUBLE_EQ(p.Upper(1)->GetAt(1).x, 7.4);
	EXPECT_DOUBLE_EQ(p.Upper(1)->GetAt(1).y, 250.0);
	EXPECT_STREQ((LPCTSTR)p.s->GetGrid().GetTextMatrix(5, CDeckMainRebarCTCDlg::kFirstSegCol + 1), "7");
	// A line without that segment is left as it was.
	EXPECT_EQ(p.Get(*p.Upper(2)), (Table{{6, 100}}));
	// Deleting the only segment empties the table.
	p.s->DeleteCTCSegment(CDeckMainRebarCTCDlg::kFirstSegCol, FALSE);
	EXPECT_EQ(p.Upper(0)->GetSize(), 0);
	EXPECT_EQ(p.Upper(2)->GetSize(), 0);

	// A neighbour of spacing 0 cannot take a length: refused with a message.
	p.Set(*p.Upper(0), {{3, 200}, {2, 0}});
	AfxClearRecordedMessages();
	p.s->DeleteCTCSegment(CDeckMainRebarCTCDlg::kFirstSegCol, FALSE);
	EXPECT_EQ(p.Get(*p.Upper(0)), (Table{{3, 200}, {2, 0}}));
	EXPECT_EQ(p.Messages().size(), 1u);
}

TEST(deck_main_ctc, EditsFollowTheRecomputationSwitch)
{
	CTCStep p;
	p.s->m_bAutoCTC = 0;
	p.s->UpdateData(FALSE);
	const Table right = p.Get(*p.Upper(1)), centre = p.Get(*p.Upper(2)), dim = p.Get(p.Deck()->m_arrCTCMainRebarDim[0]);
	CGridCtrlMng& g = p.s->GetGrid();
	// Row 2 is the spacing of the left edge's first segment.
	// As a person edits: the cell's text, then the grid's 1130; the preview is
	// drawn afresh.
	CDavaro* pDom = p.view.GetDavaro() != nullptr ? p.view.GetDavaro() : &p.dom;
	pDom->ClearEtt(TRUE, FALSE);
	deck_step_test::EditDeckCell(p.s, g, 2, CDeckMainRebarCTCDlg::kFirstSegCol, "180");
	EXPECT_DOUBLE_EQ(p.Upper(0)->GetAt(0).y, 180.0);
	EXPECT_EQ(p.Titles({"주철근(상/하면)"}).size(), 1u);
	EXPECT_EQ(p.Get(*p.Upper(1)), right);
	EXPECT_EQ(p.Get(*p.Upper(2)), centre);
	EXPECT_EQ(p.Get(p.Deck()->m_arrCTCMainRebarDim[0]), dim);
	// A spacing below 0 or a text that is no number is refused; the table keeps 180.
	for (const char* szBad : {"-5", "abc", "", "175x"})
	{
		g.SetTextMatrix(2, CDeckMainRebarCTCDlg::kFirstSegCol, szBad);
		AfxClearRecordedMessages();
		deck_step_test::NotifyDeckCellChanged(p.s, 2, CDeckMainRebarCTCDlg::kFirstSegCol);
		EXPECT_DOUBLE_EQ(p.Upper(0)->GetAt(0).y, 180.0) << szBad;
		EXPECT_EQ(p.Messages().size(), 1u) << szBad;
	}
	// The range edits refuse a negative length and keep the stored one.
	const double dStt = p.Deck()->m_dLengthDanbuStt;
	p.s->SetDlgItemText(CDeckMainRebarCTCDlg::IDC_EDIT_RANGE_STT, "-10");
	p.s->OnEditRangeStt();
	EXPECT_DOUBLE_EQ(p.Deck()->m_dLengthDanbuStt, dStt);
	p.s->SetDlgItemText(CDeckMainRebarCTCDlg::IDC_EDIT_RANGE_STT, "1234");
	p.s->OnEditRangeStt();
	EXPECT_DOUBLE_EQ(p.Deck()->m_dLengthDanbuStt, 1234.0);
}

TEST(deck_main_ctc, LowerFaceCopiesBothSetsOntoTheUpperFace)
{
	CTCStep p;
	p.SelectFace(1);
	p.Set(*p.Lower(0), {{7, 150}});
	p.Set(p.Deck()->m_arrCTCMainRebarDim[3], {{7, 151}});
	p.s->CopyCTCToOtherFace();
	EXPECT_EQ(p.Get(*p.Upper(0)), (Table{{7, 150}}));
	EXPECT_EQ(p.Get(p.Deck()->m_arrCTCMainRebarDim[0]), (Table{{7, 151}}));
	for (int nLine = 1; nLine < 3; ++nLine)
		EXPECT_EQ(p.Get(*p.Upper(nLine)), p.Get(*p.Lower(nLine)));
}

// The placement range a face's tables are checked against is that face's
// own: the upper bars stop at the expansion-joint block-out, the lower bars
// run under it, so the lower face's error is not taken against the shorter
// upper range.
TEST(deck_main_ctc, RangeColumnIsThatOfTheFaceOnScreen)
{
	CTCStep p;
	CGlobarOption* pOpt = p.data.GetOwnGlobalOption();
	ASSERT_NE(pOpt, nullptr);
	pOpt->SetSttExpansionJointWidth(400.0);
	pOpt->SetEndExpansionJointWidth(300.0);
	p.Deck()->m_bInstallMainRebarAtBlockOut = FALSE;
	// Rows 2, 4, 6 hold the left edge, the centre and the right edge.
	const long jongPos[3] = {1, 0, 2};
	for (int nFace : {0, 1})
	{
		p.SelectFace(nFace);
		CGridCtrlMng& g = p.s->GetGrid();
		const int nRange = g.GetColumnCount() - 2;
		for (int k = 0; k < 3; ++k)
		{
			const double dRange = p.Deck()->GetLengthRebarRangeAtJongPos(jongPos[k], nFace == 0);
			CString szRange;
			szRange.Format("%.3f", dRange);
			EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(2 + 2 * k, nRange), (LPCTSTR)szRange)
			    << "face " << nFace << " line " << k;
		}
	}
	// The block-out makes the two faces' ranges differ by its two widths.
	EXPECT_NEAR(p.Deck()->GetLengthRebarRangeAtJongPos(0, FALSE) - p.Deck()->GetLengthRebarRangeAtJongPos(0, TRUE),
	            700.0, 1.0);
}

// A finer spacing places more main bars: with "[적용]시 철근제원재계산"
// on and the schedule made once, Apply brings the schedule's main-bar
// count up to the new plan; with the option off the schedule stays.
TEST(deck_main_ctc, ApplyRemakesTheScheduleByTheRule)
{
	for (const int bOption : {1, 0})
	{
		CTCStep p;
		CRimvoData* pDeck = p.Deck();
		CGeneralBaseDlg* pJewon = p.std.GetDlgOfMenuID(CDeckStepCommon::kRebarJewonMenuID);
		ASSERT_NE(pJewon, nullptr);
		pJewon->SetUsedFlag(TRUE);
		pDeck->m_bAutoRebarJewon = bOption;
		pDeck->MakeRebarJewon();
		auto count = [pDeck] {
			long n = 0;
			for (INT_PTR i = 0; i < pDeck->m_arrRebarJewon.GetSize(); ++i)
				n += pDeck->m_arrRebarJewon[i]->m_nEa;
			return n;
		};
		const long nBefore = count();
		ASSERT_GT(nBefore, 0);
		// Every segment of every main-bar table at half its spacing.
		for (CDPointArray& t : pDeck->m_arrCTCMainRebar)
			for (INT_PTR i = 0; i < t.GetSize(); ++i)
				t[i] = CDPoint(t[i].x * 2.0, t[i].y / 2.0);
		p.s->SetDataInit();
		p.s->OnButtonApply();
		if (bOption)
			EXPECT_GT(count(), nBefore);
		else
			EXPECT_EQ(count(), nBefore);
	}
}

TEST(deck_main_ctc, PreviewsCarryTheirTitles)
{
	CTCStep p;
	p.s->m_nViewType = 0;
	p.s->DrawInputDavaroView(TRUE);
	EXPECT_EQ(p.Titles({"주철근(상/하면)"}).size(), 1u);
	p.s->m_nViewType = 1;
	p.s->DrawInputDavaroView(TRUE);
	const auto two = p.Titles({"주철근(상면)", "주철근(하면)"});
	ASSERT_EQ(two.size(), 2u);
	EXPECT_EQ(two[0].first, "주철근(상면)");
	EXPECT_GT(two[0].second, two[1].second);
	p.s->m_bViewAllRebar = 1;
	p.s->DrawInputDavaroView(TRUE);
	EXPECT_EQ(p.Titles({"전체철근(상면)", "전체철근(하면)"}).size(), 2u);
	// The longitudinal tab: left edge, centre, right edge, one below the other.
	p.s->SetCurTabNumber(1);
	p.s->DrawInputDavaroView(TRUE);
	const auto jong = p.Titles({"슬래브좌측단", "슬래브중심", "슬래브우측단"});
	ASSERT_EQ(jong.size(), 3u);
	EXPECT_EQ(jong[0].first, "슬래브좌측단");
	EXPECT_EQ(jong[1].first, "슬래브중심");
	EXPECT_EQ(jong[2].first, "슬래브우측단");
	EXPECT_GT(jong[0].second, jong[1].second);
	EXPECT_GT(jong[1].second, jong[2].second);
	EXPECT_STREQ((LPCTSTR)p.s->GetTabTitle(0), "평면");
	EXPECT_STREQ((LPCTSTR)p.s->GetTabTitle(1), "종단면");
}

TEST(deck_main_ctc, Screenshot)
{
	CTCStep p;
	QWidget* w = p.s->GetWindow();
	ASSERT_NE(w, nullptr);
	w->resize(900, 560);
	const QImage img = w->grab().toImage();
	const QImage view = p.view.grab().toImage();
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
	{
		img.save(QString(shots) + "/deck-main-ctc-30060.png");
		view.save(QString(shots) + "/deck-main-ctc-30060-view.png");
	}
	EXPECT_GT(deck_step_test::CountDeckEditablePixels(img), 200);
	EXPECT_GT(deck_step_test::CountDeckSampledInk(view), 100);
}
}  // namespace deck_main_ctc

namespace deck_main_ctc
{
// Both steps' edits and their visited flags travel with the project file.
TEST(deck_main_ctc, EditsAndVisitsSurviveSavingAndReopening)
{
	std::vector<BYTE> bytes;
	double dLength = 0.0;
	Table upper;
	{
		CTCStep p;
		_REBAR_CYCLE* pCycle = p.Deck()->GetRebarCycleBySection(SECTION_DAN, 0);
		ASSERT_NE(pCycle, nullptr);
		ASSERT_GT(pCycle->m_dArrJointUp.GetSize(), 0);
		pCycle->m_dArrJointUp[0] = dLength = 2345.0;
		p.Set(*p.Upper(0), {{10, 200}, {4.5, 150}});
		// A save through the grids keeps the fraction the grid shows rounded.
		p.s->SetDataInit();
		p.s->SetDataSave();
		upper = p.Get(*p.Upper(0));
		bytes = deck_step_test::StoreDeckSteps(p.std, p.Deck());
	}
	MainRebarProject q;
	deck_step_test::LoadDeckSteps(bytes, q.std, q.Deck());
	EXPECT_TRUE(q.std.GetDlgOfMenuID(30057)->IsUsedFlag());
	EXPECT_TRUE(q.std.GetDlgOfMenuID(30060)->IsUsedFlag());
	_REBAR_CYCLE* pCycle = q.Deck()->GetRebarCycleBySection(SECTION_DAN, 0);
	ASSERT_NE(pCycle, nullptr);
	EXPECT_DOUBLE_EQ(pCycle->m_dArrJointUp[0], dLength);
	EXPECT_EQ(upper, (Table{{10, 200}, {4.5, 150}}));
	const CDPointArray& reopened = q.Deck()->m_arrCTCMainRebar[0];
	ASSERT_EQ(reopened.GetSize(), 2);
	EXPECT_DOUBLE_EQ(reopened.GetAt(1).x, 4.5);
	EXPECT_DOUBLE_EQ(reopened.GetAt(1).y, 150.0);
	EXPECT_DOUBLE_EQ(q.Deck()->m_dOption4[6], 0.01);
}
}  // namespace deck_main_ctc
