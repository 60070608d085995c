// The frame models' loads and combinations: dead loads from the section
// areas and the lateral-distribution reactions, the moving-load model's
// vehicles, lanes and moving loads, the settlement subsets and the live
// combinations.

#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include "VelmoData/steeltable/SteelGrade.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/MovingLoad.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace velmo_test;

namespace
{
// Builds sample bridges in memory, makes their frame models and checks the load cases, moving
// loads and combinations stored in them. Make has to come before Build, because Build dereferences
// the calculator that Make creates. Build runs the transverse analysis unless told not to, then
// the frame modelling, and the finished models are read from the calculator by kind. The tests
// find the steel and slab weights in kinds 0 and 1, the superimposed loads in kind 2, the live and
// wind loads in kind 3 and the settlements in kind 4. Expected loads are mostly recomputed from
// the transverse or wind model's joint reactions.
struct LoadSetup
{
	// Declared ahead of calc, so it is destroyed after the calculator that was constructed on its
	// raw pointer.
	std::unique_ptr<CDataManage> dm = std::make_unique<CDataManage>();
	std::unique_ptr<CVelmoCalcStd> calc;
	// Kind 0 is the shared fixture and kind 1 the sample girder bridge, both with plates. Other
	// values, such as 2, leave the data without a bridge: the test then builds a variant itself
	// and makes a new calculator on it.
	void Make(int nKind)
	{
		if (nKind == 0)
			BuildBridge(*dm);
		else if (nKind == 1)
			MakeSampleGirderBridge(*dm, 90.0);
		if (nKind <= 1)
			GivePlates(*dm);
		calc = std::make_unique<CVelmoCalcStd>(dm.get());
	}
	CCalcData* Calc() const { return dm->GetCalcData(); }
	// Pass false when the test has already run the transverse analysis, for instance to run the
	// wind analysis between it and the frame modelling. The modelling object is local; its results
	// stay reachable through Model because they are held by calc.
	BOOL Build(bool bTransverse = true)
	{
		if (bTransverse)
			RunTransverse(*dm, *calc);
		CFemModelingCalc fem(dm.get(), calc.get());
		return fem.MakeFrameModeling();
	}
	CFEMManage* Model(long nKind) const { return calc->GetModelingFemData(nKind); }
};

// The uniform intensity (z) of a case on an element; 0 when it has none.
double Intensity(CFEMManage* pFEM, long nCase, long nElem)
{
	// Null when the element has no load in this case; the loop condition tests it, so the sum
	// stays 0.
	CLoadForce* p = pFEM->GetElement((WORD)nElem)->GetLoadForce(nCase);
	double w = 0.0;
	// Adds the start ordinates alone, so the sum is the intensity along the element only where
	// start and end ordinates are equal.
	for (int i = 0; p && i < p->GetTrapForceSize(); ++i)
		w += p->GetTrapForce(i)->m_vForceStt.z;
	return w;
}

// Counts the elements ahead of the first cross beam. This relies on the build numbering the girder
// elements first, so the count also serves as the index of the first cross beam; without cross
// beams it is the model's element count.
long GirderElements(CFEMManage* pFEM)
{
	long n = 0;
	while (n < pFEM->GetElementSize() && (pFEM->GetElement((WORD)n)->m_nFlag & ELEMENT_CROSSBEAM) == 0)
		++n;
	return n;
}

// Keeps the stored order, so comparing with a list checks the order of the members as well as
// their names.
std::vector<CString> Members(CCombo* p)
{
	std::vector<CString> v;
	for (const auto& m : p->m_Member)
		v.push_back(m.m_szName);
	return v;
}
}  // namespace

TEST(FemLoads, NoLateralDistributionIsReported)
{
	LoadSetup s;
	s.Make(1);
	// The modelling is called directly rather than through Build: the transverse analysis must not
	// run, and the error text has to be read from this object afterwards.
	CFemModelingCalc fem(s.dm.get(), s.calc.get());
	EXPECT_FALSE(fem.MakeFrameModeling());
	EXPECT_GE(fem.GetLastError().Find("횡분배"), 0);
	// The models are built; the slab and superimposed cases stay empty.
	CFEMManage* p0 = s.Model(0);
	ASSERT_NE(p0, nullptr);
	EXPECT_EQ(p0->GetLoadCaseName(0), "STEEL");
	EXPECT_EQ(p0->GetLoadCaseName(1), "CONCRETE");
	EXPECT_EQ(Intensity(p0, 1, 0), 0.0);
	EXPECT_EQ(s.Model(2)->GetLoadCaseName(0), "AFTER");
	EXPECT_EQ(s.Model(3)->GetMovingLoadSize(), 0);
	EXPECT_GT(s.Model(3)->GetLaneSize(), 0);
}

