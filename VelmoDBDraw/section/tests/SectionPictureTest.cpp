// The cross section at a cross-beam Bx as a person gets it: written as DXF
// and read back (by Davaro and by ezdxf), rendered as a picture, and drawn
// by two threads at once.
#include "VelmoDBDraw/section/DrawCamber.h"
#include "VelmoDBDraw/foundation/figures/tests/FigurePicture.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/section/tests/SectionTestSupport.h"

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

using namespace section_test;

namespace section_picture
{
// BxAt compares stations with ==, so this must equal a Bx's station exactly; otherwise it returns
// nullptr and DrawSection passes that on.
constexpr double kSectionSta = 25000.0;
constexpr double kSectionScale = 50.0;

void DrawSection(CDataManage& dm, CDavaro& dom)
{
	dom.SetScaleDim(kSectionScale);
	CVelmoDrawDanmyun(&dm).DrawDanmyunEttOnBx(&dom, BxAt(dm, 1, kSectionSta), 0, 1, 0);
}

// A layer without entities has no key, so comparing two maps also catches a layer found in only
// one drawing.
std::map<std::string, long> CountByLayer(const CDavaro& dom)
{
	std::map<std::string, long> m;
	for (const auto& p : dom.GetEttList())
		++m[p->GetsLayer().GetString()];
	return m;
}

// A multiset ignores drawing order but keeps repeats: a text drawn twice must also be read back
// twice. Texts also returns non-empty dimension texts.
std::multiset<std::string> TextSet(const CDavaro& dom)
{
	std::multiset<std::string> s;
	for (const CString& t : Texts(dom))
		s.insert(t.GetString());
	return s;
}

// The texts ezdxf reads from the file, one a line.
std::multiset<std::string> EzdxfTexts(const velmo_test::ScratchDir& dir, const std::string& dxf)
{
	const std::string script = dir.File("texts.py");
	// The temporary stream closes at the end of this statement, so the script is fully on disk
	// before python opens it. Writing bytes to stdout.buffer keeps the output UTF-8 whatever the
	// locale.
	std::ofstream(script) << "import sys, ezdxf\n"
	                         "doc = ezdxf.readfile(sys.argv[1])\n"
	                         "for e in doc.modelspace():\n"
	                         "    if e.dxftype() in ('TEXT', 'MTEXT'):\n"
	                         "        t = e.dxf.text if e.dxftype() == 'TEXT' else e.text\n"
	                         "        sys.stdout.buffer.write(t.encode('utf-8') + b'\\n')\n";
	std::multiset<std::string> out;
	// Python's error output is dropped, so a script that fails early shows up only as missing
	// texts in the caller's comparison.
	FILE* p = popen(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(dxf) + " 2>/dev/null").c_str(), "r");
	if (!p)
		return out;
	char buf[4096];
	while (fgets(buf, sizeof buf, p))
	{
		std::string l(buf);
		// fgets keeps the line end, which must go before comparing; an empty text still counts, as
		// an empty string.
		while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
			l.pop_back();
		out.insert(l);
	}
	pclose(p);
	return out;
}

// Every entity's kind, layer and points, to compare two drawings.
std::vector<std::string> Signature(const CDavaro& dom)
{
	// The order of entities is kept, so two signatures match only if both drawings added the same
	// things in the same sequence.
	std::vector<std::string> v;
	for (const velmo_test::EntityRow& r : velmo_test::ListEntities(dom))
	{
		char buf[64];
		std::string s = std::to_string(r.nKind) + r.sLayer + r.sText;
		for (const CDPoint& p : r.pts)
		{
			// Six decimals fix the precision of the comparison: the point (1.5, -2) becomes "
			// 1.500000,-2.000000".
			std::snprintf(buf, sizeof buf, " %.6f,%.6f", p.x, p.y);
			s += buf;
		}
		v.push_back(s);
	}
	return v;
}
}  // namespace section_picture
using namespace section_picture;

