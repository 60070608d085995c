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
