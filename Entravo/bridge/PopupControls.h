#pragma once
// Controls of the small popups' windows: the ruled lines of their reference
// tables and the pictures they show in their client area.

#include <mfcwnd/WinTypes.h>

class CWnd;

// Template items of the kind kRuleLineKind are one pixel thick (across
// their shorter side) and drawn in the window text colour, whatever their
// size in dialog units.
inline constexpr const char* kRuleLineKind = "VelmoRuleLine";

// Makes the kind known to the templates (once per process).
void RegisterRuleLineClass();

// Shows bitmap resource nIDBitmap unscaled in the client area of pWnd with
// its top left corner at (x, y) pixels.
void ShowPopupPicture(CWnd* pWnd, UINT nIDBitmap, int x, int y);
