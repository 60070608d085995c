// The rebar sheets of the deck quantity workbook written into the template
// book: diameter rows and rates, component columns, barrier factors and
// rounding, the processing classes and the two table layouts.
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <QzBaseConc/Rebar.h>
#include <Tabwerk/XLControl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
CRebar* MakeBar(const char* szMark, double dDia, double dLength, long nEa, double dEa, long bMain, double dFy = 4000.0)
{
	auto* p = new CRebar;
	p->m_sMark = szMark;
	p->m_sDescription = "bar";
	p->m_dDia = dDia;
	p->m_dLengthA = dLength;
	p->m_nEa = nEa;
	p->m_dEa = dEa;
	p->m_bMainRebar = bMain;
	p->m_dFy = dFy;
	return p;
}

double Num(const CString& s)
{
	return std::atof(s);
}

class BMRebarSheetTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		outbm_test::TestApp();
		velmo_test::BuildBridge(dm);
		dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
		pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
		pStd->SetOptionReader([this](const CString& k) -> long { return k == "REBAR_TABLE_OPT" ? nTableOpt : 0; });
		pBMXL = pStd->GetVelmoBMXL();
		pDeck = dm.GetDeckData();
		pDeck->m_BMOption.m_bExpJoint = 0;
	}
	// Opens the template book of the bridge and writes the rebar sheets.
	void Write(BOOL bTotal = FALSE)
	{
		const BOOL bTU = dm.GetBridge()->IsTUGir();
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() +
								  (bTU ? "\\VelmoOutBMSheet_TU.dll" : "\\VelmoOutBMSheet.dll"),
			""));
		for (auto& row : pBMXL->m_bRebarUsed)
			row[0] = row[1] = 0;
		CStringArray used;
		pBMXL->WriteSheet(&xl, 3, used);
		if (bTotal)
			pBMXL->WriteSheet(&xl, 1, used);
		xl.SetActiveSheet("철근집계표");
	}
	CString Cell(const char* sz) { return xl.GetXL(sz); }

	CDataManage dm;
	std::unique_ptr<CVelmoOutBMStd> pStd;
	CVelmoBMXL* pBMXL = nullptr;
	CRimvoData* pDeck = nullptr;
	CXLControl xl{0};
	long nTableOpt = 0;
};
}  // namespace

TEST(BMRebarDiaIndex, TableOfTextsAndOthers)
{
	const struct
	{
		const char* text;
		long index;
	} cases[] = {{"H13", 0}, {"H16", 1}, {"H35", 7}, {"D10", 8}, {"D13", 9}, {"D35", 16}, {"H10", -1}, {"H38", -1},
		{"D41", -1}, {"", -1}, {"h13", -1}};
	for (const auto& c : cases)
		EXPECT_EQ(CVelmoBMXL::GetRebarTableDiaIndex(c.text), c.index) << c.text;
	// The grade of a text with a row of its own: "H10" has a row, no index.
	const struct
	{
		const char* text;
		long grade;
	} grades[] = {{"H13", 0}, {"H35", 0}, {"H10", 0}, {"D10", 1}, {"D35", 1}, {"H38", -1}, {"D41", -1}, {"", -1}};
	for (const auto& c : grades)
		EXPECT_EQ(CVelmoBMXL::GetRebarTableGrade(c.text), c.grade) << c.text;
}

