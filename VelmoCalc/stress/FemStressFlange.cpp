// Flange stress checks: the load combinations of the allowable-stress
// design on the stage stresses of the section, each against the flange's
// allowable stress with its increase factor, the governing combination of
// each flange, and the stress-ratio factor of a section.
//
// A ratio that is not finite (a missing section, an allowable of 0 for a
// grade the tables do not know) never replaces the current choice, so the
// check ends on combination 0 without a fault; callers read an allowable
// of 0 as "no value".

#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/SectionInputs.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/SectionCoeffKeys.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/stress/AllowIncrease.h"
#include "VelmoCalc/stress/AllowStress.h"
#include "VelmoCalc/stress/SecStressKeys.h"
#include "VelmoCalc/stress/SectionGrades.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace fem_stress_flange
{
using namespace stress_key;

// The warping stress is left out for a warping parameter of 10 or more.
constexpr double kAlphaNoWarping = 10.0;
// Largest combined stress ratio of a flange.
constexpr double kMaxCombinedRatio = 1.2;

// An allowable stress to judge by: a grade the tables lack gives 0, a
// missing section a value that is not finite.
bool IsAllowGiven(double dAllow) { return std::isfinite(dAllow) && dAllow > 0.0; }

// One combination of the general girder: whether it is the steel stage
// (the girder's weight and the wet slab on the steel alone: the top flange
// of a positive region on its buckling allowable Fk, the steel section's
// hybrid factor) and its shear (0 the initial, 1 dead + wind, 2 dead + half
// wind + live).  The increase factors are the rows of AllowIncrease.h, the
// same the section text and the workbook print.  Every later row carries
// loads on the composite section, the dead load and wind of row 7 too: the
// slab holds the top flange (Fb) and the composite section's hybrid factor
// applies, as in row 2 that holds the same steel stage.
struct GenCombo
{
	bool bSteelStage;
	int nShear;
};
const GenCombo kGenCombos[allow_increase::kGirderRowCount] = {
    {true, 0},  {false, 0}, {false, 0}, {false, 0}, {false, 0}, {false, 0},
    {false, 1}, {false, 2}, {false, 2}, {false, 2}, {false, 2}, {false, 2},
};
constexpr int kCombosNoWind = 6;
constexpr int kCombosWind = 12;

// The stage stresses of one flange ("u" top or "l" bottom keys).
struct FlangeKeys
{
	const char *s, *v, *vl, *vw, *v1, *v2, *t;
	const char *fw, *fwW, *fwWl;  // the warping normal stresses at this flange's tip
};
const FlangeKeys kTop = {kSigmaSu,   kSigmaVsu,  kSigmaVsuL, kSigmaVsuW, kSigmaVsu1,
                         kSigmaVsu2, kSigmaSut,  kFw,        kFwW,       kFwWl};
const FlangeKeys kBottom = {kSigmaSl,   kSigmaVsl, kSigmaVslL, kSigmaVslW, kSigmaVsl1,
                            kSigmaVsl2, kSigmaSlt, kFwDn,      kFwDnW,     kFwDnWl};

// A value of the map without adding the key.
double Peek(const CSecStressMap& map, const char* szKey)
{
	const double* p = map.Find(szKey);
	return p != nullptr ? *p : 0.0;
}

// The twelve combined stresses of one flange.
void GenFlangeStresses(const CSecStressMap& map, const FlangeKeys& k, double sig[12])
{
	const double s = Peek(map, k.s), v = Peek(map, k.v), vl = Peek(map, k.vl), vw = Peek(map, k.vw);
	const double v1 = Peek(map, k.v1), v2 = Peek(map, k.v2), t = Peek(map, k.t);
	// The warping normal stress adds in the sign of the acting composite
	// stress.  Each combination takes the warping stress of its own torsion:
	// dead + live "Fw", dead + wind "Fw_w", dead + half wind + live "Fw_wl"
	// (the torsion of the live load is not in the wind combination, nor is
	// that of the wind missing from the other), as its web shear takes
	// "Tau_shear_w" and "Tau_shear_wl".  Its magnitude adds to the flange
	// tip whose bending stress it raises; each flange takes the stress at
	// its own tip ("Fw_Dn..." for the lower flange), which differ when the
	// flanges do.
	const double alpha = Peek(map, kAlpha);
	auto warping = [&](const char* szFw, double dComposite) {
		const double Fw = std::fabs(Peek(map, szFw));
		if (alpha >= kAlphaNoWarping)
			return 0.0;
		return dComposite > 0.0 ? Fw : (dComposite < 0.0 ? -Fw : 0.0);
	};
	const double W = warping(k.fw, v + vl);
	const double Ww = warping(k.fwW, v + vw);
	const double Wwl = warping(k.fwWl, v + vl + vw / 2.0);
	sig[0] = s;
	sig[1] = s + v + vl + W;
	sig[2] = sig[1] + v1;
	sig[3] = sig[2] + v2;
	sig[4] = sig[3] + t;
	sig[5] = sig[3] - t;
	sig[6] = s + v + vw + Ww;
	sig[7] = s + v + vl + vw / 2.0 + Wwl;
	sig[8] = sig[7] + v1;
	sig[9] = sig[8] + v2;
	sig[10] = sig[9] + t;
	sig[11] = sig[9] - t;
}

// Index of the governing entry: the first, replaced by a later one only
// when its ratio is strictly larger (a NaN ratio never replaces).
template <class Ratio>
int Governing(int n, Ratio ratio, double dStart)
{
	int nBest = 0;
	double dBest = dStart;
	for (int i = 0; i < n; ++i)
	{
		const double r = ratio(i);
		if (r > dBest)
		{
			dBest = r;
			nBest = i;
		}
	}
	return nBest;
}

// The plates and lateral-buckling values of the steel section at the
// section station.
struct FlangeSection
{
	double bu = 0, tu = 0, tw = 0, bl = 0, tl = 0, hw = 0;
	double dAreaWeb = 0, dAreaFlange = 0, dFixedDist = 0;
	// The free outstand of each flange on either side of the web, the b of
	// its local buckling: a flange buckles over its own width, never over
	// the other flange's.
	double dOutstandUp = 0, dOutstandDn = 0;
};

// nPlateSide: the plate of a plate change the stresses were computed with
// (-1 before, 1 after, otherwise the smaller); pRead: what the
// section-stress call just before found at the same section (null: read it
// here).
FlangeSection ReadFlangeSection(CFemModelingCalc& fem, CDararIzidurApp* pBridge, long nG, double dSta,
                                double dStaSection, long nPlateSide,
                                const CFemStressCalc::SectionRead* pRead = nullptr)
{
	FlangeSection f;
	const fem_stress::SteelPlates p =
	    pRead != nullptr ? pRead->plates
	                     : fem_stress::ReadSteelPlates(fem, nG, dStaSection != 0.0 ? dStaSection : dSta, nPlateSide);
	f.bu = p.bu;
	f.tu = p.tu;
	f.tw = p.tw;
	f.bl = p.bl;
	f.tl = p.tl;
	f.hw = p.hw;
	// "WEB_H" is the web plate's own depth between the flanges (Aw of
	// 도로교설계기준 표 3.3.2 is hw·tw; the flanges are not in it to take off).
	f.dAreaWeb = f.hw * f.tw;
	f.dAreaFlange = f.bl * f.tl;
	f.dOutstandUp = (f.bu - f.tw) / 2.0;
	f.dOutstandDn = (f.bl - f.tw) / 2.0;
	// Either compression flange is held sideways at the cross beams.
	f.dFixedDist = pRead != nullptr && pRead->bFixedDist ? pRead->dFixedDist
	                                                     : fem_stress::CrossBeamSpacing(pBridge, nG, dSta);
	return f;
}

using section_grades::Grades;

// An allowable compression stress of a flange and why it has none of its
// own (empty when it holds).
struct FlangeAllow
{
	double dAllow = 0.0;
	CString strFault;
};

// The free outstanding plate's allowable; the fault names a b/t past the
// code's limit.
FlangeAllow LocalBuckling(long nPos, const CString& sGrade, double t, double b)
{
	CAllowStress a(4, nPos);
	a.SetAllowBuckling(t, b);
	return {a.GetAllowStress(sGrade, t), a.GetAllowStressFault(sGrade, t)};
}

// Compression allowable of the bottom flange in a negative-moment region:
// the smaller of local buckling and lateral buckling, local buckling on a tie.
// Local buckling takes the bottom flange's own outstand (bl − tw)/2
// (도로교설계기준 3.4.4, 표 3.4.4: b the free outstand of the plate in
// compression), as the report's sheet of the negative section does.
// Past the table's last l/b the code gives no lateral allowable: the plate's
// own stands as the number, never 0.  The fault names why the flange has no
// allowable of its own: its outstand past the b/t limit, or its bracing
// distance past the bending table's last l/b (the report's sheet names the
// same reason and fails), from the lateral allowable worked out here.
FlangeAllow BottomCompression(const CString& sGrade, double tl, const FlangeSection& f)
{
	const fem_stress::CompressionAllow c =
	    fem_stress::FlangeCompressionAllow(1, sGrade, tl, f.bl, f.tw, f.hw, f.dFixedDist);
	return {c.dAllow, c.strLocalFault.IsEmpty() ? c.strLateralFault : c.strLocalFault};
}

// Compression allowable of the top flange before the slab hardens: the steel
// girder carries its own weight and the wet concrete, its top flange held
// sideways only at the cross beams.  The smaller of local buckling and
// lateral buckling over the cross-beam spacing (도로교설계기준 표 3.3.2, Ac the
// top flange); where l/b lies past the table's last ratio the code gives no
// lateral allowable: the plate's own stands as the number, and the fault
// names the l/b past the table, as for the bottom flange of a negative
// region (a flange beyond the table needs closer fixed points; judged on
// its local buckling alone it would pass at the plate's full stress just
// past the ratio where the table has fallen to half of it).  Otherwise the
// fault is the plate's own (b/t).
// bCompressed: the steel-stage moment puts the flange in compression (a
// flange in tension does not buckle sideways, the table's limit is not its).
FlangeAllow TopSteelStage(const CString& sGrade, double tu, const FlangeSection& f, bool bCompressed)
{
	const fem_stress::CompressionAllow c =
	    fem_stress::FlangeCompressionAllow(0, sGrade, tu, f.bu, f.tw, f.hw, f.dFixedDist);
	return {c.dAllow, c.strLocalFault.IsEmpty() && bCompressed ? c.strLateralFault : c.strLocalFault};
}

}  // namespace fem_stress_flange

