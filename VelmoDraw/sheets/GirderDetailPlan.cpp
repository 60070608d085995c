// The upper and lower flange plans of a girder detail page.

#include "VelmoDraw/sheets/GirderDetailPage.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>

namespace GirderDetailPlan
{
constexpr double kPi = 3.14159265358979323846;
// Leader length of the plan's plate and support-stiffener labels (paper mm).
constexpr double kLabelLeg = 20.0;
// How far the station leader stops short of the rows' reach, besides one
// tier (paper mm).
constexpr double kStationLegShort = 10.0;
// Leader codes of the drawing library (CDavaro::GiSiArrowExtend: eighths of
// a turn from +x) and its arrow-head code for none.
constexpr long kLeaderAlongX = 0, kLeaderUpRight = 1, kLeaderDownRight = 7;
constexpr long kLeaderNoHead = 2;

using SheetPageParts::Env;

// Angle of a direction in 0 to 2π; 0 for a zero vector.
double AngleOf(const CDPoint& v)
{
	if (v.x == 0 && v.y == 0)
		return 0.0;
	double a = std::atan2(v.y, v.x);
	return a < 0 ? a + 2 * kPi : a;
}

// Direction of the girder line at a station.
CDPoint Azimuth(CPlateGirderApp* pGir, double dSta)
{
	const CDPoint a = pGir->GetXyGirderDis(dSta - 50.0);
	const CDPoint b = pGir->GetXyGirderDis(dSta + 50.0);
	CDPoint v(b.x - a.x, b.y - a.y);
	const double l = std::hypot(v.x, v.y);
	return l > 0 ? CDPoint(v.x / l, v.y / l) : CDPoint(0, 0);
}

// The segments between the found Bx: start to first, each to the next fixed
// Bx of the search, last to end; one segment when none is found.
template <class F> void ForSegments(CPlateGirderApp* pGir, CPlateBasicIndex* pStt, CPlateBasicIndex* pEnd, uint64_t dwMask,
                                  F&& segment)
{
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask, pStt, pEnd);
	if (pBx == nullptr)
	{
		segment(pStt, pEnd);
		return;
	}
	if (pBx != pStt)
		segment(pStt, pBx);
	CPlateBasicIndex* pLast = pBx;
	while (pBx != nullptr)
	{
		CPlateBasicIndex* pNext = finder.GetBxFixNext();
		if (pNext == nullptr)
			break;
		segment(pBx, pNext);
		pLast = pNext;
		pBx = finder.GetBxNext();
	}
	if (pLast != pEnd)
		segment(pLast, pEnd);
}

// Intersection of the line through p along v with the line a–b; FALSE when
// parallel.  bOnSegment tells whether the point lies between a and b.
BOOL MeetLine(const CDPoint& p, const CDPoint& v, const CDPoint& a, const CDPoint& b, CDPoint& out,
              BOOL* pOnSegment = nullptr)
{
	const CDPoint d(b.x - a.x, b.y - a.y);
	const double den = v.x * d.y - v.y * d.x;
	if (std::fabs(den) < 1e-12)
		return FALSE;
	const double t = ((a.x - p.x) * d.y - (a.y - p.y) * d.x) / den;
	const double u = ((a.x - p.x) * v.y - (a.y - p.y) * v.x) / den;
	out = CDPoint(p.x + v.x * t, p.y + v.y * t);
	if (pOnSegment)
		*pOnSegment = u >= -1e-9 && u <= 1 + 1e-9;
	return TRUE;
}
} // namespace GirderDetailPlan

