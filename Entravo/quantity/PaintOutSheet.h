#pragma once
// The paint quantity sheet (도장집계표): the steel sheet's frame with three
// pages (the detail table, the member detail and the summary of the five
// painted areas) and one note label.  The rows come from the paint
// quantity creator of the data manager.

#include <XvControlBar/XvControls.h>
#include <XvGrid/GridCtrl.h>

#include <mfc/ThreadWork.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/Gdi.h>
#include <mfcwnd/Menu.h>
#include <mfcwnd/PropertySheet.h>

#include <Steelrol/PaintCreator.h>

#include <array>
#include <mutex>

class CDataManage;
class CPaintOutSheet;

// One page: a grid showing one table of the paint creator.
class CPaintOutAssembly : public CPropertyPage, public CThreadWork
{
public:
	enum : UINT
	{
		IDD = 12057,
		IDC_GRID = 13784,
		kMsgFillDone = WM_APP + 2216
	};
	CPaintOutAssembly(CPaintOutSheet* pSheet, long nKind, LPCTSTR szTitle);
	~CPaintOutAssembly() override;

	void DrawGrid();
	long GetKind() const { return m_nKind; }
	CGridCtrl* GetGrid() const { return m_pGrid; }
	CString GetRecordText() const;

	BOOL OnSetActive() override;
	UINT DoWork() override;

protected:
	BOOL OnInitDialog() override;
	void OnSize(UINT nType, int cx, int cy) override;
	LRESULT OnFillDone(WPARAM wParam, LPARAM lParam);
	DECLARE_MESSAGE_MAP()

private:
	void InitGrid();
	void InitColumns(long nCols, long nBase, const char* const* titles, const int* widths);
	void DrawGridSang();
	void DrawGridBujeSang();
	void DrawGridSummary();
	long AppendRow();
	void SetCell(long nRow, long nCol, const CString& s, int nAlign);
	void SetRecordText(const CString& s);

	CPaintOutSheet* m_pSheet;  // not owned
	CGridCtrl* m_pGrid;
	long m_nKind;
	long m_nRow = 0;
	BOOL m_bRowsReserved = FALSE;  // rows beyond m_nRow held for the fill
	mutable std::mutex m_textLock;
	CString m_strRecord;
};

class CPaintOutSheet : public CPropertySheet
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
		IDC_RECORD = 14003,
		kMsgProgress = WM_APP + 2201,
		// The detail fill's bar: 0 start (lParam records), 1 position, 2 end.
		kMsgPageFill = WM_APP + 2217,
		kMsgFitPages = WM_APP + 2218,
	};
	static constexpr int kPages = 3;

	CPaintOutSheet();
	~CPaintOutSheet() override;

	CDataManage* m_pDataManage = nullptr;
	long m_nTableFlag = 0;
	long m_nShowMark = 0;
	long m_DimType = 0;
	CString m_strXLFile;

	// (parent, table flags, an unused value, dimension type).
	BOOL Create(CWnd* pParentWnd, long nTableFlag, long nUnused, long nDimType);

	CPaintCreator* GetCreator() const;
	// The records a page shows: the creator's detail list (kinds 1 and
	// 1024) or member list (kind 2); null without a creator.
	virtual const CPaintRecordList* GetRecordList(long nKind) const;
	CPaintOutAssembly* GetKindPage(long nKind) const;
	BOOL IsRunning() const { return m_bRunning; }

	void OnMakeCommand(UINT nCmd);
	void OnSaveCommand(UINT nCmd);
	void OnPrintCommand(UINT nCmd);
	void OnButtonClose();
	CString DefaultSaveName() const;

	CStatic m_stcRecord;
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
	std::array<CPaintOutAssembly*, kPages> m_pages{};
	BOOL m_bRunning = FALSE;
};
