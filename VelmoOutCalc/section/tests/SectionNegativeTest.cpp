// The negative-moment chain of a plate-girder section: the load blocks on
// the section of steel and deck bars, the allowables of the combined-stress
// block, the yield checks and the flange outstands.  The test writes the
// cells the section data and the combination tables would write, runs the
// blocks in the driver's order and reads the recalculated book.
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/section/XLSectionCheck.h"
#include "VelmoCalc/stress/AllowStress.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoOutCalc/section/tests/SectionSampleSheet.h"
#include "VelmoOutCalc/section/tests/SectionSheetProbe.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/tests/GirderFixture.h>
#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace section_negative_test
{

class CNegativeUnderTest : public CXLSectionCheck
{
public:
	using CXLSectionCheck::CXLSectionCheck;
	using CXLSectionCheck::ComposeStress;
	using CXLSectionCheck::NegativeCombinationStress;
	using CXLSectionCheck::NegativeCreep;
	using CXLSectionCheck::NegativeDryShrink;
	using CXLSectionCheck::NegativeLiveLoad;
	using CXLSectionCheck::NegativePoseCompose;
	using CXLSectionCheck::NegativeSafetyCheck;
	using CXLSectionCheck::NegativeTemperature;
	using CXLSectionCheck::NegativeWindLoad;

	// Where the combination tables were asked to start and where they left
	// the row.
	void CombinationStressTable(long nG, double dSta, int bPositive) override
	{
		m_nTableRow = m_nRow;
		m_bTablePositive = bPositive;
		if (m_bTables)
			CXLSectionCheck::CombinationStressTable(nG, dSta, bPositive);
		m_nTableEnd = m_nRow;
	}
	long m_nTableRow = 0, m_nTableEnd = 0;
	int m_bTablePositive = -1;
	// Off where a test writes the allowables without the load blocks the
	// tables read.
	bool m_bTables = true;
};

const char* const kSteelTitle = "(1) 1차 고정하중(강재자중)에 의한 응력";

class SectionNegativeTest : public section_sheet_probe::SampleSheet<CNegativeUnderTest>
{
protected:
	void SetUp() override
	{
		OpenSample();
		dm.GetCalcData()->SetWindLoad(0);
	}
	void TearDown() override
	{
		// No formula was built from a name nobody entered.
		EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
	}

	void SetWind(bool bWind) { dm.GetCalcData()->SetWindLoad(bWind ? 1 : 0); }

	// The steel of the upper flange, lower flange and web of girder 0.
	void SetGrades(const char* szUp, const char* szLo, const char* szWeb)
	{
		const double thick[] = {20, 30, 12};
		section_sheet_probe::SetGirderGrades(dm, kSta, szUp, szLo, szWeb, thick);
	}

	// A new book holding the section's input cells in column AD.
	void NewSection(std::map<std::string, double> over = {})
	{
		ASSERT_TRUE(xl.NewXL());
		xl.SetActiveSheet("Sheet1");
		pCell->ClearCellNames();
		pWriter->m_pXL = &xl;
		pWriter->m_nRow = 1;
		pWriter->m_arrTitle.RemoveAll();
		pWriter->m_arrTitle.Add(kSteelTitle);
		std::vector<std::pair<std::string, double>> in = {
		    {"TOTAL_AS", 40000}, {"UP_REBAR_AS", 5000}, {"DN_REBAR_AS", 5000}, {"AR", 10000},
		    {"UPPER_PIBOK", 50}, {"LOWER_PIBOK", 50}, {"SLAB_T1", 250}, {"SLAB_B1", 2000}, {"HUNCH", 50},
		    {"UP_FLANGE_H", 20}, {"UP_FLANGE_T1", 20}, {"DN_FLANGE_T1", 30}, {"WEB_H1", 1800}, {"WEB_T1", 12},
		    {"WEB_AS", 21600}, {"YSU", 1000}, {"IS", 2.0e10}, {"PRE_K", 6.0e6}, {"N", 8}, {"MSC", -1000},
		    {"SSC", 200}, {"MSCT", 0}, {"MV", -800}, {"SV", 150}, {"MVT", 0}, {"MW", -300}, {"SW", 40},
		    {"MWT", 0}, {"RC_SLAB_AS", 500000}, {"RC_SLAB_IX", 2.6041667e9}, {"CREEP", 2}, {"ES", 200000},
		    {"EC", 25000}, {"EPSILONS", 0.0002}, {"ALPHA", 0.000012}, {"TEMPARATURE", 10},
		    {"UP_FLANGE_W1", 400}, {"DN_FLANGE_W1", 500}, {"WEB_H", 1800}, {"CROSSBEAM_TERM", 5000},
		    {"Hy_Pos_R", 0.98},
		    // The steel stage and the shear block the tables read.
		    {"FSU", -20}, {"FSL", 15}, {"A", 5}, {"FW", 8}, {"FW_W", 6}, {"FW_WL", 7}, {"FW_DN", 8}, {"FW_W_DN", 6}, {"FW_WL_DN", 7},
		    {"SHEAR_WEB", 44},
		    {"ASHEAR", 110}};
		long r = 1;
		for (auto& [name, v] : in)
		{
			const auto it = over.find(name);
			pCell->SetXLNumber(&xl, it != over.end() ? it->second : v, &r, "AD", "AD", 1, 3, 9, 0, 6, name.c_str(),
			                   9);
		}
		for (const char* name : {"STEELTYPEUP_LEFT", "STEELTYPEUP_RIGHT", "STEELTYPELO_LEFT", "STEELTYPELO_RIGHT"})
			pCell->SetXLText(&xl, grade[name].c_str(), &r, "AD", "AD", 1, 3, 9, 0, 6, name, 0);
		pCell->ResetUnknownCellRefCount();
	}

	void RunLoads()
	{
		pWriter->NegativePoseCompose(0, kSta);
		pWriter->NegativeLiveLoad(0, kSta);
		pWriter->NegativeWindLoad(0, kSta);
		pWriter->NegativeCreep(0, kSta);
		pWriter->NegativeDryShrink(0, kSta);
		pWriter->NegativeTemperature(0, kSta);
		// The fixture has no influence-line model, so the creep block writes
		// K = 1; the hand-worked values below take K = 0 (creep and
		// shrinkage: the secondary moments -Mφ and -Mv2; temperature: the
		// bars' own part with the secondary moment -Mvt), the moments'
		// share is checked with K = 0.5.
		xl.SetXL(pCell->GetCellRef("K"), "0", 0);
	}

	// The acting stresses the combination tables enter, as formulas of the
	// load blocks (bars: dead + live; steel: the given steel-alone stress
	// and dead + live).
	void WriteTableStresses(double dSteelUpper1, double dSteelLower1)
	{
		long r = 400;
		auto put = [&](const char* name, const std::string& f) {
			pCell->SetXLText(&xl, f.c_str(), &r, "AF", "AF", 1, 3, 9, 0, 6, name, 3);
		};
		auto ref = [&](const char* n) { return std::string(pCell->GetCellRef(n)); };
		put("ACT_UPPER_123", "=" + ref("FVRU") + "+" + ref("FVRU_LIVE"));
		pCell->SetXLNumber(&xl, dSteelUpper1, &r, "AF", "AF", 1, 3, 9, 0, 6, "STEEL_ACT_UPPER_1", 3);
		put("STEEL_ACT_UPPER_123", "=" + ref("STEEL_ACT_UPPER_1") + "+" + ref("FVSU") + "+" + ref("FVSU_LIVE"));
		pCell->SetXLNumber(&xl, dSteelLower1, &r, "AF", "AF", 1, 3, 9, 0, 6, "STEEL_ACT_LOWER_1", 3);
		put("STEEL_ACT_LOWER_123", "=" + ref("STEEL_ACT_LOWER_1") + "+" + ref("FVSL") + "+" + ref("FVSL_LIVE"));
	}

	CXLValue Value(const std::string& ref) { return section_sheet_probe::ValueAt(xl, ref); }
	double Number(const char* name)
	{
		const CXLValue v = Value(std::string(pCell->GetCellRef(name)));
		EXPECT_TRUE(v.IsNumber()) << name;
		return v.m_dNumber;
	}
	std::string Shown(const char* name) { return std::string(xl.GetXL(pCell->GetCellRef(name))); }
	std::string Text(const std::string& cell) { return std::string(xl.GetXL(cell.c_str())); }
	std::string FormulaAt(const std::string& ref) { return section_sheet_probe::FormulaAt(xl, ref); }
	long RowOf(const char* name)
	{
		const std::string ref(pCell->GetCellRef(name));
		size_t i = 0;
		while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z')
			++i;
		return std::atol(ref.c_str() + i);
	}
	long FindRow(const std::string& col, const std::string& text, long from = 1)
	{
		for (long r = from; r < 600; ++r)
			if (Text(col + std::to_string(r)) == text)
				return r;
		return 0;
	}
	std::vector<std::string> Titles()
	{
		std::vector<std::string> t;
		for (long i = 0; i < pWriter->m_arrTitle.GetSize(); ++i)
			t.emplace_back(pWriter->m_arrTitle[i]);
		return t;
	}

	static constexpr double kSta = 20000.0;
	std::map<std::string, std::string> grade = {
	    {"STEELTYPEUP_LEFT", "SM490"}, {"STEELTYPEUP_RIGHT", ""}, {"STEELTYPELO_LEFT", "SM490"},
	    {"STEELTYPELO_RIGHT", ""}};
};

TEST_F(SectionNegativeTest, LoadBlocksGiveTheHandWorkedValues)
{
	NewSection();
	RunLoads();
	xl.Recalculate();
	const struct
	{
		const char* name;
		double expected;
	} cases[] = {
	    {"AV", 50000},       {"D", 1155},          {"DR", 924},          {"DS", 231},
	    {"YVRU", 999},       {"YVRL", 849},        {"YVSU", 769},        {"YVSL", -1081},
	    // Irv = Is + As·ds² + Aru·Yvru² + Arl·Yvrl²: each bar layer about the
	    // neutral axis, 5.625e7 more than the layers lumped at dr.
	    {"IRV", 3.072845e10}, {"FVRU", -32.5106},  {"FVSL", 35.1791},    {"POST_K", 1.3080833e9},
	    {"TAU_SV", 9.259},   {"FVRU_LIVE", -26.0085}, {"N1", 12},         {"DVC", 450.732},
	    // Msc hogging: the deck is in tension, Nc < 0, and does not creep.
	    {"NC", -532903.6},   {"P_PI", 0.0},        {"FVRU1", 0.0},       {"N2", 16},           {"P2", 1.25e6},
	    {"FVRU2", -26.35069},   {"ET", 0.00012},      {"P1", 1.5e6},        {"PRT", 2.4e5},
	    {"ERT", 24},         {"FRUT", -33.970782}, {"FSUT", -6.5701011}, {"K", 0.0},
	};
	for (const auto& c : cases)
		EXPECT_NEAR(Number(c.name), c.expected, std::max(1e-6, std::fabs(c.expected) * 1e-4)) << c.name;
	EXPECT_EQ(Shown("IRV"), "3.073E+10");
	EXPECT_EQ(Shown("POST_K"), "1.308E+09");
	EXPECT_EQ(Shown("TAU_SV"), "9.259");
	EXPECT_EQ(Shown("FVRU"), "-32.5");
	// The live-load shear stress is shown but not named; no wind names.
	EXPECT_FALSE(pCell->HasCellRef("FVRU_WIND"));
	EXPECT_FALSE(pCell->HasCellRef("NU_WIND"));
	// K shares the creep title's row; n1 and εt end their rows without unit.
	const long nCreep = FindRow("B", "(4) 크리이프");
	ASSERT_GT(nCreep, 0);
	EXPECT_EQ(Text("F" + std::to_string(nCreep)), "K =");
	EXPECT_EQ(RowOf("K"), nCreep);
	EXPECT_EQ(Text("Z" + std::to_string(RowOf("N1"))), "");
	EXPECT_EQ(Text("Z" + std::to_string(RowOf("ET"))), "");
	// The torsion constant takes three rows, its value in F with the unit in J.
	EXPECT_EQ(std::string(pCell->GetCellRef("POST_K")).substr(0, 1), "F");
	EXPECT_EQ(Text("J" + std::to_string(RowOf("POST_K"))), "mm⁴");
}

TEST_F(SectionNegativeTest, TitlesAreNumberedOnFromTheSteelBlockWithAndWithoutWind)
{
	const char* kWindTitle =
	    "(4) 풍 하 중 - 활하중 비재하시의 풍하중에 의한 응력값으로 활하중 재하시시에는 계산된 값의 1/2을 적용";
	const struct
	{
		bool wind;
		std::vector<std::string> titles;
	} cases[] = {
	    {false, {kSteelTitle, "(2) 합 성 후", "(3) 활 하 중", "(4) 크리이프", "(5) 건조수축", "(6) 온 도 차"}},
	    {true,
	     {kSteelTitle, "(2) 합 성 후", "(3) 활 하 중", kWindTitle, "(5) 크리이프", "(6) 건조수축", "(7) 온 도 차"}},
	};
	for (const auto& c : cases)
	{
		SetWind(c.wind);
		NewSection();
		RunLoads();
		EXPECT_EQ(Titles(), c.titles) << "wind " << c.wind;
		for (size_t i = 1; i < c.titles.size(); ++i)
			EXPECT_GT(FindRow("B", c.titles[i]), 0) << c.titles[i];
		EXPECT_EQ(pCell->HasCellRef("FVSL_WIND"), c.wind);
		EXPECT_EQ(pCell->HasCellRef("NU_WIND"), c.wind);
		pCell->ResetUnknownCellRefCount();
	}
}

// The wind block puts the wind's own moment, shear and torsion on the
// section of steel and bars (Irv, and K after composition), the full value
// without live load; a wind moment of 0 still writes its rows, all 0.  The
// live load's shear stress beside it is shown and names nothing.
TEST_F(SectionNegativeTest, WindBlockTakesTheWindForcesOnTheBarAndSteelSection)
{
	const double kIrv = 3.072845e10, kPostK = 1.3080833e9, kWebAs = 21600, kTw = 12;
	const struct
	{
		double mw, sw, mwt;
	} cases[] = {{-300, 40, 2}, {450, 0, 0}, {0, 0, 0}};
	SetWind(true);
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "Mw " << c.mw << " Sw " << c.sw << " Mwt " << c.mwt);
		NewSection({{"MW", c.mw}, {"SW", c.sw}, {"MWT", c.mwt}});
		RunLoads();
		xl.Recalculate();
		const struct
		{
			const char* name;
			double y;
		} fibres[] = {{"FVRU_WIND", 999}, {"FVRL_WIND", 849}, {"FVSU_WIND", 769}, {"FVSL_WIND", -1081}};
		for (const auto& f : fibres)
		{
			const double want = c.mw * 1e6 * f.y / kIrv;
			EXPECT_NEAR(Number(f.name), want, std::max(1e-9, std::fabs(want) * 1e-4)) << f.name;
		}
		const double nu = c.sw * 1e3 / kWebAs + c.mwt * 1e6 * kTw / kPostK;
		EXPECT_NEAR(Number("NU_WIND"), nu, std::max(1e-9, nu * 1e-4));
		// Each row reads the wind's moment, not the live load's.
		EXPECT_NE(FormulaAt(std::string(pCell->GetCellRef("FVSL_WIND"))).find(std::string(pCell->GetCellRef("MW"))),
		          std::string::npos);
		EXPECT_EQ(Text("F" + std::to_string(RowOf("FVRU_WIND"))), "Mw·Yvru / Irv");
		EXPECT_EQ(Text("F" + std::to_string(RowOf("NU_WIND"))), "Sw / A(Web) + Mwt ·Tw / K");
		// An empty row closes the block before the creep title.
		EXPECT_EQ(FindRow("B", "(5) 크리이프"), RowOf("NU_WIND") + 2);
	}
	// The live load's shear stress: Sv/A(web) = 150,000 / 21,600 MPa.
	const long nLive = FindRow("B", "(3) 활 하 중");
	ASSERT_GT(nLive, 0);
	const long nShear = FindRow("C", "υ", nLive);
	ASSERT_GT(nShear, nLive);
	const CXLValue v = Value("V" + std::to_string(nShear));
	ASSERT_TRUE(v.IsNumber());
	EXPECT_NEAR(v.m_dNumber, 150000.0 / kWebAs, 1e-9);
	EXPECT_LT(nShear, RowOf("FVRU_WIND"));
}

