// The pages of step 30019 on the sample bridge: defaults, where each value
// is stored, the values a page does not show kept through its saves, the
// refusal of a dimension at or below 0, and the previews' inputs.
#include "Entravo/detail/tests/EtcStepFixture.h"

#include "Entravo/detail/DetBracketPlatePage.h"
#include "Entravo/detail/DetBracketStiffPage.h"
#include "Entravo/detail/DetHStiffAttachPage.h"
#include "Entravo/detail/DetScallopPage.h"
#include "Entravo/detail/DetSectionChangePage.h"
#include "VelmoData/bridge/HBracingRibTable.h"

#include <Davaro/DrawEntities.h>
#include <mfcwnd/AfxMsg.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace etc_step_test;
using namespace detail_fields;

namespace
{
// Works the pages directly: a test writes a stored value or types into a grid, calls the page's
// handler, and then compares the stored value, the text shown, the messages and the objects drawn
// into the project's dom. SetDataDefault writes the defaults to the stored data, SetDataInit fills
// the grid from that data, and SetDataSave takes the grid back. A value written straight into a
// record therefore needs a SetDataInit before the page can show it. Girder index -1 is the centre
// line's record, which is why the girder loops start there.
void ClickHBracingColumn(CDetScallopPage* pPage, int nCol)
{
	NM_GRIDVIEW nm;
	nm.hdr.idFrom = CDetScallopPage::IDC_GRID_HBRACING;
	nm.hdr.code = GVN_CELL_CLICK;
	nm.iRow = 1;
	nm.iColumn = nCol;
	pPage->OnHBracingCellClick(&nm.hdr, nullptr);
}

// Types text into a cell of the page and checks what the page said: nothing
// when szMessage is nullptr, else that one message alone.
template <class TPage>
void TypeAndExpectMessage(TPage* pPage, CGridCtrl& grid, int nRow, int nCol, const char* szText, const char* szMessage)
{
	// Messages accumulate in one record, so it is emptied first; otherwise a message from an
	// earlier edit would count for this one.
	AfxClearRecordedMessages();
	DetailProject::Type(pPage, grid, nRow, nCol, szText);
	// The whole list is compared, so a second message after the expected one fails just as a
	// missing one does.
	const std::vector<std::string> want =
	    szMessage != nullptr ? std::vector<std::string>{szMessage} : std::vector<std::string>{};
	EXPECT_EQ(DetailProject::Messages(), want) << szText;
}
}

TEST(DetScallopPage, DefaultsGiveEveryGirderAndTheBridgeTheirValues)
{
	DetailProject p;
	auto* pPage = p.Page<CDetScallopPage>(12058);
	ASSERT_NE(pPage, nullptr);
	pPage->SetDataDefault();
	CDararIzidurApp* b = p.Bridge();
	// Starts at -1 so that the centre line's record is covered along with the numbered girders.
	for (long g = -1; g < b->GetGirdersu(); ++g)
	{
		EXPECT_EQ(ScallopVStiffR(*p.Record(g), 0), 35.0) << g;
		EXPECT_EQ(ScallopVStiffR(*p.Record(g), 1), 40.0) << g;
		EXPECT_EQ(ScallopVStiffC(*p.Record(g), 0), 10.0) << g;
		EXPECT_EQ(ScallopVStiffC(*p.Record(g), 1), 15.0) << g;
	}
	EXPECT_EQ(ScallopFieldWeldR(*b, 0), 40.0);
	EXPECT_EQ(ScallopFieldWeldR(*b, 1), 50.0);
	EXPECT_EQ(ScallopFieldWeldBaseT(*b), 25.0);
	// Indexed by the thickness class k. For k = 1 the defaults are A 80, B 55, R 35 and R2 20.
	const double kA[] = {70, 80, 90}, kB[] = {50, 55, 65}, kR[] = {35, 35, 35}, kR2[] = {20, 20, 25};
	for (long k = 0; k < 3; ++k)
	{
		EXPECT_EQ(hbracing_rib::m_dScallopHBracingA(*b, k), kA[k]);
		EXPECT_EQ(hbracing_rib::m_dScallopHBracingB(*b, k), kB[k]);
		EXPECT_EQ(hbracing_rib::m_dScallopHBracingR(*b, k), kR[k]);
		EXPECT_EQ(hbracing_rib::m_dScallopHBracingR2(*b, k), kR2[k]);
	}
	EXPECT_EQ(ScallopCompressAtJijum(*b), 0);
}

