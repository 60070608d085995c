// Shop butt-weld details: the drawn groove, taper and crowns, the two
// mirrors, the choice between V and X, the taper slope of the detail
// settings, the dimension texts and the figure written as DXF.

#include "VelmoDBDraw/foundation/figures/VelmoDrawSebuFact.h"
#include "VelmoDBDraw/foundation/figures/tests/FigurePicture.h"

#include "DelvoConfig/DelvoOptionStd.h"
#include "DelvoConfig/ProgramSettingMng.h"
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace
{
using velmo_test::FindLine;
using velmo_test::FindText;

constexpr double kFactTol = 1e-3;

long FactCountText(const CDavaroBase& d, const CString& s)
{
	long n = 0;
	for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == s)
			++n;
	return n;
}

const CObArc* FactFindArcAbout(const CDavaroBase& d, double cx, double cy)
{
	for (CDrawObject* p : d.GetObjectList(ETT_ARC))
	{
		const CObArc* a = static_cast<CObArc*>(p);
		if (std::fabs(a->GetCenter().x - cx) < kFactTol && std::fabs(a->GetCenter().y - cy) < kFactTol)
			return a;
	}
	return nullptr;
}

class FactWeldDetail : public ::testing::Test
{
protected:
	void SetUp() override { SetTaper(0.0, 0.0); }
	void SetTaper(double dRun, double dRise)
	{
		CPlateSangSeDo* p = m_DM.GetBridge()->GetGirder(-1)->GetSangse();
		ASSERT_NE(p, nullptr);
		p->m_dFactDetail[0] = dRun;
		p->m_dFactDetail[1] = dRise;
	}
	// The sheet's V call: root gap 2, root face 2, angle 60, no flags.
	void DrawV(CDavaro& d, double T1, double T2, long nDir, int bLetter = 0)
	{
		d.SetScaleDim(10.0);
		m_Fact.DrawFactDetail_VType(&d, T1, T2, 10.0, nDir, 2.0, 2.0, 60.0, 0, bLetter, 0);
	}
	CDataManage m_DM;
	CVelmoDrawSebuFact m_Fact{&m_DM};
};
}  // namespace

TEST_F(FactWeldDetail, VTypeOutlineCrownAndDimensions)
{
	CDavaro d;
	DrawV(d, 20, 30, 1);
	EXPECT_NE(FindLine(d, 22.785, 40, 122.785, 60, kFactTol), nullptr);
	EXPECT_NE(FindLine(d, -50, 0, 125, 0, kFactTol), nullptr);
	const CObArc* crown = FactFindArcAbout(d, 0, 0.536);
	ASSERT_NE(crown, nullptr);
	EXPECT_NEAR(crown->GetStartAngle(), 60.0, 1e-6);
	EXPECT_NEAR(crown->GetEndAngle(), 120.0, 1e-6);
	EXPECT_NEAR(crown->GetRadius(), std::hypot(22.785, 40 - 0.536), kFactTol);
	// Thin chain 2 and 18; thick chains 2, 10, 30; root gap 2.
	EXPECT_EQ(FactCountText(d, "2"), 3);
	EXPECT_EQ(FactCountText(d, "18"), 1);
	EXPECT_EQ(FactCountText(d, "10"), 1);
	EXPECT_EQ(FactCountText(d, "30"), 1);
	EXPECT_EQ(FactCountText(d, "50"), 1);
	EXPECT_EQ(FactCountText(d, "60%%d"), 1);
	const CObText* slope = FindText(d, "1 : 5");
	ASSERT_NE(slope, nullptr);
	EXPECT_NEAR(slope->m_Pos.x, 61.392, kFactTol);
	EXPECT_NEAR(slope->m_Pos.y, 50.0, kFactTol);
	EXPECT_NEAR(slope->m_Style.m_dAngle, 11.31, 0.01);
	// Weld metal: the crown, the root gap and the groove.
	EXPECT_EQ(d.GetObjectList(ETT_HATCH).size(), 3u);
}

