// The plan dimension lines in the frame of one girder.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanFixture.h"

#include <cmath>

using namespace velmo_test;

namespace
{
class DrawPyungDimTest : public CPlanFixture
{
};

// The straight fixture runs along +x: the centre-line girder's distance d
// lies at y = -d, and the "TOP" side is +y.
}  // namespace

TEST_F(DrawPyungDimTest, LevelsPutLinesAndExtensionLinesAtWholeThousands)
{
	CVelmoDrawPyung draw(DM());
	draw.SetDirection(-1, "TOP");
	struct Case
	{
		long nLevel;
		double dExtFrom, dExtTo, dDot;
	} cases[] = {{0, 120.0, 1120.0, 1000.0}, {1, 1120.0, 2120.0, 2000.0}};
	for (const Case& c : cases)
	{
		CDavaro dom;
		draw.DimMoveTo(&dom, 10000.0, 0.0, c.nLevel, "");
		const auto rows = ListEntities(dom);
		ASSERT_EQ(rows.size(), 2u);
		ASSERT_EQ(rows[0].nKind, ETT_LINE);
		EXPECT_NEAR(rows[0].pts[0].x, 10000.0, 1e-6);
		EXPECT_NEAR(rows[0].pts[0].y, c.dExtFrom, 1e-6);
		EXPECT_NEAR(rows[0].pts[1].y, c.dExtTo, 1e-6);
		ASSERT_EQ(rows[1].nKind, ETT_ARC);
		EXPECT_NEAR(rows[1].pts[0].y, c.dDot, 1e-6);
		EXPECT_DOUBLE_EQ(rows[1].dRadius, 60.0);

		// The dimension line lies at 1,000 (level + 1) from the points.
		draw.DimLineTo(&dom, 5000.0, c.nLevel, "5000", "", 1, 0);
		const auto lines = RowsOfKind(ListEntities(dom, 2), ETT_LINE);
		bool bFound = false;
		for (const auto& l : lines)
			if (std::fabs(l.pts[0].y - 1000.0 * (c.nLevel + 1)) < 1e-6 &&
			    std::fabs(l.pts.back().y - 1000.0 * (c.nLevel + 1)) < 1e-6)
				bFound = true;
		EXPECT_TRUE(bFound) << c.nLevel;
	}
}

TEST_F(DrawPyungDimTest, LabelsAndOverTextsTakeTheirLengthFromTheCharacters)
{
	CVelmoDrawPyung draw(DM());
	draw.SetDirection(-1, "BOTTOM");
	CDavaro dom;
	draw.DimMoveTo(&dom, 10000.0, 0.0, 0, "J1");
	// Extension line, dot, then the label line of 250 per character.
	auto rows = ListEntities(dom);
	ASSERT_EQ(rows.size(), 4u);
	EXPECT_EQ(rows[2].nKind, ETT_LINE);
	EXPECT_NEAR(std::fabs(rows[2].pts[1].x - rows[2].pts[0].x), 500.0, 1e-6);
	EXPECT_LT(rows[2].pts[1].x, 10000.0);  // the start label points backwards
	EXPECT_EQ(rows[3].sText, "J1");

	// A zero length draws nothing and keeps the current point.
	const long nBefore = dom.GetEttCount();
	draw.DimLineTo(&dom, 0.0, 0, "X", "E", 1, 0);
	EXPECT_EQ(dom.GetEttCount(), nBefore);

	// The over text stands on an extra segment of 270 per character.
	draw.DimLineToOver(&dom, 3000.0, 0, "J2", "");
	const auto texts = RowsOfKind(ListEntities(dom, nBefore), ETT_TEXT);
	ASSERT_FALSE(texts.empty());
	EXPECT_EQ(texts.back().sText, "J2");
	EXPECT_NEAR(texts.back().pts[0].x, 10000.0 + 3000.0 + 270.0, 1e-6);
	// A further dimension starts after the extra segment.
	CDavaro next;
	draw.DimLineTo(&next, 100.0, 0, "", "", 1, 0);
	EXPECT_NEAR(RowsOfKind(ListEntities(next), ETT_LINE)[0].pts[0].x, 10000.0 + 3000.0 + 540.0 + 100.0, 1e-6);
}

TEST_F(DrawPyungDimTest, AnUnknownSideKeepsThePreviousAndOutOfRangeGirdersMeasureOnTheCentreLine)
{
	CVelmoDrawPyung draw(DM());
	draw.SetDirection(0, "RIGHT");
	draw.SetDirection(7, "right");
	CDavaro dom;
	draw.DimMoveTo(&dom, 10000.0, 0.0, 0, "");
	const auto rows = ListEntities(dom);
	ASSERT_EQ(rows.size(), 2u);
	// "RIGHT": along the girder, forwards, on the centre-line girder (y 0).
	EXPECT_NEAR(rows[0].pts[0].x, 10120.0, 1e-6);
	EXPECT_NEAR(rows[0].pts[1].x, 11120.0, 1e-6);
	EXPECT_NEAR(rows[0].pts[0].y, Girder(-1)->GetXyGirderDis(10000.0).y, 1e-6);

	draw.SetDirection(0, "LEFT");
	CDavaro left;
	draw.DimMoveTo(&left, 10000.0, 0.0, 0, "");
	const auto l = ListEntities(left);
	EXPECT_NEAR(l[0].pts[0].x, 9880.0, 1e-6);
	EXPECT_NEAR(l[0].pts[0].y, Girder(0)->GetXyGirderDis(10000.0).y, 1e-6);
}

TEST_F(DrawPyungDimTest, OnACurveTheAlongLinesFollowTheRoadAndExtensionLinesStayStraight)
{
	PlanOptions opt;
	opt.eLine = PlanLine::Circle;
	Make(opt);
	CVelmoDrawPyung draw(DM());
	draw.SetDirection(-1, "TOP");
	CDavaro dom;
	draw.DimMoveTo(&dom, 10000.0, 0.0, 0, "");
	const long nExt = dom.GetEttCount();
	draw.DimLineTo(&dom, 40000.0, 0, "40000", "", 0, 0);
	const auto rows = ListEntities(dom, nExt);
	// The dimension line is many chords (or an arc), not one straight line.
	long nSegments = 0;
	for (const auto& r : rows)
		nSegments += (r.nKind == ETT_LINE || r.nKind == ETT_ARC || r.nKind == ETT_POLYLINE) ? 1 : 0;
	EXPECT_GE(nSegments, 1);
	bool bCurved = false;
	for (const auto& r : rows)
		if (r.nKind == ETT_ARC || (r.nKind == ETT_POLYLINE && r.pts.size() > 2))
			bCurved = true;
	long nLines = 0;
	for (const auto& r : rows)
		nLines += r.nKind == ETT_LINE ? 1 : 0;
	EXPECT_TRUE(bCurved || nLines > 2);
	// The extension line is one straight line 1,000 long.
	const auto first = ListEntities(dom);
	EXPECT_NEAR(std::hypot(first[0].pts[1].x - first[0].pts[0].x, first[0].pts[1].y - first[0].pts[0].y), 1000.0,
	            1e-6);
}
