// Step 30068 "VelmoDeck 철근제원": the kind tabs, the schedule grid and its
// number texts, edits written into the deck data at once, the lock, add,
// delete and add-rate operations, the weight label, the refusals of bad
// input, the preview by tab and focused row, and the edits kept in a saved
// project.
#include "Entravo/deckrebar/tests/DeckRebarJewonFixture.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "common/text/Rounding.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include <Xtreme/CommandBars.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>

namespace deck_rebar_jewon
{
using deck_rebar_jewon_fixture::BridgeKind;
using deck_rebar_jewon_fixture::JewonProject;
using Col = CDeckRebarJewonDlg::Column;

// Every record of the deck list whose kind is nKind, in list order.
std::vector<CString> MarksOfKind(CRimvoData* pDeck, long nKind)
{
	std::vector<CString> v;
	for (INT_PTR i = 0; i < pDeck->m_arrRebarJewon.GetSize(); ++i)
		if (pDeck->m_arrRebarJewon[i]->m_nGroup == nKind)
			v.push_back(pDeck->m_arrRebarJewon[i]->m_sMark);
	return v;
}

std::vector<CString> GridMarks(JewonProject& p)
{
	std::vector<CString> v;
	for (int r = 1; r < p.Grid().GetRowCount(); ++r)
		v.push_back(p.Cell(r, Col::kColMark));
	return v;
}

// A picture for a look by eye, where the run asks for them.
void JewonSaveShot(const QImage& img, const char* pszName)
{
	if (const char* pszDir = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(pszDir) + "/" + pszName);
}

TEST(deck_rebar_jewon, TabsFollowTheBridgeAndEachListsItsOwnKind)
{
	struct Case
	{
		BridgeKind kind;
		std::vector<std::string> tabs;
	};
	const Case cases[] = {
	    {BridgeKind::kPlate, {"주철근", "배력철근", "기타철근", "보강철근", "방호벽철근"}},
	    {BridgeKind::kNoSlabHunch, {"주철근", "배력철근", "기타철근", "방호벽철근"}},
	    {BridgeKind::kTU, {"주철근", "배력철근", "기타철근", "보강철근", "방호벽철근", "구속콘크리트철근"}},
	};
	for (const Case& c : cases)
	{
		JewonProject p(c.kind);
		ASSERT_NE(p.s, nullptr);
		EXPECT_EQ(p.s->GetCaption(), "VelmoDeck 철근제원");
		EXPECT_TRUE(p.s->IsUsedFlag());
		EXPECT_EQ(p.Tabs(), c.tabs);
		for (const std::string& t : c.tabs)
		{
			p.SelectTab(t.c_str());
			const long nKind = p.s->GetCurTabKind();
			if (nKind <= CDeckRebarJewonDlg::kKindBogang)
			{
				EXPECT_EQ(GridMarks(p), MarksOfKind(p.Deck(), nKind)) << t;
			}
			else if (nKind == CDeckRebarJewonDlg::kKindGuard)
			{
				EXPECT_EQ(p.Grid().GetRowCount() - 1, p.Deck()->m_arrRebarJewonGuard.GetSize());
			}
			else if (nKind == CDeckRebarJewonDlg::kKindBindConc)
			{
				EXPECT_EQ(p.Grid().GetRowCount() - 1, p.TU()->m_arrRebarJewonTU.GetSize());
			}
		}
	}
	// The generated schedule fills the main and distribution tabs.
	JewonProject p;
	CString szText, szPopup;
	ASSERT_TRUE(deck_step_test::FindDeckMenuText(p.std.GetInputMenu(), 30068, "", szText, szPopup));
	EXPECT_EQ(szText, CString("철근제원"));
	EXPECT_EQ(szPopup, CString("배근도입력(&K)"));
	EXPECT_GT(p.Grid().GetRowCount(), 10);
	EXPECT_EQ(p.Cell(0, Col::kColLock), "잠금");
	EXPECT_EQ(p.Cell(0, 22), "d");
	EXPECT_EQ(p.Grid().GetColumnWidth(Col::kColLock), 40);
	EXPECT_EQ(p.Grid().GetColumnWidth(Col::kColMain), 50);
	EXPECT_EQ(p.Grid().GetColumnWidth(Col::kColDescription), 200);
	EXPECT_EQ(p.Grid().GetColumnWidth(Col::kColMark), 45);
	EXPECT_EQ(p.Grid().GetRowHeight(1), 20);
	EXPECT_EQ(p.Grid().GetCellType(1, Col::kColLock), GVET_CHECK);
	EXPECT_NE(p.Grid().GetUserComboDialog(1, Col::kColDetail), nullptr);
}

TEST(deck_rebar_jewon, EmptyTabShowsTitlesOnlyAndSavesEmpty)
{
	JewonProject p;
	p.SelectTab("기타철근");
	ASSERT_EQ(p.Grid().GetRowCount(), 1);
	for (int c = 0; c < Col::kCols; ++c)
		EXPECT_EQ(p.Grid().GetColumnWidth(c) == 0, c >= Col::kColDia) << c;
	const INT_PTR nBefore = p.Deck()->m_arrRebarJewon.GetSize();
	p.s->SetDataSave();
	EXPECT_EQ(p.Deck()->m_arrRebarJewon.GetSize(), nBefore);
	EXPECT_TRUE(MarksOfKind(p.Deck(), 2).empty());
}

TEST(deck_rebar_jewon, NumberTextsAndBarrierCountsSurviveASave)
{
	JewonProject p;
	// A barrier record counted per metre, and one whose rate is 0.
	p.Deck()->m_nOptionJewon = 1;
	p.SelectTab("방호벽철근");
	p.s->OnButtonAddRebar();
	p.s->OnButtonAddRebar();
	ASSERT_EQ(p.Deck()->m_arrRebarJewonGuard.GetSize(), 2);
	p.Deck()->m_arrRebarJewonGuard[0]->m_dEa = 6.667;
	p.Deck()->m_arrRebarJewonGuard[1]->m_dEa = 0.0;
	p.Deck()->m_arrRebarJewonGuard[1]->m_dRateAdd = 0.0;
	p.s->SetDataInit();
	EXPECT_EQ(p.Cell(1, Col::kColEa), "6.667");
	EXPECT_EQ(p.Cell(2, Col::kColEa), "0.000");
	EXPECT_EQ(p.Cell(2, Col::kColRate), "0.00");
	EXPECT_EQ(p.Cell(1, Col::kColA), "");  // a length of 0 shows empty
	p.s->SetDataSave();
	EXPECT_DOUBLE_EQ(p.Deck()->m_arrRebarJewonGuard[0]->m_dEa, 6.667);
	EXPECT_EQ(p.Deck()->m_arrRebarJewonGuard[0]->m_nGroup, CDeckRebarJewonDlg::kKindGuard);
	// Over the slab length the count is whole.
	p.Deck()->m_nOptionJewon = 0;
	p.s->SetDataInit();
	EXPECT_EQ(p.Cell(1, Col::kColEa), "7");
	EXPECT_EQ(p.Cell(2, Col::kColEa), "");
}

TEST(deck_rebar_jewon, BarrierFyFollowsTheBarrierOfTheDescription)
{
	JewonProject p;
	ASSERT_GE(p.Bridge()->GetGuardFencesu(), 2);
	p.Bridge()->GetGuardFence(1)->GetRebar()->SetFy(3500.0);
	p.SelectTab("방호벽철근");
	p.s->OnButtonAddRebar();
	p.s->OnButtonAddRebar();
	struct Case
	{
		const char* szDesc;
		double dFy;
	};
	// The number after "방호벽" names the barrier; without one, or for a
	// barrier the bridge lacks, the typed Fy stays.
	for (const Case& c : {Case{"주철근(방호벽2)", 3500.0}, Case{"추가철근", 4200.0}, Case{"주철근(방호벽9)", 4200.0}})
	{
		p.Type(1, Col::kColFy, "4200");
		p.Type(1, Col::kColDescription, c.szDesc);
		ASSERT_EQ(p.Deck()->m_arrRebarJewonGuard.GetSize(), 2);
		EXPECT_DOUBLE_EQ(p.Deck()->m_arrRebarJewonGuard[0]->m_dFy, c.dFy) << c.szDesc;
		p.s->SetDataInit();
	}
	// The preview of a barrier row with its number draws that barrier's
	// section; the shape figure comes on top.
	p.Type(1, Col::kColDescription, "주철근(방호벽1)");
	p.Grid().SetFocusCell(1, Col::kColMark);
	p.s->DrawInputDavaroView(TRUE);
	const long nWithBarrier = p.View()->GetEttCount();
	p.Type(1, Col::kColDescription, "추가철근");
	p.Grid().SetFocusCell(1, Col::kColMark);
	p.s->DrawInputDavaroView(TRUE);
	EXPECT_GT(nWithBarrier, p.View()->GetEttCount());
	EXPECT_GT(p.View()->GetEttCount(), 0);
}

TEST(deck_rebar_jewon, EditsAreWrittenAtOnce)
{
	JewonProject p;
	CRimvoData* pDeck = p.Deck();
	const std::vector<CString> before = MarksOfKind(pDeck, 0);
	ASSERT_GE(before.size(), 3u);

	// A Fy typed on the main tab is replaced by the deck's.
	p.Type(2, Col::kColFy, "3000");
	EXPECT_DOUBLE_EQ(p.Record(before[1])->m_dFy, 100.0 * pDeck->m_dFy);

	// A length and a count go into the record.
	p.Type(1, Col::kColA, "1234");
	p.Type(1, Col::kColEa, "7");
	EXPECT_DOUBLE_EQ(p.Record(before[0])->m_dLengthA, 1234.0);
	EXPECT_EQ(p.Record(before[0])->m_nEa, 7);

	// A new mark keeps the row's place; the old mark is gone.
	p.Type(2, Col::kColMark, "M-NEW");
	std::vector<CString> expected = before;
	expected[1] = "M-NEW";
	EXPECT_EQ(MarksOfKind(pDeck, 0), expected);
	EXPECT_EQ(p.Record(before[1]), nullptr);
	EXPECT_EQ(GridMarks(p), expected);
	// Each edit redraws the preview from the edited row: a description of
	// the third cycle draws that cycle's section.
	EXPECT_GT(p.View()->GetEttCount(), 0);
	p.Type(1, Col::kColDescription, "단부상면1-3Cycle");
	EXPECT_EQ(p.Record(before[0])->m_sDescription, CString("단부상면1-3Cycle"));
	bool bTitle = false;
	for (const auto& t : p.ViewTexts())
		bTitle |= t.first == "3 - CYCLE";
	EXPECT_TRUE(bTitle);
}

// Spacers carry the strength of the other-bars step (here SD300, 3,000
// kgf/cm² under a deck of SD400): an edit on their tab, a typed Fy and a
// change of tab leave it, and the bar keeps its letter.
TEST(deck_rebar_jewon, OtherBarsKeepTheirOwnFy)
{
	JewonProject p;
	CRimvoData* pDeck = p.Deck();
	ASSERT_DOUBLE_EQ(100.0 * pDeck->m_dFy, 4000.0);
	pDeck->m_Spacer.SetFy(3000.0);
	pDeck->m_Spacer.SetRebarDiameter(13.0);
	pDeck->m_Spacer.SetCntMainRebarSet(2);
	pDeck->m_Spacer.SetCntDistRebarSet(2);
	pDeck->m_Spacer.SetRebarCntInSquare(1);
	p.Click(p.s, IDC_BUTTON_RECOMMEND);
	p.SelectTab("기타철근");
	const int r = p.RowOf("ST");
	ASSERT_GT(r, 0);
	ASSERT_DOUBLE_EQ(p.Record("ST")->m_dFy, 3000.0);
	const CString szDia = p.Cell(r, Col::kColDia);
	ASSERT_EQ(szDia.Left(1), "D");

	// An edit of an added bar on the same tab; the added bar has the deck's.
	p.s->OnButtonAddRebar();
	const int rAdded = p.Grid().GetRowCount() - 1;
	ASSERT_NE(rAdded, r);
	p.Type(rAdded, Col::kColA, "1234");
	EXPECT_DOUBLE_EQ(p.Record("ST")->m_dFy, 3000.0);
	EXPECT_DOUBLE_EQ(p.Record(p.Cell(rAdded, Col::kColMark))->m_dFy, 4000.0);
	p.Type(r, Col::kColFy, "5000");
	EXPECT_DOUBLE_EQ(p.Record("ST")->m_dFy, 3000.0);
	EXPECT_EQ(p.Cell(r, Col::kColFy), "3000");
	p.SelectTab("주철근");
	p.SelectTab("기타철근");
	EXPECT_DOUBLE_EQ(p.Record("ST")->m_dFy, 3000.0);
	EXPECT_EQ(p.Cell(p.RowOf("ST"), Col::kColDia), szDia);
}

TEST(deck_rebar_jewon, MainBarFlagRecomputesTheRateAndTheDiameterDoesNot)
{
	JewonProject p;
	CRimvoData* pDeck = p.Deck();
	const CString szMark = p.Cell(1, Col::kColMark);
	struct Case
	{
		int nBasis;
		const char* szDia;
		BOOL bMainAfter;
		double dRate;
	};
	const Case cases[] = {
	    {0, "H19", FALSE, 1.03}, {0, "H22", TRUE, 1.06}, {1, "H13", FALSE, 1.03}, {1, "H13", TRUE, 1.06}};
	for (const Case& c : cases)
	{
		pDeck->m_AddRate.m_nType = c.nBasis;
		const int r = p.RowOf(szMark);
		ASSERT_GT(r, 0);
		// A new diameter leaves the rate as it is.
		CRebar* pRB = p.Record(szMark);
		pRB->m_dRateAdd = 9.0;
		p.s->SetDataInit();
		p.Type(r, Col::kColDia, c.szDia);
		EXPECT_DOUBLE_EQ(p.Record(szMark)->m_dRateAdd, 9.0);
		if (p.Grid().IsCheck(r, Col::kColMain) == c.bMainAfter)
			p.Tick(r, Col::kColMain);
		p.Tick(r, Col::kColMain);
		EXPECT_EQ(p.Record(szMark)->m_bMainRebar, c.bMainAfter);
		EXPECT_DOUBLE_EQ(p.Record(szMark)->m_dRateAdd, c.dRate) << c.szDia << " basis " << c.nBasis;
	}
}

TEST(deck_rebar_jewon, AddAndDeleteOnEveryList)
{
	JewonProject p(BridgeKind::kTU);
	CRimvoData* pDeck = p.Deck();
	struct Case
	{
		const char* szTab;
		std::function<INT_PTR()> count;
		long nKind;
	};
	const Case cases[] = {
	    {"주철근", [&] { return pDeck->m_arrRebarJewon.GetSize(); }, 0},
	    {"방호벽철근", [&] { return pDeck->m_arrRebarJewonGuard.GetSize(); }, 4},
	    {"구속콘크리트철근", [&] { return p.TU()->m_arrRebarJewonTU.GetSize(); }, 5},
	};
	for (const Case& c : cases)
	{
		p.SelectTab(c.szTab);
		const INT_PTR n = c.count();
		p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_ADD_REBAR);
		ASSERT_EQ(c.count(), n + 1) << c.szTab;
		const int r = p.Grid().GetRowCount() - 1;
		EXPECT_EQ(p.Cell(r, Col::kColDescription), "추가철근");
		EXPECT_EQ(p.Cell(r, Col::kColMark).Left(3), "ADD");
		EXPECT_EQ(p.Cell(r, Col::kColDia).Mid(1), "16");
		EXPECT_EQ(p.Cell(r, Col::kColDetail), "1");
		EXPECT_EQ(p.Record(p.Cell(r, Col::kColMark))->m_nGroup, c.nKind);
		// Delete takes the focused record out of its list.
		const CString szFirst = p.Cell(1, Col::kColMark);
		p.Grid().SetFocusCell(1, Col::kColMark);
		p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_DELETE_REBAR);
		EXPECT_EQ(c.count(), n) << c.szTab;
		EXPECT_EQ(p.Record(szFirst), nullptr) << c.szTab;
		EXPECT_EQ(p.Grid().GetRowCount() - 1, static_cast<int>(p.s->GetRebarList().size()));
	}
	// An added bar gives its number back when it is deleted.
	p.SelectTab("구속콘크리트철근");
	const long nQty = p.TU()->m_nQtyAddRebar;
	p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_ADD_REBAR);
	p.Grid().SetFocusCell(p.Grid().GetRowCount() - 1, Col::kColMark);
	p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_DELETE_REBAR);
	EXPECT_EQ(p.TU()->m_nQtyAddRebar, nQty);
	// No focused row: nothing is deleted.
	const INT_PTR n = p.TU()->m_arrRebarJewonTU.GetSize();
	p.Grid().SetFocusCell(-1, -1);
	p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_DELETE_REBAR);
	EXPECT_EQ(p.TU()->m_arrRebarJewonTU.GetSize(), n);
}

