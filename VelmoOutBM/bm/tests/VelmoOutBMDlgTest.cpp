// The deck quantity dialog: its tree of choices, a run from "출 력" with a
// cancel half way, and "출력파일열기".
#include "VelmoOutBM/bm/VelmoOutBMDlg.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLSheet.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/Document.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/ShellExecute.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/CmdTarget.h>
#include <mfcwnd/Wnd.h>
#include <testsupport/ScratchDir.h>

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace
{
// A writer whose rebar tables hold the run until the dialog cancels it.
class CHeldWriter : public CVelmoBMXL
{
public:
	using CVelmoBMXL::CVelmoBMXL;
	// Called while the test thread pumps messages, so it must touch nothing of the test but the
	// atomic flag. Sheets before type 3 are written as usual. Type 3 parks here until the abort
	// flag is set, and a sheet asked for after that returns at once.
	void WriteSheet(CXLControl* pXL, long nType, CStringArray& arrUsed) override
	{
		if (IsAbort())
			return;
		if (nType == 3)
		{
			// Added before the hold, so the name is already in the list when the cancel arrives.
			arrUsed.Add("철근집계표");
			bHolding = true;
			while (!IsAbort())
				std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		// For type 3 this is reached only with the abort flag already set; the other types come
		// straight here.
		CVelmoBMXL::WriteSheet(pXL, nType, arrUsed);
	}
	// Atomic because the run sets it while the test's wait loop reads it.
	std::atomic<bool> bHolding{false};
};

// Drives the real dialog without user interaction: message boxes, the file dialog and the shell
// open are replaced by handlers that record the call and return at once.
class VelmoOutBMDlgTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		outbm_test::TestApp();
		velmo_test::BuildBridge(dm);
		dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
		doc.SetTitle("Bridge.brp");
		pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
		// The manager's own writer is replaced before any run starts. The fixture keeps pWriter
		// only as a borrowed pointer and never deletes it.
		delete pStd->m_pBMXL;
		pWriter = new CHeldWriter(pStd.get());
		pStd->m_pBMXL = pWriter;
		pDlg = pStd->GetVelmoOutBMDlg();
		m_oldBox = AfxSetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
			boxes.push_back(std::string(text));
			return IDOK;
		});
		// Returns whatever the test put in answer, and keeps the request so the suggested name and
		// title can be checked.
		m_oldFile = AfxSetFileDialogHandler([this](const CFileDialogRequest& req) {
			request = req;
			return answer;
		});
		m_oldShell = AfxSetShellOpenHandler([this](const CString& s) {
			opened.push_back(std::string(s));
			return TRUE;
		});
	}
	void TearDown() override
	{
		// The manager goes first, while dm, which it points to, and the recording handlers are
		// still in place. The last pump delivers messages left over from the teardown.
		pStd.reset();
		AfxSetMessageBoxHandler(m_oldBox);
		AfxSetFileDialogHandler(m_oldFile);
		AfxSetShellOpenHandler(m_oldShell);
		PumpMessages();
	}
	void Open(CGeneralBaseStd* pInput)
	{
		pStd->m_pInputStd = pInput;
		ASSERT_TRUE(pDlg->Create(CVelmoOutBMDlg::IDD));
		pDlg->ShowWindow(SW_SHOW);
		PumpMessages();
	}

	CDataManage dm;
	CDocument doc;
	std::unique_ptr<CVelmoOutBMStd> pStd;
	CHeldWriter* pWriter = nullptr;
	CVelmoOutBMDlg* pDlg = nullptr;
	std::vector<std::string> boxes, opened;
	CFileDialogRequest request;
	CString answer;
	velmo_test::ScratchDir scratch{"outbm-dialog"};
	AfxMessageBoxHandler m_oldBox;
	AfxFileDialogHandler m_oldFile;
	AfxShellOpenHandler m_oldShell;
};
}  // namespace

TEST_F(VelmoOutBMDlgTest, TreeShowsTheTitleAndFiveTickedItems)
{
	CGeneralBaseStd input(&dm, nullptr);
	input.m_pDoc = &doc;
	Open(&input);
	auto* t = qobject_cast<QTreeWidget*>(pDlg->m_ctrlTree.GetSafeHwnd());
	ASSERT_NE(t, nullptr);
	EXPECT_EQ(pDlg->m_Options.GetItemCount(), 6);
	int nTicked = 0;
	// Item 0 is the title, so the count starts at 1: six items, five of them choices.
	for (int i = 1; i < pDlg->m_Options.GetItemCount(); ++i)
		nTicked += pDlg->m_Options.IsTicked(i) ? 1 : 0;
	EXPECT_EQ(nTicked, 5);
	ASSERT_EQ(t->topLevelItemCount(), 1);
	EXPECT_EQ(t->topLevelItem(0)->text(0).toStdString(), "Bridge.brp");
	EXPECT_EQ(t->topLevelItem(0)->childCount(), 5);
	const QImage img = pDlg->GetSafeHwnd()->grab().toImage();
	ASSERT_FALSE(img.isNull());
	// The tree area is drawn: more than one colour in it.
	const QRect r = t->geometry();
	// A pixel just inside the corner stands for the background. Every second pixel is compared
	// with it, so an undrawn tree would count 0.
	const QColor c0 = img.pixelColor(r.left() + 2, r.top() + 2);
	int nOther = 0;
	for (int y = r.top(); y < r.bottom(); y += 2)
		for (int x = r.left(); x < r.right(); x += 2)
			nOther += img.pixelColor(x, y) != c0;
	EXPECT_GT(nOther, 50);
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(dir) + "/quantity-output-dialog.png");
	EXPECT_EQ(pDlg->m_strStatus, "출력대기중...");
	pDlg->OnCancel();
	// input lives on this test's stack while the manager lives until TearDown, so the pointer is
	// cleared here.
	pStd->m_pInputStd = nullptr;
}

