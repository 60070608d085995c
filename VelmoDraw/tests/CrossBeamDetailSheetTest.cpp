// The cross-beam detail sheet on the cross-member drawer's bridge: the two
// lists, paging and titles, the summary page's dimension table, the layout
// of both detail pages, the stop between parts and the DXF of every page.
#include "VelmoDraw/steel/CrossBeamDetailPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixture.h"
#include "VelmoData/crossmember/PlateFactChain.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>
#include <Trasso/LineInfo.h>
#include <Trasso/Slop.h>

#include <Davaro/Davaro.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cross_sheet_test
{
CCrossBeamDetailPage* FindSheet(CVelmoDrawStd& std)
{
	CDrawPageMng* pMng = std.GetPageManage();
	for (long i = 0; i < 18; ++i)
		if (auto* p = dynamic_cast<CCrossBeamDetailPage*>(pMng->GetPage(i)))
			return p;
	return nullptr;
}

struct CRecordSink : public CDrawProgressSink
{
	CDrawPageMng* pMng = nullptr;
	CString sStopAt;
	std::vector<CString> arr;
	std::vector<double> pct;
	void OnProgress(const CString& s, double d) override
	{
		arr.push_back(s);
		pct.push_back(d);
		if (!sStopAt.IsEmpty() && s.Find(sStopAt) == 0)
			pMng->RequestStop();
	}
};
} // namespace cross_sheet_test

using namespace cross_sheet_test;

class CrossBeamDetailSheet : public velmo_test::CCrossFixture
{
protected:
	void SetUp() override
	{
		CCrossFixture::SetUp();
		m_pStd = std::make_unique<CVelmoDrawStd>(DM());
		m_pStd->GetPageManage()->InitPage();
	}
	CCrossBeamDetailPage* Sheet() { return FindSheet(*m_pStd); }
	CSheetOptions& O() { return m_pStd->m_Options; }
	long First() { return Sheet()->GetSttPage() + 1; }
	// Page nPage of the sheet (from 1) drawn through the page manager.
	COutMovePoint* Draw(long nPage)
	{
		CDrawPageMng* pMng = m_pStd->GetPageManage();
		pMng->InitPage();
		const long p = First() + nPage - 1;
		EXPECT_TRUE(pMng->DrawPage(p)) << p << " " << (LPCTSTR)pMng->GetLastFailure();
		return m_pStd->GetMovePoint(p);
	}
	std::unique_ptr<CVelmoDrawStd> m_pStd;
};

TEST_F(CrossBeamDetailSheet, ThePositionListTakesTheCrossBeamsOfGirderZeroSupportsFirstAndNoBracing)
{
	ASSERT_NE(Sheet(), nullptr);
	Sheet()->CalcPageCount();
	const CObArray& L = Sheet()->m_arrCRBeamSection;
	ASSERT_EQ(L.GetSize(), 6);
	const double kSta[6] = {10000, 40000, 80000, 110000, 25000, 60000};
	for (long i = 0; i < 6; ++i)
	{
		CPlateBasicIndex* pBx = static_cast<CPlateCrossBeam*>(L.GetAt(i))->GetBx();
		EXPECT_DOUBLE_EQ(pBx->GetStation(), kSta[i]) << i;
		EXPECT_EQ(pBx->GetNumberGirder(), 0);
	}
}

TEST_F(CrossBeamDetailSheet, TheDimensionSetListKeepsOneOfEachKindOrOnePerGirderLine)
{
	O().m_nCrossBeamType = 0;
	Sheet()->CalcPageCount();
	const long nOne = (long)Sheet()->m_arrCRBeamJewon.GetSize();
	ASSERT_GT(nOne, 0);
	for (long i = 0; i < nOne; ++i)
		EXPECT_EQ(static_cast<CPlateCrossBeam*>(Sheet()->m_arrCRBeamJewon.GetAt(i))->GetBx()->GetNumberGirder(), 0);
	// Supports first.
	BOOL bOthers = FALSE;
	for (long i = 0; i < nOne; ++i)
	{
		const BOOL bJijum = static_cast<CPlateCrossBeam*>(Sheet()->m_arrCRBeamJewon.GetAt(i))->GetBx()->IsJijum();
		if (!bJijum)
			bOthers = TRUE;
		else
			EXPECT_FALSE(bOthers) << i;
	}
	O().m_bCrossBeamAllGirder = -1;
	Sheet()->CalcPageCount();
	EXPECT_EQ(Sheet()->m_arrCRBeamJewon.GetSize(), 3 * nOne);
}

TEST_F(CrossBeamDetailSheet, PageCountsAndTitlesFollowTheSummaryAndPairSwitches)
{
	struct Case
	{
		long bSummary, bPyung, bTable, bTwo;
		int nPages;
		const char* sFirst;
	};
	const Case cases[] = {
	    {1, 1, 1, 0, 7, "가로보 치수표 (1/7)"},  {1, 1, 1, -1, 13, "가로보 치수표 (1/13)"},
	    {1, 0, 0, 0, 6, "가로보 상세도 (1/6)"},  {0, 1, 1, 0, 6, "가로보 상세도 (1/6)"},
	    {1, 0, -1, 0, 7, "가로보 치수표 (1/7)"},
	};
	for (const Case& c : cases)
	{
		O().m_bCrossBeamSummary = c.bSummary;
		O().m_bCrossBeamPyung = c.bPyung;
		O().m_bCrossBeamTable = c.bTable;
		O().m_bCrossBeamTwoDrawing = c.bTwo;
		EXPECT_EQ(Sheet()->CalcPageCount(), c.nPages);
		m_pStd->m_nCurPage = First();
		EXPECT_EQ(Sheet()->GetTitle(), c.sFirst);
	}
	// The third page of seven.
	O().m_bCrossBeamTwoDrawing = 0;
	O().m_bCrossBeamSummary = O().m_bCrossBeamPyung = O().m_bCrossBeamTable = 1;
	m_pStd->m_nCurPage = First() + 2;
	EXPECT_EQ(Sheet()->GetTitle(), "가로보 상세도 (3/7)");
	EXPECT_DOUBLE_EQ(Sheet()->GetScale(), 30.0);
	O().m_arrCrossBeamScale[0] = 0.0;
	EXPECT_DOUBLE_EQ(Sheet()->GetScale(), 30.0);
}

TEST_F(CrossBeamDetailSheet, PagesMapToBeamsAndPartSets)
{
	O().m_bCrossBeamTwoDrawing = 1;
	Sheet()->CalcPageCount();
	long nBeam = -1, nSet = -1;
	EXPECT_FALSE(Sheet()->GetBeamOfPage(1, nBeam, nSet));
	struct Row
	{
		long nPage, nBeam, nSet;
	};
	for (const Row& r : {Row{2, 0, 1}, Row{3, 0, 2}, Row{4, 1, 1}, Row{13, 5, 2}})
	{
		ASSERT_TRUE(Sheet()->GetBeamOfPage(r.nPage, nBeam, nSet)) << r.nPage;
		EXPECT_EQ(nBeam, r.nBeam) << r.nPage;
		EXPECT_EQ(nSet, r.nSet) << r.nPage;
	}
	EXPECT_FALSE(Sheet()->GetBeamOfPage(14, nBeam, nSet));
	O().m_bCrossBeamTwoDrawing = 0;
	Sheet()->CalcPageCount();
	ASSERT_TRUE(Sheet()->GetBeamOfPage(4, nBeam, nSet));
	EXPECT_EQ(nBeam, 2);
	EXPECT_EQ(nSet, 0);
}

TEST_F(CrossBeamDetailSheet, NoCrossBeamGivesNoPageEvenWithTheSummaryOn)
{
	for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
		for (CPlateBasicIndex* p : velmo_test::plan_members::CrossBx(Girder(g)))
			p->GetSection()->SetenDetType(CSection::SECDET_VBRACING);
	for (long nType : {0L, 1L})
	{
		O().m_nCrossBeamType = nType;
		EXPECT_EQ(Sheet()->CalcPageCount(), 0) << nType;
	}
}

TEST_F(CrossBeamDetailSheet, ABridgeOfOneGirderOrNoneHasNoPage)
{
	for (long nGirders : {1L, 0L})
	{
		DM()->GetBridge()->MakeGirder(nGirders);
		for (long nType : {0L, 1L})
		{
			O().m_nCrossBeamType = nType;
			EXPECT_EQ(Sheet()->CalcPageCount(), 0) << nGirders << " " << nType;
		}
	}
}

TEST_F(CrossBeamDetailSheet, DimensionTableRowsNameTheCrossMemberPositionsOfEachGirder)
{
	CCrossBeamDetailPage::DimTableRows rows;
	Sheet()->CollectDimTableRows(rows);
	// Three girder lines of six cross beams; position 6 is the vertical bracing.
	ASSERT_EQ(rows.mark.GetSize(), 18);
	const char* kMarks[6] = {"1CR01", "1CR02", "1CR03", "1CR04", "1CR05", "1CR07"};
	for (long i = 0; i < 6; ++i)
	{
		EXPECT_EQ(rows.mark[i], kMarks[i]) << i;
		EXPECT_EQ(rows.group[i], "CR1");
	}
	EXPECT_EQ(rows.mark[6], "2CR01");
	EXPECT_EQ(rows.group[17], "CR3");
	EXPECT_EQ(rows.slope[0].Right(2), " %");
}

// The superelevation of a row is the road's cross slope on the side of the
// row's girder, in percent, read from the row's girder toward the next one
// as the beam's slope is: the left side's slope falling away from the
// centre (-2 %) rises to the right (+2 %).
TEST_F(CrossBeamDetailSheet, DimensionTableRowsTakeTheCrossSlopeOnTheirGirdersSide)
{
	CLineInfo* pRoad = Bridge()->m_pCRGirder->GetLine();
	ASSERT_NE(pRoad, nullptr);
	pRoad->SetLSlopsu(0);
	pRoad->SetRSlopsu(0);
	pRoad->InsertLSlop(0, CSlop(-1e6, -0.02));
	pRoad->InsertRSlop(0, CSlop(-1e6, 0.035));
	CCrossBeamDetailPage::DimTableRows rows;
	Sheet()->CollectDimTableRows(rows);
	ASSERT_EQ(rows.mark.GetSize(), 18);
	long nLeft = 0, nRight = 0;
	for (long i = 0; i < 18; ++i)
	{
		const long g0 = i / 6;
		const double x = Girder(g0)->m_dGirderCenter;
		(x < 0 ? nLeft : nRight) += 1;
		EXPECT_EQ(rows.slope[i], x < 0 ? CString("2.00 %") : CString("3.50 %")) << i << " at " << x;
	}
	// Rows on both sides of the road line, so that both slopes are read.
	EXPECT_GT(nLeft, 0);
	EXPECT_GT(nRight, 0);
}

