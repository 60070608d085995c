// Sole plates of the bearings in plan.
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/bridge/SlabApp.h"

#include <Trasso/LineInfo.h>

#include "VelmoDBDraw/tests/PlanFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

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

TEST_F(DrawDanmyunShoeTest, TheSolePlateFlagsTrimTheRange)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pS1 = Girder(0)->GetBxOnJijum(1);
	CPlateBasicIndex* pS2 = Girder(0)->GetBxOnJijum(2);
	// The stiffener at 70,500, between the cross beam at 60,000 and support 2.
	CPlateBasicIndex* pMid = Girder(0)->GetBxByStationDir(65000.0, 1, BX_VSTIFF);
	ASSERT_NE(pS1, nullptr);
	ASSERT_NE(pS2, nullptr);
	ASSERT_NE(pMid, nullptr);
	ASSERT_NEAR(pMid->GetStation(), 70500.0, 1e-6);
	struct Case
	{
		CPlateBasicIndex* pStt;
		CPlateBasicIndex* pEnd;
		int bSkipFirst, bEndStation;
		size_t nPlates;
	} cases[] = {
	    {pS1, pS2, 0, 0, 2},  // supports 1 and 2
	    {pS1, pS2, 1, 0, 1},  // the first passed over
	    {pS1, pS2, 0, 1, 1},  // the end station left out
	    // From 70,500 the last cross beam before support 2 stands at 60,000,
	    // before the range: nothing, and never the supports past the range.
	    {pMid, pS2, 0, 1, 0},
	    {pMid, pS2, 0, 0, 1},
	};
	for (const Case& c : cases)
	{
		CDavaro dom;
		draw.DrawSolePlate(&dom, c.pStt, c.pEnd, 0, 0, c.bSkipFirst, c.bEndStation);
		EXPECT_EQ(RowsOfKind(ListEntities(dom), ETT_LINE).size(), c.nPlates * 6u)
		    << c.pStt->GetStation() << " skip " << c.bSkipFirst << " end " << c.bEndStation;
	}
}

// ---- sole plate and bearing block details

namespace
{
class DrawDanmyunShoeDetailTest : public DrawDanmyunShoeTest
{
protected:
	CShoe* Shoe() { return Girder(1)->GetShoe(1); }
	CPlateBasicIndex* Bx() { return Girder(1)->GetBxOnJijum(1); }
	static std::multiset<std::string> Texts(const CDavaro& dom)
	{
		std::multiset<std::string> t;
		for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_TEXT))
			t.insert(r.sText);
		return t;
	}
	static CDRect Extent(CDavaro& dom)
	{
		dom.SetCalcExtRect();
		return dom.GetExtRect();
	}
};

TEST_F(DrawDanmyunShoeDetailTest, SideViewTaperedToTheGradeOrLevel)
{
	CVelmoDrawDanmyun draw(DM());
	CShoe* p = Shoe();
	p->SetSolePlate_T(40.0);
	const double S = Girder(1)->GetGiulJongDanShoe(Bx());
	// The level flag: a rectangle and no grade arrow.
	p->SetbLevelApply(1);
	CDavaro level;
	draw.DrawSolePlateSideDetail(&level, Bx(), 1, 1);
	for (const EntityRow& r : RowsOfKind(ListEntities(level), ETT_LINE))
		for (const CDPoint& q : r.pts)
			EXPECT_TRUE(std::fabs(q.y) < 1e-9 || std::fabs(q.y - 40.0) < 1e-9) << q.y;
	CDavaro levelDim;
	draw.DimSolePlateSide(&levelDim, Bx(), 1, 1, 1);
	for (const std::string& t : Texts(levelDim))
		EXPECT_EQ(t.find("S"), std::string::npos) << t;
	// Tapered: the end thicknesses sH1 -/+ S L / 2 (L = 500).
	p->SetbLevelApply(0);
	CDavaro side;
	draw.DrawSolePlateSideDetail(&side, Bx(), 1, 1);
	const std::vector<EntityRow> lines = RowsOfKind(ListEntities(side), ETT_LINE);
	ASSERT_EQ(lines.size(), 4u);
	EXPECT_NEAR(lines[1].pts[1].y, 40.0 - S * 250.0, 1e-9);
	EXPECT_NEAR(lines[2].pts[1].y, 40.0 + S * 250.0, 1e-9);
	CDavaro values, labels;
	draw.DimSolePlateSide(&values, Bx(), 1, 1, 1);
	draw.DimSolePlateSide(&labels, Bx(), 0, 1, 1);
	CString s;
	s.Format("S = %.4f(%%)", S * 100.0);
	EXPECT_EQ(Texts(values).count(s.GetString()), 1u);
	EXPECT_EQ(Texts(labels).count("S(%)"), 1u);
	for (const char* t : {"T1", "T2", "T"})
		EXPECT_EQ(Texts(labels).count(t), 1u) << t;
	// The centre thickness dimension's extension lines leave the plate
	// itself (no extension-line offset): one starts at (0, sH1).
	long nAtPlate = 0;
	for (const EntityRow& r : RowsOfKind(ListEntities(labels), ETT_LINE))
		for (const CDPoint& q : r.pts)
			if (std::fabs(q.x) < 1e-6 && std::fabs(q.y - 40.0) < 1e-6)
				++nAtPlate;
	EXPECT_GE(nAtPlate, 1);
}