TEST_F(VelmoOutBMDlgTest, CancelDuringARunKeepsTheDialogAndSavesWhatWasWritten)
{
	Open(nullptr);
	// The suggested file name comes from this title with its extension dropped: "Bridge.brp" gives
	// "Bridge_수량산출서".
	pWriter->GetQuantityCalc(0)->m_strTitle = "Bridge.brp";
	// The answer ends in .xls, but the book is expected on disk as deck.xlsx.
	answer = (scratch.Path() / "deck.xls").c_str();
	pDlg->OnOutput();
	EXPECT_EQ(request.strInitialName, "Bridge_수량산출서");
	// No deck bars yet: the user is told once and the run goes on.
	EXPECT_EQ(boxes, std::vector<std::string>{"상부 철근 자료가 아직 생성되지 않아 철근 수량은 비어 있습니다."});
	EXPECT_EQ(request.strTitle, "액셀 파일 저장");
	ASSERT_TRUE(pWriter->IsRunning());
	EXPECT_FALSE(pDlg->GetDlgItem(CVelmoOutBMDlg::IDC_BUTTON_OUTPUT)->IsWindowEnabled());
	QElapsedTimer t;
	t.start();
	// Waiting for the hold fixes where the cancel falls: after both divider sheets, inside the
	// third. The 20 s limit keeps a stuck run from hanging the test.
	while (!pWriter->bHolding && t.elapsed() < 20000)
		PumpMessages();
	// During a run this only asks for the abort; the window must survive it.
	pDlg->OnCancel();
	EXPECT_TRUE(pDlg->IsWindow());
	t.restart();
	while (pWriter->IsRunning() && t.elapsed() < 20000)
		PumpMessages();
	// Delivers messages still queued when the run ends, before the button and status are checked.
	for (int i = 0; i < 5; ++i)
		PumpMessages();
	ASSERT_TRUE(std::filesystem::exists(scratch.Path() / "deck.xlsx"));
	CXLBook book;
	book.LoadXlsx((scratch.Path() / "deck.xlsx").string());
	std::vector<std::string> names;
	for (int i = 0; i < book.GetSheetCount(); ++i)
		names.push_back(book.GetSheet(i).GetName());
	EXPECT_EQ(names, (std::vector<std::string>{"간지(1)", "간지(2)", "철근집계표"}));
	EXPECT_TRUE(pDlg->GetDlgItem(CVelmoOutBMDlg::IDC_BUTTON_OUTPUT)->IsWindowEnabled());
	EXPECT_EQ(pDlg->m_strStatus, "출력완료");
	pDlg->OnOpenFile();
	ASSERT_EQ(opened.size(), 1u);
	EXPECT_EQ(opened[0], (scratch.Path() / "deck.xlsx").string());
	pDlg->OnCancel();
}

TEST_F(VelmoOutBMDlgTest, OpenBeforeAnyRunSaysSo)
{
	Open(nullptr);
	pDlg->OnOpenFile();
	EXPECT_TRUE(opened.empty());
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0], "저장된 파일이 없습니다.");
	pDlg->OnCancel();
}

TEST_F(VelmoOutBMDlgTest, TheOutputCommandOpensTheDialogOverTheMainWindow)
{
	pStd->m_pInputStd = nullptr;
	QWidget mainWidget;
	CWnd* const pWasMain = AfxGetMainWnd();
	CWnd* const pMain = CWnd::FromHandle(&mainWidget);
	AfxSetMainWnd(pMain);
	BOOL bShown = FALSE;
	CWnd* pOwnerSeen = nullptr;
	// The command below blocks in the modal loop, so the checks are queued beforehand. The timer
	// fires inside that loop and ends the dialog, which lets OnCmdMsg return.
	QTimer::singleShot(0, [&] {
		bShown = pDlg->GetSafeHwnd() != nullptr && pDlg->IsWindowVisible();
		// The window the modal run of the dialog itself was given.
		pOwnerSeen = static_cast<CDialog*>(pDlg)->m_pParentWnd;
		pDlg->EndDialog(IDCANCEL);
	});
	ASSERT_NE(pStd->GetCmdTable(), nullptr);
	EXPECT_TRUE(pStd->GetCmdTable()->OnCmdMsg(ID_GENERAL_QTY_BOOK, nullptr));
	// Restored before mainWidget leaves scope, so no later test sees a main window that is gone.
	AfxSetMainWnd(pWasMain);
	EXPECT_TRUE(bShown);
	EXPECT_EQ(pOwnerSeen, pMain);
	// Another command is not the manager's.
	EXPECT_FALSE(pStd->GetCmdTable()->OnCmdMsg(ID_CALC_REPORT, nullptr));
}
