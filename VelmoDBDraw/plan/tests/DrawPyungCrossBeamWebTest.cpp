// Cross-beam webs, flanges and bracket webs in plan at one flange level.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanMembers.h"

#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/girder/PlateOutline.h"

#include <DavaroGeo/LineIntersect.h>
#include <Trasso/LineInfo.h>

#include <cmath>

using namespace velmo_test;

namespace
{
class DrawPyungCrossBeamWebTest : public CPlanMemberFixture
{
protected:
	CPlateCrossBeam* Cr(double dSta) { return BxAt(1, dSta)->GetSection()->GetCrossBeam(); }
	// The lines of the drawing square to the girders (along x on this plan)
	// at the height y.
	static long CrossLinesAt(const CDavaro& dom, double y)
	{
		long n = 0;
		for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
			if (std::fabs(r.pts[0].y - y) < 1e-6 && std::fabs(r.pts[1].y - y) < 1e-6)
				++n;
		return n;
	}
	// Girder 1 (y 1,500) to girder 2 (y -1,500): the web faces.
	static constexpr double kFaceL = 1500.0 - kPlanWebThick / 2.0;
	static constexpr double kFaceR = -1500.0 + kPlanWebThick / 2.0;
};

TEST_F(DrawPyungCrossBeamWebTest, EndsWithAndWithoutBrackets)
{
	CVelmoDrawPyung draw(DM());
	// Both brackets (the pier at 40,000): flange and web end at P from
	// each web face.
	const CPlateCrossBeam* c = Cr(40000.0);
	ASSERT_TRUE(c->m_bBracketLeft && c->m_bBracketRight);
	CDavaro both;
	draw.DrawCRBeamWebOnBx(&both, BxAt(1, 40000.0), 1, 1, 1, 2, 2);
	EXPECT_EQ(CrossLinesAt(both, kFaceL - c->m_P), 2) << "flange end edge and web end";
	EXPECT_EQ(CrossLinesAt(both, kFaceR + c->m_P), 2);
	// Without brackets: the flange at the stiffener width plus bL4 (upper)
	// or bL3 (lower), the web at the stiffener width less bL1 and bL2.
	const CPlateCrossBeam* d = Cr(kPlanNoBracketSta);
	ASSERT_FALSE(d->m_bBracketLeft || d->m_bBracketRight);
	const double wL = BxAt(1, kPlanNoBracketSta)->GetSection()->GetVStiff()->m_dWidth[1];
	for (int bUpper : {1, 0})
	{
		CDavaro none;
		draw.DrawCRBeamWebOnBx(&none, BxAt(1, kPlanNoBracketSta), bUpper, 1, 1, 2, 2);
		EXPECT_EQ(CrossLinesAt(none, kFaceL - (wL + (bUpper ? d->m_bL4 : d->m_bL3))), 1) << bUpper;
		EXPECT_EQ(CrossLinesAt(none, kFaceL - d->GetLengthGirWebToCrWeb(TRUE)), 1) << bUpper;
	}
}

TEST_F(DrawPyungCrossBeamWebTest, SingleCentreLinesAndFillers)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(1, 40000.0);
	// nWeb 0 and no flange: the web is one centre line per half plus the
	// two (zero-length) end marks.
	CDavaro centre;
	draw.DrawCRBeamWebOnBx(&centre, pBx, 0, 1, 1, 0, 0);
	const std::vector<EntityRow> lines = RowsOfKind(ListEntities(centre), ETT_LINE);
	long nLong = 0;
	const double x = Girder(1)->GetXyGirderDis(40000.0).x;
	for (const EntityRow& r : lines)
		if ((r.pts[1] - r.pts[0]).GetLength() > 1.0)
		{
			++nLong;
			EXPECT_NEAR(r.pts[0].x, x, 1e-6);
			EXPECT_NEAR(r.pts[1].x, x, 1e-6);
		}
	EXPECT_EQ(nLong, 2);
	// A one-sided filler of 2.0 does not shift the web; 3.0 shifts it by 1.5.
	CPlateCrossBeam* c = Cr(40000.0);
	const auto webX = [&](double dFill) {
		c->m_nFillerType = 1;
		c->GetVStiff()->m_dThick[1] = c->m_T3 + dFill;
		CDavaro dom;
		draw.DrawCRBeamWebOnBx(&dom, pBx, 0, 1, 0, 0, 0);
		const std::vector<EntityRow> r = RowsOfKind(ListEntities(dom), ETT_LINE);
		return r.back().pts[0].x;
	};
	EXPECT_NEAR(webX(2.0), x, 1e-6);
	EXPECT_NEAR(webX(3.0), x + 1.5, 1e-6) << "against n = (-1, 0)";
}

