// The small details of the cross-beam detail pages: the bracket flange
// plan's chains, the vertical stiffener section's dimensions, the slab
// anchor detail and the bracket stiffening plates.
#include "VelmoDraw/steel/CrossBeamDetailPage.h"
#include "VelmoDraw/steel/CrossBeamChains.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawEtc.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>

namespace cross_beam_details
{
using namespace cross_beam_chains;

CGlobarOption* Global(CDataManage* pData)
{
	return CDataManage::GetGlobalOptionOf(pData);
}

// The bracket flange's values, upper or lower.
struct FlangeValues
{
	double A, C, C1, D, F, M, M1, W;
	long B, E, B1;
};

FlangeValues Flange(const CPlateCrossBeam& c, bool bUpper)
{
	if (bUpper)
		return {c.uA, c.uC, c.uC1, c.uD, c.uF, c.m_uM, c.m_uM1, c.uW, c.uB, c.uE, (long)c.m_uB1};
	return {c.dA, c.dC, c.dC1, c.dD, c.dF, c.m_dM, c.m_dM1, c.dW, c.dB, c.dE, (long)c.m_dB1};
}
} // namespace cross_beam_details

void CCrossBeamDetailPage::DimBracketPlan(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper)
{
	using namespace cross_beam_details;
	CPlateCrossBeam* pC = CrossBeamOf(pBx);
	CDararIzidurApp* pBridge = GetBridge();
	if (pDom == nullptr || pC == nullptr || pBridge == nullptr || pBx->GetGirder() == nullptr)
		return;
	const long nG = pBx->GetNumberGirder();
	if (nG + 1 >= pBridge->GetGirdersu())
		return;
	const CPlateCrossBeam& c = *pC;
	CPlateGirderApp* G = pBx->GetGirder();
	CPlateGirderApp* GR = pBridge->GetGirder(nG + 1);
	CPlateBasicIndex* pBxR = G->GetBxMatchByCrossBeam(pBx, GR);
	if (pBxR == nullptr)
		return;
	const FlangeValues v = Flange(c, bUpper != 0);
	const bool R = c.m_bBracketRight != 0;
	const double tL = G->GetThickFactByStation(pBx->GetStation(), 2);
	const double tR = GR->GetThickFactByStation(pBxR->GetStation(), 2);
	const double Dp = G->GetDisPlanPlateWebToWeb(pBx);
	const CDPoint vSec = pBx->GetAngle();
	const double theta = atan2(vSec.y, vSec.x);
	double s = cos(M_PI / 2 - theta);
	if (std::fabs(s) < 1e-9)
		s = 1.0;
	const double xj = R ? -(tR / 2 + c.m_P) / s : -(tR / 2 - c.m_P) / s - Dp;
	// With the connection plate the far side of the joint has its own count
	// of bolt spaces (uB1, dB1), as the plates are drawn; else it repeats
	// the near side's.
	const bool bSecond = c.m_bConnectionPlate != 0;
	CDataManage* pData = GetStd()->GetDataManage();

	CDimDavaroEx d(pDom);
	d.SetScaleDim(pDom->GetScaleDim());
	Env(pData, &d, 40);
	// Along the beam.
	const CDPoint pA(xj - v.A - v.B * v.C - v.C1 / 2, -v.M);
	Chain a{Bare(v.A), Pitch(v.B, v.C), Len(v.C1), bSecond ? Pitch(v.B1, v.C) : Pitch(v.B, v.C), Closing(v.A)};
	DrawChain(d, "BOTTOM", pA, 1, 0, Num(v.A), a);
	const double dSplice = bSecond ? (v.B1 + v.B) * v.C + 2 * v.A + v.C1 : 2 * (v.C1 / 2 + v.B * v.C + v.A);
	DrawChain(d, "BOTTOM", pA, 2, 0, CString(), Chain{Len(dSplice)});
	// Across the flange on the beam's side of the joint.
	Chain cc{Bare(v.D)};
	if (v.E == 1)
	{
		cc.push_back(Len(v.F));
		cc.push_back(Len(2 * v.M - 2 * v.D - 2 * v.F));
		cc.push_back(Len(v.F));
	}
	else if (v.E > 1)
	{
		cc.push_back(Pitch(v.E, v.F));
		cc.push_back(Len(2 * v.M - 2 * v.D - 2 * v.E * v.F));
		cc.push_back(Pitch(v.E, v.F));
	}
	else
		cc.push_back(Len(2 * v.M - 2 * v.D));
	cc.push_back(Closing(v.D));
	// The chain across the flange and the break line stand on the beam's
	// side of the joint.  D' is measured along the beam's own line already;
	// only the lengths that come from the girder line (P, the web) lengthen
	// by 1/s on a skew.
	const double xCut = R ? -(tR + 2 * c.m_P) / s : -Dp + 2 * c.m_P / s;
	const CDPoint pC0(xCut, -v.M);
	DrawChain(d, R ? "LEFT" : "RIGHT", pC0, 1, 0, Num(v.D), cc);
	DrawChain(d, R ? "LEFT" : "RIGHT", pC0, 2, 0, CString(), Chain{Len(2 * v.M)});
	// Across the girder end of the bracket.
	const CDPoint pE0(R ? 0.0 : -Dp - (tL + tR) / 2, -v.M1);
	DrawChain(d, R ? "RIGHT" : "LEFT", pE0, 1, 0, CString(),
	          Chain{Len(v.W), Seg{2 * v.M1 - 2 * v.W, CString(), Num(2 * v.M1 - 2 * v.W), 0}, Len(v.W)});
	*pDom << d;

	// The corner: its straight length and its radius, turned with the girder.
	const CDararIzidur* pB = G->GetBridge();
	const int k = bUpper ? 0 : 1;
	const double dRad = pB ? pB->m_dValueC1[2 * k] : 0.0;
	const double dStraight = pB ? pB->m_dValueC1[2 * k + 1] : 0.0;
	CPlatePieceObject obj(G, bUpper ? 32 : 33);
	pC->CreatePieceObjPlateGassetFlange(&obj, 1, 1, 1, 1, 0);
	if (obj.GetObjSize() >= 3)
	{
		CDimDavaroEx corner(pDom);
		corner.SetScaleDim(pDom->GetScaleDim());
		Env(pData, &corner, 40);
		const CDPoint q1 = obj.GetPoint(1), q2 = obj.GetPoint(2);
		DrawChain(corner, "TOP", R ? q1 : obj.GetPoint(0), 1, 0, CString(), Chain{Closing(dStraight)});
		if (dRad > 0)
		{
			// The arc's middle: on the circle of the radius through both
			// points, on the side of the chord away from its centre.
			const CDPoint m = (q1 + q2) * 0.5;
			const double half = (q2 - q1).GetLength() / 2;
			CDPoint pMid = m;
			if (half > 0 && dRad >= half)
			{
				const CDPoint u = (q2 - q1) * (1.0 / (2 * half));
				const CDPoint n(-u.y, u.x);
				const double h = std::sqrt(dRad * dRad - half * half);
				pMid = m + n * (dRad - h);
			}
			CDavaro leader(&corner);
			const CString sR = "R = " + Num(dRad);
			const double run = leader.GetTextWidth(sR);
			leader.GiSiArrowExtend(pMid.x, pMid.y, leader.Always(5), run, R ? 3 : 1, sR);
			leader.Rotate(-(M_PI / 2 - theta), pMid.x, pMid.y);
			corner << leader;
		}
		corner.Rotate(M_PI / 2 - theta, 0, 0);
		if (!R)
			corner.Move(-Dp - (tL + tR) / 2, 0);
		*pDom << corner;
	}
	// The break line across the flange.
	CDavaro brk(pDom);
	Env(pData, &brk, 37);
	const double sc = pDom->GetScaleDim();
	brk.CutLightning(xCut, -v.M - 5 * sc, xCut, v.M + 5 * sc, 1L, 0.5);
	*pDom << brk;
}

