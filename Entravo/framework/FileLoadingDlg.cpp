#include "Entravo/framework/FileLoadingDlg.h"

#include "Entravo/framework/StepTemplate.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

namespace FileLoadingParts
{
enum : UINT
{
	IDC_PROGRESS = 13656
};
constexpr UINT_PTR kStartTimer = 1;
}
using namespace FileLoadingParts;

BEGIN_MESSAGE_MAP(CFileLoadingDlg, CDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

CFileLoadingDlg::CFileLoadingDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
	AfxRegisterTemplateOnce(IDD, "파일 불러오기 수행 중", 200, 40, {{IDC_PROGRESS, "msctls_progress32", "", 7, 14, 186, 12, 0}});
}

void CFileLoadingDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_PROGRESS, m_ctlProgress);
}

BOOL CFileLoadingDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	m_bDone = false;
	CenterWindow();
	ShowWindow(SW_SHOW);
	// The reading starts from this window's own loop, after it stands: no
	// thread waits for the GUI thread, so closing early cannot hang.
	SetTimer(kStartTimer, kStartDelayMs);
	return TRUE;
}

void CFileLoadingDlg::OnTimer(UINT_PTR nIDEvent)
{
	if (nIDEvent != kStartTimer)
		return;
	KillTimer(kStartTimer);
	if (m_pOwner != nullptr)
		m_pOwner->SendMessage(WM_FILE_LOADING_READ, (WPARAM)m_nMessage, 0);
	m_bDone = true;
	EndDialog(IDOK);
}

void CFileLoadingDlg::OnCancel()
{
	if (m_bDone)
		CDialog::OnCancel();
}
