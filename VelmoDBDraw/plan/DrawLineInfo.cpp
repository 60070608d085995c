#include "VelmoDBDraw/plan/DrawLineInfo.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Davaro/GridDavaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <Trasso/LineInfoApp.h>
#include <Trasso/LineSplit.h>

#include "common/text/StationText.h"

namespace draw_lineinfo
{
constexpr long kLineEnvCenterLine = 36;
constexpr long kLineEnvDimension = 40;
// The tables: text height, row height and column widths in paper mm.
constexpr double kTableText = 3.0;
constexpr double kRowHeight = 6.0;
constexpr double kCoordWidths[] = {5, 15, 50, 50, 55};
constexpr double kCurveWidths[] = {15, 10, 50};
constexpr double kClothoidCurveWidths[] = {15, 10, 30, 40, 15, 40, 40};
// Cell alignments: centred; the curve parameters right-aligned, on the
// lower margin (2) or centred vertically (10).
constexpr long kAlignCell = 9;
constexpr long kAlignParams = 2;
constexpr long kAlignRadius = 10;
// The plan line's chord step (mm).
constexpr double kPlanStep = 10000.0;
constexpr double kMmPerM = 1000.0;

CString LineInfoNum(double v)
{
	CString s;
	s.Format("%.6lf", v / kMmPerM);
	return s;
}

void LineInfoStyle(CDataManage* pDM, CDavaro* pDom, long nElement)
{
	if (pDM != nullptr && pDM->GetOptionStd() != nullptr)
		pDM->GetOptionStd()->SetEnvType(pDom, nElement, 0, -1);
}

void LineInfoGrid(CGridDavaroEx& grid, const CDavaro* pDom, CDPoint xyOrigin, long nRows, const double* pWidths, long nCols)
{
	const double s = pDom->GetScaleDim();
	grid.SetRowCount(nRows);
	grid.SetColumnCount(nCols);
	grid.SetBasePoint(xyOrigin);
	grid.SetTextHeight(kTableText);
	for (long r = 0; r < nRows; ++r)
		grid.SetRowHeight(r, kRowHeight * s);
	for (long c = 0; c < nCols; ++c)
		grid.SetColumnWidth(c, pWidths[c] * s);
}

// A table row of cell texts from column 0, every cell centred.
void LineInfoRow(CGridDavaroEx& grid, long r, std::initializer_list<CString> cells)
{
	long c = 0;
	for (const CString& s : cells)
		grid.SetTextMatrix(r, c++, s, kAlignCell);
}
}  // namespace draw_lineinfo
using namespace draw_lineinfo;

CLineInfo* CVelmoDrawLineInfo::Line(long nIndex) const
{
	CLineInfoApp* pApp = m_pDataManage ? m_pDataManage->GetLineInfoApp() : nullptr;
	return pApp ? pApp->GetLine(nIndex) : nullptr;
}

void CVelmoDrawLineInfo::Stations(int bAllStations, double& dStt, double& dEnd) const
{
	dStt = dEnd = 0.0;
	const CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (bAllStations || pBridge == nullptr)
		return;
	const CPlateGirderApp* pCen = pBridge->GetGirder(-1);
	if (pCen == nullptr)
		return;
	dStt = pCen->GetStationStt();
	dEnd = pCen->GetStationEnd();
}

template <class All, class One>
void CVelmoDrawLineInfo::ForPicked(CDavaro* pDom, long nLine, All drawAll, One drawOne)
{
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	CLineInfoApp* pApp = m_pDataManage ? m_pDataManage->GetLineInfoApp() : nullptr;
	if (pApp != nullptr)
	{
		if (nLine == 0)
			drawAll(&dom, pApp);
		else if (CLineInfo* p = pApp->GetLine(nLine - 1))
			drawOne(&dom, p);
	}
	*pDom << dom;
}

template <class F>
void CVelmoDrawLineInfo::ForSelected(CDavaro* pDom, long nLine, F draw)
{
	auto each = [&](CDavaro* d, CLineInfoApp* pApp) {
		for (long i = 0; i < pApp->GetLinesu(); ++i)
			if (CLineInfo* p = pApp->GetLine(i))
				draw(d, p);
	};
	ForPicked(pDom, nLine, each, draw);
}

template <class F>
void CVelmoDrawLineInfo::ForLine(CDavaro* pDom, long nLine, F draw, bool bUprightText)
{
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	if (bUprightText)
	{
		dom.SetTextAngle(90.0);
		dom.SetTextAlignHorz(0);
	}
	if (const CLineInfo* p = Line(nLine))
		draw(&dom, p);
	*pDom << dom;
}

