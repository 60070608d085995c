#pragma once

#include <mfc/Afx.h>

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DPointArray.h>

// Bars placed by blocks of equal spacing: each block is (count, spacing),
// held as x and y of a point.  Only the first m_nCountBlock blocks count
// (fewer when the list is shorter).
class CPlaceRebarByBlock
{
public:
	CPlaceRebarByBlock() = default;
	CPlaceRebarByBlock(const CPlaceRebarByBlock& src) = default;
	CPlaceRebarByBlock& operator=(const CPlaceRebarByBlock& src) = default;
	virtual ~CPlaceRebarByBlock() = default;

	// Appends a block and counts it.
	void AddBlock(double dCount, double dSpacing);
	// The number of blocks that count.
	long GetCountBlock() const;
	// Block i as (count, spacing); (0, 0) outside the blocks that count.
	CDPoint GetBlock(long i) const;
	// Sum of count × spacing over the blocks that count.
	double GetLength() const;
	void RemoveAll();

	long m_nCountBlock = 0;
	CDPointArray m_xyArr;
};
