#pragma once
// The grid control: a table of text cells with fixed heading rows and
// columns, merged cells, cell kinds (edit, list, file, check, progress,
// picture, popup, button), per-cell state, colours and text formats, and
// in-place editing.  The cells live in the control object (they may be
// filled before the window exists, or by a worker under SetRunningThread);
// the window paints them.
//
// Notifications reach the parent (or, with SetSendMessageToParentOwner, the
// parent's owner) as WM_NOTIFY with an NM_GRIDVIEW, by these gestures:
//   1075 / 1125  before / after a column is inserted from the right-click menu
//   1078 / 1127  before / after a column is deleted from the right-click menu
//   1128         a click on a cell or a column heading (row, column clicked)
//   1129         the focus cell moved to another row
//   -101         the focus cell moved (any move by the person)
//   1130         an edit ended with a changed text (old text: GetLastChangeData)
//   1132         cells dragged and dropped changed cells
//   1144         a double click on a list cell
//   1154         a button cell was pressed

#include <Tabwerk/MsgDlg.h>

#include <mfcwnd/DC.h>
#include <mfcwnd/Dialog.h>

#include <mfc/Afx.h>

#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

class CDataExchange;
class CXvMatrixStr;
class CImageList;

// A cell's text format is a set of DrawText flags (DC.h), and the grid's own:
enum : UINT
{
	// a heading of several lines.
	DT_GRID_MULTILINE_HEADING = 0x1000000
};

// Item states.
enum : UINT
{
	GVIS_FOCUSED = 0x01,
	GVIS_SELECTED = 0x02,
	GVIS_DROPHILITED = 0x04,
	GVIS_READONLY = 0x08,
	GVIS_FIXED = 0x10,
	GVIS_MODIFIED = 0x20 // editable
};

// GV_ITEM masks.
enum : UINT
{
	GVIF_TEXT = 0x01,
	GVIF_IMAGE = 0x02,
	GVIF_PARAM = 0x04,
	GVIF_STATE = 0x08,
	GVIF_BKCLR = 0x10,
	GVIF_FGCLR = 0x20,
	GVIF_FORMAT = 0x40
};

// Cell kinds.
enum : int
{
	GVET_EDIT = 0,
	GVET_LIST = 1,
	GVET_NOEDIT = 3,
	GVET_FILE = 7,
	GVET_CHECK = 9,
	GVET_PROGRESS = 11,
	GVET_PICTURE = 12,
	GVET_USERDIALOG = 14,
	GVET_USERDIALOG_ALIAS = 15, // the same kind under another number
	GVET_BUTTON = 16
};

// SetCellFixType kinds.
enum : int
{
	GVFT_NONE = 0,
	GVFT_SUBHEADER = 1, // a fixed sub-header look
	GVFT_LABEL = 2,     // a label cell drawn like a fixed cell
	GVFT_READONLY = 3   // a fixed look, read-only
};

const COLORREF CLR_DEFAULT = 0xFF000000;

class CCellID
{
public:
	CCellID(int nRow = -1, int nCol = -1) : row(nRow), col(nCol) {}
	BOOL IsValid() const { return row >= 0 && col >= 0; }
	bool operator==(const CCellID& o) const { return row == o.row && col == o.col; }
	bool operator!=(const CCellID& o) const { return !(*this == o); }
	int row;
	int col;
};

class CCellRange
{
public:
	CCellRange(int nMinRow = -1, int nMinCol = -1, int nMaxRow = -1, int nMaxCol = -1)
	    : m_nMinRow(nMinRow), m_nMinCol(nMinCol), m_nMaxRow(nMaxRow), m_nMaxCol(nMaxCol) {}
	BOOL IsValid() const { return m_nMinRow >= 0 && m_nMinCol >= 0 && m_nMaxRow >= m_nMinRow && m_nMaxCol >= m_nMinCol; }
	BOOL InRange(int row, int col) const { return row >= m_nMinRow && row <= m_nMaxRow && col >= m_nMinCol && col <= m_nMaxCol; }
	int GetMinRow() const { return m_nMinRow; }
	int GetMinCol() const { return m_nMinCol; }
	int GetMaxRow() const { return m_nMaxRow; }
	int GetMaxCol() const { return m_nMaxCol; }
	int m_nMinRow, m_nMinCol, m_nMaxRow, m_nMaxCol;
};