TEST_F(FactWeldDetail, ThickerSecondPlateLengthensTheFigure)
{
	CDavaro d;
	DrawV(d, 20, 32, 1);
	EXPECT_NE(FindLine(d, 142.785, 64, 162.785, 64, kFactTol), nullptr);
	EXPECT_NE(FindLine(d, -50, 0, 162.785, 0, kFactTol), nullptr);
}

TEST_F(FactWeldDetail, MirrorsByDirectionAndThickerPlate)
{
	struct Case
	{
		double T1, T2;
		long nDir;
		double sx, sy;  // signs of the drawn taper line
		double dSlopeAngle;
	};
	const Case cases[] = {
	    {20, 30, -1, 1, -1, -11.31},
	    {30, 20, 1, -1, 1, -11.31},
	    {30, 20, -1, -1, -1, 11.31},
	};
	for (const Case& c : cases)
	{
		CDavaro d;
		DrawV(d, c.T1, c.T2, c.nDir);
		EXPECT_NE(FindLine(d, c.sx * 22.785, c.sy * 40, c.sx * 122.785, c.sy * 60, kFactTol), nullptr)
		    << c.T1 << " " << c.nDir;
		const CObText* slope = FindText(d, "1 : 5");
		ASSERT_NE(slope, nullptr);
		EXPECT_NEAR(slope->m_Style.m_dAngle, c.dSlopeAngle, 0.01) << c.T1 << " " << c.nDir;
		EXPECT_NEAR(slope->m_Pos.x, c.sx * 61.392, kFactTol);
		EXPECT_EQ(FactCountText(d, "50"), 1);
		EXPECT_EQ(FactCountText(d, "60%%d"), 1);
	}
}

TEST_F(FactWeldDetail, EqualThicknessesHaveNoTaperDimensions)
{
	CDavaro d;
	DrawV(d, 20, 20, 1);
	EXPECT_NE(FindLine(d, -50, 0, 100, 0, kFactTol), nullptr);
	EXPECT_EQ(FindText(d, "1 : 5"), nullptr);
	EXPECT_EQ(FactCountText(d, "18"), 1);
	EXPECT_EQ(FactCountText(d, "2"), 2);  // thin root face and root gap
	EXPECT_EQ(FactCountText(d, "60%%d"), 1);
	EXPECT_EQ(d.GetObjectList(ETT_TEXT).size(), 4u);
}

TEST_F(FactWeldDetail, AddFactDetailChoosesByTheXLimit)
{
	ASSERT_DOUBLE_EQ(CDataManage::GetGlobalOption()->GetDesignThickXWeldApply(), 16.0);
	struct Case
	{
		double T;
		long nAngles;  // V: one angle text, X: front and back
		size_t nHatches;
	};
	for (const Case& c : {Case{16, 1, 3}, Case{17, 2, 5}})
	{
		CDavaro d;
		d.SetScaleDim(10.0);
		m_Fact.AddFactDetail(&d, c.T, c.T, 10.0, 1, 2.0, 2.0, 6.0, 60.0, 60.0, 0, 0);
		EXPECT_EQ(FactCountText(d, "60%%d"), c.nAngles) << c.T;
		EXPECT_EQ(d.GetObjectList(ETT_HATCH).size(), c.nHatches) << c.T;
	}
}

