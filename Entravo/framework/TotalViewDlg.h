#pragma once
// The overview of the detail steps (dialog 12029): a modeless window with
// the whole bridge drawn, owned by the input manager.

#include <mfcwnd/Dialog.h>

class CGeneralBaseStd;

class CTotalViewDlg : public CDialog
{
public:
	enum { IDD = 12029 };
	CTotalViewDlg();
	CGeneralBaseStd* m_pStd = nullptr;
	// Asks the drawing to compute its extents again (before it is shown).
	void ResetExtents();
};
