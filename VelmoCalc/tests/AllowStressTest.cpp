// Allowable stresses, yield points and slenderness limits by kind, grade
// and thickness range.
#include "VelmoCalc/stress/AllowStress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

TEST(AllowStress, WebRatioByGradeAndStiffenerRows)
{
	const CAllowStress allow(11, 2);
	struct Case
	{
		const char* grade;
		double rows;
		double value;
	} cases[] = {
	    {"SM520C-TMC", 0, 123}, {"SM520C-TMC", 1, 209}, {"SM520C-TMC", 2, 294}, {"SM570-TMC", 0, 110},
	    {"SM570-TMC", 1, 188},  {"SM570-TMC", 2, 262},  {"SS400", 1, 256},      {"SM490", 2, 310},
	    {"HSB500", 1, 205},     {"HSB600", 0, 110},     {"SM570-TMC", 3, 262},  {"SM570-TMC", 1.9, 188},
	    {"SM490Y", 0.5, 123},   {"sm490y", 0, 0},       {"XX", 1, 0},           {"SM570-TMC", -1, 110},
	    {"SM490", 5, 310},      {"SM490", std::numeric_limits<double>::quiet_NaN(), 130},
	};
	for (const Case& c : cases)
		EXPECT_EQ(allow.GetAllowStress(c.grade, c.rows), c.value) << c.grade << " " << c.rows;
	EXPECT_EQ(allow.GetSteelSize(), 14);
	EXPECT_EQ(allow.GetMaterialIndex("HSB600"), 13);
	for (const auto& v : allow.m_vAllowStress)
		ASSERT_EQ(v.size(), 14u);
}

