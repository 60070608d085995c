// The deck slab sheet of the check list on the plate-girder sample bridge:
// the design-code path with the deck design results set by each case, the
// empirical table, and the prestressed path with its maps injected.

#include "VelmoOutCalc/checklist/tests/CheckListFloorFixture.h"

#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"

#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/SlabApp.h>

namespace checklist_floor
{
namespace rec = deck_record;

class CheckListDeckDesignCode : public FloorBook
{
protected:
	void SetUp() override
	{
		FloorBook::SetUp();
		Bridge()->SetTendonOn(FALSE);
		dm.GetOwnGlobalOption()->SetSlabCentDesignMethod(0);
		Calc()->m_dFy = 400.0;
	}
	// The verdict of the first line whose check is written in B.
	std::string Verdict(const char* szCheck)
	{
		const long r = FindRow("B", szCheck);
		EXPECT_GT(r, 0) << szCheck;
		return Cell("AL", r);
	}
};

// The code's least thickness of 220 mm passes itself; below it, or below
// the required thickness, the slab fails.
TEST_F(CheckListDeckDesignCode, ThicknessPassesFrom220mmWhenItReachesTheRequiredThickness)
{
	struct Case
	{
		double dUsed, dNeed;
		const char* szVerdict;
	};
	const Case kCases[] = {{220.0, 0.0, "O.K."},   {219.0, 0.0, "N.G."},   {220.0, 300.0, "N.G."},
	                       {240.0, 230.0, "O.K."}, {240.0, 240.0, "O.K."}, {240.0, 250.0, "N.G."}};
	for (const Case& k : kCases)
	{
		Bridge()->m_dSlab[1] = k.dUsed;
		rec::ThickMin(Calc(), 0) = k.dNeed;
		pFloor->WriteFloorCheck();
		EXPECT_EQ(Verdict("바닥판 최소두께검토"), k.szVerdict) << k.dUsed << " against " << k.dNeed;
	}
	const long r = FindRow("B", "바닥판 최소두께검토");
	const std::string R = std::to_string(r);
	EXPECT_EQ(Formula("AL", r), "=IF(AF" + R + ">=220,IF(S" + R + ">AF" + R + ",\"N.G.\",\"O.K.\"),\"N.G.\")");
}

TEST_F(CheckListDeckDesignCode, AreasAndCrackWidthPassAtEquality)
{
	rec::MainSpacing(Calc(), 0) = 125.0;
	rec::AsReq(Calc(), 0) = 1000.0;
	rec::AsMain(Calc(), 0, 2) = 1000.0;
	// The slab end holds the general main bars and the end bars between
	// them: 1,000 + 1,000 reach twice the required 1,000.
	rec::AsEnd(Calc(), 0, 2) = 1000.0;
	maps.crack = {{"CRACK_W", 0.2}, {"CRACK_Wa", 0.2}};
	pFloor->WriteFloorCheck();
	EXPECT_EQ(Verdict("바닥판 철근량 검토"), "O.K.");
	EXPECT_EQ(Verdict("바닥판 단부보강 검토"), "O.K.");
	EXPECT_EQ(Cell("AF", FindRow("B", "바닥판 단부보강 검토")), "2000.000");
	// ω ≤ ωa: a width equal to the allowable passes, as the deck report has it.
	const long rCrack = FindRow("H", "균열검토");
	EXPECT_EQ(Cell("AL", rCrack), "O.K.");
	const std::string R = std::to_string(rCrack);
	EXPECT_EQ(Formula("AL", rCrack), "=IF(AF" + R + ">S" + R + ",\"N.G.\",\"O.K.\")");

	rec::AsMain(Calc(), 0, 2) = 999.9;
	maps.crack = {{"CRACK_W", 0.201}, {"CRACK_Wa", 0.2}};
	pFloor->WriteFloorCheck();
	EXPECT_EQ(Verdict("바닥판 철근량 검토"), "N.G.");
	EXPECT_EQ(Verdict("바닥판 단부보강 검토"), "N.G.");  // 1,999.9 short of 2,000
	EXPECT_EQ(Cell("AL", rCrack), "N.G.");
	EXPECT_EQ(Cell("S", rCrack), "0.200");
	EXPECT_EQ(Cell("AF", rCrack), "0.201");
}

// A crack width needs main bars (a spacing) and an allowable (an exposure
// the design options know): without either the line names what is missing
// and fails, instead of passing a width of 0 or failing against 0 unsaid.
TEST_F(CheckListDeckDesignCode, CrackLineWithoutBarsOrAllowableNamesItAndFails)
{
	struct Case
	{
		double dSpacing, dW, dWa;
		const char *szWa, *szW, *szVerdict;
	};
	const Case kCases[] = {
	    {0.0, 0.0, 0.2, "0.200", "주철근 간격 없음", "N.G."},
	    {125.0, 0.15, 0.0, "노출환경 입력 없음", "0.150", "N.G."},
	    {0.0, 0.0, 0.0, "노출환경 입력 없음", "주철근 간격 없음", "N.G."},
	    {125.0, 0.15, 0.2, "0.200", "0.150", "O.K."},
	};
	for (const Case& k : kCases)
	{
		rec::MainSpacing(Calc(), 0) = k.dSpacing;
		maps.crack = {{"CRACK_W", k.dW}, {"CRACK_Wa", k.dWa}};
		pFloor->WriteFloorCheck();
		const long r = FindRow("H", "균열검토");
		ASSERT_GT(r, 0);
		EXPECT_EQ(Cell("S", r), k.szWa) << k.dSpacing << " " << k.dWa;
		EXPECT_EQ(Cell("AF", r), k.szW) << k.dSpacing << " " << k.dWa;
		EXPECT_EQ(Cell("AL", r), k.szVerdict) << k.dSpacing << " " << k.dWa;
	}
}

// Mu beyond φ·1.7·fck·b·d²/4 (d 200, b 1,000, φ 0.85, fck ≤ 35: at most 506
// kN·m): no area of steel carries it, the design leaves a required area of 0,
// and the sheet says the section is too small and fails both bar lines.
TEST_F(CheckListDeckDesignCode, OverloadedSectionFailsTheBarLinesAndSaysWhy)
{
	ASSERT_LE(Calc()->m_dFck, 35.0);
	rec::WidthUnit(Calc(), 0) = 1000.0;
	rec::DepthD(Calc(), 0) = 200.0;
	rec::PhiBending(Calc()) = 0.85;
	rec::MomentUltimate(Calc(), 0) = 800.0e6;
	rec::AsReq(Calc(), 0) = 0.0;
	rec::AsMain(Calc(), 0, 2) = 3000.0;
	rec::AsEnd(Calc(), 0, 2) = 6000.0;
	pFloor->WriteFloorCheck();
	EXPECT_EQ(Verdict("바닥판 철근량 검토"), "N.G.");
	EXPECT_EQ(Verdict("바닥판 단부보강 검토"), "N.G.");
	EXPECT_EQ(Cell("L", FindRow("B", "바닥판 철근량 검토")), "단면부족(Mu>φMn,max)");

	rec::MomentUltimate(Calc(), 0) = 100.0e6;
	rec::AsReq(Calc(), 0) = 1500.0;
	pFloor->WriteFloorCheck();
	EXPECT_EQ(Verdict("바닥판 철근량 검토"), "O.K.");
}

// The sheet shows the areas of the rebar check its crack check has just run,
// not those a former pass left stored (a project reopened shows the same).
TEST_F(CheckListDeckDesignCode, AreasAreThoseOfTheRebarCheckRunForTheSheet)
{
	rec::AsReq(Calc(), 0) = 1046.0;  // stored by an earlier pass
	rec::AsMain(Calc(), 0, 2) = 2292.0;
	maps.onCrack = [this](long nPart) {
		if (nPart == 0)
			rec::AsReq(Calc(), 0) = 1028.17;
	};
	pFloor->WriteFloorCheck();
	const long r = FindRow("B", "바닥판 철근량 검토");
	EXPECT_EQ(Cell("S", r), "1028.170");
}

TEST_F(CheckListDeckDesignCode, EditingTheRequiredAreaBelowTheProvidedTurnsTheVerdict)
{
	rec::AsReq(Calc(), 0) = 1200.0;
	rec::AsMain(Calc(), 0, 2) = 1000.0;
	pFloor->WriteFloorCheck();
	const long r = FindRow("B", "바닥판 철근량 검토");
	ASSERT_EQ(Cell("AL", r), "N.G.");
	xl.SetXL(checklist_cells::CellAt("S", r), "900", 0);
	xl.Recalculate();
	EXPECT_EQ(Cell("AL", r), "O.K.");
}

TEST_F(CheckListDeckDesignCode, TminTextFollowsTheYieldStrength)
{
	pFloor->WriteFloorCheck();
	EXPECT_EQ(Cell("L", FindRow("H", "처짐검토", 0)), "바닥판의 사용두께가 Tmin = L/10 =");
	EXPECT_EQ(Cell("L", FindRow("H", "처짐검토", 2)), "바닥판의 사용두께가 Tmin = L/28 =");

	Calc()->m_dFy = 350.0;
	pFloor->WriteFloorCheck();
	EXPECT_EQ(Cell("L", FindRow("H", "처짐검토", 1)), "사용두께가 Tmin=L/10×(0.43+350/700)");
	EXPECT_EQ(Cell("L", FindRow("H", "처짐검토", 2)), "사용두께가 Tmin=L/28×(0.43+350/700)");
}

TEST_F(CheckListDeckDesignCode, DeflectionCellSaysWhetherTheDeflectionIsToBeComputed)
{
	// A slab exactly Tmin thick needs no deflection computed, Tmin judged
	// as printed (3 decimals); only a thinner one does.
	Bridge()->m_dSlab[1] = 250.0;
	const struct
	{
		double dTmin;
		const char* szVerdict;
	} cases[] = {
	    {250.1, " 이하이므로 처짐검토 필요."},
	    {250.0, " 이상이므로 처짐검토 필요없음."},
	    {250.0004, " 이상이므로 처짐검토 필요없음."},
	    {249.0, " 이상이므로 처짐검토 필요없음."},
	};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.dTmin);
		maps.dDroop = k.dTmin;
		pFloor->WriteFloorCheck();
		const long r = FindRow("H", "처짐검토");
		EXPECT_EQ(Cell("AE", r), k.szVerdict);
		EXPECT_EQ(FontColor("AE", r), checklist_cells::kRed);
	}
}

