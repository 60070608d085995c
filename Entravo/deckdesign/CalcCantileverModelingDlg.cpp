/*
 * Edits the loads of the first cantilever frame model in place. The load type chosen by radio
 * button decides which load cases become tabs, and the text of the current tab is then the key by
 * which member loads, end joint loads and combinations are found. SetDataInit lists the matching
 * loads and binds the grid cells to the model's own fields, so saving the grid writes the model.
 * Whatever adds, moves, removes or switches loads must therefore rebuild the grid afterwards.
 * m_arrApplyTab keeps one on/off state per tab for the check box and the combinations, and
 * m_nPrevElement remembers which element the focused row's load is on.
 */
#include "Entravo/deckdesign/CalcCantileverModelingDlg.h"

#include "Entravo/calc/FigureEnv.h"
#include "Entravo/calc/NamedLoadApply.h"
#include "Entravo/deckdesign/DeckPath.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoCalc/analysis/FemCantileverCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "common/text/NumberText.h"

#include <Davaro/Davaro.h>
#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/ForceDiagram.h>
#include <Kelvo/Joint.h>
#include <Kelvo/LoadForce.h>
#include <Kelvo/MovingLoad.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

const UINT CCalcCantileverModelingDlg::kRadioIDs[6] = {IDC_RADIO_WEIGHT, IDC_RADIO_AFTER, IDC_RADIO_LIVE,
                                                       IDC_RADIO_WIND,   IDC_RADIO_CF,    IDC_RADIO_CRASH};

namespace
{
constexpr double kPositionTol = 0.0001;
// The grid shows forces with four decimals: a row matches its load within
// half of the last shown decimal.
constexpr double kForceTol = 0.00005 + 1e-12;
const char* const kDist = "분포하중";
const char* const kPoint = "집중하중";

// Types 3 and 5 are wind and collision, whose load can sit on an end joint of the slab. The grid
// then titles its columns with joint and distance instead of member and ratio.
BOOL IsEndJointType(long nType) { return nType == 3 || nType == 5; }

// A text without a number, such as the "-" of an unused cell, counts as 0.
double Num(const CString& s) { return std::atof(s); }

const char kBadLoadValue[] = "하중값은 숫자로 입력하세요.";
// The cells of a row that hold a position or a force or moment value.
BOOL IsValueColumn(int nCol) { return (nCol >= 3 && nCol <= 6) || (nCol >= 8 && nCol <= 11); }
}

BEGIN_MESSAGE_MAP(CCalcCantileverModelingDlg, CGeneralBaseDlg)
ON_CONTROL_RANGE(BN_CLICKED, CCalcCantileverModelingDlg::IDC_RADIO_WIND, CCalcCantileverModelingDlg::IDC_RADIO_CF,
                 &CCalcCantileverModelingDlg::OnRadioRange)
ON_BN_CLICKED(CCalcCantileverModelingDlg::IDC_BUTTON_ADDLOAD, &CCalcCantileverModelingDlg::OnButtonAddLoad)
ON_BN_CLICKED(CCalcCantileverModelingDlg::IDC_BUTTON_DELLOAD, &CCalcCantileverModelingDlg::OnButtonDelLoad)
ON_BN_CLICKED(CCalcCantileverModelingDlg::IDC_CHECK_APPLY, &CCalcCantileverModelingDlg::OnCheckApply)
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CCalcCantileverModelingDlg::OnSelchangeTab)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CCalcCantileverModelingDlg::OnNotifyData)
ON_NOTIFY(GVN_ROW_CHANGED, IDC_GRID, &CCalcCantileverModelingDlg::OnNotifyRow)
END_MESSAGE_MAP()

CCalcCantileverModelingDlg::CCalcCantileverModelingDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	// The order of these captions must agree with kRadioIDs and with the cases of MatchLoadType,
	// because the place of a button is its load type. WS_GROUP on the first button makes the six
	// one group, which DDX_Radio needs to turn the checked button into 0 to 5.
	const char* const radios[6] = {"슬래브 자중", "합성후 자중", "활하중", "풍하중", "원심하중", "충돌하중"};
	std::vector<CDlgItemTemplate> items;
	for (int i = 0; i < 6; ++i)
		items.push_back({kRadioIDs[i], "AUTORADIOBUTTON", radios[i], 2 + i * 62, 2, 60, 10,
		                 i == 0 ? (DWORD)(WS_GROUP | WS_TABSTOP) : 0u});
	items.push_back({IDC_TAB, "SysTabControl32", "", 0, 16, 660, 14, 0});
	items.push_back({IDC_GRID, "MFCGridCtrl", "", 0, 31, 660, 180, WS_TABSTOP});
	items.push_back({IDC_CHECK_APPLY, "AUTOCHECKBOX", "적용", 2, 215, 120, 10, WS_TABSTOP});
	items.push_back({IDC_BUTTON_ADDLOAD, "PUSHBUTTON", "하중 추가", 520, 213, 60, 14, WS_TABSTOP});
	items.push_back({IDC_BUTTON_DELLOAD, "PUSHBUTTON", "하중 삭제", 590, 213, 60, 14, WS_TABSTOP});
	AfxRegisterStepTemplate(IDD, "바닥판 모델링", 660, 230, items, true, true);
}

void CCalcCantileverModelingDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_TAB, m_ctlTab);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
	DDX_Control(pDX, IDC_BUTTON_ADDLOAD, m_btnAddLoad);
	DDX_Control(pDX, IDC_BUTTON_DELLOAD, m_btnDelLoad);
	DDX_Control(pDX, IDC_CHECK_APPLY, m_chkApply);
	DDX_Radio(pDX, IDC_RADIO_WEIGHT, m_nLoadType);
}

CFEMManage* CCalcCantileverModelingDlg::GetModel() const
{
	CVelmoCalcStd* pCalc = m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr;
	// An archive without cantilever models has none: never index 0 of an
	// empty list.
	return pCalc != nullptr && pCalc->GetSizeCantileverFemData() > 0 ? pCalc->GetCantileverFemData(0) : nullptr;
}

BOOL CCalcCantileverModelingDlg::IsValid() { return deck_path::FrameModelStepValid(this); }

void CCalcCantileverModelingDlg::MakeModel()
{
	if (m_pStd == nullptr || m_pStd->GetDataManage() == nullptr || m_pStd->GetCalcStd() == nullptr)
		return;
	// Index 0 is the model that GetModel hands to the rest of the step.
	CFemCantileverCalc fem(m_pStd->GetDataManage(), m_pStd->GetCalcStd());
	fem.MakeCantileverModeling(0);
}

// ---- step operations -------------------------------------------------------------------------

void CCalcCantileverModelingDlg::OnPreInitDialog()
{
	for (UINT id : kRadioIDs)
		SetResize(id, 0, 0, 0, 0);
	SetResize(IDC_TAB, 0, 0, 1, 1);
	SetResize(IDC_GRID, 0, 0, 1, 1);
	SetResize(IDC_BUTTON_ADDLOAD, 0, 1, 0, 1);
	SetResize(IDC_BUTTON_DELLOAD, 0, 1, 0, 1);
	SetResize(IDC_CHECK_APPLY, 0, 1, 0, 1);
	// A step already marked as used keeps its model, and with it the loads edited there;
	// generating it again would start from the bridge data.
	if (!IsUsedFlag())
		MakeModel();
	m_nLoadType = 0;
	// Needs m_nLoadType, which filters the cases, and leaves behind the tab states that
	// CaptionApply reads next.
	SetTabLoadCase();
	CaptionApply(GetCurTabName(), TRUE);
	UpdateData(FALSE);
}

void CCalcCantileverModelingDlg::SetDataDefault()
{
	if (CCalcData* pCalc = m_pStd != nullptr ? m_pStd->GetDataManage()->GetCalcData() : nullptr)
		pCalc->SetDoneHLL(0);
	MakeModel();
	m_nLoadType = 0;
	// The model is rebuilt by now; without a tab window just the refresh of the controls is left
	// out.
	if (m_ctlTab.GetSafeHwnd() == nullptr)
		return;
	SetTabLoadCase();
	CaptionApply(GetCurTabName(), TRUE);
	m_chkApply.ShowWindow(SW_SHOW);
	SetDataInit();
	DrawInputDavaroView(TRUE);
	UpdateData(FALSE);
}

void CCalcCantileverModelingDlg::SetDataSave()
{
	// The cells are bound to fields of the model, so this one call is the whole save.
	if (m_Grid.GetSafeHwnd() != nullptr)
		m_Grid.UpdateData(TRUE);
}

// ---- tabs ------------------------------------------------------------------------------------

BOOL CCalcCantileverModelingDlg::MatchLoadType(long nType, const CString& szCase, CString& szTab)
{
	// The tab text is the full case name unless a keyword replaces it: for type 1 a case "LCURB"
	// gives the tab "CURB", while a "PEOPLE" case keeps its name. Since loads are later searched
	// by this text, a shorter text also finds more of them.
	szTab = szCase;
	switch (nType)
	{
	case 0:
		szTab = "WEIGHT";
		return szCase.Find("WEIGHT") >= 0;
	case 1:
		for (const char* w : {"CURB", "S-WALL", "FENCE", "PAVE", "WALKWAY"})
			if (szCase.Find(w) >= 0)
			{
				szTab = w;
				return TRUE;
			}
		return szCase.Find("PEOPLE") >= 0;
	case 2: return szCase.Find("DB") == 0 || szCase.Find("TANK") >= 0 || szCase.Find("TRAILER") >= 0;
	case 3: return szCase.Find("WIND") >= 0;
	// The second and third characters decide: "LCF" fits, whereas "CF1" does not, as its
	// characters there are "F1".
	case 4: return szCase.GetLength() >= 3 && szCase.Mid(1, 2) == "CF";
	case 5: return szCase.Find("CRASH") >= 0;
	default: return FALSE;
	}
}

