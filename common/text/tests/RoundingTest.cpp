#include <DavaroGeo/GeoTypes.h>
#include "common/text/NumberText.h"
#include "common/text/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(RoundingTest, RoundHalfUpTowardPlusInfinity)
{
	struct Case
	{
		double x;
		int n;
		double expected;
	};
	const Case cases[] = {
		{ 2.5, 0, 3 },        { -2.5, 0, -2 },     { 1.005, 2, 1.01 },  { 2.675, 2, 2.68 }, { 0.125, 2, 0.13 },
		{ -0.6, 0, -1 },      { 1234.5, -1, 1230 }, { 1235, -1, 1240 }, { 0.5, 0, 1 },     { 1.5, 0, 2 },
		{ -0.5, 0, 0 },       { -1.5, 0, -1 },     { -0.4, 0, 0 },     { -0.004, 2, 0 },
	};
	for (const Case& c : cases)
	{
		const double r = Round(c.x, c.n);
		EXPECT_EQ(r, c.expected) << c.x << " at " << c.n;
		if (c.expected == 0.0)
		{
			EXPECT_FALSE(std::signbit(r)) << "negative zero from " << c.x;
		}
	}
}

// A value typed or printed as a decimal half rounds up even where its
// binary form lies a hair below the half (0.35 is 0.34999999999999998), and
// a value already at n decimals stays as it is under RoundUp and RoundDown
// (0.07 * 100 is 7.000000000000001).
TEST(RoundingTest, DecimalHalvesAndWholeStepsHold)
{
	struct Case
	{
		double (*round)(double, int);
		double x;
		int n;
		double expected;
	};
	const Case cases[] = {
		{ Round, 1.005, 2, 1.01 },      { Round, 0.35, 1, 0.4 },         { Round, 2.05, 1, 2.1 },
		{ Round, 0.285, 2, 0.29 },      { Round, 4.85, 1, 4.9 },         { Round, 12345.675, 2, 12345.68 },
		{ Round, -1.115, 2, -1.11 },    { Round, -0.35, 1, -0.3 },       { Round, 1.0049, 2, 1.0 },
		{ Round, 1.00499999, 2, 1.0 },  { Round, 0.3449999, 1, 0.3 },    { Round, 1234.5, -1, 1230 },
		{ RoundUp, 0.07, 2, 0.07 },     { RoundUp, 1.1, 2, 1.1 },        { RoundUp, 0.56, 2, 0.56 },
		{ RoundUp, 0.071, 2, 0.08 },    { RoundUp, -0.07, 2, -0.07 },    { RoundUp, 1234.0, -1, 1240 },
		{ RoundDown, 0.29, 2, 0.29 },   { RoundDown, 0.57, 2, 0.57 },    { RoundDown, 0.58, 2, 0.58 },
		{ RoundDown, 0.289, 2, 0.28 },  { RoundDown, -0.29, 2, -0.29 },  { RoundDown, 1239.0, -1, 1230 },
	};
	for (const Case& c : cases)
		EXPECT_EQ(c.round(c.x, c.n), c.expected) << c.x << " at " << c.n;

	// Every decimal half of two decimals up to 100 rounds up, and every
	// value of two decimals stays under RoundUp and RoundDown.
	int nWrong = 0;
	for (int k = 0; k < 10000; ++k)
	{
		const double x = k / 100.0;
		const double half = (2 * k + 1) / 200.0;
		if (Round(half, 2) != (k + 1) / 100.0 || RoundUp(x, 2) != x || RoundDown(x, 2) != x)
			++nWrong;
	}
	EXPECT_EQ(nWrong, 0);
}

TEST(RoundingTest, RoundUpDownAndPoints)
{
	EXPECT_EQ(RoundUp(1.21, 1), 1.3);
	EXPECT_EQ(RoundUp(-1.29, 1), -1.2);
	EXPECT_EQ(RoundDown(1.29, 1), 1.2);
	EXPECT_EQ(RoundDown(-1.21, 1), -1.3);
	EXPECT_EQ(RoundUp(4.899, 0), 5.0);
	// A value rounded to nought is +0, so that no text made from it reads "-0".
	for (const double r : { RoundUp(-0.4, 0), RoundUp(-0.004, 2), RoundDown(-0.0, 1), RoundUp(-0.0, 0) })
	{
		EXPECT_EQ(r, 0.0);
		EXPECT_FALSE(std::signbit(r));
	}

	const CDPoint p(1.25, -2.5);
	EXPECT_EQ(RoundPoint(p, 1), CDPoint(1.3, -2.5));
	EXPECT_EQ(p, CDPoint(1.25, -2.5));
	EXPECT_EQ(RoundVector(CVector(0.5, -0.5, 2.449), 0), CVector(1, 0, 2));
}

