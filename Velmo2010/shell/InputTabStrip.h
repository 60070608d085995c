#pragma once
// The input tab strip above the view: one tab per preview tab of the
// current input step.  Clicking a tab makes it the step's current tab and
// redraws the preview; without a step (drawing mode) the strip takes no room.

#include <mfc/Afx.h>

#include <QTabBar>

class CGeneralBaseDlg;

class CInputTabStrip : public QTabBar
{
	Q_OBJECT

public:
	// Tab colours by colour index modulo 8.
	static const unsigned kTabColors[8];

	explicit CInputTabStrip(QWidget* parent = nullptr);

	// A title of 34 characters or more shows its first 15, "..." and its
	// last 15; an empty title shows three blanks.
	static CString FormatTitle(const CString& sTitle);
	// Brings the tabs in line with the step (null: no tabs).
	void SyncTabs(CGeneralBaseDlg* pStep);

private:
	CGeneralBaseDlg* m_pStep = nullptr;
	BOOL m_bSyncing = FALSE;
};

// The child frame: the tab strip over the view.
class CChildFrame : public QWidget
{
	Q_OBJECT

public:
	explicit CChildFrame(QWidget* parent = nullptr);
	CInputTabStrip* GetTabStrip() const { return m_pTabs; }

private:
	CInputTabStrip* m_pTabs;
};
