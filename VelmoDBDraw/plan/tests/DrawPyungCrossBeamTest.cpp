// Cross-member centre lines in plan.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanMembers.h"

using namespace velmo_test;

namespace
{
class DrawPyungCrossBeamTest : public CPlanMemberFixture
{
protected:
	std::vector<CPlateBasicIndex*> Cross(long nG) { return plan_members::CrossBx(Girder(nG)); }
};

TEST_F(DrawPyungCrossBeamTest, CentreLinesOfValidColumns)
{
	CVelmoDrawPyung draw(DM());
	// The bridge's check leaves out the columns on the supports: the three
	// general columns of each of the three girder pairs remain.
	CDavaro all;
	draw.DrawCRBeamCLTotalGirder(&all);
	const std::vector<EntityRow> lines = RowsOfKind(ListEntities(all), ETT_LINE);
	ASSERT_EQ(lines.size(), 9u);
	for (const EntityRow& r : lines)
	{
		EXPECT_NEAR(r.pts[0].x, r.pts[1].x, 1e-6) << "square cross members";
		EXPECT_NEAR(std::fabs(r.pts[0].y - r.pts[1].y), 3000.0, 1e-6);
	}
	// The range form draws every position with a strict partner.
	const std::vector<CPlateBasicIndex*> c = Cross(1);
	CDavaro range;
	draw.DrawCRBeamCLWithenBx(&range, c.front(), c.back());
	EXPECT_EQ(RowsOfKind(ListEntities(range), ETT_LINE).size(), c.size());
	// The last girder starts none.
	CDavaro last;
	draw.DrawCRBeamCLWithenBx(&last, Cross(3).front(), Cross(3).back());
	EXPECT_TRUE(RowsOfKind(ListEntities(last), ETT_LINE).empty());
}

TEST_F(DrawPyungCrossBeamTest, GeneralTypeThreeIsARectangle)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(0, kPlanNoBracketSta);
	pBx->GetSection()->SetenType(3);
	CDavaro dom;
	draw.DrawCRBeamCLTotalGirder(&dom);
	const std::vector<EntityRow> lines = RowsOfKind(ListEntities(dom), ETT_LINE);
	ASSERT_EQ(lines.size(), 9u + 3u);
	// The four sides around the column at 25,000 of girders 0 and 1 (y
	// 4,500 and 1,500 on this plan), on
	// the layer of element 40, 100 wide along the alignment.
	long nRect = 0;
	std::string sLayer;
	for (const EntityRow& r : lines)
		if (std::fabs(r.pts[0].x - kPlanNoBracketSta) <= 50.0 + 1e-6 && r.pts[0].y > 1000.0 && r.pts[1].y > 1000.0)
		{
			if (nRect == 0)
				sLayer = r.sLayer;
			++nRect;
			EXPECT_EQ(r.sLayer, sLayer);
			for (const CDPoint& p : r.pts)
				EXPECT_NEAR(std::fabs(p.x - kPlanNoBracketSta), 50.0, 1e-6);
		}
	EXPECT_EQ(nRect, 4);
	EXPECT_NE(sLayer, lines.back().sLayer) << "the centre lines keep their own layer";
}
}  // namespace