TEST(FemLoads, DeadLoadsOfAPlateGirderBridge)
{
	LoadSetup s;
	s.Make(1);
	ASSERT_TRUE(s.Build());
	CFEMManage* p0 = s.Model(0);
	EXPECT_EQ(p0->GetLoadCaseName(0), "STEEL");
	EXPECT_EQ(p0->m_szLCComment[0], "합성전 사하중(강재 자중)");
	const long nGir = GirderElements(p0);
	ASSERT_GT(nGir, 0);
	// The steel intensity: (400 x 20 + 500 x 24 + web) mm² at 77 kN/m³-ish,
	// downward on every girder element; the cross beams carry their own.
	for (long e = 0; e < nGir; ++e)
		EXPECT_LT(Intensity(p0, 0, e), 0.0) << e;
	bool bCross = false;
	for (long e = nGir; e < p0->GetElementSize(); ++e)
		bCross = bCross || Intensity(p0, 0, e) < 0.0;
	EXPECT_TRUE(bCross);
	// The slab: the girders' reactions of the lateral-distribution model.
	CFEMManage* pHLL = s.calc->GetHLLFemData(0);
	// Joint 1 of the transverse model stands under girder 0. Its reaction is positive upward, so
	// the girder takes the same amount with the sign reversed.
	const double R0 = pHLL->GetJoint(1)->GetResultForce(0)->m_vForce.z;
	EXPECT_GT(R0, 0.0);
	EXPECT_DOUBLE_EQ(Intensity(p0, 1, 0), -R0);
	// The superimposed loads: "AFTER MAX" of each girder.
	CFEMManage* p2 = s.Model(2);
	// Looked up by name, and checked before use because a negative index means the case is
	// missing.
	const long nMax = pHLL->GetLoadCaseIndex("AFTER MAX");
	ASSERT_GE(nMax, 0);
	// Load times slab width, both divided by 1000, shared equally by the girders. With 1500, a
	// 12,000 mm slab and three girders this is 1.5 x 12 / 3 = 6.
	const double dAcc = hll_input::AccessoryLoad(s.Calc()) / 1000.0 *
	                    s.dm->GetBridge()->GetWidthSlabDom(s.dm->GetBridge()->GetGirder(0)->GetBxOnJijum(0)) /
	                    1000.0 / s.dm->GetBridge()->GetGirdersu();
	EXPECT_NEAR(Intensity(p2, 0, 0), -pHLL->GetJoint(1)->GetResultForce(nMax)->m_vForce.z - dAcc, 1e-12);
}

TEST(FemLoads, AccessoryLoadSpreadOverTheGirders)
{
	// Three girders 3 m apart with 3 m overhangs: a 12,000 mm slab.
	double dAfter[2] = {0.0, 0.0};
	// The two runs differ only in the accessory load, so subtracting them removes the transverse
	// reaction and leaves the girder's share of the accessory load.
	for (int k = 0; k < 2; ++k)
	{
		LoadSetup s;
		s.Make(2);
		MakeVariantBridge(*s.dm, 3, 1, {kFixtureSupportSta[0], 60000.0, kFixtureSupportSta[kFixtureSpans]});
		s.dm->GetBridge()->m_dWidthSlabLeft = 3000.0;
		s.dm->GetBridge()->m_dWidthSlabRight = 3000.0;
		ASSERT_NEAR(s.dm->GetBridge()->GetWidthSlabDom(s.dm->GetBridge()->GetGirder(0)->GetBxOnJijum(0)), 12000.0,
		            1e-9);
		// Replaces the calculator from Make, which was created before the bridge existed.
		s.calc = std::make_unique<CVelmoCalcStd>(s.dm.get());
		hll_input::AccessoryLoad(s.Calc()) = k == 0 ? 0.0 : 1500.0;
		ASSERT_TRUE(s.Build());
		CFEMManage* p2 = s.Model(2);
		EXPECT_EQ(p2->m_szLCComment[0], k == 0 ? "합성후 사하중" : "합성후 사하중 (부속설비하중 포함)");
		const long nGir = GirderElements(p2);
		ASSERT_GT(nGir, 0);
		// The last girder element lies on the last girder, so an edge girder is checked for the
		// equal share.
		dAfter[k] = Intensity(p2, 0, nGir - 1);
	}
	// 1.5 x 12 / 3 = 6 on each girder, negative because it acts downward.
	EXPECT_NEAR(dAfter[1] - dAfter[0], -6.0, 1e-9);
}

