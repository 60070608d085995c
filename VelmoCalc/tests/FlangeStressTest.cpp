// Flange stress checks of general and TU girders and the stress-ratio
// factor of a section.

#include "VelmoCalc/analysis/SectionCoeffKeys.h"
#include "VelmoCalc/stress/AllowStress.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/SectionInputs.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoCalc/stress/SecStressKeys.h"
#include "VelmoCalc/tests/StressFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

using namespace velmo_test;
namespace flange_stress_test
{
using namespace stress_key;

struct Outputs
{
	double su = 0, sl = 0, sau = 0, sal = 0, tu = 0, tl = 0, tau = 0, tal = 0;
};

void Put(CFemStressCalc& s, std::initializer_list<std::pair<const char*, double>> values)
{
	s.m_mapSecStress.clear();
	for (const auto& v : values)
		s.m_mapSecStress[CString(v.first)] = v.second;
}

Outputs Gen(CFemStressCalc& s, BOOL bPositive, double Ft, double Fk, double Fb, double Fc, double dTauA)
{
	Outputs o;
	s.CombineFlangeStress_GenGirder(bPositive, Ft, Fk, Fb, Fc, dTauA, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau,
	                                o.tal);
	return o;
}

// The width of every piece of one flange (0 top, 1 bottom) on every girder.
void SetFlangeWidth(CDataManage& dm, long nKind, double dWidth)
{
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		for (long i = 0;; ++i)
		{
			auto* pChain = static_cast<CPlateFactChain*>(dm.GetBridge()->GetGirder(g)->GetFactChain(nKind, i));
			if (!pChain)
				break;
			pChain->m_dWidth = dWidth;
		}
}

Outputs TU(CFemStressCalc& s, BOOL bPositive, double T, double C, double dTauA)
{
	Outputs o;
	s.CombineFlangeStress_TUGirder(bPositive, T, C, dTauA, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	return o;
}

TEST(StressRatio, FactorOfTheFlangeStresses)
{
	EXPECT_EQ(CFemStressCalc::StressRatioFactor(0, 140, 0, 140, 0, 0), 0.0);
	const double ru = (100.0 / 140) * (100.0 / 140), rl = (50.0 / 140) * (50.0 / 140);
	EXPECT_NEAR(ru, 0.5102, 5e-5);
	EXPECT_NEAR(std::sqrt(1.2 / ru), 1.5336, 5e-5);
	EXPECT_NEAR(CFemStressCalc::StressRatioFactor(100, 140, -50, 140, ru, rl), 1.4, 1e-12);
	// The lower flange alone governs when the upper one is the more stressed
	// but capped: y = 2.8 is capped at q.
	EXPECT_NEAR(CFemStressCalc::StressRatioFactor(10, 140, -50, 140, 0.0051, rl),
	            std::min(std::sqrt(1.2 / rl), 2.8), 1e-12);
	// A flange without an allowable (0 for an unknown grade, not finite for
	// a missing section) comes in with a ratio of 0 and sets no limit: the
	// other flange gives the factor alone, never a 0 from σa / σ = 0.
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double inf = std::numeric_limits<double>::infinity();
	const struct
	{
		double su, sau, sl, sal, ru, rl, expected;
	} cases[] = {
	    {100, 0, -50, 140, 0, rl, std::min(std::sqrt(1.2 / rl), 2.8)},
	    {100, nan, -50, 140, 0, rl, std::min(std::sqrt(1.2 / rl), 2.8)},
	    {100, 140, -50, 0, ru, 0, 1.4},
	    {100, 140, -50, inf, ru, 0, 1.4},
	    {0, 0, -50, 140, 0, rl, std::min(std::sqrt(1.2 / rl), 2.8)},
	};
	for (const auto& c : cases)
		EXPECT_NEAR(CFemStressCalc::StressRatioFactor(c.su, c.sau, c.sl, c.sal, c.ru, c.rl), c.expected, 1e-12)
		    << c.sau << " " << c.sal;
	// Neither flange to judge by: no factor at all.
	EXPECT_TRUE(std::isnan(CFemStressCalc::StressRatioFactor(100, 0, -50, 0, 0, 0)));
	EXPECT_TRUE(std::isnan(CFemStressCalc::StressRatioFactor(0, nan, 0, 0, 0, 0)));
}

TEST(FlangeCombination, GeneralGirderSelection)
{
	CDataManage dm;
	CFemStressCalc s(&dm, nullptr);
	auto fill = [&](double alpha) {
		Put(s, {{kSigmaSu, 50}, {kSigmaVsu, 30}, {kSigmaVsuL, 40}, {kSigmaVsu1, 5}, {kSigmaVsu2, 3}, {kSigmaSut, 10},
		        {kSigmaVsuW, 200}, {kSigmaSl, -40}, {kSigmaVsl, -20}, {kSigmaVslL, -30}, {kSigmaVsl1, -2},
		        {kSigmaVsl2, -1}, {kSigmaSlt, 4}, {kSigmaVslW, -10}, {kFw, 7}, {kFwDn, 6}, {kAlpha, alpha}, {kHyRPre, 1.0},
		        {kHyRPos, 1.0}, {kTauShear, 20}, {kTauShearW, 30}, {kTauShearWl, 35}});
	};
	// Without wind only combinations 0 to 5: no. 1 with the warping stress.
	fill(2.0);
	Outputs o = Gen(s, TRUE, 190, 150, 190, 0, 110);
	EXPECT_EQ(o.su, 50 + 30 + 40 + 7.0);
	EXPECT_EQ(o.sau, 190.0);
	EXPECT_EQ(o.tu, 20.0);
	EXPECT_EQ(o.tau, 110.0);
	EXPECT_EQ(o.tl, 20.0);
	EXPECT_EQ(o.tal, 110.0);
	// The bottom flange in tension takes Ft (no. 3 governs), with the
	// warping stress at its own tip in the sign of its composite stress.
	EXPECT_EQ(o.sl, -40 - 20 - 30 - 6.0 - 2 - 1);
	EXPECT_EQ(o.sal, 190.0);
	// α of 10 or more: no warping stress.
	Put(s, {{kSigmaSu, 50}, {kSigmaVsu, 30}, {kSigmaVsuL, 40}, {kFw, 7}, {kAlpha, 10.0}, {kHyRPre, 1.0},
	        {kHyRPos, 1.0}});
	o = Gen(s, TRUE, 190, 150, 190, 0, 110);
	EXPECT_EQ(o.su, 50 + 30 + 40.0);
	s.m_mapSecStress[CString(kAlpha)] = 9.99;
	o = Gen(s, TRUE, 190, 150, 190, 0, 110);
	EXPECT_EQ(o.su, 50 + 30 + 40 + 7.0);
	// With wind the dead + wind combination governs, with its shear and the
	// warping stress of its own torsion (dead + wind, not dead + live), on
	// the allowable of the top flange the slab holds (Fb).
	dm.GetCalcData()->SetWindLoad(1);
	fill(2.0);
	s.m_mapSecStress[CString(kFwW)] = 9;
	s.m_mapSecStress[CString(kFwWl)] = 8;
	o = Gen(s, TRUE, 190, 150, 190, 0, 110);
	EXPECT_EQ(o.su, 50 + 30 + 200 + 9.0);
	EXPECT_NEAR(o.sau, 1.2 * 190, 1e-12);
	EXPECT_EQ(o.tu, 30.0);
	EXPECT_NEAR(o.tau, 1.2 * 110, 1e-12);
	dm.GetCalcData()->SetWindLoad(0);
	// Equal ratios keep the earlier combination.
	Put(s, {{kSigmaSu, 50}, {kSigmaVsu, 45}, {kAlpha, 12}, {kHyRPre, 1.0}, {kHyRPos, 1.0}});
	o = Gen(s, TRUE, 190, 100, 190, 0, 110);
	EXPECT_EQ(o.su, 50.0);
	EXPECT_EQ(o.sau, 100.0);
	// Negative moment: top in tension against Ft, bottom against Fc.
	Put(s, {{kSigmaSu, 50}, {kSigmaSl, -60}, {kAlpha, 12}, {kHyRPre, 0.9}, {kHyRPos, 1.0}});
	o = Gen(s, FALSE, 190, 0, 0, 120, 110);
	EXPECT_EQ(o.su, 50.0);
	EXPECT_NEAR(o.sau, 190 * 0.9, 1e-12);
	EXPECT_EQ(o.sl, -60.0);
	EXPECT_NEAR(o.sal, 120 * 0.9, 1e-12);
	// An allowable of 0 (an unknown grade): combination 0 stays, no fault.
	fill(2.0);
	o = Gen(s, TRUE, 0, 0, 0, 0, 0);
	EXPECT_EQ(o.su, 50.0);
	EXPECT_EQ(o.sau, 0.0);
}

// Each wind combination adds the warping stress of the torsion it carries,
// by the sign of its own composite stress at that flange: a wind that turns
// the bottom flange's composite stress into compression turns the warping
// stress with it.
TEST(FlangeCombination, WindCombinationsTakeTheWarpingOfTheirOwnTorsion)
{
	CDataManage dm;
	CFemStressCalc s(&dm, nullptr);
	dm.GetCalcData()->SetWindLoad(1);
	// The live-load torsion is small, the wind's large; the dead + wind run
	// of a negative-moment section stores its warping stress with its sign.
	Put(s, {{kSigmaSu, 10}, {kSigmaVsu, 5}, {kSigmaVsuL, 5}, {kSigmaVsuW, 100}, {kSigmaSl, -10}, {kSigmaVsl, 5},
	        {kSigmaVslL, 5}, {kSigmaVslW, -100}, {kFw, 1}, {kFwW, -40}, {kFwWl, 25}, {kFwDn, 1}, {kFwDnW, -30},
	        {kFwDnWl, 20}, {kAlpha, 2.0},
	        {kHyRPre, 1.0}, {kHyRPos, 1.0}, {kTauShear, 10}, {kTauShearW, 12}, {kTauShearWl, 11}});
	const struct
	{
		double dLiveTop;  // "Sigma_vsu_l"
		double su, sl;    // governing stresses expected
	} cases[] = {
	    // The dead + wind combination governs both flanges: top 10 + 5 +
	    // 100 + 40, bottom −10 + 5 − 100 − 30 (its own tip).
	    {5, 155, -135},
	    // With a large live load dead + half wind + live governs the top
	    // flange: 10 + 5 + 100 + 50 + 25; the bottom one still dead + wind.
	    {100, 190, -135},
	};
	for (const auto& c : cases)
	{
		s.m_mapSecStress[CString(kSigmaVsuL)] = c.dLiveTop;
		const Outputs o = Gen(s, TRUE, 100, 100, 100, 0, 110);
		EXPECT_EQ(o.su, c.su) << c.dLiveTop;
		EXPECT_EQ(o.sl, c.sl) << c.dLiveTop;
	}
	dm.GetCalcData()->SetWindLoad(0);
}

// Dead load and wind (combination 7) carry no live load: the wind-alone
// 1.2 in both regions (a negative-moment section took 1.25).  Its loads
// after composite action act on the composite section: the slab holds the
// top flange of a positive section (Fb, not the steel stage's buckling
// allowable Fk) and the composite section's hybrid factor applies, as the
// section check's text and workbook print (it took Fk and HyR_Pre).
TEST(FlangeCombination, DeadAndWindTakeTheWindAloneIncreaseInBothRegions)
{
	CDataManage dm;
	CFemStressCalc s(&dm, nullptr);
	dm.GetCalcData()->SetWindLoad(1);
	// The wind alone loads the flanges: combination 7 governs both.
	Put(s, {{kSigmaSu, -10}, {kSigmaVsu, -5}, {kSigmaVsuW, -150}, {kSigmaSl, 10}, {kSigmaVsl, 5}, {kSigmaVslW, 140},
	        {kAlpha, 12.0}, {kHyRPre, 0.9}, {kHyRPos, 0.95}, {kTauShear, 10}, {kTauShearW, 30}, {kTauShearWl, 11}});
	for (BOOL bPositive : {FALSE, TRUE})
	{
		// Ft 190 (negative: the top flange), Fc 120 (negative: the bottom);
		// the positive region's top takes Fb 150, its bottom Ft.
		const Outputs o = Gen(s, bPositive, 190, 120, 150, 120, 110);
		EXPECT_EQ(o.su, -165.0) << bPositive;
		EXPECT_EQ(o.sl, 155.0) << bPositive;
		EXPECT_NEAR(o.sau, 1.2 * 0.95 * (bPositive ? 150.0 : 190.0), 1e-12) << bPositive;
		EXPECT_NEAR(o.sal, 1.2 * 0.95 * (bPositive ? 190.0 : 120.0), 1e-12) << bPositive;
		EXPECT_EQ(o.tu, 30.0);
		EXPECT_NEAR(o.tau, 1.2 * 110, 1e-12);
	}
	dm.GetCalcData()->SetWindLoad(0);
}

TEST(FlangeCombination, TUGirderEntries)
{
	CDataManage dm;
	CFemStressCalc s(&dm, nullptr);
	// All stresses 0: entry 0, and the ratio is the squared shear ratio.
	Put(s, {{kTauShear, 22.0}});
	Outputs o = TU(s, TRUE, 190, 150, 110);
	EXPECT_EQ(o.su, 0.0);
	EXPECT_EQ(o.sau, 150.0);
	EXPECT_EQ(o.sal, 190.0);
	EXPECT_NEAR(s.GetMapValueSecStress(kMaxRateUp), 0.04, 1e-15);
	EXPECT_NEAR(s.GetMapValueSecStress(kMaxRateLo), 0.04, 1e-15);
	// Positive without wind: 12 entries; the wind entries do not compete.
	Put(s, {{kFsu1, -10}, {kFsu6, -40}, {kFsuw, -500}});
	o = TU(s, TRUE, 190, 150, 110);
	EXPECT_EQ(o.su, -50.0);  // entry 7
	EXPECT_EQ(o.sau, 150.0);
	dm.GetCalcData()->SetWindLoad(1);
	o = TU(s, TRUE, 190, 150, 110);
	EXPECT_EQ(o.su, -10 - 500.0);  // entry 12: the dead stages + wind
	// The wind alone without live load: 1.2, as entry 11 of a negative
	// section and the plate girder's dead + wind (it took 1.25).
	EXPECT_NEAR(o.sau, 1.2 * 150, 1e-12);
	dm.GetCalcData()->SetWindLoad(0);
	// Negative: the top flange (tension) against T, the bottom flange
	// (compression) against C in every entry, with the entry's factors.
	Put(s, {{kFsu1, 20}, {kFsl1, -30}, {kFvsuLive, 60}, {kFvslLive, -90}});
	o = TU(s, FALSE, 190, 80, 110);
	EXPECT_EQ(o.su, 80.0);  // entry 4
	EXPECT_EQ(o.sau, 190.0);
	EXPECT_EQ(o.sl, -120.0);
	EXPECT_EQ(o.sal, 80.0);
	EXPECT_EQ(s.GetMapValueSecStress(kMaxLoA), 80.0);
	Put(s, {{kFsu1, 20}, {kFsl1, -30}, {kFsuDt, 120}, {kFslDt, -150}});
	o = TU(s, FALSE, 190, 80, 110);
	// The temperature difference: 1.15 on both flanges (the top took 1.3).
	EXPECT_EQ(o.su, 140.0);  // entry 9: [8] + dt, factor 1.15 on T
	EXPECT_NEAR(o.sau, 1.15 * 190, 1e-12);
	EXPECT_EQ(o.sl, -180.0);  // entry 9, factor 1.15 on C
	EXPECT_NEAR(s.GetMapValueSecStress(kMaxLoA), 1.15 * 80, 1e-12);
	EXPECT_NEAR(s.GetMapValueSecStress(kMaxUpA), 1.15 * 190, 1e-12);
	// The same on the compressed top flange of a positive section (entry 10).
	Put(s, {{kFsuDt, 100}});
	o = TU(s, TRUE, 190, 150, 110);
	EXPECT_EQ(o.su, 100.0);
	EXPECT_NEAR(o.sau, 1.15 * 150, 1e-12);
	// Creep and shrinkage raise only the top flange of a positive section: a
	// negative section's entries 5 to 8 keep the allowables unraised (its
	// top took 1.15 in entries 6 to 8), as the plate girder's.
	Put(s, {{kFsuCs, 50}, {kFslCs, -40}});
	o = TU(s, FALSE, 190, 80, 110);
	EXPECT_EQ(o.su, 50.0);
	EXPECT_EQ(o.sau, 190.0);
	EXPECT_EQ(o.sl, -40.0);
	EXPECT_EQ(o.sal, 80.0);
	// Negative without wind: 11 entries (the wind stress does not compete).
	Put(s, {{kFsl1, -30}, {kFslw, -900}});
	o = TU(s, FALSE, 190, 80, 110);
	EXPECT_EQ(o.sl, -30.0);
}

// The combined ratio of the governing entry takes its web shear against
// the allowable shear raised by the entry's own factor, as its flange
// allowable is (도로교설계기준 3.8.2.4): a temperature entry 1.15, the
// dead load and wind 1.2, the live load with half the wind 1.25, with the
// temperature difference as well 1.35.  Plate girders and TU girders alike.
TEST(FlangeCombination, GoverningCombinationRaisesTheAllowableShearByItsFactor)
{
	CDataManage dm;
	CFemStressCalc s(&dm, nullptr);
	struct SCase
	{
		const char* what;
		bool bTU, bWind;
		std::initializer_list<std::pair<const char*, double>> stresses;
		double dFactor, dShear;
	};
	const SCase kCases[] = {
	    {"plate, principal", false, false, {{kSigmaSu, 50}, {kSigmaVsu, 30}, {kSigmaVsuL, 40}}, 1.0, 20},
	    {"plate, temperature", false, false, {{kSigmaSu, 50}, {kSigmaVsu, 30}, {kSigmaSut, 120}}, 1.15, 20},
	    {"plate, dead and wind", false, true, {{kSigmaSu, 50}, {kSigmaVsuW, 300}}, 1.2, 30},
	    {"plate, wind with temperature", false, true,
	     {{kSigmaSu, 50}, {kSigmaVsuW, 200}, {kSigmaSut, 300}}, 1.35, 35},
	    {"TU, temperature", true, false, {{kFsuDt, 100}}, 1.15, 20},
	    {"TU, dead and wind", true, true, {{kFsu1, 10}, {kFsuw, 500}}, 1.2, 30},
	    {"TU, wind with temperature", true, true, {{kFsu1, 10}, {kFsuw, 200}, {kFsuDt, 400}}, 1.35, 35},
	};
	for (const SCase& c : kCases)
	{
		SCOPED_TRACE(c.what);
		dm.GetCalcData()->SetWindLoad(c.bWind ? 1 : 0);
		Put(s, c.stresses);
		for (auto kv : std::initializer_list<std::pair<const char*, double>>{
		         {kAlpha, 12}, {kHyRPre, 1.0}, {kHyRPos, 1.0}, {kTauShear, 20}, {kTauShearW, 30}, {kTauShearWl, 35}})
			s.m_mapSecStress[CString(kv.first)] = kv.second;
		const Outputs o = c.bTU ? TU(s, TRUE, 190, 150, 110) : Gen(s, TRUE, 190, 150, 190, 0, 110);
		EXPECT_EQ(o.tu, c.dShear);
		EXPECT_NEAR(o.tau, c.dFactor * 110, 1e-12);
		if (c.bTU)
		{
			const double dRatio = (o.su / o.sau) * (o.su / o.sau) + (o.tu / o.tau) * (o.tu / o.tau);
			EXPECT_NEAR(s.GetMapValueSecStress(kMaxRateUp), dRatio, 1e-12);
		}
	}
	dm.GetCalcData()->SetWindLoad(0);
}

// The web's own shear check takes the combination of its largest υ/υa,
// each combination's shear against the allowable shear raised by that
// combination's factor, whichever combination governs the flanges: an
// upper flange governed by the principal loads beside a dead-and-wind shear
// of 140 against 1.2 × 110 is a web at 106 %, not one at 18 %.
TEST(FlangeCombination, WebShearIsCheckedInItsOwnGoverningCombination)
{
	CDataManage dm;
	CFemStressCalc s(&dm, nullptr);
	struct SCase
	{
		const char* what;
		bool bTU, bWind;
		double dTau, dTauW, dTauWl;  // principal, dead + wind, live + half the wind
		double dShear, dFactor;      // the web's check expected
	};
	const SCase kCases[] = {
	    {"plate, no wind: the principal loads' shear", false, false, 20, 140, 150, 20, 1.0},
	    {"plate, dead and wind", false, true, 20, 140, 100, 140, 1.2},
	    {"plate, live and half the wind", false, true, 20, 100, 150, 150, 1.25},
	    {"plate, the principal loads beyond both", false, true, 120, 130, 140, 120, 1.0},
	    {"TU, dead and wind", true, true, 20, 140, 100, 140, 1.2},
	    {"TU, live and half the wind", true, true, 20, 100, 150, 150, 1.25},
	};
	for (const SCase& c : kCases)
	{
		SCOPED_TRACE(c.what);
		dm.GetCalcData()->SetWindLoad(c.bWind ? 1 : 0);
		// The principal loads govern the upper flange: a large live load.
		if (c.bTU)
			Put(s, {{kFsu1, 100}});
		else
			Put(s, {{kSigmaSu, 50}, {kSigmaVsu, 30}, {kSigmaVsuL, 100}});
		for (auto kv : std::initializer_list<std::pair<const char*, double>>{
		         {kAlpha, 12}, {kHyRPre, 1.0}, {kHyRPos, 1.0}, {kTauShear, c.dTau}, {kTauShearW, c.dTauW},
		         {kTauShearWl, c.dTauWl}})
			s.m_mapSecStress[CString(kv.first)] = kv.second;
		const Outputs o = c.bTU ? TU(s, TRUE, 190, 150, 110) : Gen(s, TRUE, 190, 150, 190, 0, 110);
		// The flange's combined check keeps its own combination's shear.
		EXPECT_EQ(o.tu, c.dTau);
		EXPECT_EQ(o.tau, 110.0);
		EXPECT_EQ(s.GetWebShearCheck().dTau, c.dShear);
		EXPECT_NEAR(s.GetWebShearCheck().dTauA, c.dFactor * 110, 1e-12);
	}
	dm.GetCalcData()->SetWindLoad(0);
}

// The stages of a TU girder reverse its flanges: the steel stage hogs a
// sagging section.  Each entry judges a flange by the sign of its own
// stress: a top flange in tension against its tension allowable, not the
// buckling allowable of a compressed flange (a false "N.G" of 147 MPa of
// tension against 145.7 MPa), a bottom flange in compression against its
// buckling allowable, not its tension allowable.
TEST(FlangeCombination, TUEntriesJudgeEachFlangeByTheSignOfItsStress)
{
	CDataManage dm;
	CFemStressCalc s(&dm, nullptr);
	CFemStressCalc::STUFlangeAllow a;
	a.dTopT = 190.0;
	a.dTopC = 145.7;
	a.dBotT = 175.0;
	a.dBotC = 120.0;
	const struct
	{
		BOOL bPositive;
		double dTop, dBot;  // the steel stage's stresses (tension negative)
		double dTopAllow, dBotAllow;
	} cases[] = {
	    // Sagging section, hogging steel stage: top in tension, bottom compressed.
	    {TRUE, -147.4, 60.0, 190.0, 120.0},
	    // Sagging section, sagging stage: the region's pair.
	    {TRUE, 100.0, -150.0, 145.7, 175.0},
	    // Hogging section: top in tension, bottom compressed.
	    {FALSE, -100.0, 90.0, 190.0, 120.0},
	    // Hogging section, sagging stage: top compressed, bottom in tension.
	    {FALSE, 100.0, -90.0, 145.7, 175.0},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.dTop);
		Put(s, {{kFsu1, c.dTop}, {kFsl1, c.dBot}});
		Outputs o;
		s.CombineFlangeStress_TUGirder(c.bPositive, a, 110.0, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
		EXPECT_EQ(o.su, c.dTop);
		EXPECT_EQ(o.sau, c.dTopAllow);
		EXPECT_EQ(o.sl, c.dBot);
		EXPECT_EQ(o.sal, c.dBotAllow);
	}
	// Unstressed flanges take the region's allowable, never a ratio 0/0.
	Put(s, {});
	Outputs o;
	s.CombineFlangeStress_TUGirder(TRUE, a, 110.0, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	EXPECT_EQ(o.sau, 145.7);
	EXPECT_EQ(o.sal, 175.0);
	EXPECT_EQ(s.GetMapValueSecStress(kMaxRateUp), 0.0);
}

// The wind entries of a positive TU section, as those of a negative one:
// dead + wind every dead stage (1 to 5) with the whole wind; dead + live +
// half wind the live load as well, then the creep and shrinkage of the
// binding concrete and of the slab once each, then the temperature.
TEST(FlangeCombination, TUPositiveWindEntriesCarryEveryDeadStageAndTheLiveLoad)
{
	CDataManage dm;
	CFemStressCalc s(&dm, nullptr);
	dm.GetCalcData()->SetWindLoad(1);
	const struct
	{
		double dWind, dLive;
		double dGoverning, dAllow;
	} cases[] = {
	    // Dead + wind governs: 10 + 60 + 100 over the wind-alone 1.2·150.
	    {-100.0, -40.0, -170.0, 1.2 * 150},
	    // Dead + live + half wind with the binding concrete's creep:
	    // 10 + 60 + 80 + 50 + 5 over 1.25·150 (ahead of the same with the
	    // temperature factor 1.35 and of the 155 of entry 7 over 150).
	    {-100.0, -80.0, -205.0, 1.25 * 150},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.dLive);
		Put(s, {{kFsu1, -10}, {kFsu5, -60}, {kFsu6, c.dLive}, {kFsuCc, -5}, {kFsuw, c.dWind}});
		const Outputs o = TU(s, TRUE, 190, 150, 110);
		EXPECT_DOUBLE_EQ(o.su, c.dGoverning);
		EXPECT_NEAR(o.sau, c.dAllow, 1e-12);
	}
}

// Typed spacing or none (the cross beams placed one by one): the lateral
// buckling of the compression flange and the warping take the panel between
// the cross beams either side, the typed spacing only where the girder has
// no panel, never a length of 0 that leaves the flange an allowable of 0.
TEST_F(StressBridge, UntypedCrossBeamSpacingIsThePanelOfTheSection)
{
	const double dSta = 30000.0;
	CDararIzidurApp* pBridge = dm.GetBridge();
	const double dPanel = fem_stress::BracingSpan(pBridge, 1, dSta);
	ASSERT_GT(dPanel, 0.0);
	const struct
	{
		double typed;
		long g;
		double expected;
	} cases[] = {{5000.0, 1, dPanel}, {0.0, 1, dPanel}, {0.0, 99, section_inputs::CrossBeamTerm(pBridge)},
	             {4000.0, 99, 4000.0}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.typed);
		pBridge->m_dCrossBeamTerm = c.typed;
		EXPECT_NEAR(fem_stress::CrossBeamSpacing(pBridge, c.g, dSta), c.expected, 1e-9);
	}
	pBridge->m_dCrossBeamTerm = 0.0;
	SetPostDeadAndLive(-500.0, 100.0, -800.0);
	dm.GetCalcData()->SetRebarArea(1500.0, 1000.0);
	CFemStressCalc stress(&dm, calc.get());
	Outputs o;
	stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	EXPECT_GT(o.sal, 0.0);
	stress.GetSectionStress(1, dSta, 1, 0.0, 0);
	EXPECT_NEAR(stress.GetMapValueSecStress(kCrossBeamTerm), dPanel, 1e-9);
}

TEST_F(StressBridge, FlangeCheckAllowablesOnTheBridge)
{
	const double dSta = 30000.0;
	CFemStressCalc stress(&dm, calc.get());
	Outputs o;
	// Positive: the bottom flange in tension (SM490 at 24 mm), web shear of SM490.
	SetPostDeadAndLive(500.0, 800.0, -100.0);
	stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	// The web's allowable shear of the top flange's governing combination:
	// SM490's 110, times 1.15 where a temperature row governs.
	EXPECT_TRUE(o.tau == 110.0 || std::fabs(o.tau - 110.0 * 1.15) < 1e-9) << o.tau;
	EXPECT_EQ(o.tu, stress.GetMapValueSecStress(kTauShear));
	const double ratioL = o.sal / 190.0;
	EXPECT_TRUE(ratioL == 1.0 || std::fabs(ratioL - 1.15) < 1e-12) << o.sal;
	// Negative: the bottom flange takes the smaller of local and lateral buckling.
	SetPostDeadAndLive(-500.0, 100.0, -800.0);
	dm.GetCalcData()->SetRebarArea(1500.0, 1000.0);
	stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	CFemModelingCalc fem(&dm, calc.get());
	fem.GetSectionCoefficient(1, dSta, 0, 0.0, 0);
	const double hw = fem.GetMapValueSecCo(sec_key::kWebH);
	// The bottom flange in compression buckles over its own free outstand,
	// not over the top flange's (the two differ here, 500 and 400 mm).
	const double b = (kPlateDnW - kPlateWebT) / 2.0;
	CAllowStress local(4, 1), lateral(8, 1);
	local.SetAllowBuckling(kPlateDnT, b);
	// Held sideways at the cross beams either side of the section.
	lateral.SetAllowBendingStress(hw * kPlateWebT, kPlateDnW * kPlateDnT,
	                              fem_stress::BracingSpan(dm.GetBridge(), 1, dSta), kPlateDnW);
	const double Fc = std::min(local.GetAllowStress("SM490", kPlateDnT), lateral.GetAllowStress("SM490", kPlateDnT));
	ASSERT_GT(Fc, 0.0);
	const double r = o.sal / Fc;
	EXPECT_TRUE(std::fabs(r - 1.0) < 1e-12 || std::fabs(r - 1.15) < 1e-12) << o.sal << " " << Fc;
	// Unknown grades: allowables 0, combination 0 kept, no fault.
	GiveGrades(dm, "XX", "XX");
	stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	EXPECT_EQ(o.sau, 0.0);
	EXPECT_EQ(o.su, stress.GetMapValueSecStress(kSigmaSu));
	double ru = 0, rl = 0, t = 0;
	double su = 0, sl = 0;
	// No grade, no allowable: the ratio names the missing grade on both
	// flanges and reads 0 beside it, never inf or nan.
	// nor a factor of 0 that reads as a section needing none.
	EXPECT_TRUE(std::isnan(stress.GetMaxStressRatio(1, dSta, su, sl, ru, rl, t)));
	EXPECT_TRUE(std::isfinite(ru) && std::isfinite(rl)) << ru << " " << rl;
	for (long f = 0; f < 2; ++f)
		EXPECT_EQ(std::string(stress.GetFlangeAllowFault(f)).rfind("강종 없음", 0), 0u)
		    << stress.GetFlangeAllowFault(f).GetString();
	// Only the top flange without a grade: it is named and reads 0, and the
	// bottom flange alone gives the factor.
	GiveGrades(dm, "SM490", "SM490");
	for (long i = 0;; ++i)
	{
		auto* pChain = static_cast<CPlateFactChain*>(dm.GetBridge()->GetGirder(1)->GetFactChain(0, i));
		if (!pChain)
			break;
		pChain->m_strMaterial = "XX";
	}
	stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	ASSERT_EQ(o.sau, 0.0);
	ASSERT_GT(o.sal, 0.0);
	ASSERT_NE(o.sl, 0.0);
	const double dRatioL = (o.sl / o.sal) * (o.sl / o.sal) + (o.tl / o.tal) * (o.tl / o.tal);
	const double dFactor = stress.GetMaxStressRatio(1, dSta, su, sl, ru, rl, t);
	EXPECT_EQ(ru, 0.0);
	EXPECT_EQ(rl, dRatioL);
	EXPECT_EQ(dFactor, std::min(std::fabs(o.sal / o.sl), std::sqrt(1.2 / dRatioL)));
	EXPECT_GT(dFactor, 0.0);
	EXPECT_EQ(std::string(stress.GetFlangeAllowFault(0)).rfind("강종 없음", 0), 0u)
	    << stress.GetFlangeAllowFault(0).GetString();
	// With the grades back the ratio is a number again and names nothing.
	GiveGrades(dm, "SM490", "SM490");
	EXPECT_GT(stress.GetMaxStressRatio(1, dSta, su, sl, ru, rl, t), 0.0);
	EXPECT_EQ(std::string(stress.GetFlangeAllowFault(1)), "");
}

// The flange check judges the plates whose stresses it computed: their
// thicknesses with their own grades.  Neither the plate at the station of
// the forces (a section judged with the governing force of its stretch,
// which lies on the next plate) nor the plate before the nearest Bx (a
// check point 1 mm past a plate change) lends its grade.
template <class Base>
class GradesOfTheSectionsPlates : public Base
{
protected:
	void Check();
};

template <class Base>
void GradesOfTheSectionsPlates<Base>::Check()
{
	CDataManage& dm = this->dm;
	const double dSplit = 30000.0;
	// Every plate of G2 in two pieces at 30 m, of one size.
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	AddFixtureBx(pGir, dSplit, BX_UPPERFLANGE | BX_LOWERFLANGE | BX_WEB);
	for (long nRow = 0; nRow < 3; ++nRow)
	{
		pGir->MakeFactChain(2, nRow);
		pGir->SetLKPOS(nRow);
	}
	const double dWidth[3] = {kPlateUpW, kPlateDnW, 0.0}, dThick[3] = {kPlateUpT, kPlateDnT, kPlateWebT};
	for (long nRow = 0; nRow < 3; ++nRow)
		for (long i = 0; i < 2; ++i)
		{
			auto* pChain = static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, i));
			ASSERT_NE(pChain, nullptr);
			pChain->m_dWidth = dWidth[nRow];
			pChain->m_dThick = dThick[nRow];
		}
	CFemStressCalc stress(&dm, this->calc.get());
	struct Case
	{
		double dForce, dSec;  // station of the forces, of the plates (0: the same)
		double dMoment, dLiveMax;
	};
	const Case kCases[] = {
	    {29000.0, 31000.0, 500.0, 800.0},
	    {29000.0, 31000.0, -500.0, 100.0},
	    {dSplit + 1.0, 0.0, 500.0, 800.0},
	    {dSplit + 1.0, 0.0, -500.0, 100.0},
	};
	for (const Case& c : kCases)
	{
		const auto forces = std::make_pair(c.dMoment, c.dLiveMax);
		const double dForce = c.dForce, dSec = c.dSec;
		this->SetPostDeadAndLive(forces.first, forces.second, -800.0);
		dm.GetCalcData()->SetRebarArea(1500.0, 1000.0);
		// All of SM570: what the section's plates are to be judged by.
		GiveGrades(dm, "SM570", "SM570");
		Outputs want, got;
		stress.GetFlangeStress(1, dForce, want.su, want.sl, want.sau, want.sal, want.tu, want.tl, want.tau, want.tal,
		                       dSec, 0);
		ASSERT_GT(want.sau, 0.0);
		ASSERT_GT(want.sal, 0.0);
		// Only the pieces after 30 m are SM570; the force station lies on SM490.
		GiveGrades(dm, "SM490", "SM490");
		for (long nRow = 0; nRow < 3; ++nRow)
			static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, 1))->m_strMaterial = "SM570";
		stress.GetFlangeStress(1, dForce, got.su, got.sl, got.sau, got.sal, got.tu, got.tl, got.tau, got.tal, dSec,
		                       0);
		EXPECT_EQ(got.sau, want.sau) << dForce << " " << forces.first;
		EXPECT_EQ(got.sal, want.sal) << dForce << " " << forces.first;
		EXPECT_EQ(got.tal, want.tal) << dForce << " " << forces.first;
		EXPECT_EQ(got.su, want.su) << dForce << " " << forces.first;
	}
}