TEST_F(BMRebarSheetTest, SlabColumnHoldsItsDiametersAndEveryRowItsRate)
{
	// 10 bars H13 of 1 m: 0.995 kg/m x 1 m x 10 = 0.00995 t; 10 bars H10 of
	// 1 m: 0.560 x 1 x 10 = 0.0056 t on the H10 row; H38 has no row of its
	// own and adds nothing.
	pDeck->m_arrRebarJewon.Add(MakeBar("1", 13, 1000, 10, 0, 1));
	pDeck->m_arrRebarJewon.Add(MakeBar("2", 10, 1000, 10, 0, 0));
	pDeck->m_arrRebarJewon.Add(MakeBar("3", 38, 1000, 10, 0, 0));
	Write();
	EXPECT_EQ(Cell("B3"), "슬래브");
	EXPECT_EQ(Cell("C3"), "방호벽");
	EXPECT_NEAR(Num(Cell("B19")), 0.00995, 5e-4);
	EXPECT_EQ(Cell("B19"), "0.010");
	EXPECT_EQ(Cell("A21"), "H10");
	EXPECT_EQ(Cell("B21"), "0.006");
	for (const char* c : {"B5", "B7", "B15", "B17", "B39"})
		EXPECT_EQ(Cell(c), "") << c;
	// The column's sum holds both: 0.00995 x 1.03 + 0.0056 x 1.03.
	EXPECT_NEAR(Num(Cell("B41")), 0.010 + 0.006, 1e-9);
	// Rates: 6 % above 19 mm, 3 % up to it, H rows then D rows.
	const char* six[] = {"H6", "H8", "H10", "H12", "H14", "H24", "H26", "H28", "H30", "H32"};
	const char* three[] = {"H16", "H18", "H20", "H22", "H34", "H36", "H38", "H40"};
	for (const char* c : six)
		EXPECT_EQ(Cell(c), "6.00") << c;
	for (const char* c : three)
		EXPECT_EQ(Cell(c), "3.00") << c;
	// The template's add-on row takes the rate: 0.00995 x 1.03.
	EXPECT_NEAR(Num(Cell("B20")), 0.010, 1e-9);
	EXPECT_EQ(pBMXL->m_bRebarUsed[CVelmoBMXL::REBAR_SLAB][0], 1);
	EXPECT_EQ(pBMXL->m_bRebarUsed[CVelmoBMXL::REBAR_SLAB][1], 0);
	// The deck's list is left sorted, main bars first.
	EXPECT_EQ(pDeck->m_arrRebarJewon.GetAt(0)->m_sMark, "1");
}

TEST_F(BMRebarSheetTest, BarrierBarsPerMetreTakeTheSlabLength)
{
	pDeck->SetSlabLengths([](long nKind, long) { return nKind == 0 ? 45000.0 : 0.0; });
	pDeck->m_nOptionJewon = 1;
	// H19 per metre: 2.25 x 1 m x 2.5 = 0.005625 t; x 45 = 0.253125 t.
	pDeck->m_arrRebarJewonGuard.Add(MakeBar("G1", 19, 1000, 0, 2.5, 1));
	pDeck->m_arrRebarJewonGuard.Add(MakeBar("G2", 22, 500, 0, 2.0, 0));
	Write();
	EXPECT_EQ(Cell("C15"), "0.253");
	// 3.04 x 0.5 x 2 = 0.00304 t, x 45.
	EXPECT_EQ(Cell("C13"), "0.137");
}

TEST_F(BMRebarSheetTest, BarrierH16WeightsAddLikeEveryOtherDiameter)
{
	// Each bar about 0.0004 t per metre of barrier: rounded bar by bar it
	// would vanish, and over 45 m of slab 0.036 t of H16 with it.
	pDeck->SetSlabLengths([](long nKind, long) { return nKind == 0 ? 45000.0 : 0.0; });
	pDeck->m_nOptionJewon = 1;
	pDeck->m_arrRebarJewonGuard.Add(MakeBar("G1", 16, 256, 0, 1.0, 1));
	pDeck->m_arrRebarJewonGuard.Add(MakeBar("G2", 16, 256, 0, 1.0, 1));
	pDeck->m_arrRebarJewonGuard.Add(MakeBar("G3", 19, 178, 0, 1.0, 1));
	pDeck->m_arrRebarJewonGuard.Add(MakeBar("G4", 19, 178, 0, 1.0, 1));
	Write();
	// 1.56 x 0.256 x 2 x 45 / 1000 = 0.0359 t; 2.25 x 0.178 x 2 x 45 / 1000 = 0.0360 t.
	EXPECT_EQ(Cell("C17"), "0.036");
	EXPECT_EQ(Cell("C15"), "0.036");
	EXPECT_EQ(pBMXL->m_bRebarUsed[CVelmoBMXL::REBAR_GUARD][0], 1);
}

