#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/WebHStiff.h"

#include <DavaroGeo/LineIntersect.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

namespace draw_cross_stiff
{
constexpr long kLevels = 6;
constexpr int kStiffPoints = 18;
constexpr long kPointsFromSet = 2;
constexpr double kTrimGap = 10.0;
constexpr double kTrimMark = -5.0;
constexpr double kKneeScale = 10.0;
constexpr double kInputScale = 20.0;
constexpr double kInputShift = 100.0;
constexpr double kPlateThin = 16.0;
// A cross-member line within this of square to the girders reads square.
constexpr double kGussetSkewTolerance = 0.001;

CDPoint UnitOr(const CDPoint& v)
{
	return v.GetLength() > 0.0 ? v.Unit() : v;
}

CDPoint Meet(const CDPoint& p1, const CDPoint& d1, const CDPoint& p2, const CDPoint& d2)
{
	CDPoint x(0.0, 0.0);
	GetXyLineIntersect(p1, d1, p2, d2, &x);
	return x;
}

// The web top of the girder at the Bx: the middle of haunch points 1, 2.
CDPoint WebTop(const CPlateGirderApp* pGir, CPlateBasicIndex* pBx)
{
	CDPoint A[draw_cross::kHunchPoints];
	pGir->GetHunchXyDom(pBx, A, 1, 0, 0);
	return (A[1] + A[2]) * 0.5;
}

// A band of height h centred on the line from a to b.
void Band(CDavaro* pDom, const CDPoint& a, const CDPoint& b, double h)
{
	const CDPoint up(0.0, h / 2.0);
	pDom->LineTo(a + up, b + up);
	pDom->LineTo(a - up, b - up);
	pDom->LineTo(a + up, a - up);
	pDom->LineTo(b + up, b - up);
}
}  // namespace draw_cross_stiff

void CVelmoDrawCross::DrawHStiffFront(CDavaro* pDom, CPlateBasicIndex* pBx, int nFace)
{
	using namespace draw_cross_stiff;
	if (pBx == nullptr || pDom == nullptr || pBx->GetGirder() == nullptr)
		return;
	draw_cross::Child child(m_pDataManage, pDom);
	const CWebHStiff* pHs = pBx->GetWebHStiff();
	if (pHs == nullptr)
		return;
	const CPlateGirderApp* pGir = pBx->GetGirder();
	const double s = pBx->GetStation();
	const double tw = pGir->GetThickFactByStation(s, 2, 0);
	const CDPoint M = WebTop(pGir, pBx);
	const BOOL bFace = nFace ? TRUE : FALSE;
	// The value pairs hold face 1 first.
	const double T = pHs->m_dThick[nFace ? 0 : 1], W = pHs->m_dWidth[nFace ? 0 : 1];
	const double sg = nFace ? -1.0 : 1.0;
	for (long i = 0; i < kLevels; ++i)
	{
		if (pHs->IsEmpty(i, bFace))
			continue;
		const double d = pHs->GetHeightHStiffBySta(i, bFace, s);
		child->Rectangle(M.x + sg * tw / 2.0, M.y - d - T / 2.0, M.x + sg * (tw / 2.0 + W), M.y - d + T / 2.0);
	}
	child.Merge();
}

void CVelmoDrawCross::DrawGirderPairStiffFront(CDavaro* pDom, CPlateBasicIndex* pBx, CPlateBasicIndex* pBxR)
{
	DrawHStiffFront(pDom, pBx, 1);
	DrawHStiffFront(pDom, pBx, 0);
	DrawHStiffFront(pDom, pBxR, 1);
	DrawHStiffFront(pDom, pBxR, 0);
	DrawFrontHGussetSplice(pDom, pBx, 1);
	DrawFrontHGussetSplice(pDom, pBxR, 1);
}

