/*
 * Shows a CGridCtrl in a Qt scroll area and turns mouse and key events into calls on it; the cells
 * themselves stay in the grid. Painting, hit testing and the placing of the editor share one
 * geometry, Layout, built from the row heights, column widths and scroll offsets. A press may
 * start a column or row resize, a drag of the selection or a click, and the move and release
 * handlers carry on from the members it set. One in-place editor exists at a time: BeginEdit
 * creates it, CommitAndMove has the grid end the edit, and FinishEdit takes its text and disposes
 * of it.
 */
#include "GridWidget.h"

#include "GridCell.h"

#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/Gdi.h>
#include <mfcwnd/QtText.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Wnd.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace
{
// The drop arrow at the right end of a list, popup or file cell.
const int kListArrowWidth = 12;

QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

int Sum(const std::vector<int>& v, int from, int to)
{
	// Adds the half-open band from..to-1, with both ends held inside the vector: for {20, 30, 40},
	// Sum(1, 3) and Sum(1, 99) both give 70.
	int s = 0;
	for (int i = std::max(0, from); i < to && i < static_cast<int>(v.size()); ++i)
		s += v[i];
	return s;
}

int AlignOf(UINT fmt)
{
	// Right wins over centre when both bits are set.
	int a = (fmt & DT_RIGHT) ? Qt::AlignRight : (fmt & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
	// Text ends up at the top only when it is DT_SINGLELINE without DT_VCENTER or the multiline
	// heading bit; DT_BOTTOM below overrides either result.
	a |= (fmt & DT_VCENTER) || (fmt & DT_GRID_MULTILINE_HEADING) || !(fmt & DT_SINGLELINE) ? Qt::AlignVCenter : Qt::AlignTop;
	if (fmt & DT_BOTTOM)
		a = (a & ~Qt::AlignVertical_Mask) | Qt::AlignBottom;
	return a;
}

// Running sums of row heights or column widths: the sum of any band in one
// step (Sum's answer, indices clamped alike), so that painting a grid of
// thousands of rows does not add the rows above each cell again.
struct Prefix
{
	// p[i] is the sum of the first i sizes, so it has one entry more than the input: {20, 30, 40}
	// gives {0, 20, 50, 90}, and Sum(1, 3) is 90 - 20 = 70.
	std::vector<int> p;
	explicit Prefix(const std::vector<int>& v) : p(v.size() + 1, 0)
	{
		for (size_t i = 0; i < v.size(); ++i)
			p[i + 1] = p[i] + v[i];
	}
	int Sum(int from, int to) const
	{
		const int n = static_cast<int>(p.size()) - 1;
		from = std::clamp(from, 0, n);
		to = std::clamp(to, 0, n);
		return to > from ? p[to] - p[from] : 0;
	}
};

// The grid's geometry with the scroll offsets of its window.
struct Layout
{
	const CGridCtrl& g;
	const std::vector<int>& rows;
	const std::vector<int>& cols;
	QPoint scroll;
	// These are built from rows and cols and must stay declared after them, since members are
	// initialised in order of declaration. They are a snapshot: after a size changes, a new Layout
	// is needed.
	Prefix rowSums{rows};
	Prefix colSums{cols};
	int X(int c) const
	{
		// Fixed columns ignore the scroll offset. With widths {40, 60, 60}, one fixed column and a
		// scroll of 30, the columns start at 0, 10 and 70.
		return colSums.Sum(0, c) - (c < g.GetFixedColumnCount() ? 0 : scroll.x());
	}
	int Y(int r) const
	{
		return rowSums.Sum(0, r) - (r < g.GetFixedRowCount() ? 0 : scroll.y());
	}
	// The start of column (bColumn) or row i.
	int Start(bool bColumn, int i) const { return bColumn ? X(i) : Y(i); }
	// The column (bColumn) or row whose span holds pos; a scrolled one that
	// lies behind the fixed ones is passed over. -1 for none.
	int SpanAt(bool bColumn, int pos) const
	{
		const std::vector<int>& sizes = bColumn ? cols : rows;
		const int nFixed = bColumn ? g.GetFixedColumnCount() : g.GetFixedRowCount();
		const int fixedEnd = (bColumn ? colSums : rowSums).Sum(0, nFixed);
		for (int i = 0; i < static_cast<int>(sizes.size()); ++i)
		{
			const int start = Start(bColumn, i);
			if (i >= nFixed && start < fixedEnd)
				continue;
			// The span excludes its far end, so a point on a border belongs to the following cell.
			// Hidden rows and columns of size 0 are never hit.
			if (sizes[i] > 0 && pos >= start && pos < start + sizes[i])
				return i;
		}
		return -1;
	}
};
} // namespace

// The grid's inner values for painting.
class CGridPainterAccess
{
public:
	// Hands out the grid's own vector, so a size changed in the grid shows through the reference
	// at once.
	static const std::vector<int>& Rows(const CGridCtrl& g) { return g.m_rowHeights; }
	static const std::vector<int>& Cols(const CGridCtrl& g) { return g.m_colWidths; }
	// The painter holds the grid's lock.
	static CGridCell* Cell(const CGridCtrl& g, int r, int c) { return g.CellAt(r, c); }
	static std::recursive_mutex& Mutex(const CGridCtrl& g) { return g.m_mutex; }
	static COLORREF TextBk(const CGridCtrl& g) { return g.m_crTextBk; }
	static COLORREF Grid(const CGridCtrl& g) { return g.m_crGrid; }
	static COLORREF Process(const CGridCtrl& g) { return g.m_crProcess; }
};

CGridWidget::CGridWidget(QWidget* parent) : QAbstractScrollArea(parent)
{
	setFocusPolicy(Qt::StrongFocus);
	setProperty("wantAllKeys", true);
	// Tracking shows the sizing cursor over heading edges.
	viewport()->setMouseTracking(true);
	setFont(AfxDialogFont("굴림", 9));
}

CGridWidget::~CGridWidget()
{
	// The editor is a child of the viewport and would go with it, but only after this class's
	// members are gone. It is deleted here while they still exist.
	if (m_editor)
		delete m_editor.data();
}

void CGridWidget::SetGrid(CGridCtrl* pGrid)
{
	// The pointer is kept without being owned. With null, the widget paints just its background.
	m_pGrid = pGrid;
	UpdateScrollBars();
	viewport()->update();
}

void CGridWidget::UpdateScrollBars()
{
	if (m_pGrid == nullptr)
		return;
	const auto& rows = CGridPainterAccess::Rows(*m_pGrid);
	const auto& cols = CGridPainterAccess::Cols(*m_pGrid);
	const int w = Sum(cols, 0, static_cast<int>(cols.size()));
	const int h = Sum(rows, 0, static_cast<int>(rows.size()));
	// The range is in pixels, what the content has beyond the viewport: columns 900 wide in a
	// viewport of 600 give 0 to 300. Content that fits gives 0 to 0.
	horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
	verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
	horizontalScrollBar()->setPageStep(viewport()->width());
	verticalScrollBar()->setPageStep(viewport()->height());
}

void CGridWidget::resizeEvent(QResizeEvent* e)
{
	QAbstractScrollArea::resizeEvent(e);
	UpdateScrollBars();
}

void CGridWidget::scrollContentsBy(int, int)
{
	// The editor sits at fixed viewport coordinates and would not follow its cell, so the edit is
	// committed before the view moves.
	if (m_editor)
		CommitAndMove(0, 0);
	// The whole viewport is repainted, because the fixed bands stay in place while the rest moves.
	viewport()->update();
}

QRect CGridWidget::CellRect(int nRow, int nCol) const
{
	if (m_pGrid == nullptr)
		return QRect();
	const auto& rows = CGridPainterAccess::Rows(*m_pGrid);
	const auto& cols = CGridPainterAccess::Cols(*m_pGrid);
	const Layout L{*m_pGrid, rows, cols, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value())};
	// A cell inside a merged block yields the rectangle of the whole block, in viewport
	// coordinates: a block over columns 60 and 50 wide is 110 wide.
	const CCellID head = m_pGrid->GetCellMergeHead(nRow, nCol);
	const CCellID tail = m_pGrid->GetCellMergeTail(nRow, nCol);
	if (!head.IsValid())
		return QRect();
	const int x = L.X(head.col), y = L.Y(head.row);
	const int w = L.colSums.Sum(head.col, tail.col + 1), h = L.rowSums.Sum(head.row, tail.row + 1);
	return QRect(x, y, w, h);
}

