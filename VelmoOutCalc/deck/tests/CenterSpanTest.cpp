// The centre span sheet "3.3 중앙지간부" written on the first report template
// book: its items in order, the values of the load items, the combinations
// and the design moment, the walkway case and, on a turnover-girder bridge,
// the combination block on the ultimate-check sheet.
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/deck/tests/CantileverBars.h"
#include "VelmoOutCalc/deck/tests/DeckSheetCheck.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/deckdesign/CalcFloor.h>
#include <VelmoCalc/deckdesign/CalcGeneral.h>
#include <VelmoCalc/deckdesign/DeckMapSource.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/tests/BridgeFixture.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/tests/GirderFixture.h>
#include <mfc/ThreadWorkOwner.h>
#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace deck_center_span
{
namespace rec = deck_record;
namespace check = deck_sheet_check;

constexpr const char* kCenterSheet = "3.3 중앙지간부";
constexpr const char* kUltimateSheet = "3.7 극한하중에 대한 단면검토";

// The deck results the sheet prints, chosen by the test: the centre
// dead-load table of the calculation (concrete, pavement, total, moment).
class ChosenCenterSource : public CDeckMapSource
{
public:
	std::vector<std::string> deadLoad = {"철근콘크리트 :  0.220 x 25.000  =", "5.50000 ", "", "",
	                                     "포        장 :  0.080 x 23.000  =", "1.84000 ", "", "",
	                                     "합   계",                             "7.34000",  "", "",
	                                     " Md = WL²/ 10 = 7.340 × 2.000²/ 10 = 2.936 kN·m", "", "", " 2.93600"};
	double dSlabThick = 220.0;

	long SlabDeadLoad(CCalcFloor&, long, CStringArray& arr) const override
	{
		arr.RemoveAll();
		for (const std::string& s : deadLoad)
			arr.Add(s.c_str());
		return 0;
	}
	void PreStress(CCalcFloor&, DeckMap& map, long) const override { map.SetAt("Slab_Thick", dSlabThick); }
	int ExperienceDesign(const CCalcGeneral&, int) const override { return 0; }
	double WalkwayWidth(const CCalcGeneral&, int, CPlateBasicIndex*) const override { return 800.0; }
};

// The writer with its single items in reach, so that one item is written
// on cells the test registered the way the items above it would.
class CenterWriter : public CXLDesignFloor
{
public:
	using CXLDesignFloor::CXLDesignFloor;
	using CXLDesignFloor::CenterSpanGeometry;
	using CXLDesignFloor::GetCenterSpanGeometry;
	using CXLDesignFloor::WriteCenterCentrifugalLoad;
	using CXLDesignFloor::WriteCenterLiveLoad;
	using CXLDesignFloor::WriteCenterLoadCombination;
	using CXLDesignFloor::WriteCenterSpanRow;
	using CXLDesignFloor::WriteCenterTankLoad;
	using CXLDesignFloor::WriteCenterTrailerLoad;
};

class CenterSpanTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		CVelmoOutCalcXL::SetDialogState(0, TRUE);
		if (CGlobarOption* pOpt = CDataManage::GetGlobalOption())
		{
			m_nMethodBefore = pOpt->GetSlabCentDesignMethod();
			pOpt->SetSlabCentDesignMethod(0);
		}
	}
	void TearDown() override
	{
		if (CGlobarOption* pOpt = CDataManage::GetGlobalOption())
			pOpt->SetSlabCentDesignMethod(m_nMethodBefore);
		CVelmoOutCalcXL::SetDialogState(0, TRUE);
	}

	// The plate-girder sample bridge (four girders), reinforced-concrete
	// slab, no walkway, tank or trailer, straight.
	void MakeSampleBridge()
	{
		velmo_test::MakeSampleGirderBridge(dm, 90.0);
		Prepare();
	}
	// The shared turnover-girder fixture bridge with the same loads.
	void MakeTUBridge()
	{
		velmo_test::BuildBridge(dm);
		Prepare();
	}
	void Prepare(bool bTemplate = true)
	{
		pBridge = dm.GetBridge();
		pCalc = dm.GetCalcData();
		pBridge->m_nQtyTendon = 0;
		rec::PrestressedDeck(pBridge) = 0;
		for (long s = 0; s < 3; ++s)
		{
			rec::LengthLoad(pCalc, s) = 375.0;
			rec::HeightWind(pCalc, s) = 2000.0;
			rec::Radius(pCalc, s) = 0.0;
			rec::Walkway(pCalc, s) = 0;
		}
		rec::Span(pCalc, 2) = 2000.0;
		rec::TankOn(pCalc) = 0;
		rec::TrailerOn(pCalc) = 0;
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, nullptr, nullptr);
		pFloor = pStd->GetDesignFloor();
		pCell = pStd->GetVelmoOutCalcXL();
		pFloor->SetDeckMaps(&source);
		if (bTemplate)
			ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", ""));
		else
			ASSERT_TRUE(xl.NewXL());
		pFloor->m_pXL = &xl;
	}
	// The sheet as the report driver adds it, then the writer.
	void WriteCenter()
	{
		AddCenterSheet();
		pFloor->WriteCenterSpan();
		xl.Recalculate();
	}
	void AddCenterSheet()
	{
		pStd->GetVelmoOutExcel()->AddReportSheet(&xl, kCenterSheet, 0, "굴림체", 2.0, 22.5, 9);
	}
	// A writer of its own on the same cell writer, on a fresh sheet, for
	// one item; the item's inputs are registered first at column AZ.
	CenterWriter& Item()
	{
		if (!pItem)
		{
			pItem = std::make_unique<CenterWriter>(pStd.get(), pCell);
			pItem->SetDeckMaps(&source);
			pItem->m_pXL = &xl;
			const std::string strSheet = "item " + std::to_string(++m_nItemSheets);
			pStd->GetVelmoOutExcel()->AddReportSheet(&xl, strSheet.c_str(), 0, "굴림체", 2.0, 22.5, 9);
			m_nScratchRow = 1;
			pItem->ResetItemLabels();
			pItem->m_nRow = 10;
		}
		return *pItem;
	}
	void Load(const char* szKey, double dValue)
	{
		long nRow = m_nScratchRow++;
		pCell->SetXLNumber(&xl, dValue, &nRow, "AZ", "AZ", 0, 0, 9, 0, 0, szKey, 3);
	}

	static void ParseCell(const std::string& ref, int& r, int& c) { check::ParseCell(ref, r, c); }
	std::string Ref(const char* key) const { return std::string(pCell->GetCellRef(key)); }
	bool Has(const char* key) const { return pCell->HasCellRef(key); }
	CXLValue Value(const char* key) { return check::ValueAt(xl, Ref(key)); }
	double Num(const char* key)
	{
		const CXLValue v = Value(key);
		EXPECT_TRUE(v.IsNumber()) << key << " at " << Ref(key) << " holds no number";
		return v.IsNumber() ? v.m_dNumber : std::nan("");
	}
	std::string Formula(const char* key) { return check::FormulaAt(xl, Ref(key)); }
	// The shown text and the formula of a cell of the active sheet (A1 style).
	std::string At(const char* szCol, long nRow)
	{
		return std::string((const char*)xl.GetXL((CString(szCol) + std::to_string(nRow).c_str())));
	}
	std::string FormulaAt(int r, int c)
	{
		return xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), r - 1, c - 1);
	}
	std::vector<std::string> Texts() { return check::ShownTexts(xl); }
	bool Shows(const std::string& text)
	{
		const std::vector<std::string> t = Texts();
		return std::find(t.begin(), t.end(), text) != t.end();
	}
	int CountStarting(const std::string& part)
	{
		int n = 0;
		for (const std::string& s : Texts())
			n += s.compare(0, part.size(), part) == 0 ? 1 : 0;
		return n;
	}
	// The item headings of column C in order ("가) …" to "카) …").
	std::vector<std::string> Items()
	{
		std::vector<std::string> out;
		const CXLSheet& sh = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		int nRow = -1, nCol = -1;
		sh.GetUsedRange(nRow, nCol);
		for (int r = 0; r <= nRow; ++r)
		{
			const std::string s = xl.GetBook()->GetDisplayText(xl.GetActiveSheetIndex(), r, 2);
			// An item letter is one Hangul syllable (three bytes) and ") ".
			if (s.size() > 5 && s.compare(3, 2, ") ") == 0)
				out.push_back(s);
		}
		return out;
	}
	// Cells of the active sheet above the section check whose value is an error.
	std::vector<std::string> ErrorCells()
	{
		std::vector<std::string> out;
		const int nSheet = xl.GetActiveSheetIndex();
		const CXLSheet& sh = xl.GetBook()->GetSheet(nSheet);
		int nRow = -1, nCol = -1;
		sh.GetUsedRange(nRow, nCol);
		for (int r = 0; r <= nRow; ++r)
			if (xl.GetBook()->GetDisplayText(nSheet, r, 2).find("단 면 검 토") != std::string::npos)
			{
				nRow = r - 1;
				break;
			}
		for (int r = 0; r <= nRow; ++r)
			for (int c = 0; c <= nCol; ++c)
				if (sh.FindCell(r, c) && xl.GetBook()->GetValue(nSheet, r, c).IsError())
					out.push_back(std::to_string(c + 1) + ":" + std::to_string(r + 1) + " " +
					              xl.GetBook()->GetFormulaText(nSheet, r, c));
		return out;
	}
	double CenterPartSpan()
	{
		const CCalcGeneral general(&dm);
		return general.CalcCentPart_L();
	}

	CDataManage dm;
	CDararIzidurApp* pBridge = nullptr;
	CCalcData* pCalc = nullptr;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLDesignFloor* pFloor = nullptr;
	CVelmoOutCalcXL* pCell = nullptr;
	std::unique_ptr<CenterWriter> pItem;
	ChosenCenterSource source;
	CXLControl xl;
	long m_nScratchRow = 1;
	long m_nMethodBefore = 0;
	long m_nItemSheets = 0;
};

