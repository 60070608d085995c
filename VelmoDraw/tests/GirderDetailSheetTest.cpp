// The girder detail sheet on the plate-girder sample bridge and on the
// shared (TU girder) bridge: paging, titles, the page layout, the detail
// column and its weld letters, the notes table and the DXF of every page.
#include "VelmoDraw/sheets/GirderDetailPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"
#include "VelmoDBDraw/foundation/TextClearance.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/Camber.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Davaro/GridDavaro.h>
#include <Trasso/LineInfoApp.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include "VelmoDraw/tests/SheetBorderCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace girder_detail_test
{
CGirderDetailPage* DetailSheet(CVelmoDrawStd& std)
{
	return dynamic_cast<CGirderDetailPage*>(std.GetPageManage()->GetPage(1));
}

// Factory joints of both flanges at 20,000 and 50,000 with plate records of
// growing thickness (upper 12, 14, 16 …, lower 20, 22 …, web 10, 11 …) and
// the splice records; the splice at 34,000 welded, the one at 70,000 bolted.
void AddJointsAndPlates(CPlateGirderApp* pGir)
{
	for (double dSta : {20000.0, 50000.0})
		velmo_test::AddFixtureBx(pGir, dSta, BX_UPPERFLANGE | BX_LOWERFLANGE);
	const double kBase[3] = {12.0, 20.0, 10.0};
	const double kStep[3] = {2.0, 2.0, 1.0};
	for (long nKind = 0; nKind < 3; ++nKind)
	{
		CPlateBxFinder finder(pGir);
		long n = 0;
		const uint64_t kFlag[3] = {BX_UPPERFLANGE, BX_LOWERFLANGE, BX_WEB};
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_STT_GIRDER | BX_SPLICE | kFlag[nKind]); pBx;
		     pBx = finder.GetBxNext())
			++n;
		pGir->MakeFactChain(n, nKind);
		for (long i = 0; i < n; ++i)
		{
			CPlateFactChain* p = static_cast<CPlateFactChain*>(pGir->GetFactChain(nKind, i));
			p->m_dThick = kBase[nKind] + kStep[nKind] * i;
			p->m_strMaterial = "SM490";
		}
		pGir->SetLKPOS(nKind);
	}
	pGir->MakeSplice(2);
	pGir->SetLKPOS(LK_SPLICE);
	pGir->GetSplice(0)->m_bSpliceBolt = 0;
	pGir->GetSplice(1)->m_bSpliceBolt = 1;
}

// Every registered part lies above the border's lower edge.
void ExpectPartsAboveTheBorder(CVelmoDrawStd& std, long nPage, double dScale)
{
	const CDRect sheet = std.GetDogak()->GetRectSheet(dScale);
	COutMovePoint* pMove = std.GetMovePoint(nPage);
	for (const OUT_MOVE_PART& part : pMove->GetParts())
		EXPECT_GT(part.m_rtExt.top, sheet.top) << "page " << nPage << " part " << part.m_nID << " "
		                                       << (LPCTSTR)part.m_sName;
}
} // namespace girder_detail_test

using namespace girder_detail_test;

class GirderDetailSheet : public velmo_test::CGirderFixture
{
protected:
	void SetUp() override
	{
		CGirderFixture::SetUp();
		m_pStd = std::make_unique<CVelmoDrawStd>(DM());
		m_pStd->GetPageManage()->InitPage();
	}
	CGirderDetailPage* Sheet() { return DetailSheet(*m_pStd); }
	CSheetOptions& O() { return m_pStd->m_Options; }
	std::unique_ptr<CVelmoDrawStd> m_pStd;
};

TEST_F(GirderDetailSheet, CrossBeamDivisionGivesEachGirderThreePagesWithTheGirderEndsIncluded)
{
	ASSERT_EQ(Sheet()->CalcPageCount(), 12);
	for (long g = 0; g < 4; ++g)
		EXPECT_EQ(Sheet()->GetPageCountOfGirder(g), 3) << g;
	// Page 1 from the girder start over two bays; the last page ends at the
	// girder end, not at the cross beam over the abutment.
	struct RANGE
	{
		long nPage;
		long nGirder;
		double dStt, dEnd;
	};
	const RANGE ranges[] = {{1, 0, velmo_test::kFixtureGirderStt, 40000.0},
	                        {2, 0, 40000.0, 80000.0},
	                        {3, 0, 80000.0, velmo_test::kFixtureGirderEnd},
	                        {4, 1, velmo_test::kFixtureGirderStt, 40000.0},
	                        {12, 3, 80000.0, velmo_test::kFixtureGirderEnd}};
	for (const RANGE& r : ranges)
	{
		CPlateBasicIndex* pStt = Sheet()->GetBxSttPage(r.nPage);
		CPlateBasicIndex* pEnd = Sheet()->GetBxEndPage(r.nPage);
		ASSERT_NE(pStt, nullptr) << r.nPage;
		ASSERT_NE(pEnd, nullptr) << r.nPage;
		EXPECT_EQ(pStt->GetGirder(), Girder(r.nGirder)) << r.nPage;
		EXPECT_DOUBLE_EQ(pStt->GetStation(), r.dStt) << r.nPage;
		EXPECT_DOUBLE_EQ(pEnd->GetStation(), r.dEnd) << r.nPage;
	}
	EXPECT_EQ(Sheet()->GetBxSttPage(13), nullptr);
	EXPECT_EQ(Sheet()->GetBxSttPage(0), nullptr);
	m_pStd->m_nCurPage = Sheet()->GetSttPage() + 1;
	EXPECT_EQ(Sheet()->GetTitle(), "거 더 상 세 도 (1/12)");
	m_pStd->m_nCurPage = Sheet()->GetSttPage() + 12;
	EXPECT_EQ(Sheet()->GetTitle(), "거 더 상 세 도 (12/12)");
	EXPECT_DOUBLE_EQ(Sheet()->GetScale(), 30.0);
}

