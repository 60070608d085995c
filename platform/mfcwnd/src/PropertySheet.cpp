#include <mfcwnd/PropertySheet.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/QtText.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate)
{
	(void)nIDCaption;
	m_bChildWindow = true;
	if (const CDlgTemplate* t = AfxFindDialogTemplate(nIDTemplate))
		m_strCaption = t->caption;
}

CPropertySheet::CPropertySheet(LPCTSTR lpszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(0, pParentWnd), m_strCaption(lpszCaption ? lpszCaption : ""), m_nActive(static_cast<int>(iSelectPage))
{
}

CPropertySheet::~CPropertySheet() { DestroyWindow(); }

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
	if (pPage == nullptr)
		return;
	m_pages.push_back(pPage);
	if (auto* bar = qobject_cast<QTabBar*>(m_hTabs))
		bar->addTab(QStr(pPage->m_strCaption));
}

void CPropertySheet::RemovePage(int nPage)
{
	if (nPage < 0 || nPage >= GetPageCount())
		return;
	m_pages[static_cast<size_t>(nPage)]->DestroyWindow();
	m_pages.erase(m_pages.begin() + nPage);
	if (auto* bar = qobject_cast<QTabBar*>(m_hTabs))
		bar->removeTab(nPage);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
	return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

BOOL CPropertySheet::IsPageCreated(int nPage) const
{
	const CPropertyPage* p = GetPage(nPage);
	return p != nullptr && p->GetSafeHwnd() != nullptr;
}

HWND CPropertySheet::CreateDialogWindow(CWnd* pParentWnd)
{
	(void)pParentWnd;
	auto* w = new QWidget(nullptr, Qt::Dialog);
	w->setWindowTitle(QStr(m_strCaption));
	w->setFont(AfxDialogFont("굴림", 9));
	auto* layout = new QVBoxLayout(w);
	auto* bar = new QTabBar(w);
	for (CPropertyPage* p : m_pages)
		bar->addTab(QStr(p->m_strCaption));
	layout->addWidget(bar);
	auto* area = new QWidget(w);
	area->setMinimumSize(200, 100);
	layout->addWidget(area, 1);
	auto* buttons = new QHBoxLayout;
	buttons->addStretch(1);
	const struct
	{
		UINT id;
		const char* text;
	} kButtons[] = {{IDOK, "확인"}, {IDCANCEL, "취소"}, {ID_APPLY_NOW, "적용"}};
	for (const auto& b : kButtons)
	{
		auto* pb = new QPushButton(QStr(b.text), w);
		pb->setAutoDefault(false);
		pb->setProperty("dlgCtrlId", static_cast<int>(b.id));
		const UINT id = b.id;
		QObject::connect(pb, &QPushButton::clicked, w, [this, id]() { SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); });
		buttons->addWidget(pb);
	}
	layout->addLayout(buttons);
	QObject::connect(bar, &QTabBar::tabBarClicked, w, [this](int i) { SetActivePage(i); });
	m_hTabs = bar;
	m_hPageArea = area;
	m_dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
	AttachOwned(w);
	w->resize(420, 320);
	return w;
}

BOOL CPropertySheet::OnInitDialog()
{
	const int first = m_nActive >= 0 && m_nActive < GetPageCount() ? m_nActive : 0;
	m_nActive = -1;
	SetActivePage(first);
	return TRUE;
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
	CPropertyPage* next = GetPage(nPage);
	if (next == nullptr)
		return FALSE;
	if (m_hWnd == nullptr)
	{
		m_nActive = nPage;
		return TRUE;
	}
	if (nPage == m_nActive)
		return TRUE;
	if (CPropertyPage* cur = GetPage(m_nActive))
	{
		if (!cur->OnKillActive())
		{
			if (auto* bar = qobject_cast<QTabBar*>(m_hTabs))
			{
				const QSignalBlocker block(bar);
				bar->setCurrentIndex(m_nActive);
			}
			return FALSE;
		}
		cur->ShowWindow(SW_HIDE);
	}
	// The page's window is made the first time it is shown.
	if (next->GetSafeHwnd() == nullptr && !next->Create(next->GetTemplateID(), this))
		return FALSE;
	if (next->GetSafeHwnd()->parentWidget() != m_hPageArea)
		next->GetSafeHwnd()->setParent(m_hPageArea);
	next->MoveWindow(0, 0, m_hPageArea->width(), m_hPageArea->height());
	next->OnSetActive();
	next->ShowWindow(SW_SHOW);
	m_nActive = nPage;
	if (auto* bar = qobject_cast<QTabBar*>(m_hTabs))
	{
		const QSignalBlocker block(bar);
		bar->setCurrentIndex(nPage);
	}
	return TRUE;
}

BOOL CPropertySheet::Apply()
{
	if (CPropertyPage* cur = GetPage(m_nActive); cur && cur->GetSafeHwnd() && !cur->OnKillActive())
		return FALSE;
	for (CPropertyPage* p : m_pages)
		if (p->GetSafeHwnd() != nullptr)
		{
			if (!p->OnApply())
				return FALSE;
			p->m_bModified = FALSE;
		}
	return TRUE;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd) { return CDialog::Create(0, pParentWnd); }

void CPropertySheet::OnOK()
{
	if (Apply())
		EndDialog(IDOK);
}

void CPropertySheet::OnCancel() { EndDialog(IDCANCEL); }

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
	if (LOWORD(wParam) == ID_APPLY_NOW && HIWORD(wParam) == BN_CLICKED)
	{
		Apply();
		return TRUE;
	}
	return CDialog::OnCommand(wParam, lParam);
}

void CPropertySheet::OnDestroy()
{
	for (CPropertyPage* p : m_pages)
		p->DestroyWindow();
	m_hTabs = nullptr;
	m_hPageArea = nullptr;
	m_nActive = m_nActive < 0 ? 0 : m_nActive;
	CDialog::OnDestroy();
}
