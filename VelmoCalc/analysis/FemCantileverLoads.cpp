// The deck cantilever model's load placement and its dead, crowd, wind and
// collision cases.  Positions are metres from the left slab edge; loads kN
// per metre of bridge; member loads at relative positions.

#include "VelmoCalc/analysis/FemCantileverCalc.h"
#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/FrameLoadPlace.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <Kelvo/FEMManage.h>
#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>
#include <Trasso/LineSplit.h>

#include <algorithm>
#include <cmath>

namespace fem_cantilever_loads
{
constexpr double kMm = 1000.0;
constexpr double kUnitWeight = 1.0e6;
constexpr long kRoad = 0, kBarrier = 1, kMedian = 2, kWalk = 3;
}  // namespace fem_cantilever_loads

void CFemCantileverCalc::OpenCase(CFEMManage* pFEM, long nLC, const CString& szName, bool bDead)
{
	pFEM->MakeElementLoadForce((int)nLC + 1);
	pFEM->m_szLCName.SetAtGrow(nLC, szName);
	if (bDead)
		pFEM->m_szLCNameDead.Add(szName);
}

double CFemCantileverCalc::GetElemLength(CFEMManage* pFEM, long nElem) const
{
	CElement* p = pFEM && nElem >= 0 ? pFEM->GetElement((WORD)nElem) : nullptr;
	if (!p)
		return 0.0;
	const CVector a = pFEM->GetJoint(p->m_nJStt)->m_vPoint, b = pFEM->GetJoint(p->m_nJEnd)->m_vPoint;
	return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

long CFemCantileverCalc::GetLoadApplyMemberCount(CFEMManage* pFEM) const
{
	return frame_load_place::DeckElementCount(pFEM);
}

BOOL CFemCantileverCalc::IsLeft(CPlateBasicIndex* pBx, double x) const
{
	CDararIzidurApp* pBridge = GetBridge();
	return !pBridge || !pBx || x <= pBridge->GetWidthSlabDom(pBx) / 1000.0 / 2.0;
}

double CFemCantileverCalc::GetWindLoad(double B, double D, double H) { return CFemHLLCalc::GetWindLoad(B, D, H); }

void CFemCantileverCalc::SetWindLoadForce(long nJijum)
{
	CFemHLLCalc hll(m_pDataManage, m_pCalcStd);
	hll.SetWindLoadForce(nJijum);
}

void CFemCantileverCalc::AddTrapForceAtLeft(CFEMManage* pFEM, double x1, double x2, double w1, double w2, long nLC,
                                            CString szName, CString szGroup, int bRelative)
{
	frame_load_place::AddTrapForce(pFEM, x1, x2, w1, w2, nLC, szName, szGroup, bRelative,
	                               pFEM ? pFEM->GetElementSize() : 0);
}

void CFemCantileverCalc::AddPointForceAtLeft(CFEMManage* pFEM, double x, CVector vForce, long nLC, CString szName,
                                             CString szGroup)
{
	double r = 0.0;
	if (CLoadForce* p = frame_load_place::LoadAt(pFEM, x, GetLoadApplyMemberCount(pFEM), nLC, 1, r))
		p->SetDistForce(r, vForce, szName, 1, szGroup);
}

BOOL CFemCantileverCalc::AddUnitPointForceAtLeft(CFEMManage* pFEM, double x, long nLC, CString szName,
                                                 CString szGroup, double dMagnitude)
{
	double r = 0.0;
	CLoadForce* p = frame_load_place::LoadAt(pFEM, x, pFEM ? pFEM->GetElementSize() : 0, nLC, 1, r);
	if (!p)
		return FALSE;
	p->SetDistForce(r, CVector(0, 0, -dMagnitude), szName, 1, szGroup);
	return TRUE;
}

BOOL CFemCantileverCalc::AddUnitTrapForceAtLeft(CFEMManage* pFEM, double x1, double x2, long nLC, CString szName,
                                                CString szGroup)
{
	// The unit strip is laid on the slab members alone, which come first.
	frame_load_place::AddTrapForce(pFEM, x1, x2, -1.0, -1.0, nLC, szName, szGroup, 1, GetLoadApplyMemberCount(pFEM));
	return FALSE;
}

long CFemCantileverCalc::GetElementIndexFromDistance(CFEMManage* pFEM, double x)
{
	const long m = GetLoadApplyMemberCount(pFEM);
	for (long e = 0; e < m; ++e)
		if (pFEM->GetJoint(pFEM->GetElement((WORD)e)->m_nJEnd)->m_vPoint.x >= x)
			return e;
	return -1;
}

void CFemCantileverCalc::MakeSlabSelfLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC)
{
	(void)pBx;
	CCalcData* pCalc = GetCalcData();
	if (!pFEM || !pCalc)
		return;
	const double g =
	    hll_input::ConcUnitWeight(pCalc, m_pDataManage->GetSteelUWeight()->m_dReinforcedConcrete) * 1.0e6;
	OpenCase(pFEM, nLC, "WEIGHT", true);
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		if (pElem->m_nKind != 0)
			continue;
		const double tI = pFEM->GetJoint(pElem->m_nJStt)->m_dSlabThick;
		const double tJ = pFEM->GetJoint(pElem->m_nJEnd)->m_dSlabThick;
		if (CLoadForce* p = pElem->GetLoadForce(nLC))
			p->SetLoadForce(0.0, 1.0, CVector(0, 0, -g * tI), CVector(0, 0, -g * tJ), CVector(), CVector(), "WEIGHT",
			                CVector(), 1, 0, "합성전 고정하중", 1);
	}
	++nLC;
	pFEM->AddCombo("BEFORE", "WEIGHT", 0, 0, 1.0, 0);
}

