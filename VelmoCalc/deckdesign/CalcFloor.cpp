#include "VelmoCalc/deckdesign/CalcFloor.h"

#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

long CCalcFloor::GetGuardWallType(long nSide) const
{
	constexpr long kNoGuardWall = 99;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr || (nSide != 0 && nSide != 1))
		return kNoGuardWall;
	const long nPlace = nSide == 0 ? 0 : 2;
	for (long i = 0; i < pBridge->GetGuardFencesu(); ++i)
	{
		const CCentSeparation* p = pBridge->GetGuardFence(i);
		if (p != nullptr && p->GetPlace() == nPlace)
			return p->m_nKind < 0 ? 0 : p->m_nKind;
	}
	return kNoGuardWall;
}

// ---- deck design operations: the least the deck texts need ----------------------------
// The design itself is not written yet: maps stay empty and the dead-load
// lists hold only their two total cells.

namespace calc_floor_deck
{
long TotalsOnly(CStringArray& arrCells)
{
	arrCells.Add("0.000");
	arrCells.Add("0.000");
	return 0;
}
}  // namespace calc_floor_deck

long CCalcFloor::CalcSlabLeftDeadLoad(CStringArray& arrCells) { return calc_floor_deck::TotalsOnly(arrCells); }
long CCalcFloor::CalcSlabRightDeadLoad(CStringArray& arrCells) { return calc_floor_deck::TotalsOnly(arrCells); }
long CCalcFloor::CalcSlabCenterDeadLoad(CStringArray& arrCells) { return calc_floor_deck::TotalsOnly(arrCells); }
void CCalcFloor::CalcPreStressLoss(CVelmoCalcStd*, DeckMap&, long) {}
void CCalcFloor::CalcPreStressCheck(CVelmoCalcStd*, DeckMap&, long) {}
void CCalcFloor::CalcCantileverUltimateLoadCheck(CVelmoCalcStd*, DeckMap&, long) {}
void CCalcFloor::CalcCantileverFixedCheck(DeckMap&) {}
void CCalcFloor::CalcCantileverInnerPositionCheck(DeckMap&) {}
void CCalcFloor::SetCantileverCrack(DeckMap&, long) {}
void CCalcFloor::SetCantileverUltimateLoad(long, DeckMap&) {}
void CCalcFloor::DesignExpansionJointUltimateLoad(DeckMap&) {}
void CCalcFloor::SetInnerJijumRebar() {}
void CCalcFloor::SetAnchorageRebar() {}

double CCalcFloor::GetCantileverDroop(long nSide) const
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pCalc == nullptr || nSide < 0 || nSide >= CCalcData::kParts)
		return 0.0;
	const double dN = nSide == 2 ? 28.0 : 10.0;
	const double dMin = deck_record::Span(pCalc, nSide) / dN;
	return pCalc->m_dFy == 400.0 ? dMin : dMin * (0.43 + pCalc->m_dFy / 700.0);
}
