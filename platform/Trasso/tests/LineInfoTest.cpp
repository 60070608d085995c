// Horizontal alignment: layout against closed forms, offsets, point-to-
// station inversion and the skew-line queries.

#include "AlignmentFixtures.h"

#include <Trasso/ClothoidMath.h>
#include <Trasso/LineSplit.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace trasso_test;

namespace {

constexpr double kMm001 = 0.01;  // required accuracy of the layout (mm)

void ExpectPoint(const CDPoint& a, const CDPoint& b, double tol, const char* what = "")
{
	EXPECT_NEAR(a.x, b.x, tol) << what;
	EXPECT_NEAR(a.y, b.y, tol) << what;
}

CLineInfo& LaidOut(CLineInfo& line)
{
	CString msg;
	EXPECT_TRUE(line.SetDataIp(msg)) << msg.GetString();
	return line;
}

TEST(LineInfoStraight, PointsOffsetsAndExtensions)
{
	CLineInfo line;
	MakeStraight(line);
	LaidOut(line);
	EXPECT_DOUBLE_EQ(line.GetStationEpLine(), 101000.0);
	ExpectPoint(line.GetXyLine(6000.0), CDPoint(5000.0, 0.0), 1e-12);
	ExpectPoint(line.GetAngleAzimuth(6000.0), CDPoint(1.0, 0.0), 0.0);
	// Heading east, left is north: a negative (left) distance goes north.
	ExpectPoint(line.GetXyLineDis(6000.0, -3000.0), CDPoint(5000.0, 3000.0), 1e-12);
	ExpectPoint(line.GetXyLineDis(6000.0, 3000.0), CDPoint(5000.0, -3000.0), 1e-12);
	// Beyond BP and EP the straight goes on.
	ExpectPoint(line.GetXyLine(0.0), CDPoint(-1000.0, 0.0), 1e-12);
	ExpectPoint(line.GetXyLine(111000.0), CDPoint(110000.0, 0.0), 1e-12);
	EXPECT_EQ(line.GetTypeLine(50000.0), LINE_TYPE_STRAIGHT);
	EXPECT_EQ(line.GetRadiusMin(0.0, 200000.0), 0.0);
	EXPECT_EQ(line.GetStationByPointLineInfo(5000.0, LINE_POINT_BTC), CLineInfo::kNoStation);

	double sta = -1.0;
	ASSERT_TRUE(line.GetStationMatchVerticalByXy(CDPoint(5000.0, 777.0), sta));
	EXPECT_DOUBLE_EQ(sta, 6000.0);
	EXPECT_DOUBLE_EQ(line.GetDisMatchVerticalByXy(CDPoint(5000.0, 777.0)), -777.0);
	// No foot between BP and EP: not found, the station untouched; the
	// distance is still measured from the extension.
	sta = -1.0;
	EXPECT_FALSE(line.GetStationMatchVerticalByXy(CDPoint(-500.0, 200.0), sta));
	EXPECT_EQ(sta, -1.0);
	EXPECT_DOUBLE_EQ(line.GetDisMatchVerticalByXy(CDPoint(-500.0, 200.0)), -200.0);

	// Skew lines on a straight.
	EXPECT_EQ(line.GetStationByScInLine(30000.0, 5000.0, CDPoint(0.0, 1.0), 0.0), 30000.0);
	EXPECT_NEAR(line.GetStationByScInLine(30000.0, 5000.0, Dir(45.0), 0.0), 25000.0, 1e-6);
	EXPECT_NEAR(line.GetDisMatchAngByTargetLine(&line, 30000.0, CDPoint(0.0, 1.0), -2000.0, 3000.0), 5000.0, 1e-9);
	ExpectPoint(line.GetXyLineByLengthAndAngle(30000.0, 2000.0, CDPoint(0.0, 1.0)), CDPoint(29000.0, -2000.0), 1e-9);
	EXPECT_DOUBLE_EQ(line.GetLengthByDis(20000.0, 10000.0, 4000.0), 10000.0);
	// Crossings on the straight extensions; a parallel line has none.
	ASSERT_TRUE(line.GetStationMatchByXyAndAngle(CDPoint(-5000.0, 3000.0), CDPoint(0.0, -1.0), sta));
	EXPECT_DOUBLE_EQ(sta, -4000.0);
	ASSERT_TRUE(line.GetStationMatchByXyAndAngle(CDPoint(120000.0, 3000.0), CDPoint(1.0, 1.0), sta, 2000.0));
	EXPECT_NEAR(sta, 116000.0, 1e-9);
	EXPECT_FALSE(line.GetStationMatchByXyAndAngle(CDPoint(0.0, 3000.0), CDPoint(1.0, 0.0), sta));
	EXPECT_FALSE(line.GetStationMatchSegment(CDPoint(5000.0, 3000.0), CDPoint(5000.0, 10.0), sta));
	ASSERT_TRUE(line.GetStationMatchSegment(CDPoint(5000.0, 3000.0), CDPoint(5000.0, 10.0), sta, -10.0));
	EXPECT_DOUBLE_EQ(sta, 6000.0);
	EXPECT_DOUBLE_EQ(line.GetStationByDisLength(20000.0, 1234.0, 4000.0), 21234.0);
	EXPECT_EQ(line.GetAngleByOffset(20000.0, 90000.0, CDPoint(0.0, 1.0)), CDPoint(0.0, 1.0));
}

TEST(LineInfoCircle, MidpointDeflectionAndArcLengthMatchClosedForm)
{
	CLineInfo line;
	MakeCircle(line);
	LaidOut(line);
	const double R = CircleCase::R;
	const double delta = CircleCase::kDeltaDeg * kPi / 180.0;
	const double T = R * std::tan(delta / 2.0);
	const double L = R * delta;
	const CLineSplit* sp = line.GetLineSplitByIp(0);
	ASSERT_NE(sp, nullptr);
	EXPECT_NEAR(sp->GetAngleIA(), delta, 1e-15);
	EXPECT_EQ(sp->GetDirectionRotate(), 1);
	EXPECT_NEAR(sp->GetLengthCircle(), L, 1e-9);
	EXPECT_NEAR(sp->GetLengthTangent1(), T, 1e-9);
	EXPECT_NEAR(sp->GetStationBc(), CircleCase::kSta0 + 100000.0 - T, 1e-9);
	EXPECT_NEAR(sp->GetStationEc() - sp->GetStationBc(), L, 1e-9);
	EXPECT_NEAR(line.GetStationEpLine(), CircleCase::kSta0 + 2.0 * (100000.0 - T) + L, 1e-9);
	const CDPoint centre(100000.0 - T, R);
	ExpectPoint(sp->GetXyCenter(), centre, 1e-9);
	// Midpoint of the curve: on the bisector, the external distance
	// R (sec(delta/2) - 1) from the IP.
	const double staMid = sp->GetStationBc() + L / 2.0;
	const CDPoint toIp = (CircleCase::Ip() - centre).Unit();
	ExpectPoint(line.GetXyLine(staMid), centre + toIp * R, 1e-8);
	EXPECT_NEAR((CircleCase::Ip() - line.GetXyLine(staMid)).GetLength(), R * (1.0 / std::cos(delta / 2.0) - 1.0), 1e-8);
	ExpectPoint(line.GetAngleAzimuth(staMid), Dir(CircleCase::kDeltaDeg / 2.0), 1e-14);
	ExpectPoint(line.GetAngleAzimuth(sp->GetStationEc() + 1.0), Dir(CircleCase::kDeltaDeg), 1e-14);
	// A left turn: the right side (positive) is outside.
	EXPECT_NEAR((line.GetXyLineDis(staMid, 4000.0) - centre).GetLength(), R + 4000.0, 1e-8);
	EXPECT_NEAR((line.GetXyLineDis(staMid, -4000.0) - centre).GetLength(), R - 4000.0, 1e-8);
	EXPECT_EQ(line.GetTypeLine(staMid), LINE_TYPE_ARC);
	EXPECT_DOUBLE_EQ(line.GetRadiusMin(0.0, 1e9), R);
	// Lengths along a parallel scale by (R + dis) / R on the arc.
	const double s1 = sp->GetStationBc() + 1000.0, s2 = sp->GetStationEc() - 1000.0;
	EXPECT_NEAR(line.GetLengthByDis(s1, s2, 3000.0), (s2 - s1) * (R + 3000.0) / R, 1e-8);
	EXPECT_NEAR(line.GetStationByDisLength(s1, (s2 - s1) * (R - 3000.0) / R, -3000.0), s2, 1e-8);
	// A square angle carried along the arc turns back by the arc angle.
	const CDPoint a = line.GetAngleByOffset(s1, s2, CDPoint(0.0, 1.0));
	const double turned = (s2 - s1) / R;
	ExpectPoint(a, CDPoint(std::cos(kPi / 2 - turned), std::sin(kPi / 2 - turned)), 1e-12);
	// A ray from the centre meets the arc (and its parallels) square.
	double sta = 0.0;
	ASSERT_TRUE(line.GetStationMatchByXyAndAngle(centre, (CircleCase::Ip() - centre), sta, -2000.0));
	EXPECT_NEAR(sta, staMid, 1e-7);
	ASSERT_TRUE(line.GetStationMatchSegment(centre, CircleCase::Ip(), sta));
	EXPECT_NEAR(sta, staMid, 1e-7);
	EXPECT_FALSE(line.GetStationMatchSegment(centre, centre + toIp * (R - 10.0), sta));
}

TEST(LineInfoSpiral, SymmetricTransitionsMatchSeriesToHundredthMillimetre)
{
	CLineInfo line;
	MakeSpiral(line);
	LaidOut(line);
	const double R = SpiralCase::R, A = SpiralCase::A;
	const double delta = SpiralCase::kDeltaDeg * kPi / 180.0;
	const double L = A * A / R;
	const double tau = L / (2.0 * R);
	// Classical series of the transition end and the circle shift.
	const double X = L * (1.0 - std::pow(tau, 2) / 10.0 + std::pow(tau, 4) / 216.0 - std::pow(tau, 6) / 9360.0);
	const double Y = L * (tau / 3.0 - std::pow(tau, 3) / 42.0 + std::pow(tau, 5) / 1320.0);
	const double dR = Y - R * (1.0 - std::cos(tau));
	const double Xm = X - R * std::sin(tau);
	const double T = Xm + (R + dR) * std::tan(delta / 2.0);

	const CLineSplit* sp = line.GetLineSplitByIp(0);
	ASSERT_NE(sp, nullptr);
	EXPECT_EQ(sp->GetDirectionRotate(), -1);
	EXPECT_NEAR(sp->GetLengthTangent1(), T, kMm001);
	EXPECT_NEAR(sp->GetLengthTangent2(), T, kMm001);
	EXPECT_NEAR(sp->GetLengthClothoid1(), L, 1e-9);
	EXPECT_NEAR(sp->GetLengthCircle(), R * (delta - 2.0 * tau), 1e-8);
	EXPECT_NEAR(sp->GetClothoid1().GetLengthDeltaR1_Clothoid(), dR, kMm001);
	EXPECT_NEAR(sp->GetClothoid1().GetXm1_Clothoid(), Xm, kMm001);
	ExpectPoint(sp->GetClothoid2().GetLengthKE_A2(), CDPoint(X, Y), kMm001);

	const CDPoint d1(1.0, 0.0), d2 = Dir(-SpiralCase::kDeltaDeg);
	const CDPoint btc = SpiralCase::Ip() - d1 * T;
	const CDPoint etc = SpiralCase::Ip() + d2 * T;
	ExpectPoint(line.GetXyLine(sp->GetStationBtc()), btc, kMm001, "BTC");
	ExpectPoint(line.GetXyLine(sp->GetStationEtc()), etc, kMm001, "ETC");
	ExpectPoint(line.GetXyLine(sp->GetStationBc()), btc + CDPoint(X, -Y), kMm001, "BC");
	// The arc lies on the circle shifted by dR, centred Xm beyond BTC.
	const CDPoint centre = btc + CDPoint(Xm, -(R + dR));
	for (double f : {0.0, 0.3, 0.5, 1.0})
	{
		const double s = sp->GetStationBc() + f * sp->GetLengthCircle();
		EXPECT_NEAR((line.GetXyLine(s) - centre).GetLength(), R, kMm001);
	}
	// Inside the exit transition, measured from ETC backwards.
	double xv = 0.0, yv = 0.0;
	Trasso::ClothoidLocalXy(40000.0, A, xv, yv);
	ExpectPoint(line.GetXyLine(sp->GetStationEtc() - 40000.0), etc - d2 * xv + CDPoint(-d2.y, d2.x) * (-yv), kMm001, "exit");
	ExpectPoint(line.GetAngleAzimuth(sp->GetStationEtc()), d2, 1e-12);
	// The clothoid record draws the same curve as the alignment.
	ExpectPoint(sp->GetClothoid1().GetXy_Clothoid(60000.0), line.GetXyLine(sp->GetStationBtc() + 60000.0), 1e-6);
	ExpectPoint(sp->GetClothoid2().GetXy_Clothoid(60000.0), line.GetXyLine(sp->GetStationEtc() - 60000.0), 1e-6);
	EXPECT_EQ(line.GetTypeLine(sp->GetStationBtc() + 1.0), LINE_TYPE_CLOTHOID_IN);
	EXPECT_EQ(line.GetTypeLine(sp->GetStationEtc() - 1.0), LINE_TYPE_CLOTHOID_OUT);
	// Smallest radius over the first half of the entry transition: A^2 / (L/2).
	EXPECT_NEAR(line.GetRadiusMin(0.0, sp->GetStationBtc() + L / 2.0), A * A / (L / 2.0), 1e-6);
}

class ThreeCurves : public ::testing::Test
{
protected:
	void SetUp() override
	{
		MakeThreeCurves(line);
		LaidOut(line);
	}
	CLineInfo line;
};

TEST_F(ThreeCurves, ElementsJoinWithoutGapsOrKinks)
{
	for (long i = 0; i < line.GetQtyIp(); ++i)
	{
		const CLineSplit* sp = line.GetLineSplitByIp(i);
		for (double s : {sp->GetStationBtc(), sp->GetStationBc(), sp->GetStationEc(), sp->GetStationEtc()})
		{
			ExpectPoint(line.GetXyLine(s - 1e-7), line.GetXyLine(s + 1e-7), 1e-6, "joint");
			ExpectPoint(line.GetAngleAzimuth(s - 1e-7), line.GetAngleAzimuth(s + 1e-7), 1e-9, "tangent");
		}
	}
	ExpectPoint(line.GetXyLine(line.GetStationEpLine()), line.GetXyEp(), 1e-6, "EP");
}

TEST_F(ThreeCurves, StationFromPointInvertsOffsetPoint)
{
	// Offsets up to 0.9 of the smallest radius (250 m), both sides.
	const double offsets[] = {-225000.0, -30000.0, -5000.0, 0.0, 3500.0, 30000.0, 225000.0};
	const double s0 = line.GetStationBpLine();
	const double s1 = line.GetStationEpLine();
	double worstSta = 0.0, worstDis = 0.0;
	for (double s = s0; s <= s1; s += 997.3)
	{
		for (double d : offsets)
		{
			const CDPoint p = line.GetXyLineDis(s, d);
			double sta = 0.0;
			ASSERT_TRUE(line.GetStationMatchVerticalByXy(p, sta)) << s << " " << d;
			worstSta = std::max(worstSta, std::fabs(sta - s));
			worstDis = std::max(worstDis, std::fabs(line.GetDisMatchVerticalByXy(p) - d));
		}
	}
	EXPECT_LT(worstSta, 1e-6);
	EXPECT_LT(worstDis, 1e-6);
}

TEST_F(ThreeCurves, SkewLineQueriesAgree)
{
	const double s = line.GetLineSplitByIp(0)->GetStationBc() + 20000.0;
	const CDPoint ang = Dir(60.0);
	// The station whose right 8 m point lies on the 60-degree line through s.
	const double s2 = line.GetStationByScInLine(s, 8000.0, ang, 0.0);
	const CDPoint p = line.GetXyLine(s);
	const CDPoint q = line.GetXyLineDis(s2, 8000.0);
	EXPECT_NEAR((q - p).Unit().Cross(line.GetAngleAzimuth(s).Rotate(ang)), 0.0, 1e-12);
	// Back from the offset point to the centre line along the same plan line.
	const CDPoint back = line.GetAngleByOffset(s, s2, ang);
	EXPECT_NEAR(line.GetStationByScInLine(s2, 0.0, back, 8000.0), s, 1e-6);
	EXPECT_NEAR(line.GetDisMatchAngByTargetLine(&line, s, ang, 0.0, 8000.0), (q - p).GetLength(), 1e-6);
	ExpectPoint(line.GetXyLineByLengthAndAngle(s, (q - p).GetLength(), ang), q, 1e-6);
	// Length along a parallel and its inverse through all three curves.
	const double a = line.GetStationBpLine() + 5000.0, b = line.GetStationEpLine() - 5000.0;
	const double len = line.GetLengthByDis(a, b, -12000.0);
	EXPECT_NEAR(line.GetStationByDisLength(a, len, -12000.0), b, 1e-6);
}

TEST_F(ThreeCurves, LengthAlongParallelMatchesSummedChords)
{
	const double a = line.GetStationBpLine(), b = line.GetStationEpLine();
	auto chords = [&](double d, int n) {
		double sum = 0.0;
		CDPoint prev = line.GetXyLineDis(a, d);
		for (int i = 1; i <= n; ++i)
		{
			const CDPoint p = line.GetXyLineDis(a + (b - a) * i / n, d);
			sum += (p - prev).GetLength();
			prev = p;
		}
		return sum;
	};
	for (double d : {-25000.0, 18000.0})
	{
		// Chords fall short by a term in step^2: extrapolated from two steps.
		const double s1 = chords(d, 10000), s2 = chords(d, 20000);
		EXPECT_NEAR(line.GetLengthByDis(a, b, d), s2 + (s2 - s1) / 3.0, 1e-4) << d;
	}
}

TEST_F(ThreeCurves, PointKindsNameTheCurveThatHoldsTheStation)
{
	const CLineSplit* c1 = line.GetLineSplitByIp(1);
	const CLineSplit* c2 = line.GetLineSplitByIp(2);
	// On the tangent before IP 2, and inside IP 2's curve: IP 2's points.
	const double onTangent = (line.GetLineSplitByIp(0)->GetStationEtc() + c1->GetStationBtc()) / 2.0;
	for (double s : {onTangent, c1->GetStationBtc(), c1->GetStationBc() + 1.0, c1->GetStationEtc()})
	{
		EXPECT_EQ(line.GetStationByPointLineInfo(s, LINE_POINT_BTC), c1->GetStationBtc());
		EXPECT_EQ(line.GetStationByPointLineInfo(s, LINE_POINT_BC), c1->GetStationBc());
		EXPECT_EQ(line.GetStationByPointLineInfo(s, LINE_POINT_EC), c1->GetStationEc());
		EXPECT_EQ(line.GetStationByPointLineInfo(s, LINE_POINT_ETC), c1->GetStationEtc());
		EXPECT_EQ(line.GetLineSplitByStation(s), c1);
	}
	// Beyond the last curve: the last IP.
	EXPECT_EQ(line.GetStationByPointLineInfo(line.GetStationEpLine() + 1.0, LINE_POINT_ETC), c2->GetStationEtc());
	// IP 2 has no exit transition and IP 3 none at all: EC = ETC, BTC = BC.
	EXPECT_EQ(c1->GetStationEc(), c1->GetStationEtc());
	EXPECT_EQ(c2->GetStationBtc(), c2->GetStationBc());
}

TEST_F(ThreeCurves, SearchRangeLimitsPointSearches)
{
	line.ReSetSearchIp();
	EXPECT_EQ(line.GetSearchIpStt(), 0);
	EXPECT_EQ(line.GetSearchIpEnd(), 3);
	const CLineSplit* c1 = line.GetLineSplitByIp(1);
	line.SetSearchIpBySta(c1->GetStationBtc(), c1->GetStationEtc());
	EXPECT_EQ(line.GetSearchIpStt(), 1);
	EXPECT_EQ(line.GetSearchIpEnd(), 2);
	double sta = 0.0;
	const double sIn = c1->GetStationBc() + 100.0;
	ASSERT_TRUE(line.GetStationMatchVerticalByXy(line.GetXyLineDis(sIn, 2000.0), sta));
	EXPECT_NEAR(sta, sIn, 1e-6);
	const double sOut = line.GetStationBpLine() + 1000.0;
	EXPECT_FALSE(line.GetStationMatchVerticalByXy(line.GetXyLine(sOut), sta));
	line.ReSetSearchIp();
	EXPECT_TRUE(line.GetStationMatchVerticalByXy(line.GetXyLine(sOut), sta));
}

TEST(LineInfoSearch, ResetWithTwelveIps)
{
	CLineInfo line;
	line.SetQtyIp(12);
	line.ReSetSearchIp();
	EXPECT_EQ(line.GetSearchIpStt(), 0);
	EXPECT_EQ(line.GetSearchIpEnd(), 12);
}

TEST(LineInfoInput, NewIpPositionsKeepTheAlignmentValid)
{
	CLineInfo line;
	MakeStraight(line);
	line.SetQtyIp(2);
	CString msg;
	EXPECT_TRUE(line.SetDataIp(msg)) << msg.GetString();
	EXPECT_NEAR(line.GetStationEpLine(), 101000.0, 1e-9);
	line.SetXyIp(1, CDPoint(60000.0, 5000.0));
	line.SetQtyIp(1);
	line.SetQtyIp(2);
	EXPECT_EQ(line.GetXyIp(1), CDPoint(60000.0, 5000.0));  // kept for its position
	EXPECT_EQ(line.GetQtyIp(), 2);
	line.SetQtyIp(500);
	EXPECT_EQ(line.GetQtyIp(), CLineInfo::kMaxIp);
}

// Inconsistent input is refused with a text naming the fault; the last
// layout stays and no query answers NaN.
TEST(LineInfoRefusal, InconsistentIpDataIsRefused)
{
	struct Case
	{
		const char* what;
		void (*make)(CLineInfo&);
		const char* text;
	};
	const Case cases[] = {
		{"transitions longer than the deflection",
		 [](CLineInfo& l) { MakeSpiral(l); l.SetA1Ip(0, 700000.0); l.SetA2Ip(0, 700000.0); }, "완화곡선이 서로 겹칩니다"},
		{"transition without radius", [](CLineInfo& l) { MakeSpiral(l); l.SetRadiusIp(0, 0.0); }, "반경이 0인데"},
		{"one point only", [](CLineInfo& l) { MakeStraight(l); l.SetXyEp(l.GetXyBp()); }, "서로 다른 두 점"},
		{"curves overlapping on a leg",
		 [](CLineInfo& l) { MakeThreeCurves(l); l.SetXyIp(1, CDPoint(431000.0, 32000.0)); }, "곡선이 겹칩니다"},
		{"curve beyond BP", [](CLineInfo& l) { MakeCircle(l); l.SetXyBp(CDPoint(90000.0, 0.0)); }, "시점(BP)을 넘어"},
		{"road turning back",
		 [](CLineInfo& l) { MakeCircle(l); l.SetXyEp(CDPoint(50000.0, 0.0)); l.SetRadiusIp(0, 0.0); }, "되돌아갑니다"},
		{"negative radius", [](CLineInfo& l) { MakeCircle(l); l.SetRadiusIp(0, -5.0); }, "0 이상"},
		{"coordinates beyond range", [](CLineInfo& l) { MakeStraight(l); l.SetXyEp(CDPoint(1e300, 1e300)); }, "너무 깁니다"},
		{"radius not a number", [](CLineInfo& l) { MakeCircle(l); l.SetRadiusIp(0, std::nan("")); }, "숫자가 아닙니다"},
		{"profile going back",
		 [](CLineInfo& l) { MakeThreeCurves(l); l.SetStationJong(2, 500000.0); }, "측점이 VIP 2의 측점보다"},
		{"vertical curves overlapping",
		 [](CLineInfo& l) { MakeThreeCurves(l); l.SetLengthJong(1, 1300000.0); }, "종곡선이 겹칩니다"},
	};
	for (const Case& c : cases)
	{
		CLineInfo bad;
		c.make(bad);
		CLineInfo line;
		MakeCircle(line);
		LaidOut(line);
		const CDPoint before = line.GetXyLine(60000.0);
		line.CopyInputFrom(bad);
		CString msg;
		EXPECT_FALSE(line.SetDataIp(msg)) << c.what;
		EXPECT_NE(msg.Find(c.text), -1) << c.what << ": " << msg.GetString();
		EXPECT_EQ(line.GetXyLine(60000.0), before) << c.what;
		EXPECT_TRUE(std::isfinite(line.GetXyLineDis(70000.0, 100.0).x)) << c.what;
	}
}

TEST(LineInfoRefusal, AnglePointWithoutRadiusIsAccepted)
{
	CLineInfo line;
	MakeCircle(line);
	line.SetRadiusIp(0, 0.0);
	LaidOut(line);
	const CLineSplit* sp = line.GetLineSplitByIp(0);
	EXPECT_EQ(sp->GetStationBtc(), sp->GetStationEtc());
	EXPECT_NEAR(sp->GetStationBtc(), CircleCase::kSta0 + 100000.0, 1e-9);
	ExpectPoint(line.GetXyLine(sp->GetStationBtc() + 1000.0), CircleCase::Ip() + Dir(60.0) * 1000.0, 1e-9);
}

}  // namespace

