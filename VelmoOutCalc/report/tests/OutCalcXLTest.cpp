// The writer base: what each cell writer writes, merges, formats and names,
// the row it leaves, and the three name maps.
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/NumberFit.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using report_test::CellStyle;
using report_test::IsMerged;
using report_test::MergeCount;

namespace
{

class OutCalcXLTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(xl.NewXL());
		xl.SetActiveSheet("Sheet1");
	}
	CXLControl xl{0};
	CVelmoOutCalcXL cell;
};

TEST_F(OutCalcXLTest, OneColumnTextWithSheetDefaultsSetsNoFontAndNoAlignment)
{
	long nRow = 5;
	cell.SetXLText(&xl, "지간", &nRow, "D", "D", 2, 0, 9, 0, 0, "", 3);
	EXPECT_EQ(nRow, 7);
	EXPECT_EQ(CString(xl.GetXL("D5")), "지간");
	EXPECT_EQ(MergeCount(xl), 0u);
	const CXLStyle* pStyle = CellStyle(xl, 4, 3);
	ASSERT_NE(pStyle, nullptr);
	EXPECT_FALSE(pStyle->m_strFont.has_value());
	EXPECT_FALSE(pStyle->m_nHoriAlign.has_value());
	EXPECT_EQ(pStyle->m_strNumberFormat.value_or(""), "###0.000");

	// A title: font and alignment, merged over its columns.
	cell.SetXLText(&xl, "제목", &nRow, "A", "H", 1, 0, 11, 1, 6, "", 0);
	EXPECT_TRUE(IsMerged(xl, 6, 0, 6, 7));
	pStyle = CellStyle(xl, 6, 0);
	ASSERT_NE(pStyle, nullptr);
	EXPECT_EQ(pStyle->m_strFont.value_or(""), "굴림체");
	EXPECT_EQ(pStyle->m_dSize.value_or(0), 11.0);
	EXPECT_TRUE(pStyle->m_bBold.value_or(false));
	EXPECT_EQ(pStyle->m_strNumberFormat.value_or(""), "###0");
}

// The control's cell calls are not virtual: a writer asked for no
// alignment and the sheet's font leaves what the cell already had.
TEST_F(OutCalcXLTest, OneColumnTextKeepsAPresetCentringAndBoldFont)
{
	xl.SetHoriAlign("C3", "C3", XL_HALIGN_CENTER);
	xl.SetFonts("C3", 14, "굴림체", 0, 1);
	long nRow = 3;
	cell.SetXLText(&xl, "가", &nRow, "C", "C", 1, 0, 9, 0, 0, "", 3);
	EXPECT_EQ(nRow, 4);
	EXPECT_EQ(MergeCount(xl), 0u);
	const CXLStyle* pStyle = CellStyle(xl, 2, 2);
	ASSERT_NE(pStyle, nullptr);
	EXPECT_EQ(pStyle->m_nHoriAlign.value_or(-1), (int)XL_HALIGN_CENTER);
	EXPECT_EQ(pStyle->m_dSize.value_or(0), 14.0);
	EXPECT_TRUE(pStyle->m_bBold.value_or(false));
}

TEST_F(OutCalcXLTest, ACellNamedOnANamedSheetIsKnownByBothReferences)
{
	xl.SetSheetName("2. 단면가정", 100);
	long nRow = 12;
	cell.SetXLNumber(&xl, 1.0, &nRow, "D", "D", 1, 0, 9, 0, 2, "D12", 1);
	EXPECT_EQ(std::string(cell.m_mapCell["D12"]), "D12");
	EXPECT_EQ(std::string(cell.m_mapSheetCell["D12"]), "'2. 단면가정'!D12");
	const auto nCells = cell.m_mapCell.GetCount();
	const auto nSheetCells = cell.m_mapSheetCell.GetCount();
	cell.AddCellAlias(&xl, "모름", "별명");
	EXPECT_EQ(cell.m_mapCell.GetCount(), nCells);
	EXPECT_EQ(cell.m_mapSheetCell.GetCount(), nSheetCells);
}

TEST_F(OutCalcXLTest, EmptySpanTextWritesAndMergesNothingButFormatsAndNames)
{
	long nRow = 4;
	cell.SetXLTextSpan(&xl, "", &nRow, "B", "D", 2, 0, 10, 0, 6, "빈칸", 2, 1, 15);
	EXPECT_EQ(nRow, 4);
	EXPECT_EQ(MergeCount(xl), 0u);
	EXPECT_EQ(CString(xl.GetXL("B4")), "");
	const CXLStyle* pStyle = CellStyle(xl, 3, 1);
	ASSERT_NE(pStyle, nullptr);
	EXPECT_FALSE(pStyle->m_nFillColor.has_value() && *pStyle->m_nFillColor != 0);
	EXPECT_EQ(pStyle->m_strFont.value_or(""), "굴림체");
	EXPECT_EQ(pStyle->m_strNumberFormat.value_or(""), "###0.00");
	EXPECT_TRUE(pStyle->m_nBorder[XL_EDGE_TOP - 1].has_value());
	EXPECT_EQ(cell.GetCellRef("빈칸"), "B4");

	// With a text: written, merged and filled.
	cell.SetXLTextSpan(&xl, "항 목", &nRow, "B", "D", 2, 0, 10, 0, 6, "", 2, 0, 15);
	EXPECT_EQ(CString(xl.GetXL("B4")), "항 목");
	EXPECT_TRUE(IsMerged(xl, 3, 1, 4, 3));
	EXPECT_EQ(CellStyle(xl, 3, 1)->m_nFillColor.value_or(0), 15);
}

