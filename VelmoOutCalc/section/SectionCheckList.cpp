// The check lists of the section kinds: which sections of which girders are
// checked, at which stations, in which order.

#include "VelmoOutCalc/section/XLSectionCheck.h"

void CXLSectionCheck::GetSectionCheckData(CDWordArray& arrSection, CDWordArray& arrGirder, CDDWordArray& arrSta,
                                          long nKind, int bPositive)
{
	GetSectionGirderClassify(arrSection, arrGirder, arrSta, nKind, bPositive);
}

void CXLSectionCheck::GetSectionGirderClassify(CDWordArray& arrSection, CDWordArray& arrGirder,
                                               CDDWordArray& arrSta, long nKind, int bPositive)
{
	(void)arrSection, (void)arrGirder, (void)arrSta, (void)nKind, (void)bPositive;
}

void CXLSectionCheck::GetSectionGirderNotClassify(CDWordArray& arrSection, CDWordArray& arrGirder,
                                                  CDDWordArray& arrSta, long nKind, int bPositive)
{
	(void)arrSection, (void)arrGirder, (void)arrSta, (void)nKind, (void)bPositive;
}
