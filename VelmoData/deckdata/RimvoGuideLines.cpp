// Bridge predicates, guide lines, plan bar lists, added bars at cross
// beams, plan bar lines and the geometric answers about bar polylines.

#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoQueryTools.h"

#include "common/geometry/Intersect.h"
#include <QzBaseConc/RebarPlacing.h>
#include <QzBaseConc/TwinVectorArray.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rimvo_guide
{
using namespace rimvo_query;

// The slab end at that position kind is skewed when its direction differs
// from square by 1 degree or more (a zero direction reads as 0 degrees).
BOOL IsSkewAt(const CRimvoBridge* p, long nKind)
{
	if (p == nullptr)
		return FALSE;
	return std::fabs(AngleDeg(p->GetAAA(-1, nKind)) - 90.0) >= 1.0;
}

// Zone index of the plan lists: nPos 0, -1, 1 at 0, 1, 2.
int PlanZone(long nPos)
{
	return nPos == 0 ? 0 : (nPos == -1 ? 1 : (nPos == 1 ? 2 : -1));
}

using PlanMatch = bool (*)(const _REBAR_PLAN&, long, long, const char*);

void Extract(const std::vector<_REBAR_PLAN>& plans, CTwinVectorArray& out, long a, long b, const char* s,
             PlanMatch match)
{
	out.RemoveAll();
	for (const _REBAR_PLAN& pl : plans)
		if (match(pl, a, b, s))
			out.Add(pl.m_tvLine);
}

// No mark in this half of the slab.
constexpr double kNoMark = -1.0;

// False when the run F–L has no part in the half of bLeft (or the half has
// no width); else the ratio of the middle of that part.
bool RatioOfMark(double Fx, double Lx, double c, double h, int bLeft, double& dRatio)
{
	if (h == 0.0)
		return false;
	if (bLeft)
	{
		if (Fx >= c)
			return false;
		const double m = (Fx + std::min(Lx, c)) / 2.0;
		dRatio = (h - (c - m)) / h;
		return true;
	}
	if (Lx <= c)
		return false;
	const double m = (std::max(Fx, c) + Lx) / 2.0;
	dRatio = 1.0 - (m - c) / h;
	return true;
}

// The ratio of a mark on the run F–L across the slab half of bLeft, the
// slab's centre at dLeft + W/2 with W the width at the slab start; a mark
// that would stand at the previous mark's ratio moves 600 along the run.
// A run outside the half answers kNoMark whatever the previous mark was.
double SpreadRatioOfMark(const CRimvoBridge* p, const CDPoint& F, const CDPoint& L, double dLeft, double dCover,
                         int bLeft, double dPrev)
{
	const double W = p->GetWidthAct(p->GetSSS(-1, kSlabStt));
	const double c = dLeft + W / 2.0;
	const double h = W / 2.0 - dCover;
	double r = 0.0;
	if (!RatioOfMark(F.x, L.x, c, h, bLeft, r))
		return kNoMark;
	const double len = Dist(F, L);
	if (r == dPrev && len > 0.0)
		r += 600.0 / len;
	return r;
}
}  // namespace rimvo_guide

BOOL CRimvoData::IsBridgeHasCrossBeam() const
{
	const CRimvoBridge* p = GetBridgeLink();
	return p != nullptr && p->GetGirdersu() > 1;
}

BOOL CRimvoData::IsBridgeHasStringer() const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || !IsBridgeHasCrossBeam())
		return FALSE;
	for (long g = 0; g < p->GetGirdersu() - 1; ++g)
		for (CPlateBasicIndex* pBx : p->GetBxList(g, CRimvoBridge::kBxCrossBeam))
			if (p->GetCrossBeamInfo(pBx).nStringers > 0)
				return TRUE;
	return FALSE;
}