struct GV_ITEM
{
	UINT mask = 0;
	int row = 0;
	int col = 0;
	UINT nState = 0;
	UINT nFormat = 0;
	CString szText;
	CString strText; // the same text under the other name callers use
	int iImage = -1;
	COLORREF crBkClr = CLR_DEFAULT;
	COLORREF crFgClr = CLR_DEFAULT;
	LPARAM lParam = 0;
};

struct NM_GRIDVIEW
{
	NMHDR hdr;
	int iRow = -1;
	int iColumn = -1;
};

// A popup dialog of a cell: it opens with the cell's text in m_strText and,
// on IDOK, gives the cell the text it left there.
class CUserDialog : public CDialog
{
public:
	explicit CUserDialog(UINT nIDTemplate = 0, CWnd* pParent = nullptr) : CDialog(nIDTemplate, pParent) {}
	CString m_strText;
	virtual void SetText(const CString& s) { m_strText = s; }
	virtual CString GetText() const { return m_strText; }
};

class CGridCell;
class CGridWidget;

// A grid is what the workbook's grid-saving dialog reads (CMsgDlg::
// AddGridCtrl): every row and column, hidden ones included, as texts.
class CGridCtrl : public CWnd, public CXLGridSource
{
public:
	CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
	~CGridCtrl() override;

