#include "Entravo/design/DesignUWeightPage.h"

#include "Entravo/framework/GridLook.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/SteelUWeight.h"
#include "Entravo/design/DesignGridPageBase.h"


namespace DesignUWeightRows
{
constexpr int kUWeightRows = 10;
constexpr int kUWeightCols = 3;
// N/mm3 in the table, kN/m3 on the page.
constexpr double kUnitFactor = 1000000.0;
const char* const kFormat = "%.1f";
// The range of a typed unit weight (kN/m3).
constexpr double kMinWeight = 0.1;
constexpr double kMaxWeight = 100.0;
const char* const kUWeightTitles[kUWeightRows] = {"재료",          "강재",          "알미늄", "철근 콘크리트", "무근 콘크리트",
                                    "시멘트 모르터", "목재", "역청재(방수용)", "포장",   "자갈, 쇄석"};

// The table's values in the order of the rows 1 to 9 (row 8 the pavement)
// and of the calculation data's nine unit weights.
double* UWeightOfRow(CSteelUWeight* p, int nRow)
{
	double* const v[kUWeightRows] = {nullptr,           &p->m_dSteel,         &p->m_dAluminium, &p->m_dReinforcedConcrete,
	                          &p->m_dPlainConcrete, &p->m_dCementMortar, &p->m_dTimber,   &p->m_dBitumen,
	                          &p->m_dPave,         &p->m_dGravel};
	return v[nRow];
}
}
using namespace DesignUWeightRows;

CDesignUWeightPage::CDesignUWeightPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignTablePage(IDD, pDataManage, pParent, 273, kChooseItemsOnClick | kRouteToGrid)
{
}

void CDesignUWeightPage::SetGridTitle()
{
	if (!HasWindow())
		return;
	SetTableGridLook(m_Grid, TRUE);
	m_Grid.SetTextBkColor(kEditableBk);
	m_Grid.EnableReturnPass(TRUE, TRUE);
	m_Grid.SetRowCount(kUWeightRows);
	m_Grid.SetColumnCount(kUWeightCols);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(1);
	m_Grid.SetColumnWidth(0, 170);
	m_Grid.SetColumnWidth(1, 80);
	m_Grid.SetColumnWidth(2, 80);
	m_Grid.SetRowHeightAll(20);
	for (int r = 0; r < kUWeightRows; ++r)
	{
		m_Grid.SetTextMatrix(r, 0, kUWeightTitles[r]);
		if (r != kPaveRow)
			m_Grid.SetMergeCol(r, 1, 2, TRUE);
	}
	m_Grid.SetTextMatrix(0, 1, "단위중량( kN/m³)");
	m_Grid.SetCellType(kPaveRow, 1, GVET_LIST);
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignUWeightPage::SetDataInit()
{
	SetGridTitle();
	if (!HasWindow())
		return;
	CSteelUWeight* pUW = m_pDataManage->GetSteelUWeight();
	for (int r = 1; r < kUWeightRows; ++r)
		m_Grid.SetTextMatrix(r, r == kPaveRow ? 2 : 1, kFormat, *UWeightOfRow(pUW, r) * kUnitFactor);
	m_Grid.SetTextMatrix(kPaveRow, 1, pUW->GetTypePave());
}

void CDesignUWeightPage::SetDataSave()
{
	if (m_Grid.GetRowCount() < kUWeightRows || m_Grid.GetColumnCount() < kUWeightCols)
		return;
	CSteelUWeight* pUW = m_pDataManage->GetSteelUWeight();
	for (int r = 1; r < kUWeightRows; ++r)
		*UWeightOfRow(pUW, r) = m_Grid.GetTextMatrixDouble(r, r == kPaveRow ? 2 : 1) / kUnitFactor;
	// A pavement text that names no kind keeps the stored kind.
	const long nTypePave = CSteelUWeight::GetTypePave(m_Grid.GetTextMatrix(kPaveRow, 1));
	if (nTypePave >= 0)
		pUW->m_nTypePave = nTypePave;
	CCalcData* pCalc = m_pDataManage->GetCalcData();
	for (int r = 1; r < kUWeightRows; ++r)
		pCalc->m_dUnitWeight[r - 1] = *UWeightOfRow(pUW, r);
}

void CDesignUWeightPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult)
{
	(void)pNotifyStruct;
	(void)pResult;
	const CCellID focus = m_Grid.GetFocusCell();
	// A unit weight of 0, a negative one or a text would take the dead load
	// of that material out of the design: such a value is refused and the
	// cell shows the table's value again.
	const bool bWeightCell = focus.row >= 1 && focus.row < kUWeightRows && focus.col == (focus.row == kPaveRow ? 2 : 1);
	if (bWeightCell)
	{
		const CString sRefused = CDesignGridPageBase::RefusedNumberMessage(
		    kUWeightTitles[focus.row], m_Grid.GetTextMatrix(focus.row, focus.col), kMinWeight, kMaxWeight, "kN/m³");
		CDesignGridPageBase::RefuseAndRestore(sRefused, m_Grid, focus.row, focus.col, kFormat,
		                                      *UWeightOfRow(m_pDataManage->GetSteelUWeight(), focus.row) * kUnitFactor);
		return;
	}
	if (focus.row != kPaveRow || focus.col != 1)
		return;
	CSteelUWeight* pUW = m_pDataManage->GetSteelUWeight();
	const CString sType = m_Grid.GetTextMatrix(kPaveRow, 1);
	// A text that names no pavement kind (cleared, pasted or dropped in)
	// would give the pavement a weight of -1: the stored kind is shown again.
	if (CSteelUWeight::GetTypePave(sType) < 0)
	{
		m_Grid.SetTextMatrix(kPaveRow, 1, pUW->GetTypePave());
		m_Grid.SetRedraw(TRUE, TRUE);
		return;
	}
	pUW->m_nTypePave = CSteelUWeight::GetTypePave(sType);
	pUW->m_dPave = CSteelUWeight::GetPaveUnitWeight(sType);
	// The other values typed so far are not stored yet: the rebuild keeps them.
	CStringArray typed;
	for (int r = 1; r < kUWeightRows; ++r)
		typed.Add(m_Grid.GetTextMatrix(r, 1));
	SetDataInit();
	for (int r = 1; r < kUWeightRows; ++r)
		if (r != kPaveRow)
			m_Grid.SetTextMatrix(r, 1, typed.GetAt(r - 1));
}

void CDesignUWeightPage::SetComboItems(const CCellID& focus)
{
	if (focus.row == kPaveRow && focus.col == 1)
		SetComboList({"아스팔트", "모르터", "LMC"});
}

void CDesignUWeightPage::ResetTable() { m_pDataManage->GetSteelUWeight()->DataInit(); }
