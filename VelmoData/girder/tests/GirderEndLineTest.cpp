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

TEST_F(CExtLineFixture, PierLinesCrossTheGirdersOwnLinesAtTheSupportSkew)
{
	// A 60-degree pier line through the road's support station meets a
	// parallel girder line 4,500 (1,500) to the left 4,500 / tan 60 further
	// on, at the same skew.
	const double t = std::tan(60.0 * M_PI / 180.0);
	for (long j = 1; j < kFixtureSpans; ++j)
	{
		const double c = Girder(-1)->GetStationOnJijum(j);
		EXPECT_NEAR(Girder(0)->GetStationOnJijum(j), c + 4500.0 / t, 1e-6) << j;
		EXPECT_NEAR(Girder(1)->GetStationOnJijum(j), c + 1500.0 / t, 1e-6) << j;
		for (long g : {0L, 1L})
		{
			const CDPoint a = Girder(g)->GetAngleOnJijum(j);
			EXPECT_NEAR(a.x, 0.5, 1e-9) << g << " " << j;
			EXPECT_NEAR(a.y, std::sqrt(3.0) / 2.0, 1e-9) << g << " " << j;
		}
	}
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

// Each of the three end lines can be asked for on its own, from the
// bridge start 9,700 with the 60-degree support skew: the road's line for
// a girder on the alignment, the skew line to a girder's own line, and the
// line broken 3,000 along the skew (11,200) and then square to the first
// girder.
TEST_F(CExtLineFixture, EachEndLineAnswersFromTheReferenceStation)
{
	const double t = std::tan(60.0 * M_PI / 180.0);
	const CDPoint vSkew(0.5, std::sqrt(3.0) / 2.0);
	struct Case
	{
		long g;
		int nMethod;  // 0 ordinary, 1 simple own line, 2 broken at -3,000
		double dDis;
		double dSta;
		CDPoint vAng;
	};
	const Case kCases[] = {
	    {2, 0, 0.0, 9700.0 - 1500.0 / t, vSkew},
	    {2, 0, 250.0, 9950.0 - 1500.0 / t, vSkew},
	    {0, 1, 0.0, 9700.0 + 4500.0 / t, vSkew},
	    {1, 1, 250.0, 9950.0 + 1500.0 / t, vSkew},
	    {0, 2, 0.0, 11200.0, CDPoint(0.0, 1.0)},
	    {0, 2, 250.0, 11450.0, CDPoint(0.0, 1.0)},
	};
	for (const Case& c : kCases)
	{
		const CPlateGirderApp* pGir = Girder(c.g);
		double dSta = 0.0;
		CDPoint v;
		switch (c.nMethod)
		{
		case 0:
			dSta = pGir->GetSssDisOrdinaryLine(9700.0, vSkew, FALSE, c.dDis);
			v = pGir->GetAaaDisOrdinaryLine(9700.0, vSkew, FALSE, c.dDis);
			break;
		case 1:
			dSta = pGir->GetSssDisExtLineSymple(9700.0, vSkew, FALSE, c.dDis);
			v = pGir->GetAaaDisExtLineSymple(9700.0, vSkew, FALSE, c.dDis);
			break;
		default:
			dSta = pGir->GetSssDisExtLine(9700.0, vSkew, FALSE, c.dDis, -3000.0);
			v = pGir->GetAaaDisExtLine(9700.0, vSkew, FALSE, c.dDis, -3000.0);
			break;
		}
		EXPECT_NEAR(dSta, c.dSta, 1e-6) << c.g << " " << c.nMethod << " " << c.dDis;
		EXPECT_NEAR(v.x, c.vAng.x, 1e-9) << c.g << " " << c.nMethod << " " << c.dDis;
		EXPECT_NEAR(v.y, c.vAng.y, 1e-9) << c.g << " " << c.nMethod << " " << c.dDis;
	}
	// The common worker picks the girder's line: here the simple one.
	SetBreak(0.0);
	EXPECT_NEAR(Girder(0)->GetSssDis(TRUE, FALSE, 0.0, -1), Girder(0)->GetSssDisExtLineSymple(9700.0, vSkew, FALSE, 0.0), 1e-9);
}

TEST_F(CExtLineFixture, DistanceToTheNextGirderAtABxWithoutACrossBeam)
{
	// The first girder's line opens away from the second one by 1 in 100;
	// the splice at 70,000 has no cross beam.  The distance is the one
	// across from the splice, not at the neighbour's last cross beam.
	CLineInfoApp* pApp = DM()->GetLineInfoApp();
	CLineInfo* pLine = pApp->GetLine(1);
	const CDPoint p0 = pApp->GetXyLineDis(0.0, kFixtureGirderOffset[0]);
	const CDPoint p1 = pApp->GetXyLineDis(0.0, kFixtureGirderOffset[1]);
	const CDPoint dir = pApp->GetXyLineDis(1000.0, 0.0) - pApp->GetXyLineDis(0.0, 0.0);
	const CDPoint u = dir / dir.GetLength();
	const CDPoint n(-u.y, u.x);  // towards the first girder
	const double k = 0.01;
	pLine->SetXyEp(p0 + (u + n * k) * 200000.0);
	CString sMsg;
	ASSERT_TRUE(pApp->SetDataIp(sMsg)) << sMsg.GetString();
	Girder(0)->SetBxPosMatchCross();
	CPlateBasicIndex* pSplice = Girder(0)->GetBxByStation(70000.0, BX_SPLICE);
	ASSERT_NE(pSplice, nullptr);
	ASSERT_FALSE(pSplice->IsState(BX_CROSSBEAM_VBRACING));
	// The second girder's point at 70,000, measured square from the first
	// girder's line.
	const CDPoint q = p1 + u * 70000.0;
	const CDPoint v = (u + n * k) / std::sqrt(1.0 + k * k);
	const CDPoint w = q - p0;
	const double dExpect = std::fabs(w.x * v.y - w.y * v.x);
	EXPECT_NEAR(Girder(0)->GetDisGirderToGirder(pSplice), dExpect, 1.0);
}

// A girder on a line of its own measures its points from the road centre
// through the road's normal, and takes no pavement height of the bridge's
// deck: its levels are its own line's.
TEST_F(CExtLineFixture, OwnLineGirderMeasuresFromTheRoadCentre)
{
	const CDPoint vSquare(0.0, 1.0);
	const CDPoint vNear(std::cos(89.5 * M_PI / 180.0), std::sin(89.5 * M_PI / 180.0));
	for (long g = 0; g < 2; ++g)
	{
		SCOPED_TRACE(g);
		const CPlateGirderApp* pGir = Girder(g);
		const double dSta = 30000.0;
		EXPECT_NEAR(pGir->GetDisToCenterLineAct(dSta, 0.0, vSquare), kFixtureGirderOffset[g], 1e-6);
		EXPECT_NEAR(pGir->GetDisToCenterLineAct(dSta, 400.0, vSquare), kFixtureGirderOffset[g] + 400.0, 1e-6);
		EXPECT_NEAR(pGir->GetStationCenterLine(dSta, 400.0, vSquare), dSta, 1e-6);
		// Nearly square is square for the spreadsheet's distance and for
		// the elevation's station.
		EXPECT_NEAR(pGir->GetDisToCenterLineForExcel(dSta, 400.0, vNear), kFixtureGirderOffset[g] + 400.0, 1e-6);
		EXPECT_NEAR(pGir->GetStationCenLineForEl(dSta, 400.0, vNear), dSta, 1e-6);
		EXPECT_EQ(pGir->GetElevationPaveWeb(dSta, 0.0, vSquare), 0.0);
		EXPECT_EQ(pGir->GetElevationPaveFlangeLeftOrRight(dSta, 0.0, vSquare), 0.0);
	}
}

namespace
{
// The sample bridge on a left-hand circular curve: a 1,000 straight from
// the road's BP (station 0), then radius 100,000 turning 90 degrees, so the
// whole bridge lies on the arc.  Girders 0 and 1 lie on concentric lines of
// their own (radii 95,500 and 98,500, the same 1,000 straight, stations from
// their own BP).  Positions are checked with plain circle geometry: a
// station s of a line of radius r lies at the angle (s - 1,000) / r about
// the centre (0, R).
constexpr double kCurveR = 100000.0;
constexpr double kCurveTurn = M_PI / 2.0;
constexpr double kLeadIn = 1000.0;

void LayCircle(CLineInfo* pLine, double dR, double dLeadIn = kLeadIn)
{
	const double dT = dR * std::tan(kCurveTurn / 2.0);
	const CDPoint bp(-dLeadIn, kCurveR - dR);
	const CDPoint ip = bp + CDPoint(dLeadIn + dT, 0.0);
	pLine->SetXyBp(bp);
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, ip);
	pLine->SetRadiusIp(0, dR);
	pLine->SetXyEp(ip + CDPoint(std::cos(kCurveTurn), std::sin(kCurveTurn)) * (dT + 20000.0));
	pLine->SetStationBpLine(0.0);
}

class CCurvedExtLineFixture : public CSkewGirderFixture
{
protected:
	void SetUp() override
	{
		CSkewGirderFixture::SetUp();
		CLineInfoApp* pApp = DM()->GetLineInfoApp();
		LayCircle(pApp, kCurveR);
		pApp->MakeLineInfo(1, 3);
		for (long g = 0; g < 2; ++g)
			LayCircle(pApp->GetLine(g + 1), kCurveR + kFixtureGirderOffset[g]);
		CString sMsg;
		ASSERT_TRUE(pApp->SetDataIp(sMsg)) << sMsg.GetString();
		for (long g = 0; g < 2; ++g)
		{
			Girder(g)->SetLine(pApp->GetLine(g + 1));
			Girder(g)->m_dGirderCenter = 0.0;
			ASSERT_TRUE(Girder(g)->IsExtLineGirder());
		}
		for (double& v : Bridge()->m_dValueC2)
			v = -3000.0;
	}
	static CDPoint Centre() { return CDPoint(0.0, kCurveR); }
	static CDPoint Dir(double a) { return CDPoint(std::cos(a), std::sin(a)); }
	// Point of the arc of radius r at the turned angle phi.
	static CDPoint OnArc(double r, double phi) { return Centre() + CDPoint(std::sin(phi), -std::cos(phi)) * r; }
	// Turned angle of a plan point about the centre.
	static double PhiOf(CDPoint p) { return std::atan2(p.x - Centre().x, Centre().y - p.y); }
	// First crossing of the ray p + t d (t > 0) with the circle of radius r.
	static CDPoint RayCircle(CDPoint p, CDPoint d, double r)
	{
		const CDPoint q = p - Centre();
		const double b = q.x * d.x + q.y * d.y, c = q.x * q.x + q.y * q.y - r * r;
		const double disc = std::sqrt(b * b - c);
		const double t = -b - disc > 0.0 ? -b - disc : -b + disc;
		return p + d * t;
	}
};
}  // namespace

