#include "VelmoCalc/deckdesign/CalcFloor.h"

#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/Rounding.h"

#include <algorithm>

namespace calc_floor_loads
{
using deck_record::kCrowdLoad;
// Distribution width of a wheel on no lever (m).
constexpr double kWidthNoLever = 1.14;
// The second wheel of the truck stands this far nearer the design section (m).
constexpr double kWheelBase = 1.8;
// Centrifugal force acts this high above the deck (m); the tank and trailer run at this speed (km/h).
constexpr double kCentrifugalHeight = 1.8;
constexpr double kHeavyLoadSpeed = 40.0;
// Distribution width of a wheel on the slab between the girders for the
// centrifugal load: E = 2.4 L / (L + 0.6) (m).  The text prints the factor
// from the stored base P as P / 10000, so the base kept is 24000 N.
constexpr double kCentreWidthFactor = 2.4;
constexpr double kWidthBaseDivisor = 10000.0;
// Wind pressure on the barrier, kN/m².
constexpr double kWindPressure = 3.0;

// The cantilever of an edge at its design section: the girder's cross beam
// with the narrowest flange, the flange outstand p, the web tw, the distance
// c0 from the design section (b / 4 off the axis of a turnover girder) to the
// slab edge and the width of the edge's
// outermost transverse section (dom, 0 without a barrier record).
struct Edge
{
	CPlateBasicIndex* pBx = nullptr;
	CCentSeparation* pGuard = nullptr;
	double c0 = 0.0;
	double dom = 0.0;
	bool bOuterGuard = false;
};

bool EdgeOf(CDararIzidurApp* pBridge, long nEdge, Edge& e)
{
	if (pBridge->GetGirdersu() == 0)
		return false;
	const bool bLeft = nEdge == 0;
	CPlateGirderApp* pGir = pBridge->GetGirder(bLeft ? 0 : pBridge->GetGirdersu() - 1);
	e.pBx = pGir->GetCrossBxAtMinFlangeWidth();
	if (e.pBx == nullptr)
		return false;
	const double p = pGir->GetLengthSharpOnBx(e.pBx, TRUE);
	const double tw = pGir->GetThickJewon(2, e.pBx, 0, 0, 0, 1, 1);
	const double x = bLeft ? pBridge->GetWidthSlabLeft() : pBridge->GetWidthSlabRight();
	// On a turnover girder the design section lies b / 4 off the girder axis
	// (where the wheel lever, the span and the dead loads are taken), not at
	// the web: every lever of the edge starts there.
	e.c0 = pBridge->IsTUGir() ? x - pBridge->m_dWidthBindConc / 4.0 : x - p / 2.0 - tw / 2.0;
	e.pGuard = pBridge->GetCurGuardWall(bLeft ? 0 : 2);
	const long nSeg = bLeft ? 0 : pBridge->GetQtyHDanNode() - 1;
	e.dom = e.pGuard != nullptr && nSeg >= 0 ? pBridge->GetLengthHDanDom(e.pBx, nSeg) : 0.0;
	e.bOuterGuard = nSeg >= 0 && pBridge->IsGuard(nSeg, 1);
	return true;
}

// Whether the outermost section of the edge is a barrier or median.
bool OuterIsGuard(CDararIzidurApp* pBridge, long nEdge)
{
	const long nSeg = nEdge == 0 ? 0 : pBridge->GetQtyHDanNode() - 1;
	return nSeg >= 0 && pBridge->IsGuard(nSeg, 1);
}

double TankLineLoad(CCalcData* p)
{
	const double dLen = deck_record::TankLength(p);
	return dLen == 0.0 ? 0.0 : deck_record::TankWeight(p) / 2.0 / dLen;
}
}  // namespace calc_floor_loads