// The values a designer checks by hand, one row per case.
TEST(AllowStress, LookupsFormulasAndEdges)
{
	const double nan = std::numeric_limits<double>::quiet_NaN();
	CAllowStress tension(1, 0);
	const struct
	{
		const char* grade;
		double t, value;
	} tensionCases[] = {
	    {"SM490", 40, 190}, {"SM490", 40.5, 175}, {"SM490", 120, 0}, {"SM490", nan, 190},
	    {"SM490", 80, 175}, {"sm490", 20, 0},     {"XX", 20, 0},
	};
	for (const auto& c : tensionCases)
		EXPECT_EQ(tension.GetAllowStress(c.grade, c.t), c.value) << c.grade << " " << c.t;
	EXPECT_EQ(tension.GetRow("sm490", 20), nullptr);
	// The tables end at 100 mm: a thicker plate has no value (not the one of
	// a plate of 40 mm or less), and its check says why.
	EXPECT_EQ(tension.GetIdxByThick(100), 2);
	EXPECT_EQ(tension.GetIdxByThick(100.5), -1);
	EXPECT_EQ(tension.GetRow("SM490", 120), nullptr);
	EXPECT_EQ(tension.GetAllowStressFault("SM490", 120), CString("허용응력 없음: SM490, t = 120"));
	EXPECT_EQ(CAllowStress(5, 0).GetAllowStress("SM490Y", 110), 0.0);
	EXPECT_GT(CAllowStress(5, 0).GetAllowStress("SM490Y", 100), 0.0);

	// Kind 8: no rows before its inputs; table A, table B and the HSB limit.
	CAllowStress bend(8, 1);
	EXPECT_EQ(bend.GetSteelSize(), 0);
	EXPECT_EQ(bend.GetAllowStress("SS400", 20), 0.0);
	EXPECT_EQ(bend.GetRow("SS400", 20), nullptr);
	bend.SetAllowBendingStress(1500.0, 1000.0, 10000.0, 1000.0);  // Aw/Ac 1.5, l/b 10
	EXPECT_NEAR(bend.GetAllowStress("SS400", 20), 140 - 2.4 * 5.5, 1e-12);
	EXPECT_EQ(bend.GetSteelSize(), 14);
	bend.SetAllowBendingStress(1500.0, 1000.0, 31000.0, 1000.0);  // l/b 31
	EXPECT_EQ(bend.GetAllowStress("SS400", 20), 0.0);
	bend.SetAllowBendingStress(3000.0, 1000.0, 27000.0, 1000.0);  // table B, l/b 27
	const double K = std::sqrt(3.0 + 1.5);
	EXPECT_EQ(bend.GetAllowStress("HSB500", 20), 0.0);
	EXPECT_NEAR(bend.GetAllowStress("SM490Y", 20), 210 - 2.2 * (K * 27 - 7), 1e-9);
	EXPECT_GT(bend.GetAllowStress("SM490Y", 20), 0.0);
	// A zero input after a fill: no rows, the counts stay.
	bend.SetAllowBendingStress(0.0, 1000.0, 27000.0, 1000.0);
	EXPECT_EQ(bend.GetRow("SS400", 20), nullptr);
	EXPECT_EQ(bend.GetAllowStress("SS400", 20), 0.0);
	EXPECT_EQ(bend.GetSteelSize(), 14);

	// Kind 9 by slenderness.
	CAllowStress column(9, 0);
	EXPECT_EQ(column.GetAllowStress("SS400", 20), 140.0);  // l = r = 0: base value
	column.SetAllowBucklingUnconsider(1000.0, 0.0);
	EXPECT_EQ(column.GetAllowStress("SS400", 20), 0.0);
	const struct
	{
		double lambda, value;
	} columnCases[] = {{20, 140}, {50, 140 - 0.84 * 30}, {100, 1200000.0 / 16700.0}, {93, 140 - 0.84 * 73}};
	for (const auto& c : columnCases)
	{
		column.SetAllowBucklingUnconsider(c.lambda * 10.0, 10.0);
		EXPECT_NEAR(column.GetAllowStress("SS400", 20), c.value, 1e-9) << c.lambda;
	}

	// Kind 4 by the outstand ratio.
	CAllowStress outstand(4, 0);
	outstand.SetAllowBuckling(10.0, 150.0);
	EXPECT_NEAR(outstand.GetAllowStress("SS400", 10), 24000.0 * (10.0 / 150.0) * (10.0 / 150.0), 1e-9);
	EXPECT_NEAR(outstand.GetAllowStress("SS400", 10), 106.67, 0.005);
	outstand.SetAllowBuckling(10.0, 130.0);
	EXPECT_EQ(outstand.GetAllowStress("SS400", 10), 140.0);
	// Just past the limit ratio the buckling formula would exceed the base
	// value (24,000 / 11.21² = 191.0 for SM490): held to it.  An SM490 plate
	// over 75 mm is allowed what one of 40 to 75 mm is.
	const struct
	{
		double t, b;
		double value;
	} capCases[] = {{10.0, 112.1, 190.0}, {10.0, 113.0, 24000.0 / (11.3 * 11.3)}, {90.0, 90.0 * 11.0, 175.0},
	                {90.0, 90.0 * 11.71, 175.0}};
	for (const auto& c : capCases)
	{
		outstand.SetAllowBuckling(c.t, c.b);
		EXPECT_NEAR(outstand.GetAllowStress("SM490", c.t), c.value, 1e-9) << c.t << " " << c.b;
	}

	// Grade positions; kind 10 has range 0 only.
	const CAllowStress shear(0, 2);
	EXPECT_EQ(shear.GetMaterialIndex("HSB600"), 13);
	EXPECT_EQ(shear.GetMaterialIndex("SS400"), 0);
	EXPECT_EQ(shear.GetMaterialIndex("XX"), 0);
	const CAllowStress spacing(10, 2);
	EXPECT_EQ(spacing.GetThickSize(), 1);
	EXPECT_EQ(spacing.GetAllowStress("SM490", 20), 60.0);
	EXPECT_EQ(spacing.GetAllowStress("SM490", 50), 0.0);
	EXPECT_EQ(spacing.GetRow("SM490", 50), nullptr);

	// The three cells that break their neighbours' pattern.
	EXPECT_EQ(CAllowStress(0, 2).GetAllowStress("SM570-TMC", 50), 145.0);
	EXPECT_EQ(CAllowStress(7, 0).GetAllowStress("SM490C-TMC", 50), 160.0);
	EXPECT_EQ(CAllowStress(3, 0).GetAllowStress("SM520", 50), 11.1);
	EXPECT_EQ(CAllowStress(3, 0).GetAllowStress("SM490Y", 50), 11.0);

	// Another kind number: empty table, no title.
	const CAllowStress none(13, 0);
	EXPECT_EQ(none.GetAllowStress("SS400", 20), 0.0);
	EXPECT_EQ(none.GetAllowStressTitle(), CString());
}

