// Least thickness and design lengths, and the live, collision, wind and
// centrifugal loads of the slab parts, against hand-worked values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignFixture.h"
#include "VelmoData/bridge/CentSeparation.h"

namespace slab_loads_test
{
namespace rec = deck_record;
using SlabLoads = velmo_test::CSlabDesignFixture;

TEST_F(SlabLoads, ThicknessAndLengthsOfTheThreeParts)
{
	CCalcFloor floor(&DM());
	for (long n = 0; n < 3; ++n)
		floor.SetSlabMinThick(n);
	CCalcData* p = Calc();
	// Left: L = 1,200 - (0 + 450 + 300 + 75) = 375; t = 80 x 0.375 + 230.
	EXPECT_DOUBLE_EQ(rec::LengthLoad(p, 0), 375.0);
	EXPECT_DOUBLE_EQ(rec::ThickMin(p, 0), 260.0);
	EXPECT_DOUBLE_EQ(rec::LengthCant(p, 0), 1125.0);
	EXPECT_DOUBLE_EQ(rec::ThickSlab(p, 0), 260.0);
	EXPECT_DOUBLE_EQ(rec::LengthLoad(p, 1), 475.0);
	EXPECT_DOUBLE_EQ(rec::ThickMin(p, 1), 268.0);
	EXPECT_DOUBLE_EQ(rec::LengthCant(p, 1), 1225.0);
	// Centre: a slab continuous over four girders spans L = 2,850 itself (not
	// L + t = 3,110, 도로교설계기준 바닥판의 지간); 30 x 2.85 + 130 = 215.5 is
	// below the least 220.
	EXPECT_DOUBLE_EQ(rec::LengthLoad(p, 2), 2850.0);
	EXPECT_DOUBLE_EQ(rec::LengthCant(p, 2), 2850.0);
	EXPECT_NEAR(rec::ThickMin(p, 2), 220.0, 1e-9);
	EXPECT_DOUBLE_EQ(rec::ThickSlab(p, 2), 260.0);
}

TEST_F(SlabLoads, CantileverThicknessRuleAndItsBounds)
{
	// Prestressed takes the switch and the tendon's points together: either
	// alone is a slab of reinforced concrete.
	const struct
	{
		double dOverhang;
		long nTendon, nSwitch;
		int bWalkway;
		double dLever, dThick;
	} cases[] = {
		{1597.0, 0, 0, 0, 772.0, 291.76},  // 80 x 0.772 + 230
		{1025.0, 0, 0, 0, 200.0, 236.0},   // 280 x 0.2 + 180
		{1025.0, 2, 1, 0, 200.0, 212.4},   // prestressed: x 0.9, bound 200
		{1025.0, 2, 0, 0, 200.0, 236.0},   // points of a switched-off layout
		{1025.0, 0, 1, 0, 200.0, 236.0},   // the switch without a tendon
		{1000.0, 0, 0, 0, 175.0, 229.0},   // 280 x 0.175 + 180
		{800.0, 0, 0, 0, -25.0, 220.0},    // no lever: the bound
		{800.0, 2, 1, 0, -25.0, 200.0},
		{1597.0, 0, 0, 1, 0.0, 140.0},     // walkway
	};
	for (const auto& c : cases)
	{
		velmo_test::SetOverhang(DM(), true, c.dOverhang);
		Bridge()->m_nQtyTendon = c.nTendon;
		Bridge()->m_nDeckReport = c.nSwitch;
		rec::Walkway(Calc(), 0) = c.bWalkway;
		CCalcFloor floor(&DM());
		floor.SetSlabMinThick(0);
		EXPECT_NEAR(rec::LengthLoad(Calc(), 0), c.dLever, 1e-9) << c.dOverhang;
		EXPECT_NEAR(rec::ThickMin(Calc(), 0), c.dThick, 1e-9)
		    << c.dOverhang << " tendons " << c.nTendon << " switch " << c.nSwitch;
		EXPECT_DOUBLE_EQ(rec::LengthCant(Calc(), 0), c.dOverhang - 75.0);
	}
}

// A deck without any barrier record keeps its slab: the thickness and the
// lengths are laid as for edges without a barrier, never left at 0, so the
// rebar check does not measure d = 0 − cover.
TEST_F(SlabLoads, DeckWithoutBarriersStillHasItsThicknessLengthsAndWheelLoads)
{
	Bridge()->MakeGuardWall(0);
	ASSERT_EQ(Bridge()->GetGuardWallSu(), 0);
	for (long n = 0; n < 3; ++n)
		rec::ThickSlab(Calc(), n) = 0.0;
	CCalcFloor floor(&DM());
	for (long n = 0; n < 3; ++n)
		floor.SetSlabMinThick(n);
	const double ts = rec::SlabThick(Bridge());
	EXPECT_DOUBLE_EQ(rec::ThickSlab(Calc(), 0), ts);
	EXPECT_DOUBLE_EQ(rec::ThickSlab(Calc(), 1), ts);
	EXPECT_DOUBLE_EQ(rec::ThickSlab(Calc(), 2), ts - rec::SlabHaunch(Bridge()));
	EXPECT_GT(rec::LengthCant(Calc(), 0), 0.0);
	EXPECT_GT(rec::LengthCant(Calc(), 2), 0.0);
	EXPECT_GE(rec::ThickMin(Calc(), 0), 220.0);
	// The wheels still load the cantilevers, and the combination carries them.
	floor.SetDesignLoads();
	EXPECT_GT(rec::MomentLive(Calc(), 0), 0.0);
	EXPECT_GT(rec::MomentLive(Calc(), 1), 0.0);
	EXPECT_GT(rec::MomentUltimate(Calc(), 0), 1.3 * rec::MomentDead(Calc(), 0));
}

TEST_F(SlabLoads, LeftCantileverLiveCollisionAndWind)
{
	CCalcFloor floor(&DM());
	floor.SetSlabMinThick(0);
	rec::MomentLive2(Calc(), 0) = 123.0;  // left from an earlier pass
	floor.SetLiveLoad(0);
	floor.SetCollisionLoad(0);
	floor.SetWindLoad(0);
	CCalcData* p = Calc();
	EXPECT_NEAR(rec::Impact(p, 0), 0.3, 1e-12);
	EXPECT_NEAR(rec::WidthDist(p, 0), 1440.0, 1e-9);
	EXPECT_NEAR(rec::MomentLive(p, 0), 96.0 / 1.44 * 1.3 * 0.375 * 1.0e6, 1e-3);
	EXPECT_NEAR(rec::MomentLive(p, 0) / 1.0e6, 32.5, 1e-9);
	EXPECT_EQ(rec::MomentLive2(p, 0), 0.0);
	EXPECT_DOUBLE_EQ(rec::WheelLoad(p, 0), 96000.0);
	// 120 km/h: Pco = 7.5 x 4 + 2.5; Mco = max(10 x 1.08, 32.5 x 1.08).
	EXPECT_NEAR(rec::CollisionLoad(p, 0), 32.5, 1e-12);
	EXPECT_NEAR(rec::MomentCollision(p, 0) / 1.0e6, 35.1, 1e-9);
	// h = (1,080 - 80) / 1000; Mw = 3 x (0.08 + 0.5).
	EXPECT_NEAR(rec::HeightWind(p, 0), 1000.0, 1e-9);
	EXPECT_NEAR(rec::WindLoad(p, 0), 3.0, 1e-12);
	EXPECT_NEAR(rec::MomentWind(p, 0) / 1.0e6, 1.74, 1e-9);
}

TEST_F(SlabLoads, LiveLoadCases)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	// One wheel: L 1 m, E 1.94, I capped at 0.3.
	rec::LengthLoad(p, 0) = 1000.0;
	floor.SetLiveLoad(0);
	EXPECT_NEAR(rec::MomentLive(p, 0) / 1.0e6, 96.0 / 1.94 * 1.3, 1e-9);
	EXPECT_NEAR(rec::WidthDist(p, 0), 1940.0, 1e-9);
	// Two wheels: the second 1.8 m nearer; E of the second is stored.
	rec::LengthLoad(p, 0) = 2500.0;
	floor.SetLiveLoad(0);
	EXPECT_NEAR(rec::WidthDist(p, 0), 1700.0, 1e-9);
	const double M2 = 96.0 / 1.7 * 1.3 * 0.7;
	EXPECT_NEAR(rec::MomentLive2(p, 0) / 1.0e6, M2, 1e-9);
	EXPECT_NEAR(rec::MomentLive(p, 0) / 1.0e6, 96.0 / 3.14 * 1.3 * 2.5 + M2, 1e-9);
	// No lever.
	rec::LengthLoad(p, 0) = 0.0;
	floor.SetLiveLoad(0);
	EXPECT_EQ(rec::MomentLive(p, 0), 0.0);
	EXPECT_EQ(rec::MomentLive2(p, 0), 0.0);
	EXPECT_DOUBLE_EQ(rec::WidthDist(p, 0), 1140.0);
	// Walkway 1.5 m wide: crowd 5 kN/m², no impact.
	velmo_test::SetOverhang(DM(), true, 2025.0);
	rec::Walkway(p, 0) = 1;
	rec::LengthLoad(p, 0) = 2500.0;
	floor.SetLiveLoad(0);
	EXPECT_NEAR(rec::MomentLive(p, 0) / 1.0e6, 5.625, 1e-9);
	EXPECT_EQ(rec::Impact(p, 0), 0.0);
	EXPECT_EQ(rec::MomentLive2(p, 0), 0.0);
}

