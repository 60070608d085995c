#pragma once
// The switches most table grids of the input steps set the same way.

#include <XvGrid/GridCtrl.h>

// Cells editable or not, list mode only where asked, cells may be dragged,
// the grid's own row inserts are off and its column inserts only where asked.
inline void SetTableGridLook(CGridCtrl& g, BOOL bEditable, BOOL bListMode = FALSE, BOOL bInsertCol = FALSE)
{
	g.SetEditable(bEditable);
	g.SetListMode(bListMode);
	g.EnableDragAndDrop(TRUE);
	g.EnableInsertRow(FALSE);
	g.EnableInsertCol(bInsertCol);
}

// Editable cells, no list mode, no dragging and none of the grid's own
// row or column inserts: the plain table of a dialog that lays out its own
// rows.
inline void SetPlainTableLook(CGridCtrl& g)
{
	g.SetEditable(TRUE);
	g.SetListMode(FALSE);
	g.EnableInsertRow(FALSE);
	g.EnableInsertCol(FALSE);
}

// The first nCols cells of the heading row centred, their titles broken
// over several lines.
inline void SetMultilineHeadings(CGridCtrl& g, int nCols)
{
	for (int c = 0; c < nCols; ++c)
		g.SetItemFormat(0, c, DT_CENTER | DT_VCENTER | DT_GRID_MULTILINE_HEADING);
}

// Rows and columns resized by dragging their edges, and every grid line drawn.
inline void SetResizableGridLines(CGridCtrl& g)
{
	g.SetRowResize(TRUE);
	g.SetColumnResize(TRUE);
	g.SetGridLines(3);
}

// The cell a grid notification names, else (no notification) the grid's
// focus cell; with bNamedOnly a notification naming no cell (a row or a
// column below 0) gives the focus cell too.
inline CCellID NotifiedCell(const NMHDR* pNotifyStruct, const CGridCtrl& grid, BOOL bNamedOnly = FALSE)
{
	if (pNotifyStruct != nullptr)
	{
		const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
		if (!bNamedOnly || (pGV->iRow >= 0 && pGV->iColumn >= 0))
			return CCellID(pGV->iRow, pGV->iColumn);
	}
	return grid.GetFocusCell();
}
