// The sections of the calculation basis: which Bx, the haunch points of a
// section and its picture through the project's renderer.
#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroGeo/OwnedValueArray.h>
#include <DavaroGeo/Vector.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Trasso/LineInfoApp.h>
#include <Trasso/Slop.h>

#include <gtest/gtest.h>

#include <QImage>

#include <map>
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
		// 26 rows: tall enough that both finishers' dimensions show.
		pStd->GetVelmoOutBMFormat()->InsertDomByRows(&xl, &dom, &r, 25.0, 26, FALSE, TRUE, FALSE);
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
	// Without a taper: the third cross-beam Bx of the first girder, or the
	// next one when that lies on a support (here support 1 at 40 m): the
	// representative section is a span's, not the support's.
	EXPECT_FALSE(pCalc->GetBxByType(2)->IsJijum());
	EXPECT_DOUBLE_EQ(pCalc->GetBxByType(2)->GetStation(), velmo_test::kFixtureCrossBeamSta[3]);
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

// On a deck falling one way the slab underside between two girders slopes
// more steeply than the pavement (the girders stand at their own levels):
// the haunch point at the road centre stands on that underside, so its
// concrete depth lies between its neighbours', and on the straight
// pavement and underside there it is the neighbours' depth interpolated.
TEST_F(BMSectionCalcTest, HaunchPointAtTheRoadCentreStandsOnTheSlabUnderside)
{
	CLineInfoApp* pLine = dm.GetLineInfoApp();
	pLine->InsertLSlop(0, CSlop(0.0, 0.04));
	pLine->InsertRSlop(0, CSlop(0.0, -0.04));
	COwnedValueArray<CVector> list;
	pCalc->MakeHunchPoints(pCalc->GetBxByType(2), &list);
	INT_PTR c = -1;
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
		if (list.GetAt(i).x == 0.0)
			c = i;
	ASSERT_GT(c, 0);
	ASSERT_LT(c + 1, list.GetSize());
	const CVector &a = list.GetAt(c - 1), &m = list.GetAt(c), &b = list.GetAt(c + 1);
	// The fixture's neighbours: 700 mm either side, 260 and 300 mm deep.
	ASSERT_NE(a.z, b.z);
	EXPECT_GT(m.z, std::min(a.z, b.z));
	EXPECT_LT(m.z, std::max(a.z, b.z));
	EXPECT_NEAR(m.z, a.z + (b.z - a.z) * (m.x - a.x) / (b.x - a.x), 1e-6);
	EXPECT_NEAR(m.y, a.y + (b.y - a.y) * (m.x - a.x) / (b.x - a.x), 1e-6);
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

// The slab picture draws the pier cap only under a support: the
// representative section lies in a span and shows none, a support Bx does.
TEST_F(BMSectionCalcTest, SlabSectionShowsAPierCapOnlyOnASupport)
{
	CPlateBasicIndex* pBx = pCalc->GetBxByType(2);
	ASSERT_NE(pBx, nullptr);
	ASSERT_FALSE(pBx->IsJijum());
	CDavaro span;
	span.SetScaleDim(150.0);
	CVelmoDrawDanmyun(&dm).DrawPierPlace(&span, pBx, 0);
	span.SetCalcExtRect();
	EXPECT_EQ(span.GetExtHeight() + span.GetExtWidth(), 0.0);
	CPlateBasicIndex* pSup = dm.GetBridge()->GetGirder(0)->GetBxOnJijum(1);
	ASSERT_NE(pSup, nullptr);
	ASSERT_TRUE(pSup->IsJijum());
	CDavaro pier;
	pier.SetScaleDim(150.0);
	CVelmoDrawDanmyun(&dm).DrawPierPlace(&pier, pSup, 0);
	pier.SetCalcExtRect();
	EXPECT_GT(pier.GetExtHeight() + pier.GetExtWidth(), 0.0);
}

// The shoring figure: the zones are hatched between the girders and under
// both cantilevers; both deck finishers widen the zones and add their
// dimensions; one girder still draws both cantilever zones.
TEST_F(BMSectionCalcTest, ShoringFigureIsDrawnForEachFinisherCase)
{
	CBMOption& o = dm.GetDeckData()->m_BMOption;
	CPlateBasicIndex* pBx = pCalc->GetBxByType(2);
	ASSERT_NE(pBx, nullptr);
	auto ink = [&](long p) {
		o.m_nDeckFinisherPos = p;
		o.m_dDeckFinisherWidth = 1200.0;
		CDavaro dom;
		dom.SetScaleDim(150.0);
		pCalc->DrawShoring(&dom, pBx);
		return Ink(dom);
	};
	const long nNone = ink(0);
	const long nBoth = ink(3);
	EXPECT_GT(nNone, 200);
	EXPECT_GT(nBoth, nNone);
	dm.GetBridge()->MakeGirder(1);
	CDavaro one;
	pCalc->DrawShoring(&one, pCalc->GetBxByType(2));
	pCalc->DrawShoring(&one, nullptr);
}

// The zones' label names the shoring material the basis counts.
TEST_F(BMSectionCalcTest, ShoringLabelNamesTheChosenMaterial)
{
	CBMOption& o = dm.GetDeckData()->m_BMOption;
	auto labels = [&](long nMaterial) {
		o.m_nShoringMaterial = nMaterial;
		CDavaro dom;
		dom.SetScaleDim(150.0);
		pCalc->DrawShoring(&dom, pCalc->GetBxByType(2));
		std::map<CString, long> n;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			++n[static_cast<CObText*>(p)->m_sText];
		return n;
	};
	auto timber = labels(0);
	EXPECT_GT(timber["동바리(목재)"], 0);
	EXPECT_EQ(timber["동바리(강관)"], 0);
	auto pipe = labels(1);
	EXPECT_GT(pipe["동바리(강관)"], 0);
	EXPECT_EQ(pipe["동바리(목재)"], 0);
}

// The break mark of the haunch section runs across the girders a tenth of
// their height above the lowest line drawn, not above the deck.
TEST_F(BMSectionCalcTest, HaunchSectionBreakMarkCrossesTheGirders)
{
	CPlateBasicIndex* pBx = pCalc->GetBxByType(2);
	ASSERT_NE(pBx, nullptr);
	CDavaro plain;
	plain.SetScaleDim(150.0);
	CVelmoDrawDanmyun(&dm).DrawDanmyunOnBx(&plain, pBx, 0, 0, 0, 1);
	pCalc->DrawHunchPoints(&plain, pBx);
	plain.SetCalcExtRect();
	const CDRect p = plain.GetExtRect();
	CDavaro hunch;
	hunch.SetScaleDim(150.0);
	pCalc->DrawHunchSection(&hunch, 2);
	hunch.SetCalcExtRect();
	const CDRect h = hunch.GetExtRect();
	// GetExtRect's top is the smallest y, its bottom the largest.
	EXPECT_NEAR(h.bottom, p.bottom, 1e-6);
	EXPECT_LT(h.top, p.bottom - 0.5 * (p.bottom - p.top));
	// The mark reaches twice the dimension scale beyond either side.
	EXPECT_NEAR(h.left, p.left - 300.0, 1e-6);
	EXPECT_NEAR(h.right, p.right + 300.0, 1e-6);
}