// A barrier bar whose mark is also a main bar's ("1-1", as a barrier with no
// mark letter makes them): the barrier tab shows and deletes its own bar,
// and the main bar stays.
TEST(deck_rebar_jewon, BarrierRowWithAMainBarsMarkIsItsOwnRecord)
{
	JewonProject p;
	CRimvoData* pDeck = p.Deck();
	auto mainOf = [pDeck](const char* szMark) -> CRebar* {
		for (INT_PTR i = 0; i < pDeck->m_arrRebarJewon.GetSize(); ++i)
			if (pDeck->m_arrRebarJewon[i]->m_sMark == szMark)
				return pDeck->m_arrRebarJewon[i];
		return nullptr;
	};
	p.SelectTab("방호벽철근");
	p.s->OnButtonAddRebar();
	p.s->OnButtonAddRebar();
	ASSERT_EQ(p.Grid().GetRowCount(), 3);
	CRebar* pMain = mainOf("1-1");
	ASSERT_NE(pMain, nullptr);
	const INT_PTR nMain = pDeck->m_arrRebarJewon.GetSize();
	const INT_PTR nGuard = pDeck->m_arrRebarJewonGuard.GetSize();
	CRebar* pGuard = p.s->GetRebarList().front();
	// The main bar's shape differs from the barrier bar's: a closed stirrup,
	// half as wide as a hooked bar.
	pMain->m_nTypeRebar = pGuard->m_nTypeRebar == 5 ? 1 : 5;

	// The preview is the shape figure alone (the added bars name no
	// barrier): its size tells which record it shows.
	auto figure = [&p] {
		p.Grid().SetFocusCell(1, Col::kColMark);
		p.s->DrawInputDavaroView(TRUE);
		p.View()->SetCalcExtRect();
		const CDRect E = p.View()->GetExtRect();
		return std::pair{Round(E.Width(), 6), Round(E.Height(), 6)};
	};
	const auto own = figure();
	const long nType = pGuard->m_nTypeRebar;
	pGuard->m_nTypeRebar = pMain->m_nTypeRebar;
	ASSERT_NE(figure(), own);  // the two shapes draw apart
	pGuard->m_nTypeRebar = nType;
	p.Type(1, Col::kColMark, "1-1");
	ASSERT_EQ(p.s->GetRebarList().front()->m_sMark, "1-1");
	EXPECT_EQ(figure(), own);

	p.Grid().SetFocusCell(1, Col::kColMark);
	p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_DELETE_REBAR);
	EXPECT_EQ(pDeck->m_arrRebarJewonGuard.GetSize(), nGuard - 1);
	EXPECT_EQ(pDeck->m_arrRebarJewon.GetSize(), nMain);
	EXPECT_NE(mainOf("1-1"), nullptr);
	EXPECT_EQ(p.Record("1-1"), nullptr);
}

