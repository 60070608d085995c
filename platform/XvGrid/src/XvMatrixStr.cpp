#include <XvGrid/XvMatrixStr.h>

#include <cstdlib>

CXvMatrixStr::CXvMatrixStr() : m_nRows(0), m_nCols(0) {}

CXvMatrixStr::CXvMatrixStr(int nRows, int nCols) : m_nRows(0), m_nCols(0)
{
	SetSize(nRows, nCols);
}

CXvMatrixStr::~CXvMatrixStr() {}

CXvMatrixStr::CXvMatrixStr(const CXvMatrixStr& src) : m_nRows(0), m_nCols(0)
{
	*this = src;
}

CXvMatrixStr& CXvMatrixStr::operator=(const CXvMatrixStr& src)
{
	if (this != &src)
	{
		m_nRows = src.m_nRows;
		m_nCols = src.m_nCols;
		m_arrData.Copy(src.m_arrData);
	}
	return *this;
}

void CXvMatrixStr::SetSize(int nRows, int nCols)
{
	m_arrData.RemoveAll();
	if (nRows <= 0 || nCols <= 0)
	{
		m_nRows = 0;
		m_nCols = 0;
		return;
	}
	m_nRows = nRows;
	m_nCols = nCols;
	m_arrData.SetSize(static_cast<INT_PTR>(nRows) * nCols);
}

bool CXvMatrixStr::IsInside(int nRow, int nCol) const
{
	return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols;
}

void CXvMatrixStr::SetTextMatrix(int nRow, int nCol, const CString& sText)
{
	if (IsInside(nRow, nCol))
		m_arrData.SetAt(nCol + static_cast<INT_PTR>(nRow) * m_nCols, sText);
}

CString CXvMatrixStr::GetTextMatrix(int nRow, int nCol) const
{
	return GetData(nRow, nCol);
}

CString CXvMatrixStr::GetData(int nRow, int nCol) const
{
	if (!IsInside(nRow, nCol))
		return CString();
	return m_arrData.GetAt(nCol + static_cast<INT_PTR>(nRow) * m_nCols);
}

double CXvMatrixStr::GetTextMatrixDouble(int nRow, int nCol) const
{
	const CString s = GetData(nRow, nCol);
	return std::atof(static_cast<LPCTSTR>(s));
}

long CXvMatrixStr::GetTextMatrixLong(int nRow, int nCol) const
{
	const CString s = GetData(nRow, nCol);
	return std::atol(static_cast<LPCTSTR>(s));
}

BOOL CXvMatrixStr::operator==(const CXvMatrixStr& other) const
{
	if (m_nRows != other.m_nRows || m_nCols != other.m_nCols)
		return FALSE;
	for (INT_PTR i = 0; i < m_arrData.GetSize(); ++i)
		if (m_arrData.GetAt(i) != other.m_arrData.GetAt(i))
			return FALSE;
	return TRUE;
}
