// Support bars, drain-opening bars and spacers: accessors, geometry,
// drawing, and the owning arrays' archive the deck stores them beside.

#include "VelmoData/deckdata/OpenBar.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/Spacer.h"
#include "VelmoData/deckdata/SupportRFBar.h"

#include "common/geometry/VectorArray.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "platform/mfc/tests/ArchiveBytes.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <Davaro/Davaro.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using velmo_test::LoadBytes;
using velmo_test::LoadErrorCause;
using velmo_test::StoreBytes;

namespace deck_records_test
{
void ExpectPt(const CDPoint& got, double x, double y, double tol, const char* what = "")
{
	EXPECT_NEAR(got.x, x, tol) << what;
	EXPECT_NEAR(got.y, y, tol) << what;
}

CDPointArray Row(std::initializer_list<CDPoint> pts)
{
	CDPointArray a;
	for (const CDPoint& p : pts)
		a.Add(p);
	return a;
}

CSupportRFBar Group(double x, std::initializer_list<CDPoint> studs)
{
	CSupportRFBar bar;
	bar.SetDataDefault(1);
	CDPointArray s;
	for (const CDPoint& p : studs)
		s.Add(CDPoint(p.x + x, p.y));
	bar.SetPosStud(s);
	return bar;
}
}  // namespace deck_records_test

using namespace deck_records_test;

TEST(SupportRFBarGeometry, LengthsAndRowAngle)
{
	CSupportRFBar bar;
	bar.SetDataDefault(1);
	EXPECT_EQ(bar.GetLineLength(), 956.0);
	EXPECT_EQ(bar.GetArcLength(), 88.0);
	EXPECT_EQ(bar.GetAngleStud(), 0.0);
	ExpectPt(bar.GetCalcStudCenter(), 0, 0, 0);
	EXPECT_EQ(bar.GetDetailRadius(), 0.0);

	struct Case
	{
		CDPointArray studs;
		double angle;
	} cases[] = {
	    {Row({{5, 300}, {5, 0}}), 0.0},         // towards -y, equal x
	    {Row({{0, 0}, {100, 0}}), -90.0},       // along +x
	    {Row({{100, 0}, {0, 0}}), 90.0},        // along -x
	    {Row({{0, 0}, {100, 100}}), -45.0},
	    {Row({{0, 0}, {100, -100}}), 225.0},
	};
	for (const Case& c : cases)
	{
		bar.SetPosStud(c.studs);
		EXPECT_NEAR(bar.GetAngleStud(), c.angle, 1e-9);
	}
	// An empty list keeps the studs.
	bar.SetPosStud(CDPointArray());
	EXPECT_EQ(bar.GetPosStud().GetSize(), 2);
	ExpectPt(bar.GetPosStud(10.0)[1], 110, -100, 0);
}

TEST(SupportRFBarGeometry, BarsEncloseTheRow)
{
	// Two studs 100 apart: the legs pass 20 beyond the end studs, at 70
	// from the row's centre, as they do for a longer row; the detail radius
	// is 1.2 x the studs' distance.
	CSupportRFBar two = Group(0.0, {{1000, 500}, {1000, 600}});
	EXPECT_DOUBLE_EQ(two.GetDetailRadius(), 120.0);
	for (int nSide : {0, 1})
	{
		CDPoint up, low;
		two.GetXyMatchStudAndRebar(up, low, nSide);
		EXPECT_NEAR(up.y, 70.0, 1e-9);
		EXPECT_NEAR(low.y, -70.0, 1e-9);
		// On the placed bar the legs cross the row's line (x 1,000) at
		// y 550 -+ 70, outside the studs at 500 and 600.
		const CDPointArray P = two.GetPosRebar(nSide);
		ASSERT_EQ(P.GetSize(), 4);
		const double t0 = (1000.0 - P[1].x) / (P[0].x - P[1].x);
		EXPECT_NEAR(P[1].y + t0 * (P[0].y - P[1].y), 480.0, 1e-6) << nSide;
		const double t3 = (1000.0 - P[2].x) / (P[3].x - P[2].x);
		EXPECT_NEAR(P[2].y + t3 * (P[3].y - P[2].y), 620.0, 1e-6) << nSide;
		// Arc centre at R from both arc ends; the arc on its own side.
		const CDPoint c = two.GetArcCenter(P, nSide);
		EXPECT_NEAR(std::hypot(P[1].x - c.x, P[1].y - c.y), 100.0, 1e-9);
		EXPECT_NEAR(std::hypot(P[2].x - c.x, P[2].y - c.y), 100.0, 1e-9);
		// The two arcs lie on opposite sides of the row.
		EXPECT_TRUE(nSide == 1 ? c.x > 1000.0 : c.x < 1000.0) << nSide;
	}
	// A single stud: the legs pass 20 from it.
	CSupportRFBar one = Group(0.0, {{1000, 500}});
	CDPoint up1, low1;
	one.GetXyMatchStudAndRebar(up1, low1, 1);
	EXPECT_NEAR(up1.y, 20.0, 1e-9);
	// Three studs along +x: the bar is turned by -90 about the centre.
	CSupportRFBar row = Group(0.0, {{0, 0}, {100, 0}, {200, 0}});
	const CDPointArray org = row.GetPosRebar(1);
	CSupportRFBar upright = Group(0.0, {{100, -100}, {100, 0}, {100, 100}});
	const CDPointArray up = upright.GetPosRebar(1);
	for (int i = 0; i < 4; ++i)
	{
		// (x, y) about (100, 0) turned by -90 is (100 + y, -(x - 100)).
		ExpectPt(org[i], 100.0 + up[i].y, -(up[i].x - 100.0), 1e-9, "turned");
	}
	// The detail bar ends on the detail circle's top and bottom lines.
	const CDPointArray D = upright.GetPosDetailRebar(1, 50.0);
	EXPECT_NEAR(D[0].y, -240.0, 1e-9);
	EXPECT_NEAR(D[3].y, 240.0, 1e-9);
	EXPECT_NEAR(D[1].x, up[1].x + 50.0, 1e-9);
}

