// The span-to-depth chart of step 30003's graph tab: written as DXF it must
// open in another reader with the same axes, ticks, texts, design line and
// the mark of the bridge; painted, the mark is red and the line cyan.
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "platform/Davaro/tests/EzdxfAudit.h"

#include "Entravo/bridge/GirderSectionRefTable.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>

#include <QImage>

#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace span_depth_chart_test
{
// Reads the model space back with ezdxf: one line per entity.
std::string ReadBackEntities(const std::filesystem::path& dxf)
{
	const auto script = dxf.parent_path() / "readback.py";
	{
		std::ofstream s(script);
		s << "import sys, ezdxf\n"
		     "doc = ezdxf.readfile(sys.argv[1])\n"
		     "def col(e):\n"
		     "    return e.dxf.color if e.dxf.hasattr('color') else 256\n"
		     "for e in doc.modelspace():\n"
		     "    t = e.dxftype()\n"
		     "    if t == 'LINE':\n"
		     "        s, n = e.dxf.start, e.dxf.end\n"
		     "        print('LINE %d %.3f %.3f %.3f %.3f' % (col(e), s.x, s.y, n.x, n.y))\n"
		     "    elif t in ('TEXT', 'MTEXT'):\n"
		     "        print('TEXT', e.plain_text() if t == 'MTEXT' else e.dxf.text)\n"
		     "    elif t == 'CIRCLE':\n"
		     "        c = e.dxf.center\n"
		     "        print('CIRCLE %d %.3f %.3f %.3f' % (col(e), c.x, c.y, e.dxf.radius))\n"
		     "    elif t == 'LWPOLYLINE':\n"
		     "        print('POLY %d' % col(e), ' '.join('%.3f,%.3f' % (p[0], p[1]) for p in e.get_points()))\n"
		     "    else:\n"
		     "        print('OTHER', t)\n";
	}
	const std::string cmd = "/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(dxf) + " 2>&1";
	std::string out;
	if (FILE* p = popen(cmd.c_str(), "r"))
	{
		char buf[512];
		while (fgets(buf, sizeof buf, p))
			out += buf;
		pclose(p);
	}
	return out;
}

struct Seg
{
	int nColor;
	double x1, y1, x2, y2;
};

bool Near(double a, double b) { return std::fabs(a - b) < 1e-3; }
} // namespace span_depth_chart_test

using namespace span_depth_chart_test;