TEST(FemLoads, OneSpanTurnoverGirderCarriesItsFullWeightDownward)
{
	LoadSetup s;
	s.Make(2);
	// Four girders and one span, with cross beams at both ends and at station 60000.
	MakeVariantBridge(*s.dm, 4, 1, {kFixtureSupportSta[0], 60000.0, kFixtureSupportSta[kFixtureSpans]});
	s.calc = std::make_unique<CVelmoCalcStd>(s.dm.get());
	ASSERT_TRUE(s.dm->GetBridge()->IsTUGir());
	ASSERT_FALSE(s.dm->GetBridge()->IsTUContinuousSpan());
	ASSERT_TRUE(s.Build());
	CFEMManage* p0 = s.Model(0);
	CFEMManage* p1 = s.Model(1);
	// The cases are read by index below, so their order is asserted first.
	ASSERT_EQ(p1->GetLoadCaseName(0), "CONSTEEL");
	ASSERT_EQ(p1->GetLoadCaseName(1), "TURNING");
	ASSERT_EQ(p1->GetLoadCaseName(2), "CONCRETE");
	const long nGir = GirderElements(p0);
	ASSERT_GT(nGir, 0);
	for (long e = 0; e < nGir; ++e)
	{
		const double dSteel = Intensity(p0, 0, e), dCon = Intensity(p1, 0, e), dTurn = Intensity(p1, 1, e);
		EXPECT_GT(dSteel, 0.0);  // cast upside down
		EXPECT_GT(dCon, 0.0);
		// The turning case has to cancel the upward weight and put it back downward, which takes
		// twice the weight. With steel 3 and concrete 2 it is -10, and the sum 3 + 2 - 10 gives
		// -5.
		EXPECT_NEAR(dSteel + dCon + dTurn, -(dSteel + dCon), 1e-12) << e;
	}
	// Kind 0 of a turnover bridge has no cross-beam load; the cross beams go with the slab.
	for (long e = nGir; e < p0->GetElementSize(); ++e)
		EXPECT_EQ(Intensity(p0, 0, e), 0.0);
	bool bCross = false;
	for (long e = nGir; e < p1->GetElementSize(); ++e)
		bCross = bCross || Intensity(p1, 2, e) < 0.0;
	EXPECT_TRUE(bCross);
}

TEST(FemLoads, ContinuousTurnoverGirderTakesRestraintConcreteOnce)
{
	LoadSetup s;
	s.Make(0);
	ASSERT_TRUE(s.dm->GetBridge()->IsTUContinuousSpan());
	ASSERT_TRUE(s.Build());
	CFEMManage* p0 = s.Model(0);
	CFEMManage* p1 = s.Model(1);
	// CONSTEEL appears in both models here, at index 1 in kind 0 and index 0 in kind 1.
	ASSERT_EQ(p0->GetLoadCaseName(1), "CONSTEEL");
	ASSERT_EQ(p1->GetLoadCaseName(0), "CONSTEEL");
	ASSERT_EQ(p1->GetLoadCaseName(1), "CONCRETE");
	ASSERT_NE(p0->GetCombo("TMPSTCON"), nullptr);
	EXPECT_EQ(Members(p0->GetCombo("TMPSTCON")), (std::vector<CString>{"STEEL", "CONSTEEL"}));
	for (long e = 0; e < GirderElements(p0); ++e)
	{
		const bool b0 = Intensity(p0, 1, e) != 0.0, b1 = Intensity(p1, 0, e) != 0.0;
		// Unequal flags mean that exactly one model loads the element. Two loads would count the
		// concrete twice, none would lose it.
		EXPECT_NE(b0, b1) << e;
		// Kind 0 takes the elements marked positive, kind 1 the others.
		EXPECT_EQ(b0, p0->GetElement((WORD)e)->m_nPositive == 1) << e;
	}
}