void CVelmoDrawLineInfo::DrawLineInfoPlan(CDavaro* pDom, long nLine, int bAllStations)
{
	double s1, s2;
	Stations(bAllStations, s1, s2);
	ForSelected(pDom, nLine, [&](CDavaro* p, CLineInfo* pL) { pL->DrawLS(p, s1, s2, 0.0, kPlanStep); });
}

void CVelmoDrawLineInfo::DrawLineInfoPlanChainUnit(CDavaro* pDom, long nLine, int bAllStations)
{
	double s1, s2;
	Stations(bAllStations, s1, s2);
	ForSelected(pDom, nLine, [&](CDavaro* p, CLineInfo* pL) { pL->DrawUnitChain(p, s1, s2); });
}

void CVelmoDrawLineInfo::DrawLineInfoPlanInfo(CDavaro* pDom, long nLine, int bAllStations)
{
	(void)bAllStations;
	ForSelected(pDom, nLine, [&](CDavaro* p, CLineInfo* pL) { pL->DrawCoordinateIpLineAndStation(p); });
}

void CVelmoDrawLineInfo::DrawLineInfoPlanInfoIP(CDavaro* pDom, long nLine, int bAllStations)
{
	(void)bAllStations;
	ForSelected(pDom, nLine, [&](CDavaro* p, CLineInfo* pL) { pL->DrawIPText(p); });
}

void CVelmoDrawLineInfo::DrawLineInfoCoordinate(CDavaro* pDom, long nLine, double dValue)
{
	ForPicked(
	    pDom, nLine, [&](CDavaro* d, CLineInfoApp* pApp) { pApp->DrawCoordinateMulti(d, dValue, 1); },
	    [&](CDavaro* d, CLineInfo* p) { p->DrawCoordinate(d, dValue); });
}

void CVelmoDrawLineInfo::DrawLineInfoTable(CDavaro* pDom, long nLine, CDPoint xyOrigin)
{
	const CLineInfo* pLine = Line(nLine);
	if (pDom == nullptr || pLine == nullptr)
		return;
	long nRows = 3;
	for (long i = 0; i < pLine->GetQtyIp(); ++i)
		nRows += pLine->GetLineSplitByIp(i) && pLine->GetLineSplitByIp(i)->IsClothoid() ? 5 : 3;
	CGridDavaroEx grid(pDom);
	LineInfoGrid(grid, pDom, xyOrigin, nRows, kCoordWidths, 5);
	// Survey order: the "X" column holds the plan's y.
	auto point = [&](long r, const CString& s0, const CString& s1, const CDPoint& p) {
		LineInfoRow(grid, r, {s0, s1, LineInfoNum(p.y), LineInfoNum(p.x), CString()});
	};
	LineInfoRow(grid, 0, {"IP", CString(), "X", "Y", CString()});
	grid.SetMergeCol(0, 0, 1, 1);
	point(1, "BP", CString(), pLine->GetXyBp());
	grid.SetMergeCol(1, 0, 1, 1);
	long r = 2;
	for (long i = 0; i < pLine->GetQtyIp(); ++i)
	{
		const CLineSplit* pSp = pLine->GetLineSplitByIp(i);
		if (pSp == nullptr)
			continue;
		const bool bClothoid = pSp->IsClothoid() != FALSE;
		const long r0 = r;
		CString sIp;
		sIp.Format("IP%2ld", i + 1);
		point(r, sIp, CString(), pSp->GetXyIp());
		grid.SetMergeCol(r, 0, 1, 1);
		++r;
		if (bClothoid)
			point(r++, CString(), "BTC", pSp->GetXyBtc());
		point(r++, CString(), "BC", pSp->GetXyBc());
		point(r++, CString(), "EC", pSp->GetXyEc());
		if (bClothoid)
			point(r++, CString(), "ETC", pSp->GetXyEtc());
		grid.SetMergeRow(r0 + 1, r - 1, 0, 1);
		grid.SetMergeRow(r0, r - 1, 4, 1);
		CString sParam;
		if (bClothoid)
		{
			sParam.Format("R  = %.6lf\nA1 = %.6lf\nA2 = %.6lf", pSp->GetRadius_Split() / kMmPerM,
			              pSp->GetA1() / kMmPerM, pSp->GetA2() / kMmPerM);
			sParam += "\n";
			sParam += " ";
			grid.SetTextMatrix(r0, 4, sParam, kAlignParams);
		}
		else
		{
			sParam.Format("R  = %.6lf", pSp->GetRadius_Split() / kMmPerM);
			grid.SetTextMatrix(r0, 4, sParam, kAlignRadius);
		}
	}
	point(r, "EP", CString(), pLine->GetXyEp());
	grid.SetMergeCol(r, 0, 1, 1);
	grid.Draw();
	*pDom << grid;
}

