// The barrier and median sheets of the quantity templates hold their areas
// and volumes (the ROUND formulas of columns AI and AN) in cells wide
// enough for them, before the unit in AP.
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace
{
struct FormulaCell
{
	std::string sheet;
	int row = 0, col = 0;
};

// The ROUND formulas of columns AI and AN, as the template text lists them.
std::vector<FormulaCell> RoundCells(const std::string& file)
{
	std::vector<FormulaCell> cells;
	std::ifstream in(std::string(CXLControl::GetTemplateFolder()) + "/" + file);
	const std::regex sheet("^sheet \"(.*)\"$"), cell("^cell (AI|AN)([0-9]+) \"=ROUND");
	std::string line, current;
	std::smatch m;
	while (std::getline(in, line))
	{
		if (std::regex_match(line, m, sheet))
			current = m[1];
		else if (std::regex_search(line, m, cell))
			cells.push_back({current, std::stoi(m[2]) - 1, m[1] == "AI" ? 34 : 39});
	}
	return cells;
}

// LibreOffice's width of "123.456" at 9 points in DejaVu Sans (a digit
// 0.636 em, the full stop 0.318) and 2 points of margin, against the cell's
// merged columns: a column of p pixels in the book is about p points there.
bool HoldsVolume(const CXLSheet& s, int r, int c)
{
	int c2 = c;
	for (const CXLRect& m : s.m_Merges)
		if (m.m_nRow1 == r && m.m_nCol1 == c)
			c2 = m.m_nCol2;
	double dCell = 0;
	for (int k = c; k <= c2; ++k)
		dCell += s.GetColumnWidthPoints(k) / 0.75;
	return (6 * 0.6362 + 0.318) * 9.0 + 2.0 <= dCell;
}

TEST(BMGuardFenceWidths, AreasAndVolumesShowBesideTheirUnits)
{
	for (const char* file : {"VelmoOutBMSheet.tpl", "VelmoOutBMSheet_TU.tpl"})
	{
		const std::vector<FormulaCell> cells = RoundCells(file);
		ASSERT_GE(cells.size(), 12u) << file;
		CXLControl xl;
		std::string book = std::string(CXLControl::GetTemplateFolder()) + "/" + file;
		book.replace(book.size() - 4, 4, ".dll");
		ASSERT_TRUE(xl.OpenXL(book.c_str(), "")) << file;
		for (const FormulaCell& f : cells)
		{
			ASSERT_TRUE(xl.SetActiveSheet(f.sheet.c_str())) << f.sheet;
			EXPECT_TRUE(HoldsVolume(xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()), f.row, f.col))
			    << file << " " << f.sheet << " row " << f.row + 1 << " column " << f.col;
		}
	}
}
}  // namespace
