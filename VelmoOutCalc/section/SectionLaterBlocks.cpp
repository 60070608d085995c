// The blocks of the chapter that later work fills: the negative-moment
// chain, the combination tables, the interaction and safety checks, the TU
// sheets, the user's check and the section outline.  Until then each
// writes nothing and moves no row.

#include "VelmoOutCalc/section/XLSectionCheck.h"

void CXLSectionCheck::PositiveCombinationStress(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::PositiveSafetyCheck(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::ComposeStress(long nG, double dSta) { (void)nG, (void)dSta; }
