#pragma once
// Matrix of plane points, row-major: the bolt-hole layouts of cross beams
// and splices (one row per bolt row).

#include "common/table/RowMajorCells.h"

#include <DavaroGeo/DPoint.h>

#include <vector>

class CMatrixPoint : public TRowMajorCells<CDPoint>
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

	CDPoint GetAt(int nRow, int nCol) const { return m_cells[Index(nRow, nCol)]; }
	void SetAt(int nRow, int nCol, const CDPoint& p) { m_cells[Index(nRow, nCol)] = p; }

	CMatrixPoint& operator=(const CMatrixPoint& src);
	BOOL operator==(const CMatrixPoint& other) const;
};
