#pragma once
// The vertical and horizontal web stiffeners of a girder at a Bx: spacing
// ratio, least width and thickness, required against provided stiffness,
// and for the horizontal stiffeners the least web thickness for the number
// of rows and the recommended heights of the rows.  One object serves a
// run of Bx: each Set… call keeps only its own last results.  Units mm, mm⁴.
// The provided stiffness counts one plate (ts·bs³/3) also for stiffeners on
// both faces of the web.

#include <mfc/Afx.h>

class CPlateBasicIndex;
class CVelmoCalcStd;

class CDesignStiff : public CObject
{
public:
	explicit CDesignStiff(CVelmoCalcStd* pCalcStd);
	~CDesignStiff() override = default;
	CDesignStiff(const CDesignStiff&) = delete;
	CDesignStiff& operator=(const CDesignStiff&) = delete;

	void SetVerStiff(CPlateBasicIndex* pBx);
	void SetHorStiff(CPlateBasicIndex* pBx);

	// Vertical stiffener.
	CString m_strVerMaterial;
	double m_dSpacing;
	double m_dABMax;
	double m_dAB;
	double m_dStiffWidth;
	double m_dWidthMin;
	double m_dStiffThick;
	double m_dThickMin;
	double m_dWebHeight;
	double m_dWebThick;
	double m_dIUse;
	double m_dIReq;

	// Horizontal stiffener.
	CString m_strHorMaterial;
	double m_dHSpacing;
	long m_nHRows;
	double m_dHWebThick;
	double m_dHWebThickMin;
	double m_dHStiffWidth;
	double m_dHStiffThick;
	double m_dHIUse;
	double m_dHIReq;
	CString m_strHPosition;
	double m_dHWebHeight;
	CVelmoCalcStd* m_pCalcStd;

private:
	void ClearVer();
	void ClearHor();
};
