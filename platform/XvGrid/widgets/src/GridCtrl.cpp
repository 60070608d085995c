/*
 * Holds the grid's cells, sizes, focus and selection and carries out editing, merging, sorting and
 * printing on them, while a CGridWidget shows them and hosts the in-place editor. The cells stand
 * in m_cells row by row, and m_rowHeights and m_colWidths run parallel to them, so inserting or
 * deleting has to change both. An edit goes from a gesture to EditCell and on to EndEdit, which
 * stores the text, passes it through ReadLinked to the linked program value and only then notifies
 * the owner, so a handler finds text and value in agreement. The mutex is recursive because
 * methods that hold it call others that lock it again.
 */
#include <XvGrid/GridCtrl.h>

#include "GridCell.h"
#include "GridWidget.h"

#include <XvGrid/XvMatrixStr.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/QtText.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
// Registers the template control class of the grid once.
struct CGridClassRegistrar
{
	CGridClassRegistrar()
	{
		// The factory makes a bare widget with no grid behind it. PreSubclassWindow ties the two
		// together once a CGridCtrl takes over the window.
		AfxRegisterControlClass("MFCGridCtrl", [](QWidget* parent, const CDlgItemTemplate&) -> QWidget* {
			return new CGridWidget(parent);
		});
	}
} g_registrar;

CStringArray SplitList(const CString& list)
{
	// Empty parts are kept, so "a!!c" gives three entries. This matters because WriteLinked and
	// ReadLinked use an entry's position as the program value. An empty list would give one empty
	// entry, which is why callers test for it first.
	CStringArray out;
	const QStringList parts = QStr(list).split('!');
	for (const QString& p : parts)
		out.Add(CStr(p));
	return out;
}
} // namespace

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
{
	m_crBk = GetSysColor(COLOR_BTNFACE);
	m_crFixedBk = GetSysColor(COLOR_BTNFACE);
	m_crTextBk = RGB(255, 255, 255);
	m_crText = RGB(0, 0, 0);
	m_crFixedText = RGB(0, 0, 0);
	m_crGrid = RGB(192, 192, 192);
	m_crComplete = RGB(0, 0, 255);
	m_crProcess = RGB(255, 0, 0);
	Resize(nRows, nCols);
	m_nFixedRows = std::clamp(nFixedRows, 0, nRows);
	m_nFixedCols = std::clamp(nFixedCols, 0, nCols);
}

CGridCtrl::~CGridCtrl()
{
	// Cuts the widget's pointer back to this object, so that a widget that outlives it does not
	// paint or report through a destroyed grid.
	if (CGridWidget* w = Widget())
		w->SetGrid(nullptr);
}

// Gives null without a window and also for a window of another class, so callers have to test the
// result.
CGridWidget* CGridCtrl::Widget() const { return dynamic_cast<CGridWidget*>(m_hWnd); }

void CGridCtrl::PreSubclassWindow()
{
	if (CGridWidget* w = Widget())
		w->SetGrid(this);
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
	// A grid has one window at a time, and the parent must already have its own, since the new
	// widget is made as its child.
	if (m_hWnd != nullptr || pParentWnd == nullptr || pParentWnd->GetSafeHwnd() == nullptr)
		return FALSE;
	auto* w = new CGridWidget(pParentWnd->GetSafeHwnd());
	// A RECT holds edges but Qt wants a size: left 10, top 10, right 110, bottom 60 becomes a
	// widget of 100 by 50.
	w->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
	w->setProperty("dlgCtrlId", static_cast<int>(nID));
	m_dwStyle = dwStyle;
	AttachOwned(w);
	w->setVisible((dwStyle & WS_VISIBLE) != 0);
	return TRUE;
}

namespace
{
// The cells are painted by the window's viewport, which a repaint of the
// window itself leaves as it was.
void RepaintGridCells(CGridCtrl& grid, CGridWidget* pWidget)
{
	if (pWidget != nullptr)
		pWidget->viewport()->update();
	grid.Invalidate();
}
} // namespace

void CGridCtrl::Refresh()
{
	// While m_bRunningThread is set, cells can be filled without any call into the window.
	// SetRunningThread(FALSE) repaints once afterwards to show what was held back here.
	if (m_hWnd != nullptr && !m_bRunningThread)
		RepaintGridCells(*this, Widget());
}



// ---- cells ------------------------------------------------------------------------

CGridCell* CGridCtrl::GetCell(int nRow, int nCol) const
{
	// The lock ends with this call but the pointer goes on pointing into m_cells. Resizing,
	// inserting, deleting or sorting can move or destroy the cell, so fetch it again after such a
	// step, or hold m_mutex around the whole use.
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	return CellAt(nRow, nCol);
}

CGridCell* CGridCtrl::CellAt(int nRow, int nCol) const
{
	// Takes no lock itself, so the caller should hold m_mutex. A column must lie within both
	// m_colWidths and the row's own cells; any position outside gives null, which the cell members
	// turn into their FALSE or fallback result.
	if (nRow < 0 || nCol < 0 || nRow >= static_cast<int>(m_cells.size()))
		return nullptr;
	const auto& row = m_cells[nRow];
	if (nCol >= static_cast<int>(m_colWidths.size()) || nCol >= static_cast<int>(row.size()))
		return nullptr;
	return const_cast<CGridCell*>(&row[nCol]);
}

BOOL CGridCtrl::SetCell(int nRow, int nCol, CGridCell* pCell)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	// On success the grid takes over pCell: its contents are moved into the grid and the object is
	// deleted, so it must come from new and must not be used again. On FALSE it still belongs to
	// the caller.
	if (GetCell(nRow, nCol) == nullptr || pCell == nullptr)
		return FALSE;
	m_cells[nRow][nCol] = std::move(*pCell);
	delete pCell;
	// The new cell may bring any merge head or extent with it, so the next Resize has to check the
	// merges again.
	m_bMergesInside = false;
	return TRUE;
}

void CGridCtrl::Resize(int nRows, int nCols)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	nRows = std::max(0, nRows);
	nCols = std::max(0, nCols);
	// Merges inside the grid stay inside a grid that grows.
	const bool bGrows = nRows >= static_cast<int>(m_cells.size()) && nCols >= static_cast<int>(m_colWidths.size());
	// m_bMergesInside says that no merge is known to reach past the edges. When it holds and
	// neither dimension shrinks, the walk over all cells can be left out, which keeps growing a
	// large grid row by row cheap.
	const bool bCutBack = !(bGrows && m_bMergesInside);
	m_cells.resize(nRows);
	for (auto& row : m_cells)
		row.resize(nCols);
	m_rowHeights.resize(nRows, m_nDefaultRowHeight);
	m_colWidths.resize(nCols, m_nDefaultColWidth);
	m_nFixedRows = std::min(m_nFixedRows, nRows);
	m_nFixedCols = std::min(m_nFixedCols, nCols);
	// Merges that reach past the new edge are cut back.
	if (bCutBack)
	{
		for (int r = 0; r < nRows; ++r)
			for (int c = 0; c < nCols; ++c)
			{
				// A covered cell whose head was cut off stands alone again, and a head's extent
				// ends at the new edge. With the grid cut to 4 columns, a head in column 2 that
				// spanned 4 columns now spans min(4, 4 - 2) = 2.
				CGridCell& cell = m_cells[r][c];
				if (cell.headRow >= nRows || cell.headCol >= nCols)
					cell.headRow = cell.headCol = -1;
				cell.spanRows = std::min(cell.spanRows, nRows - r);
				cell.spanCols = std::min(cell.spanCols, nCols - c);
			}
		m_bMergesInside = true;
	}
	// A focus or selection that no longer fits is dropped, not moved to the nearest cell, so later
	// code never addresses a row or column that is gone.
	if (m_focus.row >= nRows || m_focus.col >= nCols)
		m_focus = CCellID();
	if (m_selection.m_nMaxRow >= nRows || m_selection.m_nMaxCol >= nCols)
		m_selection = CCellRange();
}

BOOL CGridCtrl::SetRowCount(int nRows, int nFlag)
{
	(void)nFlag;
	if (nRows < 0)
		return FALSE;
	// The open editor may stand on a row that is about to vanish, so it is closed first and its
	// text thrown away.
	if (m_hWnd != nullptr)
		EndEdit(FALSE);
	Resize(nRows, GetColumnCount());
	Refresh();
	return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int nCols, int nFlag)
{
	(void)nFlag;
	if (nCols < 0)
		return FALSE;
	// As for rows, the editor is closed without committing before its column can disappear.
	if (m_hWnd != nullptr)
		EndEdit(FALSE);
	Resize(GetRowCount(), nCols);
	Refresh();
	return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int n)
{
	if (n < 0)
		return FALSE;
	// The grid grows to hold the heading rows: asking for 3 fixed rows in a grid of 2 gives it 3
	// rows. A smaller number never removes rows.
	if (n > GetRowCount())
		SetRowCount(n);
	m_nFixedRows = n;
	Refresh();
	return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int n)
{
	if (n < 0)
		return FALSE;
	if (n > GetColumnCount())
		SetColumnCount(n);
	m_nFixedCols = n;
	Refresh();
	return TRUE;
}

