// The distribution rebar sheet of the three slab regions, and the slab end at
// the expansion joint and the anchorage-zone reinforcement filled into their
// template sheets, on the turnover-girder fixture bridge; then the template
// sheets of the prestressed slab read on their own.
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/deckdesign/DeckMapSource.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/bridge/PlateBxFinder.h>
#include <VelmoData/crossmember/PlateCrossBeam.h>
#include <VelmoData/crossmember/Section.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/bridge/tests/BridgeFixture.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace deck_prestress
{
namespace
{
namespace rec = deck_record;

// The slab end's design with a chosen thickness at the joint.
class CJointSource : public CDeckMapSource
{
public:
	void ExpansionJoint(CCalcFloor&, DeckMap& map) const override
	{
		map["ThickSlab"] = 250.0;
		map["LengthArm"] = 420.0;
		map["D"] = 180.0;
		map["Cover"] = 60.0;
	}
};

class PrestressSheetBook : public ::testing::Test
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::BuildBridge(dm);
		pBridge = dm.GetBridge();
		pCalc = dm.GetCalcData();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, nullptr, nullptr);
		pFloor = pStd->GetDesignFloor();
		pFloor->SetDeckMaps(&source);
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", "")) << (const char*)xl.GetLastError();
		pFloor->m_pXL = &xl;
	}
	void Prepare(const char* szTemplate, const char* szName)
	{
		ASSERT_TRUE(xl.SetActiveSheet(szTemplate));
		ASSERT_TRUE(xl.SheetMoveCopy(0, 0, szName));
	}
	std::string Shown(const char* szCell) { return std::string((const char*)xl.GetXL(szCell)); }
	double Num(const char* szCell)
	{
		const int nSheet = xl.GetActiveSheetIndex();
		int r = 0, c = 0;
		std::string s(szCell);
		size_t i = 0;
		for (; i < s.size() && s[i] >= 'A' && s[i] <= 'Z'; ++i)
			c = c * 26 + (s[i] - 'A' + 1);
		r = std::atoi(s.c_str() + i);
		const CXLValue v = xl.GetBook()->GetValue(nSheet, r - 1, c - 1);
		EXPECT_TRUE(v.IsNumber()) << szCell << " shows " << Shown(szCell);
		return v.m_dNumber;
	}
	std::string Ref(const char* szKey) { return std::string((const char*)pFloor->m_pXLCell->GetCellRef(szKey)); }

	CDataManage dm;
	CDararIzidurApp* pBridge = nullptr;
	CCalcData* pCalc = nullptr;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLDesignFloor* pFloor = nullptr;
	CJointSource source;
	CXLControl xl;
};

// ---- distribution rebar ----------------------------------------------------------------

