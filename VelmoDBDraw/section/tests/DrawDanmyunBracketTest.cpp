// The bracket input figures: the gusset in plan, the box in side view
// (plain and bolted) and the gusset in front view.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"

#include <Davaro/DrawEntities.h>

#include <algorithm>

using namespace velmo_test;
using section_test::Has;
using section_test::HasLine;
using section_test::Lines;
using section_test::Texts;

namespace
{
class DrawDanmyunBracketTest : public CPlanFixture
{
protected:
	void SetUp() override
	{
		CPlanFixture::SetUp();
		m_pBx = FirstBx(0, BX_CROSSBEAM_VBRACING);
		ASSERT_NE(m_pBx, nullptr);
		ASSERT_NE(m_pBx->GetSection(), nullptr);
		for (int side : {0, 1})
		{
			Set(side, 19, 0);
			const double v[19] = {12, 30, 40, 50, 200, 60, 80, 50, 60, 70, 40, 90, 120, 30, 12, 100, 80, 40, 150};
			for (long k = 0; k < 19; ++k)
				Set(side, k, v[k]);
		}
	}
	// Writes item k of one side where the bridge keeps it for the kind of
	// the Bx's member set.
	void Set(int side, long item, double d)
	{
		CDararIzidurApp* b = Bridge();
		const long t = m_pBx->GetSection()->GetenType();
		const long k = t == 0 ? 0 : (t == 1 ? 1 : 2);
		const long c = side + 2 * k;
		static const long kA[] = {0, 6, 12, 18, 24, 30}, kB[] = {60, 66, 72}, kC[] = {103, 115, 127, 109, 121};
		if (item <= 5)
			b->m_dBracket[kA[item] + c] = d;
		else if (item == 6 || item == 7)
			b->m_dBracket[(b->m_nBracketType[c] ? (item == 6 ? 48 : 54) : (item == 6 ? 36 : 42)) + c] = d;
		else if (item <= 10)
			b->m_dBracket[kB[item - 8] + c] = d;
		else if (item <= 13)
			b->m_dBracket[94 + 3 * (item - 11) + k] = d;
		else if (item <= 18)
			b->m_dBracket[kC[item - 14] + c] = d;
		else
			b->m_nBracketType[c] = static_cast<long>(d);
	}
	void SetKind(int side, long nKind)
	{
		const double dB = Bridge()->GetGussetPlateJewon(m_pBx, side, 6), dC = Bridge()->GetGussetPlateJewon(m_pBx, side, 7);
		Set(side, 19, nKind);
		Set(side, 6, dB);
		Set(side, 7, dC);
	}
	CPlateBasicIndex* m_pBx = nullptr;
};
}  // namespace

TEST_F(DrawDanmyunBracketTest, PlanFigureWithoutRadiusOrDimension)
{
	ASSERT_EQ(Bridge()->GetGussetPlateJewon(m_pBx, 0, 4), 200.0);
	CVelmoDrawDanmyun draw(DM());
	CDavaro plain;
	draw.DrawInputBracket(&plain, 0, 0, 0.0, 0.0);
	EXPECT_TRUE(Texts(plain).empty());
	EXPECT_TRUE(plain.GetObjectList(ETT_ARC).empty());
	// Two gussets of two lines each (end and slanted edge, no corner cut),
	// the flange edge and the two web lines.
	EXPECT_EQ(plain.GetObjectList(ETT_LINE).size(), 7u);
	CDavaro round;
	draw.DrawInputBracket(&round, 0, 0, 50.0, 30.0);
	EXPECT_EQ(round.GetObjectList(ETT_ARC).size(), 2u);
	const auto t = Texts(round);
	EXPECT_TRUE(Has(t, "R"));
	EXPECT_TRUE(Has(t, "C"));
}

