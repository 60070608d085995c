#pragma once
// Barrier outlines of the reinforcement tests, in cross-section mm:
//   - six vertices, traffic face on the left (direction 0): a vertical
//     toe 75 high, the lower slope to 330, the upper slope to the flat
//     top at 1080, a vertical back face;
//   - the same mirrored, traffic face on the right (direction 1);
//   - eight vertices (type 3) from (0, 0) to (400, 0);
//   - four vertices, an upright wall 200 wide and 1000 high (type 4).

#include "VelmoData/deckdata/GuardFenceRebar.h"

#include <initializer_list>

namespace velmo_test
{
inline CDPointArray GuardOutline(std::initializer_list<CDPoint> pts)
{
	CDPointArray a;
	for (const CDPoint& p : pts)
		a.Add(p);
	return a;
}

inline CDPointArray GuardOutlineSix()
{
	return GuardOutline({{0, 0}, {0, 75}, {180, 330}, {230, 1080}, {430, 1080}, {430, 0}});
}

inline CDPointArray GuardOutlineSixMirrored()
{
	return GuardOutline({{-430, 0}, {-430, 1080}, {-230, 1080}, {-180, 330}, {0, 75}, {0, 0}});
}

inline CDPointArray GuardOutlineEight()
{
	return GuardOutline({{0, 0}, {40, 200}, {120, 700}, {150, 900}, {250, 900}, {280, 700}, {360, 200}, {400, 0}});
}

inline CDPointArray GuardOutlineFour()
{
	return GuardOutline({{0, 0}, {0, 1000}, {200, 1000}, {200, 0}});
}

// A barrier of the type on the outline with the type's defaults.
inline void MakeGuardFence(CGuardFenceRebar& gf, int nType, const CDPointArray& outline)
{
	gf.SetConcPosition(outline);
	gf.SetTypePlacingRebar(nType);
	gf.SetDataDefault(1);
}
}  // namespace velmo_test
