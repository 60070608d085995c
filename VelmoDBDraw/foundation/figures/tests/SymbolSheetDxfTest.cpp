// A plan sheet of the sample girder bridge carrying symbols of several
// drawers (weld mark, hexagons and a girder mark as blocks whose names
// collide, the title and scale line), written as DXF and read back by an
// independent reader.

#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/foundation/figures/tests/FigurePicture.h"
#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"
#include "VelmoDBDraw/foundation/symbols/VelmoSymbolDom.h"

#include "DelvoConfig/DelvoOptionStd.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace
{
// Serves both as the sheet's dimension scale and as the title's scale, which the read-back expects
// as "S = 1 : 100".
constexpr double kSheetScale = 100.0;

// Runs a reader over the DXF and returns its lines: "BLOCK <name>|<texts>",
// "INSERT <name>", "TEXT <text>", "LAYER <name>".
std::vector<std::string> ReadBackDxf(const velmo_test::ScratchDir& dir, const std::string& dxf)
{
	const std::string script = dir.File("readback.py");
	{
		std::ofstream s(script);
		// Blocks whose names start with '*' are left out: they are the layouts and anonymous
		// blocks, not symbols. Block texts are joined with commas behind a '|', so the caller can
		// split name from text.
		s << "import sys, ezdxf\n"
		     "doc = ezdxf.readfile(sys.argv[1])\n"
		     "for b in doc.blocks:\n"
		     "    if b.name.startswith('*'): continue\n"
		     "    t = ','.join(e.dxf.text for e in b if e.dxftype() == 'TEXT')\n"
		     "    print('BLOCK ' + b.name + '|' + t)\n"
		     "for e in doc.modelspace():\n"
		     "    if e.dxftype() == 'INSERT': print('INSERT ' + e.dxf.name)\n"
		     "    if e.dxftype() == 'TEXT': print('TEXT ' + e.dxf.text)\n"
		     "for l in doc.layers: print('LAYER ' + l.dxf.name)\n";
	}
	std::vector<std::string> out;
	// A Python error arrives as ordinary lines without a known prefix. The caller passes over them
	// and fails on the missing blocks and inserts instead.
	FILE* p = popen(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(dxf) + " 2>&1").c_str(), "r");
	if (!p)
		return out;
	char buf[1024];
	while (fgets(buf, sizeof buf, p))
	{
		std::string l(buf);
		while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
			l.pop_back();
		out.push_back(l);
	}
	pclose(p);
	return out;
}

// Draws one sheet for both the DXF test and the picture test, so the two judge the same content.
class PlanSymbolSheet : public velmo_test::CGirderFixture
{
protected:
	// The girders in plan from end to end, a chain of the first girder's
	// splice stations, a weld mark, two drawers' hexagons and girder mark,
	// and the title with its scale line.
	void DrawSheet(CDavaro& sheet)
	{
		sheet.SetScaleDim(kSheetScale);
		CDararIzidurApp* pBridge = m_pDM->GetBridge();
		CDelvoOptionStd* pOpt = m_pDM->GetOptionStd();
		pOpt->SetEnvType(&sheet, 22, 0, -1);
		CPlateGirderApp* pGir = pBridge->GetGirder(0);
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateGirderApp* p = pBridge->GetGirder(g);
			sheet.LineTo(p->GetStationStt(), p->m_dGirderCenter, p->GetStationEnd(), p->m_dGirderCenter);
		}
		pOpt->SetEnvType(&sheet, 40, 0, -1);
		sheet.SetDirection("TOP");
		CPlateBxFinder finder(pGir);
		const double y0 = pBridge->GetGirder(pBridge->GetGirdersu() - 1)->m_dGirderCenter;
		// DimLineTo is given lengths, not stations, so prev carries the last station reached. A
		// girder from 0 to 40000 with splices at 12000 and 30000 gives 12000, 18000 and, from the
		// call after the loop, 10000.
		double prev = pGir->GetStationStt();
		sheet.DimMoveTo(prev, y0, 1);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE); pBx; pBx = finder.GetBxNext())
		{
			sheet.DimLineTo(pBx->GetStation() - prev, 1);
			prev = pBx->GetStation();
		}
		sheet.DimLineTo(pGir->GetStationEnd() - prev, 1);

		CPlateBasicIndex* pBx = pGir->GetBxOnJijum(1);
		CVelmoSymbolDom weld(&sheet, m_pDM.get());
		weld.DrawWeldMark(CDPoint(pBx->GetStation(), pGir->m_dGirderCenter), 0, 2, pBx, -1.0, 0, 0, 0, 0, 0.0, 0, "", 0, 0, 0, 0, -99);
		// Counted before the merge, which moves the entities into the sheet.
		m_nWeldEntities = weld.GetEttCount();
		sheet << weld;

		CSymbolDom first(&sheet, pOpt, nullptr);
		first.DrawSymbolHexagonStr(CDPoint(20000, 8000), CDPoint(1, 0), "1", TRUE);
		// A separate drawer numbers its blocks from the start again, so its hexagon gets the same
		// name as the first drawer's. The clash shows up at the merge: first goes in first and
		// keeps the name, second is renamed.
		CSymbolDom second(&sheet, pOpt, nullptr);
		second.DrawSymbolHexagonStr(CDPoint(60000, 8000), CDPoint(1, 0), "2", TRUE);
		second.DrawSymbolGirderMark(nullptr, 5000.0, pGir->m_dGirderCenter, "G1", 0.0, TRUE, 1);
		sheet << first;
		sheet << second;

		// The other symbols' geometry (hatches with arcs, ellipses, tables) in the same file.
		CSymbolDom others(&sheet, pOpt, nullptr);
		others.DrawSymbolCuttingMark(CDPoint(15000, -8000), 500.0, 0.3);
		others.DrawSymbolSection1(25000, -8000, "A", "S-1", 0.0, 1, 0, 10.0, 0.0);
		others.DrawSymbolSection1(30000, -8000, "A", "S-1", 0.0, 0, 0, 10.0, 0.0);
		others.DrawSymbolShopMark(40000, -8000, "SHOP", 0.0, 0.0, 0, 1);
		others.DrawSymbolNote1(45000, -6000);
		others.DrawSymbolDetailMark(60000, -8000, 800.0, "A", "S-2", "DETAIL", 0, 1, 0.0);
		others.DrawSymbolThickMark(70000, -8000, "t=12", 0);
		others.DrawSymbolStationFlag(CDPoint(80000, -8000), "STA. 1K500", "", 1000.0, 1.0, CDPoint(1, 0));
		others.DrawSymbolLinePointMark(CDPoint(90000, -9000), CDPoint(90000, -7000), "T1", "OV", "L", "R");
		others.DrawSymbolShoeMarkPlanGen(100000, -8000, 3, 30.0);
		sheet << others;

		CVelmoDrawStandard std(m_pDM.get());
		// The empty rectangle makes the title take the extent of the whole sheet, so this must
		// stay the last thing drawn; symbols added later would not be counted when the title is
		// placed under the figure.
		std.AddTitleOnDom(&sheet, kSheetScale, CDRect(), "평 면 도", 0, 1, 0, 0, "", 1, 0.0);
	}
	long m_nWeldEntities = 0;
};
}  // namespace

