// The slab general sheet's parts: the variation table, the key plan,
// section C-C, the longitudinal section, the guard wall and notch details,
// each as the page registers it and written as DXF.
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/deck/SlabGeneralPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"

#include <Drovan/DrawPageMng.h>
#include <Trasso/LineInfo.h>
#include <Trasso/Slop.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Davaro/GridDavaro.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace deck_general_parts
{
class SlabGeneralParts : public ::testing::Test
{
protected:
	std::unique_ptr<CDataManage> m_pDM;
	std::unique_ptr<CVelmoDrawStd> m_pStd;
	CSlabGeneralPage* m_pSheet = nullptr;

	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		velmo_test::BuildBridge(*m_pDM);
		m_pStd = std::make_unique<CVelmoDrawStd>(m_pDM.get());
		m_pStd->m_pBridge = m_pDM->GetBridge();
		m_pStd->GetPageManage()->InitPage();
		for (long i = 0; i < 32 && m_pSheet == nullptr; ++i)
		{
			CDrawPage* p = Mng()->GetPage(i);
			if (p == nullptr)
				break;
			m_pSheet = dynamic_cast<CSlabGeneralPage*>(p);
		}
		ASSERT_NE(m_pSheet, nullptr);
	}
	CDrawPageMng* Mng() { return m_pStd->GetPageManage(); }
	CSheetOptions& Opt() { return m_pStd->m_Options; }
	CDararIzidurApp* Bridge() { return m_pDM->GetBridge(); }
	long PageOf(long a) { return m_pSheet->GetSttPage() + a; }
	// Draws page a afresh and returns the ids it registered.
	std::set<long> DrawIds(long a)
	{
		Mng()->RecountPages();
		m_pStd->GetMovePoint(PageOf(a))->ClearParts();
		EXPECT_TRUE(Mng()->DrawPage(PageOf(a))) << a << " " << (LPCTSTR)Mng()->GetLastFailure();
		std::set<long> ids;
		for (const OUT_MOVE_PART& part : m_pStd->GetMovePoint(PageOf(a))->GetParts())
			ids.insert(part.m_nID);
		return ids;
	}
	// Sets the page state a part reads, as the page does before drawing.
	void Prepare(long nPage)
	{
		Mng()->RecountPages();
		m_pStd->m_nCurPage = PageOf(nPage);
		m_pSheet->m_nG = CDeckSheetFrame::GirderOfPage(Bridge()->GetGirdersu());
		m_pSheet->m_pBxStt = m_pSheet->GetBxSttPage(nPage, m_pSheet->m_nG, TRUE);
		m_pSheet->m_pBxEnd = m_pSheet->GetBxEndPage(nPage, m_pSheet->m_nG, TRUE);
	}
	static std::vector<CObLine*> Lines(CDavaro& dom)
	{
		std::vector<CObLine*> out;
		for (CDrawObject* o : dom.GetObjectList(ETT_LINE))
			out.push_back(static_cast<CObLine*>(o));
		return out;
	}
};

// ---------------------------------------------------------------- variation table
TEST_F(SlabGeneralParts, TheVariationTableListsSupportsOrEveryCrossBeam)
{
	Opt().m_nSlabGenDimTableType = 0;
	Mng()->RecountPages();
	const long nDetails = m_pSheet->GetPage();
	// The three-span bridge: both abutments and both piers.
	EXPECT_EQ(m_pSheet->GetDimTableRows(nDetails).size(), 4u);
	Opt().m_nSlabGenDimTableType = 1;
	const size_t nAll = m_pSheet->GetDimTableRows(nDetails).size();
	EXPECT_GT(nAll, 4u);

	m_pSheet->m_nCountV = 2;
	m_pSheet->m_nCountH = 1;
	struct CASE
	{
		BOOL bSlopes;
		long nColumns;
		long nFirstValue;
	};
	for (const CASE& c : {CASE{TRUE, 6, 3}, CASE{FALSE, 4, 1}})
	{
		Opt().m_bSlabGenDimTablePyungubae = c.bSlopes;
		CDavaro dom;
		dom.SetScaleDim(100);
		CGridDavaroEx grid(&dom);
		grid.SetScaleDim(100);
		m_pSheet->MakeDimTableLayout(&grid, nDetails);
		m_pSheet->MakeDimTableData(&grid, nDetails);
		ASSERT_EQ(grid.GetColumnCount(), c.nColumns);
		ASSERT_EQ(grid.GetRowCount(), (long)nAll + 1);
		EXPECT_EQ(grid.GetTextMatrix(0, 0), "STATION");
		EXPECT_EQ(grid.GetTextMatrix(0, c.nFirstValue), "V1");
		EXPECT_EQ(grid.GetTextMatrix(0, c.nColumns - 1), "H1");
		if (c.bSlopes)
		{
			EXPECT_EQ(grid.GetTextMatrix(0, 1), "좌측편경사");
		}
		// Sizes at the table's scale: 25 mm first column, 20 mm the others, rows 8 mm.
		EXPECT_NEAR(grid.GetColumnWidth(0), 2500, 1e-6);
		EXPECT_NEAR(grid.GetColumnWidth(1), 2000, 1e-6);
		EXPECT_NEAR(grid.GetRowHeight(1), 800, 1e-6);
		// The row holds more values than the two V and one H columns: only
		// the columns are filled, with the first values in order.
		CPlateBasicIndex* pFirst = m_pSheet->GetDimTableRows(nDetails).front();
		const std::vector<double> values = m_pSheet->GetDimTableValues(pFirst);
		ASSERT_GT(values.size(), 3u);
		CString s;
		s.Format("%.1f", values[0]);
		EXPECT_EQ(grid.GetTextMatrix(1, c.nFirstValue), s);
		s.Format("%.1f", values[2]);
		EXPECT_EQ(grid.GetTextMatrix(1, c.nFirstValue + 2), s);
		CGlobarOption* pGlo = CDataManage::GetGlobalOption();
		const BOOL bMetre = pGlo && pGlo->GetDesignUnitTonfMeter() != 0;
		s.Format("%.1f", bMetre ? pFirst->GetStation() / 1000.0 : pFirst->GetStation());
		EXPECT_EQ(grid.GetTextMatrix(1, 0), s);
	}
}

TEST_F(SlabGeneralParts, TheVariationTableWritesStationsInMetresOrMillimetresAndLeavesMissingValuesBlank)
{
	Mng()->RecountPages();
	const long nDetails = m_pSheet->GetPage();
	CGlobarOption* pGlo = CDataManage::GetGlobalOption();
	ASSERT_NE(pGlo, nullptr);
	const long nUnitWas = pGlo->GetDesignUnitTonfMeter();
	{
		pGlo->SetDesignUnitTonfMeter(0);
		CDavaro dom;
		CGridDavaroEx grid(&dom);
		m_pSheet->MakeDimTableLayout(&grid, nDetails);
		m_pSheet->MakeDimTableData(&grid, nDetails);
		CString s;
		s.Format("%.1f", m_pSheet->GetDimTableRows(nDetails).front()->GetStation());
		EXPECT_EQ(grid.GetTextMatrix(1, 0), s);
	}
	pGlo->SetDesignUnitTonfMeter(1);
	m_pSheet->m_nCountV = 40;  // more columns than any row has values
	m_pSheet->m_nCountH = 0;
	Opt().m_bSlabGenDimTablePyungubae = FALSE;
	CDavaro dom;
	CGridDavaroEx grid(&dom);
	m_pSheet->MakeDimTableLayout(&grid, nDetails);
	m_pSheet->MakeDimTableData(&grid, nDetails);
	CPlateBasicIndex* pFirst = m_pSheet->GetDimTableRows(nDetails).front();
	CString s;
	s.Format("%.1f", pFirst->GetStation() / 1000.0);
	EXPECT_EQ(grid.GetTextMatrix(1, 0), s);
	const size_t n = m_pSheet->GetDimTableValues(pFirst).size();
	ASSERT_LT(n, 40u);
	EXPECT_FALSE(grid.GetTextMatrix(1, (long)n).IsEmpty());
	EXPECT_TRUE(grid.GetTextMatrix(1, (long)n + 1).IsEmpty());
	pGlo->SetDesignUnitTonfMeter(nUnitWas);
}

