#pragma once
// Fitting a detail step's window to the fonts it is shown with: captions
// whose text is wider than their rectangle get a smaller font, and a grid's
// columns are stretched (or narrowed) in proportion to fill its width.

class CWnd;
class CGridCtrl;

namespace detail_fit
{
// Every check box, radio button, push button, list box and static text that is a
// direct child of the window gets, when its caption does not fit, a font
// half a point smaller at a time, down to 7 points.
void FitCaptions(CWnd& wnd);
// The grid's column widths scaled so that together they fill the grid's
// visible width; the last column takes what rounding leaves.  When the
// grid is narrower than its columns, the first nKeep columns come down to
// their widest text and keep that while the others keep 30 pixels each.
void StretchColumns(CGridCtrl& grid, int nKeep = 0);
// Column nCol as wide as its widest text, but no narrower than nMinWidth.
void SizeColumnToText(CGridCtrl& grid, int nCol, int nMinWidth);
}  // namespace detail_fit
