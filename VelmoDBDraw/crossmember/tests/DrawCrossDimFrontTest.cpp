// The cross beam's front chains by splice case, the skewed second texts,
// the height chains' closing and the input figures.
#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixture.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <Trasso/LineInfo.h>

#include <functional>
#include <map>
#include <set>

using namespace velmo_test;

namespace
{
class DrawCrossDimFrontTest : public CCrossFixture
{
protected:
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
	std::set<std::string> AllFour()
	{
		return Texts([&](CVelmoDrawCross& d, CDavaro* p) {
			d.DimCRBeamFrontTop(p, BxC(), 0, 0, 90);
			d.DimCRBeamFrontBottom(p, BxC(), 0, 0, 90);
			d.DimCRBeamFrontRight(p, BxC(), 0, 0, 90);
			d.DimCRBeamFrontLeft(p, BxC(), 0, 0, 90);
		});
	}
	static bool Has(const std::set<std::string>& s, const char* p) { return s.count(p) != 0; }
};

TEST_F(DrawCrossDimFrontTest, ChainsBySpliceCase)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->mA = 40.0;
	pCr->mB = 2;
	pCr->mC = 80.0;
	pCr->m_wE = 3;
	pCr->m_wF = 80;
	struct Case
	{
		long bL, bR;
		bool bShear, bLeftBolts, bRightBolts;
	};
	const Case cases[] = {{1, 1, true, false, false}, {1, 0, true, false, true}, {0, 1, true, true, false},
	                      {0, 0, false, true, true}};
	for (const Case& k : cases)
	{
		pCr->m_bBracketLeft = k.bL;
		pCr->m_bBracketRight = k.bR;
		const std::set<std::string> t = AllFour();
		EXPECT_EQ(Has(t, "sB@sC"), k.bShear) << k.bL << k.bR;
		EXPECT_EQ(Has(t, "bL4"), k.bLeftBolts) << k.bL << k.bR;
		EXPECT_EQ(Has(t, "bL1"), k.bLeftBolts) << k.bL << k.bR;
		EXPECT_EQ(Has(t, "bR4"), k.bRightBolts) << k.bL << k.bR;
		EXPECT_EQ(Has(t, "mB@mC"), k.bShear) << k.bL << k.bR;
		// The left connection's rows on the right; the right one's only
		// with a spliced left end.
		EXPECT_EQ(Has(t, "wE@wF"), k.bLeftBolts || (k.bL && !k.bR)) << k.bL << k.bR;
		EXPECT_TRUE(Has(t, "H") && Has(t, "T1") && Has(t, "T2")) << k.bL << k.bR;
	}
}

// The bolt rows of the right bolted connection stand at the middle of the
// web, as the left ones do (the web's end is cut back wH at top and
// bottom alike): their chain on the left closes on the web's edges, not
// wH / 2 short of them.
TEST_F(DrawCrossDimFrontTest, TheRightBoltRowsChainClosesOnTheWebsEdges)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = 1;
	pCr->m_bBracketRight = 0;
	pCr->m_wE = 3;
	pCr->m_wF = 80;
	pCr->m_wH = 40.0;
	const double n = 240.0, g = (pCr->m_H - n) / 2.0;
	ASSERT_GT(g, 0.0);
	CDavaro dom;
	CVelmoDrawCross draw(DM());
	draw.DimCRBeamFrontLeft(&dom, BxC(), 0, 0, 90);
	CDPoint q[10];
	pCr->GetCrossXyDom(q);
	const CDPoint pR = pCr->m_xyScratch[2];
	// The bolts' own record: the lowest bolt g above the web's lower edge.
	ASSERT_NEAR(pR.y - g, q[5].y - pCr->m_H, 1e-6);
	std::multiset<std::string> t;
	for (const EntityRow& r : ListEntities(dom))
		if (!r.sText.empty())
			t.insert(r.sText);
	EXPECT_EQ(t.count("wE@wF"), 1u);
	EXPECT_EQ(t.count(CProgramSettingMng::Comma(g).GetString()), 2u);
	EXPECT_EQ(t.count(CProgramSettingMng::Comma(g - pCr->m_wH / 2.0).GetString()), 0u);
}

