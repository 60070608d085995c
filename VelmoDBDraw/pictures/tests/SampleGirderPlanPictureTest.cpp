// The sample plan rendered to PNG and read back by its pixels.
#include "VelmoDBDraw/foundation/tests/SampleGirderPlan.h"

#include "testsupport/ScratchDir.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

#include <DavaroRender/DavaroRenderer.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace velmo_test;

namespace
{
class SampleGirderPlanPicture : public CGirderFixture
{
};

int SamplePlanGray(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)); }
}  // namespace

TEST_F(SampleGirderPlanPicture, TheSpanRowIsDrawnAndTheBackgroundStaysLight)
{
	auto app = picture_test::PictureApp();
	CutLineGuard cut(0);
	CDavaro sheet;
	DrawSampleGirderPlan(*DM(), sheet);
	const int w = 3000, h = 600;
	const ScratchDir dir("velmo-dim-picture");
	const std::string png = dir.File("plan.png");
	ASSERT_TRUE(CDavaroRenderer::RenderToFile(sheet, w, h, png.c_str()));
	const QImage img(QString::fromStdString(png));
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/dimension-sample-plan.png");

	const QTransform t = CDavaroRenderer::FitTransform(sheet, w, h);
	const double y = SampleRowY(*DM(), sheet, kSampleSpanRow);
	const QPointF a = t.map(QPointF(kFixtureGirderStt, y)), b = t.map(QPointF(kFixtureGirderEnd, y));
	long nDark = 0, nAll = 0;
	for (int x = static_cast<int>(std::ceil(a.x())); x <= static_cast<int>(b.x()); ++x, ++nAll)
	{
		int g = 255;
		for (int dy = -1; dy <= 1; ++dy)
			g = std::min(g, SamplePlanGray(img, x, std::clamp(static_cast<int>(std::lround(a.y())) + dy, 0, h - 1)));
		nDark += g < 128 ? 1 : 0;
	}
	ASSERT_GT(nAll, 100);
	EXPECT_GE(nDark, nAll * 9 / 10) << nDark << " of " << nAll;
	// The margins around the figure are background, and most of the picture too.
	for (const QPoint& c : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2)})
		EXPECT_GT(SamplePlanGray(img, c.x(), c.y()), 200) << c.x() << ", " << c.y();
	long nInk = 0;
	for (int yy = 0; yy < h; ++yy)
		for (int x = 0; x < w; ++x)
			nInk += SamplePlanGray(img, x, yy) < 128 ? 1 : 0;
	EXPECT_LT(nInk, static_cast<long>(w) * h / 5);
}
