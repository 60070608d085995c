#include "VelmoOutBM/weldtest/VelmoOutNonDestructionDlg.h"

#include "VelmoOutBM/bm/BookRunDialog.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/weldtest/VelmoWeldTestWriters.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "common/file/FilePath.h"

#include <Steelrol/WeldStandard.h>

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/Document.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/ShellExecute.h>

namespace velmooutnondestructiondlg_detail
{
void RegisterWeldBookTemplate(UINT nIDD, const char* szCaption, UINT nOutput, UINT nOpen)
{
	if (AfxFindDialogTemplate(nIDD) != nullptr)
		return;
	CDlgTemplate t;
	t.nIDD = nIDD;
	t.caption = szCaption;
	t.cx = 183;
	t.cy = 61;
	t.face = "굴림";
	t.pointSize = 9;
	t.items = {
		{CWeldBookOutputDlg::IDC_STATUS, "LTEXT", "출력중", 11, 10, 139, 8},
		{CWeldBookOutputDlg::IDC_PROGRESS, "msctls_progress32", "", 7, 23, 169, 9},
		{nOutput, "PUSHBUTTON", "출 력", 7, 38, 52, 16, WS_TABSTOP},
		{nOpen, "PUSHBUTTON", "출력파일열기", 63, 38, 52, 16, WS_TABSTOP},
		{IDCANCEL, "PUSHBUTTON", "취소", 125, 38, 52, 16, WS_TABSTOP},
	};
	AfxRegisterDialogTemplate(t);
}

UINT RegisteredNonDestruction()
{
	RegisterWeldBookTemplate(CVelmoOutNonDestructionDlg::IDD, "비파괴검사서 출력",
		CVelmoOutNonDestructionDlg::IDC_BUTTON_OUTPUT, CVelmoOutNonDestructionDlg::IDC_BUTTON_OPEN);
	return CVelmoOutNonDestructionDlg::IDD;
}

UINT RegisteredWeldChange()
{
	RegisterWeldBookTemplate(CVelmoOutWeldChangeDlg::IDD, "표준 제원 공수", CVelmoOutWeldChangeDlg::IDC_BUTTON_OUTPUT,
		CVelmoOutWeldChangeDlg::IDC_BUTTON_OPEN);
	return CVelmoOutWeldChangeDlg::IDD;
}
}  // namespace velmooutnondestructiondlg_detail

using namespace velmooutnondestructiondlg_detail;

BEGIN_MESSAGE_MAP(CVelmoOutNonDestructionDlg, CWeldBookOutputDlg)
ON_MESSAGE(CVelmoOutNonDestructionDlg::kWorkerMessage, &CVelmoOutNonDestructionDlg::OnWorkerMessage)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CVelmoOutWeldChangeDlg, CWeldBookOutputDlg)
ON_MESSAGE(CVelmoOutWeldChangeDlg::kWorkerMessage, &CVelmoOutWeldChangeDlg::OnWorkerMessage)
END_MESSAGE_MAP()

CWeldBookOutputDlg::CWeldBookOutputDlg(UINT nIDD, CVelmoOutBMStd* pStd, CWnd* pParent, UINT nOutput, UINT nOpen,
	UINT nMessage, LPCTSTR szSuffix)
    : CDialog(nIDD, pParent), m_pStd(pStd), m_nOutput(nOutput), m_nOpen(nOpen), m_nMessage(nMessage),
      m_strSuffix(szSuffix)
{
}

CWeldBookOutputDlg::~CWeldBookOutputDlg()
{
	if (IsWindow())
		DestroyWindow();
}

CVelmoOutNonDestructionDlg::CVelmoOutNonDestructionDlg(CVelmoOutBMStd* pStd, CWnd* pParent)
    : CWeldBookOutputDlg(RegisteredNonDestruction(), pStd, pParent, IDC_BUTTON_OUTPUT, IDC_BUTTON_OPEN, kWorkerMessage,
		  "_비파괴검사서")
{
}

