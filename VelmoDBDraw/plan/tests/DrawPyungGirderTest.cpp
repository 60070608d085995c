// Girder outlines, web lines and centre lines in plan.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanFixture.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

using namespace velmo_test;

namespace
{
class DrawPyungGirderTest : public CPlanFixture
{
protected:
	// Lines whose two ends lie within 1e-6 of the two points, either way.
	static long CountLines(const std::vector<EntityRow>& rows, CDPoint a, CDPoint b)
	{
		long n = 0;
		for (const EntityRow& r : RowsOfKind(rows, ETT_LINE))
			if (((r.pts[0] - a).GetLength() < 1e-6 && (r.pts[1] - b).GetLength() < 1e-6) ||
			    ((r.pts[0] - b).GetLength() < 1e-6 && (r.pts[1] - a).GetLength() < 1e-6))
				++n;
		return n;
	}
	CDPoint Xy(long nG, double sta, double dis, CDPoint a = CDPoint(0.0, 1.0))
	{
		return Girder(nG)->GetXyGirderDis(sta, dis, a);
	}
	// The largest |distance| from girder nG's line of the drawn line ends.
	double Spread(const std::vector<EntityRow>& rows, long nG)
	{
		double d = 0.0;
		for (const EntityRow& r : RowsOfKind(rows, ETT_LINE))
			for (const CDPoint& p : r.pts)
				d = std::max(d, std::fabs(p.y - Xy(nG, p.x, 0.0).y));
		return d;
	}
};
}  // namespace

TEST_F(DrawPyungGirderTest, AWideningFlangeTapersOutAfterTheJointWithItsRatio)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawGirderWithenBx(&dom, BxAt(0, kPlanJointWiden), BxAt(0, kPlanJointNarrow), TRUE, 0, 1, 0);
	const std::vector<EntityRow> rows = ListEntities(dom);
	// From half width 200 at the joint to 250 at 125 along the girder, both sides.
	const double s = kPlanJointWiden, e = kPlanJointNarrow;
	EXPECT_EQ(CountLines(rows, Xy(0, s, -200.0), Xy(0, s + 125.0, -250.0)), 1);
	EXPECT_EQ(CountLines(rows, Xy(0, s, 200.0), Xy(0, s + 125.0, 250.0)), 1);
	// The narrowing at the end joint tapers in before it.
	EXPECT_EQ(CountLines(rows, Xy(0, e, -200.0), Xy(0, e - 125.0, -250.0)), 1);
	EXPECT_EQ(CountLines(rows, Xy(0, e, 200.0), Xy(0, e - 125.0, 250.0)), 1);
	// The slope of Lt 1.0 across to Ls 2.5 along, written as it is.
	const std::vector<EntityRow> texts = RowsOfKind(rows, ETT_TEXT);
	ASSERT_EQ(texts.size(), 4u);
	for (const EntityRow& t : texts)
	{
		EXPECT_EQ(t.sText, "1:2.5");
		EXPECT_EQ(t.sLayer, "DIM");
	}
	// The long edges lie at the wide half width between the tapers.
	for (const EntityRow& r : RowsOfKind(rows, ETT_LINE))
		if (r.pts[0].x > s + 125.0 + 1e-6 && r.pts[1].x < e - 125.0 - 1e-6)
		{
			EXPECT_NEAR(std::fabs(r.pts[0].y - Xy(0, r.pts[0].x, 0.0).y), 250.0, 1e-6);
		}

	CDavaro plain;
	draw.DrawGirderWithenBx(&plain, BxAt(0, kPlanJointWiden), BxAt(0, kPlanJointNarrow), TRUE, 0, 0, 0);
	EXPECT_TRUE(RowsOfKind(ListEntities(plain), ETT_TEXT).empty());
	// The lower flange has no joints there: no tapers.
	CDavaro lower;
	draw.DrawGirderWithenBx(&lower, BxAt(0, kPlanJointWiden), BxAt(0, kPlanJointNarrow), FALSE, 0, 1, 0);
	EXPECT_EQ(CountLines(ListEntities(lower), Xy(0, s, -250.0), Xy(0, s + 125.0, -250.0)), 0);

	// Whole numbers keep no decimals; a slope of 1:2.25 keeps both.
	const struct
	{
		double dLs;
		const char* szText;
	} slopes[] = {{5.0, "1:5"}, {2.25, "1:2.25"}};
	for (const auto& c : slopes)
	{
		Bridge()->m_dGirderEnd[6] = c.dLs;
		CDavaro one;
		draw.DrawGirderWithenBx(&one, BxAt(0, kPlanJointWiden), BxAt(0, kPlanJointNarrow), TRUE, 1, 1, 0);
		const std::vector<EntityRow> t = RowsOfKind(ListEntities(one), ETT_TEXT);
		ASSERT_EQ(t.size(), 2u) << c.dLs;
		EXPECT_EQ(t[0].sText, c.szText);
	}
}

