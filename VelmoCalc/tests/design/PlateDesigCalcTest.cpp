// The weld review of girder sections and support stiffeners, the shear
// connector spacing and the largest girder height on the plate-girder
// sample bridge; formulas worked by hand beside their inputs.
#include "VelmoCalc/design/PlateDesigCalc.h"
#include "VelmoCalc/design/WeldDeckMoment.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoCalc/tests/design/DesignFixture.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include <Kelvo/Joint.h>
#include <Kelvo/FEMManage.h>
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/steeltable/Steel.h"
#include "VelmoData/steeltable/SteelWeld.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/bridge/DataManage.h"

#include "VelmoData/bridge/CalcData.h"
#include "common/text/Rounding.h"

#include "VelmoData/steeltable/SteelSection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using namespace velmo_test;
using namespace plate_desig_key;

namespace plate_desig_test
{
double Get(const CPlateDesigCalc::CValueMap& map, const char* szKey)
{
	double v = 0.0;
	EXPECT_TRUE(map.Lookup(szKey, v)) << szKey;
	return v;
}
}  // namespace plate_desig_test

// √(2·t₂) ≤ s ≤ t₁ (도로교설계기준 3.5.2.4), t₂ the thicker and t₁ the
// thinner plate, at least 6 mm where the thinner plate is 8 mm or more; the
// leg is the one the weld is built with, not one made up from the plates.
TEST(PlateWeldFormulas, WeldLegsOfTheDesignCode)
{
	const struct
	{
		double tf, tw, dLeg, dMin, dMax;
	} cases[] = {
	    {22.0, 12.0, 8.0, std::sqrt(44.0), 12.0},  // √44 = 6.633 above the floor
	    {10.0, 9.0, 6.0, 6.0, 9.0},                // √20 = 4.47: thinner plate ≥ 8, floor 6
	    {12.0, 7.0, 6.0, std::sqrt(24.0), 7.0},    // thinner plate 7 < 8: √24 = 4.9, no floor
	    {8.0, 5.0, 6.0, 4.0, 5.0},                 // thinner plate 5: the root 4 stays
	    {18.0, 12.0, 0.0, 6.0, 12.0},              // √36 = 6 exactly; no leg given stays 0
	};
	for (const auto& c : cases)
	{
		const plate_weld::WeldLeg w = plate_weld::GetWeldLeg(c.tf, c.tw, c.dLeg);
		EXPECT_DOUBLE_EQ(w.dLeg, c.dLeg) << c.tf << " " << c.tw;
		EXPECT_DOUBLE_EQ(w.dMin, c.dMin) << c.tf << " " << c.tw;
		EXPECT_DOUBLE_EQ(w.dMax, c.dMax) << c.tf << " " << c.tw;
	}
	EXPECT_NEAR(plate_weld::GetWeldLeg(22.0, 12.0, 7.0).dMin, 6.633, 0.0005);
	// Without a leg or a second moment no stress is made up of a division by 0.
	EXPECT_EQ(plate_weld::WeldShearStress(800000.0, 7823200.0, 2.0e10, 0.0), 0.0);
	EXPECT_EQ(plate_weld::WeldShearStress(800000.0, 7823200.0, 0.0, 7.0), 0.0);
}

TEST(PlateWeldFormulas, ShearStressOfTheTwoWelds)
{
	// τ = S·Q/(I·Σa) (도로교설계기준 3.5), Q the flange's first moment about
	// the neutral axis: Yu = 900 to the outer face, tfu = 22, bfu = 400: the
	// arm to the centroid 900 − 11 = 889, Qu = 889·22·400 = 7,823,200 (the
	// arm to the inner face, 878, gave 7,726,400); S = 800 kN, I = 2.0e10,
	// leg 7: Tu = 800,000·Qu/(I·7·2/√2) = 31.61.
	const double Qu = plate_weld::FlangeFirstMoment(900.0, 22.0, 400.0);
	EXPECT_DOUBLE_EQ(Qu, 7823200.0);
	const double Tu = plate_weld::WeldShearStress(800000.0, Qu, 2.0e10, 7.0);
	EXPECT_NEAR(Tu, 800000.0 * 7823200.0 / (2.0e10 * 7.0 * 2.0 / std::sqrt(2.0)), 1e-12);
	EXPECT_NEAR(Tu, 31.61, 0.005);
	// S and I are rounded to 3 and 1 decimals first, Q to whole numbers:
	// (100.4 − 5)·10 = 954.
	EXPECT_DOUBLE_EQ(plate_weld::FlangeFirstMoment(100.4, 10.0, 1.0), 954.0);
	EXPECT_DOUBLE_EQ(plate_weld::WeldShearStress(1.0004, 1.0, 1.04, 1.0),
	                 1.0 / (1.0 * 2.0 / std::sqrt(2.0)));
}

// The deck's first moment outside the upper weld about the composite axis:
// on a plate girder the slab's transformed area times its arm; on a TU
// girder the slab's and the binding concrete's above the flange's underside
// (it stands from S2 below the flange's top to t − S2 above it).  Plate:
// 30,000·400 = 1.2e7.  TU: the slab 20,000·500 = 1e7; W = 1,000, t = 300,
// S2 = 100, tf = 20, n = 7: above the weld from −20 to 200, 1,000·220/7 =
// 31,428.6 mm² at 90 + Yvsu 50 = 140: 4.4e6, in all 1.44e7.  With S2 = 10
// the whole concrete lies above the weld: 1,000·300/7 at 140 + 50 = 8.1429e6.
// By stage (도로교설계기준 3.5): the pre-composite dead shear Ss on the
// steel section's Qs/Is, the rest of S on the row's Q/Iv; an Ss against the
// sense of S (negative) leaves more than S on the composite section.  No
// steel stage (Is 0) puts all of S on Iv.
TEST(PlateWeldFormulas, WeldShearSplitByStage)
{
	const double Sa = 2.0 * 7.0 / std::sqrt(2.0);
	const struct
	{
		double S, Ss, Is, Qs, dNu;
		const char* szFormula;
	} cases[] = {
	    {1000.0, 400.0, 5.0e10, 2.0e7, (600.0e3 * 4.0e7 / 8.0e10 + 400.0e3 * 2.0e7 / 5.0e10) / Sa,
	     "=ROUND(((%s-(400.000))*10^3*%s/%s+(400.000)*10^3*20000000/5.000000E+10)/%s,3)"},
	    {1000.0, -100.0, 5.0e10, 2.0e7, (1100.0e3 * 4.0e7 / 8.0e10 - 100.0e3 * 2.0e7 / 5.0e10) / Sa,
	     "=ROUND(((%s-(-100.000))*10^3*%s/%s+(-100.000)*10^3*20000000/5.000000E+10)/%s,3)"},
	    {1000.0, 400.0, 0.0, 2.0e7, 1000.0e3 * 4.0e7 / (8.0e10 * Sa), "=ROUND(%s*10^3*%s/(%s*%s),3)"},
	};
	for (const auto& c : cases)
	{
		plate_weld::SteelStage st;
		st.dShear = c.Ss;
		st.dIs = c.Is;
		const plate_weld::StageMoments q{c.Qs, 0.0};
		EXPECT_NEAR(plate_weld::StagedWeldShearStress(c.S, 4.0e7, 8.0e10, st, q, Sa), c.dNu, 1e-9) << c.Ss;
		EXPECT_STREQ((LPCTSTR)plate_weld::StagedWeldFormula(st, q, 3), c.szFormula);
	}
	// Without a second moment or a throat there is no stress to judge.
	EXPECT_EQ(plate_weld::StagedWeldShearStress(1000.0, 4.0e7, 0.0, plate_weld::SteelStage(), {}, Sa), 0.0);
	EXPECT_EQ(plate_weld::StagedWeldShearStress(1000.0, 4.0e7, 8.0e10, plate_weld::SteelStage(), {}, 0.0), 0.0);
}