void CFemStressCalc::GetFlangeStress(long nG, double dSta, double& dSigmaU, double& dSigmaL, double& dSigmaAU,
                                     double& dSigmaAL, double& dTauU, double& dTauL, double& dTauAU, double& dTauAL,
                                     double dStaSection, long nPlateSide)
{
	m_strFlangeFault[0] = m_strFlangeFault[1] = CString();
	m_webShear = SWebShear();
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge && pBridge->IsTUGir())
		GetFlangeStress_TUGirder(nG, dSta, dSigmaU, dSigmaL, dSigmaAU, dSigmaAL, dTauU, dTauL, dTauAU, dTauAL,
		                         dStaSection, nPlateSide);
	else
		GetFlangeStress_GenGirder(nG, dSta, dSigmaU, dSigmaL, dSigmaAU, dSigmaAL, dTauU, dTauL, dTauAU, dTauAL,
		                          dStaSection, nPlateSide);
}

void CFemStressCalc::GetFlangeStress_GenGirder(long nG, double dSta, double& dSigmaU, double& dSigmaL,
                                               double& dSigmaAU, double& dSigmaAL, double& dTauU, double& dTauL,
                                               double& dTauAU, double& dTauAL, double dStaSection, long nPlateSide)
{
	using namespace fem_stress_flange;
	dSigmaU = dSigmaL = dSigmaAU = dSigmaAL = dTauU = dTauL = dTauAU = dTauAL = 0.0;
	m_strFlangeFault[0] = m_strFlangeFault[1] = CString();
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pBridge)
		return;
	CFemModelingCalc fem(m_pDataManage, m_pCalcStd);
	GetSectionStress(nG, dSta, 1, dStaSection, nPlateSide);
	// The flange check judges the plates the stresses were computed with: at
	// a plate change those of the side asked for, never the other plate's
	// thickness (a flange of 42 mm judged as one of 38 mm would be allowed
	// the stress of the thinner plate's range).
	const double dSec = dStaSection != 0.0 ? dStaSection : dSta;
	const SectionRead* pRead = LastSectionRead(nG, dSta, dSec, nPlateSide);

	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	const bool pM = pRead != nullptr ? pRead->bPositiveMoment : IsPositive(4, nG, dSta) != 0;
	const FlangeSection f = ReadFlangeSection(fem, pBridge, nG, dSta, dStaSection, nPlateSide, pRead);
	// The allowables are those of the plates whose stresses are judged: the
	// thicknesses of the section just computed, and the grades of those
	// plates at the section station, not of the plates at the station of the
	// forces nor of those before the nearest Bx (a check point just past a
	// plate change would take the previous plate's thickness and grade).
	const double tu = f.tu, tl = f.tl, tw = f.tw;

	// Allowable normal stresses of the flange grades at their thicknesses:
	// the steels of the pieces those thicknesses are of.
	const Grades g = section_grades::OfSection(m_pDataManage, pGir, dSec, nPlateSide);
	double Ft = 0.0, Fk = 0.0, Fb = 0.0, Fc = 0.0;
	// Compression is positive: a sagging steel-stage moment (positive
	// "Sigma_su") compresses the top flange, a hogging one (positive
	// "Sigma_sl") the bottom flange.
	const bool bTopPressed = Peek(m_mapSecStress, kSigmaSu) > 0.0;
	const bool bBotPressed = Peek(m_mapSecStress, kSigmaSl) > 0.0;
	const double FtUp = CAllowStress(1, 0).GetAllowStress(g.sUp, tu);
	const double FtDn = CAllowStress(1, 1).GetAllowStress(g.sDn, tl);
	const FlangeAllow top = TopSteelStage(g.sUp, tu, f, bTopPressed);
	const FlangeAllow bottom = BottomCompression(g.sDn, tl, f);
	if (pM)
	{
		Ft = FtDn;
		Fk = top.dAllow;
		Fb = CAllowStress(7, 0).GetAllowStress(g.sUp, tu);
		m_strFlangeFault[0] = top.strFault;
	}
	else
	{
		Ft = FtUp;
		Fc = bottom.dAllow;
		m_strFlangeFault[1] = bottom.strFault;
	}
	// The steel stage is judged by the sense of its own stress, whatever the
	// sign of the whole section's moment: near a point of contraflexure the
	// girder's own weight and the wet slab may bend it the other way, and a
	// flange in compression then needs its buckling allowable (도로교설계기준
	// 3.3.2, 표 3.3.2 and 3.4.4), never the tension allowable of 표 3.3.1.
	const double dSteelAU = bTopPressed ? top.dAllow : FtUp;
	const double dSteelAL = bBotPressed ? bottom.dAllow : FtDn;
	if (!pM && bTopPressed)
		m_strFlangeFault[0] = top.strFault;
	if (pM && bBotPressed)
		m_strFlangeFault[1] = bottom.strFault;
	const double dTauA = CAllowStress(0, 2).GetAllowStress(g.sWeb, tw);
	CombineFlangeStress_GenGirder(pM ? TRUE : FALSE, Ft, Fk, Fb, Fc, dTauA, dSigmaU, dSigmaL, dSigmaAU, dSigmaAL,
	                              dTauU, dTauL, dTauAU, dTauAL, dSteelAU, dSteelAL);
}

