#include "common/geometry/ArchCurve.h"
#include "common/geometry/tests/GeoExpect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(ArchCurve, VariableSectionEndsAtZeroAndFullRise)
{
	const double L = 12000.0;
	const double h = 800.0;
	for (int type = 0; type <= 2; ++type)
	{
		EXPECT_NEAR(GetVariableSectionCurveHeight(L, h, 0, type), 0, 1e-9) << type;
		EXPECT_NEAR(GetVariableSectionCurveHeight(L, h, L, type), h, 1e-9) << type;
		// A negative rise is followed by every type.
		EXPECT_NEAR(GetVariableSectionCurveHeight(L, -h, L, type), -h, 1e-9) << type;
		EXPECT_EQ(GetVariableSectionCurveHeight(L, 0, L / 2, type), 0.0) << type;
	}
	EXPECT_EQ(GetVariableSectionCurveHeight(L, h, L / 2, 3), 0.0);
	EXPECT_NEAR(GetVariableSectionCurveHeight(L, h, L / 2, 1), h / 4, 1e-12);
	const double R = (L * L + h * h) / (2 * h);
	EXPECT_NEAR(GetVariableSectionCurveHeight(L, h, L / 2, 0), R - std::sqrt(R * R - L * L / 4), 1e-9);
	EXPECT_NEAR(GetVariableSectionCurveHeight(L, h, 3000, 2), h - std::pow(9000.0, std::log10(h) / std::log10(L)),
	            1e-9);

	// A distance that rounds a hair past either end of the transition (the
	// girder takes it as a difference of stations) stays at that end's rise:
	// no "nan" web depth.
	for (int type = 0; type <= 2; ++type)
	{
		EXPECT_NEAR(GetVariableSectionCurveHeight(L, h, L * (1 + 1e-15), type), h, 1e-9) << type;
		EXPECT_NEAR(GetVariableSectionCurveHeight(L, L, L * (1 + 1e-15), type), L, 1e-6) << type;
		EXPECT_NEAR(GetVariableSectionCurveHeight(L, h, -1e-12, type), 0, 1e-9) << type;
	}
}

TEST(ArchCurve, PowerCurveStaysBetweenTheTwoDepthsForRisesAndLengthsOfAMillimetreOrLess)
{
	// The power curve's exponent log h / log L is not positive for a rise or
	// a length of 1 mm or less; the transition then runs straight from one
	// depth to the other instead of leaving the range (or reaching -inf at
	// its end).
	struct Case
	{
		double L;
		double h;
	};
	const Case cases[] = { { 12000, 0.5 }, { 12000, -0.5 }, { 12000, 1.0 }, { 1.0, 200 }, { 0.5, 200 } };
	for (const Case& c : cases)
	{
		const double lo = c.h < 0 ? c.h : 0.0;
		const double hi = c.h < 0 ? 0.0 : c.h;
		double prev = 0.0;
		for (int i = 0; i <= 20; ++i)
		{
			const double s = c.L * i / 20;
			const double rise = GetVariableSectionCurveHeight(c.L, c.h, s, VARSECTION_POWER);
			ASSERT_TRUE(std::isfinite(rise)) << c.L << " " << c.h << " " << s;
			EXPECT_GE(rise, lo - 1e-12) << c.L << " " << c.h << " " << s;
			EXPECT_LE(rise, hi + 1e-12) << c.L << " " << c.h << " " << s;
			EXPECT_GE(std::fabs(rise), std::fabs(prev) - 1e-12) << c.L << " " << c.h << " " << s;
			prev = rise;
		}
		EXPECT_NEAR(GetVariableSectionCurveHeight(c.L, c.h, 0, VARSECTION_POWER), 0.0, 1e-12) << c.L << " " << c.h;
		EXPECT_NEAR(GetVariableSectionCurveHeight(c.L, c.h, c.L, VARSECTION_POWER), c.h, 1e-12) << c.L << " " << c.h;
	}
	EXPECT_NEAR(GetVariableSectionCurveHeight(12000, 0.5, 3000, VARSECTION_POWER), 0.125, 1e-12);
}