// A TU girder's welds by the stages its flange stresses take: the steel's
// own weight (Sph1 = 100 kN) on the steel (Is = 4e10, Ysu 600, Ysl −1000);
// the binding concrete's weight, the turnover and the deck's weight (Sph2
// to Sph4, 300 kN) on the steel with its binding concrete (Ivc33 = 6e10,
// its axis Dvs = 200 above the steel's: 400 below the upper flange's top,
// 1200 above the lower's bottom); the rest of S = 1000 kN on the composite
// (Q 4e7, Iv 8e10).  Upper flange 20 × 400: Qs = 590·8000 = 4,720,000; Qc =
// 390·8000 plus the binding concrete above the weld (W 1000, t 300, S2 100,
// n 6: from −20 to 200, 36,666.7 mm² at 90 + 400) 17,966,667.  Lower flange
// 30 × 500: Qs = 985·15000, Qc = 1185·15000.  Under negative moment the
// dead loads before the deck's (Sph1 to Sph3, 300 kN) go on the steel, here
// against the sense of S.
TEST(PlateWeldFormulas, TUGirderWeldShearByItsStages)
{
	CFemModelingCalc fem(nullptr, nullptr);
	CFemStressCalc stress(nullptr, nullptr);
	const std::pair<const char*, double> co[] = {
	    {"I33", 4.0e10},        {"Ysu", 600.0},        {"Ysl", -1000.0},     {"Ivc33", 6.0e10},
	    {"Dvs", 200.0},         {"BindConWidth", 1000.0}, {"BindConThick", 300.0}, {"BindConDis", 100.0},
	    {"FLANGE_T_UP", 20.0},  {"Ac", 300000.0},      {"ApNc", 50000.0}};
	for (const auto& [k, v] : co)
		fem.m_MapSecCo[k] = v;
	const std::pair<const char*, double> sph[] = {{"Sph1", 100.0e3}, {"Sph2", 50.0e3}, {"Sph3", 150.0e3},
	                                              {"Sph4", 100.0e3}, {"Sph5", 200.0e3}, {"ShearPreDead", 250.0e3}};
	for (const auto& [k, v] : sph)
		stress.m_mapSecStress[k] = v;
	const double Sa = 2.0 * 7.0 / std::sqrt(2.0);

	const plate_weld::SteelStage st = plate_weld::ReadSteelStage(fem, stress, 1000.0, true, true);
	ASSERT_TRUE(st.Given());
	ASSERT_TRUE(st.GivenC());
	EXPECT_DOUBLE_EQ(st.dShear, 100.0);
	EXPECT_DOUBLE_EQ(st.dShearC, 300.0);
	const plate_weld::StageMoments qu = plate_weld::StageFirstMoments(st, true, 20.0, 400.0);
	const plate_weld::StageMoments ql = plate_weld::StageFirstMoments(st, false, 30.0, 500.0);
	EXPECT_DOUBLE_EQ(qu.dQs, 4720000.0);
	EXPECT_DOUBLE_EQ(qu.dQc, 3120000.0 + 17966667.0);
	EXPECT_DOUBLE_EQ(ql.dQs, 985.0 * 15000.0);
	EXPECT_DOUBLE_EQ(ql.dQc, 1185.0 * 15000.0);
	const double dNu = (600.0e3 * 4.0e7 / 8.0e10 + 100.0e3 * 4720000.0 / 4.0e10 + 300.0e3 * 21086667.0 / 6.0e10) / Sa;
	EXPECT_NEAR(plate_weld::StagedWeldShearStress(1000.0, 4.0e7, 8.0e10, st, qu, Sa), dNu, 1e-9);
	EXPECT_NEAR(dNu, 42.147, 0.001);  // all of S on Iv: 50.508
	EXPECT_STREQ((LPCTSTR)plate_weld::StagedWeldFormula(st, qu, 3),
	             "=ROUND(((%s-(100.000)-(300.000))*10^3*%s/%s+(100.000)*10^3*4720000/4.000000E+10"
	             "+(300.000)*10^3*21086667/6.000000E+10)/%s,3)");

	// Negative moment, S = −1000 kN: the three dead loads before the deck's
	// on the steel alone, relieving S; no stage of the binding concrete.
	const plate_weld::SteelStage neg = plate_weld::ReadSteelStage(fem, stress, -1000.0, true, false);
	ASSERT_TRUE(neg.Given());
	EXPECT_FALSE(neg.GivenC());
	EXPECT_DOUBLE_EQ(neg.dShear, -300.0);
	const plate_weld::StageMoments qn = plate_weld::StageFirstMoments(neg, true, 20.0, 400.0);
	EXPECT_NEAR(plate_weld::StagedWeldShearStress(1000.0, 4.0e7, 8.0e10, neg, qn, Sa),
	            (1300.0e3 * 4.0e7 / 8.0e10 - 300.0e3 * 4720000.0 / 4.0e10) / Sa, 1e-9);
	// A plate girder keeps its one early stage, the pre-composite dead shear.
	const plate_weld::SteelStage plate = plate_weld::ReadSteelStage(fem, stress, 1000.0, false, true);
	EXPECT_DOUBLE_EQ(plate.dShear, 250.0);
	EXPECT_FALSE(plate.GivenC());
}

TEST(PlateWeldFormulas, DeckFirstMomentOfTheUpperWeld)
{
	CFemModelingCalc fem(nullptr, nullptr);
	CFemStressCalc stress(nullptr, nullptr);
	fem.m_MapSecCo["Acs_SUM"] = 30000.0;
	fem.m_MapSecCo["dvc"] = 400.0;
	EXPECT_DOUBLE_EQ(plate_weld::DeckFirstMomentAboveWeld(fem, stress, true, false), 1.2e7);
	fem.m_MapSecCo.RemoveAll();
	const struct
	{
		double S2, Q;
	} cases[] = {{100.0, 1.0e7 + 1000.0 * 220.0 / 7.0 * 140.0}, {10.0, 1.0e7 + 1000.0 * 300.0 / 7.0 * 190.0}};
	for (const auto& c : cases)
	{
		fem.m_MapSecCo["ApNd"] = 20000.0;
		fem.m_MapSecCo["Dvd"] = 500.0;
		fem.m_MapSecCo["BindConWidth"] = 1000.0;
		fem.m_MapSecCo["BindConThick"] = 300.0;
		fem.m_MapSecCo["BindConDis"] = c.S2;
		fem.m_MapSecCo["FLANGE_T_UP"] = 20.0;
		fem.m_MapSecCo["Ac"] = 300000.0;
		fem.m_MapSecCo["ApNc"] = 300000.0 / 7.0;
		fem.m_MapSecCo["Yvsu"] = 50.0;
		EXPECT_NEAR(plate_weld::DeckFirstMomentAboveWeld(fem, stress, true, true), c.Q, 1e-6 * c.Q) << c.S2;
	}
	// No deck in the maps: nothing added.
	CFemModelingCalc none(nullptr, nullptr);
	EXPECT_EQ(plate_weld::DeckFirstMomentAboveWeld(none, stress, true, false), 0.0);
}

// The fixture's girders carry a positive summed moment everywhere, by which
// their check points choose the sections that govern (without moments no
// section would).
class PlateWeldReview : public DesignBridge
{
protected:
	void SetUp() override
	{
		DesignBridge::SetUp();
		CFEMManage* pFEM = calc->GetModelingFemData(0);
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
			SetElementForce(0, e, 27, kDesignMoment, 100.0);
	}
	// The slab's share of the upper weld's Q at the place the review takes
	// for a section: its transformed area times its arm to the composite
	// axis, rounded as the review rounds.
	double DeckQ(long nSection)
	{
		CFemModelingCalc fem(&dm, calc.get());
		long nG = -1;
		double dSta = -1.0;
		fem.GetMaxForcePositionOfSection(nSection + 1, nG, dSta, 0, 2, 1);
		fem.GetSectionCoefficient(nG, dSta, 1, 0.0, 0);
		return Round(fem.GetMapValueSecCo("Acs_SUM") * fem.GetMapValueSecCo("dvc"), 0);
	}
};

