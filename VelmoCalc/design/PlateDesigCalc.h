#pragma once
// Member design of the plate girders.  So far: the largest girder height
// over a stretch of a girder, which the web check of the section change
// step reads.

#include <mfc/Afx.h>

class CDataManage;
class CPlateBasicIndex;
class CVelmoCalcStd;

class CPlateDesigCalc
{
public:
	CPlateDesigCalc(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd);
	virtual ~CPlateDesigCalc() = default;
	CPlateDesigCalc(const CPlateDesigCalc&) = delete;
	CPlateDesigCalc& operator=(const CPlateDesigCalc&) = delete;

	// The largest girder height of girder nG at its cross-member, stiffener,
	// jack-up and support-stiffener points (mask 0x6C000) from dStaStt to
	// dStaEnd; 0 when none lies there.  pBx is the caller's Bx of the
	// stretch (kept for the callers; the girder decides).
	double GetMaxGirderHight(CPlateBasicIndex* pBx, long nG, double dStaStt, double dStaEnd) const;

	CDataManage* m_pDataManage;
	CVelmoCalcStd* m_pCalcStd;
};
