#include "VelmoCalc/deckdesign/CalcFloor.h"

#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckBarTable.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <mfc/Formatted.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// Dead load of the slab between the girders, the reruns of a part's dead
// load, the load combination, the empirical design of the slab centre, and
// the barrier and median weights.

namespace calc_floor_centre
{
void AddBlank(CStringArray& arr, int n)
{
	for (int i = 0; i < n; ++i)
		arr.Add("");
}

// Provided area (mm² per strip b) of bar index i at spacing s; no bars at a
// zero spacing.
double Provided(double dB, long nIndex, double dCtc) { return dCtc != 0.0 ? dB * deck_bar::Area(nIndex) / dCtc : 0.0; }

// The empirical design's area checks: the area provided must be at least the
// area required (도로교설계기준, 경험적 설계의 최소 철근량), an equal area
// passing; a layer without bars never does.
bool Enough(double dHave, double dReq) { return dHave > 0.0 && dHave >= dReq; }

// Barrier outline for the weight and centroid: runs from the outer face.
struct Outline
{
	double W1 = 0.0, W2 = 0.0, W3 = 0.0, W4 = 0.0, r1 = 0.0, r2 = 0.0, H1 = 0.0, H2 = 0.0, H3 = 0.0, B = 0.0;
};

// Blocks (area, lever from the outer face) of barrier type 1 to 8.
std::vector<std::pair<double, double>> GuardBlocks(long nType, const Outline& o)
{
	switch (nType)
	{
	case 1:
		return {{o.W3 * o.H3, o.W3 / 2},
		        {o.r1 * o.H3 / 2, o.W3 + o.r1 / 3},
		        {(o.H1 + o.H2) * (o.r1 + o.W3), (o.W3 + o.r1) / 2},
		        {o.r2 * o.H2 / 2, o.W3 + o.r1 + o.r2 / 3},
		        {o.r2 * o.H1, o.W3 + o.r1 + o.r2 / 2}};
	case 2:
		return {{o.W3 * o.H3, o.W3 / 2}, {o.r1 * o.H3 / 2, o.W3 + o.r1 / 3}, {(o.r1 + o.W3) * (o.H1 + o.H2), (o.W3 + o.r1) / 2}};
	case 3:
		return {{(o.H3 + o.H2) * o.W3, o.W3 / 2}, {o.r2 * o.H2 / 2, o.W3 + o.r2 / 3}, {(o.r2 + o.W3) * o.H1, (o.W3 + o.r2) / 2}};
	// One block as wide as the barrier, whichever run carries the width (as
	// the cantilever's dead load weighs it).
	case 4: return {{o.B * (o.H1 + o.H2 + o.H3), o.B / 2}};
	case 5:
		return {{(o.W2 + o.W3 + o.W4 + o.W3) / 2 * o.H3, o.W1 + o.W2 + o.W3 / 2},
		        {(o.W2 + o.W3 + o.W4 + o.B) / 2 * o.H2, o.W1 + o.W2 + o.W3 / 2},
		        {o.B * o.H1, o.B / 2}};
	case 6: return {{(o.H2 + o.H3) * o.W3, o.W3 / 2}, {o.r2 * o.H2 / 2, o.W3 + o.r2 / 3}};
	case 7: return {{o.W3 * o.H2, o.W3 / 2}, {o.r2 * o.H2 / 2, o.W3 + o.r2 / 3}};
	case 8: return {{(o.H1 + o.H3) * o.W3, o.W3 / 2}, {o.r2 * o.H1, o.W3 + o.r2 / 2}};
	default: return {};
	}
}
}  // namespace calc_floor_centre