TEST_F(SlabLoads, TankTrackOffTheOverhangLeavesNoMoment)
{
	CCalcData* p = Calc();
	rec::TankOn(p) = 1;
	CCalcFloor floor(&DM());
	floor.SetSlabMinThick(0);
	floor.SetLiveLoad(0);
	// The track 0.35 m off the barrier stands 0.325 m from the design section.
	EXPECT_NEAR(rec::LengthTank(p, 0), 0.325, 1e-12);
	EXPECT_NEAR(rec::MomentTank(p, 0) / 1.0e6, 600.0 / 2.0 / 4.5 * 0.325 * 1.15, 1e-9);
	// On a curve of R 400 its centrifugal force: CF40 = 3.16 %.
	rec::Radius(p, 0) = 400.0;
	rec::LengthLoad(p, 0) = 100.0;
	floor.SetCentriodLoad(0);
	EXPECT_NEAR(rec::CentriodLoadTank(p, 0), 600.0 / 2.0 / 4.5 * 0.0316, 1e-9);
	// 0.4 m less overhang: the track would stand 0.075 m beyond the design
	// section, over the girder, and loads the cantilever with nothing.
	CDararIzidurApp* pBridge = DM().GetBridge();
	velmo_test::SetOverhang(DM(), true, pBridge->GetWidthSlabLeft() - 400.0);
	floor.SetSlabMinThick(0);
	floor.SetLiveLoad(0);
	EXPECT_NEAR(rec::LengthTank(p, 0), -0.075, 1e-12);
	EXPECT_EQ(rec::MomentTank(p, 0), 0.0);
	// Nor its centrifugal force, where the truck's wheel still stands on it.
	rec::LengthLoad(p, 0) = 100.0;
	floor.SetCentriodLoad(0);
	EXPECT_GT(rec::CentriodLoad(p, 0), 0.0);
	EXPECT_EQ(rec::CentriodLoadTank(p, 0), 0.0);
	EXPECT_EQ(rec::MomentCentriodTank(p, 0), 0.0);
}

