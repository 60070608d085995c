#pragma once
// The section stress check's calculator: made on the stack from the data
// root and the calculation manager; owns nothing.  It reads the condensed
// frame results of the calculation manager and fills its section-change
// records.

#include <mfc/Afx.h>

class CDataManage;
class CVelmoCalcStd;
class CPlateBasicIndex;

class CFemStressCalc
{
public:
	CFemStressCalc(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd)
	    : m_pDataManage(pDataManage), m_pCalcStd(pCalcStd)
	{
	}
	virtual ~CFemStressCalc() = default;
	CFemStressCalc(const CFemStressCalc&) = delete;
	CFemStressCalc& operator=(const CFemStressCalc&) = delete;

	// Design-section intervals and the section-change records of a girder;
	// built with the stress check, nothing yet.
	void SetSectionGugan(long nG);
	void SetSectionSplice(long nG);
	void MakeDanmyunMomentData(long nG);
	// The design-section number at a frame joint; -1 until the check is built.
	long GetSectionIDByJoint(long nJoint);

	// -1 when the girder is deeper before the Bx than after it, 1 when shallower, 0 when the depth does
	// not change there (or the Bx is a bending point of the upper flange).
	long GetByunDanStyle(CPlateBasicIndex* pBx) const;
	// The station that evaluates the Bx inside the right frame element: one
	// millimetre into the girder's side of a constant-depth point.
	double GetStationCheckPos(CPlateBasicIndex* pBx) const;
	double GetStationCheckPos(long nG, double dSta) const;

	CDataManage* m_pDataManage;
	CVelmoCalcStd* m_pCalcStd;
};