TEST_F(CCurvedExtLineFixture, BrokenEndLineOnACircularRoad)
{
	const double a60 = M_PI / 3.0;
	const double phi0 = (9700.0 - kLeadIn) / kCurveR;
	// Break point: 3,000 along the 60-degree skew from the bridge start,
	// to the left (the inside of the curve).
	const CDPoint p1 = OnArc(kCurveR, phi0);
	const CDPoint P0 = p1 + Dir(phi0 + a60) * 3000.0;
	const double phiP0 = PhiOf(P0);
	ASSERT_LT((P0 - Centre()).GetLength(), kCurveR - 1500.0);
	// The first girder is the reference: its end is the foot of the break
	// point (on a concentric arc the radius through it), square to its line.
	EXPECT_NEAR(Girder(0)->GetSSS(OFF_STT_BRIDGE), kLeadIn + 95500.0 * phiP0, 1e-4);
	const CDPoint a0 = Girder(0)->GetAAA(OFF_STT_BRIDGE);
	EXPECT_EQ(a0, CDPoint(0.0, 1.0));
	// The square leg from the break point is the radius, so the broken line
	// turns at the break point itself; the second girder (inside the break
	// point) is met by the skew leg.
	const CDPoint e1 = RayCircle(p1, Dir(phi0 + a60), 98500.0);
	const double phi1 = PhiOf(e1);
	EXPECT_NEAR(Girder(1)->GetSSS(OFF_STT_BRIDGE), kLeadIn + 98500.0 * phi1, 1e-4);
	const CDPoint a1 = Girder(1)->GetAAA(OFF_STT_BRIDGE);
	EXPECT_NEAR(a1.x, std::cos(phi0 + a60 - phi1), 1e-9);
	EXPECT_NEAR(a1.y, std::sin(phi0 + a60 - phi1), 1e-9);
	// The slab end (transported 50 along the road) keeps the plan direction
	// of the skew leg.
	const CDPoint p1s = OnArc(kCurveR, (9700.0 + 50.0 - kLeadIn) / kCurveR);
	const CDPoint e1s = RayCircle(p1s, Dir(phi0 + a60), 98500.0);
	EXPECT_NEAR(Girder(1)->GetSSS(OFF_STT_SLAB), kLeadIn + 98500.0 * PhiOf(e1s), 1e-4);
	// A girder on the road itself keeps the plain skew line: 1,500 to the
	// right is the outside of the curve, backwards along the skew.
	const CDPoint e2 = RayCircle(p1, Dir(phi0 + a60) * -1.0, kCurveR + 1500.0);
	EXPECT_NEAR(Girder(2)->GetSSS(OFF_STT_BRIDGE), kLeadIn + kCurveR * PhiOf(e2), 1e-4);
	// The bridge end (110,310: J2 + S2 + G2 past the last support) breaks
	// the same way, 3,000 to the left along its own skew.
	const double phiE = (110310.0 - kLeadIn) / kCurveR;
	const CDPoint pE = OnArc(kCurveR, phiE);
	const CDPoint P0e = pE + Dir(phiE + a60) * 3000.0;
	EXPECT_NEAR(Girder(0)->GetSSS(OFF_END_BRIDGE), kLeadIn + 95500.0 * PhiOf(P0e), 1e-4);
	const CDPoint e1e = RayCircle(pE, Dir(phiE + a60), 98500.0);
	EXPECT_NEAR(Girder(1)->GetSSS(OFF_END_BRIDGE), kLeadIn + 98500.0 * PhiOf(e1e), 1e-4);
}

