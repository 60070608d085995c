// The TU deck drawer's drawings as a person sees them, on the shared TU
// bridge with its binding-concrete bars generated: girder G2's plan with
// its bars, rows, face division line and marks, and its binding-concrete
// longitudinal and cross sections with their rows and marks, each written
// to DXF (audited by ezdxf, its Korean texts and "RB_NO" values read back)
// and rendered at 1,600 x 1,000 with ink and paper checked at their places.
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"

#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/tests/TUDeckFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroRender/DavaroRenderer.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tu_deck_rebar_picture
{
CString Num(double d)
{
	return CProgramSettingMng::Comma(d);
}

std::vector<CString> Texts(const CDavaro& dom)
{
	std::vector<CString> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		out.push_back(static_cast<CObText*>(p)->m_sText);
	return out;
}

std::multiset<CString> MarkNumbers(const CDavaro& dom)
{
	std::multiset<CString> out;
	for (const CObInsert* p : velmo_test::DeckDrawInserts(dom))
		for (const auto& a : p->m_Attribs)
			if (a->m_sTag == "RB_NO")
				out.insert(a->m_sValue);
	return out;
}

class DrawTUPicture : public velmo_test::CTUDeckFixture
{
protected:
	void SetUp() override
	{
		CTUDeckFixture::SetUp();
		velmo_test::GenerateDeckDataTU(*m_pTU);
		velmo_test::LoadDeckSymbols();
	}
	// The y of line g's parallel at the offset (the left lies at +y).
	double YOf(long g, double off) const { return -m_pBridge->GetGirder(g)->m_dGirderCenter - off; }
};
}  // namespace tu_deck_rebar_picture

namespace tu_deck_rebar_picture
{
constexpr int kPicW = 1600, kPicH = 1000;
// Places of the pictures where only paper shows (checked by eye once).
constexpr INT_PTR kPlanGapBar = 12;
constexpr double kPlanGapOffset = -91.25;
constexpr double kJongGapX = 9700.0 + 2500.0;
constexpr double kJongGapY = 60.0;

// The application the renderer needs while a test runs (the test's own
// when none is running).
struct PictureApp
{
	int argc = 1;
	char arg0[8] = "deck-tu";
	char* argv[2] = {arg0, nullptr};
	std::unique_ptr<QGuiApplication> app;
	PictureApp()
	{
		if (QGuiApplication::instance() == nullptr)
			app = std::make_unique<QGuiApplication>(argc, argv);
	}
};

// The darkest grey within a pixel of the drawing point.
int Darkest(const QImage& img, const QTransform& t, CDPoint p)
{
	const QPointF q = t.map(QPointF(p.x, p.y));
	int g = 255;
	for (int dx = -1; dx <= 1; ++dx)
		for (int dy = -1; dy <= 1; ++dy)
		{
			const int x = std::clamp(static_cast<int>(std::lround(q.x())) + dx, 0, img.width() - 1);
			const int y = std::clamp(static_cast<int>(std::lround(q.y())) + dy, 0, img.height() - 1);
			g = std::min(g, qGray(img.pixel(x, y)));
		}
	return g;
}

// Whether any pixel of the text's box is inked.
bool TextInked(const QImage& img, const QTransform& t, const CObText* pText)
{
	CDPoint box[4];
	pText->GetBox(box);
	QRectF r;
	for (const CDPoint& c : box)
		r |= QRectF(t.map(QPointF(c.x, c.y)), QSizeF(0.1, 0.1));
	for (int x = static_cast<int>(r.left()); x <= static_cast<int>(r.right()); ++x)
		for (int y = static_cast<int>(r.top()); y <= static_cast<int>(r.bottom()); ++y)
			if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 160)
				return true;
	return false;
}

const CObText* FindText(const CDavaro& dom, const CString& s)
{
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == s)
			return static_cast<CObText*>(p);
	return nullptr;
}

std::vector<std::string> RbNoValues(const CDavaro& dom)
{
	std::vector<std::string> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
	{
		const CString v = velmo_test::DeckDrawAttrib(static_cast<CObInsert*>(p), "RB_NO");
		if (!static_cast<CObInsert*>(p)->m_Attribs.empty())
			out.push_back(v.GetString());
	}
	return out;
}

