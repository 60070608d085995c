// The haunch tables (blocks of 13, keyed cells, slope and area formulas)
// and the barrier, median and walkway widths of the calculation basis,
// written into a new book.
#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabPlanDims.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <DavaroGeo/OwnedValueArray.h>
#include <DavaroGeo/Vector.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
class BMHunchTableTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		outbm_test::TestApp();
		velmo_test::BuildBridge(dm);
		dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
		pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
		pBMXL = pStd->GetVelmoBMXL();
		xl.NewXL();
		xl.SetActiveSheet("Sheet1");
	}
	// n points 1 m apart across, heights 0.10, 0.15 and 0.20 m in turn.
	void Points(long n)
	{
		list.RemoveAll();
		for (long i = 0; i < n; ++i)
			list.Add(CVector(1000.0 * i, i == 1 ? 5.0 : -10.0 * i, 100.0 + 50.0 * (i % 3)));
	}
	void WriteAll(long nRow)
	{
		long r = nRow;
		pBMXL->WriteHunchHeightTable(&xl, &list, &r, mapH);
		EXPECT_EQ(r, nRow + 2);
		pBMXL->WriteHunchLengthTable(&xl, &list, &r, mapL);
		pBMXL->WriteHunchSlopeTable(&xl, &list, &r, mapH, mapL, mapS);
		pBMXL->WriteHunchAreaTable(&xl, &list, &r, mapH, mapL, mapA);
		EXPECT_EQ(r, nRow + 8);
	}
	std::string Formula(const char* szCell)
	{
		int r = 0, c = 0;
		CString s(szCell);
		int i = 0;
		while (i < s.GetLength() && s[i] >= 'A')
			c = c * 26 + (s[i++] - 'A' + 1);
		r = std::atoi(static_cast<LPCTSTR>(s) + i);
		return xl.GetBook()->GetFormulaText(0, r - 1, c - 1);
	}

	CDataManage dm;
	std::unique_ptr<CVelmoOutBMStd> pStd;
	CVelmoBMXL* pBMXL = nullptr;
	CXLControl xl{0};
	CHunchPointArray list;
	CMapStringToString mapH, mapL, mapS, mapA;
};
}  // namespace

TEST_F(BMHunchTableTest, ThirteenPointsFitOneBlock)
{
	Points(13);
	WriteAll(5);
	EXPECT_EQ(xl.GetXL("B5"), "높이\n(m)");
	EXPECT_EQ(xl.GetXL("E5"), "H1");
	EXPECT_EQ(xl.GetXL("AO5"), "H13");
	EXPECT_EQ(mapH["H13"], "AO6");
	EXPECT_EQ(xl.GetXL("AO6"), "0.1");
	EXPECT_EQ(xl.GetXL("B13"), "");
	// Lengths, then the subtotal in the thirteenth place.
	EXPECT_EQ(xl.GetXL("E8"), "1");
	EXPECT_EQ(xl.GetXL("AO7"), "소계");
	EXPECT_EQ(Formula("AO8"), "=E8+H8+K8+N8+Q8+T8+W8+Z8+AC8+AF8+AI8+AL8");
	// Slopes: points 1 and 2 differ in elevation and height.
	EXPECT_EQ(Formula("E10"), "=ROUND(SQRT((H6-E6)^2+E8^2),3)");
	EXPECT_EQ(mapS["SUM_SLOP"], "AO10");
	EXPECT_EQ(Formula("E12"), "=0.5*(E6+H6)*E8");
	EXPECT_EQ(mapA["SUM_AREA"], "AO12");
	EXPECT_EQ(xl.GetXL("E12"), "0.125");
}

TEST_F(BMHunchTableTest, FourteenPointsRepeatTheTitleEightRowsLower)
{
	Points(14);
	WriteAll(5);
	EXPECT_EQ(xl.GetXL("B13"), "높이\n(m)");
	EXPECT_EQ(xl.GetXL("E13"), "H14");
	EXPECT_EQ(mapH["H14"], "E14");
	// The last item takes one column more: E:H.
	EXPECT_EQ(xl.GetXL("H13"), "");
	EXPECT_EQ(xl.GetXL("B15"), "길이\n(m)");
	EXPECT_EQ(xl.GetXL("E15"), "소계");
	EXPECT_EQ(xl.GetXL("AO7"), "L13");
}

