#include <DavaroRender/DavaroRenderer.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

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

// The fast PNG writing stores what was painted, pixel for pixel and without
// an alpha channel, on the plain and the framed path; a coloured background
// (not only white) comes back as painted.
TEST(DavaroRender, PngHoldsThePaintedPixelsWithoutAlpha)
{
	CDavaro d;
	BuildPicture(d);
	for (const long bk : {0xFFFFFFL, 0x203040L})
	{
		const std::string file = TempFile("exact.png");
		ASSERT_TRUE(CDavaroRenderer::RenderToFile(d, 321, 157, file.c_str(), bk));
		const QImage stored(QString::fromStdString(file));
		ASSERT_FALSE(stored.isNull());
		EXPECT_FALSE(stored.hasAlphaChannel());
		const QImage painted = CDavaroRenderer::RenderImage(d, 321, 157, bk).convertToFormat(QImage::Format_RGB32);
		EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32), painted) << std::hex << bk;

		const std::string framed = TempFile("exact-framed.png");
		ASSERT_TRUE(CDavaroRenderer::RenderFrameToFile(d, 300, 150, CDRect(0, 0, 200, 100), framed.c_str(), bk));
		const QImage img(QString::fromStdString(framed));
		ASSERT_EQ(img.size(), QSize(300, 150));
		EXPECT_FALSE(img.hasAlphaChannel());
		EXPECT_EQ(QColor(img.pixel(250, 120)).rgb() & 0xFFFFFF, QColor(bk & 0xFF, (bk >> 8) & 0xFF, (bk >> 16) & 0xFF).rgb() & 0xFFFFFF);
	}
}

