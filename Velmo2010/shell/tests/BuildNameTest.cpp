// The build's name where no installer wrote one, and Qt's own texts in
// Korean.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/BuildInfo.h"
#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/QtTranslation.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/VelmoApp.h"

#include <Xtreme/StatusBar.h>
#include <Xtreme/TaskPanel.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/QtText.h>

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Checks the date and revision compiled into the program and what the user sees of them. For each
// kind of profile entry the second test loads a fresh frame and expects the status bar, the start
// page and VelmoBuildText to tell the same build. The last test installs Qt's Korean translator,
// reads two standard buttons and takes it out again.
TEST(BuildNameTest, TheBuildKnowsItsDateAndRevision)
{
	const QString date = QString::fromLatin1(g_szVelmoBuildDate);
	EXPECT_TRUE(QDate::fromString(date, "yyyyMMdd").isValid()) << g_szVelmoBuildDate;
	// Four or more lowercase hex digits, or the bare word unknown; the anchors refuse uppercase
	// letters and any suffix.
	EXPECT_TRUE(QRegularExpression("^([0-9a-f]{4,}|unknown)$").match(QString::fromLatin1(g_szVelmoBuildRevision)).hasMatch())
	    << g_szVelmoBuildRevision;
}

// The status bar and the start page with and without an installer's build
// text in the profile.
TEST(BuildNameTest, StatusBarAndStartPageNameTheBuild)
{
	ShellTestSetUp();
	const CString own = CString(g_szVelmoBuildDate) + " " + g_szVelmoBuildRevision;
	struct Case
	{
		const char* pszProfile;  // "Settings"/"BuildVersion", null for none
		CString sStatus;
		CString sStartPage;
	};
	// No entry and an empty entry both fall back to the compiled values: the status bar shows date
	// and revision, the start page the date alone. 20100315 becomes 2010년 3월 15일, without the zero
	// of month 03.
	const Case cases[] = {
	    {nullptr, "Build Date : " + own, CStartTaskPane::FormatBuildDate(g_szVelmoBuildDate)},
	    {"", "Build Date : " + own, CStartTaskPane::FormatBuildDate(g_szVelmoBuildDate)},
	    {"20100315", "Build Date : 20100315", "업데이트 날짜 : 2010년 3월 15일"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.pszProfile ? c.pszProfile : "(none)");
		auto app = std::make_unique<CVelmoApp>();
		app->WriteProfileString("Settings", "BuildVersion", c.pszProfile);
		auto frame = std::make_unique<CMainFrame>(app.get());
		app->SetMainFrame(frame.get());
		AfxSetMainWnd(frame.get());
		ASSERT_TRUE(frame->LoadFrame());
		EXPECT_STREQ((LPCTSTR)frame->GetStatusBar()->GetPaneText(5), (LPCTSTR)c.sStatus);
		// The pane is wide enough to show the whole text.
		int nShown = 0;
		for (QLabel* pLabel : frame->GetStatusBar()->findChildren<QLabel*>())
			if (pLabel->text() == QStr(c.sStatus))
			{
				++nShown;
				EXPECT_GE(pLabel->width(), pLabel->fontMetrics().horizontalAdvance(pLabel->text()));
			}
		// Exactly one match, so the width check above has really run.
		EXPECT_EQ(nShown, 1);
		auto items = frame->GetStartPane()->GetTaskPanel()->GetGroupItems(ID_TASK_GROUP_VERSION);
		ASSERT_EQ(items.size(), 2u);
		EXPECT_STREQ((LPCTSTR)items[1].strCaption, (LPCTSTR)c.sStartPage);
		// "Build Date : " is 13 characters long, so Mid(13) leaves the bare text, 20100315 in the
		// last case.
		EXPECT_STREQ((LPCTSTR)VelmoBuildText(app.get()), (LPCTSTR)c.sStatus.Mid(13));
		app->WriteProfileString("Settings", "BuildVersion", nullptr);
		AfxSetMainWnd(nullptr);
		app->SetMainFrame(nullptr);
	}
}

TEST(QtTranslationTest, StandardButtonsSpeakKorean)
{
	ShellTestSetUp();
	QTranslator* pTranslator = VelmoInstallQtTranslation();
	ASSERT_NE(pTranslator, nullptr) << "Qt's Korean catalogue (qtbase_ko) is not installed";
	{
		QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
		EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QString("취소"));
		EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text(), QString("확인"));
	}
	// Other tests read Qt's texts as they are.
	QCoreApplication::removeTranslator(pTranslator);
	// removeTranslator does not free the object; the box that used its texts has already gone with
	// its scope.
	delete pTranslator;
}
}
