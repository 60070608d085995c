#include "Entravo/detail/DetGirderRowsDlg.h"

#include "Entravo/detail/DialogData.h"
#include "Entravo/detail/PreviewStart.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"

#include <mfcwnd/DataExchange.h>

CDetGirderRowsDlg::CDetGirderRowsDlg(UINT nIDD, UINT nIDPosition) : CGeneralBaseDlg(nIDD), m_nIDPosition(nIDPosition) {}

void CDetGirderRowsDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Check(pDX, IDC_CHECK_TOTALVIEW, m_bTotalView);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
	DDX_Control(pDX, (int)m_nIDPosition, m_cbPosition);
}

CDararIzidurApp* CDetGirderRowsDlg::Bridge() const
{
	return m_pStd ? m_pStd->GetBridge() : nullptr;
}

CDavaro* CDetGirderRowsDlg::ClearedDavaro() const
{
	return ClearedForPreview(GetDavaro(), Bridge() != nullptr);
}

CString CDetGirderRowsDlg::GetTabTitle(long nTab)
{
	return nTab == 0 ? "입력" : "횡단면도";
}

void CDetGirderRowsDlg::OnCheckTotalView()
{
	UpdateDataIfCreated(*this, TRUE);
	DrawInputDavaroView(FALSE);
}

void CDetGirderRowsDlg::OnGridChanged(NMHDR* pNotifyStruct, LRESULT*)
{
	if (Bridge() == nullptr)
		return;
	if (!IsEditAccepted(pNotifyStruct))
	{
		SetDataInit();
		return;
	}
	SetDataSave();
	SetDataInit();
	RunTimerDraw(FALSE, (int)kRedrawTimer);
}

void CDetGirderRowsDlg::OnGridClick(NMHDR* pNotifyStruct, LRESULT*)
{
	const NM_GRIDVIEW* p = reinterpret_cast<NM_GRIDVIEW*>(pNotifyStruct);
	if (p == nullptr || p->iRow <= 0)
		return;
	m_nGirder = p->iRow - 1;
	OnGirderChosen();
	RunTimerDraw(FALSE, (int)kRedrawTimer);
}

void CDetGirderRowsDlg::SetGirderRowGrid(const char* const* szHeads, int nCols, int nWidth, int nTitleWidth)
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	CGeneralBaseDlg::SetInputGridFlags(m_Grid, FALSE, FALSE);
	m_Grid.SetTextBkColor(kEditable);
	m_Grid.SetRowCount((int)pBridge->GetGirdersu() + 1);
	m_Grid.SetColumnCount(nCols);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(1);
	m_Grid.SetRowHeightAll(20);
	m_Grid.SetColumnWidthAll(nWidth);
	m_Grid.SetColumnWidth(0, nTitleWidth);
	for (int c = 0; c < nCols; ++c)
		m_Grid.SetTextMatrix(0, c, szHeads[c]);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CString s;
		s.Format("G%ld", g + 1);
		m_Grid.SetTextMatrix((int)g + 1, 0, s);
	}
}
