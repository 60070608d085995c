#include "VelmoCalc/deckdesign/DeckFlexure.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"

#include "VelmoCalc/deckdesign/DeckBarTable.h"
#include "VelmoCalc/deckdesign/DeckPrestressModel.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoCalc/deckdesign/DeckShownCheck.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "common/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Rebar check of a slab part, the least thickness without a deflection
// calculation, the longitudinal bars over an interior support and the
// service-load crack check.  Units: mm, N, N.mm, mm², MPa.

namespace calc_floor_rebar
{
// a / b, and 0 where b is 0: a missing spacing or depth gives no bars and no
// stress, never an infinite or NaN result.
double Div(double a, double b) { return b != 0.0 ? a / b : 0.0; }

// The distribution bars as a percentage of the main bars: 120 / sqrt(L in m),
// at most 67 (also for a span of 0 or less, which has no root).
constexpr double kDistMax = 67.0;
double DistPercent(double dL)
{
	if (dL <= 0.0)
		return kDistMax;
	const double d = 120.0 / std::sqrt(dL / 1000.0);
	return d > kDistMax ? kDistMax : d;
}

// The design code's pi in the stored perimeter ratio; the report map uses the full one.
constexpr double kPiStored = 3.141592;
constexpr double kPi = 3.141592653589793;
constexpr double kExponentW = 0.333333;  // the crack-width formula's decimal cube-root exponent

// Moments are held in N·mm and printed in kN·m.
constexpr double kNmmPerKNm = 1.0e6;

// β1 of the equivalent stress block.
using deck_ps_model::Beta1;

// The modular ratio of the service-load crack check, Es / Ec to the nearest
// whole number (도로교설계기준, 허용응력 검토의 탄성계수비); 0 without Ec.
double ModularRatio(double dEs, double dEc) { return dEc > 0.0 ? std::round(dEs / dEc) : 0.0; }

}  // namespace calc_floor_rebar