// A numbered dimension of the cross-section details means one place at every
// cross beam: the details number the thicknesses at every girder's haunch
// feet (a support without slab-end thickening as well) and the distances
// towards the next girder, and the variation table's row at the same cross
// beam holds a value for each of those numbers in the same order, the
// thicknesses as deep as the detail dimensions them.
TEST_F(SlabGeneralParts, EveryNumberedDetailDimensionHasItsValueInTheVariationTable)
{
	Mng()->RecountPages();
	const long nDetails = m_pSheet->GetPage();
	Prepare(nDetails);
	const long N = Bridge()->GetGirdersu();
	ASSERT_GE(N, 2);
	ASSERT_GE(Bridge()->m_nQtyJigan, 2);
	CPlateGirderApp* pG0 = Bridge()->GetGirder(0);
	CPlateGirderApp* pCen = Bridge()->GetGirder(Bridge()->GetNumberGirderNearestToCenterLine());
	ASSERT_GT(Bridge()->GetThickPave(), 0.0);
	struct CASE
	{
		const char* szWhat;
		CPlateBasicIndex* pBx;
	};
	for (const CASE& c : {CASE{"slab end support", pG0->GetBxOnJijum(0)}, CASE{"pier", pG0->GetBxOnJijum(1)}})
	{
		ASSERT_NE(c.pBx, nullptr) << c.szWhat;
		CDavaro dom;
		dom.SetScaleDim(50);
		m_pSheet->DimDanmyunDetail(&dom, c.pBx);
		long nV = 0, nH = 0;
		std::map<long, double> xOfV;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const CObText* pText = static_cast<CObText*>(p);
			const CString& t = pText->m_sText;
			if (t.GetLength() > 1 && t[0] == 'V' && isdigit((unsigned char)t[1]))
			{
				++nV;
				xOfV[atol((LPCTSTR)t + 1)] = pText->m_Pos.x;
			}
			nH += t.GetLength() > 1 && t[0] == 'H' && isdigit((unsigned char)t[1]);
		}
		EXPECT_EQ(nV, m_pSheet->m_nCountV) << c.szWhat;
		EXPECT_EQ(nH, m_pSheet->m_nCountH) << c.szWhat;
		// Both haunch feet of every girder, on a turnover-girder bridge also
		// the middle of its inner haunch points, numbered from left to right.
		EXPECT_EQ(nV, (Bridge()->IsTUGir() ? 3 : 2) * N) << c.szWhat;
		for (long k = 2; k <= nV; ++k)
			EXPECT_LT(xOfV[k - 1], xOfV[k]) << c.szWhat << " V" << k;
		EXPECT_GE(nH, N - 1) << c.szWhat;
		CPlateBasicIndex* pC = c.pBx->GetBxMatchByCrossBeam(pCen, TRUE);
		ASSERT_NE(pC, nullptr) << c.szWhat;
		const std::vector<double> values = m_pSheet->GetDimTableValues(pC);
		ASSERT_EQ((long)values.size(), nV + nH) << c.szWhat;
		// V1, the concrete depth at girder 0's left haunch foot, is the
		// length of a dimension of the detail; with the pavement it is not.
		bool bDepth = false, bWithPave = false;
		for (CObLine* l : Lines(dom))
		{
			const double len = std::fabs(l->m_EndPoint.y - l->m_SttPoint.y);
			if (std::fabs(l->m_EndPoint.x - l->m_SttPoint.x) > 1e-6)
				continue;
			bDepth = bDepth || std::fabs(len - values[0]) < 1e-3;
			bWithPave = bWithPave || std::fabs(len - values[0] - Bridge()->GetThickPave()) < 1e-3;
		}
		EXPECT_TRUE(bDepth) << c.szWhat;
		EXPECT_FALSE(bWithPave) << c.szWhat;
	}
}

// Between two girders the detail numbers two distances, haunch foot to
// haunch foot and between the haunch slopes: they stand on rows of their
// own, so that every number can be read, the shorter one nearer the slab.
TEST_F(SlabGeneralParts, TheNumberedDistancesBetweenGirdersCanEachBeRead)
{
	Mng()->RecountPages();
	Prepare(m_pSheet->GetPage());
	CPlateGirderApp* pG0 = Bridge()->GetGirder(0);
	CPlateBxFinder finder(pG0);
	CPlateBasicIndex* pCross = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	pCross = pCross ? finder.GetBxNext() : nullptr;
	for (CPlateBasicIndex* pBx : {pG0->GetBxOnJijum(0), pCross, pG0->GetBxOnJijum(1)})
	{
		ASSERT_NE(pBx, nullptr);
		SCOPED_TRACE(pBx->GetStation());
		CDavaro dom;
		dom.SetScaleDim(50);
		m_pSheet->DimDanmyunDetail(&dom, pBx);
		struct BOX
		{
			CString sText;
			double x0, y0, x1, y1;
		};
		std::vector<BOX> boxes;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		{
			const CObText* pText = static_cast<CObText*>(p);
			if (pText->m_sText.GetLength() < 2 || pText->m_sText[0] != 'H')
				continue;
			CDPoint c[4];
			pText->GetBox(c);
			BOX b{pText->m_sText, 1e300, 1e300, -1e300, -1e300};
			for (const CDPoint& q : c)
			{
				b.x0 = std::min(b.x0, q.x);
				b.y0 = std::min(b.y0, q.y);
				b.x1 = std::max(b.x1, q.x);
				b.y1 = std::max(b.y1, q.y);
			}
			boxes.push_back(b);
		}
		ASSERT_EQ((long)boxes.size(), m_pSheet->m_nCountH);
		ASSERT_GE(boxes.size(), 2u);
		for (size_t i = 0; i < boxes.size(); ++i)
			for (size_t j = i + 1; j < boxes.size(); ++j)
			{
				const BOX &a = boxes[i], &b = boxes[j];
				const bool bOverlap = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
				EXPECT_FALSE(bOverlap) << (LPCTSTR)a.sText << " and " << (LPCTSTR)b.sText;
			}
	}
}

// ---------------------------------------------------------------- plan page parts
TEST_F(SlabGeneralParts, APlanPageRegistersKeyPlanSectionCCAndTheLongitudinalSection)
{
	const std::set<long> ids = DrawIds(1);
	for (long id : {20L, 21L, 60L, 61L, 120L, 121L})
		EXPECT_TRUE(ids.count(id)) << id;
	// The longitudinal section hangs under the plan.
	const OUT_MOVE_PART* pPlan = m_pStd->GetMovePoint(PageOf(1))->FindPart(10);
	const OUT_MOVE_PART* pJong = m_pStd->GetMovePoint(PageOf(1))->FindPart(20);
	ASSERT_TRUE(pPlan && pJong);
	EXPECT_LT(pJong->m_rtExt.bottom, pPlan->m_rtExt.top);
	// Switched off, none of them.
	Opt().m_bSlabGenKeyPlan = Opt().m_bSlabGenSectionCC = Opt().m_bSlabGenJongView = FALSE;
	const std::set<long> none = DrawIds(1);
	for (long id : {20L, 60L, 120L})
		EXPECT_FALSE(none.count(id)) << id;
}

TEST_F(SlabGeneralParts, TheKeyPlanStandsUprightWhenAsked)
{
	Prepare(1);
	auto extentOf = [&](BOOL bRover) {
		Opt().m_bSlabGenKeyPlanRover = bRover;
		CDavaro dom;
		dom.SetScaleDim(100);
		m_pSheet->DrawKeyPlan(&dom, 1, 0, 0);
		return CDeckSheetFrame::Extent(&dom);
	};
	const CDRect flat = extentOf(FALSE), upright = extentOf(TRUE);
	EXPECT_GT(flat.Width(), flat.bottom - flat.top);
	EXPECT_GT(upright.bottom - upright.top, upright.Width());
	// Equal horizontal and vertical scales: no stretch (the same extent drawn twice).
	EXPECT_NEAR(extentOf(FALSE).Width(), flat.Width(), 1e-6);
	// A vertical scale half the horizontal one doubles the across-bridge size.
	Opt().m_dSlabGenKeyScaleVer = 400;
	const CDRect tall = extentOf(FALSE);
	EXPECT_GT(tall.bottom - tall.top, 1.5 * (flat.bottom - flat.top));
}

// "치수선 표현" (off by default) adds the span row to the key plan; the
// overall length stands either way.  The fixture's spans are 30, 40 and
// 30 m between girder ends 100,400 apart.
TEST_F(SlabGeneralParts, TheKeyPlanDimensionSwitchAddsTheSpanRow)
{
	Prepare(1);
	auto textsOf = [&](BOOL bKeyDim) {
		Opt().m_bSlabGenKeyDimension = bKeyDim;
		CDavaro dom;
		dom.SetScaleDim(100);
		m_pSheet->DrawKeyPlan(&dom, 1, 0, 0);
		std::multiset<std::string> texts;
		for (CDrawObject* o : dom.GetObjectList(ETT_TEXT))
			texts.insert((LPCTSTR) static_cast<CObText*>(o)->m_sText);
		for (CDrawObject* o : dom.GetObjectList(ETT_DIMENSION))
			for (const CString& t : static_cast<CObDimension*>(o)->m_sText)
				if (!t.IsEmpty())
					texts.insert((LPCTSTR)t);
		return texts;
	};
	using namespace velmo_test;
	const std::string sTotal = (LPCTSTR)CProgramSettingMng::Comma(kFixtureGirderEnd - kFixtureGirderStt);
	const std::string sMiddle = (LPCTSTR)CProgramSettingMng::Comma(kFixtureSupportSta[2] - kFixtureSupportSta[1]);
	const std::multiset<std::string> off = textsOf(FALSE), on = textsOf(TRUE);
	EXPECT_EQ(off.count(sTotal), 1u);
	EXPECT_EQ(off.count(sMiddle), 0u);
	EXPECT_EQ(on.count(sTotal), 1u);
	EXPECT_EQ(on.count(sMiddle), 1u) << "the middle span's length";
}

TEST_F(SlabGeneralParts, EveryPageHatchesItsOwnStretchOfTheKeyPlan)
{
	// By spans: page 2 starts and ends at piers, with no slab end in its range.
	std::vector<CDavaroExtent> hatched;
	for (long nPage = 1; nPage <= 3; ++nPage)
	{
		Prepare(nPage);
		CDavaro dom;
		dom.SetScaleDim(100);
		m_pSheet->DrawKeyPlan(&dom, nPage, 0, 0);
		CDavaroExtent e;
		for (CDrawObject* o : dom.GetObjectList(ETT_HATCH))
			o->AddExtent(e, &dom);
		ASSERT_FALSE(e.bEmpty) << nPage;
		hatched.push_back(e);
	}
	for (size_t i = 1; i < hatched.size(); ++i)
		EXPECT_GT(hatched[i].x1, hatched[i - 1].x1 + 1.0) << i;
}