namespace {

// Random IP tables (fixed seed): every table either lays out into a
// continuous alignment of finite points or is refused with a text.
TEST(LineInfoRefusal, RandomTablesLayOutOrAreRefused)
{
	unsigned int seed = 12345u;
	auto rnd = [&seed]() {
		seed = seed * 1103515245u + 12345u;
		return static_cast<double>((seed >> 8) & 0xFFFF) / 65535.0;
	};
	int accepted = 0, refused = 0;
	for (int t = 0; t < 300; ++t)
	{
		CLineInfo line;
		line.SetXyBp(CDPoint(0.0, 0.0));
		const long n = static_cast<long>(rnd() * 5.0);
		line.SetQtyIp(n);
		CDPoint p(0.0, 0.0);
		for (long i = 0; i < n; ++i)
		{
			p = p + CDPoint(50000.0 + rnd() * 400000.0, (rnd() - 0.5) * 600000.0);
			line.SetXyIp(i, p);
			line.SetRadiusIp(i, rnd() < 0.1 ? 0.0 : 20000.0 + rnd() * 800000.0);
			line.SetA1Ip(i, rnd() < 0.3 ? 0.0 : rnd() * 400000.0);
			line.SetA2Ip(i, rnd() < 0.3 ? 0.0 : rnd() * 400000.0);
		}
		line.SetXyEp(p + CDPoint(100000.0 + rnd() * 300000.0, (rnd() - 0.5) * 300000.0));
		CString msg;
		if (!line.SetDataIp(msg))
		{
			EXPECT_FALSE(msg.IsEmpty());
			++refused;
			continue;
		}
		++accepted;
		const double s0 = line.GetStationBpLine(), s1 = line.GetStationEpLine();
		CDPoint prev = line.GetXyLine(s0);
		const int steps = 400;
		for (int k = 1; k <= steps; ++k)
		{
			const double s = s0 + (s1 - s0) * k / steps;
			const CDPoint q = line.GetXyLine(s);
			ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y)) << t;
			// A chord is never longer than the road between its ends.
			ASSERT_LE((q - prev).GetLength(), (s1 - s0) / steps + 1e-6) << t << " " << s;
			prev = q;
		}
		ExpectPoint(prev, line.GetXyEp(), 1e-5);
	}
	EXPECT_GT(accepted, 50);
	EXPECT_GT(refused, 10);
}

}  // namespace