TEST_F(PlateWeldReview, SectionReviewWritesItsSeventeenValues)
{
	using namespace plate_desig_test;
	CPlateDesigCalc c(&dm, calc.get());
	CPlateDesigCalc::CValueMap map;
	map["Other"] = 5.0;
	map["Tu"] = -1.0;
	c.GetMapWeldReview(0, map);
	EXPECT_EQ(map.GetCount(), WELD_KEYS + 1);
	EXPECT_EQ(Get(map, "Other"), 5.0);
	const double tfu = Get(map, "Tfu"), tfl = Get(map, "Tfl"), tw = Get(map, "Tw");
	EXPECT_GT(tfu, 0.0);
	EXPECT_GT(tw, 0.0);
	const plate_weld::WeldLeg u = plate_weld::GetWeldLeg(tfu, tw, Get(map, "Su")),
	                          l = plate_weld::GetWeldLeg(tfl, tw, Get(map, "Sl"));
	// The legs are the girder's own welds, as the design settings size them.
	EXPECT_GE(Get(map, "Su"), 6.0);
	EXPECT_GE(Get(map, "Sl"), 6.0);
	EXPECT_EQ(Get(map, "Su"), u.dLeg);
	EXPECT_EQ(Get(map, "Sumin"), u.dMin);
	EXPECT_EQ(Get(map, "Sumax"), u.dMax);
	EXPECT_EQ(Get(map, "Sl"), l.dLeg);
	EXPECT_EQ(Get(map, "Slmin"), l.dMin);
	EXPECT_EQ(Get(map, "Slmax"), l.dMax);
	EXPECT_GT(Get(map, "Iv"), 0.0);
	EXPECT_GE(Get(map, "Yvsu"), 0.0);
	EXPECT_GE(Get(map, "Yvsl"), 0.0);
	EXPECT_GE(Get(map, "Smax"), 0.0);
	// The allowances of the flange grades by CSteel.
	CSteel* pSteel = dm.GetSteel();
	const CString sUpper = dm.GetBridge()->GetMaterial(0);
	ASSERT_GE(pSteel->GetIndex(sUpper), 0);
	EXPECT_EQ(Get(map, "Tau"), pSteel->GetShearStressAllow(pSteel->GetIndex(sUpper), tfu));
	EXPECT_GT(Get(map, "Tau"), 0.0);

	// A section beyond the analysis's sections leaves the map as it was.
	CPlateDesigCalc::CValueMap other;
	other["Tu"] = 3.0;
	c.GetMapWeldReview(99, other);
	EXPECT_EQ(other.GetCount(), 1);
	EXPECT_EQ(Get(other, "Tu"), 3.0);
	CPlateDesigCalc none(nullptr, nullptr);
	none.GetMapWeldReview(0, other);
	EXPECT_EQ(other.GetCount(), 1);

	// A web of a weaker steel than the flanges: both welds take the web's
	// allowance, the smaller of the two base metals'.
	const CString sWeb = dm.GetBridge()->GetMaterial(2);
	dm.GetSteelSection()->SetSymbol(2, "SS400");
	c.GetMapWeldReview(0, map);
	ASSERT_GE(pSteel->GetIndex("SS400"), 0);
	const double dWeb = pSteel->GetShearStressAllow(pSteel->GetIndex("SS400"), tw);
	ASSERT_GT(dWeb, 0.0);
	ASSERT_LT(dWeb, pSteel->GetShearStressAllow(pSteel->GetIndex(sUpper), tfu));
	EXPECT_EQ(Get(map, "Tau"), dWeb);
	EXPECT_EQ(Get(map, "Tal"), dWeb);
	dm.GetSteelSection()->SetSymbol(2, sWeb);

	// A grade that CSteel does not hold: allowance 0.
	dm.GetSteelSection()->SetSymbol(0, "XX999");
	c.GetMapWeldReview(0, map);
	EXPECT_EQ(Get(map, "Tau"), 0.0);
}

// The legs are the girder's own welds as the design settings size them:
// a whole bridge welded at 8 mm shows legs of 8 against the bounds of its
// plates, and the weld stresses divide by the throats of those legs.  A leg
// made up from the plates (⌈√(2·t)⌉, at least 6) ignored the settings and
// always lay within the same plates' bounds.
TEST_F(PlateWeldReview, LegsAreTheGirdersOwnWelds)
{
	using namespace plate_desig_test;
	CPlateDesigCalc c(&dm, calc.get());
	CPlateDesigCalc::CValueMap map;
	dm.GetOwnGlobalOption()->SetDesignDimensionOfFilletWeld(2);
	c.GetMapWeldReview(0, map);
	const double dTu2 = Get(map, "Tu"), dSu2 = Get(map, "Su"), dTl2 = Get(map, "Tl"), dSl2 = Get(map, "Sl");
	const double tfu = Get(map, "Tfu"), tw = Get(map, "Tw");
	ASSERT_GT(tfu, 0.0);
	ASSERT_GT(tw, 0.0);
	ASSERT_GE(dSu2, 6.0);
	ASSERT_LT(dSu2, 8.0);
	dm.GetOwnGlobalOption()->SetDesignDimensionOfFilletWeld(3);
	c.GetMapWeldReview(0, map);
	EXPECT_EQ(Get(map, "Su"), 8.0);
	EXPECT_EQ(Get(map, "Sl"), 8.0);
	// The bounds stay those of the plates.
	EXPECT_EQ(Get(map, "Sumax"), std::min(tfu, tw));
	EXPECT_DOUBLE_EQ(Get(map, "Sumin"), std::max(6.0, std::sqrt(2.0 * std::max(tfu, tw))));
	EXPECT_NEAR(Get(map, "Tu") * 8.0, dTu2 * dSu2, 1e-9 * std::fabs(dTu2 * dSu2) + 1e-12);
	EXPECT_NEAR(Get(map, "Tl") * 8.0, dTl2 * dSl2, 1e-9 * std::fabs(dTl2 * dSl2) + 1e-12);
	dm.GetOwnGlobalOption()->SetDesignDimensionOfFilletWeld(2);
}

class PlateSupportReview : public DesignBridge
{
protected:
	void SetUp() override
	{
		DesignBridge::SetUp();
		dm.GetSteelSection()->SetSymbol(6, "SS400");
		// Support stiffeners at A1 of every girder, 200 x 20 and 180 x 22.
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
			pGir->GetBxOnJijum(0)->AddFlag(BX_JIJUMSTIFF);
			pGir->SetLKPOS(LK_JIJUM_STIFF);
			CVStiff* p = pGir->GetJijumVStiffByJijum(0, 0);
			ASSERT_NE(p, nullptr);
			p->m_dWidth[0] = 200.0, p->m_dWidth[1] = 180.0;
			p->m_dThick[0] = 20.0, p->m_dThick[1] = -22.0;
		}
		dm.GetBridge()->SetQtyJijumStiff(0, 2);
	}
	// The reaction envelope (max, min) of every joint of model 0.
	void SetReactions(double dMax, double dMin)
	{
		CResultArray* r0 = calc->GetModelingResult(0);
		for (long j = 0; j < calc->GetModelingFemData(0)->GetJointSize(); ++j)
		{
			r0->GetJointResult(j)->m_vValue[13][CJointResult::kReaction].z = dMax;
			r0->GetJointResult(j)->m_vValue[14][CJointResult::kReaction].z = dMin;
		}
	}
};

