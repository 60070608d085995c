#pragma once
// Controls of a dialog template that a step or a page does not offer:
// hidden and disabled, so that neither a click nor the tab key reaches them.

#include <mfcwnd/Wnd.h>

#include <initializer_list>

// Hides and disables each control of dlg named in ids that the dialog has.
inline void HideAndDisableControls(CWnd& dlg, std::initializer_list<UINT> ids)
{
	for (UINT nID : ids)
		if (CWnd* p = dlg.GetDlgItem((int)nID))
		{
			p->ShowWindow(SW_HIDE);
			p->EnableWindow(FALSE);
		}
}
