#pragma once
// The deck slab chapters (3.x), reinforced-concrete and prestressed.
// Its sheets are written as the chapter is built; until then each entry point
// leaves the sheet as the template has it.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLDesignFloor : public CVelmoOutCalcXL
{
public:
	CXLDesignFloor(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL) : m_pStd(pStd), m_pCalcXL(pCalcXL) {}
	~CXLDesignFloor() override = default;

	virtual void WriteCantilever(long bLeft) { (void)bLeft; }
	virtual void WriteCenterSpan() {}
	virtual void WriteEmpiricalDesign() {}
	virtual void WriteSupportRebarRatio() {}
	virtual void WriteExpansionJointCantilever() {}
	virtual void WriteUltimateCheck() {}
	virtual void WriteAnchorageReinforcement() {}
	virtual long WritePrestressLoss() { return 0; }
	virtual void WriteSlabStressCheck(long* pResult) { (void)pResult; }
	virtual void WriteDistributionRebar(CString strTitle) { (void)strTitle; }
	virtual void WriteFemDesignData() {}
	virtual void WriteFemLoadCalc() {}
	virtual void WriteFemForceSummary() {}
	virtual void WriteFemPrestressLoss() {}
	virtual void WriteFemSlabStress() {}
	virtual void WriteFemUltimateCheck() {}
	virtual void WriteFemAnchorageDesign() {}
	virtual void WriteFemSupportRebarRatio() {}
	virtual void WriteFemGirderEndSlab() {}

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pCalcXL;
	long m_nRow = 1;
};
