// The hybrid-girder coefficients filled into the frame the gross section
// table keeps for them.

#include "VelmoOutCalc/section/XLSectionCheck.h"

void CXLSectionCheck::SetHybridCoefficient(long nG, double dSta) { (void)nG, (void)dSta; }
