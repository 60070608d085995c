// The output dialog: its tabs and lists, the choice it hands to a driver,
// and a whole run from the "출 력" button to "파일열기".
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/VelmoOutputDlg.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/ResultArray.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/tests/CalcFixture.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/bridge/PlateBxFinder.h>
#include <VelmoData/crossmember/PlateCrossBeam.h>
#include <VelmoData/crossmember/Section.h>
#include <VelmoData/crossmember/VBracing.h>
#include <VelmoData/bridge/tests/BridgeFixture.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Document.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/ShellExecute.h>
#include <testsupport/ScratchDir.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QProgressBar>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace
{

// Drives a live output dialog over the sample bridge and checks what it shows, which choice it
// hands to the report driver and how a run begins and ends. Handlers that record into the fixture
// stand in for message boxes, the save dialog and shell opening, and `answer` is the path the save
// dialog returns. A test typically sets flags in the project's options, refills the part tree from
// them and calls a button handler directly. The run then goes on in a worker thread whose progress
// reaches the dialog through the message queue, so a test has to pump messages while it waits.
class OutputDlgTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Qt widgets can only be created once an application object exists, so this comes before
		// the dialog.
		report_test::TestApp();
		velmo_test::BuildBridge(dm);
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, nullptr, nullptr);
		pDlg = pStd->GetVelmoOutputDlg();
		// The handlers are installed process-wide and capture this fixture, so the previous ones
		// are kept and put back in TearDown.
		m_oldBox = AfxSetMessageBoxHandler([this](const CString& text, const CString& caption, UINT) {
			boxes.emplace_back(std::string(text), std::string(caption));
			return IDOK;
		});
		// The whole request is copied so that a test can check the title, the proposed name and
		// the filter the dialog asked for.
		m_oldFile = AfxSetFileDialogHandler([this](const CFileDialogRequest& req) {
			request = req;
			return answer;
		});
		m_oldShell = AfxSetShellOpenHandler([this](const CString& s) {
			opened.push_back(std::string(s));
			return TRUE;
		});
		// A failed ASSERT here makes the framework skip the test body but still run TearDown, so
		// the handlers are put back in that case too.
		ASSERT_TRUE(pDlg->Create(CVelmoOutputDlg::IDD));
		pDlg->ShowWindow(SW_SHOW);
	}
	void TearDown() override
	{
		// The manager goes while the recording handlers are still installed, so a box raised on
		// the way out is recorded and not shown. In a test that has already reset the pointer this
		// does nothing.
		pStd.reset();
		AfxSetMessageBoxHandler(m_oldBox);
		AfxSetFileDialogHandler(m_oldFile);
		AfxSetShellOpenHandler(m_oldShell);
		// Delivers what is still queued, so that it does not run in the middle of the next test.
		PumpMessages();
	}
	CGlobarOption* Opt() { return dm.GetOwnGlobalOption(); }
	// The member rows of the part tree (the rows without a key) are the one
	// cross beam at pBx between girders 1 and 2.
	void ExpectOnlyCrossBeamRow(CPlateBasicIndex* pBx)
	{
		// Labels carry leading tabs, which are cut before the comparison. A label with nothing but
		// tabs would make substr throw, as find_first_not_of then returns npos.
		std::vector<std::string> rows;
		for (int i = 0; i < pDlg->m_Options.GetItemCount(); ++i)
			if (pDlg->m_Options.GetItem(i).sKey.IsEmpty())
			{
				std::string label(pDlg->m_Options.GetItem(i).sLabel);
				rows.push_back(label.substr(label.find_first_not_of('\t')));
			}
		CString s;
		// The cross beam number counts from 0 and the label from 1, so number 0 is expected as
		// "G1-G2 C1".
		s.Format("G1-G2 C%ld", pBx->GetNumberCrossBeam() + 1);
		EXPECT_EQ(rows, std::vector<std::string>{std::string(s)});
	}
	void WaitForRun()
	{
		// Pumping is what lets the worker's posts reach the dialog. After 60 seconds the wait
		// gives up without failing by itself, and the checks that follow report the stuck run.
		QElapsedTimer t;
		t.start();
		while (pDlg->IsRunning() && t.elapsed() < 60000)
			PumpMessages();
		// Posts queued just before the run ended may still be waiting, so a few more rounds let
		// the bars, texts and buttons settle before they are read.
		for (int i = 0; i < 5; ++i)
			PumpMessages();
	}
	CString Text(int nID)
	{
		CString s;
		pDlg->GetDlgItemText(nID, s);
		return s;
	}

	// Declared before the manager, which keeps its address: members are destroyed in reverse
	// order, so the data outlives its user.
	CDataManage dm;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	// Not owned: the dialog comes from the manager, and the pointer has to be fetched again
	// whenever pStd is replaced.
	CVelmoOutputDlg* pDlg = nullptr;
	std::vector<std::pair<std::string, std::string>> boxes;
	CFileDialogRequest request;
	CString answer;
	std::vector<std::string> opened;
	velmo_test::ScratchDir scratch{"report-dialog"};
	AfxMessageBoxHandler m_oldBox;
	AfxFileDialogHandler m_oldFile;
	AfxShellOpenHandler m_oldShell;
};

