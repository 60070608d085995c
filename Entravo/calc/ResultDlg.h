#pragma once
// The run window " 실행 결과창" of the frame analysis: the solver jobs a step
// queues run one after another on a worker thread, their lines appear in the
// list, and the owner hears of the end (message 1058) when the person closes
// the window with "닫 기".
//
// A command is a job of our solver driver, never a process: its first word
// names the job, the rest is its argument, a file relative to the working
// directory.
//   "Sapre <input.s2k>"  reads and checks the input and writes its counts
//   "Sapgo <name>"       solves "<name>.s2k" and writes "<name>.OUT"
// A failed job, or a word that names no job, writes a line holding
// "* E R R O R *" and sets the error flag; the queue then stops.

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/Dialog.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class CResultDlg : public CDialog
{
public:
	enum { IDD = 12038 };
	enum : UINT
	{
		IDC_LIST_OUTPUT = 13760,
		// The owner's end-of-run message.
		WM_CALC_OK = WM_USER + 34
	};
	static constexpr const char* kErrorMark = "* E R R O R *";
	static constexpr const char* kWarningMark = "* W A R N I N G *";

	explicit CResultDlg(CWnd* pParent = nullptr);
	~CResultDlg() override;
	CResultDlg(const CResultDlg&) = delete;
	CResultDlg& operator=(const CResultDlg&) = delete;

	using CDialog::Create;
	// Makes the modeless window; pOwner receives 1058.
	BOOL Create(CWnd* pParent, CWnd* pOwner);
	// 1: start the command now (the close button is disabled until the
	// queue ends); 2 with an empty text: stop after the running job; 2 with
	// a text and 3: accepted and ignored (a job reads no input).
	void AddCommand(UINT nKind, LPCSTR lpszText);

	// The output lines shown, in order.
	const CStringArray& GetLines() const { return m_arrLines; }
	void ClearOutput();
	BOOL IsRunning() const { return m_bRunning; }
	// Runs the window's messages until the queue has ended (tests, timing).
	void WaitUntilIdle();

	// "닫 기": the pending list cleared, 1058 (0, 0) to the owner, hidden.
	void OnOK() override;
	// The caption's close box: while a job runs only hides the window.
	void OnCancel() override;

	// Runs one command in a folder and hands each line it writes to emit;
	// FALSE when the job failed.  Any thread.
	static BOOL RunJob(const CString& szWorkDir, const CString& szCommand, const std::function<void(const CString&)>& emit);

	CWnd* m_pOwner = nullptr;
	int m_bError = FALSE;
	int m_bWarning = FALSE;
	CString m_szWorkDir;
	CStringList m_listPending;
	CListBox m_ctlList;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

private:
	void AddLine(const CString& sz);
	void Start(const CString& szCommand);
	void OnJobDone();
	void EndQueue();

	CStringArray m_arrLines;
	std::thread m_worker;
	BOOL m_bRunning = FALSE;
	BOOL m_bStopRequested = FALSE;
	// Lines posted by the worker reach the window only while it lives.
	std::shared_ptr<std::atomic<bool>> m_pAlive = std::make_shared<std::atomic<bool>>(true);
};