// ---- the whole sheet ---------------------------------------------------------------

TEST_F(CenterSpanTest, SampleBridgeWritesItsItemsInOrderWithOneCombination)
{
	MakeSampleBridge();
	ASSERT_TRUE(pBridge->IsPlateGir());
	ASSERT_EQ(pBridge->GetGirdersu(), 4);
	WriteCenter();
	EXPECT_EQ(std::string(xl.GetSheetName()), kCenterSheet);
	EXPECT_EQ(At("A", 1), "3. 바 닥 판 설 계");
	EXPECT_EQ(At("B", 2), "3.3 중앙지간부");

	const std::vector<std::string> expectItems = {"가) 고 정 하 중", "나) 활 하 중", "다) 바닥판의 최소두께 검토",
	                                              "라) 하 중 조 합", "마) 단 면 검 토"};
	EXPECT_EQ(Items(), expectItems);

	// The dead load: three table rows, the last one (the total) keeps "WD";
	// four girders: the span of the centre part itself, no note rows.
	const std::vector<std::string> t = Texts();
	EXPECT_EQ(std::count(t.begin(), t.end(), std::string("·")), 3);
	EXPECT_NEAR(Num("WD"), 7.34, 1e-9);
	const double L = CenterPartSpan() * 0.001;
	ASSERT_GT(L, 0.0);
	EXPECT_NEAR(Num("CEN_DEAD_L"), L, 1e-9);
	EXPECT_FALSE(Has("INNER_DEAD_L"));
	EXPECT_EQ(CountStarting("· 단순지지의 경우"), 0);
	EXPECT_NEAR(Num("DEADLOAD"), 7.34 * L * L / 10.0, 1e-9);

	// The live load on a slab continuous over four girders.
	EXPECT_NEAR(Num("PR"), 96.0, 1e-9);
	const double i = std::min(15.0 / (40.0 + L), 0.3);
	EXPECT_NEAR(Num("IMPACT"), i, 1e-9);
	const double ml = (L + 0.6) / 9.6 * 96.0 * (1.0 + i);
	EXPECT_NEAR(Num("ML"), ml, 1e-9);
	EXPECT_NEAR(Num("LIVELOAD"), 0.8 * ml, 1e-9);
	EXPECT_EQ(Formula("LIVELOAD"), "=0.8*" + Ref("ML"));
	EXPECT_TRUE(Shows("연속바닥판 이므로,"));

	// ① alone: "MAXMOMENT" is the cell of "COMPOSEMU1", no "▷" row.
	EXPECT_TRUE(Shows("① 1.3 × 사하중 + 2.15 × 활하중"));
	EXPECT_FALSE(Shows("(일반활하중 작용시)"));
	EXPECT_FALSE(Shows("▷ 극한모멘트는 하중조합중에서 가장 큰 값을 사용"));
	EXPECT_EQ(Ref("MAXMOMENT"), Ref("COMPOSEMU1"));
	EXPECT_EQ(pFloor->m_nCenterMomentFlag, 1);
	EXPECT_NEAR(Num("COMPOSEMU1"), 1.3 * 7.34 * L * L / 10.0 + 2.15 * 0.8 * ml, 1e-9);
	EXPECT_EQ(pFloor->m_nUltimateComboRow, 0);
	EXPECT_EQ(ErrorCells(), std::vector<std::string>());
	// The section check designs for that moment.
	EXPECT_TRUE(Shows("◀ 철근량 산정"));
}