TEST_F(GirderDetailSheet, PageCountsOfTheDivisionModes)
{
	struct CASE
	{
		long nMode, k;
		int nPages;
	};
	// 3 spans; splice Bx at 34,000 and 70,000; 7 cross beams.
	const CASE cases[] = {{0, 2, 12}, {1, 2, 12}, {2, 2, 12}, {2, 3, 8},  {2, 6, 4},
	                      {2, 1, 24}, {2, 0, 24}, {2, -4, 24}, {3, 2, 4}, {7, 2, 4}};
	for (const CASE& c : cases)
	{
		O().m_Detail_DivDom = c.nMode;
		O().m_Detail_CrossBeamPerPage = c.k;
		EXPECT_EQ(Sheet()->CalcPageCount(), c.nPages) << c.nMode << " " << c.k;
	}
	// Mode 1: page 2 runs from the first splice to the second.
	O().m_Detail_DivDom = 1;
	Sheet()->CalcPageCount();
	EXPECT_DOUBLE_EQ(Sheet()->GetBxSttPage(2)->GetStation(), 34000.0);
	EXPECT_DOUBLE_EQ(Sheet()->GetBxEndPage(2)->GetStation(), 70000.0);
	EXPECT_EQ(Sheet()->GetBxSttPage(13), nullptr);
	// Mode 0 on a one-span bridge: each girder from end to end, as mode 3.
	DM()->GetBridge()->m_nQtyJigan = 1;
	O().m_Detail_DivDom = 0;
	ASSERT_EQ(Sheet()->CalcPageCount(), 4);
	for (long p = 1; p <= 4; ++p)
	{
		CPlateBasicIndex* pStt = Sheet()->GetBxSttPage(p);
		CPlateBasicIndex* pEnd = Sheet()->GetBxEndPage(p);
		O().m_Detail_DivDom = 3;
		EXPECT_EQ(pStt, Sheet()->GetBxSttPage(p)) << p;
		EXPECT_EQ(pEnd, Sheet()->GetBxEndPage(p)) << p;
		O().m_Detail_DivDom = 0;
	}
}

TEST_F(GirderDetailSheet, CrossBeamCountsOfOneGirder)
{
	// A girder of its own with m cross beams: RoundUp((m − 1)/k) pages, none
	// for one cross beam, none (not −1) without cross beams at k = 1.
	struct CASE
	{
		long m, k, nPages;
	};
	const CASE cases[] = {{5, 2, 2}, {1, 2, 0}, {0, 1, 0}, {0, 2, 0}, {2, 1, 1}, {7, 2, 3}};
	for (const CASE& c : cases)
	{
		CDararIzidurApp* pBridge = DM()->GetBridge();
		pBridge->MakeGirder(0);
		pBridge->MakeGirder(1);
		CPlateGirderApp* pGir = pBridge->GetGirder(0);
		velmo_test::AddFixtureBx(pGir, 0.0, BX_STT_GIRDER);
		for (long i = 0; i < c.m; ++i)
			velmo_test::AddFixtureBx(pGir, 1000.0 + 1000.0 * i, BX_CROSSBEAM_VBRACING);
		velmo_test::AddFixtureBx(pGir, 20000.0, BX_END_GIRDER);
		O().m_Detail_CrossBeamPerPage = c.k;
		EXPECT_EQ(Sheet()->CalcPageCount(), c.nPages) << c.m << " " << c.k;
		if (c.m == 5)
		{
			// The first page covers the stretch from the girder start.
			EXPECT_DOUBLE_EQ(Sheet()->GetBxSttPage(1)->GetStation(), 0.0);
			EXPECT_DOUBLE_EQ(Sheet()->GetBxEndPage(1)->GetStation(), 3000.0);
			EXPECT_DOUBLE_EQ(Sheet()->GetBxSttPage(2)->GetStation(), 3000.0);
			EXPECT_DOUBLE_EQ(Sheet()->GetBxEndPage(2)->GetStation(), 5000.0);
		}
	}
	// One page: the title carries no number.
	m_pStd->m_nCurPage = Sheet()->GetSttPage() + 1;
	O().m_Detail_CrossBeamPerPage = 2;
	DM()->GetBridge()->MakeGirder(0);
	DM()->GetBridge()->MakeGirder(1);
	CPlateGirderApp* pGir = DM()->GetBridge()->GetGirder(0);
	velmo_test::AddFixtureBx(pGir, 0.0, BX_STT_GIRDER);
	for (long i = 0; i < 3; ++i)
		velmo_test::AddFixtureBx(pGir, 1000.0 + 1000.0 * i, BX_CROSSBEAM_VBRACING);
	velmo_test::AddFixtureBx(pGir, 20000.0, BX_END_GIRDER);
	ASSERT_EQ(Sheet()->CalcPageCount(), 1);
	EXPECT_EQ(Sheet()->GetTitle(), "거 더 상 세 도");
	// No pages: no title.
	DM()->GetBridge()->MakeGirder(0);
	Sheet()->CalcPageCount();
	EXPECT_EQ(Sheet()->GetTitle(), "");
}

TEST_F(GirderDetailSheet, APageDrawsItsViewsDetailsAndTablesAndEveryPartStandsAboveTheBorder)
{
	velmo_test::ScratchDir dir("girder-detail");
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	pMng->InitPage();
	const long nFirst = Sheet()->GetSttPage() + 1;
	ASSERT_EQ(Sheet()->GetPage(), 12);
	for (long p = nFirst; p < nFirst + 12; ++p)
	{
		ASSERT_TRUE(pMng->DrawPage(p)) << p << " " << (LPCTSTR)pMng->GetLastFailure();
		COutMovePoint* pMove = m_pStd->GetMovePoint(p);
		for (long id : {10L, 11L, 30L, 31L, 20L, 21L, 90L, 100L, 101L, 80L, 1100L, 1200L})
			EXPECT_NE(pMove->FindPart(id), nullptr) << "page " << p << " part " << id;
		ExpectPartsAboveTheBorder(*m_pStd, p, Sheet()->GetScale());
		// No view, detail or table lies over another.
		const std::vector<std::string> over = sheet_border_check::OverlappingParts(*pMove, 1.0);
		EXPECT_TRUE(over.empty()) << "page " << p << ": " << over.size() << " pairs, first " << over.front();
	}
	// Page 1 covers the start abutment: its sole plate detail.
	EXPECT_NE(m_pStd->GetMovePoint(nFirst)->FindPart(40), nullptr);
	EXPECT_NE(m_pStd->GetMovePoint(nFirst)->FindPart(41), nullptr);
	CStringArray failed;
	std::vector<long> pages;
	for (long p = nFirst; p < nFirst + 12; ++p)
		pages.push_back(p);
	EXPECT_EQ(m_pStd->OutputPages(pages, dir.Path().c_str(), DRAW_OUT_DXF, failed), 12);
	long nAudited = 0;
	for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
	{
		const EzdxfAuditResult a = RunEzdxfAudit(entry.path());
		if (!a.bAvailable)
			continue;
		++nAudited;
		EXPECT_TRUE(a.Clean()) << entry.path() << "\n" << a.sOutput;
		EXPECT_GT(a.Count("LINE"), 100) << entry.path();
	}
	EXPECT_TRUE(nAudited == 0 || nAudited == 12) << nAudited;
}

