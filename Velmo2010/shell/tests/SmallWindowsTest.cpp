// The upgrade information, the alignment wait box and the splash window.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/AboutDlg.h"
#include "Velmo2010/shell/SplashWindow.h"
#include "Velmo2010/shell/SurmoWaitDlg.h"
#include "Velmo2010/shell/UpgradeInfoDlg.h"
#include "Velmo2010/shell/VelmoApp.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/QtText.h>
#include <mfcwnd/WinApp.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Finds a child control by its id and casts its Qt widget to T. The id must belong to a control of
// a window that already exists, since the item is used before the cast; a control of another class
// gives null.
template <class T> T* Ctl(CWnd& dlg, int id) { return qobject_cast<T*>(dlg.GetDlgItem(id)->GetSafeHwnd()); }

// The text comes from a static function, so this test needs neither the application nor a window.
TEST(SmallWindowsTest, UpgradeTextNamesBothBuilds)
{
	const CString s = CUpgradeInfoDlg::BuildUpgradeText("20100101", "20100315");
	const QStringList lines = QStr(s).split("\r\n");
	// Stops here when there are fewer lines, because indexes 0 to 7 are read below.
	ASSERT_GE(lines.size(), 8);
	EXPECT_TRUE(lines[0].isEmpty());
	EXPECT_TRUE(lines[1].startsWith(" >> ") && lines[1].endsWith(" 업그레이드 되었습니다. !")) << lines[1].toStdString();
	EXPECT_TRUE(lines[2].isEmpty());
	EXPECT_EQ(lines[3], " " + QString(51, '='));
	EXPECT_EQ(lines[4], " >> 현재 Build Version : 20100101");
	EXPECT_EQ(lines[5], " >> 업그레이드 Build Version : 20100315");
	EXPECT_EQ(lines[6], lines[3]);
	EXPECT_TRUE(lines[7].isEmpty());
}

// The interval is written as soon as it is chosen, also when the dialog is
// then closed with "닫 기"; a missing value shows the first interval.
TEST(SmallWindowsTest, CheckIntervalIsWrittenAtOnce)
{
	// Must come before the profile is written: it points the settings at the temporary folder, so
	// the user's own are left alone.
	ShellTestSetUp();
	CWinApp app("Velmo2010");
	app.SetRegistryKey("MorvekIT");
	// The profile is shared by the whole test run; the empty string stands for a value not yet
	// chosen.
	app.WriteProfileString("Program Option", "CheckVersion", "");

	CUpgradeInfoDlg dlg;
	dlg.m_strText = CUpgradeInfoDlg::BuildUpgradeText("a", "b");
	int nShown = -1;
	QString sText;
	// DoModal blocks, so the steps are queued first and run inside the dialog's own event loop.
	// The captured locals outlive the call.
	QTimer::singleShot(0, [&]() {
		QComboBox* combo = Ctl<QComboBox>(dlg, CUpgradeInfoDlg::IDC_CHECK_INTERVAL);
		ASSERT_NE(combo, nullptr);
		ASSERT_EQ(combo->count(), 6);
		EXPECT_EQ(combo->itemText(5), "검사안함");
		nShown = combo->currentIndex();
		sText = Ctl<QPlainTextEdit>(dlg, CUpgradeInfoDlg::IDC_UPGRADE_TEXT)->toPlainText();
		combo->setCurrentIndex(5);
		// Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
		// test emits it by hand.
		emit combo->activated(5);
		Ctl<QPushButton>(dlg, IDCANCEL)->click();
	});
	EXPECT_EQ(dlg.DoModal(), IDCANCEL);
	EXPECT_EQ(nShown, 0);
	EXPECT_TRUE(sText.contains("업그레이드 Build Version : b"));
	// The index is stored as text: entry 5 becomes "5", although the dialog ended with IDCANCEL.
	EXPECT_STREQ((LPCTSTR)app.GetProfileString("Program Option", "CheckVersion", ""), "5");

	// The stored value is shown the next time.
	CUpgradeInfoDlg again;
	QTimer::singleShot(0, [&]() {
		nShown = Ctl<QComboBox>(again, CUpgradeInfoDlg::IDC_CHECK_INTERVAL)->currentIndex();
		again.EndDialog(IDCANCEL);
	});
	again.DoModal();
	EXPECT_EQ(nShown, 5);
	// Puts the empty value back for later tests that read the same profile.
	app.WriteProfileString("Program Option", "CheckVersion", "");
}

