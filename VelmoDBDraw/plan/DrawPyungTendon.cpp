// Transverse tendons of the deck slab in plan: a line across the slab, 300
// inside each edge, with an arrowhead at the stressing end and a dot at the
// dead end.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/SlabApp.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>

namespace DrawPyungTendonLocal
{
constexpr double kEdgeInset = 300.0;
constexpr double kHeadLength = 400.0;
constexpr double kHeadHalfWidth = 100.0;
constexpr double kDotRadius = 100.0;

CDPoint LeftOf(const CDPoint& a) { return CDPoint(-a.y, a.x); }
}  // namespace DrawPyungTendonLocal

void CVelmoDrawPyung::DrawTendonBySta(CDavaro* pDom, double dSta, long nSide)
{
	using namespace DrawPyungTendonLocal;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetSlabLeft() == nullptr || pBridge->GetSlabRight() == nullptr)
		return;
	CPlateGirderApp* pLeft = pBridge->GetSlabLeft();
	CPlateGirderApp* pRight = pBridge->GetSlabRight();
	const CDPoint pL = pLeft->GetXyGirderDis(dSta, kEdgeInset, draw_pyung::Square());
	const CDPoint pR = pRight->GetXyGirderDis(dSta, -kEdgeInset, draw_pyung::Square());
	const CDPoint aL = draw_pyung::Azimuth(pLeft, dSta);
	const CDPoint aR = draw_pyung::Azimuth(pRight, dSta);
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, 22);
	if (nSide == 0 || nSide == 1)
	{
		const CDPoint tip = nSide == 0 ? pR : pL;
		const CDPoint a = nSide == 0 ? aR : aL;
		const CDPoint base = nSide == 0 ? pR + LeftOf(aR) * kHeadLength : pL - LeftOf(aL) * kHeadLength;
		const CDPoint b1 = base - a * kHeadHalfWidth;
		const CDPoint b2 = base + a * kHeadHalfWidth;
		dom.Solid(tip, b1, b2, b2);
		dom.Circle(nSide == 0 ? pL : pR, kDotRadius, TRUE, 0.0);
		dom.LineTo(pL, pR);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawTendonArr(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	const double s1 = pBxStt->GetStation();
	const double s2 = pBxEnd->GetStation();
	CDavaro dom(pDom);
	for (long i = 0; i < pBridge->m_arrTendonJong.GetSize(); ++i)
	{
		const CDPoint rec = pBridge->m_arrTendonJong.GetAt(i);
		if (s1 < rec.x && rec.x < s2)
			DrawTendonBySta(&dom, rec.x, static_cast<long>(rec.y));
	}
	*pDom << dom;
}
