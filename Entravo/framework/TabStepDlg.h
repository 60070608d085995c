#pragma once
// The steps whose pane shows one tab at a time: the tab control, the
// message of a changed tab and the tab shown.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <Xtreme/XTControls.h>

class CTabStepDlg : public CGeneralBaseDlg
{
public:
	CTabStepDlg(UINT nIDD, UINT nTabID, CWnd* pParent);

	// Another tab was picked: each step fills its pane anew.
	virtual LRESULT OnSelchangeTab(WPARAM wParam, LPARAM lParam) = 0;
	CXTTabCtrl& GetTab() { return m_ctlTab; }
	// The tab shown: 0 before the window exists or with none selected.
	long GetCurTab() const;

protected:
	void DoDataExchange(CDataExchange* pDX) override;

	CXTTabCtrl m_ctlTab;
	UINT m_nTabID;

	DECLARE_MESSAGE_MAP()
};
