#pragma once
// Bar, shape and mark names of the deck rebar data.  They are keys compared
// byte for byte (UTF-8, plain equality): the generators write them, the
// schedule, the marks and the drawings look them up.  Every deck source that
// writes or looks up such a name takes it from here.  Formats carry 1-based
// span, girder, shape and cycle numbers.

namespace deck_names
{
// ---- Faces and shape names of the longitudinal (distribution-bar) shapes.
inline constexpr const char* kUpperFace = "상";
inline constexpr const char* kLowerFace = "하";
inline constexpr const char* kAtSlabStart = "시점부";
inline constexpr const char* kAtSlabEnd = "종점부";
inline constexpr const char* kShapeSttUpper = "시점부상부";
inline constexpr const char* kShapeEndUpper = "종점부상부";
inline constexpr const char* kShapeSttLower1 = "시점부하부(1)";
inline constexpr const char* kShapeEndLower1 = "종점부하부(1)";
inline constexpr const char* kShapeSttLower2 = "시점부하부(2)";
inline constexpr const char* kShapeEndLower2 = "종점부하부(2)";
inline constexpr const char* kFmtShapeGenUpper = "일반부상부(%d)";      // span
inline constexpr const char* kFmtShapeGenLower = "일반부하부(%d)";      // span
inline constexpr const char* kFmtShapeSupportUpper = "지점부상부(%d)";  // intermediate support
inline constexpr const char* kFmtShapeSupportLower = "지점부하부(%d)";  // intermediate support

// ---- Named shapes of the general-zone lower main bars of a haunched deck.
inline constexpr const char* kShapeLeftGirderTop = "좌측거더상면";
inline constexpr const char* kShapeRightGirderTop = "우측거더상면";
inline constexpr const char* kShapeLeftCantTop = "좌측캔틸레버상면";
inline constexpr const char* kShapeRightCantTop = "우측캔틸레버상면";
inline constexpr const char* kFmtShapeGirderTop = "G%d상면";  // interior girder
inline constexpr const char* kShapeCrossBeamTopAll = "가로보상부전체";

// ---- Bars added by hand in the bar list.
inline constexpr const char* kAddedBar = "추가철근";
inline constexpr const char* kFmtAddedMark = "ADD%d";
inline constexpr const char* kAddedMarkPrefix = "ADD";

// ---- Marks of generated bars: running number, or number and cycle.
inline constexpr const char* kFmtMark = "%d";
inline constexpr const char* kFmtMarkCycle = "%d-%d";

// ---- End-zone and general-zone main bars (shape number, cycle).
inline constexpr const char* kFmtDanUpper = "단부상면%d";
inline constexpr const char* kFmtDanUpperCycle = "단부상면%d-%dCycle";
inline constexpr const char* kFmtDanLower = "단부하면%d";
inline constexpr const char* kFmtDanLowerCycle = "단부하면%d-%dCycle";
inline constexpr const char* kFmtGenUpper = "일반부상면%d";
inline constexpr const char* kFmtGenUpperCycle = "일반부상면%d-%dCycle";
inline constexpr const char* kFmtGenLower = "일반부하면%d";
inline constexpr const char* kFmtGenLowerCycle = "일반부하면%d-%dCycle";
inline constexpr const char* kDanHunchMain = "단부헌치부주철근";
inline constexpr const char* kSinchukLowerMain = "신축이음하면주철근";

// ---- Lower main bars of a haunched deck.
inline constexpr const char* kGenOuterGirderLowerLeft = "일반부외측거더하면좌측";
inline constexpr const char* kGenOuterGirderLowerRight = "일반부외측거더하면우측";
inline constexpr const char* kGenOuterCantLowerLeft = "일반부외측캔틸레버하면좌측";
inline constexpr const char* kGenOuterCantLowerRight = "일반부외측캔틸레버하면우측";
inline constexpr const char* kGenCenterCrossBeamLower = "일반부중앙가로보부하면";
inline constexpr const char* kGenCenterGirderLower = "일반부중앙거더하면";

// ---- Skew reinforcing bars (shape number, cycle) and skew main bars.
inline constexpr const char* kFmtSkewSttUpper = "시점사보강상면%d";
inline constexpr const char* kFmtSkewSttUpperCycle = "시점사보강상면%d-%dCycle";
inline constexpr const char* kFmtSkewSttLower = "시점사보강하면%d";
inline constexpr const char* kFmtSkewSttLowerCycle = "시점사보강하면%d-%dCycle";
inline constexpr const char* kFmtSkewEndUpper = "종점사보강상면%d";
inline constexpr const char* kFmtSkewEndUpperCycle = "종점사보강상면%d-%dCycle";
inline constexpr const char* kFmtSkewEndLower = "종점사보강하면%d";
inline constexpr const char* kFmtSkewEndLowerCycle = "종점사보강하면%d-%dCycle";
inline constexpr const char* kSkewMainSttUpper = "시점사각주철근상면";
inline constexpr const char* kSkewMainSttLower = "시점사각주철근하면";
inline constexpr const char* kSkewMainEndUpper = "종점사각주철근상면";
inline constexpr const char* kSkewMainEndLower = "종점사각주철근하면";

// ---- Distribution bars.  End zone: family A (first lower layer), B
// (upper), C (second lower layer); general zone per span; supports.
inline constexpr const char* kBeryukDanLowerL1 = "배력단부하면L1";
inline constexpr const char* kBeryukDanLower1 = "배력단부하면1";
inline constexpr const char* kBeryukDanLowerR1 = "배력단부하면R1";
inline constexpr const char* kMarkBeryukTaperL = "BTL";
inline constexpr const char* kMarkBeryukTaper = "BT";
inline constexpr const char* kMarkBeryukTaperR = "BTR";
inline constexpr const char* kBeryukDanUpperL = "배력단부상면L";
inline constexpr const char* kBeryukDanUpper = "배력단부상면";
inline constexpr const char* kBeryukDanUpperR = "배력단부상면R";
inline constexpr const char* kFmtBeryukDanUpperLCycle = "배력단부상면L%dCycle";
inline constexpr const char* kFmtBeryukDanUpperCycle = "배력단부상면%dCycle";
inline constexpr const char* kFmtBeryukDanUpperRCycle = "배력단부상면R%dCycle";
inline constexpr const char* kBeryukDanLower2L = "배력단부하면2L";
inline constexpr const char* kBeryukDanLower2 = "배력단부하면2";
inline constexpr const char* kBeryukDanLower2R = "배력단부하면2R";
inline constexpr const char* kFmtBeryukDanLower2LCycle = "배력단부하면2L-%dCycle";
inline constexpr const char* kFmtBeryukDanLower2Cycle = "배력단부하면2-%dCycle";
inline constexpr const char* kFmtBeryukDanLower2RCycle = "배력단부하면2R-%dCycle";
inline constexpr const char* kFmtBeryukGenUpperL = "배력일반부상면L%d";  // span
inline constexpr const char* kFmtBeryukGenUpper = "배력일반부상면%d";
inline constexpr const char* kFmtBeryukGenUpperR = "배력일반부상면R%d";
inline constexpr const char* kFmtBeryukGenUpperLCycle = "배력일반부상면L%d-%dCycle";  // span, cycle
inline constexpr const char* kFmtBeryukGenUpperCycle = "배력일반부상면%d-%dCycle";
inline constexpr const char* kFmtBeryukGenUpperRCycle = "배력일반부상면R%d-%dCycle";
inline constexpr const char* kFmtBeryukGenLowerL = "배력일반부하면L%d";
inline constexpr const char* kFmtBeryukGenLower = "배력일반부하면%d";
inline constexpr const char* kFmtBeryukGenLowerR = "배력일반부하면R%d";
inline constexpr const char* kFmtBeryukGenLowerLCycle = "배력일반부하면L%d-%dCycle";
inline constexpr const char* kFmtBeryukGenLowerCycle = "배력일반부하면%d-%dCycle";
inline constexpr const char* kFmtBeryukGenLowerRCycle = "배력일반부하면R%d-%dCycle";
inline constexpr const char* kFmtBeryukSupportUpper = "배력지점부상면%d";  // support
inline constexpr const char* kFmtBeryukSupportUpperCycle = "배력지점부상면%d-%dCycle";
inline constexpr const char* kFmtBeryukSupportLower = "배력지점부하면%d";
inline constexpr const char* kFmtBeryukSupportLowerCycle = "배력지점부하면%d-%dCycle";
// Distribution-bar marks: left, centre, right (number) and with the cycle.
inline constexpr const char* kFmtMarkBeryukL = "BL%d";
inline constexpr const char* kFmtMarkBeryuk = "B%d";
inline constexpr const char* kFmtMarkBeryukR = "BR%d";
inline constexpr const char* kFmtMarkBeryukLCycle = "BL%d-%d";
inline constexpr const char* kFmtMarkBeryukCycle = "B%d-%d";
inline constexpr const char* kFmtMarkBeryukRCycle = "BR%d-%d";

// ---- Cross-beam reinforcing bars and the other bars (fixed marks).
inline constexpr const char* kCrossBeamHunchBar = "가로보헌치보강";
inline constexpr const char* kCrossBeamLowerBar = "가로보하면보강";
inline constexpr const char* kCrossBeamUpperBar = "가로보상면보강";
inline constexpr const char* kMarkC1 = "C1";
inline constexpr const char* kMarkC2 = "C2";
inline constexpr const char* kMarkC3 = "C3";
inline constexpr const char* kSpacerBar = "간격재";
inline constexpr const char* kMarkSpacer = "ST";
inline constexpr const char* kShearBar = "전단보강철근";
inline constexpr const char* kMarkShear = "S";
inline constexpr const char* kDrainBar = "배수구보강철근";
inline constexpr const char* kMarkDrain = "B";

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
// ---- Bar layout generation: the generators' messages.
inline constexpr const char* kMsgBeryukSpacingZero = "배력철근 간격이 0입니다.";
inline constexpr const char* kMsgBeryukNoModelResult =
    "모델링결과 파일을 읽은 후 지점보강철근 이음위치를 계산할 수 있습니다.\n지간길이의 1/4로 이음위치를 설정합니다.";
inline constexpr const char* kMsgBeryukBadModelResult = "모델링결과 파일이 비정상적입니다.";

// ---- Main bars of a section and the skew-zone plan bars (bar
// number from 1; the restraint-concrete bars of a TU deck count apart).
inline constexpr const char* kFmtShapeMainUpper = "상부%d";
inline constexpr const char* kFmtShapeMainLower = "하부%d";
inline constexpr const char* kFmtShapeMainBindConc = "주철근구속콘크리트부%d";
inline constexpr const char* kShapeMainUpperFirst = "상부1";
inline constexpr const char* kShapeMainLowerFirst = "하부1";
}  // namespace deck_names

