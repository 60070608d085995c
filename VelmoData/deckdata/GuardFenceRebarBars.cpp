// Barrier bar positions: main-bar polylines of every arrangement type,
// distribution dots, shear-bar pairs, counts and the default spacing runs.
// Every call recomputes from the current members; an outline with fewer
// points than a type reads leaves the missing bars out.

#include "VelmoData/deckdata/GuardFenceRebar.h"

#include <common/geometry/Intersect.h>
#include <common/geometry/Tangent.h>
#include <common/text/Rounding.h>

#include <algorithm>
#include <cmath>

namespace guard_fence_bars
{
// Points first..last (inclusive) of pts; fewer when pts ends earlier.
CDPointArray SubRange(const CDPointArray& pts, INT_PTR first, INT_PTR last)
{
	CDPointArray out;
	for (INT_PTR i = first; i <= last && i < pts.GetSize(); ++i)
		out.Add(pts[i]);
	return out;
}

CDPointArray Reversed(const CDPointArray& pts)
{
	CDPointArray out;
	for (INT_PTR i = pts.GetSize() - 1; i >= 0; --i)
		out.Add(pts[i]);
	return out;
}

// Moves the x of every point by d.
void ShiftX(CDPointArray& pts, double d)
{
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
		pts[i].x += d;
}

// Appends count steps of spacing along one axis from p (the loop runs at
// least once for a count above 0).
void WalkRuns(CDPoint p, const CDPointArray& runs, bool bX, CDPointArray& out)
{
	// Each run holds its count in x and its spacing in y, and the position carries over from one
	// run to the next. From y = 0 the runs (1, 200) and (3, 165) give 200, 365, 530 and 695. A
	// fractional count is rounded up: 2.5 gives three points.
	for (INT_PTR r = 0; r < runs.GetSize(); ++r)
	{
		const CDPoint run = runs[r];
		if (run.x <= 0.0)
			continue;
		double c = 0.0;
		do
		{
			if (bX)
				p.x += run.y;
			else
				p.y += run.y;
			out.Add(p);
			c += 1.0;
		} while (c < run.x);
	}
}

// Points a leg adds in front of the foot of a main bar: 1 with legs, 0
// without.  The faces of the bar are the same either way.
INT_PTR LegPoints(double dWidthLeg)
{
	// The comparison with zero must match the one in GetBarPosApplyLowerData, which inserts the
	// leg points; otherwise the indices shifted by this value read the wrong corners.
	return dWidthLeg != 0.0 ? 1 : 0;
}
}  // namespace guard_fence_bars


// Offsets each side by itself, so n points become n - 1 separate pairs whose ends do not meet yet.
// GetMatchPosFromLine expects this pair layout.
CDPointArray CGuardFenceRebar::GetOffSetLine(const CDPointArray& pts, double d)
{
	CDPointArray out;
	for (INT_PTR i = 0; i + 1 < pts.GetSize(); ++i)
	{
		CDPoint a = pts[i], b = pts[i + 1];
		OffsetLine(&a, &b, d);
		out.Add(a);
		out.Add(b);
	}
	return out;
}

// Turns the pairs back into one polyline: the outer ends stay, and each inner corner becomes the
// crossing of two neighbouring sides taken as endless lines. Six outline points give ten pair
// points and six again here. Sides without a crossing add no point, which is why users of the bars
// check the size before reading corners by index.
CDPointArray CGuardFenceRebar::GetMatchPosFromLine(const CDPointArray& segs)
{
	const INT_PTR n = segs.GetSize();
	if (n < 4)
		return segs;
	CDPointArray out;
	out.Add(segs[0]);
	for (INT_PTR i = 2; i + 1 < n; i += 2)
	{
		CDPoint x;
		if (GetXyLineIntersect(segs[i - 2], (segs[i - 1] - segs[i - 2]).Unit(), segs[i], (segs[i + 1] - segs[i]).Unit(),
		                       &x))
			out.Add(x);
	}
	out.Add(segs[n - 1]);
	return out;
}