// The web shear of each later load adds the even shear of its shear force
// and the torsion's shear at the web face where the two meet: |S|/A(web) +
// |Mt|·Tw/K after composition, whatever their signs.  A shear force and a
// torsion of opposite signs must not show the lesser face or a negative
// stress.  τsv keeps its three decimals, υ their one.
TEST_F(SectionNegativeTest, WebShearsOfTheLaterLoadsAddTheMagnitudesOfShearAndTorsion)
{
	const double kPostK = 1.3080833e9, kWebAs = 21600, kTw = 12;
	const struct
	{
		const char* what;
		double sign_s, sign_t;
	} cases[] = {{"both positive", 1, 1}, {"torsion negative", 1, -1}, {"shear negative", -1, 1},
	             {"both negative", -1, -1}};
	SetWind(true);
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		NewSection({{"SSC", 200 * c.sign_s}, {"MSCT", 5 * c.sign_t}, {"SV", 150 * c.sign_s}, {"MVT", 8 * c.sign_t},
		            {"SW", 40 * c.sign_s}, {"MWT", 4 * c.sign_t}});
		RunLoads();
		xl.Recalculate();
		auto tau = [&](double s, double t) { return s * 1e3 / kWebAs + t * 1e6 * kTw / kPostK; };
		EXPECT_NEAR(Number("TAU_SV"), tau(200, 5), 1e-6);
		const long nLive = FindRow("C", "υ", FindRow("B", "(3) 활 하 중"));
		ASSERT_GT(nLive, 0);
		const CXLValue live = Value("V" + std::to_string(nLive));
		ASSERT_TRUE(live.IsNumber());
		EXPECT_NEAR(live.m_dNumber, tau(150, 8), 1e-6);
		EXPECT_NEAR(Number("NU_WIND"), tau(40, 4), 1e-6);
		const std::string shown = Shown("TAU_SV");
		EXPECT_EQ(shown.find('.') + 4, shown.size()) << shown;
		EXPECT_EQ(Text("F" + std::to_string(RowOf("TAU_SV"))), "Ssc / A(web) + Msct ·Tw/K");
		EXPECT_EQ(Text("F" + std::to_string(nLive)), "Sv / A(Web) + Mvt·Tw / K");
	}
}

