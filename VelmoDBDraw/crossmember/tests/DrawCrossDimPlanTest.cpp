// The cross beam's plan chains by splice case and connection plate, the
// stiffener chain with the face labels, the painted widths and one splice.
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixture.h"
#include "VelmoDBDraw/crossmember/tests/CrossFixtureDetail.h"

#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

using namespace velmo_test;

namespace
{
class DrawCrossDimPlanTest : public CCrossFixture
{
protected:
	void SetUp() override
	{
		CCrossFixture::SetUp();
		CPlateCrossBeam* pCr = Cr();
		pCr->m_uM = pCr->m_dM = 100.0;
		pCr->m_uN = pCr->m_dN = 50.0;
		pCr->m_uM1 = pCr->m_dM1 = 150.0;
		pCr->uD = pCr->dD = 40.0;
		pCr->uE = pCr->dE = 1;
		pCr->uF = pCr->dF = 70.0;
		pCr->uW = pCr->dW = 300.0;
		pCr->m_uE1 = pCr->m_dE1 = 1.0;
		pCr->m_uF1 = pCr->m_dF1 = 60.0;
		pCr->m_uB1 = pCr->m_dB1 = 1.0;
	}
	CPlateBasicIndex* BxC() { return CrossAt(0, kCrossSta); }
	std::set<std::string> Texts(const std::function<void(CVelmoDrawCross&, CDavaro*)>& f)
	{
		CDavaro dom;
		CVelmoDrawCross draw(DM());
		f(draw, &dom);
		std::set<std::string> s;
		for (const EntityRow& r : ListEntities(dom))
			if (!r.sText.empty())
				s.insert(r.sText);
		return s;
	}
	std::set<std::string> LeftRight()
	{
		return Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamPlanLeftRight(p, BxC(), 0, 0); });
	}
	static bool Has(const std::set<std::string>& s, const char* p) { return s.count(p) != 0; }
};

TEST_F(DrawCrossDimPlanTest, BracketChainsBySpliceAndConnectionPlate)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	pCr->m_bConnectionPlate = 1;
	std::set<std::string> t = LeftRight();
	for (const char* p : {"uD1", "uE1@uF1", "uW", "uN", "uM1", "uB1@uC", "dD1", "dE1@dF1", "dW", "dN", "dM1", "dB1@dC"})
		EXPECT_TRUE(Has(t, p)) << p;
	pCr->m_bConnectionPlate = 0;
	t = LeftRight();
	EXPECT_FALSE(Has(t, "uE1@uF1"));
	for (const char* p : {"uB@uC", "dB@dC", "uE@uF", "dE@dF", "T3"})
		EXPECT_TRUE(Has(t, p)) << p;
	// No bolt rows of the flange without rows.
	pCr->uE = 0;
	EXPECT_FALSE(Has(LeftRight(), "uE@uF"));
	EXPECT_TRUE(Has(LeftRight(), "uD"));
	// Unspliced: the edge chains only.
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 0;
	t = LeftRight();
	EXPECT_TRUE(Has(t, "uM1") && Has(t, "dM1") && Has(t, "T3"));
	EXPECT_FALSE(Has(t, "uW") || Has(t, "dW") || Has(t, "uB@uC"));
}

TEST_F(DrawCrossDimPlanTest, StiffenerChainAndFaceLabels)
{
	const std::set<std::string> t =
	    Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamPlanTop(p, BxC(), 0, 0); });
	for (const char* p : {"V-STIFFNER", "V1", "V2", "V3", "상 면", "하 면"})
		EXPECT_TRUE(Has(t, p)) << p;
	Cr()->m_nVStiffsu = 0;
	const std::set<std::string> none =
	    Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamPlanTop(p, BxC(), 0, 0); });
	EXPECT_FALSE(Has(none, "V-STIFFNER"));
	EXPECT_TRUE(Has(none, "상 면"));
}

TEST_F(DrawCrossDimPlanTest, PaintedWidthsAndOneSplice)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = 1;
	pCr->m_bBracketRight = 1;
	const std::set<std::string> t =
	    Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamPlanPaint(p, BxC(), 0, 0); });
	for (const char* p : {"GB1", "GW1", "GB2", "GB3"})
		EXPECT_TRUE(Has(t, p)) << p;
	const std::set<std::string> sp =
	    Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamPlanFlSp(p, BxC(), 0, 1, 0, 0); });
	for (const char* p : {"dA", "dB@dC", "dC1"})
		EXPECT_TRUE(Has(sp, p)) << p;
	EXPECT_FALSE(Has(sp, "uA"));
	// A Bx of the vertical bracing: nothing.
	EXPECT_TRUE(Texts([&](CVelmoDrawCross& d, CDavaro* p) {
		            d.DimCRBeamPlanTop(p, CrossAt(0, kPlanVBracingSta), 0, 0);
	            }).empty());
}

