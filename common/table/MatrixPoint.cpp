#include "common/table/MatrixPoint.h"

CMatrixPoint::CMatrixPoint() = default;

CMatrixPoint::CMatrixPoint(int nRows, int nCols, const CDPoint& p)
{
	Init(nRows, nCols, p);
}

CMatrixPoint::CMatrixPoint(const CMatrixPoint& src) : TRowMajorCells<CDPoint>()
{
	*this = src;
}

CMatrixPoint::~CMatrixPoint() = default;

void CMatrixPoint::SetSize(int nRows, int nCols)
{
	ResizeCells(nRows, nCols);
}

void CMatrixPoint::Init(int nRows, int nCols, const CDPoint& p)
{
	SetSize(nRows, nCols);
	SetAllCells(p);
}

void CMatrixPoint::SetAll(const CDPoint& p)
{
	SetAllCells(p);
}

CMatrixPoint& CMatrixPoint::operator=(const CMatrixPoint& src)
{
	if (this == &src)
		return *this;
	SetSize(src.m_nRows, src.m_nCols);
	m_cells = src.m_cells;
	return *this;
}

BOOL CMatrixPoint::operator==(const CMatrixPoint& other) const
{
	// Coordinates compared exactly.
	return SameCells(other, [](const CDPoint& a, const CDPoint& b) { return a.x == b.x && a.y == b.y; });
}