TEST_F(GirderDetailSheet, APageWithoutAStretchKeepsItsFrameAndTables)
{
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	pMng->InitPage();
	const long nPage = Sheet()->GetSttPage() + 1;
	// The page count stays at 12 while the options now give girder 0 no stretch.
	O().m_Detail_DivDom = 1;
	DM()->GetBridge()->m_nQtyJigan = 3;
	m_pStd->m_nCurPage = nPage;
	Sheet()->m_nWeldDetailID = 777;
	O().m_Detail_DivDom = 2;
	O().m_Detail_CrossBeamPerPage = 100;
	DM()->GetBridge()->MakeGirder(0);
	ASSERT_TRUE(pMng->DrawPage(nPage)) << (LPCTSTR)pMng->GetLastFailure();
	COutMovePoint* pMove = m_pStd->GetMovePoint(nPage);
	EXPECT_NE(pMove->FindPart(1100), nullptr);
	EXPECT_NE(pMove->FindPart(1200), nullptr);
	EXPECT_EQ(pMove->FindPart(10), nullptr);
	EXPECT_EQ(pMove->FindPart(80), nullptr);
	EXPECT_EQ(Sheet()->m_nWeldDetailID, 500);
}

TEST_F(GirderDetailSheet, WeldLettersRunOnAcrossFactoryAndFieldDetailsAndRestartOnTheNextPage)
{
	AddJointsAndPlates(Girder(0));
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	pMng->InitPage();
	const long nFirst = Sheet()->GetSttPage() + 1;
	ASSERT_TRUE(pMng->DrawPage(nFirst)) << (LPCTSTR)pMng->GetLastFailure();
	COutMovePoint* pMove = m_pStd->GetMovePoint(nFirst);
	// Page 1 (9,800 to 40,000): the upper and lower flange joints at 20,000,
	// then the welded splice at 34,000: web, upper, lower.
	const char* kNames[5] = {"용 접 상 세 \"A\"", "용 접 상 세 \"B\"", "용 접 상 세 \"C\"", "용 접 상 세 \"D\"",
	                         "용 접 상 세 \"E\""};
	for (long k = 0; k < 5; ++k)
	{
		const OUT_MOVE_PART* pPart = pMove->FindPart(500 + k);
		ASSERT_NE(pPart, nullptr) << k;
		EXPECT_EQ(pPart->m_sName, kNames[k]);
		const OUT_MOVE_PART* pTitle = pMove->FindPart(800 + k);
		ASSERT_NE(pTitle, nullptr) << k;
		EXPECT_EQ(pTitle->m_sName, CString(kNames[k]) + " 제목");
	}
	EXPECT_EQ(pMove->FindPart(505), nullptr);
	// The field details stand 5000 drawing units right of the factory ones,
	// or, where that is past the border, at the nearest free place inside it,
	// clear of every other part.
	const double xFact = (pMove->FindPart(500)->m_rtExt.left + pMove->FindPart(500)->m_rtExt.right) / 2;
	const double xField = (pMove->FindPart(502)->m_rtExt.left + pMove->FindPart(502)->m_rtExt.right) / 2;
	const CDRect area = m_pStd->GetDogak()->GetRectDraw(m_pStd->GetDogak()->GetLastScale());
	if (std::fabs(xField - xFact - 5000.0) > 1e-6)
	{
		EXPECT_GT(xFact + 5000.0 + (pMove->FindPart(500)->m_rtExt.right - pMove->FindPart(500)->m_rtExt.left) / 2,
		          area.right);
	}
	EXPECT_TRUE(sheet_border_check::Inside(pMove->FindPart(502)->m_rtExt, area, 1e-6));
	const std::vector<std::string> over = sheet_border_check::OverlappingParts(*pMove, 1.0);
	EXPECT_TRUE(over.empty()) << over.size() << " pairs, first " << over.front();
	EXPECT_EQ(Sheet()->m_cWeldMark, 'F');
	// Page 2 (40,000 to 80,000): the joints at 50,000; the splice at 70,000 is bolted.
	ASSERT_TRUE(pMng->DrawPage(nFirst + 1));
	pMove = m_pStd->GetMovePoint(nFirst + 1);
	ASSERT_NE(pMove->FindPart(500), nullptr);
	EXPECT_EQ(pMove->FindPart(500)->m_sName, kNames[0]);
	EXPECT_NE(pMove->FindPart(501), nullptr);
	EXPECT_EQ(pMove->FindPart(502), nullptr);
	// A factory joint on a field splice gets no factory detail.
	velmo_test::AddFixtureBx(Girder(0), 34000.0, BX_UPPERFLANGE);
	O().m_Detail_FieldWeldDetail = FALSE;
	ASSERT_TRUE(pMng->DrawPage(nFirst));
	pMove = m_pStd->GetMovePoint(nFirst);
	EXPECT_NE(pMove->FindPart(501), nullptr);
	EXPECT_EQ(pMove->FindPart(502), nullptr);
}

TEST_F(GirderDetailSheet, TheDetailColumnStartsAtItsPointAndTheLimitStopsTheStiffenerDetails)
{
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	pMng->InitPage();
	const long nFirst = Sheet()->GetSttPage() + 1;
	// The sole plate detail hangs from P = (750·s, ymin + 520·s), s the
	// scale the page was drawn at.
	ASSERT_TRUE(pMng->DrawPage(nFirst));
	const double s = m_pStd->GetDogak()->GetLastScale();
	const CDRect sheet = m_pStd->GetDogak()->GetRectSheet(s);
	const OUT_MOVE_PART* pSole = m_pStd->GetMovePoint(nFirst)->FindPart(40);
	ASSERT_NE(pSole, nullptr);
	EXPECT_NEAR((pSole->m_rtExt.left + pSole->m_rtExt.right) / 2, 750 * s, 1e-6);
	EXPECT_NEAR(pSole->m_rtExt.bottom, sheet.top + 520 * s, 1e-6);
	// A vertical stiffener on page 1: its attachment details follow the sole plate.
	velmo_test::AddFixtureBx(Girder(0), 15000.0, BX_VSTIFF);
	ASSERT_TRUE(pMng->DrawPage(nFirst));
	const OUT_MOVE_PART* pV = m_pStd->GetMovePoint(nFirst)->FindPart(140);
	ASSERT_NE(pV, nullptr);
	pSole = m_pStd->GetMovePoint(nFirst)->FindPart(40);
	ASSERT_NE(pSole, nullptr);
	EXPECT_LT(pV->m_rtExt.bottom, pSole->m_rtExt.top);
	EXPECT_NE(m_pStd->GetMovePoint(nFirst)->FindPart(151), nullptr);
	EXPECT_EQ(m_pStd->GetMovePoint(nFirst)->FindPart(141), nullptr);
	// With the sole plate off, the stiffener details start at P.
	O().m_Detail_SolePlate = FALSE;
	ASSERT_TRUE(pMng->DrawPage(nFirst));
	pV = m_pStd->GetMovePoint(nFirst)->FindPart(140);
	ASSERT_NE(pV, nullptr);
	EXPECT_NEAR((pV->m_rtExt.left + pV->m_rtExt.right) / 2, 750 * s, 1e-6);
	EXPECT_NEAR(pV->m_rtExt.bottom, sheet.top + 520 * s, 1e-6);
	// One detail at most: the sole plate, no stiffener detail.
	O().m_Detail_SolePlate = TRUE;
	O().m_Detail_MaxSubDetail = 1;
	ASSERT_TRUE(pMng->DrawPage(nFirst));
	EXPECT_NE(m_pStd->GetMovePoint(nFirst)->FindPart(40), nullptr);
	EXPECT_EQ(m_pStd->GetMovePoint(nFirst)->FindPart(140), nullptr);
	EXPECT_EQ(m_pStd->GetMovePoint(nFirst)->FindPart(60), nullptr);
}

