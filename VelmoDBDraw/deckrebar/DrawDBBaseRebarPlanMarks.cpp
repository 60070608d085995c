// Marks of the main bars in the deck rebar plan: which position lists and
// bar records of the deck data each mark reads, and with which leader.

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlanTools.h"
#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"
#include "VelmoDBDraw/deckrebar/PlanMarkGroups.h"
#include "VelmoDBDraw/deckrebar/PlanMarkHeads.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/deckdata/DeckRebarNames.h"

#include "common/geometry/VectorArray.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <algorithm>

using deck_lookup::NameFmt;

using namespace deck_plan_draw;
namespace names = deck_names;

namespace deck_plan_marks
{
// The 1-based bar positions flagged in the cycle's upper or lower list.
std::vector<int> MarkedPositions(_REBAR_CYCLE* pCycle, int bUpper)
{
	std::vector<int> out;
	if (pCycle == nullptr)
		return out;
	const CDoubleArray& flags = bUpper ? pCycle->m_dArrValue3 : pCycle->m_dArrValue4;
	for (INT_PTR i = 0; i < flags.GetSize(); ++i)
		if (static_cast<long>(flags[i]) != 0)
			out.push_back(static_cast<int>(i + 1));
	return out;
}

_REBAR_CYCLE* CycleAt(CRimvoData* pDeck, long nSection, long nCycle)
{
	if (nCycle < 0 || nCycle >= pDeck->GetRebarCycleSuBySection(nSection))
		return nullptr;
	return pDeck->GetRebarCycleBySection(nSection, nCycle);
}

// The slab-end dimension C at the start.
double BridgeGirderEndC(CDataManage* pDM)
{
	CDararIzidurApp* pBridge = pDM != nullptr ? pDM->GetBridge() : nullptr;
	return pBridge != nullptr ? pBridge->GetGirderEndDim(0, 2) : 0.0;
}

// How the lower face's general-zone main bars are named.  A deck without
// slab haunch (or of one girder) has plain lower bars across the slab
// ("simple"); they are listed as general-zone bars of their own when the
// slab end has a dimension C above 0, or none (0) and an end zone that
// differs ("separate"), else the end-zone bars stand for them, as the bar
// list has them.  A haunched deck lists the outer girders' lower bars
// apart.
struct LowerFaceNaming
{
	bool bSimple = false;
	bool bSeparate = false;
};

LowerFaceNaming GetLowerFaceNaming(CDataManage* pDM, const PlanContext& c)
{
	const bool noBracket = !c.pDeck->IsBridgeHasOutBracket();
	LowerFaceNaming n;
	n.bSimple = !c.pDeck->IsBridgeHasSlabHunch() || (noBracket && c.pLink->GetGirdersu() == 1);
	const double C = BridgeGirderEndC(pDM);
	n.bSeparate = C > 0.0 || (C == 0.0 && !c.pDeck->IsSameMainRebarDanGen(FALSE));
	return n;
}
}  // namespace deck_plan_marks

using namespace deck_plan_marks;

namespace deck_plan_draw
{
void PlanMarkGroup(CDrawDBBaseRebarPlan& drawer, CDavaro* pDom, CDavaro& child, CRimvoData* pDeck,
                   const CDPointArray& pos, const CString& sBar, long nDir, BOOL bShift, double dLen, long nSeg,
                   BOOL bReverse, bool bLineWithoutRecord)
{
	PlanMarkLineAndLeader(drawer, pDom, child, pDeck, pos, sBar, bLineWithoutRecord, [&](CRebar& rb) {
		drawer.DrawRebarMark(&child, pos, rb.m_sMark, rb.GetStringDia(), nDir, bShift, dLen, nSeg, bReverse);
	});
}
}  // namespace deck_plan_draw

void CDrawDBBaseRebarPlan::DrawMark(CDavaro* pDom, long nJigan)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (!PlanSpanDrawable(c, pDom, nJigan))
		return;
	if (CPlanMarkHeads* pHeads = CPlanMarkHeads::Current())
		c.pDeck->MakeRebarMarkPosPlan(nJigan, pDom->GetScaleDim(), &pHeads->Head(c.pDeck, nJigan));
	else
		c.pDeck->MakeRebarMarkPosPlan(nJigan, pDom->GetScaleDim());
	if (c.pDeck->IsSameMainRebarDanGen(TRUE))
		DrawMarkMainNoDiv(pDom, nJigan, 1);
	else
		DrawMarkMainDiv(pDom, nJigan, 1);
	const LowerFaceNaming lower = GetLowerFaceNaming(m_pDataManage, c);
	if (lower.bSimple && !lower.bSeparate)
		DrawMarkMainNoDiv(pDom, nJigan, 0);
	else
		DrawMarkMainDiv(pDom, nJigan, 0);
	DrawMarkMainLowerEtc(pDom, nJigan);
	DrawMarkMainSkew(pDom, nJigan, 1);
	DrawMarkMainSkew(pDom, nJigan, 0);
	DrawMarkBeryuk(pDom, nJigan);
}

