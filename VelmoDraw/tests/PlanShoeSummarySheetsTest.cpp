// The general plan, bearing layout and section summary sheets: page counts,
// titles and scales, the half and label rules of the plan, the bearing
// tables, the summary's page division, the registered parts, and every page
// written out as DXF.
#include "VelmoDraw/sheets/GeneralPlanPage.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/ShoeLayoutPage.h"
#include "VelmoDraw/sheets/SummaryPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Drovan/DrawDogak.h>
#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "VelmoDraw/tests/SheetBorderCheck.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#ifndef VELMO_SOURCE_DIR
// This must be a string literal, because MakeStd joins "/data" to it at compile time. Without the
// build's definition the data folder becomes "./data", relative to the directory the tests run in.
#define VELMO_SOURCE_DIR "."
#endif

namespace plan_shoe_summary_test
{
// Positions of the three page families in the page manager's list. Plan(), Shoe() and Summary()
// cast whatever stands at these positions, so a reordered list shows up as a null pointer in the
// tests' ASSERT_NE checks.
constexpr long kSummaryFamily = 8, kShoeFamily = 9, kPlanFamily = 12;

std::vector<CString> SheetTexts(const CDavaroBase& dom)
{
	std::vector<CString> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		out.push_back(static_cast<CObText*>(p)->m_sText);
	return out;
}

// Compares the whole text, so a count of "8" or "7" in the bearing tables is not raised by longer
// figures that contain the digit.
long CountText(const std::vector<CString>& texts, const CString& s)
{
	long n = 0;
	for (const CString& t : texts)
		n += t == s ? 1 : 0;
	return n;
}

// Find gives the position of the match, and 0 is a match at the start of the text, hence the test
// against 0. A text that holds s twice still counts once.
long CountTextContaining(const std::vector<CString>& texts, const CString& s)
{
	long n = 0;
	for (const CString& t : texts)
		n += t.Find(s) >= 0 ? 1 : 0;
	return n;
}

// The sample bridge with a drawing set on top of it. m_pDM is declared before m_pStd so that the
// drawing set, which works on the data manager's raw pointer, is destroyed first.
class SheetsB : public ::testing::Test
{
protected:
	std::unique_ptr<CDataManage> m_pDM;
	std::unique_ptr<CVelmoDrawStd> m_pStd;

	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		velmo_test::MakeSampleGirderBridge(*m_pDM, 90.0);
		// Flange plates start at each girder's start and change at 50,000.
		for (long g = 0; g < m_pDM->GetBridge()->GetGirdersu(); ++g)
			for (double s : {velmo_test::kFixtureGirderStt, 50000.0})
				velmo_test::AddFixtureBx(m_pDM->GetBridge()->GetGirder(g), s, BX_UPPERFLANGE | BX_LOWERFLANGE);
		// Comes last, so that InitPage runs on a bridge that already has its girders and flange
		// plates.
		MakeStd();
	}
	void MakeStd()
	{
		m_pStd = std::make_unique<CVelmoDrawStd>(m_pDM.get());
		m_pStd->m_pBridge = m_pDM->GetBridge();
		m_pStd->SetDataFolder(VELMO_SOURCE_DIR "/data");
		m_pStd->GetPageManage()->InitPage();
	}
	CDrawPageMng* Mng() { return m_pStd->GetPageManage(); }
	CDrawPage* Family(long n) { return Mng()->GetPage(n); }
	// Page a of a family, counted from 1, as a page number of the whole set: GetSttPage is the
	// number just before the family's first page. Tests that change the summary's division call
	// RecountPages before they draw, so that these numbers fit the new counts.
	long PageOf(long nFamily, long a) { return Family(nFamily)->GetSttPage() + a; }
	// GetTitle takes no page argument and answers for m_nCurPage, so the current page is set first
	// and stays set afterwards.
	CString TitleOf(long nFamily, long a)
	{
		m_pStd->m_nCurPage = PageOf(nFamily, a);
		return Family(nFamily)->GetTitle();
	}
	double ScaleOf(long nFamily, long a)
	{
		m_pStd->m_nCurPage = PageOf(nFamily, a);
		return Family(nFamily)->GetScale();
	}
	// Draws the page through the page manager and makes it the current one, so that direct calls
	// on the sheet afterwards refer to it. A failed drawing is reported but does not end the test.
	// The returned drawing belongs to m_pStd, and drawing the page again replaces its contents.
	CDavaro* Draw(long nFamily, long a)
	{
		const long p = PageOf(nFamily, a);
		EXPECT_TRUE(Mng()->DrawPage(p)) << p << " " << (LPCTSTR)Mng()->GetLastFailure();
		m_pStd->m_nCurPage = p;
		return m_pStd->GetDavaro(p);
	}
	COutMovePoint* Moves(long nFamily, long a) { return m_pStd->GetMovePoint(PageOf(nFamily, a)); }
	CGeneralPlanPage* Plan() { return dynamic_cast<CGeneralPlanPage*>(Family(kPlanFamily)); }
	CShoeLayoutPage* Shoe() { return dynamic_cast<CShoeLayoutPage*>(Family(kShoeFamily)); }
	CSummaryPage* Summary() { return dynamic_cast<CSummaryPage*>(Family(kSummaryFamily)); }
	CSheetOptions& Opt() { return m_pStd->m_Options; }
};
} // namespace plan_shoe_summary_test

using namespace plan_shoe_summary_test;

// Side -1 asks for the upper half and 1 for the lower. With an odd count the middle girder belongs
// to both halves and leads both lists: of 5 girders, number 2 comes before 0, 1 and before 3, 4.
// Its label side is -1, while the girders above it have 1 and those below it 0.
TEST(GeneralPlanHalves, GirdersOfEachHalfAndTheirLabelSides)
{
	struct CASE
	{
		long N;
		std::vector<long> upper, lower, sides;
	};
	const CASE cases[] = {
	    {1, {0}, {0}, {-1}},
	    {2, {0}, {1}, {1, 0}},
	    {4, {0, 1}, {2, 3}, {1, 1, 0, 0}},
	    {5, {2, 0, 1}, {2, 3, 4}, {1, 1, -1, 0, 0}},
	};
	for (const CASE& c : cases)
	{
		EXPECT_EQ(GeneralPlanHalves::GirdersOfSide(c.N, -1), c.upper) << c.N;
		EXPECT_EQ(GeneralPlanHalves::GirdersOfSide(c.N, 1), c.lower) << c.N;
		for (long n = 0; n < c.N; ++n)
			EXPECT_EQ(GeneralPlanHalves::LabelSide(c.N, n), c.sides[(size_t)n]) << c.N << " " << n;
	}
	// A bridge without girders must give an empty list, not a middle girder 0.
	EXPECT_TRUE(GeneralPlanHalves::GirdersOfSide(0, -1).empty());
}

