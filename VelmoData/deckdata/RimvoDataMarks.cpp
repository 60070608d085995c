// Plan mark positions of the deck: the driver that rebuilds one span's mark
// list, the look-up by name and the placement rules the mark families
// share.

#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoMarkTools.h"
#include "VelmoData/deckdata/RimvoQueryTools.h"

#include "common/geometry/Angle.h"
#include "common/text/Rounding.h"
#include <Trasso/LineInfo.h>

#include <cstring>

namespace rimvo_marks_driver
{
// Points nearer than this to a reference line count as lying on it.
constexpr double kOnLineTolerance = 1.0;

// Signed distance of xy from the point ref of a line running along dir:
// 0 within the tolerance, positive to the right.
double SignedFrom(const CDPoint& ref, const CDPoint& dir, const CDPoint& xy)
{
	const double d = rimvo_query::Dist(ref, xy);
	if (d < kOnLineTolerance)
		return 0.0;
	return IsXyRightOfRay(ref, dir, xy) ? d : -d;
}

// The road line of the deck's bridge and the station on it square to xy;
// null without a line.
const CLineInfo* StationOnLine(const CRimvoData& deck, CDPoint xy, double& sta)
{
	const CRimvoBridge* p = deck.GetBridgeLink();
	const CLineInfo* pLine = p ? p->GetLine() : nullptr;
	if (pLine != nullptr)
		pLine->GetStationMatchVerticalByXy(xy, sta);
	return pLine;
}
}  // namespace rimvo_marks_driver

void CRimvoData::MakeRebarMarkPosPlan(long nJigan, double dScale) { MakeRebarMarkPosPlan(nJigan, dScale, nullptr); }

void CRimvoData::MakeRebarMarkPosPlanHead(long nJigan, MarkList& list)
{
	list.clear();
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || nJigan < 0 || nJigan >= kMaxMarkSpans || nJigan >= p->GetQtyJigan())
		return;
	MakeRebarMarkPosPlanMain(nJigan, TRUE, list);
	MakeRebarMarkPosPlanMain(nJigan, FALSE, list);
	if (IsSkew())
		MakeRebarMarkPosPlanSkew(nJigan, list);
}

void CRimvoData::MakeRebarMarkPosPlan(long nJigan, double dScale, const MarkList* pHead)
{
	const CRimvoBridge* p = GetBridgeLink();
	// The store keeps kMaxMarkSpans lists: a span beyond them, or beyond
	// the bridge, keeps no marks and nothing is written past the store.
	if (p == nullptr || nJigan < 0 || nJigan >= kMaxMarkSpans || nJigan >= p->GetQtyJigan())
		return;
	const long nSpans = p->GetQtyJigan();

	// Built aside and swapped in at the end: the span's previous list stays
	// whole should a step throw.
	MarkList list;
	if (pHead != nullptr)
		list = *pHead;
	else
		MakeRebarMarkPosPlanHead(nJigan, list);

	// Distribution bars at the slab corners of this span: (slab start,
	// upper face) pairs.
	std::vector<std::pair<BOOL, BOOL>> corners;
	if (nJigan == 0)
	{
		corners.push_back({TRUE, TRUE});
		corners.push_back({TRUE, FALSE});
	}
	if (nJigan == nSpans - 1)
	{
		corners.push_back({FALSE, TRUE});
		corners.push_back({FALSE, FALSE});
	}
	for (const auto& [bStt, bUpper] : corners)
	{
		// Skew reinforcing runs: 2 * face + slab end.
		const CDPointArray& skewRun = m_arrCTCSabogang[2 * (bUpper ? 0 : 1) + (bStt ? 0 : 1)];
		if (skewRun.GetSize() > 0)
			MakeRebarMarkPosPlanBeryukDanAtSkew(list, bStt, bUpper, dScale);
		else
			MakeRebarMarkPosPlanBeryukDanAtNoSkew(list, bStt, bUpper, dScale);
	}

	MakeRebarMarkPosPlanBeryukGen(nJigan, list, TRUE, dScale);
	MakeRebarMarkPosPlanBeryukGen(nJigan, list, FALSE, dScale);
	MakeRebarMarkPosPlanBeryukJijum(nJigan, list, TRUE, dScale);
	MakeRebarMarkPosPlanBeryukJijum(nJigan, list, FALSE, dScale);
	if (IsBridgeHasCrossBeam() && IsBridgeHasSlabHunch())
		MakeRebarMarkPosPlanCross(nJigan, list, dScale);
	if (IsBridgeHasStringer() && IsBridgeHasSlabHunch())
		MakeRebarMarkPosPlanStringer(nJigan, list, dScale);
	if (IsBridgeHasOutBracket())
		MakeRebarMarkPosPlanOutBrk(nJigan, list, dScale);
	MakeRebarMarkPosPlanSangseCant(nJigan, list);
	MakeRebarMarkPosPlanSangseDanbu(nJigan, list);

	m_arrMarkPosPlan[nJigan].swap(list);
}

