// The deck longitudinal section at the slab centre (bars, dots, spacers,
// rows and marks), the first barrier with its marks and ground line, and a
// round and a box drain opening, as a person sees them: each written to DXF
// and read back by ezdxf (audit clean, every insert there, the mark numbers
// and Korean texts equal), and rendered at 1600 x 1000 with ink where the
// drawing puts a dot, a mark or an outline and paper where it puts none.
#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarJong.h"
#include "VelmoDBDraw/deckrebar/DrawGuardFenceRebar.h"
#include "VelmoDBDraw/deckrebar/DrawOpenRebar.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "VelmoData/deckdata/tests/GuardFenceRebarFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroRender/DavaroRenderer.h>
#include <QzBaseConc/Rebar.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace deck_jong_picture
{
constexpr int kJongPicW = 1600;
constexpr int kJongPicH = 1000;

// Writes the drawing, audits it and compares the inserts, the mark numbers
// and the texts the reader gives back with the drawing's own.
void JongCheckDxf(CDavaro& dom, const char* szName)
{
	velmo_test::ScratchDir dir(szName);
	const std::string path = dir.File(std::string(szName) + ".dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str())) << static_cast<LPCTSTR>(dom.GetLastError());
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (!audit.bAvailable)
		GTEST_SKIP() << "no ezdxf";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	const std::vector<CDrawObject*> inserts = dom.GetObjectList(ETT_INSERT);
	EXPECT_EQ(audit.Count("INSERT"), inserts.empty() ? -1 : static_cast<long>(inserts.size())) << audit.sOutput;

	std::multiset<std::string> marks;
	for (CDrawObject* p : inserts)
		if (const CObAttdef* pAtt = static_cast<CObInsert*>(p)->FindAttribute("RB_NO"))
			marks.insert(static_cast<const char*>(pAtt->m_sValue));
	const std::vector<std::string> read = picture_test::ReadMarkNumbers(path);
	EXPECT_EQ(std::multiset<std::string>(read.begin(), read.end()), marks);

	std::multiset<std::string> korean, back;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const std::string s = static_cast<const char*>(static_cast<CObText*>(p)->m_sText);
		if (std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
			korean.insert(s);
	}
	for (const std::string& s : ReadEzdxfTexts(path))
		if (korean.count(s))
			back.insert(s);
	EXPECT_EQ(back, korean);
}

QImage JongRender(const CDavaro& dom, const char* szShot)
{
	const QImage img = CDavaroRenderer::RenderImage(dom, kJongPicW, kJongPicH);
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/" + szShot);
	return img;
}

QPointF JongPixel(const CDavaro& dom, CDPoint p)
{
	return CDavaroRenderer::FitTransform(dom, kJongPicW, kJongPicH).map(QPointF(p.x, p.y));
}

// The first insert of the block, or null.
const CObInsert* JongFirstInsert(const CDavaro& dom, const char* szBlock)
{
	for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
		if (static_cast<CObInsert*>(p)->m_sBlockName == szBlock)
			return static_cast<CObInsert*>(p);
	return nullptr;
}

// The first mark symbol of either size, or null.
const CObInsert* JongFirstMark(const CDavaro& dom)
{
	const CObInsert* p = JongFirstInsert(dom, "CSBNUM1");
	return p ? p : JongFirstInsert(dom, "CSNUM1-KCFIT");
}

// A window of the drawing (model x0..x1, centred on yMid) painted at
// 1600 x 1000 with the scale the width gives: a detail view of a long
// drawing.
struct JongWindow
{
	QImage img;
	QTransform t;
};
JongWindow JongRenderWindow(const CDavaro& dom, double x0, double x1, double yMid, const char* szShot)
{
	JongWindow w;
	const double k = kJongPicW / (x1 - x0);
	w.t = QTransform(k, 0.0, 0.0, -k, -k * x0, kJongPicH / 2.0 + k * yMid);
	w.img = QImage(kJongPicW, kJongPicH, QImage::Format_ARGB32);
	w.img.fill(Qt::white);
	QPainter painter(&w.img);
	CDavaroRenderer::Paint(painter, dom, w.t, DAVARO_PAINT_OPTIONS());
	painter.end();
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		w.img.save(QString(shots) + "/" + szShot);
	return w;
}

// Keeps the drawing option of the symbol blocks for one test.
struct JongUseBlocks
{
	BOOL bWas = CQzBaseDrawStd::IsUseQzCadBlock();
	JongUseBlocks() { CQzBaseDrawStd::SetUseQzCadBlock(TRUE); }
	~JongUseBlocks() { CQzBaseDrawStd::SetUseQzCadBlock(bWas); }
};

// A 4 m window of the first span around the middle between upper main bars
// 21 and 22 (no spacer between them): ink at the upper dot and on the slab
// top, paper inside the slab 100 below the upper bars.
void JongCheckSlabDetail(const CDavaro& dom, CRimvoData* pDeck, const char* szShot)
{
	const CDoubleArray xs = pDeck->GetRebarPosAtJongBasePos(TRUE, 0, TRUE, 0);
	ASSERT_GT(xs.GetSize(), 30);
	const long k = 21;
	const double xMid = (xs[k] + xs[k + 1]) / 2.0;
	const JongWindow w = JongRenderWindow(dom, xMid - 2000.0, xMid + 2000.0, -250.0, szShot);
	const double T = pDeck->m_dCoverUp;
	EXPECT_LT(picture_test::Darkest(w.img, w.t.map(QPointF(xs[k], -T + 11.25))), 160) << "an upper dot";
	EXPECT_LT(picture_test::Darkest(w.img, w.t.map(QPointF(xMid, 0.0))), 160) << "the slab top";
	EXPECT_GT(picture_test::Darkest(w.img, w.t.map(QPointF(xMid, -T - 100.0))), 200) << "inside the slab";
}
}  // namespace deck_jong_picture

using namespace deck_jong_picture;

TEST(DeckJongPicture, LongitudinalSectionAtTheSlabCentre)
{
	auto app = picture_test::PictureApp();
	JongUseBlocks blocks;
	velmo_test::DeckDrawBridge b = velmo_test::MakeGirderDeckDraw();
	ASSERT_TRUE(CQzBaseDrawStd::IsQzCadSymbolLoaded());
	b.pDeck->m_Spacer.SetCntMainRebarSet(4);
	if (deck_lookup::FindRebar(b.pDeck, deck_names::kSpacerBar) == nullptr)
	{
		CRebar* pRB = new CRebar;
		pRB->m_sDescription = deck_names::kSpacerBar;
		pRB->m_sMark = "S1";
		pRB->m_dDia = 13.0;
		b.pDeck->m_arrRebarJewon.Add(pRB);
	}
	CDrawDBBaseRebarJong jong(b.pDM.get());
	CDavaro dom;
	dom.SetScaleDim(50.0);
	jong.DrawBeryukRebarAtJong(&dom, 0, 0, 0);
	jong.DrawMainRebarAtJong(&dom, 0);
	jong.DrawShearRebarAtJong(&dom, 0);
	jong.DimMainRebarAtJong(&dom, 0, 1);
	jong.DimMainRebarAtJong(&dom, 0, 0);
	jong.DimMainRebarAtJongSd(&dom, 0, 1, 0, 0, 0);
	jong.DimMainRebarAtJongSd(&dom, 0, 0, 0, 0, 0);
	jong.DimBeryukRebarAtJong(&dom, 0, 0, 1, 1.0);
	const long nSpans = b.pBridge->m_nQtyJigan;
	for (long s = 0; s < nSpans; ++s)
	{
		jong.DrawMarkMainRebarAtJong(&dom, s, 0);
		jong.DrawMarkBeryukRebarAtJong(&dom, 0, s, 0);
		jong.DrawMarkShearRebar(&dom, s, 0);
	}

	const CObInsert* pDot = JongFirstInsert(dom, "CSBSEC1");
	const CObInsert* pMark = JongFirstMark(dom);
	ASSERT_NE(pDot, nullptr);
	ASSERT_NE(pMark, nullptr);
	JongCheckDxf(dom, "deck-jong-section");

	const QImage img = JongRender(dom, "deck-jong-section.png");
	ASSERT_FALSE(img.isNull());
	EXPECT_LT(picture_test::Darkest(img, JongPixel(dom, CDPoint(pDot->m_Pos.x, pDot->m_Pos.y))), 160);
	// The mark symbol's circle: radius 3.5 paper right of its insertion point.
	const double r = 3.5 * pMark->m_dScaleX;
	EXPECT_LT(picture_test::Darkest(img, JongPixel(dom, CDPoint(pMark->m_Pos.x + r, pMark->m_Pos.y + r)), 2), 160);
	// The slab top at a third of the slab.
	const double L = b.pDeck->GetLengthSlabTotal(0);
	EXPECT_LT(picture_test::Darkest(img, JongPixel(dom, CDPoint(L * 0.37, 0.0)), 2), 160);

	// A detail of 4 m in the first span: the slab is 100 m long, so only a
	// window shows the inside of the slab.  Ink at the dots, paper inside the
	// slab 100 below the upper bars midway between two upper main bars with
	// no spacer between them.
	JongCheckSlabDetail(dom, b.pDeck, "deck-jong-section-detail.png");
}

TEST(DeckJongPicture, LongitudinalSectionOfTheTUBridge)
{
	auto app = picture_test::PictureApp();
	JongUseBlocks blocks;
	velmo_test::DeckDrawBridge b = velmo_test::MakeTUDeckDraw();
	ASSERT_TRUE(b.pBridge->IsTUGir());
	CDrawDBBaseRebarJong jong(b.pDM.get());
	CDavaro dom;
	dom.SetScaleDim(50.0);
	jong.DrawBeryukRebarAtJong(&dom, 0, 0, 0);
	jong.DrawMainRebarAtJong(&dom, 0);
	jong.DimMainRebarAtJong(&dom, 0, 1);
	jong.DimMainRebarAtJong(&dom, 0, 0);
	jong.DimBeryukRebarAtJong(&dom, 0, 0, 1, 1.0);
	for (long s = 0; s < b.pBridge->m_nQtyJigan; ++s)
	{
		jong.DrawMarkMainRebarAtJong(&dom, s, 0);
		jong.DrawMarkBeryukRebarAtJong(&dom, 0, s, 0);
	}
	const CObInsert* pDot = JongFirstInsert(dom, "CSBSEC1");
	ASSERT_NE(pDot, nullptr);
	ASSERT_NE(JongFirstMark(dom), nullptr);
	JongCheckDxf(dom, "deck-jong-section-tu");
	const QImage img = JongRender(dom, "deck-jong-section-tu.png");
	ASSERT_FALSE(img.isNull());
	EXPECT_LT(picture_test::Darkest(img, JongPixel(dom, CDPoint(pDot->m_Pos.x, pDot->m_Pos.y))), 160);

	JongCheckSlabDetail(dom, b.pDeck, "deck-jong-section-tu-detail.png");
}

TEST(DeckJongPicture, FirstBarrierWithMarksAndGroundLine)
{
	auto app = picture_test::PictureApp();
	velmo_test::DeckDrawBridge b = velmo_test::MakeGirderDeckDraw();
	if (b.pBridge->GetGuardFencesu() == 0)
		b.pBridge->MakeGuardWall(2);
	CGuardFenceRebar* pGuard = b.pBridge->GetGuardFence(0)->GetRebar();
	ASSERT_NE(pGuard, nullptr);
	velmo_test::MakeGuardFence(*pGuard, 1, velmo_test::GuardOutlineSix());
	pGuard->SetTextMark("GF");

	CDrawGuardFenceRebar draw(b.pDM.get());
	CDavaro dom;
	dom.SetScaleDim(20.0);
	pGuard->DrawConc(&dom);
	draw.DrawRebar(&dom, 0);
	draw.DimRebar(&dom, 0);
	draw.MarkRebar(&dom, 0);
	draw.DrawGroundLine(&dom, 0);
	EXPECT_DOUBLE_EQ(dom.GetLTScale(), 50.0);

	const CObInsert* pMark = JongFirstMark(dom);
	ASSERT_NE(pMark, nullptr);
	JongCheckDxf(dom, "deck-barrier");
	const QImage img = JongRender(dom, "deck-barrier.png");
	ASSERT_FALSE(img.isNull());
	CDPointArray front, back;
	pGuard->GetPosDistRebarNormal(front, back);
	ASSERT_GT(front.GetSize(), 0);
	EXPECT_LT(picture_test::Darkest(img, JongPixel(dom, front[0])), 160);
	const double r = 3.5 * pMark->m_dScaleX;
	EXPECT_LT(picture_test::Darkest(img, JongPixel(dom, CDPoint(pMark->m_Pos.x + r, pMark->m_Pos.y + r)), 2), 160);
}

TEST(DeckJongPicture, RoundAndBoxOpenings)
{
	auto app = picture_test::PictureApp();
	velmo_test::DeckDrawBridge b = velmo_test::MakeGirderDeckDraw();
	CRebar* pRB = new CRebar;
	pRB->m_sDescription = deck_names::kDrainBar;
	pRB->m_sMark = "W1";
	pRB->m_dDia = 13.0;
	b.pDeck->m_arrRebarJewon.Add(pRB);
	b.pDeck->m_RoundOpenBar.SetDataDefault(1);
	b.pDeck->m_RoundOpenBar.SetCntRebar(3);
	b.pDeck->m_RoundOpenBar.SetNameOpenType("배수구");
	b.pDeck->m_BoxOpenBar.SetDataDefault(1);
	b.pDeck->m_BoxOpenBar.SetNameOpenType("배수구");

	for (const int nType : {0, 1})
	{
		CDrawOpenRebar draw(b.pDM.get());
		draw.SetType(nType);
		CDavaro dom;
		dom.SetScaleDim(20.0);
		draw.DrawOpen(&dom, 1);
		draw.DrawRebar(&dom);
		draw.DimRebar(&dom, 1);
		draw.MarkRebar(&dom);
		ASSERT_NE(JongFirstMark(dom), nullptr) << nType;
		const char* szName = nType == 0 ? "deck-open-round" : "deck-open-box";
		JongCheckDxf(dom, szName);
		const QImage img = JongRender(dom, (std::string(szName) + ".png").c_str());
		ASSERT_FALSE(img.isNull());
		// Ink on a bar: the first straight or round bar's first point.
		CDPoint onBar;
		if (nType == 0)
		{
			std::vector<CDPointArray> l1, l2;
			b.pDeck->m_RoundOpenBar.GetPosRebar(l1, l2);
			onBar = (l1.front()[0] + l1.front()[2]) * 0.5;
		}
		else
		{
			const CDPointArray side = b.pDeck->m_BoxOpenBar.GetPosStraightBar(0);
			onBar = (side[0] + side[1]) * 0.5;
		}
		EXPECT_LT(picture_test::Darkest(img, JongPixel(dom, onBar)), 160) << nType;
	}
}