// The key plan is drawn at a horizontal and a vertical scale of its own, so
// its title carries no single scale line that would misstate one of them.
TEST_F(SlabGeneralParts, TheKeyPlanTitleCarriesNoScaleLine)
{
	Opt().m_dSlabGenKeyScaleHor = 800;
	Opt().m_dSlabGenKeyScaleVer = 400;
	DrawIds(1);
	const OUT_MOVE_PART* pTitle = m_pStd->GetMovePoint(PageOf(1))->FindPart(61);
	const OUT_MOVE_PART* pPlanTitle = m_pStd->GetMovePoint(PageOf(1))->FindPart(11);
	ASSERT_TRUE(pTitle && pPlanTitle);
	auto textsIn = [&](const CDRect& r) {
		std::vector<std::string> out;
		for (CDrawObject* o : m_pStd->GetDavaro(PageOf(1))->GetObjectList(ETT_TEXT))
		{
			const CObText* t = static_cast<CObText*>(o);
			if (t->m_Pos.x >= r.left - 1e-6 && t->m_Pos.x <= r.right + 1e-6 && t->m_Pos.y >= r.top - 1e-6 &&
			    t->m_Pos.y <= r.bottom + 1e-6)
				out.push_back((LPCTSTR)t->m_sText);
		}
		return out;
	};
	auto hasScaleLine = [](const std::vector<std::string>& texts) {
		return std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("S = 1 : ", 0) == 0; });
	};
	const std::vector<std::string> key = textsIn(pTitle->m_rtExt);
	EXPECT_NE(std::find(key.begin(), key.end(), "요 약 도"), key.end());
	EXPECT_FALSE(hasScaleLine(key));
	// The plan's title keeps its scale line.
	EXPECT_TRUE(hasScaleLine(textsIn(pPlanTitle->m_rtExt)));
}

// The end section's slab depth and haunch are those at the page's last
// cross beam (the end support's); on a sheet of the whole bridge, whose one
// plan page holds both ends, as on the last plan page of a sheet by spans.
TEST_F(SlabGeneralParts, TheEndSectionTakesItsDepthsAtTheLastCrossBeamOfThePage)
{
	for (long nDiv : {3L, 0L})
	{
		Opt().m_nSlabGenDivType = nDiv;
		Opt().m_nSlabGenDivUnit = 1;
		Mng()->RecountPages();
		const long nPage = m_pSheet->GetPage() - 1;
		Prepare(nPage);
		CPlateGirderApp* pGir = Bridge()->GetGirder(m_pSheet->m_nG);
		CPlateBxFinder finder(pGir);
		CPlateBasicIndex* pLast = finder.GetBxLast(BX_CROSSBEAM_VBRACING, m_pSheet->m_pBxEnd, m_pSheet->m_pBxStt);
		ASSERT_NE(pLast, nullptr);
		ASSERT_TRUE(pLast->IsJijum()) << "the end support's cross beam";
		const double P = Bridge()->GetThickPave();
		const double cT = Bridge()->IsTUGir() ? 0.0 : Bridge()->GetGirderEndDim(1, 2);
		const double lo = pGir->GetHunchXyHeightDom(pLast, 1) - cT - P, hi = pGir->GetHunchXyHeightDom(pLast, 0) - cT - P;
		CSlabGeneralPage::SEGMENT3 t;
		int bSame = -1;
		m_pSheet->GetThickSegment(1, TRUE, t, bSame);
		EXPECT_GT(t[0], 0.0) << nDiv;
		EXPECT_NEAR(t[1], std::min(lo, hi), 1e-6) << nDiv;
		EXPECT_NEAR(t[2], std::max(lo, hi), 1e-6) << nDiv;
		// A symmetric bridge: the end as deep as the start.
		CSlabGeneralPage::SEGMENT3 t0;
		if (nDiv == 3)
		{
			m_pSheet->GetThickSegment(0, TRUE, t0, bSame);
			EXPECT_NEAR(t[0], t0[0], 1e-6);
		}
	}
}

// Switched on, the right cross section stands beside the plan of every plan
// page, the first (which starts at the joint, before any cross beam) too.
TEST_F(SlabGeneralParts, TheRightCrossSectionStandsOnEveryPlanPageWhenAsked)
{
	Opt().m_nSlabGenDivType = 0;
	Opt().m_nSlabGenDivUnit = 1;
	Opt().m_bSlabGenFrontViewRight = TRUE;
	for (long nPage = 1; nPage <= 3; ++nPage)
	{
		const std::set<long> ids = DrawIds(nPage);
		EXPECT_TRUE(ids.count(70) && ids.count(75) && ids.count(76)) << nPage;
	}
}

// Marker B stands midway to the next girder at both slab ends, as far from
// marker A at the end as at the start: the end's is measured at the page's
// last cross beam, not at its joint end, where the girders have no spacing.
TEST_F(SlabGeneralParts, TheEndMarkerBStandsMidwayToTheNextGirderAsAtTheStart)
{
	Opt().m_nSlabGenDivType = 3;
	Prepare(1);
	auto centre = [&](long nKind) {
		CDavaro plan;
		m_pSheet->DrawSectionMark(&plan, 1, nKind);
		const CDRect e = CDeckSheetFrame::Extent(&plan);
		return CDPoint((e.left + e.right) / 2, (e.top + e.bottom) / 2);
	};
	const double dStt = (centre(1) - centre(0)).GetLength(), dEnd = (centre(3) - centre(2)).GetLength();
	EXPECT_GT(dStt, 1000.0);
	EXPECT_NEAR(dEnd, dStt, 0.05 * dStt);
}

// A plan page that ends inside the bridge (at a pier, by spans) carries a
// match line there numbered by the pages it joins; the bridge ends carry none.
TEST_F(SlabGeneralParts, PlanPagesCarryMatchLinesAtTheirInnerLimitsOnly)
{
	Opt().m_nSlabGenDivType = 0;
	Opt().m_nSlabGenDivUnit = 1;
	auto marksOf = [&](long nPage) {
		Prepare(nPage);
		CDavaro dom;
		dom.SetScaleDim(100);
		m_pSheet->DrawPlan(&dom, nPage);
		std::set<std::string> marks;
		for (CDrawObject* o : dom.GetObjectList(ETT_TEXT))
		{
			const std::string t = (LPCTSTR) static_cast<CObText*>(o)->m_sText;
			if (t.rfind("M.L", 0) == 0)
				marks.insert(t);
		}
		return marks;
	};
	Opt().m_bSlabGenMatchLine = TRUE;
	ASSERT_EQ(m_pSheet->CalcPageCount(), 4);
	EXPECT_EQ(marksOf(1), (std::set<std::string>{"M.L1"}));
	EXPECT_EQ(marksOf(2), (std::set<std::string>{"M.L1", "M.L2"}));
	EXPECT_EQ(marksOf(3), (std::set<std::string>{"M.L2"}));
	Opt().m_bSlabGenMatchLine = FALSE;
	EXPECT_TRUE(marksOf(2).empty());
}

// The mark of a plan match line stands outside girder 0 by half its widest
// upper flange, wherever along the girder that flange is: a page cut where
// the flange is narrower puts its mark no nearer the girder.
TEST_F(SlabGeneralParts, APlanMatchMarkStandsClearOfTheGirdersWidestUpperFlange)
{
	Opt().m_nSlabGenDivType = 0;
	Opt().m_nSlabGenDivUnit = 1;
	Prepare(2);
	CPlateGirderApp* pG0 = Bridge()->GetGirder(0);
	CPlateBasicIndex* pCut = m_pSheet->GetBxSttPage(2, 0, TRUE);
	ASSERT_NE(pCut, nullptr);
	// The match line's reach from girder 0: its longest line, from the mark
	// across the deck.
	auto reach = [&]() {
		CDavaro dom;
		dom.SetScaleDim(100);
		m_pSheet->DrawMatchLine(&dom, pCut, 1, 5);
		const CDPoint p0 = pG0->GetXyGirderDis(pCut->GetStation(), 0.0, pCut->GetAngle());
		double dLong = -1.0, dReach = 0.0;
		for (CObLine* l : Lines(dom))
		{
			const CDPoint a(l->m_SttPoint.x, l->m_SttPoint.y), b(l->m_EndPoint.x, l->m_EndPoint.y);
			if ((b - a).GetLength() > dLong)
			{
				dLong = (b - a).GetLength();
				dReach = std::min((a - p0).GetLength(), (b - p0).GetLength());
			}
		}
		return dReach;
	};
	// Two upper flange plates, changed at the field splice of 34,000 before
	// the cut at the first pier: both 400 wide, then the first one 900.
	CPlateBasicIndex* pChange = nullptr;
	CPlateBxFinder finder(pG0);
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_SPLICE); p && pChange == nullptr; p = finder.GetBxNext())
		if (std::fabs(p->GetStation() - 34000.0) < 1e-6)
			pChange = p;
	ASSERT_NE(pChange, nullptr);
	ASSERT_LT(pChange->GetStation(), pCut->GetStation());
	pChange->AddFlag(BX_UPPERFLANGE);
	pG0->MakeFactChain(2, 0);
	pG0->SetLKPOS(0);
	pG0->GetFactChain(0, 0)->m_dWidth = 400.0;
	pG0->GetFactChain(0, 1)->m_dWidth = 400.0;
	pG0->SetPOSAndEachPointer();
	const double dNarrow = reach();
	pG0->GetFactChain(0, 0)->m_dWidth = 900.0;
	ASSERT_DOUBLE_EQ(pG0->GetWidthFlangeUpper(pCut), 400.0);
	ASSERT_DOUBLE_EQ(pG0->GetMaxWidthFlange(TRUE), 900.0);
	EXPECT_NEAR(reach() - dNarrow, 0.5 * (900.0 - 400.0), 1e-6);
}

TEST_F(SlabGeneralParts, SectionCCStandsAtThePagesSecondCrossBeam)
{
	Prepare(1);
	const std::vector<CPlateBasicIndex*> list = m_pSheet->GetCrossBeamListCC(1);
	ASSERT_GE(list.size(), 2u);
	for (size_t i = 1; i < list.size(); ++i)
		EXPECT_LE(list[i - 1]->GetStation(), list[i]->GetStation());
	EXPECT_EQ(list[0]->GetGirder(), Bridge()->GetGirder(Bridge()->GetGirdersu() - 1));
	{
		CDavaro dom;
		dom.SetScaleDim(100);
		m_pSheet->DrawDanmyunCC(&dom, 1, TRUE, nullptr);
		EXPECT_GT(dom.GetEttCount(), 0);
	}
	// A stretch with a single cross beam, and a one-girder bridge: nothing.
	m_pSheet->m_pBxEnd = m_pSheet->m_pBxStt;
	Bridge()->MakeGirder(1);
	Mng()->RecountPages();
	EXPECT_TRUE(m_pSheet->GetCrossBeamListCC(1).empty());
	CDavaro dom;
	m_pSheet->DrawDanmyunCC(&dom, 1, TRUE, nullptr);
	EXPECT_EQ(dom.GetEttCount(), 0);
}