// The split plan: girders 500 either way of the Bx, turned so that the
// alignment runs up the sheet; the splice plate it cannot show as a titled
// figure of its own when exactly one end is spliced.
TEST_F(DrawCrossDimPlanTest, SplitPlanAndItsSplicePlateFigure)
{
	CPlateCrossBeam* pCr = Cr();
	CVelmoDrawCross draw(DM());
	struct Case
	{
		int bL, bR;
		const char* sTitle;
	};
	const Case cases[] = {{1, 0, "하부이음판"}, {0, 1, "상부이음판"}, {1, 1, nullptr}, {0, 0, nullptr}};
	for (const Case& k : cases)
	{
		pCr->m_bBracketLeft = k.bL;
		pCr->m_bBracketRight = k.bR;
		CDavaro dom;
		dom.SetScaleDim(20.0);
		const Settings before = Read(dom);
		draw.DrawInputCRBeamPlan(&dom, BxC(), 0);
		SCOPED_TRACE(k.bL * 10 + k.bR);
		const std::vector<EntityRow> rows = Rows(dom);
		ASSERT_FALSE(rows.empty());
		EXPECT_EQ(dom.GetScaleDim(), before.dScale);
		EXPECT_EQ(dom.GetsLayer(), before.sLayer);
		// The girders' stretch runs along the sheet's y, 500 each way (the
		// extra figure may stand higher: its top meets the plan's chains).
		double yMin = 1e30, yMax = -1e30;
		for (const EntityRow& r : RowsOfKind(rows, ETT_LINE))
			if (r.sLayer == "OUTLINE")
				for (const CDPoint& q : r.pts)
				{
					yMin = std::min(yMin, q.y);
					yMax = std::max(yMax, q.y);
				}
		EXPECT_NEAR(yMin, -500.0, 1.0);
		if (k.sTitle == nullptr)
		{
			EXPECT_NEAR(yMax, 500.0, 1.0);
		}
		size_t nLower = 0, nUpper = 0;
		for (const EntityRow& r : RowsOfKind(rows, ETT_TEXT))
		{
			if (r.sText == "하부이음판")
				++nLower;
			if (r.sText == "상부이음판")
				++nUpper;
			if (k.sTitle != nullptr && r.sText == k.sTitle)
			{
				// Five dimension scales above the plate, whose upper
				// edge lies at the plan's.
				EXPECT_EQ(r.sLayer, "DIM");
				EXPECT_GT(r.pts.front().y, 500.0 + 5.0 * 20.0 - 1e-6);
				EXPECT_GT(r.pts.front().x, 0.0);
			}
		}
		EXPECT_EQ(nLower, k.sTitle != nullptr && k.bL ? 1u : 0u);
		EXPECT_EQ(nUpper, k.sTitle != nullptr && k.bR ? 1u : 0u);
	}
	// LH = 0 draws the left girder with its flange outline too.
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	CDavaro withLH, noLH;
	draw.DrawInputCRBeamPlan(&withLH, BxC(), 0);
	pCr->m_LH = 0.0;
	draw.DrawInputCRBeamPlan(&noLH, BxC(), 0);
	EXPECT_GT(RowsOfKind(Rows(noLH), ETT_LINE).size(), RowsOfKind(Rows(withLH), ETT_LINE).size());
	// Stopped in the splice plate's chains, after the plan itself is done:
	// the caller still gets nothing.
	pCr->m_bBracketRight = 0;
	CDavaro stopped;
	int nChildren = 0, nStop = 0;
	draw_cross::ChildHook() = [&nChildren]() { ++nChildren; };
	draw.DrawInputCRBeamPlan(&stopped, BxC(), 0);
	nStop = nChildren;
	stopped.ClearEtt(TRUE);
	nChildren = 0;
	draw_cross::ChildHook() = [&nChildren, nStop]() {
		if (++nChildren == nStop)
			throw std::runtime_error("stop");
	};
	EXPECT_THROW(draw.DrawInputCRBeamPlan(&stopped, BxC(), 0), std::runtime_error);
	draw_cross::ChildHook() = nullptr;
	EXPECT_TRUE(stopped.GetEttList().empty());
	// A Bx of the vertical bracing: nothing.
	CDavaro none;
	draw.DrawInputCRBeamPlan(&none, CrossAt(0, kPlanVBracingSta), 0);
	EXPECT_TRUE(none.GetEttList().empty());
}
}  // namespace

