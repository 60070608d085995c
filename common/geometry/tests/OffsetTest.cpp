#include <DavaroGeo/DPointArray.h>
#include "common/geometry/Offset.h"
#include "common/geometry/tests/GeoExpect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(Offset, PolygonOutwardsWhicheverWayItRuns)
{
	CDPointArray ccw = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
	EXPECT_FALSE(OffsetPolygon(ccw, 1));
	ExpectPoints(ccw, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}, 1e-12);

	CDPointArray cw = Points({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
	EXPECT_FALSE(OffsetPolygon(cw, 1));
	ExpectPoints(cw, {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}}, 1e-12);

	CDPointArray inwards = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
	EXPECT_FALSE(OffsetPolygon(inwards, -2));
	ExpectPoints(inwards, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}, 1e-12);
}

TEST(Offset, PolygonReportsReversedEdgesAndKeepsFlatInput)
{
	CDPointArray sq = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
	EXPECT_TRUE(OffsetPolygon(sq, -6));
	ExpectPoints(sq, {{6, 6}, {4, 6}, {4, 4}, {6, 4}}, 1e-12);

	CDPointArray same = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
	EXPECT_FALSE(OffsetPolygon(same, 0));
	ExpectPoints(same, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0);
	CDPointArray eight = Points({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
	EXPECT_FALSE(OffsetPolygon(eight, 1));
	ExpectPoints(eight, {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0);

	// A vertex on a straight edge moves square to it.
	CDPointArray withMid = Points({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
	EXPECT_FALSE(OffsetPolygon(withMid, 1));
	EXPECT_XY_NEAR(withMid[1], 5, -1, 1e-12);

	// A spike whose two edges run to the same point, and a polygon of two
	// points: such a vertex has no corner to move to and stays where it is,
	// never "nan".
	CDPointArray spike = Points({{3, 0}, {-2, 3}, {-1, -2}, {-2, 3}});
	OffsetPolygon(spike, 1);
	EXPECT_XY_NEAR(spike[2], -1, -2, 0);
	for (INT_PTR i = 0; i < spike.GetSize(); ++i)
		EXPECT_TRUE(std::isfinite(spike[i].x) && std::isfinite(spike[i].y)) << i;
	CDPointArray two = Points({{1, 0}, {-2, 3}});
	OffsetPolygon(two, 1);
	ExpectPoints(two, {{1, 0}, {-2, 3}}, 0);
}

TEST(Offset, Polyline)
{
	ExpectPoints(OffsetPolyline(Points({{0, 0}, {10, 0}, {10, 10}}), 1, 0, -1), {{0, -1}, {11, -1}, {11, 10}}, 1e-12);
	// The start moves as the caller says, unscaled.
	ExpectPoints(OffsetPolyline(Points({{0, 0}, {10, 0}, {10, 10}}), 2, 1, 1), {{2, 2}, {12, -2}, {12, 10}}, 1e-12);
	ExpectPoints(OffsetPolyline(Points({{0, 0}, {5, 0}, {10, 0}}), 1, 0, -1), {{0, -1}, {10, -1}}, 1e-12);
	ExpectPoints(OffsetPolyline(Points({{0, 0}, {3, 0}, {6, 0}, {10, 0}, {10, 5}}), 1, 0, -1),
	             {{0, -1}, {11, -1}, {11, 5}}, 1e-12);
	ExpectPoints(OffsetPolyline(Points({{0, 0}, {10, 0}}), -1, 0, 1), {{0, -1}, {10, 1}}, 1e-12);
	EXPECT_EQ(OffsetPolyline(Points({{3, 3}}), 1, 0, 1).GetSize(), 0);
	// Turning straight back: the vertex keeps the end of the moved incoming
	// segment, whether the line comes back short of its start or past it.
	ExpectPoints(OffsetPolyline(Points({{0, 0}, {10, 0}, {5, 0}}), 1, 0, -1), {{0, -1}, {10, -1}, {5, 1}}, 1e-12);
	ExpectPoints(OffsetPolyline(Points({{0, 0}, {10, 0}, {-5, 0}}), 1, 0, -1), {{0, -1}, {10, -1}, {-5, 1}}, 1e-12);

	// Points along a slanted straight run, whose pieces round to directions
	// a hair apart: each keeps its place on the parallel, 25 to the right.
	const CDPoint from(-3217.4, 1250.9);
	const CDPoint to(4108.3, -2871.6);
	const CDPoint u = (to - from).Unit();
	const CDPoint right(u.y, -u.x);
	for (int k = 1; k < 100; ++k)
	{
		const CDPoint c = from + (to - from) * (k / 100.0);
		const CDPointArray par = OffsetPolyline(Points({{from.x, from.y}, {c.x, c.y}, {to.x, to.y}, {to.x, 9000}}), 25,
		                                        right.x, right.y);
		ASSERT_GE(par.GetSize(), 3) << k;
		for (INT_PTR i = 0; i + 2 < par.GetSize(); ++i)
		{
			EXPECT_NEAR((par[i] - from).Dot(right), 25, 1e-6) << k << " " << i;
			EXPECT_GE((par[i] - from).Dot(u), -1e-6) << k << " " << i;
			EXPECT_LE((par[i] - from).Dot(u), (to - from).GetLength() + 1e-6) << k << " " << i;
		}
	}
}

TEST(Offset, RepeatedPointsKeepTheParallelAtItsDistance)
{
	// A point listed twice is one point: every vertex of the parallel stays
	// at the distance, none falls back onto the polyline itself.
	for (const CDPointArray& corner : {Points({{0, 0}, {0, 0}, {10, 0}, {10, 10}}),
	                                   Points({{0, 0}, {10, 0}, {10, 0}, {10, 10}}),
	                                   Points({{0, 0}, {10, 0}, {10, 10}, {10, 10}})})
		ExpectPoints(OffsetPolyline(corner, 1, 0, -1), {{0, -1}, {11, -1}, {11, 10}}, 1e-12);
	ExpectPoints(OffsetPolyline(Points({{0, 0}, {5, 0}, {5, 0}, {10, 0}}), 1, 0, -1), {{0, -1}, {10, -1}}, 1e-12);
	EXPECT_EQ(OffsetPolyline(Points({{3, 3}, {3, 3}, {3, 3}}), 1, 0, 1).GetSize(), 0);

	// A polygon listed with its first point again at the end keeps its
	// corner square.
	CDPointArray closed = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
	EXPECT_FALSE(OffsetPolygon(closed, 1));
	ExpectPoints(closed, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}, 1e-12);
	CDPointArray closedCw = Points({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
	EXPECT_FALSE(OffsetPolygon(closedCw, 1));
	ExpectPoints(closedCw, {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}, {-1, -1}}, 1e-12);
	CDPointArray twice = Points({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}});
	EXPECT_FALSE(OffsetPolygon(twice, -2));
	ExpectPoints(twice, {{2, 2}, {8, 2}, {8, 2}, {8, 8}, {2, 8}}, 1e-12);
}

} // namespace