// A picture drawn again is stored with the bytes of its first time; one of
// the same size with other pixels (also after more pictures than are kept)
// is stored as painted.  Writing over a file replaces it, a folder in the
// file's place is left alone, and no scratch file stays beside them.
TEST(DavaroRender, APictureDrawnAgainIsStoredAsBeforeAndAnotherAsPainted)
{
	const std::filesystem::path dir = std::filesystem::path(TempFile("again dir"));
	std::filesystem::create_directories(dir);
	auto bytesOf = [](const std::filesystem::path& f) {
		QFile in(QString::fromStdString(f.string()));
		return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
	};
	auto pixelsOf = [](const std::filesystem::path& f) {
		return QImage(QString::fromStdString(f.string())).convertToFormat(QImage::Format_RGB32);
	};
	auto painted = [](const CDavaro& d) { return CDavaroRenderer::RenderImage(d, 321, 157).convertToFormat(QImage::Format_RGB32); };
	CDavaro a, b;
	BuildPicture(a);
	BuildPicture(b);
	b.LineTo(0, 100, 200, 0);
	const std::filesystem::path a1 = dir / "a1.png", bb = dir / "b.png", a2 = dir / "a2.png";
	ASSERT_TRUE(CDavaroRenderer::RenderToFile(a, 321, 157, a1.c_str()));
	ASSERT_TRUE(CDavaroRenderer::RenderToFile(b, 321, 157, bb.c_str()));
	ASSERT_TRUE(CDavaroRenderer::RenderToFile(a, 321, 157, a2.c_str()));
	EXPECT_EQ(bytesOf(a1), bytesOf(a2));
	EXPECT_NE(bytesOf(a1), bytesOf(bb));
	EXPECT_EQ(pixelsOf(a2), painted(a));
	EXPECT_EQ(pixelsOf(bb), painted(b));
	for (int i = 1; i <= 20; ++i)
	{
		CDavaro c;
		BuildPicture(c);
		c.LineTo(0, i * 4.0, 200, i * 4.0);
		const std::filesystem::path f = dir / "many.png";
		ASSERT_TRUE(CDavaroRenderer::RenderToFile(c, 321, 157, f.c_str()));
		ASSERT_EQ(pixelsOf(f), painted(c)) << i;
	}
	ASSERT_TRUE(CDavaroRenderer::RenderToFile(a, 321, 157, a2.c_str()));
	EXPECT_EQ(pixelsOf(a2), painted(a));
	EXPECT_EQ(bytesOf(a1), bytesOf(a2));
	// A drawing of many entities (a sheet) is painted each time, as painted.
	CDavaro big;
	for (int i = 0; i < 2500; ++i)
		big.LineTo((i % 50) * 4.0, (i / 50) * 2.0, (i % 50) * 4.0 + 3.0, (i / 50) * 2.0 + 1.0);
	for (int k = 0; k < 2; ++k)
	{
		const std::filesystem::path f = dir / "many.png";
		ASSERT_TRUE(CDavaroRenderer::RenderToFile(big, 321, 157, f.c_str()));
		EXPECT_EQ(pixelsOf(f), painted(big)) << k;
	}
	// Over an existing file: the new picture takes its place.
	ASSERT_TRUE(CDavaroRenderer::RenderToFile(b, 321, 157, a1.c_str()));
	EXPECT_EQ(pixelsOf(a1), painted(b));
	const std::filesystem::path taken = dir / "taken.png";
	std::filesystem::create_directory(taken);
	EXPECT_FALSE(CDavaroRenderer::RenderToFile(a, 321, 157, taken.c_str()));
	EXPECT_TRUE(std::filesystem::is_directory(taken));
	std::vector<std::string> names;
	for (const auto& e : std::filesystem::directory_iterator(dir))
		names.push_back(e.path().filename().string());
	std::sort(names.begin(), names.end());
	EXPECT_EQ(names, (std::vector<std::string>{"a1.png", "a2.png", "b.png", "many.png", "taken.png"}));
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

namespace
{
std::string RunCommand(const std::string& cmd)
{
	std::string out;
	if (FILE* f = ::popen(cmd.c_str(), "r"))
	{
		char buf[256];
		while (fgets(buf, sizeof buf, f))
			out += buf;
		::pclose(f);
	}
	return out;
}
}  // namespace

// Sheets at 1:100 on A1: each page shows its border rectangle, so a line 200
// paper mm from the border's left edge prints 200 mm from the paper's edge.
TEST(DavaroRender, PdfPagesOfSheetsPrintAtTheirScale)
{
	if (!std::filesystem::exists("/usr/bin/pdfinfo") || !std::filesystem::exists("/usr/bin/pdftoppm"))
		GTEST_SKIP() << "poppler-utils is not installed";
	CDavaro first, second;
	for (CDavaro* d : {&first, &second})
		d->Rectangle(0, 0, 84100, 59400);
	first.LineTo(10000, 10000, 10000, 50000);
	second.LineTo(20000, 10000, 20000, 50000);
	const std::vector<const CDavaroBase*> pages{&first, &second};
	const std::vector<CDRect> frames(2, CDRect(0, 0, 84100, 59400));
	const std::string pdf = TempFile("sheets.pdf");
	ASSERT_TRUE(CDavaroRenderer::RenderPagesToPdf(pages, pdf.c_str(), 841, 594, &frames));
	EXPECT_FALSE(std::filesystem::exists(pdf + ".part"));
	const std::string info = RunCommand("/usr/bin/pdfinfo " + velmo_test::ShellQuote(pdf));
	const size_t at = info.find("Pages:");
	ASSERT_NE(at, std::string::npos) << info;
	EXPECT_EQ(std::atoi(info.c_str() + at + 6), 2) << info;
	EXPECT_NE(info.find("2384 x 1684 pts (A1)"), std::string::npos) << info;  // 841 x 594 mm

	// Page 2 at 2 pixels to the millimetre.
	const std::string png = TempFile("sheet-2");
	RunCommand("/usr/bin/pdftoppm -r 50.8 -f 2 -l 2 -singlefile -png " + velmo_test::ShellQuote(pdf) + " " + velmo_test::ShellQuote(png));
	const QImage img(QString::fromStdString(png + ".png"));
	ASSERT_FALSE(img.isNull());
	EXPECT_NEAR(img.width(), 1682, 2);
	EXPECT_NEAR(img.height(), 1188, 2);
	auto drawn = [&img](int x0, int x1) {
		int n = 0;
		for (int x = x0; x <= x1; ++x)
			n += qGray(img.pixel(x, img.height() / 2)) < 230 ? 1 : 0;
		return n;
	};
	EXPECT_GT(drawn(397, 403), 0);   // 200 mm in
	EXPECT_EQ(drawn(190, 210), 0);   // page 1's line is not on page 2
	EXPECT_EQ(drawn(300, 390), 0);

	// Nothing to print or nowhere to write: FALSE and no file.
	EXPECT_FALSE(CDavaroRenderer::RenderPagesToPdf({}, TempFile("none.pdf").c_str(), 841, 594));
	EXPECT_FALSE(std::filesystem::exists(TempFile("none.pdf")));
	EXPECT_FALSE(CDavaroRenderer::RenderPagesToPdf(pages, "/no/such/dir/sheets.pdf", 841, 594, &frames));
	// A folder where the file should go is not replaced, and no scratch file stays.
	const std::string taken = TempFile("taken.pdf");
	std::filesystem::create_directory(taken);
	EXPECT_FALSE(CDavaroRenderer::RenderPagesToPdf(pages, taken.c_str(), 841, 594, &frames));
	EXPECT_TRUE(std::filesystem::is_directory(taken));
	EXPECT_FALSE(std::filesystem::exists(taken + ".part"));
	std::filesystem::remove(taken);
	const std::string takenSvg = TempFile("taken.svg");
	std::filesystem::create_directory(takenSvg);
	EXPECT_FALSE(CDavaroRenderer::RenderToFile(first, 841, 594, takenSvg.c_str()));
	EXPECT_FALSE(std::filesystem::exists(takenSvg + ".part"));
	std::filesystem::remove(takenSvg);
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
