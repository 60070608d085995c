/*
 * Edits the steel deduction switches in a two-column grid, where row r stands for m_nDeduct[r - 1]
 * and row 0 is the heading. SetDataInit turns each switch into one of two list texts, and a cell
 * change saves the whole grid back through SetDataSave.
 */
#include "Entravo/design/DesignDeductPage.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/SteelDeduct.h"

namespace DesignDeductRows
{
// These texts are both shown and compared on saving, so the list, the fill and the save must use
// the same constants.
const char* const kDeducted = "공제";
const char* const kNotDeducted = "공제 안함";
constexpr int kDeductRows = CSteelDeduct::kSwitchCount + 1;
// The horizontal-stiffener row is kept and saved but not shown.
constexpr int kHiddenRow = 4;

// The row titles down column 0, all kDeductTitleWidth pixels wide and shown as text.
constexpr int kDeductTitleWidth = 350;
// Titles follow the order of m_nDeduct: row 1 labels m_nDeduct[0].
const char* const kDeductTitles[kDeductRows] = {
    "종 류",
    "상판 (사교일 경우에만 적용)",
    "하판 (사교일 경우에만 적용)",
    "복부판 (변단면, 테이퍼 부일 경우)",
    "수평보강재",
    "수직보강재",
    "가로보",
    "가로보 브라켓 복부판",
    "가로보 브라켓 상.하판",
    "가로보 브라켓 보강재",
    "가로보 브라켓 보강판",
    "유지보수용 동바리",
    "일반 스캘럽 공제",
    "모따기 공제",
    "볼트홀 공제",
    "현장이음 공제 (모멘트 연결형일 경우에만 적용)",
    "솔플레이트 공제",
};
}
using namespace DesignDeductRows;

CDesignDeductPage::CDesignDeductPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignTablePage(IDD, pDataManage, pParent, 273, kRouteToGrid)
{
	m_arrItems.Add(kNotDeducted);
	m_arrItems.Add(kDeducted);
}

void CDesignDeductPage::SetGridTitle()
{
	m_Grid.SetComboString(m_arrItems);
	m_Grid.EnableReturnPass(TRUE, TRUE);
	m_Grid.SetRowCount(kDeductRows);
	m_Grid.SetColumnCount(2);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(1);
	m_Grid.SetColumnWidth(1, 150);
	SetRowTitles(kDeductTitles, kDeductRows, kDeductTitleWidth);
	m_Grid.SetRowHeightAll(20);
	m_Grid.SetRowHeight(0, 20);
	// Comes after SetRowHeightAll, which would give the row its height back. The row still exists,
	// so its switch m_nDeduct[3] is loaded and saved like the others.
	m_Grid.SetRowHeight(kHiddenRow, 0);
	m_Grid.SetTextBkColor(kEditableBk);
}

void CDesignDeductPage::SetDataInit()
{
	SetGridTitle();
	m_Grid.SetTextMatrix(0, 1, "설정값");
	const CSteelDeduct* pDeduct = m_pDataManage->GetSteelDeduct();
	for (int r = 1; r < kDeductRows; ++r)
	{
		m_Grid.SetTextMatrix(r, 1, pDeduct->m_nDeduct[r - 1] ? kDeducted : kNotDeducted);
		m_Grid.SetCellType(r, 1, GVET_LIST);
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignDeductPage::SetDataSave()
{
	if (m_Grid.GetRowCount() < kDeductRows || m_Grid.GetColumnCount() < 2)
		return;
	CSteelDeduct* pDeduct = m_pDataManage->GetSteelDeduct();
	// Any text other than the deducted one is stored as 0.
	for (int r = 1; r < kDeductRows; ++r)
		pDeduct->m_nDeduct[r - 1] = m_Grid.GetTextMatrix(r, 1) == kDeducted ? 1 : 0;
}

void CDesignDeductPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult)
{
	(void)pNotifyStruct;
	(void)pResult;
	SetDataSave();
}

void CDesignDeductPage::ResetTable() { m_pDataManage->GetSteelDeduct()->InitData(); }
