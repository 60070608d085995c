#include "common/geometry/Tangent.h"
#include "common/geometry/tests/GeoExpect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(Tangent, TangentToCircle)
{
	const CDPoint c(0, 0);
	CDPoint out1(-1, -1);
	CDPoint out2(-1, -1);
	ASSERT_EQ(GetXyTangentToCircle(CDPoint(10, 0), c, 5, &out1, &out2), 2);
	EXPECT_XY_NEAR(out1, 2.5, -4.330127, 1e-6);
	EXPECT_XY_NEAR(out2, 2.5, 4.330127, 1e-6);
	EXPECT_NEAR(out2.y, std::sqrt(18.75), 1e-15);
	ASSERT_EQ(GetXyTangentToCircle(CDPoint(5, 0), c, 5, &out1, &out2), 1);
	EXPECT_XY_NEAR(out1, 5, 0, 0);
	EXPECT_XY_NEAR(out2, 5, 0, 0);
	out1 = CDPoint(-1, -1);
	EXPECT_EQ(GetXyTangentToCircle(CDPoint(3, 0), c, 5, &out1, &out2), 0);
	EXPECT_XY_NEAR(out1, -1, -1, 0);
	EXPECT_EQ(GetXyTangentToCircle(c, c, 0, &out1, &out2), 0);

	// On circles whose r * r / r rounds a hair above r the point still
	// touches: one tangent point, the point itself, never "nan".
	for (double r : {0.1, 0.2, 7.7})
	{
		ASSERT_EQ(GetXyTangentToCircle(CDPoint(r, 0), c, r, &out1, &out2), 1) << r;
		EXPECT_XY_NEAR(out1, r, 0, 1e-12);
		EXPECT_XY_NEAR(out2, r, 0, 1e-12);
	}
	// Points laid on a circle by their angle, which round a hair inside or
	// outside it: the point itself is the tangent point.
	const CDPoint m(-640.5, 215.25);
	for (double r : {12.5, 1800.0})
		for (int deg = 0; deg < 360; deg += 9)
		{
			const CDPoint p = m + CDPoint(std::cos(deg * 3.141592653589793 / 180), std::sin(deg * 3.141592653589793 / 180)) * r;
			ASSERT_GE(GetXyTangentToCircle(p, m, r, &out1, &out2), 1) << r << " " << deg;
			EXPECT_XY_NEAR(out1, p.x, p.y, 1e-3);
			EXPECT_XY_NEAR(out2, p.x, p.y, 1e-3);
		}
}

TEST(Tangent, CrossingTangentsBetweenCircles)
{
	CDPoint t[4];
	ASSERT_TRUE(GetXyTangentBetweenCircles(CDPoint(0, 0), 1, CDPoint(10, 0), 2, &t[0], &t[1], &t[2], &t[3]));
	// The tangents cross at 10/3 between the centres; out1 with out3 and out2
	// with out4 lie on one line through it, each touching its circle.
	const CDPoint h(10.0 / 3.0, 0);
	EXPECT_NEAR((t[0] - h).Cross(t[2] - h), 0, 1e-12);
	EXPECT_NEAR((t[1] - h).Cross(t[3] - h), 0, 1e-12);
	EXPECT_NEAR(t[0].GetLength(), 1, 1e-12);
	EXPECT_NEAR((t[2] - CDPoint(10, 0)).GetLength(), 2, 1e-12);
	EXPECT_LT(t[0].y * t[2].y, 0.0);
	EXPECT_FALSE(GetXyTangentBetweenCircles(CDPoint(0, 0), 2, CDPoint(3, 0), 2, &t[0], &t[1], &t[2], &t[3]));
	EXPECT_FALSE(GetXyTangentBetweenCircles(CDPoint(0, 0), 2, CDPoint(0, 0), 1, &t[0], &t[1], &t[2], &t[3]));
	EXPECT_FALSE(GetXyTangentBetweenCircles(CDPoint(0, 0), 2, CDPoint(9, 0), 0, &t[0], &t[1], &t[2], &t[3]));
}