TEST_F(DrawPyungCrossBeamWebTest, BracketWebFaces)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(1, 40000.0);
	const CPlateCrossBeam* c = Cr(40000.0);
	struct Case
	{
		long nFace;
		size_t nLines;
	};
	for (const Case& k : {Case{0, 1}, Case{1, 1}, Case{2, 2}})
	{
		CDavaro dom;
		draw.DrawCRBeamGassetWebOnBx(&dom, pBx, 1, 1, k.nFace);
		const std::vector<EntityRow> lines = RowsOfKind(ListEntities(dom), ETT_LINE);
		ASSERT_EQ(lines.size(), k.nLines) << k.nFace;
		for (const EntityRow& r : lines)
		{
			EXPECT_NEAR(r.pts[0].y, kFaceL, 1e-6) << "from the web face";
			EXPECT_NEAR(r.pts[1].y, kFaceL - c->m_P, 1e-6) << "to the bracket's end";
		}
	}
	Cr(40000.0)->m_T3 = 12.0;
	CDavaro two;
	draw.DrawCRBeamGassetWebOnBx(&two, pBx, 0, 0, 2);
	const std::vector<EntityRow> lines = RowsOfKind(ListEntities(two), ETT_LINE);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_NEAR(std::fabs(lines[0].pts[0].x - lines[1].pts[0].x), c->m_T3, 1e-6) << "as thick as the cross-beam web";
}
}  // namespace

namespace
{
TEST_F(DrawPyungCrossBeamWebTest, BracketFlangesAndTheMemberEntry)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(1, 40000.0);
	// Both brackets: a plate at each girder, between the two girders.
	for (int bLeft : {1, 0})
	{
		CDavaro dom;
		draw.DrawCRBeamGassetFlangeOnBx(&dom, pBx, 1, bLeft, 0, 0, 0, 1);
		const std::vector<EntityRow> rows = ListEntities(dom);
		ASSERT_FALSE(rows.empty()) << bLeft;
		for (const EntityRow& r : rows)
			for (const CDPoint& p : r.pts)
			{
				EXPECT_LE(p.y, 1500.0 + 1e-6) << bLeft;
				EXPECT_GE(p.y, -1500.0 - 1e-6) << bLeft;
			}
	}
	// A missing bracket draws nothing but its empty child.
	CDavaro none;
	draw.DrawCRBeamGassetFlangeOnBx(&none, BxAt(1, kPlanLeftBracketSta), 1, 0, 0, 0, 0, 1);
	EXPECT_TRUE(none.GetEttList().empty());
	// The entry draws no splice plates, and a vertical bracing's chord.
	CDavaro entry;
	draw.DrawCRBeamVBracingFlangeOnBx(&entry, pBx, 1, 0);
	EXPECT_FALSE(entry.GetEttList().empty());
	for (const EntityRow& r : RowsOfKind(ListEntities(entry), ETT_ARC))
		ADD_FAILURE() << "no bolt holes without splice plates, radius " << r.dRadius;
	CPlateBasicIndex* pV = nullptr;
	for (CPlateBasicIndex* p : plan_members::CrossBx(Girder(1)))
		if (p->GetStation() == kPlanVBracingSta)
			pV = p;
	CDavaro vb;
	draw.DrawCRBeamVBracingFlangeOnBx(&vb, pV, 1, 0);
	EXPECT_FALSE(vb.GetEttList().empty()) << "its upper chord";
}