void CVelmoDrawCross::DrawFrontHStiffBx(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace draw_cross_stiff;
	const CPlateCrossBeam* pCr = draw_cross::CrossBeamOf(pBx);
	if (pCr == nullptr || pDom == nullptr || pBx->GetGirder() == nullptr)
		return;
	// One or two stiffeners stand above the web's middle and one or two
	// below; a stored count of any other number has no depths behind it and
	// puts none on its side.
	const auto tiers = [](long n) { return n == 1 || n == 2 ? n : 0L; };
	double up[2] = {0, 0}, low[2] = {0, 0};
	const long nU = tiers(pCr->GetHStiffUpperDistRate(up));
	const long nL = tiers(pCr->GetHStiffLowerDistRate(low));
	if (nU + nL <= 0)
		return;
	double depth[4] = {0, 0, 0, 0};
	std::copy(up, up + nU, depth);
	std::copy(low, low + nL, depth + nU);
	draw_cross::Child child(m_pDataManage, pDom);
	const CPlateGirderApp* pGir = pBx->GetGirder();
	const double c = pGir->GetGiulCrossBody(pBx, 0);
	const double g = pGir->GetGiulCrossGasset(pBx, 0, 1);
	const double hT = pCr->m_hT / std::cos(std::atan(c));
	// The drawn project's own setting: a project opened later lends none.
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(m_pDataManage);
	const bool bAtBracket = pOpt == nullptr || pOpt->GetDesignCrossBeamHStiffAtBracket() == 0;
	CDPoint P[kStiffPoints];
	for (CDPoint& p : P)
		p = CDPoint(-1.0, -1.0);
	const long n = pCr->m_nOption4 == kPointsFromSet
	                   ? pGir->GetPointVStiffOnCrossBeam(pBx, P, 0, bAtBracket ? 1 : 0)
	                   : pGir->GetPointVStiffOnCrossBeamPrv(pBx, P, 0, bAtBracket ? 1 : 0);
	const bool bL = pCr->m_bBracketLeft != 0, bR = pCr->m_bBracketRight != 0;
	const long i0 = (!bAtBracket || !bL) ? 1 : 0;
	const long i1 = (!bAtBracket || !bR) ? n - 2 : n - 1;
	const double tw = pGir->GetThickFactByStation(pBx->GetStation(), 2, 0);
	const CPlateSangSeDo* pSd = pGir->GetSangse();
	const double cA = pSd ? pSd->m_dHStiffDetail[0] : 0.0, cB = pSd ? pSd->m_dHStiffDetail[1] : 0.0;
	const double vT = pCr->m_nVStiffsu > 0 ? pCr->m_vT : 0.0;
	const double H = pCr->m_H;
	for (long k = 0; k < nU + nL; ++k)
	{
		const double q = depth[k];
		const bool bMoment = pCr->mW > 0.0 && (q < pCr->mD + pCr->mW || q > H - pCr->mD - pCr->mW);
		const double L = bMoment ? 2.0 * (pCr->mB * pCr->mC + pCr->mA) + pCr->mC1
		                         : 2.0 * (pCr->sB * pCr->sC + pCr->sA) + pCr->sC1;
		for (long o = i0; o < i1 && o + 1 < kStiffPoints; ++o)
		{
			if (P[o].x == -1.0 && P[o].y == -1.0)
				break;
			const CDPoint& Po = P[o];
			const CDPoint& Pn = P[o + 1];
			CDPoint S;
			double F = 0.0, slope = c;
			if (o == 0)
			{
				S = CDPoint(Po.x + tw + cB, Po.y + cB * g);
				slope = g;
				F = Pn.x - Po.x - (cB + L / 2.0 + tw + cA);
			}
			else if (o == 1 && n != 4)
			{
				const CDPoint E(Pn.x - vT / 2.0 - cB, Pn.y - (vT / 2.0 + cB) * c);
				F = bL ? (Pn.x - Po.x) - (cA + cB + (vT + L) / 2.0) : (Pn.x - Po.x) - (vT / 2.0 + cB);
				S = E - CDPoint(1.0, c) * F;
			}
			else if (o == 1)
			{
				const CDPoint E = !bR ? Pn : CDPoint(Pn.x - vT / 2.0 - cA - L / 2.0, Pn.y - c * (cA + (vT + L) / 2.0));
				const double D = Pn.x - Po.x;
				F = bL && bR ? D - (2.0 * cA + L) : (bL || bR) ? D - (L / 2.0 + cA) : D;
				S = E - CDPoint(1.0, c) * F;
			}
			else if (o == n - 3)
			{
				S = CDPoint(Po.x + vT / 2.0 + cB, Po.y + (vT / 2.0 + cB) * c);
				F = bR ? (Pn.x - Po.x) - (cA + cB + (vT + L) / 2.0) : (Pn.x - Po.x) - (vT / 2.0 + cB);
			}
			else if (o == n - 2)
			{
				const CDPoint E(Pn.x - cB, Pn.y - cB * g);
				slope = g;
				F = Pn.x - Po.x - (cB + L / 2.0 + tw + cA);
				S = E - CDPoint(1.0, g) * F;
			}
			else
			{
				S = Po + CDPoint(1.0, c) * (vT / 2.0 + cB);
				F = Pn.x - Po.x - 2.0 * (vT / 2.0 + cB);
			}
			if (F > 0.0)
				Band(child.Dom(), S - CDPoint(0.0, q), S + CDPoint(1.0, slope) * F - CDPoint(0.0, q), hT);
		}
	}
	child.Merge();
}

