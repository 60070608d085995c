// Girder elevations under the road surface, slopes, level deck distances
// and camber along a girder of the sample bridge.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/Camber.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Trasso/LineInfoApp.h>

#include <cmath>
#include "common/geometry/GeoConst.h"

using namespace velmo_test;

namespace
{
using geo::kSquare;

CDPoint Deg(double d)
{
	return CDPoint(std::cos(d * M_PI / 180.0), std::sin(d * M_PI / 180.0));
}

// The road rises 1 % from elevation 10,000 at station 0; no cross slope.
void SetRisingProfile(CDataManage& dm)
{
	CLineInfoApp* pLine = dm.GetLineInfoApp();
	pLine->SetQtyJong(2);
	pLine->SetStationJong(0, 0.0);
	pLine->SetElevationJong(0, 10000.0);
	pLine->SetStationJong(1, 200000.0);
	pLine->SetElevationJong(1, 12000.0);
}

// Camber nodes at 20,000, 40,000 and 60,000 with type-2 values 10, 30, 20.
void SetCamberNodes(CPlateGirderApp* pGir)
{
	pGir->MakeCamber(3);
	const double t[3] = {20000.0, 40000.0, 60000.0};
	const double c[3] = {10.0, 30.0, 20.0};
	for (long i = 0; i < 3; ++i)
	{
		pGir->GetCamberByNode(i)->SetCamberStation(t[i]);
		pGir->GetCamberByNode(i)->SetCamberByType(0, 2, c[i]);
	}
}
}  // namespace

TEST_F(CGirderFixture, FlangeElevationsFollowTheRoadLessPavementSlabAndDepth)
{
	SetRisingProfile(*m_pDM);
	CPlateGirderApp* pGir = Girder(1);
	// The deck gives pavement heights from the road centre (flat here);
	// pavement 80 + standard slab 260 = 340 above the upper flange; the
	// girder is 2,100 deep with no bent-zone lowering at mid-span.
	EXPECT_NEAR(pGir->GetElevationPlanElOnCenLineAct(25000.0, 0.0, kSquare), 10250.0, 1e-6);
	EXPECT_NEAR(pGir->GetElevationPaveAct(25000.0, 0.0, kSquare), 0.0, 1e-6);
	EXPECT_NEAR(pGir->GetElevationFlange(25000.0, 0.0, kSquare, TRUE), -340.0, 1e-6);
	EXPECT_NEAR(pGir->GetElevationFlange(25000.0, 0.0, kSquare, FALSE), -2440.0, 1e-6);
	EXPECT_NEAR(pGir->GetElevationWeb(25000.0, 0.0, kSquare, FALSE), -2440.0, 1e-6);
	EXPECT_NEAR(pGir->GetThickSlabPave(25000.0, 0.0, kSquare), 340.0, 1e-6);
	EXPECT_NEAR(pGir->GetGiulJongDanOnlyLine(30000.0, 0.0, kSquare), 0.01, 1e-9);
	// Without camber or depth change the flange follows the grade alone.
	EXPECT_NEAR(pGir->GetGiulFlangeUpperLower(30000.0, 0.0, TRUE), 0.01, 1e-6);
	EXPECT_NEAR(pGir->GetGiulFlangeUpperLower(30000.0, 0.0, FALSE), 0.01, 1e-6);
	EXPECT_NEAR(pGir->GetGiulFlangeUpperLowerCamber(30000.0, 0.0, FALSE), 0.0, 1e-6);
	EXPECT_NEAR(pGir->GetGiulWebCamber(30000.0, 0.0, TRUE), 0.0, 1e-6);
	EXPECT_DOUBLE_EQ(pGir->GetPyungubaeCenLine(25000.0, 0.0, kSquare), 0.0);
	EXPECT_DOUBLE_EQ(pGir->GetDisToCenterLineAct(25000.0, 500.0, kSquare), -1000.0);

	// The centre-line girder takes the planned profile itself.
	CPlateGirderApp* pCR = Girder(-1);
	EXPECT_NEAR(pCR->GetElevationPaveFlangeLeftOrRight(25000.0, 0.0, kSquare), 10250.0, 1e-6);
	EXPECT_NEAR(pCR->GetElevationPaveWeb(25000.0, 0.0, kSquare), 10250.0, 1e-6);
	EXPECT_NEAR(pCR->GetElevationFlange(25000.0, 0.0, kSquare, TRUE), 10250.0 - 340.0, 1e-6);

	// The level girder drops the road but keeps the real slab depth.
	pGir->SetEleLevel(1);
	EXPECT_NEAR(pGir->GetElevationFlange(25000.0, 0.0, kSquare, TRUE), -340.0, 1e-6);
	EXPECT_NEAR(pGir->GetElevationFlange(25000.0, 0.0, kSquare, FALSE), -2440.0, 1e-6);
	EXPECT_NEAR(pGir->GetThickSlabPave(25000.0, 0.0, kSquare), 340.0, 1e-6);
	EXPECT_EQ(pGir->GetEleLevel(), 1);
	EXPECT_DOUBLE_EQ(pGir->GetGiulJongDanOnlyLine(25000.0, 0.0, kSquare), 0.0);
	pCR->SetEleLevel(1);
	EXPECT_DOUBLE_EQ(pCR->GetElevationPaveFlangeLeftOrRight(25000.0, 0.0, kSquare), 0.0);
	EXPECT_DOUBLE_EQ(pCR->GetElevationPaveWeb(25000.0, 0.0, kSquare), 0.0);
}