TEST_F(PlateSupportReview, ReactionOfTheLargerMagnitude)
{
	using namespace plate_desig_test;
	CPlateDesigCalc c(&dm, calc.get());
	const struct
	{
		double dMax, dMin, R;
	} cases[] = {{900.0, -300.0, 900.0}, {300.0, -900.0, -900.0}, {500.0, -500.0, -500.0}};
	for (const auto& k : cases)
	{
		SetReactions(k.dMax, k.dMin);
		CPlateDesigCalc::CValueMap map;
		ASSERT_TRUE(c.GetMapWeldJijumStiff(map, 0));
		EXPECT_EQ(map.GetCount(), JIJUM_KEYS);
		const double Ls = Get(map, "Ls");
		EXPECT_GT(Ls, 0.0);
		// The fillets of leg s on both faces of each plate carry the
		// reaction on their throats 2·s/√2, not on the plate's thickness.
		const double Sw = Get(map, "Sw");
		EXPECT_GE(Sw, 6.0);
		EXPECT_NEAR(Get(map, "Aw"), 2.0 * Sw / std::sqrt(2.0), 1e-12);
		// Two rows of a plate on either face of the web: four plates.
		EXPECT_EQ(Get(map, "Nstiff"), 4.0);
		// One plate's width and thickness, not the wider face's width
		// with the thicker face's thickness: faces of equal length, face 0.
		EXPECT_EQ(Get(map, "Ws"), 200.0);
		EXPECT_EQ(Get(map, "Ts"), 20.0);
		EXPECT_EQ(Get(map, "dRectionMax"), k.R) << k.dMax << " " << k.dMin;
		EXPECT_NEAR(Get(map, "Tau"), std::fabs(k.R) * 1000.0 / (4.0 * Get(map, "Aw") * Ls), 1e-9);
	}
	// An uplift loads the welds as a downward reaction of its size does.
	dm.GetBridge()->GetGirder(0)->GetJijumVStiffByJijum(0, 0)->m_dThick[1] = 22.0;
	for (long g = 1; g < dm.GetBridge()->GetGirdersu(); ++g)
		dm.GetBridge()->GetGirder(g)->GetJijumVStiffByJijum(0, 0)->m_dThick[1] = 22.0;
	SetReactions(300.0, -900.0);
	CPlateDesigCalc::CValueMap map;
	ASSERT_TRUE(c.GetMapWeldJijumStiff(map, 0));
	EXPECT_LT(Get(map, "dRectionMax"), 0.0);
	EXPECT_NEAR(Get(map, "Tau"), 900.0 * 1000.0 / (4.0 * Get(map, "Aw") * Get(map, "Ls")), 1e-9);
	CSteel* pSteel = dm.GetSteel();
	EXPECT_EQ(Get(map, "Ta"), pSteel->GetShearStressAllow(pSteel->GetIndex("SS400"), 22.0));

	// An SM490 stiffener on an SS400 web: the welds take the web's allowance
	// (the weaker steel of the two they join), and the stiffener's beside a
	// stronger web.
	CSteelSection* pSec = dm.GetSteelSection();
	const double tw = dm.GetBridge()->GetGirder(0)->GetThickFactByStation(
	    dm.GetBridge()->GetGirder(0)->GetBxOnJijum(0)->GetStation(), 2);
	pSec->SetSymbol(6, "SM490");
	pSec->SetSymbol(2, "SS400");
	ASSERT_TRUE(c.GetMapWeldJijumStiff(map, 0));
	EXPECT_EQ(Get(map, "Ta"), std::min(pSteel->GetShearStressAllow(pSteel->GetIndex("SM490"), 22.0),
	                                   pSteel->GetShearStressAllow(pSteel->GetIndex("SS400"), tw)));
	EXPECT_LT(Get(map, "Ta"), pSteel->GetShearStressAllow(pSteel->GetIndex("SM490"), 22.0));
	pSec->SetSymbol(6, "SS400");
	pSec->SetSymbol(2, "SM490");
	ASSERT_TRUE(c.GetMapWeldJijumStiff(map, 0));
	EXPECT_EQ(Get(map, "Ta"), pSteel->GetShearStressAllow(pSteel->GetIndex("SS400"), 22.0));
}

// The reaction goes into the web through the welds of every stiffener
// plate: rows times the faces of the web that carry a plate, the plates the
// bearing column counts.  A stiffener without plates has no weld to check.
TEST_F(PlateSupportReview, EveryPlateOfEveryRowCarriesTheReaction)
{
	using namespace plate_desig_test;
	CPlateDesigCalc c(&dm, calc.get());
	SetReactions(900.0, -300.0);
	CVStiff* pStiff = dm.GetBridge()->GetGirder(0)->GetJijumVStiffByJijum(0, 0);
	ASSERT_NE(pStiff, nullptr);
	const struct
	{
		double w0, t0, w1, t1;
		long nRows;
		double nPlates;
	} cases[] = {{200, 20, 180, -22, 2, 4}, {200, 20, 180, -22, 1, 2}, {200, 20, 0, 0, 2, 2}, {0, 20, 180, 22, 3, 3}};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.nPlates);
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		{
			CVStiff* p = dm.GetBridge()->GetGirder(g)->GetJijumVStiffByJijum(0, 0);
			p->m_dWidth[0] = k.w0, p->m_dThick[0] = k.t0, p->m_dWidth[1] = k.w1, p->m_dThick[1] = k.t1;
		}
		dm.GetBridge()->SetQtyJijumStiff(0, k.nRows);
		CPlateDesigCalc::CValueMap map;
		ASSERT_TRUE(c.GetMapWeldJijumStiff(map, 0));
		EXPECT_EQ(Get(map, "Nstiff"), k.nPlates);
		EXPECT_NEAR(Get(map, "Tau"), 900.0 * 1000.0 / (k.nPlates * Get(map, "Aw") * Get(map, "Ls")), 1e-9);
	}
	EXPECT_EQ(plate_weld::SupportStiffPlates(nullptr, 2), 0);
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
	{
		CVStiff* p = dm.GetBridge()->GetGirder(g)->GetJijumVStiffByJijum(0, 0);
		p->m_dWidth[0] = p->m_dWidth[1] = 0.0;
	}
	CPlateDesigCalc::CValueMap map;
	EXPECT_FALSE(c.GetMapWeldJijumStiff(map, 0));
	EXPECT_EQ(map.GetCount(), 0);
}

TEST_F(PlateSupportReview, WeldThroatAndLengthOfTheStiffener)
{
	using namespace plate_desig_test;
	CPlateDesigCalc c(&dm, calc.get());
	SetReactions(900.0, -300.0);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	CPlateBasicIndex* pBx = pGir->GetBxOnJijum(0);
	CVStiff* pStiff = pGir->GetJijumVStiffByJijum(0, 0);
	ASSERT_NE(pStiff, nullptr);
	const double hw = pGir->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0);
	const double dLeg = std::trunc(plate_weld::GetSupportStiffWeld(&dm, pBx).dLeg);

	// Fillets: Σa = 2·s/√2 over the stiffener's length along the web (the
	// welds do not run along the flanges).
	CPlateDesigCalc::CValueMap map;
	ASSERT_TRUE(c.GetMapWeldJijumStiff(map, 0));
	EXPECT_EQ(Get(map, "Ls"), pStiff->GetVStiffHeight(1, hw));
	EXPECT_LT(Get(map, "Ls"), pGir->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0)));
	EXPECT_EQ(Get(map, "Sw"), dLeg);
	const double R = Get(map, "dRectionMax");
	EXPECT_NEAR(Get(map, "Tau"), 900.0 * 1000.0 / (Get(map, "Nstiff") * std::sqrt(2.0) * dLeg * Get(map, "Ls")), 1e-9);

	// A full-penetration weld carries it through the plate's thickness.
	for (long i = 0; i < dm.GetSteelWeld()->GetSize(); ++i)
		dm.GetSteelWeld()->GetBaseWeldByIndex(i)->m_nWeldType = 1;
	ASSERT_TRUE(c.GetMapWeldJijumStiff(map, 0));
	EXPECT_EQ(Get(map, "Sw"), 0.0);
	EXPECT_EQ(Get(map, "Aw"), std::fabs(Get(map, "Ts")));
	EXPECT_NEAR(Get(map, "Tau"), std::fabs(R) * 1000.0 / (Get(map, "Nstiff") * Get(map, "Aw") * Get(map, "Ls")), 1e-9);

	// A fillet without a leg gives no stress: the report names the weld.
	for (long i = 0; i < dm.GetSteelWeld()->GetSize(); ++i)
		dm.GetSteelWeld()->GetBaseWeldByIndex(i)->m_nWeldType = 0;
	EXPECT_EQ(plate_weld::SupportStiffThroat({true, 0.0}, 22.0), 0.0);
	EXPECT_EQ(plate_weld::SupportStiffThroat({false, 0.0}, -22.0), 22.0);
}