namespace draw_cross_stiff
{
// The Bx of the girder's cross member at the station of pBx, the one whose
// section the gusset plates stand against.
CPlateBasicIndex* CrossMemberBxAt(CPlateBasicIndex* pBx)
{
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	return pGir ? pGir->GetBxByStation(pBx->GetStation(), BX_CROSSBEAM_VBRACING) : nullptr;
}

// The sine of the skew between the alignment and the cross-member line at
// pBx2: a plate's extent along the member spans this times it across the
// girders.
double SkewSine(CPlateBasicIndex* pBx2)
{
	const CPlateGirderApp* pGir = pBx2->GetGirder();
	const CDPoint a = pGir->GetLine() ? pGir->GetLine()->GetAngleAzimuth(pBx2->GetStation()) : CDPoint(1.0, 0.0);
	const CDPoint sv = pBx2->GetAngleSectionCrossVBracing();
	return std::fabs(sv.y * a.x - a.y * sv.x);
}

// The Bx on the previous girder of the cross line through pBx, or null.
CPlateBasicIndex* PreviousPartner(CDataManage* pDM, CPlateBasicIndex* pBx)
{
	CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	const long nG = pBx->GetNumberGirder();
	CPlateGirderApp* pPrev = pBridge != nullptr && nG > 0 ? pBridge->GetGirder(nG - 1) : nullptr;
	return pPrev ? pBx->GetBxOnCrossLine(pPrev) : nullptr;
}

// The direction a gusset plate runs from the web face: along the cross
// member of the set at pUse, reversed towards the previous girder.
CDPoint GussetDirection(CPlateBasicIndex* pUse, bool bToPrevious)
{
	CDPoint v(1.0, 0.0);
	if (const CPlateCrossBeam* pCr = draw_cross::CrossBeamOf(pUse))
		v = pCr->GetVectorCross();
	else if (const CVBracing* pVb = draw_cross::VBracingOf(pUse))
		v = pVb->GetVectorFrame(1);
	return bToPrevious ? -v : v;
}
}  // namespace draw_cross_stiff

bool draw_cross::HGussetEdgeFront(CDataManage* pDM, CPlateBasicIndex* pBx, bool bNext, HGussetEdge& out)
{
	using namespace draw_cross_stiff;
	const CHBracingGusset* pGu = pBx ? pBx->GetHBracingGusset() : nullptr;
	CPlateBasicIndex* pBx2 = CrossMemberBxAt(pBx);
	if (pGu == nullptr || pBx2 == nullptr || pDM == nullptr || pDM->GetBridge() == nullptr)
		return false;
	const long nSide = bNext ? 1 : 0;
	const double len = pGu->m_dPlateLength[nSide];
	if (!pGu->IsReal(nSide) || !(len > 0.0))
		return false;
	// The plate stands against the cross beam of its side: the previous
	// girder's beam ends at this web, this girder's beam starts there.
	CPlateBasicIndex* pOwner = bNext ? pBx2 : PreviousPartner(pDM, pBx2);
	const CPlateCrossBeam* pCr = CrossBeamOf(pOwner);
	if (pCr == nullptr)
		return false;
	const CPlateGirderApp* pGir = pBx->GetGirder();
	const CDPoint M = WebTop(pGir, pBx2);
	const double tw = pGir->GetThickFactByStation(pBx2->GetStation(), 2, 0);
	CDPoint q[10];
	pCr->GetCrossXyDom(q);
	CDPoint base = q[2] - CDPoint(0.0, pCr->m_H);
	if (bNext && q[2].y > q[3].y)
		base.y += pCr->m_T1;
	const double xFace = bNext ? M.x + tw / 2.0 : M.x - tw / 2.0;
	out.top = Meet(base, q[3] - q[2], CDPoint(xFace, 0.0), CDPoint(0.0, 1.0));
	out.end = out.top + GussetDirection(pOwner, !bNext) * (len * SkewSine(pBx2));
	out.dT = pGu->m_dT;
	return true;
}

