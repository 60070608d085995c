// The slab in plan: its outline between Bx of the outer girders and the
// provisional slab before the girders exist.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoDBDraw/tests/PlanFixture.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Trasso/LineInfo.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
class DrawPyungSlabTest : public velmo_test::CGirderFixture
{
protected:
	CPlateBasicIndex* FirstBx(long nG, uint64_t nFlag)
	{
		CPlateBxFinder f(Bridge()->GetGirder(nG));
		return f.GetBxFirst(nFlag);
	}
	CPlateBasicIndex* BxAt(long nG, double dSta)
	{
		CPlateBxFinder f(Bridge()->GetGirder(nG));
		for (CPlateBasicIndex* p = f.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = f.GetBxNext())
			if (p->GetStation() == dSta)
				return p;
		return nullptr;
	}
	CDararIzidurApp* Bridge() { return m_pDM->GetBridge(); }
	// The x range and the y values of the lines drawn.
	struct Lines
	{
		double xMin = 1e300, xMax = -1e300;
		std::vector<double> ys;
		long nCount = 0;
	};
	static Lines LinesOf(const CDavaro& dom)
	{
		Lines r;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const auto* l = static_cast<CObLine*>(p);
			for (const CVector& v : {l->m_SttPoint, l->m_EndPoint})
			{
				r.xMin = std::min(r.xMin, v.x);
				r.xMax = std::max(r.xMax, v.x);
				const double y = std::round(v.y);
				if (std::find(r.ys.begin(), r.ys.end(), y) == r.ys.end())
					r.ys.push_back(y);
			}
			++r.nCount;
		}
		std::sort(r.ys.begin(), r.ys.end());
		return r;
	}
};
}

TEST_F(DrawPyungSlabTest, TheOutlineReachesTheSlabEndsOnlyFromGirderEnds)
{
	CVelmoDrawPyung draw(m_pDM.get());
	// The outer girders at -4,500 and 4,500, overhangs 1,200 and 1,300: the
	// edges lie 5,700 and 5,800 from the straight alignment.
	CDavaro whole;
	draw.DrawSlabByBx(&whole, FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER), FirstBx(3, BX_STT_GIRDER),
	                  FirstBx(3, BX_END_GIRDER));
	const Lines a = LinesOf(whole);
	EXPECT_NEAR(a.xMin, 9750.0, 1e-6) << "the slab start";
	EXPECT_NEAR(a.xMax, 110250.0, 1e-6) << "the slab end";
	ASSERT_GE(a.ys.size(), 2u);
	EXPECT_NEAR(std::fabs(a.ys.front()), 5800.0, 0.5);
	EXPECT_NEAR(std::fabs(a.ys.back()), 5700.0, 0.5);
	// On the straight alignment each edge is one line; the two end lines
	// are polylines of three segments.
	EXPECT_EQ(a.nCount, 2 + 2 * 3);

	// Between cross beams only the two edge stretches.
	CDavaro inner;
	draw.DrawSlabByBx(&inner, BxAt(0, 25000.0), BxAt(0, 60000.0), BxAt(3, 25000.0), BxAt(3, 60000.0));
	const Lines b = LinesOf(inner);
	EXPECT_NEAR(b.xMin, 25000.0, 1e-6);
	EXPECT_NEAR(b.xMax, 60000.0, 1e-6);
	EXPECT_EQ(b.nCount, 2);

	CDavaro none;
	draw.DrawSlabByBx(&none, nullptr, nullptr, nullptr, nullptr);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DrawPyungSlabTest, TheProvisionalSlabIsStripsOfTwoMetres)
{
	// A bridge 10,500 long from station 9,700: six strips, the last reaching
	// 1,500 beyond the end.
	CDararIzidurApp* pBridge = Bridge();
	pBridge->m_dLengthSlab = 10500.0 - pBridge->m_dDisEnd[0] - pBridge->m_dDisEnd[5];
	ASSERT_EQ(pBridge->GetLengthBridge(), 10500.0);
	CDavaro dom;
	CVelmoDrawPyung(m_pDM.get()).DrawSlabVirtual(&dom);
	const std::vector<CDrawObject*> strips = dom.GetObjectList(ETT_SOLID);
	ASSERT_EQ(strips.size(), 6u);
	double xMax = -1e300, yMin = 1e300, yMax = -1e300;
	for (CDrawObject* p : strips)
		for (int i = 0; i < 4; ++i)
		{
			const CVector v = static_cast<CObSolid*>(p)->GetP(i);
			xMax = std::max(xMax, v.x);
			yMin = std::min(yMin, v.y);
			yMax = std::max(yMax, v.y);
		}
	EXPECT_NEAR(xMax, 9700.0 + 10500.0 + 1500.0, 1e-6);
	// 10,000 wide about girder 0 (at -4,500).
	EXPECT_NEAR(yMax - yMin, 10000.0, 1e-6);
}

