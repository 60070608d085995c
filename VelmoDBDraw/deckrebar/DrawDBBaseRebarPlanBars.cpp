// Bars of the deck rebar plan: main bars by layer and half, skew-zone bars,
// skew reinforcement, distribution bars and the bars under the expansion
// joints, with the support lines that cut them.

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlanTools.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include "common/geometry/Angle.h"
#include "common/geometry/VectorArray.h"

#include <Davaro/Davaro.h>

using namespace deck_plan_draw;

namespace deck_plan_bars
{
// A support Bx: flagged as one or standing on a support section.
bool IsSupportBx(CPlateBasicIndex* pBx)
{
	// The null and girder tests come first, so a Bx that passes here has a girder for
	// SupportNumber to ask.
	return pBx != nullptr && pBx->GetGirder() != nullptr && (pBx->IsState(BX_JIJUM) || pBx->IsJijum());
}
// Dereferences the Bx and its girder unchecked: call it on a Bx that IsSupportBx has accepted.
// Numbers run from 0 at the first support to the span count at the last.
long SupportNumber(CPlateBasicIndex* pBx) { return pBx->GetGirder()->GetNumberJijumByBx(pBx); }

// The Bx whose skew line is the support line: the slab-end joint Bx at the
// first and the last support.
CPlateBasicIndex* SupportLineBx(const PlanContext& c, CPlateBasicIndex* pBx)
{
	// A Bx that is no support keeps its own skew line, so a drawing range may also end between
	// supports.
	if (!IsSupportBx(pBx))
		return pBx;
	const long n = SupportNumber(pBx);
	// A mask of 0 means an interior support. With three spans the supports are 0 to 3: 0 looks for
	// the start joint, 3 for the end joint, and 1 and 2 return themselves.
	uint64_t mask = 0;
	if (n == 0)
		mask = BX_STT_JOINT;
	else if (n == c.pLink->GetQtyJigan())
		mask = BX_END_JOINT;
	if (mask == 0)
		return pBx;
	CPlateBxFinder finder(pBx->GetGirder());
	CPlateBasicIndex* pJoint = finder.GetBxFirst(mask);
	// A girder without a joint Bx falls back to the support itself, so a line can still be formed.
	return pJoint != nullptr ? pJoint : pBx;
}

// The left (L) and right (R) slab-edge points of the support line.
bool SupportLine(const PlanContext& c, CPlateBasicIndex* pBx, CDPoint& L, CDPoint& R)
{
	if (!c.IsValid() || pBx == nullptr)
		return false;
	CPlateBasicIndex* pLineBx = SupportLineBx(c, pBx);
	const long g = c.pLink->GetBxGirder(pLineBx);
	const double sta = c.pLink->GetBxStation(pLineBx);
	const CDPoint ang = c.pLink->GetBxAngle(pLineBx);
	// The offset turns a distance from the alignment into one from girder g: an edge at -6000 with
	// the girder at -2000 lies -4000 from the girder line. The skew angle gives each edge its own
	// station, so L and R differ in station on a skewed support.
	const double off = c.pLink->GetGirderOffset(g);
	// The girder's station query takes the slab edge's distance from the
	// alignment; its plan point, the distance from the girder line.
	const double aL = c.pLink->GetDisSlabLeftAct(sta);
	const double aR = c.pLink->GetDisSlabRighAct(sta);
	L = c.pLink->GetXyGirderDis(g, c.pLink->GetStationBySc(g, sta, aL, ang), aL - off, CDPoint(0.0, 1.0));
	R = c.pLink->GetXyGirderDis(g, c.pLink->GetStationBySc(g, sta, aR, ang), aR - off, CDPoint(0.0, 1.0));
	return true;
}

void DrawPlanBar(CDavaro& dom, const _REBAR_PLAN& bar)
{
	dom.LineTo(bar.m_tvLine.m_v1.x, bar.m_tvLine.m_v1.y, bar.m_tvLine.m_v2.x, bar.m_tvLine.m_v2.y, -1);
}

CDPoint PlanP1(const _REBAR_PLAN& bar) { return CDPoint(bar.m_tvLine.m_v1.x, bar.m_tvLine.m_v1.y); }
CDPoint PlanP2(const _REBAR_PLAN& bar) { return CDPoint(bar.m_tvLine.m_v2.x, bar.m_tvLine.m_v2.y); }

bool IsValidPos(long nPos) { return nPos >= -1 && nPos <= 1; }

// The supports between two Bxs of one girder, walked along the girder.
std::vector<CPlateBasicIndex*> SupportsBetween(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	std::vector<CPlateBasicIndex*> out;
	if (pBxStt == nullptr || pBxEnd == nullptr || pBxStt->GetGirder() == nullptr)
		return out;
	CPlateBxFinder finder(pBxStt->GetGirder());
	// The mask also lets cross-beam Bxs through, because a support may be recognised by its
	// section without carrying the support flag; IsSupportBx then drops the rest.
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING | BX_JIJUM, pBxStt, pBxEnd); pBx != nullptr;
	     pBx = finder.GetBxNext())
	{
		if (IsSupportBx(pBx))
			out.push_back(pBx);
		// Tested after the push, so an end Bx that is a support is part of the result.
		if (pBx == pBxEnd)
			break;
	}
	return out;
}
}  // namespace deck_plan_bars

