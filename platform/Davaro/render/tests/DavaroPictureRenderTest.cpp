#include <DavaroRender/DavaroRenderer.h>

#include <QColor>
#include <QImage>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

namespace davaro_picture_render
{
namespace
{
const velmo_test::ScratchDir& PictureScratch()
{
	static const velmo_test::ScratchDir dir("davaro-picture-render");
	return dir;
}

// A 40 x 20 picture in four coloured quarters: red upper left, green upper
// right, blue lower left, yellow lower right, so a flipped or mirrored
// picture shows.
std::string WriteQuarters()
{
	QImage img(40, 20, QImage::Format_RGB32);
	const QColor quarter[2][2] = {{Qt::red, Qt::green}, {Qt::blue, Qt::yellow}};
	for (int y = 0; y < 20; ++y)
		for (int x = 0; x < 40; ++x)
			img.setPixelColor(x, y, quarter[y / 10][x / 20]);
	const std::string file = PictureScratch().File("quarters.png");
	EXPECT_TRUE(img.save(QString::fromStdString(file)));
	return file;
}

bool Near(const QColor& a, const QColor& b) { return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60; }
}  // namespace

TEST(DavaroPictureRender, PictureFillsItsRectangleUpright)
{
	const std::string file = WriteQuarters();
	CDavaro d;
	ASSERT_NE(d.DrawPicture(CDPoint(100, 50), file.c_str()), nullptr);
	// A line from the picture's lower left corner to 0, 0 makes the extent
	// larger than the picture: the picture must land in its own rectangle.
	d.LineTo(0, 0, 100, 50);
	const QTransform t = CDavaroRenderer::FitTransform(d, 280, 140, 0.0);
	const QImage out = CDavaroRenderer::RenderImage(d, 280, 140);
	ASSERT_FALSE(out.isNull());
	struct Probe
	{
		double x, y;  // drawing units
		QColor want;
	};
	const Probe probes[] = {
	    {110, 65, Qt::red},    {130, 65, Qt::green}, {110, 55, Qt::blue},
	    {130, 55, Qt::yellow}, {50, 60, Qt::white},  // outside the picture
	};
	for (const Probe& pr : probes)
	{
		const QPointF px = t.map(QPointF(pr.x, pr.y));
		const QColor got = out.pixelColor(px.toPoint());
		EXPECT_TRUE(Near(got, pr.want)) << pr.x << "," << pr.y << " got " << got.name().toStdString();
	}
}

TEST(DavaroPictureRender, LostFileShowsItsFrame)
{
	const std::string file = WriteQuarters();
	CDavaro d;
	CObPicture* pic = d.DrawPicture(CDPoint(0, 0), file.c_str());
	ASSERT_NE(pic, nullptr);
	// The file went after the picture was placed: the frame stays visible
	// and the inside stays empty.
	pic->m_sFile = PictureScratch().File("gone.png").c_str();
	const QImage out = CDavaroRenderer::RenderImage(d, 200, 100);
	int ink = 0;
	for (int x = 0; x < out.width(); ++x)
		ink += qGray(out.pixel(x, out.height() / 2)) < 128 ? 1 : 0;
	EXPECT_GE(ink, 2);
	EXPECT_LE(ink, 6);
}
}  // namespace davaro_picture_render
