// The confining-concrete sheet of a TU-girder bridge: its inputs, the
// support angles and the section picture.
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <memory>

TEST(BMBindConcSheet, SupportAngles)
{
	const struct
	{
		double x, y, deg;
	} cases[] = {{1, 0, 0}, {0, -1, 270}, {0, 1, 90}, {-1, 0, 180}, {0, 0, 0}, {1, -1, 315}};
	for (const auto& c : cases)
		EXPECT_NEAR(CVelmoBMXL::GetSupportAngle(c.x, c.y), c.deg, 1e-9) << c.x << "," << c.y;
}

TEST(BMBindConcSheet, InputsAndPictureOnATUBridge)
{
	outbm_test::TestApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_vAngJijum[0] = CDPoint(1, 0);
	pBridge->m_vAngJijum[pBridge->m_nQtyJigan] = CDPoint(0, -1);
	auto pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
	CXLControl xl(0);
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "\\VelmoOutBMSheet_TU.dll", ""));
	CStringArray used;
	pStd->GetVelmoBMXL()->WriteSheet(&xl, 6, used);
	ASSERT_EQ(used.GetSize(), 1);
	EXPECT_EQ(used[0], "구속콘크리트");
	EXPECT_EQ(xl.GetXL("AZ3"), "4");
	EXPECT_EQ(xl.GetXL("AZ15"), "0.200");
	EXPECT_EQ(xl.GetXL("AZ16"), "0.000");
	EXPECT_EQ(xl.GetXL("AZ17"), "270.000");
	CString s;
	s.Format("%.3f", pBridge->m_dWidthBindConc * 0.001);
	EXPECT_EQ(xl.GetXL("AZ4"), s);
	// The section picture: one PNG on the sheet with drawn pixels.
	CXLBook* pBook = xl.GetBook();
	const CXLSheet& sheet = pBook->GetSheet(pBook->FindSheet("구속콘크리트"));
	ASSERT_EQ(sheet.m_Pictures.size(), 1u);
	const CXLPicture& pic = sheet.m_Pictures[0];
	ASSERT_TRUE(pic.m_pPng);
	QImage img;
	ASSERT_TRUE(img.loadFromData(pic.m_pPng->data(), static_cast<int>(pic.m_pPng->size()), "PNG"));
	const QRgb bg = img.pixel(0, 0);
	int nInk = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			nInk += img.pixel(x, y) != bg;
	EXPECT_GT(nInk, 100);
	EXPECT_EQ(pic.m_nRow, 4);
	// The picture ends above the quantity lines from row 20 on, which the
	// user reads beside it.
	double dToRow20 = 0.0;
	for (int r = pic.m_nRow; r < 19; ++r)
		dToRow20 += sheet.GetRowHeight(r);
	EXPECT_LE(pic.m_dOffsetY + pic.m_dHeight, dToRow20);
	CXLControl::RemoveTmpFiles();
}

// The upper flange segments of each girder split into the even and the odd
// ones (the first segment is even): together they make the girder's length,
// averaged over the girders, and the sheet shows both in metres.
TEST(BMBindConcSheet, EvenAndOddFlangeSegmentsMakeTheGirderLength)
{
	outbm_test::TestApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	CDararIzidurApp* pBridge = dm.GetBridge();
	auto pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
	const CBMQuantityCalc* pCalc = pStd->GetVelmoBMXL()->GetQuantityCalc(0);
	double dMean = 0.0;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		const double dStt = finder.GetBxFirst(BX_STT_GIRDER)->GetStation();
		const double dEnd = finder.GetBxFirst(BX_END_GIRDER)->GetStation();
		dMean += (dEnd - dStt) / pBridge->GetGirdersu();
	}
	const double e = pCalc->GetFlangeSegmentLength(TRUE);
	const double o = pCalc->GetFlangeSegmentLength(FALSE);
	EXPECT_GT(e, 0.0);
	EXPECT_NEAR(e + o, dMean, 1e-6);
	CXLControl xl(0);
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "\\VelmoOutBMSheet_TU.dll", ""));
	CStringArray used;
	pStd->GetVelmoBMXL()->WriteSheet(&xl, 6, used);
	CString sE, sO;
	sE.Format("%.3f", e * 0.001);
	sO.Format("%.3f", o * 0.001);
	EXPECT_EQ(xl.GetXL("AZ9"), sE);
	EXPECT_EQ(xl.GetXL("AZ12"), sO);
	CXLControl::RemoveTmpFiles();
}

