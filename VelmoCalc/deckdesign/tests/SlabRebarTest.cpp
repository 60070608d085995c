// Rebar, crack, least-thickness and interior-support checks of the slab,
// on the full design pass of the sample bridge, against hand-worked values.

#include <gtest/gtest.h>

#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckFlexure.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignFixture.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignPass.h"

#include <cmath>
#include <functional>
#include <vector>

namespace slab_rebar_test
{
namespace rec = deck_record;
using SlabRebar = velmo_test::CSlabDesignFixture;

TEST_F(SlabRebar, LeftCantileverMainAndDistributionBars)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	velmo_test::RunSlabDesignLoads(floor);
	ASSERT_NEAR(rec::MomentUltimate(p, 0) / 1.0e6, 103.123, 1e-3);  // 1.3 (Co + L + D)
	rec::BarIndex(p, 0, rec::kDistGen) = 1;  // D16 at 300: 662 mm²
	rec::DistSpacing(p, 0) = 300.0;
	floor.SetCantileverRebar(0, 0);
	EXPECT_DOUBLE_EQ(rec::DepthD(p, 0), 200.0);
	// φ fy²/(1.7 fck b) As² − φ fy d As + Mu = 0 with φ 0.85, fy 400, fck 30,
	// b 1000, d 200, Mu 103.123 kN·m: As,req = 1,619.35 mm² (β1 = 0.836 taken
	// for φ gave 1,650.54).
	EXPECT_NEAR(rec::AsReq(p, 0), 1619.35, 0.01);
	EXPECT_NEAR(rec::AsMain(p, 0, 2), 3880.8, 1e-9);
	EXPECT_NEAR(rec::AsMain(p, 0, 0), 2292.0, 1e-9);
	EXPECT_NEAR(rec::BlockA(p, 0), 60.875, 1e-3);
	EXPECT_NEAR(rec::MomentResist(p, 0) / 1.0e6, 223.73, 0.005);
	EXPECT_NEAR(rec::RatioP(p, 0), 0.019404, 1e-6);
	EXPECT_NEAR(rec::Pmax(p), 0.023983, 1e-6);
	EXPECT_EQ(rec::OkMain(p, 0), 1);
	// 120 / sqrt(1.125) > 67: 67 % of the required main bars.
	EXPECT_NEAR(rec::AsReqDist(p, 0), 0.67 * 1619.35, 0.01);
	// 662 is above 0.002 x 1,000 x 260 = 520 but not above 0.67 x 1,619.35.
	EXPECT_EQ(rec::OkDist(p, 0), 0);
	rec::BarIndex(p, 0, rec::kDistGen) = 2;  // D19 at 150: 1,910 mm²
	rec::DistSpacing(p, 0) = 150.0;
	floor.SetCantileverRebar(0, 0);
	EXPECT_EQ(rec::OkDist(p, 0), 1);
	// No end-zone bars given: no division by zero; the general main bars
	// alone (3,880.8) already exceed twice 1,619.35 at the slab end.
	EXPECT_DOUBLE_EQ(rec::AsEnd(p, 0, 2), 0.0);
	EXPECT_EQ(rec::OkEndMain(p, 0), 1);
}

