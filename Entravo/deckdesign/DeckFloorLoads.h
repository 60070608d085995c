#pragma once
// The design loads of the deck slab, set in the order the slab calculation
// needs them: live loads of both cantilevers and of the middle, collision
// and wind loads of both edges, the loads at the section centroids, then
// their combinations.  The rebar step and the text step both start from the
// same loads, so they set them through this one sequence.

#include "VelmoCalc/deckdesign/CalcFloor.h"

namespace deck_floor
{
inline void SetDesignLoads(CCalcFloor& floor)
{
	floor.SetLiveLoad(0);
	floor.SetLiveLoad(1);
	floor.SetLiveLoadCenter();
	floor.SetCollisionLoad(0);
	floor.SetCollisionLoad(1);
	floor.SetWindLoad(0);
	floor.SetWindLoad(1);
	for (long nPart = 0; nPart < 3; ++nPart)
		floor.SetCentriodLoad(nPart);
	for (long nPart = 0; nPart < 3; ++nPart)
		floor.SetLoadComposite(nPart);
}
} // namespace deck_floor
