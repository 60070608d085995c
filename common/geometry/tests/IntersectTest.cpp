#include "common/geometry/Intersect.h"
#include "common/geometry/tests/GeoExpect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

const double kDeg = 3.141592653589793 / 180.0;

TEST(Intersect, LineIntersect)
{
	struct Case
	{
		CDPoint p1, d1, p2, d2;
		int found;
		CDPoint expected;
	};
	const Case cases[] = {
		{{0, 0}, {1, 0}, {5, -5}, {0, 1}, 1, {5, 0}},
		{{0, 0}, {1, 1}, {4, 0}, {-1, 1}, 1, {2, 2}},
		// Parallel, also when coinciding, unless the base points are equal.
		{{0, 0}, {1, 0}, {0, 1}, {2, 0}, 0, {0, 0}},
		{{0, 0}, {1, 0}, {3, 0}, {1, 0}, 0, {0, 0}},
		{{3, 0}, {1, 0}, {3, 0}, {-1, 0}, 1, {3, 0}},
		// A zero direction makes the line a point.
		{{2, 0}, {0, 0}, {0, 0}, {1, 0}, 1, {2, 0}},
		{{2, 1}, {0, 0}, {0, 0}, {1, 0}, 0, {0, 0}},
		{{0, 0}, {1, 0}, {7, 0}, {0, 0}, 1, {7, 0}},
		{{1, 1}, {0, 0}, {1, 1}, {0, 0}, 1, {1, 1}},
		{{1, 1}, {0, 0}, {1, 2}, {0, 0}, 0, {0, 0}},
	};
	for (const Case& c : cases)
	{
		CDPoint out(-99, -99);
		EXPECT_EQ(GetXyLineIntersect(c.p1, c.d1, c.p2, c.d2, &out), c.found);
		if (c.found)
			EXPECT_XY_NEAR(out, c.expected.x, c.expected.y, 1e-12);
		else
			EXPECT_XY_NEAR(out, -99, -99, 0);
	}
}

TEST(Intersect, SegmentEndTolerances)
{
	CDPoint out;
	// The dot product 0.00001 is within 0.0001: the segments meet.
	EXPECT_EQ(GetXySegmentIntersect(CDPoint(0, 0), CDPoint(10, 0), CDPoint(10.000001, -1), CDPoint(10.000001, 1),
	                                &out),
	          1);
	EXPECT_EQ(GetXySegmentIntersect(CDPoint(0, 0), CDPoint(10, 0), CDPoint(10.1, -1), CDPoint(10.1, 1), &out), 0);
	// Out still holds the meeting point of the carrier lines.
	EXPECT_XY_NEAR(out, 10.1, 0, 1e-12);
	// The segment and line test allows only distances that round to 0 at
	// four decimals.
	EXPECT_EQ(GetXySegmentAndLine(CDPoint(0, 0), CDPoint(10, 0), CDPoint(10.00006, 5), CDPoint(0, 1), &out), 0);
	EXPECT_EQ(GetXySegmentAndLine(CDPoint(0, 0), CDPoint(10, 0), CDPoint(10.00004, 5), CDPoint(0, 1), &out), 1);
	EXPECT_EQ(GetXySegmentAndLine(CDPoint(0, 0), CDPoint(10, 0), CDPoint(4, 5), CDPoint(0, 1), &out), 1);
	EXPECT_XY_NEAR(out, 4, 0, 1e-12);

	EXPECT_EQ(GetXySegmentAndRay(CDPoint(0, 0), CDPoint(10, 0), CDPoint(4, -5), CDPoint(0, 1), &out), 1);
	EXPECT_EQ(GetXySegmentAndRay(CDPoint(0, 0), CDPoint(10, 0), CDPoint(4, 5), CDPoint(0, 1), &out), 0);
	EXPECT_EQ(GetXySegmentAndRayBehind(CDPoint(0, 0), CDPoint(10, 0), CDPoint(4, 5), CDPoint(0, 1), &out), 1);
	EXPECT_EQ(GetXySegmentAndRayBehind(CDPoint(0, 0), CDPoint(10, 0), CDPoint(4, 0), CDPoint(0, 1), &out), 1);
}

