// The horizontal-bracing sheet of the cross-member template holds its
// computed loads, member areas, slenderness and stresses in cells wide
// enough for them, also in the copies of the member rows.
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Tabwerk/XLControl.h>

#include <gtest/gtest.h>

namespace
{
TEST(HBracingSheetWidths, ComputedValuesShow)
{
	report_test::TestApp();
	CXLControl xl;
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook7.dll", ""));
	ASSERT_TRUE(xl.SetActiveSheet("7.3수평브레이싱의설계"));
	const struct
	{
		int nRow, nCol;  // 1-based row, 0-based column
		const char* szText;
	} cases[] = {{7, 26, "12.345"}, {8, 26, "0.145"}, {21, 15, "17.500"}, {30, 7, "107.463"},
	             {38, 7, "123.456"}, {47, 7, "123.456"}, {52, 23, "0.728"}};
	for (const auto& c : cases)
		EXPECT_TRUE(report_test::NumberShows(xl, c.nRow - 1, c.nCol, c.szText)) << c.nRow << " " << c.nCol;
	// A further member copies the row above it, merges included.
	ASSERT_TRUE(xl.InsertCopyRowLine(21, 21, 22));
	EXPECT_TRUE(report_test::NumberShows(xl, 21, 15, "17.500"));
}
}  // namespace
