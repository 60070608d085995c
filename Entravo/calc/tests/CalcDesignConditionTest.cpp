// Step 30029: the bridge summary written on every visit, the grade loads,
// the plan alignment decision, the read-only tabs and the allowable stress
// sheets embedded in the rich edit.
#include "Entravo/calc/CalcDesignCondition.h"
#include "Entravo/calc/tests/CalcStepFixture.h"
#include "Entravo/layout/CrossBeamPositionDlg.h"
#include "VelmoCalc/stress/AllowStress.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <Tabwerk/XLRangeView.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>

using namespace calc_step_test;

namespace
{
struct ConditionStep : CalcProject
{
	CCalcDesignCondition* s = nullptr;
	ConditionStep()
	{
		Open(30029);
		s = Step<CCalcDesignCondition>(30029);
	}
	// Selecting the tab shown again sends nothing: the step is refreshed as
	// a new selection would.
	void SelectTab(int n)
	{
		if (s->GetTab().GetCurSel() == n)
			s->OnSelchangeTab(0, 0);
		else
			s->GetTab().SelectByUser(n);
	}
	bool GridHidden() { return s->GetGrid().GetSafeHwnd()->isHidden(); }
};

TEST(CalcDesignCondition, TabsByBridgeTypeAndNoDefaultsButton)
{
	{
		ConditionStep p;
		ASSERT_NE(p.s->GetSafeHwnd(), nullptr);
		EXPECT_EQ(p.s->GetTab().GetItemCount(), 8);
		CWnd* pButton = p.s->GetDlgItem((int)IDC_BUTTON_RECOMMEND);
		EXPECT_TRUE(pButton == nullptr || !pButton->IsWindowVisible());
	}
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	CalcProject p;
	pOpt = CDataManage::GetGlobalOption();
	pOpt->SetDesignBridgeType(2);
	p.Open(30029);
	auto* s = p.Step<CCalcDesignCondition>(30029);
	EXPECT_EQ(s->GetTab().GetItemCount(), 9);
	EXPECT_EQ(s->GetTab().GetItemText(8), CString("PS 강재"));
	pOpt->SetDesignBridgeType(0);
}

// The bridge type is this project's: a second project opened after it, of
// another type, changes neither the row nor the tabs.
TEST(CalcDesignCondition, BridgeTypeIsTheProjectsOwnWithASecondProjectOpen)
{
	ConditionStep p;
	p.data.GetOwnGlobalOption()->SetDesignBridgeType(2);
	const CString sOwn = p.data.GetOwnGlobalOption()->GetStrDesignBridgeType();
	CDataManage other;
	other.GetOwnGlobalOption()->SetDesignBridgeType(0);
	ASSERT_NE(other.GetOwnGlobalOption()->GetStrDesignBridgeType(), sOwn);
	ASSERT_EQ(CDataManage::GetGlobalOption(), other.GetOwnGlobalOption());
	p.SelectTab(0);
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(1, 0), CString("교량형식"));
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(1, 1), sOwn);
	EXPECT_FALSE(p.Bridge()->IsPlateGir());
}

TEST(CalcDesignCondition, GradeLoadsAreStoredAndShownInKilonewtons)
{
	ConditionStep p;
	struct Case
	{
		const char* grade;
		double loads[5];
		const char* shown[5];
	};
	const Case cases[] = {
	    {"2 등급", {18000, 72000, 9.5, 81000, 117000}, {"18", "72", "9.5", "81", "117"}},
	    {"1 등급", {24000, 96000, 12.7, 108000, 156000}, {"24", "96", "12.7", "108", "156"}},
	    {"5 등급", {24000, 96000, 12.7, 108000, 156000}, {"24", "96", "12.7", "108", "156"}},
	};
	for (const Case& c : cases)
	{
		p.Bridge()->m_sBridgeGrade = c.grade;
		p.SelectTab(1);
		CCalcData* pCalc = p.data.GetCalcData();
		EXPECT_EQ(pCalc->GetGradeText(), CString(c.grade));
		for (int i = 0; i < 5; ++i)
		{
			EXPECT_DOUBLE_EQ(pCalc->GetGradeLoad(i), c.loads[i]) << c.grade << " " << i;
			EXPECT_EQ(p.s->GetGrid().GetTextMatrix(2 + i, 3), CString(c.shown[i])) << c.grade << " " << i;
		}
		EXPECT_EQ(p.s->GetGrid().GetTextMatrix(1, 3), CString(c.grade));
	}
}

