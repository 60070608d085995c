// The plain drawings of an alignment and the queries of the input steps.
#include <Trasso/LineInfo.h>
#include <Trasso/LineSplit.h>
#include <Trasso/Slop.h>
#include <Trasso/VLine.h>

#include <Davaro/Davaro.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

TEST(LineDrawTest, TheParallelLineBetweenTwoStations)
{
	auto lines = [](const CDavaro& dom) {
		std::vector<const CObLine*> out;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
			out.push_back(static_cast<const CObLine*>(p));
		return out;
	};
	CLineInfo straight;
	straight.SetXyBp(CDPoint(0, 0));
	straight.SetXyEp(CDPoint(100000, 0));
	CString sMsg;
	ASSERT_TRUE(straight.SetDataIp(sMsg)) << (LPCTSTR)sMsg;
	CDavaro one;
	straight.DrawLS(&one, 1000, 30000, 500, 600);
	ASSERT_EQ(lines(one).size(), 1u) << "a straight element is one line";
	EXPECT_NEAR(lines(one)[0]->m_SttPoint.x, 1000, 1e-9);
	EXPECT_NEAR(lines(one)[0]->m_EndPoint.x, 30000, 1e-9);
	CDavaro back;
	straight.DrawLS(&back, 30000, 1000, 500, 600);
	ASSERT_EQ(lines(back).size(), 1u);
	EXPECT_NEAR(lines(back)[0]->m_SttPoint.x, 1000, 1e-9) << "the stations in either order";
	CDavaro whole;
	straight.DrawLS(&whole, 0, 0, 0, 600);
	ASSERT_EQ(lines(whole).size(), 1u);
	EXPECT_NEAR(lines(whole)[0]->m_EndPoint.x, 100000, 1e-9) << "both 0: BP to EP";

	// R 300 m turning 30 degrees left at (500 m, 0).
	const double R = 300000.0;
	CLineInfo curve;
	curve.SetXyBp(CDPoint(0, 0));
	curve.SetQtyIp(1);
	curve.SetXyIp(0, CDPoint(500000, 0));
	curve.SetRadiusIp(0, R);
	curve.SetXyEp(CDPoint(500000, 0) + CDPoint(std::cos(M_PI / 6), std::sin(M_PI / 6)) * 500000.0);
	ASSERT_TRUE(curve.SetDataIp(sMsg)) << (LPCTSTR)sMsg;
	const CDPoint centre(500000 - R * std::tan(M_PI / 12), R);
	for (double dDis : {2000.0, -2000.0})
	{
		CDavaro arc;
		curve.DrawLS(&arc, 0, 0, dDis, 600);
		long nOnArc = 0;
		for (const CObLine* p : lines(arc))
		{
			const CDPoint a(p->m_SttPoint.x, p->m_SttPoint.y), b(p->m_EndPoint.x, p->m_EndPoint.y);
			const double len = (b - a).GetLength();
			const double ra = (a - centre).GetLength(), rb = (b - centre).GetLength();
			if (std::fabs(ra - (R + dDis)) < 1e-6 && std::fabs(rb - (R + dDis)) < 1e-6)
			{
				++nOnArc;
				EXPECT_LE(len, 600.0 + 1e-9);
				// The rise of the chord over the arc stays below 1 mm.
				EXPECT_LT(len * len / (8 * (R + dDis)), 1.0);
			}
		}
		EXPECT_GT(nOnArc, 100) << dDis;
		EXPECT_EQ(lines(arc).size(), static_cast<size_t>(nOnArc) + 2) << "the two tangents one line each";
	}
}