TEST(GeneralPlanLabels, RangesMeetAtSharedEndsAndTextsStandOnTheLeader)
{
	CGeneralPlanPage page;
	EXPECT_FALSE(page.IsRangeTaken(0, 10));
	page.m_arrTakenRange.push_back(new CGeneralPlanPage::TakenRange{10, 20});
	// Ranges are closed, measured here against 10..20: 20..30 shares the end 20 and is taken,
	// 20.001..30 is free. The case 0..40 encloses the taken range, so a check of whether the new
	// ends lie inside the old range would miss it.
	const struct
	{
		double a, b;
		BOOL bTaken;
	} cases[] = {{20, 30, TRUE}, {20.001, 30, FALSE}, {0, 10, TRUE}, {0, 9.999, FALSE}, {12, 15, TRUE}, {0, 40, TRUE}};
	for (const auto& c : cases)
		EXPECT_EQ(page.IsRangeTaken(c.a, c.b), c.bTaken) << c.a << " " << c.b;

	CDavaro dom;
	dom.SetScaleDim(100);
	const double h = dom.GetTextHeight(1);
	// The wider of the two texts sets the length of the label, and both texts are centred on its
	// half, so x is 1000 + L/2 for either one.
	const double L = std::max(dom.GetTextWidth("상 판"), dom.GetTextWidth("SM490"));
	page.DrawLabelText(&dom, CDPoint(1000, 2000), "상 판", "SM490", TRUE);
	std::map<CString, CDPoint> at;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		at[static_cast<CObText*>(p)->m_sText] = CDPoint(static_cast<CObText*>(p)->m_Pos.x, static_cast<CObText*>(p)->m_Pos.y);
	// The map is keyed by the text, so a size of 2 also shows that the two lines of the label are
	// different texts.
	ASSERT_EQ(at.size(), 2u);
	EXPECT_NEAR(at["상 판"].x, 1000 + L / 2, 1e-6);
	EXPECT_NEAR(at["상 판"].y, 2000 + 0.25 * h, 1e-6);
	EXPECT_NEAR(at["SM490"].x, 1000 + L / 2, 1e-6);
	// The second line hangs below the leader: its position is 1.5 text heights under that of the
	// first, from +0.25 h to -1.25 h.
	EXPECT_NEAR(at["SM490"].y, 2000 - 1.25 * h, 1e-6);

	CDavaro lower;
	lower.SetScaleDim(100);
	// With the first text empty, the remaining one moves up to the first line's place at +0.25 h,
	// and no empty text is added to the drawing.
	page.DrawLabelText(&lower, CDPoint(0, 0), CString(), "SM490", TRUE);
	const std::vector<CDrawObject*> texts = lower.GetObjectList(ETT_TEXT);
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_NEAR(static_cast<CObText*>(texts[0])->m_Pos.y, 0.25 * h, 1e-6);
}

TEST_F(SheetsB, GeneralPlanIsOnePageAtOneToHundredWithALabelPerGirder)
{
	ASSERT_NE(Plan(), nullptr);
	EXPECT_EQ(Plan()->GetPage(), 1);
	// Asked before the page is drawn: afterwards GetScale returns the scale the plan was fitted
	// at, not 100. The title and scale do not depend on a, although the sheet has one page.
	for (long a : {1, 2, 5})
	{
		EXPECT_EQ(TitleOf(kPlanFamily, a), "일반 평면도");
		EXPECT_EQ(ScaleOf(kPlanFamily, a), 100.0);
	}
	const std::vector<CString> texts = SheetTexts(*Draw(kPlanFamily, 1));
	// The fixture has four girders: two carry the upper plate's label and two the lower plate's,
	// one label per girder.
	EXPECT_EQ(CountText(texts, "상 판"), 2);
	EXPECT_EQ(CountText(texts, "하 판"), 2);
	EXPECT_GT(CountTextContaining(texts, "K+"), 0);
	// No border and no movable parts.
	EXPECT_TRUE(Moves(kPlanFamily, 1)->GetParts().empty());

	Opt().m_PlanGen_PlaneIp = FALSE;
	Opt().m_PlanGen_PlaneChain = FALSE;
	// Counted before the next Draw, which refills this same page. The options set above take
	// effect with that Draw.
	const long nLinesOn = (long)m_pStd->GetDavaro(PageOf(kPlanFamily, 1))->GetObjectList(ETT_LINE).size();
	CDavaro* pOff = Draw(kPlanFamily, 1);
	EXPECT_EQ(CountTextContaining(SheetTexts(*pOff), "K+"), 0);
	EXPECT_LT((long)pOff->GetObjectList(ETT_LINE).size(), nLinesOn);
	// Turning off the IP lines and the chain must leave the girders' own lines on the page.
	EXPECT_GT((long)pOff->GetObjectList(ETT_LINE).size(), 0);
}

