// Below the pavement: slab depth at a lateral distance, the cantilever
// undersides, the cantilever tips, the rebar layers and the slab's plan
// corners at its ends.  Section-frame points are in mm, x across the
// bridge (negative left of the road centre), y up from the road centre's
// pavement level.

#include "VelmoData/bridge/DararIzidurApp.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include "common/geometry/Intersect.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include "common/geometry/GeoConst.h"

namespace
{
// Positions in the bridge's slab dimension table.
constexpr int kSlabLeftEdge = 0;
constexpr int kSlabOverGirder = 1;
constexpr int kSlabRightEdge = 2;
constexpr int kSlabHunch = 3;
// Points of a girder's haunch outline and of a cantilever underside.
constexpr int kHunchPoints = 10;
constexpr int kHunchPointsAlone = 5;
constexpr int kCantileverPoints = 4;
using geo::kSquare;

// First hit of the vertical line x = dDis with the pieces of a polyline.
bool VerticalHit(const CDPoint* pts, int nPoints, double dDis, double& y)
{
	for (int i = 0; i + 1 < nPoints; ++i)
	{
		CDPoint hit;
		if (GetXySegmentAndLine(pts[i], pts[i + 1], CDPoint(dDis, 0.0), kSquare, &hit))
		{
			y = hit.y;
			return true;
		}
	}
	return false;
}

// Station on the girder's line matching the plan point perpendicularly.
double MatchOnGirder(const CPlateGirderApp* pGir, CDPoint xy, double dStaDefault)
{
	double dSta = dStaDefault;
	if (pGir && pGir->GetLine())
		pGir->GetLine()->GetStationMatchVerticalByXy(xy, dSta);
	return dSta;
}
}  // namespace

double CDararIzidurApp::GetTaperOfBx(const CPlateBasicIndex* pBx) const
{
	const CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : NULL;
	return pGir ? pGir->GetHeightTaper(pBx->GetStation()) : 0.0;
}

double CDararIzidurApp::GetElevationCantilever(double dSta, int bLeft)
{
	const long nQty = GetGirdersu();
	const CLineInfo* pCen = GetCenterLine();
	if (nQty == 0 || pCen == NULL)
		return 0.0;
	CDPoint pts[kMaxHDan];
	GetXyPaveAct(dSta, pts);
	// The slab-edge depth is the whole slab at the tip: the haunch sits over
	// the girders, so the tip meets the cantilever's underside.
	const double dFixed = GetThickPave();
	if (bLeft)
	{
		const CPlateGirderApp* pGir = GetGirder(0);
		const double s = MatchOnGirder(pGir, pCen->GetXyLineDis(dSta, pts[0].x), dSta);
		const double t = pGir->GetHeightFlangeUpperByTaper(s, -m_dWidthSlabLeft, kSquare);
		return pts[0].y - (t + dFixed + m_dSlab[kSlabLeftEdge]);
	}
	const long nLast = std::min<long>(GetQtyHDanAct(dSta), kMaxHDan - 1);
	const CPlateGirderApp* pGir = GetGirder(nQty - 1);
	const double s0 = pGir->GetStationCenLineForEl(dSta, 0.0, kSquare);
	const double s = MatchOnGirder(pGir, pCen->GetXyLineDis(s0, pts[nLast].x), s0);
	const double t = pGir->GetHeightFlangeUpperByTaper(s, m_dWidthSlabRight, kSquare);
	return pts[nLast].y - (dFixed + m_dSlab[kSlabRightEdge] + t);
}

double CDararIzidurApp::GetThickSlabAndPaveByDis(CPlateBasicIndex* pBx, double dDis, int)
{
	if (pBx == NULL)
		return 0.0;
	const double dLeft = GetDisSlabLeftDom(pBx);
	if (dDis < dLeft || dDis > dLeft + GetWidthSlabDom(pBx))
		return 0.0;
	const CPlateBasicIndex* pBxCen = m_pCRGirder ? pBx->GetBxMatchByCrossBeam(m_pCRGirder) : NULL;
	const double dPave = GetElevationPaveActByDis(pBxCen ? pBxCen->GetStation() : pBx->GetStation(), dDis);
	const long nQty = GetGirdersu();
	for (long i = 0; i < nQty; ++i)
	{
		CPlateBasicIndex* pBxI = GetBxByCrossBeamOrVert(pBx, i, TRUE);
		if (pBxI == NULL)
			continue;
		CDPoint h[kHunchPoints];
		GetGirder(i)->GetHunchXyDom(pBxI, h, 1, 0, 0);
		// Without a right neighbour only the girder's own half is outlined.
		const int nPoints = GetGirder(i)->m_pRight ? kHunchPoints : kHunchPointsAlone;
		if (dDis < h[0].x || dDis > h[nPoints - 1].x)
			continue;
		double y = 0.0;
		if (VerticalHit(h, nPoints, dDis, y))
			return dPave - y;
	}
	for (int bLeft : {1, 0})
	{
		CDPoint c[kCantileverPoints];
		GetXyFrontCantilever(pBx, c, bLeft);
		double y = 0.0;
		if (VerticalHit(c, kCantileverPoints, dDis, y))
			return dPave - y;
	}
	return 0.0;
}

