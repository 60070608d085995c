// The slab's haunch lines at cross beams in plan.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanMembers.h"

#include <set>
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
