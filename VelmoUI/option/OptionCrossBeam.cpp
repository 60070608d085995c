// The cross-beam and horizontal-bracing sheets' pages.
#include "VelmoUI/option/OptionPages.h"

#include <iterator>

namespace
{
// clang-format off
const COptionTreeRow kCrossBeamTree[] = {
    {COptionTreeRow::kHeading, nullptr, "출력도면 구성", 0, 0, false},
    {COptionTreeRow::kChoice, "Cross_nType", "단면별 타입", 1, 1, true, &COptionStd::m_nCrossBeamType},
    {COptionTreeRow::kCheck, "Cross_Front", "정면도", 2, 0, true, &COptionStd::m_bCrossBeamFront},
    {COptionTreeRow::kCheck, "Cross_PlanUpper", "평면도 상부", 2, 0, true, &COptionStd::m_bCrossBeamPlanUpper},
    {COptionTreeRow::kCheck, "Cross_PlanLower", "평면도 하부", 2, 0, true, &COptionStd::m_bCrossBeamPlanLower},
    {COptionTreeRow::kCheck, "Cross_Sangse", "연결부 상세", 2, 0, true, &COptionStd::m_bCrossBeamSangse},
    {COptionTreeRow::kCheck, "Cross_GassetUpperDetail", "브라켓 상부 상세", 2, 0, true, &COptionStd::m_bCrossBeamGassetUpperDetail},
    {COptionTreeRow::kCheck, "Cross_GassetLowerDetail", "브라켓 하부 상세", 2, 0, true, &COptionStd::m_bCrossBeamGassetLowerDetail},
    {COptionTreeRow::kCheck, "Cross_BKSupport", "브라켓 보강판 상세", 2, 0, true, &COptionStd::m_bCrossBeamBKSupport},
    {COptionTreeRow::kCheck, "Cross_VStiffDetail", "수직보강재 상세", 2, 0, true, &COptionStd::m_bCrossBeamVStiffDetail},
    {COptionTreeRow::kCheck, "Cross_HStiffDetail", "수평보강재 상세", 2, 0, true, &COptionStd::m_bCrossBeamHStiffDetail},
    {COptionTreeRow::kCheck, "Cross_AnchorBarDetail", "슬래브 앵커 상세", 2, 0, true, &COptionStd::m_bCrossBeamAnchorBarDetail},
    {COptionTreeRow::kCheck, "Cross_BM", "재료표", 2, 0, true, &COptionStd::m_bCrossBeamBM},
    {COptionTreeRow::kHeading, nullptr, "출력 옵션", 0, 0, false},
    {COptionTreeRow::kCheck, "Cross_AllGirder", "전체 거더 출력", 1, 0, false, &COptionStd::m_bCrossBeamAllGirder},
    {COptionTreeRow::kCheck, "Cross_TwoDrawing", "상세도 2장으로 출력", 1, 0, false, &COptionStd::m_bCrossBeamTwoDrawing},
    {COptionTreeRow::kCheck, "Cross_KeyPlan", "요약도 출력", 1, 0, true, &COptionStd::m_bCrossBeamKeyPlan},
    {COptionTreeRow::kCheck, "Cross_SPLICE", "현장이음 마크 표현", 2, 0, true, &COptionStd::m_bCrossBeamKeyPlanSplice},
    {COptionTreeRow::kCheck, "Cross_JIJUMMARK", "지점마크 표현", 2, 0, true, &COptionStd::m_bCrossBeamKeyPlanJijumMark},
    {COptionTreeRow::kCheck, "Cross_CROSS", "가로보 표현", 2, 0, true, &COptionStd::m_bCrossBeamKeyPlanCross},
    {COptionTreeRow::kCheck, "Cross_KEYDIMENSION", "치수선 표현", 2, 0, true, &COptionStd::m_bCrossBeamKeyPlanKeyDimension},
    {COptionTreeRow::kCheck, "Cross_DIRECTION", "진행방향 표현", 2, 0, true, &COptionStd::m_bCrossBeamKeyPlanDirection},
    {COptionTreeRow::kCheck, "Cross_KEYPLAN_ONELINE", "부재한선으로 표현", 2, 0, true, &COptionStd::m_bCrossBeamKeyPlanOneLine},
    {COptionTreeRow::kCheck, "Cross_KEYPLAN_ROVER", "요약도 수직 회전", 2, 0, false, &COptionStd::m_bCrossBeamKeyPlanRover},
    {COptionTreeRow::kHeading, nullptr, "가로보 치수표 출력", 0, 0, false},
    {COptionTreeRow::kCheck, "Cross_Summary", "가로보 요약 치수도", 1, 0, true, &COptionStd::m_bCrossBeamSummary},
    {COptionTreeRow::kCheck, "Cross_Pyung", "위치도", 2, 0, true, &COptionStd::m_bCrossBeamPyung},
    {COptionTreeRow::kCheck, "Cross_Table", "치수테이블", 2, 0, true, &COptionStd::m_bCrossBeamTable},
    {COptionTreeRow::kHeading, nullptr, "치수표 출력옵션", 0, 0, false},
    {COptionTreeRow::kCheck, "Cross_bSplice", "현장이음 마크 표현", 1, 0, true, &COptionStd::m_bCrossBeamDimTableSplice},
    {COptionTreeRow::kCheck, "Cross_bJiJumMark", "지점마크 표현", 1, 0, true, &COptionStd::m_bCrossBeamDimTableJiJumMark},
    {COptionTreeRow::kCheck, "Cross_bCross", "가로보 표현", 1, 0, true, &COptionStd::m_bCrossBeamDimTableCross},
    {COptionTreeRow::kCheck, "Cross_bDimension", "치수선 표현", 1, 0, true, &COptionStd::m_bCrossBeamDimTableDimension},
    {COptionTreeRow::kCheck, "Cross_bDirection", "진행방향 표현", 1, 0, true, &COptionStd::m_bCrossBeamDimTableDirection},
    {COptionTreeRow::kCheck, "Cross_bOneline", "부재 한선으로 표현", 1, 0, true, &COptionStd::m_bCrossBeamDimTableOneline},
    {COptionTreeRow::kCheck, "Cross_bLineInfo", "선형정보 표현", 1, 0, true, &COptionStd::m_bCrossBeamDimTableLineInfo},
};
// The first sixteen rows edit m_arrCrossBeamScale, each through its written-out index 0 to 15; the
// row's place in this table does not pick the entry. The last three rows edit fields of their own.
// kCrossBeamScaleRows relies on that split: 19 rows less 3 gives 16, the size ResetGridExtra
// leaves the list with. A new scale row therefore goes before the last three and takes index 16,
// which raises the count to 17 by itself. A new row that is not a scale needs the 3 changed as
// well, or a reset would keep one list entry too many.
const COptionGridRow kCrossBeamGrid[] = {
    {.kind = COptionGridRow::kScale, .label = "정면도", .reset = 30.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 0},
    {.kind = COptionGridRow::kScale, .label = "평면도 상부", .reset = 30.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 1},
    {.kind = COptionGridRow::kScale, .label = "평면도 하부", .reset = 30.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 2},
    {.kind = COptionGridRow::kScale, .label = "단면별 타입 상세", .reset = 10.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 3},
    {.kind = COptionGridRow::kScale, .label = "복부이음판 상세", .reset = 10.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 4},
    {.kind = COptionGridRow::kScale, .label = "단면별 타입 브라켓 상세 ", .reset = 5.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 5},
    {.kind = COptionGridRow::kScale, .label = "브라켓 상부 상세", .reset = 10.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 6},
    {.kind = COptionGridRow::kScale, .label = "브라켓 하부 상세", .reset = 10.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 7},
    {.kind = COptionGridRow::kScale, .label = "브라켓 보강재", .reset = 10.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 8},
    {.kind = COptionGridRow::kScale, .label = "수직보강재 상세", .reset = 10.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 9},
    {.kind = COptionGridRow::kScale, .label = "수평보강재 상세", .reset = 10.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 10},
    {.kind = COptionGridRow::kScale, .label = "슬래브 앵커 상세", .reset = 10.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 11},
    {.kind = COptionGridRow::kScale, .label = "브라켓 보강판 상세", .reset = 10.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 12},
    {.kind = COptionGridRow::kScale, .label = "브라켓 스켈럽 상세", .reset = 5.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 13},
    {.kind = COptionGridRow::kScale, .label = "KEY PLAN : 수평", .reset = 500.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 14},
    {.kind = COptionGridRow::kScale, .label = "KEY PLAN : 수직", .reset = 500.0, .list = &COptionStd::m_arrCrossBeamScale, .index = 15},
    {.kind = COptionGridRow::kDouble, .label = "가로보치수표 평면도 수평", .reset = 200.0, .dfield = &COptionStd::m_dCrossBeamDimTableScaleHor, .decimals = 0, .truncate = true},
    {.kind = COptionGridRow::kDouble, .label = "가로보치수표 평면도 수직", .reset = 200.0, .dfield = &COptionStd::m_dCrossBeamDimTableScaleVer, .decimals = 0, .truncate = true},
    {.kind = COptionGridRow::kInt, .label = "가로보치수표 테이블당 열수", .reset = 20, .ifield = &COptionStd::m_nCrossBeamDimTableColumns, .decimals = 0},
};
// Three headings, which carry neither key nor field, and twelve checks, each with its own key and
// its own field of COptionStd. The checks are all marked true, so this sheet's default is
// everything shown. There is no choice row here, unlike the cross-beam tree with its Cross_nType.
// Several labels repeat those of the cross-beam tree, but the HBracing_ prefix and the separate
// fields keep the two sheets' settings apart: HBracing_bOneline and Cross_bOneline are set
// independently. Copying a row means changing both its key and its field.
const COptionTreeRow kHBracingTree[] = {
    {COptionTreeRow::kHeading, nullptr, "출력도면 구성", 0, 0, false},
    {COptionTreeRow::kCheck, "HBracing_Plan", "평면도", 1, 0, true, &COptionStd::m_bHBracingPlan},
    {COptionTreeRow::kCheck, "HBracing_Detail", "수평브레이싱 상세", 1, 0, true, &COptionStd::m_bHBracingDetail},
    {COptionTreeRow::kCheck, "HBracing_BM", "재료표", 1, 0, true, &COptionStd::m_bHBracingBm},
    {COptionTreeRow::kCheck, "HBracing_Note", "기본 노트", 1, 0, true, &COptionStd::m_bHBracingNote},
    {COptionTreeRow::kHeading, nullptr, "수평브레이싱 치수표 출력", 0, 0, false},
    {COptionTreeRow::kCheck, "HBracing_Summary", "수평브레이싱 요약 치수도", 1, 0, true, &COptionStd::m_bHBracingSummary},
    {COptionTreeRow::kCheck, "HBracing_Pyung", "위치도", 2, 0, true, &COptionStd::m_bHBracingPyung},
    {COptionTreeRow::kCheck, "HBracing_Table", "치수테이블", 2, 0, true, &COptionStd::m_bHBracingTable},
    {COptionTreeRow::kHeading, nullptr, "치수표 출력옵션", 0, 0, false},
    {COptionTreeRow::kCheck, "HBracing_bJiJumMark", "지점마크 표현", 1, 0, true, &COptionStd::m_bHBracingDimTableJiJumMark},
    {COptionTreeRow::kCheck, "HBracing_bDimension", "치수선 표현", 1, 0, true, &COptionStd::m_bHBracingDimTableDimension},
    {COptionTreeRow::kCheck, "HBracing_bDirection", "진행방향 표현", 1, 0, true, &COptionStd::m_bHBracingDimTableDirection},
    {COptionTreeRow::kCheck, "HBracing_bOneline", "부재 한선으로 표현", 1, 0, true, &COptionStd::m_bHBracingDimTableOneline},
    {COptionTreeRow::kCheck, "HBracing_bLineInfo", "선형정보 표현", 1, 0, true, &COptionStd::m_bHBracingDimTableLineInfo},
};
// Four scale rows and nothing else: each edits one entry of m_arrHBracingScale, and the indices 0
// to 3 cover the list without a gap or a duplicate. Two rows with the same index would edit one
// value, and the later one stored would win. The defaults are 50 for the plan, 10 for the detail
// and 500 for both directions of the key plan. Horizontal and vertical are separate entries, so
// the key plan can be stretched in one direction, as entries 14 and 15 allow on the cross-beam
// sheet.
const COptionGridRow kHBracingGrid[] = {
    {.kind = COptionGridRow::kScale, .label = "평면도", .reset = 50.0, .list = &COptionStd::m_arrHBracingScale, .index = 0},
    {.kind = COptionGridRow::kScale, .label = "상세도", .reset = 10.0, .list = &COptionStd::m_arrHBracingScale, .index = 1},
    {.kind = COptionGridRow::kScale, .label = "요약도(수평)", .reset = 500.0, .list = &COptionStd::m_arrHBracingScale, .index = 2},
    {.kind = COptionGridRow::kScale, .label = "요약도(수직)", .reset = 500.0, .list = &COptionStd::m_arrHBracingScale, .index = 3},
};
// clang-format on
// The grid's scale rows, one per entry of the list (the last three rows are
// the dimension table's).
constexpr INT_PTR kCrossBeamScaleRows = (INT_PTR)std::size(kCrossBeamGrid) - 3;
} // namespace

