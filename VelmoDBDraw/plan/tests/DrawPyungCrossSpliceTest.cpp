// Cross-beam splice plates, bolt patterns and fillers in plan, the cross
// beam's own brackets, and the horizontal-bracing gussets and members.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/tests/PlanMembers.h"

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <Trasso/LineInfoApp.h>

#include <cmath>
#include <numbers>
#include <set>

using namespace velmo_test;

namespace
{
class DrawPyungCrossSpliceTest : public CPlanMemberFixture
{
protected:
	CPlateCrossBeam* Cr(long nG, double dSta) { return BxAt(nG, dSta)->GetSection()->GetCrossBeam(); }
	static std::vector<EntityRow> Circles(const CDavaro& dom) { return RowsOfKind(ListEntities(dom), ETT_ARC); }
	static std::vector<EntityRow> Lines(const CDavaro& dom) { return RowsOfKind(ListEntities(dom), ETT_LINE); }
	static CDRect Extent(CDavaro& dom)
	{
		dom.SetCalcExtRect();
		return dom.GetExtRect();
	}
	// The slab centre line's y on this plan (the alignment runs along +x).
	double SlabCentreY()
	{
		const double sta = 30000.0;
		CLineInfoApp* pLine = DM()->GetLineInfoApp();
		return (pLine->GetXyLineDis(sta, Bridge()->GetSlabLeft()->m_dGirderCenter).y +
		        pLine->GetXyLineDis(sta, Bridge()->GetSlabRight()->m_dGirderCenter).y) /
		       2.0;
	}
	// Flanges 300 wide (the fixture's cross beams leave them 0).
	void GiveFlanges(CPlateCrossBeam* c)
	{
		c->m_uM = 150.0;
		c->m_dM = 150.0;
	}
};

TEST_F(DrawPyungCrossSpliceTest, BoltHolePatterns)
{
	CVelmoDrawPyung draw(DM());
	struct Case
	{
		double dRowGap;
		std::vector<double> ys;
	};
	const std::vector<double> xs = {-200.0, -125.0, -50.0, 50.0, 125.0, 200.0};
	// Two columns of spaces (three holes) per group, pitch 75, joint gap
	// 100, edge 40, one row space of 80, M22; a row gap splits the rows in
	// two groups of two.
	for (const Case& c : {Case{0.0, {-40.0, -120.0}}, Case{50.0, {-40.0, -120.0, -170.0, -250.0}}})
	{
		CDavaro dom;
		draw.DstDrawBoltHole(&dom, 0.0, 2, 75.0, 100.0, 40.0, 1, 80.0, 22.0, 0.0, 0.0, c.dRowGap, 0.0, 1, 1, 0,
		                     CDPoint(0.0, 0.0));
		const std::vector<EntityRow> holes = Circles(dom);
		ASSERT_EQ(holes.size(), xs.size() * c.ys.size()) << c.dRowGap;
		std::set<std::pair<long, long>> got;
		for (const EntityRow& h : holes)
		{
			EXPECT_NEAR(h.dRadius, 12.25, 1e-9);
			got.insert({std::lround(h.pts[0].x), std::lround(h.pts[0].y)});
		}
		for (double x : xs)
			for (double y : c.ys)
				EXPECT_EQ(got.count({std::lround(x), std::lround(y)}), 1u) << x << " " << y;
	}
	// Nothing with both counts 0, nor with different slopes and a row gap.
	CDavaro none;
	draw.DstDrawBoltHole(&none, 0.0, 0, 75.0, 100.0, 40.0, 0, 80.0, 22.0, 0.0, 0.0, 0.0, 0.0, 1, 1, 0, CDPoint());
	draw.DstDrawBoltHole(&none, 0.0, 2, 75.0, 100.0, 40.0, 1, 80.0, 22.0, 0.0, 0.1, 50.0, 0.0, 1, 1, 0, CDPoint());
	draw.DstDrawBoltLine(&none, 0.0, 0, 75.0, 100.0, 40.0, 0, 80.0, 22.0, 0.0, 0.0, 0.0, 0.0, 1, 1, 0, CDPoint());
	EXPECT_EQ(none.GetEttCount(), 0);
	// The left group alone, turned a quarter and moved: (x, y) -> (-y, x) + o.
	CDavaro turned;
	draw.DstDrawBoltHole(&turned, 0.0, 2, 75.0, 100.0, 40.0, 1, 80.0, 22.0, 0.0, 0.0, 0.0, std::numbers::pi / 2.0, 1, 0,
	                     0, CDPoint(1000.0, 500.0));
	const std::vector<EntityRow> holes = Circles(turned);
	ASSERT_EQ(holes.size(), 6u);
	EXPECT_NEAR(holes[0].pts[0].x, 1000.0 + 40.0, 1e-6);
	EXPECT_NEAR(holes[0].pts[0].y, 500.0 - 200.0, 1e-6);
	// Gauge lines: one per row and group, one per column.
	CDavaro lines;
	draw.DstDrawBoltLine(&lines, 0.0, 2, 75.0, 100.0, 40.0, 1, 80.0, 22.0, 0.0, 0.0, 0.0, 0.0, 1, 1, 0, CDPoint());
	const std::vector<EntityRow> l = Lines(lines);
	ASSERT_EQ(l.size(), 2u * 2u + 6u);
	EXPECT_NEAR(l[0].pts[0].x, -200.0, 1e-9);
	EXPECT_NEAR(l[0].pts[1].x, 0.0, 1e-9) << "the left group's row reaches the joint when both are drawn";
	EXPECT_NEAR(l.back().pts[1].y, -120.0, 1e-9) << "columns from the edge to the last row";
}

TEST_F(DrawPyungCrossSpliceTest, SplicePlatesLieAtTheBracketEnd)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(1, 40000.0);
	const CPlateCrossBeam* c = Cr(1, 40000.0);
	const double x = Girder(1)->GetXyGirderDis(40000.0).x;
	// Girder 1 at y 1,500, girder 2 at -1,500: the joints lie P from the
	// web faces, and the outer upper plate is centred on them.
	for (int bLeft : {1, 0})
	{
		CDavaro dom;
		draw.DrawCRBeamSplicePlateOnBx(&dom, pBx, 1, bLeft, 0);
		ASSERT_GT(dom.GetEttCount(), 0) << bLeft;
		const CDRect r = Extent(dom);
		const double yJoint = bLeft ? 1500.0 - kPlanWebThick / 2.0 - c->m_P : -1500.0 + kPlanWebThick / 2.0 + c->m_P;
		EXPECT_NEAR((r.left + r.right) / 2.0, x, 1e-6) << bLeft;
		EXPECT_NEAR((r.top + r.bottom) / 2.0, yJoint, 1e-6) << bLeft;
	}
	// The lower level too; at 60,000 the right bracket is missing.
	CDavaro lower;
	draw.DrawCRBeamSplicePlateOnBx(&lower, pBx, 0, 1, 0);
	EXPECT_GT(lower.GetEttCount(), 0);
	CDavaro missing;
	draw.DrawCRBeamSplicePlateOnBx(&missing, BxAt(1, kPlanLeftBracketSta), 1, 0, 0);
	EXPECT_EQ(missing.GetEttCount(), 0);
	CDavaro general;
	draw.DrawCRBeamSplicePlateOnBx(&general, BxAt(1, kPlanLeftBracketSta), 1, 1, 0);
	EXPECT_GT(general.GetEttCount(), 0) << "a general cross beam's kinds build the same plates";
}

