// The deck drawing base's automatic rows and their preparers, rebar cycles
// and lap joints, and outlines: what they draw, read back from the drawing.
#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"

#include "VelmoData/bridge/DataManage.h"

#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace deck_auto_rows_test
{
// Exposes the protected cut classification.
class CDeckProbe : public CDrawDBDeck
{
public:
	using CDrawDBDeck::CDrawDBDeck;
	using CDrawDBDeck::GetDimInfoByTypeDim;
	using CDrawDBDeck::GetTypeDimRebarInfoCycle;
};

// A drawn line reduced to its end points, in the order the entity stores them, and the name of its
// line type.
struct LineXY
{
	double x1, y1, x2, y2;
	std::string ltype;
};

// Follows the order of the drawing's object list. Several tests index the result directly, so they
// also fix the order in which the deck draws its pieces.
std::vector<LineXY> Lines(const CDavaro& dom)
{
	std::vector<LineXY> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		out.push_back({l->m_SttPoint.x, l->m_SttPoint.y, l->m_EndPoint.x, l->m_EndPoint.y,
		               (LPCTSTR)l->GetsLineType()});
	}
	return out;
}

std::vector<std::string> TextsOf(const CDavaro& dom)
{
	std::vector<std::string> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		out.push_back((LPCTSTR) static_cast<CObText*>(p)->m_sText);
	return out;
}

// Compares the direction too: the same line drawn from its other end fails. The line type is not
// compared.
void ExpectLine(const LineXY& l, double x1, double y1, double x2, double y2)
{
	EXPECT_NEAR(l.x1, x1, 1e-6);
	EXPECT_NEAR(l.y1, y1, 1e-6);
	EXPECT_NEAR(l.x2, x2, 1e-6);
	EXPECT_NEAR(l.y2, y2, 1e-6);
}

// Sets the first two points only; everything else stays as the constructor leaves it. Tests that
// need a bend or a further leg fill in those points themselves.
CRebarInfoCycle Straight(CDPoint a, CDPoint b)
{
	CRebarInfoCycle rc;
	rc.m_xyStt = a;
	rc.m_xyMid1 = b;
	return rc;
}

// The four sides run counter-clockwise from the lower left corner, each starting where the one
// before ends, provided l < r and b < t. The polygon trim test depends on this turning direction.
CTwinVectorArray Box(double l, double b, double r, double t)
{
	CTwinVectorArray a;
	a.Add(CTwinVector(CVector(l, b, 0), CVector(r, b, 0)));
	a.Add(CTwinVector(CVector(r, b, 0), CVector(r, t, 0)));
	a.Add(CTwinVector(CVector(r, t, 0), CVector(l, t, 0)));
	a.Add(CTwinVector(CVector(l, t, 0), CVector(l, b, 0)));
	return a;
}
} // namespace deck_auto_rows_test

using namespace deck_auto_rows_test;

