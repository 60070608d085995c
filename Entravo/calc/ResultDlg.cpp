#include "Entravo/calc/ResultDlg.h"

#include "common/file/FilePath.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/DC.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/Wnd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace ResultDlgText
{
const char kCaption[] = " 실행 결과창";
const char kCaptionStopped[] = "Sap2000 Stop !";
const char kClose[] = "닫 기";
const char kErrorEnd[] = "모델링에 에러가 존재합니다.";
const char kWarningEnd[] = "모델링에 경고 메세지가 존재합니다.";
const char kStart[] = "Start";
const char kResultEnd[] = "End";
// Written to a job that still reads its input when the person closes.
const char kProgramEnd[] = "<프로그램 종료>";
// The two jobs of the driver.
const char kReadJob[] = "Sapre";
const char kSolveJob[] = "Sapgo";
const char kCivilJob[] = "Civil";

// Command kinds.
constexpr UINT kStart1 = 1, kInput2 = 2, kInput3 = 3;

void ResultRegisterTemplate()
{
	if (AfxFindDialogTemplate(CResultDlg::IDD) != nullptr)
		return;
	CDlgTemplate t;
	t.nIDD = CResultDlg::IDD;
	t.caption = kCaption;
	t.face = "굴림체";
	t.pointSize = 9;
	t.cx = 405;
	t.cy = 237;
	t.items = {{IDOK, "DEFPUSHBUTTON", kClose, 156, 216, 94, 18, WS_TABSTOP},
	           {CResultDlg::IDC_LIST_OUTPUT, "LISTBOX", "", 7, 7, 391, 203, WS_VSCROLL | WS_BORDER | WS_TABSTOP}};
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

QString ResultDlgQStr(const CString& s) { return QString::fromUtf8((LPCTSTR)s); }

// The entry the map holds for that path, taken out of it under its lock; an
// empty entry when it holds none.
template <class Map>
typename Map::mapped_type TakeEntry(std::mutex& mtx, Map& map, const CString& szPath)
{
	std::lock_guard<std::mutex> lock(mtx);
	auto it = map.find((LPCTSTR)szPath);
	if (it == map.end())
		return {};
	typename Map::mapped_type entry = std::move(it->second);
	map.erase(it);
	return entry;
}

// The deck models waiting for their "Civil" job, by input path.
std::mutex g_civilLock;
std::map<std::string, std::unique_ptr<CFEMManage>> g_civilModels;

// The frame models the "Sapgo" jobs solved, by result path, until the step
// takes their results.
std::mutex g_solvedLock;
std::map<std::string, std::shared_ptr<CFEMManage>> g_solvedModels;

// The inputs the "Sapre" jobs read, by input path, for the "Sapgo" job of
// the same input: it solves the model read there instead of parsing the
// file a second time.  The file's bytes as they were read go with it; a
// file whose bytes have changed since is read again.
struct ReadInput
{
	std::shared_ptr<CFEMManage> pModel;
	std::string szBytes;
};
std::mutex g_readLock;
std::map<std::string, ReadInput> g_readInputs;

// The bytes of a file; false when it cannot be read.
bool InputBytes(const CString& szPath, std::string& szBytes)
{
	std::ifstream f(std::filesystem::u8path((LPCTSTR)szPath), std::ios::binary);
	if (!f)
		return false;
	std::ostringstream o;
	o << f.rdbuf();
	szBytes = o.str();
	return !f.bad();
}

void KeepReadInput(const CString& szPath, std::shared_ptr<CFEMManage> pModel, std::string szBytes)
{
	std::lock_guard<std::mutex> lock(g_readLock);
	g_readInputs[(LPCTSTR)szPath] = ReadInput{std::move(pModel), std::move(szBytes)};
}

// The model read from that input, taken once, when the file still holds the
// bytes it was read from; nullptr otherwise.
std::shared_ptr<CFEMManage> TakeReadInput(const CString& szPath)
{
	ReadInput in = TakeEntry(g_readLock, g_readInputs, szPath);
	if (in.pModel == nullptr)
		return nullptr;
	std::string szNow;
	if (!InputBytes(szPath, szNow) || szNow != in.szBytes)
		return nullptr;
	return in.pModel;
}

std::unique_ptr<CFEMManage> TakeCivilModel(const CString& szInputPath)
{
	return TakeEntry(g_civilLock, g_civilModels, szInputPath);
}
}  // namespace ResultDlgText
using namespace ResultDlgText;

// ---- free functions --------------------------------------------------------------------------

void GetDirectoryName(CString& szResult, const CString& szPath)
{
	const int n = szPath.ReverseFind('/');
	szResult = n < 0 ? CString() : szPath.Left(n);
	// The root keeps its separator; any other folder loses a trailing one.
	if (n == 0)
		szResult = "/";
}

void GetFileName(CString& szResult, const CString& szPath)
{
	szResult = QFileInfo(ResultDlgQStr(szPath)).fileName().toUtf8().constData();
}

void SeperateStr(CString& szText, CStringArray& arrLines)
{
	const CString sz = szText;
	int nStart = 0;
	const int nLen = sz.GetLength();
	for (int i = 0; i <= nLen; ++i)
	{
		if (i < nLen && sz[i] != '\r' && sz[i] != '\n')
			continue;
		if (i > nStart)
			arrLines.Add(sz.Mid(nStart, i - nStart));
		nStart = i + 1;
	}
}

// ---- the output list -------------------------------------------------------------------------

CColorListBox::CColorListBox() { m_brBack.CreateSolidBrush(kBackColor); }

CBrush* CColorListBox::CtlColor(CDC* pDC, UINT nCtlColor)
{
	(void)nCtlColor;
	if (pDC != nullptr)
	{
		pDC->SetTextColor(kTextColor);
		pDC->SetBkMode(TRANSPARENT);
	}
	return &m_brBack;
}

int CColorListBox::AppendLine(LPCTSTR lpszLine)
{
	const int n = InsertString(GetCount(), lpszLine);
	SetCurSel(n);
	return n;
}

// ---- the job runner --------------------------------------------------------------------------

CReDir::CReDir(CResultDlg* pOwner) : m_pOwner(pOwner) {}

CReDir::~CReDir()
{
	m_pAlive->store(false);
	m_bStop.store(true);
	Join();
}

void CReDir::Join()
{
	if (m_worker.joinable() && m_worker.get_id() != std::this_thread::get_id())
		m_worker.join();
}

BOOL CReDir::Open(const CString& szCommand, const CString& szWorkDir)
{
	if (m_bRunning.load())
		return FALSE;
	// The previous job has posted its end; its thread is finishing.
	Join();
	m_bStop.store(false);
	m_bRunning.store(true);
	OnChildStarted(szCommand);
	m_worker = std::thread([this, szCommand, szWorkDir] {
		// Output goes out line by line; empty lines are skipped.
		CResultDlg::RunJob(szWorkDir, szCommand, [this](const CString& sz) {
			CStringArray arrParcels;
			CString szCopy = sz;
			SeperateStr(szCopy, arrParcels);
			for (INT_PTR i = 0; i < arrParcels.GetSize() && !m_bStop.load(); ++i)
				OnChildStdOutWrite(arrParcels[i]);
		});
		m_bRunning.store(false);
		OnChildTerminate();
	});
	return TRUE;
}

void CReDir::Close() { m_bStop.store(true); }

void CReDir::OnChildStarted(LPCTSTR lpszCommand)
{
	(void)lpszCommand;
	OnChildWrite(1, kStart);
}

void CReDir::OnChildStdOutWrite(LPCTSTR lpszText) { OnChildWrite(2, lpszText); }

void CReDir::OnChildStdErrWrite(LPCTSTR lpszText) { OnChildWrite(3, lpszText); }

void CReDir::OnChildTerminate()
{
	auto pAlive = m_pAlive;
	CResultDlg* pOwner = m_pOwner;
	AfxPostToGuiThread([pAlive, pOwner] {
		if (pAlive->load())
			pOwner->AddCommand(kInput2, "");
	});
	OnChildWrite(1, kResultEnd);
}

void CReDir::OnChildWrite(UINT nKind, LPCTSTR lpszText)
{
	auto pAlive = m_pAlive;
	CResultDlg* pOwner = m_pOwner;
	const CString szText = lpszText != nullptr ? lpszText : "";
	AfxPostToGuiThread([pAlive, pOwner, nKind, szText] {
		if (pAlive->load())
			pOwner->OnCopyData(nKind, szText);
	});
}

// ---- the window ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CResultDlg, CDialog)
ON_MESSAGE(CResultDlg::WM_STDIO_COMMAND, &CResultDlg::OnStdioCommand)
END_MESSAGE_MAP()

CResultDlg::CResultDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pReDir(std::make_unique<CReDir>(this))
{
	ResultRegisterTemplate();
}

CResultDlg::~CResultDlg()
{
	// The runner goes first: its worker is joined before any member of the
	// window is destroyed.
	m_pReDir.reset();
}

void CResultDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_LIST_OUTPUT, m_ctlList);
}

