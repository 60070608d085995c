// Girder height dimensions, barrier profiles and the typical section's
// chains, slope arrows, shear connectors and lane marks.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <Davaro/DrawEntities.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfo.h>
#include <Trasso/Slop.h>

#include <algorithm>
#include <cmath>

using namespace velmo_test;
using section_test::Has;
using section_test::Texts;

namespace
{
class DrawDanmyunTypicalTest : public CPlanFixture
{
protected:
	void SetUp() override
	{
		CPlanFixture::SetUp();
		m_pBx = FirstBx(0, BX_CROSSBEAM_VBRACING);
	}
	void SetHeights(double h0, double hOthers)
	{
		for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
			for (double& h : Girder(g)->m_dHeightOnJijum)
				h = g == 1 ? h0 : hOthers;
	}
	static long Count(const std::vector<CString>& v, const char* s) { return (long)std::count(v.begin(), v.end(), CString(s)); }
	CPlateBasicIndex* m_pBx = nullptr;
};
}  // namespace

// ---- girder heights ---------------------------------------------------------------------

TEST_F(DrawDanmyunTypicalTest, HeightRangeOverTheGirdersOrOneHeight)
{
	ASSERT_NE(m_pBx, nullptr);
	CVelmoDrawDanmyun draw(DM());
	SetHeights(2200.0, 2000.0);
	CDavaro a;
	draw.DimHeightGirderAll(&a, m_pBx, 1, 0, 0);
	EXPECT_TRUE(Has(Texts(a), "2,000 ~ 2,200"));
	SetHeights(2000.0, 2000.0);
	CDavaro b;
	draw.DimHeightGirderAll(&b, m_pBx, 1, 0, 0);
	const auto tb = Texts(b);
	EXPECT_TRUE(Has(tb, "2,000"));
	for (const CString& s : tb)
		EXPECT_EQ(s.Find('~'), -1) << s.GetString();
}

TEST_F(DrawDanmyunTypicalTest, HeightAtTheEndSupportsLosesTheTaper)
{
	SetHeights(2000.0, 2000.0);
	Bridge()->SetGirderEndDim(0, 2, 300.0);
	Bridge()->SetGirderEndDim(1, 2, 250.0);
	CVelmoDrawDanmyun draw(DM());
	CPlateBasicIndex* pFirst = Girder(0)->GetBxOnJijum(0);
	// (The fixture's last support is not the last member set of its girder,
	// so only the start end is reached here.)
	ASSERT_TRUE(pFirst != nullptr && pFirst->IsDanbuJijumStt());
	CDavaro a, b;
	draw.DimHeightGirder(&a, pFirst, 1, 0, 0, -1, -1);
	EXPECT_TRUE(Has(Texts(a), "1,700"));
	draw.DimHeightGirder(&b, Girder(0)->GetBxOnJijum(1), 0, 0, 0, -1, -1);
	EXPECT_TRUE(Has(Texts(b), "2,000"));  // inner supports keep the height
}

// With a bracing list reaching the last support's member set, that support
// is the girder's end support: its height loses the end taper (250), not
// the start one.
TEST_F(DrawDanmyunTypicalTest, HeightAtTheLastSupportLosesTheEndTaper)
{
	SetHeights(2000.0, 2000.0);
	Bridge()->SetGirderEndDim(0, 2, 300.0);
	Bridge()->SetGirderEndDim(1, 2, 250.0);
	CPlateGirderApp* pGir = Girder(0);
	CPlateBasicIndex* pLast = pGir->GetBxOnJijum(Bridge()->m_nQtyJigan);
	ASSERT_NE(pLast, nullptr);
	ASSERT_NE(pLast->GetSection(), nullptr);
	pGir->MakeBracing(pLast->GetSection()->GetSelfCount() + 1);
	ASSERT_TRUE(pLast->IsDanbuJijumEnd());
	ASSERT_FALSE(pLast->IsDanbuJijumStt());
	CVelmoDrawDanmyun draw(DM());
	CDavaro a;
	draw.DimHeightGirder(&a, pLast, 1, 0, 0, -1, -1);
	const double h = pGir->GetHeightGirderBySta(pLast->GetStation(), 0);
	EXPECT_TRUE(Has(Texts(a), CProgramSettingMng::Comma(h - 250.0).GetString())) << h;
	EXPECT_FALSE(Has(Texts(a), CProgramSettingMng::Comma(h).GetString())) << h;
}