// Girders that run on alignments of their own show them beside the centre
// alignment, each with its IP lines, factors and chain: the plan with the
// outer girders on lines 3 m off the centre carries three times the centre
// alignment's chain texts.
TEST_F(SheetsB, GirdersOnTheirOwnAlignmentsShowThemBesideTheCentreAlignment)
{
	// The centre alignment's share is measured rather than written as a number, so the comparison
	// below holds whatever the chain's spacing is.
	const long nCentreOnly = CountTextContaining(SheetTexts(*Draw(kPlanFamily, 1)), "K+");
	ASSERT_GT(nCentreOnly, 0);
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	CLineInfoApp* pSet = m_pDM->GetLineInfoApp();
	CString sMsg;
	const long nLeft = pSet->AddLineInfo(pSet->GetLineByOffset(0, -3000.0, "L", sMsg));
	const long nRight = pSet->AddLineInfo(pSet->GetLineByOffset(0, 3000.0, "R", sMsg));
	// Index 0 is the centre alignment the offsets are taken from, so an added line must get an
	// index above 0.
	ASSERT_GT(nLeft, 0) << (LPCTSTR)sMsg;
	ASSERT_GT(nRight, 0) << (LPCTSTR)sMsg;
	const long N = pBridge->GetGirdersu();
	pBridge->GetGirder(0)->SetLine(pSet->GetLine(nLeft));
	pBridge->GetGirder(N - 1)->SetLine(pSet->GetLine(nRight));
	// The outer girders leave the centre alignment and the inner ones stay on it. That makes three
	// alignments to show, hence the factor 3 below.
	ASSERT_TRUE(pBridge->IsExtLine(0));
	ASSERT_FALSE(pBridge->IsExtLine(1));
	EXPECT_EQ(CountTextContaining(SheetTexts(*Draw(kPlanFamily, 1)), "K+"), 3 * nCentreOnly);
}

TEST_F(SheetsB, TheLastGirdersLabelStandsBeyondTheSlabEdge)
{
	// The leader of the last girder's label runs 6 paper mm past the slab's
	// overhang beyond that girder; the other girders' 12 mm.
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	const long N = pBridge->GetGirdersu();
	ASSERT_GE(N, 2);
	ASSERT_GT(pBridge->m_dWidthSlabRight, 0.0);
	// Measures the leader of girder n's label by drawing that label alone on an empty sheet at
	// 1:100. The arc is the dot at the leader's foot, and the line that starts at the dot's centre
	// is the leader. Without a dot or such a line it returns -1, which fails both comparisons
	// below.
	const auto leaderOf = [&](long n) {
		CPlateGirderApp* pGir = pBridge->GetGirder(n);
		CPlateBxFinder f1(pGir), f2(pGir);
		CDavaro dom;
		dom.SetScaleDim(100);
		Plan()->DrawGirderFlangeLabel(&dom, f1.GetBxFirst(BX_STT_GIRDER), f2.GetBxLast(BX_END_GIRDER),
		                              n == N - 1 ? 0 : 1);
		const std::vector<CDrawObject*> dots = dom.GetObjectList(ETT_ARC);
		if (dots.empty())
			return -1.0;
		const CVector G = static_cast<CObArc*>(dots[0])->GetCenter();
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const CObLine* pLine = static_cast<CObLine*>(p);
			if ((pLine->m_SttPoint - G).GetLength() < 1e-6)
				return pLine->GetLength();
		}
		return -1.0;
	};
	// Paper lengths are multiplied by the scale of 100 to give model lengths: 6 mm becomes 600
	// plus the overhang, and 12 mm becomes 1200.
	EXPECT_NEAR(leaderOf(N - 1), 6 * 100 + pBridge->m_dWidthSlabRight, 1.0);
	EXPECT_NEAR(leaderOf(0), 12 * 100, 1.0);
}

TEST_F(SheetsB, TheGeneralPlanFitsItsSheetAtTheNextSmallerScaleItsTitleBlockNames)
{
	// The fixture's 90 m bridge is 900 mm of paper at 1:100, more than the
	// sheet's 806 mm: the plan steps down the scales until it fits.
	CDavaro* pPage = Draw(kPlanFamily, 1);
	CDrawDogak* pDogak = m_pStd->GetDogak();
	// The fitting scale is known once the page has been drawn, so it is read after Draw. The
	// border, the tolerances and the title block's text below are all checked at this scale.
	const double s = pDogak->GetLastScale();
	EXPECT_GT(s, 100.0) << "scale " << s;
	EXPECT_EQ(ScaleOf(kPlanFamily, 1), s);
	const CDRect border = pDogak->GetRectSheet(s);
	// Model lengths grow with the scale, so the tolerance is multiplied by s to stay at a
	// millionth of a millimetre on paper.
	const sheet_border_check::PastBorder past = sheet_border_check::EntitiesPast(*pPage, border, 1e-6 * s);
	EXPECT_EQ(past.nEntities, 0) << past.sFirst << " reaches " << past.dWorst / s << " mm of paper past";
	const std::vector<CString> texts = SheetTexts(*pPage);
	EXPECT_EQ(CountText(texts, CDrawDogak::ScaleText(s)), 1);
	EXPECT_EQ(CountText(texts, "일반 평면도"), 1);
	// The plan itself stands in the drawable area, clear of the title block.
	pPage->SetCalcExtRect();
	const CDRect area = pDogak->GetRectDraw(s);
	long nLabels = 0;
	for (CDrawObject* p : pPage->GetObjectList(ETT_TEXT))
	{
		const CString& t = static_cast<CObText*>(p)->m_sText;
		if (t != "상 판" && t != "하 판")
			continue;
		++nLabels;
		// Takes the extent of this one text. The extent of the whole page would include the border
		// and the title block and could not show whether the labels stand clear of them.
		CDavaroExtent e;
		p->AddExtent(e, pPage);
		EXPECT_TRUE(sheet_border_check::Inside(e.Rect(), area, 1e-6 * s)) << (LPCTSTR)t;
	}
	// Keeps the loop above from passing without having found a label: one is expected for each of
	// the four girders.
	EXPECT_EQ(nLabels, 4);
}

TEST_F(SheetsB, AStopRequestEndsTheGeneralPlanBeforeItDraws)
{
	// DrawCurrentPage is called directly below, without the page manager's DrawPage, so the
	// current page has to be set by hand.
	m_pStd->m_nCurPage = PageOf(kPlanFamily, 1);
	Mng()->RequestStop();
	CDavaro* pDom = m_pStd->GetDavaro(PageOf(kPlanFamily, 1));
	// The count before the call is the reference, so the test does not depend on the page being
	// empty at this point.
	const long nBefore = pDom->GetEttCount();
	try
	{
		Plan()->DrawCurrentPage();
		ADD_FAILURE() << "no stop";
	}
	catch (CException* e)
	{
		// The stop arrives as a pointer to an exception on the heap, which the catching code has
		// to free.
		delete e;
	}
	EXPECT_EQ(pDom->GetEttCount(), nBefore);
}

