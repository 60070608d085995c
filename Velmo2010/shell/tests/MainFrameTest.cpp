// The main window offscreen: step-command enabling, the project's export
// menu, the page tree, the input tab titles, the start page's build date and
// printing to PDF.
#include "ShellFrameFixture.h"

#include "Velmo2010/shell/BuildInfo.h"
#include "Velmo2010/shell/InputTabStrip.h"
#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/ResImage.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "Entravo/bridge/BridgeStartLengthDlg.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Xtreme/CommandBars.h>
#include <Xtreme/DockingPane.h>
#include <Xtreme/ShortcutBar.h>
#include <Xtreme/StatusBar.h>
#include <Xtreme/TaskPanel.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/QtText.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>


namespace
{
class MainFrameTest : public ShellFrameFixture
{
protected:
	void SetUp() override
	{
		ShellFrameFixture::SetUp();
		if (HasFatalFailure())
			return;
		m_pDoc = m_pApp->OpenDocumentFile(nullptr);
		ASSERT_NE(m_pDoc, nullptr);
	}
	BOOL Enabled(UINT nID) { return m_pFrame->GetCommandBars()->QueryState(nID).m_bEnabled; }

	CVelmoDoc* m_pDoc = nullptr;
};

TEST_F(MainFrameTest, FrameHasItsBarsPanesAndStatusPanes)
{
	EXPECT_EQ(m_pFrame->GetCommandBars()->GetToolBarCount(), 10);
	EXPECT_EQ(m_pFrame->GetStatusBar()->GetPaneCount(), 6);
	EXPECT_STREQ((LPCTSTR)m_pFrame->GetStatusBar()->GetPaneText(5),
	             (LPCTSTR)("Build Date : " + CString(g_szVelmoBuildDate) + " " + g_szVelmoBuildRevision));
	EXPECT_TRUE(m_pFrame->GetPaneManager()->IsPaneClosed(IDR_PANE_INPUT));
	// A project's menu bar: file, the four input groups, output, tools, view, help.
	QStringList titles = m_pFrame->GetCommandBars()->GetMenuBarTitles();
	ASSERT_EQ(titles.size(), 9);
	EXPECT_EQ(titles[1], "일반입력(&G)");
	EXPECT_EQ(titles[4], "배근도입력(&K)");
}

TEST_F(MainFrameTest, StepCommandsAreEnabledOnceShown)
{
	EXPECT_TRUE(Enabled(30000));
	for (UINT id : {30001u, 30004u, 30027u, 30069u})
		EXPECT_FALSE(Enabled(id)) << id;
	EXPECT_FALSE(m_pDoc->m_bStarted);

	// Choosing a disabled step does nothing.
	m_pFrame->SendMessage(WM_COMMAND, 30004);
	EXPECT_EQ(m_pDoc->m_pGeneralBaseStd->GetCurMenuID(), 0u);

	m_pFrame->SendMessage(WM_COMMAND, 30000);
	EXPECT_TRUE(m_pDoc->m_bStarted);
	EXPECT_EQ(m_pDoc->m_pGeneralBaseStd->GetCurMenuID(), 30000u);
	EXPECT_EQ(m_pDoc->m_pGeneralBaseStd->GetSaveMenuIDD(), 12026u);
	EXPECT_FALSE(m_pFrame->GetPaneManager()->IsPaneClosed(IDR_PANE_INPUT));
	EXPECT_STREQ((LPCTSTR)m_pFrame->GetPaneManager()->GetTitle(IDR_PANE_INPUT), "일반입력 - 선형파일 및 교량설정");
	EXPECT_TRUE(m_pFrame->GetCommandBars()->QueryState(30000).m_nCheck);

	// The input manager's Next shows a step without the test (message 1026).
	m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, 30001, 1);
	EXPECT_TRUE(Enabled(30001));
	EXPECT_FALSE(Enabled(30002));
}