TEST(DetScallopPage, EditsGoToEveryGirderAndKeepTheRibValuesItDoesNotShow)
{
	DetailProject p;
	auto* pPage = p.Page<CDetScallopPage>(12058);
	CDararIzidurApp* b = p.Bridge();
	// B for class 2 and R for class 0 have the defaults 65 and 35. With 66 and 33 in their place,
	// a save that wrote defaults over the values not shown would be caught.
	hbracing_rib::m_dScallopHBracingB(*b, 2) = 66.0;
	hbracing_rib::m_dScallopHBracingR(*b, 0) = 33.0;
	pPage->SetDataInit();
	// Row 2 holds C and column 2 is index 1, so 18 belongs in ScallopVStiffC(..., 1) of every
	// record.
	DetailProject::Type(pPage, pPage->GetGridVStiff(), 2, 2, "18");
	for (long g = -1; g < b->GetGirdersu(); ++g)
		EXPECT_EQ(ScallopVStiffC(*p.Record(g), 1), 18.0) << g;
	// Column 3 is class 2 and row 2 its R2, so 28 replaces the default 25 and nothing else in the
	// table moves.
	DetailProject::Type(pPage, pPage->GetGridHBracing(), 2, 3, "28");
	EXPECT_EQ(hbracing_rib::m_dScallopHBracingR2(*b, 2), 28.0);
	EXPECT_EQ(hbracing_rib::m_dScallopHBracingB(*b, 2), 66.0);
	EXPECT_EQ(hbracing_rib::m_dScallopHBracingR(*b, 0), 33.0);
	// The reference thickness spans both columns; column 1 is what is saved.
	EXPECT_EQ(pPage->GetGridFieldWeld().GetTextMatrix(2, 1), CString("25"));
	// A stray text in the covered column. The save that follows must take 22 from column 1 and
	// ignore this 99.
	pPage->GetGridFieldWeld().SetTextMatrix(2, 2, "99");
	DetailProject::Type(pPage, pPage->GetGridFieldWeld(), 2, 1, "22");
	EXPECT_EQ(ScallopFieldWeldBaseT(*b), 22.0);
}

TEST(DetScallopPage, AValueAtOrBelowZeroIsRefusedAndTheCellShowsTheStoredValue)
{
	DetailProject p;
	auto* pPage = p.Page<CDetScallopPage>(12058);
	// Text that is no number is refused like 0 and a negative value. Since no case stores
	// anything, each one starts from the same 35 and must show it again.
	for (const char* text : {"0", "-5", "abc"})
	{
		AfxClearRecordedMessages();
		DetailProject::Type(pPage, pPage->GetGridVStiff(), 1, 1, text);
		EXPECT_EQ(DetailProject::Messages().size(), 1u) << text;
		EXPECT_EQ(ScallopVStiffR(*p.Record(1), 0), 35.0) << text;
		EXPECT_EQ(pPage->GetGridVStiff().GetTextMatrix(1, 1), CString("35")) << text;
	}
}

TEST(DetScallopPage, TheClickedColumnChoosesTheRibThicknessOfThePreview)
{
	DetailProject p;
	auto* pPage = p.Page<CDetScallopPage>(12058);
	// The thickness before any click is 10. The click on column 3 then makes it 24.
	EXPECT_EQ(pPage->GetPreviewThick(), 10.0);
	ClickHBracingColumn(pPage, 3);
	EXPECT_EQ(pPage->GetPreviewThick(), 24.0);
	// Column 0 chooses no thickness, so the 24 of the previous click has to stay.
	ClickHBracingColumn(pPage, 0);
	EXPECT_EQ(pPage->GetPreviewThick(), 24.0);
	ClickHBracingColumn(pPage, 2);
	EXPECT_EQ(pPage->GetPreviewThick(), 14.0);
	EXPECT_GT(p.dom.GetEttCount(), 0);
}