TEST_F(FactWeldDetail, XTypeDrawsBothGroovesWithTheCallersDepth)
{
	CDavaro d;
	d.SetScaleDim(10.0);
	m_Fact.DrawFactDetail_XType(&d, 20, 30, 10.0, 1, 2.0, 2.0, 6.0, 60.0, 60.0, 0, 0);
	// h = 4 + 12 = 16, w = 2 + 24 tan 30, wb = 2 + 12 tan 30.
	const double t30 = std::tan(30.0 * 0.017453292519943295);
	const double w = 2 + 24 * t30, wb = 2 + 12 * t30;
	EXPECT_NE(FindLine(d, -50, 0, -wb, 0, kFactTol), nullptr);
	EXPECT_NE(FindLine(d, 2, 16, w, 40, kFactTol), nullptr);
	EXPECT_NE(FindLine(d, w, 40, w + 100, 60, kFactTol), nullptr);
	// Dimensions: own back depth d = (20 - 2) 2/3 = 12 drawn, "6"; the text of
	// the front depth 20 - 2 - 6 = 12; totals 20 and 30; slope "1 : 5.0".
	EXPECT_EQ(FactCountText(d, "6"), 1);
	EXPECT_EQ(FactCountText(d, "12"), 1);
	EXPECT_EQ(FactCountText(d, "20"), 1);
	EXPECT_EQ(FactCountText(d, "30"), 1);
	EXPECT_EQ(FactCountText(d, "60%%d"), 2);
	EXPECT_NE(FindText(d, "1 : 5.0"), nullptr);
	EXPECT_EQ(d.GetObjectList(ETT_HATCH).size(), 5u);
}

TEST_F(FactWeldDetail, XTypeOnAWebDrawsCentredPlates)
{
	CDavaro d;
	d.SetScaleDim(10.0);
	m_Fact.DrawFactDetail_XType(&d, 20, 30, 10.0, 0, 2.0, 2.0, 6.0, 60.0, 60.0, 0, 0);
	// b = 18, h = 22, w = 2 + 18 tan 30; the thick plate from -10 to 50,
	// both faces tapered over 10 / 0.2 = 50.
	const double w = 2 + 18 * std::tan(30.0 * 0.017453292519943295);
	EXPECT_NE(FindLine(d, w + 50, -10, w, 0, kFactTol), nullptr);
	EXPECT_NE(FindLine(d, w, 40, w + 50, 50, kFactTol), nullptr);
	EXPECT_NE(FindLine(d, -w, 0, -2, 18, kFactTol), nullptr);
	EXPECT_EQ(FactCountText(d, "9"), 2);  // (40 - 4) / 4 on either side of the root face
}

TEST_F(FactWeldDetail, TaperSlopeOfTheDetailSettings)
{
	SetTaper(2.5, 1.0);
	CDavaro d;
	DrawV(d, 20, 30, 1);
	// Taper length 2.5 (tk - tn) = 50 drawn, written 25.
	EXPECT_NE(FindLine(d, 22.785, 40, 72.785, 60, kFactTol), nullptr);
	EXPECT_EQ(FactCountText(d, "25"), 1);
	EXPECT_EQ(FactCountText(d, "50"), 0);
	SetTaper(2.5, 0.0);
	CDavaro d2;
	DrawV(d2, 20, 30, 1);
	EXPECT_NE(FindLine(d2, 22.785, 40, 122.785, 60, kFactTol), nullptr);
}

TEST_F(FactWeldDetail, VTypeSlopeTextKeepsAHalfStep)
{
	// Run over rise of the detail settings and the slope text it gives: a
	// 1 : 2.5 taper must not read as 1 : 2.
	struct Case
	{
		double dRun, dRise;
		const char* szText;
	};
	for (const Case& c : {Case{5.0, 1.0, "1 : 5"}, Case{2.5, 1.0, "1 : 2.5"}, Case{10.0, 4.0, "1 : 2.5"}})
	{
		SetTaper(c.dRun, c.dRise);
		CDavaro d;
		DrawV(d, 20, 30, 1);
		EXPECT_NE(FindText(d, c.szText), nullptr) << c.dRun << " / " << c.dRise;
		EXPECT_EQ(FindText(d, "1 : 2"), nullptr) << c.dRun << " / " << c.dRise;
	}
}

