// What a person gets: report part 1 of the plate-girder sample bridge run by
// the report driver writes both cantilever sheets into the saved book, and a
// real spreadsheet (LibreOffice, headless) recalculates every cell of them to
// the values our workbook computed.
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/deck/tests/CantileverBars.h"
#include "VelmoOutCalc/deck/tests/DeckSheetCheck.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <DavaroRender/DavaroRenderer.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/girder/tests/GirderFixture.h>
#include <mfc/ThreadWorkOwner.h>
#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace deck_cantilever
{

namespace fs = std::filesystem;

namespace check = deck_sheet_check;

TEST(CantileverReport, ASpreadsheetRecalculatesBothCantileverSheetsToOurValues)
{
	report_test::TestApp();
	CDavaroRenderer::Install();
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	CDataManage dm;
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	// A slab designed by strips: no transverse tendon.
	dm.GetBridge()->m_nDeckReport = 0;
	dm.GetBridge()->m_nQtyTendon = 0;
	CGlobarOption* pGlobal = CDataManage::GetGlobalOption();
	ASSERT_NE(pGlobal, nullptr);
	ASSERT_EQ(pGlobal->GetDesignBridgeType(), 0);
	// The cantilevers' bars as the deck design arranges them: H19 at 250 in
	// two cycles, the end zone at 125.
	deck_cantilever_fixture::GiveCantileverBars(dm.GetCalcData());
	CVelmoOutCalcStd report(&dm, nullptr, nullptr);

	const velmo_test::ScratchDir scratch("deck-cantilever-report");
	const fs::path path = scratch.Path() / "deck.xlsx";
	ASSERT_NO_FATAL_FAILURE(check::RunReportPartOne(report, path));

	const std::vector<std::string> names = report_test::SheetNames(path);
	const std::vector<std::string> sheets = {"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부"};
	for (const std::string& s : sheets)
		ASSERT_NE(std::find(names.begin(), names.end(), s), names.end()) << s;

	// Our values: the saved book read back and computed.
	auto pBook = std::make_unique<CXLBook>();
	pBook->LoadXlsx(path.string());
	pBook->Recalculate();

	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "deck.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	for (const std::string& s : sheets)
	{
		SCOPED_TRACE(s);
		check::SheetAgreement agree;
		ASSERT_NO_FATAL_FAILURE(check::ExpectSheetAgrees(*pBook, scratch.Path(), "deck", s, log, agree));
		// The load items, combinations, section design and serviceability.
		EXPECT_GT(agree.nFormulas, 100) << s;
		EXPECT_EQ(agree.nChecked, agree.nFormulas);
	}
	CXLControl::RemoveTmpFiles();
}

}  // namespace deck_cantilever
