#pragma once
// The stiffener chapters (6.x); the web stiffeners make and list their own sheets.
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLDesignStiff : public CVelmoOutCalcXL
{
public:
	CXLDesignStiff(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLDesignStiff() override = default;

	virtual void WriteWebStiffener(CStringArray& arrSheet) { (void)arrSheet; }
	virtual void WriteSupportStiffener(CStringArray& arrSheet, long bPier) { (void)arrSheet; (void)bPier; }
	virtual void WriteJackUpStiffener(CStringArray& arrSheet, long bPier) { (void)arrSheet; (void)bPier; }

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