TEST(ArchCurve, CatenaryOrdinates)
{
	const double L = 60000.0;
	const double f = 12000.0;
	const double m = 2.2;
	EXPECT_EQ(GetCatenaryArchY(L, f, 1.0, 5000), 0.0);
	EXPECT_EQ(GetCatenaryArchY(L, f, m, 0), 0.0);
	EXPECT_NEAR(GetCatenaryArchY(L, f, m, L / 2), -f, 1e-5);
	EXPECT_NEAR(GetCatenaryArchY(L, f, m, -L / 2), -f, 1e-5);
	EXPECT_EQ(GetCatenaryArchY(L, f, 0.5, 5000), 0.0);
	const CDPoint crown(100, 200);
	const CDPoint p = GetCatenaryArchPoint(L, f, m, crown, 5000);
	EXPECT_EQ(p.x, 5100);
	EXPECT_EQ(p.y, 200 + GetCatenaryArchY(L, f, m, 5000));
	const CDPoint t = GetCatenaryArchTangent(L, f, m, crown, 0);
	EXPECT_XY_NEAR(t, 1, 0, 1e-12);
	EXPECT_LT(GetCatenaryArchTangent(L, f, m, crown, 10000).y, 0.0);
}

TEST(ArchCurve, CatenaryLengths)
{
	const CDPoint crown(0, 0);
	// m = 1 is a straight line: chords of 10 and a last one of 5.
	EXPECT_EQ(GetCatenaryArchLength(60000, 12000, 1.0, crown, 0, 105), 105.0);
	EXPECT_EQ(GetCatenaryArchLength(60000, 12000, 2.2, crown, 300, 300), 0.0);
	EXPECT_NEAR(GetCatenaryArchLength(60000, 12000, 1.0, crown, 50, 10), 40.0, 0);
	EXPECT_EQ(GetCatenaryArchXByLength(60000, 12000, 1.0, crown, 0, 35), 35.0);
	EXPECT_EQ(GetCatenaryArchXByLength(60000, 12000, 1.0, crown, 0, -35), -35.0);

	const double L = 60000.0;
	const double f = 12000.0;
	const double m = 2.2;
	const double x = GetCatenaryArchXByLength(L, f, m, crown, 1000, 8000);
	EXPECT_GT(x, 1000);
	EXPECT_NEAR(GetCatenaryArchLength(L, f, m, crown, 1000, x), 8000, 1e-2);
	const double xb = GetCatenaryArchXByLength(L, f, m, crown, -1000, -8000);
	EXPECT_NEAR(GetCatenaryArchLength(L, f, m, crown, xb, -1000), 8000, 1e-2);
}

TEST(ArchCurve, CatenaryAndLine)
{
	const double L = 60000.0;
	const double f = 12000.0;
	const double m = 2.2;
	const CDPoint crown(0, 0);
	CDPoint out;
	// The vertical through the crown, the curve moved up by 100.
	ASSERT_TRUE(GetCatenaryArchAndLine(L, f, m, crown, CDPoint(0, -50000), CDPoint(0, 1), &out, 100, 1));
	EXPECT_XY_NEAR(out, 0, 100, 1e-9);
	// A level line meets both halves: the crossing nearer to the line's point.
	ASSERT_TRUE(GetCatenaryArchAndLine(L, f, m, crown, CDPoint(20000, -6000), CDPoint(1, 0), &out, 0, 1));
	EXPECT_GT(out.x, 0.0);
	EXPECT_NEAR(out.y, -6000, 1e-9);
	ASSERT_TRUE(GetCatenaryArchAndLine(L, f, m, crown, CDPoint(-20000, -6000), CDPoint(1, 0), &out, 0, 1));
	EXPECT_LT(out.x, 0.0);
	out = CDPoint(7, 7);
	EXPECT_FALSE(GetCatenaryArchAndLine(L, f, m, crown, CDPoint(0, 500), CDPoint(1, 0), &out, 0, 1));
	EXPECT_XY_NEAR(out, 7, 7, 0);
}

} // namespace
