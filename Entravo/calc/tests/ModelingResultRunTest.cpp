// Step 30047 on the sample bridge: the run in the run window, the results
// read back and compared with a direct solve, a fault in one model's input,
// the reading of picked files, dropping results and the MIDAS files.
#include "Entravo/calc/tests/ModelingResultFixture.h"

#include "Entravo/detail/DetCamberDlg.h"
#include "Entravo/detail/FrameResults.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/Shoe.h"

#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/SolverDriver.h>
#include <KelvoView/FEMDraw.h>
#include <Tabwerk/XvRichEdit.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/UserFolder.h>
#include <mfcwnd/Wnd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace modeling_result_test;

namespace frame_result_run_test
{
bool HasResults(CFEMManage* p) { return p != nullptr && p->GetTotalResultSize(2) != 0; }

void CopyFile(const CString& from, const CString& to)
{
	QFile::remove(QString::fromUtf8((LPCTSTR)to));
	ASSERT_TRUE(QFile::copy(QString::fromUtf8((LPCTSTR)from), QString::fromUtf8((LPCTSTR)to))) << from.GetString();
}
}
using namespace frame_result_run_test;

TEST(ModelingResultRun, TheRunQueuesEveryModelReadsTheResultsAndMatchesADirectSolve)
{
	ResultProject p;
	ASSERT_NE(p.pStep, nullptr);
	ASSERT_EQ(p.Models(), 4);
	p.Click(CCalcModelingResult::IDC_BUTTON_AUTORUN);
	EXPECT_TRUE(p.Said("SAP 자동실행을 하겠습니까?"));
	CResultDlg& run = p.pStep->GetResultDlg();
	// A second press while the queue runs starts nothing more.
	AfxClearRecordedMessages();
	p.Click(CCalcModelingResult::IDC_BUTTON_AUTORUN);
	EXPECT_TRUE(p.Messages().empty());
	run.WaitUntilIdle();
	// The jobs in order, each line of a command followed by its own output.
	std::vector<std::string> commands;
	for (INT_PTR i = 0; i < run.GetLines().GetSize(); ++i)
		if (run.GetLines()[i].Find("Sapre ") == 0 || run.GetLines()[i].Find("Sapgo ") == 0)
			commands.push_back((LPCTSTR)run.GetLines()[i]);
	const std::vector<std::string> expected = {"Sapre Main_Bridge01.s2k", "Sapgo Main_Bridge01", "Sapre Main_Bridge02.s2k",
	                                           "Sapgo Main_Bridge02", "Sapre Main_Bridge03.s2k", "Sapgo Main_Bridge03",
	                                           "Sapre Main_Bridge04.s2k", "Sapgo Main_Bridge04"};
	EXPECT_EQ(commands, expected);
	EXPECT_FALSE(run.m_bError);
	EXPECT_EQ(p.data.GetCalcData()->GetFrameResultFlag(1), 1);
	EXPECT_EQ(p.data.GetCalcData()->GetFrameResultFlag(0), 0);

	AfxClearRecordedMessages();
	run.OnOK();
	EXPECT_EQ(p.data.GetCalcData()->GetFrameResultFlag(0), 1);
	// The camber step held other values: the question came (and Yes took them over).
	EXPECT_TRUE(p.Said("솟음량에 입력한 파일의 결과가 틀립니다"));
	CGridCtrl& grid = p.pStep->GetGrid();
	ASSERT_EQ(grid.GetRowCount(), 5);
	const char* names[] = {"합성전 사하중", "합성후 사하중", "활하중", "지점침하"};
	for (int r = 1; r <= 4; ++r)
	{
		EXPECT_EQ(grid.GetTextMatrix(r, 2), CString(names[r - 1])) << r;
		EXPECT_EQ(grid.GetTextMatrix(r, 1), PathToPathNum(p.Base(), r, "OUT")) << r;
	}
	EXPECT_EQ(p.pStep->GetResultIndex(), (std::vector<long>{0, 1, 2, 3}));
	EXPECT_EQ(p.pStep->GetLoadTypeCombo().GetCount(), 4);

	// The same models solved directly by the library's solver.
	CDataManage directData;
	CVelmoCalcStd direct(&directData);
	MakeFrameModels(directData, direct);
	for (long i = 0; i < 4; ++i)
	{
		CFEMManage* pRead = p.Model(i);
		CFEMManage* pSolved = direct.GetModelingFemData(direct.GetAnalysisTypeByIndex(i));
		CFEMAnalysis solve(nullptr, pSolved);
		ASSERT_TRUE(solve.RunFemAnalysisOnASolver()) << solve.GetErrorText().GetString();
		ASSERT_EQ(pRead->GetLoadCaseSize(), pSolved->GetLoadCaseSize()) << i;
		ASSERT_EQ(pRead->GetElementSize(), pSolved->GetElementSize());
		for (long c = 0; c < pSolved->GetLoadCaseSize(); ++c)
			for (int k = 0; k < CResultForce::kForce; ++k)
			{
				double peak = 0.0, diff = 0.0;
				for (long e = 0; e < pSolved->GetElementSize(); ++e)
				{
					const CResultForce* a = pSolved->GetElement((WORD)e)->GetResultForce(c);
					const CResultForce* b = pRead->GetElement((WORD)e)->GetResultForce(c);
					ASSERT_EQ(a == nullptr, b == nullptr) << i << " " << c << " " << e;
					if (a == nullptr)
						continue;
					for (int s = 0; s < a->GetPointSize(); ++s)
					{
						peak = std::max(peak, std::fabs(a->GetForce(s, k)));
						diff = std::max(diff, std::fabs(a->GetForce(s, k) - b->GetForce(s, k)));
					}
				}
				EXPECT_LE(diff, 1e-9 * peak) << "model " << i << " case " << c << " component " << k;
			}
	}
}