// Bars not chosen yet (spacing 0): the section check says which input is
// missing and fails, and no cell of the sheet turns into an error.
TEST_F(CenterSpanTest, BarsWithoutSpacingFailTheCheckAndSayWhatIsMissing)
{
	MakeSampleBridge();
	rec::MainSpacing(pCalc, 2) = 0.0;
	rec::EndMainSpacing(pCalc, 2) = 0.0;
	rec::DistSpacing(pCalc, 2) = 0.0;
	rec::EndDistSpacing(pCalc, 2) = 0.0;
	WriteCenter();
	ASSERT_TRUE(Shows("◀ 철근량 산정"));
	const int nSheet = xl.GetActiveSheetIndex();
	const CXLSheet& sh = xl.GetBook()->GetSheet(nSheet);
	int nRow = -1, nCol = -1;
	sh.GetUsedRange(nRow, nCol);
	std::vector<std::string> errors;
	for (int r = 0; r <= nRow; ++r)
		for (int c = 0; c <= nCol; ++c)
			if (sh.FindCell(r, c) && xl.GetBook()->GetValue(nSheet, r, c).IsError())
				errors.push_back(std::to_string(c + 1) + ":" + std::to_string(r + 1) + " " + FormulaAt(r + 1, c + 1));
	EXPECT_EQ(errors, std::vector<std::string>());
	EXPECT_DOUBLE_EQ(Num("USEAS1"), 0.0);
	EXPECT_GE(CountStarting("← 철근간격 입력 없음"), 2);
	// The main bars' verdict stands right of their sum.
	int r = 0, c = 0;
	ParseCell(Ref("USEAS1"), r, c);
	EXPECT_EQ(At("S", r), "... N.G");
	// Chosen again, sizes and spacings, the bars pass or fail on their areas
	// and the notes go.
	for (int i = 0; i < 6; ++i)
		rec::BarText(pCalc, 2, i) = "19";
	rec::MainSpacing(pCalc, 2) = 125.0;
	rec::EndMainSpacing(pCalc, 2) = 125.0;
	rec::DistSpacing(pCalc, 2) = 250.0;
	rec::EndDistSpacing(pCalc, 2) = 250.0;
	WriteCenter();
	EXPECT_EQ(CountStarting("← 철근간격 입력 없음"), 0);
	EXPECT_EQ(CountStarting(CXLDesignFloor::kMissingBarSize), 0);
	EXPECT_DOUBLE_EQ(Num("USEAS1"), 2.0 * 286.5 * 1000.0 / 125.0);
}

TEST_F(CenterSpanTest, TwoGirderBridgeSpansAtMostTheSpacingWithoutContinuity)
{
	MakeSampleBridge();
	pBridge->MakeGirder(2);
	ASSERT_EQ(pBridge->GetGirdersu(), 2);
	WriteCenter();
	const double L = CenterPartSpan() * 0.001;
	const double T = (rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge)) * 0.001;
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	const double S = pGir->GetDisGirderToGirder(pGir->GetCrossBxAtMinFlangeWidth()) * 0.001;
	ASSERT_GT(S, 0.0);
	EXPECT_NEAR(Num("CEN_DEAD_L"), std::min(S, L + T), 1e-9);
	EXPECT_EQ(Has("INNER_DEAD_L"), L + T < S);
	EXPECT_EQ(CountStarting("· 단순지지의 경우"), 1);
	// The moment cell itself is the live load: no 0.8 of a simple moment.
	EXPECT_FALSE(Has("ML"));
	EXPECT_FALSE(Shows("연속바닥판 이므로,"));
	const double D = Num("CEN_DEAD_L");
	const double i = std::min(15.0 / (40.0 + D), 0.3);
	EXPECT_NEAR(Num("LIVELOAD"), (D + 0.6) / 9.6 * 96.0 * (1.0 + i), 1e-9);
	EXPECT_EQ(ErrorCells(), std::vector<std::string>());
}

TEST_F(CenterSpanTest, TankTrailerAndCurveAddTheirItemsAndCombinations)
{
	MakeSampleBridge();
	rec::TankOn(pCalc) = 1;
	rec::TrailerOn(pCalc) = 1;
	rec::Radius(pCalc, 2) = 300.0;
	WriteCenter();
	const std::vector<std::string> expectItems = {
	    "가) 고 정 하 중",       "나) 활 하 중", "다) 탱 크 하 중", "라) 탱크 트레일러 하중", "마) 원 심 하 중",
	    "바) 바닥판의 최소두께 검토", "사) 하 중 조 합", "아) 단 면 검 토"};
	EXPECT_EQ(Items(), expectItems);
	EXPECT_TRUE(Shows("① 1.3 × 사하중 + 2.15 × 활하중 + 1.3 × 원심하중"));
	EXPECT_TRUE(Shows("② 1.3 × 사하중 + 1.3 × 탱크궤도하중 + 1.3 × 탱크원심하중"));
	EXPECT_TRUE(Shows("③ 1.3 × 사하중 + 1.3  × 탱크트레일러하중 + 1.3 × 트레일러원심하중"));
	EXPECT_TRUE(Shows("(일반활하중 작용시)"));
	EXPECT_NEAR(Num("TRAILERPR"), 90.0, 1e-9);  // the largest of 45, 90 and 65
	// The units as the values stand: the tank weight in kN (as on the
	// cantilever sheets), the 700 kN tank trailer, the dead load per m² of slab.
	int r = 0, c = 0;
	ParseCell(Ref("TANKWEIGHT"), r, c);
	EXPECT_EQ(At("K", r), "kN");
	EXPECT_TRUE(Shows("( 700 kN :  Pr = "));
	EXPECT_FALSE(Shows("( 70 kN :  Pr = "));
	ParseCell(Ref("WD"), r, c);
	EXPECT_EQ(At("S", r), "kN/m²");
	EXPECT_NEAR(Num("MAXMOMENT"), std::max({Num("COMPOSEMU1"), Num("COMPOSEMU2"), Num("COMPOSEMU3")}), 1e-9);
	EXPECT_EQ(pFloor->m_nCenterMomentFlag, 0);
	EXPECT_EQ(ErrorCells(), std::vector<std::string>());
}

