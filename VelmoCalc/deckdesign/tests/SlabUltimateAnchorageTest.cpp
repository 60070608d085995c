// Ultimate strength of the prestressed slab, the end slab at the start
// expansion joint and the tendon anchorage zone, on hand-worked values.

#include <algorithm>
#include <gtest/gtest.h>

#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckPrestressModel.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignFixture.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <Kelvo/FEMManage.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace slab_ultimate_test
{
namespace pm = deck_ps_model;
namespace rec = deck_record;
using SlabUltimate = velmo_test::CSlabDesignFixture;

// A floor with a given upper flange and web of the first girder.
class CFlangeFloor : public CCalcFloor
{
public:
	CFlangeFloor(CDataManage* pDM, double bf, double tw) : CCalcFloor(pDM), m_bf(bf), m_tw(tw) {}

protected:
	void GetFlangeWebOfFirstGirder(double& dWidthFlange, double& dThickWeb) override
	{
		dWidthFlange = m_bf;
		dThickWeb = m_tw;
	}

private:
	double m_bf, m_tw;
};

bool AllFinite(const CCalcFloor::DeckMap& map)
{
	POSITION pos = map.GetStartPosition();
	while (pos != nullptr)
	{
		CString sKey;
		double d = 0.0;
		map.GetNextAssoc(pos, sKey, d);
		if (!std::isfinite(d))
		{
			ADD_FAILURE() << "key " << sKey.GetString();
			return false;
		}
	}
	return true;
}

TEST(SlabUltimateFormula, Beta1RatiosAndTendonsPerMetre)
{
	EXPECT_NEAR(pm::Beta1(40.0), 0.766, 1e-12);
	EXPECT_NEAR(pm::Beta1(60.0), 0.65, 1e-12);
	// β1 stops at 0.85 below 28 MPa (콘크리트구조설계기준 6.2.1(7)); 0.899 at 21 MPa
	// would shrink the stress block's depth ratio above its code value.
	EXPECT_NEAR(pm::Beta1(21.0), 0.85, 1e-12);
	EXPECT_NEAR(pm::Beta1(28.0), 0.85, 1e-12);
	struct Row
	{
		double L, r1, r2;
	};
	// A span that is not positive has no 120/√L of its own and takes the 67 %
	// upper bound, never a share of 0.
	for (const Row& r : {Row{2.0, 0.848528, 0.67}, Row{4.0, 0.6, 0.6}, Row{0.0, 0.0, 0.67}, Row{-0.3, 0.0, 0.67}})
	{
		double r1 = -1.0, r2 = -1.0;
		pm::DistributionRatios(r.L, r1, r2);
		EXPECT_NEAR(r1, r.r1, 1e-6) << r.L;
		EXPECT_NEAR(r2, r.r2, 1e-6) << r.L;
	}
	EXPECT_DOUBLE_EQ(pm::TendonsPerMetre(500.0), 2.0);
	EXPECT_DOUBLE_EQ(pm::TendonsPerMetre(300.0), 1000.0 / 300.0);  // the strip's share, not 3
	EXPECT_EQ(pm::TendonsPerMetre(0.0), 0.0);
}

TEST(SlabUltimateFormula, FourteenCombinations)
{
	pm::UltimateMoments m;
	m.before = -10.0;
	m.after = -5.0;
	// No live load: 1.3 x |dead| governs over the small wind.
	m.windMax = 1.0;
	EXPECT_NEAR(pm::UltimateMoment(m), 1.3 * 15.0, 1e-12);
	// The tank counts only in the maximum set (factor 1.3 with 1.2 dead).
	m.tankMax = -40.0;
	EXPECT_NEAR(pm::UltimateMoment(m), 1.2 * 15.0 + 1.3 * 40.0, 1e-12);
	// A lane load takes 2.15 in the first combination.
	m.liveMin = -30.0;
	EXPECT_NEAR(pm::UltimateMoment(m), 1.3 * 15.0 + 2.15 * 30.0, 1e-12);
}

class SlabUltimateModel : public SlabUltimate
{
protected:
	void SetUp() override
	{
		SlabUltimate::SetUp();
		Bridge()->m_nDeckReport = 1;
		CCalcData* p = Calc();
		p->m_dTendonCTC = 300.0;
		p->m_Tendon.m_nStrandsPerSet = 3;
		p->m_Tendon.m_dArea = 98.71;
		p->m_Tendon.m_dFpu = 1894.44;
		p->m_Tendon.m_dGammaP = 0.28;
		m_calc = std::make_unique<CVelmoCalcStd>(&DM());
		m_calc->MakeCantileverFemData(1);
	}
	std::unique_ptr<CVelmoCalcStd> m_calc;
};

TEST_F(SlabUltimateModel, DesignSpanOfTheCentreByGirderCount)
{
	CFlangeFloor floor(&DM(), 300.0, 12.0);
	// H22 and H19 main bars at 250 in the central part.
	rec::PsIndex(DM().GetCalcData(), 2, 0, 0) = 2;
	rec::PsIndex(DM().GetCalcData(), 2, 0, 1) = 1;
	rec::PsSpacing(DM().GetCalcData(), 2, 0) = 250.0;
	CCalcFloor::DeckMap map;
	floor.CalcCantileverUltimateLoadCheck(m_calc.get(), map, 2);
	// Four girders at 3,000: the clear distance between the flange tips plus
	// the flange outstand to the web face, 3,000 - 12 - (300 - 12) / 2; never
	// longer than the girder spacing.
	EXPECT_NEAR(map["Length"], 2.844, 1e-9);
	EXPECT_EQ(map.GetCount(), 31);
	EXPECT_TRUE(AllFinite(map));
	// The distribution bars laid are judged against the larger of the main
	// bars' share and 0.002·b·h, not against the main bars' whole area.
	ASSERT_GT(map["Bar_Area"], 0.0);
	EXPECT_NEAR(map["Sup_Req1"], map["Bar_Area"] * map["Sup_Rat2"], 1e-9);
	EXPECT_LT(map["Sup_Rat2"], 1.0);
	EXPECT_DOUBLE_EQ(map["Sup_Req2"], std::max(map["Sup_Req1"], map["Sup_Min"]));
	EXPECT_DOUBLE_EQ(map["Sup_Req4"], 2.0 * map["Sup_Req2"]);

	velmo_test::MakeVariantBridge(DM(), 2, 3, {});
	CCalcFloor::DeckMap two;
	floor.CalcCantileverUltimateLoadCheck(m_calc.get(), two, 2);
	const double S = std::fabs(Bridge()->GetGirder(1)->m_dGirderCenter - Bridge()->GetGirder(0)->m_dGirderCenter);
	EXPECT_NEAR(two["Length"], S / 1000.0, 1e-9);
}

// Each cantilever is measured to the point (bf − tw)/4 outside the web face
// (도로교설계기준, 캔틸레버 바닥판의 지간): the quarter of the flange outstand
// shortens the right cantilever as it does the left one.
TEST_F(SlabUltimateModel, BothCantileverSpansEndAQuarterOfTheOutstandOutsideTheWeb)
{
	CFlangeFloor floor(&DM(), 300.0, 12.0);
	CDararIzidurApp* pBridge = Bridge();
	auto gw = [](const CCentSeparation* g) { return g ? g->GetWidth() + g->m_D1 : 0.0; };
	const long nG = pBridge->GetGirdersu();
	const double dFirst = std::fabs(pBridge->GetGirder(0)->m_dGirderCenter - pBridge->GetSlabLeft()->m_dGirderCenter);
	const double dLast = std::fabs(pBridge->GetSlabRight()->m_dGirderCenter - pBridge->GetGirder(nG - 1)->m_dGirderCenter);
	// bf 300, tw 12: tw/2 = 6 and (bf − tw)/4 = 72 off each cantilever.
	const double kExpected[2] = {(dFirst - gw(pBridge->GetGuardFencLeft()) - 300.0 - 6.0 - 72.0) / 1000.0,
	                             (dLast - gw(pBridge->GetGuardFencRight()) - 300.0 - 6.0 - 72.0) / 1000.0};
	for (long n = 0; n < 2; ++n)
	{
		CCalcFloor::DeckMap map;
		floor.CalcCantileverUltimateLoadCheck(m_calc.get(), map, n);
		EXPECT_NEAR(map["Length"], kExpected[n], 1e-9) << n;
	}
}

// A cantilever whose wheel stands no farther out than its barrier has no
// design span: its distribution bars still owe the share of its main bars,
// at its 67 % upper bound (도로교설계기준, 배력철근), as the slab-record check
// asks; a share of 0 would leave only 0.002·b·h and pass bars far too light.
TEST_F(SlabUltimateModel, CantileverWithoutASpanOwesTheUpperShareOfItsMainBars)
{
	CFlangeFloor floor(&DM(), 300.0, 12.0);
	CDararIzidurApp* pBridge = Bridge();
	CCentSeparation* pGuard = pBridge->GetGuardFencLeft();
	ASSERT_NE(pGuard, nullptr);
	// The barrier reaches past the first girder: no span is left.
	pGuard->m_D1 += std::fabs(pBridge->GetGirder(0)->m_dGirderCenter - pBridge->GetSlabLeft()->m_dGirderCenter);
	CCalcData* p = DM().GetCalcData();
	rec::PsIndex(p, 0, 0, 0) = 2;
	rec::PsIndex(p, 0, 0, 1) = 1;
	rec::PsSpacing(p, 0, 0) = 250.0;
	CCalcFloor::DeckMap map;
	floor.CalcCantileverUltimateLoadCheck(m_calc.get(), map, 0);
	ASSERT_LT(map["Length"], 0.0);
	const double As = map["Bar_Area"];
	ASSERT_GT(0.67 * As, map["Sup_Min"]);
	EXPECT_EQ(map["Sup_Rat1"], 0.0);
	EXPECT_DOUBLE_EQ(map["Sup_Rat2"], 0.67);
	EXPECT_NEAR(map["Sup_Req1"], 0.67 * As, 1e-9);
	EXPECT_NEAR(map["Sup_Req3"], 0.67 * As, 1e-9);
	EXPECT_NEAR(map["Sup_Req4"], 2.0 * 0.67 * As, 1e-9);
	EXPECT_TRUE(AllFinite(map));
}

// The tension bars lie under the cover the slab was given (the top cover on
// a hogging cantilever, the bottom one between the girders): 20 mm more cover
// takes 20 mm off their depth d, and Mn1 loses φ·As·fy·20 (d cancels out of
// fps and of the tendon term, which see the bars only through As).
TEST_F(SlabUltimateModel, BarDepthFollowsTheSlabCovers)
{
	CFlangeFloor floor(&DM(), 300.0, 12.0);
	CCalcData* p = Calc();
	for (long n = 0; n < 3; ++n)
	{
		rec::PsIndex(p, n, 0, 0) = 2;
		rec::PsIndex(p, n, 0, 1) = 1;
		rec::PsSpacing(p, n, 0) = 250.0;
	}
	p->m_dCover[0] = 60.0;
	p->m_dCover[1] = 40.0;
	for (long n = 0; n < 3; ++n)
	{
		CCalcFloor::DeckMap base;
		floor.CalcCantileverUltimateLoadCheck(m_calc.get(), base, n);
		ASSERT_GT(base["Bar_Area"], 0.0) << n;
		const int nCover = n == 2 ? 1 : 0;
		p->m_dCover[nCover] += 20.0;
		CCalcFloor::DeckMap deeper;
		floor.CalcCantileverUltimateLoadCheck(m_calc.get(), deeper, n);
		p->m_dCover[nCover] -= 20.0;
		EXPECT_NEAR(deeper["Fps"], base["Fps"], 1e-9) << n;
		EXPECT_NEAR(base["Mn1"] - deeper["Mn1"], 1.0e-6 * 0.85 * base["Bar_Area"] * p->m_dFy * 20.0, 1e-9) << n;
		// The other face's cover is not the tension bars'.
		p->m_dCover[1 - nCover] += 20.0;
		CCalcFloor::DeckMap other;
		floor.CalcCantileverUltimateLoadCheck(m_calc.get(), other, n);
		p->m_dCover[1 - nCover] -= 20.0;
		EXPECT_NEAR(other["Mn1"], base["Mn1"], 1e-9) << n;
	}
}

// φMn of the tendons alone is the strength of the section whose tension bars
// are ignored: the bars leave its tendon stress fps as they leave its lever
// arm (도로교설계기준, 부착 긴장재의 fps: the bars' index ω enters only where
// they are counted).  So it does not move with the bars laid, and without
// bars the strength with tendons and bars is that same strength.
TEST_F(SlabUltimateModel, TendonsAloneStrengthIgnoresTheBarsInFpsToo)
{
	CFlangeFloor floor(&DM(), 300.0, 12.0);
	CCalcData* p = Calc();
	// The two cantilevers (the fixture gives the centre slab no tendon depth).
	for (long n = 0; n < 2; ++n)
	{
		SCOPED_TRACE(n);
		rec::PsIndex(p, n, 0, 0) = 2;
		rec::PsIndex(p, n, 0, 1) = 1;
		rec::PsSpacing(p, n, 0) = 250.0;
		CCalcFloor::DeckMap bars;
		floor.CalcCantileverUltimateLoadCheck(m_calc.get(), bars, n);
		ASSERT_GT(bars["Bar_Area"], 0.0);
		ASSERT_GT(bars["Mn2"], 0.0);
		rec::PsSpacing(p, n, 0) = 0.0;
		CCalcFloor::DeckMap none;
		floor.CalcCantileverUltimateLoadCheck(m_calc.get(), none, n);
		ASSERT_EQ(none["Bar_Area"], 0.0);
		EXPECT_NEAR(bars["Mn2"], none["Mn2"], 1e-9);
		EXPECT_NEAR(none["Mn1"], none["Mn2"], 1e-9);
		EXPECT_GT(bars["Mn1"], bars["Mn2"]);
		// The sheet's fps stays that of the section as laid, bars counted.
		EXPECT_LT(bars["Fps"], none["Fps"]);
	}
}

TEST_F(SlabUltimateModel, NothingWithoutAModel)
{
	CCalcFloor floor(&DM());
	CCalcFloor::DeckMap map;
	map["Mine"] = 1.0;
	m_calc->RemoveCantileverFemData();
	for (long nPart = 0; nPart < 3; ++nPart)
		floor.CalcCantileverUltimateLoadCheck(m_calc.get(), map, nPart);
	floor.CalcCantileverUltimateLoadCheck(nullptr, map, 0);
	EXPECT_EQ(map.GetCount(), 1);
}

TEST_F(SlabUltimate, UltimateLoadEmptiesTheMapAndWritesTheBarAreas)
{
	CCalcData* p = Calc();
	for (long n = 0; n < 3; ++n)
	{
		rec::WidthUnit(p, n) = 1000.0;
		for (int tc = 0; tc < 2; ++tc)
		{
			rec::PsIndex(p, n, tc, 0) = 2;
			rec::PsIndex(p, n, tc, 1) = tc == 0 ? 2 : 1;
			rec::PsSpacing(p, n, tc) = 250.0;
		}
	}
	CCalcFloor floor(&DM());
	CCalcFloor::DeckMap map;
	map["Old"] = 5.0;
	floor.SetCantileverUltimateLoad(3, map);  // no such portion: nothing touched
	EXPECT_EQ(map.GetCount(), 1);
	floor.SetCantileverUltimateLoad(0, map);
	double d = 0.0;
	EXPECT_FALSE(map.Lookup("Old", d));
	EXPECT_EQ(map.GetCount(), 28);
	EXPECT_TRUE(AllFinite(map));
	EXPECT_NEAR(rec::PsAreaTotal(p, 0, 0), 2.0 * 286.5 * 4.0, 1e-9);
	// Compression bars of two sizes count each cycle with its own area.
	EXPECT_NEAR(rec::PsAreaTotal(p, 0, 1), (286.5 + 198.6) * 4.0, 1e-9);
	EXPECT_NEAR(rec::PsArea2(p, 0, 1), 198.6 * 4.0, 1e-9);
}

// The bar depths are measured from the compression face, as the tendon's is:
// the cantilevers hog, so their tension bars lie under the top cover and
// their compression bars over the bottom cover; the slab between the girders
// sags and has them the other way round.
TEST_F(SlabUltimate, BarRatiosOverTheDepthsFromTheCompressionFace)
{
	CCalcData* p = Calc();
	p->m_dCover[0] = 60.0;
	p->m_dCover[1] = 40.0;
	const double T = rec::SlabThick(Bridge());
	const double h2 = T - rec::SlabHaunch(Bridge());
	const struct
	{
		long nPart;
		double dTension, dCompression;  // depths of the bars
	} kCases[] = {{0, T - 60.0, T - 40.0}, {1, T - 60.0, T - 40.0}, {2, h2 - 40.0, h2 - 60.0}};
	CCalcFloor floor(&DM());
	for (const auto& c : kCases)
	{
		SCOPED_TRACE(c.nPart);
		rec::WidthUnit(p, c.nPart) = 1000.0;
		for (int tc = 0; tc < 2; ++tc)
		{
			rec::PsIndex(p, c.nPart, tc, 0) = 2;
			rec::PsIndex(p, c.nPart, tc, 1) = tc == 0 ? 2 : 1;
			rec::PsSpacing(p, c.nPart, tc) = 250.0;
		}
		CCalcFloor::DeckMap map;
		floor.SetCantileverUltimateLoad(c.nPart, map);
		EXPECT_NEAR(map["Rate_Tension"], 2.0 * 286.5 * 4.0 / (1000.0 * c.dTension), 1e-12);
		EXPECT_NEAR(map["Rate_Compre"], (286.5 + 198.6) * 4.0 / (1000.0 * c.dCompression), 1e-12);
	}
}

// The tendon stress at ultimate counts the compression bars only as the code
// lets it (도로교설계기준, 부착 긴장재의 응력 fps): with ω − ω' at least 0.17
// and the bars no deeper than 0.15 dp under the compression face.  Otherwise
// they are left out and the tension bars alone lower fps; compression bars
// heavier than the tension bars must not raise the tendon stress above
// what the tendons alone would give.
TEST_F(SlabUltimate, CompressionBarsCountInFpsOnlyAsTheCodeAllows)
{
	CCalcData* p = Calc();
	const double T = rec::SlabThick(Bridge());
	// Low-relaxation strand, γp 0.28, as the formula below takes it.
	p->m_Tendon.m_dFpy = 0.90 * p->m_Tendon.m_dFpu;
	p->m_Tendon.m_dGammaP = 0.28;
	const struct
	{
		const char* szName;
		long nTens1, nTens2, nComp1, nComp2;
		double dCtcTens, dCtcComp;
		double dCoverComp;  // the bottom cover: the cantilever's compression bars
		bool bCounted;
	} kCases[] = {
	    {"heavier compression bars", 1, 1, 7, 7, 250.0, 100.0, 40.0, false},
	    {"equal bars", 2, 2, 2, 2, 250.0, 250.0, 40.0, false},
	    {"heavy tension, shallow compression bars", 7, 7, 0, 0, 100.0, 500.0, 10.0, true},
	    {"heavy tension, deep compression bars", 7, 7, 0, 0, 100.0, 500.0, 40.0, false},
	};
	CCalcFloor floor(&DM());
	for (const auto& c : kCases)
	{
		SCOPED_TRACE(c.szName);
		p->m_dCover[0] = 60.0;
		p->m_dCover[1] = c.dCoverComp;
		rec::WidthUnit(p, 0) = 1000.0;
		rec::PsIndex(p, 0, 0, 0) = c.nTens1;
		rec::PsIndex(p, 0, 0, 1) = c.nTens2;
		rec::PsIndex(p, 0, 1, 0) = c.nComp1;
		rec::PsIndex(p, 0, 1, 1) = c.nComp2;
		rec::PsSpacing(p, 0, 0) = c.dCtcTens;
		rec::PsSpacing(p, 0, 1) = c.dCtcComp;
		CCalcFloor::DeckMap map;
		floor.SetCantileverUltimateLoad(0, map);
		const double fck = p->m_dFck, fy = p->m_dFy, fpu = p->m_Tendon.m_dFpu;
		const double dp = map["Depth_PS"], dT = T - 60.0;
		const double w = map["Rate_Tension"] * fy / fck, wC = map["Rate_Compre"] * fy / fck;
		ASSERT_EQ(c.bCounted, w - wC >= 0.17 && c.dCoverComp <= 0.15 * dp);
		const double dBars = c.bCounted ? w - wC : w;
		const double fps = fpu * (1.0 - 0.28 / map["Beta"] * (map["Rho_PS"] * fpu / fck + dT / dp * dBars));
		EXPECT_NEAR(map["Fps"], fps, 1e-9);
	}
}

// Both strength checks of a part take γp of the strand (콘크리트구조설계기준,
// 부착 긴장재의 응력 fps): 0.28 for fpy / fpu ≥ 0.90, 0.40 for ≥ 0.85, 0.55
// for ≥ 0.80.  The loss of tendon stress below fpu grows with γp; a stored
// factor above the strand's is the user's safe-side choice and stands, one
// below it (0.28 stored on stress-relieved strand) or one that is no factor
// gives way to the strand's, never leaving fps above the code's.
TEST_F(SlabUltimate, TendonStressTakesTheGammaPOfTheStrand)
{
	CCalcData* p = Calc();
	rec::WidthUnit(p, 0) = 1000.0;
	for (int tc = 0; tc < 2; ++tc)
	{
		rec::PsIndex(p, 0, tc, 0) = 2;
		rec::PsIndex(p, 0, tc, 1) = 2;
		rec::PsSpacing(p, 0, tc) = 250.0;
	}
	CCalcFloor floor(&DM());
	const double fpu = 1900.0;
	p->m_Tendon.m_dFpu = fpu;
	auto fpsWith = [&](double dGammaP, double dFpy) {
		p->m_Tendon.m_dGammaP = dGammaP;
		p->m_Tendon.m_dFpy = dFpy;
		CCalcFloor::DeckMap map;
		floor.SetCantileverUltimateLoad(0, map);
		return map["Fps"];
	};
	// Low-relaxation strand: the stored factor is the one used.
	const double fps28 = fpsWith(0.28, 0.90 * fpu);
	ASSERT_LT(fps28, fpu);
	EXPECT_NEAR(fpu - fpsWith(0.40, 0.90 * fpu), (fpu - fps28) * 0.40 / 0.28, 1e-9);
	EXPECT_NEAR(fpu - fpsWith(0.55, 0.90 * fpu), (fpu - fps28) * 0.55 / 0.28, 1e-9);
	EXPECT_DOUBLE_EQ(fpsWith(0.0, 0.90 * fpu), fps28);
	// The default strand (fpy / fpu 1610.78 / 1894.44 = 0.850) with the old
	// default 0.28 stored: its tendon stress is that of 0.40.
	EXPECT_NEAR(fpu - fpsWith(0.28, 0.85 * fpu), (fpu - fps28) * 0.40 / 0.28, 1e-9);
	EXPECT_NEAR(fpu - fpsWith(0.28, 0.844 * fpu), (fpu - fps28) * 0.55 / 0.28, 1e-9);

	struct Case
	{
		double dStored, dFpu, dFpy, dUsed;
	};
	const Case cases[] = {
	    {0.28, 1894.44, 1610.78, 0.40}, // the old default on the default strand
	    {0.28, 1860.0, 1570.0, 0.55},   // SWPC7B by its class strengths: 0.844
	    {0.28, 1860.0, 1674.0, 0.28},   // 0.90 exactly
	    {0.40, 1700.0, 1445.0, 0.40},   // 0.85 exactly
	    {0.28, 1000.0, 800.0, 0.55},    // 0.80: bars
	    {0.28, 1000.0, 700.0, 0.55},    // below 0.80: the largest factor
	    {0.55, 1860.0, 1700.0, 0.55},   // a larger factor typed stands
	    {0.0, 1860.0, 1700.0, 0.28},    // no factor stored
	    {-1.0, 1894.44, 1610.78, 0.40},
	    {1.5, 1860.0, 1700.0, 0.28},    // no factor at all
	    {0.28, 0.0, 0.0, 0.55},         // strengths not given
	};
	for (const Case& c : cases)
	{
		EXPECT_DOUBLE_EQ(pm::GammaPOf(c.dStored, c.dFpu, c.dFpy), c.dUsed) << c.dStored << " " << c.dFpy << "/" << c.dFpu;
		EXPECT_LE(TendonGammaPOfStrength(c.dFpu, c.dFpy), c.dUsed);
	}
}

// The distribution bars of each part take the share of its own main bars
// that its own design span gives, 120 / √L at most 67 % (도로교설계기준,
// 배력철근), as the reinforced slab's check and the report's line do: a short
// cantilever of a deck whose girders stand far apart needs the full 67 %, not
// the share of the long span between the girders.  The end zone takes twice.
TEST_F(SlabUltimate, DistributionBarsTakeTheShareOfTheirOwnSpan)
{
	CCalcData* p = Calc();
	const struct
	{
		long nPart;
		double dSpan;     // the part's design span, mm
		double dPercent;  // the share it gives
	} kCases[] = {{0, 1000.0, 67.0}, {1, 2500.0, 67.0}, {2, 5000.0, 120.0 / std::sqrt(5.0)}, {2, 0.0, 67.0}};
	CCalcFloor floor(&DM());
	for (const auto& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << c.nPart << " L " << c.dSpan);
		const long n = c.nPart;
		rec::WidthUnit(p, n) = 1000.0;
		for (int tc = 0; tc < 2; ++tc)
		{
			rec::PsIndex(p, n, tc, 0) = 2;
			rec::PsIndex(p, n, tc, 1) = 2;
			rec::PsSpacing(p, n, tc) = 250.0;
		}
		rec::LengthCant(p, n) = c.dSpan;
		CCalcFloor::DeckMap map;
		floor.SetCantileverUltimateLoad(n, map);
		const double As = 2.0 * 286.5 * 4.0;
		const double dMin = 0.002 * 1000.0 * rec::ThickSlab(p, n);
		ASSERT_LT(dMin, As * c.dPercent / 100.0);
		EXPECT_NEAR(map["Dead_L"], c.dSpan, 1e-9);
		EXPECT_NEAR(map["Use_Rate"], c.dPercent, 1e-9);
		EXPECT_NEAR(rec::AsReqDist(p, n), As * c.dPercent / 100.0, 1e-9);
		EXPECT_NEAR(rec::AsReqEndDist(p, n), 2.0 * As * c.dPercent / 100.0, 1e-9);
	}
}