TEST_F(OutCalcXLTest, SpanRangesAndTheRowTheyLeave)
{
	struct Case
	{
		long nRows;
		int r1, r2;  // rows from 0
	};
	const Case cases[] = {{0, 6, 7}, {3, 7, 9}, {1, 7, 7}};
	for (const Case& c : cases)
	{
		CXLControl book(0);
		ASSERT_TRUE(book.NewXL());
		long nRow = 8;
		cell.SetXLNumberSpan(&book, 40.0, &nRow, "C", "E", c.nRows, 0, 9, 0, 6, "", 1, 0, 2);
		EXPECT_EQ(nRow, 8) << c.nRows;
		EXPECT_TRUE(IsMerged(book, c.r1, 2, c.r2, 4)) << c.nRows;
		EXPECT_EQ(CString(book.GetXL(c.r1, 2)), "40.0") << c.nRows;
		EXPECT_EQ(CellStyle(book, c.r2, 4)->m_strNumberFormat.value_or(""), "###0.0") << c.nRows;
		// Colour 2 sets no fill.
		EXPECT_EQ(CellStyle(book, c.r1, 2)->m_nFillColor.value_or(0), 0) << c.nRows;
	}
}

TEST_F(OutCalcXLTest, NumbersKeepNineDecimalsAndLinesNone)
{
	long nRow = 1;
	cell.SetXLNumber(&xl, 12.6, &nRow, "A", "A", 1, 0, 9, 0, 2, "a", 9);
	EXPECT_EQ(CString(xl.GetXL("A1")), "12.600000000");
	cell.SetXLNumberLine(&xl, 12.6, &nRow, "A", "C", 1, 0, 9, 0, 2, "b", 0);
	cell.SetXLNumberLine(&xl, 2.5, &nRow, "A", "C", 1, 0, 9, 0, 2, "c", 0);
	cell.SetXLNumberLine(&xl, 3.5, &nRow, "A", "C", 1, 0, 9, 0, 2, "d", 0);
	EXPECT_EQ(nRow, 5);
	EXPECT_EQ(CString(xl.GetXL("A2")), "13");
	// An exact half goes to the even neighbour.
	EXPECT_EQ(CString(xl.GetXL("A3")), "2");
	EXPECT_EQ(CString(xl.GetXL("A4")), "4");
	EXPECT_TRUE(IsMerged(xl, 1, 0, 1, 2));
	EXPECT_EQ(CellStyle(xl, 1, 0)->m_nBorder[XL_EDGE_BOTTOM - 1].value_or(0), (int)XL_BORDER_THIN);
	// An empty line text writes nothing but still draws the line.
	cell.SetXLTextLine(&xl, "", &nRow, "A", "C", 1, 0, 9, 0, 2, "", 0);
	EXPECT_EQ(nRow, 6);
	EXPECT_FALSE(IsMerged(xl, 4, 0, 4, 2));
	EXPECT_EQ(CellStyle(xl, 4, 0)->m_nBorder[XL_EDGE_BOTTOM - 1].value_or(0), (int)XL_BORDER_THIN);
}

// A number too wide for its narrow column takes fewer decimals; one that
// starts a merge wide enough for it keeps them, and one covered by a merge
// (over one row or two) is left as it is, since nothing of it shows.
TEST_F(OutCalcXLTest, FitDecimalsMeasuresACellByTheMergeItStartsAndLeavesCoveredCells)
{
	xl.SetCellWidth(0, 5, 4.0);
	auto number = [&](const char* szCell) {
		long nRow = 1;
		CString sCol = szCell;
		nRow = atol(sCol.Mid(1));
		cell.SetXLNumber(&xl, 1234.567, &nRow, sCol.Left(1), sCol.Left(1), 1, 0, 9, 0, 2, "", 3);
	};
	for (const char* c : {"A1", "A2", "B3", "A5", "A6", "C6", "E5"})
		number(c);
	xl.SetMergeCell("A2", "D2");
	xl.SetMergeCell("A3", "D3");
	xl.SetMergeCell("A5", "D6");
	number_fit::FitDecimals(&xl);
	auto format = [&](int r, int c) { return CellStyle(xl, r, c)->m_strNumberFormat.value_or(""); };
	EXPECT_NE(format(0, 0), "###0.000");
	EXPECT_TRUE(number_fit::NumberShows(*xl.GetBook(), xl.GetActiveSheetIndex(), 0, 0) || format(0, 0) == "###0");
	EXPECT_EQ(format(1, 0), "###0.000");
	EXPECT_EQ(format(2, 1), "###0.000");
	EXPECT_EQ(format(4, 0), "###0.000");
	EXPECT_EQ(format(5, 0), "###0.000");
	EXPECT_EQ(format(5, 2), "###0.000");
	EXPECT_NE(format(4, 4), "###0.000");
}

