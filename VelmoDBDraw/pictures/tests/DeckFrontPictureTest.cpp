// The deck cross section, the slab detail over a haunched cross beam, the
// spacer's three views and the support bars as a person sees them: each
// drawing written to DXF (audited by ezdxf, its inserts, mark numbers and
// Korean texts read back) and rendered to a picture whose pixels show the
// bar dots, a mark symbol and the slab edge where the drawing put them, and
// nothing between two bars.
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebar.h"
#include "VelmoDBDraw/deckrebar/DrawSpacer.h"
#include "VelmoDBDraw/deckrebar/DrawSupportRFBar.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
#include "VelmoData/deckdata/tests/TUDeckFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroRender/DavaroRenderer.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace deck_front_picture
{
constexpr int kFrontPictureW = 1600;
constexpr int kFrontPictureH = 1000;
constexpr int kInk = 160;
constexpr int kPaper = 230;
// The sheets' scale of the cross section.
constexpr double kFrontScale = 50.0;
// The scale of the details (cross-beam detail, spacer, support bars).
constexpr double kDetailScale = 20.0;
void LoadFrontSymbols() { ASSERT_TRUE(velmo_test::LoadDeckSymbols()); }
bool IsKorean(const std::string& s)
{
	return std::any_of(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
}

// Writes the drawing, audits it and compares its inserts, mark numbers and
// Korean texts with what the file reads back.
void ExpectFrontDxf(CDavaro& dom, const char* szName)
{
	velmo_test::ScratchDir dir("deck-front");
	const std::filesystem::path file = dir.File(std::string(szName) + ".dxf");
	ASSERT_TRUE(dom.DxfOut(file.string().c_str()));
	const EzdxfAuditResult audit = RunEzdxfAudit(file);
	if (!audit.bAvailable)
		GTEST_SKIP() << "no ezdxf";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	const long nInserts = static_cast<long>(dom.GetObjectList(ETT_INSERT).size());
	EXPECT_EQ(std::max(audit.Count("INSERT"), 0L), nInserts);

	std::multiset<std::string> marks;
	for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
		for (const auto& pAtt : static_cast<CObInsert*>(p)->m_Attribs)
			if (pAtt->m_sTag == "RB_NO")
				marks.insert(static_cast<const char*>(pAtt->m_sValue));
	const std::vector<std::string> read = picture_test::ReadMarkNumbers(file);
	EXPECT_EQ(std::multiset<std::string>(read.begin(), read.end()), marks);

	const std::vector<std::string> texts = ReadEzdxfTexts(file);
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const std::string t = static_cast<const char*>(static_cast<CObText*>(p)->m_sText);
		if (IsKorean(t))
		{
			EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
		}
	}
}

struct FrontPicture
{
	QImage img;
	QTransform t;
	int At(const CDPoint& p) const { return picture_test::Darkest(img, t.map(QPointF(p.x, p.y))); }
};

FrontPicture RenderFront(const CDavaro& dom, const char* szName)
{
	FrontPicture pic;
	pic.img = CDavaroRenderer::RenderImage(dom, kFrontPictureW, kFrontPictureH);
	pic.t = CDavaroRenderer::FitTransform(dom, kFrontPictureW, kFrontPictureH);
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		pic.img.save(QString(shots) + "/" + szName + ".png");
	return pic;
}

// The first mark symbol of the drawing: its circle passes through the
// insertion point.
bool FirstMarkPoint(const CDavaro& dom, CDPoint& at)
{
	for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
	{
		const CObInsert* pIns = static_cast<CObInsert*>(p);
		if (pIns->m_sBlockName == "CSBNUM1" || pIns->m_sBlockName == "CSNUM1-KCFIT")
		{
			at = CDPoint(pIns->m_Pos.x, pIns->m_Pos.y);
			return true;
		}
	}
	return false;
}

// The cross section of section 1 as the sheet draws it (slab, girders,
// bars, rows, marks), unmirrored.
void DrawFrontSection(CDataManage& dm, CDavaro& dom)
{
	CRimvoData* pDeck = dm.GetDeckData();
	CPlateBasicIndex* pBx = pDeck->GetBxBySection(SECTION_CEN, -1);
	ASSERT_NE(pBx, nullptr);
	CVelmoDrawDanmyun section(&dm);
	section.DrawSlabUpper(&dom, pBx, 0, 1);
	section.DrawSlabHunch(&dom, pBx);
	section.DrawGirderAllOnBx(&dom, pBx);
	CDrawDBFrontRebar drawer(&dm);
	drawer.DrawMainRebar(&dom, SECTION_CEN, 0, 0, 0, -1);
	drawer.DrawMainRebarShear(&dom, SECTION_CEN);
	drawer.DrawBeryukRebar(&dom, SECTION_CEN);
	drawer.DimMainRebarUp(&dom, SECTION_CEN, 1.0, 0, 0);
	drawer.DimMainRebarLo(&dom, SECTION_CEN, 0, 1.0);
	drawer.DimMainRebarRigh(&dom, SECTION_CEN, 1, 1.0);
	drawer.DrawMarkMainRebar(&dom, SECTION_CEN, 0, 0);
	drawer.DrawMarkBeryukRebar(&dom, SECTION_CEN, 0);
	drawer.DrawMarkShearRebar(&dom, SECTION_CEN, 0);
}

// Ink at a distribution-bar dot, at a mark symbol and on the slab top; paper
// between two neighbouring upper dots, 100 below them.
void ExpectFrontSectionPixels(CDataManage& dm, const CDavaro& dom, const char* szName)
{
	CRimvoData* pDeck = dm.GetDeckData();
	CDararIzidurApp* pBridge = dm.GetBridge();
	CPlateBasicIndex* pBx = pDeck->GetBxBySection(SECTION_CEN, -1);
	const FrontPicture pic = RenderFront(dom, szName);
	ASSERT_FALSE(pic.img.isNull());
	CDPointArray guide = pDeck->GetXyArrGuideLineForMainRebar(SECTION_CEN, TRUE);
	const CDPointArray dots = pDeck->MakePointRebarArr(&guide, pDeck->GetCTCBeryukRebar(SECTION_CEN, TRUE), TRUE, TRUE);
	ASSERT_GT(dots.GetSize(), 8);
	const INT_PTR k = dots.GetSize() * 3 / 4;
	EXPECT_LT(pic.At(dots[k]), kInk) << "a dot";
	CDPoint mark;
	ASSERT_TRUE(FirstMarkPoint(dom, mark));
	EXPECT_LT(pic.At(mark), kInk) << "a mark symbol";
	const double x = pBridge->GetDisSlabLeftDom(pBx) + 0.3 * pBridge->GetWidthSlabDom(pBx);
	EXPECT_LT(pic.At(CDPoint(x, pBridge->GetHeightSlabFromRoadCenterDom(pBx, x))), kInk) << "the slab top";
	const CDPoint between((dots[k].x + dots[k + 1].x) / 2.0, (dots[k].y + dots[k + 1].y) / 2.0 - 100.0);
	EXPECT_GT(pic.At(between), kPaper) << "between two bars";
}

TEST(DeckFrontPicture, PlateGirderCrossSection)
{
	auto app = picture_test::PictureApp();
	LoadFrontSymbols();
	velmo_test::DeckDrawBridge b = velmo_test::MakeGirderDeckDraw();
	CDataManage* dm = b.pDM.get();
	b.pBridge->m_dSlab[0] = b.pBridge->m_dSlab[2] = 250.0;  // the slab edges' depth (the sample's are 0)
	b.pDeck->m_Spacer.SetDataDefault(1);
	velmo_test::GenerateDeckData(*b.pDeck);
	CDavaro dom;
	dom.SetScaleDim(kFrontScale);
	DrawFrontSection(*dm, dom);
	ExpectFrontDxf(dom, "front-section");
	ExpectFrontSectionPixels(*dm, dom, "dkfront-cross-section");
}

TEST(DeckFrontPicture, TUCrossSection)
{
	auto app = picture_test::PictureApp();
	LoadFrontSymbols();
	velmo_test::DeckDrawBridge b = velmo_test::MakeTUDeckDraw();
	CDataManage* dm = b.pDM.get();
	b.pBridge->m_dSlab[0] = b.pBridge->m_dSlab[2] = 250.0;
	b.pDeck->m_Spacer.SetDataDefault(1);
	velmo_test::GenerateDeckData(*b.pDeck);
	ASSERT_TRUE(b.pBridge->IsTUGir());
	CDavaro dom;
	dom.SetScaleDim(kFrontScale);
	DrawFrontSection(*dm, dom);
	ExpectFrontDxf(dom, "front-section-tu");
	ExpectFrontSectionPixels(*dm, dom, "dkfront-cross-section-tu");
}

TEST(DeckFrontPicture, CrossBeamDetailOnTheHaunchedDeck)
{
	auto app = picture_test::PictureApp();
	LoadFrontSymbols();
	velmo_test::DeckDrawBridge b = velmo_test::MakeHaunchedCrossBeamDeckDraw(100.0);
	CDataManage* dm = b.pDM.get();
	CRimvoData* pDeck = b.pDeck;
	// A cross-beam flange half width of 150 and a haunch base reaching 50
	// past it (the sample's are 0).
	b.pBridge->m_dSlab[7] = 50.0;
	CPlateBasicIndex* pBxCB = b.pBridge->GetGirder(0)->GetBxCrossBeamHasHunch();
	ASSERT_NE(pBxCB, nullptr);
	pBxCB->GetSection()->GetCrossBeam()->m_uM = 150.0;
	CDavaro dom;
	dom.SetScaleDim(kDetailScale);
	CDrawDBFrontRebar drawer(dm);
	drawer.DrawSangseCrossBeam(&dom);
	ASSERT_GT(dom.GetEttCount(), 0);
	ExpectFrontDxf(dom, "front-crossbeam");
	const FrontPicture pic = RenderFront(dom, "dkfront-crossbeam-detail");
	// The lower bar line at the bottom cover above the haunch top, the
	// haunch corner dot, and paper midway between the two bar layers.
	CPlateBasicIndex* pBx = dm->GetBridge()->GetGirder(0)->GetBxCrossBeamHasHunch();
	ASSERT_NE(pBx, nullptr);
	double m = 0.0, o = 0.0;
	drawer.GetHunchHeightsAtCrossBeam(pBx, m, o);
	const double w = std::fabs((m + o) / 2.0);
	const double yL = w + pDeck->m_dCoverDn;
	const double E = dm->GetBridge()->m_dSlab[1] - dm->GetBridge()->m_dSlab[3];
	const double yU = w + E - pDeck->m_dCoverUp;
	std::vector<CObLine*> lines;
	// The far end of the lower bar line (the notes' leaders reach farther).
	double xMax = 0.0;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const auto* l = static_cast<CObLine*>(p);
		if (std::fabs(l->m_SttPoint.y - yL) < 1e-6 && std::fabs(l->m_EndPoint.y - yL) < 1e-6)
			xMax = std::max({xMax, l->m_SttPoint.x, l->m_EndPoint.x});
	}
	ASSERT_GT(xMax, 0.0);
	// The bars are thin red lines, lighter than black ink once smoothed:
	// anything darker than the paper.
	EXPECT_LT(pic.At(CDPoint(xMax * 0.8, yL)), kPaper) << "the lower bars";
	EXPECT_LT(pic.At(CDPoint(xMax * 0.8, yU)), kPaper) << "the upper bars";
	EXPECT_GT(pic.At(CDPoint(xMax * 0.8 + 37.0, (yL + yU) / 2.0)), kPaper) << "between the layers";
	// The haunch bar's corner dot 11.25 above its corner (half the base, 200,
	// in from the middle) and a mark symbol.
	EXPECT_LT(pic.At(CDPoint(-200.0, pDeck->m_dCoverDn + 11.25)), kInk) << "the haunch corner dot";
	CDPoint mark;
	ASSERT_TRUE(FirstMarkPoint(dom, mark));
	EXPECT_LT(pic.At(mark), kInk) << "a mark symbol";
}

