// Support stiffeners, jack-up stiffeners and jack-up sole plates in plan,
// with the dimension rows that place them from their support.
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/plan/DrawPyungCommon.h"
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoData/bridge/JackupSoleSlots.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <DavaroGeo/LineIntersect.h>
#include <Trasso/LineInfo.h>

#include <algorithm>

namespace draw_pyung_jackup
{
// Support stiffeners this near the given position are drawn with it (mm).
constexpr double kPlanJackNearStiff = 500.0;
// The record as the sole plate step writes it: the distance L, the length
// W along the girder, the width H across it and the transverse offset.
constexpr int kPlanJackSoleDist = jackup_sole::kSlotL;
constexpr int kPlanJackSoleOffset = jackup_sole::kSlotOffset;
constexpr int kPlanJackSoleWidth = jackup_sole::kSlotH;
constexpr int kPlanJackSoleLength = jackup_sole::kSlotW;

CDPoint PlanJackLeftOf(const CDPoint& a) { return CDPoint(-a.y, a.x); }
CDPoint PlanJackRightOf(const CDPoint& d) { return CDPoint(d.y, -d.x); }

// The web thickness at a Bx: 0 without a web plate chain.
double PlanJackWebThick(const CPlateGirderApp* pGir, CPlateBasicIndex* pBx)
{
	return pBx->GetFactChain(2, FALSE) != nullptr ? pGir->GetThickJewon(2, pBx) : 0.0;
}

CDPoint PlanJackMeet(const CDPoint& p1, const CDPoint& d1, const CDPoint& p2, const CDPoint& d2)
{
	CDPoint x = p2;
	if (!GetXyLineIntersect(p1, d1, p2, d2, &x))
		return p2;
	return x;
}

// The corners of one support stiffener face: X+, C2, C1, X-.
struct PlanJackFace
{
	CDPoint xp, c2, c1, xm;
};

PlanJackFace PlanJackStiffFace(const CPlateGirderApp* pGir, CPlateBasicIndex* pBx, double tw, int nFace, double T, double W)
{
	const double dSta = pBx->GetStation();
	const CDPoint a = draw_pyung::Azimuth(pGir, dSta);
	const CSection* pSec = pBx->GetSection();
	CDPoint D = PlanJackLeftOf(a);
	// The member kind decides (a cross beam or a vertical bracing turns the
	// stiffener along itself), not the position class of the member set.
	if (pSec != nullptr && (pSec->GetenDetType() == CSection::SECDET_CROSSBEAM ||
	                        pSec->GetenDetType() == CSection::SECDET_VBRACING))
		D = pBx->GetAngleSectionCrossVBracing() * -1.0;
	const CDPoint B = PlanJackRightOf(D);
	const double s = nFace == 0 ? -1.0 : 1.0;
	const CDPoint vAng(a.x * D.x + a.y * D.y, a.x * D.y - a.y * D.x);
	const CDPoint V = pGir->GetXyGirderDis(dSta, -s * tw / 2.0, vAng);
	PlanJackFace f;
	f.c1 = V - B * (T / 2.0) + D * (s * W);
	f.c2 = V + B * (T / 2.0) + D * (s * W);
	f.xp = PlanJackMeet(V, a, V + B * (T / 2.0), D);
	f.xm = PlanJackMeet(V, a, V - B * (T / 2.0), D);
	return f;
}

void PlanJackLine(CDavaro& dom, const CDPoint& p, const CDPoint& q) { dom.LineTo(p.x, p.y, q.x, q.y); }

// The letters of a support in the schematic rows: "a" for support 0 to "z"
// for support 25, then "aa", "ab", ... for the supports after it.
CString PlanJackSupportLetters(long nJijum)
{
	CString s;
	if (nJijum < 26)
		s.Format("%c", (char)('a' + std::max(0L, nJijum)));
	else
		s.Format("%c%c", (char)('a' + nJijum / 26 - 1), (char)('a' + nJijum % 26));
	return s;
}
}  // namespace draw_pyung_jackup

using namespace draw_pyung_jackup;

