// Barrier cross section: the dimension chains of the concrete and of the
// bars, span by span (start, side, level, length, text and label), and the
// entities of the bar drawings, against hand-computed sections.

#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "VelmoData/deckdata/tests/GuardFenceRebarFixture.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using velmo_test::GuardOutline;
using velmo_test::GuardOutlineEight;
using velmo_test::GuardOutlineFour;
using velmo_test::GuardOutlineSix;
using velmo_test::GuardOutlineSixMirrored;

namespace guard_fence_chain_test
{
// One span as the drawing shows it: its text, its label, the middle of the
// span along the chain and the position of the dimension line across it.
struct DrawnSpan
{
	std::string text, label;
	double along = 0.0, across = 0.0;
};

// The texts with no gap to the dimension line stand on it; a label stands
// one text height below its span's text.
std::vector<DrawnSpan> DrawnSpans(const CDavaro& dom)
{
	const double h = dom.GetTextHeight(TRUE);
	std::vector<DrawnSpan> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const CObText& t = *static_cast<CObText*>(p);
		const bool bVertical = std::fabs(t.m_Style.m_dAngle - 90.0) < 1e-9;
		const double along = bVertical ? t.m_Pos.y : t.m_Pos.x;
		const double across = bVertical ? t.m_Pos.x : t.m_Pos.y;
		if (!out.empty() && out.back().label.empty() && std::fabs(out.back().along - along) < 1e-9 &&
		    std::fabs(across - (out.back().across + (bVertical ? h : -h))) < 1e-9)
		{
			out.back().label = static_cast<const char*>(t.m_sText);
			continue;
		}
		out.push_back({static_cast<const char*>(t.m_sText), "", along, across});
	}
	return out;
}

struct Len
{
	double len;
	const char* text;
	const char* label = "";
};

// A chain as the rules of the section give it: the start point, the side
// ("LEFT" and "RIGHT" chains run up, "TOP" and "BOTTOM" ones along x), the
// level and the spans in order.
struct Chain
{
	const char* side;
	long level;
	CDPoint start;
	std::vector<Len> spans;
};

std::vector<DrawnSpan> Expected(const CDavaro& dom, const std::vector<Chain>& chains)
{
	std::vector<DrawnSpan> out;
	for (const Chain& c : chains)
	{
		const std::string side = c.side;
		const bool bVertical = side == "LEFT" || side == "RIGHT";
		const double sgn = side == "LEFT" || side == "BOTTOM" ? -1.0 : 1.0;
		double pos = bVertical ? c.start.y : c.start.x;
		const double across = (bVertical ? c.start.x : c.start.y) + sgn * dom.GetLevelOffset(c.level);
		for (const Len& s : c.spans)
		{
			out.push_back({s.text, s.label, pos + s.len / 2.0, across});
			pos += s.len;
		}
	}
	return out;
}

void ExpectSpans(const CDavaro& dom, const std::vector<Chain>& chains, const std::string& what)
{
	const std::vector<DrawnSpan> got = DrawnSpans(dom);
	const std::vector<DrawnSpan> want = Expected(dom, chains);
	ASSERT_EQ(got.size(), want.size()) << what;
	for (size_t i = 0; i < want.size(); ++i)
	{
		EXPECT_EQ(got[i].text, want[i].text) << what << " span " << i;
		EXPECT_EQ(got[i].label, want[i].label) << what << " span " << i;
		EXPECT_NEAR(got[i].along, want[i].along, 1e-6) << what << " span " << i << " " << want[i].text;
		EXPECT_NEAR(got[i].across, want[i].across, 1e-6) << what << " span " << i << " " << want[i].text;
	}
}

// Cover 50, embedment 100, legs 100, upper height 300, main bars D16 (bends
// of radius 32).
void SetBars(CGuardFenceRebar& g, int nType, const CDPointArray& outline)
{
	g.SetTypePlacingRebar(nType);
	g.SetConcPosition(outline);
	g.SetCover(50.0);
	g.SetHeightMainBarLower(100.0);
	g.SetWidthMainBarLower(100.0);
	g.SetHeightMainBarUpper(300.0);
	g.SetMainRebarDia(0, 16.0);
	g.SetDistBarDimInfo(0, GuardOutline({{1, 200}, {4, 150}, {1, 100}}));
	g.SetShearBarDimInfo(GuardOutline({{1, 300}, {4, 150}}));
}

