#pragma once
// A page of the design basics step that is one grid (13787) over the whole
// page: the data root, the dialog that made it, the grid bound and anchored
// to the page's corners, the finished-edit notification (1130) and the
// drop-down lists chosen from the focus cell before the grid sees a click.

#include "Entravo/framework/StackedPage.h"

#include <XvGrid/GridCtrl.h>

class CDataManage;

class CDesignGridPageBase : public TStackedPage
{
public:
	CDesignGridPageBase(UINT nIDD, CDataManage* pData, CWnd* pDialog);

	CGridCtrl& GetGrid() { return m_Grid; }
	void OnPreInitDialog() override;
	// A finished edit of a cell (notification 1130): the page saves the
	// grid and fills it again.
	virtual void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);
	BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	// The items of the drop-down list of a focused cell; a row without a
	// list leaves the grid's list as it is.
	virtual void FillDropDown(int nRow, int nCol) { (void)nRow; (void)nCol; }
	BOOL HasGrid() const { return m_Grid.GetSafeHwnd() != nullptr; }
	// Clears the cells' looks and gives the grid nRows x nCols cells with one
	// heading row and nFixedCols fixed columns; FALSE (and nothing done)
	// without a grid window.
	BOOL ResetGridShape(int nRows, int nCols, int nFixedCols);
	// Lays nCols column headings along row 0: titles and pixel widths.
	void SetHeadTitles(const char* const* pszTitles, const int* pnWidths, int nCols);

public:
	// Why a typed number cannot be taken: a text that is no number, or a
	// value outside [dMin, dMax]; empty when it can.  The message names the
	// row's title and the range with its unit.
	static CString RefusedNumberMessage(const CString& sTitle, const CString& sTyped, double dMin, double dMax,
	                                    const char* szUnit);
	// The range a typed number of a grid row must lie in, with its unit where
	// the table gives one.
	struct RowRange
	{
		int nRow;
		double dMin, dMax;
		const char* szUnit = nullptr;
	};
	// The range of row nRow in ranges; null for a row that takes no number.
	template <size_t N>
	static const RowRange* FindRowRange(const RowRange (&ranges)[N], int nRow)
	{
		for (const RowRange& r : ranges)
			if (r.nRow == nRow)
				return &r;
		return nullptr;
	}
	// Shows the refusal sRefused, if there is one, and fills the page again
	// from what it keeps; TRUE when the edit was refused.
	static BOOL RefuseAndRefill(const CString& sRefused, TStackedPage& page);
	// Shows the refusal sRefused, if there is one, and puts the stored value
	// back into the refused cell (nRow, nCol) of grid as szFormat prints it;
	// TRUE when the edit was refused.
	static BOOL RefuseAndRestore(const CString& sRefused, CGridCtrl& grid, int nRow, int nCol, const char* szFormat,
	                             double dStored);

protected:

	DECLARE_MESSAGE_MAP()

protected:
	CDataManage* m_pData;
	CWnd* m_pDialog;
	CGridCtrl m_Grid;
};

// Colours of the settings grids: editable values and locked cells.
namespace DesignGridColours
{
constexpr COLORREF kEditable = RGB(225, 250, 250);
constexpr COLORREF kLocked = RGB(255, 242, 200);
}
