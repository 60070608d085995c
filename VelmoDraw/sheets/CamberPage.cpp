/*
 * Draws the camber sheets of a girder bridge: a camber diagram, value tables by station, a legend
 * and a girder label. CalcPageCount sets m_nPage, which GetTitle and SetCurrentGirder read, so it
 * has to run before a page is drawn. DrawCurrentPage turns the page number into a girder and a
 * station range, frames the sheet and lets DrawCamberPage compose the parts. Tables and legend
 * share m_dTableFit and m_dLegendX, which TableBlockFit works out beforehand. A number times s is
 * a length in paper millimetres; y grows upwards, so the bottom of a CDRect is its upper edge.
 */
#include "VelmoDraw/sheets/CamberPage.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoDBDraw/section/DrawCamber.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/Camber.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>
#include <Davaro/GridDavaro.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace CamberPageLocal
{
// The position of a label is also the index passed to GetCamberByStation, so the order here must
// match that method's numbering. The sums named in the texts are not computed on this page.
const char* const kPlateRows[9] = {"(1) 종단곡선에 의한 솟음량",        "(2) 편경사에 의한 솟음량",
                                   "(3) 강재 자중에 의한 솟음량",        "(4) 합성전 1차사하중에 의한 솟음량",
                                   "(5) 합성후 2차사하중에 의한 솟음량", "(6) 공장 제작시((3)-(5)의 합계)",
                                   "(7) 현장 거치시((6)-(3))",           "(8) 1차사하중 재하시((7)-(4))",
                                   "(9) 2차사하중 재하시((8)-(5))"};
const char* const kTURows[11] = {"(1) 종단곡선에 의한 솟음량",          "(2) 편경사에 의한 솟음량",
                                 "(3) 강재 자중에 의한 솟음량",          "(4) 구속콘크리트자중에 의한 솟음량",
                                 "(5) 180˚Turnning에 의한 솟음량",       "(6) 합성전 1차사하중에 의한 솟음량",
                                 "(7) 합성후 2차사하중에 의한 솟음량",   "(8) 공장제작시 ((3)~(7)의 합계)",
                                 "(9) 현장거치시 ((8)-(3)-(4)-(5)",      "(10) 1차사하중 재하시((9)-(6))",
                                 "(11) 2차사하중 재하시((10)-(7))"};

// Legend line style of a row: element 32 with (variant, colour), or only a
// colour (variant -1) on top of the row before.
struct LegendStyle
{
	// A value of -1 makes the legend change the colour alone, so the row keeps the line type set
	// by the last row with a variant.
	long nVariant;
	long nColour;
};
// Runs parallel to kPlateRows. The five calculated rows have a variant, the four stage rows after
// them a colour alone, which is the same split as nSplit = 5 in DrawCamberLegend.
const LegendStyle kPlateStyles[9] = {{4, 30}, {0, 7}, {1, 50}, {2, 70}, {3, 130}, {-1, 150}, {-1, 170}, {-1, 200},
                                     {-1, 210}};
// Runs parallel to kTURows: seven calculated rows, then four stage rows, matching nSplit = 7.
const LegendStyle kTUStyles[11] = {{4, 30}, {0, 7},  {1, 50},   {1, 15},   {1, 20},  {2, 70},
                                   {3, 130}, {-1, 150}, {-1, 170}, {-1, 200}, {-1, 210}};
} // namespace CamberPageLocal

// The cast is unchecked, so m_pStd must point to a CVelmoDrawStd or be null.
CVelmoDrawStd* CCamberPage::GetStd() const { return static_cast<CVelmoDrawStd*>(m_pStd); }

CDararIzidurApp* CCamberPage::GetBridge() const
{
	CVelmoDrawStd* pStd = GetStd();
	return pStd ? pStd->GetDrawnBridge() : nullptr;
}

CSheetOptions& CCamberPage::Opt() const
{
	// Shared by every page without a drawing standard. The reference is not const, so a change
	// made by a caller, such as the clamp in CalcPageCount, stays in it.
	static CSheetOptions s_defaults;
	CVelmoDrawStd* pStd = GetStd();
	if (pStd == nullptr)
		return s_defaults;
	pStd->GetOptions();
	return pStd->m_Options;
}