// Lowers both feet, then adds a leg point at either end if there is a leg width, so a six-point
// bar grows to eight. Types outside the list get the bar back unchanged.
CDPointArray CGuardFenceRebar::GetBarPosApplyLowerData(const CDPointArray& bar) const
{
	const int T = m_nTypePlacingRebar;
	if (bar.GetSize() == 0 || !(T == 1 || T == 4 || T == 5 || T == 6 || T == 7))
		return bar;
	CDPointArray out = bar;
	const INT_PTR n = out.GetSize();
	out[0].y -= m_dHeightMainBarLower;
	if (n > 1)
		out[n - 1].y -= m_dHeightMainBarLower;
	if (m_dWidthMainBarLower != 0.0)
	{
		// Directions 0 and 1 turn both legs to the same side; any other value turns them away from
		// each other, the shape GetBarPosApplyRound relies on.
		const int nDir = GetDirection();
		const double w = m_dWidthMainBarLower;
		CDPoint first = out[0], last = out[n - 1];
		if (nDir == 0)
		{
			first.x -= w;
			last.x -= w;
		}
		else if (nDir == 1)
		{
			first.x += w;
			last.x += w;
		}
		else
		{
			first.x -= w;
			last.x += w;
		}
		out.InsertAt(0, first);
		out.Add(last);
	}
	return out;
}

CDPointArray CGuardFenceRebar::GetBarPosApplyLowerData(int k, const CDPointArray& bar) const
{
	CDPointArray out = bar;
	if (out.GetSize() == 0)
		return out;
	if (k == 0 || k == 2)
	{
		out[0].y -= m_dHeightMainBarLower;
		if (m_dWidthMainBarLower != 0.0)
		{
			CDPoint leg = out[0];
			leg.x += GetDirection() == 0 ? -m_dWidthMainBarLower : m_dWidthMainBarLower;
			out.InsertAt(0, leg);
		}
	}
	else if (k == 1 && out.GetSize() > 1)
	{
		// Lengthening by height / sin(a) along the slope lowers the end by exactly the height: at
		// 60 degrees, 300 needs 300 / 0.866 = 346.4. A bar running downwards has a negative sine,
		// which reverses the step so that the end still goes down. A level bar stays unchanged.
		const CDPoint p0 = out[0], p1 = out[1];
		const double a = (p1 - p0).Unit().GetAngleRadian();
		const double s = std::sin(a);
		if (s != 0.0)
			out[0] = p0 + (p0 - p1).Unit() * (m_dHeightMainBarLower / s);
	}
	return out;
}

// Cuts each of the four bends back by R on both sides, giving ten points. Points 2i and 2i + 1
// bound a straight piece, and the gap to the next pair is left for an arc. Fewer than six points
// give an empty array, so users of type 4 test for exactly ten.
CDPointArray CGuardFenceRebar::GetBarPosApplyRound(const CDPointArray& bar) const
{
	CDPointArray out;
	if (bar.GetSize() <= 5)
		return out;
	const double R = GetRoundRadius(m_dMainRebarDia[0]);
	const CDPoint q0 = bar[0], q1 = bar[1], q2 = bar[2], q3 = bar[3], q4 = bar[4], q5 = bar[5];
	out.Add(q0);
	out.Add(CDPoint(q1.x - R, q1.y));
	out.Add(CDPoint(q1.x, q1.y + R));
	out.Add(CDPoint(q2.x, q2.y - R));
	out.Add(CDPoint(q2.x + R, q2.y));
	out.Add(CDPoint(q3.x - R, q3.y));
	out.Add(CDPoint(q3.x, q3.y - R));
	out.Add(CDPoint(q4.x, q4.y + R));
	out.Add(CDPoint(q4.x + R, q4.y));
	out.Add(q5);
	return out;
}