// The cross-beam slope is the beam's own, between its two girders along its
// line: the rise between its ends at the girder webs over its plan length
// between them.  The beams of the third cross-member line laid on a skewed
// line (0.6, 0.8) to the girders run 1 / 0.8 times longer between the same
// two girders for the same rise, so their slope is 0.8 times the square
// beams'; H is the rise across W either way.
TEST_F(CrossBeamDetailSheet, TheCrossBeamSlopeRunsAlongTheBeamOnASkewedSupport)
{
	CLineInfo* pRoad = Bridge()->m_pCRGirder->GetLine();
	ASSERT_NE(pRoad, nullptr);
	pRoad->SetLSlopsu(0);
	pRoad->SetRSlopsu(0);
	pRoad->InsertLSlop(0, CSlop(-1e6, 0.04));
	pRoad->InsertRSlop(0, CSlop(-1e6, -0.04));
	for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
	{
		CPlateBasicIndex* pBx = velmo_test::plan_members::CrossBx(Girder(g))[2];
		pBx->SetStation(pBx->GetStation() + Girder(g)->m_dGirderCenter * 0.6 / 0.8);
		pBx->SetAngle(CDPoint(0.6, 0.8));
	}
	CCrossBeamDetailPage::DimTableRows rows;
	Sheet()->CollectDimTableRows(rows);
	ASSERT_EQ(rows.mark.GetSize(), 18);
	long nSkewed = 0;
	for (long i = 0; i < 18; ++i)
	{
		const long g0 = i / 6;
		const long t = std::atol((LPCTSTR)rows.mark[i].Mid(3));
		const std::vector<CPlateBasicIndex*> bx = velmo_test::plan_members::CrossBx(Girder(g0));
		ASSERT_LE(t, (long)bx.size()) << i;
		CPlateBasicIndex* pBx = bx[t - 1];
		const CPlateCrossBeam* pCr = pBx->GetSection()->GetCrossBeam();
		CDPoint xy[10], ptL, ptR;
		pCr->GetCrossXyDom(xy);
		pCr->GetXyBaseLR(ptL, ptR);
		const double dRise = xy[9].y - xy[8].y;
		const double dRun = (ptR - ptL).GetLength();
		const double dOffset = Girder(g0 + 1)->m_dGirderCenter - Girder(g0)->m_dGirderCenter;
		const bool bSkewed = std::fabs(pBx->GetAngle().y - 1.0) > 1e-6;
		nSkewed += bSkewed ? 1 : 0;
		// The plan length between the web faces: the offset less a web,
		// along the skew.
		EXPECT_NEAR(dRun * (bSkewed ? 0.8 : 1.0), dOffset, 20.0) << (LPCTSTR)rows.mark[i];
		CString s;
		s.Format("%.2f %%", 100.0 * dRise / dRun);
		EXPECT_EQ(rows.beamSlope[i], s) << (LPCTSTR)rows.mark[i];
		s.Format("%.2f", dRise);
		EXPECT_EQ(rows.h[i], s) << (LPCTSTR)rows.mark[i];
		if (bSkewed)
		{
			EXPECT_GT(std::fabs(dRise / dRun), 0.01) << "a slope that the skew shows on";
		}
	}
	EXPECT_EQ(nSkewed, 3) << "one skewed cross beam in each bay";
}

// On a road falling 3 % to the right over its whole width every row reads
// the same way round: the superelevation -3.00 %, the beam's slope the road's
// over its girders' web faces (a little steeper than 3 % for the web
// thickness, never the steeper run between the bracket joints), and H / W
// that slope.  The beams of one line are flush with the girder tops: they
// start at the flange edges, where the run between the joints is shorter
// still by the flange widths.
TEST_F(CrossBeamDetailSheet, EveryRowReadsTheRoadsCrossFallTheBeamsSlopeAndHOverWTheSameWay)
{
	CLineInfo* pRoad = Bridge()->m_pCRGirder->GetLine();
	ASSERT_NE(pRoad, nullptr);
	pRoad->SetLSlopsu(0);
	pRoad->SetRSlopsu(0);
	pRoad->InsertLSlop(0, CSlop(-1e6, 0.03));
	pRoad->InsertRSlop(0, CSlop(-1e6, -0.03));
	for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
		if (CPlateCrossBeam* pCr = velmo_test::plan_members::CrossBx(Girder(g))[1]->GetSection()->GetCrossBeam())
			pCr->m_LH = pCr->m_RH = 0.0;
	CCrossBeamDetailPage::DimTableRows rows;
	Sheet()->CollectDimTableRows(rows);
	ASSERT_EQ(rows.mark.GetSize(), 18);
	for (long i = 0; i < 18; ++i)
	{
		const CString sMark = rows.mark[i];
		EXPECT_EQ(rows.slope[i], "-3.00 %") << (LPCTSTR)sMark;
		const double dBeam = std::atof((LPCTSTR)rows.beamSlope[i]);
		EXPECT_LT(dBeam, -3.0) << (LPCTSTR)sMark;
		EXPECT_GT(dBeam, -3.05) << (LPCTSTR)sMark;
		const double dW = std::atof((LPCTSTR)rows.w[i]);
		const double dH = std::atof((LPCTSTR)rows.h[i]);
		ASSERT_GT(dW, 0.0) << (LPCTSTR)sMark;
		CString s;
		s.Format("%.2f %%", 100.0 * dH / dW);
		EXPECT_EQ(rows.beamSlope[i], s) << (LPCTSTR)sMark;
	}
}

// The fixture's 18 rows in tables of the option's rows: three tables of
// 160 mm stand side by side from x = 150 mm before the right frame, and the
// tables past it go on over further summary pages, each page numbering its
// tables from 110 again and titling them.
TEST_F(CrossBeamDetailSheet, DimensionTablesSplitByRowsAndGoOnOverFurtherSummaryPages)
{
	struct Case
	{
		long nRows;
		std::vector<long> nTablesOfPage;
	};
	const Case cases[] = {
	    {20, {1}},
	    {4, {3, 2}},
	    {1, {3, 3, 3, 3, 3, 3}},
	    {0, {3, 3, 3, 3, 3, 3}},
	};
	O().m_bCrossBeamPyung = 0;
	const double s = Sheet()->GetScale();
	for (const Case& c : cases)
	{
		O().m_nCrossBeamDimTableColumns = c.nRows;
		const long nDetail = 6;
		EXPECT_EQ(Sheet()->CalcPageCount(), (long)c.nTablesOfPage.size() + nDetail) << c.nRows;
		ASSERT_EQ(Sheet()->GetSummaryPageCount(), (long)c.nTablesOfPage.size()) << c.nRows;
		for (size_t k = 0; k < c.nTablesOfPage.size(); ++k)
		{
			COutMovePoint* pMove = Draw((long)k + 1);
			std::vector<long> got, want;
			long nTitle = 0;
			for (const OUT_MOVE_PART& part : pMove->GetParts())
			{
				if (part.m_nID == 120)
					++nTitle;
				else if ((part.m_nID >= 110 && part.m_nID < 120) || (part.m_nID >= 1000 && part.m_nID < 1100))
				{
					got.push_back(part.m_nID);
					EXPECT_NEAR(part.m_rtExt.left, (150 + 190 * (part.m_nID - 110)) * s, 1e-6) << c.nRows;
				}
			}
			for (long t = 0; t < c.nTablesOfPage[k]; ++t)
				want.push_back(110 + t);
			std::sort(got.begin(), got.end());
			EXPECT_EQ(got, want) << c.nRows << " page " << k + 1;
			EXPECT_EQ(nTitle, 1) << c.nRows;
			EXPECT_EQ(pMove->FindPart(220), nullptr);
			m_pStd->m_nCurPage = First() + (long)k;
			CString sTitle;
			sTitle.Format("가로보 치수표 (%d/%d)", (int)k + 1, (int)(c.nTablesOfPage.size() + nDetail));
			EXPECT_EQ(Sheet()->GetTitle(), sTitle);
		}
	}
	// The page after the summary pages is the first cross beam's.
	long nBeam = -1, nSet = -1;
	ASSERT_TRUE(Sheet()->GetBeamOfPage(7, nBeam, nSet));
	EXPECT_EQ(nBeam, 0);
	// More rows than stand between the tables' top (250 mm) and the title
	// block (50 mm): 24 rows under the header at most.
	O().m_nCrossBeamDimTableColumns = 40;
	EXPECT_EQ(Sheet()->DimTableRowsPerTable(), 24);
}

TEST_F(CrossBeamDetailSheet, TheSummaryPageShowsTheLocationPlanWithItsTitle)
{
	COutMovePoint* pMove = Draw(1);
	for (long id : {220L, 221L, 110L, 120L})
		EXPECT_NE(pMove->FindPart(id), nullptr) << id;
	EXPECT_EQ(pMove->FindPart(160), nullptr);
}

