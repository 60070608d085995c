// The check-list sheets of the section stresses (acting and ultimate) and of
// the section outline, read back from the written book.
#include "VelmoOutCalc/checklist/tests/SectionCheckListFixture.h"

#include "VelmoOutCalc/checklist/SectionSheetCells.h"

#include <Kelvo/FEMManage.h>
#include <VelmoCalc/stress/AllowStress.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/girder/PlateSplice.h>

#include <QImage>

#include <algorithm>
#include <limits>

namespace checklist_section
{
using velmo_test::kMoment;

TEST_F(SectionCheckListSheet, ActingRowsListOnlyTheSectionsAGirderUses)
{
	ASSERT_GE(calc->GetModelingFemData(0)->GetFrameSectionSize(), 3);
	GiveSectionRecords(0, {1, 3});
	for (long g = 1; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, {2});
	pSheet->WriteActingStressCheck();

	EXPECT_EQ(Shown("A1"), "구조계산 CHECK LIST");
	EXPECT_EQ(Shown("A2"), "4.단면별 응력검토결과");
	EXPECT_EQ(Shown("B3"), "작용응력에 대한 허용응력 검토");
	EXPECT_EQ(Shown("B4"), "< Girder - 1 >");
	EXPECT_EQ(Colour(4, 2), 5);
	EXPECT_EQ(Shown("A5"), "구분");
	EXPECT_EQ(Shown("AD5"), "100");
	EXPECT_EQ(Shown("AX5"), "합 성 응 력 검 토");
	EXPECT_EQ(Shown("BJ7"), "판정");
	EXPECT_EQ(Shown("A8"), "단면 1");
	EXPECT_EQ(Shown("A9"), "단면 3");

	// Girder 1: its splices follow its two sections, then one empty line.
	const long nSplices = dm.GetBridge()->GetGirder(0)->GetQtySplice(2);
	for (long j = 0; j < nSplices; ++j)
		EXPECT_EQ(Shown(9 + (int)j, 0), "SP " + std::to_string(j + 1));
	const int nNext = 10 + (int)nSplices + 1;
	EXPECT_EQ(Shown(nNext - 1, 1), "< Girder - 2 >");
	EXPECT_EQ(Shown(nNext + 3, 0), "단면 2");
	EXPECT_EQ(RowsShowing(1, "단면 1").size(), 1u);

	// Every row refers to the cells of its own row and to its girder's rates.
	EXPECT_EQ(Formula(8, Col("O")), "=ABS(E8/J8)*100");
	EXPECT_EQ(Formula(8, Col("R")), "=IF(ABS(E8)>ABS(J8)*AD5/100,\"N.G\",\"O.K\")");
	EXPECT_EQ(Formula(9, Col("AV")), "=IF(ABS(AI9)>ABS(AN9)*AS5/100,\"N.G\",\"O.K\")");
	EXPECT_EQ(Formula(9, Col("BG")), "=BD9/1.2*100");
	EXPECT_EQ(Formula(9, Col("BJ")), "=IF(OR(AX9>1.2,BD9>1.2),\"N.G\",\"O.K\")");
	const auto& area = Sheet().m_PrintArea;
	ASSERT_TRUE(area.has_value());
	EXPECT_EQ(area->m_nCol2, Col("BK") - 1);
	EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
}

// The acting stresses stand in A..BK, 63 of the check list's one-character
// columns (567 pt): wider than a portrait A4 page prints (523.3 pt, which
// shrank the sheet to 92 %, to 69 % as LibreOffice lays it out), the sheet
// prints across, where its print area stands at full size.
TEST_F(SectionCheckListSheet, ActingSheetPrintsAcrossAtFullSize)
{
	GiveSectionRecords(0, {1, 3});
	xl.SetCellWidth(0, 255, 1.0);  // the driver's squared paper
	pSheet->WriteActingStressCheck();
	const CXLSheet& sheet = Sheet();
	ASSERT_TRUE(sheet.m_PrintArea.has_value());
	double dArea = 0.0;
	for (int c = sheet.m_PrintArea->m_nCol1; c <= sheet.m_PrintArea->m_nCol2; ++c)
		dArea += sheet.GetColumnWidthPoints(c);
	EXPECT_DOUBLE_EQ(dArea, 63 * 9.0) << "A..BK";
	EXPECT_TRUE(sheet.m_bLandscape);
	EXPECT_LE(report_test::UsedWidth(sheet), sheet.GetPrintWidth());
	EXPECT_LE(report_test::ShownWidth(sheet), sheet.GetPrintWidth());

	// So does the sheet that only says the results are missing.
	ASSERT_TRUE(xl.NewXL());
	dm.GetCalcData()->SetFrameResultFlag(0, 0);
	pSheet->WriteActingStressCheck();
	EXPECT_TRUE(Sheet().m_bLandscape);
}

TEST_F(SectionCheckListSheet, ActingSheetWithoutGirdersHasItsTitlesAndPrintArea)
{
	dm.GetBridge()->MakeGirder(0);
	pSheet->WriteActingStressCheck();
	EXPECT_EQ(Shown("B3"), "작용응력에 대한 허용응력 검토");
	EXPECT_EQ(Sheet().GetRowCount(), 3);
	const auto& area = Sheet().m_PrintArea;
	ASSERT_TRUE(area.has_value());
	EXPECT_EQ(area->m_nRow1, 0);
	EXPECT_EQ(area->m_nCol1, 0);
	EXPECT_EQ(area->m_nRow2, 5);
	EXPECT_EQ(area->m_nCol2, Col("BK") - 1);
}

// Without the frame analysis results every stress would read 0 and pass:
// both stress sheets say the results are missing and judge nothing.
TEST_F(SectionCheckListSheet, StressSheetsWithoutAnalysisResultsSaySoAndJudgeNothing)
{
	GiveSectionRecords(0, {1, 3});
	dm.GetCalcData()->SetFrameResultFlag(0, 0);
	pSheet->WriteActingStressCheck();
	EXPECT_EQ(Shown("B3"), "작용응력에 대한 허용응력 검토");
	EXPECT_EQ(Shown("B4"), checklist_section_cells::kNoFrameResult);
	EXPECT_EQ(Colour(4, 2), 3);
	EXPECT_EQ(Sheet().GetRowCount(), 4);
	EXPECT_TRUE(RowsShowing(1, "단면 1").empty());
	ASSERT_TRUE(Sheet().m_PrintArea.has_value());

	ASSERT_TRUE(xl.NewXL());
	pSheet->WriteUltimateStressCheck();
	EXPECT_EQ(Shown("B1"), "극한응력에 대한 허용응력 검토");
	EXPECT_EQ(Shown("B2"), checklist_section_cells::kNoFrameResult);
	EXPECT_EQ(Sheet().GetRowCount(), 2);
}

// A TU girder's stresses are taken stage by stage and fill none of the
// plate girder's stress keys: its ultimate sheet would list 0.000 against
// every yield point and pass each one.  It says the check cannot be made.
TEST_F(SectionCheckListSheet, UltimateSheetOfATUGirderJudgesNoStressItDoesNotHave)
{
	GiveSectionRecords(0, {1, 3});
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	ASSERT_TRUE(dm.GetBridge()->IsTUGir());
	pSheet->WriteUltimateStressCheck();
	EXPECT_EQ(Shown("B1"), "극한응력에 대한 허용응력 검토");
	EXPECT_EQ(Shown("B2"), checklist_section_cells::kTUNotFactored);
	EXPECT_EQ(Colour(2, 2), 3);
	EXPECT_TRUE(RowsShowing(2, "< Girder - 1 >").empty());
	EXPECT_TRUE(RowsShowing(1, "SP 1").empty());
	EXPECT_EQ(Sheet().GetRowCount(), 2);

	// A plate-girder bridge keeps its groups.
	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
	ASSERT_TRUE(xl.NewXL());
	pSheet->WriteUltimateStressCheck();
	EXPECT_EQ(Shown("B2"), "< Girder - 1 >");
}

// The rates of a girder heading, written where a row's formulas find them.
class CheckListActingRows : public SectionCheckListSheet
{
protected:
	void WriteRates()
	{
		long nRow = 5;
		pCell->SetXLNumber(&xl, 100.0, &nRow, "AD", "AE", 0, 0, 9, 0, 6, "FLANGERATE", 0);
		pCell->SetXLNumber(&xl, 100.0, &nRow, "AS", "AT", 0, 0, 9, 0, 6, "WEBRATE", 0);
	}
};

TEST_F(CheckListActingRows, VerdictsFollowTheRatesAndTheWritersOwnTestColoursThem)
{
	WriteRates();
	SActingStress s;
	// Upper flange at 95 %, lower flange at 110 %, web unstressed: combined 1.21.
	s.dUp = 95.0;
	s.dUpAllow = 100.0;
	s.dLo = -110.0;
	s.dLoAllow = 100.0;
	s.dWebAllow = s.dWebAllow2 = s.dShearAllow = 80.0;
	pSheet->WriteActingRow(8, "단면 1", s);
	EXPECT_EQ(Shown("A8"), "단면 1");
	EXPECT_EQ(Shown("O8"), "95");
	EXPECT_EQ(Shown("R8"), "O.K");
	EXPECT_EQ(Colour(8, Col("R")), 0);
	EXPECT_EQ(Shown("AG8"), "N.G");
	EXPECT_EQ(Colour(8, Col("AG")), 3);
	EXPECT_EQ(Shown("AV8"), "O.K");
	// (110 / 100)² = 1.21 > 1.2: red, and 1.21 / 1.2 = 100.8 % shown whole.
	EXPECT_EQ(Shown("BJ8"), "N.G");
	EXPECT_EQ(Colour(8, Col("BJ")), 3);
	EXPECT_EQ(Shown("BG8"), "101");
	EXPECT_EQ(Shown("BA8"), "75");

	// The person lowers the flange rate: the verdict follows, its colour stays.
	xl.SetXL("AD5", "90", 0);
	EXPECT_EQ(Shown("R8"), "N.G");
	EXPECT_EQ(Colour(8, Col("R")), 0);
	// ... and brings the lower flange's demand below its capacity.
	xl.SetXL("T8", "-85", 0);
	EXPECT_EQ(Shown("AG8"), "O.K");
	EXPECT_EQ(Shown("BJ8"), "O.K");
}

// A stress without its allowable (a grade the tables lack, or no results)
// names it and fails, its ratio and the combined check it enters with it,
// instead of a ratio over 0 (#DIV/0!) and a verdict against 0 that passed
// an unstressed flange.
TEST_F(CheckListActingRows, StressWithoutAllowableNamesItAndFails)
{
	WriteRates();
	SActingStress s;
	s.dUp = 0.0;
	s.dUpAllow = 0.0;
	s.dLo = -50.0;
	s.dLoAllow = 100.0;
	s.dWeb = s.dWeb2 = s.dShear = 20.0;
	s.dWebAllow = s.dWebAllow2 = s.dShearAllow = 80.0;
	pSheet->WriteActingRow(8, "단면 1", s);
	xl.Recalculate();
	EXPECT_EQ(Shown("J8"), "허용응력 없음");
	EXPECT_EQ(Shown("O8"), "-");
	EXPECT_EQ(Shown("R8"), "N.G");
	EXPECT_EQ(Colour(8, Col("R")), 3);
	EXPECT_EQ(Shown("AX8"), "-");
	EXPECT_EQ(Shown("BJ8"), "N.G");
	EXPECT_EQ(Colour(8, Col("BJ")), 3);
	// The lower flange and the web keep their own checks.
	EXPECT_EQ(Shown("AD8"), "50");
	EXPECT_EQ(Shown("AG8"), "O.K");
	EXPECT_EQ(Shown("AV8"), "O.K");
	EXPECT_EQ(Shown("BG8"), "26");
	EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
}

// A compression flange whose outstand is past the code's b/t limit has a
// number from 24,000·(t/b)² but no allowable: the row names the reason and
// fails however low its stress, instead of an O.K over that number.
TEST_F(CheckListActingRows, FlangeBeyondTheOutstandLimitNamesItAndFails)
{
	WriteRates();
	SActingStress s;
	s.dUp = 50.0;
	s.dUpAllow = 91.83;
	s.strUpFault = "b/t = 16.17 > 16 : b/t 초과 (도.설.기 표 3.4.4)";
	s.dLo = -50.0;
	s.dLoAllow = 100.0;
	s.dWeb = s.dWeb2 = s.dShear = 20.0;
	s.dWebAllow = s.dWebAllow2 = s.dShearAllow = 80.0;
	pSheet->WriteActingRow(8, "단면 1", s);
	xl.Recalculate();
	EXPECT_EQ(Shown("J8"), s.strUpFault);
	EXPECT_EQ(Shown("O8"), "-");
	EXPECT_EQ(Shown("R8"), "N.G");
	EXPECT_EQ(Shown("AX8"), "-");
	EXPECT_EQ(Shown("BJ8"), "N.G");
	EXPECT_EQ(Shown("AG8"), "O.K");
	EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
}

// The lower flange governed by a wind combination is judged with the web's
// shear of that combination and its raised allowable, as the stress
// calculation pairs them, not with the shear of the upper flange's loading.
TEST_F(CheckListActingRows, EachFlangeCombinesWithTheShearOfItsOwnCombination)
{
	WriteRates();
	SActingStress s;
	s.dUp = 60.0;
	s.dUpAllow = 100.0;
	s.dLo = -90.0;
	s.dLoAllow = 100.0;
	s.dWeb = s.dShear = 20.0;
	s.dWebAllow = s.dShearAllow = 80.0;
	// The lower flange's combination: a shear of 70 against 80 × 1.25.
	s.dWeb2 = 70.0;
	s.dWebAllow2 = 100.0;
	pSheet->WriteActingRow(8, "단면 1", s);
	xl.Recalculate();
	// Upper: 0.6² + 0.25² = 0.4225 over the web's cells.
	EXPECT_EQ(Shown("BA8"), "35");
	// Lower: 0.9² + 0.7² = 1.30 > 1.2 (with the upper loading's shear it
	// would be 0.8725 and pass).
	EXPECT_EQ(Shown("BG8"), "108");
	EXPECT_EQ(Shown("BJ8"), "N.G");
	EXPECT_EQ(Colour(8, Col("BJ")), 3);
	// The flange's own cells still drive its term.
	xl.SetXL("T8", "-50", 0);
	xl.Recalculate();
	EXPECT_EQ(Shown("BG8"), "62");
	EXPECT_EQ(Shown("BJ8"), "O.K");
	EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);

