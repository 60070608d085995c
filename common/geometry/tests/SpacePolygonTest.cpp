#include "common/geometry/SpacePolygon.h"
#include "common/geometry/VectorArray.h"
#include "common/geometry/tests/GeoExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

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
		EXPECT_XYZ_NEAR(UnitSquare().GetPolygonNormal(index), 0, 0, 1, 0);
	const CVectorArray cw = Vectors({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
	EXPECT_XYZ_NEAR(cw.GetPolygonNormal(2), 0, 0, -1, 0);
	// A concave polygon whose first vertex is reflex.
	const CVectorArray ell = Vectors({{1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}});
	EXPECT_XYZ_NEAR(ell.GetPolygonNormal(0), 0, 0, 1, 0);
	// A collinear first corner: the next crossing pair decides.
	const CVectorArray straight = Vectors({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {-1, 0, 0}});
	EXPECT_XYZ_NEAR(straight.GetPolygonNormal(0), 0, -1, 0, 0);
	EXPECT_XYZ_NEAR(Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}).GetPolygonNormal(0), 0, 0, 0, 0);
	EXPECT_XYZ_NEAR(Vectors({{0, 0, 0}, {1, 0, 0}}).GetPolygonNormal(0), 0, 0, 0, 0);

	// Repeated points: a square whose every corner is listed twice still has
	// its normal, and a U-shaped outline whose convex corners are repeated
	// keeps its sense, so its signed area stays positive.
	const CVectorArray doubled =
	    Vectors({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 0}});
	EXPECT_XYZ_NEAR(doubled.GetPolygonNormal(0), 0, 0, 1, 0);
	const CVectorArray u = Vectors({{0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 3, 0}, {3, 3, 0}, {2, 3, 0},
	                                {2, 3, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}});
	EXPECT_XYZ_NEAR(u.GetPolygonNormal(0), 0, 0, 1, 0);
	CVector g;
	EXPECT_NEAR(u.GetPolygonAreaAndCentroid(&g, TRUE), 7.0, 1e-12);

	EXPECT_XYZ_NEAR(GetNormalOf3Points(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0), TRUE), 0, 0, 1, 0);
	EXPECT_XYZ_NEAR(GetNormalOf3Points(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0), FALSE), 0, 0, -1, 0);
}

TEST(SpacePolygon, ReorderingMovesTheObjects)
{
	CVectorArray a = Numbered(8);
	const CVector* last = &a[7];
	a.ArrangeStripAsOutline();
	EXPECT_EQ(Order(a), (std::vector<int>{0, 2, 4, 6, 7, 5, 3, 1}));
	EXPECT_EQ(&a[4], last);
	CVectorArray six = Numbered(6);
	six.ArrangeStripAsOutline();
	EXPECT_EQ(Order(six), (std::vector<int>{0, 2, 4, 5, 3, 1}));
	CVectorArray seven = Numbered(7);
	seven.ArrangeStripAsOutline();
	EXPECT_EQ(Order(seven), (std::vector<int>{0, 1, 3, 5, 6, 4, 2}));

	CVectorArray r = Numbered(5);
	EXPECT_EQ(r.Reverse(), 2);
	EXPECT_EQ(Order(r), (std::vector<int>{4, 3, 2, 1, 0}));

	CVectorArray self = Numbered(2);
	self.Append(self);
	EXPECT_EQ(Order(self), (std::vector<int>{0, 1, 0, 1}));
	self.Move(CVector(10, 0, 1));
	EXPECT_XYZ_NEAR(self[3], 11, 0, 1, 0);
	self.RotateAroundAxis(CVector(0, 0, 0), CVector(0, 0, 1), CDPoint(-1, 0));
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
		i = six.GetNextOutlineIndex(i, FALSE);
		j = six.GetNextOutlineIndex(j, TRUE);
	}
	EXPECT_EQ(forward, (std::vector<int>{0, 2, 4, 5, 3, 1, 0}));
	EXPECT_EQ(backward, (std::vector<int>{0, 1, 3, 5, 4, 2, 0}));
}

TEST(SpacePolygon, RemoveCollinearPoints)
{
	CVectorArray a = Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
	a.RemoveCollinearPoints();
	ASSERT_EQ(a.GetSize(), 4);
	EXPECT_XYZ_NEAR(a[1], 2, 0, 0, 0);
	CVectorArray line = Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
	line.RemoveCollinearPoints();
	EXPECT_EQ(line.GetSize(), 2);
	// A duplicate point and a spike go too.
	CVectorArray spike = Vectors({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {2, 0, 0}, {2, 2, 0}});
	spike.RemoveCollinearPoints();
	EXPECT_EQ(spike.GetSize(), 3);
}