CBMBookWorker* CVelmoOutNonDestructionDlg::GetWriter() const { return m_pStd ? m_pStd->GetVelmoNonDestructionXL() : nullptr; }

CVelmoOutWeldChangeDlg::CVelmoOutWeldChangeDlg(CVelmoOutBMStd* pStd, CWnd* pParent)
    : CWeldBookOutputDlg(RegisteredWeldChange(), pStd, pParent, IDC_BUTTON_OUTPUT, IDC_BUTTON_OPEN, kWorkerMessage,
		  "_표준제작공수")
{
}

CBMBookWorker* CVelmoOutWeldChangeDlg::GetWriter() const { return m_pStd ? m_pStd->GetVelmoWeldChangeXL() : nullptr; }

CString* CWeldBookOutputDlg::GetSavePath() const
{
	CBMBookWorker* p = GetWriter();
	return p ? &p->m_strSavePath : nullptr;
}

void CWeldBookOutputDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_PROGRESS, m_ctrlProgress);
	DDX_Text(pDX, IDC_STATUS, m_strStatus);
}

BOOL CWeldBookOutputDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	m_strStatus = "출력대기중...";
	SetDlgItemText(IDC_STATUS, m_strStatus);
	return TRUE;
}

BOOL CWeldBookOutputDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
	if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == m_nOutput)
	{
		OnOutput();
		return TRUE;
	}
	if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == m_nOpen)
	{
		OnOpenFile();
		return TRUE;
	}
	return CDialog::OnCommand(wParam, lParam);
}

CString CWeldBookOutputDlg::ProposedName(const CString& szPath) const
{
	return GetPathWithoutExtension(szPath) + m_strSuffix;
}

void CWeldBookOutputDlg::OnOutput()
{
	CThreadWork* pXL = GetWriter();
	if (pXL == nullptr || pXL->IsRunning())
		return;
	CDataManage* pDM = m_pStd->GetDataManage();
	CWeldStandard* pWeld = pDM ? pDM->GetWeldStandard() : nullptr;
	if (pWeld == nullptr || pWeld->GetRecordCount() == 0)
	{
		AfxMessageBox("용접집계가 실행되지 않았습니다.\n용접집계표를 생성하시기 바랍니다.", MB_OK | MB_ICONSTOP);
		return;
	}
	CGeneralBaseStd* pInput = m_pStd->GetEntravoStd();
	CDocument* pDoc = pInput ? pInput->m_pDoc : nullptr;
	const CString strPath =
	    AfxDoFileDialog(book_run_dialog::SaveRequest(ProposedName(pDoc ? pDoc->GetPathName() : CString())));
	if (strPath.IsEmpty())
		return;
	if (CWnd* p = GetDlgItem(m_nOutput))
		p->EnableWindow(FALSE);
	*GetSavePath() = strPath;
	pXL->Begin(this, m_nMessage);
}

// The book is stored as .xlsx: the chosen ".xls" path is opened with its "x".
void CWeldBookOutputDlg::OnOpenFile()
{
	const CString* pPath = GetSavePath();
	CString strPath = pPath ? *pPath : CString();
	if (strPath.IsEmpty())
	{
		AfxMessageBox("저장된 파일이 없습니다.", MB_OK | MB_ICONINFORMATION);
		return;
	}
	if (strPath.GetLength() >= 4 && strPath.Right(4).CompareNoCase(".xls") == 0)
		strPath += "x";
	ShellExecute(nullptr, "open", strPath, nullptr, nullptr, SW_SHOWNORMAL);
}

LRESULT CWeldBookOutputDlg::OnWorkerMessage(WPARAM wParam, LPARAM lParam)
{
	book_run_dialog::ShowWorkerPost(*this, m_ctrlProgress, m_strStatus, IDC_STATUS, m_nOutput, wParam, lParam);
	return 0;
}

void CWeldBookOutputDlg::OnCancel()
{
	if (book_run_dialog::StopRunningWriter(GetWriter()))
		return;
	CDialog::OnCancel();
}
