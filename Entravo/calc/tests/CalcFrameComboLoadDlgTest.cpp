// Step 30046 on the sample bridge: the four model tabs, the combination,
// load and available-load grids, the edits that go straight into the
// frame models, the guarded deletions and moves, the save question for
// empty combinations, and a solver run of an edited combination.
#include "Entravo/calc/CalcFrameComboLoadDlg.h"
#include "Entravo/calc/tests/CalcStepFixture.h"

#include "VelmoData/bridge/GlobarOption.h"

#include <Kelvo/Element.h>
#include <Kelvo/MovingLoad.h>
#include <mfcwnd/AfxMsg.h>

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace calc_step_test;

namespace
{
struct ComboStep : CalcProject
{
	CCalcFrameComboLoadDlg* s = nullptr;
	ComboStep()
	{
		Open(30046);
		s = Step<CCalcFrameComboLoadDlg>(30046);
	}
	// Picks a tab as the person does and empties its model's combinations.
	CFEMManage* EmptyTab(int nTab)
	{
		s->GetTab().SelectByUser(nTab);
		CFEMManage* pFem = s->GetCurrentModel();
		while (pFem->GetComboSize() > 0)
			pFem->RemoveCombo(0L);
		s->SetDataInit();
		return pFem;
	}
	std::vector<std::string> Column(CGridCtrl& grid, int c)
	{
		std::vector<std::string> v;
		for (int r = 1; r < grid.GetRowCount(); ++r)
			v.push_back((LPCTSTR)grid.GetTextMatrix(r, c));
		return v;
	}
	void EditComboCell(int r, int c, const char* text)
	{
		s->GetComboGrid().SetTextMatrix(r, c, text);
		s->GetComboGrid().SetFocusCell(r, c);
		s->OnComboCellEdited(nullptr, nullptr);
	}
	void AddLoadOfRow(int r)
	{
		s->GetAvailableGrid().SetFocusCell(r, 1);
		Click(s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDLOAD);
	}
	int AvailableRow(const char* name)
	{
		for (int r = 1; r < s->GetAvailableGrid().GetRowCount(); ++r)
			if (s->GetAvailableGrid().GetTextMatrix(r, 1) == name)
				return r;
		return -1;
	}
};

TEST(CalcFrameComboLoadDlg, FirstVisitBuildsTheModelsAndShowsTheLiveLoadTab)
{
	ComboStep p;
	ASSERT_NE(p.s->GetSafeHwnd(), nullptr);
	EXPECT_EQ(p.calc.GetSizeModelingFemData() > 0, true);
	EXPECT_EQ(p.s->GetTab().GetItemCount(), 4);
	EXPECT_EQ(p.s->GetTab().GetItemText(2), CString("활하중"));
	EXPECT_EQ(p.s->GetCurrentTab(), 2);
	EXPECT_EQ(p.s->GetCurrentModel(), p.calc.GetModelingFemData(3));
	// Tab 0 is the first pre-composite model on a plate-girder bridge.
	EXPECT_EQ(p.s->GetModelType(0), 0);
	EXPECT_EQ(p.s->GetModelType(1), 2);
	EXPECT_EQ(p.s->GetModelType(3), 4);
	p.data.GetOwnGlobalOption()->SetDesignBridgeType(2);
	EXPECT_EQ(p.s->GetModelType(0), 1);
	p.data.GetOwnGlobalOption()->SetDesignBridgeType(0);
	// The grid lists the live model's combinations with their kind.
	CFEMManage* pLive = p.calc.GetModelingFemData(3);
	CGridCtrl& grid = p.s->GetComboGrid();
	ASSERT_EQ(grid.GetRowCount(), pLive->GetComboSize() + 1);
	EXPECT_EQ(grid.GetTextMatrix(0, 1), CString("조합명"));
	for (long i = 0; i < pLive->GetComboSize(); ++i)
	{
		EXPECT_EQ(grid.GetTextMatrix(i + 1, 1), pLive->GetCombo(i)->m_szName);
		EXPECT_EQ(grid.GetTextMatrix(i + 1, 2), CString(pLive->GetCombo(i)->IsAdd() ? "ADD" : "ENVE"));
	}
}

TEST(CalcFrameComboLoadDlg, AModelWithoutCombinationsShowsHeadersAndRefusesTheDeletion)
{
	ComboStep p;
	p.EmptyTab(3);
	EXPECT_EQ(p.s->GetComboGrid().GetRowCount(), 1);
	EXPECT_EQ(p.s->GetLoadGrid().GetRowCount(), 1);
	AfxClearRecordedMessages();
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_DELCOMBO);
	EXPECT_EQ(p.Messages(), std::vector<std::string>{"하중조합이 존재하지 않습니다."});
	// Removing a load with nothing to remove says so.
	AfxClearRecordedMessages();
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_DELLOAD);
	EXPECT_EQ(p.Messages(), std::vector<std::string>{"제거할 하중을 선택하여 주십시요."});
}