TEST(FemLoads, VehiclesByBridgeClass)
{
	const struct
	{
		// The grade is free text: a leading blank and Korean suffixes are accepted, and "0", "5"
		// and "X" fall back to 24 and row 0. The row is the index into the steel-grade tables read
		// below.
		const char* szClass;
		long nNumber, nRow;
	} rows[] = {{"1 등급", 24, 0}, {"2", 18, 1}, {"0", 24, 0}, {"5", 24, 0}, {"3 등급", 13, 2}, {" 1등교", 24, 0}, {"X", 24, 0}};
	for (const auto& r : rows)
	{
		LoadSetup s;
		s.Make(1);
		s.dm->GetBridge()->m_sBridgeGrade = r.szClass;
		CFemModelingCalc fem(s.dm.get(), s.calc.get());
		EXPECT_EQ(fem.GetVehicleNumber(), r.nNumber) << r.szClass;
		EXPECT_EQ(fem.GetLiveLoadTableRow(), r.nRow) << r.szClass;
		// The vehicles go into a model of their own, so no analysis is needed for this check.
		CFEMManage model;
		fem.MakeVehicleClass(&model);
		fem.MakeVehicle(&model);
		CString szDB, szDL;
		szDB.Format("DB%d", (int)r.nNumber);
		szDL.Format("DL%d", (int)r.nNumber);
		CVehicle* pDB = model.GetVehicle(szDB);
		ASSERT_NE(pDB, nullptr) << r.szClass;
		ASSERT_EQ(pDB->m_Axle.size(), 3u);
		EXPECT_DOUBLE_EQ(pDB->m_Axle[0].m_dLoad, s.dm->GetSteelGrade()->GetDBPf(r.nRow) / 1000.0);
		EXPECT_DOUBLE_EQ(pDB->m_Axle[2].m_dSpace2, 9.0);
		CVehicle* pDL = model.GetVehicle(szDL);
		ASSERT_NE(pDL, nullptr);
		EXPECT_DOUBLE_EQ(pDL->m_dUniform, s.dm->GetSteelGrade()->GetDL(r.nRow) / 3.0);
		// Just the DB and DL classes: this test does not switch the tank on, unlike the next one.
		EXPECT_EQ(model.GetVehicleClassSize(), 2);
		EXPECT_EQ(model.GetVehicle("TANK"), nullptr);
	}
}

TEST(FemLoads, VehicleCasesAndTheirLaneFactors)
{
	const struct
	{
		const char* sz;
		int bVehicle;
	} names[] = {{"HANDL", 0}, {"SOUNDR", 0}, {"PEOPLE-2", 0}, {"TRAIL-1", 1}, {"TANK-2", 1}, {"DBL-3", 1},
	             {"DLR-1", 1}, {"BEFORE", 0}, {"SOUNDDB", 0}};
	for (const auto& n : names)
		EXPECT_EQ(CFemModelingCalc::IsLiveCombMaxLC(n.sz), n.bVehicle) << n.sz;

	// A transverse model of two girders with one reaction zero.
	LoadSetup s;
	s.Make(1);
	s.Calc()->m_nTank = 1;
	// An empty transverse model is filled by hand, so the reactions are chosen values and no
	// solver runs.
	s.calc->MakeHLLFemData(1);
	CFEMManage* T = s.calc->GetHLLFemData(0);
	// The two joints of kind 8 are the girders' joints. The joints at the ends have other kinds
	// and must give no lane, hence the two assignments expected below.
	const long attr[] = {1, 8, 8, 32};
	for (int j = 0; j < 4; ++j)
		T->AddJoint((unsigned short)j, j * 1.0, 0.0, 0.0)->m_nKind = attr[j];
	for (int e = 0; e < 3; ++e)
		T->AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1));
	const char* cases[] = {"DBL-3", "DBR-4", "DLL-1", "TANK-1"};
	for (int c = 0; c < 4; ++c)
	{
		T->m_szLCName.Add(cases[c]);
		T->GetJoint(1)->MakeResultForce(c)->m_vForce.z = 0.61234;
		// Case 0 gets a zero reaction and the others a negative one; both must end up at the small
		// scale 0.001 instead of zero or a reversed load.
		T->GetJoint(2)->MakeResultForce(c)->m_vForce.z = c == 0 ? 0.0 : -1.0;
	}
	CFemModelingCalc fem(s.dm.get(), s.calc.get());
	CFEMManage model;
	fem.MakeMovingLoad(&model);
	// The number after the dash sets the lane factor: 3 gives 0.9, 4 gives 0.75 and 1 gives 1.0.
	const double want[] = {0.9, 0.75, 1.0, 1.0};
	for (int c = 0; c < 4; ++c)
	{
		CMovingLoad* p = model.GetMovingLoad(cases[c]);
		ASSERT_NE(p, nullptr) << cases[c];
		ASSERT_EQ(p->m_Assign.size(), 2u);
		EXPECT_EQ(p->m_Assign[0].m_szLane, "LANE1");
		EXPECT_EQ(p->m_Assign[1].m_szLane, "LANE2");
		EXPECT_DOUBLE_EQ(p->m_Assign[0].m_dFactor[0], want[c]) << cases[c];
		// The reaction is cut to three decimals: 0.61234 becomes 0.612.
		EXPECT_DOUBLE_EQ(p->m_Assign[0].m_dScale, 0.612);
		EXPECT_DOUBLE_EQ(p->m_Assign[1].m_dScale, 0.001);
	}
	EXPECT_EQ(model.GetMovingLoad("DBL-3")->m_Assign[0].m_szClass, "DB24");
	EXPECT_EQ(model.GetMovingLoad("DLL-1")->m_Assign[0].m_szClass, "DL24");
	EXPECT_EQ(model.GetMovingLoad("TANK-1")->m_Assign[0].m_szClass, "TANK");
}

