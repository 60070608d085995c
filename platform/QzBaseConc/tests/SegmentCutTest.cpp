// Clipping, trimming and splitting of segment lists, extreme points, and
// the rebar cycle, lap joint and placing-block records.
#include <QzBaseConc/PlaceRebarByBlock.h>
#include <QzBaseConc/RebarInfoCycle.h>
#include <QzBaseConc/RebarJoint.h>
#include <QzBaseConc/RebarPlacing.h>

#include <gtest/gtest.h>

#include <vector>

namespace segment_cut_test
{
CTwinVector Seg(double x1, double y1, double x2, double y2)
{
	return CTwinVector(CVector(x1, y1, 0), CVector(x2, y2, 0));
}

CTwinVectorArray Rect(double l, double b, double r, double t)
{
	CTwinVectorArray a;
	a.Add(Seg(l, b, r, b));
	a.Add(Seg(r, b, r, t));
	a.Add(Seg(r, t, l, t));
	a.Add(Seg(l, t, l, b));
	return a;
}

struct SegXY
{
	double x1, y1, x2, y2;
};

void ExpectSegs(const CTwinVectorArray& got, std::vector<SegXY> want)
{
	ASSERT_EQ(got.GetSize(), (INT_PTR)want.size());
	for (size_t i = 0; i < want.size(); ++i)
	{
		const CTwinVector& tv = got.GetAt((INT_PTR)i);
		EXPECT_NEAR(tv.m_v1.x, want[i].x1, 1e-9) << i;
		EXPECT_NEAR(tv.m_v1.y, want[i].y1, 1e-9) << i;
		EXPECT_NEAR(tv.m_v2.x, want[i].x2, 1e-9) << i;
		EXPECT_NEAR(tv.m_v2.y, want[i].y2, 1e-9) << i;
	}
}
} // namespace segment_cut_test

using namespace segment_cut_test;

TEST(SegmentCut, AreaKeepsTheInsidePartsInOrder)
{
	CRebarPlacing rp;
	CTwinVectorArray tv;
	tv.Add(Seg(-50, 50, 150, 50));   // crosses both sides
	tv.Add(Seg(200, 0, 300, 0));     // wholly outside
	tv.Add(Seg(10, 10, 90, 90));     // wholly inside
	tv.Add(Seg(0, 0, 100, 0));       // on the bottom side
	CTwinVectorArray in = tv;
	rp.GetTvArrayByCrossVectorArrayArea(in, Rect(0, 0, 100, 100), TRUE);
	ExpectSegs(in, {{0, 50, 100, 50}, {10, 10, 90, 90}, {0, 0, 100, 0}});

	CTwinVectorArray out = tv;
	rp.GetTvArrayByCrossVectorArrayArea(out, Rect(0, 0, 100, 100), FALSE);
	ExpectSegs(out, {{-50, 50, 0, 50}, {100, 50, 150, 50}, {200, 0, 300, 0}});

	// Fewer than three sides: nothing is clipped.
	CTwinVectorArray two;
	two.Add(Seg(0, 0, 1, 0));
	two.Add(Seg(1, 0, 1, 1));
	CTwinVectorArray keep = tv;
	rp.GetTvArrayByCrossVectorArrayArea(keep, two, TRUE);
	EXPECT_EQ(keep.GetSize(), 4);
}

TEST(SegmentCut, LineTrimKeepsOneSide)
{
	CRebarPlacing rp;
	CTwinVectorArray base;
	base.Add(Seg(-100, 0, 100, 0));
	base.Add(Seg(50, 10, 80, 10));
	base.Add(Seg(0, -5, 0, 5)); // on the line
	// An upward line at x = 0: side 0 keeps x <= 0, side 1 x >= 0.
	CTwinVectorArray left = base;
	rp.TrimVectorArrayByLine(left, CDPoint(0, -200), CDPoint(0, 200), 0, TRUE, FALSE);
	ExpectSegs(left, {{-100, 0, 0, 0}, {0, -5, 0, 5}});
	CTwinVectorArray right = base;
	rp.TrimVectorArrayByLine(right, CDPoint(0, -200), CDPoint(0, 200), 1, TRUE, FALSE);
	ExpectSegs(right, {{0, 0, 100, 0}, {50, 10, 80, 10}, {0, -5, 0, 5}});
	// Without trimming a crossing segment goes.
	CTwinVectorArray whole = base;
	rp.TrimVectorArrayByLine(whole, CDPoint(0, -200), CDPoint(0, 200), 1, FALSE, FALSE);
	ExpectSegs(whole, {{50, 10, 80, 10}, {0, -5, 0, 5}});
	// A line of no length trims nothing.
	CTwinVectorArray none = base;
	rp.TrimVectorArrayByLine(none, CDPoint(0, 0), CDPoint(0, 0), 0, TRUE, FALSE);
	EXPECT_EQ(none.GetSize(), 3);
}

