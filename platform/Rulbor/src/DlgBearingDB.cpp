#include <Rulbor/DlgBearingDB.h>

#include <mfc/AfxMessage.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

CDlgBearingDB::CDlgBearingDB(CWnd* pParent) : CDialog(IDD, pParent)
{
	if (AfxFindDialogTemplate(IDD) != nullptr)
		return;
	AfxRegisterDialogTemplate({.nIDD = IDD, .caption = "교량받침 DB", .cx = 200, .cy = 110,
	                           .items = {{IDC_STATIC_INFO, "LTEXT", "", 8, 6, 184, 10, 0},
	                                     {(UINT)-1, "LTEXT", "반력(t)", 8, 22, 80, 10, 0},
	                                     {IDC_EDIT_FORCE, "EDITTEXT", "", 100, 20, 90, 12, WS_TABSTOP},
	                                     {(UINT)-1, "LTEXT", "평면 폭 (mm)", 8, 38, 80, 10, 0},
	                                     {IDC_EDIT_WIDTH, "EDITTEXT", "", 100, 36, 90, 12, WS_TABSTOP},
	                                     {(UINT)-1, "LTEXT", "평면 길이 (mm)", 8, 54, 80, 10, 0},
	                                     {IDC_EDIT_LENGTH, "EDITTEXT", "", 100, 52, 90, 12, WS_TABSTOP},
	                                     {(UINT)-1, "LTEXT", "높이 (mm)", 8, 70, 80, 10, 0},
	                                     {IDC_EDIT_HEIGHT, "EDITTEXT", "", 100, 68, 90, 12, WS_TABSTOP},
	                                     {IDOK, "DEFPUSHBUTTON", "확 인", 96, 90, 45, 14, WS_TABSTOP},
	                                     {IDCANCEL, "PUSHBUTTON", "취 소", 145, 90, 45, 14, WS_TABSTOP}}});
}

BOOL CDlgBearingDB::OnInitDialog()
{
	if (m_pData != nullptr)
	{
		m_dForce = m_pData->m_dForce;
		m_dWidth = m_pData->m_dWidth;
		m_dLength = m_pData->m_dLength;
		m_dHeight = m_pData->m_dHeight;
	}
	CDialog::OnInitDialog();
	if (CWnd* p = GetDlgItem(IDC_STATIC_INFO))
		p->SetWindowText(GetOpenFileInfo());
	return TRUE;
}

void CDlgBearingDB::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Text(pDX, IDC_EDIT_FORCE, m_dForce);
	DDX_Text(pDX, IDC_EDIT_WIDTH, m_dWidth);
	DDX_Text(pDX, IDC_EDIT_LENGTH, m_dLength);
	DDX_Text(pDX, IDC_EDIT_HEIGHT, m_dHeight);
}

void CDlgBearingDB::OnOK()
{
	if (GetSafeHwnd() != nullptr && !UpdateData(TRUE))
		return;
	if (m_dForce <= 0.0 || m_dWidth <= 0.0 || m_dLength <= 0.0 || m_dHeight <= 0.0)
	{
		AfxMessageBox("반력, 평면 크기와 높이는 0 보다 큰 값을 입력하십시오.", MB_OK | MB_ICONINFORMATION);
		return;
	}
	if (m_pData != nullptr)
	{
		m_pData->m_dForce = m_dForce;
		m_pData->m_dWidth = m_dWidth;
		m_pData->m_dLength = m_dLength;
		m_pData->m_dHeight = m_dHeight;
		m_pData->m_nIndex = 0;
		m_pData->m_nCode = 0;
	}
	CDialog::OnOK();
}