void CFemCantileverCalc::MakePostSelfLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC)
{
	using namespace fem_cantilever_loads;
	using namespace hll_input;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (!pFEM || !pBx || !pBridge || !pCalc)
		return;
	CSteelUWeight* pUW = m_pDataManage->GetSteelUWeight();
	const CString szGroup = "합성후 고정하중";
	long nOpen = -1;
	auto open = [&](const char* szName) {
		if (nOpen >= 0)
			return;
		nOpen = nLC;
		OpenCase(pFEM, nLC, szName, true);
		pFEM->AddCombo("AFTER", szName, 0, 0, 1.0, 0);
	};
	auto close = [&]() {
		if (nOpen >= 0)
			++nLC;
		nOpen = -1;
	};
	const long nNode = pBridge->GetQtyHDanNode();
	// Barriers and medians at their centroids.
	long k = 0;
	double gamma = 0.0, x = 0.0;
	for (long i = 0; i < nNode; ++i)
	{
		const long t = pBridge->GetValueTypeHDan(i, 1);
		if (t != kRoad && t != kWalk && k < pBridge->GetGuardFencesu())
			if (CCentSeparation* pG = pBridge->GetGuardFence(k++))
			{
				if (t == kBarrier)
					gamma = pCalc->m_nUnitWtBarrier ? pUW->m_dPlainConcrete : pUW->m_dReinforcedConcrete;
				else if (t == kMedian)
					gamma = pCalc->m_nUnitWtMedian ? pUW->m_dPlainConcrete : pUW->m_dReinforcedConcrete;
				open("CURB");
				// The base starts D1 from the segment's start (on the roadway
				// side of a right barrier); the centroid counts from the base.
				AddPointForceAtLeft(pFEM, x + (pG->m_D1 + pG->GetDistCentroid()) / kMm,
				                    CVector(0, 0, -pG->GetArea() * gamma), nOpen,
				                    "CURB", szGroup);
			}
		x += pBridge->GetLengthHDanDom(pBx, i) / kMm;
	}
	close();
	// Walls and railings at their distances from their own slab edges.
	const long m = GetLoadApplyMemberCount(pFEM);
	const double xRight = m > 0 ? pFEM->GetJoint(pFEM->GetElement((WORD)(m - 1))->m_nJEnd)->m_vPoint.x : 0.0;
	auto attach = [&](const char* szName, BOOL bL, double wL, double dL, BOOL bR, double wR, double dR) {
		for (int s = 0; s < 2; ++s)
		{
			if (!(s == 0 ? bL : bR))
				continue;
			const double xa = s == 0 ? dL / kMm : xRight - dR / kMm;
			const long e = GetElementIndexFromDistance(pFEM, xa);
			if (e < 0)
				continue;
			open(szName);
			CElement* pElem = pFEM->GetElement((WORD)e);
			const double xi = pFEM->GetJoint(pElem->m_nJStt)->m_vPoint.x;
			const double xj = pFEM->GetJoint(pElem->m_nJEnd)->m_vPoint.x;
			if (CLoadForce* p = pElem->GetLoadForce(nOpen))
				p->SetDistForce((xa - xi) / (xj - xi), CVector(0, 0, -(s == 0 ? wL : wR) / kMm), szName, 1, szGroup);
		}
		close();
	};
	attach("S-WALL", IsSoundWall(pCalc, 0), SoundWallWeight(pCalc, 0), SoundWallDist(pCalc, 0), IsSoundWall(pCalc, 1),
	       SoundWallWeight(pCalc, 1), SoundWallDist(pCalc, 1));
	attach("FENCE", IsRailing(pCalc, 0), RailingWeight(pCalc, 0), RailingDist(pCalc, 0), IsRailing(pCalc, 1),
	       RailingWeight(pCalc, 1), RailingDist(pCalc, 1));
	// Pavement over the roadway nodes (the node test of the original
	// compared with a type no input produces, so the deck never carried it).
	const double wPave = -PaveUnitWeight(pCalc, pUW->m_dPave) * kUnitWeight * (pBridge->GetThickPave() / kMm);
	x = 0.0;
	for (long i = 0; i < nNode; ++i)
	{
		const double w = pBridge->GetLengthHDanDom(pBx, i) / kMm;
		if (pBridge->GetValueTypeHDan(i, 1) == kRoad)
		{
			open("PAVE");
			AddTrapForceAtLeft(pFEM, x, x + w, wPave, wPave, nOpen, "PAVE", szGroup, 1);
		}
		x += w;
	}
	close();
	x = 0.0;
	for (long i = 0; i < nNode; ++i)
	{
		const double w = pBridge->GetLengthHDanDom(pBx, i) / kMm;
		if (pBridge->GetValueTypeHDan(i, 1) == kWalk)
		{
			open("WALKWAY");
			const int s = IsLeft(pBx, x + w) ? 0 : 1;
			const double t1 = -WalkwayT1(pCalc, s) * kMm, t2 = -WalkwayT2(pCalc, s) * kMm;
			AddTrapForceAtLeft(pFEM, x, x + w, s == 0 ? t1 : t2, s == 0 ? t2 : t1, nOpen, "WALKWAY", szGroup, 1);
		}
		x += w;
	}
	close();
}

