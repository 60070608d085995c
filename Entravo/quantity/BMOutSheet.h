#pragma once
// The steel quantity sheet (강재집계표): a modeless property sheet with one
// grid page per table kind and a bar below the tabs with the create, save
// and print menu buttons, close, progress, status and three summary texts.
// The rows come from the steel quantity creator of the data manager, which
// the sheet runs on its worker and whose posts it shows.

#include <XvControlBar/XvControls.h>

#include <mfcwnd/Controls.h>
#include <mfcwnd/Gdi.h>
#include <mfcwnd/Menu.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/PropertySheet.h>

#include <array>

class CDataManage;
class CBMCreator;
class CBMOutSangPage;

class CBMOutSheet : public CPropertySheet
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
		IDC_WEIGHT = 14001,
		IDC_AREA = 14002,
		// Menu 102's commands.
		ID_MAKE_AUTO = 32771,
		ID_MAKE_IMPORT = 32773,
		ID_SAVE_CURRENT = 32775,
		ID_SAVE_ALL = 32779,
		ID_OPEN_OUTPUT = 30074,
		ID_PRINT_PREVIEW = 32777,
		ID_PRINT = 32778,
		// Posts of the creator (its wParam 0 position, 1 text, 4 end).
		kMsgProgress = WM_APP + 2200,
		// Posts of the pages' fills: wParam 0 starts the bar (lParam = the
		// record count), 1 moves it (lParam = the position), 2 ends it.
		kMsgPageFill = WM_APP + 2211,
		kMsgFitPages = WM_APP + 2214,
	};
	static constexpr int kKinds = 30;

	CBMOutSheet();
	~CBMOutSheet() override;

	CDataManage* m_pDataManage = nullptr;

	BOOL Create(CWnd* pParentWnd, long nTableFlag, long nShowMark, long nDimType);
	BOOL DestroyWindow() override;

	long m_nTableFlag = 0;
	long m_nShowMark = 0;
	long m_DimType = 0;
	CString m_strXLFile;

	CBMCreator* GetCreator() const;
	// The page object of a kind bit (every kind has one).
	CBMOutSangPage* GetKindPage(long nKind) const;
	// Whether a creator run is under way (the bar's running look).
	BOOL IsRunning() const { return m_bRunning; }

	// The commands of the menu buttons, as picked from their pop-ups.
	void OnMakeCommand(UINT nCmd);
	void OnSaveCommand(UINT nCmd);
	void OnPrintCommand(UINT nCmd);
	void OnButtonClose();

	// Saves the given pages' grids (all with more than the title row) as one
	// book: the detail grid with its weight formulas entered as formulas.
	BOOL SaveGrids(const CString& szPath, const std::vector<CBMOutSangPage*>& pages);
	// The default name of the saves: the project's path cut at its first
	// '.' followed by "_강재".
	CString DefaultSaveName() const;
	// The path the saved book has on disk (".xls" is written as ".xlsx").
	static CString SavedBookPath(const CString& szPath);

	CStatic m_stcRecord, m_stcWeight, m_stcArea;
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
	void CreateBar();
	void WaitForPage(CBMOutSangPage* pPage);

	CFont m_Font;
	CMenu m_Menu;
	std::array<CBMOutSangPage*, kKinds> m_pages{};
	BOOL m_bRunning = FALSE;
};