TEST_F(OutputDlgTest, TabsSwapTheTreeAndTheListAndPublishTheBox)
{
	EXPECT_EQ(pDlg->m_tabOutput.GetItemCount(), 2);
	EXPECT_EQ(pDlg->GetCurrentTab(), 0);
	EXPECT_TRUE(pDlg->m_treeParts.IsWindowVisible());
	EXPECT_FALSE(pDlg->m_listItems.IsWindowVisible());
	CString s;
	pDlg->m_chkOption.GetWindowText(s);
	EXPECT_EQ(s, "그림출력");
	// The tab and the box are read through static functions, so this state belongs to the class
	// and not to one dialog. It has to follow the tab being shown: box ticked on tab 0, clear on
	// tab 1.
	EXPECT_EQ(CVelmoOutCalcXL::GetDialogTab(), 0);
	EXPECT_TRUE(CVelmoOutCalcXL::IsDialogPictureBox());
	// The eight parts, every one collapsed.
	auto* tree = qobject_cast<QTreeWidget*>(pDlg->m_treeParts.GetSafeHwnd());
	ASSERT_NE(tree, nullptr);
	int nTop = 0;
	// Walking by siblings from the root item stays on the top level, so rows below a part are not
	// counted.
	for (HTREEITEM h = pDlg->m_treeParts.GetRootItem(); h != nullptr; h = pDlg->m_treeParts.GetNextSiblingItem(h))
	{
		++nTop;
		// The tree handle is the Qt item's own address, which is why it can be cast back to ask
		// for its state.
		EXPECT_FALSE(reinterpret_cast<QTreeWidgetItem*>(h)->isExpanded());
	}
	EXPECT_EQ(nTop, 8);

	pDlg->SelectTab(1);
	EXPECT_EQ(pDlg->GetCurrentTab(), 1);
	pDlg->m_chkOption.GetWindowText(s);
	EXPECT_EQ(s, "1개파일로 출력");
	EXPECT_FALSE(pDlg->m_chkOption.GetCheck());
	EXPECT_TRUE(pDlg->m_listItems.IsWindowVisible());
	EXPECT_FALSE(pDlg->m_treeParts.IsWindowVisible());
	auto* l = qobject_cast<QListWidget*>(pDlg->m_listItems.GetSafeHwnd());
	ASSERT_NE(l, nullptr);
	ASSERT_EQ(l->count(), 12);
	// The numbers are padded to three places, two blanks before 1 and one before 12, so that the
	// dots line up.
	EXPECT_EQ(l->item(0)->text().toStdString(), "  1. 바닥판");
	EXPECT_EQ(l->item(11)->text().toStdString(), " 12. 신축이음검토");
	EXPECT_EQ(CVelmoOutCalcXL::GetDialogTab(), 1);
	EXPECT_FALSE(CVelmoOutCalcXL::IsDialogPictureBox());

	// Ticks go with a tab change; the box keeps its state per tab.
	pDlg->SetItemCheck(3, TRUE);
	pDlg->SelectTab(0);
	EXPECT_TRUE(pDlg->m_chkOption.GetCheck());
	pDlg->SelectTab(1);
	EXPECT_FALSE(pDlg->GetItemCheck(3));
	pDlg->OnCancel();
}