TEST_F(FactWeldDetail, VTypeThinPlateChainReadsTheDrawnRootFace)
{
	// Root face 3 on plates of 20 and 30: the thinner plate's chain reads the
	// root face 3 and the groove depth 17, like the thicker plate's face.
	CDavaro d;
	d.SetScaleDim(10.0);
	m_Fact.DrawFactDetail_VType(&d, 20, 30, 10.0, 1, 2.0, 3.0, 60.0, 0, 0, 0);
	EXPECT_EQ(FactCountText(d, "3"), 2);
	EXPECT_EQ(FactCountText(d, "17"), 1);
	EXPECT_EQ(FactCountText(d, "18"), 0);
	EXPECT_EQ(FactCountText(d, "2"), 1);  // the root gap alone
}

TEST_F(FactWeldDetail, LetterFlagWritesHAndW)
{
	CDavaro d;
	DrawV(d, 20, 30, 1, 1);
	EXPECT_NE(FindText(d, "H"), nullptr);
	EXPECT_NE(FindText(d, "W"), nullptr);
	EXPECT_EQ(FindText(d, "18"), nullptr);
	EXPECT_EQ(FindText(d, "30"), nullptr);
	EXPECT_EQ(FindText(d, "60%%d"), nullptr);
	EXPECT_EQ(FindText(d, "2"), nullptr);
	EXPECT_NE(FindText(d, "1 : 5"), nullptr);
}

TEST_F(FactWeldDetail, BoxInsideMarkStandsBesideTheThickPlate)
{
	CDavaro d;
	d.SetScaleDim(10.0);
	m_Fact.DrawFactDetail_VType(&d, 20, 30, 10.0, 1, 2.0, 2.0, 60.0, 0, 0, 1);
	const CObText* t = FindText(d, "(BOX INSIDE)");
	ASSERT_NE(t, nullptr);
	EXPECT_NEAR(t->m_Style.m_dAngle, 90.0, 1e-9);
	EXPECT_GT(t->m_Pos.x, 125.0);
}

TEST_F(FactWeldDetail, DetailWrittenAsDxfReadsBack)
{
	CDavaro d;
	DrawV(d, 20, 30, 1);
	velmo_test::ScratchDir dir("fact-weld");
	const std::string path = dir.File("weld.dxf");
	ASSERT_TRUE(d.DxfOut(path.c_str()));
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	const std::string script = dir.File("texts.py");
	{
		std::ofstream s(script);
		s << "import sys, ezdxf\n"
		     "doc = ezdxf.readfile(sys.argv[1])\n"
		     "for e in doc.modelspace():\n"
		     "    if e.dxftype() == 'TEXT': print(e.dxf.text)\n";
	}
	std::set<std::string> texts;
	FILE* p = popen(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(path) + " 2>&1").c_str(), "r");
	ASSERT_NE(p, nullptr);
	char buf[512];
	while (fgets(buf, sizeof buf, p))
	{
		std::string l(buf);
		while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
			l.pop_back();
		texts.insert(l);
	}
	pclose(p);
	EXPECT_TRUE(texts.count("60%%d"));
	EXPECT_TRUE(texts.count("1 : 5"));
	EXPECT_TRUE(texts.count("50"));
}

#if defined(VELMO_DBDRAW_PICTURES)
namespace fact_weld_picture
{

struct FactGrey
{
	int w = 0, h = 0;
	std::vector<unsigned char> px;
	int At(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 255 : px[size_t(y) * w + x]; }
};

bool FactReadPng(const velmo_test::ScratchDir& dir, const std::string& png, FactGrey& img)
{
	const std::string script = dir.File("png2pgm.py"), pgm = dir.File("weld.pgm");
	std::ofstream(script) << figure_picture::PngToPgmScript();
	if (std::system(("/usr/bin/python3 " + velmo_test::ShellQuote(script) + " " + velmo_test::ShellQuote(png) + " " + velmo_test::ShellQuote(pgm)).c_str()) != 0)
		return false;
	std::ifstream f(pgm, std::ios::binary);
	std::string magic;
	int maxv = 0;
	f >> magic >> img.w >> img.h >> maxv;
	f.get();
	img.px.resize(size_t(img.w) * img.h);
	f.read(reinterpret_cast<char*>(img.px.data()), static_cast<std::streamsize>(img.px.size()));
	return magic == "P5" && f.good();
}
}  // namespace fact_weld_picture

