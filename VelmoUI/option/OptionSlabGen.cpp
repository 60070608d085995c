// The slab general sheet's page.
#include "VelmoUI/option/OptionPages.h"

namespace
{
// clang-format off
const COptionTreeRow kSlabGenTree[] = {
    {COptionTreeRow::kHeading, nullptr, "도면 표현", 0, 0, false},
    {COptionTreeRow::kCheck, "PLANVIEW", "평면도", 1, 0, true, &COptionStd::m_bSlabGenPlanView},
    {COptionTreeRow::kChoice, "PLANVIEW_DIMOPT", "측면치수 : 거더폭 표현", 2, 0, true, &COptionStd::m_nSlabGenPlanViewDimOpt},
    {COptionTreeRow::kChoice, "PLANVIEW_DIMOPT", "측면치수 : 거더간격 표현", 2, 1, false, &COptionStd::m_nSlabGenPlanViewDimOpt},
    {COptionTreeRow::kCheck, "JONGVIEW", "측면도", 1, 0, true, &COptionStd::m_bSlabGenJongView},
    {COptionTreeRow::kCheck, "FRONTVIEW", "횡단면도 생성기준", 1, 0, true, &COptionStd::m_bSlabGenFrontView},
    {COptionTreeRow::kCheck, "FRONTVIEWLEFT", "좌측", 2, 0, true, &COptionStd::m_bSlabGenFrontViewLeft},
    {COptionTreeRow::kCheck, "FRONTVIEWRIGHT", "우측", 2, 0, false, &COptionStd::m_bSlabGenFrontViewRight},
    {COptionTreeRow::kCheck, "FRONTDETVIEW", "횡단면도 상세", 1, 0, true, &COptionStd::m_bSlabGenFrontDetView},
    {COptionTreeRow::kCheck, "SECTIONAA", "거더부 단면 상세", 1, 0, true, &COptionStd::m_bSlabGenSectionAa},
    {COptionTreeRow::kCheck, "SECTIONBB", "거더부 단부 단면 상세", 1, 0, true, &COptionStd::m_bSlabGenSectionBb},
    {COptionTreeRow::kCheck, "SECTIONCC", "가로보 단면 상세", 1, 0, true, &COptionStd::m_bSlabGenSectionCc},
    {COptionTreeRow::kCheck, "GUIDEWALL", "방호벽 상세", 1, 0, true, &COptionStd::m_bSlabGenGuideWall},
    {COptionTreeRow::kCheck, "NOTCH", "NOTCH 상세", 1, 0, true, &COptionStd::m_bSlabGenNotch},
    {COptionTreeRow::kChoice, "NOTCHTYPE", "알루미늄판", 2, 0, true, &COptionStd::m_nSlabGenNotchType},
    {COptionTreeRow::kChoice, "NOTCHTYPE", "사다리꼴 면목", 2, 1, false, &COptionStd::m_nSlabGenNotchType},
    {COptionTreeRow::kCheck, "MATCHLINE", "매치라인 표현", 1, 0, true, &COptionStd::m_bSlabGenMatchLine},
    {COptionTreeRow::kCheck, "KEYPLAN", "요약도", 1, 0, true, &COptionStd::m_bSlabGenKeyPlan},
    {COptionTreeRow::kCheck, "SPLICE", "현장이음 마크 표현", 2, 0, false, &COptionStd::m_bSlabGenSplice},
    {COptionTreeRow::kCheck, "JIJUMMARK", "지점마크 표현", 2, 0, true, &COptionStd::m_bSlabGenJijumMark},
    {COptionTreeRow::kCheck, "CROSS", "가로보 표현", 2, 0, true, &COptionStd::m_bSlabGenCross},
    {COptionTreeRow::kCheck, "KEYDIMENSION", "치수선 표현", 2, 0, false, &COptionStd::m_bSlabGenKeyDimension},
    {COptionTreeRow::kCheck, "DIRECTION", "진행방향 표현", 2, 0, true, &COptionStd::m_bSlabGenDirection},
    {COptionTreeRow::kCheck, "KEYPLAN_ONELINE", "부재한선으로 표현", 2, 0, false, &COptionStd::m_bSlabGenKeyPlanOneLine},
    {COptionTreeRow::kCheck, "KEYPLAN_ROVER", "요약도 수직 회전", 2, 0, false, &COptionStd::m_bSlabGenKeyPlanRover},
    {COptionTreeRow::kCheck, "DIMTABLE", "치수변화 테이블", 1, 0, true, &COptionStd::m_bSlabGenDimTable},
    {COptionTreeRow::kChoice, "DIMTABLETYPE", "교대,교각만 표시", 2, 0, false, &COptionStd::m_nSlabGenDimTableType},
    {COptionTreeRow::kChoice, "DIMTABLETYPE", "모든 가로보 표시", 2, 1, true, &COptionStd::m_nSlabGenDimTableType},
    {COptionTreeRow::kCheck, "DIMTABLEPYUNGUBAE", "편경사 표시", 2, 0, true, &COptionStd::m_bSlabGenDimTablePyungubae},
    {COptionTreeRow::kHeading, nullptr, "출력 옵션", 0, 0, false},
    {COptionTreeRow::kCheck, "LINEINFO", "선형 정보 표시", 1, 0, true, &COptionStd::m_bSlabGenLineInfo},
    {COptionTreeRow::kHeading, nullptr, "도면분할 방식", 0, 0, false},
    {COptionTreeRow::kChoice, "DIVTYPE", "경간 단위로 분할", 1, 0, true, &COptionStd::m_nSlabGenDivType},
    {COptionTreeRow::kChoice, "DIVTYPE", "현장이음 단위로 분할", 1, 1, false, &COptionStd::m_nSlabGenDivType},
    {COptionTreeRow::kChoice, "DIVTYPE", "가로보 개수로 분할", 1, 2, false, &COptionStd::m_nSlabGenDivType},
    {COptionTreeRow::kChoice, "DIVTYPE", "전체 교량을 한장으로", 1, 3, false, &COptionStd::m_nSlabGenDivType},
    {COptionTreeRow::kHeading, nullptr, "치수선", 0, 0, false},
    {COptionTreeRow::kHeading, nullptr, "상부", 1, 0, false},
    {COptionTreeRow::kCheck, "UPPERSLABLEFTDIM", "가로보(좌)", 2, 0, true, &COptionStd::m_bSlabGenUpperSlabLeftDim},
    {COptionTreeRow::kCheck, "UPPERJIGANLEFTDIM", "상부 지간 구성(좌)", 2, 0, true, &COptionStd::m_bSlabGenUpperJiganLeftDim},
    {COptionTreeRow::kHeading, nullptr, "하부", 1, 0, false},
    {COptionTreeRow::kCheck, "LOWERSLABRIGHTDIM", "가로보(우)", 2, 0, true, &COptionStd::m_bSlabGenLowerSlabRightDim},
    {COptionTreeRow::kCheck, "LOWERJIGANRIGHTDIM", "하부 지간 구성(우)", 2, 0, true, &COptionStd::m_bSlabGenLowerJiganRightDim},
};
// The kind and the field pointer must agree: the kDouble rows fill .dfield and show one decimal,
// while the single kInt row, the output unit count, fills .ifield and shows none. Not every value
// is a scale. The three rows with an indented label are notch sizes, reset to a height of 20 and
// to 30 for both the top and the bottom width, and the two table factors reset to 1.0. The summary
// plan resets to 800 in both directions, so it starts undistorted. The notch type is missing here
// because it is a choice in kSlabGenTree.
const COptionGridRow kSlabGenGrid[] = {
    {.kind = COptionGridRow::kDouble, .label = "슬래브 일반도", .reset = 100.0, .dfield = &COptionStd::m_dSlabGenScaleGeneral, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "횡단면도 상세", .reset = 50.0, .dfield = &COptionStd::m_dSlabGenScaleCrossSection, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "거더부 단면 상세", .reset = 30.0, .dfield = &COptionStd::m_dSlabGenScaleGirderSection, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "거더부 중앙 단면 상세", .reset = 30.0, .dfield = &COptionStd::m_dSlabGenScaleGirderCenterSection, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "가로보 단면 상세", .reset = 30.0, .dfield = &COptionStd::m_dSlabGenScaleCrossBeamSection, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "방호벽 상세", .reset = 30.0, .dfield = &COptionStd::m_dSlabGenScaleGuardFence, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "NOTCH 상세", .reset = 2.0, .dfield = &COptionStd::m_dSlabGenScaleNotch, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "   - NOTCH 높이", .reset = 20.0, .dfield = &COptionStd::m_dSlabGenNotchHeight, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "   - NOTCH 폭(상단)", .reset = 30.0, .dfield = &COptionStd::m_dSlabGenNotchTopWidth, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "   - NOTCH 폭(하단)", .reset = 30.0, .dfield = &COptionStd::m_dSlabGenNotchBottomWidth, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "요약도(수평)", .reset = 800.0, .dfield = &COptionStd::m_dSlabGenSummaryScaleHor, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "요약도(수직)", .reset = 800.0, .dfield = &COptionStd::m_dSlabGenSummaryScaleVer, .decimals = 1},
    {.kind = COptionGridRow::kInt, .label = "출력단위 개수", .reset = 1, .ifield = &COptionStd::m_nSlabGenOutUnitCount, .decimals = 0},
    {.kind = COptionGridRow::kDouble, .label = "변화치수 테이블", .reset = 100.0, .dfield = &COptionStd::m_dSlabGenDimTableScale, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "변화치수 테이블 높이계수", .reset = 1.0, .dfield = &COptionStd::m_dSlabGenDimTableHeightFactor, .decimals = 1},
    {.kind = COptionGridRow::kDouble, .label = "변화치수 테이블 폭계수", .reset = 1.0, .dfield = &COptionStd::m_dSlabGenDimTableWidthFactor, .decimals = 1},
};
// clang-format on
} // namespace

// The page stands at place 17 of the sheet's list. In the tree, rows with the same key form one
// choice: they share an int field, and each row stands for one value of it. NOTCHTYPE has its true
// flag on value 0, which is what ResetGridExtra below writes, so the two must change together.
// With type 1 and a notch height of 25, for example, the grid's reset values and that method give
// type 0 and height 20. Zero is not the flagged value of every choice: DIMTABLETYPE has its flag
// on 1, the row for all cross beams.
COptionSlabGen::COptionSlabGen() : COptionPage(IDD, 17, kFamilySlabGen, kSlabGenTree, kSlabGenGrid, -1) {}

// The notch type of the tree goes back with the notch sizes of the grid.
void COptionSlabGen::ResetGridExtra(COptionStd& opt) { opt.m_nSlabGenNotchType = 0; }