TEST(CalcFrameComboLoadDlg, AvailableLoadsAreCasesMovingLoadsAndTheCombinationsAbove)
{
	ComboStep p;
	CFEMManage* pFem = p.EmptyTab(1);
	pFem->m_szLCName.Add("OLD MAX");
	pFem->m_szLCName.Add("OLD MIN");
	for (int i = 0; i < 3; ++i)
		p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	ASSERT_EQ(pFem->GetComboSize(), 3);
	EXPECT_EQ(p.Column(p.s->GetComboGrid(), 1), (std::vector<std::string>{"USER1", "USER2", "USER3"}));
	// A new combination: envelope, applied, live flag as made.
	EXPECT_EQ(pFem->GetCombo(0L)->m_nType, COMBO_ENVE);
	EXPECT_EQ(pFem->GetCombo(0L)->m_nApply, 1);
	EXPECT_TRUE(pFem->GetCombo(0L)->m_Member.empty());

	p.s->SelectCombo(0);
	const std::vector<std::string> first = p.Column(p.s->GetAvailableGrid(), 1);
	std::vector<std::string> cases;
	for (long i = 0; i < pFem->GetLoadCaseSize(); ++i)
		if (pFem->GetLoadCaseName(i).Find("MAX") < 0 && pFem->GetLoadCaseName(i).Find("MIN") < 0)
			cases.push_back((LPCTSTR)pFem->GetLoadCaseName(i));
	for (long i = 0; i < pFem->GetMovingLoadSize(); ++i)
		cases.push_back((LPCTSTR)pFem->GetMovingLoad(i)->m_szName);
	EXPECT_EQ(first, cases);
	p.s->SelectCombo(2);
	std::vector<std::string> third = cases;
	third.push_back("USER1");
	third.push_back("USER2");
	EXPECT_EQ(p.Column(p.s->GetAvailableGrid(), 1), third);
	for (const std::string& n : p.Column(p.s->GetAvailableGrid(), 1))
		EXPECT_TRUE(n.find("MAX") == std::string::npos && n.find("MIN") == std::string::npos) << n;

	// Only the result cases are left out by "MAX" and "MIN": a combination
	// of such a name is offered as the others are.
	pFem->GetCombo(1)->m_szName = "DB MAX";
	p.s->SelectCombo(2);
	third[third.size() - 1] = "DB MAX";
	EXPECT_EQ(p.Column(p.s->GetAvailableGrid(), 1), third);
	p.AddLoadOfRow(p.AvailableRow("DB MAX"));
	ASSERT_EQ(pFem->GetCombo(2)->m_Member.size(), 1u);
	EXPECT_EQ(std::string((LPCTSTR)pFem->GetCombo(2)->m_Member[0].m_szName), "DB MAX");
	EXPECT_EQ(pFem->GetCombo(2)->m_Member[0].m_nKind, COMBO_MEMBER_COMBO);
}

