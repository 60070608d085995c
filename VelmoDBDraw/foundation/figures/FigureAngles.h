#pragma once
// Angle dimensions of the detail figures: the dimension arc between two
// directions and its degree text.

#include <DavaroGeo/DPoint.h>
#include <mfc/String.h>

class CDavaro;

namespace figure_angles
{
// Angle dimension about c of radius r from the direction of p0 turning
// counter-clockwise to the direction of p1.
void DimAngleByPoints(CDavaro* pDom, CDPoint c, double r, CDPoint p0, CDPoint p1, long nLevel, const CString& sText);

// "45%%d": the angle as a whole number with the degree code of the fonts.
CString DegreeText(double dAngle);
}  // namespace figure_angles
