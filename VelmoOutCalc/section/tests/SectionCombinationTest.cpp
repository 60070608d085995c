// The two stress-combination tables of a section on hand-set stresses: the
// test enters the stresses and allowables the earlier blocks would have
// named, runs the table driver and reads the recalculated book.
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/section/XLSectionCheck.h"
#include "VelmoOutCalc/section/tests/SectionSampleSheet.h"
#include "VelmoOutCalc/section/tests/SectionSheetProbe.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLStyle.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/stress/AllowIncrease.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/tests/GirderFixture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

class CCombinationUnderTest : public CXLSectionCheck
{
public:
	using CXLSectionCheck::CXLSectionCheck;
	using CXLSectionCheck::CombinationStressHybridCalc;
	using CXLSectionCheck::CombinationStressTable;
};

const char* const kKeys[12] = {"1",   "123",    "1234",    "12345",    "12345+6",    "12345-6",
                               "124", "1234/2", "1234/25", "1234/256", "1234/256+7", "1234/256-7"};

using section_sheet_probe::SplitCellRef;

class CombinationTable : public section_sheet_probe::SampleSheet<CCombinationUnderTest>
{
protected:
	void SetUp() override
	{
		OpenSample();
		ASSERT_TRUE(xl.NewXL());
		pWriter->m_pXL = &xl;
		pCell->ClearCellNames();
		dm.GetCalcData()->SetWindLoad(0);
	}
	void TearDown() override { EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0); }

	// The plates of girder 0 over the whole girder, with these grades.
	void SetGrades(const char* szUpper, const char* szLower, const char* szWeb)
	{
		section_sheet_probe::SetGirderGrades(dm, kSta, szUpper, szLower, szWeb);
	}

	// The worked inputs on a new book, then the table, recomputed.
	void FreshTable(bool bWind)
	{
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		EnterInputs(bWind);
		pWriter->CombinationStressTable(0, kSta, 0);
		xl.Recalculate();
	}

	// The stresses and allowables of the issue's worked tables, in AH.
	void EnterInputs(bool bWind, std::map<std::string, double> overrides = {})
	{
		dm.GetCalcData()->SetWindLoad(bWind ? 1 : 0);
		std::map<std::string, double> in = {
		    {"FVRU", -30},      {"FVRL", -28},      {"FVRU_LIVE", -20}, {"FVRL_LIVE", -18},  {"FVRU1", -5},
		    {"FVRL1", -4},      {"FVRU2", -3},      {"FVRL2", -2},      {"FRUT", 4},         {"FRLT", 3},
		    {"FVRU_WIND", -10}, {"FVRL_WIND", -9},  {"USE_FTA", 160},   {"USE_FCA", 150},    {"REBAR_FCA", 180},    {"FSU", -20},
		    {"FSL", 15},        {"FVSU", -25},      {"FVSL", 22},       {"FVSU_LIVE", -30},  {"FVSL_LIVE", 26},
		    {"A", 5},           {"FW", 8},          {"FVSU1", -4},      {"FVSL1", 3},        {"FVSU2", 6},
		    {"FVSL2", -5},      {"FSUT", 3},        {"FSLT", -2},       {"FVSU_WIND", -10},  {"FVSL_WIND", 9},
		    {"FTA", 190},       {"FCA", 170},       {"ALLOW_FCA2", 140}, {"SHEAR_WEB", 44},  {"ASHEAR", 110},
		    {"Hy_Pre_R", 0.95}, {"Hy_Pos_R", 0.98}, {"FVCU", 3},        {"FVCL", 2},         {"FVCU_LIVE", 2},
		    {"FVCL_LIVE", 1},   {"FVCU1", 1},       {"FVCL1", 1},       {"FVCU2", 1},        {"FVCL2", 1},
		    {"FCUT", 1},        {"FCLT", 1},        {"FVCU_WIND", 1},   {"FVCL_WIND", 1},
		    // The warping of the wind alone and of live load and half the wind;
		    // the lower flange's tip turns less than the upper's.
		    {"FW_W", 6},        {"FW_WL", 7},       {"FW_DN", 5},       {"FW_W_DN", 4},      {"FW_WL_DN", 3},
		    // The steel stage's allowables of a flange bent against the region.
		    {"STEEL_FTA_UPPER", 185}, {"STEEL_FCA_LOWER", 135}, {"STEEL_FCA_UPPER", 125}, {"STEEL_FTA_LOWER", 195}};
		for (const auto& o : overrides)
			in[o.first] = o.second;
		long r = 1;
		for (const auto& v : in)
			pCell->SetXLNumber(&xl, v.second, &r, "AH", "AH", 1, 3, 9, 0, 6, v.first.c_str(), 6);
		pCell->ResetUnknownCellRefCount();
		pWriter->m_nRow = 3;
	}

	// One allowable of the entered inputs at "N.G" (as its check writes a
	// missing allowable), then the table of that moment sign, recomputed.
	void TableWithMissingAllowable(const char* szName, int bPositive)
	{
		long r = 200;
		pCell->SetXLText(&xl, "N.G", &r, "AJ", "AJ", 0, 3, 9, 0, 6, szName, 3);
		pCell->ResetUnknownCellRefCount();
		pWriter->m_nRow = 3;
		pWriter->CombinationStressTable(0, kSta, bPositive);
		xl.Recalculate();
	}

