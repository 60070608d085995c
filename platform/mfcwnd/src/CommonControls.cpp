#include <mfcwnd/CommonControls.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/QtText.h>

#include "RunOnGui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>

namespace
{
QColor Color(long c)
{
	const COLORREF cr = static_cast<COLORREF>(c);
	return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

CWnd* ParentWndOf(QWidget* w)
{
	for (QWidget* p = w ? w->parentWidget() : nullptr; p != nullptr; p = p->parentWidget())
		if (CWnd* pWnd = AfxWndOfWidget(p))
			return pWnd;
	return nullptr;
}

// The template class of the forms label.
const bool g_labelClass = [] {
	AfxRegisterControlClass("Forms.Label.1", [](QWidget* parent, const CDlgItemTemplate& item) -> QWidget* {
		auto* l = new QLabel(QStr(item.text ? item.text : ""), parent);
		l->setWordWrap(true);
		return l;
	});
	return true;
}();
} // namespace

// ---- CBitmapButton --------------------------------------------------------------------

BOOL CBitmapButton::LoadBitmaps(UINT nUp, UINT nSel, UINT nFocus, UINT nDisabled)
{
	m_bitmap.DeleteObject();
	m_bitmapSel.DeleteObject();
	m_bitmapFocus.DeleteObject();
	m_bitmapDisabled.DeleteObject();
	if (!m_bitmap.LoadBitmap(nUp))
		return FALSE;
	BOOL ok = TRUE;
	if (nSel != 0)
		ok &= m_bitmapSel.LoadBitmap(nSel);
	if (nFocus != 0)
		ok &= m_bitmapFocus.LoadBitmap(nFocus);
	if (nDisabled != 0)
		ok &= m_bitmapDisabled.LoadBitmap(nDisabled);
	m_dwStyle = (m_dwStyle & ~BS_TYPEMASK) | BS_OWNERDRAW;
	if (m_hWnd != nullptr)
		m_hWnd->update();
	return ok;
}

void CBitmapButton::SizeToContent()
{
	if (m_hWnd == nullptr || m_bitmap.IsNull())
		return;
	BITMAP bm;
	m_bitmap.GetBitmap(&bm);
	m_hWnd->resize(bm.bmWidth, bm.bmHeight);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
	CDC* pDC = CDC::FromHandle(lpDIS->hDC);
	CBitmap* pBitmap = &m_bitmap;
	if ((lpDIS->itemState & ODS_SELECTED) && !m_bitmapSel.IsNull())
		pBitmap = &m_bitmapSel;
	else if ((lpDIS->itemState & ODS_FOCUS) && !m_bitmapFocus.IsNull())
		pBitmap = &m_bitmapFocus;
	else if ((lpDIS->itemState & ODS_DISABLED) && !m_bitmapDisabled.IsNull())
		pBitmap = &m_bitmapDisabled;
	if (pBitmap->IsNull())
		return;
	pDC->DrawState(CPoint(lpDIS->rcItem.left, lpDIS->rcItem.top), CSize(), pBitmap, DST_BITMAP | DSS_NORMAL);
}

// ---- CSpinButtonCtrl ------------------------------------------------------------------

void CSpinButtonCtrl::PreSubclassWindow()
{
	if (auto* s = qobject_cast<QSpinBox*>(m_hWnd))
	{
		s->setRange(m_nLower, m_nUpper);
		s->setValue(m_nPos);
		QObject::connect(s, &QSpinBox::valueChanged, s, [this, s](int v) {
			if (AfxWndOfWidget(s) != this || v == m_nPos)
				return;
			Step(v > m_nPos ? 1 : -1);
		});
	}
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper)
{
	m_nLower = nLower;
	m_nUpper = nUpper;
	Show();
}

void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const
{
	nLower = m_nLower;
	nUpper = m_nUpper;
}

int CSpinButtonCtrl::SetPos(int nPos)
{
	const int old = m_nPos;
	const int lo = std::min(m_nLower, m_nUpper), hi = std::max(m_nLower, m_nUpper);
	m_nPos = std::clamp(nPos, lo, hi);
	Show();
	return old;
}

int CSpinButtonCtrl::GetPos() const { return m_nPos; }

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
	CWnd* old = m_pBuddy;
	m_pBuddy = pWndBuddy;
	Show();
	return old;
}

