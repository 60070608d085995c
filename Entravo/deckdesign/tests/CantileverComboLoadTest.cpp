// Step 30033 on the strands-on sample bridge: the combinations of the deck
// model edited in place, the guarded deletions and moves, the entry kinds
// around "BEFORE", the load-case activity written into the model's loads and
// the defaults that return to the combinations as opened.
#include "Entravo/deckdesign/CalcCantileverComboLoadDlg.h"
#include "Entravo/deckdesign/tests/DeckModelProject.h"

#include <Kelvo/Element.h>
#include <Kelvo/Joint.h>
#include <Kelvo/MovingLoad.h>

#include <QImage>
#include <mfc/AfxMessage.h>
#include <QWidget>

#include <cstdlib>

namespace deck_combo
{
using deck_model_project::DeckProject;

struct ComboStep : DeckProject
{
	CCalcCantileverComboLoadDlg* s = nullptr;
	CFEMManage* fem = nullptr;
	explicit ComboStep(bool bModel = true) : DeckProject(true)
	{
		if (bModel)
			fem = BuildDeckModel();
		Open(30033);
		s = Step<CCalcCantileverComboLoadDlg>(30033);
	}
	// The model's combinations replaced by plain ones of these names.
	void MakeCombos(std::initializer_list<const char*> names)
	{
		while (fem->GetComboSize() > 0)
			fem->RemoveCombo(0L);
		for (const char* sz : names)
			fem->AppendCombo(CCombo(sz, COMBO_ADD, 1, 0));
		s->SetDataInit();
	}
	void Select(long nCombo)
	{
		s->GetComboGrid().SetFocusCell((int)nCombo + 1, 1);
		s->OnSelChangedGridCombo(nullptr, nullptr);
	}
	std::vector<std::string> Names() const
	{
		std::vector<std::string> v;
		for (long i = 0; i < fem->GetComboSize(); ++i)
			v.push_back((LPCTSTR)fem->GetCombo(i)->m_szName);
		return v;
	}
	int LoadRow(const char* szName)
	{
		for (int r = 1; r < s->GetLoadGrid().GetRowCount(); ++r)
			if (s->GetLoadGrid().GetTextMatrix(r, 1) == szName)
				return r;
		return -1;
	}
};

TEST(deck_combo, OpensOnTheDeckModelWithItsCombinationsAndCandidates)
{
	ComboStep p;
	ASSERT_NE(p.fem, nullptr);
	ASSERT_NE(p.s->GetSafeHwnd(), nullptr);
	EXPECT_EQ(p.s->GetCaption(), CString("바닥판 하중조합"));
	CGridCtrl& combo = p.s->GetComboGrid();
	ASSERT_EQ(combo.GetRowCount(), p.fem->GetComboSize() + 1);
	EXPECT_EQ(combo.GetTextMatrix(0, 4), CString("적용"));
	for (long i = 0; i < p.fem->GetComboSize(); ++i)
	{
		EXPECT_EQ(combo.GetTextMatrix(i + 1, 0), CString(std::to_string(i + 1).c_str()));
		EXPECT_EQ(combo.GetTextMatrix(i + 1, 1), p.fem->GetCombo(i)->m_szName);
		EXPECT_EQ(combo.GetCellType(i + 1, 4), 9);
	}
	// The candidates: every case but the envelopes, then no combination yet
	// (the first one is selected).
	long nCases = 0;
	for (long i = 0; i < p.fem->GetLoadCaseSize(); ++i)
		if (p.fem->GetLoadCaseName(i).Find("MAX") < 0 && p.fem->GetLoadCaseName(i).Find("MIN") < 0)
			++nCases;
	EXPECT_EQ(p.s->GetLoadGrid().GetRowCount(), 1 + nCases + p.fem->GetMovingLoadSize());
	p.Select(2);
	EXPECT_EQ(p.s->GetLoadGrid().GetRowCount(), 1 + nCases + p.fem->GetMovingLoadSize() + 2);
	EXPECT_EQ(p.s->GetLoadGrid().GetTextMatrix(p.s->GetLoadGrid().GetRowCount() - 1, 1), p.fem->GetCombo(1)->m_szName);
	// The weight grid lists the selected combination's entries.
	const CCombo* pSel = p.fem->GetCombo(2);
	ASSERT_EQ(p.s->GetWeightGrid().GetRowCount(), (int)pSel->m_Member.size() + 1);
	if (!pSel->m_Member.empty())
	{
		EXPECT_EQ(p.s->GetWeightGrid().GetTextMatrix(1, 1), pSel->m_Member[0].m_szName);
		CString szWeight;
		szWeight.Format("%.3f", pSel->m_Member[0].m_dFactor);
		EXPECT_EQ(p.s->GetWeightGrid().GetTextMatrix(1, 2), szWeight);
		EXPECT_EQ(p.s->GetWeightGrid().GetItemState(1, 1) & GVIS_READONLY, (UINT)GVIS_READONLY);
	}
}

TEST(deck_combo, WithoutCombinationsOnlyTitlesAndTheDeletionIsRefused)
{
	ComboStep p;
	p.MakeCombos({});
	EXPECT_EQ(p.s->GetComboGrid().GetRowCount(), 1);
	EXPECT_EQ(p.s->GetWeightGrid().GetRowCount(), 1);
	AfxClearRecordedMessages();
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_DELCOMBO);
	EXPECT_EQ(p.Messages(), std::vector<std::string>{"하중조합이 존재하지 않습니다."});
	AfxClearRecordedMessages();
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_DELLOAD);
	EXPECT_EQ(p.Messages(), std::vector<std::string>{"제거할 하중을 선택하여 주십시요."});
}