void CDrawDBBaseRebarPlan::DrawMarkMainDiv(CDavaro* pDom, long nJigan, int bUpper)
{
	CPlanSpanMarks child(m_pDataManage, pDom, nJigan);
	if (!child.Drawable())
		return;
	const PlanContext& c = child.Context();
	const long nSpans = c.pLink->GetQtyJigan();
	const long E = c.pDeck->GetRebarCycleSuBySection(SECTION_DAN);
	const long G = c.pDeck->GetRebarCycleSuBySection(SECTION_CEN);
	auto positions = [&](const CString& s) { return deck_lookup::FindMarkPos(c.pDeck, nJigan, s); };
	const char* fDanBar = bUpper ? names::kFmtDanUpper : names::kFmtDanLower;
	const char* fDanBarCycle = bUpper ? names::kFmtDanUpperCycle : names::kFmtDanLowerCycle;
	// End zone.
	for (long cy = 0; cy < E; ++cy)
	{
		const std::vector<int> marked = MarkedPositions(CycleAt(c.pDeck, SECTION_DAN, cy), bUpper);
		const int cn = static_cast<int>(cy + 1);
		auto bar = [&](int i) { return E == 1 ? NameFmt(fDanBar, i) : NameFmt(fDanBarCycle, i, cn); };
		if (nSpans <= 1)
		{
			for (int i : marked)
			{
				const CDPointArray p =
				    positions(NameFmt(bUpper ? names::kFmtPlanMainDanUpperStt : names::kFmtPlanMainDanLowerStt, i, cn));
				PlanMarkGroup(*this, pDom, child, c.pDeck, p, bar(i), 2, 1, child.ToSlabEnds(p, 1, 1), -1, 1, false);
			}
			for (int i : marked)
			{
				const CDPointArray p =
				    positions(NameFmt(bUpper ? names::kFmtPlanMainDanUpperEnd : names::kFmtPlanMainDanLowerEnd, i, cn));
				PlanMarkGroup(*this, pDom, child, c.pDeck, p, bar(i), 3, 1, child.ToSlabEnds(p, 0, 0), -1, 1, false);
			}
		}
		else if (nJigan == 0 || nJigan == nSpans - 1)
		{
			// The lists carry the cycle in every case; the bars only when the
			// end zone holds several cycles, as the bar schedule names them.
			for (int i : marked)
			{
				const CDPointArray p =
				    positions(NameFmt(bUpper ? names::kFmtPlanMainDanUpper : names::kFmtPlanMainDanLower, i, cn));
				if (nJigan == 0)
					PlanMarkGroup(*this, pDom, child, c.pDeck, p, bar(i), 2, 1, child.ToSlabEnds(p, 1, 1), -1, 1, false);
				else
					PlanMarkGroup(*this, pDom, child, c.pDeck, p, bar(i), 3, 1, child.ToSlabEnds(p, 0, 0), -1, 1, false);
			}
		}
	}
	// General zone.
	const LowerFaceNaming lower = GetLowerFaceNaming(m_pDataManage, c);
	const char* face = bUpper ? names::kUpperFace : names::kLowerFace;
	for (long cy = 0; cy < G; ++cy)
	{
		const int cn = static_cast<int>(cy + 1);
		if (!bUpper && !(lower.bSimple && lower.bSeparate))
		{
			const CString sBar = c.pLink->GetGirdersu() == 1 ? names::kGenOuterGirderLowerLeft
			                                                  : names::kGenOuterGirderLowerRight;
			PlanMarkGroup(*this, pDom, child, c.pDeck, positions(names::kPlanMainOuterGirderLowerStt), sBar, 3, 0,
			              child.Leader(), -1, 1, true);
			PlanMarkGroup(*this, pDom, child, c.pDeck, positions(names::kPlanMainOuterGirderLowerEnd), sBar, 2, 0,
			              child.Leader(), -1, 1, true);
			continue;
		}
		for (int i : MarkedPositions(CycleAt(c.pDeck, SECTION_CEN, cy), bUpper))
		{
			const CString sBar = G == 1 ? NameFmt(names::kFmtGenFace, face, i) : NameFmt(names::kFmtGenFaceCycle, face, i, cn);
			const CDPointArray ps = positions(NameFmt(names::kFmtPlanMainGenFaceStt, face, i, cn));
			PlanMarkGroup(*this, pDom, child, c.pDeck, ps, sBar, 3, 0, child.ToSlabCentre(ps, 0, 1), -1, 1, false);
			const CDPointArray pe = positions(NameFmt(names::kFmtPlanMainGenFaceEnd, face, i, cn));
			PlanMarkGroup(*this, pDom, child, c.pDeck, pe, sBar, 2, 0, child.ToSlabCentre(pe, 1, 0), -1, 1, false);
		}
	}
}

