// The documented defaults of the environment entries and values saved in
// the run.
#include <DelvoConfig/EnvRegist.h>

#include <gtest/gtest.h>

TEST(EnvRegist, TheThicknessJumpCheckIsOnUntilSwitchedOff)
{
	CEnvRegist::ResetSavedValues();
	CEnvRegist env;
	EXPECT_EQ(env.LoadEnvInt(11), 1);
	EXPECT_EQ(env.LoadEnvInt(11, "0"), 1);
	EXPECT_EQ(env.LoadEnvInt(12), 0);
	env.SaveEnvInt(11, 0);
	EXPECT_EQ(CEnvRegist().LoadEnvInt(11), 0);
	CEnvRegist::ResetSavedValues();
	EXPECT_EQ(env.LoadEnvInt(11), 1);
}