// On a bridge of one girder no bracket flange is drawn, nor any centre
// line of a cross member.
TEST(DrawPyungCrossBeamOneGirder, NothingDrawn)
{
	CDataManage dm;
	MakePlanMemberBridge(dm);
	dm.GetBridge()->MakeGirder(1);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	BuildGirderBx(pGir);
	BuildGirderSections(pGir);
	pGir->SetBxPosMatchCross();
	ASSERT_EQ(dm.GetBridge()->GetGirdersu(), 1);
	CPlateBasicIndex* pBx = plan_members::CrossBx(pGir)[2];
	ASSERT_NE(pBx->GetSection()->GetCrossBeam(), nullptr);
	CVelmoDrawPyung draw(&dm);
	CDavaro dom;
	draw.DrawCRBeamGassetFlangeOnBx(&dom, pBx, 1, 1, 0, 0, 0, 1);
	draw.DrawCRBeamCLTotalGirder(&dom);
	draw.DrawHBracingCLTotalGirder(&dom);
	EXPECT_TRUE(RowsOfKind(ListEntities(dom), ETT_LINE).empty());
	EXPECT_TRUE(RowsOfKind(ListEntities(dom), ETT_POLYLINE).empty());
}
}  // namespace

namespace
{
// The bracket flanges at each girder lie between it and the neighbours
// they reach: girder 0 towards girder 1 only, the last girder towards its
// left-hand neighbour only (the arriving bracket turned to lie there).
TEST_F(DrawPyungCrossBeamWebTest, BracketsAtEachGirderLieTowardsTheirBeams)
{
	CVelmoDrawPyung draw(DM());
	struct Case
	{
		long nG;
		double yLo, yHi;  // girder lines of this plan: 4,500, 1,500, -1,500, -4,500
	};
	const Case cases[] = {{0, 1500.0, 4500.0}, {1, -1500.0, 4500.0}, {3, -4500.0, -1500.0}};
	for (const Case& k : cases)
	{
		const std::vector<CPlateBasicIndex*> c = plan_members::CrossBx(Girder(k.nG));
		CDavaro dom;
		draw.DrawCRBeamBothGussetWithenBx(&dom, c.front(), c.back(), 1, 0, 0, 0, 0, 0, 0, 0);
		const std::vector<EntityRow> rows = ListEntities(dom);
		ASSERT_FALSE(rows.empty()) << k.nG;
		bool bBelow = false, bAbove = false;
		const double y0 = Girder(k.nG)->GetXyGirderDis(40000.0).y;
		for (const EntityRow& r : rows)
			for (const CDPoint& p : r.pts)
			{
				EXPECT_GE(p.y, k.yLo - 1e-6) << k.nG;
				EXPECT_LE(p.y, k.yHi + 1e-6) << k.nG;
				bBelow = bBelow || p.y < y0 - 1.0;
				bAbove = bAbove || p.y > y0 + 1.0;
			}
		EXPECT_EQ(bAbove, k.nG > 0) << k.nG;
		EXPECT_EQ(bBelow, k.nG < 3) << k.nG;
	}
	// nSide -1: the left brackets only (none at the last girder).
	const std::vector<CPlateBasicIndex*> l = plan_members::CrossBx(Girder(3));
	CDavaro left;
	draw.DrawCRBeamBothGussetWithenBx(&left, l.front(), l.back(), 1, 0, 0, 0, -1, 0, 0, 0);
	EXPECT_TRUE(left.GetEttList().empty());
}
}  // namespace

namespace
{
// Bracket webs at one girder: two faces per bracket, girder 0 its left
// brackets only, a middle girder both, and nSide filtering them.
TEST_F(DrawPyungCrossBeamWebTest, BracketWebsAtEachGirder)
{
	CVelmoDrawPyung draw(DM());
	struct Case
	{
		long nG, nSide;
		size_t nLines;
	};
	const Case cases[] = {{0, 0, 2}, {1, 0, 4}, {1, -1, 2}, {1, 1, 2}, {3, 0, 2}, {3, -1, 0}};
	for (const Case& k : cases)
	{
		CDavaro dom;
		draw.DrawCRBeamBothGassetWebOnBx(&dom, BxAt(k.nG, 40000.0), k.nSide);
		EXPECT_EQ(RowsOfKind(ListEntities(dom), ETT_LINE).size(), k.nLines) << k.nG << " " << k.nSide;
	}
	// Over girder 1: both brackets at the four supports, the own left one
	// only at 60,000 (the arriving beam has no right bracket there), none
	// at 25,000, and the vertical bracing skipped.
	const std::vector<CPlateBasicIndex*> c = plan_members::CrossBx(Girder(1));
	CDavaro all;
	draw.DrawCRBeamBothGassetWebWithenBx(&all, c.front(), c.back(), 0, 0);
	EXPECT_EQ(RowsOfKind(ListEntities(all), ETT_LINE).size(), 2u * (4 * 2 + 1));
}
}  // namespace

