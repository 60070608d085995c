#include "Entravo/design/DesignQtyPage.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "Entravo/design/DesignGridPageBase.h"
#include "Entravo/framework/GridLook.h"


namespace DesignQtyRows
{
const char* const kWeightIncluded = "개소수, 중량 포함";
const char* const kCountOnly = "개소수만 포함";
const char* const kIncluded = "포함";
const char* const kNotIncluded = "포함 안함";
constexpr int kQtyRows = 9;
constexpr double kMaxDigits = 6;

// The two digit counts (rows 3 and 4) are shown as whole numbers, the
// other rows as text; the row titles down column 0 are all kQtyTitleWidth
// pixels wide.
const char* const kDigitsFormat = "%.0f";
constexpr int kQtyTitleWidth = 250;
const char* const kQtyTitles[kQtyRows] = {
    "종 류",
    "집계표 적용기준 설계용(상.하판)",
    "집계표 적용기준 제작용",
    "집계표 총중량 자리수",
    "집계표 단위중량 자리수",
    "중량 포함 볼트",
    "중량 포함 전단연결재",
    "중량 포함 슬래브 앵커",
    "차량적재 산출시 현장이음 포함",
};
bool IsDigitsRow(int nRow) { return nRow == 3 || nRow == 4; }
}
using namespace DesignQtyRows;

CDesignQtyPage::CDesignQtyPage(CDataManage* pDataManage, CWnd* pParent)
    : CDesignTablePage(IDD, pDataManage, pParent, 273, kChooseItemsOnClick | kRouteToGrid)
{
}

void CDesignQtyPage::SetGridTitle()
{
	m_Grid.SetColumnCount(2);
	m_Grid.SetFixedColumnCount(1);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetColumnWidth(1, 100);
	SetRowTitles(kQtyTitles, kQtyRows, kQtyTitleWidth, kDigitsFormat, IsDigitsRow);
	m_Grid.SetTextBkColor(kEditableBk);
	m_Grid.EnableReturnPass(TRUE, TRUE);
	m_Grid.SetRowHeightAll(20);
	m_Grid.SetColumnWidth(1, 200);
}

void CDesignQtyPage::SetDataInit()
{
	SetGridTitle();
	CGlobarOption* pOpt = m_pDataManage->GetOwnGlobalOption();
	for (int r : {1, 2, 5, 6, 7, 8})
		m_Grid.SetCellType(r, 1, GVET_LIST);
	m_Grid.SetTextMatrix(0, 1, "설정값");
	if (pOpt == nullptr)
		return;
	m_Grid.SetTextMatrix(1, 1, pOpt->GetStrSummaryApplyBaseOfDesign());
	m_Grid.SetTextMatrix(2, 1, pOpt->GetStrSummaryApplyBaseOfAssm());
	m_Grid.SetTextMatrix(3, 1, kDigitsFormat, (double)pOpt->GetPointValueOfGangJae());
	m_Grid.SetTextMatrix(4, 1, kDigitsFormat, (double)pOpt->GetPointValueOfUnitGangJae());
	m_Grid.SetTextMatrix(5, 1, pOpt->GetSummaryAddBoltWeight() ? kWeightIncluded : kCountOnly);
	m_Grid.SetTextMatrix(6, 1, pOpt->GetSummaryAddStudWeight() ? kWeightIncluded : kCountOnly);
	m_Grid.SetTextMatrix(7, 1, pOpt->GetSummaryAddSlabAnchorWeight() ? kWeightIncluded : kCountOnly);
	m_Grid.SetTextMatrix(8, 1, pOpt->GetSummaryAddSpliceWeight() ? kIncluded : kNotIncluded);
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignQtyPage::SetDataSave()
{
	CGlobarOption* pOpt = m_pDataManage->GetOwnGlobalOption();
	if (pOpt == nullptr || m_Grid.GetRowCount() < kQtyRows || m_Grid.GetColumnCount() < 2)
		return;
	pOpt->SetStrSummaryApplyBaseOfDesign(m_Grid.GetTextMatrix(1, 1));
	pOpt->SetStrSummaryApplyBaseOfAssm(m_Grid.GetTextMatrix(2, 1));
	pOpt->SetPointValueOfGangJae(m_Grid.GetTextMatrixLong(3, 1));
	pOpt->SetPointValueOfUnitGangJae(m_Grid.GetTextMatrixLong(4, 1));
	pOpt->SetSummaryAddBoltWeight(m_Grid.GetTextMatrix(5, 1) == kWeightIncluded ? 1 : 0);
	pOpt->SetSummaryAddStudWeight(m_Grid.GetTextMatrix(6, 1) == kWeightIncluded ? 1 : 0);
	pOpt->SetSummaryAddSlabAnchorWeight(m_Grid.GetTextMatrix(7, 1) == kWeightIncluded ? 1 : 0);
	pOpt->SetSummaryAddSpliceWeight(m_Grid.GetTextMatrix(8, 1) == kIncluded ? 1 : 0);
}

void CDesignQtyPage::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult)
{
	(void)pResult;
	// The digit counts of the bill of materials are whole numbers 0 to 6: a
	// text or another number is refused and the stored count shown again.
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid, TRUE);
	CGlobarOption* pOpt = m_pDataManage->GetOwnGlobalOption();
	if (IsDigitsRow(cell.row) && cell.col == 1 && pOpt != nullptr)
	{
		const CString sRefused = CDesignGridPageBase::RefusedNumberMessage(
		    kQtyTitles[cell.row], m_Grid.GetTextMatrix(cell.row, 1), 0, kMaxDigits, "");
		if (CDesignGridPageBase::RefuseAndRestore(
		        sRefused, m_Grid, cell.row, 1, kDigitsFormat,
		        (double)(cell.row == 3 ? pOpt->GetPointValueOfGangJae() : pOpt->GetPointValueOfUnitGangJae())))
			return;
	}
	SetDataSave();
}

void CDesignQtyPage::ResetTable()
{
	if (CGlobarOption* pOpt = m_pDataManage->GetOwnGlobalOption())
		pOpt->InitDesignQty();
}

void CDesignQtyPage::SetComboItems(const CCellID& focus)
{
	switch (focus.row)
	{
	case 1:
		SetComboList({"평면치수 좌.우 기준", "평면치수 거더 중앙 기준"});
		break;
	case 2:
		SetComboList({"전개치수 좌우 적용", "전개치수 직사각형 적용", "전개치수 수축량, 좌우 적용",
		              "전개치수 수축량, 직사각형 적용"});
		break;
	case 5:
	case 6:
	case 7:
		SetComboList({kWeightIncluded, kCountOnly});
		break;
	case 8:
		SetComboList({kIncluded, kNotIncluded});
		break;
	default:
		break;
	}
}