TEST_F(DrawPyungCrossSpliceTest, FlangeSpliceBolts)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(1, 40000.0);
	CPlateCrossBeam* c = Cr(1, 40000.0);
	GiveFlanges(c);
	const long nRows = (c->GetuE() + 1) * (2.0 * (c->m_uM - (c->GetuE() * c->GetuF() + c->GetuD())) > 0.0 ? 2 : 1);
	const long nCols = c->GetuB() + 1;
	CDavaro both, one;
	draw.DrawCRBeamSpliceBoltOnBx(&both, pBx, 1, 1, 0);
	draw.DrawCRBeamSpliceBoltOnBx(&one, pBx, 1, 1, 1);
	const std::vector<EntityRow> h2 = Circles(both), h1 = Circles(one);
	ASSERT_EQ(h2.size(), static_cast<size_t>(2 * nCols * nRows));
	EXPECT_EQ(h1.size(), static_cast<size_t>(nCols * nRows));
	const double dBolt = c->GetdBoltSize() != 0.0 ? c->GetdBoltSize() : 22.0;
	EXPECT_NEAR(h2[0].dRadius, (dBolt + 2.5) / 2.0, 1e-9);
	// Symmetric about the beam axis (x of girder 1 on this square plan).
	const double x = Girder(1)->GetXyGirderDis(40000.0).x;
	double sum = 0.0;
	for (const EntityRow& h : h2)
		sum += h.pts[0].x - x;
	EXPECT_NEAR(sum / h2.size(), 0.0, 1e-6);
	// The inner plates' edges are the two hidden lines.
	EXPECT_GE(Lines(both).size(), 2u);
}