TEST_F(DrawCrossDimPlanTest, TheSpliceBoltChainStartsAtThePlateEnd)
{
	// The one-end splice's figure: the plate drawn by the plan drawer and
	// the bolt chain over it, both in the plan frame with the left girder's
	// centre in the origin.  The chain's first edge distance runs from the
	// plate's end, which lies half a web past the splice distance P.
	struct Case
	{
		int bUpper, bLeft;
	};
	for (const Case k : {Case{0, 1}, Case{1, 0}})
	{
		CPlateCrossBeam* pCr = Cr();
		pCr->m_bBracketLeft = k.bLeft;
		pCr->m_bBracketRight = !k.bLeft;
		CPlateBasicIndex* pBx = BxC();
		CPlateGirderApp* pGir = pBx->GetGirder();
		const double s = pBx->GetStation();
		CVelmoDrawPyung plan(DM());
		CDavaro plate;
		plan.DrawCRBeamSplicePlateOnBx(&plate, pBx, k.bUpper, k.bLeft, 1);
		const CDPoint G0 = pGir->GetXyGirderDis(s, 0.0, CDPoint(0.0, 1.0));
		const CDPoint a = pGir->GetLine()->GetAngleAzimuth(s);
		plate.Move(-G0.x, -G0.y);
		plate.Rotate(-std::atan2(a.y, a.x), 0.0, 0.0);
		plate.Rotate(M_PI / 2.0, 0.0, 0.0);
		plate.SetCalcExtRect();
		const double xPlate = plate.GetExtRect().left;
		CDavaro dim;
		CVelmoDrawCross draw(DM());
		draw.DimCRBeamPlanFlSp(&dim, pBx, k.bUpper, k.bLeft, 0, 0);
		double xChain = 1e300;
		for (const EntityRow& e : RowsOfKind(ListEntities(dim), ETT_LINE))
			xChain = std::min({xChain, e.pts[0].x, e.pts[1].x});
		EXPECT_NEAR(xChain, xPlate, 1e-6) << "upper " << k.bUpper;
	}
}

TEST_F(DrawCrossDimPlanTest, ASkewedSpliceBoltChainRunsAlongItsPlate)
{
	// The beam's right end 500 further along than its left end, the Bx's
	// section direction stored as the layout step keeps it: the bolt chain
	// of the one-end splice starts at the plate's corner and runs along the
	// plate's edge.
	CPlateBasicIndex* pL = BxC();
	CPlateBasicIndex* pR = pL->GetBxMatchByCrossBeam(Girder(1), TRUE);
	ASSERT_NE(pR, nullptr);
	pR->SetStation(pR->GetStation() + 500.0);
	const CDPoint a0 = Girder(0)->GetXyGirderDis(pL->GetStation());
	const CDPoint b0 = Girder(1)->GetXyGirderDis(pR->GetStation());
	const CDPoint ax = Girder(0)->GetLine()->GetAngleAzimuth(pL->GetStation()).Unit();
	const CDPoint dd = (b0 - a0).Unit();
	const CDPoint v(dd.x * ax.x + dd.y * ax.y, std::fabs(ax.x * dd.y - ax.y * dd.x));
	pL->SetAngle(v);
	pR->SetAngle(v);
	ASSERT_GT(std::fabs(pL->GetAngleSection().x), 0.1);
	for (const int bLeft : {1, 0})
	{
		const int bUpper = bLeft ? 0 : 1;
		CPlateCrossBeam* pCr = Cr();
		pCr->m_bBracketLeft = bLeft;
		pCr->m_bBracketRight = !bLeft;
		CPlateGirderApp* pGir = pL->GetGirder();
		const double s = pL->GetStation();
		CVelmoDrawPyung plan(DM());
		CDavaro plate;
		plan.DrawCRBeamSplicePlateOnBx(&plate, pL, bUpper, bLeft, 1);
		const CDPoint G0 = pGir->GetXyGirderDis(s, 0.0, CDPoint(0.0, 1.0));
		const CDPoint a = pGir->GetLine()->GetAngleAzimuth(s);
		plate.Move(-G0.x, -G0.y);
		plate.Rotate(-std::atan2(a.y, a.x), 0.0, 0.0);
		plate.Rotate(M_PI / 2.0, 0.0, 0.0);
		const auto edges = RowsOfKind(ListEntities(plate), ETT_LINE);
		ASSERT_GE(edges.size(), 4u);
		CDPoint along;
		for (size_t i = 0; i < 4; ++i)
			if ((edges[i].pts[1] - edges[i].pts[0]).GetLength() > along.GetLength())
				along = edges[i].pts[1] - edges[i].pts[0];
		CDavaro dim;
		CVelmoDrawCross draw(DM());
		draw.DimCRBeamPlanFlSp(&dim, pL, bUpper, bLeft, 0, 0);
		const auto lines = RowsOfKind(ListEntities(dim), ETT_LINE);
		ASSERT_GE(lines.size(), 2u);
		const CDPoint start = lines[0].pts[0];
		bool bCorner = false;
		for (size_t i = 0; i < 4; ++i)
			for (const CDPoint& p : edges[i].pts)
				bCorner = bCorner || (p - start).GetLength() < 1e-6;
		EXPECT_TRUE(bCorner) << "left " << bLeft << " at " << start.x << ", " << start.y;
		const CDPoint run = lines[1].pts[1] - lines[1].pts[0];
		EXPECT_NEAR(std::fabs(run.Unit().x * along.Unit().y - run.Unit().y * along.Unit().x), 0.0, 1e-9)
		    << "left " << bLeft;
	}
}

