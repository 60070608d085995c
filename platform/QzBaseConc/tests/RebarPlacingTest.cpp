#include <QzBaseConc/RebarPlacing.h>
#include <QzBaseConc/TwinVector.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{

CDPointArray Points(std::initializer_list<CDPoint> pts)
{
	CDPointArray a;
	for (const CDPoint& p : pts)
		a.Add(p);
	return a;
}

void ExpectGroups(const CDPointArray& got, std::vector<CDPoint> want)
{
	ASSERT_EQ(got.GetSize(), static_cast<INT_PTR>(want.size()));
	for (size_t i = 0; i < want.size(); ++i)
	{
		EXPECT_DOUBLE_EQ(got[static_cast<INT_PTR>(i)].x, want[i].x) << i;
		EXPECT_DOUBLE_EQ(got[static_cast<INT_PTR>(i)].y, want[i].y) << i;
	}
}

TEST(RebarPlacing, PositionsBecomeSpacingGroups)
{
	CRebarPlacing rp;
	CDPointArray out;
	out.Add(CDPoint(9, 9));
	rp.ConvertPointArrayToOffsetInfo(
	    Points({{0, 0}, {100, 0}, {200, 0}, {300, 0}, {500, 0}, {700, 0}}), out, 0);
	ExpectGroups(out, {{3, 100}, {2, 200}});
	rp.ConvertPointArrayToOffsetInfo(Points({{5, 0}}), out, 0);
	EXPECT_EQ(out.GetSize(), 0);
}

TEST(RebarPlacing, GroupsExpandWithTruncatedCounts)
{
	CRebarPlacing rp;
	const CDPointArray groups = Points({{3, 100}, {0, 50}, {2, 200}, {0.9, 70}, {-1, 10}, {1.7, 30}});
	CDoubleArray out;
	out.Add(1.0);
	rp.ConvertOffsetPointArrayToOffsetDoubleArray(groups, out, 0);
	const std::vector<double> spaces{100, 100, 100, 200, 200, 30};
	ASSERT_EQ(out.GetSize(), 6);
	for (int i = 0; i < 6; ++i)
		EXPECT_DOUBLE_EQ(out[i], spaces[static_cast<size_t>(i)]);
	rp.ConvertOffsetPointArrayToOffsetDoubleArray(groups, out, 1);
	const std::vector<double> sums{100, 200, 300, 500, 700, 730};
	ASSERT_EQ(out.GetSize(), 6);
	for (int i = 0; i < 6; ++i)
		EXPECT_DOUBLE_EQ(out[i], sums[static_cast<size_t>(i)]);
}

TEST(RebarPlacing, RunsJoinWithinToleranceOfTheirFirstValue)
{
	CRebarPlacing rp;
	CDoubleArray v;
	for (double d : {100.0, 104.0, 105.0, 106.0, 200.0})
		v.Add(d);
	CDPointArray out;
	rp.ConvertOffsetDoubleArrayToOffsetInfo(v, out, 5.0, 1, 1);
	ExpectGroups(out, {{3, 100}, {1, 106}, {1, 200}});
}

TEST(RebarPlacing, RemoveSamePointKeepsTheFirst)
{
	CRebarPlacing rp;
	CDPointArray pts = Points({{0, 0}, {100, 0}, {0.00004, 0}, {200, 0}, {100.0001, 0}});
	rp.RemoveSamePoint(pts, 0, 0.00005);
	ExpectGroups(pts, {{0, 0}, {100, 0}, {200, 0}, {100.0001, 0}});
}

TEST(RebarPlacing, ReverseAndRotate)
{
	CRebarPlacing rp;
	CDPointArray pts = Points({{1, 0}, {2, 0}, {3, 0}});
	rp.ReverseRebar(pts);
	ExpectGroups(pts, {{3, 0}, {2, 0}, {1, 0}});
	std::vector<int> list{1, 2, 3, 4};
	rp.ReverseRebar(list);
	EXPECT_EQ(list, (std::vector<int>{4, 3, 2, 1}));

	const CDPoint r = rp.RotateXy(CDPoint(1, 0), CDPoint(0, 0), 90, -1);
	EXPECT_NEAR(r.x, 0.0, 1e-12);
	EXPECT_NEAR(r.y, 1.0, 1e-12);
	const CDPoint q = rp.RotateXy(CDPoint(2, 1), CDPoint(1, 1), -90, -1);
	EXPECT_NEAR(q.x, 1.0, 1e-12);
	EXPECT_NEAR(q.y, 0.0, 1e-12);
}

TEST(RebarPlacing, PointInPolygon)
{
	CRebarPlacing rp;
	const CDPointArray square = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
	struct Case
	{
		CDPoint pt;
		int inside;
	} cases[] = {
	    {{5, 5}, 1}, {{15, 5}, 0}, {{-0.1, 5}, 0}, {{10, 5}, 1}, {{5, 0}, 1}, {{0, 0}, 1}, {{10, 10}, 1}, {{5, 10.01}, 0},
	};
	for (const Case& c : cases)
		EXPECT_EQ(rp.CheckXyByPolygon(c.pt, square, 1) != 0, c.inside != 0) << c.pt.x << "," << c.pt.y;
	EXPECT_EQ(rp.CheckXyByPolygon(CDPoint(0, 0), Points({{0, 0}, {1, 1}}), 1), 0);
}

TEST(TwinVectorDir, UnitPlanDirection)
{
	const CTwinVector tv(CDPoint(1, 1), CDPoint(4, 5), 0, 7.0);
	const CDPoint d = tv.GetXyDir(0);
	EXPECT_DOUBLE_EQ(d.x, 0.6);
	EXPECT_DOUBLE_EQ(d.y, 0.8);
	const CTwinVector z(CDPoint(1, 1), CDPoint(1, 1), 0, 7.0);
	EXPECT_EQ(z.GetXyDir().x, 0.0);
}

}  // namespace
