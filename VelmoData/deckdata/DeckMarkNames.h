#pragma once
// Plan mark names (temporary home until the shared name header lands).

namespace deck_names
{
// Shape names of the general-zone lower main bars (shared with the
// schedule; they move with this block).
inline constexpr const char* kShapeLeftGirderTop = "좌측거더상면";
inline constexpr const char* kShapeRightGirderTop = "우측거더상면";
inline constexpr const char* kShapeCrossBeamTopAll = "가로보상부전체";

// ---- Plan marks: the entries of a span's mark list (RimvoDataMarks*.cpp).
// The deck plan formats the same patterns to look its groups up.  Main
// bars and skew bars: shape number, then cycle number, both from 1.
inline constexpr const char* kFmtPlanMainAllUpperStt = "전체상면STT%d-%dCycle";
inline constexpr const char* kFmtPlanMainAllUpperEnd = "전체상면END%d-%dCycle";
inline constexpr const char* kFmtPlanMainAllLowerStt = "전체하면STT%d-%dCycle";
inline constexpr const char* kFmtPlanMainAllLowerEnd = "전체하면END%d-%dCycle";
inline constexpr const char* kFmtPlanMainDanUpperStt = "단부상면STT%d-%dCycle";  // bridge of one span
inline constexpr const char* kFmtPlanMainDanUpperEnd = "단부상면END%d-%dCycle";
inline constexpr const char* kFmtPlanMainDanLowerStt = "단부하면STT%d-%dCycle";
inline constexpr const char* kFmtPlanMainDanLowerEnd = "단부하면END%d-%dCycle";
inline constexpr const char* kFmtPlanMainDanUpper = "단부상면%d-%dCycle";  // first or last span of several
inline constexpr const char* kFmtPlanMainDanLower = "단부하면%d-%dCycle";
inline constexpr const char* kFmtPlanMainGenUpperStt = "일반부상면STT%d-%dCycle";
inline constexpr const char* kFmtPlanMainGenUpperEnd = "일반부상면END%d-%dCycle";
inline constexpr const char* kFmtPlanMainGenLowerStt = "일반부하면STT%d-%dCycle";
inline constexpr const char* kFmtPlanMainGenLowerEnd = "일반부하면END%d-%dCycle";
inline constexpr const char* kPlanMainOuterGirderLowerStt = "일반부외측거더하면STT";
inline constexpr const char* kPlanMainOuterGirderLowerEnd = "일반부외측거더하면END";
inline constexpr const char* kPlanMainCenterGirderLowerStt = "일반부중앙거더하면STT";
inline constexpr const char* kPlanMainCenterGirderLowerEnd = "일반부중앙거더하면END";
inline constexpr const char* kPlanMainCrossBeamLowerStt = "일반부중앙가로보부하면STT";
inline constexpr const char* kPlanMainCrossBeamLowerEnd = "일반부중앙가로보부하면END";
inline constexpr const char* kPlanMainRightGirderStt = "일반부우측거더상면STT";
inline constexpr const char* kPlanMainRightGirderEnd = "일반부우측거더상면END";
// Shape of the lower main bars over the interior girders.
inline constexpr const char* kShapeCenterGirderTop = "중앙부거더상면";
inline constexpr const char* kFmtPlanSkewSttUpper = "시점사보강상면%d";  // start zone of one cycle
inline constexpr const char* kFmtPlanSkewSttLower = "시점사보강하면%d";
inline constexpr const char* kFmtPlanSkewEndUpper = "종점사보강상면%d";
inline constexpr const char* kFmtPlanSkewEndLower = "종점사보강하면%d";
inline constexpr const char* kFmtPlanSkewSttUpperCycle = "시점사보강상면%d-%dCycle";
inline constexpr const char* kFmtPlanSkewSttLowerCycle = "시점사보강하면%d-%dCycle";
inline constexpr const char* kFmtPlanSkewEndUpperCycle = "종점사보강상면%d-%dCycle";
inline constexpr const char* kFmtPlanSkewEndLowerCycle = "종점사보강하면%d-%dCycle";
inline constexpr const char* kPlanSkewMainSttUpper = "시점사각주철근상면";
inline constexpr const char* kPlanSkewMainSttLower = "시점사각주철근하면";
inline constexpr const char* kPlanSkewMainEndUpper = "종점사각주철근상면";
inline constexpr const char* kPlanSkewMainEndLower = "종점사각주철근하면";
// Distribution bars: %s the strip (left cantilever, right cantilever,
// centre), %d the cycle from 1; general zone: span from 1 (then cycle);
// supports: support number, the start support 0 (then cycle).
inline constexpr const char* kPlanStripLeft = "L";
inline constexpr const char* kPlanStripRight = "R";
inline constexpr const char* kPlanStripCentre = "";
inline constexpr const char* kFmtPlanBeryukDanUpperStt = "배력단부상면%sSTT";
inline constexpr const char* kFmtPlanBeryukDanUpperEnd = "배력단부상면%sEND";
inline constexpr const char* kFmtPlanBeryukDanUpperSttCycle = "배력단부상면%sSTT%dCycle";
inline constexpr const char* kFmtPlanBeryukDanUpperEndCycle = "배력단부상면%sEND%dCycle";
inline constexpr const char* kFmtPlanBeryukDanLowerStt = "배력단부하면2%sSTT";
inline constexpr const char* kFmtPlanBeryukDanLowerEnd = "배력단부하면2%sEND";
inline constexpr const char* kFmtPlanBeryukDanLowerSttCycle = "배력단부하면2%sSTT-%dCycle";
inline constexpr const char* kFmtPlanBeryukDanLowerEndCycle = "배력단부하면2%sEND-%dCycle";
inline constexpr const char* kFmtPlanBeryukGenUpper = "배력일반부상면%s%d";
inline constexpr const char* kFmtPlanBeryukGenLower = "배력일반부하면%s%d";
inline constexpr const char* kFmtPlanBeryukGenUpperCycle = "배력일반부상면%s%d-%dCycle";
inline constexpr const char* kFmtPlanBeryukGenLowerCycle = "배력일반부하면%s%d-%dCycle";
inline constexpr const char* kFmtPlanBeryukSupportUpper = "배력지점부상면%d";
inline constexpr const char* kFmtPlanBeryukSupportLower = "배력지점부하면%d";
inline constexpr const char* kFmtPlanBeryukSupportUpperCycle = "배력지점부상면%d-%dCycle";
inline constexpr const char* kFmtPlanBeryukSupportLowerCycle = "배력지점부하면%d-%dCycle";
// Detail views: cross beams; slab ends (view index from 0); cantilevers
// (view index from 1, then cycle from 1).
inline constexpr const char* kPlanCrossBeamLower = "가로보하면보강";
inline constexpr const char* kPlanCrossBeamHunch = "가로보헌치보강";
inline constexpr const char* kPlanCrossBeamUpper = "가로보상면보강";
inline constexpr const char* kFmtPlanDetailSlabEnd = "배력단부하면1-%d";
inline constexpr const char* kFmtPlanDetailCant = "캔틸레버상세%d_주철근%dCycle";
}  // namespace deck_names
