// Steps 30031, 30035, 30037 and 30040: the dead-load table of each slab part
// and the calculation texts by region, with the tabs each step shows by the
// central slab's design method and the steps each deck path offers.
#include "Entravo/deckdesign/CalcCantileverDeadLoadDlg.h"
#include "Entravo/deckdesign/CalcCantileverTextDlg.h"
#include "Entravo/deckdesign/tests/DeckConsiderationFixture.h"
#include "VelmoData/bridge/GlobarOption.h"

namespace deck_setup
{
// The global options are shared by every test: each test puts back what it
// changed.
struct CentralMethod
{
	explicit CentralMethod(long n)
	{
		m_nOld = CDataManage::GetGlobalOption()->GetSlabCentDesignMethod();
		CDataManage::GetGlobalOption()->SetSlabCentDesignMethod(n);
	}
	~CentralMethod() { CDataManage::GetGlobalOption()->SetSlabCentDesignMethod(m_nOld); }
	long m_nOld;
};

TEST(DeckDeadLoad, TableRowsByPart)
{
	DeckProject p;
	p.Open(30031);
	auto* s = p.Step<CCalcCantileverDeadLoadDlg>(30031);
	ASSERT_NE(s, nullptr);
	CWnd* pDefaults = s->GetDlgItem((int)IDC_BUTTON_RECOMMEND);
	EXPECT_TRUE(pDefaults == nullptr || !pDefaults->IsWindowVisible());
	CGridCtrl& g = s->GetGrid();
	EXPECT_EQ(g.GetTextMatrix(0, 1), CString("제           원"));
	EXPECT_EQ(g.GetTextMatrix(0, 4), CString("M ( kN·m )"));
	// The left cantilever ends with its total; the central slab has none.
	ASSERT_GT(g.GetRowCount(), 2);
	EXPECT_EQ(g.GetTextMatrix(g.GetRowCount() - 1, 0), CString("합계"));
	EXPECT_EQ(g.GetTextMatrix(1, 0), CString("1"));
	s->GetTab().SelectByUser(2);
	EXPECT_EQ(s->GetCurTab(), 2);
	for (int r = 0; r < g.GetRowCount(); ++r)
		EXPECT_NE(g.GetTextMatrix(r, 0), CString("합계")) << r;

	// An empty list: the header alone, and on a cantilever one empty total.
	CStringArray none;
	s->FillTable(none, 2);
	EXPECT_EQ(g.GetRowCount(), 1);
	s->FillTable(none, 0);
	ASSERT_EQ(g.GetRowCount(), 2);
	EXPECT_EQ(g.GetTextMatrix(1, 0), CString("합계"));
	EXPECT_EQ(g.GetTextMatrix(1, 2), CString());
	// Numbers are shown with three decimals; an empty text reads 0.
	CStringArray one;
	for (const char* t : {"방호벽", "4.5", "", "0.98765", "9.0", "7.25"})
		one.Add(t);
	s->FillTable(one, 1);
	ASSERT_EQ(g.GetRowCount(), 3);
	EXPECT_EQ(g.GetTextMatrix(1, 1), CString("방호벽"));
	EXPECT_EQ(g.GetTextMatrix(1, 2), CString("4.500"));
	EXPECT_EQ(g.GetTextMatrix(1, 3), CString("0.000"));
	EXPECT_EQ(g.GetTextMatrix(1, 4), CString("0.988"));
	EXPECT_EQ(g.GetTextMatrix(2, 2), CString("9.0"));
	EXPECT_EQ(g.GetTextMatrix(2, 4), CString("7.250"));
}

TEST(DeckDeadLoad, ScreenAndPreview)
{
	DeckProject p;
	p.Open(30031);
	auto* s = p.Step<CCalcCantileverDeadLoadDlg>(30031);
	s->DrawInputDavaroView(TRUE);
	EXPECT_GT(p.dom.GetEttCount(), 0) << "the left barrier is drawn divided";
	const QImage shot = Grab(s, "dia-30031.png");
	ASSERT_FALSE(shot.isNull());
	EXPECT_GT(CountDark(shot), 200) << "the table's texts are painted";
	// The central tab draws nothing.
	s->GetTab().SelectByUser(2);
	p.dom.ClearEtt(TRUE, FALSE);
	s->DrawInputDavaroView(TRUE);
	EXPECT_EQ(p.dom.GetEttCount(), 0);
}

// Picking another region redraws the preview by itself: the central slab
// draws nothing.
TEST(DeckDeadLoad, AnotherTabRedrawsThePreview)
{
	DeckProject p;
	p.Open(30031);
	auto* s = p.Step<CCalcCantileverDeadLoadDlg>(30031);
	ASSERT_NE(s, nullptr);
	s->DrawInputDavaroView(TRUE);
	ASSERT_GT(p.dom.GetEttCount(), 0);
	s->GetTab().SelectByUser(2);
	EXPECT_EQ(p.dom.GetEttCount(), 0);
}

// Tab counts by the central slab's design: the strength method always has
// the central tab; the empirical method only when a cantilever fails.
TEST(DeckTexts, TabsByCentralDesign)
{
	const struct
	{
		long nMethod;
		double dSlabThick;  // thin: both cantilevers pass the empirical check
		int nLoadTabs, nStressTabs, nCrackTabs;
	} cases[] = {{0, 260.0, 3, 3, 3}, {1, 100.0, 2, 3, 2}, {1, 10000.0, 3, 3, 3}};
	for (const auto& k : cases)
	{
		SCOPED_TRACE(k.dSlabThick);
		DeckProject p;
		CentralMethod method(k.nMethod);
		p.Bridge()->m_dSlab[1] = k.dSlabThick;
		p.Bridge()->m_dSlab[3] = 0.0;
		// 30040 opens on a plate-girder bridge.
		CDataManage::GetGlobalOption()->SetDesignBridgeType(0);
		for (UINT id : {30035u, 30037u, 30040u})
		{
			p.Open(id);
			auto* s = p.Step<CCalcCantileverTextDlg>(id);
			ASSERT_NE(s, nullptr) << id;
			const int nExpected = id == 30035 ? k.nLoadTabs : (id == 30037 ? k.nStressTabs : k.nCrackTabs);
			EXPECT_EQ(s->GetTab().GetItemCount(), nExpected) << id;
			EXPECT_EQ(s->GetTab().GetItemText(0), CString("좌측 캔틸레버부")) << id;
			EXPECT_TRUE(s->GetRichEdit().IsReadOnly()) << id;
			EXPECT_FALSE(s->GetRichEdit().GetText().IsEmpty()) << id;
			if (k.nMethod == 0)
			{
				const std::string name = "dia-" + std::to_string(id) + ".png";
				EXPECT_GT(CountDark(Grab(s, name.c_str())), 100) << id << ": the text is painted";
			}
		}
		CDataManage::GetGlobalOption()->SetDesignBridgeType(2);
	}
}

// The tabs follow the design method of the step's own project: a project
// opened after it (a second document, a report run) lends it nothing.
TEST(DeckTexts, TabsFollowTheStepsOwnProject)
{
	DeckProject p;
	p.Bridge()->m_dSlab[1] = 100.0;  // both cantilevers pass the empirical check
	p.Bridge()->m_dSlab[3] = 0.0;
	p.data.GetOwnGlobalOption()->SetSlabCentDesignMethod(0);
	CDataManage newer;
	ASSERT_EQ(CDataManage::GetGlobalOption(), newer.GetOwnGlobalOption());
	newer.GetOwnGlobalOption()->SetSlabCentDesignMethod(1);
	p.Open(30035);
	auto* s = p.Step<CCalcCantileverTextDlg>(30035);
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->GetTab().GetItemCount(), 3) << "the strength method of the own project keeps the central tab";
}

