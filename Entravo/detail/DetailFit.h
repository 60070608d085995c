#pragma once
// Fitting a detail step's window to the fonts it is shown with: captions
// whose text is wider than their rectangle get a smaller font, and a grid's
// columns are stretched (or narrowed) in proportion to fill its width.

class CWnd;
class CGridCtrl;

namespace detail_fit
{
// Every check box, radio button, push button and static text that is a
// direct child of the window gets, when its caption does not fit, a font
// half a point smaller at a time, down to 7 points.
void FitCaptions(CWnd& wnd);
// The grid's column widths scaled so that together they fill the grid's
// visible width; the last column takes what rounding leaves.
void StretchColumns(CGridCtrl& grid);
}  // namespace detail_fit
