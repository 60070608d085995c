// The reaction and bearing sheet over a frame model of supported joints,
// and the warping torsion sheet over the sample bridge's frame model.

#include "VelmoOutCalc/checklist/tests/CheckListFloorFixture.h"
#include "VelmoOutCalc/checklist/SectionSheetCells.h"
#include "VelmoOutCalc/report/tests/NumberWidths.h"

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/tests/StressFixture.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <Kelvo/Joint.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLSheet.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/Shoe.h>
#include <VelmoData/girder/PlateGirderApp.h>

namespace checklist_floor
{

// A frame model 0 of nGirders girders: per support a girder joint (kind 1)
// and the bearing joint below it (kind 5, supported), girder after girder;
// nExtra more bearing joints on the last girder.  Empty result sets.
void MakeSupportModel(CVelmoCalcStd& calc, long nGirders, long nSupports, long nExtra = 0)
{
	calc.MakeModelingFemData(5);
	CFEMManage* pFEM = calc.GetModelingFemData(0);
	WORD n = 0;
	for (long g = 0; g < nGirders; ++g)
	{
		const long nBearings = nSupports + (g == nGirders - 1 ? nExtra : 0);
		for (long s = 0; s < nBearings; ++s)
		{
			CJoint* pGirder = pFEM->AddJoint(n, 10.0 * s, 3.0 * g, 0.0);
			pGirder->m_nIdx = n++;
			pGirder->m_nKind = 1;
			pGirder->m_nGirder = g;
			CJoint* pBearing = pFEM->AddJoint(n, 10.0 * s, 3.0 * g, -1.0);
			pBearing->m_nIdx = n++;
			pBearing->m_nKind = 5;
			pBearing->m_nGirder = g;
		}
	}
	for (long k = 0; k < 5; ++k)
		if (calc.GetModelingResult(k))
			calc.GetModelingResult(k)->MakeJointResult(pFEM->GetJointSize());
}

// The reaction of a joint in result set nSet, numbered slot nSlot (-1 the
// base load case), as the frame analysis keeps it.
void SetReaction(CVelmoCalcStd& calc, long nSet, int nSlot, long nJoint, double d)
{
	calc.GetModelingResult(nSet)->GetJointResult(nJoint)->m_vValue[nSlot < 0 ? 0 : 3 + nSlot][CJointResult::kReaction].z = d;
}

class CheckListReaction : public FloorBook
{
protected:
	void SetUp() override
	{
		FloorBook::SetUp();
		// Two spans: supports A1, P1, A2.
		Bridge()->m_nQtyJigan = 2;
		Bridge()->m_strJijumName[0] = "A1";
		Bridge()->m_strJijumName[1] = "P1";
		Bridge()->m_strJijumName[2] = "A2";
		dm.GetCalcData()->SetFrameResultFlag(0, 1);
	}
};

TEST_F(CheckListReaction, OneTablePerGirderWithARowPerSupportedJoint)
{
	MakeSupportModel(*calc, 4, 3);
	SetReaction(*calc, 0, -1, 1, 210.25);  // steel, girder 1 at A1
	SetReaction(*calc, 0, 11, 1, -12.5);   // the total minimum: uplift
	SetReaction(*calc, 3, 4, 3, 88.0);     // live load maximum at P1
	Bridge()->GetGirder(0)->GetShoeByJijumNo(0)->SetTon(150);
	pFloor->WriteReactionCheck();

	EXPECT_EQ(Cell("A", 2), "2.부반력의 발생여부 및 사용 SHOE의 적정성 검토");
	for (int g = 0; g < 4; ++g)
	{
		const long r = FindRow("B", "<< 거더 - " + std::to_string(g + 1) + " >>");
		ASSERT_GT(r, 0) << g;
		EXPECT_EQ(Cell("B", r + 1), "지점");
		EXPECT_EQ(Cell("F", r + 1), "합성전 고정하중");
		EXPECT_EQ(Cell("J", r + 2), "CONCRETE");
		EXPECT_EQ(Cell("AP", r + 2), "SHOE");
		EXPECT_EQ(Cell("B", r + 3), "A1");
		EXPECT_EQ(Cell("B", r + 5), "A2");
		EXPECT_EQ(Cell("B", r + 6), "");  // the empty row after three data rows
		// Joints counted from 1: the bearing joints of girder g.
		EXPECT_EQ(Cell("D", r + 3), std::to_string(g * 6 + 2));
	}
	const long r = FindRow("B", "<< 거더 - 1 >>") + 3;
	EXPECT_EQ(Cell("F", r), "210.250");
	EXPECT_EQ(Cell("AL", r), "-12.500");
	EXPECT_EQ(Cell("R", r + 1), "88.000");
	// The capacity class is in tonnes, printed in whole kN (150 t × 9.81 =
	// 1471.5, rounded down).
	EXPECT_EQ(Cell("AP", r), "1471");
}

// On the sheet of narrow columns a total of four digits shows two decimals
// and a bearing of 1500 tonnes its five digits over three columns.
// The tables stand in A..AZ of the sheet's 0.95-character columns (429 pt),
// which LibreOffice lays out a third wider (572 pt) than a portrait A4 page
// prints (523.3 pt, the sheet at 92 %): the sheet prints across, at full
// size in either.
TEST_F(CheckListReaction, TheSheetPrintsAcrossAtFullSize)
{
	MakeSupportModel(*calc, 4, 3);
	pFloor->WriteReactionCheck();
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	EXPECT_DOUBLE_EQ(report_test::UsedWidth(sheet), 52 * 8.25) << "A..AZ";
	EXPECT_TRUE(sheet.m_bLandscape);
	EXPECT_LE(report_test::ShownWidth(sheet), sheet.GetPrintWidth());
}

TEST_F(CheckListReaction, ReactionsAndBearingsShowInTheirBlocks)
{
	MakeSupportModel(*calc, 4, 3);
	SetReaction(*calc, 0, 10, 1, 2762.644);
	SetReaction(*calc, 0, 11, 1, -1836.731);
	SetReaction(*calc, 3, 4, 1, 512.25);
	Bridge()->GetGirder(0)->GetShoeByJijumNo(0)->SetTon(1500);
	pFloor->WriteReactionCheck();
	EXPECT_EQ(number_widths::NumbersThatDoNotShow(xl), std::vector<std::string>{});
	const long r = FindRow("B", "<< 거더 - 1 >>") + 3;
	EXPECT_EQ(Cell("AH", r), "2762.64");
	EXPECT_EQ(Cell("AL", r), "-1836.73");
	EXPECT_EQ(Cell("R", r), "512.250");
	EXPECT_EQ(Cell("AP", r), "14715");
	EXPECT_TRUE(report_test::IsMerged(xl, (int)r - 1, 41, (int)r - 1, 43));  // AP..AR
	EXPECT_EQ(Cell("AP", r - 1), "SHOE");
}

// Each bearing row judges its bearing: the largest total reaction against
// the capacity in kN (tonnes × g, 1 tf = 9.81 kN with the project's g), and
// a negative smallest total as uplift.
TEST_F(CheckListReaction, EachBearingIsJudgedAgainstItsCapacityAndForUplift)
{
	struct Case
	{
		double dMax, dMin;
		long nTon;
		const char* szVerdict;
		const char* szReason;
	};
	const Case kCases[] = {
	    {2756.6, 812.0, 200, "N.G", "용량부족"},       // the sample's piers: 2756.6 kN on a 1962 kN bearing
	    {1962.0, 812.0, 200, "O.K", ""},               // exactly the capacity, 200 t × 9.81
	    {1990.0, 812.0, 200, "N.G", "용량부족"},       // within ten times the class, beyond what 200 t carries
	    {1500.0, -12.5, 200, "N.G", "부반력"},         // the bearing lifts off
	    {2100.0, -12.5, 200, "N.G", "용량부족,부반력"},
	    {1500.0, 0.0, 0, "N.G", "용량 미입력"},        // no capacity: never judged against 0
	};
	// The cases bearing by bearing: girder i / 3, support i % 3.
	const long nCases = (long)std::size(kCases);
	MakeSupportModel(*calc, 4, 3);
	for (long i = 0; i < nCases; ++i)
	{
		const long nJoint = (i / 3) * 6 + (i % 3) * 2 + 1;
		SetReaction(*calc, 0, 10, nJoint, kCases[i].dMax);
		SetReaction(*calc, 0, 11, nJoint, kCases[i].dMin);
		Bridge()->GetGirder(i / 3)->GetShoeByJijumNo(i % 3)->SetTon(kCases[i].nTon);
	}
	pFloor->WriteReactionCheck();
	for (long i = 0; i < nCases; ++i)
	{
		const Case& k = kCases[i];
		const long r = FindRow("B", "<< 거더 - " + std::to_string(i / 3 + 1) + " >>");
		ASSERT_GT(r, 0) << i;
		EXPECT_EQ(Cell("AS", r + 1), "판 정");
		EXPECT_EQ(Cell("AV", r + 1), "비 고");
		EXPECT_EQ(Cell("AS", r + 3 + i % 3), k.szVerdict) << k.dMax << " " << k.dMin << " " << k.nTon;
		EXPECT_EQ(Cell("AV", r + 3 + i % 3), k.szReason) << k.dMax << " " << k.dMin << " " << k.nTon;
	}
}

TEST_F(CheckListReaction, SupportedJointsBeyondTheSupportsGetDashes)
{
	MakeSupportModel(*calc, 2, 3, 1);
	pFloor->WriteReactionCheck();
	const long r = FindRow("B", "<< 거더 - 2 >>") + 3;
	EXPECT_EQ(Cell("B", r + 2), "A2");
	EXPECT_EQ(Cell("B", r + 3), "-");
	EXPECT_EQ(Cell("AP", r + 3), "-");
	EXPECT_EQ(Cell("AS", r + 3), "-");
	EXPECT_EQ(Cell("AV", r + 3), "SHOE 없음");
	EXPECT_EQ(Cell("F", r + 3), "0.000");
}

TEST_F(CheckListReaction, NoFrameModelGivesHeadingsOnly)
{
	pFloor->WriteReactionCheck();
	const long r = FindRow("B", "<< 거더 - 4 >>");
	ASSERT_GT(r, 0);
	EXPECT_EQ(Cell("B", r + 3), "");
}

// Without the frame analysis results the reactions would all read 0, as
// if no bearing lifted: the sheet says the results are missing instead.
TEST_F(CheckListReaction, WithoutAnalysisResultsTheSheetSaysSo)
{
	MakeSupportModel(*calc, 4, 3);
	dm.GetCalcData()->SetFrameResultFlag(0, 0);
	pFloor->WriteReactionCheck();
	EXPECT_EQ(Cell("B", 4), checklist_section_cells::kNoFrameResult);
	EXPECT_EQ(FindRow("B", "<< 거더 - 1 >>"), 0);
}

TEST(CheckListReactionTU, TurnoverGirderColumns)
{
	report_test::TestApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	velmo_test::GivePlates(dm);
	ASSERT_TRUE(dm.GetBridge()->IsTUGir());
	CVelmoCalcStd calc(&dm);
	CVelmoOutCalcStd outStd(&dm, &calc, nullptr);
	CXLControl xl;
	ASSERT_TRUE(xl.NewXL());
	CXLCheckListFloor* pFloor = outStd.GetXLCheckListFloor();
	pFloor->m_pXL = &xl;
	dm.GetCalcData()->SetFrameResultFlag(0, 1);
	MakeSupportModel(calc, 4, 4);
	SetReaction(calc, 1, 2, 1, 33.0);  // cross beams and deck
	SetReaction(calc, 1, 0, 1, 11.0);  // restraint concrete after turning
	// The positive-moment zones' restraint concrete on the steel section.
	calc.GetModelingResult(0)->GetJointResult(1)->m_vValue[1][CJointResult::kReaction].z = 7.0;
	dm.GetBridge()->GetGirder(0)->GetShoeByJijumNo(0)->SetTon(250);
	pFloor->WriteReactionCheck();

	auto cell = [&](const char* c, long r) { return std::string((LPCTSTR)xl.GetXL(checklist_cells::CellAt(c, r))); };
	const long r = 4;  // the first girder's heading
	ASSERT_EQ(cell("B", r), "<< 거더 - 1 >>");
	EXPECT_EQ(cell("W", r + 1), "합성후");
	EXPECT_EQ(cell("AA", r + 1), "활하중");
	EXPECT_EQ(cell("AQ", r + 1), "합 계");
	EXPECT_EQ(cell("J", r + 2), "구속콘자중");
	EXPECT_EQ(cell("N", r + 2), "180 터닝");
	EXPECT_EQ(cell("R", r + 2), "가로보바닥판");
	EXPECT_EQ(cell("AY", r + 2), "SHOE");
	EXPECT_EQ(cell("J", r + 3), "18.000");
	EXPECT_EQ(cell("R", r + 3), "33.000");
	EXPECT_EQ(cell("AY", r + 3), "2452");
	EXPECT_EQ(cell("BB", r + 1), "판 정");
	EXPECT_EQ(cell("BB", r + 3), "O.K");
	EXPECT_TRUE(report_test::IsMerged(xl, (int)r + 2, 17, (int)r + 2, 21));  // R..V
	// A..BI of the narrow columns (503 pt, 670 pt as LibreOffice lays them
	// out, which printed the sheet at 78 % on a portrait page) print across.
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	EXPECT_DOUBLE_EQ(report_test::UsedWidth(sheet), 61 * 8.25) << "A..BI";
	EXPECT_TRUE(sheet.m_bLandscape);
	EXPECT_LE(report_test::ShownWidth(sheet), sheet.GetPrintWidth());
}

// The turning stage's column: the reaction of "TURNING" on a one-span
// turnover girder, which the frame model turns over on its bearings; a
// dash on a continuous one, whose model has no turning stage.
TEST(CheckListReactionTU, TurningColumnByNumberOfSpans)
{
	report_test::TestApp();
	struct Case
	{
		long nSpans;
		const char* szTurning;
	};
	for (const Case& k : {Case{1, "-80.500"}, Case{2, "-"}, Case{3, "-"}})
	{
		CDataManage dm;
		velmo_test::BuildBridge(dm);
		velmo_test::GivePlates(dm);
		dm.GetBridge()->m_nQtyJigan = k.nSpans;
		CVelmoCalcStd calc(&dm);
		CVelmoOutCalcStd outStd(&dm, &calc, nullptr);
		CXLControl xl;
		ASSERT_TRUE(xl.NewXL());
		CXLCheckListFloor* pFloor = outStd.GetXLCheckListFloor();
		pFloor->m_pXL = &xl;
		dm.GetCalcData()->SetFrameResultFlag(0, 1);
		MakeSupportModel(calc, 4, k.nSpans + 1);
		SetReaction(calc, 1, 1, 1, -80.5);  // "TURNING", girder 1 at the first support
		SetReaction(calc, 1, 0, 1, 40.25);  // restraint concrete
		pFloor->WriteReactionCheck();
		auto cell = [&](const char* c, long r) { return std::string((LPCTSTR)xl.GetXL(checklist_cells::CellAt(c, r))); };
		const long r = 4;  // the first girder's heading
		ASSERT_EQ(cell("B", r), "<< 거더 - 1 >>") << k.nSpans;
		EXPECT_EQ(cell("N", r + 3), k.szTurning) << k.nSpans;
		EXPECT_EQ(cell("J", r + 3), "40.250") << k.nSpans;
	}
}

// ---- on the frame model the analysis builds: warping torsion, reactions ----

class CheckListBuiltModel : public velmo_test::StressBridge
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		ASSERT_TRUE(xl.NewXL());
		pFloor = pStd->GetXLCheckListFloor();
		pFloor->m_pXL = &xl;
		dm.GetCalcData()->SetFrameResultFlag(0, 1);
	}
	std::string Cell(const char* c, long r) { return (LPCTSTR)xl.GetXL(checklist_cells::CellAt(c, r)); }
	long GirderSections()
	{
		long n = 0;
		CFEMManage* pFEM = calc->GetModelingFemData(0);
		for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
			n += pFEM->GetFrameSection(i)->m_nKind == 0 ? 1 : 0;
		return n;
	}

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLControl xl;
	CXLCheckListFloor* pFloor = nullptr;
	// The table heading's row: title, heading, empty, four legend rows,
	// two rule rows and an empty row above it.
	static constexpr long kHeadRow = 12;
};

