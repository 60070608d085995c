// Step 30038 on the strands-off sample bridge: tabs and grid rows by the
// span count, the design method of the central slab and the empirical check
// of each side; the editable rows of the selected region; the defaults of
// one region; the sizes behind the bar-grade letter; the support verdict.
#include "Entravo/deckdesign/CalcCantileverRebarDlg.h"
#include "Entravo/deckdesign/tests/DeckModelProject.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <QImage>
#include <Tabwerk/XvRichEdit.h>
#include <mfc/AfxMessage.h>
#include <QWidget>

#include <cstdlib>

namespace deck_rebar
{
using deck_model_project::DeckProject;
namespace dr = deck_record;

enum Sides { kBothPass, kRightFails, kBothFail };

struct RebarStep : DeckProject
{
	CCalcCantileverRebarDlg* s = nullptr;
	RebarStep() : DeckProject(false) {}
	// The central slab's method, the span count and the sides passing the
	// empirical check, then the step opened.
	void Set(long nMethod, long nSpans, Sides sides)
	{
		CDararIzidurApp* b = Bridge();
		data.GetOwnGlobalOption()->SetSlabCentDesignMethod(nMethod);
		b->m_nQtyJigan = nSpans;
		// The check compares the overhang with 3 t: a thin slab passes, one as
		// thick as the overhang fails; a much wider left overhang passes again.
		const double dOverhang = b->GetWidthSlabRight();
		b->m_dSlab[1] = b->m_dSlab[3] + (sides == kBothPass ? 10.0 : dOverhang);
		if (sides == kRightFails)
			b->GetSlabLeft()->m_dGirderCenter -= 6.0 * dOverhang;
		CCalcGeneral general(&data);
		EXPECT_EQ(general.CheckExperienceDesign(1), sides == kBothFail ? 0 : 1);
		EXPECT_EQ(general.CheckExperienceDesign(0), sides == kBothPass ? 1 : 0);
		Open(30038);
		s = Step<CCalcCantileverRebarDlg>(30038);
	}
	std::vector<std::string> Tabs()
	{
		std::vector<std::string> v;
		for (int i = 0; i < s->GetTab().GetItemCount(); ++i)
			v.push_back((LPCTSTR)s->GetTab().GetItemText(i));
		return v;
	}
	int EditableRows()
	{
		int n = 0;
		for (int r = 0; r < s->GetGrid().GetRowCount(); ++r)
			if (s->GetGrid().IsCellEditable(r, 2))
				++n;
		return n;
	}
	void Focus(int nRow)
	{
		s->GetGrid().SetFocusCell(nRow, 2);
		s->OnSelChangedGridRebar(nullptr, nullptr);
	}
	CCalcData* Calc() { return data.GetCalcData(); }
};

TEST(deck_rebar, TabsAndRowsFollowSpansMethodAndTheEmpiricalCheck)
{
	const std::string L = "좌측 캔틸레버부", R = "우측 캔틸레버부", S = "중앙부 바닥판(강도설계법)",
	                  E = "중앙부 바닥판(경험적설계)", J = "중간지점부";
	struct Case
	{
		long nMethod, nSpans;
		Sides sides;
		int nRows;
		std::vector<std::string> tabs;
	} cases[] = {
	    {0, 1, kBothPass, 18, {L, R, S}},
	    {1, 1, kBothPass, 20, {L, R, E}},
	    {0, 3, kBothPass, 22, {L, R, S, J}},
	    {1, 3, kRightFails, 24, {L, R, S, E, J}},
	    {1, 1, kBothFail, 20, {L, R, S, E}},
	};
	for (const Case& c : cases)
	{
		RebarStep p;
		p.Set(c.nMethod, c.nSpans, c.sides);
		ASSERT_NE(p.s->GetSafeHwnd(), nullptr);
		EXPECT_EQ(p.s->GetGrid().GetRowCount(), c.nRows) << c.nMethod << c.nSpans;
		EXPECT_EQ(p.Tabs(), c.tabs) << c.nMethod << c.nSpans;
		EXPECT_EQ(p.s->GetGrid().GetColumnCount(), 6);
		EXPECT_EQ(p.s->GetGrid().GetTextMatrix(0, 0), CString("< 좌측 캔틸레버부 >"));
		EXPECT_EQ(p.s->GetGrid().GetTextMatrix(12, 0), CString("< 중앙부 >"));
		// The first visit writes the defaults; the left tab is open for input.
		EXPECT_EQ(p.s->GetGrid().GetTextMatrix(2, 2), CString("250"));
		EXPECT_EQ(p.EditableRows(), 4);
	}
}

TEST(deck_rebar, ASupportRowSelectsItsTabAndTheStrengthTabOfFiveLocksAll)
{
	RebarStep p;
	p.Set(1, 3, kRightFails);
	ASSERT_EQ(p.s->GetTab().GetItemCount(), 5);
	// Rows 20 to 23 are the support's.
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(20, 0), CString("< 중간지점부 >"));
	p.Focus(22);
	EXPECT_EQ(p.s->GetTab().GetCurSel(), 4);
	EXPECT_EQ(p.EditableRows(), 2);
	EXPECT_TRUE(p.s->GetGrid().IsCellEditable(22, 3));
	EXPECT_FALSE(p.s->GetGrid().IsCellEditable(22, 5));
	EXPECT_FALSE(p.s->GetGrid().IsCellEditable(2, 2));
	// A central row selects the empirical tab with its six rows.
	p.Focus(15);
	EXPECT_EQ(p.s->GetTab().GetCurSel(), 3);
	EXPECT_EQ(p.EditableRows(), 6);
	// The strength tab has no rows of its own here: nothing is unlocked.
	p.s->GetTab().SelectByUser(2);
	EXPECT_EQ(p.s->GetTab().GetCurSel(), 2);
	EXPECT_EQ(p.EditableRows(), 0);
	for (int r = 0; r < p.s->GetGrid().GetRowCount(); ++r)
		for (int c = 0; c < 6; ++c)
			EXPECT_FALSE(p.s->GetGrid().IsCellEditable(r, c)) << r << "," << c;
}