long CCalcFloor::CalcSlabCenterDeadLoad(CStringArray& arrCells)
{
	using namespace calc_floor_centre;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr || m_pDataManage->GetSteelUWeight() == nullptr)
		return 0;
	const double dT = deck_record::SlabThick(pBridge) - deck_record::SlabHaunch(pBridge);
	CCalcGeneral general(m_pDataManage);
	// Md = W L² / 10 over the span of the central slab's moments, W L² / 8
	// on a slab simply supported by two girders.
	const double dL = general.CalcCentPart_Span();
	const double k = general.CentralDeadMomentDivisor();
	const double dGammaC = m_pDataManage->GetSteelUWeight()->m_dReinforcedConcrete;
	const double dGammaP = deck_record::UnitWeightPave(pCalc);
	const double dPave = pBridge->GetThickPave();

	CString s;
	s.Format("철근콘크리트 :  %.3f x %.3f  =", dT / 1000.0, dGammaC * 1000000.0);
	arrCells.Add(s);
	arrCells.Add(AfxFormatted("%.5f ", dT / 1000.0 * dGammaC * 1000000.0));
	AddBlank(arrCells, 2);
	m_dMomentPreDead[2] = 1000.0 * dT * dGammaC * dL * dL / k;

	s.Format("포        장 :  %.3f x %.3f  =", dPave / 1000.0, dGammaP * 1000000.0);
	arrCells.Add(s);
	arrCells.Add(AfxFormatted("%.5f ", dPave / 1000.0 * dGammaP * 1000000.0));
	AddBlank(arrCells, 2);
	m_dMomentPostDead[2] = 1000.0 * dPave * dGammaP * dL * dL / k;

	// W in kN/m² (N/mm² x 1000); Md = W L² / k in N.mm on the 1 m strip.
	const double dW = 1000.0 * (dT * dGammaC + dPave * dGammaP);
	const double dMd = dW * dL * dL / k;
	arrCells.Add("합   계");
	arrCells.Add(AfxFormatted("%.5f", dW));
	AddBlank(arrCells, 2);
	s.Format(" Md = WL²/ %.0f = %.3f × %.3f²/ %.0f = %.3f kN·m", k, dW, dL / 1000.0, k, dMd / 1000000.0);
	arrCells.Add(s);
	AddBlank(arrCells, 2);
	arrCells.Add(AfxFormatted(" %.5f", dMd / 1000000.0));

	deck_record::WeightDead(pCalc, 2) = dW;
	deck_record::MomentDead(pCalc, 2) = dMd;
	return 0;
}

// Reruns the dead load of a part into a scratch table; the cantilevers at the
// cross beam of the narrowest upper flange of their outer girder.
double CCalcFloor::CalcCantileverPreDeadLoad(long nPart)
{
	if (nPart < 0 || nPart > 2)
		return 0.0;
	CStringArray arrScratch;
	if (nPart == 2)
	{
		CalcSlabCenterDeadLoad(arrScratch);
		return m_dMomentPreDead[nPart];
	}
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr || pBridge->GetGirdersu() == 0 || pBridge->GetQtyHDanNode() < 1)
		return m_dMomentPreDead[nPart];
	const bool bLeft = nPart == 0;
	CPlateGirderApp* pGir = pBridge->GetGirder(bLeft ? 0 : pBridge->GetGirdersu() - 1);
	CPlateBasicIndex* pBx = pGir ? pGir->GetCrossBxAtMinFlangeWidth() : nullptr;
	if (pBx == nullptr)
		return m_dMomentPreDead[nPart];
	// The outermost section's width (type 99 spreads the pavement over the
	// whole span itself).
	const double dW = pBridge->GetLengthHDanDom(pBx, bLeft ? 0 : pBridge->GetQtyHDanNode() - 1);
	CallGuardType(nPart, GetGuardWallType(nPart), pBx, arrScratch, dW);
	return m_dMomentPreDead[nPart];
}

double CCalcFloor::CalcCantileverPostDeadLoad(long nPart)
{
	if (nPart < 0 || nPart > 2)
		return 0.0;
	CalcCantileverPreDeadLoad(nPart);
	return m_dMomentPostDead[nPart];
}

void CCalcFloor::SetLoadComposite(long nPart)
{
	if (nPart == 2)
		SetLoadCompositeCenter();
	else if (nPart == 0 || nPart == 1)
		SetLoadCompositeCantilever(nPart);
}

