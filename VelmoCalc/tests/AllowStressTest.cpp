// The web depth-to-thickness limits (kind 11) by grade and by the number of
// horizontal stiffener rows.
#include "VelmoCalc/stress/AllowStress.h"

#include <gtest/gtest.h>

TEST(AllowStress, WebRatioByGradeAndStiffenerRows)
{
	const CAllowStress allow(11, 2);
	struct Case
	{
		const char* grade;
		double rows;
		double value;
	} cases[] = {
	    {"SM520C-TMC", 0, 123}, {"SM520C-TMC", 1, 209}, {"SM520C-TMC", 2, 294}, {"SM570-TMC", 0, 110},
	    {"SM570-TMC", 1, 188},  {"SM570-TMC", 2, 262},  {"SS400", 1, 256},      {"SM490", 2, 310},
	    {"HSB500", 1, 205},     {"HSB600", 0, 110},     {"SM570-TMC", 3, 262},  {"SM570-TMC", 1.9, 188},
	    {"SM490Y", 0.5, 123},   {"sm490y", 0, 0},       {"XX", 1, 0},           {"SM570-TMC", -1, 110},
	};
	for (const Case& c : cases)
		EXPECT_EQ(allow.GetAllowStress(c.grade, c.rows), c.value) << c.grade << " " << c.rows;
	EXPECT_EQ(allow.GetSteelSize(), 14);
	EXPECT_EQ(allow.GetMaterialIndex("HSB600"), 13);
	for (const auto& v : allow.m_vAllowStress)
		ASSERT_EQ(v.size(), 14u);
}

TEST(AllowStress, KindsNotYetFilledAnswerZero)
{
	const CAllowStress allow(0, 0);
	EXPECT_EQ(allow.GetAllowStress("SS400", 10), 0.0);
	EXPECT_EQ(allow.GetIdxByThick(50), 1);
	EXPECT_EQ(allow.GetIdxByThick(120), 0);
}
