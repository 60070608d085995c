#pragma once
// Kept by the report manager; writes nothing.
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLDesignStringer : public CVelmoOutCalcXL
{
public:
	CXLDesignStringer(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLDesignStringer() override = default;


	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