CDavaro Drawing()
{
	CDavaro dom;
	dom.SetDimTvp(0);  // texts on their dimension lines
	return dom;
}

using Op = std::function<void(const CGuardFenceRebar&, CDavaro*)>;
}  // namespace guard_fence_chain_test

using namespace guard_fence_chain_test;

// The six-vertex barrier (traffic face on the left) and its mirror: the
// concrete heights on the traffic side, the main bar from its embedment to
// the top on the back side with its legs below, the distribution and shear
// runs up the back face from its foot.
TEST(GuardFenceRebarChains, ChainsOfTheSixVertexBarrier)
{
	const std::vector<Len> conc = {{75, "75"}, {255, "255"}, {750, "750"}};
	const std::vector<Len> dist = {{200, "200", "B1"}, {600, "4@150=600", "B2"}, {100, "100", "B3"}, {180, "180"}};
	const std::vector<Len> shear = {{300, "300", "S1"}, {600, "4@150=600", "S2"}, {180, "180"}};
	const std::vector<Len> height = {{100, "100", "H"}, {1030, "1030"}, {50, "50"}};
	struct Case
	{
		int type;
		bool mirrored;
	};
	for (const Case c : {Case{1, false}, Case{1, true}, Case{5, false}, Case{6, false}, Case{7, true}})
	{
		CGuardFenceRebar g;
		SetBars(g, c.type, c.mirrored ? GuardOutlineSixMirrored() : GuardOutlineSix());
		const double s = c.mirrored ? -1.0 : 1.0;
		const char* traffic = c.mirrored ? "RIGHT" : "LEFT";
		const char* back = c.mirrored ? "LEFT" : "RIGHT";
		const std::vector<Chain> concChains = {{traffic, 1, {0, 0}, conc}, {traffic, 2, {0, 0}, {{1080, "1080"}}}};
		std::vector<Chain> mainChains = concChains;
		mainChains.push_back({back, 1, {s * 430, -100}, height});
		mainChains.push_back({back, 2, {s * 430, -100}, {{1180, "1180"}}});
		mainChains.push_back({"BOTTOM", 0, {s * 50, -100}, {{-s * 100, "100", "LW"}}});
		mainChains.push_back({"BOTTOM", 0, {s * 380, -100}, {{-s * 100, "100", "LW"}}});
		const std::string what = "type " + std::to_string(c.type) + (c.mirrored ? " mirrored" : "");

		CDavaro d1 = Drawing(), d2 = Drawing(), d3 = Drawing(), d4 = Drawing();
		g.DimConc(&d1);
		ExpectSpans(d1, concChains, what + " concrete");
		g.DimMainRebar(&d2);
		ExpectSpans(d2, mainChains, what + " main bar");
		g.DimDistBar(&d3);
		ExpectSpans(d3, {{back, 1, {s * 430, 0}, dist}}, what + " distribution bars");
		g.DimShearRebar(&d4);
		ExpectSpans(d4, {{back, 1, {s * 430, 0}, shear}}, what + " shear bars");
	}
}

// Type 2: the main-bar chain rises through the embedment and the upper
// height of the back bar; the distribution runs of the front face are
// written rounded to whole millimetres, those of the back face to tenths,
// and both chains end at the top.
TEST(GuardFenceRebarChains, ThreeBarBarrierRoundsItsRuns)
{
	for (const bool bMirrored : {false, true})
	{
		CGuardFenceRebar g;
		SetBars(g, 2, bMirrored ? GuardOutlineSixMirrored() : GuardOutlineSix());
		g.SetDistBarDimInfo(0, GuardOutline({{1, 212.6}, {3, 100.25}}));
		g.SetDistBarDimInfo(1, GuardOutline({{1, 212.64}, {3, 100.25}}));
		const double s = bMirrored ? -1.0 : 1.0;
		const char* traffic = bMirrored ? "RIGHT" : "LEFT";
		const char* back = bMirrored ? "LEFT" : "RIGHT";
		const std::string what = bMirrored ? "mirrored " : "";
		std::vector<Chain> main = {{traffic, 1, {0, 0}, {{75, "75"}, {255, "255"}, {750, "750"}}},
		                           {traffic, 2, {0, 0}, {{1080, "1080"}}}};
		main.push_back({back, 1, {s * 430, -100}, {{100, "100", "H1"}, {300, "300", "H2"}, {780, "780"}}});
		main.push_back({"BOTTOM", 0, {s * 50, -100}, {{-s * 100, "100", "LW"}}});
		main.push_back({"BOTTOM", 0, {s * 380, -100}, {{-s * 100, "100", "LW"}}});
		CDavaro d1 = Drawing(), d2 = Drawing();
		g.DimMainRebar(&d1);
		ExpectSpans(d1, main, what + "main bars");
		g.DimDistBar(&d2);
		ExpectSpans(d2,
		            {{traffic, 1, {0, -100}, {{100, "100"}, {213, "213", "F1"}, {301, "3@100=301", "F2"}, {566, "566"}}},
		             {back, 1, {s * 430, -100},
		              {{100, "100"}, {212.6, "213", "B1"}, {300.8, "3@100=301", "B2"}, {566.6, "566.6"}}}},
		            what + "distribution bars");
	}
}