void CGirderDetailPage::DrawFlangePlan(CDavaro* pDom, long nPage, BOOL bUpper)
{
	using namespace GirderDetailPlan;
	CVelmoDrawStd* pStd = GetStd();
	CPlateBasicIndex* pBxStt = nullptr;
	CPlateBasicIndex* pBxEnd = nullptr;
	if (!GetPageRange(nPage, pBxStt, pBxEnd))
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDataManage* pDM = pStd->GetDataManage();
	CDelvoOptionStd* pOpt = pStd->m_pDelvoOptionStd;
	const CSheetOptions& o = Opt();
	CDavaro dom(pDom);
	CVelmoDrawPyung drawPyung(pDM);
	CVelmoDrawDimPyung dimPyung(pDM);

	// Outline segment by segment.
	Env(pStd, &dom, 22);
	if (pOpt)
		pOpt->SetEnvLType(&dom, bUpper ? 1 : 0);
	const uint64_t dwSegment = (bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE) | BX_CROSSBEAM_VBRACING | BX_STT_GIRDER |
	                         BX_END_GIRDER;
	ForSegments(pGir, pBxStt, pBxEnd, dwSegment, [&](CPlateBasicIndex* a, CPlateBasicIndex* b) {
		drawPyung.DrawGirderWithenBx(&dom, a, b, bUpper, 0, 1, 0);
		drawPyung.DrawGirderWebWithenBx(&dom, a, b, bUpper, 0, 2);
	});
	// Members under or over the flange, cross-beam gussets.
	Env(pStd, &dom, bUpper ? 23 : 22);
	drawPyung.DrawVStiff(&dom, pBxStt, pBxEnd);
	drawPyung.DrawJackUpWithenBx(&dom, pBxStt, pBxEnd);
	drawPyung.DrawJiJumStiffWithenBx(&dom, pBxStt, pBxEnd, bUpper, 1);
	Env(pStd, &dom, bUpper ? 23 : 22);
	drawPyung.DrawCRBeamBothGussetWithenBx(&dom, pBxStt, pBxEnd, bUpper, 0, 0, 0, 0, 0, 1, 1);
	drawPyung.DrawCRBeamBothGussetWithenBx(&dom, pBxStt, pBxEnd, bUpper, 0, 0, 0, 1, 0, 1, 1);
	if (bUpper)
	{
		Env(pStd, &dom, 22);
		drawPyung.DrawCRBeamBothGassetWebWithenBx(&dom, pBxStt, pBxEnd, 0, 1);
	}
	else
		Env(pStd, &dom, 23);
	drawPyung.DrawSplicePyung(&dom, pBxStt, pBxEnd, 0, bUpper, 0, 1, 0, -2);
	drawPyung.DrawFlangeCut(&dom, pBxStt, pBxEnd, 1 - bUpper, 2, 1);
	drawPyung.DrawSpliceCut(&dom, pBxStt, pBxEnd, 0, bUpper, 1);

	// Flange widths at the ends; on the lower plan the support-stiffener and
	// jack-up rows.
	Env(pStd, &dom, 40);
	dimPyung.DrawDimSttEnd(&dom, pBxStt, pBxEnd, bUpper);
	if (!bUpper)
	{
		dimPyung.DrawJijumStiffDim(&dom, pBxStt, pBxEnd, 1);
		dimPyung.DrawJackupStiffDim(&dom, pBxStt, pBxEnd, 1);
	}
	if (o.m_Detail_PierAbutPyung && GetBridge() && !GetBridge()->IsExtLine(-1))
		DrawAbutPierPyung(&dom, pBxStt, pBxEnd);

	const double a = drawPyung.GetRotateAnglePyung(pBxStt, pBxEnd);
	DrawFlangeJewonPyung(&dom, pBxStt, pBxEnd, a, bUpper);
	DrawJijumStiffText(&dom, pBxStt, pBxEnd, -a, bUpper);
	drawPyung.AddWeldPyung(&dom, pBxStt, pBxEnd, -a, bUpper, bUpper ? -1 : 1, 0);
	const long nSide2 = bUpper ? 1 : -1;
	const BOOL bGrind = bUpper ? o.m_Detail_UpWeldGrind : o.m_Detail_DnWeldGrind;
	drawPyung.AddWeldPyungFlange(&dom, pBxStt, pBxEnd, -a, bUpper, nSide2, bGrind);
	drawPyung.AddWeldSplicePos(&dom, pBxStt, pBxEnd, -a, bUpper, nSide2, bGrind);
	drawPyung.AddWeldVStiffPos(&dom, pBxStt, pBxEnd, -a, bUpper, nSide2);

	// The chains are drawn in the turned frame (x along the girder from the
	// page's start); the station texts reach across as many rows as the
	// chains took.
	CVelmoDrawDetailDim dim(pStd, &dom, pBxStt, pBxEnd);
	dim.SetPyungDimDan(3, 1, 0);
	CDavaro chains(pDom);
	Env(pStd, &chains, 40);
	dim.DimTotal(&chains, bUpper ? o.m_DetailDim_PlanUpper : o.m_DetailDim_PlanLower, FALSE, TRUE, TRUE, FALSE,
	             FALSE, FALSE);
	dim.DimDetailMLMarkPyung(&chains, nPage - 1, bUpper, -1, -1);
	if (o.m_Detail_SttEndStationPyung)
	{
		DrawStationText(&dom, pBxStt, dim.m_nPyungDanUpper);
		DrawStationText(&dom, pBxEnd, dim.m_nPyungDanUpper);
	}
	const CDPoint org = pGir->GetXyGirderDis(pBxStt->GetStation());
	dom.Move(-org.x, -org.y);
	dom.Rotate(a, 0, 0);
	dom << chains;
	*pDom << dom;
}