// The output commands wait for the step whose data they write (30027 the
// quantity sheets, 30052 the report, 30069 the workbooks); the help, web,
// manual, page-order, customise and pane commands are always on; the menu
// entries nothing answers are off.
TEST_F(MainFrameTest, OutputCommandsWaitForTheirStepsAndUnansweredEntriesAreOff)
{
	CGeneralBaseStd* pStd = m_pDoc->m_pGeneralBaseStd;
	const std::vector<UINT> sheets = {32833, 32854, 32855}, report = {32832}, books = {32883, 32882, 32776};
	auto expect = [&](const std::vector<UINT>& ids, BOOL bOn) {
		for (UINT id : ids)
			EXPECT_EQ(Enabled(id), bOn) << id;
	};
	expect(sheets, FALSE);
	expect(report, FALSE);
	expect(books, FALSE);
	pStd->GetDlgOfMenuID(30027)->SetUsedFlag(TRUE);
	expect(sheets, TRUE);
	expect(report, FALSE);
	expect(books, FALSE);
	pStd->GetDlgOfMenuID(30052)->SetUsedFlag(TRUE);
	expect(report, TRUE);
	expect(books, FALSE);
	pStd->GetDlgOfMenuID(30069)->SetUsedFlag(TRUE);
	expect(books, TRUE);

	expect({32771, 32775, 32856, 32864, 32865, 32921, 32924, 32885, 32886, 32887, 32888, 32890, 32891, 318, 35001, 201},
	       TRUE);
	expect({32877, 32889, 32892, 32893}, FALSE);
}

// The project's file menu offers every export, the ".brx" one too: its
// menu entry is the only way to it, and it works only on a project.
TEST_F(MainFrameTest, TheProjectsFileMenuOffersEveryExport)
{
	CXTPCommandBars* pBars = m_pFrame->GetCommandBars();
	QMenu* pFile = m_pFrame->menuBar()->actions().first()->menu();
	ASSERT_NE(pFile, nullptr);
	QMenu* pExport = nullptr;
	for (QAction* a : pFile->actions())
		if (a->menu() != nullptr && a->text() == "내보내기")
			pExport = a->menu();
	ASSERT_NE(pExport, nullptr);
	QList<QAction*> want;
	for (UINT id : {ID_EXPORT_LIN, ID_EXPORT_32829, ID_EXPORT_32884, ID_EXPORT_32875})
		want << pBars->GetAction(id);
	EXPECT_EQ(pExport->actions(), want);
	// The two exports for the abutment and pier product name its version in
	// the status bar.
	EXPECT_EQ(pBars->GetAction(ID_EXPORT_32829)->statusTip(), "Pelkor 2003 Import 용 Brx 파일을 생성합니다");
	EXPECT_EQ(pBars->GetAction(ID_EXPORT_32884)->statusTip(), "Pelkor 2007 Import 용 Brx 파일을 생성합니다");
	EXPECT_FALSE(Enabled(ID_EXPORT_32829));
	m_pFrame->SendMessage(WM_COMMAND, 30000);
	EXPECT_TRUE(Enabled(ID_EXPORT_32829));
}

// Each showing of a step makes its window again, so its controls are
// filled from the model again, also after the drawings were shown.
TEST_F(MainFrameTest, AStepShownAgainFillsItsControlsFromTheModel)
{
	CGeneralBaseStd* pStd = m_pDoc->m_pGeneralBaseStd;
	CDararIzidurApp* pBridge = m_pDoc->m_pDataManage->GetBridge();
	auto bridgeName = [&]() -> CString {
		auto* pDlg = dynamic_cast<CBridgeStartLengthDlg*>(pStd->GetDlgOfMenuID(30002));
		return pDlg != nullptr && pDlg->GetWindow() != nullptr ? pDlg->GetGrid().GetTextMatrix(2, 1) : CString("-");
	};
	m_pFrame->SendMessage(WM_COMMAND, 30000);
	EXPECT_EQ(pStd->OnShowDialog(pStd->GetDlgOfMenuID(30002), nullptr, 0, 1, 0), 30002u);
	EXPECT_EQ(pStd->GetCurMenuID(), 30002u);
	EXPECT_STREQ((LPCTSTR)bridgeName(), "테스트 교량");

	pBridge->m_sNameBridge = "둘째 이름";
	pStd->MoveNextDialog();
	EXPECT_EQ(pStd->GetCurMenuID(), 30003u);
	EXPECT_EQ(pStd->GetDlgOfMenuID(30002)->GetWindow(), nullptr);

	m_pFrame->GetShortcutBar()->SelectItem(ID_SHORTCUT_PAGES);
	EXPECT_EQ(pStd->GetCurruntDlg(), nullptr);
	pBridge->m_sNameBridge = "셋째 이름";
	m_pFrame->SendMessage(WM_COMMAND, 30002);
	EXPECT_EQ(pStd->GetCurMenuID(), 30002u);
	EXPECT_EQ(pStd->GetDlgOfMenuID(30003)->GetWindow(), nullptr) << "the step the pane held goes";
	EXPECT_STREQ((LPCTSTR)bridgeName(), "셋째 이름");
	EXPECT_EQ(m_pFrame->GetPaneManager()->GetChild(IDR_PANE_INPUT), pStd->GetDlgOfMenuID(30002)->GetWindow());
}