TEST(SmallWindowsTest, WaitBoxCancelSetsTheFlag)
{
	ShellTestSetUp();
	CSurmoWaitDlg dlg;
	EXPECT_EQ(dlg.m_bCancel, 0);
	ASSERT_TRUE(dlg.Create(CSurmoWaitDlg::IDD));
	// click() runs the connected handlers before it returns, so the flag can be read at once
	// without an event loop.
	Ctl<QPushButton>(dlg, IDCANCEL)->click();
	EXPECT_EQ(dlg.m_bCancel, 1);
	dlg.DestroyWindow();
}

TEST(SmallWindowsTest, SplashShowsOnceAndAKeyOnlyHidesIt)
{
	ShellTestSetUp();
	// The splash and its on/off switch belong to the class, not to an object, so one left by an
	// earlier test is cleared first.
	CSplashWindow::HideSplash();
	QApplication::processEvents();

	// Switched off: nothing.
	CSplashWindow::EnableSplash(FALSE);
	CSplashWindow::ShowSplash(nullptr);
	EXPECT_EQ(CSplashWindow::GetSplash(), nullptr);

	CSplashWindow::EnableSplash(TRUE);
	CSplashWindow::ShowSplash(nullptr);
	CSplashWindow* pSplash = CSplashWindow::GetSplash();
	ASSERT_NE(pSplash, nullptr) << "the splash bitmap 10003 ships in data/res";
	EXPECT_EQ(pSplash->size(), QSize(525, 370));
	EXPECT_STREQ((LPCTSTR)pSplash->GetStatusText(), "Engine Reading...");
	if (!qEnvironmentVariableIsEmpty("VELMO_SPLASH_PNG"))
		pSplash->grab().save(qEnvironmentVariable("VELMO_SPLASH_PNG"));

	// A second request while one is shown does nothing.
	CSplashWindow::ShowSplash(nullptr);
	// The same pointer shows that the first window was kept and not replaced.
	EXPECT_EQ(CSplashWindow::GetSplash(), pSplash);

	// A key goes to the splash only: it is swallowed and the splash ends.
	QWidget target;
	int nKeys = 0;
	// Counts the key presses that get as far as the target. Application-wide filters run before an
	// object's own filter, so a key swallowed there leaves the count at 0.
	struct Counter : QObject
	{
		int* n;
		bool eventFilter(QObject*, QEvent* e) override
		{
			if (e->type() == QEvent::KeyPress)
				++*n;
			// False lets the event go on to the target; the filter only watches.
			return false;
		}
	} counter;
	counter.n = &nKeys;
	target.installEventFilter(&counter);
	QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
	QApplication::sendEvent(&target, &press);
	EXPECT_EQ(nKeys, 0);
	EXPECT_EQ(CSplashWindow::GetSplash(), nullptr);
	// The same event is sent again with the splash gone, so the count goes from 0 to 1.
	QApplication::sendEvent(&target, &press);
	EXPECT_EQ(nKeys, 1) << "without a splash the key reaches its window";

	// Messages that are not keys or clicks pass.
	CSplashWindow::ShowSplash(nullptr);
	MSG move;
	move.message = WM_MOUSEMOVE;
	// FALSE means the message is passed on. The splash has to survive it, as the click below is
	// expected to be swallowed by it.
	EXPECT_FALSE(CSplashWindow::PreTranslateAppMessage(&move));
	MSG click;
	click.message = WM_RBUTTONDOWN;
	EXPECT_TRUE(CSplashWindow::PreTranslateAppMessage(&click));
	EXPECT_EQ(CSplashWindow::GetSplash(), nullptr);

	// Without the bitmap there is no splash.
	const QByteArray old = qgetenv("VELMO_DATA_DIR");
	// The splash is still switched on here, so a null result comes from the folder without data.
	// The variable holds for the whole process and is restored below.
	qputenv("VELMO_DATA_DIR", (ShellTestDir() + "/no-data").toUtf8());
	CSplashWindow::ShowSplash(nullptr);
	EXPECT_EQ(CSplashWindow::GetSplash(), nullptr);
	// An empty old value is unset rather than written back as an empty string.
	if (old.isEmpty())
		qunsetenv("VELMO_DATA_DIR");
	else
		qputenv("VELMO_DATA_DIR", old);
	CSplashWindow::EnableSplash(FALSE);
	QApplication::processEvents();
}
// "/nologo" turns the splash off and is no project file; a file name and
// "/P" are read as before.
TEST(SmallWindowsTest, TheCommandLineCanTurnTheSplashOff)
{
	struct Case
	{
		// The first entry is the program name, as in a real argv; an empty file means that no
		// project file is expected.
		std::vector<const char*> args;
		BOOL bSplash, bPrint;
		const char* file;
	};
	// The cases cover both cases of letters, both "/" and "-", and the switch before or after the
	// file name. The space in the name must not split it, as it is one argument.
	const Case cases[] = {
	    {{"Velmo2010"}, TRUE, FALSE, ""},
	    {{"Velmo2010", "/nologo"}, FALSE, FALSE, ""},
	    {{"Velmo2010", "/NOLOGO", "교량 1.brp"}, FALSE, FALSE, "교량 1.brp"},
	    {{"Velmo2010", "교량 1.brp", "-nologo"}, FALSE, FALSE, "교량 1.brp"},
	    {{"Velmo2010", "/p", "교량 1.brp"}, TRUE, TRUE, "교량 1.brp"},
	};
	for (const Case& c : cases)
	{
		std::vector<char*> argv;
		for (const char* a : c.args)
			argv.push_back(const_cast<char*>(a));
		CVelmoCommandLine cmd;
		ParseVelmoCommandLine((int)argv.size(), argv.data(), cmd);
		SCOPED_TRACE(c.args.back());
		EXPECT_EQ(cmd.bShowSplash, c.bSplash);
		EXPECT_EQ(cmd.bPrint, c.bPrint);
		const QString file = QStr(cmd.strFileName);
		// A name given relative to the current folder is expected back as an absolute path; the
		// file need not exist.
		if (*c.file == 0)
			EXPECT_TRUE(file.isEmpty()) << file.toStdString();
		else
			EXPECT_EQ(file, QDir::current().absoluteFilePath(QString::fromUtf8(c.file)));
	}
}

