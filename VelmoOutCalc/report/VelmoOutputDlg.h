#pragma once
// The output dialog "구조계산서 출력": the user picks report parts (tab
// "구조계산서", a tree of options kept in the global design options) or
// check-list items (tab "구조설계 점검 리스트", a list with tick boxes),
// presses "출 력", chooses the workbook file and watches the two bars while
// a driver writes on its worker thread.  Afterwards "파일열기" opens the
// first book the run saved and "폴더 열기" its folder.
//
// Idle the window is 592 × 290 (the progress area lies below its edge);
// while a file is chosen or written it is 592 × 380.

#include <mfcwnd/CommonControls.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/Dialog.h>

#include <XvControlBar/XvOptions.h>
#include <XvControlBar/XvOptionsTreeCtrl.h>

#include <memory>

class CVelmoOutCalcStd;

class CVelmoOutputDlg : public CDialog
{
public:
	enum
	{
		IDD = 3301,
		IDC_BUTTON_OPEN_FOLDER = 3300,
		IDC_BUTTON_OUTPUT = 3302,
		IDC_BUTTON_SHOW_DRAWINGS = 3303,
		IDC_BUTTON_OPEN_FILE = 3304,
		IDC_LIST_ITEMS = 3305,
		IDC_TREE_PARTS = 3306,
		IDC_PROGRESS_UPPER = 3307,
		IDC_PROGRESS_LOWER = 3308,
		IDC_TEXT_UPPER = 3309,
		IDC_TEXT_LOWER = 3310,
		IDC_BUTTON_SELECT_ALL = 3311,
		IDC_BUTTON_SELECT_NONE = 3312,
		IDC_CHECK_OPTION = 3313,
		IDC_TAB_OUTPUT = 3314
	};
	static constexpr int kIdleWidth = 592, kIdleHeight = 290, kRunHeight = 380;
	// The progress area of the template, in dialog units: the top of the
	// text over the upper bar and the bottom of the lower bar.
	static constexpr int kProgressAreaTop = 177, kProgressAreaBottom = 227, kProgressGap = 4;

	explicit CVelmoOutputDlg(CWnd* pParent = nullptr);
	~CVelmoOutputDlg() override;

	// Disables (TRUE) or enables "출 력" and "파일열기".
	void LockOutputButtons(BOOL bLock);
	// A driver's end: buttons enabled, the dialog back to its idle size;
	// after a run that saved nBooks books, a notice names their folder.
	void EndRun(long nBooks = 0, const CString& strFolder = CString(), BOOL bCheckList = FALSE);
	// Client heights (pixels) of the idle and the running dialog.
	static int GetIdleClientHeight();
	static int GetRunClientHeight();
	// Either driver is writing.
	BOOL IsRunning() const;
	// Expires when the dialog object goes: a driver's posted window effect
	// checks it before it touches the dialog.
	std::weak_ptr<int> GetLife() const { return m_pLife; }

	// The mode of the current choice: 0 one report part, 1 several, 3 one
	// check-list item, 4 several, 99 nothing chosen.
	int SetOutputMode();
	void SaveTreeOptions();
	void FillItemList();
	void FillPartTree();

	// Handlers (public so that tests press the buttons).
	void OnSelchangeTabOutput(NMHDR* pNMHDR, LRESULT* pResult);
	void OnButtonOutput();
	void OnButtonOpenFile();
	void OnButtonOpenFolder();
	void OnButtonShowDrawings();
	void OnButtonSelectAll();
	void OnButtonSelectNone();
	void OnCheckOption();
	LRESULT OnReportProgress(WPARAM wParam, LPARAM lParam);
	LRESULT OnCheckListProgress(WPARAM wParam, LPARAM lParam);
	BOOL OnInitDialog() override;
	void OnCancel() override;
	// The window's close box: refused with a notice while a driver runs.
	void OnClose();
	BOOL PreTranslateMessage(MSG* pMsg) override;

	// Ticks (or reads) check-list item i of the list (tab 1).
	void SetItemCheck(int nItem, BOOL bCheck);
	BOOL GetItemCheck(int nItem) const;
	int GetCurrentTab() const;
	// Switches tab as a person's click does.
	void SelectTab(int nTab);
	// The path "파일열기" opens: the first book the last run of the current
	// tab saved; empty when none was saved in this showing.
	CString GetBookToOpen() const;

	CVelmoOutCalcStd* m_pOutCalcStd = nullptr;
	int m_nOutputMode = 0;
	CDWordArray m_arrSelect;
	int m_bPicture = 1;
	int m_bOneFile = 0;
	CXvOptions m_Options;
	CString m_strFileName;
	CButton m_chkOption;
	CProgressCtrl m_ctlProgressLower;
	CProgressCtrl m_ctlProgressUpper;
	CWnd m_listItems;
	CTabCtrl m_tabOutput;
	CXvOptionsTreeCtrl m_treeParts;
	CWnd* m_pOwnerWnd = nullptr;
	int m_nPartIndex = 0;
	int m_nItemIndex = 0;
	CString m_strReportPath;
	CString m_strCheckPath;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	// The close box asks for IDCANCEL without a control; "취 소" with its own.
	BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
	void SetAllReportParts(long nValue);
	void PublishState();
	void ShowForTab(int nTab);
	void Resize(int cy);
	void HandleProgress(WPARAM wParam, LPARAM lParam);
	DECLARE_MESSAGE_MAP()

private:
	std::shared_ptr<int> m_pLife = std::make_shared<int>(0);
};
