#include "Entravo/design/DesignStudPage.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/SteelStud.h"

namespace DesignStudColumns
{
constexpr int kStudCols = 4;
const char* const kWeightFormat = "%.3f";
}
using namespace DesignStudColumns;

CDesignStudPage::CDesignStudPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignTablePage(IDD, pDataManage, pParent)
{
	RegisterPageTemplate(IDD, 274);
}

void CDesignStudPage::SetGridTitle()
{
	const CSteelStud* pStud = m_pDataManage->GetSteelStud();
	m_Grid.SetColumnCount(kStudCols);
	m_Grid.SetRowCount((int)pStud->GetSize() + 1);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(1);
	m_Grid.EnableInsertRow(FALSE);
	m_Grid.EnableInsertCol(FALSE);
	const char* const kHeadings[kStudCols] = {"호칭", "Φ19", "Φ22", "Φ25"};
	for (int c = 0; c < kStudCols; ++c)
		m_Grid.SetTextMatrix(0, c, kHeadings[c], (int)(DT_CENTER | DT_VCENTER | DT_SINGLELINE));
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
	if (m_Grid.GetColumnCount() < kStudCols || m_Grid.GetRowCount() != pStud->GetSize() + 1)
		return;
	for (long i = 0; i < pStud->GetSize(); ++i)
	{
		CSteelStudData* p = pStud->GetRow(i);
		p->m_dWeight19 = m_Grid.GetTextMatrixDouble((int)i + 1, 1);
		p->m_dWeight22 = m_Grid.GetTextMatrixDouble((int)i + 1, 2);
		p->m_dWeight25 = m_Grid.GetTextMatrixDouble((int)i + 1, 3);
	}
}

void CDesignStudPage::ResetTable() { m_pDataManage->GetSteelStud()->SetDataInit(); }
