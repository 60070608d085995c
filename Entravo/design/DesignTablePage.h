#pragma once
// Base of the table pages of the design-basics step: one grid (control
// 13787) that shows one steel table or one list of options.  The layout is
// rebuilt on every SetDataInit, so a page may be refilled at any moment
// (first visit, Apply, a loaded settings file, after a cell change).
//
// Looks shared by the pages: editable text cells on RGB(225,250,250),
// cells made read-only inside the editable area carry the read-only state
// on RGB(255,242,200).  Pages with several drop-down lists choose the list
// from the grid's focus cell when the mouse button goes down, before the
// grid sees the click (PreTranslateMessage).

#include "Entravo/framework/StackedPage.h"

#include <XvGrid/GridCtrl.h>

#include <mfcwnd/DialogTemplate.h>

#include <initializer_list>
#include <vector>

class CDataManage;

class CDesignTablePage : public TStackedPage
{
public:
	enum : UINT { IDC_GRID = 13787 };
	// Windows colour values 0x00BBGGRR.
	static constexpr COLORREF kEditableBk = 0xFAFAE1;
	static constexpr COLORREF kReadOnlyBk = 0xC8F2FF;

	// How a page's grid takes the mouse and the keys: the drop-down items
	// chosen per click, mouse and key messages handed to the grid first.
	enum : UINT
	{
		kChooseItemsOnClick = 1,
		kRouteToGrid = 2
	};

	// The page with its template (see RegisterPageTemplate) registered: a
	// grid nGridCy high and the extra controls; nGridInput of the flags above.
	CDesignTablePage(UINT nIDD, CDataManage* pDataManage, CWnd* pParent, int nGridCy, UINT nGridInput = 0,
	                 std::vector<CDlgItemTemplate> extra = {});

	void OnPreInitDialog() override;
	void SetDataDefault() override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	// Builds the grid's shape and headings.
	virtual void SetGridTitle() = 0;
	// A finished cell edit (notification 1130).  Most pages save and rebuild.
	virtual void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult);

	CGridCtrl& GetGrid() { return m_Grid; }
	CDataManage* GetDataManage() const { return m_pDataManage; }

protected:
	// The table's own reset operation (SetDataDefault runs it, then SetDataInit).
	virtual void ResetTable() = 0;
	// Hands the grid the items of the drop-down list that the focus cell asks for.
	virtual void SetComboItems(const CCellID& focus) { (void)focus; }
	// Whether the page chooses drop-down items per click, and whether it
	// hands mouse and key messages to the grid first.
	BOOL m_bChooseItemsOnClick = FALSE;
	BOOL m_bRouteToGrid = FALSE;

	// The page's window exists (the pages that say so fill nothing without one).
	BOOL HasWindow() const { return GetSafeHwnd() != nullptr; }
	// A table titled across its heading row: editable cells, Enter moving
	// on, no row or column inserts, nCols columns of which the first
	// nFixedCols are fixed; the titles' flag as InputXvGridTitle takes it.
	// Nothing without a window (FALSE).
	BOOL SetUpColumnGrid(const XVGRIDTITLE* pTitles, int nCols, int nFixedCols, int nTitleFlag);
	// Builds the grid again (SetGridTitle) with one 20-pixel row per record
	// of a table of nRecords under the heading row; FALSE, with no rows
	// given, without a window or without records.
	BOOL ShowRecordRows(long nRecords);
	// Whether the grid holds a table of nRecords under its heading row with
	// at least nCols columns (a grid never filled has nothing to give back).
	BOOL HoldsRecords(int nCols, long nRecords) const
	{
		return m_Grid.GetColumnCount() >= nCols && m_Grid.GetRowCount() == nRecords + 1;
	}
	// The first two member pairs (section type, member name) of a scallop
	// or weld record in columns 0 to 3 of row nRow.
	template <class TRecord> void ShowMemberPairs(int nRow, const TRecord& rec);
	template <class TRecord> void TakeMemberPairs(int nRow, TRecord& rec) const;
	// The titles of a page that lists its options down column 0 (row 0 the
	// heading): every title nWidth wide, a row's value shown as text, or in
	// szNumberFormat in the rows isNumberRow names.
	void SetRowTitles(const char* const* pTitles, int nRows, int nWidth, const char* szNumberFormat = nullptr,
	                  bool (*isNumberRow)(int nRow) = nullptr);
	void SetReadOnlyCell(int nRow, int nCol);
	void SetComboList(std::initializer_list<const char*> items);

	// The template: 377 x 274 dialog units, the grid at (0, 0); extra
	// controls below it on the pages that have any.
	static void RegisterPageTemplate(UINT nIDD, int nGridCy, std::vector<CDlgItemTemplate> extra = {});

	void DoDataExchange(CDataExchange* pDX) override;

	CGridCtrl m_Grid;
	CDataManage* m_pDataManage; // not owned

	DECLARE_MESSAGE_MAP()

private:
	void OnGridCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult) { OnCellChangedData(pNotifyStruct, pResult); }
};

template <class TRecord> void CDesignTablePage::ShowMemberPairs(int nRow, const TRecord& rec)
{
	m_Grid.SetTextMatrix(nRow, 0, rec.m_sSectionType1);
	m_Grid.SetTextMatrix(nRow, 1, rec.m_sMemberName1);
	m_Grid.SetTextMatrix(nRow, 2, rec.m_sSectionType2);
	m_Grid.SetTextMatrix(nRow, 3, rec.m_sMemberName2);
}

template <class TRecord> void CDesignTablePage::TakeMemberPairs(int nRow, TRecord& rec) const
{
	rec.m_sSectionType1 = m_Grid.GetTextMatrix(nRow, 0);
	rec.m_sMemberName1 = m_Grid.GetTextMatrix(nRow, 1);
	rec.m_sSectionType2 = m_Grid.GetTextMatrix(nRow, 2);
	rec.m_sMemberName2 = m_Grid.GetTextMatrix(nRow, 3);
}

// The row and column of a grid notification.
inline CCellID GridNotifyCell(NMHDR* pNotifyStruct)
{
	const auto* p = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	return p ? CCellID(p->iRow, p->iColumn) : CCellID();
}
