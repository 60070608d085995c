// Report parts 1, 2 and 3 of the sample plate-girder bridge written by the
// report driver: the books hold the chapters in order, and LibreOffice,
// recalculating each book, gives the values our spreadsheet computed.
#include "VelmoOutCalc/girder/XLDesignOfMold.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Kelvo/FEMAnalysis.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/analysis/ResultArray.h>
#include <VelmoCalc/tests/CalcFixture.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <mfc/AfxMessage.h>
#include <mfc/ThreadWork.h>
#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

struct QuietOwner : public IThreadWorkOwner
{
	void PostThreadMessage(UINT, WPARAM, LPARAM) override {}
	void PostThreadText(UINT, WPARAM, const CString&) override {}
};

TEST(ReportBooks, PartsOneToThreeRecalculateInLibreOfficeToOurValues)
{
	report_test::TestApp();
	CDataManage dm;
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	velmo_test::GivePlates(dm);
	CVelmoCalcStd calc(&dm);
	velmo_test::RunTransverse(dm, calc);
	CFemModelingCalc fem(&dm, &calc);
	ASSERT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
	// The frame analyses solved in process, then the result summaries.
	for (long i = 0; i < fem.GetFrameAnalysisSize(); ++i)
	{
		CFEMAnalysis run(nullptr, calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i)));
		ASSERT_TRUE(run.RunFemAnalysisOnASolver()) << run.GetErrorText().GetString();
	}
	fem.MakeResultData();
	fem.MakeSummaryOfElementForce();
	fem.MakeSummaryOfJointForce();
	fem.MakeMaxMinForceDB();
	fem.MakeMaxMinForceDL();
	fem.MakeMaxMinForceMTY();
	fem.MakeMaxMinForcePeople();
	dm.GetOwnGlobalOption()->m_nReportItemCheck[0] = 1;
	dm.GetOwnGlobalOption()->m_nReportItemCheck[1] = 1;
	dm.GetCalcData()->SetFrameModelMade(1);
	dm.GetCalcData()->SetFrameResultFlag(0, 1);

	std::vector<std::string> boxes;
	auto oldHandler = AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
		boxes.emplace_back(text);
		return IDOK;
	});
	CVelmoOutCalcStd out(&dm, &calc, nullptr);
	CVelmoOutExcel* p = out.GetVelmoOutExcel();
	const velmo_test::ScratchDir scratch("report-books");
	CDWordArray arr;
	for (DWORD d : {1, 2, 3})
		arr.Add(d);
	p->m_bSplitBooks = 1;
	p->m_strBookFile[0] = (scratch.Path() / "bridge.xlsx").c_str();
	p->SetRunChoice(1, arr, 0);
	p->Abort(FALSE);
	QuietOwner owner;
	ASSERT_TRUE(p->Begin(&owner, WM_REPORT_PROGRESS));
	p->WaitForWork();
	AfxSetMessageBoxHandler(oldHandler);
	ASSERT_EQ(p->GetResult(), 0u);
	EXPECT_TRUE(boxes.empty()) << boxes.front();

	const std::vector<std::string> part2 = {"4.1 유효폭 계산",        "4.2 단면가정-거더",      "4.2 단면가정-가로보",
	                                        "4.3 작용하중의 산정(1)", "4.3 작용하중의 산정(2)", "4.3 작용하중의 산정(3)",
	                                        "4.4 가) 모델링",          "4.4 나) 단면제원",       "4.4 다) 하중재하"};
	EXPECT_EQ(report_test::SheetNames(scratch.Path() / "bridge-2.xlsx"), part2);
	EXPECT_EQ(report_test::SheetNames(scratch.Path() / "bridge-3.xlsx"),
	          (std::vector<std::string>{"4.4 라) 부재력집계", "4.4 마) 작용하중별 부재력집계", "4.4 바) 부재력 요약",
	                                    "4.4 사) 반 력 집 계", "4.5 뒴비틀림(WARPING TORSION)", "4.6 2차응력"}));
	const auto part1 = report_test::SheetNames(scratch.Path() / "bridge-1.xlsx");
	ASSERT_GE(part1.size(), 4u);
	EXPECT_EQ(std::vector<std::string>(part1.begin(), part1.begin() + 4),
	          (std::vector<std::string>{"표 지", "목 차", "1. 설계조건", "2. 단면가정"}));

	for (int nPart : {1, 2, 3})
	{
		const std::string name = "bridge-" + std::to_string(nPart);
		CXLControl xl(0);
		ASSERT_TRUE(xl.NewXL());
		ASSERT_NO_THROW(xl.GetBook()->LoadXlsx((scratch.Path() / (name + ".xlsx")).string())) << name;
		xl.Recalculate();
		int status = 0;
		const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), name + ".xlsx", &status);
		ASSERT_EQ(status, 0) << log;
		long nCompared = 0;
		CXLBook* pBook = xl.GetBook();
		for (int s = 0; s < pBook->GetSheetCount(); ++s)
		{
			const CXLSheet& sheet = pBook->GetSheet(s);
			const auto rows = report_test::ReadCsv(scratch.Path() / "out" / (name + "-" + sheet.GetName() + ".csv"));
			for (int r = 0; r < sheet.GetRowCount(); ++r)
			{
				const CXLRow* pRow = sheet.FindRow(r);
				for (size_t c = 0; pRow && c < pRow->m_Cells.size(); ++c)
				{
					const CXLCellData& cell = pRow->m_Cells[c];
					if (!cell.m_pFormula || cell.m_Value.m_nType != CXLValue::Number)
						continue;
					ASSERT_GT(rows.size(), (size_t)r) << name << " " << sheet.GetName();
					ASSERT_GT(rows[r].size(), c) << name << " " << sheet.GetName() << " row " << r + 1;
					const double theirs = std::atof(rows[r][c].c_str());
					const double ours = cell.m_Value.m_dNumber;
					EXPECT_NEAR(theirs, ours, 1e-6 * std::max(1.0, std::fabs(ours)))
					    << name << " '" << sheet.GetName() << "' row " << r + 1 << " column " << c + 1;
					++nCompared;
				}
			}
		}
		EXPECT_GT(nCompared, 0) << name;
	}
	CXLControl::RemoveTmpFiles();
}

}  // namespace