void CFemStressCalc::CombineFlangeStress_GenGirder(BOOL bPositive, double Ft, double Fk, double Fb, double Fc,
                                                   double dTauA, double& dSigmaU, double& dSigmaL,
                                                   double& dSigmaAU, double& dSigmaAL, double& dTauU,
                                                   double& dTauL, double& dTauAU, double& dTauAL,
                                                   double dSteelAU, double dSteelAL)
{
	using namespace fem_stress_flange;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	const bool pM = bPositive != FALSE;
	const double dHyPre = Peek(m_mapSecStress, kHyRPre), dHyPos = Peek(m_mapSecStress, kHyRPos);
	const double dShear[3] = {Peek(m_mapSecStress, kTauShear), Peek(m_mapSecStress, kTauShearW),
	                          Peek(m_mapSecStress, kTauShearWl)};

	double sigU[12], sigL[12], allowU[12], allowL[12];
	GenFlangeStresses(m_mapSecStress, kTop, sigU);
	GenFlangeStresses(m_mapSecStress, kBottom, sigL);
	for (int i = 0; i < 12; ++i)
	{
		const GenCombo& c = kGenCombos[i];
		const allow_increase::Factors k = allow_increase::GirderRow(i);
		const double h = c.bSteelStage ? dHyPre : dHyPos;
		allowU[i] = k.Steel(pM, true) * (pM ? (c.bSteelStage ? Fk : Fb) : Ft) * h;
		allowL[i] = k.Steel(pM, false) * (pM ? Ft : Fc) * h;
	}
	if (dSteelAU >= 0.0)
		allowU[0] = dSteelAU * dHyPre;
	if (dSteelAL >= 0.0)
		allowL[0] = dSteelAL * dHyPre;
	// The wind combinations count where the bridge carries wind load.
	const int n = pCalc && pCalc->IsWindLoad() ? kCombosWind : kCombosNoWind;
	auto ratioU = [&](int i) { return std::fabs(sigU[i] / allowU[i]); };
	auto ratioL = [&](int i) { return std::fabs(sigL[i] / allowL[i]); };
	const int iu = Governing(n, ratioU, ratioU(0));
	const int il = Governing(n, ratioL, ratioL(0));
	dSigmaU = sigU[iu];
	dSigmaAU = allowU[iu];
	dSigmaL = sigL[il];
	dSigmaAL = allowL[il];
	// The governing combination's web shear against the allowable shear
	// raised by that combination's own factor, as its flange allowable is
	// (도로교설계기준 3.8.2.4): the temperature rows 1.15, the wind rows 1.2,
	// 1.25 and with the temperature difference 1.35.
	dTauU = dShear[kGenCombos[iu].nShear];
	dTauAU = dTauA * allow_increase::GirderRowShear(iu);
	dTauL = dShear[kGenCombos[il].nShear];
	dTauAL = dTauA * allow_increase::GirderRowShear(il);
	// The web's own check: the combination of the largest υ/υa, each shear
	// against the allowable raised by its own combination's factor.
	auto shearRatio = [&](int i) {
		return std::fabs(dShear[kGenCombos[i].nShear] / (dTauA * allow_increase::GirderRowShear(i)));
	};
	const int iv = Governing(n, shearRatio, shearRatio(0));
	m_webShear.dTau = dShear[kGenCombos[iv].nShear];
	m_webShear.dTauA = dTauA * allow_increase::GirderRowShear(iv);
}