TEST_F(DrawPyungCrossSpliceTest, NoFlangeSpliceWhereTheBracketIsMissing)
{
	// At this position the right bracket is missing: no bolts and no inner
	// splice plates on that side, at either flange level.
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(1, kPlanLeftBracketSta);
	GiveFlanges(Cr(1, kPlanLeftBracketSta));
	for (int bUpper : {1, 0})
	{
		CDavaro missing, present;
		draw.DrawCRBeamSpliceBoltOnBx(&missing, pBx, bUpper, 0, 0);
		draw.DrawCRBeamSpliceBoltOnBx(&present, pBx, bUpper, 1, 0);
		EXPECT_EQ(missing.GetEttCount(), 0) << bUpper;
		EXPECT_GT(present.GetEttCount(), 0) << bUpper;
	}
}

TEST_F(DrawPyungCrossSpliceTest, FillersStoreTheirWholeThickness)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(1, 40000.0);
	CPlateCrossBeam* c = Cr(1, 40000.0);
	c->m_nFillerType = 1;
	struct Case
	{
		double dFill;
		long nStored;
		size_t nLines;
	};
	// A filler of 1 is stored and not drawn; 6.7 stores 6 and draws the
	// one-sided polyline of four lines.
	for (const Case& k : {Case{1.0, 1, 0}, Case{6.7, 6, 4}})
	{
		c->m_vTG = c->m_T3 + k.dFill;
		CDavaro dom;
		draw.DrawCRBeamFillerOneOnBx(&dom, pBx, 1);
		EXPECT_EQ(c->GetFillerThickWhole(), k.nStored) << k.dFill;
		EXPECT_EQ(Lines(dom).size(), k.nLines) << k.dFill;
	}
	// Along the beam from the joint, P below girder 1's right web face;
	// X = sB sC + sC1/2 + sA, longer by 2 sA beyond 8.
	const double yC = 1500.0 - kPlanWebThick / 2.0 - c->m_P;
	const double X = c->GetsB() * c->GetsC() + c->GetsC1() / 2.0 + c->GetsA();
	for (double dFill : {6.7, 9.0})
	{
		c->m_vTG = c->m_T3 + dFill;
		CDavaro dom;
		draw.DrawCRBeamFillerOneOnBx(&dom, pBx, 1);
		const std::vector<EntityRow> l = Lines(dom);
		ASSERT_EQ(l.size(), 4u);
		EXPECT_NEAR(l[0].pts[0].y, yC, 1e-6);
		EXPECT_NEAR(l[0].pts[0].y - l[0].pts[1].y, dFill > 8.0 ? X + 2.0 * c->GetsA() : X, 1e-6) << dFill;
	}
	// Two-sided: the filler of each face, three lines each; the right
	// bracket's filler at girder 2 runs the other way.
	c->m_nFillerType = 2;
	c->m_vTG = c->m_T3 + 2.0 * 6.0;
	CDavaro both;
	draw.DrawCRBeamFillerBothOnBx(&both, BxAt(2, 40000.0), 0);
	EXPECT_EQ(c->GetFillerThickWhole(), 6);
	const std::vector<EntityRow> l = Lines(both);
	ASSERT_EQ(l.size(), 6u);
	EXPECT_NEAR(l[0].pts[0].y, -1500.0 + kPlanWebThick / 2.0 + c->m_P, 1e-6);
	EXPECT_GT(l[0].pts[1].y, l[0].pts[0].y);
}

