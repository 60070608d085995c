// The frame as a desktop program: its title names the project's file after
// Save and Save As, the file menu lists the recent files the profile keeps,
// also in the next run, the next run takes the place the last one left
// (unless it ended minimised), and the frame's keys act from a step's text
// box, which keeps its own editing keys.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include <Xtreme/CommandBars.h>
#include <mfcwnd/AfxMsg.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/QtText.h>
#include <mfcwnd/ShellExecute.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class DesktopFrameTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		Start();
	}
	void TearDown() override { Stop(); }
	void Start()
	{
		m_pApp = std::make_unique<CVelmoApp>();
		m_pApp->SetRegistryKey("MorvekIT");
		m_pApp->LoadStdProfileSettings(10);
		m_pFrame = new CMainFrame(m_pApp.get());
		m_pApp->SetMainFrame(m_pFrame);
		AfxSetMainWnd(m_pFrame);
		ASSERT_TRUE(m_pFrame->LoadFrame());
	}
	void Stop()
	{
		if (CVelmoDoc* p = m_pApp->GetDocument())
			p->SetModifiedFlag(FALSE);
		m_pApp->CloseCurrentDocument();
		delete m_pFrame;
		m_pApp.reset();
	}
	// The recent files' entries the file menu shows, in menu order.
	QStringList RecentEntries() const
	{
		QList<QAction*> recent;
		for (UINT i = 0; i < 10; ++i)
			recent << m_pFrame->GetCommandBars()->GetAction(ID_FILE_MRU_FILE1 + i);
		QStringList out;
		QMenu* file = m_pFrame->menuBar()->actions().first()->menu();
		for (QAction* a : file->actions())
			if (a->isVisible() && recent.contains(a))
				out << a->text();
		return out;
	}

	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
};
}

TEST_F(DesktopFrameTest, ThePlacementOfTheLastRunIsKeptButNotAMinimisedOne)
{
	// A stored rectangle gives the next run's place and size.
	m_pApp->WriteProfileInt("Pos", "Left", 100);
	m_pApp->WriteProfileInt("Pos", "Top", 50);
	m_pApp->WriteProfileInt("Pos", "Right", 900);
	m_pApp->WriteProfileInt("Pos", "Bottom", 650);
	Stop();
	Start();
	// Shown, the frame keeps that size: its bars' panes do not widen it.
	m_pFrame->show();
	QApplication::processEvents();
	EXPECT_EQ(m_pFrame->geometry(), QRect(100, 50, 800, 600));
	auto stored = [this]() {
		return QRect(QPoint(m_pApp->GetProfileInt("Pos", "Left", -1), m_pApp->GetProfileInt("Pos", "Top", -1)),
		             QPoint(m_pApp->GetProfileInt("Pos", "Right", -1) - 1, m_pApp->GetProfileInt("Pos", "Bottom", -1) - 1));
	};

	// Closing while minimised leaves what was stored before.
	m_pFrame->setGeometry(200, 80, 700, 500);
	m_pFrame->showMinimized();
	m_pFrame->close();
	EXPECT_EQ(stored(), QRect(100, 50, 800, 600));

	// A normal close stores the frame's rectangle and that it is not maximised.
	m_pFrame->showNormal();
	m_pFrame->setGeometry(200, 80, 700, 500);
	m_pFrame->close();
	EXPECT_EQ(stored(), QRect(200, 80, 700, 500));
	EXPECT_EQ(m_pApp->GetProfileInt("Size", "Zoomed", -1), 0);
	Stop();
	Start();
	m_pFrame->show();
	QApplication::processEvents();
	EXPECT_EQ(m_pFrame->geometry(), QRect(200, 80, 700, 500));
}