void CDrawDBBaseRebarPlan::DrawMarkMainNoDiv(CDavaro* pDom, long nJigan, int bUpper)
{
	CPlanSpanMarks child(m_pDataManage, pDom, nJigan);
	if (!child.Drawable())
		return;
	const PlanContext& c = child.Context();
	const long E = c.pDeck->GetRebarCycleSuBySection(SECTION_DAN);
	for (long cy = 0; cy < E; ++cy)
	{
		const int cn = static_cast<int>(cy + 1);
		for (int i : MarkedPositions(CycleAt(c.pDeck, SECTION_DAN, cy), bUpper))
		{
			const CString sBar = E == 1 ? NameFmt(bUpper ? names::kFmtDanUpper : names::kFmtDanLower, i)
			                            : NameFmt(bUpper ? names::kFmtDanUpperCycle : names::kFmtDanLowerCycle, i, cn);
			const CDPointArray ps = deck_lookup::FindMarkPos(c.pDeck, 
			    nJigan, NameFmt(bUpper ? names::kFmtPlanMainAllUpperStt : names::kFmtPlanMainAllLowerStt, i, cn));
			PlanMarkGroup(*this, pDom, child, c.pDeck, ps, sBar, 3, 1, child.ToSlabCentre(ps, 0, 1), -1, 1, false);
			const CDPointArray pe = deck_lookup::FindMarkPos(c.pDeck, 
			    nJigan, NameFmt(bUpper ? names::kFmtPlanMainAllUpperEnd : names::kFmtPlanMainAllLowerEnd, i, cn));
			PlanMarkGroup(*this, pDom, child, c.pDeck, pe, sBar, 2, 1, child.ToSlabCentre(pe, 1, 0), -1, 1, false);
		}
	}
}

void CDrawDBBaseRebarPlan::DrawMarkMainLowerEtc(CDavaro* pDom, long nJigan)
{
	CPlanSpanMarks child(m_pDataManage, pDom, nJigan);
	if (!child.Drawable())
		return;
	const PlanContext& c = child.Context();
	const double m = child.Leader();
	const long nG = c.pLink->GetGirdersu();
	auto pos = [&](const char* s) { return deck_lookup::FindMarkPos(c.pDeck, nJigan, s); };
	if (nG > 2)
	{
		PlanMarkGroup(*this, pDom, child, c.pDeck, pos(names::kPlanMainCenterGirderLowerStt),
		              names::kGenCenterGirderLower, 3, 0, m, -1, 1, false);
		PlanMarkGroup(*this, pDom, child, c.pDeck, pos(names::kPlanMainCenterGirderLowerEnd),
		              names::kGenCenterGirderLower, 2, 0, m, -1, 1, false);
	}
	if (nG > 1)
	{
		PlanMarkGroup(*this, pDom, child, c.pDeck, pos(names::kPlanMainCrossBeamLowerStt),
		              names::kGenCenterCrossBeamLower, 3, 0, m, -1, 1, false);
		PlanMarkGroup(*this, pDom, child, c.pDeck, pos(names::kPlanMainCrossBeamLowerEnd),
		              names::kGenCenterCrossBeamLower, 2, 0, m, -1, 1, false);
	}
}

