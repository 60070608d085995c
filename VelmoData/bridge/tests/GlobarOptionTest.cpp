#include "VelmoData/bridge/GlobarOption.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <gtest/gtest.h>

#include <cstring>

using velmo_test::LoadBytes;
using velmo_test::StoreBytes;

TEST(GlobarOption, DefaultsAndTheirTexts)
{
	CGlobarOption opt;
	EXPECT_EQ(opt.GetDesignHeigtBase(), 1);
	EXPECT_STREQ(opt.GetStrDesignBridgeType(), "소수주거더교");
	EXPECT_STREQ(opt.GetStrUnitTonfMeter(), "Tonf, M");
	EXPECT_DOUBLE_EQ(opt.GetdCoeffDesignAllowCrackWidthEnv(), 0.005);
	EXPECT_STREQ(opt.GetStrDesignDimensionOfFilletWeld(), "상하 측판별 최대치수");
	EXPECT_EQ(opt.GetDesignSteelChangeByThick(), 2);
	EXPECT_DOUBLE_EQ(opt.GetDesignMaxLengthOfFieldSplice(), 13750.0);
	EXPECT_EQ(opt.GetPointValueOfGangJae(), 4);
	EXPECT_EQ(opt.GetAssmUseCrossBeamBracketGirderOfBigAssm(), 1);
	EXPECT_DOUBLE_EQ(opt.GetAccelerationOfGravity(), 9.81);
}

TEST(GlobarOption, HeightReferenceCodes)
{
	CGlobarOption opt;
	// code set -> (upper, lower) -> code read
	const struct
	{
		long nSet;
		BOOL bUp, bLo;
		long nGet;
	} kCases[] = {{0, 1, 0, 0}, {1, 0, 1, 1}, {2, 1, 1, 2}, {3, 0, 0, 3}, {7, 0, 0, 3}};
	for (const auto& c : kCases)
	{
		opt.SetDesignHeigtBase(c.nSet);
		EXPECT_EQ(opt.GetDesignHeigtBaseUpper(), c.bUp) << c.nSet;
		EXPECT_EQ(opt.GetDesignHeigtBaseLower(), c.bLo) << c.nSet;
		EXPECT_EQ(opt.GetDesignHeigtBase(), c.nGet) << c.nSet;
	}
	opt.SetDesignHeigtBaseUpper(5);
	EXPECT_EQ(opt.GetDesignHeigtBase(), -1);
}

TEST(GlobarOption, TextSettersAndExceptions)
{
	CGlobarOption opt;
	opt.SetStrDesignSlabType("PSC Slab");
	EXPECT_EQ(opt.GetDesignSlabType(), 1);
	opt.SetStrDesignSlabType("psc slab");
	EXPECT_STREQ(opt.GetStrDesignSlabType(), "RC Slab");
	opt.SetStrDesignDimensionOfFilletWeld("홀수두께 올림(거더별 최대)");
	EXPECT_EQ(opt.GetDesignDimensionOfFilletWeld(), 5);
	EXPECT_STREQ(opt.GetStrDesignDimensionOfFilletWeld(), "홀수두께 올림(거더별 최대)");
	opt.SetStrDegreeEarthQuake("내진II등급");
	EXPECT_EQ(opt.GetIdxDegreeEarthQuake(), 1);
	opt.SetDesignBridgeType(9);
	EXPECT_STREQ(opt.GetStrDesignBridgeType(), "");

	opt.SetDesignCondition(3);
	opt.SetStrDesignCondition("도로교량 아님");
	EXPECT_EQ(opt.GetDesignCondition(), 0);
	opt.SetStrBoltLengthAuto("아무거나");
	EXPECT_EQ(opt.GetBoltLengthAuto(), 1);
	opt.SetStrBoltLengthAuto("적용안함");
	EXPECT_EQ(opt.GetBoltLengthAuto(), 0);
	opt.SetStrInstallBeamAtCenter("아무거나");
	EXPECT_EQ(opt.GetInstallBeamAtCenter(), 0);
	opt.SetStrInstallBeamAtCenter("적용");
	EXPECT_STREQ(opt.GetStrInstallBeamAtCenter(), "적용");
	opt.SetDesignAllowDeflection("적용안함");
	EXPECT_EQ(opt.GetDesignAllowDeflection(), 0);
	opt.SetDesignAllowDeflection("다른 글");
	EXPECT_EQ(opt.GetDesignAllowDeflection(), 0);
	opt.SetDesignAllowDeflection("적용");
	EXPECT_EQ(opt.GetDesignAllowDeflection(), 1);

	opt.SetCoefficientGround(2.9);
	EXPECT_DOUBLE_EQ(opt.GetCoefficientGround(), 2.0);
	opt.SetCoefficientGround(-1.7);
	EXPECT_DOUBLE_EQ(opt.GetCoefficientGround(), -1.0);

	const double kCrack[] = {0.006, 0.005, 0.004, 0.0035, 0.0};
	for (long n = 0; n < 5; ++n)
	{
		opt.SetDesignAllowCrackWidthEnv(n);
		EXPECT_DOUBLE_EQ(opt.GetdCoeffDesignAllowCrackWidthEnv(), kCrack[n]);
	}
}

