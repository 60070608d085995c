// The cross beam (or vertical bracing) that starts at a Bx of this girder
// and runs to the right neighbour, as the girder sees it: its line across
// the girders, slopes, taper, stiffener points, true length, haunch over
// it, and the slab values over the girder that the section drawings use.

#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/SlabPlanDims.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include "common/geometry/Intersect.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include "common/geometry/GeoConst.h"

namespace
{
using geo::kSquare;
// Points of the cross beam's stiffener list: the four ends and at most
// fourteen stiffeners.
constexpr int kMaxStiffPoints = 18;
// Bracket type whose taper is measured at the body's top corners.
constexpr long kBracketLevel = 1;
// Stiffener layouts: 1 no stiffeners on the section view, 2 none on the
// connection view.
constexpr BYTE kStiffNoneSection = 1;
constexpr BYTE kStiffNoneConnection = 2;

const CPlateCrossBeam* AppCrossBeamAt(const CPlateBasicIndex* pBx)
{
	const CSection* pSec = pBx ? pBx->GetSection() : NULL;
	return pSec ? pSec->GetCrossBeam() : NULL;
}

bool IsVStiffKind(const CPlateBasicIndex* pBx)
{
	const CSection* pSec = pBx ? pBx->GetSection() : NULL;
	return pSec != NULL && pSec->GetenDetType() == 2;
}

bool SameSquare(const CPlateBasicIndex* a, const CPlateBasicIndex* b)
{
	return a->GetStation() == b->GetStation() && a->GetAngle().x == 0.0 && b->GetAngle().x == 0.0;
}

long BracketType(const CPlateGirderApp* pGir)
{
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pGir);
	return pOpt ? pOpt->GetDesignCrossBeamBracketType() : 0;
}
}  // namespace

// ---------------------------------------------------------------- cross-beam lines

CDPoint CPlateGirderApp::FindAngleSectionRight(CPlateBasicIndex* pBx)
{
	if (pBx == NULL || !pBx->IsState(BX_CROSSBEAM_VBRACING))
		return kSquare;
	const CPlateGirderApp* pGir = this;
	const CPlateGirderApp* pRight = m_pRight;
	CPlateBasicIndex* pBxM = m_pRight ? pBx->GetBxMatchByCrossBeam(m_pRight, FALSE) : NULL;
	if (GetNumberGirder() == -1 && m_pBridge != NULL && m_pBridge->GetGirdersu() > 1)
	{
		// The centre-line girder measures the line between the first two girders.
		CPlateGirderApp* pG0 = m_pBridge->GetGirder(0);
		CPlateGirderApp* pG1 = m_pBridge->GetGirder(1);
		pBx = pBx->GetBxMatchByCrossBeam(pG0, FALSE);
		pBxM = pBx ? pBx->GetBxMatchByCrossBeam(pG1, FALSE) : NULL;
		pGir = pG0;
		pRight = pG1;
	}
	if (pBx == NULL || pBxM == NULL || IsVStiffKind(pBx) || SameSquare(pBx, pBxM))
		return kSquare;
	const double dSta = pBx->GetStation();
	const CDPoint p = pGir == this && m_pLine ? m_pLine->GetXyLineDis(dSta, m_dGirderCenter) : pGir->GetXyGirderDis(dSta, 0.0, kSquare);
	const CDPoint q = pRight->GetXyGirderDis(pBxM->GetStation(), 0.0, kSquare);
	CDPoint u = p - q;
	if (u.GetLength() > 0.0)
		u = u.Unit();
	if (m_pLine == NULL)
		return u;
	const CDPoint a1 = m_pLine->GetAngleAzimuth(dSta).RotateInv(u);
	const double c = m_pLine->GetStationByScInLine(dSta, 0.0, a1, m_dGirderCenter);
	return m_pLine->GetAngleAzimuth(c).RotateInv(u);
}