// Works from the concrete outline, not from the bar, so cover, lower height and R must be the
// values that shaped the bar. Walls are taken as vertical and the top as level. On a return of 0
// the centres are left untouched.
int CGuardFenceRebar::GetRoundCenter(int bTop, CDPoint& c1, CDPoint& c2) const
{
	const CDPointArray& o = m_arrConcPosition;
	if (o.GetSize() < 4)
		return 0;
	const double c = m_dCover;
	const double R = GetRoundRadius(m_dMainRebarDia[0]);
	if (bTop == 1)
	{
		// A top left corner at (0, 900) with cover 50 and R = 30 puts the bar corner at (50, 850)
		// and the centre at (80, 820).
		c1 = CDPoint(o[1].x + c + R, o[1].y - c - R);
		c2 = CDPoint(o[2].x - c - R, o[2].y - c - R);
	}
	else
	{
		// The feet bend outwards, so the centre lies on the outer side of the wall bar: minus R on
		// the left, plus R on the right.
		c1 = CDPoint(o[0].x + c - R, o[0].y - m_dHeightMainBarLower + R);
		c2 = CDPoint(o[3].x - c + R, o[3].y - m_dHeightMainBarLower + R);
	}
	return 1;
}

// The legs are added while the points are still in outline order; the reversal for direction 1
// comes last. The lowering depends on the current type, so under type 2 or 3 the feet are not
// lowered and no legs appear.
CDPointArray CGuardFenceRebar::GetPosMainRebarNormal() const
{
	CDPointArray bar = GetBarPosApplyLowerData(GetMatchPosFromLine(GetOffSetLine(m_arrConcPosition, m_dCover)));
	return GetDirection() == 1 ? guard_fence_bars::Reversed(bar) : bar;
}

CDPointArray CGuardFenceRebar::GetPosMainRebarType1() const
{
	return GetPosMainRebarNormal();
}

// Builds up to three bars in a fixed order: one from the front foot, a sloping one ending at the
// top front corner, and an upright one at the back foot. Either of the first two is dropped when
// its crossing is missing, so an index is only reliable when three bars came back.
std::vector<CDPointArray> CGuardFenceRebar::GetPosMainRebarType2() const
{
	std::vector<CDPointArray> bars;
	CDPointArray q = GetMatchPosFromLine(GetOffSetLine(m_arrConcPosition, m_dCover));
	if (GetDirection() == 1)
		q = guard_fence_bars::Reversed(q);
	if (q.GetSize() <= 5)
		return bars;
	CDPoint x;
	if (GetXyLineIntersect(q[1], (q[2] - q[1]).Unit(), q[4], (q[4] - q[5]).Unit(), &x))
	{
		CDPointArray a;
		a.Add(q[0]);
		a.Add(q[1]);
		a.Add(x);
		bars.push_back(GetBarPosApplyLowerData(0, a));
	}
	CDPoint y;
	// Continues the upper front face downwards past q2 to the line through both feet; the crossing
	// is the start that the lowering then extends.
	if (GetXyLineIntersect(q[3], (q[2] - q[3]).Unit(), q[0], (q[5] - q[0]).Unit(), &y))
	{
		CDPointArray b;
		b.Add(y);
		b.Add(q[3]);
		bars.push_back(GetBarPosApplyLowerData(1, b));
	}
	CDPointArray c;
	c.Add(q[5]);
	c.Add(CDPoint(q[5].x, q[5].y + m_dHeightMainBarUpper));
	bars.push_back(GetBarPosApplyLowerData(2, c));
	return bars;
}

CDPointArray CGuardFenceRebar::GetPosMainRebarType3() const
{
	CDPointArray out;
	const INT_PTR n = m_arrConcPosition.GetSize();
	if (n == 0)
		return out;
	const CDPoint m = (m_arrConcPosition[0] + m_arrConcPosition[n - 1]) * 0.5;
	out.Add(CDPoint(m.x, m.y + m_dHeightMainBarUpper));
	out.Add(CDPoint(m.x, m.y - m_dHeightMainBarLower));
	return out;
}

CDPointArray CGuardFenceRebar::GetPosMainRebarType4() const
{
	return GetBarPosApplyRound(GetBarPosApplyLowerData(GetMatchPosFromLine(GetOffSetLine(m_arrConcPosition, m_dCover))));
}

