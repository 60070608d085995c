#include "common/math/RootFinder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

double Square2(double x) { return x * x - 2.0; }
double Square2Slope(double x) { return 2.0 * x; }
double Flat(double) { return 0.0; }
double Cubic(double x) { return x * x * x - x - 1.0; }
double Far(double x) { return x - 3.0e7; }
double One(double) { return 1.0; }
double Identity(double x) { return x; }
double TwoRoots(double x) { return x * (x - 5.0); }
// Defined only for x >= 0: NaN to the left.
double RootLessOne(double x) { return std::sqrt(x) - 1.0; }

TEST(RootFinder, SolversFindTheRoot)
{
	const double root2 = std::sqrt(2.0);
	struct Case
	{
		const char* name;
		double (*solve)(ROOT_FUNCTION, double, double);
		double a;
		double b;
	};
	const Case cases[] = {
		{"bisection", SolveBisection, 0.0, 2.0},
		{"regula falsi", SolveRegulaFalsi, 0.5, 2.0},
		{"illinois", SolveIllinois, 0.5, 2.0},
		{"secant", SolveSecant, 1.0, 2.0},
	};
	for (const Case& c : cases)
	{
		const double x = c.solve(Square2, c.a, c.b);
		EXPECT_NEAR(x, root2, 1e-10) << c.name;
		EXPECT_TRUE(g_bRootSuccess) << c.name;
		EXPECT_GT(g_nRootStepCount, 0) << c.name;
	}
	EXPECT_NEAR(SolveNewton(Square2, Square2Slope, 1.0), root2, 1e-12);
	EXPECT_TRUE(g_bRootSuccess);
	EXPECT_NEAR(SolveIllinois(Cubic, 1.0, 2.0), 1.324717957244746, 1e-9);
}

TEST(RootFinder, NoSignChangeReturnsTheFirstEnd)
{
	for (auto solve : {SolveBisection, SolveRegulaFalsi, SolveIllinois})
	{
		g_nRootStepCount = 99;
		EXPECT_EQ(solve(Square2, 2.0, 3.0), 2.0);
		EXPECT_FALSE(g_bRootSuccess);
		EXPECT_EQ(g_nRootStepCount, 0);
	}
}

TEST(RootFinder, EdgeCasesOfTheOpenMethods)
{
	// A flat derivative stops Newton at once.
	EXPECT_EQ(SolveNewton(Square2, Flat, 1.0), 1.0 + 2e-10);
	EXPECT_FALSE(g_bRootSuccess);
	EXPECT_EQ(g_nRootStepCount, 0);

	// A flat function gives the secant no slope; no step is no success.
	EXPECT_EQ(SolveSecant(One, 1.0, 2.0), 1.0);
	EXPECT_FALSE(g_bRootSuccess);
}

TEST(RootFinder, FalsePositionSeeksInsideTheBracket)
{
	// A root at 0 is found as a root; a function that also vanishes at 0,
	// outside the bracket, still gives the root inside it.
	for (auto solve : {SolveRegulaFalsi, SolveIllinois})
	{
		EXPECT_NEAR(solve(Identity, -1.0, 3.0), 0.0, 1e-10);
		EXPECT_TRUE(g_bRootSuccess);
		EXPECT_NEAR(solve(TwoRoots, 4.0, 6.0), 5.0, 1e-10);
		EXPECT_TRUE(g_bRootSuccess);
	}
}

TEST(RootFinder, LargeValuesStillConverge)
{
	// Neighbouring doubles near 3e7 lie about 4e-9 apart: bisection stops
	// when the interval cannot shrink, Newton still takes its first step.
	EXPECT_NEAR(SolveBisection(Far, 0.0, 1.0e8), 3.0e7, 1e-8);
	EXPECT_TRUE(g_bRootSuccess);
	EXPECT_EQ(SolveNewton(Far, One, 1.0e7), 3.0e7);
	EXPECT_TRUE(g_bRootSuccess);
}

TEST(RootFinder, AnEstimateOutsideTheFunctionsDomainIsNoSuccess)
{
	// An end or a step where the function has no value gives NaN, and the
	// loop then stops as if it had converged.
	struct Case
	{
		const char* name;
		double (*solve)(ROOT_FUNCTION, double, double);
		double a;
		double b;
	};
	const Case cases[] = {
		{"bisection", SolveBisection, -4.0, 4.0},
		{"regula falsi", SolveRegulaFalsi, -4.0, 4.0},
		{"illinois", SolveIllinois, -4.0, 4.0},
		{"secant", SolveSecant, -1.0, 4.0},
	};
	for (const Case& c : cases)
	{
		const double x = c.solve(RootLessOne, c.a, c.b);
		EXPECT_FALSE(g_bRootSuccess) << c.name << " gave " << x;
	}
	// Within its domain the same function is solved.
	EXPECT_NEAR(SolveSecant(RootLessOne, 0.5, 2.0), 1.0, 1e-10);
	EXPECT_TRUE(g_bRootSuccess);
}

} // namespace
