#include <Davaro/Davaro.h>
#include <Davaro/DimChainFit.h>

#include <mfc/DDWordArray.h>

#include <gtest/gtest.h>

#include "testsupport/ScratchDir.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
std::vector<CObText*> Texts(const CDavaro& d)
{
	std::vector<CObText*> out;
	for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
		out.push_back(static_cast<CObText*>(p));
	return out;
}

bool HasHorizontalLine(const CDavaro& d, double y, double x1, double x2)
{
	for (CDrawObject* p : d.GetObjectList(ETT_LINE))
	{
		auto* l = static_cast<CObLine*>(p);
		if (std::fabs(l->m_SttPoint.y - y) < 1e-9 && std::fabs(l->m_EndPoint.y - y) < 1e-9 &&
		    std::fabs(std::min(l->m_SttPoint.x, l->m_EndPoint.x) - x1) < 1e-9 && std::fabs(std::max(l->m_SttPoint.x, l->m_EndPoint.x) - x2) < 1e-9)
			return true;
	}
	return false;
}
}

TEST(DavaroDim, HorizontalChainRowsAndTexts)
{
	CDavaro d;
	d.SetScaleDim(10.0);
	d.SetDimExo(10.0);
	d.SetDimLevelDis(8.0);
	EXPECT_EQ(d.GetDirection(), 1);  // a new drawing starts horizontal
	d.SetDirection("BOTTOM");
	EXPECT_EQ(d.GetDirection(), 3);
	d.DimMoveTo(0, 0, 1, "L1");
	const CDPoint before = d.DimLineTo(400, 1, "");
	EXPECT_EQ(before, CDPoint(0, 0));
	d.DimLineTo(600, 1, "");
	d.DimLineTo(-200, 1, "BACK");
	EXPECT_EQ(d.GetDimCursor(), CDPoint(800, 0));
	// Row 1 lies (exo + 1 x level distance) x scale below the measured points.
	const double y = -(10.0 + 8.0) * 10.0;
	EXPECT_DOUBLE_EQ(d.GetLevelOffset(1), 180.0);
	EXPECT_TRUE(HasHorizontalLine(d, y, 0, 400));
	EXPECT_TRUE(HasHorizontalLine(d, y, 400, 1000));
	EXPECT_TRUE(HasHorizontalLine(d, y, 800, 1000));
	const auto texts = Texts(d);
	ASSERT_EQ(texts.size(), 3u);
	EXPECT_EQ(texts[0]->m_sText, CString("L1"));  // the move's text labels the first segment
	EXPECT_EQ(texts[1]->m_sText, CString("600"));
	EXPECT_EQ(texts[2]->m_sText, CString("BACK"));
	EXPECT_DOUBLE_EQ(texts[1]->m_Pos.x, 700.0);
	EXPECT_EQ(texts[1]->m_Style.m_nAlignHorz, DAVARO_TA_CENTER);
	EXPECT_EQ(d.GetObjectList(ETT_SOLID).size(), 6u);  // two arrow heads a segment
	d.SetDimDotValue(0);
	d.DimLineTo(100, 1, "");
	EXPECT_EQ(d.GetObjectList(ETT_SOLID).size(), 6u);
	EXPECT_EQ(d.GetObjectList(ETT_ARC).size(), 2u);
}