	// One combination for both flanges: both formulas read the web's cells.
	ASSERT_TRUE(xl.NewXL());
	WriteRates();
	s.dWeb2 = s.dWeb;
	s.dWebAllow2 = s.dWebAllow;
	pSheet->WriteActingRow(8, "단면 1", s);
	xl.SetXL("AI8", "60", 0);
	xl.Recalculate();
	// 0.9² + 0.75² = 1.3725: the edited web shear reaches the lower sum.
	EXPECT_EQ(Shown("BG8"), "114");
}

// The web's shear is checked in the combination of its own largest υ/υa
// (the dead load and wind: 140 against 110 × 1.2), not in the one that
// governs the upper flange (the principal loads: 20 against 110): the web
// fails at 106 % where the upper flange's loading showed it at 18 %.  Each
// flange's combined check keeps the shear of its own combination, written
// as numbers since the web's cells hold another one.
TEST_F(CheckListActingRows, TheWebIsCheckedInTheCombinationOfItsLargestShearRatio)
{
	WriteRates();
	SActingStress s;
	s.dUp = 60.0;
	s.dUpAllow = 100.0;
	s.dLo = -90.0;
	s.dLoAllow = 100.0;
	s.dWeb = s.dWeb2 = 20.0;
	s.dWebAllow = s.dWebAllow2 = 110.0;
	s.dShear = 140.0;
	s.dShearAllow = 132.0;
	pSheet->WriteActingRow(8, "단면 1", s);
	xl.Recalculate();
	EXPECT_EQ(Shown("AI8"), "140.000");
	EXPECT_EQ(Shown("AN8"), "132.000");
	EXPECT_EQ(Shown("AS8"), "106");
	EXPECT_EQ(Shown("AV8"), "N.G");
	EXPECT_EQ(Colour(8, Col("AV")), 3);
	// Upper: 0.6² + (20/110)² = 0.393; lower: 0.9² + (20/110)² = 0.843.
	EXPECT_EQ(Shown("BA8"), "33");
	EXPECT_EQ(Shown("BG8"), "70");
	EXPECT_EQ(Shown("BJ8"), "O.K");
	// The flanges' sums do not follow an edit of the web's cells.
	xl.SetXL("AI8", "10", 0);
	xl.Recalculate();
	EXPECT_EQ(Shown("BA8"), "33");
	EXPECT_EQ(Shown("AV8"), "O.K");
	EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
}