// Type 3 (one straight bar) and type 4 (a wall bar with bends): the main
// bar's chain on the right from its lowest point, and for type 4 the
// distribution runs up the right face and across the top between the bends.
TEST(GuardFenceRebarChains, StraightAndWallBarBarriers)
{
	CGuardFenceRebar t3;
	SetBars(t3, 3, GuardOutlineEight());
	t3.SetHeightMainBarLower(150.0);
	t3.SetHeightMainBarUpper(100.0);
	const std::vector<Chain> conc3 = {{"LEFT", 1, {0, 0}, {{200, "200"}, {500, "500"}, {200, "200"}}},
	                                  {"LEFT", 2, {0, 0}, {{900, "900"}}}};
	std::vector<Chain> main3 = conc3;
	main3.push_back({"RIGHT", 0, {400, -150}, {{150, "150", "H1"}, {100, "100", "H2"}, {800, "800"}}});

	CGuardFenceRebar t4;
	SetBars(t4, 4, GuardOutlineFour());
	t4.SetDistBarDimInfo(0, GuardOutline({{9, 100}}));
	t4.SetDistBarDimInfo(1, GuardOutline({{1, 30}}));
	const std::vector<Chain> conc4 = {{"LEFT", 1, {0, 0}, {{1000, "1000"}}}};
	std::vector<Chain> main4 = conc4;
	main4.push_back({"RIGHT", 0, {250, -100}, {{100, "100", "H1"}, {950, "950"}, {50, "50"}}});
	main4.push_back({"BOTTOM", 0, {50, -100}, {{-100, "100", "LW"}}});
	main4.push_back({"BOTTOM", 0, {150, -100}, {{100, "100", "LW"}}});
	const std::vector<Chain> dist4 = {
	    {"RIGHT", 0, {250, -100}, {{32, "32"}, {900, "9@100=900", "B1"}, {86, "86"}, {32, "32"}, {50, "50"}}},
	    {"TOP", 0, {0, 1000}, {{50, "50"}, {32, "32"}, {30, "30", "U1"}, {6, "6"}, {32, "32"}, {50, "50"}}}};

	// Without legs the wall bar is not there: only the concrete is written.
	CGuardFenceRebar t4NoLeg;
	SetBars(t4NoLeg, 4, GuardOutlineFour());
	t4NoLeg.SetWidthMainBarLower(0.0);

	struct Case
	{
		const char* what;
		const CGuardFenceRebar* g;
		Op op;
		std::vector<Chain> chains;
	};
	const Op dimConc = [](const CGuardFenceRebar& g, CDavaro* d) { g.DimConc(d); };
	const Op dimMain = [](const CGuardFenceRebar& g, CDavaro* d) { g.DimMainRebar(d); };
	const Op dimDist = [](const CGuardFenceRebar& g, CDavaro* d) { g.DimDistBar(d); };
	const Op dimShear = [](const CGuardFenceRebar& g, CDavaro* d) { g.DimShearRebar(d); };
	const Case cases[] = {
	    {"type 3 concrete", &t3, dimConc, conc3},
	    {"type 3 main bar", &t3, dimMain, main3},
	    {"type 3 distribution bars", &t3, dimDist, {}},
	    {"type 3 shear bars", &t3, dimShear, {}},
	    {"type 4 concrete", &t4, dimConc, conc4},
	    {"type 4 main bar", &t4, dimMain, main4},
	    {"type 4 distribution bars", &t4, dimDist, dist4},
	    {"type 4 shear bars", &t4, dimShear, {}},
	    {"type 4 without legs, main bar", &t4NoLeg, dimMain, conc4},
	    {"type 4 without legs, distribution bars", &t4NoLeg, dimDist, {}},
	};
	for (const Case& c : cases)
	{
		CDavaro dom = Drawing();
		c.op(*c.g, &dom);
		ExpectSpans(dom, c.chains, c.what);
		if (c.chains.empty())
		{
			EXPECT_EQ(dom.GetEttCount(), 0) << c.what;
		}
	}
}

