#include "VelmoData/deckdata/AddRate.h"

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