TEST(deck_combo, WithoutADeckModelTheGridsStayEmptyAndTheButtonsDoNothing)
{
	ComboStep p(false);
	EXPECT_EQ(p.calc.GetCantileverFemData(0), nullptr);
	EXPECT_EQ(p.s->GetComboGrid().GetRowCount(), 1);
	EXPECT_EQ(p.s->GetLoadGrid().GetRowCount(), 1);
	for (UINT id : {CCalcCantileverComboLoadDlg::IDC_BUTTON_ADDCOMBO, CCalcCantileverComboLoadDlg::IDC_BUTTON_DELCOMBO,
	                CCalcCantileverComboLoadDlg::IDC_BUTTON_ADDLOAD, CCalcCantileverComboLoadDlg::IDC_BUTTON_UP,
	                CCalcCantileverComboLoadDlg::IDC_BUTTON_DOWN})
		p.Click(p.s, id);
	EXPECT_EQ(p.s->GetComboGrid().GetRowCount(), 1);
	EXPECT_TRUE(p.Messages().empty());
	p.s->SetDataDefault();
	EXPECT_EQ(p.s->GetComboGrid().GetRowCount(), 1);
}

TEST(deck_combo, AddingNumbersByCountEvenWhenTheNameIsTaken)
{
	ComboStep p;
	p.MakeCombos({"LOAD1", "USER3"});
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	EXPECT_EQ(p.Names(), (std::vector<std::string>{"LOAD1", "USER3", "USER3"}));
	const CCombo* pNew = p.fem->GetCombo(2);
	EXPECT_EQ(pNew->m_nType, COMBO_ENVE);
	EXPECT_EQ(pNew->m_nApply, 1);
	EXPECT_EQ(pNew->m_nLive, 0);
	EXPECT_EQ(p.s->GetComboGrid().GetTextMatrix(3, 2), CString("ENVE"));
	// The two of one name stay apart: the second row edits the second.
	p.Select(2);
	p.s->GetWeightGrid().SetFocusCell(-1, -1);
	p.s->GetLoadGrid().SetFocusCell(1, 1);
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_ADDLOAD);
	EXPECT_TRUE(p.fem->GetCombo(1)->m_Member.empty());
	EXPECT_EQ(p.fem->GetCombo(2)->m_Member.size(), 1u);
}