// What each type's bar drawing holds: the polylines of its bars as lines,
// the bends of the wall bar as quarter arcs, the distribution bars as dots
// of radius 22.5 and the shear bars as one line per pair.
TEST(GuardFenceRebarChains, BarDrawingsByType)
{
	// A lower slope that passes over the back bar: types 6 and 7 lose the
	// extension onto it.
	const CDPointArray steep = GuardOutline({{0, 0}, {0, 75}, {100, 700}, {230, 1080}, {430, 1080}, {430, 0}});
	struct Case
	{
		int type;
		CDPointArray outline;
		long mainLines, distDots, shearLines;
	};
	const Case cases[] = {
	    {0, GuardOutlineSix(), 0, 0, 0},
	    {1, GuardOutlineSix(), 7, 12, 5},
	    {2, GuardOutlineSix(), 3 + 1 + 2, -1, -1},
	    {3, GuardOutlineEight(), 1, 0, 0},
	    {5, GuardOutlineSix(), 7 + 1, 12, 5},
	    {6, GuardOutlineSix(), 7 + 1, 12, 5},
	    {7, GuardOutlineSix(), 7 + 2, 12, 5},
	    {6, steep, 7, -1, -1},
	    {7, steep, 7 + 1, -1, -1},
	};
	for (const Case& c : cases)
	{
		CGuardFenceRebar g;
		SetBars(g, c.type, c.outline);
		CDavaro main, dist, shear;
		g.DrawMainRebar(&main);
		g.DrawDistRebar(&dist);
		g.DrawShearRebar(&shear);
		EXPECT_EQ(main.GetObjectList(ETT_LINE).size(), static_cast<size_t>(c.mainLines)) << c.type;
		EXPECT_EQ(main.GetObjectList(ETT_ARC).size(), 0u) << c.type;
		if (c.distDots >= 0)
		{
			EXPECT_EQ(dist.GetEttCount(), c.distDots) << c.type;
		}
		for (CDrawObject* p : dist.GetObjectList(-1))
		{
			ASSERT_EQ(p->GetEttKind(), ETT_ARC) << c.type;
			EXPECT_TRUE(static_cast<CObArc*>(p)->IsCircle()) << c.type;
			EXPECT_DOUBLE_EQ(static_cast<CObArc*>(p)->GetRadius(), 22.5) << c.type;
		}
		if (c.shearLines >= 0)
		{
			EXPECT_EQ(shear.GetEttCount(), c.shearLines) << c.type;
		}
		// Types 5 to 7: the extensions start at the bar's point 3.
		if (c.type >= 5 && c.outline.GetSize() == 6 && c.outline[2].x == 180.0)
		{
			const CDPointArray n = g.GetPosMainRebarNormal();
			long fromN3 = 0;
			for (CDrawObject* p : main.GetObjectList(ETT_LINE))
			{
				const CObLine& l = *static_cast<CObLine*>(p);
				if (std::fabs(l.m_SttPoint.x - n[3].x) < 1e-9 && std::fabs(l.m_SttPoint.y - n[3].y) < 1e-9)
					++fromN3;
			}
			EXPECT_EQ(fromN3, 1 + (c.type == 7 ? 2 : 1)) << c.type;  // the polyline's own segment and the extensions
		}
	}

	// Without legs the slope break is the bar's point 2; the extensions
	// still start there.
	for (const int type : {5, 6, 7})
	{
		CGuardFenceRebar g;
		SetBars(g, type, GuardOutlineSix());
		g.SetWidthMainBarLower(0.0);
		CDavaro main;
		g.DrawMainRebar(&main);
		const CDPointArray n = g.GetPosMainRebarNormal();
		ASSERT_EQ(n.GetSize(), 6) << type;
		long fromN3 = 0;
		for (CDrawObject* p : main.GetObjectList(ETT_LINE))
		{
			const CObLine& l = *static_cast<CObLine*>(p);
			if (std::fabs(l.m_SttPoint.x - n[2].x) < 1e-9 && std::fabs(l.m_SttPoint.y - n[2].y) < 1e-9)
				++fromN3;
		}
		EXPECT_EQ(fromN3, 1 + (type == 7 ? 2 : 1)) << type;
		EXPECT_EQ(main.GetObjectList(ETT_LINE).size(), static_cast<size_t>(5 + (type == 7 ? 2 : 1))) << type;
	}

	// The wall bar: five straight parts and the four bends of radius 32.
	CGuardFenceRebar t4;
	SetBars(t4, 4, GuardOutlineFour());
	CDavaro dom;
	t4.DrawMainRebar(&dom);
	const double lines[5][4] = {{-50, -100, 18, -100}, {50, -68, 50, 918}, {82, 950, 118, 950},
	                            {150, 918, 150, -68},  {182, -100, 250, -100}};
	const auto got = dom.GetObjectList(ETT_LINE);
	ASSERT_EQ(got.size(), 5u);
	for (int i = 0; i < 5; ++i)
	{
		const CObLine& l = *static_cast<CObLine*>(got[i]);
		EXPECT_NEAR(l.m_SttPoint.x, lines[i][0], 1e-9) << i;
		EXPECT_NEAR(l.m_SttPoint.y, lines[i][1], 1e-9) << i;
		EXPECT_NEAR(l.m_EndPoint.x, lines[i][2], 1e-9) << i;
		EXPECT_NEAR(l.m_EndPoint.y, lines[i][3], 1e-9) << i;
	}
	const double arcs[4][3] = {{82, 918, 90}, {118, 918, 0}, {18, -68, 270}, {182, -68, 180}};
	const auto bends = dom.GetObjectList(ETT_ARC);
	ASSERT_EQ(bends.size(), 4u);
	for (int i = 0; i < 4; ++i)
	{
		const CObArc& a = *static_cast<CObArc*>(bends[i]);
		EXPECT_NEAR(a.GetCenter().x, arcs[i][0], 1e-9) << i;
		EXPECT_NEAR(a.GetCenter().y, arcs[i][1], 1e-9) << i;
		EXPECT_NEAR(a.GetRadius(), 32.0, 1e-9) << i;
		EXPECT_NEAR(a.GetStartAngle(), arcs[i][2], 1e-9) << i;
		EXPECT_NEAR(a.GetSweep(), 90.0, 1e-9) << i;
	}

	// The slab surface 50 beyond both feet; nothing without an outline.
	CDavaro ground;
	t4.DrawGoundLine(&ground);
	const auto gl = ground.GetObjectList(ETT_LINE);
	ASSERT_EQ(gl.size(), 1u);
	EXPECT_EQ(static_cast<CObLine*>(gl[0])->m_SttPoint.x, -50.0);
	EXPECT_EQ(static_cast<CObLine*>(gl[0])->m_EndPoint.x, 250.0);
	CGuardFenceRebar none;
	CDavaro empty;
	none.DrawGoundLine(&empty);
	none.DrawConc(&empty);
	EXPECT_EQ(empty.GetEttCount(), 0);
}

