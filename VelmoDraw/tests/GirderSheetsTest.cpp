// The camber, alignment-data and other-detail sheets: page counts and
// titles, what each page draws, and the pages written out as DXF.
#include "VelmoDraw/sheets/AlignmentDataPage.h"
#include "VelmoDraw/sheets/CamberPage.h"
#include "VelmoDraw/sheets/OtherDetailPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/tests/SheetTextClash.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/Camber.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>
#include <Trasso/LineInfoApp.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#ifndef VELMO_SOURCE_DIR
#define VELMO_SOURCE_DIR "."
#endif

namespace girder_sheets_test
{
constexpr long kOtherFamily = 6, kCamberFamily = 10, kAlignmentFamily = 13;

std::vector<CString> GirderSheetTexts(const CDavaroBase& dom)
{
	std::vector<CString> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		out.push_back(static_cast<CObText*>(p)->m_sText);
	return out;
}

long CountGirderSheetText(const std::vector<CString>& texts, const CString& s)
{
	long n = 0;
	for (const CString& t : texts)
		n += t == s ? 1 : 0;
	return n;
}

std::filesystem::path GirderSheetSourceData() { return std::filesystem::path(VELMO_SOURCE_DIR) / "data"; }

class GirderSheetBase
{
protected:
	std::unique_ptr<CDataManage> m_pDM;
	std::unique_ptr<CVelmoDrawStd> m_pStd;

	void MakeStd()
	{
		m_pStd = std::make_unique<CVelmoDrawStd>(m_pDM.get());
		m_pStd->m_pBridge = m_pDM->GetBridge();
		m_pStd->SetDataFolder(GirderSheetSourceData().string().c_str());
		m_pStd->GetPageManage()->InitPage();
	}
	CDrawPageMng* Mng() { return m_pStd->GetPageManage(); }
	CDrawPage* Family(long n) { return Mng()->GetPage(n); }
	// Overall page number of page a of a family.
	long PageOf(long nFamily, long a) { return Family(nFamily)->GetSttPage() + a; }
	CString TitleOf(long nFamily, long a)
	{
		m_pStd->m_nCurPage = PageOf(nFamily, a);
		return Family(nFamily)->GetTitle();
	}
	void Recount()
	{
		Mng()->RecountPages();
	}
	// Draws page a of the family; the page's drawing.
	CDavaro* Draw(long nFamily, long a)
	{
		const long p = PageOf(nFamily, a);
		EXPECT_TRUE(Mng()->DrawPage(p)) << p << " " << (LPCTSTR)Mng()->GetLastFailure();
		return m_pStd->GetDavaro(p);
	}
	// Every entity of a drawn page lies inside the border's outer rectangle.
	void ExpectInsideSheet(long nFamily, long a)
	{
		CDavaro* pDom = m_pStd->GetDavaro(PageOf(nFamily, a));
		pDom->SetCalcExtRect();
		const CDRect e = pDom->GetExtRect();
		m_pStd->m_nCurPage = PageOf(nFamily, a);
		const CDRect sheet = m_pStd->GetDogak()->GetRectSheet(Family(nFamily)->GetScale());
		const double tol = 1e-6 * (sheet.right - sheet.left);
		EXPECT_GE(e.left, sheet.left - tol) << nFamily << "/" << a;
		EXPECT_LE(e.right, sheet.right + tol) << nFamily << "/" << a;
		EXPECT_GE(e.top, sheet.top - tol) << nFamily << "/" << a;
		EXPECT_LE(e.bottom, sheet.bottom + tol) << nFamily << "/" << a;
	}
};

class GirderSheets : public ::testing::Test, public GirderSheetBase
{
protected:
	void SetUp() override
	{
		m_pDM = std::make_unique<CDataManage>();
		velmo_test::MakeSampleGirderBridge(*m_pDM, 90.0);
		MakeStd();
	}
	CCamberPage* Camber() { return dynamic_cast<CCamberPage*>(Family(kCamberFamily)); }
	CAlignmentDataPage* Alignment() { return dynamic_cast<CAlignmentDataPage*>(Family(kAlignmentFamily)); }
	COtherDetailPage* Other() { return dynamic_cast<COtherDetailPage*>(Family(kOtherFamily)); }
	// nNodes camber nodes along girder g with component 2 (steel weight) = 123.
	void AddCamberNodes(long g, long nNodes)
	{
		CPlateGirderApp* pGir = m_pDM->GetBridge()->GetGirder(g);
		const double a = velmo_test::kFixtureSupportSta[0];
		const double b = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans];
		for (long i = 0; i < nNodes; ++i)
		{
			CCamber* pC = new CCamber;
			pC->SetCamberStation(a + (b - a) * i / (nNodes - 1));
			pC->SetCamberByType(m_pDM->GetBridge()->GetBridgeType(), 2, 123.0);
			pGir->m_CamberArr.Add(pC);
		}
	}
};
} // namespace girder_sheets_test

using namespace girder_sheets_test;

TEST_F(GirderSheets, CamberPagesFollowTheOptions)
{
	ASSERT_NE(Camber(), nullptr);
	EXPECT_EQ(Camber()->GetPage(), 4);
	for (long a = 1; a <= 4; ++a)
	{
		CString s;
		s.Format("솟 음 도 (%d/4)", (int)a);
		EXPECT_EQ(TitleOf(kCamberFamily, a), s);
	}
	Camber()->SetCurrentGirder(2);
	EXPECT_EQ(Camber()->m_nCurGirder, 1);

	m_pStd->m_Options.m_Camber_AllGirderFull = TRUE;
	EXPECT_EQ(Camber()->CalcPageCount(), 1);
	Recount();
	EXPECT_EQ(TitleOf(kCamberFamily, 1), "솟 음 도");

	// Bad options: a span count below 1 is set to 1, no division by zero.
	m_pStd->m_Options.m_Camber_AllGirderFull = FALSE;
	m_pStd->m_Options.m_Camber_Type = 1;
	m_pStd->m_Options.m_Camber_DivType = 0;
	m_pStd->m_Options.m_Camber_DivSpanCount = 0;
	EXPECT_EQ(Camber()->CalcPageCount(), 3 * 4);
	EXPECT_EQ(m_pStd->m_Options.m_Camber_DivSpanCount, 1);
	Camber()->SetCurrentGirder(5);  // girder 2, second span
	EXPECT_EQ(Camber()->m_nCurGirder, 1);
	EXPECT_DOUBLE_EQ(Camber()->m_dStaStt, velmo_test::kFixtureSupportSta[1]);
	EXPECT_DOUBLE_EQ(Camber()->m_dStaEnd, velmo_test::kFixtureSupportSta[2]);
}

