// Aligned chains, their multi-line texts and polyline (array) dimensions,
// read back from the drawing.
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <DavaroGeo/DPointArray.h>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo_test;

namespace
{
struct AlignCase
{
	CDavaro dom;
	std::unique_ptr<CDimDavaroEx> dim;
	explicit AlignCase(const char* pszDir = "TOP")
	{
		SetDimTestStyle(dom);
		dim = std::make_unique<CDimDavaroEx>(&dom);
		dim->SetDirection(pszDir);
	}
	std::vector<CObText*> TextObjs() const { return ObjectsOf<CObText>(*dim, ETT_TEXT); }
	size_t Count(long nKind) const { return dim->GetObjectList(nKind).size(); }
};

CDPointArray AlignPoints(std::initializer_list<CDPoint> pts)
{
	CDPointArray a;
	for (const CDPoint& p : pts)
		a.Add(p);
	return a;
}
}  // namespace

TEST(DimAlign, AlongXDrawsTheLinesOfAHorizontalChain)
{
	CutLineGuard cut(0);
	AlignCase c;
	c.dim->SetVAng(CDPoint(1, 0));
	c.dim->DimBasePoint(CDPoint(0, 0), 1);
	c.dim->DimAlignMoveTo(CDPoint(0, 0), 1, "", 0);
	const CDPoint prev = c.dim->DimAlignLineTo(1000, 0, "A", "", 0, 0);
	EXPECT_EQ(prev, CDPoint(0, 0));
	EXPECT_NE(FindLine(*c.dim, 0, 20, 0, 140), nullptr);
	EXPECT_NE(FindLine(*c.dim, 1000, 20, 1000, 140), nullptr);
	EXPECT_NE(FindLine(*c.dim, 0, 120, 1000, 120), nullptr);
	EXPECT_EQ(c.Count(ETT_ARC), 2u) << "one mark at each end";
	const auto texts = c.TextObjs();
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_NEAR(texts[0]->m_Pos.x, 500.0, 1e-9);
	EXPECT_NEAR(texts[0]->m_Pos.y, 130.0, 1e-9);
	EXPECT_NEAR(texts[0]->m_Style.m_dAngle, 0.0, 1e-9);
}

TEST(DimAlign, AlongYTurnsEveryPointAQuarterTurn)
{
	CutLineGuard cut(0);
	AlignCase c;
	c.dim->SetVAng(CDPoint(0, 1));
	c.dim->DimBasePoint(CDPoint(0, 0), 1);
	c.dim->DimAlignMoveTo(CDPoint(0, 0), 1, "", 0);
	c.dim->DimAlignLineTo(1000, 0, "A", "", 0, 0);
	EXPECT_NE(FindLine(*c.dim, -20, 0, -140, 0), nullptr);
	EXPECT_NE(FindLine(*c.dim, -20, 1000, -140, 1000), nullptr);
	EXPECT_NE(FindLine(*c.dim, -120, 0, -120, 1000), nullptr);
	const auto texts = c.TextObjs();
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_NEAR(texts[0]->m_Style.m_dAngle, 90.0, 1e-9);
	EXPECT_NEAR(texts[0]->m_Pos.x, -130.0, 1e-9);
	EXPECT_NEAR(texts[0]->m_Pos.y, 500.0, 1e-9);
}

TEST(DimAlign, MultiLineTexts)
{
	CutLineGuard cut(0);
	AlignCase c;
	c.dim->SetVAng(CDPoint(1, 0));
	c.dim->DimBasePoint(CDPoint(0, 0), 1);
	c.dim->DimAlignMoveTo(CDPoint(0, 0), 1, "", 0);
	c.dim->DimAlignLineTo(1000, 0, "A\n(B)", "", 0, 0);
	const double H = c.dim->GetTextHeight(1);
	const CObText* pB = FindText(*c.dim, "(B)");
	const CObText* pA = FindText(*c.dim, "A");
	ASSERT_NE(pB, nullptr);
	ASSERT_NE(pA, nullptr);
	EXPECT_NEAR(pB->m_Pos.y, 120.0 + 10.0 + 3.0, 1e-9) << "nearest the line, raised by 0.3 * S";
	EXPECT_NEAR(pA->m_Pos.y, 120.0 + H + 10.0 + 3.0, 1e-9) << "one text height further out";

	const auto lines = [](const char* psz)
	{
		AlignCase one;
		one.dim->SetVAng(CDPoint(1, 0));
		one.dim->DimAlignMoveTo(CDPoint(0, 0), 1, "", 0);
		one.dim->DimAlignLineTo(1000, 0, psz, "", 0, 0);
		return one.TextObjs().size();
	};
	EXPECT_EQ(lines("A\n"), 1u);
	EXPECT_EQ(lines("\n"), 1u);
	EXPECT_EQ(lines(""), 0u);
}

