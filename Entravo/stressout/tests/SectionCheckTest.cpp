// The girder section stress check: each section on chosen map values, and
// the whole check on the solved sample bridge.

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "Entravo/stressout/SectionCheckData.h"
#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/stress/AllowStress.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoCalc/tests/StressFixture.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Kelvo/FEMAnalysis.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace section_check_test
{
using Data = CPlateStressOut::SectionCheckData;

std::vector<std::string> SectionLines(const CStringArray& arr)
{
	std::vector<std::string> v;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		v.emplace_back((LPCTSTR)arr[i]);
	return v;
}

bool Has(const std::vector<std::string>& v, const std::string& s)
{
	for (const auto& l : v)
		if (l == s)
			return true;
	return false;
}

long IndexOf(const std::vector<std::string>& v, const std::string& s)
{
	for (size_t i = 0; i < v.size(); ++i)
		if (v[i] == s)
			return (long)i;
	return -1;
}

// The first line that begins with the prefix.
std::string StartingWith(const std::vector<std::string>& v, const std::string& prefix)
{
	for (const auto& l : v)
		if (l.compare(0, prefix.size(), prefix) == 0)
			return l;
	return {};
}

// The number after the last "=" of a formula line.
double LastValue(const std::string& s)
{
	const size_t n = s.rfind('=');
	return n == std::string::npos ? NAN : std::atof(s.c_str() + n + 1);
}

// A section with grades and plates a check can read: SM490 flanges and web.
Data Section(bool bPositive, bool bWind)
{
	Data d;
	d.bPositive = bPositive;
	d.bWind = bWind;
	for (auto& g : d.sGrade)
	{
		g[0] = "SM490";
		g[1] = "";
	}
	d.sUpperGradeName = "SM490";
	d.dThick[0] = 20.0;
	d.dThick[1] = 24.0;
	d.dThick[2] = 12.0;
	d.dWidthUp = 400.0;
	d.dWidthDn = 500.0;
	d.mapCoef["FLANGE_T_UP"] = 20.0;
	d.mapCoef["FLANGE_T_DN"] = 24.0;
	// The lower flange's lateral buckling: Aw / Ac = 1.8, l / b = 4, where
	// SM490 keeps its full 190 MPa.
	d.mapCoef["WEB_H"] = 1800.0;
	d.mapCoef["WEB_T"] = 12.0;
	d.mapCoef["FLANGE_W_DN"] = 500.0;
	d.dFixedDist = 2000.0;
	d.mapStress["HyR_Pos"] = 1.0;
	return d;
}
}  // namespace section_check_test
using namespace section_check_test;

TEST(SectionCheck, SubHeadingNumbersFollowTheWindFlag)
{
	for (bool bWind : {false, true})
	{
		Data d = Section(true, bWind);
		CStringArray arr;
		CPlateStressOut::SectionCheckLoadStresses(arr, d);
		const auto v = SectionLines(arr);
		EXPECT_TRUE(Has(v, "  (3) 활하중")) << bWind;
		EXPECT_EQ(Has(v, "  (4) 풍하중 - 활하중 비재하시의 풍하중에 의한 응력값으로 활하중 재하시에는 계산된 값의 1/2을 적용"), bWind);
		EXPECT_TRUE(Has(v, bWind ? "  (5) Creep" : "  (4) Creep"));
		EXPECT_TRUE(Has(v, bWind ? "  (7) 온 도 차" : "  (6) 온 도 차"));
		EXPECT_EQ(d.nCounter, bWind ? 8 : 7);
	}
}

TEST(SectionCheck, FormulaLinesPrintTheirKeysAndTheTwoOpenValues)
{
	for (bool bPositive : {true, false})
	{
		Data d = Section(bPositive, false);
		d.mapStress["Sigma_vcu_l"] = 1.25;
		d.mapStress["CreepCoef1"] = 2.0;
		d.mapStress["n1"] = 12.345;
		d.mapStress["Mt"] = 999.0;  // the torsion sum, not the temperature moment
		d.mapStress["P1"] = 1000.0;
		d.mapStress["K"] = 0.8;
		d.mapStress["dr"] = 120.25;
		d.mapStress["Ert"] = 24.0;
		d.mapStress["Ar"] = 10.0;
		d.mapStress["Dvc"] = 200.0;
		d.mapCoef["dvc"] = 150.5;
		d.mapCoef["K"] = 11.0;
		d.mapCoef["Kv"] = 4321.0;
		CStringArray arr;
		CPlateStressOut::SectionCheckLoadStresses(arr, d);
		const auto v = SectionLines(arr);
		// The deck's force of the composite spans acts dvc from their
		// centroid; on the cracked section the bars' own force Ert·Ar acts
		// dr from the centroid of bars and steel.
		EXPECT_TRUE(Has(v, bPositive ? " Mt = P1 × dvc = 150500.000 N.mm" : " Mt = P1 × dvc = 200000.000 N.mm"));
		EXPECT_TRUE(Has(v, " P1 = Es ×εt × Ac / n = 1000.000 N"));
		if (!bPositive)
		{
			EXPECT_TRUE(Has(v, " Prt = Es ×εt ×Ar = 240.000 N"));
			EXPECT_TRUE(Has(v, " Mrt = Prt × dr = 28860.000 N.mm"));
		}
		// K + B·Tc³/(3n), as the composite constant is computed: a hand
		// check of "B × (Tc / n)³ / 3" would miss by n².
		EXPECT_TRUE(Has(v, " K    = K + B × Tc³ / (3·n)    = 4321.000 mm⁴"));
		for (const auto& l : v)
			EXPECT_EQ(l.find("(Tc / n)"), std::string::npos) << l;
		if (bPositive)
		{
			EXPECT_TRUE(Has(v, " fvcu = Mv·Yvcu / (n·Iv)     = 1.250 MPa"));
			EXPECT_TRUE(Has(v, " Φ1 = 2"));
			EXPECT_TRUE(Has(v, " n1  = n ×( 1 + Φ1/2 )            = 12 "));
		}
		else
		{
			EXPECT_TRUE(Has(v, " fvru = Mv·Yvru / Irv         = 1.250 MPa"));
			EXPECT_EQ(StartingWith(v, " Φ1"), "");
			EXPECT_TRUE(Has(v, " n1 = n ×( 1 + Φ1/2 ) = 12.345"));
		}
	}
}

// Over a support the wind stresses are those of the bars and the steel on
// the cracked section, as under the live load: the formulas say so, with no
// modular ratio on the bars and the steel fibres at Yvsu and Yvsl.
TEST(SectionCheck, WindFormulasOfTheRebarSectionNameWhatTheyCompute)
{
	Data d = Section(false, true);
	d.mapStress["Sigma_vcu_w"] = 1.5;
	d.mapStress["Sigma_vsu_w"] = 2.5;
	d.mapStress["Sigma_vsl_w"] = -3.5;
	CStringArray arr;
	CPlateStressOut::SectionCheckLoadStresses(arr, d);
	const auto v = SectionLines(arr);
	EXPECT_TRUE(Has(v, " fvru = Mw·Yvru / Irv         = 1.500 MPa"));
	EXPECT_TRUE(Has(v, " fvrl = Mw·Yvrl / Irv         = 0.000 MPa"));
	EXPECT_TRUE(Has(v, " fvsu = Mw·Yvsu / Irv         = 2.500 MPa"));
	EXPECT_TRUE(Has(v, " fvsl = Mw·Yvsl / Irv         = -3.500 MPa"));
	for (const auto& l : v)
		EXPECT_EQ(l.find("(n·Irv)"), std::string::npos) << l;
}

// The shrinkage and temperature formulas read as they are computed: the
// steel's upper fibre lies Tu above the web top (like Yv1su), and the
// temperature lines close every bracket they open.
TEST(SectionCheck, ShrinkageAndTemperatureFormulasReadAsComputed)
{
	for (bool bPositive : {true, false})
	{
		Data d = Section(bPositive, false);
		CStringArray arr;
		CPlateStressOut::SectionCheckLoadStresses(arr, d);
		const auto v = SectionLines(arr);
		if (bPositive)
		{
			EXPECT_TRUE(Has(v, " Yv2su = Yv2cu - H2 + Tu          = 0.000 mm"));
			EXPECT_TRUE(Has(v, " P1 = Es ×εt × Ac / n = 0.000 N"));
			// The strain released from the deck takes the modulus of P1.
			EXPECT_TRUE(Has(v, " Ect = Es / n ×εt = 0.000 MPa"));
		}
		else
		{
			// The cracked section's temperature: the bars' own part and the
			// secondary moment of the composite spans.
			EXPECT_TRUE(Has(v, " ±f rut = Prt / Av + (Mrt + (k - 1) × Mt) × Yvru / Irv - Ert = 0.000 MPa"));
			EXPECT_TRUE(Has(v, " ±f rlt = Prt / Av + (Mrt + (k - 1) × Mt) × Yvrl / Irv - Ert = 0.000 MPa"));
			// The cracked section's shrinkage is the secondary moment alone.
			EXPECT_TRUE(Has(v, " fvru2 = (k - 1) ×Mv2 × Yvru / Irv = 0.000 MPa"));
			EXPECT_TRUE(Has(v, " fvsl2 = (k - 1) ×Mv2 × Yvsl / Irv = 0.000 MPa"));
			// So is its creep, from a deck that creeps only in compression.
			EXPECT_TRUE(Has(v, " PΦ = max( Nc, 0 ) × 2 ×Φ1 / ( 2 + Φ1 ) = 0.000 N"));
			EXPECT_TRUE(Has(v, " fvru1 = (k - 1) × MΦ × Yvru / Irv = 0.000 MPa"));
			EXPECT_TRUE(Has(v, " fvsl1 = (k - 1) × MΦ × Yvsl / Irv = 0.000 MPa"));
		}
		for (const auto& l : v)
			if (l.find('=') != std::string::npos)
			{
				EXPECT_EQ(std::count(l.begin(), l.end(), '('), std::count(l.begin(), l.end(), ')')) << l;
			}
	}
}

TEST(SectionCheck, DesignConditionRowsAndSectionTableByVariant)
{
	const struct
	{
		bool bPositive, bWind, bHybrid;
		size_t nCondRows, nPropRows;
	} cases[] = {
	    {true, false, false, 16, 5}, {false, false, false, 17, 8}, {true, true, true, 19, 5}, {false, true, false, 20, 8}};
	for (const auto& c : cases)
	{
		Data d = Section(c.bPositive, c.bWind);
		d.bHybrid = c.bHybrid;
		d.mapStress["CreepCoef2"] = 4.0;
		d.mapStress["HyR_Pos"] = 0.95;
		CStringArray arr;
		CPlateStressOut::SectionCheckConditions(arr, d);
		const auto v = SectionLines(arr);
		size_t nRows = 0, nTables = 0, nProp = 0;
		int nWidth = 0;
		for (const auto& l : v)
		{
			if (l.rfind(" ┏", 0) == 0)
			{
				++nTables;
				nWidth = GetCp949Length(l.c_str());
			}
			else if (l.rfind(" ┃", 0) == 0 && nTables == 1)
				++nRows;
			else if (l.rfind(" ┃", 0) == 0 && nTables == 2)
				++nProp;
			// Every line of the design-condition box and every frame line has
			// the width of its top line.
			if ((l.rfind(" ┃", 0) == 0 && nTables == 1) || l.rfind(" ┣", 0) == 0 || l.rfind(" ┗", 0) == 0)
			{
				EXPECT_EQ(GetCp949Length(l.c_str()), nWidth) << l;
			}
		}
		EXPECT_EQ(nRows, c.nCondRows + 1) << c.bPositive << c.bWind;  // and the header row
		EXPECT_EQ(nProp, c.nPropRows + 1);
		EXPECT_EQ(Has(v, "\t\t\t\t\t                     R    =  0.950    (하이브리드 계수)"), c.bHybrid);
		EXPECT_TRUE(Has(v, " ┃ Φ2 : 건조수축에의한 크리이프계수                          ┃        ┃              4   ┃"));
		const std::string sLast = v.back();
		EXPECT_EQ(sLast.find(" , Ar = ") != std::string::npos, !c.bPositive) << sLast;
	}
}