// The page shows the centre line's clearances, and every girder's record
// takes them: the horizontal-stiffener step places a girder's stiffeners and
// a cross beam sizes its own from the record of their girder.
TEST(DetHStiffAttachPage, DefaultsAndEditsReachTheRecordOfEveryGirder)
{
	DetailProject p;
	auto* pPage = p.Page<CDetHStiffAttachPage>(12077);
	// Checks all three clearances on every record, so an edit of one value also proves that the
	// other two were left alone.
	auto expectEveryGirder = [&](double B, double D, double S) {
		for (long g = -1; g < p.Bridge()->GetGirdersu(); ++g)
		{
			EXPECT_EQ(HStiffAttachB(*p.Record(g)), B) << g;
			EXPECT_EQ(HStiffAttachD(*p.Record(g)), D) << g;
			EXPECT_EQ(HStiffAttachS(*p.Record(g)), S) << g;
		}
	};
	// The defaults go to the records first and the grid is then filled from them. The edits below
	// start from B 35, D 10 and S 20.
	pPage->SetDataDefault();
	pPage->SetDataInit();
	expectEveryGirder(35.0, 10.0, 20.0);
	// Focusing "D" marks the text of its value.
	pPage->GetGrid().SetFocusCell(1, 2);
	// The focus is set from code and the handler is then called by hand, as the grid's
	// notification would do. Column 2 is D, whose default text is 10.
	pPage->OnCellChanged(nullptr, nullptr);
	EXPECT_EQ(pPage->GetMarkedText(), CString("10"));
	DetailProject::Type(pPage, pPage->GetGrid(), 1, 3, "24");
	expectEveryGirder(35.0, 10.0, 24.0);
	// The refused 0 must leave the 24 of the edit before it, not fall back to the default 20.
	DetailProject::Type(pPage, pPage->GetGrid(), 1, 3, "0");
	expectEveryGirder(35.0, 10.0, 24.0);
	EXPECT_EQ(pPage->GetGrid().GetTextMatrix(1, 3), CString("24"));
	// The grid reads the centre line's record.
	HStiffAttachB(*p.Record(-1)) = 40.0;
	// The 40 was written to the record behind the page's back, so only a fresh fill of the grid
	// can bring it into the cell.
	pPage->SetDataInit();
	EXPECT_EQ(pPage->GetGrid().GetTextMatrix(1, 1), CString("40"));
}

// The preview lights the texts of the focused value and shows an edited
// value at once.
TEST(DetHStiffAttachPage, FocusLightsTheValueInThePreviewAndAnEditRedrawsIt)
{
	DetailProject p;
	auto* pPage = p.Page<CDetHStiffAttachPage>(12077);
	pPage->SetDataDefault();
	pPage->SetDataInit();
	// Returns three counts for the drawing as it stands: the texts equal to the given one, how
	// many of those are lit, and how many other texts are lit.
	auto lit = [&](const char* text) {
		int nLit = 0, nOther = 0, nAll = 0;
		for (CDrawObject* o : p.dom.GetObjectList(ETT_TEXT))
		{
			const bool bMark = static_cast<CObText*>(o)->m_sText == text;
			// A bool adds as 0 or 1, so each sum counts the texts that meet its condition.
			nAll += bMark;
			nLit += bMark && o->m_bHighlight;
			nOther += !bMark && o->m_bHighlight;
		}
		return std::vector<int>{nAll, nLit, nOther};
	};
	pPage->GetGrid().SetFocusCell(1, 2);
	pPage->OnCellChanged(nullptr, nullptr);
	std::vector<int> n = lit("10");
	EXPECT_GT(n[1], 0);
	// A value may be written more than once in the drawing. Every copy has to be lit, and the next
	// check wants no other text lit.
	EXPECT_EQ(n[1], n[0]);
	EXPECT_EQ(n[2], 0);
	DetailProject::Type(pPage, pPage->GetGrid(), 1, 1, "41");
	EXPECT_EQ(HStiffAttachB(*p.Record(-1)), 41.0);
	// No step between the edit and this check redraws the preview, so the text 41 can be there
	// only if the edit itself did it.
	EXPECT_GT(lit("41")[0], 0);
	pPage->GetGrid().SetFocusCell(1, 1);
	pPage->OnCellChanged(nullptr, nullptr);
	n = lit("41");
	EXPECT_GT(n[1], 0);
	EXPECT_EQ(n[2], 0);
}

