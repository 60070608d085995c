// The plan drawer's marks, its rotation angle and its statelessness.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanFixture.h"

#include <cmath>

using namespace velmo_test;

namespace
{
class DrawPyungTest : public CPlanFixture
{
};
}  // namespace

TEST_F(DrawPyungTest, TheRotationLaysTheGirderChordAlongPlusX)
{
	struct Case
	{
		PlanLine eLine;
		double dExpected;
	};
	const Case cases[] = {{PlanLine::Straight, -0.0}, {PlanLine::South, -3.0 * M_PI / 2.0}, {PlanLine::North, -M_PI / 2.0}};
	for (const Case& c : cases)
	{
		Make(PlanOptions{90.0, false, c.eLine, false});
		CVelmoDrawPyung draw(DM());
		const double a = draw.GetRotateAnglePyung(FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER));
		EXPECT_NEAR(a, c.dExpected, 1e-9) << static_cast<int>(c.eLine);
		if (c.dExpected == 0.0)
		{
			EXPECT_TRUE(std::signbit(a)) << "no turn is -0.0";
		}
		EXPECT_GT(a, -2.0 * M_PI);
		EXPECT_LE(a, 0.0);
	}
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(0, 25000.0);
	const double a = draw.GetRotateAnglePyung(pBx, pBx);
	EXPECT_EQ(a, 0.0);
	EXPECT_TRUE(std::signbit(a));
}

TEST_F(DrawPyungTest, TheVerticalStiffenerMarkIsACircleOnTheStiffener)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawPyungVStiffPosMark(&dom, 0, 0);
	const std::vector<EntityRow> rows = ListEntities(dom);
	ASSERT_EQ(rows.size(), 1u);
	EXPECT_EQ(rows[0].nKind, ETT_ARC);
	EXPECT_DOUBLE_EQ(rows[0].dRadius, 600.0);
	EXPECT_EQ(rows[0].nColor, 2);
	const CDPoint c = Girder(0)->GetXyGirderDis(kPlanVStiffSta[0]);
	EXPECT_NEAR(rows[0].pts[0].x, c.x, 1e-6);
	EXPECT_NEAR(rows[0].pts[0].y, c.y, 1e-6);

	CDavaro third;
	draw.DrawPyungVStiffPosMark(&third, 0, 2);
	ASSERT_EQ(third.GetEttCount(), 1);
	EXPECT_NEAR(ListEntities(third)[0].pts[0].x, kPlanVStiffSta[2], 1e-6);

	CDavaro past;
	draw.DrawPyungVStiffPosMark(&past, 0, static_cast<long>(std::size(kPlanVStiffSta)));
	EXPECT_EQ(past.GetEttCount(), 0);
}

TEST_F(DrawPyungTest, TheCrossBeamMarkIsABandFromGirderToGirder)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawPyungCrossBeamMark(&dom, BxAt(0, 25000.0));
	const std::vector<EntityRow> rows = ListEntities(dom);
	ASSERT_EQ(rows.size(), 1u);
	EXPECT_EQ(rows[0].nKind, ETT_SOLID);
	EXPECT_EQ(rows[0].nColor, 2);
	const CDPoint p1 = Girder(0)->GetXyGirderDis(25000.0), p2 = Girder(1)->GetXyGirderDis(25000.0);
	const CDPoint u = (p2 - p1).Unit(), n(100.0 * u.y, -100.0 * u.x);
	const CDPoint expected[4] = {p1 + n, p1 - n, p2 - n, p2 + n};
	for (int i = 0; i < 4; ++i)
	{
		EXPECT_NEAR(rows[0].pts[i].x, expected[i].x, 1e-6) << i;
		EXPECT_NEAR(rows[0].pts[i].y, expected[i].y, 1e-6) << i;
	}
	EXPECT_NEAR((rows[0].pts[0] - rows[0].pts[1]).GetLength(), 200.0, 1e-9);

	CDavaro last, none;
	draw.DrawPyungCrossBeamMark(&last, BxAt(3, 25000.0));
	draw.DrawPyungCrossBeamMark(&none, nullptr);
	EXPECT_EQ(last.GetEttCount(), 0);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DrawPyungTest, TwoDrawersOnOneRootDrawTheSamePlan)
{
	const auto plan = [this](CDavaro& dom) {
		CVelmoDrawPyung draw(DM());
		draw.DrawCenterLineEachGiderPyung(&dom, TRUE, 0);
		draw.DrawSlabTotal(&dom);
		draw.DrawGirder(&dom, TRUE, 0);
		draw.DrawCenterJijum(&dom, TRUE);
		draw.DrawCenterJijum(&dom, FALSE);
		draw.DrawAbutPierCenterLine(&dom);
		draw.DrawFactJoinPyung(&dom, TRUE, TRUE);
	};
	CDavaro a, b;
	plan(a);
	plan(b);
	const std::vector<EntityRow> ra = ListEntities(a), rb = ListEntities(b);
	ASSERT_EQ(ra.size(), rb.size());
	ASSERT_GT(ra.size(), 100u);
	for (size_t i = 0; i < ra.size(); ++i)
	{
		EXPECT_EQ(ra[i].nKind, rb[i].nKind);
		EXPECT_EQ(ra[i].sLayer, rb[i].sLayer);
		ASSERT_EQ(ra[i].pts.size(), rb[i].pts.size());
		for (size_t k = 0; k < ra[i].pts.size(); ++k)
			EXPECT_TRUE(ra[i].pts[k] == rb[i].pts[k]) << i;
	}
	EXPECT_EQ(CVelmoDrawPyung::IsInputDomRotate(), CVelmoDrawPyung::m_InputDomRotate);
}

// The input steps' whole plan is turned so that the bridge chord runs along
// +x with the start on the left: a bridge running due north shows the very
// plan of the same bridge running east, whatever layers the step asks for
// (types outside those of the steps too).  The span and support-angle
// steps (types 0 and 1) are left out: their span information carries the
// true plane coordinates, whose texts and so whose leader runs differ.
TEST_F(DrawPyungTest, TheWholePlanOfANorthwardBridgeIsTurnedToRunEast)
{
	for (long nType : {2L, 5L, 6L, 8L, 9L, -1L})
	{
		Make(PlanOptions{90.0, false, PlanLine::Straight, false});
		CDavaro east;
		CVelmoDrawPyung(DM()).DrawPyung(&east, nType, 1);
		const std::vector<EntityRow> e = ListEntities(east);
		Make(PlanOptions{90.0, false, PlanLine::North, false});
		CDavaro north;
		CVelmoDrawPyung(DM()).DrawPyung(&north, nType, 1);
		const std::vector<EntityRow> n = ListEntities(north);
		ASSERT_FALSE(e.empty()) << nType;
		ASSERT_EQ(e.size(), n.size()) << nType;
		double dWorst = 0.0;
		for (size_t i = 0; i < e.size(); ++i)
		{
			ASSERT_EQ(e[i].nKind, n[i].nKind) << nType << " entity " << i;
			ASSERT_EQ(e[i].pts.size(), n[i].pts.size()) << nType << " entity " << i;
			for (size_t k = 0; k < e[i].pts.size(); ++k)
				dWorst = std::max(dWorst, (e[i].pts[k] - n[i].pts[k]).GetLength());
		}
		EXPECT_LT(dWorst, 1e-3) << nType;
		north.SetCalcExtRect();
		const CDRect r = north.GetExtRect();
		EXPECT_GT(r.right - r.left, r.bottom - r.top) << nType;
	}
}
