// The camber, field splice and summary sheets' pages and the other-details
// page.  Checks are stored as the tree value (-1).
#include "VelmoUI/option/OptionPages.h"

namespace
{
// clang-format off
const COptionTreeRow kCamberTree[] = {
    {COptionTreeRow::kHeading, nullptr, "도면 타입", 0, 0, false},
    {COptionTreeRow::kChoice, "TYPE", "설계도 타입", 1, 0, true, &COptionStd::m_nCamberType},
    {COptionTreeRow::kHeading, nullptr, "도면 표현", 0, 0, false},
    {COptionTreeRow::kCheck, "TABLE", "CAMBER TABLE", 1, 0, true, &COptionStd::m_bCamberTable},
    {COptionTreeRow::kCheck, "LEGEND", "범례", 1, 0, true, &COptionStd::m_bCamberLegend},
    {COptionTreeRow::kHeading, nullptr, "도면분할 방식", 0, 0, false},
    {COptionTreeRow::kChoice, "DIVTYPE", "경간 단위로 분할", 1, 0, false, &COptionStd::m_nCamberDivType},
    {COptionTreeRow::kChoice, "DIVTYPE", "전체 교량을 한장으로", 1, 1, true, &COptionStd::m_nCamberDivType},
    {COptionTreeRow::kHeading, nullptr, "출력 옵션", 0, 0, false},
    {COptionTreeRow::kCheck, "ALLGIRDER", "거더별 전체 출력", 1, 0, true, &COptionStd::m_bCamberAllGirder},
    {COptionTreeRow::kCheck, "ALLGIRDERFULL", "전체거더 한장으로 출력", 1, 0, false, &COptionStd::m_bCamberAllGirderFull},
};
const COptionGridRow kCamberGrid[] = {
    {.kind = COptionGridRow::kDouble, .label = "솟음도(수평)", .reset = 200.0, .dfield = &COptionStd::m_dCamberScaleHor, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "솟음도(수직)", .reset = 200.0, .dfield = &COptionStd::m_dCamberScaleVer, .decimals = 1},
    {.kind = COptionGridRow::kInt, .label = "테이블 열 개수", .reset = 30, .ifield = &COptionStd::m_nCamberTableColumns, .decimals = 0},
    {.kind = COptionGridRow::kDouble, .label = "테이블 행 높이", .reset = 1.0, .dfield = &COptionStd::m_dCamberTableRowHeight, .decimals = 1},
    {.kind = COptionGridRow::kInt, .label = "출력단위 개수", .reset = 1, .ifield = &COptionStd::m_nCamberOutUnitCount, .decimals = 0},
};
const COptionGridRow kSummaryGrid[] = {
    {.kind = COptionGridRow::kDouble, .label = "요약도", .reset = 150.0, .dfield = &COptionStd::m_dSummaryScale, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "모멘트크기", .reset = 5.0, .dfield = &COptionStd::m_dSummaryMomentSize, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "거더 높이", .reset = 1.8, .dfield = &COptionStd::m_dSummaryGirderHeight, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "플랜지두께", .reset = 25.0, .dfield = &COptionStd::m_dSummaryFlangeThick, .decimals = 1},
    {.kind = COptionGridRow::kInt, .label = "출력단위 개수", .reset = 1, .ifield = &COptionStd::m_nSummaryOutUnitCount, .decimals = 0},
};
const COptionTreeRow kSummaryTree[] = {
    {COptionTreeRow::kHeading, nullptr, "도면분할 방식", 0, 0, false},
    {COptionTreeRow::kChoice, "DIV_DOM", "경간 단위로 분할", 1, 0, false, &COptionStd::m_nSummaryDivDom},
    {COptionTreeRow::kChoice, "DIV_DOM", "현장이음 단위로 분할", 1, 1, false, &COptionStd::m_nSummaryDivDom},
    {COptionTreeRow::kChoice, "DIV_DOM", "가로보 개수로 분할", 1, 2, false, &COptionStd::m_nSummaryDivDom},
    {COptionTreeRow::kChoice, "DIV_DOM", "전체 교량을 한장으로", 1, 3, true, &COptionStd::m_nSummaryDivDom},
};
const COptionTreeRow kSpliceTree[] = {
    {COptionTreeRow::kHeading, nullptr, "출력도면 구성", 0, 0, false},
    {COptionTreeRow::kCheck, "TOP_FLANGE", "상판 현장이음", 1, 0, true, &COptionStd::m_bSpliceTopFlange},
    {COptionTreeRow::kCheck, "WEB_FLANGE", "복부판 현장이음", 1, 0, true, &COptionStd::m_bSpliceWebFlange},
    {COptionTreeRow::kCheck, "BOTTOM_FLANGE", "하판 현장이음", 1, 0, true, &COptionStd::m_bSpliceBottomFlange},
    {COptionTreeRow::kHeading, nullptr, "출력 옵션", 0, 0, false},
    {COptionTreeRow::kCheck, "bAllGirder", "전체거더 출력", 1, 0, true, &COptionStd::m_bSpliceAllGirder},
    {COptionTreeRow::kHeading, nullptr, "제원 표현", 0, 0, false},
    {COptionTreeRow::kChoice, "JEWON", "재료표", 1, 0, true, &COptionStd::m_nSpliceJewon},
    {COptionTreeRow::kChoice, "JEWON", "제원", 1, 1, false, &COptionStd::m_nSpliceJewon},
    {COptionTreeRow::kChoice, "JEWON", "재료표 & 제원", 1, 2, false, &COptionStd::m_nSpliceJewon},
};
const COptionGridRow kSpliceGrid[] = {
    {.kind = COptionGridRow::kScale, .label = "상판 현장이음", .reset = 20.0, .list = &COptionStd::m_arrSpliceScale, .index = 0},
    {.kind = COptionGridRow::kScale, .label = "복부판 현장이음", .reset = 20.0, .list = &COptionStd::m_arrSpliceScale, .index = 1},
    {.kind = COptionGridRow::kScale, .label = "하판 현장이음", .reset = 20.0, .list = &COptionStd::m_arrSpliceScale, .index = 2},
};
// clang-format on
} // namespace

COptionCamber::COptionCamber() : COptionPage(IDD, 11, kFamilyCamber, kCamberTree, kCamberGrid, -1) {}
COptionSummary::COptionSummary() : COptionPage(IDD, 13, kFamilySummary, kSummaryTree, kSummaryGrid, -1) {}
COptionSplice::COptionSplice() : COptionPage(IDD, 5, kFamilySplice, kSpliceTree, kSpliceGrid, -1) {}

COptionEtcDetail::COptionEtcDetail()
    : COptionPage(IDD, 12, kFamilyNone, std::span<const COptionTreeRow>(), std::span<const COptionGridRow>(), -1)
{
}

BOOL COptionEtcDetail::OnInitDialog() { return CPropertyPage::OnInitDialog(); }

void COptionEtcDetail::OnOK() { CPropertyPage::OnOK(); }
