// The web splice blocks of the connection sheet.
// Empty until the connection sheet's blocks land.
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"

void CXLDesignCrossBeam::WriteWebSplice(CPlateBasicIndex* pBx, long nEnd)
{
	(void)pBx;
	(void)nEnd;
}