namespace fem_stress_flange
{
// Stage keys of the TU ladder for one flange.
struct TUKeys
{
	const char *s1, *s2, *s3, *cc, *cs, *s4, *s5, *s6, *dc, *ds, *dt, *w, *deck, *live;
};
const TUKeys kTUTop = {kFsu1, kFsu2, kFsu3, kFsuCc, kFsuCs, kFsu4, kFsu5, kFsu6, kFsuDc, kFsuDs, kFsuDt, kFsuw,
                       kFvsuDeck, kFvsuLive};
const TUKeys kTUBottom = {kFsl1, kFsl2, kFsl3, kFslCc, kFslCs, kFsl4, kFsl5, kFsl6, kFslDc, kFslDs, kFslDt, kFslw,
                          kFvslDeck, kFvslLive};
constexpr int kTUEntries = allow_increase::kTUEntryCount;

void TULadder(const CSecStressMap& map, const TUKeys& k, bool bPositive, bool bWind, double f[kTUEntries])
{
	auto v = [&](const char* key) { return Peek(map, key); };
	for (int i = 0; i < kTUEntries; ++i)
		f[i] = 0.0;
	// From entry i on, each entry the one before plus the next stage's
	// stress; the index of the last entry written.
	auto add = [&](int i, std::initializer_list<const char*> keys) {
		for (const char* key : keys)
		{
			f[i] = f[i - 1] + v(key);
			++i;
		}
		return i - 1;
	};
	// The temperature difference of either sign on entry n.
	auto temperature = [&](int n) {
		f[n + 1] = f[n] + v(k.dt);
		f[n + 2] = f[n] - v(k.dt);
	};
	// With wind from entry i on: every dead-load stage with the full wind
	// (dDead), the same with the live load and half the wind, then the
	// long-term stages once each and the temperature.
	auto wind = [&](double dDead, double dLive, int i) {
		f[i] = dDead + v(k.w);
		f[i + 1] = dDead + dLive + v(k.w) / 2.0;
		temperature(add(i + 2, {k.cc, k.cs, k.dc, k.ds}));
	};
	f[0] = v(k.s1);
	add(1, {k.s2, k.s3});
	if (bPositive)
	{
		// Stages in the order of building: the binding concrete's creep and
		// shrinkage come before the slab (stage 4).  The wind entries take
		// the dead stages 1 to 5 and the live load 6 as a negative section
		// takes its own (entry 4 of this ladder lacks the slab and the
		// dead load after composite action, entry 5 the live load, and both
		// hold the binding concrete's creep already).
		temperature(add(3, {k.cc, k.cs, k.s4, k.s5, k.s6, k.dc, k.ds}));
		if (bWind)
			wind(f[2] + v(k.s4) + v(k.s5), v(k.s6), 12);
		return;
	}
	temperature(add(3, {k.deck, k.live, k.cc, k.cs, k.dc, k.ds}));
	if (bWind)
		wind(f[3], v(k.live), 11);
}

// Entries of the TU combinations: without wind, the dead + wind entry.
constexpr int kTUPosNoWind = 12, kTUPosWind = 20, kTUPosWindEntry = 12;
constexpr int kTUNegNoWind = 11, kTUNegWind = 19, kTUNegWindEntry = 11;
}  // namespace fem_stress_flange

