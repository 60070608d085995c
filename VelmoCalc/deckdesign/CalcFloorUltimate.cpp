// Ultimate strength of the prestressed deck slab: from the design moments of
// the slab record (SetCantileverUltimateLoad) and from the cantilever frame
// model (CalcCantileverUltimateLoadCheck).

#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckBarTable.h"
#include "VelmoCalc/deckdesign/DeckPrestressModel.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/SlabApp.h"

#include <algorithm>
#include <cmath>

namespace deck_ultimate_floor
{
namespace rec = deck_record;
namespace pm = deck_ps_model;

double Value(const CCalcFloor::DeckMap& map, const char* szKey)
{
	double d = 0.0;
	return map.Lookup(szKey, d) ? d : 0.0;
}

// Compression bars may count in fps only with ω − ω' at least this and no
// deeper than this share of dp under the compression face.
constexpr double kOmegaNetMin = 0.17;
constexpr double kCompDepthOfDp = 0.15;

// Width of an outer barrier with its offset D1; 0 without one.
double BarrierReach(CCentSeparation* pGuard) { return pGuard != nullptr ? pGuard->GetWidth() + pGuard->m_D1 : 0.0; }
}  // namespace deck_ultimate_floor

void CCalcFloor::GetFlangeWebOfFirstGirder(double& dWidthFlange, double& dThickWeb)
{
	// The widest upper flange of the first girder and its web.
	SeekFlange_Web(dWidthFlange, dThickWeb);
}