void CCalcFloor::SetCantileverRebar(long nPart, long nMode)
{
	using namespace deck_record;
	using namespace calc_floor_rebar;
	if (nMode == 1)
	{
		SetFloorExperienceDesign();
		return;
	}
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr || nPart < 0 || nPart > 2)
		return;
	const long n = nPart;
	const double dB = WidthUnit(pCalc, n);
	const double dT = ThickSlab(pCalc, n);
	const double dL = LengthCant(pCalc, n);
	const double dMu = MomentUltimate(pCalc, n);
	const double dFck = pCalc->m_dFck;
	const double dFy = pCalc->m_dFy;
	const double dPhi = PhiBending(pCalc);
	const double dCover = n == 2 ? CoverBottom(pCalc) : CoverTop(pCalc);
	// The restraint concrete of a TU girder reaches S1 into the slab.
	const double dS1 = pBridge->IsTUGir() ? pBridge->m_dDepthBindConcEmbed : 0.0;

	const double dD = dT - dS1 - dCover;

	// φ fy²/(1.7 fck b) As² − φ fy d As + Mu = 0: the required area is the
	// smaller root (strength design: φMn = φ As fy (d − a/2)).  A section no
	// area can make carry Mu is overloaded: every main-bar verdict is N.G.
	const deck_flexure::RequiredSteel req = deck_flexure::RequiredArea(dMu, dPhi, dFy, dFck, dB, dD);
	const double dAsReq = req.dAs;

	// Two bar cycles lie within each spacing.
	const double dCtc = MainSpacing(pCalc, n);
	const double dAs1 = Div(dB * deck_bar::Area(BarIndex(pCalc, n, kMainGen1)), dCtc);
	const double dAs2 = Div(dB * deck_bar::Area(BarIndex(pCalc, n, kMainGen2)), dCtc);
	const double dAs = dAs1 + dAs2;
	const double dA = Div(dAs * dFy, 0.85 * dFck * dB);
	// ρb = 0.85 β1 fck / fy × 600 / (600 + fy): the 0.85 of the stress block,
	// not the strength reduction factor φ.
	const double dRhoB = Div(600.0, dFy + 600.0) * Div(dFck, dFy) * 0.85 * Beta1(dFck);
	const double dRatioMax = 0.75 * dRhoB;
	const double dRho = Div(dAs, dB * dD);
	const double dPhiMn = dPhi * dAs * dFy * (dD - dA / 2.0);

	const double dCtcEnd = EndMainSpacing(pCalc, n);
	const double dAsEnd1 = Div(dB * deck_bar::Area(BarIndex(pCalc, n, kMainEnd1)), dCtcEnd);
	const double dAsEnd2 = Div(dB * deck_bar::Area(BarIndex(pCalc, n, kMainEnd2)), dCtcEnd);

	const double dAsDistReq = dAsReq * DistPercent(dL) / 100.0;
	const double dAsDist = Div(dB * deck_bar::Area(BarIndex(pCalc, n, kDistGen)), DistSpacing(pCalc, n));
	const double dAsEndDist = Div(dB * deck_bar::Area(BarIndex(pCalc, n, kDistEnd)), EndDistSpacing(pCalc, n));

	DepthD(pCalc, n) = dD;
	BlockA(pCalc, n) = dA;
	AsReq(pCalc, n) = dAsReq;
	AsMain(pCalc, n, 0) = dAs1;
	AsMain(pCalc, n, 1) = dAs2;
	AsMain(pCalc, n, 2) = dAs;
	AsEnd(pCalc, n, 0) = dAsEnd1;
	AsEnd(pCalc, n, 1) = dAsEnd2;
	AsEnd(pCalc, n, 2) = dAsEnd1 + dAsEnd2;
	AsDist(pCalc, n) = dAsDist;
	AsEndDist(pCalc, n) = dAsEndDist;
	RatioP(pCalc, n) = dRho;
	MomentResist(pCalc, n) = dPhiMn;
	AsReqDist(pCalc, n) = dAsDistReq;
	Pmax(pCalc) = dRatioMax;

	// Each group passes at its limit itself (철근량 ≥ 소요철근량; ρ ≤ 0.75 ρb,
	// 콘크리트구조설계기준 휨부재의 최대 철근비; φMn ≥ Mu, 설계휨강도), judged
	// on the values as the rebar check text prints them, so the stored
	// verdicts and that text never disagree.  Without an effective depth, or
	// where no area carries Mu, there is no required area to judge against.
	using namespace deck_shown;
	const bool bCarries = !req.bOverload && dD > 0.0;
	const bool bArea = AtLeast(dAs, dAsReq, kAreaDecimals);
	const bool bRatio = AtMost(dRho, dRatioMax, kRatioDecimals);
	const bool bStrength = AtLeast(dPhiMn / kNmmPerKNm, dMu / kNmmPerKNm, kMomentDecimals);
	OkMain(pCalc, n) = (bCarries && bArea && bRatio && bStrength) ? 1 : 0;
	// The end zone of the slab holds twice the reinforcement of the general
	// slab (도로교설계기준, 바닥판 단부 보강): the general main bars run on
	// through it and the end bars are laid between them, so both count.
	OkEndMain(pCalc, n) = (bCarries && AtLeast(dAs + (dAsEnd1 + dAsEnd2), 2.0 * dAsReq, kAreaDecimals)) ? 1 : 0;
	// Against the required area stored and printed, 120/√L of the main bars
	// but at most 67 % (도로교설계기준, 배력철근), and the shrinkage and
	// temperature bars 0.002 b t.
	OkDist(pCalc, n) = (bCarries && AtLeast(dAsDist, 0.002 * dB * dT, kAreaDecimals) &&
	                    AtLeast(dAsDist, dAsDistReq, kAreaDecimals))
	                       ? 1
	                       : 0;
	OkEndDist(pCalc, n) = (bCarries && AtLeast(dAsDist + dAsEndDist, 2.0 * dAsDistReq, kAreaDecimals)) ? 1 : 0;
}

double CCalcFloor::GetCantileverDroop(long nSide) const
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pCalc == nullptr || nSide < 0 || nSide >= CCalcData::kParts)
		return 0.0;
	// Span over 10 on a cantilever, over 28 or 20 between the girders.
	const double dN = CCalcGeneral(m_pDataManage).DeflectionSpanDivisor(nSide);
	const double dMin = deck_record::LengthCant(pCalc, nSide) / dN;
	return pCalc->m_dFy == 400.0 ? dMin : dMin * (0.43 + pCalc->m_dFy / 700.0);
}

