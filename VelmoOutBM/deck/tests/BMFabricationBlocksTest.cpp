// The last blocks of the calculation basis: the rebar fabrication groups
// kept by the quantities the template reads from the rebar tables, the
// steel and paint totals from the steel and paint lists, the conduits; and
// the cell values of the side items on one side only and of the second
// overpass drainage type.
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <QzBaseConc/Rebar.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/PaintCreator.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bmfabricationtest
{
CString F3(double d)
{
	CString s;
	s.Format("%.3f", d);
	return s;
}

CRebar* MakeFabBar(const char* szMark, double dDia, double dLength, long nEa, long bMain)
{
	auto* p = new CRebar;
	p->m_sMark = szMark;
	p->m_sDescription = "bar";
	p->m_dDia = dDia;
	p->m_dLengthA = dLength;
	p->m_nEa = nEa;
	p->m_dEa = nEa;
	p->m_bMainRebar = bMain;
	p->m_dFy = 4000.0;
	return p;
}

// The steel creator with a grade-and-thickness list made by hand.
class CThickListCreator : public CBMCreator
{
public:
	using CBMCreator::CBMCreator;
	void SetThickList(const std::vector<std::pair<const char*, double>>& recs)
	{
		std::vector<CBMRecord> list;
		for (const auto& [szMat, dWeight] : recs)
		{
			CBMRecord r;
			r.m_strMaterial = szMat;
			r.m_dTWeight = dWeight;
			list.push_back(r);
		}
		std::map<long, std::vector<CBMRecord>> lists;
		lists[BM_LIST_THICK] = list;
		SwapIn(std::move(lists));
	}
};

class BMFabricationTest : public ::testing::TestWithParam<long>
{
protected:
	void SetUp() override
	{
		outbm_test::TestApp();
		velmo_test::BuildBridge(dm);
		dm.GetOwnGlobalOption()->SetDesignBridgeType(GetParam());
		pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
		pStd->SetOptionReader([this](const CString& k) -> long { return k == "REBAR_TABLE_OPT" ? nTableOpt : 0; });
		pDeck = dm.GetDeckData();
		CBMOption& o = pDeck->m_BMOption;
		o.m_bRebarManufacture = 1;
		o.m_bConduit = 1;
	}
	void TearDown() override { CXLControl::RemoveTmpFiles(); }
	void Open()
	{
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() +
								  (GetParam() == 2 ? "\\VelmoOutBMSheet_TU.dll" : "\\VelmoOutBMSheet.dll"),
			""));
	}
	void Write(long nType)
	{
		CStringArray used;
		pStd->GetVelmoBMXL()->WriteSheet(&xl, nType, used);
	}
	// The first row from 150 on whose column A (or szCol) reads szText; 0
	// when there is none.
	long RowOf(const char* szText, long nFrom = 150, const char* szCol = "A")
	{
		for (long r = nFrom; r < 700; ++r)
			if (xl.GetXL((szCol + std::to_string(r)).c_str()) == szText)
				return r;
		return 0;
	}
	CString At(const char* szCol, long nRow) { return xl.GetXL((szCol + std::to_string(nRow)).c_str()); }
	std::string Formula(long nRow, const char* szCol)
	{
		CXLBook* pBook = xl.GetBook();
		int c = 0;
		for (const char* p = szCol; *p; ++p)
			c = c * 26 + (*p - 'A' + 1);
		return pBook->GetFormulaText(pBook->FindSheet("산출근거"), nRow - 1, c - 1);
	}

	CDataManage dm;
	std::unique_ptr<CVelmoOutBMStd> pStd;
	CRimvoData* pDeck = nullptr;
	CXLControl xl{0};
	long nTableOpt = 0;
};
}  // namespace bmfabricationtest

using namespace bmfabricationtest;

// The group of a component stays when its rebar table holds SD40 or SD30
// bars (the template reads them with the add-on rates); the others are
// removed, and with all four in use the block keeps its 54 rows.
TEST_P(BMFabricationTest, RebarGroupsFollowTheRebarTable)
{
	const BOOL bTU = GetParam() == 2;
	const char* kNames[] = {"슬래브", "방호벽", "신축이음", "구속콘크리트"};
	// Columns of the components in the rebar table: slab, barriers,
	// expansion joints, confining concrete (none without TU girders).
	const char* kCols[] = {"B", "C", bTU ? "E" : "D", bTU ? "D" : nullptr};
	struct Case
	{
		double h[4];  // SD40 weights (row 13: H22) per component
		double d[4];  // SD30 weights (row 31: D22)
	};
	const Case cases[] = {
		{{1.5, 0, 0, 0}, {0, 0, 0, 0}},
		{{0, 0, 0, 0}, {0, 2.25, 0, 0}},
		{{0, 0, 0.5, 0.75}, {0, 0, 0, 0}},
		{{1, 2, 3, 4}, {0.5, 0, 0, 0.125}},
		{{0, 0, 0, 0}, {0, 0, 0, 0}},
	};
	for (const Case& c : cases)
	{
		Open();
		ASSERT_TRUE(xl.SetActiveSheet("철근집계표"));
		for (int g = 0; g < 4; ++g)
		{
			if (!kCols[g])
				continue;
			xl.SetXL((kCols[g] + std::string("13")).c_str(), F3(c.h[g]), 0);
			xl.SetXL((kCols[g] + std::string("31")).c_str(), F3(c.d[g]), 0);
		}
		Write(4);
		const long nHead = RowOf("철근 가공");
		const long nNext = RowOf("강재 및 도장");
		ASSERT_GT(nHead, 0);
		long nKept = 0;
		for (int g = 0; g < 4; ++g)
		{
			const BOOL bUsed = kCols[g] && (c.h[g] != 0 || c.d[g] != 0);
			const long s = nHead + 2 + 13 * nKept;
			if (!bUsed)
			{
				EXPECT_EQ(RowOf(kNames[g], nHead, "A") > 0 && RowOf(kNames[g], nHead, "A") < nNext, false)
					<< kNames[g];
				continue;
			}
			EXPECT_EQ(At("A", s), kNames[g]);
			// The rates of the template are 0 %: the weights as written.
			EXPECT_EQ(At("AN", s + 5), F3(c.h[g])) << kNames[g];
			EXPECT_EQ(At("AN", s + 11), F3(c.d[g])) << kNames[g];
			++nKept;
		}
		EXPECT_EQ(nNext - nHead, 2 + 13 * nKept);
		if (nKept == (bTU ? 4 : 3))
		{
			EXPECT_EQ(nNext - nHead, bTU ? 54 : 41);
		}
	}
	// Switched off, the block removes its 54 rows.
	pDeck->m_BMOption.m_bRebarManufacture = 0;
	Open();
	const long nOnSteel = [&] {
		Write(4);
		return RowOf("강재 및 도장");
	}();
	pDeck->m_BMOption.m_bRebarManufacture = 1;
	Open();
	Write(4);
	EXPECT_EQ(RowOf("철근 가공"), nOnSteel);
	EXPECT_EQ(RowOf("강재 및 도장") - nOnSteel, 2) << "no bars: the head rows alone";
}