using namespace deck_plan_bars;

deck_plan_draw::CSupportSide::CSupportSide(const PlanContext& c, CPlateBasicIndex* pBx)
{
	// The line is worked out once here, so testing many bars against it costs no further bridge
	// queries. L and R are meaningful only while m_bLine is true.
	m_bLine = SupportLine(c, pBx, m_L, m_R);
}

int deck_plan_draw::CSupportSide::LeftOf(const CDPoint& p1, const CDPoint& p2, int bBoth) const
{
	// Without a line the answer is 0, "not before". DrawMainRebar needs a 1 from its end line, so
	// there a missing end line drops the bars unless bAll is set.
	if (!m_bLine)
		return 0;
	const bool b1 = GetTurnDirection(m_L, p1, m_R) == 1;
	const bool b2 = GetTurnDirection(m_L, p2, m_R) == 1;
	// A bar with one end on each side of the line gives 1 for bBoth 0 and 0 for bBoth 1.
	if (bBoth == 0)
		return (b1 || b2) ? 1 : 0;
	return (b1 && b2) ? 1 : 0;
}

int CDrawDBBaseRebarPlan::IsLeftOfJijumLine(CPlateBasicIndex* pBx, CDPoint p1, CDPoint p2, int bBoth)
{
	return CSupportSide(GetPlanContext(m_pDataManage), pBx).LeftOf(p1, p2, bBoth);
}

void CDrawDBBaseRebarPlan::TrimByJijumBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft)
{
	CDPoint L, R;
	if (pDom == nullptr || !SupportLine(GetPlanContext(m_pDataManage), pBx, L, R))
		return;
	// The flag becomes the side to remove: nonzero passes 1 for the part before the line, 0 passes
	// -1 for the part after it.
	pDom->TrimByLineOnSide(L, R, bLeft ? 1 : -1, 0);
}

void CDrawDBBaseRebarPlan::DrawMainRebar(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                         int bUpper, long nPos, int bAll, int bJoint)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (pDom == nullptr || !c.IsValid() || pBxStt == nullptr || pBxEnd == nullptr || !IsValidPos(nPos))
		return;
	std::vector<_REBAR_PLAN>* pList = c.pDeck->GetMainRebarArr(bUpper, nPos);
	if (pList == nullptr)
		return;
	CDavaro dom(pDom);
	const CSupportSide stt(c, pBxStt), end(c, pBxEnd);
	for (const _REBAR_PLAN& bar : *pList)
	{
		const CDPoint p1 = PlanP1(bar), p2 = PlanP2(bar);
		// The two tests differ so that crossing bars survive: a bar is dropped at the start when
		// both ends lie before that line, but kept at the end when either lies before it. A bar
		// across the start line gives 0 and 1 and is drawn; one wholly past the end line gives 0
		// and 0 and is not. bAll skips the zone test as well.
		if (bAll || (stt.LeftOf(p1, p2, 1) == 0 && end.LeftOf(p1, p2, 0) == 1 && c.pDeck->IsDrawMainRebarArea(p1, p2)))
			DrawPlanBar(dom, bar);
	}
	// Laps go into the child before the trimming, so brackets reaching past a support line are cut
	// with the bars. They are paired over the whole list, not just the bars drawn above.
	if (bJoint)
		DrawJoint(&dom, pList, pBxStt, pBxEnd, 1);
	// Cuts the overhang of the crossing bars kept above: what lies before the start line, then
	// what lies after the end line. Working on the child leaves the caller's earlier entities
	// untouched.
	TrimByJijumBx(&dom, pBxStt, 1);
	TrimByJijumBx(&dom, pBxEnd, 0);
	*pDom << dom;
}