TEST(CalcDesignCondition, SummaryTextsReferencesAndUnitWeights)
{
	ConditionStep p;
	CCalcData* pCalc = p.data.GetCalcData();
	CDararIzidurApp* b = p.Bridge();
	// Three spans, the chains added to the first and the last.
	const double* d = b->m_dDisEnd;
	CString sExpect;
	sExpect.Format("%.3f + %.3f + %.3f = %.3f", (b->m_dLengthJigan[0] + d[0] + d[1] + d[2]) / 1000.0,
	               b->m_dLengthJigan[1] / 1000.0, (b->m_dLengthJigan[2] + d[3] + d[4] + d[5]) / 1000.0,
	               b->GetLengthBridge() / 1000.0);
	EXPECT_EQ(pCalc->GetBridgeLengthText(), sExpect);
	EXPECT_EQ(pCalc->m_sGeneral[2], CString(b->IsHapsung() ? "합성형 형강 교량" : "비합성형 형강 교량"));
	// References in order.
	ASSERT_EQ(pCalc->m_sListC.GetSize(), 6);
	EXPECT_EQ(pCalc->m_sListC.GetAt(0), CString("도로교 설계기준(2005)"));
	EXPECT_EQ(pCalc->m_sListC.GetAt(5), CString("강도로교 상세부 설계지침(2006)"));
	p.SelectTab(7);
	EXPECT_EQ(p.s->GetGrid().GetRowCount(), 7);
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(3, 0), CString("3"));
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(3, 1), CString("도로설계 편람(2001)"));
	// Unit weights copied, gravel kept; shown per m³ in kN.
	pCalc->m_dUnitWeight[8] = 1.7e-5;
	p.data.GetSteelUWeight()->m_dSteel = 7.85e-5;
	p.SelectTab(3);
	EXPECT_DOUBLE_EQ(pCalc->m_dUnitWeight[0], 7.85e-5);
	EXPECT_DOUBLE_EQ(pCalc->m_dUnitWeight[8], 1.7e-5);
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(1, 1), CString("78.5"));
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(4, 0), CString("자갈.쇄석"));
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(4, 1), CString("17"));
	// A one-span bridge: one term with both chains.
	b->m_nQtyJigan = 1;
	p.SelectTab(0);
	sExpect.Format("%.3f = %.3f", (b->m_dLengthJigan[0] + d[0] + d[1] + d[2] + d[3] + d[4] + d[5]) / 1000.0,
	               b->GetLengthBridge() / 1000.0);
	EXPECT_EQ(pCalc->GetBridgeLengthText(), sExpect);
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(2, 1), sExpect);
	// Apply stores nothing further.
	pCalc->SetBridgeLengthText("x");
	p.s->SetDataSave();
	EXPECT_EQ(pCalc->GetBridgeLengthText(), CString("x"));
}

TEST(CalcDesignCondition, SkewAngleLiesInAFullTurn)
{
	using DesignConditionTexts::SkewAngleOf;
	EXPECT_DOUBLE_EQ(SkewAngleOf(0.0, 1.0), 90.0);
	EXPECT_DOUBLE_EQ(SkewAngleOf(0.0, 0.0), 0.0);
	EXPECT_DOUBLE_EQ(SkewAngleOf(1.0, 0.0), 0.0);
	EXPECT_NEAR(SkewAngleOf(0.0, -1.0), 270.0, 1e-9);
	EXPECT_NEAR(SkewAngleOf(1.0, -1.0), 315.0, 1e-9);
}

