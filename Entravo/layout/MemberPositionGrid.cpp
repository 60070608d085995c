/*
 * Supplies the grid layout, station reading, plan marks and Bx hand-over for member positions as
 * free functions that keep no state of their own. They agree on one row scheme, length rows odd
 * and angle rows even, starting with the centre line. New members are gathered with AddBx in a
 * list owned by the caller, and PressMemberBx passes that list to the girder in one go.
 */
#include "Entravo/layout/MemberPositionGrid.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "common/table/GridStringMatrix.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>
#include <XvGrid/GridCtrl.h>

#include <algorithm>
#include <cstdlib>

namespace MemberPositionGrid
{
void PrepareGrid(CGridCtrl& grid, COLORREF bk)
{
	CGeneralBaseDlg::SetInputGridFlags(grid, TRUE);
	grid.SetTextBkColor(bk);
	grid.SetFixedRowCount(1);
	grid.SetFixedColumnCount(1);
	grid.SetRowHeightAll(20);
	grid.SetColumnWidthAll(50);
	// After the common width, which would otherwise overwrite the wider title column.
	grid.SetColumnWidth(0, 65);
}

void SetRowTitles(CGridCtrl& grid, long nStartGirder, int nAngleRowHeight)
{
	grid.SetTextMatrix(0, 0, "구 분");
	for (int c = 1; c < grid.GetColumnCount(); ++c)
		grid.SetTextMatrix(0, c, "%.0f", (double)c);
	for (int r = 1; r < grid.GetRowCount(); ++r)
	{
		// Both rows of a pair must give the same girder, so an even row steps back by one first:
		// rows 1 and 2 give -1, rows 3 and 4 give 0.
		const long gir = (r % 2 == 1) ? r / 2 - 1 : (r - 1) / 2 - 1;
		CString s;
		if (gir < 0)
			s = r % 2 == 1 ? "길이(CR)" : "각도(CR)";
		else
			s.Format(r % 2 == 1 ? "길이(G%ld)" : "각도(G%ld)", gir + 1 + nStartGirder);
		grid.SetTextMatrix(r, 0, s);
		if (r % 2 == 0)
			grid.SetRowHeight(r, nAngleRowHeight);
	}
}

// The title row and title column are copied too, so indices in the table equal those in the grid.
void CopyToTable(const CGridCtrl& grid, CGridStringMatrix& table)
{
	table.SetSize(grid.GetRowCount(), grid.GetColumnCount());
	for (int r = 0; r < grid.GetRowCount(); ++r)
		for (int c = 0; c < grid.GetColumnCount(); ++c)
			table(r, c) = grid.GetTextMatrix(r, c);
}

std::vector<long> AffectedLengthRows(const CGridCtrl& grid, BOOL bSameApply, long nRow)
{
	std::vector<long> rows;
	if (bSameApply)
	{
		for (long r = 1; r < grid.GetRowCount(); r += 2)
			rows.push_back(r);
	}
	else
		rows.push_back(nRow % 2 == 1 ? nRow : nRow - 1);
	return rows;
}

std::vector<double> RowStations(const CGridCtrl& grid, const CPlateGirderApp& gir, long nRow, long nLast,
                                int nOldMode, double dOldDis)
{
	const double t0 = gir.GetSSS(OFF_STT_SHOE);
	std::vector<double> stations(nLast + 1, 0.0);
	double L = 0.0;
	for (long c = 1; c <= nLast; ++c)
	{
		L += std::atof((LPCTSTR)grid.GetTextMatrix((int)nRow, (int)c));
		// The last column takes the end support's station whatever its intervals add up to, so
		// rounding in the cells cannot move the girder's end. Index 0 stays 0.0 and stands for no
		// column.
		if (c == nLast)
			stations[c] = gir.GetSSS(OFF_END_SHOE);
		else if (nOldMode == 1 && gir.GetLine() != nullptr)
			stations[c] = gir.GetLine()->GetStationByDisLength(t0, L, dOldDis);
		else
			stations[c] = gir.GetStationByActLength(t0, L, 0.0);
	}
	return stations;
}

void DrawFocusCursor(CDavaro* pDom, CDataManage* pDataManage, const CGridCtrl& grid, BOOL bSameApply,
                     const std::function<double(long, long)>& stationAt)
{
	const CCellID cell = grid.GetFocusCell();
	if (pDom == nullptr || cell.row < 1 || cell.col < 1)
		return;
	CDavaro& dom = *pDom;
	const long nCol = cell.col;
	std::vector<long> nRows = AffectedLengthRows(grid, bSameApply, cell.row);
	const long r = cell.row % 2 == 1 ? cell.row : cell.row - 1;
	dom.ClearEtt(FALSE, FALSE);
	dom.FixEtt(TRUE);
	CVelmoDrawPyung draw(pDataManage);
	// Drawing order decides which mark comes last, so the focus row goes to the end and the others
	// keep their order: rows 1, 3, 5, 7 with focus row 3 become 1, 5, 7, 3.
	std::stable_partition(nRows.begin(), nRows.end(), [r](long p) { return p != r; });
	// (p - 3) / 2 turns a length row into its girder: 1 gives -1, 3 gives 0 and 5 gives 1.
	for (long p : nRows)
		draw.SetCursorPosition((p - 3) / 2, stationAt(p, nCol - 1), stationAt(p, nCol), &dom, 1, 50, 2, 0);
	dom.FixEtt(FALSE);
}

// The returned reference stays good while more Bx are added, because the vector moves only the
// pointers. It ends when PressMemberBx clears the list.
CPlateBasicIndex& AddBx(std::vector<std::unique_ptr<CPlateBasicIndex>>& bx, uint64_t flag, double dSta,
                        const CDPoint& vAng)
{
	auto p = std::make_unique<CPlateBasicIndex>();
	p->SetStation(dSta);
	p->AddFlag(flag);
	p->SetAngle(vAng);
	bx.push_back(std::move(p));
	return *bx.back();
}

void PressMemberBx(CPlateGirderApp& gir, std::vector<std::unique_ptr<CPlateBasicIndex>>& bx, uint64_t mask, long nLink)
{
	CPtrList list;
	// The list only borrows the pointers; bx owns the objects until clear() destroys them, so the
	// press has to come before it.
	for (const auto& p : bx)
		list.AddTail(p.get());
	CDWordArray keep;
	keep.Add(nLink);
	gir.PressBxList(list, mask, &keep);
	bx.clear();
	// Numbered after the press, so that the new Bx are the ones counted.
	gir.SetLKPOS(nLink);
}
} // namespace MemberPositionGrid
