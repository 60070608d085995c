// The rebar detail page and the guard-wall rebar page of the slab
// reinforcement sheet, and the rebar details and table of a TU girder's
// page, on the TU test bridge (3 spans, 4 girders, two guard walls).
#include "VelmoDraw/deck/SlabRebarPage.h"
#include "VelmoDraw/deck/TurnoverGirderPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>
#include <QzBaseConc/Rebar.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#if defined(VELMO_DRAW_PICTURES)
#include "VelmoDBDraw/foundation/figures/tests/FigurePicture.h"
#endif

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace deck_rebar_tables
{
constexpr long kRebarFamily = 16;
constexpr long kTUFamily = 17;
constexpr double s = 50.0;  // the sheets' default scale

using RebarList = CTypedPtrArray<CObArray, CRebar*>;

// A bar record for the lists the tests fill.
CRebar* NewBar(const CString& sMark, long nShape, long bMain = 1, long nEa = 4, double dDia = 16, double dLen = 2000)
{
	CRebar* p = new CRebar;
	p->m_sMark = sMark;
	p->m_nTypeRebar = nShape;
	p->m_bMainRebar = bMain;
	p->m_nEa = nEa;
	p->m_dDia = dDia;
	p->m_dLengthA = dLen;
	p->m_dFy = 4000;
	return p;
}

// Empties a stored bar list (the deck owns its rows) and fills it.
template <class List>
void Refill(List& arr, const std::vector<CRebar*>& bars)
{
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		delete arr.GetAt(i);
	arr.RemoveAll();
	for (CRebar* p : bars)
		arr.Add(p);
}

// The position of the first text equal to sText; (nan, nan) when none.
CDPoint TextAt(const CDavaro& dom, const CString& sText)
{
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(p)->m_sText == sText)
			return CDPoint(static_cast<CObText*>(p)->m_Pos.x, static_cast<CObText*>(p)->m_Pos.y);
	return CDPoint(std::nan(""), std::nan(""));
}

bool HasText(const CDavaro& dom, const CString& sText) { return !std::isnan(TextAt(dom, sText).x); }

class RebarTables : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_b = velmo_test::MakeTUDeckDraw();
		m_pStd = std::make_unique<CVelmoDrawStd>(m_b.pDM.get());
		m_pStd->m_pBridge = m_b.pBridge;
		m_pStd->GetPageManage()->InitPage();
		m_bType = CProgramSettingMng::m_bDelvoTypeComma;
		m_bUse = CProgramSettingMng::m_bUseComma;
		CProgramSettingMng::m_bDelvoTypeComma = TRUE;
		CProgramSettingMng::m_bUseComma = TRUE;
	}
	void TearDown() override
	{
		CProgramSettingMng::m_bDelvoTypeComma = m_bType;
		CProgramSettingMng::m_bUseComma = m_bUse;
	}
	CDrawPageMng* Mng() { return m_pStd->GetPageManage(); }
	CSlabRebarPage* Rebar() { return dynamic_cast<CSlabRebarPage*>(Mng()->GetPage(kRebarFamily)); }
	CTurnoverGirderPage* TU() { return dynamic_cast<CTurnoverGirderPage*>(Mng()->GetPage(kTUFamily)); }
	// Makes page a (from 1) of the rebar sheet the current one; its move points.
	COutMovePoint* OnRebarPage(long a)
	{
		Rebar()->CalcPageCount();
		m_pStd->m_nCurPage = Rebar()->GetSttPage() + a;
		return m_pStd->GetMovePoint(m_pStd->m_nCurPage);
	}
	long RebarDetailPage() { return Rebar()->GetPagePlan().m_nSttPageRebarSangse; }
	long GuardPage() { return Rebar()->GetPagePlan().m_nSttPageGuard; }
	CSafetyTypedPtrArray<CObArray, CRebar*>& DeckBars() { return m_b.pDeck->m_arrRebarJewon; }

	velmo_test::DeckDrawBridge m_b;
	std::unique_ptr<CVelmoDrawStd> m_pStd;
	BOOL m_bType = FALSE, m_bUse = FALSE;
};

// ---------------------------------------------------------------- TU girder
TEST(TurnoverRebarNames, TheTwoCharactersAfterTheFirstGNameTheGirder)
{
	const std::map<CString, long> cases = {
	    {"스트럽일반_G1", 1}, {"스트럽단부_G1_시점", 1}, {"스트럽일반_G10", 10}, {"스트럽일반_G4_종점_G2", 4},
	    {"스트럽일반", 0},    {"스트럽_G", 0},            {"스트럽_Gx1", 0},      {"_G07", 7},
	};
	for (const auto& [name, g] : cases)
		EXPECT_EQ(CTurnoverGirderPage::GirderNumberOfRebarName(name), g) << (LPCTSTR)name;
}