// The end zone under service loads: the fibre stresses of the slab at its
// top and bottom faces (y = t / 2, as the prestress run takes them: the
// cantilevers hog, the slab between the girders sags), and the tension
// zone's force from the face in tension over the 1 m strip, so that its bar
// area is an area per metre like the end-zone bars it is compared with.
TEST_F(SlabUltimate, EndZoneTensionOverTheFibresOfTheStrip)
{
	CDararIzidurApp* b = Bridge();
	CCalcData* p = Calc();
	deck_record::PrestressedDeck(b) = 1;
	b->SetQtyTendon(3);
	b->m_Tendon[0] = {1500.0, 90.0, 3000.0, 0};
	b->m_Tendon[1] = {4500.0, 200.0, 3000.0, 1};
	b->m_Tendon[2] = {4500.0, 100.0, 3000.0, 0};
	b->SetTendonHeightLeft(130.0);
	b->SetTendonHeightRight(130.0);
	b->SetTendonFixEdgeDis(500.0);
	b->SetTendonTensionEdgeDis(500.0);
	p->m_dTendonCTC = 600.0;
	p->m_Tendon.m_nStrandsPerSet = 3;
	// The end-zone bars are deck bars: the deck's fsa, not the anchorage's.
	rec::Fsa(p) = 180.0;
	rec::FsaDeck(p) = 160.0;
	CCalcFloor floor(&DM());
	for (long n : {0L, 2L})
	{
		SCOPED_TRACE(n);
		rec::WidthUnit(p, n) = 1000.0;
		// The prestress run's design moment is then the end zone's 2 ML + MD1
		// + MD2: over the girders with a wind moment equal to the live one,
		// between them (no wind there) with a collision moment equal to it.
		rec::MomentLive(p, n) = 30.0e6;
		rec::MomentWind(p, n) = n == 2 ? 0.0 : 30.0e6;
		rec::MomentCollision(p, n) = n == 2 ? 30.0e6 : 0.0;
		CCalcFloor::DeckMap ps;
		floor.CalcPreStress(ps, n);
		CCalcFloor::DeckMap map;
		floor.SetCantileverUltimateLoad(n, map);
		ASSERT_NEAR(map["D_Mu"], ps["DesignLoad"], 1e-6);
		EXPECT_NEAR(map["D_Upper"], ps["PSUpperLoadD"], 1e-9);
		EXPECT_NEAR(map["D_Lower"], ps["PSLowerLoadD"], 1e-9);
		// The hogging cantilever pulls its top, the sagging span its bottom.
		const double ten = n == 2 ? map["D_Lower"] : map["D_Upper"];
		const double other = n == 2 ? map["D_Upper"] : map["D_Lower"];
		ASSERT_LT(ten, 0.0);
		ASSERT_GT(other, 0.0);
		const double x = -ten * ps["Slab_Thick"] / (other - ten);
		EXPECT_NEAR(map["D_X"], x, 1e-9);
		EXPECT_NEAR(map["D_T"], 0.5 * -ten * x * 1000.0, 1e-6);
		EXPECT_NEAR(map["D_As"], 0.5 * -ten * x * 1000.0 / 160.0, 1e-9);
	}
	// A section the prestress keeps wholly in compression has no tension zone.
	rec::MomentLive(p, 0) = 0.0;
	rec::MomentWind(p, 0) = 0.0;
	CCalcFloor::DeckMap ps;
	floor.CalcPreStress(ps, 0);
	CCalcFloor::DeckMap map;
	floor.SetCantileverUltimateLoad(0, map);
	if (map["D_Upper"] >= 0.0 && map["D_Lower"] >= 0.0)
	{
		EXPECT_EQ(map["D_X"], 0.0);
		EXPECT_EQ(map["D_T"], 0.0);
		EXPECT_EQ(map["D_As"], 0.0);
	}
}