// Each face's plate has its own cut-backs from the flanges, so its own weld
// length along the web.  The check takes the plate whose weld is the
// smallest (a plate on the second face only is that plate), with its width,
// thickness and length together, and spreads the reaction over every plate.
TEST_F(PlateSupportReview, GoverningFaceGivesTheWeldLength)
{
	using namespace plate_desig_test;
	CPlateDesigCalc c(&dm, calc.get());
	SetReactions(900.0, -300.0);
	CPlateGirderApp* pGir0 = dm.GetBridge()->GetGirder(0);
	CPlateBasicIndex* pBx = pGir0->GetBxOnJijum(0);
	const double hw = pGir0->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0);
	const struct
	{
		const char* szCase;
		double w0, t0, w1, t1;
		double g0[2], g1[2];  // upper and lower cut-backs of face 0 and face 1
		bool bFillet;
		double W, T, cut, nPlates;
	} cases[] = {
	    {"second face shorter", 200, 20, 180, 22, {10, 10}, {60, 90}, true, 180, 22, 150, 4},
	    {"first face shorter", 200, 20, 180, 22, {60, 90}, {10, 10}, true, 200, 20, 150, 4},
	    {"second face only", 0, 0, 180, 22, {0, 0}, {60, 90}, true, 180, 22, 150, 2},
	    {"second face only, first's cut-backs left", 0, 20, 180, 22, {200, 200}, {35, 35}, true, 180, 22, 70, 2},
	    // A full-penetration weld's throat is the plate: 22·(h−20) > 16·(h−150).
	    {"full penetration, thinner face", 200, 22, 180, 16, {10, 10}, {60, 90}, false, 180, 16, 150, 4},
	};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.szCase);
		for (long i = 0; i < dm.GetSteelWeld()->GetSize(); ++i)
			dm.GetSteelWeld()->GetBaseWeldByIndex(i)->m_nWeldType = k.bFillet ? 0 : 1;
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		{
			CVStiff* p = dm.GetBridge()->GetGirder(g)->GetJijumVStiffByJijum(0, 0);
			p->m_dWidth[0] = k.w0, p->m_dThick[0] = k.t0, p->m_dWidth[1] = k.w1, p->m_dThick[1] = k.t1;
			p->m_dGap[0] = k.g0[0], p->m_dGap[1] = k.g0[1], p->m_dGap[2] = k.g1[0], p->m_dGap[3] = k.g1[1];
		}
		CPlateDesigCalc::CValueMap map;
		ASSERT_TRUE(c.GetMapWeldJijumStiff(map, 0));
		EXPECT_EQ(Get(map, "Ls"), hw - k.cut);
		EXPECT_EQ(Get(map, "Ws"), k.W);
		EXPECT_EQ(Get(map, "Ts"), k.T);
		EXPECT_EQ(Get(map, "Nstiff"), k.nPlates);
		const double dThroat = k.bFillet ? 2.0 * Get(map, "Sw") / std::sqrt(2.0) : k.T;
		EXPECT_NEAR(Get(map, "Tau"), 900.0 * 1000.0 / (k.nPlates * dThroat * (hw - k.cut)), 1e-9);
	}
	for (long i = 0; i < dm.GetSteelWeld()->GetSize(); ++i)
		dm.GetSteelWeld()->GetBaseWeldByIndex(i)->m_nWeldType = 0;
	// The steel's allowance by the thickest plate that stands there.
	CVStiff v;
	v.m_dWidth[0] = 0.0, v.m_dThick[0] = 40.0, v.m_dWidth[1] = 180.0, v.m_dThick[1] = -22.0;
	EXPECT_EQ(plate_weld::ThickestStiffPlate(&v), 22.0);
	EXPECT_EQ(plate_weld::GoverningStiffFace(nullptr, 1500.0, {}).nFace, -1);
	v.m_dWidth[1] = 0.0;
	EXPECT_EQ(plate_weld::GoverningStiffFace(&v, 1500.0, {}).nFace, -1);
}

TEST_F(PlateSupportReview, SupportWithoutStiffenerOrResultLeavesTheMap)
{
	CPlateDesigCalc c(&dm, calc.get());
	CPlateDesigCalc::CValueMap map;
	map["Tau"] = 7.0;
	// Piers (support 1) carry no stiffener here.
	SetReactions(900.0, -300.0);
	EXPECT_FALSE(c.GetMapWeldJijumStiff(map, 1));
	// Without results of model 0.
	calc->GetModelingResult(0)->MakeJointResult(0);
	EXPECT_FALSE(c.GetMapWeldJijumStiff(map, 0));
	EXPECT_EQ(map.GetCount(), 1);
	EXPECT_EQ(plate_desig_test::Get(map, "Tau"), 7.0);
}

class PlateStud : public DesignBridge
{
protected:
	long nJoint = -1;
	void SetUp() override
	{
		DesignBridge::SetUp();
		// m = 3 studs of d = 22 in a row on every girder.
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		{
			CPlateSangSeDo* p = dm.GetBridge()->GetGirder(g)->GetSangse();
			ASSERT_NE(p, nullptr);
			p->m_nStudCount = 3;
			p->m_dStud[0] = 22.0;
		}
		CFemModelingCalc fem(&dm, calc.get());
		nJoint = fem.GetJointNoByBx(Bx(1, 25000.0));
	}
};

TEST_F(PlateStud, AllowableRowForceAndTheSpacing)
{
	using namespace plate_desig_test;
	ASSERT_GE(nJoint, 0);
	CPlateDesigCalc c(&dm, calc.get());
	// 도로교설계기준 3.9.5.6 (SI): Qa = 9.4 d² √fck (N) for H/d ≥ 5.5 and
	// 1.72 d H √fck (N) below, for each of the m = 3 studs of d = 22 mm.
	//   H 150 (H/d 6.82), fck 30: 3·9.4·484·5.4772 = 74,757.6 N
	//   H 150, fck 27:            3·9.4·484·5.1962 = 70,921.2 N
	//   H 100 (H/d 4.55), fck 30: 3·1.72·22·100·5.4772 = 62,177.5 N
	//   H 121 (H/d 5.5), fck 27:  the d² form, 70,921.2 N
	// (the kgf/cm² form 30·d²·√fck would give 238,588 N at fck 30.)
	const struct
	{
		double H, fck, Qa;
	} cases[] = {{150.0, 30.0, 74757.6}, {150.0, 27.0, 70921.2}, {100.0, 30.0, 62177.5}, {121.0, 27.0, 70921.2}};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.H);
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		{
			CPlateSangSeDo* p = dm.GetBridge()->GetGirder(g)->GetSangse();
			p->m_dStud[1] = k.H - 10.0;
			p->m_dStud[2] = 10.0;
		}
		dm.GetCalcData()->m_dFck = k.fck;
		CPlateDesigCalc::CValueMap map;
		c.GetMapStud(nJoint, map);
		ASSERT_EQ(map.GetCount(), STUD_KEYS);
		EXPECT_NEAR(Get(map, "Qa"), k.Qa, 0.5);
		const double Sv = Get(map, "Sv"), Ss = Get(map, "Ss"), St = Get(map, "St");
		// An inner joint: the vertical shear flow alone (Ss, St at the ends);
		// without one (no shear results here) no spacing, never inf.
		(void)Ss;
		(void)St;
		EXPECT_NEAR(Get(map, "ReqSpace"), Sv > 0.0 ? Get(map, "Qa") / Sv : 0.0, 1e-9);
	}
	// A joint outside model 2: the map unchanged.
	CPlateDesigCalc::CValueMap map;
	c.GetMapStud(-1, map);
	c.GetMapStud(calc->GetModelingFemData(2)->GetJointSize(), map);
	EXPECT_EQ(map.GetCount(), 0);
}

