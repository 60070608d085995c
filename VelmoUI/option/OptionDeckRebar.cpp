// The slab rebar sheet's page: the only page with list cells.
#include "VelmoUI/option/OptionPages.h"

namespace
{
// clang-format off
const COptionTreeRow kDeckRebarTree[] = {
    {COptionTreeRow::kHeading, nullptr, "도면 표현", 0, 0, false},
    {COptionTreeRow::kCheck, "PLANVIEW", "평면도", 1, 0, true, &COptionStd::m_bDeckRebarPlanView},
    {COptionTreeRow::kCheck, "JONGVIEW", "종단면도", 1, 0, true, &COptionStd::m_bDeckRebarJongView},
    {COptionTreeRow::kCheck, "FRONTVIEW", "횡단면도", 1, 0, true, &COptionStd::m_bDeckRebarFrontView},
    {COptionTreeRow::kCheck, "MAINREBARVIEW", "주철근 조립도", 1, 0, true, &COptionStd::m_bDeckRebarMainRebarView},
    {COptionTreeRow::kCheck, "BELYCK", "배력철근 조립도", 1, 0, true, &COptionStd::m_bDeckRebarBelyck},
    {COptionTreeRow::kCheck, "SANGVIEW", "상세도", 1, 0, true, &COptionStd::m_bDeckRebarSangView},
    {COptionTreeRow::kCheck, "SANGVIEW_DANBU", "슬래브 단부 상세도", 2, 0, true, &COptionStd::m_bDeckRebarSangViewDanBu},
    {COptionTreeRow::kCheck, "SANGVIEW_DANAA", "단면A-A 상세도", 2, 0, true, &COptionStd::m_bDeckRebarSangViewDanAA},
    {COptionTreeRow::kCheck, "SANGVIEW_WATERREINFORCE", "배수구 보강 상세도", 2, 0, true, &COptionStd::m_bDeckRebarSangViewWaterReinforce},
    {COptionTreeRow::kCheck, "SANGVIEW_DOUBLECHAIN", "철근 겹이음 상세도", 2, 0, true, &COptionStd::m_bDeckRebarSangViewDoubleChain},
    {COptionTreeRow::kCheck, "SANGVIEW_A", "상세도'A'", 2, 0, true, &COptionStd::m_bDeckRebarSangViewA},
    {COptionTreeRow::kCheck, "SANGVIEW_CHAIRBLOCK", "SPACE-BAR 및 CHAIR MORTAR BLOCK 상세도", 2, 0, true, &COptionStd::m_bDeckRebarSangViewChairBlock},
    {COptionTreeRow::kCheck, "SANGVIEW_SHEARREINFORCE", "전단 보강철근 상세", 2, 0, true, &COptionStd::m_bDeckRebarSangViewShearReinforce},
    {COptionTreeRow::kCheck, "SANGVIEW_SHEARARRAY", "조립철근 배치 상세", 2, 0, true, &COptionStd::m_bDeckRebarSangViewShearArray},
    {COptionTreeRow::kCheck, "SANGVIEW_BLOCKOUT", "BLOCK OUT 상세", 2, 0, true, &COptionStd::m_bDeckRebarSangViewBlockOut},
    {COptionTreeRow::kCheck, "SANGVIEW_CROSSBEAM", "가로보 상세", 2, 0, true, &COptionStd::m_bDeckRebarSangViewCrossBeam},
    {COptionTreeRow::kCheck, "SANGVIEW_STRINGER", "세로보 상세", 2, 0, true, &COptionStd::m_bDeckRebarSangViewStringer},
    {COptionTreeRow::kCheck, "SANGREBAR", "철근 상세", 1, 0, true, &COptionStd::m_bDeckRebarSangRebar},
    {COptionTreeRow::kCheck, "SANGREBAR_MATERIAL", "철근 상세도", 2, 0, true, &COptionStd::m_bDeckRebarSangRebarMaterial},
    {COptionTreeRow::kCheck, "SANGREBAR_MATERIALTABLE", "철근 재료표", 2, 0, true, &COptionStd::m_bDeckRebarSangRebarMaterialTable},
    {COptionTreeRow::kCheck, "SANGGUARD", "방호벽 상세", 1, 0, true, &COptionStd::m_bDeckRebarSangGuard},
    {COptionTreeRow::kCheck, "SANGGUARD_SECTION", "방호벽 단면도", 2, 0, true, &COptionStd::m_bDeckRebarSangGuardSection},
    {COptionTreeRow::kCheck, "SANGGUARD_DETAIL", "방호벽 상세도", 2, 0, true, &COptionStd::m_bDeckRebarSangGuardDetail},
    {COptionTreeRow::kCheck, "SANGGUARD_TABLE", "방호벽 재료표", 2, 0, true, &COptionStd::m_bDeckRebarSangGuardTable},
    {COptionTreeRow::kHeading, nullptr, "도면분할 방식", 0, 0, false},
    {COptionTreeRow::kChoice, "DIVTYPE", "경간 단위로 분할", 1, 0, true, &COptionStd::m_nDeckRebarDivType},
    {COptionTreeRow::kChoice, "DIVTYPE", "전체 교량을 한장으로", 1, 1, false, &COptionStd::m_nDeckRebarDivType},
    {COptionTreeRow::kHeading, nullptr, "철근재료표 표현방법", 0, 0, false},
    {COptionTreeRow::kChoice, "REBAR_TABLE_OPT", "일체로 표현", 1, 0, true, &COptionStd::m_nDeckRebarRebarTableOpt},
    {COptionTreeRow::kChoice, "REBAR_TABLE_OPT", "주철근, 기타철근 구분해서 표현", 1, 1, false, &COptionStd::m_nDeckRebarRebarTableOpt},
};
// Each row edits a named field of COptionStd, not an entry of a list, so rows can be reordered
// without moving a stored value. In the list rows, choices and values are matched by position
// between the bars, so both need the same number of parts in the same order. The right section
// position resets to 2.0, the third value, and so shows the third text, 없음; the left one resets to
// 0.0 and shows 지점부. The two lap mark rows run downwards, "1|0", so 적용 stores 1 although it comes
// first. Only they set keepOnReset and onOff.
const COptionGridRow kDeckRebarGrid[] = {
    {.kind = COptionGridRow::kDouble, .label = "평면도", .reset = 50.0, .dfield = &COptionStd::m_dDeckRebarScalePlan, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "종단면도", .reset = 50.0, .dfield = &COptionStd::m_dDeckRebarScaleJong, .decimals = 1},
    {.kind = COptionGridRow::kIntList, .label = "종단면배근 형상", .reset = 0, .ifield = &COptionStd::m_nDeckRebarJongShape, .choices = "슬래브중심|슬래브좌측|슬래브우측", .values = "0|1|2"},
    {.kind = COptionGridRow::kDouble, .label = "횡단면도", .reset = 50.0, .dfield = &COptionStd::m_dDeckRebarScaleFront, .decimals = 1},
    {.kind = COptionGridRow::kDoubleList, .label = "횡단면도 위치(좌측)", .reset = 0.0, .dfield = &COptionStd::m_dDeckRebarFrontPosLeft, .choices = "지점부|일반부|없음", .values = "0.0|1.0|2.0"},
    {.kind = COptionGridRow::kDoubleList, .label = "횡단면도 위치(우측)", .reset = 2.0, .dfield = &COptionStd::m_dDeckRebarFrontPosRight, .choices = "지점부|일반부|없음", .values = "0.0|1.0|2.0"},
    {.kind = COptionGridRow::kDouble, .label = "주철근 조립도", .reset = 50.0, .dfield = &COptionStd::m_dDeckRebarScaleMainAssembly, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "배력철근 조립도", .reset = 30.0, .dfield = &COptionStd::m_dDeckRebarScaleDistAssembly, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "슬래브 단부 상세도", .reset = 30.0, .dfield = &COptionStd::m_dDeckRebarScaleSlabEnd, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "단면A-A 상세도", .reset = 30.0, .dfield = &COptionStd::m_dDeckRebarScaleSectionAA, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "배수구 보강 상세도", .reset = 20.0, .dfield = &COptionStd::m_dDeckRebarScaleDrain, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "중앙 지점부 보강철근 이음 상세도", .reset = 80.0, .dfield = &COptionStd::m_dDeckRebarScaleJijumJoint, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "철근 겹이음 상세", .reset = 80.0, .dfield = &COptionStd::m_dDeckRebarScaleLap, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "상세도 A", .reset = 15.0, .dfield = &COptionStd::m_dDeckRebarScaleDetailA, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "SPACE-BAR 및 CHAIR MORTAR BLOCK 상세", .reset = 80.0, .dfield = &COptionStd::m_dDeckRebarScaleSpacer, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "전단 보강철근 상세", .reset = 50.0, .dfield = &COptionStd::m_dDeckRebarScaleShear, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "조립철근 배치도 상세", .reset = 20.0, .dfield = &COptionStd::m_dDeckRebarScaleAssembly, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "BLOCK OUT  상세", .reset = 80.0, .dfield = &COptionStd::m_dDeckRebarScaleBlockOut, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "가로보 상세", .reset = 20.0, .dfield = &COptionStd::m_dDeckRebarScaleCrossBeam, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "세로보 상세", .reset = 20.0, .dfield = &COptionStd::m_dDeckRebarScaleStringer, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "철근제원 간격", .reset = 1000.0, .dfield = &COptionStd::m_dDeckRebarRebarSpacing, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "테이블당 데이타수", .reset = 70.0, .dfield = &COptionStd::m_dDeckRebarTableRows, .decimals = 0},
    {.kind = COptionGridRow::kDouble, .label = "방호벽 스케일", .reset = 10.0, .dfield = &COptionStd::m_dDeckRebarScaleGuardFence, .decimals = 0},
    {.kind = COptionGridRow::kIntList, .label = "겹이음장표기(주철근)", .reset = 0.0, .ifield = &COptionStd::m_nDeckRebarLapMarkMain, .choices = "적용|미적용", .values = "1|0", .keepOnReset = true, .onOff = true},
    {.kind = COptionGridRow::kIntList, .label = "겹이음장표기(배력철근)", .reset = 0.0, .ifield = &COptionStd::m_nDeckRebarLapMarkDist, .choices = "적용|미적용", .values = "1|0", .keepOnReset = true, .onOff = true},
};
// clang-format on
} // namespace

