// Horizontal stiffeners of the cross beam and the girder web, gusset
// plates edge-on and the cross beam cut beside its left girder.
#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixture.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

#include <set>

using namespace velmo_test;

namespace
{
class DrawCrossStiffTest : public CCrossFixture
{
protected:
	CPlateBasicIndex* BxC() { return CrossAt(0, kCrossSta); }
	// The stiffener bands drawn: four lines each.
	size_t Bands()
	{
		CDavaro dom;
		CVelmoDrawCross(DM()).DrawFrontHStiffBx(&dom, BxC());
		EXPECT_EQ(dom.GetEttList().size() % 4, 0u);
		return dom.GetEttList().size() / 4;
	}
};

TEST_F(DrawCrossStiffTest, CrossBeamStiffenersByDepthCutAtEveryStiffener)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	pCr->m_hT = 10.0;
	// "적용": stiffeners on the brackets too.
	DM()->GetOwnGlobalOption()->SetDesignCrossBeamHStiffAtBracket(0);
	pCr->m_nHStiffUppersu = pCr->m_nHStiffLowersu = 0;
	EXPECT_EQ(Bands(), 0u);
	pCr->m_nHStiffUppersu = 1;
	const size_t nOne = Bands();
	// Cut at the splices and at the stiffeners: the brackets, the panels
	// between them; the panel before the right splice is too short here.
	EXPECT_EQ(nOne, 5u);
	pCr->m_nHStiffUppersu = 2;
	pCr->m_nHStiffLowersu = 1;
	double d[4] = {};
	ASSERT_EQ(pCr->GetHStiffUpperDistRate(d), 2);
	ASSERT_EQ(pCr->GetHStiffLowerDistRate(d + 2), 1);
	EXPECT_DOUBLE_EQ(d[0], 0.14 * pCr->m_H);
	EXPECT_DOUBLE_EQ(d[1], 0.36 * pCr->m_H);
	EXPECT_DOUBLE_EQ(d[2], 0.8 * pCr->m_H);
	EXPECT_EQ(Bands(), 3 * nOne);
	// "적용안함": the brackets stay free.
	DM()->GetOwnGlobalOption()->SetDesignCrossBeamHStiffAtBracket(1);
	EXPECT_EQ(Bands(), 3 * (nOne - 2));
}

TEST_F(DrawCrossStiffTest, AStoredStiffenerCountBeyondTwoPutsNoneOnItsSide)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->m_hT = 10.0;
	pCr->m_nHStiffUppersu = 1;
	pCr->m_nHStiffLowersu = 0;
	const size_t nOne = Bands();
	ASSERT_GT(nOne, 0u);
	// Counts the input step never offers, as a damaged file may hold them:
	// no stiffener at the web top on their side, the other side as stored.
	const struct { long nUpper, nLower; size_t nTiers; } kCases[] = {
	    {3, 1, 1}, {1, 3, 1}, {-1, 2, 2}, {2, 7, 2}, {5, -4, 0}};
	for (const auto& c : kCases)
	{
		pCr->m_nHStiffUppersu = c.nUpper;
		pCr->m_nHStiffLowersu = c.nLower;
		EXPECT_EQ(Bands(), c.nTiers * nOne) << c.nUpper << " above, " << c.nLower << " below";
	}
}

TEST_F(DrawCrossStiffTest, TheBracketStiffenerOptionIsTheDrawnProjectsOwn)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	pCr->m_hT = 10.0;
	pCr->m_nHStiffUppersu = 1;
	pCr->m_nHStiffLowersu = 0;
	DM()->GetOwnGlobalOption()->SetDesignCrossBeamHStiffAtBracket(0);
	const size_t nOn = Bands();
	DM()->GetOwnGlobalOption()->SetDesignCrossBeamHStiffAtBracket(1);
	const size_t nOff = Bands();
	ASSERT_EQ(nOff + 2, nOn);
	// A second project opened later, with the other setting, changes
	// neither figure of this one.
	for (const long nOther : {0L, 1L})
	{
		CDataManage other;
		other.GetOwnGlobalOption()->SetDesignCrossBeamHStiffAtBracket(nOther);
		ASSERT_EQ(CDataManage::GetGlobalOption(), other.GetOwnGlobalOption());
		DM()->GetOwnGlobalOption()->SetDesignCrossBeamHStiffAtBracket(0);
		EXPECT_EQ(Bands(), nOn) << "other project's setting " << nOther;
		DM()->GetOwnGlobalOption()->SetDesignCrossBeamHStiffAtBracket(1);
		EXPECT_EQ(Bands(), nOff) << "other project's setting " << nOther;
	}
}

