// The cross-section figures of the input steps on the shared turnover-
// girder bridge: the slab opened where the restraint concrete passes, the
// girders' plates, a girder's height dimension, the road centre and the
// restraint-concrete letters.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
// Draws the cross-section figures of the input steps into in-memory drawings and checks the
// coordinates, texts and layers left there. Set-up fixes the slab edges, then a test changes the
// bridge if it needs to, draws through CVelmoDrawDanmyun and reads the result back. The helpers
// flatten a drawing into plain strings or two-point segments, so the checks do not depend on
// whether a figure used lines or polylines, texts or dimensions. Expected positions are computed
// from the bridge's own data, with the slab underside at y = -300. The number settings are shared
// by the whole process and have to be put back after use.
class DrawDanmyunInputTest : public velmo_test::CBridgeFixture
{
protected:
	void SetUp() override
	{
		velmo_test::CBridgeFixture::SetUp();
		// The edges lie at unequal distances from the centre, so a figure that swapped or mirrored
		// its sides would fail the check for a top from -5700 to 5800.
		Bridge()->GetSlabLeft()->m_dGirderCenter = -5700.0;
		Bridge()->GetSlabRight()->m_dGirderCenter = 5800.0;
	}
	CDararIzidurApp* Bridge() { return m_pDM->GetBridge(); }
	// Every text of the drawing: plain texts and the texts of dimensions.
	static std::vector<CString> Texts(const CDavaro& dom)
	{
		std::vector<CString> v;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			v.push_back(static_cast<CObText*>(p)->m_sText);
		for (CDrawObject* p : dom.GetObjectList(ETT_DIMENSION))
			for (const CString& s : static_cast<CObDimension*>(p)->m_sText)
				if (!s.IsEmpty())
					v.push_back(s);
		return v;
	}
	// Compares whole strings, so counting "H" does not pick up "H'".
	static long Count(const std::vector<CString>& v, const char* s) { return (long)std::count(v.begin(), v.end(), CString(s)); }
	// The line segments of the drawing, polylines taken apart.
	static std::vector<std::pair<CVector, CVector>> Segments(const CDavaro& dom)
	{
		std::vector<std::pair<CVector, CVector>> v;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
			v.emplace_back(static_cast<CObLine*>(p)->m_SttPoint, static_cast<CObLine*>(p)->m_EndPoint);
		for (CDrawObject* p : dom.GetObjectList(ETT_POLYLINE))
		{
			const auto* l = static_cast<CObPolyLine*>(p);
			// Written as i + 1 < size because size() - 1 would wrap to a huge unsigned value for
			// an empty polyline.
			for (size_t i = 0; i + 1 < l->m_Points.size(); ++i)
				v.emplace_back(l->m_Points[i], l->m_Points[i + 1]);
			// The closing edge is implied by the flag and has to be added here. With only two
			// points it would repeat the single segment backwards, hence the size check.
			if (l->m_bClosed && l->m_Points.size() > 2)
				v.emplace_back(l->m_Points.back(), l->m_Points.front());
		}
		return v;
	}
};
}

TEST_F(DrawDanmyunInputTest, TheSlabIsOpenWhereTheRestraintConcretePasses)
{
	CDavaro dom;
	CVelmoDrawDanmyun(m_pDM.get()).DrawHDanSlabForInput(&dom);
	const double T = Bridge()->m_dSlab[1], b = Bridge()->m_dWidthBindConc;
	bool bTop = false;
	for (const auto& [p, q] : Segments(dom))
	{
		// min and max accept the top edge drawn in either direction.
		if (p.y == T - 300.0 && q.y == T - 300.0 && std::min(p.x, q.x) == -5700.0 && std::max(p.x, q.x) == 5800.0)
			bTop = true;
		if (p.y != -300.0 || q.y != -300.0)
			continue;
		// No piece of the underside lies inside a restraint concrete.
		for (double x : velmo_test::kFixtureGirderOffset)
		{
			// The midpoint decides, with strict bounds: a piece that stops exactly at the
			// concrete's face, x - b/2, has its midpoint outside and passes.
			const double mid = (p.x + q.x) / 2;
			EXPECT_FALSE(mid > x - b / 2 && mid < x + b / 2) << "underside piece at " << mid;
		}
	}
	EXPECT_TRUE(bTop) << "the slab top from SL to SR";
}

