#include <XvControlBar/XvControls.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/QtText.h>

#include <QComboBox>
#include <QCompleter>
#include <QMenu>
#include <QPushButton>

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