TEST(FemLoads, CombinationIndexAndImpact)
{
	std::vector<long> v;
	// Subsets of 2 out of 4 are written one after another into a flat list, in rising order. Six
	// pairs make 12 entries, and the caller reads them in steps of the subset size.
	CFemModelingCalc::MakeCombinationIndex(2, 4, v);
	EXPECT_EQ(v, (std::vector<long>{0, 1, 0, 2, 0, 3, 1, 2, 1, 3, 2, 3}));
	v.clear();
	CFemModelingCalc::MakeCombinationIndex(3, 4, v);
	EXPECT_EQ(v, (std::vector<long>{0, 1, 2, 0, 1, 3, 0, 2, 3, 1, 2, 3}));
	v.clear();
	CFemModelingCalc::MakeCombinationIndex(4, 4, v);
	EXPECT_EQ(v, (std::vector<long>{0, 1, 2, 3}));
	// The length is given in mm. Both values fit 1 + 15 / (40 + L) with L in metres, held at 1.3:
	// 20 m gives 1 + 15 / 60 = 1.25, while 5 m would give 1.333.
	EXPECT_DOUBLE_EQ(CFemModelingCalc::GetImpactFactor(20000.0), 1.25);
	EXPECT_DOUBLE_EQ(CFemModelingCalc::GetImpactFactor(5000.0), 1.3);
}

TEST(FemLoads, SettlementSubsets)
{
	LoadSetup s;
	s.Make(1);
	s.Calc()->SetSettlement(1);
	hll_input::Settlement(s.Calc()) = 10.0;
	ASSERT_TRUE(s.Build());
	CFEMManage* p4 = s.Model(4);
	ASSERT_EQ(p4->GetLoadCaseSize(), 4);
	const char* sup[] = {"A1", "P1", "P2", "A2"};
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(p4->GetLoadCaseName(i), sup[i]);
	// Same order as the combination index of 2 out of 4, so "2N4" is the pair {1, 2}, that is P1
	// and P2.
	const std::vector<std::vector<CString>> two = {{"A1", "P1"}, {"A1", "P2"}, {"A1", "A2"},
	                                               {"P1", "P2"}, {"P1", "A2"}, {"P2", "A2"}};
	for (int c = 0; c < 6; ++c)
	{
		CString sz;
		sz.Format("2N%d", c + 1);
		CCombo* p = p4->GetCombo(sz);
		ASSERT_NE(p, nullptr) << sz.GetString();
		// A subset's supports settle together: their effects add.
		EXPECT_EQ(p->m_nType, 0);
		EXPECT_EQ(Members(p), two[(size_t)c]);
	}
	for (int c = 1; c <= 4; ++c)
	{
		CString sz;
		sz.Format("3N%d", c);
		EXPECT_NE(p4->GetCombo(sz), nullptr);
	}
	EXPECT_EQ(p4->GetCombo("2N")->m_Member.size(), 6u);
	EXPECT_EQ(p4->GetCombo("3N")->m_Member.size(), 4u);
	CCombo* pSettle = p4->GetCombo(p4->GetComboSize() - 1);
	EXPECT_EQ(pSettle->m_szName, "SETTLE");
	// Type 1, not the additive type 0 of a single subset. The subsets are alternatives, and adding
	// them would count a support repeatedly: A1 alone is in three of the six pairs.
	EXPECT_EQ(pSettle->m_nType, 1);
	EXPECT_EQ(p4->GetCombo("2N")->m_nType, 1);
	EXPECT_EQ(p4->GetCombo("3N1")->m_nType, 0);
	EXPECT_EQ(Members(pSettle), (std::vector<CString>{"A1", "P1", "P2", "A2", "2N", "3N"}));
	// Every girder's elements at a support share its case: a settlement of 10 mm down.
	int nDisp = 0;
	for (long e = 0; e < p4->GetElementSize(); ++e)
		for (long c = 0; c < 4; ++c)
			if (CLoadForce* p = p4->GetElement((WORD)e)->GetLoadForce(c))
				for (int k = 0; k < p->GetDisplaceForceSize(); ++k)
				{
					EXPECT_DOUBLE_EQ(p->GetDisplaceForce(k)->m_vForce.z, -0.01);
					++nDisp;
				}
	// Four girders times four supports. An inner support touches two elements, so the count also
	// shows that its settlement is not entered on both.
	EXPECT_EQ(nDisp, 4 * 4);
}

