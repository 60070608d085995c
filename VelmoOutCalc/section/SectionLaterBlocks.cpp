// The blocks of the chapter that later work fills: the negative-moment
// chain, the combination tables, the interaction and safety checks, the TU
// sheets, the user's check and the section outline.  Until then each
// writes nothing and moves no row.

#include "VelmoOutCalc/section/XLSectionCheck.h"


void CXLSectionCheck::PositiveSection_TUGirder(long nSection, long nG, double dSta, long nKind)
{
	(void)nSection, (void)nG, (void)dSta, (void)nKind;
}
void CXLSectionCheck::NegativeSection_TUGirder(long nSection, long nG, double dSta, long nKind)
{
	(void)nSection, (void)nG, (void)dSta, (void)nKind;
}

long CXLSectionCheck::SectionUserCheck(long nG, double dSta)
{
	(void)nG, (void)dSta;
	return m_nRow;
}
