#pragma once
// The weld quantity sheet (용접수량 집계표): the steel sheet's frame with
// one page per weld table kind and one summary text.  The rows come from
// the weld quantity creator of the data manager.

#include <XvControlBar/XvControls.h>
#include <XvGrid/GridCtrl.h>

#include <mfc/ThreadWork.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/Gdi.h>
#include <mfcwnd/Menu.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/PropertySheet.h>

#include <array>
#include <mutex>

class CDataManage;
class CWeldStandard;
class CWeldOutSheet;

// One page: a grid showing one list of the weld creator.
class CWeldOutAssembly : public CPropertyPage, public CThreadWork
{
public:
	enum : UINT
	{
		IDD = 12056,
		IDC_GRID = 13784,
		kMsgFillDone = WM_APP + 2212
	};
	CWeldOutAssembly(CWeldOutSheet* pSheet, long nKind, LPCTSTR szTitle);
	~CWeldOutAssembly() override;

	void InitGrid();
	void DrawGrid();
	long GetKind() const { return m_nKind; }
	CGridCtrl* GetGrid() const { return m_pGrid; }
	CString GetSummaryText() const;

	BOOL OnSetActive() override;
	UINT DoWork() override;

protected:
	BOOL OnInitDialog() override;
	void DoDataExchange(CDataExchange* pDX) override { (void)pDX; }
	void OnSize(UINT nType, int cx, int cy) override;
	LRESULT OnFillDone(WPARAM wParam, LPARAM lParam);
	DECLARE_MESSAGE_MAP()

private:
	void InitColumns(long nCols, long nDefault, const char* const* titles, std::initializer_list<std::pair<int, int>> widths);
	long AppendRow();
	void SetCell(long nRow, long nCol, const CString& s, int nAlign);
	void DrawRows();

	CWeldOutSheet* m_pSheet;  // not owned
	CGridCtrl* m_pGrid;
	long m_nKind;
	long m_nRow = 0;
	BOOL m_bRowsReserved = FALSE;  // rows beyond m_nRow held for the fill
	mutable std::mutex m_textLock;
	CString m_strSummary;
};

class CWeldOutSheet : public CPropertySheet
{
public:
	enum : UINT
	{
		IDC_BUTTON_MAKE = 14351,
		IDC_BUTTON_SAVE = 14347,
		IDC_BUTTON_PRINT = 14348,
		IDC_BUTTON_CLOSE = 14352,
		IDC_PROGRESS = 14350,
		IDC_STATUS = 14349,
		IDC_SUMMARY = 14003,
		kMsgProgress = WM_APP + 2203,
		// The detail fill's bar: 0 start (lParam records), 1 position, 2 end.
		kMsgPageFill = WM_APP + 2213,
		kMsgFitPages = WM_APP + 2215,
	};
	static constexpr int kKinds = 6;

	CWeldOutSheet();
	~CWeldOutSheet() override;

	CDataManage* m_pDataManage = nullptr;
	long m_nTableFlag = 0;
	long m_nShowMark = 1;
	long m_DimType = 0;
	CString m_strXLFile;

	// (parent, mask, dimension type, mark switch): the steel sheet's
	// arguments in another order.
	BOOL Create(CWnd* pParentWnd, long nTableFlag, long nDimType, long nShowMark);

	CWeldStandard* GetCreator() const;
	CWeldOutAssembly* GetKindPage(long nKind) const;
	BOOL IsRunning() const { return m_bRunning; }

	void OnMakeCommand(UINT nCmd);
	void OnSaveCommand(UINT nCmd);
	void OnPrintCommand(UINT nCmd);
	void OnButtonClose();
	CString DefaultSaveName() const;

	CStatic m_stcSummary;
	CXvProgressCtrl m_ctlProgress;
	CStatic m_stcStatus;
	CXvMenuButton m_btnMake, m_btnSave, m_btnPrint;
	CButton m_btnClose;

protected:
	BOOL OnInitDialog() override;
	void OnDestroy() override;
	void OnSize(UINT nType, int cx, int cy) override;
	BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
	LRESULT OnProgress(WPARAM wParam, LPARAM lParam);
	LRESULT OnPageFill(WPARAM wParam, LPARAM lParam);
	LRESULT OnFitPages(WPARAM wParam, LPARAM lParam);
	void Start(long nCmd);
	void Finish();
	DECLARE_MESSAGE_MAP()

private:
	CFont m_Font;
	CMenu m_Menu;
	std::array<CWeldOutAssembly*, kKinds> m_pages{};
	BOOL m_bRunning = FALSE;
};
