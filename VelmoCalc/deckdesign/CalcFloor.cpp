#include "VelmoCalc/deckdesign/CalcFloor.h"

CCalcFloor::CCalcFloor(CDataManage* pDataManage)
    : m_pDataManage(pDataManage), m_dMomentPreDead{0.0, 0.0, 0.0}, m_dMomentPostDead{0.0, 0.0, 0.0},
      m_nTypeHDanOuter(0), m_dUnitWeightConc(0.0)
{
}

// ---- checks of the prestressed deck: designed with the prestress, later ----
void CCalcFloor::CalcPreStressLoss(CVelmoCalcStd*, DeckMap&, long) {}
void CCalcFloor::CalcPreStressCheck(CVelmoCalcStd*, DeckMap&, long) {}
void CCalcFloor::CalcCantileverUltimateLoadCheck(CVelmoCalcStd*, DeckMap&, long) {}
void CCalcFloor::CalcCantileverFixedCheck(DeckMap&) {}
void CCalcFloor::SetCantileverUltimateLoad(long, DeckMap&) {}
void CCalcFloor::DesignExpansionJointUltimateLoad(DeckMap&) {}
void CCalcFloor::SetAnchorageRebar() {}