	// A grid made in code (a report page) at a pixel rectangle of the parent.
	BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP);

	// ---- shape -------------------------------------------------------------------
	BOOL SetRowCount(int nRows = 10, int nFlag = 1);
	BOOL SetColumnCount(int nCols = 10, int nFlag = 1);
	BOOL SetRows(int nRows, int nFlag = 1) { return SetRowCount(nRows, nFlag); }
	BOOL SetCols(int nCols, int nFlag = 1) { return SetColumnCount(nCols, nFlag); }
	BOOL SetFixedRowCount(int nFixedRows = 1);
	BOOL SetFixedColumnCount(int nFixedCols = 1);
	void SetFiexedRows(int n) { SetFixedRowCount(n); }
	void SetFixedCols(int n) { SetFixedColumnCount(n); }
	int GetRowCount() const override;
	int GetColumnCount() const override;
	int GetRows() const { return GetRowCount(); }
	int GetCols() const { return GetColumnCount(); }
	int GetFixedRowCount() const { return m_nFixedRows; }
	int GetFixedColumnCount() const { return m_nFixedCols; }
	int GetFixedRows() const { return m_nFixedRows; }
	int GetFixedCols() const { return m_nFixedCols; }

	// Pixels; 0 hides the row or column.
	BOOL SetRowHeight(int nRow, int nHeight);
	BOOL SetColumnWidth(int nCol, int nWidth);
	int GetRowHeight(int nRow) const;
	int GetColumnWidth(int nCol) const;
	void SetRowHeightAll(int nHeight);
	void SetColumnWidthAll(int nWidth);
	void ExpandToFit(BOOL bExpandFixed = TRUE);
	void ExpandColumnsToFit(BOOL bExpandFixed = TRUE);
	void AutoSizeColumns();
	void AutoSizeColumn(int nCol);
	// Widens a column whose cell texts (headers too) do not fit it to its
	// widest text plus the cell margin; a wide enough column keeps its width.
	// A merged cell's text is fitted over its span (its last column widens).
	// Hidden columns stay hidden.  The grid scrolls where the columns grow
	// past its window.
	void FitColumnsToText();

	// Merged cells: columns c1..c2 of a row, rows r1..r2 of a column.
	BOOL SetMergeCol(int nRow, int nCol1, int nCol2, BOOL bMerge = TRUE);
	BOOL SetMergeRow(int nRow1, int nRow2, int nCol, BOOL bMerge = TRUE);
	CCellID GetCellMergeHead(int nRow, int nCol) const;
	CCellID GetCellMergeTail(int nRow, int nCol) const;
	CCellID GetCellMergeHead(const CCellID& cell) const { return GetCellMergeHead(cell.row, cell.col); }
	CCellID GetCellMergeTail(const CCellID& cell) const { return GetCellMergeTail(cell.row, cell.col); }

	BOOL InsertColumn(LPCTSTR strHeading, UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int nColumn = -1);
	int InsertRow(LPCTSTR strHeading, int nRow = -1);
	// bAllRows FALSE: only the cells of nRow shift left, the last becomes empty.
	BOOL DeleteColumn(int nColumn, BOOL bAllRows = TRUE, int nRow = -1);
	BOOL DeleteRow(int nRow);
	BOOL DeleteAllItems();
	// Drops trailing columns whose data cells are all empty.
	void DeleteUnusedColumn();

	// ---- switches ------------------------------------------------------------------
	void SetEditable(BOOL b = TRUE) { m_bEditable = b; }
	BOOL IsEditable() const { return m_bEditable; }
	void SetListMode(BOOL b = TRUE) { m_bListMode = b; }
	BOOL GetListMode() const { return m_bListMode; }
	void SetSingleRowSelection(BOOL b = TRUE) { m_bSingleRowSelection = b; }
	void EnableDragAndDrop(BOOL b = TRUE) { m_bDragAndDrop = b; }
	BOOL GetDragAndDrop() const { return m_bDragAndDrop; }
	void EnableInsertRow(BOOL b = TRUE) { m_bInsertRow = b; }
	void EnableInsertCol(BOOL b = TRUE) { m_bInsertCol = b; }
	BOOL IsInsertCol() const { return m_bInsertCol; }
	void SetInsertThisOnly(BOOL b = TRUE) { m_bInsertThisOnly = b; }
	void SetDeleteThisOnly(BOOL b = TRUE) { m_bDeleteThisOnly = b; }
	void EnableTitleTips(BOOL b = TRUE) { m_bTitleTips = b; }
	void EnableReturnPass(BOOL bPass = TRUE, BOOL bRight = FALSE) { m_bReturnPass = bPass; m_bReturnPassRight = bRight; }
	BOOL IsReturnPass() const { return m_bReturnPass; }
	BOOL IsReturnPassRight() const { return m_bReturnPassRight; }
	void SetDefaultCharacterCount(int n) { m_nDefaultCharCount = n; }
	void SetEdgeDelete(BOOL b = TRUE) { m_bEdgeDelete = b; }
	void SetEdgeInsert(BOOL b = TRUE) { m_bEdgeInsert = b; }
	void SetMaxRowCount(int n) { m_nMaxRows = n; }
	void SetMaxColCount(int n) { m_nMaxCols = n; }
	// A click on a column heading sorts the rows below the fixed ones by that
	// column, ascending first and descending on the next click.
	void SetHeaderSort(BOOL b = TRUE) { m_bHeaderSort = b; }
	BOOL GetHeaderSort() const { return m_bHeaderSort; }
	// The person may drag the edge of a heading to size a row or a column.
	void SetRowResize(BOOL b = TRUE) { m_bRowResize = b; }
	void SetColumnResize(BOOL b = TRUE) { m_bColumnResize = b; }
	BOOL GetRowResize() const { return m_bRowResize; }
	BOOL GetColumnResize() const { return m_bColumnResize; }
	BOOL IsTitleTips() const { return m_bTitleTips; }
	// Sorts the rows below the fixed ones by the texts of a column (numbers
	// by value, numbers before texts); rows move with their cells, heights
	// and links.  FALSE when a merge spans rows there (it cannot move).
	BOOL SortTextItems(int nCol, BOOL bAscending);
	int GetSortColumn() const { return m_nSortColumn; }
	BOOL GetSortAscending() const { return m_bSortAscending; }
	// The text of a cell does not fit its width: a title tip shows it whole.
	BOOL NeedsTitleTip(int nRow, int nCol, int nTextWidth) const;
	void SetGridLines(int nMode = 3);
	int GetGridLines() const { return m_nGridLines; }
	void EnableSelection(BOOL b = TRUE);
	BOOL IsSelectable() const { return m_bSelection; }
	// Editable exactly when g is 0.
	void SetGray(int g) { m_nGray = g; m_bEditable = (g == 0); }
	int GetGray() const { return m_nGray; }
	void SetBkColor(COLORREF c) { m_crBk = c; Invalidate(); }
	void SetFixedBkColor(COLORREF c) { m_crFixedBk = c; Invalidate(); }
	void SetTextBkColor(COLORREF c) { m_crTextBk = c; Invalidate(); }
	void SetTextColor(COLORREF c) { m_crText = c; }
	void SetFixedTextColor(COLORREF c) { m_crFixedText = c; }
	void SetGridColor(COLORREF c) { m_crGrid = c; }
	void SetCompleteColor(COLORREF c) { m_crComplete = c; }
	void SetProcessColor(COLORREF c) { m_crProcess = c; }
	COLORREF GetBkColor() const { return m_crBk; }
	COLORREF GetFixedBkColor() const { return m_crFixedBk; }
	COLORREF GetTextBkColor() const { return m_crTextBk; }
	void SetHandleTabKey(BOOL b = TRUE) { m_bHandleTab = b; }
	void SetDoubleBuffering(BOOL b = TRUE) { m_bDoubleBuffer = b; }
	void EnableMultiDelete(BOOL b = TRUE) { m_bMultiDelete = b; }
	void SetInitFileDlgText(LPCTSTR s) { m_strFileFilter = s; }
	CString GetInitFileDlgText() const { return m_strFileFilter; }
	void SetInsertRowTitle(LPCTSTR s) { m_strInsertRowTitle = s; }
	void SetInsertColTitle(LPCTSTR s) { m_strInsertColTitle = s; }
	void SetEnableContextMenu(BOOL b = TRUE) { m_bContextMenu = b; }
	void SetCheckEmptyCol(BOOL b = TRUE) { m_bCheckEmptyCol = b; }
	void SetShowComboDownImage(BOOL b = TRUE) { m_bComboDownImage = b; }
	void SetAutoCheckAllOnFixCheck(BOOL b = TRUE) { m_bAutoCheckAll = b; }
	void SetTypeAutoCheckAllOnFixCheck(int n) { m_nAutoCheckAllType = n; }
	void SetAlwaysDisplaySelection(BOOL b = TRUE) { m_bAlwaysSelection = b; }
	void SetFitSizeUserImageList(BOOL b = TRUE) { m_bFitImages = b; }
	void SetSendMessageToParentOwner(BOOL b = TRUE) { m_bToParentOwner = b; }
	BOOL GetSendMessageToParentOwner() const { return m_bToParentOwner; }
	void SetUserImageList(CImageList* p) { m_pUserImages = p; }
	CImageList* GetUserImageList() const { return m_pUserImages; }
	void SetFunctionEditCtrl(CWnd* pEdit);
	CWnd* GetFunctionEditCtrl() const { return m_pFunctionEdit; }
	void SetHistoryStart() { m_nHistoryStart = 1; }
	int GetHistoryStart() const { return m_nHistoryStart; }
	// While set, a worker may fill the cells; the window does not paint and
	// repaints once the flag is cleared.
	void SetRunningThread(BOOL b);
	BOOL IsRunningThread() const { return m_bRunningThread; }
	void SetRedraw(BOOL bAllowDraw = TRUE, BOOL bResetScrollBars = FALSE);
	void SetFont(const char* face, int pointSize);

	// ---- cells -----------------------------------------------------------------------
	BOOL SetCellType(int nRow, int nCol, int nType);
	int GetCellType(int nRow, int nCol) const;
	BOOL SetCellFixType(int nRow, int nCol, int nKind);
	int GetCellFixType(int nRow, int nCol) const;
	BOOL SetItemState(int nRow, int nCol, UINT nState);
	UINT GetItemState(int nRow, int nCol) const;
	BOOL SetItemFormat(int nRow, int nCol, UINT nFormat);
	UINT GetItemFormat(int nRow, int nCol) const;
	BOOL SetItemBkColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
	BOOL SetItemFgColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
	COLORREF GetItemBkColour(int nRow, int nCol) const;
	// SetItemBkColour for every cell of a row; FALSE for a row outside the grid.
	BOOL SetRowBkColour(int nRow, COLORREF cr = CLR_DEFAULT);
	COLORREF GetItemFgColour(int nRow, int nCol) const;
	BOOL SetItem(const GV_ITEM* pItem);
	BOOL GetItem(GV_ITEM* pItem) const;
	// Clears kinds, fix kinds, states, colours, merges and formats of every
	// cell; bAll also clears links, check states and parameter words.
	void ResetAttrib(BOOL bAll = FALSE);

	// The items of the next list cell to be edited.
	void SetComboString(const CStringArray& arr);
	const CStringArray& GetComboString() const { return m_arrCombo; }
	// A cell's own list: "a!b!c", its entry linked by position.
	BOOL SetCellComboList(int nRow, int nCol, LPCTSTR lpszList);
	BOOL SetCheck(int nRow, int nCol, BOOL bCheck, int a = -1, int b = -1);
	BOOL IsCheck(int nRow, int nCol) const;
	BOOL SetProcess(int nRow, int nCol, long nValue, long nLimit);
	BOOL SetUserComboDialog(int nRow, int nCol, CUserDialog* pDlg);
	CUserDialog* GetUserComboDialog(int nRow, int nCol) const;
	// Radio cells: one of the cells r1..r2 x c1..c2 is checked at a time.
	BOOL SetRadioAndRange(int nRow, int nCol, int nRow1, int nCol1, int nRow2, int nCol2);
	BOOL SetCellWParam(int nRow, int nCol, WPARAM w);
	WPARAM GetCellWParam(int nRow, int nCol) const;
	BOOL SetUserImage(int nRow, int nCol, WPARAM nImage) { return SetCellWParam(nRow, nCol, nImage); }
	WPARAM GetUserImage(int nRow, int nCol) const { return GetCellWParam(nRow, nCol); }
	BOOL SetCellLParam(int nRow, int nCol, LPARAM l);
	LPARAM GetCellLParam(int nRow, int nCol) const;
	// A bitmap resource shown in the cell (in the whole merged cell).
	BOOL SetCellBitmap(int nRow, int nCol, UINT nIDBitmap);

	// ---- text --------------------------------------------------------------------------
	BOOL SetTextMatrix(int nRow, int nCol, LPCTSTR lpszText, int nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE, BOOL bRedraw = TRUE);
	BOOL SetTextMatrix(int nRow, int nCol, LPCTSTR lpszFormat, double dValue, int nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE, BOOL bRedraw = TRUE);
	BOOL SetTextMatrixFormat(int nRow, int nCol, LPCTSTR lpszFormat, ...);
	BOOL SetTextMatrixEx(int nRow, int nCol, LPCTSTR lpszText);
	BOOL SetTextMatrixEx(int nRow, int nCol, LPCTSTR lpszText, BOOL bReadOnly);
	BOOL SetItemText(int nRow, int nCol, LPCTSTR lpszText);
	CString GetTextMatrix(int nRow, int nCol) const;
	CString GetItemText(int nRow, int nCol) const override { return GetTextMatrix(nRow, nCol); }
	// Every text of a row (empty ones for a row outside the grid), read
	// under one lock.
	void GetRowTexts(int nRow, std::vector<CString>& texts) const override;
	double GetTextMatrixDouble(int nRow, int nCol) const;
	long GetTextMatrixLong(int nRow, int nCol) const;
	int GetTextMatrixInt(int nRow, int nCol) const;
	// The cell shows and edits a program value.
	BOOL SetTextMatrixLink(int nRow, int nCol, BYTE* p);
	BOOL SetTextMatrixLink(int nRow, int nCol, int* p);
	BOOL SetTextMatrixLink(int nRow, int nCol, long* p);
	BOOL SetTextMatrixLink(int nRow, int nCol, double* p, LPCTSTR lpszFormat = "%g");
	BOOL SetTextMatrixLink(int nRow, int nCol, CString* p);
	// Every cell, hidden rows and columns included.
	void GetMatrix(CXvMatrixStr& m) const;
	void SetMatrix(const CXvMatrixStr& m);

	// ---- focus and selection ------------------------------------------------------------
	CCellID GetFocusCell() const { return m_focus; }
	void SetFocusCell(int nRow, int nCol, BOOL bSelect = TRUE);
	void SetFocusCell(const CCellID& cell) { SetFocusCell(cell.row, cell.col); }
	void EnsureVisible(int nRow, int nCol);
	void EnsureVisible(const CCellID& cell) { EnsureVisible(cell.row, cell.col); }
	void ResetSelection();
	void ResetSelectedRange();
	CCellRange GetSelectedCellRange() const { return m_selection; }
	void SetSelectedRange(int r1, int c1, int r2, int c2);
	CString GetLastChangeData() const { return m_strLastChange; }
	// The first column that is not fixed and not hidden.
	int GetValidCol() const;
	// The number of cells of row nRow that hold a text, counted from column
	// nFrom up to the first empty cell (the title column counts with nFrom 0).
	int GetValidCol(int nRow, int nFrom) const;

	// ---- person's gestures (the window calls these; tests may too) -----------------------
	// Starts editing the cell (F2, double click, a typed character).
	BOOL EditCell(int nRow, int nCol, const CString& initial = CString(), bool bReplace = false);
	// Ends the edit in progress: bCommit FALSE drops the typed text.
	void EndEdit(BOOL bCommit = TRUE);
	BOOL IsEditing() const;
	HWND GetInPlaceEditor() const;
	// A click at a cell (focus, selection, notifications, cell kinds).
	void ClickCell(int nRow, int nCol);
	void DoubleClickCell(int nRow, int nCol);
	// The button of a file cell: an open-file dialog with the filter of
	// SetInitFileDlgText, starting from the cell's path; the chosen path goes
	// into the cell (notified as a data change).  FALSE when the cell is no
	// editable file cell or the dialog was cancelled.
	BOOL BrowseFileCell(int nRow, int nCol);
	// The right-click menu's column commands.
	void InsertColumnByMenu(int nCol, BOOL bAllRows);
	void DeleteColumnByMenu(int nCol, BOOL bAllRows);
	// Drops the cells of the range with their top-left at (row, col).
	BOOL DropCells(const CCellRange& from, int nRow, int nCol);
	// Moves the focus cell by rows and columns as the arrow keys do.
	void MoveFocus(int dRow, int dCol);

	// Nonzero when the message is for this grid or its editor; the owner
	// then hands it to PreTranslateMessage.
	BOOL TranslateMsg(MSG* pMsg);
	BOOL PreTranslateMessage(MSG* pMsg) override;

	BOOL Print(BOOL bShowDialog = TRUE);
	void PrintPreview();

	// Whether the cell takes edits (grid editable, cell not read-only or fixed).
	BOOL IsCellEditable(int nRow, int nCol) const;
	BOOL IsCellFixed(int nRow, int nCol) const;

	// Whether InputXvGridTitle laid the titles along row 0 (SetGridData).
	BOOL m_bTitleAcross = TRUE;