// ---- end slab and anchorage on the sample bridge ----
class SlabEndAndAnchorage : public SlabUltimate
{
protected:
	void SetUp() override
	{
		SlabUltimate::SetUp();
		CCalcData* p = Calc();
		rec::LengthLoad(p, 2) = 3110.0;
		rec::WidthUnit(p, 2) = 1000.0;
		p->m_dTendonCTC = 600.0;
		p->m_dFci = 28.0;
		rec::Fsa(p) = 180.0;
		p->m_Tendon.m_nStrandsPerSet = 3;
		p->m_Tendon.m_dArea = 98.71;
		p->m_Tendon.m_dFpu = 1894.44;
		p->m_Tendon.m_dFpy = 1610.78;
		p->m_Tendon.m_sJackMaxStr = "0.90 fpy";
		rec::AnchorPlateWidth(p) = 230.0;
		rec::AnchorPlateHeight(p) = 90.0;
	}
};

TEST_F(SlabEndAndAnchorage, EndSlabAtTheStartExpansionJoint)
{
	CCalcFloor floor(&DM());
	CCalcFloor::DeckMap map;
	floor.DesignExpansionJointUltimateLoad(map);
	EXPECT_EQ(map.GetCount(), 24);
	EXPECT_NEAR(map["LengthArm"], 194.0, 1e-9);
	// P = 194 × (260 × 2.5e-5 + 80 × 2.3e-5): the slab and its pavement.
	EXPECT_NEAR(map["DeadLoad"], 1.61796, 1e-9);
	EXPECT_NEAR(map["Md"], 156.94212, 1e-9);
	EXPECT_NEAR(map["CollCoeff"], 0.3, 1e-12);
	EXPECT_NEAR(map["E"], 1012.9, 1e-9);
	EXPECT_NEAR(map["Pr"], 96000.0, 1e-9);
	EXPECT_NEAR(map["Ml"], 11581.79, 1e-2);
	EXPECT_NEAR(map["Mu"], 25104.88, 1e-2);
	EXPECT_TRUE(AllFinite(map));

	// X 600 (S1 + G1 656): E = 1000 (0.35 x 0.5 + 0.98).
	Bridge()->m_dDisEnd[2] = 606.0;
	floor.DesignExpansionJointUltimateLoad(map);
	EXPECT_NEAR(map["LengthArm"], 600.0, 1e-9);
	EXPECT_NEAR(map["E"], 1155.0, 1e-9);

	EXPECT_EQ(floor.AreaReturn(19), 286.5);
	EXPECT_EQ(floor.AreaReturn(35), 956.6);
	EXPECT_EQ(floor.AreaReturn(20), 0.0);
	CCalcFloor::DeckMap untouched;
	floor.DesignFixingPlate(untouched);
	EXPECT_EQ(untouched.GetCount(), 0);
}