TEST_F(CrossBeamDetailSheet, ThePageByPositionPlacesItsViewsDetailsAndTable)
{
	// Page 2: the first support cross beam (both brackets), all parts.
	COutMovePoint* pMove = Draw(2);
	for (long id : {140L, 141L, 160L, 161L, 150L, 151L, 175L, 176L, 177L, 178L, 30L, 40L, 60L, 70L, 210L, 211L, 110L})
		EXPECT_NE(pMove->FindPart(id), nullptr) << id;
	// With the reinforcing plate: details 1 to 4, the joints second and last.
	const char* kNames[4] = {"상세도 1", "상세도 2", "상세도 3", "상세도 4"};
	const long kIds[4] = {175, 205, 177, 207};
	for (long i = 0; i < 4; ++i)
	{
		ASSERT_NE(pMove->FindPart(kIds[i]), nullptr) << i;
		EXPECT_EQ(pMove->FindPart(kIds[i])->m_sName, kNames[i]);
	}
	const double S = Sheet()->GetScale();
	const OUT_MOVE_PART* pPlan = pMove->FindPart(140);
	EXPECT_NEAR(pPlan->m_rtExt.left, 30 * S, 1e-6);
	// Detail 1 stands 20·S right of the upper plan, level with its top.
	const OUT_MOVE_PART* pD1 = pMove->FindPart(175);
	EXPECT_NEAR(pD1->m_rtExt.left, pPlan->m_rtExt.right + 20 * S, 1e-6);
	EXPECT_NEAR(pD1->m_rtExt.bottom, pPlan->m_rtExt.bottom, 1e-6);
	// The front view 40·S under the upper plan.
	EXPECT_NEAR(pMove->FindPart(160)->m_rtExt.bottom, pPlan->m_rtExt.top - 40 * S, 1e-6);

	// Without the reinforcing plate: details 1 and 2 only.
	for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
		for (CPlateBasicIndex* p : velmo_test::plan_members::CrossBx(Girder(g)))
			if (CPlateCrossBeam* pCr = p->GetSection()->GetCrossBeam())
				pCr->m_bBracketBoard = 0;
	pMove = Draw(2);
	EXPECT_EQ(pMove->FindPart(205), nullptr);
	EXPECT_EQ(pMove->FindPart(207), nullptr);
	ASSERT_NE(pMove->FindPart(177), nullptr);
	EXPECT_EQ(pMove->FindPart(177)->m_sName, "상세도 2");
	EXPECT_EQ(pMove->FindPart(90), nullptr);
}

TEST_F(CrossBeamDetailSheet, PartSetsSplitThePageByPosition)
{
	O().m_bCrossBeamTwoDrawing = 1;
	COutMovePoint* p1 = Draw(2);
	for (long id : {140L, 160L, 150L})
		EXPECT_NE(p1->FindPart(id), nullptr) << id;
	EXPECT_EQ(p1->FindPart(175), nullptr);
	COutMovePoint* p2 = Draw(3);
	EXPECT_EQ(p2->FindPart(140), nullptr);
	const OUT_MOVE_PART* pD1 = p2->FindPart(175);
	ASSERT_NE(pD1, nullptr);
	EXPECT_NEAR(pD1->m_rtExt.left, 30 * Sheet()->GetScale(), 1e-6);
}

namespace cross_sheet_test
{
// Two placed parts cover a common area (touching edges do not count).
bool Overlap(const OUT_MOVE_PART* a, const OUT_MOVE_PART* b)
{
	const double e = 1e-6;
	return a->m_rtExt.left < b->m_rtExt.right - e && b->m_rtExt.left < a->m_rtExt.right - e &&
	       a->m_rtExt.top < b->m_rtExt.bottom - e && b->m_rtExt.top < a->m_rtExt.bottom - e;
}

// Part b stands dGap right of part a, their bottoms level: how both detail
// pages set a part beside the one before it.
::testing::AssertionResult Beside(const OUT_MOVE_PART* a, const OUT_MOVE_PART* b, double dGap)
{
	if (a == nullptr || b == nullptr)
		return ::testing::AssertionFailure() << "a part is not drawn";
	const double dLeft = b->m_rtExt.left - (a->m_rtExt.right + dGap);
	const double dBottom = b->m_rtExt.bottom - a->m_rtExt.bottom;
	if (std::fabs(dLeft) <= 1e-6 && std::fabs(dBottom) <= 1e-6)
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure() << "left off by " << dLeft << ", bottom off by " << dBottom;
}

using Parts = std::map<long, const OUT_MOVE_PART*>;

// The parts nIds of a drawn page by their ids; fails on the first one not drawn.
::testing::AssertionResult Drawn(COutMovePoint* pMove, std::initializer_list<long> nIds, Parts& parts)
{
	for (long nId : nIds)
		if ((parts[nId] = pMove->FindPart(nId)) == nullptr)
			return ::testing::AssertionFailure() << "part " << nId << " is not drawn";
	return ::testing::AssertionSuccess();
}
} // namespace cross_sheet_test

TEST_F(CrossBeamDetailSheet, TheLowerRowOfThePageByPositionStandsUnderTheDetails)
{
	const double S = Sheet()->GetScale();
	auto row = [&](COutMovePoint* pMove, std::vector<long> ids) {
		for (size_t i = 0; i < ids.size(); ++i)
		{
			const OUT_MOVE_PART* p = pMove->FindPart(ids[i]);
			ASSERT_NE(p, nullptr) << ids[i];
			if (i > 0)
			{
				const OUT_MOVE_PART* pPrev = pMove->FindPart(ids[i - 1]);
				EXPECT_NEAR(p->m_rtExt.left, pPrev->m_rtExt.right + 20 * S, 1e-6) << ids[i];
				EXPECT_NEAR(p->m_rtExt.bottom, pPrev->m_rtExt.bottom, 1e-6) << ids[i];
			}
		}
	};
	// With the reinforcing plate: 40·S under detail 2, the plates before the key plan.
	COutMovePoint* pMove = Draw(2);
	row(pMove, {60, 70, 90, 92, 210});
	EXPECT_NEAR(pMove->FindPart(60)->m_rtExt.left, pMove->FindPart(175)->m_rtExt.left, 1e-6);
	EXPECT_NEAR(pMove->FindPart(60)->m_rtExt.bottom, pMove->FindPart(205)->m_rtExt.top - 40 * S, 1e-6);
	// Without it: 60·S under detail 1, no plates.
	for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
		for (CPlateBasicIndex* p : velmo_test::plan_members::CrossBx(Girder(g)))
			if (CPlateCrossBeam* pCr = p->GetSection()->GetCrossBeam())
				pCr->m_bBracketBoard = 0;
	pMove = Draw(2);
	row(pMove, {60, 70, 210});
	EXPECT_NEAR(pMove->FindPart(60)->m_rtExt.bottom, pMove->FindPart(175)->m_rtExt.top - 60 * S, 1e-6);
}

// The row of the lower parts runs to the right under the detail columns
// and the bracket column: with the details drawn smaller the bracket column
// reaches further down than the first detail, and the row then stands 40·S
// under the lowest bracket, clear of every part of the columns; with or
// without the reinforcing plate's details.
TEST_F(CrossBeamDetailSheet, TheLowerRowStandsUnderABracketColumnThatReachesFurtherDown)
{
	const double S = Sheet()->GetScale();
	O().m_arrCrossBeamScale[3] = O().m_arrCrossBeamScale[5] = 60.0;
	const std::vector<long> kColumns = {175, 176, 205, 206, 177, 178, 207, 208, 30, 31, 40, 41};
	const std::vector<long> kRow = {60, 61, 70, 71, 90, 91, 92, 93, 210, 211};
	for (long bBoard : {1L, 0L})
	{
		SCOPED_TRACE(bBoard);
		for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
			for (CPlateBasicIndex* p : velmo_test::plan_members::CrossBx(Girder(g)))
				if (CPlateCrossBeam* pCr = p->GetSection()->GetCrossBeam())
					pCr->m_bBracketBoard = bBoard;
		COutMovePoint* pMove = Draw(2);
		const OUT_MOVE_PART* pLower = pMove->FindPart(40);
		const OUT_MOVE_PART* pDetail = pMove->FindPart(bBoard ? 205 : 175);
		const OUT_MOVE_PART* pRow = pMove->FindPart(60);
		const OUT_MOVE_PART* pKey = pMove->FindPart(210);
		ASSERT_TRUE(pLower && pDetail && pRow && pKey);
		ASSERT_LT(pLower->m_rtExt.top, pDetail->m_rtExt.top - 40 * S) << "the brackets reach below the details";
		ASSERT_GT(pKey->m_rtExt.right, pLower->m_rtExt.left) << "the key plan runs under the brackets";
		EXPECT_NEAR(pRow->m_rtExt.bottom, pLower->m_rtExt.top - 40 * S, 1e-6);
		EXPECT_NEAR(pKey->m_rtExt.bottom, pRow->m_rtExt.bottom, 1e-6);
		for (long a : kRow)
			for (long b : kColumns)
			{
				const OUT_MOVE_PART* pa = pMove->FindPart(a);
				const OUT_MOVE_PART* pb = pMove->FindPart(b);
				if (pa == nullptr || pb == nullptr)
					continue;
				const CDRect& ra = pa->m_rtExt;
				const CDRect& rb = pb->m_rtExt;
				EXPECT_TRUE(std::min(ra.right, rb.right) <= std::max(ra.left, rb.left) ||
				            std::min(ra.bottom, rb.bottom) <= std::max(ra.top, rb.top))
				    << a << " lies over " << b;
			}
	}
}