// The gusset's outline in plan, in the turned figure: end V0-V1, slanted
// edge V1-V5, corner arc V5-V4 of radius R about its centre, corner cut
// V4-V2 on the flange edge; a sharp corner runs the slanted edge to V4.
TEST_F(DrawDanmyunBracketTest, PlanGussetOutlineIsClosedThroughTheCornerArc)
{
	const double R = 50.0, C = 30.0;
	auto vertex = [](long i, double r, double c, int edge) {
		return CPlateCrossBeam::GetGassetPlateVertex(i, 0, 0, 0, 400.0, 250.0, 150.0, r, c, 0, edge, CDPoint(0, 1),
		                                             CDPoint(0, 1));
	};
	CVelmoDrawDanmyun draw(DM());
	CDavaro round;
	draw.DrawInputBracket(&round, 0, 0, R, C);
	const auto lines = Lines(round);
	const auto arcs = round.GetObjectList(ETT_ARC);
	ASSERT_EQ(arcs.size(), 2u);
	for (int edge : {1, 0})
	{
		const CDPoint V0 = vertex(0, R, C, edge), V1 = vertex(1, R, C, edge), V2 = vertex(2, R, C, edge);
		const CDPoint V4 = vertex(4, R, C, edge), V5 = vertex(5, R, C, edge);
		EXPECT_TRUE(HasLine(lines, V0, V1)) << edge;
		EXPECT_TRUE(HasLine(lines, V1, V5)) << edge;
		EXPECT_TRUE(HasLine(lines, V2, V4)) << edge;
		EXPECT_FALSE(HasLine(lines, V1, V4)) << edge;
		EXPECT_FALSE(HasLine(lines, V2, V5)) << edge;
		// One arc joins V4 and V5, R from both, tangent to the slanted edge.
		bool bFound = false;
		for (CDrawObject* p : arcs)
		{
			const auto* a = static_cast<const CObArc*>(p);
			const CDPoint c(a->GetCenter().x, a->GetCenter().y), s = a->PointAt(a->GetStartAngle()),
			    e = a->PointAt(a->GetEndAngle());
			if (!((section_test::Near(s, V4.x, V4.y, 1e-6) && section_test::Near(e, V5.x, V5.y, 1e-6)) ||
			      (section_test::Near(s, V5.x, V5.y, 1e-6) && section_test::Near(e, V4.x, V4.y, 1e-6))))
				continue;
			bFound = true;
			EXPECT_NEAR(a->GetRadius(), R, 1e-9);
			EXPECT_NEAR((c - V4).GetLength(), R, 1e-6);
			EXPECT_NEAR((c - V5).GetLength(), R, 1e-6);
			EXPECT_NEAR((c - V5).Dot((V1 - V5).Unit()), 0.0, 1e-6);
			EXPECT_LT(a->GetSweep(), 180.0);
			// The "R" leader of the first gusset points at the arc's middle.
			if (edge == 1)
			{
				const CDPoint m = a->PointAt(a->GetStartAngle() + a->GetSweep() / 2.0);
				bool bLeader = false;
				for (const auto& l : lines)
					bLeader = bLeader || section_test::Near(l.a, m.x, m.y, 1e-6);
				EXPECT_TRUE(bLeader);
			}
		}
		EXPECT_TRUE(bFound) << edge;
	}
	// Without a radius the slanted edge meets the corner cut at V4.
	CDavaro sharp;
	draw.DrawInputBracket(&sharp, 0, 0, 0.0, C);
	const auto sl = Lines(sharp);
	for (int edge : {1, 0})
	{
		EXPECT_TRUE(HasLine(sl, vertex(1, 0, C, edge), vertex(4, 0, C, edge))) << edge;
		EXPECT_TRUE(HasLine(sl, vertex(4, 0, C, edge), vertex(2, 0, C, edge))) << edge;
	}
	for (const auto& l : sl)
		EXPECT_FALSE(section_test::Near(l.a, 0, 0) || section_test::Near(l.b, 0, 0));
}

TEST_F(DrawDanmyunBracketTest, SideViewNotchAndLettersByKind)
{
	CVelmoDrawDanmyun draw(DM());
	Set(0, 1, 0.0);  // S1 = 0: the 10 x 10 notch
	CDavaro k0;
	draw.DrawBoxPart(&k0, m_pBx);
	EXPECT_TRUE(HasLine(Lines(k0), CDPoint(242, 10), CDPoint(222, 0)));
	auto t = Texts(k0);
	for (const char* s : {"S1", "S2", "S3", "T"})
		EXPECT_TRUE(Has(t, s)) << s;
	for (const char* s : {"dD", "sT", "uD", "uE", "dE"})
		EXPECT_FALSE(Has(t, s)) << s;

	SetKind(0, 2);
	CDavaro k2;
	draw.DrawBoxPart(&k2, m_pBx);
	t = Texts(k2);
	for (const char* s : {"dD", "sT", "uD"})
		EXPECT_TRUE(Has(t, s)) << s;
	for (const char* s : {"S2", "S3", "uE", "dE"})
		EXPECT_FALSE(Has(t, s)) << s;

	SetKind(0, 1);
	CDavaro k1;
	draw.DrawBoxPart(&k1, m_pBx);
	t = Texts(k1);
	EXPECT_TRUE(Has(t, "uE"));
	EXPECT_TRUE(Has(t, "dE"));

	// The bolted figure writes dE for every kind but 0.
	SetKind(1, 2);
	CDavaro b2;
	draw.DrawBoxPartWithBolt(&b2, m_pBx);
	t = Texts(b2);
	EXPECT_TRUE(Has(t, "dE"));
	EXPECT_TRUE(Has(t, "B"));
	EXPECT_TRUE(Has(t, "H"));
	EXPECT_FALSE(Has(t, "uE"));
}

TEST_F(DrawDanmyunBracketTest, NoEdgeFlangeWithoutThicknessOrWidth)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro with;
	draw.DrawGassetPlate(&with, m_pBx);
	auto t = Texts(with);
	for (const char* s : {"dC", "W", "dB", "dA", "uA", "uB", "uC"})
		EXPECT_TRUE(Has(t, s)) << s;
	Set(0, 0, 0.0);  // T = 0
	CDavaro side, front;
	draw.DrawBoxPart(&side, m_pBx);
	EXPECT_FALSE(Has(Texts(side), "T"));
	draw.DrawGassetPlate(&front, m_pBx);
	EXPECT_TRUE(Texts(front).empty());
	EXPECT_LT(front.GetObjectList(ETT_LINE).size(), with.GetObjectList(ETT_LINE).size());
}

TEST_F(DrawDanmyunBracketTest, WebBreakLineAtTheDefaultSize)
{
	// The break line across the web's top: the default zig-zag (3 paper
	// units at the figure's dimension scale 10), half of it each side of
	// the middle x = 7, in both the plain and the bolted figure.
	CVelmoDrawDanmyun draw(DM());
	CDavaro plain, bolted;
	draw.DrawBoxPart(&plain, m_pBx);
	draw.DrawBoxPartWithBolt(&bolted, m_pBx);
	EXPECT_TRUE(HasLine(Lines(plain), CDPoint(-218, 630), CDPoint(-8, 630)));
	EXPECT_TRUE(HasLine(Lines(bolted), CDPoint(-218, 580), CDPoint(-8, 580)));
}
