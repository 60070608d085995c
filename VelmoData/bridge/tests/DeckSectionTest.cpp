#include "BridgeFixture.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"

#include <Trasso/Slop.h>

#include <cmath>

using velmo_test::CBridgeFixture;

namespace
{
// The fixture bridge with a crowned deck: cross slope -0.02 on both sides,
// slab from -6000 to +6000 (overhangs 1500 beyond the outer girders).
class DeckSection : public CBridgeFixture
{
protected:
	void SetUp() override
	{
		CBridgeFixture::SetUp();
		CLineInfo* pLine = Girder(-1)->GetLine();
		pLine->InsertLSlop(0, CSlop(0.0, -0.02));
		pLine->InsertRSlop(0, CSlop(0.0, -0.02));
		Bridge()->m_dWidthSlabLeft = 1500.0;
		Bridge()->m_dWidthSlabRight = 1500.0;
		// The slab-edge lines follow the overhangs.
		Bridge()->GetSlabLeft()->m_dGirderCenter = -6000.0;
		Bridge()->GetSlabRight()->m_dGirderCenter = 6000.0;
		SetSegments({5000.0, 7000.0}, {0, 0});
	}

	void SetSegments(std::vector<double> lengths, std::vector<long> levels)
	{
		CDararIzidurApp* b = Bridge();
		b->SetQtyHDanNode(static_cast<long>(lengths.size()));
		for (size_t i = 0; i < lengths.size(); ++i)
		{
			b->SetLengthHDanByLine(static_cast<long>(i), lengths[i]);
			for (long c = 0; c < 3; ++c)
				b->SetValueTypeHDan(static_cast<long>(i), c, 0);
			b->SetValueTypeHDan(static_cast<long>(i), 0, levels[i]);
		}
	}

	std::vector<CDPoint> Pave(double dSta, long nCount)
	{
		CDPoint pts[30];
		Bridge()->GetXyPaveAct(dSta, pts);
		return std::vector<CDPoint>(pts, pts + nCount);
	}
};

void ExpectPoints(const std::vector<CDPoint>& got, const std::vector<CDPoint>& want, const char* sCase)
{
	ASSERT_EQ(got.size(), want.size()) << sCase;
	for (size_t i = 0; i < want.size(); ++i)
	{
		EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << sCase << " vertex " << i;
		EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << sCase << " vertex " << i;
	}
}
}  // namespace

TEST_F(DeckSection, SlabEdgesAndWidths)
{
	CDararIzidurApp* b = Bridge();
	EXPECT_EQ(b->GetDisSlabLeftAct(50000.0), -6000.0);
	EXPECT_EQ(b->GetDisSlabRighAct(50000.0), 6000.0);
	EXPECT_NEAR(b->GetWidthAct(50000.0), 12000.0, 1e-6);
	EXPECT_NEAR(b->GetDisCenLineToCenSlabAct(50000.0), 0.0, 1e-6);
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	EXPECT_NEAR(b->GetWidthSlabDom(pBx), 12000.0, 1e-6);
	EXPECT_EQ(b->GetDisSlabLeftDom(pBx), -6000.0);
	EXPECT_NEAR(b->GetDisSlabRightDom(pBx), 6000.0, 1e-6);
	EXPECT_TRUE(b->IsWidthSame(pBx, BxAt(2, 60000.0)));
	// Along the cross beams: the same on this square section.
	EXPECT_NEAR(b->GetWidthDiap90CrossAng(pBx), 12000.0, 1e-6);
	EXPECT_NEAR(b->GetWidthDiapAngCrossAng(pBx), 12000.0, 1e-6);
	// A splice Bx has no cross-beam match: the other girders are matched
	// by vertical position, the skewed sum gives up.
	CPlateBasicIndex* pSplice = BxAt(1, 34000.0);
	EXPECT_NEAR(b->GetWidthDiap90Cross90(pSplice), 12000.0, 1e-6);
	EXPECT_EQ(b->GetWidthDiapAngCrossAng(pSplice), 0.0);

	// Two variable segments share what the fixed one leaves.
	SetSegments({2000.0, 1.0, 1.0}, {0, 0, 0});
	b->SetValueTypeHDan(1, 2, 1);
	b->SetValueTypeHDan(2, 2, 1);
	EXPECT_NEAR(b->GetLengthHDanDom(pBx, 1), 5000.0, 1e-6);
	// Not an extended-line bridge: the actual section keeps the stored length.
	EXPECT_EQ(b->GetLengthHDanAct(50000.0, 1), 1.0);
	EXPECT_EQ(b->GetLengthHDanDom(NULL, 1), 1.0);
	// With every segment variable the whole width is shared out.
	b->SetValueTypeHDan(0, 2, 1);
	for (long i = 0; i < 3; ++i)
		EXPECT_NEAR(b->GetLengthHDanDom(pBx, i), 4000.0, 1e-6) << "segment " << i;
}

TEST_F(DeckSection, PavementProfilesOfACrownedDeck)
{
	CDararIzidurApp* b = Bridge();
	EXPECT_EQ(b->GetQtyHDanAct(50000.0), 3);
	ExpectPoints(Pave(50000.0, 4), {{-6000, -120}, {-1000, -20}, {0, 0}, {6000, -120}}, "crowned");

	SetSegments({5000.0, 7000.0}, {1, 0});
	ExpectPoints(Pave(50000.0, 4), {{-6000, -20}, {-1000, -20}, {0, 0}, {6000, -120}}, "first level");

	SetSegments({6000.0, 6000.0}, {0, 0});
	ExpectPoints(Pave(50000.0, 4), {{-6000, -120}, {0, 0}, {0, 0}, {6000, -120}}, "ends at centre");

	SetSegments({5000.0, 7000.0}, {0, 0});
	EXPECT_EQ(b->GetElevationPaveActByDis(50000.0, 0.0), 0.0);
	EXPECT_NEAR(b->GetElevationPaveActByDis(50000.0, -3500.0), -70.0, 1e-9);
	EXPECT_NEAR(b->GetElevationPaveActByDis(50000.0, 9000.0), -120.0, 1e-9);
	EXPECT_NEAR(b->GetElevationPaveActByDis(50000.0, 5999.0), -119.98, 1e-9);
	EXPECT_EQ(b->GetPaveMaxEleAct(50000.0), 0.0);
	EXPECT_NEAR(b->GetPaveMinEleAct(50000.0), -120.0, 1e-9);

	CDPoint slab[30];
	b->GetXySlabAct(50000.0, slab);
	EXPECT_NEAR(slab[2].y, -b->GetThickPave(), 1e-9);

	// The profile along the section at a Bx is the same on this square deck.
	CDPoint dom[30];
	b->GetXyPaveDom(BxAt(1, 25000.0), dom);
	ExpectPoints(std::vector<CDPoint>(dom, dom + 4), {{-6000, -120}, {-1000, -20}, {0, 0}, {6000, -120}}, "dom");
	EXPECT_NEAR(b->GetHeightSlabFromRoadCenterDom(BxAt(1, 25000.0), 3000.0), -60.0, 1e-9);
	EXPECT_EQ(b->GetNumSlabNodeDom(BxAt(1, 25000.0), 1), 1);
	EXPECT_TRUE(b->IsPyunGubaeSame(BxAt(1, 25000.0), BxAt(1, 60000.0)));
}

