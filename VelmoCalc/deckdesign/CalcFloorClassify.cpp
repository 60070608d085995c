#include "VelmoCalc/deckdesign/CalcFloor.h"

#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelUWeight.h"

namespace calc_floor_classify
{
constexpr long kNoGuard = 99;
constexpr long kNotSupported = 100;
constexpr long kCases = 20;
// Section types of the cross section.
constexpr long kHDanBarrier = 1;
constexpr long kHDanMedian = 2;
constexpr long kHDanWalkway = 3;

// A barrier profile seen from the slab edge: runs w[0..4] are W1..W5 on the
// left edge and W5..W1 on the right edge (the profile mirrored); h[0..2] are
// H1..H3 on both.
struct Profile
{
	double w[5];
	double h[3];
	double dWidth;
	bool Pos(int i) const { return w[i - 1] > 0.0; }
	bool Zero(int i) const { return w[i - 1] == 0.0; }
	bool HPos(int i) const { return h[i - 1] > 0.0; }
	bool HZero(int i) const { return h[i - 1] == 0.0; }
};

Profile ProfileOf(const CCentSeparation& g, bool bLeft)
{
	Profile p{};
	const double w[5] = {g.m_W1, g.m_W2, g.m_W3, g.m_W4, g.m_W5};
	for (int i = 0; i < 5; ++i)
		p.w[i] = bLeft ? w[i] : w[4 - i];
	p.h[0] = g.m_H1;
	p.h[1] = g.m_H2;
	p.h[2] = g.m_H3;
	p.dWidth = g.GetWidth();
	return p;
}

// The reduced type-7 profile (W3, W4 with H3 only, as seen from the edge).
bool IsReducedType7(const Profile& p)
{
	return p.Pos(3) && p.Pos(4) && p.Zero(5) && p.Zero(1) && p.Zero(2) && p.HZero(1) && p.HZero(2) && p.HPos(3);
}

// The profile type by the first matching row; 100 when none matches.
long Classify(const Profile& p)
{
	bool bAllZero = true;
	bool bOneRun = false;
	for (double w : p.w)
	{
		bAllZero = bAllZero && w == 0.0;
		bOneRun = bOneRun || w == p.dWidth;
	}
	const bool bNoOuter = p.Zero(1) && p.Zero(2);
	if (bAllZero)
		return 0;
	if (p.Pos(3) && p.Pos(4) && p.Pos(5) && bNoOuter && p.HPos(1) && p.HPos(2) && p.HPos(3))
		return 1;
	if (p.Pos(3) && p.Pos(4) && p.Zero(5) && bNoOuter && p.HPos(3) && (p.HPos(1) || p.HPos(2)))
		return 2;
	if (p.Pos(3) && p.Pos(5) && p.Zero(4) && bNoOuter && p.HPos(1) && p.HPos(2) && p.HPos(3))
		return 3;
	if (bOneRun)
		return 4;
	if (p.Pos(1) && p.Pos(2) && p.Pos(3) && p.Pos(4) && p.Pos(5) && p.HPos(1) && p.HPos(2) && p.HPos(3))
		return 5;
	const bool bRow678 = p.Pos(3) && p.Pos(5) && p.Zero(4) && bNoOuter;
	if (bRow678 && p.HZero(1) && p.HPos(2) && p.HPos(3))
		return 6;
	if (bRow678 && p.HZero(1) && p.HPos(2) && p.HZero(3))
		return 7;
	if (IsReducedType7(p))
		return 7;
	if (bRow678 && p.HPos(1) && p.HZero(2) && p.HPos(3))
		return 8;
	return kNotSupported;
}

// Turns the reduced type-7 profile into the ordinary type-7 outline (the
// same shape): the inner run moves to the outer place, H3 to H2.
void RewriteReducedType7(CCentSeparation& g, bool bLeft)
{
	if (bLeft)
	{
		g.m_W5 = g.m_W4;
		g.m_W4 = 0.0;
	}
	else
	{
		g.m_W1 = g.m_W2;
		g.m_W2 = 0.0;
	}
	g.m_H2 = g.m_H3;
	g.m_H3 = 0.0;
}
}  // namespace calc_floor_classify

long CCalcFloor::GetGuardWallType(long nEdge)
{
	using namespace calc_floor_classify;
	m_nTypeHDanOuter = 0;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr || (nEdge != 0 && nEdge != 1))
		return kNotSupported;
	const bool bLeft = nEdge == 0;
	CCentSeparation* pGuard = pBridge->GetCurGuardWall(bLeft ? 0 : 2);
	if (pGuard == nullptr)
	{
		GetAppConcreteEC(0);
		return kNoGuard;
	}
	const long nSeg = bLeft ? 0 : pBridge->GetQtyHDanNode() - 1;
	if (nSeg < 0)
		return kNoGuard;
	m_nTypeHDanOuter = pBridge->GetValueTypeHDan(nSeg, 1);
	GetAppConcreteEC(m_nTypeHDanOuter);
	if (!pBridge->IsGuard(nSeg, 1))
		return kNoGuard;
	const Profile p = ProfileOf(*pGuard, bLeft);
	const long nType = Classify(p);
	if (nType == 7 && IsReducedType7(p))
		RewriteReducedType7(*pGuard, bLeft);
	return nType;
}

