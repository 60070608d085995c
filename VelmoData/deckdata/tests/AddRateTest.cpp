#include "VelmoData/deckdata/AddRate.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

TEST(AddRate, DefaultsAndCopies)
{
	CAddRate a;
	EXPECT_EQ(a.m_nType, 0);
	EXPECT_DOUBLE_EQ(a.m_dRateLower, 1.03);
	EXPECT_DOUBLE_EQ(a.m_dRateUpper, 1.06);
	EXPECT_DOUBLE_EQ(a.m_dDiaBoundary, 19.0);
	a.m_nType = 1;
	a.m_dDiaBoundary = 22;
	a.m_dSigmaY = 4000;
	a.SetDataDefault();
	EXPECT_DOUBLE_EQ(a.m_dRateMain, 1.06);
	EXPECT_DOUBLE_EQ(a.m_dRateEtc, 1.03);
	EXPECT_DOUBLE_EQ(a.m_dDiaBoundary, 0.0);
	CAddRate b;
	b = a;
	EXPECT_EQ(b.m_nType, 1);
	EXPECT_DOUBLE_EQ(b.m_dSigmaY, 4000.0);
	const CAddRate c(a);
	EXPECT_DOUBLE_EQ(c.m_dRateMain, 1.06);
}

TEST(AddRate, ArchiveVersions)
{
	CAddRate a;
	a.m_nType = 1;
	a.m_dRateLower = 1.1;
	a.m_dRateUpper = 1.2;
	a.m_dRateMain = 1.3;
	a.m_dRateEtc = 1.4;
	a.m_dDiaBoundary = 22;
	a.m_dSigmaY = 4000;
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	EXPECT_EQ(bytes.size(), 56u);
	CAddRate b;
	b.m_nType = 2;
	EXPECT_EQ(b.GetOneAddRate(22, 1), 0.0);
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_EQ(b.m_dRateEtc, 1.4);
	EXPECT_EQ(b.m_dSigmaY, 4000.0);
	EXPECT_EQ(b.GetOneAddRate(13, 1), 1.3);

	// Version 1 holds fy but not the other rate and the threshold; version
	// 0 none of the three.
	for (int v : {0, 1})
	{
		CAddRate c;
		c.m_dRateEtc = 9;
		c.m_dDiaBoundary = 9;
		c.m_dSigmaY = 9;
		velmo_test::LoadBytes(velmo_test::StoreBytes([&](CArchive& ar) {
			ar << v << 0 << 1.01 << 1.02 << 1.05;
			if (v == 1)
				ar << 3000.0;
		}),
		                      [&](CArchive& ar) { c.Serialize(ar); });
		EXPECT_EQ(c.m_dRateMain, 1.05) << v;
		EXPECT_EQ(c.m_dRateEtc, 9.0) << v;
		EXPECT_EQ(c.m_dDiaBoundary, 9.0) << v;
		EXPECT_EQ(c.m_dSigmaY, v == 1 ? 3000.0 : 9.0) << v;
	}
}