void CGirderDetailPage::DrawFlangeJewonPyung(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                             double dAngle, BOOL bUpper)
{
	using namespace GirderDetailPlan;
	(void)dAngle;
	CVelmoDrawStd* pStd = GetStd();
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDavaro dom(pDom);
	Env(pStd, &dom, 40);
	const double s = dom.GetScaleDim();
	const long nKind = bUpper ? 0 : 1;
	CPlateBxFinder finder(pGir);
	if (finder.GetBxFirst(BX_SPLICE | (bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE), pBxStt, pBxEnd) == nullptr)
		return;
	ForSegments(pGir, pBxStt, pBxEnd, BX_SPLICE | (bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE),
	          [&](CPlateBasicIndex* b1, CPlateBasicIndex* b2) {
		          const double st = b1->GetStation() + 0.2 * std::fabs(b2->GetStation() - b1->GetStation());
		          const double w = pGir->GetWidthOnStation(b1->GetStation(), bUpper, 1);
		          const CDPoint p = pGir->GetXyGirderDis(st, bUpper ? 0.2 * w : -0.2 * w);
		          const CVector v = pGir->GetJewonTotal(nKind, b1, 0, 0, 0, 1, 1);
		          const CString sSize = CDelvoOptionStd::GetPlateJewonString(1, v.x, v.y, v.z, "PL", 0);
		          CPlateFactChain* pChain = b1->GetFactChain(nKind, 1);
		          CString sLabel;
		          sLabel.Format(bUpper ? "상부 플랜지(%s)" : "하부 플랜지(%s)",
		                        pChain ? (LPCTSTR)pChain->m_strMaterial : "");
		          const double wText = std::max(dom.GetTextWidth(sLabel, 2), dom.GetTextWidth(sSize, 2));
		          // A wave-arrow leader 20 paper mm long out of the plate on the
		          // label point's side (down in the upper plan, up in the
		          // lower one before the leader is turned along the girder),
		          // the texts on its run: the upper plan's labels and the
		          // lower plan's stand on either side of the girder.
		          CDavaro leader(&dom);
		          const CDPoint tail(p.x, p.y + (bUpper ? -kLabelLeg : kLabelLeg) * s);
		          leader.WaveArrow(tail.x, tail.y, p.x, p.y);
		          leader.GiSiArrowExtend(tail.x, tail.y, 0.0, wText, kLeaderAlongX, sLabel, sSize, kLeaderNoHead);
		          leader.Rotate(AngleOf(Azimuth(pGir, st + 20 * s)), p.x, p.y);
		          dom << leader;
	          });
	*pDom << dom;
}

