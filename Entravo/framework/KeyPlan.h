#pragma once
// The key plan a detail step shows in the overview window: the whole
// bridge's plan seen from above with the step's member marked, turned so
// that the bridge's centre line lies level.

#include <mfc/Afx.h>

#include <functional>

class CDavaro;
class CGeneralBaseDlg;
class CVelmoDrawPyung;

// Shows the overview window beside dlg with the key plan when bShow, else
// hides it.  markMember draws the step's mark into the plan (the plan
// drawer and the plan's drawing); bResetExtents fits the window to the new
// plan.
void ShowKeyPlan(CGeneralBaseDlg& dlg, BOOL bShow, const std::function<void(CVelmoDrawPyung&, CDavaro&)>& markMember,
                 BOOL bResetExtents = FALSE);
