// The flange width-shift figure and the empty jack-up sole plate views.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include <Davaro/DrawEntities.h>

#include <algorithm>
#include <cmath>

using namespace velmo_test;
using section_test::Has;
using section_test::Texts;

namespace
{
using DrawDanmyunWShiftTest = CPlanFixture;
}

TEST_F(DrawDanmyunWShiftTest, SlopeTextAndTaperLengthByForm)
{
	CVelmoDrawDanmyun draw(DM());
	struct Case
	{
		double num, den;
		int bSymbolic, bTop;
		const char* slope;
		const char* taper;  // null: not written
	} cases[] = {
	    {0.0, 2.5, 1, TRUE, "1 : 10.0", nullptr},  // a zero value: ratio 0.1
	    // Value form: the true offset 5 at 1 : 10 gives a taper of 50 (75 drawn).
	    {1.0, 0.0, 0, TRUE, "1 : 10.0", "50"},
	    {1.0, 2.5, 0, TRUE, "1 : 2.5", nullptr},
	    // Below the plate the taper is written as a value in both forms.
	    {1.0, 2.5, 1, FALSE, "1 : 2.5", "12.5"},
	};
	for (const Case& c : cases)
	{
		CDavaro dom;
		draw.DimPlateWShift(&dom, 20, 30, 1.0, c.bTop, 0, c.bSymbolic, c.num, c.den);
		const auto t = Texts(dom);
		EXPECT_TRUE(Has(t, c.slope)) << c.num << "/" << c.den;
		if (c.taper)
		{
			EXPECT_TRUE(Has(t, c.taper)) << c.taper;
		}
		EXPECT_EQ(Has(t, "5"), c.bSymbolic == 0);  // the true offset
		EXPECT_EQ(Has(t, "(BOX INSIDE)"), c.bSymbolic == 0);
		EXPECT_EQ(Has(t, "20"), c.bSymbolic == 0);  // the true narrow width
		EXPECT_EQ(Has(t, "30"), c.bSymbolic == 0);  // the true wide width
	}
}

TEST_F(DrawDanmyunWShiftTest, InputFigureShowsLettersOnly)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawInputPlateWShift(&dom, 1.0);
	const auto t = Texts(dom);
	EXPECT_TRUE(Has(t, "H1"));
	EXPECT_TRUE(Has(t, "W1"));
	EXPECT_TRUE(Has(t, "1 : 2.5"));  // the bridge's 1.0 over 2.5
	EXPECT_EQ(t.size(), 3u);
	EXPECT_FALSE(dom.GetObjectList(ETT_LINE).empty());
}

TEST_F(DrawDanmyunWShiftTest, EqualWidthsGiveAStraightPlate)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawPlateWShift(&dom, 20, 20, 1.0, 1, 0, 1.0, 2.5);
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const auto* l = static_cast<CObLine*>(p);
		EXPECT_DOUBLE_EQ(std::fabs(l->m_SttPoint.y), 15.0);
		EXPECT_DOUBLE_EQ(l->m_SttPoint.y, l->m_EndPoint.y);
	}
	CDavaro dims;
	draw.DimPlateWShift(&dims, 20, 20, 1.0, TRUE, 0, FALSE, 1.0, 2.5);
	EXPECT_TRUE(Has(Texts(dims), "0"));
}

TEST_F(DrawDanmyunWShiftTest, WiderFirstPlateLiesOnTheLeft)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawPlateWShift(&dom, 30, 20, 1.0, 1, 0, 1.0, 10.0);
	// The wide half-width 22.5 is reached at x <= 0 only.
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const auto* l = static_cast<CObLine*>(p);
		if (std::fabs(l->m_SttPoint.y) == 22.5 && std::fabs(l->m_EndPoint.y) == 22.5)
		{
			EXPECT_LE(std::max(l->m_SttPoint.x, l->m_EndPoint.x), 0.0);
		}
	}
}

TEST_F(DrawDanmyunWShiftTest, JackupSolePlatesLeaveTheTargetUnchanged)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	dom.LineTo(0, 0, 1, 1);
	draw.DrawJSolePlate(&dom, 0, 0, 0);
	draw.DimJSolePlate(&dom, 0, 1, 0);
	draw.DrawJSolePlatePlane(&dom, 1, 2);
	draw.DimJSolePlateSide(&dom, 1, 2, 3);
	EXPECT_EQ(dom.GetEttList().size(), 1u);
}

// A wider first plate turns the figure about x = 0: the slope text stands
// over the taper left of the joint, the box-inside mark beside the narrow
// plate on the right, and below the plate the slope text turns the other way.
TEST_F(DrawDanmyunWShiftTest, WiderFirstPlateTurnsTheDimensionsToo)
{
	CVelmoDrawDanmyun draw(DM());
	const double a = std::atan(0.1) * 57.29577951308232;
	const double Ww = 45.0, Wn = 30.0, Lt = 75.0;  // drawn sizes of 30, 20 at 1 : 10
	struct Case
	{
		int bTop;
		double y, angle;
	} cases[] = {{TRUE, (Ww + Wn) / 4, -a}, {FALSE, (Ww + Wn) / 4 - Ww, a}};
	for (const Case& c : cases)
	{
		CDavaro dom;
		draw.DimPlateWShift(&dom, 30, 20, 1.0, c.bTop, 0, FALSE, 1.0, 10.0);
		bool bSlope = false, bBox = false;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const auto* t = static_cast<const CObText*>(p);
			if (t->m_sText == "1 : 10.0")
			{
				bSlope = true;
				EXPECT_NEAR(t->m_Pos.x, -Lt / 2, 1e-9);
				EXPECT_NEAR(t->m_Pos.y, c.y, 1e-9);
				EXPECT_NEAR(t->m_Style.m_dAngle, c.angle, 1e-9);
			}
			if (t->m_sText == "(BOX INSIDE)")
			{
				bBox = true;
				EXPECT_GT(t->m_Pos.x, 100.0 - 1.0);  // beside the narrow end on the right
			}
		}
		EXPECT_TRUE(bSlope) << c.bTop;
		EXPECT_TRUE(bBox) << c.bTop;
		EXPECT_TRUE(Has(Texts(dom), "50"));  // true taper: offset 5 at 1 : 10
	}
}
