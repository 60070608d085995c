// The radius, curvature-change and skew-point queries the deck spacing reads.

#include "AlignmentFixtures.h"

#include <Trasso/LineInfo.h>
#include <Trasso/LineSplit.h>

#include <gtest/gtest.h>

namespace
{
using namespace trasso_test;

void LayOut(CLineInfo& line)
{
	CString sMsg;
	ASSERT_TRUE(line.SetDataIp(sMsg)) << sMsg.GetString();
}

TEST(LineCurveQuery, RadiusOnTangentArcAndTransition)
{
	CLineInfo circle;
	MakeCircle(circle);
	LayOut(circle);
	const CLineSplit* pArc = circle.GetLineSplitByIp(0);
	ASSERT_NE(pArc, nullptr);
	const double bc = pArc->GetStationBc(), ec = pArc->GetStationEc();
	EXPECT_EQ(circle.GetRadius_LineInfo(bc - 1000.0), 0.0);
	// A left turn: negative, so that R - d is the radius of the parallel.
	EXPECT_NEAR(circle.GetRadius_LineInfo((bc + ec) / 2.0), -CircleCase::R, 1e-6);
	EXPECT_EQ(circle.GetRadius_LineInfo(ec + 1000.0), 0.0);

	CLineInfo spiral;
	MakeSpiral(spiral);
	LayOut(spiral);
	const CLineSplit* pSp = spiral.GetLineSplitByIp(0);
	ASSERT_NE(pSp, nullptr);
	const double btc = pSp->GetStationBtc();
	// Right turn; on the entry transition R = A^2 / u.
	EXPECT_NEAR(spiral.GetRadius_LineInfo(btc + 75000.0), SpiralCase::A * SpiralCase::A / 75000.0, 1e-3);
	EXPECT_NEAR(spiral.GetRadius_LineInfo((pSp->GetStationBc() + pSp->GetStationEc()) / 2.0), SpiralCase::R, 1e-3);
}

TEST(LineCurveQuery, StationsWhereTheCurvatureChanges)
{
	CLineInfo spiral;
	MakeSpiral(spiral);
	LayOut(spiral);
	const CLineSplit* p = spiral.GetLineSplitByIp(0);
	const double btc = p->GetStationBtc(), bc = p->GetStationBc(), ec = p->GetStationEc(), etc = p->GetStationEtc();
	CDoubleArray out;
	out.Add(-1.0);
	spiral.GetStationArrAtChgCurve(out, btc - 10.0, etc + 10.0);
	ASSERT_EQ(out.GetSize(), 4);
	EXPECT_NEAR(out[0], btc, 1e-6);
	EXPECT_NEAR(out[1], bc, 1e-6);
	EXPECT_NEAR(out[2], ec, 1e-6);
	EXPECT_NEAR(out[3], etc, 1e-6);
	// Strictly between: the ends themselves are left out; order of the
	// arguments does not matter.
	spiral.GetStationArrAtChgCurve(out, etc, btc);
	ASSERT_EQ(out.GetSize(), 2);
	EXPECT_NEAR(out[0], bc, 1e-6);
	CLineInfo straight;
	MakeStraight(straight);
	LayOut(straight);
	straight.GetStationArrAtChgCurve(out, 0.0, 200000.0);
	EXPECT_EQ(out.GetSize(), 0);
}

TEST(LineCurveQuery, PointAlongASkewLine)
{
	CLineInfo straight;
	MakeStraight(straight);
	LayOut(straight);
	struct Case
	{
		double sta, dist, base;
		CDPoint ang, want;
	} cases[] = {
	    {11000.0, 500.0, 0.0, {0, 1}, {10000.0, -500.0}},    // square, right of an eastward road is south
	    {11000.0, -500.0, 0.0, {0, 1}, {10000.0, 500.0}},
	    {11000.0, 1000.0, 200.0, {0, 1}, {10000.0, -1200.0}},
	    {11000.0, 1000.0, 0.0, {0.5, std::sqrt(3.0) / 2.0}, {10000.0 - 500.0, -866.0254037844386}},
	};
	for (const Case& c : cases)
	{
		const CDPoint p = straight.GetXyLineDisByAng(c.sta, c.dist, c.ang, c.base);
		EXPECT_NEAR(p.x, c.want.x, 1e-6) << c.dist;
		EXPECT_NEAR(p.y, c.want.y, 1e-6) << c.dist;
	}
}

}  // namespace
