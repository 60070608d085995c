/*
 * Sets the right slab's dead load to zero and adds no table rows; the barrier-type methods, which
 * CallGuardType picks for an edge other than 0, change nothing.
 */
#include "VelmoCalc/deckdesign/CalcFloor.h"

// Right cantilever dead load by barrier type (being written).
long CCalcFloor::CalcSlabRightDeadLoad(CStringArray&) { return 0; }
// The load is overwritten, not added to, so a value held from an earlier call does not carry over.
void CCalcFloor::CalcSlabRight(CPlateBasicIndex*, CStringArray&, double, double& dLoad, double&) { dLoad = 0.0; }
void CCalcFloor::CalcGuardRightType0(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardRightType1(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardRightType2(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardRightType3(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardRightType4(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardRightType5(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardRightType6(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardRightType7(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardRightType8(CPlateBasicIndex*, CStringArray&, double) {}
// 99 and 100 lie outside the 0 to 8 table, so CallGuardType tests for each number and calls
// directly.
void CCalcFloor::CalcGuardRightType99(CPlateBasicIndex*, CStringArray&, double) {}
void CCalcFloor::CalcGuardRightType100(CPlateBasicIndex*, CStringArray&, double) {}
