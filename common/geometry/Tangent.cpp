#include "common/geometry/Tangent.h"

#include "common/geometry/GeoConst.h"
#include "common/geometry/Angle.h"
#include "common/geometry/Intersect.h"
#include <DavaroGeo/Vector.h>

#include <cmath>

namespace
{
using geo::kStraightSine;
using geo::kTouchDistance;
} // namespace

int GetXyTangentToCircle(CDPoint p, CDPoint c, double r, CDPoint* out1, CDPoint* out2)
{
	const double D = (p - c).GetLength();
	// The centre itself sees no tangent, whatever the radius.  A point laid
	// on the circle can round a hair inside it: within the touching
	// distance it is on the circle, its own tangent point.
	if (r - D > kTouchDistance || D == 0.0)
		return 0;
	const double a = r * r / D;
	// For p on the circle r * r / D can round a hair above r; the point
	// then touches, and the root must not go negative.
	const double h2 = r * r - a * a;
	const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
	const CDPoint u = (p - c).Unit();
	const CDPoint m = c + u * a;
	*out1 = m + CDPoint(u.y, -u.x) * h;
	*out2 = m + CDPoint(-u.y, u.x) * h;
	return h == 0.0 ? 1 : 2;
}

BOOL GetXyTangentBetweenCircles(CDPoint c1, double r1, CDPoint c2, double r2, CDPoint* out1, CDPoint* out2,
                                CDPoint* out3, CDPoint* out4)
{
	const double D = (c2 - c1).GetLength();
	// Concentric circles and a point circle have no crossing tangents.
	if (D == 0.0 || r2 == 0.0 || r1 / r2 + 1.0 == 0.0)
		return FALSE;
	const double s = (D * r1 / r2) / (r1 / r2 + 1.0);
	const CDPoint u = (c2 - c1).Unit();
	const CDPoint h = c1 + u * s;
	const int k1 = GetXyTangentToCircle(h, c1, r1, out1, out2);
	const int k2 = GetXyTangentToCircle(h, c2, r2, out3, out4);
	return (k1 == 2 && k2 == 2) ? TRUE : FALSE;
}

CDPoint RotateXyAroundPoint(CDPoint centre, CDPoint p, CDPoint dir)
{
	const double dx = p.x - centre.x;
	const double dy = p.y - centre.y;
	return CDPoint(centre.x + dx * dir.x - dir.y * dy, centre.y + dx * dir.y + dir.x * dy);
}

CDPoint RotateXyAroundPointByRadian(CDPoint centre, CDPoint p, double angle)
{
	return RotateXyAroundPoint(centre, p, CDPoint(std::cos(angle), std::sin(angle)));
}

CDPoint GetXyFilletCenter(CDPoint corner, CDPoint a, CDPoint b, double r)
{
	const CDPoint u1 = (a - corner).Unit();
	const CDPoint u2 = (b - corner).Unit();
	const CDPoint w1(-u1.y, u1.x);
	const CDPoint w2(u2.y, -u2.x);
	if (corner == a)
		return corner + w2 * r;
	if (corner == b)
		return corner + w1 * r;
	// Legs that run the same way within rounding meet in no corner: the
	// divisor below rounds to a hair either side of 0, which would throw the
	// centre out of the drawing or give no number at all.
	if (std::fabs(u1.Cross(u2)) <= kStraightSine && u1.Dot(u2) > 0.0)
		return corner;
	const double den = 1.0 + w1.Dot(w2);
	const double k = r * std::sqrt(2.0 / den);
	const CDPoint g = (w1 + w2).Unit();
	return corner + g * k;
}

int GetXyFilletTangentPoints(CDPoint corner, CDPoint a, CDPoint b, double r, CDPoint* centre, CDPoint* t1,
                             CDPoint* t2)
{
	if (r == 0.0 || corner == a || corner == b || a == b)
	{
		*centre = corner;
		*t1 = corner;
		*t2 = corner;
		return 0;
	}
	*centre = GetXyFilletCenter(corner, a, b, r);
	return GetXyTangentToCircle(corner, *centre, r, t1, t2);
}

double GetFilletTangentLength(CDPoint corner, CDPoint a, CDPoint b, double r)
{
	const CDPoint m = GetXyFilletCenter(corner, a, b, r);
	const double l2 = (m - corner).Dot(m - corner) - r * r;
	// Rounding can leave a hair below zero for a tangent length of zero.
	return l2 > 0.0 ? std::sqrt(l2) : 0.0;
}

CDPoint GetXyOffsetCorner(CDPoint corner, CDPoint prev, CDPoint next, double d1, double d2)
{
	const double s = GetTurnDirection(prev, corner, next);
	const CDPoint u1 = (corner - prev).Unit();
	const CDPoint u2 = (next - corner).Unit();
	const CDPoint q1 = corner + CDPoint(-u1.y, u1.x) * (std::fabs(d1) * s);
	const CDPoint q2 = corner + CDPoint(-u2.y, u2.x) * (std::fabs(d2) * s);
	// Edges that run on within rounding have no corner to meet at: their
	// crossing would land anywhere along them, and the sense of the turn is
	// rounding noise.  Moved by the same distance they are one line, to the
	// right as for collinear points; otherwise the corner stays, as for
	// parallel edges.
	if (std::fabs(u1.Cross(u2)) <= kStraightSine && u1.Dot(u2) > 0.0)
		return std::fabs(d1) == std::fabs(d2) ? corner + CDPoint(u1.y, -u1.x) * std::fabs(d1) : corner;
	CDPoint x;
	if (GetXyLineIntersect(q1, u1, q2, u2, &x))
		return x;
	return corner;
}

void OffsetLine(CDPoint* p1, CDPoint* p2, double d)
{
	const CDPoint u = (*p2 - *p1).Unit();
	const CDPoint o(u.y * d, -u.x * d);
	*p1 += o;
	*p2 += o;
}

double GetArcSagitta(CDPoint p1, CDPoint p2, double r)
{
	const double half = (p2 - p1).GetLength() / 2.0;
	if (half > r)
		return r;
	return r - std::sqrt(r * r - half * half);
}

CDPoint GetArcCenterBySagitta(CDPoint p1, CDPoint p2, double h)
{
	const CDPoint mid = (p1 + p2) / 2.0;
	if (h == 0.0)
		return mid;
	const double half = (p2 - p1).GetLength() / 2.0;
	const double m = (half * half - h * h) / (2.0 * h);
	const CDPoint u = (p2 - p1).Unit();
	return mid + CDPoint(u.y, -u.x) * m;
}

CVector GetVectorArcCenterBySagitta(const CVector& a, const CVector& b, const CVector& n, double h)
{
	const CVector mid = (a + b) / 2.0;
	if (h == 0.0)
		return mid;
	const double half = (b - a).GetLength() / 2.0;
	const double m = (half * half - h * h) / (2.0 * h);
	const CVector w = (b - a).Cross(n).Unit();
	return mid + w * m;
}