TEST(deck_rebar_jewon, AnAddedBarNeverRepeatsAMark)
{
	// Two bars added, the first deleted, one more added: the delete gave its
	// number back, yet the new bar must not take the mark of the second.
	JewonProject p(BridgeKind::kTU);
	for (const char* szTab : {"기타철근", "방호벽철근", "구속콘크리트철근"})
	{
		SCOPED_TRACE(szTab);
		p.SelectTab(szTab);
		const int nBefore = p.Grid().GetRowCount();
		p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_ADD_REBAR);
		p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_ADD_REBAR);
		ASSERT_EQ(p.Grid().GetRowCount(), nBefore + 2);
		p.Grid().SetFocusCell(nBefore, Col::kColMark);
		p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_DELETE_REBAR);
		p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_ADD_REBAR);
		std::vector<CString> marks;
		for (CRebar* pRB : p.s->GetRebarList())
			marks.push_back(pRB->m_sMark);
		if (p.s->GetCurTabKind() != CDeckRebarJewonDlg::kKindBindConc)
			for (INT_PTR i = 0; i < p.Deck()->m_arrRebarJewon.GetSize(); ++i)
				if (p.Deck()->m_arrRebarJewon[i]->m_nGroup != p.s->GetCurTabKind())
					marks.push_back(p.Deck()->m_arrRebarJewon[i]->m_sMark);
		std::vector<CString> sorted = marks;
		std::sort(sorted.begin(), sorted.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
		const auto same = std::adjacent_find(sorted.begin(), sorted.end());
		EXPECT_TRUE(same == sorted.end()) << "mark twice: " << (LPCTSTR)*same;
		EXPECT_EQ(p.Cell(p.Grid().GetRowCount() - 1, Col::kColMark).Left(3), "ADD");
	}
}

