// Draw and Trim zones of the deck rebar plan: the break line at each zone
// boundary and the detail bubbles over cross beams, stringers, brackets,
// expansion joints and cantilevers; the removal along one boundary and the
// stud reinforcement with its slab-end cuts.

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlanTools.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include "common/geometry/Intersect.h"
#include "common/geometry/VectorArray.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <QzBaseConc/RebarPlacing.h>

#include <cmath>

using namespace deck_plan_draw;

namespace deck_plan_zones
{
// DrawTrimLine and RemoveByLineFence share this bulge, so the drawn arc's apex and the first point
// of the removal fence shift together when it changes.
constexpr double kBreakBulge = 1000.0;      // drawing units, not scaled
constexpr double kBreakShift = 900.0;
constexpr double kBreakBulge2 = 100.0;
constexpr double kBreakReach = 20.0;        // paper units beyond the slab edges
constexpr double kOutlineAlong = 1000.0;    // before the slab start, after its end
constexpr double kOutlineAcross = 2000.0;   // beyond the slab edges
constexpr double kCantEdgeShift = 300.0;

// The station of zone boundary i.
double BoundaryStation(const PlanContext& c, INT_PTR i)
{
	// The sum includes entry i itself. With a slab start at 0 and lengths 5000, 4000 and 6000,
	// boundary 0 is at 5000 and boundary 1 at 9000. The index is not checked against the array
	// here, so callers must keep i below its size.
	double s = PlanBaseStation(c);
	for (INT_PTR k = 0; k <= i; ++k)
		s += c.pDeck->m_arrLengthPlanCut[k];
	return s;
}

// Takes the two outer points of the four that GetXySss fills. On failure first and fourth keep
// their old values, so the result must be tested before they are used.
bool SlabEndLine(const PlanContext& c, bool bStt, CDPoint& first, CDPoint& fourth)
{
	CDPoint pts[4];
	if (!c.pLink->GetXySss(bStt ? kSlabSttKind : kSlabEndKind, pts))
		return false;
	first = pts[0];
	fourth = pts[3];
	return true;
}

// The arc of the circle on the slab side of a slab-end line, or null when
// the circle does not cross it.
CObArc* ClippedBubble(CDavaro& dom, const PlanContext& c, bool bStt, const CDPoint& C, double r)
{
	CDPoint first, fourth;
	if (!SlabEndLine(c, bStt, first, fourth))
		return nullptr;
	CDPoint X1, X2;
	// A circle that misses or only touches the line has no slab-side part to draw, so fewer than
	// two crossings give null.
	if (GetXySegmentAndCircle(first, fourth, C, r, &X1, &X2) < 2)
		return nullptr;
	// A crossing of exactly (0, 0) counts as not found.
	if ((X1.x == 0.0 && X1.y == 0.0) || (X2.x == 0.0 && X2.y == 0.0))
		return nullptr;
	// The arc's middle point decides which of the two parts of the circle is drawn. It lies one
	// radius from C, square to the slab-end line. For first (0, 10) and fourth (0, 0), u is (0,
	// 1): the start takes side (1, 0) and the end (-1, 0), so the two ends keep opposite halves.
	const CDPoint u = PlanUnit(PlanSub(first, fourth));
	const CDPoint side = bStt ? CDPoint(u.y, -u.x) : CDPoint(-u.y, u.x);
	return dom.Arc(X1, PlanAdd(C, PlanMul(side, r)), X2);
}

// Brings an angle into 0 up to but not including 2 pi, so that differences of atan2 results can be
// compared as counterclockwise sweeps: -pi/2 becomes 3 pi/2, and 2 pi becomes 0.
double NormAngle(double a)
{
	while (a < 0.0)
		a += 2.0 * M_PI;
	while (a >= 2.0 * M_PI)
		a -= 2.0 * M_PI;
	return a;
}

// The cantilever bubble's arc on the slab side of the edge line, or null.
CObArc* CantileverBubble(CDavaro& dom, const PlanContext& c, const CVector& v, double r)
{
	// v holds the bubble's centre in x and y and its side in z: -1 means the left edge, any other
	// value the right.
	const CDPoint C(v.x, v.y);
	double s = 0.0;
	c.pLine->GetStationMatchVerticalByXy(C, s);
	const CDPoint a = c.pLine->GetAngleAzimuth(s);
	const bool bLeft = v.z == -1.0;
	// Left distances grow outward by subtraction and right ones by addition, so both shifts move
	// the line outside the slab edge. The distance is taken once, at the bubble's own station, so
	// the line stays parallel to the alignment even where the slab width varies.
	const double dist = bLeft ? c.pLink->GetDisSlabLeftAct(s) - kCantEdgeShift
	                          : c.pLink->GetDisSlabRighAct(s) + kCantEdgeShift;
	const long nSpans = c.pLink->GetQtyJigan();
	const double s1 = c.pLink->GetStationOnJijum(-1, 0), s2 = c.pLink->GetStationOnJijum(-1, nSpans);
	// The edge line sampled at 600 equal steps.
	constexpr int kSteps = 600;
	// Chords stand in for a curved edge: a length of 60,000 gives 601 points 100 apart.
	CDPointArray edge;
	for (int i = 0; i <= kSteps; ++i)
		edge.Add(c.pLine->GetXyLineDis(s1 + (s2 - s1) * i / kSteps, dist));
	// The small gap left out of the circle on the slab side.
	const CDPoint P1 = PlanAdd(C, PlanMul(bLeft ? CDPoint(a.y, -a.x) : CDPoint(-a.y, a.x), r));
	// Scales (0.1, 1) to unit length, since 0.01 + 1 = 1.01. P2 thus lies on the circle too, about
	// 5.7 degrees from P1, after d is turned into the alignment's direction a.
	const double k = 1.0 / std::sqrt(1.01);
	const CDPoint d = bLeft ? CDPoint(0.1 * k, -1.0 * k) : CDPoint(-0.1 * k, 1.0 * k);
	const CDPoint P2 = PlanAdd(C, PlanMul(CDPoint(d.x * a.x - d.y * a.y, d.x * a.y + d.y * a.x), r));
	const double g1 = NormAngle(std::atan2(P1.y - C.y, P1.x - C.x));
	const double g2 = NormAngle(std::atan2(P2.y - C.y, P2.x - C.x));
	// The arc runs from P1 the long way round to P2: the gap is the short
	// sweep between them.
	const double sweepShort = NormAngle(g1 - g2) < NormAngle(g2 - g1) ? NormAngle(g1 - g2) : NormAngle(g2 - g1);
	// The gap is measured counterclockwise from gFrom, so the start must be the angle from which
	// the short sweep runs. On the left side with a = (1, 0), g1 is 270 and g2 about 275.7
	// degrees, which gives gFrom = g1 and a sweep of 5.7.
	const double gFrom = NormAngle(g1 - g2) < NormAngle(g2 - g1) ? g2 : g1;
	auto inGap = [&](const CDPoint& p) {
		const double t = NormAngle(std::atan2(p.y - C.y, p.x - C.x) - gFrom);
		// Both comparisons are strict, so a crossing exactly on P1 or P2 is kept.
		return t > 0.0 && t < sweepShort;
	};
	std::vector<CDPoint> hits;
	// The chords are walked from the first support to the last and the search ends at the second
	// accepted crossing.
	for (INT_PTR i = 0; i + 1 < edge.GetSize() && hits.size() < 2; ++i)
	{
		CDPoint h1, h2;
		const int n = GetXySegmentAndCircle(edge[i], edge[i + 1], C, r, &h1, &h2);
		for (int j = 0; j < n && hits.size() < 2; ++j)
		{
			const CDPoint h = j == 0 ? h1 : h2;
			if (!inGap(h))
				hits.push_back(h);
		}
	}
	if (hits.size() < 2)
		return nullptr;
	double t1 = 0.0, t2 = 0.0;
	c.pLine->GetStationMatchVerticalByXy(hits[0], t1);
	c.pLine->GetStationMatchVerticalByXy(hits[1], t2);
	// The side vector below depends on the direction from X1 to X2, so the crossings are put in
	// station order first. Swapped, they would send the arc to the outer side of the edge.
	const CDPoint X1 = t1 <= t2 ? hits[0] : hits[1];
	const CDPoint X2 = t1 <= t2 ? hits[1] : hits[0];
	const CDPoint u = PlanUnit(PlanSub(X2, X1));
	const CDPoint side = bLeft ? CDPoint(u.y, -u.x) : CDPoint(-u.y, u.x);
	return dom.Arc(X1, PlanAdd(C, PlanMul(side, r)), X2);
}

// The bridge's girder-end dimension C at the start (bStt) or end.
double GirderEndC(CDataManage* pDM, bool bStt)
{
	// Without a bridge the result is 0, which DrawSangseStudBagang treats as an end with no cut.
	CDararIzidurApp* pBridge = pDM != nullptr ? pDM->GetBridge() : nullptr;
	return pBridge != nullptr ? pBridge->GetGirderEndDim(bStt ? 0 : 1, 2) : 0.0;
}
}  // namespace deck_plan_zones

