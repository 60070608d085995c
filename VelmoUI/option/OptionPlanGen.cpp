// The general plan, alignment data and painting sheets' pages.
#include "VelmoUI/option/OptionPages.h"

namespace
{
// clang-format off
const COptionTreeRow kPlanGenTree[] = {
    {COptionTreeRow::kHeading, nullptr, "평면선형 설정", 0, 0, false},
    {COptionTreeRow::kCheck, "PLANE_IP", "평면 선형 IP Line 표현", 1, 0, true, &COptionStd::m_bPlanGenPlaneIp},
    {COptionTreeRow::kCheck, "PLANE_CHAIN", "평면 선형 측점 표기", 1, 0, true, &COptionStd::m_bPlanGenPlaneChain},
    {COptionTreeRow::kHeading, nullptr, "평면도 설정", 0, 0, false},
    {COptionTreeRow::kChoice, "DIMENTION_PYUNG", "일반도 치수 표현 적용", 1, 0, true, &COptionStd::m_nPlanGenDimentionPyung},
    {COptionTreeRow::kChoice, "DIMENTION_PYUNG", "일반도 치수 표현 안함", 1, 1, false, &COptionStd::m_nPlanGenDimentionPyung},
    {COptionTreeRow::kCheck, "MARK_DAN_PYUNG", "단면 마크 표현", 2, 0, true, &COptionStd::m_bPlanGenMarkDanPyung},
    {COptionTreeRow::kCheck, "JIJUM_INFO_PYUNG", "지점 정보 출력", 2, 0, true, &COptionStd::m_bPlanGenJijumInfoPyung},
    {COptionTreeRow::kCheck, "JIJUM_INFO_PYUNG_STA", "지점 STATION 출력", 3, 0, true, &COptionStd::m_bPlanGenJijumInfoPyungSta},
    {COptionTreeRow::kCheck, "JIJUM_INFO_PYUNG_MARK", "지점 마크 출력", 3, 0, true, &COptionStd::m_bPlanGenJijumInfoPyungMark},
    {COptionTreeRow::kCheck, "PLANE_INFO_PYUNG", "선형 정보 출력", 2, 0, true, &COptionStd::m_bPlanGenPlaneInfoPyung},
};
// Twelve check rows sit at depth 1 under three headings, and each ties one key to one bool through
// a member pointer. The table therefore holds no option values itself and works on whichever
// COptionStd it is applied to. A key is the field name without its "m_bLineInfo" prefix:
// "PlanGrid" goes with m_bLineInfoPlanGrid. OptionSheetNames.h lists the same fields under their
// m_LineInfo_ names, so a renamed field has to be changed there too.
const COptionTreeRow kLineInfoTree[] = {
    {COptionTreeRow::kHeading, nullptr, "평면 선형 제원도 설정", 0, 0, false},
    {COptionTreeRow::kCheck, "PlanInfoTable", "평면 선형 제원 성과표", 1, 0, true, &COptionStd::m_bLineInfoPlanInfoTable},
    {COptionTreeRow::kCheck, "PlanInfoTableIP", "IP제원 성과표", 1, 0, true, &COptionStd::m_bLineInfoPlanInfoTableIP},
    {COptionTreeRow::kCheck, "PlanGrid", "도각좌표 표기", 1, 0, true, &COptionStd::m_bLineInfoPlanGrid},
    {COptionTreeRow::kHeading, nullptr, "종단 선형 제원도 설정", 0, 0, false},
    {COptionTreeRow::kCheck, "JongDanLine", "종단 선형 계획선 표현", 1, 0, true, &COptionStd::m_bLineInfoJongDanLine},
    {COptionTreeRow::kCheck, "JongDanPlanInfoTable", "종단 선형 측점별 양식 표현", 1, 0, true, &COptionStd::m_bLineInfoJongDanPlanInfoTable},
    {COptionTreeRow::kHeading, nullptr, "편경사 제원도 설정", 0, 0, false},
    {COptionTreeRow::kCheck, "PyungubaePlanChainUnit", "측점 표기", 1, 0, true, &COptionStd::m_bLineInfoPyungubaePlanChainUnit},
    {COptionTreeRow::kCheck, "PyungubaePlanLeft", "좌측 편경사도 표현", 1, 0, true, &COptionStd::m_bLineInfoPyungubaePlanLeft},
    {COptionTreeRow::kCheck, "PyungubaePlanRight", "우측 편경사도 표현", 1, 0, true, &COptionStd::m_bLineInfoPyungubaePlanRight},
    {COptionTreeRow::kCheck, "PyungubaePlanInfoLeft", "좌측 편경사 정보 표기", 1, 0, true, &COptionStd::m_bLineInfoPyungubaePlanInfoLeft},
    {COptionTreeRow::kCheck, "PyungubaePlanInfoRight", "우측 편경사 정보 표기", 1, 0, true, &COptionStd::m_bLineInfoPyungubaePlanInfoRight},
    {COptionTreeRow::kCheck, "PyungubaePlanLineInfo", "평면 선형 정보 표기", 1, 0, true, &COptionStd::m_bLineInfoPyungubaePlanLineInfo},
    {COptionTreeRow::kCheck, "PyungubaePlanInfoTable", "평면 측점별 양식 표현", 1, 0, true, &COptionStd::m_bLineInfoPyungubaePlanInfoTable},
};
// These rows use designated initializers, which must keep the order in which COptionGridRow
// declares its members; swapping .reset and .dfield does not compile. The profile drawing has two
// scales of its own, reset to 1200 horizontally and 200 vertically, a factor of 6 between them.
// The last row is a vertical ratio for the superelevation drawing and not a further drawing scale.
const COptionGridRow kLineInfoGrid[] = {
    {.kind = COptionGridRow::kDouble, .label = "평면선형 제원도", .reset = 1200.0, .dfield = &COptionStd::m_dLineInfoScalePlan, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "종단선형 제원도(수평)", .reset = 1200.0, .dfield = &COptionStd::m_dLineInfoScaleJongHor, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "종단선형 제원도(수직)", .reset = 200.0, .dfield = &COptionStd::m_dLineInfoScaleJongVer, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "편경사 제원도", .reset = 1200.0, .dfield = &COptionStd::m_dLineInfoScalePyungubae, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "편경사 수직비율", .reset = 600.0, .dfield = &COptionStd::m_dLineInfoPyungubaeVerRatio, .decimals = 1},
};
// The hierarchy lies only in the depth numbers and the row order: a depth 2 row belongs to the
// nearest depth 1 row above it. Moving "bSpliceTable" below "bCross" would put it under the cross
// beams. The labels do not identify a row, since "테이블" occurs four times and "정면도" twice, so the
// keys have to stay distinct within the table.
const COptionTreeRow kPaintTree[] = {
    {COptionTreeRow::kHeading, nullptr, "출력도면 구성", 0, 0, false},
    {COptionTreeRow::kCheck, "bGirGen", "거더 일반", 1, 0, true, &COptionStd::m_bPaintGirGen},
    {COptionTreeRow::kCheck, "bGirGenFront", "정면도", 2, 0, true, &COptionStd::m_bPaintGirGenFront},
    {COptionTreeRow::kCheck, "bGirGenTable", "테이블", 2, 0, true, &COptionStd::m_bPaintGirGenTable},
    {COptionTreeRow::kCheck, "bSection", "단면도 일반", 1, 0, true, &COptionStd::m_bPaintSection},
    {COptionTreeRow::kCheck, "bSectionFront", "정면도", 2, 0, true, &COptionStd::m_bPaintSectionFront},
    {COptionTreeRow::kCheck, "bSectionTable", "테이블", 2, 0, true, &COptionStd::m_bPaintSectionTable},
    {COptionTreeRow::kCheck, "bSplice", "현장이음", 1, 0, true, &COptionStd::m_bPaintSplice},
    {COptionTreeRow::kCheck, "bSpliceUp", "상판", 2, 0, true, &COptionStd::m_bPaintSpliceUp},
    {COptionTreeRow::kCheck, "bSpliceWeb", "측판", 2, 0, true, &COptionStd::m_bPaintSpliceWeb},
    {COptionTreeRow::kCheck, "bSpliceDown", "하판", 2, 0, true, &COptionStd::m_bPaintSpliceDown},
    {COptionTreeRow::kCheck, "bSpliceTable", "테이블", 2, 0, true, &COptionStd::m_bPaintSpliceTable},
    {COptionTreeRow::kCheck, "bCross", "가로보", 1, 0, true, &COptionStd::m_bPaintCross},
    {COptionTreeRow::kCheck, "bCrossFront", "정면", 2, 0, true, &COptionStd::m_bPaintCrossFront},
    {COptionTreeRow::kCheck, "bCrossPlan", "평면", 2, 0, true, &COptionStd::m_bPaintCrossPlan},
    {COptionTreeRow::kCheck, "bCrossTable", "테이블", 2, 0, true, &COptionStd::m_bPaintCrossTable},
};
// One scale for each depth 1 group of kPaintTree, in the same order, each reset to 20. COptionStd
// also holds m_dPaintScaleReserved, which has no row here and so cannot be reached through this
// table; ResetGridExtra below sets it to the same 20. If the common reset value changes, both
// places have to change.
const COptionGridRow kPaintGrid[] = {
    {.kind = COptionGridRow::kDouble, .label = "거더일반", .reset = 20.0, .dfield = &COptionStd::m_dPaintScaleGirGen, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "단면도", .reset = 20.0, .dfield = &COptionStd::m_dPaintScaleSection, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "현장이음", .reset = 20.0, .dfield = &COptionStd::m_dPaintScaleSplice, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "가로보", .reset = 20.0, .dfield = &COptionStd::m_dPaintScaleCross, .decimals = 1},
};
// clang-format on
} // namespace