TEST_F(SectionNegativeTest, LoadBlockEdgeCases)
{
	// Without creep n1 = n and the creep force and stresses vanish.
	NewSection({{"CREEP", 0}});
	RunLoads();
	xl.Recalculate();
	EXPECT_NEAR(Number("N1"), 8, 1e-9);
	EXPECT_NEAR(Number("P_PI"), 0, 1e-9);
	EXPECT_NEAR(Number("FVRU1"), 0, 1e-9);

	// The bar layers stand Tc − tcu − tcl apart whatever their areas.
	for (auto [up, dn] : {std::pair{2000.0, 8000.0}, std::pair{9000.0, 1000.0}, std::pair{5000.0, 5000.0}})
	{
		NewSection({{"UP_REBAR_AS", up}, {"DN_REBAR_AS", dn}, {"AR", up + dn}});
		RunLoads();
		xl.Recalculate();
		EXPECT_NEAR(Number("YVRU") - Number("YVRL"), 150, 1e-6) << up << "/" << dn;
	}

	// No bars in the effective width: the section is the steel alone, so
	// the rebar-section values are those of the steel and no cell divides
	// by the missing rebar area.
	NewSection({{"UP_REBAR_AS", 0}, {"DN_REBAR_AS", 0}, {"AR", 0}});
	EXPECT_NO_THROW(RunLoads());
	xl.Recalculate();
	for (const char* name : {"D", "DR", "DS", "YVRU", "YVRL", "YVSU", "YVSL", "IRV", "FVSU", "FVSL_LIVE"})
		EXPECT_NE(Shown(name).substr(0, 1), "#") << name;
	EXPECT_NEAR(Number("DS"), 0.0, 1e-9);
	EXPECT_NEAR(Number("YVSU"), 1000.0, 1e-6);  // the steel's Ysu
	EXPECT_NEAR(Number("IRV"), 2.0e10, 1.0);    // the steel's Is
}

// With a secondary-force factor K the shrinkage's secondary moment
// (K - 1)·P2·dc2 (section for n2) and the temperature's (K - 1)·P1·dvc
// (section for n) with the bars' own Prt·dr act on the section of steel
// and bars at each fibre's own distance; only the bars lose Es·εt.
TEST_F(SectionNegativeTest, ShrinkageAndTemperatureMomentsWithSecondaryForces)
{
	NewSection();
	RunLoads();
	xl.SetXL(pCell->GetCellRef("K"), "0.5", 0);
	xl.Recalculate();
	// By hand: dv = 1155, n2 = 16, dc2 = 1155·40000/(31250 + 40000),
	// dvc = 1155·40000/(62500 + 40000), Irv = 3.072845e10 (two bar layers),
	// K = 0.5.
	const struct
	{
		const char* name;
		double expected;
	} cases[] = {
	    {"AV2", 71250},          {"DC2", 648.42105},     {"DS2", 506.57895},     {"MV2", 8.1052632e8},
	    {"FVRU2", -13.175344},   {"FVRL2", -11.197064},  {"FVSU2", -10.141981},  {"FVSL2", 14.256804},
	    {"MVT_T", 6.7609756e8},  {"MRT_T", 2.2176e8},    {"FRUT", -22.980617},   {"FRLT", -22.412957},
	    {"FSUT", 1.8897955},     {"FSLT", 8.8909376},
	};
	for (const auto& c : cases)
		EXPECT_NEAR(Number(c.name), c.expected, std::fabs(c.expected) * 1e-6) << c.name;
	for (const auto& [name, shown] : {std::pair{"P2", "1.250E+06"}, std::pair{"MV2", "8.105E+08"},
	                                  std::pair{"P1", "1.500E+06"}, std::pair{"MVT_T", "6.761E+08"},
	                                  std::pair{"PRT", "2.400E+05"}, std::pair{"MRT_T", "2.218E+08"}})
		EXPECT_EQ(Shown(name), shown) << name;
	EXPECT_EQ(Shown("ET"), "0.00012");

	// Rows: the n2 row ends at its value; each block leaves one empty row
	// after its last unit.
	EXPECT_EQ(Text("Z" + std::to_string(RowOf("N2"))), "");
	EXPECT_EQ(RowOf("AV2"), RowOf("N2") + 1);
	EXPECT_EQ(FindRow("B", "(6) 온 도 차"), RowOf("FVSL2") + 2);
	EXPECT_EQ(pWriter->m_nRow, RowOf("FSLT") + 2);
}

