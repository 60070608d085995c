// Factory joints in plan: the shop butt welds where a flange or web plate
// changes, as bands or lines across the flange.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

namespace DrawPyungFactJointHelpers
{
// Line colours: upper flange joints, lower flange joints, web joints.
constexpr long kUpperColor = 3;
constexpr long kLowerColor = 5;
constexpr long kWebColor = 2;
// The band reaches 100 to each side of the joint line (mm).
constexpr double kHalfBand = 100.0;
}  // namespace DrawPyungFactJointHelpers

void CVelmoDrawPyung::DrawFactJoinPyung(CDavaro* pDom, BOOL bUpper, BOOL bFilled)
{
	using namespace DrawPyungFactJointHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDavaro dom(pDom);
	dom.SetLineColor(bUpper ? kUpperColor : kLowerColor);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* p = finder.GetBxFirst(bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE); p; p = finder.GetBxNext())
			DrawFactJointOnBx(&dom, p, bUpper, bFilled);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawFactJoinWebPyung(CDavaro* pDom, BOOL bFilled)
{
	using namespace DrawPyungFactJointHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDavaro dom(pDom);
	dom.SetLineColor(kWebColor);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		// A web joint is marked across the upper flange.
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_WEB); p; p = finder.GetBxNext())
			DrawFactJointOnBx(&dom, p, TRUE, bFilled);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawFactJointOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bUpper, BOOL bFilled)
{
	using namespace DrawPyungFactJointHelpers;
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	const CPlateGirderApp* pGir = pBx->GetGirder();
	const double sta = pBx->GetStation();
	// The plate that begins at the joint gives the width.
	const double w = pGir->GetWidthOnStation(sta, bUpper, TRUE);
	const CDPoint a = pBx->GetAngleSection();
	const CDPoint p1 = pGir->GetXyGirderDis(sta, -w / 2.0, a);
	const CDPoint p2 = pGir->GetXyGirderDis(sta, w / 2.0, a);
	CDavaro dom(pDom);
	if (bFilled)
	{
		const CDPoint u = (p2 - p1).Unit();
		const CDPoint n(-u.y * kHalfBand, u.x * kHalfBand);
		dom.Solid(p1 + n, p2 + n, p2 - n, p1 - n, -1);
	}
	else
		dom.LineTo(p1, p2, -1);
	*pDom << dom;
}