TEST_F(GirderDetailSheet, NotesTakeTheXWeldThicknessOfTheirOwnProject)
{
	DM()->GetOwnGlobalOption()->SetDesignThickXWeldApply(25.0);
	// A second project opened later: its design options are the newest.
	CDataManage other;
	other.GetOwnGlobalOption()->SetDesignThickXWeldApply(40.0);
	ASSERT_EQ(CDataManage::GetGlobalOption(), other.GetOwnGlobalOption());
	Sheet()->MakeNoteText();
	ASSERT_EQ(Sheet()->m_sArrNote.GetSize(), 40);
	EXPECT_EQ(Sheet()->m_sArrNote[25], ".맞대기 용접에서 얇은 쪽의 모재 두께가 25mm");
	EXPECT_EQ(Sheet()->m_sArrNote[26], "를 초과할 때에는 X형 용접으로 하고, 25mm");
}

TEST_F(GirderDetailSheet, NotesFillThreeColumnPairsAndFollowTheXWeldThickness)
{
	CGlobarOption* pGlobal = CDataManage::GetGlobalOption();
	ASSERT_NE(pGlobal, nullptr);
	pGlobal->SetDesignThickXWeldApply(25.0);
	Sheet()->MakeNoteText();
	ASSERT_EQ(Sheet()->m_sArrNote.GetSize(), 40);
	EXPECT_EQ(Sheet()->m_sArrNote[25], ".맞대기 용접에서 얇은 쪽의 모재 두께가 25mm");
	EXPECT_EQ(Sheet()->m_sArrNote[26], "를 초과할 때에는 X형 용접으로 하고, 25mm");
	long nNotes = 0;
	for (long i = 0; i < 40; ++i)
		nNotes += Sheet()->m_sArrNote[i].Left(1) == "." ? 1 : 0;
	// Fifteen lines open a note (the last one the note about bracketed sizes).
	EXPECT_EQ(nNotes, 15);
	pGlobal->SetDesignThickXWeldApply(32.0);
	Sheet()->MakeNoteText();
	EXPECT_EQ(Sheet()->m_sArrNote[25], ".맞대기 용접에서 얇은 쪽의 모재 두께가 32mm");

	// The horizontal form: lines 31 to 40 in the third text column, rows 11 to 15 empty.
	CDavaro dom;
	dom.SetScaleDim(30);
	Sheet()->DrawNoteTableHor(&dom);
	EXPECT_EQ(dom.STMakeCursor("이음판과 수평보강재의 순간격은 20mm를 표준"), 1);
	EXPECT_EQ(dom.STMakeCursor("()안의 치수는 반대측 부재 치수이다."), 1);
	EXPECT_EQ(dom.STMakeCursor("15."), 1);
	EXPECT_EQ(dom.STMakeCursor(".GIRDER 제작시 평면선형도와 종단경사를"), 0);
	CDavaro vert;
	vert.SetScaleDim(30);
	Sheet()->DrawNoteTableVert(&vert);
	EXPECT_EQ(vert.STMakeCursor("15. "), 1);
}

// The shared bridge: TU girders.
class GirderDetailSheetTU : public velmo_test::CBridgeFixture
{
protected:
	void SetUp() override
	{
		CBridgeFixture::SetUp();
		m_pStd = std::make_unique<CVelmoDrawStd>(DM());
		m_pStd->GetPageManage()->InitPage();
	}
	CGirderDetailPage* Sheet() { return DetailSheet(*m_pStd); }
	std::unique_ptr<CVelmoDrawStd> m_pStd;
};

TEST_F(GirderDetailSheetTU, TheDetailColumnsStartUnderTheFrameTopAndEveryPartStandsAboveTheBorder)
{
	AddJointsAndPlates(Girder(0));
	ASSERT_TRUE(Bridge()->IsTUGir());
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	pMng->InitPage();
	const long nFirst = Sheet()->GetSttPage() + 1;
	ASSERT_EQ(Sheet()->GetPage(), 12);
	// Every page inside its border: the main column at the scale that fits
	// it, the detail columns, notes, key plan and legend within the drawable area.
	for (long p = nFirst; p < nFirst + 12; ++p)
	{
		ASSERT_TRUE(pMng->DrawPage(p)) << p << " " << (LPCTSTR)pMng->GetLastFailure();
		const double s = m_pStd->GetDogak()->GetLastScale();
		EXPECT_GE(s, Sheet()->GetScale());
		ExpectPartsAboveTheBorder(*m_pStd, p, s);
		const sheet_border_check::PastBorder past =
		    sheet_border_check::EntitiesPast(*m_pStd->GetDavaro(p), m_pStd->GetDogak()->GetRectSheet(s), 1e-6 * s);
		EXPECT_EQ(past.nEntities, 0) << "page " << p << ": " << past.sFirst << " " << past.dWorst / s << " mm";
		const CDRect area = m_pStd->GetDogak()->GetRectDraw(s);
		for (const OUT_MOVE_PART& part : m_pStd->GetMovePoint(p)->GetParts())
			EXPECT_TRUE(sheet_border_check::Inside(part.m_rtExt, area, 1e-6 * s))
			    << "page " << p << " part " << part.m_nID << " " << (LPCTSTR)part.m_sName;
	}
	ASSERT_TRUE(pMng->DrawPage(nFirst));
	const double s = m_pStd->GetDogak()->GetLastScale();
	const CDRect sheet = m_pStd->GetDogak()->GetRectSheet(s);
	const CDRect area = m_pStd->GetDogak()->GetRectDraw(s);
	COutMovePoint* pMove = m_pStd->GetMovePoint(nFirst);
	// The TU detail column hangs from (900·s, top − 50·s), past the sheet's
	// right edge: it moves back onto the drawable area's right edge.
	const OUT_MOVE_PART* pSole = pMove->FindPart(40);
	ASSERT_NE(pSole, nullptr);
	EXPECT_NEAR(pSole->m_rtExt.right, area.right, 1e-6);
	EXPECT_NEAR(pSole->m_rtExt.bottom, sheet.bottom - 50 * s, 1e-6);
	// The field weld details: web, upper, lower of the welded splice at 34,000.
	const OUT_MOVE_PART* pField = pMove->FindPart(502);
	ASSERT_NE(pField, nullptr);
	EXPECT_EQ(pField->m_sName, "용 접 상 세 \"C\"");
	// From (850·s + 5000, top − 50·s) it is past the border and on the
	// detail column: it takes the nearest free place inside the border.
	EXPECT_TRUE(sheet_border_check::Inside(pField->m_rtExt, area, 1e-6));
	const std::vector<std::string> over = sheet_border_check::OverlappingParts(*pMove, 1.0);
	EXPECT_TRUE(over.empty()) << over.size() << " pairs, first " << over.front();
	// The scale table gains its TU section entry.
	EXPECT_EQ(m_pStd->m_Options.m_Detail_Scale.size(), 9u);
	EXPECT_DOUBLE_EQ(m_pStd->m_Options.m_Detail_Scale[8], 30.0);
}

