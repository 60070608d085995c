#pragma once
// Whether every number of a written report sheet shows in its cell (or the
// merged range the cell starts) at the sheet's column widths, rather than
// as ###.  The text is measured as LibreOffice draws the report's face here
// (DejaVu Sans: a digit 0.636 em, a full stop or comma 0.318, a minus
// 0.361, E 0.632, a wide character one em) with about 2 points of margin;
// a General number takes the shortest text General can give it (no
// decimals, an exponent from six digits on) before it would show ###.

#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLStyle.h>
#include <Tabwerk/XLValue.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace number_widths
{

inline std::string GeneralText(double v)
{
	const double a = std::fabs(v);
	if (a < 0.5)
		return "0";
	char buf[32];
	if (a < 99999.5)
		std::snprintf(buf, sizeof buf, "%s%.0f", v < 0 ? "-" : "", a);
	else
		std::snprintf(buf, sizeof buf, "%s1E+%02d", v < 0 ? "-" : "", (int)std::floor(std::log10(a)));
	return buf;
}

// Points of a UTF-8 text at a font size.
inline double TextPoints(const std::string& s, double dSize)
{
	double em = 0;
	for (size_t i = 0; i < s.size();)
	{
		const unsigned char ch = (unsigned char)s[i];
		if (ch < 0x80)
		{
			em += ch >= '0' && ch <= '9' ? 0.6362
			      : ch == '.' || ch == ',' || ch == ' ' ? 0.318
			      : ch == '-' ? 0.361
			      : ch == 'E' ? 0.632
			      : ch == '+' || ch == '#' || ch == '=' ? 0.838
			      : ch == '(' || ch == ')' ? 0.390
			      : 0.6;
			++i;
			continue;
		}
		unsigned cp = 0;
		size_t n = ch >= 0xF0 ? 4 : ch >= 0xE0 ? 3 : 2;
		cp = ch & (0x7F >> n);
		for (size_t k = 1; k < n && i + k < s.size(); ++k)
			cp = (cp << 6) | ((unsigned char)s[i + k] & 0x3F);
		em += cp > 0x2E7F ? 1.0 : 0.6;
		i += n;
	}
	return em * dSize;
}

// The cells of the active sheet whose numbers do not show, each as
// "L39 '0.358' needs 28 pt of 19".
inline std::vector<std::string> NumbersThatDoNotShow(CXLControl& xl)
{
	std::vector<std::string> out;
	CXLBook* pBook = xl.GetBook();
	const int nSheet = xl.GetActiveSheetIndex();
	const CXLSheet& sheet = pBook->GetSheet(nSheet);
	int nLastRow = -1, nLastCol = -1;
	sheet.GetUsedRange(nLastRow, nLastCol);
	for (int r = 0; r <= nLastRow; ++r)
		for (int c = 0; c <= nLastCol; ++c)
		{
			if (sheet.FindCell(r, c) == nullptr)
				continue;
			int c2 = c;
			bool bCovered = false;
			for (const CXLRect& m : sheet.m_Merges)
				if (m.Contains(r, c))
				{
					bCovered = m.m_nRow1 != r || m.m_nCol1 != c;
					c2 = m.m_nCol2;
				}
			if (bCovered)
				continue;
			const CXLValue v = pBook->GetValue(nSheet, r, c);
			if (!v.IsNumber() || std::isnan(v.m_dNumber) || std::isinf(v.m_dNumber))
				continue;
			double dCell = 0;
			for (int k = c; k <= c2; ++k)
				dCell += sheet.GetColumnWidthPoints(k) / 0.75;
			if (dCell == 0)
				continue;  // hidden
			const CXLStyle st = pBook->GetEffectiveStyle(nSheet, r, c);
			const std::string fmt = st.m_strNumberFormat.value_or("");
			const std::string text =
			    fmt.empty() || fmt == "General" ? GeneralText(v.m_dNumber) : pBook->GetDisplayText(nSheet, r, c);
			// A cell whose sheet sets no face is written in the book's
			// default font, Calibri 11.
			const double dNeed = TextPoints(text, st.m_dSize.value_or(11.0)) + 2.0;
			if (dNeed > dCell)
			{
				char buf[64];
				std::snprintf(buf, sizeof buf, "' needs %.0f pt of %.0f", dNeed, dCell);
				std::string col;
				for (int k = c + 1; k > 0; k = (k - 1) / 26)
					col.insert(col.begin(), char('A' + (k - 1) % 26));
				out.push_back(col + std::to_string(r + 1) + " '" + text + buf);
			}
		}
	return out;
}

}  // namespace number_widths