TEST_F(DrawDanmyunInputTest, GirdersStandBelowTheRestraintConcreteAndShowTheirHeight)
{
	CVelmoDrawDanmyun draw(m_pDM.get());
	const CPlateGirderApp* pRef = Bridge()->GetGirder(1);
	const double Tf = pRef->GetValueBasicDefault("FLANGE_T");
	// The upper face of the top flange: the concrete's height, less its embedment in the slab and
	// the girder's embedment in it, is the gap below the slab underside.
	const double yF = -300.0 - (Bridge()->m_dHeightBindConc - Bridge()->m_dDepthBindConcEmbed - Bridge()->m_dDepthGirderEmbed);
	// With this option at 1 the whole figure moves up by one flange thickness, so the same lift
	// enters both the lowest and the highest expected y.
	const double dLift = CDataManage::GetGlobalOption()->GetDesignHeigtBaseUpper() == 1 ? Tf : 0.0;
	// Without the real heights every web is 2,300 high.
	for (int bReal : {0, 1})
	{
		CDavaro dom;
		draw.DrawHDanGirderForInput(&dom, 1, bReal);
		// The real height is taken as the web alone, since both flanges are added below. Girder 0
		// stands for the row, so no other girder may be deeper at this support.
		const double dWeb = bReal ? Bridge()->GetGirder(0)->GetHeightGirderByJijum(1, 1) : 2300.0;
		double yLow = 1e300, yHigh = -1e300;
		for (const auto& [p, q] : Segments(dom))
		{
			yLow = std::min({yLow, p.y, q.y});
			yHigh = std::max({yHigh, p.y, q.y});
		}
		// Down from the flange top: flange, web, flange. For example, a 20 flange and a 2300 web
		// end 2340 below yF, or 2320 with the lift.
		EXPECT_NEAR(yLow, yF - Tf - dWeb - Tf + dLift, 1e-6) << bReal;
		// The restraint concrete's top S1 above the slab underside.
		EXPECT_NEAR(yHigh, -300.0 + Bridge()->m_dDepthBindConcEmbed + dLift, 1e-6) << bReal;
	}

	CDavaro dim;
	dim.SetScaleDim(50.0);
	draw.DrawHDanJewonDimForInput(&dim, 2, 1, "P1");
	const std::vector<CString> texts = Texts(dim);
	EXPECT_EQ(Count(texts, "P1"), 1);
	CString sHeight;
	sHeight.Format("%.0f", Bridge()->GetGirder(2)->GetHeightGirderByJijum(1, 0));
	// Puts the separator three digits from the end: "2300" has length 4, so the comma goes in at
	// index 1 and gives "2,300". This needs a height of four to six digits.
	sHeight.Insert(sHeight.GetLength() - 3, ',');
	EXPECT_EQ(Count(texts, sHeight), 1) << (LPCTSTR)sHeight;
	for (const char* g : {"G1", "G2", "G3", "G4"})
		EXPECT_EQ(Count(texts, g), 1) << g;
}

TEST_F(DrawDanmyunInputTest, TheGirderHeightIsWrittenAsTheProgramsNumberSettingsAsk)
{
	// The height text follows the process-wide number settings like every
	// other dimension value: decimals where the height has them, and no
	// separators when neither flag asks for them.
	const BOOL bDelvo = CProgramSettingMng::m_bDelvoTypeComma, bComma = CProgramSettingMng::m_bUseComma;
	struct Case
	{
		BOOL bDelvoType, bUseComma;
		double dHeight;
		const char* szText;
	};
	// The first height keeps its decimal, while the last is rounded from 2299.6 to 2300 before the
	// separator goes in.
	for (const Case& c : {Case{TRUE, FALSE, 2312.5, "2,312.5"}, Case{FALSE, FALSE, 2300.0, "2300"},
	                      Case{FALSE, TRUE, 2299.6, "2,300"}})
	{
		CProgramSettingMng::m_bDelvoTypeComma = c.bDelvoType;
		CProgramSettingMng::m_bUseComma = c.bUseComma;
		// Girder 2 at support 1 must be the same pair that the drawing call below asks for.
		Bridge()->GetGirder(2)->SetHeightGirderAtJijum(1, c.dHeight);
		CDavaro dim;
		dim.SetScaleDim(50.0);
		CVelmoDrawDanmyun(m_pDM.get()).DrawHDanJewonDimForInput(&dim, 2, 1, "P1");
		// EXPECT lets the loop finish and the settings be restored; a failing ASSERT would leave
		// the test before that.
		EXPECT_EQ(Count(Texts(dim), c.szText), 1) << c.szText;
	}
	CProgramSettingMng::m_bDelvoTypeComma = bDelvo;
	CProgramSettingMng::m_bUseComma = bComma;
}

TEST_F(DrawDanmyunInputTest, TheRoadCentreArrowsLeaveOutAGirderOnTheCentre)
{
	CVelmoDrawDanmyun draw(m_pDM.get());
	CDavaro dom;
	draw.DrawHDanBaseLineForInput(&dom);
	std::vector<CString> texts = Texts(dom);
	EXPECT_EQ(Count(texts, "도로 중심(+)"), 4);
	EXPECT_EQ(Count(texts, "도로 중심(-)"), 4);
	const CString sLine = m_pDM->GetLineInfoApp()->GetNameLineEach();
	EXPECT_EQ(Count(texts, sLine), 4) << "each girder names its alignment";

	// The same drawing object is used again after this change, so the offset has to be read when
	// the figure is drawn. Only this girder's pair of arrows goes, from 4 to 3 of each sign.
	Bridge()->GetGirder(1)->m_dGirderCenter = 0.0;
	CDavaro centred;
	draw.DrawHDanBaseLineForInput(&centred);
	texts = Texts(centred);
	EXPECT_EQ(Count(texts, "도로 중심(+)"), 3);
	EXPECT_EQ(Count(texts, "도로 중심(-)"), 3);
}