namespace
{
double StaCross(const CPlateGirderApp* pThis, CPlateBasicIndex* pBx, bool bRight)
{
	if (pBx == NULL || !pBx->IsState(BX_CROSSBEAM_VBRACING))
		return -1.0;
	CPlateBasicIndex* pBxN = bRight ? pBx->GetBxInRighGirderSection() : pBx->GetBxInLeftGirderSection();
	if (pBxN == NULL || pBx->GetGirder() == NULL || pBxN->GetGirder() == NULL)
		return -1.0;
	const double dSide = bRight ? 0.5 : -0.5;
	const CPlateGirderApp* pGir = pBx->GetGirder();
	const CPlateGirderApp* pGirN = pBxN->GetGirder();
	const double w1 = pGir->GetWidthFlangeUpper(pBx);
	const CDPoint p1 = pGir->GetXyGirderDis(pBx->GetStation(), w1 * dSide, pBx->GetAngle());
	// The neighbour's flange is asked at this Bx, as the section drawings do.
	const double w2 = pGirN->GetWidthFlangeUpper(pBx);
	const CDPoint p2 = pGirN->GetXyGirderDis(pBxN->GetStation(), -w2 * dSide, pBxN->GetAngle());
	const CLineInfo* pLine = pThis->GetLine();
	if (pLine == NULL)
		return -1.0;
	double dSta = 0.0;
	if (!pLine->GetStationMatchByXyAndAngle(p1, (p2 - p1).Unit(), dSta, pThis->m_dGirderCenter))
		return 0.0;
	return dSta;
}
}  // namespace

double CPlateGirderApp::FindStaCrossLeft(CPlateBasicIndex* pBx) const
{
	return StaCross(this, pBx, false);
}

double CPlateGirderApp::FindStaCrossRigh(CPlateBasicIndex* pBx) const
{
	return StaCross(this, pBx, true);
}

// ---------------------------------------------------------------- slopes and taper

double CPlateGirderApp::GetGiulCrossBody(CPlateBasicIndex* pBx, int /*nUnused*/) const
{
	const CPlateCrossBeam* pCr = AppCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint P[10];
	pCr->GetCrossXyDom(P);
	if (P[5].y == P[2].y || P[5].x == P[2].x)
		return 0.0;
	return (P[5].y - P[2].y) / (P[5].x - P[2].x);
}

double CPlateGirderApp::GetGiulCrossGasset(CPlateBasicIndex* pBx, int /*nUnused*/, int nSide) const
{
	const CPlateCrossBeam* pCr = AppCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CDPoint P[10];
	pCr->GetCrossXyDom(P);
	auto slope = [](CDPoint a, CDPoint b) { return (b.y == a.y || b.x == a.x) ? 0.0 : (b.y - a.y) / (b.x - a.x); };
	if (nSide == 1)
		return slope(P[0], P[2]);
	if (nSide == 0)
		return slope(P[5], P[7]);
	return P[2].y == P[0].y ? 0.0 : slope(P[5], P[7]);
}

double CPlateGirderApp::GetHeightCrossTaper(CPlateBasicIndex* pBx) const
{
	const CPlateCrossBeam* pCr = AppCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	if (pCr->GetType() == CPlateCrossBeam::TYPE_ROLLED)
		return pCr->GetSteelMaterialData() ? pCr->GetSteelMaterialData()->m_dH : 0.0;
	CDPoint P[10];
	pCr->GetCrossXyDom(P);
	return BracketType(this) == kBracketLevel ? P[4].y - P[3].y : P[5].y - P[2].y;
}

double CPlateGirderApp::GetLengthCrossTaper(CPlateBasicIndex* pBx, long /*nDimType*/) const
{
	if (pBx == NULL)
		return 0.0;
	if (m_pRight == NULL && m_pLeft != NULL)
		pBx = pBx->GetBxMatchByCrossBeam(m_pLeft, FALSE);
	const CPlateCrossBeam* pCr = AppCrossBeamAt(pBx);
	if (pCr == NULL)
		return 0.0;
	CPlateGirderApp* pGir = pBx->GetGirder();
	CPlateBasicIndex* pBxR = pGir && pGir->m_pRight ? pBx->GetBxMatchByCrossBeam(pGir->m_pRight, FALSE) : NULL;
	CDPoint ptL, ptR;
	pCr->GetXyBaseLR(ptL, ptR);
	const double d = (ptR - ptL).GetLength();
	if (pCr->GetType() != CPlateCrossBeam::TYPE_ROLLED)
		return d;
	const CSection* pSecR = pBxR ? pBxR->GetSection() : NULL;
	const CVStiff* pVsR = pSecR ? pSecR->GetVStiff() : NULL;
	const CSection* pSec = pBx->GetSection();
	const CVStiff* pVs = pSec ? pSec->GetVStiff() : NULL;
	const double w1 = pVs ? pVs->m_dWidth[1] : 0.0;
	const double w0 = pVsR ? pVsR->m_dWidth[0] : 0.0;
	const CDPoint a = pGir && pGir->GetLine() ? pGir->GetLine()->GetAngleAzimuth(pBx->GetStation()) : CDPoint(1.0, 0.0);
	const CDPoint g = pBx->GetAngleSectionCrossVBracing();
	const double s = std::fabs(a.x * g.y - a.y * g.x);
	if (s == 0.0)
		return d;
	return d - ((w0 - pCr->m_bR1 - pCr->m_bR2) + (w1 - pCr->m_bL1 - pCr->m_bL2)) / s;
}