TEST(Intersect, SegmentAndPolylineTakesTheCrossingNearestTheSecondEnd)
{
	const CDPoint zigzag[] = {{0, 0}, {2, 4}, {4, 0}, {6, 4}};
	CDPoint out;
	EXPECT_EQ(GetXySegmentAndPolyline(CDPoint(0, 2), CDPoint(6, 2), zigzag, 4, &out), 1);
	EXPECT_XY_NEAR(out, 5, 2, 1e-12);
	EXPECT_EQ(GetXySegmentAndPolyline(CDPoint(6, 2), CDPoint(0, 2), zigzag, 4, &out), 1);
	EXPECT_XY_NEAR(out, 1, 2, 1e-12);
	EXPECT_EQ(GetXySegmentAndPolyline(CDPoint(0, 5), CDPoint(6, 5), zigzag, 4, &out), 0);
	EXPECT_EQ(GetXySegmentAndPolyline(CDPoint(3, 2), CDPoint(3, 2), zigzag, 4, &out), 0);
}

TEST(Intersect, BackPoints)
{
	CDPoint a;
	CDPoint b;
	EXPECT_EQ(GetXyBackPointsOfIntersect(CDPoint(0, 0), CDPoint(10, 0), CDPoint(5, 5), CDPoint(5, 1), &a, &b, 2, 3), 1);
	EXPECT_XY_NEAR(a, 3, 0, 1e-12);
	EXPECT_XY_NEAR(b, 5, 3, 1e-12);
	a = CDPoint(7, 7);
	EXPECT_EQ(GetXyBackPointsOfIntersect(CDPoint(0, 0), CDPoint(10, 0), CDPoint(0, 1), CDPoint(5, 1), &a, &b, 2, 3), 0);
	EXPECT_XY_NEAR(a, 7, 7, 0);
}

TEST(Intersect, LineAndCircle)
{
	CDPoint out1;
	CDPoint out2;
	ASSERT_EQ(GetXyLineAndCircle(CDPoint(-10, 0), CDPoint(1, 0), CDPoint(0, 0), 5, &out1, &out2), 2);
	EXPECT_XY_NEAR(out1, 5, 0, 0);
	EXPECT_XY_NEAR(out2, -5, 0, 0);
	// Tangent: one point, out2 cleared.
	ASSERT_EQ(GetXyLineAndCircle(CDPoint(-10, 5), CDPoint(3, 0), CDPoint(0, 0), 5, &out1, &out2), 1);
	EXPECT_XY_NEAR(out1, 0, 5, 0);
	EXPECT_XY_NEAR(out2, 0, 0, 0);
	EXPECT_EQ(GetXyLineAndCircle(CDPoint(-10, 6), CDPoint(1, 0), CDPoint(0, 0), 5, &out1, &out2), 0);
	EXPECT_EQ(GetXyLineAndCircle(CDPoint(0, 0), CDPoint(0, 0), CDPoint(0, 0), 5, &out1, &out2), 0);

	ASSERT_EQ(GetXySegmentAndCircle(CDPoint(-10, 0), CDPoint(0, 0), CDPoint(0, 0), 5, &out1, &out2), 1);
	EXPECT_XY_NEAR(out1, -5, 0, 0);
	EXPECT_EQ(GetXySegmentAndCircle(CDPoint(-10, 0), CDPoint(10, 0), CDPoint(0, 0), 5, &out1, &out2), 2);
	EXPECT_EQ(GetXySegmentAndCircle(CDPoint(-1, 0), CDPoint(1, 0), CDPoint(0, 0), 5, &out1, &out2), 0);
	// A tangent counts its one point only, though (0, 0) lies on the segment.
	EXPECT_EQ(GetXySegmentAndCircle(CDPoint(-10, 5), CDPoint(10, 5), CDPoint(0, 0), 5, &out1, &out2), 1);
	EXPECT_EQ(GetXySegmentAndCircle(CDPoint(-10, -5), CDPoint(10, -5), CDPoint(0, -10), 5, &out1, &out2), 1);
}