using namespace deck_plan_zones;

// Works in the child drawing D1 and merges it into pDom at the end. Results are appended to the
// caller's arrays, which are not cleared here. Each bubble array stays in step with its point or
// vector array, index by index: where no clipped arc can be made a null is added, so a reader must
// test each entry.
void CDrawDBBaseRebarPlan::DrawTrimLine(CDavaro* pDom, CPtrArray& arrCut, CPtrArray& arrCut2,
                                        CPtrArray& arrCircleCB, CPtrArray& arrCircleST, CPtrArray& arrCircleOBK,
                                        CPtrArray& arrArcSinchuk, CPtrArray& arrArcCant, CDPointArray& ptsCB,
                                        CDPointArray& ptsST, CDPointArray& ptsOBK, CVectorArray& vecSinchuk,
                                        CVectorArray& vecCant, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (pDom == nullptr || !c.IsValid())
		return;
	CRimvoData* pDeck = c.pDeck;
	CDavaro D1(pDom);

	// Break lines.
	const INT_PTR count = pDeck->m_arrLengthPlanCut.GetSize();
	// Paper units become drawing units through the dimension scale: at a scale of 100 the reach is
	// 2000.
	const double k = kBreakReach * pDom->GetScaleDim();
	// Only boundaries between zones get a line: four lengths give three lines, and none or one
	// gives none.
	for (INT_PTR i = 0; i + 1 < count; ++i)
	{
		const double s = BoundaryStation(c, i);
		// The range limits the lines only when both ends are given. A boundary exactly on either
		// station is still drawn.
		if (pBxStt != nullptr && pBxEnd != nullptr &&
		    (s < c.pLink->GetBxStation(pBxStt) || s > c.pLink->GetBxStation(pBxEnd)))
			continue;
		const CDPoint L = c.pLine->GetXyLineDis(s, c.pLink->GetDisSlabLeftAct(s) - k);
		const CDPoint R = c.pLine->GetXyLineDis(s, c.pLink->GetDisSlabRighAct(s) + k);
		const CDPoint u = PlanUnit(PlanSub(R, L));
		// Neighbouring break lines bulge in opposite directions. RemoveByLineFence repeats this
		// even and odd rule, and the two must agree.
		const CDPoint n = i % 2 == 0 ? CDPoint(-u.y, u.x) : CDPoint(u.y, -u.x);
		const CDPoint M = PlanMid(L, R);
		arrCut.Add(D1.Arc(L, PlanAdd(M, PlanMul(n, kBreakBulge)), R));
		CDavaro D2(&D1);
		if (c.pOpt != nullptr)
			c.pOpt->SetEnvType(&D2, 52, 0, -1);
		// The second arc is flatter but touches the first at its apex: its chord is shifted by 900
		// and bulges by 100, which equals the first arc's 1000. Changing one of the three
		// constants alone separates them.
		const CDPoint L2 = PlanAdd(L, PlanMul(n, kBreakShift)), R2 = PlanAdd(R, PlanMul(n, kBreakShift));
		CObArc* pArc2 = D2.Arc(L2, PlanAdd(PlanMid(L2, R2), PlanMul(n, kBreakBulge2)), R2);
		D1 << D2;
		arrCut2.Add(pArc2);
	}

	// The outline of the drawn range.
	double staStt = 0.0, staEnd = 0.0;
	CDPoint angStt, angEnd;
	if (pBxStt != nullptr)
	{
		// The outline extends past the range only at a real slab end, that is at a joint or when
		// no Bx is given. At an inner Bx it stops at the station itself, so marks beyond it are
		// left out.
		staStt = c.pLink->GetBxStation(pBxStt) - (pBxStt->IsState(BX_STT_JOINT) ? kOutlineAlong : 0.0);
		angStt = c.pLink->GetBxAngle(pBxStt);
	}
	else
	{
		staStt = c.pLink->GetSSS(-1, kSlabSttKind) - kOutlineAlong;
		angStt = c.pLink->GetAAA(-1, kSlabSttKind);
	}
	if (pBxEnd != nullptr)
	{
		staEnd = c.pLink->GetBxStation(pBxEnd) + (pBxEnd->IsState(BX_END_JOINT) ? kOutlineAlong : 0.0);
		angEnd = c.pLink->GetBxAngle(pBxEnd);
	}
	else
	{
		staEnd = c.pLink->GetSSS(-1, kSlabEndKind) + kOutlineAlong;
		angEnd = c.pLink->GetAAA(-1, kSlabEndKind);
	}
	// The corners run start left, start right, end right, end left, and the first is repeated to
	// close the polygon. Each pair is offset along its own end's angle, so skewed ends give a
	// skewed outline.
	CDPointArray outline;
	outline.Add(c.pLine->GetXyLineDisByAng(staStt, c.pLink->GetDisSlabLeftAct(staStt) - kOutlineAcross, angStt, 0));
	outline.Add(c.pLine->GetXyLineDisByAng(staStt, c.pLink->GetDisSlabRighAct(staStt) + kOutlineAcross, angStt, 0));
	outline.Add(c.pLine->GetXyLineDisByAng(staEnd, c.pLink->GetDisSlabRighAct(staEnd) + kOutlineAcross, angEnd, 0));
	outline.Add(c.pLine->GetXyLineDisByAng(staEnd, c.pLink->GetDisSlabLeftAct(staEnd) - kOutlineAcross, angEnd, 0));
	outline.Add(outline[0]);
	CRebarPlacing placing;
	// Only a bubble's centre is tested, so a circle may still reach over the outline.
	auto inside = [&](const CDPoint& p) { return placing.CheckXyByPolygon(p, outline, 1) != 0; };

	// Cross-beam bubbles.
	if (pDeck->IsBridgeHasCrossBeam() && pDeck->IsBridgeHasSlabHunch())
	{
		// The mark sizes are diameters, hence the halving here and for the other bubble kinds.
		const double r = pDeck->m_dMarkPos[0] / 2.0;
		CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
		for (INT_PTR i = 0; i < pDeck->m_arrMarkPosCross.GetSize() && i < pDeck->m_arrPointOption1.GetSize(); ++i)
		{
			const CDPoint C = pDeck->m_arrMarkPosCross[i];
			if (!inside(C))
				continue;
			const CDPoint member = pDeck->m_arrPointOption1[i];
			// The member point is a pair of indexes stored as doubles: girder in x, cross beam in
			// y.
			const long g = static_cast<long>(member.x), kSet = static_cast<long>(member.y);
			CPlateGirderApp* pGir = pBridge != nullptr && g >= 0 && g < pBridge->GetGirdersu() ? pBridge->GetGirder(g)
			                                                                                  : nullptr;
			// The first and last cross beams sit at the slab ends and are clipped there: of six,
			// indexes 0 and 5 are clipped and 1 to 4 get full circles. With a single one, the
			// start test wins. Without a girder nLast is -1, so only index 0 is clipped among
			// indexes from 0 up.
			const long nLast = pGir != nullptr ? pGir->GetQtyCrossBeamVBracing() - 1 : -1;
			CObArc* pArc = nullptr;
			if (kSet == 0)
				pArc = ClippedBubble(D1, c, true, C, r);
			else if (kSet == nLast)
				pArc = ClippedBubble(D1, c, false, C, r);
			else
				pArc = D1.Circle(C.x, C.y, r, 0, 0);
			arrCircleCB.Add(pArc);
			ptsCB.Add(member);
		}
	}
	// Stringer bubbles (points and members in the second and third option
	// lists).
	if (pDeck->IsBridgeHasStringer())
	{
		// Unlike cross beams and brackets, stringers do not depend on a slab hunch.
		const double r = pDeck->m_dMarkPos[1] / 2.0;
		for (INT_PTR i = 0; i < pDeck->m_arrPointOption2.GetSize() && i < pDeck->m_arrPointOption3.GetSize(); ++i)
		{
			const CDPoint C = pDeck->m_arrPointOption2[i];
			if (!inside(C))
				continue;
			arrCircleST.Add(D1.Circle(C.x, C.y, r, 0, 0));
			ptsST.Add(pDeck->m_arrPointOption3[i]);
		}
	}
	// Bracket bubbles (fourth and fifth option lists).
	if (pDeck->IsBridgeHasOutBracket() && pDeck->IsBridgeHasSlabHunch())
	{
		const double r = pDeck->m_dMarkPos[2] / 2.0;
		for (INT_PTR i = 0; i < pDeck->m_arrPointOption4.GetSize() && i < pDeck->m_arrPointOption5.GetSize(); ++i)
		{
			const CDPoint C = pDeck->m_arrPointOption4[i];
			if (!inside(C))
				continue;
			arrCircleOBK.Add(D1.Circle(C.x, C.y, r, 0, 0));
			ptsOBK.Add(pDeck->m_arrPointOption5[i]);
		}
	}
	// Expansion-joint bubbles.
	for (INT_PTR i = 0; i < pDeck->m_arrMarkPosSangseDanbu.GetSize(); ++i)
	{
		const CVector v = pDeck->m_arrMarkPosSangseDanbu.GetAt(i);
		const CDPoint C(v.x, v.y);
		if (!inside(C))
			continue;
		// Here z = -1 selects the slab start and any other value the slab end.
		arrArcSinchuk.Add(ClippedBubble(D1, c, v.z == -1.0, C, pDeck->m_dMarkPos[3] / 2.0));
		vecSinchuk.Add(v);
	}
	// Cantilever bubbles.
	for (INT_PTR i = 0; i < pDeck->m_arrMarkPosSangseCant.GetSize(); ++i)
	{
		const CVector v = pDeck->m_arrMarkPosSangseCant.GetAt(i);
		if (!inside(CDPoint(v.x, v.y)))
			continue;
		arrArcCant.Add(CantileverBubble(D1, c, v, pDeck->m_dMarkPos[4] / 2.0));
		vecCant.Add(v);
	}
	*pDom << D1;
}

