// Chapters 8.1 and 8.2 on the report template for the TU-girder bridge with
// block shear connectors: the pitch walk of the connector layout, the input
// cells of both blocks of 8.1 at their rows and the cells of 8.2, and the
// sheets' own checks over them.
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/NumberWidths.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/stiff/XLDesignStud.h"

#include "VelmoCalc/tests/StressFixture.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/deckdata/RimvoDataTU.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateSangSeDo.h>
#include <Trasso/LineInfo.h>
#include <Trasso/Slop.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace block_connector_test
{
class BlockBook : public velmo_test::StressTUBridge
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressTUBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pStud = pStd->GetDesignStud();
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook8.dll", ""));
		pStud->m_pXL = &xl;
		// 10 connectors at 200 mm, then 20 at 300 mm, on every girder.
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		{
			CPlateSangSeDo* pSang = dm.GetBridge()->GetGirder(g)->GetSangse();
			pSang->StudSpaceCount()[0] = 10;
			pSang->StudSpace()[0] = 200.0;
			pSang->StudSpaceCount()[1] = 20;
			pSang->StudSpace()[1] = 300.0;
		}
	}
	double Num(const char* szCell) { return std::atof(xl.GetXL(szCell)); }

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLDesignStud* pStud = nullptr;
	CXLControl xl;
};
}  // namespace block_connector_test

using block_connector_test::BlockBook;

// Running sums 2,000 and 8,000: the first sum strictly over the distance
// gives the pitch; at or beyond the layout's end no connector stands (0).
TEST(BlockConnectorPitch, FirstGroupWhoseRunningSumExceedsTheDistance)
{
	const long count[4] = {10, 20, 0, 0};
	const double pitch[4] = {200.0, 300.0, 0.0, 0.0};
	struct Case
	{
		double dDist, dPitch;
	};
	for (const Case& c : {Case{0.0, 200.0}, Case{1500.0, 200.0}, Case{2000.0, 300.0}, Case{7999.0, 300.0},
	                      Case{8000.0, 0.0}, Case{50000.0, 0.0}})
		EXPECT_EQ(CXLDesignStud::GetBlockConnectorPitch(count, pitch, 4, c.dDist), c.dPitch) << c.dDist;
	const long none[2] = {0, 0};
	EXPECT_EQ(CXLDesignStud::GetBlockConnectorPitch(none, pitch, 2, 100.0), 0.0);
}

// The layout lays its runs from the girder's own start, past the bridge's
// start line by the slab-end and girder-end distances: a run that ends
// between the two distances of the general section still holds it.  A
// section beyond the whole layout has no connector, and its check says so.
TEST_F(BlockBook, BlockConnectorPitchCountsFromTheGirdersOwnStart)
{
	ASSERT_TRUE(xl.SetActiveSheet("8.1 각형전단연결재"));
	const long g = pStud->GetStudChapterGirder();
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
	const double dSupport = pGir->GetBxOnJijum(0)->GetStation();
	const double dGeneral =
	    pGir->GetBxByStation(dSupport + 0.2 * dm.GetBridge()->m_dLengthJigan[0], 0)->GetStation();
	const double dFromGirder = dGeneral - pGir->GetSSS(OFF_STT_GIRDER);
	const double dFromBridge = dGeneral - pGir->GetStationStt();
	ASSERT_GT(dFromBridge - dFromGirder, 20.0);
	// 10 mm pitches up to the middle of the two distances, then 300 mm.
	const long nFirst = (long)((dFromGirder + dFromBridge) / 2.0 / 10.0);
	for (long k = 0; k < dm.GetBridge()->GetGirdersu(); ++k)
	{
		CPlateSangSeDo* pSang = dm.GetBridge()->GetGirder(k)->GetSangse();
		pSang->StudSpaceCount()[0] = nFirst;
		pSang->StudSpace()[0] = 10.0;
		pSang->StudSpaceCount()[1] = 1000;
		pSang->StudSpace()[1] = 300.0;
	}
	pStud->WriteBlockConnector();
	EXPECT_EQ(Num("Y97"), 10.0);

	// A layout that stops short of both sections.
	for (long k = 0; k < dm.GetBridge()->GetGirdersu(); ++k)
	{
		CPlateSangSeDo* pSang = dm.GetBridge()->GetGirder(k)->GetSangse();
		pSang->StudSpaceCount()[0] = 1;
		pSang->StudSpace()[0] = 10.0;
		pSang->StudSpaceCount()[1] = 0;
	}
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook8.dll", ""));
	ASSERT_TRUE(xl.SetActiveSheet("8.1 각형전단연결재"));
	pStud->WriteBlockConnector();
	xl.Recalculate();
	EXPECT_EQ(Num("Y97"), 0.0);
	EXPECT_STREQ((LPCTSTR)xl.GetXL("J99"), "간격 p 없음");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("J101"), "검토 불가");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("J203"), "검토 불가");
}

