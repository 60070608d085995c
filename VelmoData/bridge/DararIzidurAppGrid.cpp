// Bridge-wide Bx search by plan point, variable depth over the bridge and
// the position grids of the cross beams (grid 0) and diaphragms (grid 1):
// odd rows from 3 hold, for one girder each, the lengths between
// positions along the girder (mm), the row after it their angles in
// degrees.

#include "VelmoData/bridge/DararIzidurApp.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include "common/text/Rounding.h"

#include <Trasso/LineInfo.h>

#include <cmath>
#include <vector>

namespace
{
// Clearance of a cross beam from the girder ends and the piers, and the
// smallest cell that counts as a cross beam (mm).
constexpr double kCrossClearance = 200.0;
constexpr double kCrossMinCell = 0.0;
// The same for a diaphragm.
constexpr double kDiapClearance = 10.0;
constexpr double kDiapMinCell = 200.0;
}  // namespace

BOOL CDararIzidurApp::IsByunDanInBridge()
{
	for (long g = 0; g < GetGirdersu(); ++g)
		for (long n = 0; n < m_nQtyJigan && n < kMaxJigan; ++n)
			if (GetGirder(g)->IsByunDanMyunInJigan(n))
				return TRUE;
	return FALSE;
}

CPlateBasicIndex* CDararIzidurApp::GetBxOnNearByPoint(CDPoint pt, uint64_t dwFlag, int bHunch)
{
	struct Near
	{
		long nGir;
		double dDis;
		double dSta;
	};
	std::vector<Near> found;
	for (long g = 0; g < GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = GetGirder(g);
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwFlag); pBx != NULL; pBx = finder.GetBxNext())
		{
			if (bHunch && !pGir->IsCrossBeamBxHasHunch(pBx))
				continue;
			const double dSta = pBx->GetStation();
			found.push_back({g, (pGir->GetXyGirderDis(dSta) - pt).GetLength(), dSta});
		}
	}
	if (found.empty())
		return NULL;
	// The first of the nearest in girder-then-station order.
	size_t nBest = 0;
	for (size_t i = 1; i < found.size(); ++i)
		if (found[i].dDis < found[nBest].dDis)
			nBest = i;
	return GetGirder(found[nBest].nGir)->GetBxByStation(found[nBest].dSta, dwFlag);
}

// --- position grids

const CGridStringMatrix& CDararIzidurApp::GetPositionGrid(long nGrid) const
{
	return nGrid == 0 ? m_GridA : m_GridB;
}

double CDararIzidurApp::GetGridCell(long nGrid, long nRow, long nCol) const
{
	const CGridStringMatrix& grid = GetPositionGrid(nGrid);
	// A cell outside the grid reads as an empty one.
	if (nRow < 0 || nCol < 0 || nRow >= grid.GetRows() || nCol >= grid.GetCols())
		return 0.0;
	return grid.GetTextMatrixDouble(nRow, nCol);
}

double CDararIzidurApp::GetStationInDBGrid(long nGrid, long nRow, long nCount) const
{
	double dLength = 0.0;
	for (long c = 1; c <= nCount; ++c)
		dLength += GetGridCell(nGrid, nRow, c);
	// Each table measures by its own reference (along the girder's line or
	// along the line at the table's distance from the alignment).
	return GetStationByLengthInGrid(1, nRow / 2 - 1, dLength, GetPositionRefMode(nGrid) != 0,
	                                GetPositionRefDistance(nGrid));
}

// Where a grid row measures from: the girder's bearing (bFirst) or its
// own start, along its line at the row's distance (the girder's centre
// unless bUseDis).
struct GridMeasure
{
	const CLineInfo* pLine;
	double dStart;
	double dDis;
};

static GridMeasure GridMeasureOf(const CDararIzidurApp* pBridge, int bFirst, long nGir, int bUseDis, double dDis)
{
	const CPlateGirderApp* pGir = pBridge->GetGirder(nGir);
	const double dStart = pGir->GetSSS(bFirst ? OFF_STT_SHOE : OFF_STT_GIRDER);
	if (!bUseDis)
		dDis = pGir->m_dGirderCenter;
	return {pGir->GetLine(), dStart, dDis};
}

