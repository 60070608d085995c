/*
 * Runs a spacing step whose one grid is shared by the tabs and whose preview follows the view
 * options. On a tab change the grid is saved while the old tab is current, then refilled and
 * redrawn for the new one. The option handlers move the controls into the members before
 * redrawing, because the drawing code reads only the members. DrawSpacingPreview clears the view,
 * draws the plan or the longitudinal sections by the current view tab and leaves the rest to the
 * base class.
 */
#include "Entravo/deckrebar/DeckCTCStepDlg.h"

#include "Entravo/deckrebar/DeckCTCPreview.h"
#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"

#include <Davaro/Davaro.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

BEGIN_MESSAGE_MAP(CDeckCTCStepDlg, CGeneralBaseDlg)
ON_BN_CLICKED(CDeckCTCStepDlg::IDC_CHECK_ALL_BARS, &CDeckCTCStepDlg::OnCheckAllBars)
ON_BN_CLICKED(CDeckCTCStepDlg::IDC_RADIO_ONE, &CDeckCTCStepDlg::OnViewOption)
ON_BN_CLICKED(CDeckCTCStepDlg::IDC_RADIO_TWO, &CDeckCTCStepDlg::OnViewOption)
ON_BN_CLICKED(CDeckCTCStepDlg::IDC_CHECK_STRUCT_LINE, &CDeckCTCStepDlg::OnViewOption)
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CDeckCTCStepDlg::OnTabChanged)
ON_MESSAGE(WM_XT_TAB_SELCHANGING, &CDeckCTCStepDlg::OnTabChanging)
END_MESSAGE_MAP()

CDeckCTCStepDlg::CDeckCTCStepDlg(UINT nIDD, CWnd* pParent, const PreviewFacts& preview)
    : CGeneralBaseDlg(nIDD, pParent), m_preview(preview)
{
}

void CDeckCTCStepDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_TAB, m_ctlTab);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
	DDX_Check(pDX, IDC_CHECK_ALL_BARS, m_bViewAllRebar);
	DDX_Radio(pDX, IDC_RADIO_ONE, m_nViewType);
	DDX_Check(pDX, IDC_CHECK_STRUCT_LINE, m_bViewStructLine);
}

// The fill comes before the save, so the save writes back the values just shown. In the other
// order, cells left from before the reload would go over the stored data.
void CDeckCTCStepDlg::ReloadSaveRedraw()
{
	SetDataInit();
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

// ---- control handlers -----------------------------------------------------------------------

void CDeckCTCStepDlg::OnCheckAllBars()
{
	UpdateData(TRUE);
	DrawInputDavaroView(FALSE);
}

void CDeckCTCStepDlg::OnViewOption()
{
	UpdateData(TRUE);
	DrawInputDavaroView(TRUE);
}

LRESULT CDeckCTCStepDlg::OnTabChanging(WPARAM, LPARAM)
{
	// The changing message comes before the selection moves, so the grid is still read as the old
	// tab's.
	SetDataSave();
	return 0;
}

LRESULT CDeckCTCStepDlg::OnTabChanged(WPARAM, LPARAM)
{
	SetFocus();
	SetDataInit();
	UpdateData(TRUE);
	// The focus moves only if a row below the heading and a segment column exist; a grid without
	// segments has no such cell.
	if (m_Grid.GetRowCount() > 1 && m_Grid.GetColumnCount() > GetFirstSegCol())
		m_Grid.SetFocusCell(1, GetFirstSegCol());
	DrawInputDavaroView(TRUE);
	return 0;
}

BOOL CDeckCTCStepDlg::PreTranslateMessage(MSG* pMsg)
{
	if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && m_Grid.GetSafeHwnd() != nullptr)
	{
		UpdateData(TRUE);
		// The key is rewritten before the grids and the base class see it, so Enter acts as Tab,
		// and as the right arrow in the last column.
		pMsg->wParam = m_Grid.GetFocusCell().col == m_Grid.GetColumnCount() - 1 ? VK_RIGHT : VK_TAB;
	}
	const std::vector<CGridCtrlMng*> grids = GetSpacingGrids();
	if (pMsg->message == WM_RBUTTONDOWN)
		for (CGridCtrlMng* g : grids)
			CDeckStepCommon::AllowInsertBesideFocus(*g);
	for (CGridCtrlMng* g : grids)
		g->ViewGridCellForCombo(pMsg);
	return CGeneralBaseDlg::PreTranslateMessage(pMsg);
}

