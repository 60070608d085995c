// Vertical stiffeners in plan: the positions drawn, the faces and their
// outlines on bridges running in different compass directions.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanMembers.h"
#include "VelmoData/crossmember/VBracing.h"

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

namespace
{
class DrawPyungVBracingSpliceTest : public CPlanMemberFixture
{
protected:
	CPlateBasicIndex* VBx(long nG)
	{
		for (CPlateBasicIndex* p : plan_members::CrossBx(Girder(nG)))
			if (p->GetStation() == kPlanVBracingSta)
				return p;
		return nullptr;
	}
};

TEST_F(DrawPyungVBracingSpliceTest, SplicePlatesAtBothGirders)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = VBx(1);
	ASSERT_NE(pBx, nullptr);
	CVBracing* pVB = pBx->GetSection()->GetVBracing();
	ASSERT_NE(pVB, nullptr);
	// The defaults: lap 100, outstand 200, thickness 15, C3 = C4 = 180.
	EXPECT_EQ(pVB->m_uL3, 100.0);
	EXPECT_EQ(pVB->m_uL4, 200.0);
	EXPECT_EQ(pVB->m_T, 15.0);
	EXPECT_EQ(pVB->m_C3, 180.0);
	EXPECT_EQ(pVB->m_C4, 180.0);
	// A cross beam draws no bracing splice.
	CDavaro cross;
	draw.DrawVStiffSpliceOnBx(&cross, BxAt(1, kPlanNoBracketSta), 1, 1);
	EXPECT_TRUE(cross.GetEttList().empty());
	// Start girder: the plate reaches from W1 - lap to W1 + outstand beyond
	// the web face, along the bracing (straight down the plan from girder 1
	// at y 1,500 to girder 2 at -1,500).
	CDavaro start;
	draw.DrawVStiffSpliceOnBx(&start, pBx, 1, 0);
	const std::vector<EntityRow> lines = RowsOfKind(ListEntities(start), ETT_LINE);
	ASSERT_EQ(lines.size(), 4u);
	double ymin = 1e300, ymax = -1e300;
	for (const EntityRow& r : lines)
		for (const CDPoint& p : r.pts)
		{
			ymin = std::min(ymin, p.y);
			ymax = std::max(ymax, p.y);
		}
	const double y0 = 1500.0 - kPlanWebThick / 2.0 - 150.0;
	EXPECT_NEAR(ymax, y0 + 100.0, 1e-6);
	EXPECT_NEAR(ymin, y0 - 200.0, 1e-6);
	// With the dimension the child arrives twice: the plate, then "T".
	CDavaro dim;
	draw.DrawVStiffSpliceOnBx(&dim, pBx, 1, 1);
	const std::vector<EntityRow> rows = ListEntities(dim);
	EXPECT_EQ(RowsOfKind(rows, ETT_LINE).size() > 4u, true);
	bool bT = false;
	for (const EntityRow& r : RowsOfKind(rows, ETT_TEXT))
		bT = bT || r.sText == "T";
	EXPECT_TRUE(bT);
	// End girder: the mirror plate at girder 2.
	CDavaro end;
	draw.DrawVStiffSpliceOnBx(&end, pBx, 0, 0);
	const std::vector<EntityRow> endLines = RowsOfKind(ListEntities(end), ETT_LINE);
	ASSERT_EQ(endLines.size(), 4u);
	for (const EntityRow& r : endLines)
		for (const CDPoint& p : r.pts)
			EXPECT_LT(p.y, -1000.0);
}

TEST_F(DrawPyungVBracingSpliceTest, CentreSpliceDimensions)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = VBx(1);
	const auto labels = [&](BOOL bSym) {
		pBx->GetSection()->GetVBracing()->m_bSymmetric = bSym;
		CDavaro dom;
		draw.DrawVBracingCenterSplice(&dom, pBx, 1);
		std::vector<std::string> v;
		for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_TEXT))
			if (r.sText == "C3" || r.sText == "C4")
				v.push_back(r.sText);
		return v;
	};
	EXPECT_EQ(labels(FALSE), (std::vector<std::string>{"C3", "C4"}));
	EXPECT_EQ(labels(TRUE), (std::vector<std::string>{"C3"}));
	// Without dimensions: four lines, 360 long across the middle.
	CDavaro plain;
	draw.DrawVBracingCenterSplice(&plain, pBx, 0);
	const std::vector<EntityRow> lines = RowsOfKind(ListEntities(plain), ETT_LINE);
	ASSERT_EQ(lines.size(), 4u);
	EXPECT_NEAR((lines[0].pts[1] - lines[0].pts[0]).GetLength(), 360.0, 1e-6);
}