void CCalcFloor::SetLoadCompositeCantilever(long nPart)
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pCalc == nullptr || (nPart != 0 && nPart != 1))
		return;
	using namespace deck_record;
	const double D = MomentDead(pCalc, nPart);
	const double L = MomentLive(pCalc, nPart);
	const double Co = MomentCollision(pCalc, nPart);
	const double W = MomentWind(pCalc, nPart);
	double dMu = 0.0;
	if (!Walkway(pCalc, nPart))
	{
		const double CF = MomentCentriod(pCalc, nPart);
		dMu = std::max({std::max(0.0, 1.3 * CF + 2.15 * L + 1.3 * D), 1.3 * Co + 1.3 * CF + 1.3 * L + 1.3 * D,
		                0.65 * W + 1.3 * CF + 1.3 * L + 1.3 * D, 1.2 * Co + 1.2 * W + 1.2 * D});
		if (TankOn(pCalc))
			dMu = std::max(dMu, 1.3 * MomentCentriodTank(pCalc, nPart) + 1.3 * MomentTank(pCalc, nPart) + 1.3 * D);
		if (TrailerOn(pCalc))
			dMu = std::max(dMu, 1.3 * MomentCentriodTrailer(pCalc, nPart) + 1.3 * MomentTrailer(pCalc, nPart) + 1.3 * D);
	}
	else
	{
		dMu = std::max({std::max(0.0, 2.15 * L + 1.3 * D), 1.3 * Co + 1.3 * L + 1.3 * D, 0.65 * W + 1.3 * L + 1.3 * D,
		                1.2 * Co + 1.2 * W + 1.2 * D});
	}
	MomentUltimate(pCalc, nPart) = dMu;
}

void CCalcFloor::SetLoadCompositeCenter()
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pCalc == nullptr)
		return;
	using namespace deck_record;
	const double D = MomentDead(pCalc, 2);
	// Not clamped at 0, unlike the cantilevers.
	double dMu = 1.3 * MomentCentriod(pCalc, 2) + 2.15 * MomentLive(pCalc, 2) + 1.3 * D;
	if (TankOn(pCalc))
		dMu = std::max(dMu, 1.3 * MomentCentriodTank(pCalc, 2) + 1.3 * MomentTank(pCalc, 2) + 1.3 * D);
	if (TrailerOn(pCalc))
		dMu = std::max(dMu, 1.3 * MomentCentriodTrailer(pCalc, 2) + 1.3 * MomentTrailer(pCalc, 2) + 1.3 * D);
	MomentUltimate(pCalc, 2) = dMu;
}