CCellID CGridWidget::CellAt(const QPoint& p) const
{
	if (m_pGrid == nullptr)
		return CCellID();
	const auto& rows = CGridPainterAccess::Rows(*m_pGrid);
	const auto& cols = CGridPainterAccess::Cols(*m_pGrid);
	const Layout L{*m_pGrid, rows, cols, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value())};
	const int col = L.SpanAt(true, p.x());
	const int row = L.SpanAt(false, p.y());
	if (row < 0 || col < 0)
		return CCellID();
	// A point in a merged block answers with its head cell, the one that is painted and holds the
	// block's spans.
	return m_pGrid->GetCellMergeHead(row, col);
}

void CGridWidget::EnsureVisible(int nRow, int nCol)
{
	if (m_pGrid == nullptr || nRow < m_pGrid->GetFixedRowCount() || nCol < m_pGrid->GetFixedColumnCount())
		return;
	const auto& rows = CGridPainterAccess::Rows(*m_pGrid);
	const auto& cols = CGridPainterAccess::Cols(*m_pGrid);
	const int fixedW = Sum(cols, 0, m_pGrid->GetFixedColumnCount());
	const int fixedH = Sum(rows, 0, m_pGrid->GetFixedRowCount());
	// Measured from the end of the fixed columns, as the scroll value is: a scrolling column is
	// drawn at fixedW + x - scroll.
	const int x = Sum(cols, m_pGrid->GetFixedColumnCount(), nCol);
	const int y = Sum(rows, m_pGrid->GetFixedRowCount(), nRow);
	// The room left beside the fixed bands. With a viewport of 400 and 100 fixed, viewW is 300; a
	// column at x 350 and 80 wide then needs a scroll of 350 + 80 - 300 = 130, which puts its
	// right edge at 400.
	const int viewW = viewport()->width() - fixedW, viewH = viewport()->height() - fixedH;
	QScrollBar* hs = horizontalScrollBar();
	QScrollBar* vs = verticalScrollBar();
	if (x < hs->value())
		hs->setValue(x);
	else if (x + cols[nCol] > hs->value() + viewW)
		hs->setValue(x + cols[nCol] - viewW);
	if (y < vs->value())
		vs->setValue(y);
	else if (y + rows[nRow] > vs->value() + viewH)
		vs->setValue(y + rows[nRow] - viewH);
}