TEST(Intersect, LineAndArc)
{
	CDPoint out1;
	CDPoint out2;
	const CDPoint c(0, 0);
	// 350 to 10 degrees passes 0; 10 to 350 passes 180 but not 355.
	ASSERT_EQ(GetXyLineAndArc(CDPoint(-10, 0), CDPoint(1, 0), c, 5, 350 * kDeg, 10 * kDeg, &out1, &out2), 1);
	EXPECT_XY_NEAR(out1, 5, 0, 1e-12);
	EXPECT_XY_NEAR(out2, 0, 0, 0);
	ASSERT_EQ(GetXyLineAndArc(CDPoint(-10, 0), CDPoint(1, 0), c, 5, 10 * kDeg, 350 * kDeg, &out1, &out2), 1);
	EXPECT_XY_NEAR(out1, -5, 0, 1e-12);
	const CDPoint d355(std::cos(355 * kDeg), std::sin(355 * kDeg));
	ASSERT_EQ(GetXyLineAndArc(CDPoint(0, 0), d355, c, 5, 10 * kDeg, 350 * kDeg, &out1, &out2), 1);
	EXPECT_XY_NEAR(out1, -5 * d355.x, -5 * d355.y, 1e-12);
	EXPECT_EQ(GetXyLineAndArc(CDPoint(-10, 0), CDPoint(1, 0), c, 5, 0, 2 * 3.141592653589793 - 1e-9, &out1, &out2),
	          2);
	EXPECT_EQ(GetXyLineAndArc(CDPoint(-10, 0), CDPoint(0, 0), c, 5, 0, 1, &out1, &out2), 0);

	// Only the part of the segment counts.
	EXPECT_EQ(GetXySegmentAndArc(CDPoint(0, 0), CDPoint(10, 0), c, 5, 350 * kDeg, 10 * kDeg, &out1, &out2), 1);
	EXPECT_XY_NEAR(out1, 5, 0, 1e-12);
	EXPECT_EQ(GetXySegmentAndArc(CDPoint(-10, 0), CDPoint(0, 0), c, 5, 10 * kDeg, 350 * kDeg, &out1, &out2), 1);
	EXPECT_XY_NEAR(out1, -5, 0, 1e-12);
	EXPECT_EQ(GetXySegmentAndArc(CDPoint(-10, 0), CDPoint(0, 0), c, 5, 350 * kDeg, 10 * kDeg, &out1, &out2), 0);
	EXPECT_EQ(GetXySegmentAndArc(CDPoint(1, 1), CDPoint(1, 1), c, 5, 0, 1, &out1, &out2), 0);

	// The arc through three points, counter-clockwise from the first to the last.
	ASSERT_EQ(GetXyLineAndArcBy3Points(CDPoint(-10, 0), CDPoint(1, 0), CDPoint(0, -5), CDPoint(5, 0), CDPoint(0, 5),
	                                   &out1, &out2),
	          1);
	EXPECT_XY_NEAR(out1, 5, 0, 1e-12);
}