TEST_F(DrawDanmyunInputTest, TheRestraintConcreteShowsItsLetters)
{
	CDavaro dom;
	CVelmoDrawDanmyun(m_pDM.get()).DimBindConcJewonForInput(&dom, 0);
	const std::vector<CString> texts = Texts(dom);
	for (const char* s : {"b", "H'", "H", "h", "S1", "S2", "T"})
		EXPECT_GE(Count(texts, s), 1) << s;
}

TEST_F(DrawDanmyunInputTest, EachFigureDrawsInItsOwnDrawingElements)
{
	CVelmoDrawDanmyun draw(m_pDM.get());
	// Asks the drawing options which layer an element gets by applying it to an empty drawing, so
	// the expectation follows the configured layers instead of fixed names.
	auto layerOf = [&](long nElement) {
		CDavaro probe;
		m_pDM->GetOptionStd()->SetEnvType(&probe, nElement, 0, -1);
		return probe.GetLayerEx();
	};
	auto layers = [](const CDavaro& dom) {
		std::vector<CString> v;
		for (CDrawObject* p : dom.GetObjectList(-1))
			if (std::find(v.begin(), v.end(), p->GetsLayer()) == v.end())
				v.push_back(p->GetsLayer());
		return v;
	};
	struct Case
	{
		const char* szFigure;
		std::function<void(CDavaro*)> draw;
		long nElement;
	};
	const Case cases[] = {
	    {"slab", [&](CDavaro* d) { draw.DrawHDanSlabForInput(d); }, 22},
	    {"girders", [&](CDavaro* d) { draw.DrawHDanGirderForInput(d, 1, 1); }, 22},
	    {"height", [&](CDavaro* d) { draw.DrawHDanJewonDimForInput(d, 2, 1, "P1"); }, 40},
	    {"spacing", [&](CDavaro* d) { draw.DrawHDanDimForInput(d, 1); }, 40},
	    {"restraint concrete", [&](CDavaro* d) { draw.DimBindConcJewonForInput(d, 0); }, 40},
	};
	for (const Case& c : cases)
	{
		CDavaro dom;
		// A marker layer: entities drawn before a figure sets its own element would land here and
		// show up as a second or wrong layer.
		dom.SetLayer("CALLER");
		c.draw(&dom);
		ASSERT_FALSE(dom.GetObjectList(-1).empty()) << c.szFigure;
		EXPECT_EQ(layers(dom), std::vector<CString>{layerOf(c.nElement)}) << c.szFigure;
	}
	// The road centre: its lines are centre lines, its arrows and names
	// dimension texts.
	CDavaro dom;
	dom.SetLayer("CALLER");
	draw.DrawHDanBaseLineForInput(&dom);
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const auto* l = static_cast<CObLine*>(p);
		// The road centre line is recognised by its shape: on x = 0 and running downward for 3000.
		// The start minus the end is signed, so an upward line would not match.
		if (l->m_SttPoint.x == 0.0 && l->m_EndPoint.x == 0.0 && l->m_SttPoint.y - l->m_EndPoint.y == 3000.0)
		{
			EXPECT_EQ(p->GetsLayer(), layerOf(36));
		}
	}
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		EXPECT_EQ(p->GetsLayer(), layerOf(40)) << (LPCTSTR) static_cast<CObText*>(p)->m_sText;
}

TEST_F(DrawDanmyunInputTest, TheHeightLineStandsOnTheGirderAndTheLettersKeepTheirDistance)
{
	CVelmoDrawDanmyun draw(m_pDM.get());
	// The girder height's line runs on the girder's centre: no extension
	// offset.
	CDavaro dim;
	dim.SetScaleDim(50.0);
	draw.DrawHDanJewonDimForInput(&dim, 2, 1, "P1");
	const double x = Bridge()->GetGirder(2)->m_dGirderCenter;
	bool bOnGirder = false;
	// An extension offset would shift the line sideways off the girder's centre, so x is compared
	// exactly.
	for (const auto& [p, q] : Segments(dim))
		bOnGirder |= p.x == x && q.x == x && p.y != q.y;
	EXPECT_TRUE(bOnGirder);

	// The restraint concrete's width "b" lies 30 + 150 paper units above the
	// slab top.
	CDavaro dom;
	dom.SetScaleDim(2.0);
	draw.DimBindConcJewonForInput(&dom, 0);
	const double T = Bridge()->m_dSlab[1], b = Bridge()->m_dWidthBindConc;
	bool bWidth = false;
	// At scale 2 the 180 paper units become 360, which puts the line at y = T - 300 + 360 = T +
	// 60.
	for (const auto& [p, q] : Segments(dom))
		bWidth |= p.y == q.y && std::fabs(std::fabs(q.x - p.x) - b) < 1e-9 && std::fabs(p.y - (T - 300.0 + 180.0 * 2.0)) < 1e-9;
	EXPECT_TRUE(bWidth);
}