TEST(SectionCheckListCombined, SumOfSquaredRatiosWithoutDividingByZero)
{
	EXPECT_NEAR(CXLCheckListSection::GetCombinedSum(110.0, 100.0, 0.0, 80.0), 1.21, 1e-12);
	EXPECT_NEAR(CXLCheckListSection::GetCombinedSum(60.0, 100.0, 40.0, 50.0), 0.36 + 0.64, 1e-12);
	EXPECT_EQ(CXLCheckListSection::GetCombinedSum(0.0, 0.0, 0.0, 0.0), 0.0);
}

TEST_F(SectionCheckListSheet, UltimateGroupOfTwoRowsClosesWithTheGroupLine)
{
	SUltimateStress u;
	u.nRows = 2;
	u.dDeck[0] = 8.5;
	u.dUpper[0] = -120.0;
	u.dLower[0] = -250.5;
	u.dLower[1] = 200.0;
	SUltimateLimits lim{16.2, 315.0, 235.0};
	long nRow = 5;
	pSheet->WriteUltimateRows(&nRow, "단면 1", u, lim);
	EXPECT_EQ(nRow, 7);
	EXPECT_EQ(Shown("B5"), "단면 1");
	EXPECT_TRUE(report_test::IsMerged(xl, 4, 1, 5, 3));
	EXPECT_EQ(Shown("E5"), "8.5");
	EXPECT_EQ(Shown("I5"), "16.2");
	EXPECT_EQ(Formula(5, Col("M")), "=IF(ABS(E5)>ABS(I5),\"N.G\",\"O.K\")");
	EXPECT_EQ(Shown("M5"), "O.K");
	EXPECT_EQ(Shown("W5"), "O.K");
	// −250.5 against a yield stress of 235.
	EXPECT_EQ(Shown("AG5"), "N.G");
	EXPECT_EQ(Colour(5, Col("AG")), 3);
	EXPECT_EQ(Shown("AG6"), "O.K");
	EXPECT_NE(Colour(6, Col("AG")), 3);
	EXPECT_EQ(Shown("AI5"), "(크리프,건조수축 포함시)");
	EXPECT_EQ(Shown("AI6"), "(크리프,건조수축 제외시)");
	// The first row's line closes the stresses only, the second the group.
	EXPECT_FALSE(HasBorder(5, Col("B"), 4));
	EXPECT_TRUE(HasBorder(5, Col("E"), 4));
	EXPECT_TRUE(HasBorder(6, Col("B"), 4));
	EXPECT_TRUE(HasBorder(6, Col("AP"), 4));
	EXPECT_TRUE(HasBorder(5, Col("B"), 1));
}