namespace
{
// The road runs straight up to station 9,850 and turns left on the radius
// 100,000 from there: the bridge start (9,700) lies on the straight, the
// first support (10,000) on the arc.  Every girder lies on the road.
constexpr double kStraightTo = 9850.0;

class CCurveStartFixture : public CSkewGirderFixture
{
protected:
	void SetUp() override
	{
		CSkewGirderFixture::SetUp();
		CLineInfoApp* pApp = DM()->GetLineInfoApp();
		LayCircle(pApp, kCurveR, kStraightTo);
		CString sMsg;
		ASSERT_TRUE(pApp->SetDataIp(sMsg)) << sMsg.GetString();
	}
};
}  // namespace

TEST_F(CCurveStartFixture, EndLineAngleIsTakenWhereTheEndLineMeetsTheGirder)
{
	// The bearing line leaves the road at the support, on the arc, and meets
	// the outer girder (4,500 to the right) back on the straight.  Without
	// the offset flag it keeps the 60-degree support skew to the road at its
	// own station; with it, it runs parallel to the bridge end line.  Its
	// angle to the girder is the one where it meets the girder.
	const double a60 = M_PI / 3.0;
	const double phiS = (10000.0 - kStraightTo) / kCurveR;
	const CDPoint p(kCurveR * std::sin(phiS), kCurveR * (1.0 - std::cos(phiS)));
	for (int nFlag : {0, 1})
	{
		SCOPED_TRACE(nFlag);
		Bridge()->SetOffsetStt(nFlag);
		const double dPlan = (nFlag ? 0.0 : phiS) + a60;
		// Backwards along the bearing line to the girder's straight y = -4,500.
		const CDPoint d(-std::cos(dPlan), -std::sin(dPlan));
		const CDPoint e = p + d * ((-4500.0 - p.y) / d.y);
		ASSERT_LT(e.x, 0.0);
		EXPECT_NEAR(Girder(3)->GetSSS(OFF_STT_SHOE), kStraightTo + e.x, 1e-4);
		const CDPoint a = Girder(3)->GetAAA(OFF_STT_SHOE);
		EXPECT_NEAR(a.x, std::cos(dPlan), 1e-9);
		EXPECT_NEAR(a.y, std::sin(dPlan), 1e-9);
		const CDPoint j = Girder(3)->GetAngleOnJijum(0);
		EXPECT_NEAR(j.x, std::cos(dPlan), 1e-9);
	}
}
