// Bearings, girder numbers, support names and the section marks of the
// cross beams in plan.
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/plan/DrawPyungCommon.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>

#include <cmath>

namespace draw_pyung_shoe
{
// Bearing symbol sizes at size factor 1 (mm): disc radius, half arm,
// arrowhead length and half width.
constexpr double kPlanShoeDisc = 200.0;
constexpr double kPlanShoeArm = 500.0;
constexpr double kPlanShoeHead = 150.0;
constexpr double kPlanShoeHeadHalf = 50.0;
// The bearing's girder number stands this far past the support station.
constexpr double kPlanShoeNumberAhead = 600.0;
constexpr double kPlanShoeNumberOut = 1.3;
constexpr double kPlanShoeDegToRad = 0.017453292519943295;
// Direction code of a fixed bearing set at 45 degrees.
constexpr long kPlanShoeFixed45 = 4;

// A solid arrowhead with its tip at t pointing along u.
void PlanShoeHead(CDavaro& dom, const CDPoint& t, const CDPoint& u, double f)
{
	const CDPoint b = t - u * (kPlanShoeHead * f);
	const CDPoint n(-u.y * kPlanShoeHeadHalf * f, u.x * kPlanShoeHeadHalf * f);
	dom.Solid(t.x, t.y, (b + n).x, (b + n).y, (b - n).x, (b - n).y, t.x, t.y, -1);
}
}  // namespace draw_pyung_shoe

using namespace draw_pyung_shoe;

void CVelmoDrawPyung::DrawShoe(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDavaro dom(pDom);
	dom.SetScaleDim(100.0);
	for (long nG = 0; nG < pBridge->GetGirdersu(); ++nG)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(nG);
		for (long k = 0; k <= pBridge->m_nQtyJigan; ++k)
		{
			const double dSta = pGir->GetStationOnJijum(k);
			DrawShoeSymbol(&dom, nG, k);
			draw_pyung::SetEnv(m_pDataManage, &dom, 48);
			CString sText;
			sText.Format("%ld", nG + 1);
			CDPoint vAng = pGir->GetAngleOnJijum(k);
			TextCircle(&dom, nG, dSta + kPlanShoeNumberAhead, vAng, -kPlanShoeNumberOut * pGir->GetWidthOnStation(dSta, 1, 1), sText);
		}
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawShoeSymbol(CDavaro* pDom, long nG, long nJijum)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || nG < 0 || nG >= pBridge->GetGirdersu())
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	CShoe* pShoe = pGir->GetShoe(nJijum);
	if (pShoe == nullptr)
		return;
	CDavaro dom(pDom);
	dom.SetScaleDim(100.0);
	draw_pyung::SetEnv(m_pDataManage, &dom, 45);
	const CDPoint p = pBridge->GetXyPlateShoe(nG, nJijum);
	const CDPoint a = draw_pyung::Azimuth(pGir, pGir->GetStationOnJijum(nJijum));
	DrawShoeSymbolPlan(&dom, pShoe->GetDirectionShoe(), p.x, p.y, a, 1.0);
	const double dDeg = draw_pyung::AngleRad(pBridge->GetAngleShoeOnGirCenter(nG, nJijum, 0)) / kPlanShoeDegToRad;
	dom.Rotate(dDeg * kPlanShoeDegToRad, p.x, p.y);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawShoeSymbolPlan(CDavaro* pDom, long nDir, double x, double y, CDPoint vDir, double dFactor)
{
	// A bearing fixed at 45 degrees is a fixed bearing: its solid disc has
	// no direction to turn.
	if (pDom == nullptr || nDir < 0 || nDir > kPlanShoeFixed45)
		return;
	const double f = dFactor;
	CDavaro dom(pDom);
	dom.Circle(0.0, 0.0, kPlanShoeDisc * f, nDir == 0 || nDir == kPlanShoeFixed45 ? 1 : 0, 0.0);
	if (nDir == 1 || nDir == 3)
	{
		dom.LineTo(0.0, -kPlanShoeArm * f, 0.0, kPlanShoeArm * f);
		PlanShoeHead(dom, CDPoint(0.0, kPlanShoeArm * f), CDPoint(0.0, 1.0), f);
		PlanShoeHead(dom, CDPoint(0.0, -kPlanShoeArm * f), CDPoint(0.0, -1.0), f);
	}
	if (nDir == 1 || nDir == 2)
	{
		dom.LineTo(-kPlanShoeArm * f, 0.0, kPlanShoeArm * f, 0.0);
		PlanShoeHead(dom, CDPoint(kPlanShoeArm * f, 0.0), CDPoint(1.0, 0.0), f);
		PlanShoeHead(dom, CDPoint(-kPlanShoeArm * f, 0.0), CDPoint(-1.0, 0.0), f);
	}
	dom.Rotate(CDPoint(0.0, 0.0), vDir);
	dom.Move(x, y);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawGirderNumber(CDavaro* pDom, long nG, int bStyle)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	if (pGir == nullptr)
		return;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, bStyle ? 2 : 40);
	CString sText;
	sText.Format("G%ld", nG + 1);
	const double dScale = dom.GetScaleDim();
	const double dBack = pBridge->GetGirdersu() > 2 ? (nG % 2 == 0 ? 10.0 : 5.0) * dScale : 5.0 * dScale;
	CDPoint vAng = pGir->GetAAA(OFF_STT_GIRDER, 0.0);
	SymbolTextCircle(&dom, nG, pGir->GetSSS(OFF_STT_GIRDER, 0.0) - dBack, vAng, 0.0, sText);
	*pDom << dom;
}

