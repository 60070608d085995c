#include "VelmoDBDraw/foundation/figures/FigureAngles.h"

#include <Davaro/Davaro.h>

#include <cmath>

namespace figure_angles
{
namespace
{
constexpr double kRadToDeg = 57.29577951308232;
}  // namespace

void DimAngleByPoints(CDavaro* pDom, CDPoint c, double r, CDPoint p0, CDPoint p1, long nLevel, const CString& sText)
{
	const double a0 = std::atan2(p0.y - c.y, p0.x - c.x) * kRadToDeg;
	const double a1 = std::atan2(p1.y - c.y, p1.x - c.x) * kRadToDeg;
	const double dSweep = std::fmod(a1 - a0 + 720.0, 360.0);
	pDom->DimArcMoveTo(c.x, c.y, r, a0, nLevel);
	pDom->DimArcLineTo(dSweep, nLevel, sText);
}

CString DegreeText(double dAngle)
{
	CString s;
	s.Format("%.0f%%%%d", dAngle);
	return s;
}
}  // namespace figure_angles