TEST_F(CrossBeamDetailSheet, ThePageByPositionPlacesThePartsOfAMissingViewOrDetailApart)
{
	const double S = Sheet()->GetScale();
	const std::vector<long> parts = {140, 160, 150, 175, 205, 177, 207, 30, 40, 60, 70, 90, 92, 210};
	auto apart = [&](COutMovePoint* pMove) {
		for (size_t i = 0; i < parts.size(); ++i)
			for (size_t j = i + 1; j < parts.size(); ++j)
			{
				const OUT_MOVE_PART* a = pMove->FindPart(parts[i]);
				const OUT_MOVE_PART* b = pMove->FindPart(parts[j]);
				if (a != nullptr && b != nullptr)
				{
					EXPECT_FALSE(Overlap(a, b)) << parts[i] << " " << parts[j];
				}
			}
	};
	apart(Draw(2));
	// No upper plan: the front view takes the top of the first column, the
	// details start right of the widest view.
	O().m_bCrossBeamPlanUpper = 0;
	COutMovePoint* pMove = Draw(2);
	const OUT_MOVE_PART* pFront = pMove->FindPart(160);
	const OUT_MOVE_PART* pD1 = pMove->FindPart(175);
	ASSERT_NE(pFront, nullptr);
	ASSERT_NE(pD1, nullptr);
	EXPECT_NEAR(pFront->m_rtExt.bottom, pD1->m_rtExt.bottom, 1e-6);
	const double wViews = std::max(pFront->m_rtExt.right, pMove->FindPart(150)->m_rtExt.right);
	EXPECT_NEAR(pD1->m_rtExt.left, wViews + 20 * S, 1e-6);
	apart(pMove);

	// No details: the brackets stand where detail 1 would, the row under them.
	O().m_bCrossBeamPlanUpper = 1;
	O().m_bCrossBeamSangse = 0;
	pMove = Draw(2);
	Parts p;
	ASSERT_TRUE(Drawn(pMove, {140, 30, 40}, p));
	const OUT_MOVE_PART *pUp = p[30], *pLow = p[40];
	EXPECT_TRUE(Beside(p[140], pUp, 20 * S));
	ASSERT_NE(pMove->FindPart(60), nullptr);
	EXPECT_NEAR(pMove->FindPart(60)->m_rtExt.left, pUp->m_rtExt.left, 1e-6);
	EXPECT_NEAR(pMove->FindPart(60)->m_rtExt.bottom, pLow->m_rtExt.top - 40 * S, 1e-6);
	apart(pMove);

	// Neither details nor brackets: the row starts where detail 1 would.
	O().m_bCrossBeamGassetUpperDetail = O().m_bCrossBeamGassetLowerDetail = 0;
	pMove = Draw(2);
	ASSERT_NE(pMove->FindPart(60), nullptr);
	EXPECT_TRUE(Beside(pMove->FindPart(140), pMove->FindPart(60), 20 * S));
	apart(pMove);
}

TEST_F(CrossBeamDetailSheet, ThePageByDimensionSetPlacesItsParts)
{
	O().m_nCrossBeamType = 0;
	COutMovePoint* pMove = Draw(2);
	for (long id : {20L, 21L, 10L, 11L, 110L})
		EXPECT_NE(pMove->FindPart(id), nullptr) << id;
	const double S = Sheet()->GetScale();
	const OUT_MOVE_PART* pPlan = pMove->FindPart(20);
	EXPECT_NEAR(pPlan->m_rtExt.left, 100 * S, 1e-6);
	EXPECT_NEAR(pMove->FindPart(10)->m_rtExt.bottom, pPlan->m_rtExt.top - 50 * S, 1e-6);
	// With brackets: both bracket details in the second column, 50·S right of
	// the plan, the joint details in the third.
	Parts p;
	ASSERT_TRUE(Drawn(pMove, {30, 40, 190}, p));
	const OUT_MOVE_PART *pUp = p[30], *pLow = p[40], *pJoint = p[190];
	EXPECT_TRUE(Beside(pPlan, pUp, 50 * S));
	EXPECT_NEAR(pLow->m_rtExt.left, pUp->m_rtExt.left, 1e-6);
	EXPECT_NEAR(pLow->m_rtExt.bottom, pUp->m_rtExt.top - 70 * S, 1e-6);
	EXPECT_NEAR(pJoint->m_rtExt.left, pUp->m_rtExt.right + 50 * S, 1e-6);
	EXPECT_NEAR(pJoint->m_rtExt.bottom, pPlan->m_rtExt.bottom, 1e-6);
	O().m_bCrossBeamBM = 0;
	EXPECT_EQ(Draw(2)->FindPart(110), nullptr);
}

// A cross beam bolted at both ends (no brackets) but with the bracket
// reinforcing plates: the joint details head the second column, the
// stiffener detail stands under the right joint, and the two plates and the
// slab anchor follow it in one row.
TEST_F(CrossBeamDetailSheet, WithoutBracketsTheJointsHeadTheSecondColumn)
{
	O().m_nCrossBeamType = 0;
	for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
		for (CPlateBasicIndex* p : velmo_test::plan_members::CrossBx(Girder(g)))
			if (CPlateCrossBeam* pCr = p->GetSection()->GetCrossBeam())
			{
				pCr->m_bBracketLeft = pCr->m_bBracketRight = 0;
				pCr->m_bBracketBoard = 1;
			}
	COutMovePoint* pMove = Draw(2);
	const double S = Sheet()->GetScale();
	EXPECT_EQ(pMove->FindPart(30), nullptr);
	EXPECT_EQ(pMove->FindPart(40), nullptr);
	Parts p;
	ASSERT_TRUE(Drawn(pMove, {20, 190, 192, 60, 90, 92, 70}, p));
	EXPECT_TRUE(Beside(p[20], p[190], 50 * S));
	EXPECT_NEAR(p[192]->m_rtExt.left, p[190]->m_rtExt.left, 1e-6);
	EXPECT_NEAR(p[192]->m_rtExt.bottom, p[190]->m_rtExt.top - 50 * S, 1e-6);
	EXPECT_NEAR(p[60]->m_rtExt.left, p[192]->m_rtExt.left, 1e-6);
	EXPECT_NEAR(p[60]->m_rtExt.bottom, p[192]->m_rtExt.top - 50 * S, 1e-6);
	EXPECT_TRUE(Beside(p[60], p[90], 70 * S));
	EXPECT_TRUE(Beside(p[90], p[92], 70 * S));
	EXPECT_TRUE(Beside(p[92], p[70], 70 * S));
}

// Each detail on either page kind is drawn at the scale of the option row
// that names it (entries 5 to 12: "단면별 타입 브라켓 상세 ", "브라켓 상부
// 상세", "브라켓 하부 상세", "브라켓 보강재", "수직보강재 상세", "수평보강재
// 상세", "슬래브 앵커 상세", "브라켓 보강판 상세"), and its title's scale
// line says so.
TEST_F(CrossBeamDetailSheet, EveryDetailTakesTheScaleOfTheOptionRowNamedLikeIt)
{
	for (int k = 5; k <= 12; ++k)
		O().m_arrCrossBeamScale[(size_t)k] = 20.0 + k;
	struct TITLE
	{
		long nTitle;
		int nEntry;
	};
	// Bracket upper and lower, vertical stiffener, slab anchor, both bracket
	// plates; the reinforcing-plate joints under their ids on each page kind.
	const std::vector<TITLE> kCommon = {{31, 6}, {41, 7}, {61, 9}, {71, 11}, {91, 12}, {93, 12}};
	for (long nType : {0L, 1L})
	{
		O().m_nCrossBeamType = nType;
		std::vector<TITLE> titles = kCommon;
		if (nType == 0)
			titles.insert(titles.end(), {{191, 5}, {193, 5}});
		else
			titles.insert(titles.end(), {{206, 5}, {208, 5}});
		COutMovePoint* pMove = Draw(2);
		const std::vector<velmo_test::EntityRow> rows = velmo_test::ListEntities(*m_pStd->GetDavaro(First() + 1));
		long nChecked = 0;
		for (const TITLE& t : titles)
		{
			const OUT_MOVE_PART* pPart = pMove->FindPart(t.nTitle);
			if (pPart == nullptr)
				continue;
			const CDRect& r = pPart->m_rtExt;
			std::vector<std::string> lines;
			for (const velmo_test::EntityRow& e : rows)
				if (e.sText.rfind("S = 1 : ", 0) == 0 && e.pts.size() == 1 && e.pts[0].x >= r.left - 1e-6 &&
				    e.pts[0].x <= r.right + 1e-6 && e.pts[0].y >= r.top - 1e-6 && e.pts[0].y <= r.bottom + 1e-6)
					lines.push_back(e.sText);
			const std::string sWant =
			    std::string("S = 1 : ") + CProgramSettingMng::Comma(Sheet()->CrossScale(t.nEntry)).GetString();
			EXPECT_EQ(lines, std::vector<std::string>{sWant}) << "page kind " << nType << ", title " << t.nTitle;
			++nChecked;
		}
		// The fixture's beam has brackets, the reinforcing plate, stiffeners
		// and anchors: every title above is drawn.
		EXPECT_EQ(nChecked, (long)titles.size()) << "page kind " << nType;
	}
}

TEST_F(CrossBeamDetailSheet, ProgressEndsWithDoneAndAStopBeforeTheFrontKeepsThePlan)
{
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	pMng->InitPage();
	CRecordSink sink;
	sink.pMng = pMng;
	pMng->SetProgressSink(&sink);
	pMng->BeginRun();
	const long p = First() + 1;
	ASSERT_TRUE(pMng->DrawPage(p)) << (LPCTSTR)pMng->GetLastFailure();
	ASSERT_FALSE(sink.arr.empty());
	EXPECT_EQ(sink.arr.back(), "출력완료");
	EXPECT_DOUBLE_EQ(sink.pct.back(), 100.0);

	sink.arr.clear();
	sink.sStopAt = "평면도(상부)";
	pMng->BeginRun();
	EXPECT_FALSE(pMng->DrawPage(p));
	pMng->SetProgressSink(nullptr);
	EXPECT_NE(m_pStd->GetMovePoint(p)->FindPart(140), nullptr);
	EXPECT_EQ(m_pStd->GetMovePoint(p)->FindPart(160), nullptr);
}

TEST_F(CrossBeamDetailSheet, EveryPartSwitchedOffStillEndsTheProgress)
{
	O().m_bCrossBeamPlanUpper = O().m_bCrossBeamFront = O().m_bCrossBeamPlanLower = 0;
	O().m_bCrossBeamSangse = O().m_bCrossBeamGassetUpperDetail = O().m_bCrossBeamGassetLowerDetail = 0;
	O().m_bCrossBeamVStiffDetail = O().m_bCrossBeamAnchorBarDetail = O().m_bCrossBeamBKSupport = 0;
	O().m_bCrossBeamKeyPlan = O().m_bCrossBeamBM = 0;
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	pMng->InitPage();
	CRecordSink sink;
	sink.pMng = pMng;
	pMng->SetProgressSink(&sink);
	ASSERT_TRUE(pMng->DrawPage(First() + 1));
	pMng->SetProgressSink(nullptr);
	EXPECT_EQ(sink.arr.back(), "출력완료");
	EXPECT_TRUE(m_pStd->GetMovePoint(First() + 1)->GetParts().size() <= 2u);
}

