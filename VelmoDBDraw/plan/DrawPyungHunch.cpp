// The slab's haunch lines in plan at cross beams: along the two girders of
// a bay between consecutive haunched cross members, and across the bay at
// each of them, where the haunch turns along the cross member.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/plan/DrawPyungCommon.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/LineIntersect.h>
#include <Trasso/LineInfo.h>

#include <cmath>
#include <memory>

namespace DrawPyungHunchLocal
{
// For unit vectors this is the sine of the angle from a to b, positive when b lies
// counterclockwise of a. The haunch corners divide by it to turn a perpendicular distance into a
// length along a slanted line.
double Cross(const CDPoint& a, const CDPoint& b) { return a.x * b.y - a.y * b.x; }

CDPoint Unit(const CDPoint& v)
{
	// A vector of no length comes back as (0, 0) instead of being divided by zero.
	const double len = std::hypot(v.x, v.y);
	return len > 0.0 ? v / len : CDPoint(0.0, 0.0);
}

// The station of a plan point on a girder's alignment.
double StationOf(const CPlateGirderApp* pGir, const CDPoint& p)
{
	// A girder without an alignment gives station 0.
	double sta = 0.0;
	if (pGir->GetLine() != nullptr)
		pGir->GetLine()->GetStationMatchVerticalByXy(p, sta);
	return sta;
}

// A point re-taken on the line of a girder at a lateral distance.
CDPoint OnLine(const CPlateGirderApp* pGir, const CDPoint& p, double dDis)
{
	// Only the station of p is kept; its own lateral position is replaced by dDis. Corners found
	// by straight steps are thereby put back on the girder's possibly curved line.
	return pGir->GetXyGirderDis(StationOf(pGir, p), dDis, draw_pyung::Square());
}

// The girder's right-hand neighbour, or null.
CPlateGirderApp* RightOf(CDararIzidurApp* pBridge, const CPlateGirderApp* pGir)
{
	const long g = pGir->GetNumberGirder();
	// With four girders, girder 2 returns girder 3 and girder 3 returns null, so the last girder
	// has no bay. A negative number has none either.
	return g >= 0 && g + 1 < pBridge->GetGirdersu() ? pBridge->GetGirder(g + 1) : nullptr;
}

// The haunch section at a Bx: slope extents E (G's side) and F (H's side)
// and the depths a and b of points 4 and 5 below the line through 3 and 6.
struct HunchSection
{
	double E = 0.0, F = 0.0, a = 0.0, b = 0.0;
};

HunchSection SectionAt(CPlateGirderApp* pGir, CPlateBasicIndex* pBx)
{
	CDPoint xy[16];
	// Only points 3 to 6 of the outline are used: 3-4 is the slope on G's side, 5-6 the slope on
	// H's side.
	pGir->GetHunchXyDom(pBx, xy, 1, 0, 0);
	HunchSection h;
	h.E = std::fabs(xy[4].x - xy[3].x);
	h.F = std::fabs(xy[6].x - xy[5].x);
	const auto depth = [&](const CDPoint& p) {
		const double dx = xy[6].x - xy[3].x;
		// The depth is signed and measured in y against the chord from 3 to 6, which may be
		// inclined. With 3 at (0, 0), 6 at (10, 1) and 4 at (2, -0.3), the chord is at 0.2 and the
		// depth is -0.5. If 3 and 6 share one x, the height of point 3 serves as the chord.
		const double yLine = dx != 0.0 ? xy[3].y + (xy[6].y - xy[3].y) * (p.x - xy[3].x) / dx : xy[3].y;
		return p.y - yLine;
	};
	h.a = depth(xy[4]);
	h.b = depth(xy[5]);
	return h;
}

double QuadArea(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d)
{
	// Shoelace formula: the corners must follow each other round the outline, but either direction
	// gives the same area.
	return std::fabs(Cross(a, b) + Cross(b, c) + Cross(c, d) + Cross(d, a)) / 2.0;
}
}  // namespace DrawPyungHunchLocal