int CGridCtrl::GetRowCount() const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	return static_cast<int>(m_cells.size());
}

int CGridCtrl::GetColumnCount() const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	return static_cast<int>(m_colWidths.size());
}

BOOL CGridCtrl::SetRowHeight(int nRow, int nHeight)
{
	// Height 0 is allowed and hides the row: MoveFocus steps over it and ExpandToFit leaves it at
	// 0. Columns of width 0 are treated the same way.
	if (nRow < 0 || nRow >= GetRowCount() || nHeight < 0)
		return FALSE;
	m_rowHeights[nRow] = nHeight;
	Refresh();
	return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int nCol, int nWidth)
{
	if (nCol < 0 || nCol >= GetColumnCount() || nWidth < 0)
		return FALSE;
	m_colWidths[nCol] = nWidth;
	Refresh();
	return TRUE;
}

int CGridCtrl::GetRowHeight(int nRow) const { return nRow >= 0 && nRow < GetRowCount() ? m_rowHeights[nRow] : 0; }
int CGridCtrl::GetColumnWidth(int nCol) const { return nCol >= 0 && nCol < GetColumnCount() ? m_colWidths[nCol] : 0; }

void CGridCtrl::SetRowHeightAll(int nHeight)
{
	// The default changes too, so rows added later get the same height. The fill also covers rows
	// of height 0, which brings hidden rows back.
	m_nDefaultRowHeight = nHeight;
	std::fill(m_rowHeights.begin(), m_rowHeights.end(), nHeight);
	Refresh();
}

void CGridCtrl::SetColumnWidthAll(int nWidth)
{
	m_nDefaultColWidth = nWidth;
	std::fill(m_colWidths.begin(), m_colWidths.end(), nWidth);
	Refresh();
}

void CGridCtrl::ExpandColumnsToFit(BOOL bExpandFixed)
{
	if (m_hWnd == nullptr)
		return;
	CGridWidget* w = Widget();
	const int avail = w ? w->viewport()->width() : m_hWnd->width();
	int total = 0, shown = 0;
	const int first = bExpandFixed ? 0 : m_nFixedCols;
	for (int c = 0; c < GetColumnCount(); ++c)
	{
		// The total takes in the fixed columns even when they are not to grow, because they use up
		// room in the window; shown counts just the visible columns that may grow.
		total += m_colWidths[c];
		if (c >= first && m_colWidths[c] > 0)
			++shown;
	}
	// Columns are only ever widened here. When they already fill the window, or none may grow, the
	// widths stay as they are.
	if (shown == 0 || total >= avail)
		return;
	int extra = avail - total;
	for (int c = first; c < GetColumnCount() && shown > 0; ++c)
		if (m_colWidths[c] > 0)
		{
			// Dividing what is left by the columns still to come loses no pixel to rounding. With
			// 10 pixels for 3 columns the shares are 10/3 = 3, 7/2 = 3 and 4/1 = 4.
			const int add = extra / shown--;
			m_colWidths[c] += add;
			extra -= add;
		}
	Refresh();
}

void CGridCtrl::ExpandToFit(BOOL bExpandFixed)
{
	// bExpandFixed governs the columns alone. Below, fixed rows take their share of spare height
	// like the others, and hidden rows stay hidden.
	ExpandColumnsToFit(bExpandFixed);
	if (m_hWnd == nullptr)
		return;
	CGridWidget* w = Widget();
	const int avail = w ? w->viewport()->height() : m_hWnd->height();
	int total = 0, shown = 0;
	for (int r = 0; r < GetRowCount(); ++r)
	{
		total += m_rowHeights[r];
		if (m_rowHeights[r] > 0)
			++shown;
	}
	if (shown == 0 || total >= avail)
		return;
	int extra = avail - total;
	for (int r = 0; r < GetRowCount() && shown > 0; ++r)
		if (m_rowHeights[r] > 0)
		{
			const int add = extra / shown--;
			m_rowHeights[r] += add;
			extra -= add;
		}
	Refresh();
}

void CGridCtrl::AutoSizeColumn(int nCol)
{
	if (nCol < 0 || nCol >= GetColumnCount())
		return;
	// Measures with the face and size kept by SetFont, so the widths fit the text as drawn. A
	// later font change does not adjust them; the sizing has to be called again.
	const QFontMetrics fm(AfxDialogFont(m_strFontFace, m_nFontPoint));
	// The widest line of any cell decides, with 8 pixels added: a line of 40 pixels asks for 48.
	// The column may become narrower than before, but at least 10 wide, so a hidden column shows
	// again.
	int width = 10;
	for (int r = 0; r < GetRowCount(); ++r)
		for (const QString& line : QStr(GetTextMatrix(r, nCol)).split('\n'))
			width = std::max(width, fm.horizontalAdvance(line) + 8);
	m_colWidths[nCol] = width;
	Refresh();
}

void CGridCtrl::FitColumnsToText()
{
	const QFontMetrics fm(AfxDialogFont(m_strFontFace, m_nFontPoint));
	// The width a cell needs: its text 4 pixels in from either edge (the
	// painter draws it 3 in), as one line where the cell is single-line, plus
	// the check box before it or the list arrow after it.  A word-wrapping
	// cell and a picture need no width of their own.
	const auto need = [&](int r, int c)
	{
		const CGridCell* cell = GetCell(r, c);
		if (cell == nullptr || cell->text.IsEmpty() || cell->Rare().bitmap != 0 || cell->type == GVET_PICTURE ||
		    (cell->format & DT_WORDBREAK) != 0)
			return 0;
		QString text = QStr(cell->text);
		// A single-line cell draws its line breaks as blanks, so it is measured as one long line.
		// The multi-line heading flag overrules this and keeps the lines apart.
		if ((cell->format & DT_SINGLELINE) && !(cell->format & DT_GRID_MULTILINE_HEADING))
			text.replace('\n', ' ');
		int n = 0;
		for (const QString& line : text.split('\n'))
			n = std::max(n, line.isEmpty() ? 0 : fm.horizontalAdvance(line) + 8);
		// A list, dialog or file cell that looks like a heading gets no allowance for an arrow; 11
		// pixels are added only for the others.
		const bool looksFixed = r < m_nFixedRows || c < m_nFixedCols || cell->fixType != GVFT_NONE;
		if (cell->type == GVET_CHECK)
			n += 17;
		else if ((cell->type == GVET_LIST || cell->type == GVET_USERDIALOG || cell->type == GVET_FILE) && !looksFixed)
			n += 11;
		return n;
	};
	bool bChanged = false;
	// Single cells first, then merged ones over the columns they span.
	for (int pass = 0; pass < 2; ++pass)
		for (int r = 0; r < GetRowCount(); ++r)
			for (int c = 0; c < GetColumnCount(); ++c)
			{
				const CGridCell* cell = GetCell(r, c);
				// Covered cells are left to their head, and hidden columns are not brought back by
				// their contents.
				if (cell == nullptr || cell->headRow >= 0 || m_colWidths[c] <= 0)
					continue;
				const int last = std::min(GetColumnCount() - 1, c + std::max(1, cell->spanCols) - 1);
				// Pass 0 takes cells that end in their own column, pass 1 those that span several.
				// In this order a merged cell adds only what its columns still lack after the
				// single cells have widened them.
				if ((pass == 0) != (last == c))
					continue;
				int have = 0, lastShown = c;
				for (int k = c; k <= last; ++k)
					if (m_colWidths[k] > 0)
					{
						have += m_colWidths[k];
						lastShown = k;
					}
				const int n = need(r, c);
				if (n > have)
				{
					// The whole shortage goes to the last visible column of the span. A text that
					// needs 130 over two columns of 50 leaves the first at 50 and makes the second
					// 80.
					m_colWidths[lastShown] += n - have;
					bChanged = true;
				}
			}
	if (bChanged)
		Refresh();
}

void CGridCtrl::AutoSizeColumns()
{
	for (int c = 0; c < GetColumnCount(); ++c)
		AutoSizeColumn(c);
}

// ---- merges -----------------------------------------------------------------------

BOOL CGridCtrl::SetMergeCol(int nRow, int nCol1, int nCol2, BOOL bMerge)
{
	// The ends may come in either order; SetMergeLine needs the lower one first, since the first
	// cell becomes the head.
	if (nCol2 < nCol1)
		std::swap(nCol1, nCol2);
	return SetMergeLine(nRow, nCol1, nRow, nCol2, true, bMerge);
}

BOOL CGridCtrl::SetMergeRow(int nRow1, int nRow2, int nCol, BOOL bMerge)
{
	if (nRow2 < nRow1)
		std::swap(nRow1, nRow2);
	return SetMergeLine(nRow1, nCol, nRow2, nCol, false, bMerge);
}