void CGridWidget::PaintGrid(const CGridCtrl& g, QPainter& p, QPoint scroll, bool bAll, QRect visible)
{
	// Held for the whole painting, so that code taking the same lock on another thread cannot
	// change cells or sizes midway. It is recursive, so a grid method called below could take it
	// again.
	std::lock_guard<std::recursive_mutex> lock(CGridPainterAccess::Mutex(g));
	const auto& rows = CGridPainterAccess::Rows(g);
	const auto& cols = CGridPainterAccess::Cols(g);
	// bAll draws the grid from its origin, without scrolling, clipping or the focus frame. A null
	// visible rectangle turns off the skipping of cells outside the window.
	const Layout L{g, rows, cols, bAll ? QPoint(0, 0) : scroll};
	const int nRows = g.GetRowCount(), nCols = g.GetColumnCount();
	const int fixedW = L.colSums.Sum(0, g.GetFixedColumnCount());
	const int fixedH = L.rowSums.Sum(0, g.GetFixedRowCount());
	const QColor gridColor = ToColor(CGridPainterAccess::Grid(g));
	const CCellID focus = g.GetFocusCell();
	const CCellRange sel = g.GetSelectedCellRange();
	// Scrolling cells first, then the fixed bands over them.
	for (int pass = 0; pass < 4; ++pass)
	{
		for (int r = 0; r < nRows; ++r)
		{
			const bool fixedRow = r < g.GetFixedRowCount();
			// A scrolling row that begins below the window leaves no pixel
			// in it, nor do the rows after it.
			if (!fixedRow && !visible.isNull() && L.Y(r) - 2 > visible.bottom())
				break;
			for (int c = 0; c < nCols; ++c)
			{
				const bool fixedCol = c < g.GetFixedColumnCount();
				// The pass a cell belongs to: 0 scrolling, 1 fixed column, 2 fixed row, 3 the
				// corner where both meet, which is thus painted over everything else.
				const int band = (fixedRow ? 2 : 0) + (fixedCol ? 1 : 0);
				if (band != pass)
					continue;
				const CGridCell* cell = CGridPainterAccess::Cell(g, r, c);
				// A cell with a headRow is covered by a merged block; the block's head paints the
				// whole area.
				if (cell == nullptr || cell->headRow >= 0)
					continue;
				// A head's size is the sum over its spans. It is 0 when the rows or columns it
				// covers are all hidden, and then nothing is drawn.
				const int w = L.colSums.Sum(c, c + cell->spanCols), h = L.rowSums.Sum(r, r + cell->spanRows);
				if (w <= 0 || h <= 0)
					continue;
				QRect rc(L.X(c), L.Y(r), w, h);
				// A cell wholly outside the window leaves no pixel in it: the
				// text is clipped to the cell, the lines lie on its edges.
				if (!visible.isNull() && !rc.adjusted(-2, -2, 2, 2).intersects(visible))
					continue;
				if (!bAll)
				{
					// Keeps a scrolled cell from painting into the fixed bands; the large width
					// and height just mean no limit to the right and below. With bAll nothing is
					// scrolled, so no cell can reach a band.
					QRect clip(fixedCol ? 0 : fixedW, fixedRow ? 0 : fixedH, 100000, 100000);
					p.setClipRect(clip);
				}
				// A cell with a fixType looks like a heading even in the scrolling area, and so
				// gets no selection shade, drop arrow or focus frame.
				const bool looksFixed = fixedRow || fixedCol || cell->fixType != GVFT_NONE;
				QColor back = looksFixed ? ToColor(g.GetFixedBkColor()) : ToColor(CGridPainterAccess::TextBk(g));
				if (cell->fixType == GVFT_SUBHEADER)
					back = back.darker(108);
				// A colour of the cell's own replaces the base colour, subheader shade included.
				// The selection shade is applied after it and so darkens that colour too, while
				// the focus cell stays unshaded.
				if (cell->bk != CLR_DEFAULT)
					back = ToColor(cell->bk);
				if (!looksFixed && sel.InRange(r, c) && !(focus.row == r && focus.col == c))
					back = back.darker(115);
				p.fillRect(rc, back);
				if (cell->type == GVET_PROGRESS && cell->Rare().lParam > 0)
				{
					// wParam is the position and lParam the full amount; the test above also keeps
					// the division from 0. At 30 of 40 in a cell 104 wide, f is 0.75 and the bar
					// (104 - 4) * 0.75 = 75 pixels.
					const double f = std::clamp(static_cast<double>(cell->Rare().wParam) / cell->Rare().lParam, 0.0, 1.0);
					p.fillRect(QRect(rc.left() + 2, rc.top() + 2, static_cast<int>((rc.width() - 4) * f), rc.height() - 4),
					           ToColor(CGridPainterAccess::Process(g)));
				}
				QRect textRect = rc.adjusted(3, 1, -3, -1);
				// A bitmap resource fills its (merged) cell, shrunk to fit; a
				// picture cell shows the user image its number picks.
				QImage picture;
				if (cell->Rare().bitmap != 0)
					picture = AfxLoadResourceImage(cell->Rare().bitmap);
				else if (cell->type == GVET_PICTURE && g.GetUserImageList() != nullptr)
					picture = g.GetUserImageList()->GetImage(QStr(cell->text).trimmed().toInt());
				if (!picture.isNull())
				{
					QSize size = picture.size();
					// Pictures are shrunk but never enlarged. One of 40 x 20 in a cell of 32 x 32
					// has 30 x 30 to fit in and becomes 30 x 15, centred below.
					if (size.width() > rc.width() - 2 || size.height() > rc.height() - 2)
						size.scale(rc.size() - QSize(2, 2), Qt::KeepAspectRatio);
					const QRect at(rc.left() + (rc.width() - size.width()) / 2,
					               rc.top() + (rc.height() - size.height()) / 2, size.width(), size.height());
					p.drawImage(at, picture);
				}
				if (cell->type == GVET_CHECK)
				{
					const QRect box(rc.left() + 4, rc.center().y() - 6, 12, 12);
					p.setPen(Qt::black);
					p.setBrush(Qt::white);
					// A cell with a valid radio entry is drawn as a circle with a dot, the others
					// as a square with a tick.
					if (cell->Rare().radio.IsValid())
						p.drawEllipse(box);
					else
						p.drawRect(box);
					if (cell->check)
					{
						p.setBrush(Qt::black);
						if (cell->Rare().radio.IsValid())
							p.drawEllipse(box.adjusted(3, 3, -3, -3));
						else
							p.drawLine(box.topLeft() + QPoint(2, 6), box.bottomRight() - QPoint(2, 2)),
							    p.drawLine(box.bottomRight() - QPoint(2, 2), box.topRight() + QPoint(-2, 2));
					}
					// Without this reset the rectangles drawn later, such as the focus frame,
					// would be filled and hide the cell.
					p.setBrush(Qt::NoBrush);
					textRect.setLeft(box.right() + 4);
				}
				if (cell->type == GVET_BUTTON)
				{
					p.setPen(Qt::gray);
					p.drawRect(rc.adjusted(1, 1, -2, -2));
				}
				if ((cell->type == GVET_LIST || cell->type == GVET_USERDIALOG || cell->type == GVET_FILE) && !looksFixed)
				{
					// Must match ListArrowRect, which decides whether a click hits the arrow.
					const QRect arrow(rc.right() - kListArrowWidth, rc.top() + 1, kListArrowWidth, rc.height() - 2);
					p.fillRect(arrow, QColor(220, 220, 220));
					p.setPen(Qt::black);
					const QPoint m = arrow.center();
					if (cell->type == GVET_LIST)
					{
						const QPoint tri[3] = {m + QPoint(-3, -1), m + QPoint(3, -1), m + QPoint(0, 2)};
						p.setBrush(Qt::black);
						p.drawPolygon(tri, 3);
						p.setBrush(Qt::NoBrush);
					}
					else
						p.drawText(arrow, Qt::AlignCenter, "…");
					// The text gives way to the arrow, so long text is clipped before it.
					textRect.setRight(arrow.left() - 2);
				}
				p.setPen(cell->fg != CLR_DEFAULT ? ToColor(cell->fg) : QColor(Qt::black));
				QString text = QStr(cell->text);
				int flags = AlignOf(cell->format);
				// drawText would break the line at a newline, so single-line cells get a blank in
				// its place.
				if ((cell->format & DT_SINGLELINE) && !(cell->format & DT_GRID_MULTILINE_HEADING))
					text.replace('\n', ' ');
				if (cell->format & DT_WORDBREAK)
					flags |= Qt::TextWordWrap;
				// The text of a picture cell is the number of its image and is not shown.
				if (cell->type != GVET_PICTURE)
					p.drawText(textRect, flags, text);
				p.setPen(looksFixed ? QColor(128, 128, 128) : gridColor);
				if (g.GetGridLines() != 0)
				{
					// Just the right and bottom edges are drawn; the left and top lines come from
					// the neighbouring cells.
					p.drawLine(rc.topRight() , rc.bottomRight());
					p.drawLine(rc.bottomLeft(), rc.bottomRight());
				}
				if (!bAll && focus.row == r && focus.col == c && !looksFixed)
				{
					p.setPen(QPen(Qt::black, 2));
					p.drawRect(rc.adjusted(1, 1, -1, -1));
				}
			}
		}
	}
	// The caller's painter must not keep the clip of the last cell.
	p.setClipping(false);
}