TEST(SegmentCut, HorizontalBandSplitsAboveAndBelow)
{
	CRebarPlacing rp;
	CTwinVectorArray tv;
	tv.Add(Seg(0, 0, 0, 1000));
	tv.Add(Seg(100, 0, 100, 1000));
	CTwinVectorArray a, b;
	ASSERT_TRUE(rp.CuttingHorRange(tv, CDRect(-10, 600, 200, 400), a, b));
	ExpectSegs(a, {{0, 600, 0, 1000}, {100, 600, 100, 1000}});
	ExpectSegs(b, {{0, 0, 0, 400}, {100, 0, 100, 400}});

	// Failures leave both lists empty.
	struct FailCase
	{
		const char* name;
		CDRect band;
	} cases[] = {{"band without height", CDRect(0, 500, 100, 500)},
	             {"band above everything", CDRect(0, 3000, 100, 2000)},
	             {"nothing below the band", CDRect(0, 600, 100, -100)}};
	for (const FailCase& c : cases)
	{
		CTwinVectorArray p1, p2;
		p1.Add(Seg(0, 0, 1, 1));
		EXPECT_FALSE(rp.CuttingHorRange(tv, c.band, p1, p2)) << c.name;
		EXPECT_EQ(p1.GetSize(), 0) << c.name;
		EXPECT_EQ(p2.GetSize(), 0) << c.name;
	}
}

TEST(SegmentCut, EdgePointsByCode)
{
	CRebarPlacing rp;
	CDPointArray pts;
	for (CDPoint p : {CDPoint(0, 0), CDPoint(0, 10), CDPoint(5, 12), CDPoint(10, 10), CDPoint(10, 0), CDPoint(5, -2),
	                  CDPoint(3, 12), CDPoint(3, -2)})
		pts.Add(p);
	struct Case
	{
		long code;
		CDPoint want;
	} cases[] = {{1, {10, 10}}, {2, {0, 10}},  {4, {0, 0}},  {8, {10, 0}},
	             {16, {5, 12}}, {32, {3, 12}}, {64, {3, -2}}, {128, {5, -2}}};
	for (const Case& c : cases)
	{
		const CDPoint p = rp.GetXyEdgePoint(pts, c.code);
		EXPECT_DOUBLE_EQ(p.x, c.want.x) << c.code;
		EXPECT_DOUBLE_EQ(p.y, c.want.y) << c.code;
	}
	EXPECT_EQ(rp.GetXyEdgePoint(pts, 3), CDPoint(0, 0));
	EXPECT_EQ(rp.GetXyEdgePoint(CDPointArray(), 1), CDPoint(0, 0));
}

TEST(SegmentCut, ParallelDirections)
{
	CRebarPlacing rp;
	EXPECT_TRUE(rp.IsParallel(CDPoint(0, 1), CDPoint(0, -3), 1e-5));
	EXPECT_TRUE(rp.IsParallel(CDPoint(1, 1), CDPoint(2, 2), 1e-5));
	EXPECT_FALSE(rp.IsParallel(CDPoint(1, 0), CDPoint(1, 0.01), 1e-5));
	EXPECT_FALSE(rp.IsParallel(CDPoint(0, 0), CDPoint(1, 0), 1e-5));
}

TEST(RebarCycleRecords, LengthsFollowTheBendFlags)
{
	CRebarInfoCycle rc;
	rc.m_xyStt = CDPoint(0, 0);
	rc.m_xyMid1 = CDPoint(1000, 0);
	rc.m_xyMid2 = CDPoint(1000, 300);
	rc.m_xyEnd = CDPoint(2000, 300);
	rc.m_xyDanbu = CDPoint(2000, 500);
	// Equal flags: the first segment only.
	EXPECT_DOUBLE_EQ(rc.GetLength(0), 1000);
	EXPECT_DOUBLE_EQ(rc.GetLengthMid(0), 0);
	rc.m_nPosStt = 1;
	EXPECT_DOUBLE_EQ(rc.GetLength(0), 2300);
	EXPECT_DOUBLE_EQ(rc.GetLengthMid(0), 300);
	rc.m_bUseEndExt = 1;
	EXPECT_DOUBLE_EQ(rc.GetLength(0), 2500);
	rc.m_bUseTvArrRebar = 1;
	rc.m_tvArrRebar.Add(Seg(0, 0, 0, 50));
	EXPECT_DOUBLE_EQ(rc.GetLength(0), 50);
	EXPECT_DOUBLE_EQ(rc.GetLengthMid(0), 0);
}

TEST(RebarCycleRecords, PlacingBlocksCountOnlyTheCountedOnes)
{
	CPlaceRebarByBlock place;
	place.AddBlock(5, 200);
	place.AddBlock(1, 150);
	EXPECT_EQ(place.GetCountBlock(), 2);
	EXPECT_DOUBLE_EQ(place.GetLength(), 1150);
	place.m_nCountBlock = 1;
	EXPECT_DOUBLE_EQ(place.GetLength(), 1000);
	EXPECT_EQ(place.GetBlock(1), CDPoint(0, 0));
	place.m_nCountBlock = 9;
	EXPECT_EQ(place.GetCountBlock(), 2);
	CRebarJoint joint(CDPoint(1, 2), CDPoint(0, 1), 1000, 1);
	EXPECT_EQ(joint.m_xyDir, CDPoint(0, 1));
	EXPECT_DOUBLE_EQ(joint.m_dLength, 1000);
}
