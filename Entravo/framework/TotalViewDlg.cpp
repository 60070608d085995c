#include "Entravo/framework/TotalViewDlg.h"

#include <mfcwnd/DialogTemplate.h>

CTotalViewDlg::CTotalViewDlg() : CDialog(IDD, nullptr)
{
	if (AfxFindDialogTemplate(IDD) == nullptr)
	{
		CDlgTemplate t;
		t.nIDD = IDD;
		t.caption = "전체보기";
		t.cx = 400;
		t.cy = 250;
		t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
		AfxRegisterDialogTemplate(t);
	}
}

void CTotalViewDlg::ResetExtents()
{
	if (m_hWnd != nullptr)
		Invalidate();
}