TEST(CalcFrameComboLoadDlg, GridEditsWriteNameKindDescriptionAndRefuseATakenName)
{
	ComboStep p;
	CFEMManage* pFem = p.EmptyTab(1);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	struct Kind
	{
		const char* text;
		long nType;
	};
	for (const Kind& k : {Kind{"ADD", COMBO_ADD}, Kind{"add", COMBO_ENVE}, Kind{"ENVE", COMBO_ENVE}, Kind{"ADD ", COMBO_ENVE}})
	{
		p.EditComboCell(1, 2, k.text);
		EXPECT_EQ(pFem->GetCombo(0L)->m_nType, k.nType) << k.text;
	}
	p.EditComboCell(2, 3, "사하중 합");
	EXPECT_EQ(pFem->GetCombo(1L)->m_szDescription, CString("사하중 합"));
	p.s->GetComboGrid().SetCheck(2, 4, FALSE);
	p.s->OnComboCellEdited(nullptr, nullptr);
	EXPECT_EQ(pFem->GetCombo(1L)->m_nApply, 0);
	p.EditComboCell(2, 1, "DEAD");
	EXPECT_EQ(pFem->GetCombo(1L)->m_szName, CString("DEAD"));
	// The name of another combination is refused and the cell reset.
	AfxClearRecordedMessages();
	p.EditComboCell(2, 1, "USER1");
	EXPECT_EQ(pFem->GetCombo(1L)->m_szName, CString("DEAD"));
	EXPECT_EQ(p.s->GetComboGrid().GetTextMatrix(2, 1), CString("DEAD"));
	ASSERT_EQ(p.Messages().size(), 1u);
	EXPECT_NE(p.Messages()[0].find("USER1"), std::string::npos);
}

TEST(CalcFrameComboLoadDlg, RenamingACombinationRenamesItInTheCombinationsThatUseIt)
{
	ComboStep p;
	CFEMManage* pFem = p.EmptyTab(1);
	for (int i = 0; i < 3; ++i)
		p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	// USER2 and USER3 both use USER1; USER3 also uses USER2.
	for (long nUser : {1L, 2L})
	{
		p.s->SelectCombo(nUser);
		p.AddLoadOfRow(p.AvailableRow("USER1"));
	}
	p.AddLoadOfRow(p.AvailableRow("USER2"));
	ASSERT_EQ(pFem->GetCombo(2L)->m_Member.size(), 2u);
	p.EditComboCell(1, 1, "DEAD");
	EXPECT_EQ(pFem->GetCombo(0L)->m_szName, CString("DEAD"));
	// The references by name follow, so no combination loses its load.
	ASSERT_EQ(pFem->GetCombo(1L)->m_Member.size(), 1u);
	EXPECT_EQ(pFem->GetCombo(1L)->m_Member[0].m_szName, CString("DEAD"));
	EXPECT_EQ(pFem->GetCombo(2L)->m_Member[0].m_szName, CString("DEAD"));
	EXPECT_EQ(pFem->GetCombo(2L)->m_Member[1].m_szName, CString("USER2"));
	// And the combination can still not be deleted while they use it.
	p.s->SelectCombo(0);
	AfxClearRecordedMessages();
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_DELCOMBO);
	EXPECT_EQ(pFem->GetComboSize(), 3);
	ASSERT_EQ(p.Messages().size(), 1u);
}