namespace
{
// With "only free" a bracket web is drawn where the beam that carries the
// bracket is flush with the girder's top at that girder: the arriving
// bracket asks its own beam's right end, not the next bay's beam.
TEST_F(DrawPyungCrossBeamWebTest, OnlyFreeBracketWebsAskTheBeamThatCarriesThem)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = plan_members::CrossBx(Girder(1)).front();
	CPlateCrossBeam* pOwn = pBx->GetSection()->GetCrossBeam();
	CPlateCrossBeam* pArriving =
	    pBx->GetBxMatchByCrossBeam(Girder(0), 0)->GetSection()->GetCrossBeam();
	ASSERT_NE(pOwn, pArriving);
	pOwn->m_LH = 200.0;
	pOwn->m_RH = 200.0;
	pArriving->m_LH = 200.0;
	pArriving->m_RH = 0.0;
	CDavaro dom;
	draw.DrawCRBeamBothGassetWebWithenBx(&dom, pBx, pBx, 0, 1);
	// The arriving bracket's two faces; the own left bracket stays out.
	const auto lines = RowsOfKind(ListEntities(dom), ETT_LINE);
	ASSERT_EQ(lines.size(), 2u);
	const double yG = Girder(1)->GetXyGirderDis(pBx->GetStation()).y;
	for (const EntityRow& r : lines)
		EXPECT_GT(r.pts[0].y + r.pts[1].y, 2.0 * yG);  // towards girder 0
	pArriving->m_RH = 200.0;
	pOwn->m_RH = 0.0;
	CDavaro none;
	draw.DrawCRBeamBothGassetWebWithenBx(&none, pBx, pBx, 0, 1);
	EXPECT_TRUE(RowsOfKind(ListEntities(none), ETT_LINE).empty());
}
}  // namespace

namespace
{
// On a skewed beam the bracket's length P is measured square to the girder:
// the flange and web start P/sine along the beam from the web face.
TEST_F(DrawPyungCrossBeamWebTest, SkewedBeamEndsAtPSquareToTheGirder)
{
	CPlateBasicIndex* pBx = BxAt(1, kPlanLeftBracketSta);
	CPlateBasicIndex* pRight = BxAt(2, kPlanLeftBracketSta);
	ASSERT_NE(pRight, nullptr);
	// 3,000 across, 1,732 along: the beam meets the girders at 60 degrees.
	pRight->SetStation(kPlanLeftBracketSta + 3000.0 / std::tan(60.0 * M_PI / 180.0));
	CPlateCrossBeam* c = Cr(kPlanLeftBracketSta);
	ASSERT_TRUE(c->m_bBracketLeft);
	c->m_P = 400.0;
	c->m_uM = 150.0;
	c->m_dM = 175.0;
	c->m_T3 = 10.0;
	CDPoint BL, BR;
	c->GetXyBaseLR(BL, BR);
	const CDPoint v = c->GetVectorPlan();
	ASSERT_NEAR(std::fabs(v.y), std::sin(60.0 * M_PI / 180.0), 1e-3);
	const CDPoint n(v.y, -v.x);
	// The point of the beam's axis P square to the girders from the face.
	const CDPoint S = BL + v * (c->m_P / std::fabs(v.y));
	ASSERT_NEAR(std::fabs((S - BL).y), c->m_P, 1e-9);
	for (int bUpper : {1, 0})
	{
		CDavaro dom;
		CVelmoDrawPyung(DM()).DrawCRBeamWebOnBx(&dom, pBx, bUpper, 1, 0, 2, 2);
		const double w = bUpper ? c->m_uM : c->m_dM, h = c->m_T3 / 2.0;
		bool bFlangeEnd = false, bWebEnd = false;
		for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_LINE))
		{
			const auto is = [&](const CDPoint& a, const CDPoint& b) {
				return ((r.pts[0] - a).GetLength() < 1e-6 && (r.pts[1] - b).GetLength() < 1e-6) ||
				       ((r.pts[0] - b).GetLength() < 1e-6 && (r.pts[1] - a).GetLength() < 1e-6);
			};
			bFlangeEnd |= is(S + n * w, S - n * w);
			bWebEnd |= is(S - n * h, S + n * h);
		}
		EXPECT_TRUE(bFlangeEnd) << bUpper;
		EXPECT_TRUE(bWebEnd) << bUpper;
	}
}
}  // namespace

