// Owner-drawn buttons and list boxes: the widget's paint goes to DrawItem
// with a CDC on the widget.

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/QtText.h>

#include <QAbstractButton>
#include <QEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace
{
DWORD StyleOf(const CWnd* pWnd)
{
	DWORD style = pWnd->GetStyle();
	if (HWND h = pWnd->GetSafeHwnd())
		style |= h->property("dlgStyle").toUInt();
	return style;
}

class COwnerDrawButtonFilter : public QObject
{
public:
	COwnerDrawButtonFilter(CButton* pButton, QObject* parent) : QObject(parent), m_pButton(pButton) {}
	bool eventFilter(QObject* obj, QEvent* e) override
	{
		if (e->type() != QEvent::Paint || AfxWndOfWidget(obj) != m_pButton || !m_pButton->IsOwnerDraw())
			return false;
		auto* b = qobject_cast<QAbstractButton*>(m_pButton->GetSafeHwnd());
		if (b == nullptr)
			return false;
		QPainter painter(b);
		CDC dc(&painter);
		DRAWITEMSTRUCT dis;
		dis.CtlType = ODT_BUTTON;
		dis.CtlID = static_cast<UINT>(m_pButton->GetDlgCtrlID());
		dis.itemAction = ODA_DRAWENTIRE;
		if (b->isDown())
			dis.itemState |= ODS_SELECTED;
		if (!b->isEnabled())
			dis.itemState |= ODS_DISABLED;
		if (b->hasFocus())
			dis.itemState |= ODS_FOCUS;
		dis.hwndItem = b;
		dis.hDC = &dc;
		dis.rcItem = CRect(0, 0, b->width(), b->height());
		m_pButton->DrawItem(&dis);
		return true;
	}
	CButton* m_pButton;
};

class COwnerDrawListDelegate : public QStyledItemDelegate
{
public:
	COwnerDrawListDelegate(CListBox* pList, QObject* parent) : QStyledItemDelegate(parent), m_pList(pList) {}
	void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
	{
		if (AfxWndOfWidget(parent()) != m_pList || !m_pList->IsOwnerDraw())
		{
			QStyledItemDelegate::paint(painter, option, index);
			return;
		}
		CDC dc(painter);
		DRAWITEMSTRUCT dis;
		dis.CtlType = ODT_LISTBOX;
		dis.CtlID = static_cast<UINT>(m_pList->GetDlgCtrlID());
		dis.itemID = static_cast<UINT>(index.row());
		dis.itemAction = ODA_DRAWENTIRE;
		if (option.state & QStyle::State_Selected)
			dis.itemState |= ODS_SELECTED;
		if (option.state & QStyle::State_HasFocus)
			dis.itemState |= ODS_FOCUS;
		if (!(option.state & QStyle::State_Enabled))
			dis.itemState |= ODS_DISABLED;
		dis.hwndItem = m_pList->GetSafeHwnd();
		dis.hDC = &dc;
		const QRect r = option.rect;
		dis.rcItem = CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
		dis.itemData = static_cast<ULONG_PTR>(index.data(Qt::UserRole).toULongLong());
		painter->save();
		m_pList->DrawItem(&dis);
		painter->restore();
	}
	QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
	{
		QSize size = QStyledItemDelegate::sizeHint(option, index);
		if (AfxWndOfWidget(parent()) != m_pList || !m_pList->IsOwnerDraw())
			return size;
		MEASUREITEMSTRUCT mis;
		mis.CtlType = ODT_LISTBOX;
		mis.CtlID = static_cast<UINT>(m_pList->GetDlgCtrlID());
		mis.itemID = static_cast<UINT>(index.row());
		mis.itemWidth = static_cast<UINT>(size.width());
		mis.itemHeight = static_cast<UINT>(size.height());
		m_pList->MeasureItem(&mis);
		return QSize(static_cast<int>(mis.itemWidth), static_cast<int>(mis.itemHeight));
	}
	CListBox* m_pList;
};
} // namespace

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
	if (m_hWnd != nullptr || pParentWnd == nullptr || pParentWnd->GetSafeHwnd() == nullptr)
		return FALSE;
	auto* b = new QPushButton(QStr(lpszCaption), pParentWnd->GetSafeHwnd());
	b->setAutoDefault(false);
	b->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
	b->setProperty("dlgCtrlId", static_cast<int>(nID));
	b->setProperty("dlgStyle", static_cast<uint>(dwStyle));
	QObject::connect(b, &QPushButton::clicked, b, [b]() {
		for (QWidget* w = b->parentWidget(); w != nullptr; w = w->parentWidget())
			if (CWnd* pParent = AfxWndOfWidget(w))
			{
				const int id = b->property("dlgCtrlId").toInt();
				pParent->SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), reinterpret_cast<LPARAM>(b));
				return;
			}
	});
	AttachOwned(b);
	m_dwStyle = dwStyle;
	b->setVisible((dwStyle & WS_VISIBLE) != 0);
	return TRUE;
}

BOOL CButton::IsOwnerDraw() const { return (StyleOf(this) & BS_TYPEMASK) == BS_OWNERDRAW; }

void CButton::PreSubclassWindow()
{
	if (m_hWnd != nullptr && !m_hWnd->property("ownerDrawHooked").toBool())
	{
		m_hWnd->setProperty("ownerDrawHooked", true);
		m_hWnd->installEventFilter(new COwnerDrawButtonFilter(this, m_hWnd));
	}
}

BOOL CListBox::IsOwnerDraw() const { return (StyleOf(this) & LBS_OWNERDRAWFIXED) != 0; }

void CListBox::PreSubclassWindow()
{
	if (auto* l = qobject_cast<QListWidget*>(m_hWnd); l && !l->property("ownerDrawHooked").toBool())
	{
		l->setProperty("ownerDrawHooked", true);
		l->setItemDelegate(new COwnerDrawListDelegate(this, l));
	}
	RefreshColors();
}