// The trailer likewise: where its outer wheel, 0.4875 m off the barrier,
// stands beyond the design section it neither bends the cantilever nor
// throws it outwards on a curve.
TEST_F(SlabLoads, TrailerOffTheOverhangThrowsNoCentrifugalForce)
{
	CCalcData* p = Calc();
	rec::TrailerOn(p) = 1;
	rec::TrailerAxle(p, 0) = 45.0;
	rec::TrailerAxle(p, 1) = 90.0;
	rec::TrailerAxle(p, 2) = 65.0;
	rec::Radius(p, 0) = 400.0;
	CCalcFloor floor(&DM());
	floor.SetSlabMinThick(0);
	floor.SetLiveLoad(0);
	// On the overhang, about 0.19 m from the design section: the largest
	// wheel over E = 0.8 Lr + 1.14 at CF40 = 3.16 % (R 400).
	const double Lr = rec::LengthTrailer(p, 0);
	ASSERT_NEAR(Lr, 0.19, 0.01);
	rec::LengthLoad(p, 0) = 100.0;
	floor.SetCentriodLoad(0);
	EXPECT_NEAR(rec::CentriodLoadTrailer(p, 0), 90.0 / (0.8 * Lr + 1.14) * 0.0316, 5e-4);
	EXPECT_GT(rec::MomentCentriodTrailer(p, 0), 0.0);
	// 0.4 m less overhang: the wheel stands over the girder.
	CDararIzidurApp* pBridge = DM().GetBridge();
	velmo_test::SetOverhang(DM(), true, pBridge->GetWidthSlabLeft() - 400.0);
	floor.SetSlabMinThick(0);
	floor.SetLiveLoad(0);
	EXPECT_EQ(rec::MomentTrailer(p, 0), 0.0);
	EXPECT_EQ(rec::LengthTrailer(p, 0), 0.0);
	rec::LengthLoad(p, 0) = 100.0;
	floor.SetCentriodLoad(0);
	EXPECT_GT(rec::CentriodLoad(p, 0), 0.0);
	EXPECT_EQ(rec::CentriodLoadTrailer(p, 0), 0.0);
	EXPECT_EQ(rec::MomentCentriodTrailer(p, 0), 0.0);
}