void CSpinButtonCtrl::Step(int nDelta)
{
	// The range may run downwards (SetRange(100, 0)): up still moves toward nUpper.
	const int dir = m_nUpper >= m_nLower ? 1 : -1;
	NMUPDOWN nm;
	nm.hdr.hwndFrom = m_hWnd;
	nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
	nm.hdr.code = UDN_DELTAPOS;
	nm.iPos = m_nPos;
	nm.iDelta = nDelta * dir;
	LRESULT refused = 0;
	if (CWnd* parent = ParentWndOf(m_hWnd))
		refused = parent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
	if (refused == 0)
		SetPos(m_nPos + nm.iDelta);
	else
		Show();
}

void CSpinButtonCtrl::Show()
{
	if (auto* s = qobject_cast<QSpinBox*>(m_hWnd))
	{
		const QSignalBlocker block(s);
		s->setRange(std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
		s->setValue(m_nPos);
	}
	if (m_pBuddy != nullptr && m_pBuddy->GetSafeHwnd() != nullptr)
	{
		CString text;
		text.Format("%d", m_nPos);
		m_pBuddy->SetWindowText(text);
	}
}

// ---- CListCtrl ------------------------------------------------------------------------

CListCtrl::CListCtrl() : m_pAlive(std::make_shared<bool>(true)) {}
CListCtrl::~CListCtrl() { *m_pAlive = false; }

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
	if (m_hWnd != nullptr || pParentWnd == nullptr || pParentWnd->GetSafeHwnd() == nullptr)
		return FALSE;
	auto* l = new QListWidget(pParentWnd->GetSafeHwnd());
	if ((dwStyle & 3) == LVS_ICON)
		l->setViewMode(QListView::IconMode);
	l->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
	l->setProperty("dlgCtrlId", static_cast<int>(nID));
	l->setProperty("dlgStyle", static_cast<uint>(dwStyle));
	m_dwStyle = dwStyle;
	AttachOwned(l);
	l->setVisible((dwStyle & WS_VISIBLE) != 0);
	return TRUE;
}

void CListCtrl::PreSubclassWindow()
{
	auto* l = qobject_cast<QListWidget*>(m_hWnd);
	if (l == nullptr)
		return;
	l->setMovement(QListView::Static);
	l->setResizeMode(QListView::Adjust);
	l->setWordWrap(true);
	QObject::connect(l, &QListWidget::currentRowChanged, l, [this, l](int row) {
		if (AfxWndOfWidget(l) != this)
			return;
		int old = -1;
		{
			std::lock_guard<std::recursive_mutex> lock(m_mutex);
			for (size_t i = 0; i < m_items.size(); ++i)
			{
				if (m_items[i].state & LVIS_SELECTED)
					old = static_cast<int>(i);
				m_items[i].state &= ~(LVIS_SELECTED | LVIS_FOCUSED);
			}
			if (row >= 0 && row < static_cast<int>(m_items.size()))
				m_items[row].state |= LVIS_SELECTED | LVIS_FOCUSED;
		}
		if (old >= 0 && old != row)
			SendListNotify(LVN_ITEMCHANGED, old, LVIS_SELECTED, 0);
		if (row >= 0)
			SendListNotify(LVN_ITEMCHANGED, row, 0, LVIS_SELECTED | LVIS_FOCUSED);
	});
	QObject::connect(l, &QListWidget::itemClicked, l, [this, l](QListWidgetItem* it) {
		if (AfxWndOfWidget(l) == this)
			SendListNotify(NM_CLICK, l->row(it), 0, 0);
	});
	QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this, l](QListWidgetItem* it) {
		if (AfxWndOfWidget(l) == this)
			SendListNotify(NM_DBLCLK, l->row(it), 0, 0);
	});
	Sync();
}