TEST(DimArray, TwoPointsMakeOneDimension)
{
	AlignCase c;
	CDPointArray pts = AlignPoints({CDPoint(0, 0), CDPoint(1000, 0)});
	c.dim->DimArray(pts, 0, 1, 0, 0, 0, CDPoint(), 0, CDPoint());
	EXPECT_EQ(c.Count(ETT_LINE), 3u) << "two extension lines and the dimension line";
	EXPECT_EQ(c.Count(ETT_ARC), 2u);
	const auto texts = c.TextObjs();
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_EQ(texts[0]->m_sText, CProgramSettingMng::Comma(1000));
	EXPECT_NE(FindLine(*c.dim, 0, -100, 1000, -100), nullptr) << "right of the polyline";
	EXPECT_NE(FindLine(*c.dim, 0, -20, 0, -120), nullptr);
	EXPECT_NEAR(texts[0]->m_Pos.x, 500.0, 1e-9);
	EXPECT_NEAR(texts[0]->m_Pos.y, -90.0, 1e-9);

	AlignCase other;
	other.dim->DimArray(pts, 1, 1, 0, 0, 0, CDPoint(), 0, CDPoint());
	EXPECT_NE(FindLine(*other.dim, 0, 100, 1000, 100), nullptr) << "bOtherSide moves it across";
	EXPECT_NE(FindLine(*other.dim, 0, 20, 0, 120), nullptr);

	AlignCase few;
	CDPointArray one = AlignPoints({CDPoint(0, 0)});
	few.dim->DimArray(one, 0, 1, 0, 0, 0, CDPoint(), 0, CDPoint());
	EXPECT_EQ(few.dim->GetEttCount(), 0);
}

TEST(DimArray, ZeroEdgeAndTotalMode)
{
	AlignCase c;
	CDPointArray pts = AlignPoints({CDPoint(0, 0), CDPoint(1000, 0), CDPoint(1000, 0)});
	c.dim->DimArray(pts, 0, 1, 0, 0, 0, CDPoint(), 0, CDPoint());
	EXPECT_NE(FindText(*c.dim, "0"), nullptr);

	AlignCase t;
	CDPointArray line = AlignPoints({CDPoint(0, 0), CDPoint(1000, 0), CDPoint(3000, 0)});
	t.dim->DimArray(line, 0, 1, 0, 1, 0, CDPoint(), 0, CDPoint());
	const auto texts = t.TextObjs();
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_EQ(texts[0]->m_sText, CProgramSettingMng::Comma(3000));
	EXPECT_NEAR(texts[0]->m_Pos.x, 1500.0, 1e-9);
	EXPECT_EQ(t.Count(ETT_ARC), 2u) << "marks at the two ends only";
}

TEST(DimArray, EdgeTextsStandOnTheObjectSideOfTheirLineInEveryDirection)
{
	// The length text of an edge turned to its direction a stands Tvp S
	// (10) off the dimension line along the text's own up direction
	// (-sin a, cos a), between the line and the polyline, as on a
	// horizontal edge.
	struct Case
	{
		CDPoint p0, p1;
	};
	const Case cases[] = {
	    {CDPoint(0, 0), CDPoint(1000, 0)},
	    {CDPoint(1000, 0), CDPoint(0, 0)},
	    {CDPoint(0, 0), CDPoint(0, 1000)},
	    {CDPoint(0, 1000), CDPoint(0, 0)},
	    {CDPoint(0, 0), CDPoint(1000, 1000)},
	};
	for (const Case& k : cases)
	{
		AlignCase c;
		CDPointArray pts = AlignPoints({k.p0, k.p1});
		c.dim->DimArray(pts, 0, 1, 0, 0, 0, CDPoint(), 0, CDPoint());
		const auto texts = c.TextObjs();
		ASSERT_EQ(texts.size(), 1u);
		const CDPoint u = (k.p1 - k.p0).Unit();
		// The dimension line lies 100 to the right of the walk.
		const CDPoint mid = (k.p0 + k.p1) * 0.5 + CDPoint(u.y, -u.x) * 100.0;
		const CDPoint up(-u.y, u.x);
		EXPECT_NEAR(texts[0]->m_Pos.x, mid.x + 10.0 * up.x, 1e-9) << k.p1.x << "," << k.p1.y;
		EXPECT_NEAR(texts[0]->m_Pos.y, mid.y + 10.0 * up.y, 1e-9) << k.p1.x << "," << k.p1.y;
	}
}