BOOL CResultDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	if (QWidget* w = GetSafeHwnd())
		w->setWindowFlag(Qt::Tool, true);
	m_ctlList.RefreshColors();
	for (INT_PTR i = 0; i < m_arrLines.GetSize(); ++i)
		m_ctlList.AppendLine(m_arrLines[i]);
	return TRUE;
}

BOOL CResultDlg::Create(CWnd* pParent, CWnd* pNotify)
{
	m_pOwner = pNotify;
	return CDialog::Create(IDD, pParent);
}

void CResultDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
	(void)nStatus;
	if (bShow && GetSafeHwnd() != nullptr)
		if (CWnd* pClose = GetDlgItem(IDOK))
			pClose->SetWindowText(m_szBtnText);
}

BOOL CResultDlg::ShowIfRunning()
{
	if (!IsRunning())
		return FALSE;
	ShowWindow(SW_SHOW);
	return TRUE;
}

void CResultDlg::ShowRunWindow()
{
	if (GetSafeHwnd() == nullptr || IsWindowVisible())
		return;
	CenterWindow();
	ShowWindow(SW_SHOW);
	OnShowWindow(TRUE, 0);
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
		m_ctlList.AppendLine(sz);
}

void CResultDlg::AddCommand(UINT nKind, LPCSTR lpszText)
{
	if (GetSafeHwnd() != nullptr)
		if (CWnd* pClose = GetDlgItem(IDOK))
		{
			if (nKind == kCommandEnableClose)
			{
				pClose->EnableWindow(TRUE);
				pClose->SetFocus();
			}
			else if (nKind == kStart1)
				pClose->EnableWindow(FALSE);
		}
	{
		std::lock_guard<std::recursive_mutex> lock(m_lockQueue);
		m_listCommand.AddTail(lpszText != nullptr ? lpszText : "");
	}
	OnStdioCommand(nKind, 0);
}