class DrawPyungCrossSpliceNorthTest : public DrawPyungCrossSpliceTest
{
protected:
	void SetUp() override
	{
		PlanOptions opt;
		opt.eLine = PlanLine::North;
		MakeMembers(opt);
	}
};

TEST_F(DrawPyungCrossSpliceNorthTest, FillersOfASquareBeamOnABridgeRunningNorth)
{
	// The beam runs along x here (its direction has y = 0): the filler is
	// still stored and drawn.
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(1, 40000.0);
	CPlateCrossBeam* c = Cr(1, 40000.0);
	ASSERT_NEAR(c->GetVectorPlan().y, 0.0, 1e-9);
	c->m_nFillerType = 1;
	c->m_vTG = c->m_T3 + 6.7;
	CDavaro dom;
	draw.DrawCRBeamFillerOneOnBx(&dom, pBx, 1);
	EXPECT_EQ(c->GetFillerThickWhole(), 6);
	EXPECT_EQ(Lines(dom).size(), 4u);
}

TEST_F(DrawPyungCrossSpliceTest, OwnBracketsAtBothGirders)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(1, 40000.0);
	// Side -1 the left bracket at girder 1, 1 the right one at girder 2:
	// each lies between the girders, next to the girder that carries it.
	struct Case
	{
		long nSide;
		double yNear;
	};
	for (const Case& k : {Case{-1, 1500.0}, Case{1, -1500.0}})
	{
		CDavaro dom;
		draw.DrawCRBeamGussetOnBx(&dom, pBx, 1, 0, 0, 0, k.nSide);
		const CDRect r = Extent(dom);
		ASSERT_GT(dom.GetEttCount(), 0) << k.nSide;
		EXPECT_GE(std::min(r.top, r.bottom), -1500.0 - 1e-6) << k.nSide;
		EXPECT_LE(std::max(r.top, r.bottom), 1500.0 + 1e-6) << k.nSide;
		EXPECT_LT(std::fabs((r.top + r.bottom) / 2.0 - k.yNear), 1500.0) << k.nSide;
	}
	CDavaro both, range;
	draw.DrawCRBeamGussetOnBx(&both, pBx, 1, 0, 0, 0, 0);
	const CDRect r = Extent(both);
	EXPECT_GT(std::fabs(r.top - r.bottom), 2000.0) << "one at each girder";
	// The range form over girder 1: every cross beam's brackets; the one
	// without brackets adds nothing.
	const std::vector<CPlateBasicIndex*> c = plan_members::CrossBx(Girder(1));
	draw.DrawCRBeamGussetWithenBx(&range, c.front(), c.back(), 1, 0, 0, 0, 0);
	CDavaro single;
	for (CPlateBasicIndex* p : c)
		draw.DrawCRBeamGussetOnBx(&single, p, 1, 0, 0, 0, 0);
	EXPECT_EQ(range.GetEttCount(), single.GetEttCount());
}

