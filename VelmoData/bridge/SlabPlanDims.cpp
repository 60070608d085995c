#include "VelmoData/bridge/SlabPlanDims.h"

#include "VelmoData/bridge/DararIzidur.h"

namespace bridge_slab
{
double GetThickRefPos(const CDararIzidur* pBridge)
{
	// The slab dimensions step keeps W, the seventh slab value.
	return pBridge != nullptr ? pBridge->m_dSlab[6] : 0.0;
}

const CDPointArray& GetHunchPoints(const CDararIzidur* pBridge)
{
	(void)pBridge;
	// Read only: shared by every thread that draws.
	static const CDPointArray kNone;
	return kNone;
}
}  // namespace bridge_slab