// Shrinkage and temperature shear act at the girder's ends: the first and
// last joint take Qa / (max(Ss, Sv) + St), an inner joint Qa / Sv, the rule
// the check list prints.
TEST_F(PlateStud, SlabEndShearOnlyAtTheGirderEnds)
{
	using namespace plate_desig_test;
	ASSERT_GE(nJoint, 0);
	CPlateDesigCalc c(&dm, calc.get());
	CFemModelingCalc fem(&dm, calc.get());
	long nFirst = 0, nLast = -1;
	fem.GetJointRangeByGirder(1, nFirst, nLast);
	ASSERT_LT(nFirst, nJoint);
	ASSERT_LT(nJoint, nLast);
	for (long j : {nFirst, nJoint, nLast})
	{
		SCOPED_TRACE(j);
		CPlateDesigCalc::CValueMap map;
		c.GetMapStud(j, map);
		const double Qa = Get(map, "Qa"), Sv = Get(map, "Sv"), Ss = Get(map, "Ss"), St = Get(map, "St");
		// The fixture has no shear results: Sv = 0, so an inner joint has no
		// shear flow at all (no spacing), the ends the slab's own.
		ASSERT_GT(St, 0.0);
		const double want = j == nJoint ? (Sv > 0.0 ? Qa / Sv : 0.0) : Qa / (std::max(Ss, Sv) + St);
		EXPECT_NEAR(Get(map, "ReqSpace"), want, 1e-9);
	}
}

// The connectors of a TU girder are welded on the flange cast into the
// restraint concrete: their capacity takes that concrete's strength (here
// 50 MPa), not the deck slab's (40 MPa), whether studs or the block
// connectors TU girders get, whose bearing 0.85·fck·H·L / 2.5 is the block
// connector chapter's.  A plate girder's studs stand in the deck.
TEST_F(PlateStud, ConnectorsTakeTheConcreteTheyStandIn)
{
	using namespace plate_desig_test;
	ASSERT_GE(nJoint, 0);
	CCalcData* pCalc = dm.GetCalcData();
	pCalc->m_dFck = 40.0;
	pCalc->m_dFckConfined = 50.0;
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
	{
		CPlateSangSeDo* p = dm.GetBridge()->GetGirder(g)->GetSangse();
		p->m_dStud[1] = 140.0;
		p->m_dStud[2] = 10.0;
		p->m_dSquareStud[0] = 19.0;
		p->m_dSquareStud[2] = 250.0;
	}
	auto qa = [&](int nType, int nKind) {
		dm.GetOwnGlobalOption()->SetDesignBridgeType(nType);
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
			dm.GetBridge()->GetGirder(g)->GetSangse()->SetStudAttachType((BYTE)nKind);
		CPlateDesigCalc c(&dm, calc.get());
		CPlateDesigCalc::CValueMap map;
		c.GetMapStud(nJoint, map);
		return Get(map, "Qa");
	};
	const struct
	{
		int nType, nKind;
		double Qa;
		const char* what;
	} cases[] = {
	    {0, 1, 3 * 9.4 * 484.0 * std::sqrt(40.0), "plate girder, studs in the deck"},
	    {2, 1, 3 * 9.4 * 484.0 * std::sqrt(50.0), "TU girder, studs in the restraint concrete"},
	    {2, 2, 0.85 * 50.0 * 19.0 * 250.0 / 2.5, "TU girder, one block connector a row"},
	};
	for (const auto& k : cases)
		EXPECT_NEAR(qa(k.nType, k.nKind), k.Qa, 1e-6 * k.Qa) << k.what;
	// A restraint concrete without a strength gives no capacity (the check
	// list then names the missing Qa), never the deck's by default.
	pCalc->m_dFckConfined = 0.0;
	EXPECT_EQ(qa(2, 2), 0.0);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
}

// The shear flow block connectors carry on the flange, as report 8.1 sums
// it: the restraint concrete's own Q·V / I under the stages before the slab
// acts, the slab's and that concrete's after it; stage shears of either
// sign add by their size.  A cracked (negative-moment) section has no
// concrete flow before composite action and needs no second moment for it.
TEST(BlockConnectorFlow, StagesBeforeAndAfterTheSlabActs)
{
	using plate_stud::BlockSection;
	const struct
	{
		BlockSection s;
		bool bOk;
		double dPre, dPost;
		const char* what;
	} cases[] = {
	    // 120,000 mm² at 616.5 mm on 1.4075e11 mm⁴ under 1,344 kN, then
	    // 1.2894e8 mm³ on 2.4925e11 mm⁴ under 711 kN: 8.1's general block.
	    {{120000.0 * 616.473825929, 140754701437.258, 495000.0 + 554711.430759 + 294323.220304, 128938670.7657337,
	      249245587078.8855, 84271.01122 + 626960.696305},
	     true, 260.1585942513294 + 291.5413051341516 + 154.6883136359858, 43.59472237055914 + 324.3366502546749,
	     "positive section"},
	    {{2.0e6, 1.0e9, 3000.0, 4.0e6, 2.0e9, -5000.0}, true, 6.0, 10.0, "shear of either sign"},
	    {{0.0, 0.0, 3000.0, 4.0e6, 2.0e9, 5000.0}, true, 0.0, 10.0, "cracked section: the rebar's Q after composite"},
	    {{2.0e6, 0.0, 3000.0, 4.0e6, 2.0e9, 5000.0}, false, 0.0, 0.0, "no second moment before composite action"},
	    {{2.0e6, 1.0e9, 3000.0, 4.0e6, 0.0, 5000.0}, false, 0.0, 0.0, "no second moment after it"},
	};
	for (const auto& k : cases)
	{
		const plate_stud::BlockFlow f = plate_stud::BlockShearFlow(k.s);
		EXPECT_EQ(f.bOk, k.bOk) << k.what;
		EXPECT_NEAR(f.dPre, k.dPre, 1e-6) << k.what;
		EXPECT_NEAR(f.dPost, k.dPost, 1e-6) << k.what;
	}
}

// A TU girder's section values name its composite section otherwise: the
// shear flow is Q·V/I of the slab on the steel with its binding concrete,
// never 0/0.
TEST_F(PlateStud, TUGirderShearFlowOfItsCompositeSection)
{
	using namespace plate_desig_test;
	ASSERT_GE(nJoint, 0);
	CPlateDesigCalc c(&dm, calc.get());
	CPlateDesigCalc::CValueMap plate, tu;
	c.GetMapStud(nJoint, plate);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	c.GetMapStud(nJoint, tu);
	// The same shear V over the other section: Sv·I/Q is V on both.
	CFemModelingCalc fem(&dm, calc.get());
	CFEMManage* pFEM = calc->GetModelingFemData(2);
	CPlateBasicIndex* pBx = calc->GetBxByJoint(pFEM->GetJoint((WORD)nJoint));
	ASSERT_NE(pBx, nullptr);
	fem.GetSectionCoefficient(pBx->GetNumberGirder(), pBx->GetStation(), 1, 0.0, 0);
	const double Qtu = fem.GetMapValueSecCo("ApNd") * fem.GetMapValueSecCo("Dvd"), Itu = fem.GetMapValueSecCo("Ivd33");
	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
	fem.GetSectionCoefficient(pBx->GetNumberGirder(), pBx->GetStation(), 1, 0.0, 0);
	const double Qp = fem.GetMapValueSecCo("Acs_SUM") * fem.GetMapValueSecCo("dvc"), Ip = fem.GetMapValueSecCo("Iv33");
	for (const char* key : {"Sv", "Ss", "St", "ReqSpace"})
		EXPECT_TRUE(std::isfinite(Get(tu, key))) << key;
	ASSERT_GT(Qtu, 0.0);
	ASSERT_GT(Itu, 0.0);
	EXPECT_NEAR(Get(tu, "Sv") * Itu / Qtu, Get(plate, "Sv") * Ip / Qp, 1e-6 * (1.0 + std::fabs(Get(plate, "Sv") * Ip / Qp)));
}