TEST(RoundingTest, CompareDoubleOperators)
{
	struct Case
	{
		double a;
		double b;
		const char* op;
		double tol;
		BOOL expected;
	};
	const Case cases[] = {
		{ 1.0, 1.000005, "=", 1e-5, TRUE }, { 1.0, 1.00001, "=", 1e-5, FALSE }, { 2.0, 1.0, ">=", 0.5, TRUE },
		{ 1.0, 1.2, ">", 0.1, FALSE },      { 1.0, 1.2, "<", 0.1, TRUE },       { 1.0, 1.2, "<>", 0.1, TRUE },
		{ 1.0, 1.05, "<>", 0.1, FALSE },    { 1.0, 1.0, "", 0.1, FALSE },       { 1.0, 0.95, "<=", 0.1, TRUE },
	};
	for (const Case& c : cases)
		EXPECT_EQ(CompareDouble(c.a, c.b, c.op, c.tol), c.expected) << c.a << c.op << c.b;

	EXPECT_TRUE(ComparePoint(CDPoint(1, 2), CDPoint(1, 2.05), "=", 0.1));
	EXPECT_FALSE(ComparePoint(CDPoint(1, 2), CDPoint(1.5, 2), "=", 0.1));
	EXPECT_TRUE(IsNotZero(2e-10));
	EXPECT_FALSE(IsNotZero(-1e-10));
	EXPECT_TRUE(IsTinyZero(1e-101));
	EXPECT_FALSE(IsTinyZero(1e-100));
}

TEST(RoundingTest, InsertionSort)
{
	double v[] = { 3, 1, 2, 1, -5 };
	SortDoublesAscending(v, 5);
	const double sorted[] = { -5, 1, 1, 2, 3 };
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(v[i], sorted[i]);
	double one[] = { 7, 1 };
	SortDoublesAscending(one, 1);
	EXPECT_EQ(one[0], 7.0);
	SortDoublesAscending(nullptr, 0);
}

TEST(NumberTextTest, Texts)
{
	struct Case
	{
		CString actual;
		const char* expected;
	};
	const Case cases[] = {
		{ FormatThousands(1234567), "1.234.567" },
		{ FormatThousands(1000), "1.000" },
		{ FormatThousands(123), "123" },
		{ FormatThousands(999), "999" },
		{ FormatThousands(-4500), "-4.500" },
		{ FormatThousands(-1000), "-1.000" },
		{ FormatThousands(0), "" },
		{ FormatThousands(-2147483647 - 1), "-2.147.483.648" },
		{ FormatDimValue(0.04), "0" },
		{ FormatDimValue(-0.04), "0" },
		{ FormatDimValue(12.25), "12.3" },
		{ FormatDimValue(12.96), "13" },
		{ FormatDimValue(0.0), "" },
		{ FormatDimValue(-0.0), "" },
		{ FormatNumberText(-3.25, -1), "-3.3" },
		{ FormatNumberText(3.0, -1), "3" },
		{ FormatNumberText(2.5, 3), "2.500" },
		{ FormatNumberText(0.0, 2), "" },
		{ FormatDouble(2.5, 2), "2.50" },
		{ FormatDoubleByDec(-1.125, 1), "-1.1" },
		{ FormatIntAsDouble(7, 1), "7.0" },
		{ FormatPercent(0.125, 1), "12.5" },
		{ GetSymbolNumberText(1, 0), "①" },
		{ GetSymbolNumberText(15, 0), "⑮" },
		{ GetSymbolNumberText(16, 0), "16" },
		{ GetSymbolNumberText(26, 1), "ⓩ" },
		{ GetSymbolNumberText(1, 2), "⒜" },
		{ GetSymbolNumberText(1, 3), "㉮" },
		{ GetSymbolNumberText(14, 3), "㉻" },
		{ GetSymbolNumberText(14, 4), "㉭" },
		{ GetSymbolNumberText(14, 5), "㈍" },
		{ GetSymbolNumberText(3, 7), "3" },
		{ GetSymbolNumberText(0, 0), "0" },
	};
	for (const Case& c : cases)
		EXPECT_STREQ(c.actual, c.expected);

	CString s("ab");
	PadSpaces(s, 2, TRUE);
	EXPECT_STREQ(s, "  ab");
	PadSpaces(s, 1, FALSE);
	EXPECT_STREQ(s, "  ab ");
	PadSpaces(s, -3, FALSE);
	EXPECT_STREQ(s, "  ab ");
}