// Collects the cross members of one girder that bound haunch stretches in m_arrBx, then draws the
// bay to its right between each neighbouring pair.
void CVelmoDrawPyung::DrawPlanCrossBeam(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	// Emptied before the checks, so that even a call that returns early leaves no members from the
	// previous one.
	m_arrBx.RemoveAll();
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBxStt == nullptr || pBxEnd == nullptr ||
	    pBxStt->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const long i = pGir->GetNumberGirder();
	const long n = pBridge->GetGirdersu();
	long nSide = 0;
	if (n % 2 == 0)
	{
		const long k = n / 2 - 1;
		// The bay's side picks its line type later: 1 draws in type 1, 0 in type 0, and -1 marks
		// the middle bay, which changes type halfway across. Four girders give 1, -1, 0 for bays 0
		// to 2; with five there is no middle bay, and bays 0 and 1 get 1, bays 2 and 3 get 0.
		nSide = i < k ? 1 : i == k ? -1 : 0;
	}
	else
		nSide = i < n / 2 ? 1 : 0;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd); pBx;
	     pBx = finder.GetBxNext())
	{
		CSection* pSec = pBx->GetSection();
		const BOOL bVBracingOnSupport =
		    pSec != nullptr && pSec->GetenDetType() == CSection::SECDET_VBRACING && pBx->IsJijum();
		// A member left out here does not break the chain: its neighbours become a pair and the
		// haunch lines run past it.
		if (pGir->IsCrossBeamBxHasHunch(pBx) || pBx->IsDanbuJijum() || bVBracingOnSupport)
			m_arrBx.Add(pBx);
	}
	CDavaro dom(pDom);
	// Three collected members give two stretches; a single one gives none.
	for (INT_PTR k = 0; k + 1 < m_arrBx.GetSize(); ++k)
		DrawPlanMainPlateBxOnSlab(&dom, static_cast<CPlateBasicIndex*>(m_arrBx.GetAt(k)),
		                          static_cast<CPlateBasicIndex*>(m_arrBx.GetAt(k + 1)), nSide);
	*pDom << dom;
}