// The empirical method writes its table after the slab parts; the centre
// part is left out when either overhang is too long for the method.  The
// overhangs (1,200 and 1,300 less half the web) decide it against 3 x the
// slab thickness with the barriers of the sample bridge.
TEST_F(CheckListDeckDesignCode, EmpiricalTableFollowsThePartsTheOverhangsAllow)
{
	CCalcGeneral general(&dm);
	Bridge()->m_dSlab[3] = 0.0;
	struct Case
	{
		long nMethod;
		double dSlab;
		int nLeft, nRight;
		long nCentreParts, nTables;
	};
	const Case kCases[] = {{1, 450.0, 0, 0, 1, 1}, {1, 420.0, 0, 1, 0, 1}, {0, 420.0, 0, 1, 1, 0}};
	for (const Case& k : kCases)
	{
		dm.GetOwnGlobalOption()->SetSlabCentDesignMethod(k.nMethod);
		Bridge()->m_dSlab[1] = k.dSlab;
		ASSERT_EQ(general.CheckExperienceDesign(1), k.nLeft) << k.dSlab;
		ASSERT_EQ(general.CheckExperienceDesign(0), k.nRight) << k.dSlab;
		ASSERT_TRUE(xl.NewXL());  // each case on an empty sheet, as the driver gives it
		pFloor->WriteFloorCheck();
		SCOPED_TRACE(k.dSlab);
		EXPECT_EQ(CountRows("A", "좌측 캔틸레버부"), 1);
		EXPECT_EQ(CountRows("A", "우측 캔틸레버부"), 1);
		EXPECT_EQ(CountRows("A", "중앙부 바닥판"), k.nCentreParts);
		EXPECT_EQ(CountRows("A", "중앙부 바닥판 (경험적 설계법)"), k.nTables);
		const long rInner = FindRow("A", "내부 지점부 교축방향 철근 검토");
		const long rTable = FindRow("A", "중앙부 바닥판 (경험적 설계법)");
		const long rLastPart = FindRow("A", k.nCentreParts ? "중앙부 바닥판" : "우측 캔틸레버부");
		if (k.nTables)
		{
			EXPECT_GT(rTable, rLastPart);
			EXPECT_GT(rInner, rTable);
		}
		else
			EXPECT_GT(rInner, rLastPart);
	}
}

