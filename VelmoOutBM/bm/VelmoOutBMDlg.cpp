/*
 * Runs the deck quantity dialog, from ticking report parts to opening the finished book. The ticks
 * live in three places that must agree: the tree, m_Options and the flags of the writer's quantity
 * calculation. BuildOptionTree fills the options and the tree, and ReadOptionTree copies the
 * options back into the flags. OnOutput reads the ticks, asks for a path and starts the writer,
 * whose posts return through OnWorkerMessage.
 */
#include "VelmoOutBM/bm/VelmoOutBMDlg.h"

#include "VelmoOutBM/bm/BookRunDialog.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "common/file/FilePath.h"

#include <Tabwerk/WmfViewerDlg.h>
#include <Tabwerk/XLControl.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/Document.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/ShellExecute.h>

namespace velmooutbmdlg_detail
{
// Ties one tree entry to the calculation flag it controls; the member pointer lets a single loop
// read or set the flags.
struct Choice
{
	const char* szKey;
	const char* szText;
	BOOL CBMQuantityCalc::*pField;
};
// Building, reading and clearing the choices all loop over this table, so a part listed here needs
// no code of its own in those methods. The order is also the order in the tree.
const Choice kChoices[5] = {
	{"TOTAL_SLAB", "\t 상부총괄집계표", &CBMQuantityCalc::m_bTotalSlab},
	{"TOTAL_REBAR", "\t 철근총괄집계표", &CBMQuantityCalc::m_bTotalRebar},
	{"OUT_SLAB", "\t 상부수량집계표", &CBMQuantityCalc::m_bOutSlab},
	{"OUT_BEBAR", "\t 상부철근집계표", &CBMQuantityCalc::m_bOutRebar},
	{"OUT_CALC", "\t 산출근거", &CBMQuantityCalc::m_bOutCalc},
};

// Registers the layout once per process, on the first construction of the dialog. It has to be
// there before the window is created from IDD.
void RegisterTemplate()
{
	static bool s_done = false;
	if (s_done)
		return;
	s_done = true;
	CDlgTemplate t;
	t.nIDD = CVelmoOutBMDlg::IDD;
	t.caption = "수량산출서 출력";
	t.cx = 154;
	t.cy = 193;
	t.face = "굴림";
	t.pointSize = 9;
	t.items = {
		{CVelmoOutBMDlg::IDC_TREE, "SysTreeView32", "", 6, 3, 142, 122, WS_TABSTOP},
		{CVelmoOutBMDlg::IDC_BUTTON_ALL, "PUSHBUTTON", "전체선택", 2, 128, 46, 16, WS_TABSTOP},
		{CVelmoOutBMDlg::IDC_BUTTON_NONE, "PUSHBUTTON", "전체선택해제", 52, 128, 46, 16, WS_TABSTOP},
		{CVelmoOutBMDlg::IDC_BUTTON_DRAWINGS, "PUSHBUTTON", "출력삽입도면", 105, 128, 46, 16, WS_TABSTOP},
		{CVelmoOutBMDlg::IDC_STATUS, "LTEXT", "출력중", 7, 148, 139, 8},
		{CVelmoOutBMDlg::IDC_PROGRESS, "msctls_progress32", "", 2, 159, 149, 9},
		{CVelmoOutBMDlg::IDC_BUTTON_OUTPUT, "PUSHBUTTON", "출 력", 2, 172, 46, 16, WS_TABSTOP},
		{CVelmoOutBMDlg::IDC_BUTTON_OPEN, "PUSHBUTTON", "출력파일열기", 52, 172, 46, 16, WS_TABSTOP},
		{IDCANCEL, "PUSHBUTTON", "취소", 105, 172, 46, 16, WS_TABSTOP},
	};
	AfxRegisterDialogTemplate(t);
}

// The calculation whose flags and title the dialog edits, or null when there is no manager or no
// writer; callers check for that.
CBMQuantityCalc* Calc(CVelmoOutBMStd* pStd)
{
	CVelmoBMXL* pXL = pStd ? pStd->GetVelmoBMXL() : nullptr;
	return pXL ? pXL->GetQuantityCalc(0) : nullptr;
}
}  // namespace velmooutbmdlg_detail

