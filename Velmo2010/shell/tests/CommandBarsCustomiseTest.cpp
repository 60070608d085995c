// The toolbars' stored state, the customise sheet on the frame's bars and
// the base-view mode that F11 switches.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include <DelvoConfig/EnvRegist.h>
#include <Xtreme/CommandBars.h>
#include <Xtreme/CustomizeSheet.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/QtText.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Runs a real application and main frame against the stored profile and environment entries, and
// checks what survives from one frame to the next. The fixture clears the stored bars before the
// first frame and after the last, so each test starts with the bars as built. Tests that need
// stored state read back delete the frame and make another, since a frame takes that state over
// while loading. The rest work on the living frame: its toolbar menu, the customise sheet and the
// view of an opened document.
class CommandBarsCustomiseTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		CEnvRegist::ResetSavedValues();
		ShellTestSetUp();
		m_pApp = std::make_unique<CVelmoApp>();
		ClearStoredBars();
		m_pFrame = MakeFrame();
		ASSERT_NE(m_pFrame, nullptr);
	}
	// The document closes while its frame still exists, and the application goes last because
	// ClearStoredBars writes through it.
	void TearDown() override
	{
		if (m_pApp->GetMainFrame() != nullptr)
			m_pApp->CloseCurrentDocument();
		delete m_pFrame;
		ClearStoredBars();
		CEnvRegist::ResetSavedValues();
		CEnvRegist().SaveEnvInt(0, 1);
		m_pApp.reset();
	}
	// Other tests of this executable share the profile.
	void ClearStoredBars()
	{
		m_pApp->WriteProfileInt("CommandBars", "Options", -1);
		m_pApp->WriteProfileString("CommandBars", "State", "");
		m_pApp->WriteProfileString("CommandBars", "Shortcuts", "");
	}
	// The application and the main window pointer are set before LoadFrame runs. The caller owns
	// the frame; null means loading failed and the frame is already deleted.
	CMainFrame* MakeFrame()
	{
		auto* f = new CMainFrame(m_pApp.get());
		m_pApp->SetMainFrame(f);
		AfxSetMainWnd(f);
		if (!f->LoadFrame())
		{
			delete f;
			return nullptr;
		}
		return f;
	}
	QToolBar* Bar(CMainFrame* f, UINT nBar) { return f->GetCommandBars()->GetToolBar(nBar); }

	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
};
}

TEST_F(CommandBarsCustomiseTest, StoredStateOptionsAndKeysComeBackWithTheNextFrame)
{
	Bar(m_pFrame, 5013)->hide();
	CXTPCommandBars::Options opt;
	opt.bLargeIcons = TRUE;
	m_pFrame->GetCommandBars()->SetOptions(opt);
	m_pFrame->GetCommandBars()->GetAction(ID_PAGE_DRAW)->setShortcut(QKeySequence("Ctrl+D"));
	m_pFrame->SaveCommandBars();
	// The old frame goes first, so what the next one shows can only come from the profile.
	// MakeFrame's result replaces the stale pointer even when it is null, which TearDown may
	// delete.
	delete m_pFrame;

	m_pFrame = MakeFrame();
	ASSERT_NE(m_pFrame, nullptr);
	EXPECT_TRUE(Bar(m_pFrame, 5013)->isHidden());
	// A bar that was not hidden stays visible: the state is kept for each bar.
	EXPECT_FALSE(Bar(m_pFrame, 5010)->isHidden());
	EXPECT_TRUE(m_pFrame->GetCommandBars()->GetOptions().bLargeIcons);
	EXPECT_EQ(Bar(m_pFrame, 128)->iconSize(), QSize(24, 24));
	EXPECT_EQ(m_pFrame->GetCommandBars()->GetAction(ID_PAGE_DRAW)->shortcut(), QKeySequence("Ctrl+D"));
	// The keys the frame gives stay where nothing else was stored.
	EXPECT_EQ(m_pFrame->GetCommandBars()->GetAction(ID_FILE_SAVE)->shortcut(), QKeySequence("Ctrl+S"));
}