TEST_F(SheetsB, BearingLayoutPagesTitlesScalesAndTables)
{
	ASSERT_NE(Shoe(), nullptr);
	EXPECT_EQ(Shoe()->GetPage(), 2);
	EXPECT_EQ(TitleOf(kShoeFamily, 1), "교 량 받 침 배 치 도");
	EXPECT_EQ(TitleOf(kShoeFamily, 2), "ELEVATION 산출근거도");
	// Past the sheet's two pages the title is empty and the scale is 0.
	EXPECT_EQ(TitleOf(kShoeFamily, 3), "");
	EXPECT_EQ(ScaleOf(kShoeFamily, 1), 300.0);
	EXPECT_EQ(ScaleOf(kShoeFamily, 2), 100.0);
	EXPECT_EQ(ScaleOf(kShoeFamily, 3), 0.0);

	// 3 spans: one table of 4 supports; 5 spans: 4 and 2; none without a positive count.
	EXPECT_EQ(Shoe()->GetCoordinateTableCount(), 1);
	EXPECT_EQ(Shoe()->GetSupportsOfTable(0), 4);
	// Changes the span count alone, without making the new supports. That is enough for the table
	// counts, and the fixture's value is put back further down.
	m_pDM->GetBridge()->m_nQtyJigan = 5;
	EXPECT_EQ(Shoe()->GetCoordinateTableCount(), 2);
	EXPECT_EQ(Shoe()->GetSupportsOfTable(0), 4);
	EXPECT_EQ(Shoe()->GetSupportsOfTable(1), 2);
	// A table index past the last one gives 0 supports, not a negative remainder.
	EXPECT_EQ(Shoe()->GetSupportsOfTable(2), 0);
	for (long r : {0L, -3L})
	{
		Opt().m_Shoe_TableSupportCount = r;
		EXPECT_EQ(Shoe()->GetCoordinateTableCount(), 0) << r;
	}
	Opt().m_Shoe_TableSupportCount = 4;
	// The number of supports per table takes part in a division, so it is set back to a positive
	// value first. With height and angle shown a support has 5 columns, 2 * 5 + 1 = 11. Without
	// these two it has 3, which gives 7.
	EXPECT_EQ(2 * Shoe()->GetColumnsPerSupport() + 1, 11);
	Opt().m_Shoe_bCoordZ = FALSE;
	Opt().m_Shoe_bAngle = FALSE;
	EXPECT_EQ(2 * Shoe()->GetColumnsPerSupport() + 1, 7);
	m_pDM->GetBridge()->m_nQtyJigan = velmo_test::kFixtureSpans;

	// The two centre options account for the whole of this value: with both turned off the
	// selection is 0.
	EXPECT_EQ(Shoe()->GetPlanDimSelection(), 0x3000);
	Opt().m_Shoe_bSpanCenter = FALSE;
	Opt().m_Shoe_bTotalCenter = FALSE;
	EXPECT_EQ(Shoe()->GetPlanDimSelection(), 0);

	// Several kinds share one row of the summary table: 0 and 4 are fixed, 2 and 3 move one way, 1
	// moves both ways. An unknown kind has no text and row -1, so it has no row to be counted in.
	const struct
	{
		long nKind;
		const char* szText;
		long nRow;
	} kinds[] = {{0, "고정단", 0}, {4, "고정단", 0}, {2, "일방향", 1}, {3, "일방향", 1}, {1, "양방향", 2}, {7, "", -1}, {-1, "", -1}};
	for (const auto& k : kinds)
	{
		EXPECT_EQ(CShoeLayoutPage::GetShoeKindText(k.nKind), k.szText) << k.nKind;
		EXPECT_EQ(CShoeLayoutPage::GetShoeKindRow(k.nKind), k.nRow) << k.nKind;
	}
}

TEST_F(SheetsB, BearingLayoutPagesRegisterTheirPartsAndTables)
{
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	// A girder has one support more than the bridge has spans, hence the <= in the inner loop: 4
	// girders with 4 supports make 16 bearings, 8 of 300 t and 8 of 500 t.
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
		{
			CShoe* pShoe = pBridge->GetGirder(g)->GetShoe(j);
			pShoe->SetTon(g < 2 ? 300 : 500);
			pShoe->SetH4(200);
			pShoe->SetH3(0);
			pShoe->SetH2(80);
			pShoe->SetSolePlate_T(30);
			pShoe->SetSolePlate_W(600);
		}
	pBridge->GetGirder(3)->GetShoe(2)->SetDir(7);
	// The 16 bearings give each capacity once, in rising order.
	const std::vector<long> caps = Shoe()->GetCapacities();
	ASSERT_EQ(caps, (std::vector<long>{300, 500}));

	const std::vector<CString> t1 = SheetTexts(*Draw(kShoeFamily, 1));
	for (long id : {100, 110, 120, 130, 131, 140, 141})
		EXPECT_NE(Moves(kShoeFamily, 1)->FindPart(id), nullptr) << id;
	EXPECT_EQ(Moves(kShoeFamily, 1)->FindPart(111), nullptr);
	EXPECT_EQ(CountText(t1, "300 톤"), 1);
	EXPECT_EQ(CountText(t1, "500 톤"), 1);
	EXPECT_EQ(CountText(t1, "계"), 3);          // the column heading and the two sum rows
	EXPECT_EQ(CountText(t1, "고정단"), 2);
	EXPECT_EQ(CountText(t1, "교량받침 좌표"), 1);
	// One heading for each of the four supports in the coordinate table.
	EXPECT_EQ(CountText(t1, "SHOE"), 4);
	EXPECT_EQ(CountText(t1, "Angle"), 4);
	// Girder 4 (500 t) at P2 has kind 7: 16 bearings, 15 counted; 7 of 500 t.
	EXPECT_EQ(CountText(t1, "8"), 1);
	EXPECT_EQ(CountText(t1, "7"), 1);

	Draw(kShoeFamily, 2);
	for (long id : {10, 11, 20, 21, 30, 31})
		EXPECT_NE(Moves(kShoeFamily, 2)->FindPart(id), nullptr) << id;
	// The height chain labels every height that is not zero (the mortar is 0 here).
	CDavaro chain;
	chain.SetScaleDim(10);
	// Drawn on a sheet of its own, so that the figures 200, 80 and 30 can be counted without the
	// other texts of page 2.
	Shoe()->DimBearingLevels(&chain, 0, 0);
	const std::vector<CString> t2 = SheetTexts(chain);
	for (const char* s : {"CON'C", "SHOE HEIGHT", "SOLE PLATE THK"})
		EXPECT_EQ(CountText(t2, s), 1) << s;
	EXPECT_EQ(CountText(t2, "MORTAR"), 0);
	EXPECT_EQ(CountText(t2, "0"), 0) << "no dimension of the missing mortar";
	for (const char* s : {"200", "80", "30"})
		EXPECT_EQ(CountText(t2, s), 1) << s;
	// The thickness of the bottom flange at the support comes from the fixture's girder and may be
	// 0. The expected count follows the value, by the same rule that leaves out the mortar.
	const double t = pBridge->GetGirder(0)->GetThickJewon(1, pBridge->GetGirder(0)->GetBxOnJijum(0), 0, 0, 0, 1, 1);
	EXPECT_EQ(CountText(t2, "BOTTOM FLG. THK"), t != 0 ? 1 : 0);
	for (const char* s : {"BASIC MORTAR 상면고", "SOLE PL 하단 EL", "(SHOE TOP EL)", "& SHOE 상단 EL", "SOLE PL", "SHOE"})
		EXPECT_EQ(CountText(t2, s), 1) << s;
}