// In a variable-depth span the height shown at a cross beam is the girder's
// depth there, the depth the section draws, not that of the nearer support.
TEST_F(DrawDanmyunTypicalTest, HeightInAVariableDepthSpanIsTheDepthAtTheStation)
{
	SetHeights(2000.0, 2000.0);
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = Girder(0);
	const double s0 = pGir->GetStationOnJijum(0), s1 = pGir->GetStationOnJijum(1), L = s1 - s0;
	// Span 1 drops to 1,500 between 0.3 L and 0.7 L.
	pBridge->SetVariableDepth(TRUE);
	pBridge->m_nJiganLong[0][0] = 1;
	pBridge->m_nJiganLong[0][1] = 9;
	const double v[5] = {1500.0, 0.1 * L, 0.2 * L, 0.2 * L, 0.1 * L};
	for (int i = 0; i < 5; ++i)
		pBridge->m_dJiganValue[0][i] = v[i];
	ASSERT_TRUE(pGir->IsByunDanMyunInJigan(0));
	CPlateBasicIndex* pMid = nullptr;
	for (CPlateBasicIndex* p = FirstBx(0, BX_CROSSBEAM_VBRACING); p != nullptr; p = p->GetBxNext(BX_CROSSBEAM_VBRACING))
		if (p->GetStation() > s0 + 0.3 * L && p->GetStation() < s0 + 0.7 * L)
			pMid = p;
	ASSERT_NE(pMid, nullptr);
	ASSERT_DOUBLE_EQ(pGir->GetHeightGirderByStaAng(pMid->GetStation(), 0.0, CDPoint(0.0, 1.0), 0, 0), 1500.0);
	CVelmoDrawDanmyun draw(DM());
	CDavaro a;
	draw.DimHeightGirder(&a, pMid, 1, 0, 0, -1, -1);
	EXPECT_TRUE(Has(Texts(a), "1,500"));
	EXPECT_FALSE(Has(Texts(a), "2,000"));
}

TEST_F(DrawDanmyunTypicalTest, RestraintConcreteLeaderOnlyOnTUBridgesWhenAsked)
{
	ASSERT_NE(m_pBx, nullptr);
	struct Case
	{
		bool bTU;
		int bBinding;
		bool bLeader;
	} cases[] = {{false, 1, false}, {true, 0, false}, {true, 1, true}};
	for (const Case& c : cases)
	{
		PlanOptions opt;
		opt.bTU = c.bTU;
		Make(opt);
		CPlateBasicIndex* pBx = FirstBx(0, BX_CROSSBEAM_VBRACING);
		ASSERT_NE(pBx, nullptr);
		CVelmoDrawDanmyun draw(DM());
		CDavaro dom;
		draw.DimHeightGirderAll(&dom, pBx, 1, 0, c.bBinding);
		EXPECT_EQ(Has(Texts(dom), "구속콘크리트"), c.bLeader) << c.bTU << c.bBinding;
	}
}

// The rotate flag turns the height text half a turn further, for a section
// drawn upside down on the sheet.
TEST_F(DrawDanmyunTypicalTest, RotatedHeightTextIsTurnedHalfATurn)
{
	ASSERT_NE(m_pBx, nullptr);
	CVelmoDrawDanmyun draw(DM());
	double dAngle[2] = {0.0, 0.0};
	for (int bRotate : {0, 1})
	{
		CDavaro a;
		draw.DimHeightGirder(&a, m_pBx, 0, bRotate, 0, -1, -1);
		const auto texts = a.GetObjectList(ETT_TEXT);
		ASSERT_EQ(texts.size(), 1u);
		dAngle[bRotate] = static_cast<CObText*>(texts.front())->m_Style.m_dAngle;
	}
	EXPECT_DOUBLE_EQ(dAngle[1] - dAngle[0], 180.0);
}

