#include <Xtreme/StatusBar.h>

#include <mfcwnd/QtText.h>

#include <QLabel>

CXTPStatusBar::CXTPStatusBar(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(true); }

BOOL CXTPStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
	for (Pane& p : m_panes)
	{
		removeWidget(p.pLabel);
		delete p.pLabel;
	}
	m_panes.clear();
	for (int i = 0; i < nIDCount; ++i)
	{
		auto* l = new QLabel(this);
		l->setFrameShape(i == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
		l->setFrameShadow(QFrame::Sunken);
		if (i == 0)
			addWidget(l, 1);
		else
			addPermanentWidget(l);
		m_panes.push_back({lpIDArray[i], l});
	}
	return TRUE;
}

void CXTPStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
	if (nIndex < 0 || nIndex >= (int)m_panes.size())
		return;
	m_panes[nIndex].nID = nID;
	QLabel* l = m_panes[nIndex].pLabel;
	l->setFrameShape((nStyle & SBPS_NOBORDERS) ? QFrame::NoFrame : QFrame::StyledPanel);
	if (nStyle & SBPS_STRETCH)
		l->setMinimumWidth(cxWidth);
	else
		l->setFixedWidth(cxWidth);
}

void CXTPStatusBar::SetPaneText(int nIndex, LPCTSTR lpszText)
{
	if (nIndex >= 0 && nIndex < (int)m_panes.size())
		m_panes[nIndex].pLabel->setText(QStr(lpszText));
}

CString CXTPStatusBar::GetPaneText(int nIndex) const
{
	if (nIndex >= 0 && nIndex < (int)m_panes.size())
		return CStr(m_panes[nIndex].pLabel->text());
	return CString();
}

UINT CXTPStatusBar::GetItemID(int nIndex) const
{
	return (nIndex >= 0 && nIndex < (int)m_panes.size()) ? m_panes[nIndex].nID : 0;
}