TEST_F(SheetsB, TheBearingTablesAndLegendDoNotLieOverEachOther)
{
	// Two capacities make the summary table nine rows tall: it used to reach
	// down over the coordinate table below the plan, figures over figures.
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	for (long spans : {velmo_test::kFixtureSpans, 5L})
	{
		pBridge->m_nQtyJigan = spans;
		// GetShoe is checked for null here because the span count has been raised without making
		// further supports. The two end supports get 200 t and the others 300 t, which gives the
		// two capacities the test needs.
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
			for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
				if (CShoe* pShoe = pBridge->GetGirder(g)->GetShoe(j))
					pShoe->SetTon(j == 0 || j == pBridge->m_nQtyJigan ? 200 : 300);
		Draw(kShoeFamily, 1);
		std::vector<std::pair<long, CDRect>> parts;
		for (long id : {110L, 111L, 120L, 130L, 131L, 140L, 141L})
			if (const OUT_MOVE_PART* p = Moves(kShoeFamily, 1)->FindPart(id))
				parts.emplace_back(id, p->m_rtExt);
		// Which parts exist depends on the span count, so they are collected as found. The minimum
		// keeps the comparison of pairs from passing on an almost empty list.
		ASSERT_GE(parts.size(), 5u) << spans;
		// The ends of each side are sorted first, so the result does not depend on whether top or
		// bottom holds the larger value.
		const auto lo = [](double a, double b) { return std::min(a, b); };
		const auto hi = [](double a, double b) { return std::max(a, b); };
		for (size_t a = 0; a < parts.size(); ++a)
			for (size_t b = a + 1; b < parts.size(); ++b)
			{
				const CDRect& A = parts[a].second;
				const CDRect& B = parts[b].second;
				// The overlap is the smaller far end less the larger near end: 0..10 and 8..20
				// give 10 - 8 = 2, while 0..10 and 10..20 give 0. A negative value is a gap. Two
				// parts lie over each other when both directions are positive, so parts that share
				// an edge pass.
				const double ox = lo(hi(A.left, A.right), hi(B.left, B.right)) - hi(lo(A.left, A.right), lo(B.left, B.right));
				const double oy = lo(hi(A.top, A.bottom), hi(B.top, B.bottom)) - hi(lo(A.top, A.bottom), lo(B.top, B.bottom));
				EXPECT_FALSE(ox > 1e-6 && oy > 1e-6)
				    << spans << " spans: part " << parts[a].first << " over part " << parts[b].first;
			}
	}
	pBridge->m_nQtyJigan = velmo_test::kFixtureSpans;
}

TEST_F(SheetsB, TheBearingDetailMarksTheShoeTopBelowTheSolePlate)
{
	// Block 200, mortar 50, shoe 80, sole plate 30 (mm): the mortar's top
	// stands at 250, the shoe's top (the sole plate's underside) at 330.
	CShoe* pShoe = m_pDM->GetBridge()->GetGirder(0)->GetShoe(0);
	pShoe->SetH4(200);
	pShoe->SetH3(50);
	pShoe->SetH2(80);
	pShoe->SetSolePlate_T(30);
	pShoe->SetSolePlate_W(600);
	CDavaro chain;
	chain.SetScaleDim(10);
	Shoe()->DimBearingLevels(&chain, 0, 0);
	// The texts stand b above their level line, so the shoe's top is written at 330 + 10 = 340 and
	// the mortar's at 260. The level lines start at xr = 300 + 250 = 550, which is 250 beyond the
	// half width of the sole plate.
	const double b = 10, xr = 600 / 2 + 250;
	std::map<CString, double> textY;
	for (CDrawObject* p : chain.GetObjectList(ETT_TEXT))
		textY[static_cast<CObText*>(p)->m_sText] = static_cast<CObText*>(p)->m_Pos.y;
	ASSERT_EQ(textY.count("& SHOE 상단 EL"), 1u);
	EXPECT_NEAR(textY["& SHOE 상단 EL"], 330 + b, 1e-6);
	EXPECT_NEAR(textY["BASIC MORTAR 상면고"], 250 + b, 1e-6);
	// The level lines start at the bearing's right edge, one per level.
	std::vector<double> levels;
	for (CDrawObject* p : chain.GetObjectList(ETT_LINE))
	{
		const CObLine* pLine = static_cast<CObLine*>(p);
		if (std::abs(pLine->m_SttPoint.x - xr) < 1e-6 && std::abs(pLine->m_SttPoint.y - pLine->m_EndPoint.y) < 1e-6)
			levels.push_back(pLine->m_SttPoint.y);
	}
	// Compares the whole list, so a third level at 360, the top of the sole plate, would fail, as
	// would a change in the order from the bottom up.
	EXPECT_EQ(levels, (std::vector<double>{250, 330}));
}