TEST_F(GirderDetailSheet, ProgressRunsThroughTheStepsAndAStopAtTheSideViewKeepsTheUpperPlan)
{
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	pMng->InitPage();
	const long nFirst = Sheet()->GetSttPage() + 1;
	struct CRecord : public CDrawProgressSink
	{
		CDrawPageMng* pMng = nullptr;
		CString sStopAt;
		std::vector<CString> arr;
		void OnProgress(const CString& s, double) override
		{
			arr.push_back(s);
			if (!sStopAt.IsEmpty() && s.Find(sStopAt) == 0)
				pMng->RequestStop();
		}
	} sink;
	sink.pMng = pMng;
	pMng->SetProgressSink(&sink);
	pMng->BeginRun();
	ASSERT_TRUE(pMng->DrawPage(nFirst)) << (LPCTSTR)pMng->GetLastFailure();
	const std::vector<CString> kSteps = {"도각 출력중...",
	                                     "평면도 상부 출력중 ...",
	                                     "측면도 출력중 ...",
	                                     "평면도 하부 출력중 ...",
	                                     "노트사항 출력중...",
	                                     "솔플레이트 세부도 출력중...",
	                                     "수평, 수직보강재 부착상세도 출력중...",
	                                     "용접상세도 출력중...",
	                                     "용접상세도 출력중...",
	                                     "용접상세도 출력중...",
	                                     "용접상세도 출력중...",
	                                     "요약도 출력중...",
	                                     "범례 출력중 ...",
	                                     "출력완료"};
	std::vector<CString> seen;
	for (const CString& s : sink.arr)
		if (std::find(kSteps.begin(), kSteps.end(), s) != kSteps.end())
			seen.push_back(s);
	EXPECT_EQ(seen, kSteps);

	sink.sStopAt = "측면도";
	pMng->BeginRun();
	EXPECT_FALSE(pMng->DrawPage(nFirst));
	pMng->SetProgressSink(nullptr);
	EXPECT_TRUE(pMng->IsPageModified(nFirst));
	EXPECT_NE(m_pStd->GetMovePoint(nFirst)->FindPart(10), nullptr);
	EXPECT_EQ(m_pStd->GetMovePoint(nFirst)->FindPart(30), nullptr);
}

TEST_F(GirderDetailSheet, SeatsInPlanOnlyWhenAskedAndTheUpperPlanHasNoStiffenerRows)
{
	const long nPage = 1;
	auto count = [&](BOOL bUpper) {
		CDavaro dom;
		dom.SetScaleDim(30);
		Sheet()->DrawFlangePlan(&dom, nPage, bUpper);
		return dom.GetEttCount();
	};
	const long nOff = count(FALSE);
	EXPECT_GT(nOff, 50);
	O().m_Detail_PierAbutPyung = TRUE;
	const long nOn = count(FALSE);
	// A1 and P1 lie on page 1: the abutment's two lines and two edges, the pier cap's.
	EXPECT_GE(nOn, nOff + 4);
	O().m_Detail_PierAbutPyung = FALSE;
	// A page without a stretch draws nothing.
	CDavaro none;
	Sheet()->DrawFlangePlan(&none, 99, TRUE);
	EXPECT_EQ(none.GetEttCount(), 0);
}

// "요약도 수직 회전": the key plan turned a quarter, the bridge running up
// the sheet instead of across it.
TEST_F(GirderDetailSheet, TheKeyPlanTurnsUpTheSheetWhenAsked)
{
	CPlateBxFinder finder(DM()->GetBridge()->GetGirder(0));
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = finder.GetBxLast(BX_END_GIRDER);
	ASSERT_NE(pStt, nullptr);
	ASSERT_NE(pEnd, nullptr);
	auto extent = [&](BOOL bRotate) {
		O().m_Detail_KeyPlanRotate = bRotate;
		CDavaro dom;
		dom.SetScaleDim(30);
		Sheet()->DrawKeyPlan(&dom, pStt, pEnd);
		dom.SetCalcExtRect();
		return dom.GetExtRect();
	};
	const CDRect across = extent(FALSE);
	const CDRect up = extent(TRUE);
	ASSERT_GT(across.Width(), 0.0);
	EXPECT_GT(across.Width(), 2 * std::fabs(across.bottom - across.top));
	EXPECT_GT(std::fabs(up.bottom - up.top), 2 * up.Width());
	EXPECT_NEAR(std::fabs(up.bottom - up.top), across.Width(), 0.05 * across.Width());
}

// The support names under the key plan stand on their own row: the first
// dimension row (the splices) lies below them, not through them.
TEST_F(GirderDetailSheet, TheKeyPlansSupportNamesStandClearOfItsDimensions)
{
	CDararIzidurApp* pBridge = DM()->GetBridge();
	CPlateBxFinder finder(pBridge->GetGirder(0));
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = finder.GetBxLast(BX_END_GIRDER);
	ASSERT_NE(pStt, nullptr);
	ASSERT_NE(pEnd, nullptr);
	O().m_Detail_KeyPlanJijumMark = TRUE;
	O().m_Detail_KeyPlanDimension = TRUE;
	O().m_Detail_KeyPlanRotate = FALSE;
	CDavaro dom;
	dom.SetScaleDim(30);
	Sheet()->DrawKeyPlan(&dom, pStt, pEnd);
	std::set<CString> names;
	for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
		names.insert(pBridge->m_strJijumName[j]);
	struct BOX
	{
		CString s;
		double x0, y0, x1, y1;
	};
	std::vector<BOX> supports, others;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		CDPoint b[4];
		t->GetBox(b);
		BOX box{t->m_sText, b[0].x, b[0].y, b[0].x, b[0].y};
		for (const CDPoint& q : b)
		{
			box.x0 = std::min(box.x0, q.x);
			box.y0 = std::min(box.y0, q.y);
			box.x1 = std::max(box.x1, q.x);
			box.y1 = std::max(box.y1, q.y);
		}
		(names.count(t->m_sText) ? supports : others).push_back(box);
	}
	ASSERT_EQ(supports.size(), names.size());
	// A splice length halfway between splices falls wherever the splices put
	// it, on a support as well: no length may share the names' row.
	long nLengths = 0;
	for (const BOX& b : others)
	{
		if (b.s.IsEmpty() || b.s[0] < '0' || b.s[0] > '9')
			continue;
		++nLengths;
		for (const BOX& a : supports)
			EXPECT_LE(std::min(a.y1, b.y1) - std::max(a.y0, b.y0), 1e-6) << (LPCTSTR)a.s << " beside " << (LPCTSTR)b.s;
	}
	EXPECT_GT(nLengths, 0);
}

