// The cross-member detail sheets keep their pages inside the border: the
// views of a page that its layout would put past the border or into the
// title block are drawn at a smaller scale of the sheet scale ladder, the
// arrangement of the page staying as it is.
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/steel/VBracingDetailPage.h"

#include "VelmoData/crossmember/Section.h"
#include "VelmoDraw/tests/SheetBorderCheck.h"
#include "VelmoDBDraw/crossmember/tests/CrossFixtureDetail.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace member_sheets_fit_test
{
template <class T>
T* FindSheet(CVelmoDrawStd& std)
{
	CDrawPageMng* pMng = std.GetPageManage();
	for (long i = 0; i < 18; ++i)
		if (auto* p = dynamic_cast<T*>(pMng->GetPage(i)))
			return p;
	return nullptr;
}

// What of page nPage stands past the sheet edge or in the title block: the
// entities past the border, and the registered views (everything but the
// border's own legends) reaching out of the drawable area above the title
// block.  Empty when the page is clean.
std::string PageFaults(CVelmoDrawStd& std, long nPage)
{
	std::ostringstream out;
	CDrawDogak* pDogak = std.GetDogak();
	const double s = pDogak->GetLastScale();
	const CDRect rSheet = pDogak->GetRectSheet(s);
	const CDRect rDraw = pDogak->GetRectDraw(s);
	const sheet_border_check::PastBorder past =
	    sheet_border_check::EntitiesPast(*std.GetDavaro(nPage), rSheet, 1.0 * s);
	if (past.nEntities > 0)
		out << past.nEntities << " entities past the border by up to " << past.dWorst / s << " mm, first "
		    << past.sFirst << "; ";
	if (const COutMovePoint* pMove = std.GetMovePoint(nPage))
		for (const OUT_MOVE_PART& p : pMove->GetParts())
		{
			if (p.m_nID >= 1000 || !(p.m_rtExt.right > p.m_rtExt.left || p.m_rtExt.bottom > p.m_rtExt.top))
				continue;  // the border's legends, an empty view
			if (!sheet_border_check::Inside(p.m_rtExt, rDraw, 1.0 * s))
				out << "view " << p.m_nID << " " << (LPCTSTR)p.m_sName << " [" << p.m_rtExt.left / s << ", "
				    << p.m_rtExt.top / s << ", " << p.m_rtExt.right / s << ", " << p.m_rtExt.bottom / s
				    << "] mm; ";
		}
	return out.str();
}
} // namespace member_sheets_fit_test

using namespace member_sheets_fit_test;

class VBracingSheetFit : public velmo_test::CCrossDetailFixture
{
protected:
	void SetUp() override
	{
		CCrossDetailFixture::SetUp();
		m_pStd = std::make_unique<CVelmoDrawStd>(DM());
		m_pStd->GetPageManage()->InitPage();
	}
	void TearDown() override
	{
		m_pStd.reset();
		CCrossDetailFixture::TearDown();
	}
	CVBracingDetailPage* Sheet() { return FindSheet<CVBracingDetailPage>(*m_pStd); }
	long First() { return Sheet()->GetSttPage() + 1; }
	void Draw(long p)
	{
		CDrawPageMng* pMng = m_pStd->GetPageManage();
		pMng->InitPage();
		EXPECT_TRUE(pMng->DrawPage(p)) << p << " " << (LPCTSTR)pMng->GetLastFailure();
	}
	std::unique_ptr<CVelmoDrawStd> m_pStd;
};

// The plans, the front view, the details and sections and the key plan
// of a bracing line make a column and rows taller than the sheet at the
// scales of the list: every page is drawn smaller until it fits, and its
// view titles and border name the scale used.
TEST_F(VBracingSheetFit, EveryPageStaysInsideTheBorderAndOutOfTheTitleBlock)
{
	ASSERT_NE(Sheet(), nullptr);
	m_pStd->GetPageManage()->InitPage();
	const long n = Sheet()->CalcPageCount();
	ASSERT_GT(n, 0);
	for (long k = 0; k < n; ++k)
	{
		Draw(First() + k);
		EXPECT_EQ(PageFaults(*m_pStd, First() + k), "") << "page " << k + 1;
	}
}

// A line whose last pair carries a cross beam leaves details 3 and 4 empty:
// their pieces stay empty and get no title (a title over nothing would
// stand at the sheet's origin, past the border).
TEST_F(VBracingSheetFit, EmptyDetailsOfALineEndingInACrossBeamGetNoTitle)
{
	const long nG = Bridge()->GetGirdersu();
	ASSERT_GE(nG, 3);
	CPlateBasicIndex* pLast = VBx(nG - 2);
	ASSERT_NE(pLast, nullptr);
	pLast->GetSection()->SetenDetType(CSection::SECDET_CROSSBEAM);
	m_pStd->GetPageManage()->InitPage();
	ASSERT_GT(Sheet()->CalcPageCount(), 0);
	Draw(First());
	EXPECT_EQ(PageFaults(*m_pStd, First()), "");
	const COutMovePoint* pMove = m_pStd->GetMovePoint(First());
	ASSERT_NE(pMove, nullptr);
	long nTitle34 = 0;
	for (const OUT_MOVE_PART& p : pMove->GetParts())
		nTitle34 += p.m_sName == "상세도 3 제목" || p.m_sName == "상세도 4 제목";
	EXPECT_EQ(nTitle34, 0);
}