TEST(FemLoads, LiveCombinationsWithoutWalkways)
{
	for (int bWind : {0, 1})
	{
		LoadSetup s;
		s.Make(1);
		s.Calc()->m_PartTable[0].m_nSoundWall = 1;
		s.Calc()->m_PartTable[0].m_dSoundWall[1] = 2500.0;
		hll_input::IsWindLoad(s.Calc()) = bWind;
		s.Calc()->m_nTank = 1;
		s.Calc()->m_nTankTrailer = 1;
		// The transverse and wind analyses both run before the frame modelling, which takes its
		// wind cases from the solved wind models; Build(false) then avoids repeating the
		// transverse run.
		RunTransverse(*s.dm, *s.calc);
		CFemHLLCalc(s.dm.get(), s.calc.get()).RunWindAnalysis();
		ASSERT_TRUE(s.Build(false));
		CFEMManage* p3 = s.Model(3);
		CCombo* pLast = p3->GetCombo(p3->GetComboSize() - 1);
		EXPECT_EQ(pLast->m_szName, "DESIGN");
		// DESIGN comes last and names other combinations. Without walkways, CAR stands for the
		// traffic, and WINCAR joins it when there is wind.
		EXPECT_EQ(Members(pLast), bWind ? (std::vector<CString>{"CAR", "WINCAR"}) : (std::vector<CString>{"CAR"}));
		EXPECT_EQ(p3->GetCombo("PEOPLE"), nullptr);
		EXPECT_EQ(Members(p3->GetCombo("CAR")), (std::vector<CString>{"DB", "DL", "MTY"}));
		// Each vehicle case has its impact combination of the same name, on
		// the moving-load case (kind 2).
		CCombo* pDB = p3->GetCombo("DBL-1");
		ASSERT_NE(pDB, nullptr);
		EXPECT_EQ(pDB->m_Member[0].m_nKind, 2);
		EXPECT_DOUBLE_EQ(pDB->m_Member[0].m_dFactor, CFemModelingCalc(s.dm.get(), s.calc.get()).GetImpactFactor());
		EXPECT_DOUBLE_EQ(p3->GetCombo("TANK-1")->m_Member[0].m_dFactor, 1.15);
		EXPECT_NE(p3->GetMovingLoad("TRAIL-1"), nullptr);
		if (bWind)
		{
			EXPECT_EQ(p3->GetLoadCaseName(0), "LLWIND");
			EXPECT_EQ(p3->GetLoadCaseName(1), "LRWIND");
			EXPECT_EQ(Members(p3->GetCombo("WIND")), (std::vector<CString>{"LLWIND", "LRWIND"}));
			EXPECT_DOUBLE_EQ(p3->GetCombo("WINCAR")->m_Member[1].m_dFactor, 0.5);
		}
	}
}