namespace
{
// At the lower flange a horizontal-bracing gusset on the girder takes the
// bracket flange's place on that side; the upper flange keeps its bracket.
TEST_F(DrawPyungCrossBeamWebTest, AGussetTakesTheLowerBracketFlangesPlace)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pBx = BxAt(1, 40000.0);
	CPlateCrossBeam* c = Cr(40000.0);
	ASSERT_TRUE(c->m_bBracketLeft);
	const auto rows = [&](int bUpper) {
		CDavaro dom;
		draw.DrawCRBeamGassetFlangeOnBx(&dom, pBx, bUpper, 1, 0, 0, 0, 1);
		return ListEntities(dom);
	};
	const std::vector<EntityRow> upper = rows(1), lower = rows(0);
	ASSERT_FALSE(lower.empty());
	CPlateBasicIndex* pGuBx = plan_members::GussetAtSta(pBx, 40000.0);
	ASSERT_NE(pGuBx, nullptr);
	pBx->SetObjLinkSeq(LK_HBRACINGGUSSET, pGuBx->GetObjLinkSeq(LK_HBRACINGGUSSET));
	CHBracingGusset* pGu = pBx->GetHBracingGusset();
	ASSERT_NE(pGu, nullptr);
	// The gusset's own plates, in plan as they are built.
	CDavaro gusset;
	{
		CPlatePieceObject l(Girder(1), -1, nullptr, 0, 0, 1), r(Girder(1), -1, nullptr, 0, 0, 1);
		pGu->CreatePieceObj(&l, &r, FALSE);
		if (pGu->IsReal(0))
			l.DrawPieceOutline(&gusset, DM()->GetOptionStd(), 1);
		if (pGu->IsReal(1))
			r.DrawPieceOutline(&gusset, DM()->GetOptionStd(), 1);
	}
	// Building the plates measures them; a bracing member reaching the
	// gusset gives it its length.
	pGu->m_dPlateLength[1] = 200.0;
	ASSERT_TRUE(c->IsLeftHBGu());
	const std::vector<EntityRow> want = ListEntities(gusset);
	ASSERT_FALSE(want.empty());
	const std::vector<EntityRow> got = rows(0);
	ASSERT_EQ(got.size(), want.size());
	for (size_t i = 0; i < got.size(); ++i)
	{
		ASSERT_EQ(got[i].pts.size(), want[i].pts.size()) << i;
		for (size_t j = 0; j < got[i].pts.size(); ++j)
			EXPECT_LT((got[i].pts[j] - want[i].pts[j]).GetLength(), 1e-9) << i;
	}
	// The upper level still draws its bracket.
	EXPECT_EQ(rows(1).size(), upper.size());
}
}  // namespace

