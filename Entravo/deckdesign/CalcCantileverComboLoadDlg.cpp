#include "Entravo/deckdesign/CalcCantileverComboLoadDlg.h"

#include "Entravo/calc/ComboLoadLists.h"
#include "Entravo/calc/NamedLoadApply.h"
#include "Entravo/deckdesign/DeckPath.h"
#include "Entravo/framework/FrameElements.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "common/text/NumberText.h"

#include <Davaro/Davaro.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/MovingLoad.h>
#include <mfc/AfxMessage.h>

#include <cmath>
#include <cstdlib>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>

namespace deck_combo_text
{
const char kCalcCantileverComboLoadCaption[] = "바닥판 하중조합";
const char kAskCaption[] = "Load Combination 변경";
const char kBadWeight[] = "가중치는 숫자로 입력하세요.";
const char kAskOn[] = "해당 Load Cobination %s에 해당하는 모든 Load Case 활성화합니다.";
const char kAskOff[] = "해당 Load Cobination -  %s에 해당하는 모든 Load Case 비활성화합니다.";
constexpr COLORREF kGridBk = RGB(225, 250, 250);
constexpr COLORREF kFixedNameBk = RGB(255, 243, 200);
constexpr int kCalcCantileverComboLoadRowHeight = 20;
// The cell kinds of the grid library: drop-down list and check box.
constexpr int kCalcCantileverComboLoadCellList = 1;
constexpr int kCellCheck = 9;
}  // namespace deck_combo_text
using namespace deck_combo_text;
using namespace combo_load_lists;

namespace
{
// The combinations that take combination nCombo name it: a new name reaches
// their combination entries too, so none of them loses that load (the
// analysis would find no combination of the old name) and the guard against
// deleting a used combination still sees them.  While another combination
// shares the old name the entries could mean either, and stay as they are.
void RenameComboReferences(CFEMManage& fem, long nCombo, const CString& szNew)
{
	const CString szOld = fem.GetCombo(nCombo)->m_szName;
	for (long i = 0; i < fem.GetComboSize(); ++i)
		if (i != nCombo && fem.GetCombo(i)->m_szName == szOld)
			return;
	for (long i = 0; i < fem.GetComboSize(); ++i)
		for (CCombo::Member& m : fem.GetCombo(i)->m_Member)
			if (m.m_nKind == COMBO_MEMBER_COMBO && m.m_szName == szOld)
				m.m_szName = szNew;
}
}  // namespace

BEGIN_MESSAGE_MAP(CCalcCantileverComboLoadDlg, CGeneralBaseDlg)
ON_BN_CLICKED(CCalcCantileverComboLoadDlg::IDC_BUTTON_ADDCOMBO, &CCalcCantileverComboLoadDlg::OnButtonAddCombo)
ON_BN_CLICKED(CCalcCantileverComboLoadDlg::IDC_BUTTON_DELCOMBO, &CCalcCantileverComboLoadDlg::OnButtonDeleteCombo)
ON_BN_CLICKED(CCalcCantileverComboLoadDlg::IDC_BUTTON_ADDLOAD, &CCalcCantileverComboLoadDlg::OnButtonAddLoad)
ON_BN_CLICKED(CCalcCantileverComboLoadDlg::IDC_BUTTON_DELLOAD, &CCalcCantileverComboLoadDlg::OnButtonDeleteLoad)
ON_BN_CLICKED(CCalcCantileverComboLoadDlg::IDC_BUTTON_UP, &CCalcCantileverComboLoadDlg::OnButtonUp)
ON_BN_CLICKED(CCalcCantileverComboLoadDlg::IDC_BUTTON_DOWN, &CCalcCantileverComboLoadDlg::OnButtonDown)
ON_NOTIFY(GVN_ROW_CHANGED, CCalcCantileverComboLoadDlg::IDC_GRID_COMBO, &CCalcCantileverComboLoadDlg::OnSelChangedGridCombo)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CCalcCantileverComboLoadDlg::IDC_GRID_COMBO, &CCalcCantileverComboLoadDlg::OnCellChangedGridCombo)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CCalcCantileverComboLoadDlg::IDC_GRID_WEIGHT, &CCalcCantileverComboLoadDlg::OnCellChangedGridWeight)
END_MESSAGE_MAP()

