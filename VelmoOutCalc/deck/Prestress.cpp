// The transversely prestressed slab: losses, slab stresses and the ultimate
// check.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

long CXLDesignFloor::WritePrestressLoss()
{
	return 0;
}

void CXLDesignFloor::WriteSlabStressCheck(long* pResult)
{
	(void)pResult;
}

void CXLDesignFloor::WriteUltimateCheck()
{
}