TEST(SectionCheck, AllowablesOfFlangesAndSlab)
{
	// Positive: concrete allowables from fck; SS400 upper flange rule lines.
	Data d = Section(true, false);
	d.sGrade[0][0] = "SS400";
	d.dFck = 27.0;
	d.mapStress["HyR_Pos"] = 0.9;
	CStringArray arr;
	CPlateStressOut::SectionCheckAllowables(arr, d);
	auto v = SectionLines(arr);
	EXPECT_TRUE(Has(v, "  (3) 조합응력의 검토"));
	EXPECT_TRUE(Has(v, " # 인장 (하부)플랜지의 허용응력 (SM490 사용)"));
	EXPECT_TRUE(Has(v, " # 압축 (상부)플랜지의 허용응력 (SS400 사용)"));
	EXPECT_TRUE(Has(v, "     b / 13.1 ≤ tu                   이면, fca = 140 MPa"));
	EXPECT_TRUE(Has(v, "     b / 16.0 ≤ tu < b / 13.1        이면, fca = 24000(t/b)²MPa"));
	EXPECT_TRUE(Has(v, "   fca = 0.4  × f ck = 10.800 MPa"));
	EXPECT_TRUE(Has(v, "   fta = 0.07 × f ck = 1.890 MPa"));
	// Printed unreduced; the flange's handed on times R, the slab's as they
	// stand (R is the steel girder's).
	EXPECT_TRUE(Has(v, "    따라서,  fca = 140.000 MPa"));
	EXPECT_NEAR(d.dFca, 140.0 * 0.9, 1e-9);
	EXPECT_NEAR(d.dFcaSlab, 10.8, 1e-9);
	EXPECT_NEAR(d.dFtaSlab, 1.89, 1e-9);

	// Negative: the reinforcement's allowables, the lower flange in compression.
	d = Section(false, false);
	d.sGrade[1][0] = "SM520";
	d.mapStress["HyR_Pos"] = 0.9;
	arr.RemoveAll();
	CPlateStressOut::SectionCheckAllowables(arr, d);
	v = SectionLines(arr);
	EXPECT_NEAR(d.dFtaSlab, 160.0, 1e-9);
	EXPECT_NEAR(d.dFcaSlab, 180.0, 1e-9);
	EXPECT_TRUE(Has(v, " # 인장 (상부)플랜지의 허용응력 (SM490 사용)"));
	EXPECT_TRUE(Has(v, " # 압축 (하부)플랜지의 허용응력 (SM520 사용)"));
	EXPECT_TRUE(Has(v, "    사용 Tl = 24.000 mm"));
	EXPECT_TRUE(Has(v, "   fta = 160.000 MPa"));
	EXPECT_TRUE(Has(v, "   fca = 180.000 MPa"));
	EXPECT_FALSE(Has(v, "    콘크리트 슬래브에 의해 판의 국부좌굴이 충분히 방지된 경우이므로"));

	// A grade without a table row names the plate instead of an allowable of 0.
	d = Section(true, false);
	d.sGrade[0][0] = "NOSUCH";
	arr.RemoveAll();
	CPlateStressOut::SectionCheckAllowables(arr, d);
	v = SectionLines(arr);
	EXPECT_TRUE(Has(v, "    따라서,  fca = -  (허용응력 없음 : NOSUCH, t = 20.0 mm)"));
	EXPECT_FALSE(Has(v, "    따라서,  fca = 0.000 MPa"));
	EXPECT_EQ(d.dFca, 0.0);
}

// A positive-moment section without the deck's concrete strength has no
// concrete allowables: the lines name the missing fck instead of printing
// 0.000 MPa, and nothing is handed on (the tables show "-").
TEST(SectionCheck, ConcreteAllowablesWithoutFckNameTheMissingStrength)
{
	for (double fck : {0.0, -5.0, std::nan("")})
	{
		SCOPED_TRACE("fck " + std::to_string(fck));
		Data d = Section(true, false);
		d.dFck = fck;
		CStringArray arr;
		CPlateStressOut::SectionCheckAllowables(arr, d);
		const auto v = SectionLines(arr);
		const long n = IndexOf(v, " # 철근 콘크리트의 허용응력");
		ASSERT_GE(n, 0);
		ASSERT_LT((size_t)n + 2, v.size());
		EXPECT_EQ(v[n + 1], "   fca = 0.4  × f ck = -  (입력 없음: 바닥판 콘크리트 fck)");
		EXPECT_EQ(v[n + 2], "   fta = 0.07 × f ck = -  (입력 없음: 바닥판 콘크리트 fck)");
		EXPECT_EQ(d.dFcaSlab, 0.0);
		EXPECT_EQ(d.dFtaSlab, 0.0);
	}
}

// A negative-moment section holds the deck bars to the allowables of the
// project's bar grade and hands them on to the combination table; a grade
// below SD30 or no fy at all prints the reason and hands on none.
TEST(SectionCheck, DeckBarAllowablesFollowTheBarGrade)
{
	const struct
	{
		double fy;
		double fta, fca;
		const char *ftaLine, *fcaLine;
	} cases[] = {
	    {300, 130, 150, "   fta = 130.000 MPa", "   fca = 150.000 MPa"},
	    {350, 155, 175, "   fta = 155.000 MPa", "   fca = 175.000 MPa"},
	    {400, 160, 180, "   fta = 160.000 MPa", "   fca = 180.000 MPa"},
	    {240, 0, 0, "   fta = -  (철근 허용응력 없음: fy 240 MPa (SD30 미만))",
	     "   fca = -  (철근 허용응력 없음: fy 240 MPa (SD30 미만))"},
	    {0, 0, 0, "   fta = -  (입력 없음: 철근 항복강도 fy)", "   fca = -  (입력 없음: 철근 항복강도 fy)"},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE("fy " + std::to_string(c.fy));
		Data d = Section(false, false);
		d.dFyRebar = c.fy;
		CStringArray arr;
		CPlateStressOut::SectionCheckAllowables(arr, d);
		const auto v = SectionLines(arr);
		EXPECT_TRUE(Has(v, " # RE-BAR의 허용응력"));
		EXPECT_TRUE(Has(v, c.ftaLine));
		EXPECT_TRUE(Has(v, c.fcaLine));
		EXPECT_DOUBLE_EQ(d.dFtaSlab, c.fta);
		EXPECT_DOUBLE_EQ(d.dFcaSlab, c.fca);
	}
}

TEST(SectionCheck, LocalBucklingRuleOfTheCompressionFlangeGradeAndThickness)
{
	// The rule lines give the compression flange's own base value and
	// limits: SS400 up to 40 mm, SS400 over 40 mm, SM490, SM520 (lower
	// flange of a negative-moment section).
	const struct
	{
		bool bPositive;
		const char* pszGrade;
		double dThick;
		const char* pszRule1;
		const char* pszRule2;
	} cases[] = {
	    {true, "SS400", 20.0, "     b / 13.1 ≤ tu                   이면, fca = 140 MPa",
	     "     b / 16.0 ≤ tu < b / 13.1        이면, fca = 24000(t/b)²MPa"},
	    {true, "SS400", 50.0, "     b / 13.6 ≤ tu                   이면, fca = 130 MPa",
	     "     b / 16.0 ≤ tu < b / 13.6        이면, fca = 24000(t/b)²MPa"},
	    {true, "SM490", 20.0, "     b / 11.2 ≤ tu                   이면, fca = 190 MPa",
	     "     b / 16.0 ≤ tu < b / 11.2        이면, fca = 24000(t/b)²MPa"},
	    {false, "SM520", 24.0, "     b / 10.7 ≤ tu                   이면, fca = 210 MPa",
	     "     b / 16.0 ≤ tu < b / 10.7        이면, fca = 24000(t/b)²MPa"},
	};
	for (const auto& c : cases)
	{
		Data d = Section(c.bPositive, false);
		const int nComp = c.bPositive ? 0 : 1;
		d.sGrade[nComp][0] = c.pszGrade;
		d.dThick[nComp] = c.dThick;
		CStringArray arr;
		CPlateStressOut::SectionCheckAllowables(arr, d);
		const auto v = SectionLines(arr);
		EXPECT_TRUE(Has(v, c.pszRule1)) << c.pszGrade << " " << c.dThick << ": " << StartingWith(v, "     b / ");
		EXPECT_TRUE(Has(v, c.pszRule2)) << c.pszGrade << " " << c.dThick;
	}
}

TEST(SectionCheck, LowerFlangeOfANegativeMomentSectionFollowsTheLocalBucklingRule)
{
	// No slab holds the lower flange: past b / 11.2 (SM490) its allowable is
	// 24000(t/b)², whatever the upper flange's option says; the slab holds
	// the upper flange of a positive-moment section.  b = (800 - 12) / 2.
	const struct
	{
		bool bPositive, bPrevented;
		double dWidth, dThick;
		const char* pszFca;
		double dHanded;
	} cases[] = {
	    {false, false, 500.0, 24.0, "    따라서,  fca = 190.000 MPa", 190.0},
	    {false, false, 800.0, 30.0, "    따라서,  fca = 139.143 MPa", 24000.0 * (30.0 / 394.0) * (30.0 / 394.0)},
	    {false, true, 800.0, 30.0, "    따라서,  fca = 139.143 MPa", 24000.0 * (30.0 / 394.0) * (30.0 / 394.0)},
	    {false, false, 800.0, 20.0,
	     "    따라서,  fca = 61.841 MPa  (b/t = 19.70 > 16 : b/t 초과 (도.설.기 표 3.4.4))",
	     24000.0 * (20.0 / 394.0) * (20.0 / 394.0)},
	    {true, false, 800.0, 20.0, "    따라서,  fca = 190.000 MPa", 190.0},
	};
	for (const auto& c : cases)
	{
		Data d = Section(c.bPositive, false);
		d.bBucklingPrevented = c.bPrevented ? TRUE : FALSE;
		d.mapStress["HyR_Pos"] = 0.5;
		const int nComp = c.bPositive ? 0 : 1;
		(c.bPositive ? d.dWidthUp : d.dWidthDn) = c.dWidth;
		d.dThick[nComp] = c.dThick;
		d.mapCoef[c.bPositive ? "FLANGE_T_UP" : "FLANGE_T_DN"] = c.dThick;
		CStringArray arr;
		CPlateStressOut::SectionCheckAllowables(arr, d);
		const auto v = SectionLines(arr);
		EXPECT_TRUE(Has(v, c.pszFca)) << c.dWidth << " " << c.dThick << ": " << StartingWith(v, "    따라서");
		EXPECT_NEAR(d.dFca, 0.5 * c.dHanded, 1e-9) << c.dWidth << " " << c.dThick;
	}
}

TEST(SectionCheck, LowerFlangeOfANegativeMomentSectionTakesTheSmallerOfLocalAndLateralBuckling)
{
	// SM490, web 1800 x 12.  Lateral buckling (Aw / Ac <= 2): 190 up to
	// l/b = 4, then 190 - 3.8 (l/b - 4), none past l/b = 30.
	const struct
	{
		double dWidth, dThick, dFixed;
		const char* pszLateral;
		const char* pszFca;
		double dHanded;
	} cases[] = {
	    // The bracing distance governs: l/b = 12.
	    {500.0, 24.0, 6000.0, "    ∴ fca = 159.600 MPa  ( ☞ 도.설.기 표3.3.4(b) )", "    따라서,  fca = 159.600 MPa",
	     159.6},
	    // Local buckling governs (b = 394): today's 24000 (t/b)² stands.
	    {800.0, 30.0, 6000.0, "    ∴ fca = 176.700 MPa  ( ☞ 도.설.기 표3.3.4(b) )", "    따라서,  fca = 139.143 MPa",
	     24000.0 * (30.0 / 394.0) * (30.0 / 394.0)},
	    // Past the table's last l/b: no lateral allowable, the plate's own
	    // stands with the reason beside it, never 0.
	    {500.0, 24.0, 16000.0, "    ∴ fca = N.G  ( l/b = 32.0 > 30 : 도.설.기 표 3.3.2 범위 초과 )  ( ☞ 도.설.기 표3.3.4(b) )",
	     "    따라서,  fca = 190.000 MPa  (l/b = 32.0 > 30 : 도.설.기 표 3.3.2 범위 초과)", 190.0},
	    // No bracing distance: the missing input is named.
	    {500.0, 24.0, 0.0, "    ∴ fca = N.G  ( 입력 없음: l )  ( ☞ 도.설.기 표3.3.4(b) )",
	     "    따라서,  fca = 190.000 MPa  (입력 없음: l)", 190.0},
	};
	for (const auto& c : cases)
	{
		Data d = Section(false, false);
		d.mapStress["HyR_Pos"] = 0.5;
		d.dWidthDn = c.dWidth;
		d.mapCoef["FLANGE_W_DN"] = c.dWidth;
		d.dThick[1] = c.dThick;
		d.mapCoef["FLANGE_T_DN"] = c.dThick;
		d.dFixedDist = c.dFixed;
		CStringArray arr;
		CPlateStressOut::SectionCheckAllowables(arr, d);
		const auto v = SectionLines(arr);
		EXPECT_TRUE(Has(v, c.pszLateral)) << c.dFixed << ": " << StartingWith(v, "    ∴");
		EXPECT_TRUE(Has(v, c.pszFca)) << c.dFixed << ": " << StartingWith(v, "    따라서");
		EXPECT_NEAR(d.dFca, 0.5 * c.dHanded, 1e-9) << c.dFixed;
		// The lateral line stands between the used thickness and the result.
		EXPECT_LT(IndexOf(v, "    사용 Tl = " + std::string(c.dThick == 24.0 ? "24.000" : "30.000") + " mm"),
		          IndexOf(v, c.pszLateral));
		EXPECT_LT(IndexOf(v, c.pszLateral), IndexOf(v, c.pszFca));
	}
	// The slab holds the upper flange of a positive-moment section: no
	// lateral line there.
	Data p = Section(true, false);
	p.dFixedDist = 16000.0;
	CStringArray arr;
	CPlateStressOut::SectionCheckAllowables(arr, p);
	EXPECT_EQ(StartingWith(SectionLines(arr), "    ∴"), "");
}