// The cracked deck takes no tension: the temperature difference restrains
// the bars, which take the slab's strain, and those stresses over bars and
// steel sum to no force and no moment.  What the continuous girder adds is
// the secondary moment of its uncracked composite spans, (K - 1)·P1·dvc
// with the deck's force P1 = Es·εt·Ac/n, as for creep and shrinkage: the
// stresses sum to that moment and no force, for bar layers of equal and of
// unequal area, and to nothing more where the girder is determinate.
TEST_F(SectionNegativeTest, TemperatureStressesOfTheCrackedSectionAreTheBarsOwnAndTheSecondaryMoment)
{
	const struct
	{
		double aru, arl, k;
	} cases[] = {{5000, 5000, 1.0}, {7000, 3000, 1.0}, {5000, 5000, 0.5}, {7000, 3000, -0.2}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.aru << " / " << c.arl << " K " << c.k);
		NewSection({{"UP_REBAR_AS", c.aru}, {"DN_REBAR_AS", c.arl}, {"AR", c.aru + c.arl}});
		RunLoads();
		xl.SetXL(pCell->GetCellRef("K"), std::to_string(c.k).c_str(), 0);
		xl.Recalculate();
		const double Ar = c.aru + c.arl, As = Number("TOTAL_AS"), Is = Number("IS");
		const double Es = Number("ES"), Et = Number("ET");
		const double P1 = Number("P1"), Prt = Number("PRT");
		EXPECT_NEAR(P1, Es * Et * Number("RC_SLAB_AS") / Number("N"), 1e-9 * P1);
		EXPECT_NEAR(Number("MVT_T"), P1 * Number("DVC"), 1e-9 * P1 * Number("DVC"));
		EXPECT_NEAR(Prt, Es * Et * Ar, 1e-9 * Prt);
		EXPECT_NEAR(Number("MRT_T"), Prt * Number("DR"), 1e-9 * Prt * Number("DR"));
		const double Msecondary = (c.k - 1.0) * P1 * Number("DVC");
		const double yu = Number("YVSU"), yl = Number("YVSL"), ySteel = -Number("DS");
		const double slope = (Number("FSUT") - Number("FSLT")) / (yu - yl);
		const double fSteel = Number("FSUT") + slope * (ySteel - yu);
		const double fru = Number("FRUT"), frl = Number("FRLT");
		const double yru = Number("YVRU"), yrl = Number("YVRL");
		EXPECT_NEAR(c.aru * fru + c.arl * frl + As * fSteel, 0.0, 1e-6 * P1);
		EXPECT_NEAR(c.aru * fru * yru + c.arl * frl * yrl + As * fSteel * ySteel + slope * Is, Msecondary,
		            1e-6 * P1 * yru);
		// The symbols say what the cells compute.
		EXPECT_EQ(Text("F" + std::to_string(RowOf("P1"))), "Es·εt·Ac/n");
		EXPECT_EQ(Text("F" + std::to_string(RowOf("MVT_T"))), "P1·dvc");
		EXPECT_EQ(Text("F" + std::to_string(RowOf("PRT"))), "Es·εt·Ar");
		EXPECT_EQ(Text("F" + std::to_string(RowOf("FSLT"))), "Prt/Av + (Mrt + (K - 1)·Mvt)·Yvsl/Irv");
	}
}

// The deck over the support is cracked and its bars do not shrink: the
// shrinkage leaves bars and steel no primary stress, only the continuous
// girder's secondary moment (K - 1)·Mv2 of its shrinking composite spans,
// a pure moment over bars and steel.  A determinate girder (K = 1) gives
// the section no shrinkage stress at all.
TEST_F(SectionNegativeTest, ShrinkageStressesOfTheCrackedSectionAreTheSecondaryMomentAlone)
{
	const struct
	{
		double aru, arl, k;
	} cases[] = {{5000, 5000, 1.0}, {7000, 3000, 1.0}, {5000, 5000, 0.5}, {7000, 3000, -0.2}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(std::to_string(c.aru) + " / " + std::to_string(c.arl) + " K " + std::to_string(c.k));
		NewSection({{"UP_REBAR_AS", c.aru}, {"DN_REBAR_AS", c.arl}, {"AR", c.aru + c.arl}});
		RunLoads();
		xl.SetXL(pCell->GetCellRef("K"), std::to_string(c.k).c_str(), 0);
		xl.Recalculate();
		const double As = Number("TOTAL_AS"), Is = Number("IS"), P2 = Number("P2");
		ASSERT_GT(P2, 0.0);
		const double M2 = (c.k - 1.0) * Number("MV2");
		const double yu = Number("YVSU"), yl = Number("YVSL"), ySteel = -Number("DS");
		const double slope = (Number("FVSU2") - Number("FVSL2")) / (yu - yl);
		const double fSteel = Number("FVSU2") + slope * (ySteel - yu);
		const double fru = Number("FVRU2"), frl = Number("FVRL2");
		const double yru = Number("YVRU"), yrl = Number("YVRL");
		EXPECT_NEAR(c.aru * fru + c.arl * frl + As * fSteel, 0.0, 1e-6 * P2);
		EXPECT_NEAR(c.aru * fru * yru + c.arl * frl * yrl + As * fSteel * ySteel + slope * Is, M2, 1e-6 * P2 * yru);
		if (c.k == 1.0)
		{
			for (const char* name : {"FVRU2", "FVRL2", "FVSU2", "FVSL2"})
			{
				EXPECT_NEAR(Number(name), 0.0, 1e-9) << name;
			}
		}
		// The symbols say what the cells compute.
		EXPECT_EQ(Text("F" + std::to_string(RowOf("FVRU2"))), "(K - 1)·Mv2·Yvru/Irv");
		EXPECT_EQ(Text("F" + std::to_string(RowOf("FVSL2"))), "(K - 1)·Mv2·Yvsl/Irv");
	}
}

// Creep on the cracked section: a deck in tension under the sustained load
// (Msc hogging) does not creep; a deck still compressed (Msc sagging at a
// section cracked by the live load) gives Pφ, and bars and steel take only
// the girder's secondary moment (K - 1)·Mφ, a pure moment: no axial force.
TEST_F(SectionNegativeTest, CreepStressesOfTheCrackedSectionAreTheSecondaryMomentOfACompressedDeck)
{
	const struct
	{
		double msc, aru, arl, k;
	} cases[] = {{-1000, 5000, 5000, 0.5}, {-1000, 7000, 3000, -0.2}, {600, 5000, 5000, 1.0},
	             {600, 5000, 5000, 0.5},   {600, 7000, 3000, -0.2}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "Msc " << c.msc << " bars " << c.aru << "/" << c.arl << " K " << c.k);
		NewSection({{"MSC", c.msc}, {"UP_REBAR_AS", c.aru}, {"DN_REBAR_AS", c.arl}, {"AR", c.aru + c.arl}});
		RunLoads();
		xl.SetXL(pCell->GetCellRef("K"), std::to_string(c.k).c_str(), 0);
		xl.Recalculate();
		const double Nc = Number("NC"), phi1 = Number("CREEP") / 2;
		ASSERT_EQ(Nc > 0, c.msc > 0);
		const double P = c.msc > 0 ? Nc * 2 * phi1 / (2 + phi1) : 0.0;
		EXPECT_NEAR(Number("P_PI"), P, 1e-9 * std::fabs(Nc));
		const double M1 = (c.k - 1.0) * Number("M_PI");
		const double As = Number("TOTAL_AS"), Is = Number("IS");
		const double yu = Number("YVSU"), yl = Number("YVSL"), ySteel = -Number("DS");
		const double slope = (Number("FVSU1") - Number("FVSL1")) / (yu - yl);
		const double fSteel = Number("FVSU1") + slope * (ySteel - yu);
		const double fru = Number("FVRU1"), frl = Number("FVRL1");
		const double yru = Number("YVRU"), yrl = Number("YVRL");
		EXPECT_NEAR(c.aru * fru + c.arl * frl + As * fSteel, 0.0, 1e-6 * std::fabs(Nc));
		EXPECT_NEAR(c.aru * fru * yru + c.arl * frl * yrl + As * fSteel * ySteel + slope * Is, M1,
		            1e-6 * std::fabs(Nc) * yru);
		if (c.msc < 0 || c.k == 1.0)
		{
			for (const char* name : {"FVRU1", "FVRL1", "FVSU1", "FVSL1"})
			{
				EXPECT_NEAR(Number(name), 0.0, 1e-9) << name;
			}
		}
		else
		{
			EXPECT_GT(std::fabs(Number("FVSL1")), 0.1);
		}
		// No creep prints 0: with K < 1 the factor (K - 1) is negative,
		// and its product with Mφ = 0 must not show as "-0".
		if (c.msc < 0)
		{
			for (const char* name : {"P_PI", "M_PI", "FVRU1", "FVRL1", "FVSU1", "FVSL1"})
			{
				EXPECT_FALSE(std::signbit(Number(name))) << name;
				EXPECT_EQ(Shown(name).find('-'), std::string::npos) << name << " shows " << Shown(name);
			}
		}
		EXPECT_EQ(Text("F" + std::to_string(RowOf("P_PI"))), "max(Nc, 0)·2·φ1 / (2+φ1)");
		EXPECT_EQ(Text("F" + std::to_string(RowOf("FVRU1"))), "(K - 1)·Mφ·Yvru/Irv");
		EXPECT_EQ(Text("F" + std::to_string(RowOf("FVSL1"))), "(K - 1)·Mφ·Yvsl/Irv");
	}
}