// Block 0 (general section) and block 1 (support) at their rows; the
// sheet's checks evaluate over the written inputs.
TEST_F(BlockBook, BlockConnectorSheet)
{
	ASSERT_TRUE(xl.SetActiveSheet("8.1 각형전단연결재"));
	const long g = pStud->GetStudChapterGirder();
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
	// The cross slope steepens along the girder, so the haunch lies deeper
	// under the pavement at the general section than at the support.
	CLineInfo* pLine = dm.GetBridge()->GetGirder(-1)->GetLine();
	const double dEnd = pGir->GetStationEnd();
	pLine->SetLSlopsu(0);
	pLine->SetRSlopsu(0);
	pLine->InsertLSlop(0, CSlop(pGir->GetStationStt(), -0.02));
	pLine->InsertRSlop(0, CSlop(pGir->GetStationStt(), -0.02));
	pLine->InsertLSlop(1, CSlop(dEnd, -0.08));
	pLine->InsertRSlop(1, CSlop(dEnd, -0.08));
	dm.GetBridge()->m_cLevelOverLineSpacing = 0;
	// A stiffener 6.4 m past the support (10 m, 0.3 m past the bridge's
	// start line) stands nearest to the general section 0.2 × 30 m past it.
	CPlateBasicIndex bx;
	bx.SetStation(16400.0);
	bx.AddFlag(BX_VSTIFF);
	pGir->InsertBx(&bx);
	pStud->WriteBlockConnector();
	EXPECT_EQ(pStud->m_nRow, 207);

	const double dSupport = pGir->GetBxOnJijum(0)->GetStation();
	CPlateBasicIndex* pBx = pGir->GetBxByStation(dSupport + 0.2 * dm.GetBridge()->m_dLengthJigan[0], 0);
	const double s = pBx->GetStation() - pGir->GetSSS(OFF_STT_GIRDER);
	ASSERT_EQ(pBx->GetStation(), 16400.0);
	// The heading gives the general section's distance from the support,
	// 6.4 m (6.7 m past the bridge's start line).
	EXPECT_STREQ((LPCTSTR)xl.GetXL("B4"), "일반부 (지점에서 6m 떨어진 위치)");
	EXPECT_EQ(Num("Y97"), s < 2000.0 ? 200.0 : 300.0);
	EXPECT_EQ(Num("Y199"), dSupport - pGir->GetSSS(OFF_STT_GIRDER) < 2000.0 ? 200.0 : 300.0);
	for (const char* c : {"S16", "S22", "M27", "M30", "I36", "F39", "I39", "S117", "S123", "M128", "M131", "I138",
	                      "F141", "I141"})
		EXPECT_FALSE(xl.GetXL(c).IsEmpty()) << c;
	// The block connector's length and height (the input's L and H).
	const CPlateSangSeDo* pSang = pGir->GetSangse();
	EXPECT_EQ(Num("J63"), pSang->m_dSquareStud[2]);
	EXPECT_EQ(Num("M64"), pSang->m_dSquareStud[0]);
	EXPECT_EQ(Num("J165"), pSang->m_dSquareStud[2]);
	EXPECT_EQ(Num("M166"), pSang->m_dSquareStud[0]);
	// Each block's haunch-to-pavement height is that of its own section.
	auto haunchToPave = [&](CPlateBasicIndex* pAt) {
		CDPoint hunch[10];
		pGir->GetHunchXyDom(pAt, hunch, 0, 0, 1);
		return pGir->GetElevationPaveAct(pAt->GetStation(), 0.0, CDPoint(0.0, 1.0)) - hunch[2].y;
	};
	const double dGeneral = haunchToPave(pBx), dAtSupport = haunchToPave(pGir->GetBxOnJijum(0));
	ASSERT_NE(pBx, pGir->GetBxOnJijum(0));
	ASSERT_GT(std::abs(dGeneral - dAtSupport), 0.1);
	EXPECT_NEAR(Num("J75"), dGeneral, 1e-3);
	EXPECT_NEAR(Num("J177"), dAtSupport, 1e-3);
	xl.Recalculate();
	for (const char* c : {"J101", "J203", "N77", "N179"})
	{
		const CString v = xl.GetXL(c);
		EXPECT_TRUE(v == "O.K" || v == "N.G") << c << " " << (LPCTSTR)v;
	}
	EXPECT_NEAR(Num("J99"), Num("AE33") * Num("Y97"), 1e-6 * std::abs(Num("J99")) + 1e-9);
}