// Before the slab hardens the upper flange of a positive-moment section is
// held sideways only at the cross beams: row "1" (the steel girder's own
// weight and the wet slab) judges it against the smaller of local and
// lateral buckling; the rows after composite action keep the allowable of
// the flange the slab holds.
TEST(SectionCheck, UpperFlangeBeforeCompositeActionTakesItsBucklingAllowable)
{
	// SM490, web 1800 x 12, upper flange 400 x 30: Aw / Ac = 1.8, b/t under
	// the local limit.  l/b = 15 gives 190 - 3.8 (15 - 4) = 148.2 MPa;
	// l/b = 4 keeps 190; past l/b = 30 the plate's own 190 stands with why.
	const struct
	{
		double dFixed, dStage;
		const char* pszLine;
	} cases[] = {
	    {6000.0, 148.2, "    합성전 (하중조합 1, 슬래브 경화 전) : 국부좌굴·횡좌굴  fca = 148.200 MPa  ( ☞ 도.설.기 표3.3.2 )"},
	    {1600.0, 190.0, "    합성전 (하중조합 1, 슬래브 경화 전) : 국부좌굴·횡좌굴  fca = 190.000 MPa  ( ☞ 도.설.기 표3.3.2 )"},
	    {12800.0, 190.0,
	     "    합성전 (하중조합 1, 슬래브 경화 전) : 국부좌굴·횡좌굴  fca = 190.000 MPa  ( ☞ 도.설.기 표3.3.2 )  (l/b = 32.0 > 30 : 도.설.기 표 3.3.2 범위 초과)"},
	};
	for (const auto& c : cases)
	{
		Data d = Section(true, false);
		d.mapStress["HyR_Pos"] = 0.5;
		d.dWidthUp = 400.0;
		d.mapCoef["FLANGE_W_UP"] = 400.0;
		d.dThick[0] = 30.0;
		d.mapCoef["FLANGE_T_UP"] = 30.0;
		d.dFixedDist = c.dFixed;
		CStringArray arr;
		CPlateStressOut::SectionCheckAllowables(arr, d);
		auto v = SectionLines(arr);
		EXPECT_TRUE(Has(v, c.pszLine)) << c.dFixed << ": " << StartingWith(v, "    합성전");
		// The flange the slab holds keeps its full allowable.
		EXPECT_TRUE(Has(v, "    따라서,  fca = 190.000 MPa")) << c.dFixed;
		EXPECT_NEAR(d.dFcaSteel, 0.5 * c.dStage, 1e-9) << c.dFixed;
		EXPECT_NEAR(d.dFca, 0.5 * 190.0, 1e-9) << c.dFixed;

		// Row "1" compresses the upper flange: its buckling allowable; the
		// rows after composite action: the held flange's.
		d.mapStress["Sigma_su"] = 80.0;
		d.mapStress["Sigma_sl"] = -70.0;
		d.mapStress["Alpha"] = 10.0;
		arr.RemoveAll();
		CPlateStressOut::SectionCheckCombinations(arr, d);
		v = SectionLines(arr);
		CString sRow1, sRow2;
		sRow1.Format(" ┃1           ┃            ┃            ┃%9.3f  ┃   80.000   ┃  -70.000   ┃%9.3f   ┃%9.3f   ┃", d.dFcaSlab,
		             0.5 * c.dStage, d.dFta);
		sRow2.Format(" ┃1+2+3       ┃    0.000   ┃    0.000   ┃%9.3f  ┃   80.000   ┃  -70.000   ┃%9.3f   ┃%9.3f   ┃", d.dFtaSlab, 95.0,
		             d.dFta);
		EXPECT_TRUE(Has(v, (LPCTSTR)sRow1)) << c.dFixed << ": " << StartingWith(v, " ┃1    ");
		EXPECT_TRUE(Has(v, (LPCTSTR)sRow2)) << c.dFixed << ": " << StartingWith(v, " ┃1+2+3 ");
		EXPECT_NEAR(d.dGovUp[1], 0.5 * c.dStage, 1e-9) << c.dFixed;
	}
	// A steel stage that leaves the upper flange in tension keeps the
	// table's allowable in row "1".
	Data t = Section(true, false);
	t.dFixedDist = 6000.0;
	CStringArray arr;
	CPlateStressOut::SectionCheckAllowables(arr, t);
	t.mapStress["Sigma_su"] = -10.0;
	t.mapStress["Alpha"] = 10.0;
	arr.RemoveAll();
	CPlateStressOut::SectionCheckCombinations(arr, t);
	EXPECT_DOUBLE_EQ(t.dGovUp[1], t.dFca);
	// A negative-moment section has no steel-stage line.
	Data n = Section(false, false);
	arr.RemoveAll();
	CPlateStressOut::SectionCheckAllowables(arr, n);
	EXPECT_EQ(StartingWith(SectionLines(arr), "    합성전"), "");
}

TEST(SectionCheck, NoLocalBucklingRuleForAGradeWithoutATableRow)
{
	// No rule to print: no zero limits, no zero coefficient.
	Data d = Section(true, false);
	d.sGrade[0][0] = "NOSUCH";
	CStringArray arr;
	CPlateStressOut::SectionCheckAllowables(arr, d);
	const auto v = SectionLines(arr);
	EXPECT_EQ(StartingWith(v, "     b / "), "");
	EXPECT_TRUE(Has(v, "    따라서,  fca = -  (허용응력 없음 : NOSUCH, t = 20.0 mm)"));
}

TEST(SectionCheck, MissingAllowablesFailWithoutANumberOrZero)
{
	// A web and an upper flange grade the shear table lacks: every shear
	// check names its plate and fails; the combined check then has no ratio
	// (no inf or nan).
	Data d = Section(true, true);
	d.sGrade[2][0] = "NOSUCH";
	d.sGrade[0][0] = "NOSUCH";
	CStringArray arr;
	CPlateStressOut::SectionCheckShearTorsion(arr, d);
	auto v = SectionLines(arr);
	EXPECT_EQ(d.dShearAllow, 0.0);
	EXPECT_TRUE(Has(v, "     υweb    = υ + υt   =  0.0   MPa  :  υa = -  (허용응력 없음 : NOSUCH, t = 12.0 mm)  ------ N.G"));
	EXPECT_TRUE(Has(v, "     υflange = υt + υw   =  0.0   MPa  :  υa = -  (허용응력 없음 : NOSUCH, t = 20.0 mm)  ------ N.G"));
	long nWind = 0;
	for (const auto& l : v)
		if (l == "                            υ,υt,υw  : υa = -  (허용응력 없음 : NOSUCH, t = 12.0 mm)  ------ N.G")
			++nWind;
	EXPECT_EQ(nWind, 2);

	// The combined check for each missing allowable: edge, web, both.
	const struct
	{
		double fa, va;
		const char* pszLine;
	} cases[] = {
	    {0.0, 100.0, "         =  (50.000/-)² + (20.000/100.000)² = -  ---- N.G (허용응력 없음 : fa)"},
	    {140.0, 0.0, "         =  (50.000/140.000)² + (20.000/-)² = -  ---- N.G (허용응력 없음 : υa)"},
	    {0.0, 0.0, "         =  (50.000/-)² + (20.000/-)² = -  ---- N.G (허용응력 없음 : fa, υa)"},
	};
	for (const auto& c : cases)
	{
		Data e = Section(true, false);
		e.mapStress["Tau_shear"] = 20.0;
		e.dShearAllow = c.va;
		e.dGovUp[0] = e.dGovDn[0] = 50.0;
		e.dGovUp[1] = e.dGovDn[1] = c.fa;
		arr.RemoveAll();
		CPlateStressOut::SectionCheckCombined(arr, e);
		v = SectionLines(arr);
		long n = 0;
		for (const auto& l : v)
		{
			EXPECT_EQ(l.find("nan"), std::string::npos) << l;
			EXPECT_EQ(l.find("inf"), std::string::npos) << l;
			n += l == c.pszLine ? 1 : 0;
		}
		EXPECT_EQ(n, 2) << c.pszLine;
	}

	// The combination table shows a missing flange allowable as "-", and a
	// missing slab allowable (no concrete strength) likewise in its cell.
	Data t = Section(true, false);
	t.dFca = 0.0;
	t.dFta = 200.0;
	arr.RemoveAll();
	CPlateStressOut::SectionCheckCombinations(arr, t);
	v = SectionLines(arr);
	EXPECT_TRUE(Has(v, " ┃1           ┃            ┃            ┃        -  ┃    0.000   ┃    0.000   ┃        -   ┃  200.000   ┃"));
	EXPECT_TRUE(Has(v, " ┃1+2+3+4+5-6 ┃    0.000   ┃    0.000   ┃        -  ┃    0.000   ┃    0.000   ┃        -   ┃  230.000   ┃"));
	t.bWind = TRUE;
	t.dFcaSlab = 10.0;
	arr.RemoveAll();
	CPlateStressOut::SectionCheckCombinations(arr, t);
	v = SectionLines(arr);
	EXPECT_TRUE(Has(v, " ┃1                 ┃            ┃            ┃   10.000 ┃    0.000   ┃    0.000   ┃        -   ┃  200.000   ┃"));
	EXPECT_TRUE(Has(v, " ┃1+2+4             ┃    0.000   ┃    0.000   ┃        - ┃    0.000   ┃    0.000   ┃        -   ┃  240.000   ┃"));
}

TEST(SectionCheck, ShearChecksFailAtTheAllowable)
{
	Data d = Section(true, true);
	CStringArray arr;
	CPlateStressOut::SectionCheckShearTorsion(arr, d);
	const double va = d.dShearAllow;
	ASSERT_GT(va, 0.0);
	d.mapStress["Nu"] = 0.5 * va;
	d.mapStress["Nut_Web"] = 0.5 * va;
	d.mapStress["Nut_FL"] = va - 1.0;
	d.mapStress["Nu_Web"] = va;
	d.mapStress["Nu_FL"] = va - 1.0;
	d.mapStress["Nu_wl"] = 1.25 * va;
	d.mapStress["Nu_Web_wl"] = 1.25 * va;
	arr.RemoveAll();
	CPlateStressOut::SectionCheckShearTorsion(arr, d);
	const auto v = SectionLines(arr);
	EXPECT_NE(StartingWith(v, "     υweb ").find("N.G"), std::string::npos);
	EXPECT_NE(StartingWith(v, "     υflange").find("O.K"), std::string::npos);
	std::vector<std::string> checks;
	for (const auto& l : v)
		if (l.find("υ,υt,υw") != std::string::npos)
			checks.push_back(l);
	ASSERT_EQ(checks.size(), 2u);
	EXPECT_NE(checks[0].find("O.K"), std::string::npos);
	EXPECT_NE(checks[1].find("N.G"), std::string::npos);
	EXPECT_TRUE(Has(v, "- 풍하중 비재하시의 전단응력"));

	// The flange's pure-torsion shear alone past the raised allowable fails
	// the wind check too.
	d.mapStress["Nut_FL_w"] = 10.0 * va;
	arr.RemoveAll();
	CPlateStressOut::SectionCheckShearTorsion(arr, d);
	EXPECT_NE(StartingWith(SectionLines(arr), "                            υ,υt,υw").find("N.G"), std::string::npos);
}

