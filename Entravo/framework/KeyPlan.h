#pragma once
// The key plan a detail step shows in the overview window: the whole
// bridge's plan seen from above with the step's member marked, turned so
// that the bridge's centre line lies level.

#include <mfc/Afx.h>

#include <cstdint>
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

// With bShow, a double click in the overview window looks for Bx of
// dwBxKind, whichever kind the step shown before asked for.
void SetKeyPlanPick(CGeneralBaseDlg& dlg, BOOL bShow, uint64_t dwBxKind);