TEST_F(CommandBarsCustomiseTest, DamagedStoredStateLeavesTheBarsAsBuilt)
{
	delete m_pFrame;
	m_pApp->WriteProfileString("CommandBars", "State", "not a bar state");
	// Each line is a command number, an equals sign and a key. The three are damaged in different
	// ways: no number, a number without an action, and control characters as the key for 57603,
	// which is ID_FILE_SAVE.
	m_pApp->WriteProfileString("CommandBars", "Shortcuts", "abc=Ctrl+Q\n99999=Ctrl+W\n57603=\x01\x02");
	m_pFrame = MakeFrame();
	ASSERT_NE(m_pFrame, nullptr);
	for (UINT nBar : m_pFrame->GetCommandBars()->GetToolBarIDs())
		EXPECT_FALSE(Bar(m_pFrame, nBar)->isHidden()) << nBar;
	EXPECT_EQ(m_pFrame->GetCommandBars()->GetAction(ID_FILE_SAVE)->shortcut(), QKeySequence("Ctrl+S"));
	// The unknown number was skipped and did not create an action.
	EXPECT_FALSE(m_pFrame->GetCommandBars()->HasAction(99999));
}

TEST_F(CommandBarsCustomiseTest, CustomiseCommandIsOfferedWithTheToolbarList)
{
	EXPECT_TRUE(m_pFrame->GetCommandBars()->QueryState(ID_CUSTOMIZE).m_bEnabled);
	// createPopupMenu hands the menu to its caller, so the pointer must own it.
	std::unique_ptr<QMenu> menu(m_pFrame->createPopupMenu());
	ASSERT_NE(menu, nullptr);
	QStringList texts;
	for (QAction* a : menu->actions())
		texts << a->text();
	EXPECT_TRUE(texts.contains("기본 도구 상자"));
	EXPECT_TRUE(texts.contains("배근입력 도구 상자"));
	ASSERT_FALSE(menu->actions().isEmpty());
	// The entry is recognised by the command number in its data, not by its text.
	EXPECT_EQ(menu->actions().last()->data().toUInt(), (uint)ID_CUSTOMIZE);
}

TEST_F(CommandBarsCustomiseTest, SheetListsMenuCategoriesAndAppliesBarsAndOptions)
{
	CXTPCustomizeSheet sheet(m_pFrame->GetCommandBars(), m_pFrame);
	// The categories are added before Create, from the same menu the expected names below come
	// from.
	sheet.AddCategories(CMainFrame::Menu128());
	ASSERT_TRUE(sheet.Create(m_pFrame));
	ASSERT_EQ(sheet.GetPageCount(), 3);

	// Commands page: the popups of the menu, then the bars' own categories.
	ASSERT_TRUE(sheet.SetActivePage(1));
	CXTPCustomizeCommandsPage& cmds = sheet.GetCommandsPage();
	std::vector<CString> names;
	for (const auto& c : cmds.GetCategories())
		names.push_back(c.strName);
	const std::vector<CString> expected = {"파일", "보기", "도움말", "모든 명령", "기본 제공 메뉴", "새 메뉴"};
	EXPECT_EQ(names, expected);
	// Categories are chosen by their place in the list above: 1 is 보기, 3 is 모든 명령 and 4 is 기본 제공
	// 메뉴.
	cmds.SelectCategory(1);
	const std::vector<CString> view = cmds.GetShownCommands();
	const std::vector<CString> viewExpected = {"기본 도구 상자", "상태 표시줄", "제어 상자", "입력 상자", "도구 모음 사용자 지정"};
	EXPECT_EQ(view, viewExpected);
	cmds.SelectCategory(4);
	EXPECT_EQ(cmds.GetShownCommands(), (std::vector<CString>{"파일", "보기", "도움말"}));
	cmds.SelectCategory(3);
	const std::vector<CString> all = cmds.GetShownCommands();
	EXPECT_NE(std::find(all.begin(), all.end(), CString("저장")), all.end());
	EXPECT_NE(std::find(all.begin(), all.end(), CString("*.brx(Pelkor2003)")), all.end());

	// Toolbars page: row 3 is "도면출력 도구 상자2"; options page: large icons.
	ASSERT_TRUE(sheet.SetActivePage(0));
	auto* list = qobject_cast<QListWidget*>(sheet.GetToolbarsPage().GetDlgItem(XTP_IDC_LIST_TOOLBARS)->GetSafeHwnd());
	ASSERT_NE(list, nullptr);
	ASSERT_EQ(list->count(), 10);
	EXPECT_EQ(list->item(3)->text(), QString("도면출력 도구 상자2"));
	// Row 3 stands for bar 5013, whose visibility is checked before and after Apply.
	list->item(3)->setCheckState(Qt::Unchecked);
	ASSERT_TRUE(sheet.SetActivePage(2));
	sheet.GetOptionsPage().m_bLargeIcons = 1;
	// FALSE carries the member into the check box, as if the user had ticked it, so Apply finds it
	// there.
	sheet.GetOptionsPage().UpdateData(FALSE);
	// Nothing changes before the sheet is applied.
	EXPECT_FALSE(Bar(m_pFrame, 5013)->isHidden());
	ASSERT_TRUE(sheet.Apply());
	EXPECT_TRUE(Bar(m_pFrame, 5013)->isHidden());
	EXPECT_EQ(Bar(m_pFrame, 5015)->iconSize(), QSize(24, 24));
	sheet.DestroyWindow();
}

