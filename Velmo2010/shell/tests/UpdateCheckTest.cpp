// The update check's schedule and the comparison of the version page, read
// from a local file.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/UpdateCheck.h"

#include <mfcwnd/QtText.h>
#include <mfcwnd/WinApp.h>

#include <QDate>
#include <QDir>

#include <gtest/gtest.h>

namespace
{
TEST(UpdateCheckTest, ScheduleByMode)
{
	const QDate today(2010, 3, 31);
	struct Case
	{
		int nMode;
		const char* stored;
		bool bRun;
		const char* newDate;
	};
	const Case cases[] = {
	    {0, "", true, ""},          {1, "20990101", true, ""},   {2, "", true, "20100332"},
	    {2, "20100331", true, "20100332"}, {2, "20100401", false, ""}, {3, "", false, ""},
	    {3, "20100325", true, "20100332"}, {3, "20100326", false, ""}, {4, "", false, ""},
	    {4, "20100301", true, "20100332"}, {4, "20100302", false, ""}, {5, "", false, ""},
	    // A day beyond the month's end names the next month's day.
	    {2, "20100332", false, ""},
	};
	for (const Case& c : cases)
	{
		CString sNew;
		EXPECT_EQ(DecideUpdateCheck(c.nMode, today, c.stored, sNew) != 0, c.bRun) << c.nMode << " " << c.stored;
		EXPECT_STREQ((LPCTSTR)sNew, c.newDate) << c.nMode << " " << c.stored;
	}
}

TEST(UpdateCheckTest, VersionPageComparison)
{
	ResetUpdateCheckState();
	CString cur, latest;
	EXPECT_FALSE(CompareUpdatePage("<html>", "20100101", cur, latest));
	EXPECT_FALSE(CompareUpdatePage("Last Build:20100101", "20100101", cur, latest));
	ResetUpdateCheckState();
	EXPECT_TRUE(CompareUpdatePage("Last Build:20100315xyz", "", cur, latest));
	EXPECT_STREQ((LPCTSTR)cur, "Version Information is not found.");
	EXPECT_STREQ((LPCTSTR)latest, "20100315");
	ResetUpdateCheckState();
}

TEST(UpdateCheckTest, ReadsTheVersionPageOfALocalServer)
{
	ShellTestSetUp();
	CWinApp app("Velmo2010");
	app.SetRegistryKey("MorvekIT");
	app.WriteProfileString("Program Option", "UpdateServer", "");
	EXPECT_TRUE(GetUpdatePageAddress().IsEmpty());
	EXPECT_FALSE(UpdateCheckThread());  // no server: no check

	QString root = ShellTestDir() + "/server";
	QDir().mkpath(root + "/22-download");
	WriteBytes(root + "/22-download/getversion.asp", "Last Build:20100315\r\n\r\n");
	app.WriteProfileString("Program Option", "UpdateServer", CStr("file://" + root));
	app.WriteProfileString("Program Option", "UpdateProgramNo", "7");
	CString address = GetUpdatePageAddress();
	EXPECT_TRUE(QStr(address).endsWith("/22-download/getversion.asp?no=7&btable=pds_delvo"));
	EXPECT_STREQ((LPCTSTR)ReadUpdatePage(address), "Last Build:20100315");
	app.WriteProfileString("Program Option", "UpdateServer", "");
}
}
