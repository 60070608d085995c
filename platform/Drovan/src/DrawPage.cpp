#include <Drovan/DrawPage.h>

#include <Drovan/DrawStd.h>

CString CDrawPage::GetPageTitle(long nPage, long nFirstPage)
{
	(void)nFirstPage;
	if (m_pStd == nullptr)
		return GetTitle();
	const long nKeep = m_pStd->m_nCurPage;
	m_pStd->m_nCurPage = nPage;
	CString s = GetTitle();
	m_pStd->m_nCurPage = nKeep;
	return s;
}
