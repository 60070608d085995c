#pragma once
// The dialog that writes the weld test workbook: it refuses without weld
// records, proposes a file name, runs the writer on its worker and shows
// its progress; Cancel stops a run, "출력파일열기" opens the saved book.

#include <mfcwnd/Controls.h>
#include <mfcwnd/Dialog.h>

class CVelmoOutBMStd;

class CVelmoOutNonDestructionDlg : public CDialog
{
public:
	enum : UINT
	{
		IDD = 2503,
		IDC_STATUS = 2801,
		IDC_PROGRESS = 2802,
		IDC_BUTTON_OUTPUT = 2808,
		IDC_BUTTON_OPEN = 2809,
	};
	static constexpr UINT kWorkerMessage = 0x8000 + 1100;  // WM_APP + 1100

	explicit CVelmoOutNonDestructionDlg(CVelmoOutBMStd* pStd, CWnd* pParent = nullptr);
	~CVelmoOutNonDestructionDlg() override;

	// "<project path cut at its first '.'>_비파괴검사서".
	static CString ProposedName(const CString& szPath);
	void OnOutput();
	void OnOpenFile();

	CVelmoOutBMStd* m_pStd;
	CProgressCtrl m_ctrlProgress;
	CString m_strStatus;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	void OnCancel() override;
	LRESULT OnWorkerMessage(WPARAM wParam, LPARAM lParam);
	DECLARE_MESSAGE_MAP()
};
