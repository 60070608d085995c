#pragma once
// The detail figures drawn from plain values: the drawer reads the bridge
// and passes the values here, so every figure can also be drawn (and
// checked) from numbers alone.

#include <Davaro/Davaro.h>

class CDelvoOptionStd;
class CDararIzidurApp;

namespace sebu_figure
{
// Sole plate of a bearing: plan sizes, hole rows and diameter, thickness at
// the centre, level flag, direction code and the longitudinal grade.
struct SolePlate
{
	double W = 0, W2 = 0, W3 = 0, H = 0, H2 = 0, H3 = 0, D = 0, T = 0;
	long nLevel = 0;
	long nDirection = 0;
	double dGrade = 0;
};

// The element style of the data root's option object (none without one).
void ApplyElement(CDelvoOptionStd* pOpt, CDavaro* pDom, long nElement);

void DrawSolePlatePlan(CDavaro* pDom, CDelvoOptionStd* pOpt, const SolePlate& v);
void DimSolePlatePlan(CDavaro* pDom, CDelvoOptionStd* pOpt, const SolePlate& v, BOOL bValue);
void DrawSolePlateSide(CDavaro* pDom, CDelvoOptionStd* pOpt, const SolePlate& v);
void DimSolePlateSide(CDavaro* pDom, CDelvoOptionStd* pOpt, const SolePlate& v, BOOL bValue);
void AddSolePlate(CDavaro* pDom, CDelvoOptionStd* pOpt, const SolePlate& v, BOOL bValue);
}  // namespace sebu_figure

namespace sebu_figure
{
// One side of a vertical stiffener: width, lower corner width and the gap
// between its lower end and the lower flange.
struct VStiffSide
{
	double w = 0, a = 0, g = 0;
};

// The vertical-stiffener detail: lower flange width and thickness, web
// thickness, the two sides (0 left, 1 right) and the scallop radius at the
// web-flange corner where a stiffener reaches the flange.
struct VStiffDetail
{
	double B = 0, tf = 0, tw = 0;
	VStiffSide side[2];
	double r = 35;
};

// The scallop radius at the corner of the lower flange (thickness tf) and
// the web (tw) from the bridge's detail settings; 35 without settings.
double VStiffScallopRadius(const CDararIzidurApp* pBridge, double tf, double tw);
void DrawVStiff(CDavaro* pDom, CDelvoOptionStd* pOpt, const VStiffDetail& v, double x, double y);
void DimVStiff(CDavaro* pDom, const VStiffDetail& v);

// The horizontal-stiffener detail at a vertical stiffener: vertical
// stiffener thickness and width, horizontal stiffener width, web
// thickness, the two snipe sizes and the half-length of the figure.
struct HStiffDetail
{
	double tV = 0, wV = 0, g = 0, tw = 0, R1 = 0, R2 = 0, X = 0;
};

void DrawHStiff(CDavaro* pDom, CDelvoOptionStd* pOpt, const HStiffDetail& v, double dScale, BOOL bFlag);
}  // namespace sebu_figure

namespace sebu_figure
{
// The bearing stack of one view: plan size q of the bearing, sole plate
// length Bs, block margins P (left) and U (right), block, mortar, bearing
// and sole plate heights, the grade (side view) and the base offset D.
struct ShoeBox
{
	double q = 0, Bs = 0, P = 0, U = 0, hb = 0, hm = 0, hs = 0, T = 0, dGrade = 0, D = 0;
};

// Draws the stack with the factor k on mortar, bearing and sole plate and
// moves it by (x, y).
void DrawShoeBox(CDavaro* pDom, const ShoeBox& v, double x, double y, double k);
}  // namespace sebu_figure