TEST_F(SectionNegativeTest, AllowablesOfTheCompressionAndTensionFlanges)
{
	pWriter->m_bTables = false;
	SetGrades("SM490", "SM490", "SM490");
	// Cross beams 2.5 m either side of the section: held 5 m apart.
	for (double d : {kSta - 2500.0, kSta + 2500.0})
		velmo_test::AddFixtureBx(dm.GetBridge()->GetGirder(0), d, BX_CROSSBEAM_VBRACING);
	ASSERT_EQ(fem_stress::CrossBeamSpacing(dm.GetBridge(), 0, kSta), 5000.0);
	const struct
	{
		double tl;
		double fca;
	} cases[] = {{30, 190}, {21.75, 190}, {20, 161.247}};  // 21.75: 24,000·(t/b)² = 190.7, held to fca1
	double dFca1 = 0;
	for (const auto& c : cases)
	{
		NewSection({{"DN_FLANGE_T1", c.tl}});
		const long nStart = pWriter->m_nRow;
		pWriter->NegativeCombinationStress(0, kSta);
		xl.Recalculate();
		EXPECT_EQ(Titles().back(), "(2) 조합응력 검토");
		EXPECT_NEAR(Number("B"), 244, 1e-9);
		// Aw = hw·tw, the web plate between the flanges (WEB_H is its own depth).
		EXPECT_NEAR(Number("AW"), 1800 * 12, 1e-9);
		EXPECT_NEAR(Number("AC"), 500 * c.tl, 1e-9);
		EXPECT_NEAR(Number("L_B"), 10, 1e-9);
		EXPECT_NEAR(Number("ALLOW_FCA2"), 24000 * std::pow(c.tl / 244, 2), 1e-6);
		EXPECT_NEAR(Number("FTA"), 190, 1e-9);
		EXPECT_NEAR(Number("COEFF"), 11.2, 1e-9);
		EXPECT_NEAR(Number("ALLOW_B1"), 244 / 11.2, 1e-6);
		EXPECT_NEAR(Number("FCA"), c.fca, 1e-3) << c.tl;
		// The bending allowable is of the plates the sheet shows, the ones
		// its Aw, Ac and l/b are made of, not of the frame model's section
		// at the station (the sample's own plates).
		CAllowStress sheetPlates(8, 1);
		sheetPlates.SetAllowBendingStress(1800 * 12, 500 * c.tl, 5000, 500);
		EXPECT_NEAR(Number("FCA1"), sheetPlates.GetAllowStress("SM490", c.tl), 1e-3) << c.tl;
		{
			const fem_stress::SteelPlates mp = fem_stress::ReadSteelPlates(*pStd->GetFemModelingCalc(), 0, kSta, 0);
			CAllowStress modelPlates(8, 1);
			modelPlates.SetAllowBendingStress(mp.hw * mp.tw, mp.bl * mp.tl, 5000, mp.bl);
			EXPECT_GT(std::fabs(Number("FCA1") - modelPlates.GetAllowStress("SM490", mp.tl)), 0.01) << c.tl;
		}
		if (c.tl == 20)
			dFca1 = Number("FCA1");
		EXPECT_NEAR(Number("USE_FCA"), std::min(Number("FCA"), Number("FCA1")), 1e-9);
		EXPECT_NEAR(Number("USE_FTA"), 160, 1e-9);
		EXPECT_EQ(Shown("COEFF2"), "16.000");
		// The steel stage's allowables of the flange senses the region leaves
		// out: the lower flange pulled, the upper one compressed.
		// SM490 at 30 mm: fta 190.  The upper flange of 20 mm, its b/t below
		// 11.2, keeps fca1 190 against local buckling; held 5 m apart it
		// buckles laterally lower, at the bending table's value for the
		// frame model's plates the flange check takes (Ac the upper flange).
		EXPECT_NEAR(Number("STEEL_FTA_LOWER"), 190, 1e-9);
		ASSERT_NE(pStd->GetFemModelingCalc(), nullptr);
		const fem_stress::SteelPlates sp = fem_stress::ReadSteelPlates(*pStd->GetFemModelingCalc(), 0, kSta, 0);
		CAllowStress lateral(8, 0);
		lateral.SetAllowBendingStress(sp.hw * sp.tw, sp.bu * sp.tu, 5000, sp.bu);
		const double dLateral = lateral.GetAllowStress("SM490", sp.tu);
		EXPECT_GT(dLateral, 100);
		EXPECT_LT(dLateral, 190);
		EXPECT_NEAR(Number("STEEL_FCA_UPPER"), dLateral, 1e-3);
		// The tables start 28 rows below the title, in bar mode, after the
		// steel stage's allowables of the other flange sense; the notes
		// follow them.
		EXPECT_EQ(pWriter->m_nTableRow, nStart + 28);
		EXPECT_EQ(pWriter->m_bTablePositive, 0);
		EXPECT_EQ(FindRow("C", "주) 압축응력을 정(+), 인장응력을 부(-)로 하였음.", nStart), pWriter->m_nTableEnd);
		EXPECT_EQ(pWriter->m_nRow, pWriter->m_nTableEnd + 2);
		EXPECT_EQ(Text("M" + std::to_string(nStart + 1)), "SM490");
		EXPECT_EQ(Text("P" + std::to_string(nStart + 1)), "") << "no suffix, no cell";
		EXPECT_EQ(Text("Q" + std::to_string(nStart + 1)), ")");
	}
	EXPECT_NEAR(Number("AW_AC"), 1800 * 12.0 / (500 * 20), 1e-9);
	EXPECT_NEAR(Number("K1"), std::sqrt(3 + 21600.0 / 20000), 1e-9);
	// tl = 20: Aw/Ac = 2.16, K = √(3 + Aw/2Ac) = 2.02 and SM490's
	// 190 - 3.8·(K·l/2b - 4) with l/b = 10.
	EXPECT_NEAR(dFca1, 190.0 - 3.8 * (std::sqrt(3 + 21600.0 / 20000) * 10 / 2 - 4.0), 1e-3);
}

// The lateral-buckling factor shown beside Aw/Ac is the one the bending
// allowable takes: K = 2 while Aw/Ac ≤ 2, √(3 + Aw/2Ac) beyond (Aw = 21,600
// mm², Ac = 500·tl).
TEST_F(SectionNegativeTest, LateralBucklingFactorIsTheOneOfTheAllowable)
{
	pWriter->m_bTables = false;
	SetGrades("SM490", "SM490", "SM490");
	dm.GetBridge()->m_dCrossBeamTerm = 5000;
	const struct
	{
		double tl;
		double k;
	} cases[] = {{30, 2.0}, {21.6, 2.0}, {20, std::sqrt(3 + 21600.0 / 20000)}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.tl);
		NewSection({{"DN_FLANGE_T1", c.tl}});
		pWriter->NegativeCombinationStress(0, kSta);
		xl.Recalculate();
		EXPECT_NEAR(Number("K1"), c.k, 1e-9);
		EXPECT_NEAR(Number("L_B"), 10, 1e-9);
	}
}

// A lower flange whose outstand passes 16·tl (b = 244 mm: tl under 15.25)
// is not allowed by the code's table: fca and the allowable built on it read
// N.G beside the ratio instead of 24,000·(t/b)²; just inside, the value.
TEST_F(SectionNegativeTest, CompressionOutstandPastTheLimitFails)
{
	pWriter->m_bTables = false;
	SetGrades("SM490", "SM490", "SM490");
	dm.GetBridge()->m_dCrossBeamTerm = 5000;
	NewSection({{"DN_FLANGE_T1", 15.0}});
	long nStart = pWriter->m_nRow;
	pWriter->NegativeCombinationStress(0, kSta);
	xl.Recalculate();
	EXPECT_EQ(Shown("FCA"), "N.G");
	EXPECT_EQ(Shown("USE_FCA"), "N.G");
	EXPECT_GT(FindRow("K", "( b/t = 16.27 > 16 : b/t 초과 (도.설.기 표 3.4.4) )", nStart), 0);

	NewSection({{"DN_FLANGE_T1", 15.3}});
	nStart = pWriter->m_nRow;
	pWriter->NegativeCombinationStress(0, kSta);
	xl.Recalculate();
	EXPECT_NEAR(Number("FCA"), 24000 * std::pow(15.3 / 244, 2), 1e-3);
	EXPECT_EQ(FindRow("K", "( b/t = 15.95 > 16 : b/t 초과 (도.설.기 표 3.4.4) )", nStart), 0);
}