// The tank and the trailer bend the slab with the impact the live-load step
// stores for each (percent), the one the deck cantilever model and the girder
// combinations take; a stored value that is no percentage falls back to the
// code's 15 %.
TEST_F(SlabLoads, TankAndTrailerTakeTheirStoredImpact)
{
	CCalcData* p = Calc();
	rec::TankOn(p) = 1;
	rec::TrailerOn(p) = 1;
	rec::TrailerAxle(p, 0) = 45.0;
	rec::TrailerAxle(p, 1) = 90.0;
	rec::TrailerAxle(p, 2) = 65.0;
	// A longer overhang so that the trailer wheel stands on it too.
	velmo_test::SetOverhang(DM(), true, DM().GetBridge()->GetWidthSlabLeft() + 600.0);
	const struct
	{
		double dTank, dTrailer;  // stored, percent
		double iTank, iTrailer;  // taken
	} cases[] = {{15.0, 15.0, 0.15, 0.15},
	             {25.0, 30.0, 0.25, 0.30},
	             {0.0, 10.0, 0.0, 0.10},
	             {-5.0, std::nan(""), 0.15, 0.15}};
	CCalcFloor floor(&DM());
	floor.SetSlabMinThick(0);
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.dTank);
		rec::TankImpactPercent(p) = c.dTank;
		rec::TrailerImpactPercent(p) = c.dTrailer;
		floor.SetLiveLoad(0);
		const double Lt = rec::LengthTank(p, 0), Lr = rec::LengthTrailer(p, 0), Er = rec::WidthDistTrailer(p, 0);
		ASSERT_GT(Lt, 0.0);
		ASSERT_GT(Lr, 0.0);
		EXPECT_NEAR(rec::MomentTank(p, 0) / 1.0e6, 600.0 / 2.0 / 4.5 * Lt * (1.0 + c.iTank), 1e-9);
		EXPECT_NEAR(rec::MomentTrailer(p, 0) / 1.0e6, 90.0 / Er * Lr * (1.0 + c.iTrailer), 1e-9);
		floor.SetLiveLoadCenter();
		const double L = rec::LengthCant(p, 2) / 1000.0, k = rec::MoveCoeff(p, 2);
		// The track, 66.667 kN per metre of track, at the centre of L = 2.85 m
		// (below 1.71 T = 4.44 m one track governs).
		EXPECT_NEAR(rec::MomentTank(p, 2) / 1.0e6, (600.0 / 2.0 / 4.5) * L / 4.0 * (1.0 + c.iTank) * k, 1e-9);
		EXPECT_NEAR(rec::MomentTrailer(p, 2) / 1.0e6, (L + 0.6) / 9.6 * 90.0 * (1.0 + c.iTrailer) * k, 1e-9);
	}
}

// Between the girders the tank's track is a line load along the traffic
// (q = W / 2 / contact length, kN per metre of track): a strip of slab one
// metre wide carries q kN of it across the span.  The wheel formula
// (L + 0.6) / 9.6 × P would give kN·m/m × m; the strip's moment is that of
// one track at the centre or of both tracks T apart astride it.
TEST_F(SlabLoads, CentreTankBendsTheStripWithItsTracks)
{
	const double q = 600.0 / 2.0 / 4.5;  // 66.667 kN/m
	const struct
	{
		double L, T;  // m
		double dMs;   // kN·m/m, by hand
	} cases[] = {
	    {2.85, 2.6, q * 2.85 / 4.0},  // 47.500: one track
	    {4.0, 2.6, q * 4.0 / 4.0},    // 66.667 > 2 q 1.35² / 4 = 60.750
	    {6.0, 2.6, 122.7222222222},   // 2 q (3 - 0.65)² / 6 > q 6 / 4 = 100
	    {6.0, 0.0, q * 6.0 / 2.0},    // no spacing: both tracks at the centre
	    {0.0, 2.6, 0.0},              // no span, no moment
	};
	CCalcGeneral general(&DM());
	ASSERT_TRUE(general.IsCentralSlabContinuous());
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.L);
		EXPECT_NEAR(general.CalcCentPart_TankMs(c.L, q, c.T), c.dMs, 1e-9);
		EXPECT_NEAR(general.CalcCentPart_TankMl(c.L, 0.15, q, c.T), 0.8 * 1.15 * c.dMs, 1e-9);
	}

	// The design stores it for the centre: four girders, L = 2.85 m, the
	// stored track 0.7 m wide with 1.9 m between the tracks.
	CCalcData* p = Calc();
	rec::TankOn(p) = 1;
	rec::TankImpactPercent(p) = 15.0;
	CCalcFloor floor(&DM());
	floor.SetSlabMinThick(2);
	floor.SetLiveLoadCenter();
	EXPECT_NEAR(rec::MomentTank(p, 2) / 1.0e6, 43.7, 1e-9);  // 0.8 × 47.5 × 1.15
}

