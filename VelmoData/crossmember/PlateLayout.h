#pragma once
// Plane layout rules shared by the cross member plate pieces: bolt rows
// given as spaces and pitch, the corner gussets of a vertical bracing,
// the web thickness class of the gusset slots and the start of a
// horizontal bracing member's bolt group.  Pure geometry in the section
// view or the plan (millimetres); the piece generators turn the points
// into outline vertices and holes.

#include <DavaroGeo/DPoint.h>

#include <vector>

// Offsets of the holes of one bolt row from its centre, n spaces at pitch
// p (n + 1 holes), upper run first:
//  n even: 0, p, ..., (n/2)p, then -p, ..., -(n/2)p;
//  n odd:  h, p + h, ..., ((n-1)/2)p + h, then the same downward, where
//          h = p/2 exactly (a pitch of 75 gives 37.5), so that the holes lie
//          on the bolt lines and the row spans n x p as dimensioned.
// A negative count gives no holes.
std::vector<double> GetBoltRowOffsets(long nSpace, long nPitch);

// Corner gussets of a vertical bracing: 0 LT, 1 LD, 2 RT, 3 RD.
enum
{
	kVBracingGussetLT = 0,
	kVBracingGussetLD = 1,
	kVBracingGussetRT = 2,
	kVBracingGussetRD = 3
};

// Outline of a corner gusset with centre C and chord direction U, extents
// dUp, dDown, dOut (toward its girder), dIn; with a diagonal a rectangle of
// four vertices, without one the inner corner away from the chord lap is
// cut by dCutSize (five vertices).  Top and bottom edges run parallel to
// the chord, side edges are vertical; a chord without x component gives
// no along-chord offset.
std::vector<CDPoint> GetVBracingGussetOutline(long nGusset, const CDPoint& C, const CDPoint& U, double dUp,
                                              double dDown, double dOut, double dIn, double dCutSize,
                                              bool bDiagonal);

// Centre of the bolt column of a corner gusset: dEdge in from the outer
// edge, halfway between the top and bottom extents.
CDPoint GetVBracingGussetBoltCentre(long nGusset, const CDPoint& C, double dUp, double dDown, double dOut,
                                    double dEdge);

// Web thickness class of the gusset slot scallops: 0 up to 12 mm,
// 1 above 12 up to 22 mm, 2 above 22 mm (thicker than 32 included).
long GetScallopWebClass(double dWebThick);

// Distance along a bracing member (unit direction d) from the girder point
// to the start of its bolt group when nothing stands at the girder: the
// member's inner edge keeps 12.5 mm from the bisector B of the plate's two
// members, so two symmetric members stay 25 mm apart; H is the member width.
// Returns false when the member lies on the bisector (|sin| < 1e-9), where
// no such point exists; the caller then places the start by the web face.
bool GetBisectorClearance(const CDPoint& d, const CDPoint& B, double H, double& dDist);

// Clearance of a horizontal bracing member from a rolled cross beam
// (flange width dM, web thickness dWeb (m_vTG), flange thickness dFlange
// (m_T3)) along the cross beam normal: positive toward the normal for a
// member on the same side (left backward or right forward), negative
// otherwise.  25 mm clear of the flange edge.
double GetRolledCrossBeamClearance(double dM, double dWeb, double dFlange, bool bSame);
