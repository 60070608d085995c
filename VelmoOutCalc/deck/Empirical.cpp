// The empirical design of the centre slab and its section check.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

void CXLDesignFloor::WriteEmpiricalDesign()
{
}

void CXLDesignFloor::WriteEmpiricalSectionCheck()
{
}
