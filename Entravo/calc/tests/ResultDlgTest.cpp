// The run window: jobs of the solver driver in order, a word that names no
// job, the stop after the running job, the caption's close box while a job
// runs and the end-of-run message to the owner.
#include "Entravo/calc/ResultDlg.h"
#include "Entravo/calc/tests/ModelingResultFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace modeling_result_test;

namespace run_window_test
{
class COwnerStub : public CWnd
{
public:
	LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override
	{
		(void)wParam;
		(void)lParam;
		m_got.push_back(message);
		return 0;
	}
	std::vector<UINT> m_got;
};

std::vector<std::string> RunWindowLines(const CResultDlg& dlg)
{
	std::vector<std::string> v;
	for (INT_PTR i = 0; i < dlg.GetLines().GetSize(); ++i)
		v.push_back((LPCTSTR)dlg.GetLines()[i]);
	return v;
}

BOOL CloseEnabled(CResultDlg& dlg) { return dlg.GetDlgItem(IDOK)->IsWindowEnabled(); }
}
using namespace run_window_test;

TEST(ResultDlg, AWordThatNamesNoJobWritesAnErrorAndTheQueueStops)
{
	EntravoApp();
	COwnerStub owner;
	CResultDlg dlg;
	ASSERT_TRUE(dlg.Create(nullptr, &owner));
	dlg.AddCommand(1, "notepad result.txt");
	dlg.m_listPending.AddTail("Sapre later.s2k");
	EXPECT_FALSE(CloseEnabled(dlg));
	dlg.WaitUntilIdle();
	EXPECT_EQ(RunWindowLines(dlg), (std::vector<std::string>{"notepad result.txt",
	                                                "* E R R O R * notepad result.txt : not a solver job",
	                                                "모델링에 에러가 존재합니다."}));
	EXPECT_TRUE(dlg.m_bError);
	EXPECT_TRUE(dlg.m_listPending.IsEmpty());
	EXPECT_TRUE(CloseEnabled(dlg));
	EXPECT_TRUE(owner.m_got.empty());
}

TEST(ResultDlg, TheCaptionBoxHidesARunningQueueAndEachCloseTellsTheOwnerOnce)
{
	EntravoApp();
	COwnerStub owner;
	CResultDlg dlg;
	ASSERT_TRUE(dlg.Create(nullptr, &owner));
	dlg.AddCommand(1, "Sapre missing.s2k");
	EXPECT_TRUE(dlg.IsWindowVisible());
	// The close button is off while the job runs; the caption's box only hides.
	dlg.OnOK();
	dlg.OnCancel();
	EXPECT_FALSE(dlg.IsWindowVisible());
	EXPECT_TRUE(dlg.IsRunning());
	EXPECT_TRUE(owner.m_got.empty());
	dlg.WaitUntilIdle();
	EXPECT_TRUE(CloseEnabled(dlg));
	dlg.OnOK();
	EXPECT_EQ(owner.m_got, (std::vector<UINT>{CResultDlg::WM_CALC_OK}));
	dlg.OnOK();
	EXPECT_EQ(owner.m_got.size(), 2u);
	EXPECT_EQ(CResultDlg::WM_CALC_OK, 1058u);
}

TEST(ResultDlg, AStopEndsTheQueueAfterTheRunningJobAndInputWordsAreIgnored)
{
	EntravoApp();
	CDataManage data;
	CVelmoCalcStd calc(&data);
	MakeFrameModels(data, calc);
	velmo_test::ScratchDir dir("velmo-run-window");
	ASSERT_TRUE(calc.GetModelingFemData(0)->SaveAsSap2000(dir.File("m 01.s2k").c_str()));
	COwnerStub owner;
	CResultDlg dlg;
	dlg.m_szWorkDir = dir.Path().string().c_str();
	ASSERT_TRUE(dlg.Create(nullptr, &owner));
	dlg.AddCommand(1, "Sapre m 01.s2k");
	dlg.m_listPending.AddTail("Sapgo m 01");
	dlg.AddCommand(3, "y");
	dlg.AddCommand(2, "<프로그램 종료>");
	EXPECT_TRUE(dlg.IsRunning());
	dlg.AddCommand(2, "");
	dlg.WaitUntilIdle();
	const std::vector<std::string> lines = RunWindowLines(dlg);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[0], "Sapre m 01.s2k");
	EXPECT_EQ(lines[1].find("m 01.s2k : joints "), 0u) << lines[1];
	EXPECT_FALSE(dlg.m_bError);
	CString caption;
	dlg.GetWindowText(caption);
	EXPECT_EQ(caption, CString("Sap2000 Stop !"));
	EXPECT_TRUE(dlg.m_listPending.IsEmpty());
	EXPECT_FALSE(QFile::exists(QString::fromUtf8((LPCTSTR)dir.File("m 01.OUT").c_str())));
}