void CGirderDetailPage::DrawJijumStiffText(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                           double dAngle, BOOL bUpper)
{
	using namespace GirderDetailPlan;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_JIJUMSTIFF, pBxStt, pBxEnd);
	if (pBx == nullptr)
		return;
	CDavaro dom(pDom);
	Env(GetStd(), &dom, 40);
	const double w = pGir->GetWidthOnStation(pBx->GetStation(), bUpper, 1);
	CVStiff* pStiff = pBx->GetJijumStiff();
	const double t = pStiff ? pStiff->m_dThick[0] : 0.0;
	const CDPoint p = pGir->GetXyGirderDis(pBx->GetStation() + t / 2, bUpper ? -0.25 * w : 0.25 * w);
	const CVector v = pGir->GetJewonTotal(6, pBx, 0, 0, 0, 1, 1);
	const CString sSize = CDelvoOptionStd::GetPlateJewonString(2, v.x, v.y, v.z, "PL", 0);
	// Out of the flange on the side of its point, the other side from the
	// plate labels: up and to the right in the upper plan, down and to the
	// right in the lower one.
	dom.GiSiArrowExtend(p.x, p.y, dom.Always(kLabelLeg), dom.GetTextWidth(sSize), bUpper ? kLeaderUpRight : kLeaderDownRight,
	                    "지점부 보강재", sSize);
	dom.Rotate(dAngle, p.x, p.y);
	*pDom << dom;
}

void CGirderDetailPage::DrawStationText(CDavaro* pDom, CPlateBasicIndex* pBx, long nDimDan)
{
	using namespace GirderDetailPlan;
	if (pBx == nullptr || GetBridge() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	CDavaro dom(pDom);
	Env(GetStd(), &dom, 40);
	const double s = dom.GetScaleDim();
	const double dSta = pBx->GetStation();
	// The plan's rows lie on the girder's right (positive offsets, below the
	// girder line once the plan runs along x), nDimDan tiers of them: the
	// leader runs from the flange edge on that side across the rows and stops
	// one tier and 10 paper mm short of their reach beyond that edge, inside
	// the match line's end, so that the station under it, turned away from
	// the girder, keeps clear of the match line's mark.
	const double e = pGir->GetWidthOnStation(dSta, TRUE, 1) / 2;
	const double h = (nDimDan * dom.GetDimLevelDis() + dom.GetDimVLen() + dom.GetDimExe() + dom.GetDimExo()) * s;
	const double L = e + h - (kStationLegShort + dom.GetDimLevelDis()) * s;
	const CDPoint p0 = pGir->GetXyGirderDis(dSta, e + dom.GetDimTvp());
	const CDPoint p1 = pGir->GetXyGirderDis(dSta, L);
	dom.LineTo(p0, p1);
	CDavaro text(&dom);
	Env(GetStd(), &text, 40);
	text.SetTextAlignHorz(0);
	text.SetTextAngle(AngleOf(Azimuth(pGir, dSta)) * 180.0 / kPi);
	const CString sText = GetBridge()->GetStationForStringOutDB(dSta, 3, 1);
	const double dEnd = pGir->GetStationByActLength(dSta, text.GetTextWidth(sText, 0) + text.Always(4.0), L + 10 * s);
	text.LineTo(p1, pGir->GetXyGirderDis(dEnd, L));
	const double dText = pGir->GetStationByActLength(dSta, 4 * s, L + 10 * s);
	const CDPoint pt = pGir->GetXyGirderDis(dText, L + dom.GetDimTvp() * s + text.GetTextHeight());
	text.TextOut(pt.x, pt.y, sText);
	text.Rotate(-kPi / 12, p1.x, p1.y);
	dom << text;
	*pDom << dom;
}

void CGirderDetailPage::DrawAbutPierPyung(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_JIJUM, pBxStt, pBxEnd); pBx; pBx = finder.GetBxNext())
	{
		CPierInfo* pPier = pBridge->GetPierInfo(pGir->GetNumberJijumByBx(pBx));
		if (pPier == nullptr)
			continue;
		// The abutment at the girder's first support is its start one; a
		// stretch that holds the whole girder holds both abutments.
		if (pPier->IsAbut())
			DrawAbutPyung(pDom, pBx, pGir->GetNumberJijumByBx(pBx) == 0);
		else
			DrawPierPyung(pDom, pBx);
	}
}