CCalcCantileverComboLoadDlg::CCalcCantileverComboLoadDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	AfxRegisterStepTemplate(IDD, kCalcCantileverComboLoadCaption, 470, 220,
	                        {{IDC_GRID_COMBO, "MFCGridCtrl", "", 0, 0, 300, 200, WS_TABSTOP},
	                         {IDC_GRID_WEIGHT, "MFCGridCtrl", "", 305, 0, 165, 92, WS_TABSTOP},
	                         {IDC_BUTTON_UP, "PUSHBUTTON", "↑", 305, 95, 30, 14, WS_TABSTOP},
	                         {IDC_BUTTON_DOWN, "PUSHBUTTON", "↓", 337, 95, 30, 14, WS_TABSTOP},
	                         {IDC_BUTTON_ADDLOAD, "PUSHBUTTON", "하중 추가", 370, 95, 48, 14, WS_TABSTOP},
	                         {IDC_BUTTON_DELLOAD, "PUSHBUTTON", "하중 삭제", 421, 95, 48, 14, WS_TABSTOP},
	                         {IDC_GRID_LOAD, "MFCGridCtrl", "", 305, 112, 165, 108, WS_TABSTOP},
	                         {IDC_BUTTON_ADDCOMBO, "PUSHBUTTON", "조합 추가", 0, 204, 55, 14, WS_TABSTOP},
	                         {IDC_BUTTON_DELCOMBO, "PUSHBUTTON", "조합 삭제", 58, 204, 55, 14, WS_TABSTOP}});
}

void CCalcCantileverComboLoadDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_BUTTON_ADDCOMBO, m_btnAddCombo);
	DDX_Control(pDX, IDC_BUTTON_DELCOMBO, m_btnDeleteCombo);
	DDX_Control(pDX, IDC_BUTTON_UP, m_btnUp);
	DDX_Control(pDX, IDC_BUTTON_DOWN, m_btnDown);
	DDX_Control(pDX, IDC_BUTTON_ADDLOAD, m_btnAddLoad);
	DDX_Control(pDX, IDC_BUTTON_DELLOAD, m_btnDeleteLoad);
	DDX_GridControl(pDX, IDC_GRID_COMBO, m_GridCombo);
	DDX_GridControl(pDX, IDC_GRID_WEIGHT, m_GridWeight);
	DDX_GridControl(pDX, IDC_GRID_LOAD, m_GridLoad);
}

CFEMManage* CCalcCantileverComboLoadDlg::GetModel() const
{
	if (m_pStd == nullptr || m_pStd->GetCalcStd() == nullptr)
		return nullptr;
	return m_pStd->GetCalcStd()->GetCantileverFemData(0);
}

CCombo* CCalcCantileverComboLoadDlg::GetSelectedCombo() const
{
	// By place, not by the name in the grid: "조합 추가" may repeat a name, and
	// the first of two equal names is not always the row the user chose.
	CFEMManage* pFem = GetModel();
	return pFem != nullptr ? pFem->GetCombo(m_nCurCombo) : nullptr;
}

// ---- step operations ----------------------------------------------------------------

void CCalcCantileverComboLoadDlg::OnPreInitDialog()
{
	SetResize(IDC_GRID_COMBO, 0, 0, 1, 1);
	SetResize(IDC_GRID_WEIGHT, 1, 0, 1, 0.5);
	SetResize(IDC_GRID_LOAD, 1, 0.5, 1, 1);
	for (UINT id : {IDC_BUTTON_UP, IDC_BUTTON_DOWN, IDC_BUTTON_ADDLOAD, IDC_BUTTON_DELLOAD})
		SetResize(id, 1, 0.5, 1, 0.5);
	for (UINT id : {IDC_BUTTON_ADDCOMBO, IDC_BUTTON_DELCOMBO})
		SetResize(id, 0, 1, 0, 1);
	ReadLoadCaseApply();
	SetComboApplyByLoadCase();
	BackupComboData();
}