TEST(deck_rebar, SizesShowBehindTheBarGradeLetter)
{
	RebarStep p;
	dr::BarGrade(p.Calc()) = "H";
	p.Set(0, 3, kBothPass);
	EXPECT_EQ(p.s->GetBarMark(), CString("H"));
	dr::BarIndex(p.Calc(), 0, dr::kMainGen1) = 2;
	p.s->SetDataInit();
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(2, 3), CString("H19"));
	// The drop-down of a size cell offers the letter with each size.
	p.s->GetGrid().SetFocusCell(2, 3);
	MSG msg{};
	msg.message = WM_LBUTTONDOWN;
	p.s->PreTranslateMessage(&msg);
	const CStringArray& list = p.s->GetGrid().GetComboString();
	ASSERT_EQ(list.GetSize(), 8);
	EXPECT_EQ(list[0], CString("H13"));
	EXPECT_EQ(list[7], CString("H35"));
	// Distribution rows have one size; the second shows "-".
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(3, 4), CString("-"));
	EXPECT_EQ(p.s->GetGrid().GetCellType(3, 3), (int)GVET_LIST);
}

TEST(deck_rebar, DiameterTextsAndIndices)
{
	const char* const sizes[8] = {"13", "16", "19", "22", "25", "29", "32", "35"};
	for (long i = 0; i < 8; ++i)
	{
		EXPECT_EQ(CCalcCantileverRebarDlg::GetDiaText(i), CString(sizes[i]));
		EXPECT_EQ(CCalcCantileverRebarDlg::GetDiaIndex(sizes[i]), i);
	}
	for (const char* sz : {"", "20", "D19", "19 "})
		EXPECT_EQ(CCalcCantileverRebarDlg::GetDiaIndex(sz), -1) << sz;
	EXPECT_EQ(CCalcCantileverRebarDlg::GetDiaText(-1), CString());
	EXPECT_EQ(CCalcCantileverRebarDlg::GetDiaText(8), CString());
}