BOOL CRimvoData::IsBridgeHasCrossBeamHunch() const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || !p->GetSlabDims().bCrossBeamHunch)
		return FALSE;
	for (long g = 0; g < p->GetGirdersu() - 1; ++g)
		for (CPlateBasicIndex* pBx : p->GetBxList(g, CRimvoBridge::kBxCrossBeam))
		{
			const CRimvoBridge::CrossBeamInfo cb = p->GetCrossBeamInfo(pBx);
			if (cb.bHasCrossBeam && cb.bSectionIsCrossBeam && (cb.dTopOffset[0] == 0.0 || cb.dTopOffset[1] == 0.0))
				return TRUE;
		}
	return FALSE;
}

BOOL CRimvoData::IsBridgeHasSlabHunch() const
{
	const CRimvoBridge* p = GetBridgeLink();
	return p != nullptr && p->GetSlabDims().dHh > 0.0;
}

BOOL CRimvoData::IsBridgeHasCurveLine() const
{
	const CRimvoBridge* p = GetBridgeLink();
	return p != nullptr && p->GetRadiusMinTotalBridge() != 0.0;
}

BOOL CRimvoData::IsSkewStt() const
{
	return rimvo_guide::IsSkewAt(GetBridgeLink(), rimvo_query::kSlabStt);
}

BOOL CRimvoData::IsSkewEnd() const
{
	return rimvo_guide::IsSkewAt(GetBridgeLink(), rimvo_query::kSlabEnd);
}

BOOL CRimvoData::IsSameMainRebarShapesuDanGen()
{
	// A cycle whose shapes are not made yet (the shapes of a zone without
	// slab lines are kept back) holds no shapes: it is compared, not read
	// past the end of the shape store.
	auto shapesu = [](const ShapeStore& store, long nCycle) -> size_t {
		return static_cast<size_t>(nCycle) < store.size() ? store[static_cast<size_t>(nCycle)].size() : 0;
	};
	const long n = std::min(GetRebarCycleSuBySection(SECTION_DAN), GetRebarCycleSuBySection(SECTION_CEN));
	for (long i = 0; i < n; ++i)
		if (shapesu(m_arrRebarShapeDan, i) != shapesu(m_arrRebarShapeCen, i))
			return FALSE;
	return TRUE;
}

BOOL CRimvoData::IsSameMainRebarDanGen(BOOL bUpper) const
{
	const int base = bUpper ? 0 : 6;
	for (int k = 0; k < 3; ++k)
		if (m_dDiaRebar[base + 1][k] != m_dDiaRebar[base][k] || m_dDiaRebar[base + 3][k] != m_dDiaRebar[base + 2][k])
			return FALSE;
	return GetRebarSuAtDanbu(bUpper, TRUE) == 0 && GetRebarSuAtDanbu(bUpper, FALSE) == 0;
}

BOOL CRimvoData::IsSameCycleDanGen() const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return FALSE;
	const bool first = !IsBridgeHasSlabHunch() || (!IsBridgeHasOutBracket() && p->GetGirdersu() == 1);
	const double Ds = p->GetSlabDims().dDs;
	bool second = false;
	if (Ds > 0.0)
		second = false;
	else if (Ds < 0.0)
		second = true;
	else
		second = IsSameMainRebarDanGen(FALSE) != FALSE;
	return first && second;
}

namespace
{
// The upper guide line of the distribution bars between the top corners a
// and b of a slab section: in by the end covers and, unless the bars run
// into the block-outs, by the block-outs at nJongBasePos; down by the top
// cover.
void AddUpperGuideLine(const CRimvoData& deck, CDPointArray& xy, const CDPoint& a, const CDPoint& b,
                       long nJongBasePos)
{
	const double cS = deck.GetLengthCoverSd(TRUE, 0), cE = deck.GetLengthCoverSd(FALSE, 0);
	const double bS = deck.m_bInstallBeryukAtBlockOut ? 0.0 : deck.GetWidthBlockOut(TRUE, nJongBasePos);
	const double bE = deck.m_bInstallBeryukAtBlockOut ? 0.0 : deck.GetWidthBlockOut(FALSE, nJongBasePos);
	xy.Add(CDPoint(a.x + cS + bS, a.y - deck.m_dCoverUp));
	xy.Add(CDPoint(b.x - cE - bE, b.y - deck.m_dCoverUp));
}
}  // namespace