// Each flange's shear, υt + υw at its own thickness, against the allowable
// of its own grade and thickness, and each flange tip's fw printed: a lower
// flange's shear past its allowable fails its own check and the wind
// checks while the upper flange passes.
TEST(SectionCheck, LowerFlangeShearHasItsOwnCheckAndFwLine)
{
	Data d = Section(true, true);
	CStringArray arr;
	CPlateStressOut::SectionCheckShearTorsion(arr, d);
	const double va = d.dShearAllow;
	ASSERT_GT(va, 0.0);
	d.mapStress["Nut_FL"] = 0.2 * va;
	d.mapStress["Nuw"] = 0.2 * va;
	d.mapStress["Nut_FL_Dn"] = 0.5 * va;
	d.mapStress["Nuw_Dn"] = -0.6 * va;  // either sign adds
	d.mapStress["Nuw_Dn_w"] = 1.3 * va;
	d.mapStress["Fw"] = 12.5;
	d.mapStress["Fw_Dn"] = 7.25;
	d.mapStress["Fw_Dn_wl"] = 3.5;
	arr.RemoveAll();
	CPlateStressOut::SectionCheckShearTorsion(arr, d);
	const auto v = SectionLines(arr);
	EXPECT_NE(StartingWith(v, "     υflange =").find("O.K"), std::string::npos);
	char szLower[160];
	std::snprintf(szLower, sizeof szLower, "     υflange,l = υt + υw = %4.1f   MPa  >  υa = %.3f Mpa  ------ N.G",
	              1.1 * va, va);
	EXPECT_TRUE(Has(v, szLower)) << StartingWith(v, "     υflange,l");
	EXPECT_TRUE(Has(v, "  fw = 뒴비틀림에 의한 수직응력          : Mwa·Wn / Iw                 = 12.500 MPa"));
	EXPECT_TRUE(Has(v, "  fw,l = 하부플랜지 끝의 수직응력         : Mwa·Wn,l / Iw               = 7.250 MPa"));
	EXPECT_TRUE(Has(v, "  fw,l = 하부플랜지 끝의 수직응력         : Mwa·Wn,l / Iw               = 3.500 MPa"));
	// The dead + wind run: the lower flange's warping shear alone past 1.2 υa.
	std::vector<std::string> checks;
	for (const auto& l : v)
		if (l.find("υ,υt,υw") != std::string::npos)
			checks.push_back(l);
	ASSERT_EQ(checks.size(), 2u);
	EXPECT_NE(checks[0].find("N.G"), std::string::npos) << checks[0];
	// The lower flange's own lines, each run under its own keys.
	d.mapStress["Swa_Dn"] = 4.5e6;
	d.mapStress["Wh_Dn_w"] = 1234.0;
	arr.RemoveAll();
	CPlateStressOut::SectionCheckShearTorsion(arr, d);
	long nSw = 0, nWn = 0;
	for (const auto& l : SectionLines(arr))
	{
		nSw += l.rfind(" Swa,l", 0) == 0 && l.find("= 4500000.000 mm⁴") != std::string::npos;
		nWn += l.rfind(" Wn,l", 0) == 0 && l.find("= 1234.000 mm²") != std::string::npos;
	}
	EXPECT_EQ(nSw, 1);  // the wind runs read "Swa_Dn_w", "Swa_Dn_wl"
	EXPECT_EQ(nWn, 1);
}

// Where a section property the stresses divide by is missing the
// calculation leaves inf or NaN: the shear lines show "-", never "nan" or
// "inf", and every check they reach fails, saying the value is missing.
TEST(SectionCheck, ShearWithoutAValueFailsAndShowsADash)
{
	Data d = Section(true, true);
	for (const char* k : {"Nut_Web", "Nut_FL", "Nuw", "Mwa", "Twa", "Fw", "Nut_FL_Dn", "Nuw_Dn", "Fw_Dn"})
		d.mapStress[k] = NAN;
	for (const char* k : {"Nut_Web_w", "Nuw_w", "Nu_wl"})
		d.mapStress[k] = INFINITY;
	CStringArray arr;
	CPlateStressOut::SectionCheckShearTorsion(arr, d);
	const auto v = SectionLines(arr);
	ASSERT_GT(d.dShearAllow, 0.0);
	for (const auto& l : v)
	{
		EXPECT_EQ(l.find("nan"), std::string::npos) << l;
		EXPECT_EQ(l.find("inf"), std::string::npos) << l;
		EXPECT_EQ(l.find("O.K"), std::string::npos) << l;
	}
	char szWeb[160];
	std::snprintf(szWeb, sizeof szWeb, "     υweb    = υ + υt   = -   MPa  >  υa = %.3f Mpa  ------ N.G  (계산값 없음)",
	              d.dShearAllow);
	EXPECT_TRUE(Has(v, szWeb)) << StartingWith(v, "     υweb");
	EXPECT_TRUE(Has(v, "  fw = 뒴비틀림에 의한 수직응력          : Mwa·Wn / Iw                 = - MPa"));
	long nWindChecks = 0;
	for (const auto& l : v)
		if (l.find("υ,υt,υw") != std::string::npos)
		{
			++nWindChecks;
			EXPECT_NE(l.find("N.G  (계산값 없음)"), std::string::npos) << l;
		}
	EXPECT_EQ(nWindChecks, 2);
}

// The wind blocks judge the web's υ + υt and the flange's υt + υw against
// the raised allowable, as the check without wind does, not each part alone.
TEST(SectionCheck, WindShearChecksJudgeTheSumsOfWebAndFlange)
{
	struct Case
	{
		const char* what;
		double nu, nutWeb, nutFl, nuw;  // parts of 1.2 υa
		bool bOk;
	};
	const Case cases[] = {
	    {"every sum below", 0.4, 0.4, 0.3, 0.3, true},
	    {"web parts below, their sum above", 0.6, 0.6, 0.1, 0.1, false},
	    {"flange parts below, their sum above", 0.1, 0.1, 0.7, 0.7, false},
	    {"web sum at the allowable", 0.5, 0.5, 0.1, 0.1, false},
	};
	for (const Case& k : cases)
	{
		Data d = Section(true, true);
		CStringArray arr;
		CPlateStressOut::SectionCheckShearTorsion(arr, d);
		const double va1 = 1.2 * d.dShearAllow;
		ASSERT_GT(va1, 0.0);
		// The sums as the stress calculation writes them.
		d.mapStress["Nu_w"] = k.nu * va1;
		d.mapStress["Nut_Web_w"] = k.nutWeb * va1;
		d.mapStress["Nut_FL_w"] = k.nutFl * va1;
		d.mapStress["Nuw_w"] = k.nuw * va1;
		d.mapStress["Nu_Web_w"] = (k.nu + k.nutWeb) * va1;
		d.mapStress["Nu_FL_w"] = (k.nutFl + k.nuw) * va1;
		arr.RemoveAll();
		CPlateStressOut::SectionCheckShearTorsion(arr, d);
		std::vector<std::string> checks;
		for (const auto& l : SectionLines(arr))
			if (l.find("υ,υt,υw") != std::string::npos)
				checks.push_back(l);
		ASSERT_EQ(checks.size(), 2u) << k.what;
		EXPECT_NE(checks[0].find(k.bOk ? "O.K" : "N.G"), std::string::npos) << k.what << ": " << checks[0];
		// The block with live load keeps its own zero stresses.
		EXPECT_NE(checks[1].find("O.K"), std::string::npos) << k.what;
	}
}

// The wind blocks print the flange tip's sectorial coordinate of their own
// runs, the value their warping normal stress fw is worked out from.
TEST(SectionCheck, WindBlocksPrintTheSectorialCoordinateOfTheirRuns)
{
	Data d = Section(true, true);
	d.mapStress["Wn"] = 205600.0;
	d.mapStress["Wh_w"] = 205600.0;
	d.mapStress["Wh_wl"] = 215600.0;
	CStringArray arr;
	CPlateStressOut::SectionCheckShearTorsion(arr, d);
	std::vector<double> wn;
	for (const auto& l : SectionLines(arr))
		if (l.rfind(" Wn  = h·Il / (Iu+Il) × Bu / 2", 0) == 0)
			wn.push_back(LastValue(l));
	ASSERT_EQ(wn.size(), 3u);
	EXPECT_DOUBLE_EQ(wn[0], 205600.0);
	EXPECT_DOUBLE_EQ(wn[1], 205600.0);
	EXPECT_DOUBLE_EQ(wn[2], 215600.0);
}

// A shear of either sign loads the web by its size: υ + υt of opposite
// signs, or a negative shear, do not pass a web that carries more than υa.
TEST(SectionCheck, ShearOfEitherSignIsJudgedByItsSize)
{
	Data d = Section(false, true);
	CStringArray arr;
	CPlateStressOut::SectionCheckShearTorsion(arr, d);
	const double va = d.dShearAllow;
	ASSERT_GT(va, 0.0);
	d.mapStress["Nu"] = -0.7 * va;
	d.mapStress["Nut_Web"] = 0.4 * va;
	d.mapStress["Nu_Web"] = -0.3 * va;
	d.mapStress["Nut_FL"] = -0.6 * va;
	d.mapStress["Nuw"] = -0.5 * va;
	d.mapStress["Nu_FL"] = -1.1 * va;
	d.mapStress["Nu_w"] = -1.5 * 1.2 * va;
	d.mapStress["Nu_Web_w"] = -1.5 * 1.2 * va;
	arr.RemoveAll();
	CPlateStressOut::SectionCheckShearTorsion(arr, d);
	const auto v = SectionLines(arr);
	char szWeb[128];
	std::snprintf(szWeb, sizeof szWeb, "     υweb    = υ + υt   = %4.1f   MPa  >  υa = %.3f Mpa  ------ N.G", 1.1 * va, va);
	EXPECT_TRUE(Has(v, szWeb)) << szWeb;
	EXPECT_NE(StartingWith(v, "     υflange").find("N.G"), std::string::npos);
	std::vector<std::string> checks;
	for (const auto& l : v)
		if (l.find("υ,υt,υw") != std::string::npos)
			checks.push_back(l);
	ASSERT_EQ(checks.size(), 2u);
	EXPECT_NE(checks[0].find("N.G"), std::string::npos) << checks[0];
	EXPECT_NE(checks[1].find("O.K"), std::string::npos) << checks[1];
}

// The flange's torsion and warping shear is held to the allowable shear of
// the upper flange's own grade and thickness, not to the web's: a flange
// past 40 mm has less, a flange of a stronger steel more.
TEST(SectionCheck, FlangeShearTakesTheFlangesOwnAllowable)
{
	struct Case
	{
		const char* what;
		const char* szGrade;
		double dThick;
	};
	const Case cases[] = {{"thick flange", "SM490", 50.0}, {"stronger flange steel", "SM570", 20.0}};
	for (const Case& k : cases)
	{
		Data d = Section(true, true);
		d.sGrade[0][0] = k.szGrade;
		d.dThick[0] = k.dThick;
		const CAllowStress shear(0, 2);
		const double vaWeb = shear.GetAllowStress("SM490", 12.0);
		const double vaFlange = shear.GetAllowStress(k.szGrade, k.dThick);
		ASSERT_GT(vaWeb, 0.0);
		ASSERT_GT(vaFlange, 0.0);
		ASSERT_NE(vaWeb, vaFlange) << k.what;
		// Between the two allowables.
		const double dShear = 0.5 * (vaWeb + vaFlange);
		d.mapStress["Nut_FL"] = 0.5 * dShear;
		d.mapStress["Nuw"] = 0.5 * dShear;
		d.mapStress["Nut_FL_w"] = 0.5 * 1.2 * dShear;
		d.mapStress["Nuw_w"] = 0.5 * 1.2 * dShear;
		CStringArray arr;
		CPlateStressOut::SectionCheckShearTorsion(arr, d);
		const auto v = SectionLines(arr);
		const bool bOk = dShear < vaFlange;
		char szLine[128];
		std::snprintf(szLine, sizeof szLine, bOk ? "     υflange = υt + υw   = %4.1f   MPa  <  υa = %.3f Mpa  ------ O.K"
		                                         : "     υflange = υt + υw   = %4.1f   MPa  >  υa = %.3f Mpa  ------ N.G",
		              dShear, vaFlange);
		EXPECT_TRUE(Has(v, szLine)) << k.what << ": " << szLine << "\n" << StartingWith(v, "     υflange");
		std::snprintf(szLine, sizeof szLine, "  (플랜지 υa = %.3f MPa)", 1.2 * vaFlange);
		const std::string sWind = StartingWith(v, "                            υ,υt,υw");
		EXPECT_NE(sWind.find(bOk ? "O.K" : "N.G"), std::string::npos) << k.what << ": " << sWind;
		EXPECT_NE(sWind.find(szLine), std::string::npos) << k.what << ": " << sWind;
		EXPECT_EQ(d.dShearAllow, vaWeb);
	}
}

