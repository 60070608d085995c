// The deck sheets' frame and the slab general sheet: page counts, titles
// and page limits, the parts a page registers, the scale of parts drawn at
// a scale of their own, the plan's side flags and section markers, and
// every page written as DXF.
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/deck/SlabGeneralPage.h"
#include "VelmoDraw/deck/TendonLayoutPage.h"
#include "VelmoDraw/deck/TurnoverGirderPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

namespace deck_general_sheet
{
template <class T>
T* FindFamily(CDrawPageMng* pMng, long* pIdx = nullptr)
{
	for (long i = 0; i < 32; ++i)
	{
		CDrawPage* p = pMng->GetPage(i);
		if (p == nullptr)
			break;
		if (T* t = dynamic_cast<T*>(p))
		{
			if (pIdx)
				*pIdx = i;
			return t;
		}
	}
	return nullptr;
}

class DeckSheets : public ::testing::Test
{
protected:
	std::unique_ptr<CDataManage> m_pDM;
	std::unique_ptr<CVelmoDrawStd> m_pStd;

	void SetUp() override { MakeBridge(FALSE); }
	void MakeBridge(BOOL bPlateGirder)
	{
		m_pStd.reset();
		m_pDM = std::make_unique<CDataManage>();
		if (bPlateGirder)
			velmo_test::MakeSampleGirderBridge(*m_pDM, 90.0);
		else
			velmo_test::BuildBridge(*m_pDM);
		m_pStd = std::make_unique<CVelmoDrawStd>(m_pDM.get());
		m_pStd->m_pBridge = m_pDM->GetBridge();
		m_pStd->GetPageManage()->InitPage();
	}
	CDrawPageMng* Mng() { return m_pStd->GetPageManage(); }
	CSheetOptions& Opt() { return m_pStd->m_Options; }
	CSlabGeneralPage* General() { return FindFamily<CSlabGeneralPage>(Mng()); }
	CTendonLayoutPage* Tendon() { return FindFamily<CTendonLayoutPage>(Mng()); }
	CTurnoverGirderPage* Turnover() { return FindFamily<CTurnoverGirderPage>(Mng()); }
	long PageOf(CDrawPage* pFamily, long a) { return pFamily->GetSttPage() + a; }
	CString TitleOf(CDrawPage* pFamily, long a)
	{
		m_pStd->m_nCurPage = PageOf(pFamily, a);
		return pFamily->GetTitle();
	}
	CDavaro* Draw(CDrawPage* pFamily, long a)
	{
		const long p = PageOf(pFamily, a);
		EXPECT_TRUE(Mng()->DrawPage(p)) << p << " " << (LPCTSTR)Mng()->GetLastFailure();
		return m_pStd->GetDavaro(p);
	}
	std::set<long> PartIds(CDrawPage* pFamily, long a)
	{
		std::set<long> ids;
		for (const OUT_MOVE_PART& part : m_pStd->GetMovePoint(PageOf(pFamily, a))->GetParts())
			ids.insert(part.m_nID);
		return ids;
	}
};

TEST(DeckSheetFrameRules, DivisionCountsAndTheGirderOfThePage)
{
	struct CASE
	{
		long nDiv, nUnits, nSpans, nSplices, nCross, nPages;
	};
	const CASE cases[] = {
	    {0, 1, 3, 2, 7, 3}, {0, 2, 3, 2, 7, 2}, {0, 0, 3, 2, 7, 3}, {0, -4, 3, 2, 7, 3}, {1, 1, 3, 2, 7, 2},
	    {2, 3, 3, 2, 7, 3}, {3, 1, 3, 2, 7, 1}, {0, 1, 0, 2, 7, 0}, {4, 1, 3, 2, 7, -1}, {-1, 1, 3, 2, 7, -1},
	};
	for (const CASE& c : cases)
		EXPECT_EQ(CDeckSheetFrame::DivisionPlanPages(c.nDiv, c.nUnits, c.nSpans, c.nSplices, c.nCross), c.nPages)
		    << c.nDiv << " " << c.nUnits;
	const long girders[][2] = {{0, 0}, {1, 0}, {2, 0}, {4, 2}, {5, 3}};
	for (const auto& g : girders)
		EXPECT_EQ(CDeckSheetFrame::GirderOfPage(g[0]), g[1]) << g[0];
	EXPECT_EQ(CDeckSheetFrame::ScaleOr(0, 50), 50);
	EXPECT_EQ(CDeckSheetFrame::ScaleOr(-3, 50), 50);
	EXPECT_EQ(CDeckSheetFrame::ScaleOr(20, 50), 20);
}

TEST(DeckSheetFrameRules, APartAtItsOwnScaleKeepsItsTextsAtPaperSize)
{
	CDavaro page;
	page.SetScaleDim(100);
	CDavaro work(&page);
	work.SetScaleDim(20);
	work.SetTextHeight(2.5);
	work.TextOut(0, 0, "V1");
	CDeckSheetFrame::RedrawPartScale(&work, 100, 20);
	const auto texts = work.GetObjectList(ETT_TEXT);
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_NEAR(static_cast<CObText*>(texts[0])->m_Style.m_dHeight, 2.5 * 100, 1e-6);
}

TEST(DeckSheetFrameRules, PlanSideFlagsByGirderCount)
{
	const std::vector<long> four{1, 1, 0, 0}, five{1, 1, -1, 0, 0}, one{-1}, two{1, 0};
	for (const auto* v : {&four, &five, &one, &two})
		for (long i = 0; i < (long)v->size(); ++i)
			EXPECT_EQ(CSlabGeneralPage::GetPlanSideFlag(i, (long)v->size()), (*v)[(size_t)i]) << v->size() << " " << i;
}

TEST_F(DeckSheets, SlabGeneralCountsTitlesAndPageLimits)
{
	CSlabGeneralPage* p = General();
	ASSERT_NE(p, nullptr);
	struct CASE
	{
		long nDiv, nUnits, nPages;
	};
	for (const CASE& c : {CASE{0, 1, 4}, CASE{0, 2, 3}, CASE{3, 1, 2}, CASE{0, 0, 4}, CASE{7, 1, 1}})
	{
		Opt().m_nSlabGenDivType = c.nDiv;
		Opt().m_nSlabGenDivUnit = c.nUnits;
		EXPECT_EQ(p->CalcPageCount(), c.nPages) << c.nDiv << " " << c.nUnits;
	}
	// By spans, one per page: the joint ends and the supports.
	Opt().m_nSlabGenDivType = 0;
	Opt().m_nSlabGenDivUnit = 1;
	Mng()->RecountPages();
	ASSERT_EQ(p->GetPage(), 4);
	EXPECT_NEAR(p->GetBxSttPage(1, 0, TRUE)->GetStation(), velmo_test::kFixtureGirderStt, 1e-6);
	EXPECT_NEAR(p->GetBxEndPage(1, 0, TRUE)->GetStation(), velmo_test::kFixtureSupportSta[1], 1e-6);
	EXPECT_NEAR(p->GetBxSttPage(3, 2, TRUE)->GetStation(), velmo_test::kFixtureSupportSta[2], 1e-6);
	EXPECT_NEAR(p->GetBxEndPage(3, 2, TRUE)->GetStation(), velmo_test::kFixtureGirderEnd, 1e-6);
	EXPECT_NEAR(p->GetBxSttPage(4, 2, TRUE)->GetStation(), velmo_test::kFixtureGirderStt, 1e-6);
	EXPECT_EQ(TitleOf(p, 1), "슬래브 일반도 (1/4)");
	EXPECT_EQ(TitleOf(p, 4), "슬래브 일반도 (4/4)");
	// Two spans a page: page 2 starts at support 2.
	Opt().m_nSlabGenDivUnit = 2;
	Mng()->RecountPages();
	ASSERT_EQ(p->GetPage(), 3);
	EXPECT_NEAR(p->GetBxSttPage(2, 0, TRUE)->GetStation(), velmo_test::kFixtureSupportSta[2], 1e-6);
	// A division outside its range leaves the details page alone, untitled by number.
	Opt().m_nSlabGenDivType = 9;
	Mng()->RecountPages();
	EXPECT_EQ(TitleOf(p, 1), "슬래브 일반도");
	// Asked before any count: no title.
	CSlabGeneralPage fresh;
	fresh.m_pStd = m_pStd.get();
	EXPECT_EQ(fresh.GetTitle(), "");
	CTendonLayoutPage freshTendon;
	freshTendon.m_pStd = m_pStd.get();
	EXPECT_EQ(freshTendon.GetTitle(), "");
}

// A bridge divided by field splices that has none (or by cross beams
// without any) still gets its plan: the whole bridge on one plan page, as
// if it were asked for on one sheet, then the details page.
TEST_F(DeckSheets, ADivisionWithNoUnitsShowsTheWholeBridgeOnOnePlanPage)
{
	CSlabGeneralPage* p = General();
	ASSERT_NE(p, nullptr);
	CPlateGirderApp* pG0 = m_pDM->GetBridge()->GetGirder(0);
	std::vector<CPlateBxObject*> kept;
	for (INT_PTR i = 0; i < pG0->m_SpliceArr.GetSize(); ++i)
		kept.push_back(pG0->m_SpliceArr.GetAt(i));
	pG0->m_SpliceArr.RemoveAll();
	ASSERT_EQ(pG0->GetQtySplice(2), 0);
	Opt().m_nSlabGenDivType = 1;
	Opt().m_nSlabGenDivUnit = 1;
	Mng()->RecountPages();
	EXPECT_EQ(p->GetPage(), 2);
	CPlateBasicIndex* pStt = p->GetBxSttPage(1, 0, TRUE);
	CPlateBasicIndex* pEnd = p->GetBxEndPage(1, 0, TRUE);
	ASSERT_TRUE(pStt && pEnd);
	EXPECT_NEAR(pStt->GetStation(), velmo_test::kFixtureGirderStt, 1e-6);
	EXPECT_NEAR(pEnd->GetStation(), velmo_test::kFixtureGirderEnd, 1e-6);
	Draw(p, 1);
	EXPECT_TRUE(PartIds(p, 1).count(10)) << "the plan";
	EXPECT_EQ(TitleOf(p, 2), "슬래브 일반도 (2/2)");
	for (CPlateBxObject* pSplice : kept)
		pG0->m_SpliceArr.Add(pSplice);
}

TEST_F(DeckSheets, TendonAndTurnoverPagesFollowTheBridgeType)
{
	// The shared bridge: TU girders.
	m_pDM->GetBridge()->SetTendonOn(FALSE);
	Mng()->RecountPages();
	EXPECT_EQ(Tendon()->GetPage(), 0);
	ASSERT_EQ(Turnover()->GetPage(), 6);
	const char* titles[6] = {"Turnover 거더 배근도 (1/4)", "Turnover 거더 배근도 (2/4)", "Turnover 거더 배근도 (3/4)",
	                         "Turnover 거더 배근도 (4/4)", "상부구조 시공 순서도",       "Turnover 거더 전도방지책"};
	for (long a = 1; a <= 6; ++a)
		EXPECT_EQ(TitleOf(Turnover(), a), titles[a - 1]) << a;

	// With the deck prestressed across and the same division, the tendon
	// sheet has the slab general sheet's plan pages; a division that finds
	// nothing to divide by (this bridge keeps no splice records) shows the
	// whole bridge on one page on both sheets.
	m_pDM->GetBridge()->SetTendonOn(TRUE);
	for (long nDiv : {0L, 1L, 2L, 3L})
	{
		Opt().m_nSlabGenDivType = Opt().m_nTendonDivType = nDiv;
		Opt().m_nSlabGenDivUnit = Opt().m_nTendonDivUnit = 2;
		const long nUnits = CDeckSheetFrame::DivisionUnits(m_pDM->GetBridge(), m_pDM->GetBridge()->GetGirder(0), nDiv);
		EXPECT_EQ(Tendon()->CalcPageCount(), General()->CalcPageCount() - 1) << nDiv;
		if (nDiv != 3 && nUnits == 0)
		{
			EXPECT_EQ(Tendon()->CalcPageCount(), 1) << nDiv;
		}
	}
	Opt().m_nTendonDivType = 0;
	Opt().m_nTendonDivUnit = 1;
	Mng()->RecountPages();
	EXPECT_EQ(TitleOf(Tendon(), 2), "횡방향 TENDON 배치도 (2/3)");

	MakeBridge(TRUE);
	m_pDM->GetBridge()->SetTendonOn(TRUE);
	Mng()->RecountPages();
	EXPECT_EQ(Tendon()->GetPage(), 0);
	EXPECT_EQ(Turnover()->GetPage(), 0);
}

TEST_F(DeckSheets, EveryFamilyPageDrawsItsFrame)
{
	m_pDM->GetBridge()->SetTendonOn(TRUE);
	Mng()->RecountPages();
	for (CDrawPage* pFamily : std::initializer_list<CDrawPage*>{General(), Tendon(), Turnover()})
		for (long a = 1; a <= pFamily->GetPage(); ++a)
		{
			CDavaro* pDom = Draw(pFamily, a);
			EXPECT_GT(pDom->GetEttCount(), 0) << pFamily->GetPartTitle() << " " << a;
			const std::set<long> ids = PartIds(pFamily, a);
			EXPECT_TRUE(ids.count(1100) && ids.count(1200)) << pFamily->GetPartTitle() << " " << a;
		}
}

TEST_F(DeckSheets, APlanPageRegistersItsParts)
{
	CSlabGeneralPage* p = General();
	Draw(p, 1);
	const std::set<long> ids = PartIds(p, 1);
	for (long id : {10L, 11L, 70L, 71L, 1100L, 1200L})
		EXPECT_TRUE(ids.count(id)) << id;
	// The right cross section is off by default.
	EXPECT_FALSE(ids.count(75));
	EXPECT_GT(p->m_nG, 0);
	EXPECT_EQ(p->m_nG, 2);
	// The plan stands 90 mm under the frame's upper edge, its lower edge kept.
	const OUT_MOVE_PART* pPlan = m_pStd->GetMovePoint(PageOf(p, 1))->FindPart(10);
	ASSERT_NE(pPlan, nullptr);
	EXPECT_NEAR(p->m_dPlanLower, pPlan->m_rtExt.top, 1e-6);
	EXPECT_GT(pPlan->m_rtExt.right - pPlan->m_rtExt.left, 0);
}

TEST_F(DeckSheets, AStoredOffsetMovesOnlyItsOwnPage)
{
	CSlabGeneralPage* p = General();
	Draw(p, 1);
	Draw(p, 2);
	const CDRect before1 = m_pStd->GetMovePoint(PageOf(p, 1))->FindPart(10)->m_rtExt;
	const CDRect before2 = m_pStd->GetMovePoint(PageOf(p, 2))->FindPart(10)->m_rtExt;
	m_pStd->GetMovePoint(PageOf(p, 2))->SetPoint(10, CDPoint(3000, -1500));
	m_pStd->GetMovePoint(PageOf(p, 1))->ClearParts();
	m_pStd->GetMovePoint(PageOf(p, 2))->ClearParts();
	Draw(p, 1);
	Draw(p, 2);
	const CDRect after1 = m_pStd->GetMovePoint(PageOf(p, 1))->FindPart(10)->m_rtExt;
	const CDRect after2 = m_pStd->GetMovePoint(PageOf(p, 2))->FindPart(10)->m_rtExt;
	EXPECT_NEAR(after1.left, before1.left, 1e-6);
	EXPECT_NEAR(after2.left, before2.left + 3000, 1e-6);
	EXPECT_NEAR(after2.top, before2.top - 1500, 1e-6);

	// Saved and opened again: the offset is still page 2's.
	CMemFile f;
	{
		CArchive ar(&f, CArchive::store);
		m_pStd->Serialize(ar);
	}
	std::vector<BYTE> bytes = f.GetBufferCopy();
	CVelmoDrawStd other(m_pDM.get());
	other.m_pBridge = m_pDM->GetBridge();
	other.GetPageManage()->InitPage();
	{
		CMemFile in(bytes.data(), (UINT)bytes.size());
		CArchive ar(&in, CArchive::load);
		other.Serialize(ar);
	}
	CSlabGeneralPage* q = FindFamily<CSlabGeneralPage>(other.GetPageManage());
	EXPECT_EQ(other.GetMovePoint(q->GetSttPage() + 2)->GetPoint(10), CDPoint(3000, -1500));
	EXPECT_EQ(other.GetMovePoint(q->GetSttPage() + 1)->GetPoint(10), CDPoint(0, 0));
	ASSERT_TRUE(other.GetPageManage()->DrawPage(q->GetSttPage() + 2));
	const OUT_MOVE_PART* pReopened = other.GetMovePoint(q->GetSttPage() + 2)->FindPart(10);
	ASSERT_NE(pReopened, nullptr);
	EXPECT_NEAR(pReopened->m_rtExt.left, after2.left, 1e-6);
}

TEST_F(DeckSheets, SectionMarkersStandOnlyWhereTheStretchHasACrossBeam)
{
	CSlabGeneralPage* p = General();
	Opt().m_nSlabGenDivType = 3;
	Mng()->RecountPages();
	ASSERT_EQ(p->GetPage(), 2);
	m_pStd->m_nCurPage = PageOf(p, 1);
	p->m_nG = 2;
	p->m_pBxStt = p->GetBxSttPage(1, 2, TRUE);
	p->m_pBxEnd = p->GetBxEndPage(1, 2, TRUE);
	for (long k = 0; k < 5; ++k)
	{
		CDavaro plan;
		p->DrawSectionMark(&plan, 1, k);
		if (k < 4)
			EXPECT_GT(plan.GetEttCount(), 0) << k;
		else
			EXPECT_EQ(plan.GetEttCount(), 0) << "the plan carries no C marker";
	}
	// A stretch that starts after the last cross beam: no markers at all.
	p->m_pBxStt = p->m_pBxEnd;
	for (long k = 0; k < 4; ++k)
	{
		CDavaro plan;
		p->DrawSectionMark(&plan, 1, k);
		EXPECT_EQ(plan.GetEttCount(), 0) << k;
	}
}

TEST_F(DeckSheets, TheDetailsPageDrawsThreeOrFourDetails)
{
	CSlabGeneralPage* p = General();
	Draw(p, p->GetPage());
	std::set<long> ids = PartIds(p, p->GetPage());
	for (long id : {50L, 51L, 52L, 53L, 55L, 56L, 57L, 58L, 180L})
		EXPECT_TRUE(ids.count(id)) << id;
	// One span: no pier detail.
	m_pDM->GetBridge()->m_nQtyJigan = 1;
	Mng()->RecountPages();
	m_pStd->GetMovePoint(PageOf(p, p->GetPage()))->ClearParts();
	Draw(p, p->GetPage());
	ids = PartIds(p, p->GetPage());
	EXPECT_TRUE(ids.count(50) && ids.count(51) && ids.count(52));
	EXPECT_FALSE(ids.count(53));
}

TEST_F(DeckSheets, EverySlabGeneralPageWritesADxfThatPassesTheAudit)
{
	velmo_test::ScratchDir dir("deck-general-sheet");
	CSlabGeneralPage* p = General();
	std::vector<long> pages;
	for (long a = 1; a <= p->GetPage(); ++a)
		pages.push_back(PageOf(p, a));
	CStringArray failed;
	EXPECT_EQ(m_pStd->OutputPages(pages, dir.Path().c_str(), DRAW_OUT_DXF, failed), (long)pages.size());
	long nFiles = 0;
	BOOL bPlanTitle = FALSE;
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
	for (long a = 1; a < p->GetPage(); ++a)
		for (CDrawObject* o : m_pStd->GetDavaro(PageOf(p, a))->GetObjectList(ETT_TEXT))
			bPlanTitle |= static_cast<CObText*>(o)->m_sText == "평 면 도";
	EXPECT_TRUE(bPlanTitle);
}
} // namespace deck_general_sheet
