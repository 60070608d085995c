#include <Xtreme/ShortcutBar.h>

#include <mfcwnd/QtText.h>
#include <mfcwnd/WinApp.h>

#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

CXTPShortcutBar::CXTPShortcutBar(QWidget* parent) : QWidget(parent)
{
	auto* layout = new QVBoxLayout(this);
	// A one-pixel border round the bar.
	layout->setContentsMargins(1, 1, 1, 1);
	layout->setSpacing(2);
	m_pStack = new QStackedWidget(this);
	layout->addWidget(m_pStack, 1);
	m_pButtons = new QVBoxLayout();
	m_pButtons->setSpacing(1);
	layout->addLayout(m_pButtons);
}

void CXTPShortcutBar::AddItem(UINT nID, LPCTSTR lpszCaption, QWidget* pPane, const QIcon& icon)
{
	auto* b = new QToolButton(this);
	b->setText(QStr(lpszCaption));
	b->setIcon(icon);
	b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
	b->setCheckable(true);
	b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	b->setMinimumHeight(26);
	connect(b, &QToolButton::clicked, this, [this, nID]() { SelectItem(nID); });
	m_pButtons->addWidget(b);
	m_pStack->addWidget(pPane);
	m_items.push_back({nID, pPane, b});
	SetExpandedLinesCount(-1);
}

void CXTPShortcutBar::SelectItem(UINT nID)
{
	for (const Item& it : m_items)
	{
		if (it.nID != nID)
			continue;
		m_nSelected = nID;
		for (const Item& o : m_items)
			o.pButton->setChecked(o.nID == nID);
		m_pStack->setCurrentWidget(it.pPane);
		if (m_onSelect)
			m_onSelect(nID);
		return;
	}
}

QWidget* CXTPShortcutBar::GetPane(UINT nID) const
{
	for (const Item& it : m_items)
		if (it.nID == nID)
			return it.pPane;
	return nullptr;
}

void CXTPShortcutBar::SetExpandedLinesCount(int nCount)
{
	const int n = (int)m_items.size();
	m_nExpanded = (nCount < 0 || nCount > n) ? n : nCount;
	for (int i = 0; i < n; ++i)
		m_items[i].pButton->setToolButtonStyle(i < m_nExpanded ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

void CXTPShortcutBar::LoadState(LPCTSTR lpszProfileName)
{
	CWinApp* pApp = AfxGetApp();
	if (pApp == nullptr)
		return;
	const int nCount = pApp->GetProfileInt(lpszProfileName, "ExpandedLinesCount", -1);
	if (nCount >= 0)
		SetExpandedLinesCount(nCount);
}