TEST_F(CommandBarsCustomiseTest, F11SwitchesTheBaseViewModeReadFromTheEnvironment)
{
	CEnvRegist env;
	// Saved before the document opens, because the new view takes its mode from this entry.
	env.SaveEnvInt(1, 1);
	CVelmoDoc* pDoc = m_pApp->OpenDocumentFile(nullptr);
	ASSERT_NE(pDoc, nullptr);
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	EXPECT_TRUE(pView->GetBaseViewMode());

	QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
	// sendEvent delivers at once, so the mode can be read on the next line and the same event sent
	// again.
	QCoreApplication::sendEvent(pView, &f11);
	EXPECT_FALSE(pView->GetBaseViewMode());
	QCoreApplication::sendEvent(pView, &f11);
	EXPECT_TRUE(pView->GetBaseViewMode());

	// Closing the program settings reads the entry again.
	env.SaveEnvInt(1, 0);
	// Queued beforehand because the settings command blocks in a modal dialog; the timer fires
	// inside that dialog's event loop and presses 취소. Cancelling is therefore enough to have the
	// entry read again.
	QTimer::singleShot(0, []() {
		if (QWidget* w = QApplication::activeModalWidget())
			for (QPushButton* b : w->findChildren<QPushButton*>())
				if (b->text() == "취소")
					b->click();
	});
	m_pFrame->OnCmdMsg(ID_PROGRAM_OPTIONS, nullptr);
	// Two presses had left the mode on, so only the entry saved as 0 can have turned it off.
	EXPECT_FALSE(pView->GetBaseViewMode());
	// In drawing mode the switch draws the page again; the mode still flips.
	pDoc->m_pGeneralBaseStd->SetSaveMenuIDD(DRAWING_MODE_STEP);
	// Two presses take the mode from off to on and back, so the drawing path is passed in both
	// directions.
	QCoreApplication::sendEvent(pView, &f11);
	QCoreApplication::sendEvent(pView, &f11);
	EXPECT_FALSE(pView->GetBaseViewMode());
}

TEST_F(CommandBarsCustomiseTest, TheViewReadsThePlanTurningPreferenceBeforeAnyStepDraws)
{
	CEnvRegist env;
	const long nOld = env.LoadEnvInt(8);
	env.SaveEnvInt(8, 1);
	// Zeroed first, so a 1 below must have come from opening the document.
	CVelmoDrawPyung::m_InputDomRotate = 0;
	ASSERT_NE(m_pApp->OpenDocumentFile(nullptr), nullptr);
	EXPECT_EQ(CVelmoDrawPyung::IsInputDomRotate(), 1);
	// The entry and the static member outlive this test; both get the old preference back.
	env.SaveEnvInt(8, nOld);
	CVelmoDrawPyung::m_InputDomRotate = nOld;
}