TEST(SupportRFBarSetOps, GroupsAndArchive)
{
	CSupportRFBarSet set;
	EXPECT_EQ(set.RemoveRFBar(0), 0);
	set.AddRFBar(Group(0, {{0, 0}}));
	EXPECT_EQ(set.RemoveRFBar(1), 0);
	EXPECT_EQ(set.RemoveRFBar(0), 1);
	EXPECT_EQ(set.GetSize(), 0);
	EXPECT_EQ(set.GetAt(0), nullptr);

	for (int i = 0; i < 3; ++i)
		set.AddRFBar(Group(150.0 * i, {{0, 0}, {0, 100}, {0, 200.0 + i}}));
	set.GetAt(1)->SetDia(22.0);
	set.SetFy(4000.0);
	set.SetArcAngleRFBar(60.0);
	EXPECT_EQ(set.GetAt(2)->GetArcAngle(), 60.0);
	EXPECT_EQ(set.GetArcAngleRFBar(), 60.0);
	set.SetDiaRFBar(16.0);
	EXPECT_EQ(set.GetTextRebarDia(), CString("H16"));
	set.SetFy(3000.0);
	EXPECT_EQ(set.GetTextRebarDia(), CString("D16"));
	set.GetAt(1)->SetDia(22.0);

	const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { set.Serialize(ar); });
	// Read into a set that held two groups: exactly the three stored.
	CSupportRFBarSet live;
	live.AddRFBar(Group(0, {{9, 9}}));
	live.AddRFBar(Group(0, {{8, 8}}));
	LoadBytes(bytes, [&](CArchive& ar) { live.Serialize(ar); });
	ASSERT_EQ(live.GetSize(), 3);
	for (int i = 0; i < 3; ++i)
	{
		ASSERT_EQ(live.GetAt(i)->GetPosStud().GetSize(), 3);
		EXPECT_EQ(live.GetAt(i)->GetPosStud()[2].y, 200.0 + i);
		EXPECT_EQ(live.GetAt(i)->GetPosStud()[0].x, 150.0 * i);
	}
	EXPECT_EQ(live.GetAt(1)->GetDia(), 22.0);
	EXPECT_EQ(live.GetFy(), 3000.0);
	live.RemoveRebarPos();
	EXPECT_EQ(live.GetSize(), 0);
	EXPECT_EQ(live.GetDiaRFBar(), 16.0);
}

