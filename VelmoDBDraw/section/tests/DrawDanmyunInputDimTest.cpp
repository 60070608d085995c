// The cross-section input step's spacing and offset chains, and the plain
// web height of its girders.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/tests/SectionTestSupport.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include "VelmoData/bridge/SlabApp.h"

#include <Davaro/DrawEntities.h>

#include <algorithm>
#include <cmath>

using namespace velmo_test;
using section_test::Has;
using section_test::Texts;

namespace
{
using DrawDanmyunInputDimTest = CPlanFixture;

double MinY(const CDavaro& dom)
{
	double d = 1e300;
	for (const auto& s : section_test::Lines(dom))
		d = std::min({d, s.a.y, s.b.y});
	return d;
}
}  // namespace

TEST_F(DrawDanmyunInputDimTest, OffsetsAndSpacingChains)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawHDanDimForInput(&dom, 0);
	auto t = Texts(dom);
	for (const char* s : {"SL", "SR", "L1", "L2", "L3", "L4"})
		EXPECT_TRUE(Has(t, s)) << s;
	// A girder on the road centre has no offset dimension.
	Girder(1)->m_dGirderCenter = 0.0;
	CDavaro centred;
	draw.DrawHDanDimForInput(&centred, 0);
	t = Texts(centred);
	EXPECT_FALSE(Has(t, "L2"));
	EXPECT_TRUE(Has(t, "L3"));
}

TEST_F(DrawDanmyunInputDimTest, GirdersWithoutHeightPutTheChainByTheAverageSpan)
{
	for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
		for (double& h : Girder(g)->m_dHeightOnJijum)
			h = 0.0;
	ASSERT_LE(Girder(0)->GetHeightGirderByJijum(0, 1), 0.0);  // no web left
	double dSpans = 0.0;
	for (long j = 0; j < Bridge()->m_nQtyJigan; ++j)
		dSpans += Bridge()->m_dLengthJigan[j];
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawHDanDimForInput(&dom, 0);
	const double Hmax = 4 * dom.GetScaleDim() + dSpans / Bridge()->m_nQtyJigan / 22;
	// The spacing chain is measured from y = -Hmax and drawn below it.
	double yTop = -1e300;
	for (const auto& s : section_test::Lines(dom))
		if (s.a.y < 0 && s.b.y < 0)
			yTop = std::max({yTop, s.a.y, s.b.y});
	EXPECT_LE(yTop, -Hmax + 1e-6);
	EXPECT_GT(yTop, -Hmax - 30 * dom.GetScaleDim());
	EXPECT_LT(MinY(dom), -Hmax);
}

TEST_F(DrawDanmyunInputDimTest, PlainWebsAre2300High)
{
	CVelmoDrawDanmyun draw(DM());
	CDavaro dom;
	draw.DrawHDanGirderForInput(&dom, 0, 0);
	long nWebSides = 0;
	for (const auto& s : section_test::Lines(dom))
		if (s.a.x == s.b.x && std::fabs(std::fabs(s.a.y - s.b.y) - 2300.0) < 1e-9)
			++nWebSides;
	EXPECT_EQ(nWebSides, 2 * Bridge()->GetGirdersu());
}