// Between the girders every moment is one of a strip of slab one metre
// wide, as the combinations that add them say: the dead load, the wheel,
// tank and trailer moments (simple and continuous) and the centrifugal ones.
TEST_F(CenterSpanTest, EveryMomentOfTheSheetIsPerMetreOfSlab)
{
	MakeSampleBridge();
	rec::TankOn(pCalc) = 1;
	rec::TrailerOn(pCalc) = 1;
	rec::TankWeight(pCalc) = 600.0;
	rec::TankLength(pCalc) = 4.5;
	rec::Radius(pCalc, 2) = 300.0;
	WriteCenter();
	const struct
	{
		const char* szKey;
		const char* szColumn;
		const char* szUnit;
	} cases[] = {
	    {"DEADLOAD", "O", "kN·m/m"},      {"ML", "I", "kN·m/m"},         {"LIVELOAD", "I", "kN·m/m"},
	    {"TANKPR", "I", "kN/m"},          {"ML_TANK", "I", "kN·m/m"},    {"TANKLOAD", "I", "kN·m/m"},
	    {"ML_TRAILER", "I", "kN·m/m"},    {"TRAILERLOAD", "I", "kN·m/m"}, {"PCF", "I", "kN/m"},
	    {"CENTLOAD", "I", "kN·m/m"},      {"CENTLOAD_TANK", "I", "kN·m/m"}, {"CENTLOAD_TRAILER", "I", "kN·m/m"},
	    {"MAXMOMENT", "I", "kN·m/m"},
	};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.szKey);
		ASSERT_TRUE(Has(k.szKey));
		int r = 0, c = 0;
		ParseCell(Ref(k.szKey), r, c);
		EXPECT_EQ(At(k.szColumn, r), k.szUnit);
	}
	EXPECT_EQ(ErrorCells(), std::vector<std::string>());
}

// The tank and the trailer between the girders take the impact the
// live-load step stored for each, as the deck design does; a stored value
// that is no percentage takes the code's 0.15 and the row says so.
TEST_F(CenterSpanTest, TankAndTrailerTakeTheirStoredImpact)
{
	const struct
	{
		double dTank, dTrailer;  // stored, percent
		double iTank, iTrailer;  // shown
		int nMissing;
	} cases[] = {{25.0, 30.0, 0.25, 0.30, 0}, {-1.0, std::nan(""), 0.15, 0.15, 2}, {0.0, 15.0, 0.0, 0.15, 0}};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.dTank);
		MakeSampleBridge();
		rec::TankOn(pCalc) = 1;
		rec::TrailerOn(pCalc) = 1;
		rec::TankWeight(pCalc) = 600.0;
		rec::TankLength(pCalc) = 4.5;
		rec::TankImpactPercent(pCalc) = k.dTank;
		rec::TrailerImpactPercent(pCalc) = k.dTrailer;
		WriteCenter();
		EXPECT_NEAR(Num("TANK_IMPACT"), k.iTank, 1e-12);
		EXPECT_NEAR(Num("TRAILER_IMPACT"), k.iTrailer, 1e-12);
		// Four girders, a continuous slab of span 2.85 m: 0.8 of the simple moment.
		ASSERT_EQ(pBridge->GetGirdersu(), 4);
		const double L = 2.85;
		// The track (kN per metre of track) at the centre of the span.
		EXPECT_NEAR(Num("TANKLOAD"), 0.8 * (600.0 / 2.0 / 4.5) * L / 4.0 * (1.0 + k.iTank), 1e-9);
		EXPECT_NEAR(Num("TRAILERLOAD"), 0.8 * (L + 0.6) / 9.6 * 90.0 * (1.0 + k.iTrailer), 1e-9);
		EXPECT_EQ(CountStarting("← 충격계수 입력 없음"), k.nMissing);
		EXPECT_EQ(ErrorCells(), std::vector<std::string>());
	}
}

// The tank's track is a line load along the traffic, Pr = W / 2 / contact
// length in kN per metre of track: the strip one metre wide carries Pr kN of
// it across the span, one track at the centre or both tracks T apart astride
// it.  The wheel formula ( L + 0.6 ) / 9.6 × Pr would give kN·m/m × m.
TEST_F(CenterSpanTest, TankTracksBendTheStripBetweenTheGirders)
{
	MakeSampleBridge();  // four girders: a continuous slab, 0.8
	rec::TankOn(pCalc) = 1;
	rec::TankWeight(pCalc) = 600.0;
	rec::TankLength(pCalc) = 4.5;
	rec::TankImpactPercent(pCalc) = 15.0;
	const double q = 600.0 / 2.0 / 4.5;
	const struct
	{
		double L, B1, B2;  // m
		double dMs;        // kN·m/m, by hand
		int nMissing;
	} cases[] = {
	    {2.85, 0.7, 1.9, 47.5, 0},          // q 2.85 / 4: one track
	    {6.0, 0.7, 1.9, 122.7222222222, 0},  // 2 q (3 - 0.65)² / 6 > q 6 / 4 = 100
	    {6.0, 0.0, 0.0, 200.0, 1},           // no spacing: both at the centre, and said
	};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.L + k.B2);
		pCalc->m_dTank[6] = k.B1;
		pCalc->m_dTank[7] = k.B2;
		pItem.reset();
		CenterWriter& w = Item();
		Load("DEAD_L", k.L);
		w.WriteCenterTankLoad();
		xl.Recalculate();
		EXPECT_NEAR(Num("TANKPR"), q, 1e-9);
		EXPECT_NEAR(Num("TANKT"), k.B1 + k.B2, 1e-12);
		EXPECT_NEAR(Num("TANKMS"), k.dMs, 1e-9);
		EXPECT_NEAR(Num("ML_TANK"), k.dMs * 1.15, 1e-9);
		EXPECT_NEAR(Num("TANKLOAD"), 0.8 * k.dMs * 1.15, 1e-9);
		for (const char* key : {"TANKMS", "ML_TANK", "TANKLOAD"})
		{
			int r = 0, c = 0;
			ParseCell(Ref(key), r, c);
			EXPECT_EQ(At("I", r), "kN·m/m") << key;
		}
		EXPECT_FALSE(Shows("( L + 0.6 ) / 9.6 × Pr × ( 1 + i )"));
		EXPECT_TRUE(Shows("MAX( Pr × L / 4 ,  2 × Pr × ( L / 2 - T / 4 )² / L )"));
		EXPECT_EQ(CountStarting("← 궤도 간격 입력 없음"), k.nMissing);
		EXPECT_EQ(ErrorCells(), std::vector<std::string>());
	}
}

// The sheet bends the strip with the tank as the deck design does, so the
// moment it prints is the one the design's rebar carries.
TEST_F(CenterSpanTest, TankMomentOfTheSheetIsTheDeckDesigns)
{
	MakeSampleBridge();
	rec::TankOn(pCalc) = 1;
	rec::TankWeight(pCalc) = 600.0;
	rec::TankLength(pCalc) = 4.5;
	rec::TankImpactPercent(pCalc) = 20.0;
	CCalcFloor(&dm).SetLiveLoadCenter();
	WriteCenter();
	ASSERT_GT(rec::MomentTank(pCalc, 2), 0.0);
	EXPECT_NEAR(Num("TANKLOAD"), rec::MomentTank(pCalc, 2) / 1.0e6, 1e-9);
}

