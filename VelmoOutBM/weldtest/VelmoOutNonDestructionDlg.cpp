#include "VelmoOutBM/weldtest/VelmoOutNonDestructionDlg.h"

#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/weldtest/VelmoWeldTestWriters.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DataManage.h"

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
void RegisterNonDestructionTemplate()
{
	static bool s_done = false;
	if (s_done)
		return;
	s_done = true;
	CDlgTemplate t;
	t.nIDD = CVelmoOutNonDestructionDlg::IDD;
	t.caption = "비파괴검사서 출력";
	t.cx = 183;
	t.cy = 61;
	t.face = "굴림";
	t.pointSize = 9;
	t.items = {
		{CVelmoOutNonDestructionDlg::IDC_STATUS, "LTEXT", "출력중", 11, 10, 139, 8},
		{CVelmoOutNonDestructionDlg::IDC_PROGRESS, "msctls_progress32", "", 7, 23, 169, 9},
		{CVelmoOutNonDestructionDlg::IDC_BUTTON_OUTPUT, "PUSHBUTTON", "출 력", 7, 38, 52, 16, WS_TABSTOP},
		{CVelmoOutNonDestructionDlg::IDC_BUTTON_OPEN, "PUSHBUTTON", "출력파일열기", 63, 38, 52, 16, WS_TABSTOP},
		{IDCANCEL, "PUSHBUTTON", "취소", 125, 38, 52, 16, WS_TABSTOP},
	};
	AfxRegisterDialogTemplate(t);
}

CVelmoNonDestructionXL* WriterOf(CVelmoOutBMStd* pStd) { return pStd ? pStd->GetVelmoNonDestructionXL() : nullptr; }
}  // namespace velmooutnondestructiondlg_detail

using namespace velmooutnondestructiondlg_detail;

BEGIN_MESSAGE_MAP(CVelmoOutNonDestructionDlg, CDialog)
ON_BN_CLICKED(CVelmoOutNonDestructionDlg::IDC_BUTTON_OUTPUT, &CVelmoOutNonDestructionDlg::OnOutput)
ON_BN_CLICKED(CVelmoOutNonDestructionDlg::IDC_BUTTON_OPEN, &CVelmoOutNonDestructionDlg::OnOpenFile)
ON_MESSAGE(CVelmoOutNonDestructionDlg::kWorkerMessage, &CVelmoOutNonDestructionDlg::OnWorkerMessage)
END_MESSAGE_MAP()

CVelmoOutNonDestructionDlg::CVelmoOutNonDestructionDlg(CVelmoOutBMStd* pStd, CWnd* pParent)
    : CDialog((RegisterNonDestructionTemplate(), IDD), pParent), m_pStd(pStd)
{
}

CVelmoOutNonDestructionDlg::~CVelmoOutNonDestructionDlg()
{
	if (IsWindow())
		DestroyWindow();
}

void CVelmoOutNonDestructionDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_PROGRESS, m_ctrlProgress);
	DDX_Text(pDX, IDC_STATUS, m_strStatus);
}

BOOL CVelmoOutNonDestructionDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	m_strStatus = "출력대기중...";
	SetDlgItemText(IDC_STATUS, m_strStatus);
	return TRUE;
}

CString CVelmoOutNonDestructionDlg::ProposedName(const CString& szPath)
{
	const int nDot = szPath.Find('.');
	return (nDot >= 0 ? szPath.Left(nDot) : szPath) + "_비파괴검사서";
}

void CVelmoOutNonDestructionDlg::OnOutput()
{
	CVelmoNonDestructionXL* pXL = WriterOf(m_pStd);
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
	CFileDialogRequest req;
	req.bOpen = FALSE;
	req.strTitle = "액셀 파일 저장";
	req.strFilter = "Microsoft Excel 통합 문서 (*.xls)|*.xls|모든파일 (*.*)|*.*||";
	req.strDefExt = "xls";
	req.strInitialName = ProposedName(pDoc ? pDoc->GetPathName() : CString());
	req.dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
	const CString strPath = AfxDoFileDialog(req);
	if (strPath.IsEmpty())
		return;
	if (CWnd* p = GetDlgItem(IDC_BUTTON_OUTPUT))
		p->EnableWindow(FALSE);
	pXL->m_strSavePath = strPath;
	pXL->Begin(this, kWorkerMessage);
}

// The book is stored as .xlsx: the chosen ".xls" path is opened with its "x".
void CVelmoOutNonDestructionDlg::OnOpenFile()
{
	CVelmoNonDestructionXL* pXL = WriterOf(m_pStd);
	CString strPath = pXL ? pXL->m_strSavePath : CString();
	if (strPath.IsEmpty())
	{
		AfxMessageBox("저장된 파일이 없습니다.", MB_OK | MB_ICONINFORMATION);
		return;
	}
	if (strPath.GetLength() >= 4 && strPath.Right(4).CompareNoCase(".xls") == 0)
		strPath += "x";
	ShellExecute(nullptr, "open", strPath, nullptr, nullptr, SW_SHOWNORMAL);
}

LRESULT CVelmoOutNonDestructionDlg::OnWorkerMessage(WPARAM wParam, LPARAM lParam)
{
	const CString* pText = reinterpret_cast<const CString*>(lParam);
	switch (wParam)
	{
	case CVelmoNonDestructionXL::POST_POS: m_ctrlProgress.SetPos(static_cast<int>(lParam)); break;
	case CVelmoNonDestructionXL::POST_TEXT:
		if (pText != nullptr)
		{
			m_strStatus = *pText;
			SetDlgItemText(IDC_STATUS, m_strStatus);
		}
		break;
	case CVelmoNonDestructionXL::POST_ENABLE_OUTPUT:
		if (CWnd* p = GetDlgItem(IDC_BUTTON_OUTPUT))
			p->EnableWindow(TRUE);
		break;
	case CVelmoNonDestructionXL::POST_FAILURE:
		if (pText != nullptr)
			AfxMessageBox(*pText, MB_OK | MB_ICONSTOP);
		break;
	default: break;
	}
	return 0;
}

void CVelmoOutNonDestructionDlg::OnCancel()
{
	CVelmoNonDestructionXL* pXL = WriterOf(m_pStd);
	if (pXL != nullptr && pXL->IsRunning())
	{
		pXL->Abort(TRUE);
		return;
	}
	CDialog::OnCancel();
}