namespace
{
// On a curved alignment with skewed supports the bracket stands on its own
// girder: the web faces of a bracket start on the flange edge's line along
// the alignment at the edge's own station, and the bracket flange plates
// turn with the alignment at the girder's station, not at the station where
// the skewed section line reaches the road centre.
class DrawPyungCrossBeamCurvedTest : public CPlanMemberFixture
{
protected:
	void SetUp() override { MakeMembers(PlanOptions{60.0, false, PlanLine::Circle, false}); }
	// The pier's cross beam of girder 1 (both brackets) on a support line
	// skewed to 60 degrees: its Bx on girders 1 and 2 take the skew, the
	// one on girder 2 where the skew line through girder 1's Bx meets it.
	CPlateBasicIndex* SkewedBeamBx()
	{
		const CDPoint skew(0.5, std::sqrt(3.0) / 2.0);
		CPlateBasicIndex* pBx = BxAt(1, 40000.0);
		CPlateBasicIndex* pMatch = BxAt(2, 40000.0);
		if (pBx == nullptr || pMatch == nullptr)
			return nullptr;
		pBx->SetAngle(skew);
		pMatch->SetAngle(skew);
		pMatch->SetStation(Girder(1)->GetStationBySc(40000.0, Girder(2)->m_dGirderCenter, skew));
		return pBx;
	}
	// The alignment's direction at the station of a plan point.
	CDPoint AzimuthAt(const CDPoint& P)
	{
		double s = 0.0;
		EXPECT_TRUE(Girder(1)->GetLine()->GetStationMatchVerticalByXy(P, s));
		return Girder(1)->GetLine()->GetAngleAzimuth(s);
	}
};

TEST_F(DrawPyungCrossBeamCurvedTest, BracketWebFacesStartOnTheFlangeEdgeOfTheirGirder)
{
	CPlateBasicIndex* pBx = SkewedBeamBx();
	ASSERT_NE(pBx, nullptr);
	CPlateBasicIndex* pMatch = pBx->GetBxOnCrossLine(Girder(2));
	ASSERT_NE(pMatch, nullptr);
	CPlateCrossBeam* c = pBx->GetSection()->GetCrossBeam();
	c->m_T3 = 12.0;
	CDPoint BL, BR;
	c->GetXyBaseLR(BL, BR);
	const CDPoint v = c->GetVectorPlan(), n(v.y, -v.x);
	struct Case
	{
		int bLeft;
		long nG;
		CPlateBasicIndex* pOn;
		double dSide;  // the flange edge towards the beam
	};
	for (const Case& k : {Case{1, 1, pBx, 1.0}, Case{0, 2, pMatch, -1.0}})
	{
		SCOPED_TRACE(k.bLeft);
		CPlateGirderApp* pGir = Girder(k.nG);
		const double sta = k.pOn->GetStation();
		const double w = pGir->GetWidthOnStation(sta, TRUE, TRUE);
		const CDPoint edge = pGir->GetXyGirderDis(sta, k.dSide * w / 2.0, k.pOn->GetAngleSection());
		const CDPoint along = AzimuthAt(edge);
		const CDPoint B = k.bLeft ? BL : BR;
		CDavaro dom;
		CVelmoDrawPyung(DM()).DrawCRBeamGassetWebOnBx(&dom, pBx, 1, k.bLeft, 2);
		const std::vector<EntityRow> lines = RowsOfKind(ListEntities(dom), ETT_LINE);
		ASSERT_EQ(lines.size(), 2u);
		for (size_t i = 0; i < lines.size(); ++i)
		{
			const double d = (i == 0 ? 1.0 : -1.0) * c->m_T3 / 2.0;
			CDPoint start;
			ASSERT_TRUE(GetXyLineIntersect(B + n * d, v, B, along, &start));
			EXPECT_LT((lines[i].pts[0] - start).GetLength(), 1e-6)
			    << lines[i].pts[0].x << ", " << lines[i].pts[0].y << " for " << start.x << ", " << start.y;
		}
	}
}

TEST_F(DrawPyungCrossBeamCurvedTest, BracketFlangesTurnWithTheAlignmentAtTheirGirder)
{
	CPlateBasicIndex* pBx = SkewedBeamBx();
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* c = pBx->GetSection()->GetCrossBeam();
	// The left bracket plate as it is built, turned square to the alignment
	// at the girder's Bx and set on the girder's point there.
	CPlatePieceObject piece(Girder(1), -1, nullptr, 0, 0, 1);
	piece.m_nMarkBuje = 32;
	c->CreatePieceObjPlateGassetFlange(&piece, 1, 0, 0, 0, 0);
	CDavaro want;
	piece.DrawPieceOutline(&want, DM()->GetOptionStd(), 1);
	const CDPoint at = Girder(1)->GetXyGirderDis(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0));
	const CDPoint u = AzimuthAt(at);
	want.Rotate(CDPoint(0.0, 0.0), CDPoint(u.y, -u.x));
	want.Move(at.x, at.y, 0.0);
	const std::vector<EntityRow> w = ListEntities(want);
	ASSERT_FALSE(w.empty());
	CDavaro dom;
	CVelmoDrawPyung(DM()).DrawCRBeamGussetOnBx(&dom, pBx, 1, 0, 0, 0, -1);
	const std::vector<EntityRow> got = ListEntities(dom);
	ASSERT_EQ(got.size(), w.size());
	for (size_t i = 0; i < got.size(); ++i)
	{
		ASSERT_EQ(got[i].pts.size(), w[i].pts.size()) << i;
		for (size_t j = 0; j < got[i].pts.size(); ++j)
			EXPECT_LT((got[i].pts[j] - w[i].pts[j]).GetLength(), 1e-6) << i << " " << j;
	}
}
}  // namespace