// The slab end holds the general main bars and the end bars laid between
// them: together they must exceed twice the required area (As,req 1,619.35,
// twice 3,238.7).  The end bars alone never reach it on this slab.
TEST_F(SlabRebar, EndZoneCountsTheGeneralAndTheEndBars)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	velmo_test::RunSlabDesignLoads(floor);
	const struct
	{
		long nMain1, nMain2;
		double dCtc;  // general main bars
		long nEnd1, nEnd2;
		double dCtcEnd;  // end bars
		int nOk;
	} cases[] = {
	    // D19 + D16 at 250 (1,940.4) and D19 + D16 at 250: 3,880.8 passes,
	    // each group alone is short of 3,238.7.
	    {2, 1, 250.0, 2, 1, 250.0, 1},
	    // D16 + D13 at 250 (1,301.2) twice: 2,602.4 fails.
	    {1, 0, 250.0, 1, 0, 250.0, 0},
	    // D16 + D13 at 250 and D22 + D19 at 250 (2,694.4): 3,995.6 passes.
	    {1, 0, 250.0, 3, 2, 250.0, 1},
	};
	for (const auto& c : cases)
	{
		rec::BarIndex(p, 0, rec::kMainGen1) = c.nMain1;
		rec::BarIndex(p, 0, rec::kMainGen2) = c.nMain2;
		rec::MainSpacing(p, 0) = c.dCtc;
		rec::BarIndex(p, 0, rec::kMainEnd1) = c.nEnd1;
		rec::BarIndex(p, 0, rec::kMainEnd2) = c.nEnd2;
		rec::EndMainSpacing(p, 0) = c.dCtcEnd;
		floor.SetCantileverRebar(0, 0);
		ASSERT_NEAR(rec::AsReq(p, 0), 1619.35, 0.01);
		EXPECT_LT(rec::AsEnd(p, 0, 2), 2.0 * rec::AsReq(p, 0));
		EXPECT_EQ(rec::OkEndMain(p, 0), c.nOk) << c.nMain1 << c.nEnd1;
	}
	// The end distribution bars likewise lie beside the general ones:
	// D19 at 150 (1,910) and D13 at 300 (422.3) exceed twice 0.67 x 1,619.35.
	rec::BarIndex(p, 0, rec::kDistGen) = 2;
	rec::DistSpacing(p, 0) = 150.0;
	rec::BarIndex(p, 0, rec::kDistEnd) = 0;
	rec::EndDistSpacing(p, 0) = 300.0;
	floor.SetCantileverRebar(0, 0);
	EXPECT_EQ(rec::OkEndDist(p, 0), 1);
	rec::EndDistSpacing(p, 0) = 0.0;  // no end bars: 1,910 is short of 2,169.9
	floor.SetCantileverRebar(0, 0);
	EXPECT_EQ(rec::OkEndDist(p, 0), 0);
}

// A slab the factored moment overloads: φ fy²/(1.7 fck b) As² − φ fy d As +
// Mu = 0 has no root when Mu > φ·1.7·fck·b·d²/4 (d 200, b 1000: 14.45 fck
// kN·m, at most 506 kN·m for fck ≤ 35).  No area of steel is enough, so no
// verdict may read O.K, however many bars are laid.
TEST_F(SlabRebar, OverloadedSlabFailsEveryVerdict)
{
	CCalcData* p = Calc();
	ASSERT_LE(p->m_dFck, 35.0);
	CCalcFloor floor(&DM());
	velmo_test::RunSlabDesignLoads(floor);
	rec::BarIndex(p, 0, rec::kDistGen) = 2;  // D19 at 150: 1,910 mm² > 0.002 b T = 520
	rec::DistSpacing(p, 0) = 150.0;
	floor.SetCantileverRebar(0, 0);
	ASSERT_EQ(rec::OkDist(p, 0), 1);
	rec::MomentUltimate(p, 0) = 800.0e6;
	floor.SetCantileverRebar(0, 0);
	EXPECT_EQ(rec::AsReq(p, 0), 0.0);
	EXPECT_EQ(rec::OkMain(p, 0), 0);
	EXPECT_EQ(rec::OkEndMain(p, 0), 0);
	EXPECT_EQ(rec::OkDist(p, 0), 0);
	EXPECT_EQ(rec::OkEndDist(p, 0), 0);
}