// The restraint concrete's row holds fck × 10 of the MPa strength: its unit
// names MPa (ten times MPa is no kgf/cm², 1 MPa being 10.2 kgf/cm²), and the
// bearing strength Qa = 0.85·fck·H·L / 2.5 takes fck in MPa, in both blocks.
// The block connector sheet of the template prints its A..AI (682.5 pt of
// three-character columns) one page across at full size, each number
// shown in its cells and each label clear of the value beside it: on the
// default 48 pt columns it was 1680 pt, printed at a third of its size.
TEST_F(BlockBook, BlockConnectorSheetPrintsAcrossAtFullSize)
{
	ASSERT_TRUE(xl.SetActiveSheet("8.1 각형전단연결재"));
	pStud->WriteBlockConnector();
	xl.Recalculate();
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	EXPECT_TRUE(sheet.m_bLandscape);
	const double dUsed = report_test::UsedWidth(sheet);
	EXPECT_DOUBLE_EQ(dUsed, 35 * 19.5) << "A..AI";
	EXPECT_LE(dUsed, sheet.GetPrintWidth());
	std::string where;
	EXPECT_LE(report_test::TextRunOn(xl, &where), sheet.GetPrintWidth()) << where;
	EXPECT_EQ(number_widths::NumbersThatDoNotShow(xl), std::vector<std::string>());
	// The labels of the value rows end before their values' column.
	for (long nRow : {36L, 73L, 75L, 100L})
	{
		const CXLCellData* pLabel = sheet.FindCell(nRow - 1, 2);
		ASSERT_NE(pLabel, nullptr) << nRow;
		double dEm = 0.0;
		const std::string& t = pLabel->m_Value.m_strText;
		for (size_t i = 0; i < t.size();)
		{
			const unsigned char ch = static_cast<unsigned char>(t[i]);
			const size_t n = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
			dEm += ch >= 0xEA ? 1.0 : report_test::NarrowGlyphEm(static_cast<char>(ch));
			i += n;
		}
		const int nValueCol = nRow == 36 ? 8 : 9;  // I, else J
		EXPECT_LE(2 * 19.5 + 9.0 * dEm, nValueCol * 19.5) << "row " << nRow << ": " << t;
	}
}

TEST_F(BlockBook, RestraintConcreteStrengthRowIsInMPa)
{
	ASSERT_TRUE(xl.SetActiveSheet("8.1 각형전단연결재"));
	pStud->WriteBlockConnector();
	xl.Recalculate();
	const double fck = dm.GetCalcData()->m_dFckConfined;
	const CPlateSangSeDo* pSang = dm.GetBridge()->GetGirder(pStud->GetStudChapterGirder())->GetSangse();
	const double H = pSang->m_dSquareStud[0], L = pSang->m_dSquareStud[2];
	ASSERT_GT(H * L, 0.0);
	struct Block
	{
		const char *szFck, *szUnit, *szQa;
	};
	for (const Block& b : {Block{"I36", "K36", "J100"}, Block{"I138", "K138", "J202"}})
	{
		EXPECT_EQ(Num(b.szFck), fck * 10) << b.szFck;
		const std::string strUnit = (LPCTSTR)xl.GetXL(b.szUnit);
		EXPECT_NE(strUnit.find("MPa"), std::string::npos) << b.szUnit << " " << strUnit;
		EXPECT_EQ(strUnit.find("kgf"), std::string::npos) << b.szUnit << " " << strUnit;
		EXPECT_NEAR(Num(b.szQa), 0.85 * fck * H * L / 2.5, 1e-6) << b.szQa;
	}
}