// A lookup without a value says why, so that a check shows the reason and
// N.G instead of comparing with 0: missing inputs, an unknown grade, and the
// end of the bending table (l/b past 30, 27 or 25 by grade, 도.설.기 표 3.3.2).
TEST(AllowStress, FaultsNameWhyThereIsNoValue)
{
	CAllowStress bend(8, 1);
	EXPECT_EQ(bend.GetAllowStressFault("SS400", 20), CString("입력 없음: Aw, Ac, l, b"));
	bend.SetAllowBendingStress(1500.0, 1000.0, 0.0, 1000.0);
	EXPECT_EQ(bend.GetAllowStressFault("SS400", 20), CString("입력 없음: l"));
	const struct
	{
		double dAw, dL;  // Ac 1000, b 1000
		const char* szGrade;
		double dThick;
		const char* szFault;
	} cases[] = {
	    {1500.0, 10000.0, "SS400", 20, ""},  // table A within the range
	    {1500.0, 30000.0, "SS400", 20, ""},  // at the limit itself
	    {1500.0, 31000.0, "SS400", 20, "l/b = 31.0 > 30 : 도.설.기 표 3.3.2 범위 초과"},
	    {1500.0, 28000.0, "SM490Y", 50, "l/b = 28.0 > 27 : 도.설.기 표 3.3.2 범위 초과"},
	    {1500.0, 26000.0, "SM570", 20, "l/b = 26.0 > 25 : 도.설.기 표 3.3.2 범위 초과"},
	    {3000.0, 27000.0, "HSB500", 20, "l/b = 27.0 ≥ 27 : 도.설.기 표 3.3.2 범위 초과"},
	    {3000.0, 27000.0, "SM490Y", 20, ""},
	    {1500.0, 10000.0, "XX", 20, "강종 없음: XX"},
	    {1500.0, 10000.0, "", 20, "입력 없음: 강종"},
	};
	for (const auto& c : cases)
	{
		bend.SetAllowBendingStress(c.dAw, 1000.0, c.dL, 1000.0);
		const CString strFault = bend.GetAllowStressFault(c.szGrade, c.dThick);
		EXPECT_EQ(strFault, CString(c.szFault)) << c.szGrade << " " << c.dL;
		// A fault exactly when there is no value.
		EXPECT_EQ(strFault.IsEmpty(), bend.GetAllowStress(c.szGrade, c.dThick) > 0.0) << c.szGrade << " " << c.dL;
	}

	// The table kinds and the column kind.
	EXPECT_EQ(CAllowStress(1, 0).GetAllowStressFault("SM490", 20), CString());
	EXPECT_EQ(CAllowStress(1, 0).GetAllowStressFault("sm490", 20), CString("강종 없음: sm490"));
	EXPECT_EQ(CAllowStress(10, 0).GetAllowStressFault("SM490", 50), CString("허용응력 없음: SM490, t = 50"));
	CAllowStress column(9, 0);
	column.SetAllowBucklingUnconsider(1000.0, 0.0);
	EXPECT_EQ(column.GetAllowStressFault("SS400", 20), CString("입력 없음: r"));
}

// A free outstand wider than 16 times its thickness is not allowed (the
// code's table stops at b/t = 16): the formula's number stays, the fault
// names the plate; at or just under the limit nothing changes.
TEST(AllowStress, OutstandPastTheWidthThicknessLimitIsNamed)
{
	const struct
	{
		const char* szGrade;
		double t, b;
		const char* szFault;
	} cases[] = {
	    {"SM490", 12.0, 194.0, "b/t = 16.17 > 16 : b/t 초과 (도.설.기 표 3.4.4)"},  // sample A's flange
	    {"SM490", 12.0, 192.0, ""},                                               // exactly 16
	    {"SM490", 12.0, 191.0, ""},                                               // just under
	    {"SS400", 10.0, 160.5, "b/t = 16.05 > 16 : b/t 초과 (도.설.기 표 3.4.4)"},
	    {"HSB600", 50.0, 810.0, "b/t = 16.20 > 16 : b/t 초과 (도.설.기 표 3.4.4)"},
	    {"SM490", 0.0, 190.0, "입력 없음: t"},
	    {"XX", 12.0, 194.0, "강종 없음: XX"},
	};
	for (const auto& c : cases)
	{
		CAllowStress outstand(4, 1);
		outstand.SetAllowBuckling(c.t, c.b);
		EXPECT_EQ(outstand.GetAllowStressFault(c.szGrade, c.t), CString(c.szFault)) << c.szGrade << " " << c.b;
	}
	// The number itself is kept for the stored results and callers.
	CAllowStress outstand(4, 1);
	outstand.SetAllowBuckling(12.0, 194.0);
	EXPECT_NEAR(outstand.GetAllowStress("SM490", 12.0), 24000.0 * (12.0 / 194.0) * (12.0 / 194.0), 1e-9);
}

