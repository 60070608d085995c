// The flange splice blocks of the connection sheet.
// Empty until the connection sheet's blocks land.
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"

void CXLDesignCrossBeam::WriteUpperFlangeSplice(CPlateBasicIndex* pBx) { (void)pBx; }
void CXLDesignCrossBeam::WriteLowerFlangeSplice(CPlateBasicIndex* pBx) { (void)pBx; }