// The section picture stands on the slab's standard thickness T of the TU
// section (the one the confining-concrete bars are drawn with), not on the
// left edge height: the flange top lies h - S1 - S2 below the slab's
// underside and the concrete's top S1 above it.
TEST(BMBindConcSheet, SectionPictureStandsOnTheStandardSlabThickness)
{
	outbm_test::TestApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_dSlab[0] = 180.0;  // left edge height
	pBridge->m_dSlab[1] = 300.0;  // standard thickness T
	auto pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
	CDavaro dom;
	pStd->GetVelmoBMXL()->GetQuantityCalc(0)->DrawBindConcSection(&dom);
	const double T = 300.0, h = pBridge->m_dHeightBindConc, S1 = pBridge->m_dDepthBindConcEmbed,
				 S2 = pBridge->m_dDepthGirderEmbed, b = pBridge->m_dWidthBindConc;
	const double y1 = -T - (h - S1 - S2), y2 = -T + S1;
	const auto lines = dom.GetObjectList(ETT_LINE);
	ASSERT_GE(lines.size(), 17u);
	// The upper flange's top edge is the first line drawn.
	const auto* pTop = static_cast<const CObLine*>(lines[0]);
	EXPECT_NEAR(pTop->m_SttPoint.y, y1, 1e-6);
	EXPECT_NEAR(pTop->m_EndPoint.y, y1, 1e-6);
	// The concrete's top line b wide follows the three plates.
	const auto* pConc = static_cast<const CObLine*>(lines[12]);
	EXPECT_NEAR(pConc->m_SttPoint.y, y2, 1e-6);
	EXPECT_NEAR(pConc->m_EndPoint.x - pConc->m_SttPoint.x, b, 1e-6);
}

// The chamfer strips run along the two formed sides of every girder's
// confining concrete: their length in m is twice the concrete's length per
// girder times the girders, the same run the side formwork covers at height
// h, and does not take the 0.2 m chamfer width as a factor.
TEST(BMBindConcSheet, ChamferIsALengthAlongBothFormedSides)
{
	outbm_test::TestApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	auto pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
	CXLControl xl(0);
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "\\VelmoOutBMSheet_TU.dll", ""));
	CStringArray used;
	pStd->GetVelmoBMXL()->WriteSheet(&xl, 6, used);
	xl.Recalculate();
	auto num = [&](const char* cell) { return std::atof((LPCTSTR)xl.GetXL(cell)); };
	const double n = num("AZ3"), h = num("AZ5"), L = num("AZ9") + num("AZ12") + num("AZ18");
	ASSERT_GT(n * h * L, 0.0);
	EXPECT_EQ(xl.GetXL("Y24"), "m");
	EXPECT_NEAR(num("Q24"), 2.0 * L * n, 1e-3);
	EXPECT_NEAR(num("Q23"), h * num("Q24"), 1e-3);
	CXLControl::RemoveTmpFiles();
}

// The confining concrete runs on by C1 and C2 past each girder's start and
// end: there it is the full b x h section with no steel in it, and its sides
// and chamfers run on with it.  The book used to stop at the girder ends.
TEST(BMBindConcSheet, EndProjectionsAddTheFullSectionAndTheirSides)
{
	outbm_test::TestApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_dLengthBindConcStt = 100.0;
	pBridge->m_dLengthBindConcEnd = 150.0;
	auto pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
	CXLControl xl(0);
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "\\VelmoOutBMSheet_TU.dll", ""));
	CStringArray used;
	pStd->GetVelmoBMXL()->WriteSheet(&xl, 6, used);
	xl.Recalculate();
	auto num = [&](const char* cell) { return std::atof((LPCTSTR)xl.GetXL(cell)); };
	EXPECT_EQ(xl.GetXL("AZ18"), "0.250");
	const double n = num("AZ3"), b = num("AZ4"), h = num("AZ5"), L = num("AZ9") + num("AZ12");
	ASSERT_GT(n * b * h * L, 0.0);
	EXPECT_NEAR(num("Q22"), num("Q20") + num("Q21") + b * h * 0.25 * n, 2e-3);
	EXPECT_NEAR(num("Q23"), 2.0 * h * (L + 0.25) * n, 2e-3);
	EXPECT_NEAR(num("Q24"), 2.0 * (L + 0.25) * n, 2e-3);
	CXLControl::RemoveTmpFiles();
}