void CCalcCantileverModelingDlg::SetTabLoadCase()
{
	if (m_ctlTab.GetSafeHwnd() == nullptr)
		return;
	m_ctlTab.DeleteAllItems();
	m_ctlTab.SetPadding(CSize(6, 6));
	if (CFEMManage* pFEM = GetModel())
	{
		int nTab = 0;
		CString szTab;
		for (long i = 0; i < pFEM->GetLoadCaseSizeOutOfResult(); ++i)
			if (MatchLoadType(m_nLoadType, pFEM->GetLoadCaseName(i), szTab))
				m_ctlTab.InsertItem(nTab++, szTab);
	}
	// Reads the texts of the tabs, so it must follow their insertion.
	SetApplyTabFlag();
	m_ctlTab.SetCurSel(0);
}

long CCalcCantileverModelingDlg::GetEndJoint(const CString& szTab) const
{
	// The member count doubles as a joint index: a row of 6 members has joints 0 to 6, so 6 is the
	// right end. The callers have a model in hand, which also means that m_pStd is set.
	return szTab.Find("L") == 0 ? 0 : m_pStd->GetLoadApplyMemberCount(GetModel());
}

void CCalcCantileverModelingDlg::SetApplyTabFlag()
{
	// Every tab starts as off, and stays off when there is no model or its text names no load
	// case.
	m_arrApplyTab.assign(m_ctlTab.GetSafeHwnd() != nullptr ? m_ctlTab.GetItemCount() : 0, 0);
	CFEMManage* pFEM = GetModel();
	if (pFEM == nullptr)
		return;
	for (size_t t = 0; t < m_arrApplyTab.size(); ++t)
	{
		const CString szTab = m_ctlTab.GetItemText((int)t);
		const long nCase = m_pStd->GetLoadCase(pFEM, szTab);
		if (nCase < 0)
			continue;
		int bApply = 0;
		for (long e = 0; e < pFEM->GetElementSize() && !bApply; ++e)
		{
			CLoadForce* pLoad = pFEM->GetElement((WORD)e)->GetLoadForce(nCase);
			if (pLoad == nullptr)
				continue;
			bApply = named_load_apply::HasAppliedNamedForce(*pLoad, szTab) ? 1 : 0;
		}
		// Wind and collision may act on the slab's end joint instead of on a member, so the
		// joint's switch is asked when no member load has turned the tab on.
		if (!bApply && (szTab.Find("WIND") >= 0 || szTab.Find("CRASH") >= 0))
			if (CJoint* pJ = pFEM->GetJoint((WORD)GetEndJoint(szTab)))
				if (CLoadForceJoint* pJL = pJ->GetLoadForce(nCase))
					bApply = pJL->m_bApply ? 1 : 0;
		m_arrApplyTab[t] = bApply;
	}
}

CString CCalcCantileverModelingDlg::GetCurTabName()
{
	if (m_ctlTab.GetSafeHwnd() == nullptr)
		return CString();
	// UpdateData(TRUE) runs DDX_Radio, which would replace the load type by the button still
	// checked on screen. When SetDataDefault has just set type 0 and the screen still shows type
	// 3, the 0 would be lost, so the value is put back.
	const int nType = m_nLoadType;
	UpdateData(TRUE);
	m_nLoadType = nType;
	const int nSel = m_ctlTab.GetCurSel();
	return nSel >= 0 ? m_ctlTab.GetItemText(nSel).Left(255) : CString();
}

void CCalcCantileverModelingDlg::CaptionApply(const CString& szTab, BOOL bBlank)
{
	if (m_chkApply.GetSafeHwnd() == nullptr)
		return;
	m_chkApply.SetWindowText(szTab + (bBlank ? " 적용" : "적용"));
	// Without a selection GetCurSel gives -1, which becomes 0; the size test then covers an empty
	// tab list.
	const int nSel = std::max(0, m_ctlTab.GetCurSel());
	m_chkApply.SetCheck(nSel < (int)m_arrApplyTab.size() && m_arrApplyTab[nSel] != 0);
}

// ---- grid ------------------------------------------------------------------------------------

