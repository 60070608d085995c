#include "Entravo/framework/TabStepDlg.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <algorithm>

BEGIN_MESSAGE_MAP(CTabStepDlg, CGeneralBaseDlg)
ON_MESSAGE(WM_XT_TAB_SELCHANGED, &CTabStepDlg::OnSelchangeTab)
END_MESSAGE_MAP()

CTabStepDlg::CTabStepDlg(UINT nIDD, UINT nTabID, CWnd* pParent) : CGeneralBaseDlg(nIDD, pParent), m_nTabID(nTabID) {}

void CTabStepDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, (int)m_nTabID, m_ctlTab);
}

long CTabStepDlg::GetCurTab() const
{
	return m_ctlTab.GetSafeHwnd() != nullptr ? std::max(0, m_ctlTab.GetCurSel()) : 0;
}
