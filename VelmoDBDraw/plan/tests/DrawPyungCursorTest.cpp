// The input plan's cursor and the marks of the stretch being edited.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanFixture.h"

#include <cmath>

using namespace velmo_test;

namespace
{
constexpr double kCursorHalfPi = 1.5707963267948966;

class DrawPyungCursorTest : public CPlanFixture
{
protected:
	static long Cursors(const CDavaro& dom)
	{
		long n = 0;
		for (const auto& p : dom.GetEttList())
			n += p->m_bCursor ? 1 : 0;
		return n;
	}
};
}  // namespace

TEST_F(DrawPyungCursorTest, TheCursorStandsOnTheGirderAcrossIt)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.SetCursorPosition(0, -1.0, 30000.0, &dom, TRUE, 40.0, 2, 0);
	EXPECT_EQ(Cursors(dom), 2);
	EXPECT_EQ(dom.GetEttCount(), 2);
	const CDPoint p = Girder(0)->GetXyGirderDis(30000.0);
	EXPECT_NEAR(dom.GetCursorPoint().x, p.x, 1e-6);
	EXPECT_NEAR(dom.GetCursorPoint().y, p.y, 1e-6);
	EXPECT_NEAR(dom.GetCursorAngle(), kCursorHalfPi, 1e-9);

	// A second call replaces the cursor; the marks come with dStaStt 0.
	draw.SetCursorPosition(0, 0.0, 30000.0, &dom, TRUE, 40.0, 2, 0);
	EXPECT_EQ(Cursors(dom), 2);
	EXPECT_GT(dom.GetEttCount(), 2);

	// A null drawing does nothing; an out-of-range girder uses the
	// centre-line girder.
	draw.SetCursorPosition(0, 0.0, 30000.0, nullptr, TRUE, 40.0, 2, 0);
	CDavaro cen;
	draw.SetCursorPosition(99, -1.0, 30000.0, &cen, TRUE, 40.0, 2, 0);
	const CDPoint c = Girder(-1)->GetXyGirderDis(30000.0);
	EXPECT_NEAR(cen.GetCursorPoint().y, c.y, 1e-6);
}

TEST_F(DrawPyungCursorTest, TheBoxIsOneClosedPolylineReachingBeyondTheWiderFlange)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.SetCursorPosition(0, 10000.0, 30000.0, &dom, TRUE, 40.0, 2, 0);
	const auto polys = RowsOfKind(ListEntities(dom), ETT_POLYLINE);
	ASSERT_EQ(polys.size(), 1u);
	const auto* p = static_cast<const CObPolyLine*>(dom.GetEttList().back().get());
	EXPECT_TRUE(p->m_bClosed);
	EXPECT_DOUBLE_EQ(p->m_dWidth, 40.0);
	// Upper 400, lower 500 wide: H = 250 + 250 = 500 about the girder line.
	const double y0 = Girder(0)->GetXyGirderDis(10000.0).y;
	ASSERT_EQ(polys[0].pts.size(), 4u);
	EXPECT_NEAR(polys[0].pts[0].x, 10000.0, 1e-6);
	EXPECT_NEAR(std::fabs(polys[0].pts[0].y - y0), 500.0, 1e-6);
	EXPECT_NEAR(polys[0].pts[2].x, 30000.0, 1e-6);
	EXPECT_EQ(polys[0].nColor, 0);
}

TEST_F(DrawPyungCursorTest, CrossLinesAndArrowsTakeTheirSidesAndColours)
{
	CVelmoDrawPyung draw(DM());
	{
		CDavaro dom;
		draw.SetCursorPosition(0, 10000.0, 30000.0, &dom, TRUE, 150.0, 0, -1);
		const auto polys = RowsOfKind(ListEntities(dom), ETT_POLYLINE);
		ASSERT_EQ(polys.size(), 2u);
		EXPECT_NE(polys[0].nColor, 6);
		EXPECT_EQ(polys[1].nColor, 6);
		EXPECT_NEAR(polys[0].pts[0].x, 10000.0, 1e-6);
		EXPECT_NEAR(polys[1].pts[0].x, 30000.0, 1e-6);
	}
	const double y0 = Girder(0)->GetXyGirderDis(10000.0).y;
	struct Case
	{
		long nType;
		double dSide;  // +1: the shafts lie at larger y (left of +x)
	} cases[] = {{-1, 1.0}, {1, -1.0}, {7, -1.0}};
	for (const Case& c : cases)
	{
		CDavaro dom;
		const double t = 100.0;
		draw.SetCursorPosition(0, 10000.0, 30000.0, &dom, TRUE, t, c.nType, 2);
		const auto rows = ListEntities(dom);
		const auto shafts = RowsOfKind(rows, ETT_POLYLINE);
		const auto heads = RowsOfKind(rows, ETT_SOLID);
		ASSERT_EQ(shafts.size(), 2u) << c.nType;
		ASSERT_EQ(heads.size(), 2u) << c.nType;
		// Shafts from 1,000 to 500 off the girder line.
		EXPECT_NEAR((shafts[0].pts[0].y - y0) * c.dSide, 1000.0, 1e-6) << c.nType;
		EXPECT_NEAR((shafts[0].pts[1].y - y0) * c.dSide, 500.0, 1e-6) << c.nType;
		EXPECT_EQ(shafts[0].nColor, 2);
		// The head: tip dThick inside the shaft's end, equilateral of side 2 dThick.
		const auto& h = heads[0].pts;
		EXPECT_NEAR((h[0].y - y0) * c.dSide, 500.0 - t, 1e-6);
		const double side1 = std::hypot(h[1].x - h[0].x, h[1].y - h[0].y);
		const double side2 = std::hypot(h[2].x - h[1].x, h[2].y - h[1].y);
		EXPECT_NEAR(side1, 2 * t, 1e-6);
		EXPECT_NEAR(side2, 2 * t, 1e-6);
	}
}

TEST_F(DrawPyungCursorTest, OnANorthwardBridgeTheMarksTurnWithThePlan)
{
	PlanOptions opt;
	opt.eLine = PlanLine::North;
	Make(opt);
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.SetCursorPosition(0, 10000.0, 30000.0, &dom, TRUE, 40.0, 2, 0);
	// Turned by -90 degrees: the stations run along +x again.
	EXPECT_NEAR(dom.GetCursorPoint().x, 30000.0, 1e-6);
	EXPECT_NEAR(dom.GetCursorAngle(), kCursorHalfPi, 1e-9);
	const auto polys = RowsOfKind(ListEntities(dom), ETT_POLYLINE);
	ASSERT_EQ(polys.size(), 1u);
	EXPECT_NEAR(polys[0].pts[0].x, 10000.0, 1e-6);
}