// A span whose second cross member is a vertical bracing between supports
// (a bracing every third line, as the plate sample has) still shows section
// C-C: the sheet's list holds only the members the section can draw, and
// the section stands at the next of them.
TEST_F(SlabGeneralParts, SectionCCPassesOverASpanBracingToTheNextCrossBeam)
{
	Prepare(1);
	const long N = Bridge()->GetGirdersu();
	CPlateGirderApp* pGirL = Bridge()->GetGirder(N - 2);
	CPlateBasicIndex* pSpan = nullptr;
	CPlateBxFinder finder(pGirL);
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p && !pSpan; p = finder.GetBxNext())
		if (std::fabs(p->GetStation() - velmo_test::kFixtureCrossBeamSta[1]) < 1e-6)
			pSpan = p;
	ASSERT_TRUE(pSpan && pSpan->GetSection() && !pSpan->IsJijum());
	{
		const std::vector<CPlateBasicIndex*> list = m_pSheet->GetCrossBeamListCC(1);
		ASSERT_GE(list.size(), 3u);
		ASSERT_NEAR(list[1]->GetStation(), velmo_test::kFixtureCrossBeamSta[1], 1e-6);
	}
	pSpan->GetSection()->SetenDetType(CSection::SECDET_VBRACING);
	const std::vector<CPlateBasicIndex*> list = m_pSheet->GetCrossBeamListCC(1);
	ASSERT_GE(list.size(), 2u);
	for (CPlateBasicIndex* p : list)
		EXPECT_GT(std::fabs(p->GetStation() - velmo_test::kFixtureCrossBeamSta[1]), 1.0) << p->GetStation();
	EXPECT_NEAR(list[1]->GetStation(), velmo_test::kFixtureCrossBeamSta[2], 1e-6);
	CDavaro dom;
	dom.SetScaleDim(100);
	m_pSheet->DrawDanmyunCC(&dom, 1, TRUE, nullptr);
	EXPECT_GT(dom.GetEttCount(), 0);
}

TEST_F(SlabGeneralParts, AVerticalBracingShowsInSectionCCOnlyAtASupport)
{
	Opt().m_nSlabGenDivType = 3;
	Prepare(1);
	CPlateGirderApp* pGirL = Bridge()->GetGirder(Bridge()->GetGirdersu() - 2);
	auto bxAt = [&](double sta) -> CPlateBasicIndex* {
		CPlateBxFinder finder(pGirL);
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = finder.GetBxNext())
			if (std::fabs(p->GetStation() - sta) < 1e-6)
				return p;
		return nullptr;
	};
	CPlateBasicIndex* pSpan = bxAt(velmo_test::kFixtureCrossBeamSta[1]);
	CPlateBasicIndex* pPier = bxAt(velmo_test::kFixtureSupportSta[1]);
	ASSERT_TRUE(pSpan && pPier && pSpan->GetSection() && pPier->GetSection());
	ASSERT_FALSE(pSpan->IsJijum());
	ASSERT_TRUE(pPier->IsJijum());
	struct CASE
	{
		CPlateBasicIndex* pBx;
		BOOL bDrawn;
	};
	for (const CASE& c : {CASE{pSpan, FALSE}, CASE{pPier, TRUE}})
	{
		c.pBx->GetSection()->SetenDetType(CSection::SECDET_VBRACING);
		m_pSheet->m_arrPointStt.clear();
		m_pSheet->m_arrPointEnd.clear();
		m_pSheet->m_dStaMarkPrev = m_pSheet->m_pBxStt->GetStation();
		CDavaro dom;
		dom.SetScaleDim(100);
		m_pSheet->DrawDanmyunCC(&dom, 1, FALSE, c.pBx);
		EXPECT_EQ(dom.GetEttCount() > 0, c.bDrawn != FALSE) << c.pBx->GetStation();
		EXPECT_EQ(m_pSheet->m_arrPointStt.size(), c.bDrawn ? 2u : 0u) << c.pBx->GetStation();
		if (!c.bDrawn)
			continue;
		// A bracing shows the standard flange, 300 wide.
		long nFlange = 0;
		for (CObLine* l : Lines(dom))
			nFlange += std::fabs(std::fabs(l->m_EndPoint.x - l->m_SttPoint.x) - 300.0) < 1e-6;
		EXPECT_GE(nFlange, 1);
	}
}

// On a turnover-girder bridge a cross beam flush with the slab underside
// shows the restraint concrete's underside: h - S1 below the flange top,
// the concrete's thickness less its embedment into the slab.
TEST_F(SlabGeneralParts, SectionCCMarksTheRestraintConcreteUnderAFlushCrossBeam)
{
	Prepare(1);
	ASSERT_TRUE(Bridge()->IsTUGir());
	Bridge()->m_dHeightBindConc = 450.0;
	Bridge()->m_dDepthBindConcEmbed = 36.0;
	CPlateGirderApp* pGirL = Bridge()->GetGirder(Bridge()->GetGirdersu() - 2);
	CPlateBasicIndex* pBx = nullptr;
	CPlateBxFinder finder(pGirL);
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p && !pBx; p = finder.GetBxNext())
		if (std::fabs(p->GetStation() - velmo_test::kFixtureCrossBeamSta[1]) < 1e-6)
			pBx = p;
	ASSERT_TRUE(pBx && pBx->GetSection() && pBx->GetSection()->GetCrossBeam());
	ASSERT_FALSE(pGirL->IsCrossBeamBxHasHunch(pBx));
	m_pSheet->m_dStaMarkPrev = m_pSheet->m_pBxStt->GetStation();
	CDavaro dom;
	dom.SetScaleDim(100);
	m_pSheet->DrawDanmyunCC(&dom, 1, FALSE, pBx);
	// The flange top and the concrete's underside span the flange width
	// under the slab.
	const double bf = pBx->GetSection()->GetCrossBeam()->m_uM;
	std::set<long> levels;
	for (CObLine* l : Lines(dom))
		if (l->m_SttPoint.y < 1e-6 && std::fabs(l->m_EndPoint.y - l->m_SttPoint.y) < 1e-6 &&
		    std::fabs(std::fabs(l->m_EndPoint.x - l->m_SttPoint.x) - 2 * bf) < 1e-6)
			levels.insert(std::lround(l->m_SttPoint.y));
	EXPECT_EQ(levels, (std::set<long>{-414, 0}));
}

// The haunch over the cross beam is the drawn cross beam's own: the members
// kept on the last girder's Bx (there is no cross beam right of it) do not
// decide it.
TEST_F(SlabGeneralParts, SectionCCTakesItsHaunchFromTheCrossBeamItDraws)
{
	Prepare(1);
	Bridge()->m_bApplyCrossBeamHunch = TRUE;
	Bridge()->m_dSlab[3] = 60.0;
	const long N = Bridge()->GetGirdersu();
	CPlateGirderApp* pGirL = Bridge()->GetGirder(N - 2);
	CPlateGirderApp* pGirR = Bridge()->GetGirder(N - 1);
	CPlateBasicIndex* pBx = nullptr;
	CPlateBxFinder finder(pGirL);
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p && !pBx; p = finder.GetBxNext())
		if (std::fabs(p->GetStation() - velmo_test::kFixtureCrossBeamSta[1]) < 1e-6)
			pBx = p;
	ASSERT_NE(pBx, nullptr);
	CPlateBasicIndex* pBxR = pBx->GetBxMatchByCrossBeam(pGirR, TRUE);
	ASSERT_TRUE(pBxR && pBxR->GetSection() && pBxR->GetSection()->GetCrossBeam());
	CPlateCrossBeam* pCrL = pBx->GetSection()->GetCrossBeam();
	CPlateCrossBeam* pCrR = pBxR->GetSection()->GetCrossBeam();
	struct CASE
	{
		double dLeftLH, dRightLH;
		bool bHaunch;
	};
	for (const CASE& c : {CASE{0.0, 200.0, true}, CASE{200.0, 0.0, false}})
	{
		pCrL->m_LH = c.dLeftLH;
		pCrR->m_LH = c.dRightLH;
		ASSERT_EQ(pGirL->IsCrossBeamBxHasHunch(pBx) != FALSE, c.bHaunch);
		m_pSheet->m_arrPointStt.clear();
		m_pSheet->m_arrPointEnd.clear();
		m_pSheet->m_dStaMarkPrev = m_pSheet->m_pBxStt->GetStation();
		CDavaro dom;
		dom.SetScaleDim(100);
		m_pSheet->DrawDanmyunCC(&dom, 1, FALSE, pBx);
		// A haunch rises to the slab underside by sloped lines.
		long nSloped = 0;
		for (CObLine* l : Lines(dom))
			nSloped += std::fabs(l->m_EndPoint.x - l->m_SttPoint.x) > 1e-6 && std::fabs(l->m_EndPoint.y - l->m_SttPoint.y) > 1e-6;
		EXPECT_EQ(nSloped > 0, c.bHaunch) << c.dLeftLH << " " << c.dRightLH;
	}
}

