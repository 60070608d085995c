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

// Rows and columns resized by dragging their edges, and every grid line drawn.
inline void SetResizableGridLines(CGridCtrl& g)
{
	g.SetRowResize(TRUE);
	g.SetColumnResize(TRUE);
	g.SetGridLines(3);
}
