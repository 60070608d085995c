// Every plan page of the slab reinforcement sheet ("슬래브 배근도") on each
// sample project: the summary drawing ("요약도") and its title stand inside
// the border, clear of the title block and of every other part the page
// registers for moving (the longitudinal section's dimension rows among
// them).
#include "SampleProjectFixture.h"

#include "VelmoDraw/deck/SlabRebarPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/tests/SheetBorderCheck.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <algorithm>

class SampleSlabRebarPages : public SampleProjectFixture
{
protected:
	SampleSlabRebarPages() : SampleProjectFixture("SampleSlabRebarPages") {}
};

TEST_P(SampleSlabRebarPages, TheSummaryDrawingStandsInFreeRoomOnEveryPlanPage)
{
	CVelmoDoc doc;
	CVelmoDrawStd* pStd = nullptr;
	CDrawPageMng* pMng = nullptr;
	ASSERT_NO_FATAL_FAILURE(OpenSamplePages(doc, pStd, pMng));
	CSlabRebarPage* pSheet = nullptr;
	for (long i = 0; i < pMng->GetPagesSize() && pSheet == nullptr; ++i)
		pSheet = dynamic_cast<CSlabRebarPage*>(pMng->GetPage(i));
	ASSERT_NE(pSheet, nullptr);
	const long nFirst = pSheet->GetSttPage() + 1, n = pSheet->GetPlanPageCount();
	ASSERT_GT(n, 0);
	for (long p = nFirst; p < nFirst + n; ++p)
	{
		const long nPage = p - nFirst + 1;
		ASSERT_TRUE(pMng->DrawPage(p)) << p;
		COutMovePoint* pMove = pStd->GetMovePoint(p);
		const double s = pStd->GetDogak()->GetLastScale();
		const CDRect sheet = pStd->GetDogak()->GetRectSheet(s);
		const CDRect block = pStd->GetDogak()->GetRectTitle(s);
		auto over = [&](const CDRect& a, const CDRect& b) {
			return std::min(a.right, b.right) - std::max(a.left, b.left) > 1.0 * s &&
			       std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 1.0 * s;
		};
		long nFound = 0;
		for (const OUT_MOVE_PART& part : pMove->GetParts())
		{
			if (part.m_nID != 60 && part.m_nID != 61)
				continue;
			++nFound;
			const CDRect& r = part.m_rtExt;
			EXPECT_TRUE(sheet_border_check::Inside(r, sheet, 1.0 * s))
			    << "page " << nPage << ": " << (LPCTSTR)part.m_sName << " past the border";
			EXPECT_FALSE(over(r, block)) << "page " << nPage << ": " << (LPCTSTR)part.m_sName
			                             << " over the title block";
			for (const OUT_MOVE_PART& other : pMove->GetParts())
			{
				if (other.m_nID == 60 || other.m_nID == 61 || other.m_nID == 1100 || other.m_nID == 1200)
					continue;
				EXPECT_FALSE(over(r, other.m_rtExt))
				    << "page " << nPage << ": " << (LPCTSTR)part.m_sName << " over " << other.m_nID << " "
				    << (LPCTSTR)other.m_sName;
			}
		}
		EXPECT_EQ(nFound, 2) << "page " << nPage;
	}
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleSlabRebarPages, ::SampleProjects(), SampleProjectName);