TEST_F(DrawPyungGirderTest, TheGirderEndsFollowTheEndShapeAndTheChamferAngle)
{
	Make(PlanOptions{60.0, false, PlanLine::Straight, false});
	const CDPoint skew(0.5, std::sqrt(3.0) / 2.0), square(0.0, 1.0);
	struct Case
	{
		long nEndType;
		double dE;
		CDPoint sL, sR, eL, eR;
	};
	const Case cases[] = {
	    {0, 0.0, square, square, square, square},
	    {1, 0.0, skew, skew, skew, skew},
	    {1, 70.0, skew, square, square, skew},
	};
	for (const Case& c : cases)
	{
		CDataManage::GetGlobalOption()->SetDesignGirderEndType(c.nEndType);
		Bridge()->SetGirderEndChamferAngle(c.dE);
		CVelmoDrawPyung draw(DM());
		CPlateBasicIndex* pStt = FirstBx(1, BX_STT_GIRDER);
		CPlateBasicIndex* pEnd = FirstBx(1, BX_END_GIRDER);
		CPlateBxFinder f(Girder(1));
		CPlateBasicIndex* pLast = f.GetBxLast(BX_UPPERFLANGE);
		CDavaro dom;
		draw.DrawGirderWithenBx(&dom, pStt, FirstBx(1, BX_UPPERFLANGE), TRUE, 0, 0, 0);
		draw.DrawGirderWithenBx(&dom, pLast, pEnd, TRUE, 0, 0, 0);
		const std::vector<EntityRow> rows = ListEntities(dom);
		const double s = kFixtureGirderStt, e = kFixtureGirderEnd;
		const CDPoint aS = c.nEndType == 0 ? square : skew;
		EXPECT_EQ(CountLines(rows, Xy(1, s, -200.0, c.sL), Xy(1, s, 0.0, aS)), 1) << c.nEndType << " " << c.dE;
		EXPECT_EQ(CountLines(rows, Xy(1, s, 0.0, aS), Xy(1, s, 200.0, c.sR)), 1) << c.nEndType << " " << c.dE;
		EXPECT_EQ(CountLines(rows, Xy(1, e, -200.0, c.eL), Xy(1, e, 0.0, aS)), 1) << c.nEndType << " " << c.dE;
		EXPECT_EQ(CountLines(rows, Xy(1, e, 0.0, aS), Xy(1, e, 200.0, c.eR)), 1) << c.nEndType << " " << c.dE;
	}
	CDataManage::GetGlobalOption()->SetDesignGirderEndType(0);
}

// The end shape is the drawn bridge's own setting: a project opened later
// (a newer data root, as a report run or a second document makes) does not
// turn this bridge's skewed girder ends square.
TEST_F(DrawPyungGirderTest, TheGirderEndsFollowTheirOwnBridgesEndShape)
{
	Make(PlanOptions{60.0, false, PlanLine::Straight, false});
	DM()->GetOwnGlobalOption()->SetDesignGirderEndType(1);
	Bridge()->SetGirderEndChamferAngle(0.0);
	CDataManage newer;
	newer.GetOwnGlobalOption()->SetDesignGirderEndType(0);
	const CDPoint skew(0.5, std::sqrt(3.0) / 2.0);
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawGirderWithenBx(&dom, FirstBx(1, BX_STT_GIRDER), FirstBx(1, BX_UPPERFLANGE), TRUE, 0, 0, 0);
	const std::vector<EntityRow> rows = ListEntities(dom);
	const double s = kFixtureGirderStt;
	EXPECT_EQ(CountLines(rows, Xy(1, s, -200.0, skew), Xy(1, s, 0.0, skew)), 1);
	EXPECT_EQ(CountLines(rows, Xy(1, s, 0.0, skew), Xy(1, s, 200.0, skew)), 1);
}