void CListCtrl::SendListNotify(int nCode, int nItem, UINT nOld, UINT nNew)
{
	NMLISTVIEW nm;
	nm.hdr.hwndFrom = m_hWnd;
	nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
	nm.hdr.code = nCode;
	nm.iItem = nItem;
	nm.uOldState = nOld;
	nm.uNewState = nNew;
	nm.uChanged = LVIF_STATE;
	nm.lParam = static_cast<LPARAM>(GetItemData(nItem));
	if (CWnd* parent = ParentWndOf(m_hWnd))
		parent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

void CListCtrl::Sync(int nFirst, int nLast)
{
	if (m_hWnd == nullptr)
		return;
	std::weak_ptr<bool> alive = m_pAlive;
	RunOnGui(m_hWnd, [this, alive, nFirst, nLast]() {
		auto a = alive.lock();
		if (!a || !*a)
			return;
		auto* l = qobject_cast<QListWidget*>(m_hWnd);
		if (l == nullptr)
			return;
		std::vector<Item> items;
		std::shared_ptr<CImageListData> images;
		{
			std::lock_guard<std::recursive_mutex> lock(m_mutex);
			items = m_items;
			images = m_pNormalData ? m_pNormalData : m_pSmallData;
		}
		const QSignalBlocker block(l);
		const int n = static_cast<int>(items.size());
		bool rebuild = l->count() != n;
		if (rebuild)
		{
			l->clear();
			for (int i = 0; i < n; ++i)
				l->addItem(new QListWidgetItem());
		}
		if (images)
		{
			const QImage first = AfxImageListPicture(images, 0);
			if (!first.isNull())
				l->setIconSize(first.size());
		}
		const int lo = rebuild ? 0 : std::max(0, nFirst);
		const int hi = rebuild || nLast < 0 ? n - 1 : std::min(nLast, n - 1);
		for (int i = lo; i <= hi; ++i)
		{
			QListWidgetItem* it = l->item(i);
			it->setText(QStr(items[i].text));
			const QImage img = AfxImageListPicture(images, items[i].image);
			it->setIcon(img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
			it->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(static_cast<qulonglong>(items[i].param)));
			it->setSelected((items[i].state & LVIS_SELECTED) != 0);
		}
		l->viewport()->update();
	});
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
	CImageList* old = nullptr;
	{
		std::lock_guard<std::recursive_mutex> lock(m_mutex);
		if (nImageListType == LVSIL_NORMAL)
		{
			old = m_pNormal;
			m_pNormal = pImageList;
			m_pNormalData = pImageList ? pImageList->Share() : nullptr;
		}
		else
		{
			old = m_pSmall;
			m_pSmall = pImageList;
			m_pSmallData = pImageList ? pImageList->Share() : nullptr;
		}
	}
	Sync();
	return old;
}

CImageList* CListCtrl::GetImageList(int nImageListType) const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	return nImageListType == LVSIL_NORMAL ? m_pNormal : m_pSmall;
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
	LVITEM item;
	item.mask = LVIF_TEXT | LVIF_IMAGE;
	item.iItem = nItem;
	item.strText = lpszItem ? lpszItem : "";
	item.iImage = nImage;
	return InsertItem(&item);
}

namespace
{
// The fields of pItem its mask names, written into a list item; the state
// bits outside the state mask keep their value (none in a new item).
template <class Item>
void TakeItemFields(Item& it, const LVITEM* pItem)
{
	if (pItem->mask & LVIF_TEXT)
		it.text = pItem->strText;
	if (pItem->mask & LVIF_IMAGE)
		it.image = pItem->iImage;
	if (pItem->mask & LVIF_PARAM)
		it.param = pItem->lParam;
	if (pItem->mask & LVIF_STATE)
		it.state = (it.state & ~pItem->stateMask) | (pItem->state & pItem->stateMask);
}
}  // namespace

int CListCtrl::InsertItem(const LVITEM* pItem)
{
	if (pItem == nullptr || pItem->iItem < 0)
		return -1;
	int at;
	{
		std::lock_guard<std::recursive_mutex> lock(m_mutex);
		at = std::min(pItem->iItem, static_cast<int>(m_items.size()));
		Item it;
		TakeItemFields(it, pItem);
		m_items.insert(m_items.begin() + at, it);
	}
	Sync();
	return at;
}