// ---- barriers ----------------------------------------------------------------------------

TEST_F(DrawDanmyunTypicalTest, BarrierChainsDropZeroHeightsButKeepZeroWidthLetters)
{
	CCentSeparation g;
	g.m_nPlace = 0;
	g.m_D1 = 0.0;
	g.m_W1 = 50;
	g.m_W2 = 0;
	g.m_W3 = 200;
	g.m_W4 = 0;
	g.m_W5 = 150;
	g.m_H1 = 800;
	g.m_H2 = 0;
	g.m_H3 = 280;
	CVelmoDrawDanmyun draw(DM());
	CDavaro top, side;
	draw.DimGuardWallTop(&top, &g, 0, 0, 1, 20.0);
	draw.DimGuardWallSide(&side, &g, 0, 0, 1, 1, 20.0);
	const auto tt = Texts(top);
	for (const char* s : {"W1", "W2", "W3", "W4", "W5"})
		EXPECT_TRUE(Has(tt, s)) << s;
	EXPECT_FALSE(Has(tt, "D1"));
	EXPECT_TRUE(Has(tt, "400"));  // the whole width
	const auto ts = Texts(side);
	EXPECT_TRUE(Has(ts, "H1"));
	EXPECT_FALSE(Has(ts, "H2"));
	EXPECT_TRUE(Has(ts, "H3"));
	EXPECT_TRUE(Has(ts, "1,080"));
	g.m_D1 = 30.0;
	CDavaro top2;
	draw.DimGuardWallTop(&top2, &g, 0, 0, 1, 20.0);
	EXPECT_TRUE(Has(Texts(top2), "D1"));
}

// Each width letter stands over its own part of the profile, W1 at the left
// end and W5 at the right, also on a right barrier whose chain runs leftwards
// from its right edge.
TEST_F(DrawDanmyunTypicalTest, BarrierWidthLettersStandOverTheirOwnWidths)
{
	for (long nPlace : {0L, 1L, 2L})
	{
		CCentSeparation g;
		g.m_nPlace = nPlace;
		g.m_D1 = 0.0;
		g.m_W1 = 300;
		g.m_W2 = 100;
		g.m_W3 = 200;
		g.m_W4 = 100;
		g.m_W5 = 400;
		g.m_H1 = 800;
		g.m_H2 = 100;
		g.m_H3 = 180;
		CVelmoDrawDanmyun draw(DM());
		CDavaro top;
		draw.DimGuardWallTop(&top, &g, 0, 0, 1, 20.0);
		auto xOf = [&](const char* s) {
			for (CDrawObject* p : top.GetObjectList(ETT_TEXT))
				if (static_cast<CObText*>(p)->m_sText == s)
					return static_cast<CObText*>(p)->m_Pos.x;
			return -1.0e9;
		};
		const double x1 = xOf("W1"), x5 = xOf("W5");
		EXPECT_GT(x1, 0.0) << nPlace;
		EXPECT_LT(x1, 300.0) << nPlace;
		EXPECT_GT(x5, 700.0) << nPlace;
		EXPECT_LT(x5, 1100.0) << nPlace;
	}
}

TEST_F(DrawDanmyunTypicalTest, PreviewOfAZeroWidthRecordHasSlabAndPavementOnly)
{
	CVelmoDrawDanmyun draw(DM());
	CCentSeparation* g = Bridge()->GetGuardWall(0);
	ASSERT_NE(g, nullptr);
	CDavaro full;
	draw.DrawInputGuardFence(&full, 0, 0);
	EXPECT_FALSE(Texts(full).empty());
	g->m_W1 = g->m_W2 = g->m_W3 = g->m_W4 = g->m_W5 = 0.0;
	CDavaro dom;
	draw.DrawInputGuardFence(&dom, 0, 0);
	EXPECT_TRUE(Texts(dom).empty());
	EXPECT_EQ(dom.GetObjectList(ETT_SOLID).size(), 1u);  // the pavement
	EXPECT_GE(dom.GetObjectList(ETT_LINE).size(), 3u);   // slab top, edge, underside
	CDavaro none;
	draw.DrawInputGuardFence(&none, 99, 0);
	EXPECT_TRUE(none.GetEttList().empty());
}