TEST_F(DrawPyungCrossSpliceTest, BracingGussetsAndMembersWithTheTrim)
{
	CVelmoDrawPyung draw(DM());
	const std::vector<CPlateBasicIndex*> c = plan_members::CrossBx(Girder(1));
	CDavaro gussets;
	draw.DrawHBracingSpliceWithenBx(&gussets, c.front(), c.back(), 0, 0);
	EXPECT_GT(gussets.GetEttCount(), 0);
	// Girder 1 (y 1,500) to girder 2 (y -1,500): the members cross the
	// slab centre line; the trim keeps what lies right of it (below it).
	// The members stop at their gussets, 150 from the girder lines along
	// the member.
	CDavaro whole, trimmed;
	draw.DrawHBracingBeamWithenBx(&whole, c.front(), c.back(), 0, 0);
	draw.DrawHBracingBeamWithenBx(&trimmed, c.front(), c.back(), 0, 1);
	const CDRect rw = Extent(whole), rt = Extent(trimmed);
	EXPECT_LT(std::max(rw.top, rw.bottom), 1500.0);
	EXPECT_GT(std::max(rw.top, rw.bottom), 1500.0 - 150.0);
	EXPECT_NEAR(std::max(rt.top, rt.bottom), SlabCentreY(), 1e-6);
	EXPECT_GT(std::min(rt.top, rt.bottom), -1500.0);
	EXPECT_LT(std::min(rt.top, rt.bottom), -1500.0 + 150.0);
	// The last girder starts no panel.
	CDavaro last;
	const std::vector<CPlateBasicIndex*> c3 = plan_members::CrossBx(Girder(3));
	draw.DrawHBracingBeamWithenBx(&last, c3.front(), c3.back(), 0, 0);
	EXPECT_EQ(last.GetEttCount(), 0);
}

// The members are laid the way the drawn bridge's own design options turn
// them: a data root made later (a report run, a second document) with the
// other direction does not turn them.
TEST_F(DrawPyungCrossSpliceTest, BracingMembersFollowTheirOwnBridgesDirection)
{
	const std::vector<CPlateBasicIndex*> c = plan_members::CrossBx(Girder(1));
	const auto members = [&] {
		CVelmoDrawPyung draw(DM());
		CDavaro dom;
		draw.DrawHBracingBeamWithenBx(&dom, c.front(), c.back(), 0, 0);
		std::string key;
		for (const EntityRow& r : ListEntities(dom))
		{
			key += std::to_string(r.nKind) + r.sLineType;
			for (const CDPoint& p : r.pts)
				key += " " + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
			key += ";";
		}
		return key;
	};
	DM()->GetOwnGlobalOption()->SetDesignHBracingDirChange(0);
	const auto down = members();
	DM()->GetOwnGlobalOption()->SetDesignHBracingDirChange(1);
	const auto up = members();
	ASSERT_NE(up, down);
	CDataManage newer;
	newer.GetOwnGlobalOption()->SetDesignHBracingDirChange(0);
	EXPECT_EQ(members(), up);
}
}  // namespace

