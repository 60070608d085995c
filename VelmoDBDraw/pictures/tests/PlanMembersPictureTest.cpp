// The whole plan of the span layout step on a bridge running due north, as
// a person sees it: turned so that the bridge runs along the picture's x,
// the girder lines inked, the fixed bearings' discs filled and the deck
// between the girders empty.
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/tests/PlanMembers.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

#include <Davaro/DrawEntities.h>
#include <DavaroRender/DavaroRenderer.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace velmo_test;

namespace
{
constexpr int kNorthPngWidth = 1600;
constexpr int kNorthPngHeight = 900;
// Ink is anything well off the white background (the discs are green).
constexpr int kInkBelow = 200;

class NorthPlanPicture : public CPlanMemberFixture
{
protected:
	void SetUp() override
	{
		PlanOptions opt;
		opt.eLine = PlanLine::North;
		MakeMembers(opt);
	}
};

}  // namespace

TEST_F(NorthPlanPicture, TheBridgeRunsAlongThePictureWithItsBearings)
{
	auto app = picture_test::PictureApp();
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawPyung(&dom, 0, TRUE);
	const QImage img = CDavaroRenderer::RenderImage(dom, kNorthPngWidth, kNorthPngHeight);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/plan-north.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kNorthPngWidth, kNorthPngHeight);
	// The plan is turned by -90 degrees: (x, y) -> (y, -x).
	const auto at = [&](long nG, double sta, double dis) {
		const CDPoint p = Girder(nG)->GetXyGirderDis(sta, dis);
		return t.map(QPointF(p.y, -p.x));
	};
	// Along the picture's x: the bridge start lies left of its end.
	EXPECT_LT(at(0, 10000.0, 0.0).x(), at(0, 110000.0, 0.0).x());
	EXPECT_GT(std::fabs(at(0, 110000.0, 0.0).x() - at(0, 10000.0, 0.0).x()),
	          5.0 * std::fabs(at(0, 30000.0, 0.0).y() - at(3, 30000.0, 0.0).y()));
	for (long g = 0; g < 4; ++g)
		for (double dis : {-200.0, 200.0})
			EXPECT_LT(picture_test::Darkest(img, at(g, 30000.0, dis)), kInkBelow) << "girder " << g << " flange edge " << dis;
	// Between girders 0 and 1 in span 1 the deck is empty.
	const QPointF a = at(0, 30000.0, 0.0), b = at(1, 30000.0, 0.0);
	EXPECT_GT(picture_test::Darkest(img, (a + b) / 2.0), kInkBelow);
	// Every filled disc (the fixed bearings) is inked at its centre.
	long nDiscs = 0;
	for (const auto& e : dom.GetEttList())
		if (e->GetEttKind() == ETT_ARC)
		{
			const CObArc* c = static_cast<const CObArc*>(e.get());
			if (!c->m_bFill)
				continue;
			++nDiscs;
			EXPECT_LT(picture_test::Darkest(img, t.map(QPointF(c->m_Center.x, c->m_Center.y))), kInkBelow);
		}
	EXPECT_GE(nDiscs, 3);
}

// The sole plate step's figure: the plate's plan above its side view, and
// the bearing block beside them, each inked where its outline runs.
TEST_F(NorthPlanPicture, TheSolePlateFigure)
{
	auto app = picture_test::PictureApp();
	CShoe* p = Girder(1)->GetShoe(1);
	p->SetSolePlate_W(400.0);
	p->SetSolePlate_W2(50.0);
	p->SetSolePlate_W3(200.0);
	p->SetSolePlate_H(300.0);
	p->SetSolePlate_H2(25.0);
	p->SetSolePlate_H3(150.0);
	p->SetSolePlate_HoleSize(30.0);
	p->SetSolePlate_T(40.0);
	CDavaro dom;
	CVelmoDrawDanmyun(DM()).DrawInputSolePlate(&dom, 0, 1, 1);
	const QImage img = CDavaroRenderer::RenderImage(dom, kNorthPngWidth, kNorthPngHeight);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/sole-plate-input.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kNorthPngWidth, kNorthPngHeight);
	// The plate's outer outline in plan at (250, 0) and its inner seat at
	// (200, 0); no ink at the plate's centre.
	EXPECT_LT(picture_test::Darkest(img, t.map(QPointF(250.0, 0.0))), kInkBelow);
	EXPECT_LT(picture_test::Darkest(img, t.map(QPointF(200.0, 0.0))), kInkBelow);
	EXPECT_GT(picture_test::Darkest(img, t.map(QPointF(0.0, 20.0))), kInkBelow);
	// The bearing block lies right of the plate.
	dom.SetCalcExtRect();
	const CDRect r = dom.GetExtRect();
	EXPECT_GT(std::max(r.left, r.right), 1000.0);
}