CDPoint CDararIzidurApp::GetMatchRebarPoint(int bAct, int bBottom, CDPoint pt, double dSlope, double dSta, double dCover, CPlateBasicIndex* pBx)
{
	const double dHunch = m_dSlab[kSlabHunch];
	if (bBottom == 1 && dHunch == 0.0)
		return pt;
	CDPoint pts[kMaxHDan];
	GetXyPave(bAct, pts, dSta, pBx);
	const long nQty = std::min<long>(GetQtyHDanReal(bAct, dSta, pBx), kMaxHDan - 1);
	double dLower = GetThickPave() + dCover;
	if (bBottom)
	{
		// The bottom layer lies the cover above the slab underside, the
		// underside being the one the slab-bottom match takes: the slab over
		// the girders less the haunch (kept in a girder-end taper zone), and
		// the taper below the slab top.
		const double dTaper = pBx ? GetTaperOfBx(pBx) : (m_pCRGirder ? m_pCRGirder->GetHeightTaper(dSta) : 0.0);
		dLower = GetThickPave() + dTaper + m_dSlab[kSlabOverGirder] - (dTaper <= 0.0 ? dHunch : 0.0) - dCover;
	}
	for (long i = 0; i <= nQty; ++i)
		pts[i].y -= dLower;
	const CDPoint dir = dSlope == 0.0 ? kSquare : CDPoint(1.0, dSlope);
	for (long i = 0; i < nQty; ++i)
	{
		CDPoint hit;
		if (GetXySegmentAndLine(pts[i], pts[i + 1], pt, dir, &hit))
			return hit;
	}
	return CDPoint(0.0, 0.0);
}

CDPoint CDararIzidurApp::GetMatchRebarPointDom(CPlateBasicIndex* pBx, CDPoint pt, double dSlope, double dCover, int bBottom)
{
	return GetMatchRebarPoint(0, bBottom, pt, dSlope, 0.0, dCover, pBx);
}

void CDararIzidurApp::GetXyFrontCantilever(CPlateBasicIndex* pBx, CDPoint* pts, int bLeft)
{
	for (int i = 0; i < kCantileverPoints; ++i)
		pts[i] = CDPoint(0.0, 0.0);
	const long nQty = GetGirdersu();
	if (pBx == NULL || nQty == 0)
		return;
	CDPoint pave[kMaxHDan];
	GetXyPaveDom(pBx, pave);
	const long nLast = std::min<long>(GetQtyHDanDom(pBx), kMaxHDan - 1);
	for (long i = 0; i <= nLast; ++i)
		pave[i].y -= GetThickPave();

	// The outer girders' tapers in this section; at a slab end their own
	// slab-end Bx.
	CPlateBasicIndex* pBxL = NULL;
	CPlateBasicIndex* pBxR = NULL;
	const uint64_t dwSlabEnd = pBx->IsState(BX_STT_SLAB) ? BX_STT_SLAB : (pBx->IsState(BX_END_SLAB) ? BX_END_SLAB : 0);
	if (dwSlabEnd != 0)
	{
		CPlateBxFinder finderL(GetGirder(0));
		CPlateBxFinder finderR(GetGirder(nQty - 1));
		pBxL = finderL.GetBxFirst(dwSlabEnd);
		pBxR = finderR.GetBxFirst(dwSlabEnd);
	}
	else
	{
		pBxL = pBx->GetBxMatchByCrossBeam(GetGirder(0));
		pBxR = pBx->GetBxMatchByCrossBeam(GetGirder(nQty - 1));
	}
	const double dTaperOwn = GetTaperOfBx(pBx);
	const double tL = pBxL ? GetTaperOfBx(pBxL) : dTaperOwn;
	const double tR = pBxR ? GetTaperOfBx(pBxR) : tL;
	const CDPoint edgeL(pave[0].x, pave[0].y - (m_dSlab[kSlabLeftEdge] + tL));
	const CDPoint edgeR(pave[nLast].x, pave[nLast].y - (m_dSlab[kSlabRightEdge] + tR));

	// The haunch outline over the outer girder pair on that side.
	const long nGir = bLeft ? 0 : std::max<long>(nQty - 2, 0);
	CPlateBasicIndex* pBxH = GetBxByCrossBeamOrVert(pBx, nGir, TRUE);
	CDPoint h[kHunchPoints];
	GetGirder(nGir)->GetHunchXyDom(pBxH ? pBxH : pBx, h, 1, 0, IsTUGir() ? 1 : 0);

	// The cantilever step flag and depths: values J.
	const BOOL bStep = m_cValueJ != 0 && m_arrCantileverStep.GetSize() > 0;
	const long nSteps = static_cast<long>(m_arrCantileverStep.GetSize());
	if (bLeft)
	{
		pts[0] = pts[1] = edgeL;
		if (bStep)
		{
			const double x = h[0].x - m_arrCantileverStep.GetAt(0);
			pts[1] = CDPoint(x, GetElevationPaveDomByDis(pBx, x) - GetThickPave() - m_dValueJ[0] - dTaperOwn);
		}
		pts[2] = h[0];
		pts[3] = h[1];
		return;
	}
	pts[0] = pts[1] = edgeR;
	if (bStep)
	{
		// The last girder's outer step; a shorter list gives its last value.
		const long nStep = std::min<long>(2 * nQty - 1, nSteps - 1);
		const double x = (nQty == 1 ? h[3].x : h[9].x) + m_arrCantileverStep.GetAt(nStep);
		pts[1] = CDPoint(x, GetElevationPaveDomByDis(pBx, x) - GetThickPave() - m_dValueJ[1] - dTaperOwn);
	}
	// A single girder's outline holds its own four points alone: the right
	// cantilever ends at its right foot and flange edge.
	const BOOL bAlone = nQty == 1;
	pts[2] = bAlone ? h[3] : h[9];
	pts[3] = bAlone ? h[2] : h[8];
}