TEST_F(PrestressSheetBook, DistributionRebarByRegion)
{
	// The central slab: span 2500, the left cantilever 4000, the right 0.
	const double dSpan[3] = {4000.0, 0.0, 2500.0};
	for (long n = 0; n < 3; ++n)
	{
		rec::Span(pCalc, n) = dSpan[n];
		rec::WidthUnit(pCalc, n) = 1000.0;
		rec::ThickSlab(pCalc, n) = 240.0;
		rec::AsReq(pCalc, n) = 500.0;
		rec::BarText(pCalc, n, rec::kDistGen) = "13";
		rec::DistSpacing(pCalc, n) = 250.0;
		rec::BarText(pCalc, n, rec::kDistEnd) = "16";
		rec::EndDistSpacing(pCalc, n) = 125.0;
	}
	ASSERT_TRUE(xl.AddSheet());
	ASSERT_TRUE(xl.SetSheetName("3.8 바닥판 배력 철근량산정"));
	pFloor->WriteDistributionRebar("3.8 바닥판 배력 철근량산정");
	xl.Recalculate();
	EXPECT_EQ(pFloor->m_nRow, 56);
	EXPECT_EQ(Shown("A1"), "3.8 바닥판 배력 철근량산정");

	// Rows of each region from its first row r: RATE at O(r+6), the
	// comparison at R(r+6), the distribution at O(r+7), shrinkage at
	// R(r+9), the provided bar at U(r+12), its check at Z(r+13).
	struct Region
	{
		long r;
		const char* szRate;
		const char* szSign;
		double dRate;
		const char* szHead;
		const char* szFace;
	};
	const Region regions[] = {
	    {3, "76", ">", 0.67, "가. 슬래브 중앙부", "하연 :"},
	    {18, "60", "<", 0.60, "나. 좌측 캔틸레버부", "상연 :"},
	};
	for (const Region& g : regions)
	{
		SCOPED_TRACE(g.r);
		auto cell = [&](const char* col, long k) { return std::string(col) + std::to_string(g.r + k); };
		EXPECT_EQ(Shown(cell("B", 0).c_str()), g.szHead);
		EXPECT_EQ(Shown(cell("O", 6).c_str()), g.szRate);
		EXPECT_EQ(Shown(cell("R", 6).c_str()), g.szSign);
		EXPECT_NEAR(Num(cell("O", 7).c_str()), 500.0 * g.dRate, 1e-6);
		EXPECT_NEAR(Num(cell("R", 9).c_str()), 480.0, 1e-9);
		EXPECT_NEAR(Num(cell("U", 12).c_str()), 506.8, 1e-9);
		EXPECT_EQ(Shown(cell("H", 12).c_str()), g.szFace);
		EXPECT_EQ(Shown(cell("Z", 13).c_str()), "... O.K");
	}
	// The left cantilever's end zone: twice the requirement (2 × 480 = 960)
	// against the general H13 at 250 and the end H16 at 125 laid between
	// them (506.8 + 1588.8), in the copied rows.
	EXPECT_EQ(Shown("C32"), "4) 단부 사용철근량");
	EXPECT_NEAR(Num("N33"), 2.0 * 480.0, 1e-6);
	EXPECT_NEAR(Num("U34"), 198.6 * 1000.0 / 125.0, 1e-9);
	EXPECT_NEAR(Num("U35"), 506.8 + 198.6 * 1000.0 / 125.0, 1e-9);
	EXPECT_EQ(Shown("E35"), "일반부 포함 합계 :");
	EXPECT_EQ(Shown("H34"), "");
	EXPECT_EQ(Shown("Z35"), "... O.K");
	// The centre has no end zone: the left cantilever begins at row 18.
	EXPECT_NE(Shown("C17"), "4) 단부 사용철근량");
	// A span of 0 (the right region, from row 37): no percentage and no
	// division error; the row names the missing span and both checks fail.
	EXPECT_EQ(Num("O43"), 0.0);
	EXPECT_EQ(Shown("W43"), "← 지간 L 입력 없음");
	EXPECT_EQ(Shown("Z50"), "... N.G");
	EXPECT_EQ(Shown("Z54"), "... N.G");
	EXPECT_EQ(Shown("W6"), "");

	// Distribution bars not chosen (spacing 0) in the centre and in the left
	// end zone: areas 0, the rows name the missing spacing, the checks fail;
	// the left general bar keeps its pass and the copied row loses the note.
	rec::DistSpacing(pCalc, 2) = 0.0;
	rec::EndDistSpacing(pCalc, 0) = 0.0;
	rec::DistSpacing(pCalc, 1) = 0.0;
	ASSERT_TRUE(xl.AddSheet());
	ASSERT_TRUE(xl.SetSheetName("3.9 바닥판 배력 철근량산정"));
	pFloor->WriteDistributionRebar("3.9 바닥판 배력 철근량산정");
	xl.Recalculate();
	EXPECT_EQ(Num("U15"), 0.0);
	EXPECT_EQ(Shown("Z15"), CXLDesignFloor::kMissingSpacing);
	EXPECT_EQ(Shown("Z16"), "... N.G");
	EXPECT_EQ(Shown("Z30"), "");
	EXPECT_EQ(Shown("Z31"), "... O.K");
	EXPECT_EQ(Num("U34"), 0.0);
	EXPECT_EQ(Shown("Z34"), CXLDesignFloor::kMissingSpacing);
	EXPECT_EQ(Shown("Z35"), "... N.G");
	// The right general bar's note is copied down, the end bar has its spacing.
	EXPECT_EQ(Shown("Z49"), CXLDesignFloor::kMissingSpacing);
	EXPECT_EQ(Shown("Z53"), "");

	// The end zone holds the general bars as well: an end bar H13 at 250
	// (506.8) alone is short of 960, with the general H13 at 250 it passes;
	// without the general bars it fails.
	struct EndCase
	{
		double dGeneral;  // spacing of the general bar, 0: none
		const char* szVerdict;
	};
	const EndCase ends[] = {{250.0, "... O.K"}, {0.0, "... N.G"}};
	int nSheet = 10;
	for (const EndCase& k : ends)
	{
		SCOPED_TRACE(k.dGeneral);
		rec::DistSpacing(pCalc, 0) = k.dGeneral;
		rec::BarText(pCalc, 0, rec::kDistEnd) = "13";
		rec::EndDistSpacing(pCalc, 0) = 250.0;
		const std::string strName = "3." + std::to_string(nSheet++) + " 바닥판 배력 철근량산정";
		ASSERT_TRUE(xl.AddSheet());
		ASSERT_TRUE(xl.SetSheetName(strName.c_str()));
		pFloor->WriteDistributionRebar(strName.c_str());
		xl.Recalculate();
		EXPECT_NEAR(Num("N33"), 960.0, 1e-6);
		EXPECT_NEAR(Num("U34"), 506.8, 1e-9);
		EXPECT_EQ(Shown("Z35"), k.szVerdict);
	}
}