long CCamberPage::GetGirderCount() const { return SheetPageParts::GirderCount(GetBridge()); }

CPlateGirderApp* CCamberPage::GetGirderOfSheet(long nG) const { return SheetPageParts::GirderOfSheet(GetBridge(), nG); }

void CCamberPage::Env(CDavaro* pDom, long nElement, long nVariant, long nLast) const
{
	if (GetStd() && GetStd()->m_pDelvoOptionStd)
		GetStd()->m_pDelvoOptionStd->SetEnvType(pDom, nElement, nVariant, nLast);
}

std::vector<CString> CCamberPage::GetRowLabels() const
{
	using namespace CamberPageLocal;
	std::vector<CString> out;
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge && pBridge->IsTUGir())
		out.assign(std::begin(kTURows), std::end(kTURows));
	else
		out.assign(std::begin(kPlateRows), std::end(kPlateRows));
	return out;
}

int CCamberPage::CalcPageCount()
{
	// The clamp is written back to the options themselves, because the span count is used as a
	// divisor below.
	CSheetOptions& o = Opt();
	if (o.m_Camber_DivSpanCount < 1)
		o.m_Camber_DivSpanCount = 1;
	const long G = GetGirderCount();
	CDararIzidurApp* pBridge = GetBridge();
	const long S = pBridge ? pBridge->m_nQtyJigan : 0;
	long n = 0;
	if (G > 0)
	{
		// Rounds up, so that a remainder of spans gets its own page: 5 spans at 2 per page give (5
		// + 1) / 2 = 3 pages per girder, and 9 pages for 3 girders.
		if (o.m_Camber_DivType == 0)
			n = (S + o.m_Camber_DivSpanCount - 1) / o.m_Camber_DivSpanCount * G;
		else
			n = G;
		// Type 0 replaces the count by spans: one page per girder if all girders are wanted on
		// separate sheets, otherwise a single page.
		if (o.m_Camber_Type == 0)
			n = (o.m_Camber_AllGirder && !o.m_Camber_AllGirderFull) ? G : 1;
	}
	m_nPage = n;
	return (int)m_nPage;
}

CString CCamberPage::GetTitle()
{
	return m_nPage == 0 ? CString() : SheetPageParts::PagedTitle(*this, "솟 음 도", m_nPage);
}

double CCamberPage::GetScale()
{
	// Zero or a negative option falls back to 1:200. The result is also kept in m_dScale.
	m_dScale = Opt().m_Camber_ScaleHor > 0 ? Opt().m_Camber_ScaleHor : 200.0;
	return m_dScale;
}

// Takes the page number from 1 and sets m_nCurGirder, m_dStaStt and m_dStaEnd. If the girder is
// not found, the station range keeps its earlier values.
void CCamberPage::SetCurrentGirder(long nPage)
{
	const CSheetOptions& o = Opt();
	const long G = GetGirderCount();
	// Pages per girder, recovered from the page total. With 3 girders and 9 pages nPer is 3, so
	// page 5 belongs to girder (5 - 1) / 3 = 1, counted from 0.
	const long nPer = G > 0 ? std::max(1L, m_nPage / G) : 1;
	m_nCurGirder = o.m_Camber_Type == 0 ? (int)(nPage - 1) : (int)((nPage - 1) / nPer);
	CPlateGirderApp* pGir = GetGirderOfSheet(m_nCurGirder);
	if (pGir == nullptr)
		return;
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = finder.GetBxLast(BX_END_GIRDER);
	if (o.m_Camber_Type == 0)
	{
		m_dStaStt = pGir->GetStationStt();
		m_dStaEnd = pGir->GetStationEnd();
		return;
	}
	if (o.m_Camber_DivType == 0)
	{
		CDararIzidurApp* pBridge = GetBridge();
		const long S = pBridge ? pBridge->m_nQtyJigan : 0;
		// Index of the page within its girder; page 5 in the example above gives 4 - 1 * 3 = 1,
		// the second part.
		const long k = (nPage - 1) - m_nCurGirder * nPer;
		const long g = std::max(1L, o.m_Camber_DivSpanCount);
		pStt = pGir->GetBxOnJijum(k * g);
		// A last part with fewer spans would ask for a support beyond the end, so it stops at the
		// girder end. With S = 5 and g = 2, k = 1 covers supports 2 to 4, while k = 2 would need
		// support 6 and takes the end instead.
		pEnd = (k + 1) * g > S ? finder.GetBxLast(BX_END_GIRDER) : pGir->GetBxOnJijum((k + 1) * g);
	}
	m_dStaStt = pStt ? pStt->GetStation() : 0.0;
	m_dStaEnd = pEnd ? pEnd->GetStation() : 0.0;
}

