#pragma once
// Rectangle of doubles in the field order of the window system's integer
// rectangle (left, top, right, bottom), so the drawing code converts field
// for field.  Nothing normalises it: with the drawing convention top may lie
// above or below bottom.

#include <DavaroGeo/DPoint.h>

class CDRect
{
public:
	double left;
	double top;
	double right;
	double bottom;

	CDRect() : left(0.0), top(0.0), right(0.0), bottom(0.0) {}
	CDRect(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
	CDRect(const CDPoint& topLeft, const CDPoint& bottomRight)
		: left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y)
	{
	}

	double Width() const { return right - left; }
	double Height() const { return bottom - top; }
	CDPoint CenterPoint() const { return CDPoint((left + right) / 2, (top + bottom) / 2); }

	// The (left, top) and (right, bottom) corners viewed in place as points.
	CDPoint& TopLeft() { return *reinterpret_cast<CDPoint*>(&left); }
	CDPoint& BottomRight() { return *reinterpret_cast<CDPoint*>(&right); }
	const CDPoint& TopLeft() const { return *reinterpret_cast<const CDPoint*>(&left); }
	const CDPoint& BottomRight() const { return *reinterpret_cast<const CDPoint*>(&right); }

	CDPoint GetTopLeft() const { return CDPoint(left, top); }
	CDPoint TopRight() const { return CDPoint(right, top); }
	CDPoint BottomLeft() const { return CDPoint(left, bottom); }
	CDPoint GetBottomRight() const { return CDPoint(right, bottom); }

	// The x test takes left <= right for granted; the y test accepts either order.
	BOOL PtInRect(double x, double y, BOOL bInclusive) const
	{
		const double lo = top < bottom ? top : bottom;
		const double hi = top < bottom ? bottom : top;
		if (bInclusive)
			return left <= x && x <= right && lo <= y && y <= hi;
		return left < x && x < right && lo < y && y < hi;
	}

	BOOL IntersectsRect(const CDRect& other, BOOL bInclusive) const;
	// True when a or b lies in the rectangle (inclusive) or the segment a-b
	// crosses one of its edges.
	BOOL IntersectsSegment(const CDPoint& a, const CDPoint& b) const;
};