TEST_F(CGirderFixture, NearlySquareSkewIsTakenAsSquare)
{
	SetRisingProfile(*m_pDM);
	CPlateGirderApp* pGir = Girder(-1);  // on the road centre
	const double eSquare = pGir->GetElevationPlanElOnCenLineAct(25000.0, 1000.0, kSquare);
	EXPECT_DOUBLE_EQ(eSquare, 10250.0);
	EXPECT_DOUBLE_EQ(pGir->GetStationCenLineForEl(25000.0, 1000.0, Deg(89.5)), 25000.0);
	EXPECT_DOUBLE_EQ(pGir->GetElevationPlanElOnCenLineAct(25000.0, 1000.0, Deg(89.5)), eSquare);
	EXPECT_DOUBLE_EQ(pGir->GetElevationPlanElOnCenLineAct(25000.0, 1000.0, Deg(90.5)), eSquare);
	EXPECT_DOUBLE_EQ(pGir->GetElevationPaveAct(25000.0, 1000.0, Deg(89.5)), pGir->GetElevationPaveAct(25000.0, 1000.0, kSquare));
	// 87.9 degrees shifts the station by 1,000 / tan(87.9) on a 1 % grade.
	const double dShift = 1000.0 / std::tan(87.9 * M_PI / 180.0);
	EXPECT_NEAR(std::fabs(pGir->GetStationCenLineForEl(25000.0, 1000.0, Deg(87.9)) - 25000.0), dShift, 1e-6);
	EXPECT_NEAR(std::fabs(pGir->GetElevationPlanElOnCenLineAct(25000.0, 1000.0, Deg(87.9)) - eSquare), dShift * 0.01, 1e-6);
}

TEST_F(CGirderFixture, LevelDistanceCountsOnlyLevelDeckSegments)
{
	CPlateGirderApp* pGir = Girder(1);  // 1,500 left of the road centre
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	EXPECT_DOUBLE_EQ(pGir->GetDisLevelAct(25000.0, 1500.0, kSquare), 0.0);
	EXPECT_DOUBLE_EQ(pGir->GetDisLevelAct(25000.0, -1500.0, kSquare), 0.0);
	EXPECT_DOUBLE_EQ(pGir->GetDisLevelAct(25000.0, 3500.0, kSquare), 0.0);
	// The middle segment, spanning the road centre, made level.
	pBridge->SetValueTypeHDan(1, 0, 1);
	const double o = pBridge->GetDisSlabLeftAct(25000.0) + pBridge->GetLengthHDanAct(25000.0, 0);
	ASSERT_LT(o, -3000.0);
	EXPECT_DOUBLE_EQ(pGir->GetDisLevelAct(25000.0, -1500.0, kSquare), 3000.0);
	EXPECT_DOUBLE_EQ(pGir->GetDisLevelAct(25000.0, 3500.0, kSquare), 2000.0);
	EXPECT_DOUBLE_EQ(pGir->GetDisLevelAct(25000.0, 1500.0, kSquare), 0.0);
}