void CDrawDBBaseRebarPlan::RemoveByLineFence(CDavaro* pDom, long nZone)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	// nZone must name a boundary between two zones, so with four lengths only 0 to 2 pass.
	if (pDom == nullptr || !c.IsValid() || nZone < 0 || nZone + 1 >= c.pDeck->m_arrLengthPlanCut.GetSize())
		return;
	const double d1 = c.pDeck->GetDistByJongBase(1), d2 = c.pDeck->GetDistByJongBase(2);
	const double s = BoundaryStation(c, nZone);
	const CDPoint up(0.0, 1.0);
	const CDPoint A = c.pLink->GetXyGirderDis(-1, s, d1, up);
	const CDPoint B = c.pLink->GetXyGirderDis(-1, s, d2, up);
	const CDPoint u = PlanUnit(PlanSub(B, A));
	const CDPoint n = nZone % 2 == 0 ? CDPoint(-u.y, u.x) : CDPoint(u.y, -u.x);
	const CDPoint apex = PlanAdd(PlanMid(A, B), PlanMul(n, kBreakBulge));
	// Odd boundaries aim the fence at the slab start and even ones at the slab end, midway between
	// the two distances, so the parity chooses the side of the break that the fence crosses.
	const double sF = nZone % 2 == 1 ? PlanBaseStation(c) : PlanEndStation(c);
	const CDPoint F = PlanMid(c.pLink->GetXyGirderDis(-1, sF, d1, up), c.pLink->GetXyGirderDis(-1, sF, d2, up));
	pDom->RemoveByLineFence(apex, F);
}

