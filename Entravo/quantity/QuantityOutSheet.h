#pragma once
// The frame the quantity sheets share (steel, paint, weld): a modeless
// property sheet with a bar below the tabs holding the create, save and
// print menu buttons, close, the progress, the status text and the sheet's
// own summary labels.  A sheet runs its creator on the creator's worker
// and shows its posts; the pages fill their grids on their own workers.

#include <XvControlBar/XvControls.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/Gdi.h>
#include <mfcwnd/Menu.h>
#include <mfcwnd/PropertySheet.h>

class CDataManage;
class CGridCtrl;
class CQuantityRun;

class CQuantityOutSheet : public CPropertySheet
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
		// Menu 102's commands.
		ID_MAKE_AUTO = 32771,
		ID_MAKE_IMPORT = 32773,
		ID_SAVE_CURRENT = 32775,
		ID_SAVE_ALL = 32779,
		ID_OPEN_OUTPUT = 30074,
		ID_PRINT_PREVIEW = 32777,
		ID_PRINT = 32778,
	};

	CQuantityOutSheet();
	~CQuantityOutSheet() override;

	CDataManage* m_pDataManage = nullptr;
	long m_nTableFlag = 0;
	long m_DimType = 0;
	CString m_strXLFile;

	// The proposed name of a saved book, without its extension.
	virtual CString DefaultSaveName() const = 0;

	// Whether a creator run is under way (the bar's running look).
	BOOL IsRunning() const { return m_bRunning; }

	// The commands of the menu buttons, as picked from their pop-ups.  Make
	// runs the sheet's creator (ID_MAKE_AUTO from the model, ID_MAKE_IMPORT
	// from a chosen book) once no page reads its lists; close stops a run,
	// or closes the sheet when none runs.
	virtual void OnMakeCommand(UINT nCmd);
	virtual void OnSaveCommand(UINT nCmd) = 0;
	virtual void OnPrintCommand(UINT nCmd);
	virtual void OnButtonClose();

	CXvProgressCtrl m_ctlProgress;
	CStatic m_stcStatus;
	CXvMenuButton m_btnMake, m_btnSave, m_btnPrint;
	CButton m_btnClose;

protected:
	void OnDestroy() override;
	BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
	// Creator posts: wParam 0 position, 1 text (lParam a CString*), 4 end.
	LRESULT OnProgress(WPARAM wParam, LPARAM lParam);
	// A page's fill drives the bar: 0 shows the progress for lParam records,
	// 1 moves it, 2 shows the summary labels again.
	LRESULT OnPageFill(WPARAM wParam, LPARAM lParam);
	// The pages take the tab area's size.
	LRESULT OnFitPages(WPARAM wParam, LPARAM lParam);

	// The bar: the sheet grows by its height; the property sheet's own OK,
	// Cancel and Apply give way to it.  The summary labels come from
	// CreateLabels; the bar is then laid out and the sheet centred.
	void CreateBar();
	virtual void CreateLabels() = 0;
	// Places the buttons and the progress; the status at nStatusX.
	void PlaceBar(int cx, int cy, int nStatusX);
	// The width left to a footer control at nX (at most nWidth) that keeps
	// it clear of 닫기 in a client area cx wide.
	static int FooterRoom(int cx, int nX, int nWidth);
	static constexpr int kCloseWidth = 90;
	static constexpr int kFooterGap = 8;
	// The bar's running look for a make command (auto or import).
	void Start(long nCmd);
	// A run has ended: the bar comes back and every page is filled again.
	void Finish();
	virtual void RedrawPages() = 0;
	virtual void ShowSummary(BOOL bShow) = 0;
	// The grid of a page of this sheet.
	virtual CGridCtrl* PageGrid(CPropertyPage* pPage) const = 0;
	// The sheet's creator, the message its posts come as, and the filter of
	// its open and save dialogs.
	virtual CQuantityRun* QuantityRun() const = 0;
	virtual UINT ProgressMessage() const = 0;
	virtual LPCTSTR BookFilter() const = 0;
	// The filter of the save dialogs of every quantity sheet: the books are
	// written in the newer workbook format.
	static LPCTSTR SaveFilter() { return "Microsoft Excel 통합 문서 (*.xlsx)|*.xlsx||"; }
	// Save as the paint and weld sheets do it: the shown page, or every page
	// as one book whose proposed name ends in szAllSuffix; ID_OPEN_OUTPUT
	// opens the book saved last.
	void SavePages(UINT nCmd, LPCTSTR szAllSuffix);
	// The project's path cut at its first '.' followed by szSuffix.
	CString SaveNameWith(LPCTSTR szSuffix) const;

	// A text of the bar: a label made in code, hidden until shown.
	static void CreateLabel(CStatic& s, CWnd* pParent, UINT nID, const CRect& r);
	// The name part of a path.
	static CString FileNamePart(const CString& s);

	CFont m_Font;
	CMenu m_Menu;
	BOOL m_bRunning = FALSE;
};
