#pragma once
// Alignments of known geometry shared by the alignment tests (mm).

#include <Trasso/LineInfoApp.h>
#include <Trasso/Slop.h>
#include <Trasso/VEarthLine.h>

#include <cmath>

namespace trasso_test {

constexpr double kPi = 3.14159265358979323846;

inline CDPoint Dir(double deg)
{
	return CDPoint(std::cos(deg * kPi / 180.0), std::sin(deg * kPi / 180.0));
}

// Straight from (0, 0) 100 m east, start station 1,000 mm.
inline void MakeStraight(CLineInfo& line)
{
	line.NewDocument();
	line.SetStationBpLine(1000.0);
	line.SetXyBp(CDPoint(0.0, 0.0));
	line.SetXyEp(CDPoint(100000.0, 0.0));
}

// One circular curve R = 50 m turning 60 degrees left at IP (100 m, 0).
struct CircleCase
{
	static constexpr double R = 50000.0;
	static constexpr double kDeltaDeg = 60.0;
	static constexpr double kSta0 = 2000.0;
	static CDPoint Ip() { return CDPoint(100000.0, 0.0); }
};
inline void MakeCircle(CLineInfo& line)
{
	line.NewDocument();
	line.SetStationBpLine(CircleCase::kSta0);
	line.SetXyBp(CDPoint(0.0, 0.0));
	line.SetQtyIp(1);
	line.SetXyIp(0, CircleCase::Ip());
	line.SetRadiusIp(0, CircleCase::R);
	line.SetXyEp(CircleCase::Ip() + Dir(CircleCase::kDeltaDeg) * 100000.0);
}

// Symmetric clothoid - circle - clothoid turning 40 degrees right:
// R = 600 m, A = 300 m (transition 150 m).
struct SpiralCase
{
	static constexpr double R = 600000.0;
	static constexpr double A = 300000.0;
	static constexpr double kDeltaDeg = 40.0;
	static CDPoint Ip() { return CDPoint(500000.0, 0.0); }
};
inline void MakeSpiral(CLineInfo& line)
{
	line.NewDocument();
	line.SetXyBp(CDPoint(0.0, 0.0));
	line.SetQtyIp(1);
	line.SetXyIp(0, SpiralCase::Ip());
	line.SetRadiusIp(0, SpiralCase::R);
	line.SetA1Ip(0, SpiralCase::A);
	line.SetA2Ip(0, SpiralCase::A);
	line.SetXyEp(SpiralCase::Ip() + Dir(-SpiralCase::kDeltaDeg) * 500000.0);
}

// Three curves: unequal transitions, a plain arc, turns both ways.
inline void MakeThreeCurves(CLineInfo& line)
{
	line.NewDocument();
	line.SetNameLineEach("선형1");
	line.SetStationBpLine(10000.0);
	line.SetXyBp(CDPoint(1000.0, 2000.0));
	line.SetQtyIp(3);
	line.SetXyIp(0, CDPoint(401000.0, 2000.0));
	line.SetRadiusIp(0, 400000.0);
	line.SetA1Ip(0, 200000.0);
	line.SetA2Ip(0, 180000.0);
	line.SetXyIp(1, CDPoint(801000.0, 302000.0));
	line.SetRadiusIp(1, 250000.0);
	line.SetA1Ip(1, 150000.0);
	line.SetA2Ip(1, 0.0);
	line.SetXyIp(2, CDPoint(1201000.0, 252000.0));
	line.SetRadiusIp(2, 300000.0);
	line.SetXyEp(CDPoint(1601000.0, 452000.0));
	line.SetQtyJong(3);
	line.SetStationJong(0, 10000.0);
	line.SetElevationJong(0, 10000.0);
	line.SetStationJong(1, 600000.0);
	line.SetElevationJong(1, 16000.0);
	line.SetLengthJong(1, 200000.0);
	line.SetStationJong(2, 1500000.0);
	line.SetElevationJong(2, 12000.0);
	line.InsertVEarthLine(0, CVEarthLine(10000.0, 2000.0));
	line.InsertVEarthLine(1, CVEarthLine(900000.0, 2500.0));
	line.InsertLSlop(0, CSlop(10000.0, -0.02));
	line.InsertLSlop(1, CSlop(500000.0, 0.04));
	line.InsertRSlop(0, CSlop(10000.0, -0.02));
	line.InsertRSlop(1, CSlop(500000.0, -0.04));
}

}  // namespace trasso_test
