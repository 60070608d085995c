// The prestressed deck checked against the cantilever model: the transformed
// sections, the jacking-stress and allowable-tension rules, the element
// selection and governing forces on a hand-made model, and the losses with
// the set taken as 0 at the fixed end.

#include <gtest/gtest.h>

#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckPrestressModel.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignFixture.h"

#include <DavaroGeo/LongArray.h>
#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>

#include <cmath>
#include <memory>

namespace slab_ps_model_test
{
namespace pm = deck_ps_model;
using SlabPrestress = velmo_test::CSlabDesignFixture;

// A floor whose tendon path for the friction loss is given by the test.
class CPathFloor : public CCalcFloor
{
public:
	CPathFloor(CDataManage* pDM, double dLength, double dAngle) : CCalcFloor(pDM), m_dL(dLength), m_dA(dAngle) {}

protected:
	void GetFrictionPath(long, double& dLength, double& dAngle) override
	{
		dLength = m_dL;
		dAngle = m_dA;
	}

private:
	double m_dL, m_dA;
};

// Adds a result set of one value per element end (two stations).
long AddCase(CFEMManage& fem, const char* szName, const std::vector<std::pair<double, double>>& ends)
{
	fem.m_szLCName.Add(szName);
	const long c = fem.GetLoadCaseSize() - 1;
	for (size_t e = 0; e < ends.size(); ++e)
	{
		double t[2][7] = {};
		t[0][0] = 0.0;
		t[0][2] = ends[e].first;
		t[1][0] = 1.0;
		t[1][2] = ends[e].second;
		fem.MakeElementResult((int)c, (WORD)e);
		fem.SetElementData(c, (WORD)e, 2, t);
	}
	return c;
}

// Joints on the reference level z = 1 at x 0, 1, 2, 3 and the midpoint of
// the central span (2.5) below it; elements 0-1, 1-2, 2-mid, mid-3.
void MakeSmallModel(CFEMManage& fem)
{
	fem.AddJoint(0, 0.0, 0.0, 1.0);
	fem.AddJoint(1, 1.0, 0.0, 1.0);
	fem.AddJoint(2, 2.0, 0.0, 1.0);
	fem.AddJoint(3, 3.0, 0.0, 1.0);
	fem.AddJoint(4, 2.5, 0.0, 0.5);
	fem.AddElement(0, 0, 1);
	fem.AddElement(1, 1, 2);
	fem.AddElement(2, 2, 4);
	fem.AddElement(3, 4, 3);
}

std::vector<long> Elements(CCalcFloor& floor, CFEMManage* pFEM, long nPart)
{
	CLongArray arr;
	floor.GetElementIndex_Cantilever(pFEM, nPart, arr);
	std::vector<long> v;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		v.push_back(arr[i]);
	return v;
}

TEST(SlabPrestressFormula, TransformedSectionOfTheLeftCantilever)
{
	pm::SectionInput in;
	in.t = 260.0;
	in.d = 110.0;  // T - H1 150
	in.dCTC = 1000.0;
	in.dSheathB = 190.0;
	in.dSheathH = 70.0;
	in.dStrands = 3.0;
	in.dStrandArea = 98.71;
	in.dEp = 200000.0;
	in.dEc = 26000.0;
	const pm::SectionValues s = pm::TransformedSection(in);
	EXPECT_NEAR(s.An, 246700.0, 1e-6);
	EXPECT_NEAR(s.yn, 131.078, 1e-3);
	EXPECT_NEAR(s.At, 2277.92, 1e-2);
	EXPECT_NEAR(s.A, 248977.92, 1e-2);
	EXPECT_NEAR(s.yb, 130.885, 1e-3);
	EXPECT_NEAR(s.I / 1.0e9, 1.46006, 1e-5);
	EXPECT_NEAR(s.Zb / 1.0e7, 1.11553, 1e-5);
	EXPECT_NEAR(s.e, 20.885, 1e-3);
}

TEST(SlabPrestressFormula, JackingStressAndAllowableTensionByText)
{
	const double fpu = 1894.44, fpy = 1610.78;
	struct Row
	{
		const char* sz;
		double want;
	};
	// A value typed for "사용자 정의" is a factor of fpy up to 1 and a stress
	// above it; the choice left untyped gives no jacking stress.
	const Row jack[] = {{"0.70 fpu", 0.7 * fpu}, {"0.90 fpy", 0.9 * fpy}, {"0.83 fpy", 0.83 * fpy},
	                    {"0.75 fpu", 0.75 * fpu}, {"0.90", 0.9 * fpy},      {"1400", 1400.0},
	                    {"사용자 정의", 0.0},    {"", 0.0},                 {"-5", 0.0}};
	for (const Row& r : jack)
		EXPECT_NEAR(pm::JackStressOfText(r.sz, fpu, fpy), r.want, 1e-9) << r.sz;
	// The anchorage takes the model's stress, 0.9 fpy where there is none.
	const Row anchor[] = {{"0.70 fpu", 0.7 * fpu}, {"0.83 fpy", 0.83 * fpy}, {"0.90 fpy", 0.9 * fpy},
	                      {"0.85 fpy", 0.85 * fpy}, {"1400", 1400.0},         {"xyz", 0.9 * fpy},
	                      {"사용자 정의", 0.9 * fpy}};
	for (const Row& r : anchor)
		EXPECT_NEAR(pm::AnchorJackStressOfText(r.sz, fpu, fpy), r.want, 1e-9) << r.sz;

	const Row service[] = {{"0.50 √(fck)", 0.5 * std::sqrt(40.0)}, {"0.25 √(fck)", 0.25 * std::sqrt(40.0)}, {"0.63 √(fck)", 0.0}};
	for (const Row& r : service)
		EXPECT_NEAR(pm::AllowTensionService(r.sz, 40.0), r.want, 1e-12) << r.sz;
	const Row transfer[] = {{"1.4", 1.4}, {"0.25 √(fci)", 0.25 * std::sqrt(28.0)}, {"0.50 √(fci)", 0.5 * std::sqrt(28.0)}};
	for (const Row& r : transfer)
		EXPECT_NEAR(pm::AllowTensionTransfer(r.sz, 28.0), r.want, 1e-12) << r.sz;
}

TEST(SlabPrestressFormula, UndefinedSetReachGivesNoSetLossAndNoNaN)
{
	pm::LossInput in;
	in.fpj = 1449.7;
	in.dSlip = 6.0;
	in.Ap = 296.13;
	in.Ep = 200000.0;
	in.Eci = 0.0;  // no modulus at transfer either
	// Zero leg length, then zero friction over a real length.
	for (double L : {0.0, 4000.0})
	{
		in.dLength = L;
		const pm::LossValues v = pm::Losses(in);
		EXPECT_EQ(v.dAct, 0.0);
		for (double d : {v.dFric, v.dElastic, v.dTotal, v.fpt, v.dCreep, v.dRelax, v.fpe})
			EXPECT_TRUE(std::isfinite(d));
	}
	// A set that reaches past the section: a loss, never a gain.
	in.dLength = 4000.0;
	in.dAngle = 0.2;
	in.k = 0.005;
	in.mu = 0.25;
	const pm::LossValues v = pm::Losses(in);
	const double dp = v.dFric * in.Ap / in.dLength;
	const double lset = std::sqrt(in.dSlip * in.Ap * in.Ep / dp);
	ASSERT_GT(lset, in.dLength);
	EXPECT_NEAR(v.dAct, 2.0 * dp * (lset - in.dLength) / in.Ap, 1e-9);
}

TEST(SlabPrestressModel, ElementsOfTheThreeSectionsAndTheirGoverningForce)
{
	CFEMManage fem;
	MakeSmallModel(fem);
	CCalcFloor floor(nullptr);
	EXPECT_EQ(Elements(floor, &fem, 0), (std::vector<long>{0}));
	EXPECT_EQ(Elements(floor, &fem, 1), (std::vector<long>{3}));
	EXPECT_EQ(Elements(floor, &fem, 2), (std::vector<long>{2, 3}));

	AddCase(fem, "LIVE MAX", {{1.0, 2.0}, {0.0, 0.0}, {9.0, 5.0}, {-7.0, 3.0}});
	// Pairs at the midpoint: the near ends 5 and -7 give -7, the far ends 9 and 3 give 9.
	EXPECT_EQ(floor.GetMemberForce(&fem, "LIVE MAX", 1, 2, FALSE), -7.0);
	EXPECT_EQ(floor.GetMemberForce(&fem, "LIVE MAX", 1, 2, TRUE), 9.0);
	// Cantilevers take the largest magnitude of both ends, sign kept.
	EXPECT_EQ(floor.GetMemberForce(&fem, "LIVE MAX", 1, 0, FALSE), 2.0);
	EXPECT_EQ(floor.GetMemberForce(&fem, "LIVE MAX", 1, 1, FALSE), -7.0);
	// A missing case, and a set named with " MAX" found by its plain name.
	EXPECT_EQ(floor.GetMemberForce(&fem, "WIND MAX", 1, 2, FALSE), 0.0);
	AddCase(fem, "BEFORE MAX", {{0.0, 0.0}, {0.0, 0.0}, {0.0, -4.5}, {1.0, 0.0}});
	EXPECT_EQ(floor.GetMemberForce(&fem, "BEFORE", 1, 2, FALSE), -4.5);
}

TEST(SlabPrestressModel, AnElementWithoutResultsGivesZero)
{
	CFEMManage fem;
	MakeSmallModel(fem);
	fem.m_szLCName.Add("AFTER");
	double t[2][7] = {{0.0, 0.0, 3.0}, {1.0, 0.0, 3.0}};
	fem.MakeElementResult(0, 2);
	fem.SetElementData(0, 2, 2, t);  // element 3 has none
	CCalcFloor floor(nullptr);
	EXPECT_EQ(floor.GetMemberForce(&fem, "AFTER", 1, 2, FALSE), 0.0);
}

class SlabPrestressLoss : public SlabPrestress
{
protected:
	void SetUp() override
	{
		SlabPrestress::SetUp();
		CDararIzidurApp* b = Bridge();
		b->m_nDeckReport = 1;
		b->SetTendonHeightLeft(150.0);
		b->SetTendonHeightRight(150.0);
		CCalcData* p = Calc();
		p->m_dTendonCTC = 1000.0;
		p->m_dEci = 26000.0;
		_CALC_TENDON& t = p->m_Tendon;
		t.m_dSheathB = 190.0;
		t.m_dSheathH = 70.0;
		t.m_nStrandsPerSet = 3;
		t.m_dArea = 98.71;
		t.m_dDia = 12.7;
		t.m_dEp = 200000.0;
		t.m_dFpu = 1894.44;
		t.m_dFpy = 1610.78;
		t.m_dWobble = 0.005;
		t.m_dCurvature = 0.25;
		t.m_dAnchorSet = 6.0;
		t.m_dHumidity = 70.0;
		t.m_sJackMaxStr = "0.90 fpy";
		m_calc = std::make_unique<CVelmoCalcStd>(&DM());
		m_calc->MakeCantileverFemData(1);
		MakeSmallModel(*m_calc->GetCantileverFemData(0));
	}
	std::unique_ptr<CVelmoCalcStd> m_calc;
};

TEST_F(SlabPrestressLoss, SectionKeysOfAllSectionsAndNoSetAtTheFixedEnd)
{
	CPathFloor floor(&DM(), 4000.0, 0.2);
	for (long nFix : {0L, 1L})
	{
		Bridge()->SetTendonFixModel(nFix);
		for (long nPart = 0; nPart < 3; ++nPart)
		{
			CCalcFloor::DeckMap map;
			floor.CalcPreStressLoss(m_calc.get(), map, nPart);
			for (const char* sz : {"Height_", "Area_", "Yb_", "I_", "Zb_", "Ep_"})
				for (const char* side : {"Left", "Right", "Middle"})
				{
					double d = 0.0;
					EXPECT_TRUE(map.Lookup(CString(sz) + side, d)) << sz << side;
				}
			EXPECT_NEAR(map["Area_Left"], 248977.92, 1e-2);
			EXPECT_NEAR(map["Ep_Left"], 20.885, 1e-3);
			EXPECT_NEAR(map["Stress_Fj"], 0.9 * 1610.78, 1e-9);
			const bool bFixed = (nPart == 0 && nFix == 0) || (nPart == 1 && nFix == 1);
			if (bFixed)
				EXPECT_EQ(map["Loss_Act"], 0.0) << "portion " << nPart << " fixed " << nFix;
			else
				EXPECT_GT(map["Loss_Act"], 0.0) << "portion " << nPart << " fixed " << nFix;
			EXPECT_NEAR(map["Stress_Total"], map["Stress_Fj"] - map["Loss_Total"], 1e-9);
			EXPECT_NEAR(map["Time_EFJ"], map["Time_FJ"] - map["Time_To"], 1e-9);
		}
	}
}

// A spacing that does not divide the metre: the strip carries 1000 / 600 =
// 1.667 tendons, as the code-formula prestress counts them, in its ducts,
// its transformed area, its elastic shortening and its fibre stresses (one
// whole tendon would drop 40 % of the force and pass a compression that fails).
TEST_F(SlabPrestressLoss, SpacingThatDoesNotDivideTheMetreCountsItsShareOfTendons)
{
	Calc()->m_dTendonCTC = 600.0;
	const double n = 1000.0 / 600.0;
	CPathFloor floor(&DM(), 4000.0, 0.2);
	CCalcFloor::DeckMap map;
	floor.CalcPreStressLoss(m_calc.get(), map, 0);
	const double An = 1000.0 * 260.0 - n * 190.0 * 70.0;
	const double At = 3.0 * 200000.0 / 26000.0 * n * 98.71;
	EXPECT_NEAR(map["Area_Left"], An + At, 1e-6);
	// No model moments: fcgp = P / A + P e² / I with P on the strip's tendons.
	const double Apm = 3.0 * 98.71 * n;
	const double P = (map["Stress_Fj"] - map["Loss_Fric"] - map["Loss_Act"]) * Apm;
	const double fcgp = P / map["Area_Left"] + P * map["Ep_Left"] * map["Ep_Left"] / map["I_Left"];
	EXPECT_NEAR(map["Loss_E"], 0.5 * 200000.0 * fcgp / 26000.0, 1e-9);

	// The fibres right after prestressing, with no moment: Pi / A ∓ Pi es y / I.
	CCalcFloor::DeckMap check;
	floor.CalcPreStressCheck(m_calc.get(), check, 0);
	const double Pi = map["Stress_Total"] * Apm;
	const double yb = map["Yb_Left"], es = yb - (260.0 - 150.0);
	EXPECT_NEAR(check["Force_Top_Before"], Pi / map["Area_Left"] - Pi * es * (260.0 - yb) / map["I_Left"], 1e-9);
	EXPECT_NEAR(check["Force_Bot_Before"], Pi / map["Area_Left"] + Pi * es * yb / map["I_Left"], 1e-9);
	// The code-formula prestress counts the same tendons.
	CCalcFloor::DeckMap code;
	floor.CalcPreStress(code, 0);
	EXPECT_NEAR(code["QTY"], pm::TendonsPerMetre(600.0), 1e-12);
}

// The dead load's stress at the tendon follows the moment's sign and the
// side of the centroid the tendon lies on: a sagging moment draws the
// tendon level below the centroid into tension (less elastic shortening),
// a hogging one presses it; above the centroid, over a girder, the other
// way round.  Magnitudes alone would give both signs the same losses.
TEST_F(SlabPrestressLoss, DeadLoadAtTheTendonTakesItsSign)
{
	CDararIzidurApp* b = Bridge();
	b->SetQtyTendon(3);
	b->m_Tendon[0] = {1500.0, 80.0, 3000.0, 0};
	b->m_Tendon[1] = {1500.0, 200.0, 3000.0, 1};
	b->m_Tendon[2] = {1500.0, 80.0, 3000.0, 0};
	b->SetTendonHeightLeft(80.0);
	b->SetTendonHeightRight(80.0);
	CFEMManage* pFEM = m_calc->GetCantileverFemData(0);
	CPathFloor floor(&DM(), 4000.0, 0.2);
	auto losses = [&](double dMoment, long nPart) {
		CFEMManage& fem = *pFEM;
		fem.m_szLCName.RemoveAll();
		AddCase(fem, "BEFORE", {{dMoment, dMoment}, {dMoment, dMoment}, {dMoment, dMoment}, {dMoment, dMoment}});
		AddCase(fem, "AFTER", {{dMoment, dMoment}, {dMoment, dMoment}, {dMoment, dMoment}, {dMoment, dMoment}});
		CCalcFloor::DeckMap map;
		floor.CalcPreStressLoss(m_calc.get(), map, nPart);
		return std::make_pair(map["Loss_E"], map["Time_Cr"]);
	};
	pFEM->SetOutputLoaded(TRUE);
	// The span: the tendon 60 above the bottom, below the centroid.
	const auto sag2 = losses(20.0, 2), hog2 = losses(-20.0, 2);
	EXPECT_LT(sag2.first, hog2.first);
	EXPECT_NE(sag2.second, hog2.second);
	// The cantilever root: the tendon 180 above the bottom, above it.
	const auto sag0 = losses(20.0, 0), hog0 = losses(-20.0, 0);
	EXPECT_LT(hog0.first, sag0.first);
	// The usual signs (sagging span, hogging root) take the magnitudes as before.
	const auto none2 = losses(0.0, 2);
	EXPECT_LT(sag2.first, none2.first);
	const auto none0 = losses(0.0, 0);
	EXPECT_LT(hog0.first, none0.first);
}

// The losses of the midpoint take both dead loads at the midpoint, the
// section whose tendon level and eccentricity they use: the moment over the
// girders (the elements' far ends) belongs to another section.
TEST_F(SlabPrestressLoss, MidpointLossesTakeTheMidpointMoments)
{
	CDararIzidurApp* b = Bridge();
	b->SetQtyTendon(3);
	b->m_Tendon[0] = {1500.0, 80.0, 3000.0, 0};
	b->m_Tendon[1] = {1500.0, 200.0, 3000.0, 1};
	b->m_Tendon[2] = {1500.0, 80.0, 3000.0, 0};
	CFEMManage* pFEM = m_calc->GetCantileverFemData(0);
	pFEM->SetOutputLoaded(TRUE);
	CPathFloor floor(&DM(), 4000.0, 0.2);
	// Elements 2 and 3 meet at the midpoint: 2 ends and 3 starts there.
	auto creep = [&](double dFar) {
		pFEM->m_szLCName.RemoveAll();
		AddCase(*pFEM, "BEFORE", {{0.0, 0.0}, {0.0, 0.0}, {dFar, 8.0}, {8.0, dFar}});
		AddCase(*pFEM, "AFTER", {{0.0, 0.0}, {0.0, 0.0}, {dFar, 10.0}, {10.0, dFar}});
		CCalcFloor::DeckMap map;
		floor.CalcPreStressLoss(m_calc.get(), map, 2);
		return map["Time_Cr"];
	};
	EXPECT_DOUBLE_EQ(creep(-50.0), creep(0.0));
}

TEST_F(SlabPrestressLoss, StressCheckTakesTheServiceRuleAndNeedsAModel)
{
	CPathFloor floor(&DM(), 4000.0, 0.2);
	Calc()->m_dFck = 40.0;
	Calc()->m_dFci = 28.0;
	CFEMManage* pFEM = m_calc->GetCantileverFemData(0);
	// A large hogging dead load at the left cantilever puts its top in tension.
	AddCase(*pFEM, "AFTER", {{-300.0, -300.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}});
	Calc()->m_sAllowRule[3] = "0.63 √(fck)";
	CCalcFloor::DeckMap map;
	floor.CalcPreStressCheck(m_calc.get(), map, 0);
	ASSERT_EQ(map.GetCount(), 13);
	const double dTop = map["Force_Top_After"];
	const double dBot = map["Force_Bot_After"];
	ASSERT_NE(dTop < 0.0, dBot < 0.0);
	EXPECT_EQ(dTop < 0.0 ? map["Allow_Top_After"] : map["Allow_Bot_After"], 0.0);
	EXPECT_NEAR(dTop < 0.0 ? map["Allow_Bot_After"] : map["Allow_Top_After"], 16.0, 1e-12);
	EXPECT_NEAR(map["Allow_Top_Before"], 0.55 * 28.0, 1e-12);

	// Without a model neither operation writes a key.
	m_calc->RemoveCantileverFemData();
	CCalcFloor::DeckMap none;
	floor.CalcPreStressLoss(m_calc.get(), none, 0);
	floor.CalcPreStressCheck(m_calc.get(), none, 0);
	EXPECT_EQ(none.GetCount(), 0);
}
// The slab between the girders is checked at two sections, each with its
// own moments and their signs (sagging positive): at the midpoint (the
// elements' near ends) and at the girders (their far ends).  Without ducts
// and strands the section is the gross 1 m strip, t = 260 mm:
//   I = 1000 · 260³ / 12 = 1.464667e9 mm⁴, yb = yt = 130 mm,
//   a moment of 1 kN·m gives 1e6 · 130 / 1.464667e9 = 0.088757 MPa.
TEST_F(SlabPrestressLoss, CentreSpanChecksTheMidpointAndTheGirdersWithTheirOwnSigns)
{
	Calc()->m_Tendon.m_nStrandsPerSet = 0;
	Calc()->m_Tendon.m_dSheathB = 0.0;
	Calc()->m_Tendon.m_dSheathH = 0.0;
	Calc()->m_dFck = 40.0;
	Calc()->m_dFci = 28.0;
	CFEMManage* pFEM = m_calc->GetCantileverFemData(0);
	// Centre elements 2 and 3 about the midpoint: near ends (2 end, 3 start),
	// far ends (2 start, 3 end).
	auto set = [&](const char* sz, double s2, double e2, double s3, double e3) {
		AddCase(*pFEM, sz, {{0.0, 0.0}, {0.0, 0.0}, {s2, e2}, {s3, e3}});
	};
	set("BEFORE", -30.0, 4.0, 3.0, 20.0);  // near 4, far -30
	set("AFTER", 0.0, 2.0, 1.0, -6.0);    // near 2, far -6
	set("LIVE MAX", 0.0, 5.0, 0.0, 0.0);
	set("TK MAX", 0.0, 7.0, 0.0, 0.0);
	set("TR MAX", 0.0, 6.0, 0.0, 0.0);
	set("LIVE MIN", 0.0, -8.0, 0.0, 0.0);
	set("TK MIN", 0.0, -3.0, 0.0, 0.0);
	set("TR MIN", 0.0, -9.0, 0.0, 0.0);
	set("WIND MAX", 0.0, 1.0, 0.0, 0.0);
	set("WIND MIN", 0.0, -1.0, 0.0, 0.0);
	CPathFloor floor(&DM(), 4000.0, 0.2);
	CCalcFloor::DeckMap check;
	floor.CalcPreStressCheck(m_calc.get(), check, 2);
	const double k = 1.0e6 * 130.0 / (1000.0 * 260.0 * 260.0 * 260.0 / 12.0);
	// Midpoint: before 4 (sagging: top compressed); design load M_max = 4 + 2
	// + 1 + tank 7 = 14, M_min = 4 + 2 - 1 - trailer 9 = -4.  Top: +14 k =
	// 1.243 uses 1.243/16 of 0.4 fck, -4 k = -0.355 uses 0.355/3.162 of
	// 0.5 √fck: the tension governs.  Bottom: -14 k governs.
	EXPECT_NEAR(check["Force_Top_Before"], 4.0 * k, 1e-9);
	EXPECT_NEAR(check["Force_Bot_Before"], -4.0 * k, 1e-9);
	EXPECT_NEAR(check["Force_Top_After"], -4.0 * k, 1e-9);
	EXPECT_NEAR(check["Force_Bot_After"], -14.0 * k, 1e-9);
	// Over the girders: before -30, design load -30 - 6 = -36 (hogging: top
	// in tension), -36 k = -3.195 MPa.
	EXPECT_NEAR(check["Force_Top_Before_Girder"], -30.0 * k, 1e-9);
	EXPECT_NEAR(check["Force_Bot_Before_Girder"], 30.0 * k, 1e-9);
	EXPECT_NEAR(check["Force_Top_After_Girder"], -36.0 * k, 1e-9);
	EXPECT_NEAR(check["Force_Bot_After_Girder"], 36.0 * k, 1e-9);
	EXPECT_NEAR(check["Allow_Top_After_Girder"], 0.5 * std::sqrt(40.0), 1e-12);
	EXPECT_NEAR(check["Allow_Bot_After_Girder"], 16.0, 1e-12);
	// No strand: no tendon, so nothing passes and the check says why.
	EXPECT_EQ(check["Missing_Input"], (double)pm::kMissTendon);
	EXPECT_EQ(check["OK_Bot_After_Girder"], 0.0);
	EXPECT_EQ(pm::MissingInputText(pm::kMissTendon | pm::kMissMoment),
	          CString("입력 없음 : 긴장재 없음, 단면력 없음 (해석 결과 없음)"));
	EXPECT_EQ(check.GetCount(), 25);
}

// The fibre verdicts: a compression up to 0.55 fci or 0.4 fck, a tension by
// its size up to the tension allowable; a rule admitting no tension fails
// every tension.
TEST(SlabPrestressFormula, FibreVerdictsJudgeATensionByItsSize)
{
	struct Case
	{
		double f, comp, tens;
		bool ok;
	};
	const Case kCases[] = {
	    {-2.0, 15.4, 1.4, false},  // more tension than 1.4 allows
	    {-1.0, 15.4, 1.4, true},   {15.0, 15.4, 1.4, true}, {16.0, 15.4, 1.4, false},
	    {-0.1, 16.0, 0.0, false},  // "0.63 √(fck)" admits no tension
	    {0.0, 16.0, 0.0, true},
	};
	for (const Case& c : kCases)
		EXPECT_EQ(pm::FibreWithin(c.f, c.comp, c.tens), c.ok) << c.f << " " << c.comp << " " << c.tens;
	EXPECT_GT(pm::FibreUse(-0.1, 16.0, 0.0), pm::FibreUse(15.9, 16.0, 3.0));
	// The signs of P/A -+ P e y/I +- M y/I: a tendon below the centroid lifts
	// the top into tension, a sagging moment presses it.
	pm::FibreSection s;
	s.A = 260000.0;
	s.I = 1.464667e9;
	s.yb = s.yt = 130.0;
	s.es = 70.0;
	const pm::FibreStress p = pm::FibreStresses(s, 1.0e6, 0.0);
	EXPECT_NEAR(p.top, 1.0e6 / 260000.0 - 1.0e6 * 70.0 * 130.0 / 1.464667e9, 1e-9);
	EXPECT_NEAR(p.bot, 1.0e6 / 260000.0 + 1.0e6 * 70.0 * 130.0 / 1.464667e9, 1e-9);
	const pm::FibreStress m = pm::FibreStresses(s, 0.0, 10.0e6);
	EXPECT_NEAR(m.top, 10.0e6 * 130.0 / 1.464667e9, 1e-9);
	EXPECT_NEAR(m.bot, -10.0e6 * 130.0 / 1.464667e9, 1e-9);
}

// The cantilever under the design load: the dead loads act with the least
// live load as with the largest, and each fibre takes its own distance from
// the centroid of the transformed section (the ducts lie high over the
// girder, so the centroid sits below mid-depth).
TEST_F(SlabPrestressLoss, CantileverDesignMomentHoldsTheDeadLoadsWithTheLeastLiveLoad)
{
	Calc()->m_Tendon.m_nStrandsPerSet = 0;  // the moments' stresses alone
	CFEMManage* pFEM = m_calc->GetCantileverFemData(0);
	AddCase(*pFEM, "BEFORE", {{-20.0, -20.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}});
	AddCase(*pFEM, "AFTER", {{-10.0, -10.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}});
	AddCase(*pFEM, "LIVE MIN", {{-50.0, -50.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}});
	CPathFloor floor(&DM(), 4000.0, 0.2);
	CCalcFloor::DeckMap loss, check;
	floor.CalcPreStressLoss(m_calc.get(), loss, 0);
	floor.CalcPreStressCheck(m_calc.get(), check, 0);
	const double I = loss["I_Left"] * 1.0e-12;
	const double yb = loss["Yb_Left"] * 1.0e-3;
	const double yt = loss["Height_Left"] * 1.0e-3 - yb;
	ASSERT_GT(std::fabs(yt - yb), 1.0e-4);
	// M_min = BEFORE + AFTER + LIVE MIN = -80 governs M_max = -30.
	EXPECT_NEAR(check["Force_Top_After"], -80.0 * yt / I * 1.0e-3, 1e-9);
	EXPECT_NEAR(check["Force_Bot_After"], 80.0 * yb / I * 1.0e-3, 1e-9);
	EXPECT_NEAR(check["Force_Top_Before"], -20.0 * yt / I * 1.0e-3, 1e-9);
	EXPECT_NEAR(check["Force_Bot_Before"], 20.0 * yb / I * 1.0e-3, 1e-9);
}

}  // namespace slab_ps_model_test