#include "VelmoDraw/steel/HBracingDetailPage.h"
#include "VelmoDBDraw/crossmember/tests/CrossFixtureHBracing.h"

class HBracingSheetFit : public velmo_test::CHBracingFixture
{
protected:
	void SetUp() override
	{
		CHBracingFixture::SetUp();
		m_pStd = std::make_unique<CVelmoDrawStd>(DM());
		m_pStd->GetPageManage()->InitPage();
	}
	void TearDown() override
	{
		m_pStd.reset();
		CHBracingFixture::TearDown();
	}
	CHBracingDetailPage* Sheet() { return FindSheet<CHBracingDetailPage>(*m_pStd); }
	long First() { return Sheet()->GetSttPage() + 1; }
	void Draw(long p)
	{
		CDrawPageMng* pMng = m_pStd->GetPageManage();
		pMng->InitPage();
		EXPECT_TRUE(pMng->DrawPage(p)) << p << " " << (LPCTSTR)pMng->GetLastFailure();
	}
	std::unique_ptr<CVelmoDrawStd> m_pStd;
};

TEST_F(HBracingSheetFit, EveryPageStaysInsideTheBorderAndOutOfTheTitleBlock)
{
	ASSERT_NE(Sheet(), nullptr);
	m_pStd->GetPageManage()->InitPage();
	const long n = Sheet()->CalcPageCount();
	ASSERT_GT(n, 1);
	for (long k = 0; k < n; ++k)
	{
		Draw(First() + k);
		EXPECT_EQ(PageFaults(*m_pStd, First() + k), "") << "page " << k + 1;
	}
}

// The gusset details of a detail page stand side by side in their rows and
// the second row under the first: no detail or title lies over another,
// whatever the sizes of the details.
TEST_F(HBracingSheetFit, TheDetailsOfADetailPageLieClearOfEachOther)
{
	ASSERT_NE(Sheet(), nullptr);
	m_pStd->GetPageManage()->InitPage();
	const long n = Sheet()->CalcPageCount();
	const long nPlan = Sheet()->GetPlanPageCount();
	ASSERT_GT(n, nPlan);
	for (long k = nPlan; k < n; ++k)
	{
		Draw(First() + k);
		const COutMovePoint* pMove = m_pStd->GetMovePoint(First() + k);
		ASSERT_NE(pMove, nullptr);
		std::vector<std::string> clash;
		const std::vector<OUT_MOVE_PART>& parts = pMove->GetParts();
		for (size_t i = 0; i < parts.size(); ++i)
			for (size_t j = i + 1; j < parts.size(); ++j)
			{
				const OUT_MOVE_PART& a = parts[i];
				const OUT_MOVE_PART& b = parts[j];
				if (a.m_nID < 150 || a.m_nID >= 170 || b.m_nID < 150 || b.m_nID >= 170)
					continue;
				const double tol = 1.0 * Sheet()->GetScale();
				if (std::min(a.m_rtExt.right, b.m_rtExt.right) - std::max(a.m_rtExt.left, b.m_rtExt.left) > tol &&
				    std::min(a.m_rtExt.bottom, b.m_rtExt.bottom) - std::max(a.m_rtExt.top, b.m_rtExt.top) > tol)
					clash.push_back(std::to_string(a.m_nID) + "/" + std::to_string(b.m_nID));
			}
		EXPECT_TRUE(clash.empty()) << "page " << k + 1 << ": " << ::testing::PrintToString(clash);
		EXPECT_EQ(PageFaults(*m_pStd, First() + k), "") << "page " << k + 1;
	}
}

#include "VelmoDraw/steel/CrossBeamDetailPage.h"
#include "VelmoDraw/sheets/SheetOptions.h"

class CrossBeamSheetFit : public velmo_test::CCrossFixture
{
protected:
	void SetUp() override
	{
		CCrossFixture::SetUp();
		m_pStd = std::make_unique<CVelmoDrawStd>(DM());
		m_pStd->GetPageManage()->InitPage();
	}
	void TearDown() override
	{
		m_pStd.reset();
		CCrossFixture::TearDown();
	}
	CCrossBeamDetailPage* Sheet() { return FindSheet<CCrossBeamDetailPage>(*m_pStd); }
	long First() { return Sheet()->GetSttPage() + 1; }
	void Draw(long p)
	{
		CDrawPageMng* pMng = m_pStd->GetPageManage();
		pMng->InitPage();
		EXPECT_TRUE(pMng->DrawPage(p)) << p << " " << (LPCTSTR)pMng->GetLastFailure();
	}
	std::unique_ptr<CVelmoDrawStd> m_pStd;
};