TEST_F(CenterSpanTest, CentreWalkwayDesignsForTheLargestWalkwayCombination)
{
	MakeSampleBridge();
	// The crowd item reads the side the right cantilever sheet left.
	rec::Walkway(pCalc, 2) = 1;
	rec::Walkway(pCalc, 1) = 1;
	rec::MomentLive(pCalc, 1) = 3.0e6;
	pFloor->m_bLeft = 0;
	WriteCenter();

	EXPECT_TRUE(Shows("라) 하 중 조 합") || Shows("마) 하 중 조 합"));
	EXPECT_EQ(CountStarting("① 1.3"), 0);
	EXPECT_FALSE(Shows("▷ 극한모멘트는 하중조합중에서 가장 큰 값을 사용"));
	EXPECT_FALSE(Has("COMPOSEMU1"));
	EXPECT_FALSE(Has("MAXMOMENT"));
	EXPECT_FALSE(Has("LIVELOAD"));

	// The section check's own design moment: the largest of ① to ④.
	ASSERT_TRUE(Has("CENTER_WALK_MU"));
	const double D = Num("DEADLOAD");
	const double W = Has("WALKLOAD") ? Num("WALKLOAD") : 0.0;
	const double C = Has("COLLISIONLOAD_WALK") ? Num("COLLISIONLOAD_WALK") : 0.0;
	EXPECT_GT(W, 0.0);
	const double expect = std::max({1.3 * D + 2.15 * W, 1.3 * D + 1.3 * W + 1.3 * C, 1.3 * D + 1.3 * W, 1.2 * D + 1.2 * C});
	EXPECT_NEAR(Num("CENTER_WALK_MU"), expect, 1e-9);
	EXPECT_NEAR(Num("COEFFCIENT_C"), expect * 1e6, 1e-3);
	EXPECT_EQ(ErrorCells(), std::vector<std::string>());
}

// The centre span has no cantilever lengths to sum: the thrust's vertical
// force acts at the lever arm the deck design took for that side, not at 0.
TEST_F(CenterSpanTest, CentreWalkwayThrustTakesTheDeckDesignsLeverArm)
{
	MakeSampleBridge();
	rec::Walkway(pCalc, 2) = 1;
	rec::Walkway(pCalc, 1) = 1;
	rec::CrowdH(pCalc, 1) = 2.5;
	rec::CrowdV(pCalc, 1) = 1.0;
	rec::LengthCollision(pCalc, 1) = 0.98;
	pFloor->m_bLeft = 0;
	WriteCenter();
	ASSERT_TRUE(Has("W4"));
	EXPECT_NEAR(Num("W4"), 0.98, 1e-12);
	EXPECT_NEAR(Num("COLLISIONLOAD_WALK"), 2.5 * Num("W2") + 1.0 * 0.98, 1e-9);
	EXPECT_EQ(ErrorCells(), std::vector<std::string>());
}

// The sheet takes the deck design's rule of a prestressed slab, the switch
// and the tendon's points together: either alone leaves a reinforced slab
// with its section check (and its minimum thickness of 220 mm).
TEST_F(CenterSpanTest, PrestressedDeckSwitchLeavesOutTheSectionCheck)
{
	struct Case
	{
		long nSwitch, nPoints;
		bool bPrestressed;
	};
	for (const Case& k : {Case{1, 3, true}, Case{1, 0, false}, Case{0, 3, false}})
	{
		SCOPED_TRACE(k.nSwitch * 10 + k.nPoints);
		MakeSampleBridge();
		rec::PrestressedDeck(pBridge) = k.nSwitch;
		pBridge->SetQtyTendon(k.nPoints);
		WriteCenter();
		EXPECT_EQ(CountStarting("마) 단 면 검 토"), k.bPrestressed ? 0 : 1);
		EXPECT_EQ(Shows("◀ 철근량 산정"), !k.bPrestressed);
		EXPECT_TRUE(Shows("라) 하 중 조 합"));
		EXPECT_NE(Formula("MINTHICK").find(k.bPrestressed ? ",200)" : ",220)"), std::string::npos)
		    << Formula("MINTHICK");
		EXPECT_EQ(pCell->m_bKeepCell, 0);
	}
}

TEST_F(CenterSpanTest, ANullBookWritesNothingAndLeavesTheSheetRefsOff)
{
	MakeTUBridge();
	pFloor->m_pXL = nullptr;
	pFloor->WriteCenterSpan();
	EXPECT_EQ(pFloor->m_nUltimateComboRow, 0);
	EXPECT_EQ(pCell->m_bUseSheetRef, 0);
	EXPECT_EQ(pCell->m_bKeepCell, 0);
}

// ---- the ultimate-check sheet of a turnover-girder bridge -----------------------------

TEST_F(CenterSpanTest, TurnoverGirderBridgeWritesTheCombinationOnTheUltimateSheetFirst)
{
	MakeTUBridge();
	ASSERT_FALSE(pBridge->IsPlateGir());
	pFloor->WriteCantilever(1);
	pFloor->WriteCantilever(0);
	ASSERT_TRUE(xl.SetActiveSheet(kUltimateSheet));
	xl.Recalculate();
	const std::string strLeftBlock = At("C", 77), strRightBlock = At("C", 180);
	ASSERT_FALSE(strLeftBlock.empty());
	ASSERT_FALSE(strRightBlock.empty());

	WriteCenter();
	EXPECT_EQ(std::string(xl.GetSheetName()), kCenterSheet);
	EXPECT_EQ(pCell->m_bUseSheetRef, 0);
	EXPECT_EQ(pCell->m_bKeepCell, 0);
	EXPECT_EQ(pFloor->m_nUltimateComboRow, 9);
	EXPECT_EQ(pFloor->m_nCenterMomentFlag, 1);
	// The single combination's result (row 7) is the design moment the
	// ultimate check reads, not the empty row 8 above the block's end.
	EXPECT_EQ(pFloor->m_nCenterUltimateMomentRow, 7);
	// The cantilever blocks, with several combinations, end two rows below
	// their maximum.
	for (int s = 0; s < 2; ++s)
		EXPECT_EQ(pFloor->m_nCantileverUltimateMomentRow[s], pFloor->m_nCantileverUltimateRow[s] - 2) << s;
	// No item letters on other bridges for the combination.
	EXPECT_EQ(CountStarting("라) 하 중 조 합") + CountStarting("마) 하 중 조 합"), 0);
	const double dCenterMu = Num("COMPOSEMU1");

	ASSERT_TRUE(xl.SetActiveSheet(kUltimateSheet));
	xl.Recalculate();
	EXPECT_EQ(At("C", 5), "① 1.3 × 사하중 + 2.15 × 활하중");
	EXPECT_EQ(At("C", 6), "Mu");
	EXPECT_NE(FormulaAt(7, 6).find("'3.3 중앙지간부'!"), std::string::npos) << FormulaAt(7, 6);
	EXPECT_NEAR(std::atof(At("F", 7).c_str()), dCenterMu, 1e-3);
	for (int c = 1; c <= 30; ++c)
		EXPECT_TRUE(xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), 7, c - 1).IsEmpty()) << "row 8 column " << c;
	// Rows 9 to 17 went and came back above the cantilever blocks.
	EXPECT_EQ(At("C", 77), strLeftBlock);
	EXPECT_EQ(At("C", 180), strRightBlock);
}