// A median's preview stands on the road segment after the median, the first
// barrier or median node after node 0; a walkway node before it is no
// barrier.
TEST_F(DrawDanmyunTypicalTest, MedianPreviewStandsOnTheSegmentAfterTheMedian)
{
	CDararIzidurApp* pBridge = Bridge();
	// Barrier, walkway, road, median, road, barrier: 12,000 in all.
	const double kLen[] = {450.0, 1500.0, 4000.0, 600.0, 5000.0, 450.0};
	const long kKind[] = {1, 3, 0, 2, 0, 1};
	pBridge->SetQtyHDanNode(6);
	for (long i = 0; i < 6; ++i)
	{
		pBridge->SetLengthHDanByLine(i, kLen[i]);
		pBridge->SetValueTypeHDan(i, 0, 0);
		pBridge->SetValueTypeHDan(i, 1, kKind[i]);
		pBridge->SetValueTypeHDan(i, 2, 0);
	}
	pBridge->MakeGuardWall(3);
	CCentSeparation* pMedian = pBridge->GetGuardWall(2);
	ASSERT_NE(pMedian, nullptr);
	pMedian->m_nPlace = 0;  // stored -1 left, 0 median, 1 right
	ASSERT_EQ(pMedian->GetPlace(), 1);
	pMedian->m_D1 = 0.0;
	pMedian->m_W1 = 100.0;
	pMedian->m_W3 = 400.0;
	pMedian->m_W5 = 100.0;
	pMedian->m_H1 = 800.0;
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawInputGuardFence(&dom, 2, 0);
	// The slab top from the median's frame to the end of the next segment.
	bool bTop5000 = false, bTop4000 = false;
	for (const section_test::Seg& g : section_test::Lines(dom))
	{
		if (std::fabs(g.a.x) > 1e-6 || std::fabs(g.a.y) > 1e-6)
			continue;
		bTop5000 |= std::fabs(g.b.x - 5000.0) < 1e-6;
		bTop4000 |= std::fabs(g.b.x - 4000.0) < 1e-6;
	}
	EXPECT_TRUE(bTop5000);
	EXPECT_FALSE(bTop4000);

	// With a level median split by the road centre, the slope is still that
	// of the road segment after it, not of the median's own right half.
	pBridge->SetValueTypeHDan(3, 0, 1);
	CLineInfo* pLine = pBridge->GetGirder(-1)->GetLine();
	pLine->SetLSlopsu(0);
	pLine->SetRSlopsu(0);
	pLine->InsertLSlop(0, CSlop(0.0, -0.02));
	pLine->InsertRSlop(0, CSlop(0.0, -0.02));
	CPlateBxFinder finder(pBridge->GetGirder(-1));
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1);
	ASSERT_NE(pBx, nullptr);
	CDPoint Q[30];
	pBridge->GetXyPaveDom(pBx, Q);
	double sRoad = 0.0;
	for (long k = 0; k < pBridge->GetQtyHDanDom(pBx); ++k)
		if (std::fabs(Q[k + 1].x - Q[k].x - 5000.0) < 1e-6)
			sRoad = (Q[k + 1].y - Q[k].y) / (Q[k + 1].x - Q[k].x);
	ASSERT_NE(sRoad, 0.0);
	CDavaro level;
	draw.DrawInputGuardFence(&level, 2, 0);
	bool bSlope = false;
	for (const section_test::Seg& g : section_test::Lines(level))
		bSlope |= std::fabs(g.a.x) < 1e-6 && std::fabs(g.a.y) < 1e-6 && std::fabs(g.b.x - 5000.0) < 1e-6 &&
		          std::fabs(g.b.y - 5000.0 * sRoad) < 1e-6;
	EXPECT_TRUE(bSlope);
}

