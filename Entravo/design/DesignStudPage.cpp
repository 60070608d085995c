/*
 * Shows the stud weights in a grid, one row per stud length and one column per diameter, and
 * stores them back after an accepted edit. SetGridTitle sizes the grid from the table and fills in
 * the headings and lengths; SetDataInit calls it first and then adds the weights. An edit arrives
 * in OnCellChangedData, which either refuses the weight or lets the base class save and refill.
 */
#include "Entravo/design/DesignStudPage.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/SteelStud.h"
#include "Entravo/design/DesignGridPageBase.h"
#include "Entravo/framework/GridLook.h"

namespace DesignStudColumns
{
constexpr int kStudCols = 4;
const char* const kWeightFormat = "%.3f";
// The heaviest stud weight that can be typed (kg).
constexpr double kMaxStudWeight = 10.0;
}
using namespace DesignStudColumns;

CDesignStudPage::CDesignStudPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignTablePage(IDD, pDataManage, pParent, 274)
{
}

void CDesignStudPage::SetGridTitle()
{
	const CSteelStud* pStud = m_pDataManage->GetSteelStud();
	m_Grid.SetColumnCount(kStudCols);
	// One row per stud length plus the heading, the same sum that HoldsRecords compares before a
	// save.
	m_Grid.SetRowCount((int)pStud->GetSize() + 1);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(1);
	m_Grid.EnableInsertRow(FALSE);
	m_Grid.EnableInsertCol(FALSE);
	const char* const kHeadings[kStudCols] = {"호칭", "Φ19", "Φ22", "Φ25"};
	for (int c = 0; c < kStudCols; ++c)
		m_Grid.SetTextMatrix(0, c, kHeadings[c], (int)(DT_CENTER | DT_VCENTER | DT_SINGLELINE));
	// The lengths sit in the fixed column and are not read back by SetDataSave.
	for (long i = 0; i < pStud->GetSize(); ++i)
		m_Grid.SetTextMatrix((int)i + 1, 0, pStud->GetRow(i)->m_sLength);
}

void CDesignStudPage::SetDataInit()
{
	SetGridTitle();
	const CSteelStud* pStud = m_pDataManage->GetSteelStud();
	for (long i = 0; i < pStud->GetSize(); ++i)
	{
		const CSteelStudData* p = pStud->GetRow(i);
		m_Grid.SetTextMatrix((int)i + 1, 1, kWeightFormat, p->m_dWeight19);
		m_Grid.SetTextMatrix((int)i + 1, 2, kWeightFormat, p->m_dWeight22);
		m_Grid.SetTextMatrix((int)i + 1, 3, kWeightFormat, p->m_dWeight25);
	}
}

void CDesignStudPage::SetDataSave()
{
	CSteelStud* pStud = m_pDataManage->GetSteelStud();
	if (!HoldsRecords(kStudCols, pStud->GetSize()))
		return;
	for (long i = 0; i < pStud->GetSize(); ++i)
	{
		CSteelStudData* p = pStud->GetRow(i);
		p->m_dWeight19 = m_Grid.GetTextMatrixDouble((int)i + 1, 1);
		p->m_dWeight22 = m_Grid.GetTextMatrixDouble((int)i + 1, 2);
		p->m_dWeight25 = m_Grid.GetTextMatrixDouble((int)i + 1, 3);
	}
}

void CDesignStudPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult)
{
	// A stud weight is 0 (no stud of that size) up to a few kilograms; a
	// negative weight or a text is refused and the stored weight shown again.
	// The cell the grid reports changed, wherever its focus has gone since.
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid, TRUE);
	const CSteelStud* pStud = m_pDataManage->GetSteelStud();
	const long i = cell.row - 1;
	// The column test leaves out the fixed column 0 and bounds the index into kSizes, whose first
	// entry is only a filler.
	if (i >= 0 && i < pStud->GetSize() && cell.col >= 1 && cell.col < kStudCols)
	{
		const char* const kSizes[kStudCols] = {"", "Φ19", "Φ22", "Φ25"};
		// For column 2 and a length text of 150 the message names the value "스터드 Φ22 L=150 중량".
		const CString sRefused = CDesignGridPageBase::RefusedNumberMessage(
		    CString("스터드 ") + kSizes[cell.col] + " L=" + pStud->GetRow(i)->m_sLength + " 중량",
		    m_Grid.GetTextMatrix(cell.row, cell.col), 0, kMaxStudWeight, "kg");
		// The table still has the old weight at this point, as only the base class call below
		// saves.
		if (CDesignGridPageBase::RefuseAndRefill(sRefused, *this))
			return;
	}
	CDesignTablePage::OnCellChangedData(pNotifyStruct, pResult);
}

void CDesignStudPage::ResetTable() { m_pDataManage->GetSteelStud()->SetDataInit(); }
