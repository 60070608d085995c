#pragma once
// Rectangular table of texts with the shape, copy and archive rules of
// CDoubleMatrix: rows, cols (4 bytes each), then every cell row by row in
// the framework's text form, without a version number.

#include "common/math/DenseCells.h"

#include <mfc/Afx.h>

class CTextMatrix : public CObject
{
public:
	CTextMatrix();
	CTextMatrix(int nRows, int nCols, const CString& sText = CString());
	CTextMatrix(const CTextMatrix& src) : CObject(), m_cells(src.m_cells) {}
	~CTextMatrix() override = default;

	CTextMatrix& operator=(const CTextMatrix& src)
	{
		m_cells = src.m_cells;
		return *this;
	}

	void Resize(int nRows, int nCols, const CString& sText = CString()) { m_cells.Resize(nRows, nCols, sText); }
	BOOL IsValid() const { return m_cells.IsValid(); }
	int GetRows() const { return m_cells.GetRows(); }
	int GetCols() const { return m_cells.GetCols(); }

	// No bounds check: callers stay within the size.
	CString& operator()(int nRow, int nCol) { return m_cells(nRow, nCol); }
	const CString& operator()(int nRow, int nCol) const { return m_cells(nRow, nCol); }

	void Fill(const CString& sText) { m_cells.Fill(sText); }
	CTextMatrix GetMinor(int nRow, int nCol) const;

	void Serialize(CArchive& ar) override;

private:
	TDenseCells<CString> m_cells;
};

// Byte-wise, case-sensitive comparison of every cell.
BOOL operator==(const CTextMatrix& a, const CTextMatrix& b);
BOOL operator!=(const CTextMatrix& a, const CTextMatrix& b);
