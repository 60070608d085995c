// The environment entries in the application's profile, kept over a
// restart, and the program options sheet that edits them.
#include <DelvoConfig/AppEnvProfile.h>
#include <DelvoConfig/EnvRegist.h>
#include <DelvoConfig/PrgOptSheet.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/QtText.h>
#include <mfcwnd/WinApp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A profile folder of the test's own: the user's settings are never read.
class PrgOptTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		s_pDir = new QTemporaryDir();
		// The variable and setPath both lead QSettings to the temporary folder, and both are set
		// before SetUp makes the first profile.
		qputenv("XDG_CONFIG_HOME", s_pDir->path().toUtf8());
		// QApplication keeps references to argc and argv, so they have to live as long as the
		// application and not just for this call.
		static int argc = 1;
		static char name[] = "DelvoConfigWidgets_tests";
		static char* argv[] = {name, nullptr};
		// A process can hold only one application object, so an existing one is used as it is.
		if (qApp == nullptr)
			new QApplication(argc, argv);
		QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, s_pDir->path());
	}
	static void TearDownTestSuite()
	{
		// Deleting the object also removes the folder with the settings written into it.
		delete s_pDir;
		s_pDir = nullptr;
	}
	void SetUp() override
	{
		m_pOld = CEnvRegist::SetProfile(std::make_shared<CAppEnvProfile>("MorvekIT", "VelmoEnvTest"));
		// The reset follows the change of profile here and comes before it in TearDown, so both
		// resets run with the test's profile in place and not the previous one.
		CEnvRegist::ResetSavedValues();
	}
	void TearDown() override
	{
		CEnvRegist::ResetSavedValues();
		CEnvRegist::SetProfile(m_pOld);
	}
	static QTemporaryDir* s_pDir;
	std::shared_ptr<CEnvProfile> m_pOld;
};
QTemporaryDir* PrgOptTest::s_pDir = nullptr;

// Runs the sheet modally; `act` runs once it is shown, then `nButton` is pressed.
INT_PTR RunSheet(CPrgOptSheet& sheet, const std::function<void()>& act, UINT nButton)
{
	// The timer fires once DoModal runs its event loop. The captured references stay valid because
	// DoModal returns only after the sheet is closed. A failed ASSERT in act leaves act alone, so
	// the button is still pressed and the loop ends.
	QTimer::singleShot(0, [&]() {
		act();
		sheet.SendMessage(WM_COMMAND, MAKELONG(nButton, BN_CLICKED), 0);
	});
	return sheet.DoModal();
}

// Finds controls on the active page only, so a test has to call SetActivePage first. The answer is
// null if the number is missing or belongs to another kind of control.
QLineEdit* Edit(CPrgOptSheet& sheet, UINT nID)
{
	CWnd* p = sheet.GetActivePage()->GetDlgItem((int)nID);
	return p ? qobject_cast<QLineEdit*>(p->GetSafeHwnd()) : nullptr;
}

QAbstractButton* Check(CPrgOptSheet& sheet, UINT nID)
{
	CWnd* p = sheet.GetActivePage()->GetDlgItem((int)nID);
	return p ? qobject_cast<QAbstractButton*>(p->GetSafeHwnd()) : nullptr;
}
}