void CCamberPage::Place(CDavaro* pTarget, CDavaro& part, long nID, const CString& sName)
{
	// An empty part is not registered as a movable part.
	if (part.GetEttCount() > 0)
		SheetPageParts::PlaceMovablePart(GetStd(), pTarget, part, nID, sName);
}

void CCamberPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	CDrawPageMng* pMng = pStd->GetPageManage();
	const CSheetOptions& o = Opt();
	// Page number within this sheet group, counted from 1 as SetCurrentGirder expects.
	const long nPage = pStd->m_nCurPage - GetSttPage();
	SetCurrentGirder(nPage);
	const double dScale = GetScale();
	CDavaro* pPage = nullptr;
	std::unique_ptr<CDavaro> pWork = SheetPageParts::FramedWork(pStd, pPage, dScale, GetTitle(), o, IsDxfOut());
	*pPage << *pWork;
	// The exception is thrown by pointer, so a handler has to catch a pointer and release it.
	if (pMng->IsStop())
		throw new CException;
	pMng->SetProgressData("CAMBER 출력중...", 40);
	DrawCamberPage(pPage);
	if (pMng->IsStop())
		throw new CException;
	pMng->SetProgressData("출력 완료", 100);
}

// Returns the factor, 1.0 or less, by which tables and legend are shrunk to stay inside the frame,
// and sets m_dLegendX. It repeats the sizes used in DrawCamberTables and DrawCamberLegend, so a
// changed width, gap or row height there has to be changed here too.
double CCamberPage::TableBlockFit(const std::vector<long>& girders, double x0, double y0)
{
	const CSheetOptions& o = Opt();
	const double s = GetScale();
	m_dLegendX = 650 * s;
	const long c = o.m_Camber_TableColumnCount;
	if (c <= 0)
		return 1.0;
	// Height of the stacked tables down to the last one's lower edge, and the
	// width of the widest, at full size.
	const double dSttKeep = m_dStaStt, dEndKeep = m_dStaEnd;
	const double h = 8 * s * o.m_Camber_RowHeight;
	const long R = (long)GetRowLabels().size() + 1;
	double dHeight = 0.0;
	long nWide = 0;
	for (long g : girders)
	{
		const long n = (long)MakeTableStations(g).size();
		if (n == 0)
			continue;
		// With 25 stations, 10 columns, 10 rows and a row height of 8 there are 3 tables, which
		// take 3 * (80 + 10) + 10 = 280 paper mm.
		dHeight += (n + c - 1) / c * (R * h + 10 * s) + 10 * s;
		nWide = std::max(nWide, std::min(n, c));
	}
	// MakeTableStations overwrites the range for type 0, so measuring must not leave another
	// girder's stations behind.
	m_dStaStt = dSttKeep;
	m_dStaEnd = dEndKeep;
	if (nWide == 0)
		return 1.0;
	// Takes off the gap under the last table and the gap after the last girder, 10 mm each, as
	// nothing follows them; the 280 mm above become 260.
	dHeight -= 20 * s;
	const double dWidth = 70 * s + 20 * s * nWide;
	const CDRect rtDraw = GetStd()->GetDogak()->GetRectDraw(s);
	const double dLow = rtDraw.top + 5 * s, dRight = rtDraw.right - 5 * s;
	double f = 1.0;
	if (dHeight > 0 && y0 - dHeight < dLow)
		f = std::max(0.0, y0 - dLow) / dHeight;
	// The legend keeps its place unless the tables reach it; then it stands
	// 10 mm to their right, and the two are shrunk together to the frame.
	const double dLegend = o.m_Camber_Legend ? 10 * s + 130 * s : 0.0;
	// The smaller of the two factors wins, so both height and width fit.
	if (x0 + dWidth + dLegend > dRight)
		f = std::min(f, (dRight - x0) / (dWidth + dLegend));
	if (o.m_Camber_Legend)
		m_dLegendX = std::max(650 * s, x0 + f * (dWidth + 10 * s));
	return f;
}

