#include "Entravo/bridge/SlabInputBx.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>

#include <cmath>

CPlateBasicIndex* SlabInputFirstCrossBx(CDararIzidurApp* pBridge)
{
	CPlateGirderApp* pCR = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	if (pCR == nullptr)
		return nullptr;
	CPlateBxFinder finder(pCR);
	if (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING))
		return pBx;
	return pCR->GetBxOnJijum(0);
}

CPlateBasicIndex* SlabInputTendonBx(CDararIzidurApp* pBridge)
{
	if (pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return nullptr;
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	if (CPlateBasicIndex* pBx = pGir->GetCrossBxAtMaxFlangeWidth())
		return pBx;
	return pGir->GetBxOnJijum(0);
}

void DrawSlabInputSection(CVelmoDrawDanmyun& draw, CDavaro& dom, CPlateBasicIndex* pBx, double dDiagonal, double dScale)
{
	draw.DrawGuardWall(&dom, pBx);
	draw.DrawDanmyunOnBx(&dom, pBx, 0, 1, 3, 1);
	draw.DrawTensionBar(&dom, pBx, 1);
	dom.SetCalcExtRect();
	const CDRect rc = dom.GetExtRect();
	const double w = rc.Width(), h = rc.Height();
	if (w > 0 || h > 0)
		dom.SetScaleDim(std::sqrt(w * w + h * h) / dDiagonal * dScale);
}