BOOL CCalcCantileverComboLoadDlg::IsValid() { return deck_path::FrameModelStepValid(this); }

void CCalcCantileverComboLoadDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	if (CDavaro* pDom = GetDavaro())
		pDom->ClearEtt(FALSE, FALSE);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

BOOL CCalcCantileverComboLoadDlg::PreTranslateMessage(MSG* pMsg)
{
	if (m_GridCombo.GetSafeHwnd() != nullptr && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK) &&
	    m_GridCombo.GetFocusCell().col == 2)
	{
		CStringArray arr;
		arr.Add("ADD");
		arr.Add("ENVE");
		m_GridCombo.SetComboString(arr);
	}
	return CGeneralBaseDlg::PreTranslateMessage(pMsg);
}

void CCalcCantileverComboLoadDlg::SetDataDefault()
{
	m_vLoadCaseApply = m_vLoadCaseApplyBackup;
	if (CFEMManage* pFem = GetModel())
	{
		const long nBackup = (long)m_vComboName.size();
		for (long k = 0; k < pFem->GetComboSize();)
		{
			if (k >= nBackup)
			{
				pFem->RemoveCombo(k);
				continue;
			}
			CCombo* pCombo = pFem->GetCombo(k);
			pCombo->m_nApply = m_vComboApply[k];
			pCombo->m_szName = m_vComboName[k];
			pCombo->m_szDescription = m_vComboDesc[k];
			pCombo->m_nType = m_vComboType[k];
			pCombo->m_nLive = m_vComboEtc[k];
			pCombo->m_Member.clear();
			for (long i = m_LoadNameStart[k]; i < m_LoadNameStart[k + 1]; ++i)
			{
				CCombo::Member m;
				m.m_szName = m_sArrLoadName[i];
				m.m_nKind = (long)m_dwArrLoadKind[m_LoadKindStart[k] + (i - m_LoadNameStart[k])];
				m.m_dFactor = m_dArrWeight[(size_t)(m_WeightStart[k] + (i - m_LoadNameStart[k]))];
				pCombo->m_Member.push_back(m);
			}
			++k;
		}
		if (m_nCurCombo >= pFem->GetComboSize())
			m_nCurCombo = std::max(0L, pFem->GetComboSize() - 1);
	}
	SetLoadApplyToModel();
	if (m_GridCombo.GetSafeHwnd() != nullptr)
		SetDataInit();
}

void CCalcCantileverComboLoadDlg::SetDataInit()
{
	SetGridComboTitle();
	SetGridComboData();
	SetGridWeight();
	SetGridLoad();
}

// ---- grids ------------------------------------------------------------------------------

void CCalcCantileverComboLoadDlg::SetGridCommon(CGridCtrl& grid, int nRows, int nCols)
{
	grid.DeleteAllItems();
	grid.EnableReturnPass(TRUE, TRUE);
	grid.EnableInsertRow(FALSE);
	grid.EnableInsertCol(FALSE);
	grid.SetTextBkColor(kGridBk);
	SetResizableGridLines(grid);
	grid.SetFixedRowCount(1);
	grid.SetFixedColumnCount(1);
	grid.SetListMode(FALSE);
	grid.EnableTitleTips(FALSE);
	grid.SetRowCount(nRows);
	grid.SetColumnCount(nCols);
	grid.SetRedraw(TRUE, TRUE);
}

