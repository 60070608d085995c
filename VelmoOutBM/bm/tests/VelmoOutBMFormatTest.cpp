#include "VelmoOutBM/bm/VelmoOutBMFormat.h"

#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"

#include <Davaro/Davaro.h>

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLStyle.h>

#include <gtest/gtest.h>

namespace
{
bool IsMerged(CXLControl& xl, int r1, int c1, int r2, int c2)
{
	for (const CXLRect& m : xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Merges)
		if (m.m_nRow1 == r1 && m.m_nCol1 == c1 && m.m_nRow2 == r2 && m.m_nCol2 == c2)
			return true;
	return false;
}

std::string NumberFormat(CXLControl& xl, int r, int c)
{
	const CXLStyle s = xl.GetBook()->GetEffectiveStyle(xl.GetActiveSheetIndex(), r, c);
	return s.m_strNumberFormat ? *s.m_strNumberFormat : std::string("(none)");
}
}  // namespace

TEST(VelmoOutBMFormat, CellRangesMergeAndRowCounter)
{
	CVelmoOutBMFormat fmt(nullptr);
	CXLControl xl(0);
	ASSERT_TRUE(xl.NewXL());
	long nRow = 12;
	fmt.SetXLCell(&xl, "A", &nRow, "B", "D", 0, 1, 9, 0, 6, "", 2, FALSE, 2);
	EXPECT_TRUE(IsMerged(xl, 10, 1, 11, 3));  // B11:D12
	EXPECT_EQ(xl.GetXL("B11"), "A");
	EXPECT_EQ(nRow, 12);
	fmt.SetXLCell(&xl, "B", &nRow, "B", "D", 3, 1, 9, 0, 6, "", 10, FALSE, 2);
	EXPECT_TRUE(IsMerged(xl, 11, 1, 13, 3));  // B12:D14
	EXPECT_EQ(NumberFormat(xl, 11, 1), "");

	long nLine = 20;
	fmt.SetXLValueLine(&xl, 12.6, &nLine, "A", "C", 1, 1, 9, 0, 6, "", 0);
	EXPECT_EQ(xl.GetXL("A20"), "13");
	EXPECT_EQ(nLine, 21);
	fmt.SetXLText(&xl, "t", &nLine, "A", "A", 2, 1, 9, 0, 0, "", 10);
	EXPECT_EQ(NumberFormat(xl, 20, 0), "###0.0000000000");
	EXPECT_EQ(nLine, 23);
}

TEST(VelmoOutBMFormat, ColumnNames)
{
	const std::pair<long, const char*> cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {103, "CZ"}, {104, "A"}, {-1, "A"}};
	for (const auto& [n, s] : cases)
		EXPECT_EQ(CVelmoOutBMFormat::GetColumnName(n), s) << n;
}

TEST(VelmoOutBMFormat, KeysBareThenWithTheSheet)
{
	CVelmoOutBMFormat fmt(nullptr);
	CXLControl xl(0);
	ASSERT_TRUE(xl.NewXL());
	long nRow = 12;
	fmt.SetXLText(&xl, "x", &nRow, "B", "B", 1, 1, 9, 0, 0, "", 0);
	EXPECT_EQ(fmt.m_mapCell.GetCount(), 0);
	fmt.SetXLText(&xl, "y", &nRow, "B", "C", 1, 1, 9, 0, 0, "KEY", 0);
	EXPECT_EQ(fmt.GetCellRef("KEY"), "B13");
	fmt.SetUseLink(TRUE);
	EXPECT_EQ(fmt.GetCellRef("KEY"), "'" + xl.GetSheetName() + "'!B13");
	EXPECT_EQ(fmt.GetCellRef("NONE"), "");
}

TEST(VelmoOutBMFormat, NullControlChangesNothing)
{
	CVelmoOutBMFormat fmt(nullptr);
	long nRow = 5;
	fmt.SetXLText(nullptr, "x", &nRow, "A", "B", 3, 1, 9, 0, 0, "K", 0);
	fmt.SetXLValue(nullptr, 1.0, &nRow, "A", "B", 3, 1, 9, 0, 0, "K", 0);
	fmt.SetXLTextCol(nullptr, "x", &nRow, 0, 1, 3, 1, 9, 0, 0, "K", 0);
	fmt.SetXLValueCol(nullptr, 1.0, &nRow, 0, 1, 3, 1, 9, 0, 0, "K", 0);
	fmt.SetXLTextLine(nullptr, "x", &nRow, "A", "B", 3, 1, 9, 0, 0, "K", 0);
	fmt.SetXLValueLine(nullptr, 1.0, &nRow, "A", "B", 3, 1, 9, 0, 0, "K", 0);
	fmt.SetDecimalFormat(nullptr, &nRow, "A", "B", 1, 2);
	EXPECT_EQ(nRow, 5);
	EXPECT_EQ(fmt.m_mapCell.GetCount(), 0);
}