// The extensions read the points N0 to N6 of the normal bar.  A bar
// without legs has no N0 and its other points one place earlier; the
// horizontal line through N0 is then the one through its lowered foot,
// which lies at the same level.  A bar with fewer points gets none.
namespace guard_fence_bars
{
struct NormalPoints
{
	CDPoint n0, n2, n3, n4, n5, n6;
};

// With legs, n[0] is the leg end and n[1] the foot, which no extension reads. Without legs the
// foot itself is n[0] and serves as N0, while N2 is n[1]. On false, out is not filled.
bool GetNormalPoints(const CDPointArray& n, double dWidthLeg, NormalPoints& out)
{
	const INT_PTR k = LegPoints(dWidthLeg);
	if (n.GetSize() < 6 + k)
		return false;
	out.n0 = n[0];
	out.n2 = n[1 + k];
	out.n3 = n[2 + k];
	out.n4 = n[3 + k];
	out.n5 = n[4 + k];
	out.n6 = n[5 + k];
	return true;
}
}  // namespace guard_fence_bars

// The extra point goes behind the points of the normal bar, 100 beyond N3 on the line from N2. It
// is not a next corner: DrawMainRebar connects it to N3.
CDPointArray CGuardFenceRebar::GetPosMainRebarType5() const
{
	CDPointArray n = GetPosMainRebarNormal();
	guard_fence_bars::NormalPoints N;
	if (guard_fence_bars::GetNormalPoints(n, m_dWidthMainBarLower, N))
		n.Add(N.n3 + (N.n3 - N.n2).Unit() * 100.0);
	return n;
}

CDPointArray CGuardFenceRebar::GetPosMainRebarType6() const
{
	CDPointArray n = GetPosMainRebarNormal();
	guard_fence_bars::NormalPoints N;
	CDPoint x;
	if (guard_fence_bars::GetNormalPoints(n, m_dWidthMainBarLower, N) &&
	    GetXySegmentAndLine(N.n5, N.n6, N.n2, (N.n3 - N.n2).Unit(), &x))
		n.Add(x);
	return n;
}

// Adds up to two points, tested separately: the slope's end on the back face, and the upper face
// N4-N3 continued down to the level of N0. A single extra point may be either of them.
CDPointArray CGuardFenceRebar::GetPosMainRebarType7() const
{
	CDPointArray n = GetPosMainRebarNormal();
	guard_fence_bars::NormalPoints N;
	if (!guard_fence_bars::GetNormalPoints(n, m_dWidthMainBarLower, N))
		return n;
	CDPoint x;
	if (GetXySegmentAndLine(N.n5, N.n6, N.n2, (N.n3 - N.n2).Unit(), &x))
		n.Add(x);
	if (GetXyLineIntersect(N.n4, (N.n3 - N.n4).Unit(), N.n0, CDPoint(1.0, 0.0), &x))
		n.Add(x);
	return n;
}

// Puts the outline in bar order, so the dimension chains can read point 0 as the front foot and
// point 5 as the back foot for either direction.
CDPointArray CGuardFenceRebar::GetPosConcApplyDirection() const
{
	const int T = m_nTypePlacingRebar;
	const bool bFrontFirstType = T == 1 || T == 2 || T == 5 || T == 6 || T == 7;
	if (bFrontFirstType && GetDirection() == 1)
		return guard_fence_bars::Reversed(m_arrConcPosition);
	return m_arrConcPosition;
}

// The outline is not reversed here, so the top side has other indices per direction; in six
// points, 3-4 and 1-2 are the same side counted from either end. Otherwise the origin is returned.
CDPoint CGuardFenceRebar::GetConcUpperCenter() const
{
	const CDPointArray& o = m_arrConcPosition;
	const int nDir = GetDirection();
	if (nDir == 0 && o.GetSize() > 4)
		return (o[3] + o[4]) * 0.5;
	if (nDir == 1 && o.GetSize() > 2)
		return (o[1] + o[2]) * 0.5;
	return CDPoint(0.0, 0.0);
}

std::list<CDPoint> CGuardFenceRebar::ConvertPointArrayToList(const CDPointArray& pts)
{
	std::list<CDPoint> out;
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
		out.push_back(pts[i]);
	return out;
}