TEST_F(MainFrameTest, DrawingModeMessagesKeepTheModifiedFlag)
{
	m_pDoc->SetModifiedFlag(FALSE);
	m_pFrame->SendMessage(WM_PAGE_CHANGED);
	EXPECT_EQ(m_pDoc->m_pGeneralBaseStd->GetSaveMenuIDD(), 88888u);
	EXPECT_FALSE(m_pDoc->IsModified());
}

class CTestSheet : public CDrawPage
{
public:
	CTestSheet(const char* title, int nPages) : CDrawPage(title), m_nPages(nPages) {}
	int CalcPageCount() override { return (int)(m_nPage = m_nPages); }
	CString GetTitle() override
	{
		CString s;
		s.Format("%s %ld", (LPCTSTR)GetPartTitle(), m_pStd->m_nCurPage - GetSttPage());
		return s;
	}

private:
	int m_nPages;
};

TEST_F(MainFrameTest, PageTreeListsGroupsAndNumberedPages)
{
	CDrawPageMng* pMng = m_pDoc->m_pDrawStd->GetPageManage();
	pMng->RemoveAllPages();
	pMng->AddPage(new CTestSheet("거더 일반도", 3), TRUE);
	pMng->AddPage(new CTestSheet("거더 상세도", 2), TRUE);
	QTreeWidget* tree = m_pFrame->GetPageTree()->GetTree();

	// Before the shear-connector step was visited the tree stays empty.
	m_pFrame->GetPageTree()->Refresh(m_pDoc);
	EXPECT_EQ(tree->topLevelItemCount(), 0);

	m_pDoc->m_pGeneralBaseStd->GetDlgOfIDD(12060)->SetUsedFlag(TRUE);
	m_pDoc->m_pDrawStd->SetCurPage(2);
	m_pFrame->GetPageTree()->Refresh(m_pDoc);
	ASSERT_EQ(tree->topLevelItemCount(), 2);
	EXPECT_EQ(tree->topLevelItem(0)->text(0), "거더 일반도(3)");
	EXPECT_EQ(tree->topLevelItem(1)->text(0), "거더 상세도(2)");
	ASSERT_EQ(tree->topLevelItem(0)->childCount(), 3);
	ASSERT_EQ(tree->topLevelItem(1)->childCount(), 2);
	EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "01 : 거더 일반도 1");
	EXPECT_EQ(tree->topLevelItem(0)->child(2)->text(0), "03 : 거더 일반도 3");
	EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(0), "04 : 거더 상세도 1");
	EXPECT_EQ(tree->topLevelItem(1)->child(1)->text(0), "05 : 거더 상세도 2");
	EXPECT_EQ(m_pDoc->m_pDrawStd->GetCurPage(), 2);
}

