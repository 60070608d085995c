#pragma once
// What the other-detail drawer reads of a girder for its anchor-bar
// figures, and the small drawing steps its two sources share.  Internal to
// the drawer.

#include "VelmoDBDraw/foundation/figures/FigureAngles.h"

#include <Davaro/Davaro.h>

class CDataManage;
class CDimDavaroEx;
class CPlateGirderApp;

namespace velmo_etc
{
constexpr long kElemOutline = 22;
constexpr long kElemHidden = 23;
constexpr long kElemCentre = 36;
constexpr long kElemBreak = 37;
constexpr long kElemDim = 40;
constexpr long kElemFlange = 47;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;
// The bar length over which the anchor angle is fitted (mm).
constexpr double kAnchorAngleLength = 150.0;
// Member code of the anchor bar in the member tables.
constexpr long kMarkAnchorBar = 129;

// The slab-anchor sizes of a girder's detail settings (mm), its type 0..3
// and the angle of the bar in degrees; dAngleSigned is the angle the
// figures turn by (negative for types 2 and 3).
struct AnchorBar
{
	double A = 0, B = 0, C = 0, D = 0;
	long nType = 0;
	double dAngle = 0, dAngleSigned = 0;
	BOOL IsReversed() const { return nType == 2 || nType == 3; }
	// The start heights of the plan's C dimensions run up for types 1 and 2.
	BOOL IsHookUp() const { return nType == 1 || nType == 2; }
	// Plan half-length of the bar: the middle part and one leg seen from above.
	double HalfPlanLength() const;
};

// The sizes of the girder's detail settings with the angle for bar
// diameter dDia (the stored diameter when dDia < 0).
AnchorBar ReadAnchorBar(CPlateGirderApp* pGir, double dDia);

void ApplyElement(CDataManage* pDM, CDavaro* pDom, long nElement, long nVariant = 0);

using figure_angles::DegreeText;
using figure_angles::DimAngleByPoints;

// One dimension of a chain: start at (x, y) on row nDan, then one step.
void DimOne(CDimDavaroEx* pDim, double x, double y, long nDan, double a, double b, const CString& sUpper,
            const CString& sLower);
}  // namespace velmo_etc
