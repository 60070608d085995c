#pragma once
// The angle of a support direction as the exchange files carry it.

#include <DavaroGeo/DPoint.h>

#include <cmath>

namespace velmo_exchange
{
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kRadPerDeg = 0.017453292519943295;

// Degrees of the direction (x, y): arccos(x / len), 2 pi minus that when y
// is negative; 0 for (0, 0).
inline double SupportAngleDeg(const CDPoint& v)
{
	if (v.x == 0.0 && v.y == 0.0)
		return 0.0;
	const double len = std::sqrt(v.x * v.x + v.y * v.y);
	if (len == 0.0)
		return 0.0;
	double r = v.x / len;
	r = r > 1.0 ? 1.0 : (r < -1.0 ? -1.0 : r);
	double a = std::acos(r);
	if (v.y < 0.0)
		a = 2.0 * 3.14159265358979323846 - a;
	return a * kDegPerRad;
}

inline CDPoint DirectionOfDeg(double dDeg)
{
	const double a = dDeg * kRadPerDeg;
	return CDPoint(std::cos(a), std::sin(a));
}
}  // namespace velmo_exchange
