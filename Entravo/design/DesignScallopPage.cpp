/*
 * Fills a grid from the scallop table and writes it back, one record per row below the heading, so
 * record i stands in row i + 1 both ways. SetDataInit has the base class rebuild the headings and
 * rows before it puts in the texts, and SetDataSave first checks that the grid still has that
 * shape. A cell edit goes through the base class, which saves and then fills again.
 */
#include "Entravo/design/DesignScallopPage.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/SteelScallop.h"

namespace DesignScallopColumns
{
constexpr int kScallopCols = 7;
constexpr int kCutCol = 6;
const XVGRIDTITLE kScallopTitles[kScallopCols] = {
    {"단면 형식1", "%s", 100, 1, 1}, {"부재명1", "%s", 90, 1, 1}, {"단면 형식2", "%s", 100, 1, 1},
    {"부재명2", "%s", 90, 1, 1},     {"단면 형식3", "%s", 90, 1, 1}, {"부재명3", "%s", 90, 1, 1},
    {"스캘럽 형태", "%s", 80, 0, 0},
};
}
using namespace DesignScallopColumns;

CDesignScallopPage::CDesignScallopPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignTablePage(IDD, pDataManage, pParent, 273)
{
	for (const char* s : {"스캘럽", "채움", "모따기", "없음"})
		m_arrCutType.Add(s);
}

void CDesignScallopPage::SetGridTitle()
{
	// Six fixed columns leave only kCutCol, the cut type, outside the fixed part.
	if (!SetUpColumnGrid(kScallopTitles, kScallopCols, 6, 0))
		return;
	m_Grid.SetComboString(m_arrCutType);
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignScallopPage::SetDataInit()
{
	const CSteelScallop* pScallop = m_pDataManage->GetSteelScallop();
	const long n = pScallop->GetSize();
	if (!ShowRecordRows(n))
		return;
	m_Grid.SetRowHeight(0, 20);
	for (long i = 0; i < n; ++i)
	{
		const CSteelScallopData* p = pScallop->GetBaseScallopByIndex(i);
		const int r = (int)i + 1;
		ShowMemberPairs(r, *p);
		m_Grid.SetTextMatrix(r, 4, p->m_sSectionType3);
		m_Grid.SetTextMatrix(r, 5, p->m_sMemberName3);
		m_Grid.SetTextMatrix(r, kCutCol, CSteelScallop::GetCutTypeByIndex(p->m_nCutType));
		m_Grid.SetCellType(r, kCutCol, GVET_LIST);
	}
	// Hidden rows only get height 0 and keep their texts, so SetDataSave still reads them back.
	// With 50 records, rows 21 to 45 and 48 to 50 disappear.
	for (int r = kLastShownRow + 1; r <= (int)n; ++r)
		if (r != kShownAgainFirst && r != kShownAgainLast)
			m_Grid.SetRowHeight(r, 0);
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignScallopPage::SetDataSave()
{
	CSteelScallop* pScallop = m_pDataManage->GetSteelScallop();
	if (!HoldsRecords(kScallopCols, pScallop->GetSize()))
		return;
	for (int r = 1; r < m_Grid.GetRowCount(); ++r)
	{
		CSteelScallopData* p = pScallop->GetBaseScallopByIndex(r - 1);
		TakeMemberPairs(r, *p);
		p->m_sSectionType3 = m_Grid.GetTextMatrix(r, 4);
		p->m_sMemberName3 = m_Grid.GetTextMatrix(r, 5);
		p->m_nCutType = CSteelScallop::GetItemValue(m_Grid.GetTextMatrix(r, kCutCol));
	}
}

void CDesignScallopPage::ResetTable() { m_pDataManage->GetSteelScallop()->DataInit(); }