public:
	double Number(const std::string& name)
	{
		const std::string ref(pCell->GetCellRef(name.c_str()));
		EXPECT_FALSE(ref.empty()) << name;
		const CXLValue v = section_sheet_probe::ValueAt(xl, ref);
		EXPECT_TRUE(v.IsNumber()) << name << " at " << ref;
		return v.m_dNumber;
	}
protected:
	std::string Shown(const std::string& cell) { return std::string(xl.GetXL(cell.c_str())); }
	std::string Ref(const std::string& name) { return std::string(pCell->GetCellRef(name.c_str())); }
	// The border of an edge (XLEdge) of the cell, XL_BORDER_NONE when none.
	int Border(int r, int c, int nEdge)
	{
		const CXLCellData* p = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).FindCell(r - 1, c - 1);
		if (p == nullptr || p->m_nStyle == 0)
			return XL_BORDER_NONE;
		return xl.GetBook()->GetStyle(p->m_nStyle).m_nBorder[nEdge - 1].value_or(XL_BORDER_NONE);
	}

	static constexpr double kSta = 20000.0;
};

void ExpectSeries(CombinationTable& t, const char* szFamily, const std::vector<double>& expected)
{
	for (size_t n = 0; n < expected.size(); ++n)
		EXPECT_NEAR(t.Number(std::string(szFamily) + kKeys[n]), expected[n], 1e-6 * std::fabs(expected[n]) + 1e-9)
		    << szFamily << kKeys[n];
}

// Negative moment, bars: the worked values of every family, with and
// without the wind rows.
TEST_F(CombinationTable, NegativeMomentValuesOfEveryRow)
{
	for (bool bWind : {false, true})
	{
		SCOPED_TRACE(bWind ? "wind" : "no wind");
		ASSERT_NO_FATAL_FAILURE(FreshTable(bWind));
		std::vector<double> act = {-50, -55, -58, -54, -62};
		std::vector<double> allow = {160, 160, 160, 160, 184, 184};
		std::vector<double> steelAct = {-20, -83, -87, -81, -78, -84};
		std::vector<double> upperAllow = {190, 190, 190, 190, 218.5, 218.5};
		std::vector<double> lowerAllow = {150, 150, 150, 150, 172.5, 172.5};
		if (bWind)
		{
			act.insert(act.end(), {-40, -55, -60, -63, -59, -67});
			// Row 7, dead load and wind without live load: the wind-alone
			// 1.2 of the flange check (it took 1.25 for bars and flanges).
			const double k7 = allow_increase::kWindWithoutLive;
			allow.insert(allow.end(), {160 * k7, 200, 200, 200, 216, 216});
			// Row 7 with the warping of the wind torsion (-6), the half-wind
			// rows with that of live load and half the wind (-7).
			steelAct.insert(steelAct.end(), {-61, -87, -91, -85, -82, -88});
			upperAllow.insert(upperAllow.end(), {190 * k7, 237.5, 237.5, 237.5, 256.5, 256.5});
			// Row 7 too is held to USE_FCA (150, below FCA 170), raised by 1.2.
			lowerAllow.insert(lowerAllow.end(), {150 * k7, 187.5, 187.5, 187.5, 202.5, 202.5});
		}
		for (size_t n = 1; n < act.size() + 1; ++n)
			EXPECT_NEAR(Number(std::string("ACT_UPPER_") + kKeys[n]), act[n - 1], 1e-9) << kKeys[n];
		ExpectSeries(*this, "ALLOW_UPPER_", allow);
		ExpectSeries(*this, "STEEL_ACT_UPPER_", steelAct);
		ExpectSeries(*this, "STEEL_ALLOW_UPPER_", upperAllow);
		ExpectSeries(*this, "STEEL_ALLOW_LOWER_", lowerAllow);
		// Row 1's acting cells are empty and carry no name.
		EXPECT_FALSE(pCell->HasCellRef("ACT_UPPER_1"));
		EXPECT_FALSE(pCell->HasCellRef("ACT_LOWER_1"));
		EXPECT_EQ(pCell->HasCellRef("STEEL_ACT_UPPER_124") != 0, bWind);
		// The row counter stands below the second table.
		EXPECT_EQ(pWriter->m_nRow, 3 + (bWind ? 31 : 19));
	}
}

// Each row's interaction takes the row's own web shear against the
// allowable shear raised by the row's factor, as its fa is (도로교설계기준
// 3.8.2.4): the temperature rows 1.15, the dead load and wind its own shear
// with 1.2, the live load with half the wind its own with 1.25, and 1.35
// with the temperature difference as well.
TEST_F(CombinationTable, RowsTakeTheirOwnShearAndItsIncrease)
{
	for (bool bWind : {false, true})
	{
		SCOPED_TRACE(bWind ? "wind" : "no wind");
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		EnterInputs(bWind, {{"WIND_SHEAR_LIVELOAD", 50}, {"WIND_SHEAR_NONE_LIVELOAD", 60}});
		pWriter->CombinationStressTable(0, kSta, 0);
		xl.Recalculate();
		const double kFactor[12] = {1, 1, 1, 1, 1.15, 1.15, 1.2, 1.25, 1.25, 1.25, 1.35, 1.35};
		const double kShear[12] = {44, 44, 44, 44, 44, 44, 50, 60, 60, 60, 60, 60};
		for (int n = 0; n < (bWind ? 12 : 6); ++n)
		{
			EXPECT_NEAR(Number(std::string("SHEAR_ACT_") + kKeys[n]), kShear[n], 1e-12) << kKeys[n];
			EXPECT_NEAR(Number(std::string("SHEAR_ALLOW_") + kKeys[n]), 110 * kFactor[n], 1e-9) << kKeys[n];
		}
		// The safety column of the temperature row: (f/fa)² + (44/126.5)².
		const double f = Number("STEEL_ACT_UPPER_12345+6"), fa = Number("STEEL_ALLOW_UPPER_12345+6");
		const double ffa = Number("F_FA_UPPER_12345+6");
		EXPECT_NEAR(ffa, (f / fa) * (f / fa), 1e-12);
		bool bFound = false;
		const double dWant = ffa + (44.0 / 126.5) * (44.0 / 126.5);
		const std::string strRatio = Ref("F_FA_UPPER_12345+6");
		const std::string strRow = strRatio.substr(strRatio.find_first_of("0123456789"));
		for (const char* szCol : {"J", "K", "L"})
		{
			const CXLValue v = section_sheet_probe::ValueAt(xl, std::string(szCol) + strRow);
			bFound = bFound || (v.IsNumber() && std::fabs(v.m_dNumber - dWant) < 1e-12);
		}
		EXPECT_TRUE(bFound) << "safety of row 12345+6 at row " << strRow;
	}
}

