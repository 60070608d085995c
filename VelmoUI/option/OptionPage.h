#pragma once
// The pages of the drawing option sheet.  Each edits the options of one sheet
// family: an option tree on the left for check and choice options, a grid on
// the right for scales, sizes and counts, "기본값" (5019) for the page's
// defaults, and on OK the controls written back into the store and the
// family's pages marked stale.  A page is two tables (tree rows, grid rows);
// what is particular to a page overrides the hooks.

#include "VelmoUI/option/OptionStd.h"

#include <mfcwnd/AfxMsg.h>
#include <XvControlBar/XvOptions.h>
#include <XvControlBar/XvOptionsTreeCtrl.h>
#include <XvGrid/GridCtrl.h>
#include <mfcwnd/PropertySheet.h>

#include <span>

struct COptionHost;

enum : UINT
{
	IDC_OPTION_TREE_RIGHT = 3800,
	IDC_OPTION_TREE_LEFT = 3801,
	IDC_OPTION_TREE = 3802,
	IDC_OPTION_GRID3 = 3803,
	IDC_OPTION_GRID2 = 3804,
	IDC_OPTION_GRID = 3805,
	ID_OPTION_LOAD = 5017,
	ID_OPTION_SAVE = 5018,
	ID_OPTION_DEFAULT = 5019,
	IDB_OPTION_RADIO_ON = 3523,
	IDB_OPTION_RADIO_OFF = 3524,
	IDB_OPTION_HEADING = 3525,
	IDB_OPTION_CHECK_ON = 3526,
	IDB_OPTION_CHECK_OFF = 3527,
};

// One row of an option tree.
struct COptionTreeRow
{
	enum Kind : char
	{
		kHeading = 'H', // a group label; depth 0, or 1 for a sub-group
		kCheck = 'C',   // the field is on when non-zero
		kChoice = 'R',  // the field holds the value of the chosen item
		kBit = 'B',     // bit `value` of the field
	};
	Kind kind;
	const char* key;
	const char* label; // without its leading tabs
	int depth;
	int value;  // a choice's value, a bit's number
	bool reset; // on / chosen after "기본값"
	int COptionStd::*field = nullptr;
};

// One row of a page's grid (rows from 1; column 0 the label, 1 the value).
struct COptionGridRow
{
	enum Kind : char
	{
		kScale = 'S',  // entry `index` of a scale list, "%.1f"
		kDouble = 'D', // a double field, "%.1f"
		kInt = 'I',    // an int field (a count), "%.0f"
		kIntList = 'L',    // an int field shown as one of `choices`
		kDoubleList = 'M', // a double field shown as one of `choices`
	};
	Kind kind;
	const char* label;
	double reset;
	CDoubleArray COptionStd::*list = nullptr;
	int index = 0;
	double COptionStd::*dfield = nullptr;
	int COptionStd::*ifield = nullptr;
	// List cells: the choices separated by '|', for the values 0, 1, 2 ...
	// unless `values` gives them.
	const char* choices = nullptr;
	const char* values = nullptr;
	// Decimals shown ("%.1f" or "%.0f").
	int decimals = 1;
	// A double field read as its leading integer.
	bool truncate = false;
	// "기본값" leaves the row as it is.
	bool keepOnReset = false;
	// An on/off list ("적용|미적용"): any non-zero value shows the first choice.
	bool onOff = false;
};

class COptionPage : public CPropertyPage
{
public:
	// nIndex: the page's place in the sheet; nFamily: the sheet family its OK
	// marks stale (-1 none).  A check is stored as nCheckOn (1 or -1).
	COptionPage(UINT nIDD, int nIndex, long nFamily, std::span<const COptionTreeRow> tree,
	            std::span<const COptionGridRow> grid, int nCheckOn);

	COptionHost* m_pDoc = nullptr;
	CXvOptions m_Options;
	CXvOptionsTreeCtrl m_ctlTree;
	CGridCtrl m_Grid;

	int GetPageIndex() const { return m_nIndex; }
	long GetFamily() const { return m_nFamily; }
	COptionStd* GetStore() const;

	virtual void InitOptionTree(BOOL bDefault);
	virtual void InitOptionGrid(BOOL bDefault);
	// "기본값": the page's defaults into the controls (the grid's into the
	// store at once).
	virtual void OnDefault();

	BOOL OnInitDialog() override;
	BOOL OnSetActive() override;
	void OnOK() override;
	BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	// The value a grid row shows and the one a text gives back.
	static double GetRowValue(const COptionStd& opt, const COptionGridRow& row);
	static void SetRowValue(COptionStd& opt, const COptionGridRow& row, double dValue);
	static CString RowText(const COptionStd& opt, const COptionGridRow& row);
	static void StoreRowText(COptionStd& opt, const COptionGridRow& row, const CString& strText);

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	// The tree's values into the store (the table's rows); pages add theirs.
	virtual void StoreTree();
	virtual void StoreGrid();
	// After the controls were written back, before the family is marked.
	virtual void OnStored() {}
	// Adds a tree table to an option store (the values from the store, or
	// the rows' reset values).
	void FillTree(CXvOptions& options, std::span<const COptionTreeRow> rows, BOOL bDefault);
	void StoreTreeRows(const CXvOptions& options, std::span<const COptionTreeRow> rows);
	void SetupGrid(CGridCtrl& grid, int nRows, int nCols);
	void MarkFamily();
	virtual BOOL HasTree() const { return TRUE; }
	virtual BOOL HasGrid() const { return TRUE; }
	// Fields "기본값" sets besides the grid's rows (written at once).
	virtual void ResetGridExtra(COptionStd& opt) { (void)opt; }
	// The value column's width for a grid client width.
	virtual int ValueColumnWidth(int nClientWidth) const { return nClientWidth / 3; }

	int m_nIndex;
	long m_nFamily;
	std::span<const COptionTreeRow> m_tree;
	std::span<const COptionGridRow> m_grid;
	int m_nCheckOn;
};