// Every row of the alignment decision, on synthetic stations: the cross
// beams run from 100 to 900.
TEST(CalcDesignCondition, PlanAlignmentDecisionTable)
{
	struct Case
	{
		const char* name;  // null: no alignment point
		double p;
		int next;          // 0 none, 1 one, 2 two further points
		double pNext, pNext2;
		char S, E;
		const char* text;
	};
	const Case cases[] = {
	    {nullptr, 0, 0, 0, 0, '\0', '\0', "직선"},
	    {nullptr, 0, 0, 0, 0, 'R', '\0', "원곡선"},
	    {nullptr, 0, 0, 0, 0, 'A', '\0', "클로소이드"},
	    {"BTC", 200, 0, 0, 0, '\0', '\0', "직선 + 클로소이드"},
	    {"BTC", 100, 0, 0, 0, '\0', '\0', "클로소이드"},
	    {"BTC", 50, 1, 300, 0, '\0', '\0', "직선 + 클로소이드 + 원곡선 + 클로소이드 + 직선"},
	    {"BTC", 50, 1, 300, 0, '\0', 'A', "직선 + 클로소이드 + 원곡선 + 클로소이드"},
	    {"BTC", 50, 1, 300, 0, '\0', 'R', "직선 + 클로소이드 + 원곡선"},
	    {"BTC", 50, 1, 100, 0, '\0', '\0', "클로소이드 + 원곡선 + 클로소이드 + 직선"},
	    {"BTC", 50, 1, 100, 0, '\0', 'A', "클로소이드 + 원곡선 + 클로소이드"},
	    {"BTC", 50, 1, 80, 0, '\0', 'R', "클로소이드 + 원곡선"},
	    {"BC", 200, 0, 0, 0, 'A', '\0', "클로소이드 + 원곡선"},
	    {"BC", 200, 0, 0, 0, '\0', '\0', "직선 + 원곡선"},
	    {"BC", 100, 0, 0, 0, 'A', '\0', "원곡선"},
	    {"BC", 50, 1, 500, 0, 'A', 'A', "클로소이드 + 원곡선 + 클로소이드"},
	    {"BC", 50, 2, 500, 800, 'A', '\0', "클로소이드 + 원곡선 + 클로소이드 + 직선"},
	    {"BC", 50, 2, 500, 900, 'A', '\0', "클로소이드 + 원곡선 + 클로소이드"},
	    {"BC", 50, 1, 500, 0, 'A', '\0', "클로소이드 + 원곡선 + 직선"},
	    {"BC", 50, 1, 500, 0, '\0', 'A', "직선 + 원곡선 + 클로소이드"},
	    {"BC", 50, 1, 500, 0, 'R', 'R', "직선 + 원곡선 + 직선"},
	    {"BC", 50, 1, 900, 0, 'A', 'R', "클로소이드 + 원곡선"},
	    {"BC", 50, 1, 950, 0, 'R', 'R', "직선 + 원곡선"},
	    {"BC", 50, 1, 100, 0, 'A', 'A', "원곡선 + 클로소이드"},
	    {"BC", 50, 2, 100, 850, 'A', '\0', "원곡선 + 클로소이드 + 직선"},
	    {"BC", 50, 2, 100, 900, 'A', '\0', "원곡선 + 클로소이드"},
	    {"BC", 50, 1, 90, 0, 'A', '\0', "원곡선 + 직선"},
	    {"BC", 50, 1, 90, 0, '\0', 'A', "원곡선 + 클로소이드"},
	    {"BC", 50, 1, 90, 0, 'R', 'R', "원곡선 + 직선"},
	    {"EC", 200, 1, 800, 0, 'R', '\0', "원곡선 + 클로소이드 + 직선"},
	    {"EC", 200, 1, 900, 0, 'R', '\0', "원곡선 + 클로소이드"},
	    {"EC", 200, 0, 0, 0, 'R', '\0', "원곡선 + 직선"},
	    {"EC", 900, 0, 0, 0, 'R', 'R', "원곡선"},
	    {"EC", 100, 1, 500, 0, 'A', '\0', "클로소이드 + 직선"},
	    {"EC", 100, 1, 900, 0, 'A', 'A', "클로소이드"},
	    {"EC", 100, 0, 0, 0, '\0', '\0', "직선"},
	    {"ETC", 200, 0, 0, 0, 'A', '\0', "클로소이드 + 직선"},
	    {"ETC", 900, 1, 950, 0, 'A', 'A', "클로소이드"},
	    {"ETC", 100, 0, 0, 0, '\0', '\0', "직선"},
	    {"IP", 200, 1, 300, 0, '\0', '\0', ""},
	};
	for (const Case& c : cases)
	{
		CLineTypeInput in;
		in.S = 100.0;
		in.E = 900.0;
		in.bPoint = c.name != nullptr;
		in.sName = c.name != nullptr ? c.name : "";
		in.p = c.p;
		in.bNext = c.next >= 1;
		in.pNext = c.pNext;
		in.bFurther = c.next >= 2;
		in.pFurther = c.pNext2;
		in.e1 = c.S;
		in.e2 = c.E;
		EXPECT_EQ(CCrossBeamPositionDlg::GetLineTypeText(in), CString(c.text))
		    << (c.name ? c.name : "-") << " p=" << c.p << " N=" << c.pNext << " N2=" << c.pNext2 << " S=" << (int)c.S
		    << " E=" << (int)c.E;
	}
}

TEST(CalcDesignCondition, StraightSampleAndAGirderWithoutCrossBeams)
{
	ConditionStep p;
	// The sample lies on a straight without alignment points.
	EXPECT_EQ(p.data.GetCalcData()->GetLineTypeText(), CString("직선"));
	const double dWidth = p.data.GetCalcData()->GetSlabWidthAtCrossBeam();
	// Without cross beams the girder's first Bx is read: still a text and a width.
	CPlateGirderApp* pCR = p.Bridge()->GetGirder(-1);
	CPlateBxFinder finder(pCR);
	std::vector<CPlateBasicIndex*> cross;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
		cross.push_back(pBx);
	ASSERT_FALSE(cross.empty());
	for (CPlateBasicIndex* pBx : cross)
		pBx->SetState(BX_CROSSBEAM_VBRACING, FALSE);
	p.data.GetCalcData()->SetSlabWidthAtCrossBeam(-1.0);
	p.data.GetCalcData()->SetLineTypeText("");
	p.SelectTab(0);
	EXPECT_EQ(p.data.GetCalcData()->GetLineTypeText(), CString("직선"));
	EXPECT_DOUBLE_EQ(p.data.GetCalcData()->GetSlabWidthAtCrossBeam(), dWidth);
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(3, 1), CString("직선"));
}

