#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <cmath>

namespace draw_cross_input
{
constexpr int kHunchPoints = 10;
constexpr double kDetailMarkRate = 3.0;
constexpr double kDetailRadius = 50.0;
constexpr double kDetailScale = 5.0;
constexpr double kDetailRedraw = 0.2;
constexpr double kLeaderLength = 5.0;

// The corner of the web cut-out at the end without splice, and whether it
// lies at the left girder.
struct Detail
{
	CDPoint P;
	bool bLeft = true;
};

bool ReadDetail(CDataManage* pDM, CPlateBasicIndex* pBx, const CPlateCrossBeam& c, bool bSharpOfRight, Detail& d)
{
	const CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBx->GetGirder();
	if (pBridge == nullptr || pGir == nullptr)
		return false;
	const long nG = pBx->GetNumberGirder();
	CPlateGirderApp* pGirR = nG + 1 < pBridge->GetGirdersu() ? pBridge->GetGirder(nG + 1) : nullptr;
	CPlateBasicIndex* pBxR = pGirR ? pBx->GetBxMatchByCrossBeam(pGirR, 0) : nullptr;
	if (pBxR == nullptr)
		return false;
	CDPoint A[kHunchPoints];
	pGir->GetHunchXyDom(pBx, A, 1, 0, 0);
	const CDPoint v = c.GetVectorCross();
	const double slope = v.x != 0.0 ? v.y / v.x : 0.0;
	const double tU = c.m_T2;
	const double s = (bSharpOfRight ? pGirR : pGir)->GetLengthSharpOnBx(pBx, TRUE);
	const CSection* pSetR = pBxR->GetSection();
	const double hL = pSetR && pSetR->GetVStiff() ? pSetR->GetVStiff()->m_dWidth[0] : 0.0;
	const double hR = c.GetVStiff() ? c.GetVStiff()->m_dWidth[1] : 0.0;
	if (c.m_bBracketLeft)
	{
		d.bLeft = false;
		const double twR = pGirR->GetThickFactByStation(pBxR->GetStation(), 2, 0);
		const double xR = A[7].x + pGirR->GetWidthOnStation(pBxR->GetStation(), 1, 1) / 2.0;
		const double F = twR / 2.0 + hL + c.m_bR4;
		if (c.m_RH == 0.0)
		{
			const double u = hL + c.m_bR4 - s;
			d.P = CDPoint(A[7].x - u, A[7].y - u * slope);
		}
		else
			d.P = CDPoint(xR - F, A[7].y - F * slope - (c.m_RH + tU));
		return true;
	}
	d.bLeft = true;
	const double tw = pGir->GetThickFactByStation(pBx->GetStation(), 2, 0);
	const CDPoint M = (A[1] + A[2]) * 0.5;
	const double F = tw / 2.0 + hR + c.m_bL4;
	if (c.m_LH == 0.0)
	{
		const double u = hR + c.m_bL4 - s;
		d.P = CDPoint(A[2].x + u, A[2].y + u * slope);
	}
	else
		d.P = CDPoint(M.x + F, M.y + F * slope - (c.m_LH + tU));
	return true;
}
}  // namespace draw_cross_input

