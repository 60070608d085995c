#include "Entravo/framework/GridPopupDlg.h"

#include <mfcwnd/DataExchange.h>

CGridPopupDlg::CGridPopupDlg(UINT nIDTemplate, CWnd* pParent, int nIDGrid)
    : CDialog(nIDTemplate, pParent), m_nIDGrid(nIDGrid)
{
}

void CGridPopupDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_GridControl(pDX, m_nIDGrid, m_Grid);
}

BOOL CGridPopupDlg::PreTranslateMessage(MSG* pMsg)
{
	if (m_Grid.GetSafeHwnd() != nullptr && m_Grid.TranslateMsg(pMsg))
		return m_Grid.PreTranslateMessage(pMsg);
	return CDialog::PreTranslateMessage(pMsg);
}