CDPointArray CGuardFenceRebar::ConvertListToPointArray(const std::list<CDPoint>& pts)
{
	CDPointArray out;
	for (const CDPoint& p : pts)
		out.Add(p);
	return out;
}

void CGuardFenceRebar::MovePosition(CDPointArray& pts, double d, int nAxis)
{
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
	{
		if (nAxis == 1)
			pts[i].x += d;
		else
			pts[i].y += d;
	}
}

// ---- Distribution and shear bars.

int CGuardFenceRebar::GetCntDimInfo(double a, double b, double dCTC)
{
	if (dCTC <= 0.0)
		return 0;
	const double d = std::fabs(b - a);
	// With a spacing of 165, a length of 900 leaves 75 after five spaces and keeps 5, while 1000
	// leaves 10 after six and gives 5, with a last space of 175.
	const int n = static_cast<int>(d / dCTC);
	// A remainder under 50 joins the last space; a length shorter than one
	// space has no space to join and holds none (a negative count would put
	// the next bar of the run beyond the end of the length).
	return std::max(0, d - n * dCTC < 50.0 ? n - 1 : n);
}

// Yields levels rather than positions: only the walked coordinate is meaningful and the other is
// zero. GetMatchPointArrByPolyLine then runs a line through each to find the place on a bar.
CDPointArray CGuardFenceRebar::GetPosFromDimInfo(CDPoint start, const CDPointArray& runs, int bX, int bStart)
{
	CDPointArray out;
	const CDPoint p = bX != 0 ? CDPoint(start.x, 0.0) : CDPoint(0.0, start.y);
	if (bStart == 1)
		out.Add(p);
	guard_fence_bars::WalkRuns(p, runs, bX == 1, out);
	return out;
}

// The result is ordered by level first and along the polyline second, which the pairing of shear
// bars depends on. Rounding makes the two hits at a shared corner equal, so that the second loop
// can drop the repeat; only neighbouring duplicates go.
CDPointArray CGuardFenceRebar::GetMatchPointArrByPolyLine(const CDPointArray& poly, const CDPointArray& pts,
                                                          int bHorizontal)
{
	const CDPoint dir = bHorizontal == 1 ? CDPoint(1.0, 0.0) : CDPoint(0.0, 1.0);
	CDPointArray found;
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
		for (INT_PTR s = 0; s + 1 < poly.GetSize(); ++s)
		{
			CDPoint x;
			if (GetXySegmentAndLine(poly[s], poly[s + 1], pts[i], dir, &x))
				found.Add(CDPoint(Round(x.x, 0), Round(x.y, 0)));
		}
	CDPointArray out;
	for (INT_PTR i = 0; i < found.GetSize(); ++i)
		if (out.GetSize() == 0 || out[out.GetSize() - 1] != found[i])
			out.Add(found[i]);
	return out;
}

// Measures the first set of runs from the outline's first point and cuts the two faces of the
// normal bar at those levels. Both arrays are emptied first, so a short bar leaves no dots.
void CGuardFenceRebar::GetPosDistRebarNormal(CDPointArray& front, CDPointArray& back) const
{
	front.RemoveAll();
	back.RemoveAll();
	const CDPointArray n = GetPosMainRebarNormal();
	// The traffic face runs from the (leg and) foot to the top corner on the
	// traffic side, the back face from the back top corner to the back foot;
	// a bar without legs has its points one place earlier.
	const INT_PTR k = guard_fence_bars::LegPoints(m_dWidthMainBarLower);
	if (n.GetSize() < 6 + k || m_arrConcPosition.GetSize() == 0)
		return;
	const CDPointArray heights = GetPosFromDimInfo(m_arrConcPosition[0], m_arrDistBarDimInfo[0], 0, 0);
	front = GetMatchPointArrByPolyLine(guard_fence_bars::SubRange(n, 0, 3 + k), heights, 1);
	back = GetMatchPointArrByPolyLine(guard_fence_bars::SubRange(n, 4 + k, 5 + k), heights, 1);
	// GetDftShearBarDimInfoType1 subtracts the heights of neighbouring dots and so depends on the
	// order made here.
	front.Sort(FALSE, TRUE);
	back.Sort(FALSE, TRUE);
	const int nDir = GetDirection();
	if (nDir == 0)
	{
		guard_fence_bars::ShiftX(front, kDistInset);
		guard_fence_bars::ShiftX(back, -kDistInset);
	}
	else if (nDir == 1)
	{
		guard_fence_bars::ShiftX(front, -kDistInset);
		guard_fence_bars::ShiftX(back, kDistInset);
	}
}