CDPointArray CRimvoData::GetXyArrGuideLineForBeryukRebar(long nJongBasePos, BOOL bUpper) const
{
	if (nJongBasePos == JONGBASEPOS_ONCB)
		return GetXyArrGuideLineForBeryukRebarOnCB(0, bUpper);
	CDPointArray xy;
	if (GetBridgeLink() == nullptr || nJongBasePos < 0 || nJongBasePos > JONGBASEPOS_SLABRC)
		return xy;
	const CDPointArray P = GetShapeSlabJongBasePos(nJongBasePos);
	if (P.GetSize() < 8)
		return xy;
	const double cS = GetLengthCoverSd(TRUE, 0), cE = GetLengthCoverSd(FALSE, 0);
	if (bUpper)
	{
		AddUpperGuideLine(*this, xy, P.GetAt(0), P.GetAt(1), nJongBasePos);
		return xy;
	}
	xy.Add(CDPoint(P.GetAt(7).x + cS, P.GetAt(7).y + m_dCoverDn));
	for (int i = 6; i >= 3; --i)
		xy.Add(CDPoint(P.GetAt(i).x, P.GetAt(i).y + m_dCoverDn));
	xy.Add(CDPoint(P.GetAt(2).x - cE, P.GetAt(2).y + m_dCoverDn));
	return xy;
}

