#include "Entravo/calc/CalcFrameComboLoadDlg.h"

#include "Entravo/calc/ComboLoadLists.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"

#include <Davaro/Davaro.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/MovingLoad.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace FrameComboText
{
const char* const kComboTabTexts[4] = {"합성전 사하중", "합성후 사하중", "활하중", "지점침하"};
const char kAskEmpty[] = "Load Combination - %s \n 포함된 하중이 없습니다. 삭제하시겠습니까? ";
const char kAskEmptyCaption[] = "삭제 확인";
const char kFactorNotNumber[] = "가중치는 숫자로 입력하십시오.";
const char kNameTaken[] = "\"%s\" 이름의 하중조합이 이미 있습니다.\n다른 이름을 입력하십시오.";
constexpr COLORREF kComboGridBk = RGB(225, 250, 250);
constexpr COLORREF kComboNameBk = RGB(255, 243, 200);
constexpr COLORREF kComboAvailableBk = RGB(255, 242, 200);

void SetupComboGrid(CGridCtrl& grid, int nRows, int nCols)
{
	grid.DeleteAllItems();
	grid.EnableReturnPass(TRUE);
	grid.EnableInsertRow(FALSE);
	grid.EnableInsertCol(FALSE);
	grid.SetTextBkColor(kComboGridBk);
	SetResizableGridLines(grid);
	grid.SetRowCount(nRows);
	grid.SetColumnCount(nCols);
	grid.SetFixedRowCount(1);
	grid.SetFixedColumnCount(1);
	grid.SetListMode(FALSE);
	grid.EnableTitleTips(FALSE);
	grid.SetColumnWidthAll(40);
	grid.SetRowHeightAll(20);
}

// The combinations that use another one name it: a new name reaches them
// too, so none of them loses that load (the solver would find no
// combination of the old name) and the guard against deleting a used
// combination still sees them.
void RenameComboReferences(CFEMManage& fem, const CString& szOld, const CString& szNew)
{
	for (long i = 0; i < fem.GetComboSize(); ++i)
		for (CCombo::Member& m : fem.GetCombo(i)->m_Member)
			if (m.m_nKind == COMBO_MEMBER_COMBO && m.m_szName == szOld)
				m.m_szName = szNew;
}
}
using namespace FrameComboText;
using namespace combo_load_lists;

BEGIN_MESSAGE_MAP(CCalcFrameComboLoadDlg, CGeneralBaseDlg)
ON_BN_CLICKED(CCalcFrameComboLoadDlg::IDC_BUTTON_ADDCOMBO, &CCalcFrameComboLoadDlg::OnButtonAddCombo)
ON_BN_CLICKED(CCalcFrameComboLoadDlg::IDC_BUTTON_DELCOMBO, &CCalcFrameComboLoadDlg::OnButtonDeleteCombo)
ON_BN_CLICKED(CCalcFrameComboLoadDlg::IDC_BUTTON_ADDLOAD, &CCalcFrameComboLoadDlg::OnButtonAddLoad)
ON_BN_CLICKED(CCalcFrameComboLoadDlg::IDC_BUTTON_DELLOAD, &CCalcFrameComboLoadDlg::OnButtonRemoveLoad)
ON_BN_CLICKED(CCalcFrameComboLoadDlg::IDC_BUTTON_UP, &CCalcFrameComboLoadDlg::OnButtonUp)
ON_BN_CLICKED(CCalcFrameComboLoadDlg::IDC_BUTTON_DOWN, &CCalcFrameComboLoadDlg::OnButtonDown)
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CCalcFrameComboLoadDlg::OnTabChanged)
ON_NOTIFY(GVN_ROW_CHANGED, CCalcFrameComboLoadDlg::IDC_GRID_COMBO, &CCalcFrameComboLoadDlg::OnComboRowChanged)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CCalcFrameComboLoadDlg::IDC_GRID_COMBO, &CCalcFrameComboLoadDlg::OnComboCellEdited)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, CCalcFrameComboLoadDlg::IDC_GRID_LOAD, &CCalcFrameComboLoadDlg::OnFactorEdited)
END_MESSAGE_MAP()

