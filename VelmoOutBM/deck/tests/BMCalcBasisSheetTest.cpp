// The calculation basis sheet on the fixture bridge: general values, the
// barrier widths, the slab segments, the cross-beam haunch block and the
// two haunch sections, whose tables keep clear of the next picture.
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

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
	ASSERT_GE(pictures.size(), 4u);  // section, cross beam, two haunch sections
	EXPECT_EQ(titles.front(), 95);
	const long nSecond = pictures.back();
	// Every height-table block of the first section lies above the second
	// section's picture, with its four tables (8 rows).
	for (long t : titles)
		if (t < nSecond)
			EXPECT_LE(t + 8, nSecond) << t;
	EXPECT_GT(titles.back(), nSecond);
	CXLControl::RemoveTmpFiles();
}