// The 14 is this page's place, counted from 0, in the pages list of COptionSheet's constructor; a
// page inserted before it there shifts that place but not this number. The empty span means the
// page has a tree and no grid rows. The pages are members of the sheet, so this runs before the
// sheet's constructor body sets m_strCaption and m_pDoc, and nothing here can rely on them.
COptionPlanGen::COptionPlanGen() : COptionPage(IDD, 14, kFamilyPlanGen, kPlanGenTree, std::span<const COptionGridRow>(), -1) {}
// The grid array turns into a span that carries its own length, so a row added to kLineInfoGrid
// needs no count changed here. A span does not own its rows; that works because the tables have
// static storage and outlive every page.
COptionLineInfo::COptionLineInfo() : COptionPage(IDD, 15, kFamilyLineInfo, kLineInfoTree, kLineInfoGrid, -1) {}
// The family id, the tree and the grid have to belong together. The tables of the different pages
// share the same row types, so passing kLineInfoGrid here would still compile and would tie this
// page to the alignment scales. Place 16 holds for every bridge type, because the sheet takes out
// only its last page when the bridge is not a TU girder one.
COptionPaint::COptionPaint() : COptionPage(IDD, 16, kFamilyPaint, kPaintTree, kPaintGrid, -1) {}

// The hidden fifth painting scale goes back with the others.
void COptionPaint::ResetGridExtra(COptionStd& opt) { opt.m_dPaintScaleReserved = 20.0; }
