#pragma once
// Camber and the expansion joint (10, 11).
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLEtcCheck : public CVelmoOutCalcXL
{
public:
	CXLEtcCheck(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLEtcCheck() override = default;

	virtual void WriteCamber() {}
	virtual void WriteExpansionJoint(long nKind) { (void)nKind; }

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