void CVelmoDrawPyung::DrawGirderNumber(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, 45);
	CPlateGirderApp* pGirBx = pBx->GetGirder();
	CPlateGirderApp* pCen = pBridge->GetGirder(-1);
	CDPoint vSec = pBx->GetAngleSection();
	const double dStaCen = pCen->GetStationBySc(pBx->GetStation(), -pGirBx->m_dGirderCenter, vSec);
	for (long a = 0; a < pBridge->GetGirdersu(); ++a)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(a);
		const double dSta = pCen->GetStationBySc(dStaCen, pGir->m_dGirderCenter, vSec);
		CString sText;
		sText.Format("G%ld", a + 1);
		TextCircle(&dom, a, dSta + kPlanShoeNumberAhead, vSec, 0.0, sText);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawAbutPierSymbol(CDavaro* pDom, long nUnused, int bStyle)
{
	(void)nUnused;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, bStyle ? 2 : 40);
	const long nLast = pBridge->GetGirdersu() - 1;
	CPlateGirderApp* pGir = pBridge->GetGirder(nLast);
	const CSlabApp* pRight = pBridge->GetSlabRight();
	const double dRight = pRight != nullptr ? pRight->m_dGirderCenter : pGir->m_dGirderCenter;
	const double dDis = (bStyle ? 10.0 : 5.0) * dom.GetScaleDim() + dRight - pGir->m_dGirderCenter;
	const long n = pBridge->m_nQtyJigan;
	for (long k = 0; k <= n; ++k)
	{
		double dSta = 0.0;
		CDPoint vAng;
		if (k == 0)
		{
			dSta = pGir->GetSSS(OFF_STT_SHOE, 0.0);
			vAng = pGir->GetAAA(OFF_STT_SHOE, 0.0);
		}
		else if (k == n)
		{
			dSta = pGir->GetSSS(OFF_END_SHOE, 0.0);
			vAng = pGir->GetAAA(OFF_END_SHOE, 0.0);
		}
		else
		{
			dSta = pGir->GetStationOnJijum(k);
			vAng = pGir->GetAngleOnJijum(k);
		}
		CString sName = pBridge->m_strJijumName[k];
		SymbolTextCircle(&dom, nLast, dSta, vAng, dDis, sName);
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawSectionSymbol(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(pBridge->GetGirdersu() - 1);
	const CSlabApp* pRight = pBridge->GetSlabRight();
	const double o2 = pRight != nullptr ? pRight->m_dGirderCenter - pGir->m_dGirderCenter : 0.0;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
	{
		const CString sMark = pBx->GetMarkString();
		if (sMark.IsEmpty())
			continue;
		CDavaro dom(pDom);
		draw_pyung::SetEnv(m_pDataManage, &dom, 40);
		const CDPoint p = pGir->GetXyGirderDis(pBx->GetStation(), dom.GetTextHeight() + o2 / 2.0, pBx->GetAngle());
		dom.TextCircle(p.x, p.y, sMark, 0.0, 0, FALSE, FALSE);
		dom.Rotate(p, draw_pyung::Azimuth(pGir, pBx->GetStation()));
		*pDom << dom;
	}
}

void CVelmoDrawPyung::DrawSolePlate(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int nA, long nB,
                                    int bSkipFirst, int bEndStation)
{
	(void)nA;
	(void)nB;
	if (pDom == nullptr || pBxStt == nullptr || pBxEnd == nullptr || pBxStt->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd, 1, 1);
	if (pBx == nullptr)
		return;
	if (bEndStation)
	{
		// The range then ends at the last cross beam before the end station;
		// with none left inside the range there is nothing to draw (a walk
		// without an end in the range would run on to the girder's end).
		CPlateBasicIndex* pLast = pGir->GetBxByStationDir(pBxEnd->GetStation(), -1, BX_CROSSBEAM_VBRACING);
		if (pLast == nullptr || pLast->GetStation() < pBxStt->GetStation())
			return;
		pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxStt, pLast, 1, 1);
	}
	if (bSkipFirst && pBx != nullptr)
		pBx = finder.GetBxNext();
	CDavaro dom(pDom);
	for (; pBx != nullptr; pBx = finder.GetBxNext())
		if (pBx->IsJijum())
		{
			// (0, 1) at the range start, (1, 0) at its end, else (1, 1).
			const int x = pBx == pBxStt ? 0 : 1;
			const int y = pBx == pBxEnd ? 0 : 1;
			DrawShoeBuje(&dom, pBx, nA, x, y);
		}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawShoeBuje(CDavaro* pDom, CPlateBasicIndex* pBx, long nA, int bB, int bC)
{
	(void)nA;
	(void)bB;
	(void)bC;
	if (pDom == nullptr || pBx == nullptr)
		return;
	CDavaro dom(pDom);
	draw_pyung::SetLType(m_pDataManage, &dom, 1);
	CVelmoDrawDanmyun(m_pDataManage).DrawPlanSolePlateBx(&dom, pBx, 0, 1, 1);
	*pDom << dom;
}
