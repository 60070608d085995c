#include "common/geometry/Angle.h"
#include <DavaroGeo/Vector.h>
#include "common/geometry/tests/GeoExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{

using geo::kPi;

TEST(Angle, NormalizeAngle)
{
	struct Case
	{
		double angle;
		int bRadian;
		double expected;
	};
	const Case cases[] = {
		{-30, 0, 330}, {720, 0, 0},   {360, 0, 360},       {-360, 0, 360},
		{400, 0, 40},  {0, 0, 0},     {-kPi / 2, 1, 3 * kPi / 2}, {5 * kPi, 1, kPi},
		// Far beyond the 32-bit range of whole turns.
		{360.0 * 1e10 + 90.0, 0, 90},
	};
	for (const Case& c : cases)
		EXPECT_NEAR(NormalizeAngle(c.angle, c.bRadian), c.expected, 1e-9) << c.angle;
}

TEST(Angle, SignedAngleAtAVertex)
{
	const CDPoint o(0, 0);
	EXPECT_NEAR(GetAngleBetweenDirections(CDPoint(1, 0), o, CDPoint(0, 1)), kPi / 2, 1e-15);
	EXPECT_NEAR(GetAngleBetweenDirections(CDPoint(1, 0), o, CDPoint(0, -1)), -kPi / 2, 1e-15);
	EXPECT_EQ(GetAngleBetweenDirections(CDPoint(1, 0), o, CDPoint(-1, 0)), kPi);
	EXPECT_EQ(GetAngleBetweenDirections(o, o, CDPoint(3, 4)), 0.0);
	EXPECT_EQ(GetAngleBetweenDirections(CDPoint(3, 4), o, o), 0.0);
}

TEST(Angle, TurnAndSideTests)
{
	EXPECT_EQ(GetTurnDirection(CDPoint(0, 0), CDPoint(1, 0), CDPoint(1, 1)), 1);
	EXPECT_EQ(GetTurnDirection(CDPoint(0, 0), CDPoint(1, 0), CDPoint(1, -1)), -1);
	EXPECT_EQ(GetTurnDirection(CDPoint(0, 0), CDPoint(1, 0), CDPoint(2, 0)), -1);
	EXPECT_EQ(GetVectorTurnDirection(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 0, 1)), 1);
	EXPECT_EQ(GetVectorTurnDirection(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 0, -1)), -1);

	const CDPoint p(0, 0);
	const CDPoint d(1, 0);
	EXPECT_TRUE(IsXyRightOfRay(p, d, CDPoint(5, -1)));
	EXPECT_FALSE(IsXyRightOfRay(p, d, CDPoint(5, 1)));
	// On the line, even behind the origin, counts as right.
	EXPECT_TRUE(IsXyRightOfRay(p, d, CDPoint(-5, 0)));
	EXPECT_TRUE(IsXyAheadOfPoint(p, d, CDPoint(3, 7)));
	EXPECT_TRUE(IsXyAheadOfPoint(p, d, CDPoint(0, 7)));
	EXPECT_FALSE(IsXyAheadOfPoint(p, d, CDPoint(-0.5, 7)));
}

TEST(Angle, AngleWithinArc)
{
	EXPECT_TRUE(IsAngleWithinArc(6.0, 5.5, 0.5));
	EXPECT_TRUE(IsAngleWithinArc(0.2, 5.5, 0.5));
	EXPECT_FALSE(IsAngleWithinArc(3.0, 5.5, 0.5));
	EXPECT_TRUE(IsAngleWithinArc(5.5, 5.5, 0.5));
	EXPECT_TRUE(IsAngleWithinArc(0.5, 5.5, 0.5));
	EXPECT_TRUE(IsAngleWithinArc(1.0, 1.0, 1.0));
	EXPECT_FALSE(IsAngleWithinArc(1.1, 1.0, 1.0));
}

TEST(Angle, EllipseParamAngle)
{
	// On a circle the parametric angle is the polar one.
	EXPECT_NEAR(GetEllipseParamAngle(1.0, 3.0, 3.0, 0), 1.0, 1e-15);
	EXPECT_NEAR(GetEllipseParamAngle(4.0, 3.0, 3.0, 0), 4.0, 1e-14);
	// x semi-axis 2, y semi-axis 1: tan t = 2 tan theta.
	EXPECT_NEAR(GetEllipseParamAngle(kPi / 4, 2.0, 1.0, 0), std::atan(2.0), 1e-15);
	EXPECT_NEAR(GetEllipseParamAngle(5 * kPi / 4, 2.0, 1.0, 0), kPi + std::atan(2.0), 1e-14);
	EXPECT_NEAR(GetEllipseParamAngle(kPi / 4, 1.0, 2.0, 1), std::atan(2.0), 1e-15);
	EXPECT_EQ(GetEllipseParamAngle(0.7, 0.0, 0.0, 0), 0.7);
}