TEST_F(BMRebarSheetTest, ProcessingClassesListTheComponents)
{
	pDeck->m_arrRebarJewon.Add(MakeBar("1", 13, 1000, 10, 0, 1));
	pDeck->m_arrRebarJewonGuard.Add(MakeBar("G1", 16, 1000, 0, 1.0, 1));
	pDeck->m_arrRebarJewonGuard.Add(MakeBar("G2", 16, 1000, 0, 1.0, 1, 3000.0));
	pDeck->m_BMOption.m_nRebarManufacture[0] = 2;
	pDeck->m_BMOption.m_nRebarManufacture[1] = 2;
	Write();
	EXPECT_EQ(Cell("P13"), "슬래브+방호벽");
	EXPECT_EQ(Cell("P14"), "방호벽");
	EXPECT_EQ(Cell("L13"), " ");
	EXPECT_EQ(Cell("L2"), "3");
	EXPECT_EQ(Cell("M2"), "3");

	// A slab of class 4 keeps "방향" and is entered nowhere; a class out of
	// the list writes an empty text.
	pDeck->m_BMOption.m_nRebarManufacture[0] = 4;
	pDeck->m_BMOption.m_nRebarManufacture[1] = 9;
	Write();
	EXPECT_EQ(Cell("L2"), "방향");
	EXPECT_EQ(Cell("M2"), "");
	for (const char* c : {"L13", "N13", "P13", "R13", "L14", "N14", "P14", "R14"})
		EXPECT_EQ(Cell(c), " ") << c;
}

// A2 names the grades of the bars on the sheet: the H rows hold SD40, the
// D rows the lower grades, in either layout and from every component.
TEST_F(BMRebarSheetTest, GradeTitleNamesTheGradesOfTheBarsItHolds)
{
	const struct
	{
		const char* name;
		double slabFy;   // 0: no slab bar
		double guardFy;  // 0: no barrier bar
		double deckFy;   // the deck's own grade (fy / 100)
		BOOL bExpJoint;
		const char* title;
	} cases[] = {
		{"SD40 only", 4000, 4000, 40, FALSE, "(SD40)"},
		{"SD30 barrier bars", 4000, 3000, 40, FALSE, "(SD40, SD30)"},
		{"SD35 slab, SD30 barrier", 3500, 3000, 40, FALSE, "(SD35, SD30)"},
		{"joint bars of an SD30 deck", 4000, 0, 30, TRUE, "(SD40, SD30)"},
		{"no bars: the deck's grade", 0, 0, 30, FALSE, "(SD30)"},
		{"a bar without its grade", 4000, -1, 40, FALSE, "(SD40, 강종 미입력)"},
	};
	auto clear = [](auto& list) {
		for (INT_PTR i = 0; i < list.GetSize(); ++i)
			delete list.GetAt(i);
		list.RemoveAll();
	};
	CBMOption& o = pDeck->m_BMOption;
	o.m_bExpJointPerMeter = 0;
	o.m_nExpJointRebarA[0] = o.m_nExpJointRebarA[1] = 0;
	o.m_dExpJointQtyA[0] = o.m_dExpJointQtyA[1] = 100;
	o.m_nExpJointRebarB[0] = o.m_nExpJointRebarB[1] = -1;
	for (long nOpt : {0L, 1L})
		for (const auto& c : cases)
		{
			clear(pDeck->m_arrRebarJewon);
			clear(pDeck->m_arrRebarJewonGuard);
			if (c.slabFy != 0)
				pDeck->m_arrRebarJewon.Add(MakeBar("1", 13, 1000, 10, 0, 1, c.slabFy));
			if (c.guardFy != 0)
				pDeck->m_arrRebarJewonGuard.Add(MakeBar("G1", 16, 1000, 0, 1.0, 0, c.guardFy < 0 ? 0.0 : c.guardFy));
			pDeck->m_dFy = c.deckFy;
			o.m_bExpJoint = c.bExpJoint;
			nTableOpt = nOpt;
			Write();
			EXPECT_EQ(Cell("A2"), CString(c.title)) << c.name << " layout " << nOpt;
		}
	pDeck->m_dFy = 40.0;
}

