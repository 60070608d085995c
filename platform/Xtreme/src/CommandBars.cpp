#include <Xtreme/CommandBars.h>

#include <mfcwnd/QtText.h>

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QFont>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

XTPMenuItem XTPMenuItem::Command(UINT nID, LPCTSTR lpszText)
{
	XTPMenuItem it;
	it.nID = nID;
	it.strText = lpszText ? lpszText : "";
	return it;
}

XTPMenuItem XTPMenuItem::Separator() { return XTPMenuItem(); }

XTPMenuItem XTPMenuItem::Popup(LPCTSTR lpszText, std::vector<XTPMenuItem> items)
{
	XTPMenuItem it;
	it.strText = lpszText ? lpszText : "";
	it.children = std::move(items);
	return it;
}

namespace
{
// "&File" (MFC) and "&File" (Qt) agree; the tab before an accelerator text
// is kept by Qt as the shortcut column.
QString MenuText(const CString& s)
{
	QString t = QStr(s);
	int nl = t.indexOf('\n');
	return nl >= 0 ? t.left(nl) : t;
}

QString TipText(const CString& s)
{
	QString t = QStr(s);
	int nl = t.indexOf('\n');
	if (nl >= 0)
		return t.mid(nl + 1);
	t.remove('&');
	int tab = t.indexOf('\t');
	return tab >= 0 ? t.left(tab) : t;
}

// A 16 x 16 button face for a command that has no picture of its own.
QIcon DefaultIcon(UINT nID)
{
	QPixmap pm(16, 16);
	pm.fill(Qt::transparent);
	QPainter p(&pm);
	p.setRenderHint(QPainter::Antialiasing);
	static const QColor colours[] = {QColor(70, 110, 180), QColor(60, 140, 90), QColor(170, 90, 60), QColor(120, 80, 160)};
	p.setBrush(colours[nID % 4]);
	p.setPen(Qt::NoPen);
	p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
	QFont f;
	f.setPixelSize(8);
	p.setFont(f);
	p.setPen(Qt::white);
	p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::number(nID % 100));
	return QIcon(pm);
}
}

CXTPCommandBars::CXTPCommandBars(QMainWindow* pFrame, CCmdTarget* pRouter)
    : QObject(pFrame), m_pFrame(pFrame), m_pRouter(pRouter)
{
}

CXTPCommandBars::~CXTPCommandBars() = default;

void CXTPCommandBars::SetCommandText(UINT nID, LPCTSTR lpszText)
{
	m_texts[nID] = lpszText ? lpszText : "";
	auto it = m_actions.find(nID);
	if (it != m_actions.end())
	{
		it->second->setText(MenuText(m_texts[nID]));
		it->second->setToolTip(TipText(m_texts[nID]));
	}
}

CString CXTPCommandBars::GetCommandText(UINT nID) const
{
	auto it = m_texts.find(nID);
	return it == m_texts.end() ? CString() : it->second;
}

void CXTPCommandBars::SetCommandIcon(UINT nID, const QIcon& icon) { GetAction(nID)->setIcon(icon); }

QAction* CXTPCommandBars::GetAction(UINT nID)
{
	auto it = m_actions.find(nID);
	if (it != m_actions.end())
		return it->second;
	QAction* a = new QAction(m_pFrame);
	auto t = m_texts.find(nID);
	CString text = t != m_texts.end() ? t->second : CString();
	if (text.IsEmpty())
		text.Format("%u", nID);
	a->setText(MenuText(text));
	a->setToolTip(TipText(text));
	a->setIcon(DefaultIcon(nID));
	a->setIconVisibleInMenu(false);
	a->setData(nID);
	connect(a, &QAction::triggered, this, [this, nID]() {
		if (m_pRouter != nullptr)
			m_pRouter->OnCmdMsg(nID, nullptr);
	});
	m_actions[nID] = a;
	ApplyTipText(nID, a);
	return a;
}