TEST(deck_rebar_jewon, LockQuestionAndDefaultsKeepLockedRows)
{
	JewonProject p;
	CRimvoData* pDeck = p.Deck();
	const CString szMark = p.Cell(1, Col::kColMark);
	// No: the box goes off again and the record stays unlocked.
	p.answer = IDNO;
	p.Tick(1, Col::kColLock);
	ASSERT_EQ(p.asked.size(), 1u);
	EXPECT_EQ(p.asked[0], "철근제원 잠금시에는 철근데이터변경시 적용이 되지 않습니다.\n계속 하시겠습니까");
	EXPECT_EQ(p.captions[0], "철근제원잠금 입력");
	EXPECT_EQ(p.types[0], static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
	EXPECT_FALSE(p.Grid().IsCheck(1, Col::kColLock));
	EXPECT_EQ(p.Record(szMark)->m_bLock, 0);
	// Yes: locked, with a hand-edited length.
	p.answer = IDYES;
	p.Tick(1, Col::kColLock);
	p.Type(1, Col::kColA, "4321");
	EXPECT_EQ(p.Record(szMark)->m_bLock, 1);
	// Unticking asks nothing.
	p.asked.clear();
	p.Type(2, Col::kColA, "1111");
	const CString szUnlocked = p.Cell(2, Col::kColMark);
	EXPECT_TRUE(p.asked.empty());

	// Defaults on the visited step: the schedule is made anew, the locked
	// row comes back with its values; scale, basis and rates stay.
	p.s->m_dScaleBeryuk = 7.0;
	pDeck->m_AddRate.m_nType = 1;
	pDeck->m_AddRate.m_dRateMainBar = 1.5;
	p.Click(p.s, IDC_BUTTON_RECOMMEND);
	EXPECT_DOUBLE_EQ(p.s->m_dScaleBeryuk, 7.0);
	EXPECT_EQ(pDeck->m_AddRate.m_nType, 1);
	EXPECT_DOUBLE_EQ(pDeck->m_AddRate.m_dRateMainBar, 1.5);
	ASSERT_NE(p.Record(szMark), nullptr);
	EXPECT_DOUBLE_EQ(p.Record(szMark)->m_dLengthA, 4321.0);
	EXPECT_EQ(p.Record(szMark)->m_bLock, 1);
	EXPECT_NE(p.Record(szUnlocked)->m_dLengthA, 1111.0);
}

TEST(deck_rebar_jewon, AddRatePopupAndBasisRecomputeTheDeckListOnly)
{
	JewonProject p(BridgeKind::kTU);
	CRimvoData* pDeck = p.Deck();
	p.SelectTab("방호벽철근");
	p.s->OnButtonAddRebar();
	p.SelectTab("주철근");
	pDeck->m_arrRebarJewonGuard[0]->m_dRateAdd = 2.0;
	p.TU()->m_arrRebarJewonTU[0]->m_dRateAdd = 3.0;
	// Cancel changes nothing.
	p.s->SetAddRatePopupHook([](CAddRate& r, void*) { r.m_dRateUnderDia = 5.0; return (int)IDCANCEL; }, nullptr);
	p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_ADD_RATE);
	EXPECT_DOUBLE_EQ(pDeck->m_AddRate.m_dRateUnderDia, 1.03);
	// OK takes the edited rates into every record of the deck list.
	p.s->SetAddRatePopupHook(
	    [](CAddRate& r, void*) {
		    r.m_dRateUnderDia = 1.1;
		    r.m_dRateOverDia = 1.2;
		    return (int)IDOK;
	    },
	    nullptr);
	p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_ADD_RATE);
	for (INT_PTR i = 0; i < pDeck->m_arrRebarJewon.GetSize(); ++i)
	{
		const CRebar* pRB = pDeck->m_arrRebarJewon[i];
		EXPECT_DOUBLE_EQ(pRB->m_dRateAdd, pRB->m_dDia > 19.0 ? 1.2 : 1.1) << (LPCTSTR)pRB->m_sMark;
	}
	EXPECT_EQ(p.Cell(1, Col::kColRate), p.Record(p.Cell(1, Col::kColMark))->m_dDia > 19.0 ? "1.20" : "1.10");
	// The basis list: main bars 1.06, the others 1.03.
	p.s->GetComboAddRateBase().SetCurSel(1);
	p.s->OnSelchangeAddRateBase();
	EXPECT_EQ(pDeck->m_AddRate.m_nType, 1);
	for (INT_PTR i = 0; i < pDeck->m_arrRebarJewon.GetSize(); ++i)
		EXPECT_DOUBLE_EQ(pDeck->m_arrRebarJewon[i]->m_dRateAdd, pDeck->m_arrRebarJewon[i]->m_bMainRebar ? 1.06 : 1.03);
	EXPECT_DOUBLE_EQ(pDeck->m_arrRebarJewonGuard[0]->m_dRateAdd, 2.0);
	EXPECT_DOUBLE_EQ(p.TU()->m_arrRebarJewonTU[0]->m_dRateAdd, 3.0);
}

