#include "Entravo/calc/ResultDlg.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/Wnd.h>

#include <chrono>

namespace ResultDlgText
{
const char kCaption[] = " 실행 결과창";
const char kCaptionStopped[] = "Sap2000 Stop !";
const char kClose[] = "닫 기";
const char kErrorEnd[] = "모델링에 에러가 존재합니다.";
const char kWarningEnd[] = "모델링에 경고 메세지가 존재합니다.";
// The two jobs of the driver.
const char kReadJob[] = "Sapre";
const char kSolveJob[] = "Sapgo";

void RegisterTemplate()
{
	if (AfxFindDialogTemplate(CResultDlg::IDD) != nullptr)
		return;
	CDlgTemplate t;
	t.nIDD = CResultDlg::IDD;
	t.caption = kCaption;
	t.cx = 330;
	t.cy = 190;
	t.items = {{CResultDlg::IDC_LIST_OUTPUT, "LISTBOX", "", 5, 5, 320, 160, WS_VSCROLL | WS_TABSTOP},
	           {IDOK, "DEFPUSHBUTTON", kClose, 265, 170, 60, 15, WS_TABSTOP}};
	AfxRegisterDialogTemplate(t);
}

// A job's argument as a path: relative ones are taken in the working folder.
CString JobPath(const CString& szWorkDir, const CString& szArg)
{
	if (szArg.IsEmpty() || szArg[0] == '/' || szWorkDir.IsEmpty())
		return szArg;
	CString dir = szWorkDir;
	if (dir.Right(1) != "/")
		dir += "/";
	return dir + szArg;
}
}
using namespace ResultDlgText;

CResultDlg::CResultDlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

CResultDlg::~CResultDlg()
{
	m_pAlive->store(false);
	if (m_worker.joinable())
		m_worker.join();
}

void CResultDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_LIST_OUTPUT, m_ctlList);
}

BOOL CResultDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	for (INT_PTR i = 0; i < m_arrLines.GetSize(); ++i)
		m_ctlList.AddString(m_arrLines[i]);
	return TRUE;
}

BOOL CResultDlg::Create(CWnd* pParent, CWnd* pOwner)
{
	m_pOwner = pOwner;
	return CDialog::Create(IDD, pParent);
}

void CResultDlg::ClearOutput()
{
	m_arrLines.RemoveAll();
	if (m_ctlList.GetSafeHwnd() != nullptr)
		m_ctlList.ResetContent();
}

void CResultDlg::AddLine(const CString& sz)
{
	m_arrLines.Add(sz);
	if (m_ctlList.GetSafeHwnd() != nullptr)
	{
		const int n = m_ctlList.AddString(sz);
		m_ctlList.SetCurSel(n);
	}
	if (sz.Find(kErrorMark) >= 0)
		m_bError = TRUE;
	if (sz.Find(kWarningMark) >= 0)
		m_bWarning = TRUE;
}

void CResultDlg::AddCommand(UINT nKind, LPCSTR lpszText)
{
	const CString szText = lpszText != nullptr ? lpszText : "";
	switch (nKind)
	{
	case 1:
		if (GetSafeHwnd() != nullptr)
		{
			SetWindowText(kCaption);
			if (CWnd* pClose = GetDlgItem(IDOK))
				pClose->EnableWindow(FALSE);
			if (!IsWindowVisible())
			{
				CenterWindow();
				ShowWindow(SW_SHOW);
			}
		}
		m_bStopRequested = FALSE;
		if (m_bRunning)
			m_listPending.AddHead(szText);
		else
			Start(szText);
		break;
	case 2:
		if (szText.IsEmpty() && m_bRunning)
			m_bStopRequested = TRUE;
		break;
	default: break;
	}
}

void CResultDlg::Start(const CString& szCommand)
{
	if (m_worker.joinable())
		m_worker.join();
	m_bRunning = TRUE;
	AddLine(szCommand);
	auto pAlive = m_pAlive;
	const CString szDir = m_szWorkDir;
	m_worker = std::thread([this, pAlive, szDir, szCommand] {
		RunJob(szDir, szCommand, [this, pAlive](const CString& sz) {
			AfxPostToGuiThread([this, pAlive, sz] {
				if (pAlive->load())
					AddLine(sz);
			});
		});
		AfxPostToGuiThread([this, pAlive] {
			if (pAlive->load())
				OnJobDone();
		});
	});
}

void CResultDlg::OnJobDone()
{
	if (m_worker.joinable())
		m_worker.join();
	m_bRunning = FALSE;
	if (m_bError || m_bStopRequested || m_listPending.IsEmpty())
	{
		EndQueue();
		return;
	}
	Start(m_listPending.RemoveHead());
}

void CResultDlg::EndQueue()
{
	m_listPending.RemoveAll();
	m_bStopRequested = FALSE;
	if (m_bError)
		AddLine(kErrorEnd);
	else
	{
		if (GetSafeHwnd() != nullptr)
			SetWindowText(kCaptionStopped);
		if (m_bWarning)
			AddLine(kWarningEnd);
	}
	if (GetSafeHwnd() != nullptr)
		if (CWnd* pClose = GetDlgItem(IDOK))
			pClose->EnableWindow(TRUE);
}

void CResultDlg::WaitUntilIdle()
{
	while (m_bRunning)
	{
		PumpMessages();
		if (m_bRunning)
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	PumpMessages();
}

void CResultDlg::OnOK()
{
	if (m_bRunning)
		return;
	m_listPending.RemoveAll();
	if (GetSafeHwnd() != nullptr)
		ShowWindow(SW_HIDE);
	if (m_pOwner != nullptr)
		m_pOwner->SendMessage(WM_CALC_OK, 0, 0);
}

void CResultDlg::OnCancel()
{
	if (m_bRunning)
	{
		ShowWindow(SW_HIDE);
		return;
	}
	OnOK();
}

BOOL CResultDlg::RunJob(const CString& szWorkDir, const CString& szCommand,
                        const std::function<void(const CString&)>& emit)
{
	CString szWord = szCommand, szArg;
	szWord.Trim();
	const int nBlank = szWord.Find(' ');
	if (nBlank >= 0)
	{
		szArg = szWord.Mid(nBlank + 1);
		szArg.Trim();
		szWord = szWord.Left(nBlank);
	}
	CString szError, sz;
	if (szWord == kReadJob && !szArg.IsEmpty())
	{
		CFEMManage fem;
		if (!CSolverDriver::ReadSap2000Input(JobPath(szWorkDir, szArg), fem, szError))
		{
			emit(CString(kErrorMark) + " " + szArg + " : " + szError);
			return FALSE;
		}
		sz.Format("%s : joints %ld, elements %ld, load cases %ld", (LPCTSTR)szArg, fem.GetJointSize(),
		          fem.GetElementSize(), fem.GetLoadCaseSize());
		emit(sz);
		return TRUE;
	}
	if (szWord == kSolveJob && !szArg.IsEmpty())
	{
		const CString szBase = JobPath(szWorkDir, szArg);
		if (!CSolverDriver::RunSap2000Input(szBase + ".s2k", szBase + ".OUT", szError))
		{
			emit(CString(kErrorMark) + " " + szArg + " : " + szError);
			return FALSE;
		}
		emit(szArg + ".OUT : analysis complete");
		return TRUE;
	}
	emit(CString(kErrorMark) + " " + szCommand + " : not a solver job");
	return FALSE;
}