void CCrossBeamDetailPage::DimVStiffDetail(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace cross_beam_details;
	CPlateCrossBeam* pC = CrossBeamOf(pBx);
	CDararIzidurApp* pBridge = GetBridge();
	if (pDom == nullptr || pC == nullptr || pBridge == nullptr || pBx->GetGirder() == nullptr)
		return;
	const CPlateCrossBeam& c = *pC;
	CPlateGirderApp* G = pBx->GetGirder();
	CDataManage* pData = GetStd()->GetDataManage();
	const double H = c.m_H, T2 = c.m_T2, T3 = c.m_T3;
	const double vW = c.m_vW, vT = c.m_vT, vL = c.m_vL, dM = c.m_dM, uM = c.m_uM;
	const double D = G->GetDisFrontPlateWebToWeb(pBx);
	const double staMid = G->GetStationBySc(pBx->GetStation(), D / 2, pBx->GetAngle());
	const double J = G->GetGiulFlangeUpperLowerCamber(staMid, 0, 1);
	const CPlateSangSeDo* pSang = G->GetSangse();
	const int kPair = vT > CPlateSangSeDo::kScallopThickLimit ? 1 : 0;
	const double Rs = pSang ? pSang->GetScallopRadius(kPair) : 0.0;
	const double Cs = pSang ? pSang->GetChamferSize(kPair) : 0.0;
	CGlobarOption* pOpt = Global(pData);
	const double Lmin = pOpt ? pOpt->GetDesignMinLenOfFilletWeld() : 0.0;

	CDimDavaroEx d(pDom);
	d.SetScaleDim(pDom->GetScaleDim());
	Env(pData, &d, 40);
	const double sc = d.GetScaleDim();
	// 1. the rise over the stiffener's width
	if (J != 0)
	{
		const double Q = vT / 2 + vW;
		const CString sRise = Fmt("%0.1f", std::fabs(J * vW));
		DrawChain(d, "LEFT", CDPoint(-Q, -T2 - Q * J), 1, 0, sRise, Chain{Bare(Q * J)});
		DrawChain(d, "RIGHT", CDPoint(Q, -T2), 1, 0, sRise, Chain{Bare(Q * J)});
	}
	// 2. the stiffener's length
	DrawChain(d, "RIGHT", CDPoint(dM, -T2 - H), J != 0 ? 2 : 1, 0, CString(), Chain{Len(H - vL), Len(vL)});
	// 3. the snipe
	if (vL < H)
	{
		DrawChain(d, "LEFT", CDPoint(-(T3 / 2 + vW), -T2 - vL), 1, 0, CString(), Chain{Len(vW - 10)});
		// Towards -x: the segment runs backwards, its text is its length.
		DrawChain(d, "BOTTOM", CDPoint(-T3 / 2 - 10, -T2 - vL), 1, 0, CString(),
		          Chain{Seg{-(vW - 10), Num(vW - 10), CString(), 0}});
	}
	// 4. the widths
	DrawChain(d, "TOP", CDPoint(-(T3 / 2 + vW), 0), 1, 0, CString(),
	          Chain{Len(vW), Seg{T3, CString(), Num(T3), 0}, Len(vW)});
	*pDom << d;

	// 6. the size texts
	CDavaro texts(pDom);
	Env(pData, &texts, 40);
	const long nMark = pBridge->GetMarkBujeByMarkBujeAndBx(36, pBx);
	auto size = [&](int bOther) {
		const CVector v = G->GetJewonTotal(nMark, pBx, 0, 0, 0, bOther, 1);
		return CDelvoOptionStd::GetPlateJewonString(0, v.x, v.y, v.z, pBridge->GetMaterialSteelSymbol(nMark), 0);
	};
	// Along the stiffener, centred on its mid-length, beside the web.
	texts.SetTextAngle(90);
	texts.SetTextAlignHorz(DAVARO_TA_CENTER);
	texts.TextOut(-T3 - sc, -vL / 2, size(0));
	if (c.m_cVStiffSide == 0)
		texts.TextOut(texts.GetTextHeight(1) + sc + T3, -vL / 2, size(1));
	texts.SetTextAngle(0);
	*pDom << texts;

	// 7. and 8. the snipe's slope mark and the flange's slope mark
	CDavaro marks(pDom);
	Env(pData, &marks, 40);
	if (vL < H)
	{
		const double y0 = vW - 10 - vL - T2;
		marks.LineTo(dM - 20, y0 + 20, dM - 100, y0 + 100);
		marks.LineTo(dM - 100, y0 + 20, dM - 20, y0 + 20);
		marks.LineTo(dM - 100, y0 + 20, dM - 100, y0 + 100);
		// The "1" under the run's middle and left of the rise.
		marks.SetTextAlignHorz(DAVARO_TA_CENTER);
		marks.TextOut(dM - 60, y0 - 20, "1");
		marks.TextOut(dM - 120, y0 + 50, "1");
	}
	if (J != 0)
	{
		CDavaro m(&marks);
		const double th = m.GetTextHeight(1);
		m.LineTo(0, 0, 100, 0);
		m.SetTextAlignHorz(1);
		m.TextOut(50, -th - sc, Fmt("%g", vW));
		if (J > 0)
		{
			m.LineTo(100, 0, 100, J * vW);
			m.SetTextAlignHorz(0);
			m.TextOut(sc + 100, 0, Fmt("%0.1f", J * vW));
			m.Move(uM + 30, 10 * sc - T2);
		}
		else
		{
			m.LineTo(0, 0, 0, std::fabs(J * vW));
			m.SetTextAlignHorz(2);
			m.TextOut(-sc, 0, Fmt("%0.1f", std::fabs(J * vW)));
			m.Move(uM + 120, 10 * sc - T2);
		}
		marks << m;
	}
	*pDom << marks;

	// 9. to 11. the corner leaders and the welds
	CDavaro lead(pDom);
	Env(pData, &lead, 40);
	const bool bBoth = c.m_cVStiffSide == 0;
	// The leader points at the cut in the stiffener's corner against the web
	// and the flange (B; dy = -1 below the upper flange, +1 above the lower
	// one): the middle of the scallop's arc or of the chamfer's edge.
	auto corner = [&](const CDPoint& B, double dy, long k, long nDir) {
		// Without a corner treatment in the scallop table no leader.
		if (k < 0 || k > 2)
			return;
		const CString sUp = k == 0 ? Fmt("R=%.0f", Rs) : Fmt("C=%.0f", Cs);
		const double a = k == 0 ? Rs * std::sqrt(0.5) : Cs / 2;
		lead.GiSiArrowExtend(B.x - a, B.y + dy * a, lead.Always(5), lead.GetTextWidth(sUp), nDir, sUp, "(TYP.)");
	};
	long kTop = pBridge->GetIndexBaseScallop(nMark, 27, 28, pBx);
	const double cosJ = cos(atan(J));
	if (kTop == 0 && Lmin > (vW - Rs - Cs) / (cosJ != 0 ? cosJ : 1.0))
		kTop = 2;
	corner(CDPoint(-T3 / 2, -T2 - T3 * J / 2), -1.0, kTop, bBoth ? 7 : 5);
	if (vL == H)
	{
		long kBot = pBridge->GetIndexBaseScallop(nMark, 27, 29, pBx);
		if (kBot == 0 && Lmin > vW - Rs - Cs)
			kBot = 2;
		corner(CDPoint(-T3 / 2, -T2 - H), 1.0, kBot, bBoth ? 1 : 3);
	}
	lead.Weld(-T3 / 2, T3 * J / 2 - 2.0 / 3.0 * vL, T3, vT, 0, 1, 0, 6.0, 0.0, 1, 0, CString(), 0, 1);
	// The stiffener's top is welded to the upper flange: its mark carries T2.
	lead.Weld(-vW / 2, -T2 - vW * J / 2, T2, vT, 0, 1, 0, 6.0, 0.0, 1, 0, CString(), 0, 1);
	*pDom << lead;
}