TEST_F(SlabRebar, MainBarVerdictNeedsAreaRatioAndStrength)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	rec::ThickSlab(p, 0) = 260.0;
	rec::LengthCant(p, 0) = 1600.0;
	const struct
	{
		double dPhi;
		double dMu;       // kN.m
		double dSpacing;  // main bars D19 + D16
		int nOk;
	} kCases[] = {
	    {0.85, 100.0, 125.0, 1},   // As 3,880.8 > 1,597, rho below 0.75 rho_b, phi Mn 223.7
	    {0.5, 75.0, 250.0, 0},     // area 1,940.4 > 1,177 and rho 0.0097 < 0.0141 pass, phi Mn 71.7 does not
	    {0.85, 70.0, 250.0, 1},    // 1,940.4 against 1,094
	    {0.85, 70.0, 1000.0, 0},   // 485.1 does not exceed the required area
	    {0.85, 70.0, 0.0, 0},      // no bars
	    {0.85, 100.0, 100.0, 0},   // rho 0.024255 reaches 0.75 rho_b 0.023983
	};
	for (const auto& c : kCases)
	{
		rec::PhiBending(p) = c.dPhi;
		rec::MomentUltimate(p, 0) = c.dMu * 1.0e6;
		rec::MainSpacing(p, 0) = c.dSpacing;
		floor.SetCantileverRebar(0, 0);
		EXPECT_EQ(rec::OkMain(p, 0), c.nOk) << c.dMu << " at " << c.dSpacing;
		EXPECT_TRUE(std::isfinite(rec::RatioP(p, 0)));
	}
	rec::PhiBending(p) = 0.85;
	// 120 / sqrt(1.6) = 94.87: 67 %; at 4 m 60 %; at 0 (no span) 67 %.
	const struct
	{
		double dL;
		double dPercent;
	} kSpans[] = {{1600.0, 67.0}, {4000.0, 60.0}, {0.0, 67.0}};
	rec::MomentUltimate(p, 0) = 70.0e6;
	for (const auto& s : kSpans)
	{
		rec::LengthCant(p, 0) = s.dL;
		floor.SetCantileverRebar(0, 0);
		EXPECT_NEAR(rec::AsReqDist(p, 0) / rec::AsReq(p, 0), s.dPercent / 100.0, 1e-12) << s.dL;
	}
	// fck 40: k = 0.766 enters the balanced ratio.
	p->m_dFck = 40.0;
	floor.SetCantileverRebar(0, 0);
	EXPECT_NEAR(rec::Pmax(p), 0.75 * 0.6 * (40.0 / 400.0) * 0.766 * 0.85, 1e-12);
}

// Every bar group passes at its limit itself, judged on the values as the
// rebar check text prints them (areas mm² and φMn, Mu kN·m to 3 decimals,
// ρ to 4): ρ = 0.75 ρb, φMn = Mu with As = As,req, the end zone at twice
// As,req, the distribution bars at their required area and the end
// distribution bars at twice it.  Just past a limit as printed fails.
// Main bars D19 + D16 (485.1 mm² a spacing), d 200, fck 30, fy 400, φ 0.85.
TEST_F(SlabRebar, BarGroupsPassAtTheirLimits)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	rec::ThickSlab(p, 0) = 260.0;  // 0.002 b t = 520 mm²
	rec::LengthCant(p, 0) = 4000.0;  // distribution bars 60 % of As,req
	rec::PhiBending(p) = 0.85;
	rec::BarIndex(p, 0, rec::kDistGen) = 1;  // D16 at 300: 662 mm²
	rec::DistSpacing(p, 0) = 300.0;
	rec::EndMainSpacing(p, 0) = 0.0;  // no end bars: the general bars alone
	rec::EndDistSpacing(p, 0) = 0.0;
	rec::MomentUltimate(p, 0) = 70.0e6;
	rec::MainSpacing(p, 0) = 250.0;
	floor.SetCantileverRebar(0, 0);
	const double dPmax = rec::Pmax(p);
	ASSERT_NEAR(dPmax, 0.023983, 1e-6);
	// φMn of an area As on this strip, N·mm: the Mu whose As,req is As.
	auto mu = [&](double dAs) { return deck_flexure::DesignMoment(dAs, 0.85, p->m_dFy, p->m_dFck, 1000.0, 200.0); };
	const double kMain250 = 485.1 * 1000.0 / 250.0;  // 1,940.4 mm²
	const struct
	{
		const char* szName;
		double dSpacing;
		double dMu;
		int& (*flag)(CCalcData*, long);
		int nOk;
	} kCases[] = {
	    {"rho = 0.75 rho_b", 485.1 / (200.0 * dPmax), 70.0e6, rec::OkMain, 1},
	    {"rho 0.023984 prints 0.0240", 101.13, 70.0e6, rec::OkMain, 1},
	    {"rho 0.024255 prints 0.0243", 100.0, 70.0e6, rec::OkMain, 0},
	    {"phi Mn = Mu, As = As,req", 250.0, mu(kMain250), rec::OkMain, 1},
	    {"Mu 0.001 kN.m above phi Mn", 250.0, mu(kMain250) + 1000.0, rec::OkMain, 0},
	    {"end zone at twice As,req", 250.0, mu(kMain250 / 2.0), rec::OkEndMain, 1},
	    {"end zone short of twice As,req", 250.0, mu(kMain250 / 2.0 + 0.01), rec::OkEndMain, 0},
	    {"distribution at 60 % of As,req", 250.0, mu(662.0 / 0.6), rec::OkDist, 1},
	    {"distribution short", 250.0, mu(662.0 / 0.6 + 0.01), rec::OkDist, 0},
	    {"end distribution at twice", 250.0, mu(662.0 / 1.2), rec::OkEndDist, 1},
	    {"end distribution short", 250.0, mu(662.0 / 1.2 + 0.01), rec::OkEndDist, 0},
	};
	for (const auto& c : kCases)
	{
		SCOPED_TRACE(c.szName);
		rec::MainSpacing(p, 0) = c.dSpacing;
		rec::MomentUltimate(p, 0) = c.dMu;
		floor.SetCantileverRebar(0, 0);
		EXPECT_EQ(c.flag(p, 0), c.nOk) << "rho " << rec::RatioP(p, 0) << " As,req " << rec::AsReq(p, 0);
	}
}