TEST_F(OutputDlgTest, OutputModesAndThePartsWithoutSubItems)
{
	// Both flag arrays are cleared first, so that choices already set in the options cannot change
	// the mode under test.
	for (int i = 0; i < CGlobarOption::kReportSheets; ++i)
		Opt()->m_nReportSheetCheck[i] = Opt()->m_nReportItemCheck[i] = 0;
	Opt()->m_nReportSheetCheck[2] = 1;
	pDlg->FillPartTree();
	// Part 3 with neither member forces nor reactions is not written.
	pDlg->SaveTreeOptions();
	// Saving the tree takes back the flag of part 3 because none of its items is chosen. Tests
	// that want part 3 written therefore also set an item flag.
	EXPECT_EQ(Opt()->m_nReportSheetCheck[2], 0);
	// Mode 99 stands for nothing chosen, and the button then answers with the error box.
	EXPECT_EQ(pDlg->SetOutputMode(), 99);
	pDlg->OnButtonOutput();
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0], std::make_pair(std::string("출력항목을 선택하십시요."), std::string("에러")));

	// Flags count from 0, so index 3 is part 4. One part gives mode 0 and its index, two or more
	// give mode 1.
	Opt()->m_nReportSheetCheck[3] = 1;
	pDlg->FillPartTree();
	EXPECT_EQ(pDlg->SetOutputMode(), 0);
	EXPECT_EQ(pDlg->m_nPartIndex, 3);
	// The tree is not refilled here and the mode still changes, so SetOutputMode goes by the
	// option flags and not by the rows.
	Opt()->m_nReportSheetCheck[6] = 1;
	EXPECT_EQ(pDlg->SetOutputMode(), 1);
	EXPECT_EQ(pStd->GetVelmoOutExcel()->m_bSplitBooks, 1);

	pDlg->SelectTab(1);
	pDlg->SetItemCheck(4, TRUE);
	// The item tab has its own pair of modes: 3 for a single item, 4 for several.
	EXPECT_EQ(pDlg->SetOutputMode(), 3);
	EXPECT_EQ(pDlg->m_nItemIndex, 4);
	pDlg->SetItemCheck(0, TRUE);
	EXPECT_EQ(pDlg->SetOutputMode(), 4);
	pDlg->OnButtonSelectNone();
	EXPECT_EQ(pDlg->SetOutputMode(), 99);
	pDlg->OnCancel();
}

TEST_F(OutputDlgTest, ClosingDuringARunIsRefusedAndCancelStopsIt)
{
	for (int i = 0; i < CGlobarOption::kReportSheets; ++i)
		Opt()->m_nReportSheetCheck[i] = Opt()->m_nReportItemCheck[i] = 0;
	Opt()->m_nReportSheetCheck[1] = Opt()->m_nReportSheetCheck[7] = 1;
	pDlg->FillPartTree();
	// The worker's warning box holds the run while the window is closed.
	std::atomic<bool> bHold{true};
	// Only the worker's "WARNING" box waits. The notice raised by closing the window comes up on
	// the test's own thread, and holding that one would block the very thread that has to clear
	// bHold.
	AfxSetMessageBoxHandler([&](const CString& text, const CString& caption, UINT) {
		boxes.emplace_back(std::string(text), std::string(caption));
		while (bHold.load() && caption == "WARNING")
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		return IDOK;
	});
	answer = (scratch.Path() / "run.xlsx").c_str();
	pDlg->OnButtonOutput();
	ASSERT_TRUE(pDlg->IsRunning());
	// Sends what the close box sends. During a run it must bring up the notice and leave the
	// window open.
	pDlg->SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
	EXPECT_TRUE(pDlg->IsWindow());
	// The exact count is left open, because the worker's own warning may have been recorded as
	// well.
	ASSERT_GE(boxes.size(), 1u);
	EXPECT_EQ(boxes.back(), std::make_pair(std::string("현재 작업이 진행중입니다."), std::string("알림")));
	pDlg->OnCancel();  // "취 소": the stop request
	// The stop is only a flag at this point, as the worker is still held in its warning box and
	// cannot act on it yet.
	EXPECT_TRUE(pStd->GetVelmoOutExcel()->IsAbort());
	// Has to come before the wait: a held worker never ends, and WaitForRun would use up its full
	// 60 seconds.
	bHold = false;
	WaitForRun();
	EXPECT_TRUE(pDlg->IsWindow());
	// The first book is not saved: the run stopped after its part.
	EXPECT_FALSE(fs::exists(scratch.Path() / "run-2.xlsx"));
	EXPECT_FALSE(fs::exists(scratch.Path() / "run-8.xlsx"));
	// A stopped run puts the idle text back, whereas a finished run leaves the title of its last
	// part standing.
	EXPECT_EQ(Text(CVelmoOutputDlg::IDC_TEXT_LOWER), "출력준비");
	// Idle again: the close box closes.
	pDlg->SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
	EXPECT_FALSE(pDlg->IsWindowVisible());
}