TEST(VelmoOutBMStd, CircleSignsAndWindow)
{
	const std::pair<long, const char*> cases[] = {
		{1, "①"}, {15, "⑮"}, {16, "ⓐ"}, {41, "ⓩ"}, {0, ""}, {-1, ""}, {42, ""}};
	for (const auto& [n, s] : cases)
		EXPECT_EQ(CVelmoOutBMStd::GetCircleText(n), s) << n;
}

// A picture given n rows fills those rows and no more, so that the cells
// below it stay in sight; a wide one is cut to the block's columns and
// centred in them.
TEST(VelmoOutBMFormat, PictureByRowsFillsItsRowsCentredInTheBlock)
{
	outbm_test::TestApp();
	CVelmoOutBMStd std(nullptr, nullptr, nullptr);
	CVelmoOutBMFormat* pFormat = std.GetVelmoOutBMFormat();
	CXLControl xl(0);
	ASSERT_TRUE(xl.NewXL());
	const double h = xl.GetCellHeight(1, -1);
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	double dBlock = 0.0;
	for (int c = 0; c < 45; ++c)
		dBlock += sheet.GetColumnWidthPoints(c);
	auto place = [&](double dWidth, long nRows) {
		CDavaro dom;
		dom.Rectangle(0, 0, dWidth, 100);
		long r = 5;
		pFormat->InsertDomByRows(&xl, &dom, &r, 25.0, nRows, TRUE, TRUE, FALSE);
		EXPECT_EQ(r, 5 + nRows + 1);
		return sheet.m_Pictures.back();
	};
	const CXLPicture narrow = place(200, 6);
	EXPECT_NEAR(narrow.m_dHeight, 6 * h, 1e-6);
	EXPECT_NEAR(narrow.m_dWidth, 12 * h, 1e-6);
	EXPECT_EQ(narrow.m_nRow, 4);
	double dLeft = narrow.m_dOffsetX;
	for (int c = 0; c < narrow.m_nCol; ++c)
		dLeft += sheet.GetColumnWidthPoints(c);
	EXPECT_NEAR(dLeft + narrow.m_dWidth * 0.5, dBlock * 0.5, 1e-6);
	const CXLPicture wide = place(100000, 9);
	EXPECT_NEAR(wide.m_dHeight, 9 * h, 1e-6);
	EXPECT_LE(wide.m_dWidth, dBlock);
	// An empty drawing places no picture but still takes its rows.
	const size_t nPictures = sheet.m_Pictures.size();
	CDavaro empty;
	long r = 5;
	pFormat->InsertDomByRows(&xl, &empty, &r, 25.0, 6, TRUE, TRUE, FALSE);
	EXPECT_EQ(r, 5 + 6 + 1);
	EXPECT_EQ(sheet.m_Pictures.size(), nPictures);
	r = 5;
	pFormat->InsertDomByRows(&xl, &empty, &r, 25.0, 6, FALSE, TRUE, FALSE);
	EXPECT_EQ(r, 5);
	CXLControl::RemoveTmpFiles();
}

