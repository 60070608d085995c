#pragma once
// Small plane constructions: the bounding rectangle of an arc and the arc
// from its end tangents, mirror images in a line, side and inside tests,
// the nearest crossing with a polyline, redundant middle points and points
// beyond the end of a segment.  Lengths in millimetres.

#include <DavaroGeo/DRect.h>

class CVector;

// Extent of the arc about (cx, cy) of radius r from start over sweep
// (radians, either sense); top is the largest y (the y axis points up).
CDRect GetXyRectOfArc(double cx, double cy, double r, double start, double sweep);
// (start angle, sweep) in degrees of the arc whose tangent directions at the
// start and the end are a and b (degrees); a negative turn is a clockwise arc.
CDPoint GetArcStartAndSweep(double a, double b, int turn);
// Mirror image of (px, py) in the line (x1, y1)-(x2, y2).
CDPoint GetXyMirrorPoint(double x1, double y1, double x2, double y2, double px, double py);
// Direction angle (radians) mirrored in the line, in degrees 0 to 360.
double GetMirrorAngleByLine(double x1, double y1, double x2, double y2, double angle);
// (px, py) left of the line (x1, y1) -> (x2, y2), or on it.
BOOL IsXyLeftOfLine(double px, double py, double x1, double y1, double x2, double y2);
// (px, py) inside the quadrangle of the four corners' x and y, on an edge or
// at a corner.
BOOL IsXyInQuadrangle(const CVector* corners, double px, double py);
// The crossing of segment p1-p2 with the polyline pts[0..n-1] nearest to p2;
// a later crossing replaces an earlier one only when strictly nearer.
BOOL GetXyNearestCrossOfPolyline(CDPoint p1, CDPoint p2, const CDPoint* pts, int n, CDPoint* out);
// B is redundant on the way A -> B -> P (points equal within 0.00001).
BOOL IsXyStraightContinuation(CDPoint P, CDPoint A, CDPoint B);
// The point e before p1 (bStart) or beyond p2 on the line p1-p2.
CDPoint GetXyExtendPoint(CDPoint p1, CDPoint p2, BOOL bStart, double e);
// The same point moved by g to the left (bLeft) or right of p1 -> p2.
CDPoint GetXyExtendOffsetPoint(CDPoint p1, CDPoint p2, BOOL bStart, double e, BOOL bLeft, double g);
CDPoint GetXyExtendOffsetPointEx(CDPoint p1, CDPoint p2, double eStart, double eEnd, double g, BOOL bStart,
                                 BOOL bLeft);
