// Effective widths: zones along the girder, equivalent lengths, lambda.

#include "VelmoCalc/tests/CalcFixture.h"

#include "VelmoData/bridge/SlabApp.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmo_test;

TEST(EffectWidth, ZonesAndEquivalentLengthsOfThreeSpans)
{
	CDataManage dm;
	MakeSampleGirderBridge(dm, 90.0);
	CVelmoCalcStd calc(&dm);
	CFemModelingCalc fem(&dm, &calc);
	// Spans 30, 40, 30 m from support 0 at 10,000: span zone to 24 m, support
	// zone to 38 m, span zone to 62 m, support zone to 76 m, span zone to 100 m.
	const struct
	{
		double x;  // m from support 0
		BOOL bPier;
		double l;  // mm
	} rows[] = {
	    {0.0, FALSE, 24000.0},  {24.0, FALSE, 24000.0}, {24.001, TRUE, 14000.0}, {37.999, TRUE, 14000.0},
	    {38.0, FALSE, 24000.0}, {62.0, FALSE, 24000.0}, {70.0, TRUE, 14000.0},   {76.0, FALSE, 24000.0},
	    {100.0, FALSE, 24000.0}, {100.1, TRUE, 24000.0},
	};
	for (const auto& r : rows)
	{
		const double s = 10000.0 + r.x * 1000.0;
		EXPECT_EQ(fem.IsPierEffectWidthSlab(0, s), r.bPier) << r.x;
		EXPECT_NEAR(fem.GetEffectWidthJiganLength(0, s), r.l, 1e-6) << r.x;
	}
	EXPECT_EQ(fem.GetEffectWidthJiganLength(0, 2, TRUE), -1.0);
	EXPECT_EQ(fem.GetEffectWidthJiganLength(0, 3, FALSE), -1.0);
	EXPECT_EQ(fem.GetEffectWidthJiganLength(0, -1, FALSE), -1.0);
	EXPECT_DOUBLE_EQ(fem.GetEffectWidthJiganLength(0, 1, FALSE), 0.6 * 40000.0);
}

TEST(EffectWidth, LambdaByZone)
{
	const double l = 10000.0;
	const struct
	{
		double b;
		BOOL bPier;
		double lambda;
	} rows[] = {
	    {200.0, TRUE, 200.0},                                            // f = 0.02: full
	    {500.0, TRUE, 500.0 * (1.06 - 3.2 * 0.05 + 4.5 * 0.05 * 0.05)},  // reduced
	    {3000.0, TRUE, 1500.0},                                          // f = 0.3: 0.15 l
	    {500.0, FALSE, 500.0},                                           // f = 0.05: full
	    {1000.0, FALSE, 1000.0 * (1.1 - 2.0 * 0.1)},
	    {3000.0, FALSE, 1500.0},
	};
	for (const auto& r : rows)
		EXPECT_NEAR(CFemModelingCalc::GetEffectWidthLambda(r.b, l, r.bPier), r.lambda, 1e-9) << r.b << " " << r.bPier;
	// A support zone of l = 14 m: f = 1 / 7.
	EXPECT_NEAR(CFemModelingCalc::GetEffectWidthLambda(2000.0, 14000.0, TRUE), 1389.39, 0.01);
}

// Zones of bridges whose span lengths tell the zones apart.
TEST(EffectWidth, ZoneBoundariesOfOtherSpanLayouts)
{
	{
		// Three spans of 33.33 m: the first span zone is 26.67 m, the first
		// support zone runs to 40 m, and past it span 1's zone begins,
		// whose equivalent length (0.6 L = 20 m) differs from span 0's.
		CDataManage dm;
		const double L = 100000.0 / 3.0;
		MakeVariantBridge(dm, 2, 3, {10000.0, 10000.0 + L, 10000.0 + 2.0 * L, 110000.0});
		CVelmoCalcStd calc(&dm);
		CFemModelingCalc fem(&dm, &calc);
		const struct
		{
			double x;  // m from support 0
			BOOL bPier;
			double l;  // mm
		} rows[] = {
		    {26.0, FALSE, 0.8 * L}, {27.0, TRUE, 0.2 * 2.0 * L}, {39.99, TRUE, 0.2 * 2.0 * L},
		    {40.01, FALSE, 0.6 * L}, {59.0, FALSE, 0.6 * L},
		};
		for (const auto& r : rows)
		{
			const double s = 10000.0 + r.x * 1000.0;
			EXPECT_EQ(fem.IsPierEffectWidthSlab(0, s), r.bPier) << r.x;
			EXPECT_NEAR(fem.GetEffectWidthJiganLength(0, s), r.l, 1e-6) << r.x;
		}
	}
	{
		// One span: its equivalent length is the span itself, not 0.8 L,
		// at every station.
		CDataManage dm;
		MakeVariantBridge(dm, 2, 1, {10000.0, 60000.0, 110000.0});
		CVelmoCalcStd calc(&dm);
		CFemModelingCalc fem(&dm, &calc);
		EXPECT_DOUBLE_EQ(fem.GetEffectWidthJiganLength(0, 0, FALSE), 100000.0);
		for (double s : {10000.0, 50000.0, 95000.0, 110000.0})
			EXPECT_DOUBLE_EQ(fem.GetEffectWidthJiganLength(0, s), 100000.0) << s;
		EXPECT_EQ(fem.GetEffectWidthJiganLength(0, 1, FALSE), -1.0);
	}
}

