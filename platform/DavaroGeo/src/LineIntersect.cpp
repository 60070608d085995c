#include <DavaroGeo/LineIntersect.h>

namespace
{
// Segment end tolerance on the dot product (square length units).
const double kSegmentDotTolerance = 0.0001;

bool IsZeroPoint(const CDPoint& p)
{
	return p.x == 0.0 && p.y == 0.0;
}

// Non-positive when x lies between a and b (or at one of them).
double EndDot(const CDPoint& a, const CDPoint& b, const CDPoint& x)
{
	return (a - x).Dot(b - x);
}
} // namespace

int GetXyLineIntersect(CDPoint p1, CDPoint d1, CDPoint p2, CDPoint d2, CDPoint* out)
{
	const bool bZero1 = IsZeroPoint(d1);
	const bool bZero2 = IsZeroPoint(d2);
	if (bZero1 && bZero2)
	{
		if (p1 == p2)
		{
			*out = p1;
			return 1;
		}
		return 0;
	}
	if (bZero1)
	{
		if (d2.x * (p1.y - p2.y) - (p1.x - p2.x) * d2.y == 0.0)
		{
			*out = p1;
			return 1;
		}
		return 0;
	}
	if (bZero2)
	{
		if (d1.x * (p2.y - p1.y) - (p2.x - p1.x) * d1.y == 0.0)
		{
			*out = p2;
			return 1;
		}
		return 0;
	}
	if (p1 == p2)
	{
		*out = p1;
		return 1;
	}
	if (d1.x * d2.y - d2.x * d1.y == 0.0)
		return 0;
	const CDPoint delta = p2 - p1;
	const double len2 = delta.Dot(delta);
	const double c1 = d1.x * delta.y - delta.x * d1.y;
	const double c2 = d2.x * delta.y - delta.x * d2.y;
	const double D = c1 * (-d2.Dot(delta)) + c2 * d1.Dot(delta);
	if (D == 0.0)
		return 0;
	const double t = len2 * c2 / D;
	*out = p1 + d1 * t;
	return 1;
}

int GetXySegmentIntersect(CDPoint p1, CDPoint p2, CDPoint p3, CDPoint p4, CDPoint* out)
{
	const CDPoint d1 = (p2 - p1).Unit();
	const CDPoint d2 = (p4 - p3).Unit();
	if (!GetXyLineIntersect(p1, d1, p3, d2, out))
		return 0;
	if (EndDot(p1, p2, *out) <= kSegmentDotTolerance && EndDot(p3, p4, *out) <= kSegmentDotTolerance)
		return 1;
	return 0;
}
