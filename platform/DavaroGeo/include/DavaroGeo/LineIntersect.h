#pragma once
// Meeting points of two plane lines, each given by a point and a direction,
// and of two segments, each given by its ends.  The rectangle of doubles
// tests its edges by the segment crossing; the geometry helpers of the
// program use the same two routines, so both agree on every end case.

#include <DavaroGeo/DPoint.h>

// Meeting point of the line (p1, d1) with the line (p2, d2).  Parallel is
// decided by an exact zero cross product; out is then not written.
int GetXyLineIntersect(CDPoint p1, CDPoint d1, CDPoint p2, CDPoint d2, CDPoint* out);
// Segment p1-p2 with segment p3-p4; an end counts while the dot product
// (p1 - out).(p2 - out) stays within 0.0001 (square length units).  When 0
// is returned after the carrier lines met, out holds their meeting point.
int GetXySegmentIntersect(CDPoint p1, CDPoint p2, CDPoint p3, CDPoint p4, CDPoint* out);
