// Horizontal bracing centre lines in plan: per type, per panel range and
// the thick mark of the panel being edited.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanMembers.h"

using namespace velmo_test;

namespace
{
class DrawPyungBracingTest : public CPlanMemberFixture
{
protected:
	// The girder's cross-member Bx in station order.
	std::vector<CPlateBasicIndex*> Cross(long nG) { return plan_members::CrossBx(Girder(nG)); }
	CDPoint Pt(CPlateBasicIndex* p) { return p->GetGirder()->GetXyGirderDis(p->GetStation()); }
	static bool Near(CDPoint a, CDPoint b) { return (a - b).GetLength() < 1e-6; }
};

TEST_F(DrawPyungBracingTest, PanelLinesByType)
{
	struct Case
	{
		long nType;
		size_t nLines;
		size_t nPolyThick;  // polylines with the thick mark
	};
	// Types 3 and 4 and none draw nothing; X draws no thick polyline.
	const Case cases[] = {{1, 2, 1}, {2, 2, 1}, {3, 0, 0}, {4, 0, 0}, {5, 2, 0}, {6, 1, 1}, {7, 1, 1}, {0, 0, 0}};
	CVelmoDrawPyung draw(DM());
	const std::vector<CPlateBasicIndex*> c = Cross(1);
	for (const Case& k : cases)
	{
		c[1]->GetBracing()->SetType(k.nType);
		for (int bThick : {0, 1})
		{
			CDavaro dom;
			draw.DrawHBracingCLOnBx(&dom, c[1], c[2], bThick);
			const std::vector<EntityRow> rows = ListEntities(dom);
			EXPECT_EQ(RowsOfKind(rows, ETT_LINE).size(), k.nLines) << k.nType;
			EXPECT_EQ(RowsOfKind(rows, ETT_POLYLINE).size(), bThick ? k.nPolyThick : 0u) << k.nType;
		}
	}
	// The X: S to E' and E to S'.
	c[1]->GetBracing()->SetType(5);
	CDavaro x;
	draw.DrawHBracingCLOnBx(&x, c[1], c[2], 0);
	const std::vector<EntityRow> lines = RowsOfKind(ListEntities(x), ETT_LINE);
	ASSERT_EQ(lines.size(), 2u);
	const std::vector<CPlateBasicIndex*> r = Cross(2);
	EXPECT_TRUE(Near(lines[0].pts[0], Pt(c[1])) && Near(lines[0].pts[1], Pt(r[2])));
	EXPECT_TRUE(Near(lines[1].pts[0], Pt(c[2])) && Near(lines[1].pts[1], Pt(r[1])));
	// Without E nothing reaches the target.
	CDavaro none;
	draw.DrawHBracingCLOnBx(&none, c[1], nullptr, 1);
	EXPECT_TRUE(none.GetEttList().empty());
}

TEST_F(DrawPyungBracingTest, WholeBridgeAndPanelRanges)
{
	CVelmoDrawPyung draw(DM());
	// Per pair of girders: types 1, 2, 5, 6, 7, none give 2 + 2 + 2 + 1 + 1.
	CDavaro all;
	draw.DrawHBracingCLTotalGirder(&all);
	EXPECT_EQ(RowsOfKind(ListEntities(all), ETT_LINE).size(), 8u * (kFixtureGirders - 1));
	struct Case
	{
		long g1, g2, k1, k2;
		size_t nLines;
	};
	const Case cases[] = {
	    {0, 4, 1, 3, 4u * 3},  // the first two panels of every pair
	    {0, 4, 2, 2, 0},
	    {1, 2, 0, 12, 8},  // one pair, every panel
	    {0, 4, 4, 5, 2u * 3},  // the third panel (X) of every pair
	};
	for (const Case& k : cases)
	{
		CDavaro dom;
		draw.DrawHBracingCLGirder(&dom, k.g1, k.g2, k.k1, k.k2);
		EXPECT_EQ(RowsOfKind(ListEntities(dom), ETT_LINE).size(), k.nLines) << k.g1 << k.g2 << k.k1 << k.k2;
	}
	// A range of one girder from its second to its fourth cross member.
	const std::vector<CPlateBasicIndex*> c = Cross(0);
	CDavaro within;
	draw.DrawHBracingCLWithenBx(&within, c[1], c[3], 0);
	EXPECT_EQ(RowsOfKind(ListEntities(within), ETT_LINE).size(), 4u) << "types 2 and 5";
	// The last girder starts no panel.
	CDavaro last;
	draw.DrawHBracingCLWithenBx(&last, Cross(3).front(), Cross(3).back(), 1);
	EXPECT_TRUE(RowsOfKind(ListEntities(last), ETT_LINE).empty());
}

TEST_F(DrawPyungBracingTest, PanelEndPoints)
{
	CVelmoDrawPyung draw(DM());
	const std::vector<CPlateBasicIndex*> c = Cross(0), r = Cross(1);
	struct Case
	{
		long nType;
		CPlateBasicIndex *p1, *p2;
	};
	const Case cases[] = {{1, r[1], r[2]}, {2, c[1], c[2]}, {5, c[1], c[2]}, {6, c[1], r[2]}, {7, r[1], c[2]}};
	for (const Case& k : cases)
	{
		c[1]->GetBracing()->SetType(k.nType);
		CDPoint p1(-1.0, -1.0), p2(-2.0, -2.0);
		draw.GetPointHBracingCLOnBx(c[1], c[2], p1, p2);
		EXPECT_TRUE(Near(p1, Pt(k.p1))) << k.nType;
		EXPECT_TRUE(Near(p2, Pt(k.p2))) << k.nType;
	}
	// No right-hand girder, or no E: both points keep their values.
	const std::vector<CPlateBasicIndex*> l = Cross(3);
	l[1]->GetBracing()->SetType(6);
	CDPoint p1(-1.0, -1.0), p2(-2.0, -2.0);
	draw.GetPointHBracingCLOnBx(l[1], l[2], p1, p2);
	draw.GetPointHBracingCLOnBx(c[1], nullptr, p1, p2);
	EXPECT_TRUE(Near(p1, CDPoint(-1.0, -1.0)));
	EXPECT_TRUE(Near(p2, CDPoint(-2.0, -2.0)));
}
}  // namespace

