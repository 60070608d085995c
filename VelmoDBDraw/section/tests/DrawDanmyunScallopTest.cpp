// The scallop figure and the horizontal-stiffener end details.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanMembers.h"

#include <Davaro/DrawEntities.h>
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/WebHStiff.h"

#include <algorithm>
#include <cmath>

using namespace velmo_test;
using section_test::Has;
using section_test::Texts;

namespace
{
using DrawDanmyunScallopTest = CPlanFixture;
using DrawDanmyunScallopMemberTest = CPlanMemberFixture;

// The outline lines (the layer of the figure's first line, the web face)
// lying on y = yLine, and the largest |x| they reach.
std::vector<EntityRow> Outline(const CDavaro& dom, double yLine)
{
	const auto rows = ListEntities(dom);
	std::vector<EntityRow> v;
	for (const EntityRow& r : rows)
		if (r.nKind == ETT_LINE && r.sLayer == rows.front().sLayer && r.pts[0].y == yLine && r.pts[1].y == yLine)
			v.push_back(r);
	return v;
}
// Half the spread across the break lines (layer sLayer) of a figure: the
// zig-zag's reach from the line, in y for a horizontal break, in |x| for the
// two vertical breaks at x = -E and E.
double BreakReach(const CDavaro& dom, bool bHorizontal)
{
	double lo = 1e300, hi = -1e300;
	for (const EntityRow& r : ListEntities(dom))
		if (r.nKind == ETT_LINE && r.sLayer == "BREAK")
			for (const CDPoint& p : r.pts)
			{
				const double v = bHorizontal ? p.y : std::fabs(p.x);
				lo = std::min(lo, v);
				hi = std::max(hi, v);
			}
	return hi >= lo ? (hi - lo) / 2 : 0.0;
}
long LinesAt(const CDavaro& dom, double yLine) { return static_cast<long>(Outline(dom, yLine).size()); }
double Reach(const CDavaro& dom, double yLine)
{
	double d = 0.0;
	for (const EntityRow& r : Outline(dom, yLine))
		d = std::max({d, std::fabs(r.pts[0].x), std::fabs(r.pts[1].x)});
	return d;
}
}  // namespace

TEST_F(DrawDanmyunScallopTest, SpliceFigureDefaultsWithoutRecords)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawHStiff_withSplice(&dom, nullptr, 20.0, true);
	// P 505, Wh 140: the web runs to 2 x 140 + 505; the stiffener's outer
	// edge lies at -140 on both sides.
	EXPECT_DOUBLE_EQ(Reach(dom, 0.0), 785.0);
	EXPECT_EQ(LinesAt(dom, -140.0), 2);
	// The moment plate 10 thick (mT) under the web.
	EXPECT_DOUBLE_EQ(Reach(dom, -10.0), 252.5);
	// Three bolts on each side: six axes running down to -75.
	long nAxes = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		nAxes += static_cast<CObLine*>(p)->m_EndPoint.y == -75.0;
	EXPECT_EQ(nAxes, 6);
	const auto t = Texts(dom);
	EXPECT_TRUE(Has(t, "S"));
	EXPECT_TRUE(Has(t, "수평보강재"));
	EXPECT_TRUE(Has(t, "복부 이음판"));
}

TEST_F(DrawDanmyunScallopTest, VStiffFigureWidthAndSpan)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro plain, labels;
	draw.DrawHStiff_withVStiff(&plain, nullptr, 20.0, false);
	EXPECT_DOUBLE_EQ(Reach(plain, 0.0), 350.0);
	EXPECT_EQ(LinesAt(plain, -130.0), 2);
	draw.DrawHStiff_withVStiff(&labels, nullptr, 20.0, true);
	EXPECT_DOUBLE_EQ(Reach(labels, 0.0), 505.0 + 2 * 130.0);
	const auto t = Texts(labels);
	EXPECT_TRUE(Has(t, "D"));
	EXPECT_TRUE(Has(t, "B"));
	EXPECT_FALSE(Has(Texts(plain), "D"));
}

TEST_F(DrawDanmyunScallopTest, ScallopFigureHasArcsFlangeAndLeaders)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawInputScallop(&dom);
	EXPECT_EQ(dom.GetObjectList(ETT_ARC).size() >= 2u, true);
	const auto t = Texts(dom);
	EXPECT_TRUE(Has(t, "보강재 (t = 두께)"));
	EXPECT_TRUE(Has(t, "  R  "));
	EXPECT_TRUE(Has(t, " Web "));
	EXPECT_TRUE(Has(t, " Flange "));
}

