// Plan marks of the main bars (one group per cycle and shape, split at the
// span's drawing cut) and of the skew zones at the slab ends.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoMarkTools.h"
#include "VelmoData/deckdata/RimvoQueryTools.h"

#include <cstring>

namespace rimvo_marks_main
{
using namespace rimvo_marks;
namespace names = deck_names;

// Sentinel of the side rule: the group is not labelled on this face.
constexpr double kNoMarks = -1.0;
// Fraction of the bar at which a group is labelled: the middle of the bar
// in its own half of the plan, a quarter when the group starts on the
// dividing line.
constexpr double kFractionOwnHalf = 0.5;
constexpr double kFractionOnDivide = 0.25;
// Distance inside the side line at which the skew-zone main bars are
// labelled.
constexpr double kSkewMainMarkInside = 1000.0;

// The upper face is labelled in the left half of the plan, the lower face
// in the right half: the side of the first bar's midpoint decides.
double FractionBySide(const CRimvoData& deck, const CTwinVectorArray& tvs, BOOL bUpper)
{
	const long id = deck.GetXyPosIDWhereInSlabHDan(MidPoint(tvs.GetAt(0)));
	if (id == 0)
		return kFractionOnDivide;
	const long own = bUpper ? -1 : 1;
	return id == own ? kFractionOwnHalf : kNoMarks;
}

// The names of one group: a single entry (sEnd empty) or an STT / END pair
// split at the drawing cut.
struct GroupNames
{
	CString sStt;
	CString sEnd;
	bool bSplit = true;
};

// Marks of one main-bar group of span nJigan: no entry for a group
// without bars or on the wrong side of the dividing line.
void MarkGroup(CRimvoData& deck, long nJigan, BOOL bUpper, CTwinVectorArray& tvs, const CDPointArray& run,
               const GroupNames& names, CRimvoData::MarkList& list)
{
	if (tvs.GetSize() == 0)
		return;
	const double dRatio = FractionBySide(deck, tvs, bUpper);
	if (dRatio == kNoMarks)
		return;
	CDPointArray pts = deck.GetMarkPosArr(&tvs, run, dRatio, bUpper);
	pts = deck.ModifyMarkPosArrByJigan(nJigan, pts, &tvs);
	if (!names.bSplit)
	{
		Append(list, names.sStt, pts);
		return;
	}
	CDPointArray before, after;
	deck.DivideMarkPosAtJigan(&pts, &before, &after, nJigan);
	Append(list, names.sStt, before);
	Append(list, names.sEnd, after);
}

std::vector<_REBAR_PLAN> PlansOfZone(const std::vector<_REBAR_PLAN>& plans, int nZone)
{
	std::vector<_REBAR_PLAN> out;
	for (const _REBAR_PLAN& pl : plans)
		if (pl.m_nZone == nZone)
			out.push_back(pl);
	return out;
}

// Every (cycle, shape) of a section that is used on the face, in order.
template <class Fn>
void ForEachShapeInCycles(CRimvoData& deck, long nSection, BOOL bUpper, Fn fn)
{
	const CRimvoData::CycleStore* pCycles = deck.GetRebarCycleBySection(nSection);
	if (pCycles == nullptr)
		return;
	for (size_t c = 0; c < pCycles->size(); ++c)
	{
		const CDoubleArray& use = ShapeUse((*pCycles)[c], bUpper);
		for (long s = 0; s < use.GetSize(); ++s)
			if (TakesPart(use, s))
				fn(static_cast<long>(c), s);
	}
}

CDPointArray RunOf(CRimvoData& deck, long nSection, BOOL bUpper)
{
	const CDPointArray* pRun = deck.GetCTCBeryukRebar(nSection, bUpper);
	return pRun ? *pRun : CDPointArray();
}

// The lower face without slab hunches (or of a single girder) is simple;
// it has a taper when the slab start is thickened or, with a flat slab
// start, when its end-zone bars differ from the general ones.
bool IsLowerSimple(const CRimvoData& deck, const CRimvoBridge& bridge)
{
	return !deck.IsBridgeHasSlabHunch() || (!deck.IsBridgeHasOutBracket() && bridge.GetGirdersu() == 1);
}

bool HasLowerTaper(const CRimvoData& deck, const CRimvoBridge& bridge)
{
	const double dC = bridge.GetSlabDims().dDs;
	return dC > 0.0 || (dC == 0.0 && !deck.IsSameMainRebarDanGen(FALSE));
}

// Skew-zone main bars: which end of the bar the mark must lie before, by
// slab end, face and whether the skew angle exceeds 90 degrees.
void SkewMainSide(BOOL bStt, BOOL bUpper, bool bObtuse, BOOL& bLeft, BOOL& bToSecond)
{
	bLeft = bUpper;
	const bool bStartUpperOrEndLower = (bStt != FALSE) == (bUpper != FALSE);
	bToSecond = (bObtuse == bStartUpperOrEndLower) ? TRUE : FALSE;
}
}  // namespace rimvo_marks_main