// Without a typed cross-beam spacing the bending allowable of the lower
// flange buckles over the panel of the section, the same length the stress
// calculation takes, not over a length of 0: a real allowable, above 0.
TEST_F(SectionNegativeTest, BendingAllowableWithoutStoredCrossBeamSpacing)
{
	pWriter->m_bTables = false;
	SetGrades("SM490", "SM490", "SM490");
	// The sample's panel is 15 m: a 400 mm flange (l/b 37.5) lies past the
	// code's bending table, whose SM490 rows end at l/b 30.  A 600 mm lower
	// flange keeps l/b at 25, inside it.
	CPlateBasicIndex* pBx = dm.GetBridge()->GetGirder(0)->GetBxByStation(kSta, 0);
	ASSERT_NE(pBx, nullptr);
	pBx->GetFactChain(1, FALSE)->m_dWidth = 600.0;
	dm.GetBridge()->m_dCrossBeamTerm = 0.0;
	const double dPanel = fem_stress::CrossBeamSpacing(dm.GetBridge(), 0, kSta);
	ASSERT_EQ(dPanel, 15000.0);
	double dFca1[3] = {0.0, 0.0, 0.0};
	const double dTerms[3] = {0.0, dPanel, 5000.0};
	for (int k = 0; k < 3; ++k)
	{
		dm.GetBridge()->m_dCrossBeamTerm = dTerms[k];
		NewSection({{"DN_FLANGE_W1", 600.0}});
		pWriter->NegativeCombinationStress(0, kSta);
		xl.Recalculate();
		dFca1[k] = Number("FCA1");
	}
	EXPECT_EQ(dFca1[0], dFca1[1]);
	// The sheet's plates: Aw/Ac = 1800·12 / (600·30) = 1.2, table A: 190 - 3.8·(25 - 4).
	EXPECT_GT(dFca1[0], 0.0);
	EXPECT_NEAR(dFca1[0], 190.0 - 3.8 * (25.0 - 4.0), 1e-3);
	// A typed 5 m does not lift it: the flange is held 15 m apart.
	EXPECT_EQ(dFca1[2], dFca1[0]);

	// The 400 mm flange over the same panel has no allowable in the code's
	// table, and the table says why.
	CAllowStress bend(8, 1);
	bend.SetAllowBendingStress(2000.0 * 12.0, 400.0 * 30.0, dPanel, 400.0);
	EXPECT_EQ(bend.GetAllowStress("SM490", 30.0), 0.0);
	EXPECT_EQ(bend.GetAllowStressFault("SM490", 30.0), CString("l/b = 37.5 > 30 : 도.설.기 표 3.3.2 범위 초과"));

	// The sheet says so too: N.G and the reason in place of 0.000, and the
	// local-buckling allowable alone for the combinations.
	pBx->GetFactChain(1, FALSE)->m_dWidth = 400.0;
	dm.GetBridge()->m_dCrossBeamTerm = 0.0;
	NewSection({{"DN_FLANGE_W1", 400.0}});
	const long nStart = pWriter->m_nRow;
	pWriter->NegativeCombinationStress(0, kSta);
	xl.Recalculate();
	EXPECT_EQ(Shown("FCA1"), "N.G");
	const long nRow = FindRow("I", "( l/b = 37.5 > 30 : 도.설.기 표 3.3.2 범위 초과 )", nStart);
	EXPECT_GT(nRow, nStart);
	EXPECT_NEAR(Number("USE_FCA"), Number("FCA"), 1e-9);
	EXPECT_GT(Number("USE_FCA"), 0.0);
}