TEST_F(DrawCrossStiffTest, TheTrimmedBeamKeepsTheLeftGirderSide)
{
	CDavaro dom;
	CVelmoDrawCross(DM()).DrawTrimCRBeamOnBx(&dom, BxC());
	CDPoint A[10];
	Girder(0)->GetHunchXyDom(BxC(), A, 1, 0, 0);
	const double xCut = (A[1].x + A[2].x) / 2.0 + Bridge()->m_dWidthBindConc / 2.0 + 10.0 * dom.GetScaleDim();
	const auto rows = Rows(dom);
	ASSERT_FALSE(rows.empty());
	size_t nOutline = 0;
	for (const EntityRow& r : rows)
	{
		if (r.sLayer != "OUTLINE")
			continue;
		++nOutline;
		for (const CDPoint& p : r.pts)
			EXPECT_LE(p.x, xCut + 1e-6);
	}
	EXPECT_GT(nOutline, 10u);
	// The girder on the left is kept.
	EXPECT_GT(CountLine(rows, CDPoint(A[1].x, A[1].y), CDPoint(A[2].x, A[2].y), 1e3), 0u);
}

TEST_F(DrawCrossStiffTest, GussetPlatesEdgeOn)
{
	CVelmoDrawCross draw(DM());
	// The gusset at the cross beam of girder 1 (cross members on both sides).
	CPlateBasicIndex* pGuBx = plan_members::GussetAtSta(CrossAt(1, kCrossSta), kCrossSta);
	ASSERT_NE(pGuBx, nullptr);
	CHBracingGusset* pGu = pGuBx->GetHBracingGusset();
	pGu->m_dT = 10.0;
	pGu->m_dPlateLength[0] = 300.0;
	pGu->m_dPlateLength[1] = 250.0;
	// Real on both sides: two plates; the dimensions stand on the
	// next-girder side (sR).
	pGu->m_nMatch[0] = pGu->m_nMatch[2] = 1;
	CDavaro both;
	draw.DrawFrontHGussetSplice(&both, pGuBx, 0);
	EXPECT_EQ(RowsOfKind(Rows(both), ETT_LINE).size(), 8u);
	CDavaro dims;
	draw.DrawFrontHGussetSplice(&dims, pGuBx, 1);
	std::set<std::string> t;
	for (const EntityRow& r : Rows(dims))
		if (!r.sText.empty())
			t.insert(r.sText);
	EXPECT_TRUE(t.count("vH") && t.count("vT"));
	EXPECT_TRUE(t.count(CProgramSettingMng::Comma(250.0).GetString()));
	EXPECT_FALSE(t.count(CProgramSettingMng::Comma(300.0).GetString()));
	// Real on side 1 only: the next-girder plate alone.
	for (int k = 0; k < 4; ++k)
		pGu->m_nMatch[k] = k == 2 ? 1 : 0;
	CDavaro next;
	draw.DrawFrontHGussetSplice(&next, pGuBx, 0);
	EXPECT_EQ(next.GetEttList().size(), 4u);
	// Real on side 0 only: the previous-girder plate is the one dimensioned,
	// never the next-girder extent of a plate that is not there.
	for (int k = 0; k < 4; ++k)
		pGu->m_nMatch[k] = k == 0 ? 1 : 0;
	CDavaro prev;
	draw.DrawFrontHGussetSplice(&prev, pGuBx, 1);
	std::set<std::string> tp;
	for (const EntityRow& r : Rows(prev))
		if (!r.sText.empty())
			tp.insert(r.sText);
	EXPECT_TRUE(tp.count(CProgramSettingMng::Comma(300.0).GetString()));
	EXPECT_FALSE(tp.count(CProgramSettingMng::Comma(250.0).GetString()));
	// Real on neither side: no plate and no dimension.
	for (int k = 0; k < 4; ++k)
		pGu->m_nMatch[k] = 0;
	CDavaro bare;
	draw.DrawFrontHGussetSplice(&bare, pGuBx, 1);
	EXPECT_TRUE(bare.GetEttList().empty());
	// A Bx without a gusset draws nothing.
	CDavaro none;
	draw.DrawFrontHGussetSplice(&none, BxC(), 1);
	EXPECT_TRUE(none.GetEttList().empty());
	// Nor does an input figure for a gusset index without a Bx.
	CDavaro input;
	draw.DrawInputHBracingFront(&input, Girder(0), 999);
	EXPECT_TRUE(input.GetEttList().empty());
}