TEST_F(DrawCrossDimFrontTest, HeightChainsCloseWithT2OrTheTag)
{
	CPlateCrossBeam* pCr = Cr();
	EXPECT_TRUE(Has(AllFour(), "LH"));
	EXPECT_TRUE(Has(AllFour(), "RH"));
	pCr->m_LH = 0.0;
	const std::set<std::string> t = AllFour();
	EXPECT_FALSE(Has(t, "LH"));
	EXPECT_TRUE(Has(t, "RH"));
}

// The right chain adds up to the right girder's height: it rises from that
// girder's underside, so a deeper right girder leaves the beam's segments
// where the beam hangs, RH below its top.
TEST_F(DrawCrossDimFrontTest, TheRightHeightChainRisesFromTheRightGirdersUnderside)
{
	auto right = [&]() {
		CDavaro dom;
		CVelmoDrawCross draw(DM());
		draw.DimCRBeamFrontRight(&dom, BxC(), 0, 0, 90);
		std::map<std::string, CDPoint> far;
		for (const EntityRow& r : ListEntities(dom))
			if ((r.sText == "T1" || r.sText == "H" || r.sText == "T2") &&
			    (far.count(r.sText) == 0 || r.pts[0].x > far[r.sText].x))
				far[r.sText] = r.pts[0];
		return far;
	};
	const std::map<std::string, CDPoint> before = right();
	ASSERT_EQ(before.size(), 3u);
	CPlateGirderApp* pR = Girder(1);
	const double s = BxC()->GetBxMatchByCrossBeam(pR, 0)->GetStation();
	const double D0 = pR->GetHeightGirderByStaAng(s, 0.0, CDPoint(0.0, 1.0), 1, 0);
	for (double& h : pR->m_dHeightOnJijum)
		h += 200.0;
	ASSERT_NEAR(pR->GetHeightGirderByStaAng(s, 0.0, CDPoint(0.0, 1.0), 1, 0), D0 + 200.0, 1e-6);
	const std::map<std::string, CDPoint> after = right();
	ASSERT_EQ(after.size(), 3u);
	for (const auto& [sText, p] : before)
		EXPECT_NEAR(after.at(sText).y, p.y, 1e-6) << sText;
}

TEST_F(DrawCrossDimFrontTest, AnchorSpacingsWithTheSkewedLength)
{
	CPlateCrossBeam* pCr = Cr();
	auto top = [&]() { return Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamFrontTop(p, BxC(), 0, 0, 90); }); };
	std::set<std::string> t = top();
	EXPECT_TRUE(Has(t, "ANCHOR BAR"));
	EXPECT_TRUE(Has(t, CProgramSettingMng::Comma(300.0).GetString()));
	ASSERT_FALSE(pCr->IsSkew());
	// The right end 1,500 further along: a skewed beam.
	CPlateBasicIndex* pMatch = BxC()->GetBxMatchByCrossBeam(Girder(1), 0);
	pMatch->SetStation(pMatch->GetStation() + 1500.0);
	if (!pCr->IsSkew())
		GTEST_SKIP() << "the beam does not read as skewed";
	const CDPoint a = Girder(0)->GetLine()->GetAngleAzimuth(BxC()->GetStation());
	const CDPoint v = pCr->GetVectorPlan();
	const double k = std::fabs(a.x * v.y - a.y * v.x);
	CString sPair;
	sPair.Format("%s (%s)", CProgramSettingMng::Comma(300.0).GetString(), CProgramSettingMng::Comma(300.0 / k).GetString());
	EXPECT_TRUE(Has(top(), sPair.GetString()));
}