void CVelmoDrawPyung::DrawJiJumStiff(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bHidden,
                                     int bSolePlate)
{
	auto draw = [&](CDavaro* d, CPlateBasicIndex* pFirst) {
		DrawJiJumStiffWithenBx(d, pFirst, pBxEnd, bHidden, bSolePlate);
	};
	draw_pyung::EachGirderFirstBx(m_pDataManage, pDom, BX_JIJUMSTIFF, pBxStt, pBxEnd, bSolePlate ? 1 : 0, draw);
}

void CVelmoDrawPyung::DrawJiJumStiffWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                             int bHidden, int bSolePlate)
{
	auto draw = [&](CDavaro& dom, CPlateGirderApp* pGir, CPlateBasicIndex* pBx) {
		const long nJijum = pGir->GetNumberJijumByBx(pBx);
		const CVStiff* pStiff = pGir->GetJijumVStiffByJijum(nJijum, 0);
		if (pStiff == nullptr)
			return;
		const double tw = PlanJackWebThick(pGir, pBx);
		for (int i = 0; i < 2; ++i)
		{
			if (pStiff->m_dWidth[i] == 0.0)
				continue;
			const PlanJackFace f = PlanJackStiffFace(pGir, pBx, tw, i, pStiff->m_dThick[i], pStiff->m_dWidth[i]);
			PlanJackLine(dom, f.xp, f.c2);
			PlanJackLine(dom, f.c2, f.c1);
			PlanJackLine(dom, f.c1, f.xm);
			PlanJackLine(dom, f.xm, f.xp);
		}
		if (!bHidden && bSolePlate)
			DrawSupportSolePlate(&dom, pGir->GetBxOnJijum(nJijum));
	};
	draw_pyung::EachBxOnGirder(m_pDataManage, pDom, BX_JIJUMSTIFF, pBxStt, pBxEnd, draw);
}