TEST(SectionCheck, CombinationTablesGoverningRowsAndCombinedCheck)
{
	// Without wind, concrete table.  Lower edge: rows 1 and 1+2+3 give the
	// same (f/fa)² with opposite signs, so the earlier row stays; upper
	// edge: the creep row governs.
	Data d = Section(true, false);
	d.dFca = 100.0;
	d.dFta = 200.0;
	d.dFcaSlab = 10.0;
	d.dFtaSlab = 2.0;
	d.mapStress["Sigma_su"] = 10.0;
	d.mapStress["Sigma_sl"] = -20.0;
	d.mapStress["Sigma_vsu"] = 30.0;
	d.mapStress["Sigma_vsl"] = 40.0;
	d.mapStress["Sigma_vsu1"] = 20.0;
	d.mapStress["Sigma_vcu"] = 1.0;
	d.mapStress["Sigma_vcl"] = -0.5;  // deck lower in tension: tension allowable
	d.mapStress["Alpha"] = 10.0;  // no warping term
	d.mapStress["Fw"] = 5.0;
	d.mapStress["Fw_Dn"] = 3.0;  // the wider lower flange's tip
	CStringArray arr;
	CPlateStressOut::SectionCheckCombinations(arr, d);
	auto v = SectionLines(arr);
	EXPECT_TRUE(Has(v, " ┃1           ┃            ┃            ┃   10.000  ┃   10.000   ┃  -20.000   ┃  100.000   ┃  200.000   ┃"));
	EXPECT_TRUE(Has(v, " ┃1+2+3       ┃    1.000   ┃   -0.500   ┃    2.000  ┃   40.000   ┃   20.000   ┃  100.000   ┃  200.000   ┃"));
	EXPECT_TRUE(Has(v, "    주) 압축응력을 정(+), 인장응력을 부(-)로 하였음."));
	EXPECT_DOUBLE_EQ(d.dGovUp[0], 60.0);
	EXPECT_NEAR(d.dGovUp[1], 115.0, 1e-9);
	EXPECT_DOUBLE_EQ(d.dGovDn[0], -20.0);  // the earlier of two equal rows
	EXPECT_DOUBLE_EQ(d.dGovDn[1], 200.0);
	// The frame lines of the table have the width of its top line.
	const int nWidth = GetCp949Length(StartingWith(v, " ┏").c_str());
	for (const auto& l : v)
		if (l.rfind(" ┣", 0) == 0 || l.rfind(" ┗", 0) == 0)
		{
			EXPECT_EQ(GetCp949Length(l.c_str()), nWidth) << l;
		}

	// A warping parameter below 10 adds each flange's own Fw by the sign of
	// its composite stress.
	d.mapStress["Alpha"] = 9.99;
	arr.RemoveAll();
	CPlateStressOut::SectionCheckCombinations(arr, d);
	v = SectionLines(arr);
	EXPECT_TRUE(Has(v, " ┃1+2+3       ┃    1.000   ┃   -0.500   ┃    2.000  ┃   45.000   ┃   23.000   ┃  100.000   ┃  200.000   ┃"));

	// The combined check: a ratio of 1.2 passes, above it fails.
	d.dShearAllow = 100.0;
	// A shear stress whose ratio makes the sum exactly 1.2 in doubles.
	double dTau = 100.0 * std::sqrt(0.2);
	for (int i = 0; i < 64 && 1.0 + (dTau / 100.0) * (dTau / 100.0) != 1.2; ++i)
		dTau = std::nextafter(dTau, 1.0 + (dTau / 100.0) * (dTau / 100.0) < 1.2 ? 100.0 : 0.0);
	ASSERT_EQ(1.0 + (dTau / 100.0) * (dTau / 100.0), 1.2);
	d.mapStress["Tau_shear"] = dTau;
	const double f = 100.0;
	d.dGovUp[0] = f;
	d.dGovUp[1] = 100.0;
	d.dGovDn[0] = 120.0;
	d.dGovDn[1] = 100.0;
	d.nGovRow[0] = d.nGovRow[1] = 1;  // 1+2+3: no increase
	d.nCounter = 9;
	arr.RemoveAll();
	CPlateStressOut::SectionCheckCombined(arr, d);
	v = SectionLines(arr);
	EXPECT_EQ(v[0], "  (9) 합성응력의 검토");
	EXPECT_TRUE(Has(v, "         =  (100.000/100.000)² + (44.721/100.000)² = 1.2000 < 1.2 ---- O.K"));
	EXPECT_TRUE(Has(v, "         =  (120.000/100.000)² + (44.721/100.000)² = 1.6400 ≥1.2 ---- N.G"));
}

// The combined check takes the web shear of the combination that governs
// the edge, against the allowable shear raised by that combination's own
// factor, as its fa is (도로교설계기준 3.8.2.4): the temperature rows 1.15,
// the dead load and wind 1.2 with its own shear, the live load with half
// the wind 1.25 with its own, with the temperature difference too 1.35.
// Each edge takes its own governing row.
TEST(SectionCheck, CombinedCheckTakesTheShearAndFactorOfTheGoverningRow)
{
	struct SCase
	{
		bool bWind;
		int nRow;
		double dShear, dFactor;
	};
	const SCase kCases[] = {
	    {false, 1, 30.0, 1.0},  {false, 3, 30.0, 1.0},  {false, 4, 30.0, 1.15}, {false, 5, 30.0, 1.15},
	    {true, 6, 40.0, 1.2},   {true, 7, 50.0, 1.25},  {true, 9, 50.0, 1.25},  {true, 10, 50.0, 1.35},
	};
	for (const SCase& c : kCases)
	{
		SCOPED_TRACE(std::to_string(c.bWind) + " row " + std::to_string(c.nRow));
		Data d = Section(true, c.bWind);
		d.mapStress["Tau_shear"] = 30.0;
		d.mapStress["Tau_shear_w"] = 40.0;
		d.mapStress["Tau_shear_wl"] = 50.0;
		d.dShearAllow = 100.0;
		d.dGovUp[0] = d.dGovDn[0] = 90.0;
		d.dGovUp[1] = d.dGovDn[1] = 100.0;
		d.nGovRow[0] = c.nRow;
		d.nGovRow[1] = 1;
		d.nCounter = 9;
		CStringArray arr;
		CPlateStressOut::SectionCheckCombined(arr, d);
		const auto v = SectionLines(arr);
		const double va = 100.0 * c.dFactor;
		CString sUpper, sLower;
		const double dUpper = 0.81 + (c.dShear / va) * (c.dShear / va);
		sUpper.Format("         =  (90.000/100.000)² + (%.3f/%.3f)² = %.4f < 1.2 ---- O.K", c.dShear, va, dUpper);
		sLower.Format("         =  (90.000/100.000)² + (30.000/100.000)² = %.4f < 1.2 ---- O.K", 0.81 + 0.09);
		EXPECT_TRUE(Has(v, (const char*)sUpper)) << (const char*)sUpper;
		EXPECT_TRUE(Has(v, (const char*)sLower)) << (const char*)sLower;
	}
}

// The cells of a table row: the texts between its frame bars, trimmed.
std::vector<std::string> RowCells(const std::string& row)
{
	std::vector<std::string> cells;
	const std::string bar = "┃";
	size_t at = row.find(bar);
	while (at != std::string::npos)
	{
		const size_t next = row.find(bar, at + bar.size());
		if (next == std::string::npos)
			break;
		std::string c = row.substr(at + bar.size(), next - at - bar.size());
		c.erase(0, c.find_first_not_of(' '));
		c.erase(c.find_last_not_of(' ') + 1);
		cells.push_back(c);
		at = next;
	}
	return cells;
}

TEST(SectionCheck, WindTablesAddTheWarpingStressOfEachRowsTorsion)
{
	// Rows with live load and no wind take Fw, the dead-and-wind row Fw_w,
	// the rows with half the wind and live load Fw_wl, each by the sign of
	// the row's stress after composite action; as in the table without wind.
	// Each flange takes the stress at its own tip (the lower "Fw_Dn...").
	for (bool bPositive : {true, false})
	{
		Data d = Section(bPositive, true);
		d.dFca = 100.0;
		d.dFta = 200.0;
		d.dFcaSlab = 10.0;
		d.dFtaSlab = 2.0;
		d.mapStress["Sigma_su"] = 10.0;
		d.mapStress["Sigma_sl"] = -20.0;
		d.mapStress["Sigma_vsu"] = 30.0;
		d.mapStress["Sigma_vsl"] = -40.0;
		d.mapStress["Sigma_vsu_l"] = 5.0;
		d.mapStress["Sigma_vsl_l"] = -5.0;
		d.mapStress["Sigma_vsu_w"] = -40.0;  // turns the upper edge after composite action
		d.mapStress["Sigma_vsl_w"] = -2.0;
		d.mapStress["Fw"] = 1.0;
		// The calculation may give the warping stress with a sign: its size counts.
		d.mapStress["Fw_w"] = bPositive ? 0.25 : -0.25;
		d.mapStress["Fw_wl"] = 0.5;
		d.mapStress["Fw_Dn"] = 2.0;
		d.mapStress["Fw_Dn_w"] = bPositive ? 0.5 : -0.5;
		d.mapStress["Fw_Dn_wl"] = 1.0;
		// The steel cells with the warping term and without it (a of 10).
		const struct
		{
			const char* label;
			double fu, fl, fu0, fl0;
		} rows[] = {
		    {"1", 10.0, -20.0, 10.0, -20.0},
		    {"1+2+3", 46.0, -67.0, 45.0, -65.0},
		    {"1+2+3+5", 46.0, -67.0, 45.0, -65.0},
		    {"1+2+3+5+6-7", 46.0, -67.0, 45.0, -65.0},
		    {"1+2+4", -0.25, -62.5, 0.0, -62.0},
		    {"1+2+3+1/2(4)", 25.5, -67.0, 25.0, -66.0},
		    {"1+2+3+1/2(4)+5+6+7", 25.5, -67.0, 25.0, -66.0},
		};
		for (double dAlpha : {9.99, 10.0})
		{
			d.mapStress["Alpha"] = dAlpha;
			CStringArray arr;
			CPlateStressOut::SectionCheckCombinations(arr, d);
			const auto v = SectionLines(arr);
			const bool bWarp = dAlpha < 10.0;
			for (const auto& r : rows)
			{
				std::string label = r.label;
				label.resize(18, ' ');
				const auto cells = RowCells(StartingWith(v, " ┃" + label + "┃"));
				ASSERT_EQ(cells.size(), 8u) << r.label;
				EXPECT_DOUBLE_EQ(std::atof(cells[4].c_str()), bWarp ? r.fu : r.fu0) << r.label << " " << bPositive << " " << dAlpha;
				EXPECT_DOUBLE_EQ(std::atof(cells[5].c_str()), bWarp ? r.fl : r.fl0) << r.label << " " << bPositive << " " << dAlpha;
			}
		}
	}
}

// The warping parameter a printed in each shear block and the one that
// switches the warping term of the combination tables on are the one the
// bimoment and the warping torsion were computed with: the section's own,
// over its panel between the cross members ("Alpha"), not the coefficient
// formed at the typed cross-beam spacing.
TEST(SectionCheck, WarpingParameterIsTheOneTheWarpingStressesTook)
{
	for (bool bWind : {false, true})
		for (bool bOwnBelow10 : {true, false})
		{
			Data d = Section(true, bWind);
			// The typed spacing's coefficient on the other side of 10.
			d.mapCoef["WarpingAlpha"] = bOwnBelow10 ? 12.0 : 5.0;
			const double dOwn = bOwnBelow10 ? 6.5 : 11.5;
			d.mapStress["Alpha"] = dOwn;
			d.mapStress["Alpha_w"] = dOwn + 0.25;
			d.mapStress["Alpha_wl"] = dOwn + 0.5;
			CStringArray arr;
			CPlateStressOut::SectionCheckShearTorsion(arr, d);
			std::vector<double> a;
			for (const auto& l : SectionLines(arr))
				if (l.rfind("  a  = L·√((G·K)/(Es·Iw))", 0) == 0)
					a.push_back(LastValue(l));
			ASSERT_EQ(a.size(), bWind ? 3u : 1u);
			for (size_t k = 0; k < a.size(); ++k)
				EXPECT_DOUBLE_EQ(a[k], dOwn + 0.25 * k) << bWind << " " << k;

			d.dFca = 100.0;
			d.dFta = 200.0;
			d.dFcaSlab = 10.0;
			d.dFtaSlab = 2.0;
			d.mapStress["Sigma_su"] = 10.0;
			d.mapStress["Sigma_vsu"] = 30.0;
			d.mapStress["Fw"] = 5.0;
			arr.RemoveAll();
			CPlateStressOut::SectionCheckCombinations(arr, d);
			std::string label = "1+2+3";
			label.resize(bWind ? 18 : 12, ' ');
			const auto cells = RowCells(StartingWith(SectionLines(arr), " ┃" + label + "┃"));
			ASSERT_EQ(cells.size(), 8u);
			EXPECT_DOUBLE_EQ(std::atof(cells[4].c_str()), bOwnBelow10 ? 45.0 : 40.0) << bWind;
		}
}