TEST(TurnoverRebarNames, BarsOfOneShapeComeTogetherBehindTheFirst)
{
	struct Case
	{
		std::vector<long> in, out;
	} cases[] = {
	    {{1, 3, 1, 2, 3}, {1, 1, 3, 3, 2}},
	    {{5, 5, 4}, {5, 5, 4}},
	    {{2, 1}, {2, 1}},  // two bars stay as they are
	    {{}, {}},
	};
	for (const Case& c : cases)
	{
		std::vector<std::unique_ptr<CRebar>> own;
		RebarList list;
		for (size_t i = 0; i < c.in.size(); ++i)
		{
			own.emplace_back(NewBar(CString('A' + (char)i), c.in[i]));
			list.Add(own.back().get());
		}
		CTurnoverGirderPage::GroupRebarsByShape(list);
		std::vector<long> got;
		for (INT_PTR i = 0; i < list.GetSize(); ++i)
			got.push_back(list.GetAt(i)->m_nTypeRebar);
		EXPECT_EQ(got, c.out);
		// Each group keeps its order: the first 1 stays ahead of the second.
		if (c.in.size() == 5)
		{
			EXPECT_EQ(list.GetAt(0)->m_sMark, CString("A"));
			EXPECT_EQ(list.GetAt(1)->m_sMark, CString("C"));
		}
	}
}

TEST_F(RebarTables, TUDetailGroupsStandInTwoColumnsOneShapeToAGroup)
{
	// Girder 1: five shape types, shape 1 twice with a shape 3 bar between
	// them in table order; girder 10's bar stays off girder 1's page.
	std::vector<CRebar*> bars;
	const struct
	{
		const char* mark;
		long shape;
		const char* name;
	} rows[] = {{"T1", 1, "스트럽일반_G1"}, {"T2", 3, "스트럽단부_G1_시점"}, {"T3", 1, "스트럽일반_G1"},
	            {"T4", 4, "스트럽일반_G1"}, {"T5", 5, "스트럽일반_G1"},       {"T6", 13, "스트럽일반_G1"},
	            {"T7", 2, "스트럽일반_G10"}};
	for (const auto& r : rows)
	{
		CRebar* p = NewBar(r.mark, r.shape);
		p->m_sDescription = r.name;
		bars.push_back(p);
	}
	Refill(m_b.pTU->m_arrRebarJewonTU, {});
	for (CRebar* p : bars)
		m_b.pTU->m_arrRebarJewonTU.Add(p);

	CTurnoverGirderPage* tu = TU();
	ASSERT_NE(tu, nullptr);
	tu->CalcPageCount();
	m_pStd->m_nCurPage = tu->GetSttPage() + 1;
	COutMovePoint* pMove = m_pStd->GetMovePoint(m_pStd->m_nCurPage);
	CDavaro dom(m_pStd->GetDavaro(m_pStd->m_nCurPage));
	dom.SetScaleDim(s);
	tu->DrawRebarDetailTU(&dom, 1);

	// Five groups (100 ... 140) and the title; T1 and T3 share the first group.
	std::vector<CDRect> groups;
	for (long id = 100; id <= 140; id += 10)
	{
		const auto* pPart = pMove->FindPart(id);
		ASSERT_NE(pPart, nullptr) << id;
		groups.push_back(pPart->m_rtExt);
	}
	EXPECT_EQ(pMove->FindPart(150), nullptr);
	EXPECT_NE(pMove->FindPart(101), nullptr);
	EXPECT_FALSE(HasText(dom, "T7"));
	const CDPoint t1 = TextAt(dom, "T1"), t3 = TextAt(dom, "T3");
	EXPECT_TRUE(t1.x >= groups[0].left && t1.x <= groups[0].right && t3.x >= groups[0].left && t3.x <= groups[0].right);
	EXPECT_TRUE(t3.y >= groups[0].top && t3.y <= groups[0].bottom);
	// Three rows: groups 0, 2, 4 centred on x0 in the left column, their
	// upper edges at y0, then below the taller group of the row above.
	const double x0 = 450 * s, y0 = 215 * s;
	for (int k : {0, 2, 4})
		EXPECT_NEAR((groups[k].left + groups[k].right) / 2, x0, 1e-6) << k;
	for (int k : {1, 3})
		EXPECT_GT(groups[k].left, groups[k - 1].left) << k;
	EXPECT_NEAR(groups[0].bottom, y0, 1e-6);
	EXPECT_NEAR(groups[1].bottom, y0, 1e-6);
	const double row1 = std::max(groups[0].bottom - groups[0].top, groups[1].bottom - groups[1].top);
	EXPECT_NEAR(groups[2].bottom, y0 - 10 * s - row1, 1e-6);
	EXPECT_NEAR(groups[3].bottom, groups[2].bottom, 1e-6);
	EXPECT_LT(groups[4].bottom, std::min(groups[2].top, groups[3].top));

	// The table lists girder 1's six bars and ends at the origin.
	CDavaro table(&dom);
	tu->DrawRebarTableTU(&table, 1);
	for (const char* t : {"T1", "T2", "T3", "T4", "T5", "T6", "합 계"})
		EXPECT_TRUE(HasText(table, t)) << t;
	EXPECT_FALSE(HasText(table, "T7"));
	table.SetCalcExtRect();
	EXPECT_NEAR(table.GetExtRect().right, 0, 1e-6);
	EXPECT_NEAR(table.GetExtRect().top, 0, 1e-6);
}