TEST(DavaroDim, VerticalExtendedAndArcChains)
{
	CDavaro d;
	d.SetDirection("LEFT");
	d.DimMoveTo(0, 0, 0);
	d.DimLineToExtend(300, 0, "UP", "DOWN", 1, 0);
	auto texts = Texts(d);
	ASSERT_EQ(texts.size(), 2u);
	EXPECT_DOUBLE_EQ(texts[0]->m_Style.m_dAngle, 90.0);
	// Upper text on the far side of the dimension line, lower text on the near side.
	const double xLine = -d.GetLevelOffset(0);
	EXPECT_LT(texts[0]->m_Pos.x, xLine);
	EXPECT_GT(texts[1]->m_Pos.x, xLine);
	EXPECT_EQ(d.GetDimCursor(), CDPoint(0, 300));
	// A lower text alone stands alone: the length is not written above it.
	d.DimLineToExtend(200, 0, "", "200");
	texts = Texts(d);
	ASSERT_EQ(texts.size(), 3u);
	EXPECT_EQ(texts[2]->m_sText, CString("200"));
	EXPECT_GT(texts[2]->m_Pos.x, xLine);
	d.DimLineToExtend(50, 0, "", "");
	EXPECT_EQ(Texts(d).back()->m_sText, CString("50"));
	d.DimLineToOver(10, 0, "");
	texts = Texts(d);
	EXPECT_EQ(texts.back()->m_Style.m_nAlignHorz, DAVARO_TA_LEFT);
	EXPECT_GT(texts.back()->m_Pos.y, 310.0);

	CDavaro a;
	a.DimArcMoveTo(0, 0, 100, 0, 0);
	a.DimArcLineTo(90, 0, "");
	auto arcs = a.GetObjectList(ETT_ARC);
	ASSERT_EQ(arcs.size(), 1u);
	EXPECT_DOUBLE_EQ(static_cast<CObArc*>(arcs[0])->GetRadius(), 100.0 + a.GetLevelOffset(0));
	EXPECT_NEAR(static_cast<CObArc*>(arcs[0])->GetEndAngle(), 90.0, 1e-12);
	EXPECT_EQ(Texts(a)[0]->m_sText, CString("157.1"));  // the arc length of a quarter of r = 100
}

// A chain along y places its texts along y as a chain along x does: on
// "LEFT" and "RIGHT" chains the first of two short spans has its text
// below the chain's start, the last one above its end, upright (90
// degrees) on the far side of the dimension line; a full span keeps its
// text in the middle.
TEST(DavaroDim, AChainAlongYHasItsShortSpansTextsBesideThem)
{
	for (const char* szDir : {"LEFT", "RIGHT"})
	{
		CDavaro d;
		d.SetScaleDim(20);
		d.SetDirection(szDir);
		d.DimMoveTo(0, 0, 0);
		std::vector<Davaro::DimChainSegment> v(3);
		const double lens[3] = {20, 20, 2000};
		const char* sz[3] = {"20", "21", "2000"};
		for (int i = 0; i < 3; ++i)
			v[i].dLen = lens[i], v[i].sUpper = sz[i];
		Davaro::DimChainFitted(d, v, 0, 1e300);
		EXPECT_EQ(v[0].place, Davaro::DimTextPlace::kBefore) << szDir;
		EXPECT_EQ(v[1].place, Davaro::DimTextPlace::kBeyond) << szDir;
		EXPECT_EQ(v[2].place, Davaro::DimTextPlace::kCentre) << szDir;
		const double xLine = (CString(szDir) == "LEFT" ? -1 : 1) * d.GetLevelOffset(0);
		const double gap = d.GetArrowHeadSize() * d.GetScaleDim();
		long nSeen = 0;
		for (CObText* t : Texts(d))
		{
			EXPECT_DOUBLE_EQ(t->m_Style.m_dAngle, 90.0) << szDir << " " << (LPCTSTR)t->m_sText;
			// Upper texts read from the right: they stand left of the line.
			EXPECT_LT(t->m_Pos.x, xLine) << szDir << " " << (LPCTSTR)t->m_sText;
			if (t->m_sText == "20")
			{
				EXPECT_DOUBLE_EQ(t->m_Pos.y, -gap) << szDir;
				EXPECT_EQ(t->m_Style.m_nAlignHorz, DAVARO_TA_RIGHT) << szDir;
			}
			else if (t->m_sText == "21")
				EXPECT_DOUBLE_EQ(t->m_Pos.y, 40 + gap) << szDir;
			else if (t->m_sText == "2000")
				EXPECT_DOUBLE_EQ(t->m_Pos.y, 1040) << szDir;
			else
				continue;
			++nSeen;
		}
		EXPECT_EQ(nSeen, 3) << szDir;
	}
}

