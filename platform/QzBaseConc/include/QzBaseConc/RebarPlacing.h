#pragma once
// Placing of reinforcing bars (spacing groups, offsets and bar positions).
// Its copies carry every stored value.

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>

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
