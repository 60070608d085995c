// Minimum slab thickness, cantilever end design and the section check item.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

void CXLDesignFloor::WriteSlabMinThickness(long nPart) { (void)nPart; }
void CXLDesignFloor::WriteCantileverEndDesign() {}
void CXLDesignFloor::WriteSlabSectionCheck(long nPart) { (void)nPart; }