// The central slab's bar texts typed in the step under the empirical method
// (bottom and top layers, end zone) are kept by the project: saved, reopened
// into a fresh project and into this one, the record holds them and the step
// shows them again.
TEST(deck_rebar, CentralSlabBarTextsComeBackAfterReopening)
{
	RebarStep p;
	dr::BarGrade(p.Calc()) = "D";
	p.Set(1, 3, kBothPass);
	CGridCtrl& g = p.s->GetGrid();
	ASSERT_EQ(g.GetTextMatrix(14, 1), CString("주철근상면"));
	// Row, ① and ② as typed (distribution rows have one size).
	const struct
	{
		int nRow;
		const char* sz1;
		const char* sz2;
	} typed[] = {{14, "D22", "D25"}, {15, "D16", "D29"}, {16, "D13", nullptr}, {17, "D32", nullptr},
	             {18, "D35", "D13"}, {19, "D25", nullptr}};
	for (const auto& t : typed)
	{
		g.SetTextMatrix(t.nRow, 3, t.sz1);
		if (t.sz2 != nullptr)
			g.SetTextMatrix(t.nRow, 4, t.sz2);
	}
	p.s->SetDataSave();
	auto expectRecord = [](CCalcData* c, const char* szWhen) {
		SCOPED_TRACE(szWhen);
		const _CALC_PART_DATA& d = c->m_PartData[2];
		EXPECT_EQ(d.m_sEmp[0], CString("22"));
		EXPECT_EQ(d.m_sEmp[1], CString("25"));
		EXPECT_EQ(d.m_nEmp[0], 3);
		EXPECT_EQ(d.m_nEmp[1], 4);
		EXPECT_EQ(d.m_sEmpText, CString("13"));
		EXPECT_EQ(d.m_nEmpInt, 0);
		EXPECT_EQ(dr::BarText(c, 2, dr::kMainGen1), CString("16"));
		EXPECT_EQ(dr::BarText(c, 2, dr::kMainGen2), CString("29"));
		EXPECT_EQ(dr::BarText(c, 2, dr::kDistGen), CString("32"));
		EXPECT_EQ(dr::BarText(c, 2, dr::kMainEnd1), CString("35"));
		EXPECT_EQ(dr::BarText(c, 2, dr::kMainEnd2), CString("13"));
		EXPECT_EQ(dr::BarText(c, 2, dr::kDistEnd), CString("25"));
		EXPECT_EQ(dr::BarIndex(c, 2, dr::kMainEnd1), 7);
		EXPECT_EQ(dr::BarIndex(c, 2, dr::kDistEnd), 4);
	};
	expectRecord(p.Calc(), "typed");
	const std::vector<BYTE> saved = velmo_test::StoreRoot(p.data);

	CDataManage fresh;
	velmo_test::LoadRoot(fresh, saved);
	expectRecord(fresh.GetCalcData(), "reopened");

	// This project reopened over texts typed since: the saved ones come back
	// and the step shows them.
	p.Calc()->m_PartData[2].m_sEmp[0] = "19";
	p.Calc()->m_PartData[2].m_nEmp[0] = 2;
	dr::BarText(p.Calc(), 2, dr::kMainEnd1) = "19";
	dr::BarIndex(p.Calc(), 2, dr::kMainEnd1) = 2;
	velmo_test::LoadRoot(p.data, saved);
	p.s->SetDataInit();
	expectRecord(p.Calc(), "reopened over the project");
	for (const auto& t : typed)
	{
		EXPECT_EQ(g.GetTextMatrix(t.nRow, 3), CString(t.sz1)) << t.nRow;
		if (t.sz2 != nullptr)
		{
			EXPECT_EQ(g.GetTextMatrix(t.nRow, 4), CString(t.sz2)) << t.nRow;
		}
	}
}

// The report text of a pane, joined.
std::string PaneText(const CXvRichEdit& edit)
{
	std::string s;
	for (const CRichRun& r : edit.GetRuns())
		s += (LPCTSTR)r.sText;
	return s;
}

