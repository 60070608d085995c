#pragma once
// Crossings of segments and circles, shared by the region trims of the
// drawing edits and of the arc records.  Private to the drawing library.

#include <DavaroGeo/DPoint.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace DavaroCrossings
{
constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// Crossings of the segment p0-p1 with the segment a-b, as parameters on p0-p1.
inline void SegSeg(const CDPoint& p0, const CDPoint& p1, const CDPoint& a, const CDPoint& b, std::vector<double>& t)
{
	const CDPoint r = p1 - p0, s = b - a;
	const double den = r.Cross(s);
	if (den == 0.0)
		return;
	const double u = (a - p0).Cross(s) / den, v = (a - p0).Cross(r) / den;
	if (u > 0.0 && u < 1.0 && v >= 0.0 && v <= 1.0)
		t.push_back(u);
}

// Where the line a + u (b - a) meets the circle (c, r): the two parameters u
// (equal when it touches); false when it misses or a and b coincide.
inline bool LineCircle(const CDPoint& a, const CDPoint& b, const CDPoint& c, double r, double u[2])
{
	const CDPoint d = b - a, f = a - c;
	const double A = d.Dot(d), B = 2 * f.Dot(d), C = f.Dot(f) - r * r;
	if (A == 0.0)
		return false;
	const double disc = B * B - 4 * A * C;
	if (disc < 0.0)
		return false;
	const double sq = std::sqrt(disc);
	u[0] = (-B - sq) / (2 * A);
	u[1] = (-B + sq) / (2 * A);
	return true;
}

// Crossings of the circle (c, r) with the segment a-b (bInfinite: the whole line), as angles.
inline void CircleSeg(const CDPoint& c, double r, const CDPoint& a, const CDPoint& b, bool bInfinite, std::vector<double>& ang)
{
	double u[2];
	if (!LineCircle(a, b, c, r, u))
		return;
	for (double ui : u)
		if (bInfinite || (ui >= 0.0 && ui <= 1.0))
		{
			const CDPoint p = a + (b - a) * ui;
			ang.push_back(std::atan2(p.y - c.y, p.x - c.x));
		}
}

// Crossings of the segment with the circle (c, r), as parameters.
inline void SegCircle(const CDPoint& p0, const CDPoint& p1, const CDPoint& c, double r, std::vector<double>& t)
{
	double u[2];
	if (!LineCircle(p0, p1, c, r, u))
		return;
	for (double ui : u)
		if (ui > 0.0 && ui < 1.0)
			t.push_back(ui);
}

// Where the circle (c0, r0) meets the circle (c1, r1), as angles on the first.
inline void CircleCircle(const CDPoint& c0, double r0, const CDPoint& c1, double r1, std::vector<double>& ang)
{
	const double d = (c1 - c0).GetLength();
	if (d == 0.0 || d > r0 + r1 || d < std::fabs(r0 - r1))
		return;
	const double a = (r0 * r0 - r1 * r1 + d * d) / (2 * d);
	const double h = std::sqrt(std::max(0.0, r0 * r0 - a * a));
	const double base = std::atan2(c1.y - c0.y, c1.x - c0.x), off = std::atan2(h, a);
	ang.push_back(base - off);
	ang.push_back(base + off);
}

} // namespace DavaroCrossings
