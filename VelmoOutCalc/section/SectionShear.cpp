// The shear and torsion stresses of a checked section (both regions).
// Not written yet: writes nothing and moves no row.

#include "VelmoOutCalc/section/XLSectionCheck.h"

void CXLSectionCheck::ShearStress(long nG, double dSta) { (void)nG, (void)dSta; }