void CCalcFloor::SetInnerJijumRebar()
{
	using namespace deck_record;
	using namespace calc_floor_rebar;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr)
		return;
	const double dB = WidthUnit(pCalc, 2);
	const double dTm = SlabThick(pBridge) - SlabHaunch(pBridge);
	const long i1 = ISupIndex(pCalc, 0);
	const long i2 = ISupIndex(pCalc, 1);
	const double s1 = ISupSpacing(pCalc, 0);
	const double s2 = ISupSpacing(pCalc, 1);

	const double dAc = dB * dTm;
	const double dN1 = Div(dB, s1);
	const double dN2 = Div(dB, s2);
	const double dAs1 = Div(dB * deck_bar::Area(i1), s1);
	const double dAs2 = Div(dB * deck_bar::Area(i2), s2);
	const double dPerimeter =
	    Round(Div(kPiStored * deck_bar::Diameter(i1) * dN1 + kPiStored * deck_bar::Diameter(i2) * dN2, dAc), 4);

	AreaConcInner(pCalc) = dAc;
	AsReqInner(pCalc) = 0.02 * dAc;  // 2 % of the concrete
	QtyInner(pCalc, 0) = dN1;
	QtyInner(pCalc, 1) = dN2;
	AsInner(pCalc, 0) = dAs1;
	AsInner(pCalc, 1) = dAs2;
	AsInnerTotal(pCalc) = dAs1 + dAs2;
	// Stored for the reports, which judge it; not judged here.
	PerimeterInner(pCalc) = dPerimeter;
	OkInner(pCalc) = (dAs1 + dAs2) > 0.02 * dAc ? 1 : 0;
}

void CCalcFloor::CalcCantileverInnerPositionCheck(DeckMap& map)
{
	using namespace deck_record;
	using namespace calc_floor_rebar;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr)
		return;
	constexpr double kStrip = 1000.0;
	const double dTm = SlabThick(pBridge) - SlabHaunch(pBridge);

	// One layer by nominal diameter; a size outside the table gives the layer nothing.
	struct Layer
	{
		double dNominal = 0.0, dActual = 0.0, dSpacing = 0.0, dArea = 0.0, dUse = 0.0;
	};
	auto layer = [&](int i) {
		Layer l;
		l.dSpacing = ISupSpacing(pCalc, i);
		const double dNominal = deck_bar::NominalOfIndex(ISupIndex(pCalc, i));
		const double dArea = deck_bar::AreaOfNominal(dNominal);
		const double dActual = deck_bar::DiameterOfNominal(dNominal);
		if (dNominal < 0.0 || dArea < 0.0 || dActual < 0.0)
			return l;
		l.dNominal = dNominal;
		l.dActual = dActual;
		l.dArea = Div(dArea * kStrip, l.dSpacing);
		l.dUse = Div(kStrip, l.dSpacing);
		return l;
	};
	const Layer l1 = layer(0);
	const Layer l2 = layer(1);

	map["Slab_Thk"] = dTm;
	map["Req_As"] = kStrip * dTm * 0.02;
	map["Bar_Dia1"] = l1.dNominal;
	map["Bar_Dia2"] = l2.dNominal;
	map["Bar_Spa1"] = l1.dSpacing;
	map["Bar_Spa2"] = l2.dSpacing;
	map["Bar_Are1"] = l1.dArea;
	map["Bar_Are2"] = l2.dArea;
	map["Bar_Area"] = l1.dArea + l2.dArea;
	map["Bar_Use1"] = l1.dUse;
	map["Bar_Use2"] = l2.dUse;
	map["Bar_n"] = l1.dUse + l2.dUse;
	map["Bar_Dia"] = l1.dActual;
	map["Ur"] = Div(l2.dUse * kPi * l2.dActual + l1.dUse * kPi * l1.dActual, dTm * kStrip);
}

