#pragma once
// Work on a step's window and controls from routines that also run before
// the window is made (defaults, loading, the tests): without a window there
// is nothing to exchange or redraw.

#include <mfcwnd/Dialog.h>

// bSaveAndValidate: from the controls into the members, else back.
inline void UpdateDataIfCreated(CDialog& dlg, BOOL bSaveAndValidate)
{
	if (dlg.GetSafeHwnd() != nullptr)
		dlg.UpdateData(bSaveAndValidate);
}

// Redraws a control (a grid after its cells are written).
inline void InvalidateIfCreated(CWnd& wnd)
{
	if (wnd.GetSafeHwnd() != nullptr)
		wnd.Invalidate();
}