void CCalcCantileverComboLoadDlg::SetGridComboTitle()
{
	CFEMManage* pFem = GetModel();
	const long nCombo = pFem != nullptr ? pFem->GetComboSize() : 0;
	CGridCtrl& grid = m_GridCombo;
	SetGridCommon(grid, nCombo + 1, 5);
	grid.SetColumnWidthAll(40);
	grid.SetColumnWidth(1, 120);
	grid.SetColumnWidth(2, 120);
	grid.SetColumnWidth(3, 320);
	grid.SetRowHeightAll(kCalcCantileverComboLoadRowHeight);
	const char* const titles[5] = {"순번", "조합명", "조합", "설명", "적용"};
	for (int c = 0; c < 5; ++c)
		grid.SetTextMatrix(0, c, titles[c]);
	for (long r = 1; r <= nCombo; ++r)
	{
		grid.SetCellType(r, 2, kCalcCantileverComboLoadCellList);
		grid.SetCellType(r, 4, kCellCheck);
	}
}

void CCalcCantileverComboLoadDlg::SetGridComboData()
{
	CFEMManage* pFem = GetModel();
	const long nCombo = pFem != nullptr ? std::min<long>(pFem->GetComboSize(), m_GridCombo.GetRowCount() - 1) : 0;
	if (pFem != nullptr)
		FillComboRows(m_GridCombo, *pFem, nCombo);
	m_GridCombo.SetRedraw(TRUE, TRUE);
}

void CCalcCantileverComboLoadDlg::SetLoadListGrid(CGridCtrl& grid, int nRows, int nNameWidth, int nThirdWidth,
                                                  const char* szThirdTitle)
{
	SetGridCommon(grid, nRows, 3);
	grid.SetColumnWidthAll(40);
	grid.SetColumnWidth(1, nNameWidth);
	grid.SetColumnWidth(2, nThirdWidth);
	grid.SetRowHeightAll(kCalcCantileverComboLoadRowHeight);
	grid.SetTextMatrix(0, 0, "순번");
	grid.SetTextMatrix(0, 1, "하중명");
	grid.SetTextMatrix(0, 2, szThirdTitle);
}

void CCalcCantileverComboLoadDlg::SetGridWeight()
{
	CFEMManage* pFem = GetModel();
	const CCombo* pCombo = GetSelectedCombo();
	const long nLoad = pCombo != nullptr ? (long)pCombo->m_Member.size() : 0;
	CGridCtrl& grid = m_GridWeight;
	SetLoadListGrid(grid, nLoad + 1, 100, 100, "가중치");
	if (pFem != nullptr && pFem->GetComboSize() > 0)
		grid.ExpandColumnsToFit();
	if (pCombo != nullptr)
		FillEntryRows(grid, *pCombo, kFixedNameBk);
	grid.SetRedraw(TRUE, TRUE);
}

void CCalcCantileverComboLoadDlg::SetGridLoad()
{
	CFEMManage* pFem = GetModel();
	const std::vector<ComboCandidate> rows =
	    pFem != nullptr ? ComboCandidates(*pFem, m_nCurCombo) : std::vector<ComboCandidate>();
	CGridCtrl& grid = m_GridLoad;
	SetLoadListGrid(grid, (int)rows.size() + 1, 80, 120, "설명");
	grid.ExpandColumnsToFit();
	FillCandidateRows(grid, rows, kFixedNameBk);
	grid.SetRedraw(TRUE, TRUE);
}

long CCalcCantileverComboLoadDlg::CountRowsBeforeBEFORE() const
{
	const int nRows = m_GridLoad.GetRowCount();
	if (nRows < 2)
		return 0;
	long n = 0;
	for (int r = 1; r < nRows; ++r)
	{
		if (m_GridLoad.GetTextMatrix(r, 1) == "BEFORE")
			break;
		++n;
	}
	return n;
}

// ---- combinations -----------------------------------------------------------------------