CDPointArray CRimvoData::GetXyArrGuideLineForBeryukRebarOnCB(long nG, BOOL bUpper) const
{
	CDPointArray xy;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return xy;
	const CDPointArray E = GetXyArrSlabEnd(nG);
	const double cS = GetLengthCoverSd(TRUE, 0), cE = GetLengthCoverSd(FALSE, 0);
	if (bUpper)
	{
		AddUpperGuideLine(*this, xy, E.GetAt(0), E.GetAt(1), JONGBASEPOS_ONCB);
		return xy;
	}
	const CRimvoBridge::SlabDims d = p->GetSlabDims();
	const double T = d.dT, Hh = d.dHh, c = m_dCoverDn;
	const double dBay = GetDistBayLine(nG);
	const double L = E.GetAt(1).x;
	const double L1 = GetLengthSlabToTaperByDist(TRUE, dBay);
	const double L0 = GetLengthSlabToTaperByDist(FALSE, dBay);
	std::vector<CDPoint> pts;
	pts.emplace_back(E.GetAt(3).x + cS, E.GetAt(3).y + c);
	pts.emplace_back(E.GetAt(2).x - cE, E.GetAt(2).y + c);
	pts.emplace_back(L1, c - T - d.dDs);
	// The haunch of the first (last) cross beam when the slab bottom stays
	// at -T up to it; a girder without that cross section adds none.
	auto addHunch = [&](long nNum) {
		for (CPlateBasicIndex* pBx : p->GetBxList(nG, CRimvoBridge::kBxCrossBeam))
			if (p->GetBxSelfCount(pBx) == nNum)
			{
				const CDPointArray h = GetXyArrSlabHunch(nG, pBx);
				for (INT_PTR i = 0; i < std::min<INT_PTR>(2, h.GetSize()); ++i)
					pts.emplace_back(h.GetAt(i).x, h.GetAt(i).y + c);
				return;
			}
	};
	if (d.nFlagS == 1)
	{
		pts.emplace_back(L1 + 5.0 * d.dDs, c - T);
		addHunch(1);
	}
	else
		pts.emplace_back(L1 + 5.0 * (Hh + d.dDs), c - T + Hh);
	pts.emplace_back(L - L0, c - T - d.dDe);
	if (d.nFlagE == 1)
	{
		pts.emplace_back(L - L0 - 5.0 * d.dDe, c - T);
		addHunch(p->GetQtyCrossSectionTotal(nG) - 2);
	}
	else
		pts.emplace_back(L - L0 - 5.0 * (Hh + d.dDe), c - T + Hh);
	std::stable_sort(pts.begin(), pts.end(), [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
	for (const CDPoint& pt : pts)
		xy.Add(pt);
	return xy;
}

CDPointArray CRimvoData::GetXyArrGuideLineForMainRebar(long nSection, BOOL bUpper) const
{
	CDPointArray xy;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || nSection < SECTION_DAN || nSection > SECTION_PIER)
		return xy;
	if (bUpper)
	{
		// The slab top of the section, as many points as it has.
		std::vector<CDPoint> top = p->GetXySlabAct(GetStationBySection(nSection));
		if (top.empty())
			return xy;
		top.front().x += m_dCoverSd;
		top.back().x -= m_dCoverSd;
		for (const CDPoint& pt : top)
			xy.Add(CDPoint(pt.x, pt.y - m_dCoverUp));
		return xy;
	}
	const double c = m_dCoverDn;
	const long nG = p->GetGirdersu();
	if (nG <= 0)
		return xy;
	CDPoint C[8];
	CPlateBasicIndex* pBx0 = GetBxBySection(nSection, 0);
	if (pBx0 == nullptr)
		return xy;
	p->GetXyFrontCantilever(pBx0, C, TRUE);
	xy.Add(CDPoint(C[0].x + m_dCoverSd, C[0].y + c));
	xy.Add(CDPoint(C[1].x, C[1].y + c));
	xy.Add(CDPoint(C[2].x, C[2].y + c));
	const BOOL bTU = p->IsTUGir();
	for (long g = 0; g < nG - 1; ++g)
	{
		CPlateBasicIndex* pBx = GetBxBySection(nSection, g);
		if (pBx == nullptr)
			continue;
		CDPoint H[10];
		p->GetHunchXyDom(pBx, H, bTU);
		for (int i = 0; i < 10; ++i)
		{
			if (bTU && g == 0 && !(i == 0 || i == 3 || i == 6 || i == 9))
				continue;
			if (bTU && g > 0 && !(i == 6 || i == 9))
				continue;
			xy.Add(CDPoint(H[i].x, H[i].y + c));
		}
	}
	CPlateBasicIndex* pBxL = GetBxBySection(nSection, nG - 1);
	if (pBxL == nullptr)
		return xy;
	p->GetXyFrontCantilever(pBxL, C, FALSE);
	xy.Add(CDPoint(C[2].x, C[2].y + c));
	xy.Add(CDPoint(C[1].x, C[1].y + c));
	xy.Add(CDPoint(C[0].x - m_dCoverSd, C[0].y + c));
	return xy;
}

std::vector<_REBAR_PLAN>* CRimvoData::GetMainRebarArr(BOOL bUpper, long nPos)
{
	const int z = rimvo_guide::PlanZone(nPos);
	return z < 0 ? nullptr : &m_arrRebarPlanMain[z][bUpper ? 0 : 1];
}

std::vector<_REBAR_PLAN>* CRimvoData::GetMainRebarArrAtSkew(BOOL bStt, BOOL bUpper, long nPos)
{
	const int z = rimvo_guide::PlanZone(nPos);
	return z < 0 ? nullptr : &m_arrRebarPlanSkew[bStt ? 0 : 1][z][bUpper ? 0 : 1];
}

std::vector<_REBAR_PLAN>* CRimvoData::GetSabogangArr(BOOL bStt, BOOL bUpper, long nPos)
{
	const int z = rimvo_guide::PlanZone(nPos);
	return z < 0 ? nullptr : &m_arrRebarPlanSabogang[bStt ? 0 : 1][z][bUpper ? 0 : 1];
}

std::vector<_REBAR_PLAN>* CRimvoData::GetMainRebarArrUnderSinChuk(BOOL bUpper, long nPos)
{
	const int z = rimvo_guide::PlanZone(nPos);
	return z < 0 ? nullptr : &m_arrRebarPlanSinchuk[bUpper ? 0 : 1][z];
}

CDPoint CRimvoData::GetCTCRebarAtCB(CPlateBasicIndex* pBx, long& nIndex) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || pBx == nullptr)
		return CDPoint(0.0, 0.0);
	const double g = p->GetBxGirder(pBx), cb = p->GetBxCrossBeamNumber(pBx);
	for (INT_PTR i = 0; i < m_arrKeyBogangCrossBeam.GetSize(); ++i)
	{
		const CDPoint key = m_arrKeyBogangCrossBeam.GetAt(i);
		if (key.x == g && key.y == cb)
		{
			if (i >= m_arrCTCBogangCrossBeam.GetSize())
				break;
			nIndex = static_cast<long>(i);
			return m_arrCTCBogangCrossBeam.GetAt(i);
		}
	}
	return CDPoint(0.0, 0.0);
}