void CCalcFloor::SetLiveLoad(long nEdge)
{
	using namespace calc_floor_loads;
	namespace rec = deck_record;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	Edge e;
	// The wheels load the cantilever whether or not the deck has barriers.
	if (pBridge == nullptr || pCalc == nullptr || (nEdge != 0 && nEdge != 1) || !EdgeOf(pBridge, nEdge, e))
		return;
	const long n = nEdge;
	CCalcGeneral general(m_pDataManage);
	rec::MomentLive(pCalc, n) = 0.0;
	rec::WidthDist(pCalc, n) = 0.0;
	rec::MomentTank(pCalc, n) = 0.0;
	rec::WidthDistTrailer(pCalc, n) = 0.0;
	rec::MomentTrailer(pCalc, n) = 0.0;
	rec::LengthTank(pCalc, n) = 0.0;
	rec::LengthTrailer(pCalc, n) = 0.0;
	const double P = rec::WheelLoadDB(pCalc) / 1000.0;
	rec::WheelPr(pCalc) = P * 1000.0;
	if (rec::Walkway(pCalc, n))
	{
		const double Lw = general.GetWidthBodoDeadLoad(n == 0, e.pBx) / 1000.0;
		rec::Impact(pCalc, n) = 0.0;
		rec::WheelLoad(pCalc, n) = P * 1000.0;
		rec::MomentLive(pCalc, n) = kCrowdLoad * Lw * Lw / 2.0 * 1.0e6;
		// No second wheel on a walkway: nothing of an earlier pass stays.
		rec::MomentLive2(pCalc, n) = 0.0;
		return;
	}
	const double L = rec::LengthLoad(pCalc, n) / 1000.0;
	double I0 = 0.0, dRaw = 0.0;
	general.CalcMovingLoad_I(L, I0, dRaw);
	if (L <= 0.0)
	{
		rec::WidthDist(pCalc, n) = kWidthNoLever * 1000.0;
		rec::MomentLive2(pCalc, n) = 0.0;
	}
	else
	{
		double I = 0.0;
		general.CalcMovingLoad_I(L, I, dRaw);
		double E = general.CalcMovingLoad_E(L);
		double M = P / E * (1.0 + I) * L;
		double M2 = 0.0;
		if (L > kWheelBase)
		{
			const double L2 = L - kWheelBase;
			double I2 = 0.0;
			general.CalcMovingLoad_I(L2, I2, dRaw);
			E = general.CalcMovingLoad_E(L2);
			M2 = P / E * (1.0 + I2) * L2;
			M += M2;
		}
		rec::WidthDist(pCalc, n) = E * 1000.0;
		rec::MomentLive(pCalc, n) = M * 1.0e6;
		rec::MomentLive2(pCalc, n) = M2 * 1.0e6;
	}
	if (rec::TankOn(pCalc))
	{
		// A track that cannot stand on the overhang (0.35 m off the barrier)
		// puts no moment on it; its lever, negative, is kept to say so.
		const double Lt = Round((e.c0 - general.GetDBLOAD_Dis_Tank() * 1000.0 - e.dom) / 1000.0, 3);
		rec::MomentTank(pCalc, n) = Lt > 0.0 ? TankLineLoad(pCalc) * Lt * (1.0 + rec::TankImpact(pCalc)) * 1.0e6 : 0.0;
		rec::LengthTank(pCalc, n) = Lt;
	}
	if (rec::TrailerOn(pCalc))
	{
		const double a = Round(e.dom / 1000.0 + general.GetDBLOAD_Dis_Trailer(), 3);
		const double Lr = Round(e.c0 / 1000.0 - a, 3);
		const double Er = Round(general.CalcMovingLoad_E(Lr), 3);
		if (Lr > 0.0 && Er > 0.0)
		{
			rec::WidthDistTrailer(pCalc, n) = Er;
			rec::MomentTrailer(pCalc, n) = rec::TrailerPr(pCalc) / Er * (1.0 + rec::TrailerImpact(pCalc)) * Lr * 1.0e6;
			rec::LengthTrailer(pCalc, n) = Lr;
		}
	}
	rec::Impact(pCalc, n) = I0;
	rec::WheelLoad(pCalc, n) = P * 1000.0;
}