TEST_F(DeckSection, HighestAndLowestPointsOfAOneWaySlope)
{
	// The deck falls one way across its whole width: the low edge (or the
	// high one) is the last vertex, past the road centre's.
	CDararIzidurApp* b = Bridge();
	CLineInfo* pLine = Girder(-1)->GetLine();
	struct Case
	{
		double dLeft, dRight;  // cross slopes
		double dMax, dMin;
	} cases[] = {
	    {0.02, -0.02, 120.0, -120.0},   // falls to the right
	    {-0.02, 0.02, 120.0, -120.0},   // rises to the right
	    {-0.02, -0.02, 0.0, -120.0},    // crowned: the centre is highest
	    {0.02, 0.02, 120.0, 0.0},       // a valley at the centre
	};
	for (const Case& c : cases)
	{
		pLine->GetLSlop(0)->m_dSlop = c.dLeft;
		pLine->GetRSlop(0)->m_dSlop = c.dRight;
		EXPECT_NEAR(b->GetPaveMaxEleAct(50000.0), c.dMax, 1e-9) << c.dLeft << " " << c.dRight;
		EXPECT_NEAR(b->GetPaveMinEleAct(50000.0), c.dMin, 1e-9) << c.dLeft << " " << c.dRight;
	}
	// A slab wholly right of the centre, falling away from it: every vertex
	// lies below the centre's level and the highest point stays 0.
	pLine->GetLSlop(0)->m_dSlop = -0.02;
	pLine->GetRSlop(0)->m_dSlop = -0.02;
	b->m_cLevelOverLineSpacing = 0;
	for (long g = 0; g < velmo_test::kFixtureGirders; ++g)
		Girder(g)->m_dGirderCenter = velmo_test::kFixtureGirderOffset[g] + 7000.0;
	EXPECT_EQ(b->GetPaveMaxEleAct(50000.0), 0.0);
	EXPECT_NEAR(b->GetPaveMinEleAct(50000.0), -260.0, 1e-9);
}

TEST_F(DeckSection, PavementBuiltOutwardFromTheLeftEdge)
{
	CDararIzidurApp* b = Bridge();
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	CDPoint pts[30];
	b->GetXyPaveActWithoutJongPlanEL(50000.0, pts);
	// No vertex at the centre: one vertex per segment end.
	ExpectPoints(std::vector<CDPoint>(pts, pts + 4), {{-6000, -120}, {-1000, -20}, {6000, -120}, {0, 0}}, "outward");
	b->GetXyPaveUpperDom(pBx, pts);
	ExpectPoints(std::vector<CDPoint>(pts, pts + 3), {{-6000, -120}, {-1000, -20}, {6000, -120}}, "upper dom");
	EXPECT_EQ(b->GetElevationPaveDomByDis(pBx, 0.0), 0.0);
	EXPECT_NEAR(b->GetElevationPaveDomByDis(pBx, -3500.0), -70.0, 1e-9);
	EXPECT_NEAR(b->GetElevationPaveDomByDis(pBx, 9000.0), -120.0, 1e-9);

	// The level part at the left edge keeps its height; the rest slopes.
	SetSegments({5000.0, 7000.0}, {1, 0});
	b->GetXyPaveActWithoutJongPlanEL(50000.0, pts);
	ExpectPoints(std::vector<CDPoint>(pts, pts + 3), {{-6000, -20}, {-1000, -20}, {6000, -120}}, "outward, level");

	// The section at a Bx starts at the left slab-edge line.
	SetSegments({5000.0, 7000.0}, {0, 0});
	b->GetSlabLeft()->m_dGirderCenter = -5500.0;
	b->GetXyPaveUpperDom(pBx, pts);
	ExpectPoints(std::vector<CDPoint>(pts, pts + 3), {{-5500, -110}, {-500, -10}, {6500, -130}}, "from the edge line");
}

TEST_F(DeckSection, AbsoluteProfileAndPlanPoints)
{
	CDararIzidurApp* b = Bridge();
	CLineInfo* pLine = Girder(-1)->GetLine();
	CDPoint rel[30], absolute[30];
	b->GetXyPaveAct(50000.0, rel);
	b->GetXyPave(1, absolute, 50000.0, NULL);
	const double dPlan = pLine->GetElevationPlanEl(50000.0);
	for (long i = 0; i <= 3; ++i)
		EXPECT_NEAR(absolute[i].y, rel[i].y + dPlan, 1e-9) << i;
	EXPECT_EQ(absolute[4].y, 0.0);
	// A plan point is measured square to the alignment, negative left.
	EXPECT_NEAR(b->GetElevationPaveActByXY(pLine->GetXyLineDis(50000.0, 3000.0)), -60.0, 1e-6);
	EXPECT_NEAR(b->GetElevationPaveActByXY(pLine->GetXyLineDis(50000.0, -3500.0)), -70.0, 1e-6);

	// Cross slopes compared by the first table row at or past each station.
	pLine->InsertRSlop(1, CSlop(40000.0, -0.02));
	pLine->InsertRSlop(2, CSlop(100000.0, -0.04));
	EXPECT_FALSE(b->IsPyunGubaeSame(BxAt(1, 25000.0), BxAt(1, 60000.0)));
	EXPECT_TRUE(b->IsPyunGubaeSame(BxAt(1, 25000.0), BxAt(1, 34000.0)));
}

TEST_F(DeckSection, SlabWhollyRightOfTheCentre)
{
	CDararIzidurApp* b = Bridge();
	for (long g = 0; g < velmo_test::kFixtureGirders; ++g)
		Girder(g)->m_dGirderCenter = velmo_test::kFixtureGirderOffset[g] + 7000.0;
	// Left edge at x = 1000.
	b->m_cLevelOverLineSpacing = 1;
	EXPECT_EQ(b->GetQtyHDanAct(50000.0), 2);
	CDPoint pts[30];
	b->GetXyPaveAct(50000.0, pts);
	EXPECT_NEAR(pts[0].y, 0.0, 1e-9);
	b->m_cLevelOverLineSpacing = 0;
	b->GetXyPaveAct(50000.0, pts);
	EXPECT_NEAR(pts[0].y, -20.0, 1e-9);
	EXPECT_EQ(b->GetDisSlabLeftLevelAct(50000.0), 0.0);
}

TEST_F(DeckSection, SlabStartingOnTheRoadCentre)
{
	// The left slab edge lies on the alignment (the inner edge of one deck
	// of a divided road): the first segment starts at the centre, which
	// takes its vertex there, and the right edge is still the last vertex
	// counted by every query.
	CDararIzidurApp* b = Bridge();
	for (long g = 0; g < velmo_test::kFixtureGirders; ++g)
		Girder(g)->m_dGirderCenter = velmo_test::kFixtureGirderOffset[g] + 6000.0;
	ASSERT_EQ(b->GetDisSlabLeftAct(50000.0), 0.0);
	EXPECT_EQ(b->GetQtyHDanAct(50000.0), 3);
	ExpectPoints(Pave(50000.0, 4), {{0, 0}, {0, 0}, {5000, -100}, {12000, -240}}, "from the centre");
	EXPECT_NEAR(b->GetElevationPaveActByDis(50000.0, 12000.0), -240.0, 1e-9);
	EXPECT_NEAR(b->GetElevationPaveActByDis(50000.0, 8500.0), -170.0, 1e-9);
	EXPECT_NEAR(b->GetPaveMinEleAct(50000.0), -240.0, 1e-9);
	CDPoint slab[30];
	b->GetXySlabAct(50000.0, slab);
	EXPECT_NEAR(slab[3].y, -240.0 - b->GetThickPave(), 1e-9);
	// The section at a Bx counts its vertices alike.
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	EXPECT_EQ(b->GetQtyHDanDom(pBx), 3);
	EXPECT_NEAR(b->GetHeightSlabFromRoadCenterDom(pBx, 12000.0), -240.0, 1e-9);
	EXPECT_EQ(b->GetNumSlabNodeDom(pBx, 1), 2);
	// Nothing of the slab lies left of the centre, a level segment neither.
	SetSegments({5000.0, 7000.0}, {1, 0});
	EXPECT_EQ(b->GetDisSlabLeftLevelAct(50000.0), 0.0);
	EXPECT_EQ(b->GetDisSlabLeftLevelDom(pBx), 0.0);
}