TEST_F(CheckListDeckDesignCode, PerimeterRatioPassesAtTheLeastRatio)
{
	// The ratio is judged as it prints, to 4 decimals: 0.00449 reads
	// 0.0045 and passes, 0.00444 reads 0.0044 and fails.
	const struct
	{
		double dRatio;
		const char *szShown, *szVerdict;
	} kCases[] = {{0.0045, "0.0045", "O.K."},
	              {0.00449, "0.0045", "O.K."},
	              {0.00444, "0.0044", "N.G."},
	              {0.0046, "0.0046", "O.K."}};
	for (const auto& k : kCases)
	{
		rec::PerimeterInner(Calc()) = k.dRatio;
		pFloor->WriteFloorCheck();
		EXPECT_EQ(Verdict("주장률 검토"), k.szVerdict) << k.dRatio;
		EXPECT_EQ(Cell("AF", FindRow("B", "주장률 검토")), k.szShown) << k.dRatio;
	}
}

// The bars over the interior supports reach 2 % of the concrete when they
// provide at least that area, as the deck report judges them; without a
// slab thickness nothing is required, and the line names it and fails.
TEST_F(CheckListDeckDesignCode, InnerSupportBarsPassAtTwoPercentAndNeedTheSlabThickness)
{
	struct Case
	{
		double dReq, dUsed;
		const char *szReq, *szVerdict;
	};
	const Case kCases[] = {{500.0, 500.0, "500.000", "O.K."},
	                       {500.0, 499.0, "500.000", "N.G."},
	                       {500.0, 600.0, "500.000", "O.K."},
	                       {0.0, 600.0, "바닥판 두께 없음", "N.G."}};
	rec::ISupSpacing(Calc(), 0) = 150.0;
	rec::ISupSpacing(Calc(), 1) = 150.0;
	for (const Case& k : kCases)
	{
		rec::AsReqInner(Calc()) = k.dReq;
		rec::AsInnerTotal(Calc()) = k.dUsed;
		pFloor->WriteFloorCheck();
		const long r = FindRow("B", "철근량 검토");
		ASSERT_GT(r, 0);
		EXPECT_EQ(Cell("S", r), k.szReq) << k.dReq << " against " << k.dUsed;
		EXPECT_EQ(Cell("AL", r), k.szVerdict) << k.dReq << " against " << k.dUsed;
	}
}