TEST(EffectWidth, SlabOfAnInnerTUGirder)
{
	CDataManage dm;
	BuildBridge(dm);
	GivePlates(dm);
	CVelmoCalcStd calc(&dm);
	CFemModelingCalc fem(&dm, &calc);
	// TU girder: the core is the restraint concrete (1,600); projections of
	// (3,000 - 1,600) / 2 on either side, in the first span zone (l = 24 m):
	// f = 700 / 24000 < 0.05 keeps them whole.
	EXPECT_NEAR(fem.GetEffectWidthSlab(1, 25000.0), 1600.0 + 700.0 + 700.0, 1e-9);
	// The flange: half of 400 in full.
	EXPECT_NEAR(fem.GetEffectWidthFlange(1, 25000.0, TRUE), 400.0, 1e-9);
	fem.GetSectionCoefficient(1, 25000.0, 1, 0.0, 0);
	EXPECT_NEAR(fem.GetMapValueSecCo("SlabWidth"), 3000.0, 1e-9);
}

// Where every projection acts in full (a long single span), the effective
// width of each girder is the slab it carries: the core and the two
// projections add up to the overhangs and half the spacings, never more.
namespace
{
void GiveOverhangs(CDataManage& dm, double dLeft, double dRight)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_dWidthSlabLeft = dLeft;
	pBridge->m_dWidthSlabRight = dRight;
	pBridge->GetSlabLeft()->m_dGirderCenter = pBridge->GetGirder(0)->m_dGirderCenter - dLeft;
	pBridge->GetSlabRight()->m_dGirderCenter = pBridge->GetGirder(pBridge->GetGirdersu() - 1)->m_dGirderCenter + dRight;
}
}  // namespace

TEST(EffectWidth, FullProjectionsAddUpToTheSlabOfEachGirder)
{
	const struct
	{
		long nGirders;
		bool bTU;
	} rows[] = {{1, true}, {1, false}, {3, true}, {3, false}};
	for (const auto& r : rows)
	{
		CDataManage dm;
		MakeVariantBridge(dm, r.nGirders, 1, {kFixtureSupportSta[0], 60000.0, kFixtureSupportSta[kFixtureSpans]});
		if (!r.bTU)
		{
			dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
			dm.GetOwnGlobalOption()->SetDesignHeigtBase(1);
			// A haunch 80 high reaching 50 past the flange edges.
			dm.GetBridge()->m_dSlab[3] = 80.0;
			dm.GetBridge()->m_dSlab[4] = 3.0;
			dm.GetBridge()->m_dSlab[7] = 50.0;
		}
		ASSERT_EQ(dm.GetBridge()->IsTUGir() == TRUE, r.bTU);
		GiveOverhangs(dm, 2500.0, 3000.0);
		CVelmoCalcStd calc(&dm);
		CFemModelingCalc fem(&dm, &calc);
		const double s = 60000.0;
		for (long g = 0; g < r.nGirders; ++g)
		{
			const double dFull = fem.GetWidthSlab(g, s);
			ASSERT_GT(dFull, 2500.0) << r.nGirders << " " << r.bTU << " " << g;
			EXPECT_NEAR(fem.GetEffectWidthSlab(g, s), dFull, 1e-9) << r.nGirders << " " << r.bTU << " " << g;
		}
		if (r.nGirders == 1)
		{
			EXPECT_NEAR(fem.GetEffectWidthSlab(0, s), 5500.0, 1e-9) << "the two overhangs";
		}
	}
}

// A skewed pier moves the support along each girder, so that a girder's
// spans differ from the bridge's span table.  The support zone's
// equivalent length is 0.2 of the girder's own two spans, as its zone
// boundaries are: the first girder's spans, not its first span with the
// table's second.
TEST(EffectWidth, SupportZoneOfASkewedPierTakesTheGirdersOwnSpans)
{
	CDataManage dm;
	const double L = 100000.0 / 3.0;
	MakeVariantBridge(dm, 3, 3, {10000.0, 10000.0 + L, 10000.0 + 2.0 * L, 110000.0});
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_vAngJijum[1] = CDPoint(0.5, std::sqrt(3.0) / 2.0);
	CVelmoCalcStd calc(&dm);
	CFemModelingCalc fem(&dm, &calc);
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	const double L0 = pGir->GetStationOnJijum(1) - pGir->GetStationOnJijum(0);
	const double L1 = pGir->GetStationOnJijum(2) - pGir->GetStationOnJijum(1);
	ASSERT_GT(std::fabs(L0 - pBridge->m_dLengthJigan[0]), 100.0) << "the pier must be skewed along the girder";
	EXPECT_NEAR(fem.GetEffectWidthJiganLength(0, 0, TRUE), 0.2 * (L0 + L1), 1e-6);
	// The station in the middle of the support zone reads the same.
	const double s = pGir->GetStationOnJijum(0) + 0.8 * L0 + 0.1 * (L0 + L1);
	ASSERT_TRUE(fem.IsPierEffectWidthSlab(0, s));
	EXPECT_NEAR(fem.GetEffectWidthJiganLength(0, s), 0.2 * (L0 + L1), 1e-6);
}
