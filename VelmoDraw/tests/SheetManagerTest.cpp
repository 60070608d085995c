#include "VelmoDraw/sheets/GirderGeneralPage.h"
#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"

#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelGrade.h"
#include "VelmoData/steeltable/SteelSection.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>
#include <Davaro/GridDavaro.h>
#include <Davaro/DrawEntities.h>
#include <Trasso/LineInfo.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <Davaro/DavaroTextMetrics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
const char* const kFamilyTitles[18] = {
    "거더 일반도",     "거더 상세도",     "수평브레이싱 상세도", "현장이음 상세도",      "가로보 상세도",
    "수직 브레이싱 상세도", "기타 상세도", "강재 재료표",         "요약도",               "교량받침 배치도",
    "솟음도",          "도장 상세도",     "일반 평면도",         "선형 제원도",          "슬래브 일반도",
    "횡방향 TENDON 배치도", "슬래브 배근도", "Turnover 거더"};

CGirderGeneralPage* GeneralSheet(CVelmoDrawStd& std)
{
	return dynamic_cast<CGirderGeneralPage*>(std.GetPageManage()->GetPage(0));
}
} // namespace

TEST(SheetManager, RegistersTheEighteenFamiliesInOrderAndANewProjectHasTheSectionsPage)
{
	CDataManage dm;
	CVelmoDrawStd std(&dm);
	CDrawPageMng* pMng = std.GetPageManage();
	ASSERT_EQ(pMng->GetPagesSize(), 18);
	for (long i = 0; i < 18; ++i)
	{
		EXPECT_EQ(pMng->GetPage(i)->GetPartTitle(), kFamilyTitles[i]) << i;
		EXPECT_EQ(pMng->GetPage(i)->m_pStd, &std);
	}
	EXPECT_EQ(std.m_pDelvoOptionStd, dm.GetOptionStd());
	pMng->InitPage();
	// The sections page of the general sheet, the five other-detail pages,
	// the painting sheet's two pages, the two bearing layout pages and the
	// general plan.
	EXPECT_EQ(pMng->GetPage(0)->GetPage(), 1);
	EXPECT_EQ(pMng->GetTotalPageCount(), 1 + 5 + 2 + 2 + 1);
	std.m_nCurPage = 1;
	EXPECT_EQ(pMng->GetPage(0)->GetTitle(), "거 더 일 반 도");
	EXPECT_DOUBLE_EQ(pMng->GetPage(0)->GetScale(), 50.0);
	EXPECT_TRUE(pMng->DrawPage(1)) << (LPCTSTR)pMng->GetLastFailure();
	EXPECT_GT(std.GetDavaro(1)->GetEttCount(), 0);
	// The three note tables are movable parts of the page.
	COutMovePoint* pMove = std.GetMovePoint(1);
	EXPECT_NE(pMove->FindPart(1100), nullptr);
	EXPECT_NE(pMove->FindPart(1200), nullptr);
	EXPECT_NE(pMove->FindPart(80), nullptr);
}

TEST(SheetManager, SwitchesTheDimensionsToCutExtensionLinesForGood)
{
	const int bKeep = CDimDavaroEx::IsCutLineOn();
	CDimDavaroEx::SetCutLineOn(FALSE);
	{
		CDataManage dm;
		CVelmoDrawStd std(&dm);
		EXPECT_TRUE(CDimDavaroEx::IsCutLineOn());
	}
	// The switch stays on once the manager is gone.
	EXPECT_TRUE(CDimDavaroEx::IsCutLineOn());
	CDimDavaroEx::SetCutLineOn(bKeep);
}

class GirderGeneralSheet : public velmo_test::CBridgeFixture
{
protected:
	void SetUp() override
	{
		CBridgeFixture::SetUp();
		m_pStd = std::make_unique<CVelmoDrawStd>(DM());
		m_pStd->GetPageManage()->InitPage();
	}
	CGirderGeneralPage* Sheet() { return GeneralSheet(*m_pStd); }
	std::unique_ptr<CVelmoDrawStd> m_pStd;
};

TEST_F(GirderGeneralSheet, PageCountFollowsTheDivisionOptions)
{
	struct CASE
	{
		long nMode, nUnits;
		BOOL bSplit;
		int nPages;
	};
	// 3 spans, 7 cross beams; the girders' splice records are not entered
	// (only their Bx), so splice division sees one segment.
	const CASE cases[] = {{0, 1, FALSE, 4}, {0, 2, FALSE, 3}, {0, 1, TRUE, 7}, {1, 1, FALSE, 2},
	                      {2, 3, FALSE, 4}, {3, 1, FALSE, 2}, {3, 1, TRUE, 3},  {5, 1, FALSE, 1},
	                      {-1, 1, TRUE, 1}, {0, 0, FALSE, 4}, {0, -3, FALSE, 4}};
	for (const CASE& c : cases)
	{
		m_pStd->m_Options.m_General_DivDom = c.nMode;
		m_pStd->m_Options.m_General_UnitsPerPage = c.nUnits;
		m_pStd->m_Options.m_General_DivPlanJong = c.bSplit;
		EXPECT_EQ(Sheet()->CalcPageCount(), c.nPages) << c.nMode << " " << c.nUnits << " " << c.bSplit;
	}
}

TEST_F(GirderGeneralSheet, StretchesRunFromSupportToSupportAndTitlesNumberThePages)
{
	Sheet()->CalcPageCount();
	const double kStt[3] = {velmo_test::kFixtureGirderStt, 40000, 80000};
	const double kEnd[3] = {40000, 80000, velmo_test::kFixtureGirderEnd};
	for (long p = 1; p <= 3; ++p)
	{
		ASSERT_NE(Sheet()->GetBxSttPage(0, p), nullptr);
		EXPECT_DOUBLE_EQ(Sheet()->GetBxSttPage(0, p)->GetStation(), kStt[p - 1]) << p;
		EXPECT_DOUBLE_EQ(Sheet()->GetBxEndPage(3, p)->GetStation(), kEnd[p - 1]) << p;
	}
	EXPECT_EQ(Sheet()->GetBxSttPage(0, 4), Sheet()->GetBxSttPage(0, 1));
	// Separate plan and elevation pages: page 4 shows the stretch of page 1.
	m_pStd->m_Options.m_General_DivPlanJong = TRUE;
	Sheet()->CalcPageCount();
	EXPECT_EQ(Sheet()->GetBxSttPage(1, 5), Sheet()->GetBxSttPage(1, 2));
	m_pStd->m_Options.m_General_DivPlanJong = FALSE;
	// Cross-beam division: the last girder takes its neighbour's cross beam.
	m_pStd->m_Options.m_General_DivDom = 2;
	m_pStd->m_Options.m_General_UnitsPerPage = 2;
	Sheet()->CalcPageCount();
	ASSERT_NE(Sheet()->GetBxEndPage(3, 1), nullptr);
	EXPECT_EQ(Sheet()->GetBxEndPage(3, 1)->GetGirder(), Girder(3));
	m_pStd->m_Options.m_General_DivDom = 0;
	m_pStd->m_Options.m_General_UnitsPerPage = 1;

	m_pStd->GetPageManage()->InitPage();
	EXPECT_EQ(Sheet()->GetPageTitle(2, 1), "거 더 일 반 도 (2/4)");
	m_pStd->m_nCurPage = 4;
	EXPECT_DOUBLE_EQ(Sheet()->GetScale(), 50.0);
	m_pStd->m_nCurPage = 1;
	EXPECT_DOUBLE_EQ(Sheet()->GetScale(), 100.0);
	m_pStd->m_Options.m_General_Scale[0] = -5;
	EXPECT_DOUBLE_EQ(Sheet()->GetScale(), 100.0);
}