TEST_F(GirderSheets, ABridgeWithoutGirdersHasNoCamberPage)
{
	CDataManage empty;
	CVelmoDrawStd std(&empty);
	std.GetPageManage()->InitPage();
	EXPECT_EQ(std.GetPageManage()->GetPage(kCamberFamily)->GetPage(), 0);
	EXPECT_EQ(std.GetPageManage()->GetPage(kOtherFamily)->GetPage(), 5);
}

TEST_F(GirderSheets, CamberTablesSplitByColumnsInTheChosenUnit)
{
	AddCamberNodes(0, 45);
	Recount();
	CDavaro* pDom = Draw(kCamberFamily, 1);
	COutMovePoint* pMove = m_pStd->GetMovePoint(PageOf(kCamberFamily, 1));
	EXPECT_NE(pMove->FindPart(10), nullptr);
	EXPECT_NE(pMove->FindPart(20), nullptr);
	ASSERT_NE(pMove->FindPart(50), nullptr);
	ASSERT_NE(pMove->FindPart(70), nullptr);
	EXPECT_EQ(pMove->FindPart(110), nullptr);
	std::vector<CString> texts = GirderSheetTexts(*pDom);
	for (const char* s : {"1", "30", "31", "45"})
		EXPECT_GE(CountGirderSheetText(texts, s), 1) << s;
	EXPECT_EQ(CountGirderSheetText(texts, "46"), 0);
	EXPECT_EQ(CountGirderSheetText(texts, "단위(mm)"), 2);
	EXPECT_GE(CountGirderSheetText(texts, "123.000"), 45);
	ExpectInsideSheet(kCamberFamily, 1);

	m_pDM->GetBridge()->m_cCamberUnitMm = 0;
	pDom = Draw(kCamberFamily, 1);
	texts = GirderSheetTexts(*pDom);
	EXPECT_EQ(CountGirderSheetText(texts, "단위(cm)"), 2);
	EXPECT_GE(CountGirderSheetText(texts, "12.300"), 45);

	// Tables switched off: the diagram and the legend stay, apart.
	m_pStd->m_Options.m_Camber_Table = FALSE;
	Draw(kCamberFamily, 1);
	pMove = m_pStd->GetMovePoint(PageOf(kCamberFamily, 1));
	EXPECT_EQ(pMove->FindPart(50), nullptr);
	ASSERT_NE(pMove->FindPart(10), nullptr);
	ASSERT_NE(pMove->FindPart(20), nullptr);
	{
		const CDRect a = pMove->FindPart(10)->m_rtExt, b = pMove->FindPart(20)->m_rtExt;
		EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom);
	}
	ExpectInsideSheet(kCamberFamily, 1);
	m_pStd->m_Options.m_Camber_Table = TRUE;

	// No columns: the diagram and the legend only.
	m_pStd->m_Options.m_Camber_TableColumnCount = 0;
	Draw(kCamberFamily, 1);
	pMove = m_pStd->GetMovePoint(PageOf(kCamberFamily, 1));
	EXPECT_EQ(pMove->FindPart(50), nullptr);
	EXPECT_NE(pMove->FindPart(20), nullptr);
}

// The vertical scale draws the heights of the diagram larger by horizontal /
// vertical scale, once, against lengths at the sheet's scale.
TEST_F(GirderSheets, CamberDiagramHeightsFollowTheVerticalScale)
{
	AddCamberNodes(0, 45);
	Recount();
	auto diagram = [&]() {
		Draw(kCamberFamily, 1);
		const OUT_MOVE_PART* p = m_pStd->GetMovePoint(PageOf(kCamberFamily, 1))->FindPart(10);
		EXPECT_NE(p, nullptr);
		return p ? p->m_rtExt : CDRect();
	};
	const CDRect a = diagram();
	m_pStd->m_Options.m_Camber_ScaleVer = 400.0;
	const CDRect b = diagram();
	const double wa = a.right - a.left, ha = a.bottom - a.top;
	const double wb = b.right - b.left, hb = b.bottom - b.top;
	ASSERT_GT(wa, 0.0);
	ASSERT_GT(hb, 0.0);
	// A diagram too large for its space is shrunk whole, so compare shapes.
	// The texts beside the curves (node numbers, leaders) keep their height,
	// so the shape comes out a little above the half.
	const double dRatio = (hb / wb) / (ha / wa);
	EXPECT_GT(dRatio, 0.4) << "heights drawn half as large against the lengths";
	EXPECT_LT(dRatio, 0.75);
	ExpectInsideSheet(kCamberFamily, 1);
}

TEST(CamberSheetTU, TheSharedBridgeHasElevenComponentRows)
{
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	CVelmoDrawStd std(&dm);
	std.m_pBridge = dm.GetBridge();
	std.GetPageManage()->InitPage();
	CCamberPage* p = dynamic_cast<CCamberPage*>(std.GetPageManage()->GetPage(kCamberFamily));
	ASSERT_NE(p, nullptr);
	ASSERT_TRUE(dm.GetBridge()->IsTUGir());
	EXPECT_EQ(p->GetRowLabels().size(), 11u);
	EXPECT_EQ(p->GetRowLabels()[10], "(11) 2차사하중 재하시((10)-(7))");
}

