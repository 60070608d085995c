/*
 * Collects the bridge's design conditions into the shared calculation data and shows them
 * read-only under a row of tabs. SetDataInit is the centre: it runs again at each tab change,
 * refreshes the calculation data through SetDataDefault, and then fills either the grid or, for
 * the three allowable stress tabs, the rich edit. For the grid, SetGridLayout must run before
 * SetGridData, and both rely on the same row and column numbers for a tab. Material constants and
 * tendon values are only read here, while the bridge texts, grade loads, references and unit
 * weights are written on each refresh.
 */
#include "Entravo/calc/CalcDesignCondition.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/layout/CrossBeamPositionDlg.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelGrade.h"
#include "VelmoData/steeltable/SteelPrestress.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <Davaro/Davaro.h>
#include <Tabwerk/XLControl.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <initializer_list>
#include <vector>

namespace DesignConditionStep
{
// The position of a title is the tab number that the switches below test, so reordering titles
// means renumbering the cases. The prestressing steel stays last because it is left out simply by
// inserting one tab less.
const char* const kTabTitles[9] = {"교량 제원",     "설계 조건",     "재료의 물리상수", "재료의 단위중량", "허용 압축응력",
                                   "허용 인장응력", "허용 전단응력", "참고문헌",        "PS 강재"};
constexpr int kRowHeight = 20;
constexpr UINT kReadOnly = GVIS_READONLY;
}

// The rich edit and the grid are given the same rectangle under the tabs; SetDataInit shows one
// and hides the other. The template is registered here so that it exists before the window is
// created from it.
CCalcDesignCondition::CCalcDesignCondition(CWnd* pParent) : CTabStepDlg(IDD, IDC_TAB, pParent)
{
	AfxRegisterStepTemplate(IDD, "설계조건", 420, 230,
	                        {{IDC_TAB, "SysTabControl32", "", 0, 0, 420, 14, 0},
	                         {IDC_RICHEDIT, "RICHEDIT", "", 0, 15, 420, 210, ES_MULTILINE | ES_READONLY | WS_VSCROLL},
	                         {IDC_GRID, "MFCGridCtrl", "", 0, 15, 420, 210, WS_TABSTOP}},
	                        true, false);
}

void CCalcDesignCondition::DoDataExchange(CDataExchange* pDX)
{
	CTabStepDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_RICHEDIT, m_richEdit);
	DDX_Control(pDX, IDC_GRID, m_Grid);
}

// Builds the tabs anew each time the window opens. The old ones are deleted first, otherwise a
// second opening would add the titles again.
void CCalcDesignCondition::OnPreInitDialog()
{
	m_ctlTab.DeleteAllItems();
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	// A plate girder bridge gets 8 tabs, without the prestressing steel. With no bridge at hand
	// the 9 tabs are shown.
	const int nTabs = pBridge != nullptr && pBridge->IsPlateGir() ? 8 : 9;
	for (int i = 0; i < nTabs; ++i)
		m_ctlTab.InsertItem(i, DesignConditionStep::kTabTitles[i]);
	m_ctlTab.SetCurSel(0);
	if (CWnd* pButton = GetDlgItem((int)IDC_BUTTON_RECOMMEND))
		pButton->ShowWindow(SW_HIDE);
	SetResize(IDC_GRID, 0, 0, 1, 1);
	SetResize(IDC_TAB, 0, 0, 1, 0);
	SetResize(IDC_RICHEDIT, 0, 0, 1, 0);
}

