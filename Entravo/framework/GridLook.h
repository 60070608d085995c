#pragma once
// The switches most table grids of the input steps set the same way.

#include <XvGrid/GridCtrl.h>

// Cells editable or not, list mode only where asked, cells may be dragged,
// and the grid's own row and column inserts are off.
inline void SetTableGridLook(CGridCtrl& g, BOOL bEditable, BOOL bListMode = FALSE)
{
	g.SetEditable(bEditable);
	g.SetListMode(bListMode);
	g.EnableDragAndDrop(TRUE);
	g.EnableInsertRow(FALSE);
	g.EnableInsertCol(FALSE);
}