TEST(DeckTexts, StrandsShowOneTendonTextOnEveryTab)
{
	DeckProject p(true);
	p.Open(30035);
	auto* s = p.Step<CCalcCantileverLoadDlg>(30035);
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->m_bTendon, 1);
	const CString first = s->GetRichEdit().GetText();
	EXPECT_FALSE(first.IsEmpty());
	for (int t = 1; t < s->GetTab().GetItemCount(); ++t)
	{
		s->GetTab().SelectByUser(t);
		EXPECT_EQ(s->GetCurTab(), t);
		EXPECT_EQ(s->GetRichEdit().GetText(), first) << t;
	}
	const QImage shot = Grab(s, "dia-30035.png");
	EXPECT_GT(CountDark(shot), 100);
}

TEST(DeckTexts, RegionsWriteTheirOwnText)
{
	DeckProject p;
	p.Open(30035);
	auto* s = p.Step<CCalcCantileverLoadDlg>(30035);
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->m_bTendon, 0);
	const CString left = s->GetRichEdit().GetText();
	s->GetTab().SelectByUser(2);
	const CString centre = s->GetRichEdit().GetText();
	EXPECT_FALSE(left.IsEmpty());
	EXPECT_NE(left, centre);
	// Filling again writes the same text, not a second copy.
	s->SetDataInit();
	EXPECT_EQ(s->GetRichEdit().GetText(), centre);
}

// The crack step is for decks without a tendon layout, or plate girders;
// the stress step for decks with one, and it keeps its used flag.
TEST(DeckTexts, ValidityByTendonLayoutAndBridgeType)
{
	DeckProject p;
	auto* pStress = p.Step<CCalcCantileverStressDlg>(30037);
	auto* pCrack = p.Step<CCalcCantileverCrackDlg>(30040);
	ASSERT_GT(p.Bridge()->GetQtyTendon(), 0);
	pCrack->SetUsedFlag(TRUE);
	pStress->SetUsedFlag(TRUE);
	EXPECT_TRUE(pStress->IsValid());
	EXPECT_FALSE(pCrack->IsValid()) << "a TU bridge with a tendon layout";
	EXPECT_FALSE(pCrack->IsUsedFlag());
	p.Bridge()->SetQtyTendon(0);
	EXPECT_TRUE(pCrack->IsValid());
	EXPECT_FALSE(pStress->IsValid());
	EXPECT_TRUE(pStress->IsUsedFlag());
}
}

namespace deck_setup
{
TEST(DeckSteps, OpenWithTheirCaptions)
{
	DeckProject p(true);
	const struct
	{
		UINT id;
		const char* caption;
	} steps[] = {{30030, "바닥판 설계 고려사항"}, {30031, "바닥판 고정하중 계산"},  {30032, "바닥판 모델링"},
	             {30035, "바닥판 작용하중 계산"}, {30037, "바닥판 슬래브 응력검토"}, {30040, "처짐 및 균열검토"}};
	for (const auto& k : steps)
	{
		p.Open(k.id);
		CGeneralBaseDlg* s = p.std.GetDlgOfMenuID(k.id);
		ASSERT_NE(s, nullptr) << k.id;
		EXPECT_NE(s->GetSafeHwnd(), nullptr) << k.id;
		EXPECT_EQ(s->GetCaption(), CString(k.caption)) << k.id;
	}
}
}
