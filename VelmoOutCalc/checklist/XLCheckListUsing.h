#pragma once
// Check list: expansion joint, fatigue and deflection.
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLCheckListUsing : public CVelmoOutCalcXL
{
public:
	CXLCheckListUsing(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLCheckListUsing() override = default;

	virtual void WriteExpansionJointCheck() {}
	virtual void WriteFatigueCheck() {}
	virtual void WriteDeflectionCheck() {}

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