TEST(OpenBarGeometry, BoxOpeningBars)
{
	CBoxOpenBar box;
	box.SetDataDefault(1);
	const CDPointArray s0 = box.GetPosStraightBar(0);
	ASSERT_EQ(s0.GetSize(), 6);
	for (int i = 0; i < 3; ++i)
	{
		ExpectPt(s0[2 * i], -750, 200 + 100 * i, 1e-9, "start");
		ExpectPt(s0[2 * i + 1], 750, 200 + 100 * i, 1e-9, "end");
	}
	// Each side's bars step away from the opening.
	ExpectPt(box.GetPosStraightBar(1)[2], -750, -300, 1e-9, "below");
	ExpectPt(box.GetPosStraightBar(2)[2], -300, -750, 1e-9, "left");
	ExpectPt(box.GetPosStraightBar(3)[3], 300, 750, 1e-9, "right");
	const CDPointArray bad = box.GetPosStraightBar(7);
	ExpectPt(bad[0], 0, 0, 0, "bad type");

	const CDPointArray d0 = box.GetPosDiagonalBar(0);
	ExpectPt(d0[0], -730.33, -330.33, 0.005, "diagonal start");
	ExpectPt(d0[1], 330.33, 730.33, 0.005, "diagonal end");
	// Through the cover box's corner (-200, 200); the next 100 further
	// up-left.
	const double crossT = (-200.0 - d0[0].x) / (d0[1].x - d0[0].x);
	EXPECT_NEAR(d0[0].y + crossT * (d0[1].y - d0[0].y), 200.0, 1e-9);
	const double h = 100.0 / std::sqrt(2.0);
	ExpectPt(d0[2], d0[0].x - h, d0[0].y + h, 1e-9, "second diagonal");
	// The other corners.
	CDPoint s, e;
	box.GetPosFirstDiagonalBar(s, e, 3);
	ExpectPt(CDPoint((s.x + e.x) / 2, (s.y + e.y) / 2), 200, -200, 1e-9, "lower-right");
	box.GetPosFirstDiagonalBar(s, e, 1);
	ExpectPt(CDPoint((s.x + e.x) / 2, (s.y + e.y) / 2), 200, 200, 1e-9, "upper-right");
	box.GetPosFirstDiagonalBar(s, e, 2);
	ExpectPt(CDPoint((s.x + e.x) / 2, (s.y + e.y) / 2), -200, -200, 1e-9, "lower-left");

	// A round opening uses its radius both ways.
	box.SetOpenType(0);
	box.SetOpenRadius(150.0);
	ExpectPt(box.GetPosStraightBar(0)[0], -750, 250, 1e-9, "round");
	ExpectPt(box.GetPosStraightBar(3)[0], 250, -750, 1e-9, "round right");

	struct Dia
	{
		double fy;
		const char* text;
	} dias[] = {{3000.0, "D16"}, {4000.0, "H16"}};
	for (const Dia& d : dias)
	{
		box.SetFy(d.fy);
		EXPECT_EQ(box.GetTextDia(), CString(d.text));
	}
}

// The box opening's record in the project file, byte by byte: its own
// version and cover, then the opening record (version, centre, type,
// radius, width, length, name in code page 949, count, spacing, diameter,
// bar length, fy).
TEST(OpenBarArchive, BoxRecordBytes)
{
	std::vector<BYTE> want;
	auto i32 = [&](int32_t v) {
		for (int k = 0; k < 4; ++k)
			want.push_back(static_cast<BYTE>(static_cast<uint32_t>(v) >> (8 * k)));
	};
	auto f64 = [&](double d) {
		uint64_t bits = 0;
		std::memcpy(&bits, &d, sizeof bits);
		for (int k = 0; k < 8; ++k)
			want.push_back(static_cast<BYTE>(bits >> (8 * k)));
	};
	i32(0);
	f64(100.0);
	i32(0);
	f64(3000.0);
	f64(-250.0);
	i32(1);
	f64(100.0);
	f64(200.0);
	f64(200.0);
	for (BYTE b : {0x06, 0xC1, 0xFD, 0xBC, 0xF6, 0xB1, 0xB8})  // "집수구"
		want.push_back(b);
	i32(3);
	f64(100.0);
	f64(16.0);
	f64(1500.0);
	f64(4000.0);

	CBoxOpenBar box;
	box.SetDataDefault(1);
	box.SetOpenCenter(3000.0, -250.0);
	box.SetFy(4000.0);
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { box.Serialize(ar); }), want);

	CBoxOpenBar back;
	LoadBytes(want, [&](CArchive& ar) { back.Serialize(ar); });
	ExpectPt(back.GetOpenCenter(), 3000.0, -250.0, 0.0, "centre");
	EXPECT_EQ(back.GetCover(), 100.0);
	EXPECT_EQ(back.GetOpenType(), 1);
	EXPECT_STREQ(back.GetNameOpenType(), "집수구");
	EXPECT_EQ(back.GetCntRebar(), 3);
	EXPECT_EQ(back.GetLengthRebar(), 1500.0);
	EXPECT_EQ(back.GetFy(), 4000.0);
	EXPECT_EQ(back.GetTextDia(), CString("H16"));
}

