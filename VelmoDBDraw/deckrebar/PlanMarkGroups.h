#pragma once
// What the mark routines of the deck rebar plan share: the drawing a
// span's marks go into, and how one group of bars is marked (the mark line
// over the group's points, then the leader to its mark symbol).  Internal
// to the plan drawer.

#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlanTools.h"

#include "VelmoData/deckdata/RimvoData.h"

#include <Davaro/Davaro.h>

namespace deck_plan_draw
{
// The marks of span nJigan: a child of pDom in the marks' layer, with the
// plan context, the usual leader length (5 on paper) and the leader lengths
// that reach from a group to the slab ends or to the span's centre.  Not
// drawable (and nothing to be drawn in it) when the span cannot be drawn.
class CPlanSpanMarks : public CDavaro
{
public:
	CPlanSpanMarks(CDataManage* pDM, CDavaro* pDom, long nJigan)
	    : CDavaro(pDom), m_c(GetPlanContext(pDM)), m_nJigan(nJigan), m_bDrawable(PlanSpanDrawable(m_c, pDom, nJigan))
	{
		if (!m_bDrawable)
			return;
		SetPlanMarkEnv(m_c, this);
		m_dLeader = Always(5);
	}
	bool Drawable() const { return m_bDrawable; }
	const PlanContext& Context() const { return m_c; }
	double Leader() const { return m_dLeader; }
	// From the first (or last) of the points p to the slab start (or end);
	// 0 without points.
	double ToSlabEnds(const CDPointArray& p, int bFirst, int bStt) const
	{
		return p.GetSize() > 0 ? m_c.pDeck->GetLengthExtendToSlabSttEndFrPoint(p, m_dLeader, bFirst, bStt) : 0.0;
	}
	// The same to the span's centre.
	double ToSlabCentre(const CDPointArray& p, int bFirst, int bStt) const
	{
		return p.GetSize() > 0 ? m_c.pDeck->GetLengthExtendToSlabCenFrPoint(p, m_nJigan, m_dLeader, bFirst, bStt)
		                       : 0.0;
	}

private:
	const PlanContext m_c;
	const long m_nJigan;
	const bool m_bDrawable;
	double m_dLeader = 0.0;
};

// The mark line over pos, merged into pDom through child, when the deck has
// a record for sBar (or, without one, when bLineWithoutRecord); then, with
// the record, the leader leader(record) draws into child, merged as well.
template <class Leader>
void PlanMarkLineAndLeader(CDrawDBBaseRebarPlan& drawer, CDavaro* pDom, CDavaro& child, CRimvoData* pDeck,
                           const CDPointArray& pos, const CString& sBar, bool bLineWithoutRecord, Leader leader)
{
	CRebar* pRB = deck_lookup::FindRebar(pDeck, sBar);
	if (pRB == nullptr && !bLineWithoutRecord)
		return;
	drawer.DrawRebarMarkLine(&child, pos);
	*pDom << child;
	if (pRB == nullptr)
		return;
	leader(*pRB);
	*pDom << child;
}
}  // namespace deck_plan_draw
