// The left and right cantilever sheets written on the first report template
// book: the writer's shared state, the dimension block, the load items, the
// minimum thickness, the end design and, on a bridge that is not a plate-girder
// bridge, the combinations repeated on the ultimate-check sheet.
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/deck/tests/DeckSheetCheck.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/deckdesign/CalcFloor.h>
#include <VelmoCalc/deckdesign/DeckMapSource.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/CentSeparation.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/tests/BridgeFixture.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/tests/GirderFixture.h>

#include <gtest/gtest.h>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace deck_cantilever
{
namespace rec = deck_record;
namespace check = deck_sheet_check;

// Deck results chosen by the test: the dead-load groups, the walkway width,
// the slab thickness of the strip and (when set) the barrier type.
class ChosenDeckSource : public CDeckMapSource
{
public:
	std::vector<std::string> deadLoad = {"슬래브", "5.0", "2.0", "10.0"};
	double dWalkwayWidth = 800.0;
	double dSlabThick = 260.0;
	long nGuardType = -1;  // -1: the deck design's own answer

	long SlabDeadLoad(CCalcFloor&, long, CStringArray& arr) const override
	{
		arr.RemoveAll();
		for (const std::string& s : deadLoad)
			arr.Add(s.c_str());
		return 0;
	}
	void PreStress(CCalcFloor&, DeckMap& map, long) const override { map.SetAt("Slab_Thick", dSlabThick); }
	long GuardWallType(CCalcFloor& floor, long nSide) const override
	{
		return nGuardType >= 0 ? nGuardType : floor.GetGuardWallType(nSide);
	}
	double WalkwayWidth(const CCalcGeneral&, int, CPlateBasicIndex*) const override { return dWalkwayWidth; }
};

// One bridge, its report manager and a book opened from the template.
class CantileverSheet
{
public:
	CantileverSheet()
	{
		report_test::TestApp();
		CVelmoOutCalcXL::SetDialogState(0, TRUE);
	}
	~CantileverSheet() { CVelmoOutCalcXL::SetDialogState(0, TRUE); }
	CantileverSheet(const CantileverSheet&) = delete;
	CantileverSheet& operator=(const CantileverSheet&) = delete;

	// The plate-girder sample bridge with the loads the sheet tests choose: a
	// reinforced-concrete slab (no tendon points), Pr of grade 1, live-load
	// width 375 mm and wind height 2000 mm on both sides, no tank or trailer.
	void MakeSampleBridge()
	{
		velmo_test::MakeSampleGirderBridge(dm, 90.0);
		Prepare();
		CheckSampleInputs();
	}
	// The sample bridge's inputs the expected values of every test rest on,
	// so that a change of the fixture fails here and not as a wrong value.
	void CheckSampleInputs()
	{
		CCentSeparation* pWall = pBridge->GetCurGuardWall(0);
		ASSERT_NE(pWall, nullptr);
		EXPECT_EQ(pBridge->m_dWidthSlabLeft, 1200.0);
		EXPECT_EQ(pWall->m_D1, 30.0);
		const double widths[5] = {pWall->m_W1, pWall->m_W2, pWall->m_W3, pWall->m_W4, pWall->m_W5};
		const double expectWidths[5] = {0.0, 0.0, 230.0, 70.0, 120.0};
		for (int i = 0; i < 5; ++i)
			EXPECT_EQ(widths[i], expectWidths[i]) << "W" << i + 1;
		EXPECT_EQ(pWall->m_H1, 205.0);
		EXPECT_EQ(pWall->m_H2, 175.0);
		EXPECT_EQ(pWall->m_H3, 700.0);
		EXPECT_EQ(pBridge->m_dSlab[1], 260.0);
		EXPECT_EQ(pBridge->GetThickPave(), 80.0);
		EXPECT_EQ(pBridge->GetSlabThick(0), 0.0);
		CPlateBasicIndex* pBx = pBridge->GetGirder(0)->GetCrossBxAtMinFlangeWidth();
		ASSERT_NE(pBx, nullptr);
		EXPECT_EQ(pBridge->GetLengthHDanDom(pBx, 0), 450.0);
		EXPECT_EQ(pBridge->GetGirder(0)->GetLengthSharpOnBx(pBx, TRUE), 150.0);
		EXPECT_EQ(pBridge->GetGirder(0)->GetThickFactByStation(pBx->GetStation(), 2, FALSE), 0.0);
		EXPECT_EQ(pCalc->m_dDesignSpeed, 120.0);
		EXPECT_EQ(rec::WheelLoadDB(pCalc), 96000.0);
	}
	// The shared turnover-girder fixture bridge, with the same loads.
	void MakeTUBridge()
	{
		velmo_test::BuildBridge(dm);
		Prepare();
	}
	void Prepare()
	{
		pBridge = dm.GetBridge();
		pCalc = dm.GetCalcData();
		pBridge->m_nQtyTendon = 0;
		for (long s = 0; s < 2; ++s)
		{
			rec::LengthLoad(pCalc, s) = 375.0;
			rec::HeightWind(pCalc, s) = 2000.0;
			rec::Radius(pCalc, s) = 0.0;
			rec::Walkway(pCalc, s) = 0;
		}
		rec::TankOn(pCalc) = 0;
		rec::TrailerOn(pCalc) = 0;
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, nullptr, nullptr);
		pFloor = pStd->GetDesignFloor();
		pCell = pStd->GetVelmoOutCalcXL();
		pFloor->SetDeckMaps(&source);
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", ""));
		pFloor->m_pXL = &xl;
	}
	void Write(long bLeft)
	{
		pFloor->WriteCantilever(bLeft);
		xl.Recalculate();
	}

	static void ParseCell(const std::string& ref, int& r, int& c) { check::ParseCell(ref, r, c); }
	std::string Ref(const char* key) const { return std::string(pCell->GetCellRef(key)); }
	bool Has(const char* key) const { return pCell->HasCellRef(key); }
	CXLValue Value(const char* key) { return check::ValueAt(xl, Ref(key)); }
	double Num(const char* key)
	{
		const CXLValue v = Value(key);
		EXPECT_TRUE(v.IsNumber()) << key << " at " << Ref(key) << " holds no number";
		return v.m_dNumber;
	}
	std::string Formula(const char* key) { return check::FormulaAt(xl, Ref(key)); }
	std::string Shown(int r, int c) { return xl.GetBook()->GetDisplayText(xl.GetActiveSheetIndex(), r - 1, c - 1); }
	std::vector<std::string> Texts() { return check::ShownTexts(xl); }
	// A picture anchored at row r (from 0) of the active sheet.
	bool HasPictureAt(int r)
	{
		for (const CXLPicture& p : xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Pictures)
			if (p.m_nRow == r)
				return true;
		return false;
	}
	bool Shows(const std::string& text)
	{
		for (const std::string& s : Texts())
			if (s == text)
				return true;
		return false;
	}
	int CountContaining(const std::string& part)
	{
		int n = 0;
		for (const std::string& s : Texts())
			n += s.find(part) != std::string::npos ? 1 : 0;
		return n;
	}
	// Cells of the active sheet whose value is an error, as "column:row
	// formula", from the top to the section check item (the section design
	// below it has its own inputs and tests).
	std::vector<std::string> ErrorCells()
	{
		std::vector<std::string> out;
		const int nSheet = xl.GetActiveSheetIndex();
		const CXLSheet& sh = xl.GetBook()->GetSheet(nSheet);
		int nRow = -1, nCol = -1;
		sh.GetUsedRange(nRow, nCol);
		const std::string strSection = "단 면 검 토";
		for (int r = 0; r <= nRow; ++r)
		{
			const std::string strHead = xl.GetBook()->GetDisplayText(nSheet, r, 2);
			if (strHead.size() > strSection.size() &&
			    strHead.compare(strHead.size() - strSection.size(), strSection.size(), strSection) == 0)
			{
				nRow = r - 1;
				break;
			}
		}
		for (int r = 0; r <= nRow; ++r)
			for (int c = 0; c <= nCol; ++c)
				if (sh.FindCell(r, c) && xl.GetBook()->GetValue(nSheet, r, c).IsError())
					out.push_back(std::to_string(c + 1) + ":" + std::to_string(r + 1) + " " +
					              xl.GetBook()->GetFormulaText(nSheet, r, c));
		return out;
	}

	CDataManage dm;
	CDararIzidurApp* pBridge = nullptr;
	CCalcData* pCalc = nullptr;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLDesignFloor* pFloor = nullptr;
	CVelmoOutCalcXL* pCell = nullptr;
	ChosenDeckSource source;
	CXLControl xl;
};

class CantileverSheetTest : public ::testing::Test, public CantileverSheet
{
};

// ---- the writer's shared state -------------------------------------------------------

TEST(DeckWriterState, BarDiametersByNominalSize)
{
	const struct
	{
		long nSize;
		double dDiameter;
	} cases[] = {{13, 12.7}, {16, 15.9}, {19, 19.1}, {22, 22.2}, {25, 25.4}, {29, 28.6},
	             {32, 31.8}, {35, 34.9}, {20, 0.0},  {0, 0.0},   {-13, 0.0}, {1300, 0.0}};
	for (const auto& c : cases)
		EXPECT_DOUBLE_EQ(CXLDesignFloor::GetBarNominalDiameter(c.nSize), c.dDiameter) << c.nSize;
}

