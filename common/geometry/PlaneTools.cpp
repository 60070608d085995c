#include "common/geometry/PlaneTools.h"

#include "common/geometry/Angle.h"
#include "common/geometry/Intersect.h"
#include <DavaroGeo/Vector.h>
#include "common/text/Rounding.h"

#include <cmath>
#include <vector>
#include "common/geometry/GeoConst.h"

namespace
{
using geo::kTwoPi;
using geo::kFourPi;
using geo::kHalfPi;
using geo::kDegPerRad;
// Far end of the test ray of the inside test.
const double kRayLength = 10000000010.0;
// Points closer than this count as the same.
const double kSamePointTolerance = 0.00001;
} // namespace

CDRect GetXyRectOfArc(double cx, double cy, double r, double start, double sweep)
{
	if (sweep < 0.0)
	{
		start += sweep;
		sweep = -sweep;
	}
	const double a0 = NormalizeAngle(start, 1);
	const double a1 = a0 + sweep;
	std::vector<CDPoint> pts;
	for (int k = 0; k * kHalfPi < kFourPi; ++k)
	{
		const double v = k * kHalfPi;
		if (a0 <= v && v <= a1)
			pts.push_back(CDPoint(cx + r * std::cos(v), cy + r * std::sin(v)));
	}
	pts.push_back(CDPoint(cx + r * std::cos(a0), cy + r * std::sin(a0)));
	pts.push_back(CDPoint(cx + r * std::cos(a1), cy + r * std::sin(a1)));
	CDRect rc(pts[0].x, pts[0].y, pts[0].x, pts[0].y);
	for (const CDPoint& p : pts)
	{
		if (p.x < rc.left)
			rc.left = p.x;
		if (p.x > rc.right)
			rc.right = p.x;
		if (p.y > rc.top)
			rc.top = p.y;
		if (p.y < rc.bottom)
			rc.bottom = p.y;
	}
	return rc;
}

CDPoint GetArcStartAndSweep(double a, double b, int turn)
{
	if (turn >= 0)
		return CDPoint(NormalizeAngle(a - 90.0, 0), NormalizeAngle(b - a, 0));
	return CDPoint(NormalizeAngle(b + 90.0, 0), NormalizeAngle(a - b, 0));
}

CDPoint GetXyMirrorPoint(double x1, double y1, double x2, double y2, double px, double py)
{
	const CDPoint p1(x1, y1);
	const CDPoint u = (CDPoint(x2, y2) - p1).Unit();
	const double t = (py - y1) * u.y + (px - x1) * u.x;
	const CDPoint foot = p1 + u * t;
	const CDPoint p(px, py);
	return p + (foot - p) * 2.0;
}

double GetMirrorAngleByLine(double x1, double y1, double x2, double y2, double angle)
{
	const CDPoint u = (CDPoint(x2, y2) - CDPoint(x1, y1)).Unit();
	const CDPoint q = CDPoint(std::cos(angle), std::sin(angle)).RotateInv(u);
	const double m = u.x * q.x - u.y * q.y;
	const double l = u.x * q.y + u.y * q.x;
	if (m == 0.0 && l == 0.0)
		return 0.0;
	double a = std::acos(m / std::hypot(m, l));
	if (l < 0.0)
		a = kTwoPi - a;
	return a * kDegPerRad;
}

BOOL IsXyLeftOfLine(double px, double py, double x1, double y1, double x2, double y2)
{
	const CDPoint u = (CDPoint(x2, y2) - CDPoint(x1, y1)).Unit();
	const double v = u.x * (py - y1) - u.y * (px - x1);
	return y1 <= y1 + v ? TRUE : FALSE;
}

BOOL IsXyInQuadrangle(const CVector* corners, double px, double py)
{
	const CDPoint p(px, py);
	int count = 0;
	for (int i = 0; i < 4; ++i)
	{
		const CDPoint a(corners[i].x, corners[i].y);
		const CDPoint b(corners[(i + 1) % 4].x, corners[(i + 1) % 4].y);
		// A corner or a point of an edge is inside.
		if (p == a || (b - p).Unit() == (p - a).Unit())
			return TRUE;
		// The ray to +x crosses an edge that has exactly one end above it: a
		// corner the outline passes through counts once, a corner the ray
		// only grazes twice or not at all.
		if ((a.y > py) == (b.y > py))
			continue;
		const double x = a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y);
		if (x > px && x - px < kRayLength)
			++count;
	}
	return count % 2 == 1 ? TRUE : FALSE;
}

BOOL GetXyNearestCrossOfPolyline(CDPoint p1, CDPoint p2, const CDPoint* pts, int n, CDPoint* out)
{
	bool bFound = false;
	double best = 0.0;
	for (int i = 0; i + 1 < n; ++i)
	{
		CDPoint x;
		if (!GetXySegmentIntersect(pts[i], pts[i + 1], p1, p2, &x))
			continue;
		const double dist = (p2 - x).GetLength();
		if (!bFound || dist < best)
		{
			*out = x;
			best = dist;
			bFound = true;
		}
	}
	return bFound ? TRUE : FALSE;
}

BOOL IsXyStraightContinuation(CDPoint P, CDPoint A, CDPoint B)
{
	const CString op("=");
	if (ComparePoint(P, B, op, kSamePointTolerance) || ComparePoint(A, B, op, kSamePointTolerance))
		return TRUE;
	return ComparePoint((P - B).Unit(), (B - A).Unit(), op, kSamePointTolerance);
}

CDPoint GetXyExtendPoint(CDPoint p1, CDPoint p2, BOOL bStart, double e)
{
	const CDPoint u = (p2 - p1).Unit();
	return bStart ? p1 - u * e : p2 + u * e;
}

CDPoint GetXyExtendOffsetPoint(CDPoint p1, CDPoint p2, BOOL bStart, double e, BOOL bLeft, double g)
{
	const CDPoint u = (p2 - p1).Unit();
	const CDPoint normal = bLeft ? CDPoint(-u.y, u.x) : CDPoint(u.y, -u.x);
	return GetXyExtendPoint(p1, p2, bStart, e) + normal * g;
}

CDPoint GetXyExtendOffsetPointEx(CDPoint p1, CDPoint p2, double eStart, double eEnd, double g, BOOL bStart,
                                 BOOL bLeft)
{
	return GetXyExtendOffsetPoint(p1, p2, bStart, bStart ? eStart : eEnd, bLeft, g);
}
