// End positions of girders that lie on their own alignment lines: the
// simple skew end line and the broken end line (along the support skew to
// the break point, then square to the outer girder's line).

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>

#include <cmath>

using namespace velmo_test;

namespace
{
// Girders 0 and 1 on straight lines of their own, parallel to the road at
// the girders' offsets, with their stations along x like the road's.
class CExtLineFixture : public CSkewGirderFixture
{
protected:
	void SetUp() override
	{
		CSkewGirderFixture::SetUp();
		CLineInfoApp* pApp = DM()->GetLineInfoApp();
		pApp->MakeLineInfo(1, 3);
		for (long g = 0; g < 2; ++g)
		{
			CLineInfo* pLine = pApp->GetLine(g + 1);
			const CDPoint p = pApp->GetXyLineDis(0.0, kFixtureGirderOffset[g]);
			pLine->SetXyBp(p);
			pLine->SetXyEp(p + CDPoint(200000.0, 0.0));
			pLine->SetStationBpLine(0.0);
		}
		CString sMsg;
		ASSERT_TRUE(pApp->SetDataIp(sMsg)) << sMsg.GetString();
		for (long g = 0; g < 2; ++g)
		{
			Girder(g)->SetLine(pApp->GetLine(g + 1));
			Girder(g)->m_dGirderCenter = 0.0;
			ASSERT_TRUE(Girder(g)->IsExtLineGirder());
		}
	}
	void SetBreak(double d)
	{
		for (double& v : Bridge()->m_dValueC2)
			v = d;
	}
	CDPoint RoadPoint(double dSta, double dDis) { return DM()->GetLineInfoApp()->GetXyLineDis(dSta, dDis); }
};
}  // namespace

TEST_F(CExtLineFixture, SimpleEndLineFollowsTheSupportSkew)
{
	// Support 0 at 60 degrees through the bridge start 9,700: a girder
	// line 4,500 (1,500) to the left is met 4,500 / tan 60 further on.
	SetBreak(0.0);
	const double t = std::tan(60.0 * M_PI / 180.0);
	EXPECT_NEAR(Girder(0)->GetSSS(OFF_STT_BRIDGE), 9700.0 + 4500.0 / t, 1e-6);
	EXPECT_NEAR(Girder(1)->GetSSS(OFF_STT_BRIDGE), 9700.0 + 1500.0 / t, 1e-6);
	const CDPoint a = Girder(0)->GetAAA(OFF_STT_BRIDGE);
	EXPECT_NEAR(a.x, 0.5, 1e-9);
	EXPECT_NEAR(a.y, std::sqrt(3.0) / 2.0, 1e-9);
}

TEST_F(CExtLineFixture, BrokenEndLineTurnsSquareAtTheBreakPoint)
{
	// The end line runs 3,000 along the skew to the left (to x = 9,700 +
	// 3,000 cos 60 = 11,200, 2,598 from the road) and then square to the
	// first girder's line.
	SetBreak(-3000.0);
	const double t = std::tan(60.0 * M_PI / 180.0);
	EXPECT_NEAR(Girder(0)->GetSSS(OFF_STT_BRIDGE), 11200.0, 1e-6);
	EXPECT_EQ(Girder(0)->GetAAA(OFF_STT_BRIDGE), CDPoint(0.0, 1.0));
	// A girder inside the break point still ends on the skew part.
	EXPECT_NEAR(Girder(1)->GetSSS(OFF_STT_BRIDGE), 9700.0 + 1500.0 / t, 1e-6);
	const CDPoint a = Girder(1)->GetAAA(OFF_STT_BRIDGE);
	EXPECT_NEAR(a.x, 0.5, 1e-9);
	// Girders on the road's own line keep the support line.
	EXPECT_NEAR(Girder(2)->GetSSS(OFF_STT_BRIDGE), 9700.0 - 1500.0 / t, 1e-6);
	// The slab end (transported) moves with the break point along the road.
	EXPECT_NEAR(Girder(0)->GetSSS(OFF_STT_SLAB), 11200.0 + 50.0, 1e-3);
}
