#pragma once
// Check list: section stresses, outline, splices and welds.
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLCheckListSection : public CVelmoOutCalcXL
{
public:
	CXLCheckListSection(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLCheckListSection() override = default;

	virtual void WriteActingStressCheck() {}
	virtual void WriteUltimateStressCheck() {}
	virtual void WriteSectionSummary() {}
	virtual void WriteSpliceCheck() {}
	virtual void WriteWeldCheck() {}

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
