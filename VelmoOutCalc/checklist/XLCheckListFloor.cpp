#include "VelmoOutCalc/checklist/XLCheckListFloor.h"

#include "VelmoCalc/deckdesign/DeckMapSource.h"

CXLCheckListFloor::CXLCheckListFloor(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* /*pCalcXL*/) : m_pStd(pStd) {}

CXLCheckListFloor::~CXLCheckListFloor() = default;

const CDeckMapSource& CXLCheckListFloor::GetDeckMaps() const
{
	return m_pDeckMaps ? *m_pDeckMaps : CDeckMapSource::Default();
}