CCalcFrameComboLoadDlg::CCalcFrameComboLoadDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	AfxRegisterStepTemplate(IDD, "모델링 하중조합", 470, 220,
	                        {{IDC_TAB, "SysTabControl32", "", 0, 0, 300, 14, 0},
	                         {IDC_GRID_COMBO, "MFCGridCtrl", "", 0, 15, 300, 185, WS_TABSTOP},
	                         {IDC_GRID_LOAD, "MFCGridCtrl", "", 305, 0, 165, 92, WS_TABSTOP},
	                         {IDC_BUTTON_UP, "PUSHBUTTON", "↑", 305, 95, 30, 14, WS_TABSTOP},
	                         {IDC_BUTTON_DOWN, "PUSHBUTTON", "↓", 337, 95, 30, 14, WS_TABSTOP},
	                         {IDC_BUTTON_ADDLOAD, "PUSHBUTTON", "하중 추가", 370, 95, 48, 14, WS_TABSTOP},
	                         {IDC_BUTTON_DELLOAD, "PUSHBUTTON", "하중 삭제", 421, 95, 48, 14, WS_TABSTOP},
	                         {IDC_GRID_AVAILABLE, "MFCGridCtrl", "", 305, 112, 165, 108, WS_TABSTOP},
	                         {IDC_BUTTON_ADDCOMBO, "PUSHBUTTON", "조합 추가", 0, 204, 55, 14, WS_TABSTOP},
	                         {IDC_BUTTON_DELCOMBO, "PUSHBUTTON", "조합 삭제", 58, 204, 55, 14, WS_TABSTOP}});
}

void CCalcFrameComboLoadDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_TAB, m_ctlTab);
	DDX_GridControl(pDX, IDC_GRID_COMBO, m_gridCombo);
	DDX_GridControl(pDX, IDC_GRID_LOAD, m_gridLoad);
	DDX_GridControl(pDX, IDC_GRID_AVAILABLE, m_gridAvailable);
}

BOOL CCalcFrameComboLoadDlg::OnInitDialog()
{
	CGeneralBaseDlg::OnInitDialog();
	return TRUE;
}

void CCalcFrameComboLoadDlg::OnPreInitDialog()
{
	m_ctlTab.DeleteAllItems();
	for (int i = 0; i < 4; ++i)
		m_ctlTab.InsertItem(i, kComboTabTexts[i]);
	m_ctlTab.SetCurSel(2);
	m_nSelected = 0;
	SetResize(IDC_TAB, 0, 0, 1, 1);
	SetResize(IDC_GRID_COMBO, 0, 0, 1, 1);
	SetResize(IDC_GRID_LOAD, 1, 0, 1, 0.5);
	SetResize(IDC_GRID_AVAILABLE, 1, 0.5, 1, 1);
	for (UINT id : {IDC_BUTTON_UP, IDC_BUTTON_DOWN, IDC_BUTTON_ADDLOAD, IDC_BUTTON_DELLOAD})
		SetResize(id, 1, 0.5, 1, 0.5);
	for (UINT id : {IDC_BUTTON_ADDCOMBO, IDC_BUTTON_DELCOMBO})
		SetResize(id, 0, 1, 0, 1);
}

// ---- models ---------------------------------------------------------------------------

long CCalcFrameComboLoadDlg::GetModelType(long nTab) const
{
	if (nTab > 0)
		return nTab + 1;
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	return pBridge != nullptr && pBridge->IsTUGir() ? 1 : 0;
}

long CCalcFrameComboLoadDlg::GetCurrentTab() const
{
	const int n = m_ctlTab.GetSafeHwnd() != nullptr ? m_ctlTab.GetCurSel() : 2;
	return n < 0 ? 2 : n;
}