TEST_F(RebarTables, ATUGirderWithoutBarsGetsTheHeadingAndAnEmptyTable)
{
	Refill(m_b.pTU->m_arrRebarJewonTU, {});
	CTurnoverGirderPage* tu = TU();
	tu->CalcPageCount();
	m_pStd->m_nCurPage = tu->GetSttPage() + 2;
	COutMovePoint* pMove = m_pStd->GetMovePoint(m_pStd->m_nCurPage);
	CDavaro dom(m_pStd->GetDavaro(m_pStd->m_nCurPage));
	dom.SetScaleDim(s);
	tu->DrawRebarDetailTU(&dom, 2);
	EXPECT_EQ(pMove->FindPart(100), nullptr);
	EXPECT_NE(pMove->FindPart(101), nullptr);
	EXPECT_TRUE(HasText(dom, "철근 상세도"));
	CDavaro table(&dom);
	tu->DrawRebarTableTU(&table, 2);
	EXPECT_TRUE(HasText(table, "기 호"));
	EXPECT_TRUE(HasText(table, "합 계"));
}

// ---------------------------------------------------------------- rebar detail page
// 150 bars in parts of 70 rows: one part of 116 mm stands at 650 mm before
// the right frame (831 mm), so the table's three parts go on over three
// pages of the run, each at the table's place under its title.
TEST_F(RebarTables, A150BarTableTakesThreePartsOnePerPageAndLeavesTheListInTableOrder)
{
	std::vector<CRebar*> bars;
	CString sMark;
	for (int i = 150; i >= 1; --i)
	{
		sMark.Format("S%d", i);
		bars.push_back(NewBar(sMark, 1 + i % 3, i % 2));
	}
	Refill(DeckBars(), bars);
	m_pStd->m_Options.m_bDeckRebarSangRebarMaterial = FALSE;  // tables only
	OnRebarPage(RebarDetailPage());
	ASSERT_EQ(GuardPage() - RebarDetailPage(), 3);
	for (long k = 0; k < 3; ++k)
	{
		COutMovePoint* pMove = OnRebarPage(RebarDetailPage() + k);
		CDavaro dom(m_pStd->GetDavaro(m_pStd->m_nCurPage));
		dom.SetScaleDim(s);
		Rebar()->DrawRebarSangsePage(&dom, RebarDetailPage() + k);
		const auto* pPart = pMove->FindPart(2800);
		ASSERT_NE(pPart, nullptr) << k;
		EXPECT_NEAR(pPart->m_rtExt.left, 650 * s, 1e-6) << k;
		EXPECT_NEAR(pPart->m_rtExt.bottom, 525 * s, 1e-6) << k;
		EXPECT_LE(pPart->m_rtExt.right, 831 * s) << k;
		EXPECT_EQ(pMove->FindPart(2801), nullptr) << k;
		EXPECT_NE(pMove->FindPart(2899), nullptr) << k;
		EXPECT_EQ(pMove->FindPart(2700), nullptr) << "no details";
		// The bars of the part: S1 on the first page, S150 on the last.
		EXPECT_EQ(HasText(dom, "S1"), k == 0) << k;
		EXPECT_EQ(HasText(dom, "S150"), k == 2) << k;
	}
	// The stored list stays in the table's order: main bars first.
	for (INT_PTR i = 1; i < DeckBars().GetSize(); ++i)
		EXPECT_FALSE(DeckBars().GetAt(i - 1)->CompareForTable(DeckBars().GetAt(i))) << i;
	EXPECT_NE(DeckBars().GetAt(0)->m_bMainRebar, 0);
}