TEST_F(CantileverSheetTest, RowsLettersAndNamedCellsStartAfreshOnEachSheet)
{
	MakeSampleBridge();
	pFloor->m_nRow = 40;
	EXPECT_EQ(pFloor->SetLines(-3), -3);
	EXPECT_EQ(pFloor->m_nRow, 37);
	pFloor->SetLines(0);
	EXPECT_EQ(pFloor->m_nRow, 1);

	// A key of an earlier sheet is forgotten, the letters start again.
	long nRow = 5;
	pCell->SetXLText(&xl, "x", &nRow, "A", "A", 1, 0, 9, 0, 0, "EARLIER", 3);
	ASSERT_TRUE(Has("EARLIER"));
	pFloor->m_nItem = 7;
	pFloor->ResetItemLabels();
	EXPECT_FALSE(Has("EARLIER"));
	EXPECT_EQ(pFloor->m_nRow, 1);
	EXPECT_EQ(pFloor->m_nItem, 0);
	ASSERT_EQ(pFloor->m_sItemLabels.GetSize(), 11);
	EXPECT_EQ(std::string(pFloor->m_sItemLabels[0]), "가)");
	EXPECT_EQ(std::string(pFloor->m_sItemLabels[10]), "카)");

	// A formula names registered keys and leaves an unregistered one empty.
	nRow = 3;
	pCell->SetXLNumber(&xl, 2.0, &nRow, "B", "B", 1, 0, 9, 0, 0, "K1", 3);
	EXPECT_EQ(std::string(pFloor->FillFormula("=%s*%s+1", {"K1", "NOWHERE"})), "=B3*+1");
	EXPECT_EQ(std::string(pFloor->FillFormula("=\"(%%)\"&%s", {"K1"})), "=\"(%)\"&B3");

	Write(1);
	EXPECT_TRUE(Shows("가) 고 정 하 중"));
	EXPECT_FALSE(Has("K1"));
}

// ---- the left sheet of the sample bridge -----------------------------------------------

TEST_F(CantileverSheetTest, LeftSheetOfTheSampleBridge)
{
	MakeSampleBridge();
	Write(1);
	EXPECT_EQ(xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).GetName(), "3.1 좌측 캔틸레버부");

	const struct
	{
		const char* key;
		double value;
	} values[] = {
	    {"L1", 0.03},       {"L2", 0.23},         {"L3", 0.07},         {"L4", 0.12},       {"L5", 0.675},
	    {"H1", 0.205},      {"H2", 0.175},        {"H3", 0.7},          {"H4", 0.26},       {"H5", 0.08},
	    {"PR", 96.0},       {"VELOCITY", 120.0},  {"DVELOCITY", 120.0}, {"LPr", 0.3},       {"DEADLOAD", 10.0},
	    {"MOVEL", 0.375},   {"E", 1.44},          {"IMPACTCOEFF", 15.0 / 40.375},             {"IMPACT", 0.3},
	    {"LIVELOAD", 32.5}, {"DVELOCITY1", 32500}, {"HORIFORCE", 32.5}, {"HEIGHT", 1.08},   {"MOMENT1", 35.1},
	    {"MOMENT2", 10.8},  {"COLLISIONLOAD", 35.1}, {"WINDPW", 6.0},   {"WINDMOMENTH", 1.08}, {"WINDLOAD", 6.48},
	};
	for (const auto& v : values)
		EXPECT_NEAR(Num(v.key), v.value, 1e-9) << v.key;
	EXPECT_EQ(pFloor->m_nBarrierInnerLengthNo, 2);
	// The further lengths (no haunch width): A - F, F/2 twice; no ninth.
	EXPECT_NEAR(Num("L6"), 1.05, 1e-9);
	EXPECT_NEAR(Num("L7"), 0.075, 1e-9);
	EXPECT_NEAR(Num("L8"), 0.075, 1e-9);
	EXPECT_FALSE(Has("L9"));
	EXPECT_FALSE(Has("H6"));
	EXPECT_EQ(Value("R").m_strText, "∞");
	// The impact sign stands between the two factors, on their row.
	int r = 0, c = 0;
	ParseCell(Ref("IMPACTCOEFF"), r, c);
	EXPECT_EQ(Shown(r, 10), ">");
	// A factor at the cap itself, as shown to 3 decimals, reads "=".
	for (const char* szFactor : {"=0.3", "=0.3004"})
	{
		xl.SetXL(Ref("IMPACTCOEFF").c_str(), szFactor, 0);
		xl.Recalculate();
		EXPECT_EQ(Shown(r, 10), "=") << szFactor;
	}
	xl.SetXL(Ref("IMPACTCOEFF").c_str(), "=0.299", 0);
	xl.Recalculate();
	EXPECT_EQ(Shown(r, 10), "<");
	xl.SetXL(Ref("IMPACTCOEFF").c_str(), ("=15/(40+" + Ref("MOVEL") + ")").c_str(), 0);
	xl.Recalculate();
	// "MOMENT2" sums the barrier heights as written (h1 to h3, H1 to H3),
	// not H2 to H3, which would be 8.75.
	EXPECT_NE(Formula("MOMENT2").find("SUM(" + Ref("H1") + ":" + Ref("H3") + ")"), std::string::npos);
	// The lengths and heights named by the key lists.
	ASSERT_EQ(pFloor->m_sLengthKeys.GetSize(), 5);
	EXPECT_EQ(std::string(pFloor->m_sLengthKeys[4]), "L5");
	ASSERT_EQ(pFloor->m_sHeightKeys.GetSize(), 5);
	// The rows the ultimate-check sheet reads later.
	int rDead = 0, rLive = 0;
	ParseCell(Ref("DEADLOAD"), rDead, c);
	ParseCell(Ref("LIVELOAD"), rLive, c);
	EXPECT_EQ(pFloor->m_nDeadMomentRow[0], rDead);
	EXPECT_EQ(pFloor->m_nLiveMomentRow[0], rLive);
	// "∴ Md" at V right below the dead-load total, no empty row between.
	EXPECT_EQ(Shown(rDead + 1, 22).rfind("∴ Md = ", 0), 0u) << Shown(rDead + 1, 22);
	// The items in order with their letters.
	for (const char* s : {"가) 고 정 하 중", "나) 활 하 중", "다) 충 돌 하 중", "라) 풍 하 중"})
		EXPECT_TRUE(Shows(s)) << s;
	EXPECT_FALSE(Shows("탱크 설계속도         = "));
	EXPECT_EQ(ErrorCells(), std::vector<std::string>());
	// A plate-girder bridge leaves the ultimate-check sheet alone: its free
	// rows for the left block stay empty.
	EXPECT_EQ(pFloor->m_nCantileverUltimateRow[0], 0);
	ASSERT_TRUE(xl.SetActiveSheet("3.7 극한하중에 대한 단면검토"));
	const CXLSheet& ult = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	for (int r = 77; r <= 98; ++r)
		for (int c = 1; c <= 30; ++c)
			EXPECT_TRUE(ult.FindCell(r - 1, c - 1) == nullptr || ult.FindCell(r - 1, c - 1)->m_Value.IsEmpty())
			    << "row " << r << " column " << c;
}

// E of the further lengths is the haunch's reach W1 beyond the flange edge,
// the value the slab haunch outline uses; the haunch slope X beside it in
// the slab table does not enter.
TEST_F(CantileverSheetTest, TheHaunchWidthIsTheSlabStepsW1)
{
	MakeSampleBridge();
	pBridge->m_dSlab[4] = 5.0;   // X of 1 : X
	pBridge->m_dSlab[7] = 50.0;  // W1
	Write(1);
	EXPECT_NEAR(Num("L6"), 1.05 - 0.05, 1e-9);
	EXPECT_NEAR(Num("L7"), 0.075 + 0.05, 1e-9);
	EXPECT_NEAR(Num("L8"), 0.075, 1e-9);
}

// The heights stand beside the lengths, below the wheel row; the items
// follow the longer of the two columns with one blank row.  Eight lengths,
// the truck's wheel row and six heights (an edge thickness given): the dead
// load starts three rows below the row after the last height.
TEST_F(CantileverSheetTest, TheHeightsStandBesideTheLengthsAndTheItemsFollowTheLongerColumn)
{
	MakeSampleBridge();
	pBridge->m_dSlab[0] = 200.0;
	Write(1);
	ASSERT_TRUE(Has("L8"));
	ASSERT_FALSE(Has("L9"));
	ASSERT_TRUE(Has("H6"));
	ASSERT_FALSE(Has("H7"));
	EXPECT_NEAR(Num("H1"), 0.2, 1e-12);
	int c = 0, rL1 = 0, rL8 = 0, rPr = 0, rH1 = 0, rH6 = 0;
	ParseCell(Ref("L1"), rL1, c);
	ParseCell(Ref("L8"), rL8, c);
	ParseCell(Ref("LPr"), rPr, c);
	ParseCell(Ref("H1"), rH1, c);
	ParseCell(Ref("H6"), rH6, c);
	EXPECT_EQ(rL8, rL1 + 7);
	EXPECT_EQ(rPr, rL8 + 1);
	EXPECT_EQ(rH1, rL1 + 1);
	EXPECT_EQ(rH6, rH1 + 5);
	int rDead = 0;
	for (int r = rL1; r < rL1 + 40 && rDead == 0; ++r)
		if (Shown(r, 3) == "가) 고 정 하 중")
			rDead = r;
	EXPECT_EQ(rDead, rH6 + 1 + 3);
}