// The distribution bars pass against the required area the check stores and
// the reports print, As,req × 120/√L (at most 67 %): on a 4 m span 60 %, so
// 662 mm² passes where 0.67 × As,req would ask 720 mm².
TEST_F(SlabRebar, DistributionBarsPassAgainstTheirRequiredArea)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	rec::ThickSlab(p, 0) = 260.0;  // 0.002 b t = 520 mm²
	rec::PhiBending(p) = 0.85;
	rec::MomentUltimate(p, 0) = 70.0e6;  // d 200: As,req 1,074.7
	const struct
	{
		double dL;
		long nDist;
		double dCtc;
		int nOk;
	} kCases[] = {
	    {4000.0, 1, 300.0, 1},  // 662.0 > 0.60 × 1,074.7 = 644.8
	    {4000.0, 1, 320.0, 0},  // 620.6 short of 644.8
	    {1600.0, 1, 300.0, 0},  // 67 %: 662.0 short of 720.1
	    {1600.0, 2, 300.0, 1},  // 955.0 > 720.1
	    {4000.0, 0, 240.0, 0},  // 527.9 above 0.002 b t, short of 644.8
	};
	for (const auto& c : kCases)
	{
		rec::LengthCant(p, 0) = c.dL;
		rec::BarIndex(p, 0, rec::kDistGen) = c.nDist;
		rec::DistSpacing(p, 0) = c.dCtc;
		floor.SetCantileverRebar(0, 0);
		ASSERT_NEAR(rec::AsReq(p, 0), 1074.7, 0.1);
		EXPECT_EQ(rec::OkDist(p, 0), c.nOk) << c.dL << " " << rec::AsDist(p, 0) << " " << rec::AsReqDist(p, 0);
	}
}

TEST_F(SlabRebar, LeastThicknessWithoutDeflection)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	const struct
	{
		long nPart;
		double dL;
		double dFy;
		double dMin;
	} kCases[] = {{0, 1500.0, 400.0, 150.0}, {1, 1500.0, 300.0, 150.0 * (0.43 + 300.0 / 700.0)},
	              {2, 2800.0, 400.0, 100.0}, {2, 3110.0, 400.0, 3110.0 / 28.0}, {0, 1125.0, 400.0, 112.5}};
	for (const auto& c : kCases)
	{
		rec::LengthCant(p, c.nPart) = c.dL;
		p->m_dFy = c.dFy;
		EXPECT_NEAR(floor.GetCantileverDroop(c.nPart), c.dMin, 1e-9) << c.nPart << " " << c.dL;
	}
	EXPECT_NEAR(150.0 * (0.43 + 300.0 / 700.0), 128.79, 0.005);
	EXPECT_DOUBLE_EQ(floor.GetCantileverDroop(3), 0.0);
}