TEST_F(CrossBeamDetailSheet, EveryPageOfBothKindsWritesACleanDxf)
{
	for (long nType : {1L, 0L})
	{
		O().m_nCrossBeamType = nType;
		velmo_test::ScratchDir dir(nType ? "cross-sheet-position" : "cross-sheet-set");
		CDrawPageMng* pMng = m_pStd->GetPageManage();
		pMng->InitPage();
		const long n = Sheet()->GetPage();
		ASSERT_GT(n, 1);
		std::vector<long> pages;
		for (long p = First(); p < First() + n; ++p)
			pages.push_back(p);
		CStringArray failed;
		EXPECT_EQ(m_pStd->OutputPages(pages, dir.Path().c_str(), DRAW_OUT_DXF, failed), n);
		for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
		{
			const EzdxfAuditResult a = RunEzdxfAudit(entry.path());
			if (!a.bAvailable)
				continue;
			EXPECT_TRUE(a.Clean()) << entry.path() << "\n" << a.sOutput;
			if (const char* pKeep = std::getenv("VELMO_CROSS_SHEET_DXF"))
				std::filesystem::copy_file(entry.path(), std::filesystem::path(pKeep) / entry.path().filename(),
				                           std::filesystem::copy_options::overwrite_existing);
		}
	}
}

TEST_F(CrossBeamDetailSheet, EndDetailCutsKeepTheGirderSide)
{
	// The cross beam at 40,000 on girder 1: spliced at both ends, so the
	// details carry no insets and the next cross beam of the row exists.
	CPlateBasicIndex* pBx = CrossAt(1, 40000.0);
	ASSERT_NE(pBx, nullptr);
	const double s = 10.0;
	const double D = Girder(1)->GetDisGirderToGirder(pBx);
	{
		CDavaro dom;
		dom.SetScaleDim(s);
		Sheet()->DrawCRBeamSangseLeft(&dom, pBx);
		dom.SetCalcExtRect();
		const CDRect r = dom.GetExtRect();
		const double xG = Girder(1)->m_dGirderCenter;
		const double xc = xG + D / 3 + 5 * s;
		ASSERT_GT(dom.GetEttCount(), 0u);
		EXPECT_LT(r.left, xG);
		EXPECT_LE(r.right, xc + 20 * s);
	}
	{
		CDavaro dom;
		dom.SetScaleDim(s);
		Sheet()->DrawCRBeamSangseRight(&dom, pBx);
		dom.SetCalcExtRect();
		const CDRect r = dom.GetExtRect();
		const double xR = Girder(2)->m_dGirderCenter;
		const double D2 = Girder(2)->GetDisGirderToGirder(pBx->GetBxMatchByCrossBeam(Girder(2), 0));
		ASSERT_GT(dom.GetEttCount(), 0u);
		EXPECT_GE(r.left, xR - D / 2 - 5 * s - 20 * s);
		EXPECT_LE(r.right, xR + D2 / 2 + 5 * s + 20 * s);
		EXPECT_LT(r.left, xR);
		EXPECT_GT(r.right, xR);
	}
}

TEST_F(CrossBeamDetailSheet, AGroupRunningAcrossTablesShowsItsTextInEach)
{
	O().m_bCrossBeamPyung = 0;
	O().m_nCrossBeamDimTableColumns = 4;
	Sheet()->CalcPageCount();
	const long nPages = Sheet()->GetSummaryPageCount();
	long nCR1 = 0, nCR2 = 0, nCR3 = 0, n1CR07 = 0;
	for (long k = 1; k <= nPages; ++k)
	{
		Draw(k);
		CDavaro* pPage = m_pStd->GetDavaro(First() + k - 1);
		for (const velmo_test::EntityRow& r : velmo_test::ListEntities(*pPage))
		{
			nCR1 += r.sText == "CR1";
			nCR2 += r.sText == "CR2";
			nCR3 += r.sText == "CR3";
			n1CR07 += r.sText == "1CR07";
		}
	}
	// Rows 0-5 CR1, 6-11 CR2, 12-17 CR3 in tables of 4 rows.
	EXPECT_EQ(nCR1, 2);
	EXPECT_EQ(nCR2, 2);
	EXPECT_EQ(nCR3, 2);
	EXPECT_EQ(n1CR07, 1);
}

TEST_F(CrossBeamDetailSheet, ABoltedLeftEndGetsItsInsetAndMarkAndASplicedOneNone)
{
	auto circles = [&](CPlateBasicIndex* pBx, double r, bool bRight = false) {
		CDavaro dom;
		dom.SetScaleDim(10.0);
		if (bRight)
			Sheet()->DrawCRBeamSangseRight(&dom, pBx);
		else
			Sheet()->DrawCRBeamSangseLeft(&dom, pBx);
		long n = 0;
		for (const velmo_test::EntityRow& row : velmo_test::ListEntities(dom))
			n += std::fabs(row.dRadius - r) < 1e-6 ? 1 : 0;
		return n;
	};
	// 25,000: no splice at either end; 40,000: spliced at both.
	CPlateBasicIndex* pBolted = CrossAt(0, 25000.0);
	CPlateBasicIndex* pSpliced = CrossAt(0, 40000.0);
	ASSERT_NE(pBolted, nullptr);
	ASSERT_NE(pSpliced, nullptr);
	for (CPlateBasicIndex* p : {pBolted, pSpliced})
	{
		CPlateCrossBeam* pCr = p->GetSection()->GetCrossBeam();
		pCr->m_wR = 20.0;
		pCr->m_wB = 50.0;
		pCr->m_wH = 40.0;
		pCr->m_bBracketBoard = 0;
	}
	ASSERT_EQ(pBolted->GetSection()->GetCrossBeam()->m_bBracketLeft, 0);
	// The mark on the detail (radius 3·wR) and the inset's own circle, enlarged by 2.
	EXPECT_EQ(circles(pBolted, 60.0), 1);
	EXPECT_EQ(circles(pBolted, 120.0), 1);
	EXPECT_EQ(circles(pSpliced, 60.0), 0);
	EXPECT_EQ(circles(pSpliced, 120.0), 0);
	// The right end mirrors it.
	EXPECT_EQ(circles(pBolted, 60.0, true), 1);
	EXPECT_EQ(circles(pBolted, 120.0, true), 1);
	EXPECT_EQ(circles(pSpliced, 60.0, true), 0);
	// The inset's leader carries the radius only while dimensions are on.
	auto hasText = [&](const char* sText) {
		CDavaro dom;
		dom.SetScaleDim(10.0);
		Sheet()->DrawCRBeamSangseLeft(&dom, pBolted);
		for (const velmo_test::EntityRow& row : velmo_test::ListEntities(dom))
			if (row.sText == sText)
				return true;
		return false;
	};
	EXPECT_TRUE(hasText("R=20"));
	O().m_bCrossBeamDimTableDimension = 0;
	EXPECT_FALSE(hasText("R=20"));
}

TEST_F(CrossBeamDetailSheet, FortyFiveRowsFillTablesOfTwentyTwentyAndFive)
{
	// Groups CR1 (15 rows), CR2 (25, running over the first table's end) and CR3 (5).
	CCrossBeamDetailPage::DimTableRows rows;
	for (long i = 0; i < 45; ++i)
	{
		const long g = i < 15 ? 1 : (i < 40 ? 2 : 3);
		CString s;
		s.Format("CR%ld", g);
		rows.group.Add(s);
		s.Format("%ldCR%02ld", g, i + 1);
		rows.mark.Add(s);
		rows.slope.Add("2.00 %");
		rows.beamSlope.Add("0.00 %");
		rows.w.Add("100.00");
		rows.h.Add("10.00");
	}
	O().m_nCrossBeamDimTableColumns = 20;
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	pMng->InitPage();
	m_pStd->m_nCurPage = First();
	const double s = Sheet()->GetScale();
	CDavaro dom;
	dom.SetScaleDim(s);
	Sheet()->DrawCRBeamDimTable(&dom, rows);
	COutMovePoint* pMove = m_pStd->GetMovePoint(First());
	const struct
	{
		long nID;
		double x;
		long nRows;
	} kTables[] = {{110, 150, 20}, {111, 340, 20}, {112, 530, 5}};
	for (const auto& t : kTables)
	{
		const OUT_MOVE_PART* p = pMove->FindPart(t.nID);
		ASSERT_NE(p, nullptr) << t.nID;
		EXPECT_NEAR(p->m_rtExt.left, t.x * s, 1e-6) << t.nID;
		EXPECT_NEAR(p->m_rtExt.right, (t.x + 160) * s, 1e-6) << t.nID;
		// The header row and the table's rows, 8·s each, down from 250·s.
		EXPECT_NEAR(p->m_rtExt.bottom, 250 * s, 1e-6) << t.nID;
		EXPECT_NEAR(p->m_rtExt.top, 250 * s - 8 * s * (t.nRows + 1), 1e-6) << t.nID;
	}
	EXPECT_EQ(pMove->FindPart(113), nullptr);
	// The title stands above the tables, centred on 150·s .. 680·s.
	const OUT_MOVE_PART* pTitle = pMove->FindPart(120);
	ASSERT_NE(pTitle, nullptr);
	EXPECT_NEAR((pTitle->m_rtExt.left + pTitle->m_rtExt.right) / 2, 415 * s, 1e-6);
	EXPECT_GT(pTitle->m_rtExt.top, 250 * s);
	// Each table names the groups it holds: CR2 in the first two.
	long nCR1 = 0, nCR2 = 0, nCR3 = 0, nMarks = 0;
	for (const velmo_test::EntityRow& r : velmo_test::ListEntities(dom))
	{
		nCR1 += r.sText == "CR1";
		nCR2 += r.sText == "CR2";
		nCR3 += r.sText == "CR3";
		nMarks += r.sText.find("CR", 1) != std::string::npos && r.sText[0] != 'C';
	}
	EXPECT_EQ(nCR1, 1);
	EXPECT_EQ(nCR2, 2);
	EXPECT_EQ(nCR3, 1);
	EXPECT_EQ(nMarks, 45);
}

