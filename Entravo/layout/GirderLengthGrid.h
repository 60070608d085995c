#pragma once
// What the field-splice and the section-change steps share of their grids:
// each girder owns a row of interval lengths from its start support (the
// column number is a joint's identity across the girders) and a row of the
// shifts that keep a joint off a stiffener or a cross member.

#include <mfc/Afx.h>

#include <cstdint>
#include <functional>
#include <vector>

class CDararIzidurApp;
class CGridCtrl;
class CPlateGirderApp;

namespace GirderLengthGrid
{
// The Bx that bound the panels a joint is moved between: the vertical
// stiffeners and the cross members.
extern const uint64_t kPanelMask;

// The look both joint grids start from: edited in place with the grid's
// own column inserts, one fixed row and column, columns nColWidth wide
// (the title column nTitleWidth), rows 20 high, the list cells offering
// combo, "구 분" over the row titles and the columns numbered by
// szColFormat (a printf format taking an int).
void PrepareJointGrid(CGridCtrl& grid, int nColWidth, int nTitleWidth, const CStringArray& combo,
                      const char* szColFormat);
// The name in a girder's row titles: "CR" for the centre line (-1), else
// "G" and its number counted from nStartGirder + 1.
CString GirderName(long g, long nStartGirder);
// The sum of the lengths of columns 1 to nCol of row nRow (mm).
double SumLengths(const CGridCtrl& grid, int nRow, int nCol);
// The last column of row nRow holding a length (0 for none).
int LastFilledCol(const CGridCtrl& grid, int nRow);
// The station at the end of column nCol of girder nG's length row.
double StationAtColumn(const CGridCtrl& grid, const CDararIzidurApp& bridge, long nG, int nLengthRow, int nCol,
                       int nLengthType, double dDisCenter);
// Writes the cell of column nCol that puts it at dSta: in the length row
// the interval that ends there, in the shift row how far the summed
// lengths lie past it (under 1 mm counts as none).  The grid grows to
// hold the column.
void SetCellByStation(CGridCtrl& grid, const CDararIzidurApp& bridge, long nG, int nRow, int nLengthRow,
                      int nShiftRow, int nCol, double dSta, int nLengthType, double dDisCenter);
// The middle of the panel nStep panels on from the one holding dSta.
double PanelMid(const CPlateGirderApp& gir, double dSta, long nStep);
// The sign of a joint's move at dSta: +1 at or beyond the span's turning
// point, -1 before it, so that a positive step moves away from that point.
// A span turns at its middle; of a continuous girder the first span turns
// at 3/7 of it, the last at 4/7.
long MoveDirection(const CDararIzidurApp& bridge, const CPlateGirderApp& gir, double dSta);

// Girder g of the bridge (-1 the centre line); null without a bridge or
// for a girder it has not.
CPlateGirderApp* GirderOf(const CDararIzidurApp* pBridge, long g);
// The bridge's number of girders (0 without a bridge).
long QtyGirderOf(const CDararIzidurApp* pBridge);
// PanelMid on girder g (dSta itself without the girder) and MoveDirection
// on it (1 without it).
double PanelMidOf(const CDararIzidurApp* pBridge, long g, double dSta, long nStep);
long MoveDirectionOf(const CDararIzidurApp* pBridge, long g, double dSta);

// A joint of the first half of a girder seen in the mirror: the station it
// is mirrored to and the column it comes from.
struct MirroredJoint
{
	double dSta;
	int nSrcCol;
};
// The joints of columns 1 to nLast - 1 (stationAt(c): the station at the
// end of column c) that lie before the centre of the span group holding
// them, mirrored about that centre (each span pair from the ends inwards,
// the first from the girder's start to dEnd) with the joint keeping its
// place in its panel; nNextCol is the first column after them.
std::vector<MirroredJoint> MirrorJoints(const CPlateGirderApp& gir, long nSpans, double dEnd, int nLast,
                                        const std::function<double(int)>& stationAt, int& nNextCol);

// A joint of one girder carried to another: its station there and the panel
// middle it keeps its offset from (the shift row's station).
struct CopiedJoint
{
	double dSta;
	double dPanelMid;
};
// The joints at the stations refSta of girder ref (in station order) placed
// on girder target: each joint's panel middle goes to the same fraction of
// the matching interval between supports of the target (girder start, the
// supports 1 to nSpans, girder end), then to the target's panel middle
// there, and the joint keeps its offset from it.  With bEverySupport the
// intervals move on over every support passed since the previous joint;
// without it over one support at most per joint, so that after a span
// without joints the intervals lag behind.
std::vector<CopiedJoint> CopyJoints(const CPlateGirderApp& ref, const CPlateGirderApp& target, long nSpans,
                                    const std::vector<double>& refSta, bool bEverySupport);
} // namespace GirderLengthGrid