// The end slab carries the pavement laid over it up to the joint as well as
// its own weight (도로교설계기준 2.1.2, 고정하중): with X 194, T 200, γc
// 25 kN/m³, pavement 80 at 23 kN/m³, P = 194 × (200 × 2.5e-5 + 80 × 2.3e-5)
// = 1.32696 N/mm, Md = P × X / 2.  Without pavement only the slab weighs.
TEST_F(SlabEndAndAnchorage, EndSlabCarriesItsPavement)
{
	CCalcData* p = Calc();
	Bridge()->m_dSlab[1] = 200.0;
	p->m_dUnitWeight[2] = 2.5e-5;
	p->m_dUnitWeight[7] = 2.3e-5;
	CCalcFloor floor(&DM());
	for (const auto& [tp, P] : std::vector<std::pair<double, double>>{{80.0, 1.32696}, {0.0, 0.97}})
	{
		SCOPED_TRACE(tp);
		Bridge()->m_dSlab[5] = tp;
		CCalcFloor::DeckMap map;
		floor.DesignExpansionJointUltimateLoad(map);
		ASSERT_NEAR(map["LengthArm"], 194.0, 1e-9);
		EXPECT_NEAR(map["DeadLoad"], P, 1e-9);
		EXPECT_NEAR(map["Md"], P * 194.0 / 2.0, 1e-9);
		EXPECT_NEAR(map["Mu"], 1.3 * map["Md"] + 2.15 * map["Ml"], 1e-9);
		// The pavement loads the slab but adds nothing to its depth.
		EXPECT_NEAR(map["D"], 200.0 - p->GetRebarDistUpper(), 1e-9);
	}
}

