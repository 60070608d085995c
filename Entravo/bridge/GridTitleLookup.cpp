#include "Entravo/bridge/GridTitleLookup.h"

#include <mfcwnd/AfxMsg.h>

namespace grid_title_lookup
{
int ColumnOfTitle(const CGridCtrl& grid, const CString& sTitle, int nFirstCol)
{
	for (int c = nFirstCol; c < grid.GetColumnCount(); ++c)
		if (grid.GetTextMatrix(0, c) == sTitle)
			return c;
	return -1;
}

int RowOfTitle(const CGridCtrl& grid, const CString& sTitle, int nFirstRow)
{
	for (int r = nFirstRow; r < grid.GetRowCount(); ++r)
		if (grid.GetTextMatrix(r, 0) == sTitle)
			return r;
	return -1;
}

void EditCell(CGridCtrl& grid, int nRow, int nCol)
{
	grid.SetFocusCell(nRow, nCol);
	grid.SetFocus();
	grid.SendMessage(WM_KEYDOWN, VK_F2, 0);
}
}
