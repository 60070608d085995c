#include <Xtreme/XTControls.h>

#include <mfcwnd/Gdi.h>
#include <mfcwnd/QtText.h>

#include <QColorDialog>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

namespace
{
// Turns a press on another tab into the person's pick.  The filter lives
// with the tab bar, which may outlast its window object (a page that is
// destroyed lets go of its children's widgets and Qt deletes them later)
// or be bound to a new one: the tab control is the one bound to the bar at
// the time of the event, never a window object remembered from before.
class CTabPressFilter : public QObject
{
public:
	explicit CTabPressFilter(QObject* parent) : QObject(parent) {}
	bool eventFilter(QObject* obj, QEvent* e) override
	{
		auto* bar = qobject_cast<QTabBar*>(obj);
		if (bar == nullptr || e->type() != QEvent::MouseButtonPress)
			return false;
		auto* pTab = dynamic_cast<CXTTabCtrl*>(AfxWndOfWidget(bar));
		if (pTab == nullptr || pTab->GetSafeHwnd() != bar)
			return false;
		const int i = bar->tabAt(static_cast<QMouseEvent*>(e)->position().toPoint());
		if (i < 0 || i == bar->currentIndex())
			return false;
		pTab->SelectByUser(i);
		return true;
	}
};
} // namespace

void CXTTabCtrl::PreSubclassWindow()
{
	if (auto* bar = qobject_cast<QTabBar*>(m_hWnd); bar && !bar->property("xtTabHooked").toBool())
	{
		bar->setProperty("xtTabHooked", true);
		bar->installEventFilter(new CTabPressFilter(bar));
	}
}

int CXTTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
	auto* bar = qobject_cast<QTabBar*>(m_hWnd);
	if (bar == nullptr)
		return -1;
	const QSignalBlocker block(bar);
	return bar->insertTab(nItem, QStr(lpszItem));
}

BOOL CXTTabCtrl::DeleteAllItems()
{
	auto* bar = qobject_cast<QTabBar*>(m_hWnd);
	if (bar == nullptr)
		return FALSE;
	const QSignalBlocker block(bar);
	while (bar->count() > 0)
		bar->removeTab(0);
	return TRUE;
}

BOOL CXTTabCtrl::DeleteItem(int nItem)
{
	auto* bar = qobject_cast<QTabBar*>(m_hWnd);
	if (bar == nullptr || nItem < 0 || nItem >= bar->count())
		return FALSE;
	const QSignalBlocker block(bar);
	bar->removeTab(nItem);
	return TRUE;
}

int CXTTabCtrl::GetItemCount() const
{
	auto* bar = qobject_cast<QTabBar*>(m_hWnd);
	return bar ? bar->count() : 0;
}

int CXTTabCtrl::GetCurSel() const
{
	auto* bar = qobject_cast<QTabBar*>(m_hWnd);
	return bar ? bar->currentIndex() : -1;
}

int CXTTabCtrl::SetCurSel(int nItem)
{
	auto* bar = qobject_cast<QTabBar*>(m_hWnd);
	if (bar == nullptr || nItem < 0 || nItem >= bar->count())
		return -1;
	const int old = bar->currentIndex();
	const QSignalBlocker block(bar);
	bar->setCurrentIndex(nItem);
	return old;
}

CString CXTTabCtrl::GetItemText(int nItem) const
{
	auto* bar = qobject_cast<QTabBar*>(m_hWnd);
	return bar ? CStr(bar->tabText(nItem)) : CString();
}

void CXTTabCtrl::SetPadding(CSize size)
{
	if (auto* bar = qobject_cast<QTabBar*>(m_hWnd))
		bar->setStyleSheet(QString("QTabBar::tab { padding: %1px %2px; }").arg(size.cy).arg(size.cx));
}

void CXTTabCtrl::SelectByUser(int nItem)
{
	auto* bar = qobject_cast<QTabBar*>(m_hWnd);
	if (bar == nullptr || nItem < 0 || nItem >= bar->count() || nItem == bar->currentIndex())
		return;
	CWnd* parent = GetParent();
	const WPARAM id = static_cast<WPARAM>(GetDlgCtrlID());
	if (parent != nullptr)
		parent->SendMessage(WM_XT_TAB_SELCHANGING, id, reinterpret_cast<LPARAM>(m_hWnd));
	{
		const QSignalBlocker block(bar);
		bar->setCurrentIndex(nItem);
	}
	if (parent != nullptr)
		parent->SendMessage(WM_XT_TAB_SELCHANGED, id, reinterpret_cast<LPARAM>(m_hWnd));
}

void CXTColorPicker::PreSubclassWindow()
{
	CButton::PreSubclassWindow();
	auto* b = qobject_cast<QPushButton*>(m_hWnd);
	if (b == nullptr || b->property("xtColorHooked").toBool())
		return;
	b->setProperty("xtColorHooked", true);
	QObject::connect(b, &QPushButton::clicked, b, [this, b]() {
		if (m_hWnd != b)
			return;
		const QColor c = QColorDialog::getColor(QColor(GetRValue(m_crColor), GetGValue(m_crColor), GetBValue(m_crColor)), b);
		if (c.isValid())
			ChooseColor(RGB(c.red(), c.green(), c.blue()));
	});
	Show();
}

void CXTColorPicker::SetColor(COLORREF cr)
{
	m_crColor = cr;
	Show();
}

void CXTColorPicker::ChooseColor(COLORREF cr)
{
	SetColor(cr);
	if (CWnd* parent = GetParent())
		parent->SendMessage(WM_COMMAND, MAKELONG(GetDlgCtrlID(), CPN_XT_SELENDOK), reinterpret_cast<LPARAM>(m_hWnd));
}

void CXTColorPicker::Show()
{
	if (auto* b = qobject_cast<QPushButton*>(m_hWnd))
		b->setStyleSheet(QString("background-color: rgb(%1, %2, %3);")
		                     .arg(GetRValue(m_crColor))
		                     .arg(GetGValue(m_crColor))
		                     .arg(GetBValue(m_crColor)));
}

void CXTPButton::SetFlatStyle(BOOL bFlat)
{
	if (auto* b = qobject_cast<QPushButton*>(m_hWnd))
		b->setFlat(bFlat);
}

BOOL CXTPButton::SetBitmap(CSize size, CBitmap* pBitmap)
{
	auto* b = qobject_cast<QPushButton*>(m_hWnd);
	if (b == nullptr)
		return FALSE;
	if (pBitmap == nullptr || pBitmap->IsNull())
	{
		b->setIcon(QIcon());
		m_bHasBitmap = FALSE;
		return TRUE;
	}
	b->setIcon(QIcon(QPixmap::fromImage(pBitmap->Image())));
	b->setIconSize(QSize(size.cx, size.cy));
	// The picture stands for the text.
	b->setText(QString());
	m_bHasBitmap = TRUE;
	return TRUE;
}
