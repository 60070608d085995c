// Sole plates of the bearings in plan.
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoData/bridge/Shoe.h"

#include "VelmoDBDraw/tests/PlanFixture.h"

#include <algorithm>
#include <cmath>

using namespace velmo_test;

namespace
{
class DrawDanmyunShoeTest : public CPlanFixture
{
protected:
	void SetUp() override
	{
		CPlanFixture::SetUp();
		for (long nG = 0; nG < 4; ++nG)
			for (long k = 0; k < 4; ++k)
			{
				CShoe* p = Girder(nG)->GetShoe(k);
				p->SetSolePlate_W(400.0);
				p->SetSolePlate_W2(50.0);
				p->SetSolePlate_H(300.0);
				p->SetSolePlate_H2(25.0);
			}
	}
};
}  // namespace

TEST_F(DrawDanmyunShoeTest, ThePlanSolePlateIsSplitAlongTheSupportLine)
{
	CVelmoDrawDanmyun draw(DM());
	CPlateBasicIndex* pBx = Girder(0)->GetBxOnJijum(1);
	ASSERT_NE(pBx, nullptr);
	CDavaro dom;
	draw.DrawPlanSolePlateBx(&dom, pBx, 0, 1, 1);
	const auto lines = RowsOfKind(ListEntities(dom), ETT_LINE);
	ASSERT_EQ(lines.size(), 6u);
	// 500 along, 350 across, about the girder point on the support.
	const CDPoint c = Girder(0)->GetXyGirderDis(pBx->GetStation());
	double xlo = 1e18, xhi = -1e18, ylo = 1e18, yhi = -1e18;
	for (const auto& l : lines)
		for (const CDPoint& p : l.pts)
		{
			xlo = std::min(xlo, p.x);
			xhi = std::max(xhi, p.x);
			ylo = std::min(ylo, p.y);
			yhi = std::max(yhi, p.y);
		}
	EXPECT_NEAR(xlo, c.x - 250.0, 1e-6);
	EXPECT_NEAR(xhi, c.x + 250.0, 1e-6);
	EXPECT_NEAR(ylo, c.y - 175.0, 1e-6);
	EXPECT_NEAR(yhi, c.y + 175.0, 1e-6);
	// Each half starts and ends on the support line.
	EXPECT_NEAR(lines[0].pts[0].x, c.x, 1e-6);
	EXPECT_NEAR(lines[2].pts[1].x, c.x, 1e-6);

	// The lower half only: two halves of two lines.
	CDavaro lower;
	draw.DrawPlanSolePlateBx(&lower, pBx, 1, 1, 1);
	EXPECT_EQ(lower.GetEttCount(), 4);

	// Nothing at a Bx that is not a support.
	CDavaro none;
	CPlateBxFinder f(Girder(0));
	CPlateBasicIndex* pVStiff = f.GetBxFirst(BX_VSTIFF);
	ASSERT_NE(pVStiff, nullptr);
	ASSERT_FALSE(pVStiff->IsJijum());
	draw.DrawPlanSolePlateBx(&none, pVStiff, 0, 1, 1);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DrawDanmyunShoeTest, ThePlanDrawsSolePlatesOnlyAtSupportCrossBeams)
{
	CVelmoDrawPyung draw(DM());
	CDavaro none;
	draw.DrawSolePlate(&none, nullptr, FirstBx(0, BX_END_GIRDER), 0, 0, 0, 0);
	EXPECT_EQ(none.GetEttCount(), 0);
	CDavaro dom;
	draw.DrawSolePlate(&dom, FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER), 0, 0, 0, 0);
	// Cross beams stand at the four supports and three more places.
	EXPECT_EQ(RowsOfKind(ListEntities(dom), ETT_LINE).size(), 4u * 6u);
}