TEST_F(GirderGeneralSheet, EveryPageDrawsItsPartsAndWritesADxfThatPassesTheAudit)
{
	velmo_test::ScratchDir dir("girder-general");
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	ASSERT_EQ(pMng->GetPageCountOfIdx(0), 4);
	for (long p = 1; p <= 4; ++p)
	{
		ASSERT_TRUE(pMng->DrawPage(p)) << p << " " << (LPCTSTR)pMng->GetLastFailure();
		COutMovePoint* pMove = m_pStd->GetMovePoint(p);
		if (p < 4)
			for (long id : {10L, 11L, 90L, 91L, 20L, 21L, 100L, 101L, 80L, 110L, 1100L, 1200L})
				EXPECT_NE(pMove->FindPart(id), nullptr) << "page " << p << " part " << id;
		else
		{
			for (long id : {15L, 16L, 25L, 26L, 80L})
				EXPECT_NE(pMove->FindPart(id), nullptr) << "part " << id;
			// The fixture's cross-member sets are all cross beams: no vertical bracing.
			EXPECT_EQ(pMove->FindPart(35), nullptr);
		}
		// The plan of a general page lies inside the sheet.
		CDavaro* pDom = m_pStd->GetDavaro(p);
		pDom->SetCalcExtRect();
		// At the scale the page was drawn at (the sheet's, or the next smaller
		// one its views need).
		const CDRect sheet = m_pStd->GetDogak()->GetRectSheet(m_pStd->GetDogak()->GetLastScale());
		if (const OUT_MOVE_PART* pPlan = pMove->FindPart(p < 4 ? 10 : 15))
		{
			EXPECT_GT(pPlan->m_rtExt.left, sheet.left);
			EXPECT_LT(pPlan->m_rtExt.right, sheet.right);
			EXPECT_GT(pPlan->m_rtExt.top, sheet.top);
			EXPECT_LT(pPlan->m_rtExt.bottom, sheet.bottom);
		}
		EXPECT_EQ(pDom->STMakeCursor("$TITLE$"), 0);
	}
	CStringArray failed;
	EXPECT_EQ(m_pStd->OutputPages({1, 4}, dir.Path().c_str(), DRAW_OUT_DXF, failed), 2);
	for (const char* name : {"001_거더일반도_01.dxf", "004_거더일반도_04.dxf"})
	{
		const EzdxfAuditResult a = RunEzdxfAudit(dir.Path() / name);
		if (a.bAvailable)
		{
			EXPECT_TRUE(a.Clean()) << name << "\n" << a.sOutput;
			EXPECT_GT(a.Count("TEXT"), 50) << a.sOutput;
		}
	}
}

TEST_F(GirderGeneralSheet, ThePlanDrawsTheGirderSystemThroughThePlanDrawer)
{
	// Four girders: the first two seen from above, the other two from below,
	// each half with its view mark; the girder numbers at the stretch's end
	// and a plate mark at the first plate of every flange shown.
	for (long g = 0; g < velmo_test::kFixtureGirders; ++g)
		for (long nKind = 0; nKind < 2; ++nKind)
		{
			CPlateGirderApp* pGir = Girder(g);
			CPlateBxFinder finder(pGir);
			long n = 0;
			for (CPlateBasicIndex* pBx =
			         finder.GetBxFirst(BX_STT_GIRDER | BX_SPLICE | (nKind == 0 ? BX_UPPERFLANGE : BX_LOWERFLANGE));
			     pBx; pBx = finder.GetBxNext())
				++n;
			pGir->MakeFactChain(n, nKind);
			for (long i = 0; i < n; ++i)
				static_cast<CPlateFactChain*>(pGir->GetFactChain(nKind, i))->m_dThick = 20.0 + 2.0 * i;
			pGir->SetLKPOS(nKind);
		}
	CDavaro plan;
	plan.SetScaleDim(100);
	Sheet()->CalcPageCount();
	Sheet()->DrawPlan(&plan, 2);
	for (const char* sz : {"G1", "G2", "G3", "G4"})
		EXPECT_EQ(plan.STMakeCursor(sz), 1) << sz;
	EXPECT_GE(plan.STMakeCursor(" 상 부"), 1);
	EXPECT_GE(plan.STMakeCursor("하 부 "), 1);
	EXPECT_GE(plan.STMakeCursor("상 판"), 2);
	EXPECT_GE(plan.STMakeCursor("하 판"), 2);
	// Without the slab and the webs the plan holds fewer lines.
	const long nAll = plan.GetEttCount();
	m_pStd->m_Options.m_General_PlanMemberFlags = 0xFFFFFF & ~(0x200UL | 0x1UL);
	CDavaro bare;
	bare.SetScaleDim(100);
	Sheet()->DrawPlan(&bare, 2);
	EXPECT_LT(bare.GetEttCount(), nAll);
}

// The flanges' plate marks of the plan answer to "상하판" of "제원표현" (its
// name and material switches), not to the switches of the other members.
TEST_F(GirderGeneralSheet, PlanPlateMarksFollowTheFlangeSwitches)
{
	struct CASE
	{
		unsigned long nFlags;
		bool bMarks;
	};
	const CASE cases[] = {
	    {0x3FF, true},
	    {0x3FF & ~0xC0UL, true},   // vertical stiffeners' name and material off
	    {0x3FF & ~0x3UL, false},   // the flanges' name and material off
	    {0x1, true},               // the flanges' name alone
	    {0x2, true},               // the flanges' material alone
	    {0x0, false},
	};
	for (long g = 0; g < velmo_test::kFixtureGirders; ++g)
		for (long nKind = 0; nKind < 2; ++nKind)
		{
			CPlateGirderApp* pGir = Girder(g);
			CPlateBxFinder finder(pGir);
			long n = 0;
			for (CPlateBasicIndex* pBx =
			         finder.GetBxFirst(BX_STT_GIRDER | BX_SPLICE | (nKind == 0 ? BX_UPPERFLANGE : BX_LOWERFLANGE));
			     pBx; pBx = finder.GetBxNext())
				++n;
			pGir->MakeFactChain(n, nKind);
			for (long i = 0; i < n; ++i)
				static_cast<CPlateFactChain*>(pGir->GetFactChain(nKind, i))->m_dThick = 20.0 + 2.0 * i;
			pGir->SetLKPOS(nKind);
		}
	Sheet()->CalcPageCount();
	for (const CASE& c : cases)
	{
		m_pStd->m_Options.m_General_JewonFlags = c.nFlags;
		CDavaro plan;
		plan.SetScaleDim(100);
		Sheet()->DrawPlan(&plan, 2);
		EXPECT_EQ(plan.STMakeCursor("상 판") > 0, c.bMarks) << std::hex << c.nFlags;
		EXPECT_EQ(plan.STMakeCursor("하 판") > 0, c.bMarks) << std::hex << c.nFlags;
	}
}

// The plan's chains: the outer girders' by default, every girder's or the
// centre line's as well when asked, each set with its girder named once
// more than one set shares a side.
TEST_F(GirderGeneralSheet, PlanChainsFollowTheCentreLineAndEveryGirderSwitches)
{
	CSheetOptions& o = m_pStd->m_Options;
	o.m_GeneralDim_PlanUpper = DIMITEM_TOTAL;
	o.m_GeneralDim_PlanLower = DIMITEM_TOTAL;
	struct CASE
	{
		BOOL bCR, bNormal;
		long nPyungDim;
		long nPlain, nCentre, nFirst, nSecond, nLast;
	};
	// The chain titles name a girder by its number in the bridge's numbering.
	auto title = [&](long g) {
		CString s;
		s.Format("(G%ld) 총길이", BxAt(g, velmo_test::kFixtureGirderStt)->GetNumberGirderEx() + 1);
		return s;
	};
	const CASE cases[] = {
	    {FALSE, TRUE, 1, 2, 0, 0, 0, 0},  // the first girder above, the last below
	    {FALSE, TRUE, 0, 0, 0, 2, 2, 2},  // every girder on both sides
	    {TRUE, TRUE, 1, 0, 2, 1, 0, 1},   // the centre line first on both sides
	    {TRUE, FALSE, 1, 2, 0, 0, 0, 0},  // the centre line alone
	};
	for (const CASE& c : cases)
	{
		o.m_General_PyungDimCR = c.bCR;
		o.m_General_PyungDimNormal = c.bNormal;
		o.m_General_PyungDim = c.nPyungDim;
		CDavaro plan;
		plan.SetScaleDim(100);
		Sheet()->CalcPageCount();
		Sheet()->DrawPlan(&plan, 2);
		const CString sCase = CString(c.bCR ? "CR " : "") + (c.bNormal ? "girders " : "") + (c.nPyungDim ? "outer" : "all");
		EXPECT_EQ(plan.STMakeCursor("총길이"), c.nPlain) << (LPCTSTR)sCase;
		EXPECT_EQ(plan.STMakeCursor("(도로중심) 총길이"), c.nCentre) << (LPCTSTR)sCase;
		EXPECT_EQ(plan.STMakeCursor(title(0)), c.nFirst) << (LPCTSTR)sCase;
		EXPECT_EQ(plan.STMakeCursor(title(1)), c.nSecond) << (LPCTSTR)sCase;
		EXPECT_EQ(plan.STMakeCursor(title(velmo_test::kFixtureGirders - 1)), c.nLast) << (LPCTSTR)sCase;
	}
}

