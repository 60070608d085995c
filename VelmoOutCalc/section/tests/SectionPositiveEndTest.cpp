// The end of a plate-girder section in a positive-moment region, written by
// the whole chain on the sample bridge (3 spans, 4 girders) with injected
// frame results: the combination table, the interaction, the safety against
// yielding and the flange outstands close the section, and every verdict
// the sheet computes reads O.K or N.G.
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/section/XLSectionCheck.h"
#include "VelmoOutCalc/section/tests/SectionBookFixture.h"
#include "VelmoOutCalc/section/tests/SectionSheetProbe.h"

#include "VelmoCalc/tests/StressFixture.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <testsupport/ScratchDir.h>
#include <VelmoCalc/stress/DanMyunProp.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace section_positive_end_test
{

class SectionPositiveEnd : public section_sheet_probe::SectionBook<CXLSectionCheck>
{
protected:
	void SetUp() override
	{
		// One girder: the check list takes each section on its governing girder.
		OpenBook();
		if (HasFatalFailure())
			return;
		while (dm.GetCalcData()->GetSizeAddCheckSection() > 0)
			dm.GetCalcData()->RemoveUserSection(0);
	}
	void TearDown() override { EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0); }

	// Positive moments everywhere, with shear and torsion; Ms the steel's
	// own dead-load moment (kN·m).
	void GiveResults(double dMs)
	{
		SetPostDeadAndLive(500.0, 800.0, -100.0);
		FillAll(0, velmo_test::kSlotSteel, velmo_test::kMoment, dMs);
		FillAll(2, velmo_test::kSlotPostDead, velmo_test::kShear, 150.0);
		FillAll(2, velmo_test::kSlotPostDead, velmo_test::kTorsion, 20.0);
		GiveSectionRecords();
	}

	std::string At(const char* col, long row) { return std::string(xl.GetXL((col + std::to_string(row)).c_str())); }
	long RowOf(const char* szName) { return std::atol(std::string(pCalcXL->GetCellRef(szName)).c_str() + 1); }
	// The rows whose B cell starts with the text after the "(n) ".
	std::vector<long> TitleRows(const std::string& title)
	{
		std::vector<long> rows;
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		for (int r = 0; r < sheet.GetRowCount(); ++r)
		{
			const std::string b = At("B", r + 1);
			const size_t p = b.find(") ");
			if (!b.empty() && b[0] == '(' && p != std::string::npos && b.substr(p + 2) == title)
				rows.push_back(r + 1);
		}
		return rows;
	}

};

TEST_F(SectionPositiveEnd, SectionClosesWithTheVerdictBlocksAndEveryVerdictDecides)
{
	for (const bool bWind : {false, true})
	{
		SCOPED_TRACE(bWind ? "wind" : "no wind");
		dm.GetCalcData()->SetWindLoad(bWind ? 1 : 0);
		GiveResults(600.0);
		arrSheet.RemoveAll();
		ASSERT_TRUE(xl.NewXL());
		pCheck->SectionCheck(0, arrSheet);
		ASSERT_EQ(arrSheet.GetSize(), 1);
		xl.Recalculate();

		const std::vector<long> combined = TitleRows("조합응력 검토");
		const std::vector<long> compose = TitleRows("합성응력 검토");
		const std::vector<long> safety = TitleRows("항복에 대한 안전도 검사");
		const std::vector<long> outstand = TitleRows("플랜지 자유돌출판의 판두께 검토");
		ASSERT_FALSE(combined.empty());
		ASSERT_EQ(compose.size(), combined.size());
		ASSERT_EQ(safety.size(), combined.size());
		ASSERT_EQ(outstand.size(), combined.size());
		const std::vector<long> steel = TitleRows("합 성 전");
		ASSERT_EQ(steel.size(), combined.size());
		for (size_t i = 0; i < combined.size(); ++i)
		{
			// In order, each after the one before, within the section.
			EXPECT_LT(steel[i], combined[i]);
			EXPECT_LT(combined[i] + 18, compose[i]) << "the table between the allowables and the interaction";
			EXPECT_LT(compose[i] + 12, safety[i]);
			EXPECT_LT(safety[i], outstand[i]);
			if (i + 1 < combined.size())
			{
				EXPECT_LT(outstand[i] + 2, steel[i + 1]);
			}
			// The outstand rows are the last rows of the section.
			EXPECT_EQ(At("C", outstand[i] + 2), "Lower Flange : b / 16");
			EXPECT_EQ(At("X", outstand[i] + 3), "");
			EXPECT_EQ(At("C", outstand[i] + 3), "");
		}
		// Every formula of the sheet computes; every verdict in X says O.K or N.G.
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		long nVerdicts = 0;
		for (int r = 0; r < sheet.GetRowCount(); ++r)
		{
			const CXLRow* pRow = sheet.FindRow(r);
			for (size_t c = 0; pRow != nullptr && c < pRow->m_Cells.size(); ++c)
			{
				const CXLCellData& cell = pRow->m_Cells[c];
				if (!cell.m_pFormula)
					continue;
				EXPECT_NE(cell.m_Value.m_nType, CXLValue::Error) << "row " << r + 1 << " column " << c + 1;
				if (c != 23 || cell.m_Value.m_nType == CXLValue::Number)
					continue;
				const std::string s = cell.m_Value.m_strText;
				EXPECT_TRUE(s.find("O.K") != std::string::npos || s.find("N.G") != std::string::npos)
				    << "X" << r + 1 << " reads '" << s << "'";
				++nVerdicts;
			}
		}
		// Per section at least: 2 shear, 2 interaction, 3 × 2 (or 4) safety, 2 outstand.
		EXPECT_GE(nVerdicts, (long)combined.size() * (bWind ? 18 : 12));
		// The last section's upper flange and interaction pass under these loads.
		EXPECT_EQ(At("X", RowOf("ALLOW_FCK_UPPER")), "...O.K");
		EXPECT_EQ(At("X", RowOf("ACOMPOSE_UPPER") + 1), "...O.K");
	}
}