// A vertical key-plan scale of half the horizontal one widens the key plan
// across the bridge and leaves its length alone, whether it runs across the
// sheet or, turned, up it.
TEST_F(GirderDetailSheet, AKeyPlanOfTwoScalesIsStretchedAcrossTheBridgeNotAlongIt)
{
	CPlateBxFinder finder(DM()->GetBridge()->GetGirder(0));
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = finder.GetBxLast(BX_END_GIRDER);
	ASSERT_NE(pStt, nullptr);
	ASSERT_NE(pEnd, nullptr);
	const std::vector<double> kept = O().m_Detail_Scale;
	auto extent = [&](double h, double v) {
		O().m_Detail_Scale = {25.0, h, v};
		CDavaro dom;
		dom.SetScaleDim(30);
		Sheet()->DrawKeyPlan(&dom, pStt, pEnd);
		dom.SetCalcExtRect();
		return dom.GetExtRect();
	};
	for (BOOL bUpright : {FALSE, TRUE})
	{
		SCOPED_TRACE(bUpright ? "upright" : "across");
		O().m_Detail_KeyPlanRotate = bUpright;
		const CDRect same = extent(600.0, 600.0);
		const CDRect wide = extent(600.0, 300.0);
		auto along = [&](const CDRect& r) { return bUpright ? std::fabs(r.bottom - r.top) : r.Width(); };
		auto across = [&](const CDRect& r) { return bUpright ? r.Width() : std::fabs(r.bottom - r.top); };
		ASSERT_GT(along(same), 0.0);
		ASSERT_GT(across(same), 0.0);
		EXPECT_NEAR(along(wide) / along(same), 1.0, 0.05);
		EXPECT_GT(across(wide) / across(same), 1.3);
	}
	O().m_Detail_Scale = kept;
	O().m_Detail_KeyPlanRotate = FALSE;
}

TEST_F(GirderDetailSheet, ScaleEntriesOutsideTheTableOrNotPositiveReadTheirDefaults)
{
	struct CASE
	{
		std::vector<double> table;
		int nIndex;
		double dScale;
	};
	const CASE cases[] = {{{}, 0, 30.0},           {{-5.0}, 0, 30.0},       {{0.0, 0, 0, 0, 7.0}, 4, 7.0},
	                      {{25.0}, 3, 3.0},        {{25.0}, 8, 30.0},       {{25.0, 600.0}, 1, 600.0},
	                      {{25.0, 600.0}, 2, 500.0}, {{25.0, -1.0}, 1, 500.0}, {{25.0}, 0, 25.0}};
	for (const CASE& c : cases)
	{
		O().m_Detail_Scale = c.table;
		EXPECT_DOUBLE_EQ(O().GetDetailScale(c.nIndex), c.dScale) << c.nIndex;
	}
	O().m_Detail_Scale = {-5.0};
	EXPECT_DOUBLE_EQ(Sheet()->GetScale(), 30.0);
}

TEST_F(GirderDetailSheet, ABridgeWithoutGirdersHasNoPageAndItsWholeGirderPageFallsBackOnTheCentreLine)
{
	DM()->GetBridge()->MakeGirder(0);
	for (long nMode : {0L, 1L, 2L, 3L})
	{
		O().m_Detail_DivDom = nMode;
		EXPECT_EQ(Sheet()->CalcPageCount(), 0) << nMode;
	}
	CPlateBasicIndex* pStt = Sheet()->GetBxSttPage(1);
	ASSERT_NE(pStt, nullptr);
	EXPECT_EQ(pStt->GetGirder(), DM()->GetBridge()->m_pCRGirder);
	EXPECT_DOUBLE_EQ(pStt->GetStation(), velmo_test::kFixtureGirderStt);
	O().m_Detail_DivDom = 2;
	EXPECT_EQ(Sheet()->GetBxSttPage(1), nullptr);
	m_pStd->GetPageManage()->InitPage();
	EXPECT_EQ(m_pStd->GetPageManage()->GetPageCountOfIdx(1), 0);
}

// A pier cap in plan runs along the skew of its support, as the girder's
// supports lie.
TEST_F(GirderDetailSheet, PierCapsInPlanFollowTheSkewOfTheirSupport)
{
	CPlateGirderApp* pGir = Girder(1);
	CPlateBasicIndex* pBx = pGir->GetBxOnJijum(1);
	ASSERT_NE(pBx, nullptr);
	ASSERT_FALSE(DM()->GetBridge()->GetPierInfo(1)->IsAbut());
	// The support crosses the girder at 60 degrees.
	const CDPoint vAng(0.5, std::sqrt(3.0) / 2);
	pBx->SetAngle(vAng);
	const CDPoint a = pGir->GetXyGirderDis(pBx->GetStation(), 0.0, vAng);
	const CDPoint b = pGir->GetXyGirderDis(pBx->GetStation(), 1000.0, vAng);
	const double lx = b.x - a.x, ly = b.y - a.y, l = std::hypot(lx, ly);
	CDavaro dom;
	dom.SetScaleDim(30);
	Sheet()->DrawPierPyung(&dom, pBx);
	const auto lines = dom.GetObjectList(ETT_LINE);
	ASSERT_GE(lines.size(), 2u);
	// The last two lines are the cap's edges towards both spans.
	for (size_t i = lines.size() - 2; i < lines.size(); ++i)
	{
		const CObLine* p = static_cast<CObLine*>(lines[i]);
		const double dx = p->m_EndPoint.x - p->m_SttPoint.x, dy = p->m_EndPoint.y - p->m_SttPoint.y;
		const double d = std::hypot(dx, dy);
		ASSERT_GT(d, 0.0);
		EXPECT_NEAR(std::fabs(dx * ly - dy * lx) / (d * l), 0.0, 1e-6) << i;
	}
}

// A girder with its vertical stiffeners on the left only labels them by
// that face, without the two-face form; both faces label by the setting.
TEST_F(GirderDetailSheet, StiffenersOnOneFaceAreLabelledByThatFace)
{
	CPlateGirderApp* pGir = Girder(0);
	CPlateBxFinder finder(pGir);
	long nStiff = 0;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
		if (CSection* pSec = pBx->GetSection())
			if (CVStiff* pV = pSec->GetVStiff())
			{
				pV->m_dWidth[1] = pV->m_dThick[1] = 0.0;
				++nStiff;
			}
	ASSERT_GT(nStiff, 0);
	pGir->m_nStiffSide = 1;
	CDavaro dom;
	dom.SetScaleDim(30);
	Sheet()->DrawJongView(&dom, 1);
	const auto texts = dom.GetObjectList(ETT_TEXT);
	long nLabels = 0;
	for (size_t i = 0; i + 1 < texts.size(); ++i)
		if (static_cast<CObText*>(texts[i])->m_sText == "V-STIFF")
		{
			const CString sSize = static_cast<CObText*>(texts[i + 1])->m_sText;
			EXPECT_EQ(sSize.Left(7), "PL 150x") << (LPCTSTR)sSize;
			++nLabels;
		}
	EXPECT_GT(nLabels, 0);
}