TEST(ModelingResultRun, AFaultInOneModelsInputStopsTheRunAndNothingIsRead)
{
	ResultProject p;
	p.Click(CCalcModelingResult::IDC_BUTTON_AUTORUN);
	// Model 03's input is damaged before its job reads it.
	{
		QFile f(QString::fromUtf8((LPCTSTR)PathToPathNum(p.Base(), 3, "s2k")));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
		f.write("JOINT\n  1 X=abc\n");
	}
	CResultDlg& run = p.pStep->GetResultDlg();
	run.WaitUntilIdle();
	EXPECT_TRUE(run.m_bError);
	BOOL bErrorLine = FALSE;
	for (INT_PTR i = 0; i < run.GetLines().GetSize(); ++i)
		bErrorLine = bErrorLine || run.GetLines()[i].Find("* E R R O R *") >= 0;
	EXPECT_TRUE(bErrorLine);
	// The error box, and the separator closes the failed job.
	EXPECT_TRUE(p.Said("모델링에 에러가 존재합니다."));
	EXPECT_EQ(run.GetLines()[run.GetLines().GetSize() - 2], CString(CResultDlg::kSeparator));
	// The queue stopped: model 04 was never started.
	for (INT_PTR i = 0; i < run.GetLines().GetSize(); ++i)
		EXPECT_EQ(run.GetLines()[i].Find("Main_Bridge04"), -1);
	AfxClearRecordedMessages();
	run.OnOK();
	EXPECT_TRUE(p.Said("모델링 결과값정리중 문제가 발생하였습니다."));
	for (long i = 0; i < 4; ++i)
		EXPECT_FALSE(HasResults(p.Model(i))) << i;
	EXPECT_EQ(p.data.GetCalcData()->GetFrameResultFlag(0), 0);
	EXPECT_EQ(p.pStep->GetGrid().GetRowCount(), 1);
}