void CGirderDetailPage::DrawAbutPyung(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bStt)
{
	using namespace GirderDetailPlan;
	CPlateGirderApp* pGir = pBx->GetGirder();
	CPierInfo* pPier = GetBridge()->GetPierInfo(pGir->GetNumberJijumByBx(pBx));
	if (pPier == nullptr)
		return;
	CDavaro dom(pDom);
	const double T3 = pPier->m_dDim[2], T4 = pPier->m_dDim[CPierInfo::ABUT_T4];
	const double S0 = bStt ? pGir->GetStationStt() : pGir->GetStationEnd();
	const CDPoint d0 = bStt ? pGir->GetAngleStt() : pGir->GetAngleEnd();
	const CDPoint A = pGir->GetXyGirderDis(S0, -pGir->GetWidthOnStation(pBx->GetStation(), TRUE, 1) / 2 - dom.Always(12.0), d0);
	const CDPoint B = pGir->GetXyGirderDis(S0, pGir->GetWidthOnStation(pBx->GetStation(), FALSE, 1) / 2 + dom.Always(12.0), d0);
	CDPoint v(B.x - A.x, B.y - A.y);
	const double l = std::hypot(v.x, v.y);
	if (l > 0)
		v = CDPoint(v.x / l, v.y / l);
	const CDPoint n = bStt ? CDPoint(-v.y, v.x) : CDPoint(v.y, -v.x);
	const CDPoint P1(A.x - T3 * n.x, A.y - T3 * n.y), P2(B.x - T3 * n.x, B.y - T3 * n.y);
	const CDPoint P3(A.x + (T4 - T3) * n.x, A.y + (T4 - T3) * n.y), P4(B.x + (T4 - T3) * n.x, B.y + (T4 - T3) * n.y);
	const CDPoint AZ = Azimuth(pGir, pBx->GetStation());
	CDPoint Q1 = P3, Q2 = P4;
	MeetLine(P1, AZ, P3, P4, Q1);
	MeetLine(P2, AZ, P3, P4, Q2);
	Env(GetStd(), &dom, 37);
	dom.LineTo(P1, Q1);
	dom.LineTo(P2, Q2);
	Env(GetStd(), &dom, 47);
	dom.LineTo(P1, P2);
	dom.LineTo(Q1, Q2);
	*pDom << dom;
}