// Through the rebar sheet itself, in both table layouts: the slab group
// reads the table's totals with their add-on rates, and the one-table
// layout's removed rows do not spoil the read-back.
TEST_P(BMFabricationTest, SlabGroupReadsTheRebarSheetInBothLayouts)
{
	pDeck->m_BMOption.m_bExpJoint = 0;
	pDeck->m_arrRebarJewon.Add(MakeFabBar("1", 16, 11800, 420, 1));
	pDeck->m_arrRebarJewon.Add(MakeFabBar("2", 13, 9500, 610, 0));
	pDeck->m_arrRebarJewonGuard.Add(MakeFabBar("G1", 22, 2400, 96, 0));
	for (long opt : {0L, 1L})
	{
		nTableOpt = opt;
		Open();
		Write(3);
		ASSERT_TRUE(xl.SetActiveSheet("철근집계표"));
		double dSlab = std::atof(xl.GetXL("B41"));
		double dGuard = std::atof(xl.GetXL("C41"));
		if (opt == 1)
		{
			dSlab += std::atof(xl.GetXL("B91"));
			dGuard += std::atof(xl.GetXL("C91"));
		}
		ASSERT_GT(dSlab, 0.0);
		Write(4);
		const long nHead = RowOf("철근 가공");
		ASSERT_EQ(At("A", nHead + 2), "슬래브") << "layout " << opt;
		EXPECT_NEAR(std::atof(At("AN", nHead + 7)) + std::atof(At("AN", nHead + 13)), dSlab, 1e-9) << "layout " << opt;
		EXPECT_EQ(At("AN", nHead + 13), "0.000") << "only SD40 bars";
		EXPECT_EQ(At("A", nHead + 15), "방호벽");
		EXPECT_NEAR(std::atof(At("AN", nHead + 20)), dGuard, 1e-9) << "layout " << opt;
		EXPECT_EQ(RowOf("강재 및 도장") - nHead, 2 + 26);
		EXPECT_EQ(Formula(nHead + 7, "AN").rfind("=ROUND(SUM('철근집계표'!AA5:AA", 0), 0u) << Formula(nHead + 7, "AN");
	}
}

// The fabrication groups name the grades of the bars the rebar sheet
// weighed: an SD35 slab's lower-grade part is SD35, not SD30.
TEST_P(BMFabricationTest, RebarGroupLabelsNameTheGradesOfTheBars)
{
	pDeck->m_BMOption.m_bExpJoint = 0;
	pDeck->m_arrRebarJewon.Add(MakeFabBar("1", 16, 11800, 420, 1));
	pDeck->m_arrRebarJewon.Add(MakeFabBar("2", 13, 9500, 610, 0));
	pDeck->m_arrRebarJewon.GetAt(1)->m_dFy = 3500.0;
	Open();
	Write(3);
	Write(4);
	const long s = RowOf("철근 가공") + 2;
	ASSERT_EQ(At("A", s), "슬래브");
	EXPECT_EQ(At("C", s + 2), "(1) SD40 철근");
	EXPECT_EQ(At("G", s + 5), "SD40 가공 수량");
	EXPECT_EQ(At("C", s + 8), "(2) SD35 철근");
	EXPECT_EQ(At("G", s + 11), "SD35 가공 수량");
}