void CCamberPage::DrawCamberPage(CDavaro* pPage)
{
	const CSheetOptions& o = Opt();
	const double s = GetScale();
	CDavaro container(pPage);
	container.SetScaleDim(s);
	// The diagram is the sheet's drawing whether or not its tables are shown;
	// it takes its vertical scale once, in DrawCamberDiagram.
	CDavaro diagram(&container);
	// The diagram reads m_nCurGirder, not the station range, so the order relative to the tables
	// does not affect it.
	DrawCamberDiagram(&diagram);
	container << diagram;
	if (o.m_Camber_Table)
	{
		CDPoint org(50 * s, 350 * s);
		const long G = GetGirderCount();
		// The tables are those of the girder whose diagram the page shows
		// (girder 0 on the single page of the design-drawing type without
		// all girders); with all girders on one page, every girder's.
		std::vector<long> girders;
		if (!o.m_Camber_AllGirderFull)
			girders.push_back(m_nCurGirder);
		else
			for (long g = 0; g < std::max(1L, G); ++g)
				girders.push_back(g);
		// Has to come before the tables and the legend, since both multiply their scale by this
		// factor.
		m_dTableFit = TableBlockFit(girders, org.x, org.y);
		// Each call returns the origin for the next girder, which stacks the blocks downwards.
		for (long g : girders)
			org = DrawCamberTables(&container, g, org.x, org.y);
	}
	if (o.m_Camber_Legend)
		// Under the diagram in either case: higher up it would sit on it.
		DrawCamberLegend(&container, o.m_Camber_Table ? m_dLegendX : 650 * s, 350 * s);
	// Reset so that a later page without tables draws its legend at full size.
	m_dTableFit = 1.0;
	if (o.m_Camber_GirderNumber)
		DrawGirderLabel(&container);
	*pPage << container;
}

