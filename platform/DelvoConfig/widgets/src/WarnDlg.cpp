/*
 * Shows a warning as a dialog of its own or, with no message-box handler installed, as a message
 * box. DoModal chooses between the two, and OnInitDialog fills in the texts once the controls
 * exist.
 */
#include <DelvoConfig/WarnDlg.h>

#include <mfc/AfxMessage.h>
#include <mfcwnd/DialogTemplate.h>

CWarnDlg::CWarnDlg(LPCTSTR lpszTitle, LPCTSTR lpszWarn, CWnd* pParent)
    : CDialog(IDD, pParent), m_strTitle(lpszTitle), m_strWarn(lpszWarn)
{
	if (AfxFindDialogTemplate(IDD) == nullptr)
		AfxRegisterDialogTemplate({.nIDD = IDD, .caption = "경고", .cx = 300, .cy = 180,
		                           .items = {{IDC_WARN_TITLE, "LTEXT", "", 7, 7, 286, 10, 0},
		                                     {IDC_WARN_TEXT, "EDITTEXT", "", 7, 20, 286, 134,
		                                      ES_READONLY | ES_MULTILINE | WS_VSCROLL},
		                                     {IDOK, "DEFPUSHBUTTON", "확인", 236, 159, 57, 14, WS_TABSTOP}}});
}

CWarnDlg::~CWarnDlg()
{
	m_strTitle.Empty();
	m_strWarn.Empty();
}

INT_PTR CWarnDlg::DoModal()
{
	// A handler is installed by the program (and by tests that answer boxes
	// themselves); without one the warning goes to the recorded messages.
	AfxMessageBoxHandler handler = AfxSetMessageBoxHandler(AfxMessageBoxHandler());
	// The handler was taken out to look at it. It is tested before the move, which leaves its
	// state open, and put back before either way of showing the warning runs.
	const bool bHandled = static_cast<bool>(handler);
	AfxSetMessageBoxHandler(std::move(handler));
	if (!bHandled)
		return AfxMessageBoxCaption(m_strWarn, m_strTitle, MB_OK | MB_ICONWARNING);
	return CDialog::DoModal();
}

BOOL CWarnDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	SetDlgItemText(IDC_WARN_TITLE, m_strTitle);
	SetDlgItemText(IDC_WARN_TEXT, m_strWarn);
	return TRUE;
}