void CXTPCommandBars::FillMenu(QMenu* pMenu, const std::vector<XTPMenuItem>& items)
{
	for (const XTPMenuItem& it : items)
	{
		if (it.IsSeparator())
			pMenu->addSeparator();
		else if (it.IsPopup())
			FillMenu(pMenu->addMenu(MenuText(it.strText)), it.children);
		else
		{
			if (!it.strText.IsEmpty() && m_texts.count(it.nID) == 0)
				SetCommandText(it.nID, it.strText);
			QAction* a = GetAction(it.nID);
			if (!it.strText.IsEmpty() && m_texts[it.nID] != it.strText)
			{
				// The same command under another text in this menu: its own entry.
				QAction* copy = pMenu->addAction(MenuText(it.strText));
				connect(copy, &QAction::triggered, a, &QAction::trigger);
				continue;
			}
			pMenu->addAction(a);
		}
	}
	connect(pMenu, &QMenu::aboutToShow, this, &CXTPCommandBars::UpdateCommandUI);
}

void CXTPCommandBars::SetMenu(const std::vector<XTPMenuItem>& menu)
{
	QMenuBar* bar = m_pFrame->menuBar();
	bar->clear();
	for (const XTPMenuItem& popup : menu)
		FillMenu(bar->addMenu(MenuText(popup.strText)), popup.children);
}

QMenu* CXTPCommandBars::InsertPopup(int nIndex, const XTPMenuItem& popup)
{
	QMenuBar* bar = m_pFrame->menuBar();
	QList<QAction*> acts = bar->actions();
	QMenu* m = new QMenu(MenuText(popup.strText), bar);
	FillMenu(m, popup.children);
	if (nIndex >= 0 && nIndex < acts.size())
		bar->insertMenu(acts[nIndex], m);
	else
		bar->addMenu(m);
	return m;
}

int CXTPCommandBars::GetMenuBarControlCount() const { return (int)m_pFrame->menuBar()->actions().size(); }

QStringList CXTPCommandBars::GetMenuBarTitles() const
{
	QStringList out;
	for (QAction* a : m_pFrame->menuBar()->actions())
		out << a->text();
	return out;
}

QToolBar* CXTPCommandBars::AddToolBar(LPCTSTR lpszTitle, UINT nBarID, const std::vector<UINT>& buttons, BOOL bNewRow)
{
	if (bNewRow && !m_bars.empty())
		m_pFrame->addToolBarBreak(Qt::TopToolBarArea);
	QToolBar* tb = new QToolBar(QStr(lpszTitle), m_pFrame);
	tb->setObjectName(QString("ToolBar%1").arg(nBarID));
	tb->setIconSize(QSize(16, 16));
	for (UINT id : buttons)
	{
		if (id == 0)
		{
			tb->addSeparator();
			continue;
		}
		QWidget* w = m_factory ? m_factory(nBarID, id, tb) : nullptr;
		if (w != nullptr)
		{
			tb->addWidget(w);
			m_controls[nBarID].push_back(w);
		}
		else
			tb->addAction(GetAction(id));
	}
	m_pFrame->addToolBar(Qt::TopToolBarArea, tb);
	m_bars[nBarID] = tb;
	m_order.push_back(nBarID);
	if (m_options.bLargeIcons)
		tb->setIconSize(QSize(24, 24));
	// The buttons' tips are held back here while tips are switched off.
	for (QToolButton* b : tb->findChildren<QToolButton*>())
		b->installEventFilter(this);
	return tb;
}

QToolBar* CXTPCommandBars::GetToolBar(UINT nBarID) const
{
	auto it = m_bars.find(nBarID);
	return it == m_bars.end() ? nullptr : it->second;
}

QWidget* CXTPCommandBars::GetControl(UINT nBarID, int nIndex) const
{
	auto it = m_controls.find(nBarID);
	if (it == m_controls.end() || nIndex < 0 || nIndex >= (int)it->second.size())
		return nullptr;
	return it->second[nIndex];
}

CCmdUI CXTPCommandBars::QueryState(UINT nID)
{
	CCmdUI ui(nID);
	if (m_pRouter != nullptr)
		ui.m_bHandled = m_pRouter->OnCmdMsg(nID, &ui);
	return ui;
}

