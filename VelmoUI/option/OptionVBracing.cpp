// The vertical bracing and bearing layout sheets' pages.
#include "VelmoUI/option/OptionPages.h"

#include <iterator>

namespace
{
// clang-format off
const COptionTreeRow kVBracingTree[] = {
    {COptionTreeRow::kHeading, nullptr, "출력도면 구성", 0, 0, false},
    {COptionTreeRow::kCheck, "VBracing_Front", "정면도", 1, 0, true, &COptionStd::m_bVBracingFront},
    {COptionTreeRow::kCheck, "VBracing_Plan", "평면도", 1, 0, true, &COptionStd::m_bVBracingPlan},
    {COptionTreeRow::kCheck, "VBracing_Detail", "수직브레이싱 상세", 1, 0, true, &COptionStd::m_bVBracingDetail},
    {COptionTreeRow::kCheck, "VBracing_AnchorBarDetail", "슬래브 앵커 상세", 1, 0, true, &COptionStd::m_bVBracingAnchorBarDetail},
    {COptionTreeRow::kCheck, "VBracing_BM", "재료표", 1, 0, true, &COptionStd::m_bVBracingBm},
    {COptionTreeRow::kCheck, "VBracing_Note", "기본 노트", 1, 0, false, &COptionStd::m_bVBracingNote},
    {COptionTreeRow::kHeading, nullptr, "출력 옵션", 0, 0, false},
    {COptionTreeRow::kCheck, "VBracing_AllGirder", "전체 거더 출력", 1, 0, false, &COptionStd::m_bVBracingAllGirder},
    {COptionTreeRow::kCheck, "VBracing_KeyPlan", "요약도 출력", 1, 0, true, &COptionStd::m_bVBracingKeyPlan},
    {COptionTreeRow::kCheck, "VBracing_SPLICE", "현장이음 마크 표현", 2, 0, true, &COptionStd::m_bVBracingKeyPlanSplice},
    {COptionTreeRow::kCheck, "VBracing_JIJUMMARK", "지점마크 표현", 2, 0, true, &COptionStd::m_bVBracingKeyPlanJijumMark},
    {COptionTreeRow::kCheck, "VBracing_CROSS", "가로보 표현", 2, 0, true, &COptionStd::m_bVBracingKeyPlanCross},
    {COptionTreeRow::kCheck, "VBracing_KEYDIMENSION", "치수선 표현", 2, 0, true, &COptionStd::m_bVBracingKeyPlanKeyDimension},
    {COptionTreeRow::kCheck, "VBracing_DIRECTION", "진행방향 표현", 2, 0, true, &COptionStd::m_bVBracingKeyPlanDirection},
    {COptionTreeRow::kCheck, "VBracing_KEYPLAN_ONELINE", "부재한선으로 표현", 2, 0, true, &COptionStd::m_bVBracingKeyPlanOneLine},
    {COptionTreeRow::kCheck, "VBracing_KEYPLAN_ROVER", "요약도 수직 회전", 2, 0, false, &COptionStd::m_bVBracingKeyPlanRover},
    {COptionTreeRow::kHeading, nullptr, "수직브레이싱 치수표 출력", 0, 0, false},
    {COptionTreeRow::kCheck, "VBracing_Summary", "수직브레이싱 요약 치수도", 1, 0, true, &COptionStd::m_bVBracingSummary},
    {COptionTreeRow::kCheck, "VBracing_Pyung", "위치도", 2, 0, true, &COptionStd::m_bVBracingPyung},
    {COptionTreeRow::kCheck, "VBracing_Table", "치수테이블", 2, 0, true, &COptionStd::m_bVBracingTable},
    {COptionTreeRow::kHeading, nullptr, "치수표 출력옵션", 0, 0, false},
    {COptionTreeRow::kCheck, "VBracing_bJiJumMark", "지점마크 표현", 1, 0, true, &COptionStd::m_bVBracingDimTableJiJumMark},
    {COptionTreeRow::kCheck, "VBracing_bDimension", "치수선 표현", 1, 0, true, &COptionStd::m_bVBracingDimTableDimension},
    {COptionTreeRow::kCheck, "VBracing_bDirection", "진행방향 표현", 1, 0, true, &COptionStd::m_bVBracingDimTableDirection},
    {COptionTreeRow::kCheck, "VBracing_bOneline", "부재 한선으로 표현", 1, 0, true, &COptionStd::m_bVBracingDimTableOneline},
    {COptionTreeRow::kCheck, "VBracing_bLineInfo", "선형정보 표현", 1, 0, true, &COptionStd::m_bVBracingDimTableLineInfo},
};
// Entry k of the scale list is shown in grid row k + 1, below the header, so index must run from 0
// in the order of the rows. The first two and the last two scales come in pairs, horizontal before
// vertical. The column count is not part of the list and must stay the one row that is not a
// scale, because kVBracingScaleRows is the size of this table less one: 9 - 1 = 8.
const COptionGridRow kVBracingGrid[] = {
    {.kind = COptionGridRow::kScale, .label = "수직브레이싱 치수표 평면도 수평", .reset = 300.0, .list = &COptionStd::m_arrVBracingScale, .index = 0},
    {.kind = COptionGridRow::kScale, .label = "수직브레이싱 치수표 평면도 수직", .reset = 300.0, .list = &COptionStd::m_arrVBracingScale, .index = 1},
    {.kind = COptionGridRow::kScale, .label = "정면도", .reset = 25.0, .list = &COptionStd::m_arrVBracingScale, .index = 2},
    {.kind = COptionGridRow::kScale, .label = "평면도", .reset = 25.0, .list = &COptionStd::m_arrVBracingScale, .index = 3},
    {.kind = COptionGridRow::kScale, .label = "수직브레이싱 상세", .reset = 10.0, .list = &COptionStd::m_arrVBracingScale, .index = 4},
    {.kind = COptionGridRow::kScale, .label = "슬래브 앵커 상세", .reset = 10.0, .list = &COptionStd::m_arrVBracingScale, .index = 5},
    {.kind = COptionGridRow::kScale, .label = "KEY PLAN : 수평", .reset = 500.0, .list = &COptionStd::m_arrVBracingScale, .index = 6},
    {.kind = COptionGridRow::kScale, .label = "KEY PLAN : 수직", .reset = 500.0, .list = &COptionStd::m_arrVBracingScale, .index = 7},
    {.kind = COptionGridRow::kInt, .label = "수직브레이싱 치수표 테이블당 열수", .reset = 20, .ifield = &COptionStd::m_nVBracingDimTableColumns, .decimals = 0},
};
// The keys repeat the field names letter for letter, and the tree items are looked up by these
// strings, so a changed key must be changed wherever it is used. The number after the label is the
// depth: the checks at depth 2 hang under a depth 1 heading. The true or false before the field is
// the state the defaults give, so the alignment information item is the one check here that the
// defaults turn off.
const COptionTreeRow kShoeTree[] = {
    {COptionTreeRow::kHeading, nullptr, "출력도면 구성", 0, 0, false},
    {COptionTreeRow::kHeading, nullptr, "교량받침 배치도", 1, 0, false},
    {COptionTreeRow::kCheck, "m_Shoe_bShoeCoord", "교량받침 좌표도", 2, 0, true, &COptionStd::m_Shoe_bShoeCoord},
    {COptionTreeRow::kCheck, "m_Shoe_bTableCoord", "좌표테이블", 2, 0, true, &COptionStd::m_Shoe_bTableCoord},
    {COptionTreeRow::kCheck, "m_Shoe_bTableShoeBM", "교량받침 집계테이블", 2, 0, true, &COptionStd::m_Shoe_bTableShoeBM},
    {COptionTreeRow::kCheck, "m_Shoe_bTableLegend", "범례", 2, 0, true, &COptionStd::m_Shoe_bTableLegend},
    {COptionTreeRow::kHeading, nullptr, "ELEVATION 산출근거도", 1, 0, false},
    {COptionTreeRow::kCheck, "m_Elev_bTable", "산출근거테이블", 2, 0, true, &COptionStd::m_Elev_bTable},
    {COptionTreeRow::kCheck, "m_Elev_bSection", "표준단면도", 2, 0, true, &COptionStd::m_Elev_bSection},
    {COptionTreeRow::kCheck, "m_Elev_bShoeDetail", "교량받침상세", 2, 0, true, &COptionStd::m_Elev_bShoeDetail},
    {COptionTreeRow::kHeading, nullptr, "교량받침 배치도 출력 옵션", 0, 0, false},
    {COptionTreeRow::kCheck, "m_Shoe_bCLSlabXY", "도로중심 슬래브 좌표 표현", 1, 0, true, &COptionStd::m_Shoe_bCLSlabXY},
    {COptionTreeRow::kCheck, "m_Shoe_bCLSttEndXY", "도로중심 시종점부 좌표 표현", 1, 0, true, &COptionStd::m_Shoe_bCLSttEndXY},
    {COptionTreeRow::kCheck, "m_Shoe_bSlabXY", "슬래브 좌표 표현", 1, 0, true, &COptionStd::m_Shoe_bSlabXY},
    {COptionTreeRow::kCheck, "m_Shoe_bSttEndXY", "시종점부 좌표 표현", 1, 0, true, &COptionStd::m_Shoe_bSttEndXY},
    {COptionTreeRow::kCheck, "m_Shoe_bLineInfo", "선형정보 표현", 1, 0, false, &COptionStd::m_Shoe_bLineInfo},
    {COptionTreeRow::kCheck, "m_Shoe_bCoordZ", "3차원 좌표 출력", 1, 0, true, &COptionStd::m_Shoe_bCoordZ},
    {COptionTreeRow::kCheck, "m_Shoe_bAngle", "방위각 출력", 1, 0, true, &COptionStd::m_Shoe_bAngle},
    {COptionTreeRow::kHeading, nullptr, "교량받침 배치도 치수 옵션", 0, 0, false},
    {COptionTreeRow::kCheck, "m_Shoe_bSpanCenter", "지간구성", 1, 0, true, &COptionStd::m_Shoe_bSpanCenter},
    {COptionTreeRow::kCheck, "m_Shoe_bTotalCenter", "전체길이", 1, 0, true, &COptionStd::m_Shoe_bTotalCenter},
};
// These scales live in separate fields and not in a list, so this page has no list length to
// restore, unlike the vertical bracing page. The five scales keep decimals, so 12.5 stays 12.5,
// while the support count keeps the leading integer, so 4.9 is stored as 4. The reset values go
// into the store as soon as the defaults button is pressed, and Cancel does not take them back.
const COptionGridRow kShoeGrid[] = {
    {.kind = COptionGridRow::kDouble, .label = "슈배치도 수평", .reset = 300.0, .dfield = &COptionStd::m_dShoeScaleHor, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "슈배치도 수직", .reset = 300.0, .dfield = &COptionStd::m_dShoeScaleVer, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "ELEVATION 산출근거 테이블", .reset = 100.0, .dfield = &COptionStd::m_dShoeScaleElevTable, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "표준단면도", .reset = 50.0, .dfield = &COptionStd::m_dShoeScaleSection, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "교량받침상세", .reset = 10.0, .dfield = &COptionStd::m_dShoeScaleDetail, .decimals = 1},
    {.kind = COptionGridRow::kInt, .label = "테이블 출력 지점 개수", .reset = 4, .ifield = &COptionStd::m_nShoeTableSupportCount, .decimals = 0},
};
// clang-format on
// The grid's scale rows, one per entry of the list (the last row is the
// column count).
constexpr INT_PTR kVBracingScaleRows = (INT_PTR)std::size(kVBracingGrid) - 1;
} // namespace