TEST(CalcFrameComboLoadDlg, LoadsTakeTheirKindFromTheirSourceAndTheLiveFlagFromTheTab)
{
	ComboStep p;
	CFEMManage* pFem = p.EmptyTab(1);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	p.s->SelectCombo(1);
	const CString szCase = pFem->GetLoadCaseName(0);
	p.AddLoadOfRow(p.AvailableRow(szCase));
	p.AddLoadOfRow(p.AvailableRow("USER1"));
	CCombo* pCombo = pFem->GetCombo(1L);
	ASSERT_EQ(pCombo->m_Member.size(), 2u);
	EXPECT_EQ(pCombo->m_Member[0].m_nKind, COMBO_MEMBER_CASE);
	EXPECT_EQ(pCombo->m_Member[1].m_nKind, COMBO_MEMBER_COMBO);
	EXPECT_EQ(pCombo->m_Member[0].m_nFlag, 1);
	EXPECT_EQ(pCombo->m_nLive, 0);
	EXPECT_EQ(p.s->GetLoadGrid().GetTextMatrix(1, 2), CString("1.000"));
	// The factor edit goes to the load of the focused row.
	p.s->GetLoadGrid().SetTextMatrix(2, 2, "1.5");
	p.s->GetLoadGrid().SetFocusCell(2, 2);
	p.s->OnFactorEdited(nullptr, nullptr);
	EXPECT_DOUBLE_EQ(pCombo->m_Member[1].m_dFactor, 1.5);
	// A factor that is no number is refused and the stored one shown again;
	// a negative factor is a factor all the same.
	for (const char* bad : {"abc", "", "1.5x"})
	{
		AfxClearRecordedMessages();
		p.s->GetLoadGrid().SetTextMatrix(2, 2, bad);
		p.s->OnFactorEdited(nullptr, nullptr);
		EXPECT_EQ(p.Messages(), std::vector<std::string>{"가중치는 숫자로 입력하십시오."}) << bad;
		EXPECT_DOUBLE_EQ(pCombo->m_Member[1].m_dFactor, 1.5) << bad;
		EXPECT_EQ(p.s->GetLoadGrid().GetTextMatrix(2, 2), CString("1.500")) << bad;
	}
	p.s->GetLoadGrid().SetTextMatrix(2, 2, "-1.0");
	p.s->OnFactorEdited(nullptr, nullptr);
	EXPECT_DOUBLE_EQ(pCombo->m_Member[1].m_dFactor, -1.0);
	p.s->GetLoadGrid().SetTextMatrix(2, 2, "1.5");
	p.s->OnFactorEdited(nullptr, nullptr);
	// USER2 uses USER1: USER1 cannot be deleted, USER2 cannot move up.
	p.s->SelectCombo(0);
	AfxClearRecordedMessages();
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_DELCOMBO);
	EXPECT_EQ(p.Messages(), std::vector<std::string>{
	                            "USER2, \nUSER1는 위의 하중조합에서 사용중입니다. 먼저 위의 조합에서 제거해야 합니다."});
	EXPECT_EQ(pFem->GetComboSize(), 2);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_DOWN);
	EXPECT_EQ(pFem->GetCombo(0L)->m_szName, CString("USER1"));
	p.s->SelectCombo(1);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_UP);
	EXPECT_EQ(pFem->GetCombo(1L)->m_szName, CString("USER2"));
	// Removing the first load takes its kind entry with it.
	p.s->GetLoadGrid().SetFocusCell(1, 1);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_DELLOAD);
	ASSERT_EQ(pCombo->m_Member.size(), 1u);
	EXPECT_EQ(pCombo->m_Member[0].m_szName, CString("USER1"));

	// On the live-load tab the combination is marked live and its loads carry no kind entry.
	CFEMManage* pLive = p.EmptyTab(2);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	pLive->GetCombo(0L)->m_nLive = 0;
	p.AddLoadOfRow(1);
	EXPECT_EQ(pLive->GetCombo(0L)->m_nLive, 1);
	EXPECT_EQ(pLive->GetCombo(0L)->m_Member[0].m_nFlag, 0);
}

TEST(CalcFrameComboLoadDlg, DeletionAndMovesActOnTheSelectedRowAndNewNamesStayUnique)
{
	ComboStep p;
	CFEMManage* pFem = p.EmptyTab(1);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	p.s->SelectCombo(0);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_DELCOMBO);
	EXPECT_EQ(p.Column(p.s->GetComboGrid(), 1), std::vector<std::string>{"USER2"});
	EXPECT_EQ(p.s->GetSelected(), 0);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	EXPECT_EQ(p.Column(p.s->GetComboGrid(), 1), (std::vector<std::string>{"USER2", "USER3"}));
	// Two combinations of one name: the second row's operations act on the second.
	pFem->GetCombo(1L)->m_szName = "USER2";
	p.s->SetDataInit();
	p.s->SelectCombo(1);
	p.AddLoadOfRow(1);
	EXPECT_TRUE(pFem->GetCombo(0L)->m_Member.empty());
	EXPECT_EQ(pFem->GetCombo(1L)->m_Member.size(), 1u);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_UP);
	EXPECT_EQ(pFem->GetCombo(0L)->m_Member.size(), 1u);
	EXPECT_EQ(p.s->GetSelected(), 0);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_UP);  // the first stays
	EXPECT_EQ(pFem->GetCombo(0L)->m_Member.size(), 1u);
	p.s->SelectCombo(1);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_DELCOMBO);
	ASSERT_EQ(pFem->GetComboSize(), 1);
	EXPECT_EQ(pFem->GetCombo(0L)->m_Member.size(), 1u);
	EXPECT_EQ(p.s->GetSelected(), 0);
}

