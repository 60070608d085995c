#pragma once
// Placing of reinforcing bars (spacing groups, offsets and bar positions).
// Its copies carry every stored value.

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>
#include <DavaroGeo/DRect.h>
#include <QzBaseConc/TwinVectorArray.h>

#include <vector>

class CTwinVector;
class CTwinVectorArray;

class CRebarPlacing
{
public:
	CRebarPlacing() {}
	CRebarPlacing(const CRebarPlacing& src) = default;
	CRebarPlacing& operator=(const CRebarPlacing& src) = default;
	virtual ~CRebarPlacing() {}

	// Spacing groups (x count, y spacing) to single values: each spacing
	// repeated count times (nFlag 0) or the running sums of those spacings
	// without a leading 0 (nFlag 1).  The output is emptied first; a count
	// is truncated toward zero and a count below 1 adds nothing.
	void ConvertOffsetPointArrayToOffsetDoubleArray(const CDPointArray& groups, CDoubleArray& out, int nFlag);
	// Runs of values equal to the run's first value within dTolerance become
	// (count, value) groups, in order.  The output is emptied first; the
	// last two arguments are accepted and not used.
	void ConvertOffsetDoubleArrayToOffsetInfo(const CDoubleArray& values, CDPointArray& out, double dTolerance,
	                                          int nOption1, int nOption2);
	// Ascending positions (x of each point) to (count, spacing) groups: the
	// differences of consecutive x grouped as above with tolerance 0.  The
	// output is emptied first; fewer than two positions give no group.  The
	// flag is accepted and not used.
	void ConvertPointArrayToOffsetInfo(const CDPointArray& positions, CDPointArray& out, int nFlag);
	// Removes every point lying within dTolerance (plane distance) of an
	// earlier kept point; the order of the rest is kept.  The flag is
	// accepted and not used.
	void RemoveSamePoint(CDPointArray& points, int nFlag, double dTolerance);
	// Reverses the list in place.
	template <class T>
	void ReverseRebar(std::vector<T>& list)
	{
		for (size_t i = 0, j = list.size(); i + 1 < j; ++i, --j)
			std::swap(list[i], list[j - 1]);
	}
	void ReverseRebar(CDPointArray& list);
	// Non-zero when the point lies inside the closed polygon (the last
	// point may repeat the first); a point on an edge or a corner counts as
	// inside.  Fewer than three corners hold no point.  The flag is accepted
	// and not used.
	int CheckXyByPolygon(const CDPoint& pt, const CDPointArray& polygon, int nFlag) const;
	// The point turned about the centre by dDegree, counter-clockwise for a
	// positive angle.  The flag is accepted and not used.
	CDPoint RotateXy(const CDPoint& pt, const CDPoint& centre, double dDegree, int nFlag) const;

	// ---- segment clipping and edges ------------------------------------------
	// Keeps what lies of the segments inside the area (a closed polygon given
	// by its sides in order; at least three sides): each segment is cut at
	// the area's sides and the stretches whose middle lies inside (on a side
	// counts as inside) stay, in order.  bInside FALSE keeps what lies
	// outside instead.  An area of fewer than three sides leaves the
	// segments as they are.
	void GetTvArrayByCrossVectorArrayArea(CTwinVectorArray& tvArr, const CTwinVectorArray& tvArrArea, BOOL bInside);
	// Trims the segments by the infinite line p1 → p2.  nSide 0 keeps what
	// lies left of the directed line (for an upward line: x ≤ line), 1 what
	// lies right of it; a segment crossing the line is shortened to the kept
	// side; a segment on the line is kept.  bTrim FALSE removes the
	// segments not wholly on the kept side instead of shortening them.  The
	// last flag is accepted and not used.  A line of zero length trims
	// nothing.
	void TrimVectorArrayByLine(CTwinVectorArray& tvArr, const CDPoint& p1, const CDPoint& p2, int nSide,
	                           BOOL bTrim, BOOL bUnused);
	// Splits the segments around the horizontal band between rect.top and
	// rect.bottom (either order): the first list receives what lies above the band,
	// the second what lies below; the band itself is left out.  Both are
	// emptied first.  FALSE (both left empty) when the band has no height,
	// when nothing of the segments lies inside it, or when either list
	// would stay empty: the caller then draws the segments whole.  The flag
	// and the gap are accepted and not used.
	BOOL CuttingHorRange(const CTwinVectorArray& tvArr, const CDRect& rect, CTwinVectorArray& tvArrPart1,
	                     CTwinVectorArray& tvArrPart2, BOOL bUnused = TRUE, double dUnusedGap = 100.0);
	// An extreme point of the list by the edge code: 1 the largest x, of
	// those the largest y; 2 the smallest x, of those the largest y... as:
	//   1 right-top    2 left-top     4 left-bottom   8 right-bottom
	//   16 top-right  32 top-left    64 bottom-left 128 bottom-right
	// (codes 1 to 8 pick the extreme x and break ties by y; 16 to 128 pick
	// the extreme y and break ties by x).  Another code or an empty list
	// gives (0, 0).
	CDPoint GetXyEdgePoint(const CDPointArray& points, long nCode) const;
	// The segments' end points in order, for GetXyEdgePoint.
	static void GetPointsOfTvArray(const CTwinVectorArray& tvArr, CDPointArray& points);
	// TRUE when the two directions are parallel (same or opposite) within
	// the tolerance on the cross product of their unit vectors.  A zero
	// direction is parallel to nothing.
	BOOL IsParallel(const CDPoint& xyDir1, const CDPoint& xyDir2, double dTolerance = 1e-5) const;
	// Plan crossing points of the segments of tvArr with tv, appended to
	// out in the segments' order (along each segment from its first point);
	// returns how many were appended.  tv is a straight segment, or an arc
	// when its first point has z = -1 and its second a negative z: the arc
	// of radius -z that turns clockwise from the first point to the second
	// the long way round (sweep of at least 180 degrees), as a circle cut
	// open by a small gap.  Touching points count once; parallel overlapping
	// segments give no point.  The flag is accepted and not used.
	long GetXyMatchTvArrAndTv(const CTwinVectorArray& tvArr, const CTwinVector& tv, CDPointArray& out,
	                          int nFlag) const;
};