TEST(AllowStress, TitlesDecimalsCopiesAndAppendingFill)
{
	EXPECT_EQ(CAllowStress(0, 0).GetAllowStressTitle(), CString("허용전단응력 (MPa)  ( ☞ 도.설.기 표 3.3.5 )"));
	EXPECT_EQ(CAllowStress(12, 0).GetAllowStressTitle(),
	          CString("판두께에 따른 기준항복점 - 복부판 (MPa) ( ☞ 도.설.기 표 3.2.3 )"));
	EXPECT_EQ(CAllowStress(8, 0).GetAllowStressTitle(), CString());
	for (long k = 0; k <= 12; ++k)
		EXPECT_EQ(CAllowStress(k, 0).GetDecimalCiphers(), (k == 3 || k == 4 || k == 8 || k == 9) ? 1 : 0) << k;

	CAllowStress a(1, 0);
	a.InitData();  // appends a second set behind the first
	EXPECT_EQ(a.m_vAllowStress[0].size(), 28u);
	EXPECT_EQ(a.GetAllowStress("SM490", 20), 190.0);
	CAllowStress b(8, 1);
	b.SetAllowBendingStress(1500.0, 1000.0, 10000.0, 1000.0);
	CAllowStress c = b;
	EXPECT_EQ(c.GetAreaWeb(), 1500.0);
	EXPECT_EQ(c.GetDistFlangeFixed(), 10000.0);
	EXPECT_EQ(c.GetAllowStress("SS400", 20), b.GetAllowStress("SS400", 20));
	c = a;
	EXPECT_EQ(c.GetTypeAllow(), 1);
	EXPECT_EQ(c.m_vAllowStress[0].size(), 28u);
	// A setter on an object of another kind rebuilds its own table unchanged.
	a.SetAllowBuckling(10.0, 500.0);
	EXPECT_EQ(a.m_vAllowStress[0].size(), 14u);
	EXPECT_EQ(a.GetAllowStress("SM490", 20), 190.0);
}