TEST(CalcFrameComboLoadDlg, SaveAsksOncePerEmptyCombinationAndRemovesOnlyTheAccepted)
{
	ComboStep p;
	CFEMManage* pFem = p.EmptyTab(1);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	std::vector<std::string> asked;
	AfxSetMessageBoxHandler([&](const CString& text, const CString& caption, UINT nType) {
		EXPECT_EQ(caption, CString("삭제 확인"));
		EXPECT_EQ(nType & MB_OKCANCEL, (UINT)MB_OKCANCEL);
		asked.push_back((LPCTSTR)text);
		return asked.size() == 1 ? IDCANCEL : IDOK;
	});
	p.s->SetDataSave();
	AfxSetMessageBoxHandler(nullptr);
	// Every empty combination of the other tabs was offered as well; the
	// first asked was declined and the second accepted.
	ASSERT_GE(asked.size(), 2u);
	EXPECT_EQ(asked[0], "Load Combination - USER1 \n 포함된 하중이 없습니다. 삭제하시겠습니까? ");
	EXPECT_EQ(asked[1], "Load Combination - USER2 \n 포함된 하중이 없습니다. 삭제하시겠습니까? ");
	ASSERT_EQ(pFem->GetComboSize(), 1);
	EXPECT_EQ(pFem->GetCombo(0L)->m_szName, CString("USER1"));
}

TEST(CalcFrameComboLoadDlg, SaveKeepsAnEmptyCombinationThatAnotherTakesAndTheModelStillSolves)
{
	ComboStep p;
	CFEMManage* pFem = p.EmptyTab(1);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);  // USER1, left empty
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);  // USER2 takes USER1 and a case
	p.s->SelectCombo(1);
	p.AddLoadOfRow(p.AvailableRow(pFem->GetLoadCaseName(0)));
	p.AddLoadOfRow(p.AvailableRow("USER1"));
	ASSERT_EQ(pFem->GetCombo(1L)->m_Member.size(), 2u);
	std::vector<std::string> asked;
	AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
		asked.push_back((LPCTSTR)text);
		return IDOK;
	});
	p.s->SetDataSave();
	AfxSetMessageBoxHandler(nullptr);
	EXPECT_EQ(std::count(asked.begin(), asked.end(),
	                     "Load Combination - USER1 \n 포함된 하중이 없습니다. 삭제하시겠습니까? "),
	          0);
	ASSERT_EQ(pFem->GetComboSize(), 2);
	EXPECT_EQ(pFem->GetCombo(0L)->m_szName, CString("USER1"));
	EXPECT_EQ(pFem->GetCombo(1L)->m_Member.size(), 2u);
	CFEMAnalysis run(nullptr, pFem);
	EXPECT_TRUE(run.RunFemAnalysisOnASolver()) << run.GetErrorText().GetString();
}

TEST(CalcFrameComboLoadDlg, ARunSolvesTheEditedCombination)
{
	ComboStep p;
	CFEMManage* pFem = p.EmptyTab(1);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	const CString szCase = pFem->GetLoadCaseName(0);
	p.AddLoadOfRow(p.AvailableRow(szCase));
	p.EditComboCell(1, 2, "ADD");
	p.s->GetLoadGrid().SetTextMatrix(1, 2, "2.0");
	p.s->GetLoadGrid().SetFocusCell(1, 2);
	p.s->OnFactorEdited(nullptr, nullptr);

	CFEMAnalysis run(nullptr, pFem);
	ASSERT_TRUE(run.RunFemAnalysisOnASolver()) << run.GetErrorText().GetString();
	const long nCase = pFem->GetLoadCaseIndex(szCase);
	const long nMax = pFem->GetLoadCaseIndex("USER1 MAX");
	const long nMin = pFem->GetLoadCaseIndex("USER1 MIN");
	ASSERT_GE(nCase, 0);
	ASSERT_GE(nMax, 0);
	ASSERT_GE(nMin, 0);
	double dLargest = 0.0, dDiff = 0.0;
	for (long e = 0; e < pFem->GetElementSize(); ++e)
	{
		CElement* pE = pFem->GetElement((WORD)e);
		const CResultForce* c = pE->GetResultForce(nCase);
		ASSERT_NE(c, nullptr);
		for (long set : {nMax, nMin})
		{
			const CResultForce* r = pE->GetResultForce(set);
			ASSERT_NE(r, nullptr);
			for (int pt = 0; pt < c->GetPointSize(); ++pt)
				for (int k = 0; k < CResultForce::kForce; ++k)
				{
					dLargest = std::max(dLargest, std::fabs(2.0 * c->GetForce(pt, k)));
					dDiff = std::max(dDiff, std::fabs(r->GetForce(pt, k) - 2.0 * c->GetForce(pt, k)));
				}
		}
	}
	EXPECT_GT(dLargest, 0.0);
	EXPECT_LE(dDiff, 1e-9 * dLargest);
}
}

