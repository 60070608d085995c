#pragma once
// Curves of the structure's elevation: the rise of a variable-depth girder's
// transition and the catenary arch axis of span L, rise f and arch-axis
// coefficient m (depth below the crown f (cosh(k x / (L/2)) - 1) / (m - 1)).
// Lengths in millimetres.

#include <DavaroGeo/DPoint.h>

// Transition curve types of a variable-depth span.
enum
{
	VARSECTION_CIRCLE = 0,
	VARSECTION_PARABOLA = 1,
	VARSECTION_POWER = 2
};

// Rise at the distance s from the end where the curve meets the constant
// depth, over a transition of length L and total rise h; 0 at s = 0 and h at
// s = L, and a distance past either end gives that end's rise.  No
// transition (h = 0 or L <= 0) rises 0; a negative rise mirrors
// the curve of the positive one for every type.  A power curve over a rise
// or a length of 1 mm or less runs straight.  Unknown types give 0.
double GetVariableSectionCurveHeight(double L, double h, double s, int type);

// Ordinate below the crown at the abscissa x from it: 0 at the crown, -f at
// the springings.  m <= 1 (no catenary) and L = 0 give 0.
double GetCatenaryArchY(double L, double f, double m, double x);
CDPoint GetCatenaryArchPoint(double L, double f, double m, CDPoint crown, double x);
// Unit chord direction over x - 1 .. x + 1.
CDPoint GetCatenaryArchTangent(double L, double f, double m, CDPoint crown, double x);
// Length along the axis by chords of 10 mm; x1 > x2 gives the single chord.
double GetCatenaryArchLength(double L, double f, double m, CDPoint crown, double x1, double x2);
// Abscissa reached from x0 after the length s along the axis (towards -x
// for a negative s).
double GetCatenaryArchXByLength(double L, double f, double m, CDPoint crown, double x0, double s);
// Crossing of the axis (moved up by dy, over the span |k| L) with the line
// (q, d); of several crossings the one nearest to q (the later on a tie).
BOOL GetCatenaryArchAndLine(double L, double f, double m, CDPoint crown, CDPoint q, CDPoint d, CDPoint* out,
                            double dy, double k);