using GradesOfThePlateGirdersPlates = GradesOfTheSectionsPlates<StressBridge>;
using GradesOfTheTUGirdersPlates = GradesOfTheSectionsPlates<StressTUBridge>;
TEST_F(GradesOfThePlateGirdersPlates, FlangeCheckTakesTheGradesOfTheSectionsPlates) { Check(); }
TEST_F(GradesOfTheTUGirdersPlates, FlangeCheckTakesTheGradesOfTheSectionsPlates) { Check(); }

// At a plate change the check judges the plate of the side it was asked
// for: its stresses and its allowables are those of one plate.  Flanges of
// 38 mm before 30 m and 42 mm after it (SM490: 190 and 175 MPa) judged at
// 30 m on either side give what a girder of that plate alone gives there.
template <class Base>
class SideOfAPlateChange : public Base
{
protected:
	void Check();
};

template <class Base>
void SideOfAPlateChange<Base>::Check()
{
	CDataManage& dm = this->dm;
	const double dSplit = 30000.0;
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	AddFixtureBx(pGir, dSplit, BX_UPPERFLANGE | BX_LOWERFLANGE | BX_WEB);
	const double dWidth[3] = {kPlateUpW, kPlateDnW, 0.0};
	for (long nRow = 0; nRow < 3; ++nRow)
	{
		pGir->MakeFactChain(2, nRow);
		pGir->SetLKPOS(nRow);
		for (long i = 0; i < 2; ++i)
		{
			auto* pChain = static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, i));
			ASSERT_NE(pChain, nullptr);
			pChain->m_dWidth = dWidth[nRow];
			pChain->m_dThick = kPlateWebT;
		}
	}
	// The two flange pieces of G2 (the web keeps its one thickness).
	auto flanges = [&](double dBefore, double dAfter) {
		for (long nRow = 0; nRow < 2; ++nRow)
		{
			static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, 0))->m_dThick = dBefore;
			static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, 1))->m_dThick = dAfter;
		}
	};
	GiveGrades(dm, "SM490", "SM490");
	dm.GetCalcData()->SetRebarArea(1500.0, 1000.0);
	CFemStressCalc stress(&dm, this->calc.get());
	for (const double dMoment : {500.0, -500.0})
		for (const long nSide : {-1L, 1L})
		{
			this->SetPostDeadAndLive(dMoment, dMoment > 0.0 ? 800.0 : 100.0, -800.0);
			const double dPlate = nSide < 0 ? 38.0 : 42.0;
			Outputs want, got;
			flanges(dPlate, dPlate);
			stress.GetFlangeStress(1, 29000.0, want.su, want.sl, want.sau, want.sal, want.tu, want.tl, want.tau,
			                       want.tal, dSplit, 0);
			flanges(38.0, 42.0);
			stress.GetFlangeStress(1, 29000.0, got.su, got.sl, got.sau, got.sal, got.tu, got.tl, got.tau, got.tal,
			                       dSplit, nSide);
			ASSERT_GT(want.sau, 0.0);
			ASSERT_GT(want.sal, 0.0);
			EXPECT_DOUBLE_EQ(got.su, want.su) << dMoment << " side " << nSide;
			EXPECT_DOUBLE_EQ(got.sl, want.sl) << dMoment << " side " << nSide;
			EXPECT_DOUBLE_EQ(got.sau, want.sau) << dMoment << " side " << nSide;
			EXPECT_DOUBLE_EQ(got.sal, want.sal) << dMoment << " side " << nSide;
			EXPECT_DOUBLE_EQ(got.tal, want.tal) << dMoment << " side " << nSide;
		}
}

