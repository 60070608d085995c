// The detail figure of a girder field splice seen from above: the upper
// and the lower flange splice with their plates, fillers, the girder plates
// meeting at the joint with break lines, the web in plan, titles and the
// bolt-pattern dimension chains.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/foundation/figures/VelmoDrawEtc.h"
#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/girder/PlateSplice.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace DrawPyungSpliceDetailLocal
{
constexpr double kPreviewScale = 20.0;
constexpr double kLowerGapWithoutHeight = 1300.0;
// The slope of a flange width change: 1 across to 2.5 along.
constexpr double kTaperAlong = 2.5;

struct FlangeKinds
{
	long nOuter, nInner, nOuterVariant, nInnerVariant, nWebVariant;
	uint64_t dwFlag;
	const char* szTitle;
};
const FlangeKinds kUpper = {15, 16, 0, 5, 5, BX_UPPERFLANGE, "상부 플랜지"};
const FlangeKinds kLower = {19, 20, 5, 0, 0, BX_LOWERFLANGE, "하부 플랜지"};

// Length of the flange splice plate along the girder.
double PlateLength(const CPlateSplice* p, BOOL bUpper)
{
	return bUpper ? 2.0 * (p->uB * p->uC + p->uA) + p->uC1 : 2.0 * (p->dB * p->dC + p->dA) + p->dC1;
}

double NarrowWidth(CPlateBasicIndex* pBx, BOOL bUpper)
{
	CPlateGirderApp* pGir = pBx->GetGirder();
	const double sta = pBx->GetStation();
	return std::min(pGir->GetWidthOnStation(sta, bUpper, FALSE), pGir->GetWidthOnStation(sta, bUpper, TRUE));
}
}  // namespace DrawPyungSpliceDetailLocal

void CVelmoDrawPyung::DrawInputDetSplicePyung(CDavaro* pDom, long nG, long nSplice)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetGirder(nG) == nullptr)
		return;
	CPlateBasicIndex* pBx = pBridge->GetGirder(nG)->GetBxBySpliceNoSPType(nSplice);
	if (pBx == nullptr)
		return;
	CDavaro dom(pDom);
	dom.SetScaleDim(DrawPyungSpliceDetailLocal::kPreviewScale);
	DrawUpperFlangeSplice(&dom, pBx, 0.0, 0.0, TRUE, 0, 0, TRUE);
	dom.SetCalcExtRect();
	const CDRect r = dom.GetExtRect();
	const double H = std::fabs(r.bottom - r.top);
	DrawLowerFlangeSplice(&dom, pBx, 0.0, H, TRUE, 0, 0, TRUE);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawUpperFlangeSplice(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy, BOOL bTitle,
                                            int bNumeric, int bSimple, BOOL bDims)
{
	DrawFlangeSpliceFigure(pDom, pBx, TRUE, dx, dy, bTitle, bNumeric, bSimple, bDims);
}

void CVelmoDrawPyung::DrawLowerFlangeSplice(CDavaro* pDom, CPlateBasicIndex* pBx, double dx, double dy, BOOL bTitle,
                                            int bNumeric, int bSimple, BOOL bDims)
{
	DrawFlangeSpliceFigure(pDom, pBx, FALSE, dx, dy, bTitle, bNumeric, bSimple, bDims);
}