TEST_F(GirderGeneralSheet, ThePlanFlagsTheBridgeEndsAndSupportsWhenAsked)
{
	Sheet()->CalcPageCount();
	const long nLast = Sheet()->GetPage() - 1;
	for (BOOL bOn : {FALSE, TRUE})
	{
		m_pStd->m_Options.m_General_TextStationPyung = bOn;
		const auto texts = [&](long nPage) {
			CDavaro d;
			d.SetScaleDim(100);
			Sheet()->DrawPlan(&d, nPage);
			return std::make_pair(d.STMakeCursor("교량시점"), d.STMakeCursor("교량종점"));
		};
		EXPECT_EQ(texts(1), std::make_pair(bOn ? 1L : 0L, 0L)) << bOn;
		EXPECT_EQ(texts(2), std::make_pair(0L, 0L)) << bOn;
		EXPECT_EQ(texts(nLast), std::make_pair(0L, bOn ? 1L : 0L)) << bOn;
	}
}

TEST_F(GirderGeneralSheet, TheElevationFlagsTheBridgeEndsAndSupportsOfItsStretch)
{
	Sheet()->CalcPageCount();
	const auto texts = [&](long nPage) {
		CDavaro d;
		d.SetScaleDim(100);
		Sheet()->DrawJongGirder(&d, 1, nPage);
		return std::make_pair(d.STMakeCursor("교량시점"), d.STMakeCursor("교량종점"));
	};
	EXPECT_EQ(texts(1), std::make_pair(1L, 0L));
	EXPECT_EQ(texts(2), std::make_pair(0L, 0L));
	EXPECT_EQ(texts(3), std::make_pair(0L, 1L));
	m_pStd->m_Options.m_General_TextStationJong = FALSE;
	EXPECT_EQ(texts(1), std::make_pair(0L, 0L));
}

TEST_F(GirderGeneralSheet, AUserOffsetMovesThePartOnItsOwnPageOnly)
{
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	ASSERT_TRUE(pMng->DrawPage(2));
	const CDRect before = m_pStd->GetMovePoint(2)->FindPart(10)->m_rtExt;
	m_pStd->GetMovePoint(2)->SetPoint(10, CDPoint(1000, -500));
	ASSERT_TRUE(pMng->DrawPage(2));
	const CDRect after = m_pStd->GetMovePoint(2)->FindPart(10)->m_rtExt;
	EXPECT_NEAR(after.left - before.left, 1000, 1e-6);
	EXPECT_NEAR(after.top - before.top, -500, 1e-6);
	EXPECT_TRUE(m_pStd->GetMovePoint(3)->IsEmpty());
}

TEST_F(GirderGeneralSheet, AStopBetweenPartsEndsThePageAndLeavesItStale)
{
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	// A sink that stops the run when the elevation starts.
	struct CStopAt : public CDrawProgressSink
	{
		CDrawPageMng* pMng;
		void OnProgress(const CString& s, double) override
		{
			if (s.Find("측면도") == 0)
				pMng->RequestStop();
		}
	} sink;
	sink.pMng = pMng;
	pMng->SetProgressSink(&sink);
	pMng->BeginRun();
	EXPECT_FALSE(pMng->DrawPage(1));
	pMng->SetProgressSink(nullptr);
	EXPECT_TRUE(pMng->IsPageModified(1));
	EXPECT_NE(m_pStd->GetMovePoint(1)->FindPart(10), nullptr);
	EXPECT_EQ(m_pStd->GetMovePoint(1)->FindPart(80), nullptr);
	EXPECT_TRUE(pMng->GetLastFailure().IsEmpty());
}

TEST_F(GirderGeneralSheet, NoteTablesAndTextLayers)
{
	// The classification lists end with their closing phrases; a web classed
	// as secondary moves to the secondary list.
	CStringArray arrMain, arrSub;
	m_pStd->GetJubujeLists(arrMain, arrSub);
	ASSERT_GT(arrMain.GetSize(), 0);
	EXPECT_EQ(arrMain[arrMain.GetSize() - 1], "등 응력수준이 높은 부재");
	EXPECT_EQ(arrSub[arrSub.GetSize() - 1], "등 2차적 기능을 가진 보강 부재");
	EXPECT_EQ(m_pStd->GetDesignLoadText().Left(3), "DB-");

	Sheet()->MakeNoteText();
	ASSERT_EQ(Sheet()->m_sArrNote.GetSize(), 49);
	int nNotes = 0;
	for (INT_PTR i = 0; i < Sheet()->m_sArrNote.GetSize(); ++i)
		nNotes += Sheet()->m_sArrNote[i].Left(1) == "." ? 1 : 0;
	EXPECT_EQ(nNotes, 19);
	EXPECT_EQ(Sheet()->m_sArrNote[9].Find(".주부재("), 0);

	CDelvoOptionStd* pOpt = DM()->GetOptionStd();
	CDavaro d;
	pOpt->SetEnvType(&d, 40);
	CObText* pDimText = d.TextOut(0, 0, "1,200");
	CObLine* pDimLine = d.LineTo(0, 0, 10, 0);
	pOpt->SetEnvType(&d, 32);
	CObText* pTableText = d.TextOut(0, 0, "표");
	pOpt->SetEnvType(&d, 22);
	CObText* pOther = d.TextOut(0, 0, "외곽");
	m_pStd->ChangeSeperateLayer(&d);
	EXPECT_EQ(pDimText->GetsLayer(), pOpt->GetElementStyle(41).m_sLayer);
	EXPECT_EQ(pDimText->GetColor(), -1);
	EXPECT_EQ(pDimLine->GetsLayer(), pOpt->GetElementStyle(40).m_sLayer);
	EXPECT_EQ(pTableText->GetsLayer(), pOpt->GetElementStyle(35).m_sLayer);
	EXPECT_EQ(pOther->GetsLayer(), pOpt->GetElementStyle(22).m_sLayer);
	EXPECT_NE(d.GetLayer(pOpt->GetElementStyle(41).m_sLayer), nullptr);
}

TEST_F(GirderGeneralSheet, OtherSheetsDrawTheAlignmentTextsOnAnObjectOfTheirOwn)
{
	// An alignment point of the centre line at 60,000: its name and station
	// and its radius at the end of a leader across the road.
	velmo_test::AddFixtureBx(DM()->GetBridge()->GetGirder(-1), 60000.0, BX_LINE_P);
	auto* pSheet = new CGirderGeneralPage;
	pSheet->m_pStd = m_pStd.get();
	CDavaro dom;
	dom.SetScaleDim(100);
	pSheet->DrawAlignmentPointText(&dom, BxAt(0, 40000), BxAt(0, 80000));
	EXPECT_EQ(dom.GetObjectList(ETT_TEXT).size(), 2u);
	ASSERT_EQ(dom.GetObjectList(ETT_LINE).size(), 1u);
	// The leader starts on the road centre line at the point's station and
	// reaches past the slab edge.
	const CObLine* pLeader = static_cast<CObLine*>(dom.GetObjectList(ETT_LINE)[0]);
	CLineInfo* pLine = DM()->GetBridge()->GetGirder(-1)->GetLine();
	const CDPoint p0 = pLine->GetXyLineDis(60000.0, 0.0);
	EXPECT_NEAR(pLeader->m_SttPoint.x, p0.x, 1e-6);
	EXPECT_NEAR(pLeader->m_SttPoint.y, p0.y, 1e-6);
	EXPECT_GT(pLeader->GetLength(), 4500.0 + 1200.0);
	// A stretch without an alignment point gets none.
	CDavaro none;
	none.SetScaleDim(100);
	pSheet->DrawAlignmentPointText(&none, BxAt(0, velmo_test::kFixtureGirderStt), BxAt(0, 40000));
	EXPECT_EQ(none.GetEttCount(), 0);
	delete pSheet;
}

TEST_F(GirderGeneralSheet, MatchLinesMarkWhereAPageGoesOn)
{
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	ASSERT_TRUE(pMng->DrawPage(1));
	ASSERT_TRUE(pMng->DrawPage(2));
	// Page 1 begins at the girder start: only its end is marked, in plan and elevation.
	EXPECT_EQ(m_pStd->GetDavaro(1)->STMakeCursor("M.L0"), 0);
	EXPECT_EQ(m_pStd->GetDavaro(1)->STMakeCursor("M.L1"), 2);
	EXPECT_EQ(m_pStd->GetDavaro(2)->STMakeCursor("M.L1"), 2);
	EXPECT_EQ(m_pStd->GetDavaro(2)->STMakeCursor("M.L2"), 2);
	m_pStd->m_Options.m_General_MatchLine = FALSE;
	ASSERT_TRUE(pMng->DrawPage(2));
	EXPECT_EQ(m_pStd->GetDavaro(2)->STMakeCursor("M.L2"), 0);

	// Separate plan and elevation pages: the elevation of the second stretch
	// (page 5 of 7) carries the numbers of its plan (page 2).
	m_pStd->m_Options.m_General_MatchLine = TRUE;
	m_pStd->m_Options.m_General_DivPlanJong = TRUE;
	pMng->InitPage();
	ASSERT_EQ(Sheet()->GetPage(), 7);
	const long nFirst = Sheet()->GetSttPage();
	for (long p : {2L, 5L})
	{
		ASSERT_TRUE(pMng->DrawPage(nFirst + p)) << p;
		CDavaro* pDom = m_pStd->GetDavaro(nFirst + p);
		EXPECT_EQ(pDom->STMakeCursor("M.L1"), 1) << p;
		EXPECT_EQ(pDom->STMakeCursor("M.L2"), 1) << p;
		EXPECT_EQ(pDom->STMakeCursor("M.L4") + pDom->STMakeCursor("M.L5"), 0) << p;
	}
}