using SideOfAPlateGirdersPlateChange = SideOfAPlateChange<StressBridge>;
using SideOfATUGirdersPlateChange = SideOfAPlateChange<StressTUBridge>;
TEST_F(SideOfAPlateGirdersPlateChange, CheckJudgesThePlateOfItsOwnSide) { Check(); }
TEST_F(SideOfATUGirdersPlateChange, CheckJudgesThePlateOfItsOwnSide) { Check(); }

// At a joint of two lower-flange pieces of one thickness and two steels the
// check judges the piece of the side it was asked for, and across the joint
// the weaker: its allowables and its hybrid factor are what a girder of the
// judged piece's steel on both sides gives there.
template <class Base>
class TwoSteelsOfOneThickness : public Base
{
protected:
	void Check();
};

template <class Base>
void TwoSteelsOfOneThickness<Base>::Check()
{
	CDataManage& dm = this->dm;
	const double dSplit = 30000.0;
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	AddFixtureBx(pGir, dSplit, BX_LOWERFLANGE);
	pGir->MakeFactChain(2, 1);
	pGir->SetLKPOS(1);
	auto* pLeft = static_cast<CPlateFactChain*>(pGir->GetFactChain(1, 0));
	auto* pRight = static_cast<CPlateFactChain*>(pGir->GetFactChain(1, 1));
	ASSERT_NE(pLeft, nullptr);
	ASSERT_NE(pRight, nullptr);
	for (CPlateFactChain* p : {pLeft, pRight})
	{
		p->m_dWidth = kPlateDnW;
		p->m_dThick = kPlateDnT;
	}
	dm.GetCalcData()->SetRebarArea(1500.0, 1000.0);
	CFemStressCalc stress(&dm, this->calc.get());
	struct Case
	{
		const char* szLeft;
		const char* szRight;
		long nSide;
		const char* szJudged;
	};
	const Case kCases[] = {
	    {"SM490", "SM570", -1, "SM490"}, {"SM490", "SM570", 1, "SM570"}, {"SM490", "SM570", 0, "SM490"},
	    {"SM570", "SM490", -1, "SM570"}, {"SM570", "SM490", 1, "SM490"}, {"SM570", "SM490", 0, "SM490"},
	};
	for (const double dMoment : {500.0, -500.0})
		for (const Case& c : kCases)
		{
			this->SetPostDeadAndLive(dMoment, dMoment > 0.0 ? 800.0 : 100.0, -800.0);
			auto judge = [&](const char* szLeft, const char* szRight, Outputs& o) {
				pLeft->m_strMaterial = szLeft;
				pRight->m_strMaterial = szRight;
				stress.GetFlangeStress(1, 29000.0, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal, dSplit,
				                       c.nSide);
				stress.GetSectionStress(1, 29000.0, 1, dSplit, c.nSide);
				return stress.GetMapValueSecStress("HyR_Pos");
			};
			Outputs want, got;
			const double dWantR = judge(c.szJudged, c.szJudged, want);
			const double dGotR = judge(c.szLeft, c.szRight, got);
			ASSERT_GT(want.sal, 0.0);
			EXPECT_EQ(got.sal, want.sal) << c.szLeft << " | " << c.szRight << " side " << c.nSide << " M " << dMoment;
			EXPECT_EQ(got.sau, want.sau) << c.szLeft << " | " << c.szRight << " side " << c.nSide << " M " << dMoment;
			EXPECT_EQ(dGotR, dWantR) << c.szLeft << " | " << c.szRight << " side " << c.nSide << " M " << dMoment;
		}
}