// ---- Binding concrete of TU girders: %d the girder number from 1 (then the
// anchor number from 1).  Shapes of the longitudinal and cross sections.
namespace deck_names
{
inline constexpr const char* kFmtTUShapeCornerUpL = "배력철근_좌상모서리G%d";
inline constexpr const char* kFmtTUShapeCornerUpR = "배력철근_우상모서리G%d";
inline constexpr const char* kFmtTUShapeCornerDnL = "배력철근_좌하모서리G%d";
inline constexpr const char* kFmtTUShapeCornerDnR = "배력철근_우하모서리G%d";
inline constexpr const char* kFmtTUShapeSideL = "배력철근_좌측면G%d";
inline constexpr const char* kFmtTUShapeSideR = "배력철근_우측면G%d";
inline constexpr const char* kFmtTUShapeTopL = "배력철근_상부좌G%d";
inline constexpr const char* kFmtTUShapeTopMid = "배력철근_상부거더중간G%d";
inline constexpr const char* kFmtTUShapeTopR = "배력철근_상부우G%d";
inline constexpr const char* kFmtTUShapeBottomL = "배력철근_하부좌G%d";
inline constexpr const char* kFmtTUShapeBottomMid = "배력철근_하부거더중간G%d";
inline constexpr const char* kFmtTUShapeBottomR = "배력철근_하부우G%d";
inline constexpr const char* kFmtTUStrupGeneral = "스트럽일반_G%d";
inline constexpr const char* kFmtTUStrupEnd = "스트럽단부_G%d";
inline constexpr const char* kFmtTUShapeAnchor = "앵커철근_G%d_%d";
// Bars of the bar list (their descriptions; the plan marks of the end
// stirrups and hunch bars carry the same names).
inline constexpr const char* kFmtTUBarStrupEndStt = "스트럽단부_G%d_시점";
inline constexpr const char* kFmtTUBarStrupEndStt1 = "스트럽단부_G%d_시점1";
inline constexpr const char* kFmtTUBarStrupEndStt2 = "스트럽단부_G%d_시점2";
inline constexpr const char* kFmtTUBarStrupEndEnd = "스트럽단부_G%d_종점";
inline constexpr const char* kFmtTUBarStrupEndEnd1 = "스트럽단부_G%d_종점1";
inline constexpr const char* kFmtTUBarStrupEndEnd2 = "스트럽단부_G%d_종점2";
inline constexpr const char* kFmtTUBarSideEnd = "측면철근단부_G%d";
inline constexpr const char* kFmtTUBarSideGeneral = "측면철근일반_G%d";
inline constexpr const char* kFmtTUBarBottom = "하면철근_G%d";
inline constexpr const char* kFmtTUBarCorner = "모서리철근_G%d";
inline constexpr const char* kFmtTUBarTop = "상면철근_G%d";
inline constexpr const char* kFmtTUBarSkewStt = "사보강철근시점_G%d";
inline constexpr const char* kFmtTUBarSkewStt1 = "사보강철근시점1_G%d";
inline constexpr const char* kFmtTUBarSkewStt2 = "사보강철근시점2_G%d";
inline constexpr const char* kFmtTUBarSkewEnd = "사보강철근종점_G%d";
inline constexpr const char* kFmtTUBarSkewEnd1 = "사보강철근종점1_G%d";
inline constexpr const char* kFmtTUBarSkewEnd2 = "사보강철근종점2_G%d";
inline constexpr const char* kFmtTUBarAnchor = "앵커철근_G%d";
inline constexpr const char* kFmtTUBarHunchStt = "헌치철근시점_G%d";
inline constexpr const char* kFmtTUBarHunchEnd = "헌치철근종점_G%d";
// Marks: running number, girder number; bars added by hand.
inline constexpr const char* kFmtTUBarMark = "%d-%d";
inline constexpr const char* kFmtTUBarAddedMark = "ADD%d";
inline constexpr const char* kTUBarAddedName = "추가철근";
// Plan marks.
inline constexpr const char* kFmtTUMarkStrupUpStt = "스트럽일반_G%d_시점상";
inline constexpr const char* kFmtTUMarkStrupUpEnd = "스트럽일반_G%d_종점상";
inline constexpr const char* kFmtTUMarkStrupDnStt = "스트럽일반_G%d_시점하";
inline constexpr const char* kFmtTUMarkStrupDnEnd = "스트럽일반_G%d_종점하";
inline constexpr const char* kFmtTUMarkBottomStt = "하부철근_G%d_시점";
inline constexpr const char* kFmtTUMarkBottomEnd = "하부철근_G%d_종점";
inline constexpr const char* kFmtTUMarkTopStt = "상부철근_G%d_시점";
inline constexpr const char* kFmtTUMarkTopEnd = "상부철근_G%d_종점";
inline constexpr const char* kFmtTUMarkCornerStt = "모서리철근_G%d_시점";
inline constexpr const char* kFmtTUMarkCornerEnd = "모서리철근_G%d_종점";
inline constexpr const char* kFmtTUMarkSkewStt = "사보강철근_G%d_시점";
inline constexpr const char* kFmtTUMarkSkewStt1 = "사보강철근_G%d_시점1";
inline constexpr const char* kFmtTUMarkSkewStt2 = "사보강철근_G%d_시점2";
inline constexpr const char* kFmtTUMarkSkewEnd = "사보강철근_G%d_종점";
inline constexpr const char* kFmtTUMarkSkewEnd1 = "사보강철근_G%d_종점1";
inline constexpr const char* kFmtTUMarkSkewEnd2 = "사보강철근_G%d_종점2";
// Longitudinal-section marks.
inline constexpr const char* kFmtTUMarkJongHunchStt = "헌치철근종단_G%d_시점";
inline constexpr const char* kFmtTUMarkJongHunchEnd = "헌치철근종단_G%d_종점";
inline constexpr const char* kFmtTUMarkJongStrupStt = "스트럽일반_G%d_시점";
inline constexpr const char* kFmtTUMarkJongStrupEnd = "스트럽일반_G%d_종점";
inline constexpr const char* kFmtTUMarkJongAnchorStt = "앵커철근_G%d_시점";
inline constexpr const char* kFmtTUMarkJongAnchorEnd = "앵커철근_G%d_종점";
inline constexpr const char* kFmtTUMarkJongSideGenStt = "측면철근일반_G%d_시점";
inline constexpr const char* kFmtTUMarkJongSideGenEnd = "측면철근일반_G%d_종점";
inline constexpr const char* kFmtTUMarkJongSideEndStt = "측면철근단부_G%d_시점";
inline constexpr const char* kFmtTUMarkJongSideEndEnd = "측면철근단부_G%d_종점";
// Cross-section marks (besides kFmtTUStrupGeneral, kFmtTUBarAnchor,
// kFmtTUBarTop, kFmtTUBarBottom and kFmtTUBarCorner).
inline constexpr const char* kFmtTUMarkCrossHunch = "헌치철근횡단_G%d";
inline constexpr const char* kFmtTUMarkCrossSide = "측면철근_G%d";
}  // namespace deck_names