TEST_F(DrawDanmyunShoeDetailTest, PlanOfADiagonalPlate)
{
	CVelmoDrawDanmyun draw(DM());
	CShoe* p = Shoe();
	p->SetSolePlate_W3(200.0);
	p->SetSolePlate_H3(100.0);
	p->SetSolePlate_HoleSize(30.0);
	CDavaro square, diagonal;
	draw.DrawSolePlatePlanDetail(&square, 1, 1);
	p->SetDir(4);
	draw.DrawSolePlatePlanDetail(&diagonal, 1, 1);
	const std::vector<EntityRow> a = RowsOfKind(ListEntities(square), ETT_LINE);
	const std::vector<EntityRow> b = RowsOfKind(ListEntities(diagonal), ETT_LINE);
	ASSERT_EQ(a.size(), 8u);
	ASSERT_EQ(b.size(), 8u);
	// The outer corner (-250, -175) shrinks by root 2 and turns 45 degrees.
	const double r = std::sqrt(2.0);
	const CDPoint c(-250.0 / r, -175.0 / r);
	const double q = std::numbers::pi / 4.0;
	EXPECT_NEAR(b[0].pts[0].x, c.x * std::cos(q) - c.y * std::sin(q), 1e-6);
	EXPECT_NEAR(b[0].pts[0].y, c.x * std::sin(q) + c.y * std::cos(q), 1e-6);
	// The anchor holes stay on the axes.
	for (const CDavaro* d : {&square, &diagonal})
	{
		const std::vector<EntityRow> holes = RowsOfKind(ListEntities(*d), ETT_ARC);
		ASSERT_EQ(holes.size(), 4u);
		for (const EntityRow& h : holes)
		{
			EXPECT_NEAR(std::fabs(h.pts[0].x), 100.0, 1e-9);
			EXPECT_NEAR(std::fabs(h.pts[0].y), 50.0, 1e-9);
			EXPECT_NEAR(h.dRadius, 15.0, 1e-9);
		}
	}
}

TEST_F(DrawDanmyunShoeDetailTest, TheInputFigure)
{
	CVelmoDrawDanmyun draw(DM());
	CShoe* p = Shoe();
	p->SetSolePlate_W3(200.0);
	p->SetSolePlate_H3(100.0);
	p->SetSolePlate_T(40.0);
	CDavaro dom;
	draw.DrawInputSolePlate(&dom, 0, 1, 1);
	EXPECT_EQ(dom.GetScaleDim(), 20.0);
	const std::multiset<std::string> t = Texts(dom);
	EXPECT_EQ(t.count("W2"), 2u);
	EXPECT_EQ(t.count("H2"), 2u);
	for (const char* s : {"W", "W3", "H", "H3", "솔플레이트", "SHOE BLOCK 상세", "sH1", "sH2", "sH3", "sH4", "mW1", "mW2",
	                      "sH1 : SOLE PLATE의 두께 (SHOE CENTER 기준)", "sH2 : 교좌장치의 높이", "sH3 : 무수축 몰탈의 높이",
	                      "sH4 : SHOE BLOCK의 높이"})
		EXPECT_EQ(t.count(s), 1u) << s;
	// With values the same chains carry the numbers.
	CDavaro values;
	draw.DrawSolePlateDetail(&values, Bx(), 1, 1, 1);
	const std::multiset<std::string> v = Texts(values);
	EXPECT_EQ(v.count("W2"), 0u);
	EXPECT_EQ(v.count("400"), 1u);
	EXPECT_EQ(v.count("50"), 2u);
}