TEST(SmallWindowsTest, AboutBoxNamesTheProgramAndItsLinks)
{
	ShellTestSetUp();
	CWinApp app("Velmo2010");
	app.SetRegistryKey("MorvekIT");
	app.WriteProfileString("Program Option", "HomePage", "https://example.invalid/velmo");
	app.WriteProfileString("Program Option", "MailAddress", "help@example.invalid");
	CAboutDlg dlg;
	QString caption, build, web, mail;
	bool bPicture = false;
	// The texts are copied out while the dialog is open and compared after DoModal has returned.
	QTimer::singleShot(0, [&]() {
		caption = dlg.GetSafeHwnd()->windowTitle();
		build = Ctl<QLabel>(dlg, CAboutDlg::IDC_BUILD_TEXT)->text();
		web = Ctl<QLabel>(dlg, CAboutDlg::IDC_WEB_LINK)->text();
		mail = Ctl<QLabel>(dlg, CAboutDlg::IDC_MAIL_LINK)->text();
		// One label with a picture is enough; which one does not matter.
		for (QLabel* l : dlg.GetSafeHwnd()->findChildren<QLabel*>())
			bPicture = bPicture || !l->pixmap().isNull();
		dlg.EndDialog(IDOK);
	});
	// DoModal returns the code handed to EndDialog, which also shows that the queued steps ran to
	// their end.
	EXPECT_EQ(dlg.DoModal(), IDOK);
	EXPECT_EQ(caption, "Velmo2010정보");
	EXPECT_EQ(build, "Velmo2010 Build Data");
	EXPECT_TRUE(web.contains("href=\"https://example.invalid/velmo\"") && web.contains("#0000ff")) << web.toStdString();
	EXPECT_TRUE(mail.contains("mailto:help@example.invalid")) << mail.toStdString();
	EXPECT_TRUE(bPicture) << "the program picture 205 ships in data/res";
	app.WriteProfileString("Program Option", "HomePage", "");
	app.WriteProfileString("Program Option", "MailAddress", "");
}
} // namespace