TEST(DetSectionChangePage, WAndHGoToTheCentreLineRecordW1AndH1ToTheBridge)
{
	DetailProject p;
	auto* pPage = p.Page<CDetSectionChangePage>(12076);
	pPage->SetDataDefault();
	pPage->SetDataInit();
	// Columns 1 to 4 hold W, H, W1 and H1, and column c is compared with kShown[c - 1].
	const char* const kShown[] = {"2.5", "1", "2.5", "1"};
	for (int c = 1; c <= 4; ++c)
		EXPECT_EQ(pPage->GetGrid().GetTextMatrix(1, c), CString(kShown[c - 1])) << c;
	// Taken before the edit, because W goes to the centre line alone: girder 1 must keep whatever
	// it had, unlike the clearances of the attachment page.
	const double dOwnW = TaperRatioW(*p.Record(1));
	DetailProject::Type(pPage, pPage->GetGrid(), 1, 1, "3");
	DetailProject::Type(pPage, pPage->GetGrid(), 1, 3, "4");
	EXPECT_EQ(TaperRatioW(*p.Record(-1)), 3.0);
	EXPECT_EQ(TaperRatioW(*p.Record(1)), dOwnW);
	EXPECT_EQ(TaperRatioW1(*p.Bridge()), 4.0);
	pPage->GetGrid().SetFocusCell(1, 4);
	pPage->OnCellChanged(nullptr, nullptr);
	// This page marks the name of the focused dimension, where the attachment page marks the text
	// of its value.
	EXPECT_EQ(pPage->GetMarkedText(), CString("H1"));
}

// The one-row grid pages: headings along row 0 and the columns' widths.
TEST(DetEtcGridPages, HeadingsAndColumnWidths)
{
	DetailProject p;
	auto expectHeads = [](CGridCtrl& g, std::vector<const char*> heads, std::vector<int> widths) {
		// The column count is settled before the loop reads the cells. A failure here leaves only
		// the lambda, so the remaining pages are still checked.
		ASSERT_EQ(g.GetColumnCount(), (int)heads.size());
		for (int c = 0; c < (int)heads.size(); ++c)
		{
			EXPECT_EQ(g.GetTextMatrix(0, c), CString(heads[(size_t)c])) << c;
			EXPECT_EQ(g.GetColumnWidth(c), widths[(size_t)c]) << c;
		}
	};
	auto* pAttach = p.Page<CDetHStiffAttachPage>(12077);
	pAttach->SetDataInit();
	expectHeads(pAttach->GetGrid(), {"구분", "B", "D", "S"}, {50, 50, 50, 50});
	auto* pTaper = p.Page<CDetSectionChangePage>(12076);
	pTaper->SetDataInit();
	expectHeads(pTaper->GetGrid(), {"구분", "W", "H", "W1", "H1"}, {50, 50, 50, 50, 50});
	auto* pBracket = p.Page<CDetBracketPlatePage>(12072);
	pBracket->SetDataInit();
	// The last four columns have width 0 but still carry their headings, so hiding them does not
	// shift the column numbers.
	expectHeads(pBracket->GetGrid(),
	            {"구분", "가로보(상)", "가로보(하)", "세로보(상)", "세로보(하)", "외측가로보(상)", "외측가로보(하)"},
	            {50, 100, 100, 0, 0, 0, 0});
}

TEST(DetBracketPlatePage, TwoColumnsShowAndTheHiddenFourAreSavedUnchanged)
{
	DetailProject p;
	auto* pPage = p.Page<CDetBracketPlatePage>(12072);
	CDararIzidurApp* b = p.Bridge();
	pPage->SetDataDefault();
	// Row 1 is R, row 2 is C, and kind k sits in column k + 1. These three values fall in the
	// hidden columns 4, 3 and 5, and differ from what the defaults would give, so a save that
	// disturbed them would show.
	BracketPlateR(*b, 3) = 140.0;
	BracketPlateC(*b, 2) = 12.0;
	BracketPlateR(*b, 4) = 37.6;
	pPage->SetDataInit();
	// The comparison yields a bool, so columns 1 and 2 must have a width and columns 3 to 6 must
	// have none.
	for (int c = 1; c <= 6; ++c)
		EXPECT_EQ(pPage->GetGrid().GetColumnWidth(c) > 0, c <= 2) << c;
	EXPECT_EQ(pPage->GetGrid().GetTextMatrix(1, 1), CString("150"));
	EXPECT_EQ(pPage->GetGrid().GetTextMatrix(2, 2), CString("15"));
	// An edit saves the hidden columns too. The grid shows whole numbers, so 37.6 would lose its
	// fraction if the save simply took the cell's text.
	DetailProject::Type(pPage, pPage->GetGrid(), 1, 1, "150.4");
	EXPECT_EQ(BracketPlateR(*b, 0), 150.4);
	EXPECT_EQ(BracketPlateR(*b, 3), 140.0);
	EXPECT_EQ(BracketPlateC(*b, 2), 12.0);
	EXPECT_EQ(BracketPlateR(*b, 4), 37.6);
	// Shown whole; the next save keeps the typed fraction, a new text wins.
	pPage->SetDataInit();
	EXPECT_EQ(pPage->GetGrid().GetTextMatrix(1, 1), CString("150"));
	// The stored 150.4 is shown as 150. As the text is still the one shown for that value, the
	// save keeps 150.4; the text 151 below differs from it and is stored.
	pPage->SetDataSave();
	EXPECT_EQ(BracketPlateR(*b, 0), 150.4);
	DetailProject::Type(pPage, pPage->GetGrid(), 1, 1, "151");
	EXPECT_EQ(BracketPlateR(*b, 0), 151.0);
	BracketPlateR(*b, 0) = 150.0;
	// Focus on "C" of the lower plate: the preview takes those values.
	BracketPlateC(*b, 1) = 18.0;
	pPage->SetDataInit();
	// Column 2 is kind 1, so the preview takes its C of 18, set just above, and its R of 150 from
	// the defaults.
	pPage->GetGrid().SetFocusCell(2, 2);
	pPage->OnCellChanged(nullptr, nullptr);
	EXPECT_EQ(pPage->GetMarkedText(), CString("C"));
	EXPECT_EQ(pPage->GetPreviewC(), 18.0);
	EXPECT_EQ(pPage->GetPreviewR(), 150.0);
}

