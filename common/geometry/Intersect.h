#pragma once
// Meeting points of plane lines (point, direction), segments (two ends),
// polylines, circles (centre, radius) and arcs (centre, radius and the
// counter-clockwise sweep from a start to an end angle in radians).
// Results go to points the caller supplies; counts are 0, 1 or 2, and a
// single point is always in out1.  Tests are exact unless a tolerance is
// named.

#include <DavaroGeo/DPoint.h>
// The line-line and segment-segment meeting points come with the drawing
// library's rectangle, which tests its edges by them.
#include <DavaroGeo/LineIntersect.h>

// Segment p1-p2 with the line (q, dq); a meeting point within 0.00005 of an
// end counts.
int GetXySegmentAndLine(CDPoint p1, CDPoint p2, CDPoint q, CDPoint dq, CDPoint* out);
// As GetXySegmentAndLine, and the point lies strictly ahead of q along dq.
int GetXySegmentAndRay(CDPoint p1, CDPoint p2, CDPoint q, CDPoint dq, CDPoint* out);
// As GetXySegmentAndLine, and the point lies at q or behind it.
int GetXySegmentAndRayBehind(CDPoint p1, CDPoint p2, CDPoint q, CDPoint dq, CDPoint* out);
// The meeting point of segment p1-p2 with the polyline pts[0..n-1] nearest
// to p2; ties keep the earlier piece.
int GetXySegmentAndPolyline(CDPoint p1, CDPoint p2, const CDPoint* pts, int n, CDPoint* out);
// The points d1 and d2 back from the meeting point of the lines p1->p2 and
// p3->p4, towards p1 and p3.
int GetXyBackPointsOfIntersect(CDPoint p1, CDPoint p2, CDPoint p3, CDPoint p4, CDPoint* out1, CDPoint* out2,
                               double d1, double d2);
// out1 ahead along d, out2 behind; a tangent gives 1 with out2 = (0, 0),
// also for a line that passes within 0.00005 outside the circle.
int GetXyLineAndCircle(CDPoint p, CDPoint d, CDPoint c, double r, CDPoint* out1, CDPoint* out2);
// Segment p1-p2 with the circle and with the arc; as for the line, a
// meeting point within 0.00005 of an end of the segment counts.  Every arc
// function likewise counts a meeting point within 0.00005 of an arc end.
int GetXySegmentAndCircle(CDPoint p1, CDPoint p2, CDPoint c, double r, CDPoint* out1, CDPoint* out2);
int GetXyLineAndArc(CDPoint p, CDPoint d, CDPoint c, double r, double start, double end, CDPoint* out1,
                    CDPoint* out2);
int GetXySegmentAndArc(CDPoint p1, CDPoint p2, CDPoint c, double r, double start, double end, CDPoint* out1,
                       CDPoint* out2);
// The arc through a, b, e taken counter-clockwise from a to e; b only fixes
// the circle.
int GetXyLineAndArcBy3Points(CDPoint p, CDPoint d, CDPoint a, CDPoint b, CDPoint e, CDPoint* out1,
                             CDPoint* out2);
// out1 left and out2 right of the direction c1 -> c2; 1 when they touch
// (also within 0.00005 apart, outside or inside).  Concentric circles meet
// nowhere (0).
int GetXyCircleAndCircle(CDPoint c1, double r1, CDPoint c2, double r2, CDPoint* out1, CDPoint* out2);
int GetXyArcAndArc(CDPoint c1, double r1, double start1, double end1, CDPoint c2, double r2, double start2,
                   double end2, CDPoint* out1, CDPoint* out2);
// Centre of the circle through the three points; p1 when they are collinear.
CDPoint GetXyCircleCenterBy3Points(CDPoint p1, CDPoint p2, CDPoint p3);