TEST(DeckAutoRows, PlacingBlocksGiveDistancesAndTexts)
{
	CDrawDBDeck deck(nullptr);
	CPlaceRebarByBlock place;
	place.AddBlock(5, 200);
	place.AddBlock(1, 150);
	CDoubleArray dist;
	CStringArray up, lo;
	// A leftover that the first call has to remove: its last flag, the add flag, is FALSE, so the
	// list must hold the two blocks alone and not three values.
	dist.Add(7);
	deck.GetDimInfoAtPlaceRebarByBlock(dist, up, lo, &place, "A", TRUE, FALSE);
	ASSERT_EQ(dist.GetSize(), 2);
	EXPECT_DOUBLE_EQ(dist[0], 1000);
	EXPECT_DOUBLE_EQ(dist[1], 150);
	EXPECT_EQ(up[0], "A1");
	EXPECT_EQ(up[1], "A2");
	// A block of several spaces is written as count, spacing and sum, here 5 x 200 = 1000; a block
	// of one space shows its spacing alone, here 150.
	EXPECT_EQ(lo[0], "5@" + CProgramSettingMng::Comma(200) + "=" + CProgramSettingMng::Comma(1000));
	EXPECT_EQ(lo[1], CProgramSettingMng::Comma(150));

	// Without the input flag the spacing text goes above and "0" below;
	// with the add flag the lists grow; a null placing adds nothing.
	deck.GetDimInfoAtPlaceRebarByBlock(dist, up, lo, &place, "A", FALSE, TRUE);
	ASSERT_EQ(up.GetSize(), 4);
	EXPECT_EQ(up[2], lo[0]);
	EXPECT_EQ(lo[2], "0");
	deck.GetDimInfoAtPlaceRebarByBlock(dist, up, lo, nullptr, "A", FALSE, TRUE);
	EXPECT_EQ(dist.GetSize(), 4);

	// The point form starts at the start point with "0" texts.
	CDPointArray unused, pts;
	// This list must come back as it went in; its single point is counted again at the end of the
	// test.
	unused.Add(CDPoint(9, 9));
	deck.GetDimInfoAtPlaceRebarByBlock(unused, pts, up, lo, &place, "B", CDPoint(10, 0), CDPoint(0, 1), TRUE, FALSE);
	// Two blocks give three points, because the start point comes first. From (10, 0) along (0, 1)
	// the sums of 1000 and 150 put the others at y = 1000 and 1150. Texts share this index, so
	// "B2" stands at 2, not at 1.
	ASSERT_EQ(pts.GetSize(), 3);
	EXPECT_EQ(pts[0], CDPoint(10, 0));
	EXPECT_EQ(pts[1], CDPoint(10, 1000));
	EXPECT_EQ(pts[2], CDPoint(10, 1150));
	EXPECT_EQ(up[0], "0");
	EXPECT_EQ(up[2], "B2");
	EXPECT_EQ(unused.GetSize(), 1);
}

TEST(DeckAutoRows, OffsetsAreGroupedIntoRuns)
{
	CDrawDBDeck deck(nullptr);
	CDoubleArray dist, offs;
	CStringArray up, lo;
	for (double d : {100.0, 100.0, 100.0, 250.0})
		offs.Add(d);
	// Equal neighbours are joined into one run: three offsets of 100 become one distance of 300,
	// written 3@100=300, while the single 250 is written without a count.
	deck.GetDimInfoAtDistArray(dist, up, lo, offs, "M", FALSE, FALSE, FALSE);
	ASSERT_EQ(dist.GetSize(), 2);
	EXPECT_DOUBLE_EQ(dist[0], 300);
	EXPECT_EQ(up[0], "3@100=300");
	EXPECT_EQ(up[1], "250");
}

TEST(DeckAutoRows, PointFormStartsAtTheExtremeAndSplitsTexts)
{
	CDrawDBDeck deck(nullptr);
	CDavaro dom;
	CDPointArray pts;
	for (CDPoint p : {CDPoint(0, 0), CDPoint(300, 100), CDPoint(200, 400)})
		pts.Add(p);
	CStringArray up, lo;
	deck.AutoDimCont(&dom, CDPoint(0, 0), pts, up, lo, 0, "RIGHT", -1.0, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE,
	                 TRUE);
	// A vertical row: its dimension lines stand at the largest x plus the level offset.
	const double x = 300 + dom.GetLevelOffset(0);
	// Takes only the lines with both ends on the row's x, which leaves out whatever else the row
	// draws. Ordering each pair and sorting the list makes the check independent of drawing
	// direction. The points' y values 0, 100 and 400 must give the pieces 0 to 100 and 100 to 400.
	std::vector<std::pair<double, double>> segs;
	for (const LineXY& l : Lines(dom))
		if (std::fabs(l.x1 - x) < 1e-6 && std::fabs(l.x2 - x) < 1e-6)
			segs.emplace_back(std::min(l.y1, l.y2), std::max(l.y1, l.y2));
	std::sort(segs.begin(), segs.end());
	EXPECT_EQ(segs, (std::vector<std::pair<double, double>>{{0, 100}, {100, 400}}));

	// Fewer than two points draw nothing.
	CDavaro none;
	CDPointArray one;
	one.Add(CDPoint(1, 1));
	deck.AutoDimCont(&none, CDPoint(0, 0), one, up, lo, 0, "TOP", -1.0, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE,
	                 FALSE);
	EXPECT_TRUE(none.GetObjectList(ETT_LINE).empty());
}

