// Connectors, web factory joints, bracing gussets and bracket flanges in
// the girder elevation.
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanMembers.h"

#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <gtest/gtest.h>

#include <set>

using namespace section_test;

namespace
{
struct JongAttachTest : ::testing::Test
{
	CDataManage dm;
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pStt = nullptr;
	CPlateBasicIndex* pEnd = nullptr;
	void SetUp() override
	{
		velmo_test::MakePlanMemberBridge(dm);
		pGir = dm.GetBridge()->GetGirder(1);
		CPlateBxFinder finder(pGir);
		pStt = finder.GetBxFirst(BX_STT_GIRDER);
		pEnd = finder.GetBxLast(BX_END_GIRDER);
	}
	// Stations of the studs: the middle of each pair of shanks (vertical
	// lines as long as the shank, D apart).
	static std::multiset<double> Studs(const CDavaro& dom, double D, double H)
	{
		std::multiset<double> v;
		for (const Seg& s : Lines(dom))
			if (s.a.x == s.b.x && std::fabs(std::fabs(s.b.y - s.a.y) - H) < 1e-6)
				v.insert(std::round((s.a.x + D / 2) * 100) / 100);
		std::multiset<double> studs;
		for (double x : v)
			if (v.count(std::round((x + D) * 100) / 100))
				studs.insert(x);
		return studs;
	}
};
}  // namespace

TEST_F(JongAttachTest, ConnectorsStandAtTheBoundariesOfTheLayoutSegments)
{
	CPlateSangSeDo* pSang = pGir->GetSangse();
	pSang->m_bStudKind = 1;
	pSang->m_dStud[0] = 22.0;
	pSang->m_dStud[1] = 120.0;
	pSang->m_dStud[2] = 10.0;
	const long kC[3] = {10, 20, 10};
	const double kD[3] = {200.0, 150.0, 200.0};
	for (int k = 0; k < 3; ++k)
	{
		pSang->m_nTableC[k] = kC[k];
		pSang->m_dTableD[k] = kD[k];
	}
	CVelmoDrawJong draw(&dm);
	const double s = pGir->GetSSS(OFF_STT_GIRDER);
	{
		CDavaro dom;
		draw.DrawStudBx(&dom, pStt, pEnd, 0);
		EXPECT_EQ(Studs(dom, 22.0, 120.0), (std::multiset<double>{s + 2000.0, s + 5000.0}));
	}
	{
		// A segment under 1 mm ends the layout: the first boundary only.
		pSang->m_dTableD[1] = 0.01;
		CDavaro dom;
		draw.DrawStudBx(&dom, pStt, pEnd, 0);
		EXPECT_EQ(Studs(dom, 22.0, 120.0), (std::multiset<double>{s + 2000.0}));
	}
	{
		// The splice-centre flag adds a stud at every field splice, even
		// with block connectors.
		pSang->m_dTableD[1] = 150.0;
		pSang->m_bStudKind = 2;
		pSang->m_bStudOption[2] = 1;
		CDavaro dom;
		draw.DrawStudBx(&dom, pStt, pEnd, 0);
		EXPECT_EQ(Studs(dom, 22.0, 120.0), (std::multiset<double>{34000.0, 70000.0, velmo_test::kPlanWeldSpliceSta}));
	}
}

TEST_F(JongAttachTest, SlabAnchorsTakeTheAnchorBarSizesNotTheStuds)
{
	// The slab anchor is drawn with its own bar: diameter and the two
	// anchor dimensions A (leg) and B (middle run) of the anchor input,
	// whatever the stud values hold.
	CPlateSangSeDo* pSang = pGir->GetSangse();
	pSang->m_bStudKind = 0;
	pSang->m_dStud[0] = 22.0;
	pSang->m_dStud[1] = 120.0;
	pSang->m_dStud[2] = 10.0;
	pSang->m_dSlabAnchor[0] = 283.0;
	pSang->m_dSlabAnchor[1] = 100.0;
	pSang->m_dSlabAnchor[2] = 50.0;
	pSang->m_dSlabAnchor[3] = 19.0;
	const long kC[3] = {10, 20, 10};
	const double kD[3] = {200.0, 150.0, 200.0};
	for (int k = 0; k < 3; ++k)
	{
		pSang->m_nTableC[k] = kC[k];
		pSang->m_dTableD[k] = kD[k];
	}
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	draw.DrawStudBx(&dom, pStt, pEnd, 0);
	// Each bar's lower middle run is B long and horizontal; its upper face
	// lies one diameter above it.
	std::vector<Seg> runs;
	const std::vector<Seg> lines = Lines(dom);
	for (const Seg& l : lines)
		if (std::fabs(l.a.y - l.b.y) < 1e-9 && std::fabs(std::fabs(l.b.x - l.a.x) - 100.0) < 1e-6)
			runs.push_back(l);
	ASSERT_EQ(runs.size(), 2u);
	for (const Seg& r : runs)
	{
		const double xm = (r.a.x + r.b.x) / 2;
		bool bUpper = false;
		for (const Seg& l : lines)
			bUpper = bUpper || (std::fabs(l.a.y - l.b.y) < 1e-9 && std::fabs(l.a.y - (r.a.y + 19.0)) < 1e-6 &&
			                    std::fabs((l.a.x + l.b.x) / 2 - xm) < 1e-6);
		EXPECT_TRUE(bUpper) << "no upper face one diameter above the bar at " << xm;
	}
}

