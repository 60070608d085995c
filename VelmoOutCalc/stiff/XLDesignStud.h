#pragma once
// The shear connector chapters (8.x).
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLDesignStud : public CVelmoOutCalcXL
{
public:
	CXLDesignStud(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLDesignStud() override = default;

	virtual void WriteBlockConnector() {}
	virtual void WriteHorizontalShearRebar() {}
	virtual void WriteStudDesign() {}

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