// ---- slab end at the expansion joint -----------------------------------------------

// A percentage that shows as the limit (120/√3.22 = 66.873, shown 67)
// reads "=" between the two 67 %, not "<".
TEST_F(PrestressSheetBook, DistributionPercentAtTheLimitReadsEqual)
{
	const double dSpan[3] = {4000.0, 4000.0, 3220.0};
	for (long n = 0; n < 3; ++n)
	{
		rec::Span(pCalc, n) = dSpan[n];
		rec::WidthUnit(pCalc, n) = 1000.0;
		rec::ThickSlab(pCalc, n) = 240.0;
		rec::AsReq(pCalc, n) = 500.0;
		rec::BarText(pCalc, n, rec::kDistGen) = "13";
		rec::DistSpacing(pCalc, n) = 250.0;
		rec::BarText(pCalc, n, rec::kDistEnd) = "16";
		rec::EndDistSpacing(pCalc, n) = 125.0;
	}
	ASSERT_TRUE(xl.AddSheet());
	ASSERT_TRUE(xl.SetSheetName("3.8 바닥판 배력 철근량산정"));
	pFloor->WriteDistributionRebar("3.8 바닥판 배력 철근량산정");
	xl.Recalculate();
	EXPECT_EQ(Shown("O9"), "67");
	EXPECT_EQ(Shown("R9"), "=");
	EXPECT_NEAR(Num("O10"), 500.0 * 1.2 / std::sqrt(3.22), 1e-6);
	EXPECT_EQ(Shown("R24"), "<");
}

TEST_F(PrestressSheetBook, ExpansionJointInputCells)
{
	pCalc->m_dUnitWeight[2] = 2.5e-5;
	rec::LengthLoad(pCalc, 2) = 30000.0;
	CDataManage::GetGlobalOption()->SetSttExpansionJointHeight(150.0);
	Prepare("3.6 지점캔틸레버부(신축이음부)", "3.5 지점캔틸레버부(신축이음부)");
	pFloor->WriteExpansionJointCantilever();
	xl.Recalculate();
	EXPECT_EQ(pFloor->m_nRow, 22);
	EXPECT_EQ(Num("Y3"), 150.0);
	EXPECT_EQ(Num("Y5"), 100.0);
	EXPECT_EQ(Shown("T4"), "25.0");
	EXPECT_EQ(Num("N7"), 30.0);
	EXPECT_EQ(Num("AD12"), 420.0);
	EXPECT_EQ(Num("Q21"), pCalc->m_dFck);
	EXPECT_EQ(Shown("AI22"), "0.80");
	// The template's impact factor from the span.
	EXPECT_NEAR(Num("N8"), 15.0 / 70.0, 1e-12);
}

