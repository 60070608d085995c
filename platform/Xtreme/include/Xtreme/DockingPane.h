#pragma once
// Docking panes by number: created docked at a side, shown, closed and
// titled by number; a pane that is shown for the first time without a
// window asks the owner for one (paneShowing).

#include <mfc/Afx.h>

#include <QObject>

#include <map>

class QDockWidget;
class QMainWindow;
class QWidget;

class CXTPDockingPaneManager : public QObject
{
	Q_OBJECT

public:
	enum Direction { xtpPaneDockLeft = 0, xtpPaneDockRight = 1, xtpPaneDockTop = 2, xtpPaneDockBottom = 3 };

	explicit CXTPDockingPaneManager(QMainWindow* pFrame);

	QDockWidget* CreatePane(UINT nID, int nWidth, int nHeight, Direction dir);
	QDockWidget* FindPane(UINT nID) const;
	void ShowPane(UINT nID);
	void ClosePane(UINT nID);
	BOOL IsPaneClosed(UINT nID) const;
	void SetTitle(UINT nID, LPCTSTR lpszTitle);
	CString GetTitle(UINT nID) const;
	// Puts the window into the pane (null takes the window out, not deleted).
	void Attach(UINT nID, QWidget* pWnd);
	QWidget* GetChild(UINT nID) const;
	// Forces the pane's size once; the person can resize it afterwards.
	void SetPaneSize(UINT nID, int nWidth, int nHeight, BOOL bFixHeight);

signals:
	void paneShowing(UINT nID);

private:
	QMainWindow* m_pFrame;
	std::map<UINT, QDockWidget*> m_panes;
};