void CCalcFloor::SetFloorExperienceDesign()
{
	using namespace deck_record;
	using calc_floor_centre::Enough;
	using calc_floor_centre::Provided;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr)
		return;
	constexpr long n = 2;
	const double dB = WidthUnit(pCalc, n);
	const double dAg = (SlabThick(pBridge) - SlabHaunch(pBridge)) * 1000.0;  // mm² on the metre strip

	AsMain(pCalc, n, 0) = Provided(dB, BarIndex(pCalc, n, kMainGen1), MainSpacing(pCalc, n));
	AsMain(pCalc, n, 1) = Provided(dB, BarIndex(pCalc, n, kMainGen2), MainSpacing(pCalc, n));
	AsExpMain(pCalc) = AsMain(pCalc, n, 0) + AsMain(pCalc, n, 1);
	AsReqExpMain(pCalc) = 0.004 * dAg;
	OkMain(pCalc, n) = Enough(AsExpMain(pCalc), AsReqExpMain(pCalc)) ? 1 : 0;

	EmpTopArea(pCalc, 0) = Provided(dB, EmpTopIndex(pCalc, 0), EmpTopSpacing(pCalc));
	EmpTopArea(pCalc, 1) = Provided(dB, EmpTopIndex(pCalc, 1), EmpTopSpacing(pCalc));
	EmpTopArea(pCalc, 2) = EmpTopArea(pCalc, 0) + EmpTopArea(pCalc, 1);
	EmpTopReq(pCalc) = 0.003 * dAg;
	OkJijumMain(pCalc) = Enough(EmpTopArea(pCalc, 2), EmpTopReq(pCalc)) ? 1.0 : 0.0;

	AsExpDist(pCalc) = Provided(dB, BarIndex(pCalc, n, kDistGen), DistSpacing(pCalc, n));
	AsReqExpDist(pCalc) = 0.003 * dAg;
	OkDist(pCalc, n) = Enough(AsExpDist(pCalc), AsReqExpDist(pCalc)) ? 1 : 0;

	EmpDistTopArea(pCalc) = Provided(dB, EmpDistTopIndex(pCalc), EmpDistTopSpacing(pCalc));
	EmpDistTopReq(pCalc) = EmpTopReq(pCalc);
	OkJijumDist(pCalc) = Enough(EmpDistTopArea(pCalc), EmpTopReq(pCalc)) ? 1.0 : 0.0;

	AsEnd(pCalc, n, 0) = Provided(dB, BarIndex(pCalc, n, kMainEnd1), EndMainSpacing(pCalc, n));
	AsEnd(pCalc, n, 1) = Provided(dB, BarIndex(pCalc, n, kMainEnd2), EndMainSpacing(pCalc, n));
	AsEnd(pCalc, n, 2) = AsEnd(pCalc, n, 0) + AsEnd(pCalc, n, 1);
	// The slab end holds twice the general slab's bars: the general main bars
	// run on through it beside the end bars (도로교설계기준, 바닥판 단부 보강).
	OkEndMain(pCalc, n) = Enough(AsExpMain(pCalc) + AsEnd(pCalc, n, 2), 2.0 * AsReqExpMain(pCalc)) ? 1 : 0;

	AsEndDist(pCalc, n) = Provided(dB, BarIndex(pCalc, n, kDistEnd), EndDistSpacing(pCalc, n));
	OkEndDist(pCalc, n) = Enough(AsExpDist(pCalc) + AsEndDist(pCalc, n), 2.0 * AsReqExpDist(pCalc)) ? 1 : 0;
}

int CCalcFloor::GetCalcGuardRail(CPlateBasicIndex* pBx, double& dPos, double& dWeight, int bLeft)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	dPos = dWeight = 0.0;
	if (pBridge == nullptr || pBx == nullptr || pBridge->GetQtyHDanNode() < 1)
		return 1;
	const double dW = pBridge->GetLengthHDanDom(pBx, bLeft ? 0 : pBridge->GetQtyHDanNode() - 1);
	const long nType = GetGuardWallType(bLeft ? 0 : 1);
	using GuardOp = void (CCalcFloor::*)(double&, double&, double, int);
	static constexpr GuardOp kOps[] = {&CCalcFloor::GetCalcGuardType1, &CCalcFloor::GetCalcGuardType2,
	                                   &CCalcFloor::GetCalcGuardType3, &CCalcFloor::GetCalcGuardType4,
	                                   &CCalcFloor::GetCalcGuardType5, &CCalcFloor::GetCalcGuardType6,
	                                   &CCalcFloor::GetCalcGuardType7, &CCalcFloor::GetCalcGuardType8};
	if (nType < 1 || nType > 8)
		return 1;
	(this->*kOps[nType - 1])(dPos, dWeight, dW, bLeft);
	if (!bLeft)
		dPos = pBridge->GetWidthSlabDom(pBx) - pBridge->GetWidthSlabRight() + dPos;
	return 1;
}

