// The detail steps' scallop figure and the two horizontal-stiffener end
// details (at a web splice, at a vertical stiffener).
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/DrawDanmyunCommon.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/WebHStiff.h"

#include <cmath>

using namespace danmyun_common;

namespace danmyun_scallop
{
// Draws the scallop figure and two details of horizontal stiffener ends, one at a web splice and
// one at a vertical stiffener. DrawInputScallop hands one radius to an outline and a dimension
// routine, which both ask FigureSize for the same half height and flange width. The stiffener
// details show the web as two lines at y = 0 and y = tw, with the stiffener on the negative side
// and everything mirrored about x = 0. Their sizes come from StiffWidth, SpliceOf and EndValues,
// which fall back to defaults or zeros, so both details still draw without a Bx. DrawInputHStiff
// stacks the two.
constexpr long kScEnvBolt = 28;
constexpr long kScEnvCentre = 36;
constexpr long kScEnvBreak = 37;
// Break lines at the library's default size (factor 1 of its zig-zag): a
// plain break across the scallop figure's top, a cut-end break at the ends
// of the stiffener figures.
constexpr long kScBreakKindGen = 0;
constexpr long kScBreakKindEnd = 1;
constexpr double kScBreakFactor = 1.0;
constexpr double kScWebHalf = 6.0;     // the figure's web, 12 thick
constexpr double kScFlange = 24.0;     // the figure's flange thickness
constexpr double kScHalfLength = 350.0;
constexpr double kScDefaultPlate = 505.0;
// The six Bx kinds that bound a horizontal stiffener's panel.
constexpr uint64_t kScPanelMask = BX_STT_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_SPLICE;

// Without a Bx the bridge is used directly, so callers must have checked pBridge first. The result
// can still be null, which StiffWidth accepts.
CPlateGirderApp* GirderOf(CDararIzidurApp* pBridge, CPlateBasicIndex* pBx)
{
	return pBx ? pBx->GetGirder() : pBridge->GetGirder(-1);
}

// B, D and S of the detail record (gap to the vertical stiffener, width
// left at the snip, gap to the splice plate).
struct HStiffEnd
{
	double B = 0, D = 0, S = 0;
};

HStiffEnd EndValues(CDararIzidurApp* pBridge)
{
	// Without a detail record all three values stay zero: the gaps close and the snip runs right
	// up to the web.
	HStiffEnd e;
	CPlateGirderApp* pCL = pBridge->GetGirder(-1);
	const CPlateSangSeDo* pS = pCL ? pCL->GetSangse() : nullptr;
	if (pS != nullptr)
	{
		e.B = pS->m_dHStiffDetail[0];
		e.D = pS->m_dHStiffDetail[1];
		e.S = pS->m_dHStiffDetail[2];
	}
	return e;
}

// The panel's horizontal stiffener width, or the figure's default; the
// finder's Bx through pPanelBx.
double StiffWidth(CPlateGirderApp* pGir, CPlateBasicIndex* pBx, double dDefault, CPlateBasicIndex** pPanelBx = nullptr)
{
	CPlateBasicIndex* pLast = nullptr;
	if (pGir != nullptr && pBx != nullptr)
	{
		// A backward walk from the Bx itself: the panel it lies in.
		CPlateBxFinder f(pGir);
		pLast = f.GetBxLast(kScPanelMask, pBx, nullptr, TRUE, TRUE);
	}
	// Written even when no panel was found, so the caller gets null and not a stale pointer.
	if (pPanelBx != nullptr)
		*pPanelBx = pLast;
	const CWebHStiff* pH = pLast ? pLast->GetWebHStiff() : nullptr;
	// A width of zero or less counts as not entered and gives way to the default.
	return pH != nullptr && pH->m_dWidth[0] > 0.0 ? pH->m_dWidth[0] : dDefault;
}

// The web splice values of a Bx: mA, mC, mT and the plate length P.
struct SpliceValues
{
	// The defaults fit together: mB = 2, mC = 85, mC1 = 85 and mA = 40 in SpliceOf's formula give
	// (170 + 42.5 + 40) * 2 = 505.
	double mA = 40.0, mC = 85.0, mT = 10.0, P = kScDefaultPlate;
	bool bFound = false;
};

SpliceValues SpliceOf(CPlateBasicIndex* pBx)
{
	SpliceValues v;
	CPlateSplice* pSp = pBx ? pBx->GetSplice() : nullptr;
	if (pSp == nullptr)
		return v;
	// mA and mC replace their defaults one by one, even if the splice is otherwise incomplete and
	// bFound stays false.
	if (pSp->mA != 0.0)
		v.mA = pSp->mA;
	if (pSp->mC != 0.0)
		v.mC = pSp->mC;
	// The plate length needs both mB and mC; if either is zero, mT and P keep their defaults.
	if (pSp->mB * pSp->mC != 0.0)
	{
		v.mT = pSp->mT;
		// Half a plate is mB pitches of mC, half the middle gap mC1 and the edge distance mA. With
		// 3, 75, 90 and 40 that is 225 + 45 + 40 = 310, so P = 620.
		v.P = (pSp->mB * pSp->mC + pSp->mC1 / 2 + pSp->mA) * 2;
		v.bFound = true;
	}
	return v;
}

// The scallop figure's sizes, from the first girder at the first support:
// half its height there and its flange width.  False without that Bx.
bool FigureSize(CDataManage* pDM, double& h, double& b)
{
	const DanmyunFirstSupport first = DanmyunFirstSupportAt(pDM);
	if (first.pBx == nullptr)
		return false;
	h = first.pGir->GetHeightGirderByJijum(0, 1) / 2;
	b = first.pGir->GetWidthOnStation(first.pBx->GetStation(), 0, 1);
	return true;
}
}  // namespace danmyun_scallop