TEST_F(CantileverSheetTest, TheLeftSheetLeavesOneBlankRowAfterItsTitleTheRightTwo)
{
	MakeSampleBridge();
	Write(1);
	EXPECT_EQ(Shown(1, 1), "3.1 좌측 캔틸레버부");
	// Title, blank row(s), the figure 16 rows high (the picture writer moves
	// past it and one row more) and one more row.
	EXPECT_TRUE(HasPictureAt(2));
	EXPECT_EQ(Shown(21, 1), "콘크리트 단위중량     =");
	Write(0);
	EXPECT_EQ(Shown(1, 1), "3.2 우측 캔틸레버부");
	EXPECT_TRUE(HasPictureAt(3));
	EXPECT_EQ(Shown(22, 1), "콘크리트 단위중량     =");
	EXPECT_EQ(ErrorCells(), std::vector<std::string>());
}

// The barrier figure is a PNG drawn on the worker: it holds drawn pixels,
// and it follows the output dialog's picture box.
TEST_F(CantileverSheetTest, TheBarrierFigureIsDrawnAndFollowsThePictureBox)
{
	struct PictureBox
	{
		~PictureBox() { CVelmoOutCalcXL::SetDialogState(0, TRUE); }
	} restore;
	MakeSampleBridge();
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	Write(1);
	const CXLPicture* pFigure = nullptr;
	for (const CXLPicture& p : xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Pictures)
		if (p.m_nRow == 2)
			pFigure = &p;
	ASSERT_NE(pFigure, nullptr);
	ASSERT_TRUE(pFigure->m_pPng);
	QImage png;
	ASSERT_TRUE(png.loadFromData(pFigure->m_pPng->data(), int(pFigure->m_pPng->size()), "PNG"));
	long nDrawn = 0;
	for (int y = 0; y < png.height(); ++y)
		for (int x = 0; x < png.width(); ++x)
			nDrawn += qGray(png.pixel(x, y)) < 200 ? 1 : 0;
	EXPECT_GT(nDrawn, 200);
	// The figure stands in the sixteen rows below the title (22.5 points each).
	EXPECT_LE(pFigure->m_dHeight + pFigure->m_dOffsetY, 16 * 22.5 + 0.5);

	CVelmoOutCalcXL::SetDialogState(0, FALSE);
	Write(1);
	EXPECT_TRUE(xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Pictures.empty());
	EXPECT_EQ(Shown(1, 1), "3.1 좌측 캔틸레버부");
}

TEST_F(CantileverSheetTest, RightSheetListsTheBarrierFromTheSlabEdgeInwards)
{
	MakeSampleBridge();
	CCentSeparation* pWall = pBridge->GetCurGuardWall(2);
	ASSERT_NE(pWall, nullptr);
	const double expectWidths[5] = {120.0, 70.0, 230.0, 0.0, 0.0};
	const double widths[5] = {pWall->m_W1, pWall->m_W2, pWall->m_W3, pWall->m_W4, pWall->m_W5};
	for (int i = 0; i < 5; ++i)
		ASSERT_EQ(widths[i], expectWidths[i]) << "W" << i + 1;
	CPlateGirderApp* pLast = pBridge->GetGirder(pBridge->GetGirdersu() - 1);
	CPlateBasicIndex* pBx = pBridge->GetGirder(0)->GetCrossBxAtMinFlangeWidth();
	ASSERT_EQ(pBridge->GetLengthHDanDom(pBx, pBridge->GetQtyHDanNode() - 1), 450.0);
	const double F = pLast->GetLengthSharpOnBx(pBx, TRUE);
	const double D = pLast->GetThickFactByStation(pBx->GetStation(), 2, FALSE);

	Write(0);
	// w - (W1 + ... + W5), then W5, W4 (both 0, left out), W3, W2, W1.
	const double lengths[] = {0.03, 0.23, 0.07, 0.12, (1300.0 - 450.0 - F / 2.0 - D / 2.0) * 0.001};
	for (int i = 0; i < 5; ++i)
	{
		const std::string key = "L" + std::to_string(i + 1);
		EXPECT_NEAR(Num(key.c_str()), lengths[i], 1e-9) << key;
	}
	EXPECT_EQ(pFloor->m_nBarrierInnerLengthNo, 2);
	EXPECT_EQ(ErrorCells(), std::vector<std::string>());
}

// The right sheet's wind item follows the slab's last segment, whatever the
// first one is.
TEST_F(CantileverSheetTest, RightWindItemFollowsTheLastEdgeSegment)
{
	MakeSampleBridge();
	const long nLast = pBridge->GetQtyHDanNode() - 1;
	ASSERT_GT(nLast, 0);
	ASSERT_EQ(pBridge->GetValueTypeHDan(0, 1), 1);
	ASSERT_EQ(pBridge->GetValueTypeHDan(nLast, 1), 1);
	struct Case
	{
		long nFirst, nLastType;
		bool bWind;
	};
	const Case cases[] = {{2, 1, true}, {1, 2, false}};
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.nFirst * 10 + k.nLastType);
		pBridge->SetValueTypeHDan(0, 1, k.nFirst);
		pBridge->SetValueTypeHDan(nLast, 1, k.nLastType);
		ASSERT_TRUE(xl.AddSheet());
		Write(0);
		EXPECT_EQ(Has("WINDLOAD"), k.bWind);
		EXPECT_EQ(CountContaining("풍 하 중"), k.bWind ? 1 : 0);
		if (k.bWind)
		{
			EXPECT_NEAR(Num("WINDLOAD"), 3.0 * 2.0 * (2.0 / 2.0 + 0.08), 1e-9);
		}
	}
}

// Without the middle barrier width on this sheet the number of the last sheet
// stays and names no length of the other sheet.  The railing still stands
// where the middle width would be: the crowd thrust's lever arm takes the
// barrier widths inside it (W2 and W1 of a right barrier) with the net
// cantilever length, the arm and the moment of the deck design.
TEST_F(CantileverSheetTest, ThrustArmWithoutTheMiddleBarrierWidthOnThisSheet)
{
	MakeSampleBridge();
	Write(1);
	ASSERT_EQ(pFloor->m_nBarrierInnerLengthNo, 2);
	pBridge->GetCurGuardWall(2)->m_W3 = 0.0;
	rec::Walkway(pCalc, 1) = 1;
	rec::CrowdH(pCalc, 1) = 2.5;
	rec::CrowdV(pCalc, 1) = 1.0;
	Write(0);
	EXPECT_EQ(pFloor->m_nBarrierInnerLengthNo, 2);
	ASSERT_EQ(pFloor->m_sLengthKeys.GetSize(), 4);
	EXPECT_NEAR(Num("L1"), 0.26, 1e-9);
	EXPECT_EQ(Formula("W4"), "=SUM(" + Ref("L2") + ":" + Ref("L4") + ")");
	EXPECT_NEAR(Num("W4"), 0.07 + 0.12 + Num("L4"), 1e-12);
	EXPECT_NEAR(Num("COLLISIONLOAD_WALK"), 2.5 * Num("W2") + 1.0 * Num("W4"), 1e-12);
	EXPECT_EQ(ErrorCells(), std::vector<std::string>());

	// A barrier with neither a middle width nor any inside it: the net
	// cantilever length alone.
	pBridge->GetCurGuardWall(2)->m_W1 = 0.0;
	pBridge->GetCurGuardWall(2)->m_W2 = 0.0;
	Write(0);
	ASSERT_EQ(pFloor->m_sLengthKeys.GetSize(), 2);
	EXPECT_EQ(Formula("W4"), "=" + Ref("L2"));
}

TEST_F(CantileverSheetTest, ABridgeWithoutGirdersUsesTheCentreGirder)
{
	MakeSampleBridge();
	pBridge->MakeGirder(0);
	ASSERT_EQ(pBridge->GetGirdersu(), 0);
	Write(1);
	EXPECT_TRUE(Has("L1"));
	EXPECT_TRUE(Has("DEADLOAD"));
}

// ---- the variants of the load items --------------------------------------------------

struct ItemCase
{
	const char* name;
	std::function<void(CantileverSheet&)> setup;
	std::function<void(CantileverSheet&)> check;
	bool bErrorFree = true;
};

void RunCase(const ItemCase& c)
{
	SCOPED_TRACE(c.name);
	CantileverSheet t;
	t.MakeSampleBridge();
	c.setup(t);
	t.Write(1);
	c.check(t);
	if (c.bErrorFree)
	{
		EXPECT_EQ(t.ErrorCells(), std::vector<std::string>());
	}
}