std::vector<double>* CRimvoData::GetBoganRebarArrAtCrossBeam(CDoubleArray& dArr, CPlateBasicIndex* pBx) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetLine() == nullptr || !p->GetCrossBeamInfo(pBx).bHasCrossBeam)
		return nullptr;
	long nIndex = 0;
	const CDPoint e = GetCTCRebarAtCB(pBx, nIndex);
	const double d1 = p->GetLine()->GetDisMatchVerticalByXy(p->GetXyPlanSlabCrossbeamBase(pBx, TRUE));
	const double d2 = p->GetLine()->GetDisMatchVerticalByXy(p->GetXyPlanSlabCrossbeamBase(pBx, FALSE));
	const double mid = (d1 + d2) / 2.0;
	double x = mid - e.y * e.x / 2.0;
	for (long k = 0; k <= e.x; ++k)
	{
		dArr.Add(x);
		x += e.y;
	}
	return nullptr;
}

double CRimvoData::GetLengthCrossBeamHunchRebar(CPlateBasicIndex* pBx, BOOL bStored) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0.0;
	const CRimvoBridge::CrossBeamInfo cb = p->GetCrossBeamInfo(pBx);
	if (!cb.bHasCrossBeam)
		return 0.0;
	if (bStored)
		return m_dLengthC3;
	const CRimvoBridge::SlabDims d = p->GetSlabDims();
	return (d.dRefPos + d.dT - m_dCoverUp - m_dCoverDn + d.dWh + cb.dHalfUpperFlange - m_dCoverSd) * 6.0;
}

// ---- plan bar lines

void CRimvoData::GetTwinVectorArrAtRebarPlan(std::vector<_REBAR_PLAN>& plans, CTwinVectorArray& out) const
{
	rimvo_guide::Extract(plans, out, 0, 0, nullptr, [](const _REBAR_PLAN&, long, long, const char*) { return true; });
}

void CRimvoData::GetTwinVectorArrByCycleAndShape(std::vector<_REBAR_PLAN>& plans, CTwinVectorArray& out,
                                                 long nCycle, long nShape) const
{
	rimvo_guide::Extract(plans, out, nCycle, nShape, nullptr, [](const _REBAR_PLAN& pl, long a, long b, const char*) {
		return pl.m_nCycle == a && pl.m_nShape == b;
	});
}

void CRimvoData::GetTwinVectorArrByCycleAndName(std::vector<_REBAR_PLAN>& plans, CTwinVectorArray& out, long nCycle,
                                                CString sName) const
{
	rimvo_guide::Extract(plans, out, nCycle, 0, sName, [](const _REBAR_PLAN& pl, long a, long, const char* s) {
		return pl.m_nCycle == a && std::strcmp(pl.m_sName, s) == 0;
	});
}