void CCalcCantileverModelingDlg::SetDataInit()
{
	// The rebuilt rows need not match the old ones, so the remembered element is dropped. Until
	// OnCellChangedRow sets it again, an edit of the element column moves nothing.
	m_nPrevElement = -1;
	CGridCtrlMng& g = m_Grid;
	g.SetGridDefault(2, 13, 2, 0);
	const BOOL bJoint = IsEndJointType(m_nLoadType);
	const CString szMember = bJoint ? "절점명\n" : "부재명\n";
	const CString szPos = bJoint ? "거리" : "비율";
	const CString head0[13] = {"하중명\n", "하중종류\n", szMember, "위치①", "하중크기①", "하중크기①", "하중크기①",
	                           szMember,   "위치②",    "하중크기②", "하중크기②", "하중크기②", "적용\n"};
	const CString head1[13] = {"하중명\n", "하중종류\n", szMember, szPos, "Uz", "Ux", "Ry",
	                           szMember,   szPos,       "Uz", "Ux", "Ry", "적용\n"};
	for (int c = 0; c < 13; ++c)
	{
		g.AddCell(0, c, head0[c]);
		g.AddCell(1, c, head1[c]);
	}
	const CString T = GetCurTabName();
	CFEMManage* pFEM = GetModel();
	const int nTab = std::max(0, m_ctlTab.GetSafeHwnd() != nullptr ? m_ctlTab.GetCurSel() : 0);
	m_arrElementText.clear();
	// Rows first, bindings after: the texts must not move once bound.
	struct Row
	{
		int kind;  // 0 distributed, 1 point, 2 end joint
		long e;
		void* p;
	};
	std::vector<Row> rows;
	// All load cases are searched, not just the one of the tab, because a load belongs to the tab
	// when its own name contains the tab text. The tab "CURB" thus collects both "LCURB" and
	// "RCURB" loads.
	if (!T.IsEmpty() && pFEM != nullptr)
		for (long m = 0; m < pFEM->GetLoadCaseSizeOutOfResult(); ++m)
			for (long e = 0; e < pFEM->GetElementSize(); ++e)
			{
				if (CLoadForce* pLoad = pFEM->GetElement((WORD)e)->GetLoadForce(m))
				{
					for (int i = 0; i < pLoad->GetTrapForceSize(); ++i)
						if (pLoad->GetTrapForce(i)->m_szName.Find(T) >= 0)
							rows.push_back({0, e, pLoad->GetTrapForce(i)});
					for (int i = 0; i < pLoad->GetPointForceSize(); ++i)
						if (pLoad->GetPointForce(i)->m_szName.Find(T) >= 0)
							rows.push_back({1, e, pLoad->GetPointForce(i)});
				}
				const CString szCase = pFEM->GetLoadCaseName(m);
				// The joint load does not depend on the element, so it is taken on the first pass
				// of the element loop; otherwise a model of 6 elements would list it 6 times.
				if (e == 0 && szCase.Find(T) >= 0 && (szCase.Find("WIND") >= 0 || szCase.Find("CRASH") >= 0))
				{
					const long j = GetEndJoint(T);
					CJoint* pJ = pFEM->GetJoint((WORD)j);
					if (CLoadForceJoint* pJL = pJ != nullptr ? pJ->GetLoadForce(m) : nullptr)
						rows.push_back({2, j, pJL});
				}
			}
	m_arrElementText.resize(rows.size());
	const UINT fmt = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
	auto num = [&](int r, int c, double* p, int nDec, BOOL bEdit) {
		g.AddCell(r, c, p);
		// Takes no row or column, so it has to follow the AddCell of the cell it is meant for.
		g.SetCellDec(nDec);
		if (!bEdit)
			g.SetItemState(r, c, GVIS_READONLY);
	};
	// A member load's name, kind and element, editable while the load applies.
	auto head = [&](int r, size_t k, CString* pName, const char* szKind, BOOL bEdit) {
		g.AddCell(r, 0, pName, fmt, TRUE);
		g.AddCell(r, 1, CString(szKind));
		g.AddCell(r, 2, &m_arrElementText[k], fmt, !bEdit);
	};
	// One end of a load: its place, vertical and horizontal force and moment.
	auto loadEnd = [&](int r, int c, double* pDist, auto& vForce, auto& vMoment, BOOL bEdit) {
		// Place, Uz, Ux and Ry fill columns 3 to 6 for the first end and 8 to 11 for the second.
		// IsValueColumn and FindLoadIndex rely on these places, with z before x.
		num(r, c, pDist, 6, bEdit);
		num(r, c + 1, &vForce.z, 4, bEdit);
		num(r, c + 2, &vForce.x, 4, bEdit);
		num(r, c + 3, &vMoment.y, 4, bEdit);
	};
	auto noEnd = [&](int r) {
		for (int c = 7; c <= 11; ++c)
			g.AddCell(r, c, CString("-"));
	};
	// The load's switch; the tab's switch follows the last load listed.
	auto applyCell = [&](int r, auto* pApply) {
		g.AddCell(r, 12, pApply, fmt, CGridCtrlMng::CELL_TYPE_ONOFF);
		// Makes sure that the state of this tab exists before it is written, even when the list is
		// still shorter than the tab's index.
		m_arrApplyTab.resize(std::max<size_t>(m_arrApplyTab.size(), nTab + 1));
		m_arrApplyTab[nTab] = *pApply ? 1 : 0;
	};
	for (size_t k = 0; k < rows.size(); ++k)
	{
		// Two header rows come first, so load 0 is in row 2. OnCellChangedData subtracts the same
		// 2 to get back to the element text.
		const int r = (int)k + 2;
		const Row& row = rows[k];
		// The model counts from 0 and the grid from 1: element or joint 2 is shown as 3.
		m_arrElementText[k].Format("%d", (int)(row.e + 1));
		if (row.kind == 0)
		{
			auto* p = static_cast<CLoadForceTrap*>(row.p);
			const BOOL bEdit = p->m_bApply;
			head(r, k, &p->m_szName, kDist, bEdit);
			loadEnd(r, 3, &p->m_dDistStt, p->m_vForceStt, p->m_vMomentStt, bEdit);
			g.AddCell(r, 7, m_arrElementText[k]);
			loadEnd(r, 8, &p->m_dDistEnd, p->m_vForceEnd, p->m_vMomentEnd, bEdit);
			applyCell(r, &p->m_bApply);
		}
		else if (row.kind == 1)
		{
			auto* p = static_cast<CLoadForcePoint*>(row.p);
			const BOOL bEdit = p->m_bApply;
			head(r, k, &p->m_szName, kPoint, bEdit);
			loadEnd(r, 3, &p->m_dDist, p->m_vForce, p->m_vMoment, bEdit);
			noEnd(r);
			applyCell(r, &p->m_bApply);
		}
		else
		{
			// A joint load has no place along a member, hence the "-". Unlike the values of member
			// loads, its values stay editable while it is switched off.
			auto* p = static_cast<CLoadForceJoint*>(row.p);
			g.AddCell(r, 0, &p->m_szName, fmt, TRUE);
			g.AddCell(r, 1, CString(kPoint));
			g.AddCell(r, 2, m_arrElementText[k]);
			g.AddCell(r, 3, CString("-"));
			num(r, 4, &p->m_vForce.z, 4, TRUE);
			num(r, 5, &p->m_vForce.x, 4, TRUE);
			num(r, 6, &p->m_vMoment.y, 4, TRUE);
			noEnd(r);
			applyCell(r, &p->m_bApply);
		}
	}
	g.MergeGrid(0, 1, 0, 12);
	// Brings the bound values into the cells, so it has to come after the last binding.
	g.UpdateData(FALSE);
	g.SetColumnWidthAll(80);
	g.SetColumnWidth(0, 110);
	if (g.GetSafeHwnd() != nullptr)
		g.Invalidate();
}