TEST(CantileverItems, VariantsOfTheLoadItems)
{
	using T = CantileverSheet;
	const ItemCase cases[] = {
	    {"live-load width 1.8 m: one wheel line",
	     [](T& t) { rec::LengthLoad(t.pCalc, 0) = 1800.0; },
	     [](T& t) {
		     EXPECT_TRUE(t.Has("LIVELOAD"));
		     EXPECT_FALSE(t.Has("LIVELOAD1"));
		     EXPECT_FALSE(t.Has("MOVEL_"));
		     EXPECT_FALSE(t.Shows("◎ 활하중-1"));
	     }},
	    {"live-load width 1.81 m: two wheel lines",
	     [](T& t) {
		     // A wider overhang, so that the second wheel stands on it.
		     t.pBridge->m_dWidthSlabLeft = 3500.0;
		     rec::LengthLoad(t.pCalc, 0) = 1810.0;
	     },
	     [](T& t) {
		     EXPECT_TRUE(t.Shows("◎ 활하중-2"));
		     EXPECT_NEAR(t.Num("MOVEL"), 2.675, 1e-9);
		     EXPECT_NEAR(t.Num("MOVEL_"), 2.675 - 1.8, 1e-9);
		     const double X2 = 0.875, E2 = 0.8 * X2 + 1.14;
		     EXPECT_NEAR(t.Num("LIVELOAD2"), 96.0 / E2 * X2 * (1.0 + std::min(15.0 / (40.0 + X2), 0.3)), 1e-9);
		     EXPECT_NEAR(t.Num("LIVELOAD"), t.Num("LIVELOAD1") + t.Num("LIVELOAD2"), 1e-9);
		     // The ultimate check of a prestressed slab takes the moment of
		     // both wheel lines, not the second line's alone.
		     int r = 0, c = 0;
		     T::ParseCell(t.Ref("LIVELOAD"), r, c);
		     EXPECT_EQ(t.pFloor->m_nLiveMomentRow[0], r);
		     EXPECT_EQ(c, 6);
	     }},
	    // The barrier is struck wherever the wheels may stand: the collision
	    // item and its combinations stand also where no wheel fits.
	    {"live-load width 0: the live item and the collision item",
	     [](T& t) { rec::LengthLoad(t.pCalc, 0) = 0.0; },
	     [](T& t) {
		     EXPECT_TRUE(t.Has("LIVELOAD"));
		     EXPECT_NEAR(t.Num("COLLISIONLOAD"), 35.1, 1e-9);
	     }},
	    {"negative live-load width: no live load nor Pr row, the collision still combined",
	     [](T& t) { rec::LengthLoad(t.pCalc, 0) = -100.0; },
	     [](T& t) {
		     EXPECT_FALSE(t.Has("LIVELOAD"));
		     EXPECT_FALSE(t.Has("LPr"));
		     EXPECT_NEAR(t.Num("COLLISIONLOAD"), 35.1, 1e-9);
		     EXPECT_TRUE(t.Shows("② 1.3 × Md + 1.3 × Mco"));
		     EXPECT_GE(t.Num("MAXMOMENT"), 1.3 * t.Num("DEADLOAD") + 1.3 * 35.1 - 1e-9);
	     }},
	    {"a barrier without heights: no top to load, the row says so",
	     [](T& t) {
		     CCentSeparation* pWall = t.pBridge->GetCurGuardWall(0);
		     pWall->m_H1 = pWall->m_H2 = pWall->m_H3 = 0.0;
	     },
	     [](T& t) {
		     EXPECT_NEAR(t.Num("MOMENT2"), 0.0, 1e-12);
		     EXPECT_TRUE(t.Shows("← 방호벽 높이 입력 없음"));
		     EXPECT_NEAR(t.Num("COLLISIONLOAD"), t.Num("MOMENT1"), 1e-9);
	     }},
	    {"a deck without pavement: the collision force acts 1 m above the slab",
	     [](T& t) { t.pBridge->m_dSlab[5] = 0.0; },
	     [](T& t) {
		     // Not 1 m above the slab thickness, the last height written.
		     EXPECT_NEAR(t.Num("HEIGHT"), 1.0, 1e-12);
		     EXPECT_NEAR(t.Num("MOMENT1"), 32.5 * 1.0, 1e-9);
		     EXPECT_TRUE(t.Shows(" 1.0  +  0"));
	     }},
	    {"collision speed 60 km/h",
	     [](T& t) { t.pCalc->m_dDesignSpeed = 60.0; },
	     [](T& t) {
		     EXPECT_NEAR(t.Num("DVELOCITY1"), 10000.0, 1e-9);
		     EXPECT_NEAR(t.Num("HORIFORCE"), 10.0, 1e-9);
	     }},
	    {"radius 200 m doubles the collision moment",
	     [](T& t) {
		     rec::Radius(t.pCalc, 0) = 200.0;
		     rec::WidthDist(t.pCalc, 0) = 1440.0;
	     },
	     [](T& t) { EXPECT_NEAR(t.Num("COLLISIONLOAD"), 2.0 * 35.1, 1e-9); }},
	    {"radius 201 m does not",
	     [](T& t) {
		     rec::Radius(t.pCalc, 0) = 201.0;
		     rec::WidthDist(t.pCalc, 0) = 1440.0;
	     },
	     [](T& t) { EXPECT_NEAR(t.Num("COLLISIONLOAD"), 35.1, 1e-9); }},
	    {"negative radius: no centrifugal item",
	     [](T& t) { rec::Radius(t.pCalc, 0) = -300.0; },
	     [](T& t) {
		     EXPECT_FALSE(t.Has("CENTLOAD"));
		     EXPECT_EQ(t.CountContaining("원 심 하 중"), 0);
	     }},
	    {"V 60 km/h, R 300 m: CF 9.48 %",
	     [](T& t) {
		     t.pCalc->m_dDesignSpeed = 60.0;
		     rec::Radius(t.pCalc, 0) = 300.0;
		     rec::WidthDist(t.pCalc, 0) = 1440.0;
	     },
	     [](T& t) {
		     EXPECT_NEAR(t.Num("CF"), 9.48, 1e-9);
		     EXPECT_NEAR(t.Num("PCF"), 96.0 / 1.44 * 9.48 / 100.0, 1e-9);
		     EXPECT_NEAR(t.Num("CENTLOAD"), 96.0 / 1.44 * 9.48 / 100.0 * 1.8, 1e-9);
		     EXPECT_FALSE(t.Shows("· 일반활하중 작용시"));
		     // Pcf is a force per metre, Pw × (h/2 + t) a force per metre
		     // times a lever arm.
		     int r = 0, c = 0;
		     T::ParseCell(t.Ref("PCF"), r, c);
		     EXPECT_EQ(t.Shown(r, 9), "kN/m");
		     // Its moment at 1.8 m is a moment per metre of slab, as every
		     // other moment of the sheet.
		     T::ParseCell(t.Ref("CENTLOAD"), r, c);
		     EXPECT_EQ(t.Shown(r, 9), "kN·m/m");
		     T::ParseCell(t.Ref("WINDLOAD"), r, c);
		     EXPECT_EQ(t.Shown(r, 8), "kN/m × ");
	     }},
	    {"tank and trailer: wheels 100, 120, 110 kN give Pr 120",
	     [](T& t) {
		     rec::TankOn(t.pCalc) = 1;
		     rec::TrailerOn(t.pCalc) = 1;
		     rec::TankWeight(t.pCalc) = 600.0;
		     rec::TankLength(t.pCalc) = 4.5;
		     rec::TrailerAxle(t.pCalc, 0) = 100.0;
		     rec::TrailerAxle(t.pCalc, 1) = 120.0;
		     rec::TrailerAxle(t.pCalc, 2) = 110.0;
		     rec::LengthTank(t.pCalc, 0) = 0.0;
		     rec::LengthTrailer(t.pCalc, 0) = 0.0;
	     },
	     [](T& t) {
		     EXPECT_NEAR(t.Num("TRAILERPR"), 120.0, 1e-9);
		     EXPECT_NEAR(t.Num("LTank_X"), 0.675 - 0.35, 1e-9);
		     EXPECT_NEAR(t.Num("LTrailer_X"), 0.675 - 0.4875, 1e-9);
		     EXPECT_NEAR(t.Num("TANKPR"), 600.0 / 2.0 / 4.5, 1e-9);
		     EXPECT_NEAR(t.Num("TANKLOAD"), 600.0 / 2.0 / 4.5 * (0.675 - 0.35) * 1.15, 1e-9);
		     const double L = 0.675 - 0.4875, E = 0.8 * L + 1.14;
		     EXPECT_NEAR(t.Num("TRAILERLOAD"), 120.0 * L / E * 1.15, 1e-9);
		     EXPECT_NEAR(t.Num("VELOCITY_TANK"), 40.0, 1e-9);
		     EXPECT_TRUE(t.Shows("탱크 설계속도         = "));
		     EXPECT_TRUE(t.Shows("라) 탱 크 하 중"));
		     EXPECT_TRUE(t.Shows("마) 탱크 트레일러 하중"));
	     }},
	    {"tank and trailer on a curve: each vehicle has its own centrifugal block",
	     [](T& t) {
		     rec::TankOn(t.pCalc) = 1;
		     rec::TrailerOn(t.pCalc) = 1;
		     rec::TankWeight(t.pCalc) = 600.0;
		     rec::TankLength(t.pCalc) = 4.5;
		     rec::TrailerAxle(t.pCalc, 0) = 100.0;
		     rec::TrailerAxle(t.pCalc, 1) = 120.0;
		     rec::TrailerAxle(t.pCalc, 2) = 110.0;
		     rec::LengthTank(t.pCalc, 0) = 100.0;
		     rec::LengthTrailer(t.pCalc, 0) = 100.0;
		     rec::Radius(t.pCalc, 0) = 300.0;
		     rec::WidthDist(t.pCalc, 0) = 1440.0;
	     },
	     [](T& t) {
		     for (const char* s : {"· 일반활하중 작용시", "· 탱크하중 작용시", "· 탱크트레일러 하중 작용시",
		                           " Pr × CF / 100.0", " Pr/E × CF / 100.0"})
			     EXPECT_TRUE(t.Shows(s)) << s;
		     const double cf = 0.79 * 40.0 * 40.0 / 300.0;
		     EXPECT_NEAR(t.Num("CF_TANK"), cf, 1e-9);
		     EXPECT_NEAR(t.Num("CF_TRAILER"), cf, 1e-9);
		     const double tank = t.Num("TANKPR") * cf / 100.0;
		     const double trailer = t.Num("TRAILERPR") / t.Num("TRAILERE") * cf / 100.0;
		     ASSERT_GT(tank, 0.0);
		     ASSERT_GT(trailer, 0.0);
		     EXPECT_NEAR(t.Num("PCF_TANK"), tank, 1e-9);
		     EXPECT_NEAR(t.Num("CENTLOAD_TANK"), tank * 1.8, 1e-9);
		     EXPECT_NEAR(t.Num("PCF_TRAILER"), trailer, 1e-9);
		     EXPECT_NEAR(t.Num("CENTLOAD_TRAILER"), trailer * 1.8, 1e-9);
		     // The general block keeps its own speed and width.
		     EXPECT_NEAR(t.Num("PCF"), 96.0 / 1.44 * t.Num("CF") / 100.0, 1e-9);
	     }},
	    // The tank and the trailer take the impact the live-load step stored
	    // for each, as the deck design and the deck model do.
	    {"tank 25 %, trailer 30 %: each moment with its stored impact",
	     [](T& t) {
		     rec::TankOn(t.pCalc) = 1;
		     rec::TrailerOn(t.pCalc) = 1;
		     rec::TankWeight(t.pCalc) = 600.0;
		     rec::TankLength(t.pCalc) = 4.5;
		     rec::TrailerAxle(t.pCalc, 1) = 120.0;
		     rec::TankImpactPercent(t.pCalc) = 25.0;
		     rec::TrailerImpactPercent(t.pCalc) = 30.0;
		     rec::LengthTank(t.pCalc, 0) = 0.0;
		     rec::LengthTrailer(t.pCalc, 0) = 0.0;
	     },
	     [](T& t) {
		     EXPECT_NEAR(t.Num("TANK_IMPACT"), 0.25, 1e-12);
		     EXPECT_NEAR(t.Num("TRAILER_IMPACT"), 0.30, 1e-12);
		     EXPECT_NEAR(t.Num("TANKLOAD"), 600.0 / 2.0 / 4.5 * (0.675 - 0.35) * 1.25, 1e-9);
		     const double L = 0.675 - 0.4875, E = 0.8 * L + 1.14;
		     EXPECT_NEAR(t.Num("TRAILERLOAD"), 120.0 * L / E * 1.30, 1e-9);
		     EXPECT_EQ(t.CountContaining("1 + 0.15"), 0);
		     EXPECT_FALSE(t.Shows("← 충격계수 입력 없음 : 기준값 0.15 적용"));
	     }},
	    {"tank and trailer impact missing: the code's 0.15 and the rows say so",
	     [](T& t) {
		     rec::TankOn(t.pCalc) = 1;
		     rec::TrailerOn(t.pCalc) = 1;
		     rec::TankWeight(t.pCalc) = 600.0;
		     rec::TankLength(t.pCalc) = 4.5;
		     rec::TrailerAxle(t.pCalc, 1) = 120.0;
		     rec::TankImpactPercent(t.pCalc) = -1.0;
		     rec::TrailerImpactPercent(t.pCalc) = std::nan("");
		     rec::LengthTank(t.pCalc, 0) = 0.0;
		     rec::LengthTrailer(t.pCalc, 0) = 0.0;
	     },
	     [](T& t) {
		     EXPECT_NEAR(t.Num("TANK_IMPACT"), 0.15, 1e-12);
		     EXPECT_NEAR(t.Num("TRAILER_IMPACT"), 0.15, 1e-12);
		     EXPECT_NEAR(t.Num("TANKLOAD"), 600.0 / 2.0 / 4.5 * (0.675 - 0.35) * 1.15, 1e-9);
		     EXPECT_EQ(t.CountContaining("← 충격계수 입력 없음 : 기준값 0.15 적용"), 2);
		     EXPECT_EQ(t.CountContaining("nan"), 0);
	     }},
	    {"no track contact length and no wheel distribution width: 0 and the rows say so",
	     [](T& t) {
		     rec::TankOn(t.pCalc) = 1;
		     rec::TankWeight(t.pCalc) = 600.0;
		     rec::TankLength(t.pCalc) = 0.0;
		     rec::LengthTank(t.pCalc, 0) = 0.0;
		     rec::Radius(t.pCalc, 0) = 300.0;
		     rec::WidthDist(t.pCalc, 0) = 0.0;
	     },
	     [](T& t) {
		     EXPECT_NEAR(t.Num("TANKPR"), 0.0, 1e-12);
		     EXPECT_NEAR(t.Num("PCF"), 0.0, 1e-12);
		     EXPECT_TRUE(t.Shows("← 궤도 접지 길이 입력 없음"));
		     EXPECT_TRUE(t.Shows("← 윤하중 분포폭 입력 없음"));
		     // A tank wheel at the barrier face (side value 0) has no
		     // centrifugal moment on the curve: ⑤ has no term for it.
		     EXPECT_FALSE(t.Has("CENTLOAD_TANK"));
		     EXPECT_TRUE(t.Shows("⑤ 1.3 × 사하중 + 1.3 × 탱크궤도하중"));
	     }},
	    {"negative trailer value: its letter and the line that it is not needed",
	     [](T& t) {
		     rec::TrailerOn(t.pCalc) = 1;
		     rec::LengthTrailer(t.pCalc, 0) = -1.0;
	     },
	     [](T& t) {
		     EXPECT_TRUE(t.Shows("라) 탱크 트레일러 하중"));
		     EXPECT_TRUE(t.Shows("- 탱크트레일러 하중 계산 필요없음."));
		     EXPECT_FALSE(t.Has("TRAILERPR"));
		     EXPECT_TRUE(t.Shows("마) 풍 하 중"));
		     // No trailer moment, no trailer combination: the design moment
		     // is the largest of the general ones.
		     EXPECT_FALSE(t.Has("COMPOSEMU6"));
		     EXPECT_EQ(t.CountContaining("탱크트레일러하중"), 0);
		     EXPECT_NEAR(t.Num("MAXMOMENT"), std::max({t.Num("COMPOSEMU1"), t.Num("COMPOSEMU2"),
		                                               t.Num("COMPOSEMU3"), t.Num("COMPOSEMU4")}), 1e-9);
	     },
	     true},
	    {"trailer wheel beyond the design section: side value 0, no negative moment",
	     [](T& t) {
		     // 0.25 m less overhang: the net cantilever is 0.425 m, the
		     // trailer's wheel 0.4875 m from the barrier face lies beyond it.
		     t.pBridge->m_dWidthSlabLeft = 950.0;
		     rec::TrailerOn(t.pCalc) = 1;
		     rec::TrailerAxle(t.pCalc, 0) = 120.0;
		     rec::LengthTrailer(t.pCalc, 0) = 0.0;
	     },
	     [](T& t) {
		     EXPECT_NEAR(t.Num("LTrailer_X"), 0.425 - 0.4875, 1e-9);
		     EXPECT_TRUE(t.Shows("라) 탱크 트레일러 하중"));
		     EXPECT_TRUE(t.Shows("- 탱크트레일러 하중 계산 필요없음."));
		     EXPECT_FALSE(t.Has("TRAILERPR"));
		     EXPECT_FALSE(t.Has("TRAILERLOAD"));
		     EXPECT_FALSE(t.Has("COMPOSEMU6"));
	     },
	     true},
	    {"trailer wheel beyond the design section on a curve: no trailer centrifugal block",
	     [](T& t) {
		     // The deck design still gives the side a trailer value, but the
		     // sheet's own arm puts the wheel off the cantilever.
		     t.pBridge->m_dWidthSlabLeft = 950.0;
		     rec::TrailerOn(t.pCalc) = 1;
		     rec::TrailerAxle(t.pCalc, 0) = 120.0;
		     rec::LengthTrailer(t.pCalc, 0) = 100.0;
		     rec::Radius(t.pCalc, 0) = 300.0;
		     rec::WidthDist(t.pCalc, 0) = 1440.0;
	     },
	     [](T& t) {
		     EXPECT_TRUE(t.Shows("- 탱크트레일러 하중 계산 필요없음."));
		     EXPECT_FALSE(t.Has("TRAILERPR"));
		     EXPECT_FALSE(t.Shows("· 탱크트레일러 하중 작용시"));
		     EXPECT_FALSE(t.Has("CENTLOAD_TRAILER"));
		     EXPECT_TRUE(t.Has("CENTLOAD"));
		     EXPECT_FALSE(t.Has("COMPOSEMU6"));
	     },
	     true},
	    {"negative tank value: no tank item and no letter",
	     [](T& t) {
		     rec::TankOn(t.pCalc) = 1;
		     rec::LengthTank(t.pCalc, 0) = -1.0;
	     },
	     [](T& t) {
		     EXPECT_EQ(t.CountContaining("탱 크 하 중"), 0);
		     EXPECT_TRUE(t.Has("LTank_X"));
		     EXPECT_TRUE(t.Shows("라) 풍 하 중"));
		     // The sheet's own arm puts the wheel on the cantilever, the deck
		     // design off it: no tank combination, and a design moment.
		     EXPECT_FALSE(t.Has("COMPOSEMU5"));
		     EXPECT_EQ(t.CountContaining("탱크궤도하중"), 0);
		     EXPECT_NEAR(t.Num("MAXMOMENT"), std::max({t.Num("COMPOSEMU1"), t.Num("COMPOSEMU2"),
		                                               t.Num("COMPOSEMU3"), t.Num("COMPOSEMU4")}), 1e-9);
	     },
	     true},
	    {"tank applies, tank value 0: the centrifugal item has no tank block",
	     [](T& t) {
		     rec::TankOn(t.pCalc) = 1;
		     rec::LengthTank(t.pCalc, 0) = 0.0;
		     rec::Radius(t.pCalc, 0) = 300.0;
		     rec::WidthDist(t.pCalc, 0) = 1440.0;
	     },
	     [](T& t) {
		     EXPECT_TRUE(t.Shows("· 일반활하중 작용시"));
		     EXPECT_FALSE(t.Shows("· 탱크하중 작용시"));
		     EXPECT_FALSE(t.Has("CENTLOAD_TANK"));
	     },
	     true},
	    {"no barrier on the left",
	     [](T& t) {
		     t.pBridge->GetCurGuardWall(0)->m_nPlace = 0;
		     t.source.nGuardType = 99;
	     },
	     [](T& t) {
		     EXPECT_NEAR(t.Num("L1"), 1.2 - 0.075, 1e-9);
		     EXPECT_FALSE(t.Has("COLLISIONLOAD"));
		     EXPECT_EQ(t.pFloor->m_sLengthKeys.GetSize(), 1);
		     EXPECT_EQ(t.pFloor->m_nBarrierInnerLengthNo, 0);
	     }},
	    {"no barrier, tank and trailer on a curve: the arms stand below the design data",
	     [](T& t) {
		     t.pBridge->GetCurGuardWall(0)->m_nPlace = 0;
		     t.source.nGuardType = 99;
		     rec::NoiseWall(t.pCalc, 0) = 1;
		     rec::NoiseWallHeight(t.pCalc, 0) = 3000.0;
		     rec::TankOn(t.pCalc) = 1;
		     rec::TrailerOn(t.pCalc) = 1;
		     rec::TankWeight(t.pCalc) = 600.0;
		     rec::TankLength(t.pCalc) = 4.5;
		     rec::TrailerAxle(t.pCalc, 0) = 120.0;
		     rec::LengthTank(t.pCalc, 0) = 100.0;
		     rec::LengthTrailer(t.pCalc, 0) = 100.0;
		     rec::Radius(t.pCalc, 0) = 300.0;
		     rec::WidthDist(t.pCalc, 0) = 1440.0;
	     },
	     [](T& t) {
		     // Four lengths and the truck's row: the tank's and the trailer's
		     // arms would fall on the last design data rows.
		     ASSERT_EQ(t.pFloor->m_sLengthKeys.GetSize(), 1);
		     for (const char* s : {"충돌 하중 속도        = ", "방음벽 높이           =", "탱크 설계속도         = ",
		                           "탱크하중 작용거리     =", "트레일러 작용거리     = "})
			     EXPECT_TRUE(t.Shows(s)) << s;
		     EXPECT_NEAR(t.Num("DVELOCITY"), 120.0, 1e-9);
		     EXPECT_NEAR(t.Num("VELOCITY_TANK"), 40.0, 1e-9);
		     EXPECT_NEAR(t.Num("CF_TANK"), 0.79 * 40.0 * 40.0 / 300.0, 1e-9);
		     EXPECT_NEAR(t.Num("LTank_X"), 1.125 - 0.35, 1e-9);
		     EXPECT_NEAR(t.Num("LTrailer_X"), 1.125 - 0.4875, 1e-9);
		     int rTank = 0, rSpeed = 0, c = 0;
		     T::ParseCell(t.Ref("LTank_X"), rTank, c);
		     T::ParseCell(t.Ref("VELOCITY_TANK"), rSpeed, c);
		     EXPECT_GT(rTank, rSpeed);
		     // The heights and the items still follow the block.
		     int rHeight = 0, rItem = 0;
		     T::ParseCell(t.Ref("H1"), rHeight, c);
		     T::ParseCell(t.Ref("NUM1"), rItem, c);
		     EXPECT_GT(rItem, rHeight);
	     }},
	    {"a walkway on the left: dead load, crowd, thrust and wind only",
	     [](T& t) {
		     rec::Walkway(t.pCalc, 0) = 1;
		     rec::Walkway2(t.pCalc, 0) = 1;
		     rec::MomentLive(t.pCalc, 0) = 1.6e6;
		     rec::CrowdH(t.pCalc, 0) = 2.5;
		     rec::CrowdV(t.pCalc, 0) = 1.0;
		     rec::Railing(t.pCalc, 0) = 0;
		     rec::WalkwayHeight(t.pCalc, 0) = 250.0;
		     rec::TankOn(t.pCalc) = 1;
	     },
	     [](T& t) {
		     for (const char* s : {"가) 고 정 하 중", "나) 군 중 하 중", "다) 군중에 의한 추력 또는 차량의 2차 충돌하중",
		                           "라) 풍 하 중"})
			     EXPECT_TRUE(t.Shows(s)) << s;
		     for (const char* k : {"LIVELOAD", "COLLISIONLOAD", "LPr", "LTank", "TANKLOAD"})
			     EXPECT_FALSE(t.Has(k)) << k;
		     EXPECT_NEAR(t.Num("WALKLOAD"), 1.6, 1e-9);
		     // The crowd moment is the walkway's live moment (column F).
		     int r = 0, c = 0;
		     T::ParseCell(t.Ref("WALKLOAD"), r, c);
		     EXPECT_EQ(t.pFloor->m_nLiveMomentRow[0], r);
		     EXPECT_EQ(c, 6);
		     // Without a railing H acts at the barrier top.
		     EXPECT_NEAR(t.Num("W2"), 1.08, 1e-9);
		     // V acts inside the middle barrier width: W4 + W5 + net length + W3/2.
		     EXPECT_NEAR(t.Num("W4"), 0.07 + 0.12 + 0.675 + 0.115, 1e-9);
		     EXPECT_NEAR(t.Num("COLLISIONLOAD_WALK"), 2.5 * 1.08 + 1.0 * 0.98, 1e-9);
		     // The walkway height takes the place of the pavement under the wind.
		     EXPECT_NEAR(t.Num("WINDMOMENTH"), 1.0 + 0.25, 1e-9);
	     }},
	    {"walkway width 0 still writes the walkway items",
	     [](T& t) {
		     rec::Walkway(t.pCalc, 0) = 1;
		     t.source.dWalkwayWidth = 0.0;
	     },
	     [](T& t) {
		     EXPECT_TRUE(t.Has("WALKLOAD"));
		     EXPECT_TRUE(t.Has("COLLISIONLOAD_WALK"));
	     }},
	    {"negative walkway width: no walkway items",
	     [](T& t) {
		     rec::Walkway(t.pCalc, 0) = 1;
		     t.source.dWalkwayWidth = -10.0;
	     },
	     [](T& t) {
		     EXPECT_FALSE(t.Has("WALKLOAD"));
		     EXPECT_FALSE(t.Has("COLLISIONLOAD_WALK"));
	     }},
	    {"an edge segment that is not a barrier segment has no wind item",
	     [](T& t) { t.pBridge->SetValueTypeHDan(0, 1, 2); },
	     [](T& t) {
		     EXPECT_FALSE(t.Has("WINDLOAD"));
		     EXPECT_EQ(t.CountContaining("풍 하 중"), 0);
	     }},
	    {"an empty dead-load list: Md 0, the total row says so and the design moment stands",
	     [](T& t) { t.source.deadLoad = {}; },
	     [](T& t) {
		     EXPECT_NEAR(t.Num("DEADLOAD"), 0.0, 1e-9);
		     EXPECT_TRUE(t.Shows("고정하중 자료 없음"));
		     EXPECT_NEAR(t.Num("MAXMOMENT"), t.Num("COMPOSEMU2"), 1e-9);
	     }},
	    {"dead-load list with an incomplete last group",
	     [](T& t) { t.source.deadLoad = {"슬래브", "5.0", "2.0", "10", "포장", "1.0", "0.5", "0.5", "방호벽", "3.0"}; },
	     [](T& t) {
		     EXPECT_NEAR(t.Num("DEADLOAD"), 10.5, 1e-9);
		     EXPECT_TRUE(t.Shows("포장"));
		     EXPECT_FALSE(t.Shows("방호벽"));
	     }},
	};
	for (const ItemCase& c : cases)
		RunCase(c);
}