TEST_F(ThreeCurves, PointNamesAtTheCharacteristicStations)
{
	const CLineSplit* c1 = line.GetLineSplitByIp(1);
	const CLineSplit* c2 = line.GetLineSplitByIp(2);
	EXPECT_EQ(line.GetStringPoint(c1->GetStationBtc(), 1), "BTC");
	EXPECT_EQ(line.GetStringPoint(c1->GetStationBc(), 1), "BC");
	// Without an exit transition EC and ETC coincide: the arc's end names it.
	EXPECT_EQ(line.GetStringPoint(c1->GetStationEc(), 1), "EC");
	EXPECT_EQ(line.GetStringPoint(c2->GetStationBtc(), 1), "BC");
	EXPECT_EQ(line.GetStringPoint(c1->GetStationBc() + 10.0, 1), "");
	const CLineSplit* c0 = line.GetLineSplitByIp(0);
	if (c0->GetStationEtc() != c0->GetStationEc())
	{
		EXPECT_EQ(line.GetStringPoint(c0->GetStationEtc(), 1), "ETC");
	}
}

// The crossing search keeps its answers per laid-out line: asked again it
// gives the same bits, a narrower search range or a new layout answers
// anew, and a crossing not found leaves the station as it was.
TEST_F(ThreeCurves, CrossingAnswersFollowTheSearchRangeAndTheLayout)
{
	const CLineSplit* c1 = line.GetLineSplitByIp(1);
	const double sIn = c1->GetStationBc() + 100.0;
	const CDPoint p = line.GetXyLineDis(sIn, -4000.0);
	const CDPoint d = line.GetAngleAzimuth(sIn).Rotate(Dir(70.0));
	double first = 0.0;
	ASSERT_TRUE(line.GetStationMatchByXyAndAngle(p, d, first, 1500.0));
	for (int i = 0; i < 3; ++i)
	{
		double again = -1.0;
		ASSERT_TRUE(line.GetStationMatchByXyAndAngle(p, d, again, 1500.0));
		EXPECT_EQ(std::memcmp(&again, &first, sizeof(double)), 0);
	}
	// Near BP: found on the whole line, not within the second curve's legs.
	const CDPoint q = line.GetXyLine(line.GetStationBpLine() + 1000.0);
	double sta = 0.0;
	ASSERT_TRUE(line.GetStationMatchByXyAndAngle(q, CDPoint(0.0, 1.0), sta));
	line.SetSearchIpBySta(c1->GetStationBtc(), c1->GetStationEtc());
	for (int i = 0; i < 2; ++i)
	{
		sta = -7.0;
		EXPECT_FALSE(line.GetStationMatchByXyAndAngle(q, CDPoint(0.0, 1.0), sta));
		EXPECT_EQ(sta, -7.0);
	}
	line.ReSetSearchIp();
	EXPECT_TRUE(line.GetStationMatchByXyAndAngle(q, CDPoint(0.0, 1.0), sta));

	// The second IP moved: the answer is the moved line's, as a line laid out
	// afresh gives it.
	line.SetXyIp(1, CDPoint(801000.0, 322000.0));
	LaidOut(line);
	CLineInfo fresh;
	MakeThreeCurves(fresh);
	fresh.SetXyIp(1, CDPoint(801000.0, 322000.0));
	LaidOut(fresh);
	double moved = 0.0;
	double expected = 0.0;
	ASSERT_TRUE(line.GetStationMatchByXyAndAngle(p, d, moved, 1500.0));
	ASSERT_TRUE(fresh.GetStationMatchByXyAndAngle(p, d, expected, 1500.0));
	EXPECT_EQ(std::memcmp(&moved, &expected, sizeof(double)), 0);
	EXPECT_NE(moved, first);
}