bool CGridWidget::event(QEvent* e)
{
	// A repaint asked of the whole window (CWnd::Invalidate) reaches only its
	// frame; the cells follow it.  Repaints of the viewport's own area come
	// from the viewport and are not passed back to it.
	if (e->type() == QEvent::Paint && !viewport()->geometry().contains(static_cast<QPaintEvent*>(e)->rect()))
		viewport()->update();
	return QAbstractScrollArea::event(e);
}

void CGridWidget::paintEvent(QPaintEvent*)
{
	QPainter p(viewport());
	p.fillRect(viewport()->rect(), m_pGrid ? ToColor(m_pGrid->GetBkColor()) : palette().window().color());
	// A worker is filling the cells: paint once it is done.
	if (m_pGrid == nullptr || m_pGrid->IsRunningThread())
		return;
	// Row or column sizes may have changed since the last paint. A smaller range can pull the
	// scroll values back, so they are read after this call.
	UpdateScrollBars();
	PaintGrid(*m_pGrid, p, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), false,
	          viewport()->rect());
}

void CGridWidget::mousePressEvent(QMouseEvent* e)
{
	if (m_pGrid == nullptr)
		return;
	setFocus(Qt::MouseFocusReason);
	if (e->button() == Qt::LeftButton)
	{
		const QPoint pos = e->position().toPoint();
		// Edges are tested before cells, as a point near an edge also lies in a cell. The pointer
		// position and size at the press are kept for mouseMoveEvent to reckon from.
		if (const int c = ColumnEdgeAt(pos); c >= 0)
		{
			m_nResizeCol = c;
			m_nResizeFrom = pos.x();
			m_nResizeSize = m_pGrid->GetColumnWidth(c);
			return;
		}
		if (const int r = RowEdgeAt(pos); r >= 0)
		{
			m_nResizeRow = r;
			m_nResizeFrom = pos.y();
			m_nResizeSize = m_pGrid->GetRowHeight(r);
			return;
		}
	}
	const CCellID cell = CellAt(e->position().toPoint());
	if (e->button() == Qt::RightButton)
	{
		if (cell.IsValid())
			ShowContextMenu(e->globalPosition().toPoint(), cell);
		return;
	}
	if (e->button() != Qt::LeftButton || !cell.IsValid())
		return;
	// A press on the focus cell inside the selection may begin a drag. The click is then put off
	// until mouseReleaseEvent knows whether the pointer moved to another cell.
	m_bDragging = m_pGrid->GetDragAndDrop() && m_pGrid->GetSelectedCellRange().InRange(cell.row, cell.col) &&
	              m_pGrid->GetFocusCell() == cell;
	m_pressCell = cell;
	if (m_bDragging)
		return;
	// Taken before ClickCell, which may move the focus; the comparison below needs the old cell.
	const CCellID before = m_pGrid->GetFocusCell();
	m_pGrid->ClickCell(cell.row, cell.col);
	const QPoint pos = e->position().toPoint();
	if (m_pGrid->GetCellType(cell.row, cell.col) == GVET_LIST && ListArrowRect(cell.row, cell.col).contains(pos))
	{
		// The owners fill the list from the focus cell when the button goes
		// down; this click has only now moved the focus onto the cell.
		if (m_pGrid->GetFocusCell() != before)
			TellOwnersOfPress(pos);
		OpenList(cell.row, cell.col);
	}
	else if (m_pGrid->GetCellType(cell.row, cell.col) == GVET_FILE && ListArrowRect(cell.row, cell.col).contains(pos))
		m_pGrid->BrowseFileCell(cell.row, cell.col);
}