TEST_F(OutputDlgTest, TheTreeListsTheCheckedCrossBeamsBetweenGirders)
{
	// Girders 1 and 2: the cross beam of the first support is checked.
	CDararIzidurApp* pBridge = dm.GetBridge();
	CPlateBxFinder finder(pBridge->GetGirder(0));
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pBx, nullptr);
	ASSERT_NE(pBx->GetSection(), nullptr);
	ASSERT_NE(pBx->GetSection()->GetCrossBeam(), nullptr);
	// The mark has to be set before the tree is refilled, since the rows are made at that moment.
	pBx->GetSection()->GetCrossBeam()->SetSectionCheck(TRUE);
	pDlg->FillPartTree();
	ExpectOnlyCrossBeamRow(pBx);
	pDlg->OnCancel();
}

TEST_F(OutputDlgTest, WithTheFrameResultsReadTheTreeListsTheGoverningCrossBeam)
{
	// The frame model of the sample bridge with empty result tables; one
	// intermediate cross beam between girders 1 and 2 hogs 50 kN·m along
	// its length, and no member is marked for its section check yet.
	CVelmoCalcStd calc(&dm);
	velmo_test::RunTransverse(dm, calc);
	CFemModelingCalc fem(&dm, &calc);
	ASSERT_TRUE(fem.MakeFrameModeling());
	calc.MakeResultArray(4);
	// The element count is taken after the frame model is made, because the result tables are
	// sized by it.
	const long nElem = calc.GetModelingFemData(0)->GetElementSize();
	for (long n = 0; n < 4; ++n)
		calc.m_arrModelingResult[(size_t)n]->MakeElementResult(nElem);
	CPlateBasicIndex* pGoverning = nullptr;
	CPlateBxFinder finder(dm.GetBridge()->GetGirder(0));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
	{
		CSection* pSec = pBx->GetSection();
		if (pSec == nullptr || pSec->GetCrossBeam() == nullptr)
			continue;
		// Clearing the mark on every cross beam found lets the later check prove that the dialog
		// set it. This is also why the loop goes on after the governing beam has been picked.
		pSec->GetCrossBeam()->SetSectionCheck(FALSE);
		if (pGoverning == nullptr && pSec->GetenDetType() == CSection::SECDET_CROSSBEAM && !pSec->IsenType(0) &&
		    fem.GetElemByCrossBx(pBx) >= 0)
			pGoverning = pBx;
	}
	ASSERT_NE(pGoverning, nullptr);
	const long e = (long)fem.GetElemByCrossBx(pGoverning);
	// The same value goes to all five points, so the outcome does not depend on which of them is
	// read.
	for (int k = 0; k < 5; ++k)
		calc.GetModelingResult(0)->GetElementResult(e)->m_dValue[28][4][k] = -50.0;
	// Set before the new dialog is created, because the tree is filled during Create and must
	// already find the results there.
	dm.GetCalcData()->SetFrameResultFlag(0, 1);

	// The assignment destroys the fixture's first manager, so the old dialog pointer is stale
	// until the next line replaces it.
	pStd = std::make_unique<CVelmoOutCalcStd>(&dm, &calc, nullptr);
	pDlg = pStd->GetVelmoOutputDlg();
	ASSERT_TRUE(pDlg->Create(CVelmoOutputDlg::IDD));
	ExpectOnlyCrossBeamRow(pGoverning);
	// The mark was cleared above and the test never sets it, so filling the tree must have done
	// so.
	EXPECT_TRUE(pGoverning->GetSection()->GetCrossBeam()->IsSectionCheck());
	pDlg->OnCancel();
	// The manager holds the address of the local `calc`, so it has to go before the test body
	// ends. Waiting for TearDown would be too late.
	pStd.reset();
}

