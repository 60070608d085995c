// The sample detail sheet rendered to PNG and read back by its pixels.
#include "VelmoDBDraw/foundation/tests/DetailSheet.h"

#include "testsupport/ScratchDir.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

#include <DavaroRender/DavaroRenderer.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace velmo_test;

// Draws the sample sheet, renders it to a PNG, loads that file again and judges it by pixels
// alone. Points given in drawing units become pixels through the renderer's own fit transform, so
// the figures are found wherever the layout put them. The weld box must hold ink, and at least
// twice the plate box's density.
TEST_F(CGirderFixture, DetailSheetPictureShowsTheHatchedWeldMetal)
{
	// Held in a variable so that an application created here lives through the rendering.
	auto app = picture_test::PictureApp();
	CutLineGuard cut(0);
	CDavaro sheet;
	const DetailSheetLayout layout = DrawDetailSheet(*DM(), sheet);
	const int w = 4000, h = 1000;
	const ScratchDir dir("velmo-detail-picture");
	const std::string png = dir.File("details.png");
	ASSERT_TRUE(CDavaroRenderer::RenderToFile(sheet, w, h, png.c_str()));
	const QImage img(QString::fromStdString(png));
	ASSERT_FALSE(img.isNull());
	ASSERT_EQ(img.width(), w);
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/detail-sheet.png");

	// Needs the same sheet and size as the render, or the mapped points miss the figures.
	const QTransform t = CDavaroRenderer::FitTransform(sheet, w, h);
	// Dark pixels per pixel of a box given in the weld detail's own units.
	const auto density = [&](double x1, double y1, double x2, double y2)
	{
		const auto at = [&](double x, double y)
		{
			return t.map(QPointF(x * kDetailWeldZoom + layout.weldOffset.x, y * kDetailWeldZoom + layout.weldOffset.y));
		};
		// Picture y grows downwards, so the box's upper edge y2 gives the first row: (-6, 34) and
		// (6, 22) for the weld.
		const QPointF a = at(x1, y2), b = at(x2, y1);
		long dark = 0, all = 0;
		for (int x = static_cast<int>(std::ceil(a.x())); x <= static_cast<int>(b.x()); ++x)
			for (int y = static_cast<int>(std::ceil(a.y())); y <= static_cast<int>(b.y()); ++y, ++all)
				dark += qGray(img.pixel(x, y)) < 200 ? 1 : 0;
		// A box covering no pixel yields 0, which fails the weld check below instead of dividing
		// by zero.
		return all ? double(dark) / all : 0.0;
	};
	const double dWeld = density(-6, 22, 6, 34);
	const double dPlate = density(-40, 8, -20, 30);
	EXPECT_GT(dWeld, 0.02) << "plate " << dPlate;
	// With no ink in either box this would hold as 0 >= 0, so the absolute minimum above is needed
	// too.
	EXPECT_GE(dWeld, 2 * dPlate);
	// The paper between the figures and at the corners stays light.
	const QPointF gap = t.map(QPointF((layout.solePlate.right + layout.weld.left) / 2, layout.weld.bottom * 0.5));
	EXPECT_GT(qGray(img.pixel(static_cast<int>(gap.x()), static_cast<int>(gap.y()))), 200);
	EXPECT_GT(qGray(img.pixel(2, 2)), 200);
	EXPECT_GT(qGray(img.pixel(w - 3, h - 3)), 200);
	// Every fourth pixel both ways gives 1000 x 250 samples, so fewer than 50,000 may be dark.
	long dark = 0;
	for (int y = 0; y < h; y += 4)
		for (int x = 0; x < w; x += 4)
			dark += qGray(img.pixel(x, y)) < 128 ? 1 : 0;
	EXPECT_LT(dark, (w / 4) * (h / 4) / 5) << "most of the sheet is paper";
}
