#pragma once
// The angle of a plan direction, shared by the bracing sheets' rotated views
// and texts.

#include <DavaroGeo/DPoint.h>

#include <algorithm>
#include <cmath>

namespace steel_sheets
{
// Radians of a direction counter-clockwise from +x, 0 to 2π; 0 for a
// direction of zero length.
inline double DirectionAngle(CDPoint v)
{
	const double len = std::hypot(v.x, v.y);
	if (!(len > 0))
		return 0.0;
	double a = std::acos(std::max(-1.0, std::min(1.0, v.x / len)));
	if (v.y < 0)
		a = 2 * M_PI - a;
	return a;
}
} // namespace steel_sheets