// The labels "SOLE PL" and "SHOE" hang on leaders that end past the level
// marks' lines: no text of the bearing detail stands on another, whatever
// the heights of its layers.
TEST_F(SheetsB, TheBearingDetailsLabelsStandClearOfItsLevelMarks)
{
	CShoe* pShoe = m_pDM->GetBridge()->GetGirder(0)->GetShoe(0);
	pShoe->SetSolePlate_W(600);
	// Block, mortar, shoe and sole plate heights. The sets include one without mortar and one
	// whose shoe is only as high as its sole plate, where the labels have the least room.
	const double kLayers[][4] = {{200, 50, 80, 30}, {300, 50, 150, 40}, {200, 0, 120, 25}, {250, 80, 60, 60}};
	for (const auto& h : kLayers)
	{
		pShoe->SetH4(h[0]);
		pShoe->SetH3(h[1]);
		pShoe->SetH2(h[2]);
		pShoe->SetSolePlate_T(h[3]);
		CDavaro chain;
		chain.SetScaleDim(10);
		Shoe()->DimBearingLevels(&chain, 0, 0);
		struct Box
		{
			CString sText;
			double x0, y0, x1, y1;
		};
		std::vector<Box> boxes;
		for (CDrawObject* p : chain.GetObjectList(ETT_TEXT))
		{
			CDPoint q[4];
			static_cast<CObText*>(p)->GetBox(q);
			// Starts from one corner and grows over all four, because the corners of a turned text
			// do not come in a fixed order of left, right, top and bottom.
			Box b{static_cast<CObText*>(p)->m_sText, q[0].x, q[0].y, q[0].x, q[0].y};
			for (const CDPoint& c : q)
			{
				b.x0 = std::min(b.x0, c.x);
				b.y0 = std::min(b.y0, c.y);
				b.x1 = std::max(b.x1, c.x);
				b.y1 = std::max(b.y1, c.y);
			}
			boxes.push_back(b);
		}
		// Without enough texts the pairs below would prove nothing.
		ASSERT_GE(boxes.size(), 8u);
		for (size_t i = 0; i < boxes.size(); ++i)
			for (size_t j = i + 1; j < boxes.size(); ++j)
			{
				const Box& a = boxes[i];
				const Box& b = boxes[j];
				const bool bOver = std::min(a.x1, b.x1) > std::max(a.x0, b.x0) + 1e-6 &&
				                   std::min(a.y1, b.y1) > std::max(a.y0, b.y0) + 1e-6;
				EXPECT_FALSE(bOver) << h[2] << ": \"" << (LPCTSTR)a.sText << "\" on \"" << (LPCTSTR)b.sText << "\"";
			}
	}
}

TEST_F(SheetsB, BearingPartsKeepTheUsersMoveAndPageTwoStandsAlone)
{
	// Page 2 first, on a fresh sheet: placed by the border, not by page 1's extent.
	CDavaro* pDom = Draw(kShoeFamily, 2);
	ASSERT_NE(pDom, nullptr);
	// The right edge still at 0 shows that page 1 has not been drawn, so page 2 cannot have taken
	// its place from there.
	EXPECT_EQ(Shoe()->m_rectDogak.right, 0.0);
	const OUT_MOVE_PART* pTables = Moves(kShoeFamily, 2)->FindPart(10);
	ASSERT_NE(pTables, nullptr);
	m_pStd->m_nCurPage = PageOf(kShoeFamily, 2);
	const CDRect R = m_pStd->GetDogak()->GetRectDraw(100.0);
	EXPECT_NEAR((pTables->m_rtExt.left + pTables->m_rtExt.right) / 2, (R.left + R.right) / 2, 1.0);

	Draw(kShoeFamily, 1);
	// The rectangle is copied, not the pointer to the part, because the next Draw registers the
	// page's parts again.
	const CDRect before = Moves(kShoeFamily, 1)->FindPart(130)->m_rtExt;
	// The move is kept under the part's id and must outlast the redraw, which shifts the part's
	// extent by exactly this amount.
	Moves(kShoeFamily, 1)->SetPoint(130, CDPoint(1000, -2000));
	Draw(kShoeFamily, 1);
	const CDRect after = Moves(kShoeFamily, 1)->FindPart(130)->m_rtExt;
	EXPECT_NEAR(after.left - before.left, 1000, 1e-6);
	EXPECT_NEAR(after.top - before.top, -2000, 1e-6);
}

TEST_F(SheetsB, SummaryPagesFollowTheDivision)
{
	ASSERT_NE(Summary(), nullptr);
	Opt().m_Summary_DivDom = 3;
	// Division 3 puts a whole girder on a page: four girders, four pages, and page k shows girder
	// k - 1 as its first page.
	EXPECT_EQ(Summary()->CalcPageCount(), 4);
	for (long k = 1; k <= 4; ++k)
	{
		CString s;
		s.Format("단 면 요 약 도 (%d/4)", (int)k);
		EXPECT_EQ(TitleOf(kSummaryFamily, k), s);
		long g = -1, a = -1;
		ASSERT_TRUE(Summary()->GetGirderOfPage(k, g, a));
		EXPECT_EQ(g, k - 1);
		EXPECT_EQ(a, 1);
	}
	Opt().m_Summary_DivDom = 0;
	Opt().m_Summary_UnitCount = 2;
	// Division 0 goes by spans. Two spans per page split the 3 spans into 2 pages, and four
	// girders make 8.
	EXPECT_EQ(Summary()->CalcPageCount(), 8);
	CPlateGirderApp* pGir = m_pDM->GetBridge()->GetGirder(1);
	CPlateBxFinder finder(pGir);
	EXPECT_EQ(Summary()->GetPageSttBx(1, 1), finder.GetBxFirst(BX_STT_GIRDER));
	// The two pages meet at support 2: the first covers spans 1 and 2, the second the remaining
	// span up to the girder's end.
	EXPECT_EQ(Summary()->GetPageEndBx(1, 1), pGir->GetBxOnJijum(2));
	EXPECT_EQ(Summary()->GetPageSttBx(2, 1), pGir->GetBxOnJijum(2));
	EXPECT_EQ(Summary()->GetPageEndBx(2, 1), finder.GetBxLast(BX_END_GIRDER));
	Opt().m_Summary_UnitCount = 1;
	EXPECT_EQ(Summary()->CalcPageCount(), 12);
	long g = -1, a = -1;
	// With 3 pages per girder, pages 1 to 3 belong to girder 0, so page 4 is the first page of
	// girder 1. Page 13 lies past the 12 pages and is refused.
	ASSERT_TRUE(Summary()->GetGirderOfPage(4, g, a));
	EXPECT_EQ(g, 1);
	EXPECT_EQ(a, 1);
	EXPECT_FALSE(Summary()->GetGirderOfPage(13, g, a));
	// A zero unit count is repaired in the options before it divides.
	Opt().m_Summary_UnitCount = 0;
	EXPECT_EQ(Summary()->CalcPageCount(), 12);
	EXPECT_EQ(Opt().m_Summary_UnitCount, 1);
	// A division the options do not offer pages like the whole girder.
	Opt().m_Summary_DivDom = 7;
	EXPECT_EQ(Summary()->CalcPageCount(), 4);
	// The scale is the option's, kept as the page's.
	Opt().m_Summary_Scale = 250;
	EXPECT_EQ(ScaleOf(kSummaryFamily, 1), 250.0);
}

