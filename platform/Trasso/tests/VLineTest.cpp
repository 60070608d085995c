// Vertical profile, superelevation and their records.

#include "AlignmentFixtures.h"

#include <Trasso/Slop.h>

#include <gtest/gtest.h>

using namespace trasso_test;

namespace {

// VIPs (0, 10 m), (200 m, 14 m) with an 80 m vertical curve, (400 m, 10 m):
// grades +2 % and -2 %.
void MakeCrest(CLineInfo& line)
{
	MakeStraight(line);
	line.SetQtyJong(3);
	const double vip[3][3] = {{0.0, 10000.0, 0.0}, {200000.0, 14000.0, 80000.0}, {400000.0, 10000.0, 0.0}};
	for (long i = 0; i < 3; ++i)
	{
		line.SetStationJong(i, vip[i][0]);
		line.SetElevationJong(i, vip[i][1]);
		line.SetLengthJong(i, vip[i][2]);
	}
}

TEST(VLine, ParabolicCurveElevationsAndGradesMatchClosedForm)
{
	CLineInfo line;
	MakeCrest(line);
	CString msg;
	ASSERT_TRUE(line.SetDataIp(msg)) << msg.GetString();
	const double g1 = 0.02, g2 = -0.02, L = 80000.0, bvc = 160000.0;
	struct Row { double sta, el, grade; };
	const Row rows[] = {
		{-100000.0, 8000.0, g1},                       // before the first VIP: first grade goes on
		{100000.0, 12000.0, g1},                       // on the tangent
		{bvc, 13200.0, g1},                            // BVC
		{180000.0, 13500.0, 0.01},                     // x = 20 m: 14000 - 400 - 100
		{200000.0, 14000.0 - (g1 - g2) * L / 8.0, 0.0}, // at the VIP: external A L / 8
		{240000.0, 13200.0, g2},                       // EVC
		{500000.0, 8000.0, g2},                        // beyond the last VIP
	};
	for (const Row& r : rows)
	{
		EXPECT_NEAR(line.GetElevationPlanEl(r.sta), r.el, 1e-9) << r.sta;
		EXPECT_NEAR(line.GetJongDanGiul(r.sta), r.grade, 1e-15) << r.sta;
	}
	// The parabola y = E_BVC + g1 x + (g2 - g1) x^2 / 2L at any x.
	for (double x = 0.0; x <= L; x += 7000.0)
		EXPECT_NEAR(line.GetElevationPlanEl(bvc + x), 13200.0 + g1 * x + (g2 - g1) * x * x / (2.0 * L), 1e-9);
}

TEST(VLine, ProfileWithoutOrWithOneVip)
{
	CLineInfo line;
	EXPECT_EQ(line.GetElevationPlanEl(1234.0), 0.0);
	line.SetQtyJong(1);
	line.SetElevationJong(0, 7000.0);
	EXPECT_EQ(line.GetElevationPlanEl(-5.0), 7000.0);
	EXPECT_EQ(line.GetJongDanGiul(5.0), 0.0);
	line.SetQtyJong(1000);
	EXPECT_EQ(line.GetQtyJong(), CVLine::kMaxVip);
}

TEST(VLine, SuperelevationBySideInterpolatedAndHeld)
{
	CLineInfo line;
	MakeThreeCurves(line);
	CString msg;
	ASSERT_TRUE(line.SetDataIp(msg)) << msg.GetString();
	EXPECT_EQ(line.GetLSlopsu(), 2);
	EXPECT_EQ(line.GetRSlopsu(), 2);
	EXPECT_DOUBLE_EQ(line.GetPyungubae(0.0, -1.0), -0.02);
	EXPECT_DOUBLE_EQ(line.GetPyungubae(255000.0, -1.0), 0.01);
	EXPECT_DOUBLE_EQ(line.GetPyungubae(255000.0, 1.0), -0.03);
	EXPECT_DOUBLE_EQ(line.GetPyungubae(900000.0, 1.0), -0.04);
	// By plan point: the point 3 m right of station 255 m.
	EXPECT_NEAR(line.GetPyungubaeByXy(line.GetXyLineDis(255000.0, 3000.0)), -0.03, 1e-12);
	EXPECT_NEAR(line.GetPyungubaeByXy(line.GetXyLineDis(255000.0, -3000.0)), 0.01, 1e-12);
	// A side without rows is level.
	line.SetRSlopsu(0);
	EXPECT_EQ(line.GetPyungubae(255000.0, 1.0), 0.0);
}

TEST(VLine, SlopeVariesBetweenStationsPerSide)
{
	CLineInfo line;
	line.SetLSlopsu(0);
	line.SetRSlopsu(0);
	// Left: -2 % up to 100 m, turning to +2 % at 200 m and back to -2 % at 300 m.
	line.InsertLSlop(0, CSlop(0.0, -0.02));
	line.InsertLSlop(1, CSlop(100000.0, -0.02));
	line.InsertLSlop(2, CSlop(200000.0, 0.02));
	line.InsertLSlop(3, CSlop(300000.0, -0.02));
	// Right: 2 % throughout.
	line.InsertRSlop(0, CSlop(0.0, 0.02));
	line.InsertRSlop(1, CSlop(300000.0, 0.02));
	struct Case
	{
		double a, b;
		BOOL bLeft;
		BOOL bVar;
	} cases[] = {
	    {10000.0, 90000.0, TRUE, FALSE},    // level stretch of the left side
	    {50000.0, 150000.0, TRUE, TRUE},    // into the change
	    {150000.0, 50000.0, TRUE, TRUE},    // either order
	    {0.0, 400000.0, TRUE, TRUE},        // equal at both ends, varying between
	    {120000.0, 120000.0, TRUE, FALSE},  // one station
	    {50000.0, 150000.0, FALSE, FALSE},  // the right side stays at 2 %
	    {-1000.0, 500000.0, FALSE, FALSE},
	};
	for (const Case& c : cases)
		EXPECT_EQ(line.IsSlopVar(c.a, c.b, c.bLeft) != 0, c.bVar != 0) << c.a << " " << c.b << " " << c.bLeft;
	line.SetRSlopsu(0);
	EXPECT_FALSE(line.IsSlopVar(0.0, 300000.0, FALSE));  // a side without rows is level
}

TEST(VLine, TablesResizeInsertAndRemove)
{
	CLineInfo line;
	line.SetVEarthLinesu(2);
	line.GetVEarthLine(1)->m_dStation = 100.0;
	line.InsertVEarthLine(1, CVEarthLine(50.0, 3.0));
	ASSERT_EQ(line.GetVEarthLinesu(), 3);
	EXPECT_EQ(line.GetVEarthLine(1)->m_dStation, 50.0);
	EXPECT_EQ(line.GetVEarthLine(2)->m_dStation, 100.0);
	line.RemoveVEarthLine(0);
	line.SetVEarthLinesu(1);
	ASSERT_EQ(line.GetVEarthLinesu(), 1);
	EXPECT_EQ(line.GetVEarthLine(0)->m_dStation, 50.0);
	line.SetLSlopsu(3);
	line.RemoveLSlop(7);  // outside: nothing
	EXPECT_EQ(line.GetLSlopsu(), 3);
}

TEST(VLineRecords, SlopStoresFiftySixBytesAndReadsBack)
{
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		CSlop s(12345.5, -0.025);
		s.Serialize(ar);
		ar.Close();
	}
	EXPECT_EQ(file.GetLength(), 56u);
	const std::vector<BYTE> bytes = file.GetBufferCopy();
	for (size_t i = 16; i < bytes.size(); ++i)
		EXPECT_EQ(bytes[i], 0) << i;
	file.SeekToBegin();
	CArchive ar(&file, CArchive::load);
	CSlop r;
	r.Serialize(ar);
	EXPECT_EQ(r.m_dStation, 12345.5);
	EXPECT_EQ(r.m_dSlop, -0.025);
}

TEST(VLineRecords, SlopCopiesAndEarthLineArchive)
{
	const CSlop none(static_cast<const CSlop*>(nullptr));
	EXPECT_EQ(none.m_dStation, 0.0);
	EXPECT_EQ(none.m_dSlop, 0.0);
	const CSlop a(1.0, 2.0);
	const CSlop b(&a);
	EXPECT_EQ(b.m_dStation, 1.0);
	EXPECT_EQ(b.m_dSlop, 2.0);
	CSlop c;
	c = a;
	c = c;
	EXPECT_EQ(c.m_dSlop, 2.0);

	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		CVEarthLine e(100.0, 2000.0);
		e.Serialize(ar);
		ar.Close();
	}
	EXPECT_EQ(file.GetLength(), 16u);
	file.SeekToBegin();
	CArchive ar(&file, CArchive::load);
	CVEarthLine r;
	r.Serialize(ar);
	EXPECT_EQ(r.m_dStation, 100.0);
	EXPECT_EQ(r.m_dElevation, 2000.0);
}

}  // namespace