// Deck bars in compression are held to the bars' compressive allowable
// (180 MPa), not to the steel compression flange's; bars in tension keep
// the tensile one.
TEST_F(CombinationTable, BarsInCompressionTakeTheBarAllowable)
{
	for (bool bWind : {false, true})
	{
		SCOPED_TRACE(bWind ? "wind" : "no wind");
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		// Upper bars in compression from row 2 on, lower bars in tension.
		EnterInputs(bWind, {{"FVRU", 40}, {"FVRU_LIVE", 30}, {"FRUT", 1}, {"FVRU_WIND", 2}});
		pWriter->CombinationStressTable(0, kSta, 0);
		xl.Recalculate();
		std::vector<double> upper = {160, 180, 180, 180, 207, 207};
		std::vector<double> lower = {160, 160, 160, 160, 184, 184};
		if (bWind)
		{
			// Row 7 (dead load and wind) by the wind-alone 1.2.
			upper.insert(upper.end(), {180 * 1.2, 225, 225, 225, 243, 243});
			lower.insert(lower.end(), {160 * 1.2, 200, 200, 200, 216, 216});
		}
		ExpectSeries(*this, "ALLOW_UPPER_", upper);
		ExpectSeries(*this, "ALLOW_LOWER_", lower);
		// The steel's lower flange keeps the steel's allowable.
		EXPECT_NEAR(Number("STEEL_ALLOW_LOWER_1"), 150, 1e-9);
	}
}

// The warping stress joins row 2 only while the parameter is below 10.
TEST_F(CombinationTable, WarpingStressOnlyForSmallParameter)
{
	EnterInputs(false);
	pWriter->CombinationStressTable(0, kSta, 0);
	xl.Recalculate();
	EXPECT_NEAR(Number("STEEL_ACT_UPPER_123"), -83, 1e-9);
	// Positive dead + live on the lower flange: + its own tip's FW_DN.
	EXPECT_NEAR(Number("STEEL_ACT_LOWER_123"), 22 + 26 + 15 + 5, 1e-9);
	xl.SetXL(Ref("A").c_str(), "12", 0);
	xl.Recalculate();
	EXPECT_NEAR(Number("STEEL_ACT_UPPER_123"), -75, 1e-9);
	EXPECT_NEAR(Number("STEEL_ACT_UPPER_1234"), -79, 1e-9);
}