// The bars over the interior supports count only with both layers given,
// as the deck report has it: a layer without its spacing is named and the
// check fails, whatever area the other layer provides.
TEST_F(CheckListDeckDesignCode, InnerSupportBarsNeedBothLayers)
{
	struct Case
	{
		double dTop, dBottom;
		const char *szUsed, *szVerdict;
	};
	const Case kCases[] = {{0.0, 150.0, "상면 철근 간격 없음", "N.G."},
	                       {150.0, 0.0, "하면 철근 간격 없음", "N.G."},
	                       {150.0, 150.0, "600.000", "O.K."}};
	rec::AsReqInner(Calc()) = 500.0;
	rec::AsInnerTotal(Calc()) = 600.0;
	for (const Case& k : kCases)
	{
		rec::ISupSpacing(Calc(), 0) = k.dTop;
		rec::ISupSpacing(Calc(), 1) = k.dBottom;
		pFloor->WriteFloorCheck();
		const long r = FindRow("B", "철근량 검토");
		ASSERT_GT(r, 0);
		EXPECT_EQ(Cell("AF", r), k.szUsed) << k.dTop << " " << k.dBottom;
		EXPECT_EQ(Cell("AL", r), k.szVerdict) << k.dTop << " " << k.dBottom;
	}
}

// ---- the empirical rebar table ----