TEST_F(BMHunchTableTest, LevelSegmentsHaveNoSlopeButAnArea)
{
	list.RemoveAll();
	list.Add(CVector(0, -10, 100));
	list.Add(CVector(1500, -10, 250));  // same elevation
	list.Add(CVector(2500, -20, 250));  // same height
	list.Add(CVector(3000, -30, 300));
	WriteAll(3);
	EXPECT_EQ(Formula("E8"), "");
	EXPECT_EQ(xl.GetXL("E8"), "0");
	EXPECT_EQ(xl.GetXL("H8"), "0");
	EXPECT_EQ(Formula("K8"), "=ROUND(SQRT((N4-K4)^2+K6^2),3)");
	EXPECT_EQ(Formula("E10"), "=0.5*(E4+H4)*E6");
	EXPECT_EQ(Formula("N8"), "=E8+H8+K8");
}

TEST_F(BMHunchTableTest, OnePointAndNoPoint)
{
	Points(1);
	WriteAll(3);
	EXPECT_EQ(xl.GetXL("E5"), "소계");
	EXPECT_EQ(xl.GetXL("E6"), "0");
	list.RemoveAll();
	long r = 20;
	pBMXL->WriteHunchHeightTable(&xl, &list, &r, mapH);
	EXPECT_EQ(r, 22);
	EXPECT_EQ(xl.GetXL("B20"), "높이\n(m)");
	EXPECT_EQ(xl.GetXL("E20"), "");
}

TEST_F(BMHunchTableTest, WidthsOfBarriersMediansAndWalkways)
{
	CVelmoOutBMFormat* pFormat = pStd->GetVelmoOutBMFormat();
	long r = 3;
	pBMXL->WriteGuardFenceWidths(&xl, &r);
	EXPECT_EQ(r, 5);
	EXPECT_EQ(xl.GetXL("BF3"), "방호벽");
	EXPECT_EQ(xl.GetXL("BK3"), "0.450");
	EXPECT_EQ(xl.GetXL("BO3"), "m");
	EXPECT_EQ(xl.GetXL("BF5"), "소 계");
	EXPECT_EQ(Formula("BK5"), "=SUM(BK3:BN4)");
	EXPECT_EQ(xl.GetXL("BK5"), "0.900");
	EXPECT_EQ(pFormat->GetCellRef("ETC_SUM").Right(3), "BK5");

	// A walkway in the middle records its width.
	dm.GetBridge()->SetValueTypeHDan(1, 1, 3);
	r = 10;
	pBMXL->WriteGuardFenceWidths(&xl, &r);
	EXPECT_EQ(r, 13);
	EXPECT_EQ(xl.GetXL("BF11"), "보 도");
	EXPECT_EQ(pFormat->GetCellRef("LEN_WALKROAD").Right(4), "BK11");

	// Nothing to list: the subtotal is 0 on the first row.
	for (long i = 0; i < 3; ++i)
		dm.GetBridge()->SetValueTypeHDan(i, 1, 0);
	r = 20;
	pBMXL->WriteGuardFenceWidths(&xl, &r);
	EXPECT_EQ(r, 20);
	EXPECT_EQ(xl.GetXL("BF20"), "소 계");
	EXPECT_EQ(xl.GetXL("BK20"), "0.000");
}

