#include "Entravo/framework/GridPopupDlg.h"

#include <mfcwnd/DataExchange.h>

CGridPopupDlg::CGridPopupDlg(UINT nIDTemplate, CWnd* pParent, int nIDGrid, Keys keys)
    : CDialog(nIDTemplate, pParent), m_nIDGrid(nIDGrid), m_keys(keys)
{
}

void CGridPopupDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_GridControl(pDX, m_nIDGrid, m_Grid);
}

BOOL CGridPopupDlg::PreTranslateMessage(MSG* pMsg)
{
	if (m_keys == Keys::GridFirst && m_Grid.GetSafeHwnd() != nullptr && m_Grid.TranslateMsg(pMsg))
		return m_Grid.PreTranslateMessage(pMsg);
	return CDialog::PreTranslateMessage(pMsg);
}