// The outer cross-beam kinds share their stored place with the girders'
// end-line break distances: the defaults write R 150 and C 15 into the
// four kinds before them and leave those two as they stand, so that
// "기본값" never breaks a girder's end line.
TEST(DetBracketPlatePage, DefaultsLeaveTheEndLineBreakDistancesAsTheyStand)
{
	DetailProject p;
	auto* pPage = p.Page<CDetBracketPlatePage>(12072);
	CDararIzidurApp* b = p.Bridge();
	// None of these four kinds starts at its default, so the 150 and 15 found below must come from
	// SetDataDefault.
	for (int k = 0; k < 4; ++k)
		BracketPlateR(*b, k) = BracketPlateC(*b, k) = 1.0;
	// Zero in all four places makes any write to the last two kinds visible, both through the
	// accessors and in m_dValueC2 itself.
	BracketPlateR(*b, 4) = BracketPlateC(*b, 4) = BracketPlateR(*b, 5) = BracketPlateC(*b, 5) = 0.0;
	pPage->SetDataDefault();
	for (int k = 0; k < 4; ++k)
	{
		EXPECT_EQ(BracketPlateR(*b, k), 150.0) << k;
		EXPECT_EQ(BracketPlateC(*b, k), 15.0) << k;
	}
	for (int k = 4; k < 6; ++k)
	{
		EXPECT_EQ(BracketPlateR(*b, k), 0.0) << k;
		EXPECT_EQ(BracketPlateC(*b, k), 0.0) << k;
	}
	for (double d : b->m_dValueC2)
		EXPECT_EQ(d, 0.0);
	// Shown whole, saved back untouched.
	pPage->SetDataInit();
	EXPECT_EQ(pPage->GetGrid().GetTextMatrix(1, 2), CString("150"));
	EXPECT_EQ(pPage->GetGrid().GetTextMatrix(2, 4), CString("15"));
	// The save passes over the last two kinds as well, and zeros read from their hidden cells must
	// go back as zeros.
	pPage->SetDataSave();
	for (double d : b->m_dValueC2)
		EXPECT_EQ(d, 0.0);
}