// The cross lines of the slab plans, the dividing line and the deck's
// reference line, on the drawing tests' bridge.
namespace
{
class DrawPyungSlabLines : public velmo_test::CPlanFixture
{
protected:
	static std::vector<velmo_test::EntityRow> Lines(const CDavaro& dom)
	{
		return velmo_test::RowsOfKind(velmo_test::ListEntities(dom), ETT_LINE);
	}
};
bool Near(const CDPoint& a, const CDPoint& b) { return (a - b).GetLength() < 1e-6; }
}  // namespace

TEST_F(DrawPyungSlabLines, TheExpansionJointHalvesMakeTheWholeLine)
{
	CVelmoDrawPyung draw(DM());
	for (BOOL bStart : {TRUE, FALSE})
	{
		CDavaro whole, halves;
		draw.DrawExpJointLine(&whole, bStart, 0);
		draw.DrawExpJointLine(&halves, bStart, -1);
		draw.DrawExpJointLine(&halves, bStart, 1);
		const auto w = Lines(whole), h = Lines(halves);
		ASSERT_EQ(w.size(), 3u);
		ASSERT_EQ(h.size(), 4u);
		for (const auto& r : w)
			EXPECT_EQ(r.sLayer, "OUTLINE-SLAB");
		CDPoint p[4];
		Bridge()->GetXySss(bStart ? OFF_STT_EXPJOINT : OFF_END_EXPJOINT, p);
		const CDPoint m = (p[1] + p[2]) * 0.5;
		// p0-p1, p1-M from the left; p3-p2, p2-M from the right.
		EXPECT_TRUE(Near(h[0].pts[0], p[0]) && Near(h[0].pts[1], p[1]));
		EXPECT_TRUE(Near(h[1].pts[0], p[1]) && Near(h[1].pts[1], m));
		EXPECT_TRUE(Near(h[2].pts[0], p[3]) && Near(h[2].pts[1], p[2]));
		EXPECT_TRUE(Near(h[3].pts[0], p[2]) && Near(h[3].pts[1], m));
		EXPECT_TRUE(Near(w[1].pts[0], p[1]) && Near(w[1].pts[1], p[2]));
	}
}

