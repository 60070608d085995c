// Lap brackets of the plan's main bars and the stud reinforcement bars at
// the slab ends and the inner supports.

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlanTools.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include "common/geometry/Intersect.h"
#include "common/geometry/VectorArray.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <algorithm>
#include <cmath>

using namespace deck_plan_draw;

namespace deck_plan_joints
{
constexpr double kJointReach = 100.0;  // each candidate bar is lengthened by this at both ends
constexpr double kBracketArm = 20.0;   // model units, not scaled

void ReversePoints(CDPointArray& pts)
{
	for (INT_PTR i = 0, j = pts.GetSize() - 1; i < j; ++i, --j)
	{
		const CDPoint t = pts[i];
		pts[i] = pts[j];
		pts[j] = t;
	}
}

bool SameLevel(double z1, double z2) { return std::fabs(z1 - z2) < kJointLevelTol; }

CPlateGirderApp* GirderOf(CDataManage* pDM, long nG)
{
	CDararIzidurApp* pBridge = pDM != nullptr ? pDM->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return nullptr;
	if (nG < 0 || nG >= pBridge->GetGirdersu())
		nG = -1;
	return pBridge->GetGirder(nG);
}
}  // namespace deck_plan_joints

using namespace deck_plan_joints;

std::vector<CVector> deck_plan_draw::FindPlanJointPoints(const std::vector<_REBAR_PLAN>& list,
                                                         const std::vector<bool>& eligible)
{
	// The bars by level, so that each bar meets only the bars within the
	// level tolerance of its own, taken in list order.
	std::vector<size_t> byZ(list.size());
	for (size_t i = 0; i < list.size(); ++i)
		byZ[i] = i;
	auto zOf = [&](size_t i) { return list[i].m_tvLine.m_v1.z; };
	std::stable_sort(byZ.begin(), byZ.end(), [&](size_t i, size_t j) { return zOf(i) < zOf(j); });
	std::vector<CVector> out;
	std::vector<size_t> same;
	for (size_t b = 0; b < list.size(); ++b)
	{
		const CVector& B1 = list[b].m_tvLine.m_v1;
		const CVector& B2 = list[b].m_tvLine.m_v2;
		const CDPoint t = PlanUnit(CDPoint(B2.x - B1.x, B2.y - B1.y));
		const CDPoint n(-t.y, t.x);
		auto lo = std::lower_bound(byZ.begin(), byZ.end(), B1.z - kJointLevelTol,
		                           [&](size_t i, double z) { return zOf(i) < z; });
		same.clear();
		for (auto it = lo; it != byZ.end() && zOf(*it) <= B1.z + kJointLevelTol; ++it)
			if (SameLevel(zOf(*it), B1.z))
				same.push_back(*it);
		std::sort(same.begin(), same.end());
		for (const CVector& from : {B1, B2})
		{
			for (size_t c : same)
			{
				if (c == b || !eligible[c])
					continue;
				const CVector& C1 = list[c].m_tvLine.m_v1;
				const CVector& C2 = list[c].m_tvLine.m_v2;
				const CDPoint a = PlanSub(CDPoint(C1.x, C1.y), PlanMul(t, kJointReach));
				const CDPoint e = PlanAdd(CDPoint(C2.x, C2.y), PlanMul(t, kJointReach));
				CDPoint hit;
				if (GetXySegmentAndLine(a, e, CDPoint(from.x, from.y), n, &hit) > 0)
				{
					out.push_back(CVector(hit.x, hit.y, C1.z));
					break;
				}
			}
		}
	}
	return out;
}