// The tree has two choice groups, DIVTYPE and REBAR_TABLE_OPT. The two rows of a group share one
// key and one field and differ in their value, 0 or 1; the row with 0 is the default in both.
// Exactly one row of a group should be marked true, since both feed the same field. All the checks
// start on. The keys carry no sheet prefix, and PLANVIEW and JONGVIEW also occur in the girder
// detail tree, where they belong to other fields, so a key alone does not tell which setting is
// meant.
COptionDeckRebar::COptionDeckRebar() : COptionPage(IDD, 19, kFamilyDeckRebar, kDeckRebarTree, kDeckRebarGrid, -1) {}

// The two hidden rebar scales go back with the grid.
void COptionDeckRebar::ResetGridExtra(COptionStd& opt)
{
	// Neither field has a row in kDeckRebarGrid, so nothing driven by that table can reach it.
	// Without these two assignments a reset would put the visible scales back and leave whatever
	// the store held in the hidden ones. They are written to the object passed in, the same one
	// whose grid values are being reset, and not to GetStore(). Should one of them get a row of
	// its own, its default belongs in that row's reset value, and the line here should go, so that
	// there is only one place to change it.
	opt.m_dDeckRebarReserved1 = 3.0;
	// A separate field from the one above, with the same default of 3.0. As no grid row shows the
	// pair, the user has no cell on this page in which to see or correct them. A further field
	// without a row needs its own line here if a reset is to cover it.
	opt.m_dDeckRebarReserved2 = 3.0;
}