TEST_F(DrawPyungGirderTest, ATUGirderIsDrawnInsideItsRestraintConcrete)
{
	Make(PlanOptions{90.0, true, PlanLine::Straight, false});
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pStt = FirstBx(0, BX_STT_GIRDER);
	CPlateBasicIndex* pNext = FirstBx(0, BX_UPPERFLANGE);
	const double s = kFixtureGirderStt;

	CDavaro upper;
	draw.DrawGirderWithenBx(&upper, pStt, pNext, TRUE, 0, 0, 0);
	const std::vector<EntityRow> rows = ListEntities(upper);
	// The restraint concrete: 1,600 wide, its end 100 (C1) before the girder's.
	EXPECT_EQ(CountLines(rows, Xy(0, s - 100.0, -800.0), Xy(0, s - 100.0, 0.0)), 1);
	EXPECT_EQ(CountLines(rows, Xy(0, s - 100.0, 0.0), Xy(0, s - 100.0, 800.0)), 1);
	long nFlange = 0, nConcrete = 0;
	for (const EntityRow& r : RowsOfKind(rows, ETT_LINE))
	{
		const double d = std::max(std::fabs(r.pts[0].y - Xy(0, r.pts[0].x, 0.0).y),
		                          std::fabs(r.pts[1].y - Xy(0, r.pts[1].x, 0.0).y));
		if (d <= 200.0 + 1e-6)
		{
			++nFlange;
			EXPECT_EQ(r.sLineType, "HIDDEN");
		}
		else
		{
			++nConcrete;
			EXPECT_NEAR(d, 800.0, 1e-6);
			EXPECT_EQ(r.sLineType, "CONTINUOUS");
		}
	}
	EXPECT_GT(nFlange, 0);
	EXPECT_GT(nConcrete, 2);

	// The lower flange over the whole width: no restraint concrete.
	CDavaro lower;
	draw.DrawGirderWithenBx(&lower, pStt, pNext, FALSE, 0, 0, 0);
	EXPECT_LE(Spread(ListEntities(lower), 0), 250.0 + 1e-6);
	// The lower flange's right half: the right half of the concrete's end
	// line only, no long edges.
	CDavaro half;
	draw.DrawGirderWithenBx(&half, pStt, pNext, FALSE, 1, 0, 0);
	const std::vector<EntityRow> h = ListEntities(half);
	EXPECT_EQ(CountLines(h, Xy(0, s - 100.0, 0.0), Xy(0, s - 100.0, 800.0)), 1);
	EXPECT_EQ(CountLines(h, Xy(0, s - 100.0, -800.0), Xy(0, s - 100.0, 0.0)), 0);
	long nWide = 0;
	for (const EntityRow& r : RowsOfKind(h, ETT_LINE))
		nWide += std::fabs(r.pts[0].y - Xy(0, r.pts[0].x, 0.0).y) > 700.0 &&
		                 std::fabs(r.pts[1].y - Xy(0, r.pts[1].x, 0.0).y) > 700.0
		             ? 1
		             : 0;
	EXPECT_EQ(nWide, 0);
}

TEST_F(DrawPyungGirderTest, HalfPlansDrawTheGirdersOfTheirHalf)
{
	CVelmoDrawPyung draw(DM());
	struct Case
	{
		long nSide;
		std::vector<long> girders;
	};
	const Case cases[] = {{0, {0, 1, 2, 3}}, {1, {2, 3}}, {-1, {0, 1}}, {5, {}}};
	for (const Case& c : cases)
	{
		CDavaro dom;
		draw.DrawGirder(&dom, TRUE, c.nSide);
		std::vector<long> seen;
		for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
			for (long g = 0; g < 4; ++g)
				if (std::fabs(r.pts[0].y - Xy(g, r.pts[0].x, 0.0).y) <= 250.0 + 1e-6 &&
				    std::find(seen.begin(), seen.end(), g) == seen.end())
					seen.push_back(g);
		std::sort(seen.begin(), seen.end());
		EXPECT_EQ(seen, c.girders) << c.nSide;
	}
}