void CDrawDBBaseRebarPlan::DrawMainRebarUnderSinchuk(CDavaro* pDom, int bStt, long nPos, int bAll)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (pDom == nullptr || !c.IsValid() || !IsValidPos(nPos))
		return;
	std::vector<_REBAR_PLAN>* pList = c.pDeck->GetMainRebarArrUnderSinChuk(bStt, nPos);
	if (pList == nullptr)
		return;
	CDavaro dom(pDom);
	// There is no support line test or trimming here: the list already belongs to one end of the
	// bridge, and the draw zones alone select from it unless bAll is set.
	for (const _REBAR_PLAN& bar : *pList)
		if (bAll || c.pDeck->IsDrawMainRebarArea(PlanP1(bar), PlanP2(bar)))
			DrawPlanBar(dom, bar);
	*pDom << dom;
}

void CDrawDBBaseRebarPlan::DrawMainRebarAtSkew(CDavaro* pDom, int bUpper, long nPos, int bStt, int bEnd, int bAll)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (pDom == nullptr || !c.IsValid() || !IsValidPos(nPos))
		return;
	CDavaro dom(pDom);
	// Dereferences the list unchecked, so both callers below test for null first.
	auto drawList = [&](std::vector<_REBAR_PLAN>* pList) {
		for (const _REBAR_PLAN& bar : *pList)
			if (bAll || c.pDeck->IsDrawMainRebarArea(PlanP1(bar), PlanP2(bar)))
				DrawPlanBar(dom, bar);
	};
	if (bStt)
	{
		std::vector<_REBAR_PLAN>* pList = c.pDeck->GetMainRebarArrAtSkew(TRUE, bUpper, nPos);
		if (pList == nullptr)
			return;
		drawList(pList);
	}
	if (bEnd)
	{
		// Returning here also discards the start bars already in the child, since it is appended
		// only at the bottom. With both ends requested, both lists must exist.
		std::vector<_REBAR_PLAN>* pList = c.pDeck->GetMainRebarArrAtSkew(FALSE, bUpper, nPos);
		if (pList == nullptr)
			return;
		drawList(pList);
	}
	*pDom << dom;
}

void CDrawDBBaseRebarPlan::DrawSabogangRebar(CDavaro* pDom, int bUpper, long nPos, int bStt, int bEnd, int)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (pDom == nullptr || !c.IsValid() || !IsValidPos(nPos))
		return;
	CDavaro dom(pDom);
	if (bStt)
	{
		std::vector<_REBAR_PLAN>* pList = c.pDeck->GetSabogangArr(TRUE, bUpper, nPos);
		if (pList == nullptr)
			return;
		// Skew reinforcement is drawn whole, with no draw zone test, unlike the skew-zone main
		// bars.
		for (const _REBAR_PLAN& bar : *pList)
			DrawPlanBar(dom, bar);
	}
	if (bEnd)
	{
		std::vector<_REBAR_PLAN>* pList = c.pDeck->GetSabogangArr(FALSE, bUpper, nPos);
		if (pList == nullptr)
			return;
		for (const _REBAR_PLAN& bar : *pList)
			DrawPlanBar(dom, bar);
	}
	*pDom << dom;
}

int CDrawDBBaseRebarPlan::IsInDrawPostion(double a, double b)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (!c.IsValid())
		return 0;
	const double base = PlanBaseStation(c);
	const CDoubleArray& len = c.pDeck->m_arrLengthPlanCut;
	const INT_PTR count = len.GetSize();
	double cum = 0.0;
	for (INT_PTR i = 0; i + 1 < count; ++i)
	{
		// Both branches advance cum, which holds the sum of the lengths before entry i, but only
		// even entries are tested against the bar. With base 1000 and lengths 10, 4 and 20,
		// entries 0 and 2 begin at 1000 and 1014.
		if (i % 2 == 1)
		{
			cum += len[i];
			continue;
		}
		const double B = base + cum;
		if (a < B && b > B)
			return 1;
		const double E = base + cum + len[i + 1];
		if (a < E && b < E)
			return 1;
		cum += len[i];
	}
	// The loop stops one entry short, so cum is now where the last entry begins: in the example
	// above a bar must start beyond 1014. With fewer than two entries cum is 0 and the base
	// station is the limit.
	return a > base + cum ? 1 : 0;
}

