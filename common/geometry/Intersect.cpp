#include "common/geometry/Intersect.h"

#include "common/geometry/Angle.h"
#include "common/geometry/PlaneTools.h"
#include "common/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{
// Decimals to which an end distance is rounded before it counts as 0.
const int kEndDistanceDecimals = 4;
using geo::kTouchDistance;

using geo::IsZeroPoint;

// Non-positive when x lies between a and b (or at one of them).
double EndDot(const CDPoint& a, const CDPoint& b, const CDPoint& x)
{
	return (a - x).Dot(b - x);
}

// x, a point of the line through a and b, lies within the segment a-b; a
// point within 0.00005 of an end counts, so that an end that lies on the
// other figure is found whatever the rounding of the meeting point.
bool IsWithinSegment(const CDPoint& a, const CDPoint& b, const CDPoint& x)
{
	if (Round((x - a).GetLength(), kEndDistanceDecimals) == 0.0)
		return true;
	if (Round((x - b).GetLength(), kEndDistanceDecimals) == 0.0)
		return true;
	return EndDot(a, b, x) <= 0.0;
}

// x, a point of the circle (c, r), lies on the counter-clockwise sweep from
// start to end; as for segments, a point within 0.00005 of an end of the
// arc counts, whatever the rounding of its angle.
bool IsWithinArc(const CDPoint& x, const CDPoint& c, double r, double start, double end)
{
	if (IsAngleWithinArc((x - c).Unit().GetAngleRadian(), start, end))
		return true;
	const CDPoint s = c + CDPoint(std::cos(start), std::sin(start)) * r;
	const CDPoint e = c + CDPoint(std::cos(end), std::sin(end)) * r;
	return Round((x - s).GetLength(), kEndDistanceDecimals) == 0.0
	       || Round((x - e).GetLength(), kEndDistanceDecimals) == 0.0;
}
} // namespace

int GetXySegmentAndLine(CDPoint p1, CDPoint p2, CDPoint q, CDPoint dq, CDPoint* out)
{
	const CDPoint d = (p2 - p1).Unit();
	if (!GetXyLineIntersect(p1, d, q, dq, out))
		return 0;
	return IsWithinSegment(p1, p2, *out) ? 1 : 0;
}

int GetXySegmentAndRay(CDPoint p1, CDPoint p2, CDPoint q, CDPoint dq, CDPoint* out)
{
	if (!GetXySegmentAndLine(p1, p2, q, dq, out))
		return 0;
	return dq.Dot(*out - q) > 0.0 ? 1 : 0;
}

int GetXySegmentAndRayBehind(CDPoint p1, CDPoint p2, CDPoint q, CDPoint dq, CDPoint* out)
{
	if (!GetXySegmentAndLine(p1, p2, q, dq, out))
		return 0;
	return dq.Dot(*out - q) <= 0.0 ? 1 : 0;
}

int GetXySegmentAndPolyline(CDPoint p1, CDPoint p2, const CDPoint* pts, int n, CDPoint* out)
{
	if (p1 == p2)
		return 0;
	return GetXyNearestCrossOfPolyline(p1, p2, pts, n, out);
}

int GetXyBackPointsOfIntersect(CDPoint p1, CDPoint p2, CDPoint p3, CDPoint p4, CDPoint* out1, CDPoint* out2,
                               double d1, double d2)
{
	CDPoint x;
	if (!GetXyLineIntersect(p1, (p2 - p1).Unit(), p3, (p4 - p3).Unit(), &x))
		return 0;
	*out1 = x + (p1 - p2).Unit() * d1;
	*out2 = x + (p3 - p4).Unit() * d2;
	return 1;
}

int GetXyLineAndCircle(CDPoint p, CDPoint d, CDPoint c, double r, CDPoint* out1, CDPoint* out2)
{
	const CDPoint u = d.Unit();
	if (IsZeroPoint(u))
		return 0;
	const CDPoint foot = p + u * (c - p).Dot(u);
	const double delta = (foot - c).GetLength();
	// A line laid as a tangent can land a hair outside the circle by
	// rounding: within the touching distance it touches, at the foot.
	if (delta - r > kTouchDistance)
		return 0;
	const double h2 = r * r - delta * delta;
	const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
	*out1 = foot + u * h;
	*out2 = foot - u * h;
	if (h == 0.0)
	{
		*out2 = CDPoint(0.0, 0.0);
		return 1;
	}
	return 2;
}

int GetXySegmentAndCircle(CDPoint p1, CDPoint p2, CDPoint c, double r, CDPoint* out1, CDPoint* out2)
{
	const int n = GetXyLineAndCircle(p1, (p2 - p1).Unit(), c, r, out1, out2);
	if (n == 0)
		return 0;
	int count = IsWithinSegment(p1, p2, *out1) ? 1 : 0;
	if (n == 2 && IsWithinSegment(p1, p2, *out2))
	{
		++count;
		if (count == 1)
			*out1 = *out2;
	}
	return count;
}

