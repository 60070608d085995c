#pragma once
// Placing of reinforcing bars (spacing groups, offsets and bar positions).
// Its copies carry every stored value.

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>

class CRebarPlacing
{
public:
	CRebarPlacing() {}
	CRebarPlacing(const CRebarPlacing& src) = default;
	CRebarPlacing& operator=(const CRebarPlacing& src) = default;
	virtual ~CRebarPlacing() {}

	// Spacing groups (x count, y spacing) to single values: each spacing
	// repeated count times (nFlag 0) or the running sums of those spacings
	// without a leading 0 (nFlag 1).  The output is emptied first; a group
	// of count 0 or less adds nothing.
	void ConvertOffsetPointArrayToOffsetDoubleArray(const CDPointArray& groups, CDoubleArray& out, int nFlag);
	// Runs of values equal to the run's first value within dTolerance become
	// (count, value) groups, in order.  The output is emptied first; the
	// last two arguments are accepted and not used.
	void ConvertOffsetDoubleArrayToOffsetInfo(const CDoubleArray& values, CDPointArray& out, double dTolerance,
	                                          int nOption1, int nOption2);
};