void CDrawDBBaseRebarPlan::DrawSangseStudBagang(CDavaro* pDom, long nJigan)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (pDom == nullptr || !c.IsValid() || !c.pDeck->m_bInstallShearBar)
		return;
	if (nJigan < 0 || nJigan >= c.pLink->GetQtyJigan())
		return;
	const double d1 = c.pDeck->GetDistByJongBase(1), d2 = c.pDeck->GetDistByJongBase(2);
	// One tenth of the slab width at its start serves for both ends: a width of 12,000 gives a
	// radius of 1200.
	const double r = 0.1 * c.pLink->GetWidthAct(c.pLink->GetSSS(-1, kSlabSttKind));
	auto centre = [&](bool bStt) {
		const long kind = bStt ? kSlabSttKind : kSlabEndKind;
		const double sta = c.pLink->GetSSS(-1, kind);
		const CDPoint ang = c.pLink->GetAAA(-1, kind);
		// On a skewed end the slab line meets d1 and d2 at different stations, so each distance
		// gets its own station before its point is taken.
		const CDPoint A = c.pLink->GetXyGirderDis(-1, c.pLink->GetStationBySc(-1, sta, d1, ang), d1, CDPoint(0, 1));
		const CDPoint B = c.pLink->GetXyGirderDis(-1, c.pLink->GetStationBySc(-1, sta, d2, ang), d2, CDPoint(0, 1));
		// The centre lies three quarters of the way from A to B: 6000 from A when they are 8000
		// apart.
		return PlanAdd(A, PlanMul(PlanUnit(PlanSub(B, A)), 0.75 * PlanLen(PlanSub(B, A))));
	};
	// The bars get a child drawing of their own and must be drawn before the trims, so that the
	// circles cut these bars and not what pDom already holds.
	CDavaro dom(pDom);
	DrawStudBogangRebarByJigan(&dom, nJigan);
	if (GirderEndC(m_pDataManage, true) > 0.0)
		dom.TrimByCircle(centre(true), r, FALSE);
	if (GirderEndC(m_pDataManage, false) > 0.0)
		dom.TrimByCircle(centre(false), r, FALSE);
	*pDom << dom;
}