TEST(deck_rebar_jewon, WeightLabelByTab)
{
	JewonProject p;
	CRimvoData* pDeck = p.Deck();
	// One bar D16, 10,000 mm, 10 of them.
	for (INT_PTR i = 0; i < pDeck->m_arrRebarJewon.GetSize(); ++i)
		delete pDeck->m_arrRebarJewon[i];
	pDeck->m_arrRebarJewon.RemoveAll();
	CRebar* pRB = new CRebar;
	pRB->m_sMark = "W1";
	pRB->m_dDia = 16.0;
	pRB->m_nTypeRebar = 1;
	pRB->m_dLengthA = 10000.0;
	pRB->m_nEa = 10;
	pDeck->m_arrRebarJewon.Add(pRB);
	p.s->SetDataInit();
	const double W = Round(0.1 * pDeck->GetRebarInfo(16.0, 0), 3);
	const double A = Round(pDeck->GetAreaSlab() / 1000000.0, 3);
	ASSERT_GT(A, 0.0);
	CString szExpected;
	szExpected.Format("총중량 : %0.3f tonf, 면적당중량 : %0.3f tonf/m²(방호벽제외)", W, W / A);
	EXPECT_EQ(p.s->GetTotalWeightText(), szExpected);
	CString szLabel;
	p.s->GetDlgItemText(CDeckRebarJewonDlg::IDC_STATIC_WEIGHT, szLabel);
	EXPECT_EQ(szLabel, szExpected);
	p.SelectTab("방호벽철근");
	EXPECT_EQ(p.s->GetTotalWeightText(), "총중량 : 0.000 tonf, 면적당중량 : 0.000 tonf/m²(방호벽만)");
	// Without a slab area (a deck not yet laid on its bridge) the weight
	// per area is "-", not a division by zero.
	p.SelectTab("주철근");
	auto* pDB = pDeck->m_pDB;
	pDeck->m_pDB = nullptr;
	ASSERT_EQ(pDeck->GetAreaSlab(), 0.0);
	p.s->SetTotalWeightText();
	szExpected.Format("총중량 : %0.3f tonf, 면적당중량 : - tonf/m²(방호벽제외)", W);
	EXPECT_EQ(p.s->GetTotalWeightText(), szExpected);
	pDeck->m_pDB = pDB;
}

// Barrier bars counted per metre weigh, in the barrier tab's total, over
// the slab length they are made for, as the quantity book weighs them.
TEST(deck_rebar_jewon, BarrierWeightPerMetreCountsOverTheSlabLength)
{
	JewonProject p;
	CRimvoData* pDeck = p.Deck();
	for (INT_PTR i = 0; i < pDeck->m_arrRebarJewonGuard.GetSize(); ++i)
		delete pDeck->m_arrRebarJewonGuard[i];
	pDeck->m_arrRebarJewonGuard.RemoveAll();
	// 10 bars H16 of 1,000 mm: 15.6 kg per metre of barrier.
	CRebar* pRB = new CRebar;
	pRB->m_sMark = "G1";
	pRB->m_dDia = 16.0;
	pRB->m_nTypeRebar = 1;
	pRB->m_dLengthA = 1000.0;
	pRB->m_dEa = 10.0;
	pDeck->m_arrRebarJewonGuard.Add(pRB);
	const double dPerMetre = 0.01 * pDeck->GetRebarInfo(16.0, 0);  // t per metre
	const double L = pDeck->GetLengthSlabTotal(1) / 1000.0;
	const double A = Round(pDeck->GetAreaSlab() / 1000000.0, 3);
	ASSERT_GT(L, 10.0);
	ASSERT_GT(A, 0.0);
	for (int nPerMetre : {0, 1})
	{
		pDeck->m_nOptionJewon = nPerMetre;
		p.SelectTab("방호벽철근");
		p.s->SetTotalWeightText();
		const double W = Round(nPerMetre ? dPerMetre * L : dPerMetre, 3);
		CString szExpected;
		szExpected.Format("총중량 : %0.3f tonf, 면적당중량 : %0.3f tonf/m²(방호벽만)", W, W / A);
		EXPECT_EQ(p.s->GetTotalWeightText(), szExpected) << nPerMetre;
	}
}

