// The steel section before composition and the positive-moment chain from
// the composite section to the temperature difference.  Not written yet:
// each block writes nothing and moves no row.

#include "VelmoOutCalc/section/XLSectionCheck.h"

void CXLSectionCheck::PreCompose(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::PositivePoseCompose(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::PositiveLiveLoad(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::PositiveWindLoad(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::PositiveCreep(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::PositiveDryShrink(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::PositiveTemperature(long nG, double dSta) { (void)nG, (void)dSta; }
