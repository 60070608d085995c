#include "common/table/StringMatrix.h"

#include <cstdlib>

namespace
{
// Archive guards: a table larger than this can only come from a damaged
// file.  Each dimension is bounded on its own, as every other stored count
// is: a table of no rows stores no cells, yet its column count still sizes
// the per-column properties of a grid.
const long long kMaxStoredCells = 16 * 1024 * 1024;
const long long kMaxStoredDimension = 1024 * 1024;
}

CStringMatrix::CStringMatrix() = default;

CStringMatrix::CStringMatrix(int nRows, int nCols, const CString& text)
{
	Init(nRows, nCols, text);
}

CStringMatrix::CStringMatrix(const CStringMatrix& src) : TRowMajorCells<CString>()
{
	*this = src;
}

CStringMatrix::~CStringMatrix() = default;

void CStringMatrix::SetSize(int nRows, int nCols)
{
	ResizeCells(nRows, nCols);
}

void CStringMatrix::Init(int nRows, int nCols, const CString& text)
{
	SetSize(nRows, nCols);
	SetAllCells(text);
}

void CStringMatrix::SetAll(const CString& text)
{
	SetAllCells(text);
}

double CStringMatrix::GetTextMatrixDouble(int nRow, int nCol) const
{
	return atof(m_cells[Index(nRow, nCol)]);
}

void CStringMatrix::SetDouble(int nRow, int nCol, double dValue, int nDecimals)
{
	CString s;
	if (nDecimals < 0)
		s.Format("%g", dValue);
	else
		s.Format("%.*f", nDecimals, dValue);
	m_cells[Index(nRow, nCol)] = s;
}

CStringMatrix& CStringMatrix::operator=(const CStringMatrix& src)
{
	if (this == &src)
		return *this;
	SetSize(src.m_nRows, src.m_nCols);
	m_cells = src.m_cells;
	return *this;
}

BOOL CStringMatrix::operator==(const CStringMatrix& other) const
{
	return SameCells(other, [](const CString& a, const CString& b) { return a == b; });
}

void CStringMatrix::InsertRow(int nRow)
{
	CStringMatrix m(m_nRows + 1, m_nCols, CString());
	for (int r = 0; r < m_nRows; ++r)
	{
		const int rNew = r <= nRow ? r : r + 1;
		for (int c = 0; c < m_nCols; ++c)
			m(rNew, c) = (*this)(r, c);
	}
	*this = m;
}

void CStringMatrix::InsertColumn(int nCol)
{
	CStringMatrix m(m_nRows, m_nCols + 1, CString());
	for (int r = 0; r < m_nRows; ++r)
		for (int c = 0; c < m_nCols; ++c)
			m(r, c <= nCol ? c : c + 1) = (*this)(r, c);
	*this = m;
}

void CStringMatrix::DeleteRow(int nRow)
{
	if (m_nRows == 0)
		return;
	CStringMatrix m(m_nRows - 1, m_nCols, CString());
	for (int r = 0, rNew = 0; r < m_nRows; ++r)
	{
		if (r == nRow)
			continue;
		if (rNew >= m.m_nRows)
			break;
		for (int c = 0; c < m_nCols; ++c)
			m(rNew, c) = (*this)(r, c);
		++rNew;
	}
	*this = m;
}

void CStringMatrix::DeleteColumn(int nCol)
{
	if (m_nCols == 0)
		return;
	CStringMatrix m(m_nRows, m_nCols - 1, CString());
	for (int r = 0; r < m_nRows; ++r)
	{
		for (int c = 0, cNew = 0; c < m_nCols; ++c)
		{
			if (c == nCol)
				continue;
			if (cNew >= m.m_nCols)
				break;
			m(r, cNew++) = (*this)(r, c);
		}
	}
	*this = m;
}

int CStringMatrix::FindNumberColumn(int nRow, BOOL bFirst) const
{
	if (bFirst)
	{
		for (int c = 1; c < m_nCols; ++c)
			if (GetTextMatrixDouble(nRow, c) != 0.0)
				return c;
		return 0;
	}
	for (int c = m_nCols - 1; c >= 1; --c)
		if (GetTextMatrixDouble(nRow, c) != 0.0)
			return c;
	return 0;
}

void CStringMatrix::Serialize(CArchive& ar)
{
	Serialize(ar, 0, 0);
}

void CStringMatrix::Serialize(CArchive& ar, LONGLONG nRowBytes, LONGLONG nColBytes)
{
	if (ar.IsStoring())
	{
		ar << m_nRows;
		ar << m_nCols;
		for (const CString& cell : m_cells)
			ar << cell;
		return;
	}
	int nRows = 0;
	int nCols = 0;
	ar >> nRows;
	ar >> nCols;
	ar.CheckCount(nRows, kMaxStoredDimension);
	ar.CheckCount(nCols, kMaxStoredDimension);
	ar.CheckCount(static_cast<LONGLONG>(nRows) * nCols, kMaxStoredCells);
	// Every cell takes at least its one-byte length; what follows the cells
	// takes its bytes per row and per column.
	ULONGLONG nLeft = 0;
	if (ar.GetBytesLeft(nLeft))
		ar.CheckCount(static_cast<LONGLONG>(nRows) * nCols + nRows * nRowBytes + nCols * nColBytes,
		              static_cast<LONGLONG>(nLeft));
	// Read into a scratch table first: a file that ends early leaves this
	// table as it was.  Cells are added as read, never allocated from the
	// stored count.
	const long long nCells = nRows != 0 && nCols != 0 ? static_cast<long long>(nRows) * nCols : 0;
	std::vector<CString> cells;
	for (long long i = 0; i < nCells; ++i)
	{
		CString cell;
		ar >> cell;
		cells.push_back(cell);
	}
	SetSize(nRows, nCols);
	m_cells.swap(cells);
}