TEST_F(DrawPyungSlabLines, TheTaperLineTurnsVisibleAtTheBridgeMiddle)
{
	// A girder-end taper at the start: 1,000 and 3,000 beyond the support.
	Bridge()->SetGirderEndDim(0, 0, 1000.0);
	Bridge()->SetGirderEndDim(0, 1, 2000.0);
	Bridge()->SetGirderEndDim(0, 2, 300.0);
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawSlabTaperLineStt(&dom, 0);
	const auto rows = Lines(dom);
	ASSERT_EQ(rows.size(), 4u);
	// Hidden from the left edge up to halfway between girders 1 and 2 (the
	// alignment, y 0), visible from there on.
	const CDPoint mid = (Girder(1)->GetXyGirderDis(Girder(1)->GetSSS(OFF_STT_BENDING1)) +
	                     Girder(2)->GetXyGirderDis(Girder(2)->GetSSS(OFF_STT_BENDING1))) *
	                    0.5;
	EXPECT_EQ(rows[1].sLineType, "HIDDEN");
	EXPECT_TRUE(Near(rows[1].pts[1], mid));
	EXPECT_EQ(rows[2].sLineType, "CONTINUOUS");
	EXPECT_TRUE(Near(rows[2].pts[0], mid));

	CDavaro pier;
	draw.DrawSlabTaperLineStt(&pier, 1);
	draw.DrawSlabTaperLineEnd(&pier, 0, 2, 0, nullptr, nullptr);
	EXPECT_EQ(pier.GetEttCount(), 0);
}

TEST_F(DrawPyungSlabLines, TheGirderShareOfTheTaperLineReachesHalfwayToItsNeighbours)
{
	CVelmoDrawPyung draw(DM());
	const double s = Girder(0)->GetSSS(OFF_STT_BENDING2);
	struct Case
	{
		long nG;
		double dLeft, dRight;  // distances from the alignment
	};
	// Girder 0 reaches the left slab edge (-5,700), girder 1 spans from
	// -3,000 to 0; the last girder's right end reaches the right edge.
	const Case cases[] = {{0, -5700.0, -3000.0}, {1, -3000.0, 0.0}, {3, 3000.0, 5800.0}};
	for (const Case& c : cases)
	{
		CDavaro dom;
		draw.DrawSlabTaperLineEnd(&dom, c.nG, 0, 1, nullptr, nullptr);
		const auto rows = Lines(dom);
		ASSERT_EQ(rows.size(), 1u);
		EXPECT_EQ(rows[0].sLineType, "HIDDEN");
		const CPlateGirderApp* pCen = Girder(-1);
		EXPECT_TRUE(Near(rows[0].pts[0], pCen->GetXyGirderDis(s, c.dLeft))) << c.nG;
		EXPECT_TRUE(Near(rows[0].pts[1], pCen->GetXyGirderDis(s, c.dRight))) << c.nG;
	}
	CDavaro half;
	draw.DrawSlabTaperLineEnd(&half, 1, 0, -1, nullptr, nullptr);
	const auto h = Lines(half);
	ASSERT_EQ(h.size(), 2u);
	EXPECT_EQ(h[0].sLineType, "HIDDEN");
	EXPECT_EQ(h[1].sLineType, "CONTINUOUS");
}

TEST_F(DrawPyungSlabLines, TheDividingLineIsLabelledAboveAndBelow)
{
	// The deck's reference line: the middle of the slab from -5,700 to 5,800.
	CRimvoData* pDeck = DM()->GetDeckData();
	pDeck->m_pDB = DM()->GetBridge();  // as the document hands it over
	EXPECT_DOUBLE_EQ(pDeck->GetDistByJongBase(0), 50.0);
	EXPECT_DOUBLE_EQ(pDeck->GetDistByJongBase(1), -5700.0 + pDeck->m_dCoverSd);
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawUpDownLine(&dom, 20000.0, 30000.0);
	const auto rows = velmo_test::ListEntities(dom);
	std::vector<std::string> texts;
	for (const auto& r : velmo_test::RowsOfKind(rows, ETT_TEXT))
	{
		texts.push_back(r.sText);
		EXPECT_EQ(r.sLayer, "LABEL");
	}
	EXPECT_EQ(texts, (std::vector<std::string>{" 상 부", "하 부 "}));
	const auto lines = velmo_test::RowsOfKind(rows, ETT_LINE);
	ASSERT_FALSE(lines.empty());
	EXPECT_EQ(lines[0].sLayer, "CENTER");
	EXPECT_NEAR(lines[0].pts[0].x, 20000.0 - 1500.0, 1e-6);
	EXPECT_NEAR(std::fabs(lines[0].pts[0].y), 50.0, 1e-6);
	EXPECT_EQ(velmo_test::RowsOfKind(rows, ETT_ARC).size(), 1u);

	// A girder on another alignment: nothing.
	CLineInfo other;
	Girder(3)->SetLine(&other);
	CDavaro none;
	draw.DrawUpDownLine(&none, 20000.0, 30000.0);
	EXPECT_EQ(none.GetEttCount(), 0);
	Girder(3)->SetLine(DM()->GetLineInfoApp());
}