void CCamberPage::DrawCamberDiagram(CDavaro* pDom)
{
	const CSheetOptions& o = Opt();
	const double s = GetScale();
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = GetGirderOfSheet(m_nCurGirder);
	if (pBridge == nullptr || pGir == nullptr || pBridge->GetGirdersu() == 0)
		return;
	const CDRect rtDraw = GetStd()->GetDogak()->GetRectDraw(s);
	CDavaro part(pDom);
	// The drawer sizes the diagram to its drawing area: the page's drawable width.
	part.SetDrawArea(CDRect(0, 0, rtDraw.right - rtDraw.left, (rtDraw.bottom - rtDraw.top) / 4));
	CVelmoDrawCamber drawer(GetStd()->GetDataManage());
	CDPoint ext;
	const CDPoint R = drawer.GetDrawRate(&part, &ext, m_nCurGirder);
	const double r = R.x > 0 ? R.x : 1.0;
	// The part is drawn r times too large and brought back by the 1 / r rescale below. Positions
	// added in between must therefore be multiplied by r, as the support marks are: with r = 2,
	// station 30000 is drawn at 60000 and returns to 30000.
	part.SetScaleDim(s * r);
	Env(&part, 40);
	drawer.AllDrawCamber(&part, m_nCurGirder, 0);
	Env(&part, 48);
	// Support marks 4 paper millimetres high once the part is back at the
	// sheet's scale (the triangle's size is paper size at the part's scale).
	for (long i = 0; i <= pBridge->m_nQtyJigan; ++i)
		part.Triangle(pGir->GetStationOnJijum(i) * r, 200, 0.0, 0, 4.0);
	part.RedrawByScale(1 / r, 1);
	// Lengths print at the sheet's (horizontal) scale; heights are drawn
	// larger by horizontal / vertical scale, texts and marks at paper size.
	const double dVer = o.m_Camber_ScaleVer > 0 ? o.m_Camber_ScaleVer : s;
	// With a horizontal scale of 200 and a vertical scale of 50, heights are drawn 200 / 50 = 4
	// times larger. The extent has to be recalculated afterwards, because the fit and the placing
	// use it.
	part.RedrawByHVScale(1.0, s / dVer, TRUE);
	part.SetCalcExtRect();
	CDRect e = part.GetExtRect();
	// A diagram larger than the space above the tables is shrunk into it,
	// texts with it, so that it stays on the sheet.
	const double dWidth = 0.9 * (rtDraw.right - rtDraw.left);
	// The diagram's upper edge goes 100 mm below the frame's, and its lower edge stays at 370 mm
	// or above, 20 mm over the tables' start at 350. The minimum of 1.0 keeps the factor positive
	// on a low sheet.
	const double dHeight = std::max(1.0, rtDraw.bottom - 100 * s - 370 * s);
	const double f = std::min(dWidth / std::max(1.0, e.right - e.left), dHeight / std::max(1.0, e.bottom - e.top));
	if (f < 1.0)
	{
		part.RedrawByScale(f, TRUE);
		part.SetCalcExtRect();
		e = part.GetExtRect();
	}
	if (part.GetEttCount() > 0)
	{
		const double cx = (rtDraw.left + rtDraw.right) / 2;
		// Centres the diagram across the sheet and puts its upper edge at rtDraw.bottom - 100 * s,
		// whatever its height.
		part.Move(cx - (e.left + e.right) / 2, rtDraw.bottom - (e.bottom - e.top) - 100 * s - e.top);
	}
	Place(pDom, part, 10, "솟음량");
}

// Returns the camber stations of girder nG inside the current range, or an empty list without
// girder or bridge. For type 0 it first sets the range to that girder's full length, a side effect
// on the members that callers must allow for.
std::vector<double> CCamberPage::MakeTableStations(long nG)
{
	std::vector<double> out;
	CPlateGirderApp* pGir = GetGirderOfSheet(nG);
	CDararIzidurApp* pBridge = GetBridge();
	if (pGir == nullptr || pBridge == nullptr)
		return out;
	if (Opt().m_Camber_Type == 0)
	{
		m_dStaStt = pGir->GetStationStt();
		m_dStaEnd = pGir->GetStationEnd();
	}
	const long n = pGir->GetQtyNodeCamber();
	for (long i = 0; i < n; ++i)
	{
		// The last node takes the station of the last support instead of its own.
		const double sta = i == n - 1 ? pGir->GetStationOnJijum(pBridge->m_nQtyJigan)
		                              : pGir->GetCamberByNode(i)->GetCamberStation();
		// Both ends are included, so a station exactly on a division point appears on both
		// neighbouring pages.
		if (sta >= m_dStaStt && sta <= m_dStaEnd)
			out.push_back(sta);
	}
	return out;
}