void CFemCantileverCalc::MakePeopleLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC)
{
	CDararIzidurApp* pBridge = GetBridge();
	if (!pFEM || !pBx || !pBridge)
		return;
	const long nNode = pBridge->GetQtyHDanNode();
	double x = 0.0;
	for (long i = 0; i < nNode; ++i)
	{
		const double w = pBridge->GetLengthHDanDom(pBx, i) / 1000.0;
		if (pBridge->GetValueTypeHDan(i, 1) == 3)
		{
			// Named for the side of the slab the walkway stands on, as its
			// weight in "WALKWAY" takes its side: the left or right crowd of
			// the deck design and its report.
			const char* szName = IsLeft(pBx, x + w) ? "L-PEOPLE" : "R-PEOPLE";
			OpenCase(pFEM, nLC, szName, false);
			AddTrapForceAtLeft(pFEM, x, x + w, -deck_record::kCrowdLoad, -deck_record::kCrowdLoad,
			                   nLC, szName, "활하중", 1);
			++nLC;
		}
		x += w;
	}
}

void CFemCantileverCalc::MakeWindLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC)
{
	using namespace hll_input;
	(void)pBx;
	CCalcData* pCalc = GetCalcData();
	if (!pFEM || !pCalc)
		return;
	SetWindLoadForce(0);
	const long m = GetLoadApplyMemberCount(pFEM);
	const long nRight = m > 0 ? pFEM->GetElement((WORD)(m - 1))->m_nJEnd : 0;
	const BOOL bL = IsSoundWall(pCalc, 0), bR = IsSoundWall(pCalc, 1);
	// Each wind acts at the middle of its loaded depth, M / F above the
	// slab line: at the slab-edge joint it is the force with the moment M
	// about y (right-handed, r x F), the whole depth's wind as the wall's.
	// Every wind case enters the envelope "WIND" that the deck design and the
	// cantilever tables read: one wall's two wind directions, or the outward
	// wind of each of two walls.  A case left out of it would be solved and
	// never designed for.
	auto add = [&](const char* szName, long nJoint, int nF, int nM) {
		OpenCase(pFEM, nLC, szName, false);
		if (CLoadForceJoint* p = pFEM->GetJoint((WORD)nJoint)->GetLoadForce(nLC))
			p->SetLoadForce(szName, CVector(WindResult(pCalc, nF, 0), 0, 0), CVector(0, WindResult(pCalc, nM, 0), 0),
			                CVector(), "풍하중");
		pFEM->AddCombo("WIND", szName, 1, 0, 1.0, 0);
		++nLC;
	};
	if (bL && !bR)
	{
		add("LLWIND", 0, WIND_F_LL, WIND_M_LL);
		add("LRWIND", 0, WIND_F_LR, WIND_M_LR);
	}
	else if (bR && !bL)
	{
		add("RRWIND", nRight, WIND_F_RR, WIND_M_RR);
		add("RLWIND", nRight, WIND_F_RL, WIND_M_RL);
	}
	else if (bL && bR)
	{
		add("LLWIND", 0, WIND_F_LL, WIND_M_LL);
		add("RRWIND", nRight, WIND_F_RR, WIND_M_RR);
	}
}