// Each type's own chain operations write what the two dimension operations
// write for that type, without the concrete chain in front of the main bars.
TEST(GuardFenceRebarChains, ChainsOfEachTypeOnTheirOwn)
{
	using Member = void (CGuardFenceRebar::*)(CDavaro*) const;
	const Member main[8] = {nullptr,
	                        &CGuardFenceRebar::DimMainRebarType1,
	                        &CGuardFenceRebar::DimMainRebarType2,
	                        &CGuardFenceRebar::DimMainRebarType3,
	                        &CGuardFenceRebar::DimMainRebarType4,
	                        &CGuardFenceRebar::DimMainRebarType5,
	                        &CGuardFenceRebar::DimMainRebarType6,
	                        &CGuardFenceRebar::DimMainRebarType7};
	const Member dist[8] = {nullptr,
	                        &CGuardFenceRebar::DimDistRebarType1,
	                        &CGuardFenceRebar::DimDistRebarType2,
	                        &CGuardFenceRebar::DimDistRebarType3,
	                        &CGuardFenceRebar::DimDistRebarType4,
	                        &CGuardFenceRebar::DimDistRebarType5,
	                        &CGuardFenceRebar::DimDistRebarType6,
	                        &CGuardFenceRebar::DimDistRebarType7};
	auto same = [](const std::vector<DrawnSpan>& a, const std::vector<DrawnSpan>& b, const std::string& what) {
		ASSERT_EQ(a.size(), b.size()) << what;
		for (size_t i = 0; i < a.size(); ++i)
		{
			EXPECT_EQ(a[i].text, b[i].text) << what << " " << i;
			EXPECT_EQ(a[i].label, b[i].label) << what << " " << i;
			EXPECT_DOUBLE_EQ(a[i].along, b[i].along) << what << " " << i;
			EXPECT_DOUBLE_EQ(a[i].across, b[i].across) << what << " " << i;
		}
	};
	for (int type = 1; type <= 7; ++type)
	{
		CGuardFenceRebar g;
		SetBars(g, type, type == 3 ? GuardOutlineEight() : (type == 4 ? GuardOutlineFour() : GuardOutlineSix()));
		g.SetDistBarDimInfo(1, GuardOutline({{2, 100}}));
		const std::string what = "type " + std::to_string(type);
		CDavaro conc = Drawing(), all = Drawing(), own = Drawing(), distAll = Drawing(), distOwn = Drawing();
		g.DimConc(&conc);
		g.DimMainRebar(&all);
		(g.*main[type])(&own);
		std::vector<DrawnSpan> want = DrawnSpans(all);
		const size_t nConc = DrawnSpans(conc).size();
		ASSERT_GT(nConc, 0u) << what;
		want.erase(want.begin(), want.begin() + static_cast<std::ptrdiff_t>(nConc));
		EXPECT_FALSE(want.empty()) << what;
		same(DrawnSpans(own), want, what + " main bars");
		g.DimDistBar(&distAll);
		(g.*dist[type])(&distOwn);
		same(DrawnSpans(distOwn), DrawnSpans(distAll), what + " distribution bars");
		EXPECT_EQ(type == 3, DrawnSpans(distOwn).empty()) << what;
	}
}