TEST(ModelingResultRun, ReadingFindsEveryModelsFileFromThePickedOneOrChangesNothing)
{
	ResultProject p;
	p.RunAndRead();
	ASSERT_EQ(p.data.GetCalcData()->GetFrameResultFlag(0), 1);
	const CString base = p.Base();

	// A picked model-03 file reads 01 first; the camber step holds these
	// results already, so nothing is asked.
	auto* pCamber = dynamic_cast<CDetCamberDlg*>(p.std.GetDlgOfIDD(CDetCamberDlg::IDD));
	ASSERT_NE(pCamber, nullptr);
	for (long g = -1; g < p.data.GetBridge()->GetGirdersu(); ++g)
		pCamber->ResetStationByCrossBeam(g);
	pCamber->SetCamberByFemResult();
	ASSERT_TRUE(pCamber->IsSameCamberAsFemResult());
	AfxClearRecordedMessages();
	EXPECT_TRUE(p.pStep->ReadOutFile(PathToPathNum(base, 3, "OUT"), TRUE));
	ASSERT_EQ(p.calc.GetResultFileNames().GetSize(), 4);
	EXPECT_EQ(p.calc.GetResultFileNames()[0], PathToPathNum(base, 1, "OUT"));
	EXPECT_EQ(p.data.GetCalcData()->GetResultFileList().GetSize(), 4);
	EXPECT_TRUE(p.Messages().empty());

	// A name without model digits loses its last two letters.
	AfxClearRecordedMessages();
	EXPECT_FALSE(p.pStep->ReadOutFile(p.dir.File("results.OUT").c_str(), TRUE));
	EXPECT_EQ(p.Messages(), std::vector<std::string>{"  파일이 존재하지 않습니다.  "});
	EXPECT_EQ(p.data.GetCalcData()->GetResultFileList().GetSize(), 0);

	// A dotted name: only the extension and the digits go.
	const CString dotted = p.dir.File("Main.v2").c_str();
	for (long i = 1; i <= 4; ++i)
		CopyFile(PathToPathNum(base, i, "OUT"), PathToPathNum(dotted, i, "OUT"));
	EXPECT_TRUE(p.pStep->ReadOutFile(PathToPathNum(dotted, 3, "OUT"), TRUE));
	EXPECT_EQ(p.calc.GetResultFileNames()[0], PathToPathNum(dotted, 1, "OUT"));

	// Model 02's file missing: no model changes, the flag keeps its value.
	p.Model(0)->RemoveResultData();
	p.data.GetCalcData()->SetFrameResultFlag(0, 7);
	QFile::remove(QString::fromUtf8((LPCTSTR)PathToPathNum(dotted, 2, "OUT")));
	AfxClearRecordedMessages();
	EXPECT_FALSE(p.pStep->ReadOutFile(PathToPathNum(dotted, 1, "OUT"), TRUE));
	EXPECT_TRUE(p.Said("파일이 존재하지 않습니다."));
	EXPECT_FALSE(HasResults(p.Model(0)));
	EXPECT_EQ(p.data.GetCalcData()->GetFrameResultFlag(0), 7);

	// Another model's results in model 02's place: refused with the file's name.
	CopyFile(PathToPathNum(base, 3, "OUT"), PathToPathNum(dotted, 2, "OUT"));
	AfxClearRecordedMessages();
	EXPECT_FALSE(p.pStep->ReadOutFile(PathToPathNum(dotted, 1, "OUT"), TRUE));
	EXPECT_TRUE(p.Said(PathToPathNum(dotted, 2, "OUT")));
	EXPECT_EQ(p.data.GetCalcData()->GetFrameResultFlag(0), 7);

	// The file dialog: the project folder first, the base's name + "01".
	CFileDialogRequest seen;
	AfxSetFileDialogHandler([&](const CFileDialogRequest& r) {
		seen = r;
		return CString(PathToPathNum(base, 2, "OUT"));
	});
	p.Click(CCalcModelingResult::IDC_BUTTON_READ);
	AfxSetFileDialogHandler(nullptr);
	EXPECT_EQ(seen.strInitialName, CString("Main_Bridge01"));
	EXPECT_EQ(seen.strInitialDir, CString(p.dir.Path().string().c_str()));
	EXPECT_EQ(p.data.GetCalcData()->GetFrameResultFlag(0), 1);
	EXPECT_EQ(p.pStep->GetGrid().GetRowCount(), 5);
}