TEST(SpanDepthChart, TheDxfReadsBackInAnotherReaderAndThePictureShowsTheColours)
{
	EntravoApp();
	CDavaro dom;
	CGirderSectionRefTable t;
	t.DrawSpanDepthChart(&dom, 50, 2.5, TRUE);

	const velmo_test::ScratchDir scratch("velmo-span-depth");
	const auto path = scratch.Path() / "chart.dxf";
	ASSERT_TRUE(dom.DxfOut(path.c_str()));
	const EzdxfAuditResult a = RunEzdxfAudit(path);
	if (!a.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not available";
	EXPECT_TRUE(a.Clean()) << a.sOutput;

	const std::string out = ReadBackEntities(path);
	std::istringstream in(out);
	std::vector<Seg> segs;
	std::multiset<std::string> texts;
	std::vector<std::string> circles, others;
	for (std::string line; std::getline(in, line);)
	{
		std::istringstream ls(line);
		std::string kind;
		ls >> kind;
		if (kind == "LINE")
		{
			Seg s{};
			ls >> s.nColor >> s.x1 >> s.y1 >> s.x2 >> s.y2;
			segs.push_back(s);
		}
		else if (kind == "TEXT")
			texts.insert(line.substr(5));
		else if (kind == "CIRCLE")
			circles.push_back(line);
		else
			others.push_back(line);
	}
	EXPECT_TRUE(others.empty()) << out;

	// Two axes, five ticks under the x axis, seven left of the y axis.
	auto has = [&](double x1, double y1, double x2, double y2) {
		return std::any_of(segs.begin(), segs.end(), [&](const Seg& s) {
			return s.nColor == 7 && ((Near(s.x1, x1) && Near(s.y1, y1) && Near(s.x2, x2) && Near(s.y2, y2)) ||
			                         (Near(s.x1, x2) && Near(s.y1, y2) && Near(s.x2, x1) && Near(s.y2, y1)));
		});
	};
	EXPECT_TRUE(has(20, 30, 100, 30)) << out;
	EXPECT_TRUE(has(20, 30, 20, 90)) << out;
	for (int i = 1; i <= 5; ++i)
		EXPECT_TRUE(has(20.0 * i, 30, 20.0 * i, 29)) << i << "\n" << out;
	for (int v = 30; v <= 90; v += 10)
		EXPECT_TRUE(has(19, v, 20, v)) << v << "\n" << out;
	const long nAxisLines = std::count_if(segs.begin(), segs.end(), [](const Seg& s) { return s.nColor == 7; });
	EXPECT_EQ(nAxisLines, 14) << out;

	// The sixteen texts.
	std::multiset<std::string> want{"지간대 형고비", "(0.04 x a + 0.7)", "지간", "형고"};
	for (int i = 1; i <= 5; ++i)
		want.insert(std::to_string(i));
	for (int v = 30; v <= 90; v += 10)
		want.insert(std::to_string(v));
	EXPECT_EQ(texts, want) << out;

	// The colour-4 line through the five centre spans, joined end to end.
	const double pts[][2] = {{46, 40}, {54, 50}, {62, 60}, {70, 70}, {78, 80}};
	std::vector<Seg> cyan;
	std::copy_if(segs.begin(), segs.end(), std::back_inserter(cyan), [](const Seg& s) { return s.nColor == 4; });
	ASSERT_EQ(cyan.size(), 4u) << out;
	for (size_t i = 0; i < cyan.size(); ++i)
	{
		EXPECT_TRUE(Near(cyan[i].x1, pts[i][0]) && Near(cyan[i].y1, pts[i][1])) << i << "\n" << out;
		EXPECT_TRUE(Near(cyan[i].x2, pts[i + 1][0]) && Near(cyan[i].y2, pts[i + 1][1])) << i << "\n" << out;
	}
	// The bridge: a = 50 m, h = 2.5 m, drawn at (20 h, a).
	ASSERT_EQ(circles.size(), 1u) << out;
	EXPECT_EQ(circles[0], "CIRCLE 1 50.000 50.000 0.500") << out;

	// Painted: the circle's pixels red, the line's cyan.
	const int W = 800, H = 800;
	const QImage img = CDavaroRenderer::RenderImage(dom, W, H);
	ASSERT_FALSE(img.isNull());
	const QTransform tf = CDavaroRenderer::FitTransform(dom, W, H);
	const QColor red = CDavaroRenderer::IndexColor(1, Qt::white);
	const QColor cyanColor = CDavaroRenderer::IndexColor(4, Qt::white);
	// The pixels are smoothed against the white ground, which keeps the hue
	// of the colour: the strongest pixel within 2 pixels of a drawing point
	// must carry the hue of the colour, well saturated.
	auto colourNear = [&](double x, double y, const QColor& c) {
		const QPointF p = tf.map(QPointF(x, y));
		QColor best(Qt::white);
		for (int dy = -2; dy <= 2; ++dy)
			for (int dx = -2; dx <= 2; ++dx)
			{
				const int px = (int)std::lround(p.x()) + dx, py = (int)std::lround(p.y()) + dy;
				if (px < 0 || py < 0 || px >= W || py >= H)
					continue;
				const QColor q(img.pixel(px, py));
				if (q.hsvSaturation() > best.hsvSaturation())
					best = q;
			}
		const int dh = std::abs(best.hsvHue() - c.hsvHue());
		return best.hsvSaturation() >= 128 && std::min(dh, 360 - dh) <= 8;
	};
	const QColor white(Qt::white);
	auto colourOf = [&](double x, double y) {
		const QPointF p = tf.map(QPointF(x, y));
		return QColor(img.pixel((int)std::lround(p.x()), (int)std::lround(p.y())));
	};
	// Four points on the circle, and its centre left blank.
	for (const auto& [x, y] : {std::pair{50.5, 50.0}, {49.5, 50.0}, {50.0, 50.5}, {50.0, 49.5}})
	{
		EXPECT_TRUE(colourNear(x, y, red)) << x << "," << y;
		EXPECT_FALSE(colourNear(x, y, cyanColor)) << x << "," << y;
	}
	EXPECT_EQ(colourOf(50, 50), white);
	// Midpoints of the line's segments.
	for (size_t i = 0; i + 1 < std::size(pts); ++i)
	{
		const double x = (pts[i][0] + pts[i + 1][0]) / 2, y = (pts[i][1] + pts[i + 1][1]) / 2;
		EXPECT_TRUE(colourNear(x, y, cyanColor)) << x << "," << y;
		EXPECT_FALSE(colourNear(x, y, red)) << x << "," << y;
	}
}
