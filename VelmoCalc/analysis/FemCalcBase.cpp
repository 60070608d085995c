#include "VelmoCalc/analysis/FemCalcBase.h"

#include "VelmoData/bridge/DataManage.h"

#include <Steelrol/BMCreator.h>

CDararIzidurApp* CFemCalcBase::GetBridge() const { return m_pDataManage ? m_pDataManage->GetBridge() : nullptr; }

CCalcData* CFemCalcBase::GetCalcData() const { return m_pDataManage ? m_pDataManage->GetCalcData() : nullptr; }

CTStandard* CFemCalcBase::GetStatus() const
{
	CBMCreator* pBM = m_pDataManage ? m_pDataManage->GetBMStandard() : nullptr;
	return pBM ? pBM->m_pTStandard : nullptr;
}