void CCalcFloor::SetCantileverUltimateLoad(long nSide, DeckMap& map)
{
	using namespace deck_ultimate_floor;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* p = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	// A portion outside 0 to 2 leaves the caller's map as it was.
	if (pBridge == nullptr || p == nullptr || nSide < 0 || nSide > 2)
		return;
	map.RemoveAll();
	const long n = nSide;
	DeckMap ps;
	CalcPreStress(ps, n);
	const double e = Value(ps, "Length");
	const double dp = Value(ps, "Length_SlabToPS");
	const double dSlabThick = Value(ps, "Slab_Thick");
	const double Z = Value(ps, "Z");
	const double I = Value(ps, "I");
	const double Ptd = Value(ps, "Ptd");
	const double Mtd = Value(ps, "Mtd");
	const double A = Value(ps, "Slab_Area");
	const double MD1 = Value(ps, "MomentPreDeadLoad");
	const double MD2 = Value(ps, "MomentPostDeadLoad");

	const double b = rec::WidthUnit(p, n);
	const double h = n == 2 ? rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge) : rec::SlabThick(pBridge);
	// Depths of the tension and the compression bars from the compression
	// face, the face the tendon's depth dp is measured from: a cantilever
	// hogs, so its tension bars lie under the top cover; the slab between
	// the girders sags and has them over the bottom cover.
	const double dCoverTens = n == 2 ? p->GetRebarDistLower() : p->GetRebarDistUpper();
	const double dCoverComp = n == 2 ? p->GetRebarDistUpper() : p->GetRebarDistLower();
	const double dT = h - dCoverTens;
	const double dC = h - dCoverComp;
	const double fck = p->m_dFck;
	const double fy = p->m_dFy;
	const double fpu = p->m_Tendon.m_dFpu;

	const double Aps = pm::SafeDiv(p->m_Tendon.m_nStrandsPerSet * p->m_Tendon.m_dArea * 1000.0, p->m_dTendonCTC);
	const double dAsT1 = pm::SafeDiv(b * deck_bar::Area(rec::PsIndex(p, n, 0, 0)), rec::PsSpacing(p, n, 0));
	const double dAsT2 = pm::SafeDiv(b * deck_bar::Area(rec::PsIndex(p, n, 0, 1)), rec::PsSpacing(p, n, 0));
	const double dAsC1 = pm::SafeDiv(b * deck_bar::Area(rec::PsIndex(p, n, 1, 0)), rec::PsSpacing(p, n, 1));
	const double dAsC2 = pm::SafeDiv(b * deck_bar::Area(rec::PsIndex(p, n, 1, 1)), rec::PsSpacing(p, n, 1));
	const double As = dAsT1 + dAsT2;
	const double AsC = dAsC1 + dAsC2;

	const double rhoP = pm::SafeDiv(Aps, b * dp);
	const double rho = pm::SafeDiv(As, b * dT);
	const double rhoC = pm::SafeDiv(AsC, b * dC);
	const double beta = pm::Beta1(fck);
	// γp of the strand the settings name, as the check from the cantilever
	// model takes it: stress-relieved strand (0.40) must not get the higher
	// tendon stress of low-relaxation strand (0.28).
	const double gammaP = pm::GammaPOf(p->m_Tendon.m_dGammaP, p->m_Tendon.m_dFpu, p->m_Tendon.m_dFpy);
	// The compression bars count in the tendon stress only where the code
	// lets them (도로교설계기준, 부착 긴장재의 응력 fps): ω − ω' at least 0.17
	// and the bars within 0.15 dp of the compression face.  Otherwise they
	// are left out: heavier compression bars must not raise fps.
	const double w = pm::SafeDiv(rho * fy, fck);
	const double wC = pm::SafeDiv(rhoC * fy, fck);
	const bool bCompCounts = w - wC >= kOmegaNetMin && dCoverComp <= kCompDepthOfDp * dp;
	const double dBars = bCompCounts ? w - wC : w;
	const double fps = fpu * (1.0 - (gammaP / beta) * (pm::SafeDiv(rhoP * fpu, fck) + pm::SafeDiv(dT, dp) * dBars));
	const double dFlange = 1.4 * dp * pm::SafeDiv(rhoP * fps, fck);
	const double dMn = 0.85 * Aps * fps * dp * (1.0 - 0.59 * pm::SafeDiv(rhoP * fps, fck));
	const double qp = pm::SafeDiv(rhoP * fps, fck);
	const double fr = 0.63 * std::sqrt(std::fmax(fck, 0.0));
	const double Mcr = Z * (pm::SafeDiv(Ptd, A) + fr + pm::SafeDiv(Ptd * e, Z));

	// End zone under service loads: the stresses of the slab's top and bottom
	// faces (compression positive), half the slab thickness from the centroid
	// (the eccentricity is only the tendon's lever, already in Mtd), as the
	// prestress run takes them: over the girders the tendon lies above the
	// centroid and the loads hog, between them it lies below and the loads sag.
	const double ML = rec::MomentLive(p, n);
	const double DMu = 2.0 * ML + MD1 + MD2;
	const double y = dSlabThick / 2.0;
	const double s = n == 2 ? 1.0 : -1.0;
	const double dBend = pm::SafeDiv((Mtd - DMu) * y, I);
	const double dUpper = pm::SafeDiv(Ptd, A) - s * dBend;
	const double dLower = pm::SafeDiv(Ptd, A) + s * dBend;
	// The tension zone from the face in tension, its force over the strip b
	// so that its bar area is an area per strip like the end-zone bars it is
	// compared with; a section wholly in compression has no tension to carry.
	const double dTen = std::fmin(dUpper, dLower);
	const double dOther = std::fmax(dUpper, dLower);
	double DX = 0.0;
	double DT = 0.0;
	if (dTen < 0.0 && dOther <= 0.0)
	{
		DX = dSlabThick;
		DT = 0.5 * (std::fabs(dTen) + std::fabs(dOther)) * DX * b;
	}
	else if (dTen < 0.0)
	{
		DX = pm::SafeDiv(-dTen * dSlabThick, dOther - dTen);
		DT = -dTen * DX * 0.5 * b;
	}
	// The end-zone bars are bars of the deck slab: they take the deck's
	// allowable stress, not the anchorage's.
	const double DAs = pm::SafeDiv(DT, rec::FsaDeck(p));

	// The distribution bars are a share of this part's main bars, 120 / √L
	// with L this part's own design span (도로교설계기준, 배력철근), at most
	// 67 %: the cantilever's share comes from the cantilever, not from the
	// span between the girders, as in the reinforced slab's check.  Without
	// a span the share is the 67 % that no span can exceed.
	const double dDeadL = rec::LengthCant(p, n);
	const double dMainRate = dDeadL > 0.0 ? 120.0 / std::sqrt(dDeadL / 1000.0) : 0.0;
	const double dUseRate = dDeadL > 0.0 && dMainRate < 67.0 ? dMainRate : 67.0;

	// Areas of the portion record.
	rec::PsArea(p, n, 0) = dAsT1;
	rec::PsArea2(p, n, 0) = dAsT2;
	rec::PsAreaTotal(p, n, 0) = As;
	rec::PsArea(p, n, 1) = dAsC1;
	rec::PsArea2(p, n, 1) = dAsC2;
	rec::PsAreaTotal(p, n, 1) = AsC;
	rec::AsDist(p, n) = pm::SafeDiv(b * deck_bar::Area(rec::BarIndex(p, n, rec::kDistGen)), rec::DistSpacing(p, n));
	const double dMinDist = 0.002 * b * rec::ThickSlab(p, n);
	const double dReqDist = As * dUseRate / 100.0;
	rec::AsReqDist(p, n) = dReqDist > dMinDist ? dReqDist : dMinDist;
	rec::AsEnd(p, n, 0) = pm::SafeDiv(b * deck_bar::Area(rec::BarIndex(p, n, rec::kMainEnd1)), rec::EndMainSpacing(p, n));
	rec::AsEnd(p, n, 1) = pm::SafeDiv(b * deck_bar::Area(rec::BarIndex(p, n, rec::kMainEnd2)), rec::EndMainSpacing(p, n));
	rec::AsEnd(p, n, 2) = rec::AsEnd(p, n, 0) + rec::AsEnd(p, n, 1);
	rec::AsEndDist(p, n) = pm::SafeDiv(b * deck_bar::Area(rec::BarIndex(p, n, rec::kDistEnd)), rec::EndDistSpacing(p, n));
	rec::AsReqEndDist(p, n) = 2.0 * rec::AsReqDist(p, n);

	map["UltimateLoad"] = rec::MomentUltimate(p, n);
	map["Rate_Tension"] = rho;
	map["Rate_Compre"] = rhoC;
	map["Fps"] = fps;
	map["Bend_Mn"] = dMn;
	map["MaxSteelRate"] = qp;
	map["MinQp"] = 0.36 * beta;
	map["MinSteel"] = pm::SafeDiv(dMn, Mcr);
	map["FlangeCheck"] = dFlange;
	map["Beta"] = beta;
	map["Mcr"] = Mcr;
	map["D_Mu"] = DMu;
	map["D_PreLoad"] = MD1;
	map["D_PostLoad"] = MD2;
	map["D_LiveLoad"] = ML;
	map["D_Pe"] = Ptd;
	map["D_Me"] = Mtd;
	map["D_Upper"] = dUpper;
	map["D_Lower"] = dLower;
	map["D_X"] = DX;
	map["D_T"] = DT;
	map["D_As"] = DAs;
	map["Slab_Thick"] = dSlabThick;
	map["Depth_PS"] = dp;
	map["Rho_PS"] = rhoP;
	map["Dead_L"] = dDeadL;
	map["Main_Rate"] = dMainRate;
	map["Use_Rate"] = dUseRate;
}