void CFemStressCalc::CombineFlangeStress_TUGirder(BOOL bPositive, double dAllowT, double dAllowC, double dTauA,
                                                  double& dSigmaU, double& dSigmaL, double& dSigmaAU,
                                                  double& dSigmaAL, double& dTauU, double& dTauL, double& dTauAU,
                                                  double& dTauAL)
{
	// The region's pairing alone: top in compression at a positive moment,
	// bottom at a negative, whatever the sign of an entry's stress.
	STUFlangeAllow a;
	a.dTopT = a.dTopC = bPositive ? dAllowC : dAllowT;
	a.dBotT = a.dBotC = bPositive ? dAllowT : dAllowC;
	CombineFlangeStress_TUGirder(bPositive, a, dTauA, dSigmaU, dSigmaL, dSigmaAU, dSigmaAL, dTauU, dTauL, dTauAU,
	                             dTauAL);
}

void CFemStressCalc::CombineFlangeStress_TUGirder(BOOL bPositive, const STUFlangeAllow& a, double dTauA,
                                                  double& dSigmaU, double& dSigmaL, double& dSigmaAU,
                                                  double& dSigmaAL, double& dTauU, double& dTauL, double& dTauAU,
                                                  double& dTauAL)
{
	using namespace fem_stress_flange;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	const bool bWind = pCalc && pCalc->IsWindLoad();
	const bool pM = bPositive != FALSE;
	const int n = pM ? (bWind ? kTUPosWind : kTUPosNoWind) : (bWind ? kTUNegWind : kTUNegNoWind);
	const int nWindEntry = pM ? kTUPosWindEntry : kTUNegWindEntry;

	double sigU[kTUEntries], sigL[kTUEntries], allowU[kTUEntries], allowL[kTUEntries];
	double tau[kTUEntries], tauA[kTUEntries];
	TULadder(m_mapSecStress, kTUTop, pM, bWind, sigU);
	TULadder(m_mapSecStress, kTUBottom, pM, bWind, sigL);
	const double dTau0 = Peek(m_mapSecStress, kTauShear), dTauW = Peek(m_mapSecStress, kTauShearW);
	const double dTauWl = Peek(m_mapSecStress, kTauShearWl);
	for (int i = 0; i < kTUEntries; ++i)
	{
		// The increase factors of the entry: the shared rows of
		// AllowIncrease.h, by what the entry holds.
		const allow_increase::Factors fa =
		    allow_increase::FactorsOf(pM ? allow_increase::kTUPositiveEntries[i] : allow_increase::kTUNegativeEntries[i]);
		// A flange in compression (stress above 0) takes its compression
		// allowable, one in tension its tension allowable: the steel stage
		// puts the top flange of a sagging section in tension, which its
		// buckling allowable does not govern (도로교설계기준 3.4.2).  An
		// unstressed flange takes the region's: top compressed at a positive
		// moment, bottom at a negative.
		auto pick = [&](double dSigma, double dT, double dC, bool bRegionCompressed) {
			if (dSigma > 0.0)
				return dC;
			if (dSigma < 0.0)
				return dT;
			return bRegionCompressed ? dC : dT;
		};
		allowU[i] = fa.Steel(pM, true) * pick(sigU[i], a.dTopT, a.dTopC, pM);
		allowL[i] = fa.Steel(pM, false) * pick(sigL[i], a.dBotT, a.dBotC, !pM);
		// The entry's web shear against the allowable shear raised by the
		// entry's own factor, as its flange allowables are (도로교설계기준
		// 3.8.2.4): the combined ratio of a temperature or wind entry divides
		// both stresses by that combination's raised allowables.
		const allow_increase::Combo combo =
		    pM ? allow_increase::kTUPositiveEntries[i] : allow_increase::kTUNegativeEntries[i];
		tau[i] = i < nWindEntry ? dTau0 : (i == nWindEntry ? dTauW : dTauWl);
		tauA[i] = allow_increase::ShearFactorOf(combo) * dTauA;
	}
	auto sq = [](double a, double b) { return (a / b) * (a / b); };
	const int iu = Governing(n, [&](int i) { return sq(sigU[i], allowU[i]); }, 0.0);
	const int il = Governing(n, [&](int i) { return sq(sigL[i], allowL[i]); }, 0.0);
	dSigmaU = sigU[iu];
	dSigmaAU = allowU[iu];
	dTauU = tau[iu];
	dTauAU = tauA[iu];
	dSigmaL = sigL[il];
	dSigmaAL = allowL[il];
	dTauL = tau[il];
	dTauAL = tauA[il];
	const int iv = Governing(n, [&](int i) { return std::fabs(tau[i] / tauA[i]); }, std::fabs(tau[0] / tauA[0]));
	m_webShear.dTau = tau[iv];
	m_webShear.dTauA = tauA[iv];
	CSecStressMap& map = m_mapSecStress;
	map[kMaxUp] = dSigmaU;
	map[kMaxLo] = dSigmaL;
	map[kMaxUpA] = dSigmaAU;
	map[kMaxLoA] = dSigmaAL;
	map[kTauUp] = dTauU;
	map[kTauLo] = dTauL;
	map[kTauUpA] = dTauAU;
	map[kTauLoA] = dTauAL;
	map[kMaxRateUp] = sq(dSigmaU, dSigmaAU) + sq(dTauU, dTauAU);
	map[kMaxRateLo] = sq(dSigmaL, dSigmaAL) + sq(dTauL, dTauAL);
}