TEST(ModelingResultRun, DroppingRowsRemovesExactlyThoseResultsAndCancelKeepsTheList)
{
	ResultProject p;
	p.RunAndRead();
	CGridCtrl& grid = p.pStep->GetGrid();
	ASSERT_EQ(grid.GetRowCount(), 5);
	grid.SetSelectedRange(2, 0, 3, 4);
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDCANCEL; });
	p.Click(CCalcModelingResult::IDC_BUTTON_DELETE);
	AfxSetMessageBoxHandler(nullptr);
	EXPECT_EQ(p.data.GetCalcData()->GetResultFileList().GetSize(), 4);
	EXPECT_EQ(grid.GetRowCount(), 5);

	grid.SetSelectedRange(2, 0, 3, 4);
	p.Click(CCalcModelingResult::IDC_BUTTON_DELETE);
	EXPECT_TRUE(p.Said("  2 결과를 삭제하시겠습니까?  "));
	EXPECT_EQ(p.data.GetCalcData()->GetResultFileList().GetSize(), 0);
	EXPECT_TRUE(HasResults(p.Model(0)));
	EXPECT_FALSE(HasResults(p.Model(1)));
	EXPECT_FALSE(HasResults(p.Model(2)));
	EXPECT_TRUE(HasResults(p.Model(3)));
	ASSERT_EQ(grid.GetRowCount(), 3);
	EXPECT_EQ(grid.GetTextMatrix(1, 2), CString("합성전 사하중"));
	EXPECT_EQ(grid.GetTextMatrix(2, 2), CString("지점침하"));
	EXPECT_EQ(p.pStep->GetResultIndex(), (std::vector<long>{0, 3}));
	// The summary of all analyses is gone with them: the checks and the
	// listings ask for the results to be read again.
	EXPECT_EQ(p.data.GetCalcData()->GetFrameResultFlag(0), 0);
	EXPECT_EQ(p.calc.GetModelingResult(0), nullptr);
	AfxClearRecordedMessages();
	p.Click(CCalcModelingResult::IDC_BUTTON_ELEMFORCE);
	EXPECT_TRUE(p.Said("구조해석 Data가 없습니다.\n모델링 실행 또는 결과파일을 읽어주십시오."));
}

TEST(ModelingResultRun, MidasSwitchesTheButtonsAndItsResultFilesReadBack)
{
	ResultProject p;
	CComboBox& solver = p.pStep->GetSolverCombo();
	solver.SetCurSel(1);
	p.pStep->OnSelchangeComboSapVersion();
	CWnd* pRun = p.pStep->GetDlgItem(CCalcModelingResult::IDC_BUTTON_AUTORUN);
	CString text;
	p.pStep->GetDlgItemText(CCalcModelingResult::IDC_BUTTON_MAKEINPUT, text);
	EXPECT_EQ(text, CString("MIDAS Input 생성"));
	EXPECT_FALSE(pRun->IsWindowEnabled());

	// Input files of every model, then results our driver writes as ".ANL".
	p.Click(CCalcModelingResult::IDC_BUTTON_MAKEINPUT);
	for (long i = 1; i <= 4; ++i)
		EXPECT_TRUE(QFile::exists(QString::fromUtf8((LPCTSTR)PathToPathNum(p.Base(), i, "mct")))) << i;
	CResultTextWnd::CloseAll();
	for (long i = 0; i < 4; ++i)
	{
		CString err;
		ASSERT_TRUE(CSolverDriver::RunModel(*p.Model(i), PathToPathNum(p.Base(), i + 1, "ANL"), err)) << err.GetString();
		p.Model(i)->RemoveResultData();
	}
	EXPECT_TRUE(p.pStep->ReadOutFile(PathToPathNum(p.Base(), 1, "ANL"), TRUE));
	for (long i = 0; i < 4; ++i)
		EXPECT_TRUE(HasResults(p.Model(i))) << i;

	solver.SetCurSel(0);
	p.pStep->OnSelchangeComboSapVersion();
	p.pStep->GetDlgItemText(CCalcModelingResult::IDC_BUTTON_MAKEINPUT, text);
	EXPECT_EQ(text, CString("Sap Input 생성"));
	EXPECT_TRUE(pRun->IsWindowEnabled());
}

TEST(ModelingResultRun, ARunWithoutFrameModelsQueuesNothingAndListingsNeedResults)
{
	ResultProject p;
	p.Click(CCalcModelingResult::IDC_BUTTON_ELEMFORCE);
	EXPECT_EQ(p.Messages(), std::vector<std::string>{kNoFrameResults});
	p.calc.RemoveModelingFemData();
	AfxClearRecordedMessages();
	p.Click(CCalcModelingResult::IDC_BUTTON_AUTORUN);
	EXPECT_EQ(p.Messages(), std::vector<std::string>{kNoFrameResults});
	EXPECT_FALSE(p.pStep->GetResultDlg().IsRunning());
	EXPECT_EQ(p.pStep->GetResultDlg().GetLines().GetSize(), 0);
}