void CVelmoDrawPyung::DrawFlangeSpliceFigure(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bUpper, double /*dx*/,
                                             double dy, BOOL bTitle, int bNumeric, int bSimple, BOOL bDims)
{
	using namespace DrawPyungSpliceDetailLocal;
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr || pBx->GetSplice() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	CPlateSplice* pSp = pBx->GetSplice();
	const FlangeKinds& K = bUpper ? kUpper : kLower;
	CDelvoOptionStd* pOpt = m_pDataManage != nullptr ? m_pDataManage->GetOptionStd() : nullptr;
	CDavaro dom(pDom);
	// Only the lower figure moves down, and only in the full form.
	CDPoint shift(0.0, 0.0);
	if (!bUpper && !bSimple)
		shift = dy == 0.0 ? CDPoint(0.0, -kLowerGapWithoutHeight) : CDPoint(0.0, -dy - 5.0 * dom.GetScaleDim());

	CPlatePieceObject outer(pGir, K.nOuter, nullptr, 0, 0, 1);
	pSp->CreatePlatePieceObj(&outer, 1, 1, 0, 1, 0);
	draw_pyung::SetEnv(m_pDataManage, &dom, 22, K.nOuterVariant);
	outer.DrawPieceOutline(&dom, pOpt, 1);
	auto innerL = std::make_unique<CPlatePieceObject>(pGir, K.nInner, nullptr, 0, 0, 1);
	auto innerR = std::make_unique<CPlatePieceObject>(pGir, K.nInner, nullptr, 0, 0, 1);
	pSp->CreatePlatePieceObj(innerL.get(), 1, 1, -1, 1, 0);
	pSp->CreatePlatePieceObj(innerR.get(), 1, 1, 1, 1, 0);
	draw_pyung::SetEnv(m_pDataManage, &dom, 22, K.nInnerVariant);
	innerL->DrawPieceOutline(&dom, pOpt, 1);
	innerR->DrawPieceOutline(&dom, pOpt, 1);
	DrawGirderForSplice(&dom, pBx, bUpper, FALSE);
	draw_pyung::SetEnv(m_pDataManage, &dom, 40);
	if (bTitle)
		dom.TextOut(0.0, 8.0 * dom.GetScaleDim(), CString(K.szTitle));
	if (bDims)
		DimFlangeSplice(&dom, pBx, bUpper, bNumeric, bSimple);
	CGlobarOption* pGlobal = draw_pyung::GlobalOptionOf(m_pDataManage);
	const BOOL bBaseOnSide =
	    pGlobal != nullptr && (bUpper ? pGlobal->GetDesignHeigtBaseUpper() : pGlobal->GetDesignHeigtBaseLower());
	CVelmoDrawEtc etc(m_pDataManage);
	// The upper flange's fillers go on the outer plate when the design
	// height is measured on that face; the lower flange's the other way.
	if ((bBaseOnSide != 0) == (bUpper != 0))
		etc.DrawFillerSpliceRect(&dom, pBx, K.dwFlag, &outer, FALSE);
	else
	{
		etc.DrawFillerSpliceRect(&dom, pBx, K.dwFlag, innerL.get(), FALSE);
		etc.DrawFillerSpliceRect(&dom, pBx, K.dwFlag, innerR.get(), FALSE);
	}
	dom.Move(shift.x, shift.y);
	*pDom << dom;

	// The web plates in plan, centred on the flange.
	CDavaro web(pDom);
	draw_pyung::SetEnv(m_pDataManage, &web, 22, K.nWebVariant);
	for (long nSide : {-1L, 1L})
	{
		CPlatePieceObject plate(pGir, 1000, nullptr, 0, 0, 1);
		pSp->CreatePlatePieceObj(&plate, 0, 0, nSide, 1, 0);
		plate.DrawPieceOutline(&web, pOpt, 1);
	}
	BOOL bThickerBefore = TRUE;
	if (pBx->IsFiller(BX_WEB, bThickerBefore))
		for (long nSide : {-1L, 1L})
		{
			CPlatePieceObject filler(pGir, 1001, nullptr, 0, 0, 1);
			pSp->CreatePlatePieceObj(&filler, 0, 0, nSide, 1, 0);
			etc.DrawFillerSpliceRect(&web, pBx, BX_WEB, &filler, TRUE);
		}
	web.Move(shift.x, shift.y - NarrowWidth(pBx, bUpper) / 2.0);
	*pDom << web;
}