// The design of the slab end: the bridge's own rear-wheel load, the bending
// factor (not the shear factor) in the flexure, the moment per metre whatever
// width the section is designed for.
TEST_F(PrestressSheetBook, ExpansionJointFlexureTakesTheBendingFactorAndTheBridgesWheel)
{
	rec::LengthLoad(pCalc, 2) = 30000.0;
	rec::PhiBending(pCalc) = 0.85;
	rec::PhiShear(pCalc) = 0.80;
	const double Pr = rec::WheelLoadDB(pCalc) * 0.001;
	ASSERT_GT(Pr, 0.0);
	Prepare("3.6 지점캔틸레버부(신축이음부)", "3.5 지점캔틸레버부(신축이음부)");
	struct Case
	{
		double dWidth, dFck;
	};
	for (const Case& c : {Case{1000.0, 27.0}, Case{500.0, 27.0}})
	{
		SCOPED_TRACE(c.dWidth);
		rec::WidthUnit(pCalc, 2) = c.dWidth;
		pCalc->m_dFck = c.dFck;
		pFloor->WriteExpansionJointCantilever();
		xl.Recalculate();
		EXPECT_EQ(pFloor->m_nRow, 22);
		EXPECT_NEAR(Num("AD16"), Pr, 1e-9);
		EXPECT_NEAR(Num("AI23"), 0.85, 1e-12);
		const double d = 180.0, X = 420.0, i = std::min(15.0 / 70.0, 0.3);
		const double E = 0.35 * (X - 100.0) / 1000.0 + 0.98;
		const double P = Num("T4") * Num("Y5") / 1000.0 * X / 1000.0;
		const double Mu = 1.3 * P * X / 1000.0 / 2.0 + 2.15 * (X - 100.0) / 1000.0 * Pr * (1.0 + i) / E;
		EXPECT_NEAR(Num("AD18"), Mu, 1e-9);
		EXPECT_NEAR(Num("Q24"), Mu * 1e6 / (0.85 * 1000.0 * d * d), 1e-9);
		if (c.dFck > 0.0)
		{
			const double rho = Num("Q25");
			EXPECT_GT(rho, 0.0);
			EXPECT_NEAR(Num("Q26"), rho * c.dWidth * d, 1e-6);
		}
		// The shear factor stays the one of the design settings.
		EXPECT_EQ(Shown("AI22"), "0.80");
	}
}

// The slab end rests on the end cross beam's flange; a first cross-beam
// point with a vertical bracing only has no such flange, and the girder's
// upper flange at its first support is taken.
TEST_F(PrestressSheetBook, ExpansionJointFlangeOfCrossBeamOrGirder)
{
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pBx, nullptr);
	CSection* pSec = pBx->GetSection();
	ASSERT_NE(pSec, nullptr);
	ASSERT_NE(pSec->GetCrossBeam(), nullptr);
	pSec->GetCrossBeam()->m_uM = 140.0;
	const double dGirderHalf = pGir->GetWidthFlangeUpper(pGir->GetBxOnJijum(0)) * 0.5;
	ASSERT_GT(dGirderHalf, 0.0);
	ASSERT_NE(dGirderHalf, 140.0);
	Prepare("3.6 지점캔틸레버부(신축이음부)", "3.5 지점캔틸레버부(신축이음부)");
	pFloor->WriteExpansionJointCantilever();
	xl.Recalculate();
	EXPECT_EQ(Num("AI12"), 140.0);

	pSec->SetenDetType(CSection::SECDET_VBRACING);
	ASSERT_EQ(pSec->GetCrossBeam(), nullptr);
	pFloor->WriteExpansionJointCantilever();
	xl.Recalculate();
	EXPECT_EQ(Num("AI12"), dGirderHalf);
}

// The slab end is designed on the end cross beam.  Where the first
// cross-beam point holds a vertical bracing only there is no such design:
// the sheet shows no slab thickness of -150 mm and no required area of 0,
// but says that the check was not made.
TEST_F(PrestressSheetBook, ExpansionJointWithoutEndCrossBeamSaysSo)
{
	pFloor->SetDeckMaps(nullptr);  // the slab end's own design
	CDataManage::GetGlobalOption()->SetSttExpansionJointHeight(150.0);
	Prepare("3.6 지점캔틸레버부(신축이음부)", "3.5 지점캔틸레버부(신축이음부)");
	pFloor->WriteExpansionJointCantilever();
	xl.Recalculate();
	EXPECT_GT(Num("Y5"), 0.0);
	EXPECT_GT(Num("F22"), 0.0);
	EXPECT_GT(Num("Q26"), 0.0);

	CPlateBxFinder finder(pBridge->GetGirder(0));
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pBx, nullptr);
	pBx->GetSection()->SetenDetType(CSection::SECDET_VBRACING);
	ASSERT_EQ(pBx->GetSection()->GetCrossBeam(), nullptr);
	pFloor->WriteExpansionJointCantilever();
	xl.Recalculate();
	EXPECT_EQ(pFloor->m_nRow, 22);
	EXPECT_EQ(Num("Y3"), 150.0);
	EXPECT_EQ(Shown("Y5"), "");
	EXPECT_EQ(Shown("AD12"), "");
	EXPECT_EQ(Shown("F22"), "");
	EXPECT_EQ(Shown("Q22"), "");
	EXPECT_EQ(Shown("Q26"), "단부 가로보 없음 (검토 생략)");
}