// The slab summary links the rebar processing and haulage lines and the
// slab's slope formwork to the calculation basis of the same run: the
// slab's processing with its expansion joints', the barriers' and the
// confining concrete's each in its column, and each class line the
// components processed in that class.
TEST_P(BMFabricationTest, SlabSummaryTakesTheRebarProcessingAndSlopeFormworkOfTheBasis)
{
	const BOOL bTU = GetParam() == 2;
	const long T = bTU ? 1 : 0;
	CBMOption& o = pDeck->m_BMOption;
	pDeck->m_nTypeQtyBasis = 0;
	o.m_bItem1to4[2] = 1;
	o.m_nRebarManufacture[0] = 1;  // slab: 복잡
	o.m_nRebarManufacture[1] = 2;  // barriers: 보통
	o.m_nRebarManufacture[2] = 1;  // expansion joints: 복잡
	o.m_nRebarManufactureConfined = 3;  // confining concrete: 간단
	Open();
	ASSERT_TRUE(xl.SetActiveSheet("철근집계표"));
	// SD40 in row 13, SD30 in row 31 of the components' columns.
	const std::vector<std::pair<const char*, std::pair<const char*, const char*>>> bars = {
		{"B", {"1.000", "0.500"}}, {"C", {"2.000", "0.000"}}, {bTU ? "E" : "D", {"3.000", "0.000"}}};
	for (const auto& [col, w] : bars)
	{
		xl.SetXL((col + std::string("13")).c_str(), w.first, 0);
		xl.SetXL((col + std::string("31")).c_str(), w.second, 0);
	}
	if (bTU)
	{
		xl.SetXL("D13", "4.000", 0);
		xl.SetXL("D31", "0.125", 0);
	}
	Write(4);
	ASSERT_TRUE(xl.SetActiveSheet("산출근거"));
	const long nSlope = RowOf("경사면 거푸집 (m²)", 100);
	ASSERT_GT(nSlope, 0);
	const long nSide = RowOf("좌측 측면 거푸집 (m²)", 100);
	ASSERT_GT(nSide, 0);
	xl.SetXL(("O" + std::to_string(nSlope)).c_str(), "583.700", 0);
	// The cross-beam haunches' top face (1.2 m x 9 m x 3) and slope faces
	// (0.5 m x 9 m x 3) are formed with the soffit.
	const long nTop = RowOf("가로보 헌치 상면 (m²)", 100);
	const long nSlopes = RowOf("가로보 헌치 경사면 (m²)", 100);
	ASSERT_GT(nTop, nSlope);
	ASSERT_GT(nSlopes, nTop);
	for (const auto& [szCell, szValue] : std::vector<std::pair<std::string, const char*>>{
			 {"J" + std::to_string(nTop), "1.2"}, {"O" + std::to_string(nTop), "9"}, {"T" + std::to_string(nTop), "3"},
			 {"J" + std::to_string(nSlopes), "0.5"}, {"O" + std::to_string(nSlopes), "9"},
			 {"X" + std::to_string(nSlopes), "3"}})
		xl.SetXL(szCell.c_str(), szValue, 0);
	Write(2);
	xl.Recalculate();
	CXLBook* pBook = xl.GetBook();
	const int nSheet = pBook->FindSheet("슬래브집계표");
	EXPECT_EQ(pBook->GetFormulaText(nSheet, 11 + T, 4), "='산출근거'!O" + std::to_string(nSlope) + "+'산출근거'!W" +
			std::to_string(nTop) + "+'산출근거'!AA" + std::to_string(nSlopes));
	// The slab's side formwork stands on the vertical formwork line.
	EXPECT_EQ(pBook->GetFormulaText(nSheet, 12 + T, 4),
		"='산출근거'!J" + std::to_string(nSide) + "+'산출근거'!J" + std::to_string(nSide + 2));
	if (bTU)
	{
		// The confining concrete is bought 1 % over its volume, placed at
		// its volume and formed on its sides.
		EXPECT_EQ(pBook->GetFormulaText(nSheet, 3, 6), "=ROUND('구속콘크리트'!Q22*1.01,3)");
		EXPECT_EQ(pBook->GetFormulaText(nSheet, 6, 6), "='구속콘크리트'!Q22");
		EXPECT_EQ(pBook->GetFormulaText(nSheet, 13, 6), "='구속콘크리트'!Q23");
	}
	ASSERT_TRUE(xl.SetActiveSheet("슬래브집계표"));
	auto num = [&](const char* c, long r) { return std::atof(At(c, r)); };
	EXPECT_NEAR(num("E", 12 + T), 583.7 + 32.4 + 13.5, 1e-9);
	for (long r : {8 + T, 9 + T})
	{
		SCOPED_TRACE(r);
		EXPECT_NEAR(num("E", r), 1.5 + 3.0, 1e-9) << "slab and expansion joints";
		EXPECT_NEAR(num("F", r), 2.0, 1e-9) << "barriers";
		if (bTU)
		{
			EXPECT_NEAR(num("G", r), 4.125, 1e-9) << "confining concrete";
			EXPECT_NEAR(num("H", r), 10.625, 1e-9);
		}
		else
			EXPECT_NEAR(num("G", r), 6.5, 1e-9);
	}
	// The simple layout's class lines: the last line of each class name.
	auto lastRow = [&](const char* szName) {
		long n = 0;
		for (long r = 30; r < 200; ++r)
			if (At("A", r) == szName)
				n = r;
		return n;
	};
	const long rComplex = lastRow("철근가공조립 (복잡)");
	const long rNormal = lastRow("철근가공조립 (보통)");
	const long rSimple = lastRow("철근가공조립 (간단)");
	ASSERT_GT(rComplex, 0);
	EXPECT_NEAR(num("E", rComplex), 4.5, 1e-9);
	EXPECT_EQ(At("F", rComplex), "");
	EXPECT_NEAR(num("F", rNormal), 2.0, 1e-9);
	EXPECT_EQ(At("E", rNormal), "");
	if (bTU)
	{
		EXPECT_NEAR(num("G", rSimple), 4.125, 1e-9);
	}
	else
		EXPECT_EQ(At("E", rSimple), "");
}