TEST_F(PrgOptTest, EntriesSurviveARestartInTheApplicationsProfile)
{
	CEnvRegist env;
	EXPECT_EQ(env.LoadEnvInt(0, "0"), 0); // a new profile: never set up
	env.SaveEnvInt(0, 1);
	env.SaveEnvInt(15, 0);
	env.SaveEnvDouble(3, 12.5);
	env.SaveEnvStr(2, "/home/설계 팀/fonts.d");

	// A restart: the entries are read from the profile, not from this run.
	CEnvRegist::SetProfile(nullptr);
	// Entry 15 was saved as 0; its default of 1 shows that the saved value left with the profile.
	EXPECT_EQ(CEnvRegist().LoadEnvInt(15), 1);
	CEnvRegist::SetProfile(std::make_shared<CAppEnvProfile>("MorvekIT", "VelmoEnvTest"));
	EXPECT_EQ(env.LoadEnvInt(0, "0"), 1);
	EXPECT_EQ(env.LoadEnvInt(15), 0);
	EXPECT_EQ(env.LoadEnvDouble(3), 12.5);
	EXPECT_STREQ((LPCTSTR)env.LoadEnvStr(2), "/home/설계 팀/fonts.d");

	// The application object reads the same section of the same profile.
	CWinApp app("VelmoEnvTest");
	app.SetRegistryKey("MorvekIT");
	// The fallback of -1 would show a missing key, which a fallback of 0 or 1 could hide.
	EXPECT_EQ(app.GetProfileInt(CAppEnvProfile::kSection, "Int0", -1), 1);
	EXPECT_STREQ((LPCTSTR)app.GetProfileString(CAppEnvProfile::kSection, "Double3"), "12.5");
	// QSettings keeps its native format on Unix in a file named after the application, in a folder
	// named after the organisation.
	EXPECT_TRUE(QFileInfo::exists(s_pDir->path() + "/MorvekIT/VelmoEnvTest.conf"));
}

TEST_F(PrgOptTest, TheSheetOffersEveryEntryWithItsLabelAndOkKeepsThem)
{
	CEnvRegist env;
	// These have to be saved before the sheet is built, because its constructor is what loads
	// them.
	env.SaveEnvInt(4, 0);
	env.SaveEnvDouble(3, 40.0);
	env.SaveEnvStr(0, "/opt/Velmo2010");

	// Every entry the program reads, once, with a label of its own.
	struct Want
	{
		CPrgOptEntry::Kind kind;
		long nEntry;
	};
	const Want wanted[] = {{CPrgOptEntry::kInt, 0},    {CPrgOptEntry::kInt, 1},    {CPrgOptEntry::kInt, 4},
	                       {CPrgOptEntry::kInt, 6},    {CPrgOptEntry::kInt, 8},    {CPrgOptEntry::kInt, 10},
	                       {CPrgOptEntry::kInt, 11},   {CPrgOptEntry::kInt, 15},   {CPrgOptEntry::kDouble, 2},
	                       {CPrgOptEntry::kDouble, 3}, {CPrgOptEntry::kText, 0},   {CPrgOptEntry::kText, 2}};
	for (const Want& w : wanted)
	{
		int n = 0;
		for (const CPrgOptEntry& e : CPrgOptSheet::Entries())
			if (e.kind == w.kind && e.nEntry == w.nEntry)
			{
				++n;
				EXPECT_GT(QStr(e.label).size(), 3);
			}
		// Exactly one row is wanted, so a doubled entry fails as well as a missing one. With the
		// equal sizes checked below, this also rules out a row that is not in the list.
		EXPECT_EQ(n, 1) << (char)w.kind << w.nEntry;
	}
	EXPECT_EQ(CPrgOptSheet::Entries().size(), std::size(wanted));

	CPrgOptSheet sheet("프로그램 환경설정 - [프로그램 최초설정]", nullptr, 0);
	const INT_PTR r = RunSheet(sheet, [&]() {
		ASSERT_NE(Check(sheet, 1100), nullptr);
		EXPECT_TRUE(Check(sheet, 1100)->isChecked()); // opening the sheet sets the program up
		EXPECT_FALSE(Check(sheet, 1104)->isChecked());
		EXPECT_TRUE(Check(sheet, 1115)->isChecked()); // auto-save's default
		EXPECT_EQ(Check(sheet, 1111)->text(), QString("단면 변화 적용 후 플랜지 두께 차이 검토"));
		// The clicks turn 1104 from off to on and 1115 from on to off, so both directions are
		// saved. They must also outlast the page changes that follow.
		Check(sheet, 1104)->click();
		Check(sheet, 1115)->click();
		sheet.SetActivePage(1);
		ASSERT_NE(Edit(sheet, 1303), nullptr);
		// The stored 40.0 is shown in its short form, without a decimal point.
		EXPECT_EQ(Edit(sheet, 1303)->text(), QString("40"));
		Edit(sheet, 1303)->setText("37.5");
		sheet.SetActivePage(2);
		EXPECT_EQ(Edit(sheet, 1400)->text(), QString("/opt/Velmo2010"));
		Edit(sheet, 1402)->setText("/usr/share/글꼴");
	}, IDOK);
	EXPECT_EQ(r, IDOK);
	EXPECT_EQ(env.LoadEnvInt(0, "0"), 1);
	EXPECT_EQ(env.LoadEnvInt(4), 1);
	EXPECT_EQ(env.LoadEnvInt(15), 0);
	EXPECT_EQ(env.LoadEnvDouble(3), 37.5);
	EXPECT_STREQ((LPCTSTR)env.LoadEnvStr(2), "/usr/share/글꼴");
	// This box was shown but not edited, so OK has to write the folder back unchanged.
	EXPECT_STREQ((LPCTSTR)env.LoadEnvStr(0), "/opt/Velmo2010");
}