TEST_F(SlabLoads, CollisionBySpeedAndCurve)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	floor.SetSlabMinThick(0);
	p->m_dDesignSpeed = 60.0;
	floor.SetCollisionLoad(0);
	EXPECT_NEAR(rec::CollisionLoad(p, 0), 10.0, 1e-12);
	EXPECT_NEAR(rec::MomentCollision(p, 0) / 1.0e6, 10.8, 1e-9);
	rec::Radius(p, 0) = 150.0;
	floor.SetCollisionLoad(0);
	EXPECT_NEAR(rec::MomentCollision(p, 0) / 1.0e6, 21.6, 1e-9);
	rec::Radius(p, 0) = 250.0;
	floor.SetCollisionLoad(0);
	EXPECT_NEAR(rec::MomentCollision(p, 0) / 1.0e6, 10.8, 1e-9);
	// No wheel fits on the overhang: the barrier is struck all the same and
	// the overhang carries the moment, into the design moment too.
	for (double dLever : {0.0, -100.0})
	{
		rec::LengthLoad(p, 0) = dLever;
		floor.SetCollisionLoad(0);
		EXPECT_NEAR(rec::CollisionLoad(p, 0), 10.0, 1e-12);
		EXPECT_NEAR(rec::MomentCollision(p, 0) / 1.0e6, 10.8, 1e-9);
	}
	floor.SetLoadComposite(0);
	EXPECT_GE(rec::MomentUltimate(p, 0), 1.3 * rec::MomentCollision(p, 0) + 1.3 * rec::MomentDead(p, 0) - 1e-6);
}

// An edge with nothing to strike keeps no collision load from an earlier
// pass: the outermost section turned roadway, or the deck without any
// barrier record.
TEST_F(SlabLoads, EdgeWithoutBarrierCarriesNoCollisionLoad)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	floor.SetSlabMinThick(0);
	floor.SetCollisionLoad(0);
	ASSERT_GT(rec::MomentCollision(p, 0), 0.0);
	Bridge()->SetValueTypeHDan(0, 1, 0);
	floor.SetCollisionLoad(0);
	EXPECT_EQ(rec::CollisionLoad(p, 0), 0.0);
	EXPECT_EQ(rec::MomentCollision(p, 0), 0.0);
	floor.SetDesignLoads();
	const double dNoCollision = rec::MomentUltimate(p, 0);
	EXPECT_NEAR(dNoCollision,
	            std::max(2.15 * rec::MomentLive(p, 0) + 1.3 * rec::MomentDead(p, 0),
	                     0.65 * rec::MomentWind(p, 0) + 1.3 * rec::MomentLive(p, 0) + 1.3 * rec::MomentDead(p, 0)),
	            1e-6);

	Bridge()->SetValueTypeHDan(0, 1, 1);
	rec::Walkway(p, 1) = 1;
	floor.SetCollisionLoad(1);
	ASSERT_GT(rec::MomentCollision(p, 1), 0.0);
	Bridge()->MakeGuardWall(0);
	for (long n : {0L, 1L})
	{
		rec::CollisionLoad(p, n) = 32.5;
		rec::MomentCollision(p, n) = 35.1e6;
		rec::HeightCollision(p, n) = 1.08;
		rec::LengthCollision(p, n) = 0.98;
		floor.SetCollisionLoad(n);
		EXPECT_EQ(rec::CollisionLoad(p, n), 0.0) << n;
		EXPECT_EQ(rec::MomentCollision(p, n), 0.0) << n;
		EXPECT_EQ(rec::HeightCollision(p, n), 0.0) << n;
		EXPECT_EQ(rec::LengthCollision(p, n), 0.0) << n;
	}
}