TEST_F(RebarTables, TheSplitTablesLeaveOutIncompleteBarsAndKeepTheDetailOrder)
{
	std::vector<CRebar*> bars;
	CString sMark;
	for (int i = 1; i <= 80; ++i)
	{
		sMark.Format("M%d", i);
		bars.push_back(NewBar(sMark, 1, 1));
	}
	for (int i = 1; i <= 30; ++i)
	{
		sMark.Format("X%d", i);
		bars.push_back(NewBar(sMark, 3, 0));
	}
	// Incomplete bars: in the details, in neither table.
	bars.push_back(NewBar("Q0", 3, 0, 0));
	bars.push_back(NewBar("Q1", 3, 0, 4, 0));
	bars.push_back(NewBar("", 3, 0));
	bars.push_back(NewBar("Q3", 3, 0, 4, 16, 0));
	Refill(DeckBars(), bars);
	m_pStd->m_Options.m_nDeckRebarRebarTableOpt = 1;
	OnRebarPage(RebarDetailPage());
	// 80 main bars: two parts; the others' one part after them: one part a
	// page, three pages.
	ASSERT_EQ(GuardPage() - RebarDetailPage(), 3);
	std::map<CString, int> nTexts;
	const std::vector<std::vector<long>> kParts = {{2800, 2899}, {2800, 2899}, {3300, 3399}};
	for (long k = 0; k < 3; ++k)
	{
		COutMovePoint* pMove = OnRebarPage(RebarDetailPage() + k);
		CDavaro dom(m_pStd->GetDavaro(m_pStd->m_nCurPage));
		dom.SetScaleDim(s);
		Rebar()->DrawRebarSangsePage(&dom, RebarDetailPage() + k);
		for (long id : kParts[(size_t)k])
			EXPECT_NE(pMove->FindPart(id), nullptr) << k << " " << id;
		EXPECT_EQ(pMove->FindPart(2801), nullptr);
		EXPECT_EQ(pMove->FindPart(3301), nullptr);
		EXPECT_EQ(pMove->FindPart(k < 2 ? 3300 : 2800), nullptr) << k;
		const auto* pTable = pMove->FindPart(k < 2 ? 2800 : 3300);
		ASSERT_NE(pTable, nullptr);
		EXPECT_NEAR(pTable->m_rtExt.left, 650 * s, 1e-6);
		EXPECT_NEAR(pTable->m_rtExt.bottom, 525 * s, 1e-6);
		EXPECT_EQ(HasText(dom, "철 근 재 료 표(주철근)"), k < 2) << k;
		EXPECT_EQ(HasText(dom, "철 근 재 료 표(기타철근)"), k == 2) << k;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			++nTexts[static_cast<CObText*>(p)->m_sText];
	}
	// "Q0" is drawn once (its detail), "M1" twice (detail and table).
	for (const char* t : {"Q0", "Q1", "Q3"})
		EXPECT_EQ(nTexts[t], 1) << t;
	EXPECT_EQ(nTexts["M1"], 2);
	EXPECT_EQ(nTexts["X30"], 2);
	// The split form works on copies: the list keeps the details' order.
	for (INT_PTR i = 1; i < DeckBars().GetSize(); ++i)
		EXPECT_FALSE(DeckBars().GetAt(i - 1)->CompareForList(DeckBars().GetAt(i))) << i;
}

