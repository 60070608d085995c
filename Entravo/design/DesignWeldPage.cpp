#include "Entravo/design/DesignWeldPage.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/SteelWeld.h"

namespace DesignWeldColumns
{
constexpr int kWeldCols = 7;
const XVGRIDTITLE kWeldTitles[kWeldCols] = {
    {"단면 형식1", "%s", 90, 1, 1}, {"부재명1", "%s", 90, 1, 1},   {"단면 형식2", "%s", 90, 1, 1},
    {"부재명2", "%s", 90, 1, 1},    {"용접 형태", "%s", 80, 0, 0}, {"개선 형태", "%s", 100, 0, 0},
    {"적층 방법", "%s", 100, 0, 0},
};
const char* const kWeldTypes[] = {"필렛 용접", "맞대기 용접", "T형 홈용접", "모서리 용접", "플래어 용접", "압접 용접"};
const char* const kImproveTypes[] = {"I형 개선", "L형 개선", "K형 개선", "V형 개선", "X형 개선",
                                     "두께에 따라 V형 또는 X형 개선", "L형+필렛용접", "K형+필렛용접", "개선하지 않음"};
const char* const kLayTypes[] = {"편면용접", "양면용접", "편면+백킹강판", "온둘레용접"};

// The position of a cell's text in its own column's list; -1 for a text
// the list does not hold (a text of another column's list among them).
long IndexInList(const CStringArray& arr, const CString& sText)
{
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		if (arr.GetAt(i) == sText)
			return (long)i;
	return -1;
}
}
using namespace DesignWeldColumns;

CDesignWeldPage::CDesignWeldPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignTablePage(IDD, pDataManage, pParent, 274, kChooseItemsOnClick | kRouteToGrid)
{
	for (const char* s : kWeldTypes)
		m_arrWeldType.Add(s);
	for (const char* s : kImproveTypes)
		m_arrImproveType.Add(s);
	for (const char* s : kLayTypes)
		m_arrLayType.Add(s);
}

void CDesignWeldPage::SetGridTitle()
{
	if (!SetUpColumnGrid(kWeldTitles, kWeldCols, 4, 0))
		return;
	m_Grid.SetColumnWidth(1, 120);
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignWeldPage::SetDataInit()
{
	const CSteelWeld* pWeld = m_pDataManage->GetSteelWeld();
	const long n = pWeld->GetSize();
	if (!ShowRecordRows(n))
		return;
	for (long i = 0; i < n; ++i)
	{
		const CSteelWeldData* p = pWeld->GetBaseWeldByIndex(i);
		const int r = (int)i + 1;
		ShowMemberPairs(r, *p);
		m_Grid.SetTextMatrix(r, 4, CSteelWeld::GetWeldTypeByIndex(p->m_nWeldType));
		m_Grid.SetTextMatrix(r, 5, CSteelWeld::GetImproveTypeByIndex(p->m_nImproveType));
		m_Grid.SetTextMatrix(r, 6, CSteelWeld::GetLayTypeByIndex(p->m_nLayType));
		for (int c = 4; c <= 6; ++c)
			m_Grid.SetCellType(r, c, GVET_LIST);
	}
	for (int r = kFirstHiddenRow; r <= kLastHiddenRow && r < m_Grid.GetRowCount(); ++r)
		m_Grid.SetRowHeight(r, 0);
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignWeldPage::SetDataSave()
{
	CSteelWeld* pWeld = m_pDataManage->GetSteelWeld();
	if (!HoldsRecords(kWeldCols, pWeld->GetSize()))
		return;
	for (int r = 1; r < m_Grid.GetRowCount(); ++r)
	{
		CSteelWeldData* p = pWeld->GetBaseWeldByIndex(r - 1);
		TakeMemberPairs(r, *p);
		p->m_nWeldType = IndexInList(m_arrWeldType, m_Grid.GetTextMatrix(r, 4));
		p->m_nImproveType = IndexInList(m_arrImproveType, m_Grid.GetTextMatrix(r, 5));
		p->m_nLayType = IndexInList(m_arrLayType, m_Grid.GetTextMatrix(r, 6));
	}
}

void CDesignWeldPage::SetComboItems(const CCellID& focus)
{
	if (focus.col == 4)
		m_Grid.SetComboString(m_arrWeldType);
	else if (focus.col == 5)
		m_Grid.SetComboString(m_arrImproveType);
	else if (focus.col == 6)
		m_Grid.SetComboString(m_arrLayType);
}

void CDesignWeldPage::ResetTable() { m_pDataManage->GetSteelWeld()->DataInit(); }