// The wind rows of the steel take the warping of their own torsion, by the
// sign of their own stress after composite action: wind alone in row 7,
// live load and half the wind in the half-wind rows; none of it at A >= 10.
TEST_F(CombinationTable, WindRowsCarryTheWarpingOfTheirOwnTorsion)
{
	// Lower flange: P 15, D 22, L 26, C 3, S -5, T -2; its own tip's
	// FW_W_DN 4, FW_WL_DN 3 (not the upper flange's 6 and 7).
	const struct
	{
		const char* what;
		double dWind, dA;
		std::vector<double> lower; // rows 7 to 12
	} cases[] = {
	    {"wind with the dead load", 9, 5, {22 + 15 + 9 + 4, 63 + 4.5 + 3, 70.5 + 3, 73.5 - 5, 68.5 - 2, 68.5 + 2}},
	    // D + W < 0 but D + L + W/2 > 0: row 7 subtracts, the others add.
	    {"wind against the dead load", -60, 5, {22 + 15 - 60 - 4, 63 - 30 + 3, 36 + 3, 39 - 5, 34 - 2, 34 + 2}},
	    {"large warping parameter", 9, 12, {22 + 15 + 9, 63 + 4.5, 67.5 + 3, 70.5 - 5, 65.5 - 2, 65.5 + 2}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		EnterInputs(true, {{"FVSL_WIND", c.dWind}, {"A", c.dA}});
		pWriter->CombinationStressTable(0, kSta, 0);
		xl.Recalculate();
		for (size_t n = 0; n < c.lower.size(); ++n)
			EXPECT_NEAR(Number(std::string("STEEL_ACT_LOWER_") + kKeys[6 + n]), c.lower[n], 1e-9) << kKeys[6 + n];
		// The rows without wind keep the live-load warping alone.
		EXPECT_NEAR(Number("STEEL_ACT_LOWER_123"), 22 + 26 + 15 + (c.dA < 10 ? 5 : 0), 1e-9);
	}
}

// Positive moment: the concrete's row 7 factor and the upper flange's
// allowables on TU bridges and others.
TEST_F(CombinationTable, PositiveMomentAllowables)
{
	struct Case
	{
		long nBridgeType;
		std::vector<double> upper;  // rows 1 to 12
	} cases[] = {
	    // TU: row 1 from FCA, then on row 1's: creep, shrinkage and the
	    // temperature 1.15, the wind rows 1.2, 1.25 and 1.35 as the flange
	    // check and the section text take them (they kept 1.15).
	    {2, {170, 170, 195.5, 195.5, 195.5, 195.5, 204, 212.5, 212.5, 212.5, 229.5, 229.5}},
	    // Other bridges: ALLOW_FCA2, FCA, then the same factors on row 2's.
	    {0, {140, 170, 195.5, 195.5, 195.5, 195.5, 204, 212.5, 212.5, 212.5, 229.5, 229.5}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.nBridgeType);
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		dm.GetOwnGlobalOption()->SetDesignBridgeType(c.nBridgeType);
		// The steel stage sagging as the region.
		EnterInputs(true, {{"USE_FCA", 10}, {"FSU", 20}, {"FSL", -15}});
		pWriter->CombinationStressTable(0, kSta, 1);
		xl.Recalculate();
		ExpectSeries(*this, "STEEL_ALLOW_UPPER_", c.upper);
		// Lower flange: FTA, row 7 FTA × 1.2, the wind rows 1.25 and 1.35.
		ExpectSeries(*this, "STEEL_ALLOW_LOWER_",
		             {190, 190, 190, 190, 218.5, 218.5, 228, 237.5, 237.5, 237.5, 256.5, 256.5});
		// Concrete in compression: row 7 takes USE_FCA × 1.2.
		EXPECT_NEAR(Number("ALLOW_UPPER_124"), 12, 1e-9);
		EXPECT_NEAR(Number("ALLOW_UPPER_1234/2"), 12.5, 1e-9);
		EXPECT_NEAR(Number("ALLOW_UPPER_1"), 10, 1e-9);
		EXPECT_EQ(Shown("D" + std::to_string(3)), "CONCRETE");
	}
}

// Row 1 judges each flange by the sense of its own steel-stage stress, as
// the flange check does: near a point of contraflexure the girder's weight
// and the wet slab may bend the steel against the region's moment, and a
// flange they compress takes its buckling allowable, one they pull its
// tension allowable.  The later rows keep the region's allowables; a TU
// bridge keeps row 1 by the region.
TEST_F(CombinationTable, SteelStageRowFollowsTheSenseOfItsOwnStress)
{
	const struct
	{
		const char* what;
		int bPositive;
		long nBridgeType;
		double dFsu, dFsl;
		double u1, l1;        // row 1
		std::vector<double> upper, lower;  // rows 123, 12345+6, 124
	} cases[] = {
	    // Hogging region, sagging steel stage: the upper flange buckles
	    // (STEEL_FCA_UPPER 125), the lower one is pulled (STEEL_FTA_LOWER 195).
	    // Row 7 of either region raises its base by the wind-alone 1.2.
	    {"hogging, steel stage sagging", 0, 0, 20, -15, 125, 195, {190, 218.5, 228}, {150, 172.5, 180}},
	    {"hogging, steel stage hogging", 0, 0, -20, 15, 190, 150, {190, 218.5, 228}, {150, 172.5, 180}},
	    // Sagging region, hogging steel stage: the upper flange is pulled
	    // (STEEL_FTA_UPPER 185), the lower one buckles (STEEL_FCA_LOWER 135).
	    {"sagging, steel stage hogging", 1, 0, -20, 15, 185, 135, {170, 195.5, 204}, {190, 218.5, 228}},
	    {"sagging, steel stage sagging", 1, 0, 20, -15, 140, 190, {170, 195.5, 204}, {190, 218.5, 228}},
	    {"TU, sagging, steel stage hogging", 1, 2, -20, 15, 170, 190, {170, 195.5, 204}, {190, 218.5, 228}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		dm.GetOwnGlobalOption()->SetDesignBridgeType(c.nBridgeType);
		EnterInputs(true, {{"FSU", c.dFsu}, {"FSL", c.dFsl}});
		pWriter->CombinationStressTable(0, kSta, c.bPositive);
		xl.Recalculate();
		EXPECT_NEAR(Number("STEEL_ALLOW_UPPER_1"), c.u1, 1e-9);
		EXPECT_NEAR(Number("STEEL_ALLOW_LOWER_1"), c.l1, 1e-9);
		const char* const keys[3] = {"123", "12345+6", "124"};
		for (int k = 0; k < 3; ++k)
		{
			EXPECT_NEAR(Number(std::string("STEEL_ALLOW_UPPER_") + keys[k]), c.upper[k], 1e-9) << keys[k];
			EXPECT_NEAR(Number(std::string("STEEL_ALLOW_LOWER_") + keys[k]), c.lower[k], 1e-9) << keys[k];
		}
		// The row follows its acting cell as the sheet is edited.
		if (c.nBridgeType == 0)
		{
			xl.SetXL(Ref("FSU").c_str(), std::to_string(-c.dFsu).c_str(), 0);
			xl.Recalculate();
			EXPECT_NEAR(Number("STEEL_ALLOW_UPPER_1"), c.dFsu > 0 ? (c.bPositive ? 185 : 190) : (c.bPositive ? 140 : 125),
			            1e-9);
		}
	}
	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
}

// A missing allowable of the sense the steel stage takes shows "N.G" in row
// 1 and its ratio, no error; one of the sense it does not take shows nowhere.
TEST_F(CombinationTable, MissingSteelStageAllowableShowsNGOnlyWhereTaken)
{
	for (double dFsu : {20.0, -20.0})
	{
		SCOPED_TRACE(dFsu);
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		EnterInputs(true, {{"FSU", dFsu}});
		TableWithMissingAllowable("STEEL_FCA_UPPER", 0);
		if (dFsu > 0)
		{
			EXPECT_EQ(Shown(Ref("STEEL_ALLOW_UPPER_1")), "N.G");
			EXPECT_EQ(Shown(Ref("F_FA_UPPER_1")), "N.G");
		}
		else
			EXPECT_NEAR(Number("STEEL_ALLOW_UPPER_1"), 190, 1e-9);
		EXPECT_NEAR(Number("STEEL_ALLOW_UPPER_123"), 190, 1e-9);
		EXPECT_NEAR(Number("STEEL_ALLOW_UPPER_124"), 190 * allow_increase::kWindWithoutLive, 1e-9);
		for (long row = 1; row < 40; ++row)
			for (int col = 0; col < 31; ++col)
			{
				const std::string cell = std::string(CXLControl::GetCellStr(row - 1, col));
				EXPECT_NE(Shown(cell).substr(0, 1), "#") << cell;
			}
	}
}

// Labels, headings, the empty row between the tables and the outlines.
TEST_F(CombinationTable, LayoutOfBothTables)
{
	for (bool bWind : {false, true})
	{
		SCOPED_TRACE(bWind ? "wind" : "no wind");
		ASSERT_NO_FATAL_FAILURE(FreshTable(bWind));
		const int nRows = bWind ? 12 : 6;
		const std::vector<std::string> labels =
		    bWind ? std::vector<std::string>{"1", "1+2+3", "1+2+3+5", "1+2+3+5+6", "1+2+3+5+6+7", "1+2+3+5+6-7",
		                                     "1+2+4", "1+2+3+½4", "1+2+3+½4+5", "123½456", "123½456+7",
		                                     "123½456-7"}
		          : std::vector<std::string>{"1", "1+2+3", "1+2+3+4", "1+2+3+4+5", "1+2+3+4+5+6", "1+2+3+4+5-6"};
		const int nSecond = 3 + 3 + nRows + 1;
		for (int n = 0; n < nRows; ++n)
		{
			EXPECT_EQ(Shown("A" + std::to_string(6 + n)), labels[n]);
			EXPECT_EQ(Shown("A" + std::to_string(nSecond + 3 + n)), labels[n]);
		}
		EXPECT_EQ(Shown("A3"), "하 중 조 합");
		EXPECT_EQ(Shown("A" + std::to_string(nSecond)), "하 중 조 합");
		EXPECT_EQ(Shown("D3"), "RE-BAR");
		EXPECT_EQ(Shown("P3"), "STEEL");
		EXPECT_EQ(Shown("D" + std::to_string(nSecond + 1)), "( f/fa )²");
		EXPECT_EQ(Shown("J" + std::to_string(nSecond)), "비    고");
		// One empty row between the tables.
		for (const char* col : {"A", "D", "P"})
			EXPECT_EQ(Shown(col + std::to_string(nSecond - 1)), "");
		const int nLast1 = 5 + nRows, nLast2 = nSecond + 2 + nRows;
		// First table outlined A to AA, second A to O.
		EXPECT_NE(Border(nLast1, 27, XL_EDGE_RIGHT), XL_BORDER_NONE);
		EXPECT_NE(Border(nLast1, 27, XL_EDGE_BOTTOM), XL_BORDER_NONE);
		EXPECT_NE(Border(nLast2, 15, XL_EDGE_RIGHT), XL_BORDER_NONE);
		EXPECT_EQ(Border(nLast2, 16, XL_EDGE_BOTTOM), XL_BORDER_NONE);
		// Copy columns only with wind, the last row named.
		EXPECT_EQ(pCell->HasCellRef("STEEL_ACT_UPPER") != 0, bWind);
		EXPECT_EQ(pCell->HasCellRef("STEEL_ALLOW_LOWER") != 0, bWind);
		if (bWind)
		{
			EXPECT_EQ(Ref("STEEL_ACT_UPPER"), "AB" + std::to_string(nLast2));
			EXPECT_NEAR(Number("STEEL_ACT_UPPER"), -88, 1e-9);
			EXPECT_NEAR(Number("STEEL_ALLOW_LOWER"), 202.5, 1e-9);
		}
		else
			for (const char* col : {"AB", "AC", "AD", "AE"})
				for (int r = nSecond; r <= nLast2; ++r)
					EXPECT_EQ(Shown(col + std::to_string(r)), "");
	}
}

// The check block and the ranges the combined verdict reads.
TEST_F(CombinationTable, CheckRatiosAndRangeReading)
{
	EnterInputs(false);
	pWriter->CombinationStressTable(0, kSta, 0);
	xl.Recalculate();
	EXPECT_NEAR(Number("F_FA_UPPER_123"), 0.190831, 1e-6);
	const std::string ratio = Ref("F_FA_UPPER_123");
	int c = 0, r = 0;
	SplitCellRef(ratio, c, r);
	// The interaction stands in J of the same row, unnamed.
	EXPECT_NEAR(std::atof(Shown("J" + std::to_string(r)).c_str()), 0.351, 1e-9);
	xl.SetXL("AJ1", ("=MAX(" + Ref("F_FA_UPPER_1") + ":" + Ref("F_FA_UPPER_12345-6") + ")").c_str(), 0);
	xl.SetXL("AJ2", ("=INDEX(" + Ref("STEEL_ACT_UPPER_1") + ":" + Ref("STEEL_ACT_UPPER_12345-6") + ",MATCH(AJ1," +
	                 Ref("F_FA_UPPER_1") + ":" + Ref("F_FA_UPPER_12345-6") + ",0))")
	                    .c_str(),
	         0);
	xl.Recalculate();
	const CXLValue vMax = xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), 0, 35);
	const CXLValue vAct = xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), 1, 35);
	EXPECT_NEAR(vMax.m_dNumber, 0.209668, 1e-6);
	EXPECT_NEAR(vAct.m_dNumber, -87, 1e-9);
	// A zero allowable shows the division error and throws nothing.
	xl.SetXL(Ref("FTA").c_str(), "0", 0);
	xl.Recalculate();
	EXPECT_EQ(Shown(ratio), "#DIV/0!");
}

