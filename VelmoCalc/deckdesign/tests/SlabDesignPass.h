// One pass of the slab design over the three deck portions, as the deck
// design steps run it one after the other: thickness, dead, live, collision,
// wind and centrifugal loads, their combination, the cantilever bars and
// cracks and the bars over the interior supports.
#pragma once

#include "VelmoCalc/deckdesign/CalcFloor.h"

#include <mfc/Afx.h>

namespace velmo_test
{
// Thickness, dead loads, live, collision, wind and centrifugal loads and
// their combination, in the calling order of the design steps.
inline void RunSlabDesignLoads(CCalcFloor& floor)
{
	for (long n = 0; n < 3; ++n)
		floor.SetSlabMinThick(n);
	CStringArray lines;
	floor.CalcSlabLeftDeadLoad(lines);
	floor.CalcSlabRightDeadLoad(lines);
	floor.CalcSlabCenterDeadLoad(lines);
	floor.SetDesignLoads();
}

inline void RunSlabDesignPass(CCalcFloor& floor)
{
	RunSlabDesignLoads(floor);
	for (long n = 0; n < 3; ++n)
		floor.SetCantileverRebar(n, 0);
	CCalcFloor::DeckMap map;
	floor.SetCantileverCrack(map, 0);
	floor.SetCantileverCrack(map, 1);
	floor.SetInnerJijumRebar();
}
}  // namespace velmo_test