TEST_F(FactWeldDetail, PictureShowsTheHatchedWeldMetal)
{
	using namespace fact_weld_picture;
	CDavaro d;
	d.SetScaleDim(1.0);
	m_Fact.DrawFactDetail_VType(&d, 20, 30, 1.0, 1, 2.0, 2.0, 60.0, 0, 0, 0);
	velmo_test::ScratchDir dir("fact-weld-png");
	const std::string png = dir.File("weld.png");
	const int W = 900, H = 500;
	ASSERT_TRUE(d.GetBitmapOfDxf(W, H, png.c_str()));
	FactGrey img;
	ASSERT_TRUE(FactReadPng(dir, png, img));
	ASSERT_EQ(img.w, W);
	const CDavaroExtent e = d.CalcExtent();
	const double s = std::min(W * 0.94 / (e.x2 - e.x1), H * 0.94 / (e.y2 - e.y1));
	const double cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2;
	auto px = [&](double x) { return int(std::lround(W / 2.0 + s * (x - cx))); };
	auto py = [&](double y) { return int(std::lround(H / 2.0 - s * (y - cy))); };
	// Dark pixels per pixel of a box given in drawing units.
	auto density = [&](double x1, double y1, double x2, double y2) {
		long dark = 0, all = 0;
		for (int x = px(x1); x <= px(x2); ++x)
			for (int y = py(y2); y <= py(y1); ++y, ++all)
				dark += img.At(x, y) < 200;
		return all ? double(dark) / all : 0.0;
	};
	const double dWeld = density(-6, 22, 6, 34);   // inside the groove
	const double dPlate = density(-40, 8, -20, 30); // the thin plate beside it
	EXPECT_GT(dWeld, 0.02) << "plate " << dPlate << " scale " << s;
	EXPECT_GE(dWeld, 2 * dPlate);
	// Paper away from the figure stays light.
	EXPECT_GT(img.At(2, 2), 200);
	EXPECT_GT(img.At(W - 3, H - 3), 200);
}
#endif

TEST_F(FactWeldDetail, OutlinesHatchesAndDimensionsTakeTheirElements)
{
	CDelvoOptionStd* pOpt = m_DM.GetOptionStd();
	ASSERT_NE(pOpt, nullptr);
	const CString sOutline = pOpt->GetElementStyle(22, 0).m_sLayer;
	const CString sHatch = pOpt->GetElementStyle(44, 0).m_sLayer;
	const CString sDim = pOpt->GetElementStyle(40, 0).m_sLayer;
	CDavaro d;
	DrawV(d, 20, 30, 1);
	const CObLine* taper = FindLine(d, 22.785, 40, 122.785, 60, kFactTol);
	ASSERT_NE(taper, nullptr);
	EXPECT_EQ(taper->GetsLayer(), sOutline);
	for (CDrawObject* p : d.GetObjectList(ETT_HATCH))
		EXPECT_EQ(p->GetsLayer(), sHatch);
	for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
		EXPECT_EQ(p->GetsLayer(), sDim) << static_cast<LPCTSTR>(static_cast<CObText*>(p)->m_sText);
}