TEST(DeckAutoRows, LowerTextsAreTrimmedOrCleared)
{
	CDrawDBDeck deck(nullptr);
	CStringArray up, lo;
	up.Add("300");
	up.Add("X");
	lo.Add("(300)");
	lo.Add("(250)");
	lo.Add("ab");
	deck.ModifyInfoAutoDimConc(up, lo, TRUE);
	// Without its brackets the first lower text repeats the upper "300" and becomes "0". The
	// second differs from its upper "X" and only loses the brackets. The third has no upper
	// partner and no brackets, and stays as it is.
	EXPECT_EQ(lo[0], "0");
	EXPECT_EQ(lo[1], "250");
	EXPECT_EQ(lo[2], "ab");
	deck.ModifyInfoAutoDimConc(up, lo, FALSE);
	EXPECT_EQ(lo.GetSize(), 0);
}

TEST(DeckAutoRows, CycleChainPointsAndKinds)
{
	CDrawDBDeck deck(nullptr);
	CRebarInfoCycle a = Straight(CDPoint(0, 0), CDPoint(5000, 0));
	CRebarInfoCycle b = Straight(CDPoint(4000, 0), CDPoint(9000, 0));
	CDrawDBDeck::CRebarInfoCycleArray arr;
	arr.Add(&a);
	CDPointArray pts;
	CStringArray kinds;
	// The last two arguments lengthen the chain at its start and end: the bar from 0 to 5000 gets
	// outer points at 0 - 100 = -100 and 5000 + 200 = 5200, which makes four points.
	deck.GetDimInfoAtRebarInfoCycle(&arr, TRUE, pts, kinds, FALSE, FALSE, FALSE, FALSE, 100, 200);
	ASSERT_EQ(pts.GetSize(), 4);
	EXPECT_EQ(pts[0], CDPoint(-100, 0));
	EXPECT_EQ(pts[3], CDPoint(5200, 0));
	EXPECT_EQ(kinds[1], "0");

	arr.Add(&b);
	// The bars overlap from 4000 to 5000, so the inner points are 5000 - 600 = 4400 and 4000 + 600
	// = 4600. Extensions of 0 still add their points, which is why 0 and 9000 appear twice.
	deck.GetDimInfoAtRebarInfoCycle(&arr, TRUE, pts, kinds, FALSE, TRUE, TRUE, FALSE, 0, 0);
	// start, end of the first less 600, start of the second plus 600, its end.
	std::vector<double> xs;
	std::vector<std::string> ks;
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
	{
		xs.push_back(pts[i].x);
		ks.push_back((LPCTSTR)kinds[i]);
	}
	EXPECT_EQ(xs, (std::vector<double>{0, 0, 4400, 4600, 9000, 9000}));
	EXPECT_EQ(ks, (std::vector<std::string>{"0", "0", "1", "0", "2", "0"}));

	// Added to a list already made: swapping, marking and the extensions
	// work on the new points only; the earlier points keep their kinds.
	CDrawDBDeck::CRebarInfoCycleArray one;
	one.Add(&a);
	// Here the add flag is TRUE: the six points of the previous call stay and four follow, ten in
	// all. The new part starts at index 6, where the extension gives 0 - 100 = -100.
	deck.GetDimInfoAtRebarInfoCycle(&one, TRUE, pts, kinds, TRUE, FALSE, TRUE, TRUE, 100, 200);
	ASSERT_EQ(pts.GetSize(), 10);
	ks.clear();
	for (INT_PTR i = 0; i < kinds.GetSize(); ++i)
		ks.push_back((LPCTSTR)kinds[i]);
	EXPECT_EQ(ks, (std::vector<std::string>{"0", "0", "1", "0", "2", "0", "0", "1", "2", "0"}));
	EXPECT_EQ(pts[0], CDPoint(0, 0));
	EXPECT_EQ(pts[6], CDPoint(-100, 0));
	EXPECT_EQ(pts[9], CDPoint(5200, 0));

	// No cycles: nothing.
	CDrawDBDeck::CRebarInfoCycleArray empty;
	// The lists still hold ten entries at this point. An empty chain with the add flag FALSE has
	// to clear them, not merely add nothing.
	deck.GetDimInfoAtRebarInfoCycle(&empty, TRUE, pts, kinds, FALSE, FALSE, FALSE, FALSE, 0, 0);
	EXPECT_EQ(pts.GetSize(), 0);
}