// A level segment wholly left of the road centre counts for a point left of
// it only between the point and the segment's end; a point nearer the
// centre, or any point right of it, has no level part.
TEST_F(CGirderFixture, LevelDistanceLeftOfTheCentreCountsFromThePoint)
{
	CPlateGirderApp* pGir = Girder(1);  // 1,500 left of the road centre
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	pBridge->SetValueTypeHDan(0, 0, 1);
	const double L = pBridge->GetDisSlabLeftAct(25000.0);
	const double o = L + pBridge->GetLengthHDanAct(25000.0, 0);
	ASSERT_LT(L + 100.0, o);
	ASSERT_LT(o, -1500.0);
	// dDis from the girder: the point's distance from the road centre + 1,500.
	const double dInside = (L + o) / 2;
	EXPECT_DOUBLE_EQ(pGir->GetDisLevelAct(25000.0, dInside + 1500.0, kSquare), o - dInside);
	EXPECT_DOUBLE_EQ(pGir->GetDisLevelAct(25000.0, (o - 1500.0) / 2 + 1500.0, kSquare), 0.0);
	EXPECT_DOUBLE_EQ(pGir->GetDisLevelAct(25000.0, 3500.0, kSquare), 0.0);
}

TEST_F(CGirderFixture, CamberInterpolatesAndMirrorsAboutTheEndNodes)
{
	CPlateGirderApp* pGir = Girder(1);
	pGir->MakeCamber(0);
	EXPECT_DOUBLE_EQ(pGir->GetCamberByStation(30000.0, 2), 0.0);
	EXPECT_EQ(pGir->GetCamberNodeByStation(30000.0), 0);
	EXPECT_DOUBLE_EQ(pGir->GetMaxCamberInGirder(), 0.0);
	SetCamberNodes(pGir);
	const struct
	{
		double sta, value;
	} cases[] = {
		{30000.0, 20.0}, {50000.0, 25.0}, {40000.0, 30.0}, {60000.0, 20.0},
		{15000.0, 5.0},  // 2 * 10 - 15 (mirror of 25,000)
		{65000.0, 17.5},  // 2 * 20 - 22.5 (mirror of 55,000)
		// Mirrored onto the node at 40,000: reflected like its neighbours,
		// 2 * 10 - 30, so the camber line has no jump there.
		{0.0, -10.0},
		{1.0, 2.0 * 10.0 - (30.0 - 20.0 / 20000.0)},
		{-30000.0, 15.0},  // mirrored past the end: 2 * 20 - 25 (50,000)
	};
	for (const auto& c : cases)
		EXPECT_NEAR(pGir->GetCamberByStation(c.sta, 2), c.value, 1e-9) << c.sta;
	const struct
	{
		double sta;
		long node;
	} nodes[] = {{10000.0, 0}, {30000.0, 0}, {40000.0, 1}, {50000.0, 1}, {60000.0, 2}, {70000.0, 2}};
	for (const auto& n : nodes)
		EXPECT_EQ(pGir->GetCamberNodeByStation(n.sta), n.node) << n.sta;
	EXPECT_DOUBLE_EQ(pGir->GetMaxCamberInGirder(), 30.0);
}

TEST_F(CGirderFixture, ProfileCamberIsZeroOnStraightGradeAndAtSupports)
{
	SetRisingProfile(*m_pDM);
	CPlateGirderApp* pGir = Girder(1);
	SetCamberNodes(pGir);
	for (double s : {25000.0, 40000.0, 65000.0})
	{
		EXPECT_NEAR(pGir->GetCamberByStation(s, 0), 0.0, 1e-6) << s;
		EXPECT_NEAR(pGir->GetCamberByStation(s, 1), 0.0, 1e-6) << s;
	}
}