TEST_F(OutCalcXLTest, NumberFormatTexts)
{
	const std::pair<long, const char*> cases[] = {{0, "###0"}, {2, "###0.00"}, {3, "###0.000"}, {-1, "###0."}};
	for (const auto& c : cases)
		EXPECT_EQ(CVelmoOutCalcXL::GetNumberFormatText(c.first), c.second) << c.first;
}

TEST_F(OutCalcXLTest, NullControlDoesNothing)
{
	long nRow = 3;
	cell.SetXLText(nullptr, "x", &nRow, "A", "B", 1, 0, 9, 0, 0, "n", 3);
	cell.SetXLNumberLine(nullptr, 1, &nRow, "A", "B", 1, 0, 9, 0, 0, "n", 3);
	EXPECT_EQ(nRow, 3);
	EXPECT_EQ(cell.GetCellRef("n"), "");
	EXPECT_EQ(cell.GetCellValue(nullptr, "n"), 0.0);
}

TEST_F(OutCalcXLTest, NameMapsLookupOrderKeepAndAlias)
{
	xl.SetSheetName("2. 단면가정", 100);
	long nRow = 12;
	cell.SetXLNumber(&xl, 250.0, &nRow, "D", "D", 1, 0, 9, 0, 2, "Fy", 1);
	EXPECT_EQ(cell.GetCellRef("Fy"), "D12");
	cell.SetUseSheetRef(1);
	EXPECT_EQ(cell.GetCellRef("Fy"), "'2. 단면가정'!D12");
	EXPECT_EQ(cell.GetCellValue(&xl, "Fy"), 250.0);

	// Kept names survive a clear; with both switches on the kept entry wins.
	cell.SetKeepCellNames(1);
	cell.SetXLNumber(&xl, 1.5, &nRow, "E", "E", 1, 0, 9, 0, 2, "k", 1);
	cell.ClearCellNames();
	EXPECT_EQ(cell.GetCellRef("Fy"), "");
	EXPECT_EQ(cell.GetCellRef("k"), "E13");
	cell.SetXLNumber(&xl, 2.5, &nRow, "F", "F", 1, 0, 9, 0, 2, "k2", 1);
	EXPECT_EQ(cell.GetCellRef("k2"), "F14");

	// KeepCellRefs copies the sheet-qualified entries over the kept ones.
	cell.KeepCellRefs();
	cell.ClearCellNames();
	EXPECT_EQ(cell.GetCellRef("k2"), "'2. 단면가정'!F14");

	// An alias of an unknown name changes nothing; of a known name it
	// follows the switches.
	cell.AddCellAlias(&xl, "없음", "별칭");
	EXPECT_EQ(cell.GetCellRef("별칭"), "");
	EXPECT_EQ(cell.m_mapCell.GetCount(), 0);
	cell.SetXLNumber(&xl, 3.0, &nRow, "G", "G", 1, 0, 9, 0, 2, "g", 1);
	cell.AddCellAlias(&xl, "g", "gg");
	EXPECT_EQ(cell.GetCellRef("gg"), "G15");
	EXPECT_EQ(cell.m_mapSheetCell["gg"], "'2. 단면가정'!G15");
}

TEST_F(OutCalcXLTest, SheetDefaultsAndColumnWidth)
{
	cell.SetSheetDefault(&xl, "굴림체", 2, 22.5, 9);
	EXPECT_DOUBLE_EQ(xl.GetCellHeight(1, -1), 22.5);
	EXPECT_DOUBLE_EQ(xl.GetCellWidth(1, -1), 2.0);
	cell.SetColumnWidth(&xl, 2, 3, 7);
	EXPECT_DOUBLE_EQ(xl.GetCellWidth(1, 3), 7.0);
	EXPECT_DOUBLE_EQ(xl.GetCellWidth(1, 4), 7.0);
}