TEST_F(PrgOptTest, CancelKeepsTheEntriesAndTheFirstRunAsksAgain)
{
	CPrgOptSheet sheet("프로그램 환경설정", nullptr, 0);
	// The click turns entry 6 from its default 1 to 0, so a value that leaked through Cancel would
	// show below.
	RunSheet(sheet, [&]() { Check(sheet, 1106)->click(); }, IDCANCEL);
	CEnvRegist env;
	// The sheet showed entry 0 as checked, yet that 1 must not be stored without OK.
	EXPECT_EQ(env.LoadEnvInt(0, "0"), 0);
	EXPECT_EQ(env.LoadEnvInt(6), 1);
	CString s;
	// LoadEnvInt would also answer 1 if the sheet had stored the default; reading the profile
	// directly shows that nothing was written.
	EXPECT_FALSE(CEnvRegist::GetProfile()->Read("Int6", s));
}

TEST_F(PrgOptTest, EveryLabelOfTheSheetIsShownWhole)
{
	CPrgOptSheet sheet("프로그램 환경설정", nullptr, 0);
	RunSheet(sheet, [&]() {
		for (int p = 0; p < 3; ++p)
		{
			sheet.SetActivePage(p);
			QWidget* page = sheet.GetActivePage()->GetSafeHwnd();
			// The new page has to be laid out before its sizes are measured.
			QApplication::processEvents();
			// Nothing of the page is hidden by the sheet's frame.
			EXPECT_GE(page->parentWidget()->width(), page->childrenRect().right()) << p;
			EXPECT_GE(page->parentWidget()->height(), page->childrenRect().bottom()) << p;
			for (QWidget* w : page->findChildren<QWidget*>())
			{
				QString text;
				if (auto* b = qobject_cast<QAbstractButton*>(w))
					text = b->text();
				else if (auto* l = qobject_cast<QLabel*>(w))
					text = l->text();
				else
					continue;
				// The last columns of the control hold no ink: the text ends
				// inside it.
				const QImage img = w->grab().toImage();
				ASSERT_FALSE(img.isNull());
				// The top right corner serves as the background colour, on the assumption that no
				// text reaches it.
				const QColor bg = img.pixelColor(img.width() - 1, 0);
				int nInk = 0;
				// Only the last three columns are searched. A pixel counts as ink when its
				// lightness differs by more than 60, so slight shading at the edge does not fail
				// the test.
				for (int x = img.width() - 3; x < img.width(); ++x)
					for (int y = 0; y < img.height(); ++y)
						if (std::abs(img.pixelColor(x, y).lightness() - bg.lightness()) > 60)
							++nInk;
				EXPECT_EQ(nInk, 0) << text.toStdString();
				// The text is also measured by its font, since cut-off text might end in a gap and
				// leave no ink. A button gets 20 pixels more for the check mark and its spacing.
				EXPECT_LE(w->fontMetrics().horizontalAdvance(text) + (qobject_cast<QAbstractButton*>(w) ? 20 : 0),
				          w->width())
				    << text.toStdString();
			}
		}
	}, IDCANCEL);
}