// The text between the first line holding szFrom (after nAt) and the next
// line holding szTo.
std::string Between(const std::string& s, const char* szFrom, const char* szTo, size_t nAt = 0)
{
	const size_t a = s.find(szFrom, nAt);
	if (a == std::string::npos)
		return {};
	const size_t b = s.find(szTo, a + 1);
	return s.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// The empirical text of a project (the rebar check of the central slab),
// cut into the top and bottom layers of its main and distribution bars.
struct EmpiricalLayers
{
	std::string text, topMain, bottomMain, topDist, bottomDist;
};
template <class Std>
EmpiricalLayers ReadEmpiricalLayers(Std& project)
{
	CPlateStressOut out(&project);
	CXvRichEdit edit;
	out.Output_RebarQtyCheck(2, edit, 1);
	EmpiricalLayers e;
	e.text = PaneText(edit);
	const size_t nMain = e.text.find("① 일반부 주철근");
	const size_t nDist = e.text.find("② 일반부 배력철근");
	EXPECT_NE(nMain, std::string::npos) << e.text;
	EXPECT_NE(nDist, std::string::npos) << e.text;
	if (nMain == std::string::npos || nDist == std::string::npos)
		return e;
	e.topMain = Between(e.text, "상면철근", "하면철근", nMain);
	e.bottomMain = Between(e.text, "하면철근", "② 일반부 배력철근", nMain);
	e.topDist = Between(e.text, "상면철근", "하면철근", nDist);
	e.bottomDist = Between(e.text, "하면철근", "③ 단부 주철근", nDist);
	return e;
}

// The central slab's bars typed in the step under the empirical method reach
// every reader of a reopened project with the meaning the step gave them:
// the step's grid, the empirical text (top layer = the rows "주철근상면" /
// "배력철근상면", bottom layer = "주철근하면" / "배력철근하면") and the
// expansion-joint cantilever of the ultimate-load text, whose bars are the
// end-zone main bars with the areas the design gave them.  The texts had
// the top and bottom layers the other way round, and the expansion-joint
// lines printed the empirical top bars at a spacing and area of 0.
TEST(deck_rebar, CentralSlabBarsReachEveryReaderOfTheReopenedProject)
{
	RebarStep p;
	ASSERT_EQ(dr::BarGrade(p.Calc()), CString("H"));
	p.Set(1, 1, kBothPass);
	CGridCtrl& g = p.s->GetGrid();
	ASSERT_EQ(g.GetTextMatrix(14, 1), CString("주철근상면"));
	// Top main H22/H25 @ 200, bottom main H16/H29 @ 250, top distribution
	// H13 @ 150, bottom distribution H32 @ 125, end main H35/H13 @ 100.
	const struct
	{
		int nRow;
		const char* szSpacing;
		const char* sz1;
		const char* sz2;
	} typed[] = {{14, "200", "H22", "H25"}, {15, "250", "H16", "H29"}, {16, "150", "H13", nullptr},
	             {17, "125", "H32", nullptr}, {18, "100", "H35", "H13"}, {19, "125", "H25", nullptr}};
	for (const auto& t : typed)
	{
		g.SetTextMatrix(t.nRow, 2, t.szSpacing);
		g.SetTextMatrix(t.nRow, 3, t.sz1);
		if (t.sz2 != nullptr)
			g.SetTextMatrix(t.nRow, 4, t.sz2);
	}
	// The edit as the grid reports it, on the empirical tab, which it recomputes.
	p.s->SetDataSave();
	p.Focus(15);
	ASSERT_EQ(p.s->GetTab().GetItemText(p.s->GetTab().GetCurSel()), CString("중앙부 바닥판(경험적설계)"));
	p.s->OnCellChangedData(nullptr, nullptr);
	const std::vector<BYTE> saved = velmo_test::StoreRoot(p.data);

	// A fresh project with the step open, the saved project read into it.
	RebarStep fresh;
	fresh.Set(1, 1, kBothPass);
	velmo_test::LoadRoot(fresh.data, saved);
	fresh.s->SetDataInit();
	CCalcData* c = fresh.Calc();
	// The record: the top layer in the empirical places, the end-zone bars
	// in the end-zone places, which are also the expansion-joint bars.
	EXPECT_EQ(dr::EmpTopIndex(c, 0), 3);
	EXPECT_EQ(dr::EmpTopIndex(c, 1), 4);
	EXPECT_DOUBLE_EQ(dr::EmpTopSpacing(c), 200.0);
	EXPECT_EQ(dr::EmpDistTopIndex(c), 0);
	EXPECT_DOUBLE_EQ(dr::EmpDistTopSpacing(c), 150.0);
	EXPECT_EQ(dr::ExpText(c, 0), CString("35"));
	EXPECT_EQ(dr::ExpText(c, 1), CString("13"));
	EXPECT_DOUBLE_EQ(dr::ExpSpacing(c), 100.0);
	EXPECT_NEAR(dr::ExpArea(c, 0), 9566.0, 1e-9);
	EXPECT_NEAR(dr::ExpArea(c, 1), 1267.0, 1e-9);
	EXPECT_NEAR(dr::ExpAreaTotal(c), 10833.0, 1e-9);

	// The step's grid on the reopened project.
	for (const auto& t : typed)
	{
		EXPECT_EQ(fresh.s->GetGrid().GetTextMatrix(t.nRow, 2), CString(t.szSpacing)) << t.nRow;
		EXPECT_EQ(fresh.s->GetGrid().GetTextMatrix(t.nRow, 3), CString(t.sz1)) << t.nRow;
		if (t.sz2 != nullptr)
		{
			EXPECT_EQ(fresh.s->GetGrid().GetTextMatrix(t.nRow, 4), CString(t.sz2)) << t.nRow;
		}
	}

	// The empirical text: each layer prints its own bars.
	const EmpiricalLayers emp = ReadEmpiricalLayers(fresh.std);
	SCOPED_TRACE(emp.text);
	ASSERT_FALSE(emp.bottomDist.empty());
	const std::string& topMain = emp.topMain;
	const std::string& bottomMain = emp.bottomMain;
	const std::string& topDist = emp.topDist;
	const std::string& bottomDist = emp.bottomDist;
	EXPECT_NE(topMain.find("0.3%"), std::string::npos) << topMain;
	EXPECT_NE(topMain.find("H22  @ 200"), std::string::npos) << topMain;
	EXPECT_NE(topMain.find("H25  @ 200"), std::string::npos) << topMain;
	EXPECT_NE(bottomMain.find("0.4%"), std::string::npos) << bottomMain;
	EXPECT_NE(bottomMain.find("H16  @ 250"), std::string::npos) << bottomMain;
	EXPECT_NE(bottomMain.find("H29  @ 250"), std::string::npos) << bottomMain;
	EXPECT_NE(topDist.find("H13  @ 150"), std::string::npos) << topDist;
	EXPECT_NE(bottomDist.find("H32  @ 125"), std::string::npos) << bottomDist;

	// The expansion-joint cantilever: the end-zone bars with their areas.
	CXvRichEdit ult;
	CPlateStressOut(&fresh.std).Output_UltimateLoad(2, ult);
	const std::string joint = Between(PaneText(ult), "지점캔틸레버부(신축이음부)", "② 철근비검토");
	EXPECT_NE(joint.find("사용철근량  Asuse  :  H35  @ 100   =  9566.000   mm² (1Cycle)"), std::string::npos) << joint;
	EXPECT_NE(joint.find("H13  @ 100   =  1267.000   mm²  (2Cycle)"), std::string::npos) << joint;
	EXPECT_NE(joint.find("합계  :  10833.000 mm²"), std::string::npos) << joint;
}

// The bars of the slab centre written back by the rebar information step
// under the empirical method (its bottom face into the record's empirical
// fields) are the empirical design's bottom layer: the reopened project
// shows them, sizes with their texts, in the rows "주철근하면" /
// "배력철근하면" and in the empirical text, and leaves the top layer as the
// check step entered it.  The write-back had put the indices alone into the
// top-layer places, where the texts still named the old bars.
TEST(deck_rebar, EmpiricalBarsWrittenBackAreTheBottomLayerOfTheReopenedProject)
{
	RebarStep p;
	p.Set(1, 1, kBothPass);
	CCalcData* c = p.Calc();
	const int nTop1 = dr::EmpTopIndex(c, 0);
	const int nTopDist = dr::EmpDistTopIndex(c);
	const double dTopSpacing = dr::EmpTopSpacing(c);
	// The write-back of the rebar information step: a copy of the record,
	// the bottom face in the empirical fields, the record written.
	_FLOOR_DESIGN rec = dr::FloorDesign(c, 2);
	rec.m_nIdxMain1Emp = 3;  // D22
	rec.m_nIdxMain2Emp = 5;  // D29
	rec.m_nIdxBeryukEmp = 6;  // D32
	rec.m_dCTCMainEmp = 200.0;
	rec.m_dCTCBeryukEmp = 150.0;
	dr::SetFloorDesign(c, 2, rec);
	const std::vector<BYTE> saved = velmo_test::StoreRoot(p.data);

	RebarStep fresh;
	fresh.Set(1, 1, kBothPass);
	velmo_test::LoadRoot(fresh.data, saved);
	fresh.s->SetDataInit();
	CCalcData* f = fresh.Calc();
	EXPECT_EQ(dr::BarText(f, 2, dr::kMainGen1), CString("22"));
	EXPECT_EQ(dr::BarText(f, 2, dr::kMainGen2), CString("29"));
	EXPECT_EQ(dr::BarText(f, 2, dr::kDistGen), CString("32"));
	EXPECT_EQ(dr::BarIndex(f, 2, dr::kMainGen1), 3);
	EXPECT_DOUBLE_EQ(dr::MainSpacing(f, 2), 200.0);
	EXPECT_DOUBLE_EQ(dr::DistSpacing(f, 2), 150.0);
	EXPECT_EQ(dr::EmpTopIndex(f, 0), nTop1);
	EXPECT_EQ(dr::EmpDistTopIndex(f), nTopDist);
	EXPECT_DOUBLE_EQ(dr::EmpTopSpacing(f), dTopSpacing);

	CGridCtrl& g = fresh.s->GetGrid();
	ASSERT_EQ(g.GetTextMatrix(15, 1), CString("주철근하면"));
	ASSERT_EQ(g.GetTextMatrix(17, 1), CString("배력철근하면"));
	const CString szMark = dr::BarGrade(f);
	EXPECT_EQ(g.GetTextMatrix(15, 2), CString("200"));
	EXPECT_EQ(g.GetTextMatrix(15, 3), szMark + "22");
	EXPECT_EQ(g.GetTextMatrix(15, 4), szMark + "29");
	EXPECT_EQ(g.GetTextMatrix(17, 2), CString("150"));
	EXPECT_EQ(g.GetTextMatrix(17, 3), szMark + "32");
	EXPECT_NE(g.GetTextMatrix(14, 3), szMark + "22");

	const EmpiricalLayers emp = ReadEmpiricalLayers(fresh.std);
	SCOPED_TRACE(emp.text);
	ASSERT_FALSE(emp.bottomDist.empty());
	const std::string& bottomMain = emp.bottomMain;
	const std::string& bottomDist = emp.bottomDist;
	const std::string bar = (LPCTSTR)szMark;
	EXPECT_NE(bottomMain.find(bar + "22  @ 200"), std::string::npos) << bottomMain;
	EXPECT_NE(bottomMain.find(bar + "29  @ 200"), std::string::npos) << bottomMain;
	EXPECT_NE(bottomDist.find(bar + "32  @ 150"), std::string::npos) << bottomDist;
	EXPECT_EQ(emp.topMain.find(bar + "22  @ 200"), std::string::npos) << emp.topMain;
}

TEST(deck_rebar, TheSupportVerdictPassesAtTheLeastRatio)
{
	// The ratio is judged as the reports print it, to 4 decimals: 0.00449
	// reads 0.0045 there and passes here too.
	struct Case
	{
		double dUr, dArea, dReq;
		BOOL bOk;
	} cases[] = {{0.0045, 1000.0, 900.0, TRUE},  {0.00449, 1000.0, 900.0, TRUE}, {0.00444, 1000.0, 900.0, FALSE},
	             {0.006, 900.0, 900.0, FALSE}, {0.006, 901.0, 900.0, TRUE}};
	for (const Case& c : cases)
		EXPECT_EQ(CCalcCantileverRebarDlg::IsSupportOk(c.dUr, c.dArea, c.dReq), c.bOk) << c.dUr << " " << c.dArea;
}

TEST(deck_rebar, TypedCellsReachTheRecordsAndAnUnknownSizeIsEmpty)
{
	RebarStep p;
	dr::BarGrade(p.Calc()) = "D";
	p.Set(0, 3, kBothPass);
	CGridCtrl& g = p.s->GetGrid();
	g.SetTextMatrix(2, 2, "200");
	g.SetTextMatrix(2, 3, "D25");
	g.SetTextMatrix(2, 4, "X99");
	g.SetFocusCell(2, 2);
	p.s->OnCellChangedData(nullptr, nullptr);
	EXPECT_DOUBLE_EQ(dr::MainSpacing(p.Calc(), 0), 200.0);
	EXPECT_EQ(dr::BarText(p.Calc(), 0, dr::kMainGen1), CString("25"));
	EXPECT_EQ(dr::BarIndex(p.Calc(), 0, dr::kMainGen1), 4);
	EXPECT_EQ(dr::BarText(p.Calc(), 0, dr::kMainGen2), CString());
	EXPECT_EQ(dr::BarIndex(p.Calc(), 0, dr::kMainGen2), -1);
	EXPECT_EQ(g.GetTextMatrix(2, 4), CString());
	// The support rows keep the size as a number as well.
	g.SetTextMatrix(20, 3, "D29");
	p.s->SetDataSave();
	EXPECT_EQ(dr::ISupText(p.Calc(), 0), CString("29"));
	EXPECT_DOUBLE_EQ(dr::ISupSize(p.Calc(), 0), 29.0);
	// The pane shows the left cantilever's design text.
	EXPECT_FALSE(p.s->GetRichEdit().GetRuns().empty());
}

TEST(deck_rebar, ASpacingThatIsNoLengthAboveZeroKeepsTheStoredOneAndSaysSo)
{
	// The check divides by the spacing: 0, a negative value or a word would
	// give the region an infinite bar area.
	RebarStep p;
	p.Set(0, 3, kBothPass);
	CGridCtrl& g = p.s->GetGrid();
	const double dStored = dr::MainSpacing(p.Calc(), 0);
	ASSERT_GT(dStored, 0.0);
	for (const char* sz : {"0", "-125", "abc", ""})
	{
		AfxClearRecordedMessages();
		g.SetTextMatrix(2, 2, sz);
		g.SetFocusCell(2, 2);
		p.s->OnCellChangedData(nullptr, nullptr);
		EXPECT_DOUBLE_EQ(dr::MainSpacing(p.Calc(), 0), dStored) << sz;
		const std::vector<AfxRecordedMessage> msgs = AfxGetRecordedMessages();
		ASSERT_EQ(msgs.size(), 1u) << sz;
		EXPECT_EQ(msgs[0].text, CString("간격은 0보다 큰 숫자로 입력하세요.")) << sz;
		CString sShown;
		sShown.Format("%.0f", dStored);
		EXPECT_EQ(g.GetTextMatrix(2, 2), sShown) << sz;
	}
	AfxClearRecordedMessages();
	g.SetTextMatrix(2, 2, "150");
	p.s->OnCellChangedData(nullptr, nullptr);
	EXPECT_DOUBLE_EQ(dr::MainSpacing(p.Calc(), 0), 150.0);
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
}

TEST(deck_rebar, DefaultsOfTheRightTabResetOnlyTheRightRecord)
{
	for (long nMethod : {0L, 1L})
	{
		RebarStep p;
		p.Set(nMethod, 1, kBothPass);
		CCalcData* c = p.Calc();
		for (long n = 0; n < 3; ++n)
			dr::MainSpacing(c, n) = 99.0;
		c->m_PartData[2].m_dEmp5[0] = 99.0;
		p.s->GetTab().SelectByUser(1);
		ASSERT_TRUE(p.s->IsUsedFlag());
		p.Click(p.s, IDC_BUTTON_RECOMMEND);
		EXPECT_DOUBLE_EQ(dr::MainSpacing(c, 0), 99.0) << nMethod;
		EXPECT_DOUBLE_EQ(dr::MainSpacing(c, 1), 250.0) << nMethod;
		EXPECT_EQ(dr::BarText(c, 1, dr::kDistGen), CString("22"));
		// The empirical method always rewrites the central slab's empirical data.
		EXPECT_DOUBLE_EQ(dr::MainSpacing(c, 2), nMethod == 1 ? 250.0 : 99.0) << nMethod;
		EXPECT_DOUBLE_EQ(c->m_PartData[2].m_dEmp5[0], nMethod == 1 ? 250.0 : 99.0) << nMethod;
	}
}

TEST(deck_rebar, DefaultsOfFiveTabsGoByTheSelectedTabsTitle)
{
	// A side failing the empirical check puts the strength tab third: the
	// empirical tab is the fourth and the support tab the fifth.
	RebarStep p;
	p.Set(1, 3, kRightFails);
	ASSERT_EQ(p.s->GetTab().GetItemCount(), 5);
	CCalcData* c = p.Calc();
	auto spoil = [&] {
		for (int i = 0; i < 2; ++i)
			dr::ISupSpacing(c, i) = 99.0;
		dr::EndMainSpacing(c, 2) = 99.0;
	};
	spoil();
	p.s->GetTab().SelectByUser(3);
	p.Click(p.s, IDC_BUTTON_RECOMMEND);
	// The empirical tab resets the central slab, end part included, and
	// leaves the support bars as typed.
	EXPECT_DOUBLE_EQ(dr::ISupSpacing(c, 0), 99.0);
	EXPECT_DOUBLE_EQ(dr::ISupSpacing(c, 1), 99.0);
	EXPECT_DOUBLE_EQ(dr::EndMainSpacing(c, 2), 250.0);
	spoil();
	p.s->GetTab().SelectByUser(4);
	p.Click(p.s, IDC_BUTTON_RECOMMEND);
	EXPECT_DOUBLE_EQ(dr::ISupSpacing(c, 0), 125.0);
	EXPECT_DOUBLE_EQ(dr::ISupSpacing(c, 1), 125.0);
	EXPECT_EQ(dr::ISupText(c, 0), CString("25"));
	EXPECT_DOUBLE_EQ(dr::EndMainSpacing(c, 2), 99.0);
}

TEST(deck_rebar, TheStrengthTabShowsTheStrengthCheckOfTheCentralSlab)
{
	// A moment no bar area carries: the strength check fails every main-bar
	// group of the central slab, while the empirical rule (areas against a
	// share of the concrete) knows no moment and would pass them.
	RebarStep p;
	p.Set(0, 1, kBothPass);
	CCalcData* c = p.Calc();
	dr::MomentUltimate(c, 2) = 1.0e12;  // N.mm
	p.s->GetTab().SelectByUser(2);
	ASSERT_EQ(p.s->GetTab().GetItemText(p.s->GetTab().GetCurSel()), CString(CCalcCantileverRebarDlg::kTabStrength));
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(14, 1), CString("주철근"));
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(14, 5), CString("N.G"));
	EXPECT_EQ(p.s->GetGrid().GetTextMatrix(16, 5), CString("N.G"));
	EXPECT_EQ(dr::OkMain(c, 2), 0);
	EXPECT_EQ(dr::OkEndMain(c, 2), 0);
	// The empirical tab of the empirical method does take the empirical rule.
	RebarStep e;
	e.Set(1, 1, kBothPass);
	dr::MomentUltimate(e.Calc(), 2) = 1.0e12;
	e.s->GetTab().SelectByUser(2);
	ASSERT_EQ(e.s->GetTab().GetItemText(e.s->GetTab().GetCurSel()), CString(CCalcCantileverRebarDlg::kTabEmpirical));
	EXPECT_EQ(e.s->GetGrid().GetTextMatrix(15, 1), CString("주철근하면"));
	EXPECT_EQ(e.s->GetGrid().GetTextMatrix(15, 5), CString("O.K"));
}