protected:
	void PreSubclassWindow() override;
	LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
	// A cell that exists: 0 <= row < rows, 0 <= col < cols, the row has storage.
	CGridCell* GetCell(int nRow, int nCol) const;
	// GetCell for a caller that holds the lock.
	CGridCell* CellAt(int nRow, int nCol) const;
	// One field of a cell written under the lock, the grid then repainted;
	// FALSE outside the grid.
	template <class T>
	BOOL SetCellField(int nRow, int nCol, T CGridCell::*pField, std::type_identity_t<T> value);
	// One field of a cell read under the lock; the fallback outside the grid.
	template <class T>
	T CellField(int nRow, int nCol, T CGridCell::*pField, std::type_identity_t<T> fallback) const;
	BOOL SetCell(int nRow, int nCol, CGridCell* pCell);
	int SetMouseMode(int nMode)
	{
		const int old = m_nMouseMode;
		m_nMouseMode = nMode;
		return old;
	}

	friend class CGridWidget;
	friend class CGridPainterAccess;
	void SendNotify(int nCode, int nRow, int nCol);
	void WriteLinked(int nRow, int nCol);
	void ReadLinked(int nRow, int nCol);
	void SetCellTextInternal(int nRow, int nCol, const CString& s);
	void Resize(int nRows, int nCols);
	// Merges (or unmerges) the cells from (nRow1, nCol1) to (nRow2, nCol2)
	// along one row (bAlongRow) or down one column under the first cell.
	BOOL SetMergeLine(int nRow1, int nCol1, int nRow2, int nCol2, bool bAlongRow, BOOL bMerge);
	CGridWidget* Widget() const;
	void Refresh();

	mutable std::recursive_mutex m_mutex;
	// The cells, row by row, each row one block of cells.  A cell's address
	// holds while the grid keeps its columns; callers hold the lock while
	// they use it.
	std::vector<std::vector<CGridCell>> m_cells;
	// Every merge lies inside the grid (no head and no span reaches past its
	// last row or column), so that a grid that only grows has no merges to
	// cut back.  Whatever moves cells or sets a cell from outside clears it;
	// the cut-back sets it again.
	bool m_bMergesInside = true;
	std::vector<int> m_rowHeights;
	std::vector<int> m_colWidths;
	int m_nFixedRows = 0;
	int m_nFixedCols = 0;
	int m_nDefaultRowHeight = 20;
	int m_nDefaultColWidth = 64;
	CCellID m_focus;
	CCellRange m_selection;
	CString m_strLastChange;
	CStringArray m_arrCombo;
	CString m_strFileFilter, m_strInsertRowTitle, m_strInsertColTitle;
	CWnd* m_pFunctionEdit = nullptr;
	CImageList* m_pUserImages = nullptr;
	BOOL m_bEditable = TRUE, m_bListMode = FALSE, m_bSingleRowSelection = FALSE, m_bDragAndDrop = FALSE;
	BOOL m_bInsertRow = FALSE, m_bInsertCol = FALSE, m_bInsertThisOnly = FALSE, m_bDeleteThisOnly = FALSE;
	BOOL m_bTitleTips = FALSE, m_bReturnPass = FALSE, m_bReturnPassRight = FALSE, m_bEdgeDelete = FALSE;
	BOOL m_bEdgeInsert = FALSE, m_bHeaderSort = FALSE, m_bRowResize = TRUE, m_bColumnResize = TRUE;
	BOOL m_bSelection = TRUE, m_bHandleTab = TRUE, m_bDoubleBuffer = TRUE, m_bMultiDelete = FALSE;
	BOOL m_bContextMenu = TRUE, m_bCheckEmptyCol = FALSE, m_bComboDownImage = TRUE, m_bAutoCheckAll = FALSE;
	BOOL m_bAlwaysSelection = FALSE, m_bFitImages = FALSE, m_bToParentOwner = FALSE, m_bRunningThread = FALSE;
	int m_nAutoCheckAllType = 0, m_nDefaultCharCount = 0, m_nMaxRows = 0, m_nMaxCols = 0, m_nGridLines = 3;
	int m_nGray = 0, m_nHistoryStart = 0, m_nMouseMode = 0;
	int m_nSortColumn = -1;
	BOOL m_bSortAscending = TRUE;
	COLORREF m_crBk, m_crFixedBk, m_crTextBk, m_crText, m_crFixedText, m_crGrid, m_crComplete, m_crProcess;
	CString m_strFontFace = "굴림";
	int m_nFontPoint = 9;
};

// Binds the grid object to the template control of that id.
void DDX_GridControl(CDataExchange* pDX, int nIDC, CGridCtrl& rControl);

// Heading records laid along row 0 (bAcross 1) or down column 0 (bAcross 0).
struct XVGRIDTITLE
{
	CString szTitle;  // up to 160 code-page-949 bytes in the stored form
	CString szFormat; // value format, up to 20 bytes
	int nWidth = 0;   // pixels
	int nAttrib1 = 0;
	int nAttrib2 = 0;
};
void InputXvGridTitle(CGridCtrl* pGrid, const XVGRIDTITLE* pTitles, int nCount, int nFlag, BOOL bAcross);
void SetGridData(CGridCtrl* pGrid, const XVGRIDTITLE* pTitles, int nRow, int nCol, LPCTSTR lpszText);
void SetGridData(CGridCtrl* pGrid, const XVGRIDTITLE* pTitles, int nRow, int nCol, double dValue);
