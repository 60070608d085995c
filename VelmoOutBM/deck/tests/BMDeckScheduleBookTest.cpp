// The deck quantity book filled from the deck bar schedule as the deck
// rebuilds it on the sample bridge: every diameter of the schedule has its
// row on the rebar sheet, and LibreOffice computes the saved book to the
// values it carries.
#include "VelmoOutBM/bm/VelmoOutBMDlg.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"
#include "VelmoOutBM/deck/tests/LibreOfficeBookCheck.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckStoreFixture.h"

#include <QzBaseConc/Rebar.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/PaintCreator.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using outbm_test::CPostLog;

TEST(BMDeckScheduleBook, RebuiltScheduleFillsTheRebarSheetAndLibreOfficeAgrees)
{
	outbm_test::TestApp();
	CDataManage dm;
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(dm);
	velmo_test::FillDeckStores(*pDeck);
	pDeck->MakeRebarJewon();
	ASSERT_GT(pDeck->m_arrRebarJewon.GetSize(), 10);
	// Diameters of the main bars and of the other bars.
	std::set<std::string> dias[2];
	for (INT_PTR i = 0; i < pDeck->m_arrRebarJewon.GetSize(); ++i)
	{
		const CRebar* p = pDeck->m_arrRebarJewon.GetAt(i);
		if (p->m_dDia > 0.0 && CVelmoBMXL::GetRebarTableGrade(p->GetStringDia()) >= 0)
			dias[p->m_bMainRebar ? 0 : 1].insert(std::string(p->GetStringDia()));
	}
	ASSERT_GE(dias[0].size(), 2u);
	ASSERT_GE(dias[1].size(), 2u);

	CBMCreator steel(&dm);
	CPaintCreator paint(&dm);
	dm.SetBMStandard(&steel);
	dm.SetPaintStandard(&paint);
	steel.SetWorkValue(10, "", 0, 0);
	steel.DoWork();
	paint.SetWorkValue(0, "", 0, 0);
	paint.DoWork();
	CVelmoOutBMStd std(&dm, nullptr, nullptr);
	std.SetOptionReader([](const CString& k) -> long { return k == "REBAR_TABLE_OPT" ? 1 : 0; });
	CVelmoBMXL* pXL = std.GetVelmoBMXL();
	CBMQuantityCalc* c = pXL->GetQuantityCalc(0);
	c->m_bTotalSlab = c->m_bTotalRebar = c->m_bOutRebar = c->m_bOutSlab = c->m_bOutCalc = TRUE;
	velmo_test::ScratchDir dir{"outbm-deckschedule"};
	const std::filesystem::path file = dir.Path() / "deck.xls";
	pXL->m_strSavePath = file.string().c_str();
	CPostLog log;
	EXPECT_TRUE(pXL->Begin(&log, CVelmoOutBMDlg::kWorkerMessage));
	pXL->WaitForWork();
	EXPECT_EQ(pXL->GetResult(), 0u);
	dm.SetBMStandard(nullptr);
	dm.SetPaintStandard(nullptr);
	const std::filesystem::path saved = file.string() + "x";
	ASSERT_TRUE(std::filesystem::exists(saved));

	// Every diameter of the schedule has a slab weight on the rebar sheet:
	// main bars in the first table, the others in the second.
	CXLBook book;
	book.LoadXlsx(saved.string());
	const int nSheet = book.FindSheet("철근집계표");
	ASSERT_GE(nSheet, 0);
	int nOtherTable = -1;
	for (int r = 0; r < book.GetSheet(nSheet).GetRowCount() && nOtherTable < 0; ++r)
		if (book.GetDisplayText(nSheet, r, 0) == "슬래브 철근 집계표 (기타철근)")
			nOtherTable = r;
	ASSERT_GT(nOtherTable, 0);
	for (int t = 0; t < 2; ++t)
		for (const std::string& d : dias[t])
		{
			SCOPED_TRACE(d + (t == 0 ? " main" : " other"));
			long nRow = -1;
			for (int r = t == 0 ? 0 : nOtherTable; r < book.GetSheet(nSheet).GetRowCount() && nRow < 0; ++r)
				if (book.GetDisplayText(nSheet, r, 0) == d)
					nRow = r;
			ASSERT_GE(nRow, 0);
			EXPECT_GT(std::atof(book.GetDisplayText(nSheet, nRow, 1).c_str()), 0.0);
		}

	// LibreOffice computes every formula of the book to our values.
	deck_book_check::ExpectLibreOfficeAgrees(book, saved, dir.Path() / "lo");
	CXLControl::RemoveTmpFiles();
}
