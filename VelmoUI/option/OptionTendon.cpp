// The transverse tendon and turnover girder sheets' pages.
#include "VelmoUI/option/OptionPages.h"

namespace
{
// clang-format off
const COptionTreeRow kTendonTree[] = {
    {COptionTreeRow::kHeading, nullptr, "도면 표현", 0, 0, false},
    {COptionTreeRow::kCheck, "PLANVIEW", "평면도", 1, 0, true, &COptionStd::m_bTendonPlanView},
    {COptionTreeRow::kCheck, "SECTIONAA", "단면A-A 상세", 1, 0, true, &COptionStd::m_bTendonSectionAa},
    {COptionTreeRow::kCheck, "MATCHLINE", "매치라인 표현", 1, 0, true, &COptionStd::m_bTendonMatchLine},
    {COptionTreeRow::kHeading, nullptr, "도면분할 방식", 0, 0, false},
    {COptionTreeRow::kChoice, "DIVTYPE", "경간 단위로 분할", 1, 0, true, &COptionStd::m_nTendonDivType},
    {COptionTreeRow::kChoice, "DIVTYPE", "전체 교량을 한장으로", 1, 3, false, &COptionStd::m_nTendonDivType},
};
// Grid row 0 is the header, so the first entry here is row 1 and reordering the entries moves the
// cells. The two scales keep their decimals; the unit count keeps the leading integer of what is
// typed.
const COptionGridRow kTendonGrid[] = {
    {.kind = COptionGridRow::kDouble, .label = "평면도", .reset = 100.0, .dfield = &COptionStd::m_dTendonScalePlan, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "단면 A-A상세", .reset = 30.0, .dfield = &COptionStd::m_dTendonScaleSectionAA, .decimals = 1},
    {.kind = COptionGridRow::kInt, .label = "출력단위 개수", .reset = 1, .ifield = &COptionStd::m_nTendonOutUnitCount, .decimals = 0},
};
// The two TRIMTYPE rows share one key and one field and differ in the value they store, 0 or 1.
// The true flag marks the row that the defaults select, here 0.
const COptionTreeRow kTUGirderTree[] = {
    {COptionTreeRow::kHeading, nullptr, "도면 표현", 0, 0, false},
    {COptionTreeRow::kCheck, "PLAN", "평면도", 1, 0, true, &COptionStd::m_bTUGirderPlan},
    {COptionTreeRow::kChoice, "TRIMTYPE", "배근도 Trim구간 적용", 2, 0, true, &COptionStd::m_nTUGirderTrimType},
    {COptionTreeRow::kChoice, "TRIMTYPE", "배근도 Trim구간 미적용", 2, 1, false, &COptionStd::m_nTUGirderTrimType},
    {COptionTreeRow::kCheck, "JONG", "종단면도", 1, 0, true, &COptionStd::m_bTUGirderJong},
    {COptionTreeRow::kCheck, "DETAIL", "단면 상세도", 1, 0, true, &COptionStd::m_bTUGirderDetail},
    {COptionTreeRow::kCheck, "DETAILSTEEL", "철근 상세도", 1, 0, true, &COptionStd::m_bTUGirderDetailSteel},
    {COptionTreeRow::kCheck, "TABLESTEEL", "철근 재료표", 1, 0, true, &COptionStd::m_bTUGirderTableSteel},
};
// The same text gives different results in the two rows: 12.5 is stored as 12.5 in the first, but
// as 12.0 in the second, because truncate drops the fraction although the field is a double.
const COptionGridRow kTUGirderGrid[] = {
    {.kind = COptionGridRow::kDouble, .label = "TurnOver 거더 배근도", .reset = 50.0, .dfield = &COptionStd::m_dTUGirderScaleRebar, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "단면 상세도", .reset = 20.0, .dfield = &COptionStd::m_dTUGirderScaleSection, .decimals = 0, .truncate = true},
};
// clang-format on
} // namespace

// The 18 must equal the page's position in the sheet.
COptionTendon::COptionTendon() : COptionPage(IDD, 18, kFamilyTendon, kTendonTree, kTendonGrid, -1) {}
// This is the last position; a sheet of 20 pages, numbered 0 to 19, does not have it.
COptionTUGirder::COptionTUGirder() : COptionPage(IDD, 20, kFamilyTUGirder, kTUGirderTree, kTUGirderGrid, -1) {}
