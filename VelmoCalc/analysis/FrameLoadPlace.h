#pragma once
// Where a load of the transverse frames falls: the deck elements of a frame
// model lie along x from the left slab edge (m), and a load at x goes on the
// element whose joints hold it.  Both transverse models (the lateral load
// distribution and the deck cantilever) place their loads with these.

#include <mfc/Afx.h>

#include <vector>

class CFEMManage;
class CLoadForce;

namespace frame_load_place
{
// The first element among the first nCount (at most all of them) whose
// i-joint x is at most x and whose j-joint x is greater; -1 when none is,
// or without a model.
long FindElementAt(CFEMManage* pFEM, double x, long nCount);

// The record of case nLC of the element under x among the first nCount,
// and x's place on it in dPlace: the fraction of the element's length from
// its i end when bRelative is set, else metres from that end.  Null when
// no element lies under x or the element has no record of the case.
CLoadForce* LoadAt(CFEMManage* pFEM, double x, long nCount, long nLC, int bRelative, double& dPlace);

// Lanes and vehicles across a roadway stretch.  Its width (m) is summed
// from node widths in mm, so it is taken to the micrometre before the lane
// count reads it, and a lane or truck that needs no more room than there
// is fits: 6.0 m of roadway carries its two 3.0 m lanes.
double StretchWidth(double dStt, double dEnd);
bool LaneFits(double dRoom, double dNeed);
// The design lane width (m) of a roadway stretch dWidth wide carrying
// nLanes lanes: the stretch shared out among its lanes, to the millimetre,
// and never more than the 3.6 m of a design lane (도.설.기 2.1.3); 0 without
// a lane.
double DesignLaneWidth(double dWidth, long nLanes);

// Where a special vehicle (the tank's two tracks, the trailer's two wheel
// lines, dSpacing apart) stands across a roadway stretch: its nearer load
// line dCurb from the curb (the stretch's edge), against the left curb and
// against the right one; the left load line of each standing is returned,
// the other is dSpacing to its right.  Where both standings coincide, one;
// where the stretch is wider than the vehicle but too narrow to keep the
// distance from both curbs, the vehicle stands in its middle; none where
// the stretch is not wider than the vehicle.  A negative distance is 0.
std::vector<double> CurbVehicleLines(double dStt, double dEnd, double dSpacing, double dCurb);

// The number of elements both of whose joints lie at z = 0 (the deck); 0
// without a model.
long DeckElementCount(const CFEMManage* pFEM);

// A load varying linearly from w1 at x1 to w2 at x2, cut at the element
// boundaries, each segment on the element's record of case nLC: positions
// from the element's i end, as fractions of its length when bRelative is
// set, else in metres; the name and group of every segment as given.  Only
// the first nCount elements (at most all of them) take it; the load stops
// where they end.
void AddTrapForce(CFEMManage* pFEM, double x1, double x2, double w1, double w2, long nLC, const CString& szName,
                  const CString& szGroup, int bRelative, long nCount);
}  // namespace frame_load_place