TEST_F(FactWeldDetail, XTypeMirrorsWithItsDimensions)
{
	const double w = 2 + 24 * std::tan(30.0 * 0.017453292519943295);
	struct Case
	{
		double T1, T2;
		long nDir;
		double sx, sy, dSlopeAngle;
	};
	const Case cases[] = {{20, 30, -1, 1, -1, -11.31}, {30, 20, 1, -1, 1, -11.31}, {30, 20, -1, -1, -1, 11.31}};
	for (const Case& c : cases)
	{
		CDavaro d;
		d.SetScaleDim(10.0);
		m_Fact.DrawFactDetail_XType(&d, c.T1, c.T2, 10.0, c.nDir, 2.0, 2.0, 6.0, 60.0, 60.0, 0, 0);
		EXPECT_NE(FindLine(d, c.sx * w, c.sy * 40, c.sx * (w + 100), c.sy * 60, kFactTol), nullptr) << c.T1 << c.nDir;
		EXPECT_EQ(FactCountText(d, "60%%d"), 2);
		EXPECT_EQ(FactCountText(d, "50"), 1);
		const CObText* slope = FindText(d, "1 : 5.0");
		ASSERT_NE(slope, nullptr);
		EXPECT_NEAR(slope->m_Style.m_dAngle, c.dSlopeAngle, 0.01);
		EXPECT_NEAR(slope->m_Pos.x, c.sx * (w + 100) / 2, kFactTol);
	}
}
TEST_F(FactWeldDetail, XTypeDimensionsFollowTheDrawnGrooves)
{
	// A 22 mm flange: the chain reads the caller's back depth 6, the root
	// face 2 and the front depth 22 - 2 - 6 = 14, which add up to the 22 of
	// the total.
	{
		CDavaro d;
		d.SetScaleDim(10.0);
		m_Fact.DrawFactDetail_XType(&d, 30, 22, 10.0, 1, 2.0, 2.0, 6.0, 60.0, 60.0, 0, 0);
		EXPECT_EQ(FactCountText(d, "6"), 1);
		EXPECT_EQ(FactCountText(d, "14"), 1);
		EXPECT_EQ(FactCountText(d, "22"), 1);
		EXPECT_EQ(FactCountText(d, CProgramSettingMng::Comma(20.0 / 3)), 0);
	}
	// A web of 20 and 30 mm: each face tapers 5 mm at 1 : 5, over 25 mm.
	{
		CDavaro d;
		d.SetScaleDim(10.0);
		m_Fact.DrawFactDetail_XType(&d, 20, 30, 10.0, 0, 2.0, 2.0, 6.0, 60.0, 60.0, 0, 0);
		EXPECT_EQ(FactCountText(d, "25"), 1);
		EXPECT_EQ(FactCountText(d, "50"), 0);
		// The slope text stands over the middle of the drawn taper.
		const double w = 2 + 18 * std::tan(30.0 * 0.017453292519943295);
		const CObText* slope = FindText(d, "1 : 5.0");
		ASSERT_NE(slope, nullptr);
		EXPECT_NEAR(slope->m_Pos.x, (w + 50) / 2, kFactTol);
	}
}

TEST_F(FactWeldDetail, ThickerFirstPlateGivesTheMirrorImage)
{
	// A joint with the thicker plate first is drawn as the mirror image of
	// the same joint the other way round: every line on the thick plate's
	// side, the extension lines of its root face and step included, has its
	// twin mirrored about x = 0, measured from the thick plate's own root
	// face and taper start.
	// Form 0 V, 1 X, 2 X by web (direction code 0).
	const auto draw = [this](CDavaro& d, double T1, double T2, long nForm, long nDir) {
		d.SetScaleDim(10.0);
		if (nForm == 0)
			m_Fact.DrawFactDetail_VType(&d, T1, T2, 10.0, nDir, 2.0, 2.0, 60.0, 0, 0, 0);
		else
			m_Fact.DrawFactDetail_XType(&d, T1, T2, 10.0, nForm == 2 ? 0 : nDir, 2.0, 2.0, 6.0, 60.0, 60.0, 0, 0);
	};
	for (long nCase = 0; nCase < 6; ++nCase)
	{
		const long nForm = nCase / 2, nDir = nCase % 2 ? -1 : 1;
		CDavaro a, b;
		draw(a, 20, 30, nForm, nDir);
		draw(b, 30, 20, nForm, nDir);
		EXPECT_EQ(a.GetObjectList(ETT_LINE).size(), b.GetObjectList(ETT_LINE).size()) << nForm << nDir;
		for (CDrawObject* p : a.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			if (std::min(l->m_SttPoint.x, l->m_EndPoint.x) <= 0.0)
				continue;
			EXPECT_NE(FindLine(b, -l->m_SttPoint.x, l->m_SttPoint.y, -l->m_EndPoint.x, l->m_EndPoint.y, kFactTol), nullptr)
			    << nForm << " " << nDir << ": (" << l->m_SttPoint.x << ", " << l->m_SttPoint.y << ") - (" << l->m_EndPoint.x << ", "
			    << l->m_EndPoint.y << ")";
		}
	}
}