BOOL CListCtrl::GetItem(LVITEM* pItem) const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	if (pItem == nullptr || pItem->iItem < 0 || pItem->iItem >= static_cast<int>(m_items.size()))
		return FALSE;
	const Item& it = m_items[pItem->iItem];
	if (pItem->mask & LVIF_TEXT)
		pItem->strText = it.text;
	if (pItem->mask & LVIF_IMAGE)
		pItem->iImage = it.image;
	if (pItem->mask & LVIF_PARAM)
		pItem->lParam = it.param;
	if (pItem->mask & LVIF_STATE)
		pItem->state = it.state & (pItem->stateMask ? pItem->stateMask : ~0u);
	return TRUE;
}

BOOL CListCtrl::SetItem(const LVITEM* pItem)
{
	{
		std::lock_guard<std::recursive_mutex> lock(m_mutex);
		if (pItem == nullptr || pItem->iItem < 0 || pItem->iItem >= static_cast<int>(m_items.size()))
			return FALSE;
		TakeItemFields(m_items[pItem->iItem], pItem);
	}
	Sync(pItem->iItem, pItem->iItem);
	return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
	(void)nSubItem;
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	return nItem >= 0 && nItem < static_cast<int>(m_items.size()) ? m_items[nItem].text : CString();
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
	LVITEM item;
	item.mask = LVIF_TEXT;
	item.iItem = nItem;
	item.iSubItem = nSubItem;
	item.strText = lpszText ? lpszText : "";
	return SetItem(&item);
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
	LVITEM item;
	item.mask = LVIF_PARAM;
	item.iItem = nItem;
	item.lParam = static_cast<LPARAM>(dwData);
	return SetItem(&item);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	return nItem >= 0 && nItem < static_cast<int>(m_items.size()) ? static_cast<DWORD_PTR>(m_items[nItem].param) : 0;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
	LVITEM item;
	item.mask = LVIF_STATE;
	item.iItem = nItem;
	item.state = nState;
	item.stateMask = nMask;
	return SetItem(&item);
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	return nItem >= 0 && nItem < static_cast<int>(m_items.size()) ? (m_items[nItem].state & nMask) : 0;
}

int CListCtrl::GetItemCount() const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	return static_cast<int>(m_items.size());
}

BOOL CListCtrl::DeleteItem(int nItem)
{
	{
		std::lock_guard<std::recursive_mutex> lock(m_mutex);
		if (nItem < 0 || nItem >= static_cast<int>(m_items.size()))
			return FALSE;
		m_items.erase(m_items.begin() + nItem);
	}
	Sync();
	return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
	{
		std::lock_guard<std::recursive_mutex> lock(m_mutex);
		m_items.clear();
	}
	Sync();
	return TRUE;
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	for (int i = nItem + 1; i < static_cast<int>(m_items.size()); ++i)
		if ((nFlags & LVNI_SELECTED) == 0 || (m_items[i].state & LVIS_SELECTED))
			return i;
	return -1;
}

int CListCtrl::GetSelectionMark() const { return GetNextItem(-1, LVNI_SELECTED); }

BOOL CListCtrl::RedrawItems(int nFirst, int nLast)
{
	Sync(nFirst, nLast);
	return TRUE;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
	(void)bPartialOK;
	auto* l = qobject_cast<QListWidget*>(m_hWnd);
	if (l == nullptr || nItem < 0 || nItem >= l->count())
		return FALSE;
	l->scrollToItem(l->item(nItem));
	return TRUE;
}

void CListCtrl::ClickItem(int nItem, BOOL bDouble)
{
	auto* l = qobject_cast<QListWidget*>(m_hWnd);
	if (l == nullptr || nItem < 0 || nItem >= l->count())
		return;
	l->setCurrentRow(nItem);
	if (bDouble)
		emit l->itemDoubleClicked(l->item(nItem));
	else
		emit l->itemClicked(l->item(nItem));
}

// ---- CTreeCtrl ------------------------------------------------------------------------

namespace
{
QTreeWidgetItem* Q(HTREEITEM h) { return reinterpret_cast<QTreeWidgetItem*>(h); }
HTREEITEM H(QTreeWidgetItem* it) { return reinterpret_cast<HTREEITEM>(it); }
const int kImageRole = Qt::UserRole + 1;
const int kSelImageRole = Qt::UserRole + 2;
} // namespace

