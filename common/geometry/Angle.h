#pragma once
// Plane angles, turn and side tests and lengths along circles and curves.
// Angles are in radians, counter-clockwise positive, unless a function says
// degrees; every equality and zero test is exact.

#include <DavaroGeo/DPoint.h>

class CVector;

// Signed angle in (-pi, pi] from the ray p2->p1 to the ray p2->p3; 0 for a
// degenerate leg, pi (never -pi) for opposite legs.
double GetAngleBetweenDirections(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3);
// +1 when p1 -> p2 -> p3 turns counter-clockwise, -1 otherwise (collinear too).
int GetTurnDirection(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3);
// +1 when ((p2 - p1) x (p3 - p2)) . n > 0, else -1.
int GetVectorTurnDirection(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& n);
// q right of the line through p along d, or on it.
BOOL IsXyRightOfRay(CDPoint p, CDPoint d, CDPoint q);
// q on or ahead of the line through p square to d: d . (q - p) >= 0.
BOOL IsXyAheadOfPoint(CDPoint p, CDPoint d, CDPoint q);
// theta on the counter-clockwise sweep from start to end, both ends included.
BOOL IsAngleWithinArc(double theta, double start, double end);
// Into [0, 2pi] (bRadian non-zero) or [0, 360].
double NormalizeAngle(double angle, int bRadian);
// Parametric angle of the ellipse point seen under the polar angle theta;
// flag 0: a1 along x and a2 along y, otherwise swapped.
double GetEllipseParamAngle(double theta, double a1, double a2, unsigned short flag);
// Arc of the circle of radius r about the origin between the points of its
// upper half with abscissas x1 and x2.
double GetCircleArcLengthBetweenX(double x1, double x2, double r);
// Shorter arc about c from p1 to the direction of p3, radius |p1 - c|.
double GetXyArcLength(CDPoint p1, CDPoint c, CDPoint p3);
double GetXyArcLengthBy3Points(CDPoint p1, CDPoint p2, CDPoint p3);
// r times the signed angle at c; negative for a clockwise angle.
double GetArcLengthByAngle(CDPoint p1, CDPoint c, CDPoint p3, double r);
// Area between the arc and its chord.
double GetCircleSegmentArea(CDPoint p1, CDPoint c, CDPoint p3, double r);
// Length of y = c x^p between x1 and x2 summed by chords of width step;
// only whole steps count.  A step of 0 or less gives 0.
double GetCurveLengthByPower(double x1, double x2, double c, double p, double step);
// Local (x, y) of the clothoid point at length L for the parameter A.
CDPoint GetXyClothoidLocal(double A, double L);
// whole = x / 1000 truncated, rest = the non-negative remainder.
void SplitByThousand(double x, int* whole, double* rest);