// The end slab's section by the strength design of the deck (도로교설계기준,
// 강도설계법), fck 35, fy 400, φ 0.85, b 1000, T 180, d' 60, pavement 80:
//   d = T − d' = 120 (the pavement weighs but carries nothing);
//   Md = 194 × (180 × 2.5e-5 + 80 × 2.3e-5) × 194 / 2 = 119.306;
//   Mu = 1.3 × 119.306 + 2.15 × 11,581.79 = 25,055.95 N·mm/mm;
//   φ fy²/(1.7 fck b) As² − φ fy d As + Mu b = 0: As,req = 636.84 mm²;
//   ρmin b d: 0.25 √35 / 400 × 120,000 = 443.71, 1.4 / 400 × 120,000 = 420;
//   the larger, 443.71, is below 4/3 As,req = 849.12, so Asmin = 443.71;
//   φMn = φ As fy (d − a/2), a = As fy / (0.85 fck b).
TEST_F(SlabEndAndAnchorage, EndSlabSectionByStrengthDesign)
{
	CCalcData* p = Calc();
	Bridge()->m_dSlab[1] = 180.0;
	Bridge()->m_dSlab[5] = 80.0;
	p->m_dCover[0] = 60.0;
	p->m_dFck = 35.0;
	p->m_dFy = 400.0;
	rec::PhiBending(p) = 0.85;
	// D19 + D16 at 125: (286.5 + 198.6) × 1000 / 125 = 3,880.8 mm².
	rec::BarIndex(p, 2, rec::kMainEnd1) = 2;
	rec::BarIndex(p, 2, rec::kMainEnd2) = 1;
	rec::EndMainSpacing(p, 2) = 125.0;
	CCalcFloor floor(&DM());
	CCalcFloor::DeckMap map;
	floor.DesignExpansionJointUltimateLoad(map);
	EXPECT_NEAR(map["D"], 120.0, 1e-9);
	EXPECT_NEAR(map["Mu"], 25055.95, 2e-2);
	EXPECT_NEAR(map["Asreq"], 636.84, 1e-2);
	EXPECT_NEAR(map["Asmin1"], 443.71, 1e-2);
	EXPECT_NEAR(map["Asmin2"], 420.0, 1e-9);
	EXPECT_NEAR(map["Asmin3"], 849.12, 1e-2);
	EXPECT_NEAR(map["Asmin"], 443.71, 1e-2);
	EXPECT_EQ(map["Overload"], 0.0);
	const double As = rec::AsEnd(p, 2, 2);
	ASSERT_NEAR(As, 3880.8, 1e-9);
	const double a = As * 400.0 / (0.85 * 35.0 * 1000.0);
	EXPECT_NEAR(map["A"], a, 1e-9);
	EXPECT_NEAR(map["Mn"], 0.85 * As * 400.0 * (120.0 - a / 2.0), 1e-6);
	// ρmax = 0.75 ρb, ρb = 0.85 β1 fck / fy × 600 / (600 + fy) with β1 of fck 35,
	// 0.85 − 0.007 × 7 = 0.801: 0.75 × 0.85 × 0.801 × 35 / 400 × 0.6.
	EXPECT_NEAR(map["Pmax"], 0.75 * 0.85 * 0.801 * 35.0 / 400.0 * 0.6, 1e-12);
	EXPECT_NEAR(map["Asmax"], 0.75 * 0.85 * 0.801 * 35.0 / 400.0 * 0.6 * 1000.0 * 120.0, 1e-6);

	// T 100: d 40 carries at most (φ fy d)² / (4 φ fy²/(1.7 fck b)) =
	// 20.23 kN·m/m < Mu 25.01: no area of steel is enough.  The section is
	// flagged, and the minimum is the ρmin area 0.25 √35 / 400 × 40,000 = 147.90
	// with no required area to cap it.
	Bridge()->m_dSlab[1] = 100.0;
	floor.DesignExpansionJointUltimateLoad(map);
	EXPECT_NEAR(map["D"], 40.0, 1e-9);
	EXPECT_EQ(map["Overload"], 1.0);
	EXPECT_EQ(map["Asreq"], 0.0);
	EXPECT_NEAR(map["Asmin"], 147.90, 1e-2);
	EXPECT_LT(map["Mn"], map["Mu"] * 1000.0);
}