TEST(SectionPicture, TheSectionReadsBackFromDxf)
{
	CDataManage dm;
	MakeSectionBridge(dm);
	CDavaro dom;
	DrawSection(dm, dom);
	// Two empty drawings would compare equal below, so the section must hold something first.
	ASSERT_GT(dom.GetEttCount(), 0);
	velmo_test::ScratchDir dir("section-dxf");
	const std::string path = dir.File("section.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str())) << static_cast<LPCTSTR>(dom.GetLastError());

	CDavaro back;
	ASSERT_GT(back.DxfIn(path.c_str()), 0) << static_cast<LPCTSTR>(back.GetLastError());
	// A filled circle (a bolt hole of a splice plate) is written as the
	// circle and its hatch, and reads back as both.
	std::map<std::string, long> want = CountByLayer(dom);
	// The extra entity is expected on the circle's own layer: a layer with 5 entities, 2 of them
	// filled, should read back as 7.
	for (const auto& p : dom.GetEttList())
		if (p->GetEttKind() == ETT_ARC && static_cast<const CObArc*>(p.get())->m_bFill)
			++want[p->GetsLayer().GetString()];
	EXPECT_EQ(CountByLayer(back), want);
	EXPECT_EQ(TextSet(back), TextSet(dom));

	// This comes after Davaro's own read-back checks, so those still run where ezdxf is absent and
	// the rest is skipped.
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	EXPECT_EQ(EzdxfTexts(dir, path), TextSet(dom));
}

TEST(SectionPicture, TwoThreadsDrawWhatOneThreadDraws)
{
	CDataManage dm;
	MakeSectionBridge(dm);
	CDavaro single, camber1;
	// The reference drawings are finished before any thread starts. Later both threads share dm,
	// but each writes to its own CDavaro.
	DrawSection(dm, single);
	camber1.SetDrawArea(CDRect(0, 0, 800, 600));
	CVelmoDrawCamber(&dm).AllDrawCamber(&camber1, 1, 1);

	CDavaro a, b;
	b.SetDrawArea(CDRect(0, 0, 800, 600));
	std::thread t1([&] { DrawSection(dm, a); });
	std::thread t2([&] { CVelmoDrawCamber(&dm).AllDrawCamber(&b, 1, 1); });
	// Both joins must precede the comparisons, which read a and b; destroying a thread still
	// joinable would also end the program.
	t1.join();
	t2.join();
	EXPECT_EQ(Signature(a), Signature(single));
	EXPECT_EQ(Signature(b), Signature(camber1));
}

#if defined(VELMO_DBDRAW_PICTURES)
namespace section_picture
{

struct SectionImage
{
	int w = 0, h = 0;
	std::vector<unsigned char> px;
	// Pixels lie row by row from the top, one byte each. Outside the image reads as white, so Ink
	// can probe at the border.
	int At(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 255 : px[size_t(y) * w + x]; }
	// Ink within a pixel of the point.
	bool Ink(int x, int y) const
	{
		// The darkest of the 3 x 3 pixels decides, which absorbs rounding of the position and a
		// thin line blurred to grey: 120 counts as ink, 200 does not.
		int m = 255;
		for (int dx = -1; dx <= 1; ++dx)
			for (int dy = -1; dy <= 1; ++dy)
				m = std::min(m, At(x + dx, y + dy));
		return m < 160;
	}
};

bool ReadSectionPng(const velmo_test::ScratchDir& dir, const std::string& png, SectionImage& img)
{
	const std::string script = dir.File("png2pgm.py"), pgm = dir.File("section.pgm");
	std::ofstream(script) << figure_picture::PngToPgmScript();
	if (std::system(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(png) + " " + velmo_test::ShellQuote(pgm)).c_str()) != 0)
		return false;
	std::ifstream f(pgm, std::ios::binary);
	std::string magic;
	int maxv = 0;
	f >> magic >> img.w >> img.h >> maxv;
	// Exactly one whitespace byte separates the PGM header from the pixels; left unread, it would
	// shift the image by one byte.
	f.get();
	img.px.resize(size_t(img.w) * img.h);
	f.read(reinterpret_cast<char*>(img.px.data()), static_cast<std::streamsize>(img.px.size()));
	// A short read clears good(), so a truncated image is rejected here.
	return magic == "P5" && f.good();
}
}  // namespace section_picture

TEST(SectionPicture, ThePictureShowsEveryGirder)
{
	CDataManage dm;
	MakeSectionBridge(dm);
	CDavaro dom;
	DrawSection(dm, dom);
	velmo_test::ScratchDir dir("section-png");
	const std::string png = dir.File("section.png");
	const int W = 1600, H = 1000;
	ASSERT_TRUE(dom.GetBitmapOfDxf(W, H, png.c_str()));
	SectionImage img;
	ASSERT_TRUE(ReadSectionPng(dir, png, img));
	ASSERT_EQ(img.w, W);
	// The renderer fits the extent with a margin of 3 % on each side.
	const CDavaroExtent e = dom.CalcExtent();
	// The tighter direction sets the scale: an extent of 16,000 by 5,000 gives min(0.094, 0.188) =
	// 0.094 pixels per unit.
	const double s = std::min(W * 0.94 / (e.x2 - e.x1), H * 0.94 / (e.y2 - e.y1));
	const double cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2;
	auto px = [&](double x) { return int(std::lround(W / 2.0 + s * (x - cx))); };
	// Image rows count downwards while drawing y goes up, hence the minus; y = cy lands on row
	// 500.
	auto py = [&](double y) { return int(std::lround(H / 2.0 - s * (y - cy))); };
	for (long g = 0; g < 4; ++g)
	{
		CPlateBasicIndex* pBx = BxAt(dm, g, kSectionSta);
		CDPoint A[10];
		pBx->GetGirder()->GetHunchXyDom(pBx, A, 1, 0, 0);
		// T is the reference for all three probes: the flange's top is sought kUpperThick above
		// it, the web half the girder height below.
		const CDPoint T = (A[1] + A[2]) * 0.5;
		const double Hg = pBx->GetGirder()->GetHeightGirderByStaAng(kSectionSta, 0.0, CDPoint(0, 1), 1, 0);
		// The upper flange's top edge near both ends, and the web.
		EXPECT_TRUE(img.Ink(px(T.x - 180), py(T.y + kUpperThick))) << "girder " << g;
		EXPECT_TRUE(img.Ink(px(T.x + 180), py(T.y + kUpperThick))) << "girder " << g;
		EXPECT_TRUE(img.Ink(px(T.x), py(T.y - Hg / 2))) << "girder " << g;
	}
	// The exit status is ignored, so a failed copy does not fail the test.
	std::system(("cp " + velmo_test::ShellQuote(png) + " /tmp/planA2_section.png 2>/dev/null").c_str());
}
#endif