// Conduits: a size with a positive count on either side keeps its six
// rows with both counts; a negative count is no conduit.
TEST_P(BMFabricationTest, ConduitSizesWithoutCountsLoseTheirRows)
{
	CBMOption& o = pDeck->m_BMOption;
	const int counts[3][2] = {{2, 0}, {0, 0}, {-1, 3}};
	for (int i = 0; i < 2; ++i)
	{
		o.m_nConduit100[i] = counts[0][i];
		o.m_nConduit125[i] = counts[1][i];
		o.m_nConduit150[i] = counts[2][i];
	}
	Open();
	Write(4);
	const long c = RowOf("전선관");
	ASSERT_GT(c, 0);
	EXPECT_EQ(RowOf("※ 이상 끝.") - c, 2 + 6 + 6);
	EXPECT_EQ(At("C", c + 2), "φ100 전선관");
	EXPECT_EQ(At("S", c + 3), "2");
	EXPECT_EQ(At("S", c + 4), "0");
	EXPECT_EQ(At("C", c + 8), "φ150 전선관");
	EXPECT_EQ(At("S", c + 9), "-1");
	EXPECT_EQ(At("S", c + 10), "3");
	// The conduit length: rows times the slab length of the general block.
	EXPECT_EQ(Formula(c + 10, "V"), "=ROUND(S" + std::to_string(c + 10) + "*$AZ$3,3)");

	// Negative on both sides, and zero: all three sizes go.
	o.m_nConduit100[0] = o.m_nConduit100[1] = -2;
	o.m_nConduit150[0] = o.m_nConduit150[1] = 0;
	Open();
	Write(4);
	EXPECT_EQ(RowOf("※ 이상 끝.") - RowOf("전선관"), 2);
	o.m_bConduit = 0;
	const long nEnd = RowOf("※ 이상 끝.");
	Open();
	Write(4);
	EXPECT_EQ(RowOf("전선관"), 0);
	EXPECT_EQ(RowOf("※ 이상 끝."), nEnd - 2);
}

// The side items on one side: a noise wall on the left only clears the
// right cells of its head row and loses the right panel rows; a railing
// load on the right only writes the right length in the left row's place.
TEST_P(BMFabricationTest, NoiseWallLeftOnlyAndRailingRightOnly)
{
	CBMOption& o = pDeck->m_BMOption;
	CCalcData* pCalc = dm.GetCalcData();
	ASSERT_NE(pCalc, nullptr);
	pCalc->m_PartTable[0].m_nSoundWall = 1;
	pCalc->m_PartTable[1].m_nSoundWall = 0;
	pCalc->m_PartTable[0].m_nRailing = 0;
	pCalc->m_PartTable[1].m_nRailing = 1;
	pCalc->m_PartTable[0].m_nSidewalk = pCalc->m_PartTable[1].m_nSidewalk = 0;
	o.m_bSoundProof = 1;
	o.m_dSoundProofHeightLeft = 2500.0;
	o.m_dSoundProofHeightRight = 3100.0;
	o.m_bRailing = 1;
	// The railing lengths are those of the railing input (on the barrier
	// walls left and right, on the curbs); the kinds' own lengths are not.
	o.m_dNumbers[0] = 11000.0;
	o.m_dNumbers[1] = 12345.0;
	o.m_dRailingLength[0] = o.m_dRailingLength[1] = 2000.0;
	Open();
	Write(4);
	const long n = RowOf("방음벽");
	ASSERT_GT(n, 0);
	EXPECT_EQ(At("J", n + 1), "좌측");
	EXPECT_EQ(At("N", n + 1), "");
	EXPECT_EQ(At("O", n + 1), "");
	EXPECT_EQ(At("A", n + 5), "방음판");
	EXPECT_EQ(At("G", n + 7), "좌측 방음판 (m)");
	EXPECT_EQ(At("A", n + 7), "2.500");
	EXPECT_EQ(RowOf("우측 방음판 (m)", n, "G"), 0);
	// The four right panel rows are gone: the railings follow at once.
	const long q = RowOf("난간 구간");
	EXPECT_EQ(q, n + 10);
	EXPECT_EQ(At("A", q + 1), "난 간");
	EXPECT_EQ(At("G", q + 2), "우측 난간 (m)");
	EXPECT_EQ(At("P", q + 2), "12.345");
	EXPECT_EQ(RowOf("좌측 난간 (m)", q, "G"), 0);
	// Without walkways their rows go too.
	EXPECT_EQ(RowOf("낙하물 방지"), q + 6);
}

// Railings on both barrier walls and on the walkway curbs: each length and
// the number of curb railings as entered in the railing input.
TEST_P(BMFabricationTest, RailingsOnBothWallsAndTheCurbsShowTheEnteredLengths)
{
	CBMOption& o = pDeck->m_BMOption;
	CCalcData* pCalc = dm.GetCalcData();
	ASSERT_NE(pCalc, nullptr);
	pCalc->m_PartTable[0].m_nRailing = pCalc->m_PartTable[1].m_nRailing = 1;
	pCalc->m_PartTable[0].m_nSidewalk = 1;
	o.m_bRailing = 1;
	o.m_dNumbers[0] = 101400.0;
	o.m_dNumbers[1] = 99800.0;
	o.m_dNumbers[2] = 100600.0;
	o.m_nIntAfterNumbers = 2;
	for (int k = 0; k < CBMOption::kParapetTypes; ++k)
	{
		o.m_dRailingLength[k] = 2000.0;
		o.m_nRailingInt[k] = 1;
	}
	Open();
	Write(4);
	const long q = RowOf("난간 구간");
	ASSERT_GT(q, 0);
	EXPECT_EQ(At("G", q + 2), "좌측 난간 (m)");
	EXPECT_EQ(At("P", q + 2), "101.400");
	EXPECT_EQ(At("G", q + 3), "우측 난간 (m)");
	EXPECT_EQ(At("P", q + 3), "99.800");
	const long w = RowOf("보도 난간 (m)", q, "G");
	ASSERT_GT(w, 0);
	EXPECT_EQ(At("P", w), "100.600");
	EXPECT_EQ(At("U", w), "2");
	EXPECT_EQ(RowOf("낙하물 방지"), q + 13);
}