TEST(deck_combo, DeletionIsRefusedWhileALaterCombinationUsesIt)
{
	ComboStep p;
	p.MakeCombos({"A", "B", "C"});
	p.fem->GetCombo(2)->m_Member.push_back({"A", COMBO_MEMBER_COMBO, 1.0, 0});
	p.Select(0);
	AfxClearRecordedMessages();
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_DELCOMBO);
	EXPECT_EQ(p.Messages(),
	          std::vector<std::string>{"C, \nA는 위의 하중조합에서 사용중입니다. 먼저 위의 조합에서 제거해야 합니다."});
	EXPECT_EQ(p.Names(), (std::vector<std::string>{"A", "B", "C"}));
	// An unused one goes, and the selection ends on the first row.
	p.Select(1);
	AfxClearRecordedMessages();
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_DELCOMBO);
	EXPECT_TRUE(p.Messages().empty());
	EXPECT_EQ(p.Names(), (std::vector<std::string>{"A", "C"}));
	EXPECT_EQ(p.s->GetCurCombo(), 0);
	EXPECT_EQ(p.s->GetComboGrid().GetFocusCell().row, 1);
}

TEST(deck_combo, ARenamedCombinationStaysTakenByTheCombinationsThatUseIt)
{
	// C takes combination A and a load case that happens to share A's name;
	// renaming A reaches C's combination entry, not the load case, so the
	// analysis still finds every combination C names.
	ComboStep p;
	p.MakeCombos({"A", "B", "C"});
	p.fem->GetCombo(2)->m_Member.push_back({"A", COMBO_MEMBER_COMBO, 1.3, 0});
	p.fem->GetCombo(2)->m_Member.push_back({"A", COMBO_MEMBER_CASE, 1.0, 0});
	p.s->SetDataInit();
	CGridCtrl& g = p.s->GetComboGrid();
	g.SetTextMatrix(1, 1, "DEAD");
	g.SetFocusCell(1, 1);
	p.s->OnCellChangedGridCombo(nullptr, nullptr);
	EXPECT_EQ(p.Names(), (std::vector<std::string>{"DEAD", "B", "C"}));
	ASSERT_EQ(p.fem->GetCombo(2)->m_Member.size(), 2u);
	EXPECT_EQ(p.fem->GetCombo(2)->m_Member[0].m_szName, CString("DEAD"));
	EXPECT_DOUBLE_EQ(p.fem->GetCombo(2)->m_Member[0].m_dFactor, 1.3);
	EXPECT_EQ(p.fem->GetCombo(2)->m_Member[1].m_szName, CString("A"));
	// A combination cannot lose its name: an emptied cell shows it again.
	g.SetTextMatrix(1, 1, "");
	p.s->OnCellChangedGridCombo(nullptr, nullptr);
	EXPECT_EQ(p.Names(), (std::vector<std::string>{"DEAD", "B", "C"}));
	EXPECT_EQ(g.GetTextMatrix(1, 1), CString("DEAD"));
	EXPECT_EQ(p.fem->GetCombo(2)->m_Member[0].m_szName, CString("DEAD"));
}