void CRimvoData::MakeRebarMarkPosPlanMain(long nJigan, BOOL bUpper, MarkList& list)
{
	using namespace rimvo_marks_main;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return;
	if (bUpper)
	{
		if (IsSameMainRebarDanGen(TRUE))
			MakeRebarMarkPosPlanMainNoDiv(nJigan, TRUE, list);
		else
			MakeRebarMarkPosPlanMainDiv(nJigan, TRUE, list);
		return;
	}
	if (IsLowerSimple(*this, *p) && !HasLowerTaper(*this, *p))
		MakeRebarMarkPosPlanMainNoDiv(nJigan, FALSE, list);
	else
		MakeRebarMarkPosPlanMainDiv(nJigan, FALSE, list);
	MakeRebarMarkPosPlanMainLowerEtc(nJigan, list);
}

void CRimvoData::MakeRebarMarkPosPlanMainNoDiv(long nJigan, BOOL bUpper, MarkList& list)
{
	using namespace rimvo_marks_main;
	std::vector<_REBAR_PLAN>* pPlans = GetMainRebarArr(bUpper, 0);
	if (pPlans == nullptr || pPlans->empty())
		return;
	const CDPointArray run = RunOf(*this, SECTION_DAN, bUpper);
	ForEachShapeInCycles(*this, SECTION_DAN, bUpper, [&](long c, long s) {
		CTwinVectorArray tvs;
		GetTwinVectorArrByCycleAndShape(*pPlans, tvs, c, s);
		GroupNames gn;
		gn.sStt = Name(bUpper ? names::kFmtPlanMainAllUpperStt : names::kFmtPlanMainAllLowerStt, s + 1, c + 1);
		gn.sEnd = Name(bUpper ? names::kFmtPlanMainAllUpperEnd : names::kFmtPlanMainAllLowerEnd, s + 1, c + 1);
		MarkGroup(*this, nJigan, bUpper, tvs, run, gn, list);
	});
}

void CRimvoData::MakeRebarMarkPosPlanMainDiv(long nJigan, BOOL bUpper, MarkList& list)
{
	using namespace rimvo_marks_main;
	const CRimvoBridge* p = GetBridgeLink();
	std::vector<_REBAR_PLAN>* pPlans = GetMainRebarArr(bUpper, 0);
	if (p == nullptr || pPlans == nullptr || pPlans->empty())
		return;
	std::vector<_REBAR_PLAN> stt = PlansOfZone(*pPlans, -1);
	std::vector<_REBAR_PLAN> end = PlansOfZone(*pPlans, 1);
	std::vector<_REBAR_PLAN> gen = PlansOfZone(*pPlans, 0);
	const long nSpans = p->GetQtyJigan();

	// End zones: one entry per group, not split at the drawing cut.
	const CDPointArray runDan = RunOf(*this, SECTION_DAN, bUpper);
	ForEachShapeInCycles(*this, SECTION_DAN, bUpper, [&](long c, long s) {
		auto zoneGroup = [&](std::vector<_REBAR_PLAN>& plans, const char* pszFormat) {
			CTwinVectorArray tvs;
			GetTwinVectorArrByCycleAndShape(plans, tvs, c, s);
			GroupNames gn;
			gn.sStt = Name(pszFormat, s + 1, c + 1);
			gn.bSplit = false;
			MarkGroup(*this, nJigan, bUpper, tvs, runDan, gn, list);
		};
		if (nSpans == 1)
		{
			zoneGroup(stt, bUpper ? names::kFmtPlanMainDanUpperStt : names::kFmtPlanMainDanLowerStt);
			zoneGroup(end, bUpper ? names::kFmtPlanMainDanUpperEnd : names::kFmtPlanMainDanLowerEnd);
			return;
		}
		const char* pszFormat = bUpper ? names::kFmtPlanMainDanUpper : names::kFmtPlanMainDanLower;
		if (nJigan == 0)
			zoneGroup(stt, pszFormat);
		else if (nJigan == nSpans - 1)
			zoneGroup(end, pszFormat);
	});

	const CDPointArray runGen = RunOf(*this, SECTION_CEN, bUpper);
	if (bUpper || (IsLowerSimple(*this, *p) && HasLowerTaper(*this, *p)))
	{
		ForEachShapeInCycles(*this, SECTION_CEN, bUpper, [&](long c, long s) {
			CTwinVectorArray tvs;
			GetTwinVectorArrByCycleAndShape(gen, tvs, c, s);
			GroupNames gn;
			gn.sStt = Name(bUpper ? names::kFmtPlanMainGenUpperStt : names::kFmtPlanMainGenLowerStt, s + 1, c + 1);
			gn.sEnd = Name(bUpper ? names::kFmtPlanMainGenUpperEnd : names::kFmtPlanMainGenLowerEnd, s + 1, c + 1);
			MarkGroup(*this, nJigan, bUpper, tvs, runGen, gn, list);
		});
		return;
	}
	// The lower face over the girders: the outer girder bars of every
	// general-zone cycle form one group.
	CTwinVectorArray tvs;
	const long nCycles = GetRebarCycleSuBySection(SECTION_CEN);
	GetTwinVectorArrByMultiCycleAndShape(gen, tvs, 0, nCycles - 1,
	                                     CString(p->GetGirdersu() == 1 ? names::kShapeLeftGirderTop
	                                                                   : names::kShapeRightGirderTop));
	GroupNames gn;
	gn.sStt = names::kPlanMainOuterGirderLowerStt;
	gn.sEnd = names::kPlanMainOuterGirderLowerEnd;
	MarkGroup(*this, nJigan, FALSE, tvs, runGen, gn, list);
}

