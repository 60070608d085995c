// Support lines in plan: the bridge start and end lines, the centre line of
// every support across the slab and a square line at a span count.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

namespace DrawPyungJijumHelpers
{
// Drawing elements: support and span lines, bridge start and end lines.
constexpr long kEltOutline = 22;
constexpr long kEltCenter = 36;
}  // namespace DrawPyungJijumHelpers

void CVelmoDrawPyung::DrawCenterJijum(CDavaro* pDom, int bStart)
{
	using namespace DrawPyungJijumHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetSlabLeft() == nullptr || pBridge->GetSlabRight() == nullptr)
		return;
	const CPlateGirderApp* c = pBridge->GetGirder(-1);
	if (c == nullptr)
		return;
	// At the bridge end station, along the slab end's skew.
	const double s = bStart ? pBridge->GetStationBridgeStt() : pBridge->GetStationBridgeEnd();
	const CDPoint a = c->GetAAA(bStart ? OFF_STT_SLAB : OFF_END_SLAB, 0.0);
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltCenter);
	dom.LineTo(c->GetXyGirderDis(s, pBridge->GetSlabLeft()->m_dGirderCenter, a),
	           c->GetXyGirderDis(s, pBridge->GetSlabRight()->m_dGirderCenter, a), -1);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawAbutPierCenterLine(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	for (long n = 0; pBridge != nullptr && n <= pBridge->m_nQtyJigan; ++n)
		DrawPierCenterLineOne(pDom, n);
}

void CVelmoDrawPyung::DrawPierCenterLineOne(CDavaro* pDom, long nJijum)
{
	using namespace DrawPyungJijumHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetSlabLeft() == nullptr || pBridge->GetSlabRight() == nullptr)
		return;
	// Each edge takes its own station and skew of the support.
	const CSlabApp* pL = pBridge->GetSlabLeft();
	const CSlabApp* pR = pBridge->GetSlabRight();
	const CDPoint pl = pL->GetXyGirderDis(pL->GetStationOnJijum(nJijum), 0.0, pL->GetAngleOnJijum(nJijum));
	const CDPoint pr = pR->GetXyGirderDis(pR->GetStationOnJijum(nJijum), 0.0, pR->GetAngleOnJijum(nJijum));
	// Straight into the given drawing: element 22 stays set on it.
	draw_pyung::SetEnv(m_pDataManage, pDom, kEltOutline);
	pDom->LineTo(pl, pr, -1);
}

void CVelmoDrawPyung::DrawJijumLine(CDavaro* pDom, long nJigan)
{
	using namespace DrawPyungJijumHelpers;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetSlabLeft() == nullptr || pBridge->GetSlabRight() == nullptr)
		return;
	// Measured from the bridge start, not from support 0.
	double s = pBridge->GetStationBridgeStt();
	for (long i = 0; i <= nJigan && i < pBridge->m_nQtyJigan; ++i)
		s += pBridge->m_dLengthJigan[i];
	const CSlabApp* pL = pBridge->GetSlabLeft();
	const CSlabApp* pR = pBridge->GetSlabRight();
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, kEltOutline);
	dom.LineTo(pL->GetXyGirderDis(s, 0.0, draw_pyung::Square()), pR->GetXyGirderDis(s, 0.0, draw_pyung::Square()), -1);
	*pDom << dom;
}