TEST(DeckAutoRows, CutClassification)
{
	CDeckProbe deck(nullptr);
	struct Case
	{
		BOOL bTwo;
		double x1, x2;
		long side;
		// 1 means the bar crosses the cut, 0 that it lies on the kept side, -1 that it lies on the
		// other side. Side -1 keeps what is below the cut and side 1 what is above: -10 to -5
		// gives 0 for side -1 but -1 for side 1. Side 0 gives 0 even for a bar across the cut.
		long want;
	} cases[] = {{TRUE, -10, 10, -1, 1},  {TRUE, 5, 10, -1, -1}, {TRUE, -10, -5, -1, 0}, {TRUE, -10, 10, 1, 1},
	             {TRUE, -10, -5, 1, -1},  {TRUE, 5, 10, 1, 0},   {FALSE, 5, 0, -1, -1},  {FALSE, -5, 0, 1, -1},
	             {FALSE, 5, 0, 1, 0},     {TRUE, -10, 10, 0, 0}};
	for (const Case& c : cases)
		EXPECT_EQ(deck.GetTypeDimRebarInfoCycle(c.bTwo, CDPoint(c.x1, 0), CDPoint(c.x2, 0), c.side, 0.0), c.want)
		    << c.x1 << " " << c.x2 << " " << c.side;
	// The two calls below share these points. Type 1 with side -1 pulls p2 from 10 back to the cut
	// at 0; type -1 then gets -10 and 0 and makes both points equal, which leaves no length to
	// dimension.
	CDPoint p1(-10, 0), p2(10, 0);
	deck.GetDimInfoByTypeDim(p1, p2, TRUE, 1, -1, 0.0);
	EXPECT_EQ(p2, CDPoint(0, 0));
	deck.GetDimInfoByTypeDim(p1, p2, TRUE, -1, 1, 0.0);
	EXPECT_EQ(p1, p2);
}

TEST(DeckCycles, CyclesDrawTheirSegmentsCutOrWhole)
{
	CDrawDBDeck deck(nullptr);
	// Start and second point coincide, so there is no segment to draw. The null cycle goes into
	// the same drawing, and one check covers both.
	CRebarInfoCycle zero = Straight(CDPoint(5, 5), CDPoint(5, 5));
	CDavaro none;
	deck.DrawRebarInfoCycle(&none, &zero, 0, CDRect());
	deck.DrawRebarInfoCycle(&none, nullptr, 0, CDRect());
	EXPECT_TRUE(none.GetObjectList(ETT_LINE).empty());

	// Equal flags: one line even with further points set.
	CRebarInfoCycle rc = Straight(CDPoint(-500, 0), CDPoint(500, 0));
	rc.m_xyMid2 = CDPoint(500, 300);
	rc.m_xyEnd = CDPoint(900, 300);
	CDavaro one;
	deck.DrawRebarInfoCycle(&one, &rc, 0, CDRect());
	ASSERT_EQ(Lines(one).size(), 1u);

	struct Case
	{
		// The bar runs from -500 to 500 and the cut stands at x = 0: -1 draws the part below it, 1
		// the part above it, and 2 leaves the bar whole, as 0 did in the drawing before.
		long cut;
		double x1, x2;
	} cases[] = {{-1, -500, 0}, {1, 0, 500}, {2, -500, 500}};
	for (const Case& c : cases)
	{
		CDavaro dom;
		deck.DrawRebarInfoCycle(&dom, &rc, c.cut, CDRect());
		const auto lines = Lines(dom);
		ASSERT_EQ(lines.size(), 1u) << c.cut;
		ExpectLine(lines[0], c.x1, 0, c.x2, 0);
	}
	// The clip rectangle keeps what lies inside it.
	CDavaro clipped;
	// The rectangle is given as left, top, right, bottom with y upwards, so its top of 50 is the
	// larger value. It spans x from -100 to 200, and the bar is shortened to that.
	deck.DrawRebarInfoCycle(&clipped, &rc, 0, CDRect(-100, 50, 200, -50));
	ASSERT_EQ(Lines(clipped).size(), 1u);
	ExpectLine(Lines(clipped)[0], -100, 0, 200, 0);
}