void CDararIzidurApp::GetXySss(long nKind, CDPoint* pts) const
{
	for (int i = 0; i < 4; ++i)
		pts[i] = CDPoint(0.0, 0.0);
	const long nQty = GetGirdersu();
	if (nQty == 0 || nKind < OFF_STT_BRIDGE || nKind > OFF_END_BENDING2)
		return;
	const SLABGIRDERSHOE k = static_cast<SLABGIRDERSHOE>(nKind);
	const CPlateGirderApp* pFirst = GetGirder(0);
	const CPlateGirderApp* pLast = GetGirder(nQty - 1);
	pts[0] = pts[1] = pFirst->GetXyGirderDis(pFirst->GetSSS(k), -m_dWidthSlabLeft, pFirst->GetAAA(k));
	pts[2] = pts[3] = pLast->GetXyGirderDis(pLast->GetSSS(k), m_dWidthSlabRight, pLast->GetAAA(k));
	if (!IsExtLine(-1) || m_pCRGirder == NULL || m_pCRGirder->GetLine() == NULL)
		return;
	// Slab-end values: start left, end left, start right, end right.
	const BOOL bStt = nKind < OFF_END_BRIDGE;
	const double dLeft = m_dValueE[bStt ? 0 : 1];
	const double dRight = m_dValueE[bStt ? 2 : 3];
	auto endLine = [k](const CPlateGirderApp* pGir, CDPoint& p, CDPoint& d) {
		const double s = pGir->GetSSS(k);
		const CDPoint a = pGir->GetAAA(k);
		p = pGir->GetXyGirderDis(s, 0.0, a);
		d = pGir->GetLine() ? pGir->GetLine()->GetAngleAzimuth(s).Rotate(a) : a;
	};
	CDPoint pc, dc;
	endLine(m_pCRGirder, pc, dc);
	for (int bRight : {0, 1})
	{
		if ((bRight ? dRight : dLeft) == 0.0)
			continue;
		CDPoint p, d, hit;
		endLine(bRight ? pLast : pFirst, p, d);
		if (GetXyLineIntersect(pc, dc, p, d, &hit))
			pts[bRight ? 2 : 1] = hit;
	}
}

long CDararIzidurApp::GetsuCrossBeamBxHasHunch()
{
	long nCount = 0;
	// The last girder has no cross beam of its own to the right.
	for (long i = 0; i + 1 < GetGirdersu(); ++i)
	{
		CPlateGirderApp* pGir = GetGirder(i);
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != NULL; pBx = finder.GetBxNext())
			if (pGir->IsCrossBeamBxHasHunch(pBx))
				++nCount;
	}
	return nCount;
}
