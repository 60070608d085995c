// The jack-up sole plates in section (kept undrawn) and the figure of a
// flange whose width changes along the girder.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/DrawDanmyunCommon.h"

#include "VelmoData/bridge/DararIzidurApp.h"

#include <algorithm>
#include <cmath>

using namespace danmyun_common;

namespace danmyun_wshift
{
// The figure is drawn at 1.5 times the true size.
constexpr double kShiftDrawScale = 1.5;
constexpr double kShiftHalfLength = 100.0;
constexpr double kShiftDefaultRatio = 0.1;

double Ratio(double num, double den) { return num != 0.0 && den != 0.0 ? num / den : kShiftDefaultRatio; }
}  // namespace danmyun_wshift

// ---- jack-up sole plates: their section views stay empty ----------------------------------

void CVelmoDrawDanmyun::DrawJSolePlate(CDavaro* pDom, long nG, long nJijum, long nReserved)
{
	(void)nG;
	(void)nJijum;
	(void)nReserved;
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DimJSolePlate(CDavaro* pDom, long nG, long nJijum, long nReserved)
{
	DrawJSolePlate(pDom, nG, nJijum, nReserved);
}

void CVelmoDrawDanmyun::DrawJSolePlatePlane(CDavaro* pDom, double a, double b)
{
	(void)pDom;
	(void)a;
	(void)b;
}

void CVelmoDrawDanmyun::DimJSolePlatePlane(CDavaro* pDom, double a, double b)
{
	(void)pDom;
	(void)a;
	(void)b;
}

void CVelmoDrawDanmyun::DrawJSolePlateSide(CDavaro* pDom, double a, double b, double c)
{
	(void)pDom;
	(void)a;
	(void)b;
	(void)c;
}

void CVelmoDrawDanmyun::DimJSolePlateSide(CDavaro* pDom, double a, double b, double c)
{
	(void)pDom;
	(void)a;
	(void)b;
	(void)c;
}

// ---- plate width shift -------------------------------------------------------------------------

void CVelmoDrawDanmyun::DrawInputPlateWShift(CDavaro* pDom, double dScale)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	// The width-change slope: transverse value over longitudinal value.
	const double num = pBridge->m_dGirderEnd[7], den = pBridge->m_dGirderEnd[6];
	CDavaro dom(pDom);
	DrawPlateWShift(&dom, 20, 30, dScale, 1, 0, num, den);
	DimPlateWShift(&dom, 20, 30, dScale, TRUE, 0, TRUE, num, den);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawPlateWShift(CDavaro* pDom, double w1, double w2, double dScale, int nReserved,
                                        int nReserved2, double num, double den)
{
	using namespace danmyun_wshift;
	(void)nReserved;
	(void)nReserved2;
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	dom.SetScaleDim(dScale);
	const double W1 = kShiftDrawScale * w1, W2 = kShiftDrawScale * w2;
	const double Wn = std::min(W1, W2), Ww = std::max(W1, W2);
	const double xt = (Ww / 2 - Wn / 2) / Ratio(num, den);
	const double X = kShiftHalfLength;
	for (double sgn : {1.0, -1.0})
	{
		dom.LineTo(-X, sgn * Wn / 2, 0, sgn * Wn / 2);
		dom.LineTo(0, sgn * Wn / 2, xt, sgn * Ww / 2);
		dom.LineTo(xt, sgn * Ww / 2, X, sgn * Ww / 2);
	}
	dom.Arc(-X, Wn / 2, -X - 0.1 * Wn / 2, Wn / 4, -X, 0);
	dom.Arc(-X, 0, -X + 0.1 * Wn / 2, -Wn / 4, -X, -Wn / 2);
	dom.Arc(X, Ww / 2, X - 0.1 * Ww / 2, Ww / 4, X, 0);
	dom.Arc(X, 0, X + 0.1 * Ww / 2, -Ww / 4, X, -Ww / 2);
	if (W1 > W2)
		dom.Mirror(0, 1);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DimPlateWShift(CDavaro* pDom, double w1, double w2, double dScale, int bTop, int nReserved,
                                       int bSymbolic, double num, double den)
{
	using namespace danmyun_wshift;
	(void)nReserved;
	if (pDom == nullptr)
		return;
	const double W1 = kShiftDrawScale * w1, W2 = kShiftDrawScale * w2;
	const double Wn = std::min(W1, W2), Ww = std::max(W1, W2);
	const double r = Ratio(num, den);
	const double H1 = (Ww - Wn) / 2, Lt = H1 / r;
	const bool bFlip = w1 > w2;
	const double x0 = bFlip ? kShiftHalfLength : -kShiftHalfLength;
	const double x1 = -x0;
	const double xt = bFlip ? -Lt : Lt;
	constexpr double kTrue = 2.0 / 3.0;

	CDavaro dom(pDom);
	dom.SetScaleDim(dScale);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	const double s = dom.GetScaleDim();
	auto boxMark = [&](double xm) {
		dom.LineTo(xm, 0, xm, -24 * s);
		dom.SetTextAngle(90);
		dom.TextOutA(xm - s, -12 * s, "(BOX INSIDE)");
		dom.SetTextAngle(0);
	};
	// The narrow end: its true width over the plate's full width.
	dom.SetDirection(bFlip ? "RIGHT" : "LEFT");
	if (!bSymbolic)
	{
		dom.DimMoveTo(x0, -Wn / 2, 1);
		dom.DimLineTo(Wn, 1, DanmyunComma(Wn * kTrue));
		if (bFlip)
			boxMark(x0 + (dom.GetDimVLen() + dom.GetDimExo()) * s);
	}
	// The wide end: the offset, then its true width.
	dom.SetDirection(bFlip ? "LEFT" : "RIGHT");
	dom.DimMoveTo(x1, Wn / 2, 0);
	dom.DimLineTo(H1, 0, bSymbolic ? CString("H1") : DanmyunComma(H1 * kTrue));
	if (!bSymbolic)
	{
		dom.DimMoveTo(x1, -Ww / 2, 2);
		dom.DimLineTo(Ww, 2, DanmyunComma(Ww * kTrue));
		if (!bFlip)
			boxMark(x1 + (dom.GetDimLevelDis() + dom.GetDimVLen() + dom.GetDimExo()) * s);
	}
	if (!bTop)
		dom.Mirror(0, 0);
	*pDom << dom;

	// The taper length, written as its true length like the widths and the
	// offset (true offset times the slope's n), and the slope text.
	dom.SetScaleDim(dScale);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	dom.SetTextAngle(0);
	if (bTop)
	{
		dom.SetDirection("TOP");
		dom.DimMoveTo(xt, Ww / 2, 0);
		dom.DimLineTo(-xt, 0, bSymbolic ? CString("W1") : DanmyunComma(Lt * kTrue));
	}
	else
	{
		dom.SetDirection("BOTTOM");
		dom.DimMoveTo(xt, Ww / 2 - 2 * Ww, 2);
		dom.DimLineTo(-xt, 2, DanmyunComma(Lt * kTrue));
	}
	CString sSlope;
	sSlope.Format("1 : %.1f", 1.0 / r);
	const double a = std::atan(r) * 57.29577951308232;
	const double yMid = (Ww + Wn) / 4 - (bTop ? 0.0 : Ww);
	const bool bRising = w1 < w2;
	dom.SetTextAngle(bTop == bRising ? a : -a);
	dom.TextOutA(bRising ? Lt / 2 : -Lt / 2, yMid, sSlope);
	dom.SetTextAngle(0);
	*pDom << dom;
}