// A barrier whose main bars have no legs (leg width 0) writes no leg width:
// every type keeps its height chains and drops the "LW" spans.
TEST(GuardFenceRebarChains, BarsWithoutLegsWriteNoLegWidth)
{
	for (int type : {1, 2, 5, 6, 7})
	{
		CGuardFenceRebar g;
		SetBars(g, type, GuardOutlineSix());
		g.SetWidthMainBarLower(0.0);
		CDavaro dom = Drawing();
		g.DimMainRebar(&dom);
		const std::vector<DrawnSpan> spans = DrawnSpans(dom);
		EXPECT_EQ(spans.size(), type == 2 ? 4u + 3u : 4u + 4u) << type;
		for (const DrawnSpan& s : spans)
		{
			EXPECT_NE(s.label, "LW") << type << " at " << s.along << " " << s.across;
			EXPECT_NE(s.text, "0") << type << " at " << s.along << " " << s.across;
		}
	}
}

// An outline of five vertices takes no bars (type 0): even with the runs an
// earlier arrangement left behind, no bar is drawn and no chain written.
TEST(GuardFenceRebarChains, BarrierWithoutBarsWritesNoBarChains)
{
	CGuardFenceRebar g;
	SetBars(g, 0, GuardOutline({{0, 0}, {0, 300}, {150, 900}, {350, 900}, {350, 0}}));
	const Op ops[] = {
	    [](const CGuardFenceRebar& r, CDavaro* d) { r.DrawMainRebar(d); },
	    [](const CGuardFenceRebar& r, CDavaro* d) { r.DrawDistRebar(d); },
	    [](const CGuardFenceRebar& r, CDavaro* d) { r.DrawShearRebar(d); },
	    [](const CGuardFenceRebar& r, CDavaro* d) { r.DimConc(d); },
	    [](const CGuardFenceRebar& r, CDavaro* d) { r.DimMainRebar(d); },
	    [](const CGuardFenceRebar& r, CDavaro* d) { r.DimDistBar(d); },
	    [](const CGuardFenceRebar& r, CDavaro* d) { r.DimShearRebar(d); },
	};
	int i = 0;
	for (const Op& op : ops)
	{
		CDavaro dom = Drawing();
		op(g, &dom);
		EXPECT_EQ(dom.GetEttCount(), 0) << "operation " << i;
		++i;
	}
	// The concrete itself is drawn.
	CDavaro conc;
	g.DrawConc(&conc);
	EXPECT_EQ(conc.GetEttCount(), 4);
}