TEST(ModelingResultRun, ANeverSavedProjectWritesItsInputIntoTheUserDataFolder)
{
	ResultProject p;
	velmo_test::ScratchDir user("velmo-user"), elsewhere("velmo-cwd");
	const CString previous = AfxGetUserDataFolder();
	const QString cwd = QDir::currentPath();
	AfxSetUserDataFolder(user.Path().string().c_str());
	QDir::setCurrent(QString::fromStdString(elsewhere.Path().string()));
	p.doc.SetPathName("", FALSE);
	CResultTextWnd::CloseAll();
	p.Click(CCalcModelingResult::IDC_BUTTON_MAKEINPUT);
	QDir::setCurrent(cwd);
	AfxSetUserDataFolder(previous);
	for (const char* name : {"01.s2k", "02.s2k", "03.s2k", "04.s2k"})
	{
		EXPECT_TRUE(QFile::exists(QString::fromStdString(user.File(name)))) << name;
		EXPECT_FALSE(QFile::exists(QString::fromStdString(elsewhere.File(name)))) << name;
	}
	// The written files are listed in the text window, the first shown.
	CResultTextWnd* pText = CResultTextWnd::GetMyselfWindow();
	ASSERT_NE(pText, nullptr);
	EXPECT_EQ(pText->GetFileList().GetSize(), 4);
	EXPECT_EQ(pText->GetPath(), CString(user.File("01.s2k").c_str()));
	CResultTextWnd::CloseAll();
}

TEST(ModelingResultRun, LeavingBackwardsSetsTheViewsForceTypeBackToTheFirst)
{
	ResultProject p;
	p.std.GetFEMDraw()->SetViewForceType(5);
	p.pStep->OnButtonPrev();
	EXPECT_EQ(p.std.GetFEMDraw()->GetViewForceType(), 0);
}

TEST(ModelingResultRun, AModelTheSolverCannotSolveIsNamedAndNothingRuns)
{
	ResultProject p;
	// No bearing under any girder at P2 (a direction no bearing has), and
	// every other bearing movable: the models rebuilt as the person does.
	CDararIzidurApp* pBridge = p.data.GetBridge();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
			pBridge->GetGirder(g)->GetShoe(j)->SetDir(j == 2 ? 9 : 1);
	ASSERT_TRUE(CFemModelingCalc(&p.data, &p.calc).MakeFrameModeling());
	AfxClearRecordedMessages();
	p.Click(CCalcModelingResult::IDC_BUTTON_AUTORUN);
	ASSERT_EQ(p.Messages().size(), 1u);
	EXPECT_EQ(p.Messages()[0], "구조해석을 실행할 수 없습니다.\n\n"
	                           "P2 지점에 교량받침이 없습니다.\n"
	                           "교축방향으로 고정된 교량받침(고정단)이 없습니다.\n"
	                           "교축직각방향으로 고정된 교량받침이 없습니다.\n\n"
	                           "입력을 수정한 후 [모델링 재생성]을 하십시오.");
	// Not asked to run, nothing written, nothing queued.
	EXPECT_FALSE(p.Said("SAP 자동실행을 하겠습니까?"));
	EXPECT_FALSE(QFile::exists(QString::fromUtf8((LPCTSTR)PathToPathNum(p.Base(), 1, "s2k"))));
	EXPECT_FALSE(p.pStep->GetResultDlg().IsRunning());
	EXPECT_EQ(p.data.GetCalcData()->GetFrameResultFlag(1), 0);

	// The bearings given back, the run goes as before.
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
			pBridge->GetGirder(g)->GetShoe(j)->SetDir(j == 1 ? 0 : 1);
	ASSERT_TRUE(CFemModelingCalc(&p.data, &p.calc).MakeFrameModeling());
	AfxClearRecordedMessages();
	p.RunAndRead();
	EXPECT_TRUE(p.Said("SAP 자동실행을 하겠습니까?"));
	EXPECT_FALSE(p.pStep->GetResultDlg().m_bError);
	EXPECT_EQ(p.data.GetCalcData()->GetFrameResultFlag(0), 1);
}

