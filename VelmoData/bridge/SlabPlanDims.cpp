#include "VelmoData/bridge/SlabPlanDims.h"

namespace bridge_slab
{
double GetThickRefPos(const CDararIzidur* pBridge)
{
	(void)pBridge;
	return 0.0;
}

const CDPointArray& GetHunchPoints(const CDararIzidur* pBridge)
{
	(void)pBridge;
	// Read only: shared by every thread that draws.
	static const CDPointArray kNone;
	return kNone;
}
}  // namespace bridge_slab