// On a curved girder a pier's name stands under its shoe, at the girder's
// developed length from the page's start as the side view lays it out.
TEST_F(GirderDetailSheet, APiersNameStandsUnderItsShoeOnACurvedGirder)
{
	CLineInfoApp* pLine = DM()->GetLineInfoApp();
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(100000.0, 20000.0));
	pLine->SetRadiusIp(0, 200000.0);
	CString sMsg;
	pLine->SetDataIp(sMsg);
	O().m_Detail_SolePlateJong = TRUE;
	O().m_Detail_PierAbutJong = FALSE;
	CPlateGirderApp* pGir = Girder(0);
	CPlateBasicIndex* pStt = BxAt(0, velmo_test::kFixtureGirderStt);
	CPlateBasicIndex* pEnd = BxAt(0, velmo_test::kFixtureGirderEnd);
	CPlateBasicIndex* pPier = pGir->GetBxOnJijum(2);
	ASSERT_NE(pPier, nullptr);
	const CString sName = DM()->GetBridge()->m_strJijumName[2];
	ASSERT_FALSE(sName.IsEmpty());
	const double x = pStt->GetStation() + pGir->GetLengthDimType(pStt->GetStation(), pPier->GetStation(), 0.0, 1, 0);
	ASSERT_GT(std::fabs(x - pPier->GetStation()), 300.0) << "the girder runs off the road line";
	CDavaro dom;
	dom.SetScaleDim(30);
	Sheet()->DrawPierOnJong(&dom, pStt, pEnd, pPier);
	long nFound = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == sName)
		{
			EXPECT_NEAR(static_cast<CObText*>(p)->m_Pos.x, x, 1.0);
			++nFound;
		}
	EXPECT_EQ(nFound, 1);
}