TEST_F(SlabGeneralParts, ALongitudinalSectionJoinsItsSlabRunsMarkerToMarker)
{
	Opt().m_nSlabGenDivType = 3;
	Prepare(1);
	CDavaro dom;
	dom.SetScaleDim(100);
	m_pSheet->DrawJongDanmyunSlab(&dom, m_pSheet->m_pBxStt, m_pSheet->m_pBxEnd);
	EXPECT_GT(dom.GetEttCount(), 0);
	// Each marker face adds a slab-top and slab-bottom point; the whole
	// bridge opens at the start slab end and closes at the end slab end.
	ASSERT_FALSE(m_pSheet->m_arrPointStt.empty());
	EXPECT_EQ(m_pSheet->m_arrPointStt.size() % 2, 0u);
	EXPECT_EQ(m_pSheet->m_arrPointStt.size(), m_pSheet->m_arrPointEnd.size());
	for (size_t i = 0; i < m_pSheet->m_arrPointStt.size(); i += 2)
	{
		EXPECT_LT(m_pSheet->m_arrPointStt[i].x, m_pSheet->m_arrPointEnd[i].x) << i;
		EXPECT_GT(m_pSheet->m_arrPointStt[i].y, m_pSheet->m_arrPointStt[i + 1].y) << i;
		EXPECT_NEAR(m_pSheet->m_arrPointStt[i + 1].y, 0.0, 1e-6) << i;
	}
	// Runs go forward along the bridge.
	for (size_t i = 2; i < m_pSheet->m_arrPointStt.size(); i += 2)
		EXPECT_GT(m_pSheet->m_arrPointStt[i].x, m_pSheet->m_arrPointStt[i - 2].x) << i;
	// A range ending where it starts draws nothing and keeps the lists.
	const size_t n = m_pSheet->m_arrPointStt.size();
	CDavaro empty;
	m_pSheet->DrawJongDanmyunSlab(&empty, m_pSheet->m_pBxEnd, m_pSheet->m_pBxStt);
	EXPECT_EQ(empty.GetEttCount(), 0);
	EXPECT_EQ(m_pSheet->m_arrPointStt.size(), n);
}

// The longitudinal section is the slab cut between girders, as its cross
// beam markers are: the slab-end markers are sections B-B, so every run
// joins at the slab's depth between the haunches, level from one marker to
// the next.
TEST_F(SlabGeneralParts, TheLongitudinalSectionsSlabRunsStandAtTheSlabDepthBetweenGirders)
{
	Opt().m_nSlabGenDivType = 3;
	Bridge()->m_dSlab[3] = 50.0;  // haunch height
	Prepare(1);
	CDavaro dom;
	dom.SetScaleDim(100);
	m_pSheet->DrawJongDanmyunSlab(&dom, m_pSheet->m_pBxStt, m_pSheet->m_pBxEnd);
	const double T = Bridge()->m_dSlab[1] - Bridge()->m_dSlab[3];
	ASSERT_GE(m_pSheet->m_arrPointStt.size(), 4u) << "the slab start and at least one cross beam";
	ASSERT_EQ(m_pSheet->m_arrPointStt.size(), m_pSheet->m_arrPointEnd.size());
	for (size_t i = 0; i < m_pSheet->m_arrPointStt.size(); i += 2)
	{
		EXPECT_NEAR(m_pSheet->m_arrPointStt[i].y, T, 1e-6) << i;
		EXPECT_NEAR(m_pSheet->m_arrPointEnd[i].y, T, 1e-6) << i;
	}
}

// Pages cut at splices or cross beams start inside a slab run: the first
// run then starts at the page's first marker, and every run goes forward
// from one marker to the next (a run left open at the page's end is not
// drawn).
TEST_F(SlabGeneralParts, APageCutInsideARunStartsItsFirstRunAtItsFirstMarker)
{
	long nInside = 0, nJoined = 0;
	// Divided by splices, then by cross beams, one unit a page.
	for (long nDivType : {1L, 2L})
	{
		Opt().m_nSlabGenDivType = nDivType;
		Opt().m_nSlabGenDivUnit = 1;
		Mng()->RecountPages();
		for (long a = 1; a < m_pSheet->GetPage(); ++a)
		{
			Prepare(a);
			CPlateBasicIndex* pS = m_pSheet->m_pBxStt;
			if (pS == nullptr || m_pSheet->m_pBxEnd == nullptr || pS->IsJijum() || pS->IsState(BX_STT_SLAB))
				continue;
			++nInside;
			CDavaro dom;
			dom.SetScaleDim(100);
			m_pSheet->DrawJongDanmyunSlab(&dom, pS, m_pSheet->m_pBxEnd);
			const std::vector<CDPoint>& stt = m_pSheet->m_arrPointStt;
			const std::vector<CDPoint>& end = m_pSheet->m_arrPointEnd;
			const size_t n = std::min(stt.size(), end.size());
			if (n >= 2)
				++nJoined;
			for (size_t i = 0; i < n; ++i)
				EXPECT_LT(stt[i].x, end[i].x) << nDivType << " page " << a << " point " << i;
		}
	}
	EXPECT_GT(nInside, 0);
	EXPECT_GT(nJoined, 0);
}

// On a turnover-girder bridge each slab run shows its restraint concrete
// under the slab underside: the top hidden in the slab S1 above it, the
// underside h - S1 below it; nothing above the slab top.
// The longitudinal section's chains measure what it shows: the cross beams
// of its girder (a marker at each) and the slab's total length.
TEST_F(SlabGeneralParts, TheLongitudinalSectionDimensionsItsCrossBeamsAndTheTotal)
{
	Opt().m_nSlabGenDivType = 0;
	Opt().m_nSlabGenDivUnit = 1;
	Opt().m_bSlabGenMatchLine = FALSE;
	struct Case
	{
		long nPage;
		const char* szCross;
	};
	// Cross beams every 15,000 in the first span, every 20,000 in the second.
	for (const Case& c : {Case{1, "2@15,000=30,000"}, Case{2, "2@20,000=40,000"}})
	{
		SCOPED_TRACE(c.nPage);
		Prepare(c.nPage);
		CDavaro dom;
		dom.SetScaleDim(100);
		m_pSheet->DimJongDanmyun(&dom, c.nPage);
		std::set<std::string> texts;
		for (CDrawObject* o : dom.GetObjectList(ETT_TEXT))
			texts.insert((LPCTSTR) static_cast<CObText*>(o)->m_sText);
		EXPECT_TRUE(texts.count("가로보"));
		EXPECT_TRUE(texts.count(c.szCross));
		EXPECT_TRUE(texts.count("총길이"));
		EXPECT_FALSE(texts.count("지간구성"));
	}
}

TEST_F(SlabGeneralParts, TheLongitudinalSectionShowsTheRestraintConcreteUnderTheSlab)
{
	Prepare(1);
	ASSERT_TRUE(Bridge()->IsTUGir());
	Bridge()->m_dHeightBindConc = 450.0;
	Bridge()->m_dDepthBindConcEmbed = 36.0;
	CDavaro dom;
	dom.SetScaleDim(100);
	m_pSheet->DrawJongDanmyunSlab(&dom, m_pSheet->m_pBxStt, m_pSheet->m_pBxEnd);
	const size_t n = std::min(m_pSheet->m_arrPointStt.size(), m_pSheet->m_arrPointEnd.size());
	ASSERT_GE(n, 2u);
	const double xA = m_pSheet->m_arrPointStt[1].x, xB = m_pSheet->m_arrPointEnd[1].x;
	const double yTop = m_pSheet->m_arrPointStt[0].y;
	// The lines of the first run from its start point to its end point.
	std::set<long> levels;
	for (CObLine* l : Lines(dom))
		if (std::fabs(l->m_SttPoint.x - xA) < 1e-6 && std::fabs(l->m_EndPoint.x - xB) < 1e-6)
			levels.insert(std::lround(l->m_SttPoint.y));
	EXPECT_EQ(levels, (std::set<long>{-414, 0, 36, std::lround(yTop)}));
	for (long y : levels)
		EXPECT_LE(y, std::lround(yTop)) << y;
}

// ---------------------------------------------------------------- details page
TEST_F(SlabGeneralParts, GuardWallDetailsFollowTheWallCount)
{
	Mng()->RecountPages();
	const long nDetails = m_pSheet->GetPage();
	struct CASE
	{
		long nWalls;
		std::set<long> present, absent;
	};
	const CASE cases[] = {
	    {2, {150, 151, 160, 161}, {}},
	    {1, {150, 151}, {160, 161}},
	    {0, {}, {150, 151, 160, 161}},
	};
	for (const CASE& c : cases)
	{
		Bridge()->MakeGuardWall(c.nWalls);
		const std::set<long> ids = DrawIds(nDetails);
		for (long id : c.present)
			EXPECT_TRUE(ids.count(id)) << c.nWalls << " walls, id " << id;
		for (long id : c.absent)
			EXPECT_FALSE(ids.count(id)) << c.nWalls << " walls, id " << id;
		EXPECT_TRUE(ids.count(170) && ids.count(171)) << c.nWalls;
	}
}

TEST_F(SlabGeneralParts, AWallOfAnotherTypeDrawsOnlyTheWallAndItsDimensions)
{
	Prepare(m_pSheet->GetPage());
	auto countOf = [&]() {
		CDavaro dom;
		dom.SetScaleDim(100);
		m_pSheet->DrawGuardWallDetail(&dom, m_pSheet->GetPage(), 0, FALSE);
		return dom.GetEttCount();
	};
	const long nWithSlab = countOf();
	// Both edge segments of a kind that is neither a barrier wall nor a median.
	Bridge()->SetValueTypeHDan(0, 1, 3);
	Bridge()->SetValueTypeHDan(2, 1, 3);
	const long nWallOnly = countOf();
	EXPECT_GT(nWallOnly, 0);
	EXPECT_LT(nWallOnly, nWithSlab);
}

