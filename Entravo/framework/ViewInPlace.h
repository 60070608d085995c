#pragma once
// A popup's drawing view at the place of a control of its template.

class CDavaroView;
class CWnd;

// A drawing view filling the control place, shown; the control's window
// owns it.
CDavaroView* CreateViewInPlace(CWnd& place);
