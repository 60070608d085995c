#include "common/math/TextMatrix.h"
#include "common/math/MatrixMinor.h"

#include <cstring>

CTextMatrix::CTextMatrix() = default;

CTextMatrix::CTextMatrix(int nRows, int nCols, const CString& sText)
{
	Resize(nRows, nCols, sText);
}

CTextMatrix CTextMatrix::GetMinor(int nRow, int nCol) const
{
	return MatrixMinorOf(*this, nRow, nCol);
}

void CTextMatrix::Serialize(CArchive& ar)
{
	// Every cell takes at least its one-byte length.
	m_cells.Serialize(ar, 1);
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
