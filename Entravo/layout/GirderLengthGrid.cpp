#include "Entravo/layout/GirderLengthGrid.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <XvGrid/GridCtrl.h>

#include <algorithm>
#include <cmath>

namespace GirderLengthGrid
{
const uint64_t kPanelMask = BX_VSTIFF | BX_CROSSBEAM_VBRACING;

void PrepareJointGrid(CGridCtrl& grid, int nColWidth, int nTitleWidth, const CStringArray& combo,
                      const char* szColFormat)
{
	CGeneralBaseDlg::SetInputGridFlags(grid, TRUE);
	grid.SetFixedRowCount(1);
	grid.SetFixedColumnCount(1);
	grid.SetColumnWidthAll(nColWidth);
	grid.SetColumnWidth(0, nTitleWidth);
	grid.SetRowHeightAll(20);
	grid.SetComboString(combo);
	grid.SetTextMatrix(0, 0, "구 분");
	for (int c = 1; c < grid.GetColumnCount(); ++c)
	{
		CString s;
		s.Format(szColFormat, c);
		grid.SetTextMatrix(0, c, s);
	}
}

CString GirderName(long g, long nStartGirder)
{
	CString sName;
	if (g < 0)
		sName = "CR";
	else
		sName.Format("G%ld", g + 1 + nStartGirder);
	return sName;
}

double SumLengths(const CGridCtrl& grid, int nRow, int nCol)
{
	double d = 0.0;
	for (int c = 1; c <= nCol && c < grid.GetColumnCount(); ++c)
		d += grid.GetTextMatrixDouble(nRow, c);
	return d;
}

int LastFilledCol(const CGridCtrl& grid, int nRow)
{
	for (int c = grid.GetColumnCount() - 1; c >= 1; --c)
		if (grid.GetTextMatrixDouble(nRow, c) > 0)
			return c;
	return 0;
}

double StationAtColumn(const CGridCtrl& grid, const CDararIzidurApp& bridge, long nG, int nLengthRow, int nCol,
                       int nLengthType, double dDisCenter)
{
	return bridge.GetStationByLengthInGrid(FALSE, nG, SumLengths(grid, nLengthRow, nCol), nLengthType, dDisCenter);
}

void SetCellByStation(CGridCtrl& grid, const CDararIzidurApp& bridge, long nG, int nRow, int nLengthRow,
                      int nShiftRow, int nCol, double dSta, int nLengthType, double dDisCenter)
{
	if (nCol >= grid.GetColumnCount())
		grid.SetColumnCount(nCol + 1);
	const double dLen = bridge.GetLengthByStationInGrid(FALSE, nG, dSta, nLengthType, dDisCenter);
	if (nRow == nLengthRow)
		grid.SetTextMatrix(nRow, nCol, "%.0f", dLen - SumLengths(grid, nRow, nCol - 1));
	else if (nRow == nShiftRow)
	{
		double d = SumLengths(grid, nLengthRow, nCol) - dLen;
		if (std::fabs(d) <= 1.0)
			d = 0.0;
		grid.SetTextMatrix(nRow, nCol, "%.0f", d);
	}
}

double PanelMid(const CPlateGirderApp& gir, double dSta, long nStep)
{
	return gir.GetStationByOneStepMid(dSta, nStep, kPanelMask);
}

CPlateGirderApp* GirderOf(const CDararIzidurApp* pBridge, long g)
{
	return pBridge != nullptr && g >= -1 && g < pBridge->GetGirdersu() ? pBridge->GetGirder(g) : nullptr;
}

long QtyGirderOf(const CDararIzidurApp* pBridge) { return pBridge != nullptr ? pBridge->GetGirdersu() : 0; }

double PanelMidOf(const CDararIzidurApp* pBridge, long g, double dSta, long nStep)
{
	CPlateGirderApp* pGir = GirderOf(pBridge, g);
	return pGir != nullptr ? PanelMid(*pGir, dSta, nStep) : dSta;
}

long MoveDirectionOf(const CDararIzidurApp* pBridge, long g, double dSta)
{
	CPlateGirderApp* pGir = GirderOf(pBridge, g);
	return pGir != nullptr ? MoveDirection(*pBridge, *pGir, dSta) : 1;
}

std::vector<MirroredJoint> MirrorJoints(const CPlateGirderApp& gir, long nSpans, double dEnd, int nLast,
                                        const std::function<double(int)>& stationAt, int& nNextCol)
{
	double dCentre = (gir.GetSSS(OFF_STT_GIRDER) + dEnd) / 2;
	long k = 1;
	std::vector<MirroredJoint> mirrors;
	int c = 1;
	for (; c < nLast; ++c)
	{
		const double s = stationAt(c);
		if (gir.GetStationOnJijum(k) < s)
		{
			if (k >= nSpans)
				break;
			dCentre = (gir.GetStationOnJijum(k) + gir.GetStationOnJijum(nSpans - k)) / 2;
			++k;
		}
		if (std::fabs(s - dCentre) < 0.5)
		{
			++c;
			break;
		}
		if (s > dCentre)
			break;
		const double p = PanelMid(gir, s, 0);
		mirrors.push_back({PanelMid(gir, dCentre + (dCentre - p), 0) - (s - p), c});
	}
	nNextCol = c;
	return mirrors;
}

std::vector<CopiedJoint> CopyJoints(const CPlateGirderApp& ref, const CPlateGirderApp& target, long nSpans,
                                    const std::vector<double>& refSta, bool bEverySupport)
{
	std::vector<CopiedJoint> copied;
	copied.reserve(refSta.size());
	long k = 0;
	double a0 = ref.GetSSS(OFF_STT_GIRDER), a1 = a0;
	double b0 = target.GetSSS(OFF_STT_GIRDER), b1 = b0;
	for (const double s : refSta)
	{
		const double p = PanelMid(ref, s, 0);
		while (s > a1 && k <= nSpans)
		{
			++k;
			a0 = a1;
			b0 = b1;
			a1 = k <= nSpans ? ref.GetStationOnJijum(k) : ref.GetSSS(OFF_END_GIRDER);
			b1 = k <= nSpans ? target.GetStationOnJijum(k) : target.GetSSS(OFF_END_GIRDER);
			if (!bEverySupport)
				break;
		}
		// An interval of no length maps by the offset.
		const double q = std::fabs(a1 - a0) > 1e-6 ? b0 + (p - a0) / (a1 - a0) * (b1 - b0) : b0 + (p - a0);
		const double pT = PanelMid(target, q, 0);
		copied.push_back({pT + (s - p), pT});
	}
	return copied;
}

long MoveDirection(const CDararIzidurApp& bridge, const CPlateGirderApp& gir, double dSta)
{
	const long nSpans = bridge.m_nQtyJigan;
	const long j = std::clamp(gir.GetNumberJiganByStation(dSta), 0L, std::max(0L, nSpans - 1));
	const double a = gir.GetStationOnJijum(j), b = gir.GetStationOnJijum(j + 1);
	double f = 0.5;
	if (nSpans > 1)
	{
		if (j == 0)
			f = 3.0 / 7.0;
		else if (j == nSpans - 1)
			f = 4.0 / 7.0;
	}
	return dSta >= a + (b - a) * f ? 1 : -1;
}
} // namespace GirderLengthGrid