// Where the texts of a chain's short spans go: a lone one beyond its span,
// the first of a row before it and the last beyond it, one without room
// beside it on its span (on the other side of the line where a neighbour's
// text stands on its own side); past the chain's ends only where the caller
// gives room there.
TEST(DavaroDim, ShortSpansHaveTheirTextsBesideThem)
{
	using Davaro::DimTextPlace;
	const DimTextPlace C = DimTextPlace::kCentre, B = DimTextPlace::kBefore, A = DimTextPlace::kBeyond;
	struct CASE
	{
		const char* szWhat;
		std::vector<std::pair<double, double>> segs;  // length, text width
		double dRoomAfter;
		std::vector<DimTextPlace> places;
		std::vector<bool> below;  // the text ends under the line
		double dRoomBefore = 1e300;
	};
	const CASE cases[] = {
	    {"all fit", {{100, 20}, {100, 20}}, 1e300, {C, C}, {false, false}},
	    {"lone short span", {{100, 20}, {5, 6}, {100, 20}}, 1e300, {C, A, C}, {false, false, false}},
	    {"short last span, no room after", {{100, 20}, {5, 6}}, 0, {C, B}, {false, false}},
	    {"two at the start", {{5, 6}, {5, 6}, {100, 20}}, 1e300, {B, A, C}, {false, false, false}},
	    {"two between full spans", {{22, 20}, {5, 6}, {5, 6}, {22, 20}}, 1e300, {C, C, C, C}, {false, true, false, false}},
	    // A figure that must not grow: nothing moves past the chain's ends.
	    {"two at the start, no room around", {{5, 6}, {5, 6}, {100, 20}}, 0, {C, A, C}, {false, false, false}, 0},
	    {"a lone span, no room around", {{5, 6}}, 0, {C}, {false}, 0},
	};
	for (const CASE& c : cases)
	{
		std::vector<Davaro::DimChainSegment> v;
		for (const auto& [len, w] : c.segs)
		{
			Davaro::DimChainSegment g;
			g.dLen = len;
			g.dWidth = w;
			g.sUpper = "x";
			v.push_back(g);
		}
		Davaro::PlaceDimTexts(v, 2.5, 0.5, c.dRoomAfter, c.dRoomBefore);
		for (size_t i = 0; i < v.size(); ++i)
		{
			EXPECT_EQ(v[i].place, c.places[i]) << c.szWhat << " " << i;
			EXPECT_EQ(v[i].sLower == "x", c.below[i]) << c.szWhat << " " << i;
		}
	}
}