TEST(GlobarOption, HalvesOfTheDefaults)
{
	CGlobarOption opt;
	opt.SetPointValueOfGangJae(1);
	opt.SetDesignBridgeType(0);
	opt.m_nReportSheetCheck[2] = 1;
	opt.InitDesignBasic();
	EXPECT_EQ(opt.GetDesignBridgeType(), 1);
	EXPECT_EQ(opt.m_nReportSheetCheck[2], 0);
	EXPECT_EQ(opt.GetPointValueOfGangJae(), 1);
	opt.InitDesignQty();
	EXPECT_EQ(opt.GetPointValueOfGangJae(), 4);
}

TEST(GlobarOption, RepeatTexts)
{
	CProgramSettingMng::m_bDelvoTypeComma = TRUE;
	CProgramSettingMng::m_bUseComma = FALSE;
	CGlobarOption opt;
	EXPECT_STREQ(opt.GetStrRepeat(0, 250.0, TRUE), "");
	EXPECT_STREQ(opt.GetStrRepeat(1, 250.0, TRUE), "250");
	EXPECT_STREQ(opt.GetStrRepeat(4, 250.0, TRUE), "4@250 = 1,000");
	EXPECT_STREQ(opt.GetStrRepeat(4, 250.0, FALSE), "4@250");
	EXPECT_STREQ(opt.GetStrRepeat(-2, 12.5, TRUE), "-2@12.5 = -25");
	CProgramSettingMng::m_bUseComma = TRUE;
	EXPECT_STREQ(opt.GetStrRepeat(12, 1250.0, TRUE), "12@1,250 = 15,000");
	CProgramSettingMng::m_bUseComma = FALSE;
}

TEST(ProgramSettingMng, CommaTexts)
{
	const struct
	{
		BOOL bDelvo, bComma;
		double d;
		const char* sz;
	} kCases[] = {
		{TRUE, FALSE, 1250.0, "1,250"}, {TRUE, FALSE, 1500.0, "1,500"}, {TRUE, FALSE, 450.0, "450"},
		{TRUE, FALSE, -12345.5, "-12,345.5"}, {FALSE, FALSE, 1250.0, "1250"}, {TRUE, FALSE, 12.5, "12.5"}, {TRUE, FALSE, 0.1254, "0.125"},
		{TRUE, TRUE, 1234567.25, "1,234,567.25"}, {TRUE, TRUE, -13750.0, "-13,750"}, {TRUE, TRUE, 999.0, "999"},
		{FALSE, FALSE, 12.5, "13"}, {FALSE, TRUE, 1234.4, "1,234"}, {TRUE, FALSE, -0.0001, "0"},
	};
	for (const auto& c : kCases)
	{
		CProgramSettingMng::m_bDelvoTypeComma = c.bDelvo;
		CProgramSettingMng::m_bUseComma = c.bComma;
		EXPECT_STREQ(CProgramSettingMng::Comma(c.d), c.sz) << c.d;
	}
	CProgramSettingMng::m_bDelvoTypeComma = TRUE;
	CProgramSettingMng::m_bUseComma = FALSE;
}

