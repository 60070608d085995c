// The typical section as a person gets it: the section with its chains,
// cross-fall arrows and lane marks written as DXF, read back by Davaro and
// by ezdxf, and rendered as a picture.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/foundation/figures/tests/FigurePicture.h"
#include "VelmoDBDraw/section/tests/SectionTestSupport.h"

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

using namespace section_test;

namespace typical_dxf
{
constexpr double kTypicalSta = 25000.0;
constexpr double kTypicalScale = 50.0;

CPlateBasicIndex* DrawTypical(CDataManage& dm, CDavaro& dom)
{
	dom.SetScaleDim(kTypicalScale);
	CPlateBasicIndex* pBx = BxAt(dm, 1, kTypicalSta);
	CVelmoDrawDanmyun draw(&dm);
	draw.DrawDanmyunOnBx(&dom, pBx, 1, 1, 2, 1);
	draw.DimTypicalSectionUpper(&dom, pBx);
	draw.DimTypicalSectionBottom(&dom, pBx, 0, 0);
	draw.DimTextSlopeArrow(&dom, pBx, nullptr, nullptr, 0);
	draw.DrawLaneMark(&dom, pBx);
	return pBx;
}

std::map<std::string, long> LayerCounts(const CDavaro& dom)
{
	std::map<std::string, long> m;
	for (const auto& p : dom.GetEttList())
		++m[p->GetsLayer().GetString()];
	return m;
}

std::multiset<std::string> AllTexts(const CDavaro& dom)
{
	std::multiset<std::string> s;
	for (const CString& t : Texts(dom))
		s.insert(t.GetString());
	return s;
}
}  // namespace typical_dxf

TEST(DrawDanmyunTypicalDxf, TheTypicalSectionReadsBackFromDxf)
{
	using namespace typical_dxf;
	CDataManage dm;
	MakeSectionBridge(dm);
	CDavaro dom;
	DrawTypical(dm, dom);
	ASSERT_GT(dom.GetEttCount(), 0);
	const auto texts = AllTexts(dom);
	EXPECT_EQ(texts.count("L OF ROAD"), 2u);  // above and below the section
	velmo_test::ScratchDir dir("typical-dxf");
	const std::string path = dir.File("typical.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str())) << static_cast<LPCTSTR>(dom.GetLastError());
	CDavaro back;
	ASSERT_GT(back.DxfIn(path.c_str()), 0) << static_cast<LPCTSTR>(back.GetLastError());
	// A filled circle (a lane mark, drawn in the target's layer) is written
	// as its circle and its fill.
	auto expected = LayerCounts(dom);
	for (long i = 0; i < dm.GetBridge()->GetQtyHDanNode(); ++i)
		expected["0"] += dm.GetBridge()->GetWallGuardTypeHDan(i) == 0;
	EXPECT_EQ(LayerCounts(back), expected);
	EXPECT_EQ(AllTexts(back), texts);
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
}

#if defined(VELMO_DBDRAW_PICTURES)
TEST(DrawDanmyunTypicalDxf, ThePictureShowsTheLaneMarks)
{
	using namespace typical_dxf;
	CDataManage dm;
	MakeSectionBridge(dm);
	CDavaro dom;
	CPlateBasicIndex* pBx = DrawTypical(dm, dom);
	velmo_test::ScratchDir dir("typical-png");
	const std::string png = dir.File("typical.png"), pgm = dir.File("typical.pgm"), script = dir.File("p.py");
	const int W = 1600, H = 1000;
	ASSERT_TRUE(dom.GetBitmapOfDxf(W, H, png.c_str()));
	std::ofstream(script) << figure_picture::PngToPgmScript();
	ASSERT_EQ(std::system(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(png) + " " + velmo_test::ShellQuote(pgm)).c_str()), 0);
	std::ifstream f(pgm, std::ios::binary);
	std::string magic;
	int w = 0, h = 0, maxv = 0;
	f >> magic >> w >> h >> maxv;
	f.get();
	std::vector<unsigned char> px(size_t(w) * h);
	f.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size()));
	ASSERT_EQ(w, W);
	auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? 255 : px[size_t(y) * w + x]; };
	// The renderer fits the extent with a margin of 3 % on each side.
	const CDavaroExtent e = dom.CalcExtent();
	const double s = std::min(W * 0.94 / (e.x2 - e.x1), H * 0.94 / (e.y2 - e.y1));
	const double cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2;
	auto pxx = [&](double x) { return int(std::lround(W / 2.0 + s * (x - cx))); };
	auto pyy = [&](double y) { return int(std::lround(H / 2.0 - s * (y - cy))); };
	// A filled lane mark is ink at its centre; the sky well above the
	// upper chains is background.
	CDararIzidurApp* pBridge = dm.GetBridge();
	CDPoint P[30];
	pBridge->GetXyPaveUpperDom(pBx, P);
	long nMarks = 0;
	for (long i = 0; i < pBridge->GetQtyHDanNode(); ++i)
		if (pBridge->GetWallGuardTypeHDan(i) == 0)
		{
			EXPECT_LT(at(pxx(P[i].x), pyy(P[i].y - pBridge->GetThickPave())), 160) << "lane mark " << i;
			++nMarks;
		}
	EXPECT_GT(nMarks, 0);
	EXPECT_GT(at(5, 5), 200);
}
#endif