TEST_F(DeckSection, SegmentAndVertexNumbersAroundTheCentreVertex)
{
	// Segments -6000..-1000 and -1000..6000: the road centre cuts the second,
	// so the pavement polyline has the vertices -6000, -1000, 0 and 6000.
	CDararIzidurApp* b = Bridge();
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	ASSERT_EQ(b->GetQtyHDanDom(pBx), 3);
	const long segToVertex[] = {0, 1, 3};
	for (long seg = 0; seg < 3; ++seg)
		EXPECT_EQ(b->GetNumSlabNodeDom(pBx, seg), segToVertex[seg]) << "segment " << seg;
	// Back from the vertices: the centre vertex belongs to the segment it cuts.
	const long vertexToSeg[] = {0, 1, 1, 2};
	for (long v = 0; v < 4; ++v)
		EXPECT_EQ(b->GetNumInputNodedeDom(pBx, v), vertexToSeg[v]) << "vertex " << v;
	// A slab wholly right of the centre has no extra vertex.
	for (long g = 0; g < velmo_test::kFixtureGirders; ++g)
		Girder(g)->m_dGirderCenter = velmo_test::kFixtureGirderOffset[g] + 7000.0;
	EXPECT_EQ(b->GetQtyHDanDom(pBx), 2);
	EXPECT_EQ(b->GetNumSlabNodeDom(pBx, 2), 2);
	EXPECT_EQ(b->GetNumInputNodedeDom(pBx, 2), 2);
}

TEST_F(DeckSection, LevelLengthLeftOfTheCentre)
{
	CDararIzidurApp* b = Bridge();
	SetSegments({5000.0, 7000.0}, {1, 0});
	EXPECT_EQ(b->GetDisSlabLeftLevelAct(50000.0), 5000.0);
	SetSegments({3000.0, 4000.0, 5000.0}, {0, 1, 0});
	// The level segment runs from -3000 to 1000: 3000 of it lies left.
	EXPECT_EQ(b->GetDisSlabLeftLevelAct(50000.0), 3000.0);
	// A slab wholly left of the centre with the level flag: the gap counts.
	for (long g = 0; g < velmo_test::kFixtureGirders; ++g)
		Girder(g)->m_dGirderCenter = velmo_test::kFixtureGirderOffset[g] - 8000.0;
	b->m_cLevelOverLineSpacing = 1;
	EXPECT_EQ(b->GetDisSlabLeftLevelAct(50000.0), 4000.0 + 2000.0);
}

TEST_F(DeckSection, BarrierSegmentsAndRecords)
{
	CDararIzidurApp* b = Bridge();
	CStringArray sTypes;
	for (int i = 0; i < 3; ++i)
		sTypes.Add("방호벽");
	b->MakeGuardFence(3, sTypes);
	SetSegments({500.0, 5000.0, 1000.0, 5000.0, 500.0}, {0, 0, 0, 0, 0});
	const long kinds[] = {1, 0, 2, 0, 1};
	const long want[] = {0, -1, 1, -1, 2};
	for (long i = 0; i < 5; ++i)
		b->SetValueTypeHDan(i, 1, kinds[i]);
	for (long i = 0; i < 5; ++i)
		EXPECT_EQ(b->GetNumGuardFenceFrLeft(i), want[i]) << i;
	EXPECT_TRUE(b->IsExistLeftGuardFence());
	EXPECT_TRUE(b->IsExistRightGuardFence());
	EXPECT_EQ(b->GetCountOfCenterGuardFence(), 1);
	EXPECT_EQ(b->GetGuardFencCenter(0), b->GetGuardWall(1));
	EXPECT_EQ(b->GetGuardFencLeft(), b->GetGuardWall(0));
	EXPECT_EQ(b->GetGuardFencRight(), b->GetGuardWall(2));
	EXPECT_EQ(b->GetNumHDanByGuardFence(b->GetGuardWall(1)), 2);
	EXPECT_EQ(b->GetNumHDanByGuardFence(NULL), -1);

	// The barrier stands on the slab top at the segment's left end.
	CDPoint own[9], placed[9];
	b->GetGuardWall(0)->GetXyGuardFence(own);
	b->GetXyGuardFenceDom(BxAt(1, 25000.0), 0, placed, FALSE);
	EXPECT_NEAR(placed[0].x, own[0].x - 6000.0, 1e-9);
	EXPECT_NEAR(placed[0].y, own[0].y - 120.0 - b->GetThickPave(), 1e-9);

	SetSegments({5000.0, 2000.0, 5000.0}, {0, 0, 0});
	b->SetValueTypeHDan(1, 1, 2);
	EXPECT_FALSE(b->IsExistLeftGuardFence());
	EXPECT_FALSE(b->IsExistRightGuardFence());
	EXPECT_EQ(b->GetGuardFencCenter(0), b->GetGuardWall(0));
	b->SetValueTypeHDan(1, 1, 3);
	EXPECT_EQ(b->GetNumGuardFenceFrLeft(1), -1);

	SetSegments({}, {});
	EXPECT_FALSE(b->IsExistLeftGuardFence());
	EXPECT_EQ(b->GetGuardFencLeft(), nullptr);
}

TEST_F(DeckSection, BearingNumbersAndFixedBearings)
{
	CDararIzidurApp* b = Bridge();
	EXPECT_EQ(b->GetQtyShoePrevious(1, 2), 1 + 4 * 2);
	EXPECT_EQ(b->GetShoeByRowCol(2, 1), Girder(2)->GetShoe(1));
	EXPECT_EQ(b->GetQtyShoeOnJijum(0), 4);

	// A 3-girder, 2-span bridge: bearings numbered support by support.
	b->MakeGirder(3);
	b->m_nQtyJigan = 2;
	EXPECT_EQ(b->GetQtyShoePrevious(1, 2), 7);
	EXPECT_EQ(b->GetQtyShoePrevious(1, 5), 7);
}