CFEMManage* CCalcFrameComboLoadDlg::GetCurrentModel() const
{
	if (m_pStd == nullptr || m_pStd->GetCalcStd() == nullptr)
		return nullptr;
	return m_pStd->GetCalcStd()->GetModelingFemData(GetModelType(GetCurrentTab()));
}

CString CCalcFrameComboLoadDlg::NewComboName(const CFEMManage& fem)
{
	// Two combinations of one name would make every reference by name
	// ambiguous: after a deletion count + 1 can be taken, so look further.
	CString szName;
	for (long n = fem.GetComboSize() + 1;; ++n)
	{
		szName.Format("USER%d", (int)n);
		if (fem.GetCombo(szName) == nullptr)
			return szName;
	}
}

// ---- step operations ------------------------------------------------------------------

void CCalcFrameComboLoadDlg::SetDataDefault()
{
	if (m_pStd == nullptr || m_pStd->GetCalcStd() == nullptr)
		return;
	CFemModelingCalc modeling(m_pStd->GetDataManage(), m_pStd->GetCalcStd());
	modeling.MakeFrameModeling();
	m_nSelected = 0;
}

void CCalcFrameComboLoadDlg::SetDataInit()
{
	SetGridCombo();
	SetGridLoad();
	SetGridAvailable();
}

void CCalcFrameComboLoadDlg::SetDataSave()
{
	if (m_pStd == nullptr || m_pStd->GetCalcStd() == nullptr)
		return;
	for (long nTab = 0; nTab < 4; ++nTab)
	{
		CFEMManage* pFem = m_pStd->GetCalcStd()->GetModelingFemData(GetModelType(nTab));
		if (pFem == nullptr)
			continue;
		for (long i = 0; i < pFem->GetComboSize();)
		{
			CCombo* pCombo = pFem->GetCombo(i);
			// An empty combination that another one takes stays: removing it
			// would leave that one naming a combination the analysis cannot
			// find, as the delete button refuses it for the same reason.
			if (pCombo->m_Member.empty() && CombosTaking(*pFem, i, 0).IsEmpty())
			{
				CString szAsk;
				szAsk.Format(kAskEmpty, (LPCTSTR)pCombo->m_szName);
				if (AfxMessageBoxCaption(szAsk, kAskEmptyCaption, MB_OKCANCEL | MB_ICONWARNING) == IDOK)
				{
					pFem->RemoveCombo(i);
					continue;
				}
			}
			++i;
		}
	}
	if (m_gridCombo.GetSafeHwnd() != nullptr)
	{
		CFEMManage* pFem = GetCurrentModel();
		if (pFem != nullptr && m_nSelected >= pFem->GetComboSize())
			m_nSelected = std::max(0L, pFem->GetComboSize() - 1);
		SetDataInit();
	}
}

void CCalcFrameComboLoadDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	if (CDavaro* pView = GetDavaro())
		pView->ClearEtt(TRUE, FALSE);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

// ---- grids --------------------------------------------------------------------------------

void CCalcFrameComboLoadDlg::SetGridCombo()
{
	CFEMManage* pFem = GetCurrentModel();
	const long nCombo = pFem != nullptr ? pFem->GetComboSize() : 0;
	CGridCtrl& grid = m_gridCombo;
	SetupComboGrid(grid, nCombo + 1, 5);
	grid.SetColumnWidth(1, 80);
	grid.SetColumnWidth(2, 80);
	grid.SetColumnWidth(3, 280);
	grid.SetTextMatrix(0, 0, "순번");
	grid.SetTextMatrix(0, 1, "조합명");
	grid.SetTextMatrix(0, 2, "조합");
	grid.SetTextMatrix(0, 3, "설명");
	grid.SetTextMatrix(0, 4, "적용");
	CStringArray kinds;
	kinds.Add("ADD");
	kinds.Add("ENVE");
	grid.SetComboString(kinds);
	for (long r = 1; r <= nCombo; ++r)
	{
		grid.SetCellType(r, 2, 1);
		grid.SetCellType(r, 4, 9);
	}
	if (pFem != nullptr)
		FillComboRows(grid, *pFem, nCombo);
	grid.SetRedraw(TRUE, TRUE);
}

