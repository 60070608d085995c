// The slab's haunch lines at cross beams in plan.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanMembers.h"

#include <cmath>
#include <set>
#include <vector>
#include <string>

using namespace velmo_test;

namespace
{
class DrawPyungHunchTest : public CPlanMemberFixture
{
protected:
	// The line types of the bay right of girder nG over the whole girder.
	std::set<std::string> BayLineTypes(long nG)
	{
		CVelmoDrawPyung draw(DM());
		CDavaro dom;
		draw.DrawPlanCrossBeam(&dom, FirstBx(nG, BX_STT_GIRDER), FirstBx(nG, BX_END_GIRDER));
		std::set<std::string> s;
		for (const EntityRow& r : ListEntities(dom))
			s.insert(r.sLineType);
		return s;
	}
};

const std::set<std::string> kHidden{"HIDDEN"};
const std::set<std::string> kSolid{"CONTINUOUS"};
const std::set<std::string> kBoth{"CONTINUOUS", "HIDDEN"};
}  // namespace

TEST_F(DrawPyungHunchTest, BaysLeftOfTheCentreAreHidden)
{
	// The fixture's cross beams carry no haunch: each bay runs between the
	// end supports.  Four girders: the centre bay is hidden on its left
	// girder's side only.
	const std::set<std::string> four[] = {kHidden, kBoth, kSolid};
	for (long g = 0; g < 3; ++g)
		EXPECT_EQ(BayLineTypes(g), four[g]) << g;
	AddPlanFifthGirder(Bridge());
	const std::set<std::string> five[] = {kHidden, kHidden, kSolid, kSolid};
	for (long g = 0; g < 4; ++g)
		EXPECT_EQ(BayLineTypes(g), five[g]) << g;
}

TEST_F(DrawPyungHunchTest, HaunchLinesStandOutsideTheFlanges)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawPlanCrossBeam(&dom, FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER));
	// Girder 0 at y 4,500 and girder 1 at 1,500, flanges of at most 500:
	// the haunch lines along the girders at 4,250 and 1,750.
	std::set<double> ys;
	for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
		if (std::fabs(r.pts[0].y - r.pts[1].y) < 1e-6 && std::fabs(r.pts[0].x - r.pts[1].x) > 50000.0)
			ys.insert(std::round(r.pts[0].y));
	EXPECT_EQ(ys, (std::set<double>{1750.0, 4250.0}));
}

TEST_F(DrawPyungHunchTest, NothingWithoutHaunchedMembersOrWithinOneEndRegion)
{
	CVelmoDrawPyung draw(DM());
	CDavaro inner;
	draw.DrawPlanCrossBeam(&inner, BxAt(0, 25000.0), BxAt(0, 95000.0));
	EXPECT_TRUE(inner.GetEttList().empty());
	// A bent end 30,000 long puts both supports' neighbours in the start
	// region: the bay from the first support to 25,000 draws nothing.
	Bridge()->SetGirderEndDim(0, 0, 10000.0);
	Bridge()->SetGirderEndDim(0, 1, 20000.0);
	Bridge()->SetGirderEndDim(0, 2, 300.0);
	CDavaro ends;
	draw.DrawPlanMainPlateBxOnSlab(&ends, BxAt(0, 10000.0), BxAt(0, 25000.0), 0);
	EXPECT_TRUE(ends.GetEttList().empty());
	CDavaro outer;
	draw.DrawOutSideCrossBeam(&outer, BxAt(0, 10000.0), BxAt(0, 25000.0), 0);
	draw.DrawPlanOutSidePlateBxOnSlab(&outer, BxAt(0, 10000.0), BxAt(0, 25000.0), 0, 0);
	EXPECT_TRUE(outer.GetEttList().empty());
	CDPointArray pair[2];
	EXPECT_EQ(draw.GetPlanOutSidePlateHunch(BxAt(0, 10000.0), nullptr, pair, 0, 0), 1);
	EXPECT_EQ(pair[0].GetSize() + pair[1].GetSize(), 0);
}