TEST(DetBracketPlatePage, ARadiusOrCutOfZeroIsTakenAndOnlyANegativeIsRefused)
{
	// A plate corner without radius or cut is a plate of its own (the
	// drawings leave the arc or the cut away, the fatigue check takes the
	// lower category): 0 is stored, a negative value is refused.
	DetailProject p;
	auto* pPage = p.Page<CDetBracketPlatePage>(12072);
	CDararIzidurApp* b = p.Bridge();
	pPage->SetDataDefault();
	pPage->SetDataInit();
	struct Case
	{
		int row, col;
		const char* text;
		double stored;
		const char* shown;
		const char* message;  // nullptr: taken
	};
	// The cases run in order on one project, and a refused one expects what an earlier one stored:
	// -5 keeps the 0 that the empty text gave, and -150 keeps the 0 of the first case. An empty
	// cell counts as 0.
	const Case cases[] = {
	    {1, 1, "0", 0.0, "0", nullptr},
	    {2, 2, "", 0.0, "0", nullptr},
	    {2, 2, "-5", 0.0, "0", "음수는 입력할 수 없습니다."},
	    {1, 1, "-150", 0.0, "0", "음수는 입력할 수 없습니다."},
	    {1, 1, "120", 120.0, "120", nullptr},
	};
	for (const Case& c : cases)
	{
		TypeAndExpectMessage(pPage, pPage->GetGrid(), c.row, c.col, c.text, c.message);
		// Column 1 is kind 0. The case (2, 2) therefore reads BracketPlateC of kind 1, and (1, 1)
		// reads BracketPlateR of kind 0.
		const int nKind = c.col - 1;
		EXPECT_EQ(c.row == 1 ? BracketPlateR(*b, nKind) : BracketPlateC(*b, nKind), c.stored) << c.text;
		// Refills the grid from the stored data, so the text compared next is the stored value and
		// not what was typed.
		pPage->SetDataInit();
		EXPECT_EQ(pPage->GetGrid().GetTextMatrix(c.row, c.col), CString(c.shown)) << c.text;
	}
	// The other kinds were not touched by the edits.
	EXPECT_EQ(BracketPlateC(*b, 0), 15.0);
	// The edits went to R of kind 0 and C of kind 1, so the opposite pair, C of kind 0 and R of
	// kind 1, must still hold the defaults.
	EXPECT_EQ(BracketPlateR(*b, 1), 150.0);
}

TEST(DetBracketStiffPage, DefaultsAndTheFormChoiceOfOneTab)
{
	DetailProject p;
	auto* pPage = p.Page<CDetBracketStiffPage>(12071);
	CDararIzidurApp* b = p.Bridge();
	pPage->SetDataDefault();
	// The second index tells the two grids apart: 0 is the weld grid's set, 1 the bolt grid's.
	// Their S2 defaults differ, 0 and 30.
	for (int t = 0; t < 3; ++t)
	{
		EXPECT_EQ(BracketStiffForm(*b, t, 0), 0);
		EXPECT_EQ(BracketStiff(*b, t, 0, kStiffS2), 0.0);
		EXPECT_EQ(BracketStiff(*b, t, 1, kStiffS2), 30.0);
		EXPECT_EQ(BracketStiffBolt(*b, t, 2), 20.0);
	}
	// Marks one value in each set of tab 1 that is not edited afterwards. The change of form and
	// the edit of another column must both leave them standing.
	BracketStiff(*b, 1, 0, kStiffW) = 111.0;
	BracketStiff(*b, 1, 1, kStiffuA) = 95.0;
	// Tab "P Type", then the inverted trapezoid.
	pPage->GetTab().SetCurSel(1);
	pPage->OnTabChanged(0, 0);
	// Choosing a form is two steps, the selection and then its handler. The choice goes to both
	// sets of the current tab and to no other tab.
	pPage->GetFormList().SetCurSel(1);
	pPage->OnSelchangeForm();
	EXPECT_EQ(BracketStiffForm(*b, 1, 0), 1);
	EXPECT_EQ(BracketStiffForm(*b, 1, 1), 1);
	EXPECT_EQ(BracketStiffForm(*b, 0, 0), 0);
	EXPECT_EQ(BracketStiffForm(*b, 2, 1), 0);
	CGridCtrl& weld = pPage->GetGridWeld();
	// Columns are hidden by giving them width 0, so each keeps its number whichever form is
	// chosen.
	for (int c : {3, 4, 5, 6, 9, 10, 11})
		EXPECT_EQ(weld.GetColumnWidth(c), 0) << c;
	for (int c : {7, 8, 12, 13, 14, 15, 16})
		EXPECT_GT(weld.GetColumnWidth(c), 0) << c;
	EXPECT_EQ(weld.GetTextMatrix(1, 8), CString("25"));  // dC' in the dC column
	// In this form column 7 is dB2. The 33 must go there, while dB, whose column is hidden now,
	// keeps its 30.
	DetailProject::Type(pPage, weld, 1, 7, "33");
	EXPECT_EQ(BracketStiff(*b, 1, 0, kStiffdB2), 33.0);
	EXPECT_EQ(BracketStiff(*b, 1, 0, kStiffdB), 30.0);
	EXPECT_EQ(BracketStiff(*b, 1, 0, kStiffW), 111.0);
	EXPECT_EQ(BracketStiff(*b, 1, 1, kStiffuA), 95.0);
	// Back to the general form: the kept values show again.
	pPage->GetFormList().SetCurSel(0);
	pPage->OnSelchangeForm();
	// Column 5 is W, hidden while the other form was chosen. Its 111 was kept in the stored data
	// all along.
	EXPECT_EQ(weld.GetTextMatrix(1, 5), CString("111"));
}