// A run that opens maximised (the last one closed maximised) keeps the
// rectangle stored before as its normal placement: the work area it is
// stretched over first must not become the user's window size.
TEST_F(DesktopFrameTest, AMaximisedRunKeepsTheStoredNormalPlacement)
{
	m_pApp->WriteProfileInt("Pos", "Left", 100);
	m_pApp->WriteProfileInt("Pos", "Top", 50);
	m_pApp->WriteProfileInt("Pos", "Right", 900);
	m_pApp->WriteProfileInt("Pos", "Bottom", 650);
	m_pApp->WriteProfileInt("Size", "Zoomed", 1);
	Stop();
	Start();
	m_pFrame->ShowMaximizedKeepingPlacement();
	QApplication::processEvents();
	ASSERT_TRUE(m_pFrame->isMaximized());
	m_pFrame->close();
	EXPECT_EQ(m_pApp->GetProfileInt("Pos", "Left", -1), 100);
	EXPECT_EQ(m_pApp->GetProfileInt("Pos", "Top", -1), 50);
	EXPECT_EQ(m_pApp->GetProfileInt("Pos", "Right", -1), 900);
	EXPECT_EQ(m_pApp->GetProfileInt("Pos", "Bottom", -1), 650);
	EXPECT_EQ(m_pApp->GetProfileInt("Size", "Zoomed", -1), 1);
}

TEST_F(DesktopFrameTest, TheTitleNamesTheFileAfterSaveAndSaveAs)
{
	m_pApp->WriteProfileString("Recent File List", nullptr, nullptr);
	m_pApp->LoadStdProfileSettings(10);
	const QString dir = ShellTestDir() + "/제목 시험.d";
	QDir().mkpath(dir);
	ASSERT_NE(m_pApp->OpenDocumentFile(nullptr), nullptr);
	EXPECT_EQ(m_pFrame->windowTitle(), QString("Velmo2010 - [Untitled1]"));
	EXPECT_EQ(RecentEntries(), QStringList{"최근 파일"});

	QString asked = dir + "/첫 교량.brp";
	auto old = AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return CStr(asked); });
	m_pFrame->OnCmdMsg(ID_FILE_SAVE, nullptr);
	EXPECT_EQ(m_pFrame->windowTitle(), QString("Velmo2010 - [첫 교량.brp]"));

	asked = dir + "/R&D 교량.brp";
	m_pFrame->OnCmdMsg(ID_FILE_SAVE_AS, nullptr);
	AfxSetFileDialogHandler(old);
	EXPECT_EQ(m_pFrame->windowTitle(), QString("Velmo2010 - [R&D 교량.brp]"));
	QStringList shown = RecentEntries();
	ASSERT_EQ(shown.size(), 2);
	EXPECT_TRUE(shown[0].startsWith("&1 ")) << shown[0].toStdString();
	EXPECT_TRUE(shown[0].endsWith("/R&&D 교량.brp")) << shown[0].toStdString();
	EXPECT_TRUE(shown[1].startsWith("&2 ")) << shown[1].toStdString();
	EXPECT_TRUE(shown[1].endsWith("/첫 교량.brp")) << shown[1].toStdString();

	// The next run's menu lists what the profile kept.
	Stop();
	Start();
	EXPECT_EQ(RecentEntries(), shown);
	EXPECT_EQ(m_pFrame->windowTitle(), QString("Velmo2010"));
}

TEST_F(DesktopFrameTest, TheFramesKeysActFromAStepsTextBoxWhichKeepsItsEditingKeys)
{
	CVelmoDoc* pDoc = m_pApp->OpenDocumentFile(nullptr);
	ASSERT_NE(pDoc, nullptr);
	m_pFrame->show();
	m_pFrame->activateWindow();
	m_pFrame->OnInputCommand(30000);
	QApplication::processEvents();
	QLineEdit* pEdit = nullptr;
	for (QLineEdit* e : m_pFrame->findChildren<QLineEdit*>())
		if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && e->window() == m_pFrame)
			pEdit = e;
	ASSERT_NE(pEdit, nullptr);
	pEdit->setFocus();
	QApplication::processEvents();

	// A frame command on an editing key: the text box keeps the key.
	QAction* pUndo = m_pFrame->GetCommandBars()->GetAction(ID_MOVE_UNDO);
	ASSERT_NE(pUndo, nullptr);
	pUndo->setShortcut(QKeySequence("Ctrl+A"));
	int nUndo = 0;
	QObject::connect(pUndo, &QAction::triggered, [&nUndo]() { ++nUndo; });
	pEdit->setText("1234");
	pEdit->deselect();
	QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
	EXPECT_EQ(pEdit->selectedText(), QString("1234"));
	EXPECT_EQ(nUndo, 0);
	pUndo->setShortcut(QKeySequence());

	// Ctrl+S saves the project whatever has the focus.
	const QString path = ShellTestDir() + "/키 저장.brp";
	int nAsked = 0;
	auto old = AfxSetFileDialogHandler([&](const CFileDialogRequest&) {
		++nAsked;
		return CStr(path);
	});
	QTest::keyClick(pEdit, Qt::Key_S, Qt::ControlModifier);
	AfxSetFileDialogHandler(old);
	EXPECT_EQ(nAsked, 1);
	EXPECT_TRUE(QFileInfo::exists(path));
	EXPECT_EQ(m_pFrame->windowTitle(), QString("Velmo2010 - [키 저장.brp]"));
}