using TwoSteelsOfOneThicknessOnAPlateGirder = TwoSteelsOfOneThickness<StressBridge>;
using TwoSteelsOfOneThicknessOnATUGirder = TwoSteelsOfOneThickness<StressTUBridge>;
TEST_F(TwoSteelsOfOneThicknessOnAPlateGirder, CheckJudgesThePlateOfItsSide) { Check(); }
TEST_F(TwoSteelsOfOneThicknessOnATUGirder, CheckJudgesThePlateOfItsSide) { Check(); }

// The hybrid factor is that of the section's own plates: with G2's plates
// split at 30 m, flanges of SM570 on an SM490 web beyond it and all SM490
// before, the section at 31 m judged with the forces of 29 m is hybrid,
// and the one at 29 m with the forces of 31 m is not.
TEST_F(StressBridge, HybridFactorTakesTheGradesOfTheSectionsPlates)
{
	const double dSplit = 30000.0;
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	AddFixtureBx(pGir, dSplit, BX_UPPERFLANGE | BX_LOWERFLANGE | BX_WEB);
	const double dWidth[3] = {kPlateUpW, kPlateDnW, 0.0}, dThick[3] = {kPlateUpT, kPlateDnT, kPlateWebT};
	for (long nRow = 0; nRow < 3; ++nRow)
	{
		pGir->MakeFactChain(2, nRow);
		pGir->SetLKPOS(nRow);
		for (long i = 0; i < 2; ++i)
		{
			auto* pChain = static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, i));
			ASSERT_NE(pChain, nullptr);
			pChain->m_dWidth = dWidth[nRow];
			pChain->m_dThick = dThick[nRow];
		}
	}
	SetPostDeadAndLive(500.0, 800.0, -800.0);
	dm.GetCalcData()->SetRebarArea(1500.0, 1000.0);
	CFemStressCalc stress(&dm, calc.get());
	auto factor = [&](double dForce, double dSec) {
		stress.GetSectionStress(1, dForce, 1, dSec, 0);
		return stress.GetMapValueSecStress("HyR_Pos");
	};
	// Every piece hybrid: what the hybrid section is to be judged by.
	GiveGrades(dm, "SM570", "SM490");
	const double dHybrid = factor(29000.0, 31000.0);
	ASSERT_LT(dHybrid, 1.0);
	ASSERT_GT(dHybrid, 0.0);
	// Only the pieces beyond 30 m are hybrid.
	GiveGrades(dm, "SM490", "SM490");
	for (long nRow = 0; nRow < 2; ++nRow)
		static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, 1))->m_strMaterial = "SM570";
	EXPECT_EQ(factor(29000.0, 31000.0), dHybrid);
	EXPECT_EQ(factor(31000.0, 29000.0), 1.0);
}