// The grade labels of the class rows (K13 the H rows, K14 the D rows) and
// of the processing columns AA:AH name the grades of the bars on those
// rows, as A2 does; a row without bars keeps the grade of its table.
TEST_F(BMRebarSheetTest, GradeLabelsNameTheGradesOfEachRow)
{
	const struct
	{
		double slabFy, guardFy;
		const char *h, *d;
	} cases[] = {
		{4000, 4000, "SD40", "SD30"},
		{4000, 3500, "SD40", "SD35"},
		{3500, 3000, "SD40", "SD35, SD30"},
		{5000, 3500, "SD50", "SD35"},
	};
	for (long nOpt : {0L, 1L})
		for (const auto& c : cases)
		{
			for (auto* list : {&pDeck->m_arrRebarJewon, &pDeck->m_arrRebarJewonGuard})
			{
				for (INT_PTR i = 0; i < list->GetSize(); ++i)
					delete list->GetAt(i);
				list->RemoveAll();
			}
			pDeck->m_arrRebarJewon.Add(MakeBar("1", 13, 1000, 10, 0, 1, c.slabFy));
			pDeck->m_arrRebarJewonGuard.Add(MakeBar("G1", 16, 1000, 0, 1.0, 0, c.guardFy));
			nTableOpt = nOpt;
			Write();
			const CString h(c.h), d(c.d);
			EXPECT_EQ(Cell("K13"), h) << c.slabFy << " " << c.guardFy;
			EXPECT_EQ(Cell("K14"), d) << c.slabFy << " " << c.guardFy;
			EXPECT_EQ(Cell("AA2"), "가공 수량용 (" + h + ", " + d + ")");
			EXPECT_EQ(Cell("AA3"), "B " + h);
			EXPECT_EQ(Cell("AB3"), "B " + d);
			EXPECT_EQ(Cell("AG3"), "E " + h);
			EXPECT_EQ(Cell("AH3"), "E " + d);
		}
}

TEST_F(BMRebarSheetTest, ExpansionJointColumnFollowsItsOptions)
{
	CBMOption& o = pDeck->m_BMOption;
	o.m_bExpJoint = 1;
	o.m_bExpJointPerMeter = 1;
	o.m_nExpJointRebarA[0] = 0;  // H13 at the start
	o.m_nExpJointRebarA[1] = 1;  // H16 at the end
	o.m_dExpJointQtyA[0] = 10;
	o.m_dExpJointQtyA[1] = 20;
	o.m_nExpJointRebarB[0] = o.m_nExpJointRebarB[1] = 0;
	o.m_dExpJointQtyB[0] = o.m_dExpJointQtyB[1] = 0;
	// The column is in tonnes like the others: kgf per metre of joint times
	// the joint's length, the slab's width on its end line (11.500 m here).
	CDPoint c[4];
	dm.GetBridge()->GetXySss(OFF_STT_SLAB, c);
	ASSERT_NEAR((c[2] - c[0]).GetLength(), 11500.0, 1e-6);
	Write();
	EXPECT_EQ(Cell("D3"), "신축이음");
	EXPECT_EQ(Cell("D19"), "0.115");  // 10 kgf/m x 11.5 m
	EXPECT_EQ(Cell("D17"), "0.230");  // 20 kgf/m x 11.5 m
	EXPECT_EQ(pBMXL->m_nTableCol, 3);

	// Bars below 4000 kgf/cm² are D bars: their weights go to the D rows.
	pDeck->m_dFy = 30.0;
	Write();
	EXPECT_EQ(Cell("D19"), "");
	EXPECT_EQ(Cell("D17"), "");
	EXPECT_EQ(Cell("D37"), "0.115");  // D13 at the start
	EXPECT_EQ(Cell("D35"), "0.230");  // D16 at the end
	EXPECT_EQ(pBMXL->m_bRebarUsed[CVelmoBMXL::REBAR_EXPJOINT][1], 1);
	EXPECT_EQ(pBMXL->m_bRebarUsed[CVelmoBMXL::REBAR_EXPJOINT][0], 0);

	// Quantities per support are whole weights (kgf per joint): tonnes as
	// they stand, in the column after the label.
	pDeck->m_dFy = 40.0;
	o.m_bExpJointPerMeter = 0;
	o.m_dExpJointQtyA[0] = 1500;
	o.m_dExpJointQtyA[1] = 2500;
	Write();
	EXPECT_EQ(Cell("D3"), "신축이음");
	EXPECT_EQ(Cell("D19"), "1.500");
	EXPECT_EQ(Cell("D17"), "2.500");
	EXPECT_EQ(pBMXL->m_nTableCol, 3);

	// A bar row whose start has no diameter still marks the grade of the
	// end bar that it weighs.
	o.m_nExpJointRebarA[0] = o.m_nExpJointRebarB[0] = o.m_nExpJointRebarB[1] = -1;
	Write();
	EXPECT_EQ(Cell("D17"), "2.500");
	EXPECT_EQ(pBMXL->m_bRebarUsed[CVelmoBMXL::REBAR_EXPJOINT][0], 1);
}