TEST_F(FactWeldDetail, WebTaperFromTheCentreMovesItsDimensionsWithTheFigure)
{
	// Web plates of 20 and 30 mm with the taper starting on the joint's
	// centre line: the taper corner P is where the groove face through
	// (2, 22) meets the taper line (0, 40)-(50, 60), and the slope text
	// stands over the middle of the run from P, as the figure draws it.
	const double tanH = std::tan(30.0 * 0.017453292519943295);
	const double xP = (2 + 18 * tanH) / (1 - 0.4 * tanH), yP = 40 + 0.4 * xP;
	CDavaro d;
	d.SetScaleDim(10.0);
	m_Fact.DrawFactDetail_XType(&d, 20, 30, 10.0, 0, 2.0, 2.0, 6.0, 60.0, 60.0, 1, 0);
	EXPECT_NE(FindLine(d, 2, 22, xP, yP, kFactTol), nullptr);
	const CObText* slope = FindText(d, "1 : 5.0");
	ASSERT_NE(slope, nullptr);
	EXPECT_NEAR(slope->m_Pos.x, (50 + xP) / 2, kFactTol);
	EXPECT_NEAR(slope->m_Pos.y, (yP + 60) / 2, kFactTol);
}

namespace
{
// Marks of a dimension end at (x, y): arrow heads with their tip there, or
// dots and circles about it.
long FactMarksAt(const CDavaroBase& d, double x, double y)
{
	long n = 0;
	for (CDrawObject* p : d.GetObjectList(ETT_SOLID))
	{
		const CVector v = static_cast<CObSolid*>(p)->GetP(0);
		n += std::hypot(v.x - x, v.y - y) < kFactTol ? 1 : 0;
	}
	for (CDrawObject* p : d.GetObjectList(ETT_ARC))
	{
		const CObArc* a = static_cast<CObArc*>(p);
		n += a->IsCircle() && std::hypot(a->GetCenter().x - x, a->GetCenter().y - y) < kFactTol ? 1 : 0;
	}
	return n;
}

// Gives the process-wide cut-extension-line switch back as it was.
struct FactCutLineKeeper
{
	int bWas = CDimDavaroEx::IsCutLineOn();
	~FactCutLineKeeper() { CDimDavaroEx::SetCutLineOn(bWas); }
};
}  // namespace