TEST(DeckCycles, JointsSitBesideTheBarsAndAreCut)
{
	CDrawDBDeck deck(nullptr);
	struct Case
	{
		// Each joint is 1000 long, half on either side of its centre, and stands 30 beside it:
		// side 1 to the right of the direction, side 0 to the left. A joint at (100, 0) pointing
		// up with side 1 therefore stands at x = 130. Cut -1 removes it completely and cut 1 keeps
		// it whole, while the horizontal joint under cut 1 starts at 0 instead of -500.
		CDPoint centre, dir;
		int side;
		long cut;
		size_t count;
		LineXY want;
	} cases[] = {
	    {{0, 0}, {1, 0}, 1, 0, 1, {-500, -30, 500, -30, ""}},
	    {{0, 0}, {1, 0}, 0, 0, 1, {-500, 30, 500, 30, ""}},
	    {{0, 0}, {1, 0}, 1, 1, 1, {0, -30, 500, -30, ""}},
	    {{100, 0}, {0, 1}, 1, -1, 0, {}},
	    {{100, 0}, {0, 1}, 1, 1, 1, {130, -500, 130, 500, ""}},
	};
	for (const Case& c : cases)
	{
		CRebarJoint joint(c.centre, c.dir, 1000, c.side);
		CDavaro dom;
		deck.DrawJoint(&dom, joint, c.cut, CDRect());
		const auto lines = Lines(dom);
		ASSERT_EQ(lines.size(), c.count) << c.cut;
		if (c.count)
			ExpectLine(lines[0], c.want.x1, c.want.y1, c.want.x2, c.want.y2);
	}
}

TEST(DeckCycles, RadiusMarkSitsOnTheArc)
{
	CDataManage dm;
	CDrawDBDeck deck(&dm);
	CRebarInfoCycle rc;
	rc.m_nPosStt = 1;
	rc.m_xyStt = CDPoint(0, 1000);
	rc.m_xyMid1 = CDPoint(0, 0);
	rc.m_xyMid2 = CDPoint(1000, 0);
	rc.m_xyEnd = CDPoint(1000, 1000);
	// An arc of radius 200 touching both legs would have its centre at (200, 200). The centre is
	// set elsewhere on purpose of the check: the mark must be measured from m_xyCen, not worked
	// out from the legs.
	rc.m_xyCen = CDPoint(500, 500);
	rc.m_R_Mid = 200;
	CDavaro right;
	deck.MarkRadiusRebarInfoCycle(&right, &rc, CDRect());
	EXPECT_EQ(TextsOf(right), (std::vector<std::string>{"R=200"}));
	// The leader starts at the arc point at -45 degrees.
	const double k = 200 / std::sqrt(2.0);
	BOOL bFound = FALSE;
	for (const LineXY& l : Lines(right))
		bFound = bFound || (std::fabs(l.x1 - (500 + k)) < 1e-6 && std::fabs(l.y1 - (500 - k)) < 1e-6);
	EXPECT_TRUE(bFound);

	// With the second leg pointing to the left the leader changes to the arc's lower left, near
	// (358.6, 358.6).
	rc.m_xyMid2 = CDPoint(-1000, 0);
	CDavaro left;
	deck.MarkRadiusRebarInfoCycle(&left, &rc, CDRect());
	bFound = FALSE;
	for (const LineXY& l : Lines(left))
		bFound = bFound || (std::fabs(l.x1 - (500 - k)) < 1e-6 && std::fabs(l.y1 - (500 - k)) < 1e-6);
	EXPECT_TRUE(bFound);

	// Outside the clip rectangle, or without a radius, nothing.
	CDavaro none;
	// This rectangle covers 0 to 100 in both directions, far from the arc point near (358.6,
	// 358.6). The call after it has no clipping but a radius of 0; both must leave the shared
	// drawing without text.
	deck.MarkRadiusRebarInfoCycle(&none, &rc, CDRect(0, 100, 100, 0));
	rc.m_R_Mid = 0;
	deck.MarkRadiusRebarInfoCycle(&none, &rc, CDRect());
	EXPECT_TRUE(none.GetObjectList(ETT_TEXT).empty());
}