void CCalcFloor::SetCantileverCrack(DeckMap& map, long nSide)
{
	using namespace deck_record;
	using namespace calc_floor_rebar;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr || nSide < 0 || nSide > 2)
		return;
	const long n = nSide;
	SetCantileverRebar(n, 0);
	if (n == 2)
		SetCantileverRebar(2, 1);

	const bool bTank = TankOn(pCalc) != 0;
	const bool bTrailer = TrailerOn(pCalc) != 0;
	const double dMD = MomentDead(pCalc, n);
	double dML = MomentLive(pCalc, n);
	double dMC = MomentCentriod(pCalc, n);
	if (bTank)
	{
		dML = std::max(dML, MomentTank(pCalc, n));
		dMC = std::max(dMC, MomentCentriodTank(pCalc, n));
	}
	if (bTrailer)
	{
		dML = std::max(dML, MomentTrailer(pCalc, n));
		dMC = std::max(dMC, MomentCentriodTrailer(pCalc, n));
	}
	const double dMW = MomentWind(pCalc, n);
	const double dM = dMD + dML + dMC + 0.3 * dMW;

	const double dB = WidthUnit(pCalc, n);
	const double dD = DepthD(pCalc, n);
	const double dCtcMain = MainSpacing(pCalc, n);
	double dArea1 = 0.0;
	double dArea2 = 0.0;
	if (pBridge->IsPlateGir())
		dArea1 = AsMain(pCalc, n, 2);
	else
	{
		dArea1 = AsMain(pCalc, n, 0);
		dArea2 = AsMain(pCalc, n, 1);
	}
	// The effective tension area A is shared among the bars whose area makes
	// As (도로교설계기준, 균열폭 검토: A = 2·dc·b / 철근 개수): b/s bars for
	// each main-bar cycle that has a bar size, on every kind of girder.  A
	// second cycle without a size adds none, and the tension bars of a
	// prestressed slab, whose area is not in As, are not counted either:
	// bars that carry nothing of As would make A and the crack width too small.
	const double dCycles = deck_bar::IsIndex(BarIndex(pCalc, n, kMainGen2)) ? 2.0 : 1.0;
	const double dEA = dCycles * Div(dB, dCtcMain);

	const double dN = ModularRatio(pCalc->m_dEs, pCalc->m_dEc);
	const double dRho = Div(dArea1 + dArea2, dB * dD);
	const double dNRho = dN * dRho;
	const double dK = dNRho > 0.0 ? std::sqrt(dNRho * dNRho + 2.0 * dNRho) - dNRho : 0.0;
	const double dJ = 1.0 - dK / 3.0;
	const double dPbjd2 = dRho * dB * dJ * dD * dD;
	const double dFs = Div(dM, dPbjd2);
	const double dCover = n == 2 ? CoverBottom(pCalc) : CoverTop(pCalc);
	const double dH = 2.0 * dCover;
	const double dAEff = Div(dB * dH, dEA);
	const double dZ = dFs * std::cbrt(dCover * dAEff);
	const double dHeight = dCover + dD;
	const double dR = Div(dHeight - dK * dD, dHeight - dK * dD - dCover);
	const double dW = 1.08 * dR * dFs * (dCover * dAEff > 0.0 ? std::pow(dCover * dAEff, kExponentW) : 0.0) * 0.00001;
	const double dBar = std::atof((LPCTSTR)BarText(pCalc, n, kMainGen1));
	const double dC = dCover - dBar / 2.0;
	// The project's own environment class, as its crack text reads it.
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(m_pDataManage);
	const double dWa = (pOpt ? pOpt->GetdCoeffDesignAllowCrackWidthEnv() : 0.0) * dC;

	map["CRACK_MSTOP"] = dMD;
	map["CRACK_MMOVE"] = dML;
	map["CRACK_MCENT"] = dMC;
	map["CRACK_MW"] = dMW;
	map["CRACK_MMAX"] = dM;
	map["CRACK_As"] = dArea1;
	map["CRACK_Ap"] = dArea2;
	map["CRACK_P"] = dRho;
	map["CRACK_K"] = dK;
	map["CRACK_J"] = dJ;
	map["CRACK_PDJD2"] = dPbjd2;
	map["CRACK_Fsmax"] = dFs;
	map["CRACK_H"] = dH;
	map["CRACK_EA"] = dEA;
	map["CRACK_A"] = dAEff;
	map["CRACK_Z"] = dZ;
	map["CRACK_R"] = dR;
	map["CRACK_W"] = dW;
	map["CRACK_C"] = dC;
	map["CRACK_Wa"] = dWa;
	map["CRACK_N"] = dN;  // the modular ratio, for the texts that print it
	CrackWidth(pCalc, n) = dW;
	CrackWidthAllow(pCalc, n) = dWa;
}
