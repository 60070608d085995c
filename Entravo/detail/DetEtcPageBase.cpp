/*
 * Gives the detail pages their way to the bridge data, their checked cell input and their preview.
 * An edited cell goes from the grid's notification through StoreDimensionCell to one of the Read
 * functions; a good value leads to SetDataSave and a redraw, a refused one to SetDataInit, which
 * reloads the page. A preview empties the view's drawing, lets DrawPreview fill it and then shows
 * it.
 */
#include "Entravo/detail/DetEtcPageBase.h"

#include "Entravo/detail/PreviewStart.h"
#include "Entravo/framework/CellNumber.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include <mfcwnd/AfxMsg.h>

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <XvGrid/GridCtrl.h>
#include <mfc/AfxMessage.h>

#include <cstdlib>

// Both pointers are borrowed: the page never deletes them, and they must outlive it.
CDetEtcPage::CDetEtcPage(UINT nIDD, CGeneralBaseStd* pStd, CWnd* pDialog)
    : TStackedPage(nIDD, pDialog), m_pStd(pStd), m_pDialog(pDialog)
{
}

void CDetEtcPage::RegisterPage(UINT nIDD, int cx, int cy, std::vector<CDlgItemTemplate> items)
{
	AfxRegisterTemplateOnce(nIDD, "", cx, cy, std::move(items), WS_CHILD);
}

CDararIzidurApp* CDetEtcPage::Bridge() const { return m_pStd != nullptr ? m_pStd->GetBridge() : nullptr; }

CDataManage* CDetEtcPage::DataManage() const { return m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr; }

CPlateSangSeDo* CDetEtcPage::CenterRecord() const
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	return pGir != nullptr ? pGir->GetSangse() : nullptr;
}

std::vector<CPlateGirderApp*> CDetEtcPage::GirdersWithRecord() const
{
	std::vector<CPlateGirderApp*> out;
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return out;
	// Starting at -1 puts the centre line ahead of girder 0. With three girders g runs -1, 0, 1,
	// 2, and those without a record are left out.
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		if (pGir != nullptr && pGir->GetSangse() != nullptr)
			out.push_back(pGir);
	}
	return out;
}

// The step's own drawing is preferred and the data manager's is the fallback. A null m_pDialog
// makes the cast null and so takes the fallback too.
CDavaro* CDetEtcPage::ViewDrawing() const
{
	if (auto* pDlg = dynamic_cast<CGeneralBaseDlg*>(m_pDialog))
		if (CDavaro* p = pDlg->GetDavaro())
			return p;
	CDataManage* pData = DataManage();
	return pData != nullptr ? pData->GetDavaro() : nullptr;
}

CDavaro* CDetEtcPage::ClearedViewDrawing() const
{
	// The pages draw from the bridge: no bridge, no preview.
	return ClearedForPreview(ViewDrawing(), DataManage() != nullptr && Bridge() != nullptr);
}

void CDetEtcPage::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = ClearedViewDrawing();
	if (pView == nullptr)
		return;
	// D ends with this call, so DrawPreview must add its content to the view before it returns.
	CDavaro D(pView);
	DrawPreview(*pView, D);
	ShowView(bZoomAll);
}

void CDetEtcPage::ShowView(BOOL bZoomAll) const
{
	if (auto* pDlg = dynamic_cast<CGeneralBaseDlg*>(m_pDialog))
		pDlg->ShowView(bZoomAll);
}

void CDetEtcPage::SetEnv(CDavaro* pDom, long nElement) const
{
	CDataManage* pData = DataManage();
	if (pData != nullptr && pData->GetOptionStd() != nullptr)
		pData->GetOptionStd()->SetEnvType(pDom, nElement, 0, -1);
}

// nRows and nCols include the heading row and the fixed column, so a grid with four data rows
// needs nRows 5.
void CDetEtcPage::SetupGrid(CGridCtrl& grid, int nRows, int nCols)
{
	CGeneralBaseDlg::SetInputGridFlags(grid, FALSE, FALSE);
	grid.SetTextBkColor(kEditableCell);
	grid.SetRowCount(nRows);
	grid.SetColumnCount(nCols);
	grid.SetFixedRowCount(1);
	grid.SetFixedColumnCount(1);
	for (int r = 0; r < nRows; ++r)
		grid.SetRowHeight(r, 20);
}

// pHeads must hold at least nCols texts, the first of them for the fixed column.
void CDetEtcPage::SetupHeadedGrid(CGridCtrl& grid, int nRows, int nCols, const char* const* pHeads, int nWidth)
{
	SetupGrid(grid, nRows, nCols);
	for (int c = 0; c < nCols; ++c)
	{
		grid.SetColumnWidth(c, nWidth);
		grid.SetTextMatrix(0, c, pHeads[c]);
	}
}

// dValue is written only on success. An empty cell reads as 0 and is therefore refused here with
// the message.
BOOL CDetEtcPage::ReadDimension(CGridCtrl& grid, int nRow, int nCol, double& dValue)
{
	double d = 0.0;
	if (!ReadNumber(grid, nRow, nCol, d))
		return FALSE;
	if (d <= 0.0)
	{
		AfxMessageBox("0 보다 큰 값을 입력하십시오.", MB_OK | MB_ICONINFORMATION);
		return FALSE;
	}
	dValue = d;
	return TRUE;
}