TEST_F(CGirderFixture, UserCamberTypesAndFabricationCamber)
{
	CPlateGirderApp* pGir = Girder(1);
	SetCamberNodes(pGir);
	auto totals = [&] {
		for (long i = 0; i < 3; ++i)
			for (long t : {5L, 6L, 7L})
				pGir->GetCamberByNode(i)->SetCamberByType(0, t, 0.0);
	};
	auto setType = [&](long nType, double d) {
		for (long i = 0; i < 3; ++i)
			pGir->GetCamberByNode(i)->SetCamberByType(0, nType, d);
	};
	totals();
	EXPECT_EQ(pGir->GetQtyCamberByUser(), 1);
	setType(3, 2.0);
	totals();
	EXPECT_EQ(pGir->GetQtyCamberByUser(), 2);
	// Type 5 all zero with type 6 in use still counts none.
	setType(2, -2.0);
	totals();
	EXPECT_EQ(pGir->GetQtyCamberByUser(), 0);

	setType(4, 6.0);
	totals();
	const double e = pGir->GetElevationFlange(30000.0, 0.0, kSquare, TRUE);
	EXPECT_NEAR(pGir->GetElevationFlangeCamber(30000.0, 0.0, kSquare, TRUE), e + 6.0, 1e-9);
	EXPECT_NEAR(pGir->GetGiulCamber(30000.0, 0.0, kSquare), 0.0, 1e-9);
	pGir->SetEleLevel(1);
	EXPECT_DOUBLE_EQ(pGir->GetElevationFlangeCamber(30000.0, 0.0, kSquare, TRUE), pGir->GetElevationFlange(30000.0, 0.0, kSquare, TRUE));
}

// The fabricated shape carries the shop camber: all the deflections that
// the girder takes from its own weight to the last dead load (plate girder
// type 5, turnover girder type 7), not a later stage's remainder.
TEST_F(CGirderFixture, FabricatedElevationsCarryTheShopCamber)
{
	CPlateGirderApp* pGir = Girder(1);
	const struct
	{
		long nBridgeType;
		double dShop;  // δ3 10 + 20 + 30 (+ 40 + 50 of the TU-only parts)
	} cases[] = {{0, 60.0}, {2, 150.0}};
	for (const auto& c : cases)
	{
		m_pDM->GetOwnGlobalOption()->SetDesignBridgeType(c.nBridgeType);
		const bool bTU = c.nBridgeType == 2;
		pGir->MakeCamber(0);
		pGir->MakeCamber(2);
		for (long i = 0; i < 2; ++i)
		{
			CCamber* pC = pGir->GetCamberByNode(i);
			pC->SetCamberStation(i == 0 ? 20000.0 : 40000.0);
			pC->SetCamberByType(c.nBridgeType, 2, 10.0);
			pC->SetCamberByType(c.nBridgeType, bTU ? 5 : 3, 20.0);
			pC->SetCamberByType(c.nBridgeType, bTU ? 6 : 4, 30.0);
			if (bTU)
			{
				pC->SetCamberByType(c.nBridgeType, 3, 40.0);
				pC->SetCamberByType(c.nBridgeType, 4, 50.0);
			}
			for (long t = bTU ? 7 : 5; t <= (bTU ? 10 : 8); ++t)
				pC->SetCamberByType(c.nBridgeType, t, 0.0);
		}
		const double e = pGir->GetElevationFlange(30000.0, 0.0, kSquare, TRUE);
		EXPECT_NEAR(pGir->GetElevationFlangeCamber(30000.0, 0.0, kSquare, TRUE), e + c.dShop, 1e-9) << c.nBridgeType;
		EXPECT_NEAR(pGir->GetGiulCamber(30000.0, 0.0, kSquare), 0.0, 1e-9) << c.nBridgeType;
	}
}