void CCalcFrameComboLoadDlg::SetGridLoad()
{
	CFEMManage* pFem = GetCurrentModel();
	const CCombo* pCombo = pFem != nullptr ? pFem->GetCombo(m_nSelected) : nullptr;
	const long nLoad = pCombo != nullptr ? (long)pCombo->m_Member.size() : 0;
	CGridCtrl& grid = m_gridLoad;
	SetupComboGrid(grid, nLoad + 1, 3);
	grid.SetColumnWidth(1, 100);
	grid.SetColumnWidth(2, 100);
	grid.SetTextMatrix(0, 0, "순번");
	grid.SetTextMatrix(0, 1, "하중명");
	grid.SetTextMatrix(0, 2, "가중치");
	if (pCombo != nullptr)
		FillEntryRows(grid, *pCombo, kComboNameBk);
	if (pFem != nullptr && pFem->GetComboSize() > 0)
		grid.ExpandColumnsToFit();
	grid.SetRedraw(TRUE, TRUE);
}

void CCalcFrameComboLoadDlg::SetGridAvailable()
{
	CFEMManage* pFem = GetCurrentModel();
	const std::vector<ComboCandidate> rows =
	    pFem != nullptr ? ComboCandidates(*pFem, m_nSelected) : std::vector<ComboCandidate>();
	CGridCtrl& grid = m_gridAvailable;
	SetupComboGrid(grid, (int)rows.size() + 1, 3);
	grid.SetColumnWidth(1, 80);
	grid.SetColumnWidth(2, 120);
	grid.SetTextMatrix(0, 0, "순번");
	grid.SetTextMatrix(0, 1, "하중명");
	grid.SetTextMatrix(0, 2, "설명");
	FillCandidateRows(grid, rows, kComboAvailableBk);
	m_availableKind.clear();
	for (const ComboCandidate& c : rows)
		m_availableKind.push_back(c.nKind);
	grid.ExpandColumnsToFit();
	grid.SetRedraw(TRUE, TRUE);
}

// ---- selection and edits ------------------------------------------------------------------

void CCalcFrameComboLoadDlg::SelectCombo(long n)
{
	m_nSelected = n;
	m_gridLoad.ResetSelectedRange();
	m_gridAvailable.ResetSelectedRange();
	SetGridLoad();
	SetGridAvailable();
	if (m_gridCombo.GetSafeHwnd() != nullptr && n + 1 < m_gridCombo.GetRowCount())
		m_gridCombo.SetFocusCell(n + 1, std::max(1, m_gridCombo.GetFocusCell().col));
}

LRESULT CCalcFrameComboLoadDlg::OnTabChanged(WPARAM, LPARAM)
{
	m_nSelected = 0;
	SetDataInit();
	return 0;
}

void CCalcFrameComboLoadDlg::OnComboRowChanged(NMHDR*, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	const long nRow = m_gridCombo.GetFocusCell().row;
	if (nRow < 1)
		return;
	m_nSelected = nRow - 1;
	m_gridLoad.ResetSelectedRange();
	m_gridAvailable.ResetSelectedRange();
	SetGridLoad();
	SetGridAvailable();
	m_gridCombo.SetFocus();
}

