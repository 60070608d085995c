// The load combinations of a cantilever sheet.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

void CXLDesignFloor::WriteCantileverLoadCombination() {}