BEGIN_MESSAGE_MAP(CVelmoOutBMDlg, CDialog)
ON_BN_CLICKED(CVelmoOutBMDlg::IDC_BUTTON_OUTPUT, &CVelmoOutBMDlg::OnOutput)
ON_BN_CLICKED(CVelmoOutBMDlg::IDC_BUTTON_OPEN, &CVelmoOutBMDlg::OnOpenFile)
ON_BN_CLICKED(CVelmoOutBMDlg::IDC_BUTTON_ALL, &CVelmoOutBMDlg::OnSelectAll)
ON_BN_CLICKED(CVelmoOutBMDlg::IDC_BUTTON_DRAWINGS, &CVelmoOutBMDlg::OnShowDrawings)
ON_BN_CLICKED(CVelmoOutBMDlg::IDC_BUTTON_NONE, &CVelmoOutBMDlg::OnSelectNone)
ON_MESSAGE(CVelmoOutBMDlg::kWorkerMessage, &CVelmoOutBMDlg::OnWorkerMessage)
END_MESSAGE_MAP()

CVelmoOutBMDlg::CVelmoOutBMDlg(CVelmoOutBMStd* pStd, CWnd* pParent) : CDialog(IDD, pParent), m_pStd(pStd)
{
	velmooutbmdlg_detail::RegisterTemplate();
}

CVelmoOutBMDlg::~CVelmoOutBMDlg()
{
	// The window has to go while the tree, progress and option members still exist, since they are
	// destroyed right after this body.
	if (IsWindow())
		DestroyWindow();
}

void CVelmoOutBMDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_TREE, m_ctrlTree);
	DDX_Control(pDX, IDC_PROGRESS, m_ctrlProgress);
	DDX_Text(pDX, IDC_STATUS, m_strStatus);
}

CString CVelmoOutBMDlg::ProposedName(const CString& szTitle)
{
	return GetPathFileTitle(szTitle) + "_수량산출서";
}

BOOL CVelmoOutBMDlg::OnInitDialog()
{
	// Comes first because the base call runs DoDataExchange, which attaches the tree and progress
	// controls used below.
	CDialog::OnInitDialog();
	if (CWmfViewerDlg* pViewer = CXLControl::GetWmfViewer())
		pViewer->CreateOrShowWindow(this, 0);
	if (CBMQuantityCalc* pCalc = velmooutbmdlg_detail::Calc(m_pStd))
	{
		CGeneralBaseStd* pInput = m_pStd->GetEntravoStd();
		CDocument* pDoc = pInput ? pInput->m_pDoc : nullptr;
		// OnOutput later takes the proposed file name from this title and the starting folder from
		// this path. Both are empty without a document.
		pCalc->m_strTitle = pDoc ? pDoc->GetTitle() : CString();
		pCalc->m_strPathName = pDoc ? pDoc->GetPathName() : CString();
	}
	m_strStatus = "출력대기중...";
	SetDlgItemText(IDC_STATUS, m_strStatus);
	// The dialog opens with every part ticked, whatever the flags held before; the read that
	// follows brings the flags into line.
	BuildOptionTree(TRUE);
	ReadOptionTree();
	return TRUE;
}

// Rebuilds the options with every part ticked when bAll is set, otherwise with the ticks the
// calculation's flags hold. The tree is refreshed only once its window exists.
void CVelmoOutBMDlg::BuildOptionTree(BOOL bAll)
{
	CBMQuantityCalc* pCalc = velmooutbmdlg_detail::Calc(m_pStd);
	m_ctrlTree.SetOptionsOwner(&m_Options);
	m_Options.RemoveAll();
	m_Options.SetOptionItem(pCalc ? (LPCTSTR)pCalc->m_strTitle : "", IDB_ROOT, IDB_ROOT);
	for (const auto& c : velmooutbmdlg_detail::kChoices)
	{
		const BOOL bSet = bAll || (pCalc != nullptr && pCalc->*(c.pField) != 0);
		// A ticked part is stored as -1, not TRUE, and ReadOptionTree copies the option's value
		// straight into the flag, so flags should be tested against zero.
		m_Options.SetOption(c.szKey, bSet ? -1 : 0);
		m_Options.SetOptionItem(c.szKey, c.szText, -1, IDB_ITEM_ON, IDB_ITEM_OFF, 0, 3);
	}
	m_Options.BeginTrans();
	if (m_ctrlTree.IsWindow())
		m_ctrlTree.Initialize(nullptr);
}