QRect CGridWidget::ListArrowRect(int nRow, int nCol) const
{
	const QRect rc = CellRect(nRow, nCol);
	if (rc.isEmpty())
		return QRect();
	// The same strip that PaintGrid fills with the arrow. For a merged cell it lies at the right
	// end of the whole block.
	return QRect(rc.right() - kListArrowWidth, rc.top() + 1, kListArrowWidth, rc.height() - 2);
}

void CGridWidget::TellOwnersOfPress(const QPoint& pos)
{
	// A press made up for the owners, with the viewport as window and the position in viewport
	// coordinates, x in the low word and y in the high word.
	MSG msg{};
	msg.hwnd = viewport();
	msg.message = WM_LBUTTONDOWN;
	msg.lParam = MAKELONG(pos.x(), pos.y());
	// A handler may destroy this widget; the guard then turns null and ends the loop.
	QPointer<QWidget> guard(this);
	for (QWidget* w = parentWidget(); w != nullptr && guard; w = w->parentWidget())
	{
		// The nearest owner is told first, then outwards up to and including the top window. The
		// results are not used, so no owner can stop the message.
		if (CWnd* owner = AfxWndOfWidget(w))
			owner->PreTranslateMessage(&msg);
		if (w->isWindow())
			break;
	}
}

BOOL CGridWidget::OpenList(int nRow, int nCol)
{
	if (m_pGrid == nullptr || !m_pGrid->EditCell(nRow, nCol))
		return FALSE;
	// EditCell may succeed with an editor that is no combo box, or leave none open; the cast then
	// gives null and there is no list to show.
	auto* combo = qobject_cast<QComboBox*>(m_editor.data());
	if (combo == nullptr)
		return FALSE;
	combo->showPopup();
	return TRUE;
}