TEST_F(DrawPyungGirderTest, WebLinesLieAtHalfTheWebThickness)
{
	CVelmoDrawPyung draw(DM());
	for (long nMode : {2L, 1L})
	{
		CDavaro dom;
		draw.DrawGirderWebWithenBx(&dom, BxAt(0, 25000.0), BxAt(0, 40000.0), TRUE, 0, nMode);
		const std::vector<EntityRow> rows = RowsOfKind(ListEntities(dom), ETT_LINE);
		ASSERT_FALSE(rows.empty());
		double dMax = 0.0;
		for (const EntityRow& r : rows)
			dMax = std::max(dMax, std::fabs(r.pts[0].y - Xy(0, r.pts[0].x, 0.0).y));
		EXPECT_NEAR(dMax, nMode == 1 ? 0.0 : 6.0, 1e-6) << nMode;
	}
}

TEST_F(DrawPyungGirderTest, TheRoadCentreLineCarriesItsLabels)
{
	CVelmoDrawPyung draw(DM());
	const auto texts = [](const CDavaro& dom) {
		std::vector<std::string> t;
		for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_TEXT))
			t.push_back(r.sText);
		return t;
	};
	CDavaro girder;
	draw.DrawCenterLine(&girder, 0, 10000.0, 110000.0, TRUE, 0, 0, 0);
	EXPECT_TRUE(texts(girder).empty());
	EXPECT_FALSE(RowsOfKind(ListEntities(girder), ETT_LINE).empty());
	// A girder's line asked for every label (the slab general plan does) is
	// not the road's: it carries neither the road label nor the road's
	// centre-line mark.
	for (long nG : {0L, 2L})
	{
		CDavaro line;
		draw.DrawCenterLine(&line, nG, 10000.0, 110000.0, TRUE, 0, 0, TRUE);
		EXPECT_TRUE(texts(line).empty()) << nG;
	}

	CDavaro road;
	draw.DrawCenterLine(&road, -1, 10000.0, 110000.0, TRUE, TRUE, 0, TRUE);
	const std::vector<std::string> t = texts(road);
	EXPECT_EQ(std::count(t.begin(), t.end(), "도로중심선"), 1);
	EXPECT_EQ(std::count(t.begin(), t.end(), "C"), 1);
	EXPECT_EQ(std::count(t.begin(), t.end(), "L OF ROAD"), 1);
	for (const EntityRow& r : RowsOfKind(ListEntities(road), ETT_LINE))
		EXPECT_EQ(r.sLayer, "CENTER");

	// The road centre line and the girder lines of the whole plan.
	CDavaro all;
	draw.DrawCenterLineEachGiderPyung(&all, TRUE, 0);
	long nRoad = 0, nGirders = 0;
	for (const EntityRow& r : RowsOfKind(ListEntities(all), ETT_LINE))
	{
		if (r.sLayer == "CENTER-ROAD")
		{
			++nRoad;
			EXPECT_EQ(r.nColor, 3);
			EXPECT_EQ(r.sLineType, "PHANTOM");
		}
		else
			nGirders += r.sLayer == "CENTER" ? 1 : 0;
	}
	// On the straight alignment every girder line is one chord.
	EXPECT_GT(nRoad, 0);
	EXPECT_EQ(nGirders, 4);
}