// Split tables of a list without main bars (or of an empty list): the main
// bars' table keeps its title in a place of its own, and the other bars'
// table and title follow in the next place (one a page on this frame),
// never over it.
TEST_F(RebarTables, AnEmptyMainBarTableKeepsItsPlaceAndTheOtherBarsFollowIt)
{
	m_pStd->m_Options.m_nDeckRebarRebarTableOpt = 1;
	m_pStd->m_Options.m_bDeckRebarSangRebarMaterial = FALSE;  // tables only
	struct Case
	{
		const char* pszWhat;
		int nOthers;
		long nPages;
	} cases[] = {{"other bars only", 30, 2}, {"no bars", 0, 1}};
	for (const Case& c : cases)
	{
		std::vector<CRebar*> bars;
		CString sMark;
		for (int i = 1; i <= c.nOthers; ++i)
		{
			sMark.Format("X%d", i);
			bars.push_back(NewBar(sMark, 3, 0));
		}
		Refill(DeckBars(), bars);
		OnRebarPage(RebarDetailPage());
		ASSERT_EQ(GuardPage() - RebarDetailPage(), c.nPages) << c.pszWhat;
		std::vector<CDPoint> titles;
		for (long k = 0; k < c.nPages; ++k)
		{
			COutMovePoint* pMove = OnRebarPage(RebarDetailPage() + k);
			pMove->ClearParts();
			CDavaro dom(m_pStd->GetDavaro(m_pStd->m_nCurPage));
			dom.SetScaleDim(s);
			Rebar()->DrawRebarSangsePage(&dom, RebarDetailPage() + k);
			const CDPoint pMain = TextAt(dom, "철 근 재 료 표(주철근)");
			const CDPoint pOther = TextAt(dom, "철 근 재 료 표(기타철근)");
			EXPECT_EQ(!std::isnan(pMain.x), k == 0) << c.pszWhat << " " << k;
			EXPECT_EQ(!std::isnan(pOther.x), c.nOthers > 0 && k == 1) << c.pszWhat << " " << k;
			// On its own page the other bars' table stands at the tables' place.
			if (const auto* pPart = pMove->FindPart(3300); pPart != nullptr)
			{
				EXPECT_EQ(k, 1) << c.pszWhat;
				EXPECT_NEAR(pPart->m_rtExt.left, 650 * s, 1e-6) << c.pszWhat;
				EXPECT_NE(pMove->FindPart(3399), nullptr) << c.pszWhat;
			}
			EXPECT_EQ(pMove->FindPart(2800), nullptr) << c.pszWhat << " " << k;
		}
	}
}

// Many bars: their detail columns that would reach the table's place and
// the table's parts past the right frame go on over further pages of the
// run; every part of every page stands in the drawable area, the details
// left of the table.
TEST_F(RebarTables, BarDetailsAndTablePartsPastTheirRoomGoOnToTheNextPages)
{
	std::vector<CRebar*> bars;
	CString sMark;
	for (int i = 1; i <= 200; ++i)
	{
		sMark.Format("D%d", i);
		bars.push_back(NewBar(sMark, 1 + i / 40, 1));
	}
	Refill(DeckBars(), bars);
	OnRebarPage(RebarDetailPage());
	const CSlabRebarDetailPaging g = Rebar()->GetRebarDetailPaging();
	EXPECT_EQ(g.nColumnsPerPage, 5);
	EXPECT_EQ(g.nPartsPerPage, 1);
	EXPECT_EQ(g.nParts[0], 3);
	EXPECT_GT(g.nColumns, 5);
	ASSERT_EQ(GuardPage() - RebarDetailPage(), g.nPages);
	std::map<CString, int> nTexts;
	for (long k = 0; k < g.nPages; ++k)
	{
		COutMovePoint* pMove = OnRebarPage(RebarDetailPage() + k);
		pMove->ClearParts();
		CDavaro dom(m_pStd->GetDavaro(m_pStd->m_nCurPage));
		dom.SetScaleDim(s);
		Rebar()->DrawRebarSangsePage(&dom, RebarDetailPage() + k);
		for (const OUT_MOVE_PART& part : pMove->GetParts())
		{
			if (part.m_rtExt.right <= part.m_rtExt.left)
				continue;
			EXPECT_GE(part.m_rtExt.left, 25 * s) << k << " " << part.m_nID;
			EXPECT_LE(part.m_rtExt.right, 831 * s) << k << " " << part.m_nID;
			EXPECT_GE(part.m_rtExt.top, 50 * s) << k << " " << part.m_nID;
			if (part.m_nID >= 2700 && part.m_nID < 2800)
			{
				EXPECT_LE(part.m_rtExt.right, 650 * s) << k << " " << part.m_nID;
			}
		}
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			++nTexts[static_cast<CObText*>(p)->m_sText];
	}
	// Every bar once in the details and once in the table.
	for (int i = 1; i <= 200; ++i)
	{
		sMark.Format("D%d", i);
		EXPECT_EQ(nTexts[sMark], 2) << (LPCTSTR)sMark;
	}
}