void CCalcCantileverComboLoadDlg::OnButtonAddCombo()
{
	CFEMManage* pFem = GetModel();
	if (pFem == nullptr)
		return;
	CString szName;
	szName.Format("USER%d", (int)pFem->GetComboSize() + 1);
	pFem->AppendCombo(CCombo(szName, COMBO_ENVE, 1, 0));
	SetDataInit();
}

void CCalcCantileverComboLoadDlg::OnButtonDeleteCombo()
{
	CFEMManage* pFem = GetModel();
	if (pFem == nullptr)
		return;
	const long nSelected = m_nCurCombo;
	const CCombo* pSelected = pFem->GetCombo(nSelected);
	if (pSelected != nullptr)
	{
		// A combination still named by another cannot go: the other would
		// name nothing.  The scan starts two places above the selection
		// (never before the first).
		const CString szUsers = CombosTaking(*pFem, nSelected, std::max(0L, nSelected - 2));
		if (!szUsers.IsEmpty())
		{
			AfxMessageBox(ComboInUseText(szUsers, pSelected->m_szName), MB_OK);
			return;
		}
	}
	if (m_nCurCombo > 0)
	{
		--m_nCurCombo;
		if (m_nCurCombo + 1 < m_GridCombo.GetRowCount())
			m_GridCombo.SetFocusCell(m_nCurCombo + 1, 1);
	}
	if (pFem->GetComboSize() == 0 || pSelected == nullptr)
	{
		AfxMessageBox(kComboNone, MB_OK);
		return;
	}
	pFem->RemoveCombo(nSelected);
	if (m_nCurCombo > 0)
		--m_nCurCombo;
	SetDataInit();
	if (m_nCurCombo + 1 < m_GridCombo.GetRowCount())
		m_GridCombo.SetFocusCell(m_nCurCombo + 1, 1);
}

void CCalcCantileverComboLoadDlg::OnSelChangedGridCombo(NMHDR*, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	const long nRow = m_GridCombo.GetFocusCell().row;
	if (nRow < 1)
		return;
	m_GridWeight.ResetSelectedRange();
	m_GridLoad.ResetSelectedRange();
	m_nCurCombo = nRow - 1;
	SetGridWeight();
	SetGridLoad();
	m_GridCombo.SetFocus();
}