TEST_F(DrawPyungSlabLines, TheWholeSlabAndTheEndLines)
{
	CVelmoDrawPyung draw(DM());
	CDavaro slab;
	draw.DrawSlabTotal(&slab);
	const auto rows = Lines(slab);
	ASSERT_EQ(rows.size(), 4u);
	for (const auto& r : rows)
		EXPECT_EQ(r.sLayer, "OUTLINE");
	EXPECT_NEAR(rows[0].pts[0].x, 9750.0, 1e-6);
	EXPECT_NEAR(rows[1].pts[0].x, 110250.0, 1e-6);

	CDavaro ends;
	draw.DrawJointLine(&ends, TRUE);
	draw.DrawJointLine(&ends, FALSE);
	draw.DrawTaperLinePyung(&ends, TRUE, TRUE);
	const auto e = Lines(ends);
	ASSERT_EQ(e.size(), 6u * 3u);
	EXPECT_NEAR(e[0].pts[0].x, 9700.0, 1e-6);
	EXPECT_EQ(e[0].sLayer, "0") << "the caller's style";
	EXPECT_EQ(e[6].sLayer, "JOINT");

	CDavaro haunch;
	draw.DrawSlabCantileverHunchLine(&haunch, FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER),
	                                 FirstBx(3, BX_STT_GIRDER), FirstBx(3, BX_END_GIRDER));
	const auto hl = Lines(haunch);
	ASSERT_EQ(hl.size(), 2u);
	for (const auto& r : hl)
	{
		EXPECT_EQ(r.sLayer, "HIDDEN");
		// Half the widest upper flange (500) beside the outer girders.
		EXPECT_NEAR(std::fabs(r.pts[0].y), 4500.0 + 250.0, 1e-6);
	}
	// The reference-thickness position W of the slab step moves both lines
	// outwards (positive) from the flange edges.
	Bridge()->m_dSlab[6] = 50.0;
	CDavaro moved;
	draw.DrawSlabCantileverHunchLine(&moved, FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER),
	                                 FirstBx(3, BX_STT_GIRDER), FirstBx(3, BX_END_GIRDER));
	const auto ml = Lines(moved);
	ASSERT_EQ(ml.size(), 2u);
	for (const auto& r : ml)
		EXPECT_NEAR(std::fabs(r.pts[0].y), 4500.0 + 250.0 + 50.0, 1e-6);
}

TEST_F(DrawPyungSlabLines, OnFiveGirdersTheTaperLineTurnsAtTheMiddleGirder)
{
	velmo_test::AddPlanFifthGirder(Bridge());
	Bridge()->m_dWidthSlabRight = 1300.0;
	Bridge()->SetGirderEndDim(0, 0, 1000.0);
	Bridge()->SetGirderEndDim(0, 1, 2000.0);
	Bridge()->SetGirderEndDim(0, 2, 300.0);
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawSlabTaperLineStt(&dom, 0);
	const auto rows = Lines(dom);
	ASSERT_EQ(rows.size(), 4u);
	const CDPoint g2 = Girder(2)->GetXyGirderDis(Girder(2)->GetSSS(OFF_STT_BENDING1));
	EXPECT_TRUE(Near(rows[1].pts[1], g2));
	EXPECT_EQ(rows[2].sLineType, "CONTINUOUS");
}
