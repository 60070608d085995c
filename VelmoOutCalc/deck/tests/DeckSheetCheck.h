#pragma once
// What the deck sheets' tests share: reading a written cell of the active
// sheet by the reference its key was registered under, report part 1 run by
// the report driver into one saved book, and the check that a real
// spreadsheet (LibreOffice, headless) recalculates every formula of a sheet
// of that book to the values our workbook computed.

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLValue.h>
#include <mfc/ThreadWorkOwner.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace deck_sheet_check
{

// "Sheet!AB12" or "AB12" as row and column from 1; 0 where there is none.
inline void ParseCell(const std::string& ref, int& r, int& c)
{
	size_t i = ref.rfind('!');
	i = i == std::string::npos ? 0 : i + 1;
	c = 0;
	for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i)
		c = c * 26 + (ref[i] - 'A' + 1);
	r = std::atoi(ref.c_str() + i);
}

// The computed value at a cell reference of the active sheet; empty where
// the reference names no cell.
inline CXLValue ValueAt(CXLControl& xl, const std::string& ref)
{
	int r = 0, c = 0;
	ParseCell(ref, r, c);
	if (r < 1 || c < 1)
		return CXLValue();
	return xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), r - 1, c - 1);
}

inline std::string FormulaAt(CXLControl& xl, const std::string& ref)
{
	int r = 0, c = 0;
	ParseCell(ref, r, c);
	return xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), r - 1, c - 1);
}

// Every used cell's shown text of the active sheet, row by row.
inline std::vector<std::string> ShownTexts(CXLControl& xl)
{
	std::vector<std::string> out;
	const CXLSheet& sh = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	int nRow = -1, nCol = -1;
	sh.GetUsedRange(nRow, nCol);
	for (int r = 0; r <= nRow; ++r)
		for (int c = 0; c <= nCol; ++c)
			if (sh.FindCell(r, c))
				out.push_back(xl.GetBook()->GetDisplayText(xl.GetActiveSheetIndex(), r, c));
	return out;
}

// Column letters of a column from 0 ("A", "Z", "AA").
inline std::string ColumnName(int c)
{
	std::string s;
	for (++c; c > 0; c = (c - 1) / 26)
		s.insert(s.begin(), char('A' + (c - 1) % 26));
	return s;
}

// A run's posts are not looked at here.
struct CQuietOwner : public IThreadWorkOwner
{
	void PostThreadMessage(UINT, WPARAM, LPARAM) override {}
	void PostThreadText(UINT, WPARAM, const CString&) override {}
};

// Report part 1 of the report's bridge, written by the report driver into
// the one book at path, to the end of the run.
inline void RunReportPartOne(CVelmoOutCalcStd& report, const std::filesystem::path& path)
{
	CVelmoOutExcel* pDriver = report.GetVelmoOutExcel();
	CDWordArray arr;
	arr.Add(1);
	pDriver->m_bSplitBooks = 0;
	pDriver->m_strBookFile[0] = path.c_str();
	pDriver->SetRunChoice(0, arr, 0);
	pDriver->Abort(FALSE);
	CQuietOwner owner;
	ASSERT_TRUE(pDriver->Begin(&owner, WM_REPORT_PROGRESS));
	pDriver->WaitForWork();
	ASSERT_EQ(pDriver->GetResult(), 0u);
}

struct SheetAgreement
{
	long nFormulas = 0;  // formula cells of the sheet
	long nChecked = 0;   // of those, compared with LibreOffice's value
};

// Every formula of sheet strSheet of our computed book against LibreOffice's
// value of it, read from the csv it wrote for that sheet ("<stem>-<sheet>.csv"
// in dir/out): no error, the same number (to 1e-9, relative) or the same
// text.  log is LibreOffice's output, shown when the csv is missing.
inline void ExpectSheetAgrees(CXLBook& book, const std::filesystem::path& dir, const std::string& strStem,
                              const std::string& strSheet, const std::string& log, SheetAgreement& out)
{
	const int nSheet = book.FindSheet(strSheet);
	ASSERT_GE(nSheet, 0);
	const auto theirs = report_test::ReadCsv(dir / "out" / (strStem + "-" + strSheet + ".csv"));
	ASSERT_FALSE(theirs.empty()) << log;
	int nLastRow = 0, nLastCol = 0;
	book.GetSheet(nSheet).GetUsedRange(nLastRow, nLastCol);
	for (int r = 0; r <= nLastRow; ++r)
		for (int c = 0; c <= nLastCol; ++c)
		{
			const CXLCellData* pCell = book.GetSheet(nSheet).FindCell(r, c);
			if (pCell == nullptr || !pCell->m_pFormula)
				continue;
			++out.nFormulas;
			const std::string where = ColumnName(c) + std::to_string(r + 1);
			const CXLValue v = book.GetValue(nSheet, r, c);
			const std::string other =
			    (size_t)r < theirs.size() && (size_t)c < theirs[r].size() ? theirs[r][c] : std::string();
			EXPECT_FALSE(v.IsError()) << where << " " << book.GetFormulaText(nSheet, r, c);
			if (v.IsNumber())
			{
				EXPECT_NEAR(std::atof(other.c_str()), v.m_dNumber, 1e-9 * std::max(1.0, std::fabs(v.m_dNumber)))
				    << where << " " << book.GetFormulaText(nSheet, r, c) << " theirs " << other;
			}
			else if (v.IsText())
			{
				EXPECT_EQ(other, v.m_strText) << where << " " << book.GetFormulaText(nSheet, r, c);
			}
			++out.nChecked;
		}
}

}  // namespace deck_sheet_check
