// What a person gets: report part 1 of the plate-girder sample bridge run by
// the report driver writes both cantilever sheets into the saved book, and a
// real spreadsheet (LibreOffice, headless) recalculates every cell of them to
// the values our workbook computed.
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/deck/tests/CantileverBars.h"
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

// A run's posts are not looked at here.
struct CQuietOwner : public IThreadWorkOwner
{
	void PostThreadMessage(UINT, WPARAM, LPARAM) override {}
	void PostThreadText(UINT, WPARAM, const CString&) override {}
};

std::string ColumnName(int c)
{
	std::string s;
	for (++c; c > 0; c = (c - 1) / 26)
		s.insert(s.begin(), char('A' + (c - 1) % 26));
	return s;
}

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
	CVelmoOutExcel* pDriver = report.GetVelmoOutExcel();
	CDWordArray arr;
	arr.Add(1);
	pDriver->m_bSplitBooks = 0;
	pDriver->m_strBookFile[0] = path.c_str();
	pDriver->SetRunChoice(0, arr, 0);
	pDriver->Abort(FALSE);
	CQuietOwner owner;
	ASSERT_TRUE(pDriver->Begin(&owner, WM_REPORT_PROGRESS));
	pDriver->WaitForWork();
	ASSERT_EQ(pDriver->GetResult(), 0u);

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
		const int nSheet = pBook->FindSheet(s);
		ASSERT_GE(nSheet, 0);
		const auto theirs = report_test::ReadCsv(scratch.Path() / "out" / ("deck-" + s + ".csv"));
		ASSERT_FALSE(theirs.empty()) << log;
		int nLastRow = 0, nLastCol = 0;
		pBook->GetSheet(nSheet).GetUsedRange(nLastRow, nLastCol);
		long nFormulas = 0, nChecked = 0;
		for (int r = 0; r <= nLastRow; ++r)
			for (int c = 0; c <= nLastCol; ++c)
			{
				const CXLCellData* pCell = pBook->GetSheet(nSheet).FindCell(r, c);
				if (pCell == nullptr || !pCell->m_pFormula)
					continue;
				++nFormulas;
				const std::string where = ColumnName(c) + std::to_string(r + 1);
				const CXLValue v = pBook->GetValue(nSheet, r, c);
				const std::string other =
				    (size_t)r < theirs.size() && (size_t)c < theirs[r].size() ? theirs[r][c] : std::string();
				EXPECT_FALSE(v.IsError()) << where << " " << pBook->GetFormulaText(nSheet, r, c);
				if (v.IsNumber())
				{
					const double d = std::atof(other.c_str());
					EXPECT_NEAR(d, v.m_dNumber, 1e-9 * std::max(1.0, std::fabs(v.m_dNumber)))
					    << where << " " << pBook->GetFormulaText(nSheet, r, c) << " theirs " << other;
				}
				else if (v.IsText())
					EXPECT_EQ(other, v.m_strText) << where << " " << pBook->GetFormulaText(nSheet, r, c);
				++nChecked;
			}
		// The load items, combinations, section design and serviceability.
		EXPECT_GT(nFormulas, 100) << s;
		EXPECT_EQ(nChecked, nFormulas);
	}
	CXLControl::RemoveTmpFiles();
}

}  // namespace deck_cantilever
