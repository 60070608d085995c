#pragma once
// Rows x columns matrix of texts kept row by row: element (r, c) is at index
// c + r * columns of the storage.

#include <mfc/Afx.h>

class CXvMatrixStr
{
public:
	CXvMatrixStr();
	CXvMatrixStr(int nRows, int nCols);
	virtual ~CXvMatrixStr();
	CXvMatrixStr(const CXvMatrixStr& src);
	CXvMatrixStr& operator=(const CXvMatrixStr& src);

	// Every element becomes empty; 0 or less in either gives no elements.
	void SetSize(int nRows, int nCols);
	int GetRows() const { return m_nRows; }
	int GetCols() const { return m_nCols; }

	// Cells outside the matrix are ignored when set and read as empty.
	void SetTextMatrix(int nRow, int nCol, const CString& sText);
	CString GetTextMatrix(int nRow, int nCol) const;
	CString GetData(int nRow, int nCol) const;
	CStringArray& GetData() { return m_arrData; }
	const CStringArray& GetData() const { return m_arrData; }
	// The text converted as numbers are read from texts: 0 for no number.
	double GetTextMatrixDouble(int nRow, int nCol) const;
	long GetTextMatrixLong(int nRow, int nCol) const;

	BOOL operator==(const CXvMatrixStr& other) const;
	BOOL operator!=(const CXvMatrixStr& other) const { return !(*this == other); }

private:
	bool IsInside(int nRow, int nCol) const;

	int m_nRows;
	int m_nCols;
	CStringArray m_arrData;
};