// ---- commands --------------------------------------------------------------------------------

void CCalcCantileverModelingDlg::OnRadioRange(UINT nID)
{
	// The load type is the button's place in kRadioIDs, not its distance from the first id of the
	// range; an id that is not in the array selects nothing.
	for (long i = 0; i < 6; ++i)
		if (kRadioIDs[i] == nID)
			SelectLoadType(i);
}

void CCalcCantileverModelingDlg::SelectLoadType(long nType)
{
	m_nLoadType = (int)nType;
	SetTabLoadCase();
	SetDataInit();
	DrawInputDavaroView(TRUE);
	const CString szFirst = m_ctlTab.GetItemCount() > 0 ? m_ctlTab.GetItemText(0) : CString();
	if (m_chkApply.GetSafeHwnd() == nullptr)
		return;
	// A type without matching load cases has no tab to switch, so the check box disappears.
	m_chkApply.ShowWindow(szFirst.IsEmpty() ? SW_HIDE : SW_SHOW);
	if (!szFirst.IsEmpty())
	{
		m_chkApply.SetWindowText(szFirst + "적용");
		m_chkApply.SetCheck(!m_arrApplyTab.empty() && m_arrApplyTab[0] != 0);
	}
	// Checks the radio button of the new type, also when the call did not come from a click.
	UpdateData(FALSE);
}

LRESULT CCalcCantileverModelingDlg::OnSelchangeTab(WPARAM, LPARAM)
{
	SetDataInit();
	DrawInputDavaroView(TRUE);
	m_Grid.SetFocusCell(1, 2);
	// Comes after SetDataInit, which has just set this tab's state from the switches of the listed
	// loads.
	CaptionApply(GetCurTabName(), TRUE);
	return 0;
}

long CCalcCantileverModelingDlg::RowCase(int nRow) const
{
	// The case is found by the load name in the row. For a name that is no load case, the load
	// type, 0 to 5, serves as the case index.
	const long nCase = m_pStd->GetLoadCase(GetModel(), m_Grid.GetTextMatrix(nRow, 0));
	return nCase >= 0 ? nCase : m_nLoadType;
}

