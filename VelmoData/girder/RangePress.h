#pragma once
// Compression ranges of a girder: two runs of ranges laid end to end from
// the girder start, one for the upper and one for the lower part of the
// web, each range compressed or not.  The horizontal web stiffener rows of
// a part apply only where that part is in compression.
//
// Archive of a range: int version 0, int compressed flag, double length.
// Archive of the set: int version 0, then for the upper and the lower run
// an int count and each range.

#include <mfc/Afx.h>

class CPlateBasicIndex;

class CRangePressData : public CObject
{
public:
	CRangePressData() : m_bCompress(TRUE), m_dLength(0.0) {}
	CRangePressData(const CRangePressData& src) : CObject() { *this = src; }
	~CRangePressData() override;
	CRangePressData& operator=(const CRangePressData& src)
	{
		m_bCompress = src.m_bCompress;
		m_dLength = src.m_dLength;
		return *this;
	}
	void Serialize(CArchive& ar) override;

	BOOL m_bCompress;
	double m_dLength;  // mm along the girder
};

class CRangePress
{
public:
	// Far above any girder's ranges; a larger stored count is damage.
	static constexpr long kMaxRanges = 10000;

	CRangePress() = default;
	CRangePress(const CRangePress& src) { *this = src; }
	virtual ~CRangePress();
	CRangePress& operator=(const CRangePress& src);

	// Resizes the upper (bUpper) or lower run to n; a negative n does nothing.
	void MakeArray(long n, BOOL bUpper);
	// The part of the web at the Bx is compressed: the Bx belongs to the
	// first range that ends more than 6 mm beyond it; empty runs and Bx
	// beyond the last range are compressed.
	BOOL IsCompressOnBox(BOOL bUpper, CPlateBasicIndex* pBx) const;
	void Serialize(CArchive& ar);

	CRangePressData* GetRange(BOOL bUpper, long n) const;
	// The compression flag of range n of the first (upper) or second run;
	// the caller keeps n inside the run.
	BOOL IsCompress(BOOL bFirst, long n) const
	{
		return static_cast<CRangePressData*>((bFirst ? m_arrUpper : m_arrLower).GetAt(n))->m_bCompress;
	}
	long GetSize(BOOL bUpper) const { return static_cast<long>((bUpper ? m_arrUpper : m_arrLower).GetSize()); }

	CObArray m_arrUpper;
	CObArray m_arrLower;
};