// Everything particular to the page is in the two tables; the overrides below handle what no row
// can express. In the tree, all checks start on except Cross_AllGirder, Cross_TwoDrawing and
// Cross_KEYPLAN_ROVER. Two groups have near-equal keys and labels but separate fields:
// Cross_SPLICE belongs to the key plan, Cross_bSplice to the dimension table, and likewise
// Cross_CROSS and Cross_bCross. Swapping such a pair would compile, since the fields fit the same
// row member, and would switch the wrong drawing. ResetGridExtra works on the object it is given,
// OnStored on the one GetStore returns.
COptionCrossBeam::COptionCrossBeam() : COptionPage(IDD, 6, kFamilyCrossBeam, kCrossBeamTree, kCrossBeamGrid, -1) {}
// No override goes with this page: its tables name every setting it edits, so there is no hidden
// flag to clear and no list to trim. The tables are namespace-scope constants, so they outlive the
// page and the base class may refer to them for as long as the page exists. The page number and
// the family differ from those of the cross-beam page above; a copied constructor needs both
// changed along with the two tables.
COptionHBracing::COptionHBracing() : COptionPage(IDD, 7, kFamilyHBracing, kHBracingTree, kHBracingGrid, -1) {}

// The reserved flag has no item; OK clears it.
void COptionCrossBeam::OnStored() { GetStore()->m_bCrossBeamReserved3 = 0; }

// The rows have written their sixteen defaults; an older file's surplus
// entries go with them.
void COptionCrossBeam::ResetGridExtra(COptionStd& opt) { opt.m_arrCrossBeamScale.SetSize(kCrossBeamScaleRows); }
