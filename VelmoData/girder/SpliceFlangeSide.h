#pragma once
// The flange a field splice is designed for.  A splice may join two flanges
// of different size (a width or thickness change at the joint); the splice
// then carries what the smaller of them can carry, and its thickness and
// width are both that flange's (도로교설계기준 3.5.1.1: a joint is designed
// for the strength of the member it joins, the weaker one at a change).
// Taking the thickness of one side and the width of the other would size the
// bolts and plates for a flange that exists on neither side.

#include "VelmoData/girder/PlateGirderApp.h"

namespace splice_flange
{
struct Side
{
	double dThick = 0.0;
	double dWidth = 0.0;
	// The flange is the piece ending at the joint (the piece before it):
	// its steel grade is that piece's too, not the grade of the piece
	// beginning there, where the grade may change with the plate.
	bool bBefore = false;
};

// nRow 0 the upper, 1 the lower flange, at the splice station dSta.
inline Side SmallerFlange(const CPlateGirderApp& gir, double dSta, long nRow)
{
	const BOOL bUpper = nRow == 0 ? TRUE : FALSE;
	// The piece ending at the station and the one beginning there.
	const Side before{gir.GetThickFactByStation(dSta, nRow, FALSE), gir.GetWidthOnStation(dSta, bUpper, FALSE), true};
	const Side after{gir.GetThickFactByStation(dSta, nRow, TRUE), gir.GetWidthOnStation(dSta, bUpper, TRUE), false};
	// A side the girder gives no plate for is no flange to design for.
	const double aBefore = before.dThick * before.dWidth, aAfter = after.dThick * after.dWidth;
	if (!(aBefore > 0.0))
		return after;
	if (!(aAfter > 0.0))
		return before;
	return aBefore < aAfter ? before : after;
}
}  // namespace splice_flange
