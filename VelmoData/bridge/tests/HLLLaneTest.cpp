#include "VelmoData/bridge/HLLLane.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
CHLLLaneElement Band(double dLeft, double dRight)
{
	CHLLLaneElement e;
	e.m_dLeftPos = dLeft;
	e.m_dRightPos = dRight;
	return e;
}
}  // namespace

TEST(HLLLane, OutermostBandsOfAUnit)
{
	CHLLLaneUnit unit;
	unit.m_Elements = {Band(2.0, 5.0), Band(1.0, 3.0), Band(1.0, 6.0)};
	EXPECT_EQ(&unit.GetElementSide(1), &unit.m_Elements[1]);
	EXPECT_EQ(&unit.GetElementSide(0), &unit.m_Elements[2]);

	CHLLLaneUnit zero;
	zero.m_Elements = {Band(0.0, 0.0)};
	EXPECT_EQ(&zero.GetElementSide(1), &zero.m_Elements[0]);
	EXPECT_EQ(&zero.GetElementSide(0), &zero.m_Elements[0]);
}

TEST(HLLLane, EmptyUnitThrowsOutOfRange)
{
	CHLLLaneUnit unit;
	try
	{
		unit.GetElementSide(1);
		FAIL() << "no exception";
	}
	catch (const std::out_of_range& e)
	{
		EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
	}
	EXPECT_THROW(unit.GetElementSide(0), std::out_of_range);
}

TEST(HLLLane, CopiedUnitIsIndependent)
{
	CHLLLaneUnit src;
	src.m_nNumber = 3;
	src.m_sName = "DB";
	src.m_sCaption = "DB 24";
	src.m_Elements = {Band(1.0, 2.0), Band(3.0, 4.0)};
	CHLLLaneUnit copy(src);
	copy.m_Elements[0].m_dLeftPos = 9.0;
	EXPECT_EQ(src.m_Elements[0].m_dLeftPos, 1.0);
	EXPECT_EQ(copy.m_sName, CString("DB"));
	EXPECT_EQ(copy.m_nNumber, 3);

	CHLLLaneUnit assigned;
	assigned.m_Elements = {Band(0.0, 0.0), Band(0.0, 0.0), Band(0.0, 0.0)};
	assigned = src;
	ASSERT_EQ(assigned.m_Elements.size(), 2u);
	EXPECT_EQ(assigned.m_Elements[1].m_dRightPos, 4.0);
	EXPECT_EQ(assigned.m_sCaption, CString("DB 24"));
	assigned = assigned;
	EXPECT_EQ(assigned.m_Elements.size(), 2u);

	CHLLGuardFence g;
	g.m_nGuardFence = 2;
	g.m_dSttPos = 100.0;
	g.m_dEndPos = 550.0;
	CHLLGuardFence h;
	h = g;
	EXPECT_EQ(h.m_nGuardFence, 2);
	EXPECT_EQ(h.m_dEndPos, 550.0);

	CHLLLane lane;
	lane.m_Units.push_back(src);
	EXPECT_EQ(lane.m_Units[0].m_Elements.size(), 2u);
}