void CCalcCantileverComboLoadDlg::OnCellChangedGridCombo(NMHDR*, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	CFEMManage* pFem = GetModel();
	const CCellID cell = m_GridCombo.GetFocusCell();
	CCombo* pCombo = pFem != nullptr ? pFem->GetCombo(cell.row - 1) : nullptr;
	if (pCombo == nullptr)
		return;
	CString szName = m_GridCombo.GetTextMatrix(cell.row, 1);
	if (szName != pCombo->m_szName)
	{
		if (szName.IsEmpty())
		{
			// A combination is taken by its name: it keeps the one it has.
			m_GridCombo.SetTextMatrix(cell.row, 1, pCombo->m_szName);
			szName = pCombo->m_szName;
		}
		else
			RenameComboReferences(*pFem, cell.row - 1, szName);
	}
	pCombo->m_szName = szName;
	pCombo->m_nType = m_GridCombo.GetTextMatrix(cell.row, 2) == "ADD" ? COMBO_ADD : COMBO_ENVE;
	pCombo->m_szDescription = m_GridCombo.GetTextMatrix(cell.row, 3);
	if (cell.col != 4)
		return;
	const BOOL bCheck = m_GridCombo.IsCheck(cell.row, 4);
	CString szAsk;
	szAsk.Format(bCheck ? kAskOn : kAskOff, (LPCTSTR)pCombo->m_szName);
	if (AfxMessageBoxCaption(szAsk, kAskCaption, MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
	{
		pCombo->m_nApply = bCheck ? 1 : 0;
		SetLoadCaseApplyByCombo(pCombo);
	}
	else
		m_GridCombo.SetCheck(cell.row, 4, pCombo->m_nApply != 0);
}

void CCalcCantileverComboLoadDlg::OnCellChangedGridWeight(NMHDR*, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	CCombo* pCombo = GetSelectedCombo();
	const long nRow = m_GridWeight.GetFocusCell().row;
	if (pCombo == nullptr || nRow < 1 || nRow > (long)pCombo->m_Member.size())
		return;
	// A weight is one number (a negative one too); any other text keeps the
	// stored weight, says so, and the cell shows it again.
	double& dFactor = pCombo->m_Member[(size_t)(nRow - 1)].m_dFactor;
	double d = 0.0;
	if (!ParseWholeNumber(m_GridWeight.GetTextMatrix(nRow, 2), d))
	{
		AfxMessageBox(kBadWeight, MB_OK | MB_ICONSTOP);
		m_GridWeight.SetTextMatrixFormat(nRow, 2, "%.3f", dFactor);
		return;
	}
	dFactor = d;
}

// ---- entries ------------------------------------------------------------------------------

void CCalcCantileverComboLoadDlg::OnButtonAddLoad()
{
	CCombo* pCombo = GetSelectedCombo();
	if (pCombo == nullptr)
		return;
	const long nRow = m_GridLoad.GetFocusCell().row;
	if (nRow < 1 || nRow >= m_GridLoad.GetRowCount())
		return;
	const CString szName = m_GridLoad.GetTextMatrix(nRow, 1);
	if (szName.IsEmpty())
		return;
	// The entry takes the kind of the candidate on the row: the model's first
	// combination "BEFORE" once marked where the combinations begin, but a
	// renamed one would make every combination taken afterwards a load case
	// of that name, which the analysis cannot find.  The boundary stays for
	// a row that is no candidate of the list.
	CCombo::Member m;
	m.m_szName = szName;
	m.m_nKind = CountRowsBeforeBEFORE() < nRow ? COMBO_MEMBER_COMBO : COMBO_MEMBER_CASE;
	if (CFEMManage* pFem = GetModel())
	{
		const std::vector<ComboCandidate> rows = ComboCandidates(*pFem, m_nCurCombo);
		if (nRow - 1 < (long)rows.size() && rows[(size_t)(nRow - 1)].szName == szName)
			m.m_nKind = rows[(size_t)(nRow - 1)].nKind;
	}
	m.m_dFactor = 1.0;
	pCombo->m_Member.push_back(m);
	SetGridWeight();
}

void CCalcCantileverComboLoadDlg::OnButtonDeleteLoad()
{
	if (m_nCurCombo < 0)
	{
		AfxMessageBox(kSelectCombo, MB_OK);
		return;
	}
	const long nEntry = m_GridWeight.GetFocusCell().row - 1;
	if (nEntry < 0)
	{
		AfxMessageBox(kSelectLoad, MB_OK);
		return;
	}
	CCombo* pCombo = GetSelectedCombo();
	if (pCombo == nullptr || nEntry >= (long)pCombo->m_Member.size())
		return;
	pCombo->m_Member.erase(pCombo->m_Member.begin() + nEntry);
	SetGridWeight();
}

// ---- moving -------------------------------------------------------------------------------

BOOL CCalcCantileverComboLoadDlg::IsWeightRowFocused() const
{
	return m_GridWeight.GetSafeHwnd() != nullptr && m_GridWeight.GetFocusCell().row >= 1;
}

BOOL CCalcCantileverComboLoadDlg::MoveCombo(BOOL bUp)
{
	CFEMManage* pFem = GetModel();
	if (pFem == nullptr)
		return FALSE;
	if (bUp ? m_nCurCombo < 1 : m_nCurCombo > pFem->GetComboSize() - 2)
		return FALSE;
	const long nOther = bUp ? m_nCurCombo - 1 : m_nCurCombo + 1;
	const CCombo* c1 = pFem->GetCombo(m_nCurCombo);
	const CCombo* c2 = pFem->GetCombo(nOther);
	if (c1 == nullptr || c2 == nullptr)
		return FALSE;
	// A combination may only name combinations above it.
	if (bUp ? NamesEntry(*c1, c2->m_szName) : NamesEntry(*c2, c1->m_szName))
		return FALSE;
	pFem->MoveCombo(m_nCurCombo, nOther);
	const CCellID cell = m_GridCombo.GetFocusCell();
	if (m_GridCombo.GetSafeHwnd() != nullptr && cell.row >= 1)
		m_GridCombo.SetFocusCell(cell.row + (bUp ? -1 : 1), cell.col);
	return TRUE;
}

void CCalcCantileverComboLoadDlg::OnButtonUp()
{
	if (m_nCurCombo < 0 || IsWeightRowFocused())
		return;
	MoveCombo(TRUE);
	SetGridComboData();
}

void CCalcCantileverComboLoadDlg::OnButtonDown()
{
	if (IsWeightRowFocused())
		return;
	MoveCombo(FALSE);
	SetGridComboData();
}

// ---- the load-case activity -------------------------------------------------------------

long CCalcCantileverComboLoadDlg::GetSlabElementCount() const
{
	CFEMManage* pFem = GetModel();
	long n = 0;
	if (pFem != nullptr)
		ForEachJointedElement(*pFem, [&n](const CElement*, const CJoint* pI, const CJoint* pJ) {
			if (pI->m_vPoint.z == 0.0 && pJ->m_vPoint.z == 0.0)
				++n;
		});
	return n;
}

long CCalcCantileverComboLoadDlg::GetEdgeJoint(const CString& szCase) const
{
	return !szCase.IsEmpty() && szCase[0] == 'L' ? 0 : GetSlabElementCount();
}

void CCalcCantileverComboLoadDlg::ReadLoadCaseApply()
{
	m_vLoadCaseApply.clear();
	m_vLoadCaseApplyBackup.clear();
	m_sArrLoadCaseName.RemoveAll();
	CFEMManage* pFem = GetModel();
	for (long i = 0; pFem != nullptr && i < pFem->GetLoadCaseSizeOutOfResult(); ++i)
	{
		const CString szCase = pFem->GetLoadCaseName(i);
		m_sArrLoadCaseName.Add(szCase);
		int nApply = 0;
		for (long e = 0; e < pFem->GetElementSize() && nApply == 0; ++e)
		{
			const CLoadForce* pLoad = pFem->GetElement((WORD)e)->GetLoadForce(i);
			if (pLoad == nullptr)
				continue;
			if (named_load_apply::HasAppliedNamedForce(*pLoad, szCase))
				nApply = 1;
			// Wind and collision act on the joint at the slab edge.
			if (e == 0 && nApply == 0)
				for (const char* szKind : {"WIND", "CRASH"})
				{
					if (szCase.Find(szKind) < 0)
						continue;
					const CJoint* pJoint = pFem->GetJoint((WORD)GetEdgeJoint(szCase));
					const CLoadForceJoint* pJLoad = pJoint != nullptr ? pJoint->GetLoadForce(i) : nullptr;
					if (pJLoad != nullptr && pJLoad->m_bApply)
						nApply = 1;
				}
		}
		m_vLoadCaseApply.push_back(nApply);
	}
	m_vLoadCaseApplyBackup = m_vLoadCaseApply;
}

void CCalcCantileverComboLoadDlg::SetLoadApplyToModel()
{
	CFEMManage* pFem = GetModel();
	if (pFem == nullptr)
		return;
	for (long i = 0; i < (long)m_vLoadCaseApply.size() && i < m_sArrLoadCaseName.GetSize(); ++i)
	{
		const CString& szCase = m_sArrLoadCaseName[i];
		const BOOL bApply = m_vLoadCaseApply[(size_t)i] != 0;
		for (long e = 0; e < pFem->GetElementSize(); ++e)
		{
			CLoadForce* pLoad = pFem->GetElement((WORD)e)->GetLoadForce(i);
			if (pLoad == nullptr)
				continue;
			named_load_apply::SetNamedForcesApply(*pLoad, szCase, bApply);
			if (e != 0)
				continue;
			for (const char* szKind : {"WIND", "CRASH"})
			{
				if (szCase.Find(szKind) < 0)
					continue;
				CJoint* pJoint = pFem->GetJoint((WORD)GetEdgeJoint(szCase));
				if (CLoadForceJoint* pJLoad = pJoint != nullptr ? pJoint->GetLoadForce(i) : nullptr)
					pJLoad->m_bApply = bApply;
			}
		}
	}
}

void CCalcCantileverComboLoadDlg::SetLoadCaseApplyByCombo(const CCombo* pCombo)
{
	if (pCombo == nullptr)
		return;
	for (const CCombo::Member& m : pCombo->m_Member)
		for (long i = 0; i < m_sArrLoadCaseName.GetSize() && i < (long)m_vLoadCaseApply.size(); ++i)
			if (m_sArrLoadCaseName[i] == m.m_szName)
				m_vLoadCaseApply[(size_t)i] = pCombo->m_nApply;
	SetLoadApplyToModel();
}

long CCalcCantileverComboLoadDlg::FindLoadCaseApplyIndex(const CString& szName) const
{
	for (long i = 0; i < m_sArrLoadCaseName.GetSize(); ++i)
		if (m_sArrLoadCaseName[i] == szName)
			return i;
	return 0;
}

void CCalcCantileverComboLoadDlg::SetComboApplyByLoadCase()
{
	CFEMManage* pFem = GetModel();
	for (long k = 0; pFem != nullptr && k < pFem->GetComboSize(); ++k)
	{
		CCombo* pCombo = pFem->GetCombo(k);
		int nApply = 0;
		for (const CCombo::Member& m : pCombo->m_Member)
		{
			const long i = FindLoadCaseApplyIndex(m.m_szName);
			if (i < (long)m_vLoadCaseApply.size() && m_vLoadCaseApply[(size_t)i] != 0)
			{
				nApply = m_vLoadCaseApply[(size_t)i];
				break;
			}
		}
		pCombo->m_nApply = nApply;
	}
}

void CCalcCantileverComboLoadDlg::BackupComboData()
{
	m_vComboApply.clear();
	m_vComboName.clear();
	m_vComboDesc.clear();
	m_vComboType.clear();
	m_vComboEtc.clear();
	m_LoadKindStart.clear();
	m_dwArrLoadKind.RemoveAll();
	m_LoadNameStart.clear();
	m_sArrLoadName.RemoveAll();
	m_WeightStart.clear();
	m_dArrWeight.clear();
	CFEMManage* pFem = GetModel();
	for (long k = 0; pFem != nullptr && k < pFem->GetComboSize(); ++k)
	{
		const CCombo* pCombo = pFem->GetCombo(k);
		m_vComboApply.push_back(pCombo->m_nApply);
		m_vComboName.push_back(pCombo->m_szName);
		m_vComboDesc.push_back(pCombo->m_szDescription);
		m_vComboType.push_back((int)pCombo->m_nType);
		m_vComboEtc.push_back(pCombo->m_nLive);
		m_LoadKindStart.push_back((long)m_dwArrLoadKind.GetSize());
		m_LoadNameStart.push_back((long)m_sArrLoadName.GetSize());
		m_WeightStart.push_back((long)m_dArrWeight.size());
		for (const CCombo::Member& m : pCombo->m_Member)
		{
			m_dwArrLoadKind.Add((DWORD)m.m_nKind);
			m_sArrLoadName.Add(m.m_szName);
			m_dArrWeight.push_back(m.m_dFactor);
		}
	}
	m_LoadKindStart.push_back((long)m_dwArrLoadKind.GetSize());
	m_LoadNameStart.push_back((long)m_sArrLoadName.GetSize());
	m_WeightStart.push_back((long)m_dArrWeight.size());
}