// A flange whose grade the yield table lacks has no limit: the cell names
// it and the check fails in red, where a limit of 0 was compared with.
TEST_F(SectionCheckListSheet, UltimateLimitMissingNamesItAndFails)
{
	SUltimateStress u;
	u.nRows = 2;
	u.dDeck[0] = 8.5;
	u.dUpper[0] = -120.0;
	SUltimateLimits lim{16.2, 0.0, 235.0};
	long nRow = 5;
	pSheet->WriteUltimateRows(&nRow, "단면 1", u, lim);
	for (long r : {5L, 6L})
	{
		EXPECT_EQ(Shown("S" + std::to_string(r)), "항복응력 없음") << r;
		EXPECT_EQ(Shown("W" + std::to_string(r)), "N.G") << r;
		EXPECT_EQ(Colour(r, Col("W")), 3) << r;
	}
	EXPECT_EQ(Shown("M5"), "O.K");
	EXPECT_EQ(Shown("AG5"), "O.K");
}

TEST_F(SectionCheckListSheet, UltimateSheetGroupsHaveTwoRowsOrFourWithWind)
{
	// Two section check positions; girder 1 uses both sections.
	dm.GetCalcData()->GetSectionTypeList().Add(CVector(0, 20000.0, 1));
	dm.GetCalcData()->GetSectionTypeList().Add(CVector(0, 60000.0, 2));
	GiveSectionRecords(0, {1, 2});
	for (long g = 1; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, {1});
	for (int bWind : {0, 1})
	{
		ASSERT_TRUE(xl.NewXL());
		dm.GetCalcData()->SetWindLoad(bWind);
		pSheet->WriteUltimateStressCheck();
		EXPECT_EQ(Shown("B1"), "극한응력에 대한 허용응력 검토");
		EXPECT_EQ(Colour(1, 2), 3);
		EXPECT_EQ(Shown("B2"), "< Girder - 1 >");
		EXPECT_EQ(Shown("B3"), "구분");
		EXPECT_EQ(Shown("E3"), "바닥판 CON'C 또는 RE-BAR ");
		EXPECT_EQ(Shown("AI3"), "비        고");
		EXPECT_EQ(Shown("AC4"), "항복응력");
		const auto girders = RowsShowing(2, "< Girder - 2 >");
		ASSERT_EQ(girders.size(), 1u);
		// Girder 1's groups fill the rows from 5 up to its empty line.
		const long nSplices = dm.GetBridge()->GetGirder(0)->GetQtySplice(2);
		ASSERT_GT(nSplices, 0);
		const int nGroupRows = bWind ? 4 : 2;
		const int nFirst = 5, nEnd = girders[0] - 1;
		EXPECT_EQ(nEnd - nFirst, nGroupRows * (2 + (int)nSplices));
		EXPECT_EQ(Shown(nFirst - 1, 1), "단면 1");
		EXPECT_EQ(Shown(nFirst + nGroupRows - 1, 1), "단면 2");
		for (int r = nFirst; r < nEnd; r += nGroupRows)
			EXPECT_FALSE(Shown(r - 1, 1).empty()) << "row " << r;
		EXPECT_EQ(Shown(nEnd - nGroupRows - 1, 1), "SP " + std::to_string(nSplices));
		EXPECT_EQ(Shown(nEnd - 2, Col("AI") - 1), bWind ? "(활하중 재하시)" : "(크리프,건조수축 제외시)");
	}
}

