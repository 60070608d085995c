#pragma once
// The design conditions and the section assumption (chapters 1 and 2).
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLDesignCondition : public CVelmoOutCalcXL
{
public:
	CXLDesignCondition(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLDesignCondition() override = default;

	virtual void WriteDesignConditions() {}
	virtual void WriteLoadConditions() {}
	virtual void WriteSectionAssumption() {}

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