TEST_F(OutCalcXLTest, PictureWritersFollowTheDialogsTabAndBox)
{
	// Without a picture book nothing is copied.
	cell.CopyXLPicture(&xl, "그림", 3, "B");
	EXPECT_TRUE(xl.GetBook()->GetSheet(0).m_Pictures.empty());

	long nRow = 4;
	CVelmoOutCalcXL::SetDialogState(0, FALSE);
	cell.InsertDavaroByRows(&xl, nullptr, &nRow, 0, 10, TRUE, TRUE, FALSE);
	EXPECT_EQ(nRow, 4);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	EXPECT_EQ(CVelmoOutCalcXL::GetDialogTab(), 0);
	EXPECT_TRUE(CVelmoOutCalcXL::IsDialogPictureBox());
}

TEST_F(OutCalcXLTest, DrawingsAreSizedByRowsOrByColumns)
{
	report_test::TestApp();
	CDavaroRenderer::Install();
	cell.SetSheetDefault(&xl, "굴림체", 2, 22.5, 9);
	CDavaro dom;
	dom.LineTo(0, 0, 200, 0);
	dom.LineTo(200, 0, 200, 100);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);

	// Ten rows of 22.5 pt high (450 pt wide at the drawing's 2:1), cut to the
	// page's 27 two-character columns and centred on them.
	long nRow = 5;
	cell.InsertDavaroByRows(&xl, &dom, &nRow, 0, 10, TRUE, TRUE, FALSE);
	EXPECT_EQ(nRow, 16);
	// Twenty columns of two characters (19 px, 14.25 pt) wide, from column
	// 2: 142.5 pt high over 22.5 pt rows, it reaches into seven of them.
	cell.InsertDavaroByCols(&xl, &dom, &nRow, 2, 20, TRUE, FALSE, FALSE);
	EXPECT_EQ(nRow, 23);
	const auto& pics = xl.GetBook()->GetSheet(0).m_Pictures;
	ASSERT_EQ(pics.size(), 2u) << xl.GetLastError();
	EXPECT_NEAR(pics[0].m_dHeight, 225.0, 1e-6);
	EXPECT_NEAR(pics[0].m_dWidth, 27 * 14.25, 1e-6);
	EXPECT_NEAR(pics[1].m_dWidth, 285.0, 1e-6);
	EXPECT_NEAR(pics[1].m_dHeight, 142.5, 1e-6);

	// On the report tab without the box nothing is inserted; the check-list
	// tab inserts the row-sized drawing whatever the box says.
	CVelmoOutCalcXL::SetDialogState(0, FALSE);
	cell.InsertDavaroByRows(&xl, &dom, &nRow, 0, 10, TRUE, TRUE, FALSE);
	cell.InsertDavaroByCols(&xl, &dom, &nRow, 2, 20, TRUE, FALSE, FALSE);
	EXPECT_EQ(nRow, 23);
	CVelmoOutCalcXL::SetDialogState(1, FALSE);
	cell.InsertDavaroByRows(&xl, &dom, &nRow, 0, 10, FALSE, TRUE, TRUE);
	EXPECT_EQ(nRow, 23);
	EXPECT_EQ(pics.size(), 3u);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	CXLControl::RemoveTmpFiles();
}

// A drawing sized by rows that has nothing in it (or no height: one
// horizontal line) is not placed, but its rows stay the picture's: with the
// advance flag the row moves past them as it would past the picture, so the
// text written after it keeps its place on the template.
TEST_F(OutCalcXLTest, AnEmptyDrawingSizedByRowsPlacesNothingAndKeepsItsRows)
{
	report_test::TestApp();
	CDavaroRenderer::Install();
	cell.SetSheetDefault(&xl, "굴림체", 2, 22.5, 9);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	CDavaro empty;
	CDavaro flat;
	flat.LineTo(0, 0, 200, 0);
	for (CDavaro* pDom : {&empty, &flat})
	{
		long nRow = 5;
		cell.InsertDavaroByRows(&xl, pDom, &nRow, 0, 10, TRUE, TRUE, FALSE);
		EXPECT_EQ(nRow, 16) << (pDom == &empty ? "empty" : "flat");
		nRow = 5;
		cell.InsertDavaroByRows(&xl, pDom, &nRow, 0, 10, FALSE, TRUE, FALSE);
		EXPECT_EQ(nRow, 5) << "no advance asked";
	}
	EXPECT_TRUE(xl.GetBook()->GetSheet(0).m_Pictures.empty());
	// Without pictures asked for the row stays, drawing or not.
	CVelmoOutCalcXL::SetDialogState(0, FALSE);
	long nRow = 5;
	cell.InsertDavaroByRows(&xl, &empty, &nRow, 0, 10, TRUE, TRUE, FALSE);
	EXPECT_EQ(nRow, 5);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	CXLControl::RemoveTmpFiles();
}