// The 8 is the page's position in the sheet and must agree with the order in which the sheet adds
// its pages. The tree and grid tables are passed by name and have static lifetime, so they outlast
// the page.
COptionVBracing::COptionVBracing() : COptionPage(IDD, 8, kFamilyVBracing, kVBracingTree, kVBracingGrid, -1) {}

// The rows have written every entry they show; the list keeps those alone.
void COptionVBracing::OnStored() { GetStore()->m_arrVBracingScale.SetSize(kVBracingScaleRows); }
// The defaults button reaches the store without going through OnStored, so the list length is set
// here as well. A list of nine entries read from a file is cut to eight; the surplus entry has no
// grid row and would otherwise remain after the defaults and be written to the next option file.
// The eight entries that have rows keep their place, since only the length is changed here.
void COptionVBracing::ResetGridExtra(COptionStd& opt) { opt.m_arrVBracingScale.SetSize(kVBracingScaleRows); }

// No overrides are needed beside the constructor here: each grid row names the field it writes,
// and the tables hold all that differs from the other pages. The 10 is the page's position in the
// sheet, while the family constant selects which sheets are marked as changed, and the two numbers
// differ.
COptionShoe::COptionShoe() : COptionPage(IDD, 10, kFamilyShoe, kShoeTree, kShoeGrid, -1) {}