TEST_F(BMHunchTableTest, CrossBeamHaunchOfOneGirderHasItsNamesOnly)
{
	CXLControl picture(0);
	ASSERT_TRUE(picture.OpenXL(CXLControl::GetTemplateFolder() + "\\Picbook2.dll", ""));
	pBMXL->m_pXLPicture = &picture;
	dm.GetBridge()->MakeGirder(1);
	long r = 20;
	pBMXL->WriteCrossBeamHunchTable(&xl, &r);
	pBMXL->m_pXLPicture = nullptr;
	EXPECT_EQ(r, 17);
	EXPECT_EQ(xl.GetXL("AD17"), "");
	EXPECT_EQ(xl.GetXL("AU17"), "항 목");
	EXPECT_EQ(xl.GetXL("AU26"), "헌치부 상면폭");
	EXPECT_EQ(xl.GetXL("BA17"), "");
	const CXLSheet& sheet = xl.GetBook()->GetSheet(0);
	ASSERT_EQ(sheet.m_Pictures.size(), 1u);
	EXPECT_EQ(sheet.m_Pictures[0].m_nRow, 17);  // row 18, one below
	EXPECT_EQ(sheet.m_Pictures[0].m_nCol, 26);  // AA
}

TEST_F(BMHunchTableTest, CrossBeamHaunchWithoutCountedBeamsIsAllZero)
{
	// No picture book: the cell stays empty and the block is still written.
	long r = 20;
	pBMXL->WriteCrossBeamHunchTable(&xl, &r);
	EXPECT_EQ(r, 28);
	EXPECT_EQ(xl.GetXL("AD17"), "< 가 로 보 >");
	EXPECT_EQ(xl.GetXL("BA19"), "가 로 보");
	EXPECT_EQ(xl.GetXL("BA20"), "0.000");
	EXPECT_EQ(xl.GetXL("BA26"), "0");
	EXPECT_EQ(Formula("BA24"), "=(BA22+BA23)/2");
	EXPECT_EQ(Formula("BA28"), "=(AF25*2+AH25)/1000");
	EXPECT_EQ(xl.GetXL("BA28"), "0.000");
	EXPECT_TRUE(xl.GetBook()->GetSheet(0).m_Pictures.empty());
	CVelmoOutBMFormat* pFormat = pStd->GetVelmoOutBMFormat();
	EXPECT_EQ(pFormat->GetCellRef("CR_HU_QTY").Right(4), "BA26");
	EXPECT_EQ(pFormat->GetCellRef("CR_AVE_LENGTH").Right(4), "AO25");

	// Cross beams joined to the haunch: every girder but the last, from
	// its second cross beam, inside the bending points.
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (INT_PTR i = 0; i < pBridge->GetGirder(g)->m_CrossSectionArr.GetSize(); ++i)
			if (auto* pSec = static_cast<CSection*>(pBridge->GetGirder(g)->m_CrossSectionArr.GetAt(i));
				pSec && pSec->GetCrossBeam())
				pSec->GetCrossBeam()->m_bHunchTopConnect = 1;
	double dMax = 0, dMin = 0, dMinH = 0, dMaxH = 0, dWidth = 0;
	long nCount = 0;
	pBMXL->GetQuantityCalc(0)->GetCrossBeamHunchRange(&dMax, &dMin, &nCount, &dMinH, &dMaxH, &dWidth);
	EXPECT_GT(nCount, 0);
	EXPECT_LE(nCount, 3 * 6);
	EXPECT_LE(dMin, dMax);
	EXPECT_LE(dMinH, dMaxH);
}

TEST_F(BMHunchTableTest, CrossBeamHaunchHeightsStandInTheTopCellOfTheirMerge)
{
	// A merged range shows its top-left cell only: the height dimensions
	// over the picture go there, not into the cell below it.
	long r = 20;
	pBMXL->WriteCrossBeamHunchTable(&xl, &r);
	const CXLSheet& sheet = xl.GetBook()->GetSheet(0);
	auto mergedOver = [&](int nRow1, int nRow2) {
		for (const CXLRect& m : sheet.m_Merges)
			if (m.m_nRow1 == nRow1 - 1 && m.m_nRow2 == nRow2 - 1 && m.m_nCol1 == 25 && m.m_nCol2 == 25)
				return true;
		return false;
	};
	EXPECT_TRUE(mergedOver(20, 21));
	EXPECT_EQ(Formula("Z20"), "=BA23*1000");  // the largest height
	EXPECT_EQ(xl.GetXL("Z21"), "");
	EXPECT_EQ(xl.GetXL("Z22"), "~");
	EXPECT_TRUE(mergedOver(23, 24));
	EXPECT_EQ(Formula("Z23"), "=BA22*1000");  // the smallest height
	EXPECT_EQ(xl.GetXL("Z24"), "");
}