void CFemStressCalc::GetFlangeStress_TUGirder(long nG, double dSta, double& dSigmaU, double& dSigmaL,
                                              double& dSigmaAU, double& dSigmaAL, double& dTauU, double& dTauL,
                                              double& dTauAU, double& dTauAL, double dStaSection, long nPlateSide)
{
	using namespace fem_stress_flange;
	dSigmaU = dSigmaL = dSigmaAU = dSigmaAL = dTauU = dTauL = dTauAU = dTauAL = 0.0;
	m_strFlangeFault[0] = m_strFlangeFault[1] = CString();
	m_TUFlangeAllow = STUFlangeAllow();
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (!pBridge)
		return;
	GetSectionStress(nG, dSta, 1, dStaSection, nPlateSide);
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	// Thicknesses, widths and grades of the plates of the section the
	// stresses were computed with (at a plate change those of the side asked
	// for); the forces are those of dSta.
	const double dSec = dStaSection != 0.0 ? dStaSection : dSta;
	const bool pM = IsPositive(4, nG, dSta) != 0;
	CFemModelingCalc fem(m_pDataManage, m_pCalcStd);
	const FlangeSection f = ReadFlangeSection(fem, pBridge, nG, dSta, dStaSection, nPlateSide);
	const double tu = f.tu, tl = f.tl, tw = f.tw;
	const Grades g = section_grades::OfSection(m_pDataManage, pGir, dSec, nPlateSide);

	// Both allowables of both flanges: the stages of a TU girder put either
	// flange in tension or in compression in either region.  The top flange
	// in compression is held by the design setting or buckles over its
	// outstand; the bottom flange is the free flange plate on the girder's
	// one web, so in compression it buckles over its own outstand as on a
	// plate girder.
	STUFlangeAllow a;
	a.dTopT = CAllowStress(1, 0).GetAllowStress(g.sUp, tu);
	a.dBotT = CAllowStress(1, 1).GetAllowStress(g.sDn, tl);
	const bool bHeld = pCalc && pCalc->IsTopFlangeBucklingPrevented();
	FlangeAllow top;
	if (bHeld)
		top.dAllow = CAllowStress(7, 0).GetAllowStress(g.sUp, tu);
	else
		top = LocalBuckling(0, g.sUp, tu, f.dOutstandUp);
	const FlangeAllow bottom = BottomCompression(g.sDn, tl, f);
	a.dTopC = top.dAllow;
	a.dBotC = bottom.dAllow;
	a.strTopT = CAllowStress(1, 0).GetAllowStressFault(g.sUp, tu);
	a.strBotT = CAllowStress(1, 1).GetAllowStressFault(g.sDn, tl);
	a.strTopC = top.strFault;
	a.strBotC = bottom.strFault;
	m_TUFlangeAllow = a;
	// The region's pair, as the section chapter names them: the compressed
	// flange's fault is the one that stands.
	double T = 0.0, C = 0.0;
	if (pM)
	{
		T = a.dBotT;
		C = a.dTopC;
		m_strFlangeFault[0] = top.strFault;
	}
	else
	{
		T = a.dTopT;
		C = a.dBotC;
		m_strFlangeFault[1] = bottom.strFault;
	}
	m_mapSecStress[kSigmaCA] = C;
	m_mapSecStress[kSigmaTA] = T;
	const double dTauA = CAllowStress(0, 2).GetAllowStress(g.sWeb, tw);
	CombineFlangeStress_TUGirder(pM ? TRUE : FALSE, a, dTauA, dSigmaU, dSigmaL, dSigmaAU, dSigmaAL, dTauU, dTauL,
	                             dTauAU, dTauAL);
}

