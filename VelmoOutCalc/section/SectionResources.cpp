// The section data and design conditions of a checked section and its
// gross section table.

#include "VelmoOutCalc/section/XLSectionCheck.h"

void CXLSectionCheck::SectionResources(long nSection, long nG, double dSta, long nKind)
{
	(void)nSection, (void)nG, (void)dSta, (void)nKind;
}
