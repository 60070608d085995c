// The number cells of the frame-model deck's template sheets are wide
// enough for the values they carry: the load tables of "3.3 하중산정" (also
// their copied rows), the moments of "3.4 단면력 집계(1)" and "3.6 바닥판
// 슬래브 응력 검토", and the bar areas beside the check sheets.
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Tabwerk/XLControl.h>

#include <gtest/gtest.h>

#include <string>

namespace deck_fem_sheet_widths
{
int Col(const char* sz)
{
	int c = 0;
	for (; *sz; ++sz)
		c = c * 26 + (*sz - 'A' + 1);
	return c - 1;
}

class FemSheetWidths : public ::testing::Test
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1-1.dll", ""));
	}
	void ExpectShows(const char* szSheet, const char* szCol, int nRow, const std::string& text)
	{
		ASSERT_TRUE(xl.SetActiveSheet(szSheet));
		EXPECT_TRUE(report_test::NumberShows(xl, nRow - 1, Col(szCol), text)) << szSheet << " " << szCol << nRow << " " << text;
	}
	CXLControl xl;
};

TEST_F(FemSheetWidths, LoadTablesHoldPositionsAndLoads)
{
	// Distributed-load tables: element, two positions and two loads; kerb,
	// wall and fence tables: element, position and load.
	for (int r : {18, 90, 107, 199, 216})
		for (const char* c : {"J", "N", "R", "V"})
			ExpectShows("3.3 하중산정", c, r, "-123.456");
	for (int r : {39, 56, 73})
		for (const char* c : {"J", "N"})
			ExpectShows("3.3 하중산정", c, r, "-123.456");
	ExpectShows("3.3 하중산정", "G", 18, "999");
	// The noise-wall, railing and barrier rows: flange, slab, pavement and
	// heights in metres.
	for (int r : {269, 282, 295, 308})
		for (const char* c : {"I", "L", "O", "R"})
			ExpectShows("3.3 하중산정", c, r, "12.345");
	for (const char* c : {"O", "R"})
		ExpectShows("3.3 하중산정", c, 322, "12.345");
	for (const char* c : {"R", "U"})
		ExpectShows("3.3 하중산정", c, 349, "12.345");
	// The writer copies a table's first row for every further load: the
	// copy keeps the merged cells.
	ASSERT_TRUE(xl.SetActiveSheet("3.3 하중산정"));
	ASSERT_TRUE(xl.InsertCopyRowLine(18, 18, 19));
	EXPECT_TRUE(report_test::NumberShows(xl, 18, Col("N"), "-123.456"));
}

TEST_F(FemSheetWidths, MomentSummariesHoldSignedMoments)
{
	for (int r : {54, 55, 67, 81, 83, 84})
		for (const char* c : {"J", "Q", "T"})
			ExpectShows("3.4 단면력 집계(1)", c, r, "-1234.567");
	for (int r = 6; r <= 9; ++r)
		for (const char* c : {"J", "Q", "T"})
			ExpectShows("3.6 바닥판 슬래브 응력 검토", c, r, "-1234.567");
}

TEST_F(FemSheetWidths, LossTablesHoldLengthsAndFactors)
{
	for (int r : {32, 34, 39, 137, 236})
		ExpectShows("3.5 프리스트레스의 손실(1)", "G", r, "30511.253");
	ExpectShows("3.5 프리스트레스의 손실(1)", "L", 2, "500");
	// The strand's diameter before "mm 강연선".
	ExpectShows("3.5 프리스트레스의 손실(1)", "E", 23, "17.8");
}

TEST_F(FemSheetWidths, BarTablesHoldTheirAreas)
{
	for (const char* s : {"3.7 극한하중에 대한 단면검토", "3.8 정착구 설계", "3.9 내부 지점부 주장률 검토"})
		ExpectShows(s, "AG", 2, "1014");
}
}  // namespace deck_fem_sheet_widths

namespace girder_effective_width_widths
{
// The effective-width sheet of the girder chapter: the flange half widths
// (F), span lengths (H, K), ratios b/l (M) and effective widths (P) stand
// in single columns between their signs and units.
TEST(EffectiveWidthColumns, HoldTheirValues)
{
	report_test::TestApp();
	CXLControl xl;
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook2.dll", ""));
	ASSERT_TRUE(xl.SetActiveSheet("4.1 유효폭 계산"));
	const struct
	{
		int nCol;
		const char* szText;
	} cases[] = {{5, "0.400"}, {5, "0.55"}, {7, "35.000"}, {10, "35.000"}, {12, "0.007"}, {15, "28.000"}};
	for (const auto& c : cases)
		EXPECT_TRUE(report_test::NumberShows(xl, 28, c.nCol, c.szText)) << c.nCol << " " << c.szText;
}
}  // namespace girder_effective_width_widths