TEST_F(RebarTables, DetailColumnsBreakForALowGroupAtRowThreeAndForALowBarAtTheTop)
{
	// h = 1,000 at s = 50: the area runs from T = 26,250 down to B = 3,000.
	const double T = 525 * s, h = 1000;
	struct Case
	{
		const char* pszWhat;
		long nFirst;          // bars of the first group (shape 1)
		const char* pszMark;  // the bar looked for
		long nColumn;         // its column, from 0
		double y;             // its row
	} cases[] = {
	    // 21 bars fill rows 2 to 22: the next group would start at row 25.
	    {"low group", 21, "B1", 1, T - 3 * h},
	    // The first group's 23rd bar would stand at row 24, below B.
	    {"low bar", 30, "A23", 1, T},
	    {"bar above", 30, "A22", 0, T - 23 * h},
	};
	for (const Case& c : cases)
	{
		std::vector<CRebar*> bars;
		CString sMark;
		for (int i = 1; i <= c.nFirst; ++i)
		{
			sMark.Format("A%d", i);
			bars.push_back(NewBar(sMark, 1));
		}
		bars.push_back(NewBar("B1", 3));
		Refill(DeckBars(), bars);
		OnRebarPage(RebarDetailPage());
		CDavaro dom(m_pStd->GetDavaro(m_pStd->m_nCurPage));
		dom.SetScaleDim(s);
		Rebar()->DrawRebarDetails(&dom);
		const CDPoint p = TextAt(dom, c.pszMark);
		EXPECT_NEAR(p.x, (70 + 120 * c.nColumn) * s, 1e-6) << c.pszWhat;
		EXPECT_NEAR(p.y, c.y, 1e-6) << c.pszWhat;
	}
	// An empty list still registers its one column.
	Refill(DeckBars(), {});
	COutMovePoint* pMove = OnRebarPage(RebarDetailPage());
	pMove->ClearParts();
	CDavaro dom(m_pStd->GetDavaro(m_pStd->m_nCurPage));
	dom.SetScaleDim(s);
	Rebar()->DrawRebarDetails(&dom);
	ASSERT_NE(pMove->FindPart(2700), nullptr);
	EXPECT_EQ(pMove->FindPart(2700)->m_sName, CString("철근상세 1"));
	EXPECT_EQ(pMove->FindPart(2710), nullptr);
}

// ---------------------------------------------------------------- guard-wall page
TEST_F(RebarTables, TwoGuardWallsGetTwoPlacedSectionsAndTheirTitles)
{
	std::vector<CRebar*> bars = {NewBar("G1", 3, 1), NewBar("G2", 1, 0, 0)};
	Refill(m_b.pDeck->m_arrRebarJewonGuard, bars);
	m_pStd->m_Options.m_nDeckRebarRebarTableOpt = 1;
	COutMovePoint* pMove = OnRebarPage(GuardPage());
	CDavaro dom(m_pStd->GetDavaro(m_pStd->m_nCurPage));
	dom.SetScaleDim(s);
	Rebar()->DrawGuardPage(&dom, GuardPage());
	ASSERT_EQ(m_b.pBridge->GetGuardFencesu(), 2);
	for (long i = 0; i < 2; ++i)
	{
		const auto* pSec = pMove->FindPart(3601 + 4 * i);
		ASSERT_NE(pSec, nullptr) << i;
		EXPECT_NEAR(pSec->m_rtExt.left, 300 * s + 200 * s * i, 1e-6) << i;
		EXPECT_NEAR(pSec->m_rtExt.top, 100 * s, 1e-6) << i;
		EXPECT_NE(pMove->FindPart(3603 + 4 * i), nullptr) << i;
	}
	// A third wall's section would take 3609, the details' title.
	ASSERT_NE(pMove->FindPart(3609), nullptr);
	EXPECT_EQ(pMove->FindPart(3609)->m_sName, CString("철근상세 제목"));
	EXPECT_TRUE(HasText(dom, "방호벽철근 단면 2 "));
	// Details and split tables: the quantity-0 guard bar is in the other bars' table.
	for (long id : {3610L, 3620L, 3719L, 3630L, 3729L})
		EXPECT_NE(pMove->FindPart(id), nullptr) << id;
	int nG2 = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
		nG2 += static_cast<CObText*>(p)->m_sText == "G2" ? 1 : 0;
	EXPECT_EQ(nG2, 2);
}

