// The run window: driver jobs in order with the separator after each, the
// markers and their boxes, the error stop, the caption's close box before
// and after the end, the one notice per close, deleting the window during a
// job, the path and line helpers, and the solve job taking the model its
// read job read.
#include "Entravo/calc/ResultDlg.h"
#include "Entravo/calc/tests/ModelingResultFixture.h"

#include <Kelvo/SolverDriver.h>

#include <QByteArray>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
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

CString RunCaption(CResultDlg& dlg)
{
	CString sz;
	dlg.GetWindowText(sz);
	return sz;
}

bool RunWindowSaid(const char* text, UINT nIcon)
{
	for (const auto& m : AfxGetRecordedMessages())
		if (m.text == text && (m.nType & nIcon) == nIcon)
			return true;
	return false;
}

// Two frame models of the sample bridge as solver inputs in a scratch folder.
struct TwoModels
{
	TwoModels()
	{
		EntravoApp();
		MakeFrameModels(data, calc);
		for (int i = 0; i < 2; ++i)
			ok = ok && calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i))->SaveAsSap2000(File(i, ".s2k"));
		AfxClearRecordedMessages();
	}
	CString File(int i, const char* ext) const { return dir.File("m0" + std::to_string(i + 1) + ext).c_str(); }
	bool Exists(int i, const char* ext) const { return QFile::exists(QString::fromUtf8((LPCTSTR)File(i, ext))); }
	velmo_test::ScratchDir dir{"velmo-run-window"};
	CDataManage data;
	CVelmoCalcStd calc{&data};
	bool ok = true;
};

// The run window over the two models' folder, its notices to owner.
bool OpenRunWindow(CResultDlg& dlg, const TwoModels& m, COwnerStub& owner)
{
	dlg.m_szWorkDir = m.dir.Path().string().c_str();
	return dlg.Create(nullptr, &owner) != FALSE;
}

const std::vector<std::string> kRunSeparator = {"", CResultDlg::kSeparator, ""};
}  // namespace run_window_test
using namespace run_window_test;

TEST(ResultDlg, TwoModelsRunInOrderWithASeparatorAfterEachJob)
{
	TwoModels m;
	ASSERT_TRUE(m.ok);
	COwnerStub owner;
	CResultDlg dlg;
	ASSERT_TRUE(OpenRunWindow(dlg, m, owner));
	dlg.AddCommand(1, "Sapre m01.s2k");
	for (const char* sz : {"Sapgo m01", "Sapre m02.s2k", "Sapgo m02"})
		dlg.m_listPending.AddTail(sz);
	EXPECT_TRUE(dlg.IsWindowVisible());
	EXPECT_FALSE(CloseEnabled(dlg));
	dlg.WaitUntilIdle();
	const std::vector<std::string> lines = RunWindowLines(dlg);
	ASSERT_EQ(lines.size(), 4u * 5u);
	const char* const kJobs[] = {"Sapre m01.s2k", "Sapgo m01", "Sapre m02.s2k", "Sapgo m02"};
	for (size_t k = 0; k < 4; ++k)
	{
		EXPECT_EQ(lines[5 * k], kJobs[k]);
		EXPECT_EQ(std::vector<std::string>(lines.begin() + 5 * k + 2, lines.begin() + 5 * k + 5), kRunSeparator) << k;
	}
	EXPECT_EQ(lines[1].find("m01.s2k : joints "), 0u) << lines[1];
	EXPECT_EQ(lines[6], "m01.OUT : analysis complete");
	// The solved models wait for the step, which writes their result files
	// once it has taken the results; each is taken once.
	EXPECT_FALSE(m.Exists(0, ".OUT"));
	EXPECT_FALSE(m.Exists(1, ".OUT"));
	for (int i = 0; i < 2; ++i)
	{
		std::shared_ptr<CFEMManage> pSolved = CResultDlg::TakeSolvedModel(m.File(i, ".OUT"));
		ASSERT_NE(pSolved, nullptr) << i;
		EXPECT_GT(pSolved->GetTotalResultSize(2), 0) << i;
		EXPECT_EQ(CResultDlg::TakeSolvedModel(m.File(i, ".OUT")), nullptr) << i;
	}
	EXPECT_FALSE(dlg.m_bError);
	EXPECT_EQ(RunCaption(dlg), CString("Sap2000 Stop !"));
	EXPECT_TRUE(CloseEnabled(dlg));
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	// The list shows every line, the last one current.
	EXPECT_EQ(dlg.m_ctlList.GetCount(), 20);
	EXPECT_EQ(dlg.m_ctlList.GetCurSel(), 19);
	// The close button tells the owner exactly once.
	dlg.OnOK();
	EXPECT_EQ(owner.m_got, (std::vector<UINT>{CResultDlg::WM_CALC_OK}));
	EXPECT_FALSE(dlg.IsWindowVisible());
	EXPECT_EQ(CResultDlg::WM_CALC_OK, 1058u);
}