void CDrawDBBaseRebarPlan::DrawJoint(CDavaro* pDom, std::vector<_REBAR_PLAN>* pList, CPlateBasicIndex* pBxStt,
                                     CPlateBasicIndex* pBxEnd, int bInOrder)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (pDom == nullptr || pList == nullptr || !c.IsValid())
		return;
	const bool bFilter = c.pDeck->IsBridgeHasSlabHunch() &&
	                     (c.pDeck->IsBridgeHasOutBracket() || c.pLink->GetGirdersu() > 1);
	std::vector<bool> eligible(pList->size(), true);
	if (bFilter)
		for (size_t i = 0; i < pList->size(); ++i)
			eligible[i] = (*pList)[i].m_nZone != 0 || (*pList)[i].m_sName.Find("상부") >= 0;
	const std::vector<CVector> pts = FindPlanJointPoints(*pList, eligible);

	std::vector<std::pair<CDPoint, CDPoint>> pairs;
	if (bInOrder)
	{
		for (size_t i = 0; i + 1 < pts.size(); i += 2)
			pairs.emplace_back(CDPoint(pts[i].x, pts[i].y), CDPoint(pts[i + 1].x, pts[i + 1].y));
	}
	else
	{
		// The distinct levels in the order they first occur; each level takes
		// the points within the tolerance of it, sorted by x.
		std::vector<double> levels;
		for (const CVector& v : pts)
			if (std::none_of(levels.begin(), levels.end(), [&](double z) { return SameLevel(z, v.z); }))
				levels.push_back(v.z);
		for (double z : levels)
		{
			std::vector<CDPoint> level;
			for (const CVector& v : pts)
				if (SameLevel(v.z, z))
					level.push_back(CDPoint(v.x, v.y));
			std::stable_sort(level.begin(), level.end(), [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
			for (size_t i = 0; i + 1 < level.size(); i += 2)
				pairs.emplace_back(level[i], level[i + 1]);
		}
	}

	CDavaro dom(pDom);
	if (c.pOpt != nullptr)
		c.pOpt->SetEnvType(&dom, 40, 0, -1);
	const CSupportSide stt(c, pBxStt), end(c, pBxEnd);
	for (const auto& [A, B] : pairs)
	{
		if (stt.LeftOf(A, B, 1) != 0 || end.LeftOf(A, B, 0) == 0 || !c.pDeck->IsDrawMainRebarArea(A, B))
			continue;
		const CDPoint d = PlanSub(B, A);
		const double th = std::atan2(d.y, d.x);
		const double q = M_PI / 4.0;
		const CDPoint a1 = PlanAdd(A, CDPoint(kBracketArm * std::cos(th - q), kBracketArm * std::sin(th - q)));
		const CDPoint b1 = PlanAdd(B, CDPoint(kBracketArm * std::cos(th - 3 * q), kBracketArm * std::sin(th - 3 * q)));
		dom.LineTo(A, a1);
		dom.LineTo(a1, b1);
		dom.LineTo(b1, B);
	}
	*pDom << dom;
}

void CDrawDBBaseRebarPlan::DrawStudBogangRebarByJigan(CDavaro* pDom, long nJigan)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	if (pDom == nullptr || !c.IsValid())
		return;
	const long nSpans = c.pLink->GetQtyJigan();
	if (nJigan < 0 || nJigan >= nSpans)
		return;
	const long nG = c.pLink->GetGirdersu();
	CDavaro dom(pDom);
	if (c.pOpt != nullptr)
		c.pOpt->SetEnvType(&dom, 11, 0, -1);
	const bool bOdd = nG % 2 == 1;
	auto isMiddle = [&](long g) { return bOdd && g == nG / 2; };
	if (nJigan == 0 || nJigan == nSpans - 1)
	{
		for (long g = nG / 2; g < nG; ++g)
		{
			if (nJigan == 0 || nSpans == 1)
			{
				if (!isMiddle(g))
					DrawStudBogangRebarAtDanbu(&dom, g, 1, 1);
				DrawStudBogangRebarAtDanbu(&dom, g, 0, 1);
			}
			if (nJigan == nSpans - 1 || nSpans == 1)
			{
				if (!isMiddle(g))
					DrawStudBogangRebarAtDanbu(&dom, g, 1, 0);
				DrawStudBogangRebarAtDanbu(&dom, g, 0, 0);
			}
		}
	}
	if (nSpans > 1)
	{
		for (long g = nG / 2; g < nG; ++g)
		{
			if (!isMiddle(g))
			{
				DrawStudBogangRebarAtCenJijum(&dom, g, 1, nJigan, 1);
				DrawStudBogangRebarAtCenJijum(&dom, g, 1, nJigan, 0);
			}
			DrawStudBogangRebarAtCenJijum(&dom, g, 0, nJigan, 1);
			DrawStudBogangRebarAtCenJijum(&dom, g, 0, nJigan, 0);
		}
	}
	*pDom << dom;
}