// Where the factor cannot be formed the calculator says why, plate by
// plate: the flanges' grades left out or unknown to the tables, or the
// web's grade when only the allowable shear is missing.
TEST_F(StressBridge, StressRatioFaultNamesThePlatesWithoutGrade)
{
	const double dSta = 30000.0;
	SetPostDeadAndLive(500.0, 800.0, -100.0);
	FillAll(0, kSlotSteel, kShear, 200.0);
	const struct
	{
		const char *szFlange, *szWeb, *szFault;
	} cases[] = {
	    {"", "SM490", "상부플랜지 강종 없음, 하부플랜지 강종 없음"},
	    {"XX", "SM490", "상부플랜지 강종 없음: XX, 하부플랜지 강종 없음: XX"},
	    {"", "", "상부플랜지 강종 없음, 하부플랜지 강종 없음"},
	    {"SM490", "", "복부판 강종 없음"},
	    {"SM490", "SM490", ""},
	};
	CFemStressCalc stress(&dm, calc.get());
	for (const auto& c : cases)
	{
		SCOPED_TRACE(std::string(c.szFlange) + "/" + c.szWeb);
		GiveGrades(dm, c.szFlange, c.szWeb);
		double su = 0, sl = 0, ru = 0, rl = 0, t = 0;
		const double f = stress.GetMaxStressRatio(1, dSta, su, sl, ru, rl, t);
		EXPECT_EQ(std::string(stress.GetStressRatioFault()), c.szFault);
		EXPECT_EQ(std::isfinite(f), *c.szFault == 0) << f;
		if (*c.szWeb == 0)
		{
			ASSERT_NE(t, 0.0);
		}
	}
}