TEST_F(DrawDanmyunShoeDetailTest, TheBearingBlock)
{
	CVelmoDrawDanmyun draw(DM());
	CShoe* p = Shoe();
	// Defaults: bearing 80, mortar 50, block 210, margins 250.
	CDavaro dom;
	draw.DrawShoeBoxDetail(&dom, 0.0, 0.0, 1.0, 1, 0.0, 1, 1);
	const std::vector<EntityRow> lines = RowsOfKind(ListEntities(dom), ETT_LINE);
	ASSERT_GE(lines.size(), 4u);
	double xlo = 1e18, xhi = -1e18, yhi = -1e18;
	for (size_t i = 0; i < 4; ++i)
		for (const CDPoint& q : lines[i].pts)
		{
			xlo = std::min(xlo, q.x);
			xhi = std::max(xhi, q.x);
			yhi = std::max(yhi, q.y);
		}
	EXPECT_NEAR(xlo, -550.0, 1e-9);
	EXPECT_NEAR(xhi, 550.0, 1e-9);
	EXPECT_NEAR(yhi, p->GetThickBlock(), 1e-9);
	EXPECT_EQ(RowsOfKind(ListEntities(dom), ETT_HATCH).size(), 2u);
	// Moved as asked; across the bridge with H 300 the block is narrower.
	CDavaro moved, across;
	draw.DrawShoeBoxDetail(&moved, 1000.0, 500.0, 1.0, 1, 0.0, 1, 1);
	EXPECT_NEAR(RowsOfKind(ListEntities(moved), ETT_LINE)[0].pts[0].x, -550.0 + 1000.0, 1e-9);
	draw.DrawShoeBoxDetail(&across, 0.0, 0.0, 1.0, 0, 0.0, 1, 1);
	EXPECT_NEAR(RowsOfKind(ListEntities(across), ETT_LINE)[0].pts[0].x, -250.0 - 100.0 - 150.0, 1e-9);
}
}  // namespace

namespace
{
TEST_F(DrawDanmyunShoeDetailTest, ThePierCapLineUnderEveryGirder)
{
	CVelmoDrawDanmyun draw(DM());
	CPlateBasicIndex* pNot = nullptr;
	for (POSITION pos = Girder(0)->GetPOSHead(); pos; pos = Girder(0)->GetPOSNext(pos, 1))
		if (!Girder(0)->GetBx(pos)->IsJijum())
		{
			pNot = Girder(0)->GetBx(pos);
			break;
		}
	ASSERT_NE(pNot, nullptr);
	CDavaro notSupport;
	draw.DrawPierPlace(&notSupport, pNot, 0);
	EXPECT_EQ(notSupport.GetEttCount(), 0);
	// At the pier: the level line from slab edge to slab edge with the
	// bearing blocks, and the two edges reaching 1,000 below the lowest seat.
	CDavaro dom;
	draw.DrawPierPlace(&dom, Girder(0)->GetBxOnJijum(1), 0);
	ASSERT_GT(dom.GetEttCount(), 0);
	const double xL = Bridge()->GetSlabLeft()->m_dGirderCenter, xR = Bridge()->GetSlabRight()->m_dGirderCenter;
	long nEdges = 0;
	for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
	{
		for (double x : {xL, xR})
			if (std::fabs(r.pts[0].x - x) < 1e-6 && std::fabs(r.pts[1].x - x) < 1e-6 &&
			    std::fabs(r.pts[0].y - r.pts[1].y) > 999.0)
				++nEdges;
	}
	EXPECT_EQ(nEdges, 2);
}
}  // namespace