namespace
{
TEST_F(DrawPyungCrossSpliceTest, VerticalBracingChordsAndTheRangeEntry)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pVb = BxAt(1, kPlanVBracingSta);
	// The entry draws the upper chord at both levels, between the girders.
	CDavaro upper, lower;
	draw.DrawCRBeamVBracingFlangeOnBx(&upper, pVb, 1, 0);
	draw.DrawCRBeamVBracingFlangeOnBx(&lower, pVb, 0, 0);
	ASSERT_GT(upper.GetEttCount(), 0);
	EXPECT_EQ(upper.GetEttCount(), lower.GetEttCount());
	const CDRect r = Extent(upper);
	EXPECT_LT(std::max(r.top, r.bottom), 1500.0);
	EXPECT_GT(std::min(r.top, r.bottom), -1500.0);
	// No chord at a cross beam or from the last girder.
	CDavaro none;
	draw.DrawVBracingFlangeOnBx(&none, BxAt(1, 40000.0), 0, 1);
	draw.DrawVBracingFlangeOnBx(&none, BxAt(3, kPlanVBracingSta), 0, 1);
	EXPECT_EQ(none.GetEttCount(), 0);
	// The range form adds the splice plates the entry leaves out.
	CPlateBasicIndex* pCr = BxAt(1, 40000.0);
	CDavaro range, single;
	draw.DrawCRBeamVBracingFlangeWithenBx(&range, pCr, pCr, 1, 0, 0);
	draw.DrawCRBeamVBracingFlangeOnBx(&single, pCr, 1, 0);
	EXPECT_GT(range.GetEttCount(), single.GetEttCount());
	// The trim, in the centre bay (girder 1 to girder 2) that the sheets cut:
	// the upper level keeps the half left of the slab centre line (above it
	// on this plan), the lower level the right half.
	const std::vector<CPlateBasicIndex*> c = plan_members::CrossBx(Girder(1));
	CDavaro up, down;
	draw.DrawCRBeamVBracingFlangeWithenBx(&up, c.front(), c.back(), 1, 1, 0);
	draw.DrawCRBeamVBracingFlangeWithenBx(&down, c.front(), c.back(), 0, 1, 0);
	const CDRect ru = Extent(up), rd = Extent(down);
	EXPECT_GE(std::min(ru.top, ru.bottom), SlabCentreY() - 1e-6);
	EXPECT_LE(std::max(rd.top, rd.bottom), SlabCentreY() + 1e-6);
	EXPECT_GT(up.GetEttCount(), 0);
	EXPECT_GT(down.GetEttCount(), 0);
}

// Where the chord stands off the bracing line is the drawn bridge's own
// setting, whatever data root was made after it.
TEST_F(DrawPyungCrossSpliceTest, AVerticalBracingChordReadsItsOwnBridgesBeamPlacement)
{
	CPlateBasicIndex* pVb = BxAt(1, kPlanVBracingSta);
	// A chord whose centroid does not lie at half its width (3.1 cm from
	// the back), so that the two placements differ.
	CSteelMaterialData* pChord = pVb->GetSection()->GetVBracing()->GetSteelMaterialData(0);
	ASSERT_NE(pChord, nullptr);
	ASSERT_NE(pChord->m_nType, CSteelMaterialData::STEELTYPE_CT);
	pChord->m_dCy = 3.1;
	ASSERT_NE(pVb->GetSection()->GetBeamJewon(0, 8), pVb->GetSection()->GetBeamBaseHeight(0, TRUE, FALSE) / 2.0);
	for (BOOL bCentre : {FALSE, TRUE})
	{
		DM()->GetOwnGlobalOption()->SetInstallBeamAtCenter(bCentre);
		CVelmoDrawPyung draw(DM());
		CDavaro alone;
		draw.DrawVBracingFlangeOnBx(&alone, pVb, 0, 1);
		const CDRect r0 = Extent(alone);
		CDataManage newer;
		newer.GetOwnGlobalOption()->SetInstallBeamAtCenter(!bCentre);
		CDavaro beside;
		draw.DrawVBracingFlangeOnBx(&beside, pVb, 0, 1);
		const CDRect r1 = Extent(beside);
		ASSERT_GT(alone.GetEttCount(), 0);
		EXPECT_NEAR(r1.left, r0.left, 1e-6) << bCentre;
		EXPECT_NEAR(r1.right, r0.right, 1e-6) << bCentre;
		EXPECT_NEAR(r1.top, r0.top, 1e-6) << bCentre;
		EXPECT_NEAR(r1.bottom, r0.bottom, 1e-6) << bCentre;
	}
}
}  // namespace