// Drainage over an overpass with TYPE 2: the river rows and the TYPE 1 rows
// are removed, the twelve TYPE 2 rows filled in order.
TEST_P(BMFabricationTest, OverpassDrainageTypeTwoFillsItsTwelveRows)
{
	CBMOption& o = pDeck->m_BMOption;
	o.m_bDrainage = 1;
	o.m_nDrainType = 1;
	o.m_bOverpassType2 = 1;
	o.m_nOverpass[0] = 11;
	o.m_nOverpass[1] = 12;
	o.m_nOverpass[2] = 13;
	o.m_dStraightPipe[0] = 1500.0;
	o.m_dStraightPipe[1] = 2750.0;
	o.m_nBend[0] = 14;
	o.m_nBend[1] = 15;
	o.m_nCleanout[0] = 16;
	o.m_nCleanout[1] = 17;
	o.m_nTopBracket[0] = 18;
	o.m_nTopBracket[1] = 19;
	o.m_nSettlingTank = 20;
	dm.GetCalcData()->m_PartTable[0].m_nSoundWall = 1;  // the block after it shows where it ends
	Open();
	Write(4);
	EXPECT_EQ(RowOf("배수시설"), 0) << "the river rows carry the head";
	EXPECT_EQ(RowOf("육교 배수 TYPE 1"), 0);
	EXPECT_EQ(RowOf("스테인리스 배수구 (개소)"), 0);
	const long t = RowOf("육교 배수 TYPE 2");
	ASSERT_GT(t, 0);
	CXLBook* pBook = xl.GetBook();
	const CXLSheet& sheet = pBook->GetSheet(pBook->FindSheet("산출근거"));
	const double kValues[] = {11, 12, 13, 1.5, 2.75, 14, 15, 16, 17, 18, 19, 20};
	for (int i = 0; i < 12; ++i)
	{
		const CXLCellData* pCell = sheet.FindCell(t + i, 19);  // column T
		ASSERT_NE(pCell, nullptr) << i;
		EXPECT_TRUE(pCell->m_Value.IsNumber()) << i;
		EXPECT_DOUBLE_EQ(pCell->m_Value.m_dNumber, kValues[i]) << i;
	}
	EXPECT_EQ(At("A", t + 13), "※ 배관 길이는 도면 치수에 따른다.");
	// Of the 29 rows the TYPE 2 head, its twelve rows and the two last stay.
	EXPECT_EQ(RowOf("방음벽"), t + 15);
}

// Every accessory option off: the optional blocks are gone; the other-items
// sum and the steel and paint totals stay, one after the other.
TEST_P(BMFabricationTest, AllAccessoryOptionsOffKeepTheSumAndTheTotals)
{
	CBMOption& o = pDeck->m_BMOption;
	for (int* p : {&o.m_bStyrofoam, &o.m_bWaterproof, &o.m_bPave, &o.m_bTackCoat, &o.m_bExpJoint, &o.m_bNonShrink,
			 &o.m_bExpJointCover, &o.m_bNamePost, &o.m_bNamePlate, &o.m_bExplainPlate, &o.m_bTBM, &o.m_bNotch,
			 &o.m_bDrainage, &o.m_bRailing, &o.m_bDroppingPrevent, &o.m_bDeckDrain, &o.m_bRebarManufacture,
			 &o.m_bConduit})
		*p = 0;
	CCalcData* pCalc = dm.GetCalcData();
	ASSERT_NE(pCalc, nullptr);
	pCalc->m_PartTable[0].m_nSoundWall = pCalc->m_PartTable[1].m_nSoundWall = 0;
	Open();
	Write(4);
	const long nSum = RowOf("기타 항목");
	ASSERT_GT(nSum, 0);
	EXPECT_EQ(RowOf("강재 및 도장"), nSum + 11);
	EXPECT_EQ(RowOf("※ 이상 끝."), nSum + 11 + 40);
	for (const char* szHead : {"스티로폼", "교면 방수", "배수시설", "방음벽", "난간 구간", "철근 가공", "전선관"})
		EXPECT_EQ(RowOf(szHead), 0) << szHead;
}

