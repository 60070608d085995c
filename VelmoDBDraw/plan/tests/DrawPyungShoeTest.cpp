// Bearings, girder numbers and support names in plan.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanFixture.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <cmath>
#include <set>

using namespace velmo_test;

namespace
{
class DrawPyungShoeTest : public CPlanFixture
{
};

struct ShoeSymbolCount
{
	long nFilledDiscs = 0, nDiscs = 0, nAlongX = 0, nAlongY = 0, nHeads = 0;
};

ShoeSymbolCount CountSymbol(const CDavaro& dom)
{
	ShoeSymbolCount c;
	for (const auto& p : dom.GetEttList())
	{
		if (p->GetEttKind() == ETT_ARC)
		{
			const auto* a = static_cast<const CObArc*>(p.get());
			(a->m_bFill ? c.nFilledDiscs : c.nDiscs) += 1;
			EXPECT_DOUBLE_EQ(a->m_dRadius, 200.0);
		}
		else if (p->GetEttKind() == ETT_LINE)
		{
			const auto* l = static_cast<const CObLine*>(p.get());
			const double dx = std::fabs(l->m_EndPoint.x - l->m_SttPoint.x), dy = std::fabs(l->m_EndPoint.y - l->m_SttPoint.y);
			if (dx > 1.0 && dy < 1e-6)
				++c.nAlongX;
			if (dy > 1.0 && dx < 1e-6)
				++c.nAlongY;
			EXPECT_NEAR(std::max(dx, dy), 1000.0, 1e-6);
		}
		else if (p->GetEttKind() == ETT_SOLID)
			++c.nHeads;
	}
	return c;
}
}  // namespace

TEST_F(DrawPyungShoeTest, EachDirectionCodeHasItsSymbol)
{
	CVelmoDrawPyung draw(DM());
	struct Case
	{
		long nCode;
		long nFilled, nOpen, nAlongX, nAlongY, nHeads;
	} cases[] = {
	    // Turned to (0, 1): the figure's x arms end up along y.
	    {0, 1, 0, 0, 0, 0}, {1, 0, 1, 1, 1, 4}, {2, 0, 1, 0, 1, 2}, {3, 0, 1, 1, 0, 2},
	    // Fixed at 45 degrees: a fixed bearing's solid disc.
	    {4, 1, 0, 0, 0, 0},
	    {-1, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0},
	};
	for (const Case& c : cases)
	{
		CDavaro dom;
		draw.DrawShoeSymbolPlan(&dom, c.nCode, 1000.0, 2000.0, CDPoint(0.0, 1.0), 1.0);
		const ShoeSymbolCount n = CountSymbol(dom);
		EXPECT_EQ(n.nFilledDiscs, c.nFilled) << c.nCode;
		EXPECT_EQ(n.nDiscs, c.nOpen) << c.nCode;
		EXPECT_EQ(n.nAlongX, c.nAlongX) << c.nCode;
		EXPECT_EQ(n.nAlongY, c.nAlongY) << c.nCode;
		EXPECT_EQ(n.nHeads, c.nHeads) << c.nCode;
	}
	// Heads 150 long and 100 wide, tips at the arm ends.
	CDavaro dom;
	draw.DrawShoeSymbolPlan(&dom, 2, 0.0, 0.0, CDPoint(1.0, 0.0), 1.0);
	const auto heads = RowsOfKind(ListEntities(dom), ETT_SOLID);
	ASSERT_EQ(heads.size(), 2u);
	EXPECT_NEAR(heads[0].pts[0].x, 500.0, 1e-9);
	EXPECT_NEAR(heads[0].pts[1].x, 350.0, 1e-9);
	EXPECT_NEAR(std::fabs(heads[0].pts[1].y - heads[0].pts[2].y), 100.0, 1e-9);
}

TEST_F(DrawPyungShoeTest, EveryBearingIsNumberedOnTheLeftOfItsGirder)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawShoe(&dom);
	std::multiset<std::string> texts;
	for (const auto& r : RowsOfKind(ListEntities(dom), ETT_TEXT))
	{
		texts.insert(r.sText);
		const long nG = std::stol(r.sText) - 1;
		// Left of the girder: 1.3 x the upper flange (400) off its line.
		EXPECT_NEAR(r.pts[0].y - Girder(nG)->GetXyGirderDis(r.pts[0].x).y, 520.0, 1e-6) << r.sText;
	}
	EXPECT_EQ(texts.size(), 16u);
	for (const char* s : {"1", "2", "3", "4"})
		EXPECT_EQ(texts.count(s), 4u) << s;
	// The number stands 600 past the support station.
	const auto rows = RowsOfKind(ListEntities(dom), ETT_TEXT);
	EXPECT_NEAR(rows[0].pts[0].x, Girder(0)->GetStationOnJijum(0) + 600.0, 1e-6);
}