TEST_F(BMHunchTableTest, CrossBeamHaunchSkipsTheFirstCrossBeamOfAGirderAndTheLastGirder)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	ASSERT_GT(pBridge->GetGirdersu(), 1);
	auto setAll = [&](long g, long nFlag) {
		for (INT_PTR i = 0; i < pBridge->GetGirder(g)->m_CrossSectionArr.GetSize(); ++i)
			if (auto* pSec = static_cast<CSection*>(pBridge->GetGirder(g)->m_CrossSectionArr.GetAt(i));
				pSec && pSec->GetCrossBeam())
				pSec->GetCrossBeam()->m_bHunchTopConnect = nFlag;
	};
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		setAll(g, 0);
	auto count = [&]() {
		double dMax = -1, dMin = -1, dMinH = -1, dMaxH = -1, dWidth = -1;
		long n = -1;
		pBMXL->GetQuantityCalc(0)->GetCrossBeamHunchRange(&dMax, &dMin, &n, &dMinH, &dMaxH, &dWidth);
		return n;
	};
	// The cross beams of the first girder in walking order.
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	std::vector<CPlateBasicIndex*> beams;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1); pBx != nullptr;
		 pBx = finder.GetBxNext(1))
		beams.push_back(pBx);
	ASSERT_GE(beams.size(), 3u);
	auto beamOf = [](CPlateBasicIndex* pBx) { return pBx->GetSection() ? pBx->GetSection()->GetCrossBeam() : nullptr; };
	ASSERT_NE(beamOf(beams[0]), nullptr);
	ASSERT_NE(beamOf(beams[1]), nullptr);
	// The first cross beam the walk finds is passed over.
	beamOf(beams[0])->m_bHunchTopConnect = 1;
	EXPECT_EQ(count(), 0);
	beamOf(beams[0])->m_bHunchTopConnect = 0;
	const double s1 = pGir->GetSSS(OFF_STT_BENDING2), s2 = pGir->GetSSS(OFF_END_BENDING2);
	ASSERT_GT(beams[1]->GetStation(), s1);
	ASSERT_LT(beams[1]->GetStation(), s2);
	beamOf(beams[1])->m_bHunchTopConnect = 1;
	double dMax = 0, dMin = 0, dMinH = 0, dMaxH = 0, dWidth = 0;
	long n = 0;
	pBMXL->GetQuantityCalc(0)->GetCrossBeamHunchRange(&dMax, &dMin, &n, &dMinH, &dMaxH, &dWidth);
	EXPECT_EQ(n, 1);
	// One haunch: its length is both the least and the greatest.
	EXPECT_DOUBLE_EQ(dMin, dMax);
	EXPECT_GT(dMax, 0);
	EXPECT_LE(dMinH, dMaxH);
	EXPECT_GE(dMinH, 0);
	beamOf(beams[1])->m_bHunchTopConnect = 0;
	// The last girder's cross beams are never visited.
	setAll(pBridge->GetGirdersu() - 1, 1);
	EXPECT_EQ(count(), 0);
}