// ---- previews -------------------------------------------------------------------------------

void CDeckCTCStepDlg::DrawSpacingPreview(BOOL bZoomAll, BOOL bShow)
{
	CDavaro* pDom = GetDavaro();
	if (pDom == nullptr || Deck() == nullptr || m_pStd == nullptr || m_pStd->GetBridge() == nullptr)
		return;
	pDom->ClearEtt(TRUE, FALSE);
	if (m_pStd->GetBridge()->GetGirdersu() > 0 && bShow)
	{
		if (m_nCurTab == 0)
			DrawPlanRebar(pDom);
		else
			DrawJongRebar(pDom);
	}
	// The qualified call runs the base class's own version; an unqualified one would go to a
	// step's override instead.
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

void CDeckCTCStepDlg::DrawPlanBase(CDavaro* pDom, int nMode)
{
	auto head = [this, pDom](CVelmoDrawPyung& pyung, double dStaStt, double dStaEnd) {
		DrawPlanHead(pyung, pDom, dStaStt, dStaEnd);
	};
	CDeckCTCPreview::DrawPlanBase(m_pStd->GetDataManage(), m_pStd->GetBridge(), pDom, m_preview.nBaseBxStt,
	                              m_preview.nBaseBxEnd, nMode, head);
}

void CDeckCTCStepDlg::DrawPlanRebar(CDavaro* pView)
{
	CDeckCTCPreview preview(m_pStd->GetDataManage(), m_pStd->GetBridge());
	if (!preview.IsValid())
		return;
	const CString szBars = m_bViewAllRebar ? CString("전체철근") : CString(m_preview.szBars);
	if (m_nViewType == 0)
	{
		CDavaro d(pView);
		d.SetScaleDim(100);
		if (!m_bViewAllRebar && m_preview.nBarsOnlyFrameEnv >= 0)
			preview.SetEnv(&d, m_preview.nBarsOnlyFrameEnv);
		DrawPlanBase(&d, 0);
		if (m_bViewAllRebar)
		{
			preview.DrawAllBars(&d, 1, -1);
			preview.DrawAllBars(&d, 0, 1);
		}
		else
			DrawPlanBars(preview, d, -1);
		preview.DrawDims(&d, 0x4001, 1, 0x8002, 0);
		preview.Finish(pView, d, szBars + "(상/하면)", 0.0, m_preview.planTitle);
		return;
	}
	// Each face gets a fresh drawing, upper first. The upper pass uses frame mode -1, dimension
	// row 1 and offset 0.6; the lower one uses mode 1, row 2 and offset -0.6. These must change
	// together, or a face gets the other's frame or title.
	for (int bUpper : {1, 0})
	{
		CDavaro d(pView);
		d.SetScaleDim(100);
		DrawPlanBase(&d, bUpper ? -1 : 1);
		if (m_bViewAllRebar)
			preview.DrawAllBars(&d, bUpper, 0);
		else
			DrawPlanBars(preview, d, bUpper);
		const int64_t nRow = bUpper ? 1 : 2;
		preview.DrawDims(&d, nRow, 1, nRow, 0);
		preview.Finish(pView, d, szBars + (bUpper ? "(상면)" : "(하면)"), bUpper ? 0.6 : -0.6, m_preview.planTitle);
	}
}

void CDeckCTCStepDlg::DrawJongRebar(CDavaro* pView)
{
	CDeckCTCPreview::DrawJongSections(m_pStd->GetDataManage(), pView, CDeckStepCommon::IsShowMark(m_pStd),
	                                  m_pStd->GetBridge()->m_nQtyJigan, m_preview.bJongTitlesUnderFirst,
	                                  m_preview.jongTitle);
}
