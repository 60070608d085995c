#include <DavaroGeo/DPointArray.h>
#include "common/geometry/Hull.h"
#include "common/geometry/VectorArray.h"
#include "common/geometry/tests/GeoExpect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(Hull, PolygonDirection)
{
	EXPECT_EQ(GetPolygonDirection(Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}})), 1);
	EXPECT_EQ(GetPolygonDirection(Points({{0, 1}, {1, 1}, {1, 0}, {0, 0}})), -1);
	EXPECT_EQ(GetPolygonDirection(Points({{0, 0}, {1, 1}, {1, 0}, {0, 1}})), 0);
	EXPECT_EQ(GetPolygonDirection(Points({{0, 0}, {3, 1}})), 1);
	EXPECT_EQ(GetPolygonDirection(Points({{2, 2}})), 0);
	EXPECT_EQ(GetPolygonDirection(CDPointArray()), 0);
	EXPECT_EQ(GetPolygonDirection(Points({{2, 2}, {2, 2}})), 0);
	// Repeated points make edges of no length; the turns at them still count.
	EXPECT_EQ(GetPolygonDirection(Points({{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}})), 1);
	EXPECT_EQ(GetPolygonDirection(Points({{0, 1}, {1, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}})), -1);
}

TEST(Hull, RemoveNonConvexPoints)
{
	CDPointArray sq = Points({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}});
	RemoveNonConvexPoints(sq);
	ExpectPoints(sq, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0);

	CDPointArray ell = Points({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
	RemoveNonConvexPoints(ell);
	ExpectPoints(ell, {{0, 0}, {2, 0}, {2, 1}, {1, 2}, {0, 2}}, 0);

	// The first point itself is redundant: removed without stepping before it.
	CDPointArray first = Points({{0.5, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
	RemoveNonConvexPoints(first);
	ExpectPoints(first, {{1, 0}, {1, 1}, {0, 1}, {0, 0}}, 0);

	CDPointArray two = Points({{0, 0}, {3, 1}});
	RemoveNonConvexPoints(two);
	EXPECT_EQ(two.GetSize(), 0);

	CDPointArray eight = Points({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
	RemoveNonConvexPoints(eight);
	EXPECT_EQ(eight.GetSize(), 4);
}

// The first point turns the wrong way only once the reflex point at the end
// of the list has gone; it must go too, for the list to be convex.
TEST(Hull, RemoveNonConvexPointsTestsTheFirstPointAgainstItsNewNeighbour)
{
	CDPointArray dent = Points({{2.5, 2.5}, {4, 0}, {4, 4}, {0, 4}, {2.3, 3.5}});
	RemoveNonConvexPoints(dent);
	ExpectPoints(dent, {{4, 0}, {4, 4}, {0, 4}}, 0);

	// A triangular plate 100 x 10 with such a dent at its start: the
	// rectangle lies along its long edge, not along the dent.
	CDPointArray plate = Points({{50, 1}, {100, 0}, {50, 10}, {0, 0}, {40, 3}});
	EXPECT_XY_NEAR(GetXyRectangleOfPoints(plate, TRUE, RECT_SIZE, TRUE, CDPoint(1, 0)), 100, 10, 1e-12);
	ExpectPoints(plate, {{100, 0}, {50, 10}, {0, 0}}, 0);
}

TEST(Hull, ConvexHullRunsCounterClockwiseFromTheLowestPoint)
{
	CDPointArray hull;
	GetConvexHullOfPoints(Points({{1, 1}, {0, 2}, {2, 2}, {0, 0}, {2, 0}, {1, 0.5}}), hull);
	ExpectPoints(hull, {{2, 0}, {2, 2}, {0, 2}, {0, 0}}, 0);

	CDPointArray one;
	GetConvexHullOfPoints(Points({{3, 4}, {3, 4}}), one);
	ExpectPoints(one, {{3, 4}}, 0);

	CDPointArray tri;
	tri.Add(CDPoint(9, 9));
	GetConvexHullOfPoints(Points({{0, 0}, {4, 0}, {0, 3}}), tri);
	ExpectPoints(tri, {{9, 9}, {4, 0}, {0, 3}, {0, 0}}, 0);
}

TEST(Hull, RectangleModesAlongAGivenAxis)
{
	CDPointArray pts = Points({{1, 1}, {3, 1}, {3, 2}, {1, 2}});
	struct Case
	{
		int mode;
		CDPoint expected;
	};
	const Case cases[] = {{0, {1, 1}}, {1, {1, 2}}, {2, {3, 1}}, {3, {3, 2}}, {4, {2, 1}}, {5, {1, 0}}, {9, {0, 0}}};
	for (const Case& c : cases)
		EXPECT_XY_NEAR(GetXyRectangleOfPoints(pts, TRUE, c.mode, FALSE, CDPoint(1, 0)), c.expected.x, c.expected.y,
		               1e-15);
	// Without a direction: the first edge, or in pair order the first side.
	EXPECT_XY_NEAR(GetXyRectangleOfPoints(pts, TRUE, 4, FALSE, CDPoint(0, 0)), 2, 1, 0);
	CDPointArray pairs = Points({{0, 0}, {0, 1}, {4, 0}, {4, 1}});
	EXPECT_XY_NEAR(GetXyRectangleOfPoints(pairs, FALSE, 4, FALSE, CDPoint(0, 0)), 4, 1, 0);
	CDPointArray single = Points({{5, 5}});
	EXPECT_XY_NEAR(GetXyRectangleOfPoints(single, TRUE, 0, FALSE, CDPoint(0, 0)), 5, 5, 0);
	CDPointArray empty;
	EXPECT_XY_NEAR(GetXyRectangleOfPoints(empty, TRUE, 4, TRUE, CDPoint(0, 0)), 0, 0, 0);
}

TEST(Hull, SmallestRectangleOfATurnedRectangle)
{
	const double a = 30.0 * 3.141592653589793 / 180.0;
	const CDPoint u(std::cos(a), std::sin(a));
	const CDPoint v(-u.y, u.x);
	auto turned = [&]() {
		return Points({u * 0, u * 4, u * 4 + v * 2, v * 2, u * 2 + v * 1});
	};
	CDPointArray pts = turned();
	EXPECT_XY_NEAR(GetXyRectangleOfPoints(pts, TRUE, 4, TRUE, CDPoint(1, 0)), 4, 2, 1e-12);
	EXPECT_EQ(pts.GetSize(), 4); // the inner point went
	pts = turned();
	EXPECT_XY_NEAR(GetXyRectangleOfPoints(pts, TRUE, 4, TRUE, CDPoint(0, 1)), 2, 4, 1e-12);
	pts = turned();
	const CDPoint axis = GetXyRectangleOfPoints(pts, TRUE, 5, TRUE, CDPoint(1, 0));
	EXPECT_NEAR(std::fabs(axis.Dot(u)), 1.0, 1e-12);
	// A square: both axes give the same area, the reference decides.
	CDPointArray sq = Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
	EXPECT_XY_NEAR(GetXyRectangleOfPoints(sq, TRUE, 5, TRUE, CDPoint(0, 1)), 0, 1, 0);

	// A regular octagon, turned: its two axis families enclose it in equal
	// areas up to rounding, and the reference, 5 degrees off one of them,
	// still decides.
	const double deg = 3.141592653589793 / 180.0;
	for (int k = 0; k < 120; ++k)
	{
		const double rot = k * 1.1 * deg;
		CDPointArray oct;
		for (int i = 0; i < 8; ++i)
		{
			const double t = rot + (i * 45 + 22.5) * deg;
			oct.Add(CDPoint(500 + 300 * std::cos(t), -200 + 300 * std::sin(t)));
		}
		const double want = rot + 45 * deg;
		const CDPoint ref(std::cos(want + 5 * deg), std::sin(want + 5 * deg));
		const CDPoint ax = GetXyRectangleOfPoints(oct, TRUE, 5, TRUE, ref);
		EXPECT_NEAR(std::fabs(ax.Dot(CDPoint(std::cos(want), std::sin(want)))), 1.0, 1e-9) << k;
	}
}

TEST(Hull, PairOrderTurnsIntoOutlineOrderInTheCallersList)
{
	CDPointArray pts = Points({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}});
	GetXyRectangleOfPoints(pts, FALSE, 4, TRUE, CDPoint(1, 0));
	// 0, 2, 4, 5, 3, 1; then the straight-through points 2 and 3 go.
	ExpectPoints(pts, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 0);

	CDPointArray kept = Points({{0, 0}, {0, 1}, {1, -0.5}, {1, 1.5}, {2, 0}, {2, 1}});
	GetXyRectangleOfPoints(kept, FALSE, 4, TRUE, CDPoint(1, 0));
	ExpectPoints(kept, {{0, 0}, {1, -0.5}, {2, 0}, {2, 1}, {1, 1.5}, {0, 1}}, 0);
}

TEST(Hull, DevelopmentOfAStrip)
{
	// A flat strip keeps its plan coordinates.
	const CVectorArray flat = Vectors({{0, 0, 5}, {0, 2, 5}, {3, 0, 5}, {3, 2, 5}, {6, 0, 5}, {6, 2, 5}});
	CDPointArray dev;
	dev.Add(CDPoint(9, 9));
	MakePointListFromVectorArray(flat, dev);
	ExpectPoints(dev, {{0, 0}, {0, 2}, {3, 0}, {3, 2}, {6, 0}, {6, 2}}, 1e-12);
	EXPECT_XY_NEAR(GetDevelopedXyOfVector(CVector(4, 0.5, 5), flat, dev), 4, 0.5, 1e-12);
	EXPECT_XY_NEAR(GetDevelopedXyOfVector(CVector(9, 0.5, 5), flat, dev), 0, 0, 0);

	// A warped strip keeps every triangle side.
	const CVectorArray warped = Vectors({{0, 0, 0}, {0, 2, 0.5}, {3, 0, 1}, {3, 2, 0}, {6, 0, 0}, {6, 2, 2}});
	MakePointListFromVectorArray(warped, dev);
	ASSERT_EQ(dev.GetSize(), 6);
	for (int k = 2; k < 6; ++k)
	{
		EXPECT_NEAR((dev[k] - dev[k - 2]).GetLength(), (warped[k] - warped[k - 2]).GetLength(), 1e-12);
		EXPECT_NEAR((dev[k] - dev[k - 1]).GetLength(), (warped[k] - warped[k - 1]).GetLength(), 1e-12);
		EXPECT_GT((dev[k - 1] - dev[k - 2]).Cross(dev[k] - dev[k - 2]) * (k % 2 ? 1.0 : -1.0), 0.0) << k;
	}

	// A triangle that cannot close (sides 1, 1 and 3) is laid flat on its line.
	const CVectorArray bad = Vectors({{0, 0, 0}, {1, 0, 0}, {-2, 0, 0}});
	MakePointListFromVectorArray(bad, dev);
	ExpectPoints(dev, {{0, 0}, {1, 0}, {-2, 0}}, 1e-12);
}

TEST(Hull, VectorInTriangle)
{
	const CVector a(0, 0, 1);
	const CVector b(4, 0, 1);
	const CVector c(0, 4, 1);
	CVector out;
	EXPECT_TRUE(IsVectorInTriangle(CVector(2, 2, 3), a, b, c, out));
	EXPECT_XYZ_NEAR(out, 2, 2, 1, 1e-15);
	EXPECT_TRUE(IsVectorInTriangle(CVector(2, 0, 3), a, b, c, out));
	EXPECT_FALSE(IsVectorInTriangle(CVector(3, 3, 3), a, b, c, out));
	// z = 0 projects vertically onto the plane.
	EXPECT_TRUE(IsVectorInTriangle(CVector(1, 1, 0), CVector(0, 0, 0), CVector(4, 0, 4), CVector(0, 4, 0), out));
	EXPECT_XYZ_NEAR(out, 1, 1, 1, 1e-15);
	EXPECT_FALSE(IsVectorInTriangle(CVector(1, 0, 0), CVector(0, 0, 0), CVector(4, 0, 0), CVector(0, 0, 4), out));
	EXPECT_FALSE(IsVectorInTriangle(CVector(1, 1, 1), a, b, CVector(8, 0, 1), out));

	// Points of the edges of a slanted triangle (a warped flange's strip)
	// lie in it whatever the rounding of their projection; a point 0.001
	// outside an edge does not.
	const CVector p(1520.5, -310.25, 842.0);
	const CVector q(4210.75, 95.5, 901.5);
	const CVector r(1610.0, 730.0, 860.25);
	const CVector corners[3] = {p, q, r};
	const CVector n = (q - p).Cross(r - p).Unit();
	for (int e = 0; e < 3; ++e)
	{
		const CVector& from = corners[e];
		const CVector& to = corners[(e + 1) % 3];
		const CVector outward = (to - from).Cross(n).Unit();
		for (int k = 1; k < 50; ++k)
		{
			const CVector x = from + (to - from) * (k / 50.0);
			EXPECT_TRUE(IsVectorInTriangle(x + n * 3.0, p, q, r, out)) << e << " " << k;
			EXPECT_FALSE(IsVectorInTriangle(x + outward * 0.001 + n * 3.0, p, q, r, out)) << e << " " << k;
		}
	}
}

TEST(Hull, RectangleAxisInSpace)
{
	const double t = 30.0 * 3.141592653589793 / 180.0;
	const CVector u(std::cos(t), std::sin(t), 0);
	const CVector v(-u.y, u.x, 0);
	const CVectorArray pts = Vectors({u * 0, u * 4, u * 4 + v * 2, v * 2});
	const CVector axis = GetVectorRectangleAxis(pts, CVector(0, 0, 1), CVector(1, 0, 0));
	EXPECT_XYZ_NEAR(axis, u.x, u.y, 0, 1e-12);
	const CVector across = GetVectorRectangleAxis(pts, CVector(0, 0, 1), CVector(-1, 2, 0).Unit());
	EXPECT_XYZ_NEAR(across, v.x, v.y, 0, 1e-12);

	// A normal along -z gives the same axis as one along +z.
	EXPECT_XYZ_NEAR(GetVectorRectangleAxis(pts, CVector(0, 0, -1), CVector(1, 0, 0)), u.x, u.y, 0, 1e-12);
	// The result is the reference turned, so it keeps the reference's length.
	EXPECT_NEAR(GetVectorRectangleAxis(pts, CVector(0, 0, 1), CVector(3, 0, 0)).GetLength(), 3, 1e-12);

	// The same rectangle stood up in the x-z plane.
	const CVectorArray upright = Vectors({{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}});
	const CVector up = GetVectorRectangleAxis(upright, CVector(0, -1, 0), CVector(1, 0, 0.3).Unit());
	EXPECT_XYZ_NEAR(up, 1, 0, 0, 1e-12);
}

} // namespace