// A drawing sized by rows stands from the top of its first row to the foot
// of its last, each row as high as the sheet has it: the template's 15 pt,
// a chapter's 22.5 pt, rows set on their own above or inside it, a hidden
// row.  The text of the row after it stays clear.
TEST_F(OutCalcXLTest, ADrawingSizedByRowsFillsTheRowsAsTheSheetHasThem)
{
	report_test::TestApp();
	CDavaroRenderer::Install();
	CDavaro dom;
	dom.LineTo(0, 0, 200, 0);
	dom.LineTo(200, 0, 200, 100);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	struct RowHeight
	{
		int nRow;  // from 1
		double dHeight;
	};
	const struct
	{
		const char* szCase;
		double dStandard;
		std::vector<RowHeight> rows;
		double dTop, dHeight;
	} cases[] = {
	    {"template rows", 15.0, {}, 4 * 15.0, 10 * 15.0},
	    {"report sheet rows", 22.5, {}, 4 * 22.5, 10 * 22.5},
	    {"rows set on their own", 15.0, {{2, 40.0}, {7, 0.0}, {9, 45.0}}, 3 * 15.0 + 40.0, 8 * 15.0 + 45.0},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.szCase);
		ASSERT_TRUE(xl.NewXL());
		xl.SetActiveSheet("Sheet1");
		cell.SetSheetDefault(&xl, "굴림체", 2, c.dStandard, 9);
		for (const RowHeight& r : c.rows)
			xl.SetCellHeight(r.nRow - 1, r.nRow - 1, r.dHeight);
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		auto rowTop = [&](int nRow) {
			double d = 0.0;
			for (int r = 0; r < nRow - 1; ++r)
				d += sheet.GetRowHeight(r);
			return d;
		};
		long nRow = 5;
		cell.InsertDavaroByRows(&xl, &dom, &nRow, 0, 10, TRUE, TRUE, FALSE);
		EXPECT_EQ(nRow, 16);
		ASSERT_EQ(sheet.m_Pictures.size(), 1u) << xl.GetLastError();
		const CXLPicture& pic = sheet.m_Pictures[0];
		const double dTop = rowTop(pic.m_nRow + 1) + pic.m_dOffsetY;
		EXPECT_NEAR(dTop, c.dTop, 1e-6);
		EXPECT_NEAR(pic.m_dHeight, c.dHeight, 1e-6);
		EXPECT_NEAR(dTop + pic.m_dHeight, rowTop(15), 1e-6) << "the foot of row 14";
		// At the drawing's 2:1, no wider than the page's 27 two-character columns.
		EXPECT_NEAR(pic.m_dWidth, std::min(2.0 * c.dHeight, 27 * 14.25), 1e-6);
	}
	CXLControl::RemoveTmpFiles();
}

// A drawing sized by rows is laid across the page's columns as the sheet
// has them, as a drawing sized by columns is: no wider than the page's 27
// columns (40 wide) less the side margin on either side, centred in the
// middle of those columns, or the margin from the left of column A.  The
// report's two-character columns (14.25 pt), a deck sheet's 18 pt ones, the
// check list's one-character 9 pt ones, columns set on their own inside the
// page and a hidden one: the picture never runs past the page's last column.
TEST_F(OutCalcXLTest, ADrawingSizedByRowsStaysWithinThePageAsTheSheetHasItsColumns)
{
	report_test::TestApp();
	CDavaroRenderer::Install();
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	struct ColWidth
	{
		int nCol;  // from 1
		double dChars;
	};
	const struct
	{
		const char* szCase;
		double dChars, dRowHeight;
		std::vector<ColWidth> cols;
		BOOL bWide;
		double dPage;  // the page's columns in points
	} cases[] = {
	    {"a chapter's two-character columns", 2.0, 22.5, {}, FALSE, 27 * 14.25},
	    {"a deck sheet's 18 pt columns", 2.7109375, 22.5, {}, FALSE, 27 * 18.0},
	    {"the check list's one-character columns, wide", 1.0, 19.5, {}, TRUE, 40 * 9.0},
	    // Column 5 of 10 characters (75 px, 56.25 pt), column 9 hidden.
	    {"columns set on their own", 2.0, 22.5, {{5, 10.0}, {9, 0.0}}, FALSE, 25 * 14.25 + 56.25},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.szCase);
		ASSERT_TRUE(xl.NewXL());
		xl.SetActiveSheet("Sheet1");
		cell.SetSheetDefault(&xl, "굴림체", 2, c.dRowHeight, 9);
		xl.SetCellWidth(0, 255, c.dChars);
		for (const ColWidth& w : c.cols)
			xl.SetCellWidth(w.nCol - 1, w.nCol - 1, w.dChars);
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		auto colLeft = [&](int nCol) {
			double d = 0.0;
			for (int i = 0; i < nCol - 1; ++i)
				d += sheet.GetColumnWidthPoints(i);
			return d;
		};
		auto left = [&](const CXLPicture& pic) { return colLeft(pic.m_nCol + 1) + pic.m_dOffsetX; };
		const double dMargin = 10.0;
		ASSERT_NEAR(colLeft(c.bWide ? 41 : 28), c.dPage, 1e-6);

		// A long drawing (10:1) over ten rows is cut to the page less the
		// margins and centred on the page.
		CDavaro wide;
		wide.LineTo(0, 0, 1000, 0);
		wide.LineTo(1000, 0, 1000, 100);
		long nRow = 3;
		cell.InsertDavaroByRows(&xl, &wide, &nRow, dMargin, 10, TRUE, TRUE, c.bWide);
		EXPECT_EQ(nRow, 14);
		ASSERT_EQ(sheet.m_Pictures.size(), 1u) << xl.GetLastError();
		const CXLPicture& cut = sheet.m_Pictures[0];
		EXPECT_NEAR(cut.m_dWidth, c.dPage - 2 * dMargin, 1e-6);
		EXPECT_NEAR(cut.m_dHeight, 10 * c.dRowHeight, 1e-6);
		EXPECT_NEAR(left(cut), dMargin, 1e-6);
		EXPECT_LE(left(cut) + cut.m_dWidth, c.dPage + 1e-6) << "the page's last column";

		// A narrow drawing (1:2) keeps its ratio and stands in the middle of
		// the page, or the margin from column A when not centred.
		CDavaro narrow;
		narrow.LineTo(0, 0, 100, 0);
		narrow.LineTo(100, 0, 100, 200);
		cell.InsertDavaroByRows(&xl, &narrow, &nRow, dMargin, 8, TRUE, TRUE, c.bWide);
		cell.InsertDavaroByRows(&xl, &narrow, &nRow, dMargin, 8, TRUE, FALSE, c.bWide);
		ASSERT_EQ(sheet.m_Pictures.size(), 3u) << xl.GetLastError();
		const CXLPicture& mid = sheet.m_Pictures[1];
		EXPECT_NEAR(mid.m_dWidth, 4 * c.dRowHeight, 1e-6);
		EXPECT_NEAR(left(mid) + mid.m_dWidth / 2, c.dPage / 2, 1e-6);
		EXPECT_NEAR(left(sheet.m_Pictures[2]), dMargin, 1e-6);
	}
	CXLControl::RemoveTmpFiles();
}