// Ms 600 kN·m passes (above); ten times that overstresses the upper flange.
TEST_F(SectionPositiveEnd, TenfoldSteelMomentFailsTheUpperFlangeAndTheInteraction)
{
	GiveResults(6000.0);
	pCheck->SectionCheck(0, arrSheet);
	xl.Recalculate();
	EXPECT_EQ(At("X", RowOf("ALLOW_FCK_UPPER")), "...N.G");
	EXPECT_EQ(At("K", RowOf("ALLOW_FCK_UPPER")), ">");
	EXPECT_EQ(At("X", RowOf("ACOMPOSE_UPPER") + 1), "...N.G");
	EXPECT_EQ(At("W", RowOf("ACOMPOSE_UPPER")), ">");
	// The lower flange is in tension: its signed sum stays below fy.
	EXPECT_EQ(At("X", RowOf("ALLOW_FCK_LOWER")), "...O.K");
}

// A lower flange 110 mm thick: the yield-point table ends at 100 mm, so
// every check of that flange in the chapter has no limit; it shows "없음",
// fails and names the grade with the thickness beyond the table, with and
// without wind.  The upper flange (20 mm) keeps its fy and its verdicts.
TEST_F(SectionPositiveEnd, FlangeBeyondTheYieldTableFailsItsYieldChecksAndSaysWhy)
{
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		dm.GetBridge()->GetGirder(g)->GetFactChain(1, 0)->m_dThick = 110.0;
	for (const bool bWind : {false, true})
	{
		SCOPED_TRACE(bWind ? "wind" : "no wind");
		dm.GetCalcData()->SetWindLoad(bWind ? 1 : 0);
		GiveResults(600.0);
		arrSheet.RemoveAll();
		ASSERT_TRUE(xl.NewXL());
		pCheck->SectionCheck(0, arrSheet);
		xl.Recalculate();
		ASSERT_GT(RowOf("DN_FLANGE_T1"), 0);
		EXPECT_DOUBLE_EQ(section_sheet_probe::NumberAt(xl, std::string(pCalcXL->GetCellRef("DN_FLANGE_T1"))), 110.0);
		std::vector<const char*> lower = {"ALLOW_FCK_LOWER", "ALLOW_FCK2_LOWER"};
		std::vector<const char*> upper = {"ALLOW_FCK_UPPER", "ALLOW_FCK2_UPPER"};
		if (bWind)
		{
			lower.insert(lower.end(), {"ALLOW_FCK_LOWER_NONE_LIVE", "ALLOW_FCK2_LOWER_WIND_LIVE"});
			upper.insert(upper.end(), {"ALLOW_FCK_UPPER_WIND_NONE_LIVE", "ALLOW_FCK2_UPPER_WIND_LIVE"});
		}
		for (const char* szLimit : lower)
		{
			const long r = RowOf(szLimit);
			ASSERT_GT(r, 0) << szLimit;
			EXPECT_EQ(std::string(xl.GetXL(pCalcXL->GetCellRef(szLimit))), "없음") << szLimit;
			EXPECT_EQ(At("X", r), "...N.G") << szLimit;
			EXPECT_EQ(At("Z", r), "강종 SM490 의 항복점 fy 없음 (t > 100 mm)") << szLimit;
		}
		for (const char* szLimit : upper)
		{
			const long r = RowOf(szLimit);
			ASSERT_GT(r, 0) << szLimit;
			EXPECT_GT(section_sheet_probe::NumberAt(xl, std::string(pCalcXL->GetCellRef(szLimit))), 0.0) << szLimit;
			EXPECT_EQ(At("X", r), "...O.K") << szLimit;
			EXPECT_EQ(At("Z", r), "") << szLimit;
		}
		// No error and no "nan" anywhere on the sheet.
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		for (int r = 0; r < sheet.GetRowCount(); ++r)
		{
			const CXLRow* pRow = sheet.FindRow(r);
			for (size_t c = 0; pRow != nullptr && c < pRow->m_Cells.size(); ++c)
			{
				const CXLValue& v = pRow->m_Cells[c].m_Value;
				EXPECT_NE(v.m_nType, CXLValue::Error) << "row " << r + 1 << " column " << c + 1;
				EXPECT_FALSE(v.IsNumber() && !std::isfinite(v.m_dNumber)) << "row " << r + 1 << " column " << c + 1;
				EXPECT_FALSE(v.IsText() && v.m_strText.find("nan") != std::string::npos)
				    << "row " << r + 1 << " column " << c + 1;
			}
		}
	}
}