// The drawings item of the shortcut bar switches to drawing mode; once the
// shear-connector step was visited it also draws and shows the current page
// (the first when none was shown yet) and fills the page toolbar.
TEST_F(MainFrameTest, TheDrawingsItemDrawsTheCurrentPageOnceTheStudStepWasVisited)
{
	CDrawPageMng* pMng = m_pDoc->m_pDrawStd->GetPageManage();
	pMng->RemoveAllPages();
	pMng->AddPage(new CTestSheet("거더 일반도", 3), TRUE);
	pMng->AddPage(new CTestSheet("거더 상세도", 2), TRUE);
	CVelmoDrawStd* pDraw = m_pDoc->m_pDrawStd;
	auto* edit = qobject_cast<QLineEdit*>(m_pFrame->GetCommandBars()->GetControl(5012, 0));
	auto* combo = qobject_cast<QComboBox*>(m_pFrame->GetCommandBars()->GetControl(5012, 1));
	ASSERT_NE(edit, nullptr);
	ASSERT_NE(combo, nullptr);
	m_pFrame->SendMessage(WM_COMMAND, 30000);
	pDraw->SetCurPage(0);

	m_pFrame->GetShortcutBar()->SelectItem(ID_SHORTCUT_PAGES);
	EXPECT_EQ(m_pDoc->m_pGeneralBaseStd->GetSaveMenuIDD(), 88888u);
	EXPECT_TRUE(m_pFrame->GetPaneManager()->IsPaneClosed(IDR_PANE_INPUT));
	EXPECT_EQ(pDraw->GetCurPage(), 0) << "no pages before the stud step";
	EXPECT_TRUE(pMng->IsPageModified(1));
	EXPECT_EQ(combo->count(), 0);

	m_pDoc->m_pGeneralBaseStd->GetDlgOfIDD(12060)->SetUsedFlag(TRUE);
	m_pFrame->GetShortcutBar()->SelectItem(ID_SHORTCUT_START);
	m_pFrame->GetShortcutBar()->SelectItem(ID_SHORTCUT_PAGES);
	EXPECT_EQ(pDraw->GetCurPage(), 1);
	EXPECT_FALSE(pMng->IsPageModified(1)) << "the current page is drawn";
	EXPECT_EQ(edit->text(), "1");
	ASSERT_EQ(combo->count(), 2);
	EXPECT_EQ(combo->currentIndex(), 0);
}

// Message 1057 opens the page information window once the project has
// started: one row per page group with its first page and page count, made
// anew each time.
TEST_F(MainFrameTest, PageInfoWindowListsEveryPageGroup)
{
	CDrawPageMng* pMng = m_pDoc->m_pDrawStd->GetPageManage();
	pMng->RemoveAllPages();
	pMng->AddPage(new CTestSheet("거더 일반도", 3), TRUE);
	pMng->AddPage(new CTestSheet("거더 상세도", 2), TRUE);

	m_pFrame->SendMessage(WM_SHOW_PAGE_INFO);
	EXPECT_EQ(m_pFrame->GetPageInfoWindow(), nullptr) << "not before the project has started";

	m_pFrame->SendMessage(WM_COMMAND, 30000);
	for (int n = 0; n < 2; ++n)
	{
		m_pFrame->SendMessage(WM_SHOW_PAGE_INFO);
		QDialog* pWnd = m_pFrame->GetPageInfoWindow();
		ASSERT_NE(pWnd, nullptr);
		EXPECT_TRUE(pWnd->isVisible());
		EXPECT_EQ(pWnd->parentWidget(), m_pFrame);
		auto* list = pWnd->findChild<QTreeWidget*>("PageInfoList");
		ASSERT_NE(list, nullptr);
		ASSERT_EQ(list->topLevelItemCount(), 2);
		const char* const want[2][3] = {{"거더 일반도", "1", "3"}, {"거더 상세도", "4", "2"}};
		for (int r = 0; r < 2; ++r)
			for (int c = 0; c < 3; ++c)
				EXPECT_EQ(list->topLevelItem(r)->text(c), QString::fromUtf8(want[r][c])) << r << "," << c;
	}
}

