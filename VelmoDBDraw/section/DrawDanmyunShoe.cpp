// Sole plates of the bearings.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/LineIntersect.h>
#include <Trasso/LineInfo.h>

#include <memory>

namespace draw_danmyun_shoe
{
CDPoint Meet(const CDPoint& p1, const CDPoint& d1, const CDPoint& p2, const CDPoint& d2)
{
	CDPoint x = p1;
	if (!GetXyLineIntersect(p1, d1, p2, d2, &x))
		return p1;
	return x;
}
}  // namespace draw_danmyun_shoe

void CVelmoDrawDanmyun::DrawPlanSolePlateBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLowerOnly, int bStartHalf,
                                            int bEndHalf)
{
	using draw_danmyun_shoe::Meet;
	if (pDom == nullptr || pBx == nullptr || !pBx->IsJijum() || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const CShoe* pShoe = pGir->GetShoe(pGir->GetNumberJijumByBx(pBx));
	if (pShoe == nullptr)
		return;
	auto pChild = std::make_unique<CDavaro>(pDom);
	CDavaro& dom = *pChild;
	const double L = pShoe->GetWSolePlate() + 2.0 * pShoe->GetW2SolePlate();
	const double M = pShoe->GetHSolePlate() + 2.0 * pShoe->GetH2SolePlate();
	const CDPoint cs = pBx->GetAngle();
	auto turn = [&cs](double x, double y) { return CDPoint(cs.y * x + cs.x * y, cs.y * y - cs.x * x); };
	const CDPoint A = turn(-L / 2.0, M / 2.0), B = turn(L / 2.0, M / 2.0);
	const CDPoint C = turn(-L / 2.0, -M / 2.0), D = turn(L / 2.0, -M / 2.0);
	const CDPoint O(0.0, 0.0), X(1.0, 0.0);
	const CDPoint leftCut = Meet(C, A - C, O, X), rightCut = Meet(D, B - D, O, X);
	const CDPoint topCut = Meet(A, B - A, O, cs), botCut = Meet(C, D - C, O, cs);
	auto path = [&dom](std::initializer_list<CDPoint> pts) {
		const CDPoint* prev = nullptr;
		for (const CDPoint& p : pts)
		{
			if (prev != nullptr)
				dom.LineTo(prev->x, prev->y, p.x, p.y);
			prev = &p;
		}
	};
	if (bLowerOnly)
	{
		if (bStartHalf)
			path({leftCut, C, botCut});
		if (bEndHalf)
			path({botCut, D, rightCut});
	}
	else
	{
		if (bStartHalf)
			path({topCut, A, C, botCut});
		if (bEndHalf)
			path({topCut, B, D, botCut});
	}
	const double dSta = pBx->GetStation();
	const CDPoint a = pGir->GetLine() != nullptr ? pGir->GetLine()->GetAngleAzimuth(dSta) : CDPoint(1.0, 0.0);
	dom.Rotate(O, a);
	const CDPoint P = pGir->GetXyGirderDis(dSta, 0.0, cs);
	dom.Move(P.x, P.y);
	*pDom << dom;
}
