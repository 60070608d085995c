#pragma once

#include <DavaroGeo/DPoint.h>

#include <algorithm>
#include <cmath>

// Angles, unit ratios and the zero-vector test the geometry routines share.
// One definition each, so that sources compiled together in one batch see
// every name once.
namespace geo
{

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kFourPi = 12.566370614359172;
inline constexpr double kDegPerRad = 57.29577951308232;
inline constexpr double kMmPerM = 1000.0;

// Sine of the turn below which two pieces or edges count as one straight run.
inline constexpr double kStraightSine = 1e-8;
// A point, line or circle this near a circle, a segment end or a plane lies
// on it (mm): the distance that an end distance rounded to four decimals
// rounds away.
inline constexpr double kTouchDistance = 0.00005;

// The square direction: a line crossing the girder at right angles.
inline const CDPoint kSquare(0.0, 1.0);

// Exactly the null vector: a direction that cannot be normalised.
inline bool IsZeroPoint(const CDPoint& p)
{
	return p.x == 0.0 && p.y == 0.0;
}

// v of unit length; the null vector stays as it is.
inline CDPoint UnitOf(const CDPoint& v)
{
	const double len = std::hypot(v.x, v.y);
	return len == 0.0 ? v : CDPoint(v.x / len, v.y / len);
}

// The direction of v, counter-clockwise from +x, in [0, 2 pi); 0 for the null vector.
inline double AngleOf(const CDPoint& v)
{
	const double len = std::hypot(v.x, v.y);
	if (len == 0.0)
		return 0.0;
	const double a = std::acos(std::clamp(v.x / len, -1.0, 1.0));
	return v.y < 0.0 ? 2.0 * kPi - a : a;
}

inline CDPoint Mid(const CDPoint& a, const CDPoint& b)
{
	return CDPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

} // namespace geo