// Twenty-one columns of 2.7109375 characters (24 px, 18 pt) on a 2:1 drawing: 378 pt wide, 189 pt high, and the row moves on
// by the rows that height covers on 22.5 pt rows.
TEST_F(OutCalcXLTest, ADrawingTwentyOneColumnsWideAdvancesNineRows)
{
	report_test::TestApp();
	CDavaroRenderer::Install();
	cell.SetSheetDefault(&xl, "굴림체", 2, 22.5, 9);
	CDavaro dom;
	dom.LineTo(0, 0, 200, 0);
	dom.LineTo(200, 0, 200, 100);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	xl.SetCellWidth(0, 255, 2.7109375);
	long nRow = 3;
	cell.InsertDavaroByCols(&xl, &dom, &nRow, 0, 21, TRUE, FALSE, FALSE);
	const auto& pics = xl.GetBook()->GetSheet(0).m_Pictures;
	ASSERT_EQ(pics.size(), 1u) << xl.GetLastError();
	EXPECT_NEAR(pics[0].m_dWidth, 378.0, 1e-6);
	EXPECT_NEAR(pics[0].m_dHeight, 189.0, 1e-6);
	EXPECT_EQ(nRow, 3 + 9);
	CXLControl::RemoveTmpFiles();
}

// A drawing sized by columns stands from the top of its row and the row
// moves past every row it reaches into, each as high as the sheet has it:
// the template's 15 pt (the K-value pictures of the secondary stresses), a
// chapter's 22.5 pt, rows set on their own above or inside it, a hidden row.
// The text written next stays clear.
TEST_F(OutCalcXLTest, ADrawingSizedByColumnsLeavesTheRowsAfterItClear)
{
	report_test::TestApp();
	CDavaroRenderer::Install();
	CDavaro dom;
	dom.LineTo(0, 0, 200, 0);
	dom.LineTo(200, 0, 200, 100);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	struct RowHeight
	{
		int nRow;  // from 1
		double dHeight;
	};
	// 21 columns of two characters (14.25 pt): 299.25 pt wide, 149.625 pt high.
	const struct
	{
		const char* szCase;
		double dStandard;
		std::vector<RowHeight> rows;
		double dTop;
		long nAdvance;
	} cases[] = {
	    {"template rows", 15.0, {}, 4 * 15.0, 10},
	    {"report sheet rows", 22.5, {}, 4 * 22.5, 7},
	    {"rows set on their own", 15.0, {{2, 40.0}, {7, 0.0}, {9, 60.0}, {10, 0.0}}, 3 * 15.0 + 40.0, 9},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.szCase);
		ASSERT_TRUE(xl.NewXL());
		xl.SetActiveSheet("Sheet1");
		cell.SetSheetDefault(&xl, "굴림체", 2, c.dStandard, 9);
		for (const RowHeight& r : c.rows)
			xl.SetCellHeight(r.nRow - 1, r.nRow - 1, r.dHeight);
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		auto rowTop = [&](int nRow) {
			double d = 0.0;
			for (int r = 0; r < nRow - 1; ++r)
				d += sheet.GetRowHeight(r);
			return d;
		};
		long nRow = 5;
		cell.InsertDavaroByCols(&xl, &dom, &nRow, 2, 21, TRUE, TRUE, FALSE);
		EXPECT_EQ(nRow, 5 + c.nAdvance);
		ASSERT_EQ(sheet.m_Pictures.size(), 1u) << xl.GetLastError();
		const CXLPicture& pic = sheet.m_Pictures[0];
		const double dTop = rowTop(pic.m_nRow + 1) + pic.m_dOffsetY;
		EXPECT_NEAR(dTop, c.dTop, 1e-6);
		EXPECT_NEAR(pic.m_dHeight, 149.625, 1e-6);
		EXPECT_LE(dTop + pic.m_dHeight, rowTop(nRow) + 1e-6) << "the row written next";
		EXPECT_GT(dTop + pic.m_dHeight, rowTop(nRow - 1)) << "no empty row left below the picture";
	}
	CXLControl::RemoveTmpFiles();
}

