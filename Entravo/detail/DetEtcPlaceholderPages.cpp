/*
 * Gives a page one stretching grid with a single caption cell, and a preview that is cleared
 * instead of drawn. The apply commands of CDetShoePage share one question, and on Yes the page is
 * reset, saved and shown again, in that order.
 */
#include "Entravo/detail/DetEtcPlaceholderPages.h"

#include "Entravo/framework/GeneralBaseDlg.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>

CDetEmptyGridPage::CDetEmptyGridPage(UINT nIDD, CGeneralBaseStd* pStd, CWnd* pDialog) : CDetEtcPage(nIDD, pStd, pDialog)
{
	RegisterPage(nIDD, 474, 132, {{IDC_GRID, "MFCGridCtrl", "", 0, 0, 474, 132, WS_TABSTOP}});
}

void CDetEmptyGridPage::DoDataExchange(CDataExchange* pDX)
{
	CDetEtcPage::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

void CDetEmptyGridPage::OnPreInitDialog() { SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT); }

void CDetEmptyGridPage::SetDataInit()
{
	SetupGrid(m_Grid, 1, 1);
	m_Grid.SetTextMatrix(0, 0, "구분");
}

void CDetEmptyGridPage::DrawInputDavaroView(BOOL bZoomAll)
{
	// Without a drawing only the clearing is skipped; ShowView still runs.
	if (CDavaro* pView = ViewDrawing())
		pView->ClearEtt(TRUE, FALSE);
	ShowView(bZoomAll);
}

void CDetShoePage::AskAndRefresh()
{
	if (AfxMessageBoxCaption("기존의 입력한 데이터가 모두 지워집니다.\n 계속 하시겠습니까", "교좌받침 상세 기본값", MB_YESNO | MB_ICONQUESTION) != IDYES)
		return;
	// The reset comes first, so the save and the redraw already work on the fresh grid.
	SetDataInit();
	SetDataSave();
	DrawInputDavaroView(TRUE);
}