// A web steel without an allowable shear stress leaves υa at 0: the
// interaction cells of the second table name it, the bending ratios keep
// their values, and no cell is an error.
TEST_F(CombinationTable, InteractionWithoutAllowableShearNamesIt)
{
	for (bool bHybrid : {false, true})
	{
		SCOPED_TRACE(bHybrid ? "hybrid" : "plain");
		SetGrades("SM490", "SM490", bHybrid ? "SM400" : "SM490");
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		EnterInputs(true, {{"ASHEAR", 0}});
		pWriter->CombinationStressTable(0, kSta, 0);
		xl.Recalculate();
		EXPECT_NEAR(Number("F_FA_UPPER_123"), bHybrid ? 0.190831 / (0.98 * 0.98) : 0.190831, 1e-6);
		int c = 0, r = 0;
		SplitCellRef(Ref("F_FA_UPPER_123"), c, r);
		// The interaction parts: J and M beside a plain section, V and Y
		// beside a hybrid one.
		const char* const cols[2][2] = {{"J", "M"}, {"V", "Y"}};
		for (const char* col : cols[bHybrid ? 1 : 0])
			EXPECT_EQ(Shown(col + std::to_string(r)), "υa 없음") << col;
		for (long row = 1; row < 40; ++row)
			for (int col = 0; col < 31; ++col)
			{
				const std::string cell = std::string(CXLControl::GetCellStr(row - 1, col));
				EXPECT_NE(Shown(cell).substr(0, 1), "#") << cell;
			}
	}
}

