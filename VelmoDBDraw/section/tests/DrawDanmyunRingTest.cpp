// The staging ring figure: drawn three times its size, labelled with
// true sizes.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include "VelmoData/girder/PlateSangSeDo.h"

#include <Davaro/DrawEntities.h>

#include <algorithm>
#include <cmath>

using namespace velmo_test;
using section_test::Has;
using section_test::Texts;

namespace
{
// Checks the staging ring figures by their extents and labels: geometry is drawn at three times
// the real size, while the texts give the true values. Set-up writes eight known sizes into the
// detail data reached through girder index -1, and the drawing calls then work from them. The
// expected numbers below follow from those sizes.
class DrawDanmyunRingTest : public CPlanFixture
{
protected:
	void SetUp() override
	{
		CPlanFixture::SetUp();
		CPlateSangSeDo* pS = Bridge()->GetGirder(-1)->GetSangse();
		// A fatal failure here ends set-up before the null pointer is written through, and the
		// test body is then not run.
		ASSERT_NE(pS, nullptr);
		// A 40, B 150, C 15, D 30, E 60, F 20, W 120, t 10.
		const double v[8] = {40, 150, 15, 30, 60, 20, 120, 10};
		std::copy(v, v + 8, pS->m_dStagingRing);
	}
	// Looks at line entities only, so arcs do not count towards the extent.
	static double MinX(const CDavaro& dom)
	{
		double d = 1e300;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const auto* l = static_cast<CObLine*>(p);
			d = std::min({d, l->m_SttPoint.x, l->m_EndPoint.x});
		}
		return d;
	}
};
}  // namespace

TEST_F(DrawDanmyunRingTest, FlangeRingDrawnThreeTimesAndLabelledTrue)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro ring;
	draw.DrawFrontCarryRingType1Bx(&ring, nullptr, TRUE, 1, 1);
	// The full width W, 3 x 120 = 360, lies left of x = 0, not half of it on each side.
	EXPECT_DOUBLE_EQ(MinX(ring), -360.0);
	CDavaro dim;
	draw.DimFlangeType(&dim, FALSE);
	const auto t = Texts(dim);
	EXPECT_TRUE(Has(t, "120"));
	EXPECT_TRUE(Has(t, "40"));
	// The plate text is W, t and B in that order.
	EXPECT_TRUE(Has(t, "1-PL 120X10X150"));
	CDavaro letters;
	draw.DimFlangeType(&letters, TRUE);
	const auto tl = Texts(letters);
	for (const char* s : {"W", "A", "B", "C", "T"})
		EXPECT_TRUE(Has(tl, s)) << s;
	EXPECT_FALSE(Has(tl, "1-PL 120X10X150"));
}

TEST_F(DrawDanmyunRingTest, GeneralRingPlateTextUsesTwiceE)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dim;
	draw.DimIlbanType(&dim, FALSE);
	// Here the last size is 2 x E = 2 x 60 = 120 in place of B.
	EXPECT_TRUE(Has(Texts(dim), "1-PL 120X10X120"));
	CDavaro ring;
	draw.DrawFrontCarryRingType2Bx(&ring, nullptr, 1, 1, 1);
	EXPECT_EQ(ring.GetObjectList(ETT_ARC).size(), 2u);  // the slotted hole's ends
	EXPECT_DOUBLE_EQ(MinX(ring), -360.0);
}

TEST_F(DrawDanmyunRingTest, UpwardVariantMirrorsTheDownRing)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro down, up;
	draw.DrawFrontCarryRingType1Bx(&down, nullptr, TRUE, 1, 1);
	draw.DrawFrontCarryRingType1Bx(&up, nullptr, FALSE, 1, 1);
	const auto a = down.GetObjectList(ETT_LINE), b = up.GetObjectList(ETT_LINE);
	// Fatal on a mismatch, because the loop indexes both lists by the first one's size. Both
	// variants must also create their lines in the same order.
	ASSERT_EQ(a.size(), b.size());
	for (size_t i = 0; i < a.size(); ++i)
		EXPECT_DOUBLE_EQ(static_cast<CObLine*>(b[i])->m_EndPoint.y, -static_cast<CObLine*>(a[i])->m_EndPoint.y);
}

TEST_F(DrawDanmyunRingTest, WholeFigureUsesTheFirstGirdersFirstSupport)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawInputStagingRing(&dom, TRUE, TRUE);
	// The flange 3 x 400 wide.
	double xMin = 1e300, xMax = -1e300;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const auto* l = static_cast<CObLine*>(p);
		xMin = std::min({xMin, l->m_SttPoint.x, l->m_EndPoint.x});
		xMax = std::max({xMax, l->m_SttPoint.x, l->m_EndPoint.x});
	}
	// Half of 3 x 400 on each side. The ring's own reach of 360 stays inside that, so the flange
	// sets both extremes.
	EXPECT_DOUBLE_EQ(xMax, 600.0);
	EXPECT_DOUBLE_EQ(xMin, -600.0);
	EXPECT_TRUE(Has(Texts(dom), "W"));
}