void CVelmoDrawPyung::DrawGirderForSplice(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bUpper, BOOL bOption)
{
	using namespace DrawPyungSpliceDetailLocal;
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr || pBx->GetSplice() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const double sta = pBx->GetStation();
	const double L = PlateLength(pBx->GetSplice(), bUpper);
	CDavaro dom(pDom);
	const double s = dom.GetScaleDim();
	const double X = (10.0 * s + L) / 2.0;
	const double w1 = pGir->GetWidthOnStation(sta, bUpper, FALSE);
	const double w2 = pGir->GetWidthOnStation(sta, bUpper, TRUE);
	const double Wf = std::min(w1, w2);
	draw_pyung::SetEnv(m_pDataManage, &dom, 22, 0);
	dom.LineTo(0.0, Wf / 2.0, 0.0, -Wf / 2.0);

	CDavaro edges(&dom);
	for (double sign : {1.0, -1.0})
	{
		if (w1 == w2)
		{
			edges.LineTo(-X, sign * w1 / 2.0, X, sign * w1 / 2.0);
			continue;
		}
		// The narrower plate runs straight to the joint; the wider one
		// narrows to it along the taper, met where the taper crosses its edge.
		const BOOL bLeftWide = w1 > w2;
		const double wWide = std::max(w1, w2);
		const double xFar = bLeftWide ? -X : X;
		const double xNarrowEnd = bLeftWide ? X : -X;
		const CDPoint dir = CDPoint(bLeftWide ? -kTaperAlong : kTaperAlong, 1.0) / std::sqrt(7.25);
		const CDPoint start(0.0, Wf / 2.0);
		// Where the taper line from the joint reaches the wider edge.
		const double t = (wWide / 2.0 - start.y) / dir.y;
		const CDPoint meet = start + dir * t;
		edges.LineTo(0.0, sign * Wf / 2.0, xNarrowEnd, sign * Wf / 2.0);
		edges.LineTo(xFar, sign * wWide / 2.0, meet.x, sign * meet.y);
		edges.LineTo(meet.x, sign * meet.y, 0.0, sign * Wf / 2.0);
	}
	const double h = std::max(w1, w2) / 2.0 + 3.0 * s;
	edges.TrimByLineOnSide(CDPoint(-X, -h), CDPoint(-X, h), -1);
	edges.TrimByLineOnSide(CDPoint(X, -h), CDPoint(X, h), 1);
	dom << edges;
	draw_pyung::SetEnv(m_pDataManage, &dom, 37);
	dom.CutLightning(-X, -h, -X, h);
	dom.CutLightning(X, -h, X, h);

	const CPlateFactChain* pWebAfter = pBx->GetFactChain(2, TRUE);
	const CPlateFactChain* pWebBefore = pBx->GetFactChain(2, FALSE);
	const double t1 = pWebAfter != nullptr && pWebBefore != nullptr ? pWebBefore->m_dThick : 0.0;
	const double t2 = pWebAfter != nullptr ? pWebAfter->m_dThick : 0.0;
	const long nVariant = bUpper && !bOption ? 5 : 0;
	draw_pyung::SetEnv(m_pDataManage, &dom, 22, nVariant);
	dom.LineTo(-X, t1 / 2.0, 0.0, t1 / 2.0);
	dom.LineTo(-X, -t1 / 2.0, 0.0, -t1 / 2.0);
	const double tMax = std::max(t1, t2);
	dom.LineTo(0.0, -tMax / 2.0, 0.0, tMax / 2.0);
	if (bOption)
		draw_pyung::SetEnv(m_pDataManage, &dom, 22, 5);
	dom.LineTo(0.0, t2 / 2.0, X, t2 / 2.0);
	dom.LineTo(0.0, -t2 / 2.0, X, -t2 / 2.0);
	dom.Move(0.0, -Wf / 2.0);
	*pDom << dom;
}

void CVelmoDrawPyung::DimUpperSplice(CDavaro* pDom, CPlateBasicIndex* pBx, int bNumeric, int bSimple)
{
	DimFlangeSplice(pDom, pBx, TRUE, bNumeric, bSimple);
}

