#include "VelmoOutCalc/checklist/XLCheckListSection.h"

CXLCheckListSection::CXLCheckListSection(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* /*pCalcXL*/) : m_pStd(pStd) {}

CXLCheckListSection::~CXLCheckListSection() = default;

void CXLCheckListSection::SetLines(long nLines)
{
	if (nLines == 0)
		m_nRow = 1;
	else
		m_nRow += nLines;
}

// Until their sheets are written the items leave the sheet as the driver
// prepared it.
void CXLCheckListSection::WriteActingStressCheck() {}
void CXLCheckListSection::WriteUltimateStressCheck() {}
void CXLCheckListSection::WriteSectionSummary() {}
void CXLCheckListSection::WriteSpliceCheck() {}
void CXLCheckListSection::WriteWeldCheck() {}