namespace
{
// The code's tables written out again, a grade group per row as the code
// book prints them, independently of the object's own layout.
struct GroupRow
{
	std::vector<std::string> grades;
	double shear[3], axial[3], gusset[3], outstand[3], yield[3], web[3], spacing;
};
const GroupRow kGroups[] = {
    {{"SS400", "SM400", "SMA400"}, {80, 75, 75}, {140, 130, 130}, {140, 130, 130}, {13.1, 13.6, 13.6},
     {235, 215, 215}, {152, 256, 310}, 70},
    {{"SM490"}, {110, 100, 100}, {190, 175, 175}, {190, 175, 175}, {11.2, 11.7, 11.7}, {315, 295, 295},
     {130, 220, 310}, 60},
    {{"SM490C-TMC"}, {110, 110, 110}, {190, 190, 190}, {190, 160, 190}, {11.2, 11.2, 11.2}, {315, 315, 315},
     {130, 220, 310}, 60},
    {{"SM490Y", "SMA490"}, {120, 115, 110}, {210, 200, 195}, {210, 200, 195}, {10.7, 11.0, 11.1}, {355, 335, 325},
     {123, 209, 294}, 57},
    {{"SM520"}, {120, 115, 110}, {210, 200, 195}, {210, 200, 195}, {10.7, 11.1, 11.1}, {355, 335, 325},
     {123, 209, 294}, 57},
    {{"SM520C-TMC"}, {120, 120, 120}, {210, 210, 210}, {210, 210, 210}, {10.7, 10.7, 10.7}, {355, 355, 355},
     {123, 209, 294}, 57},
    {{"SM570", "SMA570"}, {150, 145, 140}, {260, 250, 245}, {260, 250, 245}, {9.6, 9.8, 9.9}, {450, 430, 420},
     {110, 188, 262}, 50},
    {{"SM570-TMC"}, {150, 145, 150}, {260, 260, 260}, {260, 260, 260}, {9.6, 9.6, 9.6}, {450, 450, 450},
     {110, 188, 262}, 50},
    {{"HSB500"}, {125, 125, 125}, {220, 220, 220}, {220, 220, 220}, {10.4, 10.4, 10.4}, {380, 380, 380},
     {120, 205, 286}, 55},
    {{"HSB600"}, {150, 150, 150}, {260, 260, 260}, {260, 260, 260}, {9.6, 9.6, 9.6}, {450, 450, 450},
     {110, 188, 262}, 50},
};
// The formula kinds' constants by grade group and range.
struct FormulaRow
{
	std::vector<std::string> grades;
	std::vector<long> ranges;
	double bendA[4], bendB[4], column[5], outstand[2];
};
const FormulaRow kFormulaGroups[] = {
    {{"SS400", "SM400", "SMA400"}, {0}, {140, 4.5, 2.4, 30}, {140, 9, 1.2, 30}, {140, 20, 0.84, 93, 6700}, {140, 13.1}},
    {{"SS400", "SM400", "SMA400"}, {1}, {130, 5, 2.2, 30}, {130, 10, 1.1, 30}, {130, 20, 0.75, 97, 7300}, {130, 13.6}},
    {{"SS400", "SM400", "SMA400"}, {2}, {130, 5, 2.2, 30}, {130, 10, 1.1, 30}, {130, 20, 0.75, 97, 7300}, {130, 13.6}},
    {{"SM490"}, {0}, {190, 4, 3.8, 30}, {190, 8, 1.9, 30}, {190, 15, 1.3, 80, 5000}, {190, 11.2}},
    {{"SM490"}, {1}, {175, 4, 3.5, 30}, {175, 8, 1.75, 30}, {175, 15, 1.1, 83, 5300}, {175, 11.7}},
    {{"SM490"}, {2}, {175, 4, 3.5, 30}, {175, 8, 1.75, 30}, {175, 15, 1.1, 83, 5300}, {175, 11.7}},
    {{"SM490C-TMC"}, {0, 1, 2}, {190, 4, 3.8, 30}, {190, 8, 1.9, 30}, {190, 15, 1.3, 80, 5000}, {190, 11.2}},
    {{"SM490Y", "SM520", "SMA490"}, {0}, {210, 3.5, 4.4, 27}, {210, 7, 2.2, 27}, {210, 14, 1.5, 76, 4500}, {210, 10.7}},
    {{"SM490Y", "SM520", "SMA490"}, {1}, {200, 4, 4.2, 27}, {200, 8, 2.1, 27}, {200, 14, 1.4, 78, 4700}, {200, 11.0}},
    {{"SM490Y", "SM520", "SMA490"}, {2}, {195, 4, 4.0, 27}, {195, 8, 2.0, 27}, {195, 14, 1.3, 79, 4900}, {195, 11.1}},
    {{"SM520C-TMC"}, {0, 1, 2}, {210, 3.5, 4.4, 27}, {210, 7, 2.2, 27}, {210, 14, 1.5, 76, 4500}, {210, 10.7}},
    {{"SM570", "SMA570"}, {0}, {260, 5, 6.6, 25}, {260, 10, 3.3, 25}, {260, 18, 2.2, 67, 3500}, {260, 9.6}},
    {{"SM570", "SMA570"}, {1}, {250, 5, 6.2, 25}, {250, 10, 3.1, 25}, {250, 18, 2.1, 68, 3600}, {250, 9.8}},
    {{"SM570", "SMA570"}, {2}, {245, 5, 6.0, 25}, {245, 10, 3.0, 25}, {245, 18, 2.0, 69, 3700}, {245, 9.9}},
    {{"SM570-TMC", "HSB600"}, {0, 1, 2}, {260, 5, 6.6, 25}, {260, 10, 3.3, 25}, {260, 18, 2.2, 67, 3500}, {260, 9.6}},
    {{"HSB500"}, {0, 1, 2}, {220, 3.7, 4.8, 27}, {220, 7, 2.5, 27}, {220, 15, 1.6, 74, 4200}, {220, 10.3}},
};
const double kRangeThick[3] = {20.0, 50.0, 90.0};
const char* const kGradeOrder[14] = {"SS400",     "SM400", "SMA400",     "SM490",     "SM490C-TMC",
                                     "SM490Y",    "SM520", "SMA490",     "SM520C-TMC", "SM570",
                                     "SMA570",    "SM570-TMC", "HSB500", "HSB600"};
}  // namespace