TEST_F(DrawPyungGirderTest, AStretchBetweenStationsIsBrokenAtBothEnds)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawGirderWithenStation(&dom, BxAt(1, 25000.0), 24000.0, 26000.0, TRUE, TRUE, TRUE);
	const std::vector<EntityRow> rows = ListEntities(dom);
	long nBreak = 0;
	for (const EntityRow& r : rows)
		nBreak += r.sLayer == "BREAK" ? 1 : 0;
	EXPECT_GT(nBreak, 0);
	EXPECT_EQ(CountLines(rows, Xy(1, 24000.0, -200.0), Xy(1, 24000.0, 200.0)), 0) << "no end lines when cut";

	CDavaro byLine;
	draw.DrawGirderWithenStationByLine(&byLine, BxAt(1, 25000.0), 24000.0, 26000.0, 0, 0);
	const std::vector<EntityRow> l = RowsOfKind(ListEntities(byLine), ETT_LINE);
	ASSERT_EQ(l.size(), 4u);
	EXPECT_EQ(CountLines(l, Xy(1, 26000.0, -200.0), Xy(1, 24000.0, -200.0)) +
	              CountLines(l, Xy(1, 26000.0, 200.0), Xy(1, 24000.0, 200.0)),
	          2);
	// A stretch reaching further on one side runs from its start to its end
	// station, not mirrored about the Bx.
	CDavaro uneven;
	draw.DrawGirderWithenStationByLine(&uneven, BxAt(1, 25000.0), 24500.0, 27000.0, 0, 0);
	const std::vector<EntityRow> u = RowsOfKind(ListEntities(uneven), ETT_LINE);
	EXPECT_EQ(CountLines(u, Xy(1, 24500.0, -200.0), Xy(1, 27000.0, -200.0)) +
	              CountLines(u, Xy(1, 24500.0, 200.0), Xy(1, 27000.0, 200.0)) +
	              CountLines(u, Xy(1, 24500.0, -6.0), Xy(1, 27000.0, -6.0)) +
	              CountLines(u, Xy(1, 24500.0, 6.0), Xy(1, 27000.0, 6.0)),
	          4);
}

TEST_F(DrawPyungGirderTest, OfFiveGirdersTheMiddleOneShowsOnlyItsHalf)
{
	AddPlanFifthGirder(Bridge());
	CVelmoDrawPyung draw(DM());
	for (long nSide : {1L, -1L})
	{
		CDavaro dom;
		draw.DrawGirder(&dom, TRUE, nSide);
		long nMiddle = 0;
		std::vector<long> others;
		for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
			for (const CDPoint& p : r.pts)
			{
				// Signed distance, positive to the right of the girder.
				const double d = -(p.y - Xy(2, p.x, 0.0).y);
				if (std::fabs(d) <= 250.0 + 1e-6)
				{
					// Only the web's cross lines at the joints span both faces.
					nMiddle += d * nSide > 100.0 ? 1 : 0;
					EXPECT_GE(d * nSide, -6.0 - 1e-6) << nSide;
				}
				else
					for (long g : {0L, 1L, 3L, 4L})
						if (std::fabs(p.y - Xy(g, p.x, 0.0).y) <= 250.0 + 1e-6 &&
						    std::find(others.begin(), others.end(), g) == others.end())
							others.push_back(g);
			}
		std::sort(others.begin(), others.end());
		EXPECT_GT(nMiddle, 0);
		EXPECT_EQ(others, nSide == 1 ? (std::vector<long>{3, 4}) : (std::vector<long>{0, 1}));
	}
}

TEST_F(DrawPyungGirderTest, OnTheArcTheCentreLineEndsWithItsRadius)
{
	Make(PlanOptions{90.0, false, PlanLine::Circle, false});
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawCenterLine(&dom, -1, 10000.0, 110000.0, 0, TRUE, 0, 0);
	const std::vector<EntityRow> rows = ListEntities(dom);
	const std::vector<EntityRow> texts = RowsOfKind(rows, ETT_TEXT);
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_EQ(texts[0].sText, "R=300000");
	EXPECT_EQ(texts[0].sLayer, "DIM");
	// The line goes on beyond the end station, on the radius text's layer.
	long nDim = 0;
	for (const EntityRow& r : RowsOfKind(rows, ETT_LINE))
		nDim += r.sLayer == "DIM" ? 1 : 0;
	EXPECT_GT(nDim, 0);
	// Chords of the arc: the line bends.
	EXPECT_GT(RowsOfKind(rows, ETT_LINE).size(), 10u);
}

