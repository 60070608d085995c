// The reference tables of TMC-steel plate girders: the transcribed values,
// the span-set lookup and interpolation, thickness and width rounding.
#include "Entravo/bridge/GirderSectionRefTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using T = CGirderSectionRefTable;
}

TEST(GirderSectionRefTableTest, TheTablesHoldTheReferenceBridges)
{
	// Spot values of each table, grade and span set.
	EXPECT_EQ(T::kZoneRatio[0][0][3], 0.313);
	EXPECT_EQ(T::kZoneRatio[1][4][7], 0.365);
	EXPECT_EQ(T::kUpperFlangeThick[0][2][0], 66);
	EXPECT_EQ(T::kUpperFlangeThick[1][1][7], 20);
	EXPECT_EQ(T::kLowerFlangeThick[0][1][0], 72);
	EXPECT_EQ(T::kLowerFlangeThick[1][3][3], 34);
	EXPECT_EQ(T::kWebThick[0][2][5], 26);
	EXPECT_EQ(T::kWebThick[1][1][11], 22);
	EXPECT_EQ(T::kFlangeK[0][4], 76.7);
	EXPECT_EQ(T::kFlangeC[1][1], 310);
	EXPECT_STREQ(T::kSpanSetNames[3], "55m+70m+55m");
	// With the support zones counted half, each span's ratios add up to 1.
	for (int d = 0; d < T::kSpanSets; ++d)
	{
		const double* r = T::kZoneRatio[0][d];
		const double centre = r[0] / 2 + r[1] + r[2] + r[3] + r[4] + r[5] + r[6] / 2;
		const double side = r[7] + r[8] + r[9] + r[10] + r[11] / 2;
		EXPECT_NEAR(centre, 1.0, 0.002 + 1e-9) << d;
		EXPECT_NEAR(side, 1.0, 0.002 + 1e-9) << d;
	}
	// The zone tables are symmetric about the centre span's middle.
	for (int g = 0; g < 2; ++g)
		for (int d = 0; d < T::kSpanSets; ++d)
			for (int c = 0; c < 3; ++c)
				EXPECT_EQ(T::kUpperFlangeThick[g][d][c], T::kUpperFlangeThick[g][d][6 - c]) << g << d << c;
}

TEST(GirderSectionRefTableTest, LargestSpansAreRoundedAndSelectTheirSet)
{
	T t;
	const double a[] = {44499.0, 30000.0};
	const double b[] = {30000.0, 44500.0};
	EXPECT_EQ(t.GetMaxRounded(2, a), 44000.0);
	EXPECT_EQ(t.GetMaxRounded(2, b), 45000.0);
	EXPECT_EQ(t.GetMaxRounded(0, a), 0.0);
	struct Case
	{
		double dSpan;
		long nSet;
	} sets[] = {{35000, 0}, {40000, 1}, {45000, 1}, {69999, 3}, {70000, 4}, {95000, 4}};
	for (const Case& c : sets)
		EXPECT_EQ(t.GetSpanSetIndex(c.dSpan), c.nSet) << c.dSpan;

	// Heights: 0.04 a + 0.7 (SM520C) or 0.035 a + 0.7, half up to 100 mm.
	const double s50[] = {50000.0};
	const double s45[] = {45000.0};
	EXPECT_EQ(t.GetRecommendedGirderHeight(1, s50, TRUE), 2700.0);
	EXPECT_EQ(t.GetRecommendedGirderHeight(1, s50, FALSE), 2500.0) << "2450 rounds half up";
	EXPECT_EQ(t.GetRecommendedGirderHeight(1, s45, FALSE), 2300.0);
}

