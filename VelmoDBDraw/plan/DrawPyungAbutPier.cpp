// Abutment and pier cap outlines in plan.
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include "common/geometry/Intersect.h"

#include <Davaro/Davaro.h>
#include <Trasso/LineInfo.h>

#include <cmath>

namespace draw_pyung_abut
{
// Slots of the support record, read as the girder detail plan and the
// elevation read them: the abutment's width behind the support line (T3,
// of its seat width T4), the pier cap's faces towards the previous span
// (D2_P, behind the support line) and towards the next span (D2_N, ahead
// of it) and its end radius (X).
constexpr int kPlanAbutAbutBack = 2;
constexpr int kPlanAbutPierBack = CPierInfo::PIER_D2_P;
constexpr int kPlanAbutPierAhead = CPierInfo::PIER_D2_N;
constexpr int kPlanAbutPierRadius = CPierInfo::PIER_X;

CDPoint PlanAbutUnit(const CDPoint& v)
{
	const double l = std::hypot(v.x, v.y);
	return l > 0.0 ? v / l : v;
}

CDPoint PlanAbutCut(const CDPoint& p1, const CDPoint& p2, const CDPoint& q, const CDPoint& d)
{
	CDPoint x = q;
	if (!GetXySegmentAndLine(p1, p2, q, d, &x))
		return q;
	return x;
}

void PlanAbutLine(CDavaro& dom, const CDPoint& p, const CDPoint& q) { dom.LineTo(p.x, p.y, q.x, q.y); }
}  // namespace draw_pyung_abut

using namespace draw_pyung_abut;

void CVelmoDrawPyung::DrawAbutPier(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return;
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, 40, 3, -1);
	CPlateGirderApp* pFirst = pBridge->GetGirder(0);
	CPlateGirderApp* pLast = pBridge->GetGirder(pBridge->GetGirdersu() - 1);
	CPlateGirderApp* pCen = pBridge->GetGirder(-1);
	const double o1 = pBridge->m_dWidthSlabLeft;
	// Beyond the last girder the outline reaches the right overhang.
	const double o2 = pBridge->m_dWidthSlabRight;
	const long n = pBridge->m_nQtyJigan;
	for (long k = 0; k <= n; ++k)
	{
		const CPierInfo* pPier = pBridge->GetPierInfo(k);
		if (pPier == nullptr)
			continue;
		if (pPier->IsAbut())
		{
			if (k != 0 && k != n)
				continue;
			const bool bStt = k == 0;
			const CDPoint PF = pFirst->GetXyGirderDis(bStt ? pFirst->GetStationStt() : pFirst->GetStationEnd(), -o1,
			                                          bStt ? pFirst->GetAngleStt() : pFirst->GetAngleEnd());
			const CDPoint PL = pLast->GetXyGirderDis(bStt ? pLast->GetStationStt() : pLast->GetStationEnd(), o2,
			                                         bStt ? pLast->GetAngleStt() : pLast->GetAngleEnd());
			const CDPoint u = PlanAbutUnit(PL - PF);
			const CDPoint m = bStt ? CDPoint(-u.y, u.x) : CDPoint(u.y, -u.x);
			const double r1 = pPier->m_dDim[kPlanAbutAbutBack];
			const double W = pPier->GetWidth();
			const CDPoint A1 = PF - m * r1, A2 = PL - m * r1;
			const CDPoint B1 = PF + m * (W - r1), B2 = PL + m * (W - r1);
			const double dSta = bStt ? pCen->GetStationStt() : pCen->GetStationEnd();
			const CDPoint road = draw_pyung::Azimuth(pCen, dSta);
			const CDPoint C1 = PlanAbutCut(B1, B2, A1, road), C2 = PlanAbutCut(B1, B2, A2, road);
			PlanAbutLine(dom, A1, C1);
			PlanAbutLine(dom, A2, C2);
			PlanAbutLine(dom, A1, A2);
			PlanAbutLine(dom, C1, C2);
			continue;
		}
		const double s0 = pFirst->GetStationOnJijum(k), s1 = pLast->GetStationOnJijum(k);
		const CDPoint a0 = pFirst->GetAngleOnJijum(k), a1 = pLast->GetAngleOnJijum(k);
		const CDPoint P0 = pFirst->GetXyGirderDis(s0, 0.0, a0), P1 = pLast->GetXyGirderDis(s1, 0.0, a1);
		const double L = std::hypot(P1.x - P0.x, P1.y - P0.y);
		const double r = pPier->m_dDim[kPlanAbutPierRadius];
		// The cap's straight part ends e beyond each outer girder; a cap
		// shorter than the girders' spread ends inside them (e < 0) and is
		// drawn at its own length, so that bearings off the cap show.
		const double e = (pPier->GetHorWidth() - L - 2.0 * r) / 2.0;
		const CDPoint H = pFirst->GetXyGirderDis(s0, -e, a0), I = pLast->GetXyGirderDis(s1, e, a1);
		CDPoint u = I - H;
		if (std::hypot(u.x, u.y) == 0.0)
			u = pLast->GetXyGirderDis(s1, 100.0, a1) - pFirst->GetXyGirderDis(s0, -100.0, a0);
		u = PlanAbutUnit(u);
		const CDPoint nv(-u.y, u.x);
		const double f1 = pPier->m_dDim[kPlanAbutPierBack], f2 = pPier->m_dDim[kPlanAbutPierAhead];
		const CDPoint M = H - nv * f1, P = I - nv * f1;
		const CDPoint O = PlanAbutCut(H + nv * f2, I + nv * f2, M, nv), S = PlanAbutCut(H + nv * f2, I + nv * f2, P, nv);
		if (r != 0.0)
		{
			const CDPoint c = (O + M) * 0.5, c2 = (P + S) * 0.5;
			dom.Arc(O, c - u * r, M);
			dom.Arc(P, c2 + u * r, S);
		}
		else
		{
			PlanAbutLine(dom, M, O);
			PlanAbutLine(dom, P, S);
		}
		PlanAbutLine(dom, M, P);
		PlanAbutLine(dom, O, S);
	}
	*pDom << dom;
}
