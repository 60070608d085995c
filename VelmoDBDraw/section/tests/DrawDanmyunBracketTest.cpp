// The bracket input figures: the gusset in plan, the box in side view
// (plain and bolted) and the gusset in front view.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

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
	// Two gussets of three lines each, the base line and the two web lines.
	EXPECT_EQ(plain.GetObjectList(ETT_LINE).size(), 9u);
	CDavaro round;
	draw.DrawInputBracket(&round, 0, 0, 50.0, 30.0);
	EXPECT_EQ(round.GetObjectList(ETT_ARC).size(), 2u);
	const auto t = Texts(round);
	EXPECT_TRUE(Has(t, "R"));
	EXPECT_TRUE(Has(t, "C"));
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
