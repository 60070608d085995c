#include "Entravo/framework/StackedDialog.h"

#include "Entravo/framework/StackedPage.h"

#include <QWidget>

TStackedDialog::TStackedDialog(UINT nPlaceholderID, UINT nIDD, CWnd* pParent) : CGeneralBaseDlg(nIDD, pParent)
{
	init(nPlaceholderID);
}

TStackedDialog::~TStackedDialog() { flush(); }

BOOL TStackedDialog::OnInitDialog()
{
	CGeneralBaseDlg::OnInitDialog();
	// Tab moves into the pages: a child widget's controls take part in the
	// focus chain of the step already.
	return TRUE;
}

void TStackedDialog::OnDestroy()
{
	flush();
	CGeneralBaseDlg::OnDestroy();
}

TStackedPageHelper* TStackedDialog::AddPage(UINT nPageID, DWORD dw1, DWORD dw2, DWORD dw3)
{
	auto pHelper = std::make_unique<TStackedPageHelper>();
	pHelper->m_nPageID = nPageID;
	pHelper->m_dwUser[0] = dw1;
	pHelper->m_dwUser[1] = dw2;
	pHelper->m_dwUser[2] = dw3;
	pHelper->m_pOwner = this;
	pHelper->m_pPage.reset(CreatePage(nPageID));
	TStackedPageHelper* p = pHelper.get();
	m_pages.push_back(std::move(pHelper));
	TStackedPage* pPage = p->m_pPage.get();
	if (pPage == nullptr || m_hWnd == nullptr)
		return p;
	if (!pPage->Create(nPageID, this) || pPage->GetSafeHwnd() == nullptr)
		return p;
	// Pages live inside the step whatever their template says.
	if (pPage->GetSafeHwnd()->parentWidget() != m_hWnd)
		pPage->GetSafeHwnd()->setParent(m_hWnd);
	pPage->ShowWindow(SW_HIDE);
	if (CWnd* pHolder = GetDlgItem((int)m_nPlaceholderID))
	{
		CRect rc;
		pHolder->GetWindowRect(&rc);
		ScreenToClient(&rc);
		pPage->SetWindowPos(nullptr, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
	}
	pPage->EnableWindow(TRUE);
	pPage->OnPageCreate();
	p->m_bCreated = TRUE;
	return p;
}

void TStackedDialog::DelPage(TStackedPageHelper* pHelper)
{
	for (auto it = m_pages.begin(); it != m_pages.end(); ++it)
		if (it->get() == pHelper)
		{
			destroyPageDialog(pHelper);
			m_pages.erase(it);
			return;
		}
}

void TStackedDialog::MovePageWindow()
{
	CWnd* pHolder = GetDlgItem((int)m_nPlaceholderID);
	if (pHolder == nullptr || pHolder->GetSafeHwnd() == nullptr)
		return;
	CRect rc;
	pHolder->GetWindowRect(&rc);
	ScreenToClient(&rc);
	for (const auto& pHelper : m_pages)
		if (TStackedPage* pPage = pHelper->GetPage(); pPage != nullptr && pPage->GetSafeHwnd() != nullptr)
			pPage->MoveWindow(&rc, TRUE);
	Invalidate();
	UpdateWindow();
}

void TStackedDialog::OnSize(UINT nType, int cx, int cy)
{
	CGeneralBaseDlg::OnSize(nType, cx, cy);
	MovePageWindow();
}

void TStackedDialog::activatePage(TStackedPageHelper* pHelper)
{
	TStackedPage* pPage = pHelper->m_pPage.get();
	if (pPage != nullptr && pPage->GetSafeHwnd() != nullptr)
	{
		pPage->ShowWindow(SW_SHOW);
		pPage->Invalidate();
		pPage->UpdateWindow();
		pPage->OnPageActivate();
	}
	pHelper->m_bActive = TRUE;
	OnPageChanged(pHelper->m_nPageID, TRUE);
}

void TStackedDialog::deactivatePage(TStackedPageHelper* pHelper)
{
	TStackedPage* pPage = pHelper->m_pPage.get();
	if (pPage != nullptr && pPage->GetSafeHwnd() != nullptr)
	{
		pPage->OnPageDeactivate();
		pPage->ShowWindow(SW_HIDE);
	}
	pHelper->m_bActive = FALSE;
	OnPageChanged(pHelper->m_nPageID, FALSE);
}

void TStackedDialog::SetPage(UINT nPageID)
{
	TStackedPageHelper* pWanted = nullptr;
	TStackedPageHelper* pActive = nullptr;
	for (const auto& p : m_pages)
	{
		if (pWanted == nullptr && p->m_nPageID == nPageID)
			pWanted = p.get();
		if (pActive == nullptr && p->m_bActive)
			pActive = p.get();
	}
	if (pActive != nullptr)
		deactivatePage(pActive);
	if (pWanted != nullptr)
		activatePage(pWanted);
}

void TStackedDialog::SetPage()
{
	if (TStackedPageHelper* p = getCurrent())
		deactivatePage(p);
}

void TStackedDialog::SetFirstPage()
{
	if (TStackedPageHelper* p = getFirst())
		SetPage(p->m_nPageID);
}

void TStackedDialog::SetNextPage()
{
	if (TStackedPageHelper* p = getNext())
		SetPage(p->m_nPageID);
}

TStackedPageHelper* TStackedDialog::GetPage() const { return getCurrent(); }

TStackedPageHelper* TStackedDialog::GetPage(UINT nPageID) const
{
	for (const auto& p : m_pages)
		if (p->m_nPageID == nPageID)
			return p.get();
	return nullptr;
}

TStackedPageHelper* TStackedDialog::getFirst() const { return m_pages.empty() ? nullptr : m_pages.front().get(); }

TStackedPageHelper* TStackedDialog::getCurrent() const
{
	for (const auto& p : m_pages)
		if (p->m_bActive)
			return p.get();
	return nullptr;
}

TStackedPageHelper* TStackedDialog::getNext() const
{
	for (size_t i = 0; i < m_pages.size(); ++i)
		if (m_pages[i]->m_bActive)
			return i + 1 < m_pages.size() ? m_pages[i + 1].get() : m_pages.front().get();
	return getFirst();
}

void TStackedDialog::destroyPageDialog(TStackedPageHelper* pHelper)
{
	if (!pHelper->m_bCreated)
	{
		pHelper->m_pPage.reset();
		return;
	}
	pHelper->m_bCreated = FALSE;
	TStackedPage* pPage = pHelper->m_pPage.get();
	pPage->OnPageDeactivate();
	pPage->OnPageDestroy();
	pPage->DestroyWindow();
	pHelper->m_pPage.reset();
}

void TStackedDialog::flush()
{
	for (const auto& p : m_pages)
		destroyPageDialog(p.get());
	m_pages.clear();
}
