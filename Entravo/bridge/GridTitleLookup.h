#pragma once
// Cells of the bridge steps' grids found by the title of their column (in
// row 0) or of their row (in column 0), and a cell opened for editing as a
// focus item of the preview asks.

#include <XvGrid/GridCtrl.h>

namespace grid_title_lookup
{
// The first column from nFirstCol on whose row-0 text is sTitle; -1 for none.
int ColumnOfTitle(const CGridCtrl& grid, const CString& sTitle, int nFirstCol);
// The first row from nFirstRow on whose column-0 text is sTitle; -1 for none.
int RowOfTitle(const CGridCtrl& grid, const CString& sTitle, int nFirstRow);
// Focuses cell (nRow, nCol) and opens its editor.
void EditCell(CGridCtrl& grid, int nRow, int nCol);
}
