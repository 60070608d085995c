/*
 * Checks plane geometry helpers against results that can be worked out by hand: arc bounds,
 * mirroring, side and inside tests, polyline crossings and extended points. Each test stands alone
 * and feeds literal coordinates straight to the functions, so the cases can run in any order.
 * Angle units differ between the functions: the arc bounds take radians, the start and sweep cases
 * are in degrees, and the mirror angle goes in as radians and comes back as degrees.
 */
#include "common/geometry/PlaneTools.h"
#include <DavaroGeo/Vector.h>
#include "common/geometry/tests/GeoExpect.h"

#include <gtest/gtest.h>
#include "common/geometry/GeoConst.h"

namespace
{

using geo::kPi;

// The y axis points up here, so top is the larger y: a quarter circle of radius 10 about the
// origin has top 10 and bottom 0.
void ExpectRect(const CDRect& rc, double l, double t, double r, double b)
{
	EXPECT_NEAR(rc.left, l, 1e-12);
	EXPECT_NEAR(rc.top, t, 1e-12);
	EXPECT_NEAR(rc.right, r, 1e-12);
	EXPECT_NEAR(rc.bottom, b, 1e-12);
}

TEST(PlaneTools, RectOfArc)
{
	ExpectRect(GetXyRectOfArc(0, 0, 10, 0, kPi / 2), 0, 10, 10, 0);
	// The last argument is a signed sweep, not an end angle: from 90 degrees back by 90 covers the
	// same quarter as the case above.
	ExpectRect(GetXyRectOfArc(0, 0, 10, kPi / 2, -kPi / 2), 0, 10, 10, 0);
	ExpectRect(GetXyRectOfArc(0, 0, 10, 0, 2 * kPi), -10, 10, 10, -10);
	// Across the start of the turn: 315 to 45 degrees passes 0.
	ExpectRect(GetXyRectOfArc(1, 2, 10, -kPi / 4, kPi / 2), 1 + 10 * std::sqrt(0.5), 2 + 10 * std::sqrt(0.5), 11,
	           2 - 10 * std::sqrt(0.5));
}

TEST(PlaneTools, ArcStartAndSweep)
{
	EXPECT_XY_NEAR(GetArcStartAndSweep(0, 90, 1), 270, 90, 0);
	EXPECT_XY_NEAR(GetArcStartAndSweep(90, 0, -1), 90, 90, 0);
	// The sweep wraps through 0: 20 - 350 = -330 becomes 30. The start is 350 - 90 = 260.
	EXPECT_XY_NEAR(GetArcStartAndSweep(350, 20, 1), 260, 30, 1e-12);
}

TEST(PlaneTools, Mirrors)
{
	EXPECT_XY_NEAR(GetXyMirrorPoint(0, 0, 10, 0, 1, 1), 1, -1, 0);
	EXPECT_XY_NEAR(GetXyMirrorPoint(0, 0, 1, 1, 2, 0), 0, 2, 1e-15);
	// A line of no length mirrors through its point.
	EXPECT_XY_NEAR(GetXyMirrorPoint(1, 1, 1, 1, 3, 4), -1, -2, 0);

	EXPECT_NEAR(GetMirrorAngleByLine(0, 0, 1, 1, 0), 90, 1e-12);
	// The mirrored angle of -30 degrees is returned as 330.
	EXPECT_NEAR(GetMirrorAngleByLine(0, 0, 10, 0, kPi / 6), 330, 1e-12);
	EXPECT_EQ(GetMirrorAngleByLine(2, 2, 2, 2, 1.0), 0.0);
}

TEST(PlaneTools, SideAndInsideTests)
{
	EXPECT_TRUE(IsXyLeftOfLine(5, 1, 0, 0, 10, 0));
	EXPECT_FALSE(IsXyLeftOfLine(5, -1, 0, 0, 10, 0));
	// A point on the line itself counts as left.
	EXPECT_TRUE(IsXyLeftOfLine(5, 0, 0, 0, 10, 0));
	EXPECT_FALSE(IsXyLeftOfLine(5, 1, 10, 0, 0, 0));

	const CVector quad[4] = {{0, 0, 0}, {10, 0, 0}, {12, 8, 0}, {0, 10, 0}};
	EXPECT_TRUE(IsXyInQuadrangle(quad, 5, 5));
	EXPECT_FALSE(IsXyInQuadrangle(quad, 13, 5));
	EXPECT_FALSE(IsXyInQuadrangle(quad, -1, 5));
	// On an edge, on the ray's own line and on the right edge.
	EXPECT_TRUE(IsXyInQuadrangle(quad, 5, 0));
	EXPECT_TRUE(IsXyInQuadrangle(quad, 11, 4));
	EXPECT_TRUE(IsXyInQuadrangle(quad, 0, 5));

	// A ray through a corner where the outline passes on counts that
	// corner once; a corner the ray only grazes counts twice or not at all.
	const CVector diamond[4] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
	EXPECT_TRUE(IsXyInQuadrangle(diamond, 0, 0));
	EXPECT_TRUE(IsXyInQuadrangle(diamond, -0.5, 0));
	EXPECT_FALSE(IsXyInQuadrangle(diamond, 2, 0));
	// Towards +x this ray passes both side corners, one crossing each, so the even count means
	// outside.
	EXPECT_FALSE(IsXyInQuadrangle(diamond, -2, 0));
	EXPECT_FALSE(IsXyInQuadrangle(diamond, -3, 1));
	EXPECT_FALSE(IsXyInQuadrangle(diamond, -3, -1));
	EXPECT_TRUE(IsXyInQuadrangle(diamond, 1, 0));
}

TEST(PlaneTools, NearestCrossOfPolylineAllowsAPointSegment)
{
	const CDPoint line[] = {{0, 0}, {10, 0}, {10, 10}};
	CDPoint out;
	EXPECT_TRUE(GetXyNearestCrossOfPolyline(CDPoint(5, -5), CDPoint(15, 5), line, 3, &out));
	EXPECT_XY_NEAR(out, 10, 0, 1e-12);
	// GetXySegmentAndPolyline answers 0 for such a point segment even when it lies on the
	// polyline.
	EXPECT_TRUE(GetXyNearestCrossOfPolyline(CDPoint(4, 0), CDPoint(4, 0), line, 3, &out));
	EXPECT_XY_NEAR(out, 4, 0, 0);
	EXPECT_FALSE(GetXyNearestCrossOfPolyline(CDPoint(4, 1), CDPoint(4, 2), line, 3, &out));
}

TEST(PlaneTools, StraightContinuation)
{
	EXPECT_TRUE(IsXyStraightContinuation(CDPoint(20, 0), CDPoint(0, 0), CDPoint(10, 0)));
	EXPECT_FALSE(IsXyStraightContinuation(CDPoint(20, 1), CDPoint(0, 0), CDPoint(10, 0)));
	EXPECT_FALSE(IsXyStraightContinuation(CDPoint(5, 0), CDPoint(0, 0), CDPoint(10, 0)));
	// The offset is square to the segment, so only closeness to its end lets this pass.
	EXPECT_TRUE(IsXyStraightContinuation(CDPoint(10, 0.000005), CDPoint(0, 0), CDPoint(10, 0)));
	EXPECT_TRUE(IsXyStraightContinuation(CDPoint(7, 7), CDPoint(10, 0), CDPoint(10, 0)));
}

TEST(PlaneTools, ExtendedPoints)
{
	EXPECT_XY_NEAR(GetXyExtendPoint(CDPoint(0, 0), CDPoint(10, 0), TRUE, 2), -2, 0, 0);
	EXPECT_XY_NEAR(GetXyExtendPoint(CDPoint(0, 0), CDPoint(10, 0), FALSE, 2), 12, 0, 0);
	EXPECT_XY_NEAR(GetXyExtendOffsetPoint(CDPoint(0, 0), CDPoint(10, 0), FALSE, 2, TRUE, 1), 12, 1, 0);
	EXPECT_XY_NEAR(GetXyExtendOffsetPoint(CDPoint(0, 0), CDPoint(10, 0), TRUE, 2, FALSE, 1), -2, -1, 0);
	// The distances are 1 past the start, 3 past the end and 2 sideways. Left of an upward segment
	// is -x, giving (-2, 10 + 3).
	EXPECT_XY_NEAR(GetXyExtendOffsetPointEx(CDPoint(0, 0), CDPoint(0, 10), 1, 3, 2, FALSE, TRUE), -2, 13, 0);
	EXPECT_XY_NEAR(GetXyExtendOffsetPointEx(CDPoint(0, 0), CDPoint(0, 10), 1, 3, 2, TRUE, TRUE), -2, -1, 0);
}

} // namespace
