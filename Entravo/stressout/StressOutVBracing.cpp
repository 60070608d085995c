// The text check of an intermediate V-shaped vertical bracing: the wind and
// earthquake loads on one bracing, the member forces, the check of the
// chords and diagonals and of their gusset connections, each line from the
// results of the bracing design.  Each verdict compares its two values as
// the block prints them and a value at its limit passes (도로교설계기준:
// f ≤ fa, ℓ/γ ≤ 150, bolts used ≥ bolts required), "≤" standing between
// two values that print the same.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "Entravo/stressout/ShownCheck.h"
#include "Entravo/stressout/StressOutDesigns.h"
#include "VelmoCalc/design/BracingMemberCheck.h"
#include "VelmoCalc/design/DesignCrossBeam.h"
#include "VelmoCalc/design/DesignRecords.h"
#include "VelmoCalc/design/DesignVBracing.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <cmath>
#include <type_traits>

namespace stressout_vbracing
{
// The line formats of the block, in the order they first appear.
const char* const kLines[] = {
    /*   0 */ "",
    /*   1 */ "    < 중간 수직브레이싱(V형) - 거더 : %d    STA : %.0f >",
    /*   2 */ "    ·h = %.1f mm    ·a = %.1f mm    ·θ = %.3f°",
    /*   3 */ "     ·사 용 강 재",
    /*   4 */ "       ┌──────┬──────────┬─────┬─────┬─────┬─────┬─────┐",
    /*   5 */ "       │   부   재  │    강 재 규 격     │ A (mm²) │ γx (mm) │ γy (mm) │  γmin   │ ℓ (mm)  │",
    /*   6 */ "       ├──────┼──────────┼─────┼─────┼─────┼─────┼─────┤",
    /*   7 */ "       │   상현재   │ %-18s │ %8.1f │ %8.1f │ %8.1f │ %8.1f │ %8.1f │",
    /*   8 */ "       ├──────┼──────────┼─────┼─────┼─────┼─────┼─────┤",
    /*   9 */ "       │   사  재   │ %-18s │ %8.1f │ %8.1f │ %8.1f │ %8.1f │ %8.1f │",
    /*  10 */ "       ├──────┼──────────┼─────┼─────┼─────┼─────┼─────┤",
    /*  11 */ "       │   하현재   │ %-18s │ %8.1f │ %8.1f │ %8.1f │ %8.1f │ %8.1f │",
    /*  12 */ "       └──────┴──────────┴─────┴─────┴─────┴─────┴─────┘",
    /*  13 */ "    가) 하 중 산 정",
    /*  14 */ "        풍하중에 대하여는 2조의 중간 수직브레이싱이 받는 것으로 하며,",
    /*  15 */ "        지진하중에 대하여는 주형간격수에 해당하는 수직브레이싱이 균등하게 부담하는 것으로 한다.",
    /*  16 */ "      1) 풍 하 중",
    /*  17 */ "       - 풍하중 강도",
    /*  18 */ "            ┌──────────┬──────────────┐",
    /*  19 */ "            │     단 면 형 상    │        풍 하 중 (kN/m)     │",
    /*  20 */ "            ├──────────┼──────────────┤",
    /*  21 */ "            │   1 ≤ B/D < 8     │ [ 4.0 - 0.2(B/D) ] D ≥ 6  │",
    /*  22 */ "            ├──────────┼──────────────┤",
    /*  23 */ "            │      8 ≤ B/D      │         2.4 D ≥ 6         │",
    /*  24 */ "            └──────────┴──────────────┘",
    /*  25 */ "       - 풍하중 강도 계산",
    /*  26 */ "         교량 폭원 (B) = %.3f m",
    /*  27 */ "         교량 높이 (D) = %.3f m",
    /*  28 */ "           B / D = %.3f / %.3f = %.3f m",
    /*  29 */ "            1 ≤ B / D < 8  이므로  Ww = [ 4.0 - 0.2 ( B / D ) ] D = %.3f kN/m",
    /*  30 */ "              8 ≤ B / D   이므로  Ww = 2.4 ·D = %.3f kN/m",
    /*  31 */ "              재검토 요망",
    /*  32 */ "              Ww ≥ 6.0 kN/m    이므로 ∴ Ww = %.3f kN/m",
    /*  33 */ "              Ww < 6.0 kN/m    이므로 ∴ Ww = %.3f kN/m",
    /*  34 */ "       - 풍하중에 의한 브레이싱 1조의 작용력",
    /*  35 */ "         브레이싱 간격 λ = %.3f m",
    /*  36 */ "         거더수         n = %d",
    /*  37 */ "         풍하중 계산시 허용응력 할증계수 : %.1f",
    /*  38 */ "         Hw = Ww·λ / 1.2 = %.3f × %.3f / %.1f = %.3f kN",
    /*  39 */ "         Hw = 1/2·Ww·λ / 1.2 = 1/2 × %.3f × %.3f / %.1f = %.3f kN",
    /*  40 */ "      2) 지진 하중",
    /*  41 */ "       - 단위길이당 고정하중",
    /*  42 */ "         Wd = 반력의 총합계 / 교량연장 = %.3f kN / %.3f m = %.3f kN/m",
    /*  43 */ "       - 지진 가속도 계수(A)",
    /*  44 */ "         내진등급 : Ⅰ등급  ⇒  위험도 계수 : %.3f",
    /*  45 */ "         내진등급 : Ⅱ등급  ⇒  위험도 계수 : %.3f",
    /*  46 */ "         내진구역 : Ⅰ구역  ⇒  지진구역계수 : %.3f",
    /*  47 */ "         내진구역 : Ⅱ구역  ⇒  지진구역계수 : %.3f",
    /*  48 */ "         A = %.3f × %.3f = %.3f",
    /*  49 */ "       - 단위길이당 지진하중",
    /*  50 */ "         We = A × Wd = %.3f kN/m",
    /*  51 */ "       - 지진하중에 의한 브레이싱 1조의 작용력",
    /*  52 */ "         지진시의 허용응력 할증계수 : %.1f",
    /*  53 */ "         He = 1/ (n-1)·We·λ = %.3f kN",
    /*  54 */ "         Hw  >  He 이므로   H = %.3f kN 적용",
    /*  55 */ "         Hw  <  He 이므로   H = %.3f kN 적용",
    /*  56 */ "    나) 부재력 계산",
    /*  57 */ "      N1 = 3/4H    N2 = 1/4 H·secΘ    N3 = 1/2 H    secΘ = %.3f",
    /*  58 */ "      1) 상현재(AB)",
    /*  59 */ "         N1 = -3/4H = %.3f kN (압축)",
    /*  60 */ "      2) 사재(AD,BD)",
    /*  61 */ "         N2 = ± 1/4 H·secΘ = ± %.3f kN (AD:인장, BD:압축)",
    /*  62 */ "      3) 하현재(CD)",
    /*  63 */ "         N3 = - 1/2 H = %.3f kN (압축)",
    /*  64 */ "    다) 부재력 계산",
    /*  65 */ "     1) 상 현 재    ( %s )",
    /*  66 */ "        단면적                :     Ag = %.1f mm²",
    /*  67 */ "        단면2차 반경의 최소값 :  γmin = %.1f mm",
    /*  68 */ "        단면2차 반경          :    γx = %.1f mm",
    /*  69 */ "          ① 세장비 검토",
    /*  70 */ "            ℓ/γmin = %.1f / %.1f = %.3f  < 150      .... O.K  ( ☞ 도.설.기 3.4.1.4 )",
    /*  71 */ "            ℓ/γmin = %.1f / %.1f = %.3f  > 150      .... N.G  ( ☞ 도.설.기 3.4.1.4 )",
    /*  72 */ "          ② 허용응력     ( ☞ 도.설.기 3.3.2.1 )",
    /*  73 */ "           - 허용 축방향 압축응력",
    /*  74 */ "            ℓ/γx = %.1f / %.1f = %.3f",
    /*  75 */ "             fca = %.3f MPa",
    /*  76 */ "            GUSSET PLATE에 연결되어 있는 경우에는 허용압축응력에 저감률을 곱하여 검토한다.",
    /*  77 */ "             fca＇=  fca × ( 0.5 + ( ℓ/γy ) / 1000 )",
    /*  78 */ "                  = %.3f MPa",
    /*  79 */ "          ③ 응력검토",
    /*  80 */ "              축방향압축응력",
    /*  81 */ "              fc = N1 / Ag = %.3f / %.1f = %.3f MPa  <  fca'    .... O.K",
    /*  82 */ "              fc = N1 / Ag = %.3f / %.1f = %.3f MPa  >  fca'    .... N.G",
    /*  83 */ "          ④ Gusset Plate와의 연결부 검토",
    /*  84 */ "             Fillet 용접부의 허용응력 : υa = %.3f MPa",
    /*  85 */ "             Fillet 용접각장          : ΣL = %.1f × 2EA = %.3f mm",
    /*  86 */ "             Fillet 용접목두께        :  a  = %.1f / √2 = %.3f mm",
    /*  87 */ "             작용응력이 모재 전강도에 75%%이하 이므로 모재강도의 75%%를 적용한다.",
    /*  88 */ "             N1' = 0.75 × %.1f × %.3f = %.3f kN",
    /*  89 */ "             작용응력이 모재 전강도에 75%%이상 이므로 작용하중을 적용한다.",
    /*  90 */ "             N1' = N1 = %.3f kN",
    /*  91 */ "             υ = N1'/ a·ΣL = %.3f MPa  <  υa    .... O.K",
    /*  92 */ "             υ = N1'/ a·ΣL = %.3f MPa  >  υa    .... N.G",
    /*  93 */ "     2) 사 재    ( %s )",
    /*  94 */ "        단면적                :    Ag = %.1f mm²",
    /*  95 */ "        단면2차 반경의 최소값 : γmin = %.1f mm",
    /*  96 */ "        단면2차 반경          :  γx  = %.1f mm",
    /*  97 */ "          ① 세장비 검토",
    /*  98 */ "             ℓ/γmin = %.1f / %.1f = %.3f  <  150    .... O.K  ( ☞ 도.설.기 3.4.1.4 )",
    /*  99 */ "             ℓ/γmin = %.1f / %.1f = %.3f  >  150    .... N.G  ( ☞ 도.설.기 3.4.1.4 )",
    /* 100 */ "          ② 허용응력    ( ☞ 도.설.기 3.3.2.1 )",
    /* 101 */ "             - 허용압축응력",
    /* 102 */ "            ℓ/γx = %.1f / %.1f = %.3f",
    /* 103 */ "            fca = %.1f MPa",
    /* 104 */ "            GUSSET PLATE에 연결되어 있는 경우에는 허용압축응력에 저감률을 곱하여 검토한다.",
    /* 105 */ "            fca＇=  fca × ( 0.5 + ( ℓ/γy ) / 1000 ) = %.1f MPa",
    /* 106 */ "            - 허용인장응력",
    /* 107 */ "            fta = %.1f MPa",
    /* 108 */ "          ③ 응력검토",
    /* 109 */ "            인장 L형강의 유효단면적     (도설 3.4.5)",
    /* 110 */ "            인장 T형강의 유효단면적     (도설 3.4.5)",
    /* 111 */ "            An = %.1f mm²",
    /* 112 */ "            ft = N2 / An = %.3f MPa  <  fta    .... O.K",
    /* 113 */ "            ft = N2 / An = %.3f MPa  >  fta    .... N.G",
    /* 114 */ "            fc = N2 / Ag = %.3f MPa  <  fca'    .... O.K",
    /* 115 */ "            fc = N2 / Ag = %.3f MPa  >  fca'    .... N.G",
    /* 116 */ "          ④ Gusset Plate와의 연결부 검토",
    /* 117 */ "             Fillet 용접부의 허용응력 : υa = %.1f MPa ( ☞ 도.설.기 3.3.2.3 )",
    /* 118 */ "             Fillet 용접각장          : ΣL = %.1f × 2EA = %.1f mm",
    /* 119 */ "             Fillet 용접목두께        :  a  = %.1f / √2 = %.1f mm",
    /* 120 */ "             fc = %.1f MPa  <  0.75fca' = %.1f MPa 이므로",
    /* 121 */ "             작용응력이 모재 전강도에 75%%이하 이므로 모재강도의 75%%를 적용한다.",
    /* 122 */ "             N2' = 0.75 × %.1f × %.1f = %.3f kN",
    /* 123 */ "             fc = %.1f MPa  >  0.75fca' = %.1f MPa 이므로",
    /* 124 */ "             작용응력이 모재 전강도에 75%%이상 이므로 작용하중을 적용한다.",
    /* 125 */ "             N2' = N2 = %.3f kN",
    /* 126 */ "             υ = N2'/ a·ΣL = %.1f MPa  <  υa    .... O.K",
    /* 127 */ "             υ = N2'/ a·ΣL = %.1f MPa  >  υa    .... N.G",
    /* 128 */ "     3) 하 현 재    ( %s )",
    /* 129 */ "        단면적                :    Ag = %.1f mm²",
    /* 130 */ "        단면2차 반경의 최소값 : γmin = %.1f mm",
    /* 131 */ "        단면2차 반경          :  γx  = %.1f mm",
    /* 132 */ "          ① 세장비 검토",
    /* 133 */ "          ② 허용응력    ( ☞ 도.설.기 3.3.2.1 )",
    /* 134 */ "             - 허용압축응력",
    /* 135 */ "            ℓ/γx = %.1f / %.1f = %.3f",
    /* 136 */ "            fca = %.1f MPa",
    /* 137 */ "            GUSSET PLATE에 연결되어 있는 경우에는 허용압축응력에 저감률을 곱하여 검토한다.",
    /* 138 */ "            fca＇=  fca × ( 0.5 + ( ℓ/γy ) / 1000 ) = %.1f MPa",
    /* 139 */ "          ③ 응력검토",
    /* 140 */ "                fc = N3 / An = %.1f / %.1f = %.3f MPa  <  fca'    .... O.K",
    /* 141 */ "                fc = N3 / An = %.1f / %.1f = %.3f MPa  >  fca'    .... N.G",
    /* 142 */ "          ④ Gusset Plate와의 연결부 검토",
    /* 143 */ "             Fillet 용접부의 허용응력 : υa = %.1f MPa    ( ☞ 도.설.기 3.3.2.3 )",
    /* 144 */ "             Fillet 용접각장          : ΣL = %.1f × 2EA = %.1f mm",
    /* 145 */ "             Fillet 용접목두께        :   a = %.1f / √2 = %.1f mm",
    /* 146 */ "             fc = %.1f MPa  <  0.75fca' = %.1f MPa 이므로",
    /* 147 */ "             fc = %.1f MPa  >  0.75fca' = %.1f MPa 이므로",
    /* 148 */ "             N3' = 0.75 × %.1f × %.1f = %.3f kN",
    /* 149 */ "             N3' = N3 = %.3f kN",
    /* 150 */ "             υ = N3'/ a·ΣL = %.1f MPa  <  υa    .... O.K",
    /* 151 */ "             υ = N3'/ a·ΣL = %.1f MPa  >  υa    .... N.G",
    /* 152 */ "    다) Gusset Plate의 검토",
    /* 153 */ "        작용하중과 모재강도의 75%%를 고려하여 설계한다.",
    /* 154 */ "      1) 상현재/사재 연결 (A,B)",
    /* 155 */ "       · 사용강재           : %.0f × %.0f × %.0f ( %s )",
    /* 156 */ "       · 강재의 허용응력    : fa = %.1f MPa",
    /* 157 */ "       · 작용하중",
    /* 158 */ "          Rh = N1' + N2'cosΘ = %.3f + %.3f × cosΘ = %.3f kN",
    /* 159 */ "          Rv = N2'sinΘ = %.3f × sinΘ = %.3f kN",
    /* 160 */ "          P = √( Rh2 + Rv2 ) = %.3f kN",
    /* 161 */ "       · 연결부 검토",
    /* 162 */ "          BOLT  %s  M%.0f  (1면마찰)   ρa = %.1f kN",
    /* 163 */ "          필요 BOLT수",
    /* 164 */ "          n = P / ρa = %.3f / %.1f = %.1f EA → %.0f 개사용    .... O.K",
    /* 165 */ "          n = P / ρa = %.3f / %.1f = %.1f EA → %.0f 개사용    .... N.G",
    /* 166 */ "     · Gusset Plate의 응력검토",
    /* 167 */ "          An = ( %.0f - %.0f × %.0f ) × %.0f = %.1f mm²",
    /* 168 */ "         f = P / An = %.3f / %.1f = %.1f MPa  <  fa    .... O.K",
    /* 169 */ "         f = P / An = %.3f / %.1f = %.1f MPa  >  fa    .... N.G",
    /* 170 */ "      2) 하현재 연결 (C,E)",
    /* 171 */ "          P = N3' = %.3f kN",
    /* 172 */ "       · 연결부 검토",
    /* 173 */ "          필요 BOLT수",
    /* 174 */ "       · Gusset Plate의 응력검토",
    /* 175 */ "      3) 사재/하현재 연결 (D)",
    /* 176 */ "          P = N3' = %.3f kN",
    /* 177 */ "       · 연결부 검토",
    /* 178 */ "          Fillet 용접부의 허용응력 : υa = %.3f MPa",
    /* 179 */ "          Fillet 용접각장          : ΣL = %.1f × 2EA = %.1f mm",
    /* 180 */ "          Fillet 용접목두께        :  a  = %.1f / √2 = %.3f mm",
    /* 181 */ "          υ = P/ a·ΣL = %.3f MPa  <  υa    .... O.K",
    /* 182 */ "          υ = P/ a·ΣL = %.3f MPa  >  υa    .... N.G",
    /* 183 */ "       · Gusset Plate의 응력검토",
    /* 184 */ "           Ag = %.0f × %.0f = %.1f mm²",
    /* 185 */ "           υ = P / Ag = %.3f MPa  <  υa    .... O.K",
    /* 186 */ "           υ = P / Ag = %.3f MPa  >  υa    .... N.G",
    /* 187 */ "              재검토 요망",
    /* 188 */ "            한쪽 연결 ㄱ형강이 아니므로 허용압축응력을 저감하지 않는다.   ( ☞ 도.설.기 3.3.2.1 )",
    /* 189 */ "             fca＇=  fca",
    /* 190 */ "            fca＇=  fca = %.1f MPa",
    /* 191 */ "            ℓ/γy = %.1f / %.1f = %.3f",
    /* 192 */ "            인장 ㄷ형강의 유효단면적     (도설 3.4.5)",
};
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kN = 1.0 / 1000.0;  // N to kN, mm to m

template <class... Args>
void Put(CStringArray& arr, int nLine, const Args&... args)
{
	CString s;
	s.Format(kLines[nLine], args...);
	arr.Add(s);
}

// The decimals the block prints its checked values and their limits with
// (the formats of kLines); a verdict compares the two as printed.
constexpr int kSlenderDecimals = 3;  // ℓ/γmin
constexpr int kSlenderLimitDecimals = 0;  // 150
constexpr double kSlenderLimit = 150.0;
constexpr int kBoltUsedDecimals = 0;
constexpr int kBoltNeedDecimals = 1;

// A value at most its limit, each printed with its decimals.
shown_check::ShownVerdict AtMost(double v, int nV, double a, int nA)
{
	return shown_check::PrintedWithinAllowable(v, nV, a, nA, shown_check::kAsciiSigns);
}

// A check line by its verdict: the O.K line nOk of the table, the N.G line
// after it, and where the two values print the same, the O.K line with the
// sign of the tie in place of its "<".
// A value the design worked out of a division by zero (a plate or a
// section of no size) is no number: the line shows "-" for it and says why,
// never "nan" or "inf"; such a check never passes.
template <class... Args>
void PutCheck(CStringArray& arr, int nOk, const shown_check::ShownVerdict& c, const Args&... args)
{
	CString sFormat = kLines[c.bOk ? nOk : nOk + 1];
	if (c.bOk)
		sFormat.Replace("<", c.szGlyph);
	CString s;
	s.Format(sFormat, args...);
	const auto noNumber = [](const auto& a) {
		if constexpr (std::is_floating_point_v<std::decay_t<decltype(a)>>)
			return !std::isfinite(a);
		else
			return false;
	};
	if ((noNumber(args) || ...))
	{
		for (const char* sz : {"-nan", "nan", "-inf", "inf"})
			s.Replace(sz, "-");
		s += "    (검토값 없음 : 0 으로 나눈 값)";
	}
	arr.Add(s);
}

void PutRange(CStringArray& arr, int nFirst, int nLast)
{
	for (int i = nFirst; i <= nLast; ++i)
		arr.Add(kLines[i]);
}

// A member row of the section table.
void PutMemberRow(CStringArray& arr, int nLine, const CBracingJewon& j)
{
	// The section as the catalogue names it, left in the column's width.
	const CString sSection =
	    CSteelMaterialData::GetSectionText(j.m_nType, j.m_dH, j.m_dB, j.m_dT1, j.m_dT2, " - ", " X ");
	Put(arr, nLine, (LPCTSTR)sSection, j.m_dArea, j.m_dRx, j.m_dRy, j.m_dRmin, j.m_dLength);
}

double SlenderX(const CBracingJewon& j) { return j.m_dRx != 0.0 ? j.m_dLength / j.m_dRx : 0.0; }

// The slenderness line above fca: an angle's is ℓ over the radius its
// gusset reduction takes (γy, about the axis parallel to the gusset its H
// leg lies on, 도로교설계기준 3.3.2.1); any other kind's ℓ/γx (line nLineX).
void PutGussetSlender(CStringArray& arr, int nLineX, const CBracingJewon& j)
{
	if (!CBracingMemberCheck::HasGussetReduction(j.m_nType))
	{
		Put(arr, nLineX, j.m_dLength, j.m_dRx, SlenderX(j));
		return;
	}
	const double r = CBracingMemberCheck::GussetRadius(&j);
	Put(arr, 191, j.m_dLength, r, r != 0.0 ? j.m_dLength / r : 0.0);
}

// The heading of the effective net area of a tension member by its kind:
// an angle (L), a cut T (T) or a channel (ㄷ).
int NetAreaHeading(const CBracingJewon& j)
{
	if (j.m_nType == CSteelMaterialData::STEELTYPE_CT)
		return 110;
	if (j.m_nType == CSteelMaterialData::STEELTYPE_C)
		return 192;
	return 109;
}

// The head of a member's check from line nFirst on: material, area, least
// and in-plane radii of gyration, a heading, then the slenderness verdict
// (line nOk up to 150 as printed, else the line after it).
void PutMemberHead(CStringArray& arr, int nFirst, const CString& sMaterial, const CBracingJewon& j, double dSlender,
                   int nOk)
{
	Put(arr, nFirst, sMaterial);
	Put(arr, nFirst + 1, j.m_dArea);
	Put(arr, nFirst + 2, j.m_dRmin);
	Put(arr, nFirst + 3, j.m_dRx);
	Put(arr, nFirst + 4);
	PutCheck(arr, nOk, AtMost(dSlender, kSlenderDecimals, kSlenderLimit, kSlenderLimitDecimals), j.m_dLength, j.m_dRmin,
	         dSlender);
}

// A member's end weld from line nFirst on: the allowable stress, the length
// (half and whole) and the size with its throat.
void PutMemberWeld(CStringArray& arr, int nFirst, double dAllow, double dLength, double dSize)
{
	Put(arr, nFirst, dAllow);
	Put(arr, nFirst + 1, dLength / 2.0, dLength);
	Put(arr, nFirst + 2, dSize, dSize / std::sqrt(2.0));
}

// A member's allowable compression from line nFirst on: two headings, the
// in-plane slenderness, the allowable stress, the reduction at a gusset and
// the reduced allowable stress, then the heading that follows.
// A channel or a cut T keeps fca: the reduction is the clause on a single
// angle connected to one face of its gusset by one leg (도로교설계기준 3.3.2.1).
void PutCompressionAllowable(CStringArray& arr, int nFirst, const CBracingJewon& j, double dFca, double dFcaGusset)
{
	PutRange(arr, nFirst, nFirst + 1);
	PutGussetSlender(arr, nFirst + 2, j);
	Put(arr, nFirst + 3, dFca);
	const bool bReduced = CBracingMemberCheck::HasGussetReduction(j.m_nType);
	Put(arr, bReduced ? nFirst + 4 : 188);
	Put(arr, bReduced ? nFirst + 5 : 190, dFcaGusset);
	Put(arr, nFirst + 6);
}

// The lines of a member's connection to its gusset: the end weld, the force
// taken while the stress stays below 75 % of the reduced allowable stress
// (75 % of the member's strength) and above it (the member force), and the
// weld stress (O.K; the line after it N.G), printed with nWeldDecimals as
// its allowable is.
struct ConnectionLines
{
	int nWeld;
	int nBelow, nBelowForce;
	int nAbove, nAboveForce;
	int nWeldStress;
	int nWeldDecimals;
};
constexpr ConnectionLines kDiagonalConnection = {117, 120, 122, 123, 125, 126, 1};
constexpr ConnectionLines kLowerChordConnection = {143, 146, 148, 147, 149, 150, 1};

// A member's connection to its gusset: its end weld, the force the
// connection is designed for and the weld stress.
void PutConnection(CStringArray& arr, const ConnectionLines& L, double dWeldAllow, double dWeldLength, double dWeldSize,
                   double dFc, double dFcaGusset, double dArea, double dForce, double dWeldStress)
{
	PutMemberWeld(arr, L.nWeld, dWeldAllow, dWeldLength, dWeldSize);
	const double d75 = 0.75 * dFcaGusset;
	if (dFc < d75)
	{
		Put(arr, L.nBelow, dFc, d75);
		Put(arr, 121);
		Put(arr, L.nBelowForce, dArea, dFcaGusset, dForce * kN);
	}
	else
	{
		Put(arr, L.nAbove, dFc, d75);
		Put(arr, 124);
		Put(arr, L.nAboveForce, dForce * kN);
	}
	PutCheck(arr, L.nWeldStress, AtMost(dWeldStress, L.nWeldDecimals, dWeldAllow, L.nWeldDecimals), dWeldStress);
}

// The used plate, its allowable stress and the acting-load heading of a gusset.
void PutGussetPlate(CStringArray& arr, double dWidth, double dThick, double dHeight, const CString& sMaterial,
                    double dFa)
{
	Put(arr, 155, dWidth, dThick, dHeight, sMaterial);
	Put(arr, 156, dFa);
	Put(arr, 157);
}

// The width of a bolt's hole: its diameter and the clearance of the bolt
// table's row, as the design deducted it from the gusset's net area (3 mm up
// to M24, 4 mm for M27 and M30), so that the net-area line adds up.
double BoltHole(CVelmoCalcStd* pCalcStd, const CString& sBolt, double dDia)
{
	double dAllow = 0.0, dClearance = 0.0;
	member_design::GetBoltValue(pCalcStd, sBolt, dDia, dAllow, dClearance);
	return dDia + dClearance;
}

// The force P of a bolted gusset (line nForceLine), its bolts and its net
// section: the bolts used at least the count required and the stress at
// most fa, each as printed (fa and f with one decimal).
void PutBoltedJoint(CStringArray& arr, int nForceLine, const CString& sBolt, double dDia, double dHole, double dAllow,
                    double dNeed, double dUsed, double dHoles, double dNotch, double dWidth, double dThick, double dAn,
                    double dP, double dStress, double dFa, int nStressHeading)
{
	Put(arr, nForceLine, dP * kN);
	Put(arr, 161);
	Put(arr, 162, sBolt, dDia, dAllow * kN);
	Put(arr, 163);
	const shown_check::ShownVerdict bolts =
	    shown_check::PrintedCheck(dUsed, kBoltUsedDecimals, dNeed, kBoltNeedDecimals, true);
	PutCheck(arr, 164, bolts, dP * kN, dAllow * kN, dNeed, dUsed);
	Put(arr, nStressHeading);
	// The design's net section along the bolt column: the holes drilled and,
	// where the notch round a girder's horizontal stiffener crosses the
	// column's line, the length it cuts away.
	if (dNotch > 0.0)
	{
		CString s;
		s.Format("          An = ( %.0f - %.0f - %.0f × %.0f ) × %.0f = %.1f mm²  (노치 %.0f mm 공제)", dWidth, dNotch,
		         dHoles, dHole, dThick, dAn, dNotch);
		arr.Add(s);
	}
	else
		Put(arr, 167, dWidth, dHoles, dHole, dThick, dAn);
	PutCheck(arr, 168, AtMost(dStress, 1, dFa, 1), dP, dAn, dStress);
}
// The line of a bracing the design did not check, as the end bracing's
// check says it, before the members that have no section.
const CString kNotChecked = "    V형 수직브레이싱의 설계값이 없음 (부재 단면이 없음 : ";
// The same for an inverted V between the supports, which the design of the
// intermediate bracings does not check.
const CString kNotCheckedInverse =
    "    V형 수직브레이싱의 설계값이 없음 (역 V형 브레이싱 : 중간 수직브레이싱은 V형만 검토)    .... N.G";

// The members of the bracing without a section or its area, by their names
// in the member table ("" when all three have one).
CString MissingMembers(const CDesignVBracing* d)
{
	CString s;
	const std::pair<const CBracingJewon*, const char*> members[] = {
	    {d->m_pJewonUp, "상현재"}, {d->m_pJewonDg, "사재"}, {d->m_pJewonLo, "하현재"}};
	for (const auto& [pJewon, sName] : members)
	{
		if (pJewon != nullptr && pJewon->m_dArea > 0.0)
			continue;
		if (!s.IsEmpty())
			s += ", ";
		s += sName;
	}
	return s;
}
}  // namespace stressout_vbracing