// A diameter reads the same with or without its bar letter.
TEST(deck_rebar_jewon, DiametersReadWithOrWithoutTheirBarLetter)
{
	JewonProject p;
	const CString szMark = p.Cell(1, Col::kColMark);
	const struct
	{
		const char* szText;
		double dDia;
	} cases[] = {{"D13", 13.0}, {"H16", 16.0}, {"13", 13.0}, {"22", 22.0}, {" 19", 19.0}, {"D 25", 25.0}, {"9", 9.0}};
	for (const auto& c : cases)
	{
		p.asked.clear();
		p.Type(1, Col::kColDia, c.szText);
		EXPECT_TRUE(p.asked.empty()) << c.szText;
		ASSERT_NE(p.Record(szMark), nullptr) << c.szText;
		EXPECT_DOUBLE_EQ(p.Record(szMark)->m_dDia, c.dDia) << c.szText;
	}
}

TEST(deck_rebar_jewon, BadInputIsRefusedAndNothingIsLost)
{
	JewonProject p;
	const CString szMark = p.Cell(1, Col::kColMark);
	const CRebar kept = *p.Record(szMark);
	struct Case
	{
		int nCol;
		const char* szText;
		bool bRefused;
	};
	const Case cases[] = {
	    {Col::kColDia, "DX", true},   {Col::kColDia, "D", true},       {Col::kColEa, "-1", true},
	    {Col::kColA, "-5", true},      {Col::kColRate, "-0.1", true}, {Col::kColMark, "", true},
	    {Col::kColA, "abc", true},     {Col::kColDia, "13", false},   {Col::kColA, "", false},
	};
	for (const Case& c : cases)
	{
		p.asked.clear();
		p.Type(1, c.nCol, c.szText);
		EXPECT_EQ(!p.asked.empty(), c.bRefused) << c.nCol << " " << c.szText;
		if (c.bRefused)
		{
			ASSERT_NE(p.Record(szMark), nullptr) << c.szText;
			EXPECT_EQ(p.Cell(1, Col::kColMark), szMark);
		}
	}
	// "13" typed without its bar letter is a 13 mm bar.
	EXPECT_DOUBLE_EQ(p.Record(szMark)->m_dDia, 13.0);
	EXPECT_DOUBLE_EQ(p.Record(szMark)->m_dLengthA, 0.0);
	EXPECT_EQ(p.Record(szMark)->m_nEa, kept.m_nEa);
	EXPECT_DOUBLE_EQ(p.Record(szMark)->m_dRateAdd, kept.m_dRateAdd);

	// Two rows with one mark: a message, both kept.
	p.asked.clear();
	const CString szSecond = p.Cell(2, Col::kColMark);
	const size_t n = MarksOfKind(p.Deck(), 0).size();
	p.Type(2, Col::kColMark, szMark);
	EXPECT_EQ(p.asked.size(), 1u);
	EXPECT_EQ(MarksOfKind(p.Deck(), 0).size(), n);
	EXPECT_EQ(p.Cell(2, Col::kColMark), szMark);
}

TEST(deck_rebar_jewon, TextRulesOfThePreview)
{
	struct Case
	{
		const char* szDesc;
		long nCycle, nSection, nSide, nGuard;
	};
	const Case cases[] = {
	    {"배력일반부하면L1-2Cycle", 1, 1, 1, -1},
	    // End-zone distribution bars carry the cycle with no "-" before it.
	    {"배력단부상면L2Cycle", 1, 0, 1, -1},
	    {"배력단부상면3Cycle", 2, 0, 0, -1},
	    {"배력단부하면2R-2Cycle", 1, 0, 2, -1},
	    {"단부상면1-10Cycle", 9, 0, 0, -1},
	    {"사각주철근", 0, -1, 0, -1},
	    {"시점사보강상면", 0, 2, 0, -1},
	    {"종점사보강R2-3Cycle", 2, 3, 2, -1},
	    {"주철근(방호벽1)", 0, 0, 0, 0},
	    {"주철근(방호벽12)", 0, 0, 0, 11},
	    {"배력철근(방호벽)", 0, 0, 0, -1},
	    {"", 0, 0, 0, -1},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(CDeckRebarJewonDlg::GetCycleFromDescription(c.szDesc), c.nCycle) << c.szDesc;
		EXPECT_EQ(CDeckRebarJewonDlg::GetSectionFromDescription(c.szDesc), c.nSection) << c.szDesc;
		EXPECT_EQ(CDeckRebarJewonDlg::GetSideFromDescription(c.szDesc), c.nSide) << c.szDesc;
		EXPECT_EQ(CDeckRebarJewonDlg::GetGuardFenceFromDescription(c.szDesc), c.nGuard) << c.szDesc;
	}
	for (auto [szMark, g] : {std::pair{"3-12", 11L}, {"3-1", 0L}, {"ADD1", 0L}, {"5-0", 0L}})
		EXPECT_EQ(CDeckRebarJewonDlg::GetGirderFromMark(szMark), g) << szMark;
}