TEST(deck_combo, EntriesFromBEFOREOnAreCombinationsAboveItCases)
{
	ComboStep p;
	p.MakeCombos({"BEFORE", "X", "Y"});
	p.Select(2);
	const int nBefore = p.LoadRow("BEFORE");
	ASSERT_GT(nBefore, 1);
	EXPECT_EQ(p.s->CountRowsBeforeBEFORE(), nBefore - 1);
	struct Case
	{
		int nRow;
		long nKind;
	} cases[] = {{1, COMBO_MEMBER_CASE}, {nBefore - 1, COMBO_MEMBER_CASE}, {nBefore, COMBO_MEMBER_COMBO}, {nBefore + 1, COMBO_MEMBER_COMBO}};
	for (const Case& c : cases)
	{
		p.s->GetLoadGrid().SetFocusCell(c.nRow, 1);
		p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_ADDLOAD);
		const CCombo::Member& m = p.fem->GetCombo(2)->m_Member.back();
		EXPECT_EQ(m.m_szName, p.s->GetLoadGrid().GetTextMatrix(c.nRow, 1)) << c.nRow;
		EXPECT_EQ(m.m_nKind, c.nKind) << c.nRow;
		EXPECT_EQ(m.m_dFactor, 1.0);
	}
	EXPECT_EQ(p.s->GetWeightGrid().GetRowCount(), 5);
	// The weight typed in the grid goes to the focused entry.
	p.s->GetWeightGrid().SetTextMatrix(2, 2, "1.250");
	p.s->GetWeightGrid().SetFocusCell(2, 2);
	p.s->OnCellChangedGridWeight(nullptr, nullptr);
	EXPECT_DOUBLE_EQ(p.fem->GetCombo(2)->m_Member[1].m_dFactor, 1.25);
	// A weight that is no number keeps the stored one and says so.
	for (const char* sz : {"1,5", "abc", ""})
	{
		AfxClearRecordedMessages();
		p.s->GetWeightGrid().SetTextMatrix(2, 2, sz);
		p.s->OnCellChangedGridWeight(nullptr, nullptr);
		EXPECT_DOUBLE_EQ(p.fem->GetCombo(2)->m_Member[1].m_dFactor, 1.25) << sz;
		const std::vector<AfxRecordedMessage> msgs = AfxGetRecordedMessages();
		ASSERT_EQ(msgs.size(), 1u) << sz;
		EXPECT_EQ(msgs[0].text, CString("가중치는 숫자로 입력하세요.")) << sz;
		EXPECT_EQ(p.s->GetWeightGrid().GetTextMatrix(2, 2), CString("1.250")) << sz;
	}
	p.s->GetWeightGrid().SetTextMatrix(2, 2, "-0.5");
	p.s->OnCellChangedGridWeight(nullptr, nullptr);
	EXPECT_DOUBLE_EQ(p.fem->GetCombo(2)->m_Member[1].m_dFactor, -0.5);
	// Removing the focused entry.
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_DELLOAD);
	EXPECT_EQ(p.fem->GetCombo(2)->m_Member.size(), 3u);
	// Without a "BEFORE" row (the first combination renamed) a combination
	// taken is still a combination, and a load case still a case: the
	// analysis finds each where its kind says.
	p.MakeCombos({"X", "Y"});
	p.Select(1);
	p.s->GetLoadGrid().SetFocusCell(p.LoadRow("X"), 1);
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_ADDLOAD);
	EXPECT_EQ(p.fem->GetCombo(1)->m_Member.back().m_nKind, COMBO_MEMBER_COMBO);
	p.s->GetLoadGrid().SetFocusCell(1, 1);
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_ADDLOAD);
	EXPECT_EQ(p.fem->GetCombo(1)->m_Member.back().m_nKind, COMBO_MEMBER_CASE);
	EXPECT_GE(p.fem->GetLoadCaseIndex(p.fem->GetCombo(1)->m_Member.back().m_szName), 0);
}