// The wait sleeps between the runner's notices and returns only once the
// queue has ended, whatever other events wake it meanwhile; with nothing
// running it returns at once.
TEST(ResultDlg, TheWaitReturnsOnceTheQueueHasEndedAndRunsOtherEventsMeanwhile)
{
	TwoModels m;
	ASSERT_TRUE(m.ok);
	COwnerStub owner;
	CResultDlg dlg;
	ASSERT_TRUE(OpenRunWindow(dlg, m, owner));
	dlg.WaitUntilIdle();
	EXPECT_TRUE(dlg.GetLines().IsEmpty());
	int nTicks = 0;
	QTimer tick;
	QObject::connect(&tick, &QTimer::timeout, [&nTicks] { ++nTicks; });
	tick.start(1);
	dlg.AddCommand(1, "Sapre m01.s2k");
	for (const char* sz : {"Sapgo m01", "Sapre m02.s2k", "Sapgo m02"})
		dlg.m_listPending.AddTail(sz);
	dlg.WaitUntilIdle();
	tick.stop();
	EXPECT_GT(nTicks, 0);
	EXPECT_FALSE(dlg.IsRunning());
	EXPECT_TRUE(CloseEnabled(dlg));
	const std::vector<std::string> lines = RunWindowLines(dlg);
	ASSERT_EQ(lines.size(), 4u * 5u);
	EXPECT_EQ(lines[15], "Sapgo m02");
	EXPECT_EQ(lines[16], "m02.OUT : analysis complete");
	for (int i = 0; i < 2; ++i)
		EXPECT_NE(CResultDlg::TakeSolvedModel(m.File(i, ".OUT")), nullptr) << i;
	EXPECT_TRUE(owner.m_got.empty());
}

TEST(ResultDlg, AnErrorInTheFirstJobStopsTheQueueWithTheErrorBox)
{
	TwoModels m;
	COwnerStub owner;
	CResultDlg dlg;
	ASSERT_TRUE(OpenRunWindow(dlg, m, owner));
	for (const char* szCommand : {"Sapre missing.s2k", "notepad result.txt", "", "Sapgo"})
	{
		AfxClearRecordedMessages();
		dlg.ClearOutput();
		dlg.m_bError = FALSE;
		dlg.m_listPending.RemoveAll();
		dlg.AddCommand(1, szCommand);
		dlg.m_listPending.AddTail("Sapgo m01");
		dlg.m_listPending.AddTail("Sapgo m02");
		dlg.WaitUntilIdle();
		EXPECT_TRUE(dlg.m_bError) << szCommand;
		const std::vector<std::string> lines = RunWindowLines(dlg);
		ASSERT_GE(lines.size(), 4u);
		EXPECT_NE(lines[lines.size() - 4].find("* E R R O R *"), std::string::npos) << szCommand;
		EXPECT_TRUE(RunWindowSaid("모델링에 에러가 존재합니다.", MB_ICONERROR)) << szCommand;
		EXPECT_FALSE(m.Exists(0, ".OUT")) << szCommand;
		EXPECT_EQ(RunCaption(dlg), CString(" 실행 결과창"));
		EXPECT_TRUE(CloseEnabled(dlg));
		// The next line was taken at the end; the rest stay until the window closes.
		EXPECT_EQ(dlg.m_listPending.GetCount(), 1);
	}
	const std::vector<std::string> lines = RunWindowLines(dlg);
	EXPECT_EQ(lines[0], "Sapgo");
	EXPECT_TRUE(owner.m_got.empty());
	dlg.OnOK();
	EXPECT_TRUE(dlg.m_listPending.IsEmpty());
	EXPECT_EQ(owner.m_got.size(), 1u);
}