TEST(OpenBarGeometry, RoundOpeningPairs)
{
	CRoundOpenBar round;
	round.SetDataDefault(1);
	EXPECT_EQ(round.GetLengthLine(), 913.0);
	EXPECT_EQ(round.GetLengthArc(), 174.0);
	EXPECT_NEAR(round.GetSpaceForCalc(), 110.34, 0.005);
	std::vector<CDPointArray> bars, mirrors;
	round.GetPosRebar(bars, mirrors);
	ASSERT_EQ(bars.size(), 3u);
	ASSERT_EQ(mirrors.size(), 3u);
	const CDPointArray& q = bars[0];
	const double want[7][2] = {{-911.98, -204.59}, {-640.09, -77.80}, {-84.52, 181.26}, {84.52, 181.26},
	                           {640.09, -77.80},   {911.98, -204.59}, {0, 0}};
	for (int i = 0; i < 7; ++i)
		ExpectPt(q[i], want[i][0], want[i][1], 0.005, "first bar");
	const CDPointArray& m = mirrors[0];
	ExpectPt(m[6], 0, -155.61, 0.005, "mirror centre");
	EXPECT_NEAR(m[2].y, -336.87, 0.005);
	EXPECT_NEAR(m[0].y, 48.98, 0.005);
	ExpectPt(m[1], q[1].x, q[1].y, 0, "crossing");
	const double step = round.GetSpaceForCalc();
	for (int i = 0; i < 7; ++i)
	{
		ExpectPt(bars[1][i], q[i].x, q[i].y + step, 1e-9, "second bar");
		ExpectPt(mirrors[1][i], m[i].x, m[i].y + step, 1e-9, "second mirror");
	}
	round.SetCntRebar(0);
	round.GetPosRebar(bars, mirrors);
	EXPECT_EQ(bars.size(), 1u);
}

TEST(SpacerRecord, DiameterTextAndFreshArchive)
{
	CSpacer spacer;
	const std::vector<BYTE> fresh = StoreBytes([&](CArchive& ar) { spacer.Serialize(ar); });
	ASSERT_EQ(fresh.size(), 76u);  // version and eleven zero values
	for (BYTE b : fresh)
		EXPECT_EQ(b, 0);
	spacer.SetDataDefault(1);
	spacer.SetFy(4000.0);
	EXPECT_EQ(spacer.GetTextDia(), CString("H16"));
	spacer.SetFy(3000.0);
	EXPECT_EQ(spacer.GetTextDia(), CString("D16"));
	spacer.SetRebarLength_E(75.0);
	spacer.SetCntDistRebarSet(6);
	CSpacer back;
	LoadBytes(StoreBytes([&](CArchive& ar) { spacer.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); });
	EXPECT_EQ(back.GetRebarLength_E(), 75.0);
	EXPECT_EQ(back.GetCntDistRebarSet(), 6);
	EXPECT_EQ(back.GetFy(), 3000.0);
}

TEST(OwningArrayArchive, LayoutsAndInPlaceLoading)
{
	CVectorArray two;
	two.Add(CVector(1, 2, 3));
	two.Add(CVector(4, 5, 6));
	EXPECT_EQ(StoreBytes([&](CArchive& ar) { two.Serialize(ar); }).size(), 52u);
	CVectorArray none;
	const std::vector<BYTE> empty = StoreBytes([&](CArchive& ar) { none.Serialize(ar); });
	EXPECT_EQ(empty, std::vector<BYTE>(4, 0));
	CDoubleArray full;
	full.Add(1.0);
	LoadBytes(empty, [&](CArchive& ar) { full.Serialize(ar); });
	EXPECT_EQ(full.GetSize(), 0);

	// Three points into five: the first three element objects stay.
	CDPointArray three, five;
	for (int i = 0; i < 3; ++i)
		three.Add(CDPoint(i, 10 * i));
	for (int i = 0; i < 5; ++i)
		five.Add(CDPoint(-1, -1));
	const void* kept[3] = {&five[0], &five[1], &five[2]};
	LoadBytes(StoreBytes([&](CArchive& ar) { three.Serialize(ar); }), [&](CArchive& ar) { five.Serialize(ar); });
	ASSERT_EQ(five.GetSize(), 3);
	for (int i = 0; i < 3; ++i)
	{
		EXPECT_EQ(static_cast<const void*>(&five[i]), kept[i]);
		ExpectPt(five[i], i, 10 * i, 0);
	}
	// A negative count is damage.
	std::vector<BYTE> bad = {0xFF, 0xFF, 0xFF, 0xFF};
	EXPECT_EQ(LoadErrorCause(bad, [&](CArchive& ar) { five.Serialize(ar); }), CArchiveException::badData);
	EXPECT_EQ(five.GetSize(), 3);
	// A count beyond the bytes that follow ends with the archive's
	// end-of-file exception.
	std::vector<BYTE> cut(4 + 16, 0);
	cut[0] = 5;
	EXPECT_EQ(LoadErrorCause(cut, [&](CArchive& ar) { five.Serialize(ar); }), CArchiveException::endOfFile);

	// A schedule of 2 into a list of 4: the last two go, the first two read
	// themselves in place.
	CRimvoData deck(nullptr);
	CSafetyTypedPtrArray<CObArray, CRebar*> src, dst;
	for (int i = 0; i < 2; ++i)
	{
		src.Add(new CRebar);
		src.GetAt(i)->m_sMark.Format("S%d", i);
	}
	for (int i = 0; i < 4; ++i)
		dst.Add(new CRebar);
	const CRebar* first = dst.GetAt(0);
	LoadBytes(StoreBytes([&](CArchive& ar) { deck.SerializeRebarSchedule(ar, src); }),
	          [&](CArchive& ar) { deck.SerializeRebarSchedule(ar, dst); });
	ASSERT_EQ(dst.GetSize(), 2);
	EXPECT_EQ(dst.GetAt(0), first);
	EXPECT_EQ(dst.GetAt(1)->m_sMark, CString("S1"));
	// A negative schedule count reads nothing.
	std::vector<BYTE> neg = {0xFF, 0xFF, 0xFF, 0xFF};
	LoadBytes(neg, [&](CArchive& ar) { deck.SerializeRebarSchedule(ar, dst); });
	EXPECT_EQ(dst.GetSize(), 2);
	EXPECT_EQ(dst.GetAt(0), first);
}

