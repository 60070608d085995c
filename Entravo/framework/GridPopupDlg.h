#pragma once
// A small popup window around one grid: the grid is bound to its control
// at the window's data exchange, and the keys and clicks meant for the grid
// or its editor reach the grid before the window's own dialog keys (Enter
// for the default button, Esc to cancel).

#include <mfcwnd/Dialog.h>
#include <XvGrid/GridCtrl.h>

class CGridPopupDlg : public CDialog
{
public:
	// nIDGrid: the grid's control in the template.
	CGridPopupDlg(UINT nIDTemplate, CWnd* pParent, int nIDGrid);

	CGridCtrl& GetGrid() { return m_Grid; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	CGridCtrl m_Grid;

private:
	int m_nIDGrid;
};