// Every family stands in one column on consecutive rows in key order.
TEST_F(CombinationTable, FamiliesAreConsecutiveRanges)
{
	for (bool bHybrid : {false, true})
		for (bool bWind : {false, true})
		{
			SCOPED_TRACE(std::string(bHybrid ? "hybrid" : "plain") + (bWind ? " wind" : ""));
			SetGrades("SM490", "SM490", bHybrid ? "SM400" : "SM490");
			ASSERT_TRUE(xl.NewXL());
			pCell->ClearCellNames();
			EnterInputs(bWind);
			pWriter->CombinationStressTable(0, kSta, 0);
			const int nRows = bWind ? 12 : 6;
			for (const char* family : {"F_FA_UPPER_", "F_FA_LOWER_", "STEEL_ACT_UPPER_", "STEEL_ACT_LOWER_",
			                           "STEEL_ALLOW_UPPER_", "STEEL_ALLOW_LOWER_", "ALLOW_UPPER_", "ALLOW_LOWER_"})
			{
				int c0 = 0, r0 = 0;
				SplitCellRef(Ref(std::string(family) + "1"), c0, r0);
				for (int n = 1; n < nRows; ++n)
				{
					int c = 0, r = 0;
					SplitCellRef(Ref(std::string(family) + kKeys[n]), c, r);
					EXPECT_EQ(c, c0) << family << kKeys[n];
					EXPECT_EQ(r, r0 + n) << family << kKeys[n];
				}
			}
		}
}