// Divided by field splices or by cross beams, the pages of a girder cover it
// whole: the first field segment (girder start to the first splice) and the
// last bay between cross beams each have their page, and the pages meet.
TEST_F(SheetsB, SummaryPagesBySplicesOrCrossBeamsCoverTheWholeGirder)
{
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	const long N = pBridge->GetGirdersu();
	for (long g = 0; g < N; ++g)
	{
		pBridge->GetGirder(g)->MakeSplice(2);
		pBridge->GetGirder(g)->SetLKPOS(LK_SPLICE);
	}
	CPlateGirderApp* pGir = pBridge->GetGirder(1);
	ASSERT_EQ(pGir->GetQtySplice(2), 2);
	const long nCross = pGir->GetQtyCrossBeamVBracing();
	// Seven cross beams enclose six bays. The page counts for division 2 below are worked out from
	// this number.
	ASSERT_EQ(nCross, 7);
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = finder.GetBxLast(BX_END_GIRDER);
	// Two splices make 3 segments, so one per page gives 3 pages and two per page gives 2. Six
	// bays in twos give 3 pages; in fours they give 2, the last with the 2 bays left over. An
	// entry lists one edge more than it has pages, since neighbouring pages share an edge.
	const struct
	{
		long nDiv, K, nPages;
		std::vector<CPlateBasicIndex*> edges;  // where the pages of girder 2 begin and end
	} cases[] = {
	    {1, 1, 3, {pStt, pGir->GetBxBySpliceNoCenter(0), pGir->GetBxBySpliceNoCenter(1), pEnd}},
	    {1, 2, 2, {pStt, pGir->GetBxBySpliceNoCenter(1), pEnd}},
	    {2, 2, 3, {pGir->GetBxByCrossNo(0), pGir->GetBxByCrossNo(2), pGir->GetBxByCrossNo(4), pGir->GetBxByCrossNo(6)}},
	    {2, 4, 2, {pGir->GetBxByCrossNo(0), pGir->GetBxByCrossNo(4), pGir->GetBxByCrossNo(6)}},
	};
	for (const auto& c : cases)
	{
		Opt().m_Summary_DivDom = c.nDiv;
		Opt().m_Summary_UnitCount = c.K;
		EXPECT_EQ(Summary()->CalcPageCount(), c.nPages * N) << c.nDiv << " " << c.K;
		for (long a = 1; a <= c.nPages; ++a)
		{
			// Page a runs from edge a - 1 to edge a. Comparing both ends with one shared list
			// shows that the pages leave no gap between them.
			EXPECT_EQ(Summary()->GetPageSttBx(a, 1), c.edges[a - 1]) << c.nDiv << " " << c.K << " page " << a;
			EXPECT_EQ(Summary()->GetPageEndBx(a, 1), c.edges[a]) << c.nDiv << " " << c.K << " page " << a;
		}
	}
	// Every page of the last girder, whose cross beams are recorded on its
	// left neighbour, has a stretch and draws both views.
	for (const long nDiv : {1L, 2L})
	{
		Opt().m_Summary_DivDom = nDiv;
		Opt().m_Summary_UnitCount = 2;
		// The pages are drawn by their number in the whole set, so the set has to be recounted
		// after the division changes.
		Mng()->RecountPages();
		const long G = Summary()->GetPagesPerGirder();
		for (long a = 1; a <= G; ++a)
		{
			EXPECT_NE(Summary()->GetPageSttBx(a, N - 1), nullptr) << nDiv << " page " << a;
			EXPECT_NE(Summary()->GetPageEndBx(a, N - 1), nullptr) << nDiv << " page " << a;
			// Pages are numbered girder by girder: with 3 pages each, those of the fourth girder
			// are 10 to 12.
			const long k = G * (N - 1) + a;
			Draw(kSummaryFamily, k);
			EXPECT_NE(Moves(kSummaryFamily, k)->FindPart(10), nullptr) << nDiv << " page " << a;
			EXPECT_NE(Moves(kSummaryFamily, k)->FindPart(20), nullptr) << nDiv << " page " << a;
		}
	}
	// A girder without splices is one field segment: one page.
	for (long g = 0; g < N; ++g)
		pBridge->GetGirder(g)->MakeSplice(0);
	Opt().m_Summary_DivDom = 1;
	Opt().m_Summary_UnitCount = 1;
	EXPECT_EQ(Summary()->CalcPageCount(), N);
	EXPECT_EQ(Summary()->GetPageSttBx(1, 1), pStt);
	EXPECT_EQ(Summary()->GetPageEndBx(1, 1), pEnd);
}

