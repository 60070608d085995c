// The plan page of span 1 of the sample bridge with its dimension rows as a
// person sees them: the main-bar and total rows along the left and right
// side-bar lines and the rows across the slab at both span ends, written to
// DXF (audited by ezdxf, the Korean row labels read back equal) and
// rendered to a picture whose row texts are inked (the dimension element
// draws in a light colour: ink is anything darker than the paper's white).
#include "VelmoDBDraw/deckrebar/DimDBDeckBasePlan.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroRender/DavaroRenderer.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfoApp.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace deck_plan_rows_picture
{
constexpr int kRowsPictureW = 1600;
constexpr int kRowsPictureH = 1000;

// The darkest pixel within the box of plan points (x0, y0)-(x1, y1).
int DarkestInBox(const QImage& img, const QTransform& t, double x0, double y0, double x1, double y1)
{
	const QPointF a = t.map(QPointF(x0, y0)), b = t.map(QPointF(x1, y1));
	int darkest = 255;
	for (int x = (int)std::floor(std::min(a.x(), b.x())); x <= (int)std::ceil(std::max(a.x(), b.x())); ++x)
		for (int y = (int)std::floor(std::min(a.y(), b.y())); y <= (int)std::ceil(std::max(a.y(), b.y())); ++y)
			if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
				darkest = std::min(darkest, qGray(img.pixel(x, y)));
	return darkest;
}

TEST(DeckPlanRowsPicture, SpanPageRowsAreDrawnAndRead)
{
	auto app = picture_test::PictureApp();

	velmo_test::DeckDrawBridge deck = velmo_test::MakeGirderDeckDraw();
	CDataManage& dm = *deck.pDM;
	CRimvoData* pDeck = deck.pDeck;
	CDararIzidurApp* pBridge = deck.pBridge;
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBasicIndex* pBxStt = pGir->GetBxOnJijum(1);
	CPlateBasicIndex* pBxEnd = pGir->GetBxOnJijum(2);
	ASSERT_NE(pBxStt, nullptr);
	ASSERT_NE(pBxEnd, nullptr);

	CDavaro page;
	page.SetScaleDim(50);
	// The slab edges and the span's support lines.
	CLineInfoApp* pLine = pBridge->GetLineInfoApp();
	const double s0 = pBxStt->GetStation(), s1 = pBxEnd->GetStation();
	const double dL = pBridge->GetDisSlabLeftDom(pBxStt), dR = pBridge->GetDisSlabRightDom(pBxStt);
	for (double d : {dL, dR})
		pLine->DrawLS(&page, s0, s1, d, 600);
	for (double s : {s0, s1})
	{
		const CDPoint a = pLine->GetXyLineDis(s, dL), b = pLine->GetXyLineDis(s, dR);
		page.LineTo(a.x, a.y, b.x, b.y);
	}
	const size_t nOutline = page.GetEttList().size();

	CDavaro rows(&page);
	dm.GetOptionStd()->SetEnvType(&rows, 40);
	CDimDBDeckBasePlan plan(&dm);
	plan.DimPyungTotal(&rows, pBxStt, pBxEnd, 0x4001, 1, 1, "", 1);
	plan.DimPyungTotal(&rows, pBxStt, pBxEnd, 0x8002, 0, 1, "", 1);
	plan.DimPyungHDan(&rows, pBxStt, 7, 1, 2);
	plan.DimPyungHDan(&rows, pBxEnd, 7, 0, 2);
	page << rows;
	ASSERT_GT(page.GetEttList().size(), nOutline + 20);

	const CString sCover = CProgramSettingMng::Comma(pDeck->m_dCoverSd);
	std::vector<std::string> want;
	for (CDrawObject* p : page.GetObjectList(ETT_TEXT))
		want.push_back((LPCTSTR) static_cast<CObText*>(p)->m_sText);
	EXPECT_EQ(std::count(want.begin(), want.end(), std::string(sCover + "(하면)")), 2);
	EXPECT_EQ(std::count(want.begin(), want.end(), std::string(sCover + "(상면)")), 2);

	velmo_test::ScratchDir dir("deck-plan-rows");
	const std::string path = dir.File("deck-plan-rows.dxf");
	ASSERT_TRUE(page.DxfOut(path.c_str())) << static_cast<LPCTSTR>(page.GetLastError());
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (audit.bAvailable)
	{
		EXPECT_TRUE(audit.Clean()) << audit.sOutput;
		std::vector<std::string> got = ReadEzdxfTexts(path);
		std::vector<std::string> sortedWant = want;
		std::sort(got.begin(), got.end());
		std::sort(sortedWant.begin(), sortedWant.end());
		EXPECT_EQ(got, sortedWant);
	}

	const QImage img = CDavaroRenderer::RenderImage(page, kRowsPictureW, kRowsPictureH);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/deck-plan-rows.png");
	const QTransform t = CDavaroRenderer::FitTransform(page, kRowsPictureW, kRowsPictureH);
	// Every row label's box is inked.
	for (CDrawObject* p : page.GetObjectList(ETT_TEXT))
	{
		const CObText* pText = static_cast<CObText*>(p);
		if (CString(pText->m_sText).Trim().IsEmpty())
			continue;
		const double h = page.Always(1.0);
		EXPECT_LT(DarkestInBox(img, t, pText->m_Pos.x - h, pText->m_Pos.y - h, pText->m_Pos.x + h, pText->m_Pos.y + h),
		          235)
		    << (LPCTSTR)pText->m_sText;
	}
	// The middle of the slab between the rows is background.
	const CDPoint mid = pLine->GetXyLineDis((s0 + s1) / 2, (dL + dR) / 2);
	EXPECT_GT(DarkestInBox(img, t, mid.x, mid.y, mid.x, mid.y), 250);
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
}
}  // namespace deck_plan_rows_picture