namespace
{
int CountComboShotColour(const QImage& img, QRgb rgb)
{
	int n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			n += (img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
	return n;
}

TEST(CalcFrameComboLoadDlg, DefaultsButtonRebuildsTheModelsAndDropsResults)
{
	ComboStep p;
	p.Solve();
	CFEMManage* pFem = p.EmptyTab(1);
	p.Click(p.s, CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO);
	ASSERT_GT(p.calc.GetSizeModelingResult(), 0);
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDCANCEL; });
	p.Click(p.s, IDC_BUTTON_RECOMMEND);
	AfxSetMessageBoxHandler(nullptr);
	EXPECT_EQ(p.calc.GetSizeModelingResult(), 0);
	EXPECT_EQ(p.data.GetCalcData()->GetFrameResultFlag(0), 0);
	EXPECT_EQ(p.data.GetCalcData()->GetFrameResultFlag(1), 0);
	pFem = p.s->GetCurrentModel();
	for (long i = 0; i < pFem->GetComboSize(); ++i)
		EXPECT_NE(pFem->GetCombo(i)->m_szName, CString("USER1"));
}

TEST(CalcFrameComboLoadDlg, TheStepShowsItsTabsGridsAndButtons)
{
	ComboStep p;
	QWidget* w = p.s->GetSafeHwnd();
	ASSERT_NE(w, nullptr);
	w->resize(w->sizeHint().expandedTo(QSize(1000, 480)));
	w->show();
	const QImage shot = w->grab().toImage();
	ASSERT_FALSE(shot.isNull());
	// The three grids' cells in their background colour.
	EXPECT_GT(CountComboShotColour(shot, qRgb(225, 250, 250)), 2000);
	for (UINT id : {(UINT)CCalcFrameComboLoadDlg::IDC_TAB, (UINT)CCalcFrameComboLoadDlg::IDC_GRID_COMBO,
	                (UINT)CCalcFrameComboLoadDlg::IDC_GRID_LOAD, (UINT)CCalcFrameComboLoadDlg::IDC_GRID_AVAILABLE,
	                (UINT)CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO, (UINT)CCalcFrameComboLoadDlg::IDC_BUTTON_DELCOMBO,
	                (UINT)CCalcFrameComboLoadDlg::IDC_BUTTON_ADDLOAD, (UINT)CCalcFrameComboLoadDlg::IDC_BUTTON_DELLOAD,
	                50001u, 50002u, 50003u})
	{
		QWidget* c = p.s->GetDlgItem((int)id)->GetSafeHwnd();
		EXPECT_TRUE(c->isVisible()) << id;
		EXPECT_TRUE(w->rect().contains(c->geometry())) << id;
	}
	// The Korean tab and heading texts draw ink (no empty boxes of a missing font).
	QWidget* tab = p.s->GetDlgItem(CCalcFrameComboLoadDlg::IDC_TAB)->GetSafeHwnd();
	const QImage t = tab->grab().toImage();
	int nInk = 0;
	for (int y = 0; y < t.height(); ++y)
		for (int x = 0; x < t.width(); ++x)
			nInk += qGray(t.pixel(x, y)) < 100;
	EXPECT_GT(nInk, 4 * 20);
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString(dir) + "/combination-step.png");
}
}