// The slab summary's haulage, finisher, joint and non-shrink lines carry
// the quantities of the calculation basis: ready-mixed concrete hauled as
// bought, the finisher's working zones of each finished edge, each joint's
// installed length along its support with the margins, and the block-outs
// of both ends; a finisher position of none hides its line, and the joint
// lines by the piece, which the basis does not count, are hidden.
TEST_P(BMFabricationTest, SlabSummaryHaulageFinisherJointsAndNonShrinkFromTheBasis)
{
	const long T = GetParam() == 2 ? 1 : 0;
	CBMOption& o = pDeck->m_BMOption;
	o.m_bShoring = o.m_bExpJoint = o.m_bNonShrink = 1;
	o.m_dDeckFinisherWidth = 600.0;
	o.m_dExpJointMargin = 70.0;
	o.m_nExpJointMarginCount = 2;
	o.m_nNonShrinkCount[0] = 2;
	o.m_nNonShrinkCount[1] = 1;
	for (int& b : o.m_bItem1to4)
		b = 1;
	for (long p = 0; p < 4; ++p)
	{
		SCOPED_TRACE(p);
		o.m_nDeckFinisherPos = p;
		Open();
		Write(4);
		Write(2);
		xl.Recalculate();
		ASSERT_TRUE(xl.SetActiveSheet("산출근거"));
		auto num = [&](const char* c, long r) { return std::atof(At(c, r)); };
		const double W = num("AZ", 8), L1 = num("AZ", 3), L2 = num("AZ", 4);
		const double C1 = num("AZ", 12), C2 = num("AZ", 13);
		const double dOut = num("O", RowOf("방호벽, 중분대, 보도 폭 합계 (m)", 150));
		ASSERT_GT(W, 0.0);
		ASSERT_GT(dOut, 0.0);
		const double kDeg = 3.14159265358979 / 180.0;
		const double dStt = (W - dOut) / std::fabs(std::sin(num("AZ", 6) * kDeg)) + 0.07 * 2;
		const double dEnd = (W - dOut) / std::fabs(std::sin(num("AZ", 7) * kDeg)) + 0.07 * 2;
		const double dBlock = num("L", 60) * num("P", 60);
		const double dBlockEnd = num("L", 61) * num("P", 61);
		ASSERT_GT(dBlock, 0.0);
		const double dFinish = (p == 1 || p == 3 ? (C1 + 0.6) * L1 : 0.0) + (p == 2 || p == 3 ? (C2 + 0.6) * L2 : 0.0);

		ASSERT_TRUE(xl.SetActiveSheet("슬래브집계표"));
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetBook()->FindSheet("슬래브집계표"));
		auto shown = [&](long r) { return sheet.GetRowHeight(r - 1) > 0.0; };
		EXPECT_EQ(At("A", 10 + T), "레미콘 운반");
		// The slab's concrete as bought (the barrier sheets are not written
		// in this run: their column stays empty, as their purchase does).
		const int nSheet = xl.GetBook()->FindSheet("슬래브집계표");
		const std::string sBought = xl.GetBook()->GetFormulaText(nSheet, 3 + T, 4);
		EXPECT_EQ(sBought.rfind("='산출근거'!I", 0), 0u) << sBought;
		EXPECT_EQ(xl.GetBook()->GetFormulaText(nSheet, 9 + T, 4), sBought);
		EXPECT_EQ(xl.GetBook()->GetFormulaText(nSheet, 9 + T, 5), xl.GetBook()->GetFormulaText(nSheet, 4 + T, 5));
		if (T)
		{
			EXPECT_EQ(xl.GetBook()->GetFormulaText(nSheet, 9 + T, 6), xl.GetBook()->GetFormulaText(nSheet, 3, 6));
		}

		EXPECT_EQ(At("A", 18 + T), "데크피니셔");
		EXPECT_EQ(shown(18 + T), p != 0);
		if (p != 0)
		{
			EXPECT_NEAR(num("E", 18 + T), dFinish, 2e-3);
		}

		EXPECT_NEAR(num("E", 19 + T), dStt, 1e-3) << "start joint";
		EXPECT_NEAR(num("E", 20 + T), dEnd, 1e-3) << "end joint";
		for (long r = 21 + T; r <= 23 + T; ++r)
			EXPECT_FALSE(shown(r)) << r;
		EXPECT_EQ(At("A", 24 + T), "무수축 콘크리트");
		EXPECT_NEAR(num("E", 24 + T), dBlock * dStt * 2 + dBlockEnd * dEnd * 1, 2e-3);
	}
	// Without the joint block the non-shrink concrete runs the width the
	// joints would cover, without the margins.
	o.m_nDeckFinisherPos = 2;
	o.m_bExpJoint = 0;
	Open();
	Write(4);
	Write(2);
	xl.Recalculate();
	ASSERT_TRUE(xl.SetActiveSheet("산출근거"));
	auto num = [&](const char* c, long r) { return std::atof(At(c, r)); };
	const double dOut = num("O", RowOf("방호벽, 중분대, 보도 폭 합계 (m)", 150));
	const double kDeg = 3.14159265358979 / 180.0;
	const double dLen = (num("AZ", 8) - dOut) / std::fabs(std::sin(num("AZ", 6) * kDeg));
	const double dVolume = num("L", 60) * num("P", 60) * dLen * 2 + num("L", 61) * num("P", 61) * dLen * 1;
	ASSERT_TRUE(xl.SetActiveSheet("슬래브집계표"));
	EXPECT_NEAR(num("E", 24 + T), dVolume, 2e-3);
	CXLControl::RemoveTmpFiles();
}

