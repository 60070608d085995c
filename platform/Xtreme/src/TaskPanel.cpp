#include <Xtreme/TaskPanel.h>

#include <mfcwnd/QtText.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

CXTPTaskPanel::CXTPTaskPanel(QWidget* parent) : QWidget(parent)
{
	auto* outer = new QVBoxLayout(this);
	outer->setContentsMargins(0, 0, 0, 0);
	auto* scroll = new QScrollArea(this);
	scroll->setWidgetResizable(true);
	scroll->setFrameShape(QFrame::NoFrame);
	auto* inner = new QWidget(scroll);
	m_pLayout = new QVBoxLayout(inner);
	// Margins left, top, right, bottom and the gap between groups.
	m_pLayout->setContentsMargins(8, 8, 0, 8);
	m_pLayout->setSpacing(15);
	m_pLayout->addStretch(1);
	scroll->setWidget(inner);
	outer->addWidget(scroll);
	setStyleSheet("QLabel#caption { font-weight: bold; color: #1e3c78; background: #d8e4f8; padding: 3px; }"
	              "QLabel[link=\"true\"] { color: #1a4fb0; }");
}

void CXTPTaskPanel::AddGroup(UINT nGroupID, LPCTSTR lpszCaption)
{
	auto* box = new QWidget(this);
	auto* lay = new QVBoxLayout(box);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->setSpacing(2);
	auto* cap = new QLabel(QStr(lpszCaption), box);
	cap->setObjectName("caption");
	lay->addWidget(cap);
	m_pLayout->insertWidget(m_pLayout->count() - 1, box);
	m_groups.push_back({nGroupID, box, lay, {}, {}});
}

CXTPTaskPanel::Group* CXTPTaskPanel::FindGroup(UINT nGroupID)
{
	for (Group& g : m_groups)
		if (g.nID == nGroupID)
			return &g;
	return nullptr;
}

const CXTPTaskPanel::Group* CXTPTaskPanel::FindGroup(UINT nGroupID) const
{
	for (const Group& g : m_groups)
		if (g.nID == nGroupID)
			return &g;
	return nullptr;
}

void CXTPTaskPanel::AddItem(UINT nGroupID, UINT nItemID, LPCTSTR lpszCaption, ItemType type, LPCTSTR lpszTooltip,
                            const QIcon& icon)
{
	Group* g = FindGroup(nGroupID);
	if (g == nullptr)
		return;
	g->items.push_back({nItemID, lpszCaption ? lpszCaption : "", lpszTooltip ? lpszTooltip : "", type, icon});
	Rebuild(*g);
}

void CXTPTaskPanel::RemoveGroupItems(UINT nGroupID)
{
	if (Group* g = FindGroup(nGroupID))
	{
		g->items.clear();
		Rebuild(*g);
	}
}

void CXTPTaskPanel::Rebuild(Group& g)
{
	for (QWidget* w : g.widgets)
		w->deleteLater();
	g.widgets.clear();
	for (size_t i = 0; i < g.items.size(); ++i)
	{
		const ItemInfo& it = g.items[i];
		auto* l = new QLabel(g.pBox);
		l->setMinimumHeight(20);
		l->setToolTip(QStr(it.strTooltip));
		if (it.type == xtpTaskItemTypeLink)
		{
			l->setProperty("link", true);
			l->setText("<a href=\"#\" style=\"text-decoration:none\">" + QStr(it.strCaption).toHtmlEscaped() + "</a>");
			l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
			UINT id = it.nID;
			QString tip = QStr(it.strTooltip);
			connect(l, &QLabel::linkActivated, this, [this, id, tip]() { emit itemClicked(id, tip); });
		}
		else
			l->setText(QStr(it.strCaption));
		l->setContentsMargins(6, 0, 0, 0);
		if (it.icon.isNull())
		{
			g.pLayout->addWidget(l);
			g.widgets.push_back(l);
			continue;
		}
		// The picture (16 x 16) before the caption.
		auto* row = new QWidget(g.pBox);
		auto* rowLayout = new QHBoxLayout(row);
		rowLayout->setContentsMargins(6, 0, 0, 0);
		rowLayout->setSpacing(4);
		auto* pic = new QLabel(row);
		pic->setObjectName("icon");
		pic->setPixmap(it.icon.pixmap(16, 16));
		l->setParent(row);
		l->setContentsMargins(0, 0, 0, 0);
		rowLayout->addWidget(pic);
		rowLayout->addWidget(l, 1);
		g.pLayout->addWidget(row);
		g.widgets.push_back(row);
	}
}

std::vector<CXTPTaskPanel::ItemInfo> CXTPTaskPanel::GetGroupItems(UINT nGroupID) const
{
	const Group* g = FindGroup(nGroupID);
	return g ? g->items : std::vector<ItemInfo>();
}

void CXTPTaskPanel::ClickItem(UINT nGroupID, int nIndex)
{
	const Group* g = FindGroup(nGroupID);
	if (g == nullptr || nIndex < 0 || nIndex >= (int)g->items.size())
		return;
	emit itemClicked(g->items[nIndex].nID, QStr(g->items[nIndex].strTooltip));
}
