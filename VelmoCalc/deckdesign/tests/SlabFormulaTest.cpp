// The deck slab code formulas and lookups, and the bar-size table.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckBarTable.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignFixture.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"

namespace slab_formula_test
{
using velmo_test::CSlabDesignFixture;

TEST(SlabFormula, ImpactDistributionAndWheelLine)
{
	CCalcGeneral g(nullptr);
	double dI = 0.0, dRaw = 0.0;
	g.CalcMovingLoad_I(5.0, dI, dRaw);
	EXPECT_NEAR(dRaw, 15.0 / 45.0, 1e-12);
	EXPECT_DOUBLE_EQ(dI, 0.3);
	g.CalcMovingLoad_I(20.0, dI, dRaw);
	EXPECT_DOUBLE_EQ(dRaw, 0.25);
	EXPECT_DOUBLE_EQ(dI, 0.25);
	EXPECT_DOUBLE_EQ(g.CalcMovingLoad_E(0.0), 1.14);
	EXPECT_NEAR(g.CalcMovingLoad_Pr(96.0, 0.3, 1.94), 64.33, 0.005);
	EXPECT_DOUBLE_EQ(g.CalcCollisionLoad_Co(123.0), 2.0);
}

TEST(SlabFormula, WindPressureByRatio)
{
	CCalcGeneral g(nullptr);
	const struct
	{
		double b, d, pw, dbpw;
	} cases[] = {
		{4.0, 2.0, 360.0, 720.0},   // (400 - 40) x 2 = 720 >= 600
		{10.0, 1.0, 600.0, 240.0},  // 240 x 1 <= 600: 600 / D
		{2.0, 1.0, 600.0, 360.0},   // 360 < 600
		{0.5, 1.0, 0.0, 0.0},       // ratio below 1
	};
	for (const auto& c : cases)
	{
		EXPECT_DOUBLE_EQ(g.CalcWindLoad_Pw(c.b, c.d), c.pw) << c.b << " / " << c.d;
		EXPECT_DOUBLE_EQ(g.CalcWindLoad_DBPw(c.b, c.d), c.dbpw) << c.b << " / " << c.d;
	}
}

TEST(SlabFormula, LanesAndLaneFactor)
{
	CCalcGeneral g(nullptr);
	const std::pair<double, long> lanes[] = {{2.99, 0}, {3.0, 1}, {5.99, 1}, {9.0, 2}, {9.1, 3}, {38.39, 10}, {38.4, 12}, {45.0, 15}};
	for (const auto& c : lanes)
		EXPECT_EQ(g.GetQtyLane(c.first), c.second) << c.first;
	EXPECT_DOUBLE_EQ(g.GetScaceFactor(0), 1.0);
	EXPECT_DOUBLE_EQ(g.GetScaceFactor(2), 1.0);
	EXPECT_DOUBLE_EQ(g.GetScaceFactor(3), 0.9);
	EXPECT_DOUBLE_EQ(g.GetScaceFactor(5), 0.75);
}

// The rectangular-section formulas work in one set of units, as the deck
// design does: Mu in kN·m, fy and fck in MPa, d and b in mm, As in mm².  The
// area found for Mu gives Mu back through CalcReinRod_Md with the same φ 0.85,
// and the least steel ratio is 1.4 / fy (콘크리트구조설계기준 6.3.2, MPa).
TEST(SlabFormula, SteelAreaForTheMomentInMegapascalsAndMillimetres)
{
	CCalcGeneral g(nullptr);
	double dAs = 0.0, a = 0.0;
	// Mu 50 kN·m on b 1000, d 200, fy 400, fck 27.
	g.CalcReinRod_As(50.0, 400.0, 27.0, 200.0, 1000.0, dAs, a);
	EXPECT_NEAR(a, 400.0 * dAs / (0.85 * 27.0 * 1000.0), 1e-7);
	EXPECT_NEAR(0.85 * dAs * 400.0 * (200.0 - a / 2.0), 50.0e6, 1e-2);
	EXPECT_NEAR(g.CalcReinRod_Md(0.85, dAs, 400.0, 200.0, a), 50.0, 1e-6);
	// About 760 mm²: a bar area per metre, not the 76 of a kgf·cm moment.
	EXPECT_NEAR(dAs, 760.49, 0.01);
	EXPECT_NEAR(g.CalcReinRod_a(dAs, 400.0, 27.0, 1000.0), a, 1e-7);
	// No depth: nothing computed, no division by zero.
	g.CalcReinRod_As(50.0, 400.0, 27.0, 0.0, 1000.0, dAs, a);
	EXPECT_EQ(dAs, 0.0);
	EXPECT_DOUBLE_EQ(g.CalcReinRod_Pmin(400.0), 0.0035);
	EXPECT_DOUBLE_EQ(g.CalcReinRod_Pmin(0.0), 0.0);
}

TEST(SlabFormula, AscendSortCarriesTheNames)
{
	CCalcGeneral g(nullptr);
	CDDWordArray values;
	values.Add(3.0);
	values.Add(1.0);
	values.Add(2.0);
	CString names[3] = {"a", "b", "c"};
	g.AscendSort(values, names);
	ASSERT_EQ(values.GetSize(), 3);
	EXPECT_EQ(values.GetAt(0), 1.0);
	EXPECT_EQ(values.GetAt(1), 2.0);
	EXPECT_EQ(values.GetAt(2), 3.0);
	EXPECT_EQ(names[0], CString("b"));
	EXPECT_EQ(names[1], CString("c"));
	EXPECT_EQ(names[2], CString("a"));
}

TEST(SlabFormula, BarTableLookups)
{
	EXPECT_DOUBLE_EQ(deck_bar::Area(2), 286.5);
	EXPECT_DOUBLE_EQ(deck_bar::Area(8), 0.0);
	EXPECT_DOUBLE_EQ(deck_bar::Area(-1), 0.0);
	EXPECT_DOUBLE_EQ(deck_bar::NominalOfIndex(7), 35.0);
	EXPECT_DOUBLE_EQ(deck_bar::NominalOfIndex(8), -1.0);
	EXPECT_DOUBLE_EQ(deck_bar::AreaOfNominal(19.0), 286.5);
	EXPECT_DOUBLE_EQ(deck_bar::AreaOfNominal(20.0), -1.0);
	EXPECT_DOUBLE_EQ(deck_bar::DiameterOfNominal(16.0), 15.9);
	EXPECT_DOUBLE_EQ(deck_bar::DiameterOfNominal(17.0), -1.0);
}

using SlabFormulaBridge = CSlabDesignFixture;

// "3배 이상" / "5배 이상": an overhang of the minimum itself allows the method.
TEST_F(SlabFormulaBridge, EmpiricalDesignNeedsTheOverhangOfAtLeastThreeThicknesses)
{
	Bridge()->m_dSlab[1] = 220.0;
	CCalcGeneral g(&DM());
	velmo_test::SetOverhang(DM(), true, 659.0);
	EXPECT_EQ(g.CheckExperienceDesign(1), 0);
	velmo_test::SetOverhang(DM(), true, 660.0);
	EXPECT_EQ(g.CheckExperienceDesign(1), 1);
	// Without a barrier five thicknesses are needed.
	Bridge()->GetCurGuardWall(0)->m_nPlace = 0;  // the record becomes a median's
	ASSERT_EQ(Bridge()->GetCurGuardWall(0), nullptr);
	velmo_test::SetOverhang(DM(), true, 1099.0);
	EXPECT_EQ(g.CheckExperienceDesign(1), 0);
	velmo_test::SetOverhang(DM(), true, 1100.0);
	EXPECT_EQ(g.CheckExperienceDesign(1), 1);
}

// The largest steel ratio, 0.75 ρb, with fck in MPa: β1 falls by 0.007 per
// MPa above 28 and stops at 0.65.
TEST_F(SlabFormulaBridge, LargestSteelRatioTakesBetaOneOfTheStrengthInMegapascals)
{
	CCalcGeneral g(&DM());
	const double dEs = DM().GetCalcData()->m_dEs;
	ASSERT_GT(dEs, 0.0);
	const double fy = 400.0;
	for (const auto& [fck, beta1] : std::vector<std::pair<double, double>>{{24.0, 0.85}, {28.0, 0.85}, {40.0, 0.766}, {80.0, 0.65}})
	{
		SCOPED_TRACE(fck);
		const double rhoB = 0.85 * beta1 * fck * 0.003 / (fy * (fy / dEs + 0.003));
		EXPECT_NEAR(g.CalcReinRod_Pmax(fck, fy), 0.75 * rhoB, 1e-12);
	}
}

TEST_F(SlabFormulaBridge, SpanBetweenGirdersAndContinuity)
{
	CCalcGeneral g(&DM());
	// Spacing 3,000 less half the 300 flange (no web plate).
	EXPECT_DOUBLE_EQ(g.CalcCentPart_L(), 2850.0);
	EXPECT_DOUBLE_EQ(g.CalcMoveCoeff(), 0.8);
	// More than two girders: (L + 0.6) / 9.6 P (1 + I) x 0.8.
	EXPECT_NEAR(g.CalcCentPart_Ml(3.0, 0.3, 96.0, 1.0), 3.6 / 9.6 * 96.0 * 1.3 * 0.8, 1e-9);
	// The walkway width: overhang less half the outstand, the barrier and its offset.
	CPlateGirderApp* pGir = Bridge()->GetGirder(0);
	EXPECT_DOUBLE_EQ(g.GetWidthBodoDeadLoad(1, pGir->GetCrossBxAtMinFlangeWidth()), 1200.0 - 75.0 - 420.0 - 30.0);
	// The wheel load of grade 1.
	EXPECT_DOUBLE_EQ(deck_record::WheelLoadDB(Calc()), 96000.0);
}

// A deck prestressed across: each bay spans the girder spacing less the
// flange outstand of both girders.  Over three or more girders the strength
// method takes the longest bay; the empirical method takes the end bay of
// the side whose overhang allows it (the other end bay where only that side
// does, the longer end bay where neither does, the longest bay where both).
TEST_F(SlabFormulaBridge, PrestressedDeckSpanByTheCentreDesignMethod)
{
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	ASSERT_NE(pOpt, nullptr);
	const long nMethodBefore = pOpt->GetSlabCentDesignMethod();
	Bridge()->m_nDeckReport = 1;
	Bridge()->m_nQtyTendon = 3;
	// Bays of 3,200, 3,300 and 3,100: spans 2,900, 3,000 and 2,800 with the
	// 150 outstands of the 300 flanges (no web plates).
	const double dCentre[4] = {-4500.0, -1300.0, 2000.0, 5100.0};
	for (long g = 0; g < 4; ++g)
		Bridge()->GetGirder(g)->m_dGirderCenter = dCentre[g];
	CCalcGeneral general(&DM());
	struct Case
	{
		long nMethod;
		double dLeft, dRight;  // overhangs: 1,200 allows the empirical design, 700 not (3 t = 780)
		double dSpan;
	};
	for (const Case& c : std::vector<Case>{{0, 700.0, 700.0, 3000.0},
	                                       {1, 1200.0, 700.0, 2900.0},
	                                       {1, 700.0, 1200.0, 2800.0},
	                                       {1, 700.0, 700.0, 2900.0},
	                                       {1, 1200.0, 1200.0, 3000.0}})
	{
		SCOPED_TRACE(testing::Message() << c.nMethod << " " << c.dLeft << " " << c.dRight);
		pOpt->SetSlabCentDesignMethod(c.nMethod);
		velmo_test::SetOverhang(DM(), true, c.dLeft);
		velmo_test::SetOverhang(DM(), false, c.dRight);
		ASSERT_EQ(general.CheckExperienceDesign(1), c.dLeft > 780.0 ? 1 : 0);
		ASSERT_EQ(general.CheckExperienceDesign(0), c.dRight > 780.0 ? 1 : 0);
		EXPECT_DOUBLE_EQ(general.CalcCentPart_L(), c.dSpan);
	}
	pOpt->SetSlabCentDesignMethod(nMethodBefore);
}

// The grade of a girder plate at a Bx is that of the plate piece the Bx
// belongs to: at the Bx where a new piece begins, the new piece's (the
// section designed there has the new piece's plates).
TEST_F(SlabFormulaBridge, PlateGradeAtAPlateChangeIsTheNewPiecesGrade)
{
	CPlateGirderApp* pGir = Bridge()->GetGirder(0);
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
	ASSERT_NE(pStt, nullptr);
	const double dChange = pStt->GetStation() + 12000.0;
	velmo_test::AddFixtureBx(pGir, dChange, BX_UPPERFLANGE);
	velmo_test::AddFixtureBx(pGir, dChange - 4000.0, BX_CROSSBEAM_VBRACING);
	pGir->MakeFactChain(2, 0);
	pGir->SetLKPOS(0);
	pGir->GetFactChain(0, 0)->m_strMaterial = "SM490B";
	pGir->GetFactChain(0, 1)->m_strMaterial = "SM520C";
	CPlateBasicIndex* pChange = CPlateBxFinder(pGir).GetBxFirst(BX_UPPERFLANGE);
	ASSERT_NE(pChange, nullptr);
	ASSERT_DOUBLE_EQ(pChange->GetStation(), dChange);
	CPlateBasicIndex* pBefore = pGir->GetBxByStation(dChange - 4000.0, BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pBefore, nullptr);
	CCalcGeneral g(&DM());
	const struct
	{
		CPlateBasicIndex* pBx;
		const char *szGrade, *szSuffix;
	} cases[] = {{pBefore, "SM490", "B"}, {pChange, "SM520", "C"}};
	for (const auto& c : cases)
	{
		CString sGrade, sSuffix;
		g.GetMaterial(c.pBx, 0, sGrade, sSuffix);
		EXPECT_EQ(sGrade, CString(c.szGrade)) << c.pBx->GetStation();
		EXPECT_EQ(sSuffix, CString(c.szSuffix)) << c.pBx->GetStation();
	}
}
}  // namespace slab_formula_test