// A right barrier's lettered preview stands on the last input segment
// (450, while the drawn outline also splits at the road centre): the profile
// lies inside the slab edge, its chains measure it where it stands, and the
// slab piece runs 500 past the segment.
TEST_F(DrawDanmyunTypicalTest, RightBarrierPreviewStandsOnTheLastSegment)
{
	CDararIzidurApp* pBridge = Bridge();
	CCentSeparation* g = pBridge->GetGuardWall(1);
	ASSERT_NE(g, nullptr);
	ASSERT_EQ(g->GetPlace(), 2);
	g->m_D1 = 0.0;
	g->m_W1 = 120.0;
	g->m_W2 = 70.0;
	g->m_W3 = 230.0;
	g->m_W4 = g->m_W5 = 0.0;
	const long nLast = pBridge->GetQtyHDanNode() - 1;
	ASSERT_DOUBLE_EQ(pBridge->GetLengthHDanByLine(nLast), 450.0);
	// The profile stands 30 left of the record's frame, 30 inside the slab
	// edge at W + D = 420.
	const double x0 = g->GetWidth() - (450.0 - g->m_D1);
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawInputGuardFence(&dom, 1, 0);
	bool bTop = false, bSlab = false;
	for (const section_test::Seg& s : section_test::Lines(dom))
	{
		bTop |= std::fabs(s.a.x - (x0 + 190.0)) < 1e-6 && std::fabs(s.b.x - (x0 + 420.0)) < 1e-6 &&
		        std::fabs(s.a.y - s.b.y) < 1e-6 && s.a.y > 0.0;
		bSlab |= std::fabs(s.a.x - 420.0) < 1e-6 && std::fabs(s.b.x + 950.0) < 1e-6;
	}
	EXPECT_TRUE(bTop);
	EXPECT_TRUE(bSlab);
	const CObText* pW3 = nullptr;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == "W3")
			pW3 = static_cast<CObText*>(p);
	ASSERT_NE(pW3, nullptr);
	EXPECT_NEAR(pW3->m_Pos.x, x0 + 190.0 + 115.0, 1e-6);
}

// ---- typical section ---------------------------------------------------------------------

TEST_F(DrawDanmyunTypicalTest, UpperChainsGirderRowAndCentreMark)
{
	ASSERT_NE(m_pBx, nullptr);
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DimTypicalSectionUpper(&dom, m_pBx);
	const auto t = Texts(dom);
	// Row 2: 2 n + 1 steps, n of length 0.
	EXPECT_GE(Count(t, "0"), Bridge()->GetGirdersu());
	EXPECT_TRUE(Has(t, "C"));
	EXPECT_TRUE(Has(t, "L OF ROAD"));
	CDavaro none;
	draw.DimTypicalSectionUpper(&none, nullptr);
	draw.DimTypicalSectionBottom(&none, nullptr, 0, 0);
	EXPECT_TRUE(none.GetEttList().empty());
}

TEST_F(DrawDanmyunTypicalTest, CentreMarkStandsRightOrLeftOfTheLine)
{
	ASSERT_NE(m_pBx, nullptr);
	CVelmoDrawDanmyun draw(DM());
	const double x = Bridge()->GetGirder(-1)->m_dGirderCenter;
	for (int bLeft : {0, 1})
	{
		CDavaro dom;
		draw.DimTypicalSectionBottom(&dom, m_pBx, 0, bLeft);
		bool bSeen = false;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const auto* t = static_cast<CObText*>(p);
			if (t->m_sText == "L OF ROAD")
			{
				bSeen = true;
				EXPECT_EQ(t->m_Pos.x > x, bLeft == 0);
			}
		}
		EXPECT_TRUE(bSeen);
	}
}