TEST_F(DeckSection, BearingPointsOnTheSkewedSupport)
{
	CDararIzidurApp* b = Bridge();
	// Square end support: the bearing of G1 sits 4500 left of the road at 10000.
	const CDPoint a = b->GetXyShoe(0, 0);
	EXPECT_NEAR(a.x, 10000.0, 1e-6);
	EXPECT_NEAR(std::fabs(a.y), 4500.0, 1e-6);
	// P1 runs at direction (0.6, 0.8): each girder meets it 0.75 x its
	// offset away from 40000, the outer girders on opposite sides.
	const double s0 = Girder(0)->GetStationOnJijum(1);
	const double s3 = Girder(3)->GetStationOnJijum(1);
	EXPECT_NEAR(std::fabs(s0 - 40000.0), 3375.0, 1e-6);
	EXPECT_NEAR(s0 + s3, 80000.0, 1e-6);
	EXPECT_NEAR(b->GetXyShoe(0, 1).x, s0, 1e-6);
	EXPECT_NEAR(b->GetStationShoeOnGirCenter(0, 1), s0, 1e-6);
	// The support Bx of the fixture lies at 40000 on every girder.
	EXPECT_NEAR(b->GetStationShoeOnCRLine(3, 1), 40000.0, 1e-6);
	EXPECT_EQ(b->GetDisShoeOnGirderCenter(2, 1), 0.0);

	// The per-bearing values are the girder's at its support station and skew.
	const CPlateGirderApp* g = Girder(0);
	const CDPoint v = g->GetAngleOnJijum(1);
	struct Case
	{
		const char* sName;
		double dGot, dWant;
	} cases[] = {
		{"centre station", b->GetStationCenLineForElByShoe(0, 1), g->GetStationCenLineForEl(s0, 0.0, v)},
		{"height", b->GetHeightGirderByShoe(0, 1, 1), g->GetHeightGirderByStaAng(s0, 0.0, v, 1, 0)},
		{"plan level", b->GetElevationPlanElOnCenLineByShoe(0, 1), g->GetElevationPlanElOnCenLineAct(s0, 0.0, v)},
		{"slope depth", b->GetThickPyungubae(0, 1), g->GetThickPyungubae(s0, 0.0, v)},
		{"to centre", b->GetDisToCenterLineByShoe(0, 1), g->GetDisToCenterLineForExcel(s0, 0.0, v)},
		{"slope", b->GetPyungubeCenLineByShoe(0, 1), g->GetPyungubaeCenLine(s0, 0.0, v)},
		{"lower flange", b->GetThickFlangeByShoe(0, 1, 1), g->GetThickJewon(1, g->GetBxOnJijum(1), 0, 0, 0, 1, 1)},
	};
	for (const Case& c : cases)
		EXPECT_DOUBLE_EQ(c.dGot, c.dWant) << c.sName;

	// Crowned deck, first segment (-6000..-1000) level: of G1's 4500 from
	// the road centre 3500 lie on the level part, 1000 on the slope.
	SetSegments({5000.0, 7000.0}, {1, 0});
	EXPECT_NEAR(b->GetDisLevelActOnShoe(0, 0), 3500.0, 1e-6);
	EXPECT_NEAR(b->GetDisSlopActOnShoe(0, 0), 1000.0, 1e-6);
	EXPECT_NEAR(b->GetDisSlopActOnShoe(3, 0), 4500.0, 1e-6);
}

TEST_F(DeckSection, BearingMovementDirections)
{
	CDararIzidurApp* b = Bridge();
	b->m_vAngJijum[1] = CDPoint(0.0, 1.0);
	// Only G4's bearing on P1 is fixed.
	for (long g = 0; g < velmo_test::kFixtureGirders; ++g)
		for (long j = 0; j <= velmo_test::kFixtureSpans; ++j)
			Girder(g)->GetShoe(j)->SetDir(static_cast<BYTE>(g == 3 && j == 1 ? 0 : 1));
	const double dy = Girder(3)->GetXyGirderDis(40000.0).y - Girder(0)->GetXyGirderDis(40000.0).y;
	ASSERT_NEAR(std::fabs(dy), 9000.0, 1e-6);

	b->m_cValueE[0] = 0;
	EXPECT_EQ(b->GetAngleShoeOnGirCenter(0, 0, FALSE), CDPoint(0.0, 1.0));
	// Towards the nearest fixed bearing: (30000, dy) turned into the girder frame.
	b->m_cValueE[0] = 2;
	const double l = std::sqrt(30000.0 * 30000.0 + dy * dy);
	CDPoint r = b->GetAngleShoeOnGirCenter(0, 0, FALSE);
	EXPECT_NEAR(r.x, -dy / l, 1e-9);
	EXPECT_NEAR(r.y, 30000.0 / l, 1e-9);
	// Past the fixed support the direction is reversed: still pointing along
	// increasing stations.
	const double l2 = std::sqrt(40000.0 * 40000.0 + dy * dy);
	r = b->GetAngleShoeOnGirCenter(0, 2, FALSE);
	EXPECT_NEAR(r.x, dy / l2, 1e-9);
	EXPECT_NEAR(r.y, 40000.0 / l2, 1e-9);
	// The second query reads its own mode: towards G1's own bearing on P1.
	b->m_cValueE[1] = 3;
	r = b->GetAngleShoeOnGirCenter(0, 0, TRUE);
	EXPECT_NEAR(r.x, 0.0, 1e-9);
	EXPECT_NEAR(r.y, 1.0, 1e-9);
	// On the fixed bearing's own support: the girder line's direction.
	r = b->GetAngleShoeOnGirCenter(3, 1, FALSE);
	EXPECT_NEAR(r.x, 0.0, 1e-9);
	EXPECT_NEAR(r.y, 1.0, 1e-9);

	// No fixed bearing at all.
	Girder(3)->GetShoe(1)->SetDir(1);
	EXPECT_EQ(b->GetAngleShoeOnGirCenter(0, 0, FALSE), CDPoint(0.0, 1.0));

	// G1 and G3 fixed on P1, both 3000 across from G2's line: from G2's
	// bearing on A1 they lie equally far, and the later girder is taken.
	Girder(0)->GetShoe(1)->SetDir(0);
	Girder(2)->GetShoe(1)->SetDir(0);
	const CDPoint p = b->GetXyShoe(1, 0);
	ASSERT_NEAR((b->GetXyShoe(0, 1) - p).GetLength(), (b->GetXyShoe(2, 1) - p).GetLength(), 1e-9);
	const CDPoint toG3 = (b->GetXyShoe(2, 1) - p).Unit();
	// The girder line runs along x here: the result is (-y, x) of that unit.
	r = b->GetAngleShoeOnGirCenter(1, 0, FALSE);
	EXPECT_NEAR(r.x, -toG3.y, 1e-9);
	EXPECT_NEAR(r.y, toG3.x, 1e-9);
	EXPECT_GT(std::fabs(toG3.y), 0.05);
}

// A bearing fixed on a 45-degree axis is a fixed point as the plain fixed
// bearing is: the movable bearings head for it, and none of the movable
// kinds counts.
TEST_F(DeckSection, BearingFixedOnTheDiagonalIsAFixedPoint)
{
	CDararIzidurApp* b = Bridge();
	b->m_vAngJijum[1] = CDPoint(0.0, 1.0);
	b->m_cValueE[0] = 2;
	for (BYTE nMovable : {1, 2, 3})
	{
		for (long g = 0; g < velmo_test::kFixtureGirders; ++g)
			for (long j = 0; j <= velmo_test::kFixtureSpans; ++j)
				Girder(g)->GetShoe(j)->SetDir(nMovable);
		EXPECT_EQ(b->GetAngleShoeOnGirCenter(0, 0, FALSE), CDPoint(0.0, 1.0)) << int(nMovable);
	}
	// Only G4's bearing on P1 is fixed, on the diagonal: from G1's bearing
	// on A1 the direction is (30000, dy) turned into the girder frame.
	Girder(3)->GetShoe(1)->SetDir(4);
	const double dy = Girder(3)->GetXyGirderDis(40000.0).y - Girder(0)->GetXyGirderDis(40000.0).y;
	const double l = std::sqrt(30000.0 * 30000.0 + dy * dy);
	const CDPoint r = b->GetAngleShoeOnGirCenter(0, 0, FALSE);
	EXPECT_NEAR(r.x, -dy / l, 1e-9);
	EXPECT_NEAR(r.y, 30000.0 / l, 1e-9);
}