namespace
{
class DrawCrossBeamPlanTurnTest : public velmo_test::CCrossDetailFixture
{
};

// The split plan of a cross beam stands like the bracing's: moved by the
// left girder's point at the Bx and turned so that the alignment runs up
// the sheet, on a curve and on an alignment running due south alike, for
// every pair of girders; both girders show their web faces from 500 before
// to 500 after their Bx, the left one's standing upright at -tw/2.
TEST_F(DrawCrossBeamPlanTurnTest, ThePlanStandsUprightOnACurve)
{
	for (PlanLine eLine : {PlanLine::Straight, PlanLine::Circle, PlanLine::South})
	{
		PlanOptions opt;
		opt.eLine = eLine;
		Remake(opt);
		for (long g = 0; g + 1 < Bridge()->GetGirdersu(); ++g)
		{
			SCOPED_TRACE(std::to_string(static_cast<int>(eLine)) + " girder " + std::to_string(g));
			CPlateBasicIndex* pBx = CrossAt(g, kCrossSta);
			ASSERT_NE(pBx, nullptr);
			CVelmoDrawCross draw(DM());
			CDavaro dom;
			draw.DrawInputCRBeamPlan(&dom, pBx, 0);
			ASSERT_GT(dom.GetEttCount(), 0);
			const auto rows = Rows(dom);
			const double s = pBx->GetStation();
			CPlateGirderApp* pGirL = pBx->GetGirder();
			const CDPoint G0 = pGirL->GetXyGirderDis(s);
			const CDPoint a = pGirL->GetLine()->GetAngleAzimuth(s).Unit();
			const auto sheet = [&](CDPoint p) {
				const CDPoint d = p - G0;
				return CDPoint(d.x * a.y - d.y * a.x, d.x * a.x + d.y * a.y);
			};
			const auto has = [&](CDPoint p) {
				for (const EntityRow& r : rows)
					for (const CDPoint& q : r.pts)
						if ((q - p).GetLength() < 1e-3)
							return true;
				return false;
			};
			CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(Girder(g + 1), FALSE);
			ASSERT_NE(pBxR, nullptr);
			for (CPlateBasicIndex* p : {pBx, pBxR})
			{
				CPlateGirderApp* pGir = p->GetGirder();
				const double sg = p->GetStation();
				const double w = pGir->GetThickFactByStation(sg, 2, 0) / 2.0;
				const CDPoint e = sheet(pGir->GetXyGirderDis(sg - 500.0, -w)), f = sheet(pGir->GetXyGirderDis(sg + 500.0, w));
				EXPECT_TRUE(has(e)) << p->GetNumberGirder() << " " << e.x << " " << e.y;
				EXPECT_TRUE(has(f)) << p->GetNumberGirder() << " " << f.x << " " << f.y;
				if (p == pBx)
				{
					EXPECT_NEAR(e.x, -w, 1.0);
				}
			}
		}
	}
}
}  // namespace