TEST_F(CrossBeamDetailSheet, TheTitleBlockNamesThePageWhateverTheBorderTitleSwitch)
{
	// The border takes the title only with "도각 제목에 번호 표현" on; the
	// title block takes it always.  The built-in border has one title place,
	// filled either way: the page shows the title once and no open tag.
	for (long nSwitch : {1L, 0L, -1L})
	{
		O().m_Gen_NumberInTitle = nSwitch;
		Draw(1);
		m_pStd->m_nCurPage = First();
		const std::string sTitle = (LPCTSTR)Sheet()->GetTitle();
		ASSERT_EQ(sTitle.rfind("가로보 치수표 (1/", 0), 0u);
		long nTitle = 0, nTags = 0;
		for (const velmo_test::EntityRow& r : velmo_test::ListEntities(*m_pStd->GetDavaro(First())))
		{
			nTitle += r.sText == sTitle;
			nTags += r.sText.find('$') != std::string::npos;
		}
		EXPECT_EQ(nTitle, 1) << nSwitch;
		EXPECT_EQ(nTags, 0) << nSwitch;
	}
}

TEST_F(CrossBeamDetailSheet, OnABridgeAlongXThePlansTurnAQuarterAndTheirChainsRunAcrossTheGirders)
{
	// The fixture's alignment runs along +x: the plans turn by π/2, so the
	// cross beam, across the girders in the bridge's plan, lies across the page.
	CPlateGirderApp* pG0 = Bridge()->GetGirder(0);
	Sheet()->CalcPageCount();
	ASSERT_GT(Sheet()->m_arrCRBeamSection.GetSize(), 0);
	CPlateBasicIndex* pBx = static_cast<CPlateCrossBeam*>(Sheet()->m_arrCRBeamSection.GetAt(0))->GetBx();
	const CDPoint vDir = pG0->GetLine()->GetAngleAzimuth(pBx->GetStation());
	ASSERT_NEAR(vDir.y, 0.0, 1e-9);
	ASSERT_GT(vDir.x, 0.0);
	COutMovePoint* pMove = Draw(2);
	const double S = Sheet()->GetScale();
	const struct
	{
		long nID;
		int nEntry;
		bool bUpper;
	} kPlans[] = {{140, 1, true}, {150, 2, false}};
	for (const auto& c : kPlans)
	{
		const double p = Sheet()->CrossScale(c.nEntry);
		CDavaro flat;
		flat.SetScaleDim(p);
		if (c.bUpper)
			Sheet()->DrawCRBeamPlanUpper(&flat, pBx);
		else
			Sheet()->DrawCRBeamPlanLower(&flat, pBx);
		flat.SetCalcExtRect();
		const CDRect F = flat.GetExtRect();
		const double wFlat = (F.right - F.left) * S / p, hFlat = (F.bottom - F.top) * S / p;
		// Unturned, the row of girders and its dimension chains run across
		// the bridge (y): the plan is much taller than wide.
		EXPECT_GT(hFlat, 1.5 * wFlat) << c.nID << " " << wFlat << " x " << hFlat;
		// ... and the chains lie over the row, not beyond its first girder.
		const long nLast = Bridge()->GetGirdersu() - 1;
		const double yFirst = pG0->GetXyGirderDis(pBx->GetStation(), 0.0, CDPoint(0, 1)).y;
		const double yLast = Girder(nLast)->GetXyGirderDis(pBx->GetStation(), 0.0, CDPoint(0, 1)).y;
		EXPECT_GT(F.top, std::min(yFirst, yLast) - 0.25 * std::fabs(yLast - yFirst)) << c.nID;
		EXPECT_LT(F.bottom, std::max(yFirst, yLast) + 0.25 * std::fabs(yLast - yFirst)) << c.nID;
		const OUT_MOVE_PART* pPart = pMove->FindPart(c.nID);
		ASSERT_NE(pPart, nullptr) << c.nID;
		const double w = pPart->m_rtExt.right - pPart->m_rtExt.left, h = pPart->m_rtExt.bottom - pPart->m_rtExt.top;
		EXPECT_NEAR(w, hFlat, 0.01 * hFlat) << c.nID << " " << wFlat << " x " << hFlat;
		EXPECT_NEAR(h, wFlat, 0.01 * wFlat) << c.nID << " " << w << " x " << h;
	}
}

namespace cross_sheet_test
{
// The centre of the first circle of radius r, or (nan, nan).
CDPoint CircleCentre(const std::vector<velmo_test::EntityRow>& rows, double r)
{
	for (const velmo_test::EntityRow& row : rows)
		if (row.nKind == ETT_ARC && std::fabs(row.dRadius - r) < 1e-6)
			return row.pts[0];
	return CDPoint(NAN, NAN);
}

// The index of the first text sText, or -1.
long TextIndex(const std::vector<velmo_test::EntityRow>& rows, const char* sText)
{
	for (size_t i = 0; i < rows.size(); ++i)
		if (rows[i].sText == sText)
			return (long)i;
	return -1;
}

// The start of the last line before entity i: where a leader drawn with a
// text points.
CDPoint LeaderTip(const std::vector<velmo_test::EntityRow>& rows, long i)
{
	// The text's run, and before it the leg that ends where the run starts.
	for (long k = i - 1; k >= 0; --k)
		if (rows[k].nKind == ETT_LINE)
		{
			const CDPoint b = rows[k].pts[0];
			for (long j = k - 1; j >= 0; --j)
				if (rows[j].nKind == ETT_LINE)
				{
					const CDPoint e = rows[j].pts.back();
					if (std::fabs(e.x - b.x) < 1e-9 && std::fabs(e.y - b.y) < 1e-9)
						return rows[j].pts[0];
					break;
				}
			return b;
		}
	return CDPoint(NAN, NAN);
}

// The x and y extremes of the vertices that lie on the vertical x = xc.
std::pair<double, double> SpanOnVertical(const std::vector<velmo_test::EntityRow>& rows, double xc)
{
	double y0 = 1e30, y1 = -1e30;
	for (const velmo_test::EntityRow& row : rows)
		if (row.nKind == ETT_LINE || row.nKind == ETT_POLYLINE)
			for (const CDPoint& p : row.pts)
				if (std::fabs(p.x - xc) < 1e-6)
				{
					y0 = std::min(y0, p.y);
					y1 = std::max(y1, p.y);
				}
	return {y0, y1};
}
} // namespace cross_sheet_test