TEST(SpacePolygon, AreaAndCentroid)
{
	CVector g(7, 7, 7);
	EXPECT_EQ(UnitSquare().GetPolygonAreaAndCentroid(&g, FALSE), 1.0);
	EXPECT_XYZ_NEAR(g, 0.5, 0.5, 0, 1e-15);
	// An L whose fan from the first vertex folds back: only the signed sum
	// is the true area 3.
	const CVectorArray ell = Vectors({{2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}});
	EXPECT_EQ(ell.GetPolygonAreaAndCentroid(&g, FALSE), 4.0);
	EXPECT_EQ(ell.GetPolygonAreaAndCentroid(&g, TRUE), 3.0);
	EXPECT_XYZ_NEAR(g, 5.0 / 6.0, 5.0 / 6.0, 0, 1e-15);
	// A clockwise list gives the same positive area.
	CVectorArray cw(ell);
	cw.Reverse();
	EXPECT_EQ(cw.GetPolygonAreaAndCentroid(&g, TRUE), 3.0);
	// The free form the plate piece area calls answers the same.
	EXPECT_EQ(GetPolygonAreaAndCentroid(cw, &g, TRUE), 3.0);
	g = CVector(7, 7, 7);
	EXPECT_EQ(Vectors({{0, 0, 0}, {1, 0, 0}}).GetPolygonAreaAndCentroid(&g, TRUE), 0.0);
	EXPECT_XYZ_NEAR(g, 7, 7, 7, 0);
}

TEST(SpacePolygon, PointInPolygon)
{
	CVector p(0.5, 0.5, 3);
	CVector proj;
	EXPECT_TRUE(UnitSquare().IsPointInPolygon(&p, &proj, CVector(), TRUE));
	EXPECT_XYZ_NEAR(proj, 0.5, 0.5, 0, 0);
	CVector out(1.5, 0.5, 0);
	EXPECT_FALSE(UnitSquare().IsPointInPolygon(&out, &proj, CVector(), FALSE));
	CVector edge(0.5, 0, 0);
	EXPECT_FALSE(UnitSquare().IsPointInPolygon(&edge, &proj, CVector(), TRUE));
	CVector corner(1, 1, 0);
	EXPECT_FALSE(UnitSquare().IsPointInPolygon(&corner, &proj, CVector(), TRUE));
	// On the line through an edge, outside the polygon.
	CVector beyond(-0.5, 0, 0);
	EXPECT_FALSE(UnitSquare().IsPointInPolygon(&beyond, &proj, CVector(), TRUE));
	EXPECT_FALSE(Vectors({{0, 0, 0}, {1, 0, 0}}).IsPointInPolygon(&p, &proj, CVector(), FALSE));
}

// Vertices on one line enclose nothing: no point lies inside them, and what
// lies beside them is as far as their edges.
TEST(SpacePolygon, CollinearVerticesEncloseNothing)
{
	const CVectorArray bar = Vectors({{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}});
	CVector beside(0.5, 0.3, 0);
	CVector proj;
	EXPECT_FALSE(bar.IsPointInPolygon(&beside, &proj, CVector(), FALSE));
	EXPECT_NEAR(bar.GetDistPointToPolygon(&beside, CVector()), 0.3, 1e-12);
	CVector far(0.5, 5, 0);
	EXPECT_NEAR(bar.GetDistSegmentToPolygon(&beside, &far, CVector()), 0.3, 1e-12);

	// A strip of no width (a plate edge seen edge-on) and a triangle 0.3
	// beside it: not touching.
	const CVectorArray flat = Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
	const CVectorArray tri = Vectors({{1, 0.3, 0}, {2, 0.3, 0}, {1.5, 2, 0}});
	EXPECT_NEAR(flat.GetDistBetweenShapes(tri, FALSE, TRUE), 0.3, 1e-12);
}