TEST(DetBracketStiffPage, S2MayBeZeroAndTheRefusalSaysWhatIsAllowed)
{
	DetailProject p;
	auto* pPage = p.Page<CDetBracketStiffPage>(12071);
	CDararIzidurApp* b = p.Bridge();
	pPage->SetDataDefault();
	pPage->SetDataInit();
	struct Case
	{
		int col;
		const char* text;
		int label;
		double stored;
		const char* shown;
		const char* message;  // nullptr: taken
	};
	// The order matters: 12 is stored by the second case and has to survive the two refusals after
	// it. The text 30x must not be taken as 30, and T, unlike S2, refuses 0 with a message of its
	// own.
	const Case cases[] = {
	    {3, "0", kStiffS2, 0.0, "0", nullptr},
	    {3, "12", kStiffS2, 12.0, "12", nullptr},
	    {3, "-5", kStiffS2, 12.0, "12", "음수는 입력할 수 없습니다."},
	    {3, "30x", kStiffS2, 12.0, "12", "숫자를 입력하십시오."},
	    {1, "0", kStiffT, 10.0, "10", "0 보다 큰 값을 입력하십시오."},
	};
	for (const Case& c : cases)
	{
		TypeAndExpectMessage(pPage, pPage->GetGridWeld(), 1, c.col, c.text, c.message);
		EXPECT_EQ(BracketStiff(*b, 0, 0, c.label), c.stored) << c.text;
		EXPECT_EQ(pPage->GetGridWeld().GetTextMatrix(1, c.col), CString(c.shown)) << c.text;
	}
}

TEST(DetBracketStiffPage, SwitchingTabsNeverWritesOneTabsCellsIntoAnother)
{
	DetailProject p;
	auto* pPage = p.Page<CDetBracketStiffPage>(12071);
	CDararIzidurApp* b = p.Bridge();
	pPage->SetDataDefault();
	// A mark of its own for tab 2, different from the 12 typed on tab 0. If the switch saved the
	// old tab's cells under the new tab's index, the 16 would turn into 12.
	BracketStiff(*b, 2, 1, kStiffT) = 16.0;
	pPage->SetDataInit();
	DetailProject::Type(pPage, pPage->GetGridBolt(), 1, 1, "12");
	EXPECT_EQ(BracketStiff(*b, 0, 1, kStiffT), 12.0);
	pPage->GetTab().SetCurSel(2);
	pPage->OnTabChanged(0, 0);
	EXPECT_EQ(BracketStiff(*b, 2, 1, kStiffT), 16.0);
	EXPECT_EQ(pPage->GetGridBolt().GetTextMatrix(1, 1), CString("16"));
	// The tab that was left must keep its edit, so the switch may not write in the other direction
	// either.
	EXPECT_EQ(BracketStiff(*b, 0, 1, kStiffT), 12.0);
}

TEST(DetBracketStiffPage, ABridgeWithoutACrossBeamOfTheTabsSectionPreviewsNA)
{
	DetailProject p;
	auto* pPage = p.Page<CDetBracketStiffPage>(12071);
	// Tab 2 stands for a section that no cross beam of the sample bridge has, so there is nothing
	// to draw to scale.
	pPage->GetTab().SetCurSel(2);
	pPage->OnTabChanged(0, 0);
	EXPECT_TRUE(pPage->IsPreviewEmpty());
	bool bNA = false;
	for (CDrawObject* o : p.dom.GetObjectList(ETT_TEXT))
		bNA = bNA || static_cast<const CObText*>(o)->m_sText == "N/A";
	EXPECT_TRUE(bNA);
}