// The summary page (location plan and dimension tables) and the detail
// pages by position and by dimension set, every page of each.
TEST_F(CrossBeamSheetFit, EveryPageStaysInsideTheBorderAndOutOfTheTitleBlock)
{
	ASSERT_NE(Sheet(), nullptr);
	for (int nType : {1, 0})
	{
		m_pStd->m_Options.m_nCrossBeamType = nType;
		m_pStd->GetPageManage()->InitPage();
		const long n = Sheet()->CalcPageCount();
		ASSERT_GT(n, 1);
		for (long k = 0; k < n; ++k)
		{
			Draw(First() + k);
			EXPECT_EQ(PageFaults(*m_pStd, First() + k), "") << "type " << nType << " page " << k + 1;
		}
	}
}

#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/bridge/PlateBasicIndex.h"

// Named, so the unity batches of the build keep its helpers apart from
// those of the other sheet tests.
namespace member_sheets_fit
{

// The fixture's alignment runs along +x: the bracket bolt chains of the
// plan by dimension set stand at the splice, P from the web on a square
// crossing, not P over the cosine of the alignment's angle (far off the
// sheet for a bridge along x).
TEST_F(CrossBeamSheetFit, ThePlanBoltChainsStandAtTheSpliceOnABridgeAlongX)
{
	m_pStd->m_Options.m_nCrossBeamType = 0;
	m_pStd->GetPageManage()->InitPage();
	Sheet()->CalcPageCount();
	CPlateCrossBeam* pC = nullptr;
	for (INT_PTR i = 0; i < Sheet()->m_arrCRBeamJewon.GetSize() && pC == nullptr; ++i)
	{
		auto* p = static_cast<CPlateCrossBeam*>(Sheet()->m_arrCRBeamJewon.GetAt(i));
		if (p->m_bBracketLeft || p->m_bBracketRight)
			pC = p;
	}
	ASSERT_NE(pC, nullptr);
	CPlateBasicIndex* pBx = pC->GetBx();
	CDavaro plan;
	plan.SetScaleDim(Sheet()->CrossScale(1));
	Sheet()->DrawCRBeamPlanSangse(&plan, pBx);
	plan.SetCalcExtRect();
	const CDRect R = plan.GetExtRect();
	const double W = pBx->GetGirder()->GetDisFrontPlateWebToWeb(pBx);
	// The plan spans the beam between the webs, its girders and its chains.
	EXPECT_LT(R.right - R.left, 2 * W) << R.left << " " << R.right;
	EXPECT_LT(R.bottom - R.top, 2 * W) << R.top << " " << R.bottom;
}
} // namespace member_sheets_fit

#include "VelmoDraw/steel/PaintDetailPage.h"
#include <Davaro/DrawEntities.h>

class PaintSheetFit : public velmo_test::CCrossFixture
{
protected:
	void SetUp() override
	{
		CCrossFixture::SetUp();
		m_pStd = std::make_unique<CVelmoDrawStd>(DM());
		m_pStd->GetPageManage()->InitPage();
	}
	void TearDown() override
	{
		m_pStd.reset();
		CCrossFixture::TearDown();
	}
	CPaintDetailPage* Sheet() { return FindSheet<CPaintDetailPage>(*m_pStd); }
	long First() { return Sheet()->GetSttPage() + 1; }
	void Draw(long p)
	{
		CDrawPageMng* pMng = m_pStd->GetPageManage();
		pMng->InitPage();
		EXPECT_TRUE(pMng->DrawPage(p)) << p << " " << (LPCTSTR)pMng->GetLastFailure();
	}
	std::unique_ptr<CVelmoDrawStd> m_pStd;
};

// Both pages of the painting sheet, at the default scales and with the
// section and splice groups drawn twice as large.
TEST_F(PaintSheetFit, BothPagesStayInsideTheBorderAndOutOfTheTitleBlock)
{
	ASSERT_NE(Sheet(), nullptr);
	for (double dPart : {20.0, 10.0})
	{
		m_pStd->m_Options.m_dPaintScaleSection = dPart;
		m_pStd->m_Options.m_dPaintScaleSplice = dPart;
		m_pStd->m_Options.m_dPaintScaleCross = dPart;
		m_pStd->GetPageManage()->InitPage();
		ASSERT_EQ(Sheet()->CalcPageCount(), 2);
		for (long k = 0; k < 2; ++k)
		{
			Draw(First() + k);
			EXPECT_EQ(PageFaults(*m_pStd, First() + k), "") << "scale " << dPart << " page " << k + 1;
			// No view or table lies over another, also where a group is
			// drawn larger.
			EXPECT_TRUE(sheet_border_check::OverlappingParts(*m_pStd->GetMovePoint(First() + k),
				                                                 1.0 * Sheet()->GetScale())
				                .empty())
				    << "page " << k + 1;
		}
		// The fixture's girder does not stand inside at 1:10: the section
		// views are drawn smaller and their titles name the scale used.
		if (dPart == 10.0)
		{
			Draw(First());
			for (CDrawObject* p : m_pStd->GetDavaro(First())->GetObjectList(ETT_TEXT))
				EXPECT_NE(static_cast<CObText*>(p)->m_sText, "S = 1 : 10");
		}
	}
}

