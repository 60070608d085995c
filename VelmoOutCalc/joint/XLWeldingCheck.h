#pragma once
// The weld chapter (5.2).
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLWeldingCheck : public CVelmoOutCalcXL
{
public:
	CXLWeldingCheck(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLWeldingCheck() override = default;

	virtual void WriteWeld() {}

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