namespace deck_records_test
{
// Every text of the model space (TEXT, MTEXT and dimension texts), one a
// line, as ezdxf reads them.
std::string DxfTexts(const std::filesystem::path& dxf)
{
	const auto script = dxf.parent_path() / "texts.py";
	{
		std::ofstream s(script);
		s << "import sys, ezdxf\n"
		     "doc = ezdxf.readfile(sys.argv[1])\n"
		     "for e in doc.modelspace():\n"
		     "    t = e.dxftype()\n"
		     "    if t == 'TEXT': print(e.dxf.text)\n"
		     "    elif t == 'MTEXT': print(e.text)\n"
		     "    elif t == 'DIMENSION': print(e.dxf.text)\n";
	}
	std::string out;
	const std::string cmd = "/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(dxf) + " 2>&1";
	if (FILE* p = popen(cmd.c_str(), "r"))
	{
		char buf[512];
		while (fgets(buf, sizeof buf, p))
			out += buf;
		pclose(p);
	}
	return out;
}
}  // namespace deck_records_test

TEST(DeckRecordsDrawing, SupportBarsAndOpeningToDxf)
{
	CSupportRFBarSet set;
	for (int i = 0; i < 3; ++i)
		set.AddRFBar(Group(150.0 * i, {{0, 0}, {0, 150}, {0, 300}}));
	set.SetDataDefault(1);
	CBoxOpenBar box;
	box.SetDataDefault(1);
	box.SetOpenCenter(3000.0, 0.0);

	CDavaro dom;
	set.DrawRebar(&dom);
	set.DrawStud(&dom);
	set.DimRebar(&dom);
	box.DrawOpen(&dom);
	set.GetAt(0)->DrawDetail(&dom, -2000.0);
	set.GetAt(0)->DrawDetailCircle(&dom);
	set.GetAt(0)->MarkStud(&dom, 0.0);
	set.GetAt(0)->DrawDetailCircleText(&dom, "A");

	const velmo_test::ScratchDir scratch("velmo-deckbars");
	const auto path = scratch.Path() / "bars.dxf";
	ASSERT_TRUE(dom.DxfOut(path.c_str()));
	const EzdxfAuditResult a = RunEzdxfAudit(path);
	if (!a.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	EXPECT_TRUE(a.Clean()) << a.sOutput;
	// Two bars of two legs and an arc per group, nine studs, the detail's
	// two outlines per bar and its circle.
	EXPECT_GE(a.Count("LINE"), 3 * 4 + 8 + 4);
	EXPECT_GE(a.Count("ARC"), 3 * 2 + 4);
	EXPECT_GE(a.Count("CIRCLE"), 9 + 1);
	const std::string texts = DxfTexts(path);
	EXPECT_NE(texts.find("2@150=300"), std::string::npos) << texts;
	EXPECT_NE(texts.find("집수구"), std::string::npos) << texts;
	EXPECT_NE(texts.find("STUD"), std::string::npos) << texts;
}
