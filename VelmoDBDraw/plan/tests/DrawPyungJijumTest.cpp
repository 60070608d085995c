// Support lines and factory joints in plan.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanFixture.h"

#include <cmath>

using namespace velmo_test;

namespace
{
class DrawPyungJijumTest : public CPlanFixture
{
protected:
	static std::vector<EntityRow> Lines(const CDavaro& dom) { return RowsOfKind(ListEntities(dom), ETT_LINE); }
};
}  // namespace

TEST_F(DrawPyungJijumTest, EverySupportHasItsLineAcrossTheSlab)
{
	CVelmoDrawPyung draw(DM());
	CDavaro three;
	draw.DrawAbutPierCenterLine(&three);
	const auto rows = Lines(three);
	ASSERT_EQ(rows.size(), 4u);
	for (size_t j = 0; j < rows.size(); ++j)
	{
		EXPECT_EQ(rows[j].sLayer, "OUTLINE");
		EXPECT_NEAR(rows[j].pts[0].x, kFixtureSupportSta[j], 1e-6);
		EXPECT_NEAR(rows[j].pts[1].x, kFixtureSupportSta[j], 1e-6);
		EXPECT_NEAR(std::fabs(rows[j].pts[0].y - rows[j].pts[1].y), 11500.0, 1e-6);
	}
	// The element stays set on the drawing: the next entity lands on its layer.
	EXPECT_EQ(three.LineTo(0, 0, 1, 0)->GetsLayer(), CString("OUTLINE"));

	Bridge()->m_nQtyJigan = 1;
	CDavaro one;
	draw.DrawAbutPierCenterLine(&one);
	EXPECT_EQ(one.GetEttCount(), 2);
}

TEST_F(DrawPyungJijumTest, TheBridgeEndsAndSpanLinesKeepTheCallersStyle)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	dom.SetLayer("CALLER", 5);
	draw.DrawCenterJijum(&dom, TRUE);
	draw.DrawCenterJijum(&dom, FALSE);
	draw.DrawJijumLine(&dom, -1);
	draw.DrawJijumLine(&dom, 0);
	EXPECT_EQ(dom.GetsLayer(), CString("CALLER"));
	EXPECT_EQ(dom.LineTo(0, 0, 1, 0)->GetsLayer(), CString("CALLER"));
	const auto rows = Lines(dom);
	ASSERT_EQ(rows.size(), 5u);
	struct Case
	{
		double dSta;
		const char* szLayer;
	};
	// Square to the alignment from the left to the right slab offset.
	const Case cases[] = {{9700.0, "CENTER"}, {9700.0 + 100600.0 + 110.0, "CENTER"}, {9700.0, "OUTLINE"},
	                      {9700.0 + 30000.0, "OUTLINE"}};
	for (size_t i = 0; i < 4; ++i)
	{
		EXPECT_EQ(rows[i].sLayer, cases[i].szLayer) << i;
		EXPECT_NEAR(rows[i].pts[0].x, cases[i].dSta, 1e-6) << i;
		EXPECT_NEAR(rows[i].pts[1].x, cases[i].dSta, 1e-6) << i;
		const CDPoint l = Girder(-1)->GetXyGirderDis(cases[i].dSta, kPlanSlabLeft);
		const CDPoint r = Girder(-1)->GetXyGirderDis(cases[i].dSta, kPlanSlabRight);
		EXPECT_NEAR(rows[i].pts[0].y, l.y, 1e-6) << i;
		EXPECT_NEAR(rows[i].pts[1].y, r.y, 1e-6) << i;
	}
}

TEST_F(DrawPyungJijumTest, OnASkewedBridgeTheEndAndSupportLinesRunAlongTheSkew)
{
	PlanOptions opt;
	opt.dSkewDeg = 60.0;
	Make(opt);
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawCenterJijum(&dom, TRUE);
	draw.DrawCenterJijum(&dom, FALSE);
	draw.DrawAbutPierCenterLine(&dom);
	const auto rows = Lines(dom);
	ASSERT_EQ(rows.size(), 6u);
	// Where each line crosses the road centre (y 0 on this plan): the bridge
	// start and end stations, then the four supports.
	const double sta[6] = {Bridge()->GetStationBridgeStt(), Bridge()->GetStationBridgeEnd(), kFixtureSupportSta[0],
	                       kFixtureSupportSta[1], kFixtureSupportSta[2], kFixtureSupportSta[3]};
	for (size_t i = 0; i < rows.size(); ++i)
	{
		const CDPoint a = rows[i].pts[0], b = rows[i].pts[1];
		// From the left slab edge (y 5,700) to the right one (y -5,800).
		EXPECT_NEAR(a.y, -kPlanSlabLeft, 1e-6) << i;
		EXPECT_NEAR(b.y, -kPlanSlabRight, 1e-6) << i;
		// 60 degrees to the road: 11,500 across is 11,500 / tan 60 along.
		EXPECT_NEAR(a.x - b.x, 11500.0 / std::sqrt(3.0), 1e-3) << i;
		EXPECT_NEAR(a.x + (b.x - a.x) * a.y / (a.y - b.y), sta[i], 1e-3) << i;
	}
}

TEST_F(DrawPyungJijumTest, FactoryJointsAreBandsAcrossThePlateThatBegins)
{
	// A web joint on girder 1 as well.
	AddFixtureBx(Girder(1), 30500.0, BX_WEB);
	CVelmoDrawPyung draw(DM());
	struct Case
	{
		BOOL bWeb, bUpper;
		long nColor;
		size_t nCount;
	};
	const Case cases[] = {{FALSE, TRUE, 3, 8}, {FALSE, FALSE, 5, 0}, {TRUE, TRUE, 2, 1}};
	for (const Case& c : cases)
	{
		CDavaro dom;
		if (c.bWeb)
			draw.DrawFactJoinWebPyung(&dom, TRUE);
		else
			draw.DrawFactJoinPyung(&dom, c.bUpper, TRUE);
		const auto rows = ListEntities(dom);
		ASSERT_EQ(rows.size(), c.nCount) << c.nColor;
		for (const EntityRow& r : rows)
		{
			EXPECT_EQ(r.nKind, ETT_SOLID);
			EXPECT_EQ(r.nColor, c.nColor);
		}
	}
	// The 400-to-500 joint's band spans the 500 plate and is 200 long.
	CDavaro band;
	draw.DrawFactJointOnBx(&band, BxAt(0, kPlanJointWiden), TRUE, TRUE);
	auto rows = ListEntities(band);
	ASSERT_EQ(rows.size(), 1u);
	const auto& p = rows[0].pts;
	EXPECT_NEAR((p[1] - p[0]).GetLength(), 500.0, 1e-6);
	EXPECT_NEAR((p[3] - p[0]).GetLength(), 200.0, 1e-6);
	EXPECT_NEAR(std::fabs(p[0].x - kPlanJointWiden), 100.0, 1e-6);
	// The narrowing joint's band spans the 400 plate after it; a line when not filled.
	CDavaro line;
	draw.DrawFactJointOnBx(&line, BxAt(0, kPlanJointNarrow), TRUE, FALSE);
	rows = ListEntities(line);
	ASSERT_EQ(rows.size(), 1u);
	EXPECT_EQ(rows[0].nKind, ETT_LINE);
	EXPECT_NEAR((rows[0].pts[1] - rows[0].pts[0]).GetLength(), 400.0, 1e-6);
}