// A centre part with a walkway has no combination of wheel loads: the
// ultimate check of the prestressed slab reads the largest walkway
// combination, as the section check of the centre span designs for it,
// instead of a moment from the heading rows above the block (0, a check
// that could not fail).
TEST_F(CenterSpanTest, CentreWalkwayGivesTheUltimateSheetTheLargestWalkwayCombination)
{
	MakeTUBridge();
	rec::Walkway(pCalc, 2) = 1;
	rec::Walkway(pCalc, 1) = 1;
	rec::MomentLive(pCalc, 1) = 3.0e6;
	pFloor->m_bLeft = 0;
	WriteCenter();
	ASSERT_TRUE(Has("CENTER_WALK_MU"));
	const double dWalkMu = Num("CENTER_WALK_MU");
	EXPECT_GT(dWalkMu, 0.0);
	const long r = pFloor->m_nCenterUltimateMomentRow;
	ASSERT_GT(r, 4);
	EXPECT_LT(r, pFloor->m_nUltimateComboRow);
	ASSERT_TRUE(xl.SetActiveSheet(kUltimateSheet));
	xl.Recalculate();
	EXPECT_EQ(At("C", r), "Mu");
	EXPECT_NE(FormulaAt(r, 6).find("'3.3 중앙지간부'!"), std::string::npos) << FormulaAt(r, 6);
	EXPECT_NEAR(std::atof(At("F", r).c_str()), dWalkMu, 1e-3);
	// The section rows of the template follow the block as they do after
	// one combination.
	EXPECT_EQ(At("C", pFloor->m_nUltimateComboRow + 5), "(2) 극한강도 검토");
}

TEST_F(CenterSpanTest, ABookWithoutTheUltimateSheetKeepsTheBlockOnTheCentreSheetOnly)
{
	velmo_test::BuildBridge(dm);
	Prepare(false);
	WriteCenter();
	EXPECT_EQ(std::string(xl.GetSheetName()), kCenterSheet);
	EXPECT_EQ(pFloor->m_nUltimateComboRow, 0);
	EXPECT_EQ(CountStarting("① 1.3"), 1);
	EXPECT_EQ(pCell->m_bUseSheetRef, 0);
}

// ---- single items ----------------------------------------------------------------------

TEST_F(CenterSpanTest, ImpactFactorIsCappedAtThreeTenths)
{
	const struct
	{
		double dL;
		double dCoeff;
		const char* szCompare;
		double dImpact;
	} cases[] = {{2.0, 15.0 / 42.0, ">", 0.3}, {10.0, 0.3, "=", 0.3}, {12.0, 15.0 / 52.0, "<", 15.0 / 52.0}};
	MakeSampleBridge();
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.dL);
		pItem.reset();
		CenterWriter& w = Item();
		Load("CEN_DEAD_L", k.dL);
		const long r = w.m_nRow;
		w.WriteCenterLiveLoad();
		xl.Recalculate();
		EXPECT_NEAR(Num("IMPACTCOEFF"), k.dCoeff, 1e-12);
		EXPECT_NEAR(Num("IMPACT"), k.dImpact, 1e-12);
		const long nCoeffRow = std::atoi(Ref("IMPACTCOEFF").c_str() + 1);
		EXPECT_EQ(At("J", nCoeffRow), k.szCompare);
		EXPECT_EQ(At("C", r), "가) 활 하 중");
		// Three decimals as the sheet shows it.
		char sz[32];
		std::snprintf(sz, sizeof sz, "%.3f", k.dCoeff);
		EXPECT_EQ(At("F", nCoeffRow), sz);
	}
}

TEST_F(CenterSpanTest, CentrifugalLoadOfTheGeneralAndTankBlocks)
{
	MakeSampleBridge();
	pCalc->m_dDesignSpeed = 60.0;
	rec::Radius(pCalc, 2) = 300.0;
	rec::TankOn(pCalc) = 1;
	CenterWriter& w = Item();
	Load("DEAD_L", 2.4);
	Load("PR", 96.0);
	Load("TANKPR", 50.0);
	w.WriteCenterCentrifugalLoad();
	xl.Recalculate();
	// Pcf of each block is a force per metre of slab.
	for (const char* k : {"PCF", "PCF_TANK"})
	{
		int r = 0, c = 0;
		ParseCell(Ref(k), r, c);
		EXPECT_EQ(At("I", r), "kN/m") << k;
	}
	const struct
	{
		const char* key;
		double value;
	} values[] = {{"CF", 9.48},      {"TRAILERE", 1.92},      {"PCF", 4.74},          {"CENTLOAD", 8.532},
	              {"CF_TANK", 0.79 * 1600.0 / 300.0},         {"PCF_TANK", 50.0 * 0.79 * 1600.0 / 300.0 / 100.0},
	              {"CENTLOAD_TANK", 1.8 * 50.0 * 0.79 * 1600.0 / 300.0 / 100.0}};
	for (const auto& v : values)
		EXPECT_NEAR(Num(v.key), v.value, 1e-9) << v.key;
	EXPECT_FALSE(Has("CF_TRAILER"));
	EXPECT_TRUE(Shows("· 일반활하중 작용시"));
	EXPECT_TRUE(Shows("· 탱크하중 작용시"));
	EXPECT_FALSE(Shows("· 탱크트레일러 하중 작용시"));
	EXPECT_TRUE(Shows(" 0.79 ×  (  60²  /  300  ) (%) "));
}