TEST_F(OutputDlgTest, ARunFromTheButtonToOpeningTheBookAndItsFolder)
{
	for (int i = 0; i < CGlobarOption::kReportSheets; ++i)
		Opt()->m_nReportSheetCheck[i] = Opt()->m_nReportItemCheck[i] = 0;
	Opt()->m_nReportSheetCheck[0] = 1;
	pDlg->FillPartTree();
	// Nothing saved yet: the buttons open nothing.
	pDlg->OnButtonOpenFile();
	pDlg->OnButtonOpenFolder();
	EXPECT_TRUE(opened.empty());

	// Cancelled: nothing starts.
	answer = "";
	pDlg->OnButtonOutput();
	EXPECT_FALSE(pDlg->IsRunning());
	EXPECT_EQ(request.strTitle, "엑셀 파일 저장");
	// Without a document there is no project name to put in front, so only the suffix for part 1
	// remains.
	EXPECT_EQ(request.strInitialName, "-1");
	EXPECT_EQ(request.strDefExt, "xlsx");
	EXPECT_EQ(request.strFilter, "Microsoft Excel 통합 문서 (*.xlsx)|*.xlsx|모든파일 (*.*)|*.*||");

	// The folder's name holds a blank and the book's extension, so cutting the path at the first
	// ".xlsx" would give the wrong folder.
	const fs::path path = scratch.Path() / "old bridge.xlsx" / "bridge.xlsx";
	fs::create_directories(path.parent_path());
	answer = path.c_str();
	pDlg->OnButtonOutput();
	WaitForRun();
	ASSERT_TRUE(fs::exists(path));
	// One notice at the end, naming the folder the book went to.
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].second, "알림");
	EXPECT_NE(boxes[0].first.find("1개 파일을 저장했습니다"), std::string::npos) << boxes[0].first;
	EXPECT_NE(boxes[0].first.find(path.parent_path().string()), std::string::npos) << boxes[0].first;
	EXPECT_TRUE(pDlg->GetDlgItem(CVelmoOutputDlg::IDC_BUTTON_OUTPUT)->IsWindowEnabled());
	EXPECT_TRUE(pDlg->GetDlgItem(CVelmoOutputDlg::IDC_BUTTON_OPEN_FILE)->IsWindowEnabled());
	// Both bars go back to 0 at the end, while the lower text keeps the title of the last part.
	EXPECT_EQ(pDlg->m_ctlProgressLower.GetPos(), 0);
	EXPECT_EQ(pDlg->m_ctlProgressUpper.GetPos(), 0);
	EXPECT_EQ(Text(CVelmoOutputDlg::IDC_TEXT_LOWER), "1. 설계기준 및 바닥판(1/1)");
	// Only the name without its folder is kept here, yet both open buttons must still find the
	// full path.
	EXPECT_EQ(pDlg->m_strFileName, "bridge.xlsx");

	pDlg->OnButtonOpenFile();
	pDlg->OnButtonOpenFolder();
	ASSERT_EQ(opened.size(), 2u);
	EXPECT_EQ(opened[0], path.string());
	// The folder is the book's own, whatever its name holds.
	EXPECT_EQ(opened[1], path.parent_path().string());
	pDlg->OnCancel();
}