// The wind acts on the barrier above the pavement (or the walkway): a
// barrier no higher than that, or a barrier section without its record,
// takes no wind, never a negative one, and nothing of an earlier pass stays.
TEST_F(SlabLoads, BarrierBelowThePavementTakesNoWind)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	CCentSeparation* g = Bridge()->GetCurGuardWall(0);
	ASSERT_NE(g, nullptr);
	g->m_H1 = 30.0;
	g->m_H2 = 0.0;
	g->m_H3 = 0.0;
	floor.SetWindLoad(0);
	EXPECT_EQ(rec::HeightWind(p, 0), 0.0);
	EXPECT_EQ(rec::WindLoad(p, 0), 0.0);
	EXPECT_EQ(rec::MomentWind(p, 0), 0.0);

	rec::WindLoad(p, 0) = 3.0;
	rec::MomentWind(p, 0) = 1.74e6;
	rec::HeightWind(p, 0) = 1000.0;
	Bridge()->MakeGuardWall(0);
	floor.SetWindLoad(0);
	EXPECT_EQ(rec::HeightWind(p, 0), 0.0);
	EXPECT_EQ(rec::WindLoad(p, 0), 0.0);
	EXPECT_EQ(rec::MomentWind(p, 0), 0.0);
	// A noise wall there still takes its wind.
	rec::NoiseWall(p, 0) = 1;
	rec::NoiseWallWeight(p, 0) = 1500.0;
	rec::NoiseWallHeight(p, 0) = 2000.0;
	floor.SetWindLoad(0);
	EXPECT_NEAR(rec::HeightWind(p, 0), 2000.0, 1e-9);
	EXPECT_NEAR(rec::MomentWind(p, 0) / 1.0e6, 6.0 * (0.08 + 1.0), 1e-9);
}

TEST_F(SlabLoads, NoiseWallRaisesTheWindHeight)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	rec::NoiseWall(p, 0) = 1;
	rec::NoiseWallWeight(p, 0) = 1500.0;
	rec::NoiseWallHeight(p, 0) = 2000.0;
	floor.SetWindLoad(0);
	EXPECT_NEAR(rec::HeightWind(p, 0), 2000.0, 1e-9);
	EXPECT_NEAR(rec::MomentWind(p, 0) / 1.0e6, 6.0 * (0.08 + 1.0), 1e-9);
	rec::NoiseWallHeight(p, 0) = 500.0;
	floor.SetWindLoad(0);
	EXPECT_NEAR(rec::HeightWind(p, 0), 1000.0, 1e-9);
}

TEST_F(SlabLoads, CentrifugalLoads)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	for (long n = 0; n < 3; ++n)
		floor.SetSlabMinThick(n);
	floor.SetLiveLoad(0);
	rec::TankOn(p) = 1;
	rec::TrailerOn(p) = 1;
	// Straight: nothing, even with tank and trailer.
	floor.SetCentriodLoad(0);
	floor.SetCentriodLoad(2);
	for (long n : {0L, 2L})
	{
		EXPECT_EQ(rec::MomentCentriod(p, n), 0.0);
		EXPECT_EQ(rec::MomentCentriodTank(p, n), 0.0);
		EXPECT_EQ(rec::MomentCentriodTrailer(p, n), 0.0);
	}
	// The centre at R 400: CF40 = 0.79 x 1600 / 400 = 3.16 %.
	rec::Radius(p, 2) = 400.0;
	floor.SetCentriodLoad(2);
	EXPECT_NEAR(rec::CentriodLoadTank(p, 2), 600.0 / 2.0 / 4.5 * 0.0316, 1e-9);
	EXPECT_NEAR(rec::MomentCentriodTank(p, 2) / 1.0e6, 3.792, 1e-9);
	// The left cantilever at R 400, truck at 120 km/h: CF = 28.44 %.
	rec::Radius(p, 0) = 400.0;
	floor.SetCentriodLoad(0);
	EXPECT_NEAR(rec::CentriodLoad(p, 0), 96.0 / 1.44 * 28.44 / 100.0, 1e-9);
	EXPECT_NEAR(rec::MomentCentriod(p, 0), 1.8 * rec::CentriodLoad(p, 0) * 1.0e6, 1e-3);
	// A walkway clears the six fields.
	rec::Walkway(p, 0) = 1;
	floor.SetCentriodLoad(0);
	EXPECT_EQ(rec::CentriodLoad(p, 0), 0.0);
	EXPECT_EQ(rec::MomentCentriodTank(p, 0), 0.0);
}

TEST_F(SlabLoads, CentreLiveLoad)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	floor.SetLiveLoadCenter();
	// The span of the dead load, L 2.85 m (four girders, a continuous slab);
	// I = 15 / 42.85 capped at 0.3, four girders: x 0.8 — 35.88 kN·m.
	const double L = 2.85;
	const double I = 0.3;
	EXPECT_NEAR(rec::MomentLive(p, 2) / 1.0e6, (L + 0.6) / 9.6 * 96.0 * (1.0 + I) * 0.8, 1e-9);
	EXPECT_NEAR(rec::MomentLive(p, 2) / 1.0e6, 35.88, 1e-9);
	EXPECT_DOUBLE_EQ(rec::MoveCoeff(p, 2), 0.8);
	EXPECT_NEAR(rec::LengthCant(p, 2), 2850.0, 1e-9);
	EXPECT_EQ(rec::MomentTank(p, 2), 0.0);
}
}  // namespace slab_loads_test

