/*
 * Lays out a tab strip over one pane, fills the strip with region names and refills the pane when
 * the tab changes. ShowRegionTabs reads kRegionTabs from the start, so nTabs must not exceed 3. On
 * a tab change UpdateData runs before SetDataInit, so control values are taken before the refill.
 */
#include "Entravo/deckdesign/DeckRegionTabDlg.h"

#include "Entravo/framework/StepTemplate.h"

const char* const CDeckRegionTabDlg::kRegionTabs[3] = {"좌측 캔틸레버부", "우측 캔틸레버부", "중앙부 바닥판"};

CDeckRegionTabDlg::CDeckRegionTabDlg(UINT nIDD, const char* pszCaption, UINT nTabID, UINT nPaneID,
                                     const char* pszPaneKind, DWORD dwPaneStyle, CWnd* pParent)
    : CTabStepDlg(nIDD, nTabID, pParent), m_nPaneID(nPaneID)
{
	// The strip is 14 high and the pane starts at 15; 15 + 215 fills the height of 230.
	AfxRegisterStepTemplate(nIDD, pszCaption, 540, 230,
	                        {{nTabID, "SysTabControl32", "", 0, 0, 540, 14, 0},
	                         {nPaneID, pszPaneKind, "", 0, 15, 540, 215, dwPaneStyle}},
	                        true, true);
}

void CDeckRegionTabDlg::ShowRegionTabs(int nTabs)
{
	m_ctlTab.DeleteAllItems();
	for (int i = 0; i < nTabs; ++i)
		m_ctlTab.InsertItem(i, kRegionTabs[i]);
	m_ctlTab.SetCurSel(0);
	if (CWnd* pButton = GetDlgItem((int)IDC_BUTTON_RECOMMEND))
		pButton->ShowWindow(SW_HIDE);
}

void CDeckRegionTabDlg::ResizeWithWindow()
{
	SetResize(m_nPaneID, 0, 0, 1, 1);
	SetResize(m_nTabID, 0, 0, 1, 1);
}

LRESULT CDeckRegionTabDlg::OnSelchangeTab(WPARAM, LPARAM lParam)
{
	UpdateData(TRUE);
	SetDataInit();
	return lParam;
}