// A cell's text as a whole number: a slip such as "12x" or a decimal comma
// is refused, not cut to its leading digits; an emptied cell reads 0.
BOOL CDetEtcPage::ReadNumber(CGridCtrl& grid, int nRow, int nCol, double& dValue)
{
	CString s = grid.GetTextMatrix(nRow, nCol);
	// Trimming first makes a cell of blanks count as empty, so it reads 0 instead of being
	// refused.
	s.Trim();
	if (s.IsEmpty())
	{
		dValue = 0.0;
		return TRUE;
	}
	if (!ParseCellNumber(s, dValue))
	{
		AfxMessageBox("숫자를 입력하십시오.", MB_OK | MB_ICONINFORMATION);
		return FALSE;
	}
	return TRUE;
}

// An empty cell passes as 0, while -5 is refused and leaves dValue as it was.
BOOL CDetEtcPage::ReadDimensionOrZero(CGridCtrl& grid, int nRow, int nCol, double& dValue)
{
	double d = 0.0;
	if (!ReadNumber(grid, nRow, nCol, d))
		return FALSE;
	if (d < 0.0)
	{
		AfxMessageBox("음수는 입력할 수 없습니다.", MB_OK | MB_ICONINFORMATION);
		return FALSE;
	}
	dValue = d;
	return TRUE;
}

// Checks the focus cell only. Outside the given rows, or in column 0, no number is read and the
// page is stored at once.
void CDetEtcPage::StoreDimensionCell(CGridCtrl& grid, int nFirstRow, int nLastRow, BOOL bZeroAllowed)
{
	const CCellID cell = grid.GetFocusCell();
	double d = 0.0;
	if (cell.row >= nFirstRow && cell.row <= nLastRow && cell.col >= 1 &&
	    !(bZeroAllowed ? ReadDimensionOrZero(grid, cell.row, cell.col, d) : ReadDimension(grid, cell.row, cell.col, d)))
	{
		// The reload puts the model's value back over the refused text; the focus is set after it
		// so that the user returns to the same cell.
		SetDataInit();
		grid.SetFocusCell(cell);
		return;
	}
	// Stored before drawing, because the preview is made from the bridge data and not from the
	// grid.
	SetDataSave();
	DrawInputDavaroView(TRUE);
}

void CDetEtcPage::OnCellChangedRow(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	if (result != nullptr)
		*result = 0;
	DrawInputDavaroView(TRUE);
}

BOOL CDetEtcPage::PreTranslateListGrid(MSG* pMsg, CGridCtrl& grid,
                                       const std::function<void(int, CStringArray&)>& choicesOf)
{
	if ((pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == grid.GetSafeHwnd()) || pMsg->message == WM_LBUTTONDBLCLK)
	{
		CStringArray items;
		// The click has not reached the grid yet, so the focus cell is still the one from before
		// it.
		choicesOf(grid.GetFocusCell().col, items);
		if (items.GetSize() > 0)
			grid.SetComboString(items);
	}
	if (grid.GetSafeHwnd() != nullptr && grid.TranslateMsg(pMsg))
		return grid.PreTranslateMessage(pMsg);
	// The qualified name bypasses virtual dispatch; otherwise a page whose PreTranslateMessage
	// calls this function would call itself without end.
	return CDetEtcPage::PreTranslateMessage(pMsg);
}

// The header is cast unchecked, so only notifications that carry an NM_GRIDVIEW may be passed.
int CDetEtcPage::NotifiedColumn(const NMHDR* pNotifyStruct, const CGridCtrl& grid)
{
	return pNotifyStruct != nullptr ? reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct)->iColumn
	                                : grid.GetFocusCell().col;
}

CString CDetEtcPage::Num(const char* fmt, double d) { return StepNumber(fmt, d); }

// An edit stores the page, while a mere change of focus goes to OnFocusCell and stores nothing.
BEGIN_MESSAGE_MAP(CDetEtcGridPage, CDetEtcPage)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CDetEtcGridPage::OnCellChangedData)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_GRID, &CDetEtcGridPage::OnCellChanged)
END_MESSAGE_MAP()

CDetEtcGridPage::CDetEtcGridPage(UINT nIDD, CGeneralBaseStd* pStd, CWnd* pDialog, int cy)
    : CDetEtcPage(nIDD, pStd, pDialog)
{
	// The grid has the same size as the page, 474 by cy, and OnPreInitDialog ties it to both
	// corners so that it goes on filling the page.
	RegisterPage(nIDD, 474, cy, {{IDC_GRID, "MFCGridCtrl", "", 0, 0, 474, cy, WS_TABSTOP}});
}

void CDetEtcGridPage::DoDataExchange(CDataExchange* pDX)
{
	CDetEtcPage::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

void CDetEtcGridPage::OnPreInitDialog() { SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT); }

void CDetEtcGridPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	if (result != nullptr)
		*result = 0;
	// Row 0 holds the headings and is left out: a grid of 5 rows checks rows 1 to 4.
	StoreDimensionCell(m_Grid, 1, m_Grid.GetRowCount() - 1, IsZeroAllowed());
}

void CDetEtcGridPage::OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	if (result != nullptr)
		*result = 0;
	OnFocusCell(m_Grid.GetFocusCell());
}

// An override replaces this redraw, so it must draw the preview itself if it wants one.
void CDetEtcGridPage::OnFocusCell(const CCellID& cell)
{
	(void)cell;
	DrawInputDavaroView(TRUE);
}