TEST_F(SectionNegativeTest, GradeSuffixAndCommaLocaleReadBack)
{
	pWriter->m_bTables = false;
	SetGrades("SM490", "SM490", "SM490");
	grade["STEELTYPEUP_RIGHT"] = "YB";
	NewSection();
	const char* saved = std::setlocale(LC_NUMERIC, nullptr);
	const std::string strSaved = saved != nullptr ? saved : "C";
	bool bComma = false;
	for (const char* loc : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
		if (!bComma)
			bComma = std::setlocale(LC_NUMERIC, loc) != nullptr;
	const long nStart = pWriter->m_nRow;
	pWriter->NegativeCombinationStress(0, kSta);
	std::setlocale(LC_NUMERIC, strSaved.c_str());
	xl.Recalculate();
	EXPECT_EQ(Text("P" + std::to_string(nStart + 1)), "YB");
	EXPECT_EQ(Shown("STEELTYPEUP1_RIGHT"), "YB");
	EXPECT_FALSE(pCell->HasCellRef("STEELTYPELO1_RIGHT"));
	// The thicknesses read back pick the 30 mm row whatever the locale.
	EXPECT_NEAR(Number("FTA"), 190, 1e-9) << "comma locale " << bComma;
	EXPECT_NEAR(Number("ALLOW_FCA1"), 190, 1e-9);
}

TEST_F(SectionNegativeTest, YieldChecksOfBarsAndFlanges)
{
	SetGrades("SM490", "SM490", "SM490");
	NewSection();
	RunLoads();
	WriteTableStresses(-20, 20);
	pCell->ResetUnknownCellRefCount();
	pWriter->NegativeSafetyCheck(0, kSta);
	xl.Recalculate();
	// The bar stresses of the load blocks (Irv with its two bar layers).
	EXPECT_NEAR(Number("PREDEADLOAD"), -32.511, 1e-3);
	EXPECT_NEAR(Number("PRELIVELOAD"), -26.008, 1e-3);
	// With creep and shrinkage: the hogging Msc leaves the deck in tension,
	// no creep, so only the shrinkage's secondary moment adds to the loads;
	// the temperature adds the bars' own stress and the secondary moment
	// (K - 1)·Mvt of the spans (K = 0 here).
	EXPECT_NEAR(Number("SIGMA_F1"), -158.503, 2e-3);
	EXPECT_NEAR(Number("SIGMA_F2"), -132.153, 2e-3);
	EXPECT_EQ(FormulaAt(std::string(pCell->GetCellRef("ALLOW_FY"))), "");
	EXPECT_NEAR(Number("ALLOW_FY"), 400, 1e-9);
	EXPECT_NEAR(Number("ALLOW_FY2"), 400, 1e-9);
	EXPECT_EQ(Text("L" + std::to_string(RowOf("ALLOW_FY"))), "fy =");
	// Upper flange: the temperature stress is taken off; lower: added.
	const double P = -20, Q = Number("POSTDEADLOAD_UPPER"), L = Number("PRELIVELOAD_UPPER");
	EXPECT_NEAR(Number("SIGMA_F_UPPER"),
	            1.3 * (P + Q) + 2.15 * L + Number("FVSU1") + Number("FVSU2") - std::fabs(Number("FSUT")), 1e-6);
	EXPECT_NEAR(Number("FSUT"), -6.5701011, 1e-6);
	EXPECT_NEAR(Number("SIGMA_F2_LOWER"),
	            1.3 * (20 + Number("POSTDEADLOAD_LOWER")) + 2.15 * Number("LIVELOAD_LOWER") + std::fabs(Number("FSLT")),
	            1e-6);
	EXPECT_GT(Number("ALLOW_FY_UPPER"), 0);
	EXPECT_EQ(Number("ALLOW_FY2_UPPER"), Number("ALLOW_FY_UPPER"));
	EXPECT_FALSE(pCell->HasCellRef("SIGMA_F1_WIND_LIVE"));
	EXPECT_FALSE(pCell->HasCellRef("ALLOW_FY_LOWER_WIND_NONE_WIND"));
	// Titles k + 1 and k + 2 after the six load titles.
	const std::vector<std::string> t = Titles();
	ASSERT_EQ(t.size(), 8u);
	EXPECT_EQ(t[6], "(7) 항복에 대한 안전도 검사");
	EXPECT_EQ(t[7], "(8) 플랜지 자유돌출판의 판두께 검토");
	// Three rows of introduction without wind.
	const long nTitle = FindRow("B", t[6]);
	EXPECT_EQ(FindRow("C", "① 상부 바닥판 REBAR", nTitle), nTitle + 4);
	// The counter stands four rows below the last outstand row.
	EXPECT_EQ(pWriter->m_nRow, FindRow("C", "Lower Flange : b / 16", nTitle) + 4);
}

// 도로교설계기준 3.9.3.2: |Σf| against fy, tension (negative) as compression.
TEST_F(SectionNegativeTest, YieldVerdictsCompareTheMagnitudeOfTheSum)
{
	SetGrades("SM490", "SM490", "SM490");
	dm.GetCalcData()->m_dFy = 50;
	NewSection();
	RunLoads();
	// A lower flange far in compression.
	WriteTableStresses(-20, 400);
	pCell->ResetUnknownCellRefCount();
	pWriter->NegativeSafetyCheck(0, kSta);
	xl.Recalculate();
	// The bars' tension, beyond fy 50 in size, fails.
	const long nBars = RowOf("ALLOW_FY");
	EXPECT_LT(Number("SIGMA_F1"), -50);
	EXPECT_EQ(Text("K" + std::to_string(nBars)), ">");
	EXPECT_EQ(Text("X" + std::to_string(nBars)), "...N.G");
	EXPECT_EQ(Text("J" + std::to_string(nBars)), "|Σf|");
	const long nLower = RowOf("ALLOW_FY_LOWER");
	EXPECT_GT(Number("SIGMA_F_LOWER"), Number("ALLOW_FY_LOWER"));
	EXPECT_EQ(Text("K" + std::to_string(nLower)), ">");
	EXPECT_EQ(Text("X" + std::to_string(nLower)), "...N.G");
}

// A factored sum exactly at its yield point passes: "≤" and "...O.K".  The
// bars' limit is set to the size of their second sum, which "ALLOW_FY2"
// takes over.
TEST_F(SectionNegativeTest, YieldSumAtItsLimitPasses)
{
	SetGrades("SM490", "SM490", "SM490");
	NewSection();
	RunLoads();
	WriteTableStresses(-20, 20);
	pCell->ResetUnknownCellRefCount();
	pWriter->NegativeSafetyCheck(0, kSta);
	const CString strLimit = "=ABS(" + pCell->GetCellRef("SIGMA_F2") + ")";
	xl.SetXL(pCell->GetCellRef("ALLOW_FY"), strLimit, 0);
	xl.Recalculate();
	ASSERT_LT(Number("SIGMA_F2"), 0.0);
	ASSERT_EQ(-Number("SIGMA_F2"), Number("ALLOW_FY2"));
	const std::string r = std::to_string(RowOf("ALLOW_FY2"));
	EXPECT_EQ(Text("K" + r), "≤");
	EXPECT_EQ(Text("X" + r), "...O.K");
}

TEST_F(SectionNegativeTest, HybridAndWindYieldRows)
{
	SetGrades("SM490", "SM520", "SM490");
	SetWind(true);
	NewSection();
	RunLoads();
	WriteTableStresses(-20, 20);
	pCell->ResetUnknownCellRefCount();
	const long nTitles = (long)Titles().size();
	pWriter->NegativeSafetyCheck(0, kSta);
	xl.Recalculate();
	// The hybrid coefficient is the steel girder's (its web yields before its
	// flanges): the deck bars keep their own yield point.
	const long nBars = RowOf("ALLOW_FY");
	EXPECT_EQ(Text("L" + std::to_string(nBars)), "fy =");
	EXPECT_NEAR(Number("ALLOW_FY"), 400, 1e-9);
	EXPECT_NEAR(Number("ALLOW_FY_WIND_NONE_LIVE"), 400, 1e-9);
	EXPECT_NEAR(Number("ALLOW_FY_WIND_LIVE"), 400, 1e-9);
	EXPECT_EQ(Text("L" + std::to_string(RowOf("ALLOW_FY_UPPER"))), "R·fy =");
	EXPECT_NEAR(Number("ALLOW_FY_UPPER_WIND"), Number("ALLOW_FY_UPPER"), 1e-9);
	// Thirteen rows of introduction with wind.
	const long nTitle = FindRow("B", Titles()[nTitles]);
	EXPECT_EQ(FindRow("C", "① 상부 바닥판 REBAR", nTitle), nTitle + 14);
	// Lower combinations 3 and 4 enter the same names; after the block both
	// stand on combination 4's row, whose allowable refers to the one of
	// combination 3.
	const long nComb4 = RowOf("ALLOW_FY_LOWER_WIND_NONE_WIND");
	EXPECT_EQ(RowOf("SIGMA_F_LOWER_WIND_NONE_LIVE"), nComb4 - 1);
	EXPECT_EQ(FormulaAt("O" + std::to_string(nComb4)), "=O" + std::to_string(nComb4 - 3));
	EXPECT_EQ(Text("K" + std::to_string(nComb4 - 1)), "(활하중 재하시)");
	EXPECT_NEAR(Number("SIGMA_F_LOWER_WIND_NONE_LIVE"),
	            1.3 * (20 + Number("POSTDEADLOAD_LOWER")) + 2.15 * Number("LIVELOAD_LOWER") +
	                1.3 * Number("FVSL_WIND") / 2 + Number("FVSL1") + Number("FVSL2") + std::fabs(Number("FSLT")),
	            1e-6);
}

// R is the text "N.G" where a yield point of the web or a flange is
// missing: the flanges' R·fy limits say so and fail, never a #VALUE!.
TEST_F(SectionNegativeTest, HybridYieldLimitsWithoutAWorkedFactorFail)
{
	SetGrades("SM490", "SM520", "SM490");
	SetWind(true);
	NewSection();
	long r = 300;
	pCell->SetXLText(&xl, "N.G", &r, "AE", "AE", 0, 3, 9, 0, 6, "Hy_Pos_R", 3);
	RunLoads();
	WriteTableStresses(-20, 20);
	pCell->ResetUnknownCellRefCount();
	pWriter->NegativeSafetyCheck(0, kSta);
	xl.Recalculate();
	for (const char* name : {"ALLOW_FY_UPPER", "ALLOW_FY_LOWER"})
	{
		SCOPED_TRACE(name);
		EXPECT_EQ(Shown(name), "없음");
		EXPECT_EQ(Text("X" + std::to_string(RowOf(name))), "...N.G");
	}
	// The bars keep their own yield point and their verdicts.
	EXPECT_NEAR(Number("ALLOW_FY"), 400, 1e-9);
	for (long row = 1; row < 400; ++row)
		for (int col = 0; col < 30; ++col)
		{
			const std::string cell = std::string(CXLControl::GetCellStr(row - 1, col));
			EXPECT_NE(Text(cell).substr(0, 1), "#") << cell;
		}
}

TEST_F(SectionNegativeTest, OutstandThicknessAgainstOneSixteenthOfTheOutstand)
{
	const struct
	{
		double t;
		const char* sign;
		const char* verdict;
	} cases[] = {{12, ">", "...N.G"}, {14, "<", "...O.K"}, {12.125, "=", "...O.K"}};
	for (const auto& c : cases)
	{
		NewSection({{"UP_FLANGE_T1", c.t}});
		RunLoads();
		WriteTableStresses(-20, 20);
		pCell->ResetUnknownCellRefCount();
		pWriter->NegativeSafetyCheck(0, kSta);
		xl.Recalculate();
		EXPECT_NEAR(Number("UP_ALLOW_B"), 12.125, 1e-9);
		EXPECT_NEAR(Number("PARAM1"), c.t, 1e-9);
		const long r = RowOf("PARAM1");
		EXPECT_EQ(Text("N" + std::to_string(r)), c.sign) << c.t;
		EXPECT_EQ(Text("X" + std::to_string(r)), c.verdict) << c.t;
		EXPECT_EQ(RowOf("PARAM2"), r + 1);
	}
}

// A girder the bridge does not have: no grade, so no allowable; nothing
// throws and no check compares with 0.  No bar strength either: the bars'
// checks name it and fail.
TEST_F(SectionNegativeTest, GirderWithoutBxHasNoAllowables)
{
	pWriter->m_bTables = false;
	dm.GetCalcData()->m_dFy = 0;
	NewSection();
	RunLoads();
	WriteTableStresses(-20, 20);
	pCell->ResetUnknownCellRefCount();
	EXPECT_NO_THROW(pWriter->NegativeCombinationStress(99, kSta));
	EXPECT_NO_THROW(pWriter->NegativeSafetyCheck(99, kSta));
	xl.Recalculate();
	EXPECT_EQ(Shown("FTA"), "N.G");
	EXPECT_EQ(Text("I" + std::to_string(RowOf("FTA"))), "( 입력 없음: 강종 )");
	EXPECT_EQ(Shown("ALLOW_FY_UPPER"), "N.G");
	const long r = RowOf("ALLOW_FY_UPPER");
	EXPECT_EQ(Text("L" + std::to_string(r)), "fy =");
	EXPECT_EQ(Text("X" + std::to_string(r)), "...N.G");
	for (const char* name : {"ALLOW_FY", "ALLOW_FY2"})
	{
		EXPECT_EQ(Shown(name), "N.G") << name;
		EXPECT_EQ(Text("X" + std::to_string(RowOf(name))), "...N.G") << name;
	}
	EXPECT_EQ(Text("R" + std::to_string(RowOf("ALLOW_FY"))), "( 입력 없음: 철근 항복강도 fy )");
}

// A steel the code's tables do not hold (a grade typed by hand, a newer
// steel) has no allowable and no yield point: the cells of its table
// values show N.G with the grade named, every steel check built on them
// shows N.G and fails, and no cell of the chapter is an error.  The deck
// bars in tension keep their own allowable and checks.
TEST_F(SectionNegativeTest, UnlistedGradeFailsItsChecksAndNamesTheGrade)
{
	SetGrades("XX999", "XX999", "XX999");
	for (auto& [name, v] : grade)
		v = name.find("_LEFT") != std::string::npos ? "XX999" : "";
	for (bool bWind : {false, true})
	{
		SetWind(bWind);
		NewSection();
		RunLoads();
		pWriter->NegativeCombinationStress(0, kSta);
		pWriter->ComposeStress(0, kSta);
		pWriter->NegativeSafetyCheck(0, kSta);
		xl.Recalculate();
		for (const char* name : {"FTA", "COEFF", "ALLOW_B1", "ALLOW_FCA1", "FCA", "USE_FCA", "STEEL_ALLOW_UPPER_1",
		                         "STEEL_ALLOW_LOWER_12345-6", "F_FA_UPPER_1", "F_FA_LOWER_12345+6",
		                         "F_FA2_UPPER", "COMPOSE_LOWER", "ALLOW_FY_UPPER", "ALLOW_FY2_LOWER"})
			EXPECT_EQ(Shown(name), "N.G") << name << " wind " << bWind;
		EXPECT_EQ(Text("I" + std::to_string(RowOf("FTA"))), "( 강종 없음: XX999 )");
		EXPECT_EQ(Text("Y" + std::to_string(RowOf("ALLOW_FCA1"))), "( 강종 없음: XX999 )");
		EXPECT_EQ(Text("R" + std::to_string(RowOf("ALLOW_FY_UPPER"))), "( 강종 없음: XX999 )");
		// Every steel verdict fails; the bars' yield check still compares.
		long nVerdicts = 0;
		for (long r = 1; r < 700; ++r)
		{
			for (char c = 'A'; c <= 'Z'; ++c)
			{
				const std::string cell = std::string(1, c) + std::to_string(r);
				const std::string shown = Text(cell);
				EXPECT_NE(shown.substr(0, 1), "#") << cell;
				// A formula that holds a verdict text is a check and shows
				// a verdict; the guarded values hold none.
				if (FormulaAt(cell).find("N.G\"") != std::string::npos)
				{
					EXPECT_TRUE(shown.find("N.G") != std::string::npos || shown.find("O.K") != std::string::npos)
					    << cell << " " << FormulaAt(cell);
				}
				if (shown == "...O.K" || shown == "...N.G")
					++nVerdicts;
			}
		}
		EXPECT_GT(nVerdicts, 0);
		for (const char* name : {"ALLOW_FY_UPPER", "ALLOW_FY2_UPPER", "ALLOW_FY_LOWER", "ALLOW_FY2_LOWER"})
			EXPECT_EQ(Text("X" + std::to_string(RowOf(name))), "...N.G") << name;
		EXPECT_NEAR(Number("ALLOW_FY"), 400, 1e-9);
		EXPECT_LT(Number("ACT_UPPER_123"), 0);
		EXPECT_NEAR(Number("ALLOW_UPPER_123"), 160, 1e-9);
		EXPECT_NEAR(Number("ALLOW_UPPER_12345+6"), 160 * 1.15, 1e-9);
	}
	// The guards read texts the way a spreadsheet program does: LibreOffice
	// recomputes every cell of the wind case to the same value and text.
	velmo_test::ScratchDir scratch("section-unlisted-grade");
	ASSERT_TRUE(xl.SaveAs((scratch.Path() / "grade.xlsx").string().c_str()));
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "grade.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	const auto rows = report_test::ReadCsv(scratch.Path() / "out" / "grade-Sheet1.csv");
	EXPECT_GT(section_sheet_probe::CompareFormulaCells(xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()), rows), 300);
	CXLControl::RemoveTmpFiles();
}