void CVelmoDrawPyung::DrawJiJumStiffOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bHidden, int bSolePlate)
{
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const long nJijum = pGir->GetNumberJijumByBx(pBx);
	const CVStiff* pStiff = pGir->GetJijumVStiffByJijum(nJijum, 0);
	if (pStiff == nullptr)
		return;
	const double tw = PlanJackWebThick(pGir, pBx);
	CDavaro dom(pDom);
	draw_pyung::SetEnv(m_pDataManage, &dom, bHidden ? 23 : 22);
	CPtrArray arr;
	pGir->GetBxWithenStation(arr, pBx->GetStation() - kPlanJackNearStiff, pBx->GetStation() + kPlanJackNearStiff, BX_JIJUMSTIFF);
	for (int n = 0; n < arr.GetSize(); ++n)
	{
		CPlateBasicIndex* pNear = static_cast<CPlateBasicIndex*>(arr.GetAt(n));
		for (int i = 0; i < 2; ++i)
		{
			const PlanJackFace f = PlanJackStiffFace(pGir, pNear, tw, i, pStiff->m_dThick[i], pStiff->m_dWidth[i]);
			PlanJackLine(dom, f.xp, f.c2);
			PlanJackLine(dom, f.c2, f.c1);
			PlanJackLine(dom, f.c1, f.xm);
		}
		if (!bHidden && bSolePlate)
			DrawSupportSolePlate(&dom, pGir->GetBxOnJijum(nJijum));
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawSupportSolePlate(CDavaro* pDom, CPlateBasicIndex* pBxJijum)
{
	CDavaro sole(pDom);
	draw_pyung::SetLType(m_pDataManage, &sole, 1);
	CVelmoDrawDanmyun(m_pDataManage).DrawPlanSolePlateBx(&sole, pBxJijum, 0, 1, 1);
	*pDom << sole;
}

void CVelmoDrawPyung::DrawJackUp(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	draw_pyung::EachGirderFirstBx(m_pDataManage, pDom, BX_JACKUP, pBxStt, pBxEnd, 1,
	                  [&](CDavaro* d, CPlateBasicIndex* pFirst) { DrawJackUpWithenBx(d, pFirst, pBxEnd); });
}

void CVelmoDrawPyung::DrawJackUpWithenBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	auto draw = [&](CDavaro& dom, CPlateGirderApp* pGir, CPlateBasicIndex* pBx) {
		const CJackupStiff* pJack = pGir->GetJackupByJijum(pGir->GetNumberJijumByBx(pBx), 0);
		if (pJack == nullptr)
			return;
		const double tw = PlanJackWebThick(pGir, pBx);
		const CDPoint a = draw_pyung::Azimuth(pGir, pBx->GetStation());
		const CDPoint n = PlanJackLeftOf(a);
		for (int bLeft = 1; bLeft >= 0; --bLeft)
		{
			const double W = pJack->GetWidth(bLeft), T = pJack->GetThick(bLeft);
			if (W <= 0.0 || T <= 0.0)
				continue;
			const double e = bLeft ? 1.0 : -1.0;
			const CDPoint V = pGir->GetXyGirderDis(pBx->GetStation(), bLeft ? -tw / 2.0 : tw / 2.0, draw_pyung::Square());
			const CDPoint c1 = V - a * (T / 2.0) + n * (e * W);
			const CDPoint c2 = V + a * (T / 2.0) + n * (e * W);
			PlanJackLine(dom, V + a * (T / 2.0), c2);
			PlanJackLine(dom, c2, c1);
			PlanJackLine(dom, c1, V - a * (T / 2.0));
		}
	};
	draw_pyung::EachBxOnGirder(m_pDataManage, pDom, BX_JACKUP, pBxStt, pBxEnd, draw);
}

void CVelmoDrawPyung::DrawJSolplatePyung(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	for (long nG = 0; nG < pBridge->GetGirdersu(); ++nG)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(nG);
		for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
			for (int k = 0; k < 2; ++k)
			{
				const double* r = pBridge->m_dJijumValue[j][k];
				const double d = r[kPlanJackSoleDist];
				if (d == 0.0)
					continue;
				const double dSta = pGir->GetStationOnJijum(j) + (k == 0 ? -d : d);
				const CDPoint P = pGir->GetXyGirderDis(dSta, 0.0, draw_pyung::Square());
				const CDPoint a = draw_pyung::Azimuth(pGir, dSta);
				const CDPoint h = a * (r[kPlanJackSoleLength] / 2.0);
				const CDPoint w = PlanJackLeftOf(a) * (r[kPlanJackSoleWidth] / 2.0);
				CDavaro dom(pDom);
				draw_pyung::SetEnv(m_pDataManage, &dom, 22);
				PlanJackLine(dom, P + h + w, P + h - w);
				PlanJackLine(dom, P - h + w, P - h - w);
				PlanJackLine(dom, P + h + w, P - h + w);
				PlanJackLine(dom, P + h - w, P - h - w);
				*pDom << dom;
			}
	}
}