void CCalcFrameComboLoadDlg::WriteComboGrid()
{
	CFEMManage* pFem = GetCurrentModel();
	if (pFem == nullptr)
		return;
	const long nRows = std::min<long>(pFem->GetComboSize(), m_gridCombo.GetRowCount() - 1);
	for (long r = 1; r <= nRows; ++r)
	{
		CCombo* pCombo = pFem->GetCombo(r - 1);
		CString szName = m_gridCombo.GetTextMatrix(r, 1);
		if (szName != pCombo->m_szName)
		{
			// Another combination of that name would make the references by
			// name ambiguous: refused, the cell shows the name it had.
			BOOL bTaken = FALSE;
			for (long i = 0; i < pFem->GetComboSize(); ++i)
				if (i != r - 1 && pFem->GetCombo(i)->m_szName == szName)
					bTaken = TRUE;
			if (bTaken || szName.IsEmpty())
			{
				if (bTaken)
				{
					CString szMsg;
					szMsg.Format(kNameTaken, (LPCTSTR)szName);
					AfxMessageBox(szMsg, MB_OK | MB_ICONWARNING);
				}
				m_gridCombo.SetTextMatrix(r, 1, pCombo->m_szName);
				szName = pCombo->m_szName;
			}
			else
				RenameComboReferences(*pFem, pCombo->m_szName, szName);
		}
		pCombo->m_szName = szName;
		pCombo->m_nType = m_gridCombo.GetTextMatrix(r, 2) == "ADD" ? COMBO_ADD : COMBO_ENVE;
		pCombo->m_szDescription = m_gridCombo.GetTextMatrix(r, 3);
		pCombo->m_nApply = m_gridCombo.IsCheck(r, 4) ? 1 : 0;
	}
}

void CCalcFrameComboLoadDlg::OnComboCellEdited(NMHDR*, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	WriteComboGrid();
	SetGridAvailable();
}

void CCalcFrameComboLoadDlg::OnFactorEdited(NMHDR*, LRESULT* result)
{
	if (result != nullptr)
		*result = 0;
	CFEMManage* pFem = GetCurrentModel();
	CCombo* pCombo = pFem != nullptr ? pFem->GetCombo(m_nSelected) : nullptr;
	const long nRow = m_gridLoad.GetFocusCell().row;
	if (pCombo == nullptr || nRow < 1 || nRow > (long)pCombo->m_Member.size())
		return;
	// A factor that is no number would silently drop the load from the
	// combination: refused, and the stored factor shown again.
	CString szText = m_gridLoad.GetTextMatrix((int)nRow, 2);
	szText.Trim();
	char* pEnd = nullptr;
	const double d = szText.IsEmpty() ? 0.0 : std::strtod((LPCTSTR)szText, &pEnd);
	if (szText.IsEmpty() || pEnd == nullptr || *pEnd != '\0' || !std::isfinite(d))
	{
		AfxMessageBox(kFactorNotNumber, MB_OK | MB_ICONWARNING);
		m_gridLoad.SetTextMatrix((int)nRow, 2, "%.3f", pCombo->m_Member[nRow - 1].m_dFactor);
		return;
	}
	pCombo->m_Member[nRow - 1].m_dFactor = d;
}

// ---- commands -------------------------------------------------------------------------------

void CCalcFrameComboLoadDlg::OnButtonAddCombo()
{
	CFEMManage* pFem = GetCurrentModel();
	if (pFem == nullptr)
		return;
	pFem->AppendCombo(CCombo(NewComboName(*pFem), COMBO_ENVE, 1, 1));
	SetDataInit();
}

void CCalcFrameComboLoadDlg::OnButtonDeleteCombo()
{
	CFEMManage* pFem = GetCurrentModel();
	if (pFem == nullptr)
		return;
	if (pFem->GetComboSize() == 0 || pFem->GetCombo(m_nSelected) == nullptr)
	{
		AfxMessageBox(kComboNone, MB_OK);
		return;
	}
	const CString szUsers = CombosTaking(*pFem, m_nSelected, 0);
	if (!szUsers.IsEmpty())
	{
		AfxMessageBox(ComboInUseText(szUsers, pFem->GetCombo(m_nSelected)->m_szName), MB_OK);
		return;
	}
	pFem->RemoveCombo(m_nSelected);
	m_nSelected = std::max(0L, m_nSelected - 1);
	SetDataInit();
	if (m_nSelected + 1 < m_gridCombo.GetRowCount())
		m_gridCombo.SetFocusCell(m_nSelected + 1, 1);
}