// ---- anchorage zone ------------------------------------------------------------------

TEST_F(PrestressSheetBook, AnchorageInputCellsWithDefaults)
{
	Prepare("3.10 정착부 보강 설계", "3.9 정착부 보강 설계");
	pFloor->WriteAnchorageReinforcement();
	xl.Recalculate();
	EXPECT_EQ(pFloor->m_nRow, 41);
	EXPECT_EQ(Num("N37"), 2.0);
	EXPECT_EQ(Num("N40"), 4.0);
	EXPECT_NEAR(Num("Y10"), 98.71, 1e-9);
	EXPECT_EQ(Shown("Y10"), "99");
	// The centre-part thickness: slab depth less the haunch.
	EXPECT_EQ(Num("Y4"), rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge));
	EXPECT_EQ(Num("Y9"), 1610.78);
}

// The checks of the anchorage zone: the bursting bars against the bursting
// force, the end tension bars against the edge tension; without the force's
// inputs there is nothing to pass, and the sheet says so rather than "O.K".
TEST_F(PrestressSheetBook, AnchorageBurstingCheckNeedsItsInputs)
{
	Prepare("3.10 정착부 보강 설계", "3.9 정착부 보강 설계");
	rec::AnchorText(pCalc, 2) = "16";
	rec::AnchorText(pCalc, 0) = "13";
	rec::AnchorPlateWidth(pCalc) = 150.0;
	rec::AnchorPlateHeight(pCalc) = 100.0;
	pCalc->m_dFy = 400.0;
	pFloor->WriteAnchorageReinforcement();
	xl.Recalculate();
	EXPECT_NEAR(Num("Q37"), 198.6 * 2.0, 1e-9);
	EXPECT_NEAR(Num("Q40"), 126.7 * 4.0, 1e-9);
	const double Ppu = 1.2 * 0.9 * 1610.78 * pCalc->m_Tendon.m_nStrandsPerSet * 98.71 / 1000.0;
	EXPECT_NEAR(Num("Y12"), Ppu, 1e-9);
	const double h = rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge);
	ASSERT_GT(h, 100.0);
	const double dReq = 0.25 * Ppu * (1.0 - 100.0 / h) * 1000.0 / (0.85 * 400.0);
	EXPECT_NEAR(Num("Y16"), dReq, 1e-9);
	// The bursting force is carried by the bursting bars alone; the end
	// tension bars carry the edge tension of at least 2 % of the force.
	EXPECT_NEAR(Num("Q42"), 126.7 * 4.0, 1e-9);
	EXPECT_EQ(Shown("Q43"), 126.7 * 4.0 >= dReq ? "O.K" : "N.G");
	const double dEdge = 0.02 * Ppu * 1000.0 / (0.85 * 400.0);
	EXPECT_NEAR(Num("Y20"), dEdge, 1e-9);
	EXPECT_EQ(Shown("Q44"), 198.6 * 2.0 >= dEdge ? "O.K" : "N.G");
	// Bursting bars too small for the force fail, whatever the end bars give.
	rec::AnchorText(pCalc, 0) = "";
	rec::AnchorText(pCalc, 2) = "35";
	pFloor->WriteAnchorageReinforcement();
	xl.Recalculate();
	EXPECT_EQ(Shown("Q43"), "N.G");
	EXPECT_EQ(Shown("Q44"), "O.K");
	rec::AnchorText(pCalc, 0) = "13";
	rec::AnchorText(pCalc, 2) = "16";

	struct Missing
	{
		const char* szWhat;
		std::function<void()> make;
	};
	const Missing cases[] = {
	    {"fy", [&] { pCalc->m_dFy = 0.0; }},
	    {"strands", [&] { pCalc->m_Tendon.m_nStrandsPerSet = 0; }},
	    {"strand area", [&] { pCalc->m_Tendon.m_dArea = 0.0; }},
	    {"fpy", [&] { pCalc->m_Tendon.m_dFpy = 0.0; }},
	    {"slab", [&] { pBridge->m_dSlab[1] = pBridge->m_dSlab[3]; }},
	};
	for (const Missing& m : cases)
	{
		SCOPED_TRACE(m.szWhat);
		const double dFy = pCalc->m_dFy, dArea = pCalc->m_Tendon.m_dArea, dFpy = pCalc->m_Tendon.m_dFpy;
		const double dSlab = pBridge->m_dSlab[1];
		const int nStrands = pCalc->m_Tendon.m_nStrandsPerSet;
		m.make();
		pFloor->WriteAnchorageReinforcement();
		xl.Recalculate();
		for (const char* szCell : {"Q43", "Q44"})
		{
			EXPECT_NE(Shown(szCell), "O.K") << szCell;
			EXPECT_NE(Shown(szCell).find("입력 없음"), std::string::npos) << szCell << " " << Shown(szCell);
		}
		pCalc->m_dFy = dFy;
		pCalc->m_Tendon.m_dArea = dArea;
		pCalc->m_Tendon.m_dFpy = dFpy;
		pBridge->m_dSlab[1] = dSlab;
		pCalc->m_Tendon.m_nStrandsPerSet = nStrands;
	}
}