void CCrossBeamDetailPage::DrawSlabAnchorDetail(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	CPlateCrossBeam* pC = CrossBeamOf(pBx);
	if (pDom == nullptr || pC == nullptr || pC->m_nAnchorsu <= 0 || pBx->GetGirder() == nullptr)
		return;
	CDataManage* pData = GetStd()->GetDataManage();
	const CPlateSangSeDo* pSang = pBx->GetGirder()->GetSangse();
	CDavaro Dom(pDom);
	cross_beam_chains::Env(pData, &Dom, 22);
	CVelmoDrawEtc etc(pData);
	etc.AddAnchorBarDetailCrBeam(&Dom, pBx, pDom->GetScaleDim(), pSang ? pSang->m_dSlabAnchor[3] : 0.0);
	*pDom << Dom;
}

void CCrossBeamDetailPage::DrawBracketStiffPlateDetail(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft)
{
	CPlateCrossBeam* pC = CrossBeamOf(pBx);
	if (pDom == nullptr || pC == nullptr || pBx->GetGirder() == nullptr)
		return;
	CDataManage* pData = GetStd()->GetDataManage();
	CPlateGirderApp* G = pBx->GetGirder();
	const bool J = pBx->IsJijum() != 0;
	const int bSide = bLeft ? 0 : 1;
	const double L = G->GetLengthJewon(J ? 35 : 54, pBx, 0, bSide, 0, 1, 1);
	const double T = G->GetThickJewon(J ? 34 : 53, pBx, 0, bSide, 0, 1, 1);
	CDavaro Dom(pDom);
	cross_beam_chains::Env(pData, &Dom, 22);
	CVelmoDrawCross drawCross(pData);
	drawCross.DstDrawGassetSupPlate(&Dom, pBx, L, T, bLeft);
	DimBracketStiffPlate(&Dom, pBx, L, T, bLeft);
	*pDom << Dom;
}