TEST_F(DrawPyungShoeTest, GirderNumbersAreStaggeredBeforeTheGirderStarts)
{
	CVelmoDrawPyung draw(DM());
	for (long nG = 0; nG < 4; ++nG)
	{
		CDavaro dom;
		dom.SetScaleDim(100.0);
		draw.DrawGirderNumber(&dom, nG, 1);
		const auto texts = RowsOfKind(ListEntities(dom), ETT_TEXT);
		ASSERT_EQ(texts.size(), 1u);
		EXPECT_EQ(texts[0].sText, "G" + std::to_string(nG + 1));
		const double dBack = nG % 2 == 0 ? 1000.0 : 500.0;
		EXPECT_NEAR(texts[0].pts[0].x, Girder(nG)->GetSSS(OFF_STT_GIRDER) - dBack, 1e-6) << nG;
	}
	// With two girders every number stands 5 x scale before the start.
	CPlateGirderApp* pKeep[2] = {Girder(2), Girder(3)};
	Bridge()->m_pGirder.SetSize(2);
	CDavaro dom;
	dom.SetScaleDim(100.0);
	draw.DrawGirderNumber(&dom, 0, 0);
	Bridge()->m_pGirder.Add(pKeep[0]);
	Bridge()->m_pGirder.Add(pKeep[1]);
	EXPECT_NEAR(RowsOfKind(ListEntities(dom), ETT_TEXT)[0].pts[0].x, Girder(0)->GetSSS(OFF_STT_GIRDER) - 500.0, 1e-6);
}

// Circled numbers and names turn with the road: on a bridge running due
// north they read along +y, centred where they stood.
TEST_F(DrawPyungShoeTest, CircledTextsTurnWithTheRoad)
{
	for (PlanLine eLine : {PlanLine::Straight, PlanLine::North})
	{
		PlanOptions opt;
		opt.eLine = eLine;
		Make(opt);
		const double dExpected = eLine == PlanLine::North ? 90.0 : 0.0;
		CVelmoDrawPyung draw(DM());
		CDavaro dom;
		dom.SetScaleDim(100.0);
		draw.DrawGirderNumber(&dom, 1, 1);
		draw.DrawShoe(&dom);
		draw.DrawAbutPierSymbol(&dom, 0, 1);
		const std::vector<CDrawObject*> texts = dom.GetObjectList(ETT_TEXT);
		ASSERT_GE(texts.size(), 1u + 16u);
		for (const CDrawObject* p : texts)
			EXPECT_NEAR(static_cast<const CObText*>(p)->m_Style.m_dAngle, dExpected, 1e-9);
		// The girder number's circle keeps its centre on the text.
		const CObText* pNumber = static_cast<const CObText*>(texts.front());
		const CPlateGirderApp* pGir = Girder(1);
		const CDPoint at = pGir->GetXyGirderDis(pGir->GetSSS(OFF_STT_GIRDER) - 500.0, 0.0, pGir->GetAAA(OFF_STT_GIRDER));
		EXPECT_NEAR(pNumber->m_Pos.x, at.x, 1e-6);
		EXPECT_NEAR(pNumber->m_Pos.y, at.y, 1e-6);
		const std::vector<CDrawObject*> arcs = dom.GetObjectList(ETT_ARC);
		ASSERT_FALSE(arcs.empty());
		const CObArc* pCircle = static_cast<const CObArc*>(arcs.front());
		EXPECT_NEAR(pCircle->m_Center.x, at.x, 1e-6);
		EXPECT_NEAR(pCircle->m_Center.y, at.y, 1e-6);
	}
}

TEST_F(DrawPyungShoeTest, SupportNamesStandBeyondTheRightSlabEdge)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawAbutPierSymbol(&dom, 0, 0);
	const auto texts = RowsOfKind(ListEntities(dom), ETT_TEXT);
	ASSERT_EQ(texts.size(), 4u);
	for (long k = 0; k < 4; ++k)
	{
		EXPECT_EQ(texts[k].sText, std::string(Bridge()->m_strJijumName[k].GetString()));
		EXPECT_NEAR(texts[k].pts[0].x, Girder(3)->GetStationOnJijum(k), 1e-6);
	}
}

TEST_F(DrawPyungShoeTest, SectionMarksStandInTheRightOverhangOfTheLastGirder)
{
	CVelmoDrawPyung draw(DM());
	std::vector<CPlateBasicIndex*> bxs;
	CPlateBxFinder f(Girder(3));
	for (CPlateBasicIndex* p = f.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = f.GetBxNext())
		bxs.push_back(p);
	ASSERT_EQ(bxs.size(), 7u);
	CDavaro dom;
	draw.DrawSectionSymbol(&dom);
	const auto texts = RowsOfKind(ListEntities(dom), ETT_TEXT);
	ASSERT_EQ(texts.size(), 7u);
	EXPECT_EQ(texts[0].sText, "A");
	EXPECT_EQ(texts[1].sText, "C");
	EXPECT_EQ(texts[2].sText, "P");
	// The text height beyond half the right overhang (1,300 / 2) off the
	// last girder's line, on its right (-y).
	CDavaro probe;
	DM()->GetOptionStd()->SetEnvType(&probe, 40, 0, -1);
	const double y = Girder(3)->GetXyGirderDis(bxs[1]->GetStation()).y;
	EXPECT_NEAR(texts[1].pts[0].y, y - probe.GetTextHeight() - 650.0, 1e-6);
	// A cross beam whose section gives no mark is passed over.
	bxs[1]->GetSection()->SetenDetType(CSection::SECDET_NONE);
	CDavaro fewer;
	draw.DrawSectionSymbol(&fewer);
	EXPECT_EQ(RowsOfKind(ListEntities(fewer), ETT_TEXT).size(), 6u);
}