TEST(SectionCheck, AllowableFactorsOfEachRowInTheFourTables)
{
	// Slab allowables fca_c 10 / fta_c 2, flanges fa_C 100 / fa_T 200; the
	// deck in compression everywhere, so the concrete tables take fca_c.
	const struct
	{
		const char* wind;
		const char* plain;
		double concD, concU, concL, rebar;
	} rows[] = {
	    {"1", "1", 1.0, 1.0, 1.0, 1.0},
	    {"1+2+3", "1+2+3", 1.0, 1.0, 1.0, 1.0},
	    {"1+2+3+5", "1+2+3+4", 1.0, 1.15, 1.0, 1.0},
	    {"1+2+3+5+6", "1+2+3+4+5", 1.0, 1.15, 1.0, 1.0},
	    // The temperature difference: 1.15 on every plate, the upper flange
	    // of a positive section too (it printed 1.3 where the flange check
	    // and the workbook took 1.15).
	    {"1+2+3+5+6+7", "1+2+3+4+5+6", 1.15, 1.15, 1.15, 1.15},
	    {"1+2+3+5+6-7", "1+2+3+4+5-6", 1.15, 1.15, 1.15, 1.15},
	    // Dead load and wind without live load: the wind-alone 1.2 in both
	    // regions, as the flange check takes it (the rebar table took 1.25).
	    {"1+2+4", nullptr, 1.2, 1.2, 1.2, 1.2},
	    {"1+2+3+1/2(4)", nullptr, 1.25, 1.25, 1.25, 1.25},
	    {"1+2+3+1/2(4)+5", nullptr, 1.25, 1.25, 1.25, 1.25},
	    {"1+2+3+1/2(4)+5+6", nullptr, 1.25, 1.25, 1.25, 1.25},
	    {"1+2+3+1/2(4)+5+6+7", nullptr, 1.35, 1.35, 1.35, 1.35},
	    {"1+2+3+1/2(4)+5+6-7", nullptr, 1.35, 1.35, 1.35, 1.35},
	};
	for (bool bWind : {true, false})
		for (bool bPositive : {true, false})
		{
			Data d = Section(bPositive, bWind);
			d.dFca = 100.0;
			d.dFta = 200.0;
			d.dFcaSlab = 10.0;
			d.dFtaSlab = 2.0;
			d.mapStress["Sigma_vcu"] = d.mapStress["Sigma_vcl"] = 1.0;
			CStringArray arr;
			CPlateStressOut::SectionCheckCombinations(arr, d);
			const auto v = SectionLines(arr);
			long nRows = 0;
			for (const auto& r : rows)
			{
				const char* pszLabel = bWind ? r.wind : r.plain;
				if (pszLabel == nullptr)
					continue;
				std::string label = pszLabel;
				label.resize(bWind ? 18 : 12, ' ');
				const auto cells = RowCells(StartingWith(v, " ┃" + label + "┃"));
				ASSERT_EQ(cells.size(), 8u) << pszLabel;
				++nRows;
				const std::string where = std::string(pszLabel) + (bWind ? " wind" : "") + (bPositive ? " concrete" : " rebar");
				// The concrete tables raise the upper (compression) flange by
				// concU, the rebar tables both flanges alike.
				const double kU = bPositive ? r.concU : r.rebar, kL = bPositive ? r.concL : r.rebar;
				EXPECT_NEAR(std::atof(cells[3].c_str()), bPositive ? 10.0 * r.concD : 2.0 * r.rebar, 5e-4) << where;
				EXPECT_NEAR(std::atof(cells[6].c_str()), (bPositive ? 100.0 : 200.0) * kU, 5e-4) << where;
				EXPECT_NEAR(std::atof(cells[7].c_str()), (bPositive ? 200.0 : 100.0) * kL, 5e-4) << where;
			}
			EXPECT_EQ(nRows, bWind ? 12 : 6);
		}
}

// On a hybrid section the allowables come times the composite section's R;
// row 1 (the steel stage) takes the steel section's, as the flange check
// and the workbook do (it printed the composite one in every row).
TEST(SectionCheck, SteelStageRowTakesTheSteelSectionsHybridFactor)
{
	for (bool bPositive : {true, false})
	{
		Data d = Section(bPositive, false);
		d.mapStress["HyR_Pre"] = 0.8;
		d.mapStress["HyR_Pos"] = 0.9;
		d.dFca = 100.0 * 0.9;
		d.dFta = 200.0 * 0.9;
		CStringArray arr;
		CPlateStressOut::SectionCheckCombinations(arr, d);
		const auto v = SectionLines(arr);
		const double faU = bPositive ? 100.0 : 200.0, faL = bPositive ? 200.0 : 100.0;
		const auto row1 = RowCells(StartingWith(v, " ┃1           ┃"));
		const auto row2 = RowCells(StartingWith(v, " ┃1+2+3       ┃"));
		ASSERT_EQ(row1.size(), 8u);
		ASSERT_EQ(row2.size(), 8u);
		EXPECT_NEAR(std::atof(row1[6].c_str()), 0.8 * faU, 5e-4) << bPositive;
		EXPECT_NEAR(std::atof(row1[7].c_str()), 0.8 * faL, 5e-4) << bPositive;
		EXPECT_NEAR(std::atof(row2[6].c_str()), 0.9 * faU, 5e-4) << bPositive;
		EXPECT_NEAR(std::atof(row2[7].c_str()), 0.9 * faL, 5e-4) << bPositive;
	}
}

TEST(SectionCheck, YieldStressOfGradeGroups)
{
	const struct
	{
		const char* grade;
		double fy;
	} cases[] = {{"SM520C", 360.0}, {"SM400C", 240.0}, {"SM490B", 320.0}, {"SM570", 460.0},
	             {"HSB500", 380.0}, {"HSB600", 450.0}, {"SS400", 240.0},  {"SMA50W", 360.0}, {"", 320.0}};
	for (const auto& c : cases)
		EXPECT_EQ(CPlateStressOut::SectionCheckYieldStress(c.grade), c.fy) << c.grade;
}

TEST(SectionCheck, YieldCheckFailsAtTheLimit)
{
	// Upper flange of a positive section: Σf of check B = 1.3 × (p + 0) +
	// 2.15 × v + t = 235 with SS400 20 mm thick (fy 235).
	Data d = Section(true, false);
	d.sUpperGradeName = "SS400";
	d.sGrade[0][0] = "SS400";
	d.mapStress["Sigma_su"] = 100.0;
	d.mapStress["Sigma_vsu_l"] = 20.0;
	d.mapStress["Sigma_sut"] = -(235.0 - 130.0 - 43.0);
	d.mapCoef["Iv33"] = 1.0;
	d.mapStress["N"] = 8.0;
	CStringArray arr;
	CPlateStressOut::SectionCheckYield(arr, d);
	const auto v = SectionLines(arr);
	const long n = IndexOf(v, "   ② 강재 주형 상판");
	ASSERT_GE(n, 0);
	EXPECT_EQ(v[(size_t)n + 1], "     합성전 고정하중 응력 = 100.000 MPa");
	EXPECT_EQ(v[(size_t)n + 6], "     Σf = 1.3 × (100.000 + 0.000) + 2.15 × 20.000 + (62.000)");
	EXPECT_EQ(v[(size_t)n + 7], "         = 235.000 MPa   ≥ f y = 235.00 MPa  -------- N.G (크리프,건조수축 제외시)");
	EXPECT_EQ(v.back(), "");
}

// The deck's limit: the concrete at 3/5 fck and the upper reinforcement at
// the yield strength the design data gives it, whether the girder is hybrid
// or not (R belongs to the steel girder, whose web yields before its
// flanges); a strength not given leaves no limit and the deck's checks
// fail, naming it.
TEST(SectionCheck, DeckYieldLimitTakesTheDesignStrengths)
{
	const struct
	{
		const char* what;
		bool bPositive, bHybrid;
		double R, fck, fyRebar;
		const char* pszVerdict;  // check A of the deck, after "= 0.000 MPa "
		const char* pszNote;     // the line under the heading, or null
	} cases[] = {
	    {"plain concrete", true, false, 1.0, 27.0, 400.0, "  <  (3/5)f ck = 16.20 MPa  -------- O.K (크리프,건조수축 포함시)", nullptr},
	    {"hybrid concrete", true, true, 0.8, 27.0, 400.0, "  <  (3/5)f ck = 16.20 MPa  -------- O.K (크리프,건조수축 포함시)", nullptr},
	    {"SD30 bars", false, false, 1.0, 27.0, 300.0, "  <  f y = 300.00 MPa  -------- O.K (크리프,건조수축 포함시)", nullptr},
	    {"hybrid SD40 bars", false, true, 0.9, 27.0, 400.0, "  <  f y = 400.00 MPa  -------- O.K (크리프,건조수축 포함시)", nullptr},
	    {"no fck", true, false, 1.0, 0.0, 400.0, "  :  (3/5)f ck = -  MPa  -------- N.G (크리프,건조수축 포함시)",
	     "     입력 없음 : 바닥판 콘크리트 fck    .... N.G"},
	    {"no bar fy", false, false, 1.0, 27.0, 0.0, "  :  f y = -  MPa  -------- N.G (크리프,건조수축 포함시)",
	     "     입력 없음 : 철근 항복강도 fy    .... N.G"},
	};
	for (const auto& c : cases)
	{
		Data d = Section(c.bPositive, false);
		d.bHybrid = c.bHybrid;
		d.mapStress["HyR_Pos"] = c.R;
		d.dFck = c.fck;
		d.dFyRebar = c.fyRebar;
		d.mapCoef["Iv33"] = 1.0;
		d.mapStress["Irv"] = 1.0;
		d.mapStress["N"] = 8.0;
		CStringArray arr;
		CPlateStressOut::SectionCheckYield(arr, d);
		const auto v = SectionLines(arr);
		const long n = IndexOf(v, c.bPositive ? "   ① 바닥판 콘크리트" : "   ① 상부바닥판 REBAR");
		ASSERT_GE(n, 0) << c.what;
		size_t k = (size_t)n + 1;
		if (c.pszNote)
		{
			EXPECT_EQ(v[k++], c.pszNote) << c.what;
		}
		// The two value lines, then check A's formula and its verdict.
		EXPECT_EQ(v[k + 3], std::string("         = 0.000 MPa ") + c.pszVerdict) << c.what;
		for (const auto& l : v)
			EXPECT_EQ(l.find(" 0.00 MPa"), std::string::npos) << c.what << ": " << l;
	}
}

// Each flange is held to its own plate's yield point, by grade and thickness
// band: an SM400 lower flange 50 mm thick yields at 215 MPa under an SM490
// upper flange at 315, and a grade the tables lack falls back to its group.
TEST(SectionCheck, EachFlangeYieldsAtItsOwnPlatesYieldPoint)
{
	Data d = Section(true, false);
	d.sGrade[1][0] = "SM400";
	d.sLowerGradeName = "SM400";
	d.dThick[1] = 50.0;
	d.mapStress["Sigma_sl"] = -100.0;
	d.mapCoef["Iv33"] = 1.0;
	d.mapStress["N"] = 8.0;
	CStringArray arr;
	CPlateStressOut::SectionCheckYield(arr, d);
	auto limitAfter = [](const std::vector<std::string>& v, const char* pszPlace) {
		const long n = IndexOf(v, pszPlace);
		for (size_t i = (size_t)std::max(n, 0L); n >= 0 && i < v.size(); ++i)
			if (v[i].find("f y = ") != std::string::npos)
				return v[i].substr(v[i].find("f y = "), 15);
		return std::string();
	};
	const auto v = SectionLines(arr);
	EXPECT_EQ(limitAfter(v, "   ② 강재 주형 상판"), "f y = 315.00 MP");
	EXPECT_EQ(limitAfter(v, "   ③ 강재 주형 하판"), "f y = 215.00 MP");
	// An unknown grade takes the group value of its name.
	d.sGrade[1][0] = "XX999";
	d.sLowerGradeName = "SM520C";
	arr.RemoveAll();
	CPlateStressOut::SectionCheckYield(arr, d);
	EXPECT_EQ(limitAfter(SectionLines(arr), "   ③ 강재 주형 하판"), "f y = 360.00 MP");
	// Flanges without a grade have no yield point: their checks fail, naming it.
	for (auto& g : d.sGrade)
		g[0] = "";
	d.sUpperGradeName = d.sLowerGradeName = "";
	arr.RemoveAll();
	CPlateStressOut::SectionCheckYield(arr, d);
	const auto w = SectionLines(arr);
	EXPECT_EQ(limitAfter(w, "   ② 강재 주형 상판"), "f y = -  MPa  -");
	EXPECT_EQ(w[(size_t)IndexOf(w, "   ② 강재 주형 상판") + 1], "     입력 없음 : 상판 강종 (항복점 fy)    .... N.G");
	EXPECT_EQ(w[(size_t)IndexOf(w, "   ③ 강재 주형 하판") + 1], "     입력 없음 : 하판 강종 (항복점 fy)    .... N.G");
	for (size_t i = (size_t)IndexOf(w, "   ② 강재 주형 상판"); i < w.size(); ++i)
		EXPECT_EQ(w[i].find("O.K"), std::string::npos) << w[i];
}

