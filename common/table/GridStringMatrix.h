#pragma once
// Text table of an input grid with its display properties: a format per
// column, a height per row and a width per column.  The bridge keeps two
// of them in the project file; the property arrays are stored as complete
// class-library objects (class tags included), so the layout must not
// change.

#include "common/table/StringMatrix.h"

#include <memory>

class CGridStringMatrix : public CStringMatrix
{
public:
	enum : DWORD
	{
		kDefaultFormat = 9,
		kDefaultRowHeight = 225,
		kDefaultColumnWidth = 900,
	};

	CGridStringMatrix();
	CGridStringMatrix(const CGridStringMatrix& src);
	~CGridStringMatrix() override;

	// Discards texts and resets every property to its default.
	void SetSize(int nRows, int nCols) override;

	void SetColumnFormat(int nCol, DWORD dwValue) { m_pFormats->SetAt(nCol, dwValue); }
	void SetRowHeight(int nRow, DWORD dwValue) { m_pHeights->SetAt(nRow, dwValue); }
	void SetColumnWidth(int nCol, DWORD dwValue) { m_pWidths->SetAt(nCol, dwValue); }
	DWORD GetColumnFormat(int nCol) const { return m_pFormats->GetAt(nCol); }
	DWORD GetRowHeight(int nRow) const { return m_pHeights->GetAt(nRow); }
	DWORD GetColumnWidth(int nCol) const { return m_pWidths->GetAt(nCol); }

	CGridStringMatrix& operator=(const CGridStringMatrix& src);
	BOOL operator==(const CGridStringMatrix& other) const;

	void Serialize(CArchive& ar);

private:
	std::unique_ptr<CDWordArray> m_pFormats;
	std::unique_ptr<CDWordArray> m_pHeights;
	std::unique_ptr<CDWordArray> m_pWidths;
};