// The summary's drainage, notch and detailed rebar-processing lines take
// their figures from the calculation basis of the same run: each drainage
// line shown the value its part of the basis lists (the pipes in m), the
// notch the slab edges of the sides its position names, each class of the
// detailed layout the processing quantity of the components of that class
// on the component's own line.  Before, all of them stood without a figure.
TEST_P(BMFabricationTest, SlabSummaryDrainageNotchAndRebarClassLinesFromTheBasis)
{
	const BOOL bTU = GetParam() == 2;
	const long T = bTU ? 1 : 0;
	CBMOption& o = pDeck->m_BMOption;
	o.m_bDrainage = o.m_bNotch = 1;
	o.m_nRiverInlet = 3;
	o.m_dRiverDrainPipe = 12500.0;
	o.m_nOverpass[0] = 4;
	o.m_nOverpass[1] = 5;
	o.m_nOverpass[2] = 6;
	o.m_nType1Collector = 7;
	o.m_dStraightPipe[0] = 8000.0;
	o.m_dStraightPipe[1] = 9250.0;
	o.m_nBend[0] = 10;
	o.m_nBend[1] = 11;
	o.m_nType1Connect = 12;
	o.m_nCleanout[0] = 13;
	o.m_nCleanout[1] = 14;
	o.m_nTopBracket[0] = 15;
	o.m_nTopBracket[1] = 16;
	o.m_nSettlingTank = 17;
	// Summary lines b+7.. in order: river inlets and pipe, TYPE 1, TYPE 2.
	const double kRiver[] = {3, 12.5};
	const double kType1[] = {4, 7, 8.0, 10, 12};
	const double kType2[] = {4, 5, 6, 8.0, 9.25, 10, 11, 13, 14, 15, 16, 17};
	const long kMetres[] = {1, 4, 10, 11};  // the pipes, of the 19 lines
	const struct
	{
		int nType;
		int bType2;
		long nNotchPos;
		double dNotch;  // with the left edge 100 m and the right 110 m
	} cases[] = {{0, 0, 0, 100.0}, {1, 0, 1, 110.0}, {1, 1, 2, 210.0}, {2, 0, 2, 210.0}, {2, 1, 0, 100.0}};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(testing::Message() << "drainage " << k.nType << " TYPE " << k.bType2 + 1 << " notch " << k.nNotchPos);
		o.m_nDrainType = k.nType;
		o.m_bOverpassType2 = k.bType2;
		o.m_nNotchPos = k.nNotchPos;
		Open();
		Write(4);
		ASSERT_TRUE(xl.SetActiveSheet("산출근거"));
		xl.SetXL("AZ3", "100", 0);
		xl.SetXL("AZ4", "110", 0);
		Write(2);
		xl.Recalculate();
		ASSERT_TRUE(xl.SetActiveSheet("슬래브집계표"));
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetBook()->FindSheet("슬래브집계표"));
		auto shown = [&](long r) { return sheet.GetRowHeight(r - 1) > 0.0; };
		auto num = [&](const char* c, long r) { return std::atof(At(c, r)); };
		const long b = RowOf("방음판 (좌)", 30);
		ASSERT_GT(b, 32 + T);
		EXPECT_EQ(At("A", b + 6), "노치");
		EXPECT_NEAR(num("E", b + 6), k.dNotch, 1e-9);
		std::vector<double> expected(19, -1.0);  // -1: the line is hidden
		if (k.nType != 1)
			std::copy(std::begin(kRiver), std::end(kRiver), expected.begin());
		if (k.nType != 0 && !k.bType2)
			std::copy(std::begin(kType1), std::end(kType1), expected.begin() + 2);
		if (k.nType != 0 && k.bType2)
			std::copy(std::begin(kType2), std::end(kType2), expected.begin() + 7);
		for (long i = 0; i < 19; ++i)
		{
			SCOPED_TRACE(i);
			EXPECT_EQ(shown(b + 7 + i), expected[i] >= 0.0);
			if (expected[i] >= 0.0)
			{
				EXPECT_NEAR(num("E", b + 7 + i), expected[i], 1e-9);
			}
		}
		for (long i : kMetres)
			EXPECT_EQ(At("D", b + 7 + i), "m") << i;
	}

	// The detailed layout (record quantities): slab and joints 복잡, the
	// barriers 보통, the confining concrete 간단.
	pDeck->m_nTypeQtyBasis = 1;
	o.m_bDrainage = o.m_bNotch = 0;
	o.m_nRebarManufacture[0] = 1;
	o.m_nRebarManufacture[1] = 2;
	o.m_nRebarManufacture[2] = 1;
	o.m_nRebarManufactureConfined = 3;
	Open();
	ASSERT_TRUE(xl.SetActiveSheet("철근집계표"));
	// SD40 in row 13, SD30 in row 31 of the components' columns.
	const std::vector<std::pair<const char*, std::pair<const char*, const char*>>> bars = {
		{"B", {"1.000", "0.500"}}, {"C", {"2.000", "0.000"}}, {bTU ? "E" : "D", {"3.000", "0.000"}}};
	for (const auto& [col, w] : bars)
	{
		xl.SetXL((col + std::string("13")).c_str(), w.first, 0);
		xl.SetXL((col + std::string("31")).c_str(), w.second, 0);
	}
	if (bTU)
	{
		xl.SetXL("D13", "4.000", 0);
		xl.SetXL("D31", "0.125", 0);
	}
	Write(4);
	Write(2);
	xl.Recalculate();
	ASSERT_TRUE(xl.SetActiveSheet("슬래브집계표"));
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetBook()->FindSheet("슬래브집계표"));
	auto shown = [&](long r) { return sheet.GetRowHeight(r - 1) > 0.0; };
	auto num = [&](const char* c, long r) { return std::atof(At(c, r)); };
	const long b = RowOf("방음판 (좌)", 30);
	ASSERT_GT(b, 0);
	// Class c, component g (slab, barriers, joints, confining concrete):
	// the column and the figure of the line, or none when it is hidden.
	const struct
	{
		long c, g;
		const char* szCol;
		double d;
	} lines[] = {{1, 0, "E", 1.5}, {1, 2, "E", 3.0}, {2, 1, "F", 2.0}, {3, 3, "G", 4.125}};
	for (long c = 0; c < 4; ++c)
		for (long g = 0; g < 4; ++g)
		{
			SCOPED_TRACE(testing::Message() << "class " << c << " component " << g);
			const long r = b + 40 + 4 * c + g;
			const auto* p = std::find_if(std::begin(lines), std::end(lines),
				[&](const auto& l) { return l.c == c && l.g == g && (bTU || g != 3); });
			EXPECT_EQ(shown(r), p != std::end(lines));
			if (p != std::end(lines))
			{
				EXPECT_NEAR(num(p->szCol, r), p->d, 1e-9);
			}
		}
	EXPECT_EQ(At("C", b + 40 + 4 * 1 + 2), "신축이음");

	// Falling-object protection horizontal only: the vertical line goes, the
	// horizontal one is not zeroed.
	o.m_bDroppingPrevent = 1;
	for (const int nDir : {0, 1})
	{
		SCOPED_TRACE(nDir);
		o.m_nDroppingPreventDir = nDir;
		Open();
		Write(2);
		ASSERT_TRUE(xl.SetActiveSheet("슬래브집계표"));
		const CXLSheet& s2 = xl.GetBook()->GetSheet(xl.GetBook()->FindSheet("슬래브집계표"));
		const long b2 = RowOf("방음판 (좌)", 30);
		ASSERT_EQ(At("A", b2 + 38), "낙하물 방지 (수평)");
		EXPECT_EQ(At("E", b2 + 38), "");
		EXPECT_GT(s2.GetRowHeight(b2 + 38 - 1), 0.0);
		EXPECT_EQ(s2.GetRowHeight(b2 + 39 - 1) > 0.0, nDir == 0) << "the vertical line";
	}
	CXLControl::RemoveTmpFiles();
}

