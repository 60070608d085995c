// The calculation basis sheet on the fixture bridge: general values, the
// barrier widths, the slab segments, the cross-beam haunch block and the
// two haunch sections, whose tables keep clear of the next picture.
#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

TEST(BMCalcBasisSheet, BlocksOfTheFixtureAndTablesClearOfTheNextPicture)
{
	outbm_test::TestApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
	dm.GetDeckData()->SetSlabLengths([](long nKind, long) { return nKind == 0 ? 100400.0 : 0.0; });
	auto pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
	CXLControl xl(0), picture(0);
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "\\VelmoOutBMSheet.dll", ""));
	ASSERT_TRUE(picture.OpenXL(CXLControl::GetTemplateFolder() + "\\Picbook2.dll", ""));
	CVelmoBMXL* pBMXL = pStd->GetVelmoBMXL();
	pBMXL->m_pXLPicture = &picture;
	CStringArray used;
	pBMXL->WriteSheet(&xl, 4, used);
	pBMXL->m_pXLPicture = nullptr;
	ASSERT_EQ(used.GetSize(), 1);
	EXPECT_EQ(xl.GetXL("AZ3"), "100.400");
	EXPECT_EQ(xl.GetXL("AX14"), "4");
	EXPECT_EQ(xl.GetXL("BF3"), "방호벽");
	EXPECT_EQ(xl.GetXL("BF5"), "소 계");
	EXPECT_EQ(xl.GetXL("T55"), "100.400");
	EXPECT_EQ(xl.GetXL("AD59"), "< 가 로 보 >");
	EXPECT_EQ(xl.GetXL("AU61"), "항 목");

	// Rows of the haunch tables' first title and of the pictures.
	CXLBook* pBook = xl.GetBook();
	const int nSheet = pBook->FindSheet("산출근거");
	std::vector<long> titles;
	for (long r = 80; r < 200; ++r)
		if (xl.GetXL(("B" + std::to_string(r)).c_str()) == "높이\n(m)")
			titles.push_back(r);
	std::vector<long> pictures;
	for (const CXLPicture& p : pBook->GetSheet(nSheet).m_Pictures)
		pictures.push_back(p.m_nRow + 1);
	std::sort(pictures.begin(), pictures.end());
	ASSERT_GE(titles.size(), 2u);
	ASSERT_GE(pictures.size(), 5u);  // section, cross beam, two haunch sections, shoring
	EXPECT_EQ(titles.front(), 95);
	// The haunch sections' pictures are the first two from row 86 on.
	const long nSecond = *std::find_if(pictures.begin(), pictures.end(), [](long r) { return r > 86; });
	// Every height-table block of the first section lies above the second
	// section's picture, with its four tables (8 rows).
	for (long t : titles)
		if (t < nSecond)
			EXPECT_LE(t + 8, nSecond) << t;
	EXPECT_GT(titles.back(), nSecond);
	CXLControl::RemoveTmpFiles();
}

// Rows inserted before a haunch section's tables and the rows its tables
// fill: 13 points insert 8, 14 to 25 insert 16, 26 insert 24; the next
// section starts below the blocks the tables really use.
TEST(BMCalcBasisSheet, HaunchSectionRowsByPointCount)
{
	const struct
	{
		long n, inserted, used;
	} cases[] = {{0, 8, 8}, {1, 8, 8}, {13, 8, 8}, {14, 16, 16}, {25, 16, 16}, {26, 24, 16}, {27, 24, 24},
		{39, 32, 24}, {40, 32, 32}};
	for (const auto& c : cases)
	{
		EXPECT_EQ(CVelmoBMXL::GetHunchInsertRows(c.n), c.inserted) << c.n << " points";
		EXPECT_EQ(CVelmoBMXL::GetHunchTableRows(c.n), c.used) << c.n << " points";
		EXPECT_GE(CVelmoBMXL::GetHunchInsertRows(c.n), CVelmoBMXL::GetHunchTableRows(c.n)) << c.n << " points";
	}
}

// One girder: the cross-beam rows of the concrete purchase and formwork
// blocks are removed and no cross-beam reference is written.
TEST(BMCalcBasisSheet, OneGirderLosesTheCrossBeamRows)
{
	outbm_test::TestApp();
	auto rowsBetween = [](long nGirders, CString* pPurchase, CString* pRef) {
		CDataManage dm;
		velmo_test::BuildBridge(dm);
		dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
		if (nGirders == 1)
			dm.GetBridge()->MakeGirder(1);
		CBMOption& o = dm.GetDeckData()->m_BMOption;
		for (int i = 0; i < 3; ++i)
			o.m_bItem1to4[i] = 1;
		o.m_bShoring = 1;
		auto pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
		CXLControl xl(0);
		EXPECT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "\\VelmoOutBMSheet.dll", ""));
		CStringArray used;
		pStd->GetVelmoBMXL()->WriteSheet(&xl, 4, used);
		std::vector<long> rows;
		for (const char* t : {"1. 콘크리트 구입", "2. 콘크리트 타설", "3. 거 푸 집", "4. 동 바 리"})
		{
			long found = 0;
			for (long r = 80; r < 400 && found == 0; ++r)
				if (xl.GetXL(("A" + std::to_string(r)).c_str()) == t)
					found = r;
			rows.push_back(found);
		}
		// Every formula of the purchase block.
		const CXLBook* pBook = xl.GetBook();
		const int nSheet = pBook->FindSheet("산출근거");
		for (long r = rows[0]; r < rows[1]; ++r)
			for (int c = 0; c < 40; ++c)
				*pPurchase += pBook->GetFormulaText(nSheet, r - 1, c).c_str();
		*pRef = pStd->GetVelmoOutBMFormat()->GetCellRef("CR_HU_QTY");
		CXLControl::RemoveTmpFiles();
		return std::pair<long, long>(rows[1] - rows[0], rows[3] - rows[2]);
	};
	CString sMany, sOne, sRefMany, sRefOne;
	const auto many = rowsBetween(4, &sMany, &sRefMany);
	const auto one = rowsBetween(1, &sOne, &sRefOne);
	EXPECT_EQ(many.first - one.first, 2) << "purchase: the cross-beam row and its spare";
	EXPECT_EQ(many.second - one.second, 4) << "formwork: two cross-beam rows and their spares";
	ASSERT_FALSE(sRefMany.IsEmpty());
	EXPECT_NE(sMany.Find(sRefMany), -1) << "several girders: the cross-beam count is referred to";
	EXPECT_TRUE(sRefOne.IsEmpty()) << "one girder: no cross-beam reference";
}
