// The type-1 barrier section as a person sees it on the deck drawing: the
// concrete, the main bar, the distribution dots and the shear ties,
// rendered to a picture whose pixels show each dot where the deck data
// places it.
#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "VelmoData/deckdata/tests/GuardFenceRebarFixture.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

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

TEST(GuardFencePicture, DistributionDotsAreDrawnAtTheirPlaces)
{
	auto app = picture_test::PictureApp();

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
			EXPECT_LT(picture_test::Darkest(img, t.map(QPointF(c.x, c.y))), 160) << c.x << " " << c.y;
		}
	// Inside the concrete away from every bar the picture stays blank.
	const CDPoint blank(300.0, 500.0);
	EXPECT_GT(picture_test::Darkest(img, t.map(QPointF(blank.x, blank.y))), 200);
}
}  // namespace guard_fence_picture