TEST_F(SlabRebar, CrackOfTheLeftCantilever)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	velmo_test::RunSlabDesignLoads(floor);
	CDataManage::GetGlobalOption()->SetDesignAllowCrackWidthEnv(0);  // wa = 0.006 C
	CCalcFloor::DeckMap map;
	map["CRACK_W"] = 99.0;
	map["OTHER"] = 5.0;
	floor.SetCantileverCrack(map, 0);
	EXPECT_NEAR(map["CRACK_MMAX"] / 1.0e6, 44.748, 1e-3);
	// n = 200,000 / 26,000 = 7.69, to the nearest whole number 8; ρ = 3,880.8 /
	// (1,000 × 200) = 0.019404, nρ = 0.155232, k = √(nρ² + 2nρ) − nρ.
	EXPECT_DOUBLE_EQ(map["CRACK_N"], 8.0);
	EXPECT_NEAR(map["CRACK_K"], 0.423180, 1e-6);
	EXPECT_NEAR(map["CRACK_J"], 0.858940, 1e-6);
	EXPECT_NEAR(map["CRACK_Fsmax"], 67.1206, 1e-3);
	EXPECT_DOUBLE_EQ(map["CRACK_EA"], 16.0);
	EXPECT_DOUBLE_EQ(map["CRACK_A"], 7500.0);
	EXPECT_NEAR(map["CRACK_Z"], 5143.5, 0.1);
	EXPECT_NEAR(map["CRACK_R"], 1.52009, 1e-5);
	EXPECT_NEAR(map["CRACK_W"], 0.08444, 1e-5);
	EXPECT_DOUBLE_EQ(map["CRACK_C"], 50.5);
	EXPECT_NEAR(map["CRACK_Wa"], 0.303, 1e-12);
	EXPECT_DOUBLE_EQ(map["CRACK_As"], rec::AsMain(p, 0, 2));
	EXPECT_DOUBLE_EQ(map["CRACK_Ap"], 0.0);
	EXPECT_DOUBLE_EQ(map["OTHER"], 5.0);
	EXPECT_EQ(map.GetCount(), 22);  // the twenty crack keys, "CRACK_N" and the caller's own
	EXPECT_DOUBLE_EQ(rec::CrackWidth(p, 0), map["CRACK_W"]);
	EXPECT_DOUBLE_EQ(rec::CrackWidthAllow(p, 0), map["CRACK_Wa"]);

	// A second bar cycle without a bar size adds no bars: the tension area
	// is shared among the first cycle's bars alone, twice as many square
	// millimetres for each, and the crack width grows with it.
	const double dW = map["CRACK_W"];
	const int nKept = rec::BarIndex(p, 0, rec::kMainGen2);
	rec::BarIndex(p, 0, rec::kMainGen2) = -1;
	floor.SetCantileverCrack(map, 0);
	EXPECT_DOUBLE_EQ(map["CRACK_EA"], 8.0);
	EXPECT_DOUBLE_EQ(map["CRACK_A"], 15000.0);
	EXPECT_GT(map["CRACK_W"], dW);
	rec::BarIndex(p, 0, rec::kMainGen2) = nKept;
	floor.SetCantileverCrack(map, 0);

	// Tank and trailer switched off: their moments do not count.
	rec::TankOn(p) = 0;
	rec::TrailerOn(p) = 0;
	rec::MomentTank(p, 0) = 500.0e6;
	rec::MomentCentriodTrailer(p, 0) = 500.0e6;
	floor.SetCantileverCrack(map, 0);
	EXPECT_DOUBLE_EQ(map["CRACK_MMOVE"], rec::MomentLive(p, 0));
	EXPECT_DOUBLE_EQ(map["CRACK_MCENT"], rec::MomentCentriod(p, 0));
	rec::TankOn(p) = 1;
	floor.SetCantileverCrack(map, 0);
	EXPECT_DOUBLE_EQ(map["CRACK_MMOVE"], 500.0e6);

	// No main bars: the keys are written with no stress and no crack.
	rec::MainSpacing(p, 0) = 0.0;
	floor.SetCantileverCrack(map, 0);
	EXPECT_DOUBLE_EQ(map["CRACK_Fsmax"], 0.0);
	EXPECT_DOUBLE_EQ(map["CRACK_Z"], 0.0);
	EXPECT_DOUBLE_EQ(map["CRACK_W"], 0.0);
}