TEST_F(DesktopFrameTest, YesToTheUpdaterDownloadQuestionOpensItsAddress)
{
	m_pApp->WriteProfileString("Program Option", "ZelpaDownload", "https://updates.example/zelpa");
	QStringList opened;
	auto oldOpen = AfxSetShellOpenHandler([&](const CString& s) {
		opened << QStr(s);
		return TRUE;
	});
	struct Case
	{
		int nAnswer;
		int nOpened;
	};
	for (const Case& c : {Case{IDNO, 0}, Case{IDYES, 1}})
	{
		opened.clear();
		CString asked;
		auto oldBox = AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
			asked = text;
			return c.nAnswer;
		});
		m_pFrame->OnCmdMsg(ID_RUN_ZELPA, nullptr);
		AfxSetMessageBoxHandler(oldBox);
		EXPECT_EQ(asked, "Zelpa 모듈이 존재하지 않습니다.\n웹에서 다운로드 후 설치하시겠습니까 ?");
		ASSERT_EQ(opened.size(), c.nOpened) << c.nAnswer;
		if (c.nOpened)
		{
			EXPECT_EQ(opened[0], QString("https://updates.example/zelpa"));
		}
	}
	AfxSetShellOpenHandler(oldOpen);
	m_pApp->WriteProfileString("Program Option", "ZelpaDownload", nullptr);
}

TEST_F(DesktopFrameTest, ARecentFileThatCannotBeOpenedLeavesTheListButCancelKeepsIt)
{
	m_pApp->WriteProfileString("Recent File List", nullptr, nullptr);
	m_pApp->LoadStdProfileSettings(10);
	const QString dir = ShellTestDir() + "/최근 목록.d";
	QDir().mkpath(dir);
	const QString kept = dir + "/남는 교량.v2.brp";
	const QString gone = dir + "/옮긴 교량.brp";
	ASSERT_NE(m_pApp->OpenDocumentFile(nullptr), nullptr);
	QString asked = gone;
	auto oldDialog = AfxSetFileDialogHandler([&](const CFileDialogRequest&) { return CStr(asked); });
	m_pFrame->OnCmdMsg(ID_FILE_SAVE_AS, nullptr);
	asked = kept;
	m_pFrame->OnCmdMsg(ID_FILE_SAVE_AS, nullptr);
	AfxSetFileDialogHandler(oldDialog);
	ASSERT_EQ(m_pApp->GetRecentFileListSize(), 2);
	ASSERT_TRUE(QFile::remove(gone));

	int answer = IDCANCEL;
	QStringList asks;
	auto oldBox = AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
		asks << QStr(text);
		return answer;
	});
	// Cancel at the save prompt: nothing was tried, the entry stays.
	m_pApp->GetDocument()->SetModifiedFlag(TRUE);
	m_pFrame->OnCmdMsg(ID_FILE_MRU_FILE1 + 1, nullptr);
	EXPECT_EQ(m_pApp->GetRecentFileListSize(), 2);
	EXPECT_EQ(QStr(m_pApp->GetDocument()->GetPathName()), kept);

	// The moved file is reported and leaves the list and the menu; the
	// project that was open stays.
	answer = IDNO;
	asks.clear();
	m_pFrame->OnCmdMsg(ID_FILE_MRU_FILE1 + 1, nullptr);
	AfxSetMessageBoxHandler(oldBox);
	EXPECT_FALSE(asks.isEmpty());
	ASSERT_EQ(m_pApp->GetRecentFileListSize(), 1);
	EXPECT_EQ(QStr(m_pApp->GetRecentFile(0)), kept);
	EXPECT_EQ(QStr(m_pApp->GetDocument()->GetPathName()), kept);
	const QStringList shown = RecentEntries();
	ASSERT_EQ(shown.size(), 1);
	EXPECT_TRUE(shown[0].endsWith("/남는 교량.v2.brp")) << shown[0].toStdString();

	// The next run reads the shortened list.
	Stop();
	Start();
	EXPECT_EQ(RecentEntries(), shown);
}

