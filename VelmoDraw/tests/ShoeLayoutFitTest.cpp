// The bearing layout's second page on a wide bridge: the sample girder
// bridge with its girders moved four times as far apart.  The standard
// cross section does not fit the left half of the sheet at its own scale
// (1:50): it is drawn at the next smaller scale that fits, inside the border.
#include "VelmoDraw/sheets/ShoeLayoutPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include "VelmoDraw/tests/SheetBorderCheck.h"

#include <gtest/gtest.h>

#include <cmath>

// Named, so the unity batches of the build keep its helpers apart from
// those of the other sheet tests.
namespace shoe_layout_fit
{

namespace
{
constexpr long kShoeFamily = 9;
} // namespace

TEST(ShoeLayoutFit, AStandardSectionTooWideForItsHalfOfTheSheetTakesTheNextSmallerScale)
{
	CDataManage dm;
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		pBridge->GetGirder(g)->m_dGirderCenter *= 4;
	pBridge->m_dWidthSlabLeft *= 4;
	pBridge->m_dWidthSlabRight *= 4;
	CVelmoDrawStd std(&dm);
	std.m_pBridge = pBridge;
	std.SetDataFolder(VELMO_SOURCE_DIR "/data");
	CDrawPageMng* pMng = std.GetPageManage();
	pMng->InitPage();
	auto* pSheet = dynamic_cast<CShoeLayoutPage*>(pMng->GetPage(kShoeFamily));
	ASSERT_NE(pSheet, nullptr);
	const long p = pSheet->GetSttPage() + 2;
	ASSERT_TRUE(pMng->DrawPage(p)) << (LPCTSTR)pMng->GetLastFailure();
	const double s = std.GetDogak()->GetLastScale();
	const sheet_border_check::PastBorder past =
	    sheet_border_check::EntitiesPast(*std.GetDavaro(p), std.GetDogak()->GetRectSheet(s), 1e-6 * s);
	EXPECT_EQ(past.nEntities, 0) << past.sFirst << " " << past.dWorst / s << " mm";
	const CDRect area = std.GetDogak()->GetRectDraw(s);
	const OUT_MOVE_PART* pSection = std.GetMovePoint(p)->FindPart(20);
	ASSERT_NE(pSection, nullptr);
	EXPECT_TRUE(sheet_border_check::Inside(pSection->m_rtExt, area, 1e-6 * s));
	// Its right edge stays 50 mm left of the middle, its top 200 mm up.
	EXPECT_NEAR(pSection->m_rtExt.right, (area.left + area.right) / 2 - 50 * s, 1e-6 * s);
	EXPECT_NEAR(pSection->m_rtExt.bottom, 200 * s, 1e-6 * s);
}

TEST(ShoeLayoutFit, TheSummaryTableOfManySupportsMovesBackOntoTheDrawableArea)
{
	// Six spans: 10 columns, 245 mm from its corner at 630 mm, past the border.
	CDataManage dm;
	velmo_bench::MakeSpansGirderBridge(dm, 6, 3, 90.0, false);
	CVelmoDrawStd std(&dm);
	std.m_pBridge = dm.GetBridge();
	std.SetDataFolder(VELMO_SOURCE_DIR "/data");
	CDrawPageMng* pMng = std.GetPageManage();
	pMng->InitPage();
	auto* pSheet = dynamic_cast<CShoeLayoutPage*>(pMng->GetPage(kShoeFamily));
	ASSERT_NE(pSheet, nullptr);
	const long p = pSheet->GetSttPage() + 1;
	ASSERT_TRUE(pMng->DrawPage(p)) << (LPCTSTR)pMng->GetLastFailure();
	const double s = std.GetDogak()->GetLastScale();
	const CDRect area = std.GetDogak()->GetRectDraw(s);
	const OUT_MOVE_PART* pTable = std.GetMovePoint(p)->FindPart(130);
	const OUT_MOVE_PART* pTitle = std.GetMovePoint(p)->FindPart(131);
	ASSERT_TRUE(pTable && pTitle);
	EXPECT_NEAR(pTable->m_rtExt.right, area.right, 1e-6 * s);
	EXPECT_NEAR(pTable->m_rtExt.bottom, 300 * s, 1e-6 * s);
	// The title stays over the table (over the 25 mm columns it counts).
	EXPECT_NEAR((pTitle->m_rtExt.left + pTitle->m_rtExt.right) / 2, (pTable->m_rtExt.left + pTable->m_rtExt.right) / 2,
	            5 * s);
}
TEST(ShoeLayoutFit, TheBearingPlanAndTheCoordinateTablesOfFourSupportsStandInsideTheFrame)
{
	// Three spans, four girders: the plan keeps its width across the bridge
	// (it is not flattened onto one line), and one table of four supports of
	// five columns each, wider than the frame, is drawn within it.
	CDataManage dm;
	velmo_bench::MakeSpansGirderBridge(dm, 3, 4, 90.0, false);
	CDararIzidurApp* pBridge = dm.GetBridge();
	CVelmoDrawStd std(&dm);
	std.m_pBridge = pBridge;
	std.SetDataFolder(VELMO_SOURCE_DIR "/data");
	CDrawPageMng* pMng = std.GetPageManage();
	pMng->InitPage();
	auto* pSheet = dynamic_cast<CShoeLayoutPage*>(pMng->GetPage(kShoeFamily));
	ASSERT_NE(pSheet, nullptr);
	ASSERT_EQ(pSheet->GetCoordinateTableCount(), 1);
	ASSERT_EQ(pSheet->GetColumnsPerSupport(), 5);
	const long p = pSheet->GetSttPage() + 1;
	ASSERT_TRUE(pMng->DrawPage(p)) << (LPCTSTR)pMng->GetLastFailure();
	const double s = std.GetDogak()->GetLastScale();
	const CDRect area = std.GetDogak()->GetRectDraw(s);
	const OUT_MOVE_PART* pPlan = std.GetMovePoint(p)->FindPart(100);
	ASSERT_NE(pPlan, nullptr);
	const double dSpread = std::fabs(pBridge->GetGirder(pBridge->GetGirdersu() - 1)->m_dGirderCenter -
	                                 pBridge->GetGirder(0)->m_dGirderCenter);
	ASSERT_GT(dSpread, 0.0);
	EXPECT_GT(pPlan->m_rtExt.bottom - pPlan->m_rtExt.top, dSpread);
	EXPECT_TRUE(sheet_border_check::Inside(pPlan->m_rtExt, area, 1e-6 * s));
	const OUT_MOVE_PART* pTable = std.GetMovePoint(p)->FindPart(110);
	ASSERT_NE(pTable, nullptr);
	EXPECT_TRUE(sheet_border_check::Inside(pTable->m_rtExt, area, 1e-6 * s))
	    << pTable->m_rtExt.left / s << " " << pTable->m_rtExt.right / s << " of " << area.left / s << " "
	    << area.right / s;
	const sheet_border_check::PastBorder past =
	    sheet_border_check::EntitiesPast(*std.GetDavaro(p), std.GetDogak()->GetRectSheet(s), 1e-6 * s);
	EXPECT_EQ(past.nEntities, 0) << past.sFirst;
}
} // namespace shoe_layout_fit