BOOL CGridCtrl::SetMergeLine(int nRow1, int nCol1, int nRow2, int nCol2, bool bAlongRow, BOOL bMerge)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	CGridCell* head = GetCell(nRow1, nCol1);
	// With both ends inside the grid, the cells between them exist as well, so the loop can use
	// its pointers untested and the merge cannot reach past an edge.
	if (head == nullptr || GetCell(nRow2, nCol2) == nullptr)
		return FALSE;
	const int nLast = bAlongRow ? nCol2 - nCol1 : nRow2 - nRow1;
	for (int k = 0; k <= nLast; ++k)
	{
		// The first cell stays its own head and the others name it. Merging columns 2 to 4 of row
		// 1 gives cell (1,2) an extent of 3 columns, while (1,3) and (1,4) point to it. With
		// bMerge FALSE the cells in the range stand alone again.
		CGridCell* cell = bAlongRow ? GetCell(nRow1, nCol1 + k) : GetCell(nRow1 + k, nCol1);
		cell->headRow = bMerge && k != 0 ? nRow1 : -1;
		cell->headCol = bMerge && k != 0 ? nCol1 : -1;
		(bAlongRow ? cell->spanCols : cell->spanRows) = 1;
	}
	(bAlongRow ? head->spanCols : head->spanRows) = bMerge ? nLast + 1 : 1;
	Refresh();
	return TRUE;
}

CCellID CGridCtrl::GetCellMergeHead(int nRow, int nCol) const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	const CGridCell* cell = GetCell(nRow, nCol);
	if (cell == nullptr)
		return CCellID();
	// A cell that is not covered is its own head, so callers can pass any position through here
	// without asking first whether it is merged. A position outside the grid gives a default
	// CCellID.
	if (cell->headRow < 0)
		return CCellID(nRow, nCol);
	return CCellID(cell->headRow, cell->headCol);
}

CCellID CGridCtrl::GetCellMergeTail(int nRow, int nCol) const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	const CCellID head = GetCellMergeHead(nRow, nCol);
	const CGridCell* h = GetCell(head.row, head.col);
	if (h == nullptr)
		return CCellID();
	// The extent counts the head itself, hence the minus 1: a head at (1,2) spanning 3 columns
	// ends at (1,4), and a plain cell is its own tail.
	return CCellID(head.row + h->spanRows - 1, head.col + h->spanCols - 1);
}

// ---- rows and columns -----------------------------------------------------------------

BOOL CGridCtrl::InsertColumn(LPCTSTR strHeading, UINT nFormat, int nColumn)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	const int cols = GetColumnCount();
	// A limit of 0 means no limit. A position outside 0 to the column count is not refused but
	// taken as the end.
	if (m_nMaxCols > 0 && cols >= m_nMaxCols)
		return FALSE;
	if (nColumn < 0 || nColumn > cols)
		nColumn = cols;
	// The heading needs a cell in row 0, so a grid without rows gets one first.
	if (GetRowCount() == 0)
		Resize(1, cols);
	for (auto& row : m_cells)
		row.insert(row.begin() + nColumn, CGridCell());
	m_bMergesInside = false;
	// The width must be in place before the heading is written below, because CellAt refuses a
	// column that m_colWidths does not have yet.
	m_colWidths.insert(m_colWidths.begin() + nColumn, m_nDefaultColWidth);
	CGridCell* top = GetCell(0, nColumn);
	top->text = strHeading ? strHeading : "";
	for (int r = 0; r < GetRowCount(); ++r)
		GetCell(r, nColumn)->format = nFormat;
	Refresh();
	return TRUE;
}

int CGridCtrl::InsertRow(LPCTSTR strHeading, int nRow)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	const int rows = GetRowCount();
	// Unlike InsertColumn, this answers with the row's index, so failure is -1; 0 is a good
	// result.
	if (m_nMaxRows > 0 && rows >= m_nMaxRows)
		return -1;
	if (nRow < 0 || nRow > rows)
		nRow = rows;
	m_cells.insert(m_cells.begin() + nRow, std::vector<CGridCell>(static_cast<size_t>(GetColumnCount())));
	m_bMergesInside = false;
	m_rowHeights.insert(m_rowHeights.begin() + nRow, m_nDefaultRowHeight);
	if (GetColumnCount() > 0)
		GetCell(nRow, 0)->text = strHeading ? strHeading : "";
	Refresh();
	return nRow;
}

BOOL CGridCtrl::DeleteColumn(int nColumn, BOOL bAllRows, int nRow)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	if (nColumn < 0 || nColumn >= GetColumnCount())
		return FALSE;
	if (bAllRows)
	{
		for (auto& row : m_cells)
			row.erase(row.begin() + nColumn);
		m_bMergesInside = false;
		m_colWidths.erase(m_colWidths.begin() + nColumn);
		// The heading area shrinks only when one of its own columns goes. With 2 fixed columns,
		// deleting column 1 leaves 1, while deleting column 2 leaves both.
		if (m_nFixedCols > nColumn)
			--m_nFixedCols;
	}
	else
	{
		if (nRow < 0 || nRow >= GetRowCount())
			return FALSE;
		auto& row = m_cells[nRow];
		// Only this row's cells move left. The empty cell added at the end keeps the row as long
		// as the others, which the rest of the code relies on.
		row.erase(row.begin() + nColumn);
		row.emplace_back();
		m_bMergesInside = false;
	}
	if (m_focus.col >= GetColumnCount())
		m_focus = CCellID();
	Refresh();
	return TRUE;
}

BOOL CGridCtrl::DeleteRow(int nRow)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	if (nRow < 0 || nRow >= GetRowCount())
		return FALSE;
	m_cells.erase(m_cells.begin() + nRow);
	m_bMergesInside = false;
	m_rowHeights.erase(m_rowHeights.begin() + nRow);
	if (m_nFixedRows > nRow)
		--m_nFixedRows;
	if (m_focus.row >= GetRowCount())
		m_focus = CCellID();
	Refresh();
	return TRUE;
}

BOOL CGridCtrl::DeleteAllItems()
{
	// The editor has to go while its cell still exists, so this comes before the cells are
	// cleared.
	EndEdit(FALSE);
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	m_cells.clear();
	// An empty grid holds no merges, so the next Resize may skip its check.
	m_bMergesInside = true;
	m_rowHeights.clear();
	m_colWidths.clear();
	m_nFixedRows = m_nFixedCols = 0;
	m_focus = CCellID();
	m_selection = CCellRange();
	Refresh();
	return TRUE;
}

void CGridCtrl::DeleteUnusedColumn()
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	while (GetColumnCount() > m_nFixedCols)
	{
		const int c = GetColumnCount() - 1;
		bool empty = true;
		// Heading rows are not looked at, so a column with a title but no data counts as empty. A
		// grid without data rows therefore loses all columns beyond the fixed ones. The search
		// runs from the right and stops at the first column with any text.
		for (int r = m_nFixedRows; r < GetRowCount() && empty; ++r)
			empty = GetCell(r, c)->text.IsEmpty();
		if (!empty)
			break;
		DeleteColumn(c);
	}
}

// ---- switches ----------------------------------------------------------------------

void CGridCtrl::SetGridLines(int nMode)
{
	m_nGridLines = nMode;
	if (m_hWnd != nullptr)
		RepaintGridCells(*this, Widget());
}

void CGridCtrl::EnableSelection(BOOL b)
{
	ResetSelectedRange();
	m_bSelection = b;
	ResetSelectedRange();
}

void CGridCtrl::SetFunctionEditCtrl(CWnd* pEdit)
{
	if (pEdit != nullptr)
		pEdit->EnableWindow(FALSE);
	m_pFunctionEdit = pEdit;
}

void CGridCtrl::SetRunningThread(BOOL b)
{
	m_bRunningThread = b;
	if (!b && m_hWnd != nullptr)
		RepaintGridCells(*this, Widget());
}

void CGridCtrl::SetRedraw(BOOL bAllowDraw, BOOL bResetScrollBars)
{
	CWnd::SetRedraw(bAllowDraw);
	if (bResetScrollBars)
		if (CGridWidget* w = Widget())
			w->UpdateScrollBars();
	if (bAllowDraw && m_hWnd != nullptr)
		RepaintGridCells(*this, Widget());
}

void CGridCtrl::SetFont(const char* face, int pointSize)
{
	// A null face or a size of 0 or less falls back to the defaults. The values are kept even
	// without a window, as the sizing methods measure with them.
	m_strFontFace = face ? face : "굴림";
	m_nFontPoint = pointSize > 0 ? pointSize : 9;
	if (m_hWnd != nullptr)
		m_hWnd->setFont(AfxDialogFont(m_strFontFace, m_nFontPoint));
}

// ---- cell members -------------------------------------------------------------------

#define CELL_OR(ret)                                 \
	std::lock_guard<std::recursive_mutex> lock(m_mutex); \
	CGridCell* cell = CellAt(nRow, nCol);                \
	if (cell == nullptr)                                 \
		return ret;

// One body serves the plain cell fields; the member pointer says which. type_identity_t keeps the
// value out of template deduction, so T comes from the field alone and GetItemState can pass a
// plain 0 for a UINT. Deduced from both, the two types would clash and the call would not compile.
template <class T>
BOOL CGridCtrl::SetCellField(int nRow, int nCol, T CGridCell::*pField, std::type_identity_t<T> value)
{
	CELL_OR(FALSE)
	cell->*pField = value;
	Refresh();
	return TRUE;
}
template <class T>
T CGridCtrl::CellField(int nRow, int nCol, T CGridCell::*pField, std::type_identity_t<T> fallback) const
{
	CELL_OR(fallback)
	return cell->*pField;
}