TEST_F(BMRebarSheetTest, OneTableLayoutLosesTheSecondBlockOfBothSheets)
{
	pDeck->m_arrRebarJewon.Add(MakeBar("1", 13, 1000, 10, 0, 1));
	pDeck->m_arrRebarJewon.Add(MakeBar("", 16, 1000, 10, 0, 0));
	nTableOpt = 0;
	Write(TRUE);
	// A bar without a mark counts in the one-table layout.
	EXPECT_EQ(Cell("B17"), "0.016");
	EXPECT_EQ(Cell("A1"), "슬래브 철근 집계표");
	EXPECT_NE(Cell("A50").Find("철근 단위중량"), -1);
	xl.SetActiveSheet("철근총괄집계");
	EXPECT_EQ(xl.GetXL("A1"), "철근 총괄 집계표");
	EXPECT_EQ(xl.GetXL("A50"), "※ 수량은 철근집계표의 할증 포함 중량의 합이다.");
	EXPECT_EQ(xl.GetXL("A51"), "");
}

TEST_F(BMRebarSheetTest, TwoTableLayoutWritesMainAndOtherBars)
{
	pDeck->m_arrRebarJewon.Add(MakeBar("1", 13, 1000, 10, 0, 1));
	pDeck->m_arrRebarJewon.Add(MakeBar("2", 16, 1000, 10, 0, 0));
	pDeck->m_arrRebarJewon.Add(MakeBar("", 19, 1000, 10, 0, 0));
	pDeck->m_arrRebarJewonGuard.Add(MakeBar("G1", 22, 1000, 0, 1.0, 0));
	nTableOpt = 1;
	Write(TRUE);
	EXPECT_EQ(Cell("A1"), "슬래브 철근 집계표 (주철근)");
	EXPECT_EQ(Cell("O1"), "철근 분리");
	EXPECT_EQ(Cell("A51"), "슬래브 철근 집계표 (기타철근)");
	EXPECT_EQ(Cell("B19"), "0.010");
	EXPECT_EQ(Cell("B17"), "");
	// Other bars from row 53: H16 is the seventh row (53 + 12).
	EXPECT_EQ(Cell("B65"), "0.016");
	// The bar without a mark is left out here.
	EXPECT_EQ(Cell("B63"), "");
	// Barrier other bars on the same rows: H22 the fifth row (53 + 8), the
	// row labelled H22, and nothing on the H19 row below it.
	EXPECT_EQ(Cell("A61"), "H22");
	EXPECT_EQ(Cell("C61"), "0.003");
	EXPECT_EQ(Cell("C63"), "");
	xl.SetActiveSheet("철근총괄집계");
	EXPECT_EQ(xl.GetXL("A1"), "슬래브 철근 집계표 (주철근)");
	EXPECT_EQ(xl.GetXL("A51"), "슬래브 철근 집계표 (기타철근)");
}