TEST(DeckOutlines, ClipBreaksOnlyTheCutSides)
{
	CDataManage dm;
	CDrawDBDeck deck(&dm);
	CTwinVectorArray box = Box(0, 0, 1000, 500);
	struct Case
	{
		const char* name;
		CDRect rect;
		BOOL bMark;
		// TRUE where break marks must be added to the outline. A rectangle exactly as large as the
		// box already counts as cutting it, although no side gets shorter; one that is 100 larger
		// all round does not.
		BOOL bBreaks;
	} cases[] = {{"room to spare", CDRect(-100, 600, 1100, -100), TRUE, FALSE},
	             {"equal to the extent", CDRect(0, 500, 1000, 0), TRUE, TRUE},
	             {"marks off", CDRect(0, 500, 1000, 0), FALSE, FALSE},
	             {"nothing inside", CDRect(2000, 500, 3000, 0), TRUE, FALSE}};
	for (const Case& c : cases)
	{
		CDavaro dom;
		deck.DrawCuttingTvArray(&dom, box, c.rect, c.bMark);
		// The box ends at x = 1000, so a rectangle starting at 2000 leaves none of its sides; in
		// the other cases all four remain. Lines and polylines are counted together below, so the
		// check does not depend on which of them form the marks.
		const size_t nOutline = c.rect.left >= 2000 ? 0u : 4u;
		const size_t nAll = dom.GetObjectList(ETT_LINE).size() + dom.GetObjectList(ETT_POLYLINE).size();
		if (c.bBreaks)
			EXPECT_GT(nAll, nOutline) << c.name;
		else
			EXPECT_EQ(nAll, nOutline) << c.name;
	}
	// A band that cannot split draws the outline whole and unmarked.
	CDavaro whole;
	// The band from y = 800 to 900 lies above the top of the box at 500. The next one, from 200 to
	// 300, lies inside it: both upright sides lose their middle, giving 2 + 2 x 2 = 6 lines.
	deck.DrawCuttingTvArrayHorRange(&whole, box, CDRect(0, 900, 1000, 800), TRUE);
	EXPECT_EQ(whole.GetObjectList(ETT_LINE).size() + whole.GetObjectList(ETT_POLYLINE).size(), 4u);
	CDavaro split;
	deck.DrawCuttingTvArrayHorRange(&split, box, CDRect(0, 300, 1000, 200), FALSE);
	EXPECT_EQ(split.GetObjectList(ETT_LINE).size(), 6u); // two sides cut into two
}

TEST(DeckOutlines, LineTypesOfEndPartsAndAlternation)
{
	CDataManage dm;
	CDrawDBDeck deck(&dm);
	// The names are looked up by index, so the test follows the option table and does not depend
	// on fixed names.
	const std::string lt0 = (LPCTSTR)CDelvoOptionStd::GetLineTypeName(0);
	const std::string lt3 = (LPCTSTR)CDelvoOptionStd::GetLineTypeName(3);
	const std::string lt5 = (LPCTSTR)CDelvoOptionStd::GetLineTypeName(5);
	CTwinVectorArray one;
	one.Add(CTwinVector(CVector(0, 0, 0), CVector(1000, 0, 0)));
	CDavaro round;
	// The first 100 of the line becomes a separate piece in type 5 and is drawn last; the
	// remaining 100 to 1000 comes first in type 0. The far end at 1000 is not split off.
	deck.DrawTvArrWidthRound(&round, one, 100, TRUE);
	auto lines = Lines(round);
	ASSERT_EQ(lines.size(), 2u);
	ExpectLine(lines[0], 100, 0, 1000, 0);
	EXPECT_EQ(lines[0].ltype, lt0);
	ExpectLine(lines[1], 0, 0, 100, 0);
	EXPECT_EQ(lines[1].ltype, lt5);

	CTwinVectorArray three = one;
	three.Add(CTwinVector(CVector(1000, 0, 0), CVector(2000, 0, 0)));
	three.Add(CTwinVector(CVector(2000, 0, 0), CVector(3000, 0, 0)));
	CDavaro dash;
	// The type alternates by position in the array: segments 0 and 2 take type 0, segment 1 takes
	// type 3.
	deck.DrawTvArrayWidthDashDot(&dash, three, FALSE);
	lines = Lines(dash);
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(lines[0].ltype, lt0);
	EXPECT_EQ(lines[1].ltype, lt3);
	EXPECT_EQ(lines[2].ltype, lt0);
}