void CCalcFloor::SetLiveLoadCenter()
{
	using namespace calc_floor_loads;
	namespace rec = deck_record;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr)
		return;
	CCalcGeneral general(m_pDataManage);
	// The span of the central slab's moments, the one its dead load takes.
	const double L = general.CalcCentPart_Span() / 1000.0;
	const double P = rec::WheelLoadDB(pCalc) / 1000.0;
	rec::WheelPr(pCalc) = P * 1000.0;
	const double k = general.CalcMoveCoeff();
	double I = 0.0, dRaw = 0.0;
	general.CalcMovingLoad_I(L, I, dRaw);
	rec::MomentLive(pCalc, 2) = general.CalcCentPart_Ml(L, I, P, k) * 1.0e6;
	rec::MoveCoeff(pCalc, 2) = k;
	rec::LengthCant(pCalc, 2) = L * 1000.0;
	// The tank stands on its tracks, line loads per metre of track: they bend
	// the strip as loads across it, not as a wheel spread over a width.
	rec::MomentTank(pCalc, 2) =
		rec::TankOn(pCalc) ? general.CalcCentPart_TankMl(L, rec::TankImpact(pCalc), TankLineLoad(pCalc),
		                                                 rec::TankTrackSpacing(pCalc)) *
		                         1.0e6
		                   : 0.0;
	rec::MomentTrailer(pCalc, 2) =
		rec::TrailerOn(pCalc) ? general.CalcCentPart_Ml(L, rec::TrailerImpact(pCalc), rec::TrailerPr(pCalc), k) * 1.0e6 : 0.0;
}

void CCalcFloor::SetCollisionLoad(long nEdge)
{
	using namespace calc_floor_loads;
	namespace rec = deck_record;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	Edge e;
	if (pBridge == nullptr || pCalc == nullptr || (nEdge != 0 && nEdge != 1) || !EdgeOf(pBridge, nEdge, e))
		return;
	const long n = nEdge;
	// Nothing to strike: no load of an earlier pass stays on the edge.
	auto clear = [&] {
		rec::CollisionLoad(pCalc, n) = 0.0;
		rec::MomentCollision(pCalc, n) = 0.0;
		rec::HeightCollision(pCalc, n) = 0.0;
		rec::LengthCollision(pCalc, n) = 0.0;
	};
	if (pBridge->GetGuardWallSu() < 1)
	{
		clear();
		return;
	}
	const double Hb = e.pGuard != nullptr ? e.pGuard->GetHeight() : 0.0;
	const double h = (rec::Railing(pCalc, n) ? Hb + rec::RailingHeight(pCalc, n) : Hb) / 1000.0;
	if (!rec::Walkway(pCalc, n))
	{
		// A vehicle strikes the barrier wherever its wheels may stand: the
		// overhang carries the collision moment even where no wheel fits
		// on it (도로교설계기준 충돌하중); only an edge without an outer
		// barrier has nothing to strike.
		if (!e.bOuterGuard)
		{
			clear();
			return;
		}
		const rec::BarrierCollision c =
		    rec::CollisionOfBarrier(pCalc, n, pCalc->m_dDesignSpeed, Hb, pBridge->GetThickPave(), rec::Radius(pCalc, n));
		rec::CollisionLoad(pCalc, n) = c.dPco;
		rec::MomentCollision(pCalc, n) = c.Moment() * 1.0e6;
		return;
	}
	// A walkway barrier carries the crowd's thrust on its railing.
	const CCentSeparation* g = e.pGuard;
	const double W3 = g ? g->m_W3 : 0.0;
	const double dOuter = g ? (n == 0 ? g->m_W5 + g->m_W4 : g->m_W1 + g->m_W2) : 0.0;
	const double dLever = (W3 / 2.0 + (e.c0 - e.dom) + dOuter) / 1000.0;
	const double H = rec::RailHoriForce(pCalc, n);
	const double Vr = rec::RailVertForce(pCalc, n);
	rec::CollisionLoad(pCalc, n) = H;
	rec::MomentCollision(pCalc, n) = (Vr * dLever + H * h) * 1.0e6;
	rec::HeightCollision(pCalc, n) = h;
	rec::LengthCollision(pCalc, n) = dLever;
}