// Every load of a cantilever acts on a strip of slab one metre wide: its
// weights, line loads and moments are per metre of slab, as the
// combinations that add them say.  A wheel load stays a force.
TEST(CantileverItems, LoadsAndMomentsArePerMetreOfSlab)
{
	CantileverSheet t;
	t.MakeSampleBridge();
	rec::TankOn(t.pCalc) = 1;
	rec::TrailerOn(t.pCalc) = 1;
	rec::TankWeight(t.pCalc) = 600.0;
	rec::TankLength(t.pCalc) = 4.5;
	rec::TrailerAxle(t.pCalc, 0) = 120.0;
	rec::LengthTank(t.pCalc, 0) = 100.0;
	rec::LengthTrailer(t.pCalc, 0) = 100.0;
	rec::Radius(t.pCalc, 0) = 300.0;
	rec::WidthDist(t.pCalc, 0) = 1440.0;
	t.Write(1);
	const struct
	{
		const char* szKey;
		int nUnitColumn;
		const char* szUnit;
	} cases[] = {
	    {"LIVELOAD", 9, "kN·m / m"},     {"COLLISIONLOAD", 9, "kN·m/m"},   {"TANKPR", 9, "kN/m"},
	    {"TANKLOAD", 9, "kN·m/m"},       {"TRAILERPR", 18, "kN )"},        {"TRAILERLOAD", 9, "kN·m/m"},
	    {"WINDLOAD", 16, "kN·m/m"},      {"PCF", 9, "kN/m"},               {"CENTLOAD", 9, "kN·m/m"},
	    {"PCF_TANK", 9, "kN/m"},         {"CENTLOAD_TANK", 9, "kN·m/m"},   {"PCF_TRAILER", 9, "kN/m"},
	    {"CENTLOAD_TRAILER", 9, "kN·m/m"}, {"MAXMOMENT", 9, "kN·m/m"},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.szKey);
		ASSERT_TRUE(t.Has(c.szKey));
		int r = 0, col = 0;
		CantileverSheet::ParseCell(t.Ref(c.szKey), r, col);
		EXPECT_EQ(t.Shown(r, c.nUnitColumn), c.szUnit);
	}
	// The dead-load table: weights of the strip and their moments.
	EXPECT_TRUE(t.Shows("중 량 (kN/m)"));
	EXPECT_TRUE(t.Shows("모멘트(kN·m/m)"));
	EXPECT_EQ(t.CountContaining("∴ Md = "), 1);
	int r = 0, col = 0;
	CantileverSheet::ParseCell(t.Ref("DEADLOAD"), r, col);
	const std::string strMd = t.Shown(r + 1, 22);
	EXPECT_NE(strMd.find(" kN·m/m"), std::string::npos) << strMd;
	EXPECT_EQ(t.ErrorCells(), std::vector<std::string>());
}