// Splits the stations of girder nG into tables of at most c columns, stacked downwards from (x0,
// y0), and returns the origin for the next girder. A column count of zero or less draws nothing
// and leaves the origin unchanged.
CDPoint CCamberPage::DrawCamberTables(CDavaro* pDom, long nG, double x0, double y0)
{
	const CSheetOptions& o = Opt();
	const std::vector<double> pts = MakeTableStations(nG);
	const long n = (long)pts.size();
	const long c = o.m_Camber_TableColumnCount;
	if (c <= 0)
		return CDPoint(x0, y0);
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = GetGirderOfSheet(nG);
	// Paper sizes of the tables, shrunk with the legend when they do not fit.
	const double s = GetScale() * m_dTableFit;
	const std::vector<CString> labels = GetRowLabels();
	const long R = (long)labels.size() + 1;
	const double h = 8 * s * o.m_Camber_RowHeight;
	const BOOL bMm = pBridge == nullptr || pBridge->m_cCamberUnitMm != 0;
	// Values are taken as millimetres; in centimetres 12.5 is printed as 1.250.
	const double f = bMm ? 1.0 : 0.1;
	const long T = (n + c - 1) / c;
	double y = y0;
	double yTop = y0, xLeft = x0, xRight = x0;
	// Upper edge of the girder's label over its first table, once drawn.
	bool bLabel = false;
	double dLabelTop = 0.0;
	for (long t = 0; t < T; ++t)
	{
		// The last table takes the remainder: 25 stations with c = 10 give 10, 10 and 5 columns.
		const long k = std::min(c, n - t * c);
		CGridDavaroEx grid(pDom);
		grid.SetScaleDim(s);
		Env(&grid, 32);
		grid.SetColumnCount(k + 1);
		grid.SetRowCount(R);
		grid.SetRowHeightAll(h);
		grid.SetColumnWidth(0, 70 * s);
		for (long j = 1; j <= k; ++j)
			grid.SetColumnWidth(j, 20 * s);
		grid.SetBasePoint(CDPoint(x0, y));
		grid.SetTextMatrix(0, 0, "구        분", 9);
		for (long r = 1; r < R; ++r)
			grid.SetTextMatrix(r, 0, labels[(size_t)r - 1], 10);
		for (long j = 1; j <= k; ++j)
		{
			CString t1;
			// Numbering runs on through the tables, so the first column of the second one is 11
			// when c is 10.
			t1.Format("%d", (int)(t * c + j));
			grid.SetTextMatrix(0, j, t1, 9);
			for (long r = 1; r < R; ++r)
			{
				double v = pGir ? pGir->GetCamberByStation(pts[(size_t)(t * c + j - 1)], r - 1) * f : 0.0;
				// A value that rounds to nought is written without a sign.
				if (std::fabs(v) < 0.0005)
					v = 0.0;
				t1.Format("%.3f", v);
				grid.SetTextMatrix(r, j, t1, 9);
			}
		}
		grid.Draw();
		Env(&grid, 33);
		grid.DrawOutLine();
		const CDRect rt = grid.GetRect();
		// Unit over the table's right end.
		Env(&grid, 32);
		const CString sUnit = bMm ? "단위(mm)" : "단위(cm)";
		grid.SetTextAlignHorz(0);
		grid.TextOut(rt.right - grid.GetTextWidth(sUnit) - s, rt.bottom + s + grid.GetTextHeight() / 2, sUnit);
		if (t == 0)
		{
			yTop = rt.bottom;
			xLeft = rt.left;
		}
		xRight = std::max(xRight, rt.right);
		if (t == 0 && o.m_Camber_AllGirderFull)
		{
			CDavaro label(pDom);
			label.SetScaleDim(s);
			Env(&label, 1);
			label.SetTextAlignHorz(6);
			CString sLabel;
			sLabel.Format("(GIRDER %d)", (int)(nG + 1));
			label.TextOut((rt.left + rt.right) / 2, rt.bottom + 3 * s, sLabel);
			label.SetCalcExtRect();
			bLabel = label.GetEttCount() > 0;
			dLabelTop = label.GetExtRect().bottom;
			Place(pDom, label, nG + 41, sLabel);
		}
		// Gives 50, 70, 110 and 170 for the first four tables.
		const long nID = 10 * t * (t + 1) + 50;
		CString sName;
		sName.Format("솟음량 테이블 %d", (int)(10 * t * (t + 1)));
		Place(pDom, grid, nID, sName);
		y -= R * h + 10 * s;
	}
	if (nG == 0 && o.m_Camber_AllGirderFull)
	{
		CDavaro title(pDom);
		title.SetScaleDim(s);
		Env(&title, 1);
		title.SetTextAlignHorz(6);
		title.TextOut((xLeft + xRight) / 2, yTop + 5 * s, "솟 음 량");
		// The first girder's label stands in the same place: the title goes
		// above it.
		title.SetCalcExtRect();
		const CDRect rtTitle = title.GetExtRect();
		if (bLabel && title.GetEttCount() > 0 && rtTitle.top < dLabelTop + s)
			title.Move(0.0, dLabelTop + s - rtTitle.top);
		Place(pDom, title, 40, "솟음량 테이블 제목");
	}
	// Together with the gap already subtracted after the last table, this leaves 20 mm before the
	// next girder's block, as TableBlockFit assumes.
	return CDPoint(x0, y - 10 * s);
}

