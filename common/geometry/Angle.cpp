/*
 * Computes plane angles, turn and side tests, and lengths and areas along circles and curves. The
 * side tests reduce to the sign from GetTurnDirection, and the arc functions build on it or on
 * GetAngleBetweenDirections. The functions share no state beyond constants. Most zero cases are
 * answered before a division, so callers get a plain value for degenerate input.
 */
#include "common/geometry/Angle.h"

#include "common/geometry/Intersect.h"
#include <DavaroGeo/Vector.h>

#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{
using geo::kPi;
using geo::kTwoPi;
using geo::kDegPerRad;
// Reach of the helper point along a ray for the side tests.
const double kRayReach = 100.0;
} // namespace

double GetAngleBetweenDirections(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3)
{
	const CDPoint u = p1 - p2;
	const CDPoint w = p3 - p2;
	const double a = u.RotateInv(w).GetAngleRadian();
	// Brings a reflex angle to its signed form: 3pi/2 becomes -pi/2. Exactly pi stays, as the test
	// is strict.
	if (a > kPi)
		return a - kTwoPi;
	return a;
}

int GetTurnDirection(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3)
{
	// Cross product of the two legs: (0,0), (1,0), (1,1) gives 1. Zero counts as -1, and the side
	// tests below rely on that to include their line.
	const double s = (p2.x - p1.x) * (p3.y - p2.y) - (p3.x - p2.x) * (p2.y - p1.y);
	return s > 0.0 ? 1 : -1;
}

int GetVectorTurnDirection(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& n)
{
	const double s = (p2 - p1).Cross(p3 - p2).Dot(n);
	return s > 0.0 ? 1 : -1;
}

BOOL IsXyRightOfRay(CDPoint p, CDPoint d, CDPoint q)
{
	// The reach scales the cross product but not its sign. A zero d gives 0, so every q then
	// counts as right.
	const CDPoint b = p + d * kRayReach;
	return GetTurnDirection(p, b, q) == -1 ? TRUE : FALSE;
}

BOOL IsXyAheadOfPoint(CDPoint p, CDPoint d, CDPoint q)
{
	// Starts to the right of d and runs to p, so "ahead" becomes "right of". For d = (1,0) at the
	// origin, q = (1,0) gives a negative product and TRUE.
	const CDPoint a = p + CDPoint(d.y, -d.x) * kRayReach;
	return GetTurnDirection(a, p, q) == -1 ? TRUE : FALSE;
}

BOOL IsAngleWithinArc(double theta, double start, double end)
{
	const CDPoint dTheta(std::cos(theta), std::sin(theta));
	const CDPoint dStart(std::cos(start), std::sin(start));
	const CDPoint dEnd(std::cos(end), std::sin(end));
	// Both angles are measured from start, so an arc across zero works: from 350 to 10 degrees,
	// theta 0 compares 10 with 20.
	const double alpha = dStart.RotateInv(dTheta).GetAngleRadian();
	const double beta = dStart.RotateInv(dEnd).GetAngleRadian();
	return alpha <= beta ? TRUE : FALSE;
}

double NormalizeAngle(double angle, int bRadian)
{
	const double c = bRadian ? kTwoPi : 360.0;
	// The quotient is truncated as a double, so angles beyond the 32-bit
	// integer range are brought round as well.
	if (angle > 0.0 && angle > c)
		return angle - c * std::trunc(angle / c);
	// One turn more than the whole ones: -30 gives 330, and -360 gives 360, not 0.
	if (angle < 0.0)
		return angle + c * (std::trunc(std::fabs(angle) / c) + 1.0);
	return angle;
}

double GetEllipseParamAngle(double theta, double a1, double a2, unsigned short flag)
{
	const double A = flag ? a2 : a1;
	const double B = flag ? a1 : a2;
	const double c = std::cos(theta);
	const double s = std::sin(theta);
	const double den = std::sqrt(B * B * c * c + A * A * s * s);
	// A point-like ellipse, or a flat one seen along its zero axis, has no
	// parametric angle of its own: answer as a circle would.
	if (den == 0.0)
		return theta;
	// Rounding can push the quotient just past 1, where acos would return NaN; hence the clamps.
	double x = B * c / den;
	if (x > 1.0)
		x = 1.0;
	if (x < -1.0)
		x = -1.0;
	const double t = std::acos(x);
	// acos covers only the upper half, so larger angles are mirrored; theta is taken to lie in [0,
	// 2pi].
	if (theta > kPi)
		return kTwoPi - t;
	return t;
}