// The tables and the legend stay apart and inside the frame, however many
// columns and girders the options ask for: the block is shrunk to its room.
TEST_F(GirderSheets, CamberTablesAndLegendStayApartInsideTheFrame)
{
	for (long g = 0; g < 4; ++g)
		AddCamberNodes(g, 45);
	Recount();
	auto overlaps = [](const CDRect& a, const CDRect& b) {
		return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
	};
	Draw(kCamberFamily, 1);
	COutMovePoint* pMove = m_pStd->GetMovePoint(PageOf(kCamberFamily, 1));
	const OUT_MOVE_PART* pLegend = pMove->FindPart(20);
	ASSERT_NE(pLegend, nullptr);
	for (long id : {50, 70})
	{
		const OUT_MOVE_PART* pTable = pMove->FindPart(id);
		ASSERT_NE(pTable, nullptr) << id;
		EXPECT_FALSE(overlaps(pTable->m_rtExt, pLegend->m_rtExt)) << id;
	}
	ExpectInsideSheet(kCamberFamily, 1);

	// All girders' tables stacked on one page: eight tables.
	m_pStd->m_Options.m_Camber_AllGirderFull = TRUE;
	Recount();
	CDavaro* pDom = Draw(kCamberFamily, 1);
	const std::vector<CString> texts = GirderSheetTexts(*pDom);
	EXPECT_EQ(CountGirderSheetText(texts, "단위(mm)"), 8);
	EXPECT_EQ(CountGirderSheetText(texts, "(GIRDER 4)"), 1);
	ExpectInsideSheet(kCamberFamily, 1);
	// The page's title "솟 음 량" stands above the first girder's label.
	{
		COutMovePoint* pM = m_pStd->GetMovePoint(PageOf(kCamberFamily, 1));
		ASSERT_NE(pM->FindPart(40), nullptr);
		ASSERT_NE(pM->FindPart(41), nullptr);
		EXPECT_FALSE(overlaps(pM->FindPart(40)->m_rtExt, pM->FindPart(41)->m_rtExt));
		EXPECT_GT(pM->FindPart(40)->m_rtExt.top, pM->FindPart(41)->m_rtExt.top);
	}
	m_pStd->m_nCurPage = PageOf(kCamberFamily, 1);
	const CDRect frame = m_pStd->GetDogak()->GetRectDraw(Camber()->GetScale());
	pDom->SetCalcExtRect();
	EXPECT_GE(pDom->GetExtRect().top, 0.0);
	pMove = m_pStd->GetMovePoint(PageOf(kCamberFamily, 1));
	for (const OUT_MOVE_PART& p : pMove->GetParts())
	{
		EXPECT_GE(p.m_rtExt.top, frame.top) << p.m_nID;
		EXPECT_LE(p.m_rtExt.right, frame.right) << p.m_nID;
		if (p.m_nID >= 50)
		{
			EXPECT_FALSE(overlaps(p.m_rtExt, pMove->FindPart(20)->m_rtExt)) << p.m_nID;
		}
	}
}

TEST_F(GirderSheets, AlignmentPagesAndTitles)
{
	ASSERT_NE(Alignment(), nullptr);
	EXPECT_EQ(Alignment()->GetPage(), 3);
	EXPECT_EQ(TitleOf(kAlignmentFamily, 1), "평 면 선 형 제 원 도");
	EXPECT_EQ(TitleOf(kAlignmentFamily, 2), "종 단 선 형 제 원 도");
	EXPECT_EQ(TitleOf(kAlignmentFamily, 3), "편 경 사 제 원 도");
	m_pStd->m_nCurPage = PageOf(kAlignmentFamily, 1);
	EXPECT_DOUBLE_EQ(Alignment()->GetScale(), 1200.0);
	Draw(kAlignmentFamily, 1);
	COutMovePoint* pMove = m_pStd->GetMovePoint(PageOf(kAlignmentFamily, 1));
	EXPECT_NE(pMove->FindPart(10), nullptr);
	EXPECT_NE(pMove->FindPart(20), nullptr);
	EXPECT_NE(pMove->FindPart(21), nullptr);
	ExpectInsideSheet(kAlignmentFamily, 1);

	m_pStd->m_Options.m_LineInfo_PlanInfoTable = FALSE;
	Draw(kAlignmentFamily, 1);
	pMove = m_pStd->GetMovePoint(PageOf(kAlignmentFamily, 1));
	EXPECT_EQ(pMove->FindPart(20), nullptr);
	EXPECT_EQ(pMove->FindPart(21), nullptr);

	// Three alignments.
	m_pDM->GetLineInfoApp()->MakeLineInfo(1, 3);
	Recount();
	EXPECT_EQ(Alignment()->GetPage(), 10);
	EXPECT_EQ(TitleOf(kAlignmentFamily, 1), "평 면 선 형 제 원 도 ( 전 체 )");
	EXPECT_EQ(TitleOf(kAlignmentFamily, 2), "평 면 선 형 제 원 도 ( 1 )");
	EXPECT_EQ(TitleOf(kAlignmentFamily, 5), "종 단 선 형 제 원 도 ( 1 )");
	EXPECT_EQ(TitleOf(kAlignmentFamily, 10), "편 경 사 제 원 도 ( 3 )");
	long nKind = -1, nIndex = -1;
	Alignment()->GetPageContent(10, nKind, nIndex);
	EXPECT_EQ(nKind, 2);
	EXPECT_EQ(nIndex, 2);
	Alignment()->GetPageContent(1, nKind, nIndex);
	EXPECT_EQ(nKind, 0);
	EXPECT_EQ(nIndex, 0);
	// The overall plan page carries no tables.
	m_pStd->m_Options.m_LineInfo_PlanInfoTable = TRUE;
	Draw(kAlignmentFamily, 1);
	pMove = m_pStd->GetMovePoint(PageOf(kAlignmentFamily, 1));
	EXPECT_NE(pMove->FindPart(10), nullptr);
	EXPECT_EQ(pMove->FindPart(20), nullptr);
	EXPECT_EQ(pMove->FindPart(30), nullptr);
	m_pStd->m_Options.m_Gen_TitleNumber[13] = 4;
	EXPECT_EQ(TitleOf(kAlignmentFamily, 10), "편 경 사 제 원 도 ( 6 )");
}

