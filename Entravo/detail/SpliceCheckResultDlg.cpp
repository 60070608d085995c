#include "Entravo/detail/SpliceCheckResultDlg.h"

#include <mfcwnd/DialogTemplate.h>

CSpliceCheckResultDlg::CSpliceCheckResultDlg(CGeneralBaseStd* pStd, long nG, long nSp, CWnd* pParent)
    : CDialog(IDD, pParent), m_pStd(pStd), m_nG(nG), m_nSp(nSp)
{
	if (AfxFindDialogTemplate(IDD) != nullptr)
		return;
	CDlgTemplate t;
	t.nIDD = IDD;
	t.caption = " 현장이음 해석 결과";
	t.cx = 320;
	t.cy = 240;
	t.items = {{IDC_EDIT_RESULT, "EDITTEXT", "", 5, 5, 310, 208,
	            ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_TABSTOP},
	           {IDOK, "DEFPUSHBUTTON", "확 인", 277, 220, 38, 14, WS_TABSTOP}};
	AfxRegisterDialogTemplate(t);
}

CString CSpliceCheckResultDlg::GetCaptionText() const
{
	CString s;
	s.Format("현장 이음 [SP%d] 해석 결과", (int)m_nSp + 1);
	return s;
}

CString CSpliceCheckResultDlg::GetResultText() const
{
	CStringArray lines;
	CPlateStressOut::Results values;
	if (m_fnCheck)
		m_fnCheck(lines, m_nG, m_nSp, values);
	else
	{
		CPlateStressOut out(m_pStd);
		out.SpliceCheckOutput(lines, m_nG, m_nSp, values);
	}
	CString sText;
	for (int i = 0; i < lines.GetSize(); ++i)
		sText += lines[i] + "\r\n";
	return sText;
}

BOOL CSpliceCheckResultDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	SetWindowText(GetCaptionText());
	if (CWnd* p = GetDlgItem(IDC_EDIT_RESULT))
		p->SetWindowText(GetResultText());
	return TRUE;
}