// The input library's messages: 1032 recolours (-1) or selects the leaf of
// command wParam - 1, then rebuilds the page tree; 1324 with flag 0 clears
// one step's modified flag, with another flag changes no step, and rebuilds
// the page tree while the document flag is set; 1071 hides the current step
// and runs the step command.
TEST_F(MainFrameTest, InputTreeModifiedAndRunStepMessages)
{
	CGeneralBaseStd* pStd = m_pDoc->m_pGeneralBaseStd;
	m_pFrame->SendMessage(WM_COMMAND, 30000);
	CInputTreePane* pInput = m_pFrame->GetInputTree();
	CPageTreePane* pPages = m_pFrame->GetPageTree();
	QTreeWidget* tree = pInput->GetTree();
	QTreeWidgetItem* pShown = tree->currentItem();
	ASSERT_NE(pShown, nullptr);

	long nBuilt = pPages->GetBuildCount();
	m_pFrame->SendMessage(WM_REFRESH_INPUT_TREE, (WPARAM)-1);
	EXPECT_EQ(tree->currentItem(), pShown) << "-1 only recolours";
	EXPECT_EQ(pPages->GetBuildCount(), ++nBuilt);
	m_pFrame->SendMessage(WM_REFRESH_INPUT_TREE, 30011);
	ASSERT_NE(tree->currentItem(), nullptr);
	const QString sStep = QStr(pInput->GetStepName(pInput->FindCommand(30010)));
	EXPECT_TRUE(sStep.endsWith(" - " + tree->currentItem()->text(0))) << sStep.toStdString();
	EXPECT_EQ(pPages->GetBuildCount(), ++nBuilt);
	EXPECT_EQ(pStd->GetCurMenuID(), 30000u) << "selecting the leaf shows no step";

	CGeneralBaseDlg* p0 = pStd->GetDlgOfMenuID(30000);
	CGeneralBaseDlg* p1 = pStd->GetDlgOfMenuID(30001);
	p0->SetModifyData(TRUE);
	p1->SetModifyData(TRUE);
	m_pFrame->SendMessage(WM_INPUT_MODIFIED, 30001, 0);
	EXPECT_TRUE(p0->IsModifyData());
	EXPECT_FALSE(p1->IsModifyData());
	EXPECT_EQ(pPages->GetBuildCount(), ++nBuilt);
	m_pFrame->SendMessage(WM_INPUT_MODIFIED, 30000, 1);
	EXPECT_TRUE(p0->IsModifyData());
	EXPECT_FALSE(p1->IsModifyData());
	EXPECT_EQ(pPages->GetBuildCount(), ++nBuilt);
	m_pDoc->m_nDocFlag = 0;
	m_pFrame->SendMessage(WM_INPUT_MODIFIED, 30000, 0);
	EXPECT_FALSE(p0->IsModifyData());
	EXPECT_EQ(pPages->GetBuildCount(), nBuilt) << "no rebuild without the document flag";
	m_pDoc->m_nDocFlag = 1;

	// An import asks for step 30001, which it does not fill, so that a new
	// project has never shown it: it is shown all the same, and the step
	// shown before (whose values the import replaced) goes.
	ASSERT_FALSE(p1->IsUsedFlag());
	m_pFrame->SendMessage(WM_RUN_INPUT_STEP, 30001);
	EXPECT_EQ(pStd->GetCurMenuID(), 30001u);
	EXPECT_EQ(p0->GetWindow(), nullptr) << "the step shown before goes";
	EXPECT_EQ(m_pFrame->GetPaneManager()->GetChild(IDR_PANE_INPUT), p1->GetWindow());
}

// A bridge exchange file imported into a new project: the filled steps
// become choosable and the step the import asks for (30001, never shown in
// this project) takes the input pane from the step shown before.
TEST_F(MainFrameTest, ImportingAnExchangeFileShowsTheStepItAsksFor)
{
	const CString sPath = CString(ShellTestDir().toUtf8().constData()) + "/frame-import.brx";
	{
		CVelmoDoc source;
		ASSERT_TRUE(source.OnNewDocument());
		velmo_test::BuildBridge(*source.m_pDataManage);
		CString sMsg;
		ASSERT_TRUE(source.ExportBrxFile(sPath, sMsg)) << sMsg.GetString();
	}
	m_pDoc->ApplyProcessState();
	CGeneralBaseStd* pStd = m_pDoc->m_pGeneralBaseStd;
	m_pFrame->SendMessage(WM_COMMAND, 30000);
	CGeneralBaseDlg* p0 = pStd->GetDlgOfMenuID(30000);
	CGeneralBaseDlg* p1 = pStd->GetDlgOfMenuID(30001);
	ASSERT_FALSE(p1->IsUsedFlag());
	AfxFileDialogHandler oldDlg = AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return sPath; });
	m_pFrame->SendMessage(WM_COMMAND, ID_IMPORT_BRX);
	AfxSetFileDialogHandler(oldDlg);
	EXPECT_EQ(m_pDoc->m_pDataManage->GetBridge()->GetGirdersu(), velmo_test::kFixtureGirders);
	EXPECT_TRUE(pStd->IsEnableDialog(30004)) << "the span step was filled";
	EXPECT_EQ(pStd->GetCurMenuID(), 30001u);
	EXPECT_EQ(p0->GetWindow(), nullptr) << "the step shown before goes";
	EXPECT_EQ(m_pFrame->GetPaneManager()->GetChild(IDR_PANE_INPUT), p1->GetWindow());
}

