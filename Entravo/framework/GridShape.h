#pragma once
// The size of a table grid laid out by a step or a popup: its rows and
// columns, the leading ones fixed titles, and the default column width
// with the first columns wider.

#include <XvGrid/GridCtrl.h>

#include <initializer_list>

struct CGridShape
{
	int nRows;
	int nCols;
	int nFixedRows;
	int nFixedCols;
};

// Rows, columns, fixed rows and fixed columns, set in that order.
inline void SetGridShape(CGridCtrl& g, const CGridShape& s)
{
	g.SetRowCount(s.nRows);
	g.SetColumnCount(s.nCols);
	g.SetFixedRowCount(s.nFixedRows);
	g.SetFixedColumnCount(s.nFixedCols);
}

// Every column nWidth wide, then columns 0, 1, ... as wide as listed.
inline void SetGridColumnWidths(CGridCtrl& g, int nWidth, std::initializer_list<int> leading)
{
	g.SetColumnWidthAll(nWidth);
	int c = 0;
	for (int w : leading)
		g.SetColumnWidth(c++, w);
}