// The steel flanges yield at fy × R: R = 1 on a section that is not hybrid,
// whatever the stress map holds, and a hybrid section without its hybrid
// factor has no limit, names it and fails instead of comparing with 0.
TEST(SectionCheck, SteelYieldLimitTakesTheHybridFactorOfAHybridSectionOnly)
{
	const struct
	{
		const char* what;
		bool bHybrid;
		bool bR;  // the map holds HyR_Pos
		double R;
		const char* pszLimit;  // from "f y" in check A of the upper flange
		const char* pszNote;   // the line under the heading, or null
	} cases[] = {
	    {"plain, R not given", false, false, 0.0, "f y = 315.00 MPa  -------- O.K", nullptr},
	    {"plain, R 1", false, true, 1.0, "f y = 315.00 MPa  -------- O.K", nullptr},
	    {"hybrid, R 0.9", true, true, 0.9, "f y × R = 283.50 MPa  -------- O.K", nullptr},
	    {"hybrid, R not given", true, false, 0.0, "f y × R = -  MPa  -------- N.G",
	     "     입력 없음 : 하이브리드 계수 R    .... N.G"},
	};
	for (const auto& c : cases)
	{
		Data d = Section(true, false);
		d.bHybrid = c.bHybrid;
		d.mapStress.erase("HyR_Pos");
		if (c.bR)
			d.mapStress["HyR_Pos"] = c.R;
		d.mapCoef["Iv33"] = 1.0e10;
		d.mapStress["N"] = 8.0;
		d.dFck = 27.0;
		CStringArray arr;
		CPlateStressOut::SectionCheckYield(arr, d);
		const auto v = SectionLines(arr);
		const long nUp = IndexOf(v, "   ② 강재 주형 상판");
		ASSERT_GE(nUp, 0) << c.what;
		if (c.pszNote)
			EXPECT_EQ(v[(size_t)nUp + 1], c.pszNote) << c.what;
		const std::string verdict = StartingWith(std::vector<std::string>(v.begin() + nUp, v.end()), "         = ");
		EXPECT_NE(verdict.find(c.pszLimit), std::string::npos) << c.what << ": " << verdict;
		for (const auto& l : v)
			EXPECT_EQ(l.find(" 0.00 MPa"), std::string::npos) << c.what << ": " << l;
	}
}

TEST(SectionCheck, YieldCheckWithoutTheCompositeInertiaFailsWithoutInfOrNan)
{
	// A moment after composite action but no moment of inertia to divide by
	// (Iv of a positive section, Irv of a negative one, n at the deck).
	const struct
	{
		bool bPositive;
		double dIv, dIrv, dN;
		const char* pszDeck;
		const char* pszSteel;
	} cases[] = {
	    {true, 0.0, 0.0, 8.0, "     합성후 고정하중 응력 : Iv 없음    .... N.G", "     합성후 고정하중 응력 : Iv 없음    .... N.G"},
	    {true, 1.0e10, 0.0, 0.0, "     합성후 고정하중 응력 : n 없음    .... N.G", nullptr},
	    {false, 0.0, 0.0, 8.0, "     합성후 고정하중 응력 : Irv 없음    .... N.G", "     합성후 고정하중 응력 : Irv 없음    .... N.G"},
	};
	for (const auto& c : cases)
	{
		Data d = Section(c.bPositive, false);
		d.mapStress["MomentPostDead"] = 5.0e8;
		d.mapCoef["Iv33"] = c.dIv;
		d.mapStress["Irv"] = c.dIrv;
		d.mapStress["N"] = c.dN;
		d.mapCoef["Yvcu"] = d.mapCoef["Yvsu"] = d.mapCoef["Yvsl"] = 300.0;
		CStringArray arr;
		CPlateStressOut::SectionCheckYield(arr, d);
		const auto v = SectionLines(arr);
		long nOk = 0;
		for (const auto& l : v)
		{
			EXPECT_EQ(l.find("nan"), std::string::npos) << l;
			EXPECT_EQ(l.find("inf"), std::string::npos) << l;
			nOk += l.find("O.K") != std::string::npos ? 1 : 0;
		}
		const long nDeck = IndexOf(v, c.bPositive ? "   ① 바닥판 콘크리트" : "   ① 상부바닥판 REBAR");
		ASSERT_GE(nDeck, 0);
		EXPECT_EQ(v[(size_t)nDeck + 1], c.pszDeck);
		const long nUp = IndexOf(v, "   ② 강재 주형 상판");
		ASSERT_GE(nUp, 0);
		if (c.pszSteel)
		{
			EXPECT_EQ(v[(size_t)nUp + 1], c.pszSteel);
			EXPECT_EQ(nOk, 0);
		}
		else
			EXPECT_EQ(v[(size_t)nUp + 1].find("없음"), std::string::npos);
	}
}

// A stress of a place the calculation could not give: Σf has no value, the
// lines show "-" and the place's checks fail.
TEST(SectionCheck, YieldCheckWithoutAStressFailsAndShowsADash)
{
	Data d = Section(true, true);
	d.mapCoef["Iv33"] = 1.0e10;
	d.mapStress["N"] = 8.0;
	d.mapStress["Sigma_vsu_l"] = NAN;
	d.mapStress["Sigma_vsl_w"] = INFINITY;
	CStringArray arr;
	CPlateStressOut::SectionCheckYield(arr, d);
	const auto v = SectionLines(arr);
	for (const auto& l : v)
	{
		EXPECT_EQ(l.find("nan"), std::string::npos) << l;
		EXPECT_EQ(l.find("inf"), std::string::npos) << l;
	}
	const long nUp = IndexOf(v, "   ② 강재 주형 상판"), nDn = IndexOf(v, "   ③ 강재 주형 하판");
	ASSERT_GE(nUp, 0);
	ASSERT_GT(nDn, nUp);
	// The upper flange: the three checks that hold the live-load stress fail,
	// the one with wind and without live load stands.
	EXPECT_EQ(v[(size_t)nUp + 2], "     Σf = 1.3 × (0.000 + 0.000) + 2.15 × - + (0.000) + (0.000) + (0.000)");
	EXPECT_EQ(v[(size_t)nUp + 3].rfind("         = - MPa   ≥ f y = ", 0), 0u) << v[(size_t)nUp + 3];
	auto count = [&](long nFrom, long nTo, const char* psz) {
		long n = 0;
		for (long i = nFrom; i < nTo; ++i)
			n += v[(size_t)i].find(psz) != std::string::npos ? 1 : 0;
		return n;
	};
	EXPECT_EQ(count(nUp, nDn, "N.G"), 3);
	EXPECT_NE(StartingWith(std::vector<std::string>(v.begin() + nUp, v.begin() + nDn), "         = 0.000 MPa ")
	              .find("O.K (활하중 비재하시)"),
	          std::string::npos);
	// The lower flange: the two checks with wind.
	EXPECT_EQ(count(nDn, (long)v.size(), "N.G"), 2);
}

namespace section_check_test
{
// The sample bridge with its frame models solved in process and the result
// summaries made, and the input manager the writer works through.
struct SolvedSectionBridge
{
	CDataManage dm;
	CVelmoCalcStd calc{&dm};
	std::unique_ptr<CGeneralBaseStd> pStd;
	explicit SolvedSectionBridge(bool bWind = false)
	{
		EntravoApp();
		velmo_test::MakeSampleGirderBridge(dm, 90.0);
		velmo_test::GivePlates(dm);
		velmo_test::GiveGrades(dm, "SM490", "SM490");
		dm.GetBridge()->m_dCrossBeamTerm = velmo_test::kCrossBeamSpacing;
		dm.GetCalcData()->SetWindLoad(bWind ? 1 : 0);
		// Deck rebar over the supports (mm²/m) and its covers (mm).
		dm.GetCalcData()->SetRebarArea(2000.0, 1500.0);
		dm.GetCalcData()->m_dCover[0] = 60.0;
		dm.GetCalcData()->m_dCover[1] = 50.0;
		// Noise barriers on both cantilevers carry the wind load.
		for (int k = 0; bWind && k < 2; ++k)
		{
			dm.GetCalcData()->m_PartTable[k].m_nSoundWall = 1;
			dm.GetCalcData()->m_PartTable[k].m_dSoundWall[0] = 4000.0;
			dm.GetCalcData()->m_PartTable[k].m_dSoundWall[1] = 3000.0;
			dm.GetCalcData()->m_PartTable[k].m_dSoundWall[2] = 250.0;
		}
		{
			CFemHLLCalc hll(&dm, &calc);
			hll.RunCrossAnalysis();
			if (bWind)
				hll.RunWindAnalysis();
		}
		CFemModelingCalc fem(&dm, &calc);
		EXPECT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
		for (long i = 0; i < fem.GetFrameAnalysisSize(); ++i)
		{
			CFEMAnalysis run(nullptr, calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i)));
			EXPECT_TRUE(run.RunFemAnalysisOnASolver()) << run.GetErrorText().GetString();
		}
		fem.MakeResultData();
		fem.MakeSummaryOfElementForce();
		fem.MakeSummaryOfJointForce();
		fem.MakeMaxMinForceDB();
		fem.MakeMaxMinForceDL();
		fem.MakeMaxMinForceMTY();
		fem.MakeMaxMinForcePeople();
		if (bWind)
			fem.MakeMaxMinForceWind();
		pStd = std::make_unique<CGeneralBaseStd>(&dm, &calc);
	}
};
}  // namespace section_check_test

TEST(SectionCheckOnBridge, WholeCheckAtMidSpanHoldsEverySubHeading)
{
	SolvedSectionBridge b;
	CPlateStressOut out(b.pStd.get());
	CStringArray arr;
	out.StressCheckCoefOutput(arr, 1, 60000.0, 1);
	const auto v = SectionLines(arr);
	ASSERT_GT(v.size(), 100u);
	EXPECT_EQ(v[0].rfind("< 단면 응력 검토 >  거더2, 절점", 0), 0u) << v[0];
	const char* headings[] = {"1) 단면 가정 및 설계조건 ", "2) 응력 검토", "  (1) 합성전", "  (2) 합성후",
	                          "  (3) 활하중", "  (4) Creep", "  (5) 건조수축", "  (6) 온 도 차",
	                          "  (8) 조합응력의 검토", "  (9) 합성응력의 검토", "  (10) 항복에 대한 안전도 검사"};
	long nLast = -1;
	for (const char* h : headings)
	{
		const long n = IndexOf(v, h);
		EXPECT_GT(n, nLast) << h;
		nLast = n;
	}
	EXPECT_EQ(StartingWith(v, "  (7) 전단 및 비틀림    복부 사용강재 : ").empty(), false);
	EXPECT_EQ(v.back(), "");
	for (const auto& l : v)
		EXPECT_TRUE(l.find("nan") == std::string::npos && l.find("inf") == std::string::npos) << l;
	// The last sub-heading is the yield check.
	std::string sLastHeading;
	for (const auto& l : v)
		if (l.rfind("  (", 0) == 0)
			sLastHeading = l;
	EXPECT_EQ(sLastHeading, "  (10) 항복에 대한 안전도 검사");

	// A positive section: the live-load stress of the steel top equals
	// M·Yvsu/Iv from the printed values, to the printed precision.
	ASSERT_FALSE(StartingWith(v, " fvcu = Mv·Yvcu").empty());
	std::string sMv = StartingWith(v, " ┃ Mv  :");
	sMv = sMv.substr(0, sMv.rfind("   ┃"));
	const double dMv = std::atof(sMv.substr(sMv.rfind("┃") + std::string("┃").size()).c_str());
	const double dYvsu = LastValue(StartingWith(v, " Yvsu = Yvcu - H2 + Tu"));
	const double dIv = LastValue(StartingWith(v, " Iv = Is + Ic/n"));
	const double dFvsu = LastValue(StartingWith(v, " fvsu = Mv·Yvsu / Iv"));
	ASSERT_GT(std::fabs(dMv), 1.0);
	ASSERT_GT(dIv, 0.0);
	const double dExpected = dMv * 1.0e6 * dYvsu / dIv;
	// Mv is printed to 0.0005 kN·m, which moves the quotient by far less
	// than the printed 0.0005 MPa.
	EXPECT_NEAR(dFvsu, dExpected, 0.0005 + std::fabs(dExpected) * 0.0005 / std::fabs(dMv)) << dMv << " " << dYvsu << " " << dIv;
}