BOOL CGridCtrl::SetCellType(int nRow, int nCol, int nType)
{
	// The alias is stored as GVET_USERDIALOG, so that later tests of the type have one value to
	// compare with.
	return SetCellField(nRow, nCol, &CGridCell::type, nType == GVET_USERDIALOG_ALIAS ? GVET_USERDIALOG : nType);
}
int CGridCtrl::GetCellType(int nRow, int nCol) const { return CellField(nRow, nCol, &CGridCell::type, -1); }
BOOL CGridCtrl::SetCellFixType(int nRow, int nCol, int nKind)
{
	return SetCellField(nRow, nCol, &CGridCell::fixType, nKind);
}
int CGridCtrl::GetCellFixType(int nRow, int nCol) const { return CellField(nRow, nCol, &CGridCell::fixType, 0); }
BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT nState)
{
	return SetCellField(nRow, nCol, &CGridCell::state, nState);
}
UINT CGridCtrl::GetItemState(int nRow, int nCol) const { return CellField(nRow, nCol, &CGridCell::state, 0); }
BOOL CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat)
{
	return SetCellField(nRow, nCol, &CGridCell::format, nFormat);
}
UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const { return CellField(nRow, nCol, &CGridCell::format, 0); }
BOOL CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF cr) { return SetCellField(nRow, nCol, &CGridCell::bk, cr); }
BOOL CGridCtrl::SetRowBkColour(int nRow, COLORREF cr)
{
	// One lock and one repaint serve the whole row; going through SetItemBkColour would repaint
	// once for each column.
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	if (nRow < 0 || nRow >= GetRowCount())
		return FALSE;
	const int nCols = GetColumnCount();
	for (int c = 0; c < nCols; ++c)
		if (CGridCell* cell = CellAt(nRow, c))
			cell->bk = cr;
	Refresh();
	return TRUE;
}
BOOL CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF cr) { return SetCellField(nRow, nCol, &CGridCell::fg, cr); }
COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
	return CellField(nRow, nCol, &CGridCell::bk, CLR_DEFAULT);
}
COLORREF CGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
	return CellField(nRow, nCol, &CGridCell::fg, CLR_DEFAULT);
}
BOOL CGridCtrl::SetCellComboList(int nRow, int nCol, LPCTSTR lpszList)
{
	// An empty list is allowed and makes EditCell offer the entries shared through SetComboString
	// instead. The type changes along with it, so no separate SetCellType is needed.
	CELL_OR(FALSE)
	cell->More().comboList = lpszList ? lpszList : "";
	cell->type = GVET_LIST;
	return TRUE;
}
BOOL CGridCtrl::SetCheck(int nRow, int nCol, BOOL bCheck, int a, int b)
{
	CELL_OR(FALSE)
	cell->check = bCheck ? TRUE : FALSE;
	cell->More().checkA = a;
	cell->More().checkB = b;
	Refresh();
	return TRUE;
}
BOOL CGridCtrl::IsCheck(int nRow, int nCol) const
{
	CELL_OR(FALSE)
	return cell->check;
}
BOOL CGridCtrl::SetProcess(int nRow, int nCol, long nValue, long nLimit)
{
	CELL_OR(FALSE)
	cell->type = GVET_PROGRESS;
	// The value and its limit share storage with SetCellWParam and SetCellLParam, so using those
	// on a progress cell changes its bar.
	cell->More().wParam = static_cast<WPARAM>(nValue);
	cell->More().lParam = static_cast<LPARAM>(nLimit);
	Refresh();
	return TRUE;
}
BOOL CGridCtrl::SetUserComboDialog(int nRow, int nCol, CUserDialog* pDlg)
{
	CELL_OR(FALSE)
	cell->More().pDlg = pDlg;
	cell->type = GVET_USERDIALOG;
	return TRUE;
}
CUserDialog* CGridCtrl::GetUserComboDialog(int nRow, int nCol) const
{
	// Reads go through Rare(), which falls back to shared defaults; More() would allocate the
	// extra block for a cell that was merely asked.
	CELL_OR(nullptr)
	return cell->Rare().pDlg;
}
BOOL CGridCtrl::SetRadioAndRange(int nRow, int nCol, int nRow1, int nCol1, int nRow2, int nCol2)
{
	CELL_OR(FALSE)
	cell->type = GVET_CHECK;
	// The corners may come in any order. ClickCell looks at the range of the clicked cell alone,
	// so each button of a radio group needs the range set on itself.
	cell->More().radio = CCellRange(std::min(nRow1, nRow2), std::min(nCol1, nCol2), std::max(nRow1, nRow2), std::max(nCol1, nCol2));
	return TRUE;
}
BOOL CGridCtrl::SetCellWParam(int nRow, int nCol, WPARAM w)
{
	CELL_OR(FALSE)
	cell->More().wParam = w;
	return TRUE;
}
WPARAM CGridCtrl::GetCellWParam(int nRow, int nCol) const
{
	CELL_OR(0)
	return cell->Rare().wParam;
}
BOOL CGridCtrl::SetCellLParam(int nRow, int nCol, LPARAM l)
{
	CELL_OR(FALSE)
	cell->More().lParam = l;
	return TRUE;
}
LPARAM CGridCtrl::GetCellLParam(int nRow, int nCol) const
{
	CELL_OR(0)
	return cell->Rare().lParam;
}
BOOL CGridCtrl::SetCellBitmap(int nRow, int nCol, UINT nIDBitmap)
{
	CELL_OR(FALSE)
	cell->More().bitmap = nIDBitmap;
	Refresh();
	return TRUE;
}

BOOL CGridCtrl::SetItem(const GV_ITEM* pItem)
{
	if (pItem == nullptr)
		return FALSE;
	// CELL_OR uses variables named nRow and nCol, hence the copies. Of the fields, only those
	// named in the mask are changed, and szText is preferred to strText unless it is empty.
	const int nRow = pItem->row, nCol = pItem->col;
	CELL_OR(FALSE)
	if (pItem->mask & GVIF_TEXT)
		cell->text = pItem->szText.IsEmpty() ? pItem->strText : pItem->szText;
	if (pItem->mask & GVIF_FORMAT)
		cell->format = pItem->nFormat;
	if (pItem->mask & GVIF_STATE)
		cell->state = pItem->nState;
	if (pItem->mask & GVIF_BKCLR)
		cell->bk = pItem->crBkClr;
	if (pItem->mask & GVIF_FGCLR)
		cell->fg = pItem->crFgClr;
	if (pItem->mask & GVIF_PARAM)
		cell->More().lParam = pItem->lParam;
	// The image index lives in the same place as the cell's WPARAM, so setting one replaces the
	// other. GetItem reads it back from there.
	if (pItem->mask & GVIF_IMAGE)
		cell->More().wParam = static_cast<WPARAM>(pItem->iImage);
	Refresh();
	return TRUE;
}

BOOL CGridCtrl::GetItem(GV_ITEM* pItem) const
{
	if (pItem == nullptr)
		return FALSE;
	const int nRow = pItem->row, nCol = pItem->col;
	CELL_OR(FALSE)
	pItem->szText = pItem->strText = cell->text;
	pItem->nFormat = cell->format;
	pItem->nState = cell->state;
	pItem->crBkClr = cell->bk;
	pItem->crFgClr = cell->fg;
	pItem->lParam = cell->Rare().lParam;
	pItem->iImage = static_cast<int>(cell->Rare().wParam);
	return TRUE;
}
#undef CELL_OR

void CGridCtrl::ResetAttrib(BOOL bAll)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	for (auto& row : m_cells)
		for (auto& cell : row)
		{
			// The text survives a reset; the look, the type, the merges and the cell's own list
			// and dialog do not. With bAll the check mark, the link and the parameters go as well.
			cell.ResetLook();
			if (bAll)
			{
				cell.check = FALSE;
				// Tested first because More() would create the extra block for cells that have
				// nothing in it to clear.
				if (cell.HasMore())
				{
					CGridCell::CMore& more = cell.More();
					more.linkKind = CGridCell::kNoLink;
					more.link = nullptr;
					more.checkA = more.checkB = -1;
					more.wParam = 0;
					more.lParam = 0;
				}
			}
		}
	// No cell is merged any more.
	m_bMergesInside = true;
	Refresh();
}

void CGridCtrl::SetComboString(const CStringArray& arr)
{
	// This list serves the list cells that have none of their own, and EditCell reads it when an
	// editor opens, so a change shows at the next opening.
	m_arrCombo.RemoveAll();
	for (int i = 0; i < arr.GetSize(); ++i)
		m_arrCombo.Add(arr.GetAt(i));
}

// ---- text ------------------------------------------------------------------------------

void CGridCtrl::SetCellTextInternal(int nRow, int nCol, const CString& s)
{
	// Stores the text and nothing else. A user's change needs ReadLinked, Refresh and SendNotify
	// after it, in that order; program changes come through the public setters, which do not
	// notify.
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	if (CGridCell* cell = CellAt(nRow, nCol))
		cell->text = s;
}

