// The section-stress result map reads as the ordered CString map it
// stands for: the same keys, values and key order after any run of
// writes, reads and clears, with the keys of the stress tables.
#include "VelmoCalc/stress/SecStressKeys.h"
#include "VelmoCalc/stress/SecStressMap.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
bool SameAs(const CSecStressMap& m, const std::map<CString, double>& ref)
{
	if (m.size() != ref.size())
		return false;
	auto it = ref.begin();
	for (const auto& kv : m)
	{
		if (!(kv.first == it->first) || kv.second != it->second)
			return false;
		++it;
	}
	return true;
}
}  // namespace

TEST(SecStressMap, ReadsAsTheOrderedMapThroughWritesReadsAndClears)
{
	using namespace stress_key;
	// Keys of both tables, some sharing long prefixes, and an empty one.
	const std::vector<const char*> keys = {kSigmaSu, kSigmaSl, kSigmaVsu, kSigmaVsuL, kSigmaVsuW, kSigmaVsu1,
	                                       kSigmaVsu2, kTauShear, kTauShearW, kTauShearWl, kFw, kAlpha, kMt,
	                                       kMomentPreDead, kMomentPostDead, kHyRPre, kHyRPos, kYvcu, kIrv, kFsu1,
	                                       kFsuw, kFslw, kMaxRateUp, kMaxRateLo, ""};
	std::mt19937 rng(105);
	CSecStressMap m;
	std::map<CString, double> ref;
	for (int nStep = 0; nStep < 5000; ++nStep)
	{
		const char* k = keys[rng() % keys.size()];
		switch (rng() % 8)
		{
		case 0:
			if (rng() % 16 == 0)
			{
				m.clear();
				ref.clear();
			}
			break;
		case 1:
		case 2:
			// A read adds a missing key with 0.
			ASSERT_EQ(m[CString(k)], ref[CString(k)]) << k;
			break;
		case 3:
			ASSERT_EQ(m.count(k), ref.count(CString(k))) << k;
			ASSERT_EQ(m.Find(k) != nullptr, ref.count(CString(k)) == 1) << k;
			break;
		default:
		{
			const double v = (double)(rng() % 1000) - 500.0;
			m[k] = v;
			ref[CString(k)] = v;
			break;
		}
		}
		ASSERT_EQ(m.size(), ref.size());
		if (nStep % 97 == 0)
		{
			ASSERT_TRUE(SameAs(m, ref)) << nStep;
		}
	}
	EXPECT_TRUE(SameAs(m, ref));
	// A copy is equal and stays apart; equality looks at values too.
	CSecStressMap copy = m;
	EXPECT_TRUE(copy == m);
	copy[kSigmaSu] += 1.0;
	EXPECT_FALSE(copy == m);
	EXPECT_TRUE(SameAs(m, ref));
}

TEST(SecStressMap, AValueKeepsItsPlaceAndAClearedKeyComesBackAtZero)
{
	CSecStressMap m;
	double& a = m["Sigma_su"];
	a = 7.0;
	// Many keys later the first value is where it was.
	for (int i = 0; i < 2000; ++i)
		m[("K" + std::to_string(i)).c_str()] = i;
	EXPECT_EQ(&m["Sigma_su"], &a);
	EXPECT_EQ(a, 7.0);
	EXPECT_EQ(m.size(), 2001u);
	m.clear();
	EXPECT_TRUE(m.empty());
	EXPECT_EQ(m.count("Sigma_su"), 0u);
	EXPECT_EQ(m.begin(), m.end());
	EXPECT_EQ(m["Sigma_su"], 0.0);
	EXPECT_EQ(m.size(), 1u);
}