// ---- minimum thickness, end design and section check -----------------------------------

TEST(CantileverSlabChecks, MinimumThicknessByStrip)
{
	using T = CantileverSheet;
	const ItemCase cases[] = {
	    {"arm above 0.25 m: 80 L + 230",
	     [](T&) {},
	     [](T& t) {
		     EXPECT_NE(t.Formula("CALTHICK").find("80*"), std::string::npos);
		     EXPECT_TRUE(t.Shows("80×L + 230"));
		     EXPECT_NEAR(t.Num("CALTHICK"), 80 * 0.375 + 230, 1e-9);
		     EXPECT_NEAR(t.Num("MINTHICK"), 260.0, 1e-9);
		     EXPECT_NE(t.Formula("MINTHICK").find(",220)"), std::string::npos);
		     EXPECT_NEAR(t.Num("USETHICK"), 260.0, 1e-9);
		     // A slab of exactly the minimum thickness meets it.
		     int r = 0, c = 0;
		     T::ParseCell(t.Ref("MINTHICK"), r, c);
		     EXPECT_EQ(t.Shown(r, 11), "=");
		     EXPECT_EQ(t.Shown(r, 19), "...O.K");
		     EXPECT_TRUE(t.Shows("· 최소두께 계산값과 220 mm 중에서 큰값을 사용한다. (☞ 도.설.기 3.6.1.5)"));
	     }},
	    {"a slab thinner than the minimum fails, a thicker one passes",
	     [](T& t) { t.source.dSlabThick = 259.0; },
	     [](T& t) {
		     int r = 0, c = 0;
		     T::ParseCell(t.Ref("MINTHICK"), r, c);
		     EXPECT_EQ(t.Shown(r, 11), ">");
		     EXPECT_EQ(t.Shown(r, 19), "...N.G");
		     t.xl.SetXL(t.Ref("USETHICK").c_str(), "261", 0);
		     t.xl.Recalculate();
		     EXPECT_EQ(t.Shown(r, 11), "<");
		     EXPECT_EQ(t.Shown(r, 19), "...O.K");
	     }},
	    {"the rule follows the arm the sheet shows, also where the stored width differs or the arm is edited",
	     [](T& t) { rec::LengthLoad(t.pCalc, 0) = 250.0; },
	     [](T& t) {
		     // L = 0.375 m > 0.25 m on the sheet: 80 L + 230, whatever was stored.
		     int r = 0, c = 0;
		     T::ParseCell(t.Ref("MOVEL2"), r, c);
		     EXPECT_EQ(t.Shown(r, 10), ">");
		     EXPECT_TRUE(t.Shows("80×L + 230"));
		     EXPECT_TRUE(t.Shows("80×0.375 + 230"));
		     EXPECT_FALSE(t.Shows("280×L + 180"));
		     EXPECT_NEAR(t.Num("CALTHICK"), 80 * 0.375 + 230, 1e-9);
		     // An arm of exactly 0.25 m takes 280 L + 180; both rules give 250 there.
		     t.xl.SetXL(t.Ref("MOVEL").c_str(), "0.25", 0);
		     t.xl.Recalculate();
		     EXPECT_EQ(t.Shown(r, 10), "=");
		     EXPECT_TRUE(t.Shows("280×L + 180"));
		     EXPECT_NEAR(t.Num("CALTHICK"), 250.0, 1e-9);
		     // A shorter arm: 280 × 0.2 + 180 = 236 mm, the 220 mm floor below it.
		     t.xl.SetXL(t.Ref("MOVEL").c_str(), "0.2", 0);
		     t.xl.Recalculate();
		     EXPECT_EQ(t.Shown(r, 10), "<");
		     EXPECT_TRUE(t.Shows("280 × 0.2 + 180"));
		     EXPECT_NEAR(t.Num("CALTHICK"), 236.0, 1e-9);
		     EXPECT_NEAR(t.Num("MINTHICK"), 236.0, 1e-9);
	     }},
	    {"no live load: the 220 mm sentence, the used thickness and its check",
	     [](T& t) {
		     rec::LengthLoad(t.pCalc, 0) = 0.0;
		     rec::ThickSlab(t.pCalc, 0) = 250.0;
	     },
	     [](T& t) {
		     EXPECT_TRUE(t.Shows("· 활하중이 없으므로 차도부 바닥판 최소두께 220mm 이상을 사용한다."));
		     EXPECT_FALSE(t.Has("CALTHICK"));
		     EXPECT_NEAR(t.Num("USETHICK"), 250.0, 1e-9);
		     EXPECT_NEAR(t.Num("MINTHICK"), 220.0, 1e-9);
		     int r = 0, c = 0;
		     T::ParseCell(t.Ref("MINTHICK"), r, c);
		     EXPECT_EQ(t.Shown(r, 11), "<");
		     EXPECT_EQ(t.Shown(r, 19), "...O.K");
		     t.xl.SetXL(t.Ref("USETHICK").c_str(), "210", 0);
		     t.xl.Recalculate();
		     EXPECT_EQ(t.Shown(r, 11), ">");
		     EXPECT_EQ(t.Shown(r, 19), "...N.G");
	     }},
	    {"no live load on a prestressed slab: 200 mm, said and checked",
	     [](T& t) {
		     t.pBridge->m_nQtyTendon = 2;
		     t.pBridge->m_nDeckReport = 1;
		     rec::LengthLoad(t.pCalc, 0) = 0.0;
		     rec::ThickSlab(t.pCalc, 0) = 200.0;
	     },
	     [](T& t) {
		     EXPECT_TRUE(
		         t.Shows("· 활하중이 없으므로 차도부 바닥판 최소두께 200mm 이상을 사용한다. (☞ 도.설.기 4.7.4.1)"));
		     EXPECT_EQ(t.CountContaining("220mm"), 0);
		     EXPECT_NEAR(t.Num("MINTHICK"), 200.0, 1e-9);
		     int r = 0, c = 0;
		     T::ParseCell(t.Ref("MINTHICK"), r, c);
		     EXPECT_EQ(t.Shown(r, 11), "=");
		     EXPECT_EQ(t.Shown(r, 19), "...O.K");
	     }},
	    {"no live load and no thickness laid out for the part: the part's own, never 0",
	     [](T& t) {
		     rec::LengthLoad(t.pCalc, 0) = 0.0;
		     rec::ThickSlab(t.pCalc, 0) = 0.0;
		     t.source.dSlabThick = 245.0;
	     },
	     [](T& t) {
		     EXPECT_NEAR(t.Num("USETHICK"), 245.0, 1e-9);
		     EXPECT_TRUE(t.Shows("mm 사용"));
	     }},
	    {"no thickness at all: the row says so",
	     [](T& t) {
		     rec::Walkway(t.pCalc, 0) = 1;
		     rec::ThickSlab(t.pCalc, 0) = 0.0;
		     t.source.dSlabThick = 0.0;
	     },
	     [](T& t) { EXPECT_TRUE(t.Shows("mm 사용  ← 바닥판 두께 입력 없음")); }},
	    {"walkway strip: the 140 mm sentence, the used thickness and its check against 140 mm",
	     [](T& t) {
		     rec::Walkway(t.pCalc, 0) = 1;
		     rec::ThickSlab(t.pCalc, 0) = 240.0;
	     },
	     [](T& t) {
		     EXPECT_TRUE(t.Shows("· 보도부 바닥판의 최소 두께는 140 mm를 표준으로 한다."));
		     EXPECT_FALSE(t.Has("CALTHICK"));
		     EXPECT_NEAR(t.Num("USETHICK"), 240.0, 1e-9);
		     EXPECT_NEAR(t.Num("MINTHICK"), 140.0, 1e-9);
		     int r = 0, c = 0;
		     T::ParseCell(t.Ref("MINTHICK"), r, c);
		     EXPECT_EQ(t.Shown(r, 19), "...O.K");
		     t.xl.SetXL(t.Ref("USETHICK").c_str(), "130", 0);
		     t.xl.Recalculate();
		     EXPECT_EQ(t.Shown(r, 11), ">");
		     EXPECT_EQ(t.Shown(r, 19), "...N.G");
	     }},
	    {"tendon points of a switched-off layout: a reinforced slab, 220 mm and its section check",
	     [](T& t) {
		     t.pBridge->m_nQtyTendon = 2;
		     t.pBridge->m_nDeckReport = 0;
	     },
	     [](T& t) {
		     EXPECT_FALSE(t.Shows("(80×L + 230) × 0.9"));
		     EXPECT_NE(t.Formula("MINTHICK").find(",220)"), std::string::npos);
		     EXPECT_EQ(t.CountContaining("Prestress를 도입한 경우"), 0);
		     EXPECT_EQ(t.CountContaining("단 면 검 토"), 1);
	     }},
	    {"a prestressed slab: 0.9 formulas, 200 mm, two notes, end design and no section check",
	     [](T& t) {
		     t.pBridge->m_nQtyTendon = 2;
		     t.pBridge->m_nDeckReport = 1;
	     },
	     [](T& t) {
		     EXPECT_TRUE(t.Shows("(80×L + 230) × 0.9"));
		     EXPECT_NE(t.Formula("MINTHICK").find(",200)"), std::string::npos);
		     EXPECT_TRUE(t.Shows("· 최소두께 계산값과 200 mm 중에서 큰값을 사용한다. (☞ 도.설.기 4.7.4.1)"));
		     EXPECT_EQ(t.CountContaining("Prestress를 도입한 경우"), 1);
		     EXPECT_TRUE(t.Shows("마) 캔틸레버판 단부설계"));
		     EXPECT_TRUE(t.Shows("바) 바닥판의 최소두께 검토"));
		     EXPECT_EQ(t.CountContaining("단 면 검 토"), 0);
	     }},
	};
	for (const ItemCase& c : cases)
		RunCase(c);
}