// The tank's and the trailer's impact combinations take the impact the deck
// design takes: the stored percentage, 0 % as entered, and the code's 15 %
// where the live-load step left a negative value or none at all.
TEST(FemLoads, MilitaryImpactCombinationsTakeTheDeckDesignsImpact)
{
	const struct
	{
		// The inputs are percentages, so 25 becomes 1.25. Zero is a valid entry and gives 1.0, not
		// the default. NaN needs its own row because it compares false with every number, so a
		// test for negative values alone would let it through.
		double dTank, dTrailer, fTank, fTrailer;
	} cases[] = {{25.0, 30.0, 1.25, 1.30}, {0.0, 0.0, 1.0, 1.0}, {-1.0, std::nan(""), 1.15, 1.15}};
	for (const auto& k : cases)
	{
		LoadSetup s;
		s.Make(1);
		s.Calc()->m_nTank = 1;
		s.Calc()->m_nTankTrailer = 1;
		// Entry 8 holds the tank's impact and entry 15 the trailer's.
		s.Calc()->m_dTank[8] = k.dTank;
		s.Calc()->m_dTank[15] = k.dTrailer;
		ASSERT_TRUE(s.Build());
		CFEMManage* p3 = s.Model(3);
		ASSERT_NE(p3->GetCombo("TANK-1"), nullptr) << k.dTank;
		ASSERT_NE(p3->GetCombo("TRAIL-1"), nullptr) << k.dTrailer;
		EXPECT_DOUBLE_EQ(p3->GetCombo("TANK-1")->m_Member[0].m_dFactor, k.fTank) << k.dTank;
		EXPECT_DOUBLE_EQ(p3->GetCombo("TRAIL-1")->m_Member[0].m_dFactor, k.fTrailer) << k.dTrailer;
	}
}

// The wind switch set on a bridge without noise walls: the wind models have
// no case, so there is no "WIND" and no combination may name it (the solver
// refuses a combination whose member is missing).
TEST(FemLoads, WindSwitchWithoutNoiseWallsAddsNoWindCombination)
{
	LoadSetup s;
	s.Make(1);
	s.Calc()->m_PartTable[0].m_nSoundWall = 0;
	s.Calc()->m_PartTable[1].m_nSoundWall = 0;
	hll_input::IsWindLoad(s.Calc()) = 1;
	RunTransverse(*s.dm, *s.calc);
	CFemHLLCalc(s.dm.get(), s.calc.get()).RunWindAnalysis();
	// The run is marked done although it produced no wind case, so the mark alone does not tell
	// whether wind combinations can be made.
	ASSERT_TRUE(s.Calc()->IsDoneWind());
	ASSERT_TRUE(s.Build(false));
	CFEMManage* p3 = s.Model(3);
	EXPECT_EQ(p3->GetCombo("WIND"), nullptr);
	EXPECT_EQ(p3->GetCombo("WINCAR"), nullptr);
	EXPECT_EQ(p3->GetCombo("PECAWIN"), nullptr);
	for (long k = 0; k < p3->GetComboSize(); ++k)
		for (const auto& m : p3->GetCombo(k)->m_Member)
			if (m.m_nKind == 1)
			{
				EXPECT_NE(p3->GetCombo(m.m_szName), nullptr)
				    << p3->GetCombo(k)->m_szName.GetString() << " names " << m.m_szName.GetString();
			}
	CCombo* pLast = p3->GetCombo(p3->GetComboSize() - 1);
	EXPECT_EQ(pLast->m_szName, "DESIGN");
	// Nor any wind case: no case without a name for the solver input.
	for (long c = 0; c < p3->GetLoadCaseSizeOutOfResult(); ++c)
		EXPECT_FALSE(p3->GetLoadCaseName(c).IsEmpty()) << "case " << c;
}