TEST(GirderSectionRefTableTest, ZoneValuesInterpolateBetweenTheReferenceBridges)
{
	T t;
	// Column C4 (mid centre span) of the five bridges: ratio 0.313, 0.25,
	// 0.208, 0.179, 0.156; SM520C upper flange 20, 22, 28, 30, 34 mm.  Below
	// 40 m the 40 m bridge, from 80 m on the 80 m bridge, in between a
	// straight line: a span equal to a centre span takes that bridge.
	struct Case
	{
		double dSpan;
		double dRatio;
		double dUpper;
	} cases[] = {{35000, 0.313, 20},
	             {40000, 0.313, 20},
	             {45000, (0.313 + 0.25) / 2, 22},
	             {60000, 0.208, 28},
	             {70000, 0.179, 30},
	             {75000, (0.179 + 0.156) / 2, 32},
	             {80000, 0.156, 34},
	             {95000, 0.156, 34}};
	for (const Case& c : cases)
	{
		EXPECT_NEAR(t.GetZoneLengthRatio(c.dSpan, 3, 1, 3, TRUE), c.dRatio, 1e-12) << c.dSpan;
		EXPECT_EQ(t.GetFlangeThick(c.dSpan, 3, 1, 3, TRUE, TRUE), c.dUpper) << c.dSpan;
	}
	// No step where one bridge hands over to the next.
	EXPECT_NEAR(t.GetZoneLengthRatio(69999, 3, 1, 3, TRUE), t.GetZoneLengthRatio(70000, 3, 1, 3, TRUE), 1e-5);
	EXPECT_NEAR(t.GetZoneLengthRatio(79999, 3, 1, 3, TRUE), t.GetZoneLengthRatio(80000, 3, 1, 3, TRUE), 1e-5);
	// Zones over interior supports count half.
	EXPECT_DOUBLE_EQ(t.GetZoneLengthRatio(35000, 3, 0, 4, TRUE), 0.2 / 2);
	EXPECT_DOUBLE_EQ(t.GetZoneLengthRatio(35000, 3, 1, 0, TRUE), 0.15 / 2);
	EXPECT_DOUBLE_EQ(t.GetZoneLengthRatio(35000, 3, 1, 6, TRUE), 0.15 / 2);
	EXPECT_DOUBLE_EQ(t.GetZoneLengthRatio(35000, 3, 2, 0, TRUE), 0.2 / 2);
	EXPECT_DOUBLE_EQ(t.GetZoneLengthRatio(35000, 3, 2, 4, TRUE), 0.228) << "the last span mirrors the first";
	EXPECT_DOUBLE_EQ(t.GetZoneLengthRatio(35000, 1, 0, 0, TRUE), 0.228 / 2);
	EXPECT_DOUBLE_EQ(t.GetZoneLengthRatio(35000, 1, 0, 4, TRUE), 0.2 / 2);

	// Thicknesses in even millimetres: 45 m between 34 and 22 (column C3 of
	// the SM520C upper flange) is 28; between 42 and 54 (C2 of the lower
	// flange) 48; a value 33.x goes up to 34.
	EXPECT_EQ(t.GetFlangeThick(45000, 3, 1, 2, TRUE, TRUE), 28.0);
	EXPECT_EQ(t.GetFlangeThick(45000, 3, 1, 1, TRUE, FALSE), 48.0);
	EXPECT_EQ(t.GetFlangeThick(43000, 3, 1, 1, TRUE, TRUE), 36.0) << "34 + 0.3 x 6 = 35.8 gives 36";
	EXPECT_EQ(t.GetWebThick(45000, 3, 1, 0, FALSE), 22.0) << "21 odd goes up";
	EXPECT_EQ(t.Interpolate(1, 1, 2, 4, 7), 3.0);
}

TEST(GirderSectionRefTableTest, FlangeWidthsAreTheNearestFifty)
{
	T t;
	// SM520C, 35 m: B = 40 L/H - 140.  Choose H so that B is a given raw width.
	auto heightFor = [](double B) { return 40.0 * 35000.0 / (B + 140.0); };
	struct Case
	{
		double raw;
		double upper;
	} cases[] = {{612, 600}, {630, 650}, {680, 700}, {600, 600}};
	for (const Case& c : cases)
		EXPECT_EQ(t.GetRecommendedFlangeWidth(heightFor(c.raw), 35000, TRUE, TRUE), c.upper) << c.raw;
	EXPECT_EQ(t.GetRecommendedFlangeWidth(heightFor(600), 35000, TRUE, FALSE), 650.0) << "660 for the lower flange";
	EXPECT_EQ(t.GetRecommendedFlangeWidth(0, 35000, TRUE, TRUE), 0.0);

	// a = L / H = 20 with SM520C: the 70 m bridge gives 66.7 a - 400 = 934,
	// the 80 m bridge 90 a - 730 = 1070; 75 m lies halfway (1002).
	struct Span
	{
		double L;
		double upper;
	} spans[] = {{70000, 950}, {75000, 1000}, {80000, 1050}, {90000, 1050}};
	for (const Span& c : spans)
		EXPECT_EQ(t.GetRecommendedFlangeWidth(c.L / 20, c.L, TRUE, TRUE), c.upper) << c.L;
}

TEST(GirderSectionRefTableTest, InterpolatedThicknessesGoToEvenMillimetres)
{
	struct Case
	{
		double t;
		double expect;
	} cases[] = {{33.7, 34}, {35.0, 36}, {34.9, 34}, {34.0, 34}, {35.0 - 1e-9, 36}, {34 + 0.3 * 3, 34}};
	for (const Case& c : cases)
		EXPECT_EQ(T::EvenThick(c.t), c.expect) << c.t;
	// The largest span rounds to the metre before the set is looked up.
	T t;
	const double below[] = {44499.0}, above[] = {44500.0};
	EXPECT_EQ(t.GetMaxRounded(1, below), 44000.0);
	EXPECT_EQ(t.GetMaxRounded(1, above), 45000.0);
}