TEST_F(CheckListBuiltModel, RatioAndRemarkFollowTheInputs)
{
	ASSERT_GT(GirderSections(), 0);
	pFloor->WriteWarpingCheck();
	ASSERT_EQ(Cell("A", kHeadRow), "단면TYPE");
	const long r = kHeadRow + 1;
	EXPECT_EQ(Cell("A", r), "단면-1");
	EXPECT_EQ(Cell("A", r + GirderSections() - 1), "단면-" + std::to_string(GirderSections()));
	EXPECT_EQ(Cell("A", r + GirderSections()), "");

	// The printed inputs of a 40 m span; alpha is a formula over them.
	const std::pair<const char*, const char*> kInputs[] = {
	    {"E", "40000"}, {"I", "210000"}, {"S", "81000"}, {"W", "5000000"}, {"N", "2.0E13"}};
	for (const auto& [c, v] : kInputs)
		xl.SetXL(checklist_cells::CellAt(c, r), v, 0);
	xl.Recalculate();
	EXPECT_NEAR(std::stod(Cell("AB", r)), 12.42, 0.01);
	EXPECT_EQ(Cell("AE", r), "순수비틀림에 대해서만 검토");
	EXPECT_EQ(Cell("N", r), "2.00000E+13");
	// A short span: alpha 2.48 asks for the warping check.
	xl.SetXL(checklist_cells::CellAt("E", r), "8000", 0);
	xl.Recalculate();
	EXPECT_EQ(Cell("AE", r), "별도의 뒴비틀림에 대한 검토요망");
	// Without an input the ratio names what it lacks, never a ratio of 0
	// that reads as negligible pure torsion, and the check is asked for.
	const std::pair<const char*, const char*> kMissing[] = {
	    {"N", "입력 없음: Es·Iw"}, {"I", "입력 없음: Es·Iw"}, {"W", "입력 없음: G·K"},
	    {"S", "입력 없음: G·K"},   {"E", "입력 없음: L"}};
	for (const auto& [c, szText] : kMissing)
	{
		SCOPED_TRACE(c);
		for (const auto& [c2, v] : kInputs)
			xl.SetXL(checklist_cells::CellAt(c2, r), v, 0);
		xl.SetXL(checklist_cells::CellAt(c, r), "0", 0);
		xl.Recalculate();
		EXPECT_EQ(Cell("AB", r), szText);
		EXPECT_EQ(Cell("AE", r), "별도의 뒴비틀림에 대한 검토요망");
	}
}