TEST_F(GirderGeneralSheet, PlanMatchLinesCrossTheDeckAlongTheCutWithTheirMarkBeyondTheChains)
{
	m_pStd->m_Options.m_General_PlanLineInfo = FALSE;
	Sheet()->CalcPageCount();
	CDavaro d;
	d.SetScaleDim(100);
	Sheet()->DrawPlan(&d, 2);
	std::vector<double> yMarks, yOthers;
	for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		(t->m_sText.Find("M.L") == 0 ? yMarks : yOthers).push_back(t->m_Pos.y);
	}
	ASSERT_EQ(yMarks.size(), 2u);
	ASSERT_FALSE(yOthers.empty());
	const double yLo = *std::min_element(yOthers.begin(), yOthers.end());
	const double yHi = *std::max_element(yOthers.begin(), yOthers.end());
	// Both marks on one side, outside every chain text.
	for (double y : yMarks)
		EXPECT_TRUE(y < yLo || y > yHi) << y << " " << yLo << " " << yHi;

	// At a skewed cut the line follows the cut from the mark past the right slab edge.
	CPlateBasicIndex* pBx = Sheet()->GetBxSttPage(-1, 2);
	ASSERT_NE(pBx, nullptr);
	pBx->SetAngle(CDPoint(0.5, std::sqrt(0.75)));
	CDavaro m;
	m.SetScaleDim(100);
	Sheet()->DrawMatchLinePyung(&m, pBx, 1, 3, 2);
	EXPECT_EQ(m.STMakeCursor("M.L1"), 1);
	CPlateGirderApp* pGir = pBx->GetGirder();
	const double sc = m.GetScaleDim();
	const double dl = (2 * m.GetDimLevelDis() + m.GetDimVLen() + m.GetDimExo()) * sc;
	const CDPoint far = pGir->GetXyGirderDis(pBx->GetStation(), Bridge()->GetDisSlabRightDom(pBx) + dl, pBx->GetAngle());
	const CDPoint near = pGir->GetXyGirderDis(pBx->GetStation(), Bridge()->GetDisSlabLeftDom(pBx), pBx->GetAngle());
	BOOL bFound = FALSE;
	for (CDrawObject* p : m.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		if (std::hypot(l->m_EndPoint.x - far.x, l->m_EndPoint.y - far.y) > 1e-6)
			continue;
		bFound = TRUE;
		// The line's start lies on the cut's own direction beyond the left edge.
		const CDPoint u = (far - near).Unit();
		const CDPoint w = CDPoint(l->m_SttPoint.x - near.x, l->m_SttPoint.y - near.y);
		EXPECT_NEAR(u.x * w.y - u.y * w.x, 0.0, 1e-6);
		EXPECT_LT(u.x * w.x + u.y * w.y, 0.0);
	}
	EXPECT_TRUE(bFound);
	EXPECT_GT(std::fabs(far.x - near.x), 1.0);
}

TEST_F(GirderGeneralSheet, PlanChainsStandOutsideTheSlabEdges)
{
	Sheet()->CalcPageCount();
	ASSERT_GT(Bridge()->m_dWidthSlabLeft, 0.0);
	ASSERT_GT(Bridge()->m_dWidthSlabRight, 0.0);
	CDavaro d;
	d.SetScaleDim(100);
	Sheet()->DrawPlan(&d, 2);
	// In the plan's frame the first girder runs on y = 0, the last on yLast.
	const double yLast = -(Girder(3)->m_dGirderCenter - Girder(0)->m_dGirderCenter);
	const double yLo = std::min(0.0, yLast), yHi = std::max(0.0, yLast);
	const double dLo = yLast < 0 ? Bridge()->m_dWidthSlabRight : Bridge()->m_dWidthSlabLeft;
	const double dHi = yLast < 0 ? Bridge()->m_dWidthSlabLeft : Bridge()->m_dWidthSlabRight;
	long nTitles = 0;
	for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		// The chain titles of the sheet's default item sets.
		if (t->m_sText != "상판" && t->m_sText != "하판" && t->m_sText != "가로보" && t->m_sText != "현장이음" &&
		    t->m_sText != "총길이")
			continue;
		++nTitles;
		EXPECT_TRUE(t->m_Pos.y < yLo - dLo || t->m_Pos.y > yHi + dHi)
		    << (LPCTSTR)t->m_sText << " " << t->m_Pos.y << " " << yLo - dLo << " " << yHi + dHi;
	}
	EXPECT_GE(nTitles, 5);
}

TEST_F(GirderGeneralSheet, DesignBasisTableNamesTheGradesLoadsAndStandsAtItsEdge)
{
	CSteelGrade* pGrade = DM()->GetSteelGrade();
	ASSERT_GT(pGrade->GetSize(), 1);
	// The bridge's grade row gives the loads; a grade the table lacks uses row 0.
	m_pStd->m_pBridge->m_sBridgeGrade = pGrade->GetGrade(1).Left(1);
	pGrade->SetDB(1, 240000);
	EXPECT_EQ(m_pStd->GetDesignLoadText(), "DB-24, DL-24");
	pGrade->SetDB(0, 180000);
	m_pStd->m_pBridge->m_sBridgeGrade = "X";
	EXPECT_EQ(m_pStd->GetDesignLoadText(), "DB-18, DL-18");
	m_pStd->m_pBridge->m_sBridgeGrade = pGrade->GetGrade(1).Left(1);

	ASSERT_TRUE(m_pStd->GetPageManage()->DrawPage(1));
	const double s = Sheet()->GetScale();
	const OUT_MOVE_PART* pBasis = m_pStd->GetMovePoint(1)->FindPart(1100);
	ASSERT_NE(pBasis, nullptr);
	EXPECT_EQ(pBasis->m_sName, "설계법");
	EXPECT_NEAR(pBasis->m_rtExt.left, m_pStd->GetDogak()->GetRectDraw(s).right - 207 * s, 1e-6 * s);
	ASSERT_NE(m_pStd->GetMovePoint(1)->FindPart(1200), nullptr);
	EXPECT_EQ(m_pStd->GetMovePoint(1)->FindPart(1200)->m_sName, "부재구분");
	EXPECT_EQ(m_pStd->GetDavaro(1)->STMakeCursor("DB-24, DL-24"), 1);
}

// The member-classification table at the top right ends inside the frame,
// its rows measured as wide as any viewer draws them.
TEST_F(GirderGeneralSheet, TheMemberClassificationRowsEndInsideTheFrame)
{
	ASSERT_TRUE(m_pStd->GetPageManage()->DrawPage(1));
	const double s = Sheet()->GetScale();
	const double dRight = m_pStd->GetDogak()->GetRectDraw(s).right;
	long nRows = 0;
	for (CDrawObject* p : m_pStd->GetDavaro(1)->GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		if (t->m_Pos.x < dRight - 121 * s || (t->m_sText.Find("보강재") < 0 && t->m_sText.Find("부재") < 0))
			continue;
		++nRows;
		CString sRow = t->m_sText;
		sRow.TrimRight();
		const double dFull = t->m_Style.m_dHeight * (double)Davaro::DecodeUtf8(sRow).size();
		EXPECT_LE(t->m_Pos.x + std::max(t->GetWidth(), dFull), dRight - 2 * s) << (LPCTSTR)t->m_sText;
	}
	EXPECT_GE(nRows, 2);
}

TEST_F(GirderGeneralSheet, TheDesignLoadNamesEveryBridgeClassAsTheStandardDoes)
{
	// The three classes of the standard truck and lane loads: the third is
	// DB-13.5, not a rounded DB-14.
	CSteelGrade* pGrade = DM()->GetSteelGrade();
	ASSERT_GE(pGrade->GetSize(), 3);
	const struct
	{
		long nRow;
		const char* szText;
	} cases[] = {{0, "DB-24, DL-24"}, {1, "DB-18, DL-18"}, {2, "DB-13.5, DL-13.5"}};
	for (const auto& c : cases)
	{
		m_pStd->m_pBridge->m_sBridgeGrade = pGrade->GetGrade(c.nRow).Left(1);
		EXPECT_EQ(m_pStd->GetDesignLoadText(), c.szText) << c.nRow;
	}
}