// Message 1074 saves the view's picture in the format its extension names;
// a cancelled dialog writes nothing and says nothing, a name of another
// format is refused with a message and nothing is written.
TEST_F(MainFrameTest, TheViewsPictureIsSavedAsJpgOrBmp)
{
	m_pFrame->SendMessage(WM_COMMAND, 30000);
	const QDir dir(ShellTestDir());
	CString sAnswer;
	CFileDialogRequest asked;
	AfxFileDialogHandler oldDlg = AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		asked = req;
		return sAnswer;
	});
	CStringArray arrMsg;
	AfxMessageBoxHandler oldMsg = AfxSetMessageBoxHandler([&](const CString& s, const CString&, UINT) {
		arrMsg.Add(s);
		return IDOK;
	});
	struct Case
	{
		const char* pszName;  // empty: cancelled
		QByteArray head;      // the file's first bytes; empty: no file
		bool bRefused;
	};
	for (const Case& c : {Case{"", {}, false}, Case{"shot.bmp", "BM", false}, Case{"shot.jpg", "\xFF\xD8", false},
	                      Case{"shot.xyz", {}, true}})
	{
		SCOPED_TRACE(c.pszName);
		const QString path = *c.pszName ? dir.filePath(c.pszName) : QString();
		sAnswer = CStr(path);
		arrMsg.RemoveAll();
		m_pFrame->SendMessage(WM_SAVE_SCREEN_IMAGE);
		EXPECT_FALSE(asked.bOpen);
		EXPECT_EQ(asked.dwFlags, (DWORD)(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT)) << "an existing file is asked about";
		EXPECT_STREQ((LPCTSTR)asked.strTitle, "파일 저장");
		EXPECT_STREQ((LPCTSTR)asked.strFilter, "JPG 파일 (*.jpg)|*.jpg|BMP 파일 (*.bmp)|*.bmp||");
		if (c.head.isEmpty())
			EXPECT_TRUE(path.isEmpty() || !QFileInfo::exists(path));
		else
			EXPECT_TRUE(ReadBytes(path).startsWith(c.head));
		ASSERT_EQ(arrMsg.GetSize(), c.bRefused ? 1 : 0);
		if (c.bRefused)
		{
			EXPECT_STREQ((LPCTSTR)arrMsg[0], "지원할수 없는 형식입니다 !");
		}
		if (!path.isEmpty())
			QFile::remove(path);
	}
	AfxSetFileDialogHandler(oldDlg);
	AfxSetMessageBoxHandler(oldMsg);
}

TEST_F(MainFrameTest, InputTreeGroupsFollowTheInputMenu)
{
	QTreeWidget* tree = m_pFrame->GetInputTree()->GetTree();
	ASSERT_EQ(tree->topLevelItemCount(), 4);
	EXPECT_EQ(tree->topLevelItem(0)->text(0), "일반입력");
	EXPECT_EQ(tree->topLevelItem(3)->text(0), "배근도입력");
	EXPECT_EQ(m_pFrame->GetInputTree()->GetStepCount(), 68);
	// Each step shows its toolbar button; groups show their own pictures.
	const int nImages = VelmoResStripCount(5015) + VelmoResStripCount(5016) + VelmoResStripCount(5022) +
	                    VelmoResStripCount(5018);
	EXPECT_EQ(nImages, 68);
	for (int g = 0; g < 4; ++g)
	{
		EXPECT_FALSE(tree->topLevelItem(g)->icon(0).isNull()) << g;
		for (int i = 0; i < tree->topLevelItem(g)->childCount(); ++i)
			EXPECT_FALSE(tree->topLevelItem(g)->child(i)->icon(0).isNull()) << g << " " << i;
	}
}

