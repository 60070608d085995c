#include <Drovan/DrawPageMng.h>

#include <Drovan/DrawPage.h>

CDrawPageMng::~CDrawPageMng() { RemoveAllPages(); }

void CDrawPageMng::AddPage(CDrawPage* pPage, BOOL bOwn)
{
	m_arrPage.push_back(pPage);
	m_arrOwned.push_back(bOwn);
	m_bInit = FALSE;
}

void CDrawPageMng::RemoveAllPages()
{
	for (size_t i = 0; i < m_arrPage.size(); ++i)
		if (m_arrOwned[i])
			delete m_arrPage[i];
	m_arrPage.clear();
	m_arrOwned.clear();
	m_arrModified.clear();
	m_bInit = FALSE;
}

CDrawPage* CDrawPageMng::GetPage(long nIdx) const
{
	return (nIdx >= 0 && nIdx < (long)m_arrPage.size()) ? m_arrPage[nIdx] : nullptr;
}

long CDrawPageMng::GetPageCountOfIdx(long nIdx) const
{
	CDrawPage* p = GetPage(nIdx);
	return p ? p->GetPageCount() : 0;
}

long CDrawPageMng::GetPageByIdx(long nIdx) const
{
	if (nIdx < 0 || nIdx >= (long)m_arrPage.size())
		return 0;
	long n = 1;
	for (long i = 0; i < nIdx; ++i)
		n += GetPageCountOfIdx(i);
	return n;
}

long CDrawPageMng::GetIdxOfPage(long nPage) const
{
	long first = 1;
	for (long i = 0; i < (long)m_arrPage.size(); ++i)
	{
		long n = GetPageCountOfIdx(i);
		if (nPage >= first && nPage < first + n)
			return i;
		first += n;
	}
	return -1;
}

long CDrawPageMng::GetTotalPageCount() const
{
	long n = 0;
	for (long i = 0; i < (long)m_arrPage.size(); ++i)
		n += GetPageCountOfIdx(i);
	return n;
}

void CDrawPageMng::InitPage()
{
	m_arrModified.assign((size_t)GetTotalPageCount(), TRUE);
	m_bInit = TRUE;
}

void CDrawPageMng::SetModified(long nKind)
{
	long first = GetPageByIdx(nKind);
	long n = GetPageCountOfIdx(nKind);
	for (long p = first; p < first + n; ++p)
		if (p >= 1 && p <= (long)m_arrModified.size())
			m_arrModified[p - 1] = TRUE;
}

void CDrawPageMng::SetPageModifyAll() { m_arrModified.assign((size_t)GetTotalPageCount(), TRUE); }

BOOL CDrawPageMng::IsPageModified(long nPage) const
{
	return nPage >= 1 && nPage <= (long)m_arrModified.size() ? m_arrModified[nPage - 1] : FALSE;
}