// The front row starts with a dot at the lowered foot, follows the first bar up to its crossing
// with the sloping bar, and follows the sloping bar above that. The back row has its own foot dot
// and the second set of runs.
void CGuardFenceRebar::GetPosDistRebarType2(CDPointArray& front, CDPointArray& back) const
{
	front.RemoveAll();
	back.RemoveAll();
	const std::vector<CDPointArray> bars = GetPosMainRebarType2();
	if (bars.size() < 3 || m_arrConcPosition.GetSize() == 0)
		return;
	const CDPointArray& A = bars[0];
	const CDPointArray& B = bars[1];
	const CDPointArray& C = bars[2];
	// The lowered feet of bars A and C, and A's diagonal, lie one place
	// later when the bars have legs.
	const INT_PTR k = guard_fence_bars::LegPoints(m_dWidthMainBarLower);
	if (A.GetSize() < 3 + k || B.GetSize() < 2 || C.GetSize() < 2 + k)
		return;
	CDPoint x;
	const bool bCross = GetXySegmentIntersect(A[1 + k], A[2 + k], B[0], B[1], &x) != 0;
	front.Add(A[k]);
	if (bCross)
	{
		const CDPointArray h0 = GetPosFromDimInfo(m_arrConcPosition[0], m_arrDistBarDimInfo[0], 0, 0);
		const CDPointArray onA = GetMatchPointArrByPolyLine(A, h0, 1);
		// This test and the one for the sloping bar below exclude each other, so a level cut by
		// both bars gets one dot. With the crossing at 400, levels 200 and 400 go on the first bar
		// and 600 on the other.
		for (INT_PTR i = 0; i < onA.GetSize(); ++i)
			if (onA[i].y <= x.y)
				front.Add(onA[i]);
		const CDPointArray onB = GetMatchPointArrByPolyLine(B, h0, 1);
		for (INT_PTR i = 0; i < onB.GetSize(); ++i)
			if (onB[i].y > x.y)
				front.Add(onB[i]);
	}
	back.Add(C[k]);
	const CDPointArray h1 = GetPosFromDimInfo(m_arrConcPosition[0], m_arrDistBarDimInfo[1], 0, 0);
	const CDPointArray onC = GetMatchPointArrByPolyLine(C, h1, 1);
	for (INT_PTR i = 0; i < onC.GetSize(); ++i)
		back.Add(onC[i]);
	const bool bDir0 = GetDirection() == 0;
	guard_fence_bars::ShiftX(front, bDir0 ? kDistInset : -kDistInset);
	guard_fence_bars::ShiftX(back, bDir0 ? -kDistInset : kDistInset);
}

// Returns the groups left wall, right wall, top and corners in this order, or none without the ten
// bar points. Each walk starts at the end of a bend and puts no dot there.
std::vector<CDPointArray> CGuardFenceRebar::GetPosDistRebarType4() const
{
	std::vector<CDPointArray> groups;
	const CDPointArray p = GetPosMainRebarType4();
	if (p.GetSize() != 10)
		return groups;
	CDPointArray left, right, top, corners;
	guard_fence_bars::WalkRuns(p[2], m_arrDistBarDimInfo[0], false, left);
	guard_fence_bars::ShiftX(left, kDistInset);
	guard_fence_bars::WalkRuns(p[7], m_arrDistBarDimInfo[0], false, right);
	guard_fence_bars::ShiftX(right, -kDistInset);
	guard_fence_bars::WalkRuns(p[4], m_arrDistBarDimInfo[1], true, top);
	MovePosition(top, -kDistInset, 0);
	CDPoint c1, c2;
	if (GetRoundCenter(1, c1, c2))
	{
		// Inside the main bar's bend (the bend drawn and laid out with the
		// main-bar diameter), as far in as the dots along the walls.
		const double r = GetRoundRadius(m_dMainRebarDia[0]) - kDistInset;
		// The root of one half is the sine and cosine of 45 degrees, so each dot sits halfway
		// round its bend: r = 40 puts it 28.3 sideways and 28.3 up from the centre.
		const double h = std::sqrt(0.5);
		corners.Add(c1 + CDPoint(-h, h) * r);
		corners.Add(c2 + CDPoint(h, h) * r);
	}
	groups.push_back(left);
	groups.push_back(right);
	groups.push_back(top);
	groups.push_back(corners);
	return groups;
}