TEST_F(DeckSection, LongitudinalTendonStations)
{
	CDararIzidurApp* b = Bridge();
	// Slab 9750 .. 110250 on the centre line, spacing 600 from the calculation data.
	DM()->GetOwnGlobalOption()->SetSttExpansionJointWidth(0.0);
	DM()->GetOwnGlobalOption()->SetEndExpansionJointWidth(0.0);
	b->m_nTendonJongType = 2;
	b->SetCalcJongTendon();
	const long n = static_cast<long>(b->m_arrTendonJong.GetSize());
	ASSERT_GT(n, 2);
	const double m = 9750.0 + 100500.0 / 2.0;
	long nMid = 0;
	for (long i = 0; i < n; ++i)
	{
		if (b->m_arrTendonJong[i].x == m)
			++nMid;
		if (i > 0)
		{
			EXPECT_LE(b->m_arrTendonJong[i - 1].x, b->m_arrTendonJong[i].x);
		}
		EXPECT_EQ(b->m_arrTendonJong[i].y, i % 2 == 1 ? 1.0 : 0.0);
	}
	// One tendon at the middle: two ducts cannot stand at one station.
	EXPECT_EQ(nMid, 1);
	for (long i = 1; i < n; ++i)
		EXPECT_NEAR(b->m_arrTendonJong[i].x - b->m_arrTendonJong[i - 1].x, 600.0, 1e-6) << i;
	EXPECT_GE(b->m_arrTendonJong[0].x, 9750.0);
	EXPECT_LE(b->m_arrTendonJong[n - 1].x, 110250.0);
	EXPECT_GT(b->m_arrTendonJong[n - 1].x, 110250.0 - 600.0);

	// A range shorter than one spacing holds the middle tendon alone.
	DM()->GetCalcData()->m_dTendonCTC = 1e9;
	b->SetCalcJongTendon();
	ASSERT_EQ(b->m_arrTendonJong.GetSize(), 1);
	EXPECT_EQ(b->m_arrTendonJong[0].x, m);
}

// A transverse tendon point is drawn on a sagging arc when its two
// neighbours lie, on balance of their directions, not below it.  The slab
// top falls 0.02 each way from the road centre; points at depths below it.
TEST_F(DeckSection, TransverseTendonArcsFollowTheNeighbours)
{
	CDararIzidurApp* b = Bridge();
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	struct Case
	{
		const char* szCase;
		double dEndDepth;  // both ends
		std::vector<double> dx, depth;
		std::vector<long> arcs;
	};
	const Case kCases[] = {
		// Low between the girders, high at the centre: sag, hump, sag.
		{"low-high-low", 100.0, {3000.0, 3000.0, 3000.0}, {200.0, 50.0, 200.0}, {1, 0, 1}},
		// The first point: 50 below the start 100 before it, 100 above the
		// next point 500 after it.  The steep rise outweighs the long fall
		// (by direction, not by height), so it sags.
		{"steep rise, gentle fall", 48.0, {100.0, 500.0}, {100.0, 210.0}, {1, 1}},
	};
	for (const Case& c : kCases)
	{
		b->m_dValueA[0] = b->m_dValueA[1] = c.dEndDepth;
		b->m_nQtyTendon = static_cast<long>(c.dx.size());
		for (size_t i = 0; i < c.dx.size(); ++i)
		{
			b->m_Tendon[i].dLength = c.dx[i];
			b->m_Tendon[i].dHeight = c.depth[i];
			b->m_Tendon[i].nArc = 7;
		}
		b->SetTendonArcType(pBx);
		for (size_t i = 0; i < c.arcs.size(); ++i)
			EXPECT_EQ(b->m_Tendon[i].nArc, c.arcs[i]) << c.szCase << " point " << i;
	}

	// Without points nothing is touched.
	b->m_Tendon[0].nArc = 7;
	b->m_nQtyTendon = 0;
	b->SetTendonArcType(pBx);
	EXPECT_EQ(b->m_Tendon[0].nArc, 7);
}

namespace
{
// Slab 250 at the left edge, 240 at the right one, haunch 50, pavement 80
// (260 over the girders from the fixture) on the crowned deck.
void SetSlab(CDararIzidurApp* b)
{
	b->m_dSlab[0] = 250.0;
	b->m_dSlab[2] = 240.0;
	b->m_dSlab[3] = 50.0;
	b->m_dSlab[5] = 80.0;
}

// Height of a polyline at x on its piece i (linear).
double HeightOn(const CDPoint& a, const CDPoint& c, double x)
{
	return a.y + (c.y - a.y) * (x - a.x) / (c.x - a.x);
}
}  // namespace

TEST_F(DeckSection, CantileverTipsBelowThePavement)
{
	CDararIzidurApp* b = Bridge();
	SetSlab(b);
	// Profile ends at (-6000, -120) and (6000, -120); the tip is the edge
	// depth below the slab top, where the cantilever's underside starts (the
	// haunch lies over the girders, not at the tip).
	EXPECT_NEAR(b->GetElevationCantilever(50000.0, 1), -120.0 - (80.0 + 250.0), 1e-9);
	EXPECT_NEAR(b->GetElevationCantilever(50000.0, 0), -120.0 - (80.0 + 240.0), 1e-9);
	CDPoint c[4];
	for (int bLeft : {1, 0})
	{
		CPlateBasicIndex* pBx = BxAt(1, 25000.0);
		b->GetXyFrontCantilever(pBx, c, bLeft);
		EXPECT_NEAR(b->GetElevationCantilever(pBx->GetStation(), bLeft), c[0].y, 1e-9) << bLeft;
	}

	// A plate-girder bridge with a 100 mm girder-end taper over the first
	// 1000 mm past the start bearing: the tip drops by it.
	DM()->GetOwnGlobalOption()->SetDesignBridgeType(0);
	b->m_dGirderEnd[0] = 1000.0;
	b->m_dGirderEnd[1] = 1000.0;
	b->m_dGirderEnd[2] = 100.0;
	EXPECT_NEAR(b->GetElevationCantilever(10500.0, 1), -120.0 - (100.0 + 80.0 + 250.0), 1e-9);
	EXPECT_NEAR(b->GetElevationCantilever(50000.0, 1), -120.0 - (80.0 + 250.0), 1e-9);
}

TEST_F(DeckSection, CantileverUndersides)
{
	CDararIzidurApp* b = Bridge();
	SetSlab(b);
	CPlateBasicIndex* pBx = BxAt(0, 25000.0);
	CDPoint pts[4];
	b->GetXyFrontCantilever(NULL, pts, 1);
	EXPECT_EQ(pts[0], CDPoint(0.0, 0.0));
	EXPECT_EQ(pts[3], CDPoint(0.0, 0.0));

	// Without steps: the slab edge twice, then the first girder's haunch foot.
	CDPoint h[10];
	Girder(0)->GetHunchXyDom(pBx, h, 1, 0, 1);
	b->GetXyFrontCantilever(pBx, pts, 1);
	EXPECT_NEAR(pts[0].x, -6000.0, 1e-9);
	EXPECT_NEAR(pts[0].y, -120.0 - 80.0 - 250.0, 1e-9);
	EXPECT_EQ(pts[1], pts[0]);
	EXPECT_EQ(pts[2], h[0]);
	EXPECT_EQ(pts[3], h[1]);

	// Right side: the right edge, then the last girder's haunch from the
	// outline of the last girder pair.
	CDPoint hR[10];
	Girder(2)->GetHunchXyDom(BxAt(2, 25000.0), hR, 1, 0, 1);
	b->GetXyFrontCantilever(pBx, pts, 0);
	EXPECT_NEAR(pts[0].x, 6000.0, 1e-9);
	EXPECT_NEAR(pts[0].y, -120.0 - 80.0 - 240.0, 1e-9);
	EXPECT_EQ(pts[2], hR[9]);
	EXPECT_EQ(pts[3], hR[8]);

	// A 150 mm step of depth 100 outside the first girder's haunch.
	b->m_cValueJ = 1;
	b->m_dValueJ[0] = 100.0;
	b->GetXyFrontCantilever(pBx, pts, 1);
	const double x = h[0].x - 150.0;
	EXPECT_NEAR(pts[1].x, x, 1e-9);
	EXPECT_NEAR(pts[1].y, -20.0 + (x + 1000.0) * 0.02 - 80.0 - 100.0, 1e-9);
	EXPECT_NEAR(pts[0].x, -6000.0, 1e-9);
}

