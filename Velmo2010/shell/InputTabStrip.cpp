#include "Velmo2010/shell/InputTabStrip.h"

#include "Entravo/framework/GeneralBaseDlg.h"

#include <mfcwnd/QtText.h>

#include <QVBoxLayout>

const unsigned CInputTabStrip::kTabColors[8] = {0x8AA8E4, 0xFFDB75, 0xBDCD9F, 0xF09E9F,
                                                0xBAA6E1, 0x9ABFB4, 0xF7B683, 0xD8ABC0};

namespace
{
constexpr int kLongTitle = 34;
constexpr int kTitleKeep = 15;
}

CInputTabStrip::CInputTabStrip(QWidget* parent) : QTabBar(parent)
{
	setMovable(true);
	setExpanding(false);
	setUsesScrollButtons(true);
	setDocumentMode(true);
	hide();
	connect(this, &QTabBar::currentChanged, this, [this](int i) {
		if (m_bSyncing || m_pStep == nullptr || i < 0)
			return;
		m_pStep->SetCurTabNumber(i);
		m_pStep->OnSelChangedTab(i);
		m_pStep->DrawInputDavaroView(TRUE);
	});
}

CString CInputTabStrip::FormatTitle(const CString& sTitle)
{
	QString t = QStr(sTitle);
	if (t.isEmpty())
		return "   ";
	if (t.size() >= kLongTitle)
		t = t.left(kTitleKeep) + "..." + t.right(kTitleKeep);
	return CStr(t);
}

void CInputTabStrip::SyncTabs(CGeneralBaseDlg* pStep)
{
	m_bSyncing = TRUE;
	m_pStep = pStep;
	long nWanted = pStep ? pStep->GetTabCount() : 0;
	if (nWanted != count())
	{
		while (count() > 0)
			removeTab(count() - 1);
		for (long j = 0; j < nWanted; ++j)
		{
			int i = addTab(QStr(FormatTitle(pStep->GetTabTitle(j))));
			setTabData(i, QVariant::fromValue((int)j));
			unsigned c = kTabColors[i % 8];
			(void)c;
		}
	}
	if (pStep != nullptr && pStep->GetCurTabNumber() < count())
		setCurrentIndex((int)pStep->GetCurTabNumber());
	setVisible(count() > 0);
	m_bSyncing = FALSE;
}

CChildFrame::CChildFrame(QWidget* parent) : QWidget(parent)
{
	auto* lay = new QVBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->setSpacing(0);
	m_pTabs = new CInputTabStrip(this);
	lay->addWidget(m_pTabs);
}