// The sections of the ultimate sheet are the frame model's, as on the
// acting-stress sheet: with no section check positions in the design data
// the sections' yield checks still head each girder's groups.
TEST_F(SectionCheckListSheet, UltimateSheetListsTheFrameSectionsWithoutCheckPositions)
{
	ASSERT_EQ(dm.GetCalcData()->GetSectionTypeList().GetSize(), 0);
	GiveSectionRecords(0, {1, 2});
	for (long g = 1; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, {1});
	dm.GetCalcData()->SetWindLoad(0);
	pSheet->WriteUltimateStressCheck();
	ASSERT_EQ(Shown("B2"), "< Girder - 1 >");
	EXPECT_EQ(Shown("B5"), "단면 1");
	EXPECT_EQ(Shown("B7"), "단면 2");
	EXPECT_EQ(Shown("B9"), "SP 1");
	const auto girders = RowsShowing(2, "< Girder - 2 >");
	ASSERT_EQ(girders.size(), 1u);
	EXPECT_EQ(Shown(girders[0] + 2, 1), "단면 1");
}

// The deck's limit: 0.6 fck where the moment sags, the deck bars' own yield
// point where it hogs (the bars of the design data, not a fixed 400 MPa);
// without that yield point the limit is named missing and the deck fails.
TEST_F(SectionCheckListSheet, UltimateDeckLimitIsTheBarYieldPointUnderNegativeMoment)
{
	// The section spans from the first pier to the second: its place is
	// over a pier, not at an abutment, which always counts as sagging.
	dm.GetCalcData()->GetSectionTypeList().Add(CVector(0, 20000.0, 1));
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, {1}, 1, 2);
	dm.GetCalcData()->SetWindLoad(0);
	dm.GetCalcData()->m_dFck = 27.0;
	struct Case
	{
		double dLiveMin, dFy;
		const char *szLimit, *szVerdict;
	};
	const Case kCases[] = {{0.0, 300.0, "16.2", "O.K"},
	                       {-2000.0, 300.0, "300", "O.K"},
	                       {-2000.0, 500.0, "500", "O.K"},
	                       {-2000.0, 0.0, "항복응력 없음", "N.G"}};
	for (const Case& k : kCases)
	{
		FillAll(3, velmo_test::kSlotLiveMin, velmo_test::kMoment, k.dLiveMin);
		dm.GetCalcData()->m_dFy = k.dFy;
		ASSERT_TRUE(xl.NewXL());
		pSheet->WriteUltimateStressCheck();
		ASSERT_EQ(Shown("B5"), "단면 1");
		EXPECT_EQ(Shown("I5"), k.szLimit) << k.dLiveMin << " " << k.dFy;
		EXPECT_EQ(Shown("M5"), k.szVerdict) << k.dLiveMin << " " << k.dFy;
	}
}

