// Barrier profile types of the slab edges, the applied concrete unit weight
// and the positions of barriers and walkways.

#include <gtest/gtest.h>

#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignFixture.h"
#include "VelmoData/steeltable/SteelUWeight.h"

namespace slab_classify_test
{
using SlabClassify = velmo_test::CSlabDesignFixture;

struct Dims
{
	double w[5];
	double h[3];
};

void SetDims(CCentSeparation* g, const Dims& d)
{
	g->m_W1 = d.w[0];
	g->m_W2 = d.w[1];
	g->m_W3 = d.w[2];
	g->m_W4 = d.w[3];
	g->m_W5 = d.w[4];
	g->m_H1 = d.h[0];
	g->m_H2 = d.h[1];
	g->m_H3 = d.h[2];
}

TEST_F(SlabClassify, ProfileTypesOnTheLeftEdge)
{
	const struct
	{
		Dims d;
		long nType;
	} cases[] = {
		{{{0, 0, 230, 70, 120}, {205, 175, 700}}, 1},
		{{{0, 0, 230, 70, 0}, {0, 175, 700}}, 2},
		{{{0, 0, 230, 0, 120}, {205, 175, 700}}, 3},
		{{{0, 0, 300, 0, 0}, {0, 0, 0}}, 4},  // one run carries the whole width
		{{{50, 60, 230, 70, 120}, {205, 175, 700}}, 5},
		{{{0, 0, 230, 0, 120}, {0, 175, 700}}, 6},
		{{{0, 0, 200, 0, 250}, {0, 800, 0}}, 7},
		{{{0, 0, 230, 0, 120}, {205, 0, 700}}, 8},
		{{{0, 0, 0, 0, 0}, {205, 175, 700}}, 0},  // all runs zero, before any other row
		{{{10, 0, 230, 0, 120}, {205, 175, 700}}, 100},
	};
	CCentSeparation* pLeft = Bridge()->GetCurGuardWall(0);
	ASSERT_NE(pLeft, nullptr);
	for (const auto& c : cases)
	{
		SetDims(pLeft, c.d);
		CCalcFloor floor(&DM());
		EXPECT_EQ(floor.GetGuardWallType(0), c.nType) << "expected type " << c.nType;
		EXPECT_EQ(floor.m_nTypeHDanOuter, 1);
	}
}

TEST_F(SlabClassify, ReducedTypeSevenIsRewrittenOnBothEdges)
{
	CCentSeparation* pLeft = Bridge()->GetCurGuardWall(0);
	CCentSeparation* pRight = Bridge()->GetCurGuardWall(2);
	ASSERT_NE(pLeft, nullptr);
	ASSERT_NE(pRight, nullptr);
	ASSERT_NE(pLeft, pRight);
	SetDims(pLeft, {{0, 0, 200, 250, 0}, {0, 0, 800}});
	SetDims(pRight, {{0, 250, 200, 0, 0}, {0, 0, 800}});
	CCalcFloor floor(&DM());
	EXPECT_EQ(floor.GetGuardWallType(0), 7);
	EXPECT_EQ(floor.GetGuardWallType(1), 7);
	EXPECT_EQ(pLeft->m_W4, 0.0);
	EXPECT_EQ(pLeft->m_W5, 250.0);
	EXPECT_EQ(pLeft->m_H2, 800.0);
	EXPECT_EQ(pLeft->m_H3, 0.0);
	EXPECT_EQ(pRight->m_W1, 250.0);
	EXPECT_EQ(pRight->m_W2, 0.0);
	EXPECT_EQ(pRight->m_H2, 800.0);
	EXPECT_EQ(pRight->m_H3, 0.0);
	EXPECT_EQ(pRight->GetWidth(), 450.0);
	// Later calls find the ordinary type-7 outline.
	EXPECT_EQ(floor.GetGuardWallType(0), 7);
	EXPECT_EQ(pLeft->m_W5, 250.0);
}

TEST_F(SlabClassify, NoBarrierToDesignAndBadEdge)
{
	CCalcFloor floor(&DM());
	// The mirrored default barrier on the right is type 1 as well.
	EXPECT_EQ(floor.GetGuardWallType(1), 1);
	EXPECT_EQ(floor.GetGuardWallType(2), 100);
	EXPECT_EQ(floor.m_nTypeHDanOuter, 0);
	EXPECT_EQ(floor.GetGuardWallType(-1), 100);
	// A walkway outermost: no barrier to design.
	Bridge()->SetValueTypeHDan(2, 1, 3);
	EXPECT_EQ(floor.GetGuardWallType(1), 99);
	// No barrier record on the left: 99 with the reinforced-concrete weight.
	deck_record::PlainConcBarrier(Calc()) = 1;
	Bridge()->GetCurGuardWall(0)->m_nPlace = 0;  // the record becomes a median's
	ASSERT_EQ(Bridge()->GetCurGuardWall(0), nullptr);
	EXPECT_EQ(floor.GetGuardWallType(0), 99);
	EXPECT_DOUBLE_EQ(floor.m_dUnitWeightConc, DM().GetSteelUWeight()->m_dReinforcedConcrete);
}

TEST_F(SlabClassify, PlainConcreteWeightByTheRecordsFlags)
{
	const CSteelUWeight* pUW = DM().GetSteelUWeight();
	ASSERT_NE(pUW->m_dPlainConcrete, pUW->m_dReinforcedConcrete);
	CCalcFloor floor(&DM());
	deck_record::PlainConcMedian(Calc()) = 1;
	floor.GetGuardWallType(0);
	EXPECT_DOUBLE_EQ(floor.m_dUnitWeightConc, pUW->m_dReinforcedConcrete);
	deck_record::PlainConcBarrier(Calc()) = 1;
	floor.GetGuardWallType(0);
	EXPECT_DOUBLE_EQ(floor.m_dUnitWeightConc, pUW->m_dPlainConcrete);
}

TEST_F(SlabClassify, FloorStatusOfBarrierWalkwayBarrier)
{
	Bridge()->SetValueTypeHDan(1, 1, 3);
	CCalcFloor floor(&DM());
	EXPECT_EQ(floor.SetFloorStatus(20), 0);
	EXPECT_EQ(deck_record::FloorStatus(Calc()), 0);
	EXPECT_EQ(floor.SetFloorStatus(4), 2);
	CCalcData* p = Calc();
	EXPECT_EQ(deck_record::Barrier(p, 0), 1);
	EXPECT_EQ(deck_record::Barrier(p, 1), 1);
	EXPECT_EQ(deck_record::Barrier(p, 2), 0);
	EXPECT_EQ(deck_record::Walkway(p, 0), 1);
	EXPECT_EQ(deck_record::Walkway2(p, 0), 1);
	EXPECT_EQ(deck_record::Walkway(p, 1), 0);
	EXPECT_EQ(deck_record::Walkway2(p, 1), 0);
	EXPECT_EQ(deck_record::FloorStatus(p), 1);
	// Lengths in m: the left barrier from its offset to its section's end.
	EXPECT_DOUBLE_EQ(deck_record::BarrierSta(p, 0, 4), 0.03);
	EXPECT_DOUBLE_EQ(deck_record::BarrierEnd(p, 0, 4), 0.45);
	EXPECT_DOUBLE_EQ(deck_record::BarrierWidth(p, 0), 0.42);
	EXPECT_DOUBLE_EQ(deck_record::WalkwaySta(p, 0, 4), 0.45);
	EXPECT_DOUBLE_EQ(deck_record::WalkwayWidth(p, 0), 11.1);
}
}  // namespace slab_classify_test