TEST(DeckOutlines, PolygonTrimAndMarks)
{
	CDataManage dm;
	CDrawDBDeck deck(&dm);
	// A counter-clockwise square: its inner side is the left of each side.
	CTwinVectorArray poly = Box(0, 0, 100, 100);
	CTwinVectorArray outline;
	outline.Add(CTwinVector(CVector(-50, 50, 0), CVector(50, 50, 0)));   // one end inside
	outline.Add(CTwinVector(CVector(200, 10, 0), CVector(300, 10, 0)));  // outside
	outline.Add(CTwinVector(CVector(10, 10, 0), CVector(10, 10, 0)));    // no length
	CTwinVectorArray kept, trimmed;
	// With FALSE a line that reaches into the square is kept whole, so it still starts at -50;
	// with TRUE it is cut at the square's side and starts at 0. The point at (10, 10) lies inside
	// the square and is dropped in both calls for having no length.
	deck.GetTvArrTrimByPolygon(outline, poly, FALSE, kept);
	ASSERT_EQ(kept.GetSize(), 1);
	EXPECT_DOUBLE_EQ(kept.GetAt(0).m_v1.x, -50);
	deck.GetTvArrTrimByPolygon(outline, poly, TRUE, trimmed);
	ASSERT_EQ(trimmed.GetSize(), 1);
	EXPECT_DOUBLE_EQ(trimmed.GetAt(0).m_v1.x, 0);

	CDavaro road;
	road.SetScaleDim(50);
	deck.MarkCenterOfRoad(&road, CDPoint(0, 0), 0, "");
	EXPECT_TRUE(road.GetObjectList(ETT_LINE).empty());
	const auto texts = road.GetObjectList(ETT_TEXT);
	ASSERT_EQ(texts.size(), 2u);
	EXPECT_EQ(static_cast<CObText*>(texts[0])->m_sText, "C");
	// The height grows with the drawing scale: 150 is three times the 50 set above.
	EXPECT_NEAR(static_cast<CObText*>(texts[0])->m_Pos.y, 150, 1e-9);

	CDavaro joint;
	joint.SetScaleDim(10);
	// The joint line runs from 0 to 100 with a notch around its middle at 50, between x = 45 and
	// 55 and 5 deep. The two lines checked are the step down at 45 and the last stretch from 55 to
	// the end.
	deck.DrawConstJointHor(&joint, CDPoint(0, 0), 100);
	const auto lines = Lines(joint);
	ASSERT_EQ(lines.size(), 5u);
	ExpectLine(lines[1], 45, 0, 45, -5);
	ExpectLine(lines[4], 55, 0, 100, 0);
}

TEST(DeckAutoRows, DimensionSettingsAreCopiedOnlyWhenAsked)
{
	// Gives the test access to the flag that decides whether ApplyDimSetting copies anything.
	class CSettingDeck : public CDrawDBDeck
	{
	public:
		using CDrawDBDeck::CDrawDBDeck;
		void Ask(BOOL b) { m_bApplyDimSetting = b; }
	} deck(nullptr);
	CDavaro src, tgt;
	src.SetScaleDim(80);
	src.SetTextHeight(3.5);
	src.SetDimLevelDis(12);
	deck.ApplyDimSetting(&src, &tgt);
	// Before the flag is set the target must keep its own scale. This check only tells something
	// as long as a new drawing's scale is not 80 itself.
	EXPECT_NE(tgt.GetScaleDim(), 80);
	deck.Ask(TRUE);
	deck.ApplyDimSetting(&src, &tgt);
	EXPECT_EQ(tgt.GetScaleDim(), 80);
	EXPECT_EQ(tgt.GetTextHeight(0), 3.5);
	EXPECT_EQ(tgt.GetDimLevelDis(), 12);
}
