// The sections of the calculation basis: which Bx, the haunch points of a
// section and its picture through the project's renderer.
#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/OwnedValueArray.h>
#include <DavaroGeo/Vector.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

namespace
{
class BMSectionCalcTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		outbm_test::TestApp();
		velmo_test::BuildBridge(dm);
		pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
		pCalc = pStd->GetVelmoBMXL()->GetQuantityCalc(0);
	}
	// Non-background pixels of the picture the drawing becomes on a sheet.
	long Ink(CDavaro& dom)
	{
		CXLControl xl(0);
		xl.NewXL();
		long r = 5;
		pStd->GetVelmoOutBMFormat()->InsertDomByRows(&xl, &dom, &r, 25.0, 13, FALSE, TRUE, FALSE);
		const CXLSheet& sheet = xl.GetBook()->GetSheet(0);
		if (sheet.m_Pictures.size() != 1 || !sheet.m_Pictures[0].m_pPng)
			return -1;
		QImage img;
		const auto& png = *sheet.m_Pictures[0].m_pPng;
		if (!img.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"))
			return -1;
		const QRgb bg = img.pixel(0, 0);
		long n = 0;
		for (int y = 0; y < img.height(); ++y)
			for (int x = 0; x < img.width(); ++x)
				n += img.pixel(x, y) != bg;
		CXLControl::RemoveTmpFiles();
		return n;
	}

	CDataManage dm;
	std::unique_ptr<CVelmoOutBMStd> pStd;
	CBMQuantityCalc* pCalc = nullptr;
};
}  // namespace

TEST_F(BMSectionCalcTest, SectionsByKind)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	ASSERT_NE(pCalc->GetBxByType(0), nullptr);
	EXPECT_DOUBLE_EQ(pCalc->GetBxByType(0)->GetStation(), velmo_test::kFixtureSupportSta[0]);
	EXPECT_DOUBLE_EQ(pCalc->GetBxByType(1)->GetStation(), velmo_test::kFixtureSupportSta[3]);
	ASSERT_NE(pCalc->GetBxByType(2), nullptr);
	// Without a taper: the third cross-beam Bx of the first girder.
	EXPECT_DOUBLE_EQ(pCalc->GetBxByType(2)->GetStation(), velmo_test::kFixtureCrossBeamSta[2]);
	EXPECT_DOUBLE_EQ(pCalc->GetBxByType(3)->GetStation(), velmo_test::kFixtureSupportSta[1]);
	EXPECT_EQ(pCalc->GetBxByType(5), nullptr);
	pBridge->m_nQtyJigan = 1;
	EXPECT_EQ(pCalc->GetBxByType(3), nullptr);
	EXPECT_GT(pCalc->GetHeightGirderMinMax(TRUE), 0.0);
	EXPECT_LE(pCalc->GetHeightGirderMinMax(FALSE), pCalc->GetHeightGirderMinMax(TRUE));
	pBridge->MakeGirder(0);
	EXPECT_DOUBLE_EQ(pCalc->GetHeightGirderMinMax(FALSE), 9999999.9);
	EXPECT_EQ(pCalc->GetHeightGirderMinMax(TRUE), 0.0);
}

TEST_F(BMSectionCalcTest, HaunchPointsRunAcrossTheSection)
{
	COwnedValueArray<CVector> list;
	pCalc->MakeHunchPoints(pCalc->GetBxByType(2), &list);
	ASSERT_GE(list.GetSize(), 4);
	for (INT_PTR i = 1; i < list.GetSize(); ++i)
		EXPECT_GT(list.GetAt(i).x, list.GetAt(i - 1).x) << i;
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
		EXPECT_GE(list.GetAt(i).z, 0.0) << i;
	// A null section adds nothing.
	const INT_PTR n = list.GetSize();
	pCalc->MakeHunchPoints(nullptr, &list);
	EXPECT_EQ(list.GetSize(), n);
}

TEST_F(BMSectionCalcTest, PicturesOfTheSlabAndTheHaunchSectionAreDrawn)
{
	CDavaro slab;
	slab.SetScaleDim(150.0);
	pCalc->DrawSlabSection(&slab);
	EXPECT_GT(Ink(slab), 200);
	CDavaro hunch;
	hunch.SetScaleDim(150.0);
	pCalc->DrawHunchSection(&hunch, 2);
	EXPECT_GT(Ink(hunch), 200);
	// No girders: nothing to draw and no fault.
	dm.GetBridge()->MakeGirder(0);
	CDavaro none;
	pCalc->DrawHunchSection(&none, 0);
	pCalc->DrawSlabSection(&none);
}
