#pragma once
// Check list: shear connectors.
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLCheckListStud : public CVelmoOutCalcXL
{
public:
	CXLCheckListStud(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLCheckListStud() override = default;

	virtual void WriteStudCheck() {}

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