void CGirderDetailPage::DrawPierPyung(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace GirderDetailPlan;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const long nJijum = pGir->GetNumberJijumByBx(pBx);
	CPierInfo* pPier = GetBridge()->GetPierInfo(nJijum);
	if (pPier == nullptr)
		return;
	CDavaro dom(pDom);
	const double u = dom.GetScaleDim();
	Env(GetStd(), &dom, 47);
	const double D2P = pPier->m_dDim[CPierInfo::PIER_D2_P], D2N = pPier->m_dDim[CPierInfo::PIER_D2_N];
	const double Wc = pPier->m_dDim[CPierInfo::PIER_W], X = pPier->m_dDim[CPierInfo::PIER_X];
	// The cap lies along its support's skew.
	double S0 = pBx->GetStation();
	CDPoint d0 = pBx->GetAngle();
	const long nLastJijum = GetBridge()->m_nQtyJigan;
	if (nJijum == 0)
	{
		S0 = pGir->GetStationStt();
		d0 = pGir->GetAngleStt();
	}
	else if (nJijum == nLastJijum)
	{
		S0 = pGir->GetStationEnd();
		d0 = pGir->GetAngleEnd();
	}
	const double wu = pGir->GetWidthOnStation(pBx->GetStation(), TRUE, 1);
	const double wl = pGir->GetWidthOnStation(pBx->GetStation(), FALSE, 1);
	const CDPoint A = pGir->GetXyGirderDis(S0, -wu / 2 - dom.Always(10.0), d0);
	const CDPoint B = pGir->GetXyGirderDis(S0, wl / 2 + dom.Always(10.0), d0);
	CDPoint v(B.x - A.x, B.y - A.y);
	const double l = std::hypot(v.x, v.y);
	if (l > 0)
		v = CDPoint(v.x / l, v.y / l);
	const CDPoint n(-v.y, v.x);
	CDPoint NA(A.x + D2N * n.x, A.y + D2N * n.y), NB(B.x + D2N * n.x, B.y + D2N * n.y);
	CDPoint PA(A.x - D2P * n.x, A.y - D2P * n.y), PB(B.x - D2P * n.x, B.y - D2P * n.y);
	const CDPoint AZ = Azimuth(pGir, pBx->GetStation());
	CDPoint q;
	BOOL bOn = FALSE;
	if (MeetLine(PA, AZ, NA, NB, q, &bOn) && bOn)
		MeetLine(NA, AZ, PA, PB, PA);
	if (MeetLine(PB, AZ, NA, NB, q, &bOn) && bOn)
		MeetLine(NB, AZ, PA, PB, PB);
	const long nG = pGir->GetNumberGirder();
	const long nGirders = GetGirderCount();
	auto capEnd = [&](CDPoint& Pend, const CDPoint& Nend, BOOL bReal, double dOffset) {
		if (bReal)
		{
			CPlateGirderApp* pFirst = GetGirderOfSheet(0);
			CPlateGirderApp* pLast = GetGirderOfSheet(nGirders - 1);
			CPlateBasicIndex* b0 = pFirst ? pFirst->GetBxOnJijum(nJijum) : nullptr;
			CPlateBasicIndex* b1 = pLast ? pLast->GetBxOnJijum(nJijum) : nullptr;
			double c = 0.0;
			if (b0 && b1)
			{
				const CDPoint p0 = pFirst->GetXyGirderDis(b0->GetStation(), 0.0, b0->GetAngle());
				const CDPoint p1 = pLast->GetXyGirderDis(b1->GetStation(), 0.0, b0->GetAngle());
				c = std::hypot(p1.x - p0.x, p1.y - p0.y);
			}
			const CDPoint E = pGir->GetXyGirderDis(S0, dOffset * (Wc - c) / 2, d0);
			Pend = CDPoint(E.x - D2P * n.x, E.y - D2P * n.y);
			if (MeetLine(Pend, AZ, NA, NB, q, &bOn) && bOn)
				MeetLine(Nend, AZ, PA, PB, Pend);
			if (X == 0)
				dom.LineTo(Pend, Nend);
			else
			{
				CDPoint e(Nend.x - Pend.x, Nend.y - Pend.y);
				const double le = std::hypot(e.x, e.y);
				if (le > 0)
					e = CDPoint(e.x / le, e.y / le);
				const double sgn = dOffset < 0 ? 1.0 : -1.0;
				const CDPoint M((Nend.x + Pend.x) / 2 + sgn * X * -e.y, (Nend.y + Pend.y) / 2 + sgn * X * e.x);
				dom.Arc(Nend, M, Pend);
			}
		}
		else
		{
			CDPoint e(Nend.x - Pend.x, Nend.y - Pend.y);
			const double le = std::hypot(e.x, e.y);
			if (le > 0)
				e = CDPoint(e.x / le, e.y / le);
			Env(GetStd(), &dom, 37);
			dom.LineTo(CDPoint(Pend.x - 2 * u * e.x, Pend.y - 2 * u * e.y), CDPoint(Nend.x + 2 * u * e.x, Nend.y + 2 * u * e.y));
			Env(GetStd(), &dom, 47);
		}
	};
	capEnd(PA, NA, nG == 0 || nGirders <= 1, -1.0);
	capEnd(PB, NB, nG == nGirders - 1 || nGirders <= 1, 1.0);
	dom.LineTo(PA, PB);
	dom.LineTo(NA, NB);
	*pDom << dom;
}
