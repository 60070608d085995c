#pragma once
// Exchange between a step's controls and its members, for the routines
// that also run before the window is made (defaults, loading, the tests):
// without a window there is nothing to exchange.

#include <mfcwnd/Dialog.h>

// bSaveAndValidate: from the controls into the members, else back.
inline void UpdateDataIfCreated(CDialog& dlg, BOOL bSaveAndValidate)
{
	if (dlg.GetSafeHwnd() != nullptr)
		dlg.UpdateData(bSaveAndValidate);
}
