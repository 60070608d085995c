#pragma once
// The number cells of a written sheet that the viewer would show as ###:
// every number whose shown text (its format applied to its computed value)
// is wider than its cell or merged range, measured as report_test::
// NumberShows measures it.  Each as "B12 '1440.00'".

#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLStyle.h>

#include <string>
#include <vector>

namespace report_test
{
inline std::string CellLetters(int c)
{
	std::string s;
	for (++c; c > 0; c = (c - 1) / 26)
		s.insert(s.begin(), static_cast<char>('A' + (c - 1) % 26));
	return s;
}

inline std::vector<std::string> HiddenNumbers(CXLControl& xl)
{
	std::vector<std::string> out;
	CXLBook* pBook = xl.GetBook();
	const int n = xl.GetActiveSheetIndex();
	pBook->Recalculate();
	const CXLSheet& sheet = pBook->GetSheet(n);
	for (int r = 0; r < sheet.GetRowCount(); ++r)
	{
		const CXLRow* pRow = sheet.FindRow(r);
		for (int c = 0; pRow && c < static_cast<int>(pRow->m_Cells.size()); ++c)
		{
			if (!pBook->GetValue(n, r, c).IsNumber())
				continue;
			bool bCovered = false;
			for (const CXLRect& m : sheet.m_Merges)
				bCovered = bCovered || (m.Contains(r, c) && (m.m_nRow1 != r || m.m_nCol1 != c));
			if (bCovered)
				continue;
			const std::string text = pBook->GetDisplayText(n, r, c);
			const double dSize = pBook->GetEffectiveStyle(n, r, c).m_dSize.value_or(11.0);
			if (!NumberShows(xl, r, c, text, dSize))
				out.push_back(CellLetters(c) + std::to_string(r + 1) + " '" + text + "'");
		}
	}
	return out;
}
}  // namespace report_test