// The bridge summary in the calculation data.  Slots: the bridge type text
// in m_sGeneral[2], the references in m_sListC, the others by their named
// accessors.
void CCalcDesignCondition::SetDataDefault()
{
	// Calculation data, bridge and data manager are needed together. If one is missing, nothing is
	// written and the earlier values stay.
	CCalcData* pCalc = CalcData();
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	if (pCalc == nullptr || pBridge == nullptr || pData == nullptr)
		return;
	// Bridge texts.
	pCalc->m_sGeneral[2] = pBridge->IsHapsung() ? "합성형 형강 교량" : "비합성형 형강 교량";
	// A text in metres, one term per span and then the sum, such as "50.100 + 50.100 = 100.200".
	pCalc->SetBridgeLengthText(DesignConditionTexts::MakeLengthText(pBridge));
	CPlateGirderApp* pCR = pBridge->GetGirder(-1);
	CPlateBasicIndex* pBx = nullptr;
	if (pCR != nullptr)
	{
		pBx = CPlateBxFinder(pCR).GetBxFirst(BX_CROSSBEAM_VBRACING);
		// A girder without cross beams: its first Bx.
		if (pBx == nullptr)
			pBx = CPlateBxFinder(pCR).GetBxFirst(BX_STT_GIRDER);
	}
	// Without a girder or a Bx the stored width stays as it was. The division turns millimetres
	// into metres.
	if (pBx != nullptr)
		pCalc->SetSlabWidthAtCrossBeam(pBridge->GetWidthSlabDom(pBx) / 1000.0);
	// The direction at the start support is kept as a vector of cosine and sine: a skew of 60
	// degrees is (0.5, 0.866). SkewAngleOf turns it back into the angle the grid shows in degrees.
	const CDPoint& v = pBridge->m_vAngJijum[0];
	pCalc->SetSkewAngleStt(DesignConditionTexts::SkewAngleOf(v.x, v.y));
	pCalc->SetLineTypeText(CCrossBeamPositionDlg::GetLineTypeText(DesignConditionTexts::ReadAlignment(pBridge)));
	// Grade loads.
	const CString sGrade = pBridge->m_sBridgeGrade;
	// The grade name is looked up as an index into the grade table. An index past the table's end
	// leaves the stored loads alone, while the grade text is still replaced below.
	const long nGrade = DesignConditionTexts::GradeIndexOf(sGrade);
	CSteelGrade* pGrade = pData->GetSteelGrade();
	if (pGrade != nullptr && nGrade < pGrade->GetSize())
	{
		// This order fixes the slots that the second tab reads back as Pf, Pr, W, Pm and Ps;
		// changing it here alone would put loads beside the wrong symbols.
		const double loads[CCalcData::kGradeLoads] = {pGrade->GetDBPf(nGrade), pGrade->GetDBPr(nGrade),
		                                              pGrade->GetDL(nGrade), pGrade->GetDLPm(nGrade),
		                                              pGrade->GetDLPs(nGrade)};
		for (int i = 0; i < CCalcData::kGradeLoads; ++i)
			pCalc->SetGradeLoad(i, loads[i]);
	}
	pCalc->SetGradeText(sGrade);
	// References.
	pCalc->m_sListC.RemoveAll();
	// The list has just been emptied because this method runs at each tab change; otherwise the
	// references would be added again each time.
	int nRefs = 0;
	const char* const* refs = DesignConditionTexts::References(nRefs);
	for (int i = 0; i < nRefs; ++i)
		pCalc->m_sListC.Add(refs[i]);
	// Unit weights, gravel (slot 8) untouched.
	if (const CSteelUWeight* pUW = pData->GetSteelUWeight())
	{
		// The position in this array is the slot in m_dUnitWeight. The unit weight tab picks its
		// values by these slots in another order, so the two lists must be changed together.
		const double w[8] = {pUW->m_dSteel,        pUW->m_dAluminium, pUW->m_dReinforcedConcrete,
		                     pUW->m_dPlainConcrete, pUW->m_dCementMortar, pUW->m_dTimber,
		                     pUW->m_dBitumen,      pUW->m_dPave};
		for (int i = 0; i < 8; ++i)
			pCalc->m_dUnitWeight[i] = w[i];
	}
}

// Refreshes the calculation data even before the window exists, and only then returns if there is
// no grid to fill.
void CCalcDesignCondition::SetDataInit()
{
	SetDataDefault();
	if (m_Grid.GetSafeHwnd() == nullptr)
		return;
	const long nTab = GetCurTab();
	// Tabs 4 to 6 are the allowable compression, tension and shear stresses, which appear as a
	// sheet in the rich edit.
	const BOOL bSheet = nTab >= 4 && nTab <= 6;
	m_Grid.ShowWindow(bSheet ? SW_HIDE : SW_SHOW);
	m_richEdit.ShowWindow(bSheet ? SW_SHOW : SW_HIDE);
	if (bSheet)
	{
		ShowAllowSheet(nTab);
		return;
	}
	SetGridLayout(nTab);
	SetGridData(nTab);
}

// Builds the workbook anew for each display and copies one of its sheets into the rich edit. If
// the workbook cannot be made, the control stays empty.
void CCalcDesignCondition::ShowAllowSheet(long nTab)
{
	// Selecting from 0 to -1 takes the whole text, so the sheet of the tab shown before is removed
	// first.
	m_richEdit.SetSel(0, -1);
	m_richEdit.ReplaceSel("");
	m_richEdit.SetReadOnly(TRUE);
	CXLControl xl;
	if (!DesignConditionTexts::MakeAllowStressBook(xl))
		return;
	m_richEdit.AddText("\t", 0, 0);
	// The sheet is made active before the insertion, which is handed only the workbook control and
	// no sheet name. The workbook must also stay open until the insertion is done.
	xl.SetActiveSheet(DesignConditionTexts::AllowSheetName((int)nTab));
	m_richEdit.InsetExcelObjectFromFile(&xl, 1);
	m_richEdit.ScrollToTop();
	xl.QuitXL();
	Invalidate();
}