// The fixture's walls are alike and its road is symmetric: the right
// wall's detail is then the left one's mirror image, its side dimension
// against its outer face. On a crowned deck the slab under either wall rises
// towards the bridge centre by the slope of the wall's own segment.
TEST_F(SlabGeneralParts, TheRightWallsDetailMirrorsTheLeftOne)
{
	using Segment = std::tuple<long, long, long, long>;
	// bSlopedOnly keeps the lines at a cross slope: the slab, its pavement
	// and the wall's base, not the wall's faces, leaders or dimensions.
	auto segmentsOf = [&](long nWall, BOOL bOther, BOOL bSlopedOnly) {
		CDavaro dom;
		dom.SetScaleDim(100);
		m_pSheet->DrawGuardWallDetail(&dom, m_pSheet->GetPage(), nWall, bOther);
		const std::vector<CObLine*> ls = Lines(dom);
		double x0 = 1e300, x1 = -1e300, y0 = 1e300;
		for (CObLine* l : ls)
		{
			x0 = std::min({x0, l->m_SttPoint.x, l->m_EndPoint.x});
			x1 = std::max({x1, l->m_SttPoint.x, l->m_EndPoint.x});
			y0 = std::min({y0, l->m_SttPoint.y, l->m_EndPoint.y});
		}
		// Measured from the outer edge of the detail: the left edge for the
		// left wall, the right edge (mirrored) for the right one.
		std::multiset<Segment> out;
		for (CObLine* l : ls)
		{
			const double dx = l->m_EndPoint.x - l->m_SttPoint.x, dy = l->m_EndPoint.y - l->m_SttPoint.y;
			if (bSlopedOnly && (std::fabs(dx) < 1 || std::fabs(dy) < 1e-3 || std::fabs(dy / dx) > 0.2))
				continue;
			auto X = [&](double x) { return std::lround(bOther ? x1 - x : x - x0); };
			long a = X(l->m_SttPoint.x), b = std::lround(l->m_SttPoint.y - y0);
			long c = X(l->m_EndPoint.x), d = std::lround(l->m_EndPoint.y - y0);
			if (std::make_pair(a, b) > std::make_pair(c, d))
			{
				std::swap(a, c);
				std::swap(b, d);
			}
			out.insert({a, b, c, d});
		}
		return out;
	};
	ASSERT_EQ(Bridge()->GetGuardWall(0)->GetPlace(), 0);
	ASSERT_EQ(Bridge()->GetGuardWall(1)->GetPlace(), 2);
	CLineInfo* pLine = Bridge()->GetGirder(-1)->GetLine();
	ASSERT_NE(pLine, nullptr);
	Prepare(m_pSheet->GetPage());
	{
		const std::multiset<Segment> left = segmentsOf(0, FALSE, FALSE), right = segmentsOf(1, TRUE, FALSE);
		ASSERT_FALSE(left.empty());
		EXPECT_EQ(left, right);
	}
	pLine->SetLSlopsu(0);
	pLine->SetRSlopsu(0);
	pLine->InsertLSlop(0, CSlop(0.0, -0.02));
	pLine->InsertRSlop(0, CSlop(0.0, -0.02));
	Prepare(m_pSheet->GetPage());
	const std::multiset<Segment> left = segmentsOf(0, FALSE, TRUE), right = segmentsOf(1, TRUE, TRUE);
	ASSERT_GE(left.size(), 3u);
	// The left slab top rises inwards: its sloped lines go up to the right.
	for (const Segment& t : left)
		EXPECT_GT(std::get<3>(t), std::get<1>(t));
	EXPECT_EQ(left, right);
}

// The wall stands on the slab: the slab top under it, the notch's top, the
// run beyond it and the pavement's surface follow the road's cross slope,
// the slope the wall's base is drawn at, for a wall segment of any width.
TEST_F(SlabGeneralParts, TheSlabUnderAWallRunsAtTheRoadsCrossSlope)
{
	// Drawn at the sheet's scale: the detail keeps its millimetres.
	Opt().m_dSlabGenScaleGuardWall = m_pSheet->GetScale();
	CLineInfo* pLine = Bridge()->GetGirder(-1)->GetLine();
	ASSERT_NE(pLine, nullptr);
	pLine->SetLSlopsu(0);
	pLine->SetRSlopsu(0);
	pLine->InsertLSlop(0, CSlop(0.0, -0.02));
	pLine->InsertRSlop(0, CSlop(0.0, -0.02));
	ASSERT_EQ(Bridge()->GetGuardWall(0)->GetPlace(), 0);
	ASSERT_EQ(Bridge()->GetGuardWall(1)->GetPlace(), 2);
	for (const auto& [nWall, bOther] : {std::pair<long, BOOL>{0, FALSE}, {1, TRUE}})
	{
		SCOPED_TRACE(nWall);
		Prepare(m_pSheet->GetPage());
		CDavaro dom;
		dom.SetScaleDim(m_pSheet->GetScale());
		m_pSheet->DrawGuardWallDetail(&dom, m_pSheet->GetPage(), nWall, bOther);
		// The lines at a cross slope from the slab top up; the slab's
		// underside lies a slab depth below the highest of them.
		long nSloped = 0;
		std::vector<CObLine*> sloped;
		for (CObLine* l : Lines(dom))
		{
			const double dx = l->m_EndPoint.x - l->m_SttPoint.x, dy = l->m_EndPoint.y - l->m_SttPoint.y;
			if (std::fabs(dx) < 1 || std::fabs(dy) < 1e-3 || std::fabs(dy / dx) > 0.2)
				continue;
			sloped.push_back(l);
		}
		ASSERT_FALSE(sloped.empty());
		double yBase = -1e300;
		for (CObLine* l : sloped)
			yBase = std::max(yBase, std::max(l->m_SttPoint.y, l->m_EndPoint.y));
		for (CObLine* l : sloped)
		{
			const double dx = l->m_EndPoint.x - l->m_SttPoint.x, dy = l->m_EndPoint.y - l->m_SttPoint.y;
			// Below the slab top's level by more than a slab depth: the underside.
			if (std::min(l->m_SttPoint.y, l->m_EndPoint.y) < yBase - 200.0)
				continue;
			++nSloped;
			// Rising towards the bridge centre: right for the left wall, left for the right one.
			EXPECT_NEAR(std::fabs(dy / dx), 0.02, 1e-9)
			    << l->m_SttPoint.x << "," << l->m_SttPoint.y << " - " << l->m_EndPoint.x << "," << l->m_EndPoint.y;
		}
		EXPECT_GE(nSloped, 4) << "the wall base, the slab top either side of the notch and the pavement";
	}
}

// The slab under an outer wall is the cantilever's tip: its outer edge is
// as deep as the tip's underside lies below the slab top, not the slab's
// standard depth between the girders.
TEST_F(SlabGeneralParts, TheSlabUnderAnOuterWallIsAsDeepAsTheCantileverTip)
{
	Opt().m_dSlabGenScaleGuardWall = m_pSheet->GetScale();
	// A level road: the slab edge has no drip profile under it.
	CLineInfo* pLine = Bridge()->GetGirder(-1)->GetLine();
	ASSERT_NE(pLine, nullptr);
	pLine->SetLSlopsu(0);
	pLine->SetRSlopsu(0);
	pLine->InsertLSlop(0, CSlop(0.0, 0.0));
	pLine->InsertRSlop(0, CSlop(0.0, 0.0));
	// The slab's outer edge: the vertical line under the wall's outer face,
	// the lowest of the vertical lines that another one continues upwards.
	auto edgeDepth = [&](long nWall, BOOL bOther) {
		Prepare(m_pSheet->GetPage());
		CDavaro dom;
		dom.SetScaleDim(m_pSheet->GetScale());
		m_pSheet->DrawGuardWallDetail(&dom, m_pSheet->GetPage(), nWall, bOther);
		std::vector<CObLine*> vs;
		for (CObLine* l : Lines(dom))
			if (std::fabs(l->m_SttPoint.x - l->m_EndPoint.x) < 1e-6 && std::fabs(l->m_SttPoint.y - l->m_EndPoint.y) > 1)
				vs.push_back(l);
		auto lo = [](CObLine* l) { return std::min(l->m_SttPoint.y, l->m_EndPoint.y); };
		auto hi = [](CObLine* l) { return std::max(l->m_SttPoint.y, l->m_EndPoint.y); };
		double yTop = 1e300, dDepth = 0.0;
		for (CObLine* b : vs)
			for (CObLine* a : vs)
				if (a != b && std::fabs(a->m_SttPoint.x - b->m_SttPoint.x) < 1e-6 && std::fabs(lo(a) - hi(b)) < 1e-6 &&
				    hi(b) < yTop)
				{
					yTop = hi(b);
					dDepth = hi(b) - lo(b);
				}
		return dDepth;
	};
	ASSERT_EQ(Bridge()->GetGuardWall(0)->GetPlace(), 0);
	ASSERT_EQ(Bridge()->GetGuardWall(1)->GetPlace(), 2);
	const double T = Bridge()->m_dSlab[1];
	// Without a tip depth of its own the edge stands at the standard depth.
	Bridge()->m_dSlab[0] = Bridge()->m_dSlab[2] = 0.0;
	EXPECT_NEAR(edgeDepth(0, FALSE), T, 1e-6);
	Bridge()->m_dSlab[0] = 200.0;
	Bridge()->m_dSlab[2] = 220.0;
	for (const auto& [nWall, bOther, bLeft] : {std::tuple<long, BOOL, int>{0, FALSE, TRUE}, {1, TRUE, FALSE}})
	{
		Prepare(m_pSheet->GetPage());
		CPlateBasicIndex* pS = m_pSheet->GetBxSttPage(m_pSheet->GetPage(), bOther ? Bridge()->GetGirdersu() - 1 : 0, TRUE);
		CPlateBasicIndex* pE = m_pSheet->GetBxEndPage(m_pSheet->GetPage(), bOther ? Bridge()->GetGirdersu() - 1 : 0, TRUE);
		CPlateBxFinder finder(Bridge()->GetGirder(bOther ? Bridge()->GetGirdersu() - 1 : 0));
		CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pS, pE);
		ASSERT_NE(pBx, nullptr);
		CDPoint tip[4];
		Bridge()->GetXyFrontCantilever(pBx, tip, bLeft);
		const double dTip = Bridge()->GetThickFrPaveByXy(pBx, tip[0]) - Bridge()->GetThickPave();
		ASSERT_GT(dTip, 150.0);
		ASSERT_LT(dTip, T);
		EXPECT_NEAR(edgeDepth(nWall, bOther), dTip, 1e-6) << nWall;
	}
}

// The groove of the plate notch: vertical lines Hn long joined at their
// top by a line Wt long.
struct NotchCase
{
	double Hn, Wt, Wb;
};

