// The start and end anchorage units of a transverse tendon.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/tests/PlanFixture.h"

#include <Davaro/DrawEntities.h>

#include <algorithm>
#include <cmath>

using namespace velmo_test;

namespace
{
class DrawDanmyunAnchorTest : public CPlanFixture
{
protected:
	std::vector<EntityRow> Unit(bool bEnd, int nFlag, CDPoint xy)
	{
		CVelmoDrawDanmyun draw(DM());
		CDavaro dom;
		dom.SetLayer("ANCHOR-TEST", 3);
		if (bEnd)
			draw.DrawTensionBarEndUnit(&dom, xy, nFlag);
		else
			draw.DrawTensionBarStartUnit(&dom, xy, nFlag);
		return ListEntities(dom);
	}
	static double MinX(const std::vector<EntityRow>& rows)
	{
		double d = 1e300;
		for (const EntityRow& r : rows)
			for (const CDPoint& p : r.pts)
				d = std::min(d, p.x - (r.nKind == ETT_ARC ? r.dRadius : 0.0));
		return d;
	}
	static double MaxX(const std::vector<EntityRow>& rows)
	{
		double d = -1e300;
		for (const EntityRow& r : rows)
			for (const CDPoint& p : r.pts)
				d = std::max(d, p.x + (r.nKind == ETT_ARC ? r.dRadius : 0.0));
		return d;
	}
	static bool HasLine(const std::vector<EntityRow>& rows, CDPoint a, CDPoint b)
	{
		auto near = [](const CDPoint& p, const CDPoint& q) { return std::fabs(p.x - q.x) < 1e-9 && std::fabs(p.y - q.y) < 1e-9; };
		for (const EntityRow& r : rows)
			if (r.nKind == ETT_LINE && ((near(r.pts[0], a) && near(r.pts[1], b)) || (near(r.pts[0], b) && near(r.pts[1], a))))
				return true;
		return false;
	}
};
}  // namespace

TEST_F(DrawDanmyunAnchorTest, StartUnitPointsBackwardsAndTurnsWhenNotLeft)
{
	const CDPoint xy(1000.0, -250.0);
	const auto left = Unit(false, 1, xy);
	ASSERT_EQ(left.size(), 13u);  // three rectangles and the bar line
	EXPECT_DOUBLE_EQ(MaxX(left), 1000.0);
	EXPECT_DOUBLE_EQ(MinX(left), 930.0);
	EXPECT_TRUE(HasLine(left, CDPoint(1000, -180), CDPoint(980, -180)));  // the bearing plate's top
	EXPECT_TRUE(HasLine(left, CDPoint(940, -245), CDPoint(930, -245)));   // the bar end's top
	EXPECT_TRUE(HasLine(left, CDPoint(935, -250), CDPoint(1000, -250)));
	for (const EntityRow& r : left)
		EXPECT_EQ(r.sLayer, "ANCHOR-TEST");  // the caller's style

	const auto right = Unit(false, 0, xy);
	ASSERT_EQ(right.size(), left.size());
	EXPECT_DOUBLE_EQ(MinX(right), 1000.0);
	EXPECT_DOUBLE_EQ(MaxX(right), 1070.0);
	for (size_t i = 0; i < left.size(); ++i)
		for (size_t k = 0; k < 2; ++k)
		{
			EXPECT_NEAR(right[i].pts[k].x, 2000.0 - left[i].pts[k].x, 1e-9);
			EXPECT_NEAR(right[i].pts[k].y, left[i].pts[k].y, 1e-9);
		}
}

TEST_F(DrawDanmyunAnchorTest, EndUnitConeReachesBackAndMirrorsWhenAsked)
{
	Bridge()->SetTendonTensionEdgeDis(150.0);
	const CDPoint xy(-5000.0, -300.0);
	const auto plain = Unit(true, 0, xy);
	const auto lines = RowsOfKind(plain, ETT_LINE);
	const auto arcs = RowsOfKind(plain, ETT_ARC);
	EXPECT_EQ(lines.size(), 29u);
	ASSERT_EQ(arcs.size(), 4u);
	// The cone's far side lies 140 towards -x; the bar's axis runs from the
	// plate's recess out to the stressing-end edge distance.
	EXPECT_DOUBLE_EQ(MinX(plain), -5140.0);
	EXPECT_TRUE(HasLine(plain, CDPoint(-5140, -282.5), CDPoint(-5140, -317.5)));
	EXPECT_TRUE(HasLine(plain, CDPoint(-4996, -300), CDPoint(-4850, -300)));
	EXPECT_TRUE(HasLine(plain, CDPoint(-4931, -300), CDPoint(-4935, -325)));  // P26-P27
	const CDPoint centres[4] = {{-4990, -249.5}, {-4990, -350.5}, {-4939, -275}, {-4939, -325}};
	for (int i = 0; i < 4; ++i)
	{
		EXPECT_NEAR(arcs[i].pts[0].x, centres[i].x, 1e-9) << i;
		EXPECT_NEAR(arcs[i].pts[0].y, centres[i].y, 1e-9) << i;
		EXPECT_DOUBLE_EQ(arcs[i].dRadius, 4.0);
	}
	for (const EntityRow& r : plain)
		EXPECT_EQ(r.sLayer, "ANCHOR-TEST");

	// Mirrored: the cone reaches 140 towards +x, everything else turned about x = X.
	const auto mirrored = Unit(true, 1, xy);
	ASSERT_EQ(mirrored.size(), plain.size());
	EXPECT_DOUBLE_EQ(MaxX(mirrored), -4860.0);
	EXPECT_TRUE(HasLine(mirrored, CDPoint(-4860, -282.5), CDPoint(-4860, -317.5)));
	EXPECT_TRUE(HasLine(mirrored, CDPoint(-5004, -300), CDPoint(-5150, -300)));
	for (size_t i = 0; i < plain.size(); ++i)
		for (size_t k = 0; k < plain[i].pts.size(); ++k)
			EXPECT_NEAR(mirrored[i].pts[k].x, -10000.0 - plain[i].pts[k].x, 1e-9);
}

TEST_F(DrawDanmyunAnchorTest, NullDrawingDrawsNothing)
{
	CVelmoDrawDanmyun draw(DM());
	draw.DrawTensionBarStartUnit(nullptr, CDPoint(0, 0), 1);
	draw.DrawTensionBarEndUnit(nullptr, CDPoint(0, 0), 1);
	CVelmoDrawDanmyun noData(nullptr);
	CDavaro dom;
	noData.DrawTensionBarEndUnit(&dom, CDPoint(0, 0), 0);
	EXPECT_EQ(RowsOfKind(ListEntities(dom), ETT_LINE).size(), 29u);  // the bar's axis then ends at the anchor
}
