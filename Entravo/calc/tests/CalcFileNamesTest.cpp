#include "Entravo/calc/CalcFileNames.h"

#include <mfcwnd/UserFolder.h>

#include <gtest/gtest.h>

namespace
{
struct NameCase
{
	const char* project;
	long model;
	const char* ext;
	const char* expected;
};

TEST(CalcFileNames, BaseKeepsFoldersAndCutsOnlyTheFileExtension)
{
	const NameCase cases[] = {
		{"/w/Main Bridge.brp", 2, "s2k", "/w/Main_Bridge02.s2k"},
		{"/w/a.v2/Main Bridge.brp", 1, "s2k", "/w/a.v2/Main_Bridge01.s2k"},
		{"/w/My Folder/b c.brp", 10, "mct", "/w/My Folder/b_c10.mct"},
		{"/w/Main.v2.brp", 1, "s2k", "/w/Main.v201.s2k"},
		{"/w/.cfg/bridge", 3, "", "/w/.cfg/bridge03"},
		{"/w/x.brp", 123, "OUT", "/w/x123.OUT"},
	};
	for (const NameCase& c : cases)
		EXPECT_STREQ(PathToPathNum(GetCalcFileBase(c.project), c.model, c.ext), c.expected) << c.project;
	EXPECT_STREQ(GetCalcFileBase("/w/Main Bridge.brp"), "/w/Main_Bridge");
	// The influence models add their tag to the base; a dotted folder stays whole.
	EXPECT_STREQ(PathToPathNum(GetCalcFileBase("/w/.cfg/bridge.brp") + "영향계수", 1, "s2k"),
		"/w/.cfg/bridge영향계수01.s2k");
}

TEST(CalcFileNames, NeverSavedProjectWritesIntoTheUserDataFolder)
{
	const CString base = GetCalcFileBase("");
	EXPECT_STREQ(base, AfxGetUserDataFolder() + "/");
	EXPECT_STREQ(PathToPathNum(base, 1, "s2k"), AfxGetUserDataFile("01.s2k"));
}
} // namespace