// A template sheet missing from the book: the writers write nothing.
TEST_F(PrestressSheetBook, WritersLeaveOtherSheetsAlone)
{
	ASSERT_TRUE(xl.AddSheet());
	ASSERT_TRUE(xl.SetSheetName("other"));
	pFloor->WriteExpansionJointCantilever();
	pFloor->WriteAnchorageReinforcement();
	xl.Recalculate();
	EXPECT_EQ(Shown("Y3"), "");
	EXPECT_EQ(Shown("N37"), "");
}

// ---- the template sheets -----------------------------------------------------------------

// The cells and rows the writers fill, read back from the template itself:
// a template change that moves one of them fails here.
TEST(PrestressTemplate, CellsTheWritersRelyOn)
{
	report_test::TestApp();
	CXLControl xl;
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", ""));
	CXLBook* pBook = xl.GetBook();
	auto formula = [&](const char* sheet, int r, int c) {
		return pBook->GetFormulaText(pBook->FindSheet(sheet), r - 1, c - 1);
	};
	auto text = [&](const char* sheet, int r, int c) {
		return pBook->GetDisplayText(pBook->FindSheet(sheet), r - 1, c - 1);
	};
	const char* loss = "3.4 프리스트레스의 손실";
	ASSERT_GE(pBook->FindSheet(loss), 0);
	// Each block: the slip length at F(B+26), the variant rows from B+27, the
	// section's slip loss at T(B+36) and Ep of the central block at O55.
	for (int B : {30, 113, 196})
	{
		SCOPED_TRACE(B);
		EXPECT_NE(formula(loss, B + 26, 6).find("SQRT"), std::string::npos);
		EXPECT_NE(text(loss, B + 27, 3).find("lset ≥ L"), std::string::npos);
		EXPECT_EQ(formula(loss, B + 36, 20), "=F" + std::to_string(B + 31));
		if (B != 30)
		{
			EXPECT_EQ(formula(loss, B + 25, 15), "=O55");
		}
	}
	// The stress part: Pe at K(r+48), Pe·e at Q(r+49) for the left
	// cantilever, K(r+75) and Q(r+76) for the right.
	for (int r : {273 + 48, 273 + 75})
	{
		EXPECT_FALSE(formula(loss, r, 11).empty()) << r;
		EXPECT_FALSE(formula(loss, r + 1, 17).empty()) << r;
	}

	const char* ult = "3.7 극한하중에 대한 단면검토";
	ASSERT_GE(pBook->FindSheet(ult), 0);
	// The combination blocks' free rows.
	for (int r : {5, 17, 77, 98, 180, 201})
		for (int c = 1; c <= 30; ++c)
			EXPECT_EQ(pBook->GetSheet(pBook->FindSheet(ult)).FindCell(r - 1, c - 1), nullptr) << r << "," << c;
	// The checks beside the design moments: centre B+35 (B = 25), left and
	// right base + 40 (bases 99 and 202).
	for (int r : {60, 139, 242})
		EXPECT_NE(formula(ult, r + 1, 17).find("O.K"), std::string::npos) << r;
	EXPECT_EQ(text(ult, 75, 2), "나. 좌측 캔틸레버부");
	EXPECT_EQ(text(ult, 178, 2), "다. 우측 캔틸레버부");

	EXPECT_EQ(formula("3.6 지점캔틸레버부(신축이음부)", 8, 14), "=MIN(15/(40+N7),0.3)");
	EXPECT_FALSE(formula("3.10 정착부 보강 설계", 37, 17).empty());
	EXPECT_FALSE(formula("3.10 정착부 보강 설계", 40, 17).empty());
}

}  // namespace
}  // namespace deck_prestress