double CFemStressCalc::GetMaxStressRatio(long nG, double dSta, double& dSigmaU, double& dSigmaL, double& dRatioU,
                                         double& dRatioL, double& dTauU, double dStaSection, long nPlateSide)
{
	using namespace fem_stress_flange;
	double dSigmaAU = 0.0, dSigmaAL = 0.0, dTauL = 0.0, dTauAU = 0.0, dTauAL = 0.0, dTu = 0.0;
	GetFlangeStress(nG, dSta, dSigmaU, dSigmaL, dSigmaAU, dSigmaAL, dTu, dTauL, dTauAU, dTauAL, dStaSection,
	                nPlateSide);
	dTauU = dTu;
	// A flange or web without an allowable (a grade the tables lack) cannot
	// be judged: the flange names the missing grade, its ratio reads 0
	// beside that text instead of a ratio over 0 that reads inf or nan, and
	// it sets no limit to the factor, which the other flange gives alone.
	// A web without shear needs no allowable shear.
	auto given = [](double a) { return fem_stress_flange::IsAllowGiven(a); };
	const bool bUp = given(dSigmaAU) && (given(dTauAU) || dTu == 0.0);
	const bool bLo = given(dSigmaAL) && (given(dTauAL) || dTauL == 0.0);
	for (long f = 0; f < 2; ++f)
		if (!(f == 0 ? bUp : bLo) && m_strFlangeFault[f].IsEmpty())
			m_strFlangeFault[f] = "강종 없음";
	auto term = [](double s, double sa, double t, double ta) {
		return (s / sa) * (s / sa) + (t == 0.0 ? 0.0 : (t / ta) * (t / ta));
	};
	const double dTermU = bUp ? term(dSigmaU, dSigmaAU, dTu, dTauAU) : 0.0;
	const double dTermL = bLo ? term(dSigmaL, dSigmaAL, dTauL, dTauAL) : 0.0;
	dRatioU = std::isfinite(dTermU) ? dTermU : 0.0;
	dRatioL = std::isfinite(dTermL) ? dTermL : 0.0;
	const double dFactor =
	    StressRatioFactor(dSigmaU, bUp ? dSigmaAU : 0.0, dSigmaL, bLo ? dSigmaAL : 0.0, dRatioU, dRatioL);
	if (std::isfinite(dFactor))
		m_strRatioFault.Empty();
	else
		m_strRatioFault = RatioFault(nG, dStaSection != 0.0 ? dStaSection : dSta, nPlateSide, given(dSigmaAU),
		                             given(dSigmaAL), bUp, bLo);
	return dFactor;
}

CString CFemStressCalc::RatioFault(long nG, double dSec, long nPlateSide, bool bAllowUp, bool bAllowLo, bool bUp,
                                   bool bLo) const
{
	using namespace fem_stress_flange;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge && nG >= 0 && nG < pBridge->GetGirdersu() ? pBridge->GetGirder(nG) : nullptr;
	// The grades the flange check took, by the same lookup: at a joint of
	// two pieces of one thickness the thickness cannot tell which piece was
	// judged, and the text would name the other piece's steel.
	const Grades g = pGir != nullptr ? section_grades::OfSection(m_pDataManage, pGir, dSec, nPlateSide) : Grades();
	// A plate's grade left out, or one the tables do not hold; empty when
	// the tables know it.
	auto gradeFault = [](const CString& sGrade) {
		if (sGrade.IsEmpty())
			return CString("강종 없음");
		if (CAllowStress(1, 0).GetRow(sGrade, 0.0) == nullptr)
			return CString("강종 없음: ") + sGrade;
		return CString();
	};
	CString s;
	auto add = [&s](const char* szPlate, const CString& sWhy) {
		s += (s.IsEmpty() ? "" : ", ") + CString(szPlate) + " " + sWhy;
	};
	const char* const kFlange[2] = {"상부플랜지", "하부플랜지"};
	const CString* const pGrade[2] = {&g.sUp, &g.sDn};
	const bool bAllow[2] = {bAllowUp, bAllowLo};
	for (long f = 0; f < 2; ++f)
	{
		if (bAllow[f])
			continue;
		CString sWhy = gradeFault(*pGrade[f]);
		if (sWhy.IsEmpty())
			sWhy = !m_strFlangeFault[f].IsEmpty() ? m_strFlangeFault[f] : CString("허용응력 없음");
		add(kFlange[f], sWhy);
	}
	// A flange with its allowable that still cannot be judged lacks the
	// web's allowable shear.
	if ((bAllowUp && !bUp) || (bAllowLo && !bLo))
	{
		const CString sWhy = gradeFault(g.sWeb);
		add("복부판", sWhy.IsEmpty() ? CString("허용전단응력 없음") : sWhy);
	}
	return s.IsEmpty() ? CString("응력비 없음") : s;
}

