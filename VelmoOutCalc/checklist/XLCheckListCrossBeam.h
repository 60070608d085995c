#pragma once
// Check list: cross beams and bracing.
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLCheckListCrossBeam : public CVelmoOutCalcXL
{
public:
	CXLCheckListCrossBeam(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLCheckListCrossBeam() override = default;

	virtual void WriteCrossBeamCheck() {}
	virtual void WriteBracingCheck() {}

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