// On a hybrid section (an SM400 web under SM490 flanges) the flanges' yield
// points are reduced by the hybrid factor R, as the section chapter takes
// them; a section of one grade keeps them whole.  R is the steel girder's:
// the deck concrete keeps 0.6 fck and the deck bars their own yield point.
TEST_F(SectionCheckListSheet, UltimateHybridFactorReducesTheFlangesAndNotTheDeck)
{
	dm.GetCalcData()->GetSectionTypeList().Add(CVector(0, 20000.0, 1));
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, {1});
	dm.GetCalcData()->SetWindLoad(0);
	dm.GetCalcData()->m_dFck = 27.0;
	dm.GetCalcData()->m_dFy = 300.0;
	pSheet->WriteUltimateStressCheck();
	ASSERT_EQ(Shown("B5"), "단면 1");
	const double dFyUpper = std::stod(Shown("S5")), dFyLower = std::stod(Shown("AC5"));
	EXPECT_DOUBLE_EQ(std::stod(Shown("I5")), 16.2);

	SetWebGrade("SM400");
	ASSERT_TRUE(xl.NewXL());
	pSheet->WriteUltimateStressCheck();
	const auto place = checklist_section_cells::FindSectionPlace(pStd->GetFemModelingCalc(), 1, 0);
	ASSERT_TRUE(place.has_value());
	CFemStressCalc stress(&dm, calc.get());
	stress.GetSectionStress(0, place->dSta, 1, place->dStaSec, place->nSide);
	const double R = stress.GetMapValueSecStress("HyR_Pos");
	ASSERT_LT(R, 0.999);
	ASSERT_GT(R, 0.5);
	EXPECT_NEAR(std::stod(Shown("S5")), R * dFyUpper, 0.001);
	EXPECT_NEAR(std::stod(Shown("AC5")), R * dFyLower, 0.001);
	EXPECT_EQ(Shown("I5"), "16.2");

	// Over a pier the deck bars hold their own 300 MPa on the hybrid girder.
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, {1}, 1, 2);
	FillAll(3, velmo_test::kSlotLiveMin, velmo_test::kMoment, -2000.0);
	ASSERT_TRUE(xl.NewXL());
	pSheet->WriteUltimateStressCheck();
	ASSERT_EQ(Shown("B5"), "단면 1");
	EXPECT_EQ(Shown("I5"), "300");
}

