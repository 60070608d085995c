// "3.3 하중산정" of a deck designed on its frame model: the loads the model
// carries, case by case.

#include "VelmoOutCalc/deck/XLDesignFloor.h"

void CXLDesignFloor::WriteFemLoadCalc() {}