TEST(deck_combo, MovesKeepEveryCombinationBelowTheOnesItUses)
{
	ComboStep p;
	p.MakeCombos({"A", "B", "C"});
	p.fem->GetCombo(1)->m_Member.push_back({"A", COMBO_MEMBER_COMBO, 1.0, 0});
	p.s->GetWeightGrid().SetFocusCell(-1, -1);
	p.Select(1);
	p.s->GetWeightGrid().SetFocusCell(-1, -1);
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_UP);  // B names A: refused
	EXPECT_EQ(p.Names(), (std::vector<std::string>{"A", "B", "C"}));
	ASSERT_EQ(p.s->GetCurCombo(), 1);
	ASSERT_LT(p.s->GetWeightGrid().GetFocusCell().row, 1);
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_DOWN);
	EXPECT_EQ(p.Names(), (std::vector<std::string>{"A", "C", "B"}));
	EXPECT_EQ(p.s->GetComboGrid().GetFocusCell().row, 3);
	EXPECT_EQ(p.s->GetComboGrid().GetTextMatrix(2, 1), CString("C"));
	// With a weight cell focused the arrows leave the list alone.
	p.fem->GetCombo(1)->m_Member.push_back({"A", COMBO_MEMBER_COMBO, 1.0, 0});
	p.Select(1);
	p.s->GetWeightGrid().SetFocusCell(1, 2);
	ASSERT_EQ(p.s->GetWeightGrid().GetFocusCell().row, 1);
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_DOWN);
	EXPECT_EQ(p.Names(), (std::vector<std::string>{"A", "C", "B"}));
}

TEST(deck_combo, TheApplyCheckAsksAndSwitchesTheLoadsOfTheCombination)
{
	ComboStep p;
	// A combination of the first case that carries loads.
	long nCase = -1;
	for (long i = 0; i < (long)p.s->GetLoadCaseApply().size() && nCase < 0; ++i)
		if (p.s->GetLoadCaseApply()[(size_t)i] != 0)
			nCase = i;
	ASSERT_GE(nCase, 0);
	const CString szCase = p.s->GetLoadCaseApplyNames()[nCase];
	p.MakeCombos({"ONLY"});
	p.fem->GetCombo(0)->m_Member.push_back({szCase, COMBO_MEMBER_CASE, 1.0, 0});
	p.s->SetDataInit();
	CGridCtrl& g = p.s->GetComboGrid();

	// Cancel puts the check back and changes nothing.
	p.Answer(IDCANCEL);
	g.SetCheck(1, 4, FALSE);
	g.SetFocusCell(1, 4);
	p.s->OnCellChangedGridCombo(nullptr, nullptr);
	ASSERT_EQ(p.asked.size(), 1u);
	EXPECT_EQ(p.asked[0].first, "해당 Load Cobination -  ONLY에 해당하는 모든 Load Case 비활성화합니다.");
	EXPECT_EQ(p.asked[0].second, "Load Combination 변경");
	EXPECT_TRUE(g.IsCheck(1, 4));
	EXPECT_EQ(p.fem->GetCombo(0)->m_nApply, 1);

	// OK switches the combination and every load of its case off.
	p.Answer(IDOK);
	g.SetCheck(1, 4, FALSE);
	p.s->OnCellChangedGridCombo(nullptr, nullptr);
	EXPECT_EQ(p.fem->GetCombo(0)->m_nApply, 0);
	EXPECT_EQ(p.s->GetLoadCaseApply()[(size_t)nCase], 0);
	long nOn = 0, nOff = 0;
	for (long e = 0; e < p.fem->GetElementSize(); ++e)
		if (const CLoadForce* pLoad = p.fem->GetElement((WORD)e)->GetLoadForce(nCase))
		{
			for (int k = 0; k < pLoad->GetTrapForceSize(); ++k)
				(pLoad->GetTrapForce(k)->m_szName.Find(szCase) >= 0 && pLoad->GetTrapForce(k)->m_bApply ? nOn : nOff)++;
			for (int k = 0; k < pLoad->GetPointForceSize(); ++k)
				(pLoad->GetPointForce(k)->m_szName.Find(szCase) >= 0 && pLoad->GetPointForce(k)->m_bApply ? nOn : nOff)++;
		}
	EXPECT_EQ(nOn, 0);
	EXPECT_GT(nOff, 0);
	// Checked again: on again, and the question says so.
	g.SetCheck(1, 4, TRUE);
	p.s->OnCellChangedGridCombo(nullptr, nullptr);
	EXPECT_EQ(p.asked.back().first, "해당 Load Cobination ONLY에 해당하는 모든 Load Case 활성화합니다.");
	EXPECT_EQ(p.s->GetLoadCaseApply()[(size_t)nCase], 1);
}

