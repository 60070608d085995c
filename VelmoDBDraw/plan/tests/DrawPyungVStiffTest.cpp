// Vertical stiffeners in plan: the positions drawn, the faces and their
// outlines on bridges running in different compass directions.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanMembers.h"

#include <algorithm>
#include <cmath>

using namespace velmo_test;

namespace
{
class DrawPyungVStiffTest : public CPlanMemberFixture
{
protected:
	// Stiffener outlines are four-line paths: the count of faces drawn.
	static size_t Faces(const CDavaro& dom) { return RowsOfKind(ListEntities(dom), ETT_LINE).size() / 4; }
};

TEST_F(DrawPyungVStiffTest, PositionsAndFaces)
{
	CVelmoDrawPyung draw(DM());
	// Girder 1: seven stiffener positions and the three general cross
	// members (supports left out), two faces each.
	CDavaro g1;
	draw.DrawVStiffWithenBx(&g1, FirstBx(1, BX_STT_GIRDER), nullptr);
	EXPECT_EQ(Faces(g1), 2u * (7 + 3));
	CDavaro all;
	draw.DrawVStiff(&all, nullptr, nullptr);
	EXPECT_EQ(Faces(all), 2u * (7 + 3) * kFixtureGirders);
	// A support Bx is never a vertical stiffener here.
	CDavaro support;
	draw.DrawVStiffWithenBx(&support, BxAt(1, 40000.0), BxAt(1, 40000.0));
	EXPECT_TRUE(support.GetEttList().empty());
	// A face of thickness 0 leaves only the other face.
	CPlateBasicIndex* pBx = BxAt(1, 15000.0);
	pBx->GetSection()->GetVStiff()->m_dThick[0] = 0.0;
	CDavaro half;
	draw.DrawVStiffOnBx(&half, pBx, 0, 0);
	EXPECT_EQ(Faces(half), 1u);
	// Two positions 30 apart: each call draws both.
	CDavaro lone;
	draw.DrawVStiffOnBx(&lone, BxAt(1, 20000.0), 0, 0);
	EXPECT_EQ(Faces(lone), 2u);
	// With the gusset range and no gusset at a stiffener (500 either side)
	// no other position is near 20,000.
	CDavaro wide;
	draw.DrawVStiffOnBx(&wide, BxAt(1, 20000.0), 1, 0);
	EXPECT_EQ(Faces(wide), 2u);
}

TEST_F(DrawPyungVStiffTest, CloseStiffenersAreDrawnByBothCalls)
{
	CPlateGirderApp* pGir = Girder(1);
	AddFixtureBx(pGir, 20030.0, BX_VSTIFF);
	pGir->SetLKPOS(LK_VSTIFF);
	pGir->MakeVStiffSection(static_cast<long>(std::size(kPlanVStiffSta)) + 1);
	pGir->SetPOSAndEachPointer();
	for (long i = 0; i < pGir->GetQtyVStiffSectionTotal(); ++i)
	{
		CSection* pSec = static_cast<CSection*>(pGir->m_VStiffSectionArr.GetAt(i));
		pSec->SetenType(CSection::SECTION_B);
		pSec->SetenDetType(CSection::SECDET_VSTIFF);
	}
	CVelmoDrawPyung draw(DM());
	CDavaro a, b;
	draw.DrawVStiffOnBx(&a, BxAt(1, 20000.0), 0, 0);
	draw.DrawVStiffOnBx(&b, BxAt(1, 20030.0), 0, 0);
	EXPECT_EQ(Faces(a), 4u);
	EXPECT_EQ(Faces(b), 4u);
	// The gusset-less gusset range (500) also reaches both.
	CDavaro wide;
	draw.DrawVStiffOnBx(&wide, BxAt(1, 20000.0), 1, 0);
	EXPECT_EQ(Faces(wide), 4u);
}

// The outlines on the straight bridge, due north and due south are the
// same figure turned with the plan.
TEST(DrawPyungVStiffCompass, SameOutlineWhateverTheDirection)
{
	struct Case
	{
		PlanLine eLine;
		double dTurn;  // the plan's turn from the bridge along +x
	};
	const Case cases[] = {{PlanLine::Straight, 0.0}, {PlanLine::North, M_PI / 2.0}, {PlanLine::South, -M_PI / 2.0}};
	std::vector<std::vector<CDPoint>> figures;
	for (const Case& c : cases)
	{
		CDataManage dm;
		PlanOptions opt;
		opt.eLine = c.eLine;
		MakePlanMemberBridge(dm, opt);
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
		CPlateBasicIndex* pBx = pGir->GetBxByStation(20000.0, BX_VSTIFF);
		ASSERT_NE(pBx, nullptr);
		CVelmoDrawPyung draw(&dm);
		CDavaro dom;
		draw.DrawVStiffOnBx(&dom, pBx, 0, 0);
		const CDPoint o = pGir->GetXyGirderDis(20000.0);
		std::vector<CDPoint> pts;
		for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
			for (const CDPoint& p : r.pts)
			{
				// Back into the frame of the bridge along +x.
				const CDPoint d = p - o;
				pts.emplace_back(d.x * std::cos(-c.dTurn) - d.y * std::sin(-c.dTurn),
				                 d.x * std::sin(-c.dTurn) + d.y * std::cos(-c.dTurn));
			}
		ASSERT_EQ(pts.size(), 16u);
		figures.push_back(pts);
	}
	for (size_t k = 1; k < figures.size(); ++k)
		for (size_t i = 0; i < figures[0].size(); ++i)
			EXPECT_NEAR((figures[k][i] - figures[0][i]).GetLength(), 0.0, 1e-6) << k << " " << i;
	// The right face (thickness 12) reaches 150 beyond the web face.
	double ymin = 0.0;
	for (const CDPoint& p : figures[0])
		ymin = std::min(ymin, p.y);
	EXPECT_NEAR(ymin, -(kPlanWebThick / 2.0 + 150.0), 1e-6);
}
}  // namespace