TEST_F(DrawPyungHunchTest, HaunchedCrossBeamsTurnTheHaunchAcrossTheBay)
{
	// A haunch 100 deep at 1 : 3, reaching 50 beyond the flanges; cross
	// beams of girder 0 with a haunch (no drop) and an upper flange of 200.
	Bridge()->m_dSlab[3] = 100.0;
	Bridge()->m_dSlab[4] = 3.0;
	Bridge()->m_dSlab[7] = 50.0;
	for (CPlateBasicIndex* p : plan_members::CrossBx(Girder(0)))
		if (p->GetSection() != nullptr && p->GetSection()->GetCrossBeam() != nullptr)
		{
			p->GetSection()->GetCrossBeam()->m_LH = 0.0;
			p->GetSection()->GetCrossBeam()->m_uM = 100.0;
		}
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawPlanCrossBeam(&dom, FirstBx(0, BX_STT_GIRDER), FirstBx(0, BX_END_GIRDER));
	std::set<std::string> lines;
	for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
	{
		char buf[96];
		std::snprintf(buf, sizeof buf, "%.0f,%.0f-%.0f,%.0f", r.pts[0].x, r.pts[0].y, r.pts[1].x, r.pts[1].y);
		lines.insert(buf);
	}
	// Bay 10,000 to 25,000: G's haunch line 300 right of girder 0 (flange
	// 500 / 2 + 50) between the bands (150 each side of the beams), the
	// outer line 300 further; the band's corner cut at 45 degrees and its
	// edge to the middle of the bay.
	for (const char* s : {"10150,4200-24850,4200", "10450,3900-24550,3900", "10150,4200-10450,3900",
	                      "10150,4200-10150,3000", "24850,1800-24850,3000"})
		EXPECT_EQ(lines.count(s), 1u) << s;
}

// Two groups of four points each: where the facing bands of both groups
// overlap, each group's edge ends meet at the crossing.
TEST_F(DrawPyungHunchTest, OverlappingBandsMeetInBothGroups)
{
	CVelmoDrawPyung draw(DM());
	CDPointArray a[2], b[2];
	// Group k lies 1,000 k further along y; A's band edges run from x 0
	// up to x 100, B's from x 100 down to x 0: the 0-1 segments cross at
	// (50, 50 + 1,000 k), the 2-3 segments at (50, 550 + 1,000 k).
	for (int k = 0; k < 2; ++k)
	{
		const double y = 1000.0 * k;
		for (const CDPoint& p : {CDPoint(0, y), CDPoint(100, y + 100), CDPoint(100, y + 600), CDPoint(0, y + 500)})
			a[1].Add(p);
		for (const CDPoint& p : {CDPoint(100, y), CDPoint(0, y + 100), CDPoint(0, y + 600), CDPoint(100, y + 500)})
			b[0].Add(p);
	}
	draw.ModifyHunchCross(a, b);
	for (int k = 0; k < 2; ++k)
	{
		const double y = 1000.0 * k;
		EXPECT_NEAR(a[1][4 * k + 1].x, 50.0, 1e-9) << k;
		EXPECT_NEAR(a[1][4 * k + 1].y, y + 50.0, 1e-9) << k;
		EXPECT_NEAR(a[1][4 * k + 2].y, y + 550.0, 1e-9) << k;
		EXPECT_EQ(a[1][4 * k + 1], b[0][4 * k + 1]) << k;
		EXPECT_EQ(a[1][4 * k + 2], b[0][4 * k + 2]) << k;
		EXPECT_EQ(a[1][4 * k], CDPoint(0, y)) << "the band's base stays";
		EXPECT_EQ(b[0][4 * k + 3], CDPoint(100, y + 500)) << "the band's base stays";
	}
	// Bands that do not overlap keep their points.
	CDPointArray c[2], d[2];
	for (const CDPoint& p : {CDPoint(0, 0), CDPoint(100, 0), CDPoint(100, 500), CDPoint(0, 500)})
	{
		c[1].Add(p);
		d[0].Add(p + CDPoint(0, 5000));
	}
	draw.ModifyHunchCross(c, d);
	EXPECT_EQ(c[1][1], CDPoint(100, 0));
	EXPECT_EQ(d[0][2], CDPoint(100, 5500));
}

// A cross member in the start region gives its four points to the second
// list and -1, whatever the end's taper factor; the haunch line's point
// stays at the end region's start.
TEST_F(DrawPyungHunchTest, StartRegionPointsWithAnyTaperFactor)
{
	Bridge()->m_dSlab[3] = 100.0;
	Bridge()->m_dSlab[4] = 3.0;
	Bridge()->m_dSlab[7] = 50.0;
	Bridge()->SetGirderEndDim(0, 0, 10000.0);
	Bridge()->SetGirderEndDim(0, 1, 20000.0);
	CPlateBasicIndex* pBx = BxAt(0, 10000.0);
	ASSERT_NE(pBx, nullptr);
	std::vector<CDPoint> pg;
	for (double dSecond : {300.0, 1200.0})
	{
		Bridge()->SetGirderEndDim(0, 2, dSecond);
		CVelmoDrawPyung draw(DM());
		CDPointArray pair[2];
		EXPECT_EQ(draw.GetPlanMainPlateHunch(pBx, nullptr, pair, 1), -1) << dSecond;
		ASSERT_EQ(pair[0].GetSize(), 0) << dSecond;
		ASSERT_EQ(pair[1].GetSize(), 4) << dSecond;
		for (INT_PTR k = 0; k < 4; ++k)
			EXPECT_TRUE(std::isfinite(pair[1][k].x) && std::isfinite(pair[1][k].y)) << dSecond;
		pg.push_back(pair[1][0]);
	}
	EXPECT_EQ(pg[0], pg[1]);
}
