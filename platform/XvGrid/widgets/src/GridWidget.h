#pragma once
// The window of the grid control: paints the cells of its CGridCtrl, scrolls
// the part that is not fixed, and carries the in-place editor.

#include <XvGrid/GridCtrl.h>

#include <QAbstractScrollArea>
#include <QPointer>

class QPainter;

class CGridWidget : public QAbstractScrollArea
{
public:
	explicit CGridWidget(QWidget* parent);
	~CGridWidget() override;

	void SetGrid(CGridCtrl* pGrid);
	CGridCtrl* Grid() const { return m_pGrid; }
	void UpdateScrollBars();
	void EnsureVisible(int nRow, int nCol);

	// The cell under a point of the viewport (its merge head), or invalid.
	CCellID CellAt(const QPoint& p) const;
	// The cell's rectangle in the viewport (the whole merged block).
	QRect CellRect(int nRow, int nCol) const;

	BOOL BeginEdit(int nRow, int nCol, int nType, const CStringArray& items, const CString& text);
	CString FinishEdit(int* pRow, int* pCol);
	BOOL IsEditing() const { return !m_editor.isNull(); }
	QWidget* Editor() const { return m_editor.data(); }
	// Starts the edit of a list cell with its list dropped down.
	BOOL OpenList(int nRow, int nCol);
	// Where a list cell shows its drop arrow (viewport coordinates).
	QRect ListArrowRect(int nRow, int nCol) const;

	// Paints every cell of the grid at the origin (printing) or the visible
	// ones with the scroll offsets (the window).
	// visible: the window's area in the painter's coordinates; cells wholly
	// outside it are not painted (a null rect paints every cell).
	static void PaintGrid(const CGridCtrl& grid, QPainter& p, QPoint scroll, bool bAll, QRect visible = QRect());

protected:
	bool event(QEvent* e) override;
	void paintEvent(QPaintEvent* e) override;
	void mousePressEvent(QMouseEvent* e) override;
	void mouseReleaseEvent(QMouseEvent* e) override;
	void mouseMoveEvent(QMouseEvent* e) override;
	bool viewportEvent(QEvent* e) override;
	void mouseDoubleClickEvent(QMouseEvent* e) override;
	void keyPressEvent(QKeyEvent* e) override;
	void resizeEvent(QResizeEvent* e) override;
	void scrollContentsBy(int dx, int dy) override;
	bool eventFilter(QObject* obj, QEvent* e) override;

private:
	void ShowContextMenu(const QPoint& pos, const CCellID& cell);
	// The column whose right edge (or the row whose bottom edge) lies under
	// the point in the heading area, -1 when none or resizing is off.
	int ColumnEdgeAt(const QPoint& p) const;
	int RowEdgeAt(const QPoint& p) const;
	void CommitAndMove(int dRow, int dCol);
	// Hands a button press to the windows around the grid once more, so that
	// they see the focus cell the press has just set.
	void TellOwnersOfPress(const QPoint& pos);

	CGridCtrl* m_pGrid = nullptr;
	QPointer<QWidget> m_editor;
	int m_nEditRow = -1;
	int m_nEditCol = -1;
	bool m_bFinishing = false;
	CCellID m_pressCell;
	bool m_bDragging = false;
	// A heading edge being dragged: the row or column, where the drag began
	// and the size it had then.
	int m_nResizeCol = -1;
	int m_nResizeRow = -1;
	int m_nResizeFrom = 0;
	int m_nResizeSize = 0;
};
