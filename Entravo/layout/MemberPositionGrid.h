#pragma once
// What the cross-member and the vertical-stiffener position steps share
// of their grids: row 0 numbers the columns, girder g owns the length row
// 2g + 3 (intervals from its start support, mm) and the angle row 2g + 4
// under it; the centre line is girder -1.

#include <mfc/Afx.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CDPoint;
class CDataManage;
class CDavaro;
class CGridCtrl;
class CGridStringMatrix;
class CPlateBasicIndex;
class CPlateGirderApp;

namespace MemberPositionGrid
{
// The grid's look: edited in place, Enter moving right, columns inserted
// by the grid, cells on bk; one fixed row and column.
void PrepareGrid(CGridCtrl& grid, COLORREF bk);
// The column numbers and the row names ("길이(G1)", "각도(G1)", the
// centre line "CR"), girders numbered from nStartGirder + 1; the angle
// rows nAngleRowHeight high (0 hides them).
void SetRowTitles(CGridCtrl& grid, long nStartGirder, int nAngleRowHeight);
// The grid's text as the bridge keeps it.
void CopyToTable(const CGridCtrl& grid, CGridStringMatrix& table);
// The length rows a change of row nRow reaches: every one with the
// same-for-all flag, else the length row of nRow's girder.
std::vector<long> AffectedLengthRows(const CGridCtrl& grid, BOOL bSameApply, long nRow);
// The stations of the ends of columns 1 to nLast of length row nRow, read
// in the reference the grid was written in (nOldMode 1: along a line at
// dOldDis from the alignment; else along the girder); the last column
// ends at the end support.  Index c holds column c.
std::vector<double> RowStations(const CGridCtrl& grid, const CPlateGirderApp& gir, long nRow, long nLast,
                                int nOldMode, double dOldDis);
// Marks on the plan view the interval of the focus cell's column on every
// length row its change reaches (see AffectedLengthRows), the focus row's
// last; nothing without a drawing or outside the fixed row and column.
// stationAt(row, col) is the station at the end of a column of a length row.
void DrawFocusCursor(CDavaro* pDom, CDataManage* pDataManage, const CGridCtrl& grid, BOOL bSameApply,
                     const std::function<double(long, long)>& stationAt);
// A new Bx of kind flag at dSta with the angle vAng, put at the end of bx.
CPlateBasicIndex& AddBx(std::vector<std::unique_ptr<CPlateBasicIndex>>& bx, uint64_t flag, double dSta,
                        const CDPoint& vAng);
// The new Bx of one kind (mask) take the place of the girder's old ones,
// which keep their links of kind nLink; the girder's links of that kind are
// numbered anew.  bx is emptied (the girder holds the Bx now).
void PressMemberBx(CPlateGirderApp& gir, std::vector<std::unique_ptr<CPlateBasicIndex>>& bx, uint64_t mask, long nLink);
} // namespace MemberPositionGrid