TEST_F(DrawDanmyunTypicalTest, SlopeTextsByCrossFallAndVariation)
{
	ASSERT_NE(m_pBx, nullptr);
	CLineInfo* pLine = Bridge()->GetGirder(-1)->GetLine();
	pLine->SetLSlopsu(0);
	pLine->SetRSlopsu(0);
	pLine->InsertLSlop(0, CSlop(0.0, -0.02));
	pLine->InsertRSlop(0, CSlop(0.0, 0.015));
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	ASSERT_NE(pOpt, nullptr);
	const long nWas = pOpt->GetDesignPointSlope();
	pOpt->SetDesignPointSlope(2);
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DimTextSlopeArrow(&dom, m_pBx, nullptr, nullptr, 0);
	auto t = Texts(dom);
	EXPECT_TRUE(Has(t, "S = -2.00%"));
	EXPECT_TRUE(Has(t, "S = 1.50%"));
	// The left side varies over the bridge; the right does not.
	pLine->InsertLSlop(1, CSlop(1e6, 0.02));
	CPlateBasicIndex* pFrom = Girder(0)->GetBxOnJijum(0);
	CPlateBasicIndex* pTo = Girder(0)->GetBxOnJijum(Bridge()->m_nQtyJigan);
	CDavaro var;
	draw.DimTextSlopeArrow(&var, m_pBx, pFrom, pTo, 0);
	t = Texts(var);
	EXPECT_EQ(Count(t, "S = VAR%"), 1);
	EXPECT_TRUE(Has(t, "S = 1.50%"));
	pOpt->SetDesignPointSlope(nWas);
}

// The decimals of the slope texts are the drawn bridge's own setting: a
// project opened after it (a newer data root, as a second document or a
// report run makes) does not lend it its own.
TEST_F(DrawDanmyunTypicalTest, SlopeTextsTakeTheirOwnBridgesDecimals)
{
	ASSERT_NE(m_pBx, nullptr);
	CLineInfo* pLine = Bridge()->GetGirder(-1)->GetLine();
	pLine->SetLSlopsu(0);
	pLine->SetRSlopsu(0);
	pLine->InsertLSlop(0, CSlop(0.0, -0.02));
	pLine->InsertRSlop(0, CSlop(0.0, 0.015));
	ASSERT_NE(DM()->GetOwnGlobalOption(), nullptr);
	DM()->GetOwnGlobalOption()->SetDesignPointSlope(3);
	CDataManage newer;
	newer.GetOwnGlobalOption()->SetDesignPointSlope(1);
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DimTextSlopeArrow(&dom, m_pBx, nullptr, nullptr, 0);
	const auto t = Texts(dom);
	EXPECT_TRUE(Has(t, "S = -2.000%"));
	EXPECT_TRUE(Has(t, "S = 1.500%"));
}

TEST_F(DrawDanmyunTypicalTest, LaneMarksAreCirclesOfRadius100)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawLaneMark(&dom, nullptr);  // falls back to girder 0's first cross beam
	long n = 0;
	for (const EntityRow& r : RowsOfKind(ListEntities(dom), ETT_ARC))
	{
		EXPECT_DOUBLE_EQ(r.dRadius, 100.0);
		++n;
	}
	long nFree = 0;
	for (long i = 0; i < Bridge()->GetQtyHDanNode(); ++i)
		nFree += Bridge()->GetWallGuardTypeHDan(i) == 0;
	EXPECT_EQ(n, nFree);
	EXPECT_GT(n, 0);
}

