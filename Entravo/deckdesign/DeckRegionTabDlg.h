#pragma once
// The deck slab steps that show one deck region at a time: a tab per
// region (left cantilever, right cantilever, central slab) above one pane
// that fills the step, refilled whenever the person picks another tab.

#include "Entravo/framework/TabStepDlg.h"

class CDeckRegionTabDlg : public CTabStepDlg
{
public:
	// The region tabs, in the region numbers the deck texts take.
	static const char* const kRegionTabs[3];

	// The step's template: the tabs nTabID above the pane nPaneID, a control
	// of class pszPaneKind with dwPaneStyle.
	CDeckRegionTabDlg(UINT nIDD, const char* pszCaption, UINT nTabID, UINT nPaneID, const char* pszPaneKind,
	                  DWORD dwPaneStyle, CWnd* pParent);

	// ---- open for the tests ----------------------------------------------------------
	// Another tab: the dialog's values taken, the pane refilled.
	LRESULT OnSelchangeTab(WPARAM wParam, LPARAM lParam) override;

protected:
	// The first nTabs region tabs, tab 0 selected, and the defaults button
	// hidden: the steps have no defaults of their own.
	void ShowRegionTabs(int nTabs);
	// The pane and the tabs follow the window's size.
	void ResizeWithWindow();

	UINT m_nPaneID;
};