CDPointArray CRimvoData::GetArrMarkPosPlanByName(long nJigan, CString sName) const
{
	if (nJigan < 0 || nJigan >= kMaxMarkSpans)
		return CDPointArray();
	const MarkList& list = m_arrMarkPosPlan[nJigan];
	for (auto it = list.rbegin(); it != list.rend(); ++it)
		if (std::strcmp(it->first, sName) == 0)
			return it->second;
	return CDPointArray();
}

double CRimvoData::GetDistByXyPos(CDPoint xy) const
{
	double sta = 0.0;
	const CLineInfo* pLine = rimvo_marks_driver::StationOnLine(*this, xy, sta);
	if (pLine == nullptr)
		return 0.0;
	return rimvo_marks_driver::SignedFrom(pLine->GetXyLine(sta), pLine->GetAngleAzimuth(sta), xy);
}

long CRimvoData::GetXyPosIDWhereInSlabHDan(CDPoint xy) const
{
	double sta = 0.0;
	const CLineInfo* pLine = rimvo_marks_driver::StationOnLine(*this, xy, sta);
	if (pLine == nullptr)
		return 0;
	const CDPoint ref = pLine->GetXyLineDis(sta, GetDistByJongBase(JONGBASEPOS_SLABCENTER));
	const double d = rimvo_marks_driver::SignedFrom(ref, pLine->GetAngleAzimuth(sta), xy);
	return d == 0.0 ? 0 : (d > 0.0 ? 1 : -1);
}

CDPoint CRimvoData::GetXyPosByTwinVectorAndDist(const CTwinVector& tv, double dDist) const
{
	// A bar within about half a degree of the alignment's direction has no
	// usable crossing with its normal: its first point stands in.
	constexpr double kMinBarSine = 0.01;
	using rimvo_marks::PlanPoint;
	const CRimvoBridge* p = GetBridgeLink();
	const CLineInfo* pLine = p ? p->GetLine() : nullptr;
	const CDPoint first = PlanPoint(tv.m_v1);
	if (pLine == nullptr)
		return first;
	const CDPoint dir = rimvo_query::Unit(first - PlanPoint(tv.m_v2));
	double sta = 0.0;
	// A bar along the alignment never meets it: its first point stands in.
	if (!pLine->GetStationMatchByXyAndAngle(first, dir, sta))
		return first;
	CDPoint rel = dir.RotateBack(pLine->GetAngleAzimuth(sta));
	// Measured along the bar towards the left, so that a positive offset
	// lands right of the alignment whichever end of the bar comes first.
	if (rel.y < 0.0)
		rel = -rel;
	// dDist is a lateral offset (the side lines and the distribution-bar
	// runs are measured square to the alignment): on a bar at angle a to
	// the alignment that offset lies dDist / sin a along the bar.
	if (rel.y < kMinBarSine)
		return first;
	return pLine->GetXyLineDisByAng(sta, dDist / rel.y, rel);
}

CDPointArray CRimvoData::GetMarkPosArr(CTwinVectorArray* pArrTv, CDPointArray arrCTC, double dRatio, BOOL bLeft) const
{
	using rimvo_marks::PlanPoint;
	CDPointArray out;
	if (pArrTv == nullptr)
		return out;
	const double ref = GetDistByJongBase(bLeft ? JONGBASEPOS_SLABLEFT : JONGBASEPOS_SLABRIGHT);
	if (!bLeft)
		arrCTC = rimvo_marks::Reversed(arrCTC);
	// The bar positions of the run once for all the bars (a mark per bar).
	const CDoubleArray sums = rimvo_marks::RunningSums(arrCTC, false);
	for (INT_PTR i = 0; i < pArrTv->GetSize(); ++i)
	{
		const CTwinVector& tv = pArrTv->GetAt(i);
		const double o1 = GetDistByXyPos(PlanPoint(tv.m_v1));
		const double o2 = GetDistByXyPos(PlanPoint(tv.m_v2));
		const double target = o1 + dRatio * (o2 - o1);
		const double dist = Round(bLeft ? target - ref : ref - target, 0);
		const double mid = rimvo_query::NearestMid(sums, dist);
		out.Add(GetXyPosByTwinVectorAndDist(tv, bLeft ? ref + mid : ref - mid));
	}
	return out;
}

CDPointArray CRimvoData::GetMarkPosArrByLenFrStt(CTwinVectorArray* pArrTv, CDPointArray arrCTC, double dLen,
                                                 BOOL) const
{
	using rimvo_marks::PlanPoint;
	CDPointArray out;
	if (pArrTv == nullptr)
		return out;
	const double dist = GetPointByOffsetAndCTC(arrCTC, dLen);
	for (INT_PTR i = 0; i < pArrTv->GetSize(); ++i)
	{
		const CTwinVector& tv = pArrTv->GetAt(i);
		const CDPoint first = PlanPoint(tv.m_v1);
		if (rimvo_query::Dist(first, PlanPoint(tv.m_v2)) >= dist)
			out.Add(first + tv.GetXyDir(FALSE) * dist);
	}
	return out;
}

BOOL CRimvoData::IsPointInCircle(CDPoint a, CDPoint b, double dRadius) const
{
	return rimvo_query::Dist(a, b) < dRadius ? TRUE : FALSE;
}
