#include <mfc/Processors.h>

#include <gtest/gtest.h>

#include <sched.h>

namespace {

// The count follows the affinity mask: held to one processor, the process
// (here the calling thread, whose mask is what a started process inherits)
// counts one; given back its mask, it counts what the mask holds.
TEST(Processors, TheCountFollowsTheAffinityMask)
{
	cpu_set_t saved;
	CPU_ZERO(&saved);
	ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
	const int nAll = CPU_COUNT(&saved);
	EXPECT_EQ(AfxGetUsableProcessorCount(), nAll);

	int nFirst = -1;
	for (int i = 0; i < CPU_SETSIZE && nFirst < 0; ++i)
		if (CPU_ISSET(i, &saved))
			nFirst = i;
	ASSERT_GE(nFirst, 0);
	cpu_set_t one;
	CPU_ZERO(&one);
	CPU_SET(nFirst, &one);
	ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
	EXPECT_EQ(AfxGetUsableProcessorCount(), 1);
	ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
	EXPECT_EQ(AfxGetUsableProcessorCount(), nAll);
}

} // namespace
