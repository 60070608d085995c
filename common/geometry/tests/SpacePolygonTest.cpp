#include "common/geometry/SpacePolygon.h"
#include "common/geometry/VectorArray.h"
#include "common/geometry/tests/GeoExpect.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

CVectorArray Vectors(std::initializer_list<CVector> pts)
{
	CVectorArray a;
	for (const CVector& p : pts)
		a.Add(p);
	return a;
}

// Element indices by their x (the fixtures number their points in x).
std::vector<int> Order(const CVectorArray& a)
{
	std::vector<int> out;
	for (INT_PTR i = 0; i < a.GetSize(); ++i)
		out.push_back(static_cast<int>(a[i].x));
	return out;
}

CVectorArray Numbered(int n)
{
	CVectorArray a;
	for (int i = 0; i < n; ++i)
		a.Add(CVector(i, 0, 0));
	return a;
}

const CVectorArray& UnitSquare()
{
	static const CVectorArray sq = Vectors({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
	return sq;
}

TEST(SpacePolygon, NormalFollowsTheSense)
{
	for (int index = 0; index < 4; ++index)
		EXPECT_XYZ_NEAR(GetPolygonNormal(UnitSquare(), index), 0, 0, 1, 0);
	const CVectorArray cw = Vectors({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
	EXPECT_XYZ_NEAR(GetPolygonNormal(cw, 2), 0, 0, -1, 0);
	// A concave polygon whose first vertex is reflex.
	const CVectorArray ell = Vectors({{1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}});
	EXPECT_XYZ_NEAR(GetPolygonNormal(ell, 0), 0, 0, 1, 0);
	// A collinear first corner: the next crossing pair decides.
	const CVectorArray straight = Vectors({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {-1, 0, 0}});
	EXPECT_XYZ_NEAR(GetPolygonNormal(straight, 0), 0, -1, 0, 0);
	EXPECT_XYZ_NEAR(GetPolygonNormal(Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 0), 0, 0, 0, 0);
	EXPECT_XYZ_NEAR(GetPolygonNormal(Vectors({{0, 0, 0}, {1, 0, 0}}), 0), 0, 0, 0, 0);

	EXPECT_XYZ_NEAR(GetNormalOf3Points(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0), TRUE), 0, 0, 1, 0);
	EXPECT_XYZ_NEAR(GetNormalOf3Points(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0), FALSE), 0, 0, -1, 0);
}

TEST(SpacePolygon, ReorderingMovesTheObjects)
{
	CVectorArray a = Numbered(8);
	const CVector* last = &a[7];
	ArrangeStripAsOutline(a);
	EXPECT_EQ(Order(a), (std::vector<int>{0, 2, 4, 6, 7, 5, 3, 1}));
	EXPECT_EQ(&a[4], last);
	CVectorArray six = Numbered(6);
	ArrangeStripAsOutline(six);
	EXPECT_EQ(Order(six), (std::vector<int>{0, 2, 4, 5, 3, 1}));
	CVectorArray seven = Numbered(7);
	ArrangeStripAsOutline(seven);
	EXPECT_EQ(Order(seven), (std::vector<int>{0, 1, 3, 5, 6, 4, 2}));

	CVectorArray r = Numbered(5);
	EXPECT_EQ(Reverse(r), 2);
	EXPECT_EQ(Order(r), (std::vector<int>{4, 3, 2, 1, 0}));

	CVectorArray self = Numbered(2);
	Append(self, self);
	EXPECT_EQ(Order(self), (std::vector<int>{0, 1, 0, 1}));
	Move(self, CVector(10, 0, 1));
	EXPECT_XYZ_NEAR(self[3], 11, 0, 1, 0);
	RotateAroundAxis(self, CVector(0, 0, 0), CVector(0, 0, 1), CDPoint(-1, 0));
	EXPECT_XYZ_NEAR(self[3], -11, 0, 1, 1e-15);
}

TEST(SpacePolygon, OutlineWalkOfAStrip)
{
	const CVectorArray six = Numbered(6);
	std::vector<int> forward;
	std::vector<int> backward;
	int i = 0;
	int j = 0;
	for (int k = 0; k < 7; ++k)
	{
		forward.push_back(i);
		backward.push_back(j);
		i = GetNextOutlineIndex(six, i, FALSE);
		j = GetNextOutlineIndex(six, j, TRUE);
	}
	EXPECT_EQ(forward, (std::vector<int>{0, 2, 4, 5, 3, 1, 0}));
	EXPECT_EQ(backward, (std::vector<int>{0, 1, 3, 5, 4, 2, 0}));
}

TEST(SpacePolygon, RemoveCollinearPoints)
{
	CVectorArray a = Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
	RemoveCollinearPoints(a);
	ASSERT_EQ(a.GetSize(), 4);
	EXPECT_XYZ_NEAR(a[1], 2, 0, 0, 0);
	CVectorArray line = Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
	RemoveCollinearPoints(line);
	EXPECT_EQ(line.GetSize(), 2);
	// A duplicate point and a spike go too.
	CVectorArray spike = Vectors({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {2, 0, 0}, {2, 2, 0}});
	RemoveCollinearPoints(spike);
	EXPECT_EQ(spike.GetSize(), 3);
}

TEST(SpacePolygon, AreaAndCentroid)
{
	CVector g(7, 7, 7);
	EXPECT_EQ(GetPolygonAreaAndCentroid(UnitSquare(), &g, FALSE), 1.0);
	EXPECT_XYZ_NEAR(g, 0.5, 0.5, 0, 1e-15);
	// An L whose fan from the first vertex folds back: only the signed sum
	// is the true area 3.
	const CVectorArray ell = Vectors({{2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}});
	EXPECT_EQ(GetPolygonAreaAndCentroid(ell, &g, FALSE), 4.0);
	EXPECT_EQ(GetPolygonAreaAndCentroid(ell, &g, TRUE), 3.0);
	EXPECT_XYZ_NEAR(g, 5.0 / 6.0, 5.0 / 6.0, 0, 1e-15);
	// A clockwise list gives the same positive area.
	CVectorArray cw(ell);
	Reverse(cw);
	EXPECT_EQ(GetPolygonAreaAndCentroid(cw, &g, TRUE), 3.0);
	g = CVector(7, 7, 7);
	EXPECT_EQ(GetPolygonAreaAndCentroid(Vectors({{0, 0, 0}, {1, 0, 0}}), &g, TRUE), 0.0);
	EXPECT_XYZ_NEAR(g, 7, 7, 7, 0);
}

TEST(SpacePolygon, PointInPolygon)
{
	CVector p(0.5, 0.5, 3);
	CVector proj;
	EXPECT_TRUE(IsPointInPolygon(UnitSquare(), &p, &proj, CVector(), TRUE));
	EXPECT_XYZ_NEAR(proj, 0.5, 0.5, 0, 0);
	CVector out(1.5, 0.5, 0);
	EXPECT_FALSE(IsPointInPolygon(UnitSquare(), &out, &proj, CVector(), FALSE));
	CVector edge(0.5, 0, 0);
	EXPECT_FALSE(IsPointInPolygon(UnitSquare(), &edge, &proj, CVector(), TRUE));
	CVector corner(1, 1, 0);
	EXPECT_FALSE(IsPointInPolygon(UnitSquare(), &corner, &proj, CVector(), TRUE));
	// On the line through an edge, outside the polygon.
	CVector beyond(-0.5, 0, 0);
	EXPECT_FALSE(IsPointInPolygon(UnitSquare(), &beyond, &proj, CVector(), TRUE));
	EXPECT_FALSE(IsPointInPolygon(Vectors({{0, 0, 0}, {1, 0, 0}}), &p, &proj, CVector(), FALSE));
}

TEST(SpacePolygon, SegmentAndPointDistances)
{
	CVector a(0.5, 0.5, -1);
	CVector b(0.5, 0.5, 2);
	EXPECT_TRUE(IsSegmentThroughPolygon(UnitSquare(), &a, &b, CVector(), FALSE));
	EXPECT_EQ(GetDistSegmentToPolygon(UnitSquare(), &a, &b, CVector()), 0.0);
	CVector touch(0.5, 0.5, 0);
	EXPECT_FALSE(IsSegmentThroughPolygon(UnitSquare(), &touch, &b, CVector(), FALSE));

	// Parallel above the inside: the height.
	CVector c(0.2, 0.5, 3);
	CVector d(0.8, 0.5, 3);
	EXPECT_EQ(GetDistSegmentToPolygon(UnitSquare(), &c, &d, CVector()), 3.0);
	// Beside the polygon: the nearest edge.
	CVector e(3, 0, 0);
	CVector f(3, 1, 0);
	EXPECT_NEAR(GetDistSegmentToPolygon(UnitSquare(), &e, &f, CVector()), 2.0, 1e-12);
	// Crossing the plane outside the polygon.
	CVector g(3, 0.5, -1);
	CVector h(3, 0.5, 1);
	EXPECT_NEAR(GetDistSegmentToPolygon(UnitSquare(), &g, &h, CVector()), 2.0, 1e-12);

	CVector above(0.25, 0.75, -4);
	EXPECT_EQ(GetDistPointToPolygon(UnitSquare(), &above, CVector()), 4.0);
	CVector side(1, 3, 0);
	EXPECT_NEAR(GetDistPointToPolygon(UnitSquare(), &side, CVector()), 2.0, 1e-12);
	EXPECT_EQ(GetDistPointToPolygon(Vectors({{0, 0, 0}}), &side, CVector()), 0.0);
}

TEST(SpacePolygon, DistancesBetweenShapes)
{
	CVectorArray lifted(UnitSquare());
	Move(lifted, CVector(0, 0, 3));
	EXPECT_NEAR(GetDistPolylineToPolygon(UnitSquare(), lifted, TRUE), 3.0, 1e-12);
	EXPECT_NEAR(GetDistBetweenShapes(UnitSquare(), lifted, TRUE, TRUE), 3.0, 1e-12);
	EXPECT_EQ(GetDistPolylineToPolygon(UnitSquare(), CVectorArray(), TRUE), -1.0);

	// A flat strip of two triangles under a piercing square.
	const CVectorArray strip = Vectors({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {2, 2, 0}});
	const CVectorArray wall = Vectors({{1, 1, -1}, {1.5, 1, -1}, {1.5, 1, 1}, {1, 1, 1}});
	EXPECT_EQ(GetDistPolylineToStrip(strip, wall, TRUE), 0.0);
	EXPECT_EQ(GetDistBetweenShapes(strip, wall, FALSE, TRUE), 0.0);
	CVectorArray high(strip);
	Move(high, CVector(0, 0, 5));
	EXPECT_NEAR(GetDistBetweenShapes(strip, high, FALSE, FALSE), 5.0, 1e-12);
	EXPECT_EQ(GetDistBetweenShapes(strip, Vectors({{0, 0, 0}, {1, 1, 1}}), FALSE, TRUE), 0.0);
	// A strip of an odd count: segments leading outside the list are left out.
	const CVectorArray odd = Vectors({{0, 0, 4}, {0, 1, 4}, {1, 0, 4}, {1, 1, 4}, {2, 0, 4}});
	EXPECT_NEAR(GetDistPolylineToPolygon(UnitSquare(), odd, FALSE), 4.0, 1e-12);

	EXPECT_NEAR(GetDistanceToStrip(strip, CVector(1, 0.5, 2)), 2.0, 1e-12);
	EXPECT_NEAR(GetDistanceToStrip(strip, CVector(3, 1, 0)), 1.0, 1e-12);
	EXPECT_EQ(GetDistanceToStrip(Vectors({{0, 0, 0}, {1, 0, 0}}), CVector(3, 1, 0)), 0.0);
}

TEST(SpacePolygon, Convexity)
{
	EXPECT_TRUE(IsConvex(UnitSquare()));
	EXPECT_FALSE(IsConvex(Vectors({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}})));
	EXPECT_TRUE(IsConvex(Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}})));
	// The reflex corner between two straight-through vertices still counts.
	EXPECT_FALSE(IsConvex(
		Vectors({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1.5, 1, 0}, {1, 1, 0}, {1, 1.5, 0}, {1, 2, 0}, {0, 2, 0}})));
	EXPECT_FALSE(IsConvex(Vectors({{0, 0, 0}, {1, 0, 0}})));
}

} // namespace
