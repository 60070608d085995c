#pragma once
// Tables drawn into a drawing: rows run downward from the base point (the
// upper-left corner), columns to the right.  A table is itself a drawing;
// Draw fills it and the caller moves it into its target with <<.

#include "Davaro/Davaro.h"

// Cell text alignment code (bits): centre 1, left 2, right 4; vertical
// centre 8, else the text stands on the lower margin.  A code without a
// horizontal bit is left-aligned; centre, or left and right together, centre
// the text.  So the
// codes the drawings pass read: 9 centred (headings, labels), 10 left
// (names, note lines), 12 right (numbers, note numbers), 2 left on the lower
// margin, 4 right on the lower margin, 8 left and vertically centred.
enum
{
	GRID_ALIGN_CENTER = 0x1,
	GRID_ALIGN_LEFT = 0x2,
	GRID_ALIGN_RIGHT = 0x4,
	GRID_ALIGN_VCENTER = 0x8
};

struct CGridDavaroCell
{
	CString m_sText;
	long m_nAlign = GRID_ALIGN_CENTER | GRID_ALIGN_VCENTER;
	BOOL m_bCircle = FALSE;
};

class CGridDavaro : public CDavaro
{
public:
	explicit CGridDavaro(CDavaro* pParent = nullptr) : CDavaro(pParent) {}
	double GetSpace() const { return m_dSpace; }
	void SetSpace(double d) { m_dSpace = d; }

protected:
	double m_dSpace = 1.5;  // line pitch of multi-line cell texts, times the text height
};

class CGridDavaroEx : public CGridDavaro
{
public:
	explicit CGridDavaroEx(CDavaro* pParent = nullptr) : CGridDavaro(pParent) {}
	CGridDavaroEx(const CGridDavaroEx&) = delete;
	CGridDavaroEx& operator=(const CGridDavaroEx&) = delete;

	void SetRowCount(long n);
	void SetColumnCount(long n);
	void SetRows(long n) { SetRowCount(n); }
	void SetCols(long n) { SetColumnCount(n); }
	long GetRowCount() const { return static_cast<long>(m_Heights.size()); }
	long GetColumnCount() const { return static_cast<long>(m_Widths.size()); }
	void SetRowHeight(long nRow, double h);
	void SetColumnWidth(long nCol, double w);
	double GetRowHeight(long nRow) const;
	double GetColumnWidth(long nCol) const;
	void SetRowHeightAll(double h)
	{
		for (double& v : m_Heights)
			v = h;
	}
	void SetColumnWidthAll(double w)
	{
		for (double& v : m_Widths)
			v = w;
	}
	BOOL GetGridLines() const { return m_bGridLines; }
	void SetGridLines(BOOL b) { m_bGridLines = b; }
	CDPoint GetBasePoint() const { return m_ptBase; }
	void SetBasePoint(const CDPoint& p) { m_ptBase = p; }
	double GetMargin() const { return m_dMargin; }
	void SetMargin(double d) { m_dMargin = d; }
	double GetVMargin() const { return m_dVMargin; }
	void SetVMargin(double d) { m_dVMargin = d; }
	double GetTextVerSpace() const { return m_dVerTextSpace; }
	void SetVerTextSpace(double d) { m_dVerTextSpace = d; }

	// FALSE when the cell lies outside the table.
	BOOL SetTextMatrix(long nRow, long nCol, const CString& text, long nAlign = GRID_ALIGN_CENTER | GRID_ALIGN_VCENTER);
	BOOL SetTextMatrixDouble(long nRow, long nCol, double dValue, const CString& sFormat = "%.3f",
	                         long nAlign = GRID_ALIGN_CENTER | GRID_ALIGN_VCENTER);
	BOOL SetTextMatrixCircle(long nRow, long nCol, const CString& text, long nAlign = GRID_ALIGN_CENTER | GRID_ALIGN_VCENTER);
	CString GetTextMatrix(long nRow, long nCol) const;
	// Joins rows nFirst..nLast of a column, or columns nFirst..nLast of a row.
	BOOL SetMergeRow(long nFirst, long nLast, long nCol, BOOL bMerge = TRUE);
	BOOL SetMergeCol(long nRow, long nFirst, long nLast, BOOL bMerge = TRUE);

	// The cell, or null outside the counts or where the row has no storage.
	CGridDavaroCell* GetCell(long nRow, long nCol) const;
	// Stores the cell (the table owns it) and returns 1; 0 outside the table.
	BOOL SetCell(long nRow, long nCol, CGridDavaroCell* pCell);

	// Lines and texts of every cell.
	void Draw();
	// The outer frame only.
	void DrawOutLine();
	// The outer frame as a wide polyline (SetPLineThick).
	void DrawGirdOutLine();
	// left, lowest y, right, highest y.
	CDRect GetRect() const;
	// The cell's rectangle after merging (same convention).
	CDRect GetCellRect(long nRow, long nCol) const;

private:
	struct MERGE
	{
		long r1, r2, c1, c2;
	};
	const MERGE* FindMerge(long r, long c) const;
	// Adds the merge, or removes the one of the same cells; FALSE when a cell
	// lies outside the grid.
	BOOL SetMerge(const MERGE& m, BOOL bMerge);
	double ColX(long c) const;
	double RowY(long r) const;

	std::vector<double> m_Heights;
	std::vector<double> m_Widths;
	std::vector<std::vector<std::unique_ptr<CGridDavaroCell>>> m_Cells;
	std::vector<MERGE> m_Merges;
	CDPoint m_ptBase;
	BOOL m_bGridLines = TRUE;
	double m_dMargin = 0.0;
	double m_dVMargin = 0.0;
	double m_dVerTextSpace = 0.0;
};