double CFemCantileverCalc::GetRadius()
{
	CDararIzidurApp* pBridge = GetBridge();
	CLineInfoApp* pApp = m_pDataManage ? m_pDataManage->GetLineInfoApp() : nullptr;
	CLineInfo* pLine = pApp ? pApp->GetLine(0) : nullptr;
	if (!pBridge || !pLine)
		return 0.0;
	const double dStt = pBridge->GetStationBridgeStt(), dEnd = pBridge->GetStationBridgeEnd();
	double dBest = 0.0;
	bool bAny = false;
	for (long i = 0; i < pLine->GetQtyIp(); ++i)
	{
		CLineSplit* pSplit = pLine->GetLineSplitByIp(i);
		if (!pSplit || pSplit->GetRadius_Split() <= 0.0)
			continue;
		double s1 = 0.0, s2 = 0.0;
		pLine->GetStationMatchByXyAndAngle(pSplit->GetXyBc(), CDPoint(0, 1), s1);
		pLine->GetStationMatchByXyAndAngle(pSplit->GetXyEc(), CDPoint(0, 1), s2);
		if (!(s1 > 0.0 && s2 > 0.0))
			continue;
		const bool bTouch = (s1 <= dStt && dStt <= s2) || (s1 <= dEnd && dEnd <= s2) || (dStt <= s1 && dEnd >= s2);
		if (!bTouch)
			continue;
		const double r = pSplit->GetRadius_Split() / 1000.0;
		if (!bAny || std::fabs(r) < std::fabs(dBest))
			dBest = r;
		bAny = true;
	}
	return dBest;
}

void CFemCantileverCalc::MakeCrashLoad(CFEMManage* pFEM, CPlateBasicIndex* pBx, long& nLC)
{
	using namespace hll_input;
	(void)pBx;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (!pFEM || !pBridge || !pCalc)
		return;
	CCentSeparation *pLeft = nullptr, *pRight = nullptr;
	for (long k = 0; k < pBridge->GetGuardFencesu(); ++k)
		if (CCentSeparation* p = pBridge->GetGuardFence(k))
		{
			if (p->m_strType == "방호벽(좌)" && !pLeft)
				pLeft = p;
			if (p->m_strType == "방호벽(우)" && !pRight)
				pRight = p;
		}
	const long m = GetLoadApplyMemberCount(pFEM);
	const long nRight = m > 0 ? pFEM->GetElement((WORD)(m - 1))->m_nJEnd : 0;
	const double dRadius = GetRadius();
	for (int s = 0; s < 2; ++s)
	{
		CCentSeparation* pG = s == 0 ? pLeft : pRight;
		// Outward: to the left at the left edge, to the right at the right.
		const double sgn = s == 0 ? -1.0 : 1.0;
		CVector vF, vM;
		if (deck_record::Walkway(pCalc, s) && (IsRailing(pCalc, s) || pG))
		{
			// A walkway edge: the crowd's thrust on its railing (or on the
			// barrier's top without one), outward and downward in the
			// frame's plane, with the deck design's forces; its moment about
			// y at the slab edge is H times the push.
			const double dRailing = IsRailing(pCalc, s) ? RailingHeight(pCalc, s) : 0.0;
			const double H = (dRailing + (pG ? pG->GetHeight() : 0.0)) / 1000.0;
			const double dH = deck_record::RailHoriForce(pCalc, s), dV = deck_record::RailVertForce(pCalc, s);
			vF = CVector(sgn * dH, 0.0, -dV);
			vM = CVector(0.0, sgn * dH * H, 0.0);
		}
		else if (pG)
		{
			// Vehicles strike a barrier that no walkway keeps them from, with
			// the deck design's force and height: Pco at 1.0 m above the
			// pavement or 10 kN/m at the barrier's top, whichever governs.
			const deck_record::BarrierCollision c =
			    deck_record::CollisionOfBarrier(pCalc, s, pCalc->m_dDesignSpeed, pG->GetHeight(), pBridge->GetThickPave(), dRadius);
			vF = CVector(sgn * c.dForce, 0.0, 0.0);
			vM = CVector(0.0, sgn * c.Moment(), 0.0);
		}
		else
			continue;
		const char* szName = s == 0 ? "LRACRASH" : "RRACRASH";
		OpenCase(pFEM, nLC, szName, false);
		if (CLoadForceJoint* p = pFEM->GetJoint((WORD)(s == 0 ? 0 : nRight))->GetLoadForce(nLC))
			p->SetLoadForce(szName, vF, vM, CVector(), "충돌하중");
		pFEM->AddCombo("CRASH", szName, 1, 0, 1.0, 0);
		++nLC;
	}
}