TEST_F(CenterSpanTest, SpanRowOfTwoGirdersTakesTheShorterOfSpacingAndClearSpanPlusThickness)
{
	MakeSampleBridge();
	CenterWriter& w = Item();
	const long r = w.m_nRow;
	CenterWriter::CenterSpanGeometry g;
	g.nGirders = 2;
	g.dL = 2100.0;
	g.dT = 240.0;
	g.dS = 2600.0;
	w.WriteCenterSpanRow(g);
	xl.Recalculate();
	EXPECT_NEAR(Num("CEN_DEAD_L"), 2.34, 1e-12);
	EXPECT_EQ(Formula("CEN_DEAD_L"), "=" + Ref("INNER_DEAD_L") + "+" + Ref("THICK_SLAB"));
	EXPECT_EQ(At("C", r + 1), "· 단순지지의 경우 바닥판의 지간은 지지거더의 중심간격으로 설정한다.");
	EXPECT_EQ(At("C", r + 2), "   이때 지간은 바닥판의 순지간에 바닥판 두께를 더한 길이를 초과할 필요는 없다.");
	EXPECT_EQ(w.m_nRow, r + 4);

	// The clear span plus the thickness reaching the spacing: the spacing.
	g.dL = 2400.0;
	w.WriteCenterSpanRow(g);
	xl.Recalculate();
	EXPECT_NEAR(Num("CEN_DEAD_L"), 2.6, 1e-12);

	// More girders: the span itself and, in words, the pair that gives it:
	// 3000 - 12 - (400 - 12) / 2 = 2794.
	g.nGirders = 4;
	g.dL = 2794.0;
	g.dPairS = 3000.0;
	g.dPairTw = 12.0;
	g.dPairBf = 400.0;
	const long r2 = w.m_nRow;
	w.WriteCenterSpanRow(g);
	xl.Recalculate();
	EXPECT_NEAR(Num("CEN_DEAD_L"), 2.794, 1e-12);
	EXPECT_EQ(At("K", r2), "(3.0 - 0.012 - (0.40 - 0.012) / 2)");
	EXPECT_EQ(w.m_nRow, r2 + 2);

	// A span the pair does not give (measured otherwise by the deck design)
	// stands alone: no words that add up to another length.
	g.dL = 2500.0;
	const long r3 = w.m_nRow;
	w.WriteCenterSpanRow(g);
	xl.Recalculate();
	EXPECT_NEAR(Num("CEN_DEAD_L"), 2.5, 1e-12);
	EXPECT_EQ(At("J", r3), "m");
	EXPECT_EQ(At("K", r3), "");
	EXPECT_EQ(w.m_nRow, r3 + 2);
}

// The span of a turnover girder's centre part is measured between the webs
// at the cross beams, less half the restraint concrete: the sheet shows it
// without the plate girder's flange words, which would add up to another
// length beside it.
TEST_F(CenterSpanTest, TurnoverGirderSpanStandsWithoutPlateGirderWords)
{
	MakeTUBridge();
	ASSERT_GT(pBridge->GetGirdersu(), 2);
	CenterWriter& w = Item();
	const CenterWriter::CenterSpanGeometry g = w.GetCenterSpanGeometry();
	ASSERT_GT(std::fabs(g.dPairS - g.dPairTw - (g.dPairBf - g.dPairTw) / 2.0 - CenterPartSpan()), 1.0);
	const long r = w.m_nRow;
	w.WriteCenterSpanRow(g);
	xl.Recalculate();
	EXPECT_NEAR(Num("CEN_DEAD_L"), CenterPartSpan() * 0.001, 1e-12);
	EXPECT_EQ(At("K", r), "");
	EXPECT_EQ(w.m_nRow, r + 2);
}

TEST_F(CenterSpanTest, SpanTextOfUnequalSpacingsShowsThePairThatGivesTheSpan)
{
	// Four girders, the middle pair the widest apart: the span of the centre
	// part is that pair's clear span, and the words beside it show that pair,
	// not the last one.
	MakeSampleBridge();
	ASSERT_EQ(pBridge->GetGirdersu(), 4);
	const double x0 = pBridge->GetGirder(0)->m_dGirderCenter;
	const double kCentres[4] = {0.0, 2400.0, 5600.0, 8000.0};
	for (long j = 0; j < 4; ++j)
		pBridge->GetGirder(j)->m_dGirderCenter = x0 + kCentres[j];
	CenterWriter& w = Item();
	const CenterWriter::CenterSpanGeometry g = w.GetCenterSpanGeometry();
	EXPECT_DOUBLE_EQ(g.dPairS, 3200.0);
	EXPECT_NEAR(g.dPairS - g.dPairTw - (g.dPairBf - g.dPairTw) / 2.0, CenterPartSpan(), 1e-9);
	const long r = w.m_nRow;
	w.WriteCenterSpanRow(g);
	xl.Recalculate();
	EXPECT_EQ(At("K", r).rfind("(3.2 - ", 0), 0u) << At("K", r);
}

TEST_F(CenterSpanTest, CombinationsChosenByTheLoadsWritten)
{
	const struct
	{
		const char* name;
		bool bLive, bCent;
		int nTank, nTrailer;
		double dSpan;
		std::vector<std::string> titles;
		const char* szMax;  // the MAXMOMENT formula with F-cells replaced by keys; null: alias
		const char* szAlias = "COMPOSEMU1";  // the single combination MAXMOMENT names
	} cases[] = {
	    {"live and centrifugal", true, true, 0, 0, 2000.0, {"① 1.3 × 사하중 + 2.15 × 활하중 + 1.3 × 원심하중"}, nullptr},
	    {"centrifugal only", false, true, 0, 0, 2000.0, {"① 1.3 × 사하중 + 1.3 × 원심하중"}, nullptr},
	    {"straight with tank and trailer", true, false, 1, 1, 2000.0,
	     {"① 1.3 × 사하중 + 2.15 × 활하중", "② 1.3 × 사하중 + 1.3 × 탱크궤도하중",
	      "③ 1.3 × 사하중 + 1.3 × 탱크트레일러하중"},
	     "=MAX(COMPOSEMU1, COMPOSEMU2, COMPOSEMU3)"},
	    {"trailer only", true, false, 0, 1, 2000.0,
	     {"① 1.3 × 사하중 + 2.15 × 활하중", "③ 1.3 × 사하중 + 1.3 × 탱크트레일러하중"},
	     "=MAX(COMPOSEMU1, COMPOSEMU3)"},
	    {"no span", true, false, 1, 1, 0.0, {"① 1.3 × 사하중 + 2.15 × 활하중"}, nullptr},
	    // No live and no centrifugal moment: the maximum is over what stands.
	    {"tank and trailer without the general combination", false, false, 1, 1, 2000.0,
	     {"② 1.3 × 사하중 + 1.3 × 탱크궤도하중", "③ 1.3 × 사하중 + 1.3 × 탱크트레일러하중"},
	     "=MAX(COMPOSEMU2, COMPOSEMU3)"},
	    {"tank without the general combination", false, false, 1, 0, 2000.0, {"② 1.3 × 사하중 + 1.3 × 탱크궤도하중"},
	     nullptr, "COMPOSEMU2"},
	};
	MakeSampleBridge();
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.name);
		rec::TankOn(pCalc) = k.nTank;
		rec::TrailerOn(pCalc) = k.nTrailer;
		rec::Span(pCalc, 2) = k.dSpan;
		pItem.reset();
		CenterWriter& w = Item();
		Load("DEADLOAD", 10.0);
		if (k.bLive)
			Load("LIVELOAD", 30.0);
		if (k.bCent)
			Load("CENTLOAD", 5.0);
		Load("TANKLOAD", 40.0);
		Load("TRAILERLOAD", 20.0);
		w.WriteCenterLoadCombination();
		xl.Recalculate();
		std::vector<std::string> titles;
		for (const std::string& s : Texts())
			if (s.rfind("①", 0) == 0 || s.rfind("②", 0) == 0 || s.rfind("③", 0) == 0)
				titles.push_back(s);
		EXPECT_EQ(titles, k.titles);
		const double mu1 = 1.3 * 10.0 + (k.bLive ? 2.15 * 30.0 : 0.0) + (k.bCent ? 1.3 * 5.0 : 0.0);
		if (k.bLive || k.bCent)
			EXPECT_NEAR(Num("COMPOSEMU1"), mu1, 1e-9);
		else
			EXPECT_FALSE(Has("COMPOSEMU1"));
		if (k.szMax == nullptr)
		{
			ASSERT_TRUE(Has("MAXMOMENT"));
			EXPECT_EQ(Ref("MAXMOMENT"), Ref(k.szAlias));
			EXPECT_EQ(w.m_nCenterMomentFlag, 1);
			continue;
		}
		std::string strMax = Formula("MAXMOMENT");
		for (const char* key : {"COMPOSEMU1", "COMPOSEMU2", "COMPOSEMU3"})
			if (Has(key))
			{
				const std::string ref = Ref(key);
				for (size_t p = strMax.find(ref); p != std::string::npos; p = strMax.find(ref))
					strMax.replace(p, ref.size(), key);
			}
		// The book keeps a formula without the blanks after the commas.
		std::string strExpect = k.szMax;
		strExpect.erase(std::remove(strExpect.begin(), strExpect.end(), ' '), strExpect.end());
		EXPECT_EQ(strMax, strExpect);
		EXPECT_EQ(w.m_nCenterMomentFlag, 0);
		EXPECT_TRUE(Shows("▷ 극한모멘트는 하중조합중에서 가장 큰 값을 사용"));
	}
}

