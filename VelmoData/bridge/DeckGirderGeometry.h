#pragma once
// Plan geometry of the girder lines as the deck queries need it, taken from
// each girder's alignment line and lateral offset.  Internal to the bridge
// object's deck queries.

#include "common/geometry/DPoint.h"

class CPlateGirderApp;
class CPlateBasicIndex;

namespace deck_geometry
{
// Plan point of the girder line at dSta, moved by dDis (mm, positive to
// the right) along the skew direction vAng ((0, 1) is square).
CDPoint GirderXy(const CPlateGirderApp* pGir, double dSta, double dDis, CDPoint vAng = CDPoint(0.0, 1.0));
// The Bx of pGir in the section of pBx: its cross-beam match, else the Bx
// at the matching station (square to pBx's point when pGir lies on another
// line).  Null without one.
CPlateBasicIndex* MatchBx(const CPlateBasicIndex* pBx, CPlateGirderApp* pGir, bool bVertFallback);
// Plan distance from the girder of pBx to the next girder at its matching
// Bx; 0 for the last girder or without a match.
double DisToNextGirder(const CPlateBasicIndex* pBx);
}  // namespace deck_geometry
