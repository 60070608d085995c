// The drawing tests' bridge holds what its header promises.
#include "VelmoDBDraw/tests/PlanFixture.h"

#include <Trasso/LineInfoApp.h>

using velmo_test::CPlanFixture;
using velmo_test::PlanLine;
using velmo_test::PlanOptions;

TEST_F(CPlanFixture, TheUpperFlangeWidensAndNarrowsAtItsFactoryJoints)
{
	CPlateGirderApp* pGir = Girder(0);
	struct Case
	{
		double dSta;
		BOOL bNext;
		double dWidth;
	};
	const Case cases[] = {{30000.0, TRUE, 400.0},  {45000.0, FALSE, 400.0}, {45000.0, TRUE, 500.0},
	                      {50000.0, TRUE, 500.0},  {55000.0, FALSE, 500.0}, {55000.0, TRUE, 400.0},
	                      {60000.0, TRUE, 400.0}};
	for (const Case& c : cases)
		EXPECT_DOUBLE_EQ(pGir->GetWidthOnStation(c.dSta, TRUE, c.bNext), c.dWidth) << c.dSta << " " << c.bNext;
	EXPECT_DOUBLE_EQ(pGir->GetWidthOnStation(50000.0, FALSE, TRUE), 500.0);
	EXPECT_DOUBLE_EQ(pGir->GetThickFactByStation(50000.0, 2, FALSE), 12.0);
	EXPECT_DOUBLE_EQ(pGir->GetWidthFlangeUpper(BxAt(0, 60000.0)), 400.0);
}

TEST_F(CPlanFixture, StiffenersPavementCamberAndSlabEdges)
{
	long n = 0;
	CPlateBxFinder f(Girder(1));
	for (CPlateBasicIndex* p = f.GetBxFirst(BX_VSTIFF); p; p = f.GetBxNext())
	{
		ASSERT_NE(p->GetSection(), nullptr);
		EXPECT_NE(p->GetSection()->GetVStiff(), nullptr);
		++n;
	}
	EXPECT_EQ(n, 7);
	EXPECT_DOUBLE_EQ(Bridge()->GetThickPave(), 80.0);
	EXPECT_DOUBLE_EQ(Girder(2)->GetMaxCamberInGirder(), 50.0);
	EXPECT_EQ(Girder(2)->GetQtyNodeCamber(), 11);
	EXPECT_FALSE(Bridge()->IsTUGir());
	EXPECT_NE(Bridge()->GetGuardWall(0), nullptr);
	EXPECT_NE(Bridge()->GetGuardWall(1), nullptr);
	EXPECT_NE(BxAt(0, 25000.0)->GetSection()->GetCrossBeam(), nullptr);
}

TEST_F(CPlanFixture, TheVariantsBuild)
{
	Make(PlanOptions{90.0, true, PlanLine::Straight, false});
	EXPECT_TRUE(Bridge()->IsTUGir());
	EXPECT_DOUBLE_EQ(Bridge()->m_dWidthBindConc, 1600.0);
	EXPECT_DOUBLE_EQ(Girder(0)->GetMaxCamberInGirder(), 50.0);

	Make(PlanOptions{90.0, false, PlanLine::Straight, true});
	EXPECT_DOUBLE_EQ(Bridge()->GetLengthBridge(), 10500.0);

	Make(PlanOptions{90.0, false, PlanLine::Circle, false});
	EXPECT_EQ(DM()->GetLineInfoApp()->GetQtyIp(), 1);
	// On the arc the girder line bends: its chord mid-point lies off the chord.
	const CDPoint a = Girder(0)->GetXyGirderDis(10000.0), b = Girder(0)->GetXyGirderDis(110000.0);
	const CDPoint m = Girder(0)->GetXyGirderDis(60000.0);
	EXPECT_GT(std::fabs((b - a).x * (m - a).y - (b - a).y * (m - a).x), 1.0);

	Make(PlanOptions{90.0, false, PlanLine::TwoIp, false});
	EXPECT_EQ(DM()->GetLineInfoApp()->GetQtyIp(), 2);

	Make(PlanOptions{90.0, false, PlanLine::North, false});
	EXPECT_NEAR(Girder(-1)->GetXyGirderDis(20000.0).y, 20000.0, 1e-6);
	Make(PlanOptions{90.0, false, PlanLine::South, false});
	EXPECT_NEAR(Girder(-1)->GetXyGirderDis(20000.0).y, -20000.0, 1e-6);
}