TEST_F(DeckSection, BarrierBaseCornersFollowTheSlabTop)
{
	// Guard walls filling their edge segments of a plate-girder deck: the
	// right one's outer corner lies on the slab edge itself.
	CDararIzidurApp* b = Bridge();
	SetSlab(b);
	DM()->GetOwnGlobalOption()->SetDesignBridgeType(0);
	SetSegments({450.0, 11130.0, 420.0}, {0, 0, 0});
	b->SetValueTypeHDan(0, 1, 1);
	b->SetValueTypeHDan(2, 1, 1);
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	const double tp = b->GetThickPave();
	auto slabTop = [](double x) { return -std::fabs(x) * 0.02; };
	CDPoint pts[9];
	b->GetXyGuardFenceDom(pBx, 2, pts, TRUE);
	EXPECT_NEAR(pts[1].x, 5580.0, 1e-9);
	EXPECT_NEAR(pts[1].y, slabTop(5580.0) - tp, 1e-9);
	EXPECT_NEAR(pts[8].x, 6000.0, 1e-9);
	EXPECT_NEAR(pts[8].y, slabTop(6000.0) - tp, 1e-9);
	b->GetXyGuardFenceDom(pBx, 0, pts, TRUE);
	EXPECT_NEAR(pts[1].x, -5970.0, 1e-9);
	EXPECT_NEAR(pts[1].y, slabTop(-5970.0) - tp, 1e-9);
	EXPECT_NEAR(pts[8].x, -5550.0, 1e-9);
}

TEST_F(DeckSection, BarrierCornerBeyondTheSlabEdgeStaysOnTheSlabTop)
{
	// A plate-girder deck, its pavement on the slab.
	CDararIzidurApp* b = Bridge();
	SetSlab(b);
	DM()->GetOwnGlobalOption()->SetDesignBridgeType(0);
	CStringArray sTypes;
	for (int i = 0; i < 2; ++i)
		sTypes.Add("방호벽");
	b->MakeGuardFence(2, sTypes);
	// Guard walls on 500 at both edges of the 12000 slab; the right wall is
	// entered 600 wide, wider than its segment.
	SetSegments({500.0, 11000.0, 500.0}, {0, 0, 0});
	b->SetValueTypeHDan(0, 1, 1);
	b->SetValueTypeHDan(2, 1, 1);
	CCentSeparation* pRight = b->GetGuardWall(1);
	pRight->m_D1 = 0.0;
	pRight->m_W1 = pRight->m_W2 = pRight->m_W4 = pRight->m_W5 = 100.0;
	pRight->m_W3 = 200.0;
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	const double t = b->GetThickPave();

	// The inner corner follows the slab top below the pavement; the outer
	// one meets no pavement and stays where the wall was set, level with the
	// segment's left end, never at the road centre.
	CDPoint own[9], pts[9];
	pRight->GetXyGuardFence(own);
	b->GetXyGuardFenceDom(pBx, 2, pts, TRUE);
	const CDPoint base = b->GetXyHDanLeftDom(pBx, 2);
	EXPECT_NEAR(pts[1].y, b->GetElevationPaveDomByDis(pBx, pts[1].x) - t, 1e-9);
	EXPECT_NEAR(pts[8].x, base.x + own[8].x, 1e-9);
	EXPECT_NEAR(pts[8].y, base.y - t, 1e-9);
}

TEST_F(DeckSection, CantileversOfASingleGirder)
{
	// One girder: both cantilevers start at its own haunch feet, the right
	// one at the girder's right foot and flange edge.
	CDararIzidurApp* b = Bridge();
	SetSlab(b);
	b->MakeGirder(1);
	// The slab over it: 1500 beyond the girder on either side.
	SetSegments({3000.0}, {0});
	CPlateBasicIndex* pBx = BxAt(0, 25000.0);
	CDPoint h[10];
	Girder(0)->GetHunchXyDom(pBx, h, 1, 0, b->IsTUGir() ? 1 : 0);
	CDPoint pts[4];
	b->GetXyFrontCantilever(pBx, pts, 0);
	EXPECT_NEAR(pts[0].x, -4500.0 + 1500.0, 1e-9);
	EXPECT_EQ(pts[2], h[3]);
	EXPECT_EQ(pts[3], h[2]);
	EXPECT_NE(pts[2], CDPoint(0.0, 0.0));
	b->GetXyFrontCantilever(pBx, pts, 1);
	EXPECT_EQ(pts[2], h[0]);
	EXPECT_EQ(pts[3], h[1]);
}

TEST_F(DeckSection, SlabAndPavementDepthAcrossTheSection)
{
	CDararIzidurApp* b = Bridge();
	SetSlab(b);
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	EXPECT_EQ(b->GetThickSlabAndPaveByDis(pBx, -6000.5), 0.0);
	EXPECT_EQ(b->GetThickSlabAndPaveByDis(pBx, 6000.5), 0.0);
	EXPECT_EQ(b->GetThickSlabAndPaveByDis(NULL, 0.0), 0.0);

	// Over girder G2's flange right of its centre (G1's outline ends at
	// G2's centre): the pavement less G2's outline there.
	CDPoint h[10];
	Girder(1)->GetHunchXyDom(pBx, h, 1, 0, 0);
	const double x = (h[1].x + 3.0 * h[2].x) / 4.0;
	ASSERT_GT(x, (h[1].x + h[2].x) / 2.0);
	const double dPave = -20.0 + (x + 1000.0) * 0.02;
	EXPECT_NEAR(b->GetThickSlabAndPaveByDis(pBx, x), dPave - HeightOn(h[1], h[2], x), 1e-9);

	// Under the left cantilever: the pavement less its underside.
	CDPoint c[4];
	b->GetXyFrontCantilever(pBx, c, 1);
	const double xc = (c[1].x + c[2].x) / 2.0;
	EXPECT_NEAR(b->GetThickSlabAndPaveByDis(pBx, xc), -20.0 + (xc + 1000.0) * 0.02 - HeightOn(c[1], c[2], xc), 1e-9);
}