// A drawing sized by columns fills the columns it is given, each as wide as
// the sheet has it: a chapter's two-character columns (14.25 pt), wider
// ones, columns set on their own inside it, a hidden column.  The web
// splice's figure (from column B, 15 columns) leaves the web height and
// thickness texts in U..Z beside it clear; centred, it stands in the middle
// of the page's 27 columns.
TEST_F(OutCalcXLTest, ADrawingSizedByColumnsFillsTheColumnsAsTheSheetHasThem)
{
	report_test::TestApp();
	CDavaroRenderer::Install();
	CDavaro dom;
	dom.LineTo(0, 0, 200, 0);
	dom.LineTo(200, 0, 200, 100);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	struct ColWidth
	{
		int nCol;  // from 1
		double dChars;
	};
	const struct
	{
		const char* szCase;
		double dChars;
		std::vector<ColWidth> cols;
		double dLeft, dWidth;
	} cases[] = {
	    {"a chapter's two-character columns", 2.0, {}, 14.25, 15 * 14.25},
	    {"wider columns", 2.7109375, {}, 18.0, 15 * 18.0},
	    // Column 5 of 10 characters (75 px, 56.25 pt), column 9 hidden.
	    {"columns set on their own", 2.7109375, {{5, 10.0}, {9, 0.0}}, 18.0, 13 * 18.0 + 56.25},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.szCase);
		ASSERT_TRUE(xl.NewXL());
		xl.SetActiveSheet("Sheet1");
		cell.SetSheetDefault(&xl, "굴림체", 2, 22.5, 9);
		xl.SetCellWidth(0, 255, c.dChars);
		for (const ColWidth& w : c.cols)
			xl.SetCellWidth(w.nCol - 1, w.nCol - 1, w.dChars);
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		auto colLeft = [&](int nCol) {
			double d = 0.0;
			for (int i = 0; i < nCol - 1; ++i)
				d += sheet.GetColumnWidthPoints(i);
			return d;
		};
		long nRow = 5;
		cell.InsertDavaroByCols(&xl, &dom, &nRow, 1, 15, TRUE, FALSE, FALSE);
		ASSERT_EQ(sheet.m_Pictures.size(), 1u) << xl.GetLastError();
		const CXLPicture& pic = sheet.m_Pictures[0];
		const double dLeft = colLeft(pic.m_nCol + 1) + pic.m_dOffsetX;
		EXPECT_NEAR(dLeft, c.dLeft, 1e-6) << "the left of column B";
		EXPECT_NEAR(pic.m_dWidth, c.dWidth, 1e-6);
		EXPECT_NEAR(dLeft + pic.m_dWidth, colLeft(17), 1e-6) << "the right of column P";
		EXPECT_LT(dLeft + pic.m_dWidth, colLeft(21)) << "the texts in U..Z";
		EXPECT_NEAR(pic.m_dHeight, pic.m_dWidth / 2, 1e-6);

		// Centred on the page's 27 columns.
		cell.InsertDavaroByCols(&xl, &dom, &nRow, 2, 21, TRUE, TRUE, FALSE);
		ASSERT_EQ(sheet.m_Pictures.size(), 2u) << xl.GetLastError();
		const CXLPicture& mid = sheet.m_Pictures[1];
		const double dMidLeft = colLeft(mid.m_nCol + 1) + mid.m_dOffsetX;
		EXPECT_NEAR(mid.m_dWidth, colLeft(24) - colLeft(3), 1e-6);
		EXPECT_NEAR(dMidLeft + mid.m_dWidth / 2, colLeft(28) / 2, 1e-6);
	}
	CXLControl::RemoveTmpFiles();
}