void CDrawDBBaseRebarPlan::DrawMarkMainSkew(CDavaro* pDom, long nJigan, int bUpper)
{
	CPlanSpanMarks child(m_pDataManage, pDom, nJigan);
	if (!child.Drawable())
		return;
	const PlanContext& c = child.Context();
	const long nSpans = c.pLink->GetQtyJigan();
	const bool bFirst = nJigan == 0, bLast = nSpans == 1 || nJigan == nSpans - 1;
	if (!bFirst && !bLast)
		return;
	auto mark = [&](const CString& sList, const CString& sBar, long nDir, int first, int stt, BOOL bRev) {
		const CDPointArray p = deck_lookup::FindMarkPos(c.pDeck, nJigan, sList);
		PlanMarkGroup(*this, pDom, child, c.pDeck, p, sBar, nDir, 1, child.ToSlabEnds(p, first, stt), -1, bRev, false);
	};
	// The lists of both ends are named by the start skew zone's cycle count
	// (the plain form for one cycle), as the generation names them.  The
	// bars of each end are named by the count of that end's own zone, as
	// the bar schedule names them; the end of a deck of several spans marks
	// every cycle of the end skew zone, also behind a square start.  A deck
	// of one span takes both ends' flags from the start skew zone.
	const long nStt = c.pDeck->GetRebarCycleSuBySection(SECTION_SKEW_STT);
	const long nEndBars = c.pDeck->GetRebarCycleSuBySection(SECTION_SKEW_END);
	const long nEndSection = nJigan != 0 ? SECTION_SKEW_END : SECTION_SKEW_STT;
	const long nEnd = c.pDeck->GetRebarCycleSuBySection(nEndSection);
	const long nCycles = std::max(bFirst ? nStt : 0L, bLast ? nEnd : 0L);
	for (long cy = 0; cy < nCycles; ++cy)
	{
		const int cn = static_cast<int>(cy + 1);
		auto name = [&](long nCount, const char* fPlain, const char* fCycle, int i) {
			return nCount == 1 ? NameFmt(fPlain, i) : NameFmt(fCycle, i, cn);
		};
		if (bFirst && cy < nStt)
			for (int i : MarkedPositions(CycleAt(c.pDeck, SECTION_SKEW_STT, cy), bUpper))
			{
				const CString sUp = name(nStt, names::kFmtPlanSkewSttUpper, names::kFmtPlanSkewSttUpperCycle, i);
				const CString sLo = name(nStt, names::kFmtPlanSkewSttLower, names::kFmtPlanSkewSttLowerCycle, i);
				mark(sUp, sUp, 2, 1, 1, 1);
				mark(sLo, sLo, 2, 1, 1, 1);
			}
		if (bLast && cy < nEnd)
			for (int i : MarkedPositions(CycleAt(c.pDeck, nEndSection, cy), bUpper))
			{
				mark(name(nStt, names::kFmtPlanSkewEndUpper, names::kFmtPlanSkewEndUpperCycle, i),
				     name(nEndBars, names::kFmtSkewEndUpper, names::kFmtSkewEndUpperCycle, i), 3, 1, 0, 0);
				mark(name(nStt, names::kFmtPlanSkewEndLower, names::kFmtPlanSkewEndLowerCycle, i),
				     name(nEndBars, names::kFmtSkewEndLower, names::kFmtSkewEndLowerCycle, i), 3, 1, 0, 0);
			}
	}
	if (bFirst)
	{
		mark(names::kPlanSkewMainSttUpper, names::kPlanSkewMainSttUpper, 2, 0, 1, 0);
		mark(names::kPlanSkewMainSttLower, names::kPlanSkewMainSttLower, 2, 0, 1, 0);
	}
	if (bLast)
	{
		mark(names::kPlanSkewMainEndUpper, names::kPlanSkewMainEndUpper, 3, 0, 0, 1);
		mark(names::kPlanSkewMainEndLower, names::kPlanSkewMainEndLower, 3, 0, 0, 1);
	}
}

void CDrawDBBaseRebarPlan::DrawMarkSangseDanbu(CDavaro* pDom, long nJigan)
{
	CPlanSpanMarks child(m_pDataManage, pDom, nJigan);
	if (!child.Drawable())
		return;
	const PlanContext& c = child.Context();
	for (INT_PTR b = 0; b < c.pDeck->m_arrMarkPosSangseDanbu.GetSize(); ++b)
	{
		const CVector v = c.pDeck->m_arrMarkPosSangseDanbu.GetAt(b);
		if (!c.pDeck->IsPointInJigan(CDPoint(v.x, v.y), nJigan))
			continue;
		const bool bStt = v.z == -1.0;
		const CDPoint a = c.pLine->GetAngleAzimuth(c.pLink->GetSSS(-1, bStt ? kSlabSttKind : kSlabEndKind));
		const CDPointArray pos = deck_lookup::FindMarkPos(c.pDeck, nJigan, NameFmt(names::kFmtPlanDetailSlabEnd, (int)b));
		double dLen = 0.0;
		if (pos.GetSize() > 0)
		{
			CDPointArray two;
			two.Add(pos[0]);
			two.Add(PlanAdd(pos[0], PlanMul(a, 100.0)));
			dLen = c.pDeck->GetLengthExtendToSlabSttEndFrPoint(two, child.Leader(), 1, bStt ? 1 : 0);
		}
		PlanMarkLineAndLeader(*this, pDom, child, c.pDeck, pos, names::kBeryukDanLower1, false, [&](CRebar& rb) {
			DrawRebarMarkByAngle(&child, pos, rb.m_sMark, rb.GetStringDia(), a, bStt ? 6 : 7, dLen,
			                     static_cast<long>(pos.GetSize() / 2), 0);
		});
	}
}

