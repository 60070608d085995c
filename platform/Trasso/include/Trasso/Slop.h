#pragma once
// One superelevation point of a road side: station (mm) and cross slope as
// a fraction (negative when the road falls outward).

#include <mfc/Afx.h>

class CSlop : public CObject
{
	DECLARE_SERIAL(CSlop)
public:
	double m_dStation;
	double m_dSlop;

	CSlop();
	// A copy of *pSrc, or (0, 0) when pSrc is null.
	explicit CSlop(const CSlop* pSrc);
	CSlop(double dStation, double dSlop);
	CSlop(const CSlop& src);
	CSlop& operator=(const CSlop& src);
	~CSlop() override;

	// Record layout (56 bytes, no version): station, slope, then 40 bytes
	// that older readers expect (two int32 0 and four doubles 0.0) and that
	// are read and dropped.
	void Serialize(CArchive& ar) override;
};