// The labels of both note tables stand against their colon at the value
// column, the values start just after it: neither touches the column line
// nor the other's text, and the labels' colons line up.
TEST_F(GirderGeneralSheet, NoteTableLabelsEndAtTheValueColumnAndValuesStartAfterIt)
{
	ASSERT_TRUE(m_pStd->GetPageManage()->DrawPage(1));
	const double s = Sheet()->GetScale();
	const double dRight = m_pStd->GetDogak()->GetRectDraw(s).right;
	// Left and right end of the first text on the page that begins with sz.
	auto span = [&](const char* sz, double& x0, double& x1) {
		for (CDrawObject* p : m_pStd->GetDavaro(1)->GetObjectList(ETT_TEXT))
		{
			const CObText* t = static_cast<CObText*>(p);
			if (t->m_sText.Find(sz) != 0 || t->m_Pos.x < dRight - 210 * s)
				continue;
			CDPoint box[4];
			t->GetBox(box);
			x0 = std::min({box[0].x, box[1].x, box[2].x, box[3].x});
			x1 = std::max({box[0].x, box[1].x, box[2].x, box[3].x});
			return true;
		}
		return false;
	};
	const struct
	{
		double dColumn;  // the line between label and value column
		const char* szLabels[3];
		const char* szValues[2];
	} tables[] = {
	    {dRight - 207 * s + 27 * s, {"설 계 법 :", "강   재 :", "설계 하중 :"}, {"허용 응력 설계법", "DB-"}},
	    {dRight - 130 * s + 10 * s, {"주부재 :", "부부재 :", nullptr}, {"상부 플랜지", "2차적"}},
	};
	for (const auto& tab : tables)
	{
		double dFirstEnd = 0.0;
		for (const char* sz : tab.szLabels)
		{
			if (sz == nullptr)
				continue;
			double x0 = 0.0, x1 = 0.0;
			ASSERT_TRUE(span(sz, x0, x1)) << sz;
			EXPECT_LT(x1, tab.dColumn) << sz;
			EXPECT_GT(x1, tab.dColumn - 1.5 * s) << sz;
			if (dFirstEnd == 0.0)
				dFirstEnd = x1;
			EXPECT_NEAR(x1, dFirstEnd, 1e-6 * s) << sz;
		}
		for (const char* sz : tab.szValues)
		{
			double x0 = 0.0, x1 = 0.0;
			ASSERT_TRUE(span(sz, x0, x1)) << sz;
			EXPECT_GT(x0, tab.dColumn) << sz;
			EXPECT_LT(x0, tab.dColumn + 1.5 * s) << sz;
		}
	}
}

TEST_F(GirderGeneralSheet, AWebClassedSecondaryMovesToTheSecondaryListBeforeItsClosingPhrase)
{
	CSteelSection* pSection = DM()->GetSteelSection();
	pSection->SetClass(2, "부부재");
	CStringArray arrMain, arrSub;
	m_pStd->GetJubujeLists(arrMain, arrSub);
	bool bMain = false, bSub = false;
	for (INT_PTR i = 0; i < arrMain.GetSize(); ++i)
		bMain = bMain || arrMain[i] == "복부판";
	for (INT_PTR i = 0; i < arrSub.GetSize(); ++i)
		bSub = bSub || arrSub[i] == "복부판";
	EXPECT_FALSE(bMain);
	EXPECT_TRUE(bSub);
	EXPECT_EQ(arrMain[arrMain.GetSize() - 1], "등 응력수준이 높은 부재");
	EXPECT_EQ(arrSub[arrSub.GetSize() - 1], "등 2차적 기능을 가진 보강 부재");
}

TEST_F(GirderGeneralSheet, ATextOnTwoMatchingLayersMovesByTheFirstRuleOnly)
{
	CDelvoOptionStd* pOpt = DM()->GetOptionStd();
	DELVO_ELEMENT_STYLE st32 = pOpt->GetElementStyle(32);
	const CString sLayer40 = pOpt->GetElementStyle(40).m_sLayer;
	ASSERT_GT(sLayer40.GetLength(), 1);
	st32.m_sLayer = sLayer40.Left(sLayer40.GetLength() - 1);
	pOpt->SetElementStyle(32, st32);
	CDavaro d;
	pOpt->SetEnvType(&d, 40);
	CObText* pText = d.TextOut(0, 0, "1,200");
	CObLine* pLine = d.LineTo(0, 0, 10, 0);
	CObArc* pArc = d.Circle(0, 0, 5);
	m_pStd->ChangeSeperateLayer(&d);
	EXPECT_EQ(pText->GetsLayer(), pOpt->GetElementStyle(41).m_sLayer);
	EXPECT_NE(pText->GetsLayer(), pOpt->GetElementStyle(35).m_sLayer);
	EXPECT_EQ(pText->GetColor(), -1);
	EXPECT_EQ(pLine->GetsLayer(), sLayer40);
	ASSERT_NE(pArc, nullptr);
	EXPECT_EQ(pArc->GetsLayer(), sLayer40);

	// Dimensions and block references on the dimension layer keep it; a
	// multi-line text on the layer of 53 moves to 54's.
	CDavaro e;
	pOpt->SetEnvType(&e, 40);
	e.SetDirection("TOP");
	e.DimMoveTo(0, 0, 0);
	e.DimLineTo(1200, 0, "1,200");
	auto* pBlock = new CDavaro;
	pBlock->SetBlockName("MARK-A");
	pBlock->Circle(0, 0, 5);
	e.AddBlockArr(pBlock);
	ASSERT_NE(e.Insert("MARK-A", 50, 50), nullptr);
	pOpt->SetEnvType(&e, 53);
	CObMText* pNote = e.MTextOut(0, 100, "NOTE 1");
	ASSERT_NE(pNote, nullptr);
	m_pStd->ChangeSeperateLayer(&e);
	EXPECT_EQ(pNote->GetsLayer(), pOpt->GetElementStyle(54).m_sLayer);
	EXPECT_EQ(pNote->GetColor(), -1);
	long nKept = 0;
	for (const auto& p : e.GetEttList())
	{
		const long nKind = p->GetEttKind();
		if (nKind == ETT_TEXT || nKind == ETT_MTEXT)
			EXPECT_NE(p->GetsLayer(), sLayer40);
		else
		{
			EXPECT_EQ(p->GetsLayer(), sLayer40) << nKind;
			++nKept;
		}
	}
	EXPECT_GE(nKept, 3);  // the chain's lines and the block reference at least
	EXPECT_EQ(e.GetObjectList(ETT_INSERT).size(), 1u);

	// An element whose layer name is empty matches no text.
	DELVO_ELEMENT_STYLE st29 = pOpt->GetElementStyle(29);
	st29.m_sLayer.Empty();
	pOpt->SetElementStyle(29, st29);
	CDavaro f;
	pOpt->SetEnvType(&f, 22);
	CObText* pOutline = f.TextOut(0, 0, "G1");
	const CString sOutline = pOutline->GetsLayer();
	m_pStd->ChangeSeperateLayer(&f);
	EXPECT_EQ(pOutline->GetsLayer(), sOutline);
}

TEST_F(GirderGeneralSheet, AStoredOffsetStaysOnItsPageWhileTheFamilyGrows)
{
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	ASSERT_EQ(pMng->GetPageCountOfIdx(0), 4);
	m_pStd->m_nCurPage = 2;
	m_pStd->GetMovePoint(2)->SetPoint(10, CDPoint(2000, 700));
	CMemFile f;
	{
		CArchive ar(&f, CArchive::store);
		m_pStd->Serialize(ar);
	}
	std::vector<BYTE> bytes = f.GetBufferCopy();

	// Separate plan and elevation pages: 7 pages, page 2 is still the second plan.
	CVelmoDrawStd other(DM());
	other.m_Options.m_General_DivPlanJong = TRUE;
	other.GetPageManage()->InitPage();
	ASSERT_EQ(other.GetPageManage()->GetPageCountOfIdx(0), 7);
	{
		CMemFile in(bytes.data(), (UINT)bytes.size());
		CArchive ar(&in, CArchive::load);
		other.Serialize(ar);
	}
	EXPECT_EQ(other.m_nCurPage, 2);
	EXPECT_EQ(other.GetMovePoint(2)->GetPoint(10), CDPoint(2000, 700));
	for (long p : {1L, 3L, 5L, 6L, 7L})
		EXPECT_TRUE(other.GetMovePoint(p)->IsEmpty()) << p;
	ASSERT_TRUE(other.GetPageManage()->DrawPage(2)) << (LPCTSTR)other.GetPageManage()->GetLastFailure();
	ASSERT_TRUE(other.GetPageManage()->DrawPage(5));
	const OUT_MOVE_PART* pMoved = other.GetMovePoint(2)->FindPart(10);
	ASSERT_NE(pMoved, nullptr);
	// The elevation page of the same stretch keeps its plan-free layout untouched.
	EXPECT_EQ(other.GetMovePoint(5)->FindPart(10), nullptr);
}