// A chosen leaf is coloured by its step at once: grey while the step has
// not been shown (and its command opens nothing), black for the first step.
TEST_F(MainFrameTest, AChosenInputLeafShowsWhetherItsStepCanOpen)
{
	CInputTreePane* pInput = m_pFrame->GetInputTree();
	QTreeWidget* tree = pInput->GetTree();
	ASSERT_GT(tree->topLevelItemCount(), 0);
	QTreeWidgetItem* group = tree->topLevelItem(0);
	ASSERT_GT(group->childCount(), 4);
	const QColor grey(166, 166, 166);
	QTreeWidgetItem* pFirst = group->child(0);
	QTreeWidgetItem* pLater = group->child(4);
	ASSERT_EQ(pInput->GetStepName(0), CStr(group->text(0) + " - " + pFirst->text(0)));

	// Stale colours: the first leaf grey, a step never shown black.
	pFirst->setForeground(0, QBrush(grey));
	pLater->setForeground(0, QBrush(Qt::black));
	tree->setCurrentItem(pLater);
	EXPECT_EQ(pLater->foreground(0).color(), grey);
	EXPECT_TRUE(pLater->font(0).italic());
	EXPECT_EQ(m_pDoc->m_pGeneralBaseStd->GetCurMenuID(), 0u) << "a step not shown yet does not open";
	tree->setCurrentItem(pFirst);
	EXPECT_EQ(pFirst->foreground(0).color(), QColor(Qt::black));
	EXPECT_FALSE(pFirst->font(0).italic());
}

TEST_F(MainFrameTest, ToolbarButtonsShowTheirBitmapsPictures)
{
	struct Case
	{
		UINT nBar;
		int nImage;
		UINT nCommand;
	};
	// Separators take no image; the page field and category list do.
	for (const Case& c : {Case{128, 0, 32771}, Case{128, 3, 57607}, Case{5012, 2, 32856}, Case{5012, 20, 32776},
	                      Case{5010, 9, 5218}, Case{5015, 17, 30017}, Case{5022, 0, 30029}, Case{5018, 14, 30069}})
	{
		const QImage want = VelmoResStripIcon(c.nBar, c.nImage).pixmap(16, 16).toImage();
		ASSERT_FALSE(want.isNull()) << c.nBar << " " << c.nImage;
		const QImage got = m_pFrame->GetCommandBars()->GetAction(c.nCommand)->icon().pixmap(16, 16).toImage();
		EXPECT_EQ(got.convertToFormat(QImage::Format_ARGB32), want.convertToFormat(QImage::Format_ARGB32)) << c.nCommand;
	}
	EXPECT_EQ(VelmoResStripCount(5012), 21);
}

// The page-order button is named by its tip; its prompt is the status bar's.
TEST_F(MainFrameTest, ThePageOrderButtonsTipIsItsName)
{
	QAction* pOrder = m_pFrame->GetCommandBars()->GetAction(32856);
	EXPECT_EQ(pOrder->text(), "페이지 순서 설정");
	EXPECT_EQ(pOrder->toolTip(), "페이지 순서 설정");
	EXPECT_EQ(pOrder->statusTip(), "페이지 순서를 설정합니다.");
}

TEST(InputTabStripTest, LongTitlesAreShortenedInTheMiddle)
{
	QString t33 = QString(33, 'a');
	QString t34 = "0123456789ABCDE" + QString("wxyz") + "PQRSTUVWXYZ!@#$";
	ASSERT_EQ(t34.size(), 34);
	EXPECT_EQ(QStr(CInputTabStrip::FormatTitle(CStr(t33))), t33);
	EXPECT_EQ(QStr(CInputTabStrip::FormatTitle(CStr(t34))), "0123456789ABCDE...PQRSTUVWXYZ!@#$");
	EXPECT_STREQ((LPCTSTR)CInputTabStrip::FormatTitle(""), "   ");
}

TEST(StartPaneTest, BuildDateText)
{
	EXPECT_STREQ((LPCTSTR)CStartTaskPane::FormatBuildDate(""), "업데이트 날짜 : 정보없음");
	EXPECT_STREQ((LPCTSTR)CStartTaskPane::FormatBuildDate("20100315"), "업데이트 날짜 : 2010년 3월 15일");
}