TEST(DimArray, OutsideStartWithBentExtensionLine)
{
	AlignCase c;
	CDPointArray pts = AlignPoints({CDPoint(0, 0), CDPoint(1000, 0)});
	c.dim->DimArray(pts, 0, 1, 0, 0, 300, CDPoint(-300, 50), 0, CDPoint());
	EXPECT_NE(FindText(*c.dim, "300"), nullptr) << "distance to the foot of the outside point";
	EXPECT_NE(FindLine(*c.dim, -300, -100, 0, -100), nullptr) << "the segment before the first vertex";
	EXPECT_EQ(c.Count(ETT_ARC), 4u) << "three marks and the bend of the extension line";
}

TEST(DimAlign, LeadInTextBeforeTheFirstPoint)
{
	CutLineGuard cut(0);
	AlignCase c;
	c.dim->SetVAng(CDPoint(0, 1));
	c.dim->DimBasePoint(CDPoint(0, 0), 1);
	c.dim->DimAlignMoveTo(CDPoint(0, 0), 1, "L", 100.0);
	// In the local frame the lead-in runs from x = -100 to 0 on the row (y 120).
	EXPECT_NE(FindLine(*c.dim, -120, -100, -120, 0), nullptr);
	const CObText* t = FindText(*c.dim, "L");
	ASSERT_NE(t, nullptr);
	EXPECT_NEAR(t->m_Pos.x, -130.0, 1e-9);
	EXPECT_NEAR(t->m_Pos.y, -50.0, 1e-9);
	EXPECT_NEAR(t->m_Style.m_dAngle, 90.0, 1e-9);
	EXPECT_EQ(t->m_Style.m_nAlignHorz, 6) << "a given width centres the text";
	EXPECT_NEAR(c.dim->GetTextAngle(), 0.0, 1e-9) << "angle and alignment given back";
	// A second chain without a new origin keeps the first one's.
	c.dim->DimAlignMoveTo(CDPoint(500, 0), 0, "", 0);
	EXPECT_NE(FindLine(*c.dim, -20, 500, -140, 500), nullptr);
}

