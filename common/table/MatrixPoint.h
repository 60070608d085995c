#pragma once
// Matrix of plane points, row-major: the bolt-hole layouts of cross beams
// and splices (one row per bolt row).

#include <DavaroGeo/DPoint.h>

#include <vector>

class CMatrixPoint
{
public:
	CMatrixPoint();
	CMatrixPoint(int nRows, int nCols, const CDPoint& p);
	CMatrixPoint(const CMatrixPoint& src);
	virtual ~CMatrixPoint();

	// Discards the old points; rows x cols points at (0, 0) when both are non-zero.
	virtual void SetSize(int nRows, int nCols);
	void Init(int nRows, int nCols, const CDPoint& p);
	void SetAll(const CDPoint& p);

	int GetRows() const { return m_nRows; }
	int GetCols() const { return m_nCols; }
	BOOL IsEmpty() const { return m_nRows == 0 || m_nCols == 0; }

	CDPoint& operator()(int nRow, int nCol) { return m_points[Index(nRow, nCol)]; }
	const CDPoint& operator()(int nRow, int nCol) const { return m_points[Index(nRow, nCol)]; }
	CDPoint GetAt(int nRow, int nCol) const { return m_points[Index(nRow, nCol)]; }
	void SetAt(int nRow, int nCol, const CDPoint& p) { m_points[Index(nRow, nCol)] = p; }

	CMatrixPoint& operator=(const CMatrixPoint& src);
	BOOL operator==(const CMatrixPoint& other) const;

protected:
	size_t Index(int nRow, int nCol) const
	{
		return static_cast<size_t>(nRow) * static_cast<size_t>(m_nCols) + static_cast<size_t>(nCol);
	}

	int m_nRows;
	int m_nCols;
	std::vector<CDPoint> m_points;
};