namespace frame_result_run_test
{
std::string Bytes(const CString& path)
{
	QFile f(QString::fromUtf8((LPCTSTR)path));
	return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

// The two models hold the same result records and names, byte for byte.
void ExpectSameBits(CFEMManage* a, CFEMManage* b, long nModel)
{
	ASSERT_EQ(a->GetTotalResultSize(2), b->GetTotalResultSize(2)) << nModel;
	ASSERT_EQ(a->GetLoadCaseSize(), b->GetLoadCaseSize()) << nModel;
	for (long c = 0; c < a->GetLoadCaseSize(); ++c)
		EXPECT_EQ(a->m_szLCName[c], b->m_szLCName[c]) << nModel << " " << c;
	long nDiffer = 0;
	for (long s = 0; s < a->GetTotalResultSize(2); ++s)
	{
		for (long j = 0; j < a->GetJointSize(); ++j)
			nDiffer += std::memcmp(a->GetJoint((WORD)j)->GetResultForce(s), b->GetJoint((WORD)j)->GetResultForce(s),
			                       sizeof(CResultForce)) != 0;
		for (long e = 0; e < a->GetElementSize(); ++e)
			nDiffer += std::memcmp(a->GetElement((WORD)e)->GetResultForce(s),
			                       b->GetElement((WORD)e)->GetResultForce(s), sizeof(CResultForce)) != 0;
	}
	EXPECT_EQ(nDiffer, 0) << "model " << nModel;
}
}

TEST(ModelingResultRun, TwoRunsBackToBackLeaveTheFilesOfTheResultsInTheStep)
{
	ResultProject p;
	p.RunAndRead();
	// The second run starts at once: the files of the first are written whole
	// before its inputs are.
	p.RunAndRead();
	ASSERT_EQ(p.data.GetCalcData()->GetFrameResultFlag(0), 1);
	CCalcModelingResult::WaitForResultFiles();
	EXPECT_FALSE(CResultFileWriter::IsBusy());
	EXPECT_EQ(p.data.GetCalcData()->GetResultFileList().GetSize(), 4);

	CDataManage fileData;
	CVelmoCalcStd fromFile(&fileData);
	MakeFrameModels(fileData, fromFile);
	for (long i = 0; i < 4; ++i)
	{
		const CString szOut = PathToPathNum(p.Base(), i + 1, "OUT");
		// The file is the one the driver writes for that input.
		const CString szToday = p.dir.File("today.OUT").c_str();
		CString szError;
		ASSERT_TRUE(CSolverDriver::RunSap2000Input(PathToPathNum(p.Base(), i + 1, "s2k"), szToday, szError))
		    << szError.GetString();
		EXPECT_EQ(Bytes(szOut), Bytes(szToday)) << szOut.GetString();
		EXPECT_FALSE(QFile::exists(QString::fromUtf8((LPCTSTR)(szOut + ".tmp"))));
		// What the step holds is what the file reads back.
		CFEMManage* pRead = fromFile.GetModelingFemData(fromFile.GetAnalysisTypeByIndex(i));
		CString szPath = szOut;
		ASSERT_NE(CFEMLoadSAP2000Output(pRead).LoadData(szPath), 0);
		ExpectSameBits(p.Model(i), pRead, i);
	}
}

// The result files a run has read are kept with the project: saved and
// reopened, the calculation data lists the same files in the same order.
TEST(ModelingResultRun, TheReadResultFilesComeBackAfterReopening)
{
	ResultProject p;
	p.RunAndRead();
	CCalcModelingResult::WaitForResultFiles();
	const CStringArray& arrRead = p.data.GetCalcData()->GetResultFileList();
	ASSERT_EQ(arrRead.GetSize(), 4);

	CDataManage reopened;
	velmo_test::LoadRoot(reopened, velmo_test::StoreRoot(p.data));
	const CStringArray& arrBack = reopened.GetCalcData()->GetResultFileList();
	ASSERT_EQ(arrBack.GetSize(), arrRead.GetSize());
	for (INT_PTR k = 0; k < arrRead.GetSize(); ++k)
	{
		EXPECT_STREQ(arrBack[k], arrRead[k]) << k;
		EXPECT_STREQ(arrBack[k], PathToPathNum(p.Base(), k + 1, "OUT")) << k;
	}
	// Reopened again, the list is not doubled.
	velmo_test::LoadRoot(reopened, velmo_test::StoreRoot(reopened));
	EXPECT_EQ(reopened.GetCalcData()->GetResultFileList().GetSize(), 4);
}

TEST(ModelingResultRun, AResultFileThatCannotBeWrittenIsReportedAndNotCountedAsRead)
{
	ResultProject p;
	const CString szBlocked = PathToPathNum(p.Base(), 2, "OUT");
	ASSERT_TRUE(QDir().mkpath(QString::fromUtf8((LPCTSTR)(szBlocked + "/keep"))));
	AfxClearRecordedMessages();
	p.RunAndRead();
	CCalcModelingResult::WaitForResultFiles();
	PumpMessages();
	EXPECT_TRUE(p.Said((LPCTSTR)(szBlocked + " 파일을 저장할 수 없습니다.")));
	const CStringArray& arrRead = p.data.GetCalcData()->GetResultFileList();
	ASSERT_EQ(arrRead.GetSize(), 3);
	for (INT_PTR k = 0; k < arrRead.GetSize(); ++k)
		EXPECT_NE(arrRead[k], szBlocked);
	EXPECT_TRUE(QFileInfo(QString::fromUtf8((LPCTSTR)PathToPathNum(p.Base(), 3, "OUT"))).isFile());
	QDir(QString::fromUtf8((LPCTSTR)szBlocked)).removeRecursively();
}

namespace frame_result_run_test
{
// The summary model as bytes: its joints, elements, case names and the
// element records of its two cases.
std::string SummaryBytes(CFEMManage& total)
{
	std::string o;
	const auto add = [&o](const void* p, size_t n) { o.append(static_cast<const char*>(p), n); };
	for (long j = 0; j < total.GetJointSize(); ++j)
		add(&total.GetJoint((WORD)j)->m_vPoint, sizeof(CVector));
	for (long e = 0; e < total.GetElementSize(); ++e)
	{
		const CElement* pElem = total.GetElement((WORD)e);
		add(&pElem->m_nJStt, sizeof(pElem->m_nJStt));
		add(&pElem->m_nJEnd, sizeof(pElem->m_nJEnd));
		for (long c : {0L, 1L})
			if (const CResultForce* r = pElem->GetResultForce(c))
			{
				// Field by field: the record's padding holds no value.
				for (const CVector* v : {&r->m_vDisp, &r->m_vRot, &r->m_vForce, &r->m_vMoment})
					add(v, sizeof(CVector));
				add(&r->m_nPoint, sizeof(r->m_nPoint));
				add(r->m_dRatio, sizeof(r->m_dRatio));
				add(r->m_dForce, sizeof(r->m_dForce));
			}
			else
				o += "<none>";
	}
	for (long c = 0; c < total.GetLoadCaseSize(); ++c)
		o += std::string((LPCTSTR)total.m_szLCName[c]) + "\n";
	return o;
}
}

// The end of a run makes the summary model once: it is the model made
// again from the results the step then holds, after the first run and after
// a second one on other loads.
TEST(ModelingResultRun, TheSummaryModelOfARunIsTheOneMadeAgainFromItsResults)
{
	ResultProject p;
	std::string szBefore;
	for (int nRun = 0; nRun < 2; ++nRun)
	{
		if (nRun == 1)
			for (long e = 0; e < p.Model(0)->GetElementSize(); ++e)
				if (const CLoadForce* pLoad = p.Model(0)->GetElement((WORD)e)->GetLoadForce(0))
					for (int i = 0; i < pLoad->GetTrapForceSize(); ++i)
					{
						pLoad->GetTrapForce(i)->m_vForceStt = pLoad->GetTrapForce(i)->m_vForceStt * 2.0;
						pLoad->GetTrapForce(i)->m_vForceEnd = pLoad->GetTrapForce(i)->m_vForceEnd * 2.0;
					}
		p.RunAndRead();
		ASSERT_EQ(p.data.GetCalcData()->GetFrameResultFlag(0), 1) << nRun;
		const std::string szAfterRun = SummaryBytes(p.pStep->GetTotalModel());
		ASSERT_EQ(p.pStep->GetTotalModel().GetLoadCaseSize(), 2) << nRun;
		EXPECT_NE(szAfterRun, szBefore) << nRun;
		p.pStep->MakeTotalData();
		EXPECT_EQ(SummaryBytes(p.pStep->GetTotalModel()), szAfterRun) << nRun;
		szBefore = szAfterRun;
	}
}
