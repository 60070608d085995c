#include "common/table/GridStringMatrix.h"

namespace
{

void Fill(CDWordArray& arr, int nSize, DWORD dwValue)
{
	arr.SetSize(nSize);
	for (int i = 0; i < nSize; ++i)
		arr.SetAt(i, dwValue);
}

void CopyArray(CDWordArray& dst, const CDWordArray& src)
{
	dst.SetSize(src.GetSize());
	for (INT_PTR i = 0; i < src.GetSize(); ++i)
		dst.SetAt(i, src.GetAt(i));
}

BOOL EqualArrays(const CDWordArray& a, const CDWordArray& b)
{
	if (a.GetSize() != b.GetSize())
		return FALSE;
	for (INT_PTR i = 0; i < a.GetSize(); ++i)
		if (a.GetAt(i) != b.GetAt(i))
			return FALSE;
	return TRUE;
}

// One property array read as a complete object; anything else, or an
// array whose size does not fit the table, is a damaged file (the setters
// do not check their index).
std::unique_ptr<CDWordArray> ReadArray(CArchive& ar, int nExpectedSize)
{
	CObject* pObject = ar.ReadOwnedObject(RUNTIME_CLASS(CDWordArray));
	std::unique_ptr<CObject> pOwned(pObject);
	CDWordArray* pArray = dynamic_cast<CDWordArray*>(pObject);
	if (pArray == nullptr || pArray->GetSize() != nExpectedSize)
		AfxThrowArchiveException(CArchiveException::badData);
	pOwned.release();
	return std::unique_ptr<CDWordArray>(pArray);
}

} // namespace

CGridStringMatrix::CGridStringMatrix()
	: m_pFormats(new CDWordArray), m_pHeights(new CDWordArray), m_pWidths(new CDWordArray)
{
}

CGridStringMatrix::CGridStringMatrix(const CGridStringMatrix& src) : CGridStringMatrix()
{
	*this = src;
}

CGridStringMatrix::~CGridStringMatrix()
{
}

void CGridStringMatrix::SetSize(int nRows, int nCols)
{
	CStringMatrix::SetSize(nRows, nCols);
	Fill(*m_pFormats, m_nCols, kDefaultFormat);
	Fill(*m_pHeights, m_nRows, kDefaultRowHeight);
	Fill(*m_pWidths, m_nCols, kDefaultColumnWidth);
}

CGridStringMatrix& CGridStringMatrix::operator=(const CGridStringMatrix& src)
{
	if (this == &src)
		return *this;
	CStringMatrix::operator=(src);
	CopyArray(*m_pFormats, *src.m_pFormats);
	CopyArray(*m_pHeights, *src.m_pHeights);
	CopyArray(*m_pWidths, *src.m_pWidths);
	return *this;
}

BOOL CGridStringMatrix::operator==(const CGridStringMatrix& other) const
{
	if (!CStringMatrix::operator==(other))
		return FALSE;
	return EqualArrays(*m_pFormats, *other.m_pFormats) && EqualArrays(*m_pHeights, *other.m_pHeights) &&
	       EqualArrays(*m_pWidths, *other.m_pWidths);
}

void CGridStringMatrix::Serialize(CArchive& ar)
{
	// After the cells: one row height per row, a format and a width per
	// column (four bytes each), so a damaged dimension is refused before
	// SetSize sizes the property arrays by it.
	CStringMatrix::Serialize(ar, 4, 8);
	if (ar.IsStoring())
	{
		// Retired item, always written as 0.
		ar << 0;
		ar.WriteObject(m_pFormats.get());
		ar.WriteObject(m_pHeights.get());
		ar.WriteObject(m_pWidths.get());
		return;
	}
	int nRetired = 0;
	ar >> nRetired;
	std::unique_ptr<CDWordArray> pFormats = ReadArray(ar, m_nCols);
	std::unique_ptr<CDWordArray> pHeights = ReadArray(ar, m_nRows);
	std::unique_ptr<CDWordArray> pWidths = ReadArray(ar, m_nCols);
	m_pFormats = std::move(pFormats);
	m_pHeights = std::move(pHeights);
	m_pWidths = std::move(pWidths);
}