TEST_F(CantileverSheetTest, EndDesignAndSectionCheckFollowTheLoadItems)
{
	MakeSampleBridge();
	Write(0);
	EXPECT_TRUE(Shows("마) 캔틸레버판 단부설계"));
	EXPECT_TRUE(Shows("             P346 을 적용하여 켄틸레버판의 사하중에 대한 지간을 배치범위로 적용한다."));
	EXPECT_TRUE(Shows("바) 바닥판의 최소두께 검토"));
	EXPECT_TRUE(Shows("사) 단 면 검 토"));
}

// ---- the ultimate-check sheet of a turnover-girder bridge -------------------------------

TEST_F(CantileverSheetTest, TurnoverGirderBridgeRepeatsTheCombinationsOnTheUltimateSheet)
{
	MakeTUBridge();
	ASSERT_FALSE(pBridge->IsPlateGir());
	ASSERT_TRUE(pBridge->IsTUGir());
	Write(1);
	Write(0);
	EXPECT_EQ(std::string(xl.GetSheetName()), "3.2 우측 캔틸레버부");
	EXPECT_EQ(pCell->m_bUseSheetRef, 0);
	const long nLeft = pFloor->m_nCantileverUltimateRow[0];
	const long nRight = pFloor->m_nCantileverUltimateRow[1];
	// Both sides are roadways with the same items, so their blocks are as
	// long, and the rows removed under the left block are put back above
	// row 180, where the right block starts.
	EXPECT_EQ(nLeft - 77, nRight - 180);
	ASSERT_TRUE(xl.SetActiveSheet("3.7 극한하중에 대한 단면검토"));
	if (nLeft == 77)
		return;  // no combination block is written yet
	EXPECT_EQ(nLeft, 93);
	EXPECT_EQ(nRight, 196);
	const int nSheet = xl.GetActiveSheetIndex();
	auto formulaAt = [&](int r, int c) { return xl.GetBook()->GetFormulaText(nSheet, r - 1, c - 1); };
	EXPECT_NE(formulaAt(79, 6).find("'3.1 좌측 캔틸레버부'!"), std::string::npos) << formulaAt(79, 6);
	EXPECT_NE(formulaAt(182, 6).find("'3.2 우측 캔틸레버부'!"), std::string::npos) << formulaAt(182, 6);
	// Below the left block the template's own rows follow, moved up with it,
	// then the rows put back: the right block's heading stays at row 178.
	EXPECT_EQ(xl.GetBook()->GetDisplayText(nSheet, nLeft + 3 - 1, 2), "(2) 극한강도 검토");
	EXPECT_EQ(xl.GetBook()->GetDisplayText(nSheet, 178 - 1, 1), "다. 우측 캔틸레버부");
	for (int r = nLeft + 72; r < 178; ++r)
		for (int c = 1; c <= 30; ++c)
			EXPECT_EQ(xl.GetBook()->GetSheet(nSheet).FindCell(r - 1, c - 1) == nullptr ||
			              xl.GetBook()->GetSheet(nSheet).FindCell(r - 1, c - 1)->m_Value.IsEmpty(),
			          true)
			    << "row " << r << " column " << c;
}

