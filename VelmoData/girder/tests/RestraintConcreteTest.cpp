// The restraint concrete of a turnover girder in the girder's geometry: the
// shared test bridge is a turnover-girder bridge with the new-bridge values
// b 1,600, h 450, S1 36, S2 225 (the girder's top 450 - 36 - 225 = 189 below
// the slab underside), slab 260 and pavement 80 thick, level.
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <gtest/gtest.h>

using velmo_test::CBridgeFixture;

namespace
{
constexpr double kGirderTopBelowSlab = 450.0 - 36.0 - 225.0;
}  // namespace

TEST_F(CBridgeFixture, RestraintConcreteShapesTheHaunchOutline)
{
	CPlateGirderApp* pGir = Girder(1);  // at -1500
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	const double E = pGir->GetElevation(pBx);
	CDPoint h[10];
	pGir->GetHunchXyDom(pBx, h, 0, 0, 0);
	// The concrete's outer feet half its width from the girder's centre.
	EXPECT_DOUBLE_EQ(h[0].x, -1500.0 - 800.0);
	EXPECT_DOUBLE_EQ(h[3].x, -1500.0 + 800.0);
	// The flange edges at the girder's top.
	EXPECT_DOUBLE_EQ(h[1].y, E - kGirderTopBelowSlab);
	EXPECT_DOUBLE_EQ(h[2].y, E - kGirderTopBelowSlab);
	// The right neighbour's feet alike.
	EXPECT_DOUBLE_EQ(h[6].x, 1500.0 - 800.0);
	EXPECT_DOUBLE_EQ(h[9].x, 1500.0 + 800.0);

	// Raised: points 1 and 2 are the concrete's top corners, S1 above the
	// slab underside.
	pGir->GetHunchXyDom(pBx, h, 0, 0, 1);
	EXPECT_EQ(h[1], CDPoint(-2300.0, E + 36.0));
	EXPECT_EQ(h[2], CDPoint(-700.0, E + 36.0));
}

TEST_F(CBridgeFixture, RestraintConcreteInDepthsAndElevations)
{
	CPlateGirderApp* pGir = Girder(1);
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);

	// The first web: spans of 30, 40 and 30 m, L = 33,333: Round(L / 18, -2)
	// = 1,900 less the girder's depth in the concrete, 189: 1,711; web
	// Round(1711 / 123) = 14, flange Round(1711 × 0.25, -2) = 400 wide and
	// Round((400 - 14) / 32) = 12 thick.
	EXPECT_DOUBLE_EQ(pGir->GetValueBasicDefault("WEB_H"), 1711.0);
	EXPECT_DOUBLE_EQ(pGir->GetValueBasicDefault("WEB_T"), 14.0);
	EXPECT_DOUBLE_EQ(pGir->GetValueBasicDefault("FLANGE_W"), 400.0);
	EXPECT_DOUBLE_EQ(pGir->GetValueBasicDefault("FLANGE_T"), 12.0);

	// The slab over the girder, 260, less the concrete's embedment S1 = 36
	// within 800 of the girder's centre.
	EXPECT_DOUBLE_EQ(pGir->GetThickSlab(pBx, 0.0), 260.0 - 36.0);
	EXPECT_DOUBLE_EQ(pGir->GetThickSlab(pBx, 799.0), 260.0 - 36.0);
	EXPECT_DOUBLE_EQ(pGir->GetThickSlab(pBx, 801.0), 260.0);

	// The level road at 0: slab underside -(80 + 260) = -340, the girder's
	// top 189 below it.
	EXPECT_DOUBLE_EQ(pGir->GetElevationDom(pBx), -340.0);
	EXPECT_DOUBLE_EQ(pGir->GetElevationDomForExtLine(pBx), -340.0 - kGirderTopBelowSlab);

	// A plate-girder bridge has no restraint concrete, whatever the record holds.
	DM()->GetOwnGlobalOption()->SetDesignBridgeType(0);
	EXPECT_DOUBLE_EQ(pGir->GetThickSlab(pBx, 0.0), 260.0);
	EXPECT_DOUBLE_EQ(pGir->GetElevationDomForExtLine(pBx), -340.0);
	EXPECT_DOUBLE_EQ(pGir->GetValueBasicDefault("WEB_H"), 1500.0);
}