LRESULT CResultDlg::OnStdioCommand(WPARAM wParam, LPARAM lParam)
{
	(void)lParam;
	std::lock_guard<std::recursive_mutex> lock(m_lockQueue);
	// Nothing queued (a stray 1057): nothing to do.
	if (m_listCommand.IsEmpty())
		return 0;
	const CString szText = m_listCommand.RemoveHead();
	switch ((UINT)wParam)
	{
	case kStart1:
		m_bRunning = true;
		ShowRunWindow();
		// One job at a time: a command given while one runs waits first in line.
		if (m_pReDir->IsChildRunning())
			m_listPending.AddHead(szText);
		else if (m_pReDir->Open(szText, m_szWorkDir))
			m_szCommand = szText;
		break;
	case kInput2:
		if (szText.IsEmpty())
			m_pReDir->Close();
		else
			m_pReDir->WriteChildStdIn(szText);
		AddCommand(kCommandEnableClose, "");
		break;
	case kInput3: m_pReDir->WriteChildStdIn(szText); break;
	default: break;
	}
	return 0;
}

void CResultDlg::OnCopyData(UINT nKind, const CString& szText)
{
	switch (nKind)
	{
	case 2:
		if (szText.Find(kErrorMark) >= 0)
			m_bError = TRUE;
		else if (szText.Find(kWarningMark) >= 0)
			m_bWarning = TRUE;
		AddLine(szText);
		break;
	case 3:
	{
		CStringArray arr;
		CString sz = szText;
		SeperateStr(sz, arr);
		for (INT_PTR i = 0; i < arr.GetSize(); ++i)
			AddLine(arr[i]);
		break;
	}
	case 1:
		if (szText == kResultEnd)
			OnJobEnd();
		break;
	default: break;
	}
}