BOOL CGridCtrl::SetTextMatrix(int nRow, int nCol, LPCTSTR lpszText, int nFormat, BOOL bRedraw)
{
	{
		// The lock covers just the writing and is released before the repaint. This call replaces
		// the cell's format along with its text; SetItemText leaves the format alone.
		std::lock_guard<std::recursive_mutex> lock(m_mutex);
		CGridCell* cell = CellAt(nRow, nCol);
		if (cell == nullptr)
			return FALSE;
		cell->text = lpszText ? lpszText : "";
		cell->format = static_cast<UINT>(nFormat);
	}
	if (bRedraw)
		Refresh();
	return TRUE;
}

BOOL CGridCtrl::SetTextMatrix(int nRow, int nCol, LPCTSTR lpszFormat, double dValue, int nFormat, BOOL bRedraw)
{
	CString s;
	// The format has to hold exactly one conversion for a double, such as "%.2f", which turns 1.5
	// into "1.50".
	s.Format(lpszFormat ? lpszFormat : "%g", dValue);
	return SetTextMatrix(nRow, nCol, s, nFormat, bRedraw);
}

BOOL CGridCtrl::SetTextMatrixFormat(int nRow, int nCol, LPCTSTR lpszFormat, ...)
{
	char buf[1024];
	va_list args;
	va_start(args, lpszFormat);
	// The result is cut at 1023 characters plus the closing zero. The arguments must match the
	// format's conversions, as with printf.
	std::vsnprintf(buf, sizeof(buf), lpszFormat ? lpszFormat : "", args);
	va_end(args);
	return SetItemText(nRow, nCol, buf);
}

BOOL CGridCtrl::SetTextMatrixEx(int nRow, int nCol, LPCTSTR lpszText) { return SetItemText(nRow, nCol, lpszText); }

BOOL CGridCtrl::SetTextMatrixEx(int nRow, int nCol, LPCTSTR lpszText, BOOL bReadOnly)
{
	if (!SetItemText(nRow, nCol, lpszText))
		return FALSE;
	const UINT state = GetItemState(nRow, nCol);
	// Only the read-only bit is changed; the cell's other state bits keep their values.
	return SetItemState(nRow, nCol, bReadOnly ? (state | GVIS_READONLY) : (state & ~GVIS_READONLY));
}

BOOL CGridCtrl::SetItemText(int nRow, int nCol, LPCTSTR lpszText)
{
	if (GetCell(nRow, nCol) == nullptr)
		return FALSE;
	SetCellTextInternal(nRow, nCol, lpszText ? lpszText : "");
	Refresh();
	return TRUE;
}

CString CGridCtrl::GetTextMatrix(int nRow, int nCol) const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	const CGridCell* cell = CellAt(nRow, nCol);
	return cell ? cell->text : CString();
}

void CGridCtrl::GetRowTexts(int nRow, std::vector<CString>& texts) const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	const int nCols = GetColumnCount();
	// The caller's vector is fitted to the column count and can be reused from row to row. A row
	// outside the grid gives empty texts, not an error.
	texts.resize(static_cast<size_t>(nCols));
	for (int c = 0; c < nCols; ++c)
	{
		if (const CGridCell* cell = CellAt(nRow, c))
			texts[static_cast<size_t>(c)] = cell->text;
		else
			texts[static_cast<size_t>(c)].Empty();
	}
}

// Text that does not begin with a number reads as 0, and anything after the number is ignored, so
// "12 mm" gives 12.
double CGridCtrl::GetTextMatrixDouble(int nRow, int nCol) const { return std::atof(GetTextMatrix(nRow, nCol)); }
long CGridCtrl::GetTextMatrixLong(int nRow, int nCol) const { return std::atol(GetTextMatrix(nRow, nCol)); }
int CGridCtrl::GetTextMatrixInt(int nRow, int nCol) const { return std::atoi(GetTextMatrix(nRow, nCol)); }

namespace
{
template <class T> BOOL Link(CGridCtrl* g, CGridCell* cell, CGridCell::LinkKind kind, T* p)
{
	(void)g;
	if (cell == nullptr || p == nullptr)
		return FALSE;
	// The cell keeps the bare address and the kind. The variable must live as long as the link
	// does, and the kind must match its type, because WriteLinked and ReadLinked cast the address
	// back by it.
	cell->More().linkKind = kind;
	cell->More().link = p;
	return TRUE;
}
} // namespace

BOOL CGridCtrl::SetTextMatrixLink(int nRow, int nCol, BYTE* p)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	if (!Link(this, GetCell(nRow, nCol), CGridCell::kByte, p))
		return FALSE;
	// The cell takes over the program's value at once; from then on, edits by the user go back to
	// it through ReadLinked.
	WriteLinked(nRow, nCol);
	return TRUE;
}
BOOL CGridCtrl::SetTextMatrixLink(int nRow, int nCol, int* p)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	if (!Link(this, GetCell(nRow, nCol), CGridCell::kInt, p))
		return FALSE;
	WriteLinked(nRow, nCol);
	return TRUE;
}
BOOL CGridCtrl::SetTextMatrixLink(int nRow, int nCol, long* p)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	if (!Link(this, GetCell(nRow, nCol), CGridCell::kLong, p))
		return FALSE;
	WriteLinked(nRow, nCol);
	return TRUE;
}
BOOL CGridCtrl::SetTextMatrixLink(int nRow, int nCol, double* p, LPCTSTR lpszFormat)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	if (!Link(this, GetCell(nRow, nCol), CGridCell::kDouble, p))
		return FALSE;
	// The format must be stored before WriteLinked runs, which already prints the value with it.
	GetCell(nRow, nCol)->More().linkFormat = lpszFormat ? lpszFormat : "%g";
	WriteLinked(nRow, nCol);
	return TRUE;
}
BOOL CGridCtrl::SetTextMatrixLink(int nRow, int nCol, CString* p)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	if (!Link(this, GetCell(nRow, nCol), CGridCell::kString, p))
		return FALSE;
	WriteLinked(nRow, nCol);
	return TRUE;
}

// A list cell with its own list shows the entry at the value's position.
void CGridCtrl::WriteLinked(int nRow, int nCol)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	CGridCell* cell = GetCell(nRow, nCol);
	if (cell == nullptr || cell->Rare().link == nullptr)
		return;
	long v = 0;
	CString s;
	switch (cell->Rare().linkKind)
	{
	case CGridCell::kByte: v = *static_cast<BYTE*>(cell->Rare().link); break;
	case CGridCell::kInt: v = *static_cast<int*>(cell->Rare().link); break;
	case CGridCell::kLong: v = *static_cast<long*>(cell->Rare().link); break;
	case CGridCell::kDouble: s.Format(cell->Rare().linkFormat, *static_cast<double*>(cell->Rare().link)); break;
	case CGridCell::kString: s = *static_cast<CString*>(cell->Rare().link); break;
	default: return;
	}
	if (cell->Rare().linkKind != CGridCell::kDouble && cell->Rare().linkKind != CGridCell::kString)
	{
		// For whole-number links the value is a position in the cell's own list: with "a!b!c", 1
		// shows "b", and 5 or -1 shows an empty text. Without such a list the number itself is
		// shown.
		if (!cell->Rare().comboList.IsEmpty())
		{
			const CStringArray items = SplitList(cell->Rare().comboList);
			s = v >= 0 && v < items.GetSize() ? items.GetAt(static_cast<int>(v)) : CString();
		}
		else
			s.Format("%ld", v);
	}
	cell->text = s;
}

void CGridCtrl::ReadLinked(int nRow, int nCol)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	CGridCell* cell = GetCell(nRow, nCol);
	if (cell == nullptr || cell->Rare().link == nullptr)
		return;
	long v = std::atol(cell->text);
	if (!cell->Rare().comboList.IsEmpty())
	{
		const CStringArray items = SplitList(cell->Rare().comboList);
		// The reverse of WriteLinked: with "a!b!c" the text "c" stores 2. Of equal entries the
		// last one counts. A text that is not in the list leaves the program value untouched, as
		// no position fits it.
		v = -1;
		for (int i = 0; i < items.GetSize(); ++i)
			if (items.GetAt(i) == cell->text)
				v = i;
		if (v < 0)
			return;
	}
	switch (cell->Rare().linkKind)
	{
	case CGridCell::kByte: *static_cast<BYTE*>(cell->Rare().link) = static_cast<BYTE>(v); break;
	case CGridCell::kInt: *static_cast<int*>(cell->Rare().link) = static_cast<int>(v); break;
	case CGridCell::kLong: *static_cast<long*>(cell->Rare().link) = v; break;
	case CGridCell::kDouble: *static_cast<double*>(cell->Rare().link) = std::atof(cell->text); break;
	case CGridCell::kString: *static_cast<CString*>(cell->Rare().link) = cell->text; break;
	default: break;
	}
}

void CGridCtrl::GetMatrix(CXvMatrixStr& m) const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	m.SetSize(GetRowCount(), GetColumnCount());
	for (int r = 0; r < GetRowCount(); ++r)
		for (int c = 0; c < GetColumnCount(); ++c)
			m.SetTextMatrix(r, c, GetCell(r, c)->text);
}

