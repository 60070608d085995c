#pragma once
// Check list: deck slab, reactions and warping torsion.
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLCheckListFloor : public CVelmoOutCalcXL
{
public:
	CXLCheckListFloor(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLCheckListFloor() override = default;

	virtual void WriteFloorCheck() {}
	virtual void WriteReactionCheck() {}
	virtual void WriteWarpingCheck() {}

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
