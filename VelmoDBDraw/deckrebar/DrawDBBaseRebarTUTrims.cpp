// The TU deck drawer's trims: the middle of a girder's plan and of its
// longitudinal drawing cut out for a sheet.
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTUValues.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/DRect.h>
#include <Trasso/LineInfoApp.h>

void CDrawDBBaseRebarTU::DrawTrimLine(CDavaro* pDom, long nG, long nSide)
{
	deck_tu_draw::TUValues v;
	if (pDom == nullptr || !deck_tu_draw::ReadTUValues(m_pDataManage, nG, v))
		return;
	const CLineInfo* pLine = v.pBridge->GetLineInfoApp();
	if (pLine == nullptr)
		return;
	const double Lg = v.sEnd - v.sStt;
	auto pMinus = [&](double f) { return pLine->GetXyLineDis(v.sStt + f * Lg, v.D - v.b / 2.0); };
	auto pPlus = [&](double f) { return pLine->GetXyLineDis(v.sStt + f * Lg, v.D + v.b / 2.0); };
	if (nSide == 1)
		pDom->TrimByLineOnSide(pPlus(0.35), pMinus(0.35), 1, 1);
	else if (nSide == 0)
	{
		const double size = 10.0 * pDom->GetScaleDim();
		pDom->CutLightningAnyDir(pMinus(0.35), pPlus(0.35), size);
		pDom->CutLightningAnyDir(pMinus(0.65), pPlus(0.65), size);
	}
	else
		pDom->TrimByLineOnSide(pPlus(0.65), pMinus(0.65), nSide, 1);
}

void CDrawDBBaseRebarTU::DrawTrimLineJong(CDavaro* pDom, long nG)
{
	deck_tu_draw::TUValues v;
	if (pDom == nullptr || !deck_tu_draw::ReadTUValues(m_pDataManage, nG, v))
		return;
	const double Lg = v.sEnd - v.sStt;
	const double x1 = v.sStt + 0.35 * Lg, x2 = v.sStt + 0.65 * Lg;
	const CDPoint sq(0.0, 1.0);
	const double top = v.pGir->GetElevationFlangeCamber(x1, 0.0, sq, 1) + v.h;
	const double bottom = v.pGir->GetElevationFlangeCamber(x2, 0.0, sq, 1) - v.h;
	pDom->TrimByRect(CDRect(x1, top, x2, bottom), 1);
	CDavaro dom(pDom);
	deck_tu_draw::ApplyElement(v.pOpt, &dom, 40);
	dom.CutLightningAnyDir(CDPoint(x1, top), CDPoint(x1, bottom), 0.0);
	dom.CutLightningAnyDir(CDPoint(x2, top), CDPoint(x2, bottom), 0.0);
	*pDom << dom;
}