TEST_F(OutputDlgTest, OpensAtItsSizeAndNeitherEscNorEnterClosesIt)
{
	// The window's own size; the frame drawn around it is the desktop's.
	// Idle, the whole progress area lies below its edge and the tab above it.
	const QSize idle = pDlg->GetSafeHwnd()->size();
	EXPECT_EQ(idle, QSize(592, CVelmoOutputDlg::GetIdleClientHeight()));
	EXPECT_LE(idle.height(), 290);
	// The progress texts lie below the idle window's edge and come into view when a run makes the
	// window taller.
	EXPECT_GE(pDlg->GetDlgItem(CVelmoOutputDlg::IDC_TEXT_UPPER)->GetSafeHwnd()->geometry().top(), idle.height());
	EXPECT_LE(pDlg->m_tabOutput.GetSafeHwnd()->geometry().bottom(), idle.height());
	EXPECT_TRUE(pDlg->m_chkOption.GetCheck());
	pDlg->SelectTab(1);
	for (int i = 0; i < 12; ++i)
		EXPECT_FALSE(pDlg->GetItemCheck(i)) << i;
	QWidget* w = pDlg->GetSafeHwnd();
	// In an ordinary dialog Esc cancels and Enter presses the default button, so both are sent and
	// the window must survive them.
	for (int key : {Qt::Key_Escape, Qt::Key_Return})
	{
		QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
		QApplication::sendEvent(w, &press);
		QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
		QApplication::sendEvent(w, &release);
		PumpMessages();
		EXPECT_TRUE(pDlg->IsWindowVisible()) << key;
	}
	// No item is ticked, so an Enter that reached the output button would have raised the "nothing
	// chosen" error box.
	EXPECT_TRUE(boxes.empty());
	pDlg->OnCancel();
}

// The save box proposes a name beside the project, by what is chosen.
TEST_F(OutputDlgTest, TheSaveBoxProposesANameBesideTheProject)
{
	struct Case
	{
		const char* szProject;
		int nTab;
		std::vector<int> chosen;  // parts or items, from 1
		const char* szProposed;
	};
	// One part or item adds its number to the project's name, as in "bridge-3" or "bridge-Check5";
	// several leave the number out. The last case has a dot in the folder, which must not be taken
	// for the start of the extension.
	const Case cases[] = {
	    {"bridge.brp", 0, {3}, "bridge-3"},
	    {"bridge.brp", 0, {3, 7}, "bridge"},
	    {"bridge.brp", 1, {5}, "bridge-Check5"},
	    {"bridge.brp", 1, {1, 5}, "bridge-Check"},
	    {"a.b/bridge.brp", 0, {3}, "a.b/bridge-3"},
	};
	for (const Case& c : cases)
	{
		CDocument doc;
		doc.SetPathName((scratch.Path() / c.szProject).c_str(), FALSE);
		// The local named std hides nothing below: before "::" the language looks only for
		// namespaces, types and templates. It is declared after the document it points to and so
		// is destroyed first.
		CVelmoOutCalcStd std(&dm, nullptr, &doc);
		CVelmoOutputDlg* p = std.GetVelmoOutputDlg();
		ASSERT_TRUE(p->Create(CVelmoOutputDlg::IDD));
		for (int i = 0; i < CGlobarOption::kReportSheets; ++i)
			Opt()->m_nReportSheetCheck[i] = Opt()->m_nReportItemCheck[i] = 0;
		// Part 3 without an item would count as not chosen, and the save box would never open.
		Opt()->m_nReportItemCheck[0] = Opt()->m_nReportItemCheck[1] = 1;
		if (c.nTab == 0)
		{
			for (int n : c.chosen)
				Opt()->m_nReportSheetCheck[n - 1] = 1;
			p->FillPartTree();
		}
		else
		{
			p->SelectTab(1);
			for (int n : c.chosen)
				p->SetItemCheck(n - 1, TRUE);
		}
		// Starts from an empty request, so that a case whose save box never opens cannot pass on
		// the previous case's values.
		request = CFileDialogRequest();
		answer = "";
		p->OnButtonOutput();
		EXPECT_FALSE(p->IsRunning());
		EXPECT_EQ(std::string(request.strInitialDir) + "/" + std::string(request.strInitialName),
		          (scratch.Path() / c.szProposed).string())
		    << c.szProposed;
		p->OnCancel();
	}
	EXPECT_TRUE(boxes.empty());
}

