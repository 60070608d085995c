#pragma once
// Tangents to circles, points turned about a centre, fillets in a corner,
// offset corners and lines, and arcs over a chord given by their rise
// (sagitta).  The left normal of a direction u is (-u.y, u.x), the right
// normal (u.y, -u.x).  All tests are exact.

#include <DavaroGeo/DPoint.h>

class CVector;

// Tangent points from p to the circle (c, r): 0 when p lies inside (or at
// the centre), 1 when on it (both points p; within 0.00005 inside counts as
// on it), else 2 with out1 right and out2 left of the direction c -> p.
int GetXyTangentToCircle(CDPoint p, CDPoint c, double r, CDPoint* out1, CDPoint* out2);
// The two crossing common tangents: out1, out2 on circle 1 and out3, out4
// on circle 2, out1 with out3 and out2 with out4 on one tangent each.
BOOL GetXyTangentBetweenCircles(CDPoint c1, double r1, CDPoint c2, double r2, CDPoint* out1, CDPoint* out2,
                                CDPoint* out3, CDPoint* out4);
// p turned about centre by the direction (cos, sin).
CDPoint RotateXyAroundPoint(CDPoint centre, CDPoint p, CDPoint dir);
CDPoint RotateXyAroundPointByRadian(CDPoint centre, CDPoint p, double angle);
// Centre of the circle of radius r touching the legs corner->a and
// corner->b, inside the corner when b lies counter-clockwise of a.  Legs in
// the same direction (within a sine of 1e-8) have no such circle: the corner
// itself is returned.
CDPoint GetXyFilletCenter(CDPoint corner, CDPoint a, CDPoint b, double r);
// Contact points of the fillet on the two legs; 0 for degenerate input.
int GetXyFilletTangentPoints(CDPoint corner, CDPoint a, CDPoint b, double r, CDPoint* centre, CDPoint* t1,
                             CDPoint* t2);
// Distance from the corner to the fillet's contact points.
double GetFilletTangentLength(CDPoint corner, CDPoint a, CDPoint b, double r);
// Corner of the edges prev->corner and corner->next after moving each to
// the inside of the turn by |d1| and |d2|.  Edges running straight on
// (within a sine of 1e-8) give the corner moved to the right when
// |d1| = |d2|, else the corner itself, as parallel edges do.
CDPoint GetXyOffsetCorner(CDPoint corner, CDPoint prev, CDPoint next, double d1, double d2);
// The line p1-p2 moved sideways by d, to the right of p1->p2 for positive d.
void OffsetLine(CDPoint* p1, CDPoint* p2, double d);
// Rise of the arc of radius r over the chord p1-p2; r when the chord is
// longer than the diameter.
double GetArcSagitta(CDPoint p1, CDPoint p2, double r);
// Centre of the arc over p1-p2 whose rise is h (right of p1->p2 while h is
// below half the chord).  A rise of 0 is the chord itself, which has no
// centre: its middle is returned.
CDPoint GetArcCenterBySagitta(CDPoint p1, CDPoint p2, double h);
// The same in space, in the plane whose normal is n.
CVector GetVectorArcCenterBySagitta(const CVector& a, const CVector& b, const CVector& n, double h);