// Steel and bolt records by their material text: the steel total is that
// of every structural grade of the steel table (SS400, the SM and SMA
// grades, HSB), not the bars of the studs; the bolt total is that of every
// high-strength bolt grade of the bolt table, the torque-shear S10T and
// S13T as well as F8T, F10T and F13T.
TEST(BMFabricationSums, SteelAndBoltByMaterial)
{
	outbm_test::TestApp();
	CDataManage dm;
	CThickListCreator steel(&dm);
	steel.SetThickList({{"SM490", 1000.0}, {"HSB600", 2000.0}, {"F10T", 300.0}, {"SS400", 50.0}, {"SM-F10T", 7.0},
		{"S10T", 11.0}, {"S13T", 13.0}, {"F8T", 17.0}, {"SD30", 19.0}, {"SMA490BW", 23.0}});
	const CVelmoBMXL::SteelPaintTotals t = CVelmoBMXL::SumSteelAndPaint(&steel, nullptr);
	EXPECT_DOUBLE_EQ(t.dSteel, 1000.0 + 2000.0 + 50.0 + 7.0 + 23.0);
	EXPECT_DOUBLE_EQ(t.dBolt, 300.0 + 7.0 + 11.0 + 13.0 + 17.0);
	for (double a : t.dArea)
		EXPECT_EQ(a, 0.0);
	const CVelmoBMXL::SteelPaintTotals none = CVelmoBMXL::SumSteelAndPaint(nullptr, nullptr);
	EXPECT_EQ(none.dSteel + none.dBolt, 0.0);
}

// On the plate-girder sample bridge with its steel and paint lists built:
// the totals block shows the grade-and-thickness steel in tonnes and the
// paint list's five areas in square metres.
TEST(BMFabricationSums, TotalsOfTheSampleBridge)
{
	outbm_test::TestApp();
	CDataManage dm;
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	CBMCreator steel(&dm);
	CPaintCreator paint(&dm);
	dm.SetBMStandard(&steel);
	dm.SetPaintStandard(&paint);
	steel.SetWorkValue(10, "", 0, 0);
	steel.DoWork();
	paint.SetWorkValue(0, "", 0, 0);
	paint.DoWork();
	double dSteel = 0.0;
	const CBMRecordList* pList = steel.GetList(BM_LIST_THICK);
	ASSERT_NE(pList, nullptr);
	for (POSITION pos = pList->GetHeadPosition(); pos;)
	{
		const CBMRecord* p = pList->GetNext(pos);
		if (p->m_strMaterial.Find("SM") >= 0 || p->m_strMaterial.Find("HSB") >= 0)
			dSteel += p->m_dTWeight;
	}
	ASSERT_GT(dSteel, 0.0);
	ASSERT_GT(paint.GetTotalArea(0), 0.0);

	auto pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
	CXLControl xl(0);
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "\\VelmoOutBMSheet.dll", ""));
	CStringArray used;
	pStd->GetVelmoBMXL()->WriteSheet(&xl, 4, used);
	long t = 0;
	for (long r = 150; r < 700 && t == 0; ++r)
		if (xl.GetXL(("A" + std::to_string(r)).c_str()) == "강재 및 도장")
			t = r;
	ASSERT_GT(t, 0);
	auto at = [&](const char* c, long r) { return xl.GetXL((c + std::to_string(r)).c_str()); };
	EXPECT_EQ(at("Y", t + 1), F3(dSteel * 0.001));
	EXPECT_EQ(at("O", t + 5), F3(dSteel * 0.001));
	const long kRows[5] = {9, 13, 21, 25, 33};
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(at("O", t + kRows[i]), F3(paint.GetTotalArea(i) * 1e-6)) << "area " << i + 1;
	EXPECT_EQ(at("E", t + 37), "볼트 중량 (ton)");
	dm.SetBMStandard(nullptr);
	dm.SetPaintStandard(nullptr);
	CXLControl::RemoveTmpFiles();
}

INSTANTIATE_TEST_SUITE_P(Books, BMFabricationTest, ::testing::Values(0L, 2L));