// A row of spans all too short for their values, the middle one's value
// alone on its side between two spans with values over and under the line
// (a bolt group's edge | pitches over their total | the gap | pitches over
// their total | edge): the edges' values stand beyond the chain's ends and
// the gap's moves to the next row of texts on the side of the measured
// points (over a "BOTTOM" chain's line, under a "TOP" one's), so that no
// two values meet.
TEST(DavaroDim, ALoneValueWithBothSidesTakenMovesToTheNextRow)
{
	for (const char* szDir : {"BOTTOM", "TOP"})
	{
		CDavaro d;
		d.SetScaleDim(30);
		d.SetDirection(szDir);
		d.DimMoveTo(0, 0, 0);
		std::vector<Davaro::DimChainSegment> v(5);
		const double lens[5] = {40, 170, 100, 170, 40};
		const char* up[5] = {"40", "2@85", "100", "2@85", "40"};
		const char* lo[5] = {"", "=170", "", "=170", ""};
		for (int i = 0; i < 5; ++i)
			v[i].dLen = lens[i], v[i].sUpper = up[i], v[i].sLower = lo[i];
		Davaro::DimChainFitted(d, v, 0, 1e300);
		ASSERT_GT(v[2].dWidth, v[2].dLen) << szDir << ": the gap's value must not fit";
		EXPECT_EQ(v[2].nRow, 1) << szDir;
		EXPECT_EQ(v[0].place, Davaro::DimTextPlace::kBefore) << szDir;
		EXPECT_EQ(v[4].place, Davaro::DimTextPlace::kBeyond) << szDir;
		const std::vector<CObText*> t = Texts(d);
		ASSERT_EQ(t.size(), 7u) << szDir;
		double y100 = 0.0, yPitch = 0.0, yTotal = 0.0;
		for (CObText* p : t)
		{
			if (p->m_sText == "100")
				y100 = p->m_Pos.y;
			else if (p->m_sText == "2@85")
				yPitch = p->m_Pos.y;
			else if (p->m_sText == "=170")
				yTotal = p->m_Pos.y;
		}
		// The measured points lie at y = 0: over a "BOTTOM" chain's line.
		if (CString(szDir) == "BOTTOM")
			EXPECT_GT(y100, yPitch) << szDir;
		else
			EXPECT_LT(y100, yTotal) << szDir;
		for (size_t i = 0; i < t.size(); ++i)
			for (size_t j = i + 1; j < t.size(); ++j)
			{
				CDPoint a[4], b[4];
				t[i]->GetBox(a);
				t[j]->GetBox(b);
				auto lo_ = [](const CDPoint* q, bool bX) {
					return std::min({bX ? q[0].x : q[0].y, bX ? q[1].x : q[1].y, bX ? q[2].x : q[2].y, bX ? q[3].x : q[3].y});
				};
				auto hi_ = [](const CDPoint* q, bool bX) {
					return std::max({bX ? q[0].x : q[0].y, bX ? q[1].x : q[1].y, bX ? q[2].x : q[2].y, bX ? q[3].x : q[3].y});
				};
				const bool bApart = hi_(a, true) <= lo_(b, true) || hi_(b, true) <= lo_(a, true) ||
				                    hi_(a, false) <= lo_(b, false) || hi_(b, false) <= lo_(a, false);
				EXPECT_TRUE(bApart) << szDir << ": \"" << (LPCTSTR)t[i]->m_sText << "\" meets \""
				                    << (LPCTSTR)t[j]->m_sText << "\"";
			}
	}
}

TEST(DavaroLeader, NoteRunsAlongX)
{
	CDavaro d;
	d.SetTextHeight(2.5);
	d.GiSiArrowExtend(0, 0, 10, 0, 0, "상부 플랜지", "PL 20x400");
	const auto texts = Texts(d);
	ASSERT_EQ(texts.size(), 2u);
	EXPECT_EQ(texts[0]->m_Style.m_dAngle, 0.0);
	EXPECT_GT(texts[0]->m_Pos.y, texts[1]->m_Pos.y);
	// The run is horizontal and at least as long as the longer text.
	double run = 0.0;
	for (CDrawObject* p : d.GetObjectList(ETT_LINE))
	{
		auto* l = static_cast<CObLine*>(p);
		if (l->m_SttPoint.y == l->m_EndPoint.y)
			run = std::max(run, l->GetLength());
	}
	EXPECT_GE(run, d.GetTextWidth("PL 20x400"));
	EXPECT_EQ(d.GetObjectList(ETT_SOLID).size(), 1u);  // the arrow head at the point
	// Leaders are paper-size notes: scaled with 0 they keep their size, with 1 they grow.
	d.SetCalcExtRect();
	const double w = d.GetExtRect().right - d.GetExtRect().left;
	for (const auto& [bAll, dMul] : {std::pair<BOOL, double>(0, 1.0), std::pair<BOOL, double>(1, 3.0)})
	{
		CDavaro e(d);
		e.RedrawByScale(3.0, bAll);
		e.SetCalcExtRect();
		EXPECT_NEAR(e.GetExtRect().right - e.GetExtRect().left, w * dMul, 1e-9) << bAll;
	}

	CDavaro c;
	const CDRect r = c.TextCircle(10, 10, "A", 8.0);
	EXPECT_DOUBLE_EQ(r.right - r.left, 8.0);
	c.CircleArrow(0, 0, 10, 5, 3, "3", "상세");
	EXPECT_EQ(c.GetObjectList(ETT_ARC).size(), 2u);
}

