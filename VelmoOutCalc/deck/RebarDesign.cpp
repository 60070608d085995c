// Main rebar, steel ratio and distribution rebar of a slab strip.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

void CXLDesignFloor::WriteRebarQuantity(long nPart) { (void)nPart; }