TEST_F(SlabGeneralParts, ThePlateNotchHasItsGrooveAndAnchorsAtTheirPlaces)
{
	Prepare(m_pSheet->GetPage());
	// Drawn at the sheet's scale, so that lengths stay as drawn.
	Opt().m_dSlabGenScaleNotch = m_pSheet->GetScale();
	for (const NotchCase& c : {NotchCase{20, 30, 30}, NotchCase{20, 0, 30}, NotchCase{35, 60, 30}})
	{
		Opt().m_dSlabGenNotchHeight = c.Hn;
		Opt().m_dSlabGenNotchTopWidth = c.Wt;
		Opt().m_dSlabGenNotchBottomWidth = c.Wb;
		Opt().m_nSlabGenNotchType = 0;
		CDavaro dom;
		dom.SetScaleDim(m_pSheet->GetScale());
		m_pSheet->DrawNotchDetail(&dom, m_pSheet->GetPage());
		const std::vector<CObLine*> lines = Lines(dom);
		// The groove's sides: vertical, Hn long, Wt apart, sharing their
		// upper ends with the groove bottom line.
		long nGroove = 0;
		for (CObLine* a : lines)
			for (CObLine* b : lines)
			{
				auto vertical = [&](CObLine* l) {
					return std::fabs(l->m_SttPoint.x - l->m_EndPoint.x) < 1e-6 &&
					       std::fabs(std::fabs(l->m_SttPoint.y - l->m_EndPoint.y) - c.Hn) < 1e-6;
				};
				if (a == b || !vertical(a) || !vertical(b))
					continue;
				if (std::fabs(b->m_SttPoint.x - a->m_SttPoint.x - (c.Wt + 0.0)) < 1e-6 &&
				    std::fabs(std::min(a->m_SttPoint.y, a->m_EndPoint.y) - std::min(b->m_SttPoint.y, b->m_EndPoint.y)) <
				        1e-6)
					++nGroove;
			}
		EXPECT_GE(nGroove, 1) << c.Wt;
		// The anchor shanks (0.6 wide, 20 long) stand Wt + 50 apart.
		std::vector<double> shanks;
		for (CDrawObject* o : dom.GetObjectList(ETT_LINE))
		{
			CObLine* l = static_cast<CObLine*>(o);
			if (std::fabs(std::fabs(l->m_SttPoint.y - l->m_EndPoint.y) - 20) < 1e-6 && c.Hn != 20)
				shanks.push_back(l->m_SttPoint.x);
		}
		if (!shanks.empty())
		{
			const auto [lo, hi] = std::minmax_element(shanks.begin(), shanks.end());
			EXPECT_NEAR(*hi - *lo, c.Wt + 50 + 0.6, 1e-6) << c.Wt;
		}
	}
}

TEST_F(SlabGeneralParts, TheTrapezoidNotchSitsInItsArcAndTakesAnUndercut)
{
	Prepare(m_pSheet->GetPage());
	Opt().m_dSlabGenScaleNotch = m_pSheet->GetScale();
	Opt().m_nSlabGenNotchType = 1;
	for (const NotchCase& c : {NotchCase{20, 30, 30}, NotchCase{20, 50, 30}})
	{
		Opt().m_dSlabGenNotchHeight = c.Hn;
		Opt().m_dSlabGenNotchTopWidth = c.Wt;
		Opt().m_dSlabGenNotchBottomWidth = c.Wb;
		CDavaro dom;
		dom.SetScaleDim(m_pSheet->GetScale());
		m_pSheet->DrawNotchDetail(&dom, m_pSheet->GetPage());
		const auto arcs = dom.GetObjectList(ETT_ARC);
		ASSERT_FALSE(arcs.empty());
		EXPECT_NEAR(static_cast<CObArc*>(arcs[0])->m_dRadius, c.Wb / 2 + 50, 1e-6);
		// The cut-out's edge runs from -15 to 210 degrees: arcs are given by
		// their start and sweep, so the sheet passes 225.
		const CObArc* pEdge = static_cast<CObArc*>(arcs[0]);
		EXPECT_NEAR(std::fmod(pEdge->GetStartAngle() + 360.0, 360.0), 345.0, 1e-6);
		EXPECT_NEAR(std::fmod(pEdge->GetEndAngle() + 360.0, 360.0), 210.0, 1e-6);
		EXPECT_NEAR(pEdge->GetSweep(), 225.0, 1e-6);
		// The groove's top line is Wt long.
		long nTop = 0;
		for (CObLine* l : Lines(dom))
			nTop += std::fabs(l->m_SttPoint.y - l->m_EndPoint.y) < 1e-6 &&
			        std::fabs(std::fabs(l->m_SttPoint.x - l->m_EndPoint.x) - c.Wt) < 1e-6;
		EXPECT_GE(nTop, 1) << c.Wt;
	}
}

TEST_F(SlabGeneralParts, NegativeNotchSizesDrawASlitOfBothKinds)
{
	Prepare(m_pSheet->GetPage());
	Opt().m_dSlabGenNotchHeight = -5;
	Opt().m_dSlabGenNotchTopWidth = -10;
	Opt().m_dSlabGenNotchBottomWidth = -300;
	for (long nType : {0L, 1L})
	{
		Opt().m_nSlabGenNotchType = nType;
		CDavaro dom;
		dom.SetScaleDim(100);
		m_pSheet->DrawNotchDetail(&dom, m_pSheet->GetPage());
		EXPECT_GT(dom.GetEttCount(), 0) << nType;
		for (CDrawObject* o : dom.GetObjectList(ETT_ARC))
			EXPECT_GT(static_cast<CObArc*>(o)->m_dRadius, 0.0) << nType;
	}
}

// The plan's top/bottom view mark stands once, at the middle girder, however
// many girders the plan draws (each girder drew it over the last before).
TEST_F(SlabGeneralParts, ThePlanDrawsItsViewMarkOnce)
{
	ASSERT_GE(Bridge()->GetGirdersu(), 2);
	Prepare(1);
	CDavaro dom;
	m_pSheet->DrawPlan(&dom, 1);
	long nTop = 0, nBottom = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const CString& t = static_cast<CObText*>(p)->m_sText;
		nTop += t == " 상 부";
		nBottom += t == "하 부 ";
	}
	EXPECT_EQ(nTop, 1);
	EXPECT_EQ(nBottom, 1);
}

TEST_F(SlabGeneralParts, PlanAndDetailsPagesWithEveryPartPassTheDxfAudit)
{
	velmo_test::ScratchDir dir("deck-general-parts");
	Opt().m_nSlabGenNotchType = 1;
	Opt().m_bSlabGenKeyPlanRover = TRUE;
	Opt().m_nSlabGenDimTableType = 0;
	Mng()->RecountPages();
	std::vector<long> pages;
	for (long a = 1; a <= m_pSheet->GetPage(); ++a)
		pages.push_back(PageOf(a));
	CStringArray failed;
	EXPECT_EQ(m_pStd->OutputPages(pages, dir.Path().c_str(), DRAW_OUT_DXF, failed), (long)pages.size());
	long nFiles = 0;
	for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
	{
		if (e.path().extension() != ".dxf")
			continue;
		++nFiles;
		const EzdxfAuditResult a = RunEzdxfAudit(e.path());
		if (a.bAvailable)
		{
			EXPECT_TRUE(a.Clean()) << e.path() << "\n" << a.sOutput;
		}
		std::filesystem::remove(e.path().parent_path() / (e.path().stem().string() + "_audit.py"));
	}
	EXPECT_EQ(nFiles, (long)pages.size());
	// The details page carries the table, both wall details and the notch.
	std::set<long> ids;
	for (const OUT_MOVE_PART& part : m_pStd->GetMovePoint(PageOf(m_pSheet->GetPage()))->GetParts())
		ids.insert(part.m_nID);
	for (long id : {150L, 160L, 170L, 180L})
		EXPECT_TRUE(ids.count(id)) << id;
}

