#include <Xtreme/DockingPane.h>

#include <mfcwnd/QtText.h>

#include <QDockWidget>
#include <QMainWindow>
#include <QTimer>

CXTPDockingPaneManager::CXTPDockingPaneManager(QMainWindow* pFrame) : QObject(pFrame), m_pFrame(pFrame) {}

QDockWidget* CXTPDockingPaneManager::CreatePane(UINT nID, int nWidth, int nHeight, Direction dir)
{
	QDockWidget* d = new QDockWidget(m_pFrame);
	d->setObjectName(QString("Pane%1").arg(nID));
	d->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
	Qt::DockWidgetArea area = dir == xtpPaneDockLeft ? Qt::LeftDockWidgetArea
	                          : dir == xtpPaneDockRight ? Qt::RightDockWidgetArea
	                          : dir == xtpPaneDockTop   ? Qt::TopDockWidgetArea
	                                                    : Qt::BottomDockWidgetArea;
	m_pFrame->addDockWidget(area, d);
	m_pFrame->resizeDocks({d}, {(area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) ? nWidth : nHeight},
	                      (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) ? Qt::Horizontal : Qt::Vertical);
	m_panes[nID] = d;
	connect(d, &QDockWidget::visibilityChanged, this, [this, nID, d](bool visible) {
		if (visible && d->widget() == nullptr)
			emit paneShowing(nID);
	});
	return d;
}

QDockWidget* CXTPDockingPaneManager::FindPane(UINT nID) const
{
	auto it = m_panes.find(nID);
	return it == m_panes.end() ? nullptr : it->second;
}

void CXTPDockingPaneManager::ShowPane(UINT nID)
{
	if (QDockWidget* d = FindPane(nID))
	{
		if (d->widget() == nullptr)
			emit paneShowing(nID);
		d->show();
		d->raise();
	}
}

void CXTPDockingPaneManager::ClosePane(UINT nID)
{
	if (QDockWidget* d = FindPane(nID))
		d->hide();
}

BOOL CXTPDockingPaneManager::IsPaneClosed(UINT nID) const
{
	QDockWidget* d = FindPane(nID);
	return d == nullptr || d->isHidden();
}

void CXTPDockingPaneManager::SetTitle(UINT nID, LPCTSTR lpszTitle)
{
	if (QDockWidget* d = FindPane(nID))
		d->setWindowTitle(QStr(lpszTitle));
}

CString CXTPDockingPaneManager::GetTitle(UINT nID) const
{
	QDockWidget* d = FindPane(nID);
	return d ? CStr(d->windowTitle()) : CString();
}

void CXTPDockingPaneManager::Attach(UINT nID, QWidget* pWnd)
{
	QDockWidget* d = FindPane(nID);
	if (d == nullptr)
		return;
	if (pWnd == nullptr)
	{
		if (QWidget* old = d->widget())
		{
			old->hide();
			old->setParent(nullptr);
		}
		d->setWidget(nullptr);
		return;
	}
	d->setWidget(pWnd);
	pWnd->show();
}

QWidget* CXTPDockingPaneManager::GetChild(UINT nID) const
{
	QDockWidget* d = FindPane(nID);
	return d ? d->widget() : nullptr;
}

void CXTPDockingPaneManager::SetPaneSize(UINT nID, int nWidth, int nHeight, BOOL bFixHeight)
{
	QDockWidget* d = FindPane(nID);
	if (d == nullptr)
		return;
	Qt::DockWidgetArea area = m_pFrame->dockWidgetArea(d);
	bool vertical = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
	if (vertical || bFixHeight)
		m_pFrame->resizeDocks({d}, {nHeight}, Qt::Vertical);
	else
		m_pFrame->resizeDocks({d}, {nWidth}, Qt::Horizontal);
}