void CVelmoOutBMDlg::ReadOptionTree()
{
	CBMQuantityCalc* pCalc = velmooutbmdlg_detail::Calc(m_pStd);
	if (pCalc == nullptr)
		return;
	for (const auto& c : velmooutbmdlg_detail::kChoices)
		pCalc->*(c.pField) = m_Options.GetOption(c.szKey);
}

void CVelmoOutBMDlg::OnSelectAll()
{
	m_ctrlTree.DeleteAllItems();
	BuildOptionTree(TRUE);
	ReadOptionTree();
}

void CVelmoOutBMDlg::OnSelectNone()
{
	m_ctrlTree.DeleteAllItems();
	// The flags must be cleared before the rebuild, because BuildOptionTree(FALSE) takes its ticks
	// from them.
	if (CBMQuantityCalc* pCalc = velmooutbmdlg_detail::Calc(m_pStd))
		for (const auto& c : velmooutbmdlg_detail::kChoices)
			pCalc->*(c.pField) = 0;
	BuildOptionTree(FALSE);
	ReadOptionTree();
}

void CVelmoOutBMDlg::OnShowDrawings()
{
	if (CWmfViewerDlg* pViewer = CXLControl::GetWmfViewer())
		pViewer->CreateOrShowWindow(this, 1);
}

void CVelmoOutBMDlg::OnOutput()
{
	CVelmoBMXL* pXL = m_pStd ? m_pStd->GetVelmoBMXL() : nullptr;
	// While a run is going a further click does nothing, so the flags and the save path do not
	// change under the worker.
	if (pXL == nullptr || pXL->IsRunning())
		return;
	UpdateData(TRUE);
	ReadOptionTree();
	CFileDialogRequest req = book_run_dialog::SaveRequest(ProposedName(pXL->GetQuantityCalc(0)->m_strTitle));
	// The book is proposed beside the project.
	req.strInitialDir = GetPathFolder(pXL->GetQuantityCalc(0)->m_strPathName);
	const CString strPath = AfxDoFileDialog(req);
	if (strPath.IsEmpty())
		return;
	// Disabled only after a path was chosen, so leaving the save dialog keeps the button usable.
	// The worker's POST_ENABLE_OUTPUT switches it on again.
	if (CWnd* p = GetDlgItem(IDC_BUTTON_OUTPUT))
		p->EnableWindow(FALSE);
	pXL->m_strSavePath = strPath;
	// Until the deck bars are generated the rebar tables stay empty; the
	// user is told so once and the run goes on.
	const CRimvoData* pDeck = m_pStd->GetDataManage() ? m_pStd->GetDataManage()->GetDeckData() : nullptr;
	if (pXL->GetQuantityCalc(0)->m_bOutRebar && pDeck != nullptr && pDeck->m_arrRebarJewon.GetSize() == 0)
		AfxMessageBox("상부 철근 자료가 아직 생성되지 않아 철근 수량은 비어 있습니다.", MB_OK | MB_ICONINFORMATION);
	// Flags and path must be set by now, as the worker may read them from here on.
	pXL->Begin(this, kWorkerMessage);
}

void CVelmoOutBMDlg::OnOpenFile()
{
	CVelmoBMXL* pXL = m_pStd ? m_pStd->GetVelmoBMXL() : nullptr;
	// Asks for the name of the saved file instead of opening m_strSavePath, since the writer's
	// extension can differ from the typed one.
	const CString strPath = pXL ? CVelmoBMXL::GetSavedFileName(pXL->m_strSavePath, m_pStd->m_dXLVersion) : CString();
	if (strPath.IsEmpty())
	{
		AfxMessageBox("저장된 파일이 없습니다.", MB_OK | MB_ICONINFORMATION);
		return;
	}
	ShellExecute(nullptr, "open", strPath, nullptr, nullptr, SW_SHOWNORMAL);
}

LRESULT CVelmoOutBMDlg::OnWorkerMessage(WPARAM wParam, LPARAM lParam)
{
	book_run_dialog::ShowWorkerPost(*this, m_ctrlProgress, m_strStatus, IDC_STATUS, IDC_BUTTON_OUTPUT, wParam, lParam);
	return 0;
}

// During a run the first press only stops the writer; a press with no run going closes the dialog.
void CVelmoOutBMDlg::OnCancel()
{
	// The run stops after the sheet it is writing; the dialog stays.
	if (book_run_dialog::StopRunningWriter(m_pStd ? m_pStd->GetVelmoBMXL() : nullptr))
		return;
	CDialog::OnCancel();
}