// On a bridge of few main girders the crack check takes the two main-bar
// cycles as its two areas and shares A among the main bars alone: the
// tension bars of a prestressed slab, whose area is not in As, add no bars.
TEST_F(SlabRebar, CrackCountsOnlyTheBarsOfItsTensionArea)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	velmo_test::RunSlabDesignLoads(floor);
	CCalcFloor::DeckMap plate;
	floor.SetCantileverCrack(plate, 0);
	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(&DM());
	const long nKind = pOpt->GetDesignBridgeType();
	pOpt->SetDesignBridgeType(1);
	ASSERT_FALSE(Bridge()->IsPlateGir());
	rec::PsIndex(p, 0, 0, 0) = 2;
	rec::PsIndex(p, 0, 0, 1) = 2;
	rec::PsSpacing(p, 0, 0) = 250.0;  // 8 tension bars a metre that As does not hold
	CCalcFloor::DeckMap few;
	floor.SetCantileverCrack(few, 0);
	EXPECT_DOUBLE_EQ(few["CRACK_As"], rec::AsMain(p, 0, 0));
	EXPECT_DOUBLE_EQ(few["CRACK_Ap"], rec::AsMain(p, 0, 1));
	EXPECT_DOUBLE_EQ(few["CRACK_As"] + few["CRACK_Ap"], plate["CRACK_As"]);
	EXPECT_DOUBLE_EQ(few["CRACK_EA"], 16.0);
	EXPECT_DOUBLE_EQ(few["CRACK_A"], 7500.0);
	EXPECT_NEAR(few["CRACK_W"], plate["CRACK_W"], 1e-12);
	// A second cycle without a bar size: 8 bars, as on a plate girder.
	rec::BarIndex(p, 0, rec::kMainGen2) = -1;
	floor.SetCantileverCrack(few, 0);
	EXPECT_DOUBLE_EQ(few["CRACK_EA"], 8.0);
	pOpt->SetDesignBridgeType(nKind);
}

// n = Es / Ec to the nearest whole number (도로교설계기준, 탄성계수비): Ec of
// fck 35, 8,500 ∛39 = 28,825, gives 6.94, so 7 and not 6.
TEST_F(SlabRebar, ModularRatioIsTheNearestWholeNumber)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	velmo_test::RunSlabDesignLoads(floor);
	const struct
	{
		double dEc;
		double dN;
	} kCases[] = {{26000.0, 8.0}, {25450.0, 8.0}, {24000.0, 8.0}, {28825.0, 7.0}, {27500.0, 7.0}};
	for (const auto& c : kCases)
	{
		p->m_dEc = c.dEc;
		CCalcFloor::DeckMap map;
		floor.SetCantileverCrack(map, 0);
		const double dNRho = c.dN * map["CRACK_P"];
		EXPECT_NEAR(map["CRACK_K"], std::sqrt(dNRho * dNRho + 2.0 * dNRho) - dNRho, 1e-12) << c.dEc;
		EXPECT_DOUBLE_EQ(map["CRACK_N"], c.dN) << c.dEc;
	}
}

// ρb = 0.85 β1 fck/fy × 600/(600 + fy) with β1 = 0.85 − 0.007 (fck − 28) ≥ 0.65
// (콘크리트구조설계기준 6.2.1): the strength reduction factor φ has no part in
// it, and β1 stops at 0.65.
TEST_F(SlabRebar, BalancedRatioTakesBeta1AndNotPhi)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	velmo_test::RunSlabDesignLoads(floor);
	const struct
	{
		double dFck;
		double dPhi;
		double dBeta1;
	} kCases[] = {{30.0, 0.85, 0.836}, {30.0, 0.80, 0.836}, {30.0, 0.5, 0.836}, {60.0, 0.85, 0.65}, {24.0, 0.85, 0.85}};
	for (const auto& c : kCases)
	{
		p->m_dFck = c.dFck;
		rec::PhiBending(p) = c.dPhi;
		floor.SetCantileverRebar(0, 0);
		EXPECT_NEAR(rec::Pmax(p), 0.75 * 0.85 * c.dBeta1 * (c.dFck / 400.0) * (600.0 / 1000.0), 1e-12)
		    << c.dFck << " " << c.dPhi;
	}
}