// Both flanges of every girder change at its first splice from a piece of
// thickness t1 and grade g1 to one of t2 and g2; section 1 stands up to the
// splice and section 2 after it, both listed, without wind.  A second call
// gives the same pieces other thicknesses and grades.
class UltimateSplitAtTheSplice : public SectionCheckListSheet
{
protected:
	void Split(const double kThick[2], const char* const kGrade[2])
	{
		const long nGirders = dm.GetBridge()->GetGirdersu();
		const bool bFirst = !m_bSplit;
		m_bSplit = true;
		if (bFirst)
			calc->m_vByundanInfo.resize((size_t)nGirders);
		for (long g = 0; g < nGirders; ++g)
		{
			CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
			CPlateBasicIndex* pSplice = pGir->GetSpliceInTotal(0)->GetBx();
			if (bFirst)
				pSplice->AddFlag(BX_UPPERFLANGE | BX_LOWERFLANGE);
			const double kWidth[2] = {500.0, 400.0};
			for (long nRow = 0; nRow < 2; ++nRow)
			{
				if (bFirst)
				{
					pGir->MakeFactChain(2, nRow);
					pGir->SetLKPOS(nRow);
				}
				for (long i = 0; i < 2; ++i)
				{
					CPlateFactChain* p = pGir->GetFactChain(nRow, i);
					p->m_dThick = kThick[i];
					p->m_dWidth = kWidth[i];
					p->m_strMaterial = kGrade[i];
				}
			}
			pGir->SetPOSAndEachPointer();
			if (!bFirst)
				continue;
			auto& recs = calc->m_vByundanInfo[(size_t)g];
			recs.clear();
			CPlateBasicIndex* const bxs[3] = {pGir->GetBxOnJijum(0), pSplice, pGir->GetBxOnJijum(3)};
			for (long k = 0; k < 3; ++k)
			{
				CDanMyunProp rec(calc.get(), bxs[k]);
				rec.m_JewonRight.m_nIndex = k < 2 ? k : 1;
				rec.m_JewonRight.m_bUsed = 1;
				recs.push_back(rec);
			}
		}
		if (!bFirst)
			return;
		dm.GetCalcData()->GetSectionTypeList().Add(CVector(0, 20000.0, 1));
		dm.GetCalcData()->GetSectionTypeList().Add(CVector(0, 50000.0, 1));
		dm.GetCalcData()->SetWindLoad(0);
	}
	// The hybrid factor of section i of girder 1 as the sheet computes it.
	double HybridOfSection(long i)
	{
		const auto place = checklist_section_cells::FindSectionPlace(pStd->GetFemModelingCalc(), i, 0);
		EXPECT_TRUE(place.has_value());
		if (!place)
			return 0.0;
		CFemStressCalc stress(&dm, calc.get());
		stress.GetSectionStress(0, place->dSta, 1, place->dStaSec, place->nSide);
		return stress.GetMapValueSecStress("HyR_Pos");
	}
	// That of girder 1's first splice row.
	double HybridOfTheSplice()
	{
		const double dSta = dm.GetBridge()->GetGirder(0)->GetSpliceInTotal(0)->GetBx()->GetStation();
		CFemStressCalc stress(&dm, calc.get());
		stress.GetSectionStress(0, dSta, 1, 0.0, 0);
		return stress.GetMapValueSecStress("HyR_Pos");
	}
	bool m_bSplit = false;
};

// The yield points belong to the plates the stresses were computed with.
// Both flanges change at the first splice from 20 mm SM570 to 14 mm
// SM490: the section before the splice keeps SM570's yield point (reduced
// by R, its flange being of another grade than its web), the one after it
// and the splice row, whose stresses are those of the plate that starts
// there, SM490's (the Bx's chain there is the SM570 plate that ends there).
TEST_F(UltimateSplitAtTheSplice, UltimateYieldPointsAreThoseOfThePlatesTheStressesUse)
{
	const double kThick[2] = {20.0, 14.0};
	const char* const kGrade[2] = {"SM570", "SM490"};
	Split(kThick, kGrade);
	pSheet->WriteUltimateStressCheck();
	ASSERT_EQ(Shown("B5"), "단면 1");
	ASSERT_EQ(Shown("B7"), "단면 2");
	ASSERT_EQ(Shown("B9"), "SP 1");
	// Section 1 ends at the splice, where the Bx's own plate is the SM490
	// one after it; its own SM570 flange over the SM490 web is hybrid, and
	// its yield point is R times SM570's.
	const double R = HybridOfSection(1);
	ASSERT_LT(R, 0.999);
	const double dFySM570 = CAllowStress(5, 0).GetAllowStress("SM570", 20.0);
	ASSERT_GT(dFySM570, 400.0);
	EXPECT_NEAR(std::stod(Shown("S5")), R * dFySM570, 0.001);
	EXPECT_NEAR(std::stod(Shown("AC5")), R * CAllowStress(6, 1).GetAllowStress("SM570", 20.0), 0.001);
	// After the splice, and on the splice row whose stresses are those of
	// the plate that starts there, the 14 mm SM490 plate of one grade.
	const std::string strSM490 = Shown("S7");
	EXPECT_NEAR(std::stod(strSM490), CAllowStress(5, 0).GetAllowStress("SM490", 14.0), 0.001);
	EXPECT_EQ(Shown("S9"), strSM490);
	EXPECT_NEAR(std::stod(Shown("AC9")), CAllowStress(6, 1).GetAllowStress("SM490", 14.0), 0.001);
}