// Without variable sections one wind model serves the whole bridge: every
// girder element carries half the reaction at its girder's lower joint,
// turned from the cross frame's axes into the frame's, along its length.
TEST(FemLoads, WindFromTheWindModelReactions)
{
	LoadSetup s;
	s.Make(1);
	CCalcData* pCalc = s.Calc();
	pCalc->m_PartTable[0].m_nSoundWall = 1;
	pCalc->m_PartTable[0].m_dSoundWall[0] = 5000.0;
	pCalc->m_PartTable[0].m_dSoundWall[1] = 3000.0;
	pCalc->m_PartTable[0].m_dSoundWall[2] = 250.0;
	hll_input::IsWindLoad(pCalc) = 1;
	CDararIzidurApp* pBridge = s.dm->GetBridge();
	ASSERT_FALSE(pBridge->IsByunDanInBridge());
	{
		CFemHLLCalc hll(s.dm.get(), s.calc.get());
		hll.RunWindAnalysis();
	}
	ASSERT_TRUE(pCalc->IsDoneWind());
	ASSERT_EQ(s.calc->GetSizeWindFemData(), 1);
	ASSERT_TRUE(s.Build()) ;
	CFEMManage* pFEM = s.Model(3);
	CFEMManage* W = s.calc->GetWindFemData(0);
	CFemModelingCalc fem(s.dm.get(), s.calc.get());
	const long nG = pBridge->GetGirdersu();
	bool bLoaded = false;
	for (long w = 0; w < 2; ++w)
	{
		// The wind cases have their own numbers in the frame model, so they are matched by name; w
		// stays the index into the wind model's results.
		const long c = pFEM->GetLoadCaseIndex(W->GetLoadCaseName(w));
		ASSERT_GE(c, 0) << W->GetLoadCaseName(w).GetString();
		for (long e = 0; e < GirderElements(pFEM); ++e)
		{
			const long g = fem.GetGirderNoByElemID(e);
			// The lower joints follow the upper ones: with four girders, girder 0 is at joint 6
			// and girder 3 at joint 9.
			const CVector R = W->GetJoint((WORD)(nG + g + 2))->GetResultForce(w)->m_vForce;
			CLoadForce* p = pFEM->GetElement((WORD)e)->GetLoadForce(c);
			ASSERT_TRUE(p && p->GetTrapForceSize() == 1) << "element " << e;
			const CLoadForceTrap* t = p->GetTrapForce(0);
			// Checking both ends against one value shows that the load is constant along the
			// element.
			for (const CVector& v : {t->m_vForceStt, t->m_vForceEnd})
			{
				// The cross frame's y turns into the frame's x with the sign changed, and its x
				// into y. A reaction of (10, 2, 4) gives (-1, 5, -2).
				EXPECT_NEAR(v.x, -0.5 * R.y, 1e-12) << "element " << e;
				EXPECT_NEAR(v.y, 0.5 * R.x, 1e-12) << "element " << e;
				EXPECT_NEAR(v.z, -0.5 * R.z, 1e-12) << "element " << e;
			}
			// At least one reaction must differ from zero, otherwise the comparisons above would
			// pass on an unloaded model.
			bLoaded = bLoaded || std::fabs(R.x) > 1e-6;
		}
	}
	EXPECT_TRUE(bLoaded);
}

// A reopened project keeps its solved wind models but not the mark of the
// run: rebuilding its frame model still takes the wind cases and their
// combinations.  Wind models without results give neither.
TEST(FemLoads, WindOfAReopenedProjectIsKeptOnRebuild)
{
	LoadSetup s;
	s.Make(1);
	CCalcData* pCalc = s.Calc();
	pCalc->m_PartTable[0].m_nSoundWall = 1;
	pCalc->m_PartTable[0].m_dSoundWall[0] = 5000.0;
	pCalc->m_PartTable[0].m_dSoundWall[1] = 3000.0;
	pCalc->m_PartTable[0].m_dSoundWall[2] = 250.0;
	hll_input::IsWindLoad(pCalc) = 1;
	RunTransverse(*s.dm, *s.calc);
	CFemHLLCalc(s.dm.get(), s.calc.get()).RunWindAnalysis();
	ASSERT_TRUE(pCalc->IsDoneWind());
	ASSERT_EQ(s.calc->GetSizeWindResult(), s.calc->GetSizeWindFemData());
	CFEMManage* W = s.calc->GetWindFemData(0);
	ASSERT_GE(W->GetLoadCaseSizeOutOfResult(), 2);

	// Clears just the mark and leaves the solved models in place, which is the state of a reopened
	// project.
	pCalc->SetDoneWind(0);
	ASSERT_TRUE(s.Build(false));
	CFEMManage* p3 = s.Model(3);
	for (long w = 0; w < 2; ++w)
		EXPECT_GE(p3->GetLoadCaseIndex(W->GetLoadCaseName(w)), 0) << W->GetLoadCaseName(w).GetString();
	EXPECT_NE(p3->GetCombo("WIND"), nullptr);
	EXPECT_NE(p3->GetCombo("WINCAR"), nullptr);

	// The wind model and its case names remain, but without results there is nothing to take loads
	// from, so the rebuild must drop the cases and the combinations.
	W->RemoveResultData();
	ASSERT_TRUE(s.Build(false));
	// Fetched again after the rebuild instead of relying on the earlier pointer.
	p3 = s.Model(3);
	for (long w = 0; w < 2; ++w)
		EXPECT_LT(p3->GetLoadCaseIndex(W->GetLoadCaseName(w)), 0) << W->GetLoadCaseName(w).GetString();
	EXPECT_EQ(p3->GetCombo("WIND"), nullptr);
	EXPECT_EQ(p3->GetCombo("WINCAR"), nullptr);
}
