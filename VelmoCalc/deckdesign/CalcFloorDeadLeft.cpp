/*
 * Sets the left slab's dead load to zero and adds no table rows; the barrier-type methods, which
 * CallGuardType picks for edge 0, change nothing.
 */
#include "VelmoCalc/deckdesign/CalcFloor.h"

// Left cantilever dead load by barrier type (being written).
long CCalcFloor::CalcSlabLeftDeadLoad(CStringArray&) { return 0; }
// The moment stays as the caller passed it, so CalcGuardEdge has to set its own to 0.0 before the
// call.
void CCalcFloor::CalcSlabLeft(CPlateBasicIndex*, CStringArray&, double, double& dLoad, double&) { dLoad = 0.0; }
// Types 0 to 8 need one common signature, because CallGuardType indexes them by type number in a
// member-pointer table.
void CCalcFloor::CalcGuardLeftType0(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardLeftType1(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardLeftType2(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardLeftType3(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardLeftType4(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardLeftType5(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardLeftType6(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardLeftType7(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardLeftType8(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardLeftType99(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardLeftType100(CPlateBasicIndex*, CStringArray&, double) {}