namespace
{
class DrawPyungBracingApexTest : public CPlanMemberFixture
{
protected:
	std::vector<CPlateBasicIndex*> Cross(long nG) { return plan_members::CrossBx(Girder(nG)); }
	CDPoint Pt(CPlateBasicIndex* p) { return p->GetGirder()->GetXyGirderDis(p->GetStation()); }
	static bool Near(CDPoint a, CDPoint b) { return (a - b).GetLength() < 1e-6; }
	// The gusset Bx of a girder nearest the middle of a panel.
	static CDPoint Apex(CPlateBasicIndex* a, CPlateBasicIndex* b)
	{
		CPlateGirderApp* pGir = a->GetGirder();
		CPlateBasicIndex* m = pGir->GetBxByStation((a->GetStation() + b->GetStation()) / 2.0, BX_HBRACINGGUSSET);
		return pGir->GetXyGirderDis(m->GetStation());
	}
	static void DropGussets(CPlateGirderApp* pGir)
	{
		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
			if (pGir->GetBx(pos)->IsState(BX_HBRACINGGUSSET))
				pGir->GetBx(pos)->SetState(BX_HBRACINGGUSSET, FALSE);
	}
};

// An inverted V has its apex on this girder, a V on the right-hand one, each
// at the gusset nearest the middle of the panel; the thick mark runs over
// the same path.
TEST_F(DrawPyungBracingApexTest, VShapesMeetAtTheMiddleGusset)
{
	CVelmoDrawPyung draw(DM());
	const std::vector<CPlateBasicIndex*> c = Cross(1), r = Cross(2);
	struct Case
	{
		long nType;
		CDPoint a, m, b;
	};
	const Case cases[] = {{1, Pt(r[1]), Apex(c[1], c[2]), Pt(r[2])}, {2, Pt(c[1]), Apex(r[1], r[2]), Pt(c[2])}};
	for (const Case& k : cases)
	{
		c[1]->GetBracing()->SetType(k.nType);
		CDavaro dom;
		draw.DrawHBracingCLOnBx(&dom, c[1], c[2], 1);
		const std::vector<EntityRow> rows = ListEntities(dom);
		const std::vector<EntityRow> lines = RowsOfKind(rows, ETT_LINE);
		ASSERT_EQ(lines.size(), 2u) << k.nType;
		EXPECT_TRUE(Near(lines[0].pts[0], k.a) && Near(lines[0].pts[1], k.m)) << k.nType;
		EXPECT_TRUE(Near(lines[1].pts[0], k.m) && Near(lines[1].pts[1], k.b)) << k.nType;
		const std::vector<EntityRow> poly = RowsOfKind(rows, ETT_POLYLINE);
		ASSERT_EQ(poly.size(), 1u) << k.nType;
		ASSERT_EQ(poly[0].pts.size(), 3u) << k.nType;
		EXPECT_TRUE(Near(poly[0].pts[0], k.a) && Near(poly[0].pts[1], k.m) && Near(poly[0].pts[2], k.b));
	}
}

// The panel's end points need no apex: a V-shaped panel whose girders carry
// no gusset still gives its ends, though it draws nothing.
TEST_F(DrawPyungBracingApexTest, PanelEndsOfAVWithoutGussets)
{
	CVelmoDrawPyung draw(DM());
	const std::vector<CPlateBasicIndex*> c = Cross(1), r = Cross(2);
	DropGussets(Girder(1));
	DropGussets(Girder(2));
	struct Case
	{
		long nType;
		CPlateBasicIndex *p1, *p2;
	};
	const Case cases[] = {{1, r[1], r[2]}, {2, c[1], c[2]}};
	for (const Case& k : cases)
	{
		c[1]->GetBracing()->SetType(k.nType);
		CDPoint p1(-1.0, -1.0), p2(-2.0, -2.0);
		draw.GetPointHBracingCLOnBx(c[1], c[2], p1, p2);
		EXPECT_TRUE(Near(p1, Pt(k.p1))) << k.nType;
		EXPECT_TRUE(Near(p2, Pt(k.p2))) << k.nType;
		CDavaro dom;
		draw.DrawHBracingCLOnBx(&dom, c[1], c[2], 1);
		EXPECT_TRUE(RowsOfKind(ListEntities(dom), ETT_LINE).empty()) << k.nType;
	}
}
}  // namespace
