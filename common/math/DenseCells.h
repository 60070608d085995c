#pragma once
// The cells of the helper library's dense matrices of numbers and of texts:
// rows, cols and one row-major block, with the shape, copy and archive rules
// both share.  Stored form: rows, cols (4 bytes each), then every cell row
// by row in the archive's form of T, without a version number.

#include <mfc/Afx.h>

#include <climits>
#include <vector>

template <class T>
class TDenseCells
{
public:
	TDenseCells() = default;
	TDenseCells(const TDenseCells& src) { *this = src; }
	~TDenseCells() { delete[] m_pCells; }

	TDenseCells& operator=(const TDenseCells& src)
	{
		if (this == &src)
			return *this;
		if (!src.IsValid())
		{
			Resize(0, 0, T());
			return *this;
		}
		if (m_nRows != src.m_nRows || m_nCols != src.m_nCols)
			Resize(src.m_nRows, src.m_nCols, T());
		const int n = m_nRows * m_nCols;
		for (int i = 0; i < n; ++i)
			m_pCells[i] = src.m_pCells[i];
		return *this;
	}

	// The old cells are not kept; rows or cols of 0 or less give the empty
	// matrix (no block).
	void Resize(int nRows, int nCols, const T& fill)
	{
		// fill may be a cell of this matrix: copy it before the cells go.
		const T value(fill);
		delete[] m_pCells;
		m_pCells = nullptr;
		m_nRows = 0;
		m_nCols = 0;
		if (nRows <= 0 || nCols <= 0)
			return;
		// Cells are indexed with int arithmetic.
		if (static_cast<long long>(nRows) * nCols > INT_MAX)
			AfxThrowMemoryException();
		const int n = nRows * nCols;
		m_pCells = new T[n];
		m_nRows = nRows;
		m_nCols = nCols;
		for (int i = 0; i < n; ++i)
			m_pCells[i] = value;
	}
	void Fill(const T& fill)
	{
		const T value(fill);
		const int n = m_nRows * m_nCols;
		for (int i = 0; i < n; ++i)
			m_pCells[i] = value;
	}

	BOOL IsValid() const { return m_nRows != 0 && m_nCols != 0 && m_pCells != nullptr; }
	int GetRows() const { return m_nRows; }
	int GetCols() const { return m_nCols; }
	// No bounds check: callers stay within the size.
	T& operator()(int nRow, int nCol) { return m_pCells[nRow * m_nCols + nCol]; }
	const T& operator()(int nRow, int nCol) const { return m_pCells[nRow * m_nCols + nCol]; }

	// nMinCellBytes: the fewest bytes one stored cell takes, so that a count
	// the rest of the archive cannot hold is refused before anything is sized
	// by it.
	void Serialize(CArchive& ar, ULONGLONG nMinCellBytes)
	{
		if (ar.IsStoring())
		{
			ar << m_nRows;
			ar << m_nCols;
			const int n = m_nRows * m_nCols;
			for (int i = 0; i < n; ++i)
				ar << m_pCells[i];
			return;
		}
		int nRows = 0;
		int nCols = 0;
		ar >> nRows;
		ar >> nCols;
		if (nRows < 0 || nCols < 0)
			AfxThrowArchiveException(CArchiveException::badData);
		const long long count = (nRows == 0 || nCols == 0) ? 0 : static_cast<long long>(nRows) * nCols;
		ULONGLONG nLeft = 0;
		if (count > INT_MAX || (ar.GetBytesLeft(nLeft) && static_cast<ULONGLONG>(count) * nMinCellBytes > nLeft))
			AfxThrowArchiveException(CArchiveException::badData);
		// The cells are read before the matrix changes: a damaged count runs
		// into the end of the archive without a block allocated from it, and
		// leaves this matrix as it was.
		std::vector<T> cells;
		for (long long i = 0; i < count; ++i)
		{
			T v{};
			ar >> v;
			cells.push_back(v);
		}
		Resize(nRows, nCols, T());
		for (long long i = 0; i < count; ++i)
			m_pCells[i] = cells[static_cast<size_t>(i)];
	}

private:
	int m_nRows = 0;
	int m_nCols = 0;
	T* m_pCells = nullptr;
};