// The warping constant's five columns hold any five-decimal exponent text;
// every value of the sheet shows.
TEST_F(CheckListBuiltModel, WarpingValuesShowInTheirBlocks)
{
	ASSERT_GT(GirderSections(), 0);
	pFloor->WriteWarpingCheck();
	EXPECT_EQ(number_widths::NumbersThatDoNotShow(xl), std::vector<std::string>{});
	EXPECT_TRUE(report_test::NumberShows(xl, kHeadRow, 13, "1.99914E+15"));
}

// The governing places of this model's sections carry no plates, so the
// warping constant the plates define is 0 on a TU girder as on a plate
// girder: every line names it and asks for the warping check, never a
// division by 0.
TEST_F(CheckListBuiltModel, SectionWithoutWarpingConstantNamesIt)
{
	ASSERT_GT(GirderSections(), 0);
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	ASSERT_NE(pOpt, nullptr);
	const long nType = pOpt->GetDesignBridgeType();
	pOpt->SetDesignBridgeType(2);
	pFloor->WriteWarpingCheck();
	pOpt->SetDesignBridgeType(nType);
	xl.Recalculate();
	for (long r = kHeadRow + 1; r <= kHeadRow + GirderSections(); ++r)
	{
		EXPECT_EQ(Cell("N", r), "0.00000E+00") << r;
		EXPECT_EQ(Cell("AB", r), "입력 없음: Es·Iw") << r;
		EXPECT_EQ(Cell("AE", r), "별도의 뒴비틀림에 대한 검토요망") << r;
	}
}

