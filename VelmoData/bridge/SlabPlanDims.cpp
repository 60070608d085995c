#include "VelmoData/bridge/SlabPlanDims.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

namespace bridge_slab
{
double GetThickRefPos(const CDararIzidur* pBridge)
{
	// The slab dimensions step keeps W, the seventh slab value.
	return pBridge != nullptr ? pBridge->m_dSlab[6] : 0.0;
}

double GetOverhangW1(const CDararIzidur* pBridge)
{
	return pBridge != nullptr ? pBridge->m_dSlab[7] : 0.0;
}

double GetHunchSlopeX(const CDararIzidur* pBridge)
{
	return pBridge != nullptr ? pBridge->m_dSlab[4] : 0.0;
}

const CDPointArray& GetHunchPoints(const CDararIzidur* pBridge)
{
	(void)pBridge;
	// Read only: shared by every thread that draws.
	static const CDPointArray kNone;
	return kNone;
}
void KeepOverhangsWithEdgeLines(CDararIzidurApp* pBridge)
{
	if (pBridge == nullptr || pBridge->GetGirdersu() == 0 || pBridge->GetSlabLeft() == nullptr ||
	    pBridge->GetSlabRight() == nullptr)
		return;
	pBridge->m_dWidthSlabLeft = pBridge->GetGirder(0)->m_dGirderCenter - pBridge->GetSlabLeft()->m_dGirderCenter;
	pBridge->m_dWidthSlabRight =
	    pBridge->GetSlabRight()->m_dGirderCenter - pBridge->GetGirder(pBridge->GetGirdersu() - 1)->m_dGirderCenter;
}
}  // namespace bridge_slab