class CheckListDeckEmpirical : public CheckListDeckDesignCode
{
protected:
	void SetUp() override
	{
		CheckListDeckDesignCode::SetUp();
		dm.GetOwnGlobalOption()->SetSlabCentDesignMethod(1);
		Bridge()->m_dSlab[1] = 450.0;
		Bridge()->m_dSlab[3] = 200.0;  // t_c 250
		rec::BarGrade(Calc()) = "H";
		// Top layer (the empirical bars) D13 + D16, bottom layer (the
		// general-zone bars) D22 + D22, both at 250.
		rec::EmpTopIndex(Calc(), 0) = 0;  // D13
		rec::EmpTopIndex(Calc(), 1) = 1;  // D16
		rec::EmpTopSpacing(Calc()) = 250.0;
		rec::BarIndex(Calc(), 2, rec::kMainGen1) = 3;  // D22
		rec::BarIndex(Calc(), 2, rec::kMainGen2) = 3;
		rec::MainSpacing(Calc(), 2) = 250.0;
		pFloor->WriteFloorCheck();
		r0 = FindRow("A", "중앙부 바닥판 (경험적 설계법)") + 1;
	}
	long r0 = 0;
};

TEST_F(CheckListDeckEmpirical, RequirementsComeFromTheCentreSlabThickness)
{
	ASSERT_GT(r0, 1);
	EXPECT_EQ(Cell("B", r0), "위    치");
	for (long r : {r0 + 1, r0 + 4, r0 + 7, r0 + 9})
		EXPECT_EQ(Cell("R", r), "250000") << r;
	EXPECT_EQ(Cell("Z", r0 + 4), "1000.0");
	EXPECT_EQ(Cell("Z", r0 + 1), "750.0");
	// Two D13 and D16 bars at 250 per metre of slab.
	EXPECT_EQ(Cell("Z", r0 + 2), "506.8");
	EXPECT_EQ(Cell("Z", r0 + 3), "794.4");
	EXPECT_EQ(Cell("R", r0 + 2), "H");
	EXPECT_EQ(Cell("S", r0 + 2), "13");
	const std::string sTop = "Z" + std::to_string(r0 + 2) + "+Z" + std::to_string(r0 + 3);
	EXPECT_EQ(Formula("AF", r0 + 1),
	          "=IF(AND(" + sTop + ">0," + sTop + ">=Z" + std::to_string(r0 + 1) + "),\"O.K\",\"N.G\")");
	EXPECT_EQ(Cell("AF", r0 + 1), "O.K");  // 1301.2 against 750
	// The closing line: the concrete area of the strip.
	EXPECT_EQ(Cell("X", r0 + 16), "250000");
}

TEST_F(CheckListDeckEmpirical, EndRequirementRefersToTheBottomMainRequirement)
{
	EXPECT_EQ(Formula("R", r0 + 11), "=Z" + std::to_string(r0 + 4));
	EXPECT_EQ(Cell("Z", r0 + 11), "2000.0");
	EXPECT_EQ(Formula("R", r0 + 14), "=Z" + std::to_string(r0 + 9));
	// Editing the bottom main requirement moves the end requirement with it.
	xl.SetXL(checklist_cells::CellAt("V", r0 + 4), "0.5%", 0);
	xl.Recalculate();
	EXPECT_EQ(Cell("Z", r0 + 11), "2500.0");
}