void CVelmoDrawLineInfo::DrawLineInfoTableIP(CDavaro* pDom, long nLine, long nIp, CDPoint xyOrigin)
{
	const CLineInfo* pLine = Line(nLine);
	const CLineSplit* pSp = pLine && nIp >= 0 && nIp < pLine->GetQtyIp() ? pLine->GetLineSplitByIp(nIp) : nullptr;
	if (pDom == nullptr || pSp == nullptr)
		return;
	CString sTitle;
	sTitle.Format("IP.%ld", nIp + 1);
	const double ia = pSp->GetAngleIA();
	const CString sIA = GetAngleTextDMS(CDPoint(std::cos(ia), std::sin(ia)), 1);
	const CDPoint ip = pSp->GetXyIp();
	CGridDavaroEx grid(pDom);
	const CString e;
	if (!pSp->IsClothoid())
	{
		LineInfoGrid(grid, pDom, xyOrigin, 8, kCurveWidths, 3);
		const double sl = (ip - pSp->GetXyCenter()).GetLength() - pSp->GetRadius_Split();
		LineInfoRow(grid, 0, {sTitle, e, e});
		LineInfoRow(grid, 1, {"CO", "X", LineInfoNum(ip.y)});
		LineInfoRow(grid, 2, {e, "Y", LineInfoNum(ip.x)});
		LineInfoRow(grid, 3, {"IA", sIA, e});
		LineInfoRow(grid, 4, {"R", LineInfoNum(pSp->GetRadius_Split()), e});
		LineInfoRow(grid, 5, {"TL", LineInfoNum(pSp->GetLengthTangent1()), e});
		LineInfoRow(grid, 6, {"CL", LineInfoNum(pSp->GetLengthCircle()), e});
		LineInfoRow(grid, 7, {"SL", LineInfoNum(sl), e});
		grid.SetMergeCol(0, 0, 2, 1);
		grid.SetMergeRow(1, 2, 0, 1);
		for (long r = 3; r <= 7; ++r)
			grid.SetMergeCol(r, 1, 2, 1);
	}
	else
	{
		LineInfoGrid(grid, pDom, xyOrigin, 7, kClothoidCurveWidths, 7);
		const CClothoid& c1 = pSp->GetClothoid1();
		const CClothoid& c2 = pSp->GetClothoid2();
		const CDPoint ke1 = c1.GetLengthKE_A1(), ke2 = c2.GetLengthKE_A2();
		LineInfoRow(grid, 0, {sTitle, e, e, e, "X", LineInfoNum(ke1.x), LineInfoNum(ke2.x)});
		LineInfoRow(grid, 1, {"CO", "X", LineInfoNum(ip.y), e, "Y", LineInfoNum(ke1.y), LineInfoNum(ke2.y)});
		LineInfoRow(grid, 2, {e, "Y", LineInfoNum(ip.x), e, "LC", LineInfoNum(pSp->GetLengthCircle()), e});
		LineInfoRow(grid, 3, {"IA", sIA, e, e, "CL", LineInfoNum(pSp->GetLengthCurve()), e});
		LineInfoRow(grid, 4, {"R", LineInfoNum(pSp->GetRadius_Split()), e, e, "D", LineInfoNum(c1.GetLengthBtcToIp_Clothoid()),
		              LineInfoNum(c2.GetLengthBtcToIp_Clothoid())});
		LineInfoRow(grid, 5, {"DR", LineInfoNum(c1.GetLengthDeltaR1_Clothoid()), e, LineInfoNum(c2.GetLengthDeltaR1_Clothoid()), "A",
		              LineInfoNum(pSp->GetA1()), LineInfoNum(pSp->GetA2())});
		LineInfoRow(grid, 6, {"XM", LineInfoNum(c1.GetXm1_Clothoid()), e, LineInfoNum(c2.GetXm1_Clothoid()), "L",
		              LineInfoNum(pSp->GetLengthClothoid1()), LineInfoNum(pSp->GetLengthClothoid2())});
		grid.SetMergeCol(0, 0, 3, 1);
		grid.SetMergeCol(1, 2, 3, 1);
		grid.SetMergeRow(1, 2, 0, 1);
		grid.SetMergeCol(2, 2, 3, 1);
		grid.SetMergeCol(2, 5, 6, 1);
		grid.SetMergeCol(3, 1, 3, 1);
		grid.SetMergeCol(3, 5, 6, 1);
		grid.SetMergeCol(4, 1, 3, 1);
		grid.SetMergeCol(5, 1, 2, 1);
		grid.SetMergeCol(6, 1, 2, 1);
	}
	grid.Draw();
	*pDom << grid;
}