TEST_F(SlabRebar, InteriorSupportBars)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	rec::ISupIndex(p, 0) = 2;  // D19 at 125
	rec::ISupIndex(p, 1) = 1;  // D16 at 250
	rec::ISupSpacing(p, 0) = 125.0;
	rec::ISupSpacing(p, 1) = 250.0;
	floor.SetInnerJijumRebar();
	EXPECT_DOUBLE_EQ(rec::AreaConcInner(p), 260000.0);
	EXPECT_DOUBLE_EQ(rec::AsReqInner(p), 5200.0);
	EXPECT_DOUBLE_EQ(rec::QtyInner(p, 0), 8.0);
	EXPECT_DOUBLE_EQ(rec::QtyInner(p, 1), 4.0);
	EXPECT_NEAR(rec::AsInnerTotal(p), 2292.0 + 794.4, 1e-9);
	// (3.141592 x 19.1 x 8 + 3.141592 x 15.9 x 4) / 260,000 = 0.0026148, to 4 decimals.
	EXPECT_DOUBLE_EQ(rec::PerimeterInner(p), 0.0026);
	EXPECT_EQ(rec::OkInner(p), 0);

	CCalcFloor::DeckMap map;
	floor.CalcCantileverInnerPositionCheck(map);
	EXPECT_DOUBLE_EQ(map["Slab_Thk"], 260.0);
	EXPECT_DOUBLE_EQ(map["Req_As"], 5200.0);
	EXPECT_DOUBLE_EQ(map["Bar_Dia1"], 19.0);
	EXPECT_DOUBLE_EQ(map["Bar_Dia2"], 16.0);
	EXPECT_DOUBLE_EQ(map["Bar_Are1"], 2292.0);
	EXPECT_DOUBLE_EQ(map["Bar_n"], 12.0);
	EXPECT_DOUBLE_EQ(map["Bar_Dia"], 19.1);
	EXPECT_NEAR(map["Ur"], (4.0 * M_PI * 15.9 + 8.0 * M_PI * 19.1) / 260000.0, 1e-15);

	// A size outside the table gives that layer nothing, never a negative area.
	rec::ISupIndex(p, 1) = 9;
	floor.CalcCantileverInnerPositionCheck(map);
	EXPECT_DOUBLE_EQ(map["Bar_Dia2"], 0.0);
	EXPECT_DOUBLE_EQ(map["Bar_Are2"], 0.0);
	EXPECT_DOUBLE_EQ(map["Bar_Area"], 2292.0);
	rec::ISupSpacing(p, 0) = 0.0;
	floor.SetInnerJijumRebar();
	EXPECT_DOUBLE_EQ(rec::AsInnerTotal(p), 0.0);
	EXPECT_DOUBLE_EQ(rec::PerimeterInner(p), 0.0);
}

TEST_F(SlabRebar, NoNaNOnABridgeWithoutSpacings)
{
	CCalcData* p = Calc();
	for (long n = 0; n < 3; ++n)
	{
		rec::MainSpacing(p, n) = 0.0;
		rec::EndMainSpacing(p, n) = 0.0;
		rec::DistSpacing(p, n) = 0.0;
		rec::EndDistSpacing(p, n) = 0.0;
	}
	rec::Walkway(p, 0) = 1;  // a walkway without any load
	CCalcFloor floor(&DM());
	velmo_test::RunSlabDesignLoads(floor);
	CCalcFloor::DeckMap map;
	for (long n = 0; n < 3; ++n)
	{
		floor.SetCantileverRebar(n, 0);
		floor.SetCantileverCrack(map, n);
	}
	floor.SetInnerJijumRebar();
	floor.CalcCantileverInnerPositionCheck(map);
	POSITION pos = map.GetStartPosition();
	while (pos != nullptr)
	{
		CString sKey;
		double d = 0.0;
		map.GetNextAssoc(pos, sKey, d);
		EXPECT_TRUE(std::isfinite(d)) << (LPCTSTR)sKey;
	}
	for (long n = 0; n < 3; ++n)
	{
		const _CALC_PART_DATA& r = p->m_PartData[n];
		for (double d : r.m_dGroup1)
			EXPECT_TRUE(std::isfinite(d));
		for (double d : r.m_dValue5)
			EXPECT_TRUE(std::isfinite(d));
		for (double d : r.m_dValue7b)
			EXPECT_TRUE(std::isfinite(d));
		for (double d : r.m_dValue4)
			EXPECT_TRUE(std::isfinite(d));
		for (double d : r.m_dValue15)
			EXPECT_TRUE(std::isfinite(d));
		for (double d : r.m_dValue18)
			EXPECT_TRUE(std::isfinite(d));
	}
	for (double d : p->m_dValue10)
		EXPECT_TRUE(std::isfinite(d));
}
}  // namespace slab_rebar_test