// The deck block of the first table: beside the hybrid factor column D:E
// the acting groups move to F:H and I:K and the allowable groups narrow to
// L:M and N:O; a plain section keeps D:F, G:I, J:L and M:O.  Heading rows
// 3 to 5, row 1 on row 6, row 2 on row 7.
TEST_F(CombinationTable, DeckBlockColumnsFollowTheSectionType)
{
	const struct
	{
		bool bHybrid;
		const char* actUpper[2];   // first and last column of each group
		const char* actLower[2];
		const char* allowUpper[2];
		const char* allowLower[2];
	} cases[] = {
	    {false, {"D", "F"}, {"G", "I"}, {"J", "L"}, {"M", "O"}},
	    {true, {"F", "H"}, {"I", "K"}, {"L", "M"}, {"N", "O"}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.bHybrid ? "hybrid" : "plain");
		SetGrades("SM490", "SM490", c.bHybrid ? "SM400" : "SM490");
		ASSERT_NO_FATAL_FAILURE(FreshTable(false));
		// Single letters: column from 0.
		auto col = [](const char* sz) { return sz[0] - 'A'; };
		const char* const* groups[4] = {c.actUpper, c.actLower, c.allowUpper, c.allowLower};
		EXPECT_EQ(Shown(std::string(c.actUpper[0]) + "3"), "RE-BAR");
		EXPECT_TRUE(report_test::IsMerged(xl, 2, col(c.actUpper[0]), 2, col(c.allowLower[1])));
		EXPECT_EQ(Shown(std::string(c.actUpper[0]) + "4"), "작용응력(MPa)");
		EXPECT_EQ(Shown(std::string(c.allowUpper[0]) + "4"), "허용응력(MPa)");
		for (int g = 0; g < 4; ++g)
		{
			EXPECT_EQ(Shown(std::string(groups[g][0]) + "5"), g % 2 == 0 ? "상 연" : "하 연") << groups[g][0];
			// Each value cell spans its group, on every combination row.
			for (int r : {5, 6, 11})
				EXPECT_TRUE(report_test::IsMerged(xl, r - 1, col(groups[g][0]), r - 1, col(groups[g][1])))
				    << groups[g][0] << r;
		}
		EXPECT_EQ(Ref("ACT_UPPER_123"), std::string(c.actUpper[0]) + "7");
		EXPECT_EQ(Ref("ACT_LOWER_123"), std::string(c.actLower[0]) + "7");
		// Row 1: the acting cells empty, the allowables the bars' USE_FTA;
		// row 2 in tension (-50, -46) takes it too.
		EXPECT_EQ(Shown(std::string(c.actUpper[0]) + "6"), "");
		for (const char* cell : {c.allowUpper[0], c.allowLower[0]})
			for (int r : {6, 7})
			{
				const CXLValue v = section_sheet_probe::ValueAt(xl, cell + std::to_string(r));
				ASSERT_TRUE(v.IsNumber()) << cell << r;
				EXPECT_NEAR(v.m_dNumber, 160.0, 1e-9) << cell << r;
			}
		EXPECT_EQ(pCell->HasCellRef("Hy_R1") != 0, c.bHybrid);
		EXPECT_FALSE(pCell->HasCellRef("Hy_R7"));
	}
}

// A hybrid section with wind: factors, reduced allowables taking over the
// names, the check moved to P:AA.
TEST_F(CombinationTable, HybridSectionReducesTheAllowables)
{
	SetGrades("SM490", "SM490", "SM400");
	EnterInputs(true);
	pWriter->CombinationStressTable(0, kSta, 0);
	xl.Recalculate();
	// R of the steel alone for the steel-alone row only: the dead load and
	// wind of row 7 act on the composite section as well.
	const std::vector<double> factors = {0.95, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98};
	for (int n = 0; n < 12; ++n)
	{
		EXPECT_EQ(Ref("Hy_R" + std::to_string(n + 1)), "D" + std::to_string(6 + n));
		EXPECT_NEAR(Number("Hy_R" + std::to_string(n + 1)), factors[n], 1e-9);
	}
	EXPECT_EQ(Shown("D3"), "하이브리드\n계수,R");
	EXPECT_EQ(Shown("F3"), "RE-BAR");
	const int nSecond = 3 + 15 + 1;
	EXPECT_EQ(Ref("STEEL_ALLOW_UPPER_1"), "J" + std::to_string(nSecond + 3));
	EXPECT_NEAR(Number("STEEL_ALLOW_UPPER_1"), 180.5, 1e-9);
	EXPECT_NEAR(Number("STEEL_ALLOW_UPPER_124"), 0.98 * allow_increase::kWindWithoutLive * 190, 1e-9);
	// R is the steel girder's factor (its web yields before its flanges):
	// the deck's concrete and bars keep their own allowables.
	EXPECT_NEAR(Number("ALLOW_UPPER_124"), 160 * allow_increase::kWindWithoutLive, 1e-9);
	EXPECT_EQ(Ref("F_FA_UPPER_1"), "P" + std::to_string(nSecond + 3));
	EXPECT_NEAR(Number("F_FA_UPPER_1"), 0.012277, 1e-6);
	EXPECT_EQ(Shown("P" + std::to_string(nSecond + 1)), "( f/R·fa )²");
	EXPECT_EQ(Shown("D" + std::to_string(nSecond)), "RE-BAR");
	EXPECT_EQ(Shown("D" + std::to_string(nSecond + 1)), "허용응력(MPa)");
	EXPECT_EQ(Shown("J" + std::to_string(nSecond + 1)), "R 허용응력(MPa)");
	// The second table is outlined to AA.
	EXPECT_NE(Border(nSecond + 14, 27, XL_EDGE_RIGHT), XL_BORDER_NONE);
	// The hybrid block on its own leaves the row counter where it was.
	pWriter->m_nRow = 60;
	pWriter->CombinationStressHybridCalc(0, 1);
	EXPECT_EQ(pWriter->m_nRow, 60);
	EXPECT_EQ(Shown("D60"), "CONCRETE");
}

