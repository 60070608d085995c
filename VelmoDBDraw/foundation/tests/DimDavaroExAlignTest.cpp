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