// Edges within this many pixels of the pointer can be dragged.
static const int kEdgeGrip = 3;
// A dragged row or column keeps at least this size (0 would hide it).
static const int kMinDraggedSize = 4;

// The column (bColumn) or row whose far edge lies within kEdgeGrip of p, the
// last one first. Edges are dragged in the fixed band across them: the
// heading rows for column edges, the heading columns for row edges. -1 for
// none.
static int EdgeAt(const CGridCtrl& grid, const QPoint& scroll, const QPoint& p, bool bColumn)
{
	const auto& rows = CGridPainterAccess::Rows(grid);
	const auto& cols = CGridPainterAccess::Cols(grid);
	const int band = bColumn ? Sum(rows, 0, grid.GetFixedRowCount()) : Sum(cols, 0, grid.GetFixedColumnCount());
	// Outside the heading band an edge is not draggable, so presses between ordinary cells still
	// reach the cells.
	if ((bColumn ? p.y() : p.x()) >= band)
		return -1;
	const Layout L{grid, rows, cols, scroll};
	const std::vector<int>& sizes = bColumn ? cols : rows;
	const int along = bColumn ? p.x() : p.y();
	// Going backwards favours the later of two close edges: with widths {40, 2} and the pointer at
	// 41, both edges 40 and 42 are in reach and column 1 is taken. Hidden ones are skipped.
	for (int i = static_cast<int>(sizes.size()) - 1; i >= 0; --i)
		if (sizes[i] > 0 && std::abs(along - (L.Start(bColumn, i) + sizes[i])) <= kEdgeGrip)
			return i;
	return -1;
}

int CGridWidget::ColumnEdgeAt(const QPoint& p) const
{
	if (m_pGrid == nullptr || !m_pGrid->GetColumnResize())
		return -1;
	return EdgeAt(*m_pGrid, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), p, true);
}

int CGridWidget::RowEdgeAt(const QPoint& p) const
{
	if (m_pGrid == nullptr || !m_pGrid->GetRowResize())
		return -1;
	return EdgeAt(*m_pGrid, QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), p, false);
}

void CGridWidget::mouseMoveEvent(QMouseEvent* e)
{
	if (m_pGrid == nullptr)
		return;
	const QPoint pos = e->position().toPoint();
	if (m_nResizeCol >= 0)
	{
		// Reckoned from the size at the press rather than the last move, so no error adds up. A
		// column 80 wide pressed at 200 is 110 wide with the pointer at 230, and held at 4 with it
		// at 100.
		m_pGrid->SetColumnWidth(m_nResizeCol, std::max(kMinDraggedSize, m_nResizeSize + pos.x() - m_nResizeFrom));
		viewport()->update();
		return;
	}
	if (m_nResizeRow >= 0)
	{
		m_pGrid->SetRowHeight(m_nResizeRow, std::max(kMinDraggedSize, m_nResizeSize + pos.y() - m_nResizeFrom));
		viewport()->update();
		return;
	}
	// The cursor changes only while no button is down. Columns are tried first, in the order
	// mousePressEvent uses.
	if (e->buttons() == Qt::NoButton)
	{
		if (ColumnEdgeAt(pos) >= 0)
			viewport()->setCursor(Qt::SplitHCursor);
		else if (RowEdgeAt(pos) >= 0)
			viewport()->setCursor(Qt::SplitVCursor);
		else
			viewport()->unsetCursor();
	}
}

bool CGridWidget::viewportEvent(QEvent* e)
{
	if (e->type() == QEvent::ToolTip && m_pGrid != nullptr && m_pGrid->IsTitleTips())
	{
		auto* help = static_cast<QHelpEvent*>(e);
		const CCellID cell = CellAt(help->pos());
		if (cell.IsValid())
		{
			const QString text = QStr(m_pGrid->GetTextMatrix(cell.row, cell.col));
			// Measured on one line in the widget's font; NeedsTitleTip decides from this width
			// whether the text calls for a tip.
			const int width = QFontMetrics(font()).horizontalAdvance(text);
			if (!text.isEmpty() && m_pGrid->NeedsTitleTip(cell.row, cell.col, width))
			{
				// The cell's rectangle makes Qt take the tip away once the pointer leaves the
				// cell.
				QToolTip::showText(help->globalPos(), text, viewport(), CellRect(cell.row, cell.col));
				return true;
			}
		}
		QToolTip::hideText();
		e->ignore();
		return true;
	}
	return QAbstractScrollArea::viewportEvent(e);
}

