#include <XvControlBar/XvOptionsTreeCtrl.h>

#include <mfcwnd/Gdi.h>
#include <mfcwnd/QtText.h>

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

#include <vector>

namespace
{
const int kIndexRole = Qt::UserRole + 1;

// The marks of the tree, drawn once: heading, radio on/off, check on/off.
QIcon Mark(int kind, bool on)
{
	QPixmap pm(16, 16);
	pm.fill(Qt::transparent);
	QPainter p(&pm);
	p.setRenderHint(QPainter::Antialiasing);
	p.setPen(QColor(64, 64, 64));
	p.setBrush(Qt::white);
	if (kind == 0)
	{
		p.setBrush(QColor(240, 200, 80));
		p.drawRect(2, 4, 12, 9);
	}
	else if (kind == 1)
	{
		p.drawEllipse(2, 2, 12, 12);
		if (on)
		{
			p.setBrush(Qt::black);
			p.drawEllipse(5, 5, 6, 6);
		}
	}
	else
	{
		p.drawRect(2, 2, 12, 12);
		if (on)
		{
			p.setPen(QPen(Qt::black, 2));
			p.drawLine(4, 8, 7, 11);
			p.drawLine(7, 11, 12, 4);
		}
	}
	return QIcon(pm);
}

class CSpaceFilter : public QObject
{
public:
	explicit CSpaceFilter(CXvOptionsTreeCtrl* pTree, QObject* parent) : QObject(parent), m_pTree(pTree) {}
	bool eventFilter(QObject* obj, QEvent* e) override
	{
		if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space)
			if (auto* t = qobject_cast<QTreeWidget*>(obj); t && t->currentItem())
			{
				m_pTree->ClickItem(t->currentItem()->data(0, kIndexRole).toInt());
				return true;
			}
		return false;
	}
	CXvOptionsTreeCtrl* m_pTree;
};
} // namespace

void CXvOptionsTreeCtrl::PreSubclassWindow()
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr || t->property("optionTreeHooked").toBool())
		return;
	t->setProperty("optionTreeHooked", true);
	t->setHeaderHidden(true);
	QObject::connect(t, &QTreeWidget::itemClicked, t, [this, t](QTreeWidgetItem* item) {
		if (m_hWnd == t && item != nullptr)
			ClickItem(item->data(0, kIndexRole).toInt());
	});
	t->installEventFilter(new CSpaceFilter(this, t));
}

BOOL CXvOptionsTreeCtrl::DeleteAllItems()
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr)
		return FALSE;
	t->clear();
	return TRUE;
}

int CXvOptionsTreeCtrl::GetCount() const
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr)
		return 0;
	int n = 0;
	for (QTreeWidgetItemIterator it(t); *it; ++it)
		++n;
	return n;
}

BOOL CXvOptionsTreeCtrl::Initialize(LPCTSTR lpszReserved)
{
	(void)lpszReserved;
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr || m_pOptions == nullptr)
		return FALSE;
	t->clear();
	// The last item at each depth: an item of depth d hangs below the last
	// item of depth d - 1.
	std::vector<QTreeWidgetItem*> last;
	for (int i = 0; i < m_pOptions->GetItemCount(); ++i)
	{
		const CXvOptions::Item& o = m_pOptions->GetItem(i);
		QTreeWidgetItem* item = nullptr;
		if (o.bHeading && o.nDepth == 0)
		{
			item = new QTreeWidgetItem(t, QStringList(QStr(o.sLabel)));
			last.assign(1, item);
		}
		else
		{
			const int depth = o.bHeading ? o.nDepth : std::max(1, o.nDepth);
			QTreeWidgetItem* parent = nullptr;
			for (int d = std::min<int>(depth, static_cast<int>(last.size())) - 1; d >= 0 && parent == nullptr; --d)
				parent = last[static_cast<size_t>(d)];
			item = parent ? new QTreeWidgetItem(parent, QStringList(QStr(o.sLabel)))
			              : new QTreeWidgetItem(t, QStringList(QStr(o.sLabel)));
			last.resize(static_cast<size_t>(depth) + 1, nullptr);
			last[static_cast<size_t>(depth)] = item;
		}
		item->setData(0, kIndexRole, i);
	}
	t->expandAll();
	RefreshTicks();
	return TRUE;
}

void CXvOptionsTreeCtrl::RefreshTicks()
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr || m_pOptions == nullptr)
		return;
	for (QTreeWidgetItemIterator it(t); *it; ++it)
	{
		const int i = (*it)->data(0, kIndexRole).toInt();
		if (i < 0 || i >= m_pOptions->GetItemCount())
			continue;
		const CXvOptions::Item& o = m_pOptions->GetItem(i);
		// The item's own bitmaps: the first for a ticked item (and a heading),
		// the second otherwise; drawn marks when a bitmap is missing.
		const bool on = m_pOptions->IsTicked(i);
		const UINT id = o.bHeading || on ? o.nBitmap1 : o.nBitmap2;
		const QImage img = id != 0 ? AfxLoadResourceImage(id) : QImage();
		(*it)->setIcon(0, img.isNull() ? Mark(o.bHeading ? 0 : o.nValue == -1 ? 2 : 1, on)
		                               : QIcon(QPixmap::fromImage(img)));
	}
}

void CXvOptionsTreeCtrl::ClickItem(int i)
{
	if (m_pOptions == nullptr)
		return;
	m_pOptions->ClickItem(i);
	RefreshTicks();
}

HTREEITEM CXvOptionsTreeCtrl::GetRootItem() const
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	return t && t->topLevelItemCount() > 0 ? reinterpret_cast<HTREEITEM>(t->topLevelItem(0)) : nullptr;
}

HTREEITEM CXvOptionsTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
	auto* t = qobject_cast<QTreeWidget*>(m_hWnd);
	if (t == nullptr || hItem == nullptr)
		return nullptr;
	auto* it = reinterpret_cast<QTreeWidgetItem*>(hItem);
	if (QTreeWidgetItem* p = it->parent())
	{
		const int i = p->indexOfChild(it) + 1;
		return i < p->childCount() ? reinterpret_cast<HTREEITEM>(p->child(i)) : nullptr;
	}
	const int i = t->indexOfTopLevelItem(it) + 1;
	return i < t->topLevelItemCount() ? reinterpret_cast<HTREEITEM>(t->topLevelItem(i)) : nullptr;
}

BOOL CXvOptionsTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
	if (hItem == nullptr)
		return FALSE;
	auto* it = reinterpret_cast<QTreeWidgetItem*>(hItem);
	it->setExpanded(nCode == TVE_EXPAND ? true : nCode == TVE_COLLAPSE ? false : !it->isExpanded());
	return TRUE;
}
