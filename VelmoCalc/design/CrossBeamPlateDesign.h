#pragma once
// What the support and the intermediate cross-beam designs share: the three
// plate records (upper flange, lower flange, web) with the frame forces and
// the stiffener records of the cross beam, the section figures and the
// allowables worked from the plates, the least thicknesses, and the sums
// over the three plates.  The records are owned here.  Units mm, N, N·mm,
// N/mm².

#include "VelmoCalc/design/DesignAtBx.h"

#include <mfc/Afx.h>

class CCrossBeamJewon;
class CCrossBeamHorStiff;
class CCrossBeamVerStiff;
class CFrameElementLoad;
class CPlateBasicIndex;
class CVelmoCalcStd;

class CCrossBeamPlateDesign : public CDesignAtBx
{
public:
	~CCrossBeamPlateDesign() override;

	double GetTotSectionArea() const;
	double GetTotSectionAY() const;
	double GetTotSectionAY2() const;
	double GetTotSectionIo() const;
	long GetHorStiff() const { return m_nHStiffRows; }

	long m_nHStiffRows;
	double m_dWebThickMin;
	double m_dUpperThickMin, m_dLowerThickMin;
	double m_dGirderSpace;
	double m_dYo;
	double m_dI;
	double m_dYu, m_dYl;
	double m_dFcaLocal;
	double m_dFca;
	// Why m_dFca is 0 (no compression allowable); empty when there is one.
	CString m_strFcaFault;
	double m_dFta;
	double m_dTaua;
	CCrossBeamJewon* m_pUpperFlange;
	CCrossBeamJewon* m_pLowerFlange;
	CCrossBeamJewon* m_pWeb;
	CFrameElementLoad* m_pFrameLoad;
	CCrossBeamVerStiff* m_pVerStiff;
	CCrossBeamHorStiff* m_pHorStiff;

protected:
	CCrossBeamPlateDesign(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx);

	// The plate, frame-force and stiffener records, the plates made with the
	// member marks of the web and the flanges.
	void NewParts(long nMarkWeb, long nMarkUpper, long nMarkLower);
	// Only a cross beam of the plate detail type at the Bx is designed.
	bool IsPlateCrossBeam() const;
};
