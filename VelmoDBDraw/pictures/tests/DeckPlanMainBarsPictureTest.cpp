// The upper main bars of the full width and the bars under the expansion
// joints in plan, as a person sees them on the deck rebar plan: written
// with the slab outline to DXF (audited by ezdxf) and rendered to a
// picture whose dark pixels all lie inside the slab, the first and last
// bar rows at the cover plus the block-out from the slab ends.
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
#include "VelmoData/deckdata/tests/DeckStoreFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace deck_plan_main_bars_picture
{
constexpr int kPlanBarsPictureSize = 1200;

// Distance of p from the line through a and b.
double PlanBarsLineDist(CDPoint p, CDPoint a, CDPoint b)
{
	const CDPoint d = (b - a).Unit();
	const CDPoint v = p - a;
	return std::fabs(v.x * d.y - v.y * d.x);
}

// p inside the convex quadrilateral q (either orientation), or within tol
// of its edges.
bool PlanBarsInside(CDPoint p, const CDPoint* q, double tol)
{
	int nPos = 0, nNeg = 0;
	for (int i = 0; i < 4; ++i)
	{
		const CDPoint a = q[i], b = q[(i + 1) % 4];
		const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
		const double len = (b - a).GetLength();
		if (cross / len > tol)
			++nPos;
		else if (cross / len < -tol)
			++nNeg;
	}
	return nPos == 0 || nNeg == 0;
}

class DeckPlanMainBarsPicture : public velmo_test::CDeckFixture
{
};

TEST_F(DeckPlanMainBarsPicture, BarsLieInsideTheSlabFromCoverToCover)
{
	auto app = picture_test::PictureApp();

	CRimvoData& d = *m_pDeck;
	velmo_test::SetDeckLayoutInputs(d);
	// The whole layout as the input steps make it: generated cycles and
	// section shapes feed the plan bars.
	velmo_test::RunDeckLayoutPass(d);
	const std::vector<_REBAR_PLAN>& bars = *d.GetMainRebarArr(TRUE, 0);
	ASSERT_GT(bars.size(), 10u);

	const CRimvoBridge* p = d.GetBridgeLink();
	CDPoint sttLine[4], endLine[4];
	ASSERT_TRUE(p->GetXySss(1, sttLine));
	ASSERT_TRUE(p->GetXySss(9, endLine));
	const CDPoint slab[4] = {sttLine[0], sttLine[3], endLine[3], endLine[0]};

	CDavaro dom;
	for (int i = 0; i < 4; ++i)
		dom.LineTo(slab[i].x, slab[i].y, slab[(i + 1) % 4].x, slab[(i + 1) % 4].y);
	auto draw = [&](const std::vector<_REBAR_PLAN>& list) {
		for (const _REBAR_PLAN& r : list)
			dom.LineTo(r.m_tvLine.m_v1.x, r.m_tvLine.m_v1.y, r.m_tvLine.m_v2.x, r.m_tvLine.m_v2.y);
	};
	draw(bars);
	draw(*d.GetMainRebarArrUnderSinChuk(TRUE, 0));
	draw(*d.GetMainRebarArrUnderSinChuk(FALSE, 0));

	// The first and last bar rows: cover plus block-out from the slab ends.
	const CDPoint first(bars.front().m_tvLine.m_v1.x, bars.front().m_tvLine.m_v1.y);
	const CDPoint last(bars.back().m_tvLine.m_v1.x, bars.back().m_tvLine.m_v1.y);
	EXPECT_NEAR(PlanBarsLineDist(first, sttLine[0], sttLine[3]),
	            d.GetLengthCoverSd(TRUE, 1) + d.GetWidthBlockOut(TRUE, 1), 1.0);
	EXPECT_NEAR(PlanBarsLineDist(last, endLine[0], endLine[3]),
	            d.GetLengthCoverSd(FALSE, 1) + d.GetWidthBlockOut(FALSE, 1), 1.0);

	velmo_test::ScratchDir dir("deck-plan-main-bars");
	const std::string path = dir.File("deck-plan-main-bars.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str())) << static_cast<LPCTSTR>(dom.GetLastError());
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (audit.bAvailable)
	{
		EXPECT_TRUE(audit.Clean()) << audit.sOutput;
		EXPECT_GT(audit.Count("LINE"), 10);
	}

	const QImage img = CDavaroRenderer::RenderImage(dom, kPlanBarsPictureSize, kPlanBarsPictureSize);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/deck-plan-main-bars.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kPlanBarsPictureSize, kPlanBarsPictureSize);
	const QTransform back = t.inverted();
	const double tolPlan = 3.0 / std::sqrt(std::fabs(t.determinant()));  // three pixels in plan units
	long nDark = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
		{
			if (qGray(img.pixel(x, y)) >= 128)
				continue;
			++nDark;
			const QPointF q = back.map(QPointF(x + 0.5, y + 0.5));
			ASSERT_TRUE(PlanBarsInside(CDPoint(q.x(), q.y()), slab, tolPlan)) << x << " " << y;
		}
	EXPECT_GT(nDark, 1000);
	// The first bar row is drawn.
	const QPointF f = t.map(QPointF((bars.front().m_tvLine.m_v1.x + bars.front().m_tvLine.m_v2.x) / 2.0,
	                                (bars.front().m_tvLine.m_v1.y + bars.front().m_tvLine.m_v2.y) / 2.0));
	int darkest = 255;
	for (int dx = -1; dx <= 1; ++dx)
		for (int dy = -1; dy <= 1; ++dy)
			darkest = std::min(darkest, qGray(img.pixel(static_cast<int>(f.x()) + dx, static_cast<int>(f.y()) + dy)));
	EXPECT_LT(darkest, 160);
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
}
}  // namespace deck_plan_main_bars_picture