namespace slab_loads_test
{
// The prestressed path: the turnover-girder fixture with its tendon points
// and the deck-path switch on.
class SlabLoadsPrestressed : public ::testing::Test
{
protected:
	void SetUp() override
	{
		velmo_test::BuildBridge(m_dm);
		velmo_test::PlaceDeckOnBridge(m_dm);
		m_dm.GetBridge()->m_nDeckReport = 1;
	}
	CDataManage m_dm;
};

TEST_F(SlabLoadsPrestressed, TurnoverGirderLengthsAndTheLowerBound)
{
	CDararIzidurApp* pBridge = m_dm.GetBridge();
	ASSERT_TRUE(pBridge->IsTUGir());
	ASSERT_NE(pBridge->GetQtyTendon(), 0);
	CCalcData* p = m_dm.GetCalcData();
	CCalcFloor floor(&m_dm);
	floor.SetSlabMinThick(0);
	// L = 1,200 - 1,600 / 4 - (450 + 300) = 50: t = (280 x 0.05 + 180) x 0.9 = 174.6, below 200.
	EXPECT_DOUBLE_EQ(rec::LengthLoad(p, 0), 50.0);
	EXPECT_DOUBLE_EQ(rec::LengthCant(p, 0), 800.0);
	EXPECT_DOUBLE_EQ(rec::ThickMin(p, 0), 200.0);
	// More overhang: L = 1,600 - 400 - 750 = 450: t = (80 x 0.45 + 230) x 0.9 = 239.4.
	pBridge->m_dWidthSlabLeft = 1600.0;
	velmo_test::PlaceDeckOnBridge(m_dm);
	floor.SetSlabMinThick(0);
	EXPECT_DOUBLE_EQ(rec::LengthLoad(p, 0), 450.0);
	EXPECT_NEAR(rec::ThickMin(p, 0), 239.4, 1e-9);
	// An edge without a barrier: the wheel 300 inside the slab edge, its
	// lever measured from the same design section b / 4 off the girder axis
	// as the span: 1,600 - 400 - 300 = 900.
	pBridge->SetValueTypeHDan(0, 1, 0);
	ASSERT_FALSE(pBridge->IsGuard(0, 1));
	floor.SetSlabMinThick(0);
	EXPECT_DOUBLE_EQ(rec::LengthCant(p, 0), 1200.0);
	EXPECT_DOUBLE_EQ(rec::LengthLoad(p, 0), 900.0);
	// The centre of a turnover bridge of four girders takes the span alone.
	CCalcGeneral general(&m_dm);
	floor.SetSlabMinThick(2);
	EXPECT_DOUBLE_EQ(rec::LengthLoad(p, 2), general.CalcCentPart_L());
	EXPECT_DOUBLE_EQ(rec::ThickSlab(p, 2), rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge));
}

// Every load of a turnover-girder cantilever is measured from the one design
// section b / 4 off the girder axis that its wheel lever, span and dead loads
// take: the tank track 0.35 m and the trailer wheel 0.4875 m inside the
// barrier, the crowd from that section to the barrier.
TEST_F(SlabLoadsPrestressed, TurnoverGirderLoadsFromTheDesignSection)
{
	CDararIzidurApp* pBridge = m_dm.GetBridge();
	ASSERT_TRUE(pBridge->IsTUGir());
	pBridge->m_dWidthSlabLeft = 1600.0;
	velmo_test::PlaceDeckOnBridge(m_dm);
	CCalcData* p = m_dm.GetCalcData();
	rec::TankOn(p) = 1;
	rec::TrailerOn(p) = 1;
	CCalcFloor floor(&m_dm);
	floor.SetSlabMinThick(0);
	ASSERT_DOUBLE_EQ(rec::LengthCant(p, 0), 1200.0);  // 1,600 - 1,600 / 4
	floor.SetLiveLoad(0);
	// Tank: 1,200 - 450 - 350 = 400 mm; 600 / 2 / 4.5 kN/m x 0.4 x 1.15.
	EXPECT_DOUBLE_EQ(rec::LengthTank(p, 0), 0.4);
	EXPECT_NEAR(rec::MomentTank(p, 0) / 1.0e6, 600.0 / 2.0 / 4.5 * 0.4 * 1.15, 1e-9);
	// Trailer: 1.2 - Round(0.45 + 0.4875) = 0.262 m.
	EXPECT_NEAR(rec::LengthTrailer(p, 0), 0.262, 1e-12);
	// A walkway: the crowd from the design section to the barrier's inner face.
	const CCentSeparation* g = pBridge->GetCurGuardWall(0);
	ASSERT_NE(g, nullptr);
	rec::Walkway(p, 0) = 1;
	floor.SetLiveLoad(0);
	const double Lw = (1200.0 - g->GetWidth() - g->m_D1) / 1000.0;
	EXPECT_NEAR(rec::MomentLive(p, 0) / 1.0e6, 5.0 * Lw * Lw / 2.0, 1e-9);
}