// a_e is the girder spacing 3000 on the long bridge, a tenth of its length
// (2000) on a short one; the last girder, with no neighbour on its right,
// takes the spacing to its left neighbour (never a_e = 0 and an infinite
// shear flow).
TEST_F(PlateStud, ShortBridgeTakesATenthOfItsLength)
{
	using namespace plate_desig_test;
	ASSERT_GE(nJoint, 0);
	// Shrinkage strain 0.0002 so that Ss is not 0.
	dm.GetCalcData()->m_dConcConst[0] = 0.0002;
	CPlateDesigCalc c(&dm, calc.get());
	CFemModelingCalc fem(&dm, calc.get());
	const long gLast = dm.GetBridge()->GetGirdersu() - 1;
	ASSERT_GT(gLast, 1);
	const long nLastJoint = fem.GetJointNoByBx(Bx(gLast, 25000.0));
	ASSERT_GE(nLastJoint, 0);
	const double L = dm.GetBridge()->GetLengthBridge();
	ASSERT_GT(L / 10.0, 3000.0);
	CPlateDesigCalc::CValueMap longMap[2], shortMap[2];
	const long joints[2] = {nJoint, nLastJoint};
	for (int i = 0; i < 2; ++i)
		c.GetMapStud(joints[i], longMap[i]);
	// L = 20,000: a_e = 2000 instead of the girder spacing 3000.
	dm.GetBridge()->m_dLengthSlab -= L - 20000.0;
	ASSERT_DOUBLE_EQ(dm.GetBridge()->GetLengthBridge(), 20000.0);
	for (int i = 0; i < 2; ++i)
	{
		SCOPED_TRACE(joints[i]);
		c.GetMapStud(joints[i], shortMap[i]);
		const double Ss = Get(longMap[i], "Ss"), St = Get(longMap[i], "St");
		ASSERT_TRUE(std::isfinite(Ss) && std::isfinite(St));
		ASSERT_NE(Ss, 0.0);
		EXPECT_NEAR(Get(shortMap[i], "Ss"), Ss * 3000.0 / 2000.0, 1e-9 * std::fabs(Ss));
		EXPECT_NEAR(Get(shortMap[i], "St"), St * 3000.0 / 2000.0, 1e-9 * std::fabs(St));
	}
}

// The slab's shrinkage acts on the composite section with the creep it
// takes: n₂ = n·(1 + φ₂/2) (도로교설계기준 3.9.5.3), as the girder's section
// check takes it; 24 only for n = 8 and φ₂ = 4.
TEST_F(PlateStud, ShrinkageTakesTheModularRatioWithItsCreep)
{
	using namespace plate_desig_test;
	ASSERT_GE(nJoint, 0);
	CCalcData* pCalc = dm.GetCalcData();
	pCalc->m_dConcConst[0] = 0.0002;
	CPlateDesigCalc c(&dm, calc.get());
	CFEMManage* pFEM = calc->GetModelingFemData(2);
	CPlateBasicIndex* pBx = calc->GetBxByJoint(pFEM->GetJoint((WORD)nJoint));
	ASSERT_NE(pBx, nullptr);
	CDararIzidurApp* pBridge = dm.GetBridge();
	const double dSpace = CPlateDesigCalc::GetStudGirderSpacing(pBridge, pBx->GetNumberGirder(), pBx);
	const double ae = std::min(dSpace, pBridge->GetLengthBridge() / 10.0);
	ASSERT_GT(ae, 0.0);
	const struct
	{
		int n;
		double phi2, n2;
	} cases[] = {{8, 4.0, 24.0}, {7, 4.0, 21.0}, {8, 2.0, 16.0}};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.n2);
		pCalc->m_nN = k.n;
		pCalc->m_dConcConst[3] = k.phi2;
		EXPECT_DOUBLE_EQ(plate_stud::ShrinkageModularRatio(k.n, k.phi2), k.n2);
		CPlateDesigCalc::CValueMap map;
		c.GetMapStud(nJoint, map);
		CFemModelingCalc fem(&dm, calc.get());
		fem.GetSectionCoefficient(pBx->GetNumberGirder(), pBx->GetStation(), 1, 0.0, 0);
		const double Acon = fem.GetMapValueSecCo("As_SLAB"), As = fem.GetMapValueSecCo("As_SUM");
		const double dv = fem.GetMapValueSecCo("dv"), I33 = fem.GetMapValueSecCo("I33");
		const double Igc = fem.GetMapValueSecCo("Igc");
		ASSERT_GT(Acon, 0.0);
		const double P = pCalc->GetElasticModulusSteel() * 0.0002 * Acon / k.n2;
		const double beta = 1.0 / (dv * dv * Acon / (k.n2 * I33 + Igc) + Acon / (As * k.n2) + 1.0);
		const double Ss = 2.0 * Round(P, 3) * Round(beta, 3) / ae;
		EXPECT_NEAR(Get(map, "Ss"), Ss, 1e-9 * Ss);
	}
}

TEST_F(PlateWeldReview, LargestGirderHeightOverAStretch)
{
	CPlateDesigCalc c(&dm, calc.get());
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
	// The web between the flanges, the depth of the web thickness check:
	// the girder's height less both flange plates.
	auto web = [pGir](CPlateBasicIndex* p) {
		return pGir->GetHeightGirder(p) - pGir->GetThickFlangeByBase(p->GetStation(), TRUE) -
		       pGir->GetThickFlangeByBase(p->GetStation(), FALSE);
	};
	ASSERT_LT(web(Bx(1, 25000.0)), pGir->GetHeightGirder(Bx(1, 25000.0)));
	// One point: the cross beam at 25,000.
	EXPECT_DOUBLE_EQ(c.GetMaxGirderHight(nullptr, 1, 25000.0, 25000.0), web(Bx(1, 25000.0)));
	EXPECT_GT(c.GetMaxGirderHight(nullptr, 1, 25000.0, 25000.0), 0.0);
	// No such Bx between 26,000 and 30,000.
	EXPECT_EQ(c.GetMaxGirderHight(nullptr, 1, 26000.0, 30000.0), 0.0);
	// Over the whole girder: the largest of its points.
	EXPECT_DOUBLE_EQ(c.GetMaxGirderHight(nullptr, 1, 0.0, 200000.0), web(Bx(1, 110000.0)));
	EXPECT_EQ(c.GetMaxGirderHight(nullptr, 9, 0.0, 200000.0), 0.0);
}

TEST_F(PlateWeldReview, EverySectionAndSupportInOneLoop)
{
	CPlateDesigCalc c(&dm, calc.get());
	const auto t0 = std::chrono::steady_clock::now();
	long nWritten = 0;
	for (long s = 0; s < 20; ++s)
	{
		CPlateDesigCalc::CValueMap map;
		c.GetMapWeldReview(s, map);
		nWritten += map.GetCount() > 0 ? 1 : 0;
	}
	for (int j = 0; j <= dm.GetBridge()->m_nQtyJigan; ++j)
	{
		CPlateDesigCalc::CValueMap map;
		c.GetMapWeldJijumStiff(map, j);
	}
	const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
	RecordProperty("weld_review_ms", std::to_string(ms));
	EXPECT_GT(nWritten, 0);
}