// A drawing that at the columns' width would run over several pages (the
// cross section turned upright, five times as high as wide) is drawn at a
// page's height of 30 rows, its width by the same ratio.
TEST_F(OutCalcXLTest, ADrawingTallerThanAPageIsDrawnAtAPagesHeight)
{
	report_test::TestApp();
	CDavaroRenderer::Install();
	cell.SetSheetDefault(&xl, "굴림체", 2, 22.5, 9);
	CDavaro dom;
	dom.LineTo(0, 0, 100, 0);
	dom.LineTo(100, 0, 100, 500);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	long nRow = 2;
	cell.InsertDavaroByCols(&xl, &dom, &nRow, 2, 21, TRUE, TRUE, FALSE);
	const auto& pics = xl.GetBook()->GetSheet(0).m_Pictures;
	ASSERT_EQ(pics.size(), 1u) << xl.GetLastError();
	EXPECT_NEAR(pics[0].m_dHeight, 30 * 22.5, 1e-6);
	EXPECT_NEAR(pics[0].m_dWidth, 30 * 22.5 / 5, 1e-6);
	EXPECT_EQ(nRow, 2 + 30);
	CXLControl::RemoveTmpFiles();
}

// The report's checks are formulas over named cells: a real spreadsheet
// computes them to the values the book shows.
TEST(OutCalcXLLibreOffice, FormulasOverNamedCellsComputeToOurValues)
{
	const velmo_test::ScratchDir scratch("outcalc-libreoffice");
	CXLControl xl(0);
	ASSERT_TRUE(xl.NewXL());
	CVelmoOutCalcXL cell;
	cell.SetUseSheetRef(1);
	xl.SetActiveSheet("Sheet1");
	xl.SetSheetName("1. 설계조건", 100);
	long nRow = 1;
	cell.SetXLNumber(&xl, 240.0, &nRow, "D", "E", 1, 0, 9, 0, 2, "fsa", 1);
	cell.SetXLNumber(&xl, 2.675, &nRow, "D", "E", 1, 0, 9, 0, 2, "t", 3);
	cell.SetXLNumberLine(&xl, 12.6, &nRow, "D", "E", 1, 0, 9, 0, 2, "n", 0);

	xl.SetActiveSheet("Sheet2");
	xl.SetSheetName("2. 단면가정", 100);
	nRow = 1;
	cell.SetXLNumber(&xl, 181.25, &nRow, "C", "C", 1, 0, 9, 0, 2, "f", 2);
	CString s;
	s.Format("=%s*%s/%s", (LPCTSTR)cell.GetCellRef("f"), (LPCTSTR)cell.GetCellRef("n"),
	         (LPCTSTR)cell.GetCellRef("fsa"));
	cell.SetXLText(&xl, s, &nRow, "C", "C", 1, 0, 9, 0, 2, "ratio", 3);
	s.Format("=IF(%s<=%s,\"O.K\",\"N.G\")", (LPCTSTR)cell.GetCellRef("f"), (LPCTSTR)cell.GetCellRef("fsa"));
	cell.SetXLText(&xl, s, &nRow, "C", "E", 1, 0, 9, 0, 6, "", 3);
	s.Format("=ROUND(%s,2)", (LPCTSTR)cell.GetCellRef("t"));
	cell.SetXLText(&xl, s, &nRow, "C", "C", 1, 0, 9, 0, 2, "", 2);
	const CString ours[4] = {xl.GetXL("C1"), xl.GetXL("C2"), xl.GetXL("C3"), xl.GetXL("C4")};
	EXPECT_EQ(ours[1], "9.818");
	EXPECT_EQ(ours[2], "O.K");
	EXPECT_EQ(ours[3], "2.68");

	const auto dir = scratch.Path();
	ASSERT_TRUE(xl.SaveAs((dir / "named.xls").c_str()));
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(dir, "named.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	const auto rows = report_test::ReadCsv(dir / "out" / "named-2. 단면가정.csv");
	ASSERT_GE(rows.size(), 4u) << log;
	// LibreOffice gives the computed values, ours are shown to the cell's
	// decimals (at most three here).
	EXPECT_NEAR(std::atof(rows[0][2].c_str()), 181.25, 1e-9);
	EXPECT_NEAR(std::atof(rows[1][2].c_str()), std::atof(ours[1]), 0.0005);
	EXPECT_NEAR(std::atof(rows[1][2].c_str()), 181.25 * 13 / 240, 1e-9);
	EXPECT_EQ(rows[2][2], "O.K");
	EXPECT_EQ(rows[3][2], std::string(ours[3]));
}

} // namespace
