#include "Entravo/deckdesign/DeckRegionTabDlg.h"

#include "Entravo/framework/StepTemplate.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>

const char* const CDeckRegionTabDlg::kRegionTabs[3] = {"좌측 캔틸레버부", "우측 캔틸레버부", "중앙부 바닥판"};

BEGIN_MESSAGE_MAP(CDeckRegionTabDlg, CGeneralBaseDlg)
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CDeckRegionTabDlg::OnSelchangeTab)
END_MESSAGE_MAP()

CDeckRegionTabDlg::CDeckRegionTabDlg(UINT nIDD, const char* pszCaption, UINT nTabID, UINT nPaneID,
                                     const char* pszPaneKind, DWORD dwPaneStyle, CWnd* pParent)
    : CGeneralBaseDlg(nIDD, pParent), m_nTabID(nTabID), m_nPaneID(nPaneID)
{
	AfxRegisterStepTemplate(nIDD, pszCaption, 540, 230,
	                        {{nTabID, "SysTabControl32", "", 0, 0, 540, 14, 0},
	                         {nPaneID, pszPaneKind, "", 0, 15, 540, 215, dwPaneStyle}},
	                        true, true);
}

void CDeckRegionTabDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, (int)m_nTabID, m_ctlTab);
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

long CDeckRegionTabDlg::GetCurTab() const
{
	return m_ctlTab.GetSafeHwnd() != nullptr ? std::max(0, m_ctlTab.GetCurSel()) : 0;
}

LRESULT CDeckRegionTabDlg::OnSelchangeTab(WPARAM, LPARAM lParam)
{
	UpdateData(TRUE);
	SetDataInit();
	return lParam;
}