// ---------------------------------------------------------------- plan and table operations
// The page's first cross beam of girder 0, none on a stretch without one, and
// the horizontal distance of two points whichever comes first.
TEST_F(SlabGeneralParts, ThePlanOperationsFindThePagesFirstCrossBeamAndMeasureAcross)
{
	Opt().m_nSlabGenDivType = 0;
	Opt().m_nSlabGenDivUnit = 1;
	Prepare(2);
	CPlateBasicIndex* pS = m_pSheet->GetBxSttPage(2, -1, TRUE);
	CPlateBasicIndex* pE = m_pSheet->GetBxEndPage(2, -1, TRUE);
	ASSERT_TRUE(pS && pE);
	std::vector<CPlateBasicIndex*> cross;
	CPlateBxFinder finder(Bridge()->GetGirder(0));
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p; p = finder.GetBxNext())
		if (p->GetStation() >= pS->GetStation() - 1e-6 && p->GetStation() <= pE->GetStation() + 1e-6)
			cross.push_back(p);
	ASSERT_FALSE(cross.empty());
	EXPECT_EQ(m_pSheet->GetBxFirstCrossBeamOnPage(2), cross.front());

	EXPECT_DOUBLE_EQ(CSlabGeneralPage::GetDistX(CDPoint(5, 1), CDPoint(-3, 7)), 8.0);
	EXPECT_DOUBLE_EQ(CSlabGeneralPage::GetDistX(CDPoint(-3, 7), CDPoint(5, 1)), 8.0);

	for (CPlateBasicIndex* p : cross)
		p->SetState(BX_CROSSBEAM_VBRACING, FALSE);
	EXPECT_EQ(m_pSheet->GetBxFirstCrossBeamOnPage(2), nullptr);
}

} // namespace deck_general_parts
namespace deck_general_parts
{
// The slab's taper lines at the bridge start stand on the first plan page
// and those at the bridge end on the last plan page, wherever the slab
// reaches beyond the girder ends; a page inside the bridge has neither.
TEST_F(SlabGeneralParts, ThePlanPagesAtTheSlabEndsShowTheTaperLines)
{
	Opt().m_nSlabGenDivType = 0;
	Opt().m_nSlabGenDivUnit = 1;
	Prepare(1);
	const long nPlanPages = m_pSheet->GetPage() - 1;
	ASSERT_GE(nPlanPages, 3);
	CPlateGirderApp* pGir = Bridge()->GetGirder(m_pSheet->m_nG);
	// This bridge's slab reaches past the girder ends.
	ASSERT_GT(pGir->GetSSS(OFF_STT_GIRDER, 0) - pGir->GetSSS(OFF_STT_BRIDGE, 0), 1.0);
	CVelmoDrawPyung pyung(m_pStd->GetDataManage());
	auto holds = [&](long nPage, BOOL bStt) {
		Prepare(nPage);
		CDavaro plan;
		m_pSheet->DrawPlan(&plan, nPage);
		CDavaro taper;
		pyung.DrawTaperLinePyung(&taper, bStt, !bStt);
		m_pSheet->TurnLikePlan(&taper, nPage);
		const std::vector<CObLine*> lines = Lines(plan);
		const std::vector<CObLine*> want = Lines(taper);
		EXPECT_FALSE(want.empty());
		for (const CObLine* a : want)
			if (std::none_of(lines.begin(), lines.end(), [&](const CObLine* b) {
				    return (a->m_SttPoint - b->m_SttPoint).GetLength() < 1e-3 &&
				           (a->m_EndPoint - b->m_EndPoint).GetLength() < 1e-3;
			    }))
				return false;
		return true;
	};
	EXPECT_TRUE(holds(1, TRUE));
	EXPECT_FALSE(holds(1, FALSE));
	EXPECT_TRUE(holds(nPlanPages, FALSE));
	EXPECT_FALSE(holds(nPlanPages, TRUE));
	EXPECT_FALSE(holds(2, TRUE));
	EXPECT_FALSE(holds(2, FALSE));
}
} // namespace deck_general_parts
namespace deck_general_parts
{
// The joint line of the bridge start stands on the first plan page only and
// that of the bridge end on the last plan page only; a page inside the
// bridge has neither.
TEST_F(SlabGeneralParts, ThePlanDrawsTheJointLinesOnTheFirstAndLastPlanPagesOnly)
{
	Opt().m_nSlabGenDivType = 0;
	Opt().m_nSlabGenDivUnit = 1;
	Prepare(1);
	const long nPlanPages = m_pSheet->GetPage() - 1;
	ASSERT_GE(nPlanPages, 3);
	CVelmoDrawPyung pyung(m_pStd->GetDataManage());
	auto holds = [&](long nPage, BOOL bStt) {
		Prepare(nPage);
		CDavaro plan;
		m_pSheet->DrawPlan(&plan, nPage);
		CDavaro joint;
		pyung.DrawJointLine(&joint, bStt);
		m_pSheet->TurnLikePlan(&joint, nPage);
		const std::vector<CObLine*> lines = Lines(plan);
		const std::vector<CObLine*> want = Lines(joint);
		EXPECT_FALSE(want.empty());
		for (const CObLine* a : want)
			if (std::none_of(lines.begin(), lines.end(), [&](const CObLine* b) {
				    return (a->m_SttPoint - b->m_SttPoint).GetLength() < 1e-3 &&
				           (a->m_EndPoint - b->m_EndPoint).GetLength() < 1e-3;
			    }))
				return false;
		return true;
	};
	EXPECT_TRUE(holds(1, TRUE));
	EXPECT_FALSE(holds(1, FALSE));
	EXPECT_TRUE(holds(nPlanPages, FALSE));
	EXPECT_FALSE(holds(nPlanPages, TRUE));
	EXPECT_FALSE(holds(2, TRUE));
	EXPECT_FALSE(holds(2, FALSE));
}

// The transverse dimensions at both page limits write the girders' flange
// widths with the side dimension option at 0 and the girder spacings at 1.
TEST_F(SlabGeneralParts, ThePlansTransverseDimensionsFollowTheSideDimensionOption)
{
	Opt().m_nSlabGenDivType = 0;
	Opt().m_nSlabGenDivUnit = 1;
	// Only the transverse rows: no longitudinal rows, alignment texts or
	// match lines to share their numbers.
	Opt().m_bSlabGenUpperJiganLeftDim = Opt().m_bSlabGenUpperSlabLeftDim = FALSE;
	Opt().m_bSlabGenLowerJiganRightDim = Opt().m_bSlabGenLowerSlabRightDim = FALSE;
	Opt().m_bSlabGenLineInfo = Opt().m_bSlabGenMatchLine = FALSE;
	const long nPage = 2;
	Prepare(nPage);
	CPlateBasicIndex* pA = m_pSheet->GetBxSttPage(nPage, -1, TRUE);
	CPlateBasicIndex* pB = m_pSheet->GetBxEndPage(nPage, -1, TRUE);
	ASSERT_TRUE(pA && pB);
	using Texts = std::multiset<std::string>;
	auto textsOf = [](CDavaro& dom) {
		Texts t;
		for (CDrawObject* o : dom.GetObjectList(ETT_TEXT))
			t.insert((LPCTSTR) static_cast<CObText*>(o)->m_sText);
		return t;
	};
	CVelmoDrawDimPyung dimPyung(m_pStd->GetDataManage());
	Texts want[2];
	for (int w : {0, 1})
	{
		CDavaro d;
		dimPyung.DrawDimHDan(&d, pA, 1, 1, 1, w);
		dimPyung.DrawDimHDan(&d, pB, 0, 1, 1, w);
		want[w] = textsOf(d);
	}
	ASSERT_NE(want[0], want[1]);
	for (long nOpt : {0L, 1L})
	{
		Opt().m_nSlabGenPlanDimOpt = nOpt;
		CDavaro plan;
		m_pSheet->DrawPlan(&plan, nPage);
		const Texts got = textsOf(plan);
		const Texts& mine = want[nOpt == 0 ? 1 : 0];
		const Texts& other = want[nOpt == 0 ? 0 : 1];
		EXPECT_TRUE(std::includes(got.begin(), got.end(), mine.begin(), mine.end())) << nOpt;
		EXPECT_FALSE(std::includes(got.begin(), got.end(), other.begin(), other.end())) << nOpt;
	}
}
} // namespace deck_general_parts
namespace deck_general_parts
{
// On a one-page plan the four slab-end markers are drawn: A across the
// slab end on the girder line between slab-end points 1 and 7 at the start
// (9 and 15 at the end), B the same midway to the next girder, each with its
// letter at both ends and turned like the plan.
TEST_F(SlabGeneralParts, TheSlabEndMarkersCrossTheSlabEndsBetweenTheirSlabEndPoints)
{
	Opt().m_nSlabGenDivType = 3;
	Prepare(1);
	ASSERT_EQ(m_pSheet->GetPage(), 2);
	CPlateGirderApp* pGir = m_pSheet->m_pBxStt->GetGirder();
	CPlateBxFinder first(pGir), last(pGir);
	CPlateBasicIndex* pFirstCross = first.GetBxFirst(BX_CROSSBEAM_VBRACING, m_pSheet->m_pBxStt);
	CPlateBasicIndex* pLastCross = last.GetBxLast(BX_CROSSBEAM_VBRACING, m_pSheet->m_pBxEnd, m_pSheet->m_pBxStt);
	ASSERT_TRUE(pFirstCross && pLastCross);
	const struct
	{
		long nKind;
		const char* letter;
		SLABGIRDERSHOE k1, k2;
		double dDis;
	} cases[] = {
	    {0, "A", OFF_STT_SLAB, OFF_STT_BENDING2, 0.0},
	    {1, "B", OFF_STT_SLAB, OFF_STT_BENDING2, pGir->GetDisPlanPlateWebToWebAcross(pFirstCross) / 2},
	    {2, "A", OFF_END_SLAB, OFF_END_BENDING2, 0.0},
	    {3, "B", OFF_END_SLAB, OFF_END_BENDING2, pGir->GetDisPlanPlateWebToWebAcross(pLastCross) / 2},
	};
	ASSERT_GT(cases[1].dDis, 1000.0);
	CVelmoDrawStandard titles(m_pStd->GetDataManage());
	for (const auto& c : cases)
	{
		CDavaro plan;
		m_pSheet->DrawSectionMark(&plan, 1, c.nKind);
		const CDPoint p1 = pGir->GetXyGirderDis(pGir->GetSSS(c.k1, 0), c.dDis, pGir->GetAAA(c.k1, 0));
		const CDPoint p2 = pGir->GetXyGirderDis(pGir->GetSSS(c.k2, 0), c.dDis, pGir->GetAAA(c.k2, 0));
		const CDPoint v = p2 - p1;
		double dAngle = std::atan2(v.y, v.x) * 180.0 / 3.14159265358979323846;
		if (dAngle < 0)
			dAngle += 360.0;
		CDavaro holder;
		CSymbolDom want(&holder, m_pStd->m_pDelvoOptionStd, &titles);
		want.DrawSymbolSectionGisiArrow(CDPoint((p1.x + p2.x) / 2, (p1.y + p2.y) / 2), v.GetLength(), c.letter,
		                                c.letter, dAngle, 100.0, 1, 1);
		m_pSheet->TurnLikePlan(&want, 1);
		const std::vector<CObLine*> got = Lines(plan), exp = Lines(want);
		ASSERT_FALSE(exp.empty()) << c.nKind;
		EXPECT_EQ(got.size(), exp.size()) << c.nKind;
		for (const CObLine* a : exp)
			EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const CObLine* b) {
				return (a->m_SttPoint - b->m_SttPoint).GetLength() < 1e-3 &&
				       (a->m_EndPoint - b->m_EndPoint).GetLength() < 1e-3;
			})) << c.nKind;
		long nLetters = 0;
		for (CDrawObject* o : plan.GetObjectList(ETT_TEXT))
			nLetters += static_cast<CObText*>(o)->m_sText == c.letter;
		EXPECT_EQ(nLetters, 2) << c.nKind;
	}
}
} // namespace deck_general_parts
