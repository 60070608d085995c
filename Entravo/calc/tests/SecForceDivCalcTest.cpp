// Step 30042: the load-case tabs of each group, the load grid of the chosen
// case, and edits that change the model and solve it again at once.
#include "Entravo/calc/CalcSecForceDivCalc.h"
#include "Entravo/calc/tests/CalcStepFixture.h"

#include <Kelvo/Element.h>
#include <Kelvo/Joint.h>

using namespace calc_step_test;

namespace
{
double DivCalcReactionZ(CFEMManage* pFEM, long nCase)
{
	double d = 0.0;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
		if (const CResultForce* r = pFEM->GetJoint((WORD)j)->GetResultForce(nCase))
			d += r->m_vForce.z;
	return d;
}

struct DivCalcStep : CalcProject
{
	DivCalcStep()
	{
		std.GetDlgOfMenuID(30042)->SetView(nullptr, &dom);
		Open(30042);
		s = Step<CCalcSecForceDivCalc>(30042);
	}
	void Edit(int row, int col, const char* text)
	{
		s->GetGrid().SetTextMatrix(row, col, text);
		s->GetGrid().SetFocusCell(row, col);
		s->OnCellChangedData(nullptr, nullptr);
	}
	CCalcSecForceDivCalc* s = nullptr;
};
}

TEST(CalcSecForceDivCalc, CaseNamesMakeTabsOfTheirGroup)
{
	const struct
	{
		const char* name;
		int group;
		int tabs;
	} cases[] = {{"BEFORE", 0, 1},  {"BEFORE_BEF_TU", 0, 2}, {"BEFORE", 2, 0},   {"WALK", 1, 1},   {"WALK_PAVE", 1, 2},
	             {"PAVE_GUARD", 1, 1}, {"DBL-1", 2, 1},       {"DLR-2", 2, 1},    {"PREDEAD", 2, 0}, {"TANK-1", 2, 1},
	             {"DB_TANK", 2, 2},  {"XDB", 2, 0},            {"PEOPLE-1", 2, 1}};
	for (const auto& c : cases)
		EXPECT_EQ(CCalcSecForceDivCalc::TabCountOfCase(c.name, c.group), c.tabs) << c.name << " " << c.group;
}

TEST(CalcSecForceDivCalc, GridListsTheCaseLoadsAndAnEditIsSolvedAtOnce)
{
	DivCalcStep p;
	CCalcSecForceDivCalc* s = p.s;
	CFEMManage* pFEM = s->SelectedModel();
	ASSERT_NE(pFEM, nullptr);
	ASSERT_GT(s->GetTab().GetItemCount(), 0);
	EXPECT_EQ(s->GetTab().GetItemText(0), CString("BEFORE"));
	CGridCtrl& g = s->GetGrid();
	EXPECT_EQ(g.GetTextMatrix(0, 0), CString("하중명\n"));
	EXPECT_EQ(g.GetTextMatrix(1, 4), CString("Uz"));
	EXPECT_EQ(g.GetTextMatrix(0, 9), CString("하중크기②"));

	// Live loads: the DB lanes are concentrated loads named by their case.
	s->SelectGroup(2);
	int nTab = -1;
	for (int i = 0; i < s->GetTab().GetItemCount(); ++i)
		if (s->GetTab().GetItemText(i).Left(2) == "DB")
		{
			nTab = i;
			break;
		}
	ASSERT_GE(nTab, 0);
	s->SelectTab(nTab);
	const CString szCase = s->GetTab().GetItemText(nTab);
	ASSERT_GT(g.GetRowCount(), 2);
	EXPECT_EQ(g.GetTextMatrix(2, 0), szCase);
	EXPECT_EQ(g.GetTextMatrix(2, 1), CString("집중하중"));
	EXPECT_EQ(g.GetTextMatrix(2, 7), CString("-"));

	// Changing Uz by -2 kN changes the sum of the support forces by +2 kN.
	const long nCase = pFEM->GetLoadCaseIndex(szCase);
	const double r0 = DivCalcReactionZ(pFEM, nCase);
	const double uz = g.GetTextMatrixDouble(2, 4);
	CString t;
	t.Format("%.4f", uz - 2.0);
	p.Edit(2, 4, t);
	EXPECT_TRUE(p.Messages().empty());
	const double r1 = DivCalcReactionZ(pFEM, nCase);
	EXPECT_NEAR(r1 - r0, 2.0, 1e-9 * std::max(1.0, std::fabs(r1)));

	// Text that is no number is refused and the cell shows the model again.
	p.Edit(2, 4, "abc");
	EXPECT_EQ(p.Messages().size(), 1u);
	EXPECT_EQ(g.GetTextMatrix(2, 4), t);

	// Element 99 means the last element; below 1 is refused.
	const int nRows = g.GetRowCount();
	p.Edit(2, 2, "99");
	CString last;
	last.Format("%d", (int)pFEM->GetElementSize());
	EXPECT_EQ(g.GetRowCount(), nRows);
	EXPECT_EQ(g.GetTextMatrix(nRows - 1, 2), last);
	AfxClearRecordedMessages();
	p.Edit(2, 2, "0");
	EXPECT_EQ(p.Messages().size(), 1u);
	EXPECT_EQ(g.GetRowCount(), nRows);

	// Delete takes the focused row's load; add appends one of the same kind.
	g.SetFocusCell(2, 3);
	p.Click(s, CCalcSecForceDivCalc::IDC_BUTTON_DELETE);
	EXPECT_EQ(g.GetRowCount(), nRows - 1);
	g.SetFocusCell(2, 3);
	p.Click(s, CCalcSecForceDivCalc::IDC_BUTTON_ADD);
	EXPECT_EQ(g.GetRowCount(), nRows);
}