void CTreeCtrl::PreSubclassWindow()
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr)
		return;
	t->setHeaderHidden(true);
	QObject::connect(t, &QTreeWidget::currentItemChanged, t,
	                 [this, t](QTreeWidgetItem* now, QTreeWidgetItem* before) {
		                 if (AfxWndOfWidget(t) != this)
			                 return;
		                 RefreshIcons();
		                 NMTREEVIEW nm;
		                 nm.hdr.hwndFrom = t;
		                 nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
		                 nm.hdr.code = TVN_SELCHANGED;
		                 nm.itemOld.hItem = H(before);
		                 nm.itemNew.hItem = H(now);
		                 nm.itemNew.lParam = now ? static_cast<LPARAM>(now->data(0, Qt::UserRole).toLongLong()) : 0;
		                 if (CWnd* parent = ParentWndOf(t))
			                 parent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
	                 });
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
	if (nImageListType != TVSIL_NORMAL)
		return nullptr;
	CImageList* old = m_pNormal;
	m_pNormal = pImageList;
	if (auto* t = qobject_cast<QTreeWidget*>(m_hWnd); t && pImageList)
	{
		const CSize s = pImageList->GetImageSize();
		t->setIconSize(QSize(s.cx, s.cy));
	}
	RefreshIcons();
	return old;
}

void CTreeCtrl::RefreshIcons()
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr)
		return;
	QTreeWidgetItem* current = t->currentItem();
	for (QTreeWidgetItemIterator it(t); *it; ++it)
	{
		const int image = (*it)->data(0, (*it) == current ? kSelImageRole : kImageRole).toInt();
		const QImage img = m_pNormal ? m_pNormal->GetImage(image) : QImage();
		(*it)->setIcon(0, img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
	}
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr)
		return nullptr;
	auto* it = new QTreeWidgetItem(QStringList(QStr(lpszItem)));
	it->setData(0, kImageRole, nImage);
	it->setData(0, kSelImageRole, nSelectedImage);
	QTreeWidgetItem* parent = (hParent == TVI_ROOT || hParent == nullptr) ? nullptr : Q(hParent);
	const int count = parent ? parent->childCount() : t->topLevelItemCount();
	int at = count;
	if (hInsertAfter == TVI_FIRST)
		at = 0;
	else if (hInsertAfter != TVI_LAST && hInsertAfter != nullptr)
	{
		const int i = parent ? parent->indexOfChild(Q(hInsertAfter)) : t->indexOfTopLevelItem(Q(hInsertAfter));
		at = i < 0 ? count : i + 1;
	}
	{
		const QSignalBlocker block(t);
		if (parent)
			parent->insertChild(at, it);
		else
			t->insertTopLevelItem(at, it);
	}
	const QImage img = m_pNormal ? m_pNormal->GetImage(nImage) : QImage();
	if (!img.isNull())
		it->setIcon(0, QIcon(QPixmap::fromImage(img)));
	return H(it);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
	return InsertItem(lpszItem, 0, 0, hParent, hInsertAfter);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
	if (hItem == nullptr || hItem == TVI_ROOT)
		return DeleteAllItems();
	delete Q(hItem);
	return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr)
		return FALSE;
	const QSignalBlocker block(t);
	t->clear();
	return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const { return hItem ? CStr(Q(hItem)->text(0)) : CString(); }

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
	if (hItem == nullptr)
		return FALSE;
	Q(hItem)->setText(0, QStr(lpszItem));
	return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
	return hItem ? static_cast<DWORD_PTR>(Q(hItem)->data(0, Qt::UserRole).toULongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
	if (hItem == nullptr)
		return FALSE;
	Q(hItem)->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(dwData));
	return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
	if (hItem == nullptr)
		return FALSE;
	nImage = Q(hItem)->data(0, kImageRole).toInt();
	nSelectedImage = Q(hItem)->data(0, kSelImageRole).toInt();
	return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
	if (hItem == nullptr)
		return FALSE;
	Q(hItem)->setData(0, kImageRole, nImage);
	Q(hItem)->setData(0, kSelImageRole, nSelectedImage);
	RefreshIcons();
	return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	return t && t->topLevelItemCount() > 0 ? H(t->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
	if (hItem == nullptr || hItem == TVI_ROOT)
		return GetRootItem();
	return Q(hItem)->childCount() > 0 ? H(Q(hItem)->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr || hItem == nullptr)
		return nullptr;
	QTreeWidgetItem* it = Q(hItem);
	if (QTreeWidgetItem* p = it->parent())
	{
		const int i = p->indexOfChild(it) + 1;
		return i < p->childCount() ? H(p->child(i)) : nullptr;
	}
	const int i = t->indexOfTopLevelItem(it) + 1;
	return i < t->topLevelItemCount() ? H(t->topLevelItem(i)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const { return hItem ? H(Q(hItem)->parent()) : nullptr; }

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	return t ? H(t->currentItem()) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr)
		return FALSE;
	t->setCurrentItem(hItem ? Q(hItem) : nullptr);
	if (hItem == nullptr)
		t->clearSelection();
	return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
	if (hItem == nullptr)
		return FALSE;
	QTreeWidgetItem* it = Q(hItem);
	it->setExpanded(nCode == TVE_EXPAND ? true : nCode == TVE_COLLAPSE ? false : !it->isExpanded());
	return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr || hItem == nullptr)
		return FALSE;
	t->scrollToItem(Q(hItem));
	return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr)
		return 0;
	UINT n = 0;
	for (QTreeWidgetItemIterator it(t); *it; ++it)
		++n;
	return n;
}

