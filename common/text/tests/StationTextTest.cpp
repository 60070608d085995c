#include <DavaroGeo/DPoint.h>
#include "common/text/StationText.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(StationTextTest, Stations)
{
	struct Case
	{
		CString actual;
		const char* expected;
	};
	const Case cases[] = {
		{ GetStationText(1234567, 3, TRUE, FALSE), "STA. 1K+234.567" },
		{ GetStationText(5300, 1, TRUE, FALSE), "STA. 0K+005.3" },
		{ GetStationText(-1234500, 1, TRUE, FALSE), "STA.-1K+234.5" },
		{ GetStationText(0, 3, TRUE, FALSE), "STA. 0K+000.000" },
		{ GetStationText(-0.0, 3, TRUE, FALSE), "STA. 0K+000.000" },
		{ GetStationText(1234567, 0, TRUE, FALSE), "STA. 1K+235" },
		{ GetStationText(1234567000, -1, TRUE, TRUE), "STA. 1K+234.5670" },
		{ GetStationText(1234567, 3, FALSE, FALSE), "1234.567" },
		{ GetStationText(5300, 1, FALSE, FALSE), "0005.3" },
		{ GetStationTextSigned(1234567, 3, FALSE, FALSE), "  1+234.567" },
		{ GetStationTextSigned(-5300, 1, FALSE, FALSE), "  0-005.3" },
		{ GetStationTextByMeter(1234.5, TRUE, 2), "STA. 1K+234.50" },
		{ GetStationTextByMeter(-5.26, TRUE, 1), "STA.-0K+005.3" },
		{ GetStationTextByMeter(0, FALSE, 2), "" },
		{ GetStationNoText(45300, 20000, 3, FALSE, TRUE), "STA NO.2+5.300" },
		{ GetStationNoText(45300, 20000, -1, TRUE, FALSE), "2+5.3000" },
	};
	for (const Case& c : cases)
		EXPECT_STREQ(c.actual, c.expected);

	int nNumber = -1;
	double dRest = -1;
	SplitStationByInterval(nNumber, dRest, 45300, 20000);
	EXPECT_EQ(nNumber, 2);
	EXPECT_DOUBLE_EQ(dRest, 5.3);
	// A zero interval must not divide by zero.
	SplitStationByInterval(nNumber, dRest, 45300, 0);
	EXPECT_EQ(nNumber, 0);
	EXPECT_DOUBLE_EQ(dRest, 45.3);
}

TEST(StationTextTest, LengthsAndElevations)
{
	EXPECT_STREQ(GetElevationText(12345.6, 3, TRUE, TRUE), "EL. 12.346");
	EXPECT_STREQ(GetElevationText(12345.6, -1, FALSE, FALSE), "12345.6");
	EXPECT_STREQ(GetLengthText(1500, -1, TRUE), "1.5000");
	EXPECT_STREQ(GetElevationTextAuto(0, TRUE), "EL. ");
	EXPECT_STREQ(GetElevationTextAuto(-12.5, FALSE), "-12.5000");
}

TEST(StationTextTest, AngleTexts)
{
	struct Case
	{
		CDPoint d;
		const char* dms;
	};
	const Case cases[] = {
		{ CDPoint(0, 1), " 90-00-00-0" },
		{ CDPoint(0, -1), "270-00-00-0" },
		{ CDPoint(-1, 0), "180-00-00-0" },
		{ CDPoint(0, 0), "  0-00-00-0" },
		{ CDPoint(2, 0), "  0-00-00-0" },
	};
	for (const Case& c : cases)
		EXPECT_STREQ(GetAngleTextDMS(c.d, 1), c.dms);

	EXPECT_STREQ(GetAngleTextDMSCad(CDPoint(1, 1), 1, TRUE), " 45%%d00'00.0\"");
	EXPECT_STREQ(GetAngleTextDMSCad(CDPoint(1, 1), 1, FALSE), " 45˚00´00.0˝");
	EXPECT_STREQ(GetAngleTextDMSCad(CDPoint(0, -1), 1, FALSE), "270˚00´00.0˝");
}

TEST(StationTextTest, MetresThatRoundUpToAKilometreCarryIntoTheKilometres)
{
	// The metre part never reads 1000: what the printing rounds up to a
	// whole kilometre is shown as the next kilometre.
	struct Case
	{
		CString actual;
		const char* expected;
	};
	const Case cases[] = {
		{ GetStationText(1999600, 0, TRUE, FALSE), "STA. 2K+0" },
		{ GetStationText(999999.96, 1, TRUE, FALSE), "STA. 1K+000.0" },
		{ GetStationText(-1999999.96, 1, TRUE, FALSE), "STA.-2K+000.0" },
		{ GetStationText(1999999999.99, -1, TRUE, TRUE), "STA. 2K+000.0000" },
		{ GetStationText(1999999.96, 1, FALSE, FALSE), "2000.0" },
		{ GetStationTextSigned(1999999.96, 1, FALSE, FALSE), "  2+000.0" },
		{ GetStationTextSigned(-999999.96, 1, FALSE, FALSE), " -1-000.0" },
		{ GetStationTextByMeter(1999.96, TRUE, 1), "STA. 2K+000.0" },
		{ GetStationTextByMeter(-999.996, TRUE, 2), "STA.-1K+000.00" },
		// Just below the carry the metre part stays as it is.
		{ GetStationText(1999940, 1, TRUE, FALSE), "STA. 1K+999.9" },
		{ GetStationTextByMeter(1999.94, TRUE, 1), "STA. 1K+999.9" },
	};
	for (const Case& c : cases)
		EXPECT_STREQ(c.actual, c.expected);
}

TEST(StationTextTest, WholeAnglesReadWholeThroughTheirDirection)
{
	// A direction made from a whole angle by cos and sin gives the angle
	// back a hair short of it; neither text may truncate that to the tenth
	// of a second below (30 degrees read 29-59-59-9, 12 degrees 20 minutes
	// read 12-19-59-9 through the seven-decimal rounding).
	const double kDegree = 3.141592653589793 / 180;
	struct Case
	{
		double deg;
		const char* dms;
		const char* cad;
	};
	const Case cases[] = {
		{ 30, " 30-00-00-0", " 30%%d00'00.0\"" },
		{ 60, " 60-00-00-0", " 60%%d00'00.0\"" },
		{ 120, "120-00-00-0", "120%%d00'00.0\"" },
		{ 195, "195-00-00-0", "195%%d00'00.0\"" },
		{ 240, "240-00-00-0", "240%%d00'00.0\"" },
		{ 12 + 20 / 60.0, " 12-20-00-0", " 12%%d20'00.0\"" },
		{ 33 + 40 / 60.0 + 10 / 3600.0, " 33-40-10-0", " 33%%d40'10.0\"" },
		{ 359 + 59 / 60.0 + 59.9 / 3600.0, "359-59-59-9", "359%%d59'59.9\"" },
		// A true part of a tenth is still cut off, not rounded up.
		{ 10 + 0.06 / 3600.0, " 10-00-00-0", " 10%%d00'00.0\"" },
		{ 10 + 0.96 / 3600.0, " 10-00-00-9", " 10%%d00'00.9\"" },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.deg);
		const CDPoint d(std::cos(c.deg * kDegree), std::sin(c.deg * kDegree));
		EXPECT_STREQ(GetAngleTextDMS(d, 1), c.dms);
		EXPECT_STREQ(GetAngleTextDMSCad(d, 1, TRUE), c.cad);
	}
}