void CCalcFrameComboLoadDlg::OnButtonAddLoad()
{
	CFEMManage* pFem = GetCurrentModel();
	CCombo* pCombo = pFem != nullptr ? pFem->GetCombo(m_nSelected) : nullptr;
	if (pCombo == nullptr)
		return;
	const long nRow = m_gridAvailable.GetFocusCell().row;
	if (nRow < 1 || nRow >= m_gridAvailable.GetRowCount())
		return;
	const CString szName = m_gridAvailable.GetTextMatrix(nRow, 1);
	if (szName.IsEmpty())
		return;
	CCombo::Member m;
	m.m_szName = szName;
	m.m_nKind = nRow - 1 < (long)m_availableKind.size() ? m_availableKind[nRow - 1] : long(COMBO_MEMBER_CASE);
	m.m_dFactor = 1.0;
	const BOOL bLive = GetModelType(GetCurrentTab()) == kLiveLoadModel;
	m.m_nFlag = bLive ? 0 : 1;
	pCombo->m_nLive = bLive ? 1 : 0;
	pCombo->m_Member.push_back(m);
	SetGridLoad();
}

void CCalcFrameComboLoadDlg::OnButtonRemoveLoad()
{
	if (m_nSelected < 0)
	{
		AfxMessageBox(kSelectCombo, MB_OK);
		return;
	}
	CFEMManage* pFem = GetCurrentModel();
	CCombo* pCombo = pFem != nullptr ? pFem->GetCombo(m_nSelected) : nullptr;
	const long nRow = m_gridLoad.GetFocusCell().row;
	if (pCombo == nullptr || nRow < 1 || nRow > (long)pCombo->m_Member.size())
	{
		AfxMessageBox(kSelectLoad, MB_OK);
		return;
	}
	pCombo->m_Member.erase(pCombo->m_Member.begin() + (nRow - 1));
	SetGridLoad();
}

BOOL CCalcFrameComboLoadDlg::IsLoadRowFocused() const
{
	CWnd* pFocus = CWnd::GetFocus();
	return pFocus != nullptr && m_gridLoad.GetSafeHwnd() != nullptr &&
	       pFocus->GetSafeHwnd() == m_gridLoad.GetSafeHwnd() && m_gridLoad.GetFocusCell().row >= 1;
}

void CCalcFrameComboLoadDlg::OnButtonUp()
{
	CFEMManage* pFem = GetCurrentModel();
	if (pFem == nullptr || m_nSelected <= 0 || m_nSelected >= pFem->GetComboSize() || IsLoadRowFocused())
		return;
	if (NamesEntry(*pFem->GetCombo(m_nSelected), pFem->GetCombo(m_nSelected - 1)->m_szName))
		return;
	pFem->MoveCombo(m_nSelected, m_nSelected - 1);
	--m_nSelected;
	SetDataInit();
	m_gridCombo.SetFocusCell(m_nSelected + 1, 1);
}

void CCalcFrameComboLoadDlg::OnButtonDown()
{
	CFEMManage* pFem = GetCurrentModel();
	if (pFem == nullptr || m_nSelected < 0 || m_nSelected + 1 >= pFem->GetComboSize() || IsLoadRowFocused())
		return;
	if (NamesEntry(*pFem->GetCombo(m_nSelected + 1), pFem->GetCombo(m_nSelected)->m_szName))
		return;
	pFem->MoveCombo(m_nSelected, m_nSelected + 1);
	++m_nSelected;
	SetDataInit();
	m_gridCombo.SetFocusCell(m_nSelected + 1, 1);
}