// A base allowable whose grade or strength is missing is the text "N.G":
// every table cell built on it shows that text, the others keep their
// values, and no cell is an error or a value holding a verdict text.  Both
// moment regions, plain and hybrid.
TEST_F(CombinationTable, MissingAllowableShowsNGDownTheTables)
{
	const struct
	{
		const char* what;
		const char* missing;  // the base allowable entered as "N.G"
		int bPositive;
		bool bHybrid;
		const char* ng;       // a cell that shows N.G
		const char* kept;     // one that keeps its value
		double value;
	} cases[] = {
	    {"hogging, compression flange", "USE_FCA", 0, false, "F_FA_LOWER_12345+6", "F_FA_UPPER_12345+6", 0.0},
	    // The deck keeps its own allowable on a hybrid girder (R is the steel's).
	    {"hogging, tension flange, hybrid", "FTA", 0, true, "STEEL_ALLOW_UPPER_1234/256-7", "ALLOW_UPPER_123", 160},
	    {"sagging, concrete", "USE_FTA", 1, false, "ALLOW_LOWER_12345+6", "STEEL_ALLOW_LOWER_1", 190},
	    {"sagging, tension flange, hybrid", "FTA", 1, true, "F_FA_LOWER_124", "STEEL_ALLOW_UPPER_123", 170 * 0.98},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		if (c.bHybrid)
			SetGrades("SM490", "SM490", "SM400");
		else
			SetGrades("SM490", "SM490", "SM490");
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		// Bars and concrete in tension, so that the tensile deck allowable
		// is the one taken.
		// The steel stage bends as the region.
		EnterInputs(true, {{"FVCU", -3}, {"FVCL", -3}, {"FVCU_LIVE", -2}, {"FVCL_LIVE", -2},
		                   {"FSU", c.bPositive ? 20 : -20}, {"FSL", c.bPositive ? -15 : 15}});
		TableWithMissingAllowable(c.missing, c.bPositive);
		EXPECT_EQ(Shown(Ref(c.ng)), "N.G");
		if (c.value != 0.0)
			EXPECT_NEAR(Number(c.kept), c.value, 1e-9);
		else
			EXPECT_GT(Number(c.kept), 0.0);
		for (long row = 1; row < 40; ++row)
			for (int col = 0; col < 31; ++col)
			{
				const std::string cell = std::string(CXLControl::GetCellStr(row - 1, col));
				const std::string shown = Shown(cell);
				EXPECT_NE(shown.substr(0, 1), "#") << cell;
				const std::string f = section_sheet_probe::FormulaAt(xl, cell);
				EXPECT_EQ(f.find("N.G\""), std::string::npos) << cell << " " << f;
			}
	}
}

// R is written at the section's end and is the text "N.G" where a yield
// point of the web or a flange is missing: on a hybrid section every
// reduced steel allowable and ratio shows that text, the deck keeps its
// values, and no cell is an error, with every base allowable at hand.
TEST_F(CombinationTable, UnworkedHybridFactorShowsNGDownTheTables)
{
	for (int bPositive : {0, 1})
	{
		SCOPED_TRACE(bPositive ? "sagging" : "hogging");
		SetGrades("SM490", "SM490", "SM400");
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		EnterInputs(true);
		long r = 210;
		pCell->SetXLText(&xl, "N.G", &r, "AJ", "AJ", 0, 3, 9, 0, 6, "Hy_Pre_R", 3);
		TableWithMissingAllowable("Hy_Pos_R", bPositive);
		for (const char* key : {"1", "123", "124", "1234/256-7"})
		{
			SCOPED_TRACE(key);
			EXPECT_EQ(Shown(Ref(std::string("STEEL_ALLOW_UPPER_") + key)), "N.G");
			EXPECT_EQ(Shown(Ref(std::string("F_FA_LOWER_") + key)), "N.G");
		}
		EXPECT_GT(Number("ALLOW_UPPER_123"), 0.0);
		for (long row = 1; row < 40; ++row)
			for (int col = 0; col < 31; ++col)
			{
				const std::string cell = std::string(CXLControl::GetCellStr(row - 1, col));
				EXPECT_NE(Shown(cell).substr(0, 1), "#") << cell;
				const std::string f = section_sheet_probe::FormulaAt(xl, cell);
				EXPECT_EQ(f.find("N.G\""), std::string::npos) << cell << " " << f;
			}
	}
}

// The deck cells keep their plain formula when only a steel allowable is
// missing (a flange outstand beyond its limit leaves the hogging "USE_FCA"
// at N.G); only a missing allowable of their own guards them.
TEST_F(CombinationTable, DeckCellsAreGuardedOnlyForTheirOwnMissingAllowable)
{
	const struct
	{
		int bPositive;
		const char* missing;
		bool bGuarded;
	} cases[] = {
	    {0, "USE_FCA", false}, {0, "FTA", false}, {1, "FTA", false}, {1, "USE_FCA", true}, {0, "USE_FTA", true},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(std::string(c.bPositive ? "sagging " : "hogging ") + c.missing);
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		EnterInputs(false);
		TableWithMissingAllowable(c.missing, c.bPositive);
		for (const char* edge : {"UPPER_", "LOWER_"})
		{
			const std::string plain = "IF(" + Ref(std::string("ACT_") + edge + "12345+6") + ">0," +
			                          Ref(c.bPositive ? "USE_FCA" : "REBAR_FCA") + "*1.15," + Ref("USE_FTA") +
			                          "*1.15)";
			const std::string f = section_sheet_probe::FormulaAt(xl, Ref(std::string("ALLOW_") + edge + "12345+6"));
			EXPECT_EQ(f.find(plain) != std::string::npos, !c.bGuarded) << f;
		}
	}
}

// A girder index off the list and a girder without Bx read as not hybrid.
TEST_F(CombinationTable, GirderOffTheListIsNotHybrid)
{
	SetGrades("SM490", "SM490", "SM400");
	EnterInputs(false);
	pWriter->CombinationStressTable(99, kSta, 0);
	xl.Recalculate();
	EXPECT_FALSE(pCell->HasCellRef("Hy_R1"));
	EXPECT_EQ(Ref("F_FA_UPPER_1")[0], 'D');
}

} // namespace