TEST_F(OutputDlgTest, AMissingTemplateIsNamedAndTheButtonsComeBack)
{
	// A template folder without part 3's book, named by the environment.
	const velmo_test::ScratchDir folder("report-templates");
	for (const auto& e : fs::directory_iterator(CXLControl::GetTemplateFolder().GetString()))
		if (e.path().filename() != "Calcbook3.tpl")
			fs::copy(e.path(), folder.Path() / e.path().filename(), fs::copy_options::recursive);
	// The template folder and the environment variable are shared by the whole process. No ASSERT
	// stands between this change and its undoing, because an early return would leave both changed
	// for later tests.
	const CString old = CXLControl::GetTemplateFolder();
	CXLControl::SetTemplateFolder("");
	setenv("VELMO_TEMPLATE_DIR", folder.Path().c_str(), 1);

	for (int i = 0; i < CGlobarOption::kReportSheets; ++i)
		Opt()->m_nReportSheetCheck[i] = Opt()->m_nReportItemCheck[i] = 0;
	Opt()->m_nReportSheetCheck[2] = Opt()->m_nReportItemCheck[1] = 1;
	pDlg->FillPartTree();
	answer = (scratch.Path() / "bridge-3.xlsx").c_str();
	pDlg->OnButtonOutput();
	WaitForRun();
	// Undone only after the run has ended, since the worker looks for its template while it runs.
	unsetenv("VELMO_TEMPLATE_DIR");
	CXLControl::SetTemplateFolder(old);

	// A single box means that neither the missing analysis nor a saved book is reported besides
	// the template.
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_NE(boxes[0].first.find("Calcbook3"), std::string::npos) << boxes[0].first;
	EXPECT_FALSE(fs::exists(scratch.Path() / "bridge-3.xlsx"));
	EXPECT_TRUE(pDlg->GetDlgItem(CVelmoOutputDlg::IDC_BUTTON_OUTPUT)->IsWindowEnabled());
	EXPECT_TRUE(pDlg->GetDlgItem(CVelmoOutputDlg::IDC_BUTTON_SELECT_ALL)->IsWindowEnabled());
	pDlg->OnCancel();
}

// The share of a bar's width drawn in the highlight colour on its middle row.
double FilledShare(QWidget* bar)
{
	const QImage img = bar->grab().toImage();
	// Taking the colour from the bar's own palette keeps the measure independent of the style in
	// use.
	const QColor hi = bar->palette().color(QPalette::Highlight);
	int n = 0;
	// The middle row keeps clear of the frame along the top and bottom.
	const int y = img.height() / 2;
	for (int x = 0; x < img.width(); ++x)
	{
		const QColor c = img.pixelColor(x, y);
		// A pixel counts when its three channel differences add up to less than 60: 10 + 20 + 25 =
		// 55 is still highlight, 20 + 20 + 20 is not. The comparison adds 1 or 0.
		n += std::abs(c.red() - hi.red()) + std::abs(c.green() - hi.green()) + std::abs(c.blue() - hi.blue()) < 60;
	}
	return img.width() > 0 ? double(n) / img.width() : 0.0;
}

TEST_F(OutputDlgTest, BothBarsHalfWayDuringARun)
{
	for (int i = 0; i < CGlobarOption::kReportSheets; ++i)
		Opt()->m_nReportSheetCheck[i] = Opt()->m_nReportItemCheck[i] = 0;
	// Parts 3 and 7 make two passes, so the lower bar stands at 1 of 2, or 50, while the first is
	// held.
	Opt()->m_nReportSheetCheck[2] = Opt()->m_nReportSheetCheck[6] = 1;
	Opt()->m_nReportItemCheck[1] = 1;
	pDlg->FillPartTree();
	// The first part's warning holds the worker half way through the parts.
	std::atomic<bool> bHold{true};
	AfxSetMessageBoxHandler([&](const CString& text, const CString& caption, UINT) {
		boxes.emplace_back(std::string(text), std::string(caption));
		while (bHold.load() && caption == "WARNING")
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		return IDOK;
	});
	answer = (scratch.Path() / "run.xlsx").c_str();
	pDlg->OnButtonOutput();
	ASSERT_TRUE(pDlg->IsRunning());
	QElapsedTimer t;
	t.start();
	// The value arrives as a post from the worker, so messages are pumped until it shows. If 20
	// seconds pass first, the check below fails.
	while (pDlg->m_ctlProgressLower.GetPos() != 50 && t.elapsed() < 20000)
		PumpMessages();
	EXPECT_EQ(pDlg->m_ctlProgressLower.GetPos(), 50);
	// The chapter bar as a chapter half way through would leave it.
	pDlg->m_ctlProgressUpper.SetPos(50);
	PumpMessages();

	const QSize running = pDlg->GetSafeHwnd()->size();
	EXPECT_EQ(running, QSize(592, CVelmoOutputDlg::GetRunClientHeight()));
	for (QWidget* bar : {pDlg->m_ctlProgressUpper.GetSafeHwnd(), pDlg->m_ctlProgressLower.GetSafeHwnd()})
	{
		ASSERT_TRUE(bar->isVisible());
		// Shown whole: the bar ends inside the window.
		EXPECT_LT(bar->geometry().bottom(), running.height());
		EXPECT_LT(bar->geometry().right(), running.width());
		const double share = FilledShare(bar);
		// The range around one half leaves room for pixels at the ends that are not drawn in the
		// highlight colour.
		EXPECT_GT(share, 0.35);
		EXPECT_LT(share, 0.65);
	}
	EXPECT_EQ(Text(CVelmoOutputDlg::IDC_TEXT_LOWER), "3. 부재력 및 반력집계(1/2)");
	// Saves a picture only when the variable names a folder; the checks do not depend on it.
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		pDlg->GetSafeHwnd()->grab().save(QString(dir) + "/output-dialog-run.png");

	bHold = false;
	WaitForRun();
	// Both books exist although a warning came up, so a warning does not end the run. The part
	// number is put between the chosen name and its extension.
	EXPECT_TRUE(fs::exists(scratch.Path() / "run-3.xlsx"));
	EXPECT_TRUE(fs::exists(scratch.Path() / "run-7.xlsx"));
	pDlg->OnCancel();
}