TEST(SpacePolygon, SegmentAndPointDistances)
{
	CVector a(0.5, 0.5, -1);
	CVector b(0.5, 0.5, 2);
	EXPECT_TRUE(UnitSquare().IsSegmentThroughPolygon(&a, &b, CVector(), FALSE));
	EXPECT_EQ(UnitSquare().GetDistSegmentToPolygon(&a, &b, CVector()), 0.0);
	CVector touch(0.5, 0.5, 0);
	EXPECT_FALSE(UnitSquare().IsSegmentThroughPolygon(&touch, &b, CVector(), FALSE));

	// Parallel above the inside: the height.
	CVector c(0.2, 0.5, 3);
	CVector d(0.8, 0.5, 3);
	EXPECT_EQ(UnitSquare().GetDistSegmentToPolygon(&c, &d, CVector()), 3.0);
	// Beside the polygon: the nearest edge.
	CVector e(3, 0, 0);
	CVector f(3, 1, 0);
	EXPECT_NEAR(UnitSquare().GetDistSegmentToPolygon(&e, &f, CVector()), 2.0, 1e-12);
	// Crossing the plane outside the polygon.
	CVector g(3, 0.5, -1);
	CVector h(3, 0.5, 1);
	EXPECT_NEAR(UnitSquare().GetDistSegmentToPolygon(&g, &h, CVector()), 2.0, 1e-12);

	CVector above(0.25, 0.75, -4);
	EXPECT_EQ(UnitSquare().GetDistPointToPolygon(&above, CVector()), 4.0);
	CVector side(1, 3, 0);
	EXPECT_NEAR(UnitSquare().GetDistPointToPolygon(&side, CVector()), 2.0, 1e-12);
	EXPECT_EQ(Vectors({{0, 0, 0}}).GetDistPointToPolygon(&side, CVector()), 0.0);
}

TEST(SpacePolygon, DistancesBetweenShapes)
{
	CVectorArray lifted(UnitSquare());
	lifted.Move(CVector(0, 0, 3));
	EXPECT_NEAR(UnitSquare().GetDistPolylineToPolygon(lifted, TRUE), 3.0, 1e-12);
	EXPECT_NEAR(UnitSquare().GetDistBetweenShapes(lifted, TRUE, TRUE), 3.0, 1e-12);
	EXPECT_EQ(UnitSquare().GetDistPolylineToPolygon(CVectorArray(), TRUE), -1.0);

	// A flat strip of two triangles under a piercing square.
	const CVectorArray strip = Vectors({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {2, 2, 0}});
	const CVectorArray wall = Vectors({{1, 1, -1}, {1.5, 1, -1}, {1.5, 1, 1}, {1, 1, 1}});
	EXPECT_EQ(strip.GetDistPolylineToStrip(wall, TRUE), 0.0);
	EXPECT_EQ(strip.GetDistBetweenShapes(wall, FALSE, TRUE), 0.0);
	CVectorArray high(strip);
	high.Move(CVector(0, 0, 5));
	EXPECT_NEAR(strip.GetDistBetweenShapes(high, FALSE, FALSE), 5.0, 1e-12);
	EXPECT_EQ(strip.GetDistBetweenShapes(Vectors({{0, 0, 0}, {1, 1, 1}}), FALSE, TRUE), 0.0);
	// A strip of an odd count: segments leading outside the list are left out.
	const CVectorArray odd = Vectors({{0, 0, 4}, {0, 1, 4}, {1, 0, 4}, {1, 1, 4}, {2, 0, 4}});
	EXPECT_NEAR(UnitSquare().GetDistPolylineToPolygon(odd, FALSE), 4.0, 1e-12);

	EXPECT_NEAR(strip.GetDistanceToStrip(CVector(1, 0.5, 2)), 2.0, 1e-12);
	EXPECT_NEAR(strip.GetDistanceToStrip(CVector(3, 1, 0)), 1.0, 1e-12);
	EXPECT_EQ(Vectors({{0, 0, 0}, {1, 0, 0}}).GetDistanceToStrip(CVector(3, 1, 0)), 0.0);
	// A strip in the plane z = x + 1 and a point at height 0 below its
	// inside: the perpendicular distance 3 / sqrt(2), not the vertical 3 nor
	// the nearest side's sqrt(5).
	const CVectorArray tilted = Vectors({{0, 0, 1}, {0, 4, 1}, {4, 0, 5}, {4, 4, 5}});
	EXPECT_NEAR(tilted.GetDistanceToStrip(CVector(2, 2, 0)), 3.0 / std::sqrt(2.0), 1e-12);
	EXPECT_NEAR(tilted.GetDistanceToStrip(CVector(2, 2, 0.5)), 2.5 / std::sqrt(2.0), 1e-12);
}

TEST(SpacePolygon, Convexity)
{
	EXPECT_TRUE(UnitSquare().IsConvex());
	EXPECT_FALSE(Vectors({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}).IsConvex());
	EXPECT_TRUE(Vectors({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}).IsConvex());
	// The reflex corner between two straight-through vertices still counts.
	EXPECT_FALSE(
	    Vectors({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1.5, 1, 0}, {1, 1, 0}, {1, 1.5, 0}, {1, 2, 0}, {0, 2, 0}})
	        .IsConvex());
	EXPECT_FALSE(Vectors({{0, 0, 0}, {1, 0, 0}}).IsConvex());
}

} // namespace
