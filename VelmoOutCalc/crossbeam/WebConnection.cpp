// The web connection blocks of the connection sheet (gusset-type web ends).
// Empty until the connection sheet's blocks land.
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"

void CXLDesignCrossBeam::WriteWebConnection(CPlateBasicIndex* pBx, long nEnd)
{
	(void)pBx;
	(void)nEnd;
}
