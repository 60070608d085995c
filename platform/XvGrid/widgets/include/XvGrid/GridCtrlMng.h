#pragma once
// A grid whose cells are bound to program values: text cells (fixed texts,
// or bound to a CString that UpdateData(TRUE) takes the cell's text into), number cells
// (double or int, with decimals and a unit), list cells bound to the index
// of their entry (long), yes/no lists bound to a BOOL (first entry for
// non-zero), bar-diameter cells ("H16" or "D16" by the yield strength, read
// back by dropping the letter) and on/off cells.  UpdateData(FALSE) puts the
// values into the cells, UpdateData(TRUE) reads them back (a text that is no
// number reads as 0).

#include <XvGrid/GridCtrl.h>

#include <vector>

class CGridCtrlMng : public CGridCtrl
{
public:
	// Cell kinds of AddCell's nType.
	enum : int
	{
		CELL_LINE = 0,     // plain number or text cell
		CELL_TYPE_DIA = 1, // bar-diameter choice
		CELL_TYPE_ONOFF = 4
	};

	CGridCtrlMng();
	~CGridCtrlMng() override;

	// dFy: the yield strength x 100; from 4000 on bars are "H", else "D".
	void InitGrid(double dFy);
	CString GetBarLetter() const { return m_dFy >= 4000 ? "H" : "D"; }
	// Restarts the grid empty: bInsertCol and bInsertRow switch the
	// right-click column and row commands.
	void SetGridDefault(int nRows, int nCols, int nFixedRows, int nFixedCols, BOOL bInsertCol = FALSE, BOOL bInsertRow = FALSE);

	void AddCell(int nRow, int nCol, const CString& text, UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE,
	             BOOL bReadOnly = TRUE);
	// A text cell bound to *pText (a load's name, say).
	void AddCell(int nRow, int nCol, CString* pText, UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE,
	             BOOL bReadOnly = FALSE);
	// A number cell, or with CELL_TYPE_DIA a bar-diameter cell.
	void AddCell(int nRow, int nCol, double* pValue, UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE,
	             int nType = CELL_LINE, CUserDialog* pDlg = nullptr);
	void AddCell(int nRow, int nCol, int* pValue, UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE);
	// With CELL_TYPE_ONOFF an on/off (check) cell.
	void AddCell(int nRow, int nCol, BOOL* pValue, UINT nFormat, int nType);
	void AddCell(int nRow, int nCol, long* pIndex, UINT nFormat, const CStringArray& list, CUserDialog* pDlg = nullptr);
	void AddCell(int nRow, int nCol, BOOL* pValue, UINT nFormat, const CStringArray& yesNo);
	// The cell added last.
	void SetCellDec(int nDecimals);
	void SetCellUnit(const CString& sFirst, const CString& sUnit);
	CString GetCellUnit(int nRow, int nCol) const;
	void GetCellCount(int& nRows, int& nCols) const;
	// Joins neighbouring cells of equal text in the range: across rows
	// (bRow) and down columns (bCol).
	void MergeGrid(int nRow1, int nRow2, int nCol1, int nCol2, BOOL bRow = TRUE, BOOL bCol = TRUE, BOOL bFixedOnly = TRUE);
	BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
	// Opens the list of a list cell on Alt+Down or F4; never swallows.
	BOOL ViewGridCellForCombo(MSG* pMsg);
	// The diameters the diameter lists offer.
	void SetDiaList(const std::vector<int>& dias) { m_dias = dias; }

	enum : int
	{
		kDefaultDecimals = 3
	};

private:
	struct Binding
	{
		enum Kind : int;
		Binding(int r, int c, Kind k, void* pv) : row(r), col(c), kind(k), p(pv) {}
		int row;
		int col;
		enum Kind : int
		{
			kText,
			kString,
			kDouble,
			kInt,
			kOnOff,
			kIndex,
			kYesNo,
			kDia
		} kind;
		void* p;
		int decimals = kDefaultDecimals;
		CString unitFirst, unit;
		CStringArray list;
	};
	Binding* Last() { return m_bindings.empty() ? nullptr : &m_bindings.back(); }
	void Bind(Binding b);
	CStringArray DiaList() const;

	double m_dFy = 0;
	std::vector<Binding> m_bindings;
	std::vector<int> m_dias{10, 13, 16, 19, 22, 25, 29, 32, 35};
};
