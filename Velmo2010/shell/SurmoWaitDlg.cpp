#include "Velmo2010/shell/SurmoWaitDlg.h"

#include <mfcwnd/DialogTemplate.h>
#include "Velmo2010/shell/ShellConst.h"

namespace
{
using shell_const::kStatic;

void RegisterWaitTemplate()
{
	static bool s_done = false;
	if (s_done)
		return;
	s_done = true;
	CDlgTemplate wait;
	wait.nIDD = CSurmoWaitDlg::IDD;
	wait.caption = "SURMO 프로그램 종료 대기";
	wait.cx = 163;
	wait.cy = 71;
	wait.items = {
	    {kStatic, "GROUPBOX", "", 7, 4, 149, 42},
	    {kStatic, "LTEXT", "Surmo 프로그램과 연결중입니다.\n\n연결을 중지하시려면 [취소] 버튼을 클릭하세요.", 14, 12,
	     136, 30},
	    {IDCANCEL, "PUSHBUTTON", "취 소", 56, 51, 50, 14},
	};
	AfxRegisterDialogTemplate(wait);
}
} // namespace

CSurmoWaitDlg::CSurmoWaitDlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterWaitTemplate(); }

void CSurmoWaitDlg::OnCancel()
{
	m_bCancel = 1;
	CDialog::OnCancel();
}