double GetCircleArcLengthBetweenX(double x1, double x2, double r)
{
	if (std::fabs(x1) > r || std::fabs(x2) > r || x1 == x2)
		return 0.0;
	if (x1 > x2)
	{
		const double t = x1;
		x1 = x2;
		x2 = t;
	}
	const CDPoint p1(x1, std::sqrt(r * r - x1 * x1));
	const CDPoint p2(x2, std::sqrt(r * r - x2 * x2));
	const CDPoint origin(0.0, 0.0);
	const CDPoint u1 = (origin - p1).Unit();
	const CDPoint u2 = (origin - p2).Unit();
	return r * u2.RotateInv(u1).GetAngleRadian();
}

double GetXyArcLength(CDPoint p1, CDPoint c, CDPoint p3)
{
	double angle = 0.0;
	// A clockwise turn at c means p3 lies counter-clockwise from p1, so measuring in that order
	// yields the angle below pi.
	if (GetTurnDirection(p1, c, p3) == -1)
		angle = (p1 - c).RotateInv((p3 - c).Unit()).GetAngleRadian();
	else
		angle = (p3 - c).RotateInv((p1 - c).Unit()).GetAngleRadian();
	return (p1 - c).GetLength() * angle;
}

double GetXyArcLengthBy3Points(CDPoint p1, CDPoint p2, CDPoint p3)
{
	const CDPoint c = GetXyCircleCenterBy3Points(p1, p2, p3);
	return GetXyArcLength(p1, c, p3);
}

double GetArcLengthByAngle(CDPoint p1, CDPoint c, CDPoint p3, double r)
{
	const double theta = GetAngleBetweenDirections(p1, c, p3);
	return r * kTwoPi * (theta * kDegPerRad) / 360.0;
}

double GetCircleSegmentArea(CDPoint p1, CDPoint c, CDPoint p3, double r)
{
	const double thetaD = GetAngleBetweenDirections(p1, c, p3) * kDegPerRad;
	// Sector minus triangle: r = 1 and 90 degrees give pi/4 - 0.5, about 0.285.
	return std::fabs(r * r * kPi * thetaD / 360.0 - std::sin(thetaD * kPi / 180.0) * r * r * 0.5);
}

double GetCurveLengthByPower(double x1, double x2, double c, double p, double step)
{
	if (x1 == x2 || !(step > 0.0))
		return 0.0;
	const double a = x1 < x2 ? x1 : x2;
	const double b = x1 < x2 ? x2 : x1;
	// From 0 to 1 with step 0.3, n is 3 and the curve is measured up to 0.9.
	const double n = std::trunc((b - a) / step);
	double sum = 0.0;
	for (double i = 0.0; i < n; i += 1.0)
	{
		const double xa = a + i * step;
		const double xb = a + (i + 1.0) * step;
		const CDPoint pa(xa, c * std::pow(xa, p));
		const CDPoint pb(xb, c * std::pow(xb, p));
		sum += (pb - pa).GetLength();
	}
	return sum;
}

CDPoint GetXyClothoidLocal(double A, double L)
{
	if (A == 0.0 || L == 0.0)
		return CDPoint(0.0, 0.0);
	// For A = 100 and L = 50, e is 0.25 and the point is about (49.92, 2.08).
	const double e = (L / A) * (L / A);
	const double e2 = e * e;
	const double e4 = e2 * e2;
	const double e6 = e4 * e2;
	const double e8 = e4 * e4;
	const double e10 = e8 * e2;
	// Fresnel integral series cut after six terms.
	const double x = L * (1.0 - e2 / 40.0 + e4 / 3456.0 - e6 / 599040.0 + e8 / 175472640.0 - e10 / 78033715200.0);
	const double y = L * e
	                 * (1.0 / 6.0 - e2 / 336.0 + e4 / 42240.0 - e6 / 9676800.0 + e8 / 3530096640.0
	                    - e10 / 1880240947200.0);
	return CDPoint(x, y);
}

void SplitByThousand(double x, int* whole, double* rest)
{
	*whole = static_cast<int>(x / 1000.0);
	double r = x - *whole * 1000.0;
	// The remainder has the sign of x: -2500 gives whole -2 and -500, returned as 500.
	if (x < 0.0)
		r = -r;
	*rest = r;
}