TEST_F(GirderSheets, IPTablesStepByTheirTransitionCurves)
{
	CLineInfoApp* pLine = m_pDM->GetLineInfoApp();
	pLine->SetXyBp(CDPoint(0, 0));
	pLine->SetXyEp(CDPoint(500000, 0));
	pLine->SetQtyIp(4);
	for (long i = 0; i < 4; ++i)
	{
		pLine->SetXyIp(i, CDPoint(100000.0 * (i + 1), i % 2 == 0 ? 10000.0 : 0.0));
		pLine->SetRadiusIp(i, 60000.0);
	}
	pLine->SetA1Ip(1, 20000.0);
	pLine->SetA2Ip(1, 20000.0);
	CString sMsg;
	ASSERT_TRUE(pLine->SetDataIp(sMsg)) << (LPCTSTR)sMsg;
	Recount();
	Draw(kAlignmentFamily, 1);
	COutMovePoint* pMove = m_pStd->GetMovePoint(PageOf(kAlignmentFamily, 1));
	const double s = 1200.0;
	const double x[4] = {5 * s, 110 * s, 345 * s, 450 * s};
	for (long j = 0; j < 4; ++j)
		ASSERT_NE(pMove->FindPart(30 + j), nullptr) << j;
	for (long j = 1; j < 4; ++j)
		EXPECT_NEAR(pMove->FindPart(30 + j)->m_rtExt.left - pMove->FindPart(30)->m_rtExt.left, x[j] - x[0], 1e-3)
		    << j;
	EXPECT_NE(pMove->FindPart(34), nullptr);
}

// Eight girders on four supports: 32 bearings.  Page 2 holds the table's
// header and 20 rows over the sole-plate notes (the header, the rows and
// the notes' 10 + 6 x 7 mm stand between the table's top at 270 mm and the
// title block at 50 mm); the other 12 go on to a page of their own after
// page 2, which takes up to 26, and the pages after it keep their kinds.
TEST_F(GirderSheets, ABearingTableLongerThanItsPlaceGoesOnToTheNextPage)
{
	ASSERT_NE(Other(), nullptr);
	m_pDM->GetBridge()->MakeGirder(8);
	Recount();
	EXPECT_EQ(Other()->GetShoeRowsPerPart(0), 20);
	EXPECT_EQ(Other()->GetShoeRowsPerPart(1), 26);
	ASSERT_EQ(Other()->CalcPageCount(), 6);
	long nPart = -1;
	EXPECT_EQ(Other()->KindOfPage(2, nPart), 2);
	EXPECT_EQ(nPart, 0);
	EXPECT_EQ(Other()->KindOfPage(3, nPart), 2);
	EXPECT_EQ(nPart, 1);
	EXPECT_EQ(Other()->KindOfPage(4, nPart), 3);
	EXPECT_EQ(Other()->KindOfPage(6, nPart), 5);
	EXPECT_EQ(TitleOf(kOtherFamily, 3), "기 타 상 세 도 (3/6)");
	long nRows = 0;
	for (long a : {2L, 3L})
	{
		CDavaro* pDom = Draw(kOtherFamily, a);
		// The S column of a level bridge: "0.000" once a bearing.
		const long n = CountGirderSheetText(GirderSheetTexts(*pDom), "0.000");
		EXPECT_EQ(n, a == 2 ? 20 : 12);
		nRows += n;
		ExpectInsideSheet(kOtherFamily, a);
		// Nothing of the table below the title block's upper edge.
		for (CDrawObject* pObj : pDom->GetObjectList(ETT_TEXT))
		{
			const CObText* t = static_cast<const CObText*>(pObj);
			if (t->m_sText == "0.000")
			{
				EXPECT_GT(t->m_Pos.y, 50 * 20.0) << a;
			}
		}
	}
	EXPECT_EQ(nRows, 32);
}

// The sole-plate notes of page 2 under bearing tables of 8, 16 (as sample
// A has) and 32 rows: nothing of the table or of any other part printed
// over a note line, the notes above the title block, and under a short
// table the notes at their place (570, 150) mm.
TEST_F(GirderSheets, SolePlateNotesStandClearUnderTheBearingTable)
{
	ASSERT_NE(Other(), nullptr);
	const double s = 20.0;
	// The word NOTE and the six lines (five begin "SOLE PLATE", as the
	// detail's title does).
	auto isNote = [](const CString& t) {
		return t == "NOTE" || (t.Find("SOLE PLATE") == 0 && t != "SOLE PLATE 상세") || t.Find("아랫면을 교좌면에") == 0;
	};
	for (long nGirders : {2L, 4L, 8L})
	{
		m_pDM->GetBridge()->MakeGirder(nGirders);
		Recount();
		CDavaro* pDom = Draw(kOtherFamily, 2);
		long nNotes = 0;
		double yNote = 0.0;
		for (const sheet_text_clash::Box& b : sheet_text_clash::TextBoxes(*pDom))
			if (isNote(b.sText))
			{
				++nNotes;
				EXPECT_GE(b.y0, 50 * s) << nGirders << " girders: " << (LPCTSTR)b.sText << " over the title block";
				if (b.sText == "NOTE")
					yNote = b.y0;
			}
		EXPECT_EQ(nNotes, 7) << nGirders;
		for (const std::string& c : sheet_text_clash::ClashesWith(*pDom, isNote, 0.2 * s, s))
			ADD_FAILURE() << nGirders << " girders: " << c;
		if (nGirders == 2)
		{
			EXPECT_NEAR(yNote, 156 * s, 0.5 * s);
		}
	}
}

