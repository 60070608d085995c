#pragma once
// What the plan drawer's sources share: the objects a call reads through
// the data root and a few small vector helpers.  Internal to the drawer.

#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <DavaroGeo/DPoint.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <Trasso/LineInfo.h>

#include <cmath>

namespace deck_plan_draw
{
// Slab-end kinds of the girder station queries.
constexpr long kSlabSttKind = 1;
constexpr long kSlabEndKind = 9;
constexpr long kShoeSttKind = 4;
constexpr long kShoeEndKind = 12;

// The deck data, its bridge link and the alignment; every pointer null
// when any of them is missing.
struct PlanContext
{
	CRimvoData* pDeck = nullptr;
	CRimvoBridge* pLink = nullptr;
	CLineInfo* pLine = nullptr;
	CDelvoOptionStd* pOpt = nullptr;
	bool IsValid() const { return pDeck != nullptr && pLink != nullptr && pLine != nullptr; }
};

inline PlanContext GetPlanContext(CDataManage* pDM)
{
	PlanContext c;
	if (pDM == nullptr)
		return c;
	c.pOpt = pDM->GetOptionStd();
	c.pDeck = pDM->GetDeckData();
	c.pLink = c.pDeck != nullptr ? c.pDeck->GetBridgeLink() : nullptr;
	c.pLine = c.pLink != nullptr ? c.pLink->GetLine() : nullptr;
	if (!c.IsValid())
		c = PlanContext{nullptr, nullptr, nullptr, c.pOpt};
	return c;
}

inline CDPoint PlanAdd(const CDPoint& a, const CDPoint& b) { return CDPoint(a.x + b.x, a.y + b.y); }
inline CDPoint PlanSub(const CDPoint& a, const CDPoint& b) { return CDPoint(a.x - b.x, a.y - b.y); }
inline CDPoint PlanMul(const CDPoint& a, double k) { return CDPoint(a.x * k, a.y * k); }
inline double PlanLen(const CDPoint& a) { return std::hypot(a.x, a.y); }
// The unit vector; the vector itself when its length is 0.
inline CDPoint PlanUnit(const CDPoint& a)
{
	const double l = PlanLen(a);
	return l > 0.0 ? CDPoint(a.x / l, a.y / l) : a;
}
inline CDPoint PlanMid(const CDPoint& a, const CDPoint& b) { return CDPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }

// Whether a drawing can be made on pDom for span nJigan of the context.
inline bool PlanSpanDrawable(const PlanContext& c, const CDavaro* pDom, long nJigan)
{
	return pDom != nullptr && c.IsValid() && nJigan >= 0 && nJigan < c.pLink->GetQtyJigan();
}
// The marks' layer on a child drawing, when there are options to set it.
inline void SetPlanMarkEnv(const PlanContext& c, CDavaro* pChild)
{
	if (c.pOpt != nullptr)
		c.pOpt->SetEnvType(pChild, 40, 0, -1);
}

// The plan base station: the slab start on the alignment.
inline double PlanBaseStation(const PlanContext& c) { return c.pLink->GetSSS(-1, kSlabSttKind); }
// The plan end station: the slab end on the alignment.
inline double PlanEndStation(const PlanContext& c) { return c.pLink->GetSSS(-1, kSlabEndKind); }
}  // namespace deck_plan_draw

struct _REBAR_PLAN;
namespace deck_plan_draw
{
// Lap points of a plan bar list: for each bar in list order, the point
// where the square through its first end meets the first other eligible
// bar of its level (lengthened by 100 each way), then the same through its
// second end (z = the level).  Bars are compared within their level only,
// which gives the points of comparing every bar with every other.
// eligible[i] says whether bar i may be lapped onto.
std::vector<CVector> FindPlanJointPoints(const std::vector<_REBAR_PLAN>& list, const std::vector<bool>& eligible);
// Levels closer than this count as one.
constexpr double kJointLevelTol = 0.00005;
}  // namespace deck_plan_draw

class CObArc;
namespace deck_plan_draw
{
// The leader length of a general-zone distribution mark that runs from mid
// along dir to the span's break arc.  x1 and x2 hold the crossing points of
// the last line that met the arc (both (0, 0) before the first); a line that
// misses the arc (or a null arc) keeps them, and a point that no crossing
// reaches keeps its value.  The length runs to x1, or to x2 when x1's x is
// 0; above 50,000 it is 0.
double BreakArcLength(const CDPoint& mid, const CDPoint& dir, const CObArc* pArc, CDPoint& x1, CDPoint& x2);
}  // namespace deck_plan_draw

class CPlateBasicIndex;
namespace deck_plan_draw
{
// The support line of a Bx (the slab-end joint line at the first and last
// support), worked out once for the many bars a plan tests against it.
class CSupportSide
{
public:
	CSupportSide(const PlanContext& c, CPlateBasicIndex* pBx);
	// 1 when the bar p1-p2 lies before the line: either end (bBoth 0) or
	// both ends (bBoth 1); a point on the line is not before it.  0 when the
	// Bx has no line.
	int LeftOf(const CDPoint& p1, const CDPoint& p2, int bBoth) const;

private:
	bool m_bLine = false;
	CDPoint m_L, m_R;
};
}  // namespace deck_plan_draw
