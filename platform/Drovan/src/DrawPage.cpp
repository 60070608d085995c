#include <Drovan/DrawPage.h>

CString CDrawPage::GetPageTitle(long nPage, long nFirstPage) const
{
	long i = nPage - nFirstPage;
	if (i < 0 || i >= m_arrPageTitle.GetSize())
		return CString();
	return m_arrPageTitle[i];
}