CDPointArray CGuardFenceRebar::GetPosShearRebarNormal() const
{
	CDPointArray out;
	const CDPointArray heights =
	    GetPosFromDimInfo(CDPoint(0.0, GetHeightGround()), m_arrShearBarDimInfo, 0, 0);
	const CDPointArray x = GetMatchPointArrByPolyLine(GetPosMainRebarNormal(), heights, 1);
	const CDPoint m = GetConcUpperCenter();
	CDPointArray left, right;
	for (INT_PTR i = 0; i < x.GetSize(); ++i)
	{
		if (x[i].x < m.x)
			left.Add(x[i]);
		else if (x[i].x > m.x)
			right.Add(x[i]);
	}
	// With unequal counts the i-th points need not share a level, so no pair is returned at all.
	// The result otherwise holds two points per tie, which GetCntShearRebar and DrawLineArray rely
	// on.
	if (left.GetSize() != right.GetSize())
		return out;
	for (INT_PTR i = 0; i < left.GetSize(); ++i)
	{
		out.Add(left[i]);
		out.Add(right[i]);
	}
	return out;
}

CDPointArray CGuardFenceRebar::GetPosShearRebarType2() const
{
	CDPointArray out;
	const std::vector<CDPointArray> bars = GetPosMainRebarType2();
	if (bars.size() < 3)
		return out;
	const CDPointArray heights =
	    GetPosFromDimInfo(CDPoint(0.0, GetHeightGround()), m_arrShearBarDimInfo, 0, 0);
	const CDPointArray left = GetMatchPointArrByPolyLine(bars[1], heights, 1);
	const CDPointArray right = GetMatchPointArrByPolyLine(bars[2], heights, 1);
	for (INT_PTR i = 0; i < left.GetSize() && i < right.GetSize(); ++i)
	{
		out.Add(left[i]);
		out.Add(right[i]);
	}
	return out;
}

int CGuardFenceRebar::GetCntDistRebar() const
{
	CDPointArray front, back;
	switch (m_nTypePlacingRebar)
	{
	case 2:
		GetPosDistRebarType2(front, back);
		return static_cast<int>(front.GetSize() + back.GetSize());
	case 4:
	{
		int n = 0;
		for (const CDPointArray& g : GetPosDistRebarType4())
			n += static_cast<int>(g.GetSize());
		return n;
	}
	case 1: case 5: case 6: case 7:
		GetPosDistRebarNormal(front, back);
		return static_cast<int>(front.GetSize() + back.GetSize());
	default:
		return 0;
	}
}

int CGuardFenceRebar::GetCntShearRebar() const
{
	switch (m_nTypePlacingRebar)
	{
	case 2: return static_cast<int>(GetPosShearRebarType2().GetSize() / 2);
	case 1: case 5: case 6: case 7: return static_cast<int>(GetPosShearRebarNormal().GetSize() / 2);
	default: return 0;
	}
}

// ---- Default spacing runs.

CDPointArray CGuardFenceRebar::GetDftDistBarDimInfoType1() const
{
	CDPointArray runs;
	const CDPointArray p = GetPosMainRebarNormal();
	// Eight points means a bar with legs: p[2] and p[3] are then the slope breaks and p[4] the top
	// corner. The four runs together reach from the ground to p[4].
	if (p.GetSize() < 8)
		return runs;
	const double g = GetHeightGround();
	const int n = GetCntDimInfo(p[3].y, p[4].y, 165.0);
	runs.Add(CDPoint(1.0, p[2].y - g));
	runs.Add(CDPoint(1.0, p[3].y - p[2].y));
	runs.Add(CDPoint(n, 165.0));
	// For a break at 400 and a top at 1100, the 700 between them takes 3 spaces of 165 and leaves
	// 205 here.
	runs.Add(CDPoint(1.0, p[4].y - p[3].y - 165.0 * n));
	return runs;
}

