// The section summary sheet on the sample girder bridge (100 m girders) at
// 1:100: a whole girder does not fit the sheet at that scale.  Each page
// takes the next smaller scale that holds its two drawings, the section
// summary stands under the moment diagram over the same stations, and the
// page stays inside its border and clear of the title block.
#include "VelmoDraw/sheets/SummaryPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include "VelmoDraw/tests/SheetBorderCheck.h"

#include <gtest/gtest.h>

#include <memory>

// Named, so the unity batches of the build keep its helpers apart from
// those of the other sheet tests.
namespace summary_page_fit
{

namespace
{
constexpr long kSummaryFamily = 8;

bool IntoTitleBlock(const CDRect& part, const CDRect& title, double dTol)
{
	return part.left < title.right - dTol && part.right > title.left + dTol && part.top < title.bottom - dTol &&
	       part.bottom > title.top + dTol;
}
} // namespace

TEST(SummaryPageFit, AWholeGirderTooLongForTheSheetScaleFitsAtTheNextScaleThatHoldsIt)
{
	CDataManage dm;
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	CVelmoDrawStd std(&dm);
	std.m_pBridge = dm.GetBridge();
	std.SetDataFolder(VELMO_SOURCE_DIR "/data");
	std.m_Options.m_Summary_DivDom = 3;
	std.m_Options.m_Summary_Scale = 100;
	CDrawPageMng* pMng = std.GetPageManage();
	pMng->InitPage();
	auto* pSheet = dynamic_cast<CSummaryPage*>(pMng->GetPage(kSummaryFamily));
	ASSERT_NE(pSheet, nullptr);
	ASSERT_GT(pSheet->GetPage(), 0);
	for (long k = 1; k <= pSheet->GetPage(); ++k)
	{
		const long p = pSheet->GetSttPage() + k;
		ASSERT_TRUE(pMng->DrawPage(p)) << p << " " << (LPCTSTR)pMng->GetLastFailure();
		const double s = std.GetDogak()->GetLastScale();
		EXPECT_GT(s, 100.0) << "page " << k;
		const sheet_border_check::PastBorder past =
		    sheet_border_check::EntitiesPast(*std.GetDavaro(p), std.GetDogak()->GetRectSheet(s), 1e-6 * s);
		EXPECT_EQ(past.nEntities, 0) << "page " << k << ": " << past.sFirst << " " << past.dWorst / s << " mm";
		const CDRect title = std.GetDogak()->GetRectTitle(s);
		COutMovePoint* pMove = std.GetMovePoint(p);
		for (const OUT_MOVE_PART& part : pMove->GetParts())
			EXPECT_FALSE(IntoTitleBlock(part.m_rtExt, title, 1e-6 * s))
			    << "page " << k << " part " << part.m_nID << " " << (LPCTSTR)part.m_sName;
		// The summary ends where the diagram ends: at the girder's end.
		const OUT_MOVE_PART* p10 = pMove->FindPart(10);
		const OUT_MOVE_PART* p20 = pMove->FindPart(20);
		ASSERT_TRUE(p10 && p20);
		EXPECT_NEAR(p20->m_rtExt.right, p10->m_rtExt.right, 10 * s) << "page " << k;
	}
}
} // namespace summary_page_fit