void CRimvoData::GetTwinVectorArrByMultiCycleAndShape(std::vector<_REBAR_PLAN>& plans, CTwinVectorArray& out,
                                                      long nCycleStt, long nCycleEnd, long nShape) const
{
	out.RemoveAll();
	for (const _REBAR_PLAN& pl : plans)
		if (pl.m_nCycle >= nCycleStt && pl.m_nCycle <= nCycleEnd && pl.m_nShape == nShape)
			out.Add(pl.m_tvLine);
}

void CRimvoData::GetTwinVectorArrByMultiCycleAndShape(std::vector<_REBAR_PLAN>& plans, CTwinVectorArray& out,
                                                      long nCycleStt, long nCycleEnd, CString sName) const
{
	out.RemoveAll();
	for (const _REBAR_PLAN& pl : plans)
		if (pl.m_nCycle >= nCycleStt && pl.m_nCycle <= nCycleEnd && std::strcmp(pl.m_sName, sName) == 0)
			out.Add(pl.m_tvLine);
}

double CRimvoData::GetRatioOfPlanMark(CDPointArray arr, int bLeft, double& dPrev) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || arr.GetSize() == 0)
		return rimvo_guide::kNoMark;
	std::vector<CDPoint> pts;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		pts.push_back(arr.GetAt(i));
	std::stable_sort(pts.begin(), pts.end(), [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
	const double dLeft = p->GetDisSlabLeftAct(p->GetSSS(-1, rimvo_query::kSlabStt));
	return rimvo_guide::SpreadRatioOfMark(p, pts.front(), pts.back(), dLeft, m_dCoverSd, bLeft, dPrev);
}

double CRimvoData::GetRatioOfMidPosRebarAtHDan(CTwinVector& tv, double dSta, int bLeft, double& dPrev) const
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return rimvo_guide::kNoMark;
	const CDPoint F(tv.m_v1.x, tv.m_v1.y), L(tv.m_v2.x, tv.m_v2.y);
	return rimvo_guide::SpreadRatioOfMark(p, F, L, p->GetDisSlabLeftAct(dSta), m_dCoverSd, bLeft, dPrev);
}

CDPoint CRimvoData::GetSlopeAtHDanByPos(CDPointArray arr, CDPoint pos) const
{
	for (INT_PTR i = 0; i + 1 < arr.GetSize(); ++i)
	{
		const CDPoint a = arr.GetAt(i), b = arr.GetAt(i + 1);
		if (a.x <= pos.x && pos.x <= b.x)
			return rimvo_query::Unit(b - a);
	}
	return CDPoint(0.0, 0.0);
}

CDPoint CRimvoData::GetMidPointAtPolyLine(CDPointArray arr) const
{
	if (arr.GetSize() == 0)
		return CDPoint(0.0, 0.0);
	const double xm = (arr.GetAt(0).x + arr.GetAt(arr.GetSize() - 1).x) / 2.0;
	for (INT_PTR i = 0; i + 1 < arr.GetSize(); ++i)
	{
		CDPoint out;
		if (GetXySegmentAndLine(arr.GetAt(i), arr.GetAt(i + 1), CDPoint(xm, 0.0), CDPoint(0.0, 1.0), &out))
			return out;
	}
	return CDPoint(0.0, 0.0);
}

std::vector<double> CRimvoData::GetLenArrFromLineArr(CDPointArray arr) const
{
	std::vector<double> out;
	for (INT_PTR i = 0; i + 1 < arr.GetSize(); i += 2)
		out.push_back(rimvo_query::Dist(arr.GetAt(i), arr.GetAt(i + 1)));
	return out;
}

void CRimvoData::GetPointArrInCircle(CDPointArray& arr, CDPoint xyCen, double dRadius) const
{
	CDPointArray kept;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		if (rimvo_query::Dist(arr.GetAt(i), xyCen) < dRadius)
			kept.Add(arr.GetAt(i));
	arr = kept;
}

double CRimvoData::GetPointByOffsetAndCTC(CDPointArray arr, double dPos) const
{
	return GetNearstMidPointAtCTCArr(arr, dPos);
}