// ---- Barrier bar schedule: mark (barrier mark text, barrier number from 1,
// bar number from 1) and the descriptions with the barrier number.
namespace deck_names
{
inline constexpr const char* kFmtGuardMark = "%s%d-%d";
inline constexpr const char* kFmtGuardMain = "주철근(방호벽%d)";
inline constexpr const char* kFmtGuardDist = "배력철근(방호벽%d)";
inline constexpr const char* kFmtGuardShear = "전단철근(방호벽%d)";
}  // namespace deck_names

// ---- Names only the deck rebar plan drawer reads (CDrawDBBaseRebarPlan:
// the distribution-bar and detail marks).
namespace deck_names
{
// End-zone distribution bars: %s the strip letter ("L", "" or "R"), then
// the cycle from 1.
inline constexpr const char* kFmtBeryukDanUpperStrip = "배력단부상면%s";
inline constexpr const char* kFmtBeryukDanUpperStripCycle = "배력단부상면%s%dCycle";
inline constexpr const char* kFmtBeryukDanLower2Strip = "배력단부하면2%s";
inline constexpr const char* kFmtBeryukDanLower2StripCycle = "배력단부하면2%s-%dCycle";
// Mark lists of the first lower end-zone group; the generation keeps none
// of these names today, so the group gets no mark in the plan.
inline constexpr const char* kPlanBeryukDanLower1Stt = "배력단부하면1STT";
inline constexpr const char* kPlanBeryukDanLower1End = "배력단부하면1END";
// Main-bar mark lists and bars by face word ("상" or "하").
inline constexpr const char* kFmtPlanMainGenFaceStt = "일반부%s면STT%d-%dCycle";
inline constexpr const char* kFmtPlanMainGenFaceEnd = "일반부%s면END%d-%dCycle";
inline constexpr const char* kFmtGenFace = "일반부%s면%d";
inline constexpr const char* kFmtGenFaceCycle = "일반부%s면%d-%dCycle";
// Outer-bracket and stringer reinforcing bars (bar and mark list alike).
inline constexpr const char* kPlanOutBrkLower = "외측가로보하면보강";
inline constexpr const char* kPlanOutBrkHunch = "외측가로보헌치보강";
inline constexpr const char* kPlanOutBrkUpper = "외측가로보상면보강";
inline constexpr const char* kPlanStringerLower = "세로보하면보강";
inline constexpr const char* kPlanStringerHunch = "세로보헌치보강";
inline constexpr const char* kPlanStringerUpper = "세로보상면보강";
}  // namespace deck_names

