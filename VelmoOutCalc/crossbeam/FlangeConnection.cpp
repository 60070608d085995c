// The flange connection blocks of the connection sheet (gusset-type flanges).
// Empty until the connection sheet's blocks land.
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"

void CXLDesignCrossBeam::WriteFlangeConnection(CPlateBasicIndex* pBx, long nFlange)
{
	(void)pBx;
	(void)nFlange;
}