void CVelmoDrawPyung::DimLowerSplice(CDavaro* pDom, CPlateBasicIndex* pBx, int bNumeric, int bSimple)
{
	DimFlangeSplice(pDom, pBx, FALSE, bNumeric, bSimple);
}

void CVelmoDrawPyung::DimFlangeSplice(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bUpper, int bNumeric, int bSimple)
{
	using namespace DrawPyungSpliceDetailLocal;
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr || pBx->GetSplice() == nullptr)
		return;
	const CPlateSplice* p = pBx->GetSplice();
	const double A = bUpper ? p->uA : p->dA;
	const long B = bUpper ? p->uB : p->dB;
	const double C = bUpper ? p->uC : p->dC;
	const double C1 = bUpper ? p->uC1 : p->dC1;
	const long E = bUpper ? p->uE : p->dE;
	const double F = bUpper ? p->uF : p->dF;
	const double W = bUpper ? p->uW : p->dW;
	const char cf = bUpper ? 'u' : 'd';
	const auto label = [cf](const char* sz) {
		CString s;
		s.Format("%c%s", cf, sz);
		return s;
	};
	const auto comma = [](double v) { return CProgramSettingMng::Comma(v); };
	const double L = PlateLength(p, bUpper);
	const double Wf = NarrowWidth(pBx, bUpper);
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, 40);
	dom.SetScaleDim(kPreviewScale);
	const double s = dom.GetScaleDim();
	const double o = 5.0 * s;
	// The numbers are written a fifth of the dimension scale high, as on the
	// web splice chains.
	if (bNumeric)
		dom.SetTextHeight(0.2 * s);
	if (bSimple)
	{
		dom.SetDirection("RIGHT");
		dom.DimMoveTo(L / 2.0, -Wf, 0);
		dom.DimLineTo(Wf, 0, "L");
		dom.SetDirection("TOP");
		dom.DimMoveTo(-L / 2.0, 0.0, 0);
		dom.DimLineTo(L, 0, "W");
		*pDom << dom;
		return;
	}
	const double q = (W - E * F) / 2.0;
	const double M = Wf - 2.0 * (E * F + q);
	const CString P1 = bNumeric ? comma(E) + "@" + comma(F) : label("E@") + label("F");
	const CString P2 = bNumeric ? comma(B) + "@" + comma(C) : label("B@") + label("C");
	const CString A1 = bNumeric ? comma(A) : label("A");
	const CString C1t = bNumeric ? comma(C1) : label("C1");
	const CString W1 = bNumeric ? comma(W) : label("W");

	dom.SetDirection("RIGHT");
	dom.DimMoveTo(L / 2.0 + o, -Wf, 0, comma(q));
	dom.DimLineTo(q, 0, "");
	dom.DimLineToExtend(E * F, 0, "", P1);
	dom.DimLineTo(M, 0, comma(M));
	dom.DimLineToExtend(E * F, 0, "", P1);
	dom.DimLineTo(q, 0, comma(q));
	dom.DimMoveTo(L / 2.0 + o, -Wf, 1, "");
	dom.DimLineTo(Wf, 1, comma(Wf));

	dom.SetDirection("BOTTOM");
	dom.DimMoveTo(-L / 2.0, -Wf, 0, A1);
	dom.DimLineTo(A, 0, "");
	dom.DimLineToExtend(B * C, 0, "", P2);
	dom.DimLineTo(C1, 0, C1t);
	dom.DimLineToOver(0.0, 0, "");

	dom.SetDirection("LEFT");
	dom.DimMoveTo(-L / 2.0 - o, 0.0, 0, "");
	dom.DimLineTo(-W, 0, W1);
	dom.DimLineTo(-(Wf - 2.0 * W), 0, comma(Wf - 2.0 * W));
	dom.DimLineTo(-W, 0, W1);
	if (!bNumeric)
		dom.TextOut(-L / 2.0 - 200.0, -Wf / 2.0, label("T"));
	*pDom << dom;
}