void CGridCtrl::SetMatrix(const CXvMatrixStr& m)
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	// The grid takes on the matrix's size. Cells that remain keep their type, colours and format
	// and get just new text.
	Resize(m.GetRows(), m.GetCols());
	for (int r = 0; r < m.GetRows(); ++r)
		for (int c = 0; c < m.GetCols(); ++c)
			GetCell(r, c)->text = m.GetTextMatrix(r, c);
	Refresh();
}

// ---- focus -------------------------------------------------------------------------------

void CGridCtrl::SetFocusCell(int nRow, int nCol, BOOL bSelect)
{
	// A position outside the grid clears the focus, which makes this the way to have no current
	// cell.
	if (GetCell(nRow, nCol) == nullptr)
	{
		m_focus = CCellID();
		return;
	}
	// A covered cell passes the focus to its head, so m_focus names a cell that holds the shown
	// text. The other methods compare against heads and rely on this.
	m_focus = GetCellMergeHead(nRow, nCol);
	if (bSelect && m_bSelection)
		m_selection = CCellRange(m_focus.row, m_focus.col, m_focus.row, m_focus.col);
	Refresh();
}

void CGridCtrl::EnsureVisible(int nRow, int nCol)
{
	if (CGridWidget* w = Widget())
		w->EnsureVisible(nRow, nCol);
}

void CGridCtrl::ResetSelection()
{
	m_selection = CCellRange();
	Refresh();
}

void CGridCtrl::ResetSelectedRange() { ResetSelection(); }

void CGridCtrl::SetSelectedRange(int r1, int c1, int r2, int c2)
{
	if (!m_bSelection)
		return;
	m_selection = CCellRange(std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2));
	Refresh();
}

int CGridCtrl::GetValidCol() const
{
	// Finds the first visible column after the fixed ones, or -1 when there is none.
	for (int c = m_nFixedCols; c < GetColumnCount(); ++c)
		if (m_colWidths[c] > 0)
			return c;
	return -1;
}

int CGridCtrl::GetValidCol(int nRow, int nFrom) const
{
	if (nRow < 0 || nRow >= GetRowCount() || nFrom < 0)
		return 0;
	// Despite its name, this overload returns a count: the filled cells in an unbroken run from
	// nFrom. A row of "a", "b", "", "d" gives 2 from column 0 and 0 from column 2.
	int n = 0;
	for (int c = nFrom; c < GetColumnCount() && !GetTextMatrix(nRow, c).IsEmpty(); ++c)
		++n;
	return n;
}

BOOL CGridCtrl::IsCellFixed(int nRow, int nCol) const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	const CGridCell* cell = GetCell(nRow, nCol);
	// Outside the grid counts as fixed, so nothing can be edited there.
	if (cell == nullptr)
		return TRUE;
	return nRow < m_nFixedRows || nCol < m_nFixedCols || cell->fixType == GVFT_LABEL || cell->fixType == GVFT_READONLY ||
	       cell->fixType == GVFT_SUBHEADER;
}

BOOL CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
	std::lock_guard<std::recursive_mutex> lock(m_mutex);
	const CGridCell* cell = GetCell(nRow, nCol);
	// This governs what the user may change by clicking, typing, browsing or dropping.
	// SetTextMatrix and the other setters do not ask it, so a program can still fill read-only
	// cells.
	if (cell == nullptr || !m_bEditable || m_bListMode || IsCellFixed(nRow, nCol))
		return FALSE;
	if (cell->state & GVIS_READONLY)
		return FALSE;
	return cell->type != GVET_NOEDIT && cell->type != GVET_PROGRESS && cell->type != GVET_PICTURE;
}

// ---- notifications ----------------------------------------------------------------------