void CVelmoDrawCross::DrawFrontHGussetSplice(CDavaro* pDom, CPlateBasicIndex* pBx, int bDims)
{
	using namespace draw_cross_stiff;
	const CHBracingGusset* pGu = pBx ? pBx->GetHBracingGusset() : nullptr;
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (pGu == nullptr || pDom == nullptr || pGir == nullptr || m_pDataManage == nullptr ||
	    m_pDataManage->GetBridge() == nullptr)
		return;
	CPlateBasicIndex* pBx2 = CrossMemberBxAt(pBx);
	if (pBx2 == nullptr)
		return;
	const CDPoint M = WebTop(pGir, pBx2);
	const double xw = M.x, yt = M.y;
	const double tw = pGir->GetThickFactByStation(pBx2->GetStation(), 2, 0);
	const double k = SkewSine(pBx2);
	const double T = pGu->m_dT, sL = pGu->m_dPlateLength[0], sR = pGu->m_dPlateLength[1];
	draw_cross::Child child(m_pDataManage, pDom);
	draw_cross::HGussetEdge prev, next;
	const bool bPrevPlate = draw_cross::HGussetEdgeFront(m_pDataManage, pBx, false, prev);
	const bool bNextPlate = draw_cross::HGussetEdgeFront(m_pDataManage, pBx, true, next);
	if (bPrevPlate)
		DrawFrontHGussetSplice(child.Dom(), pBx2, prev.top, T, sL * k, 1);
	if (bNextPlate)
		DrawFrontHGussetSplice(child.Dom(), pBx2, next.top, T, sR * k, 0);
	// Only a side the gusset has a plate on is dimensioned: the next-girder
	// one when it has, else the previous-girder one.  The input figure of a
	// gusset at a vertical bracing, which draws no plate, still names them.
	const bool bNextReal = pGu->IsReal(1) && sR > 0.0;
	const bool bPrevReal = pGu->IsReal(0) && sL > 0.0;
	if (bDims && (bNextReal || bPrevReal))
	{
		child.Env(draw_cross::kEnvDim);
		CDavaro* d = child.Dom();
		const bool bNext = bNextReal;
		const double dLevel = pBx->GetOffsetFromLowerFlange();
		const double dHeight = pGir->GetHeightGirderByStaAng(pBx2->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0);
		// The extents are measured along the cross beam: across the girders,
		// where the plates are drawn, they span the extent times the skew
		// sine, and a skewed line names the extent itself in parentheses.
		const double len = bNext ? sR : sL;
		const double drawn = len * k;
		const double xEnd = bNext ? xw + tw / 2.0 + drawn : xw - tw / 2.0 - drawn;
		d->SetDirection(bNext ? "RIGHT" : "LEFT");
		d->DimMoveTo(xEnd, yt - dHeight, 1);
		d->DimLineTo(dLevel - T, 1, "vH");
		d->DimLineTo(T, 1, "vT");
		d->SetDirection("BOTTOM");
		CString sLen = CProgramSettingMng::Comma(len);
		if (std::fabs(k - 1.0) > kGussetSkewTolerance)
			sLen = CProgramSettingMng::Comma(drawn) + "(" + CProgramSettingMng::Comma(len) + ")";
		d->DimMoveTo(bNext ? xw + tw / 2.0 : xEnd, yt - dLevel, 0);
		d->DimLineTo(drawn, 0, sLen);
	}
	child.Merge();
}

