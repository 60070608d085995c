#include "common/math/RootFinder.h"
#include "common/tests/probe/StateProbe.h"
#include "common/ui/ErrorBox.h"

#include <gtest/gtest.h>

// The helper library is compiled into every shared library of the program;
// the probe is one such library with its own copy.  A process-wide value set
// through one copy must be read back through the other.

TEST(HelperStateTest, ExceptionLoggingSwitchIsOnePerProcess)
{
	SetExceptionLogging(FALSE);
	ProbeSetExceptionLogging(TRUE);
	EXPECT_TRUE(IsExceptionLogging());
	SetExceptionLogging(FALSE);
	EXPECT_FALSE(ProbeIsExceptionLogging());
}

TEST(HelperStateTest, LastErrorBoxIsSeenByEveryLibrary)
{
	AfxClearRecordedMessages();
	ProbeShowErrorBox(4242);
	EXPECT_NE(GetLastErrorBoxText().Find("Line: 4242"), -1) << GetLastErrorBoxText().GetString();
	AfxClearRecordedMessages();
}

TEST(HelperStateTest, RootFinderStatusIsOnePerProcess)
{
	g_nRootStepCount = 0;
	g_bRootSuccess = FALSE;
	const int nSteps = ProbeSolveAndReadSteps();
	EXPECT_GT(nSteps, 0);
	EXPECT_EQ(g_nRootStepCount, nSteps);
	EXPECT_TRUE(g_bRootSuccess);
	EXPECT_EQ(&GetRootFinderStatus().nStepCount, &g_nRootStepCount);
}