// With the labels that the input steps ask for as well, the radius text
// still runs along the line at its end and lies on the stretch the line is
// drawn on beyond the end for it, not past its end and not turned twice.
TEST_F(DrawPyungGirderTest, TheRadiusTextLiesAlongTheLinesExtension)
{
	Make(PlanOptions{90.0, false, PlanLine::Circle, false});
	const double staStt = 10000.0, staEnd = 110000.0;
	for (int bBothEnds : {0, 1})
	{
		CVelmoDrawPyung draw(DM());
		CDavaro dom;
		draw.DrawCenterLine(&dom, -1, staStt, staEnd, 1, TRUE, 0, bBothEnds);
		const CObText* pText = nullptr;
		for (const auto& p : dom.GetEttList())
			if (p->GetEttKind() == ETT_TEXT && static_cast<const CObText*>(p.get())->m_sText == "R=300000")
				pText = static_cast<const CObText*>(p.get());
		ASSERT_NE(pText, nullptr) << bBothEnds;
		CDPoint box[4];
		pText->GetBox(box);
		const double dWidth = (box[1] - box[0]).GetLength();
		const CLineInfo* pLine = Girder(-1)->GetLine();
		const CDPoint base = (box[1] - box[0]).Unit();
		const CDPoint az = pLine->GetAngleAzimuth(staEnd + dWidth);
		EXPECT_NEAR(base.x * az.y - base.y * az.x, 0.0, 1e-3) << bBothEnds;
		EXPECT_GT(base.x * az.x + base.y * az.y, 0.0) << bBothEnds;
		for (const CDPoint& c : box)
		{
			double sta = 0.0;
			pLine->GetStationMatchVerticalByXy(c, sta);
			EXPECT_GE(sta, staEnd - 1e-2) << bBothEnds;
			EXPECT_LE(sta, staEnd + 2.0 * dWidth + 1e-2) << bBothEnds;
		}
	}
}

TEST_F(DrawPyungGirderTest, ATUStretchBetweenStationsShowsTheConcreteAroundItsFlange)
{
	Make(PlanOptions{90.0, true, PlanLine::Straight, false});
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawGirderWithenStation(&dom, BxAt(1, 25000.0), 24000.0, 26000.0, TRUE, FALSE, TRUE);
	const std::vector<EntityRow> rows = ListEntities(dom);
	// The concrete's edges and end lines on the outline layer, the flange
	// under it on the layer of flanges under restraint concrete.
	long nConcrete = 0, nFlange = 0;
	for (const EntityRow& r : RowsOfKind(rows, ETT_LINE))
	{
		const double d0 = std::fabs(r.pts[0].y - Xy(1, r.pts[0].x, 0.0).y);
		const double d1 = std::fabs(r.pts[1].y - Xy(1, r.pts[1].x, 0.0).y);
		if (std::fabs(d0 - 200.0) < 1e-6 && std::fabs(d1 - 200.0) < 1e-6)
		{
			++nFlange;
			EXPECT_EQ(r.sLayer, "OUTLINE-TU-FLANGE");
		}
		if (std::fabs(d0 - 800.0) < 1e-6 && std::fabs(d1 - 800.0) < 1e-6 && r.sLayer == "OUTLINE")
			++nConcrete;
	}
	EXPECT_EQ(nFlange, 2);
	EXPECT_GE(nConcrete, 2);
	// The end lines span the concrete, drawn in both styles.
	EXPECT_EQ(CountLines(rows, Xy(1, 24000.0, -800.0), Xy(1, 24000.0, 800.0)), 2);
}

// A web joint at an end of the range gets its cross line too, as wide as
// the web piece that begins there: a thicker web after the joint closes
// its step at the joint.
TEST_F(DrawPyungGirderTest, AWebJointAtARangeEndDrawsTheCrossLineOfTheNextWeb)
{
	constexpr double kJoint = 47000.0;
	constexpr double kThick = 16.0;
	CPlateGirderApp* pGir = Girder(0);
	CPlateBasicIndex* pJoint = AddFixtureBx(pGir, kJoint, BX_WEB);
	CPlateFactChain* pWeb = new CPlateFactChain;
	pWeb->m_nKind = 2;
	pWeb->m_dThick = kThick;
	pGir->m_FactChainArr[2].Add(pWeb);
	pGir->SetLKPOS(2);
	pGir->SetPOSAndEachPointer();
	ASSERT_NEAR(pJoint->GetFactChain(2, TRUE)->m_dThick, kThick, 1e-9);

	CVelmoDrawPyung draw(DM());
	const CDPoint l = Xy(0, kJoint, -kThick / 2.0), r = Xy(0, kJoint, kThick / 2.0);
	// The joint as the range's start and as its end.
	CDavaro from, to;
	draw.DrawGirderWebWithenBx(&from, pJoint, BxAt(0, kPlanJointNarrow), TRUE, 0, 2);
	draw.DrawGirderWebWithenBx(&to, BxAt(0, kPlanJointWiden), pJoint, TRUE, 0, 2);
	EXPECT_EQ(CountLines(ListEntities(from), l, r), 1);
	EXPECT_EQ(CountLines(ListEntities(to), l, r), 1);
	// The piece before the joint still ends in its own width, and no web
	// line of zero length is drawn at the joint.
	EXPECT_EQ(CountLines(ListEntities(to), Xy(0, kJoint, -kPlanWebThick / 2.0), Xy(0, kJoint, kPlanWebThick / 2.0)), 1);
	for (const CDavaro* d : {&from, &to})
		for (const EntityRow& row : RowsOfKind(ListEntities(*d), ETT_LINE))
			EXPECT_GT((row.pts[1] - row.pts[0]).GetLength(), 1e-6);
}