// The end girder's plate lies along the bracing it joins, beside the
// stiffener face that the bracing meets, even where the next bay runs on
// at another angle.
TEST_F(DrawPyungVBracingSpliceTest, EndPlateFollowsItsOwnBayWhenTheNextBayTurns)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = VBx(0);
	CPlateBasicIndex* pNext = VBx(2);
	ASSERT_NE(pBx, nullptr);
	ASSERT_NE(pNext, nullptr);
	// The bay from girder 1 to girder 2 turns: its end moves 300 on.
	pNext->SetStation(kPlanVBracingSta + 300.0);
	CPlateBasicIndex* m = pBx->GetBxMatchByCrossBeam(Girder(1), 0);
	ASSERT_NE(m, nullptr);
	const CDPoint P0 = Girder(0)->GetXyGirderDis(kPlanVBracingSta, 0.0, CDPoint(0, 1));
	const CDPoint P1 = Girder(1)->GetXyGirderDis(m->GetStation(), 0.0, CDPoint(0, 1));
	const CDPoint u = (P1 - P0).Unit();
	ASSERT_GT(std::fabs(m->GetAngleSectionCrossVBracing().x), 0.05);  // the next bay is skewed
	CDavaro end;
	draw.DrawVStiffSpliceOnBx(&end, pBx, 0, 0);
	const std::vector<EntityRow> lines = RowsOfKind(ListEntities(end), ETT_LINE);
	ASSERT_EQ(lines.size(), 4u);
	double dAlong = 0.0;
	for (const EntityRow& r : lines)
	{
		const CDPoint d = r.pts[1] - r.pts[0];
		// Every edge runs along the bay or square to it.
		EXPECT_NEAR(std::fabs(d.x * u.y - d.y * u.x) * std::fabs(d.x * u.x + d.y * u.y), 0.0, 1e-6);
		dAlong = std::max(dAlong, std::fabs(d.x * u.x + d.y * u.y));
	}
	// Lap 100 + outstand 200 along the bay.
	EXPECT_NEAR(dAlong, 300.0, 1e-6);
	// The plate stands against the face-0 stiffener of girder 1 within the
	// stiffener's width (150) from the web face back towards girder 0.
	for (const EntityRow& r : lines)
		for (const CDPoint& p : r.pts)
		{
			const double s = (p - P1).x * u.x + (p - P1).y * u.y;
			EXPECT_LT(s, -kPlanWebThick / 2.0 - 150.0 + 100.0 + 1e-6);
			EXPECT_GT(s, -kPlanWebThick / 2.0 - 150.0 - 200.0 - 1e-6);
		}
}

// Bracing splices keep their distance from the girder line whatever way
// the bridge runs.
TEST(DrawPyungVBracingSpliceCompass, SameDistanceFromTheGirder)
{
	std::vector<double> dist;
	for (PlanLine eLine : {PlanLine::Straight, PlanLine::North, PlanLine::South})
	{
		CDataManage dm;
		PlanOptions opt;
		opt.eLine = eLine;
		MakePlanMemberBridge(dm, opt);
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(1);
		CPlateBasicIndex* pBx = nullptr;
		for (CPlateBasicIndex* p : plan_members::CrossBx(pGir))
			if (p->GetStation() == kPlanVBracingSta)
				pBx = p;
		ASSERT_NE(pBx, nullptr);
		CVelmoDrawPyung draw(&dm);
		CDavaro dom;
		draw.DrawVStiffSpliceOnBx(&dom, pBx, 1, 0);
		const CDPoint o = pGir->GetXyGirderDis(kPlanVBracingSta);
		double dMax = 0.0;
		for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
			for (const CDPoint& p : r.pts)
				dMax = std::max(dMax, (p - o).GetLength());
		dist.push_back(dMax);
	}
	ASSERT_EQ(dist.size(), 3u);
	EXPECT_GT(dist[0], 0.0);
	EXPECT_NEAR(dist[1], dist[0], 1e-6);
	EXPECT_NEAR(dist[2], dist[0], 1e-6);
}
}  // namespace