// ---------------------------------------------------------------- stiffener points

namespace
{
long SortedPoints(std::vector<CDPoint>& v, CDPoint* pts)
{
	for (int i = 0; i < kMaxStiffPoints; ++i)
		pts[i] = CDPoint(-1.0, -1.0);
	std::stable_sort(v.begin(), v.end(), [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
	const long n = std::min<long>(static_cast<long>(v.size()), kMaxStiffPoints);
	for (long i = 0; i < n; ++i)
		pts[i] = v[i];
	return n;
}

// The cross-beam web the vertical stiffeners stand on: its outline points,
// c the section angle's factor on a skew (1 when square; the spacings are
// given square to the beam), k the slope of its top line, base half the web
// splice plate's length, past the bracket end.
struct StiffWeb
{
	CDPoint P[10];
	double c = 1.0;
	double k = 0.0;
	double base = 0.0;
};

StiffWeb StiffWebOf(const CPlateGirderApp* pGir, const CPlateCrossBeam* pCr, CPlateBasicIndex* pBx, BOOL bSkew)
{
	StiffWeb w;
	pCr->GetCrossXyDom(w.P);
	w.c = bSkew ? pBx->GetAngleSectionRight().y : 1.0;
	w.k = pGir->GetGiulCrossBody(pBx, bSkew);
	w.base = pCr->sB * pCr->sC + pCr->sC1 * 0.5 + pCr->sA;
	return w;
}

// The stiffener points from x0 on, on the web's top line through corner
// P[3]: each stiffener's height is the line's at its own x, so that the
// horizontal stiffeners laid from these points along the slope meet it.
void AddVStiffPoints(const CPlateCrossBeam* pCr, const StiffWeb& w, double x0, std::vector<CDPoint>& v)
{
	const CDPoint* P = w.P;
	double a = 0.0;
	const long nStiff = std::clamp<long>(pCr->m_nVStiffsu, 0, CPlateCrossBeam::kMaxVStiff);
	for (long i = 0; i < nStiff; ++i)
	{
		a += w.c != 0.0 ? pCr->m_dVStiffDis[i] / w.c : 0.0;
		const double x = x0 + a;
		v.push_back(CDPoint(x, P[3].y + w.k * (x - P[3].x)));
	}
}
}  // namespace

long CPlateGirderApp::GetPointVStiffOnCrossBeam(CPlateBasicIndex* pBx, CDPoint* pts, BOOL bSkew, int /*nUnused*/) const
{
	const CPlateCrossBeam* pCr = AppCrossBeamAt(pBx);
	if (pCr == NULL || pCr->m_cVStiffSide == kStiffNoneSection)
		return 0;
	const StiffWeb w = StiffWebOf(this, pCr, pBx, bSkew);
	const CDPoint* P = w.P;
	std::vector<CDPoint> v = {P[8], P[9], P[2], P[5]};
	AddVStiffPoints(pCr, w, P[2].x + w.base, v);
	return SortedPoints(v, pts);
}

long CPlateGirderApp::GetPointVStiffOnCrossBeamPrv(CPlateBasicIndex* pBx, CDPoint* pts, BOOL bSkew, int /*nUnused*/) const
{
	const CPlateCrossBeam* pCr = AppCrossBeamAt(pBx);
	if (pCr == NULL || pCr->m_cVStiffSide == kStiffNoneConnection)
		return 0;
	const StiffWeb w = StiffWebOf(this, pCr, pBx, bSkew);
	const CDPoint* P = w.P;
	const double t = GetThickFactByStation(pBx->GetStation(), 2, FALSE);
	std::vector<CDPoint> v = {P[8], P[9], pCr->m_bBracketLeft ? P[2] : P[0], pCr->m_bBracketRight ? P[5] : P[7]};
	const double x0 = pCr->m_bBracketLeft ? P[2].x + w.base : pCr->GetLengthGirWebToCrWeb(TRUE) + P[8].x + t;
	AddVStiffPoints(pCr, w, x0, v);
	return SortedPoints(v, pts);
}

// ---------------------------------------------------------------- lengths and haunch

double CPlateGirderApp::GetDisCRSttToCREndReal(CPlateBasicIndex* pBx, long nDimType) const
{
	if (m_pRight == NULL || pBx == NULL)
		return 0.0;
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(m_pRight, TRUE);
	if (pBxR == NULL)
		return 0.0;
	const double s1 = pBx->GetStation(), s2 = pBxR->GetStation();
	const CDPoint p1 = GetXyGirderDis(s1, 0.0, kSquare);
	const CDPoint p2 = m_pRight->GetXyGirderDis(s2, 0.0, kSquare);
	double dz = 0.0;
	if (nDimType == 1)
		dz = m_pRight->GetElevationFlangeCamber(s2, 0.0, kSquare, TRUE) - GetElevationFlangeCamber(s1, 0.0, kSquare, TRUE);
	const CDPoint d = p2 - p1;
	return std::sqrt(d.x * d.x + d.y * d.y + dz * dz);
}

BOOL CPlateGirderApp::IsCrossBeamBxHasHunch(CPlateBasicIndex* pBx) const
{
	if (pBx == NULL || !girder_deck::IsCrossBeamHunch(m_pBridge))
		return FALSE;
	const CSection* pSec = pBx->GetSection();
	if (pSec == NULL || pSec->GetenDetType() != 0 || pSec->GetCrossBeam() == NULL)
		return FALSE;
	if (GetHeightTaper(pBx->GetStation(), 0.0, kSquare) != 0.0)
		return FALSE;
	const CPlateCrossBeam* pCr = pSec->GetCrossBeam();
	return pCr->m_LH == 0.0 || pCr->m_RH == 0.0;
}

CDPoint CPlateGirderApp::GetXyPlanSlabCrossbeamBase(CPlateBasicIndex* pBx, BOOL bStt) const
{
	if (pBx == NULL || pBx->GetSection() == NULL)
		return CDPoint(0.0, 0.0);
	const double dSta = pBx->GetStation();
	if (bStt)
		return GetXyGirderDis(dSta, GetWidthOnStation(dSta, FALSE, TRUE), pBx->GetAngle());
	if (m_pRight == NULL)
		return CDPoint(0.0, 0.0);
	return m_pRight->GetXyGirderDis(dSta, -m_pRight->GetWidthOnStation(dSta, TRUE, TRUE), pBx->GetAngle());
}

namespace
{
double SlabOverhangDom(const CPlateGirderApp* pGir, const CPlateBasicIndex* pBx, double dOverhang)
{
	const CDararIzidur* pBridge = pGir->GetBridge();
	if (pBridge == NULL || !pBridge->IsExtLine())
		return dOverhang;
	const double y = pBx ? pBx->GetAngle().y : pGir->GetAAA(OFF_STT_SHOE, 0.0).y;
	return y != 0.0 ? dOverhang / y : dOverhang;
}
}  // namespace

double CPlateGirderApp::GetWidthSlabLeftDom(CPlateBasicIndex* pBx) const
{
	if (m_pLeft != NULL || m_pBridge == NULL)
		return 0.0;
	return SlabOverhangDom(this, pBx, m_pBridge->m_dWidthSlabLeft);
}

double CPlateGirderApp::GetWidthSlabRightDom(CPlateBasicIndex* pBx) const
{
	if (m_pRight != NULL || m_pBridge == NULL)
		return 0.0;
	return SlabOverhangDom(this, pBx, m_pBridge->m_dWidthSlabRight);
}

double CPlateGirderApp::GetDisCenterLineToGirderDom(CPlateBasicIndex* pBx) const
{
	if (m_pBridge == NULL || !m_pBridge->IsExtLine() || pBx == NULL)
		return m_dGirderCenter;
	// On extended lines the girder's distance from the road centre is taken
	// square to the centre line through the girder's point at the Bx.
	return GetDisToCenterLineAct(pBx->GetStation(), 0.0, kSquare);
}

double CPlateGirderApp::GetElevationDom(CPlateBasicIndex* pBx) const
{
	CDararIzidurApp* pBridge = GetBridgeApp();
	if (pBridge == NULL || pBx == NULL)
		return 0.0;
	const double r = GetLengthSharpOnBx(pBx, TRUE);
	// The reference-thickness position W of the slab step, beyond the outstand.
	const double q = bridge_slab::GetThickRefPos(pBridge);
	const double h1 = pBridge->GetHeightSlabFromRoadCenterDom(pBx, m_dGirderCenter - r - q);
	const double h2 = pBridge->GetHeightSlabFromRoadCenterDom(pBx, m_dGirderCenter + r + q);
	return std::min(h1, h2) - (pBridge->GetThickPave() + girder_deck::SlabThick(pBridge));
}

double CPlateGirderApp::GetElevationDomForExtLine(CPlateBasicIndex* pBx) const
{
	double e = GetElevationDom(pBx);
	if (pBx == NULL || m_pBridge == NULL)
		return e;
	const long nJijum = pBx->IsState(BX_JIJUM) ? GetNumberJijumByBx(pBx) : -1;
	// Bent-zone heights of the girder ends (C of the end shape).
	if (nJijum == 0)
		e -= m_pBridge->GetGirderEndDim(0, 2);
	else if (nJijum >= 0 && nJijum == m_pBridge->m_nQtyJigan)
		e -= m_pBridge->GetGirderEndDim(1, 2);
	const girder_deck::TUConcrete tu = girder_deck::GetTUConcrete(m_pBridge);
	return e - tu.GirderTopBelowSlab();
}

double CPlateGirderApp::GetHunchXyHeightNodeDom(CPlateBasicIndex* pBx, long n) const
{
	CDararIzidurApp* pBridge = GetBridgeApp();
	if (pBridge == NULL || pBx == NULL || n < 0 || n >= 10)
		return 0.0;
	CDPoint pave[CDararIzidur::kMaxHDan];
	pBridge->GetXyPaveUpperDom(pBx, pave);
	CDPoint hl[10];
	GetHunchXyDom(pBx, hl, TRUE, FALSE, FALSE);
	const long nQty = std::min<long>(pBridge->GetQtyHDanDom(pBx), CDararIzidur::kMaxHDan - 1);
	for (long i = 0; i < nQty; ++i)
	{
		CDPoint hit;
		if (GetXySegmentAndLine(pave[i], pave[i + 1], hl[n], kSquare, &hit))
			return hit.y - hl[n].y;
	}
	return 0.0;
}

double CPlateGirderApp::GetHunchXyHeightDom(CPlateBasicIndex* pBx, BOOL bLeft) const
{
	return GetHunchXyHeightNodeDom(pBx, bLeft ? 0 : 9);
}

double CPlateGirderApp::GetHeightCrossbeamFrWebDom(CPlateBasicIndex* pBx, double dDis) const
{
	if (m_pRight == NULL || pBx == NULL)
		return 0.0;
	CDPoint hl[10];
	GetHunchXyDom(pBx, hl, TRUE, FALSE, FALSE);
	const CDPoint Q(hl[7].x + dDis, hl[7].y);
	// The neighbour's flange, then the haunch slopes back towards this girder.
	const int kSeg[][2] = {{7, 8}, {6, 7}, {5, 6}, {4, 5}, {3, 4}};
	for (const auto& s : kSeg)
	{
		CDPoint hit;
		if (GetXySegmentAndLine(hl[s[0]], hl[s[1]], Q, kSquare, &hit))
			return hit.y - Q.y;
	}
	return 0.0;
}