// A leader's direction code turns its leg from the point by code x 45
// degrees (a diagonal leg rises or falls as far as it runs across); its run
// carries on the way the leg goes across, or, on a straight up or down leg,
// the way the run's sign says. The texts stand on the run.
TEST(DavaroLeader, EachDirectionCodeTurnsTheLegByEighthsOfATurn)
{
	struct Case
	{
		long nDir;
		double x, y, dLeg, dRun;
		double bx, by;  // where the leg ends
		double dSide;   // +1 the run goes to +x, -1 to -x
	};
	const Case cases[] = {
	    {0, 0, 0, 10, 20, 10, 0, 1},        {1, 0, 0, 10, 20, 10, 10, 1},     {2, 0, 0, 10, 20, 0, 10, 1},
	    {2, 0, 0, 10, -20, 0, 10, -1},      {3, 0, 0, 10, -20, -10, 10, -1},  {4, 0, 0, -10, -20, -10, 0, -1},
	    {5, 0, 0, 10, -20, -10, -10, -1},   {6, 0, 0, 10, -20, 0, -10, -1},   {6, 0, 0, 10, 20, 0, -10, 1},
	    {7, 0, 0, 10, 20, 10, -10, 1},
	    // The chamfer note: both legs end on its line x = 705, at y = 295 and -295.
	    {1, 505, 95, 200, 300, 705, 295, 1}, {7, 505, -95, 200, 300, 705, -295, 1},
	};
	for (const Case& c : cases)
	{
		CDavaro d;
		d.SetTextHeight(2.5);
		d.GiSiArrowExt(c.x, c.y, c.dLeg, c.dRun, c.nDir, "A");
		const CObLine* pLeg = nullptr;
		const CObLine* pRun = nullptr;
		for (CDrawObject* p : d.GetObjectList(ETT_LINE))
		{
			auto* l = static_cast<CObLine*>(p);
			if (std::hypot(l->m_SttPoint.x - c.x, l->m_SttPoint.y - c.y) < 1e-9 && pLeg == nullptr)
				pLeg = l;
			else if (std::hypot(l->m_SttPoint.x - c.bx, l->m_SttPoint.y - c.by) < 1e-9)
				pRun = l;
		}
		ASSERT_NE(pLeg, nullptr) << c.nDir;
		EXPECT_NEAR(pLeg->m_EndPoint.x, c.bx, 1e-9) << c.nDir << " " << c.dRun;
		EXPECT_NEAR(pLeg->m_EndPoint.y, c.by, 1e-9) << c.nDir << " " << c.dRun;
		ASSERT_NE(pRun, nullptr) << c.nDir << " " << c.dRun;
		EXPECT_NEAR(pRun->m_EndPoint.y, c.by, 1e-9) << c.nDir;
		EXPECT_NEAR(pRun->m_EndPoint.x - c.bx, c.dSide * std::fabs(c.dRun), 1e-9) << c.nDir << " " << c.dRun;
		const auto texts = Texts(d);
		ASSERT_EQ(texts.size(), 1u);
		CDPoint box[4];
		texts[0]->GetBox(box);
		for (const CDPoint& q : box)
			EXPECT_GE(c.dSide * (q.x - c.bx), -1e-9) << c.nDir << " " << c.dRun;
	}
	// An arrow along x with no run carries its text over the leg's middle.
	{
		CDavaro a;
		a.SetTextHeight(2.5);
		a.GiSiArrow(-25, 0, 50, 0, 0, "교축방향");
		EXPECT_EQ(a.GetObjectList(ETT_LINE).size(), 1u);
		const auto t = Texts(a);
		ASSERT_EQ(t.size(), 1u);
		CDPoint box[4];
		t[0]->GetBox(box);
		EXPECT_NEAR((box[0].x + box[2].x) / 2, 0.0, 1e-9);
		EXPECT_GT(box[0].y, 0.0);
	}
	// The extended note keeps the way of a run it lengthens to its text.
	CDavaro d;
	d.SetTextHeight(2.5);
	d.GiSiArrowExtend(0, 0, 15, -1, 6, " 공장이음위치 ");
	double dEnd = 0.0;
	for (CDrawObject* p : d.GetObjectList(ETT_LINE))
	{
		auto* l = static_cast<CObLine*>(p);
		if (l->m_SttPoint.y == -15.0 && l->m_EndPoint.y == -15.0)
			dEnd = l->m_EndPoint.x;
	}
	EXPECT_LE(dEnd, -d.GetTextWidth(" 공장이음위치 "));
}