// Fills pPair[0] with the haunch corners before the cross member and pPair[1] with those after it.
// A group is four points across the bay: G's outer line, G's slope foot, H's slope foot, H's outer
// line. The points are appended, so the caller must pass empty lists.
int CVelmoDrawPyung::GetPlanMainPlateHunch(CPlateBasicIndex* pBx, CPlateBasicIndex* /*pBxOther*/,
                                           CDPointArray* pPair, int bFirst)
{
	using namespace DrawPyungHunchLocal;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pBx == nullptr || pPair == nullptr || pBridge == nullptr || pBx->GetGirder() == nullptr)
		return -1;
	CPlateGirderApp* G = pBx->GetGirder();
	CPlateGirderApp* H = RightOf(pBridge, G);
	if (H == nullptr)
		return -1;
	const double wG = G->GetMaxWidthFlange(TRUE);
	const double wH = H->GetMaxWidthFlange(TRUE);
	const double m = girder_deck::HunchExtension(pBridge);
	// Distances are lateral to each girder's own line, positive to the right, hence the minus for
	// H, whose left flange edge faces the bay. A 400 wide flange with m = 50 gives dG = 250.
	const double dG = wG / 2.0 + m;
	const double dH = -(wH / 2.0 + m);
	const HunchSection hs = SectionAt(G, pBx);
	double c = 0.0;
	if (CSection* pSec = pBx->GetSection())
	{
		if (pSec->GetenDetType() == CSection::SECDET_CROSSBEAM && pSec->GetCrossBeam() != nullptr)
			c = pSec->GetCrossBeam()->m_uM;
		else if (pSec->GetenDetType() == CSection::SECDET_VBRACING)
			c = pSec->GetBeamJewon(0, 1) / 2.0;
	}
	// Half the cross member's width plus the haunch extension: how far the band's edge lies from
	// the member's line. For other detail types c stays 0 and only m counts.
	const double h = c + m;

	// End regions: the cross member's line before position 7 or beyond
	// position 15, at the flange edge or at the web-to-web distance.
	const double sta = pBx->GetStation();
	const CDPoint ang = pBx->GetAngleSection();
	bool bStart = false, bEnd = false;
	for (double dDis : {wG / 2.0, G->GetDisPlanPlateWebToWebAcross(pBx)})
	{
		// Member and limit are compared at the same lateral distance, each along its own skew. Two
		// distances are tried because a skewed member may pass the limit on one side only.
		const double s = G->GetStationBySc(sta, dDis, ang);
		bStart = bStart || s < G->GetStationBySc(G->GetSSS(OFF_STT_BENDING2), dDis, G->GetAAA(OFF_STT_BENDING2));
		bEnd = bEnd || s > G->GetStationBySc(G->GetSSS(OFF_END_BENDING2), dDis, G->GetAAA(OFF_END_BENDING2));
	}
	if (bStart || bEnd)
	{
		// If the member reaches into both end regions, the first member of a stretch takes the
		// start and the second the end.
		const bool bUseStart = bFirst ? bStart : !bEnd;
		const SLABGIRDERSHOE code = bUseStart ? OFF_STT_BENDING2 : OFF_END_BENDING2;
		// The end's taper factor: the bend's length over its height.
		const int nEnd = bUseStart ? 0 : 1;
		const double dSecond = pBridge->GetGirderEndDim(nEnd, 2);
		// A second dimension of 0 gives no taper instead of a division by zero.
		const double tau = dSecond != 0.0 ? pBridge->GetGirderEndDim(nEnd, 1) / dSecond : 0.0;
		// Mirrors the shift along the girder between the bridge's two ends.
		const double sign = bUseStart ? 1.0 : -1.0;
		const auto turned = [](const CPlateGirderApp* pGir, double dSta, double along, double across) {
			const CDPoint az = draw_pyung::Azimuth(pGir, dSta);
			return az * along + CDPoint(-az.y, az.x) * across;
		};
		const double sG = G->GetSSS(code);
		const CDPoint Pg = G->GetXyGirderDis(sG, dG, G->GetAAA(code));
		const CDPoint Go = OnLine(G, Pg + turned(G, sG, sign * hs.a * tau, -hs.E), dG + hs.E);
		const double sH = H->GetSSS(code);
		const CDPoint Ph = H->GetXyGirderDis(sH, dH, H->GetAAA(code));
		const CDPoint Ho = OnLine(H, Ph + turned(H, sH, sign * hs.b * tau, hs.F), dH - hs.F);
		CDPointArray& list = pPair[bUseStart ? 1 : 0];
		list.Add(Pg);
		list.Add(Go);
		list.Add(Ho);
		list.Add(Ph);
		// A -1 here does not mean empty lists, since four points were just added. The caller gives
		// up only when both of its members return -1.
		return bStart && bEnd ? 1 : -1;
	}

	CPlateBasicIndex* pMatch = pBx->GetBxMatchByCrossBeam(H, 0);
	if (pMatch == nullptr)
		return -1;
	const CDPoint A = G->GetXyGirderDis(sta, wG / 2.0, ang);
	const CDPoint B = H->GetXyGirderDis(pMatch->GetStation(), -wH / 2.0, pMatch->GetAngleSection());
	// R points from H towards G along the cross member, P and Q along the two girders. The signs
	// of all the cross products below rest on these directions.
	const CDPoint R = Unit(A - B);
	const CDPoint P = draw_pyung::Azimuth(G, StationOf(G, A));
	const CDPoint Q = draw_pyung::Azimuth(H, StationOf(H, B));
	const double rp = Cross(R, P);
	const double qr = Cross(Q, R);
	// Moves the flange edge point into the bay until it is m away from the edge, measured square
	// to the girder. On a member at 60 degrees to the girder, m = 100 needs a step of 100 / 0.866
	// = 115.5. A member parallel to the girder leaves the point where it is.
	const CDPoint A1 = rp != 0.0 ? A + R * (m / rp) : A;
	const CDPoint B1 = qr != 0.0 ? B + R * (m / qr) : B;
	const CDPoint L(-R.y, R.x);
	const auto step = [](const CDPoint& from, const CDPoint& d, double dist, double crossValue) {
		return crossValue != 0.0 ? from + d * (dist / crossValue) : from;
	};
	for (int nList = 0; nList < 2; ++nList)
	{
		// L points back against the stations, so list 0 lies before the member and list 1 after
		// it.
		const double sgn = nList == 0 ? 1.0 : -1.0;
		const CDPoint p0 = OnLine(G, A1 + L * (sgn * h), dG);
		const CDPoint p3 = OnLine(H, B1 + L * (sgn * h), dH);
		// The sum of two unit vectors bisects their angle, so the slope's corner line runs midway
		// between the girder's haunch and the cross member's.
		const CDPoint dG1 = Unit(nList == 0 ? R * -1.0 - P : P - R);
		const CDPoint dH1 = Unit(nList == 0 ? R - Q : Q + R);
		// The step is long enough to gain hs.E across the girder: at 45 degrees, E = 100 takes
		// 141.4 along the diagonal.
		const CDPoint p1 = OnLine(G, step(p0, dG1, hs.E, Cross(dG1, P)), dG + hs.E);
		const CDPoint p2 = OnLine(H, step(p3, dH1, hs.F, Cross(Q, dH1)), dH - hs.F);
		pPair[nList].Add(p0);
		pPair[nList].Add(p1);
		pPair[nList].Add(p2);
		pPair[nList].Add(p3);
	}
	return 1;
}