// The deck bars' allowables follow the project's bar grade (fy): in
// tension the deck bars' 130 / 155 / 160 MPa, in compression the bar's own
// 150 / 175 / 180 MPa, the grade named beside fta and the tables' bar rows
// built on them.  A grade below SD30 or no fy at all has none: both cells
// show N.G and why, and so do the bar rows of the tables.
TEST_F(SectionNegativeTest, DeckBarAllowablesFollowTheBarGrade)
{
	SetGrades("SM490", "SM490", "SM490");
	const struct
	{
		double fy;
		double fta, fca;  // 0: none
		const char* label;
	} cases[] = {
	    {300, 130, 150, "MPa   (SD30 사용)"},
	    {350, 155, 175, "MPa   (SD35 사용)"},
	    {400, 160, 180, "MPa   (SD40 사용)"},
	    {500, 160, 180, "MPa   (SD50 사용)"},
	    {380, 155, 175, "MPa   (fy 380 MPa 사용)"},
	    {240, 0, 0, "( 철근 허용응력 없음: fy 240 MPa (SD30 미만) )"},
	    {0, 0, 0, "( 입력 없음: 철근 항복강도 fy )"},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE("fy " + std::to_string(c.fy));
		dm.GetCalcData()->m_dFy = c.fy;
		NewSection();
		RunLoads();
		pWriter->NegativeCombinationStress(0, kSta);
		xl.Recalculate();
		const long r = RowOf("USE_FTA");
		EXPECT_EQ(Text("H" + std::to_string(r)), c.label);
		EXPECT_EQ(RowOf("REBAR_FCA"), r + 1);
		EXPECT_LT(Number("ACT_UPPER_123"), 0);  // the upper bars in tension
		if (c.fta > 0)
		{
			EXPECT_NEAR(Number("USE_FTA"), c.fta, 1e-9);
			EXPECT_NEAR(Number("REBAR_FCA"), c.fca, 1e-9);
			EXPECT_EQ(Text("H" + std::to_string(r + 1)), "MPa");
			EXPECT_NEAR(Number("ALLOW_UPPER_123"), c.fta, 1e-9);
			EXPECT_NEAR(Number("ALLOW_UPPER_12345+6"), c.fta * 1.15, 1e-9);
		}
		else
		{
			for (const char* name : {"USE_FTA", "REBAR_FCA", "ALLOW_UPPER_123", "ALLOW_UPPER_12345+6"})
				EXPECT_EQ(Shown(name), "N.G") << name;
			EXPECT_EQ(Text("H" + std::to_string(r + 1)), c.label);
		}
		pCell->ResetUnknownCellRefCount();
	}
}

} // namespace section_negative_test
