#include "Entravo/detail/DetEtcPageBase.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <XvGrid/GridCtrl.h>
#include <mfc/AfxMessage.h>

#include <cstdlib>

CDetEtcPage::CDetEtcPage(UINT nIDD, CGeneralBaseStd* pStd, CWnd* pDialog)
    : TStackedPage(nIDD, pDialog), m_pStd(pStd), m_pDialog(pDialog)
{
}

void CDetEtcPage::RegisterPage(UINT nIDD, int cx, int cy, std::vector<CDlgItemTemplate> items)
{
	if (AfxFindDialogTemplate(nIDD) != nullptr)
		return;
	CDlgTemplate t;
	t.nIDD = nIDD;
	t.caption = "";
	t.cx = cx;
	t.cy = cy;
	t.style = WS_CHILD;
	t.items = std::move(items);
	AfxRegisterDialogTemplate(t);
}

CDararIzidurApp* CDetEtcPage::Bridge() const { return m_pStd != nullptr ? m_pStd->GetBridge() : nullptr; }

CDataManage* CDetEtcPage::DataManage() const { return m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr; }

CPlateSangSeDo* CDetEtcPage::CenterRecord() const
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateGirderApp* pGir = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	return pGir != nullptr ? pGir->GetSangse() : nullptr;
}

CDavaro* CDetEtcPage::ViewDrawing() const
{
	if (auto* pDlg = dynamic_cast<CGeneralBaseDlg*>(m_pDialog))
		if (CDavaro* p = pDlg->GetDavaro())
			return p;
	CDataManage* pData = DataManage();
	return pData != nullptr ? pData->GetDavaro() : nullptr;
}

void CDetEtcPage::ShowView(BOOL bZoomAll) const
{
	auto* pDlg = dynamic_cast<CGeneralBaseDlg*>(m_pDialog);
	CDavaroGLView* pView = pDlg != nullptr ? pDlg->GetView() : nullptr;
	if (pView == nullptr)
		return;
	if (bZoomAll)
		pView->ZoomAll();
	else
		pView->update();
}

void CDetEtcPage::SetEnv(CDavaro* pDom, long nElement) const
{
	CDataManage* pData = DataManage();
	if (pData != nullptr && pData->GetOptionStd() != nullptr)
		pData->GetOptionStd()->SetEnvType(pDom, nElement, 0, -1);
}

void CDetEtcPage::SetupGrid(CGridCtrl& grid, int nRows, int nCols)
{
	grid.SetEditable(TRUE);
	grid.SetListMode(FALSE);
	grid.EnableDragAndDrop(TRUE);
	grid.EnableInsertRow(FALSE);
	grid.EnableInsertCol(FALSE);
	grid.EnableReturnPass(TRUE);
	grid.SetTextBkColor(kEditableCell);
	grid.SetRowCount(nRows);
	grid.SetColumnCount(nCols);
	grid.SetFixedRowCount(1);
	grid.SetFixedColumnCount(1);
	for (int r = 0; r < nRows; ++r)
		grid.SetRowHeight(r, 20);
}

BOOL CDetEtcPage::ReadDimension(CGridCtrl& grid, int nRow, int nCol, double& dValue)
{
	const double d = std::atof(grid.GetTextMatrix(nRow, nCol));
	if (d <= 0.0)
	{
		AfxMessageBox("0 보다 큰 값을 입력하십시오.", MB_OK | MB_ICONINFORMATION);
		return FALSE;
	}
	dValue = d;
	return TRUE;
}

void CDetEtcPage::StoreDimensionCell(CGridCtrl& grid, int nFirstRow, int nLastRow)
{
	const CCellID cell = grid.GetFocusCell();
	double d = 0.0;
	if (cell.row >= nFirstRow && cell.row <= nLastRow && cell.col >= 1 &&
	    !ReadDimension(grid, cell.row, cell.col, d))
	{
		SetDataInit();
		grid.SetFocusCell(cell);
		return;
	}
	SetDataSave();
	DrawInputDavaroView(TRUE);
}

CString CDetEtcPage::Num(const char* fmt, double d)
{
	CString s;
	s.Format(fmt, d);
	return s;
}
