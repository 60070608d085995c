/*
 * Carries what the grid pages share: the dialog template, the edit cycle and the helpers that
 * shape the grid. The constructor registers the template and DoDataExchange ties the grid control
 * to m_Grid. From then on a finished cell edit arrives as a notification and, unless the page
 * overrides the handler, runs the page's own SetDataSave and then its SetDataInit.
 */
#include "Entravo/design/DesignTablePage.h"

#include "Entravo/detail/ChoiceList.h"
#include "Entravo/framework/GridLook.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

// The entry leads to a private forwarder that calls the virtual OnCellChangedData, so a page
// overrides that method and needs no map entry of its own.
BEGIN_MESSAGE_MAP(CDesignTablePage, TStackedPage)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CDesignTablePage::OnGridCellChangedData)
END_MESSAGE_MAP()

CDesignTablePage::CDesignTablePage(UINT nIDD, CDataManage* pDataManage, CWnd* pParent, int nGridCy, UINT nGridInput,
                                   std::vector<CDlgItemTemplate> extra)
    : TStackedPage(nIDD, pParent), m_bChooseItemsOnClick((nGridInput & kChooseItemsOnClick) != 0),
      m_bRouteToGrid((nGridInput & kRouteToGrid) != 0), m_pDataManage(pDataManage)
{
	RegisterPageTemplate(nIDD, nGridCy, std::move(extra));
}

void CDesignTablePage::RegisterPageTemplate(UINT nIDD, int nGridCy, std::vector<CDlgItemTemplate> extra)
{
	// A second page object with the same id finds the template in place; its nGridCy and extra
	// controls are then ignored.
	if (AfxFindDialogTemplate(nIDD) != nullptr)
		return;
	CDlgTemplate t;
	t.nIDD = nIDD;
	t.caption = "";
	t.cx = 377;
	t.cy = 274;
	t.style = WS_CHILD;
	t.items.push_back({IDC_GRID, "MFCGridCtrl", "", 0, 0, 377, nGridCy, WS_TABSTOP});
	for (const CDlgItemTemplate& item : extra)
		t.items.push_back(item);
	AfxRegisterDialogTemplate(t);
}

void CDesignTablePage::DoDataExchange(CDataExchange* pDX)
{
	TStackedPage::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

void CDesignTablePage::OnPreInitDialog() { SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT); }

void CDesignTablePage::SetDataDefault()
{
	// The grid is not saved first, so edits still in it give way to the reset values.
	ResetTable();
	SetDataInit();
}

void CDesignTablePage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult)
{
	(void)pNotifyStruct;
	(void)pResult;
	// The save must come first: SetDataInit writes the stored values over the cells and would wipe
	// out the edit.
	SetDataSave();
	SetDataInit();
}

BOOL CDesignTablePage::PreTranslateMessage(MSG* pMsg)
{
	if (pMsg != nullptr && m_bChooseItemsOnClick &&
	    (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK))
		SetComboItems(m_Grid.GetFocusCell());
	// Once the grid claims a message its answer is final, and TStackedPage does not see it.
	if (m_bRouteToGrid && m_Grid.GetSafeHwnd() != nullptr && m_Grid.TranslateMsg(pMsg))
		return m_Grid.PreTranslateMessage(pMsg);
	return TStackedPage::PreTranslateMessage(pMsg);
}

BOOL CDesignTablePage::ShowRecordRows(long nRecords)
{
	// Runs before the test, so a table without records still gets its headings.
	SetGridTitle();
	if (!HasWindow() || nRecords < 1)
		return FALSE;
	m_Grid.SetRowCount((int)nRecords + 1);
	m_Grid.SetRowHeightAll(20);
	return TRUE;
}

void CDesignTablePage::SetRowTitles(const char* const* pTitles, int nRows, int nWidth, const char* szNumberFormat,
                                    bool (*isNumberRow)(int nRow))
{
	std::vector<XVGRIDTITLE> titles((size_t)nRows);
	for (int r = 0; r < nRows; ++r)
	{
		// Without isNumberRow every row takes "%s"; with it szNumberFormat must be given too, or a
		// null format goes into the title.
		const bool bNumber = isNumberRow != nullptr && isNumberRow(r);
		titles[(size_t)r] = {pTitles[r], bNumber ? szNumberFormat : "%s", nWidth, 0, 0};
	}
	InputXvGridTitle(&m_Grid, titles.data(), nRows, 0, FALSE);
}

void CDesignTablePage::SetReadOnlyCell(int nRow, int nCol)
{
	m_Grid.SetItemState(nRow, nCol, m_Grid.GetItemState(nRow, nCol) | GVIS_READONLY);
	m_Grid.SetItemBkColour(nRow, nCol, kReadOnlyBk);
}

void CDesignTablePage::SetComboList(std::initializer_list<const char*> items)
{
	m_Grid.SetComboString(ChoiceList(items));
}

BOOL CDesignTablePage::SetUpColumnGrid(const XVGRIDTITLE* pTitles, int nCols, int nFixedCols, int nTitleFlag)
{
	if (!HasWindow())
		return FALSE;
	SetTableGridLook(m_Grid, TRUE);
	m_Grid.EnableReturnPass(TRUE, TRUE);
	// Drops the record rows of an earlier fill; ShowRecordRows sets the count again afterwards.
	m_Grid.SetRowCount(1);
	m_Grid.SetColumnCount(nCols);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(nFixedCols);
	InputXvGridTitle(&m_Grid, pTitles, nCols, nTitleFlag, TRUE);
	m_Grid.SetTextBkColor(kEditableBk);
	return TRUE;
}