// The stiffener labels are the input symbols the input step's click lookup
// knows, not the plate sizes.
TEST_F(DrawCrossDimFrontTest, TheStiffenerLabelsAreTheInputSymbolsAndNoneWithoutStiffeners)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->m_nHStiffUppersu = 1;
	auto top = [&]() { return Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamFrontTop(p, BxC(), 0, 0, 90); }); };
	EXPECT_TRUE(Has(top(), "PL-vWxvTxvL"));
	EXPECT_TRUE(Has(top(), "PL-hW x hT"));
	CString sSize;
	sSize.Format("PL-%sx%sx%s", CProgramSettingMng::Comma(pCr->m_vW).GetString(),
	             CProgramSettingMng::Comma(pCr->m_vT).GetString(), CProgramSettingMng::Comma(pCr->m_vL).GetString());
	EXPECT_FALSE(Has(top(), sSize.GetString()));
	pCr->m_nVStiffsu = 0;
	pCr->m_nHStiffUppersu = 0;
	EXPECT_FALSE(Has(top(), "PL-vWxvTxvL"));
	EXPECT_FALSE(Has(top(), "PL-hW x hT"));
}

TEST_F(DrawCrossDimFrontTest, InputFigures)
{
	CPlateCrossBeam* pCr = Cr();
	CVelmoDrawCross draw(DM());
	pCr->m_wB = 30.0;
	pCr->m_wH = 40.0;
	pCr->m_wR = 20.0;
	// One end spliced: the detail mark, a circle of 3 wB.
	pCr->m_bBracketLeft = 1;
	pCr->m_bBracketRight = 0;
	CDavaro front;
	draw.DrawInputCRBeamFront(&front, BxC(), 0);
	bool bMark = false;
	for (const EntityRow& r : RowsOfKind(Rows(front), ETT_ARC))
		bMark = bMark || (r.sLayer == "DIM" && std::fabs(r.dRadius - 90.0) < 1e-9);
	EXPECT_TRUE(bMark);
	// The corner detail: the outlines lie within 50 x the enlargement of
	// the detail point, which lies 250 left of the origin before enlarging
	// (the chains and the leader are drawn after the cut).
	CDavaro detail;
	detail.SetScaleDim(10.0);
	draw.DrawInputCRBeamSangse(&detail, BxC());
	ASSERT_FALSE(detail.GetEttList().empty());
	EXPECT_DOUBLE_EQ(detail.GetScaleDim(), 10.0);
	const double f = 10.0 * 0.2;
	size_t nOutline = 0;
	for (const EntityRow& r : RowsOfKind(Rows(detail), ETT_LINE))
		for (const CDPoint& p : r.pts)
			if (r.sLayer == "OUTLINE" && ++nOutline)
			{
				EXPECT_LE((p - CDPoint(-250.0 * f, 0.0)).GetLength(), 50.0 * f + 1e-6);
			}
	EXPECT_GT(nOutline, 0u);
	// Both ends spliced: no mark and an empty detail.
	pCr->m_bBracketRight = 1;
	CDavaro front2, none;
	draw.DrawInputCRBeamFront(&front2, BxC(), 0);
	for (const EntityRow& r : RowsOfKind(Rows(front2), ETT_ARC))
		EXPECT_FALSE(r.sLayer == "DIM" && std::fabs(r.dRadius - 90.0) < 1e-9);
	draw.DrawInputCRBeamSangse(&none, BxC());
	EXPECT_TRUE(none.GetEttList().empty());
	// The painting variant's chains.
	CDavaro paint;
	draw.DrawInputCRBeamFront(&paint, BxC(), 1);
	std::set<std::string> t;
	for (const EntityRow& r : Rows(paint))
		if (!r.sText.empty())
			t.insert(r.sText);
	EXPECT_TRUE(Has(t, "GH1") && Has(t, "GH2") && Has(t, "GW1") && Has(t, "L"));
}
}  // namespace

