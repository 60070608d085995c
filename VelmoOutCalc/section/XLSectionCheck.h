#pragma once
// The section checks of chapter 4.7 and the section outline of 4.8.  Each
// kind of check makes and lists its own sheets as the chapter is built;
// until then a check adds no sheet.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLSectionCheck : public CVelmoOutCalcXL
{
public:
	CXLSectionCheck(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLSectionCheck() override = default;

	// Kinds 0 to 9: positive and negative moment, at field splices,
	// additional, varying-section additional and user-added sections, each
	// positive then negative.
	virtual void SectionCheck(long nKind, CStringArray& arrSheet) { (void)nKind; (void)arrSheet; }
	// The section outline on the active sheet "4.8 단면요약도".
	virtual void SectionOutLine() {}
	// The user's own section check asked for from the main window.
	virtual void SectionUserCheck() {}
	virtual void SetXLControl(CXLControl* pXL) { m_pXL = pXL; }

	CVelmoOutCalcStd* m_pStd;
	long m_nRow = 1;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	CStringArray m_arrTitle;
};