TEST(Tangent, RotateAboutAPoint)
{
	EXPECT_XY_NEAR(RotateXyAroundPoint(CDPoint(1, 1), CDPoint(3, 1), CDPoint(0, 1)), 1, 3, 0);
	EXPECT_XY_NEAR(RotateXyAroundPointByRadian(CDPoint(1, 1), CDPoint(3, 1), 3.141592653589793), -1, 1, 1e-15);
}

TEST(Tangent, Fillets)
{
	const CDPoint c(0, 0);
	EXPECT_XY_NEAR(GetXyFilletCenter(c, CDPoint(10, 0), CDPoint(0, 10), 1), 1, 1, 1e-15);
	// The legs in the other order mirror the centre through the corner.
	EXPECT_XY_NEAR(GetXyFilletCenter(c, CDPoint(0, 10), CDPoint(10, 0), 1), -1, -1, 1e-15);
	// A leg of no length: the right normal of the other leg.
	EXPECT_XY_NEAR(GetXyFilletCenter(c, c, CDPoint(0, 10), 1), 1, 0, 0);
	EXPECT_XY_NEAR(GetXyFilletCenter(c, CDPoint(10, 0), c, 1), 0, 1, 0);
	// A straight corner: the centre square to the line.
	EXPECT_XY_NEAR(GetXyFilletCenter(c, CDPoint(-10, 0), CDPoint(10, 0), 2), 0, -2, 1e-15);
	// Legs in the same direction have no finite centre: the corner.
	EXPECT_XY_NEAR(GetXyFilletCenter(c, CDPoint(10, 0), CDPoint(5, 0), 1), 0, 0, 0);
	// Also where the two unit legs round a hair apart, so that the divisor
	// comes out a hair above or below 0: neither a centre thrown some 1e8
	// away nor "nan".
	struct SameWay
	{
		CDPoint corner, a, b;
	};
	const SameWay sameWay[] = {
		{ CDPoint(0, 0), CDPoint(-3, -3), CDPoint(-3, -3) },
		{ CDPoint(0, 0), CDPoint(-3, 2), CDPoint(-3, 2) },
		{ CDPoint(-3, -3), CDPoint(-2, -2), CDPoint(2, 2) },
		{ CDPoint(-3, -3), CDPoint(-2, -1), CDPoint(0, 3) },
	};
	for (const SameWay& k : sameWay)
	{
		SCOPED_TRACE(testing::Message() << "legs to " << k.a.x << ", " << k.a.y << " and " << k.b.x << ", " << k.b.y);
		EXPECT_XY_NEAR(GetXyFilletCenter(k.corner, k.a, k.b, 25), k.corner.x, k.corner.y, 0);
		EXPECT_EQ(GetFilletTangentLength(k.corner, k.a, k.b, 25), 0.0);
	}

	EXPECT_NEAR(GetFilletTangentLength(c, CDPoint(10, 0), CDPoint(0, 10), 1), 1, 1e-7);
	EXPECT_NEAR(GetFilletTangentLength(c, CDPoint(10, 0), CDPoint(-10, 10), 1), std::tan(3.141592653589793 / 8), 1e-7);

	CDPoint m;
	CDPoint t1;
	CDPoint t2;
	ASSERT_EQ(GetXyFilletTangentPoints(c, CDPoint(10, 0), CDPoint(0, 10), 2, &m, &t1, &t2), 2);
	EXPECT_XY_NEAR(m, 2, 2, 1e-14);
	EXPECT_XY_NEAR(t1, 0, 2, 1e-7);
	EXPECT_XY_NEAR(t2, 2, 0, 1e-7);
	EXPECT_EQ(GetXyFilletTangentPoints(c, CDPoint(10, 0), CDPoint(0, 10), 0, &m, &t1, &t2), 0);
	EXPECT_XY_NEAR(t1, 0, 0, 0);
	EXPECT_EQ(GetXyFilletTangentPoints(c, CDPoint(10, 0), CDPoint(10, 0), 1, &m, &t1, &t2), 0);
}