TEST(Angle, ArcLengths)
{
	const double r = 5.0;
	EXPECT_NEAR(GetCircleArcLengthBetweenX(-r, r, r), kPi * r, 1e-14);
	EXPECT_NEAR(GetCircleArcLengthBetweenX(0, -r, r), kPi * r / 2, 1e-14);
	EXPECT_EQ(GetCircleArcLengthBetweenX(2, 2, r), 0.0);
	EXPECT_EQ(GetCircleArcLengthBetweenX(2, 6, r), 0.0);

	const CDPoint c(1, 1);
	const double quarter = kPi * 2 / 2; // radius 2
	EXPECT_NEAR(GetXyArcLength(CDPoint(3, 1), c, CDPoint(1, 3)), quarter, 1e-14);
	EXPECT_NEAR(GetXyArcLength(CDPoint(3, 1), c, CDPoint(1, -1)), quarter, 1e-14);
	EXPECT_NEAR(GetXyArcLength(CDPoint(3, 1), c, CDPoint(-1, 1)), 2 * kPi, 1e-14);
	// The middle point only fixes the circle: the shorter arc is measured.
	EXPECT_NEAR(GetXyArcLengthBy3Points(CDPoint(5, 0), CDPoint(0, -5), CDPoint(0, 5)), 5 * kPi / 2, 1e-13);

	EXPECT_NEAR(GetArcLengthByAngle(CDPoint(1, 0), CDPoint(0, 0), CDPoint(0, 1), 4.0), 2 * kPi, 1e-14);
	EXPECT_NEAR(GetArcLengthByAngle(CDPoint(1, 0), CDPoint(0, 0), CDPoint(0, -1), 4.0), -2 * kPi, 1e-14);
	EXPECT_NEAR(GetCircleSegmentArea(CDPoint(1, 0), CDPoint(0, 0), CDPoint(-1, 0), 2.0), 2 * kPi, 1e-14);
	EXPECT_NEAR(GetCircleSegmentArea(CDPoint(1, 0), CDPoint(0, 0), CDPoint(0, -1), 2.0), kPi - 2.0, 1e-14);
}

TEST(Angle, CurveLengthByPowerCountsWholeStepsOnly)
{
	// A flat curve: ten chords of 0.1, the last 0.05 left out.
	EXPECT_NEAR(GetCurveLengthByPower(0.0, 1.05, 0.0, 2.0, 0.1), 1.0, 1e-12);
	EXPECT_NEAR(GetCurveLengthByPower(1.05, 0.0, 0.0, 2.0, 0.1), 1.0, 1e-12);
	EXPECT_EQ(GetCurveLengthByPower(0.0, 0.05, 1.0, 2.0, 0.1), 0.0);
	EXPECT_EQ(GetCurveLengthByPower(1.0, 1.0, 1.0, 2.0, 0.1), 0.0);
	EXPECT_EQ(GetCurveLengthByPower(0.0, 1.0, 1.0, 2.0, 0.0), 0.0);
	// The straight line y = 2x over 3 steps.
	EXPECT_NEAR(GetCurveLengthByPower(0.0, 3.0, 2.0, 1.0, 1.0), 3.0 * std::sqrt(5.0), 1e-12);
}

TEST(Angle, ClothoidLocalMatchesTheFresnelIntegrals)
{
	EXPECT_XY_NEAR(GetXyClothoidLocal(0, 50), 0, 0, 0);
	EXPECT_XY_NEAR(GetXyClothoidLocal(100, 0), 0, 0, 0);
	// x = integral of cos(s^2 / 2A^2), y of sin, by Simpson's rule.
	const double A = 100.0;
	const double L = 100.0;
	const int n = 2000;
	double sx = 0.0;
	double sy = 0.0;
	for (int i = 0; i <= n; ++i)
	{
		const double s = L * i / n;
		const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
		sx += w * std::cos(s * s / (2 * A * A));
		sy += w * std::sin(s * s / (2 * A * A));
	}
	const CDPoint p = GetXyClothoidLocal(A, L);
	EXPECT_NEAR(p.x, sx * L / n / 3, 1e-7);
	EXPECT_NEAR(p.y, sy * L / n / 3, 1e-7);
}

TEST(Angle, SplitByThousand)
{
	int whole = 0;
	double rest = 0;
	SplitByThousand(12345.6, &whole, &rest);
	EXPECT_EQ(whole, 12);
	EXPECT_NEAR(rest, 345.6, 1e-9);
	SplitByThousand(-12345.6, &whole, &rest);
	EXPECT_EQ(whole, -12);
	EXPECT_NEAR(rest, 345.6, 1e-9);
}

} // namespace
