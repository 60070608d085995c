// The named places of the slab design in the calculation record: no two
// roles share a slot, and a design pass on a bridge that lacks girders,
// cross beams or walkway loads leaves nothing that is not a number.

#include <gtest/gtest.h>

#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignFixture.h"

#include <cmath>
#include <functional>
#include <vector>

namespace slab_record_test
{
namespace rec = deck_record;
using SlabRecord = velmo_test::CSlabDesignFixture;

using PartRole = double& (*)(CCalcData*, long);

// Every double role of a part record the design reads or writes (each once,
// under the slab design's own name).
const std::vector<PartRole>& PartRoles()
{
	// The index in this list is the role number that a failed check prints. A role entered twice
	// would fail the slot test below, because its second write replaces its first. The list is
	// static, so the reference returned stays valid for the whole run.
	static const std::vector<PartRole> roles = {
		rec::ThickSlab, rec::ThickMin, rec::LengthLoad, rec::LengthCant, rec::WeightDead, rec::MomentDead,
		rec::LengthTank, rec::LengthTrailer, rec::WidthDist, rec::WidthDistTrailer, rec::Impact, rec::WheelLoad,
		rec::MomentLive, rec::MomentLive2, rec::MomentTank, rec::MomentTrailer, rec::MoveCoeff, rec::CollisionLoad,
		rec::MomentCollision, rec::RailVertForce, rec::RailHoriForce, rec::HeightCollision, rec::LengthCollision,
		rec::WindLoad, rec::MomentWind, rec::HeightWind, rec::Radius, rec::CentriodLoad, rec::CentriodLoadTank,
		rec::CentriodLoadTrailer, rec::MomentCentriod, rec::MomentCentriodTank, rec::MomentCentriodTrailer,
		rec::MomentUltimate, rec::WidthUnit, rec::MainSpacing, rec::EndMainSpacing, rec::DistSpacing,
		rec::EndDistSpacing, rec::AsDist, rec::AsEndDist, rec::AsReq, rec::AsReqDist, rec::AsReqEndDist,
	};
	return roles;
}

TEST_F(SlabRecord, EveryPartRoleHasASlotOfItsOwn)
{
	CCalcData* p = Calc();
	const auto& roles = PartRoles();
	// The value encodes part and role: part 1, role 5 holds 2005. With far fewer than 1000 roles,
	// no two pairs get the same number.
	for (long n = 0; n < 3; ++n)
		for (size_t i = 0; i < roles.size(); ++i)
			roles[i](p, n) = 1000.0 * (n + 1) + (double)i;
	// Reading starts only after the last write. A check made right after each write would miss a
	// slot that a later role overwrites.
	for (long n = 0; n < 3; ++n)
		for (size_t i = 0; i < roles.size(); ++i)
			EXPECT_EQ(roles[i](p, n), 1000.0 * (n + 1) + (double)i) << "part " << n << " role " << i;
}

TEST_F(SlabRecord, EveryEdgeRoleHasASlotOfItsOwn)
{
	using EdgeRole = double& (*)(CCalcData*, long);
	using EdgeFlag = int& (*)(CCalcData*, long);
	const EdgeRole roles[] = {rec::NoiseWallWeight, rec::NoiseWallHeight, rec::NoiseWallDist, rec::RailingWeight,
	                          rec::RailingDist, rec::RailingHeight, rec::WalkwayWidth, rec::WalkwayT1,
	                          rec::WalkwayT2, rec::WalkwayT2Section, rec::WalkwayHeight, rec::BarrierWidth};
	const EdgeFlag flags[] = {rec::NoiseWall, rec::Railing, rec::Walkway, rec::Walkway2, rec::Barrier};
	CCalcData* p = Calc();
	for (long e = 0; e < 3; ++e)
	{
		// Twelve roles in steps of 100 per edge keep the values apart: edge 2, role 3 holds 303.
		for (size_t i = 0; i < std::size(roles); ++i)
			roles[i](p, e) = 100.0 * (e + 1) + (double)i;
		// Five flags in steps of 10 per edge do not overlap either: edge 1, flag 4 holds 24.
		for (size_t i = 0; i < std::size(flags); ++i)
			flags[i](p, e) = (int)(10 * (e + 1) + i);
		for (long c = 0; c < 20; ++c)
		{
			rec::WalkwaySta(p, e, c) = 1.0 + c;
			rec::WalkwayEnd(p, e, c) = 2.0 + c;
			rec::BarrierSta(p, e, c) = 3.0 + c;
			rec::BarrierEnd(p, e, c) = 4.0 + c;
		}
	}
	// The single values are written after the edge loops, so one lying over an edge slot would
	// disturb it before the checks read it.
	rec::FloorStatus(p) = 7;
	rec::AddLoad(p) = 9;
	rec::PlainConcBarrier(p) = 11;
	rec::PlainConcMedian(p) = 12;
	for (long e = 0; e < 3; ++e)
	{
		for (size_t i = 0; i < std::size(roles); ++i)
			EXPECT_EQ(roles[i](p, e), 100.0 * (e + 1) + (double)i) << "edge " << e << " role " << i;
		for (size_t i = 0; i < std::size(flags); ++i)
			EXPECT_EQ(flags[i](p, e), (int)(10 * (e + 1) + i)) << "edge " << e << " flag " << i;
		// The last of the 20 cells is read back. Its four values run from 1 + 19 = 20 to 4 + 19 =
		// 23, so two arrays sharing that cell would show the later write.
		EXPECT_EQ(rec::WalkwaySta(p, e, 19), 20.0);
		EXPECT_EQ(rec::WalkwayEnd(p, e, 19), 21.0);
		EXPECT_EQ(rec::BarrierSta(p, e, 19), 22.0);
		EXPECT_EQ(rec::BarrierEnd(p, e, 19), 23.0);
	}
	EXPECT_EQ(rec::FloorStatus(p), 7);
	EXPECT_EQ(rec::AddLoad(p), 9);
	EXPECT_EQ(rec::PlainConcBarrier(p), 11);
	EXPECT_EQ(rec::PlainConcMedian(p), 12);
}

TEST_F(SlabRecord, UnitWeightsNeverSavedReadTheTable)
{
	CCalcData* p = Calc();
	EXPECT_DOUBLE_EQ(rec::UnitWeightSlab(p), 2.5e-5);
	EXPECT_DOUBLE_EQ(rec::UnitWeightPave(p), 2.3e-5);
	// Zero stands for a weight that was never saved. The getters must then return a positive
	// weight, or the slab and pavement would drop out of the dead load.
	p->m_dUnitWeight[2] = 0.0;
	p->m_dUnitWeight[7] = 0.0;
	EXPECT_GT(rec::UnitWeightSlab(p), 0.0);
	EXPECT_GT(rec::UnitWeightPave(p), 0.0);
	// The wheel load follows the bridge grade; an unknown grade reads row 0.
	Bridge()->m_sBridgeGrade = "2 등급";
	const double d2 = rec::WheelLoadDB(p);
	EXPECT_GT(d2, 0.0);
	EXPECT_LT(d2, 96000.0);
	Bridge()->m_sBridgeGrade = "7 등급";
	EXPECT_DOUBLE_EQ(rec::WheelLoadDB(p), 96000.0);
}

// The thickness and load operations of one pass.
void RunLoads(CCalcFloor& floor)
{
	// Parts 0 and 1 are the cantilevers and part 2 is the slab between the girders, which has a
	// live load call of its own and no collision or wind call here.
	for (long n = 0; n < 3; ++n)
		floor.SetSlabMinThick(n);
	floor.SetLiveLoad(0);
	floor.SetLiveLoad(1);
	floor.SetLiveLoadCenter();
	floor.SetCollisionLoad(0);
	floor.SetCollisionLoad(1);
	floor.SetWindLoad(0);
	floor.SetWindLoad(1);
	for (long n = 0; n < 3; ++n)
		floor.SetCentriodLoad(n);
}

void ExpectAllFinite(CCalcData* p)
{
	// The finite check rejects infinity as well as NaN, since a division by zero can give either.
	for (long n = 0; n < 3; ++n)
		for (size_t i = 0; i < PartRoles().size(); ++i)
			EXPECT_TRUE(std::isfinite(PartRoles()[i](p, n))) << "part " << n << " role " << i;
}

TEST_F(SlabRecord, PassWithoutWalkwayLoadsZeroSpacingsOrCurvesStaysFinite)
{
	CCalcData* p = Calc();
	rec::TankOn(p) = 1;
	rec::TrailerOn(p) = 1;
	rec::TankLength(p) = 0.0;
	rec::Walkway(p, 1) = 1;
	for (long n = 0; n < 3; ++n)
		rec::Radius(p, n) = 300.0;
	velmo_test::SetOverhang(DM(), true, 500.0);  // no lever on the left
	CCalcFloor floor(&DM());
	RunLoads(floor);
	// The second pass starts from the record the first one filled, so a result that is read back
	// as input is covered too.
	RunLoads(floor);
	ExpectAllFinite(p);
	EXPECT_EQ(rec::LengthLoad(p, 1), 0.0);
	EXPECT_DOUBLE_EQ(rec::ThickMin(p, 1), 140.0);
}

TEST(SlabRecordBare, BridgeWithoutGirdersIsLeftAlone)
{
	CDataManage dm;
	CCalcData* p = dm.GetCalcData();
	// These marker values must survive the pass: any write to the two roles, even of 0, would show
	// in the checks below.
	rec::ThickMin(p, 0) = 55.0;
	rec::MomentLive(p, 0) = 66.0;
	CCalcFloor floor(&dm);
	RunLoads(floor);
	EXPECT_EQ(floor.SetFloorStatus(0), 0);
	EXPECT_EQ(floor.GetGuardWallType(0), 99);
	EXPECT_EQ(rec::ThickMin(p, 0), 55.0);
	EXPECT_EQ(rec::MomentLive(p, 0), 66.0);
	ExpectAllFinite(p);
}
}  // namespace slab_record_test