TEST_F(BMHunchTableTest, CrossBeamHaunchStandsOnTheCrossBeamsOwnFlange)
{
	// The haunch along a cross beam is poured on that cross beam's upper
	// flange: its lower face is the flange's width plus the haunch reach W1
	// on either side, whatever the width of the girders' flanges.
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (INT_PTR i = 0; i < pBridge->GetGirder(g)->m_CrossSectionArr.GetSize(); ++i)
			if (auto* pSec = static_cast<CSection*>(pBridge->GetGirder(g)->m_CrossSectionArr.GetAt(i));
				pSec && pSec->GetCrossBeam())
				pSec->GetCrossBeam()->m_bHunchTopConnect = 0;
	std::vector<CPlateCrossBeam*> beams;
	for (long g : {0L, 1L})
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1);
		CPlateBasicIndex* pBx = finder.GetBxNext(1);
		ASSERT_NE(pBx, nullptr);
		ASSERT_NE(pBx->GetSection(), nullptr);
		ASSERT_NE(pBx->GetSection()->GetCrossBeam(), nullptr);
		beams.push_back(pBx->GetSection()->GetCrossBeam());
	}
	const double W1 = bridge_slab::GetOverhangW1(pBridge);
	const double dGirderFoot = pBridge->GetGirder(0)->GetMaxWidthFlange(TRUE) + 2.0 * W1;
	const struct
	{
		double uM0, uM1;  // half widths of the two cross beams' upper flanges
		double dWidth;    // mean lower face (mm)
	} cases[] = {{100.0, 100.0, 200.0 + 2.0 * W1}, {80.0, 120.0, 200.0 + 2.0 * W1}, {125.0, 125.0, 250.0 + 2.0 * W1},
		{200.0, 200.0, 400.0 + 2.0 * W1}};
	for (const auto& c : cases)
	{
		beams[0]->m_uM = c.uM0;
		beams[1]->m_uM = c.uM1;
		beams[0]->m_bHunchTopConnect = beams[1]->m_bHunchTopConnect = 1;
		double dMax = 0, dMin = 0, dMinH = 0, dMaxH = 0, dWidth = 0;
		long n = 0;
		pBMXL->GetQuantityCalc(0)->GetCrossBeamHunchRange(&dMax, &dMin, &n, &dMinH, &dMaxH, &dWidth);
		ASSERT_EQ(n, 2);
		// The girders' flanges are of another width than each case's.
		ASSERT_GT(std::fabs(c.dWidth - dGirderFoot), 1.0);
		EXPECT_NEAR(dWidth, c.dWidth, 1e-9) << c.uM0 << " " << c.uM1;
	}
	// The sheet shows it in metres in the item "헌치부 하면폭".
	long r = 20;
	pBMXL->WriteCrossBeamHunchTable(&xl, &r);
	CString sWant;
	sWant.Format("%.3f", (400.0 + 2.0 * W1) / 1000.0);
	EXPECT_EQ(xl.GetXL("BA27"), sWant);
}

TEST_F(BMHunchTableTest, SlabSegmentsAlongBothLines)
{
	dm.GetDeckData()->SetSlabLengths(
		[](long nKind, long nLine) { return nKind == 0 ? (nLine == 1 ? 100400.0 : 100600.0) : 0.0; });
	// The tapers run over the girder-end length B (3000 and 2000 mm here),
	// whatever their height C: the girder's top flange, and the slab on it,
	// drops C over B.
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->SetGirderEndDim(0, 1, 3000.0);
	pBridge->SetGirderEndDim(0, 2, 200.0);
	pBridge->SetGirderEndDim(1, 1, 2000.0);
	pBridge->SetGirderEndDim(1, 2, 300.0);
	long r = 55;
	pBMXL->WriteSlabLengthSegments(&xl, &r);
	EXPECT_EQ(r, 56);
	EXPECT_EQ(xl.GetXL("L55"), "0.000");
	EXPECT_EQ(xl.GetXL("P55"), "3.000");
	EXPECT_EQ(xl.GetXL("T55"), "95.400");
	EXPECT_EQ(xl.GetXL("X55"), "2.000");
	EXPECT_EQ(xl.GetXL("P56"), "3.000");
	EXPECT_EQ(xl.GetXL("T56"), "95.600");
	EXPECT_EQ(xl.GetXL("AB56"), "0.000");

	// A length B without a drop C is no taper: the middle part runs on.
	pBridge->SetGirderEndDim(0, 2, 0.0);
	pBridge->SetGirderEndDim(1, 2, 0.0);
	r = 55;
	pBMXL->WriteSlabLengthSegments(&xl, &r);
	EXPECT_EQ(xl.GetXL("P55"), "0.000");
	EXPECT_EQ(xl.GetXL("T55"), "100.400");
	EXPECT_EQ(xl.GetXL("X55"), "0.000");
}
