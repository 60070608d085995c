#include <DavaroGeo/DRect.h>

#include <DavaroGeo/LineIntersect.h>

namespace
{

// Segment crossing (an end counts within 0.0001 on the dot product, so a
// meeting point a hair beyond an end still counts).
BOOL SegmentIntersect(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4)
{
	CDPoint out;
	return GetXySegmentIntersect(p1, p2, p3, p4, &out) ? TRUE : FALSE;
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
