// The memo of derived look-ups: kept answers live as long as the outermost
// scope of their thread, and no other thread sees them.
#include "VelmoData/bridge/LookupMemo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace
{
const int kGirder = 0;
const int kBx = 0;
const lookup_memo::Key kKey{lookup_memo::kElevation, &kGirder, &kBx};
}  // namespace

TEST(LookupMemo, AnswersLiveAsLongAsTheOutermostScopeOfTheirThread)
{
	double d = -1.0;
	EXPECT_FALSE(lookup_memo::IsActive());
	lookup_memo::Keep(kKey, 5.0);  // no scope: nothing kept
	{
		CLookupMemoScope outer;
		EXPECT_TRUE(lookup_memo::IsActive());
		EXPECT_FALSE(lookup_memo::Find(kKey, d));
		lookup_memo::Keep(kKey, 7.5);
		{
			CLookupMemoScope inner;
			ASSERT_TRUE(lookup_memo::Find(kKey, d));
			EXPECT_EQ(d, 7.5);
		}
		// The inner scope's end drops nothing.
		ASSERT_TRUE(lookup_memo::Find(kKey, d));
		EXPECT_EQ(d, 7.5);

		// Another thread has no scope and sees none of these answers.
		bool bOtherActive = true, bOtherFound = true;
		std::thread([&] {
			double v = 0.0;
			bOtherActive = lookup_memo::IsActive();
			bOtherFound = lookup_memo::Find(kKey, v);
		}).join();
		EXPECT_FALSE(bOtherActive);
		EXPECT_FALSE(bOtherFound);
	}
	EXPECT_FALSE(lookup_memo::IsActive());
	EXPECT_FALSE(lookup_memo::Find(kKey, d));
	CLookupMemoScope again;
	EXPECT_FALSE(lookup_memo::Find(kKey, d));
}

TEST(LookupMemo, KeysTellArgumentsAndPointCountsApart)
{
	CLookupMemoScope memo;
	const CDPoint pts[3] = {CDPoint(1.0, 2.0), CDPoint(3.0, 4.0), CDPoint(-0.0, 1e-300)};
	lookup_memo::Key key{lookup_memo::kHunchOutline, &kGirder, &kBx, 1, 0, 0};
	lookup_memo::Keep(key, pts, 3);
	CDPoint got[3];
	ASSERT_TRUE(lookup_memo::Find(key, got, 3));
	for (int i = 0; i < 3; ++i)
		EXPECT_TRUE(got[i].x == pts[i].x && got[i].y == pts[i].y) << i;
	// Asked for another number of points, or with other flags: not kept.
	EXPECT_FALSE(lookup_memo::Find(key, got, 2));
	lookup_memo::Key other = key;
	other.n3 = 1;
	EXPECT_FALSE(lookup_memo::Find(other, got, 3));
	// Stations differing in the last bit are other questions.
	const double s = 12345.678;
	const double t = std::nextafter(s, 1e9);
	EXPECT_NE(lookup_memo::Bits(s), lookup_memo::Bits(t));
	lookup_memo::Keep(lookup_memo::Key{lookup_memo::kWidthOnStation, &kGirder, nullptr, lookup_memo::Bits(s)}, 400.0);
	double d = 0.0;
	EXPECT_FALSE(lookup_memo::Find(lookup_memo::Key{lookup_memo::kWidthOnStation, &kGirder, nullptr, lookup_memo::Bits(t)}, d));
	// A kept value and kept points under one key do not mix.
	lookup_memo::Keep(key, 9.0);
	ASSERT_TRUE(lookup_memo::Find(key, d));
	EXPECT_EQ(d, 9.0);
	ASSERT_TRUE(lookup_memo::Find(key, got, 3));
}