void CRimvoData::MakeRebarMarkPosPlanMainLowerEtc(long nJigan, MarkList& list)
{
	using namespace rimvo_marks_main;
	const CRimvoBridge* p = GetBridgeLink();
	std::vector<_REBAR_PLAN>* pPlans = GetMainRebarArr(FALSE, 0);
	if (p == nullptr || pPlans == nullptr || pPlans->empty())
		return;
	std::vector<_REBAR_PLAN> gen = PlansOfZone(*pPlans, 0);
	const long nCycles = GetRebarCycleSuBySection(SECTION_CEN);
	// The run in its stored order, left to right: GetMarkPosArr reads it
	// from the right side line itself, so that the marks stand between two
	// distribution bars as they do for the other lower-face groups.
	const CDPointArray run = RunOf(*this, SECTION_CEN, FALSE);
	const long nGirders = p->GetGirdersu();
	const bool bHunch = IsBridgeHasSlabHunch() != FALSE;
	struct Group
	{
		bool bOn;
		const char* pszShape;
		const char* pszStt;
		const char* pszEnd;
	};
	const Group groups[] = {
	    {nGirders > 2, names::kShapeCenterGirderTop, names::kPlanMainCenterGirderLowerStt,
	     names::kPlanMainCenterGirderLowerEnd},
	    {nGirders > 1 && bHunch, names::kShapeCrossBeamTopAll, names::kPlanMainCrossBeamLowerStt,
	     names::kPlanMainCrossBeamLowerEnd},
	    {nGirders > 1 && bHunch, names::kShapeRightGirderTop, names::kPlanMainRightGirderStt,
	     names::kPlanMainRightGirderEnd},
	};
	for (const Group& g : groups)
	{
		if (!g.bOn)
			continue;
		CTwinVectorArray tvs;
		GetTwinVectorArrByMultiCycleAndShape(gen, tvs, 0, nCycles - 1, CString(g.pszShape));
		GroupNames gn;
		gn.sStt = g.pszStt;
		gn.sEnd = g.pszEnd;
		MarkGroup(*this, nJigan, FALSE, tvs, run, gn, list);
	}
}