TEST_F(PlanSymbolSheet, PlanSheetReadsBackWithItsOwnBlocks)
{
	CDavaro sheet;
	DrawSheet(sheet);
	EXPECT_GT(m_nWeldEntities, 0);
	velmo_test::ScratchDir dir("symbol-sheet");
	const std::string path = dir.File("plan.dxf");
	ASSERT_TRUE(sheet.DxfOut(path.c_str())) << static_cast<LPCTSTR>(sheet.GetLastError());

	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;

	std::vector<std::string> blocks, inserts, layers;
	std::set<std::string> texts;
	std::map<std::string, std::string> blockTexts;
	for (const std::string& l : ReadBackDxf(dir, path))
	{
		// rfind with position 0 matches only at the start of the line, so it is a plain prefix
		// test.
		if (l.rfind("BLOCK ", 0) == 0)
		{
			const std::string body = l.substr(6);
			// "BLOCK SYMBOL_HEXAGON0|1" gives the name SYMBOL_HEXAGON0 and the text "1".
			const std::string name = body.substr(0, body.find('|'));
			blocks.push_back(name);
			blockTexts[name] = body.substr(body.find('|') + 1);
		}
		else if (l.rfind("INSERT ", 0) == 0)
			inserts.push_back(l.substr(7));
		else if (l.rfind("TEXT ", 0) == 0)
			texts.insert(l.substr(5));
		else if (l.rfind("LAYER ", 0) == 0)
			layers.push_back(l.substr(6));
	}
	// A name used twice would make the set smaller than the list.
	const std::set<std::string> unique(blocks.begin(), blocks.end());
	EXPECT_EQ(unique.size(), blocks.size());
	// The two hexagons and the girder mark; the other symbols have to arrive as plain geometry.
	EXPECT_EQ(inserts.size(), 3u);
	for (const std::string& i : inserts)
		EXPECT_TRUE(unique.count(i)) << i;
	// The two drawers both named their hexagon "SYMBOL_HEXAGON0": each keeps its text.
	EXPECT_EQ(blockTexts["SYMBOL_HEXAGON0"], "1");
	// A missing block yields an empty string from the map, so the comparison fails without a
	// crash.
	EXPECT_EQ(blockTexts["SYMBOL_HEXAGON0_1"], "2");
	EXPECT_EQ(blockTexts["SYMBLOCK_G1_ 1"], "G1");
	EXPECT_TRUE(texts.count("평 면 도"));
	EXPECT_TRUE(texts.count("S = 1 : 100"));
}