void CResultDlg::OnJobEnd()
{
	AddLine("");
	AddLine(kSeparator);
	AddLine("");
	const CString szNext = m_listPending.IsEmpty() ? CString() : m_listPending.RemoveHead();
	if (m_bError)
	{
		// The pending lines stay until the window is closed.
		m_bRunning = false;
		AfxMessageBox(kErrorEnd, MB_OK | MB_ICONERROR);
		return;
	}
	if (szNext.IsEmpty())
	{
		m_bRunning = false;
		if (GetSafeHwnd() != nullptr)
			SetWindowText(kCaptionStopped);
		if (m_bWarning)
			AfxMessageBox(kWarningEnd, MB_OK | MB_ICONINFORMATION);
		return;
	}
	AddCommand(kStart1, szNext);
}

void CResultDlg::WaitUntilIdle()
{
	if (QCoreApplication::instance() == nullptr)
	{
		// No event loop: the runner's notices arrive on its own thread.
		while (m_bRunning)
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		return;
	}
	// Every notice of the runner is an event of the GUI thread, so the wait
	// sleeps in the event loop until the next one comes and handles it at
	// once, in the order the runner sent them; the end of the queue is
	// itself such a notice.
	PumpMessages();
	while (m_bRunning)
		QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
	PumpMessages();
}

void CResultDlg::OnOK()
{
	// The close button is off while a job runs and until its end is handled.
	CWnd* pClose = GetSafeHwnd() != nullptr ? GetDlgItem(IDOK) : nullptr;
	if (m_pReDir->IsChildRunning() || (pClose != nullptr && !pClose->IsWindowEnabled()))
		return;
	m_listPending.RemoveAll();
	AddCommand(kInput2, kProgramEnd);
	m_bRunning = false;
	CWnd* pNotify = m_pOwner != nullptr ? m_pOwner : GetParent();
	if (pNotify != nullptr)
		pNotify->SendMessage(WM_CALC_OK, 0, 0);
	if (GetSafeHwnd() != nullptr)
		ShowWindow(SW_HIDE);
}

void CResultDlg::OnCancel()
{
	if (m_bRunning)
	{
		if (GetSafeHwnd() != nullptr)
			ShowWindow(SW_HIDE);
		return;
	}
	OnOK();
}