// On a skewed bridge the long edges of a girder run between its skewed end
// lines: each flange edge and web line starts and ends at the corner that
// the end line draws, on every girder whatever its offset from the road
// centre line (the corner's station is that of its skew line through the
// girder, not through the road centre).  The stretch about a skewed support
// Bx, as the cross-member details draw it, stays within its reach there.
TEST_F(DrawPyungGirderTest, OnASkewTheLongEdgesRunBetweenTheSkewedEnds)
{
	Make(PlanOptions{60.0, false, PlanLine::Straight, false});
	DM()->GetOwnGlobalOption()->SetDesignGirderEndType(1);
	Bridge()->SetGirderEndChamferAngle(0.0);
	const CDPoint skew(0.5, std::sqrt(3.0) / 2.0);
	// The line ends that lie at p.
	const auto endsAt = [](const std::vector<EntityRow>& rows, CDPoint p) {
		long n = 0;
		for (const EntityRow& r : RowsOfKind(rows, ETT_LINE))
			for (const CDPoint& q : r.pts)
				n += (q - p).GetLength() < 1e-3 ? 1 : 0;
		return n;
	};
	CVelmoDrawPyung draw(DM());
	for (long g : {0L, 1L, 3L})
	{
		SCOPED_TRACE(g);
		// The girder's start: the end line and the flange edge meet at each
		// corner, and the web lines start on the end line.
		CPlateBasicIndex* pStt = FirstBx(g, BX_STT_GIRDER);
		ASSERT_NE(pStt, nullptr);
		ASSERT_NEAR(pStt->GetAngle().x, skew.x, 1e-9);
		CDavaro whole;
		draw.DrawGirderWithenBx(&whole, pStt, FirstBx(g, BX_UPPERFLANGE), TRUE, 0, 0, 0);
		const double s = pStt->GetStation(), w = kPlanUpperWidth / 2.0;
		const std::vector<EntityRow> rows = ListEntities(whole);
		EXPECT_EQ(endsAt(rows, Xy(g, s, -w, skew)), 2);
		EXPECT_EQ(endsAt(rows, Xy(g, s, w, skew)), 2);

		// The stretch of 500 each way about the skewed support Bx.
		CPlateBasicIndex* pSup = BxAt(g, kFixtureSupportSta[1]);
		ASSERT_NE(pSup, nullptr);
		ASSERT_NEAR(pSup->GetAngle().x, skew.x, 1e-9);
		const double c = pSup->GetStation(), wl = kPlanLowerWidth / 2.0, t = kPlanWebThick / 2.0;
		CDavaro piece;
		draw.DrawGirderWithenStation(&piece, pSup, c - 500.0, c + 500.0, FALSE, FALSE, TRUE);
		const std::vector<EntityRow> p = ListEntities(piece);
		for (double sta : {c - 500.0, c + 500.0})
		{
			EXPECT_EQ(endsAt(p, Xy(g, sta, -wl, skew)), 2) << sta;
			EXPECT_EQ(endsAt(p, Xy(g, sta, wl, skew)), 2) << sta;
			EXPECT_EQ(endsAt(p, Xy(g, sta, -t, skew)), 1) << sta;
			EXPECT_EQ(endsAt(p, Xy(g, sta, t, skew)), 1) << sta;
		}
		const CDPoint C = Xy(g, c, 0.0, skew);
		for (const EntityRow& r : RowsOfKind(p, ETT_LINE))
			for (const CDPoint& q : r.pts)
				EXPECT_LE((q - C).GetLength(), 500.0 + wl / std::sin(M_PI / 3.0) + 1e-6);
	}
}