void CGridWidget::mouseReleaseEvent(QMouseEvent* e)
{
	if (m_nResizeCol >= 0 || m_nResizeRow >= 0)
	{
		// The resize ends here and the release does nothing else. The total size may have changed,
		// hence the new scroll ranges.
		m_nResizeCol = m_nResizeRow = -1;
		UpdateScrollBars();
		return;
	}
	if (m_pGrid == nullptr || !m_bDragging)
		return;
	m_bDragging = false;
	const CCellID cell = CellAt(e->position().toPoint());
	// Released on another cell, the selection is dropped there. Released on the pressed cell, it
	// was a plain click after all and is passed on now. Outside the cells nothing happens.
	if (cell.IsValid() && cell != m_pressCell)
		m_pGrid->DropCells(m_pGrid->GetSelectedCellRange(), cell.row, cell.col);
	else if (cell.IsValid())
		m_pGrid->ClickCell(cell.row, cell.col);
}

void CGridWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
	if (m_pGrid == nullptr || e->button() != Qt::LeftButton)
		return;
	// Qt sends the second press of a double click here instead of to mousePressEvent, so no resize
	// or drag starts from it.
	const CCellID cell = CellAt(e->position().toPoint());
	if (cell.IsValid())
		m_pGrid->DoubleClickCell(cell.row, cell.col);
}

void CGridWidget::keyPressEvent(QKeyEvent* e)
{
	if (m_pGrid == nullptr)
		return;
	switch (e->key())
	{
	case Qt::Key_Left: m_pGrid->MoveFocus(0, -1); return;
	case Qt::Key_Right: m_pGrid->MoveFocus(0, 1); return;
	case Qt::Key_Up: m_pGrid->MoveFocus(-1, 0); return;
	case Qt::Key_Down: m_pGrid->MoveFocus(1, 0); return;
	case Qt::Key_Tab: m_pGrid->MoveFocus(0, 1); return;
	case Qt::Key_Backtab: m_pGrid->MoveFocus(0, -1); return;
	case Qt::Key_F2:
		if (m_pGrid->GetFocusCell().IsValid())
			m_pGrid->EditCell(m_pGrid->GetFocusCell().row, m_pGrid->GetFocusCell().col);
		return;
	case Qt::Key_Return:
	case Qt::Key_Enter:
		// Enter moves on only when the grid asks for it, but is used up either way.
		if (m_pGrid->IsReturnPass())
			m_pGrid->MoveFocus(0, 1);
		return;
	case Qt::Key_Space:
	{
		const CCellID f = m_pGrid->GetFocusCell();
		if (f.IsValid() && m_pGrid->GetCellType(f.row, f.col) == GVET_CHECK)
		{
			m_pGrid->ClickCell(f.row, f.col);
			return;
		}
		// On other cells the space goes on to the typing code below and opens an edit cell like
		// any printable character.
		break;
	}
	default:
		break;
	}
	const QString t = e->text();
	const CCellID f = m_pGrid->GetFocusCell();
	// Typing on a plain edit cell starts the edit, and the typed text is handed over so that the
	// first key is not lost. Other cell types leave the key to the base class.
	if (!t.isEmpty() && t[0].isPrint() && f.IsValid() && m_pGrid->GetCellType(f.row, f.col) == GVET_EDIT)
	{
		m_pGrid->EditCell(f.row, f.col, CStr(t), true);
		return;
	}
	QAbstractScrollArea::keyPressEvent(e);
}