void CVelmoDrawLineInfo::DrawJongDanPlan(CDavaro* pDom, double d1, double d2, double d3, long nLine, int nFlag)
{
	ForLine(pDom, nLine, [&](CDavaro* d, const CLineInfo* p) { p->DrawJongDanCurve(d, d1, d2, d3, nFlag, 0.0); });
}

void CVelmoDrawLineInfo::DrawJongDanPlanLine(CDavaro* pDom, double d1, double d2, double d3, long nLine, int nFlag)
{
	ForLine(pDom, nLine, [&](CDavaro* d, const CLineInfo* p) { p->DrawJongDanLine(d, d1, d2, d3, nFlag); });
}

void CVelmoDrawLineInfo::DrawJongDanPlanLineInfo(CDavaro* pDom, double d1, double d2, double d3, long nLine, int nFlag)
{
	ForLine(pDom, nLine,
	        [&](CDavaro* d, const CLineInfo* p) { p->DrawJongDanHeightLengthTextOut(d, d1, d2, d3, nFlag, 1); });
}

void CVelmoDrawLineInfo::DrawJongDanPlanInfoVIP(CDavaro* pDom, double d1, double d2, double d3, long nLine, int nFlag)
{
	ForLine(pDom, nLine, [&](CDavaro* d, const CLineInfo* p) { p->DrawJongDanVIPTextOut(d, d1, d2, d3, nFlag); });
}

void CVelmoDrawLineInfo::DrawPyungubaePlan(CDavaro* pDom, double d1, double d2, double d3, long nLine, int i1, int i2)
{
	ForLine(pDom, nLine, [&](CDavaro* d, const CLineInfo* p) { p->DrawPyungubaePlan(d, d1, d2, d3, i1, i2); });
}

void CVelmoDrawLineInfo::DrawPyungubaePlanInfo(CDavaro* pDom, double d1, double d2, double d3, long nLine, int i1,
                                               int i2, int i3)
{
	ForLine(pDom, nLine,
	        [&](CDavaro* d, const CLineInfo* p) { p->DrawPyungubaeStationDim(d, d1, d2, d3, i1, i2, i3); },
	        true);
}

void CVelmoDrawLineInfo::DrawPyungubaeLineInfo(CDavaro* pDom, double d1, double d2, double d3, long nLine, int i1,
                                               int i2, int i3)
{
	ForLine(pDom, nLine,
	        [&](CDavaro* d, const CLineInfo* p) { p->DrawPyungubaeLineInfoDim(d, d1, d2, d3, i1, i2, i3); },
	        true);
}

void CVelmoDrawLineInfo::DrawPyungubaePlanCenterLine(CDavaro* pDom, double d1, double d2, double d3, long nLine,
                                                     double d4, int i1, int i2)
{
	(void)d3;
	(void)d4;
	if (pDom == nullptr)
		return;
	const CLineInfo* p = Line(nLine);
	CDavaro dom(pDom);
	LineInfoStyle(m_pDataManage, &dom, kLineEnvDimension);
	dom.SetTextAlignHorz(0);
	if (p != nullptr)
		p->DrawPyungubaeCenterLineText(&dom, d1, i1, i2);
	*pDom << dom;
	LineInfoStyle(m_pDataManage, &dom, kLineEnvCenterLine);
	dom.SetTextAlignHorz(6);
	if (p != nullptr)
		p->DrawPyungubaeCenterLine(&dom, d1, d2, i1, i2);
	*pDom << dom;
}

void CVelmoDrawLineInfo::DrawPyungubaePlanUnitChain(CDavaro* pDom, double d1, double d2, double d3, long nLine,
                                                    double d4, int i1, int i2, int i3)
{
	(void)d3;
	(void)i2;
	ForLine(pDom, nLine, [&](CDavaro* d, const CLineInfo* p) { p->DrawPyungubaeCenterLineDim(d, d1, d2, d4, i1, i3); });
}

void CVelmoDrawLineInfo::DrawPyungubaeRatioBar(CDavaro* pDom, double d1, double d2, double d3, long nLine, int i1,
                                               int i2, int i3)
{
	ForLine(pDom, nLine, [&](CDavaro* d, const CLineInfo* p) { p->DrawPyungubaeRatioBar(d, d1, d2, d3, i1, i2, i3); });
}