void CCalcFloor::SetWindLoad(long nEdge)
{
	using namespace calc_floor_loads;
	namespace rec = deck_record;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr || (nEdge != 0 && nEdge != 1))
		return;
	const long n = nEdge;
	const bool bWalkway = rec::Walkway(pCalc, n) != 0;
	const double dBase = bWalkway ? rec::WalkwayHeight(pCalc, n) : pBridge->GetThickPave();
	double h = 0.0;
	if (OuterIsGuard(pBridge, n))
	{
		// The barrier stands above the pavement or walkway by so much; one
		// no higher (or without its record) offers the wind nothing.
		const CCentSeparation* g = pBridge->GetCurGuardWall(n == 0 ? 0 : 2);
		const double Hb = g != nullptr ? g->m_H1 + g->m_H2 + g->m_H3 : 0.0;
		h = std::max(0.0, (Hb - dBase) / 1000.0);
		if (rec::NoiseWall(pCalc, n) && rec::NoiseWallWeight(pCalc, n) != 0.0 &&
		    h < rec::NoiseWallHeight(pCalc, n) / 1000.0)
			h = rec::NoiseWallHeight(pCalc, n) / 1000.0;
	}
	const double Pw = kWindPressure * h;
	rec::WindLoad(pCalc, n) = Pw;
	rec::MomentWind(pCalc, n) = Pw * (dBase / 1000.0 + h / 2.0) * 1.0e6;
	rec::HeightWind(pCalc, n) = h * 1000.0;
}

void CCalcFloor::SetCentriodLoad(long nPart)
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pCalc == nullptr || nPart < 0 || nPart > 2)
		return;
	if (nPart == 2)
		SetDataInitInnerSlab();
	else if (deck_record::Walkway(pCalc, nPart) || deck_record::LengthLoad(pCalc, nPart) <= 0.0)
		WalkLoad(nPart);
	else
		NoneWalkLoad(nPart);
}

void CCalcFloor::NoneWalkLoad(long nPart)
{
	using namespace calc_floor_loads;
	namespace rec = deck_record;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr || nPart < 0 || nPart > 1)
		return;
	CCalcGeneral general(m_pDataManage);
	const double P = rec::WheelLoadDB(pCalc) / 1000.0;
	const double E = rec::WidthDist(pCalc, nPart) / 1000.0;
	const double R = rec::Radius(pCalc, nPart);
	const double CF = general.CalcCentriodLoad_CF(pCalc->m_dDesignSpeed, R);
	const double CF40 = general.CalcCentriodLoad_CF(kHeavyLoadSpeed, R);
	const double Pcf = R == 0.0 || E == 0.0 ? 0.0 : P / E * CF / 100.0;
	rec::CentriodLoad(pCalc, nPart) = Pcf;
	rec::MomentCentriod(pCalc, nPart) = kCentrifugalHeight * Pcf * 1.0e6;
	if (rec::TankOn(pCalc))
	{
		// Only a tank whose track stands on the overhang throws it outwards.
		const bool bOnCantilever = rec::LengthTank(pCalc, nPart) > 0.0;
		const double Pt = R == 0.0 || !bOnCantilever ? 0.0 : TankLineLoad(pCalc) * CF40 / 100.0;
		rec::CentriodLoadTank(pCalc, nPart) = Pt;
		rec::MomentCentriodTank(pCalc, nPart) = kCentrifugalHeight * Pt * 1.0e6;
	}
	if (rec::TrailerOn(pCalc))
	{
		// Only a trailer whose outer wheel stands on the overhang (its lever,
		// kept by the live load, positive) throws it outwards; one standing
		// over the girder loads the cantilever with nothing, as the tank.
		const double Lr = rec::LengthTrailer(pCalc, nPart);
		const double Er = general.CalcMovingLoad_E(Lr);
		const double Ptr =
		    R == 0.0 || !(Lr > 0.0) || Er == 0.0 ? 0.0 : Round(rec::TrailerPr(pCalc) / Er * CF40 / 100.0, 3);
		rec::CentriodLoadTrailer(pCalc, nPart) = Ptr;
		rec::MomentCentriodTrailer(pCalc, nPart) = Round(kCentrifugalHeight * Ptr, 3) * 1.0e6;
	}
}