// Girder 1 gets three upper-flange plates: 400 x 15 from its start, again
// 400 x 15 after a joint at 34 m that changes nothing, 700 x 15 after 60 m.
// The first group (the flange at the first support) holds the first two
// plates, the second group the 700 plate only, whatever order the joints
// come in.
TEST(BMBindConcSheet, FlangeGroupsFollowTheFlangeNotTheJointOrder)
{
	outbm_test::TestApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	CDararIzidurApp* pBridge = dm.GetBridge();
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	auto bxAt = [&](double dSta) -> CPlateBasicIndex* {
		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
			if (pGir->GetBx(pos)->GetStation() == dSta)
				return pGir->GetBx(pos);
		return nullptr;
	};
	CPlateBasicIndex* pStarts[3] = {bxAt(velmo_test::kFixtureGirderStt), bxAt(34000.0), bxAt(60000.0)};
	ASSERT_TRUE(pStarts[0] && pStarts[1] && pStarts[2]);
	pStarts[1]->AddFlag(BX_UPPERFLANGE);
	pStarts[2]->AddFlag(BX_UPPERFLANGE);
	const double kWidth[3] = {400.0, 400.0, 700.0};
	for (int k = 0; k < 3; ++k)
		for (int i = 0; i < 3; ++i)
		{
			CPlateFactChain* pChain = new CPlateFactChain;
			pChain->m_dThick = 15.0;
			pChain->m_dWidth = k == 0 ? kWidth[i] : 400.0;
			pChain->m_strMaterial = "SM490B";
			pChain->Create(pGir, pStarts[i]);
			pGir->m_FactChainArr[k].Add(pChain);
			pStarts[i]->SetObjLinkSeq(k, i);
		}
	ASSERT_DOUBLE_EQ(pGir->GetWidthOnStation(50000.0, TRUE, TRUE), 400.0);
	ASSERT_DOUBLE_EQ(pGir->GetWidthOnStation(80000.0, TRUE, TRUE), 700.0);
	auto pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
	const CBMQuantityCalc* pCalc = pStd->GetVelmoBMXL()->GetQuantityCalc(0);
	// The other girders keep one flange from end to end.
	const long n = pBridge->GetGirdersu();
	const double dLength = velmo_test::kFixtureGirderEnd - velmo_test::kFixtureGirderStt;
	const double dWide = velmo_test::kFixtureGirderEnd - 60000.0;
	EXPECT_NEAR(pCalc->GetFlangeSegmentLength(TRUE), (n * dLength - dWide) / n, 1e-6);
	EXPECT_NEAR(pCalc->GetFlangeSegmentLength(FALSE), dWide / n, 1e-6);
}

// The web stands in the confining concrete from the flange's underside down
// to S2 below the flange's top: S2 - t0 where the flange is the first
// support's, S2 - t1 where it is the intermediate support's.  Girder 1 gets a
// 500 x 30 upper flange between the joints at 34 m and 70 m (over support
// 1) on a 400 x 15 one; the deduction of the second group takes the web
// below the 30 mm flange, not below the 15 mm one.
TEST(BMBindConcSheet, EachFlangeGroupDeductsTheWebBelowItsOwnFlange)
{
	outbm_test::TestApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	CDararIzidurApp* pBridge = dm.GetBridge();
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	auto bxAt = [&](double dSta) -> CPlateBasicIndex* {
		for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
			if (pGir->GetBx(pos)->GetStation() == dSta)
				return pGir->GetBx(pos);
		return nullptr;
	};
	CPlateBasicIndex* pStarts[3] = {bxAt(velmo_test::kFixtureGirderStt), bxAt(34000.0), bxAt(70000.0)};
	ASSERT_TRUE(pStarts[0] && pStarts[1] && pStarts[2]);
	pStarts[1]->AddFlag(BX_UPPERFLANGE);
	pStarts[2]->AddFlag(BX_UPPERFLANGE);
	for (int k = 0; k < 3; ++k)
		for (int i = 0; i < 3; ++i)
		{
			CPlateFactChain* pChain = new CPlateFactChain;
			pChain->m_dThick = k == 0 && i == 1 ? 30.0 : 15.0;
			pChain->m_dWidth = k == 0 && i == 1 ? 500.0 : 400.0;
			pChain->m_strMaterial = "SM490B";
			pChain->Create(pGir, pStarts[i]);
			pGir->m_FactChainArr[k].Add(pChain);
			pStarts[i]->SetObjLinkSeq(k, i);
		}
	auto pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
	CXLControl xl(0);
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "\\VelmoOutBMSheet_TU.dll", ""));
	CStringArray used;
	pStd->GetVelmoBMXL()->WriteSheet(&xl, 6, used);
	xl.Recalculate();
	auto num = [&](const char* cell) { return std::atof((LPCTSTR)xl.GetXL(cell)); };
	ASSERT_EQ(xl.GetXL("AZ8"), "0.015");
	ASSERT_EQ(xl.GetXL("AZ10"), "0.500");
	ASSERT_EQ(xl.GetXL("AZ11"), "0.030");
	const double n = num("AZ3"), b = num("AZ4"), h = num("AZ5"), tw = num("AZ13");
	const double S2 = pBridge->m_dDepthGirderEmbed * 0.001;
	ASSERT_GT(num("AZ12") * tw * n, 0.0);
	EXPECT_NEAR(num("Q20"), (b * h - 0.400 * 0.015 - tw * (S2 - 0.015)) * num("AZ9") * n, 1e-3);
	EXPECT_NEAR(num("Q21"), (b * h - 0.500 * 0.030 - tw * (S2 - 0.030)) * num("AZ12") * n, 1e-3);
	CXLControl::RemoveTmpFiles();
}