// The report driver with the analysis read, its section chapters open to the test.
class CSectionChaptersDriver : public CVelmoOutExcel
{
public:
	using CVelmoOutExcel::WritePart4;

protected:
	BOOL IsFrameModelMade() const override { return TRUE; }
	BOOL IsAnalysisResultRead() const override { return TRUE; }
};

// The section chapters of the report on the sample bridge, saved as .xlsx and recomputed
// by LibreOffice: every formula of the positive sheet, the verdicts among
// them, comes out as Tabwerk computed it.
TEST_F(SectionPositiveEnd, LibreOfficeRecomputesThePositiveSheetOfTheSectionChapters)
{
	GiveResults(600.0);
	dm.GetOwnGlobalOption()->m_nReportSheetGirder[3] = 1;
	CVelmoOutCalcXL::SetDialogState(0, FALSE);
	CSectionChaptersDriver driver;
	driver.m_pOutCalcStd = pStd.get();
	driver.WritePart4(&xl);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	const char* szSheet = "4.7 단면검토(정모멘트)";
	ASSERT_TRUE(xl.SetActiveSheet(szSheet));
	xl.Recalculate();

	velmo_test::ScratchDir scratch("positive-chapters");
	ASSERT_TRUE(xl.SaveAs((scratch.Path() / "book.xlsx").string().c_str()));
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "book.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	const auto rows = report_test::ReadCsv(scratch.Path() / "out" / (std::string("book-") + szSheet + ".csv"));
	ASSERT_FALSE(rows.empty());
	ASSERT_TRUE(xl.SetActiveSheet(szSheet));
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	long nVerdicts = 0;
	const long nCompared = section_sheet_probe::CompareFormulaCells(
	    sheet, rows, [&nVerdicts](const CXLValue& ours, const std::string& theirs, int r, size_t c) {
		    if (ours.m_nType == CXLValue::Text && ours.m_strText.find("E-") == std::string::npos)
		    {
			    EXPECT_EQ(theirs, ours.m_strText) << "row " << r + 1 << " column " << c + 1;
			    const std::string& s = ours.m_strText;
			    nVerdicts += s.find("O.K") != std::string::npos || s.find("N.G") != std::string::npos;
		    }
		    else
			    ADD_FAILURE() << "row " << r + 1 << " column " << c + 1 << " does not compute";
	    });
	EXPECT_GT(nCompared, 300);
	EXPECT_GT(nVerdicts, 12);
	CXLControl::RemoveTmpFiles();
}

} // namespace section_positive_end_test
