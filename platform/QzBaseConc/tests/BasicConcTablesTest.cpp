// The tables the deck's basic data step edits: their defaults, the factors
// the length rules read, and their place in the archive.
#include <QzBaseConc/BasicConcInfo.h>

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace basic_conc_tables
{
TEST(BasicConcTables, DefaultsOfConstruction)
{
	const CBasicConcInfo info;
	EXPECT_EQ(info.m_nCalcTypeJointSettle, 1);
	const double kFactors[] = {1.3, 1.0, 1.5, 1.2, 1.0, 1.0, 0.8, 1.3, 1.0};
	for (int i = 0; i < CBasicConcInfo::kRebarFactors; ++i)
		EXPECT_EQ(info.m_dRebarFactor[i], kFactors[i]) << i;
	// D13 row: mass, area, diameter, perimeter, radius 3 db, corner (2 − π/2)(39 + 6.5) = 19.5 → 20.
	const double kD13[] = {0.995, 126.7, 12.7, 40.0, 39.0, 20.0};
	for (int c = 0; c < CBasicConcInfo::kRebarInfoCols; ++c)
		EXPECT_DOUBLE_EQ(info.m_dRebarInfo[1][c], kD13[c]) << c;
	EXPECT_EQ(info.m_dRebarInfo[11][4], 255.0);  // D51: 5 db
	EXPECT_EQ(info.m_dRebarInfo[6][4], 116.0);   // D29: 4 db
	// The length tables hold the rule at the deck's default strengths.
	CBasicConcInfo calc;
	EXPECT_EQ(info.m_dValueJoint[1][1], calc.GetValueJoint(270, 4000, 13, 1, 0, 0, 2, 1));
	EXPECT_EQ(info.m_dValueSettle[11][3], calc.GetValueSettle(270, 4000, 51, 3, 0, 0, 2, 1));
}

TEST(BasicConcTables, LengthRulesReadTheStoredFactors)
{
	CBasicConcInfo info;
	const double dTop = info.GetValueSettle(270, 4000, 25, 2, 6, 12.5, 2, 1);
	const double dGen = info.GetValueSettle(270, 4000, 25, 1, 6, 12.5, 2, 1);
	const double dSmall = info.GetValueSettle(270, 4000, 16, 1, 6, 12.5, 2, 1);
	info.m_dRebarFactor[CBasicConcInfo::kAlphaTop] = 2.0;
	info.m_dRebarFactor[CBasicConcInfo::kGammaSmall] = 1.6;
	EXPECT_GT(info.GetValueSettle(270, 4000, 25, 2, 6, 12.5, 2, 1), dTop);
	EXPECT_EQ(info.GetValueSettle(270, 4000, 25, 1, 6, 12.5, 2, 1), dGen);  // α of other bars unchanged
	EXPECT_GT(info.GetValueSettle(270, 4000, 16, 1, 6, 12.5, 2, 1), dSmall);
	// A top-bar lap follows its anchorage.
	EXPECT_GT(info.GetValueJoint(270, 4000, 25, 3, 6, 12.5, 2, 1), info.GetValueJoint(270, 4000, 25, 1, 6, 12.5, 2, 1));
}

TEST(BasicConcTables, ArchiveCarriesTheTablesAndReadsOldFilesAsDefaults)
{
	CBasicConcInfo a(3), b(1);
	a.m_nCalcTypeJointSettle = 0;
	a.m_dRebarInfo[4][5] = 77;
	a.m_dValueJoint[11][6] = 1234;
	a.m_dValueSettle[0][4] = 155;
	a.m_dRebarFactor[8] = 1.1;
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_EQ(b.GetInitArgument(), 3);
	EXPECT_EQ(b.m_nCalcTypeJointSettle, 0);
	EXPECT_EQ(b.m_dRebarInfo[4][5], 77.0);
	EXPECT_EQ(b.m_dValueJoint[11][6], 1234.0);
	EXPECT_EQ(b.m_dValueSettle[0][4], 155.0);
	EXPECT_EQ(b.m_dRebarFactor[8], 1.1);
	EXPECT_EQ(velmo_test::StoreBytes([&](CArchive& ar) { b.Serialize(ar); }), bytes);

	// Version 0: the version and the construction argument only.
	const std::vector<BYTE> old = velmo_test::StoreBytes([](CArchive& ar) { ar << int(0) << int(2); });
	CBasicConcInfo c;
	c.m_dRebarFactor[0] = 9;
	velmo_test::LoadBytes(old, [&](CArchive& ar) { c.Serialize(ar); });
	EXPECT_EQ(c.GetInitArgument(), 2);
	EXPECT_EQ(c.m_dRebarFactor[0], 9.0);  // untouched: an old file brings no factors
	const std::vector<BYTE> future = velmo_test::StoreBytes([](CArchive& ar) { ar << int(7) << int(2); });
	EXPECT_THROW(velmo_test::LoadBytes(future, [&](CArchive& ar) { c.Serialize(ar); }), CArchiveException*);
}
}  // namespace basic_conc_tables