void CDrawDBBaseRebarPlan::DrawStudBogangRebarAtDanbu(CDavaro* pDom, long nG, int bSide, int bStt)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	CPlateGirderApp* pGir = GirderOf(m_pDataManage, nG);
	if (pDom == nullptr || !c.IsValid() || pGir == nullptr || !c.pDeck->m_bInstallShearBar)
		return;
	CSupportRFBarSet& set = c.pDeck->m_SupportRFBarSetDan;
	if (set.GetSize() == 0)
		return;
	const CDPointArray row = c.pDeck->GetPosFirstStud();
	double dis[20] = {};
	c.pLink->GetStudSpacings(nG, dis);
	const CPlateSangSeDo* pSangse = pGir->GetSangse();
	const double dFirst = pSangse != nullptr ? pSangse->m_dStudZone[0] : 0.0;
	const double dStep = pSangse != nullptr ? pSangse->GetStudMinSpace() : 0.0;
	const SLABGIRDERSHOE kind = bStt ? OFF_STT_GIRDER : OFF_END_GIRDER;
	const double S0 = pGir->GetSSS(kind);
	const CDPoint vSkew = pGir->GetAAA(kind);
	const double a = bStt ? 1.0 : -1.0;
	const double s = bSide ? -1.0 : 1.0;
	const double W = pGir->GetWidthFlangeUpper(pGir->GetBxByStation(S0));
	// The first stud stands its edge distance in from the flange edge.
	const double r = -W / 2.0 + dis[0];
	// Stations are the girder's: across is taken on the girder's own alignment.
	const CLineInfo* pLine = pGir->GetLine() != nullptr ? pGir->GetLine() : c.pLine;
	double d = dFirst;
	CDavaro dom(pDom);
	for (int i = 0; i < set.GetSize(); ++i)
	{
		if (i > 0)
			d += dStep;
		const double Si = pGir->GetStationByActLength(S0, a * d, 0.0);
		const CDPoint v = pGir->GetAngleOffset(S0, vSkew, a * d);
		const CDPoint P0 = pGir->GetXyGirderDis(Si, s * r, v);
		const CDPoint az = pLine->GetAngleAzimuth(Si);
		const CDPoint across = bSide ? CDPoint(az.y, -az.x) : CDPoint(-az.y, az.x);
		CDPointArray pts;
		pts.Add(P0);
		for (INT_PTR k = 1; k < row.GetSize(); ++k)
			pts.Add(PlanAdd(P0, PlanMul(across, row[k].y)));
		if (!bSide)
			ReversePoints(pts);
		CSupportRFBar bar(*set.GetAt(i));
		bar.SetPosStud(pts);
		bar.DrawRebar(&dom);
	}
	*pDom << dom;
}

void CDrawDBBaseRebarPlan::DrawStudBogangRebarAtCenJijum(CDavaro* pDom, long nG, int bSide, long nJigan, int bStt)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	CPlateGirderApp* pGir = GirderOf(m_pDataManage, nG);
	if (pDom == nullptr || !c.IsValid() || pGir == nullptr || !c.pDeck->m_bInstallShearBar)
		return;
	CSupportRFBarSet& set = c.pDeck->m_SupportRFBarSetCen;
	const int m = set.GetSize();
	const long nSpans = c.pLink->GetQtyJigan();
	if (m == 0 || nJigan < 0 || nJigan >= nSpans)
		return;
	const double S0 = pGir->GetStationOnJijum(bStt ? nJigan : nJigan + 1);
	const double L = PlanLen(PlanSub(set.GetAt(m - 1)->GetCalcStudCenter(), set.GetAt(0)->GetCalcStudCenter()));
	if (L == 0.0)
		return;
	int iFrom = 0, iTo = -1;
	double d = 0.0;
	if (bStt && nJigan > 0)
	{
		iFrom = m / 2;
		iTo = m - 1;
		d = PlanLen(PlanSub(set.GetAt(0)->GetCalcStudCenter(), set.GetAt(m / 2)->GetCalcStudCenter())) - L / 2.0;
	}
	else if (!bStt && nJigan < nSpans - 1)
	{
		iFrom = 0;
		iTo = m / 2 - 1;
		d = -L / 2.0;
	}
	if (iTo < iFrom)
		return;
	const CDPointArray row = c.pDeck->GetPosFirstStud();
	double dis[20] = {};
	c.pLink->GetStudSpacings(nG, dis);
	const CPlateSangSeDo* pSangse = pGir->GetSangse();
	const double dStep = pSangse != nullptr ? pSangse->GetStudMinSpace() : 0.0;
	const double W = pGir->GetWidthFlangeUpper(pGir->GetBxByStation(S0));
	// The first stud stands its edge distance in from the flange edge.
	const double r = -W / 2.0 + dis[0];
	const double s = bSide ? -1.0 : 1.0;
	CDavaro dom(pDom);
	for (int i = iFrom; i <= iTo; ++i)
	{
		if (i > iFrom)
			d += dStep;
		const double Si = pGir->GetStationByActLength(S0, d, 0.0);
		CDPointArray pts;
		for (INT_PTR k = 0; k < row.GetSize(); ++k)
			pts.Add(pGir->GetXyGirderDis(Si, s * (r - row[k].y), CDPoint(0.0, 1.0)));
		if (!bSide)
			ReversePoints(pts);
		CSupportRFBar bar(*set.GetAt(i));
		bar.SetPosStud(pts);
		bar.DrawRebar(&dom);
	}
	*pDom << dom;
}
