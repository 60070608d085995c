// The vertical-bracing blocks.
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"

void CXLDesignCrossBeam::WriteEndVBracing(CPlateBasicIndex* pBx, long* pRow)
{
	(void)pBx;
	*pRow += 283;
}

void CXLDesignCrossBeam::WriteMidVBracing(CPlateBasicIndex* pBx, long* pRow)
{
	(void)pBx;
	*pRow += 208;
}