TEST_F(GirderSheets, OtherDetailPagesFillTheBlocksAndDrawTheirTables)
{
	ASSERT_NE(Other(), nullptr);
	EXPECT_EQ(Other()->GetPage(), 5);
	m_pStd->m_nCurPage = PageOf(kOtherFamily, 3);
	EXPECT_DOUBLE_EQ(Other()->GetScale(), 20.0);
	EXPECT_EQ(Other()->GetTitle(), "기 타 상 세 도 (3/5)");
	for (long p = 1; p <= 5; ++p)
	{
		CString s;
		s.Format("Etc_Detail(%d).dxf", (int)p);
		EXPECT_EQ(Other()->GetEtcDetailFile(p).Right(s.GetLength()), s);
		EXPECT_TRUE(std::filesystem::exists((const char*)Other()->GetEtcDetailFile(p))) << p;
	}
	m_pDM->GetOwnGlobalOption()->SetDesignThickXWeldApply(25.0);
	// Level bearings: T1 and T2 are T rounded up.
	for (long g = 0; g < m_pDM->GetBridge()->GetGirdersu(); ++g)
		for (long j = 0; j <= velmo_test::kFixtureSpans; ++j)
			m_pDM->GetBridge()->GetGirder(g)->GetShoe(j)->SetSolePlate_T(25.3);
	const char* const placeholders[3][16] = {
	    {"R1", "R2", "TH1", "TW1", "TH2", "TW2", "VW", "VD", "VA", "HB1", "HB2", "HD", "HA", "HW1", "HW2", "HS"},
	    {"SD1", "SD2", "SH1", "SH2", "SH0"},
	    {"AA0", "AAn", "AB0", "AB1", "AC", "AD"}};
	for (long p = 1; p <= 5; ++p)
	{
		CDavaro* pDom = Draw(kOtherFamily, p);
		const std::vector<CString> texts = GirderSheetTexts(*pDom);
		if (p <= 3)
			for (const char* ph : placeholders[p - 1])
				if (ph)
				{
					EXPECT_EQ(CountGirderSheetText(texts, ph), 0) << p << " " << ph;
				}
		if (p == 1)
		{
			EXPECT_GE(CountGirderSheetText(texts, "45"), 2);  // VA and HA
		}
		if (p == 3)
		{
			EXPECT_GE(CountGirderSheetText(texts, "45"), 1);  // AAn
		}
		if (p == 2)
		{
			// Four girders at four supports; each support's name once.
			for (long j = 0; j <= velmo_test::kFixtureSpans; ++j)
				EXPECT_EQ(CountGirderSheetText(texts, m_pDM->GetBridge()->m_strJijumName[j]), 1) << j;
			EXPECT_GE(CountGirderSheetText(texts, "고정단"), 1);
			EXPECT_EQ(CountGirderSheetText(texts, "26"), 2 * 16);
			EXPECT_EQ(CountGirderSheetText(texts, "0.000"), 16);
		}
		if (p == 4)
		{
			EXPECT_EQ(CountGirderSheetText(texts, "T≤25mm"), 1);
			EXPECT_EQ(CountGirderSheetText(texts, "T>25mm"), 1);
			EXPECT_EQ(CountGirderSheetText(texts,
			                "   얇은쪽의 모재의 두께가 25mm 초과할때는 X형 용접을 하고, 25mm 이하일 때는 V형 용접을 한다."),
			          1);
		}
		ExpectInsideSheet(kOtherFamily, p);
	}
	EXPECT_EQ(COtherDetailPage::ShoeDirectionText(4), "고정단");
	EXPECT_EQ(COtherDetailPage::ShoeDirectionText(1), "양방향");
	EXPECT_EQ(COtherDetailPage::ShoeDirectionText(3), "일방향");

	// The block files moved away: the generated parts are still drawn.
	velmo_test::ScratchDir dir("no-blocks");
	m_pStd->SetDataFolder(dir.Path().string().c_str());
	for (long p = 2; p <= 4; ++p)
	{
		CDavaro* pDom = Draw(kOtherFamily, p);
		const std::vector<CString> texts = GirderSheetTexts(*pDom);
		EXPECT_EQ(CountGirderSheetText(texts, "NOTE"), p == 3 ? 0 : (p == 2 ? 1 : 2)) << p;
		EXPECT_EQ(CountGirderSheetText(texts, "VW"), 0);
	}
}

TEST(OtherDetailSolePlates, APlateIsTaperedOnlyFromAGradeOfOnePercent)
{
	// A plate 400 mm long, 25.3 mm thick at its middle.
	struct CASE
	{
		double dSlope, dT1, dT2;
	};
	const CASE cases[] = {
	    {0.0, 26, 26},     // level: T rounded up at both ends
	    {0.005, 26, 26},   // below 1 %: no change of thickness, as the note says
	    {-0.0099, 26, 26},
	    {0.01, 24, 28},    // from 1 % on: the grade over half the length off and on
	    {0.02, 22, 30},
	    {-0.02, 30, 22},   // falling grade: the thick end first
	};
	for (const CASE& c : cases)
	{
		EXPECT_DOUBLE_EQ(COtherDetailPage::SolePlateEndThickness(25.3, 400, c.dSlope, FALSE), c.dT1) << c.dSlope;
		EXPECT_DOUBLE_EQ(COtherDetailPage::SolePlateEndThickness(25.3, 400, c.dSlope, TRUE), c.dT2) << c.dSlope;
	}
}

TEST_F(GirderSheets, OtherDetailSectionChangeSlopeReadsRunAsWidthAndRiseAsHeight)
{
	ASSERT_NE(Other(), nullptr);
	// A thickness change tapered 4.5 along for 1 up: W1 : H1 = 4.5 : 1.
	CPlateSangSeDo* pS = m_pDM->GetBridge()->GetGirder(-1)->GetSangse();
	ASSERT_NE(pS, nullptr);
	pS->m_dFactDetail[0] = 4.5;
	pS->m_dFactDetail[1] = 1.0;
	const std::vector<CString> texts = GirderSheetTexts(*Draw(kOtherFamily, 1));
	EXPECT_GE(CountGirderSheetText(texts, "4.5"), 1);
	EXPECT_EQ(CountGirderSheetText(texts, "1.0"), 0);
}

TEST_F(GirderSheets, EveryPageOfTheThreeSheetsWritesADxfThatPassesTheAudit)
{
	velmo_test::ScratchDir dir("girder-sheets");
	std::vector<long> pages;
	for (long f : {kOtherFamily, kCamberFamily, kAlignmentFamily})
		for (long a = 1; a <= Family(f)->GetPage(); ++a)
			pages.push_back(PageOf(f, a));
	ASSERT_EQ(pages.size(), 5u + 4u + 3u);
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
}

