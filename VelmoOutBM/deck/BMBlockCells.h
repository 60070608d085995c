#pragma once
// The cells of the accessory and fabrication blocks of the calculation
// basis ("산출근거"): each is written on the block's current row, which a
// cell never moves; the block's writer steps the row itself.  A block
// switched off removes its rows from the current one.

#include "VelmoOutBM/bm/VelmoOutBMFormat.h"

#include <Tabwerk/XLControl.h>

#include <mfc/String.h>

namespace bm_block_cells
{
class CBlockCells
{
public:
	CBlockCells(CXLControl* pXL, CVelmoOutBMFormat* pFormat, long& nRow) : m_pXL(pXL), m_pFormat(pFormat), m_nRow(nRow)
	{
	}

	// A text in c1..c2, size 9.
	void Text(const CString& s, const char* c1, const char* c2, short nStyle, long bBold, long nAlign, long nDec) const
	{
		long row = m_nRow;
		m_pFormat->SetXLText(m_pXL, s, &row, c1, c2, 0, nStyle, 9, bBold, nAlign, "", nDec);
	}
	// A quantity with three decimals, right-aligned in style 3.
	void Value(double d, const char* c1, const char* c2) const { Text(Fixed3(d), c1, c2, 3, 0, 6, 3); }
	// A count, right-aligned in style 3.
	void Count(long n, const char* c1, const char* c2) const
	{
		CString s;
		s.Format("%ld", n);
		Text(s, c1, c2, 3, 0, 6, 0);
	}
	// An empty cell in style 0: a side without the item.
	void Empty(const char* c1, const char* c2) const { Text("", c1, c2, 0, 0, 0, 3); }
	// A text in column A beside the table, where the template's formulas
	// read it.
	void Plain(const CString& s) const
	{
		CString sCell;
		sCell.Format("A%ld", m_nRow);
		m_pXL->SetXL(sCell, s, 0);
	}
	void PlainValue(double d) const { Plain(Fixed3(d)); }
	// Removes nRows rows from the current one.
	void Delete(long nRows) const { m_pXL->DeleteRowLineDirect(m_nRow, m_nRow + nRows - 1); }

	CXLControl* const m_pXL;
	CVelmoOutBMFormat* const m_pFormat;
	long& m_nRow;

private:
	static CString Fixed3(double d)
	{
		CString s;
		s.Format("%.3f", d);
		return s;
	}
};
}  // namespace bm_block_cells