struct Checked
{
	QImage img;
	QTransform t;
	EzdxfAuditResult audit;
};

// Writes, audits, reads back and renders the drawing; the picture is saved
// into the folder VELMO_SCREENSHOT_DIR names, when it is set.
Checked WriteAndRender(CDavaro& dom, const std::string& name)
{
	Checked c;
	velmo_test::ScratchDir dir("deck-tu-" + name);
	const std::string path = dir.File(name + ".dxf");
	EXPECT_TRUE(dom.DxfOut(path.c_str()));
	c.audit = RunEzdxfAudit(path);
	if (c.audit.bAvailable)
	{
		EXPECT_TRUE(c.audit.Clean()) << c.audit.sOutput;
		EXPECT_EQ(c.audit.Count("INSERT"), static_cast<long>(dom.GetObjectList(ETT_INSERT).size()));
		std::vector<std::string> mine, theirs = ReadEzdxfTexts(path);
		for (const CString& s : Texts(dom))
			mine.push_back(s.GetString());
		std::vector<std::string> korean;
		for (const std::string& s : mine)
			if (std::any_of(s.begin(), s.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; }))
				korean.push_back(s);
		for (const std::string& s : korean)
			EXPECT_NE(std::find(theirs.begin(), theirs.end(), s), theirs.end()) << s;
		std::vector<std::string> rb = picture_test::ReadMarkNumbers(path), rbMine = RbNoValues(dom);
		std::sort(rb.begin(), rb.end());
		std::sort(rbMine.begin(), rbMine.end());
		EXPECT_EQ(rb, rbMine);
	}
	c.img = CDavaroRenderer::RenderImage(dom, kPicW, kPicH);
	c.t = CDavaroRenderer::FitTransform(dom, kPicW, kPicH);
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		c.img.save(QString(shots) + "/decktu-" + QString::fromStdString(name) + ".png");
	return c;
}

// Keeps what lies before the station x (the girder's start end, as the
// sheet shows it beside its break).
void KeepBefore(CDavaro& dom, double x)
{
	dom.TrimByLineOnSide(CDPoint(x, -1.0e6), CDPoint(x, 1.0e6), 1, 1);
}

CDPoint FirstMarkSymbol(const CDavaro& dom)
{
	for (const CObInsert* p : velmo_test::DeckDrawInserts(dom))
		if (p->m_sBlockName == "CSBNUM1" || p->m_sBlockName == "CSNUM1-KCFIT")
			return CDPoint(p->m_Pos.x, p->m_Pos.y);
	ADD_FAILURE() << "no mark symbol";
	return CDPoint();
}