TEST_F(CantileverSheetTest, ABookWithoutTheUltimateSheetIsLeftAsItIs)
{
	velmo_test::BuildBridge(dm);
	pBridge = dm.GetBridge();
	pCalc = dm.GetCalcData();
	pBridge->m_nQtyTendon = 0;
	pStd = std::make_unique<CVelmoOutCalcStd>(&dm, nullptr, nullptr);
	pFloor = pStd->GetDesignFloor();
	pCell = pStd->GetVelmoOutCalcXL();
	pFloor->SetDeckMaps(&source);
	ASSERT_TRUE(xl.NewXL());
	pFloor->m_pXL = &xl;
	Write(1);
	EXPECT_EQ(pFloor->m_nCantileverUltimateRow[0], 0);
	EXPECT_EQ(std::string(xl.GetSheetName()), "3.1 좌측 캔틸레버부");
	EXPECT_EQ(pCell->m_bUseSheetRef, 0);
}

TEST_F(CantileverSheetTest, ANullBookWritesNothingAndReadsTheData)
{
	MakeSampleBridge();
	pFloor->m_pXL = nullptr;
	pFloor->WriteCantilever(1);
	EXPECT_EQ(pFloor->m_nBarrierInnerLengthNo, 2);
	EXPECT_EQ(pFloor->m_sLengthKeys.GetSize(), 5);
	EXPECT_EQ(pFloor->m_sHeightKeys.GetSize(), 5);
}
}  // namespace deck_cantilever