void CXTPCommandBars::UpdateCommandUI()
{
	for (auto& [nID, a] : m_actions)
	{
		CCmdUI ui = QueryState(nID);
		a->setEnabled(ui.m_bEnabled);
		if (ui.m_nCheck != 0 && !a->isCheckable())
			a->setCheckable(true);
		if (a->isCheckable())
			a->setChecked(ui.m_nCheck != 0);
		if (ui.m_bTextSet)
			a->setText(QStr(ui.m_strText));
	}
}

// ---- customisation ----------------------------------------------------------

namespace
{
// Bits of the stored options; the state version guards the bar layout.
constexpr DWORD kOptLargeIcons = 0x1, kOptNoScreenTips = 0x2, kOptShortcutsInTips = 0x4;
constexpr int kBarStateVersion = 1;
}

void CXTPCommandBars::ApplyTipText(UINT nID, QAction* a)
{
	auto t = m_texts.find(nID);
	QString tip = TipText(t != m_texts.end() ? t->second : CString());
	if (tip.isEmpty())
		tip = a->text().remove('&');
	if (m_options.bShortcutsInTips && !a->shortcut().isEmpty())
		tip += QString(" (%1)").arg(a->shortcut().toString(QKeySequence::NativeText));
	a->setToolTip(tip);
}

void CXTPCommandBars::SetOptions(const Options& opt)
{
	m_options = opt;
	const QSize size = opt.bLargeIcons ? QSize(24, 24) : QSize(16, 16);
	for (auto& [nID, tb] : m_bars)
		tb->setIconSize(size);
	for (auto& [nID, a] : m_actions)
		ApplyTipText(nID, a);
}

bool CXTPCommandBars::eventFilter(QObject* pWatched, QEvent* pEvent)
{
	if (pEvent->type() == QEvent::ToolTip && !m_options.bShowScreenTips)
		return true;
	return QObject::eventFilter(pWatched, pEvent);
}

DWORD CXTPCommandBars::GetOptionBits() const
{
	return (m_options.bLargeIcons ? kOptLargeIcons : 0) | (m_options.bShowScreenTips ? 0 : kOptNoScreenTips) |
	       (m_options.bShortcutsInTips ? kOptShortcutsInTips : 0);
}

void CXTPCommandBars::SetOptionBits(DWORD dwBits)
{
	Options opt;
	opt.bLargeIcons = (dwBits & kOptLargeIcons) != 0;
	opt.bShowScreenTips = (dwBits & kOptNoScreenTips) == 0;
	opt.bShortcutsInTips = (dwBits & kOptShortcutsInTips) != 0;
	SetOptions(opt);
}

QByteArray CXTPCommandBars::SaveBarState() const { return m_pFrame->saveState(kBarStateVersion); }

BOOL CXTPCommandBars::LoadBarState(const QByteArray& state)
{
	if (state.isEmpty())
		return FALSE;
	return m_pFrame->restoreState(state, kBarStateVersion) ? TRUE : FALSE;
}

CString CXTPCommandBars::SaveShortcuts() const
{
	QString out;
	for (const auto& [nID, a] : m_actions)
		if (!a->shortcut().isEmpty())
			out += QString("%1=%2\n").arg(nID).arg(a->shortcut().toString(QKeySequence::PortableText));
	return CStr(out);
}

void CXTPCommandBars::LoadShortcuts(const CString& sText)
{
	for (const QString& line : QStr(sText).split('\n', Qt::SkipEmptyParts))
	{
		const int eq = line.indexOf('=');
		bool ok = false;
		const UINT nID = eq > 0 ? line.left(eq).toUInt(&ok) : 0;
		if (!ok || m_actions.count(nID) == 0)
			continue;
		// Keys that do not read back as written are not keys of ours.
		const QString sKeys = line.mid(eq + 1);
		const QKeySequence keys(sKeys, QKeySequence::PortableText);
		if (keys.toString(QKeySequence::PortableText) != sKeys)
			continue;
		m_actions[nID]->setShortcut(keys);
		ApplyTipText(nID, m_actions[nID]);
	}
}