TEST(ElementStyles, EveryElementGivesAStyleAndAWrittenLayer)
{
	CDelvoOptionStd opt(1);
	velmo_test::ScratchDir dir("element-styles");
	for (long n : {1L, 2L, 22L, 23L, 32L, 36L, 37L, 40L, 44L, 45L, 47L, 52L})
	{
		// A new drawing for each element, so no layer or font left by the previous one can satisfy
		// the checks.
		CDavaro d;
		EXPECT_TRUE(opt.SetEnvType(&d, n, 0, -1)) << n;
		const DELVO_ELEMENT_STYLE s = opt.GetElementStyle(n, 0);
		EXPECT_EQ(d.GetsLayer(), s.m_sLayer) << n;
		EXPECT_NE(d.GetLayer(s.m_sLayer), nullptr) << n;
		EXPECT_EQ(d.GetFontStyle(), s.m_sTextStyle) << n;
		EXPECT_FALSE(s.m_sLineType.IsEmpty()) << n;
		d.LineTo(0, 0, 100, 0);
		d.TextOutA(0, 0, "A");
		const std::string path = dir.File("e" + std::to_string(n) + ".dxf");
		ASSERT_TRUE(d.DxfOut(path.c_str()));
		std::ifstream f(path);
		std::stringstream ss;
		ss << f.rdbuf();
		// DXF puts each value on a line of its own. Searching with the line breaks on both sides
		// finds the whole layer name and not a longer name that contains it.
		EXPECT_NE(ss.str().find("\n" + std::string(static_cast<LPCTSTR>(s.m_sLayer)) + "\n"), std::string::npos) << n;
	}
}

#if defined(VELMO_DBDRAW_PICTURES)
namespace
{

struct GreyImage
{
	int w = 0, h = 0;
	std::vector<unsigned char> px;
	// Outside the picture counts as paper, so probing the rows beside a line needs no range check.
	int At(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 255 : px[size_t(y) * w + x]; }
};

bool ReadPng(const velmo_test::ScratchDir& dir, const std::string& png, GreyImage& img)
{
	const std::string script = dir.File("png2pgm.py"), pgm = dir.File("plan.pgm");
	// The temporary stream closes at the end of this statement, so the script is complete before
	// Python runs it.
	std::ofstream(script) << figure_picture::PngToPgmScript();
	if (std::system(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(png) + " " + velmo_test::ShellQuote(pgm)).c_str()) != 0)
		return false;
	std::ifstream f(pgm, std::ios::binary);
	std::string magic;
	int maxv = 0;
	f >> magic >> img.w >> img.h >> maxv;
	// Skips the single whitespace after the maximum value; without it every pixel would be shifted
	// by one byte.
	f.get();
	img.px.resize(size_t(img.w) * img.h);
	f.read(reinterpret_cast<char*>(img.px.data()), static_cast<std::streamsize>(img.px.size()));
	// A short read sets the fail state, so a truncated picture is refused.
	return magic == "P5" && f.good();
}
}  // namespace

TEST_F(PlanSymbolSheet, PlanSheetPictureShowsTheGirderLines)
{
	CDavaro sheet;
	DrawSheet(sheet);
	velmo_test::ScratchDir dir("symbol-sheet-png");
	const std::string png = dir.File("plan.png");
	const int W = 1200, H = 400;
	ASSERT_TRUE(sheet.GetBitmapOfDxf(W, H, png.c_str()));
	GreyImage img;
	ASSERT_TRUE(ReadPng(dir, png, img));
	ASSERT_EQ(img.w, W);
	ASSERT_EQ(img.h, H);
	// The renderer fits the extent with a margin of 3 % on each side.
	const CDavaroExtent e = sheet.CalcExtent();
	// The tighter direction decides the scale. An extent of 120000 by 20000 gives 1128 / 120000 =
	// 0.0094 against 376 / 20000 = 0.0188, so 0.0094 is used for both axes.
	const double s = std::min(W * 0.94 / (e.x2 - e.x1), H * 0.94 / (e.y2 - e.y1));
	const double cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2;
	auto px = [&](double x) { return int(std::lround(W / 2.0 + s * (x - cx))); };
	// Picture rows count downwards while drawing y grows upwards, hence the minus sign.
	auto py = [&](double y) { return int(std::lround(H / 2.0 - s * (y - cy))); };
	// Each girder line is dark along at least 90 % of its length.
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const int x1 = px(pGir->GetStationStt()), x2 = px(pGir->GetStationEnd()), y = py(pGir->m_dGirderCenter);
		int dark = 0;
		// The darkest of three neighbouring rows is taken, because rounding can put the line one
		// row off the computed y.
		for (int x = x1; x <= x2; ++x)
			dark += std::min({img.At(x, y - 1), img.At(x, y), img.At(x, y + 1)}) < 128;
		// Both end pixels are counted, hence the + 1.
		EXPECT_GE(dark, 0.9 * (x2 - x1 + 1)) << "girder " << g;
	}
	// Between the first two girders, away from the marks, the paper stays light.
	const int yb = py(-3000.0);
	for (int x = px(70000.0); x <= px(100000.0); ++x)
		ASSERT_GT(img.At(x, yb), 200) << x;
	// The margin is at least 12 pixels high and 36 wide, so this corner lies outside the drawing
	// and must be paper.
	EXPECT_GT(img.At(2, 2), 200);
}
#endif