// The sole-plate detail of block 2 gives the letters of the bearing table
// their meaning: W, H, T, T1 and T2 each once, each written at a dimension
// line (a line on the dimension layer at least 5 mm long whose middle lies
// within 7 mm of the letter), and the 15 mm edge distance note 5 asks.
static void ExpectSolePlateDimensioned(const CDavaro& dom)
{
	const double s = 20.0;
	const std::vector<CString> texts = GirderSheetTexts(dom);
	for (const char* sLetter : {"W", "H", "T", "T1", "T2"})
	{
		ASSERT_EQ(CountGirderSheetText(texts, sLetter), 1) << sLetter;
		const CObText* pText = nullptr;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			if (static_cast<CObText*>(p)->m_sText == sLetter)
				pText = static_cast<CObText*>(p);
		bool bDim = false;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			const CVector m = (l->m_SttPoint + l->m_EndPoint) * 0.5;
			bDim = bDim || (l->GetsLayer() == "DIM" && l->GetLength() >= 5 * s &&
			                (m - pText->m_Pos).GetLength() <= 7 * s);
		}
		EXPECT_TRUE(bDim) << sLetter << " stands at no dimension line";
	}
	EXPECT_EQ(CountGirderSheetText(texts, "15이상"), 2);
}

TEST(EtcDetailBlocks, EachPassesTheAuditAndHoldsItsPlaceholdersOnce)
{
	const std::vector<std::vector<const char*>> placeholders = {
	    {"R1", "R2", "TH1", "TW1", "TH2", "TW2", "VW", "VD", "VA", "HB1", "HB2", "HD", "HA", "HW1", "HW2", "HS"},
	    {"SD1", "SD2", "SH1", "SH2", "SH0"},
	    {"AA0", "AAn", "AB0", "AB1", "AC", "AD"},
	    {},
	    {}};
	for (int n = 1; n <= 5; ++n)
	{
		char name[64];
		std::snprintf(name, sizeof name, "Etc_Detail(%d).dxf", n);
		const std::filesystem::path f = GirderSheetSourceData() / "BlockDavaro" / name;
		ASSERT_TRUE(std::filesystem::exists(f)) << f;
		velmo_test::ScratchDir dir("etc-block");
		const std::filesystem::path copy = dir.Path() / "block.dxf";
		std::filesystem::copy_file(f, copy);
		const EzdxfAuditResult a = RunEzdxfAudit(copy);
		if (a.bAvailable)
		{
			EXPECT_TRUE(a.Clean()) << name << "\n" << a.sOutput;
		}
		CDavaro dom;
		ASSERT_GT(dom.DxfIn(f.string().c_str()), 0) << name;
		const std::vector<CString> texts = GirderSheetTexts(dom);
		for (const char* ph : placeholders[(size_t)n - 1])
			EXPECT_EQ(CountGirderSheetText(texts, ph), 1) << name << " " << ph;
		if (n == 2)
			ExpectSolePlateDimensioned(dom);
	}
}

// Six IPs with transition curves: the IP tables wrap into a second row
// instead of running past the frame, and keep inside its lines.
TEST_F(GirderSheets, IPTablesWrapInsideTheFrame)
{
	CLineInfoApp* pLine = m_pDM->GetLineInfoApp();
	pLine->SetXyBp(CDPoint(0, 0));
	pLine->SetXyEp(CDPoint(700000, 0));
	pLine->SetQtyIp(6);
	for (long i = 0; i < 6; ++i)
	{
		pLine->SetXyIp(i, CDPoint(100000.0 * (i + 1), i % 2 == 0 ? 20000.0 : -20000.0));
		pLine->SetRadiusIp(i, 60000.0);
		pLine->SetA1Ip(i, 15000.0);
		pLine->SetA2Ip(i, 15000.0);
	}
	CString sMsg;
	ASSERT_TRUE(pLine->SetDataIp(sMsg)) << (LPCTSTR)sMsg;
	Recount();
	Draw(kAlignmentFamily, 1);
	ExpectInsideSheet(kAlignmentFamily, 1);
	m_pStd->m_nCurPage = PageOf(kAlignmentFamily, 1);
	const double s = Alignment()->GetScale();
	const CDRect frame = m_pStd->GetDogak()->GetRectDraw(s);
	COutMovePoint* pMove = m_pStd->GetMovePoint(PageOf(kAlignmentFamily, 1));
	std::vector<CDRect> tables;
	for (long j = 0; j < 6; ++j)
	{
		const OUT_MOVE_PART* p = pMove->FindPart(30 + j);
		ASSERT_NE(p, nullptr) << j;
		EXPECT_GE(p->m_rtExt.left, frame.left) << j;
		EXPECT_LE(p->m_rtExt.right, frame.right) << j;
		EXPECT_GE(p->m_rtExt.top, frame.top) << j << " above the title block";
		for (const CDRect& q : tables)
			EXPECT_FALSE(q.left < p->m_rtExt.right && p->m_rtExt.left < q.right && q.top < p->m_rtExt.bottom &&
			             p->m_rtExt.top < q.bottom)
			    << j;
		tables.push_back(p->m_rtExt);
	}
	// The second row stands above the first.
	EXPECT_GT(tables[5].top, tables[0].bottom);
}

