// The single-cell and numbered forms of the font, number-format and
// all-borders operations act as the address forms do.

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLStyle.h>

#include <gtest/gtest.h>

namespace xl_cell_forms_test
{
const CXLStyle& StyleOf(CXLControl& xl, int r, int c)
{
	const CXLCellData* p = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).FindCell(r, c);
	static const CXLStyle none;
	return p ? xl.GetBook()->GetStyle(p->m_nStyle) : none;
}

TEST(XLControlCellForms, NumberedFormsMatchTheAddressForms)
{
	CXLControl xl(0);
	ASSERT_TRUE(xl.NewXL());
	xl.SetXL("B3", "1.5", 0);
	xl.SetXL("D3", "1.5", 0);
	// (row 2, column 1) is B3.
	EXPECT_TRUE(xl.SetFonts(2, 1, 11, "굴림체", 3, 1));
	EXPECT_TRUE(xl.SetFonts("D3", 11, "굴림체", 3, 1));
	EXPECT_TRUE(xl.SetNumberFormat(2, 1, "###0.00"));
	EXPECT_TRUE(xl.SetNumberFormat("D3", "###0.00"));
	const CXLStyle& a = StyleOf(xl, 2, 1);
	const CXLStyle& b = StyleOf(xl, 2, 3);
	EXPECT_EQ(a.m_dSize, 11.0);
	EXPECT_EQ(a.m_dSize, b.m_dSize);
	EXPECT_EQ(a.m_strFont, b.m_strFont);
	EXPECT_EQ(a.m_nFontColor, b.m_nFontColor);
	EXPECT_EQ(a.m_bBold, b.m_bBold);
	EXPECT_EQ(a.m_strNumberFormat, "###0.00");
	EXPECT_EQ(a.m_strNumberFormat, b.m_strNumberFormat);
	EXPECT_EQ(std::string(xl.GetXL("B3")), "1.50");

	// Every cell of B5:C6 gets all four lines, as by addresses E5:F6.
	EXPECT_TRUE(xl.CellOutLineAll(4, 1, 5, 2, 1, 1, 2));
	EXPECT_TRUE(xl.CellOutLineAll("E5", "F6", 1, 1, 2));
	for (int r = 4; r <= 5; ++r)
		for (int c = 1; c <= 2; ++c)
			for (int e = 0; e < 4; ++e)
			{
				EXPECT_EQ(StyleOf(xl, r, c).m_nBorder[e], StyleOf(xl, r, c + 3).m_nBorder[e]) << r << c << e;
				EXPECT_TRUE(StyleOf(xl, r, c).m_nBorder[e].has_value()) << r << c << e;
			}
	EXPECT_FALSE(xl.CellOutLineAll(-1, 0, 1, 1, 1, 1, 2));
}
}  // namespace xl_cell_forms_test