TEST_F(BMRebarSheetTest, TUBridgeAddsConfiningConcreteAndCutsBothBlocks)
{
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	dm.GetDeckDataTU()->m_arrRebarJewonTU.Add(MakeBar("T1", 13, 2000, 4, 0, 1));
	pDeck->m_BMOption.m_bExpJoint = 1;
	pDeck->m_BMOption.m_bExpJointPerMeter = 0;
	pDeck->m_BMOption.m_nRebarManufactureConfined = 1;
	pDeck->m_BMOption.m_nRebarManufacture[2] = 0;
	nTableOpt = 0;
	Write();
	EXPECT_EQ(Cell("D3"), "구속콘크리트");
	EXPECT_EQ(Cell("E3"), "신축이음");
	// 0.995 x 2 x 4 = 0.00796 t.
	EXPECT_EQ(Cell("D19"), "0.008");
	EXPECT_EQ(Cell("N2"), "2");
	EXPECT_EQ(Cell("O2"), "1");
	EXPECT_EQ(Cell("N13"), "구속콘크리트");
	// Rows 51 to 101, then 50 to 100: the note below the spare rows lands
	// in row 50.
	EXPECT_NE(Cell("A50").Find("철근 단위중량"), -1);
}

TEST_F(BMRebarSheetTest, RatesByBarKindSurchargeEachDiameterByItsBars)
{
	// Rates by main against other bars, the diameter rates never set: each
	// row takes the rate its bars take, weighed over every column that the
	// rate cell serves.
	pDeck->m_AddRate.m_nType = 1;
	pDeck->m_AddRate.m_dRateMainBar = 1.06;
	pDeck->m_AddRate.m_dRateEtcBar = 1.03;
	pDeck->m_AddRate.m_dRateUnderDia = pDeck->m_AddRate.m_dRateOverDia = pDeck->m_AddRate.m_dDiaBase = 0.0;
	pDeck->m_arrRebarJewon.Add(MakeBar("1", 13, 1000, 10, 0, 1));   // main H13 0.00995 t
	pDeck->m_arrRebarJewon.Add(MakeBar("2", 16, 1000, 10, 0, 0));   // other H16 0.0156 t
	pDeck->m_arrRebarJewon.Add(MakeBar("3", 19, 1000, 10, 0, 1));   // main H19 0.0225 t
	pDeck->m_arrRebarJewonGuard.Add(MakeBar("G1", 19, 1000, 0, 10.0, 0));  // other H19 0.0225 t
	Write();
	EXPECT_EQ(Cell("H20"), "6.00");
	EXPECT_EQ(Cell("H18"), "3.00");
	// H19: half main, half other, slab and barrier alike: 4.5 %.
	EXPECT_EQ(Cell("H16"), "4.50");
	// A row without bars shows the other bars' rate, never -100 %.
	EXPECT_EQ(Cell("H6"), "3.00");
	// The surcharged weights are there: 0.00995 x 1.06, 0.0156 x 1.03.
	EXPECT_NEAR(Num(Cell("B20")), 0.011, 1e-9);
	EXPECT_NEAR(Num(Cell("B18")), 0.016, 1e-9);
	// 0.0225 x 1.045 in each column (0.047 t of H19 in all, rounded per column).
	EXPECT_NEAR(Num(Cell("B16")), 0.024, 1e-9);
	EXPECT_NEAR(Num(Cell("C16")), 0.024, 1e-9);
}

TEST_F(BMRebarSheetTest, RatesByBarKindInTheTwoTableLayoutFollowTheirTable)
{
	pDeck->m_AddRate.m_nType = 1;
	pDeck->m_AddRate.m_dRateMainBar = 1.06;
	pDeck->m_AddRate.m_dRateEtcBar = 1.03;
	pDeck->m_AddRate.m_dRateUnderDia = pDeck->m_AddRate.m_dRateOverDia = 0.0;
	pDeck->m_arrRebarJewon.Add(MakeBar("1", 13, 1000, 10, 0, 1));
	pDeck->m_arrRebarJewon.Add(MakeBar("2", 16, 1000, 10, 0, 0));
	nTableOpt = 1;
	Write();
	// Main-bar table: every row the main bars' rate, with or without bars.
	for (const char* c : {"H6", "H18", "H20", "H40"})
		EXPECT_EQ(Cell(c), "6.00") << c;
	// Other-bar table from row 53: H16 on row 65, its rate in H66.
	EXPECT_EQ(Cell("H66"), "3.00");
	EXPECT_EQ(Cell("H54"), "3.00");
	EXPECT_NEAR(Num(Cell("B20")), 0.011, 1e-9);
}