TEST_F(CheckListBuiltModel, SectionsOfOtherKindsAreLeftOut)
{
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
		pFEM->GetFrameSection(i)->m_nKind = 1;
	pFloor->WriteWarpingCheck();
	EXPECT_EQ(Cell("A", kHeadRow), "단면TYPE");
	EXPECT_EQ(Cell("AE", kHeadRow), "비 고");
	EXPECT_EQ(Cell("A", kHeadRow + 1), "");
}

// The frame model the analysis builds for the sample bridge: one bearing
// joint per girder and support, in support order.
TEST_F(CheckListBuiltModel, ReactionRowsOfTheBuiltFrameModel)
{
	pFloor->WriteReactionCheck();
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		long r = 0;
		for (long i = 1; i <= 200 && r == 0; ++i)
			if (Cell("B", i) == "<< 거더 - " + std::to_string(g + 1) + " >>")
				r = i;
		ASSERT_GT(r, 0) << g;
		for (long k = 0; k <= pBridge->m_nQtyJigan; ++k)
			EXPECT_EQ(Cell("B", r + 3 + k), std::string((LPCTSTR)pBridge->m_strJijumName[k])) << g << " " << k;
		EXPECT_EQ(Cell("B", r + 4 + pBridge->m_nQtyJigan), "");
	}
}


// The columns of a row add up to its totals: every dead load stage the
// totals hold is printed, the turnover girder's restraint concrete too.
TEST_F(CheckListBuiltModel, ReactionColumnsAddUpToTheTotals)
{
	const bool bTU = dm.GetBridge()->IsTUGir() != FALSE;
	pFloor->WriteReactionCheck();
	const std::vector<const char*> kMaxParts =
	    bTU ? std::vector<const char*>{"F", "J", "N", "R", "W", "AA", "AI"} : std::vector<const char*>{"F", "J", "N", "R", "Z"};
	const char* szTotal = bTU ? "AQ" : "AH";
	long nRows = 0;
	for (long r = 1; r <= 200; ++r)
	{
		if (Cell("D", r).empty() || Cell("D", r) == "절점" || Cell("D", r) == "번호")
			continue;
		double dSum = 0.0;
		for (const char* c : kMaxParts)
			dSum += Cell(c, r) == "-" ? 0.0 : std::stod(Cell(c, r));  // "-": no such stage
		EXPECT_NEAR(dSum, std::stod(Cell(szTotal, r)), 0.01) << r;
		++nRows;
	}
	EXPECT_GT(nRows, 0);
}

}  // namespace checklist_floor
