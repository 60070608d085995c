#pragma once
// Number cells that keep to their columns.  A number wider than its cell (or
// the merged range it starts) shows "###" in the viewer; such a value takes
// fewer decimals, down to none, before the sheet is finished.  The width of a
// shown text is that of the report face as the viewer draws it here (DejaVu
// Sans advances: a digit 0.636 em, a full stop 0.318, a minus 0.361), a
// column that of its pixels at 96 dpi, less the cell's inner margins.

#include <string>

class CXLControl;
class CXLBook;

namespace number_fit
{

// Width in the viewer's pixels of a text at a font size in points.
double ShownWidth(const std::string& text, double dSizePt);
// Width in pixels that a number in the cell at row r, column c (0-based) of
// sheet n has: the cell or the merged range it starts, less the margins; -1
// for a cell inside a merged range other than its first.
double CellRoom(CXLBook& book, int nSheet, int r, int c);
// Whether the number of the cell shows in its room (true for texts, empty
// cells and errors).
bool NumberShows(CXLBook& book, int nSheet, int r, int c);
// Every number cell of the active sheet from row r1 to r2 (0-based, -1: to
// the last) whose shown text is wider than its room and whose format has
// decimals ("###0.000", "0.00", "0.00000E+00") takes the most decimals at which it shows,
// or none.
void FitDecimals(CXLControl* pXL, int r1 = 0, int r2 = -1);
// Every number cell of the active sheet, not merged, whose shown text is
// wider than its column is merged with the empty cells on its right, as
// many as it needs (no further than the sheet's last used column).  For the
// template sheets whose formulas stand in single columns before their unit.
void WidenIntoEmptyCells(CXLControl* pXL);

}  // namespace number_fit
