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