namespace
{
TEST_F(DrawDanmyunShoeDetailTest, AGradeOfTwoPercentGivesEndsOf35And45)
{
	// The centre line rises 2 % over the whole bridge.
	CLineInfo* pLine = Girder(-1)->GetLine();
	ASSERT_NE(pLine, nullptr);
	pLine->SetQtyJong(2);
	pLine->SetStationJong(0, -100000.0);
	pLine->SetElevationJong(0, 0.0);
	pLine->SetStationJong(1, 300000.0);
	pLine->SetElevationJong(1, 8000.0);
	CShoe* p = Shoe();
	p->SetSolePlate_T(40.0);
	p->SetbLevelApply(0);
	ASSERT_NEAR(Girder(1)->GetGiulJongDanShoe(Bx()), 0.02, 1e-12);
	CVelmoDrawDanmyun draw(DM());
	CDavaro side, values, labels;
	draw.DrawSolePlateSideDetail(&side, Bx(), 1, 1);
	const std::vector<EntityRow> lines = RowsOfKind(ListEntities(side), ETT_LINE);
	ASSERT_EQ(lines.size(), 4u);
	EXPECT_NEAR(lines[1].pts[1].y, 35.0, 1e-9);
	EXPECT_NEAR(lines[2].pts[1].y, 45.0, 1e-9);
	draw.DimSolePlateSide(&values, Bx(), 1, 1, 1);
	draw.DimSolePlateSide(&labels, Bx(), 0, 1, 1);
	const std::multiset<std::string> v = Texts(values);
	for (const char* s : {"S = 2.0000(%)", "35", "45", "40", "500"})
		EXPECT_EQ(v.count(s), 1u) << s;
	EXPECT_EQ(Texts(labels).count("S(%)"), 1u);
	// The grade arrow is turned with the grade about (0, 1.5 sH1).
	CDavaro level;
	p->SetbLevelApply(1);
	draw.DimSolePlateSide(&level, Bx(), 1, 1, 1);
	EXPECT_EQ(Texts(level).count("S = 2.0000(%)"), 0u);
	// Along the bridge the bearing block's sole plate tapers the same way.
	p->SetbLevelApply(0);
	p->SetSolePlate_W(400.0);
	CDavaro block;
	draw.DrawShoeBoxDetail(&block, 0.0, 0.0, 1.0, 1, 0.0, 1, 1);
	const std::vector<EntityRow> b = RowsOfKind(ListEntities(block), ETT_LINE);
	const EntityRow& left = b[b.size() - 4];
	EXPECT_NEAR(left.pts[1].y - left.pts[0].y, 35.0, 1e-9);
}
}  // namespace

namespace
{
TEST_F(DrawDanmyunShoeDetailTest, TheBearingBlockSolePlateIsLevelWhenLaidLevelOrSeenAcross)
{
	// The centre line rises 2 % over the whole bridge.
	CLineInfo* pLine = Girder(-1)->GetLine();
	ASSERT_NE(pLine, nullptr);
	pLine->SetQtyJong(2);
	pLine->SetStationJong(0, -100000.0);
	pLine->SetElevationJong(0, 0.0);
	pLine->SetStationJong(1, 300000.0);
	pLine->SetElevationJong(1, 8000.0);
	CShoe* p = Shoe();
	p->SetSolePlate_T(40.0);
	ASSERT_NEAR(Girder(1)->GetGiulJongDanShoe(Bx()), 0.02, 1e-12);
	CVelmoDrawDanmyun draw(DM());
	// The sole plate is the last closed outline: left end, top, right end.
	const auto heights = [&](int bAlong) {
		CDavaro block;
		draw.DrawShoeBoxDetail(&block, 0.0, 0.0, 1.0, bAlong, 0.0, 1, 1);
		const std::vector<EntityRow> b = RowsOfKind(ListEntities(block), ETT_LINE);
		const EntityRow& left = b[b.size() - 4];
		const EntityRow& right = b[b.size() - 2];
		return std::pair(left.pts[1].y - left.pts[0].y, right.pts[0].y - right.pts[1].y);
	};
	struct Case
	{
		BYTE cLevel;
		int bAlong;
		double dLeft, dRight;
	};
	// Along the bridge a tapered plate is 40 -/+ 0.02 x 250; a plate laid
	// level, like its side view, and any plate seen across stay 40 thick.
	for (const Case& c : {Case{0, 1, 35.0, 45.0}, Case{1, 1, 40.0, 40.0}, Case{0, 0, 40.0, 40.0}})
	{
		p->SetbLevelApply(c.cLevel);
		const auto [l, r] = heights(c.bAlong);
		EXPECT_NEAR(l, c.dLeft, 1e-9) << int(c.cLevel) << c.bAlong;
		EXPECT_NEAR(r, c.dRight, 1e-9) << int(c.cLevel) << c.bAlong;
	}
	p->SetbLevelApply(0);
}
}  // namespace