TEST(CalcDesignCondition, AllowableStressTabEmbedsOneSheetOfTheTables)
{
	ConditionStep p;
	p.SelectTab(5);
	p.SelectTab(5);
	EXPECT_TRUE(p.GridHidden());
	EXPECT_FALSE(p.s->GetRichEdit().GetSafeHwnd()->isHidden());
	const std::vector<CRichRun> runs = p.s->GetRichEdit().GetRuns();
	int nPictures = 0;
	const CRichRun* pPicture = nullptr;
	for (const CRichRun& r : runs)
		if (r.nKind == CRichRun::kPicture)
		{
			++nPictures;
			pPicture = &r;
		}
	ASSERT_EQ(nPictures, 1);
	const CXLRangeView& v = *pPicture->pView;
	const CAllowStress table(1, 0);
	EXPECT_EQ(CString(v.At(0, 0).m_strText.c_str()), table.GetAllowStressTitle());
	EXPECT_EQ(v.At(1, 0).m_strText, "강 종");
	const double thick[3] = {40.0, 75.0, 100.0};
	ASSERT_GE(v.m_nRows, 2 + (int)table.m_vAllowStress[0].size());
	for (size_t i = 0; i < table.m_vAllowStress[0].size(); ++i)
	{
		const CString sGrade = table.m_vAllowStress[0][i].m_strMaterial;
		EXPECT_EQ(CString(v.At((int)i + 2, 0).m_strText.c_str()), sGrade);
		for (int k = 0; k < 3; ++k)
		{
			CString s;
			s.Format("%g", table.GetAllowStress(sGrade, thick[k]));
			EXPECT_EQ(CString(v.At((int)i + 2, k + 1).m_strText.c_str()), s) << sGrade.GetString() << " " << k;
		}
	}
	// Back to a grid tab.
	p.SelectTab(2);
	EXPECT_FALSE(p.GridHidden());
	EXPECT_TRUE(p.s->GetRichEdit().GetSafeHwnd()->isHidden());
	EXPECT_EQ(p.s->GetGrid().GetRowCount(), 17);
	EXPECT_EQ(p.s->GetGrid().GetItemBkColour(1, 2), CCalcDesignCondition::kMaterialBk);
}
}

namespace
{
TEST(CalcDesignCondition, TheStepShowsItsTabsAndTheEmbeddedTable)
{
	ConditionStep p;
	QWidget* w = p.s->GetSafeHwnd();
	ASSERT_NE(w, nullptr);
	w->resize(w->sizeHint().expandedTo(QSize(900, 520)));
	w->show();
	p.SelectTab(4);
	QCoreApplication::processEvents();
	const QImage shot = w->grab().toImage();
	ASSERT_FALSE(shot.isNull());
	for (UINT id : {(UINT)CCalcDesignCondition::IDC_TAB, (UINT)CCalcDesignCondition::IDC_RICHEDIT, 50001u, 50002u, 50003u})
	{
		QWidget* c = p.s->GetDlgItem((int)id)->GetSafeHwnd();
		EXPECT_TRUE(c->isVisible()) << id;
		EXPECT_TRUE(w->rect().contains(c->geometry())) << id;
	}
	// The Korean tab titles draw ink.
	const QImage t = p.s->GetDlgItem((int)CCalcDesignCondition::IDC_TAB)->GetSafeHwnd()->grab().toImage();
	int nInk = 0;
	for (int y = 0; y < t.height(); ++y)
		for (int x = 0; x < t.width(); ++x)
			nInk += qGray(t.pixel(x, y)) < 100;
	EXPECT_GT(nInk, 8 * 20);
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString(dir) + "/ds57a-30029.png");
	p.SelectTab(2);
	QCoreApplication::processEvents();
	QWidget* g = p.s->GetDlgItem((int)IDC_GRID)->GetSafeHwnd();
	EXPECT_TRUE(g->isVisible());
	EXPECT_TRUE(w->rect().contains(g->geometry()));
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		w->grab().toImage().save(QString(dir) + "/ds57a-30029-grid.png");
}
}