TEST(deck_rebar_jewon, PreviewFollowsTheFocusedRow)
{
	JewonProject p;
	auto titles = [&p](const char* szTitle) {
		size_t n = 0;
		for (const auto& t : p.ViewTexts())
			n += t.first == szTitle;
		return n;
	};
	auto count = [&p] { return p.View()->GetEttCount(); };
	// A main-bar row of cycle 2: the section of its cycle, titled.
	const int r = p.RowOf("1-2");
	ASSERT_GT(r, 0);
	p.Grid().SetFocusCell(r, Col::kColMark);
	p.s->DrawInputDavaroView(TRUE);
	EXPECT_EQ(titles("2 - CYCLE"), 1u);
	JewonSaveShot(p.view.grab().toImage(), "rka-30068-main-focused.png");
	const long nWithShape = count();
	// No focused row: cycle 1 and no shape figure.
	p.Grid().SetFocusCell(-1, -1);
	p.s->DrawInputDavaroView(TRUE);
	EXPECT_EQ(titles("1 - CYCLE"), 1u);
	EXPECT_GT(count(), 0);
	// "사각주철근" alone: only the shape figure.
	p.Grid().SetFocusCell(1, Col::kColMark);
	p.Grid().SetTextMatrix(1, Col::kColDescription, "사각주철근");
	p.s->DrawInputDavaroView(TRUE);
	EXPECT_EQ(titles("1 - CYCLE"), 0u);
	EXPECT_GT(count(), 0);
	EXPECT_LT(count(), nWithShape);

	// Distribution bars: the slider doubles the factor along the bridge.
	p.SelectTab("배력철근");
	const int rB = p.RowOf("B3-1");
	ASSERT_GT(rB, 0);
	p.Grid().SetFocusCell(rB, Col::kColMark);
	for (auto [nPos, dFactor, szScale] : {std::tuple{0, 0.0, "1 / 0.00"}, {3, 0.15, "1 / 0.15"}, {6, 0.30, "1 / 0.30"}})
	{
		p.s->GetSlider().SetPos(nPos);
		p.s->OnHScroll(0, nPos, nullptr);
		EXPECT_DOUBLE_EQ(p.s->GetLastBeryukFactor(), dFactor);
		EXPECT_EQ(p.s->GetScaleText(), szScale);
	}
	EXPECT_EQ(titles("1 - CYCLE"), 1u);
	JewonSaveShot(p.view.grab().toImage(), "rka-30068-beryuk.png");
	// An end-zone bar names its cycle with no "-" before it.
	const int rEnd = p.RowOf("B1-2");
	ASSERT_GT(rEnd, 0);
	ASSERT_EQ(p.Cell(rEnd, Col::kColDescription), "배력단부상면2Cycle");
	p.Grid().SetFocusCell(rEnd, Col::kColMark);
	p.s->DrawInputDavaroView(TRUE);
	EXPECT_EQ(titles("2 - CYCLE"), 1u);
	EXPECT_EQ(titles("1 - CYCLE"), 0u);

	// Other bars: the drain-hole title and the spacers, whatever the switches.
	p.Deck()->m_bInstallWaterHoleBar = 0;
	p.SelectTab("기타철근");
	EXPECT_EQ(titles("배수구 보강철근"), 1u);
	EXPECT_EQ(titles("간격재"), 1u);
	JewonSaveShot(p.view.grab().toImage(), "rka-30068-etc.png");

	// The sample bridge's cross beams carry no haunch: the reinforcing-bar
	// tab draws only the shape figure of the focused record.
	ASSERT_FALSE(p.Deck()->IsBridgeHasCrossBeamHunch());
	p.SelectTab("보강철근");
	p.s->OnButtonAddRebar();
	p.Grid().SetFocusCell(1, Col::kColMark);
	p.s->DrawInputDavaroView(TRUE);
	EXPECT_EQ(titles("가로보 조립도"), 0u);
	EXPECT_GT(count(), 0);
	EXPECT_TRUE(p.ViewTexts().empty());
}

TEST(deck_rebar_jewon, ShapeFigureSizeByTabAndTheCrossBeamAssembly)
{
	JewonProject p;
	// The figure of an added bar (detail 1) alone: at half size on the
	// reinforcing-bar tab of a bridge without cross-beam haunches, at a
	// fifth on the barrier tab for a bar that names no barrier.
	auto figureWidth = [&p](const char* szTab) {
		p.SelectTab(szTab);
		p.s->OnButtonAddRebar();
		p.Grid().SetFocusCell(p.Grid().GetRowCount() - 1, Col::kColMark);
		p.s->DrawInputDavaroView(TRUE);
		p.View()->SetCalcExtRect();
		return p.View()->GetExtRect().Width();
	};
	ASSERT_FALSE(p.Deck()->IsBridgeHasCrossBeamHunch());
	const double dHalf = figureWidth("보강철근");
	const double dFifth = figureWidth("방호벽철근");
	ASSERT_GT(dFifth, 0.0);
	EXPECT_NEAR(dHalf / dFifth, 2.5, 1e-6);

	// Cross beams level with the girder tops carry the slab haunch: the
	// tab draws the assembly under its title, the figure above it.
	CDararIzidurApp* pBridge = p.Bridge();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
			if (pBx->GetSection() != nullptr && pBx->GetSection()->GetCrossBeam() != nullptr)
				pBx->GetSection()->GetCrossBeam()->m_LH = pBx->GetSection()->GetCrossBeam()->m_RH = 0.0;
	}
	ASSERT_TRUE(p.Deck()->IsBridgeHasCrossBeamHunch());
	p.SelectTab("보강철근");
	p.Grid().SetFocusCell(1, Col::kColMark);
	p.s->DrawInputDavaroView(TRUE);
	size_t nTitles = 0;
	for (const auto& t : p.ViewTexts())
		nTitles += t.first == "가로보 조립도";
	EXPECT_EQ(nTitles, 1u);
	p.View()->SetCalcExtRect();
	EXPECT_GT(p.View()->GetExtRect().Width(), 2.0 * dHalf);
}

TEST(deck_rebar_jewon, ConfiningTabDrawsTheFocusedGirder)
{
	JewonProject p(BridgeKind::kTU);
	p.SelectTab("구속콘크리트철근");
	ASSERT_GT(p.Grid().GetRowCount(), 2);
	p.Grid().SetFocusCell(1, Col::kColMark);
	p.s->DrawInputDavaroView(TRUE);
	JewonSaveShot(p.view.grab().toImage(), "rka-30068-tu-view.png");
	// The schematic stands at the girder of the mark (girder 1 at -4,500 or
	// 4,500 depending on the side convention): its lines lie within the
	// confining-concrete width around that girder.
	p.View()->SetCalcExtRect();
	const CDRect E = p.View()->GetExtRect();
	EXPECT_GT(E.Width(), p.Bridge()->m_dWidthBindConc * 0.9);
	EXPECT_GT(p.View()->GetEttCount(), 10);
}