void CVelmoDrawCross::DrawFrontHGussetSplice(CDavaro* pDom, CPlateBasicIndex* pBx, CDPoint p, double t, double dLength,
                                             int bToPrevious)
{
	using namespace draw_cross_stiff;
	if (pBx == nullptr || pDom == nullptr || m_pDataManage == nullptr || m_pDataManage->GetBridge() == nullptr)
		return;
	CPlateBasicIndex* pUse = bToPrevious ? PreviousPartner(m_pDataManage, pBx) : pBx;
	if (pUse == nullptr)
		return;
	const CDPoint v = GussetDirection(pUse, bToPrevious != 0);
	draw_cross::Child child(m_pDataManage, pDom);
	const CDPoint down(0.0, t);
	const CDPoint e = p + v * dLength;
	child->LineTo(p - down, p);
	child->LineTo(p, e);
	child->LineTo(e, e - down);
	child->LineTo(e - down, p - down);
	child.Merge();
}

void CVelmoDrawCross::DrawInputHBracingFront(CDavaro* pDom, CPlateGirderApp* pGir, long nGusset)
{
	if (pDom == nullptr || pGir == nullptr || m_pDataManage == nullptr || m_pDataManage->GetBridge() == nullptr)
		return;
	const long pos = pGir->GetBracingPosByHBrGussetPos(nGusset);
	if (pos < 0)
		return;
	// The gusset's Bx; none draws nothing.
	CPlateBasicIndex* pB = nGusset < pGir->m_HGussetArr.GetSize() && pGir->m_HGussetArr.GetAt(nGusset)
	                           ? pGir->m_HGussetArr.GetAt(nGusset)->GetBx()
	                           : nullptr;
	if (pB == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	const long nG = pGir->GetNumberGirder();
	const long nLast = pBridge->GetGirdersu() - 1;
	CPlateGirderApp* pOther = nG < nLast ? pBridge->GetGirder(nG + 1) : (nG > 0 ? pBridge->GetGirder(nG - 1) : nullptr);
	if (pOther == nullptr)
		return;
	const long nOwn = static_cast<long>(pGir->m_BracingArr.GetSize());
	const long nOther = static_cast<long>(pOther->m_BracingArr.GetSize());
	const long next = pos + 1 < nOwn ? pos + 1 : pos;
	auto bracingBx = [](CPlateGirderApp* g, long i, long n) -> CPlateBasicIndex* {
		return i < n && g->m_BracingArr.GetAt(i) ? g->m_BracingArr.GetAt(i)->GetBx() : nullptr;
	};
	if (!bracingBx(pGir, pos, nOwn) || !bracingBx(pGir, next, nOwn) || !bracingBx(pOther, pos, nOther) ||
	    !bracingBx(pOther, next, nOther))
		return;
	draw_cross::Child child(m_pDataManage, pDom);
	child->SetScaleDim(draw_cross_stiff::kInputScale);
	DrawGirderFront(child.Dom(), pB, 2);
	DrawFrontHGussetSplice(child.Dom(), pB, 1);
	child->SetCalcExtRect();
	const CDRect r = child->GetExtRect();
	child->Move(-(r.left + r.right) / 2.0, -r.bottom);
	child->Move(draw_cross_stiff::kInputShift * child->GetScaleDim(), 0.0);
	child.Merge();
}

void CVelmoDrawCross::DimCRBeamGassetKneeBracing(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace draw_cross_stiff;
	CPlateCrossBeam* pCr = draw_cross::CrossBeamOf(pBx);
	if (pCr == nullptr || pDom == nullptr || m_pDataManage == nullptr || m_pDataManage->GetBridge() == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	const int j = pCr->m_bBracketLeft ? 0 : 1;
	auto item = [&](long n) { return pBridge->GetGussetPlateJewon(pBx, j, n); };
	const double r = item(19) != 0.0 ? 0.0 : item(9);
	const double A6 = item(6), T = item(0), L16 = item(16), L17 = item(17), L18 = item(18);
	// The scallop radius the plate is drawn with: the bridge's detail settings.
	const CPlateGirderApp* pRef = pBridge->GetGirder(-1);
	const CPlateSangSeDo* pSd = pRef ? pRef->GetSangse() : nullptr;
	const double R = pSd ? pSd->GetScallopRadius(item(14) > kPlateThin ? 1 : 0) : 0.0;
	if (T == 0.0)
		return;
	const CDPoint E1 = pCr->GetPointGassetSupPlateEndBx(pBx, CDPoint(0.0, 1.0), TRUE, TRUE);
	const CDPoint E2 = pCr->GetPointGassetSupPlateEndBx(pBx, CDPoint(0.0, 1.0), FALSE, TRUE);
	const CDPoint u = UnitOr(E1 - E2);
	const CDPoint E1s = E1 - u * r;
	(void)A6;
	CDPoint q[10];
	pCr->GetCrossXyDom(q);
	const CDPoint Q = q[2] - CDPoint(0.0, pCr->m_H + pCr->m_T1);
	const CDPoint W = q[3] - q[2];
	const CDPoint X = E1s + CDPoint(u.y, -u.x) * T;
	const CDPoint K1 = Meet(X, u, Q, W);
	const CDPoint K2 = Meet(X, u, CDPoint(0.0, K1.y - L16), CDPoint(1.0, 0.0));
	const CDPoint K3 = Meet(CDPoint(K1.x + L18, 0.0), CDPoint(0.0, 1.0), Q, W);
	draw_cross::Child child(m_pDataManage, pDom);
	child.Env(draw_cross::kEnvDim);
	child->SetScaleDim(kKneeScale);
	CDavaro* d = child.Dom();
	d->SetDirection("TOP");
	d->DimMoveTo(K1, 0);
	d->DimLineTo(L18, 0, CProgramSettingMng::Comma(L18));
	const double c45 = std::sqrt(0.5);
	d->GiSiArrowExt(K1.x + R * c45, K1.y - R * c45, d->Always(10.0), d->Always(5.0), 7, CProgramSettingMng::Comma(R));
	d->SetDirection("BOTTOM");
	d->DimMoveTo(K2, 0);
	d->DimLineTo(L17, 0, CProgramSettingMng::Comma(L17));
	d->SetDirection("LEFT");
	d->DimMoveTo(CDPoint(K2.x, K1.y - L16), 0);
	d->DimLineTo(L16, 0, CProgramSettingMng::Comma(L16));
	d->SetDirection("RIGHT");
	d->DimMoveTo(K3, 0);
	d->DimLineTo(-L17, 0, CProgramSettingMng::Comma(L17));
	child.Merge();
}

void CVelmoDrawCross::DrawTrimCRBeamOnBx(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace draw_cross_stiff;
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (pDom == nullptr || pGir == nullptr || m_pDataManage == nullptr || m_pDataManage->GetBridge() == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	draw_cross::Child child(m_pDataManage, pDom);
	CPlateBasicIndex* pPartner = draw_cross::NextGirderBx(pBridge, pBx, 0);
	const CDPoint M = WebTop(pGir, pBx);
	const CDPoint C(M.x + pBridge->m_dWidthBindConc / 2.0 + kTrimGap * child->GetScaleDim(), M.y);
	child.Env(draw_cross::kEnvOutline);
	DrawGirderFront(child.Dom(), pBx, 2);
	DrawCRBeamWebAndFlangeOnBx(child.Dom(), pBx);
	DrawCRBeamSpliceOnBx(child.Dom(), pBx, 1, 1);
	DrawCRBeamGassetOnBx(child.Dom(), pBx);
	DrawCRBeamVStiffnerOnBx(child.Dom(), pBx);
	DrawCRBeamAnchorBar(child.Dom(), pBx);
	DrawFrontHStiffBx(child.Dom(), pBx);
	DrawHStiffFront(child.Dom(), pBx, 1);
	DrawHStiffFront(child.Dom(), pBx, 0);
	DrawHStiffFront(child.Dom(), pPartner, 1);
	DrawHStiffFront(child.Dom(), pPartner, 0);
	DrawFrontHGussetSplice(child.Dom(), pBx, 1);
	DrawFrontHGussetSplice(child.Dom(), pPartner, 1);
	const double h = pGir->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0);
	// Under the trim's convention the line runs downwards, so its left is
	// +x: what lies beyond the cut goes, the girder and the beam's start stay.
	child->TrimByLineOnSide(C, C - CDPoint(0.0, h), -1, 1);
	child.Env(draw_cross::kEnvDim);
	child->CutLightningAnyDir(C, C - CDPoint(0.0, h), kTrimMark * child->GetScaleDim());
	child.Merge();
}