double CFemStressCalc::StressRatioFactor(double dSigmaU, double dSigmaAU, double dSigmaL, double dSigmaAL,
                                         double dRatioU, double dRatioL)
{
	using namespace fem_stress_flange;
	// Neither flange can be judged: no factor, and no 0 that reads as a
	// section that needs none.
	if (!IsAllowGiven(dSigmaAU) && !IsAllowGiven(dSigmaAL))
		return std::numeric_limits<double>::quiet_NaN();
	if (dRatioU == 0.0 && dRatioL == 0.0)
		return 0.0;
	const double m = dRatioU > dRatioL ? dRatioU : dRatioL;
	const double q = std::sqrt(kMaxCombinedRatio / m);
	// A flange without an allowable sets no limit of its own.
	double x = IsAllowGiven(dSigmaAU) ? std::fabs(dSigmaAU / dSigmaU) : q;
	if (x > q)
		x = q;
	double y = IsAllowGiven(dSigmaAL) ? std::fabs(dSigmaAL / dSigmaL) : q;
	if (y > q)
		y = q;
	return x < y ? x : y;
}

double fem_stress::BracingSpan(CDararIzidurApp* pBridge, long nG, double dSta)
{
	if (pBridge == nullptr)
		return 0.0;
	CPlateGirderApp* pGir = nG >= 0 && nG < pBridge->GetGirdersu() ? pBridge->GetGirder(nG) : nullptr;
	if (pGir == nullptr)
		return pBridge->m_dCrossBeamTerm;
	// The cross-member stations (the girder's index of them) and the supports.
	const std::shared_ptr<const CPlateBxStationIndex::Table> t = pGir->GetBxStationTable(BX_CROSSBEAM_VBRACING);
	std::vector<double> points(t->sta.begin(), t->sta.end());
	for (long i = 0; i <= pBridge->m_nQtyJigan; ++i)
		points.push_back(pGir->GetStationOnJijum(i));
	std::sort(points.begin(), points.end());
	constexpr double kSame = 1.0;  // mm
	double dBefore = -1.0, dAfter = -1.0, dLonger = 0.0;
	for (size_t i = 0; i + 1 < points.size(); ++i)
	{
		const double a = points[i], b = points[i + 1];
		if (b - a < kSame)
			continue;
		if (a + kSame <= dSta && dSta <= b - kSame)
			return b - a;
		if (std::fabs(dSta - b) < kSame)
			dBefore = b - a;
		if (std::fabs(dSta - a) < kSame)
			dAfter = b - a;
		dLonger = std::max(dBefore, dAfter);
	}
	return dLonger > 0.0 ? dLonger : pBridge->m_dCrossBeamTerm;
}

fem_stress::CompressionAllow fem_stress::FlangeCompressionAllow(long nPos, const CString& sGrade, double t, double b,
                                                              double tw, double hw, double l)
{
	CompressionAllow r;
	CAllowStress local(4, nPos);
	local.SetAllowBuckling(t, (b - tw) / 2.0);
	r.dLocal = local.GetAllowStress(sGrade, t);
	r.strLocalFault = local.GetAllowStressFault(sGrade, t);
	CAllowStress lateral(8, nPos);
	lateral.SetAllowBendingStress(hw * tw, b * t, l, b);
	const double B = lateral.GetAllowStress(sGrade, t);
	r.dAllow = B > 0.0 && B < r.dLocal ? B : r.dLocal;
	if (!(B > 0.0))
		r.strLateralFault = lateral.GetAllowStressFault(sGrade, t);
	return r;
}

double fem_stress::CrossBeamSpacing(CDararIzidurApp* pBridge, long nG, double dSta)
{
	if (pBridge == nullptr)
		return 0.0;
	// The flange is held sideways only where a cross beam, a vertical
	// bracing or a support stands (도로교설계기준 3.3.2, 표 3.3.2 l: 고정점
	// 간 거리), not at the typed spacing.
	const double d = BracingSpan(pBridge, nG, dSta);
	// No panel to measure: the cross-beam layout's spacing.
	return d > 0.0 ? d : section_inputs::CrossBeamTerm(pBridge);
}