namespace
{
TEST_F(DrawPyungCrossSpliceTest, ACrossBeamWithoutAPartnerDrawsNothingInTheRangeEntry)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(0, kPlanLeftBracketSta);
	CDavaro before;
	draw.DrawCRBeamVBracingFlangeWithenBx(&before, pBx, pBx, 1, 0, 0);
	ASSERT_GT(Extent(before).bottom, 1600.0) << "girder 0's beam reaches towards y 4,500";
	// Girder 1's Bx leaves the column: girder 0's beam loses its partner.
	BxAt(1, kPlanLeftBracketSta)->SetMatchCol(99);
	ASSERT_EQ(pBx->GetBxMatchByCrossBeam(Girder(1), 1), nullptr);
	CDavaro after;
	draw.DrawCRBeamVBracingFlangeWithenBx(&after, pBx, pBx, 1, 0, 0);
	EXPECT_EQ(after.GetEttCount(), 0) << "not even its web";
}

// A range given by Bx of one girder draws the cross members of that
// girder's bay alone, once: the sheets call it bay by bay, choosing the bays
// and the level of each half of the plan.
TEST_F(DrawPyungCrossSpliceTest, TheRangeEntryDrawsTheBayOfItsGirderOnly)
{
	CVelmoDrawPyung draw(DM());
	const std::vector<CPlateBasicIndex*> c = plan_members::CrossBx(Girder(1));
	CDavaro bay;
	draw.DrawCRBeamVBracingFlangeWithenBx(&bay, c.front(), c.back(), 1, 0, 0);
	ASSERT_GT(bay.GetEttCount(), 0);
	// Girder 1 (y 1,500) to girder 2 (y -1,500), the brackets' flanges
	// reaching no further than the two girders' upper flanges.
	const CDRect r = Extent(bay);
	EXPECT_LE(std::max(r.top, r.bottom), 1500.0 + 200.0 + 1e-6);
	EXPECT_GE(std::min(r.top, r.bottom), -1500.0 - 200.0 - 1e-6);
	// The bays of all girders together make the whole bridge's entry.
	CDavaro each, whole;
	for (long g = 0; g + 1 < Bridge()->GetGirdersu(); ++g)
	{
		const std::vector<CPlateBasicIndex*> cg = plan_members::CrossBx(Girder(g));
		draw.DrawCRBeamVBracingFlangeWithenBx(&each, cg.front(), cg.back(), 1, 0, 0);
	}
	draw.DrawCRBeamVBracingFlangeWithenBx(&whole, nullptr, nullptr, 1, 0, 0);
	EXPECT_EQ(each.GetEttCount(), whole.GetEttCount());
}
}  // namespace

namespace
{
// The cross members of the girder sheets' plan rows and the sole plate
// step's figure as a person gets them: DXF that ezdxf audits clean.
TEST_F(DrawPyungCrossSpliceTest, MemberAndBearingDetailsPassTheDxfAudit)
{
	CVelmoDrawPyung draw(DM());
	const std::vector<CPlateBasicIndex*> c = plan_members::CrossBx(Girder(0));
	for (CPlateBasicIndex* p : c)
		if (CPlateCrossBeam* pCr = p->GetSection() != nullptr ? p->GetSection()->GetCrossBeam() : nullptr)
			GiveFlanges(pCr);
	CDavaro members;
	members.SetScaleDim(50.0);
	draw.DrawCRBeamVBracingFlangeWithenBx(&members, c.front(), c.back(), 1, 1, 0);
	draw.DrawCRBeamVBracingFlangeWithenBx(&members, c.front(), c.back(), 0, 1, 0);
	draw.DrawHBracingSpliceWithenBx(&members, c.front(), c.back(), 0, 0);
	draw.DrawCRBeamSpliceBoltOnBx(&members, BxAt(1, 40000.0), 1, 1, 0);
	CShoe* pShoe = Girder(1)->GetShoe(1);
	pShoe->SetSolePlate_W(400.0);
	pShoe->SetSolePlate_W2(50.0);
	pShoe->SetSolePlate_H(300.0);
	pShoe->SetSolePlate_H2(25.0);
	pShoe->SetSolePlate_T(40.0);
	CDavaro figure;
	CVelmoDrawDanmyun(DM()).DrawInputSolePlate(&figure, 0, 1, 1);
	const velmo_test::ScratchDir dir("cross-splice-dxf");
	for (CDavaro* d : {&members, &figure})
	{
		ASSERT_GT(d->GetEttCount(), 0);
		const std::string path = dir.File(d == &members ? "members.dxf" : "soleplate.dxf");
		ASSERT_TRUE(d->DxfOut(path.c_str())) << static_cast<LPCTSTR>(d->GetLastError());
		CDavaro back;
		ASSERT_EQ(back.DxfIn(path.c_str()), 1) << static_cast<LPCTSTR>(back.GetLastError());
		EXPECT_GT(back.GetEttCount(), 0);
		const EzdxfAuditResult audit = RunEzdxfAudit(path);
		if (!audit.bAvailable)
			GTEST_SKIP() << "no python3-ezdxf";
		EXPECT_TRUE(audit.Clean()) << path << "\n" << audit.sOutput;
	}
}
}  // namespace

