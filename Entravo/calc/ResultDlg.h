#pragma once
// The run window " 실행 결과창" of the frame analysis: the solver jobs a step
// queues run one after another, everything they write appears as green lines
// on black, the error and warning markers of the solver are watched, and the
// owner hears of the end (message 1058) when the person closes the window
// with "닫 기".
//
// A command is a job of our solver driver, never a process: its first word
// names the job, the rest is its argument, a file taken in the window's
// working folder (never a process-wide current directory).
//   "Sapre <input.s2k>"  reads and checks the input and writes its counts;
//                        the model read waits for the "Sapgo" job of it
//   "Sapgo <name>"       solves "<name>.s2k" (the model its "Sapre" job
//                        read, while the file holds the same bytes; else
//                        the file read anew) and keeps the solved model for
//                        the step (TakeSolvedModel of "<name>.OUT"), which
//                        writes "<name>.OUT" once it has the results; a
//                        failed solve writes its error report there at once
//   "Civil <name>_.mct"  solves the deck model handed over for that input
//                        (SetCivilModel) and writes "<name>_.anl"
// A failed job, an empty command or a word that names no job writes a line
// holding "* E R R O R *"; at the job's end the error box shows and the
// queue stops.
//
// Threads: the job runner (CReDir) runs one job at a time on its worker
// thread and hands every line and the "Start"/"End" notices to the window
// through AfxPostToGuiThread, in order; the window's lists, flags and
// controls are touched only on the GUI thread.

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/Dialog.h>
#include <mfcwnd/Gdi.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class CFEMManage;
class CResultDlg;

// The folder of a "/" path without a trailing separator ("" for a bare name).
void GetDirectoryName(CString& szResult, const CString& szPath);
// The name and extension of a path.
void GetFileName(CString& szResult, const CString& szPath);
// Appends each run of text between CR and LF characters; runs of line
// ends give no empty lines.
void SeperateStr(CString& szText, CStringArray& arrLines);

// The output list: green text on black, each new line added at the end and
// made the current line so that the list follows the output.
class CColorListBox : public CListBox
{
public:
	static constexpr COLORREF kTextColor = RGB(0, 255, 0);
	static constexpr COLORREF kBackColor = RGB(0, 0, 0);

	CColorListBox();
	~CColorListBox() override = default;
	CColorListBox(const CColorListBox&) = delete;
	CColorListBox& operator=(const CColorListBox&) = delete;

	CBrush* CtlColor(CDC* pDC, UINT nCtlColor) override;
	// Inserts the line after the last one and selects it; its index.
	int AppendLine(LPCTSTR lpszLine);

private:
	CBrush m_brBack;
};

// The job runner of one run window: one job at a time on a worker thread.
// What a job writes reaches the window as kind 2 (a line) or kind 3 (a block
// of lines), the kind-1 notices "Start" and "End" frame each job.
class CReDir
{
public:
	explicit CReDir(CResultDlg* pOwner);
	// Requests the stop and waits for the worker: nothing reaches the window
	// after the runner is gone.
	virtual ~CReDir();
	CReDir(const CReDir&) = delete;
	CReDir& operator=(const CReDir&) = delete;

	// Starts the job in the folder; FALSE (and nothing started) while a job
	// still runs.
	BOOL Open(const CString& szCommand, const CString& szWorkDir);
	// Asks the running job to stop: what it still writes is dropped; its end
	// is reported as every job's is.
	void Close();
	BOOL IsChildRunning() const { return m_bRunning.load(); }
	// A job reads no input: accepted and dropped.
	void WriteChildStdIn(LPCTSTR lpszText) { (void)lpszText; }

	virtual void OnChildStarted(LPCTSTR lpszCommand);
	virtual void OnChildStdOutWrite(LPCTSTR lpszText);
	virtual void OnChildStdErrWrite(LPCTSTR lpszText);
	virtual void OnChildTerminate();
	void OnChildWrite(UINT nKind, LPCTSTR lpszText);

private:
	void Join();

	CResultDlg* m_pOwner;
	std::thread m_worker;
	std::atomic<bool> m_bRunning{false};
	std::atomic<bool> m_bStop{false};
	// Cleared by the destructor: posts still queued for the GUI thread then
	// find no window.
	std::shared_ptr<std::atomic<bool>> m_pAlive = std::make_shared<std::atomic<bool>>(true);
};