void CVelmoDrawPyung::DimJijumRows(CDavaro* pDom, BOOL bJackup)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDavaro dom(pDom);
	dom.SetScaleDim(pDom->GetScaleDim());
	SetDirection(0, "BOTTOM");
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	for (long i = 0; i <= pBridge->m_nQtyJigan; ++i)
	{
		const double s = pGir->GetStationBySc(pGir->GetStationOnJijum(i), 0.0, pGir->GetAngleOnJijum(i));
		long nLevel[2] = {0, 0};  // positive, negative distances
		const double* pDis = bJackup ? pBridge->m_dJijumRowB[i] : pBridge->m_dJijumRowA[i];
		for (long j = 1; j <= 6; ++j)
		{
			const double d = pDis[j - 1];
			if (d == 0.0)
				continue;
			const long e = nLevel[d > 0.0 ? 0 : 1]++;
			CString sLabel;
			sLabel.Format("%sJ%ld", PlanJackSupportLetters(i).GetString(), j);
			draw_pyung::SetEnv(m_pDataManage, &dom, 40);
			DimMoveTo(&dom, s, 0.0, e, CString());
			DimLineTo(&dom, d, e, sLabel, CString(), 1, 1);
			sLabel.Format("%s%ld", pBridge->m_strJijumName[i].GetString(), j);
			draw_pyung::SetEnv(m_pDataManage, &dom, 52);
			DimMoveTo(&dom, s, 0.0, e, CString());
			DimLineTo(&dom, d, e, sLabel, CString(), 1, 1);
		}
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DimJijumStiff(CDavaro* pDom) { DimJijumRows(pDom, FALSE); }

void CVelmoDrawPyung::DimJackUp(CDavaro* pDom) { DimJijumRows(pDom, TRUE); }

void CVelmoDrawPyung::DimJSoleplatePyung(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDimDavaroEx dim(pBridge, pDom);
	const double S = dim.GetScaleDim();
	const long nLast = pBridge->GetGirdersu() - 1;
	const long n = pBridge->m_nQtyJigan;
	for (long g = 0; g <= nLast; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const double D0 = pGir->m_dGirderCenter + 300.0;
		for (long l = 0; l <= n; ++l)
			for (int m = -1; m <= 1; m += 2)
			{
				if ((l == 0 && m < 0) || (l == n && m > 0))
					continue;
				const double* r = pBridge->m_dJijumValue[l][m < 0 ? 0 : 1];
				const double r0 = r[kPlanJackSoleDist], r1 = r[kPlanJackSoleOffset], r2 = r[kPlanJackSoleWidth], r3 = r[kPlanJackSoleLength];
				if (r0 == 0.0 && r1 == 0.0 && r2 == 0.0 && r3 == 0.0)
					continue;
				const double sta = pGir->GetStationOnJijum(l);
				CString sText[4];
				if (g == nLast)
				{
					const char* szKey[4] = {"L", "W", "H", "D"};
					for (int i = 0; i < 4; ++i)
						sText[i].Format("%c%s%ld", m < 0 ? 'l' : 'r', szKey[i], l + 1);
				}
				else
				{
					sText[0] = CProgramSettingMng::Comma(r0);
					sText[1] = CProgramSettingMng::Comma(r3);
					sText[2] = CProgramSettingMng::Comma(r2);
					sText[3] = CProgramSettingMng::Comma(r1);
				}
				draw_pyung::SetEnv(m_pDataManage, &dim, 40);
				dim.SetDirection("TOP");
				// Distance from the support and length along the girder.
				dim.DimBaseCurvePoint(sta, D0 + 16.0 * S, 0);
				dim.DimCurveMoveTo(sta, D0, g, 0, CString(), 0.0, 0, 0, 0);
				dim.DimCurveLineTo(m * r0, D0, sText[0], CString(), g, 0, 0, 0, 0.0, 0);
				dim.DimBaseCurvePoint(sta, D0 + 8.0 * S, 0);
				dim.DimCurveMoveTo(sta + m * r0 - m * r3 / 2.0, D0, g, 0, CString(), 0.0, 0, 0, 0);
				dim.DimCurveLineTo(m * r3, D0, sText[1], CString(), g, 0, 0, 0, 0.0, 0);
				// Width and offset across it, measured from the girder line on
				// which the plate is drawn (D0 lies 300 beside it): the width
				// from the plate's right long side to its left one, the offset
				// from its centre line back to the girder line.
				dim.SetDirection(m < 0 ? "LEFT" : "RIGHT");
				const double dStaAcross = sta + 1.5 * m * r0;
				const double G = pGir->m_dGirderCenter;
				dim.DimBaseCurvePoint(m * 8.0 * S, G + r1 + r2 / 2.0, 0);
				dim.DimCurveMoveTo(dStaAcross, G + r1 + r2 / 2.0, g, 0, CString(), 0.0, 0, 0, 0);
				dim.DimCurveLineTo(dStaAcross, -r2, sText[2], CString(), g, 0, 0, 0, 0.0, 0);
				dim.DimBaseCurvePoint(m * 16.0 * S, G + r1, 0);
				dim.DimCurveMoveTo(dStaAcross, G + r1, g, 0, CString(), 0.0, 0, 0, 0);
				dim.DimCurveLineTo(dStaAcross, -r1, sText[3], CString(), g, 0, 0, 0, 0.0, 0);
			}
	}
	*pDom << dim;
}
