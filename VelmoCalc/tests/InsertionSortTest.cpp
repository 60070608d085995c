// The sign-change lists of the moment diagram are sorted in place as
// unsigned stations.
#include "VelmoCalc/stress/FemStressCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(FemStressCalcInsertionSort, SortsUnsignedStationsInPlace)
{
	const std::vector<std::vector<DWORD>> cases = {
	    {}, {7}, {3, 1, 2}, {1, 2, 3}, {5, 5, 1, 5}, {0xFFFFFFFFu, 0, 0x80000000u, 12}, {9, 8, 7, 6, 5, 4, 3, 2, 1}};
	for (const auto& c : cases)
	{
		CDWordArray arr;
		for (DWORD v : c)
			arr.Add(v);
		CFemStressCalc::InsertionSort(arr);
		std::vector<DWORD> want = c;
		std::sort(want.begin(), want.end());
		ASSERT_EQ((size_t)arr.GetSize(), want.size());
		for (size_t i = 0; i < want.size(); ++i)
			EXPECT_EQ(arr.GetAt((INT_PTR)i), want[i]) << i;
	}
}
