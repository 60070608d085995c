#include <DavaroRender/DavaroRenderer.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace
{
class QtEnvironment : public ::testing::Environment
{
public:
	void SetUp() override
	{
		if (!QGuiApplication::instance())
		{
			static int argc = 1;
			static char name[] = "DavaroRender_tests";
			static char* argv[] = {name, nullptr};
			qputenv("QT_QPA_PLATFORM", "offscreen");
			m_app = new QGuiApplication(argc, argv);
		}
	}
	QGuiApplication* m_app = nullptr;
};
[[maybe_unused]] ::testing::Environment* const s_env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The pictures of this test program go to one scratch folder, removed when it ends.
std::string TempFile(const char* name)
{
	static const velmo_test::ScratchDir dir("davaro-render");
	return dir.File(name);
}

bool IsInk(QRgb c) { return qGray(c) < 128; }

int InkIn(const QImage& img, const QRect& r)
{
	int n = 0;
	for (int y = r.top(); y <= r.bottom(); ++y)
		for (int x = r.left(); x <= r.right(); ++x)
			n += IsInk(img.pixel(x, y)) ? 1 : 0;
	return n;
}

// A 200 x 100 frame with a diagonal and a Korean text in its upper half.
void BuildPicture(CDavaro& d)
{
	d.Rectangle(0, 0, 200, 100);
	d.LineTo(0, 0, 100, 50);
	d.SetTextHeight(15.0);
	d.SetTextAlignHorz(6);
	d.TextOutA(150, 70, "교량");
}
}

TEST(DavaroRender, PngShowsLinesAndKoreanText)
{
	EXPECT_EQ(CDavaroRenderer::FontFamily(), QString("NanumGothic"));
	CDavaro d;
	BuildPicture(d);
	const std::string file = TempFile("pic.png");
	ASSERT_TRUE(d.GetBitmapOfDxf(400, 200, file.c_str()));
	QImage img(QString::fromStdString(file));
	ASSERT_FALSE(img.isNull());
	ASSERT_EQ(img.size(), QSize(400, 200));
	const QTransform t = CDavaroRenderer::FitTransform(d, 400, 200);
	auto at = [&](double x, double y) { return t.map(QPointF(x, y)).toPoint(); };
	// The frame's bottom edge and the diagonal's middle are ink; so is a
	// point on the left edge, while the middle of the empty lower right is paper.
	for (const QPoint p : {at(100, 0), at(50, 25), at(0, 50), at(200, 50)})
		EXPECT_GT(InkIn(img, QRect(p - QPoint(1, 1), QSize(3, 3))), 0) << p.x() << "," << p.y();
	EXPECT_EQ(InkIn(img, QRect(at(140, 40), at(180, 10)).normalized()), 0);
	// The text: its box holds ink, a good share of it, and nothing spills far to the left.
	const QRect box = QRect(at(150 - 15, 70 + 15), at(150 + 15, 70)).normalized();
	const int ink = InkIn(img, box);
	EXPECT_GT(ink, box.width() * box.height() / 10);
	EXPECT_LT(ink, box.width() * box.height() * 9 / 10);
	EXPECT_EQ(InkIn(img, QRect(at(105, 85), at(125, 70)).normalized()), 0);
}

TEST(DavaroRender, HangulGlyphsAreNotMissingGlyphBoxes)
{
	// A missing glyph is drawn as a box of the same ink for every character;
	// two different syllables must give different pictures.
	CDavaro a, b;
	a.SetTextHeight(20.0);
	b.SetTextHeight(20.0);
	a.TextOutA(0, 0, "교");
	b.TextOutA(0, 0, "량");
	const QImage ia = CDavaroRenderer::RenderImage(a, 100, 100);
	const QImage ib = CDavaroRenderer::RenderImage(b, 100, 100);
	EXPECT_NE(ia, ib);
}

TEST(DavaroRender, SvgJpgAndBadTargets)
{
	CDavaro d;
	BuildPicture(d);
	const std::string svg = TempFile("pic.svg");
	ASSERT_TRUE(CDavaroRenderer::RenderToFile(d, 400, 200, svg.c_str()));
	QFile f(QString::fromStdString(svg));
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	const QByteArray data = f.readAll();
	EXPECT_TRUE(data.contains("<svg"));
	const std::string jpg = TempFile("pic.jpg");
	ASSERT_TRUE(CDavaroRenderer::RenderToFile(d, 400, 200, jpg.c_str()));
	EXPECT_EQ(QImage(QString::fromStdString(jpg)).size(), QSize(400, 200));
	EXPECT_FALSE(CDavaroRenderer::RenderToFile(d, 400, 200, "/no/such/dir/pic.png"));
	EXPECT_FALSE(CDavaroRenderer::RenderToFile(d, 0, 200, TempFile("zero.png").c_str()));
}

TEST(DavaroRender, PdfPagesAndFramedPictures)
{
	CDavaro d;
	BuildPicture(d);
	const std::string pdf = TempFile("pic.pdf");
	ASSERT_TRUE(CDavaroRenderer::RenderToFile(d, 800, 400, pdf.c_str()));
	QFile f(QString::fromStdString(pdf));
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_TRUE(f.readAll().startsWith("%PDF"));
	// The frame 0,0-200,100 fills the picture: the diagonal starts in its lower-left pixel.
	const std::string png = TempFile("framed.png");
	ASSERT_TRUE(CDavaroRenderer::RenderFrameToFile(d, 400, 200, CDRect(0, 0, 200, 100), png.c_str()));
	const QImage img(QString::fromStdString(png));
	ASSERT_EQ(img.size(), QSize(400, 200));
	EXPECT_GT(InkIn(img, QRect(0, 196, 4, 4)), 0);
	EXPECT_GT(InkIn(img, QRect(198, 98, 4, 4)), 0);  // the diagonal's end at (100, 50)
	EXPECT_EQ(InkIn(img, QRect(100, 40, 20, 20)), 0);
}

TEST(DavaroRender, BlocksHatchesAndDimensionsPaint)
{
	CDavaro d;
	auto* blk = new CDavaro;
	blk->SetBlockName("SQ");
	blk->RectSolid(0, 0, 10, 10);
	d.AddBlockArr(blk);
	d.Insert("SQ", CDPoint(50, 50), 1.0, 0.0);
	d.HatchRect(CDRect(0, 0, 40, 40), "ANSI31", 1.0);
	d.Rectangle(0, 0, 100, 100);
	const QImage img = CDavaroRenderer::RenderImage(d, 200, 200);
	const QTransform t = CDavaroRenderer::FitTransform(d, 200, 200);
	const QPoint c = t.map(QPointF(55, 55)).toPoint();
	EXPECT_TRUE(IsInk(img.pixel(c)));
	EXPECT_GT(InkIn(img, QRect(t.map(QPointF(5, 35)).toPoint(), t.map(QPointF(35, 5)).toPoint())), 50);
}

TEST(DavaroRender, RendersOnAWorkerThread)
{
	CDavaro d;
	BuildPicture(d);
	QImage img;
	std::thread worker([&] { img = CDavaroRenderer::RenderImage(d, 200, 100); });
	worker.join();
	ASSERT_EQ(img.size(), QSize(200, 100));
	EXPECT_GT(InkIn(img, img.rect()), 100);
}
