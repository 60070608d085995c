// Command 32775 "프로그램 환경설정...": the first-time set-up and its title,
// the options sheet over the frame, F11's view mode read again after it, and
// the first project of a program never set up opening the sheet by itself.
#include "ShellFrameFixture.h"

#include "Velmo2010/shell/VelmoView.h"

#include <DelvoConfig/EnvRegist.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/QtText.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace
{
class ProgramOptionsTest : public ShellFrameFixture
{
protected:
	// The tests change the profile's set-up entries: the next test starts
	// from a fresh profile.
	void TearDown() override
	{
		ShellFrameFixture::TearDown();
		ShellTestSetUp();
	}
	// Answers the next modal sheet: notes its title, runs `act` on it and
	// presses the button labelled `button`.
	void AnswerSheet(const QString& button, std::function<void(QWidget*)> act = {})
	{
		QTimer::singleShot(0, [this, button, act]() {
			QWidget* w = QApplication::activeModalWidget();
			ASSERT_NE(w, nullptr);
			m_titles << w->windowTitle();
			if (act)
				act(w);
			for (QPushButton* b : w->findChildren<QPushButton*>())
				if (b->text() == button)
				{
					b->click();
					return;
				}
			ADD_FAILURE() << "no button " << button.toStdString();
		});
	}
	static QAbstractButton* CheckLabelled(QWidget* w, const QString& text)
	{
		for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
			if (b->text() == text)
				return b;
		return nullptr;
	}

	QStringList m_titles;
};
}

TEST_F(ProgramOptionsTest, TheFirstRunSetsUpTheFoldersAndOkCompletesTheSetUp)
{
	CEnvRegist env;
	env.SaveEnvInt(0, 0);
	m_pApp->WriteProfileString("Afx Directory", "Work Directory", nullptr);
	const QString cwd = QDir::currentPath();
	AnswerSheet("확인");
	m_pFrame->SendMessage(WM_COMMAND, ID_PROGRAM_OPTIONS);
	// The set-up makes the work folder current.
	EXPECT_EQ(QDir::currentPath(), QStr(m_pApp->GetWorkDirectory()));
	QDir::setCurrent(cwd);
	ASSERT_EQ(m_titles.size(), 1);
	EXPECT_EQ(m_titles[0], QString("프로그램 환경설정 - [프로그램 최초설정]"));
	EXPECT_FALSE(m_pApp->GetWorkDirectory().IsEmpty());
	EXPECT_FALSE(m_pApp->GetFixedDirectory().IsEmpty());
	EXPECT_EQ(env.LoadEnvInt(0, "0"), 1);

	// Set up: the plain title, and Cancel changes nothing.
	AnswerSheet("취소");
	m_pFrame->SendMessage(WM_COMMAND, ID_PROGRAM_OPTIONS);
	ASSERT_EQ(m_titles.size(), 2);
	EXPECT_EQ(m_titles[1], QString("프로그램 환경설정"));
	EXPECT_EQ(env.LoadEnvInt(0, "0"), 1);
}

TEST_F(ProgramOptionsTest, TheViewTakesTheBaseViewModeChosenInTheSheet)
{
	CEnvRegist env;
	env.SaveEnvInt(1, 0);
	ASSERT_NE(m_pApp->OpenDocumentFile(nullptr), nullptr);
	ASSERT_NE(m_pFrame->GetActiveProjectView(), nullptr);
	EXPECT_FALSE(m_pFrame->GetActiveProjectView()->GetBaseViewMode());
	AnswerSheet("확인", [](QWidget* w) {
		// The mode is on the second page.
		for (QWidget* c : w->findChildren<QWidget*>())
			if (auto* bar = qobject_cast<QTabBar*>(c))
				emit bar->tabBarClicked(1);
		QAbstractButton* b = CheckLabelled(w, "기본 보기 모드 사용 (F11로 전환)");
		ASSERT_NE(b, nullptr);
		b->click();
	});
	m_pFrame->SendMessage(WM_COMMAND, ID_PROGRAM_OPTIONS);
	EXPECT_EQ(env.LoadEnvInt(1), 1);
	EXPECT_TRUE(m_pFrame->GetActiveProjectView()->GetBaseViewMode());
	env.SaveEnvInt(1, 0);
}

TEST_F(ProgramOptionsTest, TheFirstProjectOfAProgramNeverSetUpOpensTheSheet)
{
	CEnvRegist().SaveEnvInt(0, 0);
	AnswerSheet("확인");
	ASSERT_NE(m_pApp->OpenDocumentFile(nullptr), nullptr);
	ASSERT_EQ(m_titles.size(), 1);
	EXPECT_EQ(m_titles[0], QString("프로그램 환경설정 - [프로그램 최초설정]"));
	// The next project finds the program set up.
	m_pApp->CloseCurrentDocument();
	ASSERT_NE(m_pApp->OpenDocumentFile(nullptr), nullptr);
	EXPECT_EQ(m_titles.size(), 1);
}

namespace
{
// Environment entry 3 gives the cursor lines as a percentage of half the
// view's width: 0 keeps the 30-pixel cross, 100 hides it.
TEST(CursorLengthTest, PercentOfHalfTheViewWidth)
{
	struct Case
	{
		double dPercent;
		int nWidth;
		long nLength;
	};
	const Case cases[] = {{0.0, 1000, 30}, {100.0, 1000, 0}, {50.0, 1000, 250},
	                      {50.0, 1001, 250}, {90.0, 3, 1}};
	for (const Case& c : cases)
		EXPECT_EQ(CVelmoView::CursorLengthForPercent(c.dPercent, c.nWidth), c.nLength) << c.dPercent << " " << c.nWidth;
}
}  // namespace