void CCrossBeamDetailPage::DimBracketStiffPlate(CDavaro* pDom, CPlateBasicIndex* pBx, double L, double T, int bLeft)
{
	using namespace cross_beam_details;
	const auto [pC, pBridge, pData] = DetailPartsOf(pDom, pBx);
	if (pC == nullptr)
		return;
	// Variant 1 where the detailed end fastens the beam without a bracket.
	const bool bBracket = bLeft ? pC->m_bBracketLeft != 0 : pC->m_bBracketRight != 0;
	const int nVar = bBracket ? 0 : 1;
	auto a = [&](long k) { return pBridge->GetGussetPlateJewon(pBx, nVar, k); };
	const long n = (long)a(19);
	const double a4 = a(4), a5 = a(5), a6 = a(6), a7 = a(7), a8 = a(8), a10 = a(10);
	const double a9 = n == 0 ? a(9) : 0.0;
	const double dM = pC->m_dM;
	CDimDavaroEx d(pDom);
	d.SetScaleDim(pDom->GetScaleDim());
	Env(GetStd()->GetDataManage(), &d, 40);
	DrawChain(d, "LEFT", CDPoint(-a4 / 2, 0), 1, 0, CString(), StiffPlateLengthChain(n, L, a5, a6, a8, a9));
	DrawChain(d, "LEFT", CDPoint(-a4 / 2, 0), 2, 0, CString(), Chain{Len(L)});
	if (n == 0)
	{
		// The plate narrows from its width a4 to its top width 2 a10: the
		// chain closes on the plate's edge (a4/2 - a10 either side).
		const double e = a4 / 2 - a10;
		DrawChain(d, "TOP", CDPoint(-a4 / 2, L + a9), 1, 0, Num(e), Chain{Bare(e), Len(2 * a10), Closing(e)});
		DrawChain(d, "BOTTOM", CDPoint(-a4 / 2, -a6), 1, 0, CString(),
		          Chain{Len((a4 - T) / 2), Len(T), Closing((a4 - T) / 2)});
		DrawChain(d, "BOTTOM", CDPoint(-a4 / 2, -a6), 2, 0, CString(), Chain{Len(a4)});
	}
	else
	{
		DrawChain(d, "TOP", CDPoint(-dM, L + a9), 1, 0, CString(), Chain{Len(2 * dM)});
		const double e = a7 - T / 2;
		DrawChain(d, "BOTTOM", CDPoint(-a7, -a6), 1, 0, Num(e), Chain{Bare(e), Len(T), Closing(e)});
	}
	d.Move(0, -L);
	*pDom << d;
}