// Two steels of one thickness at the splice: the thickness cannot tell the
// pieces apart, so each row takes the steel of the piece of its own side
// (section 1 the piece ending there, section 2 the one starting there) and
// the splice row, across the joint, the weaker; a steel the tables lack
// there is named and fails instead of lending the other piece's yield point.
TEST_F(UltimateSplitAtTheSplice, UltimateYieldPointsAtAJointOfOneThicknessAreThoseOfTheSidesPlate)
{
	const double kThick[2] = {20.0, 20.0};
	const struct
	{
		const char* szBefore;
		const char* szAfter;
		const char* szJudged[3];  // section 1, section 2, the splice
	} cases[] = {
	    {"SM570", "SM490", {"SM570", "SM490", "SM490"}},
	    {"SM490", "SM570", {"SM490", "SM570", "SM490"}},
	    {"XX", "SM490", {"XX", "SM490", "XX"}},
	    {"SM490", "XX", {"SM490", "XX", "XX"}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(std::string(c.szBefore) + " | " + c.szAfter);
		const char* const kGrade[2] = {c.szBefore, c.szAfter};
		Split(kThick, kGrade);
		ASSERT_TRUE(xl.NewXL());
		pSheet->WriteUltimateStressCheck();
		ASSERT_EQ(Shown("B5"), "단면 1");
		ASSERT_EQ(Shown("B7"), "단면 2");
		ASSERT_EQ(Shown("B9"), "SP 1");
		// The web is SM490: a flange of SM570 is hybrid.
		const double R[3] = {HybridOfSection(1), HybridOfSection(2), HybridOfTheSplice()};
		auto number = [](const std::string& str) {
			try
			{
				return std::stod(str);
			}
			catch (const std::exception&)
			{
				return std::numeric_limits<double>::quiet_NaN();
			}
		};
		const long kRows[3] = {5, 7, 9};
		for (long k = 0; k < 3; ++k)
		{
			const std::string strGrade = c.szJudged[k];
			const std::string strUp = Shown("S" + std::to_string(kRows[k]));
			const std::string strDn = Shown("AC" + std::to_string(kRows[k]));
			if (strGrade == "XX")
			{
				EXPECT_EQ(strUp, "항복응력 없음") << kRows[k];
				EXPECT_EQ(strDn, "항복응력 없음") << kRows[k];
				EXPECT_EQ(Shown("W" + std::to_string(kRows[k])), "N.G") << kRows[k];
				continue;
			}
			const double dR = R[k];
			ASSERT_EQ(strGrade == "SM490", dR > 0.999) << kRows[k] << " R " << dR;
			EXPECT_NEAR(number(strUp), dR * CAllowStress(5, 0).GetAllowStress(strGrade.c_str(), 20.0), 0.001)
			    << kRows[k];
			EXPECT_NEAR(number(strDn), dR * CAllowStress(6, 1).GetAllowStress(strGrade.c_str(), 20.0), 0.001)
			    << kRows[k];
		}
	}
}

// A three-girder variant of the sample bridge over the same three spans.
class CheckListThreeGirders : public SectionCheckListSheet
{
protected:
	void MakeBridge() override
	{
		// Cross beams at the supports and in the middle of each equal span.
		const long nSpans = velmo_test::kFixtureSpans;
		const double dStt = velmo_test::kFixtureSupportSta[0];
		const double dLen = velmo_test::kFixtureSupportSta[nSpans] - dStt;
		std::vector<double> sta;
		for (long j = 0; j <= 2 * nSpans; ++j)
			sta.push_back(dStt + dLen / (2 * nSpans) * j);
		velmo_test::MakeVariantBridge(dm, 3, nSpans, sta);
	}
};

TEST_F(CheckListThreeGirders, OutlineSheetPutsTwoPicturesUnderEachGirderHeading)
{
	FillAll(0, velmo_test::kSlotSteel, kMoment, 1500.0);
	FillAll(2, velmo_test::kSlotPostDead, kMoment, 800.0);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	pSheet->WriteSectionSummary();
	EXPECT_TRUE(Sheet().m_bLandscape);
	EXPECT_EQ(Shown("A1"), "구조계산 CHECK LIST");
	EXPECT_EQ(Shown("A2"), "5.단면 요약도");
	EXPECT_EQ(RowsShowing(3, "< 거더 1 >"), std::vector<int>{3});
	EXPECT_EQ(RowsShowing(3, "< 거더 2 >"), std::vector<int>{40});
	EXPECT_EQ(RowsShowing(3, "< 거더 3 >"), std::vector<int>{77});
	EXPECT_EQ(pSheet->m_nRow, 3 + 3 * 37);
	const auto& pics = Sheet().m_Pictures;
	ASSERT_EQ(pics.size(), 6u);
	// Each block: the moment diagram under its heading, the outline 18 rows on.
	for (size_t k = 0; k < 3; ++k)
	{
		EXPECT_EQ(pics[2 * k].m_nRow, 3 + 37 * (int)k);
		EXPECT_EQ(pics[2 * k + 1].m_nRow, 3 + 37 * (int)k + 18);
	}
	ASSERT_TRUE(pics[0].m_pPng);
	QImage img;
	ASSERT_TRUE(img.loadFromData(pics[0].m_pPng->data(), (int)pics[0].m_pPng->size(), "PNG"));
	const QRgb background = img.pixel(0, 0);
	long nInk = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int xx = img.width() / 3; xx < 2 * img.width() / 3; ++xx)
			nInk += img.pixel(xx, y) != background ? 1 : 0;
	EXPECT_GT(nInk, 0);
}

TEST_F(SectionCheckListSheet, OutlineSheetWithoutPicturesKeepsFiveRowsAGirder)
{
	CVelmoOutCalcXL::SetDialogState(0, FALSE);
	pSheet->WriteSectionSummary();
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	EXPECT_EQ(RowsShowing(3, "< 거더 2 >"), std::vector<int>{8});
	EXPECT_TRUE(Sheet().m_Pictures.empty());
}
}  // namespace checklist_section