double CDararIzidurApp::GetStationByLengthInGrid(int bFirst, long nGir, double dLength, int bUseDis, double dDis) const
{
	const GridMeasure m = GridMeasureOf(this, bFirst, nGir, bUseDis, dDis);
	if (m.pLine == NULL)
		return Round(m.dStart + dLength, 0);
	return Round(m.pLine->GetStationByDisLength(m.dStart, dLength, m.dDis), 0);
}

double CDararIzidurApp::GetLengthByStationInGrid(int bFirst, long nGir, double dSta, int bUseDis, double dDis) const
{
	const GridMeasure m = GridMeasureOf(this, bFirst, nGir, bUseDis, dDis);
	return m.pLine ? m.pLine->GetLengthByDis(m.dStart, dSta, m.dDis) : dSta - m.dStart;
}

BOOL CDararIzidurApp::IsSafeByPier(long nRow, long nCol, double dMinCell, double dClearance) const
{
	if (!(GetGridCell(0, nRow, nCol) > dMinCell))
		return FALSE;
	// Row 1 is the centre line's (girder -1), which has members like
	// every girder.
	const long g = (nRow - 3) / 2;
	if (g < -1 || g >= GetGirdersu())
		return FALSE;
	// Every station is the girder's own: a member stands on the girder at
	// its table station, whatever its angle, and so does each bearing. On
	// a skewed bridge the bearings of the girders lie metres apart along
	// the alignment, so a bearing taken where its skewed line meets the
	// centre line is no measure of a member's distance from it.
	const CPlateGirderApp* pGir = GetGirder(g);
	const double s = GetStationInDBGrid(0, nRow, nCol);
	if (pGir->GetStationOnJijum(0) + dClearance > s)
		return FALSE;
	for (long j = 1; j < m_nQtyJigan && j < kMaxJijum; ++j)
		if (std::fabs(s - pGir->GetStationOnJijum(j)) < dClearance)
			return FALSE;
	return pGir->GetStationOnJijum(m_nQtyJigan) - dClearance >= s;
}

BOOL CDararIzidurApp::IsSafeCross(long nRow, long nCol, int bCheck, int, int) const
{
	return !bCheck || IsSafeCrossByPier(nRow, nCol);
}

BOOL CDararIzidurApp::IsSafeCrossByPier(long nRow, long nCol) const
{
	return IsSafeByPier(nRow, nCol, kCrossMinCell, kCrossClearance);
}

BOOL CDararIzidurApp::IsSafeDiap(long nRow, long nCol, int bCheck, int, int) const
{
	if (!bCheck)
		return TRUE;
	if (!IsSafeDiapByPier(nRow, nCol))
		return FALSE;
	return GetGirdersu() == 1 || IsSafeDiapByCrossBeam(nRow, nCol, 1) || IsSafeDiapByCrossBeam(nRow, nCol, 0);
}

BOOL CDararIzidurApp::IsSafeDiapByPier(long nRow, long nCol) const
{
	return IsSafeByPier(nRow, nCol, kDiapMinCell, kDiapClearance);
}

BOOL CDararIzidurApp::IsSafeDiapByCrossBeam(long nRow, long nCol, int bNext) const
{
	if (nCol < 0 || nCol >= GetPositionGrid(0).GetCols())
		return FALSE;
	const long g = (nRow - 3) / 2;
	if (bNext ? g >= GetGirdersu() - 1 : g <= 0)
		return FALSE;
	if (!bNext)
		nRow -= 2;
	const long gFirst = (nRow - 3) / 2;
	if (gFirst < 0 || gFirst + 1 >= GetGirdersu())
		return FALSE;
	const long nSpanA = GetGirder(gFirst)->GetNumberJiganByStation(GetStationInDBGrid(0, nRow, nCol));
	const long nSpanB = GetGirder(gFirst + 1)->GetNumberJiganByStation(GetStationInDBGrid(0, nRow + 2, nCol));
	return nSpanA == nSpanB && IsSafeDiapByPier(nRow, nCol) && IsSafeDiapByPier(nRow + 2, nCol);
}