// ---- Names the cross-section, spacer and support-bar drawers read
// (CDrawDBFrontRebar, CDrawSpacer, CDrawSupportRFBar) besides those above.
namespace deck_names
{
// Lower main bars beside outer brackets and their shapes (left, right).
inline constexpr const char* kGenOuterBeamHunch = "일반부외측빔헌치보강";
inline constexpr const char* kGenOuterBeamHunchLeft = "일반부외측빔헌치보강(좌)";
inline constexpr const char* kGenOuterBeamHunchRight = "일반부외측빔헌치보강(우)";
inline constexpr const char* kGenOuterCrossBeamTop = "일반부외측가로보상부";
inline constexpr const char* kGenOuterCrossBeamTopLeft = "일반부외측가로보상부(좌)";
inline constexpr const char* kGenOuterCrossBeamTopRight = "일반부외측가로보상부(우)";
inline constexpr const char* kShapeOuterBeamHunchLeft = "외측빔헌치보강(좌)";
inline constexpr const char* kShapeOuterBeamHunchRight = "외측빔헌치보강(우)";
inline constexpr const char* kShapeOuterCrossBeamTopLeft = "외측가로보상부(좌)";
inline constexpr const char* kShapeOuterCrossBeamTopRight = "외측가로보상부(우)";
// The first interior girder's lower bar shape of a haunched deck.
inline constexpr const char* kShapeCenterGirderLower1 = "일반부중앙거더하면(1)";
}  // namespace deck_names