// Gives the grid the size, widths and states of one tab. It has to run before the cells are
// filled, because it throws away the previous tab's rows.
void CCalcDesignCondition::SetGridLayout(long nTab)
{
	CGridCtrl& g = m_Grid;
	g.ResetAttrib(TRUE);
	SetTableGridLook(g, FALSE);
	g.EnableReturnPass(1, 1);
	// The 1 by 1 size remains for a tab number without a case of its own.
	int nRows = 1, nCols = 1, nFixedCols = 1;
	std::vector<int> widths;
	CCalcData* pCalc = CalcData();
	switch (nTab)
	{
	// Where the row helper of SetGridData is used, the last two columns must be the value and the
	// unit, since it counts them from the right.
	case 0: nRows = 6, nCols = 3, widths = {200, 200, 50}; break;
	case 1: nRows = 7, nCols = 5, nFixedCols = 3, widths = {100, 100, 100, 250, 50}; break;
	case 2: nRows = 17, nCols = 4, nFixedCols = 2, widths = {150, 220, 150, 50}; break;
	case 3: nRows = 10, nCols = 3, widths = {200, 200, 50}; break;
	case 7:
		// One title row plus one row per reference, so the list must already be filled;
		// SetDataInit sees to that by calling SetDataDefault first.
		nRows = (pCalc != nullptr ? (int)pCalc->m_sListC.GetSize() : 0) + 1, nCols = 2, widths = {100, 400};
		break;
	case 8: nRows = 14, nCols = 3, widths = {170, 200, 100}; break;
	default: break;
	}
	// Going through zero rows drops the old cells, so no text of the previous tab is left in a row
	// both tabs have.
	g.SetRowCount(0);
	g.SetRowCount(nRows);
	g.SetColumnCount(nCols);
	g.SetFixedRowCount(1);
	g.SetFixedColumnCount(nFixedCols);
	for (int c = 0; c < (int)widths.size(); ++c)
		g.SetColumnWidth(c, widths[c]);
	g.SetRowHeightAll(DesignConditionStep::kRowHeight);
	for (int r = 1; r < nRows; ++r)
		for (int c = nFixedCols; c < nCols; ++c)
		{
			g.SetItemState(r, c, DesignConditionStep::kReadOnly);
			if (nTab == 2)
				g.SetItemBkColour(r, c, kMaterialBk);
		}
	// Hides the curvature friction row by giving it no height. The row still exists, so the rows
	// after it keep their numbers. This must follow SetRowHeightAll, which would make it visible
	// again.
	if (nTab == 8)
		g.SetRowHeight(7, 0);
}