TEST(AllowStress, EveryKindGradeAndRangeMatchesTheCodeTables)
{
	// Every range lists the 14 grades in the order of GetMaterialIndex.
	for (long kind = 0; kind <= 12; ++kind)
	{
		CAllowStress a(kind, 0);
		if (kind == 8)
			a.SetAllowBendingStress(1000.0, 1000.0, 1000.0, 1000.0);
		const long nRanges = kind == 10 ? 1 : 3;
		EXPECT_EQ(a.GetThickSize(), nRanges) << kind;
		for (long k = 0; k < 3; ++k)
		{
			ASSERT_EQ(a.m_vAllowStress[k].size(), k < nRanges ? 14u : 0u) << kind << " " << k;
			for (long i = 0; i < (k < nRanges ? 14 : 0); ++i)
				EXPECT_EQ(std::string(a.m_vAllowStress[k][(size_t)i].m_strMaterial), kGradeOrder[i]);
		}
	}
	for (const GroupRow& g : kGroups)
		for (const std::string& grade : g.grades)
			for (long k = 0; k < 3; ++k)
			{
				const double t = kRangeThick[k];
				const CString s(grade.c_str());
				EXPECT_EQ(CAllowStress(0, 0).GetAllowStress(s, t), g.shear[k]) << grade << k;
				EXPECT_EQ(CAllowStress(1, 0).GetAllowStress(s, t), g.axial[k]) << grade << k;
				EXPECT_EQ(CAllowStress(2, 0).GetAllowStress(s, t), g.axial[k]) << grade << k;
				EXPECT_EQ(CAllowStress(7, 0).GetAllowStress(s, t), g.gusset[k]) << grade << k;
				EXPECT_EQ(CAllowStress(3, 0).GetAllowStress(s, t), g.outstand[k]) << grade << k;
				for (long kind : {5L, 6L, 12L})
					EXPECT_EQ(CAllowStress(kind, 0).GetAllowStress(s, t), g.yield[k]) << grade << k;
				EXPECT_EQ(CAllowStress(11, 0).GetAllowStress(s, (double)k), g.web[k]) << grade << k;
				EXPECT_EQ(CAllowStress(10, 0).GetAllowStress(s, t), k == 0 ? g.spacing : 0.0) << grade << k;
			}
	// Formula kinds: the stored constants, and the base value where the
	// slenderness stays below the first limit.
	CAllowStress bendA(8, 0), bendB(8, 0), column(9, 0), outstand(4, 0);
	bendA.SetAllowBendingStress(1000.0, 1000.0, 1.0, 1000.0);
	bendB.SetAllowBendingStress(3000.0, 1000.0, 1.0, 1000.0);
	column.SetAllowBucklingUnconsider(1.0, 1000.0);
	outstand.SetAllowBuckling(10.0, 1.0);
	for (const FormulaRow& f : kFormulaGroups)
		for (const std::string& grade : f.grades)
			for (long k : f.ranges)
			{
				const CString s(grade.c_str());
				const double t = kRangeThick[k];
				const _ALLOWSTRESS* a = bendA.GetRow(s, t);
				const _ALLOWSTRESS* b = bendB.GetRow(s, t);
				const _ALLOWSTRESS* c = column.GetRow(s, t);
				const _ALLOWSTRESS* o = outstand.GetRow(s, t);
				ASSERT_TRUE(a && b && c && o) << grade << k;
				EXPECT_EQ(a->m_dAllow, f.bendA[0]) << grade << k;
				EXPECT_EQ(b->m_dAllow, f.bendB[0]) << grade << k;
				EXPECT_EQ(c->m_dAllow, f.column[0]) << grade << k;
				EXPECT_EQ(o->m_dAllow, f.outstand[0]) << grade << k;
				const double gotA[5] = {a->m_dCoef1, a->m_dCoef2, a->m_dCoef3, a->m_dCoef4, a->m_dCoef5};
				const double gotB[5] = {b->m_dCoef1, b->m_dCoef2, b->m_dCoef3, b->m_dCoef4, b->m_dCoef5};
				const double gotC[5] = {c->m_dCoef1, c->m_dCoef2, c->m_dCoef3, c->m_dCoef4, c->m_dCoef5};
				const double gotO[5] = {o->m_dCoef1, o->m_dCoef2, o->m_dCoef3, o->m_dCoef4, o->m_dCoef5};
				for (int j = 0; j < 4; ++j)
				{
					EXPECT_EQ(gotA[j], f.bendA[j]) << grade << k << " A" << j;
					EXPECT_EQ(gotB[j], f.bendB[j]) << grade << k << " B" << j;
				}
				EXPECT_EQ(gotA[4], 0.0);
				for (int j = 0; j < 5; ++j)
					EXPECT_EQ(gotC[j], f.column[j]) << grade << k << " C" << j;
				const double wantO[5] = {f.outstand[0], f.outstand[1], 24000.0, 16.0, 0.0};
				for (int j = 0; j < 5; ++j)
					EXPECT_EQ(gotO[j], wantO[j]) << grade << k << " O" << j;
			}
}