TEST_F(SlabEndAndAnchorage, AnchorageZoneByJackingRule)
{
	// Both slab edges 260 thick, the jacking end's thickness.
	Bridge()->m_dSlab[0] = Bridge()->m_dSlab[2] = 260.0;
	CCalcFloor floor(&DM());
	CCalcFloor::DeckMap map;
	floor.CalcCantileverFixedCheck(map);
	EXPECT_EQ(map.GetCount(), 34);
	EXPECT_NEAR(map["Slab_Thk"], 260.0, 1e-9);
	EXPECT_NEAR(map["Tdn_Pu"], 429.300, 1e-3);
	EXPECT_NEAR(map["T2H"], 52.947, 1e-3);
	EXPECT_NEAR(map["Req_AsT2H"], 294.15, 1e-2);
	EXPECT_NEAR(map["T2V"], 56.139, 1e-3);
	EXPECT_NEAR(map["T1"], 26.474, 1e-3);
	EXPECT_NEAR(map["Fb"], 20.739, 1e-3);
	EXPECT_NEAR(map["Fba"], 43.045, 1e-3);

	Calc()->m_Tendon.m_sJackMaxStr = "0.70 fpu";
	floor.CalcCantileverFixedCheck(map);
	EXPECT_NEAR(map["Tdn_Pu"], 392.700, 1e-3);

	// The fixed end on the right: the jacking end is the left edge.
	Bridge()->m_dSlab[0] = 200.0;
	Bridge()->SetTendonFixModel(1);
	floor.CalcCantileverFixedCheck(map);
	EXPECT_NEAR(map["Slab_Thk"], 200.0, 1e-9);
	EXPECT_TRUE(AllFinite(map));
}

