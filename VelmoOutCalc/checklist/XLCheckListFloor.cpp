#include "VelmoOutCalc/checklist/XLCheckListFloor.h"

#include "VelmoCalc/deckdesign/DeckMapSource.h"

CXLCheckListFloor::CXLCheckListFloor(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* /*pCalcXL*/) : m_pStd(pStd) {}

CXLCheckListFloor::~CXLCheckListFloor() = default;

void CXLCheckListFloor::SetLines(long nLines)
{
	if (nLines == 0)
		m_nRow = 1;
	else
		m_nRow += nLines;
}

const CDeckMapSource& CXLCheckListFloor::GetDeckMaps() const
{
	return m_pDeckMaps ? *m_pDeckMaps : CDeckMapSource::Default();
}

void CXLCheckListFloor::WriteFloorCheck() {}
void CXLCheckListFloor::WriteReactionCheck() {}
void CXLCheckListFloor::WriteWarpingCheck() {}
void CXLCheckListFloor::WriteFloorDesignCode() {}
void CXLCheckListFloor::WriteFloorPrestress() {}
void CXLCheckListFloor::WriteEmpiricalTable() {}
void CXLCheckListFloor::WriteEmpiricalTableFrame() {}
double CXLCheckListFloor::GetCantileverDeflection(long, CString) { return 0.0; }
void CXLCheckListFloor::GetCantileverElements(CFEMManage*, long, CPtrArray&) {}
void CXLCheckListFloor::GetMaxUpperFlangeWidth(double& dWidth, double& dThick) { dWidth = dThick = 0.0; }
double CXLCheckListFloor::GetAllowDeflection(long) { return 0.0; }
double GetRebarAreaByDia(unsigned int) { return -1.0; }
