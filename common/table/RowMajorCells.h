#pragma once
// The cells of the helper library's row-major tables (texts, plane points):
// rows, cols and one cell per place, shared by the tables' shape rules.

#include <mfc/Afx.h>

#include <cstddef>
#include <vector>

template <class T>
class TRowMajorCells
{
public:
	int GetRows() const { return m_nRows; }
	int GetCols() const { return m_nCols; }
	BOOL IsEmpty() const { return m_nRows == 0 || m_nCols == 0; }

	T& operator()(int nRow, int nCol) { return m_cells[Index(nRow, nCol)]; }
	const T& operator()(int nRow, int nCol) const { return m_cells[Index(nRow, nCol)]; }

protected:
	// Discards the old cells; rows x cols default cells when both are
	// non-zero.  Negative sizes are a caller error; they make an empty table
	// rather than a huge allocation.
	void ResizeCells(int nRows, int nCols)
	{
		if (nRows < 0)
			nRows = 0;
		if (nCols < 0)
			nCols = 0;
		m_nRows = nRows;
		m_nCols = nCols;
		m_cells.clear();
		if (nRows != 0 && nCols != 0)
			m_cells.assign(static_cast<size_t>(nRows) * static_cast<size_t>(nCols), T());
	}
	void SetAllCells(const T& value)
	{
		for (T& cell : m_cells)
			cell = value;
	}
	// The same shape and every cell alike by the table's own test.
	template <class Same>
	BOOL SameCells(const TRowMajorCells& other, Same same) const
	{
		if (this == &other)
			return TRUE;
		if (m_nRows != other.m_nRows || m_nCols != other.m_nCols)
			return FALSE;
		for (size_t i = 0; i < m_cells.size(); ++i)
			if (!same(m_cells[i], other.m_cells[i]))
				return FALSE;
		return TRUE;
	}

	size_t Index(int nRow, int nCol) const
	{
		return static_cast<size_t>(nRow) * static_cast<size_t>(m_nCols) + static_cast<size_t>(nCol);
	}

	int m_nRows = 0;
	int m_nCols = 0;
	std::vector<T> m_cells;
};