namespace
{
TEST_F(DrawCrossDimFrontTest, OuterStiffenersOnTheFirstAndLastPairOnly)
{
	auto bottom = [&](long nG) {
		CPlateBasicIndex* pBx = CrossAt(nG, kCrossSta);
		return Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamFrontBottom(p, pBx, 0, 0, 90); });
	};
	for (long g = 0; g < 3; ++g)
		Cr(g)->m_vW1G = 50.0;
	// A new bridge has no outer stiffeners.
	ASSERT_EQ(Bridge()->GetOuterStiffSetting(), 0);
	for (long g = 0; g < 3; ++g)
		EXPECT_FALSE(Has(bottom(g), "vW1G")) << g;
	Bridge()->SetOuterStiffSetting(1);
	EXPECT_TRUE(Has(bottom(0), "vW1G"));
	EXPECT_FALSE(Has(bottom(1), "vW1G"));
	EXPECT_TRUE(Has(bottom(2), "vW1G"));
	// Nor without a width.
	Cr(0)->m_vW1G = 0.0;
	EXPECT_FALSE(Has(bottom(0), "vW1G"));
}

TEST_F(DrawCrossDimFrontTest, TheBoltedCornerMarkStandsAtItsOwnGirder)
{
	// A cross beam flush with the girder tops and bolted at its right end:
	// the corner of its web cut-out lies the stiffener and bR4 inside the
	// right girder's web face, whatever the left girder's flange.
	CPlateCrossBeam* pCr = Cr();
	pCr->m_wB = 30.0;
	pCr->m_bBracketLeft = 1;
	pCr->m_bBracketRight = 0;
	pCr->m_LH = pCr->m_RH = 0.0;
	pCr->m_bR4 = 25.0;
	CPlateGirderApp* pGirR = Girder(1);
	for (long i = 0; pGirR->GetFactChain(0, i) != nullptr; ++i)
		pGirR->GetFactChain(0, i)->m_dWidth += 200.0;
	CPlateBasicIndex* pBxR = BxC()->GetBxMatchByCrossBeam(pGirR, TRUE);
	ASSERT_NE(pBxR, nullptr);
	const double sR = pBxR->GetStation();
	ASSERT_NE(pGirR->GetWidthOnStation(sR, 1, 1), Girder(0)->GetWidthOnStation(kCrossSta, 1, 1));
	CDPoint A[10];
	Girder(0)->GetHunchXyDom(BxC(), A, 1, 0, 0);
	const double xR = A[7].x + pGirR->GetWidthOnStation(sR, 1, 1) / 2.0;
	const CSection* pSetR = pBxR->GetSection();
	const double hL = pSetR->GetVStiff() ? pSetR->GetVStiff()->m_dWidth[0] : 0.0;
	const double xCorner = xR - pGirR->GetThickFactByStation(sR, 2, 0) / 2.0 - hL - pCr->m_bR4;
	CVelmoDrawCross draw(DM());
	CDavaro front;
	draw.DrawInputCRBeamFront(&front, BxC(), 0);
	bool bMark = false;
	for (const EntityRow& r : RowsOfKind(Rows(front), ETT_ARC))
		if (r.sLayer == "DIM" && std::fabs(r.dRadius - 90.0) < 1e-9)
		{
			bMark = true;
			EXPECT_NEAR(r.pts[0].x, xCorner - (A[1].x + A[2].x) / 2.0, 1e-6);
		}
	EXPECT_TRUE(bMark);
}
// The moment plates' bolt chain above the beam measures the moment plates:
// it starts at their own end, mA + mB x mC + mC1 / 2 before the splice
// line, and its mC1 stands across that line, whatever the upper flange
// splice's length.
TEST_F(DrawCrossDimFrontTest, TheMomentPlateChainStartsAtTheMomentPlatesEnd)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->mA = 50.0;
	pCr->mB = 1;
	pCr->mC = 90.0;
	pCr->mC1 = 120.0;
	const double half = pCr->mA + pCr->mB * pCr->mC + pCr->mC1 / 2.0;
	ASSERT_NE(half, pCr->uA + pCr->uB * pCr->uC + pCr->uC1 / 2.0);
	struct Case
	{
		long bL, bR;
		int nRef;
	};
	for (const Case& k : {Case{1, 1, 2}, Case{1, 0, 2}, Case{0, 1, 5}})
	{
		pCr->m_bBracketLeft = k.bL;
		pCr->m_bBracketRight = k.bR;
		CDPoint q[10];
		pCr->GetCrossXyDom(q);
		CDavaro dom;
		CVelmoDrawCross draw(DM());
		draw.DimCRBeamFrontTop(&dom, BxC(), 0, 0, 90);
		std::map<std::string, double> x;
		for (const EntityRow& r : RowsOfKind(Rows(dom), ETT_TEXT))
			if (r.sText == "mA" || r.sText == "mB@mC" || r.sText == "mC1")
				x[r.sText] = r.pts[0].x;
		ASSERT_EQ(x.size(), 3u) << k.bL << k.bR;
		const double r = q[k.nRef].x;
		EXPECT_NEAR(x["mC1"], r, 1e-6) << k.bL << k.bR;
		EXPECT_NEAR(x["mB@mC"], r - pCr->mC1 / 2.0 - pCr->mB * pCr->mC / 2.0, 1e-6) << k.bL << k.bR;
		EXPECT_LT(x["mA"], r - half + pCr->mA) << k.bL << k.bR;
	}
}
}  // namespace