BOOL CResultDlg::RunJob(const CString& szWorkDir, const CString& szCommand,
                        const std::function<void(const CString&)>& fnLine)
{
	CString szWord = szCommand, szArg;
	szWord.Trim();
	if (szWord.IsEmpty())
	{
		fnLine(CString(kErrorMark) + " : empty command");
		return FALSE;
	}
	// The job's first line names it, as the solver's banner did.
	fnLine(szWord);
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
		const CString szInput = JobPath(szWorkDir, szArg);
		std::string szBytes;
		const bool bBytes = InputBytes(szInput, szBytes);
		auto pFem = std::make_shared<CFEMManage>();
		if (!CSolverDriver::ReadSap2000Input(szInput, *pFem, szError))
		{
			fnLine(CString(kErrorMark) + " " + szArg + " : " + szError);
			return FALSE;
		}
		sz.Format("%s : joints %ld, elements %ld, load cases %ld", (LPCTSTR)szArg, pFem->GetJointSize(),
		          pFem->GetElementSize(), pFem->GetLoadCaseSize());
		fnLine(sz);
		if (bBytes)
			KeepReadInput(szInput, std::move(pFem), std::move(szBytes));
		return TRUE;
	}
	if (szWord == kSolveJob && !szArg.IsEmpty())
	{
		const CString szBase = JobPath(szWorkDir, szArg);
		// The model its "Sapre" job read, or the file read here.
		std::shared_ptr<CFEMManage> pSolved = TakeReadInput(szBase + ".s2k");
		const BOOL bSolved = pSolved != nullptr ? CSolverDriver::SolveModel(*pSolved, szError)
		                                        : CSolverDriver::SolveSap2000Input(
		                                              szBase + ".s2k", *(pSolved = std::make_shared<CFEMManage>()),
		                                              szError);
		if (!bSolved)
		{
			// The run of the file path says what failed and leaves its error
			// report in the result file, as a failed run always has.
			szError.Empty();
			CSolverDriver::RunSap2000Input(szBase + ".s2k", szBase + ".OUT", szError);
			fnLine(CString(kErrorMark) + " " + szArg + " : " + szError);
			return FALSE;
		}
		{
			std::lock_guard<std::mutex> lock(g_solvedLock);
			g_solvedModels[(LPCTSTR)(szBase + ".OUT")] = std::move(pSolved);
		}
		fnLine(szArg + ".OUT : analysis complete");
		return TRUE;
	}
	if (szWord == kCivilJob && !szArg.IsEmpty())
	{
		const CString szInput = JobPath(szWorkDir, szArg);
		std::unique_ptr<CFEMManage> pFem = TakeCivilModel(szInput);
		if (pFem == nullptr)
		{
			fnLine(CString(kErrorMark) + " " + szArg + " : no deck model was handed over for this input");
			return FALSE;
		}
		// "<name>_.mct" -> "<name>_.anl"; a "." in a folder is no extension.
		const CString szOutput = ChangePathExtension(szInput, "anl");
		if (!CSolverDriver::RunModel(*pFem, szOutput, szError))
		{
			fnLine(CString(kErrorMark) + " " + szArg + " : " + szError);
			return FALSE;
		}
		CString szName;
		GetFileName(szName, szOutput);
		fnLine(szName + " : analysis complete");
		return TRUE;
	}
	fnLine(CString(kErrorMark) + " " + szCommand + " : not a solver job");
	return FALSE;
}

void CResultDlg::SetCivilModel(const CString& szInputPath, std::unique_ptr<CFEMManage> pModel)
{
	std::lock_guard<std::mutex> lock(g_civilLock);
	if (pModel == nullptr)
		g_civilModels.erase((LPCTSTR)szInputPath);
	else
		g_civilModels[(LPCTSTR)szInputPath] = std::move(pModel);
}

std::shared_ptr<CFEMManage> CResultDlg::TakeSolvedModel(const CString& szResultPath)
{
	return TakeEntry(g_solvedLock, g_solvedModels, szResultPath);
}

void CResultDlg::DropSolvedModels()
{
	{
		std::lock_guard<std::mutex> lock(g_solvedLock);
		g_solvedModels.clear();
	}
	std::lock_guard<std::mutex> lock(g_readLock);
	g_readInputs.clear();
}
