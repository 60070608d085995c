/*
 * Pins down how CAddRate chooses its factor, which fields its defaults touch and how its archive
 * has grown. With m_nType 0 the bar diameter is compared with m_dDiaBase, with 1 the second
 * argument of GetOneAddRate chooses between the main-bar and the other rate, and any other type
 * tested gives 0. The archive test writes older layouts by hand and checks that fields they lack
 * keep their values.
 */
#include "VelmoData/deckdata/AddRate.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

TEST(AddRate, NewRecordGivesNoFactor)
{
	const CAddRate a;
	for (int nType : {0, 1})
		for (double dDia : {13.0, 19.0, 32.0})
		{
			CAddRate b(a);
			b.m_nType = nType;
			EXPECT_EQ(b.GetOneAddRate(dDia, 1), 0.0) << nType << " " << dDia;
			EXPECT_EQ(b.GetOneAddRate(dDia, 0), 0.0) << nType << " " << dDia;
		}
}

TEST(AddRate, DefaultsOfEachBasisKeepTheOther)
{
	CAddRate a;
	a.m_dRateMainBar = 1.5;
	a.m_dRateEtcBar = 1.4;
	a.m_dFyBase = 4000;
	a.SetDataDefault();
	EXPECT_DOUBLE_EQ(a.GetOneAddRate(19, 1), 1.03);
	EXPECT_DOUBLE_EQ(a.GetOneAddRate(19, 0), 1.03);
	// The threshold itself counts as under: 19 gives 1.03 and 22 gives 1.06.
	EXPECT_DOUBLE_EQ(a.GetOneAddRate(22, 0), 1.06);
	EXPECT_DOUBLE_EQ(a.m_dDiaBase, 19.0);
	EXPECT_EQ(a.m_dRateMainBar, 1.5);
	EXPECT_EQ(a.m_dRateEtcBar, 1.4);
	EXPECT_EQ(a.m_dFyBase, 4000.0);

	CAddRate b;
	b.m_nType = 1;
	b.m_dRateUnderDia = 1.1;
	b.m_dRateOverDia = 1.2;
	b.m_dDiaBase = 25;
	b.SetDataDefault();
	EXPECT_DOUBLE_EQ(b.GetOneAddRate(13, 1), 1.06);
	EXPECT_DOUBLE_EQ(b.GetOneAddRate(32, 0), 1.03);
	// The threshold is not kept like the two diameter rates: defaults for type 1 reset it from 25
	// to 0.
	EXPECT_EQ(b.m_dDiaBase, 0.0);
	EXPECT_EQ(b.m_dRateUnderDia, 1.1);
	EXPECT_EQ(b.m_dRateOverDia, 1.2);

	b.m_nType = 2;
	EXPECT_EQ(b.GetOneAddRate(13, 1), 0.0);
	EXPECT_EQ(b.GetOneAddRate(32, 0), 0.0);
	const CAddRate c(b);
	CAddRate d;
	d = a;
	EXPECT_EQ(c.m_nType, 2);
	EXPECT_EQ(c.m_dRateEtcBar, 1.03);
	EXPECT_EQ(d.m_dFyBase, 4000.0);
	EXPECT_EQ(d.m_dRateOverDia, 1.06);
}

TEST(AddRate, ArchiveVersions)
{
	CAddRate a;
	a.m_nType = 1;
	a.m_dRateUnderDia = 1.1;
	a.m_dRateOverDia = 1.2;
	a.m_dRateMainBar = 1.3;
	a.m_dRateEtcBar = 1.4;
	a.m_dDiaBase = 22;
	a.m_dFyBase = 4000;
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	// int version 2, int basis, six doubles.
	ASSERT_EQ(bytes.size(), 56u);
	// Literal types fix the layout: 22.0 and 4000.0 must be doubles, since a plain 22 would store
	// four bytes instead of eight. The sum is 2 x 4 + 6 x 8 = 56.
	const std::vector<BYTE> expect = velmo_test::StoreBytes(
	    [](CArchive& ar) { ar << 2 << 1 << 1.1 << 1.2 << 1.3 << 1.4 << 22.0 << 4000.0; });
	EXPECT_EQ(bytes, expect);
	CAddRate b;
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_EQ(b.m_dRateEtcBar, 1.4);
	EXPECT_EQ(b.m_dFyBase, 4000.0);
	EXPECT_EQ(b.GetOneAddRate(13, 1), 1.3);

	// Version 1 holds fy but not the other rate and the threshold; version
	// 0 none of the three.
	for (int v : {0, 1})
	{
		CAddRate c;
		// The 9s mark fields the load must leave alone.
		c.m_dRateEtcBar = 9;
		c.m_dDiaBase = 9;
		c.m_dFyBase = 9;
		velmo_test::LoadBytes(velmo_test::StoreBytes([&](CArchive& ar) {
			ar << v << 0 << 1.01 << 1.02 << 1.05;
			if (v == 1)
				ar << 3000.0;
		}),
		                      [&](CArchive& ar) { c.Serialize(ar); });
		EXPECT_EQ(c.m_dRateUnderDia, 1.01) << v;
		EXPECT_EQ(c.m_dRateMainBar, 1.05) << v;
		EXPECT_EQ(c.m_dRateEtcBar, 9.0) << v;
		EXPECT_EQ(c.m_dDiaBase, 9.0) << v;
		EXPECT_EQ(c.m_dFyBase, v == 1 ? 3000.0 : 9.0) << v;
	}
}