TEST_F(DeckSection, RebarLayersAndPavementMatches)
{
	CDararIzidurApp* b = Bridge();
	SetSlab(b);
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	// Top layer: pavement (-60 at -3000) less pavement 80 and cover 40.
	CDPoint p = b->GetMatchRebarPointDom(pBx, CDPoint(-3000.0, -500.0), 0.0, 40.0, 0);
	EXPECT_NEAR(p.x, -3000.0, 1e-9);
	EXPECT_NEAR(p.y, -180.0, 1e-9);
	// Bottom layer: the cover above the slab underside between the
	// haunches (slab top -140 less 260 over the girders plus the haunch 50),
	// inside the concrete like the top layer.
	p = b->GetMatchRebarPointDom(pBx, CDPoint(-3000.0, -500.0), 0.0, 40.0, 1);
	EXPECT_NEAR(p.y, -140.0 - (260.0 - 50.0) + 40.0, 1e-9);
	EXPECT_NEAR(p.y - b->GetMatchPavePointDom(pBx, CDPoint(-3000.0, -1000.0), 0.0, 1).y, 40.0, 1e-9);
	// A sloped line through the point.
	p = b->GetMatchRebarPointDom(pBx, CDPoint(-3000.0, -180.0), 1.0, 40.0, 0);
	EXPECT_NEAR(p.x, -3000.0, 1e-9);
	// Without a haunch the bottom layer is the point itself.
	b->m_dSlab[3] = 0.0;
	EXPECT_EQ(b->GetMatchRebarPointDom(pBx, CDPoint(1.0, 2.0), 0.0, 40.0, 1), CDPoint(1.0, 2.0));
	// The actual section at a station gives the same top layer.
	b->m_dSlab[3] = 50.0;
	p = b->GetMatchRebarPoint(1, 0, CDPoint(-3000.0, -1e6), 0.0, 25000.0, 40.0, NULL);
	const double dPlan = Girder(-1)->GetLine()->GetElevationPlanEl(25000.0);
	EXPECT_NEAR(p.y, dPlan - 180.0, 1e-9);

	// A turnover girder bridge without a haunch keeps the point on the pavement.
	b->m_dSlab[3] = 0.0;
	EXPECT_EQ(b->GetMatchPavePointDom(pBx, CDPoint(5.0, 6.0), 0.0, 1), CDPoint(5.0, 6.0));
	b->m_dSlab[3] = 50.0;
	p = b->GetMatchPavePointDom(pBx, CDPoint(-3000.0, -1000.0), 0.0, 1);
	EXPECT_NEAR(p.y, -60.0 - (80.0 + 260.0 - 50.0), 1e-9);
}

TEST_F(DeckSection, DepthBelowThePavementEndsAtTheSlabEdges)
{
	CDararIzidurApp* b = Bridge();
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	CDPoint pave[30];
	// Over the slab: the distance down from the pavement (-60 at -3000).
	EXPECT_NEAR(b->GetThickFrPaveByXy(pBx, CDPoint(-3000.0, -500.0)), 440.0, 1e-9);
	EXPECT_NEAR(b->GetThickFrPaveByXy(pBx, CDPoint(-3000.0, 40.0)), 100.0, 1e-9);
	// A deck lying wholly right of the road centre has no pavement between
	// the centre and its left edge: the profile ends at its last vertex.
	for (long g = 0; g < velmo_test::kFixtureGirders; ++g)
		Girder(g)->m_dGirderCenter = velmo_test::kFixtureGirderOffset[g] + 7000.0;
	b->GetSlabLeft()->m_dGirderCenter = 1000.0;
	b->GetSlabRight()->m_dGirderCenter = 13000.0;
	b->GetXyPaveDom(pBx, pave);
	ASSERT_GT(pave[0].x, 0.0);
	EXPECT_EQ(b->GetThickFrPaveByXy(pBx, CDPoint(pave[0].x / 2.0, -500.0)), 0.0);
}

TEST_F(DeckSection, SlabCornersAtItsEnds)
{
	CDararIzidurApp* b = Bridge();
	CDPoint pts[4];
	b->GetXySss(OFF_STT_SLAB, pts);
	EXPECT_NEAR(pts[0].x, 9750.0, 1e-6);
	EXPECT_NEAR(std::fabs(pts[0].y), 6000.0, 1e-6);
	EXPECT_EQ(pts[1], pts[0]);
	EXPECT_EQ(pts[2], pts[3]);
	EXPECT_NEAR(pts[3].y, -pts[0].y, 1e-6);
	b->GetXySss(OFF_END_SLAB, pts);
	EXPECT_NEAR(pts[0].x, 110250.0, 1e-6);
	EXPECT_NEAR(pts[3].x, 110250.0, 1e-6);
	b->GetXySss(16, pts);
	EXPECT_EQ(pts[0], CDPoint(0.0, 0.0));
}

TEST_F(DeckSection, BearingElevations)
{
	CDararIzidurApp* b = Bridge();
	CShoe* pShoe = Girder(1)->GetShoe(2);
	pShoe->SetSolePlate_T(30.0);
	pShoe->SetH2(100.0);
	pShoe->SetH3(50.0);
	pShoe->SetH4(200.0);
	DM()->GetOwnGlobalOption()->SetDesignHeigtBaseUpper(FALSE);

	// The girder bottom at the support: the steel's top less height and
	// flanges.  The fixture is a turnover girder: its real elevation is the
	// restraint concrete's top (h 450), and the steel reaches S2 (225) up
	// into it, so the upper flange's top lies 225 lower.
	ASSERT_TRUE(b->IsTUGir());
	ASSERT_EQ(b->m_dHeightBindConc, 450.0);
	ASSERT_EQ(b->m_dDepthGirderEmbed, 225.0);
	CPlateGirderApp* g = Girder(1);
	CPlateBasicIndex* pBx = g->GetBxOnJijum(2);
	ASSERT_NE(pBx, nullptr);
	const double dSteel = g->GetHeightGirder(pBx, 1) + b->GetThickFlangeByShoe(1, 2, 1) + b->GetThickFlangeByShoe(1, 2, 0);
	const double dReal = g->GetElevationGirderForReal(pBx, 2, 1);
	const double dTop = b->GetElevationOnShoeTop(1, 2);
	EXPECT_NEAR(dTop, dReal - 225.0 - dSteel - 30.0, 1e-9);
	EXPECT_NEAR(b->GetElevationOnMortarTop(1, 2), dTop - 100.0, 1e-9);
	EXPECT_NEAR(b->GetElevationOnBridgeSeatTop(1, 2), dTop - 100.0 - 50.0 - 200.0, 1e-9);

	// Heights measured from the flange top leave the upper flange out.
	DM()->GetOwnGlobalOption()->SetDesignHeigtBaseUpper(TRUE);
	EXPECT_NEAR(b->GetElevationOnShoeTop(1, 2), dTop + b->GetThickFlangeByShoe(1, 2, 0), 1e-9);
	DM()->GetOwnGlobalOption()->SetDesignHeigtBaseUpper(FALSE);
	// The two turnover-girder depths: their difference lowers the bearing.
	b->m_dValueD[1] = 40.0;
	b->m_dValueD[3] = 10.0;
	EXPECT_NEAR(b->GetElevationOnShoeTop(1, 2), dTop - 30.0, 1e-9);

	b->m_dValueD[1] = b->m_dValueD[3] = 0.0;
	// A deeper embedment raises the bearing by as much.
	b->m_dDepthGirderEmbed = 300.0;
	EXPECT_NEAR(b->GetElevationOnShoeTop(1, 2), dTop + 75.0, 1e-9);
	b->m_dDepthGirderEmbed = 225.0;

	// Slab and pavement over the bearing: the girder's slab plus the pavement.
	EXPECT_NEAR(b->GetThickSlabAndPaveByShoe(1, 2), g->GetThickSlab(pBx, 0.0) + b->GetThickPave(), 1e-9);

	// A plate girder has no restraint concrete, whatever its record holds:
	// its real elevation is the upper flange's top.
	DM()->GetOwnGlobalOption()->SetDesignBridgeType(0);
	ASSERT_FALSE(b->IsTUGir());
	EXPECT_NEAR(b->GetElevationOnShoeTop(1, 2), g->GetElevationGirderForReal(pBx, 2, 1) - dSteel - 30.0, 1e-9);
}

// A support the girder does not reach (beyond the last support, or past the
// bearing records) has no bearing: its three elevations are all 0, as the
// bearing top's is, and asking for them must not touch a missing record.
TEST_F(DeckSection, BearingElevationsOfAMissingSupport)
{
	CDararIzidurApp* b = Bridge();
	const long nSpans = b->m_nQtyJigan;
	for (long nCol : {-1L, nSpans + 1, static_cast<long>(CPlateGirder::kMaxJijum), 100L})
	{
		EXPECT_EQ(b->GetElevationOnShoeTop(1, nCol), 0.0) << nCol;
		EXPECT_EQ(b->GetElevationOnMortarTop(1, nCol), 0.0) << nCol;
		EXPECT_EQ(b->GetElevationOnBridgeSeatTop(1, nCol), 0.0) << nCol;
	}
	// The last support still has its bearing.
	EXPECT_NE(b->GetElevationOnBridgeSeatTop(1, nSpans), 0.0);
}