// 8.2: V in E3, the four direct texts H11 to H14, fyr and the bar area in
// E20 and E21; the row ends at 24.
TEST_F(BlockBook, HorizontalShearRebarSheet)
{
	ASSERT_TRUE(xl.SetActiveSheet("8.2 수평전단철근"));
	pStud->WriteHorizontalShearRebar();
	EXPECT_EQ(pStud->m_nRow, 24);
	EXPECT_FALSE(xl.GetXL("E3").IsEmpty());
	for (const char* c : {"H11", "H12", "H13"})
		EXPECT_FALSE(xl.GetXL(c).IsEmpty()) << c;
	EXPECT_EQ(Num("H14"), 200.0);  // the anchors' basic spacing
	EXPECT_EQ(Num("E20"), 400.0);
	EXPECT_NEAR(Num("E21"), 126.7, 0.05);  // D13
	xl.Recalculate();
	const CString v = xl.GetXL("E23");
	EXPECT_TRUE(v == "O.K" || v == "N.G") << (LPCTSTR)v;
}

// After composite action the connectors on the steel flange carry the shear
// of the slab and of the restraint concrete above them: Q = Ad·yd + Ac·y,
// each about the composite section's axis (the slab alone left Ac·y out).
TEST_F(BlockBook, BlockConnectorShearAfterCompositeCountsTheRestraintConcrete)
{
	ASSERT_TRUE(xl.SetActiveSheet("8.1 각형전단연결재"));
	pStud->WriteBlockConnector();
	// Round inputs in the written cells: Ac 1,000 mm² at y = 50 mm, Ad
	// 2,000 mm² at yd = 300 mm, Iv 10⁸ mm⁴, V 100 and 50 kN.
	struct Rows
	{
		int nAc, nY, nAd, nYd, nFirst;
	};
	for (const Rows& r : {Rows{16, 21, 22, 23, 30}, Rows{117, 122, 123, 124, 131}})
	{
		auto set = [&](const char* c, int n, const char* v) {
			xl.SetXL((std::string(c) + std::to_string(n)).c_str(), v, 0);
		};
		set("S", r.nAc, "1000");
		set("S", r.nY, "50");
		set("S", r.nAd, "2000");
		set("S", r.nYd, "300");
		set("M", r.nFirst, "100000000");
		set("S", r.nFirst, "100");
		set("S", r.nFirst + 1, "50");
	}
	xl.Recalculate();
	for (int n : {30, 131})
	{
		auto at = [&](const char* c, int k) { return Num((std::string(c) + std::to_string(k)).c_str()); };
		EXPECT_EQ(at("Z", n), 650000.0) << n;  // 2,000 × 300 + 1,000 × 50
		EXPECT_EQ(at("Z", n + 1), 650000.0) << n;
		EXPECT_EQ(at("AE", n), 650.0) << n;  // 100 kN × 1000 × 650,000 / 10⁸
		EXPECT_EQ(at("AE", n + 1), 325.0) << n;
	}
}

// A check whose input is missing says so: a girder without a connector
// layout (pitch 0) passed on F = 0, a missing second moment (the composite I
// of a bridge that is not a TU girder reads 0) gave #DIV/0!, blocks without
// H and L failed against Qa = 0.
TEST_F(BlockBook, BlockConnectorChecksWithoutTheirInputNameIt)
{
	ASSERT_TRUE(xl.SetActiveSheet("8.1 각형전단연결재"));
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
	{
		CPlateSangSeDo* pSang = dm.GetBridge()->GetGirder(g)->GetSangse();
		pSang->StudSpaceCount()[0] = pSang->StudSpaceCount()[1] = 0;
	}
	pStud->WriteBlockConnector();
	xl.SetXL("M30", "0", 0);
	xl.SetXL("J165", "0", 0);
	xl.Recalculate();
	EXPECT_EQ(Num("Y97"), 0.0);
	EXPECT_STREQ((LPCTSTR)xl.GetXL("AE30"), "I 없음");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("AE33"), "검토 불가");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("J99"), "간격 p 없음");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("J101"), "검토 불가");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("J202"), "fck·H·L 없음");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("J203"), "검토 불가");
	for (const char* c : {"AE27", "AE28", "AE29", "AE31", "J100", "N77", "AE129", "AE134", "J201", "N179"})
		EXPECT_NE(xl.GetXL(c).Left(1), "#") << c << " " << (LPCTSTR)xl.GetXL(c);
}

