// The defaults of the environment entries, values saved in the run, and
// values kept by the program's profile.
#include <DelvoConfig/EnvRegist.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
// A profile that outlives the objects reading it, as a file on disk does.
struct CMapProfile : CEnvProfile
{
	// The map belongs to the test body and the profile keeps only its address, so a second
	// CMapProfile on the same map reads what the first one wrote.
	std::map<std::string, std::string>* pValues;
	explicit CMapProfile(std::map<std::string, std::string>* p) : pValues(p) {}
	BOOL Read(LPCTSTR lpszKey, CString& strValue) const override
	{
		auto it = pValues->find(lpszKey);
		if (it == pValues->end())
			return FALSE;
		strValue = it->second.c_str();
		return TRUE;
	}
	void Write(LPCTSTR lpszKey, LPCTSTR lpszValue) override { (*pValues)[lpszKey] = lpszValue; }
	void RemoveAll() override { pValues->clear(); }
};

class EnvRegistTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The previous profile is kept for TearDown; with no profile and no saved values, an
		// earlier test cannot change the answers of this one.
		m_pOld = CEnvRegist::SetProfile(nullptr);
		CEnvRegist::ResetSavedValues();
	}
	void TearDown() override
	{
		// The tests' profiles write into maps of the test body.
		CEnvRegist::SetProfile(nullptr);
		// The test body has returned by now and its map is gone, so the profile must be detached
		// before this reset and the old one put back after it.
		CEnvRegist::ResetSavedValues();
		CEnvRegist::SetProfile(m_pOld);
	}
	std::shared_ptr<CEnvProfile> m_pOld;
};
}

TEST_F(EnvRegistTest, AnEntryWithoutValueAnswersItsDefault)
{
	struct Case
	{
		long nEntry;
		const char* pszDefault;
		long nExpected;
	};
	// Entries 0 and 1 answer the default given by the caller: entry 1 with "3" gives 3. Entry 11
	// has to give 1 even when the caller passes "0".
	const Case cases[] = {
	    {0, nullptr, 0},  // never set up: the first run offers the program options
	    {0, "0", 0},   {0, "1", 1}, {1, nullptr, 0}, {1, "3", 3}, {4, nullptr, 1}, {6, nullptr, 1},
	    {8, nullptr, 0}, {10, nullptr, 0}, {11, nullptr, 1}, {11, "0", 1}, {12, nullptr, 0}, {15, nullptr, 1},
	};
	CEnvRegist env;
	for (const Case& c : cases)
		EXPECT_EQ(env.LoadEnvInt(c.nEntry, c.pszDefault), c.nExpected) << "entry " << c.nEntry;
	EXPECT_EQ(env.LoadEnvDouble(3), 0.0);
	EXPECT_TRUE(env.LoadEnvStr(2).IsEmpty());
}

TEST_F(EnvRegistTest, SavedValuesAreAnsweredUntilForgotten)
{
	CEnvRegist env;
	env.SaveEnvInt(11, 0);
	env.SaveEnvInt(0, 1);
	env.SaveEnvDouble(3, 37.5);
	env.SaveEnvStr(2, "/usr/share/글꼴 폴더");
	// A new object does the reading, so saved values have to be shared by the objects. The saved 0
	// must also win over entry 11's default of 1.
	EXPECT_EQ(CEnvRegist().LoadEnvInt(11), 0);
	EXPECT_EQ(CEnvRegist().LoadEnvInt(0, "0"), 1);
	EXPECT_EQ(CEnvRegist().LoadEnvDouble(3), 37.5);
	EXPECT_STREQ((LPCTSTR)CEnvRegist().LoadEnvStr(2), "/usr/share/글꼴 폴더");
	CEnvRegist::ResetSavedValues();
	EXPECT_EQ(env.LoadEnvInt(11), 1);
	EXPECT_EQ(env.LoadEnvInt(0), 0);
}

TEST_F(EnvRegistTest, TheProfileKeepsEveryKindOfEntryBetweenRuns)
{
	std::map<std::string, std::string> disk;
	CEnvRegist::SetProfile(std::make_shared<CMapProfile>(&disk));
	{
		CEnvRegist env;
		env.SaveEnvInt(0, 1);
		env.SaveEnvInt(15, 0);
		env.SaveEnvDouble(2, 0.1);
		// A third has no exact decimal form, so the equality check after the reload holds only if
		// the stored text carries enough digits.
		env.SaveEnvDouble(3, -1.0 / 3.0);
		env.SaveEnvStr(0, "/opt/Velmo 2010");
	}
	// The next run: the same profile, nothing of this run's memory.
	CEnvRegist::SetProfile(nullptr);
	// Entry 0 was saved as 1; the 0 here shows that nothing stayed in memory and that the reads
	// below come from the map.
	EXPECT_EQ(CEnvRegist().LoadEnvInt(0), 0);
	CEnvRegist::SetProfile(std::make_shared<CMapProfile>(&disk));
	CEnvRegist env;
	EXPECT_EQ(env.LoadEnvInt(0, "0"), 1);
	EXPECT_EQ(env.LoadEnvInt(15), 0);
	EXPECT_EQ(env.LoadEnvDouble(2), 0.1);
	EXPECT_EQ(env.LoadEnvDouble(3), -1.0 / 3.0);
	EXPECT_STREQ((LPCTSTR)env.LoadEnvStr(0), "/opt/Velmo 2010");
	// The key is the kind followed by the entry number, which keeps Int0 apart from the text entry
	// 0.
	EXPECT_EQ(disk.at("Int0"), "1");
	EXPECT_EQ(disk.at("Double2"), "0.1");
}

TEST_F(EnvRegistTest, AStoredTextThatIsNoNumberCountsAsMissing)
{
	std::map<std::string, std::string> disk = {
	    {"Int0", "yes"}, {"Int4", "0 "}, {"Int1", ""}, {"Double3", "12,5"}, {"Double2", " 7.25 "}};
	CEnvRegist::SetProfile(std::make_shared<CMapProfile>(&disk));
	CEnvRegist env;
	// "yes" gives way to the caller's default. Entry 4 has the default 1, so its 0 shows that "0 "
	// is read in spite of the blank, while "12,5" gives 0.0 and not 12.
	EXPECT_EQ(env.LoadEnvInt(0, "0"), 0);
	EXPECT_EQ(env.LoadEnvInt(4), 0);
	EXPECT_EQ(env.LoadEnvInt(1, "2"), 2);
	EXPECT_EQ(env.LoadEnvDouble(3), 0.0);
	EXPECT_EQ(env.LoadEnvDouble(2), 7.25);
}
