// The plain drawings of an alignment and the queries of the input steps.
#include <Trasso/LineInfo.h>
#include <Trasso/LineSplit.h>
#include <Trasso/Slop.h>
#include <Trasso/VLine.h>

#include <Davaro/Davaro.h>

#include <gtest/gtest.h>

namespace
{
void FlatThenUp(CVLine& v)
{
	v.SetQtyJong(3);
	const double sta[] = {0, 100000, 200000}, el[] = {10000, 10000, 12000};
	for (long i = 0; i < 3; ++i)
	{
		v.SetStationJong(i, sta[i]);
		v.SetElevationJong(i, el[i]);
		v.SetLengthJong(i, 0);
	}
}
}

TEST(LineDrawTest, ProfileQueriesFindTheVipAndTheLowestPoint)
{
	CVLine v;
	FlatThenUp(v);
	EXPECT_EQ(v.GetJongDanVIP(-1), 0);
	EXPECT_EQ(v.GetJongDanVIP(0), 1) << "a VIP at the station is not beyond it";
	EXPECT_EQ(v.GetJongDanVIP(150000), 2);
	EXPECT_EQ(v.GetJongDanVIP(250000), 3);
	EXPECT_DOUBLE_EQ(v.GetMinSectionEL(50000, 200000), 10000);
	EXPECT_DOUBLE_EQ(v.GetMinSectionEL(150000, 200000), 11000);
}

TEST(LineDrawTest, TheProfileAndThePlanLineAreDrawn)
{
	CVLine v;
	FlatThenUp(v);
	CDavaro dom;
	v.DrawJongDan(&dom, 0, 0);
	const long nWithLabels = dom.GetEttCount();
	EXPECT_GT(nWithLabels, 0);
	CDavaro plain;
	v.DrawJongDan(&plain, CVLine::kJongDanScale, 1);
	EXPECT_LT(plain.GetEttCount(), nWithLabels) << "flag 1 leaves the VIP labels out";

	CLineInfo line;
	line.SetXyBp(CDPoint(0, 0));
	line.SetXyEp(CDPoint(6000, 0));
	CString sMsg;
	ASSERT_TRUE(line.SetDataIp(sMsg)) << (LPCTSTR)sMsg;
	CDavaro plan;
	line.DrawLineOne(&plan, 0.0, 0, 600.0, FALSE, FALSE, FALSE);
	EXPECT_EQ(plan.GetEttCount(), 10) << "chords of at most 600";
}

TEST(LineDrawTest, TheSuperelevationDiagramDrawsOneSide)
{
	CVLine v;
	v.InsertLSlop(0, CSlop(0, -0.02));
	v.InsertLSlop(1, CSlop(50000, 0.03));
	v.InsertRSlop(0, CSlop(0, 0.02));
	CDavaro left;
	v.DrawPyungubaePlan(&left, 0, 50000, 1e6, 1, FALSE);
	EXPECT_EQ(left.GetEttCount(), 1) << "one line between the two left points";
	CDavaro bars;
	v.DrawPyungubaeRatioBar(&bars, 0, 50000, 1e6, 1, TRUE, FALSE);
	EXPECT_EQ(bars.GetEttCount(), 4) << "a bar and its slope text per point";
	CDavaro dims;
	v.DrawPyungubaeStationDim(&dims, 0, 50000, 1e6, 2, TRUE, TRUE);
	EXPECT_EQ(dims.GetEttCount(), 3) << "the right point and both ends";
	CDavaro zero;
	v.DrawPyungubaeCenterLine(&zero, 0, 50000, 1, FALSE);
	EXPECT_EQ(zero.GetEttCount(), 1);
}