TEST(DimAlign, BelowWithOutsideTextsAndTheTextSideFlipped)
{
	// Under "BOTTOM" the gap and the overshoot turn downward; a given text
	// width carries the line on past the point, the texts stand in the middle
	// of that run, the upper one between the line and the object, the lower
	// one beyond the line; a set text direction swaps the two sides.
	CutLineGuard cut(0);
	struct Case
	{
		int bTextDir;
		double yUpper, yLowerOff;  // the lower text's y is -120 - H + yLowerOff
	};
	for (const Case& k : {Case{0, -110.0, -10.0}, Case{1, -130.0, 10.0}})
	{
		AlignCase c("BOTTOM");
		c.dim->SetDimTextDir(k.bTextDir);
		c.dim->SetVAng(CDPoint(1, 0));
		c.dim->DimBasePoint(CDPoint(0, 0), 1);
		c.dim->DimAlignMoveTo(CDPoint(0, 0), 1, "", 0);
		c.dim->DimAlignLineTo(1000, 0, "U", "L", 1, 200.0);
		EXPECT_NE(FindLine(*c.dim, 0, -20, 0, -140), nullptr);
		EXPECT_NE(FindLine(*c.dim, 1000, -20, 1000, -140), nullptr);
		EXPECT_NE(FindLine(*c.dim, 0, -120, 1200, -120), nullptr) << "runs on by the text width";
		const CObText* pU = FindText(*c.dim, "U");
		const CObText* pL = FindText(*c.dim, "L");
		ASSERT_NE(pU, nullptr);
		ASSERT_NE(pL, nullptr);
		const double H = c.dim->GetTextHeight(1);
		EXPECT_NEAR(pU->m_Pos.x, 1100.0, 1e-9);
		EXPECT_NEAR(pU->m_Pos.y, k.yUpper, 1e-9) << k.bTextDir;
		EXPECT_NEAR(pL->m_Pos.x, 1100.0, 1e-9);
		EXPECT_NEAR(pL->m_Pos.y, -120.0 - H + k.yLowerOff, 1e-9) << k.bTextDir;
	}

	// Turned to (0.6, 0.8) about an origin off (0, 0): every point turns
	// about the origin and the texts stand at the chain's angle.
	AlignCase t("BOTTOM");
	t.dim->SetVAng(CDPoint(3, 4));
	t.dim->DimBasePoint(CDPoint(500, 0), 1);
	t.dim->DimAlignMoveTo(CDPoint(500, 0), 1, "", 0);
	t.dim->DimAlignLineTo(1000, 0, "U", "", 0, 0);
	const auto rot = [](double x, double y) { return CDPoint(500 + (x - 500) * 0.6 - y * 0.8, (x - 500) * 0.8 + y * 0.6); };
	const CDPoint a = rot(500, -120), b = rot(1500, -120);
	EXPECT_NE(FindLine(*t.dim, a.x, a.y, b.x, b.y, 1e-9), nullptr);
	const CObText* pU = FindText(*t.dim, "U");
	ASSERT_NE(pU, nullptr);
	const CDPoint u = rot(1000, -110);
	EXPECT_NEAR(pU->m_Pos.x, u.x, 1e-9);
	EXPECT_NEAR(pU->m_Pos.y, u.y, 1e-9);
	EXPECT_NEAR(pU->m_Style.m_dAngle, 53.13010235415598, 1e-9);
}

TEST(DimAlign, ArrowMarksPointOutOfTheTurnedChain)
{
	// In the arrow form the marks turn with the chain: at the first point
	// the arrow points back along it, at the new point on along it (back
	// again for a length against the chain's direction; the first point's
	// mark is drawn before the chain knows its way and is not checked then).
	CutLineGuard cut(0);
	struct Case
	{
		CDPoint vAng;
		double dLength;
		CDPoint tip0, dir0, tip1, dir1;
	};
	const Case cases[] = {
	    {CDPoint(0, 1), 1000.0, CDPoint(-120, 0), CDPoint(0, -1), CDPoint(-120, 1000), CDPoint(0, 1)},
	    {CDPoint(1, 0), 1000.0, CDPoint(0, 120), CDPoint(-1, 0), CDPoint(1000, 120), CDPoint(1, 0)},
	    {CDPoint(1, 0), -1000.0, CDPoint(0, 120), CDPoint(-1, 0), CDPoint(-1000, 120), CDPoint(-1, 0)},
	};
	for (const Case& k : cases)
	{
		AlignCase c;
		c.dim->SetDimDotValue(1);
		c.dim->SetVAng(k.vAng);
		c.dim->DimBasePoint(CDPoint(0, 0), 1);
		c.dim->DimAlignMoveTo(CDPoint(0, 0), 1, "", 0);
		c.dim->DimAlignLineTo(k.dLength, 0, "A", "", 0, 0);
		const auto solids = ObjectsOf<CObSolid>(*c.dim, ETT_SOLID);
		ASSERT_EQ(solids.size(), 2u);
		const auto check = [&](const CObSolid* p, CDPoint tip, CDPoint dir)
		{
			EXPECT_NEAR(p->m_P[0].x, tip.x, 1e-9);
			EXPECT_NEAR(p->m_P[0].y, tip.y, 1e-9);
			const CDPoint base((p->m_P[1].x + p->m_P[2].x) / 2, (p->m_P[1].y + p->m_P[2].y) / 2);
			const CDPoint u = (CDPoint(p->m_P[0].x, p->m_P[0].y) - base).Unit();
			EXPECT_NEAR(u.x, dir.x, 1e-9) << k.vAng.x << "," << k.vAng.y << " " << k.dLength;
			EXPECT_NEAR(u.y, dir.y, 1e-9) << k.vAng.x << "," << k.vAng.y << " " << k.dLength;
		};
		if (k.dLength > 0)
			check(solids[0], k.tip0, k.dir0);
		check(solids[1], k.tip1, k.dir1);
	}
}