// The guard walls' tables stand in one row of parts on the sheet: split into
// the main and the other bars' tables, or one table of more rows than a part
// holds, the row ends at the border's right edge instead of running past it;
// with no bars the two split tables' titles stand apart.
TEST_F(RebarTables, GuardTablesStayInsideTheBorderAndApart)
{
	struct Case
	{
		long nTableOpt, nMain, nOther;
		std::vector<long> ids;  // the table parts and titles registered
		const char* what;
	};
	const Case cases[] = {
	    {1, 3, 2, {3620, 3719, 3630, 3729}, "split, both tables"},
	    {1, 0, 0, {3719, 3729}, "split, no bars"},
	    {0, 90, 0, {3620, 3621, 3719}, "one table of two parts"},
	};
	for (const Case& c : cases)
	{
		std::vector<CRebar*> bars;
		for (long i = 0; i < c.nMain + c.nOther; ++i)
		{
			CString sMark;
			sMark.Format("G%ld", i + 1);
			bars.push_back(NewBar(sMark, 1, i < c.nMain ? 1 : 0));
		}
		Refill(m_b.pDeck->m_arrRebarJewonGuard, bars);
		m_pStd->m_Options.m_nDeckRebarRebarTableOpt = c.nTableOpt;
		COutMovePoint* pMove = OnRebarPage(GuardPage());
		CDavaro dom(m_pStd->GetDavaro(m_pStd->m_nCurPage));
		dom.SetScaleDim(s);
		Rebar()->DrawGuardPage(&dom, GuardPage());
		const CDRect area = m_pStd->GetDogak()->GetRectDraw(s);
		std::vector<CDRect> placed;
		for (long id : c.ids)
		{
			const OUT_MOVE_PART* pPart = pMove->FindPart(id);
			ASSERT_NE(pPart, nullptr) << c.what << " " << id;
			const CDRect& r = pPart->m_rtExt;
			EXPECT_TRUE(r.left >= area.left - 1e-6 && r.right <= area.right + 1e-6 && r.top >= area.top - 1e-6 &&
			            r.bottom <= area.bottom + 1e-6)
			    << c.what << ": part " << id << " (" << r.left / s << ", " << r.top / s << ") - (" << r.right / s
			    << ", " << r.bottom / s << ") mm, the drawable area ends at x " << area.right / s;
			for (const CDRect& q : placed)
				EXPECT_FALSE(r.left < q.right && q.left < r.right && r.top < q.bottom && q.top < r.bottom)
				    << c.what << ": part " << id << " covers another table part";
			placed.push_back(r);
		}
	}
}

// Four guard walls (two medians): the sections that their places along the
// row would put past the border's right edge start a new row above the
// first, so that every section stands on the sheet, clear of the others.
TEST_F(RebarTables, GuardSectionsPastTheBorderStartANewRow)
{
	CDararIzidurApp* pBr = m_b.pBridge;
	const double w[7] = {450, 3000, 600, 3300, 600, 3000, 450};
	pBr->m_nQtyHDanNode = 7;
	for (long i = 0; i < 7; ++i)
	{
		pBr->SetLengthHDanByLine(i, w[i]);
		pBr->SetValueTypeHDan(i, 1, i % 2 == 0 ? (i == 0 || i == 6 ? 1 : 2) : 0);
	}
	CStringArray sTypes;
	for (const char* t : {"방호벽(좌)", "중분대", "중분대", "방호벽(우)"})
		sTypes.Add(t);
	pBr->MakeGuardFence(4, sTypes);
	for (long i = 0; i < 4; ++i)
		pBr->GetGuardWall(i)->SetDataDefault1(pBr->GetGuardWall(i), i == 0 ? 0 : (i == 3 ? 1 : 2), i == 0);
	ASSERT_EQ(pBr->GetGuardFencesu(), 4);
	COutMovePoint* pMove = OnRebarPage(GuardPage());
	CDavaro dom(m_pStd->GetDavaro(m_pStd->m_nCurPage));
	dom.SetScaleDim(s);
	Rebar()->DrawGuardPage(&dom, GuardPage());
	const CDRect area = m_pStd->GetDogak()->GetRectDraw(s);
	// The third section's id is the bar details' title's (3609): the
	// sections are taken by their name, in the order they were placed.
	std::vector<const OUT_MOVE_PART*> sections;
	for (const OUT_MOVE_PART& part : pMove->GetParts())
		if (part.m_sName == "방호벽철근 단면도")
			sections.push_back(&part);
	ASSERT_EQ(sections.size(), 4u);
	std::vector<CDRect> placed;
	for (long i = 0; i < 4; ++i)
	{
		EXPECT_EQ(sections[i]->m_nID, 3601 + 4 * i);
		const CDRect& r = sections[i]->m_rtExt;
		ASSERT_GT(r.Width(), 0) << i;
		EXPECT_TRUE(r.left >= area.left && r.right <= area.right && r.top >= area.top && r.bottom <= area.bottom)
		    << "section " << i + 1 << ": (" << r.left / s << ", " << r.top / s << ") - (" << r.right / s << ", "
		    << r.bottom / s << ") mm";
		for (const CDRect& q : placed)
			EXPECT_FALSE(r.left < q.right && q.left < r.right && r.top < q.bottom && q.top < r.bottom) << i;
		placed.push_back(r);
	}
	// The first three keep their places along the row.
	for (long i = 0; i < 3; ++i)
		EXPECT_NEAR(placed[i].left, 300 * s + 200 * s * i, 1e-6) << i;
}