// On the solved bridge each shear block's warping torsion follows from its
// own printed Mt and a: Twa = Mt·(cosh a − 1) / (a·sinh a), at sections
// whose panel between the cross members is not the typed spacing as well.
TEST(SectionCheckOnBridge, WarpingTorsionFollowsFromThePrintedMtAndA)
{
	SolvedSectionBridge b(true);
	CPlateStressOut out(b.pStd.get());
	long nChecked = 0;
	for (double dSta : {2500.0, 14000.0, 31000.0, 60000.0})
	{
		CStringArray arr;
		out.StressCheckCoefOutput(arr, 1, dSta, 1);
		std::vector<double> mt, a, twa;
		for (const auto& l : SectionLines(arr))
		{
			if (l.rfind(" Mt  = Mst + Msct", 0) == 0)
				mt.push_back(LastValue(l));
			else if (l.rfind("  a  = L·√", 0) == 0)
				a.push_back(LastValue(l));
			else if (l.rfind(" Twa = ", 0) == 0)
				twa.push_back(LastValue(l));
		}
		ASSERT_EQ(mt.size(), 3u) << dSta;
		ASSERT_EQ(a.size(), 3u) << dSta;
		ASSERT_EQ(twa.size(), 3u) << dSta;
		for (size_t k = 0; k < 3; ++k)
		{
			if (!(a[k] > 0.0) || std::fabs(mt[k]) < 1.0e3)
				continue;
			const double dExpected = mt[k] * (std::cosh(a[k]) - 1.0) / (a[k] * std::sinh(a[k]));
			// a is printed to 0.0005: that moves Twa by at most this much.
			const double dTol = 0.0006 + std::fabs(dExpected) * 0.0005 * 2.0 / a[k];
			EXPECT_NEAR(twa[k], dExpected, dTol) << dSta << " " << k << " a=" << a[k];
			++nChecked;
		}
	}
	EXPECT_GT(nChecked, 0);
}

TEST(SectionCheckOnBridge, HeadingNamesThePreviousJointAndANonCompositeBridgeStops)
{
	SolvedSectionBridge b;
	CPlateStressOut out(b.pStd.get());
	CFemModelingCalc fem(&b.dm, &b.calc);
	// A station just before a joint: its joint ratio is negative.
	double dSta = 0.0, dRatio = 0.0;
	long nJoint = -1;
	for (double s = 20000.0; s < 40000.0; s += 250.0)
	{
		double r = 0.0;
		const long j = fem.GetJointNoByStation(0, s, r);
		if (r < 0.0)
		{
			dSta = s;
			dRatio = r;
			nJoint = j;
			break;
		}
	}
	ASSERT_GE(nJoint, 1);
	double dElemRatio = 0.0;
	const long nElem = fem.GetElemNoAndRatio(0, dSta, dElemRatio);
	CString sExpected;
	sExpected.Format("< 단면 응력 검토 >  거더1, 절점%d 으로부터 %.3fm", nJoint, fem.GetElemLength(nElem, 0) * (dRatio + 1.0));
	CStringArray arr;
	out.StressCheckCoefOutput(arr, 0, dSta, 1);
	EXPECT_EQ(std::string((LPCTSTR)arr[0]), std::string((LPCTSTR)sExpected));
	arr.RemoveAll();
	out.StressCheckCoefOutput(arr, 0, dSta, 0);
	sExpected.Format("< 단면 응력 검토 >  거더1, 절점%d", nJoint + 1);
	EXPECT_EQ(std::string((LPCTSTR)arr[0]), std::string((LPCTSTR)sExpected));

	// A station beyond the girder's end is checked at its last Bx.
	arr.RemoveAll();
	out.StressCheckCoefOutput(arr, 0, 200000.0, 1);
	EXPECT_GT(arr.GetSize(), 100);

	b.dm.GetBridge()->m_nNonComposite = 1;
	arr.RemoveAll();
	out.StressCheckCoefOutput(arr, 0, dSta, 1);
	ASSERT_EQ(arr.GetSize(), 2);
	EXPECT_EQ(std::string((LPCTSTR)arr[1]), "");
}

TEST(SectionCheckOnBridge, WindOverASupportGivesTheRebarVariant)
{
	SolvedSectionBridge b(true);
	CFemStressCalc stress(&b.dm, &b.calc);
	double dSta = 0.0;
	for (double s = 30000.0; s <= 50000.0 && dSta == 0.0; s += 250.0)
		if (!stress.IsPositive(4, 1, s))
			dSta = s;
	ASSERT_GT(dSta, 0.0) << "no negative-moment section near the first pier";
	CPlateStressOut out(b.pStd.get());
	CStringArray arr;
	out.StressCheckCoefOutput(arr, 1, dSta, 1);
	const auto v = SectionLines(arr);
	const char* headings[] = {"  (3) 활하중", "  (4) 풍하중 - 활하중 비재하시의 풍하중에 의한 응력값으로 활하중 재하시에는 계산된 값의 1/2을 적용",
	                          "  (5) Creep", "  (6) 건조수축", "  (7) 온 도 차", "  (9) 조합응력의 검토",
	                          "  (10) 합성응력의 검토", "  (11) 항복에 대한 안전도 검사", "   ① 상부바닥판 REBAR"};
	long nLast = -1;
	for (const char* h : headings)
	{
		const long n = IndexOf(v, h);
		EXPECT_GT(n, nLast) << h;
		nLast = n;
	}
	EXPECT_TRUE(Has(v, " ┃                  ┃              RE-BAR                  ┃                        STEEL                         ┃"));
	EXPECT_FALSE(StartingWith(v, " ┃1+2+3+1/2(4)+5+6-7┃").empty());
	EXPECT_FALSE(StartingWith(v, " ┃ tc  : 교축방향 철근의 피복두께(상부,하부)").empty());
	EXPECT_TRUE(Has(v, "   fta = 160.000 MPa"));
	// Each shear block's |fw| = |Mwa·Wn / Iw| from its own printed values.
	{
		std::vector<double> wn, lw, mwa, fw;
		for (const auto& l : v)
		{
			if (l.rfind(" Wn  =", 0) == 0)
				wn.push_back(LastValue(l));
			else if (l.rfind(" lw  =", 0) == 0)
				lw.push_back(LastValue(l));
			else if (l.rfind(" Mwa", 0) == 0)
				mwa.push_back(LastValue(l));
			else if (l.rfind("  fw = ", 0) == 0)
				fw.push_back(LastValue(l));
		}
		ASSERT_EQ(wn.size(), 3u);
		ASSERT_EQ(fw.size(), 3u);
		ASSERT_EQ(lw.size(), 3u);
		ASSERT_EQ(mwa.size(), 3u);
		for (size_t k = 0; k < 3; ++k)
		{
			EXPECT_GT(wn[k], 0.0) << k;
			EXPECT_NEAR(std::fabs(fw[k]), std::fabs(mwa[k] * wn[k] / lw[k]), 0.0006) << k;
		}
		// And each block's lower tip from its own Wn,l.
		std::vector<double> wnl, fwl;
		for (const auto& l : v)
		{
			if (l.rfind(" Wn,l =", 0) == 0)
				wnl.push_back(LastValue(l));
			else if (l.rfind("  fw,l = ", 0) == 0)
				fwl.push_back(LastValue(l));
		}
		ASSERT_EQ(wnl.size(), 3u);
		ASSERT_EQ(fwl.size(), 3u);
		for (size_t k = 0; k < 3; ++k)
			EXPECT_NEAR(std::fabs(fwl[k]), std::fabs(mwa[k] * wnl[k] / lw[k]), 0.0006) << k;
		EXPECT_FALSE(StartingWith(v, "     υflange,l = υt + υw").empty());
	}
	// The cracked section's temperature: the bars' own force Es·εt·Ar at dr
	// from the centroid of bars and steel, and the secondary moment
	// (k - 1)·P1·dvc of the composite spans' deck force.
	{
		stress.GetSectionStress(1, dSta, 1, 0.0, 0);
		const double Ar = stress.GetMapValueSecStress("Ar"), dr = stress.GetMapValueSecStress("dr");
		ASSERT_GT(Ar, 0.0);
		ASSERT_GT(dr, 0.0);
		const double Prt = LastValue(StartingWith(v, " Prt = Es ×εt ×Ar"));
		const double Ert = LastValue(StartingWith(v, " Ert = Es ×εt"));
		EXPECT_NEAR(Prt, Ert * Ar, 1e-3 * Prt);
		const double Mrt = LastValue(StartingWith(v, " Mrt = Prt × dr"));
		EXPECT_NEAR(Mrt, Prt * dr, 1e-3 * Prt * dr);
		const double P1 = LastValue(StartingWith(v, " P1 = Es ×εt × Ac / n"));
		const double Mt = LastValue(StartingWith(v, " Mt = P1 × dvc"));
		EXPECT_NEAR(Mt, P1 * stress.GetMapValueSecStress("Dvc"), 1e-3 * Mt);
		const double kT = stress.GetMapValueSecStress("K"), IrvT = stress.GetMapValueSecStress("Irv");
		EXPECT_NEAR(LastValue(StartingWith(v, " ±f sut =")),
		            Prt / stress.GetMapValueSecStress("Av") +
		                (Mrt + (kT - 1.0) * Mt) * stress.GetMapValueSecStress("Yvsu") / IrvT,
		            0.0006);
		// Its shrinkage stresses are the secondary moment (k - 1)·Mv2 of the
		// shrinking composite spans, no force P2 on bars and steel.
		const double K = stress.GetMapValueSecStress("K"), Irv = stress.GetMapValueSecStress("Irv");
		const double Mv2 = LastValue(StartingWith(v, " Mv2 = P2 × dc2"));
		ASSERT_GT(Mv2, 0.0);
		const struct
		{
			const char* line;
			const char* y;
		} fibres[] = {{" fvru2 =", "Yvru"}, {" fvrl2 =", "Yvrl"}, {" fvsu2 =", "Yvsu"}, {" fvsl2 =", "Yvsl"}};
		for (const auto& f : fibres)
			EXPECT_NEAR(LastValue(StartingWith(v, f.line)), (K - 1.0) * Mv2 * stress.GetMapValueSecStress(f.y) / Irv,
			            0.0006)
			    << f.line;
	}
	// The lower flange's lateral buckling takes the bracing distance at the
	// section: its line has a value, no missing input.
	const std::string sLateral = StartingWith(v, "    ∴ fca = ");
	EXPECT_FALSE(sLateral.empty());
	EXPECT_EQ(sLateral.find("입력 없음"), std::string::npos) << sLateral;
	for (const auto& l : v)
		EXPECT_TRUE(l.find("nan") == std::string::npos && l.find("inf") == std::string::npos) << l;
}

// A section a little before a joint of the upper flange, whose nearest Bx
// is that joint, is built of the plate it lies on: its steel, allowables
// and hybrid line are that plate's, not those of the plate the joint
// begins.  A section a little after it lies on the next plate.
TEST(SectionCheckOnBridge, TheSteelsAreThoseOfThePlatesTheSectionIsBuiltOf)
{
	SolvedSectionBridge b;
	CPlateGirderApp* pGir = b.dm.GetBridge()->GetGirder(1);
	const double dJoint = 62600.0;
	CPlateBasicIndex* pJoint = velmo_test::AddFixtureBx(pGir, dJoint, BX_UPPERFLANGE);
	pGir->MakeFactChain(2, 0);
	pGir->SetLKPOS(LK_FACTCHAIN_UPPER);
	CPlateFactChain* pLeft = pGir->GetFactChain(0, 0);
	CPlateFactChain* pRight = pGir->GetFactChain(0, 1);
	ASSERT_NE(pLeft, nullptr);
	ASSERT_NE(pRight, nullptr);
	ASSERT_EQ(pJoint->GetFactChain(0, TRUE), pRight);
	pLeft->m_strMaterial = "SM490";
	pRight->m_strMaterial = "SM570";
	pRight->m_dThick = pLeft->m_dThick;
	CPlateStressOut out(b.pStd.get());
	const struct
	{
		double dOffset;
		const char* szGrade;
		bool bHybrid;
	} cases[] = {{-150.0, "SM490", false}, {150.0, "SM570", true}};
	for (const auto& c : cases)
	{
		const double dSta = dJoint + c.dOffset;
		ASSERT_EQ(pGir->GetBxByStation(dSta, 0), pJoint) << c.dOffset;
		CStringArray arr;
		out.StressCheckCoefOutput(arr, 1, dSta, 1);
		const auto v = SectionLines(arr);
		const std::string sUpper = StartingWith(v, "\t\t\t\t\t                     주부재 사용강종  : 상부 플랜지 ");
		EXPECT_EQ(sUpper.substr(sUpper.rfind(' ') + 1), c.szGrade) << c.dOffset;
		EXPECT_EQ(StartingWith(v, "\t\t\t\t\t                     R    = ").empty(), !c.bHybrid) << c.dOffset;
	}
}