BOOL CGridWidget::BeginEdit(int nRow, int nCol, int nType, const CStringArray& items, const CString& text)
{
	// There is one m_editor, so an open edit is committed before its place is taken. The grid must
	// be set by now.
	if (m_editor)
		m_pGrid->EndEdit(TRUE);
	// Must come before CellRect, since scrolling moves the cell. The new editor does not exist
	// yet, so scrollContentsBy has nothing of it to commit.
	EnsureVisible(nRow, nCol);
	const QRect rc = CellRect(nRow, nCol);
	QWidget* ed = nullptr;
	if (nType == GVET_LIST)
	{
		auto* c = new QComboBox(viewport());
		for (int i = 0; i < items.GetSize(); ++i)
			c->addItem(QStr(items.GetAt(i)));
		// Text that is not among the items gives -1, and the combo box opens with no choice made.
		c->setCurrentIndex(c->findText(QStr(text)));
		// Sent when the user picks an item, not by setCurrentIndex above, so filling the box does
		// not commit it.
		QObject::connect(c, &QComboBox::activated, this, [this]() { CommitAndMove(0, 0); });
		ed = c;
	}
	else
	{
		auto* l = new QLineEdit(QStr(text), viewport());
		l->setFrame(false);
		l->setAlignment(Qt::Alignment(AlignOf(m_pGrid->GetItemFormat(nRow, nCol)) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
		if (m_pGrid->GetFunctionEditCtrl() == nullptr)
			l->deselect();
		ed = l;
	}
	ed->setProperty("wantAllKeys", true);
	ed->setGeometry(rc.adjusted(1, 1, -1, -1));
	ed->installEventFilter(this);
	ed->show();
	ed->setFocus(Qt::OtherFocusReason);
	// Set after the focus has moved: until then eventFilter does not take ed for the editor and
	// passes its events on.
	m_editor = ed;
	m_nEditRow = nRow;
	m_nEditCol = nCol;
	return TRUE;
}

CString CGridWidget::FinishEdit(int* pRow, int* pCol)
{
	CString text;
	if (!m_editor)
		return text;
	QWidget* ed = m_editor.data();
	// Cleared before the widget is hidden, so that the FocusOut this causes no longer counts as
	// the editor's in eventFilter and starts no second commit. Without an editor the function has
	// already returned, leaving pRow and pCol unset.
	m_editor.clear();
	if (auto* l = qobject_cast<QLineEdit*>(ed))
		text = CStr(l->text());
	else if (auto* c = qobject_cast<QComboBox*>(ed))
		text = CStr(c->currentText());
	*pRow = m_nEditRow;
	*pCol = m_nEditCol;
	ed->removeEventFilter(this);
	// Asked before hide(), which takes the focus away. The grid gets it back only if the editor
	// had it, not when the user has gone to another window.
	const bool hadFocus = ed->hasFocus();
	ed->hide();
	// This can run inside the editor's own key event or signal, so the object must last until
	// control is back in the event loop.
	ed->deleteLater();
	if (hadFocus)
		setFocus(Qt::OtherFocusReason);
	return text;
}

void CGridWidget::CommitAndMove(int dRow, int dCol)
{
	// Ending the edit can bring a FocusOut or a scroll, both of which call this method again; the
	// flag makes the inner call return at once.
	if (m_pGrid == nullptr || m_bFinishing)
		return;
	m_bFinishing = true;
	m_pGrid->EndEdit(TRUE);
	m_bFinishing = false;
	// The focus moves once the edit is closed and the flag is down. With 0, 0 the edit is just
	// committed.
	if (dRow != 0 || dCol != 0)
		m_pGrid->MoveFocus(dRow, dCol);
	viewport()->update();
}

bool CGridWidget::eventFilter(QObject* obj, QEvent* e)
{
	if (obj != m_editor.data() || m_pGrid == nullptr)
		return QAbstractScrollArea::eventFilter(obj, e);
	if (e->type() == QEvent::KeyPress)
	{
		auto* k = static_cast<QKeyEvent*>(e);
		switch (k->key())
		{
		case Qt::Key_Return:
		case Qt::Key_Enter:
			// Returning true keeps the key from the editor, which would otherwise handle it as
			// well.
			CommitAndMove(0, m_pGrid->IsReturnPass() ? 1 : 0);
			return true;
		case Qt::Key_Tab:
			CommitAndMove(0, 1);
			return true;
		case Qt::Key_Backtab:
			CommitAndMove(0, -1);
			return true;
		case Qt::Key_Escape:
			if (!m_bFinishing)
			{
				m_bFinishing = true;
				// Escape ends the edit with FALSE, where the other keys commit with TRUE. The same
				// flag keeps the FocusOut that follows from committing.
				m_pGrid->EndEdit(FALSE);
				m_bFinishing = false;
			}
			return true;
		case Qt::Key_Up:
			// In a line edit Up and Down commit and change the row; a combo box keeps them for
			// stepping through its items.
			if (qobject_cast<QLineEdit*>(obj))
			{
				CommitAndMove(-1, 0);
				return true;
			}
			break;
		case Qt::Key_Down:
			if (qobject_cast<QLineEdit*>(obj))
			{
				CommitAndMove(1, 0);
				return true;
			}
			break;
		default:
			break;
		}
	}
	else if (e->type() == QEvent::FocusOut)
	{
		auto* c = qobject_cast<QComboBox*>(obj);
		// The list of a combo box takes the focus while it is open.
		if (c == nullptr || !c->view()->isVisible())
			CommitAndMove(0, 0);
	}
	return QAbstractScrollArea::eventFilter(obj, e);
}

void CGridWidget::ShowContextMenu(const QPoint& pos, const CCellID& cell)
{
	// The menu holds column commands and nothing else, so it does not appear unless the grid
	// allows inserting columns.
	if (!m_pGrid->IsInsertCol())
		return;
	QMenu menu(this);
	QAction* insRow = menu.addAction("열 삽입 (현재 행)");
	QAction* insAll = menu.addAction("열 삽입 (모든 행)");
	QAction* delRow = menu.addAction("열 삭제 (현재 행)");
	QAction* delAll = menu.addAction("열 삭제 (모든 행)");
	// Waits until the menu closes. Dismissing it gives null, which matches no action below.
	QAction* chosen = menu.exec(pos);
	// FALSE goes with the entries for the current row, TRUE with those for all rows.
	if (chosen == insRow)
		m_pGrid->InsertColumnByMenu(cell.col, FALSE);
	else if (chosen == insAll)
		m_pGrid->InsertColumnByMenu(cell.col, TRUE);
	else if (chosen == delRow)
		m_pGrid->DeleteColumnByMenu(cell.col, FALSE);
	else if (chosen == delAll)
		m_pGrid->DeleteColumnByMenu(cell.col, TRUE);
}