// The curves of the formula kinds hold together: the straight line of the
// compressive stress meets its long-column branch at λ2, a thicker plate
// is never allowed more than a thinner one of its grade, and the base value
// of a free outstanding plate is the compressive allowable of its thickness,
// whose b/t limit ρ = √(24000/σ0) the row keeps.
TEST(AllowStress, FormulaCurvesAreContinuousAndFallWithThickness)
{
	const double kThick[3] = {20.0, 50.0, 90.0};
	for (const char* szGrade : kGradeOrder)
	{
		const CString s(szGrade);
		for (long k = 0; k < 3; ++k)
		{
			CAllowStress column(9, 0);
			const _ALLOWSTRESS* r = column.GetRow(s, kThick[k]);
			ASSERT_NE(r, nullptr);
			const double dLine = r->m_dCoef1 - r->m_dCoef3 * (r->m_dCoef4 - r->m_dCoef2);
			const double dLong = 1200000.0 / (r->m_dCoef5 + r->m_dCoef4 * r->m_dCoef4);
			EXPECT_NEAR(dLine, dLong, 0.03 * dLong) << szGrade << " range " << k;
			EXPECT_LE(r->m_dCoef1, CAllowStress(2, 0).GetAllowStress(s, kThick[k])) << szGrade << " range " << k;
			CAllowStress outstand(4, 0);
			outstand.SetAllowBuckling(10.0, 1.0);
			const _ALLOWSTRESS* o = outstand.GetRow(s, kThick[k]);
			ASSERT_NE(o, nullptr);
			EXPECT_EQ(o->m_dCoef1, CAllowStress(2, 0).GetAllowStress(s, kThick[k])) << szGrade << " range " << k;
			EXPECT_NEAR(o->m_dCoef2, std::sqrt(24000.0 / o->m_dCoef1), 0.15) << szGrade << " range " << k;
			if (k == 0)
				continue;
			for (double dLambda : {10.0, 30.0, 50.0, 60.0, 68.0, 75.0, 90.0, 120.0})
			{
				CAllowStress thin(9, 0), thick(9, 0);
				thin.SetAllowBucklingUnconsider(dLambda, 1.0);
				thick.SetAllowBucklingUnconsider(dLambda, 1.0);
				EXPECT_LE(thick.GetAllowStress(s, kThick[k]), thin.GetAllowStress(s, kThick[k - 1]) * 1.015)
				    << szGrade << " range " << k << " λ " << dLambda;
			}
		}
	}
}

// A weld between two base metals takes the smaller of their allowables,
// each by its own grade and thickness; a metal without one leaves none.
TEST(AllowStress, AJointTakesTheWeakerOfItsTwoMetals)
{
	const CAllowStress shear(0, 0);
	struct Case
	{
		const char* szA;
		double tA;
		const char* szB;
		double tB;
	};
	const Case cases[] = {{"SM490", 20.0, "SS400", 12.0}, {"SS400", 12.0, "SM490", 20.0}, {"SM490", 20.0, "SM490", 50.0}};
	for (const Case& c : cases)
	{
		const double a = shear.GetAllowStress(c.szA, c.tA), b = shear.GetAllowStress(c.szB, c.tB);
		ASSERT_GT(a, 0.0);
		ASSERT_GT(b, 0.0);
		EXPECT_EQ(shear.GetAllowStressOfJoint(c.szA, c.tA, c.szB, c.tB), std::min(a, b)) << c.szA << " " << c.szB;
	}
	EXPECT_EQ(shear.GetAllowStressOfJoint("SM490", 20.0, "SS400", 12.0), shear.GetAllowStress("SS400", 12.0));
	EXPECT_EQ(shear.GetAllowStressOfJoint("SM490", 20.0, "XX999", 12.0), 0.0);
	EXPECT_EQ(shear.GetAllowStressOfJoint("", 20.0, "SM490", 12.0), 0.0);
}