TEST(deck_rebar, EveryVerdictShownOnAVisitIsCheckedOnThatVisit)
{
	// The step opens on the left tab; the right cantilever's and the central
	// slab's verdicts beside it are those of this visit's loads, not those
	// the records kept from an earlier one.
	for (long nMethod : {0L, 1L})
	{
		RebarStep p;
		p.Set(nMethod, 1, kBothPass);
		CCalcData* c = p.Calc();
		const std::vector<int> rows = {8, 9, 10, 11, 14, 15, 16, 17};
		std::vector<CString> checked;
		for (int r : rows)
			checked.push_back(p.s->GetGrid().GetTextMatrix(r, 5));
		ASSERT_TRUE(p.s->IsUsedFlag());
		for (long n : {1L, 2L})
		{
			dr::OkMain(c, n) = !dr::OkMain(c, n);
			dr::OkDist(c, n) = !dr::OkDist(c, n);
			dr::OkEndMain(c, n) = !dr::OkEndMain(c, n);
			dr::OkEndDist(c, n) = !dr::OkEndDist(c, n);
		}
		p.Open(30031);
		p.Open(30038);
		ASSERT_EQ(p.s->GetTab().GetCurSel(), 0);
		for (size_t i = 0; i < rows.size(); ++i)
			EXPECT_EQ(p.s->GetGrid().GetTextMatrix(rows[i], 5), checked[i]) << nMethod << " row " << rows[i];
	}
}

TEST(deck_rebar, ValidOnlyOnTheRebarPath)
{
	RebarStep p;
	p.Set(0, 3, kBothPass);
	EXPECT_TRUE(p.s->IsValid());
	p.Bridge()->SetTendonOn(TRUE);
	p.s->SetUsedFlag(TRUE);
	EXPECT_FALSE(p.s->IsValid());
	EXPECT_FALSE(p.s->IsUsedFlag());
}

TEST(deck_rebar, Screenshot)
{
	RebarStep p;
	p.Set(1, 3, kRightFails);
	QWidget* w = p.s->GetWindow();
	ASSERT_NE(w, nullptr);
	w->resize(1040, 520);
	const QImage img = w->grab().toImage();
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/dib-30038.png");
	// The locked cells of the grid (on the right) are pale yellow.
	int nYellow = 0;
	for (int y = 0; y < img.height(); y += 2)
		for (int x = img.width() / 2; x < img.width(); x += 2)
			if (img.pixel(x, y) == qRgb(255, 255, 200))
				++nYellow;
	EXPECT_GT(nYellow, 100);
}
}  // namespace deck_rebar
