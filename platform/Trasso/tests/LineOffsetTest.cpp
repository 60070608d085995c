// Lines parallel to an alignment (girder lines) and adding and removing
// lines of the alignment set.

#include "AlignmentFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace trasso_test;

namespace trasso_offset {

// Largest departure of the copy from the parallel at dDis of the base, over
// the copy's own stations from BP to EP.
double WorstDeparture(const CLineInfo& base, const CLineInfo& copy, double dDis)
{
	double worst = 0.0;
	const double s0 = copy.GetStationBpLine();
	const double s1 = copy.GetStationEpLine();
	for (double s = s0; s <= s1; s += (s1 - s0) / 200.0)
	{
		const double d = base.GetDisMatchVerticalByXy(copy.GetXyLine(s));
		worst = std::max(worst, std::fabs(d - dDis));
	}
	return worst;
}

struct OffsetCase
{
	const char* name;
	std::function<void(CLineInfo&)> make;
	double dDis;
	double dTolerance;  // mm
};

TEST(LineOffset, CopyRunsParallelAtTheOffset)
{
	const OffsetCase cases[] = {
	    {"straight right", MakeStraight, 1500.0, 1e-6},
	    {"straight left", MakeStraight, -4500.0, 1e-6},
	    {"arc outside", MakeCircle, 4500.0, 1e-3},
	    {"arc inside", MakeCircle, -4500.0, 1e-3},
	    {"transitions inside", MakeSpiral, 6000.0, 5.0},
	    {"transitions outside", MakeSpiral, -6000.0, 5.0},
	    {"three curves", MakeThreeCurves, -3000.0, 5.0},
	};
	for (const OffsetCase& c : cases)
	{
		SCOPED_TRACE(c.name);
		CLineInfoApp app;
		c.make(app);
		CString msg;
		ASSERT_TRUE(app.SetDataIp(msg)) << msg.GetString();
		const CDPoint bpBefore = app.GetXyBp();
		std::unique_ptr<CLineInfo> copy = app.GetLineByOffset(0, c.dDis, "G1", msg);
		ASSERT_TRUE(copy) << msg.GetString();
		EXPECT_TRUE(copy->IsLaidOut());
		EXPECT_EQ(copy->GetNameLineEach(), CString("G1"));
		EXPECT_EQ(copy->GetStationBpLine(), app.GetStationBpLine());
		EXPECT_LT(WorstDeparture(app, *copy, c.dDis), c.dTolerance);
		// The source is untouched and the set holds no more lines.
		EXPECT_EQ(app.GetXyBp(), bpBefore);
		EXPECT_EQ(app.GetLinesu(), 1);
	}
}

TEST(LineOffset, ArcRadiusFollowsTheSide)
{
	CLineInfoApp app;
	MakeCircle(app);  // turns left
	CString msg;
	ASSERT_TRUE(app.SetDataIp(msg)) << msg.GetString();
	auto outside = app.GetLineByOffset(0, 2000.0, "R", msg);
	auto inside = app.GetLineByOffset(0, -2000.0, "L", msg);
	ASSERT_TRUE(outside && inside);
	EXPECT_DOUBLE_EQ(outside->GetRadiusIp(0), CircleCase::R + 2000.0);
	EXPECT_DOUBLE_EQ(inside->GetRadiusIp(0), CircleCase::R - 2000.0);
	// The profile comes along with the copy.
	EXPECT_EQ(outside->GetQtyIp(), 1);
}

TEST(LineOffset, RefusedOffsetsNameTheFault)
{
	CLineInfoApp app;
	MakeCircle(app);
	CString msg;
	ASSERT_TRUE(app.SetDataIp(msg)) << msg.GetString();
	msg.Empty();
	EXPECT_FALSE(app.GetLineByOffset(3, 1000.0, "G0", msg));
	EXPECT_FALSE(msg.IsEmpty());
	// Beyond the centre of the left-turning arc.
	msg.Empty();
	EXPECT_FALSE(app.GetLineByOffset(0, -CircleCase::R - 1.0, "G0", msg));
	EXPECT_NE(msg.Find("IP1"), -1) << msg.GetString();
	// BP on EP: no direction to offset along.
	CLineInfoApp empty;
	msg.Empty();
	EXPECT_FALSE(empty.GetLineByOffset(0, 1000.0, "G0", msg));
	EXPECT_FALSE(msg.IsEmpty());
}

TEST(LineOffset, AddAndDeleteKeepTheOtherLines)
{
	CLineInfoApp app;
	MakeStraight(app);
	CString msg;
	ASSERT_TRUE(app.SetDataIp(msg)) << msg.GetString();
	EXPECT_EQ(app.AddLineInfo(nullptr), -1);
	EXPECT_EQ(app.AddLineInfo(app.GetLineByOffset(0, -1500.0, "G0", msg)), 1);
	EXPECT_EQ(app.AddLineInfo(app.GetLineByOffset(0, 1500.0, "G1", msg)), 2);
	EXPECT_EQ(app.AddLineInfo(app.GetLineByOffset(0, 4500.0, "G2", msg)), 3);
	ASSERT_EQ(app.GetLinesu(), 4);
	CLineInfo* const g2 = app.GetLine(3);

	// The main line and indexes outside the set cannot be removed.
	EXPECT_FALSE(app.DeleteLineInfo(0));
	EXPECT_FALSE(app.DeleteLineInfo(4));
	EXPECT_FALSE(app.DeleteLineInfo(-1));
	EXPECT_EQ(app.GetLinesu(), 4);

	ASSERT_TRUE(app.DeleteLineInfo(1));
	ASSERT_EQ(app.GetLinesu(), 3);
	EXPECT_EQ(app.GetLine(1)->GetNameLineEach(), CString("G1"));
	// Lines after the removed one keep their objects (girders point at them).
	EXPECT_EQ(app.GetLine(2), g2);
	EXPECT_NEAR(app.GetLine(2)->GetXyLine(app.GetStationBpLine()).y, -4500.0, 1e-6);

	// An added line is archived with the set.
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		app.Serialize(ar);
		ar.Close();
	}
	file.SeekToBegin();
	CLineInfoApp read;
	{
		CArchive ar(&file, CArchive::load);
		read.Serialize(ar);
	}
	ASSERT_EQ(read.GetLinesu(), 3);
	EXPECT_EQ(read.GetLine(2)->GetNameLineEach(), CString("G2"));
}

TEST(LineOffset, FullSetRefusesAnotherLine)
{
	CLineInfoApp app;
	app.MakeLineInfo(0, CLineInfoApp::kMaxLines);
	EXPECT_EQ(app.AddLineInfo(std::make_unique<CLineInfo>()), -1);
	EXPECT_EQ(app.GetLinesu(), CLineInfoApp::kMaxLines);
}

}  // namespace trasso_offset