// Joins the haunch after the first member (pPairA[1]) to the one before the second (pPairB[0])
// where their corner lines cross, as happens when the members are close together. Both lists are
// changed in place.
void CVelmoDrawPyung::ModifyHunchCross(CDPointArray* pPairA, CDPointArray* pPairB)
{
	if (pPairA == nullptr || pPairB == nullptr)
		return;
	CDPointArray& a = pPairA[1];
	CDPointArray& b = pPairB[0];
	// Counts only full groups of four present in both lists, so an empty list leaves everything
	// unchanged.
	const INT_PTR nGroups = std::min<INT_PTR>(2, std::min(a.GetSize(), b.GetSize()) / 4);
	for (INT_PTR g = 0; g < nGroups; ++g)
	{
		const INT_PTR o = 4 * g;
		CDPoint x;
		// Both slope feet move to the crossing, so the two bands meet in a point instead of
		// overlapping.
		if (GetXySegmentIntersect(b[o], b[o + 1], a[o], a[o + 1], &x))
			a[o + 1] = b[o + 1] = x;
		if (GetXySegmentIntersect(b[o + 2], b[o + 3], a[o + 2], a[o + 3], &x))
			a[o + 2] = b[o + 2] = x;
	}
}

// Draws one stretch of a bay: the facing haunch edges of the two cross members and the lines along
// G and H that connect them. The work goes to a child drawing that reaches pDom only at the end,
// so an early return adds nothing.
void CVelmoDrawPyung::DrawPlanMainPlateBxOnSlab(CDavaro* pDom, CPlateBasicIndex* pBx1, CPlateBasicIndex* pBx2,
                                                long nSide)
{
	using namespace DrawPyungHunchLocal;
	CDararIzidurApp* pBridge = draw_pyung::BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBridge == nullptr || pBx1 == nullptr || pBx2 == nullptr || pBx1->GetGirder() == nullptr)
		return;
	CPlateGirderApp* G = pBx1->GetGirder();
	CPlateGirderApp* H = RightOf(pBridge, G);
	if (H == nullptr)
		return;
	auto pChild = std::make_unique<CDavaro>(pDom);
	CDavaro& dom = *pChild;
	draw_pyung::SetLType(m_pDataManage, &dom, nSide == 0 ? 0 : 1);
	CDPointArray pairA[2], pairB[2];
	const int rA = GetPlanMainPlateHunch(pBx1, pBx2, pairA, 1);
	const int rB = GetPlanMainPlateHunch(pBx2, pBx1, pairB, 0);
	if (rA == -1 && rB == -1)
		return;
	ModifyHunchCross(pairA, pairB);
	const HunchSection s1 = SectionAt(G, pBx1);
	const HunchSection s2 = SectionAt(G, pBx2);
	const double m = girder_deck::HunchExtension(pBridge);
	// Unlike in GetPlanMainPlateHunch, the girder's offset is included, because DrawLS measures
	// from the alignment and not from the girder.
	const double dG = G->m_dGirderCenter + G->GetMaxWidthFlange(TRUE) / 2.0 + m;
	const double dH = H->m_dGirderCenter - (H->GetMaxWidthFlange(TRUE) / 2.0 + m);
	const CDPointArray& a = pairA[1];
	const CDPointArray& b = pairB[0];
	const INT_PTR nGroups = a.GetSize() / 4;
	CLineInfo* pLineG = G->GetLine();
	CLineInfo* pLineH = H->GetLine();
	for (INT_PTR g = 0; g < nGroups && 4 * g + 3 < b.GetSize(); ++g)
	{
		const INT_PTR o = 4 * g;
		const CDPoint p0 = a[o], p1 = a[o + 1], p2 = a[o + 2], p3 = a[o + 3];
		const CDPoint q0 = b[o], q1 = b[o + 1], q2 = b[o + 2], q3 = b[o + 3];
		// The slope line along a girder has a single lateral distance, though the sections at its
		// ends may differ. The member with the larger band supplies it, pBx1 if they are equal.
		const bool bFirstWider = QuadArea(p0, p3, p2, p1) >= QuadArea(q0, q3, q2, q1);
		const double dOuterG = dG + (bFirstWider ? s1.E : s2.E);
		const double dOuterH = dH - (bFirstWider ? s1.F : s2.F);
		if (nSide == -1 && nGroups == 2 && g == 1)
			draw_pyung::SetLType(m_pDataManage, &dom, 0);
		// The edges of the two bands facing each other, G's side first.
		const auto edge = [&](const CDPoint& e0, const CDPoint& e1, const CDPoint& e2, const CDPoint& e3,
		                      CPlateBasicIndex* pBx, bool bGSide) {
			// Each edge is split at its middle so that its halves can be drawn at different times
			// and in different line types. X is where the line through mid along G meets the slope
			// foot line, with the middle of e1-e2 as its starting value.
			const CDPoint mid = (e0 + e3) / 2.0;
			CDPoint X = (e1 + e2) / 2.0;
			GetXyLineIntersect(e1, e2 - e1, mid, draw_pyung::Azimuth(G, pBx->GetStation()), &X);
			if (bGSide)
			{
				dom.LineTo(e0, mid);
				dom.LineTo(e0, e1);
				dom.LineTo(e1, X);
			}
			else
			{
				dom.LineTo(e3, mid);
				dom.LineTo(e3, e2);
				dom.LineTo(e2, X);
			}
		};
		edge(p0, p1, p2, p3, pBx1, true);
		edge(q0, q1, q2, q3, pBx2, true);
		if (pLineG != nullptr)
		{
			if (nGroups > 1 && g == nGroups - 1)
				dom.LineTo(p0, q0);
			else
				pLineG->DrawLS(&dom, StationOf(G, p0), StationOf(G, q0), dG, draw_pyung::kLineStep);
			pLineG->DrawLS(&dom, StationOf(G, p1), StationOf(G, q1), dOuterG, draw_pyung::kLineStep);
		}
		// In the middle bay everything on G's side is already drawn in type 1, and H's side
		// follows in type 0. The order of the edge calls therefore matters.
		if (nSide == -1 && nGroups == 1)
			draw_pyung::SetLType(m_pDataManage, &dom, 0);
		edge(p0, p1, p2, p3, pBx1, false);
		edge(q0, q1, q2, q3, pBx2, false);
		if (pLineH != nullptr)
		{
			if (nGroups > 1 && g == 0)
				dom.LineTo(p3, q3);
			else
				pLineH->DrawLS(&dom, StationOf(H, p3), StationOf(H, q3), dH, draw_pyung::kLineStep);
			pLineH->DrawLS(&dom, StationOf(H, p2), StationOf(H, q2), dOuterH, draw_pyung::kLineStep);
		}
	}
	*pDom << dom;
}

void CVelmoDrawPyung::DrawOutSideCrossBeam(CDavaro*, CPlateBasicIndex*, CPlateBasicIndex*, int) {}

void CVelmoDrawPyung::DrawPlanOutSidePlateBxOnSlab(CDavaro*, CPlateBasicIndex*, CPlateBasicIndex*, long, int) {}

int CVelmoDrawPyung::GetPlanOutSidePlateHunch(CPlateBasicIndex*, CPlateBasicIndex*, CDPointArray*, int, int)
{
	return 1;
}