// Writes the texts of one tab into a grid that SetGridLayout has already sized. The values come
// from the calculation data, apart from the bridge type, which is taken from the project's
// options, and the strand name from the prestressing steel table.
void CCalcDesignCondition::SetGridData(long nTab)
{
	CGridCtrl& g = m_Grid;
	CCalcData* pCalc = CalcData();
	CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	if (pCalc == nullptr || pData == nullptr)
		return;
	// Label in the first column, value and unit in the last two: with three columns these are 1
	// and 2.
	auto row = [&g](int r, const char* szLabel, const CString& sValue, const char* szUnit) {
		g.SetTextMatrix(r, 0, szLabel);
		g.SetTextMatrix(r, g.GetColumnCount() - 2, sValue);
		g.SetTextMatrix(r, g.GetColumnCount() - 1, szUnit);
	};
	auto num = [](const char* szFormat, double d) {
		CString s;
		s.Format(szFormat, d);
		return s;
	};
	auto header = [&g](std::initializer_list<const char*> titles) {
		int c = 0;
		for (const char* t : titles)
			g.SetTextMatrix(0, c++, t);
	};
	// The title row whose first title spans columns 0 to nLast.
	auto mergedHeader = [&g](int nLast) {
		g.SetTextMatrix(0, 0, "구 분");
		g.SetMergeCol(0, 0, nLast);
		// The two titles follow the merged cell: with nLast = 2 they stand in columns 3 and 4,
		// with nLast = 1 in 2 and 3. These must be the last columns set in SetGridLayout.
		g.SetTextMatrix(0, nLast + 1, "설 정");
		g.SetTextMatrix(0, nLast + 2, "단 위");
	};
	switch (nTab)
	{
	case 0:
	{
		header({"구 분", "설 정", "단 위"});
		// This project's own design options: another project opened later
		// must not name this bridge's type.
		CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pData);
		row(1, "교량형식", pOpt != nullptr ? pOpt->GetStrDesignBridgeType() : CString(), "");
		row(2, "교량연장", pCalc->GetBridgeLengthText(), "m");
		row(3, "평면선형", pCalc->GetLineTypeText(), "");
		row(4, "교량폭원", num("%.3f", pCalc->GetSlabWidthAtCrossBeam()), "m");
		row(5, "사각", num("%g", pCalc->GetSkewAngleStt()), "°");
		break;
	}
	case 1:
	{
		mergedHeader(2);
		g.SetTextMatrix(1, 0, "교량등급");
		g.SetMergeCol(1, 0, 2);
		g.SetTextMatrix(1, 3, pCalc->GetGradeText());
		g.SetTextMatrix(2, 0, "설계하중");
		// The design load title spans the five load rows 2 to 6; within them DB takes rows 2 and
		// 3, DL rows 4 to 6.
		g.SetMergeRow(2, 6, 0);
		g.SetTextMatrix(2, 1, "DB 하중");
		g.SetMergeRow(2, 3, 1);
		g.SetTextMatrix(4, 1, "DL 하중");
		g.SetMergeRow(4, 6, 1);
		const char* const symbols[5] = {"Pf", "Pr", "W", "Pm", "Ps"};
		const char* const units[5] = {"kN", "kN", "kN/m", "kN", "kN"};
		const int loadOf[5] = {0, 1, 2, 3, 4};
		for (int i = 0; i < 5; ++i)
		{
			const double d = pCalc->GetGradeLoad(loadOf[i]);
			g.SetTextMatrix(2 + i, 2, symbols[i]);
			// Forces are stored in N and shown in kN, so 96000 reads 96. The distributed load W is
			// not divided, because 1 N/mm equals 1 kN/m.
			g.SetTextMatrix(2 + i, 3, num("%g", i == 2 ? d : d / 1000.0));
			g.SetTextMatrix(2 + i, 4, units[i]);
		}
		break;
	}
	case 2:
	{
		mergedHeader(1);
		struct Group
		{
			const char* szName;
			int r1, r2;
		};
		// The groups cover rows 1 to 16 without a gap and must match the item list below, where
		// item i goes to row i + 1. An item added in the middle moves the limits of its group and
		// of those after it, and the row count in SetGridLayout.
		for (const Group& gr : {Group{"콘크리트", 1, 2}, Group{"철근", 3, 4}, Group{"강재", 5, 6},
		                        Group{"탄성계수", 7, 11}, Group{"재료의 물리적 특성", 12, 16}})
		{
			g.SetTextMatrix(gr.r1, 0, gr.szName);
			g.SetMergeRow(gr.r1, gr.r2, 0);
		}
		struct Item
		{
			const char* szLabel;
			CString sValue;
			const char* szUnit;
		};
		const Item items[16] = {{"Fck", num("%g", pCalc->m_dFck), "MPa"},
		                        {"Fci", num("%g", pCalc->m_dFci), "MPa"},
		                        {"Fy", num("%g", pCalc->m_dFy), "MPa"},
		                        {"Fsa", num("%g", pCalc->m_dFsaDeck), "MPa"},
		                        {"주부재", pCalc->m_sSteelMain, ""},
		                        {"부부재", pCalc->m_sSteelSub, ""},
		                        {"콘크리트 Ec", num("%g", pCalc->m_dEc), "MPa"},
		                        {"철근 Es", num("%g", pCalc->m_dEs), "MPa"},
		                        {"전단탄성계수 G", num("%g", pCalc->m_dShearModulus), "MPa"},
		                        {"강재 Est", num("%g", pCalc->m_dEst), "MPa"},
		                        {"탄성계수비 n", num("%g", (double)pCalc->m_nN), ""},
		                        {"건조수축계수 εs", num("%g", pCalc->GetShrinkageStrain()), ""},
		                        {"선 팽창계수 α", num("%g", pCalc->GetThermalExpansion()), ""},
		                        {"바닥판 콘크리트의 크리프 Φ1", num("%g", pCalc->GetCreepCoef1()), ""},
		                        {"바닥판 콘크리트의 건조수축 Φ2", num("%g", pCalc->GetCreepCoef2()), ""},
		                        {"바닥판 콘크리트와 강형과의 온도차", num("%g", pCalc->GetTemperatureDiff()), "℃"}};
		for (int i = 0; i < 16; ++i)
		{
			g.SetTextMatrix(i + 1, 1, items[i].szLabel);
			g.SetTextMatrix(i + 1, 2, items[i].sValue);
			g.SetTextMatrix(i + 1, 3, items[i].szUnit);
		}
		break;
	}
	case 3:
	{
		header({"구    분", "단위중량", "단    위"});
		const double* w = pCalc->m_dUnitWeight;
		struct Item
		{
			const char* szLabel;
			double d;
		};
		// The display order differs from the slot order: gravel from slot 8 comes fourth and plain
		// concrete from slot 3 comes last.
		const Item items[9] = {{"강 재", w[0]},          {"알미늄", w[1]}, {"철근콘크리트", w[2]},
		                       {"자갈.쇄석", w[8]},      {"시멘트 모르터", w[4]}, {"목재", w[5]},
		                       {"역청재(방수용)", w[6]}, {"포장", w[7]},   {"무근 콘크리트", w[3]}};
		// From N/mm³ to kN/m³ the factor is 10^9 / 10^3 = 10^6: a stored 0.0000785 reads 78.5.
		for (int i = 0; i < 9; ++i)
			row(i + 1, items[i].szLabel, num("%g", items[i].d * 1000000.0), "kN/㎥");
		break;
	}
	case 7:
	{
		header({"번 호", "참고 자료"});
		for (int i = 0; i < (int)pCalc->m_sListC.GetSize(); ++i)
		{
			g.SetTextMatrix(i + 1, 0, num("%.0f", (double)(i + 1)));
			g.SetTextMatrix(i + 1, 1, pCalc->m_sListC.GetAt(i));
		}
		break;
	}
	case 8:
	{
		header({"종 류", "설 정 값", "단 위"});
		const char* const labels[13] = {"PS강선 호칭",         "PS강선 공칭단면적",     "PS강선 직경",
		                                "덕트의 형태",         "덕트 직경",             "파상 마찰 계수",
		                                "곡률 마찰 계수",      "정착구 활동량(시점부)", "정착구 활동량(종점부)",
		                                "탄성계수 Es",         "극한강도",              "항복강도",
		                                "평균상대습도"};
		const char* const units[13] = {"", "mm²", "mm", "", "mm", "1/m", "", "mm", "mm", "MPa", "MPa", "MPa", "%"};
		// Labels and units are written before the steel is looked up, so the table keeps its
		// titles when no strand is found.
		for (int i = 0; i < 13; ++i)
		{
			g.SetTextMatrix(i + 1, 0, labels[i]);
			g.SetTextMatrix(i + 1, 2, units[i]);
		}
		CSteelPrestress* pPs = pData->GetSteelPrestress();
		const _CALC_TENDON& t = pCalc->m_Tendon;
		// The tendon's type is an index into the steel table and is checked at both ends. Outside
		// the table the entry stays null and the value column is left empty.
		CSteelPrestressData* pEntry =
		    pPs != nullptr && t.m_nType >= 0 && t.m_nType < pPs->GetSize() ? pPs->GetSteelPrestressData(t.m_nType) : nullptr;
		if (pEntry == nullptr)
			break;
		// The tendon keeps one anchorage slip: shown for both ends.
		const CString values[12] = {pEntry->m_sName,
		                            num("%g", t.m_dArea),
		                            num("%g", t.m_dDia),
		                            DesignConditionTexts::DuctTypeText(t.m_nDuctType),
		                            num("%g", t.m_dDuctDia),
		                            num("%.4f", t.m_dWobble),
		                            num("%.2f", t.m_dCurvature),
		                            num("%g", t.m_dAnchorSet),
		                            num("%g", t.m_dAnchorSet),
		                            num("%g", t.m_dEp),
		                            num("%g", t.m_dFpu),
		                            num("%g", t.m_dFpy)};
		for (int i = 0; i < 12; ++i)
			g.SetTextMatrix(i + 1, 1, values[i]);
		break;
	}
	default: break;
	}
	g.Invalidate();
}

// Clears the drawing view, if there is one, before the base class draws, so that the order decides
// what remains visible.
void CCalcDesignCondition::DrawInputDavaroView(BOOL bZoomAll)
{
	if (CDavaro* pView = GetDavaro())
		pView->ClearEtt(TRUE, FALSE);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

// Refreshes the whole step and not just the visible control, so the newly chosen tab shows the
// bridge as it is now.
LRESULT CCalcDesignCondition::OnSelchangeTab(WPARAM, LPARAM)
{
	m_ctlTab.SetFocus();
	SetDataInit();
	return 0;
}