void CDrawDBBaseRebarPlan::DrawBeryukRebarOnCenter(CDavaro* pDom, CPlateBasicIndex* pBxStt,
                                                   CPlateBasicIndex* pBxEnd, int bUpper, long nPos)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (pDom == nullptr || !c.IsValid() || pBxStt == nullptr || pBxEnd == nullptr || !IsValidPos(nPos))
		return;
	CDavaro dom(pDom);
	const long nSpans = c.pLink->GetQtyJigan();
	for (CPlateBasicIndex* pBx : SupportsBetween(pBxStt, pBxEnd))
	{
		const long n = SupportNumber(pBx);
		// Each pass covers the span from support n to n + 1, so the last support opens none: with
		// three spans, n runs from 0 to 2. Stopping at the end Bx keeps the span after the range
		// out.
		if (pBx == pBxEnd || n >= nSpans)
			break;
		CVectorArray arr;
		c.pDeck->GetBeryukRebarDistOnCenter(&arr, pBx, pBx->GetGirder()->GetBxOnJijum(n + 1), bUpper, nPos);
		for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		{
			// x and y are the stations where the bar starts and ends, z its offset from the
			// alignment.
			const CVector v = arr.GetAt(i);
			c.pLine->DrawLS(&dom, v.x, v.y, v.z, 600);
		}
	}
	*pDom << dom;
}

void CDrawDBBaseRebarPlan::DrawBeryukRebarOnJijum(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                                  int bUpper, long nPos)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (pDom == nullptr || !c.IsValid() || pBxStt == nullptr || pBxEnd == nullptr || !IsValidPos(nPos))
		return;
	CDavaro dom(pDom);
	for (CPlateBasicIndex* pBx : SupportsBetween(pBxStt, pBxEnd))
	{
		// Tells the deck data which end of the range this support is: 1 at the start, -1 at the
		// end, 0 between. Should both Bxs be the same, the start wins.
		const long nEdge = pBx == pBxStt ? 1 : (pBx == pBxEnd ? -1 : 0);
		CVectorArray arr;
		// The layer argument runs opposite to bUpper: 0 is the upper layer and 1 the lower.
		// DrawBeryukRebarUnderSinchuk passes 2 for the bars under the expansion joint.
		c.pDeck->GetBeryukRebarDistOnJijum(&arr, SupportNumber(pBx), bUpper ? 0 : 1, nPos, nEdge);
		for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		{
			const CVector v = arr.GetAt(i);
			c.pLine->DrawLS(&dom, v.x, v.y, v.z, 600);
		}
	}
	*pDom << dom;
}

void CDrawDBBaseRebarPlan::DrawBeryukRebarUnderSinchuk(CDavaro* pDom, int bStt, long nPos)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (pDom == nullptr || !c.IsValid() || !IsValidPos(nPos))
		return;
	CDavaro dom(pDom);
	CVectorArray arr;
	c.pDeck->GetBeryukRebarDistOnJijum(&arr, bStt ? 0 : c.pLink->GetQtyJigan(), 2, nPos, 0);
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		const CVector v = arr.GetAt(i);
		// These bars are filtered by station against the draw zones, a test the centre and support
		// bars do not get.
		if (IsInDrawPostion(v.x, v.y))
			c.pLine->DrawLS(&dom, v.x, v.y, v.z, 600);
	}
	*pDom << dom;
}

void CDrawDBBaseRebarPlan::DrawSangseUnderSinchuk(CDavaro* pDom, int bStt, long nPos)
{
	if (pDom == nullptr || !IsValidPos(nPos))
		return;
	CDavaro dom(pDom);
	// Both calls append to this child, so the detail reaches the caller's drawing in one piece.
	// They check the deck data themselves; without it an empty child is appended. The final 0
	// keeps the main bars to the draw zones.
	DrawBeryukRebarUnderSinchuk(&dom, bStt, nPos);
	DrawMainRebarUnderSinchuk(&dom, bStt, nPos, 0);
	*pDom << dom;
}
