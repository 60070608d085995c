#pragma once
// The two dialogs that write the weld workbooks (the weld test book and
// the standard man-hour book): each refuses without weld records,
// proposes a file name, runs its writer on its worker and shows its
// progress; Cancel stops a run, "출력파일열기" opens the saved book.

#include <mfcwnd/Controls.h>
#include <mfcwnd/Dialog.h>

class CBMBookWorker;
class CVelmoOutBMStd;

class CWeldBookOutputDlg : public CDialog
{
public:
	enum : UINT
	{
		IDC_STATUS = 2801,
		IDC_PROGRESS = 2802,
	};
	~CWeldBookOutputDlg() override;

	// The project path without its extension (a dot of a folder or inside
	// the name stays) and the dialog's suffix.
	CString ProposedName(const CString& szPath) const;
	void OnOutput();
	void OnOpenFile();

	CVelmoOutBMStd* m_pStd;
	CProgressCtrl m_ctrlProgress;
	CString m_strStatus;

protected:
	CWeldBookOutputDlg(UINT nIDD, CVelmoOutBMStd* pStd, CWnd* pParent, UINT nOutput, UINT nOpen, UINT nMessage,
		LPCTSTR szSuffix);
	// The dialog's book writer on the manager; null without a manager.
	virtual CBMBookWorker* GetWriter() const = 0;
	// Its save path; null without a writer.
	CString* GetSavePath() const;
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	void OnCancel() override;
	BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
	LRESULT OnWorkerMessage(WPARAM wParam, LPARAM lParam);

	UINT m_nOutput, m_nOpen, m_nMessage;
	CString m_strSuffix;
};

class CVelmoOutNonDestructionDlg : public CWeldBookOutputDlg
{
public:
	enum : UINT
	{
		IDD = 2503,
		IDC_BUTTON_OUTPUT = 2808,
		IDC_BUTTON_OPEN = 2809,
	};
	static constexpr UINT kWorkerMessage = 0x8000 + 1100;  // WM_APP + 1100
	explicit CVelmoOutNonDestructionDlg(CVelmoOutBMStd* pStd, CWnd* pParent = nullptr);

protected:
	CBMBookWorker* GetWriter() const override;
	DECLARE_MESSAGE_MAP()
};

class CVelmoOutWeldChangeDlg : public CWeldBookOutputDlg
{
public:
	enum : UINT
	{
		IDD = 2501,
		IDC_BUTTON_OUTPUT = 2803,
		IDC_BUTTON_OPEN = 2804,
	};
	static constexpr UINT kWorkerMessage = 0x8000 + 1200;  // WM_APP + 1200
	explicit CVelmoOutWeldChangeDlg(CVelmoOutBMStd* pStd, CWnd* pParent = nullptr);

protected:
	CBMBookWorker* GetWriter() const override;
	DECLARE_MESSAGE_MAP()
};