namespace
{
// Version-n archive of the options: the items of the newest layout that
// version n holds, in their order, with recognisable values.
std::vector<BYTE> OldOptionBytes(int v, double dFlangeOld, long nReportCount)
{
	return StoreBytes([&](CArchive& ar) {
		ar << static_cast<long>(v);
		for (long i = 0; i < 6; ++i)
			ar << static_cast<long>(i == 1 ? 0 : 0);  // condition .. HBeam
		if (v > 3)
			ar << 1L << 1L;
		if (v > 0)
			ar << 0L;
		ar << 1L;  // steel change
		ar << dFlangeOld;
		if (v >= 12)
			ar << 20.0 << 22.0;
		for (int i = 0; i < 4; ++i)
			ar << 1.0;  // web minimum .. longest field splice
		ar << 3L << 1.0 << 1.0 << 1.0;
		for (int i = 0; i < 9; ++i)
			ar << 1L;
		ar << 1.0 << 1.0 << 1L << 1L << 0L;
		for (int i = 0; i < 4; ++i)
			ar << 1.0;
		for (int i = 0; i < 8; ++i)
			ar << 1L;
		if (v > 1)
			ar << 2L;
		for (int i = 0; i < 13; ++i)
			ar << 1L;
		ar << 1.0 << 1.0;
		if (v > 2)
			ar << 1L << 1L;
		if (v > 3)
			ar << 1L;
		if (v > 4)
			ar << 1;
		if (v > 5)
		{
			ar << nReportCount;
			for (long i = 0; i < nReportCount; ++i)
			{
				ar << (i + 1) << (i + 2);
				if (v > 13)
					ar << (i + 3);
			}
		}
		if (v > 6)
			ar << 2L;
		ar << 9.8;
		if (v > 8)
			ar << 0;
		if (v > 9)
			ar << 1;
		if (v > 10)
			ar << 3L;
		if (v > 12)
			ar << 40.0;
	});
}
}  // namespace

TEST(GlobarOption, ArchiveRoundTripAndOrder)
{
	CGlobarOption a;
	a.SetDesignBoltHoleArrangeVerticalBeam(1);
	a.SetDesignBoltHoleArrangeCrossBeam(2);
	a.SetInsulationVStiffUF(12.5);
	a.m_nReportItemCheck[8] = 5;
	a.SetDesignHBracingDirChange(1);
	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
	// version, 6 codes, 2 flags, reserved, steel change, 4 doubles ... the
	// vertical-beam arrangement is stored before the cross-beam one.
	int nVert = 0, nCross = 0;
	const size_t kArrangeAt = 4 * 11 + 8 * 7 + 4 + 8 * 3 + 4 * 5;
	std::memcpy(&nVert, bytes.data() + kArrangeAt, 4);
	std::memcpy(&nCross, bytes.data() + kArrangeAt + 4, 4);
	EXPECT_EQ(nVert, 1);
	EXPECT_EQ(nCross, 2);
	EXPECT_EQ(bytes.size(), 82u * 4 + 20u * 8);

	CGlobarOption b;
	LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	const std::vector<BYTE> again = StoreBytes([&](CArchive& ar) { b.Serialize(ar); });
	EXPECT_EQ(bytes, again);
	EXPECT_EQ(b.GetDesignBoltHoleArrangeVerticalBeam(), 1);
	EXPECT_EQ(b.m_nReportItemCheck[8], 5);
}

TEST(GlobarOption, OlderVersionsKeepWhatTheyLack)
{
	CGlobarOption v11;
	v11.SetInsulationVStiffUF(7.0);
	LoadBytes(OldOptionBytes(11, 14.0, 9), [&](CArchive& ar) { v11.Serialize(ar); });
	EXPECT_DOUBLE_EQ(v11.GetDesignUDFlangeMinThick(TRUE), 14.0);
	EXPECT_DOUBLE_EQ(v11.GetDesignUDFlangeMinThick(FALSE), 14.0);
	EXPECT_DOUBLE_EQ(v11.GetInsulationVStiffUF(), 7.0);
	EXPECT_EQ(v11.m_nReportSheetCheck[8], 9);
	EXPECT_EQ(v11.m_nReportSheetGirder[8], 10);
	EXPECT_EQ(v11.m_nReportItemCheck[8], 0);
	EXPECT_EQ(v11.GetDesignAllowCrackWidthEnv(), 3);
	EXPECT_EQ(v11.GetDesignDanmyunCheck(), 2);

	CGlobarOption v4;
	v4.m_nReportSheetCheck[0] = 4;
	LoadBytes(OldOptionBytes(4, 10.0, 0), [&](CArchive& ar) { v4.Serialize(ar); });
	EXPECT_EQ(v4.GetBoltLengthAuto(), 0);
	EXPECT_EQ(v4.m_nReportSheetCheck[0], 4);
	EXPECT_DOUBLE_EQ(v4.GetAccelerationOfGravity(), 9.8);
}

TEST(GlobarOption, ReportCountAboveNineIsRefused)
{
	for (long n : {10L, -1L})
	{
		CGlobarOption opt;
		const int nCause = velmo_test::LoadErrorCause(OldOptionBytes(14, 12.0, n), [&](CArchive& ar) { opt.Serialize(ar); });
		EXPECT_EQ(nCause, CArchiveException::badData) << n;
	}
}