void CCalcFloor::GetAppConcreteEC(long nTypeHDan)
{
	using namespace calc_floor_classify;
	CSteelUWeight* pUW = m_pDataManage ? m_pDataManage->GetSteelUWeight() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pUW == nullptr || pCalc == nullptr)
		return;
	const bool bPlain = (nTypeHDan == kHDanBarrier && deck_record::PlainConcBarrier(pCalc)) ||
	                    (nTypeHDan == kHDanMedian && deck_record::PlainConcMedian(pCalc));
	m_dUnitWeightConc = bPlain ? pUW->m_dPlainConcrete : pUW->m_dReinforcedConcrete;
}

long CCalcFloor::SetFloorStatus(long nCase)
{
	using namespace calc_floor_classify;
	namespace rec = deck_record;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr || nCase < 0 || nCase >= kCases)
		return 0;
	CPlateGirderApp* pRef = pBridge->GetGirder(-1);
	CPlateBasicIndex* pBx = pRef != nullptr ? pRef->GetCrossBxAtMinFlangeWidth() : nullptr;
	if (pBx == nullptr)
		return 0;
	const CCentSeparation* pLeft = pBridge->GetCurGuardWall(0);
	const CCentSeparation* pMedian = pBridge->GetCurGuardWall(1);
	const CCentSeparation* pRight = pBridge->GetCurGuardWall(2);
	auto width = [](const CCentSeparation* g) { return g != nullptr ? g->GetWidth() : 0.0; };
	const long n = pBridge->GetQtyHDanNode();
	auto type = [&](long i) { return i >= 0 && i < n ? pBridge->GetValueTypeHDan(i, 1) : 0; };
	long nCount = 0;
	double S = 0.0;
	for (long i = 0; i < n; ++i)
	{
		const double w = pBridge->GetLengthHDanDom(pBx, i);
		S += w;
		if (pBridge->IsGuard(i, 1))
		{
			if (i == 0)
			{
				rec::Barrier(pCalc, 0) = 1;
				rec::BarrierEnd(pCalc, 0, nCase) = S / 1000.0;
				rec::BarrierSta(pCalc, 0, nCase) = (pLeft != nullptr ? pLeft->m_D1 : 0.0) / 1000.0;
				rec::BarrierWidth(pCalc, 0) = width(pLeft) / 1000.0;
				++nCount;
			}
			else if (i == n - 1)
			{
				rec::Barrier(pCalc, 1) = 1;
				rec::BarrierEnd(pCalc, 1, nCase) = (S - (w - width(pRight))) / 1000.0;
				rec::BarrierSta(pCalc, 1, nCase) = (S - w) / 1000.0;
				rec::BarrierWidth(pCalc, 1) = width(pRight) / 1000.0;
				++nCount;
			}
			else if (type(i - 1) != kHDanBarrier && type(i + 1) != kHDanBarrier)
			{
				rec::Barrier(pCalc, 2) = 1;
				rec::BarrierEnd(pCalc, 2, nCase) = S / 1000.0;
				rec::BarrierSta(pCalc, 2, nCase) = (S - w) / 1000.0;
				rec::BarrierWidth(pCalc, 2) = width(pMedian) / 1000.0;
				++nCount;
			}
		}
		if (type(i) != kHDanWalkway)
			continue;
		if (i == 1)
		{
			rec::Walkway(pCalc, 0) = 1;
			rec::Walkway2(pCalc, 0) = 1;
			rec::WalkwayEnd(pCalc, 0, nCase) = S / 1000.0;
			rec::WalkwaySta(pCalc, 0, nCase) = (S - w) / 1000.0;
			rec::WalkwayWidth(pCalc, 0) = w / 1000.0;
			rec::BarrierWidth(pCalc, 0) = width(pLeft) / 1000.0;
		}
		if (i == n - 2)
		{
			// Three sections: the walkway is the left one already.
			const int nOn = n == 3 ? 0 : 1;
			rec::Walkway(pCalc, 1) = nOn;
			rec::Walkway2(pCalc, 1) = nOn;
			rec::WalkwayEnd(pCalc, 1, nCase) = S / 1000.0;
			rec::WalkwaySta(pCalc, 1, nCase) = (S - w) / 1000.0;
			rec::WalkwayWidth(pCalc, 1) = w / 1000.0;
		}
	}
	rec::FloorStatus(pCalc) = 1;
	return nCount;
}