// ---- CLabelControl ----------------------------------------------------------------------

void CLabelControl::PreSubclassWindow() { Apply(); }

void CLabelControl::SetCaption(LPCTSTR lpszCaption) { SetWindowText(lpszCaption); }

CString CLabelControl::GetCaption() const
{
	CString s;
	GetWindowText(s);
	return s;
}

void CLabelControl::SetForeColor(long nColor)
{
	m_nFore = nColor;
	Apply();
}

void CLabelControl::SetBackColor(long nColor)
{
	m_nBack = nColor;
	Apply();
}

void CLabelControl::Apply()
{
	if (m_hWnd == nullptr)
		return;
	const long fore = m_nFore, back = m_nBack;
	RunOnGui(m_hWnd, [w = m_hWnd, fore, back]() {
		QPalette pal = w->palette();
		pal.setColor(QPalette::WindowText, Color(fore));
		pal.setColor(QPalette::Text, Color(fore));
		if (back >= 0)
		{
			pal.setColor(QPalette::Window, Color(back));
			w->setAutoFillBackground(true);
		}
		w->setPalette(pal);
		w->update();
	});
}

// ---- tab control ------------------------------------------------------------------

void CTabCtrl::PreSubclassWindow()
{
	auto* t = qobject_cast<QTabBar*>(m_hWnd);
	if (t == nullptr)
		return;
	QObject::connect(t, &QTabBar::currentChanged, t, [this, t](int) {
		if (m_bSetting || AfxWndOfWidget(t) != this)
			return;
		NMHDR hdr;
		hdr.hwndFrom = t;
		hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
		hdr.code = TCN_SELCHANGE;
		if (CWnd* parent = ParentWndOf(t))
			parent->SendMessage(WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
	});
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
	auto* t = qobject_cast<QTabBar*>(m_hWnd);
	if (t == nullptr)
		return -1;
	m_bSetting = true;
	const int n = t->insertTab(nItem, QStr(lpszItem));
	m_bSetting = false;
	return n;
}

int CTabCtrl::GetCurSel() const
{
	auto* t = qobject_cast<QTabBar*>(m_hWnd);
	return t != nullptr ? t->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int nItem)
{
	auto* t = qobject_cast<QTabBar*>(m_hWnd);
	if (t == nullptr || nItem < 0 || nItem >= t->count())
		return -1;
	const int old = t->currentIndex();
	m_bSetting = true;
	t->setCurrentIndex(nItem);
	m_bSetting = false;
	return old;
}

int CTabCtrl::GetItemCount() const
{
	auto* t = qobject_cast<QTabBar*>(m_hWnd);
	return t != nullptr ? t->count() : 0;
}

BOOL CTabCtrl::DeleteAllItems()
{
	auto* t = qobject_cast<QTabBar*>(m_hWnd);
	if (t == nullptr)
		return FALSE;
	m_bSetting = true;
	while (t->count() > 0)
		t->removeTab(0);
	m_bSetting = false;
	return TRUE;
}