TEST(deck_combo, WindCasesUseTheJointAtTheirSlabEdge)
{
	ComboStep p;
	const long nRight = p.s->GetSlabElementCount();
	ASSERT_GT(nRight, 0);
	for (long i = 0; i < p.s->GetLoadCaseApplyNames().GetSize(); ++i)
	{
		const CString szCase = p.s->GetLoadCaseApplyNames()[i];
		if (szCase.Find("WIND") < 0)
			continue;
		const long nJoint = szCase[0] == 'L' ? 0 : nRight;
		CLoadForceJoint* pJ = p.fem->GetJoint((WORD)nJoint)->GetLoadForce(i);
		if (pJ == nullptr)
			continue;
		// Switched through a combination of that case alone.
		p.MakeCombos({"W"});
		p.fem->GetCombo(0)->m_Member.push_back({szCase, COMBO_MEMBER_CASE, 1.0, 0});
		p.fem->GetCombo(0)->m_nApply = 0;
		p.s->SetLoadCaseApplyByCombo(p.fem->GetCombo(0));
		EXPECT_FALSE(pJ->m_bApply) << szCase.GetString();
		p.fem->GetCombo(0)->m_nApply = 1;
		p.s->SetLoadCaseApplyByCombo(p.fem->GetCombo(0));
		EXPECT_TRUE(pJ->m_bApply) << szCase.GetString();
	}
}

TEST(deck_combo, DefaultsReturnToTheCombinationsAsOpened)
{
	ComboStep p;
	const std::vector<std::string> names = p.Names();
	ASSERT_FALSE(names.empty());
	const size_t nEntries = p.fem->GetCombo(0)->m_Member.size();
	const CString szFirstEntry = nEntries > 0 ? p.fem->GetCombo(0)->m_Member[0].m_szName : CString();
	p.Click(p.s, CCalcCantileverComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	p.fem->GetCombo(0)->m_szName = "RENAMED";
	p.fem->GetCombo(0)->m_Member.clear();
	p.fem->GetCombo(0)->m_nType = COMBO_ENVE + (p.fem->GetCombo(0)->m_nType == COMBO_ENVE ? -1 : 0);
	const long nType = p.fem->GetCombo(0)->m_nType;
	p.Click(p.s, IDC_BUTTON_RECOMMEND);
	EXPECT_EQ(p.Names(), names);
	EXPECT_EQ(p.fem->GetCombo(0)->m_Member.size(), nEntries);
	if (nEntries > 0)
	{
		EXPECT_EQ(p.fem->GetCombo(0)->m_Member[0].m_szName, szFirstEntry);
	}
	EXPECT_NE(p.fem->GetCombo(0)->m_nType, nType);
	EXPECT_EQ(p.s->GetComboGrid().GetRowCount(), (int)names.size() + 1);
}

TEST(deck_combo, ValidOnlyOnTheFrameModelPath)
{
	ComboStep p;
	EXPECT_TRUE(p.s->IsValid());
	p.s->SetUsedFlag(TRUE);
	p.Bridge()->SetTendonOn(FALSE);
	EXPECT_FALSE(p.s->IsValid());
	EXPECT_FALSE(p.s->IsUsedFlag());
}

TEST(deck_combo, Screenshot)
{
	ComboStep p;
	QWidget* w = p.s->GetWindow();
	ASSERT_NE(w, nullptr);
	w->resize(940, 440);
	const QImage img = w->grab().toImage();
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(dir) + "/dib-30033.png");
	// The combination grid shows its dark grid lines and text over the light cells.
	int nDark = 0;
	for (int y = 0; y < img.height(); y += 2)
		for (int x = 0; x < img.width() / 2; x += 2)
			if (qGray(img.pixel(x, y)) < 96)
				++nDark;
	EXPECT_GT(nDark, 200);
}
}  // namespace deck_combo
