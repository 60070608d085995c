#include "VelmoCalc/deckdesign/CalcFloor.h"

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