TEST(DeckFrontPicture, SpacerViewsAndSupportSet)
{
	auto app = picture_test::PictureApp();
	LoadFrontSymbols();
	auto dm = std::make_unique<CDataManage>();
	CRimvoData* pDeck = dm->GetDeckData();
	pDeck->m_Spacer.SetDataDefault(1);
	pDeck->m_dCTCRebar[0][0] = 250.0;
	pDeck->m_dCTCRebar[1][0] = 200.0;
	CRebar* pRB = new CRebar;
	pRB->m_sDescription = "간격재";
	pRB->m_sMark = "ST";
	pRB->m_dDia = 16.0;
	pDeck->m_arrRebarJewon.Add(pRB);

	CDrawSpacer spacer(dm.get());
	CDavaro front, plan, place;
	for (CDavaro* p : {&front, &plan, &place})
		p->SetScaleDim(kDetailScale);
	spacer.DrawFrontRebar(&front);
	spacer.DimFrontRebar(&front, FALSE);
	spacer.MarkRebar(&front);
	spacer.DrawPlanRebar(&plan);
	spacer.DimPlanRebar(&plan, FALSE);
	spacer.DrawPlaceRebar(&place);
	plan.Move(1000.0, 0.0);
	place.Move(2000.0, -500.0);
	CDavaro dom;
	dom << front;
	dom << plan;
	dom << place;
	ExpectFrontDxf(dom, "spacer");
	const FrontPicture pic = RenderFront(dom, "dkfront-spacer");
	EXPECT_LT(pic.At(CDPoint(100.0, 200.0)), kInk) << "the top bar";
	EXPECT_LT(pic.At(CDPoint(1000.0 + 100.0, 0.0)), kInk) << "the plan's top bar";
	EXPECT_GT(pic.At(CDPoint(100.0, 100.0)), kPaper) << "under the top bar";

	CSupportRFBarSet& set = pDeck->m_SupportRFBarSetDan;
	for (int i = 0; i < 3; ++i)
	{
		CSupportRFBar bar;
		CDPointArray studs;
		for (int k = 0; k < 3; ++k)
			studs.Add(CDPoint(400.0 * i, 150.0 * k));
		bar.SetPosStud(studs);
		set.AddRFBar(bar);
	}
	set.SetDataDefault(1);
	CDrawSupportRFBar support(dm.get());
	CDavaro sup;
	sup.SetScaleDim(kDetailScale);
	support.DrawRebar(&sup, 0);
	support.DimRebar(&sup, 0);
	support.MarkRebar(&sup, 0);
	ExpectFrontDxf(sup, "support");
	const FrontPicture pic2 = RenderFront(sup, "dkfront-support-set0");
	const CDPointArray P = set.GetAt(1)->GetPosRebar(0);
	EXPECT_LT(pic2.At((P[0] + P[1]) * 0.5), kInk) << "a bar leg";
	EXPECT_GT(pic2.At(CDPoint(460.0, 150.0)), kPaper) << "inside the middle group";
}
}  // namespace deck_front_picture