TEST_F(DesktopFrameTest, NewAsksToSaveFirstAndTheOpenDialogStartsInTheWorkDirectory)
{
	ASSERT_NE(m_pApp->OpenDocumentFile(nullptr), nullptr);
	EXPECT_STREQ((LPCTSTR)m_pApp->GetDocument()->GetTitle(), "Untitled1");

	// New on a changed project asks first: Cancel keeps the project, No
	// makes the new one, again the first untitled project.
	int answer = IDCANCEL;
	int nAsked = 0;
	auto oldBox = AfxSetMessageBoxHandler([&](const CString&, const CString&, UINT) {
		++nAsked;
		return answer;
	});
	CVelmoDoc* pKept = m_pApp->GetDocument();
	pKept->SetModifiedFlag(TRUE);
	m_pFrame->OnCmdMsg(ID_FILE_NEW, nullptr);
	EXPECT_EQ(nAsked, 1);
	EXPECT_EQ(m_pApp->GetDocument(), pKept);
	EXPECT_TRUE(pKept->IsModified());
	answer = IDNO;
	m_pFrame->OnCmdMsg(ID_FILE_NEW, nullptr);
	AfxSetMessageBoxHandler(oldBox);
	EXPECT_EQ(nAsked, 2);
	ASSERT_NE(m_pApp->GetDocument(), nullptr);
	EXPECT_FALSE(m_pApp->GetDocument()->IsModified());
	EXPECT_STREQ((LPCTSTR)m_pApp->GetDocument()->GetTitle(), "Untitled1");

	// The first open starts in the work directory, stored with a trailing
	// separator, with exactly one; a chosen file ends the first-open state.
	const QString work = ShellTestDir() + "/작업 폴더";
	QDir().mkpath(work);
	m_pApp->WriteProfileString("Afx Directory", "Work Directory", CStr(work + "/"));
	CVelmoApp::m_bFirstOpen = TRUE;
	const QString cwd = QDir::currentPath();
	QList<CFileDialogRequest> asks;
	auto oldDialog = AfxSetFileDialogHandler([&](const CFileDialogRequest& r) {
		asks << r;
		return CString();
	});
	m_pFrame->OnCmdMsg(ID_FILE_OPEN, nullptr);
	ASSERT_EQ(asks.size(), 1);
	EXPECT_EQ(QStr(asks[0].strInitialDir), work + "/");
	EXPECT_EQ(QDir::current().absolutePath(), QDir(work).absolutePath());
	EXPECT_EQ(QStr(asks[0].strTitle), QString("교량 파일 불러오기"));
	EXPECT_EQ(QStr(asks[0].strFilter), QString("Velmo Files (.brp)|*.brp|All Files (*.*)|*.*||"));
	EXPECT_EQ(asks[0].dwFlags, DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
	EXPECT_TRUE(asks[0].bOpen);
	// Cancel keeps the first-open state.
	EXPECT_TRUE(CVelmoApp::m_bFirstOpen);
	AfxSetFileDialogHandler(oldDialog);
	QDir::setCurrent(cwd);
}
