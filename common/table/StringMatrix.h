#pragma once
// Rectangular table of cell texts, row-major.  Archive: rows and cols as
// 4-byte ints, then every cell row by row as an archive string.

#include "common/table/RowMajorCells.h"

#include <mfc/Afx.h>

#include <vector>

class CStringMatrix : public TRowMajorCells<CString>
{
public:
	CStringMatrix();
	CStringMatrix(int nRows, int nCols, const CString& text);
	CStringMatrix(const CStringMatrix& src);
	virtual ~CStringMatrix();

	// Discards all texts; rows x cols empty texts when both are non-zero.
	virtual void SetSize(int nRows, int nCols);
	void Init(int nRows, int nCols, const CString& text);
	void SetAll(const CString& text);

	CString GetTextMatrix(int nRow, int nCol) const { return m_cells[Index(nRow, nCol)]; }
	double GetTextMatrixDouble(int nRow, int nCol) const;
	// "%g" when nDecimals < 0, else "%.*f".
	void SetDouble(int nRow, int nCol, double dValue, int nDecimals);

	CStringMatrix& operator=(const CStringMatrix& src);
	BOOL operator==(const CStringMatrix& other) const;

	// A new empty row (column) after row (column) r; r = -1 puts it first.
	void InsertRow(int nRow);
	void InsertColumn(int nCol);
	void DeleteRow(int nRow);
	void DeleteColumn(int nCol);

	// First (or last) column from 1 on whose cell reads as a non-zero
	// number; 0 when none.
	int FindNumberColumn(int nRow, BOOL bFirst) const;

	void Serialize(CArchive& ar);

protected:
	// Storing, as Serialize.  Loading: nRowBytes and nColBytes are the bytes
	// that still follow the cells for each row and each column (a derived
	// table's per-row and per-column properties), so that a dimension no
	// rest of the file can hold is refused before anything is sized by it.
	void Serialize(CArchive& ar, LONGLONG nRowBytes, LONGLONG nColBytes);
};