TEST_F(MainFrameTest, StartPageShowsTheBuildsOwnDateWithoutASetting)
{
	auto items = m_pFrame->GetStartPane()->GetTaskPanel()->GetGroupItems(ID_TASK_GROUP_VERSION);
	ASSERT_EQ(items.size(), 2u);
	EXPECT_STREQ((LPCTSTR)items[0].strCaption, "Velmo2010 Build Date");
	EXPECT_STREQ((LPCTSTR)items[1].strCaption, (LPCTSTR)CStartTaskPane::FormatBuildDate(g_szVelmoBuildDate));
	EXPECT_STRNE((LPCTSTR)items[1].strCaption, "업데이트 날짜 : 정보없음");
}

// New project and open show the start page's first two pictures; the
// recent projects and the support links show none.
TEST_F(MainFrameTest, StartPageLinksShowTheirPictures)
{
	CXTPTaskPanel* pPanel = m_pFrame->GetStartPane()->GetTaskPanel();
	auto same = [](const QIcon& a, const QIcon& b) {
		return a.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32) ==
		       b.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
	};
	const auto news = pPanel->GetGroupItems(ID_TASK_GROUP_NEW);
	ASSERT_EQ(news.size(), 1u);
	ASSERT_FALSE(VelmoResStripIcon(10006, 0).isNull());
	EXPECT_TRUE(same(news[0].icon, VelmoResStripIcon(10006, 0)));
	const auto opens = pPanel->GetGroupItems(ID_TASK_GROUP_OPEN);
	ASSERT_FALSE(opens.empty());
	EXPECT_EQ(opens.back().nID, (UINT)ID_TASK_OPEN_OTHER);
	EXPECT_TRUE(same(opens.back().icon, VelmoResStripIcon(10006, 1)));
	for (size_t i = 0; i + 1 < opens.size(); ++i)
		EXPECT_TRUE(opens[i].icon.isNull()) << i;
	for (const auto& it : pPanel->GetGroupItems(ID_TASK_GROUP_SUPPORT))
		EXPECT_TRUE(it.icon.isNull()) << it.nID;
	// The picture is shown beside the caption.
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	const auto pictures = pPanel->findChildren<QLabel*>("icon");
	EXPECT_EQ(pictures.size(), 2);
	for (QLabel* pic : pictures)
		EXPECT_FALSE(pic->pixmap().isNull());
}

TEST(PrintProjectTest, PrintsAProjectToPdfAndRefusesADamagedOne)
{
	ShellTestSetUp();
	QString dir = ShellTestDir() + "/print";
	QDir().mkpath(dir);
	QString path = dir + "/Print.brp";
	{
		CVelmoDoc doc;
		doc.OnNewDocument();
		MakeSampleBridge(&doc);
		ASSERT_TRUE(doc.DoSave(path.toUtf8().constData()));
	}
	{
		CVelmoApp app;
		CString out;
		ASSERT_TRUE(app.PrintProject(path.toUtf8().constData(), out));
		EXPECT_EQ(QStr(out), dir + "/Print.pdf");
		EXPECT_TRUE(ReadBytes(QStr(out)).startsWith("%PDF"));
	}
	WriteBytes(dir + "/Bad.brp", QByteArray("not a project"));
	{
		CVelmoApp app;
		CString out;
		EXPECT_FALSE(app.PrintProject((dir + "/Bad.brp").toUtf8().constData(), out));
		EXPECT_FALSE(QFileInfo::exists(dir + "/Bad.pdf"));
	}
}
}

TEST_F(MainFrameTest, AMissingBoltCatalogueIsReported)
{
	std::vector<CString> messages;
	AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
		messages.push_back(text);
		return IDOK;
	});
	// The bolt page sends the command; the catalogue is not shipped here.
	m_pFrame->SendMessage(WM_COMMAND, ID_MANUAL_BOLT);
	AfxSetMessageBoxHandler(nullptr);
	ASSERT_EQ(messages.size(), 1u);
	EXPECT_EQ(messages[0].Find("고력볼트 카탈로그가 설치되어 있지 않습니다."), 0);
}