// The station texts of the plan hang on leaders from the flange edge across
// the dimension rows on the rows' side; a leader stops 10 paper mm short of
// the match line's reach, less the extension of a dimension line, and one
// tier short of the rows' count, which the match line stops short of too:
// the station at the page's end stands inside the match line's mark, clear
// of it, whatever the number of rows.
TEST_F(GirderDetailSheet, StationTextsOfThePlanStopShortOfTheMatchLineMark)
{
	CPlateBasicIndex* pStt = Sheet()->GetBxSttPage(1);
	CPlateBasicIndex* pEnd = Sheet()->GetBxEndPage(1);
	ASSERT_NE(pStt, nullptr);
	ASSERT_NE(pEnd, nullptr);
	ASSERT_FALSE(pEnd->IsState(BX_END_GIRDER));
	const CString sEnd = DM()->GetBridge()->GetStationForStringOutDB(pEnd->GetStation(), 3, 1);
	CPlateGirderApp* pGir = pStt->GetGirder();
	const double s = 30.0;
	const double W = pGir->GetWidthOnStation(pEnd->GetStation(), TRUE, 1) / 2;
	// The page's end in the plan turned to run along x from its start.
	const double xEnd = pGir->GetLengthDimType(pStt->GetStation(), pEnd->GetStation(), 0.0, 1, 0);
	for (unsigned long long nRows : {0x2018ull, 0x20D8ull, 0x3ull})
	{
		O().m_DetailDim_PlanUpper = nRows;
		CDavaro plan;
		plan.SetScaleDim(s);
		Sheet()->DrawFlangePlan(&plan, 1, TRUE);
		// The lines across the girder at the page's end: the match line from
		// the far flange edge, the station leader from the near one.
		double yMatch = 1e18, yLeader = 1e18;
		for (CDrawObject* p : plan.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			if (std::fabs(l->m_SttPoint.x - xEnd) > 1.0 || std::fabs(l->m_EndPoint.x - xEnd) > 1.0)
				continue;
			const double yHi = std::max(l->m_SttPoint.y, l->m_EndPoint.y);
			const double yLo = std::min(l->m_SttPoint.y, l->m_EndPoint.y);
			if (std::fabs(yHi - W) < 1e-3)
				yMatch = std::min(yMatch, yLo);
			else if (yHi < -W + 1e-3 && yHi > -W - 2.0)
				yLeader = std::min(yLeader, yLo);
		}
		ASSERT_LT(yMatch, -W) << std::hex << nRows;
		ASSERT_LT(yLeader, -W) << std::hex << nRows;
		EXPECT_NEAR(yLeader - yMatch, (10.0 - plan.GetDimExe()) * s, 1e-3) << std::hex << nRows;
		// The station under its leader's end, clear of the mark's hexagon.
		std::vector<text_clearance::TextQuad> marks;
		std::vector<text_clearance::TextQuad> stations;
		for (CDrawObject* p : plan.GetObjectList(ETT_TEXT))
		{
			const CObText* t = static_cast<CObText*>(p);
			text_clearance::TextQuad q;
			t->GetBox(q.data());
			if (CString(t->m_sText).Find("M.L") == 0)
			{
				const double th = t->m_Style.m_dHeight;
				const double r = std::max(2.0 * th, t->GetWidth() + th) / 2;
				const CDPoint c((q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2);
				marks.push_back({c + CDPoint(-r, -r), c + CDPoint(r, -r), c + CDPoint(r, r), c + CDPoint(-r, r)});
			}
			else if (t->m_sText == sEnd)
				stations.push_back(q);
		}
		ASSERT_EQ(stations.size(), 1u) << std::hex << nRows;
		ASSERT_FALSE(marks.empty()) << std::hex << nRows;
		for (const CDPoint& c : stations[0])
			EXPECT_LT(c.y, yLeader) << std::hex << nRows;
		for (const auto& m : marks)
			EXPECT_LE(text_clearance::QuadOverlap(stations[0], m, 0.0), 0.0) << std::hex << nRows;
	}
}

// The plate labels hang on wave-arrow leaders 20 paper mm out of the plate on
// their point's side, the support-stiffener label on the other side of the
// girder; the lower plan mirrors the upper, so that no label of one plan
// stands on another.
TEST_F(GirderDetailSheet, PlanLabelsOfTheLowerFlangeStandOnTheOtherSideFromTheUppers)
{
	AddJointsAndPlates(Girder(0));
	CPlateBasicIndex* pStt = Sheet()->GetBxSttPage(1);
	CPlateBasicIndex* pEnd = Sheet()->GetBxEndPage(1);
	ASSERT_NE(pStt, nullptr);
	ASSERT_NE(pEnd, nullptr);
	CPlateGirderApp* pGir = pStt->GetGirder();
	// The support stiffener of the first support on the page.
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pSupport = finder.GetBxFirst(BX_JIJUM, pStt, pEnd);
	ASSERT_NE(pSupport, nullptr);
	pSupport->AddFlag(BX_JIJUMSTIFF);
	const double s = 30.0;
	// Lateral offset of a point from the girder line (positive to its right),
	// the girder's station taken where the point projects on its line.
	auto offsetOf = [&](const CDPoint& q) {
		double lo = pGir->GetStationStt(), hi = pGir->GetStationEnd();
		for (int i = 0; i < 60; ++i)
		{
			const double m = (lo + hi) / 2;
			const CDPoint a = pGir->GetXyGirderDis(m), b = pGir->GetXyGirderDis(m + 1.0);
			((q.x - a.x) * (b.x - a.x) + (q.y - a.y) * (b.y - a.y) > 0 ? lo : hi) = m;
		}
		const CDPoint a = pGir->GetXyGirderDis(lo), r = pGir->GetXyGirderDis(lo, 1.0);
		return (q.x - a.x) * (r.x - a.x) + (q.y - a.y) * (r.y - a.y);
	};
	for (BOOL bUpper : {TRUE, FALSE})
	{
		CDavaro plates, stiff;
		plates.SetScaleDim(s);
		stiff.SetScaleDim(s);
		Sheet()->DrawFlangeJewonPyung(&plates, pStt, pEnd, 0.0, bUpper);
		Sheet()->DrawJijumStiffText(&stiff, pStt, pEnd, 0.0, bUpper);
		const double w = pGir->GetWidthOnStation(pStt->GetStation(), bUpper, 1);
		// The plate labels: on the label point's side (+ upper, − lower), the
		// leader's 20 mm beyond the point.
		const double dSide = bUpper ? 1.0 : -1.0;
		long nPlate = 0;
		for (CDrawObject* p : plates.GetObjectList(ETT_TEXT))
		{
			CDPoint box[4];
			static_cast<CObText*>(p)->GetBox(box);
			for (const CDPoint& c : box)
				EXPECT_GT(dSide * offsetOf(c), 0.2 * w + 15 * s) << bUpper << " " << (LPCTSTR)static_cast<CObText*>(p)->m_sText;
			++nPlate;
		}
		EXPECT_GE(nPlate, 4) << bUpper;
		long nStiff = 0;
		for (CDrawObject* p : stiff.GetObjectList(ETT_TEXT))
		{
			CDPoint box[4];
			static_cast<CObText*>(p)->GetBox(box);
			for (const CDPoint& c : box)
				EXPECT_LT(dSide * offsetOf(c), 0.0) << bUpper << " " << (LPCTSTR)static_cast<CObText*>(p)->m_sText;
			++nStiff;
		}
		EXPECT_EQ(nStiff, 2) << bUpper;
	}
}

// A stretch that holds the whole girder shows its start abutment before the
// girder's start and its end abutment beyond the girder's end, in the side
// view and in plan.
TEST_F(GirderDetailSheet, AStretchOfTheWholeGirderShowsBothAbutmentsAtTheirEnds)
{
	O().m_Detail_PierAbutJong = TRUE;
	O().m_Detail_SolePlateJong = FALSE;
	CPlateGirderApp* pGir = Girder(1);
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = finder.GetBxFirst(BX_END_GIRDER);
	ASSERT_NE(pStt, nullptr);
	ASSERT_NE(pEnd, nullptr);
	const long nLast = DM()->GetBridge()->m_nQtyJigan;
	ASSERT_TRUE(DM()->GetBridge()->GetPierInfo(0)->IsAbut());
	ASSERT_TRUE(DM()->GetBridge()->GetPierInfo(nLast)->IsAbut());
	const double dSttGirder = pGir->GetStationStt(), dEndGirder = pGir->GetStationEnd();

	CDavaro jong;
	jong.SetScaleDim(30);
	Sheet()->DrawShoeOnJong(&jong, pStt, pEnd);
	jong.SetCalcExtRect();
	ASSERT_GT(jong.GetEttCount(), 0);
	EXPECT_LT(jong.GetExtRect().left, dSttGirder);
	EXPECT_GT(jong.GetExtRect().right, dEndGirder);

	// In plan: the seat lines of the end abutment lie beyond the girder's end.
	CDavaro plan;
	plan.SetScaleDim(30);
	Sheet()->DrawAbutPierPyung(&plan, pStt, pEnd);
	const CDPoint pEndPoint = pGir->GetXyGirderDis(dEndGirder);
	const CDPoint vDir = pGir->GetXyGirderDis(dEndGirder + 1.0) - pEndPoint;
	double dFurthest = -1e9;
	for (CDrawObject* p : plan.GetObjectList(ETT_LINE))
	{
		const CObLine* pLine = static_cast<CObLine*>(p);
		for (const CVector& v : {pLine->m_SttPoint, pLine->m_EndPoint})
			dFurthest = std::max(dFurthest, (v.x - pEndPoint.x) * vDir.x + (v.y - pEndPoint.y) * vDir.y);
	}
	EXPECT_GT(dFurthest, 0.0);
}

// The side view drawn level ("측면도 LEVEL로 표현") lies the same on a
// cambered girder as on a flat one: the girder's top at the page's start
// on y = 0, where its chains and marks are drawn.
TEST_F(GirderDetailSheet, ALevelSideViewOfACamberedGirderKeepsItsTopOnTheFrameOfItsChains)
{
	ASSERT_TRUE(O().m_Detail_JongLevel);
	auto firstLine = [&]() {
		CDavaro dom;
		dom.SetScaleDim(30);
		Sheet()->DrawJongView(&dom, 2);
		const auto lines = dom.GetObjectList(ETT_LINE);
		EXPECT_FALSE(lines.empty());
		return lines.empty() ? CVector() : static_cast<CObLine*>(lines[0])->m_SttPoint;
	};
	const CVector flat = firstLine();
	CPlateGirderApp* pGir = Girder(0);
	pGir->MakeCamber(3);
	const double t[3] = {20000.0, 50000.0, 80000.0};
	const double c[3] = {40.0, 120.0, 40.0};
	for (long i = 0; i < 3; ++i)
	{
		pGir->GetCamberByNode(i)->SetCamberStation(t[i]);
		for (long nType = 0; nType < 6; ++nType)
			pGir->GetCamberByNode(i)->SetCamberByType(0, nType, c[i]);
	}
	CPlateBasicIndex* pStt = Sheet()->GetBxSttPage(2);
	ASSERT_NE(pStt, nullptr);
	ASSERT_GT(std::fabs(pGir->GetElevationFlangeCamber(pStt->GetStation(), 0.0, CDPoint(0, 1), 1) -
	                    pGir->GetElevationFlange(pStt->GetStation(), 0.0, CDPoint(0, 1), 1)),
	          20.0);
	const CVector cambered = firstLine();
	EXPECT_NEAR(cambered.x, flat.x, 1e-6);
	EXPECT_NEAR(cambered.y, flat.y, 1e-6);
}