TEST_F(DeckSection, CrossBeamsWithAHaunch)
{
	CDararIzidurApp* b = Bridge();
	for (long g = 0; g < velmo_test::kFixtureGirders; ++g)
		for (double s : velmo_test::kFixtureCrossBeamSta)
		{
			CPlateCrossBeam* pCr = BxAt(g, s)->GetSection()->GetCrossBeam();
			ASSERT_NE(pCr, nullptr);
			pCr->m_LH = pCr->m_RH = 100.0;
		}
	BxAt(1, 25000.0)->GetSection()->GetCrossBeam()->m_LH = 0.0;
	// The last girder's cross-beam Bx are not counted.
	BxAt(3, 60000.0)->GetSection()->GetCrossBeam()->m_RH = 0.0;
	b->m_dSlab[3] = 50.0;
	EXPECT_EQ(b->GetsuCrossBeamBxHasHunch(), 1);
	// No slab haunch: no cross beam has one.
	b->m_dSlab[3] = 0.0;
	EXPECT_EQ(b->GetsuCrossBeamBxHasHunch(), 0);
}

TEST_F(DeckSection, OuterGirdersOnLinesOfTheirOwn)
{
	// The outer girders run on lines 3000 left and right of the road centre
	// line at offsets of -1500 and +1500 from them: the same deck as the
	// fixture's, now found through the alignment geometry.
	CDararIzidurApp* b = Bridge();
	CLineInfoApp* pSet = DM()->GetLineInfoApp();
	CString sMsg;
	const long nLeft = pSet->AddLineInfo(pSet->GetLineByOffset(0, -3000.0, "L", sMsg));
	const long nRight = pSet->AddLineInfo(pSet->GetLineByOffset(0, 3000.0, "R", sMsg));
	ASSERT_GT(nLeft, 0) << sMsg;
	ASSERT_GT(nRight, 0) << sMsg;
	Girder(0)->SetLine(pSet->GetLine(nLeft));
	Girder(0)->m_dGirderCenter = -1500.0;
	Girder(3)->SetLine(pSet->GetLine(nRight));
	Girder(3)->m_dGirderCenter = 1500.0;
	ASSERT_TRUE(b->IsExtLine(-1));

	EXPECT_NEAR(b->GetDisSlabLeftAct(50000.0), -6000.0, 1e-6);
	EXPECT_NEAR(b->GetDisSlabRighAct(50000.0), 6000.0, 1e-6);
	EXPECT_NEAR(b->GetWidthAct(50000.0), 12000.0, 1e-6);
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	EXPECT_NEAR(b->GetWidthSlabDom(pBx), 12000.0, 1e-6);
	EXPECT_NEAR(b->GetDisSlabLeftDom(pBx), -6000.0, 1e-6);
	EXPECT_NEAR(b->GetDisSlabRightDom(pBx), 6000.0, 1e-6);
	EXPECT_EQ(b->GetQtyHDanAct(50000.0), 3);
	EXPECT_EQ(b->GetQtyHDanDom(pBx), 3);

	// A variable segment takes what the fixed one leaves, on both sections.
	b->SetValueTypeHDan(1, 2, 1);
	EXPECT_NEAR(b->GetLengthHDanAct(50000.0, 1), 7000.0, 1e-6);
	EXPECT_NEAR(b->GetLengthHDanDom(pBx, 1), 7000.0, 1e-6);

	// The whole deck 8000 left of the road centre: the left edge is found by
	// walking the section to its right end and on to the centre line.
	Girder(0)->m_dGirderCenter = -9500.0;
	for (long g = 1; g < 3; ++g)
		Girder(g)->m_dGirderCenter = velmo_test::kFixtureGirderOffset[g] - 8000.0;
	Girder(3)->m_dGirderCenter = -6500.0;
	EXPECT_NEAR(b->GetDisSlabLeftAct(50000.0), -14000.0, 1e-6);
	EXPECT_NEAR(b->GetDisSlabRighAct(50000.0), -2000.0, 1e-6);
	EXPECT_NEAR(b->GetDisSlabLeftDom(pBx), -14000.0, 1e-6);
	EXPECT_NEAR(b->GetDisSlabRightDom(pBx), -2000.0, 1e-6);
	EXPECT_EQ(b->GetQtyHDanDom(pBx), 2);
}

// The girder top at a bearing: the planned level on the road centre, down
// the cross slope over the bearing's distance from the crown, less slab and
// pavement (G1 and G4 4500 out, G2 and G3 1500 out, slope -2 %).
TEST_F(DeckSection, GirderTopAtABearingFallsWithTheCrossSlope)
{
	CDararIzidurApp* b = Bridge();
	const double dOut[4] = {4500.0, 1500.0, 1500.0, 4500.0};
	for (long g = 0; g < 4; ++g)
	{
		CPlateGirderApp* pGir = Girder(g);
		CPlateBasicIndex* pBx = pGir->GetBxOnJijum(1);
		ASSERT_NE(pBx, nullptr) << g;
		const double dCover = pGir->GetThickSlab(pBx, 0.0) + b->GetThickPave();
		const double dPlan = pGir->GetElevationPlanElOnCenLineAct(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0));
		EXPECT_NEAR(pGir->GetElevationGirderForReal(pBx, 1, g), dPlan - 0.02 * dOut[g] - dCover, 1e-6) << g;
	}
	// A level first segment carries G1's top 3500 of its 4500 without fall.
	SetSegments({5000.0, 7000.0}, {1, 0});
	CPlateGirderApp* pG1 = Girder(0);
	CPlateBasicIndex* pBx = pG1->GetBxOnJijum(1);
	const double dCover = pG1->GetThickSlab(pBx, 0.0) + b->GetThickPave();
	const double dPlan = pG1->GetElevationPlanElOnCenLineAct(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0));
	EXPECT_NEAR(pG1->GetElevationGirderForReal(pBx, 1, 0), dPlan - 0.02 * 1000.0 - dCover, 1e-6);
}

TEST_F(DeckSection, BarrierBaseCornersOfATurnoverGirderDeckStayOnTheSlabTop)
{
	// A turnover-girder deck with a haunch: its slab top lies the pavement
	// thickness below the pavement as on any deck, and the guard wall's two
	// base corners stand on it, level with the rest of the wall's base,
	// never up on the pavement surface.
	CDararIzidurApp* b = Bridge();
	SetSlab(b);
	DM()->GetOwnGlobalOption()->SetDesignBridgeType(2);
	SetSegments({450.0, 11130.0, 420.0}, {0, 0, 0});
	b->SetValueTypeHDan(0, 1, 1);
	b->SetValueTypeHDan(2, 1, 1);
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	const double tp = b->GetThickPave();
	CDPoint pts[9];
	for (long nSeg : {0L, 2L})
	{
		b->GetXyGuardFenceDom(pBx, nSeg, pts, TRUE);
		for (int i : {1, 8})
			EXPECT_NEAR(pts[i].y, b->GetElevationPaveDomByDis(pBx, pts[i].x) - tp, 1e-9) << nSeg << " " << i;
		const CDPoint base = b->GetXyHDanLeftDom(pBx, nSeg);
		EXPECT_NEAR(pts[0].y, base.y - tp, 1e-9) << nSeg;
	}
}
