// Extents, chains and lengths of segment lists, the alignment polyline, and
// the crossings of a segment list with a segment or a cut-open circle.
#include <QzBaseConc/RebarPlacing.h>
#include <QzBaseConc/TwinVectorArray.h>

#include <gtest/gtest.h>

#include <cmath>

namespace twin_vector_array_shape_test
{
CTwinVector Seg(double x1, double y1, double x2, double y2)
{
	return CTwinVector(CVector(x1, y1, 0.0), CVector(x2, y2, 0.0));
}

// A straight alignment along +x turned by 90 degrees: station s, offset d
// (left negative) gives (d, s).
struct UpwardLine
{
	CDPoint GetXyLineDis(double dSta, double dDis) const { return CDPoint(dDis, dSta); }
};

TEST(TwinVectorArrayShape, RectChainAndLength)
{
	CTwinVectorArray tv;
	EXPECT_EQ(tv.GetRect().Width(), 0.0) << "empty list: the zero rect";
	tv.Add(Seg(0, 0, 3, 4));
	tv.Add(Seg(3, 4, -2, 4));
	const CDRect r = tv.GetRect();
	EXPECT_EQ(r.left, -2.0);
	EXPECT_EQ(r.right, 3.0);
	EXPECT_EQ(r.top, 4.0);
	EXPECT_EQ(r.bottom, 0.0);
	EXPECT_DOUBLE_EQ(tv.GetLength(), 10.0);
	EXPECT_DOUBLE_EQ(tv.GetAt(0).GetLength(), 5.0);

	CDPointArray pts;
	tv.GetToPointArray(pts);
	ASSERT_EQ(pts.GetSize(), 3);
	EXPECT_EQ(pts[2].x, -2.0);

	std::vector<CVector> chain;
	tv.GetToVectorArray(chain);
	CTwinVectorArray back;
	back.SetFromVectorArray(chain);
	ASSERT_EQ(back.GetSize(), 2);
	EXPECT_EQ(back.GetAt(1).m_v2.x, -2.0);
	back.SetFromVectorArray({CVector(1, 1, 0)});
	EXPECT_EQ(back.GetSize(), 0) << "one point makes no segment";

	CTwinVectorArray box;
	box.SetFromRect(CDRect(0, 10, 20, 0));
	ASSERT_EQ(box.GetSize(), 4);
	EXPECT_DOUBLE_EQ(box.GetLength(), 60.0);
	const CDRect rb = box.GetRect();
	EXPECT_EQ(rb.right, 20.0);
	EXPECT_EQ(rb.top, 10.0);
	for (INT_PTR i = 0; i < 4; ++i)
		EXPECT_TRUE(box.GetAt(i).m_v2 == box.GetAt((i + 1) % 4).m_v1) << "a closed chain";
}

TEST(TwinVectorArrayShape, SegmentDirectionBothWays)
{
	const CTwinVector tv = Seg(1, 1, 1, 5);
	EXPECT_EQ(tv.GetXyDir(0).y, 1.0);
	EXPECT_EQ(tv.GetXyDir(1).y, -1.0);
	EXPECT_EQ(Seg(2, 2, 2, 2).GetXyDir(1).GetLength(), 0.0);
}

TEST(TwinVectorArrayShape, AlignmentPolylineInEqualSteps)
{
	CTwinVectorArray tv;
	const UpwardLine line;
	tv.AddFromLineInfo(&line, 100.0, 700.0, -50.0, 600);
	ASSERT_EQ(tv.GetSize(), 600);
	EXPECT_EQ(tv.GetAt(0).m_v1.y, 100.0);
	EXPECT_EQ(tv.GetAt(599).m_v2.y, 700.0);
	EXPECT_EQ(tv.GetAt(0).m_v1.x, -50.0);
	EXPECT_DOUBLE_EQ(tv.GetAt(10).GetLength(), 1.0);
	tv.AddFromLineInfo<UpwardLine>(nullptr, 0.0, 1.0, 0.0, 600);
	tv.AddFromLineInfo(&line, 0.0, 1.0, 0.0, 0);
	EXPECT_EQ(tv.GetSize(), 600) << "no line or no steps: nothing added";
}

TEST(TwinVectorArrayShape, CrossingsWithASegment)
{
	CTwinVectorArray poly;
	poly.Add(Seg(0, 0, 10, 0));
	poly.Add(Seg(10, 0, 10, 10));
	poly.Add(Seg(10, 10, 0, 10));
	CRebarPlacing place;
	CDPointArray out;
	// Crossing the first and the third segment, in the list's order.
	EXPECT_EQ(place.GetXyMatchTvArrAndTv(poly, Seg(5, -5, 5, 15), out, 0), 2);
	ASSERT_EQ(out.GetSize(), 2);
	EXPECT_NEAR(out[0].y, 0.0, 1e-9);
	EXPECT_NEAR(out[1].y, 10.0, 1e-9);
	// Through the shared corner: one point, not two.
	out.RemoveAll();
	EXPECT_EQ(place.GetXyMatchTvArrAndTv(poly, Seg(5, -5, 15, 5), out, 0), 1);
	EXPECT_NEAR(out[0].x, 10.0, 1e-9);
	// Parallel and overlapping, or short of the list: nothing.
	out.RemoveAll();
	EXPECT_EQ(place.GetXyMatchTvArrAndTv(poly, Seg(2, 0, 8, 0), out, 0), 0);
	EXPECT_EQ(place.GetXyMatchTvArrAndTv(poly, Seg(5, 1, 5, 9), out, 0), 0);
}

TEST(TwinVectorArrayShape, CrossingsWithACutOpenCircle)
{
	// Circle about (0, 0) of radius 10, open between (10, 0) and the point
	// 5.7 degrees further counter-clockwise: the arc runs clockwise the long way.
	const double a = std::atan2(1.0, 10.0);
	CTwinVector arc(CVector(10, 0, -1.0), CVector(10 * std::cos(a), 10 * std::sin(a), -10.0));
	CTwinVectorArray edge;
	edge.Add(Seg(-20, 0.5, 20, 0.5));  // crosses at x = -9.99 and inside the gap at x = +9.99
	edge.Add(Seg(0, -20, 0, 20));      // crosses at y = -10 and y = 10
	CRebarPlacing place;
	CDPointArray out;
	EXPECT_EQ(place.GetXyMatchTvArrAndTv(edge, arc, out, 0), 3);
	ASSERT_EQ(out.GetSize(), 3);
	EXPECT_LT(out[0].x, -9.9) << "the crossing inside the gap is left out";
	EXPECT_NEAR(out[1].y, -10.0, 1e-9);
	EXPECT_NEAR(out[2].y, 10.0, 1e-9);
	// A radius too small for the chord: no arc.
	CTwinVector tiny(CVector(10, 0, -1.0), CVector(-10, 0, -1.0));
	out.RemoveAll();
	EXPECT_EQ(place.GetXyMatchTvArrAndTv(edge, tiny, out, 0), 0);
}
}  // namespace twin_vector_array_shape_test