// ---- what a person gets --------------------------------------------------------------

// Report part 1 of the sample bridge by the report driver: the saved book's
// centre span sheet recalculates in LibreOffice (headless) to the values our
// workbook computed, and no formula of it shows an error.
TEST(CenterSpanReport, ASpreadsheetRecalculatesTheCentreSpanSheetToOurValues)
{
	namespace fs = std::filesystem;
	report_test::TestApp();
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	CDataManage dm;
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	dm.GetBridge()->m_nDeckReport = 0;
	dm.GetBridge()->m_nQtyTendon = 0;
	CGlobarOption* pGlobal = CDataManage::GetGlobalOption();
	ASSERT_NE(pGlobal, nullptr);
	ASSERT_EQ(pGlobal->GetSlabCentDesignMethod(), 0);
	// The bars of the three parts: H19 at 250 in two cycles, end zone at 125.
	CCalcData* pCalc = dm.GetCalcData();
	deck_cantilever_fixture::GiveDeckBars(pCalc, 3);
	// The design span the deck design stores for the centre part.
	rec::Span(pCalc, 2) = 2850.0;
	CVelmoOutCalcStd report(&dm, nullptr, nullptr);

	const velmo_test::ScratchDir scratch("deck-center-report");
	const fs::path path = scratch.Path() / "deck.xlsx";
	ASSERT_NO_FATAL_FAILURE(check::RunReportPartOne(report, path));

	const std::vector<std::string> names = report_test::SheetNames(path);
	const std::string strSheet = kCenterSheet;
	ASSERT_NE(std::find(names.begin(), names.end(), strSheet), names.end());

	auto pBook = std::make_unique<CXLBook>();
	pBook->LoadXlsx(path.string());
	pBook->Recalculate();
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "deck.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	check::SheetAgreement agree;
	ASSERT_NO_FATAL_FAILURE(check::ExpectSheetAgrees(*pBook, scratch.Path(), "deck", strSheet, log, agree));
	// The load items, the combination, the section design and serviceability.
	EXPECT_GT(agree.nFormulas, 80);
	CXLControl::RemoveTmpFiles();
}

}  // namespace deck_center_span

namespace deck_center_span
{
// One rule per value: the centre span sheet written from the deck design
// of the sample bridge (its own dead-load table, span and loads) designs
// for the design's ultimate moment and arrives at the design's required
// area of steel, the interior span's and not a cantilever's.
TEST_F(CenterSpanTest, SheetRequiresTheSteelTheDeckDesignRequires)
{
	MakeSampleBridge();
	pFloor->SetDeckMaps(nullptr);
	CCalcFloor floor(&dm);
	for (long n = 0; n < 3; ++n)
		floor.SetSlabMinThick(n);
	CStringArray lines;
	floor.CalcSlabLeftDeadLoad(lines);
	floor.CalcSlabRightDeadLoad(lines);
	floor.CalcSlabCenterDeadLoad(lines);
	floor.SetDesignLoads();
	for (long n = 0; n < 3; ++n)
		floor.SetCantileverRebar(n, 0);
	const double dMu = rec::MomentUltimate(pCalc, 2) * 1e-6, dAsReq = rec::AsReq(pCalc, 2);
	ASSERT_GT(dMu, 0.0);
	ASSERT_GT(dAsReq, 0.0);
	// The spans differ, so a value of the wrong span shows.
	ASSERT_GT(std::fabs(rec::AsReq(pCalc, 0) - dAsReq), 1.0);
	WriteCenter();
	EXPECT_NEAR(Num("MAXMOMENT"), dMu, 1e-3 * dMu);
	EXPECT_NEAR(Num("REQ_AS"), dAsReq, 1e-3 * dAsReq);
	EXPECT_EQ(ErrorCells(), std::vector<std::string>());
}
}  // namespace deck_center_span

namespace deck_center_span
{
// However many combinations the centre block holds, the template's own rows
// follow it at the same distance: "(2) 극한강도 검토" five rows and the fck
// row seven rows below the row after the block.
TEST_F(CenterSpanTest, TheTemplateRowsFollowTheCentreBlockOnTheUltimateSheet)
{
	struct Case
	{
		int nTank, nTrailer;
		long nRow;
	};
	for (const Case& k : {Case{0, 0, 9}, Case{1, 0, 14}, Case{0, 1, 14}, Case{1, 1, 17}})
	{
		SCOPED_TRACE(k.nTank * 10 + k.nTrailer);
		MakeTUBridge();
		rec::TankOn(pCalc) = k.nTank;
		rec::TrailerOn(pCalc) = k.nTrailer;
		rec::TankWeight(pCalc) = 600.0;
		rec::TankLength(pCalc) = 4.5;
		WriteCenter();
		const long C = pFloor->m_nUltimateComboRow;
		EXPECT_EQ(C, k.nRow);
		ASSERT_TRUE(xl.SetActiveSheet(kUltimateSheet));
		EXPECT_EQ(At("C", C + 5), "(2) 극한강도 검토");
		EXPECT_EQ(At("D", C + 7), "콘크리트 강도 fck =");
		// The rows taken out come back above the left cantilever's heading.
		EXPECT_EQ(At("B", 75), "나. 좌측 캔틸레버부");
	}
}
}  // namespace deck_center_span