// The slab end holds the bottom bars that run on through it beside its own:
// the end verdicts add the bottom bar lines, as the deck design judges them.
TEST_F(CheckListDeckEmpirical, EndVerdictsCountTheBottomBarsThatRunThroughTheEnd)
{
	auto row = [](long r) { return std::to_string(r); };
	const std::string sMain = "Z" + row(r0 + 12) + "+Z" + row(r0 + 13) + "+Z" + row(r0 + 5) + "+Z" + row(r0 + 6);
	EXPECT_EQ(Formula("AF", r0 + 11), "=IF(AND(" + sMain + ">0," + sMain + ">=Z" + row(r0 + 11) + "),\"O.K\",\"N.G\")");
	const std::string sDist = "Z" + row(r0 + 15) + "+Z" + row(r0 + 10);
	EXPECT_EQ(Formula("AF", r0 + 14), "=IF(AND(" + sDist + ">0," + sDist + ">=Z" + row(r0 + 14) + "),\"O.K\",\"N.G\")");
	EXPECT_EQ(Cell("AD", r0 + 11), "(일반부 포함)");
	// End bars D13 + D13 at 300 (844.7 mm²) fail 2000 alone and pass with
	// the bottom bars D22 + D22 at 250 (3096.8 mm²).
	rec::BarIndex(Calc(), 2, rec::kMainEnd1) = 0;
	rec::BarIndex(Calc(), 2, rec::kMainEnd2) = 0;
	rec::EndMainSpacing(Calc(), 2) = 300.0;
	pFloor->WriteFloorCheck();
	r0 = FindRow("A", "중앙부 바닥판 (경험적 설계법)") + 1;
	EXPECT_EQ(Cell("AF", r0 + 11), "O.K");
}

// A bar index outside the standard sizes (no bar chosen) adds no area: the
// top main bars are then the D13 alone, which falls short of 0.3 %.
TEST_F(CheckListDeckEmpirical, BarOutsideTheStandardSizesAddsNoArea)
{
	rec::EmpTopIndex(Calc(), 1) = 8;
	pFloor->WriteFloorCheck();
	r0 = FindRow("A", "중앙부 바닥판 (경험적 설계법)") + 1;
	EXPECT_EQ(Cell("S", r0 + 3), "-");
	EXPECT_EQ(Cell("Z", r0 + 3), "0.0");
	EXPECT_EQ(Cell("Z", r0 + 2), "506.8");
	EXPECT_EQ(Cell("AF", r0 + 1), "N.G");  // 506.8 against 750
}

// Without a slab thickness (the haunch takes the whole slab) the ratios
// require nothing: every requirement names the missing thickness and fails,
// and no cell shows a spreadsheet error.
TEST_F(CheckListDeckEmpirical, RequirementsWithoutSlabThicknessNameItAndFail)
{
	Bridge()->m_dSlab[3] = 450.0;  // t_c 0
	pFloor->WriteFloorCheck();
	r0 = FindRow("A", "중앙부 바닥판 (경험적 설계법)") + 1;
	ASSERT_GT(r0, 1);
	for (long r : {r0 + 1, r0 + 4, r0 + 7, r0 + 9, r0 + 11, r0 + 14})
	{
		EXPECT_EQ(Cell("R", r), "두께 없음") << r;
		EXPECT_EQ(Cell("Z", r), "-") << r;
		EXPECT_EQ(Cell("AF", r), "N.G") << r;
	}
	// The bars laid still show their areas.
	EXPECT_EQ(Cell("Z", r0 + 2), "506.8");
}

TEST_F(CheckListDeckEmpirical, FrameLeavesTheRowWhereItWas)
{
	pFloor->m_nRow = 200;
	pFloor->WriteEmpiricalTableFrame();
	EXPECT_EQ(pFloor->m_nRow, 200);
	EXPECT_EQ(Cell("G", 201), "상면철근");
	EXPECT_EQ(Cell("B", 211), "단부보강철근");
	EXPECT_TRUE(report_test::IsMerged(xl, 200, 1, 205, 5));  // "주 철 근" over six rows
}

TEST(CheckListBarArea, AreaByDiameter)
{
	struct Case
	{
		unsigned nDia;
		double dArea;
	};
	const Case kCases[] = {{10, 71.33}, {13, 126.7}, {16, 198.6}, {19, 286.5}, {22, 387.1}, {25, 506.7},
	                       {29, 642.4}, {32, 794.2}, {35, 956.6}, {20, -1.0},  {0, -1.0}};
	for (const Case& k : kCases)
		EXPECT_DOUBLE_EQ(GetRebarAreaByDia(k.nDia), k.dArea) << k.nDia;
}

}  // namespace checklist_floor
