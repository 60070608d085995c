/*
 * Starts the slab design object with zeroed moments and a borrowed data root.
 */
#include "VelmoCalc/deckdesign/CalcFloor.h"

CCalcFloor::CCalcFloor(CDataManage* pDataManage)
    : m_pDataManage(pDataManage), m_dMomentPreDead{0.0, 0.0, 0.0}, m_dMomentPostDead{0.0, 0.0, 0.0},
      m_nTypeHDanOuter(0), m_dUnitWeightConc(0.0)
{
}