TEST_F(DrawPyungCrossSpliceTest, NoRightFlangeSpliceBoltsWithoutARightHandGirder)
{
	// The last girder has no girder to its right: its cross-member set has
	// no right-hand splice to place, so nothing is drawn for it (and never a
	// pattern at the plan origin), while its left splice still is.
	CVelmoDrawPyung draw(DM());
	const long nLast = Bridge()->GetGirdersu() - 1;
	CPlateBasicIndex* pBx = BxAt(nLast, 40000.0);
	ASSERT_TRUE(pBx != nullptr && pBx->GetSection() != nullptr && pBx->GetSection()->GetCrossBeam() != nullptr);
	GiveFlanges(pBx->GetSection()->GetCrossBeam());
	for (int bUpper : {1, 0})
	{
		CDavaro right, left;
		draw.DrawCRBeamSpliceBoltOnBx(&right, pBx, bUpper, 0, 0);
		draw.DrawCRBeamSpliceBoltOnBx(&left, pBx, bUpper, 1, 0);
		EXPECT_EQ(right.GetEttCount(), 0) << bUpper;
		EXPECT_GT(left.GetEttCount(), 0) << bUpper;
	}
}

// The bolt pattern of a flange splice stands on the joint at the bracket
// end, P from the girder's web face: its holes are the holes of the splice
// plates drawn there, at either bracket and either flange level.
TEST_F(DrawPyungCrossSpliceTest, FlangeSpliceBoltsStandOnTheSplicePlatesHoles)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(1, 40000.0);
	CPlateCrossBeam* c = Cr(1, 40000.0);
	GiveFlanges(c);
	c->m_P = 250.0;
	const auto holes = [](const CDavaro& dom) {
		std::set<std::pair<long, long>> s;
		for (const EntityRow& h : Circles(dom))
			s.insert({std::lround(h.pts[0].x * 100.0), std::lround(h.pts[0].y * 100.0)});
		return s;
	};
	// Square, then skewed: the beam's right end 2,000 further on.
	for (bool bSkew : {false, true})
	{
		if (bSkew)
		{
			CPlateBasicIndex* pRight = pBx->GetBxMatchByCrossBeam(Girder(2), 1);
			ASSERT_NE(pRight, nullptr);
			pRight->SetStation(pRight->GetStation() + 2000.0);
			ASSERT_GT(std::fabs(c->GetVectorPlan().x), 0.1);
		}
		for (int bUpper : {1, 0})
			for (int bLeft : {1, 0})
			{
				CDavaro plates, bolts;
				draw.DrawCRBeamSplicePlateOnBx(&plates, pBx, bUpper, bLeft, 0);
				draw.DrawCRBeamSpliceBoltOnBx(&bolts, pBx, bUpper, bLeft, 0);
				const auto want = holes(plates), got = holes(bolts);
				ASSERT_FALSE(want.empty()) << bUpper << " " << bLeft;
				EXPECT_EQ(got, want) << "skew " << bSkew << " upper " << bUpper << " left " << bLeft;
			}
	}
}