void CCalcFloor::CalcCantileverUltimateLoadCheck(CVelmoCalcStd* pCalcStd, DeckMap& map, long nSide)
{
	using namespace deck_ultimate_floor;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* p = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || p == nullptr || nSide < 0 || nSide > 2)
		return;
	if (pCalcStd == nullptr || pCalcStd->GetSizeCantileverFemData() == 0 || pCalcStd->GetCantileverFemData(0) == nullptr)
		return;
	const long n = nSide;
	DeckMap loss;
	CalcPreStressLoss(pCalcStd, loss, n);
	CFEMManage* pFEM = pCalcStd->GetCantileverFemData(0);

	const long nBar1 = rec::PsIndex(p, n, 0, 0);
	const long nBar2 = rec::PsIndex(p, n, 0, 1);
	const double dCtc = rec::PsSpacing(p, n, 0);
	const double dAre1 = pm::SafeDiv(deck_bar::Area(nBar1) * 1000.0, dCtc);
	const double dAre2 = pm::SafeDiv(deck_bar::Area(nBar2) * 1000.0, dCtc);
	const double As = dAre1 + dAre2;

	const double Aps = Value(loss, "Tendon_Area") * Value(loss, "Tendon_Qty") * pm::TendonsPerMetre(p->m_dTendonCTC);
	const char* const kHeight[3] = {"Height_Left", "Height_Right", "Height_Middle"};
	const char* const kEcc[3] = {"Ep_Left", "Ep_Right", "Ep_Middle"};
	const double H = Value(loss, kHeight[n]);
	const double dp = n == 0 ? H - pBridge->GetTendonHeightLeft()
	                : n == 1 ? H - pBridge->GetTendonHeightRight()
	                         : pBridge->GetStdMaxTendonHeight();
	// Depth of the tension bars from the compression face, the face dp is
	// measured from: a cantilever hogs and has them under the top cover, the
	// slab between the girders sags and has them over the bottom cover.  The
	// covers are those the slab was given, as in the strength from the slab
	// record: a deeper cover must not leave the bars where 60 and 40 put them.
	const double d = H - (n == 2 ? rec::CoverBottom(p) : rec::CoverTop(p));
	const double fck = p->m_dFck;
	const double fy = p->m_dFy;
	const double fpu = p->m_Tendon.m_dFpu;

	const double rhoP = pm::SafeDiv(Aps, 1000.0 * dp);
	const double rho = pm::SafeDiv(As, 1000.0 * d);
	const double beta = pm::Beta1(fck);
	const double gammaP = pm::GammaPOf(p->m_Tendon.m_dGammaP, p->m_Tendon.m_dFpu, p->m_Tendon.m_dFpy);
	const double fps =
	    fpu * (1.0 - (gammaP / beta) * (pm::SafeDiv(rhoP * fpu, fck) + pm::SafeDiv(d, dp) * pm::SafeDiv(rho * fy, fck)));
	const double phi = 0.85;
	const double dMn1 =
	    1.0e-6 * phi *
	    (Aps * fps * dp * (1.0 - 0.59 * (pm::SafeDiv(rhoP * fps, fck) + pm::SafeDiv(d * rho * fy, dp * fck))) +
	     As * fy * d * (1.0 - 0.59 * (pm::SafeDiv(dp * rhoP * fps, d * fck) + pm::SafeDiv(rho * fy, fck))));
	// The strength of the section with its tension bars ignored (a section
	// without them, or whose bars are not counted): the bars then leave the
	// tendon stress as well as the lever arm, fps with ω = 0 (도로교설계기준,
	// 부착 긴장재의 응력 fps).  The stress of the section with bars in the
	// formula of one without would be the strength of neither.
	const double fpsAlone = fpu * (1.0 - (gammaP / beta) * pm::SafeDiv(rhoP * fpu, fck));
	const double dMn2 = 1.0e-6 * phi * Aps * fpsAlone * dp * (1.0 - 0.59 * pm::SafeDiv(rhoP * fpsAlone, fck));
	const double qp = pm::SafeDiv(rhoP * fps, fck);

	const double fr = 0.63 * std::sqrt(std::fmax(fck, 0.0));
	const double Pe = Aps * Value(loss, "Time_EFJ");
	const double A = 1000.0 * H;
	const double Z = pm::SafeDiv(1000.0 * H * H * H / 12.0, H / 2.0);
	const double e = Value(loss, kEcc[n]);
	const double Mcr = 1.0e-6 * (fr + pm::SafeDiv(Pe, A) + pm::SafeDiv(Pe * e, Z)) * Z;

	auto force = [&](const char* sz) { return GetMemberForce(pFEM, sz, 1, n, FALSE); };
	pm::UltimateMoments m;
	m.before = force("BEFORE");
	m.after = force("AFTER");
	m.liveMax = force("LIVE MAX");
	m.liveMin = force("LIVE MIN");
	m.tankMax = force("TK MAX");
	m.trailerMax = force("TR MAX");
	m.windMax = force("WIND MAX");
	m.windMin = force("WIND MIN");
	m.cfMax = force("CF MAX");
	m.cfMin = force("CF MIN");
	m.crashMax = force("CRASH MAX");
	m.crashMin = force("CRASH MIN");
	const double Mu = pm::UltimateMoment(m);

	// Design span across the bridge; the wheel stands 300 mm off the barrier face.
	// Each cantilever is measured to the point (bf − tw)/4 outside the web face,
	// so the quarter of the flange outstand shortens both cantilevers alike.
	double bf = 0.0, tw = 0.0;
	GetFlangeWebOfFirstGirder(bf, tw);
	const long nG = pBridge->GetGirdersu();
	double dLength = 0.0;
	if (nG > 0)
	{
		if (n == 0)
		{
			const double dFirst = std::fabs(pBridge->GetGirder(0)->m_dGirderCenter - pBridge->GetSlabLeft()->m_dGirderCenter);
			const double gw = BarrierReach(pBridge->GetGuardFencLeft());
			dLength = (dFirst - gw - 300.0 - tw / 2.0 - (bf / 4.0 - tw / 4.0)) / 1000.0;
		}
		else if (n == 1)
		{
			const double dLast = std::fabs(pBridge->GetSlabRight()->m_dGirderCenter - pBridge->GetGirder(nG - 1)->m_dGirderCenter);
			const double gw = BarrierReach(pBridge->GetGuardFencRight());
			dLength = (dLast - gw - 300.0 - tw / 2.0 - (bf / 4.0 - tw / 4.0)) / 1000.0;
		}
		else
		{
			double S = 0.0;
			for (long g = 0; g + 1 < nG; ++g)
				S = std::max(S, std::fabs(pBridge->GetGirder(g + 1)->m_dGirderCenter - pBridge->GetGirder(g)->m_dGirderCenter));
			// Between the flange tips plus one flange outstand to the web face
			// (the effective span of a slab on steel girders), which is the
			// spacing less tw and less the two half outstands (bf − tw) / 2.
			if (nG != 2)
				S = S - tw - (bf - tw) / 2.0;
			dLength = S / 1000.0;
		}
	}
	double dRat1 = 0.0, dRat2 = 0.0;
	pm::DistributionRatios(dLength, dRat1, dRat2);
	const double dSupMin = 0.002 * 1000.0 * H;
	// The distribution bars of the general zone need the share of the main
	// bars (120/√L, at most 67 %) and the shrinkage and temperature minimum
	// 0.002·b·h, whichever is more; the main bars' own area is no
	// requirement of theirs.  The slab end takes twice that.
	const double dReq1 = As * dRat2;
	const double dReq3 = dReq1 > dSupMin ? dReq1 : dSupMin;
	const double dReq2 = dReq3;
	const long nDist = rec::BarIndex(p, n, rec::kDistGen);
	const long nEndDist = rec::BarIndex(p, n, rec::kDistEnd);
	const double dSupAre1 = pm::SafeDiv(deck_bar::Area(nDist) * 1000.0, rec::DistSpacing(p, n));
	const double dSupAre2 = pm::SafeDiv(deck_bar::Area(nEndDist) * 1000.0, rec::EndDistSpacing(p, n));

	map["Bar_Dia1"] = deck_bar::NominalOfIndex(nBar1);
	map["Bar_Dia2"] = deck_bar::NominalOfIndex(nBar2);
	map["Bar_Spa1"] = dCtc;
	map["Bar_Spa2"] = dCtc;
	map["Bar_Are1"] = dAre1;
	map["Bar_Are2"] = dAre2;
	map["Bar_Area"] = As;
	map["Fps"] = fps;
	map["Mn1"] = dMn1;
	map["Mn2"] = dMn2;
	map["Qp"] = qp;
	map["Beta"] = beta;
	map["Mcr"] = Mcr;
	map["Mu"] = Mu;
	map["Length"] = dLength;
	map["Slab_Th"] = H;
	map["Sup_Rat1"] = dRat1;
	map["Sup_Rat2"] = dRat2;
	map["Sup_Req1"] = dReq1;
	map["Sup_Req2"] = dReq2;
	map["Sup_Req3"] = dReq3;
	map["Sup_Req4"] = 2.0 * dReq3;
	map["Sup_Min"] = dSupMin;
	map["Sup_Dia1"] = deck_bar::NominalOfIndex(nDist);
	map["Sup_Spa1"] = rec::DistSpacing(p, n);
	map["Sup_Are1"] = dSupAre1;
	map["Sup_Area1"] = 2.0 * dSupAre1;
	map["Sup_Dia2"] = deck_bar::NominalOfIndex(nEndDist);
	map["Sup_Spa2"] = rec::EndDistSpacing(p, n);
	map["Sup_Are2"] = dSupAre2;
	map["Sup_Area2"] = 2.0 * dSupAre2;
}
