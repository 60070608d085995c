#include <XvControlBar/XvControls.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Menu.h>
#include <mfcwnd/QtText.h>

#include <QComboBox>
#include <QCompleter>
#include <QMenu>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace
{
// The pop-up's items as actions; picking one tells the button its command.
void FillFromMenu(QMenu* q, const CMenu& menu, QObject* context, CXvMenuButton* pButton)
{
	for (int i = 0; i < menu.GetMenuItemCount(); ++i)
	{
		CString text;
		menu.GetMenuString(i, text, MF_BYPOSITION);
		if (CMenu* sub = menu.GetSubMenu(i))
		{
			FillFromMenu(q->addMenu(QStr(text)), *sub, context, pButton);
			continue;
		}
		const UINT id = menu.GetMenuItemID(i);
		if (id == 0)
		{
			q->addSeparator();
			continue;
		}
		QAction* a = q->addAction(QStr(text));
		a->setEnabled((menu.GetMenuState(i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0);
		QObject::connect(a, &QAction::triggered, context, [pButton, id]() { pButton->PickCommand(id); });
	}
}

CWnd* ParentWndOf(QWidget* w)
{
	for (QWidget* p = w ? w->parentWidget() : nullptr; p != nullptr; p = p->parentWidget())
		if (CWnd* pWnd = AfxWndOfWidget(p))
			return pWnd;
	return nullptr;
}
} // namespace

BOOL CXvMenuButton::Create(LPCTSTR lpszText, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
	if (m_hWnd != nullptr || pParentWnd == nullptr || pParentWnd->GetSafeHwnd() == nullptr)
		return FALSE;
	auto* b = new QPushButton(QStr(lpszText), pParentWnd->GetSafeHwnd());
	b->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
	b->setProperty("dlgCtrlId", static_cast<int>(nID));
	AttachOwned(b);
	b->show();
	return TRUE;
}

void CXvMenuButton::PreSubclassWindow()
{
	CButton::PreSubclassWindow();
	BuildMenu();
}

void CXvMenuButton::AddMenuItem(LPCTSTR lpszText)
{
	m_items.emplace_back(lpszText ? lpszText : "");
	BuildMenu();
}

void CXvMenuButton::RemoveAllMenuItems()
{
	m_items.clear();
	BuildMenu();
}

int CXvMenuButton::GetMenuItemCount() const { return static_cast<int>(m_items.size()); }

void CXvMenuButton::BuildMenu()
{
	auto* b = qobject_cast<QPushButton*>(m_hWnd);
	if (b == nullptr)
		return;
	QMenu* menu = b->menu();
	if (menu == nullptr)
	{
		menu = new QMenu(b);
		b->setMenu(menu);
	}
	menu->clear();
	if (m_pMenu != nullptr)
	{
		FillFromMenu(menu, *m_pMenu, b, this);
		return;
	}
	for (size_t i = 0; i < m_items.size(); ++i)
	{
		QAction* a = menu->addAction(QStr(m_items[i]));
		const int index = static_cast<int>(i);
		QObject::connect(a, &QAction::triggered, b, [this, index]() { PickItem(index); });
	}
}

void CXvMenuButton::PickItem(int i)
{
	if (i < 0 || i >= GetMenuItemCount())
		return;
	m_nPicked = i;
	if (CWnd* parent = GetParent())
		parent->SendMessage(WM_COMMAND, MAKELONG(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
}

void CXvFlatComboBox::EnableAutoCompletion(BOOL bEnable)
{
	m_bAutoComplete = bEnable;
	if (auto* c = qobject_cast<QComboBox*>(m_hWnd); c && c->isEditable())
		c->completer()->setCompletionMode(bEnable ? QCompleter::InlineCompletion : QCompleter::PopupCompletion);
}

void CXvMenuButton::SetMenu(CMenu* pPopup)
{
	m_pMenu = pPopup;
	BuildMenu();
}

void CXvMenuButton::PickCommand(UINT nID)
{
	if (m_pMenu == nullptr || nID == 0)
		return;
	m_nMenuResult = nID;
	m_nPicked = -1;
	for (int i = 0; i < m_pMenu->GetMenuItemCount(); ++i)
		if (m_pMenu->GetMenuItemID(i) == nID)
			m_nPicked = i;
	if (CWnd* parent = GetParent())
		parent->SendMessage(WM_COMMAND, MAKELONG(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
}

// ---- CFlatEdit -----------------------------------------------------------------------

namespace
{
class CFlatEditFilter : public QObject
{
public:
	CFlatEditFilter(CFlatEdit* pEdit, QObject* parent) : QObject(parent), m_pEdit(pEdit) {}
	bool eventFilter(QObject* obj, QEvent* e) override
	{
		if (AfxWndOfWidget(obj) != m_pEdit)
			return false;
		auto* w = static_cast<QWidget*>(obj);
		if (e->type() == QEvent::FocusIn)
			Notify(w, WM_FLATEDIT_SETFOCUS);
		else if (e->type() == QEvent::FocusOut)
			Notify(w, WM_FLATEDIT_ENTERED);
		else if (e->type() == QEvent::KeyPress)
		{
			const int key = static_cast<QKeyEvent*>(e)->key();
			if (key == Qt::Key_Return || key == Qt::Key_Enter)
				Notify(w, WM_FLATEDIT_ENTERED);
		}
		return false;
	}
	void Notify(QWidget* w, UINT code)
	{
		if (CWnd* parent = ParentWndOf(w))
			parent->SendMessage(WM_COMMAND, MAKELONG(m_pEdit->GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(w));
	}
	CFlatEdit* m_pEdit;
};
} // namespace

void CFlatEdit::PreSubclassWindow()
{
	if (m_hWnd != nullptr && !m_hWnd->property("flatEditHooked").toBool())
	{
		m_hWnd->setProperty("flatEditHooked", true);
		m_hWnd->installEventFilter(new CFlatEditFilter(this, m_hWnd));
	}
}

// ---- CXvTabWnd -----------------------------------------------------------------------

const UINT BCGM_CHANGE_ACTIVE_PRE_TAB = RegisterWindowMessage("BCGM_CHANGE_ACTIVE_PRE_TAB");
const UINT BCGM_CHANGE_ACTIVE_TAB = RegisterWindowMessage("BCGM_CHANGE_ACTIVE_TAB");

namespace
{
const int kTabBarHeight = 22;

// The tab strip on top, the pages below it.
class CTabWndWidget : public QWidget
{
public:
	explicit CTabWndWidget(QWidget* parent) : QWidget(parent)
	{
		bar = new QTabBar(this);
		bar->setExpanding(false);
		pages = new QStackedWidget(this);
	}
	void resizeEvent(QResizeEvent*) override
	{
		bar->setGeometry(0, 0, width(), kTabBarHeight);
		pages->setGeometry(0, kTabBarHeight, width(), std::max(0, height() - kTabBarHeight));
	}
	QTabBar* bar;
	QStackedWidget* pages;
};
} // namespace

BOOL CXvTabWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
	if (m_hWnd != nullptr || pParentWnd == nullptr || pParentWnd->GetSafeHwnd() == nullptr)
		return FALSE;
	auto* w = new CTabWndWidget(pParentWnd->GetSafeHwnd());
	w->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
	w->setProperty("dlgCtrlId", static_cast<int>(nID));
	AttachOwned(w);
	SetOwner(pParentWnd);
	QObject::connect(w->bar, &QTabBar::currentChanged, w, [this, w](int i) {
		if (AfxWndOfWidget(w) != this || m_bChanging)
			return;
		// The person clicked: the page still shows the tab being left.
		const int old = w->pages->currentIndex();
		{
			const QSignalBlocker block(w->bar);
			w->bar->setCurrentIndex(old);
		}
		SetActiveTab(i);
	});
	w->setVisible((dwStyle & WS_VISIBLE) != 0);
	return TRUE;
}

void CXvTabWnd::AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId)
{
	(void)uiImageId;
	auto* w = static_cast<CTabWndWidget*>(m_hWnd);
	if (w == nullptr || pTabWnd == nullptr || pTabWnd->GetSafeHwnd() == nullptr)
		return;
	m_tabs.push_back(pTabWnd);
	const QSignalBlocker block(w->bar);
	w->pages->addWidget(pTabWnd->GetSafeHwnd());
	w->bar->addTab(QStr(lpszTabLabel));
	w->bar->setCurrentIndex(w->pages->currentIndex());
}

int CXvTabWnd::GetTabsNum() const { return static_cast<int>(m_tabs.size()); }

int CXvTabWnd::GetActiveTab() const
{
	auto* w = static_cast<CTabWndWidget*>(m_hWnd);
	return w && !m_tabs.empty() ? w->pages->currentIndex() : -1;
}

void CXvTabWnd::Notify(UINT message, int iTab)
{
	if (CWnd* owner = GetOwner())
		owner->SendMessage(message, static_cast<WPARAM>(iTab), reinterpret_cast<LPARAM>(this));
}

BOOL CXvTabWnd::SetActiveTab(int iTab)
{
	auto* w = static_cast<CTabWndWidget*>(m_hWnd);
	if (w == nullptr || iTab < 0 || iTab >= GetTabsNum() || m_bChanging)
		return FALSE;
	if (iTab == GetActiveTab())
		return TRUE;
	m_bChanging = true;
	Notify(BCGM_CHANGE_ACTIVE_PRE_TAB, iTab);
	w->pages->setCurrentIndex(iTab);
	w->bar->setCurrentIndex(iTab);
	m_bChanging = false;
	Notify(BCGM_CHANGE_ACTIVE_TAB, iTab);
	return TRUE;
}

CWnd* CXvTabWnd::GetTabWnd(int iTab) const
{
	return iTab >= 0 && iTab < GetTabsNum() ? m_tabs[static_cast<size_t>(iTab)] : nullptr;
}

CString CXvTabWnd::GetTabLabel(int iTab) const
{
	auto* w = static_cast<CTabWndWidget*>(m_hWnd);
	return w && iTab >= 0 && iTab < w->bar->count() ? CStr(w->bar->tabText(iTab)) : CString();
}

BOOL CXvTabWnd::SetTabLabel(int iTab, LPCTSTR lpszLabel)
{
	auto* w = static_cast<CTabWndWidget*>(m_hWnd);
	if (w == nullptr || iTab < 0 || iTab >= w->bar->count())
		return FALSE;
	w->bar->setTabText(iTab, QStr(lpszLabel));
	return TRUE;
}

void CXvTabWnd::RemoveAllTabs()
{
	auto* w = static_cast<CTabWndWidget*>(m_hWnd);
	m_tabs.clear();
	if (w == nullptr)
		return;
	const QSignalBlocker block(w->bar);
	while (w->bar->count() > 0)
		w->bar->removeTab(0);
	while (w->pages->count() > 0)
	{
		QWidget* page = w->pages->widget(0);
		w->pages->removeWidget(page);
		page->setParent(w);
		page->hide();
	}
}

void CXvTabWnd::GetWndArea(CRect& rect) const
{
	auto* w = static_cast<CTabWndWidget*>(m_hWnd);
	rect = w ? CRect(0, kTabBarHeight, w->width(), std::max(kTabBarHeight, w->height())) : CRect();
}

// ---- CFolderDialog -------------------------------------------------------------------

CFolderDialog::CFolderDialog(LPCTSTR lpszTitle, LPCTSTR lpszStartFolder, CWnd* pParentWnd)
{
	(void)pParentWnd;
	m_request.bOpen = TRUE;
	m_request.bFolder = TRUE;
	m_request.strTitle = lpszTitle ? lpszTitle : "";
	m_request.strInitialDir = lpszStartFolder ? lpszStartFolder : "";
}

INT_PTR CFolderDialog::DoModal()
{
	m_strPath = AfxDoFileDialog(m_request);
	return m_strPath.IsEmpty() ? IDCANCEL : IDOK;
}