TEST(ResultDlg, MarkersSetTheFlagsAndWarningsShowTheirBoxAtTheEnd)
{
	EntravoApp();
	AfxClearRecordedMessages();
	CResultDlg dlg;
	ASSERT_TRUE(dlg.Create(nullptr, nullptr));
	// Both markers: the error flag only.
	dlg.OnCopyData(2, "x * W A R N I N G * and * E R R O R *");
	EXPECT_TRUE(dlg.m_bError);
	EXPECT_FALSE(dlg.m_bWarning);
	// The standard-error blocks are split and not scanned.
	dlg.m_bError = FALSE;
	dlg.OnCopyData(3, "first\r\n\r\nsecond * W A R N I N G *\n");
	EXPECT_FALSE(dlg.m_bWarning);
	dlg.OnCopyData(2, "  * W A R N I N G * 3 joints");
	EXPECT_TRUE(dlg.m_bWarning);
	dlg.OnCopyData(1, "Start");
	EXPECT_EQ(RunWindowLines(dlg), (std::vector<std::string>{"x * W A R N I N G * and * E R R O R *", "first",
	                                                         "second * W A R N I N G *", "  * W A R N I N G * 3 joints"}));
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	dlg.OnCopyData(1, "End");
	EXPECT_TRUE(RunWindowSaid("모델링에 경고 메세지가 존재합니다.", MB_ICONINFORMATION));
	EXPECT_EQ(RunCaption(dlg), CString("Sap2000 Stop !"));
	// A stray 1057 with nothing queued does nothing.
	EXPECT_EQ(dlg.SendMessage(CResultDlg::WM_STDIO_COMMAND, 1, 0), 0);
	EXPECT_FALSE(dlg.IsRunning());
}

TEST(ResultDlg, TheCaptionBoxHidesARunningQueueAndClosesAnEndedOne)
{
	TwoModels m;
	COwnerStub owner;
	CResultDlg dlg;
	ASSERT_TRUE(OpenRunWindow(dlg, m, owner));
	dlg.SetBtnText("확 인");
	dlg.AddCommand(1, "Sapgo m01");
	EXPECT_TRUE(dlg.IsWindowVisible());
	// The button takes the text given for the next showing.
	CString szButton;
	dlg.GetDlgItem(IDOK)->GetWindowText(szButton);
	EXPECT_EQ(szButton, CString("확 인"));
	// The close button is off while the job runs; the caption's box only hides.
	dlg.OnOK();
	dlg.OnCancel();
	EXPECT_FALSE(dlg.IsWindowVisible());
	EXPECT_TRUE(dlg.IsRunning());
	EXPECT_TRUE(owner.m_got.empty());
	dlg.WaitUntilIdle();
	EXPECT_TRUE(CloseEnabled(dlg));
	// After the end the caption's box is the close button: one notice.
	dlg.OnCancel();
	EXPECT_EQ(owner.m_got, (std::vector<UINT>{CResultDlg::WM_CALC_OK}));
}