TEST(DavaroHatch, LineAndArcEdgesFromAnArray)
{
	CDavaro d;
	CDDWordArray e;
	for (double v : {0.0, -10.0, 0.0, 10.0, 0.0, 1.0, 0.0, 0.0, 10.0, 0.0, 180.0, 1.0})
		e.Add(v);
	CObHatch* h = d.Hatch(e, "A-ISONS01", 1.0);
	ASSERT_NE(h, nullptr);
	ASSERT_EQ(h->m_Loops.size(), 1u);
	EXPECT_EQ(h->m_Loops[0].size(), 2u);
	d.SetCalcExtRect();
	const CDRect r = d.GetExtRect();
	EXPECT_NEAR(r.left, -10.0, 1e-9);
	EXPECT_NEAR(r.bottom, 10.0, 1e-9);
	// A damaged edge list ends the boundary; nothing at all gives no hatch.
	CDDWordArray bad;
	bad.Add(7.0);
	EXPECT_EQ(d.Hatch(bad, "ANSI31", 1.0), nullptr);
	CDPointArray poly;
	poly.Add(CDPoint(0, 0));
	poly.Add(CDPoint(10, 0));
	poly.Add(CDPoint(10, 10));
	poly.Add(CDPoint(0, 10));
	CDavaro lines;
	lines.HatchingByCDPointArray(poly, 0.0, 2.5, FALSE);
	// y = 0, 2.5, 5, 7.5: a line on the upper edge would lie on the outline.
	EXPECT_EQ(lines.GetObjectList(ETT_LINE).size(), 4u);
}

namespace
{
CString s_sAskedFile;
CString AskFile(const CString&) { return s_sAskedFile; }
}

TEST(DavaroDxf, EmptyNameAsksThroughTheHookAndAbortStops)
{
	const velmo_test::ScratchDir scratch("davaro-hook");
	const auto& dir = scratch.Path();
	s_sAskedFile = (dir / "asked.dxf").c_str();
	CDavaro d;
	d.LineTo(0, 0, 1, 1);
	CDavaro::SetFileNameHook(&AskFile);
	EXPECT_TRUE(d.DxfOut(""));
	EXPECT_TRUE(std::filesystem::exists(dir / "asked.dxf"));
	s_sAskedFile = CString();  // the person cancelled
	EXPECT_FALSE(d.DxfOut(""));
	CDavaro::SetFileNameHook(nullptr);

	BOOL bAbort = FALSE;
	CDavaro big;
	big.SetAbort(&bAbort);
	for (int i = 0; i < 10000; ++i)
		big.LineTo(i, 0, i, 1);
	bAbort = TRUE;
	EXPECT_FALSE(big.DxfOut((dir / "big.dxf").c_str()));
	EXPECT_FALSE(std::filesystem::exists(dir / "big.dxf"));
}
