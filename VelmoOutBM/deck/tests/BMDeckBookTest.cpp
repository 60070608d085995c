// A whole deck quantity run with every choice on the fixture bridges: the
// sheets of the saved book, and LibreOffice computing every formula of the
// book again to the values the book carries.
#include "VelmoOutBM/bm/VelmoOutBMDlg.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"
#include "VelmoOutBM/deck/tests/LibreOfficeBookCheck.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <QzBaseConc/Rebar.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/PaintCreator.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using outbm_test::CPostLog;

namespace
{
using deck_book_check::SheetNames;

class BMDeckBookTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		outbm_test::TestApp();
	}
	void TearDown() override
	{
		dm.SetBMStandard(nullptr);
		dm.SetPaintStandard(nullptr);
		CXLControl::RemoveTmpFiles();
	}
	std::filesystem::path Run(long nBridgeType)
	{
		// The plate-girder sample bridge, or the shared fixture with TU girders.
		if (nBridgeType == 2)
		{
			velmo_test::BuildBridge(dm);
			dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
		}
		else
			velmo_test::MakeSampleGirderBridge(dm, 90.0);
		// The girders' steel and paint lists, for the totals of the basis.
		steel = std::make_unique<CBMCreator>(&dm);
		paint = std::make_unique<CPaintCreator>(&dm);
		dm.SetBMStandard(steel.get());
		dm.SetPaintStandard(paint.get());
		steel->SetWorkValue(10, "", 0, 0);
		steel->DoWork();
		paint->SetWorkValue(0, "", 0, 0);
		paint->DoWork();
		CBMOption& o = dm.GetDeckData()->m_BMOption;
		o.m_bRebarManufacture = 1;
		o.m_bConduit = 1;
		const int conduits[3][2] = {{2, 0}, {0, 0}, {0, 1}};
		for (int i = 0; i < 2; ++i)
		{
			o.m_nConduit100[i] = conduits[0][i];
			o.m_nConduit125[i] = conduits[1][i];
			o.m_nConduit150[i] = conduits[2][i];
		}
		pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
		pStd->SetOptionReader([](const CString& k) -> long { return k == "REBAR_TABLE_OPT" ? 1 : 0; });
		CVelmoBMXL* pXL = pStd->GetVelmoBMXL();
		CBMQuantityCalc* c = pXL->GetQuantityCalc(0);
		c->m_bTotalSlab = c->m_bTotalRebar = c->m_bOutRebar = c->m_bOutSlab = c->m_bOutCalc = TRUE;
		// Bars made by hand, as the bar generation leaves them.
		CRimvoData* pDeck = dm.GetDeckData();
		const struct
		{
			const char* mark;
			double dia;
			double len;
			long ea;
			long main;
		} bars[] = {{"1", 16, 11800, 420, 1}, {"2", 13, 9500, 610, 0}, {"3", 22, 2400, 96, 1}};
		for (const auto& b : bars)
		{
			auto* p = new CRebar;
			p->m_sMark = b.mark;
			p->m_dDia = b.dia;
			p->m_dLengthA = b.len;
			p->m_nEa = b.ea;
			p->m_dEa = b.ea * 0.01;
			p->m_bMainRebar = b.main;
			p->m_dFy = 4000;
			pDeck->m_arrRebarJewon.Add(p);
			pDeck->m_arrRebarJewonGuard.Add(new CRebar(p));
		}
		const std::filesystem::path file = dir.Path() / (nBridgeType == 2 ? "tu.xls" : "deck.xls");
		pXL->m_strSavePath = file.string().c_str();
		CPostLog log;
		EXPECT_TRUE(pXL->Begin(&log, CVelmoOutBMDlg::kWorkerMessage));
		pXL->WaitForWork();
		EXPECT_EQ(pXL->GetResult(), 0u);
		for (const auto& p : log.Copy())
			EXPECT_NE(p.code, CVelmoBMXL::POST_FAILURE) << p.text;
		return file.string() + "x";
	}
	void CrossCheck(const std::filesystem::path& saved)
	{
		CXLBook ours;
		ours.LoadXlsx(saved.string());
		deck_book_check::ExpectLibreOfficeAgrees(ours, saved, saved.parent_path() / (saved.stem().string() + "-lo"));
	}

	// The sheet of a book and the first row whose column A reads szText.
	static long RowOf(CXLBook& book, const char* szSheet, const char* szText)
	{
		const CXLSheet& s = book.GetSheet(book.FindSheet(szSheet));
		for (int r = 0; r < s.GetRowCount(); ++r)
			if (book.GetDisplayText(book.FindSheet(szSheet), r, 0) == szText)
				return r + 1;
		return 0;
	}

	CDataManage dm;
	std::unique_ptr<CBMCreator> steel;
	std::unique_ptr<CPaintCreator> paint;
	std::unique_ptr<CVelmoOutBMStd> pStd;
	velmo_test::ScratchDir dir{"outbm-deckbook"};
};
}  // namespace

TEST_F(BMDeckBookTest, EveryChoiceOnTheFixtureAndLibreOfficeAgrees)
{
	const auto saved = Run(0);
	ASSERT_TRUE(std::filesystem::exists(saved));
	CXLBook book;
	book.LoadXlsx(saved.string());
	EXPECT_EQ(SheetNames(book),
		(std::vector<std::string>{"간지(1)", "간지(2)", "철근집계표", "철근총괄집계", "산출근거", "슬래브집계표", "방호벽A1"}));
	// The last blocks of the basis: the slab and barrier fabrication groups
	// (bars made by hand for both), the steel total, two conduit sizes.
	const long nFab = RowOf(book, "산출근거", "철근 가공");
	ASSERT_GT(nFab, 0);
	EXPECT_EQ(RowOf(book, "산출근거", "슬래브"), nFab + 2);
	EXPECT_EQ(RowOf(book, "산출근거", "방호벽"), nFab + 15);
	const long nSteel = RowOf(book, "산출근거", "강재 및 도장");
	EXPECT_GT(nSteel, nFab + 15);
	const long nConduit = RowOf(book, "산출근거", "전선관");
	EXPECT_EQ(nConduit, nSteel + 40);
	EXPECT_EQ(RowOf(book, "산출근거", "※ 이상 끝."), nConduit + 14);
	const int nBasis = book.FindSheet("산출근거");
	EXPECT_NE(book.GetDisplayText(nBasis, nSteel, 24), "0.000") << "steel total in Y";
	CrossCheck(saved);
}

TEST_F(BMDeckBookTest, TUBookAgreesToo)
{
	const auto saved = Run(2);
	ASSERT_TRUE(std::filesystem::exists(saved));
	CXLBook book;
	book.LoadXlsx(saved.string());
	const std::vector<std::string> names = SheetNames(book);
	EXPECT_NE(std::find(names.begin(), names.end(), "구속콘크리트"), names.end());
	CrossCheck(saved);
}