void CGuardFenceRebar::GetDftDistBarDimInfoType2(CDPointArray& list0, CDPointArray& list1) const
{
	list0.RemoveAll();
	list1.RemoveAll();
	const std::vector<CDPointArray> bars = GetPosMainRebarType2();
	if (bars.size() < 3 || bars[0].GetSize() < 4 || bars[1].GetSize() < 2)
		return;
	const CDPointArray& A = bars[0];
	const CDPointArray& B = bars[1];
	const double g = GetHeightGround();
	CDPoint x(0.0, 0.0);
	// The endless lines give the level from which the upper spaces are counted; the segment test
	// below only decides whether the run up to the crossing is added.
	if (!GetXyLineIntersect(A[2], (A[3] - A[2]).Unit(), B[0], (B[1] - B[0]).Unit(), &x))
		x = CDPoint(0.0, 0.0);
	CDPoint onBoth;
	list0.Add(CDPoint(1.0, A[2].y - g));
	if (GetXySegmentIntersect(A[2], A[3], B[0], B[1], &onBoth))
		list0.Add(CDPoint(1.0, x.y - A[2].y));
	list0.Add(CDPoint(GetCntDimInfo(x.y, B[1].y, 200.0), 200.0));
	list1 = list0;
}

void CGuardFenceRebar::GetDftDistBarDimInfoType4(CDPointArray& list0, CDPointArray& list1) const
{
	list0.RemoveAll();
	list1.RemoveAll();
	const CDPointArray p = GetPosMainRebarType4();
	if (p.GetSize() != 10)
		return;
	// Only the straight piece between the bends is divided: 640 at 100 gives 5 and leaves 140 up
	// to the bend.
	const int k = GetCntDimInfo(p[2].y, p[3].y, 100.0);
	if (k > 0)
		list0.Add(CDPoint(k, 100.0));
	const int t = GetCntDimInfo(p[4].x, p[5].x, 100.0);
	if (t > 0)
		list1.Add(CDPoint(t, 100.0));
}

// Derived from the distribution dots, so the distribution runs must be set first; without them
// there are no tie runs.
CDPointArray CGuardFenceRebar::GetDftShearBarDimInfoType1() const
{
	CDPointArray runs;
	CDPointArray front, back;
	GetPosDistRebarNormal(front, back);
	const CDPointArray& d = GetDirection() == 0 ? back : front;
	const INT_PTR a = d.GetSize();
	const double g = GetHeightGround();
	if (a > 0)
		runs.Add(CDPoint(1.0, d[0].y - g));
	if (a > 1)
		runs.Add(CDPoint(1.0, d[1].y - d[0].y));
	if (a > 2)
	{
		// The whole-number division gives 3 spaces for 9 dots, while 3 or 4 dots give 0 and no
		// run. The gap between the second and third dot is the spacing.
		const INT_PTR m = (a - 3) / 2;
		if (m > 0)
			runs.Add(CDPoint(static_cast<double>(m), d[2].y - d[1].y));
	}
	return runs;
}

CDPointArray CGuardFenceRebar::GetDftShearBarDimInfoType2() const
{
	CDPointArray runs;
	CDPointArray front, back;
	GetPosDistRebarType2(front, back);
	// Entry 0 is the foot dot, so the first tie stands at the second level above it and at most
	// two more follow.
	const INT_PTR a = front.GetSize();
	if (a < 3)
		return runs;
	const double g = GetHeightGround();
	runs.Add(CDPoint(1.0, front[2].y - g));
	if (a > 3)
		runs.Add(CDPoint(1.0, front[3].y - front[2].y));
	if (a > 4)
		runs.Add(CDPoint(1.0, front[4].y - front[3].y));
	return runs;
}