TEST_F(GirderGeneralSheet, TheProgressTextChangesWithEveryPartOfAPage)
{
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	struct CRecord : public CDrawProgressSink
	{
		std::vector<std::string> texts;
		void OnProgress(const CString& s, double) override
		{
			if (texts.empty() || texts.back() != (LPCTSTR)s)
				texts.push_back((LPCTSTR)s);
		}
	} sink;
	pMng->SetProgressSink(&sink);
	pMng->BeginRun();
	EXPECT_TRUE(pMng->DrawPage(1));
	pMng->SetProgressSink(nullptr);
	// Plan, cross section, elevation, key plan, notes, legend and the tables.
	EXPECT_GE(sink.texts.size(), 6u);
	bool bPlan = false, bJong = false;
	for (const std::string& s : sink.texts)
	{
		bPlan = bPlan || s.find("평면도") == 0;
		bJong = bJong || s.find("측면도") == 0;
	}
	EXPECT_TRUE(bPlan);
	EXPECT_TRUE(bJong);
}

// The plan reports each of its stages, the slab and the cross beams only
// when they are drawn, and last its chains and texts.
TEST_F(GirderGeneralSheet, ThePlanReportsItsStagesInTheOrderItDrawsThem)
{
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	struct CRecord : public CDrawProgressSink
	{
		std::vector<std::string> texts;
		void OnProgress(const CString& s, double d) override
		{
			EXPECT_DOUBLE_EQ(d, 10.0) << (LPCTSTR)s;
			texts.push_back((LPCTSTR)s);
		}
	} sink;
	const std::vector<std::string> kAll = {
	    "평면도 출력중 (슬래브)... ",
	    "평면도 출력중 (도로 중심선)... ",
	    "평면도 출력중 (상하부마크)... ",
	    "평면도 출력중 (수평브레이싱 및 가로보 중심선)... ",
	    "평면도 출력중 (수평브레이싱)... ",
	    "평면도 출력중 (가로보 및 수직브레이싱)... ",
	    "평면도 출력중 (거더)... ",
	    "평면도 출력중 (치수선)... ",
	};
	std::vector<std::string> kBare = kAll;
	kBare.erase(kBare.begin() + 5);
	kBare.erase(kBare.begin());
	Sheet()->CalcPageCount();
	struct CASE
	{
		unsigned long nFlags;
		const std::vector<std::string>* pTexts;
	};
	for (const CASE& c : {CASE{0xFFFFFF, &kAll}, CASE{0xFFFFFF & ~(0x200UL | 0x20UL), &kBare}})
	{
		m_pStd->m_Options.m_General_PlanMemberFlags = c.nFlags;
		sink.texts.clear();
		pMng->SetProgressSink(&sink);
		CDavaro plan;
		plan.SetScaleDim(100);
		Sheet()->DrawPlan(&plan, 2);
		pMng->SetProgressSink(nullptr);
		EXPECT_EQ(sink.texts, *c.pTexts) << std::hex << c.nFlags;
	}
}

// An abutment under the elevation rises to the road over the girder's end
// and reaches back to the bridge's end line.
TEST_F(GirderGeneralSheet, TheAbutmentsRiseToTheRoadBehindTheGirderEnds)
{
	const long nPages = Sheet()->CalcPageCount();
	CDararIzidurApp* pBridge = DM()->GetBridge();
	// The first stretch begins at the girder start, the last ends at the girder end.
	for (const BOOL bStart : {TRUE, FALSE})
	{
		const long nPage = bStart ? 1 : nPages - 1;
		CPlateBasicIndex* S = Sheet()->GetBxSttPage(1, nPage);
		CPlateBasicIndex* E = Sheet()->GetBxEndPage(1, nPage);
		ASSERT_NE(S, nullptr);
		ASSERT_NE(E, nullptr);
		CPlateBasicIndex* pEnd = bStart ? S : E;
		ASSERT_TRUE(pEnd->IsState(bStart ? BX_STT_GIRDER : BX_END_GIRDER)) << nPage;
		CPlateGirderApp* G = S->GetGirder();
		const double sta = pEnd->GetStation();
		const double dRoad = G->GetElevationFlangeCamber(sta, 0.0, CDPoint(0, 1), 1) + pBridge->GetThickPave() +
		                     pBridge->m_dSlab[1] + G->GetHeightFlangeUpperByTaper(sta);
		const double dLower = G->GetElevationFlangeCamber(sta, 0.0, CDPoint(0, 1), 0);
		ASSERT_GT(dRoad - dLower, 1000.0);
		// Nothing of the supports or bearings stands higher than the
		// abutment's back wall, and nothing further out.
		CDavaro d;
		d.SetScaleDim(100);
		Sheet()->DrawJijumJong(&d, S, E);
		d.SetCalcExtRect();
		const CDRect r = d.GetExtRect();
		EXPECT_NEAR(r.bottom, dRoad, 1.0) << nPage;
		if (bStart)
			EXPECT_LE(r.left, G->GetStationStt() + 1.0);
		else
			EXPECT_GE(r.right, G->GetStationEnd() - 1.0);
	}
}

// The elevation's match-line symbols stand above its station flags, which
// mark the same supports where a page goes on.
TEST_F(GirderGeneralSheet, ElevationMatchLinesStandAboveTheStationFlags)
{
	Sheet()->CalcPageCount();
	CDavaro d;
	d.SetScaleDim(100);
	Sheet()->DrawJongGirder(&d, 1, 2);
	double yMark = -1e300, yOther = -1e300;
	long nMarks = 0;
	for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		if (t->m_sText.Find("M.L") == 0)
		{
			++nMarks;
			yMark = std::max(yMark, t->m_Pos.y);
		}
		else
			yOther = std::max(yOther, t->m_Pos.y);
	}
	EXPECT_EQ(nMarks, 2);
	ASSERT_GT(yOther, -1e300);
	EXPECT_GT(yMark, yOther + d.GetTextHeight());
}

// The sections of the last page: the support section at support 0, the
// distribution section at the first intermediate cross beam, none for a
// bridge without vertical bracing; at the end support the height on the
// right stops at the top of the tapered girder end.
TEST_F(GirderGeneralSheet, TheLastPageCutsItsSectionsAtTheirMembers)
{
	CDararIzidurApp* pBridge = DM()->GetBridge();
	CPlateGirderApp* G0 = pBridge->GetGirder(0);
	ASSERT_NE(Sheet()->GetSectionBx(0), nullptr);
	EXPECT_EQ(Sheet()->GetSectionBx(0), G0->GetBxOnJijum(0));
	ASSERT_NE(Sheet()->GetSectionBx(1), nullptr);
	EXPECT_DOUBLE_EQ(Sheet()->GetSectionBx(1)->GetStation(), velmo_test::kFixtureCrossBeamSta[1]);
	EXPECT_EQ(Sheet()->GetSectionBx(2), nullptr);
	CDavaro none;
	EXPECT_FALSE(Sheet()->DrawSection(&none, 2));
	EXPECT_EQ(none.GetEttCount(), 0);

	const double e1 = 150.0;
	pBridge->SetGirderEndDim(0, 2, e1);
	CPlateGirderApp* L = pBridge->GetGirder(pBridge->GetGirdersu() - 1);
	CPlateBasicIndex* M = Sheet()->GetSectionBx(0)->GetBxMatchByCrossBeam(L, FALSE);
	ASSERT_NE(M, nullptr);
	const double t = M->GetStation();
	const double D = L->GetThickFactByStation(t, 1, 0) + L->GetHeightGirderBySta(t, 1) + L->GetThickFlangeByBase(t, 1);
	CDavaro d;
	d.SetScaleDim(50);
	ASSERT_TRUE(Sheet()->DrawSection(&d, 0));
	EXPECT_GE(d.STMakeCursor(CProgramSettingMng::Comma(D - e1)), 1);
	// The distribution section, away from the girder ends, shows the full height.
	CPlateBasicIndex* M1 = Sheet()->GetSectionBx(1)->GetBxMatchByCrossBeam(L, FALSE);
	ASSERT_NE(M1, nullptr);
	const double t1 = M1->GetStation();
	const double D1 =
	    L->GetThickFactByStation(t1, 1, 0) + L->GetHeightGirderBySta(t1, 1) + L->GetThickFlangeByBase(t1, 1);
	CDavaro d1;
	d1.SetScaleDim(50);
	ASSERT_TRUE(Sheet()->DrawSection(&d1, 1));
	EXPECT_GE(d1.STMakeCursor(CProgramSettingMng::Comma(D1)), 1);
}

