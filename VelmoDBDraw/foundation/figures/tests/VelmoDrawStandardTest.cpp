#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"

#include "DelvoConfig/ProgramSettingMng.h"
#include "VelmoData/bridge/DataManage.h"

#include <gtest/gtest.h>

namespace
{
const CObText* CaptionText(const CDavaroBase& d, const CString& s)
{
	for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == s)
			return static_cast<CObText*>(p);
	return nullptr;
}

// The title's reference height: its baseline stands 1.5 of its heights above it.
double CaptionReferenceY(const CObText* t) { return t->m_Pos.y - 1.5 * t->m_Style.m_dHeight; }

class TitleCaption : public ::testing::Test
{
protected:
	CDataManage m_DM;
	CVelmoDrawStandard m_Std{&m_DM};
	CString m_sScale = "S = 1 : " + CProgramSettingMng::Comma(100.0);
};
}  // namespace

TEST_F(TitleCaption, RectangleAboveBelowAndShift)
{
	struct Case
	{
		int bAbove;
		double dShift;
		double dRef;
	};
	const Case cases[] = {{1, 0.0, 110.0}, {0, 0.0, -20.0}, {9, 5.0, 105.0}, {0, 5.0, -25.0}};
	for (const Case& c : cases)
	{
		CDavaro d;
		m_Std.AddTitleOnDom(&d, 100.0, CDRect(0, 0, 200, 100), "평 면 도", c.bAbove, 1, 0, 0, "", 1, c.dShift);
		const CObText* t = CaptionText(d, "평 면 도");
		ASSERT_NE(t, nullptr);
		EXPECT_NEAR(CaptionReferenceY(t), c.dRef, 1e-9) << c.bAbove << " " << c.dShift;
		EXPECT_NEAR(t->m_Pos.x, 100.0, 1e-9);
		const CObText* s = CaptionText(d, m_sScale);
		ASSERT_NE(s, nullptr);
		EXPECT_EQ(s->m_sText, CString("S = 1 : 100"));
		EXPECT_NEAR(s->m_Pos.y, c.dRef, 1e-9);
		EXPECT_TRUE(d.GetObjectList(ETT_LINE).empty());
	}
}

TEST_F(TitleCaption, SecondLineCarriesTheScaleLine)
{
	CDavaro d;
	m_Std.AddTitleOnDom(&d, 100.0, CDRect(0, 0, 200, 100), "평 면 도", 1, 1, 2, 0, "(교량)", 3, 0.0);
	const CObText* second = CaptionText(d, "(교량)");
	ASSERT_NE(second, nullptr);
	EXPECT_NEAR(second->m_Pos.y, 110.0 - second->m_Style.m_dHeight + 2.0, 1e-9);
	EXPECT_NEAR(CaptionText(d, m_sScale)->m_Pos.y, second->m_Pos.y, 1e-9);
	EXPECT_EQ(d.GetObjectList(ETT_LINE).size(), 2u);
	// A negative count draws none.
	CDavaro e;
	m_Std.AddTitleOnDom(&e, 100.0, CDRect(0, 0, 200, 100), "평 면 도", 1, 1, -2, 0, "", 1, 0.0);
	EXPECT_TRUE(e.GetObjectList(ETT_LINE).empty());
}

TEST_F(TitleCaption, QuarterTurnMovesBesideTheFigure)
{
	for (int bAbove : {1, 0})
	{
		CDavaro d;
		m_Std.AddTitleOnDom(&d, 100.0, CDRect(0, 0, 200, 100), "정 면 도", bAbove, 0, 0, 1, "", 1, 0.0);
		const CObText* t = CaptionText(d, "정 면 도");
		ASSERT_NE(t, nullptr);
		const double h = t->m_Style.m_dHeight;
		// Turned about (100, 50): the reference (100, 110) goes to (40, 50),
		// then by -50; below, (100, -20) goes to (170, 50), then by +50.
		const double ref = bAbove ? 40.0 - 50.0 : 170.0 + 50.0;
		EXPECT_NEAR(t->m_Pos.x, ref - 1.5 * h, 1e-9) << bAbove;
		EXPECT_NEAR(t->m_Pos.y, 50.0, 1e-9);
		EXPECT_NEAR(t->m_Style.m_dAngle, 90.0, 1e-9);
	}
}

TEST_F(TitleCaption, RectangleOfZeroHeightFollowsTheExtent)
{
	CDavaro d;
	d.LineTo(0, 0, 200, 100);
	m_Std.AddTitleOnDom(&d, 100.0, CDRect(), "횡 단 면 도", 1, 0, 0, 0, "", 1, 0.0);
	EXPECT_NEAR(CaptionReferenceY(CaptionText(d, "횡 단 면 도")), 110.0, 1e-9);
	CDavaro e;
	e.LineTo(0, 0, 200, 300);
	m_Std.AddTitleOnDom(&e, 100.0, CDRect(0, 0, 200, 100), "요 약 도", 1, 0, 0, 0, "", 1, 0.0);
	EXPECT_NEAR(CaptionReferenceY(CaptionText(e, "요 약 도")), 110.0, 1e-9);
}

TEST_F(TitleCaption, TargetSettingsStayPut)
{
	CDavaro d;
	d.SetScaleDim(20.0);
	d.SetLayer("MINE");
	d.SetTextHeight(4.0);
	d.SetTextAlignHorz(2);
	d.SetDirection("LEFT");
	m_Std.AddTitleOnDom(&d, 20.0, CDRect(0, 0, 2000, 1000), "평 면 도", 1, 1, 1, 1, "둘째", 2, 0.0);
	m_Std.AddTitleOnDom(&d, 20.0, CDPoint(0, 0), "시점부", 1, 1, 1);
	EXPECT_EQ(d.GetScaleDim(), 20.0);
	EXPECT_EQ(d.GetsLayer(), CString("MINE"));
	EXPECT_EQ(d.GetTextHeight(FALSE), 4.0);
	EXPECT_EQ(d.GetTextAlignHorz(), 2);
	EXPECT_EQ(d.GetDirection(), 0);
}

TEST_F(TitleCaption, PointFormPutsTheScaleLineUnderTheTitle)
{
	CDavaro d;
	m_Std.AddTitleOnDom(&d, 100.0, CDPoint(500, 300), "시점부", 1, 2, 0);
	const CObText* t = CaptionText(d, "시점부");
	const CObText* s = CaptionText(d, m_sScale);
	ASSERT_TRUE(t && s);
	// The lowest drawn point is the second underline, 1.5 below the title's baseline.
	const double lowest = t->m_Pos.y - 1.5;
	EXPECT_NEAR(s->m_Pos.y, lowest - s->m_Style.m_dHeight, 1e-9);
	EXPECT_NEAR(s->m_Pos.x, 500.0, 1e-9);
	EXPECT_EQ(s->m_Style.m_nAlignHorz, 0);

	CDavaro turned;
	m_Std.AddTitleOnDom(&turned, 100.0, CDPoint(500, 300), "시점부", 0, 0, 1);
	const CObText* r = CaptionText(turned, "시점부");
	ASSERT_NE(r, nullptr);
	// Turned about the point: the baseline 1.5 heights above it now stands left of it.
	EXPECT_NEAR(r->m_Pos.y, 300.0, 1e-9);
	EXPECT_NEAR(r->m_Pos.x, 500.0 - 1.5 * r->m_Style.m_dHeight, 1e-9);
}