int GetXyLineAndArc(CDPoint p, CDPoint d, CDPoint c, double r, double start, double end, CDPoint* out1,
                    CDPoint* out2)
{
	if (IsZeroPoint(d))
		return 0;
	const int n = GetXyLineAndCircle(p, d.Unit(), c, r, out1, out2);
	if (n == 0)
		return 0;
	int count = IsWithinArc(*out1, c, r, start, end) ? 1 : 0;
	if (n == 2 && IsWithinArc(*out2, c, r, start, end))
	{
		++count;
		if (count == 1)
			*out1 = *out2;
	}
	if (count == 1)
		*out2 = CDPoint(0.0, 0.0);
	return count;
}

int GetXySegmentAndArc(CDPoint p1, CDPoint p2, CDPoint c, double r, double start, double end, CDPoint* out1,
                       CDPoint* out2)
{
	if (p1 == p2)
		return 0;
	const int n = GetXyLineAndCircle(p1, (p2 - p1).Unit(), c, r, out1, out2);
	if (n == 0)
		return 0;
	int count = 0;
	if (!IsWithinSegment(p1, p2, *out1))
		*out1 = CDPoint(0.0, 0.0);
	else if (IsWithinArc(*out1, c, r, start, end))
		count = 1;
	if (n == 2)
	{
		if (!IsWithinSegment(p1, p2, *out2))
			*out2 = CDPoint(0.0, 0.0);
		else if (IsWithinArc(*out2, c, r, start, end))
		{
			++count;
			if (count == 1)
				*out1 = *out2;
		}
	}
	return count;
}

int GetXyLineAndArcBy3Points(CDPoint p, CDPoint d, CDPoint a, CDPoint b, CDPoint e, CDPoint* out1,
                             CDPoint* out2)
{
	if (IsZeroPoint(d))
		return 0;
	const CDPoint c = GetXyCircleCenterBy3Points(a, b, e);
	const double r = (a - c).GetLength();
	const double start = (a - c).Unit().GetAngleRadian();
	const double end = (e - c).Unit().GetAngleRadian();
	return GetXyLineAndArc(p, d.Unit(), c, r, start, end, out1, out2);
}

int GetXyCircleAndCircle(CDPoint c1, double r1, CDPoint c2, double r2, CDPoint* out1, CDPoint* out2)
{
	const double D = (c2 - c1).GetLength();
	// Concentric circles either coincide or never meet: no single points.
	if (D == 0.0)
		return 0;
	double a = (D * D + r1 * r1 - r2 * r2) / (2.0 * D);
	if (std::fabs(a) > r1)
	{
		// Circles laid to touch can land a hair apart by rounding: within
		// the touching distance (outside or inside) they touch, in one point.
		const double gap = std::max(D - (r1 + r2), std::fabs(r1 - r2) - D);
		if (gap > kTouchDistance)
			return 0;
		a = a > 0.0 ? r1 : -r1;
	}
	const double h2 = r1 * r1 - a * a;
	const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
	const CDPoint u = (c2 - c1).Unit();
	const CDPoint m = c1 + u * a;
	*out1 = m + CDPoint(-u.y, u.x) * h;
	*out2 = m + CDPoint(u.y, -u.x) * h;
	return h == 0.0 ? 1 : 2;
}

int GetXyArcAndArc(CDPoint c1, double r1, double start1, double end1, CDPoint c2, double r2, double start2,
                   double end2, CDPoint* out1, CDPoint* out2)
{
	const int n = GetXyCircleAndCircle(c1, r1, c2, r2, out1, out2);
	if (n == 0)
		return 0;
	auto onBoth = [&](const CDPoint& x) {
		return IsWithinArc(x, c1, r1, start1, end1) && IsWithinArc(x, c2, r2, start2, end2);
	};
	int count = onBoth(*out1) ? 1 : 0;
	if (n == 2 && onBoth(*out2))
	{
		++count;
		if (count == 1)
			*out1 = *out2;
	}
	if (count == 1)
		*out2 = CDPoint(0.0, 0.0);
	return count;
}

CDPoint GetXyCircleCenterBy3Points(CDPoint p1, CDPoint p2, CDPoint p3)
{
	const CDPoint m1 = (p1 + p2) / 2.0;
	const CDPoint m2 = (p2 + p3) / 2.0;
	const CDPoint u1 = (p1 - p2).Unit();
	const CDPoint u2 = (p2 - p3).Unit();
	const CDPoint w1(-u1.y, u1.x);
	const CDPoint w2(-u2.y, u2.x);
	CDPoint x;
	if (GetXyLineIntersect(m1, w1, m2, w2, &x))
		return x;
	return p1;
}