// At a joint of two pieces of one thickness, one of a steel the tables
// lack, the text names the steel of the piece the check judged: that of the
// side asked for, and across the joint the one the tables lack.  The lower
// flange's joint is judged with the top flange's grade left out (so that no
// flange gives the factor); the web's joint with both flanges of SM490.
TEST_F(StressBridge, StressRatioFaultAtAJointNamesTheJudgedPlatesSteel)
{
	const double dSplit = 30000.0;
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	AddFixtureBx(pGir, dSplit, BX_LOWERFLANGE | BX_WEB);
	const double dWidth[3] = {kPlateUpW, kPlateDnW, 0.0}, dThick[3] = {kPlateUpT, kPlateDnT, kPlateWebT};
	for (long nRow = 1; nRow < 3; ++nRow)
	{
		pGir->MakeFactChain(2, nRow);
		pGir->SetLKPOS(nRow);
		for (long i = 0; i < 2; ++i)
		{
			auto* pChain = static_cast<CPlateFactChain*>(pGir->GetFactChain(nRow, i));
			ASSERT_NE(pChain, nullptr);
			pChain->m_dWidth = dWidth[nRow];
			pChain->m_dThick = dThick[nRow];
		}
	}
	SetPostDeadAndLive(500.0, 800.0, -100.0);
	FillAll(0, kSlotSteel, kShear, 200.0);
	dm.GetCalcData()->SetRebarArea(1500.0, 1000.0);
	CFemStressCalc stress(&dm, calc.get());
	const struct
	{
		long nRow;  // the row of the joint of two steels
		const char *szLeft, *szRight;
		long nSide;
		const char* szFault;
	} cases[] = {
	    {1, "XX", "SM490", -1, "상부플랜지 강종 없음, 하부플랜지 강종 없음: XX"},
	    {1, "XX", "SM490", 1, ""},
	    {1, "XX", "SM490", 0, "상부플랜지 강종 없음, 하부플랜지 강종 없음: XX"},
	    {1, "SM490", "XX", -1, ""},
	    {1, "SM490", "XX", 1, "상부플랜지 강종 없음, 하부플랜지 강종 없음: XX"},
	    {1, "SM490", "XX", 0, "상부플랜지 강종 없음, 하부플랜지 강종 없음: XX"},
	    {2, "XX", "SM490", -1, "복부판 강종 없음: XX"},
	    {2, "XX", "SM490", 1, ""},
	    {2, "SM490", "XX", 1, "복부판 강종 없음: XX"},
	    {2, "SM490", "XX", 0, "복부판 강종 없음: XX"},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(std::to_string(c.nRow) + " " + c.szLeft + " | " + c.szRight + " side " +
		             std::to_string(c.nSide));
		GiveGrades(dm, "SM490", "SM490");
		if (c.nRow == 1)
			static_cast<CPlateFactChain*>(pGir->GetFactChain(0, 0))->m_strMaterial = "";
		static_cast<CPlateFactChain*>(pGir->GetFactChain(c.nRow, 0))->m_strMaterial = c.szLeft;
		static_cast<CPlateFactChain*>(pGir->GetFactChain(c.nRow, 1))->m_strMaterial = c.szRight;
		double su = 0, sl = 0, ru = 0, rl = 0, t = 0;
		const double f = stress.GetMaxStressRatio(1, 29000.0, su, sl, ru, rl, t, dSplit, c.nSide);
		EXPECT_EQ(std::string(stress.GetStressRatioFault()), c.szFault);
		EXPECT_EQ(std::isfinite(f), *c.szFault == 0) << f;
	}
}