namespace calc_floor_centre
{
// Weight per metre (N) and position of a barrier of type nType.
void GuardWeight(CCalcFloor& floor, long nType, double& dPos, double& dWeight, double dW, int bLeft)
{
	CDararIzidurApp* pBridge = floor.m_pDataManage ? floor.m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	Outline o;
	double dD1 = 0.0;
	double dWidth = 0.0;
	if (floor.m_nTypeHDanOuter == 1 || floor.m_nTypeHDanOuter == 2)
	{
		const CCentSeparation* pGuard = pBridge->GetCurGuardWall(bLeft ? 0 : 2);
		if (pGuard == nullptr)
			return;
		o.W1 = pGuard->m_W1;
		o.W2 = pGuard->m_W2;
		o.W3 = pGuard->m_W3;
		o.W4 = pGuard->m_W4;
		o.r1 = bLeft ? pGuard->m_W4 : pGuard->m_W2;
		o.r2 = bLeft ? pGuard->m_W5 : pGuard->m_W1;
		o.H1 = pGuard->m_H1;
		o.H2 = pGuard->m_H2;
		o.H3 = pGuard->m_H3;
		o.B = pGuard->GetWidth();
		dD1 = pGuard->m_D1;
		dWidth = o.B;
	}
	double dSum = 0.0;
	double dMoment = 0.0;
	for (const auto& [dArea, dArm] : GuardBlocks(nType, o))
	{
		const double dBlock = dArea * floor.m_dUnitWeightConc * 1000.0;
		dSum += dBlock;
		dMoment += dBlock * dArm;
	}
	// A weightless outline has no centroid: it sits at the outer face.
	const double dE = dSum != 0.0 ? dMoment / dSum : 0.0;
	dWeight = dSum;
	// The left barrier's outer face lies D1 inside the slab edge.  The right
	// barrier's D1 counts from the roadway side of its section, so its outer
	// face lies w - Bw - D1 inside the right edge, where the cantilever's
	// dead load places it; the position is taken from the right girder's
	// centre line, GetCalcGuardRail turns it to the left edge.
	dPos = bLeft ? dD1 + dE : pBridge->GetWidthSlabRight() - (dE + (dW - dWidth - dD1));
}
}  // namespace calc_floor_centre

void CCalcFloor::GetCalcGuardType1(double& dPos, double& dWeight, double dW, int bLeft) { calc_floor_centre::GuardWeight(*this, 1, dPos, dWeight, dW, bLeft); }
void CCalcFloor::GetCalcGuardType2(double& dPos, double& dWeight, double dW, int bLeft) { calc_floor_centre::GuardWeight(*this, 2, dPos, dWeight, dW, bLeft); }
void CCalcFloor::GetCalcGuardType3(double& dPos, double& dWeight, double dW, int bLeft) { calc_floor_centre::GuardWeight(*this, 3, dPos, dWeight, dW, bLeft); }
void CCalcFloor::GetCalcGuardType4(double& dPos, double& dWeight, double dW, int bLeft) { calc_floor_centre::GuardWeight(*this, 4, dPos, dWeight, dW, bLeft); }
void CCalcFloor::GetCalcGuardType5(double& dPos, double& dWeight, double dW, int bLeft) { calc_floor_centre::GuardWeight(*this, 5, dPos, dWeight, dW, bLeft); }
void CCalcFloor::GetCalcGuardType6(double& dPos, double& dWeight, double dW, int bLeft) { calc_floor_centre::GuardWeight(*this, 6, dPos, dWeight, dW, bLeft); }
void CCalcFloor::GetCalcGuardType7(double& dPos, double& dWeight, double dW, int bLeft) { calc_floor_centre::GuardWeight(*this, 7, dPos, dWeight, dW, bLeft); }
void CCalcFloor::GetCalcGuardType8(double& dPos, double& dWeight, double dW, int bLeft) { calc_floor_centre::GuardWeight(*this, 8, dPos, dWeight, dW, bLeft); }

int CCalcFloor::GetCalcJungBunDe(CPlateBasicIndex*, double& dWeight)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return 0;
	if (m_nTypeHDanOuter == 1 || m_nTypeHDanOuter == 2)
	{
		const CCentSeparation* pMedian = pBridge->GetCurGuardWall(1);
		if (pMedian == nullptr)
			return 0;
		const double dB = pMedian->GetWidth();
		const CCentSeparation& m = *pMedian;
		dWeight = m_dUnitWeightConc * 1000.0 *
		          ((m.m_W2 + m.m_W3 + m.m_W4 + m.m_W3) / 2 * m.m_H3 + (m.m_W2 + m.m_W3 + m.m_W4 + dB) / 2 * m.m_H2 + dB * m.m_H1);
	}
	else
	{
		dWeight = 0.0;
	}
	return 1;
}
