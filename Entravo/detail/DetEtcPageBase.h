#pragma once
// What the pages of the other-detail step share: the input manager and the
// step that made them, the page template registered once, the grid set up
// the way every page's grid is, and the reading of a dimension cell that
// refuses a value at or below 0.

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/StackedPage.h"

#include <XvGrid/GridCtrl.h>
#include <mfcwnd/DialogTemplate.h>

#include <functional>
#include <vector>

class CGeneralBaseStd;
class CGeneralBaseDlg;
class CDararIzidurApp;
class CDataManage;
class CDavaro;
class CPlateGirderApp;
class CPlateSangSeDo;

class CDetEtcPage : public TStackedPage
{
public:
	CDetEtcPage(UINT nIDD, CGeneralBaseStd* pStd, CWnd* pDialog);

	// Every page has a grid; 0 when the page has none of its own.
	BOOL HasWindow() const { return GetSafeHwnd() != nullptr; }

	// The preview: the view's drawing emptied (no preview without a drawing
	// or the bridge data), a drawing made on it that DrawPreview fills and
	// adds to the view, then the view shown.
	void DrawInputDavaroView(BOOL bZoomAll) override;

	// Cell colours of the detail grids.
	static constexpr COLORREF kEditableCell = RGB(225, 250, 250);
	static constexpr COLORREF kReadOnlyCell = RGB(255, 242, 200);

protected:
	// A page template without caption, made a child of the step.
	static void RegisterPage(UINT nIDD, int cx, int cy, std::vector<CDlgItemTemplate> items);
	CDararIzidurApp* Bridge() const;
	CDataManage* DataManage() const;
	// The detail record of the centre-line girder (null without a bridge).
	CPlateSangSeDo* CenterRecord() const;
	// The girders that hold a detail record, the centre line first: every
	// record takes the page's values.
	std::vector<CPlateGirderApp*> GirdersWithRecord() const;
	// The drawing the input view shows.
	CDavaro* ViewDrawing() const;
	// That drawing emptied for a new preview; null, and nothing emptied,
	// without a drawing or without the bridge data.
	CDavaro* ClearedViewDrawing() const;
	// Zooms the view to the whole drawing, or redraws it.
	void ShowView(BOOL bZoomAll) const;
	// Draws the page's preview into D, made with the settings of the view's
	// drawing, and adds it to view.
	virtual void DrawPreview(CDavaro& view, CDavaro& D)
	{
		(void)view;
		(void)D;
	}
	// Applies the configuration's style of a numbered drawing element.
	void SetEnv(CDavaro* pDom, long nElement) const;
	// Editable, not a list, drag and drop on, no row or column insertion,
	// one fixed row and column, Enter moves on, rows 20 high.
	static void SetupGrid(CGridCtrl& grid, int nRows, int nCols);
	// SetupGrid with the headings pHeads along row 0, every column nWidth wide.
	static void SetupHeadedGrid(CGridCtrl& grid, int nRows, int nCols, const char* const* pHeads, int nWidth);
	// The number of a cell (an empty cell reads 0); a text that is no whole
	// number is refused with a message and FALSE is returned.
	static BOOL ReadNumber(CGridCtrl& grid, int nRow, int nCol, double& dValue);
	// The same, and a value at or below 0 is refused too.
	static BOOL ReadDimension(CGridCtrl& grid, int nRow, int nCol, double& dValue);
	// The same for a dimension that may be 0: only a negative value is
	// refused.
	static BOOL ReadDimensionOrZero(CGridCtrl& grid, int nRow, int nCol, double& dValue);
	static CString Num(const char* fmt, double d);
	// After an edit of a cell in rows nFirstRow..nLastRow (from column 1) of
	// the page's grid: a value at or below 0 (below 0 with bZeroAllowed) is
	// refused, the page reloaded from the model and the cell focused again;
	// otherwise the page is stored and the view redrawn.
	void StoreDimensionCell(CGridCtrl& grid, int nFirstRow, int nLastRow, BOOL bZeroAllowed = FALSE);
	// A grid's row changed: the preview is drawn again.
	void OnCellChangedRow(NMHDR* pNotifyStruct, LRESULT* result);
	// A page's messages with a grid of list cells: a click into the grid or
	// a double click gives the focus column the choices choicesOf(column,
	// list) adds (none: the list is left as it is); then the grid's keys
	// go to the grid, the rest to the page.
	BOOL PreTranslateListGrid(MSG* pMsg, CGridCtrl& grid,
	                          const std::function<void(int, CStringArray&)>& choicesOf);
	// The column a grid notification names, else the grid's focus column.
	static int NotifiedColumn(const NMHDR* pNotifyStruct, const CGridCtrl& grid);

	CGeneralBaseStd* m_pStd;
	CWnd* m_pDialog;
};

// A page whose one grid fills it: the template, the grid's binding and
// resizing, and the grid's notifications: an edited cell of the rows
// under the titles is stored as a dimension (see StoreDimensionCell), a
// new focus redraws the preview.
class CDetEtcGridPage : public CDetEtcPage
{
public:
	CDetEtcGridPage(UINT nIDD, CGeneralBaseStd* pStd, CWnd* pDialog, int cy);

	void OnPreInitDialog() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result);
	CGridCtrl& GetGrid() { return m_Grid; }
	// The text marked in the preview after the last focus change.
	const CString& GetMarkedText() const { return m_sMarked; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	// The focus moved to cell: the preview is drawn again.
	virtual void OnFocusCell(const CCellID& cell);
	// Whether the page's dimensions may be 0 (else an edited 0 is refused).
	virtual BOOL IsZeroAllowed() const { return FALSE; }
	DECLARE_MESSAGE_MAP()

protected:
	CGridCtrl m_Grid;
	CString m_sMarked;
};