TEST(Tangent, OffsetCornerAndLine)
{
	// A right turn; the signs of the distances do not matter.
	EXPECT_XY_NEAR(GetXyOffsetCorner(CDPoint(0, 0), CDPoint(0, -10), CDPoint(10, 0), 1, 1), 1, -1, 1e-15);
	EXPECT_XY_NEAR(GetXyOffsetCorner(CDPoint(0, 0), CDPoint(0, -10), CDPoint(10, 0), -1, 1), 1, -1, 1e-15);
	EXPECT_XY_NEAR(GetXyOffsetCorner(CDPoint(0, 0), CDPoint(0, -10), CDPoint(-10, 0), 1, 2), -1, -2, 1e-15);
	// Straight through (counted as a right turn): both moved edges start at
	// the same point, which is the corner.
	EXPECT_XY_NEAR(GetXyOffsetCorner(CDPoint(0, 0), CDPoint(-10, 0), CDPoint(10, 0), 1, 1), 0, -1, 0);
	// Straight through with different distances: parallel edges keep the corner.
	EXPECT_XY_NEAR(GetXyOffsetCorner(CDPoint(0, 0), CDPoint(-10, 0), CDPoint(10, 0), 1, 2), 0, 0, 0);
	// A straight-through corner on a slanted edge, whose two halves round to
	// directions a hair apart: still moved square to the edge by the
	// distance, neither left in place nor thrown far along the edge.
	const CDPoint from(-3217.4, 1250.9);
	const CDPoint to(4108.3, -2871.6);
	const CDPoint right = CDPoint((to - from).Unit().y, -(to - from).Unit().x);
	for (int k = 1; k < 200; ++k)
	{
		const CDPoint c = from + (to - from) * (k / 200.0);
		const CDPoint x = GetXyOffsetCorner(c, from, to, 25, 25);
		EXPECT_NEAR((x - c).Dot(right), 25, 1e-6) << k;
		EXPECT_NEAR((x - c).Cross(right), 0, 1e-6) << k;
	}

	CDPoint a(0, 0);
	CDPoint b(10, 0);
	OffsetLine(&a, &b, 2);
	EXPECT_XY_NEAR(a, 0, -2, 0);
	EXPECT_XY_NEAR(b, 10, -2, 0);
	CDPoint z(3, 3);
	CDPoint z2(3, 3);
	OffsetLine(&z, &z2, 2);
	EXPECT_XY_NEAR(z, 3, 3, 0);
}

TEST(Tangent, Sagitta)
{
	EXPECT_EQ(GetArcSagitta(CDPoint(0, 0), CDPoint(20, 0), 5), 5.0);
	EXPECT_EQ(GetArcSagitta(CDPoint(0, 0), CDPoint(10, 0), 5), 5.0);
	EXPECT_EQ(GetArcSagitta(CDPoint(0, 0), CDPoint(8, 0), 5), 2.0);

	EXPECT_XY_NEAR(GetArcCenterBySagitta(CDPoint(0, 0), CDPoint(10, 0), 5), 5, 0, 0);
	EXPECT_XY_NEAR(GetArcCenterBySagitta(CDPoint(0, 0), CDPoint(10, 0), 1), 5, -12, 0);
	EXPECT_XY_NEAR(GetArcCenterBySagitta(CDPoint(0, 0), CDPoint(10, 0), 8), 5, 2.4375, 1e-15);
	EXPECT_XY_NEAR(GetArcCenterBySagitta(CDPoint(0, 0), CDPoint(10, 0), 0), 5, 0, 0);

	EXPECT_XYZ_NEAR(GetVectorArcCenterBySagitta(CVector(0, 0, 0), CVector(10, 0, 0), CVector(0, 0, 1), 1), 5, -12, 0,
	                0);
	EXPECT_XYZ_NEAR(GetVectorArcCenterBySagitta(CVector(0, 0, 0), CVector(0, 0, 10), CVector(0, 1, 0), 1), -12, 0, 5,
	                0);
}

} // namespace
