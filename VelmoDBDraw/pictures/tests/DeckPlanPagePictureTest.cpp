// The deck rebar plan page of span 1 as a person gets it from the plan
// sheet (zones, bubbles, both faces with laps, marks, distribution bars):
// written as DXF and audited by ezdxf with its inserts and their "RB_NO"
// values read back, and rendered to a picture with ink on the mark
// symbols, the bars and the slab edge and none between two neighbouring
// distribution bars.
#include "VelmoDBDraw/deckrebar/tests/DeckPlanPage.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace deck_plan_page_picture
{
constexpr int kPageW = 1600, kPageH = 1000;

bool PageInk(const QImage& img, const QPointF& q, int reach)
{
	for (int dx = -reach; dx <= reach; ++dx)
		for (int dy = -reach; dy <= reach; ++dy)
		{
			const int x = static_cast<int>(q.x()) + dx, y = static_cast<int>(q.y()) + dy;
			if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 160)
				return true;
		}
	return false;
}

class DeckPlanPagePicture : public velmo_test::CDeckFixture
{
};

TEST_F(DeckPlanPagePicture, SpanOnePageAsThePlanSheetDrawsIt)
{
	auto app = picture_test::PictureApp();
	// The shipped symbols, as the document loads them.
	const char* src = std::getenv("VELMO_SOURCE_DIR");
	ASSERT_NE(src, nullptr);
	const std::string symbols = std::string(src) + "/data/BlockDavaro/QZCAD_Symbol.dxf";
	if (!std::filesystem::exists(symbols))
		GTEST_SKIP() << "no symbol file";
	CDavaro* pStore = CQzBaseDrawStd::GetQzCadSymbolDom();
	if (!pStore->IsExistBlock("CSBNUM1"))
	{
		ASSERT_TRUE(pStore->DxfIn(symbols.c_str()));
	}

	CRimvoData& d = *m_pDeck;
	velmo_test::SetDeckLayoutInputs(d);
	velmo_test::RunDeckLayoutPass(d);
	d.MakeRebarJewon();
	velmo_test::SetDeckPlanPicks(d);

	CRimvoBridge* p = d.GetBridgeLink();
	CLineInfo* pLine = p->GetLine();
	const double s1 = p->GetStationOnJijum(-1, 1), s2 = p->GetStationOnJijum(-1, 2);
	CDavaro page;
	page.SetScaleDim(100.0);
	// The slab edges of the span, as the plan drawing gives them.
	const CDPoint L1 = pLine->GetXyLineDis(s1, p->GetDisSlabLeftAct(s1)), L2 = pLine->GetXyLineDis(s2, p->GetDisSlabLeftAct(s2));
	const CDPoint R1 = pLine->GetXyLineDis(s1, p->GetDisSlabRighAct(s1)), R2 = pLine->GetXyLineDis(s2, p->GetDisSlabRighAct(s2));
	page.LineTo(L1, L2);
	page.LineTo(R1, R2);
	velmo_test::DrawDeckPlanPage(m_pDM.get(), page, 1);

	std::vector<CObInsert*> inserts;
	std::vector<std::string> rbNo;
	for (CDrawObject* o : page.GetObjectList(ETT_INSERT))
	{
		CObInsert* pIns = static_cast<CObInsert*>(o);
		inserts.push_back(pIns);
		if (CObAttdef* a = pIns->FindAttribute("RB_NO"))
			rbNo.push_back(std::string(static_cast<LPCTSTR>(a->m_sValue)));
	}
	std::sort(rbNo.begin(), rbNo.end());
	ASSERT_FALSE(inserts.empty());
	ASSERT_FALSE(rbNo.empty());

	velmo_test::ScratchDir dir("deck-plan-page");
	const std::string dxf = dir.File("deck-plan-page.dxf");
	ASSERT_TRUE(page.DxfOut(dxf.c_str())) << static_cast<LPCTSTR>(page.GetLastError());
	const EzdxfAuditResult audit = RunEzdxfAudit(dxf);
	if (audit.bAvailable)
	{
		EXPECT_TRUE(audit.Clean()) << audit.sOutput;
		EXPECT_EQ(audit.Count("INSERT"), static_cast<long>(inserts.size()));
		std::vector<std::string> read = picture_test::ReadMarkNumbers(dxf);
		std::sort(read.begin(), read.end());
		EXPECT_EQ(read, rbNo);
	}

	const QImage img = CDavaroRenderer::RenderImage(page, kPageW, kPageH);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/dkplan-plan-page.png");
	const QTransform t = CDavaroRenderer::FitTransform(page, kPageW, kPageH);
	// The slab edge and a mark symbol's circle (radius 3.5 about (3.5, 0)
	// of the block, at the insert's scale and rotation).
	EXPECT_TRUE(PageInk(img, t.map(QPointF((L1.x + L2.x) / 2, (L1.y + L2.y) / 2)), 1));
	CObInsert* pMark = nullptr;
	for (CObInsert* pIns : inserts)
		if (pIns->m_sBlockName == "CSBNUM1")
			pMark = pIns;
	ASSERT_NE(pMark, nullptr);
	const double a = pMark->m_dRotation * M_PI / 180.0, k = pMark->m_dScaleX;
	const CDPoint top(3.5 * k, 3.5 * k);
	const QPointF circle = t.map(QPointF(pMark->m_Pos.x + top.x * std::cos(a) - top.y * std::sin(a),
	                                     pMark->m_Pos.y + top.x * std::sin(a) + top.y * std::cos(a)));
	EXPECT_TRUE(PageInk(img, circle, 1));
	// Mid-span (a Trim zone, no main bars): the distribution bars cross the
	// station; midway between the two neighbours 100 inside the left edge
	// there is no ink.
	const double sMid = (s1 + s2) / 2.0;
	const double dLeft = p->GetDisSlabLeftAct(sMid) + 100.0;
	std::vector<double> offsets;
	for (CDrawObject* o : page.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(o);
		double a1 = 0.0, a2 = 0.0;
		pLine->GetStationMatchVerticalByXy(CDPoint(l->m_SttPoint.x, l->m_SttPoint.y), a1);
		pLine->GetStationMatchVerticalByXy(CDPoint(l->m_EndPoint.x, l->m_EndPoint.y), a2);
		if (std::min(a1, a2) < sMid && std::max(a1, a2) > sMid && std::fabs(a2 - a1) > 1000.0)
			offsets.push_back(d.GetDistByXyPos(CDPoint((l->m_SttPoint.x + l->m_EndPoint.x) / 2,
			                                           (l->m_SttPoint.y + l->m_EndPoint.y) / 2)));
	}
	std::sort(offsets.begin(), offsets.end());
	auto above = std::upper_bound(offsets.begin(), offsets.end(), dLeft);
	ASSERT_TRUE(above != offsets.begin() && above != offsets.end());
	const double mid = (*(above - 1) + *above) / 2.0;
	EXPECT_FALSE(PageInk(img, t.map(QPointF(pLine->GetXyLineDis(sMid, mid).x, pLine->GetXyLineDis(sMid, mid).y)), 0))
	    << mid;
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
}
}  // namespace deck_plan_page_picture