void CVelmoDrawCross::DrawInputCRBeamFront(CDavaro* pDom, CPlateBasicIndex* pBx, int bPaint)
{
	using namespace draw_cross_input;
	// These figures ask only for a cross beam in the set.
	const CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	CPlateCrossBeam* pCr = pSec ? pSec->GetCrossBeam() : nullptr;
	if (pCr == nullptr || pDom == nullptr || m_pDataManage == nullptr || m_pDataManage->GetBridge() == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	const long nG = pBx->GetNumberGirder();
	CPlateGirderApp* pGirR = nG + 1 < pBridge->GetGirdersu() ? pBridge->GetGirder(nG + 1) : nullptr;
	CPlateBasicIndex* pMatch = pGirR ? pBx->GetBxMatchByCrossBeam(pGirR, 0) : nullptr;
	draw_cross::Child child(m_pDataManage, pDom);
	CDavaro* d = child.Dom();
	DrawGirderFront(d, pBx, 2);
	DrawGirderFront(d, pMatch, 2);
	child.Env(draw_cross::kEnvOutline);
	DrawCRBeamWebAndFlangeOnBx(d, pBx);
	child.Env(draw_cross::kEnvOutline);
	DrawCRBeamSpliceOnBx(d, pBx, 1, 1);
	child.Env(draw_cross::kEnvOutline);
	DrawCRBeamGassetOnBx(d, pBx);
	DrawCRBeamVStiffnerOnBx(d, pBx);
	DrawCRBeamAnchorBar(d, pBx);
	DrawFrontHStiffBx(d, pBx);
	DrawHStiffFront(d, pBx, 1);
	DrawHStiffFront(d, pBx, 0);
	DrawHStiffFront(d, pMatch, 1);
	DrawHStiffFront(d, pMatch, 0);
	DrawFrontHGussetSplice(d, pBx, 1);
	DrawFrontHGussetSplice(d, pMatch, 1);
	if (bPaint)
		DimCRBeamFrontPaint(d, pBx, 0, 0);
	else
	{
		DimCRBeamFrontTop(d, pBx, 0, 0, 90);
		DimCRBeamFrontBottom(d, pBx, 0, 0, 90);
		DimCRBeamFrontRight(d, pBx, 0, 0, 90);
		DimCRBeamFrontLeft(d, pBx, 0, 0, 90);
	}
	child.Env(draw_cross::kEnvDim);
	Detail det;
	if (!(pCr->m_bBracketLeft && pCr->m_bBracketRight) && ReadDetail(m_pDataManage, pBx, *pCr, false, det))
		d->Circle(det.P.x, det.P.y, kDetailMarkRate * pCr->m_wB, FALSE, 0.0);
	CDPoint A[kHunchPoints];
	pBx->GetGirder()->GetHunchXyDom(pBx, A, 1, 0, 0);
	const CDPoint M = (A[1] + A[2]) * 0.5;
	d->Move(-M.x, -M.y);
	child.Merge();
}

void CVelmoDrawCross::DrawInputCRBeamSangse(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace draw_cross_input;
	const CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	CPlateCrossBeam* pCr = pSec ? pSec->GetCrossBeam() : nullptr;
	if (pCr == nullptr || pDom == nullptr)
		return;
	// Both ends spliced: no corner to show, and nothing is drawn.
	if (pCr->m_bBracketLeft && pCr->m_bBracketRight)
		return;
	Detail det;
	if (!ReadDetail(m_pDataManage, pBx, *pCr, true, det))
		return;
	const double dCaller = pDom->GetScaleDim();
	draw_cross::Child child(m_pDataManage, pDom);
	CDavaro* d = child.Dom();
	d->SetScaleDim(kDetailScale);
	child.Env(draw_cross::kEnvOutline);
	DrawCRBeamWebAndFlangeOnBx(d, pBx);
	child.Env(draw_cross::kEnvOutline);
	DrawCRBeamGassetOnBx(d, pBx);
	const CDPoint P = det.P;
	child.Env(draw_cross::kEnvOutline);
	d->Circle(P.x, P.y, kDetailRadius, FALSE, 0.0);
	child.Env(draw_cross::kEnvDim);
	d->TrimByCircle(P, kDetailRadius, TRUE);
	const double wB = pCr->m_wB, wH = pCr->m_wH, wR = pCr->m_wR;
	if (wB > 0.0)
	{
		d->SetDirection("TOP");
		d->DimMoveTo(det.bLeft ? P.x : P.x - wB, P.y, 0);
		d->DimLineTo(wB, 0, "wB");
	}
	if (wH > 0.0)
	{
		d->SetDirection("LEFT");
		d->DimMoveTo(P.x, P.y - wH, 0);
		d->DimLineTo(wH, 0, "wH");
	}
	d->SetDirection("TOP");
	const CDPoint v = pCr->GetVectorCross();
	const double r2 = wR / std::sqrt(2.0);
	const CDPoint L = det.bLeft ? P + v * (wB - wR) + CDPoint(r2, -r2) : P - v * (wB - wR) + CDPoint(-r2, -r2);
	d->GiSiArrowExt(L.x, L.y, d->Always(kLeaderLength), d->Always(kLeaderLength), 7, "wR", CString(), 0);
	d->Move(-(kDetailRadius * d->GetScaleDim() + P.x), -P.y);
	draw_cross::ScaleFigure(*d, dCaller * kDetailRedraw);
	child.Merge();
}
