#include "VelmoDraw/sheets/GirderSheetTables.h"

#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <Davaro/GridDavaro.h>

namespace
{
void SheetTableEnv(CVelmoDrawStd* pStd, CDavaro* pDom, long nElement)
{
	if (pStd && pStd->m_pDelvoOptionStd)
		pStd->m_pDelvoOptionStd->SetEnvType(pDom, nElement);
}
}  // namespace

void DrawNoteColumnTable(CVelmoDrawStd* pStd, CDavaro* pDom, const CStringArray& notes, double dTextWidth)
{
	const double s = pDom->GetScaleDim();
	CGridDavaroEx grid(pDom);
	SheetTableEnv(pStd, &grid, 32);
	const long nLines = (long)notes.GetSize();
	grid.SetColumnCount(2);
	grid.SetRowCount(nLines + 2);
	grid.SetRowHeightAll(grid.GetTextHeight() * 1.4);
	grid.SetRowHeight(0, 5 * s);
	grid.SetRowHeight(nLines + 1, 5 * s);
	grid.SetColumnWidth(0, 12 * s);
	grid.SetColumnWidth(1, dTextWidth * s);
	long k = 0;
	for (long j = 1; j <= nLines; ++j)
	{
		CString sLine = notes[j - 1];
		if (sLine.Left(1) == ".")
		{
			sLine = sLine.Mid(1);
			grid.SetTextMatrix(j, 0, CProgramSettingMng::Comma((double)++k) + ". ", 4);
		}
		grid.SetTextMatrix(j, 1, sLine, 2);
	}
	grid.SetGridLines(FALSE);
	grid.Draw();
	SheetTableEnv(pStd, &grid, 33);
	grid.DrawOutLine();
	*pDom << grid;
}

void DrawGirderMarkLegend(CVelmoDrawStd* pStd, CDavaro& legend, double s)
{
	CGridDavaroEx grid(&legend);
	SheetTableEnv(pStd, &grid, 32);
	grid.SetColumnCount(2);
	grid.SetRowCount(8);
	grid.SetRowHeightAll(grid.GetTextHeight() * 2);
	// The first and last rows are spacing in drawing units, whatever the scale.
	grid.SetRowHeight(0, 400);
	grid.SetRowHeight(7, 50);
	grid.SetColumnWidth(0, 10 * s);
	grid.SetColumnWidth(1, 33 * s);
	const char* rows[6][2] = {{"M.L", ": Match Line"}, {"TF", ": 공장이음(상판)"}, {"WF", ": 공장이음(복부)"},
	                          {"BF", ": 공장이음(하판)"}, {"SP", ": 현장이음"},   {"FW", ": 현장용접"}};
	for (long r = 0; r < 6; ++r)
	{
		grid.SetTextMatrix(r + 1, 0, rows[r][0], GRID_ALIGN_CENTER | GRID_ALIGN_VCENTER);
		grid.SetTextMatrix(r + 1, 1, rows[r][1], GRID_ALIGN_LEFT | GRID_ALIGN_VCENTER);
	}
	grid.SetGridLines(FALSE);
	grid.Draw();
	const CDRect rt = grid.GetRect();  // left, lowest y, right, highest y
	legend << grid;
	SheetTableEnv(pStd, &legend, 33);
	const double x0 = rt.left, x1 = rt.right, yLow = rt.top, yHigh = rt.bottom;
	const double xc = (x0 + x1) / 2;
	legend.TextCircle(xc, yHigh, "범 례", 0.0, 1);
	const double half = legend.GetTextWidth("범 례") / 2 + 1.3 * legend.GetTextHeight();
	legend.LineTo(x0, yHigh, xc - half, yHigh);
	legend.LineTo(xc + half, yHigh, x1, yHigh);
	legend.LineTo(x0, yHigh, x0, yLow);
	legend.LineTo(x0, yLow, x1, yLow);
	legend.LineTo(x1, yLow, x1, yHigh);
}
