// The shipped symbols as a person sees them in a deck drawing: a row of bar
// dots under a slab's upper bar line and a rebar mark, written to DXF
// (clean for ezdxf, the inserts and their "RB_NO" values read back) and
// rendered: ink at a dot's centre and on the mark symbol's circle, paper
// between two dots.
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace deck_symbol_picture
{
constexpr int kSymbolPicW = 1600, kSymbolPicH = 1000;

int SymbolPicDarkest(const QImage& img, const QTransform& t, CDPoint p)
{
	const QPointF q = t.map(QPointF(p.x, p.y));
	int m = 255;
	for (int dx = -1; dx <= 1; ++dx)
		for (int dy = -1; dy <= 1; ++dy)
		{
			const int x = static_cast<int>(q.x()) + dx, y = static_cast<int>(q.y()) + dy;
			if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
				m = std::min(m, qGray(img.pixel(x, y)));
		}
	return m;
}

TEST(DeckSymbolPicture, DotsAndMarkOverTheShippedSymbols)
{
	auto app = picture_test::PictureApp();
	ASSERT_TRUE(velmo_test::LoadDeckSymbols());
	const BOOL bUse = CQzBaseDrawStd::IsUseQzCadBlock();

	for (BOOL bBlocks : {TRUE, FALSE})
	{
		CQzBaseDrawStd::SetUseQzCadBlock(bBlocks);
		CDavaro dom;
		dom.SetScaleDim(25.0);
		// Slab 2,000 long and 260 deep, its upper bars 60 below the top.
		dom.LineTo(0, 0, 2000, 0);
		dom.LineTo(2000, 0, 2000, -260);
		dom.LineTo(2000, -260, 0, -260);
		dom.LineTo(0, -260, 0, 0);
		dom.LineTo(0, -60, 2000, -60);
		CDrawDBDeck deck(nullptr);
		CDPoint first, last;
		ASSERT_EQ(deck.DrawPointRebarByLine(&dom, CDPoint(250, -60), CDPoint(1750, -60), 250.0, 1, 0.0, first, last),
		          7);
		CDrawDBBaseRebarPlan plan(nullptr);
		CDPointArray pts;
		pts.Add(CDPoint(1000, 0));
		pts.Add(CDPoint(1000, 400));
		plan.DrawRebarMark(&dom, pts, "S12", "H16", 0, FALSE, 400.0, -1, FALSE);

		velmo_test::ScratchDir dir("deck-symbol-picture");
		const std::string path = dir.File("deck-symbols.dxf");
		ASSERT_TRUE(dom.DxfOut(path.c_str())) << static_cast<LPCTSTR>(dom.GetLastError());
		const EzdxfAuditResult audit = RunEzdxfAudit(path);
		const long nInserts = static_cast<long>(velmo_test::DeckDrawInserts(dom).size());
		EXPECT_EQ(nInserts, bBlocks ? 8 : 1) << "dots are inserts only with blocks; the mark always";
		if (audit.bAvailable)
		{
			EXPECT_TRUE(audit.Clean()) << audit.sOutput;
			EXPECT_EQ(audit.Count("INSERT"), nInserts) << audit.sOutput;
			EXPECT_EQ(picture_test::ReadMarkNumbers(path), std::vector<std::string>{"S12"});
		}

		const QImage img = CDavaroRenderer::RenderImage(dom, kSymbolPicW, kSymbolPicH);
		ASSERT_FALSE(img.isNull());
		if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"); bBlocks && shots)
			img.save(QString(shots) + "/deck-symbols.png");
		const QTransform t = CDavaroRenderer::FitTransform(dom, kSymbolPicW, kSymbolPicH);
		SCOPED_TRACE(bBlocks ? "blocks" : "drawn in place");
		EXPECT_LT(SymbolPicDarkest(img, t, CDPoint(500, -71.25)), 160) << "a dot's centre";
		// The mark symbol: its circle passes through its insertion point, the leader end.
		EXPECT_LT(SymbolPicDarkest(img, t, CDPoint(1000, 800)), 160) << "the mark circle";
		EXPECT_LT(SymbolPicDarkest(img, t, CDPoint(1000 + 87.5, 800 + 87.5)), 160) << "top of the mark circle";
		EXPECT_LT(SymbolPicDarkest(img, t, CDPoint(1500, 0)), 160) << "the slab's top edge";
		EXPECT_GT(SymbolPicDarkest(img, t, CDPoint(625, -160)), 200) << "paper between two dots, inside the slab";
	}
	CQzBaseDrawStd::SetUseQzCadBlock(bUse);
}
}  // namespace deck_symbol_picture