TEST_F(SlabLoadsPrestressed, SectionValuesOfThePrestressMap)
{
	CDararIzidurApp* pBridge = m_dm.GetBridge();
	pBridge->m_dSlab[1] = 300.0;
	pBridge->m_dSlab[3] = 50.0;
	CCalcFloor floor(&m_dm);
	CCalcFloor::DeckMap map;
	floor.CalcPreStress(map, 2);
	EXPECT_DOUBLE_EQ(map["SlabThick_Inner"], 250.0);
	EXPECT_DOUBLE_EQ(map["SlabThick_Stt"], 300.0);
	EXPECT_DOUBLE_EQ(map["LSlab_Area"], 300000.0);
	EXPECT_DOUBLE_EQ(map["Slab_Thick"], 250.0);
	EXPECT_DOUBLE_EQ(map["Slab_Area"], 250000.0);
	EXPECT_DOUBLE_EQ(map["I_Inner"], 1000.0 * 250.0 * 250.0 * 250.0 / 12.0);
	EXPECT_DOUBLE_EQ(map["I"], map["I_Inner"]);
	EXPECT_DOUBLE_EQ(map["Z"], 1000.0 * 250.0 * 250.0 / 6.0);
	EXPECT_DOUBLE_EQ(map["QTY"], 1000.0 / 600.0);
	floor.CalcPreStress(map, 0);
	EXPECT_DOUBLE_EQ(map["Slab_Thick"], 300.0);
	EXPECT_DOUBLE_EQ(map["I"], map["I_Stt"]);
	EXPECT_DOUBLE_EQ(map["DesignLoad"], map["MomentPreDeadLoad"] + map["MomentPostDeadLoad"]);
}
}  // namespace slab_loads_test

namespace slab_loads_test
{
TEST_F(SlabLoads, WalkwayBarrierCarriesTheRailingThrust)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	floor.SetSlabMinThick(0);
	rec::Walkway(p, 0) = 1;
	rec::WalkwayHeight(p, 0) = 250.0;
	floor.SetCollisionLoad(0);
	floor.SetWindLoad(0);
	// Lever W3 / 2 + (c0 - dom) + W5 + W4 = 115 + 675 + 120 + 70 mm; h 1.08 m;
	// the default railing forces V 1.0 and H 3.75 kN/m.
	EXPECT_DOUBLE_EQ(rec::RailVertForce(p, 0), 1.0);
	EXPECT_DOUBLE_EQ(rec::RailHoriForce(p, 0), 3.75);
	EXPECT_NEAR(rec::LengthCollision(p, 0), 0.98, 1e-12);
	EXPECT_NEAR(rec::HeightCollision(p, 0), 1.08, 1e-12);
	EXPECT_DOUBLE_EQ(rec::CollisionLoad(p, 0), 3.75);
	EXPECT_NEAR(rec::MomentCollision(p, 0) / 1.0e6, 1.0 * 0.98 + 3.75 * 1.08, 1e-9);
	// The wind acts from the walkway top: h = (1,080 - 250) / 1000.
	EXPECT_NEAR(rec::HeightWind(p, 0), 830.0, 1e-9);
	EXPECT_NEAR(rec::MomentWind(p, 0) / 1.0e6, 3.0 * 0.83 * (0.25 + 0.415), 1e-9);
}

TEST_F(SlabLoads, RightEdgeMirrorsTheLeft)
{
	CCalcData* p = Calc();
	CCalcFloor floor(&DM());
	floor.SetSlabMinThick(1);
	floor.SetLiveLoad(1);
	floor.SetCollisionLoad(1);
	// L 0.475 m: E = 0.8 x 0.475 + 1.14 = 1.52.
	EXPECT_NEAR(rec::WidthDist(p, 1), 1520.0, 1e-9);
	EXPECT_NEAR(rec::MomentLive(p, 1) / 1.0e6, 96.0 / 1.52 * 1.3 * 0.475, 1e-9);
	EXPECT_NEAR(rec::MomentCollision(p, 1) / 1.0e6, 35.1, 1e-9);
	// Out-of-range edges write nothing.
	const double dBefore = rec::MomentLive(p, 1);
	floor.SetLiveLoad(2);
	floor.SetCollisionLoad(-1);
	floor.SetWindLoad(5);
	EXPECT_EQ(rec::MomentLive(p, 1), dBefore);
}
}  // namespace slab_loads_test