TEST_F(DrawCrossStiffTest, ASkewedGussetPlateIsDimensionedAsDrawn)
{
	// The plate's extent is measured along the cross beam: across the
	// girders, where the front view draws it, it spans the extent times the
	// skew sine, and its chain says so with the extent in parentheses.
	CPlateBasicIndex* pGuBx = plan_members::GussetAtSta(CrossAt(1, kCrossSta), kCrossSta);
	ASSERT_NE(pGuBx, nullptr);
	CHBracingGusset* pGu = pGuBx->GetHBracingGusset();
	pGu->m_dT = 10.0;
	pGu->m_dPlateLength[0] = 0.0;
	pGu->m_dPlateLength[1] = 250.0;
	for (int k = 0; k < 4; ++k)
		pGu->m_nMatch[k] = k == 2 ? 1 : 0;
	CPlateBasicIndex* pRight = CrossAt(1, kCrossSta)->GetBxMatchByCrossBeam(Girder(2), TRUE);
	ASSERT_NE(pRight, nullptr);
	pRight->SetStation(pRight->GetStation() + 1500.0);
	CPlateBasicIndex* pBx2 = Girder(1)->GetBxByStation(pGuBx->GetStation(), BX_CROSSBEAM_VBRACING);
	const CDPoint a = Girder(1)->GetLine()->GetAngleAzimuth(pBx2->GetStation());
	const CDPoint sv = pBx2->GetAngleSectionCrossVBracing();
	const double k = std::fabs(sv.y * a.x - a.y * sv.x);
	ASSERT_LT(k, 0.99);
	CVelmoDrawCross draw(DM());
	CDavaro plate, dims;
	draw.DrawFrontHGussetSplice(&plate, pGuBx, 0);
	draw.DrawFrontHGussetSplice(&dims, pGuBx, 1);
	double x0 = 1e300, x1 = -1e300;
	for (const EntityRow& r : RowsOfKind(Rows(plate), ETT_LINE))
		for (const CDPoint& p : r.pts)
			x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
	const std::string sText = std::string(CProgramSettingMng::Comma(250.0 * k).GetString()) + "(" +
	                          CProgramSettingMng::Comma(250.0).GetString() + ")";
	bool bFound = false;
	for (const EntityRow& r : Rows(dims))
		if (r.sText == sText)
		{
			bFound = true;
			EXPECT_NEAR(r.pts[0].x, (x0 + x1) / 2.0, 1.0);
		}
	EXPECT_TRUE(bFound) << sText;
}
}  // namespace

namespace
{
TEST_F(DrawCrossStiffTest, TheInputFigureStandsOnTheOrigin)
{
	CVelmoDrawCross draw(DM());
	// The gusset at the second cross member of girder 1.
	long nGusset = -1;
	for (long i = 0; i < Girder(1)->m_HGussetArr.GetSize(); ++i)
		if (Girder(1)->m_HGussetArr.GetAt(i)->GetBx() &&
		    Girder(1)->m_HGussetArr.GetAt(i)->GetBx()->GetStation() == kCrossSta)
			nGusset = i;
	ASSERT_GE(nGusset, 0);
	ASSERT_GE(Girder(1)->GetBracingPosByHBrGussetPos(nGusset), 0);
	CDavaro dom;
	draw.DrawInputHBracingFront(&dom, Girder(1), nGusset);
	ASSERT_FALSE(dom.GetEttList().empty());
	dom.SetCalcExtRect();
	const CDRect r = dom.GetExtRect();
	// Centred on 100 x its scale 20, the extent's bottom field (the
	// library's largest y) on y = 0.
	EXPECT_NEAR((r.left + r.right) / 2.0, 2000.0, 1e-6);
	EXPECT_NEAR(r.bottom, 0.0, 1e-6);
}
}  // namespace
