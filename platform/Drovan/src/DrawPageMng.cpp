#include <Drovan/DrawPageMng.h>

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawStd.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include <exception>

CDrawPageMng::~CDrawPageMng() { RemoveAllPages(); }

void CDrawPageMng::AddOnePage(CDrawPage* pPage, const CString& sTitle, CDrawStd* pStd)
{
	pPage->SetPartTitle(sTitle);
	pPage->m_pStd = pStd;
	AddPage(pPage, TRUE);
}

void CDrawPageMng::AddPage(CDrawPage* pPage, BOOL bOwn)
{
	if (pPage->m_pStd == nullptr)
		pPage->m_pStd = m_pStd;
	m_arrPage.push_back(pPage);
	m_arrOwned.push_back(bOwn);
	m_arrStale.emplace_back();
	m_bInit = FALSE;
}

void CDrawPageMng::RemoveAllPages()
{
	for (size_t i = 0; i < m_arrPage.size(); ++i)
		if (m_arrOwned[i])
			delete m_arrPage[i];
	m_arrPage.clear();
	m_arrOwned.clear();
	m_arrStale.clear();
	m_bInit = FALSE;
}

CDrawPage* CDrawPageMng::GetPage(long nIdx) const
{
	return (nIdx >= 0 && nIdx < (long)m_arrPage.size()) ? m_arrPage[nIdx] : nullptr;
}

long CDrawPageMng::GetPageCountOfIdx(long nIdx) const
{
	CDrawPage* p = GetPage(nIdx);
	return p ? p->GetPage() : 0;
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

void CDrawPageMng::SetStartPages()
{
	long nBefore = 0;
	for (CDrawPage* p : m_arrPage)
	{
		p->m_nSttPage = nBefore;
		nBefore += p->GetPage();
	}
}


// A family's count is whatever its sheet says; a negative count is none.
long CDrawPageMng::CountPages(CDrawPage* p)
{
	long n = p->CalcPageCount();
	if (n < 0)
		n = 0;
	p->m_nPage = n;
	return n;
}

void CDrawPageMng::InitPage()
{
	for (size_t i = 0; i < m_arrPage.size(); ++i)
		m_arrStale[i].assign((size_t)CountPages(m_arrPage[i]), TRUE);
	SetStartPages();
	m_bInit = TRUE;
}

BOOL CDrawPageMng::RecountPages()
{
	if (!m_bInit)
	{
		InitPage();
		return TRUE;
	}
	BOOL bChanged = FALSE;
	for (size_t i = 0; i < m_arrPage.size(); ++i)
	{
		const long nOld = m_arrPage[i]->GetPage();
		const long nNew = CountPages(m_arrPage[i]);
		// The families after a changed one carry other page numbers now.
		if (bChanged || nNew != nOld || (long)m_arrStale[i].size() != nNew)
		{
			m_arrStale[i].assign((size_t)nNew, TRUE);
			bChanged = TRUE;
		}
	}
	SetStartPages();
	return bChanged;
}

void CDrawPageMng::SetModified(long nKind)
{
	CDrawPage* p = GetPage(nKind);
	if (p == nullptr)
		return;
	const long nOld = p->GetPage();
	const long nNew = CountPages(p);
	m_arrStale[(size_t)nKind].assign((size_t)nNew, TRUE);
	// Their drawing numbers moved with the count.
	if (nNew != nOld)
		for (size_t i = (size_t)nKind + 1; i < m_arrStale.size(); ++i)
			m_arrStale[i].assign(m_arrStale[i].size(), TRUE);
	SetStartPages();
}

void CDrawPageMng::SetPageModifyAll()
{
	for (auto& v : m_arrStale)
		v.assign(v.size(), TRUE);
}

BOOL CDrawPageMng::IsPageModified(long nPage) const
{
	const long nIdx = GetIdxOfPage(nPage);
	if (nIdx < 0)
		return FALSE;
	const size_t i = (size_t)(nPage - GetPageByIdx(nIdx));
	const auto& v = m_arrStale[(size_t)nIdx];
	return i < v.size() ? v[i] : TRUE;
}

void CDrawPageMng::SetPageModified(long nPage, BOOL bStale)
{
	const long nIdx = GetIdxOfPage(nPage);
	if (nIdx < 0)
		return;
	const size_t i = (size_t)(nPage - GetPageByIdx(nIdx));
	auto& v = m_arrStale[(size_t)nIdx];
	if (i >= v.size())
		v.resize(i + 1, TRUE);
	v[i] = bStale;
}

BOOL CDrawPageMng::GoPrevPage()
{
	if (m_pStd == nullptr || m_pStd->m_nCurPage <= 1)
		return FALSE;
	m_pStd->m_nCurPage--;
	return TRUE;
}

BOOL CDrawPageMng::GoNextPage()
{
	if (m_pStd == nullptr || m_pStd->m_nCurPage >= GetTotalPageCount())
		return FALSE;
	m_pStd->m_nCurPage++;
	return TRUE;
}

void CDrawPageMng::SetProgressData(const CString& sText, double dPercent)
{
	m_sProgress = sText;
	if (m_pSink)
		m_pSink->OnProgress(sText, dPercent);
}

void CDrawPageMng::BeginRun()
{
	m_bStop = FALSE;
	m_sLastFailure.Empty();
	if (m_pStd != nullptr && m_pStd->m_pDogak != nullptr)
		m_pStd->m_pDogak->BeginRun();
}

void CDrawPageMng::ReportFailure(long nIdx, long nPage, const CString& sWhat)
{
	CString s;
	s.Format("도면을 그리지 못했습니다.\n%s, %ld 페이지\n%s", (LPCTSTR)GetPage(nIdx)->GetPartTitle(), nPage,
	         (LPCTSTR)sWhat);
	m_sLastFailure = s;
	if (m_bReport)
		AfxMessageBox(s, MB_OK | MB_ICONWARNING);
}

BOOL CDrawPageMng::DrawPage(long nPage)
{
	const long nIdx = GetIdxOfPage(nPage);
	if (nIdx < 0 || m_pStd == nullptr)
		return FALSE;
	CDrawPage* pPage = m_arrPage[(size_t)nIdx];
	const BOOL bWasBusy = m_bBusy;
	m_bBusy = TRUE;
	m_pStd->m_nCurPage = nPage;
	CDavaro* pDom = m_pStd->GetDavaro(nPage);
	pDom->ClearEtt(TRUE, TRUE);
	m_pStd->GetMovePoint(nPage)->ClearParts();
	BOOL bDone = FALSE;
	// Nothing a sheet throws may leave here: the caller is an event handler.
	try
	{
		m_pStd->DrawPageWith([pPage] { pPage->DrawCurrentPage(); });
		bDone = TRUE;
	}
	catch (CException* e)
	{
		CString sWhat;
		char sz[512] = {};
		if (!m_bStop && e->GetErrorMessage(sz, sizeof sz))
			sWhat = sz;
		e->Delete();
		if (!m_bStop)
			ReportFailure(nIdx, nPage, sWhat);
	}
	catch (const std::exception& e)
	{
		ReportFailure(nIdx, nPage, e.what());
	}
	catch (...)
	{
		ReportFailure(nIdx, nPage, CString());
	}
	SetPageModified(nPage, !bDone);
	m_bBusy = bWasBusy;
	return bDone;
}
