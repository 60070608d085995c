#include "VelmoData/crossmember/PlateLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
void ExpectLayoutPoints(const std::vector<CDPoint>& got, const std::vector<CDPoint>& want)
{
	ASSERT_EQ(got.size(), want.size());
	for (size_t i = 0; i < want.size(); ++i)
	{
		EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << "vertex " << i;
		EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << "vertex " << i;
	}
}
} // namespace

TEST(PlateLayoutTest, BoltRowOffsets)
{
	struct Case
	{
		long n, p;
		std::vector<double> want;
	};
	const Case cases[] = {
	    {4, 100, {0, 100, 200, -100, -200}}, // web plate: C, C +- 100, C +- 200
	    {3, 75, {37.5, 112.5, -37.5, -112.5}}, // an odd pitch keeps its exact half: 3@75 spans 225
	    {3, 80, {40, 120, -40, -120}},       // upper vertical bracing gusset
	    {2, 60, {0, 60, -60}},               // lower vertical bracing gusset
	    {0, 80, {0}},
	    {-1, 80, {}},
	};
	for (const Case& c : cases)
	{
		const std::vector<double> got = GetBoltRowOffsets(c.n, c.p);
		ASSERT_EQ(got.size(), c.want.size()) << c.n << " spaces";
		for (size_t i = 0; i < got.size(); ++i)
			EXPECT_DOUBLE_EQ(got[i], c.want[i]) << c.n << " spaces, hole " << i;
	}
}

TEST(PlateLayoutTest, VBracingGussetOutlines)
{
	const CDPoint O(0.0, 0.0);
	// Default extents: upper 90 up, 250 down, 100 out, 200 in; lower 150, 90, 100, 150; cut 10.
	ExpectLayoutPoints(GetVBracingGussetOutline(kVBracingGussetLT, O, CDPoint(1, 0), 90, 250, 100, 200, 10, true),
	             {{-100, 90}, {200, 90}, {200, -250}, {-100, -250}});
	ExpectLayoutPoints(GetVBracingGussetOutline(kVBracingGussetLT, O, CDPoint(1, 0), 90, 250, 100, 200, 10, false),
	             {{-100, 90}, {200, 90}, {200, -10}, {10, -250}, {-100, -250}});
	ExpectLayoutPoints(GetVBracingGussetOutline(kVBracingGussetLD, O, CDPoint(1, 0), 150, 90, 100, 150, 10, false),
	             {{-100, 150}, {10, 150}, {150, 10}, {150, -90}, {-100, -90}});
	ExpectLayoutPoints(GetVBracingGussetOutline(kVBracingGussetRT, O, CDPoint(-1, 0), 90, 250, 100, 200, 10, true),
	             {{100, -250}, {-200, -250}, {-200, 90}, {100, 90}});
	ExpectLayoutPoints(GetVBracingGussetOutline(kVBracingGussetRT, O, CDPoint(-1, 0), 90, 250, 100, 200, 10, false),
	             {{100, -250}, {-10, -250}, {-200, -10}, {-200, 90}, {100, 90}});
	ExpectLayoutPoints(GetVBracingGussetOutline(kVBracingGussetRD, O, CDPoint(-1, 0), 150, 90, 100, 150, 10, false),
	             {{100, -90}, {-150, -90}, {-150, 10}, {-10, 150}, {100, 150}});
	// A chord rising 1 in 10: top and bottom edges follow it, side edges stay vertical.
	const CDPoint U = CDPoint(10, 1).Unit();
	ExpectLayoutPoints(GetVBracingGussetOutline(kVBracingGussetLT, CDPoint(5, 5), U, 90, 250, 100, 200, 10, true),
	             {{-95, 85}, {205, 115}, {205, -225}, {-95, -255}});
	// A vertical chord gives no along-chord offset instead of a division by zero.
	ExpectLayoutPoints(GetVBracingGussetOutline(kVBracingGussetLT, O, CDPoint(0, 1), 90, 250, 100, 200, 10, true),
	             {{-100, 90}, {200, 90}, {200, -250}, {-100, -250}});
	EXPECT_TRUE(GetVBracingGussetOutline(4, O, CDPoint(1, 0), 90, 250, 100, 200, 10, true).empty());
}

TEST(PlateLayoutTest, VBracingGussetBoltCentreAndHoles)
{
	// Upper gusset, outward 100, edge 50: column at 50 outward, centre halfway between +90 and -250.
	const CDPoint H = GetVBracingGussetBoltCentre(kVBracingGussetLT, CDPoint(0, 0), 90, 250, 100, 50);
	EXPECT_DOUBLE_EQ(H.x, -50.0);
	EXPECT_DOUBLE_EQ(H.y, -80.0);
	const CDPoint HR = GetVBracingGussetBoltCentre(kVBracingGussetRD, CDPoint(1000, 0), 150, 90, 100, 50);
	EXPECT_DOUBLE_EQ(HR.x, 1050.0);
	EXPECT_DOUBLE_EQ(HR.y, 30.0);
}

TEST(PlateLayoutTest, ScallopWebClass)
{
	const struct
	{
		double t;
		long cls;
	} cases[] = {{8, 0}, {12, 0}, {12.5, 1}, {22, 1}, {22.5, 2}, {32, 2}, {40, 2}};
	for (const auto& c : cases)
		EXPECT_EQ(GetScallopWebClass(c.t), c.cls) << "web " << c.t;
}

TEST(PlateLayoutTest, BoltGroupStartClearances)
{
	// Members at +-45 degrees to the girder, bisector across it: r = 1.
	const CDPoint d = CDPoint(1, 1).Unit();
	double dist = 0.0;
	ASSERT_TRUE(GetBisectorClearance(d, CDPoint(0, 1), 100.0, dist));
	EXPECT_NEAR(dist, std::sqrt(12.5 * 12.5 * 2) + 50.0, 1e-9);
	// A member on the bisector has no such point.
	EXPECT_FALSE(GetBisectorClearance(CDPoint(0, 1), CDPoint(0, 1), 100.0, dist));
	// Rolled cross beam m_dM 100, m_vTG 12, m_T3 10.
	EXPECT_DOUBLE_EQ(GetRolledCrossBeamClearance(100, 12, 10, true), 118.0);
	EXPECT_DOUBLE_EQ(GetRolledCrossBeamClearance(100, 12, 10, false), -132.0);
}