TEST_F(DrawDanmyunTypicalTest, StudsSquareConnectorAndAnchors)
{
	ASSERT_NE(m_pBx, nullptr);
	CPlateSangSeDo* pS = Girder(0)->GetSangse();
	ASSERT_NE(pS, nullptr);
	pS->m_dStud[0] = 22.0;
	pS->m_dStud[1] = 120.0;
	pS->m_dStud[2] = 10.0;
	CVelmoDrawDanmyun draw(DM());
	// No studs: nothing drawn, but the height chain and the edge chain with
	// a middle step of 0 (x0 = W/2).
	pS->m_nStudCount = 0;
	CDavaro none, noneDim;
	draw.DrawFrontUpperStudOrAnchorBx(&none, m_pBx, 0, 0);
	EXPECT_TRUE(none.GetEttList().empty());
	draw.DrawDimFrontUpperStudOrAnchorBx(&noneDim, m_pBx, 0, 0);
	auto t = Texts(noneDim);
	EXPECT_TRUE(Has(t, "120"));
	EXPECT_TRUE(Has(t, "10"));
	EXPECT_TRUE(Has(t, "200"));  // half the 400 flange
	EXPECT_TRUE(Has(t, "0"));
	// Three studs 100 apart: six shank lines and three heads; letters L1, L2.
	pS->m_nStudCount = 3;
	pS->m_dStudSpace[0] = pS->m_dStudSpace[1] = 100.0;
	CDavaro studs, dims;
	draw.DrawFrontUpperStudOrAnchorBx(&studs, m_pBx, 0, 0);
	EXPECT_EQ(studs.GetObjectList(ETT_LINE).size(), 6u + 3u * 4u);
	draw.DrawDimFrontUpperStudOrAnchorBx(&dims, m_pBx, 0, 1);
	t = Texts(dims);
	EXPECT_TRUE(Has(t, "H"));
	EXPECT_TRUE(Has(t, "E"));
	EXPECT_TRUE(Has(t, "L1"));
	EXPECT_TRUE(Has(t, "L2"));
	// The square connector once at the flange centre whatever N, seen
	// across the girder: H high and L (not W) wide.
	pS->m_dSquareStud[0] = 50.0;
	pS->m_dSquareStud[1] = 30.0;
	pS->m_dSquareStud[2] = 250.0;
	CDavaro sq, sqDim, anchorDim;
	draw.DrawFrontUpperStudOrAnchorBx(&sq, m_pBx, 2, 0);
	EXPECT_EQ(sq.GetObjectList(ETT_LINE).size(), 4u);
	draw.DrawDimFrontUpperStudOrAnchorBx(&sqDim, m_pBx, 2, 0);
	t = Texts(sqDim);
	EXPECT_TRUE(Has(t, "L"));
	EXPECT_TRUE(Has(t, "H"));
	EXPECT_TRUE(Has(t, "250"));
	EXPECT_TRUE(Has(t, "50"));
	EXPECT_FALSE(Has(t, "30"));
	draw.DrawDimFrontUpperStudOrAnchorBx(&anchorDim, m_pBx, 1, 0);
	EXPECT_TRUE(anchorDim.GetEttList().empty());
}

TEST_F(DrawDanmyunTypicalTest, SlopeArrowsOnlyOverSlabBeyondTheThresholds)
{
	ASSERT_NE(m_pBx, nullptr);
	CVelmoDrawDanmyun draw(DM());
	auto count = [&]() {
		CDavaro dom;
		draw.DimTextSlopeArrow(&dom, m_pBx, nullptr, nullptr, 0);
		long n = 0;
		for (const CString& s : Texts(dom))
			n += s.Find("S = ") == 0;
		return n;
	};
	EXPECT_EQ(count(), 2);
	// The left slab edge at 1,000: no left arrow; the right edge at 1,000:
	// no right arrow.
	CDararIzidurApp* b = Bridge();
	const double wL = b->m_dWidthSlabLeft, wR = b->m_dWidthSlabRight;
	const double g0 = Girder(0)->m_dGirderCenter, gN = Girder(b->GetGirdersu() - 1)->m_dGirderCenter;
	b->m_dWidthSlabLeft = g0 - 1000.0;
	ASSERT_DOUBLE_EQ(b->GetDisSlabLeftDom(m_pBx), 1000.0);
	EXPECT_EQ(count(), 1);
	b->m_dWidthSlabLeft = wL;
	b->m_dWidthSlabRight = 1000.0 - gN;
	ASSERT_DOUBLE_EQ(b->GetDisSlabRightDom(m_pBx), 1000.0);
	EXPECT_EQ(count(), 1);
	b->m_dWidthSlabRight = wR;
}

