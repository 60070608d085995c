// The type-1 barrier section as a person sees it on the deck drawing: the
// concrete, the main bar, the distribution dots and the shear ties,
// rendered to a picture whose pixels show each dot where the deck data
// places it.
#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "VelmoData/deckdata/tests/GuardFenceRebarFixture.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace guard_fence_picture
{
constexpr int kGuardPictureSize = 900;

int GuardDarkest(const QImage& img, QPointF at)
{
	int g = 255;
	for (int dx = -1; dx <= 1; ++dx)
		for (int dy = -1; dy <= 1; ++dy)
		{
			const int x = std::clamp(static_cast<int>(std::lround(at.x())) + dx, 0, img.width() - 1);
			const int y = std::clamp(static_cast<int>(std::lround(at.y())) + dy, 0, img.height() - 1);
			g = std::min(g, qGray(img.pixel(x, y)));
		}
	return g;
}

TEST(GuardFencePicture, DistributionDotsAreDrawnAtTheirPlaces)
{
	int argc = 1;
	char arg0[] = "pictures";
	char* argv[] = {arg0, nullptr};
	std::unique_ptr<QGuiApplication> app;
	if (QGuiApplication::instance() == nullptr)
		app = std::make_unique<QGuiApplication>(argc, argv);

	CGuardFenceRebar g;
	velmo_test::MakeGuardFence(g, 1, velmo_test::GuardOutlineSix());
	CDavaro dom;
	g.DrawConc(&dom);
	g.DrawGoundLine(&dom);
	g.DrawMainRebar(&dom);
	g.DrawDistRebar(&dom);
	g.DrawShearRebar(&dom);

	const QImage img = CDavaroRenderer::RenderImage(dom, kGuardPictureSize, kGuardPictureSize);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/guard-fence-type1.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kGuardPictureSize, kGuardPictureSize);
	CDPointArray front, back;
	g.GetPosDistRebarNormal(front, back);
	ASSERT_GT(front.GetSize(), 3);
	ASSERT_GT(back.GetSize(), 3);
	for (const CDPointArray* side : {&front, &back})
		for (INT_PTR i = 0; i < side->GetSize(); ++i)
		{
			const CDPoint c = (*side)[i];
			EXPECT_LT(GuardDarkest(img, t.map(QPointF(c.x, c.y))), 160) << c.x << " " << c.y;
		}
	// Inside the concrete away from every bar the picture stays blank.
	const CDPoint blank(300.0, 500.0);
	EXPECT_GT(GuardDarkest(img, t.map(QPointF(blank.x, blank.y))), 200);
}
}  // namespace guard_fence_picture