TEST_F(JongAttachTest, WebFactoryJointsAndTheirMarks)
{
	const double s = 45000.0;
	velmo_test::AddFixtureBx(pGir, s, BX_WEB);
	CPlateBasicIndex* pSp = CPlateBxFinder(pGir).GetBxFirst(BX_SPLICE);
	ASSERT_NE(pSp, nullptr);
	pSp->AddFlag(BX_WEB);
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	draw.DrawFactJongBx(&dom, pStt, pEnd, TRUE, TRUE, TRUE);
	const auto l = Lines(dom);
	EXPECT_TRUE(HasLine(l, CDPoint(s, pGir->GetElevationFlangeCamber(s, 0.0, CDPoint(0, 1), TRUE)),
	                    CDPoint(s, pGir->GetElevationFlangeCamber(s, 0.0, CDPoint(0, 1), FALSE)), 0.01));
	for (const Seg& g : l)
		EXPECT_FALSE(g.a.x == g.b.x && std::fabs(g.a.x - pSp->GetStation()) < 1e-6) << "no joint line at the splice";
	const auto t = Texts(dom);
	EXPECT_EQ(std::count(t.begin(), t.end(), CString("WF")), 1);
	// The cut mark: a circle of 2.5 x scale, 20 x scale above the flange.
	const double scale = dom.GetScaleDim();
	bool bCircle = false;
	for (CDrawObject* p : dom.GetObjectList(ETT_ARC))
	{
		const auto* a = static_cast<CObArc*>(p);
		bCircle = bCircle || (std::fabs(a->m_Center.x - s) < 1e-6 &&
		                      std::fabs(a->m_Center.y - (pGir->GetElevationFlangeCamber(s, 0.0, CDPoint(0, 1), TRUE) + 20.0 * scale)) < 1e-6 &&
		                      std::fabs(a->m_dRadius - 2.5 * scale) < 1e-9);
	}
	EXPECT_TRUE(bCircle);
}

TEST_F(JongAttachTest, AGussetWithPlatesAheadOnlyIsDrawnTowardsTheGirderEnd)
{
	CPlateBasicIndex* pG = CPlateBxFinder(pGir).GetBxFirst(BX_HBRACINGGUSSET);
	ASSERT_NE(pG, nullptr);
	CHBracingGusset* g = pG->GetHBracingGusset();
	ASSERT_NE(g, nullptr);
	ASSERT_TRUE(g->IsReal());
	g->m_W[0] = 0.0;
	g->m_W[2] = 0.0;
	g->m_W[1] = 150.0;
	g->m_W[3] = 180.0;
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	draw.DrawHGuessetOnBx(&dom, pG, pStt->GetStation());
	const auto l = Lines(dom);
	ASSERT_EQ(l.size(), 3u);
	const double x = pG->GetStation();
	EXPECT_NEAR(l[0].a.x, x, 1e-6);
	EXPECT_NEAR(std::hypot(l[0].b.x - l[0].a.x, l[0].b.y - l[0].a.y), 180.0, 1e-6);
	EXPECT_GT(l[0].b.x, l[0].a.x + 179.0) << "along the lower flange, towards the girder end";
	for (const Seg& s : l)
		EXPECT_GE(std::min(s.a.x, s.b.x), x - 1e-6);
}

TEST_F(JongAttachTest, AGussetAtTheDepthStepLiesAlongTheLevelFlange)
{
	// Half-way between supports 0 and 1 the girder's depth steps; the road
	// is level, so the flange and the gusset plate on it are level.
	CPlateBasicIndex* pG = pGir->GetBxByStation(25000.0, BX_HBRACINGGUSSET);
	ASSERT_NE(pG, nullptr);
	ASSERT_EQ(pG->GetStation(), 25000.0);
	ASSERT_NE(pG->GetHBracingGusset(), nullptr);
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	draw.DrawHGuessetOnBx(&dom, pG, pStt->GetStation());
	const auto l = Lines(dom);
	ASSERT_FALSE(l.empty());
	for (const Seg& s : l)
		if (std::fabs(s.b.x - s.a.x) > 1.0)
		{
			EXPECT_NEAR(s.b.y, s.a.y, 1e-9);
		}
}

TEST_F(JongAttachTest, BracketFlangesFollowTheSplicedEndsOfTheBeams)
{
	CVelmoDrawJong draw(&dm);
	CDavaro dom;
	draw.DrawCrossBeamBrkFlangeBx(&dom, pStt, pEnd);
	// Drawn as rectangles of four lines each.
	EXPECT_EQ(Count(dom, ETT_LINE) % 4, 0u);
	CDavaro none;
	draw.DrawCrossBeamBrkFlangeOnBx(&none, BxAt(dm, 1, 15000.0), pStt->GetStation());
	EXPECT_TRUE(none.GetEttList().empty()) << "no cross beam at a stiffener Bx";
}
