#pragma once
// The fixed texts of the girder section stress check: headings, table
// lines and the formula lines with the map and key each prints.

namespace section_check_text
{
// One formula line and the value it prints: 'C' the section-coefficient
// map, 'S' the section-stress map, 'K' the composite torsion constant (the
// coefficient map's "Kv"), 'T' the temperature moment P1 x dvc, 'V' the
// same on the cracked section with the stress map's own dvc, 'P' the
// cracked section's bar force Ert x Ar and 'R' its moment Ert x Ar x dr.
struct FormulaLine
{
	const char* pszText;
	char cMap;
	const char* pszKey;
};

// ---- entry and design conditions ----
constexpr const char* kHeadingOffset = "< 단면 응력 검토 >  거더%d, 절점%d 으로부터 %.3fm";
constexpr const char* kHeadingPlain = "< 단면 응력 검토 >  거더%d, 절점%d";
constexpr const char* kConditionsTitle = "1) 단면 가정 및 설계조건 ";
constexpr const char* kConditionLines[] = {
    "\t\t\t\t\t                     주부재 사용강종  : 상부 플랜지 %s%s",
    "\t\t\t\t\t                                        하부 플랜지 %s%s",
    "\t\t\t\t\t                                        복부판 %s%s",
    "\t\t\t\t\t                     H    = %6.1f mm (거더복부의 높이)",
    "\t\t\t\t\t                     B    = %6.1f mm (슬래브 유효폭)",
    "\t\t\t\t\t                     Bu   = %6.1f mm (플랜지 상부의 너비)",
    "\t\t\t\t\t                     Bl   = %6.1f mm (플랜지 하부의 너비)",
    "\t\t\t\t\t                     Tc   = %6.1f mm (슬래브 두께)",
    "\t\t\t\t\t                     Th   = %6.1f mm (헌치 높이)",
    "\t\t\t\t\t                     Tu   = %6.1f mm (상판 두께)",
    "\t\t\t\t\t                     Tl   = %6.1f mm (하판 두께)",
    "\t\t\t\t\t                     Tw   = %6.1f mm (WEB 두께)",
    "\t\t\t\t\t                     k    = %6.3f    (모멘트 영향계수)",
    "\t\t\t\t\t                     R    = %6.3f    (하이브리드 계수)",
};
constexpr const char* kCondTop = " ┏━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┳━━━━┳━━━━━━━━━┓";
constexpr const char* kCondHeader = " ┃                   구            분                         ┃ 단 위  ┃  입력 DATA       ┃";
constexpr const char* kCondSep = " ┣━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━╋━━━━╋━━━━━━━━━┫";
constexpr const char* kCondBottom = " ┗━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┻━━━━┻━━━━━━━━━┛";
// rows: Es Ec eps alpha phi2 n t Ms Msc Mw Mv Ss Ssc Sw Sv Mst Msct Mwt Mvt tc
constexpr const char* kConditionRows[] = {
    " ┃ Es  : 강의 탄성계수                                        ┃  MPa   ┃%15.1f   ┃",
    " ┃ Ec  : 콘크리트의 탄성계수                                  ┃  MPa   ┃%15.1f   ┃",
    " ┃ εs : 바닥판 콘크리트의 건조수축에 의한 최종수축율         ┃        ┃%15.5f   ┃",
    " ┃ α  : 강재 및 콘크리트의 선팽창계수                        ┃        ┃%15.6f   ┃",
    " ┃ Φ2 : 건조수축에의한 크리이프계수                          ┃        ┃%15.f   ┃",
    " ┃ n   : 강과 콘크리트의 탄성계수비                           ┃        ┃%15.f   ┃",
    " ┃ t   : 강과 콘크리트의 온도차                               ┃  ℃    ┃%15.f   ┃",
    " ┃ Ms  : 합성전 고정하중에 의한 모멘트                        ┃ kN·m  ┃%15.3f   ┃",
    " ┃ Msc : 합성후 고정하중에 의한 모멘트                        ┃ kN·m  ┃%15.3f   ┃",
    " ┃ Mw  : 풍하중에의한 모멘트                                  ┃ kN·m  ┃%15.3f   ┃",
    " ┃ Mv  : (활하중 + 지점침하)에 의한 모멘트                    ┃ kN·m  ┃%15.3f   ┃",
    " ┃ Ss  : 합성전 고정하중에 의한 전단력                        ┃   kN   ┃%15.3f   ┃",
    " ┃ Ssc : 합성후 고정하중에 의한 전단력                        ┃   kN   ┃%15.3f   ┃",
    " ┃ Sw  : 풍하중에의한 전단력                                  ┃   kN   ┃%15.3f   ┃",
    " ┃ Sv  : (활하중 + 지점침하)에 의한 전단력                    ┃   kN   ┃%15.3f   ┃",
    " ┃ Mst : 합성전 고정하중에 의한 비틀림 모멘트                 ┃ kN·m  ┃%15.3f   ┃",
    " ┃ Msct: 합성후 고정하중에 의한 비틀림 모멘트                 ┃ kN·m  ┃%15.3f   ┃",
    " ┃ Mwt : 풍하중에의한 비틀림 모멘트                           ┃ kN·m  ┃%15.3f   ┃",
    " ┃ Mvt : (활하중 + 지점침하)에 의한 비틀림 모멘트             ┃ kN·m  ┃%15.3f   ┃",
    " ┃ tc  : 교축방향 철근의 피복두께(상부,하부)                  ┃  mm    ┃   %5.1f, %5.1f   ┃",
};
constexpr const char* kNoteDeadPre = "   < 참고 > 합성전 고정하중 : 강재자중 + 바닥판 콘크리트자중";
constexpr const char* kNoteDeadPost = "            합성후 고정하중 : 난간 및 방호벽 자중 + PAVEMENT자중";
constexpr const char* kSectionTitle = "  단면 제원";
constexpr const char* kPropTop = " ┏━━━━━━━━┳━━━━┳━━━━┳━━━━━┳━━━━━┳━━━━━━━┳━━━━━━━━━┳━━━━━━━━┓";
constexpr const char* kPropHeader = " ┃ 구         분  ┃ B(mm)  ┃ H(mm)  ┃  A(mm²) ┃  Y(mm)   ┃  A·Y(mm³)  ┃   A·Y²( mm⁴)  ┃    Io( mm⁴)   ┃";
constexpr const char* kPropSep = " ┣━━━━━━━━╋━━━━╋━━━━╋━━━━━╋━━━━━╋━━━━━━━╋━━━━━━━━━╋━━━━━━━━┫";
constexpr const char* kPropClose = " ┣━━━━━━━━╋━━━━┻━━━━╋━━━━━╋━━━━━╋━━━━━━━╋━━━━━━━━━╋━━━━━━━━┫";
constexpr const char* kPropOpen = " ┣━━━━━━━━╋━━━━┳━━━━╋━━━━━╋━━━━━╋━━━━━━━╋━━━━━━━━━╋━━━━━━━━┫";
constexpr const char* kPropBottom = " ┗━━━━━━━━┻━━━━┻━━━━┻━━━━━┻━━━━━┻━━━━━━━┻━━━━━━━━━┻━━━━━━━━┛";
constexpr const char* kPropRows[] = {
    " ┃1  -  UPPER FL. ┃  %5.0f ┃ %6.0f ┃ %8.1f ┃ %8.1f ┃ %12.1f ┃ %16.1f ┃ %14.1f ┃",
    " ┃1  -     WEB.   ┃  %5.0f ┃ %6.0f ┃ %8.1f ┃ %8.1f ┃ %12.1f ┃ %16.1f ┃ %14.1f ┃",
    " ┃1  -  LOWER FL. ┃  %5.0f ┃ %6.0f ┃%9.1f ┃ %8.1f ┃ %12.1f ┃ %16.1f ┃ %14.1f ┃",
    " ┃  강단면 합계   ┃                  ┃%9.1f ┃          ┃ %12.1f ┃ %16.1f ┃ %14.1f ┃",
    " ┃  UPPER RE-BAR  ┃                  ┃%9.1f ┃ %8.1f ┃ %12.1f ┃ %16.1f ┃              ┃",
    " ┃  LOWER RE-BAR  ┃                  ┃%9.1f ┃ %8.1f ┃ %12.1f ┃ %16.1f ┃              ┃",
    " ┃   RE-BAR 합계  ┃                  ┃%9.1f ┃        ┃ %12.1f ┃ %16.1f ┃              ┃",
    " ┃1  -  RC SLAB   ┃  %5.0f ┃ %6.0f ┃%9.1f ┃ %8.1f ┃ %12.1f ┃ %16.1f ┃ %14.1f ┃",
};
constexpr const char* kAreaLine = "   * As = %7.2f mm², Ac = %7.2f mm²";
constexpr const char* kAreaRebar = " , Ar = %7.2f mm²";
// ---- stresses by load case ----
constexpr const char* kStressTitle = "2) 응력 검토";
constexpr const char* kHeadBefore = "  (1) 합성전";
constexpr const char* kHeadAfter = "  (2) 합성후";
constexpr FormulaLine kBeforeLines[] = {
    {" Is´= (A ·Y²) + Io           = %.3f mm⁴", 'C', "IsApo"},
    {" δs = ∑(A ·Y) / As           = %.3f mm", 'C', "de"},
    {" Is = Is´- As ×(δs)²        = %.3f mm⁴", 'C', "I33"},
    {" Ysu = H / 2 + Tu - δs         = %.3f mm", 'C', "Ysu"},
    {" Ysl = Ysu - ( H + Tu + Tl )    = %.3f mm", 'C', "Ysl"},
    {" fsu = Ms / Is × Ysu           = %.3f MPa", 'S', "Sigma_su"},
    {" fsl = Ms / Is × Ysl           = %.3f MPa", 'S', "Sigma_sl"},
    {" τs = Ss / A(web) + Mst ·Tw/K = %.3f MPa", 'S', "Tau_s"},
};
// The composite section's torsion constant adds the slab's B·Tc³/3 taken to
// steel by the modular ratio (the coefficient map's "Kv"): the slab
// thickness itself is not divided by n.
constexpr FormulaLine kAfterPos[] = {
    {" Av = As + Ac/n                 = %.3f mm²", 'C', "Av_SUM"},
    {" Ic / n                         = %.3f mm⁴", 'C', "Igcs"},
    {" dv = Ysu - Tu + Th + Tc/2      = %.3f mm", 'C', "dv"},
    {" dvc = dv × As / ( Ac/n + As ) = %.3f mm", 'C', "dvc"},
    {" dvs = dv - dvc                 = %.3f mm", 'C', "dvs"},
    {" Yvcu = dvc + Tc/2              = %.3f mm", 'C', "Yvcu"},
    {" Yvcl = Yvcu - Tc               = %.3f mm", 'C', "Yvcl"},
    {" Yvsu = Yvcu - H2 + Tu          = %.3f mm", 'C', "Yvsu"},
    {" Yvsl = Yvsu - ( H + Tu + Tl )  = %.3f mm", 'C', "Yvsl"},
    {" Iv = Is + Ic/n + As × dvs² + Ac/n × dvc² = %.3f mm⁴", 'C', "Iv33"},
    {" fvcu = Msc × Yvcu / ( n ×Iv ) = %.3f MPa", 'S', "Sigma_vcu"},
    {" fvcl = Msc × Yvcl / ( n ×Iv ) = %.3f MPa", 'S', "Sigma_vcl"},
    {" fvsu = Msc × Yvsu / Iv         = %.3f MPa", 'S', "Sigma_vsu"},
    {" fvsl = Msc × Yvsl / Iv         = %.3f MPa", 'S', "Sigma_vsl"},
    {" K    = K + B × Tc³ / (3·n)    = %.3f mm⁴", 'K', "Kv"},
};
constexpr FormulaLine kAfterNeg[] = {
    {" Av = As + Ar = %.3f mm²", 'S', "Av"},
    {" d = Ysu - Tu + Th + tcl + (Tc - tcu - tcl) ×Aru / Ar = %.3f mm", 'S', "d"},
    {" dr = d ×As / Av = %.3f mm", 'S', "dr"},
    {" ds = d - dr = %.3f mm", 'S', "ds"},
    {" Yvru = dr + (Tc - tcu - tcl) × Arl / Ar = %.3f mm", 'S', "Yvru"},
    {" Yvrl = dr - (Tc - tcu - tcl) × Aru / Ar = %.3f mm", 'S', "Yvrl"},
    {" Yvsu = Yvrl - tcl - Th + Tu      = %.3f mm", 'S', "Yvsu"},
    {" Yvsl = Yvsu - ( H + Tu + Tl )    = %.3f mm", 'S', "Yvsl"},
    {" Irv = Is + As × ds² + Ar × dr² = %.3f mm⁴", 'S', "Irv"},
    {" fvru = Msc × Yvru / Irv = %.3f MPa", 'S', "Sigma_vcu"},
    {" fvrl = Msc × Yvrl / Irv = %.3f MPa", 'S', "Sigma_vcl"},
    {" fvsu = Msc × Yvsu / Irv = %.3f MPa", 'S', "Sigma_vsu"},
    {" fvsl = Msc × Yvsl / Irv = %.3f MPa", 'S', "Sigma_vsl"},
    {" K    = K + B × Tc³ / (3·n)    = %.3f mm⁴", 'K', "Kv"},
};
constexpr const char* kAfterTau = " τsv  = Ssc / A(web) + Msct ·Tw/K = %.3f MPa";
constexpr const char* kHeadLive = "  (%d) 활하중";
constexpr FormulaLine kLivePos[] = {
    {" fvcu = Mv·Yvcu / (n·Iv)     = %.3f MPa", 'S', "Sigma_vcu_l"},
    {" fvcl = Mv·Yvcl / (n·Iv)     = %.3f MPa", 'S', "Sigma_vcl_l"},
    {" fvsu = Mv·Yvsu / Iv          = %.3f MPa", 'S', "Sigma_vsu_l"},
    {" fvsl = Mv·Yvsl / Iv          = %.3f MPa", 'S', "Sigma_vsl_l"},
    {" υ = Sv / A(Web) + Mvt ·Tw/K = %.3f MPa", 'S', "Tau_sv_l"},
};
constexpr FormulaLine kLiveNeg[] = {
    {" fvru = Mv·Yvru / Irv         = %.3f MPa", 'S', "Sigma_vcu_l"},
    {" fvrl = Mv·Yvrl / Irv         = %.3f MPa", 'S', "Sigma_vcl_l"},
    {" fvsu = Mv·Yvsu / Irv         = %.3f MPa", 'S', "Sigma_vsu_l"},
    {" fvsl = Mv·Yvsl / Irv         = %.3f MPa", 'S', "Sigma_vsl_l"},
    {" υ = Sv / A(Web) + Mvt ·Tw/K = %.3f MPa", 'S', "Tau_sv_l"},
};
constexpr const char* kHeadWind = "  (%d) 풍하중 - 활하중 비재하시의 풍하중에 의한 응력값으로 활하중 재하시에는 계산된 값의 1/2을 적용";
constexpr FormulaLine kWindPos[] = {
    {" fvcu = Mw·Yvcu / (n·Iv)     = %.3f MPa", 'S', "Sigma_vcu_w"},
    {" fvcl = Mw·Yvcl / (n·Iv)     = %.3f MPa", 'S', "Sigma_vcl_w"},
    {" fvsu = Mw·Yvsu / Iv          = %.3f MPa", 'S', "Sigma_vsu_w"},
    {" fvsl = Mw·Yvsl / Iv          = %.3f MPa", 'S', "Sigma_vsl_w"},
    {" υ = Sw / A(Web) + Mwt ·Tw/K = %.3f MPa", 'S', "Tau_sv_w"},
};
constexpr FormulaLine kWindNeg[] = {
    // The bars are steel (no modular ratio), and the steel fibres lie at
    // Yvsu and Yvsl: the stresses are computed so, as under the live load.
    {" fvru = Mw·Yvru / Irv         = %.3f MPa", 'S', "Sigma_vcu_w"},
    {" fvrl = Mw·Yvrl / Irv         = %.3f MPa", 'S', "Sigma_vcl_w"},
    {" fvsu = Mw·Yvsu / Irv         = %.3f MPa", 'S', "Sigma_vsu_w"},
    {" fvsl = Mw·Yvsl / Irv         = %.3f MPa", 'S', "Sigma_vsl_w"},
    {" υ = Sw / A(Web) + Mwt ·Tw/K = %.3f MPa", 'S', "Tau_sv_w"},
};
constexpr const char* kHeadCreep = "  (%d) Creep";
constexpr FormulaLine kCreepPos[] = {
    {" Φ1 = %.f", 'S', "CreepCoef1"},
    {" n1  = n ×( 1 + Φ1/2 )            = %.0f ", 'S', "n1"},
    {" Av1 = As + Ac / n1                 = %.3f mm²", 'S', "Av1"},
    {" dc1 = dv ×As / ( Ac/n1 + As )     = %.3f mm", 'S', "Dc1"},
    {" ds1 = dv - dc1                     = %.3f mm", 'S', "Ds1"},
    {" Yv1cu = dc1 + Tc/2                 = %.3f mm", 'S', "Yv1cu"},
    {" Yv1cl = Yv1cu - Tc                 = %.3f mm", 'S', "Yv1cl"},
    {" Yv1su = Yv1cu - H2 + Tu            = %.3f mm", 'S', "Yv1su"},
    {" Yv1sl = Yv1su - ( H + Tu + Tl )    = %.3f mm", 'S', "Yv1sl"},
    {" Iv1 = Is + Ic/n1 + As × ds1² + Ac/n1 × dc1² = %.3f mm⁴", 'S', "Iv1"},
    {" Nc = Msc × dvc × Ac / ( n ×Iv ) = %.3f N", 'S', "Nc"},
    {" PΦ = Nc × 2 ×Φ1 / ( 2 + Φ1 )  = %.3f N", 'S', "PCreep"},
    {" MΦ = PΦ × dc1                   = %.3f N.mm", 'S', "MCreep"},
    {" fcu = Msc × Yvcu / ( n ×Iv )     = %.3f MPa", 'S', "Sigma_cu"},
    {" fcl = Msc × Yvcl / ( n ×Iv )     = %.3f MPa", 'S', "Sigma_cl"},
    {" fvcu1 = 1 / n1 ×(PΦ/ Av1 + k × MΦ× Yv1cu / Iv1 )  - Ec1·fcu·φ1/ Ec = %.3f MPa", 'S', "Sigma_cu1"},
    {" fvcl1 = 1 / n1 ×(PΦ/ Av1 + k × MΦ× Yv1cl / Iv1 )  - Ec1·fcl·φ1/ Ec = %.3f MPa", 'S', "Sigma_cl1"},
    {" fvsu1 = PΦ/ Av1 + k × MΦ× Yv1su / Iv1 = %.3f MPa", 'S', "Sigma_vsu1"},
    {" fvsl1 = PΦ/ Av1 + k × MΦ× Yv1sl / Iv1 = %.3f MPa", 'S', "Sigma_vsl1"},
};
constexpr FormulaLine kCreepNeg[] = {
    {" Avc = As + Ac/n = %.3f mm²", 'C', "Av_SUM"},
    {" dv = Ysu - Tu + Th + Tc/2 = %.3f mm", 'C', "dv"},
    {" dvc = dv × As / ( Ac/n + As ) = %.3f mm", 'C', "dvc"},
    {" dvs = dv - dvc = %.3f mm", 'C', "dvs"},
    {" n1 = n ×( 1 + Φ1/2 ) = %.3f", 'S', "n1"},
    {" Av1 = As + Ac / n1 = %.3f mm²", 'S', "Av1"},
    {" dc1 = dv × As / ( Ac/n1 + As ) = %.3f mm", 'S', "Dc1"},
    {" ds1 = dv - dc1 = %.3f mm", 'S', "Ds1"},
    {" Icv = Is + Ic/n + As × dvs² + Ac/n ×dvc² = %.3f mm⁴", 'S', "Icv"},
    {" Nc = Msc × dvc × Ac / ( n × Icv ) = %.3f N", 'S', "Nc"},
    // A deck in tension under the sustained load (Nc < 0) does not creep.
    {" PΦ = max( Nc, 0 ) × 2 ×Φ1 / ( 2 + Φ1 ) = %.3f N", 'S', "PCreep"},
    {" MΦ = PΦ × dc1 = %.3f N.mm", 'S', "MCreep"},
    // Bars and steel take no primary creep force, only the continuous
    // girder's secondary moment.
    {" fvru1 = (k - 1) × MΦ × Yvru / Irv = %.3f MPa", 'S', "Sigma_cu1"},
    {" fvrl1 = (k - 1) × MΦ × Yvrl / Irv = %.3f MPa", 'S', "Sigma_cl1"},
    {" fvsu1 = (k - 1) × MΦ × Yvsu / Irv = %.3f MPa", 'S', "Sigma_vsu1"},
    {" fvsl1 = (k - 1) × MΦ × Yvsl / Irv = %.3f MPa", 'S', "Sigma_vsl1"},
};
constexpr const char* kHeadShrink = "  (%d) 건조수축";
constexpr FormulaLine kShrinkPos[] = {
    {" n2  = n ×( 1 + Φ2 / 2 )        = %.0f ", 'S', "n2"},
    {"\tAv2 = As + Ac / n2               = %.3f mm²", 'S', "Av2"},
    {" dc2 = dv × As / ( Ac/n2 + As )  = %.3f mm", 'S', "Dc2"},
    {" ds2 = dv - dc2                   = %.3f mm", 'S', "Ds2"},
    {" Yv2cu = dc2 + Tc/2               = %.3f mm", 'S', "Yv2cu"},
    {" Yv2cl = Yv2cu - Tc               = %.3f mm", 'S', "Yv2cl"},
    {" Yv2su = Yv2cu - H2 + Tu          = %.3f mm", 'S', "Yv2su"},
    {" Yv2sl = Yv2su - ( H + Tu + Tl )  = %.3f mm", 'S', "Yv2sl"},
    {" Iv2 = Is + Ic / n2 + As × ds2² + Ac / n2 × dc2² = %.3f mm⁴", 'S', "Iv2"},
    {" P2 = Es ×εs × Ac / n2        = %.3f N", 'S', "PShrink"},
    {" Mv2 = P2 × dc2                 = %.3f N.mm", 'S', "MShrink"},
    {" Ec2 = Es / n2                   = %.3f MPa", 'S', "Ec2"},
    {" fvcu2 = 1  / n2 ×( P2 / Av2 + k × Mv2 × Yv2cu / Iv2) - Ec2×εs = %.3f MPa", 'S', "Sigma_cu2"},
    {" fvcl2 = 1  / n2 ×( P2 / Av2 + k × Mv2 × Yv2cl / Iv2) - Ec2×εs = %.3f MPa", 'S', "Sigma_cl2"},
    {" fvsu2 = P2 / Av2 + k × Mv2 × Yv2su / Iv2 = %.3f MPa", 'S', "Sigma_vsu2"},
    {" fvsl2 = P2 / Av2 + k × Mv2 × Yv2sl / Iv2 = %.3f MPa", 'S', "Sigma_vsl2"},
};
constexpr FormulaLine kShrinkNeg[] = {
    {" n2  = n ×( 1 + Φ2 / 2 )                = %.3f ", 'S', "n2"},
    {"\tAv2 = As + Ac / n2                       = %.3f mm²", 'S', "Av2"},
    {" dc2 = dv ×As / ( Ac/n2 + As )           = %.3f mm", 'S', "Dc2"},
    {" ds2 = dv - dc2                           = %.3f mm", 'S', "Ds2"},
    {" P2 = Es ×εs ×Ac / n2                  = %.3f N", 'S', "PShrink"},
    {" Mv2 = P2 × dc2                          = %.3f N.mm", 'S', "MShrink"},
    // The cracked deck and its bars do not shrink: bars and steel take
    // only the continuous girder's secondary moment of its shrinking spans.
    {" fvru2 = (k - 1) ×Mv2 × Yvru / Irv = %.3f MPa", 'S', "Sigma_cu2"},
    {" fvrl2 = (k - 1) ×Mv2 × Yvrl / Irv = %.3f MPa", 'S', "Sigma_cl2"},
    {" fvsu2 = (k - 1) ×Mv2 × Yvsu / Irv = %.3f MPa", 'S', "Sigma_vsu2"},
    {" fvsl2 = (k - 1) ×Mv2 × Yvsl / Irv = %.3f MPa", 'S', "Sigma_vsl2"},
};
constexpr const char* kHeadTemp = "  (%d) 온 도 차";
constexpr FormulaLine kTempPos[] = {
    {" εt = α×ΔT = %.6f ", 'S', "Et"},
    {" P1 = Es ×εt × Ac / n = %.3f N", 'S', "P1"},
    {" Mt = P1 × dvc = %.3f N.mm", 'T', "P1"},
    {" Ect = Es / n ×εt = %.3f MPa", 'S', "Ect"},
    {" ±f cut = 1 / n ×(P1 / Av + k ×Mt × Yvcu / Iv )  - Ect = %.3f MPa", 'S', "Sigma_cut"},
    {" ±f clt = 1 / n ×(P1 / Av + k ×Mt × Yvcl / Iv )  - Ect = %.3f MPa", 'S', "Sigma_clt"},
    {" ±f sut = P1 / Av + k ×Mt × Yvsu / Iv = %.3f MPa", 'S', "Sigma_sut"},
    {" ±f slt = P1 / Av + k ×Mt × Yvsl / Iv = %.3f MPa", 'S', "Sigma_slt"},
};
constexpr FormulaLine kTempNeg[] = {
    {" εt = α×ΔT = %.6f ", 'S', "Et"},
    // The uncracked composite spans' deck force and moment: the continuous
    // girder's secondary part (k - 1) × Mt of it reaches the section.
    {" P1 = Es ×εt × Ac / n = %.3f N", 'S', "P1"},
    {" Mt = P1 × dvc = %.3f N.mm", 'V', "P1"},
    // The cracked deck takes no tension: the bars, which take the slab's
    // strain, are what the girder restrains here.
    {" Prt = Es ×εt ×Ar = %.3f N", 'P', "Ert"},
    {" Mrt = Prt × dr = %.3f N.mm", 'R', "Ert"},
    {" Ert = Es ×εt = %.3f MPa", 'S', "Ert"},
    {" ±f rut = Prt / Av + (Mrt + (k - 1) × Mt) × Yvru / Irv - Ert = %.3f MPa", 'S', "Sigma_cut"},
    {" ±f rlt = Prt / Av + (Mrt + (k - 1) × Mt) × Yvrl / Irv - Ert = %.3f MPa", 'S', "Sigma_clt"},
    {" ±f sut = Prt / Av + (Mrt + (k - 1) × Mt) × Yvsu / Irv = %.3f MPa", 'S', "Sigma_sut"},
    {" ±f slt = Prt / Av + (Mrt + (k - 1) × Mt) × Yvsl / Irv = %.3f MPa", 'S', "Sigma_slt"},
};
// ---- shear and torsion ----
constexpr const char* kHeadShear = "  (%d) 전단 및 비틀림    복부 사용강재 : %s%s";
constexpr const char* kNoWindShear = "- 풍하중 비재하시의 전단응력";
constexpr FormulaLine kShearLines[] = {
    {" Mt  = Mst + Msct + Mvt                                                 = %.3f N.mm", 'S', "Mt"},
    {" Wn  = h·Il / (Iu+Il) × Bu / 2                                         = %.3f mm²", 'S', "Wn"},
    {" lw  = (H²× (Tu·Bu³·Tb·Bl³))/(12 × (Tu·Bu³+Tb·Bl³))         = %.3f mm^6", 'S', "lw"},
    // The section's own a, over its panel between the cross members, as
    // Mwa and Twa took it (a wind block reads its run's "Alpha_w..."); the
    // coefficient map's "WarpingAlpha" is formed at the typed spacing.
    {"  a  = L·√((G·K)/(Es·Iw))                                           = %.3f", 'S', "Alpha"},
    {" Mwa = (Mt / L) / (a / L)²× (2·sinh(a/2) / sinh(a)-1)                = %.3f N.mm²", 'S', "Mwa"},
    {" Twa = -(Mt / L) / (a/L) × (1-cosh(a)) / sinh(a)))                     = %.3f N.mm", 'S', "Twa"},
    {" Swa = h·Il / (Iu+Il) × Tu × Bu² / 8                                  = %.3f mm⁴", 'S', "Swa"},
    {"  υ = 전단력에 의한 복부 전단응력       : (Ss + Ssc + Sv) / As(Web)    = %.3f MPa", 'S', "Nu"},
    {" υt = 순수비틀림에 의한 복부 전단응력   : Mt·Tw / K                   = %.3f MPa", 'S', "Nut_Web"},
    {" υt = 순수비틀림에 의한 플랜지 전단응력 : Mt·Tu / K                   = %.3f MPa", 'S', "Nut_FL"},
    {" υw = 뒴비틀림에 의한 플랜지 전단응력   : Twa·Sw / (Iw·Tu)           = %.3f MPa", 'S', "Nuw"},
    // The lower flange's own: its tip, first moment and shear stresses.
    {" Wn,l = h·Iu / (Iu+Il) × Bl / 2                                        = %.3f mm²", 'S', "Wn_Dn"},
    {" Swa,l = h·Iu / (Iu+Il) × Tl × Bl² / 8                                 = %.3f mm⁴", 'S', "Swa_Dn"},
    {" υt,l = 순수비틀림에 의한 하부플랜지 전단응력 : Mt·Tl / K            = %.3f MPa", 'S', "Nut_FL_Dn"},
    {" υw,l = 뒴비틀림에 의한 하부플랜지 전단응력   : Twa·Sw,l / (Iw·Tl)   = %.3f MPa", 'S', "Nuw_Dn"},
};
constexpr FormulaLine kShearFw[] = {
    {"  fw = 뒴비틀림에 의한 수직응력          : Mwa·Wn / Iw                 = %.3f MPa", 'S', "Fw"},
    {"  fw,l = 하부플랜지 끝의 수직응력         : Mwa·Wn,l / Iw               = %.3f MPa", 'S', "Fw_Dn"},
};
constexpr const char* kWebOk = "     υweb    = υ + υt   = %4.1f   MPa  <  υa = %.3f Mpa  ------ O.K";
constexpr const char* kWebNg = "     υweb    = υ + υt   = %4.1f   MPa  >  υa = %.3f Mpa  ------ N.G";
// The flange carries no shear of the shear force: its υt of the pure
// torsion and υw of the warping torsion add (the value is Nut_FL + Nuw).
constexpr const char* kFlangeOk = "     υflange = υt + υw   = %4.1f   MPa  <  υa = %.3f Mpa  ------ O.K";
constexpr const char* kFlangeNg = "     υflange = υt + υw   = %4.1f   MPa  >  υa = %.3f Mpa  ------ N.G";
// A grade or thickness the allowable-stress table has no row for: the
// allowable is missing, the check cannot pass, and the line names the plate.
constexpr const char* kNoAllowNote = "(허용응력 없음 : %s%s, t = %.1f mm)";
constexpr const char* kWebNoAllow = "     υweb    = υ + υt   = %s   MPa  :  υa = -  %s  ------ N.G";
constexpr const char* kFlangeNoAllow = "     υflange = υt + υw   = %s   MPa  :  υa = -  %s  ------ N.G";
constexpr const char* kLowerFlangeOk = "     υflange,l = υt + υw = %4.1f   MPa  <  υa = %.3f Mpa  ------ O.K";
constexpr const char* kLowerFlangeNg = "     υflange,l = υt + υw = %4.1f   MPa  >  υa = %.3f Mpa  ------ N.G";
constexpr const char* kLowerFlangeNoAllow = "     υflange,l = υt + υw = %s   MPa  :  υa = -  %s  ------ N.G";
// Beside a shear check whose stress the calculation could not give (a
// section property it divides by is missing).
constexpr const char* kShearNoValue = "  (계산값 없음)";
constexpr const char* kWindCheckNoAllow = "                            υ,υt,υw  : υa = -  %s  ------ N.G";
constexpr const char* kWindShear = "- 풍하중 재하시의 전단응력";
constexpr const char* kWithoutLive = "  · 활하중 비재하시";
constexpr const char* kWindMtNoLive = " Mt  = Mst + Msct + Mwt                                                 = %.3f N.mm";
constexpr const char* kWindMwa = " Mwa\t= (Mt / L) / (a / L)²× (2·sinh(a/2) / sinh(a)-1)             = %.3f N.mm²";
constexpr const char* kWindTwaNoLive = " Twa = -(Mt / L) / ( a / L) × (1-cosh(a)) / sinh(a)))                  = %.3f N.mm";
constexpr const char* kWindCheckOk = "                            υ,υt,υw  < υa = %.3f MPa  ------ O.K";
constexpr const char* kWindCheckNg = "                            υ,υt,υw  > υa = %.3f MPa  ------ N.G";
// Beside a wind check whose flange steel has an allowable of its own.
constexpr const char* kWindFlangeAllow = "  (플랜지 υa = %.3f MPa)";
constexpr const char* kWindLowerFlangeAllow = "  (하부플랜지 υa = %.3f MPa)";
constexpr const char* kWithLive = "  · 활하중 재하시";
constexpr const char* kWindMtLive = " Mt  = Mst + Msct + Mwt/2 + Mvt                                         = %.3f N.mm";
constexpr const char* kWindTwaLive = " Twa = -(Mt / L) / (a/L) × (1-cosh(a)) / sinh(a)))                     = %.3f N.mm";
// ---- allowables ----
constexpr const char* kHeadCombine = "  (%d) 조합응력의 검토";
constexpr const char* kTensionPos = " # 인장 (하부)플랜지의 허용응력 (%s%s 사용)";
constexpr const char* kTensionNeg = " # 인장 (상부)플랜지의 허용응력 (%s%s 사용)";
constexpr const char* kFtaLine = "   fta = %.3f MPa";
constexpr const char* kCompPos = " # 압축 (상부)플랜지의 허용응력 (%s%s 사용)";
constexpr const char* kCompNeg = " # 압축 (하부)플랜지의 허용응력 (%s%s 사용)";
// The unreduced value is the grade's own (140 MPa for SS400 up to 40 mm).
constexpr const char* kRule1 = "     b / %.1f ≤ tu                   이면, fca = %.0f MPa";
constexpr const char* kRule2 = "     b / %.1f ≤ tu < b / %.1f        이면, fca = %.0f(t/b)²MPa";
constexpr const char* kUsedTu = "    사용 Tu = %.3f mm";
constexpr const char* kUsedTl = "    사용 Tl = %.3f mm";
constexpr const char* kSlabPrevents = "    콘크리트 슬래브에 의해 판의 국부좌굴이 충분히 방지된 경우이므로";
// Lateral buckling of the lower flange between its bracing points.
constexpr const char* kLateralFca = "    ∴ fca = %.3f MPa  ( ☞ 도.설.기 표3.3.4(b) )";
constexpr const char* kLateralNoAllow = "    ∴ fca = N.G  ( %s )  ( ☞ 도.설.기 표3.3.4(b) )";
constexpr const char* kFcaLine = "    따라서,  fca = %.3f MPa";
constexpr const char* kSteelStageFca = "    합성전 (하중조합 1, 슬래브 경화 전) : 국부좌굴·횡좌굴  fca = %.3f MPa  ( ☞ 도.설.기 표3.3.2 )";
constexpr const char* kSteelStageNoAllow = "    합성전 (하중조합 1, 슬래브 경화 전) : 국부좌굴·횡좌굴  fca = -  %s  ( ☞ 도.설.기 표3.3.2 )";
constexpr const char* kFtaNoAllow = "   fta = -  %s";
constexpr const char* kFcaNoAllow = "    따라서,  fca = -  %s";
constexpr const char* kConcTitle = " # 철근 콘크리트의 허용응력";
constexpr const char* kConcFca = "   fca = 0.4  × f ck = %.3f MPa";
constexpr const char* kConcFta = "   fta = 0.07 × f ck = %.3f MPa";
constexpr const char* kConcFcaNoFck = "   fca = 0.4  × f ck = -  (입력 없음: 바닥판 콘크리트 fck)";
constexpr const char* kConcFtaNoFck = "   fta = 0.07 × f ck = -  (입력 없음: 바닥판 콘크리트 fck)";
constexpr const char* kRebarTitle = " # RE-BAR의 허용응력";
constexpr const char* kRebarFta = "   fta = %.3f MPa";
constexpr const char* kRebarFca = "   fca = %.3f MPa";
constexpr const char* kRebarFtaNoAllow = "   fta = -  (%s)";
constexpr const char* kRebarFcaNoAllow = "   fca = -  (%s)";
// ---- combination tables ----
constexpr const char* kWindHeadConc[] = {
    " ┏━━━━━━━━━┳━━━━━━━━━━━━━━━━━━━┳━━━━━━━━━━━━━━━━━━━━━━━━━━━┓",
    " ┃                  ┃             CONCRETE                 ┃                        STEEL                         ┃",
    " ┃                  ┣━━━━━━━━━━━━━┳━━━━━╋━━━━━━━━━━━━━┳━━━━━━━━━━━━━┫",
    " ┃    하중  조합    ┃     작용 응력 ( MPa )    ┃ 허용응력 ┃     작용 응력 ( MPa )    ┃     허용 응력 ( MPa )    ┃",
    " ┃                  ┣━━━━━━┳━━━━━━┫          ┣━━━━━━┳━━━━━━╋━━━━━━┳━━━━━━┫",
    " ┃                  ┃  상    연  ┃  하    연  ┃ ( MPa )  ┃  상    연  ┃  하    연  ┃  상    연  ┃ 하     연  ┃",
    " ┣━━━━━━━━━╋━━━━━━╋━━━━━━╋━━━━━╋━━━━━━╋━━━━━━╋━━━━━━╋━━━━━━┫",
};
constexpr const char* kWindHeadRebar[] = {
    " ┏━━━━━━━━━┳━━━━━━━━━━━━━━━━━━━┳━━━━━━━━━━━━━━━━━━━━━━━━━━━┓",
    " ┃                  ┃              RE-BAR                  ┃                        STEEL                         ┃",
    " ┃                  ┣━━━━━━━━━━━━━┳━━━━━╋━━━━━━━━━━━━━┳━━━━━━━━━━━━━┫",
    " ┃    하중  조합    ┃     작용 응력 ( MPa )    ┃ 허용응력 ┃     작용 응력 ( MPa )    ┃     허용 응력 ( MPa )    ┃",
    " ┃                  ┣━━━━━━┳━━━━━━┫          ┣━━━━━━┳━━━━━━╋━━━━━━┳━━━━━━┫",
    " ┃                  ┃  상    연  ┃  하    연  ┃   (MPa)  ┃  상    연  ┃  하    연  ┃  상    연  ┃ 하     연  ┃",
    " ┣━━━━━━━━━╋━━━━━━╋━━━━━━╋━━━━━╋━━━━━━╋━━━━━━╋━━━━━━╋━━━━━━┫",
};
constexpr const char* kWindBottom = " ┗━━━━━━━━━┻━━━━━━┻━━━━━━┻━━━━━┻━━━━━━┻━━━━━━┻━━━━━━┻━━━━━━┛";
constexpr const char* kPlainHeadConc[] = {
    " ┏━━━━━━┳━━━━━━━━━━━━━━━━━━━┳━━━━━━━━━━━━━━━━━━━━━━━━━━━┓",
    " ┃            ┃             CONCRETE                 ┃                        STEEL                         ┃",
    " ┃            ┣━━━━━━━━━━━━━┳━━━━━╋━━━━━━━━━━━━━┳━━━━━━━━━━━━━┫",
    " ┃ 하중  조합 ┃     작용 응력 ( MPa )    ┃ 허용응력 ┃     작용 응력 ( MPa )    ┃     허용 응력 ( MPa )    ┃",
    " ┃            ┣━━━━━━┳━━━━━━┫          ┣━━━━━━┳━━━━━━╋━━━━━━┳━━━━━━┫",
    " ┃            ┃  상    연  ┃  하    연  ┃   (MPa)  ┃  상    연  ┃  하    연  ┃  상    연  ┃ 하     연  ┃",
    " ┣━━━━━━╋━━━━━━╋━━━━━━╋━━━━━╋━━━━━━╋━━━━━━╋━━━━━━╋━━━━━━┫",
};
constexpr const char* kPlainHeadRebar[] = {
    " ┏━━━━━━┳━━━━━━━━━━━━━━━━━━━┳━━━━━━━━━━━━━━━━━━━━━━━━━━━┓",
    " ┃            ┃              RE-BAR                  ┃                        STEEL                         ┃",
    " ┃            ┣━━━━━━━━━━━━━┳━━━━━╋━━━━━━━━━━━━━┳━━━━━━━━━━━━━┫",
    " ┃ 하중  조합 ┃     작용 응력 ( MPa )    ┃ 허용응력 ┃     작용 응력 ( MPa )    ┃     허용 응력 ( MPa )    ┃",
    " ┃            ┣━━━━━━┳━━━━━━┫          ┣━━━━━━┳━━━━━━╋━━━━━━┳━━━━━━┫",
    " ┃            ┃  상    연  ┃  하    연  ┃   (MPa)  ┃  상    연  ┃  하    연  ┃  상    연  ┃ 하     연  ┃",
    " ┣━━━━━━╋━━━━━━╋━━━━━━╋━━━━━╋━━━━━━╋━━━━━━╋━━━━━━╋━━━━━━┫",
};
constexpr const char* kPlainBottom = " ┗━━━━━━┻━━━━━━┻━━━━━━┻━━━━━┻━━━━━━┻━━━━━━┻━━━━━━┻━━━━━━┛";
constexpr const char* kSignNote = "    주) 압축응력을 정(+), 인장응력을 부(-)로 하였음.";
// ---- combined check ----
constexpr const char* kHeadCombined = "  (%d) 합성응력의 검토";
constexpr const char* kUpperEdge = "     ( 상  연 )";
constexpr const char* kLowerEdge = "     ( 하  연 )";
constexpr const char* kFormulaHybrid = "\t    (f  / R×fa)² + (υ / υa)²";
constexpr const char* kFormulaPlain = "\t    (f  / fa)² + (υ / υa)²";
constexpr const char* kCombinedOk = "         =  (%.3f/%.3f)² + (%.3f/%.3f)² = %.4f < 1.2 ---- O.K";
constexpr const char* kCombinedNg = "         =  (%.3f/%.3f)² + (%.3f/%.3f)² = %.4f ≥1.2 ---- N.G";
// An allowable stress of the edge or of the web is missing: no ratio.
constexpr const char* kCombinedNoAllow = "         =  (%.3f/%s)² + (%.3f/%s)² = -  ---- N.G (허용응력 없음 : %s)";
// ---- yield check ----
constexpr const char* kHeadYield = "  (%d) 항복에 대한 안전도 검사";
constexpr const char* kYieldWindText[] = {
    "   - 풍하중 비재하시",
    "     Σf = 1.3 × (합성전 고정하중 응력 + 합성후 고정하중) + 2.15 × 활하중에 의한 응력(충격포함)",
    "           + (크리프응력 변화량) + (건조수축응력변화량) + (온도차응력변화량) 의 조합 중에서",
    "           가장 불리한 하중 조합에 대하여 검토",
    "   - 풍하중 재하시",
    "    * 활하중 비재하시",
    "     Σf = 1.3 × (합성전 고정하중 응력 + 합성후 고정하중) + 1.3 × 풍하중에 의한 응력",
    "           + (크리프응력 변화량) + (건조수축응력변화량) + (온도차응력변화량) 의 조합 중에서",
    "           가장 불리한 하중 조합에 대하여 검토",
    "    * 활하중 재하시",
    "     Σf = 1.3 × (합성전 고정하중 응력 + 합성후 고정하중) + 2.15 × 활하중에 의한 응력",
    "           + 1.3 ×1/2 활하중 비재하시의 풍하중 응력 + 크리프 응력 + 건조수축 응력 + 온도차 응력",
    "           의 조합 중에서 가장 불리한 하중 조합에 대하여 검토",
};
constexpr const char* kYieldPlainText[] = {
    "     위에 열거한 하중조합중에서 가장 불리한 조합에 대해 검사",
    "     Σf = 1.3 ×(합성전 고정하중 응력 + 합성후 고정하중) + 2.15 ×(활하중에 의한 응력(충격포함))",
    "           + (크리프 응력 변화량) + (건조수축 응력 변화량) + (온도차 응력 변화량)의 조합 중에서",
    "           가장 불리한 하중 조합에 대하여 검토",
};
constexpr const char* kPlaceDeckPos = "   ① 바닥판 콘크리트";
constexpr const char* kPlaceDeckNeg = "   ① 상부바닥판 REBAR";
constexpr const char* kPlaceUpper = "   ② 강재 주형 상판";
constexpr const char* kPlaceLower = "   ③ 강재 주형 하판";
constexpr const char* kValPostDead = "     합성후 고정하중 응력 = %.3f MPa";
constexpr const char* kValPostLive = "     합성후 활하중 응력 = %.3f MPa";
constexpr const char* kValPreDead = "     합성전 고정하중 응력 = %.3f MPa";
constexpr const char* kWindLoaded = "   - 풍하중 재하시";
constexpr const char* kYieldFormula[4][5] = {
    {"     Σf = 1.3 × %.3f + 2.15 × %.3f + (%.3f) + (%.3f) + (%.3f)", "     Σf = 1.3 × %.3f + 2.15 × %.3f + (%.3f) + (%.3f) - (%.3f)", "     Σf = 1.3 × (%.3f + %.3f) + 2.15 × %.3f + (%.3f) + (%.3f) + (%.3f)", "     Σf = 1.3 × (%.3f + %.3f) + 2.15 × %.3f + (%.3f) + (%.3f) - (%.3f)", "     Σf = 1.3 × (%.3f + %.3f) + 2.15 × %.3f + (%.3f) + (%.3f) - (%.3f)"},
    {"     Σf = 1.3 × %.3f + 2.15 × %.3f + (%.3f)", "     Σf = 1.3 × %.3f + 2.15 × %.3f - (%.3f)", "     Σf = 1.3 × (%.3f + %.3f) + 2.15 × %.3f + (%.3f)", "     Σf = 1.3 ×(%.3f + %.3f) + 2.15 ×%.3f - (%.3f)", "     Σf = 1.3 × (%.3f + %.3f) + 2.15 × %.3f - (%.3f)"},
    {"     Σf = 1.3 × %.3f + 1.3 × %.3f + (%.3f) + (%.3f) + (%.3f)", "     Σf = 1.3 × %.3f + 1.3 × %.3f + (%.3f) + (%.3f) - (%.3f)", "     Σf = 1.3 × (%.3f + %.3f) + 1.3 × %.3f + (%.3f) + (%.3f) + (%.3f)", "     Σf = 1.3 × (%.3f + %.3f) + 1.3 × %.3f + (%.3f) + (%.3f) - (%.3f)", "     Σf = 1.3 × (%.3f + %.3f) + 1.3 × %.3f + (%.3f) + (%.3f) - (%.3f)"},
    {"     Σf = 1.3 × %.3f + 2.15 × %.3f + 1.3 × %.3f/2 + (%.3f) + (%.3f) + (%.3f)", "     Σf = 1.3 × %.3f + 2.15 × %.3f + 1.3 × %.3f/2 + (%.3f) + (%.3f) - (%.3f)", "     Σf = 1.3 × (%.3f + %.3f) + 2.15 × %.3f + 1.3 × %.3f/2 + (%.3f) + (%.3f) + (%.3f)", "     Σf = 1.3 × (%.3f + %.3f) + 2.15 × %.3f + 1.3 × %.3f/2 + (%.3f) + (%.3f) - (%.3f)", "     Σf = 1.3 × (%.3f + %.3f) + 2.15 × %.3f + 1.3 × %.3f/2 + (%.3f) + (%.3f) - (%.3f)"},
};
constexpr const char* kYieldVerdict[4][2] = {
    {"%s = %.2f MPa  -------- O.K (크리프,건조수축 포함시)", "%s = %.2f MPa  -------- N.G (크리프,건조수축 포함시)"},
    {"%s = %.2f MPa  -------- O.K (크리프,건조수축 제외시)", "%s = %.2f MPa  -------- N.G (크리프,건조수축 제외시)"},
    {"%s = %.2f MPa  -------- O.K (활하중 비재하시)", "%s = %.2f MPa  -------- N.G (활하중 비재하시)"},
    {"%s = %.2f MPa  -------- O.K (활하중 재하시)", "%s = %.2f MPa  -------- N.G (활하중 재하시)"},
};
constexpr const char* kYieldSum = "         = %.3f MPa ";
// A section property the stress after composite action needs is missing:
// the place's checks cannot pass.
constexpr const char* kYieldMissing = "     합성후 고정하중 응력 : %s 없음    .... N.G";
// The limit of a place has no value: its design strength is not given.
constexpr const char* kYieldNoLimit = "     입력 없음 : %s    .... N.G";
constexpr const char* kNoLimitConc = "바닥판 콘크리트 fck";
constexpr const char* kNoLimitRebar = "철근 항복강도 fy";
constexpr const char* kNoLimitSteelUp = "상판 강종 (항복점 fy)";
constexpr const char* kNoLimitSteelDn = "하판 강종 (항복점 fy)";
constexpr const char* kNoLimitHybridR = "하이브리드 계수 R";
constexpr const char* kYieldVerdictNoLimit = "%s = -  MPa  -------- N.G %s";
constexpr const char* kYieldCaseLabel[4] = {"(크리프,건조수축 포함시)", "(크리프,건조수축 제외시)", "(활하중 비재하시)",
                                            "(활하중 재하시)"};
constexpr const char* kCmpNoLimit = "  :  ";
constexpr const char* kCmpDeckLess = "  <  (3/5)";
constexpr const char* kCmpDeckNotLess = "  ≥ (3/5)";
constexpr const char* kCmpDeckFck = "f ck";
constexpr const char* kCmpFyLess = "  <  f y";
constexpr const char* kCmpFyNotLess = "  ≥ f y";
constexpr const char* kCmpFyR = " × R";
}  // namespace section_check_text