// ---- scallop -------------------------------------------------------------------------------

void CVelmoDrawDanmyun::DrawInputScallop(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pCL = pBridge ? pBridge->GetGirder(-1) : nullptr;
	if (pDom == nullptr || pCL == nullptr || pCL->GetSangse() == nullptr)
		return;
	const double r = pCL->GetSangse()->m_dScallop[0];
	CDavaro dom(pDom);
	// Outline and dimensions must get the same radius, because the R arrow's tip is computed from
	// it.
	DrawScallopGen(&dom, r);
	DimScallopGen(&dom, r);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawScallopGen(CDavaro* pDom, double dRadius)
{
	using namespace danmyun_scallop;
	double h = 0.0, b = 0.0;
	if (pDom == nullptr || !danmyun_scallop::FigureSize(m_pDataManage, h, b))
		return;
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	// Each pass draws one side: along the flange to the web face, up to the cut at h, then the
	// stiffener's outer edge at 0.75 of b. For b = 400 the edges are at -300 and 300, on a flange
	// from -400 to 400.
	for (double sgn : {-1.0, 1.0})
	{
		dom.MoveTo(0.0, 0.0);
		dom.LineToEx(sgn * kScWebHalf, 0.0, -1);
		dom.LineToEx(0.0, h, -1);
		dom.LineTo(sgn * 0.75 * b, 0.0, sgn * 0.75 * b, h);
	}
	dom.Rectangle(-b, 0.0, b, -kScFlange);
	// Each arc is centred where a web face meets the flange and sweeps a quarter circle on its own
	// side, up and away from the web.
	dom.Arc(-kScWebHalf, 0.0, dRadius, 90.0, 90.0);
	dom.Arc(kScWebHalf, 0.0, dRadius, 0.0, 90.0);
	DanmyunStyle(m_pDataManage, &dom, kScEnvBreak);
	// The break line lies at h because only half the girder height is shown.
	dom.CutLightning(-b, h, b, h, kScBreakKindGen, kScBreakFactor);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DimScallopGen(CDavaro* pDom, double dRadius)
{
	double h = 0.0, b = 0.0;
	if (pDom == nullptr || !danmyun_scallop::FigureSize(m_pDataManage, h, b))
		return;
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	const CString sStiff = "보강재 (t = 두께)";
	double w = dom.GetTextWidth(sStiff, 0);
	dom.CircleArrow(b / 2, h / 2, w, w, 0, sStiff, CString(), 0);
	*pDom << dom;
	// The point at 45 degrees on the right-hand arc: a radius of 35 gives about (30.7, 24.7), the
	// 6 being half the web.
	const CDPoint p(dRadius * std::sqrt(0.5) + danmyun_scallop::kScWebHalf, dRadius * std::sqrt(0.5));
	w = dom.GetTextWidth("  R  ", 0);
	dom.GiSiArrowExtend(p.x, p.y, w, w, 0, "  R  ", CString(), 0);
	// Turns the arrow about its own tip so that it lies along the radius. The stiffener label has
	// already gone to pDom by then.
	dom.Rotate(p, CDPoint(1.0, 1.0).Unit());
	*pDom << dom;
	const double w1 = dom.GetTextWidth(" Web ", 0), w2 = dom.GetTextWidth(" Flange ", 0);
	dom.GiSiArrowExt(danmyun_scallop::kScWebHalf, h / 2, w1, w1, 1, " Web ", CString(), 0);
	dom.GiSiArrowExt(b / 2, -danmyun_scallop::kScFlange, w1, w2, 7, " Flange ", CString(), 0);
	*pDom << dom;
}

// ---- horizontal stiffener ends --------------------------------------------------------------

void CVelmoDrawDanmyun::DrawInputHStiff(CDavaro* pDom, CPlateBasicIndex* pBxSplice, CPlateBasicIndex* pBxVStiff,
                                        double dDimScale, bool bReserved)
{
	(void)bReserved;
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	DrawHStiff_withSplice(&dom, pBxSplice, dDimScale, true);
	// Lifts the splice detail by 600 before it is handed over; the vertical stiffener detail then
	// takes the origin below it.
	dom.Move(0, 600);
	*pDom << dom;
	DrawHStiff_withVStiff(&dom, pBxVStiff, dDimScale, true);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawHStiff_withSplice(CDavaro* pDom, CPlateBasicIndex* pBx, double dDimScale, bool bLabels)
{
	using namespace danmyun_scallop;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = GirderOf(pBridge, pBx);
	CPlateBasicIndex* pPanel = nullptr;
	const double Wh = StiffWidth(pGir, pBx, 140.0, &pPanel);
	// The web thickness comes from the panel's Bx, then from the given Bx, and is zero with
	// neither, which lays the two web lines on each other.
	const double tw = pPanel ? DanmyunPlateThick(pPanel, kDanRowWeb) : (pBx ? DanmyunPlateThick(pBx, kDanRowWeb) : 0.0);
	const SpliceValues sp = SpliceOf(pBx);
	const HStiffEnd e = EndValues(pBridge);
	// E is half the drawn length and leaves two stiffener widths beyond a full plate length: 140
	// and 505 give 785.
	const double P = sp.P, E = 2 * Wh + P;
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	dom.LineTo(-E, tw, E, tw);
	dom.LineTo(-E, 0, E, 0);
	dom.Rectangle(-P / 2, tw + sp.mT, P / 2, tw);
	dom.Rectangle(-P / 2, -sp.mT, P / 2, 0);
	for (double sgn : {-1.0, 1.0})
	{
		// The stiffener stops S short of the splice plate. The snip then drops Wh - D over an
		// equal run, hence 45 degrees: Wh = 140, D = 40, S = 25 and P = 505 take it from (377.5,
		// -140) to (277.5, -40).
		const double xEnd = P / 2 + e.S;
		dom.LineTo(sgn * E, -Wh, sgn * (Wh - e.D + xEnd), -Wh);
		dom.LineTo(sgn * (Wh - e.D + xEnd), -Wh, sgn * xEnd, -e.D);
		dom.LineTo(sgn * xEnd, -e.D, sgn * xEnd, 0);
	}
	// Three bolts are drawn in each half whatever mB is, counted inwards from the plate's edge.
	// With the default values the left ones stand at -212.5, -127.5 and -42.5.
	for (int i = 0; i < 3; ++i)
		for (double x : {-P / 2 + sp.mA + i * sp.mC, P / 2 - sp.mA - i * sp.mC})
		{
			// The style is set again for every bolt because the centre line below switches it.
			DanmyunStyle(m_pDataManage, &dom, kScEnvBolt);
			dom.Rectangle(x - 15, tw + sp.mT, x + 15, tw + sp.mT + 10);
			dom.Rectangle(x - 9, tw + sp.mT, x + 9, -65);
			dom.Rectangle(x - 15, -sp.mT, x + 15, -sp.mT - 10);
			DanmyunStyle(m_pDataManage, &dom, kScEnvCentre);
			dom.LineTo(x, tw + sp.mT + 20, x, -75);
		}
	DanmyunStyle(m_pDataManage, &dom, kScEnvBreak);
	for (double x : {-E, E})
		dom.CutLightning(x, -Wh - dom.Always(5), x, tw + dom.Always(5), kScBreakKindEnd, kScBreakFactor);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	dom.SetScaleDim(dDimScale);
	dom.SetDirection("TOP");
	double w = dom.GetTextWidth("수평보강재", 0);
	dom.GiSiArrowExtend(-E / 2, -tw, w, -w, 3, "수평보강재", CString(), 0);
	w = dom.GetTextWidth("복부 이음판", 0);
	dom.GiSiArrowExtend(P / 2 - dom.Always(1), tw + sp.mT, w, w, 1, "복부 이음판", CString(), 0);
	dom.SetDirection("BOTTOM");
	// Measures the left-hand gap, from the stiffener's end to the edge of the splice plate.
	dom.DimMoveTo(-(P / 2 + e.S), 0, 0);
	if (bLabels)
		dom.DimLineToOverExtend(e.S, 0, "S", DanmyunComma(e.S), 1);
	else
		dom.DimLineToOver(e.S, 0, DanmyunComma(e.S), 1);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawHStiff_withVStiff(CDavaro* pDom, CPlateBasicIndex* pBx, double dDimScale, bool bLabels)
{
	using namespace danmyun_scallop;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = GirderOf(pBridge, pBx);
	const double Wh = StiffWidth(pGir, pBx, 130.0);
	const double tw = pBx ? DanmyunPlateThick(pBx, kDanRowWeb) : 0.0;
	double P = kScDefaultPlate;
	if (pGir != nullptr)
	{
		CPlateBxFinder f(pGir);
		const SpliceValues sp = SpliceOf(pBx);
		// The splice length is used only if the girder has a splice and this Bx carries a complete
		// one; otherwise P stays 505. P affects nothing here but the drawn length.
		if (f.GetBxFirst(BX_SPLICE, nullptr, nullptr, 1, 1) != nullptr && sp.bFound)
			P = sp.P;
	}
	// With labels the figure is sized from plate and stiffener, 505 + 2 * 130 = 765 to each side;
	// without them it has a fixed half length.
	const double E = bLabels ? P + 2 * Wh : kScHalfLength;
	const HStiffEnd e = EndValues(pBridge);
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	dom.LineTo(-E, tw, E, tw);
	dom.LineTo(-E, 0, E, 0);
	// The vertical stiffener, 12 thick; the 6 in the x values below is its half thickness.
	dom.Rectangle(-6, 0, 6, -150);
	for (double sgn : {-1.0, 1.0})
	{
		// The same 45 degree snip as at the splice, but held off the vertical stiffener's face by
		// B. Wh = 130, D = 30 and B = 35 take it from (141, -130) to (41, -30).
		dom.LineTo(sgn * E, -Wh, sgn * (Wh - e.D + e.B + 6), -Wh);
		dom.LineTo(sgn * (Wh - e.D + e.B + 6), -Wh, sgn * (e.B + 6), -e.D);
		dom.LineTo(sgn * (e.B + 6), -e.D, sgn * (e.B + 6), 0);
	}
	DanmyunStyle(m_pDataManage, &dom, kScEnvBreak);
	for (double x : {-E, E})
		dom.CutLightning(x, -Wh - dom.Always(5), x, tw + dom.Always(5), kScBreakKindEnd, kScBreakFactor);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	dom.SetScaleDim(dDimScale);
	// The letters are extra: the plain numbers after this block are drawn in both cases.
	if (bLabels)
	{
		dom.SetDirection("RIGHT");
		dom.DimMoveTo(e.B + 6, -e.D, 0);
		dom.DimLineToOverExtend(e.D, 0, "D", DanmyunComma(e.D), 1);
		dom.SetDirection("BOTTOM");
		dom.DimMoveTo(6, -e.D, 0);
		dom.DimLineToExtend(e.B, 0, "B", DanmyunComma(e.B), 1, 0);
	}
	dom.SetDirection("TOP");
	// The chain B, 12, B spans the gap between the two stiffener ends. The first text is passed
	// with the move, so the first step has an empty one.
	dom.DimMoveTo(-6 - e.B, tw, 0, DanmyunComma(e.B));
	dom.DimLineTo(e.B, 0, CString());
	dom.DimLineTo(12, 0, DanmyunComma(12));
	dom.DimLineToOver(e.B, 0, DanmyunComma(e.B));
	dom.SetDirection("RIGHT");
	dom.DimMoveTo(E, -Wh, 0);
	// Wh - D and D add up to the full width Wh, which is given again in the outer row.
	dom.DimLineTo(Wh - e.D, 0, DanmyunComma(Wh - e.D));
	dom.DimLineToOver(e.D, 0, DanmyunComma(e.D));
	dom.DimMoveTo(E, -Wh, 1);
	dom.DimLineTo(Wh, 1, DanmyunComma(Wh));
	// The two 45-degree snips.
	dom.SetDirection("TOP");
	const CString s45 = DanmyunComma(45);
	// Both arcs are centred on the snip's inner corner with the snip's run as radius. The left one
	// sweeps from the snip at 225 degrees to straight down at 270, the right one from 270 to its
	// snip at 315.
	dom.DimArcMoveTo(-6 - e.B, -e.D, Wh - e.D, 225.0, 1, s45);
	dom.DimArcLineTo(45.0, 1, s45);
	dom.DimArcMoveTo(e.B + 6, -e.D, Wh - e.D, 270.0, 1, s45);
	dom.DimArcLineTo(45.0, 1, s45);
	dom.SetDirection("BOTTOM");
	dom.DimMoveTo(-6 - e.B, -Wh, 1);
	// The clear distance between the two stiffener ends; B = 35 gives 82.
	dom.DimLineTo(2 * e.B + 12, 1, DanmyunComma(2 * e.B + 12));
	double w = dom.GetTextWidth("수평보강재", 0);
	dom.GiSiArrowExtend(-E / 2, -tw, w, -w, 3, "수평보강재", CString(), 0);
	w = dom.GetTextWidth("수직보강재", 0);
	dom.GiSiArrowExtend(0, -tw, w, w, 1, "수직보강재", CString(), 0);
	*pDom << dom;
}