namespace slab_rebar_test
{
// The places the rebar checks write share no slot with each other or with
// the places of the loads and thicknesses.
TEST_F(SlabRebar, CheckResultsHaveSlotsOfTheirOwn)
{
	CCalcData* p = Calc();
	using Place = std::function<double&()>;
	std::vector<Place> places;
	using PartRole = double& (*)(CCalcData*, long);
	const PartRole kPartRoles[] = {
	    rec::ThickSlab, rec::ThickMin, rec::LengthLoad, rec::LengthCant, rec::WeightDead, rec::MomentDead,
	    rec::LengthTank, rec::LengthTrailer, rec::WidthDist, rec::WidthDistTrailer, rec::Impact, rec::WheelLoad,
	    rec::MomentLive, rec::MomentLive2, rec::MomentTank, rec::MomentTrailer, rec::MoveCoeff, rec::CollisionLoad,
	    rec::MomentCollision, rec::RailVertForce, rec::RailHoriForce, rec::HeightCollision, rec::LengthCollision,
	    rec::WindLoad, rec::MomentWind, rec::HeightWind, rec::Radius, rec::CentriodLoad, rec::CentriodLoadTank,
	    rec::CentriodLoadTrailer, rec::MomentCentriod, rec::MomentCentriodTank, rec::MomentCentriodTrailer,
	    rec::MomentUltimate, rec::WidthUnit, rec::MainSpacing, rec::EndMainSpacing, rec::DistSpacing,
	    rec::EndDistSpacing, rec::AsDist, rec::AsEndDist, rec::AsReq, rec::AsReqDist, rec::AsReqEndDist,
	    rec::MomentResist, rec::CrackWidth, rec::CrackWidthAllow, rec::DepthD, rec::BlockA, rec::RatioP};
	for (long n = 0; n < 3; ++n)
	{
		for (PartRole role : kPartRoles)
			places.push_back([=]() -> double& { return role(p, n); });
		for (int i = 0; i < 3; ++i)
		{
			places.push_back([=]() -> double& { return rec::AsMain(p, n, i); });
			places.push_back([=]() -> double& { return rec::AsEnd(p, n, i); });
		}
	}
	using Single = double& (*)(CCalcData*);
	for (Single role : {rec::AsExpMain, rec::AsReqExpMain, rec::AsExpDist, rec::AsReqExpDist, rec::OkJijumMain,
	                    rec::OkJijumDist, rec::EmpTopReq, rec::EmpTopSpacing, rec::EmpDistTopArea,
	                    rec::EmpDistTopReq, rec::EmpDistTopSpacing, rec::AreaConcInner, rec::AsReqInner,
	                    rec::AsInnerTotal, rec::PerimeterInner, rec::Pmax})
		places.push_back([=]() -> double& { return role(p); });
	for (int i = 0; i < 3; ++i)
		places.push_back([=]() -> double& { return rec::EmpTopArea(p, i); });
	for (int i = 0; i < 2; ++i)
	{
		places.push_back([=]() -> double& { return rec::QtyInner(p, i); });
		places.push_back([=]() -> double& { return rec::AsInner(p, i); });
		places.push_back([=]() -> double& { return rec::ISupSpacing(p, i); });
	}
	for (size_t i = 0; i < places.size(); ++i)
		places[i]() = 1000.0 + static_cast<double>(i);
	for (size_t i = 0; i < places.size(); ++i)
		EXPECT_DOUBLE_EQ(places[i](), 1000.0 + static_cast<double>(i)) << "place " << i;

	// The int verdicts and bar indices.
	std::vector<std::function<int&()>> flags;
	for (long n = 0; n < 3; ++n)
	{
		for (auto role : {rec::OkMain, rec::OkDist, rec::OkEndMain, rec::OkEndDist})
			flags.push_back([=]() -> int& { return role(p, n); });
		for (int s = 0; s < 6; ++s)
			flags.push_back([=]() -> int& { return rec::BarIndex(p, n, s); });
	}
	flags.push_back([=]() -> int& { return rec::OkInner(p); });
	for (int i = 0; i < 2; ++i)
	{
		flags.push_back([=]() -> int& { return rec::ISupIndex(p, i); });
		flags.push_back([=]() -> int& { return rec::EmpTopIndex(p, i); });
	}
	flags.push_back([=]() -> int& { return rec::EmpDistTopIndex(p); });
	for (size_t i = 0; i < flags.size(); ++i)
		flags[i]() = 100 + static_cast<int>(i);
	for (size_t i = 0; i < flags.size(); ++i)
		EXPECT_EQ(flags[i](), 100 + static_cast<int>(i)) << "flag " << i;
}
}  // namespace slab_rebar_test