TEST(ResultDlg, DeletingTheWindowDuringAJobStopsItSafely)
{
	TwoModels m;
	for (int nWait : {0, 5})
	{
		auto pDlg = std::make_unique<CResultDlg>();
		pDlg->m_szWorkDir = m.dir.Path().string().c_str();
		ASSERT_TRUE(pDlg->Create(nullptr, nullptr));
		pDlg->AddCommand(1, "Sapgo m01");
		pDlg->m_listPending.AddTail("Sapgo m02");
		std::this_thread::sleep_for(std::chrono::milliseconds(nWait));
		pDlg.reset();
		// Notices already posted find no window.
		for (int i = 0; i < 20; ++i)
		{
			PumpMessages();
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
	}
	EXPECT_FALSE(m.Exists(1, ".OUT"));
}

TEST(ResultDlg, PathAndLineHelpers)
{
	const struct
	{
		const char* path;
		const char* folder;
		const char* name;
	} paths[] = {{"/work/run/m01.s2k", "/work/run", "m01.s2k"},
	             {"m01.s2k", "", "m01.s2k"},
	             {"/m01.s2k", "/", "m01.s2k"},
	             {"run dir/Main Bridge01.OUT", "run dir", "Main Bridge01.OUT"},
	             {"/work/run/", "/work/run", ""}};
	for (const auto& p : paths)
	{
		CString szFolder, szName;
		GetDirectoryName(szFolder, p.path);
		GetFileName(szName, p.path);
		EXPECT_EQ(szFolder, CString(p.folder)) << p.path;
		EXPECT_EQ(szName, CString(p.name)) << p.path;
	}
	CStringArray arr;
	arr.Add("kept");
	CString sz = "\r\n one\r\n\r\ntwo\nthree\r";
	SeperateStr(sz, arr);
	ASSERT_EQ(arr.GetSize(), 4);
	EXPECT_EQ(arr[1], CString(" one"));
	EXPECT_EQ(arr[2], CString("two"));
	EXPECT_EQ(arr[3], CString("three"));
	EXPECT_EQ(sz, CString("\r\n one\r\n\r\ntwo\nthree\r"));
}

// A "Sapgo" job solves the model its "Sapre" job read; an input rewritten
// between the two jobs is read anew, a removed one is an error; either way
// the result file is the one of a solve of the file as it then stands.
TEST(ResultDlg, TheSolveJobTakesTheReadModelOnlyWhileItsInputIsUnchanged)
{
	TwoModels m;
	ASSERT_TRUE(m.ok);
	const CString szDir = m.dir.Path().string().c_str();
	const auto bytes = [](const CString& szPath) {
		QFile f(QString::fromUtf8((LPCTSTR)szPath));
		return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
	};
	// The result file a solve of the input as it stands writes.
	const auto direct = [&](int i) {
		CString szError;
		const CString szOut = m.dir.File("direct.OUT").c_str();
		EXPECT_TRUE(CSolverDriver::RunSap2000Input(m.File(i, ".s2k"), szOut, szError)) << szError.GetString();
		return bytes(szOut);
	};
	const auto jobs = [&](const std::function<void()>& between) {
		CResultDlg::DropSolvedModels();
		const auto none = [](const CString&) {};
		EXPECT_TRUE(CResultDlg::RunJob(szDir, "Sapre m01.s2k", none));
		between();
		std::vector<std::string> lines;
		const BOOL bOk = CResultDlg::RunJob(szDir, "Sapgo m01", [&](const CString& sz) { lines.push_back((LPCTSTR)sz); });
		std::shared_ptr<CFEMManage> pSolved = CResultDlg::TakeSolvedModel(m.File(0, ".OUT"));
		if (!bOk || pSolved == nullptr)
			return QByteArray();
		CString szError;
		const CString szOut = m.dir.File("jobs.OUT").c_str();
		EXPECT_TRUE(CSolverDriver::WriteResultFile(*pSolved, szOut, szError));
		return bytes(szOut);
	};

	const QByteArray unchanged = direct(0);
	ASSERT_FALSE(unchanged.isEmpty());
	EXPECT_EQ(jobs([] {}), unchanged);

	// The second model written over the first one's input after it was read.
	ASSERT_NE(bytes(m.File(0, ".s2k")), bytes(m.File(1, ".s2k")));
	const QByteArray rewritten = jobs([&] {
		ASSERT_TRUE(QFile::remove(QString::fromUtf8((LPCTSTR)m.File(0, ".s2k"))));
		ASSERT_TRUE(QFile::copy(QString::fromUtf8((LPCTSTR)m.File(1, ".s2k")),
		                        QString::fromUtf8((LPCTSTR)m.File(0, ".s2k"))));
	});
	EXPECT_EQ(rewritten, direct(0));
	EXPECT_NE(rewritten, unchanged);

	// An input removed after it was read leaves nothing solved.
	EXPECT_TRUE(jobs([&] { ASSERT_TRUE(QFile::remove(QString::fromUtf8((LPCTSTR)m.File(0, ".s2k")))); }).isEmpty());
	CResultDlg::DropSolvedModels();
}