// The taper length is one dimension from the taper's start on the thinner
// plate's face to its end on the thicker plate's face: it carries its end
// mark at both ends, for every groove form, whichever plate comes first and
// from either face, on the second row off the thicker plate's face, with
// its extension lines from the two ends of the taper; the sheets' cut
// extension lines keep both marks too.
TEST_F(FactWeldDetail, TheTaperLengthHasItsMarkAtBothEnds)
{
	const FactCutLineKeeper keep;
	const double t30 = std::tan(30.0 * 0.017453292519943295);
	struct Form
	{
		long nForm;  // 0 V, 1 X, 2 X by web
		double w, L;  // drawn half-width at the thin plate's face, taper length
		const char* szLen;
	} forms[] = {{0, 2 + 36 * t30, 100, "50"}, {1, 2 + 24 * t30, 100, "50"}, {2, 2 + 18 * t30, 50, "25"}};
	CDelvoOptionStd* pOpt = m_DM.GetOptionStd();
	ASSERT_NE(pOpt, nullptr);
	const CString sDim = pOpt->GetElementStyle(40, 0).m_sLayer;
	CDavaro probe;
	probe.SetScaleDim(10.0);
	pOpt->SetEnvType(&probe, 40, 0, -1);
	const double S = 10.0, dExo = probe.GetDimExo() * S;
	const double dRow2 = (probe.GetDimLevelDis() + probe.GetDimVLen() + probe.GetDimExo()) * S;
	for (int bCut : {0, 1})
	{
		for (const Form& fm : forms)
			for (double T1 : {20.0, 30.0})
				for (long nDir : {1L, -1L})
				{
					if (fm.nForm == 2 && nDir == -1)
						continue;  // a web joint has no face turned down
					CDimDavaroEx::SetCutLineOn(bCut);
					const double T2 = T1 == 20.0 ? 30.0 : 20.0;
					CDavaro d;
					d.SetScaleDim(S);
					if (fm.nForm == 0)
						m_Fact.DrawFactDetail_VType(&d, T1, T2, S, nDir, 2.0, 2.0, 60.0, 0, 0, 0);
					else
						m_Fact.DrawFactDetail_XType(&d, T1, T2, S, fm.nForm == 2 ? 0 : nDir, 2.0, 2.0, 6.0, 60.0, 60.0, 0, 0);
					const double sx = T1 > T2 ? -1.0 : 1.0, sy = nDir == -1 ? -1.0 : 1.0;
					// The taper's start on the thinner plate's face and its end at
					// the thicker plate's thickness (the web's row too stands
					// there, as on a flange).
					const double tn = 40, tk = 60;
					const CDPoint start(sx * fm.w, sy * tn), end(sx * (fm.w + fm.L), sy * tk);
					const double yB = sy * (tk + dRow2);
					const std::string sCase = "form " + std::to_string(fm.nForm) + " T1 " + std::to_string(int(T1)) +
					                          " dir " + std::to_string(nDir) + " cut " + std::to_string(bCut);
					EXPECT_NE(FindLine(d, std::min(start.x, end.x), yB, std::max(start.x, end.x), yB, kFactTol), nullptr)
					    << sCase;
					const CObText* pLen = FindText(d, fm.szLen);
					ASSERT_NE(pLen, nullptr) << sCase;
					EXPECT_NEAR(pLen->m_Pos.x, (start.x + end.x) / 2, kFactTol) << sCase;
					for (const CDPoint& p : {start, end})
					{
						EXPECT_EQ(FactMarksAt(d, p.x, yB), 1) << sCase << " at x " << p.x;
						if (bCut)
							continue;
						// The extension line rises from the taper's end on its
						// own face to past the dimension line.
						bool bExt = false;
						for (CDrawObject* o : d.GetObjectList(ETT_LINE))
						{
							const CObLine* l = static_cast<CObLine*>(o);
							if (l->GetsLayer() != sDim || std::fabs(l->m_SttPoint.x - p.x) > kFactTol ||
							    std::fabs(l->m_EndPoint.x - p.x) > kFactTol)
								continue;
							const double y0 = sy > 0 ? std::min(l->m_SttPoint.y, l->m_EndPoint.y)
							                         : std::max(l->m_SttPoint.y, l->m_EndPoint.y);
							const double y1 = sy > 0 ? std::max(l->m_SttPoint.y, l->m_EndPoint.y)
							                         : std::min(l->m_SttPoint.y, l->m_EndPoint.y);
							bExt = bExt || (std::fabs(y0 - (p.y + sy * dExo)) < kFactTol && sy * (y1 - yB) > 0);
						}
						EXPECT_TRUE(bExt) << sCase << " at x " << p.x;
					}
				}
	}
}