void CDrawDBBaseRebarPlan::DrawMarkSangseCant(CDavaro* pDom, long nJigan)
{
	CPlanSpanMarks child(m_pDataManage, pDom, nJigan);
	if (!child.Drawable())
		return;
	const PlanContext& c = child.Context();
	const long E = c.pDeck->GetRebarCycleSuBySection(SECTION_DAN);
	const long G = c.pDeck->GetRebarCycleSuBySection(SECTION_CEN);
	const LowerFaceNaming lower = GetLowerFaceNaming(m_pDataManage, c);
	for (INT_PTR b = 0; b < c.pDeck->m_arrMarkPosSangseCant.GetSize(); ++b)
	{
		const CVector v = c.pDeck->m_arrMarkPosSangseCant.GetAt(b);
		if (!c.pDeck->IsPointInJigan(CDPoint(v.x, v.y), nJigan))
			continue;
		const int d = static_cast<int>(b + 1);
		const bool bRight = v.z != -1.0;
		const long nSection = c.pDeck->IsSameMainRebarDanGen() ? SECTION_DAN : SECTION_CEN;
		const long K = c.pDeck->GetRebarCycleSuBySection(nSection);
		std::vector<CDPoint> all;
		for (long cy = 1; cy <= K; ++cy)
		{
			const CDPointArray q = deck_lookup::FindMarkPos(c.pDeck, nJigan, NameFmt(names::kFmtPlanDetailCant, d, (int)cy));
			for (INT_PTR i = 0; i < q.GetSize(); ++i)
				all.push_back(q[i]);
		}
		std::stable_sort(all.begin(), all.end(), [](const CDPoint& a, const CDPoint& e) { return a.x < e.x; });
		CDPointArray P;
		for (const CDPoint& p : all)
			P.Add(p);
		for (long cy = 1; cy <= K; ++cy)
		{
			_REBAR_CYCLE* pCycle = CycleAt(c.pDeck, nSection, cy - 1);
			if (pCycle == nullptr)
				continue;
			const int u = bRight ? static_cast<int>(pCycle->m_dArrValue3.GetSize()) - 1 : 0;
			CString sBar;
			if (nSection == SECTION_DAN)
				sBar = E == 1 ? NameFmt(bRight ? names::kFmtDanUpper : names::kFmtDanLower, u + 1)
				              : NameFmt(bRight ? names::kFmtDanUpperCycle : names::kFmtDanLowerCycle, u + 1, (int)cy);
			else if (bRight)
				sBar = G == 1 ? NameFmt(names::kFmtGenUpper, u + 1) : NameFmt(names::kFmtGenUpperCycle, u + 1, (int)cy);
			else if (!lower.bSimple)
				sBar = names::kGenOuterGirderLowerLeft;
			// The left edge's first lower bar of a deck with plain lower
			// bars goes by the name its bar list gives it.
			else if (lower.bSeparate)
				sBar = G == 1 ? NameFmt(names::kFmtGenLower, u + 1) : NameFmt(names::kFmtGenLowerCycle, u + 1, (int)cy);
			else
				sBar = E == 1 ? NameFmt(names::kFmtDanLower, u + 1) : NameFmt(names::kFmtDanLowerCycle, u + 1, (int)cy);
			const CDPointArray Q = deck_lookup::FindMarkPos(c.pDeck, nJigan, NameFmt(names::kFmtPlanDetailCant, d, (int)cy));
			PlanMarkLineAndLeader(*this, pDom, child, c.pDeck, Q, sBar, false, [&](CRebar& rb) {
				const double dLen =
				    Q.GetSize() > 0 ? c.pDeck->GetLengthExtendToSlabLeftRighFrPoint(Q[0], 10.0 * child.GetScaleDim(), !bRight)
				                    : 0.0;
				const long k = 2 * (cy - 1);
				DrawRebarMark2(&child, Q, P, rb.m_sMark, rb.GetStringDia(), bRight ? 5 : 4, 0, dLen,
				               k + static_cast<long>(Q.GetSize() / 4), 1);
			});
		}
	}
}
