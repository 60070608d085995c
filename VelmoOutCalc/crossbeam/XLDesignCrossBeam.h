#pragma once
// Cross beams and bracing (7.x); the chapter counter runs across their sheets.
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLDesignCrossBeam : public CVelmoOutCalcXL
{
public:
	CXLDesignCrossBeam(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLDesignCrossBeam() override = default;

	virtual void WriteCrossBeam(CStringArray& arrSheet, long* pChapter) { (void)arrSheet; (void)pChapter; }
	virtual void WriteVBracing(CStringArray& arrSheet, long* pChapter) { (void)arrSheet; (void)pChapter; }
	virtual void WriteHBracing(CStringArray& arrSheet, long* pChapter) { (void)arrSheet; (void)pChapter; }
	virtual void WriteCrossBeamConnection(long nChapter) { (void)nChapter; }
	virtual void SetXLControl(CXLControl* pXL) { m_pXL = pXL; }

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
