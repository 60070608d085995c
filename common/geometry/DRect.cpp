#include "common/geometry/DRect.h"

namespace
{

// Meeting point of the lines (p1, d1) and (p2, d2); parallel only when the
// cross product is exactly 0.  The same steps as the helper library's
// general line intersection, kept here so the value types stand alone.
BOOL LineIntersect(const CDPoint& p1, const CDPoint& d1, const CDPoint& p2, const CDPoint& d2, CDPoint& out)
{
	const bool bZero1 = d1.x == 0.0 && d1.y == 0.0;
	const bool bZero2 = d2.x == 0.0 && d2.y == 0.0;
	if (bZero1 && bZero2)
	{
		if (p1 == p2)
		{
			out = p1;
			return TRUE;
		}
		return FALSE;
	}
	if (bZero1)
	{
		if (d2.x * (p1.y - p2.y) - (p1.x - p2.x) * d2.y == 0.0)
		{
			out = p1;
			return TRUE;
		}
		return FALSE;
	}
	if (bZero2)
	{
		if (d1.x * (p2.y - p1.y) - (p2.x - p1.x) * d1.y == 0.0)
		{
			out = p2;
			return TRUE;
		}
		return FALSE;
	}
	if (p1 == p2)
	{
		out = p1;
		return TRUE;
	}
	if (d1.x * d2.y - d2.x * d1.y == 0.0)
		return FALSE;
	const CDPoint delta = p2 - p1;
	const double l2 = delta.Dot(delta);
	const double c1 = d1.x * delta.y - delta.x * d1.y;
	const double c2 = d2.x * delta.y - delta.x * d2.y;
	const double den = c1 * (-(d2.Dot(delta))) + c2 * (d1.Dot(delta));
	if (den == 0.0)
		return FALSE;
	const double t = l2 * c2 / den;
	out = p1 + d1 * t;
	return TRUE;
}

// Segment crossing with the tolerance 0.0001 on the dot product (square
// length units), so a meeting point a hair beyond an end still counts.
BOOL SegmentIntersect(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4)
{
	const double kDotTolerance = 0.0001;
	CDPoint out;
	if (!LineIntersect(p1, (p2 - p1).Unit(), p3, (p4 - p3).Unit(), out))
		return FALSE;
	return (p1 - out).Dot(p2 - out) <= kDotTolerance && (p3 - out).Dot(p4 - out) <= kDotTolerance;
}

CDRect Normalized(const CDRect& r)
{
	return CDRect(r.left < r.right ? r.left : r.right, r.top < r.bottom ? r.top : r.bottom,
	              r.left < r.right ? r.right : r.left, r.top < r.bottom ? r.bottom : r.top);
}

} // namespace

BOOL CDRect::IntersectsRect(const CDRect& other, BOOL bInclusive) const
{
	const CDRect a = Normalized(*this);
	const CDRect b = Normalized(other);

	const CDPoint cornersB[4] = { b.GetTopLeft(), b.GetBottomRight(), b.BottomLeft(), b.TopRight() };
	for (const CDPoint& p : cornersB)
		if (a.PtInRect(p.x, p.y, bInclusive))
			return TRUE;
	const CDPoint cornersA[4] = { a.GetTopLeft(), a.GetBottomRight(), a.BottomLeft(), a.TopRight() };
	for (const CDPoint& p : cornersA)
		if (b.PtInRect(p.x, p.y, bInclusive))
			return TRUE;

	// A cross-shaped overlap has no corner inside the other rectangle: a
	// horizontal edge of one crosses a vertical edge of the other.  These
	// four pairs catch both ways round.
	if (SegmentIntersect(a.GetTopLeft(), a.TopRight(), b.GetTopLeft(), b.BottomLeft()))
		return TRUE;
	if (SegmentIntersect(a.BottomLeft(), a.GetBottomRight(), b.TopRight(), b.GetBottomRight()))
		return TRUE;
	if (SegmentIntersect(a.GetTopLeft(), a.BottomLeft(), b.GetTopLeft(), b.TopRight()))
		return TRUE;
	if (SegmentIntersect(a.TopRight(), a.GetBottomRight(), b.BottomLeft(), b.GetBottomRight()))
		return TRUE;
	return FALSE;
}

BOOL CDRect::IntersectsSegment(const CDPoint& a, const CDPoint& b) const
{
	if (PtInRect(a.x, a.y, TRUE) || PtInRect(b.x, b.y, TRUE))
		return TRUE;
	const CDPoint corners[4] = { GetTopLeft(), TopRight(), GetBottomRight(), BottomLeft() };
	for (int i = 0; i < 4; ++i)
		if (SegmentIntersect(corners[i], corners[(i + 1) % 4], a, b))
			return TRUE;
	return FALSE;
}