void CGridCtrl::SendNotify(int nCode, int nRow, int nCol)
{
	CWnd* target = GetParent();
	// With m_bToParentOwner set, the message goes to the parent's owner, or to the parent itself
	// when it has none.
	if (m_bToParentOwner && target != nullptr)
		target = target->GetOwner() ? target->GetOwner() : target;
	if (target == nullptr)
		return;
	// SendMessage returns only after the handler has run, so the structure can live on the stack.
	// The handler may change the grid in the meantime; cell pointers fetched before a notification
	// should not be trusted after it.
	NM_GRIDVIEW nm;
	nm.hdr.hwndFrom = m_hWnd;
	nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
	nm.hdr.code = nCode;
	nm.iRow = nRow;
	nm.iColumn = nCol;
	target->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

// ---- gestures -----------------------------------------------------------------------------

void CGridCtrl::MoveFocus(int dRow, int dCol)
{
	const int rows = GetRowCount(), cols = GetColumnCount();
	if (rows == 0 || cols == 0)
		return;
	// Without a focus, the first cell past the headings serves as the starting point, and the step
	// is taken from there.
	CCellID cur = m_focus.IsValid() ? m_focus : CCellID(m_nFixedRows, m_nFixedCols);
	int r = cur.row, c = cur.col;
	if (dCol != 0)
	{
		const CCellID tail = GetCellMergeTail(r, c);
		// Rightward steps start from the end of a merged cell. From a head in column 2 that covers
		// 2 to 4 the next column is 5, and to the left it is 1. Stepping from the head in both
		// directions would land inside the same merge.
		c = dCol > 0 ? tail.col + 1 : c - 1;
		while (c >= m_nFixedCols && c < cols && m_colWidths[c] == 0)
			c += dCol > 0 ? 1 : -1;
	}
	if (dRow != 0)
	{
		const CCellID tail = GetCellMergeTail(r, c < cols && c >= 0 ? c : cur.col);
		r = dRow > 0 ? tail.row + 1 : r - 1;
		while (r >= m_nFixedRows && r < rows && m_rowHeights[r] == 0)
			r += dRow > 0 ? 1 : -1;
	}
	// A step out of the data area is dropped as a whole: the focus stays and nothing is sent. This
	// also stops the search for a visible row or column that ran to the edge.
	if (r < m_nFixedRows || r >= rows || c < m_nFixedCols || c >= cols)
		return;
	const CCellID old = m_focus;
	SetFocusCell(r, c);
	EnsureVisible(m_focus);
	// Owners hear of a move only when the focus really changed, and of a row change after the
	// general one, when the new focus is already in place.
	if (old != m_focus)
	{
		SendNotify(LVN_ITEMCHANGED, m_focus.row, m_focus.col);
		if (old.row != m_focus.row)
			SendNotify(GVN_ROW_CHANGED, m_focus.row, m_focus.col);
	}
}

void CGridCtrl::ClickCell(int nRow, int nCol)
{
	if (GetCell(nRow, nCol) == nullptr)
		return;
	// An open edit is committed first, so its change reaches the program value and the owner
	// before anything the click sets off.
	EndEdit(TRUE);
	const CCellID head = GetCellMergeHead(nRow, nCol);
	if (nRow < m_nFixedRows || nCol < m_nFixedCols)
	{
		// A heading: the owners use its column.
		SendNotify(GVN_CELL_CLICK, nRow, nCol);
		// A first click on a heading sorts upwards, the next on the same column downwards, a third
		// upwards again. Another column starts upwards. Headings above the fixed columns do not
		// sort.
		if (m_bHeaderSort && nRow < m_nFixedRows && nCol >= m_nFixedCols)
			SortTextItems(nCol, !(m_nSortColumn == nCol && m_bSortAscending));
		return;
	}
	const CCellID old = m_focus;
	SetFocusCell(head.row, head.col);
	if (old != m_focus)
	{
		SendNotify(LVN_ITEMCHANGED, m_focus.row, m_focus.col);
		if (old.row != m_focus.row)
			SendNotify(GVN_ROW_CHANGED, m_focus.row, m_focus.col);
	}
	SendNotify(GVN_CELL_CLICK, head.row, head.col);
	if (m_hWnd == nullptr)
		return;
	CGridCell* cell = GetCell(head.row, head.col);
	const int type = cell->type;
	if (type == GVET_BUTTON)
	{
		SendNotify(GVN_BUTTON_PRESSED, head.row, head.col);
		return;
	}
	if (!IsCellEditable(head.row, head.col))
		return;
	if (type == GVET_CHECK)
	{
		// m_strLastChange holds the state before the click, for a handler that wants to know or
		// restore it.
		m_strLastChange = cell->check ? "1" : "0";
		if (cell->Rare().radio.IsValid())
		{
			for (int r = cell->Rare().radio.m_nMinRow; r <= cell->Rare().radio.m_nMaxRow; ++r)
				for (int c = cell->Rare().radio.m_nMinCol; c <= cell->Rare().radio.m_nMaxCol; ++c)
					if (CGridCell* other = GetCell(r, c))
						other->check = FALSE;
			// Set after the loop because the range may include the clicked cell itself. Clicking a
			// radio button that is already on therefore leaves it on, while a plain check cell
			// toggles.
			cell->check = TRUE;
		}
		else
			cell->check = !cell->check;
		Refresh();
		SendNotify(GVN_CELL_CHANGED_DATA, head.row, head.col);
	}
	else if (type == GVET_USERDIALOG && cell->Rare().pDlg != nullptr)
	{
		CUserDialog* dlg = cell->Rare().pDlg;
		const CString before = cell->text;
		dlg->SetText(before);
		if (dlg->DoModal() != IDOK)
			return;
		const CString after = dlg->GetText();
		if (after == before)
			return;
		m_strLastChange = before;
		// The result is stored by row and column instead of through the earlier cell pointer,
		// since the grid may have been rebuilt while the dialog ran its own message loop.
		SetCellTextInternal(head.row, head.col, after);
		ReadLinked(head.row, head.col);
		Refresh();
		SendNotify(GVN_CELL_CHANGED_DATA, head.row, head.col);
	}
}

BOOL CGridCtrl::BrowseFileCell(int nRow, int nCol)
{
	const CCellID head = GetCellMergeHead(nRow, nCol);
	const CGridCell* cell = GetCell(head.row, head.col);
	if (cell == nullptr || cell->type != GVET_FILE || !IsCellEditable(head.row, head.col))
		return FALSE;
	EndEdit(TRUE);
	const CString before = GetTextMatrix(head.row, head.col);
	CFileDialog dlg(TRUE, nullptr, before, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, m_strFileFilter, this);
	// The cell is looked up again because the grid may have shrunk while the dialog was open.
	if (dlg.DoModal() != IDOK || GetCell(head.row, head.col) == nullptr)
		return FALSE;
	const CString after = dlg.GetPathName();
	// TRUE is returned only for a real change, so choosing the same file again neither writes nor
	// notifies.
	if (after.IsEmpty() || after == before)
		return FALSE;
	m_strLastChange = before;
	SetCellTextInternal(head.row, head.col, after);
	ReadLinked(head.row, head.col);
	Refresh();
	SendNotify(GVN_CELL_CHANGED_DATA, head.row, head.col);
	return TRUE;
}

void CGridCtrl::DoubleClickCell(int nRow, int nCol)
{
	const CCellID head = GetCellMergeHead(nRow, nCol);
	const CGridCell* cell = GetCell(head.row, head.col);
	if (cell == nullptr || head.row < m_nFixedRows || head.col < m_nFixedCols)
		return;
	if (cell->type == GVET_LIST)
	{
		// The owner is told first and may close the window or shrink the grid in its handler,
		// which is why both are tested before the list opens.
		SendNotify(GVN_LIST_DBLCLICK, head.row, head.col);
		// A double click drops the list down, as a click on its arrow does.
		if (Widget() != nullptr && GetCell(head.row, head.col) != nullptr)
			Widget()->OpenList(head.row, head.col);
		return;
	}
	if (cell->type == GVET_EDIT)
		EditCell(head.row, head.col);
}

BOOL CGridCtrl::EditCell(int nRow, int nCol, const CString& initial, bool bReplace)
{
	const CCellID head = GetCellMergeHead(nRow, nCol);
	if (!IsCellEditable(head.row, head.col) || Widget() == nullptr)
		return FALSE;
	// Only these three types have an in-place editor; check, button and dialog cells are served by
	// ClickCell.
	const int type = GetCell(head.row, head.col)->type;
	if (type != GVET_EDIT && type != GVET_LIST && type != GVET_FILE)
		return FALSE;
	if (m_focus != head)
		SetFocusCell(head.row, head.col);
	CStringArray items;
	if (type == GVET_LIST)
	{
		const CString own = GetCell(head.row, head.col)->Rare().comboList;
		// The cell's own list comes before the one shared by the grid. Both are copied into items,
		// so adding the current text below does not change either.
		if (!own.IsEmpty())
			items.Copy(SplitList(own));
		else
			items.Copy(m_arrCombo);
		// A text that none of the items gives (set in code, or kept from
		// another list) is offered as the cell's current item: opening the
		// list and leaving it must not empty the cell.
		const CString current = GetTextMatrix(head.row, head.col);
		bool bListed = current.IsEmpty();
		for (int i = 0; i < items.GetSize() && !bListed; ++i)
			bListed = items.GetAt(i) == current;
		if (!bListed)
			items.Add(current);
	}
	// With bReplace the editor starts with the given text, for typing over the cell; otherwise it
	// starts with what the cell shows.
	return Widget()->BeginEdit(head.row, head.col, type, items, bReplace ? initial : GetTextMatrix(head.row, head.col));
}

BOOL CGridCtrl::IsEditing() const { return Widget() != nullptr && Widget()->IsEditing(); }

HWND CGridCtrl::GetInPlaceEditor() const { return Widget() ? Widget()->Editor() : nullptr; }

void CGridCtrl::EndEdit(BOOL bCommit)
{
	CGridWidget* w = Widget();
	if (w == nullptr || !w->IsEditing())
		return;
	int row = -1, col = -1;
	// FinishEdit is called for a cancelled edit too and tells which cell was edited. That cell,
	// not the present focus, receives the text.
	const CString text = w->FinishEdit(&row, &col);
	if (!bCommit || GetCell(row, col) == nullptr)
		return;
	const CString before = GetTextMatrix(row, col);
	// Leaving an editor without a change sends nothing, so walking through cells does not mark the
	// owner's data as changed.
	if (text == before)
		return;
	m_strLastChange = before;
	SetCellTextInternal(row, col, text);
	ReadLinked(row, col);
	Refresh();
	SendNotify(GVN_CELL_CHANGED_DATA, row, col);
}

void CGridCtrl::InsertColumnByMenu(int nCol, BOOL bAllRows)
{
	if (!m_bInsertCol || nCol < m_nFixedCols || nCol > GetColumnCount())
		return;
	const int row = m_focus.IsValid() ? m_focus.row : m_nFixedRows;
	// The owner is only informed beforehand. SendNotify returns no answer, so a handler cannot
	// stop the insertion.
	SendNotify(GVN_COLUMN_INSERTING, row, nCol);
	const bool thisOnly = !bAllRows || m_bInsertThisOnly;
	if (thisOnly)
	{
		// The cells of this row from nCol shift right; the grid grows when
		// the last one is taken.
		std::lock_guard<std::recursive_mutex> lock(m_mutex);
		const int last = GetColumnCount() - 1;
		if (!GetTextMatrix(row, last).IsEmpty())
			InsertColumn("", DT_CENTER | DT_VCENTER | DT_SINGLELINE, GetColumnCount());
		auto& cells = m_cells[row];
		// Dropping the last cell and inserting one keeps this row as long as the others. In a row
		// "a", "b", "" an insertion at column 1 gives "a", "", "b".
		cells.pop_back();
		cells.insert(cells.begin() + nCol, CGridCell());
		m_bMergesInside = false;
	}
	else
		InsertColumn("", DT_CENTER | DT_VCENTER | DT_SINGLELINE, nCol);
	Refresh();
	SendNotify(GVN_COLUMN_INSERTED, row, nCol);
}

void CGridCtrl::DeleteColumnByMenu(int nCol, BOOL bAllRows)
{
	// The upper bound is tighter than for inserting: a column may be inserted after the last one,
	// but there is nothing there to delete.
	if (!m_bInsertCol || nCol < m_nFixedCols || nCol >= GetColumnCount())
		return;
	const int row = m_focus.IsValid() ? m_focus.row : m_nFixedRows;
	SendNotify(GVN_COLUMN_DELETING, row, nCol);
	const bool thisOnly = !bAllRows || m_bDeleteThisOnly;
	DeleteColumn(nCol, thisOnly ? FALSE : TRUE, row);
	SendNotify(GVN_COLUMN_DELETED, row, nCol);
}

BOOL CGridCtrl::DropCells(const CCellRange& from, int nRow, int nCol)
{
	if (!m_bDragAndDrop || !from.IsValid())
		return FALSE;
	// The texts are copied before any is written because source and target may overlap. Dragging
	// "a", "b" one cell to the right would otherwise write "a" over "b" and then copy that "a"
	// onwards.
	std::vector<std::vector<CString>> texts;
	for (int r = from.m_nMinRow; r <= from.m_nMaxRow; ++r)
	{
		texts.emplace_back();
		for (int c = from.m_nMinCol; c <= from.m_nMaxCol; ++c)
			texts.back().push_back(GetTextMatrix(r, c));
	}
	bool changed = false;
	for (size_t i = 0; i < texts.size(); ++i)
		for (size_t j = 0; j < texts[i].size(); ++j)
		{
			const int r = nRow + static_cast<int>(i), c = nCol + static_cast<int>(j);
			// Cells that are fixed, read-only or outside the grid are passed over, and the rest of
			// the block is still dropped. The source cells keep their text.
			if (!IsCellEditable(r, c) || GetTextMatrix(r, c) == texts[i][j])
				continue;
			SetCellTextInternal(r, c, texts[i][j]);
			ReadLinked(r, c);
			changed = true;
		}
	if (!changed)
		return FALSE;
	Refresh();
	SendNotify(GVN_CELLS_DROPPED, nRow, nCol);
	return TRUE;
}

BOOL CGridCtrl::TranslateMsg(MSG* pMsg)
{
	if (pMsg == nullptr || m_hWnd == nullptr)
		return FALSE;
	// Only keys and mouse buttons count; mouse moves and the wheel lie outside these ranges. The
	// method merely tells whether the message is for the grid or a window inside it, and handles
	// nothing.
	const bool input = (pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_SYSKEYUP) ||
	                   (pMsg->message >= WM_LBUTTONDOWN && pMsg->message <= WM_MBUTTONUP);
	if (!input || pMsg->hwnd == nullptr)
		return FALSE;
	return pMsg->hwnd == m_hWnd || m_hWnd->isAncestorOf(pMsg->hwnd);
}

BOOL CGridCtrl::PreTranslateMessage(MSG* pMsg)
{
	// Keys go on to the grid and its editor, which handle them themselves.
	(void)pMsg;
	return FALSE;
}

LRESULT CGridCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
	if (message == WM_KEYDOWN)
	{
		switch (wParam)
		{
		case VK_F2:
			if (m_focus.IsValid())
				EditCell(m_focus.row, m_focus.col);
			// Returning 0 here marks the key as used, so the base class does not act on it a
			// second time.
			return 0;
		case VK_LEFT: MoveFocus(0, -1); return 0;
		case VK_RIGHT: MoveFocus(0, 1); return 0;
		case VK_UP: MoveFocus(-1, 0); return 0;
		case VK_DOWN: MoveFocus(1, 0); return 0;
		default: break;
		}
	}
	return CWnd::DefWindowProc(message, wParam, lParam);
}