TEST_F(SheetsB, SummaryDiagramsSitAboveThePageOriginWithOneShift)
{
	Opt().m_Summary_DivDom = 3;
	Mng()->RecountPages();
	// Page 2 is the only page of girder 1 under this division, which is why the calls below ask
	// for page 1 of girder 1.
	Draw(kSummaryFamily, 2);
	const OUT_MOVE_PART* p10 = Moves(kSummaryFamily, 2)->FindPart(10);
	const OUT_MOVE_PART* p20 = Moves(kSummaryFamily, 2)->FindPart(20);
	ASSERT_NE(p10, nullptr);
	ASSERT_NE(p20, nullptr);
	// The same drawings made alone, unshifted.
	CDavaro* pPage = m_pStd->GetDavaro(PageOf(kSummaryFamily, 2));
	CPlateBasicIndex* pStt = Summary()->GetPageSttBx(1, 1);
	CPlateBasicIndex* pEnd = Summary()->GetPageEndBx(1, 1);
	CDavaro m(pPage), sum(pPage);
	// Uses the same stretch, moment size and scale as the page, so the extents differ from the
	// registered ones by the shift alone.
	Summary()->DrawMomentDiagram(&m, 1, Opt().m_Summary_MomentSize, 150, pStt, pEnd);
	Summary()->DrawSectionSummary(&sum, 1, Opt().m_Summary_MomentSize, 150, pStt, pEnd);
	m.SetCalcExtRect();
	sum.SetCalcExtRect();
	const double s = 150;
	// The shifts are paper lengths times the scale: 400 * 150 = 60,000 for the moment diagram and
	// 200 * 150 = 30,000 for the section summary.
	EXPECT_NEAR(p10->m_rtExt.top - m.GetExtRect().top, 400 * s, 1e-3);
	EXPECT_NEAR(p20->m_rtExt.top - sum.GetExtRect().top, 200 * s, 1e-3);
	// Compares the two sideways shifts with each other, so the diagrams have to stay in line
	// whatever that shift is.
	EXPECT_NEAR(p10->m_rtExt.left - m.GetExtRect().left, p20->m_rtExt.left - sum.GetExtRect().left, 1e-3);
}

TEST(SummarySheet, ABridgeWithoutGirdersHasNoPageAndDrawsNothing)
{
	// Built without the fixture, so the bridge has no girders. The data manager is declared first
	// because the drawing set refers to it until it is destroyed.
	CDataManage dm;
	CVelmoDrawStd std(&dm);
	std.m_pBridge = dm.GetBridge();
	std.GetPageManage()->InitPage();
	CSummaryPage* pPage = dynamic_cast<CSummaryPage*>(std.GetPageManage()->GetPage(kSummaryFamily));
	ASSERT_NE(pPage, nullptr);
	for (long nDiv : {0L, 1L, 2L, 3L, 7L})
	{
		std.m_Options.m_Summary_DivDom = nDiv;
		EXPECT_EQ(pPage->CalcPageCount(), 0) << nDiv;
	}
	// The sheet has no page of its own here, so the current page is set by hand and the sheet is
	// called directly. It has to return without reading a girder.
	std.m_nCurPage = pPage->GetSttPage() + 1;
	pPage->DrawCurrentPage();
	EXPECT_EQ(std.GetDavaro(std.m_nCurPage)->GetEttCount(), 0);
}

TEST_F(SheetsB, EveryPageOfTheThreeSheetsWritesADxfThatPassesTheAudit)
{
	velmo_test::ScratchDir dir("plan-shoe-summary");
	Opt().m_Summary_DivDom = 3;
	// Brings the start pages in line with the new division before PageOf collects the page numbers
	// below.
	Mng()->RecountPages();
	std::vector<long> pages;
	for (long f : {kSummaryFamily, kShoeFamily, kPlanFamily})
		for (long a = 1; a <= Family(f)->GetPage(); ++a)
			pages.push_back(PageOf(f, a));
	ASSERT_EQ(pages.size(), 4u + 2u + 1u);
	CStringArray failed;
	EXPECT_EQ(m_pStd->OutputPages(pages, dir.Path().c_str(), DRAW_OUT_DXF, failed), (long)pages.size());
	long nFiles = 0;
	for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
	{
		// The audit can leave a script beside the drawing, which must not be counted as a page.
		if (e.path().extension() != ".dxf")
			continue;
		++nFiles;
		const EzdxfAuditResult a = RunEzdxfAudit(e.path());
		// Where the audit cannot be run, the test still checks that every page was written.
		if (a.bAvailable)
		{
			EXPECT_TRUE(a.Clean()) << e.path() << "\n" << a.sOutput;
		}
		std::filesystem::remove(e.path().parent_path() / (e.path().stem().string() + "_audit.py"));
	}
	EXPECT_EQ(nFiles, (long)pages.size());
}

TEST_F(SheetsB, TheSlabOutlineLiesWithinTheWholePlanAtEveryScaleTheSearchTries)
{
	// The scale search passes over a scale at which the outline alone does
	// not fit: the outline must be part of the plan's extent at that scale,
	// and the page must be the one the plain search draws.
	CDavaro* pPage = Draw(kPlanFamily, 1);
	ASSERT_NE(pPage, nullptr);
	long nOutlines = 0;
	for (double d : {100.0, 120.0, 150.0, 200.0, 250.0, 300.0, 500.0})
	{
		const CDRect rb = Plan()->SlabOutlineExtent(pPage, d);
		if (rb.Width() <= 0)
			continue;
		++nOutlines;
		CDavaro whole(pPage);
		whole.SetScaleDim(d);
		Plan()->DrawGeneralPlan(&whole, 0);
		whole.SetCalcExtRect();
		const CDRect r = whole.GetExtRect();
		EXPECT_LE(r.left, rb.left) << d;
		EXPECT_GE(r.right, rb.right) << d;
		EXPECT_LE(r.top, rb.top) << d;
		EXPECT_GE(r.bottom, rb.bottom) << d;
	}
	// A scale without an outline is skipped above. This count makes sure that none of the seven
	// was.
	EXPECT_EQ(nOutlines, 7);

	// Read while the page still stands as drawn with the trials kept, so this is the fitted scale
	// to compare with the plain search.
	const double sKept = ScaleOf(kPlanFamily, 1);
	const long nKept = (long)Draw(kPlanFamily, 1)->GetEttCount();
	SheetFit::SetTrialsKept(false);
	const long nPlain = (long)Draw(kPlanFamily, 1)->GetEttCount();
	const double sPlain = ScaleOf(kPlanFamily, 1);
	// The setting belongs to SheetFit itself, not to this fixture, so it is turned on again before
	// the comparisons and does not carry over to later tests.
	SheetFit::SetTrialsKept(true);
	EXPECT_EQ(sKept, sPlain);
	EXPECT_EQ(nKept, nPlain);
}