// The joint between the restraint concrete and the slab carries only the
// loads the composite section carries: the dead load after composite action
// and the live load at the support (stage 1, the steel's own weight, is
// carried before the slab exists).
TEST_F(BlockBook, HorizontalShearRebarTakesTheShearAfterCompositeAction)
{
	ASSERT_TRUE(xl.SetActiveSheet("8.2 수평전단철근"));
	FillAll(2, velmo_test::kSlotPostDead, velmo_test::kShear, 120.0);
	FillAll(3, velmo_test::kSlotLiveMax, velmo_test::kShear, 80.0);
	FillAll(3, velmo_test::kSlotLiveMin, velmo_test::kShear, -70.0);
	pStud->WriteHorizontalShearRebar();
	const long g = pStud->GetStudChapterGirder();
	CFemStressCalc stress(&dm, calc.get());
	stress.GetSectionStress(g, dm.GetBridge()->GetGirder(g)->GetBxOnJijum(0)->GetStation(), 1, 0.0, 0);
	const double dV =
	    (std::abs(stress.GetMapValueSecStress("Sph5")) + std::abs(stress.GetMapValueSecStress("Sph6_1"))) * 0.001;
	ASSERT_GT(std::abs(dV - std::abs(stress.GetMapValueSecStress("Sph1")) * 0.001), 1.0);
	EXPECT_NEAR(Num("E3"), dV, 0.0005);
}

// 8.2 without the anchors' spacing passed on F = 0; without I or b the
// shear flow and stress were division errors.
TEST_F(BlockBook, HorizontalShearRebarChecksWithoutTheirInputNameIt)
{
	ASSERT_TRUE(xl.SetActiveSheet("8.2 수평전단철근"));
	dm.GetDeckDataTU()->m_dCTCBasic = 0.0;
	pStud->WriteHorizontalShearRebar();
	xl.Recalculate();
	EXPECT_STREQ((LPCTSTR)xl.GetXL("E18"), "s 없음");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("E23"), "검토 불가");
	xl.SetXL("H12", "0", 0);
	xl.SetXL("H13", "0", 0);
	xl.SetXL("E21", "0", 0);
	xl.Recalculate();
	EXPECT_STREQ((LPCTSTR)xl.GetXL("E16"), "I 없음");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("E17"), "b 없음");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("E22"), "fyr·Ab 없음");
	EXPECT_STREQ((LPCTSTR)xl.GetXL("E23"), "검토 불가");
}

namespace block_connector_test
{
// The report driver with its writer of the eighth book open to the test.
class EighthBookDriver : public CVelmoOutExcel
{
public:
	using CVelmoOutExcel::WritePart8;
};
}  // namespace block_connector_test

// The eighth book of a bridge with block connectors, run by the driver on its
// template: exactly the chapters' sheets, in order, each written.
TEST_F(BlockBook, DriverWritesTheBlockConnectorChaptersThenServiceability)
{
	dm.GetBridge()->GetGirder(0)->GetSangse()->m_bStudKind = 2;
	dm.GetCalcData()->SetFrameResultFlag(0, 1);
	block_connector_test::EighthBookDriver driver;
	driver.m_pOutCalcStd = pStd.get();
	driver.WritePart8(&xl);
	std::vector<std::string> names;
	for (long i = 0; i < xl.GetSheetsu(); ++i)
		names.push_back(xl.GetBook()->GetSheet((int)i).m_strName);
	const std::vector<std::string> expected = {"8.1 각형전단연결재", "8.2 수평전단철근", "9.1 피로검토", "9.2 처짐검토",
	                                           "10. 솟음", "11. 신축이음검토(정밀식)", "11. 신축이음검토(간편식)"};
	EXPECT_EQ(names, expected);
	ASSERT_TRUE(xl.SetActiveSheet("8.1 각형전단연결재"));
	EXPECT_NE(xl.GetXL("B4").Find("일반부"), -1);
	ASSERT_TRUE(xl.SetActiveSheet("9.1 피로검토"));
	EXPECT_STREQ((LPCTSTR)xl.GetXL("A1"), "9. 사용성 검토");
	ASSERT_TRUE(xl.SetActiveSheet("10. 솟음"));
	EXPECT_STREQ((LPCTSTR)xl.GetXL("A1"), "10. 솟음 (CAMBER)");
}
