#pragma once
// Rectangular table of texts with the shape, copy and archive rules of
// CDoubleMatrix: rows, cols (4 bytes each), then every cell row by row in
// the framework's text form, without a version number.

#include <mfc/Afx.h>

class CTextMatrix : public CObject
{
public:
	CTextMatrix();
	CTextMatrix(int nRows, int nCols, const CString& sText = CString());
	CTextMatrix(const CTextMatrix& src);
	~CTextMatrix() override;

	CTextMatrix& operator=(const CTextMatrix& src);

	void Resize(int nRows, int nCols, const CString& sText = CString());
	BOOL IsValid() const { return m_nRows != 0 && m_nCols != 0 && m_pCells != nullptr; }
	int GetRows() const { return m_nRows; }
	int GetCols() const { return m_nCols; }

	// No bounds check: callers stay within the size.
	CString& operator()(int nRow, int nCol) { return m_pCells[nRow * m_nCols + nCol]; }
	const CString& operator()(int nRow, int nCol) const { return m_pCells[nRow * m_nCols + nCol]; }

	void Fill(const CString& sText);
	CTextMatrix GetMinor(int nRow, int nCol) const;

	void Serialize(CArchive& ar) override;

private:
	int m_nRows;
	int m_nCols;
	CString* m_pCells;
};

// Byte-wise, case-sensitive comparison of every cell.
BOOL operator==(const CTextMatrix& a, const CTextMatrix& b);
BOOL operator!=(const CTextMatrix& a, const CTextMatrix& b);