void CCalcFloor::WalkLoad(long nPart)
{
	namespace rec = deck_record;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pCalc == nullptr || nPart < 0 || nPart > 2)
		return;
	rec::CentriodLoad(pCalc, nPart) = 0.0;
	rec::CentriodLoadTank(pCalc, nPart) = 0.0;
	rec::CentriodLoadTrailer(pCalc, nPart) = 0.0;
	rec::MomentCentriod(pCalc, nPart) = 0.0;
	rec::MomentCentriodTank(pCalc, nPart) = 0.0;
	rec::MomentCentriodTrailer(pCalc, nPart) = 0.0;
}

void CCalcFloor::SetDataInitInnerSlab()
{
	using namespace calc_floor_loads;
	namespace rec = deck_record;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr)
		return;
	CCalcGeneral general(m_pDataManage);
	const double L = general.CalcCentPart_Span() / 1000.0;
	const double E = L + 0.6 == 0.0 ? 0.0 : Round(kCentreWidthFactor * L / (L + 0.6), 3);
	rec::WheelBaseP(pCalc) = kCentreWidthFactor * kWidthBaseDivisor;
	const double R = rec::Radius(pCalc, 2);
	const double P = rec::WheelLoadDB(pCalc) / 1000.0;
	const double CF = general.CalcCentriodLoad_CF(pCalc->m_dDesignSpeed, R);
	const double CF40 = general.CalcCentriodLoad_CF(kHeavyLoadSpeed, R);
	const double Pcf = E == 0.0 ? 0.0 : P / E * CF / 100.0;
	rec::CentriodLoad(pCalc, 2) = Pcf;
	rec::MomentCentriod(pCalc, 2) = kCentrifugalHeight * Pcf * 1.0e6;
	if (rec::TankOn(pCalc))
	{
		const double Pt = TankLineLoad(pCalc) * CF40 / 100.0;
		rec::CentriodLoadTank(pCalc, 2) = Pt;
		rec::MomentCentriodTank(pCalc, 2) = kCentrifugalHeight * Pt * 1.0e6;
	}
	if (rec::TrailerOn(pCalc))
	{
		const double Ptr = E == 0.0 ? 0.0 : rec::TrailerPr(pCalc) / E * CF40 / 100.0;
		rec::CentriodLoadTrailer(pCalc, 2) = Ptr;
		rec::MomentCentriodTrailer(pCalc, 2) = kCentrifugalHeight * Ptr * 1.0e6;
	}
}

void CCalcFloor::SetDesignLoads()
{
	SetLiveLoad(0);
	SetLiveLoad(1);
	SetLiveLoadCenter();
	SetCollisionLoad(0);
	SetCollisionLoad(1);
	SetWindLoad(0);
	SetWindLoad(1);
	for (long nPart = 0; nPart < 3; ++nPart)
		SetCentriodLoad(nPart);
	for (long nPart = 0; nPart < 3; ++nPart)
		SetLoadComposite(nPart);
}
