#pragma once
// A small popup window around one grid: the grid is bound to its control
// at the window's data exchange, and, where the popup asks for it, the grid
// sees the keys and clicks meant for it before the window does.

#include <mfcwnd/Dialog.h>
#include <XvGrid/GridCtrl.h>

class CGridPopupDlg : public CDialog
{
public:
	enum class Keys { ToWindow, GridFirst };

	// nIDGrid: the grid's control in the template.
	CGridPopupDlg(UINT nIDTemplate, CWnd* pParent, int nIDGrid, Keys keys = Keys::ToWindow);

	CGridCtrl& GetGrid() { return m_Grid; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	CGridCtrl m_Grid;

private:
	int m_nIDGrid;
	Keys m_keys;
};