// The cross beams of the sample girder stand at 25 and 40 m: at 30 m the
// compression flange is held sideways 15 m apart, though the typed
// cross-beam spacing says 5 m. Its lateral-buckling allowable is that of the
// real 15 m (도로교설계기준 표 3.3.2, l the distance between the fixed points).
TEST_F(StressBridge, LateralBucklingOverTheRealBracingDistance)
{
	const double dSta = 30000.0;
	CDararIzidurApp* pBridge = dm.GetBridge();
	ASSERT_EQ(pBridge->m_dCrossBeamTerm, 5000.0);
	EXPECT_NEAR(fem_stress::BracingSpan(pBridge, 1, dSta), 15000.0, 1e-9);
	EXPECT_NEAR(fem_stress::CrossBeamSpacing(pBridge, 1, dSta), 15000.0, 1e-9);
	SetPostDeadAndLive(-500.0, 100.0, -800.0);
	dm.GetCalcData()->SetRebarArea(1500.0, 1000.0);
	CFemStressCalc stress(&dm, calc.get());
	ASSERT_EQ(stress.IsPositive(4, 1, dSta), 0);
	Outputs o;
	stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	CFemModelingCalc fem(&dm, calc.get());
	fem.GetSectionCoefficient(1, dSta, 0, 0.0, 0);
	const double hw = fem.GetMapValueSecCo(sec_key::kWebH);
	auto lateral = [&](double l) {
		CAllowStress a(8, 1);
		a.SetAllowBendingStress(hw * kPlateWebT, kPlateDnW * kPlateDnT, l, kPlateDnW);
		return a.GetAllowStress("SM490", kPlateDnT);
	};
	CAllowStress local(4, 1);
	// The bottom flange's own outstand.
	local.SetAllowBuckling(kPlateDnT, (kPlateDnW - kPlateWebT) / 2.0);
	const double K = local.GetAllowStress("SM490", kPlateDnT);
	const double B15 = lateral(15000.0), B5 = lateral(5000.0);
	ASSERT_LT(B15, B5);
	ASSERT_LT(B15, K) << "the 15 m panel governs";
	const double r = o.sal / B15;
	EXPECT_TRUE(std::fabs(r - 1.0) < 1e-12 || std::fabs(r - 1.15) < 1e-12) << o.sal << " " << B15 << " " << B5;
	stress.GetSectionStress(1, dSta, 1, 0.0, 0);
	EXPECT_NEAR(stress.GetMapValueSecStress(kCrossBeamTerm), 15000.0, 1e-9);
}
// In a negative region the bottom flange in compression buckles locally over
// its own free outstand (bl − tw)/2 (도로교설계기준 표 3.4.4), whatever the
// top flange's width: a wide top flange must not fail a narrow bottom flange
// on b/t, nor a narrow top flange pass a wide bottom one at the plate's full
// 190 MPa.
TEST_F(StressBridge, BottomFlangeBucklesOverItsOwnOutstand)
{
	const double dSta = 30000.0;
	// Cross beams at 27.5 and 32.5 m: a 5 m panel, short enough for the
	// wide flange's local buckling to govern over its lateral buckling.
	for (double d : {27500.0, 32500.0})
		velmo_test::AddFixtureBx(dm.GetBridge()->GetGirder(1), d, BX_CROSSBEAM_VBRACING);
	ASSERT_NEAR(fem_stress::BracingSpan(dm.GetBridge(), 1, dSta), kCrossBeamSpacing, 1e-9);
	SetPostDeadAndLive(-500.0, 100.0, -800.0);
	dm.GetCalcData()->SetRebarArea(1500.0, 1000.0);
	const struct
	{
		double bu, bl;
		bool bLocalGoverns;
	} cases[] = {
	    // (800 − 12)/2 over 24 mm is past b/t 16; the bottom flange's 244 is not.
	    {800.0, kPlateDnW, false},
	    // (600 − 12)/2 over 24 mm buckles at 24,000·(t/b)², below 190.
	    {kPlateUpW, 600.0, true},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(std::to_string(c.bu) + " / " + std::to_string(c.bl));
		SetFlangeWidth(dm, 0, c.bu);
		SetFlangeWidth(dm, 1, c.bl);
		CFemStressCalc stress(&dm, calc.get());
		ASSERT_EQ(stress.IsPositive(4, 1, dSta), 0);
		Outputs o;
		stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
		CFemModelingCalc fem(&dm, calc.get());
		fem.GetSectionCoefficient(1, dSta, 0, 0.0, 0);
		ASSERT_EQ(fem.GetMapValueSecCo(sec_key::kFlangeWDn), c.bl);
		const double hw = fem.GetMapValueSecCo(sec_key::kWebH);
		CAllowStress local(4, 1), lateral(8, 1);
		local.SetAllowBuckling(kPlateDnT, (c.bl - kPlateWebT) / 2.0);
		lateral.SetAllowBendingStress(hw * kPlateWebT, c.bl * kPlateDnT, kCrossBeamSpacing, c.bl);
		const double K = local.GetAllowStress("SM490", kPlateDnT), B = lateral.GetAllowStress("SM490", kPlateDnT);
		ASSERT_GT(B, 0.0);
		EXPECT_EQ(K < B, c.bLocalGoverns) << K << " " << B;
		const double Fc = std::min(K, B);
		EXPECT_EQ(std::string(stress.GetFlangeAllowFault(1)), "");
		const double r = o.sal / Fc;
		EXPECT_TRUE(std::fabs(r - 1.0) < 1e-12 || std::fabs(r - 1.15) < 1e-12) << o.sal << " " << Fc;
	}
}

// Before the slab hardens the upper flange of a positive section is held
// sideways only at the cross beams: its allowable in the steel stage is the
// smaller of local buckling and lateral buckling over the cross-beam
// spacing (도로교설계기준 표 3.3.2), 400 × 20 SM490 over 5 m here, not the
// plate's 190 alone.
TEST_F(StressBridge, SteelStageUpperFlangeBucklesLaterally)
{
	const double dSta = 30000.0;
	// Heavy enough that the steel stage governs over the composite stages
	// with their creep, shrinkage and temperature moments.
	FillAll(0, kSlotSteel, kMoment, 6000.0);
	SetPostDeadAndLive(100.0, 100.0, -50.0);
	CFemStressCalc stress(&dm, calc.get());
	ASSERT_NE(stress.IsPositive(4, 1, dSta), 0);
	CFemModelingCalc fem(&dm, calc.get());
	fem.GetSectionCoefficient(1, dSta, 0, 0.0, 0);
	const double hw = fem.GetMapValueSecCo(sec_key::kWebH);
	CAllowStress local(4, 0);
	local.SetAllowBuckling(kPlateUpT, (kPlateUpW - kPlateWebT) / 2.0);
	const double K = local.GetAllowStress("SM490", kPlateUpT);
	Outputs o;
	// The cross beams at 25 and 40 m hold it 15 m apart, l/b 37.5: past the
	// table's last l/b the code gives no lateral allowable, the plate's own
	// stands, never an allowable of 0.
	ASSERT_NEAR(fem_stress::BracingSpan(dm.GetBridge(), 1, dSta), 15000.0, 1e-9);
	stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	double r = o.sau / (K * stress.GetMapValueSecStress(kHyRPre));
	EXPECT_TRUE(std::fabs(r - 1.0) < 1e-12 || std::fabs(r - 1.15) < 1e-12) << o.sau;
	// ... and the flange is named as one the table does not cover, so that
	// no check passes it on its local buckling alone.
	EXPECT_EQ(std::string(stress.GetFlangeAllowFault(0)), "l/b = 37.5 > 30 : 도.설.기 표 3.3.2 범위 초과");
	EXPECT_EQ(std::string(stress.GetFlangeAllowFault(1)), "");
	// A hogging steel-stage moment leaves the flange in tension there: no
	// lateral buckling, no fault.
	FillAll(0, kSlotSteel, kMoment, -50.0);
	ASSERT_NE(stress.IsPositive(4, 1, dSta), 0);
	stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	ASSERT_LT(stress.GetMapValueSecStress(kSigmaSu), 0.0);
	EXPECT_EQ(std::string(stress.GetFlangeAllowFault(0)), "");
	FillAll(0, kSlotSteel, kMoment, 6000.0);
	// Cross beams added at 27.5 and 32.5 m: a 5 m panel, where lateral
	// buckling governs.
	for (double d : {27500.0, 32500.0})
		velmo_test::AddFixtureBx(dm.GetBridge()->GetGirder(1), d, BX_CROSSBEAM_VBRACING);
	ASSERT_NEAR(fem_stress::BracingSpan(dm.GetBridge(), 1, dSta), kCrossBeamSpacing, 1e-9);
	stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	ASSERT_EQ(o.su, stress.GetMapValueSecStress(kSigmaSu)) << "the steel stage governs";
	EXPECT_EQ(std::string(stress.GetFlangeAllowFault(0)), "");
	CAllowStress lateral(8, 0);
	lateral.SetAllowBendingStress(hw * kPlateWebT, kPlateUpW * kPlateUpT, kCrossBeamSpacing, kPlateUpW);
	const double B = lateral.GetAllowStress("SM490", kPlateUpT);
	ASSERT_GT(B, 0.0);
	ASSERT_LT(B, K);
	EXPECT_NEAR(o.sau, B * stress.GetMapValueSecStress(kHyRPre), 1e-9);
}