// A bolted end's web-cut inset on a sloping cross beam: the radius leader
// points along the beam from the inset's centre to the cut's arc; inset 1
// stands its enlarged width beyond the reach, measured with its dimensions.
TEST_F(CrossBeamDetailSheet, TheWebCutInsetLeaderRunsAlongTheBeamAndTheInsetStandsItsWidthOut)
{
	CPlateBasicIndex* pBx = CrossAt(0, 25000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	ASSERT_EQ(pC->m_bBracketLeft, 0);
	ASSERT_EQ(pC->m_bBracketRight, 0);
	pC->m_bBracketBoard = 0;
	pC->m_RH = 400;  // the beam falls to the right
	pC->m_wR = 20.0;
	pC->m_wB = 250.0;
	pC->m_wH = 40.0;
	const CDPoint d = pC->GetVectorCross();
	ASSERT_LT(d.y, -0.01);
	const double s = 10.0, q = 1 / std::sqrt(2.0);
	for (const bool bRight : {false, true})
	{
		CDavaro dom;
		dom.SetScaleDim(s);
		if (bRight)
			Sheet()->DrawCRBeamSangseRight(&dom, pBx);
		else
			Sheet()->DrawCRBeamSangseLeft(&dom, pBx);
		const std::vector<velmo_test::EntityRow> rows = velmo_test::ListEntities(dom);
		// The inset is enlarged by 2: its circle has radius 2 * 3 wR.
		const CDPoint c = CircleCentre(rows, 120.0);
		const long iText = TextIndex(rows, "R=20");
		ASSERT_GE(iText, 0) << bRight;
		const CDPoint T = LeaderTip(rows, iText);
		const double sg = bRight ? -1.0 : 1.0;
		const CDPoint want = c + (d * (sg * (250.0 - 20.0)) + CDPoint(sg * 20.0 * q, -20.0 * q)) * 2.0;
		EXPECT_NEAR(T.x, want.x, 1e-6) << bRight;
		EXPECT_NEAR(T.y, want.y, 1e-6) << bRight;
		if (bRight)
			continue;
		// The inset's entities come first, its leader text last.
		CDavaroExtent e;
		for (long i = 0; i <= iText; ++i)
			dom.GetEttList()[i]->AddExtent(e, &dom);
		const CDRect r = e.Rect();
		const double W1 = r.right - r.left;
		EXPECT_GT(W1, 4 * 60.0 + 1.0);  // the dimensions widen it past its circle
		CPlateGirderApp* G = pBx->GetGirder();
		CDPoint A[10];
		G->GetHunchXyDom(pBx, A, 1, 0, 0);
		const CDPoint M((A[1].x + A[2].x) / 2, (A[1].y + A[2].y) / 2);
		const double I = G->GetWidthFlangeUpper(pBx);
		EXPECT_NEAR((r.left + r.right) / 2, M.x + I + 2 * s + W1, 1e-6);
		EXPECT_NEAR((r.top + r.bottom) / 2, M.y, 1e-6);
	}
}

// The right end detail's break lines: the first, by the right girder, runs
// from 100 under the reinforcing plate's edge line to 100 over the beam's
// top, measured back along the beam from the right girder's flange centre;
// the second, beyond the right girder, takes the next cross beam's left end.
TEST_F(CrossBeamDetailSheet, TheRightEndCutsSpanTheirOwnEndOfTheBeam)
{
	CPlateBasicIndex* pBx = CrossAt(0, 25000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	ASSERT_NE(pC->m_bBracketBoard, 0);
	ASSERT_EQ(pC->m_bBracketRight, 0);
	pC->m_RH = 400;
	CPlateGirderApp* GL = Girder(0);
	CPlateGirderApp* GR = Girder(1);
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(GR, 0);
	ASSERT_NE(pBxR, nullptr);
	CPlateCrossBeam* pNext = pBxR->GetSection()->GetCrossBeam();
	ASSERT_NE(pNext, nullptr);
	const double s = 10.0;
	CDavaro dom;
	dom.SetScaleDim(s);
	Sheet()->DrawCRBeamSangseRight(&dom, pBx);
	const std::vector<velmo_test::EntityRow> rows = velmo_test::ListEntities(dom);
	const double b = DM()->GetBridge()->IsTUGir() ? DM()->GetBridge()->m_dWidthBindConc : 0.0;
	// The first cut.
	{
		CDPoint A[10], B[10];
		GL->GetHunchXyDom(pBx, A, 1, 0, 0);
		pC->GetCrossXyDom(B);
		const CDPoint u = (B[3] - B[2]).Unit();
		const double wU = GR->GetWidthOnStation(pBx->GetStation(), 1, 1);
		const double tw = GL->GetThickFactByStation(pBx->GetStation(), 2, 0);
		const CDPoint R = CDPoint(A[7].x + wU / 2, A[7].y) - u * (tw / 2 + pC->m_P + 100) + CDPoint(0, 100 - pC->m_RH);
		const CDPoint E1 = pC->GetPointGassetSupPlateByBoltEndBx(pBx, CDPoint(0, 1), 1, 0);
		const double yLow = E1.y + (R.x - E1.x) * u.y / u.x - 100;
		const double xc = GR->m_dGirderCenter - GL->GetDisGirderToGirder(pBx) / 2 - b / 2 - 5 * s;
		const auto [y0, y1] = SpanOnVertical(rows, xc);
		EXPECT_NEAR(y1, R.y, 1e-6);
		EXPECT_NEAR(y0, yLow, 1e-6);
	}
	// The second cut, on the next beam's left end at the right girder.
	{
		CDPoint A[10], B[10];
		GR->GetHunchXyDom(pBxR, A, 1, 0, 0);
		pNext->GetCrossXyDom(B);
		const CDPoint u = (B[3] - B[2]).Unit();
		const double tw = GR->GetThickFactByStation(pBxR->GetStation(), 2, 0);
		const double I = pNext->m_bBracketLeft
		                     ? pNext->m_P + pNext->uB * pNext->uC + (tw + pNext->uC1) / 2 + pNext->uA + 100
		                 : pNext->m_bBracketBoard ? tw / 2 + pNext->m_P + 100
		                                          : GR->GetWidthFlangeUpper(pBxR);
		const CDPoint R = CDPoint((A[1].x + A[2].x) / 2, (A[1].y + A[2].y) / 2) + u * I + CDPoint(0, 100 - pNext->m_LH);
		const double xc = GR->m_dGirderCenter + GR->GetDisGirderToGirder(pBxR) / 2 + b / 2 + 5 * s;
		double yLow = B[2].y - pNext->m_H - pNext->m_T1 - 100;
		if (pNext->m_bBracketBoard)
		{
			const CDPoint E1 = pNext->m_bBracketLeft
			                       ? pNext->GetPointGassetSupPlateEndBx(pBxR, CDPoint(0, 1), 1, 1)
			                       : pNext->GetPointGassetSupPlateByBoltEndBx(pBxR, CDPoint(0, 1), 1, 1);
			yLow = E1.y + (R.x - E1.x) * u.y / u.x - 100;
		}
		const auto [y0, y1] = SpanOnVertical(rows, xc);
		EXPECT_NEAR(y1, R.y, 1e-6);
		EXPECT_NEAR(y0, yLow, 1e-6);
	}
}

// The reinforcing-plate joints: the right one is cut round the right joint
// (outline point 5), carries its weld mark on the flange over the centre and
// its callout 50 along the beam, has the plate height on every plate form
// and no knee chains, and stands by the right girder.
TEST_F(CrossBeamDetailSheet, TheRightReinforcingPlateJointIsDrawnAtTheRightJoint)
{
	CPlateBasicIndex* pBx = CrossAt(0, 25000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	ASSERT_NE(pC->m_bBracketBoard, 0);
	// A general position with a cross beam: the bracket table's third block.
	pBx->GetSection()->SetenType(CSection::SECTION_C);
	const CDPoint d = pC->GetVectorCross();
	const double s = 10.0;
	auto draw = [&](bool bLeft) {
		CDavaro dom;
		dom.SetScaleDim(s);
		if (bLeft)
			Sheet()->DrawCRBeamGassetSupportJointLeft(&dom, pBx);
		else
			Sheet()->DrawCRBeamGassetSupportJointRight(&dom, pBx);
		return velmo_test::ListEntities(dom);
	};
	for (const bool bLeft : {true, false})
	{
		const std::vector<velmo_test::EntityRow> rows = draw(bLeft);
		const CDPoint c = CircleCentre(rows, 150.0);
		ASSERT_FALSE(std::isnan(c.x)) << bLeft;
		const long iCallout = TextIndex(rows, "하부플랜지");
		ASSERT_GE(iCallout, 0) << bLeft;
		const CDPoint K = LeaderTip(rows, iCallout);
		const CDPoint wantK = c + CDPoint(0, pC->m_T1 / 2) + d * (bLeft ? 150.0 : 50.0);
		EXPECT_NEAR(K.x, wantK.x, 1e-6) << bLeft;
		EXPECT_NEAR(K.y, wantK.y, 1e-6) << bLeft;
		// The weld mark's leg leaves its point at 45 degrees, 6 paper mm each way.
		CDPoint W(NAN, NAN);
		for (const velmo_test::EntityRow& r : rows)
			if (r.nKind == ETT_LINE && std::fabs(r.pts[1].x - r.pts[0].x - 6 * s) < 1e-6 &&
			    std::fabs(r.pts[1].y - r.pts[0].y - 6 * s) < 1e-6)
				W = r.pts[0];
		const CDPoint wantW = (bLeft ? c - d * 150.0 : c) + CDPoint(0, pC->m_T1);
		EXPECT_NEAR(W.x, wantW.x, 1e-6) << bLeft;
		EXPECT_NEAR(W.y, wantW.y, 1e-6) << bLeft;
	}
	// Without dimensions nothing stands outside the circle: its centre shows
	// where the joint was placed.
	O().m_bCrossBeamDimTableDimension = 0;
	{
		CDPoint A[10];
		Girder(0)->GetHunchXyDom(pBx, A, 1, 0, 0);
		CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(Girder(1), 0);
		const double wU = Girder(1)->GetWidthOnStation(pBxR->GetStation(), 1, 1);
		const double q = 1 / std::sqrt(2.0);
		const CDPoint c = CircleCentre(draw(false), 150.0);
		EXPECT_NEAR(c.x, A[7].x + wU + wU * q, 1e-6);
		EXPECT_NEAR(c.y, A[7].y + wU * q + 150.0, 1e-6);
	}
	// The right joint's circle holds the right plate: taking the plate away
	// takes entities out of it.  Round the left joint it would hold none.
	const size_t nWith = draw(false).size();
	pC->m_bBracketBoard = 0;
	const size_t nWithout = draw(false).size();
	pC->m_bBracketBoard = 1;
	EXPECT_GT(nWith, nWithout);
	O().m_bCrossBeamDimTableDimension = 1;
	// On the inverted-trapezoid form the right joint keeps its plate height
	// and gets no knee chains: the same texts as on the ordinary form; the
	// left joint shows the height on the ordinary form only.
	CDararIzidurApp* pBridge = DM()->GetBridge();
	for (long c = 0; c < 6; ++c)
	{
		pBridge->m_dBracket[6 + c] = 60.0;   // S1
		pBridge->m_dBracket[12 + c] = 70.0;  // S2
		pBridge->m_dBracket[18 + c] = 80.0;  // S3
	}
	auto texts = [&](bool bLeft) {
		std::vector<std::string> t;
		for (const velmo_test::EntityRow& r : draw(bLeft))
			if (!r.sText.empty())
				t.push_back(r.sText);
		std::sort(t.begin(), t.end());
		return t;
	};
	const std::vector<std::string> tRight0 = texts(false), tLeft0 = texts(true);
	auto has80 = [](const std::vector<std::string>& t) {
		return std::find(t.begin(), t.end(), std::string(CProgramSettingMng::Comma(80.0).GetString())) != t.end();
	};
	EXPECT_TRUE(has80(tRight0));
	EXPECT_TRUE(has80(tLeft0));
	for (long& n : pBridge->m_nBracketType)
		n = 1;
	const std::vector<std::string> tRight1 = texts(false), tLeft1 = texts(true);
	EXPECT_EQ(tRight1, tRight0);
	EXPECT_FALSE(has80(tLeft1));
}

// The web-cut marks of a bolted end stand on the corner of the cut the
// beam's web is drawn with, at each end by the web and the stiffener of the
// girder it meets: here the right girder's web is 6 mm thicker than the left
// one's, and its set at the beam's right end holds a cross beam or its
// stiffener pair alone.
TEST_F(CrossBeamDetailSheet, TheWebCutMarksStandOnTheCutAtEachEndsOwnGirder)
{
	CPlateBasicIndex* pBx = CrossAt(0, 25000.0);
	ASSERT_NE(pBx, nullptr);
	CPlateCrossBeam* pC = pBx->GetSection()->GetCrossBeam();
	ASSERT_EQ(pC->m_bBracketLeft, 0);
	ASSERT_EQ(pC->m_bBracketRight, 0);
	pC->m_bBracketBoard = 0;
	pC->m_wR = 20.0;
	for (long i = 0; i < Girder(1)->m_FactChainArr[2].GetSize(); ++i)
		static_cast<CPlateFactChain*>(Girder(1)->m_FactChainArr[2].GetAt(i))->m_dThick += 6.0;
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(Girder(1), 0);
	ASSERT_NE(pBxR, nullptr);
	ASSERT_NEAR(Girder(1)->GetThickFactByStation(pBxR->GetStation(), 2, 0) -
	                Girder(0)->GetThickFactByStation(pBx->GetStation(), 2, 0),
	            6.0, 1e-9);
	CSection* pSetR = pBxR->GetSection();
	ASSERT_NE(pSetR, nullptr);
	ASSERT_EQ(pSetR->m_enDetType, CSection::SECDET_CROSSBEAM);
	struct Case
	{
		long nSetR;
		double dDepth;  // LH and RH: below the girder tops, or flush with them
	};
	for (const Case& k : {Case{CSection::SECDET_CROSSBEAM, 200.0}, Case{CSection::SECDET_CROSSBEAM, 0.0},
	                      Case{CSection::SECDET_VSTIFF, 200.0}, Case{CSection::SECDET_VSTIFF, 0.0}})
	{
		if (pSetR->GetenDetType() != k.nSetR)
			pSetR->SetenDetType(k.nSetR);
		ASSERT_NE(pSetR->GetVStiff(), nullptr);
		pSetR->GetVStiff()->m_dWidth[0] = 130.0;
		const double dDepth = k.dDepth;
		pC->m_LH = pC->m_RH = dDepth;
		CDPoint q[10];
		pC->GetCrossXyDom(q);
		for (const bool bRight : {false, true})
		{
			CDavaro dom;
			dom.SetScaleDim(10.0);
			if (bRight)
				Sheet()->DrawCRBeamSangseRight(&dom, pBx);
			else
				Sheet()->DrawCRBeamSangseLeft(&dom, pBx);
			// The mark on the view has radius 3 wR (the inset's own circle is enlarged).
			const CDPoint c = CircleCentre(velmo_test::ListEntities(dom), 60.0);
			const CDPoint& corner = q[bRight ? 7 : 0];
			EXPECT_NEAR(c.x, corner.x, 1e-6) << k.nSetR << " " << dDepth << " " << bRight;
			EXPECT_NEAR(c.y, corner.y, 1e-6) << k.nSetR << " " << dDepth << " " << bRight;
		}
	}
}

// Both plans of the page by position are drawn at their own scales and put
// on the sheet's: at plan scales other than the sheet's, the upper plan's
// chain texts stand as high on paper as the lower plan's, and its title's
// scale line names the scale it is drawn at.
TEST_F(CrossBeamDetailSheet, TheUpperPlanIsDrawnAtItsOwnScaleLikeTheLowerPlan)
{
	O().m_arrCrossBeamScale[1] = 60.0;
	O().m_arrCrossBeamScale[2] = 60.0;
	COutMovePoint* pMove = Draw(2);
	const double S = Sheet()->GetScale();
	ASSERT_NE(Sheet()->CrossScale(1), S);
	ASSERT_EQ(Sheet()->CrossScale(1), Sheet()->CrossScale(2));
	const CDavaro* pPage = m_pStd->GetDavaro(First() + 1);
	ASSERT_NE(pPage, nullptr);
	// The tallest text of a part, and the scale line under its title.
	auto tallest = [&](long nID) {
		const OUT_MOVE_PART* pPart = pMove->FindPart(nID);
		double h = 0.0;
		if (pPart == nullptr)
			return h;
		const CDRect& r = pPart->m_rtExt;
		for (const auto& p : pPage->GetEttList())
			if (p->GetEttKind() == ETT_TEXT)
			{
				const auto* t = static_cast<const CObText*>(p.get());
				if (t->m_Pos.x >= r.left && t->m_Pos.x <= r.right && t->m_Pos.y >= r.top && t->m_Pos.y <= r.bottom)
					h = std::max(h, t->m_Style.m_dHeight);
			}
		return h;
	};
	const double hUpper = tallest(140), hLower = tallest(150);
	ASSERT_GT(hLower, 0.0);
	EXPECT_NEAR(hUpper, hLower, 1e-6 * hLower);
	const OUT_MOVE_PART* pTitle = pMove->FindPart(141);
	ASSERT_NE(pTitle, nullptr);
	const std::string sWant = std::string("S = 1 : ") + CProgramSettingMng::Comma(Sheet()->CrossScale(1)).GetString();
	bool bLine = false;
	for (const velmo_test::EntityRow& e : velmo_test::ListEntities(*pPage))
		if (e.sText == sWant && e.pts.size() == 1 && e.pts[0].x >= pTitle->m_rtExt.left - 1e-6 &&
		    e.pts[0].x <= pTitle->m_rtExt.right + 1e-6 && e.pts[0].y >= pTitle->m_rtExt.top - 1e-6 &&
		    e.pts[0].y <= pTitle->m_rtExt.bottom + 1e-6)
			bLine = true;
	EXPECT_TRUE(bLine);
}

// The page by dimension set split over a pair: the first page holds the plan
// and the front view only and reports no other part; the second starts its
// upper bracket detail where the plan stands on a single page and reports
// each part before it is drawn, 11 more per report, the material table at
// 90 and the end at 100.
TEST_F(CrossBeamDetailSheet, PartSetsSplitThePageByDimensionSet)
{
	O().m_nCrossBeamType = 0;
	const double S = Sheet()->GetScale();
	const OUT_MOVE_PART* pPlan = Draw(2)->FindPart(20);
	ASSERT_NE(pPlan, nullptr);
	const CDPoint corner(pPlan->m_rtExt.left, pPlan->m_rtExt.bottom);
	EXPECT_NEAR(corner.x, 100 * S, 1e-6);

	O().m_bCrossBeamTwoDrawing = 1;
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	CRecordSink sink;
	sink.pMng = pMng;
	auto draw = [&](long nPage) {
		sink.arr.clear();
		sink.pct.clear();
		pMng->SetProgressSink(&sink);
		COutMovePoint* pMove = Draw(nPage);
		pMng->SetProgressSink(nullptr);
		std::vector<std::pair<std::string, double>> got;
		for (size_t i = 0; i < sink.arr.size(); ++i)
			got.emplace_back((LPCTSTR)sink.arr[i], sink.pct[i]);
		return std::make_pair(pMove, got);
	};
	using Steps = std::vector<std::pair<std::string, double>>;
	auto [p1, steps1] = draw(2);
	for (long id : {20L, 21L, 10L, 11L})
		EXPECT_NE(p1->FindPart(id), nullptr) << id;
	for (long id : {30L, 40L, 190L, 192L, 60L, 90L, 92L, 70L, 110L})
		EXPECT_EQ(p1->FindPart(id), nullptr) << id;
	EXPECT_EQ(steps1, (Steps{{"도각 출력중...", 0}, {"평면도 출력중...", 11}, {"정면도 출력중...", 22}, {"출력완료", 100}}));

	auto [p2, steps2] = draw(3);
	EXPECT_EQ(p2->FindPart(20), nullptr);
	EXPECT_EQ(p2->FindPart(10), nullptr);
	const OUT_MOVE_PART* pUp = p2->FindPart(30);
	ASSERT_NE(pUp, nullptr);
	EXPECT_NEAR(pUp->m_rtExt.left, corner.x, 1e-6);
	EXPECT_NEAR(pUp->m_rtExt.bottom, corner.y, 1e-6);
	EXPECT_EQ(steps2, (Steps{{"도각 출력중...", 0},
	                         {"브라켓 상부 상세도 출력중...", 11},
	                         {"브라켓 하부 상세도 출력중...", 22},
	                         {"보강판 이음부 상세(좌측) 출력중...", 33},
	                         {"보강판 이음부 상세(우측) 출력중...", 44},
	                         {"수직 보강재 상세 출력중...", 55},
	                         {"브라켓 보강판 상세 출력중...", 66},
	                         {"슬래브앵커 상세 출력중...", 77},
	                         {"재료표 출력중...", 90},
	                         {"출력완료", 100}}));
}

// The page by dimension set keeps its parts apart when a bracket detail,
// the reinforcing-plate joints or the stiffener detail is switched off: with
// no bracket detail drawn the joints head the second column and the
// stiffener stands under them, as for a cross beam without brackets; with
// the lower one only, the joints stand right of it.
TEST_F(CrossBeamDetailSheet, ThePageByDimensionSetPlacesThePartsOfAMissingDetailApart)
{
	O().m_nCrossBeamType = 0;
	const double S = Sheet()->GetScale();
	const std::vector<long> parts = {20, 10, 30, 40, 190, 192, 60, 90, 92, 70};
	auto apart = [&](COutMovePoint* pMove, const char* pCase) {
		for (size_t i = 0; i < parts.size(); ++i)
			for (size_t j = i + 1; j < parts.size(); ++j)
			{
				const OUT_MOVE_PART* a = pMove->FindPart(parts[i]);
				const OUT_MOVE_PART* b = pMove->FindPart(parts[j]);
				if (a != nullptr && b != nullptr)
				{
					EXPECT_FALSE(Overlap(a, b)) << pCase << ": " << parts[i] << " " << parts[j];
				}
			}
	};
	apart(Draw(2), "all parts");

	O().m_bCrossBeamGassetUpperDetail = 0;
	COutMovePoint* pMove = Draw(2);
	Parts p;
	ASSERT_TRUE(Drawn(pMove, {20, 40, 190, 192, 60}, p));
	EXPECT_TRUE(Beside(p[20], p[40], 50 * S));
	EXPECT_NEAR(p[190]->m_rtExt.left, p[40]->m_rtExt.right + 50 * S, 1e-6);
	EXPECT_NEAR(p[190]->m_rtExt.bottom, p[40]->m_rtExt.bottom, 1e-6);
	apart(pMove, "no upper bracket");

	O().m_bCrossBeamGassetLowerDetail = 0;
	pMove = Draw(2);
	p.clear();
	ASSERT_TRUE(Drawn(pMove, {20, 190, 192, 60}, p));
	EXPECT_TRUE(Beside(p[20], p[190], 50 * S));
	EXPECT_NEAR(p[60]->m_rtExt.left, p[192]->m_rtExt.left, 1e-6);
	EXPECT_NEAR(p[60]->m_rtExt.bottom, p[192]->m_rtExt.top - 50 * S, 1e-6);
	apart(pMove, "no bracket detail");

	O().m_bCrossBeamAnchorBarDetail = 0;
	pMove = Draw(2);
	p.clear();
	ASSERT_TRUE(Drawn(pMove, {20, 60, 90, 92}, p));
	EXPECT_TRUE(Beside(p[20], p[60], 50 * S));
	apart(pMove, "no bracket detail and no joints");

	O().m_bCrossBeamGassetUpperDetail = O().m_bCrossBeamGassetLowerDetail = 1;
	O().m_bCrossBeamAnchorBarDetail = 1;
	O().m_bCrossBeamVStiffDetail = 0;
	apart(Draw(2), "no stiffener detail");
}