// Every symbol of the six series is the character of the Korean code page
// that the series' first code plus (number - 1) names, as old files and
// printouts hold it.
TEST(NumberTextTest, SymbolsAreTheirCodePageCharacters)
{
	struct Series
	{
		int nSeries;
		unsigned nFirstCode;
		int nLast;
	};
	const Series kSeries[] = {
		{ 0, 0xA8E7, 15 }, { 1, 0xA8CD, 26 }, { 2, 0xA9CD, 26 }, { 3, 0xA8BF, 14 }, { 4, 0xA8B1, 14 }, { 5, 0xA9B1, 14 },
	};
	for (const Series& ser : kSeries)
	{
		for (int n = 1; n <= ser.nLast; ++n)
		{
			const unsigned code = ser.nFirstCode + static_cast<unsigned>(n - 1);
			const char cp949[2] = { static_cast<char>(code >> 8), static_cast<char>(code & 0xFF) };
			std::string utf8;
			ASSERT_TRUE(AfxCp949ToUtf8(cp949, 2, utf8)) << std::hex << code;
			EXPECT_STREQ(GetSymbolNumberText(n, ser.nSeries), utf8.c_str()) << ser.nSeries << " " << n;
		}
		CString sBeyond;
		sBeyond.Format("%d", ser.nLast + 1);
		EXPECT_STREQ(GetSymbolNumberText(ser.nLast + 1, ser.nSeries), sBeyond) << ser.nSeries;
	}
}

// A value that prints as nought carries no sign: a dimension or a report
// cell never reads "-0" or "-0.00".
TEST(NumberTextTest, NoughtHasNoSign)
{
	struct Case
	{
		CString actual;
		const char* expected;
	};
	const Case cases[] = {
		{ FormatDimValue(-0.04), "0" },
		{ FormatDimValue(-0.04999), "0" },
		{ FormatDimValue(-0.05), "-0.1" },
		{ FormatNumberText(-0.001, 2), "0.00" },
		{ FormatNumberText(-0.04, -1), "0" },
		{ FormatNumberText(-0.006, 2), "-0.01" },
		{ FormatDouble(-0.0004, 3), "0.000" },
		{ FormatDouble(-0.0, 1), "0.0" },
		{ FormatDouble(-0.4, 0), "0" },
		{ FormatDouble(-0.6, 0), "-1" },
		{ FormatDoubleByDec(-0.00001, 2), "0.00" },
		{ FormatPercent(-0.00001, 1), "0.0" },
		{ FormatPercent(-0.5, 0), "-50" },
	};
	for (const Case& c : cases)
		EXPECT_STREQ(c.actual, c.expected);
}

// A dimension or signed number text of a value that is not a number shows
// nothing, as for 0, a table value "-", never "nan" or "inf" on a drawing.
TEST(NumberTextTest, NoNumberShowsNothing)
{
	const double kNotANumber = std::nan("");
	const double kInfinite = HUGE_VAL;
	for (const double x : { kNotANumber, kInfinite, -kInfinite })
	{
		EXPECT_STREQ(FormatDimValue(x), "") << x;
		EXPECT_STREQ(FormatNumberText(x, -1), "") << x;
		EXPECT_STREQ(FormatNumberText(x, 2), "") << x;
		// A table value says it has none.
		EXPECT_STREQ(FormatDouble(x, 2), "-") << x;
		EXPECT_STREQ(FormatDoubleByDec(x, 0), "-") << x;
		// A slope cell of the slab tables, "S = ...%" on a section.
		EXPECT_STREQ(FormatPercent(x, 3), "-") << x;
	}
}

TEST(NumberTextTest, WholeNumbersOfATypedText)
{
	struct Case
	{
		const char* szText;
		BOOL bNumber;
		double dValue;
	} cases[] = {
	    {"12.5", TRUE, 12.5}, {"  -3 ", TRUE, -3.0}, {"1e3", TRUE, 1000.0}, {"0", TRUE, 0.0},
	    {"", FALSE, 0.0},     {"   ", FALSE, 0.0},   {"12a", FALSE, 0.0},   {"abc", FALSE, 0.0},
	    {"1 2", FALSE, 0.0},  {"inf", FALSE, 0.0},   {"nan", FALSE, 0.0},   {"1e999", FALSE, 0.0},
	};
	for (const Case& c : cases)
	{
		double d = -1.0;
		EXPECT_EQ(ParseWholeNumber(c.szText, d), c.bNumber) << '"' << c.szText << '"';
		if (c.bNumber)
		{
			EXPECT_EQ(d, c.dValue) << c.szText;
		}
	}
}