class CResultDlg : public CDialog
{
public:
	enum { IDD = 12038 };
	enum : UINT
	{
		IDC_LIST_OUTPUT = 13702,
		// Runs the head of the command queue.
		WM_STDIO_COMMAND = WM_USER + 33,
		// The owner's end-of-run message.
		WM_CALC_OK = WM_USER + 34,
		// Command kind: enable the close button and give it the focus.
		kCommandEnableClose = 1059
	};
	static constexpr const char* kErrorMark = "* E R R O R *";
	static constexpr const char* kWarningMark = "* W A R N I N G *";
	static constexpr const char* kSeparator =
	    "===================================================================================";

	explicit CResultDlg(CWnd* pParent = nullptr);
	~CResultDlg() override;
	CResultDlg(const CResultDlg&) = delete;
	CResultDlg& operator=(const CResultDlg&) = delete;

	using CDialog::Create;
	// Makes the modeless window; pNotify (or else the parent) receives 1058.
	BOOL Create(CWnd* pParent, CWnd* pNotify);
	// The close button's text the next time the window shows.
	void SetBtnText(const CString& szText) { m_szBtnText = szText; }
	// 1: start the command (the close button is disabled; a command given
	// while a job runs waits at the head of the pending lines); 2 with an
	// empty text: stop the running job, then enable the close button; 2 with
	// a text and 3: accepted (a job reads no input); 1059: enable the close
	// button.
	void AddCommand(UINT nKind, LPCSTR lpszText);
	LRESULT OnStdioCommand(WPARAM wParam, LPARAM lParam);
	// A notice of the runner: kind 1 "Start"/"End", 2 a line, 3 a block.
	void OnCopyData(UINT nKind, const CString& szText);
	void OnShowWindow(BOOL bShow, UINT nStatus);

	// The output lines shown, in order.
	const CStringArray& GetLines() const { return m_arrLines; }
	void ClearOutput();
	// From the first command until the queue has ended.
	BOOL IsRunning() const { return m_bRunning.load(); }
	// While the queue runs, shows the window again (the run keeps its
	// queue) and is TRUE; FALSE when nothing runs.
	BOOL ShowIfRunning();
	// Runs the window's messages until the queue has ended (tests, timing),
	// sleeping between them.
	void WaitUntilIdle();

	// "닫 기": the pending lines cleared, 1058 (0, 0) to the owner, hidden.
	void OnOK() override;
	// The caption's close box and Escape: while the queue runs only hide the
	// window; after its end they are the close button.
	void OnCancel() override;

	// Runs one command in a folder and hands each line it writes to fnLine;
	// FALSE when the job failed.  Any thread.
	static BOOL RunJob(const CString& szWorkDir, const CString& szCommand,
	                   const std::function<void(const CString&)>& fnLine);
	// Hands the "Civil" job of that input path (folder and name) its own copy
	// of the deck model: the job takes it and solves it on the runner's
	// thread, while the person goes on editing the model of the project.
	// A second model for the same path replaces the first.
	static void SetCivilModel(const CString& szInputPath, std::unique_ptr<CFEMManage> pModel);
	// The model a "Sapgo" job solved for that result path (folder and
	// "<name>.OUT"), taken once; nullptr when no job left one.  A later job
	// for the same path replaces a model not yet taken.
	static std::shared_ptr<CFEMManage> TakeSolvedModel(const CString& szResultPath);
	// Drops every solved model not yet taken and every read input not yet
	// solved (a new run starts).
	static void DropSolvedModels();

	CWnd* m_pOwner = nullptr;
	int m_bError = FALSE;
	int m_bWarning = FALSE;
	CString m_szWorkDir;
	CStringList m_listPending;
	CColorListBox m_ctlList;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	DECLARE_MESSAGE_MAP()

private:
	void AddLine(const CString& sz);
	void OnJobEnd();
	void ShowRunWindow();

	std::unique_ptr<CReDir> m_pReDir;
	std::recursive_mutex m_lockQueue;
	CStringList m_listCommand;
	CString m_szCommand;
	CString m_szBtnText = "닫 기";
	CStringArray m_arrLines;
	// Set and cleared by the queue's notices; read by a wait on another
	// thread where there is no event loop.
	std::atomic<bool> m_bRunning{false};
};