TEST_F(SlabEndAndAnchorage, AnchorageRebarIntoTheRecord)
{
	CCalcData* p = Calc();
	rec::AnchorText(p, 2) = "16";
	rec::AnchorCount(p, 2) = 4;
	rec::AnchorText(p, 0) = "";
	rec::AnchorCount(p, 0) = 4;
	CCalcFloor floor(&DM());
	floor.SetAnchorageRebar();
	const double P = 0.9 * 98.71 * 3 * 1610.78;
	EXPECT_NEAR(rec::AnchorForce(p), P, 1e-6);
	EXPECT_NEAR(rec::AsReqSpalling(p), 0.04 * P / (0.6 * p->m_dFy), 1e-9);
	EXPECT_EQ(rec::AsReqSpalling2(p), rec::AsReqSpalling(p));
	EXPECT_NEAR(rec::ForceBursting(p), 0.3 * P * (1.0 - 90.0 / 260.0), 1e-6);
	EXPECT_NEAR(rec::AsReqAnchor(p), rec::AsReqBursting(p) + rec::AsReqSpalling(p), 1e-9);
	EXPECT_NEAR(rec::AsUseAnchor1(p), 2.0 * 198.6 * 4, 1e-9);
	EXPECT_EQ(rec::AsUseAnchor2(p), 0.0);  // an empty size text provides nothing
}
}  // namespace slab_ultimate_test
