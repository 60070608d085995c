// Step 30032 on the strands-on variant's deck model: the tabs of each load
// type, the end-joint loads of wind cases, moving a load to another element,
// the apply switch of a tab with its combination, adding and deleting, and
// the step without a model.
#include "Entravo/deckdesign/CalcCantileverModelingDlg.h"
#include "Entravo/deckdesign/tests/DeckConsiderationFixture.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"

#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Kelvo/LoadForce.h>
#include <Kelvo/MovingLoad.h>

#include <algorithm>
#include <vector>

namespace deck_setup
{
namespace dr = deck_record;

struct ModelStep : DeckProject
{
	CCalcCantileverModelingDlg* s = nullptr;
	explicit ModelStep(bool bStrands = true) : DeckProject(bStrands)
	{
		// Noise walls on both sides give the wind cases, the curve the
		// centrifugal ones.
		dr::NoiseWall(Calc(), 0) = dr::NoiseWall(Calc(), 1) = 1;
		dr::Radius(Calc(), 0) = dr::Radius(Calc(), 1) = dr::Radius(Calc(), 2) = 400.0;
	}
	void OpenModel()
	{
		Open(30032);
		s = Step<CCalcCantileverModelingDlg>(30032);
		ASSERT_NE(s, nullptr);
		ASSERT_NE(s->GetSafeHwnd(), nullptr);
	}
	CFEMManage* Model() { return s->GetModel(); }
	CGridCtrl& Grid() { return s->GetGrid(); }
	int FindRow(const char* pszKind)
	{
		for (int r = 2; r < Grid().GetRowCount(); ++r)
			if (Grid().GetTextMatrix(r, 1) == pszKind)
				return r;
		return -1;
	}
	void SelectTabText(const char* pszTab)
	{
		for (int t = 0; t < s->GetTab().GetItemCount(); ++t)
			if (s->GetTab().GetItemText(t) == pszTab)
			{
				if (s->GetTab().GetCurSel() == t)
					s->OnSelchangeTab(0, 0);
				else
					s->GetTab().SelectByUser(t);
				return;
			}
		ADD_FAILURE() << "no tab " << pszTab;
	}
	std::vector<std::string> Tabs()
	{
		std::vector<std::string> v;
		for (int t = 0; t < s->GetTab().GetItemCount(); ++t)
			v.push_back((LPCTSTR)s->GetTab().GetItemText(t));
		return v;
	}
};

TEST(DeckModeling, ValidOnlyOnTheFrameModelPath)
{
	ModelStep off(false);
	auto* s = off.Step<CCalcCantileverModelingDlg>(30032);
	s->SetUsedFlag(TRUE);
	EXPECT_FALSE(s->IsValid());
	EXPECT_FALSE(s->IsUsedFlag());
	// Next from the dead loads passes the step on a reinforced deck and
	// reaches it on a prestressed one.
	off.Open(30031);
	off.std.GetDlgOfMenuID(30031)->OnButtonNext();
	EXPECT_NE(off.frame.m_pShown, off.std.GetDlgOfMenuID(30032));
	ModelStep on(true);
	on.Open(30031);
	on.std.GetDlgOfMenuID(30031)->OnButtonNext();
	EXPECT_EQ(on.frame.m_pShown, on.std.GetDlgOfMenuID(30032));
}

// The steps Next walks through from the dead loads up to the crack text:
// the frame-model steps on a prestressed deck, the rebar check on a
// reinforced one, never both.
std::vector<UINT> WalkFromDeadLoads(ModelStep& p)
{
	std::vector<UINT> walked;
	p.Open(30031);
	for (int n = 0; n < 12; ++n)
	{
		CGeneralBaseDlg* pShown = p.frame.m_pShown;
		UINT nShown = 0;
		for (UINT id = 30031; id <= 30040 && !nShown; ++id)
			if (p.std.GetDlgOfMenuID(id) == pShown)
				nShown = id;
		if (nShown == 0 || nShown == 30040)
			break;
		pShown->OnButtonNext();
		if (p.frame.m_pShown == pShown)
			break;
		for (UINT id = 30032; id <= 30040; ++id)
			if (p.std.GetDlgOfMenuID(id) == p.frame.m_pShown)
				walked.push_back(id);
	}
	return walked;
}

TEST(DeckModeling, NextWalksTheStepsOfTheDeckPathOnly)
{
	auto has = [](const std::vector<UINT>& v, UINT id) { return std::find(v.begin(), v.end(), id) != v.end(); };
	ModelStep on(true);
	const std::vector<UINT> prestressed = WalkFromDeadLoads(on);
	for (UINT id : {30032u, 30033u, 30034u})
		EXPECT_TRUE(has(prestressed, id)) << id;
	EXPECT_FALSE(has(prestressed, 30038u));
	ModelStep off(false);
	const std::vector<UINT> reinforced = WalkFromDeadLoads(off);
	for (UINT id : {30032u, 30033u, 30034u})
		EXPECT_FALSE(has(reinforced, id)) << id;
	EXPECT_TRUE(has(reinforced, 30038u));
}

TEST(DeckModeling, TabsByLoadType)
{
	ModelStep p;
	p.OpenModel();
	ASSERT_NE(p.Model(), nullptr);
	EXPECT_EQ(p.Tabs(), std::vector<std::string>{"WEIGHT"});
	CString sCaption;
	p.s->GetApplyCheck().GetWindowText(sCaption);
	EXPECT_EQ(sCaption, CString("WEIGHT 적용"));
	EXPECT_GT(p.Grid().GetRowCount(), 2);
	EXPECT_EQ(p.Grid().GetTextMatrix(1, 4), CString("Uz"));
	EXPECT_EQ(p.Grid().GetTextMatrix(2, 1), CString("분포하중"));
	p.s->SelectLoadType(4);
	const std::vector<std::string> cf = p.Tabs();
	ASSERT_FALSE(cf.empty());
	EXPECT_NE(std::find(cf.begin(), cf.end(), "LCF-1"), cf.end());
	for (const std::string& t : cf)
		EXPECT_NE(t.rfind("CF", 0), 0u) << t;
	// The box shows the first tab's text directly followed by "적용".
	p.s->GetApplyCheck().GetWindowText(sCaption);
	EXPECT_EQ(sCaption, CString(cf[0].c_str()) + "적용");
	p.s->SelectLoadType(3);
	EXPECT_EQ(p.Grid().GetTextMatrix(0, 2), CString("절점명\n"));
	EXPECT_EQ(p.Grid().GetTextMatrix(1, 3), CString("거리"));
}

TEST(DeckModeling, WindTabsShowTheirEndJoint)
{
	ModelStep p;
	p.OpenModel();
	p.s->SelectLoadType(3);
	const long nOnDeck = p.std.GetLoadApplyMemberCount(p.Model());
	const struct
	{
		const char* tab;
		CString joint;
	} cases[] = {{"LLWIND", "1"}, {"RRWIND", CString(std::to_string(nOnDeck + 1).c_str())}};
	for (const auto& k : cases)
	{
		p.SelectTabText(k.tab);
		const int r = p.FindRow("집중하중");
		ASSERT_GE(r, 2) << k.tab;
		EXPECT_EQ(p.Grid().GetTextMatrix(r, 0), CString(k.tab));
		EXPECT_EQ(p.Grid().GetTextMatrix(r, 2), k.joint) << k.tab;
		EXPECT_EQ(p.Grid().GetTextMatrix(r, 3), CString("-"));
	}
}

TEST(DeckModeling, TypedElementMovesTheLoad)
{
	ModelStep p;
	p.OpenModel();
	CFEMManage* pFEM = p.Model();
	const long nCase = p.std.GetLoadCase(pFEM, "WEIGHT");
	ASSERT_GE(nCase, 0);
	const long nLast = pFEM->GetElementSize() - 1;
	const int r = 2;
	const long e = std::atoi(p.Grid().GetTextMatrix(r, 2)) - 1;
	ASSERT_NE(e, nLast);
	CLoadForce* pFrom = pFEM->GetElement((WORD)e)->GetLoadForce(nCase);
	CLoadForce* pTo = pFEM->GetElement((WORD)nLast)->GetLoadForce(nCase);
	const int nFrom = pFrom->GetTrapForceSize(), nTo = pTo->GetTrapForceSize();
	const CLoadForceTrap* pMoved = pFrom->GetTrapForce(0);
	// Below 1: refused, nothing moves.
	p.s->OnCellChangedRow(r);
	p.Grid().SetTextMatrix(r, 2, "0");
	p.s->OnCellChangedData(r, 2);
	EXPECT_EQ(p.Grid().GetTextMatrix(r, 2), CString(std::to_string(e + 1).c_str()));
	EXPECT_EQ(pFrom->GetTrapForceSize(), nFrom);
	// 99: the last element, the count shown; the same load object moves.
	p.s->OnCellChangedRow(r);
	p.Grid().SetTextMatrix(r, 2, "99");
	p.s->OnCellChangedData(r, 2);
	EXPECT_EQ(pFrom->GetTrapForceSize(), nFrom - 1);
	ASSERT_EQ(pTo->GetTrapForceSize(), nTo + 1);
	EXPECT_EQ(pTo->GetTrapForce(nTo), pMoved);
	EXPECT_TRUE(pTo->IsFlag(4));
	bool bShown = false;
	for (int k = 2; k < p.Grid().GetRowCount(); ++k)
		bShown |= p.Grid().GetTextMatrix(k, 2) == CString(std::to_string(nLast + 1).c_str());
	EXPECT_TRUE(bShown);
}

// A row that matches no stored load moves nothing, and the element typed
// in gets no load record of its own for it either.
TEST(DeckModeling, ARowMatchingNoLoadLeavesTheTypedElementAsItWas)
{
	ModelStep p;
	p.OpenModel();
	CFEMManage* pFEM = p.Model();
	const long nCase = p.std.GetLoadCase(pFEM, "WEIGHT");
	ASSERT_GE(nCase, 0);
	const int r = 2;
	const long e = std::atoi(p.Grid().GetTextMatrix(r, 2)) - 1;
	const long nTarget = e == 0 ? 1 : 0;
	// A target whose load records end before the case (a case added after it).
	CElement* pTo = pFEM->GetElement((WORD)nTarget);
	pTo->MakeLoadForce((int)nCase);
	ASSERT_EQ(pTo->GetLoadForce(nCase), nullptr);
	CLoadForce* pFrom = pFEM->GetElement((WORD)e)->GetLoadForce(nCase);
	const int nFrom = pFrom->GetTrapForceSize();
	p.s->OnCellChangedRow(r);
	p.Grid().SetTextMatrix(r, 4, "12345");
	p.Grid().SetTextMatrix(r, 2, CString(std::to_string(nTarget + 1).c_str()));
	p.s->OnCellChangedData(r, 2);
	EXPECT_EQ(pFrom->GetTrapForceSize(), nFrom);
	EXPECT_EQ(pTo->GetLoadForceSize(), (int)nCase);
	EXPECT_EQ(pTo->GetLoadForce(nCase), nullptr);
}

// An element typed into a row that moves nothing (no row took the focus
// since the grid was built, or the row matches no stored load) leaves the
// cell showing the element the load is on, not the number typed.
TEST(DeckModeling, AnElementThatMovesNothingShowsTheLoadsElementAgain)
{
	ModelStep p;
	p.OpenModel();
	CFEMManage* pFEM = p.Model();
	const long nCase = p.std.GetLoadCase(pFEM, "WEIGHT");
	ASSERT_GE(nCase, 0);
	const int r = 2;
	const CString sShown = p.Grid().GetTextMatrix(r, 2);
	const long e = std::atoi(sShown) - 1;
	const long nTarget = e == 0 ? 1 : 0;
	CString sTarget;
	sTarget.Format("%d", (int)(nTarget + 1));
	CLoadForce* pFrom = pFEM->GetElement((WORD)e)->GetLoadForce(nCase);
	ASSERT_NE(pFrom, nullptr);
	const int nFrom = pFrom->GetTrapForceSize();
	struct Case
	{
		const char* what;
		bool bFocus;     // the row took the focus first
		bool bMismatch;  // the row's values no longer match its load
	};
	for (const Case& c : {Case{"no focused row", false, false}, Case{"no matching load", true, true}})
	{
		p.s->SetDataInit();
		if (c.bFocus)
			p.s->OnCellChangedRow(r);
		if (c.bMismatch)
			p.Grid().SetTextMatrix(r, 4, "12345");
		p.Grid().SetTextMatrix(r, 2, sTarget);
		p.s->OnCellChangedData(r, 2);
		EXPECT_EQ(pFrom->GetTrapForceSize(), nFrom) << c.what;
		EXPECT_EQ(p.Grid().GetTextMatrix(r, 2), sShown) << c.what;
	}
}

// A load value typed as no number keeps the load as it was and says so; a
// number is taken.
TEST(DeckModeling, ALoadValueThatIsNoNumberKeepsTheLoadAndSaysSo)
{
	ModelStep p;
	p.OpenModel();
	CFEMManage* pFEM = p.Model();
	const long nCase = p.std.GetLoadCase(pFEM, "WEIGHT");
	ASSERT_GE(nCase, 0);
	const int r = 2;
	ASSERT_EQ(p.Grid().GetTextMatrix(r, 1), CString("분포하중"));
	const long e = std::atoi(p.Grid().GetTextMatrix(r, 2)) - 1;
	const CLoadForceTrap* pLoad = pFEM->GetElement((WORD)e)->GetLoadForce(nCase)->GetTrapForce(0);
	const double dUz = pLoad->m_vForceStt.z, dRatio = pLoad->m_dDistStt;
	ASSERT_NE(dUz, 0.0);
	for (const auto& [nCol, szText] : std::vector<std::pair<int, const char*>>{{4, "abc"}, {4, "1O.5"}, {3, ""}})
	{
		AfxClearRecordedMessages();
		p.Grid().SetTextMatrix(r, nCol, szText);
		p.s->OnCellChangedData(r, nCol);
		EXPECT_DOUBLE_EQ(pLoad->m_vForceStt.z, dUz) << szText;
		EXPECT_DOUBLE_EQ(pLoad->m_dDistStt, dRatio) << szText;
		EXPECT_EQ(DeckProject::Messages(), std::vector<std::string>{"하중값은 숫자로 입력하세요."}) << szText;
		EXPECT_NEAR(std::atof(p.Grid().GetTextMatrix(r, nCol)), nCol == 4 ? dUz : dRatio, 5e-5) << "shown again";
	}
	AfxClearRecordedMessages();
	p.Grid().SetTextMatrix(r, 4, "-2.5");
	p.s->OnCellChangedData(r, 4);
	EXPECT_DOUBLE_EQ(pLoad->m_vForceStt.z, -2.5);
	EXPECT_TRUE(DeckProject::Messages().empty());
}

// Moving the focus to another row redraws the preview once the step is open.
TEST(DeckModeling, AFocusedRowRedrawsThePreview)
{
	ModelStep p;
	p.OpenModel();
	ASSERT_FALSE(p.s->IsInitDialog());
	p.dom.ClearEtt(TRUE, FALSE);
	ASSERT_EQ(p.dom.GetEttCount(), 0);
	p.s->OnCellChangedRow(2);
	EXPECT_GT(p.dom.GetEttCount(), 0);
}

// The add and delete buttons follow the bottom edge only: a wider step
// leaves them where they were across.
TEST(DeckModeling, LoadButtonsFollowTheBottomEdge)
{
	ModelStep p;
	p.OpenModel();
	QWidget* w = p.s->GetSafeHwnd();
	auto ctl = [&](UINT id) {
		for (QWidget* c : w->findChildren<QWidget*>())
			if (c->property("dlgCtrlId").toInt() == (int)id)
				return c;
		return (QWidget*)nullptr;
	};
	const UINT ids[] = {CCalcCantileverModelingDlg::IDC_BUTTON_ADDLOAD, CCalcCantileverModelingDlg::IDC_BUTTON_DELLOAD};
	// Laid out for the size it has now, as in the input pane.
	p.s->m_bResizeActive = TRUE;
	p.s->UpdateLayout();
	std::vector<QRect> before;
	for (UINT id : ids)
	{
		ASSERT_NE(ctl(id), nullptr) << id;
		before.push_back(ctl(id)->geometry());
	}
	w->resize(w->width() + 200, w->height() + 100);
	p.s->UpdateLayout();
	for (size_t i = 0; i < 2; ++i)
	{
		const QRect now = ctl(ids[i])->geometry();
		EXPECT_EQ(now.left(), before[i].left()) << ids[i];
		EXPECT_EQ(now.width(), before[i].width()) << ids[i];
		EXPECT_EQ(now.top(), before[i].top() + 100) << ids[i];
	}
}

TEST(DeckModeling, UncheckingATabSwitchesItsLoadsAndCombinationOff)
{
	ModelStep p;
	p.OpenModel();
	p.s->SelectLoadType(3);
	p.SelectTabText("LLWIND");
	CFEMManage* pFEM = p.Model();
	CCombo* pWind = nullptr;
	for (long i = 0; i < pFEM->GetComboSize() && pWind == nullptr; ++i)
		for (const CCombo::Member& m : pFEM->GetCombo(i)->m_Member)
			if (m.m_szName == "LLWIND")
				pWind = pFEM->GetCombo(i);
	ASSERT_NE(pWind, nullptr);
	EXPECT_EQ(pWind->m_nApply, 1);
	p.s->GetApplyCheck().SetCheck(0);
	p.s->OnCheckApply();
	const long nCase = p.std.GetLoadCase(pFEM, "LLWIND");
	EXPECT_FALSE(pFEM->GetJoint(0)->GetLoadForce(nCase)->m_bApply);
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
		for (long m = 0; m < pFEM->GetLoadCaseSizeOutOfResult(); ++m)
			if (CLoadForce* pL = pFEM->GetElement((WORD)e)->GetLoadForce(m))
				for (int i = 0; i < pL->GetTrapForceSize(); ++i)
				{
					if (pL->GetTrapForce(i)->m_szName.Find("LLWIND") >= 0)
					{
						EXPECT_FALSE(pL->GetTrapForce(i)->m_bApply);
					}
				}
	// RRWIND is still applied: the first non-zero flag of the type's tabs.
	EXPECT_EQ(pWind->m_nApply, p.s->GetApplyTab().size() > 1 && p.s->GetApplyTab()[1] ? 1 : 0);
	p.SelectTabText("RRWIND");
	p.s->GetApplyCheck().SetCheck(0);
	p.s->OnCheckApply();
	p.SelectTabText("LLWIND");
	p.s->SetApplyCombo();
	EXPECT_EQ(pWind->m_nApply, 0);
}

TEST(DeckModeling, AddAndDeleteLoads)
{
	ModelStep p;
	p.OpenModel();
	CFEMManage* pFEM = p.Model();
	const long nCase = p.std.GetLoadCase(pFEM, "WEIGHT");
	const int r = 2;
	const long e = std::atoi(p.Grid().GetTextMatrix(r, 2)) - 1;
	CLoadForce* pLoad = pFEM->GetElement((WORD)e)->GetLoadForce(nCase);
	const int n = pLoad->GetTrapForceSize();
	p.Grid().SetFocusCell(r, 0);
	p.s->OnButtonAddLoad();
	ASSERT_EQ(pLoad->GetTrapForceSize(), n + 1);
	EXPECT_EQ(pLoad->GetTrapForce(n)->m_dDistEnd, 1.0);
	EXPECT_EQ(pLoad->GetTrapForce(n)->m_szName, CString("WEIGHT"));
	// A row whose values no longer match a stored load is not deleted.
	p.Grid().SetFocusCell(r, 0);
	p.Grid().SetTextMatrix(r, 4, "12345");
	AfxClearRecordedMessages();
	p.s->OnButtonDelLoad();
	EXPECT_EQ(DeckProject::Messages(), std::vector<std::string>{"삭제할 하중을 선택하십시요."});
	EXPECT_EQ(pLoad->GetTrapForceSize(), n + 1);
	// The added zero load is found and deleted.
	int rZero = -1;
	for (int k = 2; k < p.Grid().GetRowCount(); ++k)
		if (std::atoi(p.Grid().GetTextMatrix(k, 2)) - 1 == e && p.Grid().GetTextMatrix(k, 4) == "0.0000" &&
		    p.Grid().GetTextMatrix(k, 9) == "0.0000")
			rZero = k;
	ASSERT_GE(rZero, 2);
	p.Grid().SetFocusCell(rZero, 0);
	p.s->OnButtonDelLoad();
	EXPECT_EQ(pLoad->GetTrapForceSize(), n);
}

TEST(DeckModeling, WithoutAModelNothingHappens)
{
	ModelStep p;
	p.calc.RemoveCantileverFemData();
	// The first visit builds the model: visited already, none built.
	p.std.GetDlgOfMenuID(30032)->SetUsedFlag(TRUE);
	p.OpenModel();
	EXPECT_EQ(p.Model(), nullptr);
	EXPECT_EQ(p.s->GetTab().GetItemCount(), 0);
	EXPECT_EQ(p.Grid().GetRowCount(), 2);
	p.s->OnButtonAddLoad();
	p.s->OnButtonDelLoad();
	p.s->OnCheckApply();
	p.s->SelectLoadType(3);
	EXPECT_TRUE(DeckProject::Messages().empty());
}

TEST(DeckModeling, DefaultsRebuildTheModelAndScreen)
{
	ModelStep p;
	p.OpenModel();
	p.Calc()->SetDoneHLL(1);
	p.s->SelectLoadType(2);
	p.s->OnButtonRecommend();
	EXPECT_EQ(p.Calc()->IsDoneHLL(), 0);
	EXPECT_EQ(p.s->GetLoadType(), 0);
	EXPECT_NE(p.Model(), nullptr);
	p.s->DrawInputDavaroView(TRUE);
	EXPECT_GT(p.dom.GetEttCount(), 0);
	const QImage shot = Grab(p.s, "dia-30032.png");
	ASSERT_FALSE(shot.isNull());
	EXPECT_GT(CountDark(shot), 200);
}
}