void CCalcCantileverModelingDlg::OnButtonAddLoad()
{
	CFEMManage* pFEM = GetModel();
	// A new load takes its element, case, name and kind from an existing row, so an empty table
	// cannot start one.
	if (pFEM == nullptr || m_Grid.GetRowCount() <= 2)
		return;
	int r = m_Grid.GetFocusCell().row;
	// With the focus on a header or outside the table, the last load is the pattern.
	if (r < 2 || r >= m_Grid.GetRowCount())
		r = m_Grid.GetRowCount() - 1;
	const long nCase = RowCase(r);
	// Back to an index from 0, with unreadable text ending at 0. A right end joint 6 on 6 elements
	// is shown as 7 and gives 6, which is no element, so nothing is added.
	const long e = std::max(0L, (long)std::atoi(m_Grid.GetTextMatrix(r, 2)) - 1);
	CElement* pE = e < pFEM->GetElementSize() ? pFEM->GetElement((WORD)e) : nullptr;
	CLoadForce* pLoad = pE != nullptr ? pE->GetLoadForce(nCase) : nullptr;
	if (pLoad == nullptr)
		return;
	// Keeping the name makes the new load appear under the same tab. It starts without force, and
	// a distributed one spans the ratios 0 to 1.
	const CString szName = m_Grid.GetTextMatrix(r, 0);
	// The kind the record holds: its flag, or the loads already in it.
	if (pLoad->IsFlag(4) || pLoad->GetTrapForceSize() > 0)
		pLoad->SetLoadForce(0.0, 1.0, CVector(), CVector(), CVector(), CVector(), szName);
	else if (pLoad->IsFlag(8) || pLoad->GetPointForceSize() > 0)
		pLoad->SetDistForce(0.0, CVector(), szName);
	else
		return;
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

long CCalcCantileverModelingDlg::FindLoadIndex(long nElement, int nRow, BOOL bDist)
{
	// A row carries no index of its load, so the load is recognised by the places and forces
	// shown. The first match is returned; without one the result is the size of the list, or 0
	// when the element has no record for the case. Moments are not compared.
	CFEMManage* pFEM = GetModel();
	CElement* pE = pFEM != nullptr && nElement >= 0 && nElement < pFEM->GetElementSize()
	                   ? pFEM->GetElement((WORD)nElement)
	                   : nullptr;
	CLoadForce* pLoad = pE != nullptr ? pE->GetLoadForce(RowCase(nRow)) : nullptr;
	if (pLoad == nullptr)
		return 0;
	CGridCtrl& g = m_Grid;
	// The cells hold rounded forces: 12.34567 is shown as 12.3457, and the difference of 0.00003
	// is within the tolerance. The grid has no column for y, so a load with a force in y matches
	// no row.
	auto same = [](const CVector& v, double x, double z) {
		return std::fabs(v.x - x) < kForceTol && std::fabs(v.y) < kForceTol && std::fabs(v.z - z) < kForceTol;
	};
	if (bDist)
	{
		for (int i = 0; i < pLoad->GetTrapForceSize(); ++i)
		{
			const CLoadForceTrap* p = pLoad->GetTrapForce(i);
			if (std::fabs(p->m_dDistStt - Num(g.GetTextMatrix(nRow, 3))) < kPositionTol &&
			    std::fabs(p->m_dDistEnd - Num(g.GetTextMatrix(nRow, 8))) < kPositionTol &&
			    same(p->m_vForceStt, Num(g.GetTextMatrix(nRow, 5)), Num(g.GetTextMatrix(nRow, 4))) &&
			    same(p->m_vForceEnd, Num(g.GetTextMatrix(nRow, 10)), Num(g.GetTextMatrix(nRow, 9))))
				return i;
		}
		return pLoad->GetTrapForceSize();
	}
	for (int i = 0; i < pLoad->GetPointForceSize(); ++i)
	{
		const CLoadForcePoint* p = pLoad->GetPointForce(i);
		if (std::fabs(p->m_dDist - Num(g.GetTextMatrix(nRow, 3))) < kPositionTol &&
		    same(p->m_vForce, Num(g.GetTextMatrix(nRow, 5)), Num(g.GetTextMatrix(nRow, 4))))
			return i;
	}
	return pLoad->GetPointForceSize();
}

void CCalcCantileverModelingDlg::RemoveDistLoad(long nElement, long nCase, long nIndex)
{
	// The model and the element index must be checked beforehand, as OnButtonDelLoad does; an
	// element without a record for the case is passed over.
	if (CLoadForce* pLoad = GetModel()->GetElement((WORD)nElement)->GetLoadForce(nCase))
		pLoad->RemoveTrapForce((int)nIndex);
}

void CCalcCantileverModelingDlg::RemovePointLoad(long nElement, long nCase, long nIndex)
{
	if (CLoadForce* pLoad = GetModel()->GetElement((WORD)nElement)->GetLoadForce(nCase))
		pLoad->RemovePointForce((int)nIndex);
}

void CCalcCantileverModelingDlg::OnButtonDelLoad()
{
	CFEMManage* pFEM = GetModel();
	const int r = m_Grid.GetFocusCell().row;
	if (pFEM == nullptr || r < 2 || r >= m_Grid.GetRowCount())
		return;
	const long e = std::atoi(m_Grid.GetTextMatrix(r, 2)) - 1;
	if (e < 0 || e >= pFEM->GetElementSize())
		return;
	const BOOL bDist = m_Grid.GetTextMatrix(r, 1) == kDist;
	const long nCase = RowCase(r);
	CLoadForce* pLoad = pFEM->GetElement((WORD)e)->GetLoadForce(nCase);
	const long nIndex = FindLoadIndex(e, r, bDist);
	// Without a record the size is 0, and so is the result of FindLoadIndex. The single test below
	// therefore catches both a missing record and a row that matches no load.
	const long nSize = pLoad == nullptr ? 0 : (bDist ? pLoad->GetTrapForceSize() : pLoad->GetPointForceSize());
	if (nIndex >= nSize)
	{
		AfxMessageBox("삭제할 하중을 선택하십시요.");
		return;
	}
	if (bDist)
		RemoveDistLoad(e, nCase, nIndex);
	else
		RemovePointLoad(e, nCase, nIndex);
	// The row's cells are still bound to the fields of the removed load, so the grid must be
	// rebuilt before it is saved again.
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

void CCalcCantileverModelingDlg::OnCheckApply()
{
	CFEMManage* pFEM = GetModel();
	if (pFEM == nullptr)
		return;
	const int nSel = std::max(0, m_ctlTab.GetCurSel());
	const BOOL bCheck = m_chkApply.GetCheck() != 0;
	if (nSel < (int)m_arrApplyTab.size())
		m_arrApplyTab[nSel] = bCheck ? 1 : 0;
	const CString T = GetCurTabName();
	if (T.IsEmpty())
		return;
	// Goes through all cases for the same reason as SetDataInit: the name of a load, not its case,
	// ties it to the tab. What is switched here is thus found the same way as what is listed.
	for (long m = 0; m < pFEM->GetLoadCaseSizeOutOfResult(); ++m)
	{
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
		{
			CLoadForce* pLoad = pFEM->GetElement((WORD)e)->GetLoadForce(m);
			if (pLoad == nullptr)
				continue;
			named_load_apply::SetNamedForcesApply(*pLoad, T, bCheck);
		}
		const CString szCase = pFEM->GetLoadCaseName(m);
		if (szCase.Find(T) >= 0 && (szCase.Find("WIND") >= 0 || szCase.Find("CRASH") >= 0))
			if (CJoint* pJ = pFEM->GetJoint((WORD)GetEndJoint(T)))
				if (CLoadForceJoint* pJL = pJ->GetLoadForce(m))
					pJL->m_bApply = bCheck;
	}
	// Rebuilds the rows because the cells of a member load are read-only while it is off. It also
	// sets the tab's state again, which SetApplyCombo reads next.
	SetDataInit();
	SetApplyCombo();
	DrawInputDavaroView(TRUE);
}

void CCalcCantileverModelingDlg::SetApplyCombo()
{
	CFEMManage* pFEM = GetModel();
	if (pFEM == nullptr)
		return;
	const CString T = GetCurTabName();
	// One tab that is on is enough: states 0, 0, 1 give 1, and 0 results when all tabs of the
	// current type are off.
	int nFlag = 0;
	for (int f : m_arrApplyTab)
		if (f != 0)
		{
			nFlag = f;
			break;
		}
	for (long i = 0; i < pFEM->GetComboSize(); ++i)
	{
		CCombo* pCombo = pFEM->GetCombo(i);
		for (const CCombo::Member& mb : pCombo->m_Member)
			if (mb.m_szName == T)
			{
				// The first combination that names the tab's case takes the state; later ones that
				// name it too keep theirs.
				pCombo->m_nApply = nFlag;
				return;
			}
	}
}

void CCalcCantileverModelingDlg::OnCellChangedRow(int nRow)
{
	if (!IsInitDialog())
		DrawInputDavaroView(TRUE);
	// Kept from the moment the row is entered, because once another number is typed into column 2
	// the cell no longer tells where the load is. A shown 3 is remembered as 2.
	if (nRow >= 2 && nRow < m_Grid.GetRowCount())
		m_nPrevElement = std::atoi(m_Grid.GetTextMatrix(nRow, 2)) - 1;
}

void CCalcCantileverModelingDlg::OnCellChangedData(int nRow, int nCol)
{
	CFEMManage* pFEM = GetModel();
	if (pFEM == nullptr || nRow < 2 || nRow >= m_Grid.GetRowCount())
		return;
	if (nCol == 2)
	{
		// A typed element that moves nothing leaves the cell showing the
		// element the row's load is on (the text the row was built with),
		// never a number the model does not hold.
		auto keepShown = [&]() {
			const size_t k = (size_t)(nRow - 2);
			if (k < m_arrElementText.size())
				m_Grid.SetTextMatrix(nRow, 2, m_arrElementText[k]);
		};
		if (m_nPrevElement < 0 || m_nPrevElement >= pFEM->GetElementSize())
		{
			keepShown();
			return;
		}
		CString s;
		s.Format("%d", (int)(m_nPrevElement + 1));
		// Text that is no number gives 0 and is treated like an element number below 1.
		const long nTyped = std::atoi(m_Grid.GetTextMatrix(nRow, 2));
		// An element number below 1 has no element: the cell shows the one
		// the load is on and nothing moves.
		if (nTyped < 1)
		{
			m_Grid.SetTextMatrix(nRow, 2, s);
			return;
		}
		const BOOL bDist = m_Grid.GetTextMatrix(nRow, 1) == kDist;
		long nNew = nTyped - 1;
		const long nLast = pFEM->GetElementSize() - 1;
		// A number beyond the last element means the last one: 9 typed in a model of 6 elements
		// gives index 5, and the cell shows 6.
		if (nNew > nLast)
		{
			nNew = nLast;
			CString sCount;
			sCount.Format("%d", (int)pFEM->GetElementSize());
			m_Grid.SetTextMatrix(nRow, 2, sCount);
		}
		// The values the row shows are matched against the previous element.
		const long nCase = RowCase(nRow);
		CLoadForce* pFrom = pFEM->GetElement((WORD)m_nPrevElement)->GetLoadForce(nCase);
		const long nIndex = FindLoadIndex(m_nPrevElement, nRow, bDist);
		// Measured on the element the load comes from, so that a result of FindLoadIndex at or
		// above it means that nothing was found.
		const long nSize = pFrom == nullptr ? 0 : (bDist ? pFrom->GetTrapForceSize() : pFrom->GetPointForceSize());
		if (nIndex >= nSize)
		{
			keepShown();
			return;
		}
		// The target gets a load record for the case only when a load moves:
		// a row that matches nothing leaves the model as it was.
		CElement* pTo = pFEM->GetElement((WORD)nNew);
		// The record is created for the number of load cases in the model, not for this case
		// alone, and is then asked for again.
		if (pTo->GetLoadForce(nCase) == nullptr)
			pTo->MakeLoadForce((int)pFEM->GetLoadCaseSize());
		CLoadForce* pTarget = pTo->GetLoadForce(nCase);
		if (pTarget == nullptr)
		{
			keepShown();
			return;
		}
		// Typing the element's own number moves nothing. Otherwise the load object itself passes
		// from one list to the other, so its name, moments and switch go with it.
		if (nNew != m_nPrevElement)
		{
			if (bDist)
			{
				pTarget->LinkTrapForce(pFrom->UnlinkTrapForce((int)nIndex));
				// Marks the target record as holding distributed loads; 8 does the same for point
				// loads. OnButtonAddLoad asks for these flags to choose the kind of a new load.
				pTarget->SetEnableFlag(4);
			}
			else
			{
				pTarget->LinkPointForce(pFrom->UnlinkPointForce((int)nIndex));
				pTarget->SetEnableFlag(8);
			}
		}
		m_nPrevElement = nNew;
	}
	// A value typed as no number would be saved as 0, the load silently
	// lost: the model keeps the value it has, and the grid shows it again.
	double dTyped = 0.0;
	// Must stand before SetDataSave, which would carry the text into the bound field. SetDataInit
	// alone then fetches the kept value back into the cell.
	if (IsValueColumn(nCol) && !ParseWholeNumber(m_Grid.GetTextMatrix(nRow, nCol), dTyped))
	{
		AfxMessageBox(kBadLoadValue, MB_OK | MB_ICONSTOP);
		SetDataInit();
		return;
	}
	// Saving comes first, since the rebuild fills the cells from the model and would drop the
	// edit. The rebuild is needed because a changed name can take a load out of the tab and a
	// changed switch alters what is editable.
	SetDataSave();
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

void CCalcCantileverModelingDlg::OnNotifyData(NMHDR* p, LRESULT* r)
{
	// The NMHDR is the first part of NM_GRIDVIEW, so the same pointer gives the row and column of
	// the cell.
	const auto* pCell = reinterpret_cast<const NM_GRIDVIEW*>(p);
	OnCellChangedData(pCell->iRow, pCell->iColumn);
	*r = 0;
}

void CCalcCantileverModelingDlg::OnNotifyRow(NMHDR* p, LRESULT* r)
{
	OnCellChangedRow(reinterpret_cast<const NM_GRIDVIEW*>(p)->iRow);
	*r = 0;
}

// ---- preview ---------------------------------------------------------------------------------

void CCalcCantileverModelingDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = GetDavaro();
	CFEMManage* pFEM = GetModel();
	if (pView != nullptr && pFEM != nullptr)
	{
		pView->ClearEtt(TRUE, FALSE);
		const CString T = GetCurTabName();
		// An unknown or empty tab name gives a negative case, which becomes 0 so that the
		// dimension call below has a valid index. The loads themselves are drawn only when a tab
		// exists.
		const long nCase = std::max(0L, m_pStd->GetLoadCase(pFEM, T));
		CForceDiagram diagram(pFEM);
		diagram.SetScaleDim(0.1);
		diagram.SetTextHeight(1.5);
		diagram.DrawFrameModel(1, 0, 1);
		if (!T.IsEmpty())
			diagram.DrawLoadCase(nCase, 0, 1, 0.02, 0, 1.0, 0);
		m_pStd->DrawWallGuard(&diagram, 1.0);
		m_pStd->DrawDimJoint(&diagram, pFEM, 1.5, 0);
		m_pStd->DrawDimLoadCase(&diagram, pFEM, nCase, 1.5);
		// Measured after all parts are drawn and before the frame, so that the frame's margins
		// start from the outermost line of the drawing.
		diagram.SetCalcExtRect();
		const CDRect rc = diagram.GetExtRect();
		figure_env::SetOptionEnv(m_pStd->GetDataManage(), &diagram, 52);
		diagram.Rectangle(rc.left - diagram.Always(8), rc.top - diagram.Always(3), rc.right + diagram.Always(8),
		                  rc.bottom + diagram.Always(7));
		*pView << diagram;
	}
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
