#pragma once

// Reading back the section-check sheets in the tests: a cell by its A1
// reference, and the steel grades of girder 0 the writers look up.

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLValue.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace section_sheet_probe
{

// The column and row, both from 1, of a reference such as "AF12".
inline void SplitCellRef(const std::string& ref, int& nCol, int& nRow)
{
	nCol = 0;
	size_t i = 0;
	for (; i < ref.size() && std::isalpha((unsigned char)ref[i]); ++i)
		nCol = nCol * 26 + (std::toupper((unsigned char)ref[i]) - 'A' + 1);
	nRow = std::atoi(ref.c_str() + i);
}

// The value of a cell of the active sheet.
inline CXLValue ValueAt(CXLControl& xl, const std::string& ref)
{
	int nCol = 0, nRow = 0;
	SplitCellRef(ref, nCol, nRow);
	return xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), nRow - 1, nCol - 1);
}

// The text a cell of the active sheet shows, by column letters and row.
inline std::string ShowAt(CXLControl& xl, const char* szCol, long nRow)
{
	CString s;
	s.Format("%s%ld", szCol, nRow);
	return std::string(xl.GetXL(s));
}

// The number a cell of the active sheet holds; a failure where it holds none.
inline double NumberAt(CXLControl& xl, const std::string& ref)
{
	const CXLValue v = ValueAt(xl, ref);
	EXPECT_TRUE(v.IsNumber()) << ref << " holds no number";
	return v.m_dNumber;
}

// The formula text of a cell of the active sheet.
inline std::string FormulaAt(CXLControl& xl, const std::string& ref)
{
	int nCol = 0, nRow = 0;
	SplitCellRef(ref, nCol, nRow);
	return xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), nRow - 1, nCol - 1);
}

// The grades of the upper flange, lower flange and web of girder 0 at the
// station, making one plate of each kind over the girder where it has none;
// with thicknesses, the plates take those too.
inline void SetGirderGrades(CDataManage& dm, double dSta, const char* szUpper, const char* szLower,
                            const char* szWeb, const double* pThick = nullptr)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	for (long nKind = 0; nKind < 3; ++nKind)
		if (pGir->GetQtyFactChain(nKind) == 0)
		{
			pGir->MakeFactChain(1, nKind);
			pGir->SetLKPOS(nKind);
		}
	CPlateBasicIndex* pBx = pGir->GetBxByStation(dSta, 0);
	ASSERT_NE(pBx, nullptr);
	const char* grades[] = {szUpper, szLower, szWeb};
	for (long nKind = 0; nKind < 3; ++nKind)
	{
		ASSERT_NE(pBx->GetFactChain(nKind, FALSE), nullptr);
		pBx->GetFactChain(nKind, FALSE)->m_strMaterial = grades[nKind];
		if (pThick != nullptr)
			pBx->GetFactChain(nKind, FALSE)->m_dThick = pThick[nKind];
	}
}

// Each formula cell of the sheet against the same cell of the CSV a
// spreadsheet program wrote from the saved book: numbers agree to a
// millionth; any other value goes to other(value, their text, row, column),
// both from 0.  Returns how many formula cells were compared.
template <class TOther>
long CompareFormulaCells(const CXLSheet& sheet, const std::vector<std::vector<std::string>>& rows, TOther other)
{
	long nCompared = 0;
	for (int r = 0; r < sheet.GetRowCount(); ++r)
	{
		const CXLRow* pRow = sheet.FindRow(r);
		for (size_t c = 0; pRow != nullptr && c < pRow->m_Cells.size(); ++c)
		{
			const CXLCellData& cell = pRow->m_Cells[c];
			if (!cell.m_pFormula)
				continue;
			EXPECT_GT(rows.size(), (size_t)r);
			if (rows.size() <= (size_t)r)
				return nCompared;
			EXPECT_GT(rows[r].size(), c) << "row " << r + 1;
			if (rows[r].size() <= c)
				return nCompared;
			const std::string theirs = rows[r][c];
			if (cell.m_Value.m_nType == CXLValue::Number)
			{
				const double ours = cell.m_Value.m_dNumber;
				EXPECT_NEAR(std::atof(theirs.c_str()), ours, 1e-6 * std::max(1.0, std::fabs(ours)))
				    << "row " << r + 1 << " column " << c + 1;
			}
			else
				other(cell.m_Value, theirs, r, c);
			++nCompared;
		}
	}
	return nCompared;
}

// The same with every text value equal to the spreadsheet program's.
inline long CompareFormulaCells(const CXLSheet& sheet, const std::vector<std::vector<std::string>>& rows)
{
	return CompareFormulaCells(sheet, rows, [](const CXLValue& ours, const std::string& theirs, int r, size_t c) {
		if (ours.m_nType == CXLValue::Text)
		{
			EXPECT_EQ(theirs, ours.m_strText) << "row " << r + 1 << " column " << c + 1;
		}
	});
}

} // namespace section_sheet_probe