TEST(DetBracketStiffPage, TheNAFrameKeepsTheTextsWidthAndThePageTurnsTheKitsThemeOn)
{
	// The theme setting is shared by the whole process and may have been left at 1 by an earlier
	// test. Cleared before the project is built, it can be 1 below only because building the pages
	// set it.
	XTAuxData().nTheme = 0;
	DetailProject p;
	auto* pPage = p.Page<CDetBracketStiffPage>(12071);
	ASSERT_NE(pPage, nullptr);
	ASSERT_NE(pPage->GetSafeHwnd(), nullptr);
	EXPECT_EQ(XTAuxData().nTheme, 1);

	pPage->GetTab().SetCurSel(2);
	pPage->OnTabChanged(0, 0);
	ASSERT_TRUE(pPage->IsPreviewEmpty());
	const CObText* pText = nullptr;
	for (CDrawObject* o : p.dom.GetObjectList(ETT_TEXT))
		if (static_cast<const CObText*>(o)->m_sText == "N/A")
			pText = static_cast<const CObText*>(o);
	ASSERT_NE(pText, nullptr);
	CDPoint box[4];
	pText->GetBox(box);
	// The box comes as four corner points whose order is not relied on. The extents start from the
	// first corner and widen over all four.
	double tx0 = box[0].x, tx1 = box[0].x, ty0 = box[0].y, ty1 = box[0].y;
	for (const CDPoint& c : box)
		tx0 = std::min(tx0, c.x), tx1 = std::max(tx1, c.x), ty0 = std::min(ty0, c.y), ty1 = std::max(ty1, c.y);
	// These start far outside any drawing, so the first line's end points replace them.
	double fx0 = 1e30, fx1 = -1e30, fy0 = 1e30, fy1 = -1e30;
	int nLines = 0;
	for (CDrawObject* o : p.dom.GetObjectList(ETT_LINE))
	{
		const auto* l = static_cast<const CObLine*>(o);
		for (const CVector& v : {l->m_SttPoint, l->m_EndPoint})
			fx0 = std::min(fx0, v.x), fx1 = std::max(fx1, v.x), fy0 = std::min(fy0, v.y), fy1 = std::max(fy1, v.y);
		++nLines;
	}
	// Four lines are the frame's sides. A further line in the drawing would falsify the extents
	// just gathered, so the count is settled before they are compared.
	ASSERT_EQ(nLines, 4);
	// The frame is flush with the text at the left and right and stands 0.9 of the text height off
	// below and above: for a height of 10 that is 9 on each side. The tolerances grow with the
	// size of the numbers compared.
	const double h = pText->m_Style.m_dHeight;
	EXPECT_NEAR(fx0, tx0, 1e-6 * (1 + std::fabs(tx0)));
	EXPECT_NEAR(fx1, tx1, 1e-6 * (1 + std::fabs(tx1)));
	EXPECT_NEAR(fy0, ty0 - 0.9 * h, 1e-6 * (1 + h));
	EXPECT_NEAR(fy1, ty1 + 0.9 * h, 1e-6 * (1 + h));
}

// A scallop size or a stiffener clearance typed with a slip ("12x", a decimal
// comma) is refused as no number, not stored cut to its leading digits.
TEST(DetScallopPage, ATextThatIsNoWholeNumberIsRefusedOnTheScallopAndAttachmentPages)
{
	const char* const kNoNumber = "숫자를 입력하십시오.";
	DetailProject p;
	auto* pScallop = p.Page<CDetScallopPage>(12058);
	auto* pAttach = p.Page<CDetHStiffAttachPage>(12077);
	pAttach->SetDataDefault();
	pAttach->SetDataInit();
	// Cut to their leading digits these would be stored as 12, 3 and 4. Both pages must instead
	// keep 35 and put it back into the cell after each text.
	for (const char* text : {"12x", "3,5", "4 5"})
	{
		TypeAndExpectMessage(pScallop, pScallop->GetGridVStiff(), 1, 1, text, kNoNumber);
		EXPECT_EQ(ScallopVStiffR(*p.Record(-1), 0), 35.0) << text;
		EXPECT_EQ(pScallop->GetGridVStiff().GetTextMatrix(1, 1), CString("35")) << text;
		TypeAndExpectMessage(pAttach, pAttach->GetGrid(), 1, 1, text, kNoNumber);
		EXPECT_EQ(HStiffAttachB(*p.Record(-1)), 35.0) << text;
		EXPECT_EQ(pAttach->GetGrid().GetTextMatrix(1, 1), CString("35")) << text;
	}
	// Blanks around a number are no slip.
	TypeAndExpectMessage(pScallop, pScallop->GetGridVStiff(), 1, 1, " 36 ", nullptr);
	// The surrounding blanks are dropped and 36 is stored, without any message.
	EXPECT_EQ(ScallopVStiffR(*p.Record(-1), 0), 36.0);
}