TEST_F(DrawTUPicture, PlanOfGirderTwoWithRowsDivisionLineAndMarks)
{
	PictureApp app;
	CDrawDBBaseRebarTU draw(m_pDM.get());
	CDavaro dom;
	dom.SetScaleDim(20.0);
	draw.DrawMainRebarTUAtPlan(&dom, 1);
	draw.DrawSabogangRebarTUAtPlan(&dom, 1);
	draw.DrawHunchRebarTUAtPlan(&dom, 1);
	draw.DrawBeryukRebarAtPlan(&dom, 1);
	draw.DimMainRebarTUAtPlan(&dom, 1, 0);
	draw.DimSabogangRebarTUAtPlan(&dom, 1, 0);
	KeepBefore(dom, 9800.0 + 5000.0);
	ASSERT_FALSE(MarkNumbers(dom).empty());
	const Checked c = WriteAndRender(dom, "plan-g2");
	// A main bar, a mark symbol and the face division line are inked.
	const CTwinVector& bar = m_pTU->m_tvArrPlanMain[1].GetAt(3);
	EXPECT_LT(Darkest(c.img, c.t, CDPoint((bar.m_v1.x + bar.m_v2.x) / 2, (bar.m_v1.y + bar.m_v2.y) / 2)), 160);
	EXPECT_LT(Darkest(c.img, c.t, FirstMarkSymbol(dom)), 160);
	EXPECT_LT(Darkest(c.img, c.t, CDPoint(9800.0 + 2500.0, YOf(1, 0.0))), 160);
	// The width row's text at the start.
	CString sWidth;
	sWidth.Format("%s@%s=%s", Num(8).GetString(), Num(182.5).GetString(), Num(1460).GetString());
	const CObText* pText = FindText(dom, sWidth);
	ASSERT_NE(pText, nullptr);
	EXPECT_TRUE(TextInked(c.img, c.t, pText));
	// Between two transverse bars and two distribution bars the paper shows.
	const CTwinVector& a = m_pTU->m_tvArrPlanMain[1].GetAt(kPlanGapBar);
	const CTwinVector& b = m_pTU->m_tvArrPlanMain[1].GetAt(kPlanGapBar + 1);
	EXPECT_GT(Darkest(c.img, c.t, CDPoint((a.m_v1.x + b.m_v1.x) / 2, YOf(1, kPlanGapOffset))), 200);
	if (!c.audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
}

TEST_F(DrawTUPicture, SectionsOfGirderTwoWithRowsAndMarks)
{
	PictureApp app;
	CDrawDBBaseRebarTU draw(m_pDM.get());
	const double h = 450.0, S2 = 225.0, Dc = 70.0, Uc = 70.0;
	// Longitudinal section.
	CDavaro jong;
	jong.SetScaleDim(20.0);
	draw.DrawBincConcRebarAtJong(&jong, 1, 0);
	draw.DimBincConcRebarAtJong(&jong, 1, 0);
	const double tS = 9800.0 - 100.0;
	KeepBefore(jong, tS + 4000.0);
	ASSERT_FALSE(MarkNumbers(jong).empty());
	const Checked cj = WriteAndRender(jong, "jong-g2");
	const double yB = m_pBridge->GetGirder(1)->GetElevationFlangeCamber(9800.0, 0.0, CDPoint(0, 1), 1) - S2;
	const double x0 = tS + 50.0;  // the first stirrup (square ends: no skew triangle)
	EXPECT_LT(Darkest(cj.img, cj.t, CDPoint(x0, yB + Dc + 150.0)), 160);
	EXPECT_LT(Darkest(cj.img, cj.t, CDPoint(x0, yB + Dc - 11.25)), 160);  // its lower dot
	EXPECT_LT(Darkest(cj.img, cj.t, FirstMarkSymbol(jong)), 160);
	const CObText* pH = FindText(jong, Num(h));
	ASSERT_NE(pH, nullptr);
	EXPECT_TRUE(TextInked(cj.img, cj.t, pH));
	EXPECT_GT(Darkest(cj.img, cj.t, CDPoint(kJongGapX, yB + Dc + kJongGapY)), 200);

	// Cross section in the general zone.
	CPlateBasicIndex* pBx = nullptr;
	{
		CPlateBxFinder f(m_pBridge->GetGirder(1));
		for (CPlateBasicIndex* p = f.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = f.GetBxNext())
			if (std::fabs(p->GetStation() - 25000.0) < 1.0)
				pBx = p;
	}
	ASSERT_NE(pBx, nullptr);
	CDavaro cross;
	cross.SetScaleDim(10.0);
	draw.DrawBincConcRebarAtCross(&cross, pBx, 1);
	draw.DimBincConcRebarAtCross(&cross, 1, 0, 1, 0);
	ASSERT_FALSE(MarkNumbers(cross).empty());
	const Checked cc = WriteAndRender(cross, "cross-g2");
	const double D = -1500.0, T = 260.0, S1 = 36.0;
	const double y0 = -T + S1;
	const double s = (1600.0 - 140.0) / 8.0;
	const double xTop = D - 800.0 + 70.0 + s;  // first top bar, its dot 11.25 below
	EXPECT_LT(Darkest(cc.img, cc.t, CDPoint(xTop, y0 - Uc - 11.25)), 160);
	EXPECT_LT(Darkest(cc.img, cc.t, FirstMarkSymbol(cross)), 160);
	const CObText* pB = FindText(cross, Num(1600));
	ASSERT_NE(pB, nullptr);
	EXPECT_TRUE(TextInked(cc.img, cc.t, pB));
	// Inside the concrete, midway between two top bars, 100 below them.
	EXPECT_GT(Darkest(cc.img, cc.t, CDPoint(xTop + s / 2.0, y0 - Uc - 100.0)), 200);
	(void)h;
	if (!cc.audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
}
}  // namespace tu_deck_rebar_picture