TEST(Intersect, SegmentEndingOnACircleMeetsIt)
{
	// Radii from the centre to the circle, as gusset corners and scallops
	// are drawn: the end on the circle is a meeting point whatever the
	// rounding of cos and sin; a segment stopping 0.001 short is not.
	const CDPoint c(120, -40);
	for (double r : {0.5, 100.0, 1234.5})
		for (int deg = 0; deg < 360; deg += 7)
		{
			const CDPoint u(std::cos(deg * kDeg), std::sin(deg * kDeg));
			const CDPoint end = c + u * r;
			CDPoint out1;
			CDPoint out2;
			ASSERT_EQ(GetXySegmentAndCircle(c, end, c, r, &out1, &out2), 1) << r << " " << deg;
			EXPECT_XY_NEAR(out1, end.x, end.y, 1e-9);
			ASSERT_EQ(GetXySegmentAndArc(c, end, c, r, 0, 6.2831853, &out1, &out2), 1) << r << " " << deg;
			EXPECT_XY_NEAR(out1, end.x, end.y, 1e-9);
			EXPECT_EQ(GetXySegmentAndCircle(c, c + u * (r - 0.001), c, r, &out1, &out2), 0);
			EXPECT_EQ(GetXySegmentAndArc(c, c + u * (r - 0.001), c, r, 0, 6.2831853, &out1, &out2), 0);
		}
}

TEST(Intersect, TangentsWithinRoundingTouch)
{
	// Lines laid square to a radius at its end, as tendon and rebar
	// straights leave their arcs, meet the circle at the tangent point
	// whatever the rounding; 0.001 outside they miss, 0.001 inside they cut
	// twice.
	const CDPoint c(812.5, -96.25);
	for (double r : {35.0, 2750.0})
		for (int deg = 1; deg < 360; deg += 13)
		{
			const CDPoint u(std::cos(deg * kDeg), std::sin(deg * kDeg));
			const CDPoint t = c + u * r;
			const CDPoint d(-u.y, u.x);
			CDPoint out1;
			CDPoint out2;
			// Two points a hair either side of the tangent point are as good.
			const int n = GetXyLineAndCircle(t - d * 300.0, d, c, r, &out1, &out2);
			ASSERT_GE(n, 1) << r << " " << deg;
			EXPECT_XY_NEAR(out1, t.x, t.y, 1e-3);
			if (n == 1)
				EXPECT_XY_NEAR(out2, 0, 0, 0);
			else
				EXPECT_XY_NEAR(out2, t.x, t.y, 1e-3);
			EXPECT_EQ(GetXyLineAndCircle(t + u * 0.001 - d * 300.0, d, c, r, &out1, &out2), 0);
			EXPECT_EQ(GetXyLineAndCircle(t - u * 0.001 - d * 300.0, d, c, r, &out1, &out2), 2);
			// Circles touching there from outside, or from inside, meet there.
			ASSERT_GE(GetXyCircleAndCircle(c, r, c + u * (r + 40.0), 40.0, &out1, &out2), 1) << r << " " << deg;
			EXPECT_XY_NEAR(out1, t.x, t.y, 1e-3);
			EXPECT_XY_NEAR(out2, t.x, t.y, 1e-3);
			ASSERT_GE(GetXyCircleAndCircle(c, r, c + u * (r - 20.0), 20.0, &out1, &out2), 1) << r << " " << deg;
			EXPECT_XY_NEAR(out1, t.x, t.y, 1e-3);
			EXPECT_XY_NEAR(out2, t.x, t.y, 1e-3);
			EXPECT_EQ(GetXyCircleAndCircle(c, r, c + u * (r + 40.001), 40.0, &out1, &out2), 0);
		}
}