namespace
{
// The vertical stiffeners' label stands left of the first stiffener while
// there are three or fewer, and left of the third from four on: the label
// moves by V2 + V3 from three stiffeners to four.
TEST_F(DrawCrossDimFrontTest, TheStiffenerLabelStandsAtTheFirstOrTheThirdStiffener)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->m_dVStiffDis[0] = 300.0;
	pCr->m_dVStiffDis[1] = 170.0;
	pCr->m_dVStiffDis[2] = 230.0;
	pCr->m_dVStiffDis[3] = 190.0;
	auto labelX = [&](long nV, long bLeft) {
		pCr->m_nVStiffsu = nV;
		pCr->m_bBracketLeft = bLeft;
		CDavaro dom;
		CVelmoDrawCross draw(DM());
		draw.DimCRBeamFrontTop(&dom, BxC(), 0, 0, 90);
		std::vector<double> x;
		for (const EntityRow& r : RowsOfKind(Rows(dom), ETT_TEXT))
			if (r.sText == "PL-vWxvTxvL")
				x.push_back(r.pts[0].x);
		EXPECT_EQ(x.size(), 1u) << nV << bLeft;
		return x.empty() ? 0.0 : x[0];
	};
	for (long bLeft : {1L, 0L})
	{
		const double x1 = labelX(1, bLeft), x3 = labelX(3, bLeft), x4 = labelX(4, bLeft), x6 = labelX(6, bLeft);
		EXPECT_NEAR(x3, x1, 1e-6) << bLeft;
		EXPECT_NEAR(x4 - x3, 170.0 + 230.0, 1e-6) << bLeft;
		EXPECT_NEAR(x6, x4, 1e-6) << bLeft;
	}
}

// Spliced at both ends the girder stiffeners' chains stand on level 0 and
// the splice positions' chain on level 1; with one end bolted, each stands
// one level further out (below the girders).
TEST_F(DrawCrossDimFrontTest, TheStiffenerAndSpliceChainsStepOutALevelWithABoltedEnd)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketBoard = 0;
	auto lowest = [&](long bR) {
		pCr->m_bBracketLeft = 1;
		pCr->m_bBracketRight = bR;
		CDavaro dom;
		CVelmoDrawCross draw(DM());
		draw.DimCRBeamFrontBottom(&dom, BxC(), 0, 0, 90);
		std::map<std::string, double> y;
		for (const EntityRow& r : RowsOfKind(Rows(dom), ETT_TEXT))
			if (r.sText == "vWG" || r.sText == "P")
				y[r.sText] = y.count(r.sText) ? std::min(y[r.sText], r.pts[0].y) : r.pts[0].y;
		return y;
	};
	std::map<std::string, double> both = lowest(1), one = lowest(0);
	ASSERT_EQ(both.size(), 2u);
	ASSERT_EQ(one.size(), 2u);
	const double dStep = both["vWG"] - one["vWG"];
	EXPECT_GT(dStep, 0.0);
	EXPECT_NEAR(both["P"] - one["P"], dStep, 1e-6);
}
}  // namespace