// A plan longer than the sheet at the chosen scale is drawn at the next
// smaller sheet scale at which it fits; a short one keeps the chosen scale.
TEST_F(GirderSheets, AnAlignmentLongerThanTheSheetTakesASmallerScale)
{
	CLineInfoApp* pLine = m_pDM->GetLineInfoApp();
	pLine->SetXyBp(CDPoint(0, 0));
	pLine->SetXyEp(CDPoint(2000000, 0));
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(1000000.0, 40000.0));
	pLine->SetRadiusIp(0, 600000.0);
	CString sMsg;
	ASSERT_TRUE(pLine->SetDataIp(sMsg)) << (LPCTSTR)sMsg;
	Recount();
	m_pStd->m_nCurPage = PageOf(kAlignmentFamily, 1);
	const double s = Alignment()->GetScale();
	EXPECT_GT(s, 1200.0);
	EXPECT_LE(s, 5000.0);
	Draw(kAlignmentFamily, 1);
	ExpectInsideSheet(kAlignmentFamily, 1);
	m_pStd->m_nCurPage = PageOf(kAlignmentFamily, 1);
	const CDRect frame = m_pStd->GetDogak()->GetRectDraw(s);
	const OUT_MOVE_PART* pPlan = m_pStd->GetMovePoint(PageOf(kAlignmentFamily, 1))->FindPart(10);
	ASSERT_NE(pPlan, nullptr);
	EXPECT_GE(pPlan->m_rtExt.left, frame.left);
	EXPECT_LE(pPlan->m_rtExt.right, frame.right);
}

// A camber that rounds to nought at three decimals reads "0.000", not "-0.000".
TEST_F(GirderSheets, CamberTablesWriteNoNegativeNought)
{
	CPlateGirderApp* pGir = m_pDM->GetBridge()->GetGirder(0);
	for (long i = 0; i < 3; ++i)
	{
		CCamber* pC = new CCamber;
		pC->SetCamberStation(velmo_test::kFixtureSupportSta[0] + 10000.0 * i);
		pC->SetCamberByType(m_pDM->GetBridge()->GetBridgeType(), 2, -0.0003);
		pC->SetCamberByType(m_pDM->GetBridge()->GetBridgeType(), 3, -12.5);
		pGir->m_CamberArr.Add(pC);
	}
	Recount();
	const std::vector<CString> texts = GirderSheetTexts(*Draw(kCamberFamily, 1));
	EXPECT_EQ(CountGirderSheetText(texts, "-0.000"), 0);
	EXPECT_GE(CountGirderSheetText(texts, "0.000"), 3);
	EXPECT_GE(CountGirderSheetText(texts, "-12.500"), 2);
}

// A page per girder carries the tables of the girder its diagram and label
// show, whichever girder-by-girder option is set.
TEST_F(GirderSheets, EachCamberPageTabulatesTheGirderItShows)
{
	AddCamberNodes(1, 45);
	m_pStd->m_Options.m_Camber_Type = 1;
	m_pStd->m_Options.m_Camber_DivType = 1;
	for (BOOL bAllGirder : {TRUE, FALSE})
	{
		m_pStd->m_Options.m_Camber_AllGirder = bAllGirder;
		Recount();
		ASSERT_EQ(Camber()->GetPage(), 4) << bAllGirder;
		CDavaro* pDom = Draw(kCamberFamily, 2);
		EXPECT_EQ(Camber()->m_nCurGirder, 1) << bAllGirder;
		EXPECT_NE(m_pStd->GetMovePoint(PageOf(kCamberFamily, 2))->FindPart(50), nullptr) << bAllGirder;
		EXPECT_GE(CountGirderSheetText(GirderSheetTexts(*pDom), "123.000"), 45) << bAllGirder;
		// Girder 1 has no camber nodes: its page has no table.
		Draw(kCamberFamily, 1);
		EXPECT_EQ(m_pStd->GetMovePoint(PageOf(kCamberFamily, 1))->FindPart(50), nullptr) << bAllGirder;
	}
}

TEST_F(GirderSheets, OtherDetailStagingRingIsTheTypeTheDetailInputChose)
{
	ASSERT_NE(Other(), nullptr);
	CPlateSangSeDo* pS = m_pDM->GetBridge()->GetGirder(-1)->GetSangse();
	ASSERT_NE(pS, nullptr);
	// A ring whose every value differs, so the two types' plates read apart.
	const double ring[8] = {10, 20, 30, 40, 55, 60, 70, 9};
	std::copy(ring, ring + 8, pS->m_dStagingRing);
	// The plate callouts of each ring type as the section drawer writes them.
	auto ringTexts = [&](int bFlange) {
		CDavaro dom;
		CVelmoDrawDanmyun(m_pDM.get()).DrawInputStagingRing(&dom, bFlange, 0);
		return GirderSheetTexts(dom);
	};
	auto onlyIn = [](const std::vector<CString>& a, const std::vector<CString>& b) {
		std::vector<CString> r;
		for (const CString& s : a)
			if (s.Left(5) == "1-PL " && std::find(b.begin(), b.end(), s) == b.end())
				r.push_back(s);
		return r;
	};
	const std::vector<CString> general = ringTexts(0), flange = ringTexts(1);
	const std::vector<CString> flangeOnly = onlyIn(flange, general), generalOnly = onlyIn(general, flange);
	ASSERT_FALSE(flangeOnly.empty());
	ASSERT_FALSE(generalOnly.empty());
	for (BYTE nType : {BYTE(0), BYTE(1)})
	{
		pS->m_bStagingRingType = nType;
		const std::vector<CString> texts = GirderSheetTexts(*Draw(kOtherFamily, 3));
		for (const CString& s : nType ? flangeOnly : generalOnly)
			EXPECT_GE(CountGirderSheetText(texts, s), 1) << (int)nType << " " << (LPCTSTR)s;
		for (const CString& s : nType ? generalOnly : flangeOnly)
			EXPECT_EQ(CountGirderSheetText(texts, s), 0) << (int)nType << " " << (LPCTSTR)s;
	}
}

TEST_F(GirderSheets, OtherDetailStudBlockReadsShankAndHeadHeightsApart)
{
	ASSERT_NE(Other(), nullptr);
	// A stud D22 with a shank 140 high and a head 10 high, as the detail input keeps it.
	CPlateSangSeDo* pS = m_pDM->GetBridge()->GetGirder(0)->GetSangse();
	ASSERT_NE(pS, nullptr);
	pS->m_dStud[0] = 22;
	pS->m_dStud[1] = 140;
	pS->m_dStud[2] = 10;
	const struct
	{
		const char* szKey;
		const char* szValue;
	} cases[] = {{"SD1", "22"}, {"SD2", "32"}, {"SH1", "10"}, {"SH2", "140"}, {"SH0", "150"}};
	for (const auto& c : cases)
	{
		CDavaro dom;
		dom.TextOut(0, 0, c.szKey);
		Other()->ReplaceEtcDetailText(&dom, 2);
		const std::vector<CString> texts = GirderSheetTexts(dom);
		ASSERT_EQ(texts.size(), 1u) << c.szKey;
		EXPECT_EQ(texts[0], c.szValue) << c.szKey;
	}
}

