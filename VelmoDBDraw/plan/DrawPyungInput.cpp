// The input plan's cursor and marks, and the least forms the input steps
// call until their own work replaces them (the slab of the bridge, the
// horizontal-bracing centre lines).
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

namespace DrawPyungInputHelpers
{
// The cursor marks reach this far beyond the wider flange's edge (mm).
constexpr double kMarkBeyondFlange = 250.0;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

}  // namespace DrawPyungInputHelpers

void CVelmoDrawPyung::DrawSlabOfBridge(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	CPlateBasicIndex* pBx[4] = {};
	if (pBridge != nullptr && pBridge->GetGirdersu() > 0)
	{
		CPlateGirderApp* pGir[2] = {pBridge->GetGirder(0), pBridge->GetGirder(pBridge->GetGirdersu() - 1)};
		for (int i = 0; i < 2; ++i)
		{
			CPlateBxFinder f1(pGir[i]), f2(pGir[i]);
			pBx[2 * i] = f1.GetBxFirst(BX_STT_GIRDER);
			pBx[2 * i + 1] = f2.GetBxFirst(BX_END_GIRDER);
		}
	}
	if (pBx[0] && pBx[1] && pBx[2] && pBx[3])
		DrawSlabByBx(pDom, pBx[0], pBx[1], pBx[2], pBx[3]);
	else
		DrawSlabVirtual(pDom);
}

void CVelmoDrawPyung::SetCursorPosition(long nG, double dStaStt, double dStaEnd, CDavaro* pDom, BOOL bDeleteCursor,
                                        double dThick, long nType, long nColor)
{
	if (pDom == nullptr)
		return;
	if (bDeleteCursor)
		pDom->DeleteCursor();
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	if (pGir == nullptr)
		return;
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_STT_GIRDER | BX_END_GIRDER, nullptr, nullptr, 1, 1);
	if (pBx == nullptr)
		return;
	const double dStaGir = pBx->GetStation();
	const double W = 0.5 * std::max(pGir->GetWidthOnStation(dStaGir, 1, 1), pGir->GetWidthOnStation(dStaGir, 0, 1));
	const double H = W + DrawPyungInputHelpers::kMarkBeyondFlange;

	// The plan is turned so that the bridge chord runs along +x: the cursor
	// and the marks take the same turn.
	const CDPoint c = pBridge->GetAngleBridgeCenter();
	auto turn = [&c](const CDPoint& p) { return CDPoint(p.x * c.x + p.y * c.y, -p.x * c.y + p.y * c.x); };
	auto at = [pGir](double dSta, double dDis) { return pGir->GetXyGirderDis(dSta, dDis, CDPoint(0.0, 1.0)); };

	const CDPoint pCursor = turn(at(dStaEnd, 0.0));
	const CDPoint t = draw_pyung::Azimuth(pGir, dStaEnd);
	const CDPoint r = turn(t);
	const CDPoint e(-r.y, r.x);
	const double eLen = std::hypot(e.x, e.y);
	double dAngle = 0.0;
	if (eLen > 0.0)
	{
		dAngle = std::acos(std::clamp(e.x / eLen, -1.0, 1.0));
		if (e.y < 0.0)
			dAngle = DrawPyungInputHelpers::kTwoPi - dAngle;
	}
	pDom->MakeCursor(pCursor.x, pCursor.y, dAngle, 0.0, 0.0, 1, 10);
	if (dStaStt < 0.0)
		return;

	CDavaro child(pDom);
	draw_pyung::SetEnv(m_pDataManage, &child, 40, 0, -1);
	if (nColor != -1)
		child.SetLineColor(nColor);
	child.SetPLineThick(dThick);
	auto line = [&child](const CDPoint& a, const CDPoint& b) {
		child.PMoveTo(a.x, a.y, 0.0, 0, 0);
		child.PLineTo(b.x, b.y, 0.0);
		child.PLineEnd();
	};
	if (nType == 2)
	{
		const CDPoint p1 = at(dStaStt, -H), p2 = at(dStaStt, H), p3 = at(dStaEnd, H), p4 = at(dStaEnd, -H);
		child.PMoveTo(p1.x, p1.y, 0.0, 1, 0);
		child.PLineTo(p2.x, p2.y, 0.0);
		child.PLineTo(p3.x, p3.y, 0.0);
		child.PLineTo(p4.x, p4.y, 0.0);
		child.PLineEnd();
	}
	else if (nType == 0)
	{
		line(at(dStaStt, -H), at(dStaStt, H));
		if (nColor == -1)
			child.SetLineColor(6);
		line(at(dStaEnd, -H), at(dStaEnd, H));
	}
	else
	{
		const double side = nType == -1 ? -1.0 : 1.0;
		const double sta[2] = {dStaStt, dStaEnd};
		for (int i = 0; i < 2; ++i)
		{
			const CDPoint O = at(sta[i], side * 2.0 * H);
			const CDPoint I = at(sta[i], side * H);
			CDPoint u = O - I;
			const double len = std::hypot(u.x, u.y);
			if (len > 0.0)
				u = u / len;
			const CDPoint T = I - u * dThick;
			const double c30 = std::cos(DrawPyungInputHelpers::kPi / 6.0), s30 = std::sin(DrawPyungInputHelpers::kPi / 6.0);
			const CDPoint uL(u.x * c30 - u.y * s30, u.x * s30 + u.y * c30);
			const CDPoint uR(u.x * c30 + u.y * s30, -u.x * s30 + u.y * c30);
			const CDPoint N = T + uL * (2.0 * dThick);
			const CDPoint M = T + uR * (2.0 * dThick);
			child.Solid(T.x, T.y, N.x, N.y, M.x, M.y, T.x, T.y, -1);
			if (i == 1 && nColor == -1)
				child.SetLineColor(6);
			line(O, I);
		}
	}
	child.Rotate(CDPoint(0.0, 0.0), CDPoint(c.x, -c.y));
	*pDom << child;
	pDom->Invalidate();
}