BOOL CGridCtrl::Print(BOOL bShowDialog)
{
	QPrinter printer(QPrinter::HighResolution);
	if (bShowDialog)
	{
		QPrintDialog dlg(&printer, m_hWnd);
		if (dlg.exec() != QDialog::Accepted)
			return FALSE;
	}
	// Declared after the printer, the painter is destroyed before it and so ends the job while the
	// device still exists. It is not active when printing could not start.
	QPainter p(&printer);
	if (!p.isActive())
		return FALSE;
	CGridWidget::PaintGrid(*this, p, QPoint(0, 0), true);
	return TRUE;
}

void CGridCtrl::PrintPreview()
{
	QPrintPreviewDialog dlg(m_hWnd);
	// The preview asks for the pages again whenever its layout changes, so each request gets a
	// painter of its own. Capturing this is sound because exec does not return until the dialog
	// closes.
	QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, [this](QPrinter* printer) {
		QPainter p(printer);
		CGridWidget::PaintGrid(*this, p, QPoint(0, 0), true);
	});
	dlg.exec();
}

// ---- binding and titles ---------------------------------------------------------------------

void DDX_GridControl(CDataExchange* pDX, int nIDC, CGridCtrl& rControl) { DDX_Control(pDX, nIDC, rControl); }

void InputXvGridTitle(CGridCtrl* pGrid, const XVGRIDTITLE* pTitles, int nCount, int nFlag, BOOL bAcross)
{
	(void)nFlag;
	if (pGrid == nullptr || pTitles == nullptr || nCount <= 0)
		return;
	if (bAcross)
	{
		// Across, the grid only grows to make room for the titles and keeps any extra columns.
		// Down column 0, the row count is set to exactly nCount, which can also remove rows.
		if (pGrid->GetColumnCount() < nCount)
			pGrid->SetColumnCount(nCount);
		if (pGrid->GetRowCount() < 1)
			pGrid->SetRowCount(1);
		for (int i = 0; i < nCount; ++i)
		{
			pGrid->SetTextMatrix(0, i, pTitles[i].szTitle);
			if (pTitles[i].nWidth > 0)
				pGrid->SetColumnWidth(i, pTitles[i].nWidth);
		}
	}
	else
	{
		pGrid->SetRowCount(nCount);
		if (pGrid->GetColumnCount() < 1)
			pGrid->SetColumnCount(1);
		for (int i = 0; i < nCount; ++i)
			pGrid->SetTextMatrix(i, 0, pTitles[i].szTitle);
		// All titles share column 0 here, so the first one's width decides.
		if (pTitles[0].nWidth > 0)
			pGrid->SetColumnWidth(0, pTitles[0].nWidth);
	}
	pGrid->SetHistoryStart();
	// SetGridData reads this later to know whether a title's format belongs to a column or a row,
	// so the titles have to be set before the numbers.
	pGrid->m_bTitleAcross = bAcross;
}

void SetGridData(CGridCtrl* pGrid, const XVGRIDTITLE* pTitles, int nRow, int nCol, LPCTSTR lpszText)
{
	if (pGrid != nullptr)
		pGrid->SetTextMatrix(nRow, nCol, lpszText);
	(void)pTitles;
}

void SetGridData(CGridCtrl* pGrid, const XVGRIDTITLE* pTitles, int nRow, int nCol, double dValue)
{
	if (pGrid == nullptr || pTitles == nullptr)
		return;
	// The column's format when the titles run along row 0, else the row's.
	const bool across = pGrid->m_bTitleAcross != FALSE;
	// The array should be the one given to InputXvGridTitle and must reach to this column or row.
	// A title without a format prints its numbers with "%g".
	const XVGRIDTITLE& t = pTitles[across ? nCol : nRow];
	pGrid->SetTextMatrix(nRow, nCol, t.szFormat.IsEmpty() ? "%g" : static_cast<LPCTSTR>(t.szFormat), dValue);
}

// ---- sorting and title tips ------------------------------------------------------------

namespace
{
bool AsNumber(const CString& s, double& d)
{
	const std::string t(static_cast<LPCTSTR>(s));
	if (t.empty())
		return false;
	char* end = nullptr;
	d = std::strtod(t.c_str(), &end);
	// The whole text must be a number, with blanks allowed after it: "12 " counts, "12mm" and an
	// empty text do not. Such texts are sorted as words.
	while (end && *end == ' ')
		++end;
	return end != nullptr && *end == '\0' && end != t.c_str();
}
} // namespace

BOOL CGridCtrl::SortTextItems(int nCol, BOOL bAscending)
{
	{
		std::lock_guard<std::recursive_mutex> lock(m_mutex);
		const int nRows = GetRowCount();
		// Fewer than two data rows leave nothing to order, and FALSE tells the caller that the
		// sort state is unchanged.
		if (nCol < 0 || nCol >= GetColumnCount() || nRows - m_nFixedRows < 2)
			return FALSE;
		for (int r = m_nFixedRows; r < nRows; ++r)
			for (int c = 0; c < GetColumnCount(); ++c)
				if (const CGridCell* cell = GetCell(r, c); cell && (cell->spanRows > 1 || (cell->headRow >= 0 && cell->headRow != r)))
					return FALSE;
		std::vector<int> order;
		for (int r = m_nFixedRows; r < nRows; ++r)
			order.push_back(r);
		auto textOf = [this, nCol](int r) {
			const CGridCell* cell = GetCell(r, nCol);
			return cell ? cell->text : CString();
		};
		// Numbers come before words in both directions: "10", "abc", "9" gives 9, 10, abc upwards
		// and 10, 9, abc downwards. Rows that compare equal keep their order, so sorting by one
		// column and then another keeps the first order within equal values.
		std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
			const CString ta = textOf(a), tb = textOf(b);
			double da = 0, db = 0;
			const bool na = AsNumber(ta, da), nb = AsNumber(tb, db);
			bool less;
			if (na && nb)
				less = bAscending ? da < db : db < da;
			else if (na != nb)
				less = na; // numbers first either way
			else
				less = bAscending ? std::strcmp(ta, tb) < 0 : std::strcmp(tb, ta) < 0;
			return less;
		});
		// The rows go through a second table because writing them straight to their new places
		// would overwrite rows not yet moved. The heights travel along, so a hidden row stays
		// hidden.
		std::vector<std::vector<CGridCell>> cells(order.size());
		std::vector<int> heights(order.size());
		for (size_t i = 0; i < order.size(); ++i)
		{
			cells[i] = std::move(m_cells[static_cast<size_t>(order[i])]);
			heights[i] = m_rowHeights[static_cast<size_t>(order[i])];
		}
		for (size_t i = 0; i < order.size(); ++i)
		{
			const int r = m_nFixedRows + static_cast<int>(i);
			m_cells[static_cast<size_t>(r)] = std::move(cells[i]);
			m_rowHeights[static_cast<size_t>(r)] = heights[i];
			// Merges along the row move with it.
			for (auto& cell : m_cells[static_cast<size_t>(r)])
				if (cell.headRow >= 0)
					cell.headRow = r;
		}
		m_bMergesInside = false;
		m_nSortColumn = nCol;
		m_bSortAscending = bAscending;
		// Focus and selection name positions, and other rows may now stand there, so both are
		// cleared instead of pointing at different data.
		m_focus = CCellID();
		m_selection = CCellRange();
	}
	Refresh();
	return TRUE;
}

BOOL CGridCtrl::NeedsTitleTip(int nRow, int nCol, int nTextWidth) const
{
	if (!m_bTitleTips)
		return FALSE;
	// A merged cell shows its text over all its columns, so their widths are added up from head to
	// tail.
	const CCellID head = GetCellMergeHead(nRow, nCol);
	const CCellID tail = GetCellMergeTail(nRow, nCol);
	if (!head.IsValid())
		return FALSE;
	int width = 0;
	for (int c = head.col; c <= tail.col; ++c)
		width += GetColumnWidth(c);
	// The text is drawn 3 pixels in from each side.
	return nTextWidth > width - 6;
}