TEST_F(CGirderFixture, ProfileCamberIsTheCurveBelowTheSupportChord)
{
	// Grade 1 % then level, rounded by a 40,000 vertical curve from 40,000
	// to 80,000: the curve lies x^2 * 0.01 / 80,000 below the grade lines.
	CLineInfoApp* pLine = m_pDM->GetLineInfoApp();
	pLine->SetQtyJong(3);
	const double vip[3][3] = {{0.0, 10000.0, 0.0}, {60000.0, 10600.0, 40000.0}, {200000.0, 10600.0, 0.0}};
	for (long i = 0; i < 3; ++i)
	{
		pLine->SetStationJong(i, vip[i][0]);
		pLine->SetElevationJong(i, vip[i][1]);
		pLine->SetLengthJong(i, vip[i][2]);
	}
	CPlateGirderApp* pGir = Girder(1);
	SetCamberNodes(pGir);
	// Span 40,000 to 80,000: profile 10,400 and 10,600 at the supports.
	EXPECT_NEAR(pGir->GetCamberByStation(40000.0, 0), 0.0, 1e-6);
	EXPECT_NEAR(pGir->GetCamberByStation(60000.0, 0), 10550.0 - 10500.0, 1e-6);
	// 65,000 mirrors to 55,000: 2 * 50 - (10,521.875 - 10,475).
	EXPECT_NEAR(pGir->GetCamberByStation(65000.0, 0), 53.125, 1e-6);
}

TEST_F(CGirderFixture, GirderTopAtABearingAndGradeAtTheShoe)
{
	SetRisingProfile(*m_pDM);
	CPlateGirderApp* pGir = Girder(1);
	CPlateBasicIndex* pBx = BxAt(1, 40000.0);
	// Slab 340 over the flange less the pavement 80.
	EXPECT_NEAR(pGir->GetThickSlab(pBx, 0.0), 260.0, 1e-6);
	// Planned elevation 10,400 at the pier less slab and pavement; the deck
	// has no cross slope.
	EXPECT_NEAR(pGir->GetElevationGirderForReal(pBx, 1, 1), 10400.0 - 340.0, 1e-6);
	EXPECT_NEAR(pGir->GetGiulJongDanShoe(pBx), 0.01, 1e-9);
	EXPECT_EQ(pGir->GetElevationGirderForReal(nullptr, 1, 1), 0.0);
	EXPECT_EQ(pGir->GetGiulJongDanShoe(nullptr), 0.0);
	// The support with the lowest girder top on a rising road is the first.
	EXPECT_EQ(pGir->GetNumberJijumMinGirderEL(), 0);
}

// On a skewed support line the girder's own point (lateral distance 0) is
// where it is whatever the skew: its profile station, profile elevation and
// camber are those of its own station, and a point beside it lies at the
// alignment station of its normal projection, as on an extended line.
TEST_F(CSkewGirderFixture, SkewedPointsTakeTheStationOfTheirOwnPlace)
{
	SetRisingProfile(*m_pDM);
	CPlateGirderApp* pGir = Girder(1);
	ASSERT_NE(pGir->m_dGirderCenter, 0.0);
	SetCamberNodes(pGir);
	for (long i = 0; i < 3; ++i)
		pGir->GetCamberByNode(i)->SetCamberByType(0, 5, 10.0 * (i + 1));
	const CDPoint vSkew = Deg(60.0);
	const CLineInfo* pLine = m_pDM->GetLineInfoApp();
	for (double dSta : {30000.0, 50000.0})
	{
		SCOPED_TRACE(dSta);
		EXPECT_NEAR(pGir->GetStationCenterLine(dSta, 0.0, vSkew), dSta, 1e-6);
		EXPECT_NEAR(pGir->GetElevationPlanElOnCenLineAct(dSta, 0.0, vSkew), 10000.0 + dSta * 0.01, 1e-6);
		EXPECT_NEAR(pGir->GetElevationFlangeCamber(dSta, 0.0, vSkew, TRUE),
		            pGir->GetElevationFlangeCamber(dSta, 0.0, kSquare, TRUE), 1e-9);
		EXPECT_NEAR(pGir->GetGiulCamber(dSta, 0.0, vSkew), pGir->GetGiulCamber(dSta, 0.0, kSquare), 1e-9);
		// 800 beside the girder along the skew line.
		double sNormal = 0.0;
		ASSERT_TRUE(pLine->GetStationMatchVerticalByXy(pGir->GetXyGirderDis(dSta, 800.0, vSkew), sNormal));
		EXPECT_NEAR(std::fabs(sNormal - dSta), 800.0 / std::tan(60.0 * M_PI / 180.0), 1e-6);
		EXPECT_NEAR(pGir->GetStationCenterLine(dSta, 800.0, vSkew), sNormal, 1e-6);
	}
}
