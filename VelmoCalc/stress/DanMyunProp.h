#pragma once
// One check point of a girder: its Bx, whether the girder height varies
// there, the section in force on either side and the design moments of
// both sides.  The calculation manager keeps one list of these per girder
// (rebuilt by the stress check, never stored).

#include "VelmoCalc/stress/SectionJewon.h"

#include <mfc/Afx.h>

class CVelmoCalcStd;
class CPlateBasicIndex;

class CDanMyunProp
{
public:
	CDanMyunProp(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx);
	CDanMyunProp(const CDanMyunProp&) = default;
	CDanMyunProp& operator=(const CDanMyunProp&) = default;
	virtual ~CDanMyunProp() = default;

	// Marks a variable-depth point; never clears the mark.
	void InitCalc();
	// Fills both sides' sections from the plates at the point (or at the
	// girder's end support for a bending point of the upper flange) and
	// numbers them by the frame sections of the girder model, or as extra
	// sections of the calculation manager.
	void SetMaterialIndex();
	int IsByunDanMyun() const { return m_bByunDanMyun ? 1 : 0; }
	// A record governs by the section on its left when only that side is
	// used, or only that side given: it then numbers the stretch that ends on
	// it (the girder's last record closes the girder's last stretch).
	bool GovernsByItsLeft() const
	{
		return (m_JewonRight.m_dWebT == 0.0 && m_JewonLeft.m_dWebT != 0.0) ||
		       (m_JewonLeft.m_bUsed && !m_JewonRight.m_bUsed);
	}
	// The section number of the first side marked used, -1 when neither is.
	long GetIndexUsedMaterial() const;

private:
	void FillSection(CSectionJewon& S, CPlateBasicIndex* pBx, long nSide, bool bKeepBxNull);

public:
	CVelmoCalcStd* m_pCalcStd;
	CPlateBasicIndex* m_pBx;
	int m_bByunDanMyun = 0;
	CSectionJewon m_JewonLeft;
	CSectionJewon m_JewonRight;
	double m_dMomentPosLeft = 0.0;
	double m_dMomentNegLeft = 0.0;
	double m_dMomentPosRight = 0.0;
	double m_dMomentNegRight = 0.0;
	// Why the design moments are the envelope moments themselves, not
	// scaled by the section's stress-ratio factor: the plates that have no
	// allowable stress to form it (CFemStressCalc::GetStressRatioFault).
	// Empty when every factor was formed.
	CString m_strMomentFault;
};