// Near a point of contraflexure the steel stage may bend the girder the other
// way than the whole section's moment: the flange it compresses is judged in
// the steel stage by its buckling allowable (the smaller of local and lateral
// buckling over the 5 m panel, 도로교설계기준 표 3.3.2 and 3.4.4), not by the
// tension allowable of its region's other flange.
TEST_F(StressBridge, SteelStageJudgesTheFlangeItCompresses)
{
	const double dSta = 30000.0;
	for (double d : {27500.0, 32500.0})
		velmo_test::AddFixtureBx(dm.GetBridge()->GetGirder(1), d, BX_CROSSBEAM_VBRACING);
	ASSERT_NEAR(fem_stress::BracingSpan(dm.GetBridge(), 1, dSta), kCrossBeamSpacing, 1e-9);
	dm.GetCalcData()->SetRebarArea(1500.0, 1000.0);
	CFemModelingCalc fem(&dm, calc.get());
	fem.GetSectionCoefficient(1, dSta, 0, 0.0, 0);
	const double hw = fem.GetMapValueSecCo(sec_key::kWebH);
	// The buckling allowable of a flange of width b and thickness t.
	auto buckling = [&](long nPos, double b, double t) {
		CAllowStress local(4, nPos), lateral(8, nPos);
		local.SetAllowBuckling(t, (b - kPlateWebT) / 2.0);
		lateral.SetAllowBendingStress(hw * kPlateWebT, b * t, kCrossBeamSpacing, b);
		return std::min(local.GetAllowStress("SM490", t), lateral.GetAllowStress("SM490", t));
	};
	const double Ft = CAllowStress(1, 0).GetAllowStress("SM490", kPlateUpT);
	const struct
	{
		double Md, Mv, La, Lb;
		bool bPositive;
		long nFlange;  // the flange the steel stage compresses
		double dAllow;
	} cases[] = {
	    // Negative region, sagging steel stage: the top flange is compressed.
	    {4000.0, -4500.0, 100.0, -800.0, false, 0, buckling(0, kPlateUpW, kPlateUpT)},
	    // Positive region, hogging steel stage: the bottom flange is.
	    {-4000.0, 4500.0, 800.0, -100.0, true, 1, buckling(1, kPlateDnW, kPlateDnT)},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.nFlange);
		FillAll(0, kSlotSteel, kMoment, c.Md);
		SetPostDeadAndLive(c.Mv, c.La, c.Lb);
		CFemStressCalc stress(&dm, calc.get());
		ASSERT_EQ(stress.IsPositive(4, 1, dSta) != 0, c.bPositive);
		Outputs o;
		stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
		const double dSteel = stress.GetMapValueSecStress(c.nFlange == 0 ? kSigmaSu : kSigmaSl);
		ASSERT_GT(dSteel, 0.0) << "compressed in the steel stage";
		ASSERT_LT(c.dAllow, Ft);
		const double su = c.nFlange == 0 ? o.su : o.sl, sa = c.nFlange == 0 ? o.sau : o.sal;
		ASSERT_EQ(su, dSteel) << "the steel stage governs";
		EXPECT_NEAR(sa, c.dAllow * stress.GetMapValueSecStress(kHyRPre), 1e-9);
		EXPECT_EQ(std::string(stress.GetFlangeAllowFault(c.nFlange)), "");
	}
}

// On a continuous TU girder the steel and the binding concrete hang on the
// girder turned upside down: their stages hog a sagging section and put its
// top flange in tension.  That tension is judged against the top plate's
// tension allowable, not against the buckling allowable of the compressed
// top flange the region would give it.
TEST_F(StressTUBridge, SaggingSectionJudgesTheTopFlangeTheSteelStageStretches)
{
	const double dSta = 30000.0;
	// A wide top flange: its outstand buckles below the tension allowable.
	SetFlangeWidth(dm, 0, 600.0);
	SetPostDeadAndLive(50.0, 100.0, -10.0);
	CFemStressCalc stress(&dm, calc.get());
	ASSERT_TRUE(dm.GetBridge()->IsTUContinuousSpan());
	ASSERT_NE(stress.IsPositive(4, 1, dSta), 0);
	Outputs o;
	stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	const double T = CAllowStress(1, 0).GetAllowStress("SM490", kPlateUpT);
	const double C = stress.GetMapValueSecStress(kSigmaCA);
	ASSERT_GT(C, 0.0);
	ASSERT_LT(C, T);
	ASSERT_LT(o.su, 0.0) << "the steel stages stretch the top flange";
	const double r = o.sau / T;
	EXPECT_TRUE(std::fabs(r - 1.0) < 1e-12 || std::fabs(r - 1.15) < 1e-12 || std::fabs(r - 1.3) < 1e-12) << o.sau;
}

TEST_F(StressTUBridge, NegativeRegionPairsTensionAndCompression)
{
	const double dSta = 60000.0;
	// A wide bottom flange under the encased top flange: its own outstand
	// (600 − 12)/2 over 24 mm buckles below the tension allowable.  The
	// bottom flange of a TU girder is the free plate on its one web, so it
	// buckles over its own width, not over the top flange's 400 mm.
	const double bl = 600.0;
	SetFlangeWidth(dm, 1, bl);
	SetPostDeadAndLive(-500.0, 100.0, -800.0);
	CFemStressCalc stress(&dm, calc.get());
	ASSERT_TRUE(dm.GetBridge()->IsTUGir());
	ASSERT_EQ(stress.IsPositive(4, 1, dSta), 0);
	Outputs o;
	stress.GetFlangeStress(1, dSta, o.su, o.sl, o.sau, o.sal, o.tu, o.tl, o.tau, o.tal);
	CFemModelingCalc fem(&dm, calc.get());
	fem.GetSectionCoefficient(1, dSta, 0, 0.0, 0);
	const double hw = fem.GetMapValueSecCo(sec_key::kWebH);
	CAllowStress local(4, 1), lateral(8, 1);
	local.SetAllowBuckling(kPlateDnT, (bl - kPlateWebT) / 2.0);
	// Held sideways at the cross beams 40 and 60 m: 20 m, past the table's
	// last l/b for the 500 mm flange, where the plate's own stands.
	const double l = fem_stress::BracingSpan(dm.GetBridge(), 1, dSta);
	EXPECT_NEAR(l, 20000.0, 1e-9);
	lateral.SetAllowBendingStress(hw * kPlateWebT, bl * kPlateDnT, l, bl);
	const double K = local.GetAllowStress("SM490", kPlateDnT), B = lateral.GetAllowStress("SM490", kPlateDnT);
	const double T = CAllowStress(1, 0).GetAllowStress("SM490", kPlateUpT);
	ASSERT_LT(K, T);
	const double C = B > 0.0 ? std::min(K, B) : K;
	ASSERT_GT(C, 0.0);
	EXPECT_EQ(stress.GetMapValueSecStress(kSigmaCA), C);
	EXPECT_EQ(stress.GetMapValueSecStress(kSigmaTA), T);
	EXPECT_EQ(stress.GetMapValueSecStress(kMaxLoA), o.sal);
	// The entry's factor on C for the bottom flange, on T for the top one.
	const double rl = o.sal / C, ru = o.sau / T;
	for (double r : {rl, ru})
		EXPECT_TRUE(r == 1.0 || std::fabs(r - 1.15) < 1e-12 || std::fabs(r - 1.3) < 1e-12) << r;
}
}  // namespace flange_stress_test
