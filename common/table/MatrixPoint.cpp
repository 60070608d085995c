#include "common/table/MatrixPoint.h"

CMatrixPoint::CMatrixPoint() : m_nRows(0), m_nCols(0)
{
}

CMatrixPoint::CMatrixPoint(int nRows, int nCols, const CDPoint& p) : m_nRows(0), m_nCols(0)
{
	Init(nRows, nCols, p);
}

CMatrixPoint::CMatrixPoint(const CMatrixPoint& src) : m_nRows(0), m_nCols(0)
{
	*this = src;
}

CMatrixPoint::~CMatrixPoint()
{
}

void CMatrixPoint::SetSize(int nRows, int nCols)
{
	if (nRows < 0)
		nRows = 0;
	if (nCols < 0)
		nCols = 0;
	m_nRows = nRows;
	m_nCols = nCols;
	m_points.clear();
	if (nRows != 0 && nCols != 0)
		m_points.assign(static_cast<size_t>(nRows) * static_cast<size_t>(nCols), CDPoint());
}

void CMatrixPoint::Init(int nRows, int nCols, const CDPoint& p)
{
	SetSize(nRows, nCols);
	SetAll(p);
}

void CMatrixPoint::SetAll(const CDPoint& p)
{
	for (CDPoint& q : m_points)
		q = p;
}

CMatrixPoint& CMatrixPoint::operator=(const CMatrixPoint& src)
{
	if (this == &src)
		return *this;
	SetSize(src.m_nRows, src.m_nCols);
	m_points = src.m_points;
	return *this;
}

BOOL CMatrixPoint::operator==(const CMatrixPoint& other) const
{
	if (this == &other)
		return TRUE;
	if (m_nRows != other.m_nRows || m_nCols != other.m_nCols)
		return FALSE;
	for (size_t i = 0; i < m_points.size(); ++i)
		if (m_points[i].x != other.m_points[i].x || m_points[i].y != other.m_points[i].y)
			return FALSE;
	return TRUE;
}