// The height on the right of a section is the steel depth of the last
// girder, both flanges and the web, whichever flanges the design height
// counts: a height basis without the upper flange still draws the flange.
TEST_F(GirderGeneralSheet, TheSectionHeightIsTheWholeSteelDepthOnEveryHeightBasis)
{
	CDararIzidurApp* pBridge = DM()->GetBridge();
	const double tu = 20.0, tl = 30.0;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		for (long nRow = 0; nRow < 3; ++nRow)
		{
			pGir->MakeFactChain(1, nRow);
			pGir->SetLKPOS(nRow);
		}
		pGir->GetFactChain(0, 0)->m_dThick = tu;
		pGir->GetFactChain(0, 0)->m_dWidth = 400.0;
		pGir->GetFactChain(1, 0)->m_dThick = tl;
		pGir->GetFactChain(1, 0)->m_dWidth = 500.0;
		pGir->GetFactChain(2, 0)->m_dThick = 12.0;
	}
	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(DM());
	ASSERT_NE(pOpt, nullptr);
	CPlateGirderApp* L = pBridge->GetGirder(pBridge->GetGirdersu() - 1);
	const double H = L->GetHeightGirderBySta(Sheet()->GetSectionBx(1)->GetStation(), 0);
	ASSERT_DOUBLE_EQ(H, 2100.0);
	// Upper flange out of the design height (1) or in (0); lower flange in
	// (1) or out (0).
	const struct
	{
		BOOL bUpperOut, bLowerIn;
		double dDepth;
	} cases[] = {{FALSE, FALSE, 2100.0 + tl}, {FALSE, TRUE, 2100.0}, {TRUE, FALSE, tu + 2100.0 + tl}, {TRUE, TRUE, tu + 2100.0}};
	for (const auto& c : cases)
	{
		pOpt->SetDesignHeigtBaseUpper(c.bUpperOut);
		pOpt->SetDesignHeigtBaseLower(c.bLowerIn);
		CDavaro d;
		d.SetScaleDim(50);
		ASSERT_TRUE(Sheet()->DrawSection(&d, 1));
		EXPECT_GE(d.STMakeCursor(CProgramSettingMng::Comma(c.dDepth)), 1)
		    << "upper out " << c.bUpperOut << ", lower in " << c.bLowerIn << ": no height " << c.dDepth;
	}
}

TEST_F(GirderGeneralSheet, ElevationsFollowTheGirderOptionsAndStackWithoutGaps)
{
	CSheetOptions& o = m_pStd->m_Options;
	// Default: the girder nearest the centre line (offsets -4500, -1500, 1500, 4500).
	EXPECT_EQ(Sheet()->GetJongGirders(), (std::vector<long>{1}));
	o.m_General_JongCenterGir = TRUE;
	EXPECT_EQ(Sheet()->GetJongGirders(), (std::vector<long>{-1, 1}));
	o.m_General_JongGirder = 1;
	EXPECT_EQ(Sheet()->GetJongGirders(), (std::vector<long>{-1, 0, 1, 2, 3}));
	o.m_General_JongCenterGir = FALSE;
	EXPECT_EQ(Sheet()->GetJongGirders(), (std::vector<long>{0, 1, 2, 3}));
	o.m_General_JongGirder = 0;
	{
		// A girder laid out on a line of its own measures its offset from
		// that line: it does not stand for the girder system, its
		// equally near neighbour on the road's centre line does.
		CPlateGirderApp* pGir1 = DM()->GetBridge()->GetGirder(1);
		CLineInfo* pOwn = pGir1->GetLine();
		CLineInfo other;
		pGir1->SetLine(&other);
		const std::vector<long> arr = Sheet()->GetJongGirders();
		pGir1->SetLine(pOwn);
		EXPECT_EQ(arr, (std::vector<long>{2}));
	}
	o.m_General_JongGirder = 1;

	m_pStd->m_nCurPage = 1;
	CDavaro one, all;
	one.SetScaleDim(100);
	all.SetScaleDim(100);
	Sheet()->DrawJongGirder(&one, 0, 1);
	Sheet()->DrawJong(&all, 1);
	one.SetCalcExtRect();
	all.SetCalcExtRect();
	const double h = one.GetExtRect().bottom - one.GetExtRect().top;
	// Four girders of the same make-up hang one below the other, touching.
	EXPECT_NEAR(all.GetExtRect().bottom - all.GetExtRect().top, 4 * h, 0.05 * h);
	EXPECT_NEAR(all.GetExtRect().bottom, one.GetExtRect().bottom, 1e-6 * h + 1e-6);
}

TEST_F(GirderGeneralSheet, TheHorizontalNotesRunDownFourColumnPairsAndTheKeyPlanCanStandUpright)
{
	Sheet()->MakeNoteText();
	ASSERT_EQ(Sheet()->m_sArrNote.GetSize(), 49);
	CDavaro d;
	d.SetScaleDim(100);
	Sheet()->DrawNoteHor(&d);
	const double s = 100;
	// Where a note line stands: the column pair is 132 paper mm wide.
	auto pairOf = [&](INT_PTR nLine) {
		CString sLine = Sheet()->m_sArrNote[nLine];
		if (sLine.Left(1) == ".")
			sLine = sLine.Mid(1);
		for (CDrawObject* p : d.GetObjectList(ETT_TEXT))
		{
			CObText* t = static_cast<CObText*>(p);
			if (t->m_sText == sLine)
				return (long)std::floor((t->m_Pos.x + 1e-6) / (132 * s));
		}
		return -1L;
	};
	for (INT_PTR i : {0, 7, 14})
		EXPECT_EQ(pairOf(i), 0) << i;
	EXPECT_EQ(pairOf(15), 1);
	for (INT_PTR i : {45, 48})
		EXPECT_EQ(pairOf(i), 3) << i;
	EXPECT_EQ(d.STMakeCursor("1."), 1);
	EXPECT_EQ(d.STMakeCursor("19."), 1);

	CDrawPageMng* pMng = m_pStd->GetPageManage();
	ASSERT_TRUE(pMng->DrawPage(1));
	const CDRect flat = m_pStd->GetMovePoint(1)->FindPart(100)->m_rtExt;
	m_pStd->m_Options.m_General_KeyPlanRotate = TRUE;
	ASSERT_TRUE(pMng->DrawPage(1));
	const CDRect up = m_pStd->GetMovePoint(1)->FindPart(100)->m_rtExt;
	EXPECT_GT(flat.Width(), flat.bottom - flat.top);
	EXPECT_GT(up.bottom - up.top, up.Width());
}

TEST_F(GirderGeneralSheet, AKeyPlanOfTwoScalesIsStretchedAcrossTheBridgeNotAlongIt)
{
	// The key plan runs along x, or along y when it is turned upright; a
	// vertical scale of half the horizontal one widens it across the bridge
	// and leaves its length alone, whichever way it stands.
	m_pStd->m_nCurPage = 1;
	const double dPage = 100;
	auto extentAt = [&](double kh, double kv) {
		CDavaro key;
		key.SetScaleDim(dPage);
		EXPECT_TRUE(Sheet()->BuildKeyPlan(key, 1, kh, kv, dPage));
		key.SetCalcExtRect();
		return key.GetExtRect();
	};
	for (BOOL bUpright : {FALSE, TRUE})
	{
		SCOPED_TRACE(bUpright ? "upright" : "flat");
		m_pStd->m_Options.m_General_KeyPlanRotate = bUpright;
		const CDRect same = extentAt(800, 800);
		const CDRect wide = extentAt(800, 400);
		const double dAlongSame = bUpright ? same.bottom - same.top : same.Width();
		const double dAcrossSame = bUpright ? same.Width() : same.bottom - same.top;
		const double dAlongWide = bUpright ? wide.bottom - wide.top : wide.Width();
		const double dAcrossWide = bUpright ? wide.Width() : wide.bottom - wide.top;
		ASSERT_GT(dAlongSame, 0);
		ASSERT_GT(dAcrossSame, 0);
		EXPECT_NEAR(dAlongWide / dAlongSame, 1.0, 0.05);
		EXPECT_GT(dAcrossWide / dAcrossSame, 1.3);
	}
}