// A cell call without a text formats its range and records its key, but
// writes, merges, colours and aligns nothing; a neutral font (size 9,
// style 1, not bold) leaves the sheet's own font.
TEST(VelmoOutBMFormat, EmptyCellFormatsButWritesNothing)
{
	CVelmoOutBMFormat fmt(nullptr);
	CXLControl xl(0);
	ASSERT_TRUE(xl.NewXL());
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	const size_t nMerges = sheet.m_Merges.size();
	long nRow = 8;
	fmt.SetXLCell(&xl, "", &nRow, "C", "E", 2, 3, 11, 1, 6, "EMPTY", 2, TRUE, 5);
	EXPECT_EQ(nRow, 8);
	EXPECT_EQ(xl.GetXL("C8"), "");
	EXPECT_EQ(sheet.m_Merges.size(), nMerges);
	const CXLStyle s = xl.GetBook()->GetEffectiveStyle(xl.GetActiveSheetIndex(), 7, 2);
	EXPECT_EQ(s.m_dSize.value_or(0.0), 11.0);
	EXPECT_TRUE(s.m_bBold.value_or(false));
	EXPECT_NE(s.m_nFillColor.value_or(0), 5);
	EXPECT_EQ(s.m_nHoriAlign, xl.GetBook()->GetEffectiveStyle(xl.GetActiveSheetIndex(), 20, 20).m_nHoriAlign);
	EXPECT_TRUE(s.m_nBorder[0].has_value());
	EXPECT_EQ(NumberFormat(xl, 8, 4), "###0.00");  // E9, the range's last cell
	EXPECT_EQ(fmt.GetCellRef("EMPTY"), "C8");

	// The same call with a text writes, merges and fills; the neutral font
	// is not applied.
	const CXLStyle before = xl.GetBook()->GetEffectiveStyle(xl.GetActiveSheetIndex(), 11, 2);
	nRow = 12;
	fmt.SetXLCell(&xl, "v", &nRow, "C", "E", 2, 1, 9, 0, 6, "", 0, FALSE, 5);
	EXPECT_EQ(xl.GetXL("C12"), "v");
	EXPECT_TRUE(IsMerged(xl, 11, 2, 12, 4));
	const CXLStyle after = xl.GetBook()->GetEffectiveStyle(xl.GetActiveSheetIndex(), 11, 2);
	EXPECT_EQ(after.m_nFillColor.value_or(0), 5);
	EXPECT_EQ(after.m_dSize, before.m_dSize);
	EXPECT_EQ(after.m_strFont, before.m_strFont);
}

// Keys: the last map that holds a key wins (cell, then link while links
// are used, then kept while kept references are used); a copy records the
// same cell under the new name in each map that is in use; reading a
// value back converts the cell's text, a text that is no number is 0.
TEST(VelmoOutBMFormat, KeptLinksCopiesAndValuesReadBack)
{
	CVelmoOutBMFormat fmt(nullptr);
	CXLControl xl(0);
	ASSERT_TRUE(xl.NewXL());
	const CString sSheet = xl.GetSheetName();
	long nRow = 3;
	fmt.SetXLValue(&xl, 2.5, &nRow, "D", "D", 1, 1, 9, 0, 6, "LEN", 3);
	fmt.SetXLText(&xl, "abc", &nRow, "D", "D", 1, 1, 9, 0, 6, "TXT", 3);
	EXPECT_DOUBLE_EQ(fmt.GetCellValue(&xl, "LEN"), 2.5);
	EXPECT_DOUBLE_EQ(fmt.GetCellValue(&xl, "TXT"), 0.0);
	EXPECT_DOUBLE_EQ(fmt.GetCellValue(&xl, "NONE"), 0.0);
	// Through the sheet-qualified reference as well.
	fmt.SetUseLink(TRUE);
	EXPECT_DOUBLE_EQ(fmt.GetCellValue(&xl, "LEN"), 2.5);
	fmt.SetUseLink(FALSE);

	fmt.CopyCellRef(&xl, "LEN", "LEN2");
	EXPECT_EQ(fmt.GetCellRef("LEN2"), "D3");
	fmt.CopyCellRef(&xl, "NONE", "NONE2");
	EXPECT_EQ(fmt.m_mapCell.GetCount(), 3);

	fmt.KeepLinks();
	fmt.ClearCellRefs();
	EXPECT_EQ(fmt.GetCellRef("LEN"), "");
	fmt.SetKeepRefs(TRUE);
	EXPECT_EQ(fmt.GetCellRef("LEN"), "'" + sSheet + "'!D3");
	// A new key while kept references are used is kept bare.
	fmt.SetXLText(&xl, "x", &nRow, "F", "F", 0, 1, 9, 0, 6, "NEW", 3);
	fmt.SetUseLink(TRUE);
	EXPECT_EQ(fmt.GetCellRef("NEW"), "F5");
	fmt.SetKeepRefs(FALSE);
	EXPECT_EQ(fmt.GetCellRef("NEW"), "'" + sSheet + "'!F5");
}