TEST_F(OutputDlgTest, TwoCheckedCrossBeamsFollowPartSevenAndBracingsFollowThem)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	// Between the first two girders of the sample bridge.
	ASSERT_GE(pBridge->GetGirdersu(), 2);
	CPlateBxFinder finder(pBridge->GetGirder(0));
	std::vector<std::string> beams, bracings;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
	{
		CSection* pSec = pBx->GetSection();
		if (pSec == nullptr)
			continue;
		CString s;
		// Only the first two cross beams and the first bracing are marked, and their labels are
		// kept in the order the finder meets them.
		if (pSec->GetenDetType() == CSection::SECDET_CROSSBEAM && pSec->GetCrossBeam() != nullptr && beams.size() < 2)
		{
			pSec->GetCrossBeam()->SetSectionCheck(TRUE);
			s.Format("G1-G2 C%ld", pBx->GetNumberCrossBeam() + 1);
			beams.push_back(std::string(s));
		}
		else if (pSec->GetenDetType() == CSection::SECDET_VBRACING && pSec->GetVBracing() != nullptr &&
		         bracings.empty())
		{
			pSec->GetVBracing()->SetSectionCheck(TRUE);
			s.Format("G1-G2 B%ld", pBx->GetNumberCrossBeam() + 1);
			bracings.push_back(std::string(s));
		}
	}
	// Two cross beams are required, but the bridge may have no bracing, and then only the beams
	// are expected.
	ASSERT_EQ(beams.size(), 2u);
	pDlg->FillPartTree();
	std::vector<std::string> labels;
	for (int i = 0; i < pDlg->m_Options.GetItemCount(); ++i)
	{
		std::string label(pDlg->m_Options.GetItem(i).sLabel);
		labels.push_back(label.substr(label.find_first_not_of('\t')));
	}
	const auto part7 = std::find(labels.begin(), labels.end(), "7. 가로보 및 브레이싱 검토");
	ASSERT_NE(part7, labels.end());
	// Copies as many rows as are expected, cut off at the end of the list: with three wanted and
	// one left, one is copied and the comparison fails without reading past the end.
	std::vector<std::string> after(part7 + 1, part7 + 1 + std::min<long>(beams.size() + bracings.size(),
	                                                                   labels.end() - part7 - 1));
	// The beams come first even where the finder met a bracing between them.
	std::vector<std::string> expected = beams;
	expected.insert(expected.end(), bracings.begin(), bracings.end());
	EXPECT_EQ(after, expected);
	// The labels above are built from the same numbers the bridge gives, so the literal names make
	// sure that the count really starts at 1.
	EXPECT_EQ(beams, (std::vector<std::string>{"G1-G2 C1", "G1-G2 C2"}));
	pDlg->OnCancel();
}

} // namespace