// The break lines of the scallop figure and of both stiffener end figures
// have the library's default zig-zag: 3 paper units at the figure's scale.
TEST_F(DrawDanmyunScallopTest, BreakLinesAtTheDefaultSize)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro scallop, splice, vstiff;
	draw.DrawInputScallop(&scallop);
	draw.DrawHStiff_withSplice(&splice, nullptr, 20.0, false);
	draw.DrawHStiff_withVStiff(&vstiff, nullptr, 20.0, false);
	EXPECT_NEAR(BreakReach(scallop, true), 3.0 * scallop.GetScaleDim(), 1e-9);
	EXPECT_NEAR(BreakReach(splice, false), 3.0 * splice.GetScaleDim(), 1e-9);
	EXPECT_NEAR(BreakReach(vstiff, false), 3.0 * vstiff.GetScaleDim(), 1e-9);
}

// The stiffener width of both end figures is that of the panel the Bx lies
// in (the record of the last panel-bounding Bx at or before it), not that
// of the girder's last panel.
TEST_F(DrawDanmyunScallopMemberTest, StiffenerWidthIsThatOfTheBxPanel)
{
	CPlateGirderApp* pGir = Girder(0);
	pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
	CPlateBasicIndex* pV = FirstBx(0, BX_VSTIFF);
	CPlateBasicIndex* pSp = FirstBx(0, BX_SPLICE);
	CPlateBasicIndex* pEnd = CPlateBxFinder(pGir).GetBxLast(BX_STT_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_SPLICE);
	ASSERT_TRUE(pV && pSp && pEnd);
	ASSERT_TRUE(pV->GetWebHStiff() && pSp->GetWebHStiff() && pEnd->GetWebHStiff());
	pV->GetWebHStiff()->m_dWidth[0] = 180.0;
	pSp->GetWebHStiff()->m_dWidth[0] = 160.0;
	pEnd->GetWebHStiff()->m_dWidth[0] = 200.0;
	CVelmoDrawDanmyun draw(DM());
	CDavaro v, s;
	draw.DrawHStiff_withVStiff(&v, pV, 20.0, false);
	EXPECT_EQ(LinesAt(v, -180.0), 2);
	EXPECT_EQ(LinesAt(v, -200.0), 0);
	draw.DrawHStiff_withSplice(&s, pSp, 20.0, false);
	EXPECT_EQ(LinesAt(s, -160.0), 2);
	EXPECT_EQ(LinesAt(s, -200.0), 0);
	// A zero width keeps the figure's default.
	pV->GetWebHStiff()->m_dWidth[0] = 0.0;
	CDavaro z;
	draw.DrawHStiff_withVStiff(&z, pV, 20.0, false);
	EXPECT_EQ(LinesAt(z, -130.0), 2);
}

// With a splice record the plate is (mB mC + mC1 / 2 + mA) x 2 long and
// thick mT, and the figure still shows three bolts a side, whatever mB.
TEST_F(DrawDanmyunScallopMemberTest, SpliceFigureTakesThePlateOfTheRecord)
{
	CPlateBasicIndex* pSp = FirstBx(0, BX_SPLICE);
	ASSERT_TRUE(pSp != nullptr && pSp->GetSplice() != nullptr);
	CPlateSplice* s = pSp->GetSplice();
	s->mA = 45.0;
	s->mB = 5;
	s->mC = 80.0;
	s->mC1 = 30.0;
	s->mT = 12.0;
	const double P = (5 * 80.0 + 15.0 + 45.0) * 2;  // 920
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawHStiff_withSplice(&dom, pSp, 20.0, false);
	EXPECT_DOUBLE_EQ(Reach(dom, 0.0), 2 * 140.0 + P);
	EXPECT_DOUBLE_EQ(Reach(dom, -12.0), P / 2);
	std::vector<double> axes;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		if (static_cast<CObLine*>(p)->m_EndPoint.y == -75.0)
			axes.push_back(static_cast<CObLine*>(p)->m_EndPoint.x);
	std::sort(axes.begin(), axes.end());
	const std::vector<double> expected = {-415.0, -335.0, -255.0, 255.0, 335.0, 415.0};
	EXPECT_EQ(axes, expected);
}