TEST_F(DrawDanmyunTypicalTest, SlabRightOfTheCentreStartsRow3There)
{
	ASSERT_NE(m_pBx, nullptr);
	CVelmoDrawDanmyun draw(DM());
	const long n = Bridge()->GetGirdersu();
	auto zeros = [&]() {
		CDavaro dom;
		draw.DimTypicalSectionUpper(&dom, m_pBx);
		return Count(Texts(dom), "0");
	};
	// Row 2's n zero steps only; the left edge on the centre line adds no
	// zero-length first step to row 3.
	Bridge()->GetSlabLeft()->m_dGirderCenter = 0.0;
	EXPECT_EQ(zeros(), n);
	Bridge()->GetSlabLeft()->m_dGirderCenter = 500.0;
	CDavaro dom;
	draw.DimTypicalSectionUpper(&dom, m_pBx);
	EXPECT_TRUE(Has(Texts(dom), "500"));  // the step from the centre to the edge
	EXPECT_EQ(Count(Texts(dom), "0"), n);
}

// A slab wholly left of the road centre line: row 3 runs from the left edge
// over the whole slab, and on to the centre line only when the last girder
// lies left of it too.
TEST_F(DrawDanmyunTypicalTest, SlabLeftOfTheCentreRunsRow3OverTheSlab)
{
	ASSERT_NE(m_pBx, nullptr);
	Bridge()->GetSlabLeft()->m_dGirderCenter = -12000.0;
	Bridge()->GetSlabRight()->m_dGirderCenter = -500.0;
	struct Case
	{
		double dShift;  // of every girder
		long nToCentre;  // the step from the right edge to the centre
	} cases[] = {{0.0, 0}, {-10000.0, 1}};
	long nBase = -1;
	for (const Case& c : cases)
	{
		std::vector<double> keep;
		for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
		{
			keep.push_back(Girder(g)->m_dGirderCenter);
			Girder(g)->m_dGirderCenter += c.dShift;
		}
		ASSERT_EQ(Girder(Bridge()->GetGirdersu() - 1)->m_dGirderCenter < 0, c.nToCentre == 1);
		CVelmoDrawDanmyun draw(DM());
		CDavaro dom;
		draw.DimTypicalSectionUpper(&dom, m_pBx);
		const auto t = Texts(dom);
		EXPECT_GE(Count(t, "11,500"), 1) << "the whole slab";
		if (nBase < 0)
			nBase = Count(t, "500");
		else
			EXPECT_EQ(Count(t, "500"), nBase + c.nToCentre);
		for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
			Girder(g)->m_dGirderCenter = keep[g];
	}
}

// The cross-fall arrows point down the slope's way out from the road centre:
// the left one towards -x, the right one towards +x, each head at the outer
// end of its shaft.
TEST_F(DrawDanmyunTypicalTest, SlopeArrowsPointOutwardsFromTheRoadCentre)
{
	ASSERT_NE(m_pBx, nullptr);
	CLineInfo* pLine = Bridge()->GetGirder(-1)->GetLine();
	pLine->SetLSlopsu(0);
	pLine->SetRSlopsu(0);
	pLine->InsertLSlop(0, CSlop(0.0, -0.02));
	pLine->InsertRSlop(0, CSlop(0.0, -0.02));
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DimTextSlopeArrow(&dom, m_pBx, nullptr, nullptr, 0);
	const auto heads = dom.GetObjectList(ETT_SOLID);
	ASSERT_EQ(heads.size(), 2u);
	const auto lines = dom.GetObjectList(ETT_LINE);
	for (CDrawObject* p : heads)
	{
		const CObSolid* h = static_cast<CObSolid*>(p);
		const CVector tip = h->m_P[0];
		const double dBaseX = (h->m_P[1].x + h->m_P[2].x) / 2;
		const double dOut = tip.x < 0.0 ? -1.0 : 1.0;
		EXPECT_GT(dOut * (tip.x - dBaseX), 0.0) << tip.x;
		// No shaft of this side reaches past the head.
		for (CDrawObject* q : lines)
		{
			const CObLine* l = static_cast<CObLine*>(q);
			for (const CVector& v : {l->m_SttPoint, l->m_EndPoint})
				if (dOut * v.x > 0.0)
					EXPECT_LE(dOut * v.x, dOut * tip.x + 1e-6) << tip.x;
		}
	}
}
