#pragma once
// The deck quantity output dialog "수량산출서 출력": the user ticks the
// parts of the report, names the workbook, starts the writer, follows its
// progress, cancels it and opens the written book.  The writer runs on its
// worker and changes the dialog only through its posts.

#include <mfcwnd/CommonControls.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/Dialog.h>

#include <XvControlBar/XvOptions.h>
#include <XvControlBar/XvOptionsTreeCtrl.h>

class CVelmoOutBMStd;

class CVelmoOutBMDlg : public CDialog
{
public:
	enum
	{
		IDD = 2502,
		IDC_TREE = 2800,
		IDC_STATUS = 2801,
		IDC_PROGRESS = 2802,
		IDC_BUTTON_DRAWINGS = 2807,
		IDC_BUTTON_OUTPUT = 2810,
		IDC_BUTTON_OPEN = 2811,
		IDC_BUTTON_ALL = 2812,
		IDC_BUTTON_NONE = 2813,
		IDB_ITEM_ON = 2504,
		IDB_ITEM_OFF = 2505,
		IDB_ROOT = 2506,
	};
	static constexpr UINT kWorkerMessage = 0x8000 + 1010;  // WM_APP + 1010

	explicit CVelmoOutBMDlg(CVelmoOutBMStd* pStd, CWnd* pParent = nullptr);
	~CVelmoOutBMDlg() override;

	// The proposed book name: the title without its extension and "_수량산출서".
	static CString ProposedName(const CString& szTitle);

	void BuildOptionTree(BOOL bAll);
	void ReadOptionTree();
	void OnOutput();
	void OnOpenFile();
	void OnSelectAll();
	void OnSelectNone();
	void OnShowDrawings();
	LRESULT OnWorkerMessage(WPARAM wParam, LPARAM lParam);
	BOOL OnInitDialog() override;
	void OnCancel() override;

	CVelmoOutBMStd* m_pStd;
	CXvOptionsTreeCtrl m_ctrlTree;
	CProgressCtrl m_ctrlProgress;
	CString m_strStatus;
	// The window the main program stores before DoModal is CDialog's own
	// m_pParentWnd, which DoModal reads; the dialog declares none of its own.
	CXvOptions m_Options;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()
};
