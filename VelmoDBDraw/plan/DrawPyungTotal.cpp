// The whole plan of the bridge: the input steps' preview and the small
// overview plan of the detail steps.
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/plan/DrawPyungCommon.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

namespace draw_pyung_total
{
// Dimension scale of the whole-plan pictures.
constexpr double kPlanScaleDim = 100.0;
}  // namespace draw_pyung_total

void CVelmoDrawPyung::DrawPyung(CDavaro* pDom, long nType, BOOL bUpper)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDavaro dom(pDom);
	dom.SetScaleDim(draw_pyung_total::kPlanScaleDim);
	DrawCenterLineEachGiderPyung(&dom, 1, 1);
	DrawSlabTotal(&dom);
	DrawGirder(&dom, bUpper, 0);
	DrawCenterJijum(&dom, 1);
	DrawCenterJijum(&dom, 0);
	DrawAbutPierCenterLine(&dom);
	DrawAbutPierSymbol(&dom, 0, 1);
	DrawCRBeamCLTotalGirder(&dom);
	if (nType != 6)
	{
		DrawHBracingCLTotalGirder(&dom);
		DrawVStiff(&dom, nullptr, nullptr);
	}
	DrawSplicePyung(&dom, nullptr, nullptr, 0, bUpper, 1, 1, 1, -2);
	DrawFactJoinPyung(&dom, 1, 1);
	DrawFactJoinPyung(&dom, 0, 1);
	DrawFactJoinWebPyung(&dom, 1);
	DrawShoe(&dom);
	DrawTaperLinePyung(&dom, 1, 1);
	DrawSectionSymbol(&dom);
	switch (nType)
	{
	case 0:
		if (pBridge->IsTUGir())
			DimTextJiganUgan(&dom, 1, 1, 1);
		DimTextJiganSlabToGirder(&dom);
		DimTextJiganGirderToShoe(&dom);
		DimTextJiganLength(&dom);
		DrawJiganInformation(&dom, 100.0);
		break;
	case 1: DrawJiganInformation(&dom, 100.0); break;
	case 2:
		DrawJackUp(&dom, nullptr, nullptr);
		DimJackUp(&dom);
		DrawAbutPier(&dom);
		if (!pBridge->IsNoSolePlate())
			DrawJSolplatePyung(&dom);
		dom.SetLineColor(2);
		DrawJiJumStiff(&dom, nullptr, nullptr, bUpper, 1);
		break;
	case 3:
		DrawJackUp(&dom, nullptr, nullptr);
		DrawJSolplatePyung(&dom);
		DrawAbutPier(&dom);
		break;
	case 4:
		DrawJiJumStiff(&dom, nullptr, nullptr, bUpper, 1);
		DimJijumStiff(&dom);
		DrawAbutPier(&dom);
		break;
	case 5:
	case 7:
		DrawJackUp(&dom, nullptr, nullptr);
		DrawJiJumStiff(&dom, nullptr, nullptr, bUpper, 1);
		break;
	case 8:
		for (long nG = 0; nG < pBridge->GetGirdersu(); ++nG)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(nG);
			CPlateBasicIndex* pBx0 = pGir->GetBxOnJijum(0);
			CPlateBasicIndex* pBxN = pGir->GetBxOnJijum(pBridge->m_nQtyJigan);
			if (pBx0 != nullptr && pBxN != nullptr)
				DrawCRBeamBothGussetWithenBx(&dom, pBx0, pBxN, 1, 0, 0, 0, 0, 0, 0, 0);
		}
		break;
	default: break;
	}

	// Turned so that the bridge chord runs along +x, whatever the rotation
	// preference of the deck steps.
	const CDPoint d = pBridge->GetAngleBridgeCenter();
	dom.Rotate(CDPoint(0.0, 0.0), CDPoint(d.x, -d.y));
	*pDom << dom;
}

void CVelmoDrawPyung::DrawPyungOnAirialView(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDavaro dom(pDom);
	dom.SetScaleDim(draw_pyung_total::kPlanScaleDim);
	DrawSlabTotal(&dom);
	DrawGirder(&dom, 1, 0);
	DrawCenterJijum(&dom, 1);
	DrawCenterJijum(&dom, 0);
	DrawAbutPierCenterLine(&dom);
	DrawAbutPierSymbol(&dom, 0, 1);
	for (long nG = 0; nG < pBridge->GetGirdersu(); ++nG)
		DrawGirderNumber(&dom, nG, 1);
	DrawCRBeamCLTotalGirder(&dom);
	DrawHBracingCLTotalGirder(&dom);
	DrawVStiff(&dom, nullptr, nullptr);
	*pDom << dom;
}