TEST_F(PlateWeldReview, LargestShearOfTheSection)
{
	using namespace plate_desig_test;
	// 800 kN of shear in the total envelope of every element of model 0;
	// the fixture's plates (upper 400 x 20, web 12, lower 500 x 24).
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
		SetElementForce(0, e, 27, kDesignShear, 800.0);
	CPlateDesigCalc c(&dm, calc.get());
	CPlateDesigCalc::CValueMap map;
	c.GetMapWeldReview(0, map);
	ASSERT_EQ(map.GetCount(), WELD_KEYS);
	EXPECT_NEAR(Get(map, "Smax"), 800000.0, 1e-6);
	EXPECT_EQ(Get(map, "Tfu"), 20.0);
	EXPECT_EQ(Get(map, "Tfl"), 24.0);
	EXPECT_EQ(Get(map, "Tw"), 12.0);
	// Su = RoundUp(√40) = 7, Sumin = √40; Sl = RoundUp(√48) = 7, Slmin = √48.
	EXPECT_EQ(Get(map, "Su"), 7.0);
	EXPECT_EQ(Get(map, "Sumax"), 12.0);
	EXPECT_NEAR(Get(map, "Sumin"), std::sqrt(40.0), 1e-12);
	EXPECT_EQ(Get(map, "Sl"), 7.0);
	EXPECT_NEAR(Get(map, "Slmin"), std::sqrt(48.0), 1e-12);
	// Tu = 800,000·Qu/(I·7·2/√2), Qu = Round((Yu − 10)·20·400) + Qd with the
	// map's Yu and I: the upper weld carries the slab's horizontal shear as
	// well as its flange's, Qd the slab's transformed area times its arm to
	// the composite axis.  With the flange alone (the composite axis just
	// below the slab) the upper weld's stress came out a thirtieth of it.
	const double Yu = Get(map, "Yvsu"), I = Get(map, "Iv");
	const double Qd = DeckQ(0);
	const double Qu = std::floor((Yu - 10.0) * 20.0 * 400.0 + 0.5) + Qd;
	EXPECT_GT(Qd, 10.0 * (Qu - Qd));
	EXPECT_NEAR(Get(map, "Tu"), 800000.0 * Qu / (std::floor(I * 10.0 + 0.5) / 10.0 * 7.0 * 2.0 / std::sqrt(2.0)), 1e-9);
	EXPECT_GT(Get(map, "Tu"), 0.0);
	const double Yl = Get(map, "Yvsl");
	const double Ql = std::floor((Yl - 12.0) * 24.0 * 500.0 + 0.5);
	EXPECT_NEAR(Get(map, "Tl"), 800000.0 * Ql / (std::floor(I * 10.0 + 0.5) / 10.0 * 7.0 * 2.0 / std::sqrt(2.0)), 1e-9);
}


TEST_F(PlateWeldReview, GirderTwoWithItsOwnPlates)
{
	using namespace plate_desig_test;
	// G2 alone gets upper flange 400 x 22, web 12, lower flange 500 x 25;
	// 800 kN of shear in the total envelope of every element of model 0.
	CPlateGirderApp* pG2 = dm.GetBridge()->GetGirder(1);
	const struct
	{
		long nKind;
		double b, t;
	} plates[] = {{0, 400.0, 22.0}, {1, 500.0, 25.0}, {2, 0.0, 12.0}};
	for (const auto& p : plates)
		for (long i = 0; i < pG2->GetQtyFactChain(p.nKind); ++i)
		{
			CPlateFactChain* pChain = pG2->GetFactChain(p.nKind, i);
			pChain->m_dThick = p.t;
			if (p.b > 0.0)
				pChain->m_dWidth = p.b;
		}
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
		SetElementForce(0, e, 27, kDesignShear, 800.0);

	// G2's plates match no frame section: its sections are numbered after
	// the four plain girder frame sections (0 to 3; the cross-beam section
	// listed after them does not count), in the order the check meets
	// them.  G1 comes first and keeps frame sections; the fixture's user
	// check section "L/4" names girder 12, which the bridge does not have,
	// and adds nothing; G2's own points follow: 4 at its first support.
	// The review's section numbers count from 0 as the records do.
	CPlateDesigCalc c(&dm, calc.get());
	CPlateDesigCalc::CValueMap first;
	long nFirst = -1;
	for (long s = 0; s < 20 && nFirst < 0; ++s)
	{
		CPlateDesigCalc::CValueMap map;
		c.GetMapWeldReview(s, map);
		double tfu = 0.0;
		if (map.Lookup("Tfu", tfu) && tfu == 22.0)
		{
			nFirst = s;
			for (POSITION pos = map.GetStartPosition(); pos;)
			{
				CString k;
				double v = 0.0;
				map.GetNextAssoc(pos, k, v);
				first[k] = v;
			}
		}
	}
	ASSERT_EQ(calc->GetIndexOnByundanInfo(1, 0), 4);
	EXPECT_EQ(calc->m_vExtraDanmyun.size(), 4u);
	EXPECT_EQ(nFirst, 4);
	ASSERT_EQ(first.GetCount(), WELD_KEYS);
	EXPECT_NEAR(Get(first, "Smax"), 800000.0, 1e-6);
	EXPECT_EQ(Get(first, "Tfu"), 22.0);
	EXPECT_EQ(Get(first, "Tfl"), 25.0);
	EXPECT_EQ(Get(first, "Tw"), 12.0);
	// Su = RoundUp(√44) = 7, Sumax = 12, Sumin = √44 = 6.633;
	// Sl = RoundUp(√50) = 8, Slmax = 12, Slmin = √50.
	EXPECT_EQ(Get(first, "Su"), 7.0);
	EXPECT_EQ(Get(first, "Sumax"), 12.0);
	EXPECT_NEAR(Get(first, "Sumin"), 6.633, 0.0005);
	EXPECT_EQ(Get(first, "Sl"), 8.0);
	EXPECT_EQ(Get(first, "Slmax"), 12.0);
	EXPECT_NEAR(Get(first, "Slmin"), std::sqrt(50.0), 1e-12);
	// Tu = 800,000·Qu/(I·7·2/√2), Qu = Round((Yu − 11)·22·400) + the slab's Q
	// with the map's Yu and I.
	const double Yu = Get(first, "Yvsu"), Yl = Get(first, "Yvsl"), I = Get(first, "Iv");
	ASSERT_GT(I, 0.0);
	const double Qu = std::floor((Yu - 11.0) * 22.0 * 400.0 + 0.5) + DeckQ(nFirst);
	const double Ql = std::floor((Yl - 12.5) * 25.0 * 500.0 + 0.5);
	const double dIr = std::floor(I * 10.0 + 0.5) / 10.0;
	EXPECT_NEAR(Get(first, "Tu"), 800000.0 * Qu / (dIr * 7.0 * 2.0 / std::sqrt(2.0)), 1e-9);
	EXPECT_NEAR(Get(first, "Tl"), 800000.0 * Ql / (dIr * 8.0 * 2.0 / std::sqrt(2.0)), 1e-9);
	EXPECT_GT(Get(first, "Tu"), 0.0);
}
// The welds of a section take the allowance of the grade its plates are
// made of, not the member table's: an upper flange of SS400 under a table
// of a stronger steel gives the upper weld SS400's allowance.
TEST_F(PlateWeldReview, WeldsTakeTheGradeOfTheirPlates)
{
	using namespace plate_desig_test;
	CFemModelingCalc fem(&dm, calc.get());
	long nG = -1;
	double dSta = -1.0;
	fem.GetMaxForcePositionOfSection(1, nG, dSta, 0, 2, 1);
	ASSERT_GE(nG, 0);
	long nSide = 0;
	const double dStaPlates = fem.GetStationSecJewon(1, nG, dSta, nSide);
	CPlateBasicIndex* pOwn = dm.GetBridge()->GetGirder(nG)->GetBxByStation(dStaPlates);
	ASSERT_NE(pOwn, nullptr);

	CPlateDesigCalc c(&dm, calc.get());
	CPlateDesigCalc::CValueMap before;
	c.GetMapWeldReview(0, before);
	ASSERT_EQ(before.GetCount(), WELD_KEYS);

	// The section's upper flange of SS400 under a member table of a
	// stronger steel: the upper weld takes SS400's allowance.
	CSteel* pSteel = dm.GetSteel();
	const CString sTable = dm.GetBridge()->GetMaterial(0);
	ASSERT_GE(pSteel->GetIndex("SS400"), 0);
	const double dSS400 = pSteel->GetShearStressAllow(pSteel->GetIndex("SS400"), Get(before, "Tfu"));
	ASSERT_LT(dSS400, Get(before, "Tau"));
	CPlateFactChain* pUpper = pOwn->GetFactChain(0, TRUE);
	const CString sOld = pUpper->m_strMaterial;
	pUpper->m_strMaterial = "SS400";
	CPlateDesigCalc::CValueMap graded;
	c.GetMapWeldReview(0, graded);
	EXPECT_EQ(Get(graded, "Tau"), dSS400);
	EXPECT_EQ(Get(graded, "Tal"), Get(before, "Tal"));
	EXPECT_EQ(dm.GetBridge()->GetMaterial(0), sTable);
	pUpper->m_strMaterial = sOld;
}