void CCamberPage::DrawCamberLegend(CDavaro* pDom, double x, double y)
{
	using namespace CamberPageLocal;
	const CSheetOptions& o = Opt();
	const double s = GetScale() * m_dTableFit;
	const std::vector<CString> labels = GetRowLabels();
	// The row set is recognised by its count, so a change in the number of kTURows must be
	// repeated here.
	const BOOL bTU = labels.size() == 11;
	const long R = (long)labels.size() + 1;
	const double h = 8 * s * o.m_Camber_RowHeight;
	CDavaro part(pDom);
	part.SetScaleDim(s);
	CGridDavaroEx grid(&part);
	Env(&grid, 32);
	grid.SetColumnCount(3);
	grid.SetRowCount(R);
	grid.SetRowHeightAll(h);
	grid.SetColumnWidth(0, 30 * s);
	grid.SetColumnWidth(1, 30 * s);
	grid.SetColumnWidth(2, 70 * s);
	grid.SetTextMatrix(0, 0, "범        례", 9);
	grid.SetMergeCol(0, 0, 2);
	grid.SetTextMatrix(1, 0, "계산 솟음량", 9);
	// Last row of the calculated group; the stage rows follow. Plate girders merge rows 1 to 5 and
	// 6 to 9, the other set rows 1 to 7 and 8 to 11.
	const long nSplit = bTU ? 7 : 5;
	grid.SetMergeRow(1, nSplit, 0);
	grid.SetMergeRow(nSplit + 1, R - 1, 0);
	grid.SetTextMatrix(nSplit + 1, 0, "시공 단계별\n솟음량", 9);
	for (long r = 1; r < R; ++r)
		grid.SetTextMatrix(r, 2, labels[(size_t)r - 1], 10);
	grid.Draw();
	Env(&grid, 33);
	grid.DrawOutLine();
	part << grid;
	const LegendStyle* st = bTU ? kTUStyles : kPlateStyles;
	for (long r = 1; r < R; ++r)
	{
		const LegendStyle& ls = st[r - 1];
		if (ls.nVariant >= 0)
			Env(&part, 32, ls.nVariant, ls.nColour);
		else
			part.SetLineColor(ls.nColour);
		// The sample lies in the middle column, which runs from 30 to 60 mm, with 5 mm free at
		// each side. Its height is the middle of row r: for r = 1 and h = 8 mm, 12 mm below the
		// upper edge.
		part.LineTo(35 * s, -(r + 0.5) * h, 55 * s, -(r + 0.5) * h);
	}
	// Grid and samples are laid out from the origin and moved together, so they stay aligned.
	part.Move(x, y);
	Place(pDom, part, 20, "범례");
}

void CCamberPage::DrawGirderLabel(CDavaro* pDom)
{
	const CSheetOptions& o = Opt();
	// With all girders on one sheet a single number would be wrong; DrawCamberTables labels each
	// girder's first table instead.
	if (o.m_Camber_Type == 0 && o.m_Camber_AllGirderFull)
		return;
	const double s = GetScale();
	const CDRect rtDraw = GetStd()->GetDogak()->GetRectDraw(s);
	CDavaro part(pDom);
	Env(&part, 1);
	part.SetTextAlignHorz(6);
	CString t;
	t.Format("(GIRDER %d)", m_nCurGirder + 1);
	part.TextOut((rtDraw.left + rtDraw.right) / 2, 545 * s, t);
	Env(&part, 52);
	part.LineTo(380 * s, 540 * s, 440 * s, 550 * s);
	Place(pDom, part, 30, "거더번호");
}