TEST_F(GirderSheets, OtherDetailJackUpPlateCalloutReadsWidthThicknessAndLengthOfTheSolePlate)
{
	ASSERT_NE(Other(), nullptr);
	// The jack-up sole plates of the first support applied: 700 from the
	// support line, 22 thick, 500 along the girder, 600 across it.
	CDararIzidurApp* pBridge = m_pDM->GetBridge();
	pBridge->SetNoSolePlate(FALSE);
	for (int side = 0; side < 2; ++side)
	{
		double* v = pBridge->m_dJijumValue[0][side];
		v[0] = 700;
		v[1] = 22;
		v[2] = 500;
		v[3] = 600;
	}
	const std::vector<CString> texts = GirderSheetTexts(*Draw(kOtherFamily, 3));
	EXPECT_EQ(CountGirderSheetText(texts, "600X22X500"), 1);
	EXPECT_EQ(CountGirderSheetText(texts, "500X22X700"), 0);
}

// The y of the first text of the drawing that reads sText.
double GirderSheetTextY(const CDavaroBase& dom, const CString& sText)
{
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == sText)
			return static_cast<CObText*>(p)->m_Pos.y;
	ADD_FAILURE() << (LPCTSTR)sText;
	return 0.0;
}

TEST_F(GirderSheets, OtherDetailJackUpElevationDrawsTheBearingAsLongAsItsBase)
{
	ASSERT_NE(Other(), nullptr);
	m_pDM->GetOwnGlobalOption()->SetDesignHeigtBase(1);
	// Girder 0's bearing at the first support: a base 400 long along the
	// girder with edge margins of 50 (a sole plate of 500) and 30 thick.
	CShoe* pShoe = m_pDM->GetBridge()->GetGirder(0)->GetShoe(0);
	ASSERT_NE(pShoe, nullptr);
	pShoe->SetSolePlate_H(400);
	pShoe->SetSolePlate_H2(50);
	pShoe->SetSolePlate_T(30);
	CDavaro dom;
	dom.SetScaleDim(20);
	Other()->DrawJackUpJong(&dom);
	// The label stands 240 under the flange; the rectangle's lower edge lies
	// the thickness under the flange, centred over the label.
	CObText* pLabel = nullptr;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == "Shoe")
			pLabel = static_cast<CObText*>(p);
	ASSERT_NE(pLabel, nullptr);
	const double yLow = pLabel->m_Pos.y + 240.0 - 30.0;
	double dLen = 0.0;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		if (std::fabs(l->m_SttPoint.y - yLow) < 1e-6 && std::fabs(l->m_EndPoint.y - yLow) < 1e-6 &&
		    std::fabs((l->m_SttPoint.x + l->m_EndPoint.x) / 2 - pLabel->m_Pos.x) < 1e-6)
			dLen = std::max(dLen, std::fabs(l->m_EndPoint.x - l->m_SttPoint.x));
	}
	EXPECT_NEAR(dLen, 400.0, 1e-6);
}

TEST_F(GirderSheets, OtherDetailJackUpViewsHangTheBearingsUnderTheLowerFlangeWhateverTheHeightBasis)
{
	ASSERT_NE(Other(), nullptr);
	CGlobarOption* pOpt = m_pDM->GetOwnGlobalOption();
	CPlateGirderApp* G = m_pDM->GetBridge()->GetGirder(-1);
	// The centre-line girder the sheet draws, with flanges 20 and 30 thick and a web of 12.
	const double kThick[3] = {20, 30, 12};
	for (long nRow = 0; nRow < 3; ++nRow)
	{
		G->MakeFactChain(1, nRow);
		G->SetLKPOS(nRow);
		G->GetFactChain(nRow, 0)->m_dThick = kThick[nRow];
	}
	G->SetPOSAndEachPointer();
	CPlateBasicIndex* pBx = G->GetBxOnJijum(0);
	ASSERT_NE(pBx, nullptr);
	const double tu = G->GetThickJewon(0, pBx), tl = G->GetThickJewon(1, pBx);
	ASSERT_GT(tl, 0.0);
	// Elevation: the bearing's label stands 240 below the flange's underside,
	// which lies tl below the flange's elevation when the height leaves the
	// lower flange out (basis 3: upper flange in, lower out).
	double yShoe[2] = {0, 0};
	for (int i = 0; i < 2; ++i)
	{
		pOpt->SetDesignHeigtBase(i == 0 ? 1 : 3);
		CDavaro dom;
		dom.SetScaleDim(20);
		Other()->DrawJackUpJong(&dom);
		yShoe[i] = GirderSheetTextY(dom, "Shoe");
	}
	EXPECT_NEAR(yShoe[0], -240.0, 1e-6);
	EXPECT_NEAR(yShoe[1] - yShoe[0], -tl, 1e-6);
	// Section at the jack: as deep as the girder, from the upper flange's top
	// (at tu) to the lower flange's underside, the label 240 below that, for
	// every basis: 0 neither flange in the height, 1 both, 3 the upper only.
	for (long nBase : {0L, 1L, 3L})
	{
		pOpt->SetDesignHeigtBase(nBase);
		const double H = G->GetHeightGirderByStaAng(pBx->GetStation(), 0, CDPoint(0, 1), 0, 0);
		const double dDepth = H + (pOpt->GetDesignHeigtBaseUpper() ? tu : 0.0) + (pOpt->GetDesignHeigtBaseLower() ? 0.0 : tl);
		CDavaro dom;
		dom.SetScaleDim(20);
		Other()->DrawJackUpPlate(&dom);
		EXPECT_NEAR(tu - GirderSheetTextY(dom, "Jack-Up"), dDepth + 240.0, 1e-6) << nBase;
	}
}
