// Section stresses of TU girders (steel girder, binding concrete, deck
// slab by stages).  Not computed yet: the map stays empty, so every key
// reads 0.
#include "VelmoCalc/stress/FemStressCalc.h"

void CFemStressCalc::GetSectionStress_TUGirder(long, double, int, double, long) {}