TEST_F(RebarTables, ABridgeWithoutGuardWallsStillCompletesItsPage)
{
	CStringArray none;
	m_b.pBridge->MakeGuardFence(0, none);
	Refill(m_b.pDeck->m_arrRebarJewonGuard, {});
	COutMovePoint* pMove = OnRebarPage(GuardPage());
	CDavaro dom(m_pStd->GetDavaro(m_pStd->m_nCurPage));
	dom.SetScaleDim(s);
	Rebar()->DrawGuardPage(&dom, GuardPage());
	EXPECT_EQ(pMove->FindPart(3601), nullptr);
	ASSERT_NE(pMove->FindPart(3610), nullptr);
	EXPECT_EQ(pMove->FindPart(3610)->m_sName, CString("철근상세 1"));
	EXPECT_EQ(pMove->FindPart(3620), nullptr);
	EXPECT_NE(pMove->FindPart(3719), nullptr) << "the table's title stands";
}

TEST_F(RebarTables, TheDetailAndGuardPagesWriteDxfsThatPassTheAudit)
{
	velmo_test::ScratchDir dir("deck-rebar-tables");
	Rebar()->CalcPageCount();
	const std::vector<long> pages = {Rebar()->GetSttPage() + RebarDetailPage(), Rebar()->GetSttPage() + GuardPage()};
	CStringArray failed;
	EXPECT_EQ(m_pStd->OutputPages(pages, dir.Path().c_str(), DRAW_OUT_DXF, failed), (long)pages.size());
	for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
	{
		if (e.path().extension() != ".dxf")
			continue;
		const EzdxfAuditResult a = RunEzdxfAudit(e.path());
		if (a.bAvailable)
		{
			EXPECT_TRUE(a.Clean()) << e.path() << "\n" << a.sOutput;
		}
		std::filesystem::remove(e.path().parent_path() / (e.path().stem().string() + "_audit.py"));
	}
}

#if defined(VELMO_DRAW_PICTURES)
// The detail page and the guard-wall page as a person sees them: every part
// they register shows ink inside its extent.  The pictures go to
// VELMO_SCREENSHOT_DIR when set.
TEST_F(RebarTables, TheDetailAndGuardPagesShowInkInEveryPart)
{
	Rebar()->CalcPageCount();
	const struct
	{
		long a;
		const char* shot;
		long nMinParts;
	} pages[] = {{RebarDetailPage(), "dsd-rebar-detail-page.png", 4}, {GuardPage(), "dsd-guard-page.png", 4}};
	for (const auto& pg : pages)
	{
		const long nPage = Rebar()->GetSttPage() + pg.a;
		ASSERT_TRUE(Mng()->DrawPage(nPage)) << (LPCTSTR)Mng()->GetLastFailure();
		CDavaro* pDom = m_pStd->GetDavaro(nPage);
		velmo_test::ScratchDir dir("deck-rebar-tables-png");
		const int W = 1600, H = 1130;
		figure_picture::GreyPicture img;
		ASSERT_TRUE(figure_picture::RenderGrey(*pDom, dir, W, H, img));
		if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
			std::filesystem::copy_file(dir.File("figure.png"), std::filesystem::path(shots) / pg.shot,
			                           std::filesystem::copy_options::overwrite_existing);
		const figure_picture::PictureFrame f(*pDom, W, H);
		long nParts = 0;
		for (const OUT_MOVE_PART& part : m_pStd->GetMovePoint(nPage)->GetParts())
		{
			const CDRect& r = part.m_rtExt;
			if (r.Width() <= 0 && r.bottom - r.top <= 0)
				continue;
			++nParts;
			EXPECT_GT(f.Density(img, r.left, r.top, r.right, r.bottom), 0.0) << pg.shot << " " << part.m_nID;
		}
		EXPECT_GE(nParts, pg.nMinParts) << pg.shot;
	}
}
#endif
} // namespace deck_rebar_tables