TEST(Intersect, LineThroughAnArcEndMeetsIt)
{
	// Tendon and rebar arcs join their neighbours at their ends: a line
	// through an end meets the arc there whatever the rounding of the angle;
	// a point of the circle 0.001 past the end is not on the arc.
	const CDPoint c(-350, 75);
	for (double r : {40.0, 1500.0})
		for (int deg = 3; deg < 360; deg += 11)
		{
			const double a0 = deg * kDeg;
			const double a1 = a0 + 1.3;
			for (double th : {a0, a1})
			{
				const CDPoint end = c + CDPoint(std::cos(th), std::sin(th)) * r;
				const CDPoint d(std::cos(th + 0.7), std::sin(th + 0.7));
				CDPoint out1;
				CDPoint out2;
				const int n = GetXyLineAndArc(end - d * 100.0, d, c, r, a0, a1, &out1, &out2);
				const bool bFound = (n >= 1 && (out1 - end).GetLength() < 1e-9)
				                    || (n == 2 && (out2 - end).GetLength() < 1e-9);
				EXPECT_TRUE(bFound) << r << " " << deg << " " << th;
				const int m = GetXySegmentAndArc(end - d * 100.0, end + d * 100.0, c, r, a0, a1, &out1, &out2);
				EXPECT_TRUE((m >= 1 && (out1 - end).GetLength() < 1e-9) || (m == 2 && (out2 - end).GetLength() < 1e-9))
				    << r << " " << deg << " " << th;
			}
			// Just past the end, on the circle: not on the arc.
			const double past = a1 + 0.001 / r;
			const CDPoint beyond = c + CDPoint(std::cos(past), std::sin(past)) * r;
			const CDPoint d(std::cos(past + 0.7), std::sin(past + 0.7));
			CDPoint out1;
			CDPoint out2;
			const int n = GetXyLineAndArc(beyond - d * 100.0, d, c, r, a0, a1, &out1, &out2);
			EXPECT_FALSE((n >= 1 && (out1 - beyond).GetLength() < 1e-6) || (n == 2 && (out2 - beyond).GetLength() < 1e-6))
			    << r << " " << deg;
		}
}

TEST(Intersect, CircleAndCircle)
{
	CDPoint out1;
	CDPoint out2;
	ASSERT_EQ(GetXyCircleAndCircle(CDPoint(0, 0), 5, CDPoint(6, 0), 5, &out1, &out2), 2);
	EXPECT_XY_NEAR(out1, 3, 4, 1e-12);
	EXPECT_XY_NEAR(out2, 3, -4, 1e-12);
	ASSERT_EQ(GetXyCircleAndCircle(CDPoint(0, 0), 5, CDPoint(10, 0), 5, &out1, &out2), 1);
	EXPECT_XY_NEAR(out1, 5, 0, 0);
	EXPECT_XY_NEAR(out2, 5, 0, 0);
	EXPECT_EQ(GetXyCircleAndCircle(CDPoint(0, 0), 5, CDPoint(11, 0), 5, &out1, &out2), 0);
	EXPECT_EQ(GetXyCircleAndCircle(CDPoint(0, 0), 5, CDPoint(0, 0), 5, &out1, &out2), 0);
	EXPECT_EQ(GetXyCircleAndCircle(CDPoint(0, 0), 5, CDPoint(0, 0), 3, &out1, &out2), 0);

	// On both arcs: the upper point lies on an upper arc of each circle.
	ASSERT_EQ(GetXyArcAndArc(CDPoint(0, 0), 5, 0, 180 * kDeg, CDPoint(6, 0), 5, 0, 180 * kDeg, &out1, &out2), 1);
	EXPECT_XY_NEAR(out1, 3, 4, 1e-12);
	EXPECT_XY_NEAR(out2, 0, 0, 0);
	EXPECT_EQ(GetXyArcAndArc(CDPoint(0, 0), 5, 90 * kDeg, 180 * kDeg, CDPoint(6, 0), 5, 0, 360 * kDeg, &out1, &out2),
	          0);
}

TEST(Intersect, CircleCenterBy3Points)
{
	EXPECT_XY_NEAR(GetXyCircleCenterBy3Points(CDPoint(5, 0), CDPoint(0, 5), CDPoint(-5, 0)), 0, 0, 1e-12);
	EXPECT_XY_NEAR(GetXyCircleCenterBy3Points(CDPoint(3, 1), CDPoint(1, 3), CDPoint(-1, 1)), 1, 1, 1e-12);
	EXPECT_XY_NEAR(GetXyCircleCenterBy3Points(CDPoint(1, 1), CDPoint(2, 2), CDPoint(3, 3)), 1, 1, 0);
}

} // namespace