void CPlateStressOut::StressCheckCenterCrossBeamVBracingType(CStringArray& arrLines, CPlateBasicIndex* pBx,
                                                             Results& /*mapValues*/)
{
	using namespace stressout_vbracing;
	if (pBx == nullptr || pBx->GetSection() == nullptr)
		return;
	CDesignCrossBeam owner(m_pStd ? m_pStd->GetCalcStd() : nullptr, pBx);
	const CDesignVBracing* d = GetDesigns().VBracing(owner);
	if (d == nullptr)
		return;
	// The design checks a V bracing with all three rolled sections only and
	// leaves every result 0 otherwise (an inverse V between the supports, a
	// missing section row): such a bracing, or a member without its section
	// area, has nothing to show but zero allowables and infinite stresses,
	// so the check names the members it lacks under its heading instead.
	const CVBracing* pVBr = pBx->GetSection()->GetVBracing();
	const bool bInverse = pVBr != nullptr && pVBr->GetType() != 0;
	const CString sMissing = MissingMembers(d);
	if (bInverse || !sMissing.IsEmpty())
	{
		arrLines.Add("");
		Put(arrLines, 1, pBx->GetNumberGirder() + 1, pBx->GetStation());
		arrLines.Add(bInverse ? kNotCheckedInverse : kNotChecked + sMissing + ")    .... N.G");
		arrLines.Add("");
		return;
	}
	const CBracingJewon& up = *d->m_pJewonUp;
	const CBracingJewon& lo = *d->m_pJewonLo;
	const CBracingJewon& dg = *d->m_pJewonDg;
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	const long nGirders = pBridge ? pBridge->GetGirdersu() : 0;
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pDM);

	// 1 to 3: heading, frame and members.
	arrLines.Add("");
	Put(arrLines, 1, pBx->GetNumberGirder() + 1, pBx->GetStation());
	Put(arrLines, 2, d->m_dFrameHeight, d->m_dGirderSpace, d->m_dTheta * kDegPerRad);
	PutRange(arrLines, 3, 6);
	PutMemberRow(arrLines, 7, up);
	Put(arrLines, 8);
	PutMemberRow(arrLines, 9, dg);
	Put(arrLines, 10);
	PutMemberRow(arrLines, 11, lo);
	Put(arrLines, 12);

	// 4 to 10: wind.
	arrLines.Add("");
	PutRange(arrLines, 13, 24);
	Put(arrLines, 25);
	Put(arrLines, 26, d->m_dBridgeWidth * kN);
	Put(arrLines, 27, d->m_dBridgeHeight * kN);
	Put(arrLines, 28, d->m_dBridgeWidth * kN, d->m_dBridgeHeight * kN, d->m_dBD);
	if (d->m_dBD < 1.0)
		Put(arrLines, 187);
	else
		Put(arrLines, d->m_dBD < 8.0 ? 29 : 30, d->m_dWindLoadCalc);
	Put(arrLines, d->m_dWindLoadCalc >= 6.0 ? 32 : 33, d->m_dWindLoad);
	Put(arrLines, 34);
	Put(arrLines, 35, d->m_dLambda * kN);
	Put(arrLines, 36, nGirders);
	Put(arrLines, 37, d->m_dWindIncrease);
	Put(arrLines, nGirders < 3 ? 38 : 39, d->m_dWindLoad, d->m_dLambda * kN, d->m_dWindIncrease, d->m_dHw * kN);

	// 11 to 14: earthquake and the governing force.
	PutRange(arrLines, 40, 41);
	Put(arrLines, 42, d->m_dSumRd * kN, d->m_dLengthBridge * kN, d->m_dWd);
	Put(arrLines, 43);
	const double dRisk = pOpt ? pOpt->GetRiskCoefficient() : 0.0;
	const double dZone = pOpt ? pOpt->GetZoneCoefficient() : 0.0;
	Put(arrLines, pOpt && pOpt->GetIdxDegreeEarthQuake() != 0 ? 45 : 44, dRisk);
	Put(arrLines, pOpt && pOpt->GetIdxRegionEarthQuake() != 0 ? 47 : 46, dZone);
	Put(arrLines, 48, dRisk, dZone, d->m_dAccelCoeff);
	Put(arrLines, 49);
	Put(arrLines, 50, d->m_dWe);
	Put(arrLines, 51);
	Put(arrLines, 52, d->m_dQuakeIncrease);
	Put(arrLines, 53, d->m_dHe * kN);
	Put(arrLines, d->m_dHw > d->m_dHe ? 54 : 55, d->m_dHorForce * kN);

	// 15: member forces.
	arrLines.Add("");
	Put(arrLines, 56);
	const double dCos = std::cos(d->m_dTheta);
	Put(arrLines, 57, dCos != 0.0 ? 1.0 / dCos : 0.0);
	Put(arrLines, 58);
	Put(arrLines, 59, d->m_dN1 * kN);
	Put(arrLines, 60);
	Put(arrLines, 61, d->m_dN2 * kN);
	Put(arrLines, 62);
	Put(arrLines, 63, d->m_dN3 * kN);

	// 16: upper chord.
	arrLines.Add("");
	Put(arrLines, 64);
	PutMemberHead(arrLines, 65, d->m_strUpMaterial, up, d->m_dUpSlender, 70);
	PutRange(arrLines, 72, 73);
	PutGussetSlender(arrLines, 74, up);
	Put(arrLines, 75, d->m_dUpFca);
	if (CBracingMemberCheck::HasGussetReduction(up.m_nType))
		PutRange(arrLines, 76, 77);
	else
		PutRange(arrLines, 188, 189);
	Put(arrLines, 78, d->m_dUpFcaGusset);
	PutRange(arrLines, 79, 80);
	// fc and fca' with three decimals.
	PutCheck(arrLines, 81, AtMost(d->m_dUpFc, 3, d->m_dUpFcaGusset, 3), d->m_dN1, up.m_dArea, d->m_dUpFc);
	Put(arrLines, 83);
	PutMemberWeld(arrLines, 84, d->m_dUpWeldAllow, d->m_dUpWeldLength, d->m_dUpWeldSize);
	if (0.75 * d->m_dUpFcaGusset > d->m_dUpFc)
	{
		Put(arrLines, 87);
		Put(arrLines, 88, up.m_dArea, d->m_dUpFcaGusset, d->m_dUpForce * kN);
	}
	else
	{
		Put(arrLines, 89);
		Put(arrLines, 90, d->m_dUpForce * kN);
	}
	PutCheck(arrLines, 91, AtMost(d->m_dUpWeldStress, 3, d->m_dUpWeldAllow, 3), d->m_dUpWeldStress);

	// 17: diagonal.
	PutMemberHead(arrLines, 93, d->m_strDgMaterial, dg, d->m_dDgSlender, 98);
	PutCompressionAllowable(arrLines, 100, dg, d->m_dDgFca, d->m_dDgFcaGusset);
	Put(arrLines, 107, d->m_dDgFta);
	Put(arrLines, 108);
	Put(arrLines, NetAreaHeading(dg));
	Put(arrLines, 111, d->m_dDgAn);
	// The stresses with three decimals, fta and fca' with one.
	PutCheck(arrLines, 112, AtMost(d->m_dDgFt, 3, d->m_dDgFta, 1), d->m_dDgFt);
	PutCheck(arrLines, 114, AtMost(d->m_dDgFc, 3, d->m_dDgFcaGusset, 1), d->m_dDgFc);
	Put(arrLines, 116);
	PutConnection(arrLines, kDiagonalConnection, d->m_dDgWeldAllow, d->m_dDgWeldLength, d->m_dDgWeldSize, d->m_dDgFc,
	              d->m_dDgFcaGusset, dg.m_dArea, d->m_dDgForce, d->m_dDgWeldStress);

	// 18: lower chord.
	PutMemberHead(arrLines, 128, d->m_strLoMaterial, lo, d->m_dLoSlender, 98);
	PutCompressionAllowable(arrLines, 133, lo, d->m_dLoFca, d->m_dLoFcaGusset);
	PutCheck(arrLines, 140, AtMost(d->m_dLoFc, 3, d->m_dLoFcaGusset, 1), d->m_dN3, lo.m_dArea, d->m_dLoFc);
	Put(arrLines, 142);
	PutConnection(arrLines, kLowerChordConnection, d->m_dLoWeldAllow, d->m_dLoWeldLength, d->m_dLoWeldSize, d->m_dLoFc,
	              d->m_dLoFcaGusset, lo.m_dArea, d->m_dLoForce, d->m_dLoWeldStress);

	// 19 to 22: gusset plates.
	arrLines.Add("");
	PutRange(arrLines, 152, 154);
	PutGussetPlate(arrLines, d->m_dGpABWidth, d->m_dGpABThick, d->m_dGpABHeight, d->m_strGpABMaterial, d->m_dGpABFa);
	Put(arrLines, 158, d->m_dUpForce * kN, d->m_dDgForce * kN, d->m_dGpABRh * kN);
	Put(arrLines, 159, d->m_dDgForce * kN, d->m_dGpABRv * kN);
	CVelmoCalcStd* pCalcStd = m_pStd ? m_pStd->GetCalcStd() : nullptr;
	PutBoltedJoint(arrLines, 160, d->m_strGpABBolt, d->m_dGpABBoltDia,
	               BoltHole(pCalcStd, d->m_strGpABBolt, d->m_dGpABBoltDia), d->m_dGpABBoltAllow, d->m_dGpABBoltNeed,
	               d->m_dGpABBoltUsed, d->m_dGpABHoles, d->m_dGpABNotch, d->m_dGpABWidth, d->m_dGpABThick, d->m_dGpABAn, d->m_dGpABForce,
	               d->m_dGpABStress, d->m_dGpABFa, 166);

	Put(arrLines, 170);
	PutGussetPlate(arrLines, d->m_dGpCEWidth, d->m_dGpCEThick, d->m_dGpCEHeight, d->m_strGpCEMaterial, d->m_dGpCEFa);
	PutBoltedJoint(arrLines, 171, d->m_strGpCEBolt, d->m_dGpCEBoltDia,
	               BoltHole(pCalcStd, d->m_strGpCEBolt, d->m_dGpCEBoltDia), d->m_dGpCEBoltAllow, d->m_dGpCEBoltNeed,
	               d->m_dGpCEBoltUsed, d->m_dGpCEHoles, d->m_dGpCENotch, d->m_dGpCEWidth, d->m_dGpCEThick, d->m_dGpCEAn, d->m_dGpCEForce,
	               d->m_dGpCEStress, d->m_dGpCEFa, 174);

	Put(arrLines, 175);
	PutGussetPlate(arrLines, d->m_dGpDWidth, d->m_dGpDThick, d->m_dGpDHeight, d->m_strGpDMaterial, d->m_dGpDFa);
	Put(arrLines, 176, d->m_dGpDForce * kN);
	Put(arrLines, 177);
	Put(arrLines, 178, d->m_dGpDWeldAllow);
	Put(arrLines, 179, d->m_dGpDWeldLength / 2.0, d->m_dGpDWeldLength);
	Put(arrLines, 180, d->m_dGpDWeldSize, d->m_dGpDWeldSize / std::sqrt(2.0));
	// The weld and the plate's shear with three decimals, against the υa
	// printed above (the plate's allowable shear stress is the weld's).
	PutCheck(arrLines, 181, AtMost(d->m_dGpDWeldStress, 3, d->m_dGpDWeldAllow, 3), d->m_dGpDWeldStress);
	Put(arrLines, 183);
	Put(arrLines, 184, d->m_dGpDHeight, d->m_dGpDThick, d->m_dGpDAg);
	PutCheck(arrLines, 185, AtMost(d->m_dGpDShear, 3, d->m_dGpDShearAllow, 3), d->m_dGpDShear);
	arrLines.Add("");
}