void CRimvoData::MakeRebarMarkPosPlanSkew(long nJigan, MarkList& list)
{
	using namespace rimvo_marks_main;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return;
	const long nSpans = p->GetQtyJigan();
	const bool bSttHere = nJigan == 0;
	const bool bEndHere = nJigan == nSpans - 1;
	if (!bSttHere && !bEndHere)
		return;
	// Both ends of a call use one cycle section; the naming follows the
	// start zone's cycle count.
	const long nSection = nJigan == 0 ? SECTION_SKEW_STT : SECTION_SKEW_END;
	const bool bOneCycle = GetRebarCycleSuBySection(SECTION_SKEW_STT) == 1;

	for (BOOL bUpper : {TRUE, FALSE})
	{
		const CDPointArray run = RunOf(*this, SECTION_DAN, bUpper);
		for (BOOL bStt : {TRUE, FALSE})
		{
			if (!(bStt ? bSttHere : bEndHere))
				continue;
			std::vector<_REBAR_PLAN>* pPlans = GetSabogangArr(bStt, bUpper, 0);
			// A corner without skew reinforcing bars gets none of their
			// marks; the other corners and the skew-zone main bars keep
			// theirs.
			if (pPlans == nullptr || pPlans->empty())
				continue;
			const char* pszFormat = nullptr;
			if (bOneCycle)
				pszFormat = bStt ? (bUpper ? names::kFmtPlanSkewSttUpper : names::kFmtPlanSkewSttLower)
				                 : (bUpper ? names::kFmtPlanSkewEndUpper : names::kFmtPlanSkewEndLower);
			else
				pszFormat = bStt ? (bUpper ? names::kFmtPlanSkewSttUpperCycle : names::kFmtPlanSkewSttLowerCycle)
				                 : (bUpper ? names::kFmtPlanSkewEndUpperCycle : names::kFmtPlanSkewEndLowerCycle);
			ForEachShapeInCycles(*this, nSection, bUpper, [&](long c, long s) {
				CTwinVectorArray tvs;
				GetTwinVectorArrByCycleAndShape(*pPlans, tvs, c, s);
				if (tvs.GetSize() == 0)
					return;
				const double dRatio = FractionBySide(*this, tvs, bUpper);
				if (dRatio == kNoMarks)
					return;
				const CString sName = bOneCycle ? Name(pszFormat, s + 1) : Name(pszFormat, s + 1, c + 1);
				Append(list, sName, GetMarkPosArr(&tvs, run, dRatio, bUpper));
			});
		}
	}

	for (BOOL bStt : {TRUE, FALSE})
	{
		if (!(bStt ? bSttHere : bEndHere))
			continue;
		const bool bObtuse = rimvo_query::AngleDeg(bStt ? p->GetAngleStt(-1) : p->GetAngleEnd(-1)) > 90.0;
		for (BOOL bUpper : {TRUE, FALSE})
		{
			CTwinVectorArray tvs;
			if (std::vector<_REBAR_PLAN>* pPlans = GetMainRebarArrAtSkew(bStt, bUpper, 0))
				GetTwinVectorArrAtRebarPlan(*pPlans, tvs);
			BOOL bLeft = FALSE, bToSecond = FALSE;
			SkewMainSide(bStt, bUpper, bObtuse, bLeft, bToSecond);
			const char* pszName = bStt ? (bUpper ? names::kPlanSkewMainSttUpper : names::kPlanSkewMainSttLower)
			                           : (bUpper ? names::kPlanSkewMainEndUpper : names::kPlanSkewMainEndLower);
			Append(list, pszName, GetMarkPosArrAtMainSkew(&tvs, RunOf(*this, SECTION_DAN, bUpper), bLeft, bToSecond));
		}
	}
}

CDPointArray CRimvoData::GetMarkPosArrAtMainSkew(CTwinVectorArray* pArrTv, CDPointArray arrCTC, BOOL bLeft,
                                                 BOOL bToSecond) const
{
	using namespace rimvo_marks_main;
	CDPointArray out;
	if (pArrTv == nullptr || pArrTv->GetSize() == 0)
		return out;
	double dMark = 0.0;
	if (bLeft)
		dMark = GetDistByJongBase(JONGBASEPOS_SLABLEFT) + GetPointByOffsetAndCTC(arrCTC, kSkewMainMarkInside);
	else
		dMark = GetDistByJongBase(JONGBASEPOS_SLABRIGHT) -
		        GetPointByOffsetAndCTC(Reversed(arrCTC), kSkewMainMarkInside);
	for (INT_PTR i = 0; i < pArrTv->GetSize(); ++i)
	{
		const CTwinVector& tv = pArrTv->GetAt(i);
		const double o1 = GetDistByXyPos(PlanPoint(tv.m_v1));
		const double o2 = GetDistByXyPos(PlanPoint(tv.m_v2));
		bool bReaches = false;
		if (bLeft)
			bReaches = bToSecond ? dMark < o2 : dMark > o1;
		else
			bReaches = bToSecond ? dMark > o2 : dMark < o1;
		if (bReaches)
			out.Add(GetXyPosByTwinVectorAndDist(tv, dMark));
	}
	return out;
}