TEST(deck_rebar_jewon, MainRowPreviewToDxfPassesTheAudit)
{
	JewonProject p;
	p.Grid().SetFocusCell(p.RowOf("1-1"), Col::kColMark);
	p.s->DrawInputDavaroView(TRUE);
	double yTitle = 0.0, yTop = -1e30;
	for (const auto& t : p.ViewTexts())
		if (t.first == "1 - CYCLE")
			yTitle = t.second.y;
	ASSERT_NE(yTitle, 0.0);
	velmo_test::ScratchDir dir("deck-rebar-jewon");
	const std::string file = dir.File("jewon.dxf");
	ASSERT_TRUE(p.View()->DxfOut(file.c_str()));
	const EzdxfAuditResult audit = RunEzdxfAudit(file);
	if (!audit.bAvailable)
		GTEST_SKIP() << "no ezdxf";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	const std::vector<std::string> texts = ReadEzdxfTexts(file);
	EXPECT_NE(std::find(texts.begin(), texts.end(), "1 - CYCLE"), texts.end());
	// The shape figure stands above the section: the drawing with it reaches
	// higher than the same section without a focused row (no figure), and
	// the section's title stays where it was.
	p.View()->SetCalcExtRect();
	yTop = p.View()->GetExtRect().bottom;
	p.Grid().SetFocusCell(-1, -1);
	p.s->DrawInputDavaroView(TRUE);
	p.View()->SetCalcExtRect();
	const double yTopSection = p.View()->GetExtRect().bottom;
	EXPECT_GT(yTop, yTopSection + 1.0);
	double yTitleAlone = 0.0;
	for (const auto& t : p.ViewTexts())
		if (t.first == "1 - CYCLE")
			yTitleAlone = t.second.y;
	EXPECT_DOUBLE_EQ(yTitleAlone, yTitle);
}

TEST(deck_rebar_jewon, CursorMarksTheDescriptionOfTheRow)
{
	JewonProject p;
	const int r = p.RowOf("1-2");
	ASSERT_GT(r, 0);
	const CString szDesc = p.Cell(r, Col::kColDescription);
	ASSERT_FALSE(szDesc.IsEmpty());
	// A text of the preview that reads as the row's description is marked;
	// another is not.
	CObText* pSame = p.View()->TextOut(0.0, 0.0, szDesc);
	CObText* pOther = p.View()->TextOut(0.0, 100.0, p.Cell(1, Col::kColDescription) + "x");
	p.s->OnCursorChange(r, Col::kColA);
	EXPECT_TRUE(pSame->m_bHighlight);
	EXPECT_FALSE(pOther->m_bHighlight);
}

TEST(deck_rebar_jewon, ScreenshotShowsRowColoursLabelAndControls)
{
	JewonProject p;
	QWidget* w = p.s->GetWindow();
	ASSERT_NE(w, nullptr);
	w->resize(1000, 560);
	w->show();
	QCoreApplication::processEvents();
	const QImage img = w->grab().toImage();
	const QImage view = p.view.grab().toImage();
	JewonSaveShot(img, "rka-30068.png");
	JewonSaveShot(view, "rka-30068-view.png");
	int nOdd = 0, nEven = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
		{
			nOdd += img.pixel(x, y) == qRgb(129, 203, 216);
			nEven += img.pixel(x, y) == qRgb(225, 250, 250);
		}
	EXPECT_GT(nOdd, 1000);
	EXPECT_GT(nEven, 1000);
	CString szLabel;
	p.s->GetDlgItemText(CDeckRebarJewonDlg::IDC_STATIC_WEIGHT, szLabel);
	EXPECT_EQ(szLabel.Find("총중량 : "), 0) << (LPCTSTR)szLabel;
	for (UINT id : {13340u, 13111u, 13787u, 14376u, 13522u, 13549u, 13225u, 14082u, 13403u, 13310u})
	{
		CWnd* pItem = p.s->GetDlgItem(id);
		ASSERT_NE(pItem, nullptr) << id;
		const QWidget* q = pItem->GetSafeHwnd();
		ASSERT_NE(q, nullptr) << id;
		const QRect rc(q->mapTo(w, QPoint(0, 0)), q->size());
		EXPECT_TRUE(QRect(QPoint(0, 0), w->size()).contains(rc)) << id;
	}
	EXPECT_GT(deck_step_test::CountDeckSampledInk(view), 100);
}

TEST(deck_rebar_jewon, SavedProjectKeepsTheScheduleAndLocks)
{
	std::vector<BYTE> bytes;
	CString szMark;
	size_t nMain = 0;
	{
		JewonProject p(BridgeKind::kTU);
		szMark = p.Cell(1, Col::kColMark);
		p.Tick(1, Col::kColLock);
		p.Type(1, Col::kColA, "2468");
		p.Click(p.s, CDeckRebarJewonDlg::IDC_BUTTON_ADD_REBAR);
		nMain = MarksOfKind(p.Deck(), 0).size();
		CMemFile file;
		{
			CArchive ar(&file, CArchive::store);
			p.std.Serialize(ar);
			p.Deck()->Serialize(ar);
			ar.Close();
		}
		bytes = file.GetBufferCopy();
	}
	deck_main_fixture::MainRebarProject q;
	{
		CMemFile file(bytes.data(), (UINT)bytes.size());
		CArchive ar(&file, CArchive::load);
		q.std.Serialize(ar);
		q.Deck()->Serialize(ar);
	}
	EXPECT_TRUE(q.std.GetDlgOfMenuID(30068)->IsUsedFlag());
	EXPECT_EQ(MarksOfKind(q.Deck(), 0).size(), nMain);
	CRebar* pRB = nullptr;
	for (INT_PTR i = 0; i < q.Deck()->m_arrRebarJewon.GetSize(); ++i)
		if (q.Deck()->m_arrRebarJewon[i]->m_sMark == szMark)
			pRB = q.Deck()->m_arrRebarJewon[i];
	ASSERT_NE(pRB, nullptr);
	EXPECT_EQ(pRB->m_bLock, 1);
	EXPECT_DOUBLE_EQ(pRB->m_dLengthA, 2468.0);
	EXPECT_EQ(MarksOfKind(q.Deck(), 0).back(), "ADD1");
}
}  // namespace deck_rebar_jewon
