#include "common/math/TextMatrix.h"
#include "common/math/MatrixMinor.h"

#include <climits>
#include <cstring>
#include <vector>

CTextMatrix::CTextMatrix() : m_nRows(0), m_nCols(0), m_pCells(nullptr) {}

CTextMatrix::CTextMatrix(int nRows, int nCols, const CString& sText) : m_nRows(0), m_nCols(0), m_pCells(nullptr)
{
	Resize(nRows, nCols, sText);
}

CTextMatrix::CTextMatrix(const CTextMatrix& src) : CObject(), m_nRows(0), m_nCols(0), m_pCells(nullptr)
{
	*this = src;
}

CTextMatrix::~CTextMatrix()
{
	delete[] m_pCells;
}

CTextMatrix& CTextMatrix::operator=(const CTextMatrix& src)
{
	if (this == &src)
		return *this;
	if (!src.IsValid())
	{
		Resize(0, 0);
		return *this;
	}
	Resize(src.m_nRows, src.m_nCols);
	const int n = m_nRows * m_nCols;
	for (int i = 0; i < n; ++i)
		m_pCells[i] = src.m_pCells[i];
	return *this;
}

void CTextMatrix::Resize(int nRows, int nCols, const CString& sText)
{
	// sText may be a cell of this matrix: copy it before the cells go.
	const CString sFill(sText);
	delete[] m_pCells;
	m_pCells = nullptr;
	m_nRows = 0;
	m_nCols = 0;
	if (nRows <= 0 || nCols <= 0)
		return;
	// Elements are indexed with int arithmetic.
	if (static_cast<long long>(nRows) * nCols > INT_MAX)
		AfxThrowMemoryException();
	const int n = nRows * nCols;
	m_pCells = new CString[n];
	m_nRows = nRows;
	m_nCols = nCols;
	for (int i = 0; i < n; ++i)
		m_pCells[i] = sFill;
}

void CTextMatrix::Fill(const CString& sText)
{
	const CString sFill(sText);
	const int n = m_nRows * m_nCols;
	for (int i = 0; i < n; ++i)
		m_pCells[i] = sFill;
}

CTextMatrix CTextMatrix::GetMinor(int nRow, int nCol) const
{
	return MatrixMinorOf(*this, nRow, nCol);
}

void CTextMatrix::Serialize(CArchive& ar)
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
	// Every cell takes at least its one-byte length.
	ULONGLONG nLeft = 0;
	if (count > INT_MAX || (ar.GetBytesLeft(nLeft) && static_cast<ULONGLONG>(count) > nLeft))
		AfxThrowArchiveException(CArchiveException::badData);
	// Cells are read before the matrix changes, so a damaged count ends at
	// the end of the archive and leaves this matrix as it was.
	std::vector<CString> cells;
	for (long long i = 0; i < count; ++i)
	{
		CString s;
		ar >> s;
		cells.push_back(s);
	}
	Resize(nRows, nCols);
	for (long long i = 0; i < count; ++i)
		m_pCells[i] = cells[static_cast<size_t>(i)];
}

BOOL operator==(const CTextMatrix& a, const CTextMatrix& b)
{
	if (a.GetRows() != b.GetRows() || a.GetCols() != b.GetCols())
		return FALSE;
	for (int i = 0; i < a.GetRows(); ++i)
		for (int j = 0; j < a.GetCols(); ++j)
			if (std::strcmp(static_cast<LPCTSTR>(a(i, j)), static_cast<LPCTSTR>(b(i, j))) != 0)
				return FALSE;
	return TRUE;
}

BOOL operator!=(const CTextMatrix& a, const CTextMatrix& b)
{
	return !(a == b);
}