// The legend: its marks in rows under the title "범 례" circled on the
// middle of the upper edge, which stops short of the circle on both sides;
// the first and last rows keep their drawing-unit heights at any scale and
// the table's lower-left corner stands at (680, 50) paper millimetres.
TEST_F(GirderGeneralSheet, TheLegendNamesItsMarksUnderACircledTitle)
{
	struct LEGEND
	{
		double dHeight = 0, dTop = 0, x0 = 0, x1 = 0;
	};
	auto draw = [&](double s) {
		CDavaro d;
		d.SetScaleDim(s);
		Sheet()->DrawLegend(&d);
		for (const char* sz : {"M.L", ": Match Line", "TF", ": 공장이음(상판)", "WF", ": 공장이음(복부)", "BF",
		                       ": 공장이음(하판)", "SP", ": 현장이음", "FW", ": 현장용접"})
			EXPECT_EQ(d.STMakeCursor(sz), 1) << sz;
		LEGEND L;
		double yLow = 0;
		bool bAny = false;
		for (CDrawObject* o : d.GetObjectList(ETT_LINE))
		{
			const auto* l = static_cast<CObLine*>(o);
			if (std::fabs(l->m_SttPoint.x - l->m_EndPoint.x) > 1e-6)
				continue;
			const double h = std::fabs(l->m_EndPoint.y - l->m_SttPoint.y);
			if (h > L.dHeight)
			{
				L.dHeight = h;
				L.dTop = std::max(l->m_SttPoint.y, l->m_EndPoint.y);
				yLow = std::min(l->m_SttPoint.y, l->m_EndPoint.y);
			}
			L.x0 = bAny ? std::min(L.x0, l->m_SttPoint.x) : l->m_SttPoint.x;
			L.x1 = bAny ? std::max(L.x1, l->m_SttPoint.x) : l->m_SttPoint.x;
			bAny = true;
		}
		EXPECT_NEAR(L.x0, 680 * s, 1e-6);
		EXPECT_NEAR(yLow, 50 * s, 1e-6);
		// One circle, centred on the upper edge's middle, around the title.
		std::vector<CObArc*> circles;
		for (CDrawObject* o : d.GetObjectList(ETT_ARC))
			if (static_cast<CObArc*>(o)->IsCircle())
				circles.push_back(static_cast<CObArc*>(o));
		EXPECT_EQ(d.GetObjectList(ETT_POLYLINE).size(), 0u);
		if (circles.size() != 1u)
		{
			ADD_FAILURE() << "circles around the title: " << circles.size();
			return L;
		}
		const CVector c = circles[0]->GetCenter();
		const double r = circles[0]->GetRadius();
		EXPECT_NEAR(c.x, (L.x0 + L.x1) / 2, 1e-6);
		EXPECT_NEAR(c.y, L.dTop, 1e-6);
		EXPECT_EQ(d.STMakeCursor("범 례"), 1);
		// The upper edge in two pieces, each ending outside the circle.
		long nPieces = 0;
		for (CDrawObject* o : d.GetObjectList(ETT_LINE))
		{
			const auto* l = static_cast<CObLine*>(o);
			if (std::fabs(l->m_SttPoint.y - L.dTop) > 1e-6 || std::fabs(l->m_EndPoint.y - L.dTop) > 1e-6)
				continue;
			++nPieces;
			const double xNear = std::fabs(l->m_SttPoint.x - c.x) < std::fabs(l->m_EndPoint.x - c.x) ? l->m_SttPoint.x
			                                                                                          : l->m_EndPoint.x;
			EXPECT_GT(std::fabs(xNear - c.x), r);
		}
		EXPECT_EQ(nPieces, 2);
		return L;
	};
	const LEGEND a = draw(50), b = draw(100);
	// Rows 1 to 6 grow with the scale; rows 0 and 7 are 400 and 50 units.
	EXPECT_NEAR(b.dHeight - 450, 2 * (a.dHeight - 450), 1e-6);
	EXPECT_GT(a.dHeight - 450, 0);
}

// A row of the member lists ends before the word that would make it wider
// than its room, measured as wide as any viewer draws it.
TEST(SheetManagerTables, MemberListsWrapBeforeTheWordThatWouldOverflow)
{
	CDavaro d;
	d.SetScaleDim(1);
	d.SetTextHeight(2.5);
	CGridDavaroEx grid(&d);
	grid.SetColumnCount(2);
	grid.SetRowCount(1);
	CStringArray items;
	for (const char* sz : {"상부 플랜지", "하부 플랜지", "복부판", "수직 보강재"})
		items.Add(sz);
	CString sLine;
	// A list that fits stays on its first row.
	EXPECT_EQ(VelmoDrawStdTables::FillWrapped(grid, 0, items, 1e6, sLine), 0);
	EXPECT_EQ(sLine, "상부 플랜지, 하부 플랜지, 복부판 수직 보강재 ");
	// "하부" would overflow the row: it starts row 1.
	const double dWidth = grid.GetTextWidth("상부 플랜지, 하") + 0.01;
	CGridDavaroEx narrow(&d);
	narrow.SetColumnCount(2);
	narrow.SetRowCount(1);
	const long nRow = VelmoDrawStdTables::FillWrapped(narrow, 0, items, dWidth, sLine);
	ASSERT_GE(nRow, 2);
	EXPECT_EQ(narrow.GetTextMatrix(0, 1), "상부 플랜지, ");
	EXPECT_EQ(narrow.GetTextMatrix(1, 1).Left(6), "하부");
	for (long r = 0; r < nRow; ++r)
		EXPECT_LE(VelmoDrawStdTables::WrapWidth(narrow, narrow.GetTextMatrix(r, 1)), dWidth) << r;
	EXPECT_LE(VelmoDrawStdTables::WrapWidth(narrow, sLine), dWidth);
	// Every character counts at least as wide as the text is high.
	EXPECT_DOUBLE_EQ(VelmoDrawStdTables::WrapWidth(narrow, "SOLE 1.0 "), 8 * 2.5);
}

// The height on the right of a section stands on the last girder as the
// section draws it: from its lower face up, also where the girder's top lies
// in its restraint concrete below the slab.
TEST_F(GirderGeneralSheet, TheSectionHeightRunsFromTheLowerFaceOfTheGirderAsDrawn)
{
	CDararIzidurApp* pBridge = DM()->GetBridge();
	ASSERT_TRUE(pBridge->IsTUGir());
	CPlateGirderApp* L = pBridge->GetGirder(pBridge->GetGirdersu() - 1);
	CPlateBasicIndex* X = Sheet()->GetSectionBx(1);
	ASSERT_NE(X, nullptr);
	CPlateBasicIndex* M = X->GetBxMatchByCrossBeam(L, FALSE);
	ASSERT_NE(M, nullptr);
	const double t = M->GetStation();
	const double D = L->GetThickFactByStation(t, 1, 0) + L->GetHeightGirderBySta(t, 1) + L->GetThickFlangeByBase(t, 1);
	// The top of the girder as the section drawer dimensions it.
	const double yTop = L->GetElevationDomForExtLine(M);
	ASSERT_LT(yTop, L->GetElevationDom(M) - 1.0) << "the girder's top lies below the slab underside";
	CDavaro d;
	d.SetScaleDim(50);
	ASSERT_TRUE(Sheet()->DrawSection(&d, 1));
	CPlateGirderApp* G0 = pBridge->GetGirder(0);
	const double dShift = -G0->m_dGirderCenter;
	const double xDim = L->GetWidthFlangeUpper(X) / 2 + L->m_dGirderCenter + dShift;
	// The extension lines of the height: horizontal lines leaving x0 at
	// the girder's lower face and at its top.
	bool bLow = false, bHigh = false;
	for (CDrawObject* p : d.GetObjectList(ETT_LINE))
	{
		const CObLine* pLine = static_cast<const CObLine*>(p);
		if (std::fabs(pLine->m_SttPoint.y - pLine->m_EndPoint.y) > 1e-6)
			continue;
		const double xl = std::min(pLine->m_SttPoint.x, pLine->m_EndPoint.x);
		const double xr = std::max(pLine->m_SttPoint.x, pLine->m_EndPoint.x);
		if (xl < xDim - 1e-6 || xl > xDim + 200.0 || xr < xl + 1.0)
			continue;
		bLow = bLow || std::fabs(pLine->m_SttPoint.y - (yTop - D)) < 1e-6;
		bHigh = bHigh || std::fabs(pLine->m_SttPoint.y - yTop) < 1e-6;
	}
	EXPECT_TRUE(bLow) << "no extension line at the girder's lower face " << yTop - D;
	EXPECT_TRUE(bHigh) << "no extension line at the girder's top " << yTop;
}
