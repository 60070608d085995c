#include "VelmoCalc/deckdesign/CalcFloor.h"

#include "VelmoCalc/deckdesign/DeckRecord.h"

// Rebar, crack and interior-support checks (being written).
void CCalcFloor::SetCantileverRebar(long, long) {}
void CCalcFloor::SetCantileverCrack(DeckMap&, long) {}
void CCalcFloor::SetInnerJijumRebar() {}
void CCalcFloor::CalcCantileverInnerPositionCheck(DeckMap&) {}

double CCalcFloor::GetCantileverDroop(long nSide) const
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pCalc == nullptr || nSide < 0 || nSide >= CCalcData::kParts)
		return 0.0;
	const double dN = nSide == 2 ? 28.0 : 10.0;
	const double dMin = deck_record::Span(pCalc, nSide) / dN;
	return pCalc->m_dFy == 400.0 ? dMin : dMin * (0.43 + pCalc->m_dFy / 700.0);
}
