// The deck slab texts of the ultimate strength of the prestressed deck, of
// the tendon anchorage zone and the deck over intermediate supports, and
// the ultimate-load design report.
#include "Entravo/stressout/DeckText.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckMapSource.h"
#include "common/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

using namespace deck_text;
namespace deck_rec = deck_record;

namespace deck_ultimate
{
using DeckMap = CCalcFloor::DeckMap;

// The five runs of a check line: label, first value (black), glyph with the
// second label, second value (black), verdict with the line end (red, for
// "∴ O.K" too).
void CheckLine(CXvRichEdit& e, const char* szLabel, const CString& sValue, const char* szGlyph, const char* szMiddle, const CString& sLimit,
               const char* szVerdict, const char* szEnd)
{
	DeckText(e, szLabel);
	DeckMsg(e, sValue);
	DeckText(e, DeckFmt(szMiddle, szGlyph));
	DeckMsg(e, sLimit);
	DeckMsg(e, DeckFmt(szEnd, szVerdict), CPlateStressOut::kColorRed);
}
void CheckLine(CXvRichEdit& e, const char* szLabel, const CString& sValue, const char* szGlyph, const char* szMiddle, const CString& sLimit,
               bool bOk, const char* szEnd)
{
	CheckLine(e, szLabel, sValue, szGlyph, szMiddle, sLimit, bOk ? "∴ O.K" : "∴ N.G", szEnd);
}
// v against its limit a, each printed with its own format and judged as
// printed (ShownCheck): sign and verdict from the same two numbers.
void ShownLine(CXvRichEdit& e, bool bAtLeast, const char* szLabel, const char* szValue, double v, const char* szMiddle, const char* szLimit,
               double a, const char* szEnd)
{
	const DeckShownCheck k = ShownCheck(v, FormatDecimals(szValue), a, FormatDecimals(szLimit), bAtLeast);
	CheckLine(e, szLabel, DeckFmt(szValue, v), k.szGlyph, szMiddle, DeckFmt(szLimit, a), k.bOk, szEnd);
}
// Passes when v is at least a: "＞" (or "≥" where the two print alike) and
// "∴ O.K", else "＜" and "∴ N.G".
void AtLeast(CXvRichEdit& e, const char* szLabel, const char* szValue, double v, const char* szMiddle, const char* szLimit, double a,
             const char* szEnd)
{
	ShownLine(e, true, szLabel, szValue, v, szMiddle, szLimit, a, szEnd);
}
// Passes when v is at most a: "＜" (or "≤" where the two print alike) and
// "∴ O.K", else "＞" and "∴ N.G".
void AtMost(CXvRichEdit& e, const char* szLabel, const char* szValue, double v, const char* szMiddle, const char* szLimit, double a,
            const char* szEnd)
{
	ShownLine(e, false, szLabel, szValue, v, szMiddle, szLimit, a, szEnd);
}

// The inputs of a check that are missing (not above 0), named as the input
// lines name them; empty when the check has them all.
CString MissingInputs(std::initializer_list<std::pair<double, const char*>> inputs)
{
	CString s;
	for (const auto& [v, szName] : inputs)
		if (!(v > 0.0))
			s += (s.IsEmpty() ? CString() : CString(", ")) + szName;
	return s;
}
// A check line that lacks inputs: "-" where a value cannot be had, no glyph,
// and a red "∴ N.G" that names what is missing.
void NoInputLine(CXvRichEdit& e, const char* szLabel, const CString& sValue, const char* szMiddle, const CString& sLimit,
                 const CString& sMissing, const char* szTail)
{
	DeckText(e, szLabel);
	DeckMsg(e, sValue);
	DeckText(e, DeckFmt(szMiddle, ""));
	DeckMsg(e, sLimit);
	DeckMsg(e, "∴ N.G  (입력 없음 : " + sMissing + ")" + szTail, CPlateStressOut::kColorRed);
}

const char* const kUltimateNoResult =
    "    ※ 바닥판 횡방향 해석 결과가 없어 극한강도를 검토할 수 없습니다. (모델링 실행 후 검토)\n";

const char* const kExpansionNoResult =
    "      ※ 단부 가로보가 없어 신축이음부 캔틸레버를 설계하지 않았습니다. (단부 가로보 입력 후 검토)\n";

// Nominal diameters (mm) of the bar sizes 13 to 35 over intermediate supports.
constexpr double kNominalDia[8] = {12.7, 15.9, 19.1, 22.2, 25.4, 28.6, 31.8, 34.9};
}  // namespace deck_ultimate
using namespace deck_ultimate;

// ---- ultimate strength --------------------------------------------------------------------

void CPlateStressOut::Output_UltimateLoadCheck(long nSide, CXvRichEdit& ctlReport)
{
	DeckData d(*this);
	DeckCalc calc(d);
	GetDeckMaps().UltimateLoadCheck(calc.floor, GetStd() ? GetStd()->GetCalcStd() : nullptr, calc.map, nSide);
	PortionHeading(ctlReport, nSide, d.pBridge ? d.pBridge->GetTendonFixModel() : 0);
	// Without the transverse model's results the calculation fills nothing:
	// every value would read 0 and every check pass.
	if (calc.map.IsEmpty())
	{
		DeckText(ctlReport, kUltimateNoResult);
		return;
	}

	auto bar = [&](const char* szFormat, const char* a, const char* b, const char* c) {
		DeckText(ctlReport, DeckFmt(szFormat, calc.Get(a), calc.Get(b), calc.Get(c)));
	};
	const char* const kAs1 = "        As    =    H %.0f  @  %.0f    =    %.3f    mm²    (1Cycle) \n";
	const char* const kAs2 = "        As    =    H %.0f  @  %.0f    =    %.3f    mm²    (2Cycle) \n";
	const char* const kSum = "                                    ∑    =    %.3f    mm² \n";
	DeckText(ctlReport, "    ① 부착된 부재의 PS 강재의 응력 (fps)           ( ☞ 도.설 4.4.3.1, 도.설 4.6.3.5, 도.설 4.6.3.6 ) \n");
	bar(kAs1, "Bar_Dia1", "Bar_Spa1", "Bar_Are1");
	bar(kAs2, "Bar_Dia2", "Bar_Spa2", "Bar_Are2");
	DeckText(ctlReport, DeckFmt(kSum, calc.Get("Bar_Area")));
	DeckText(ctlReport, DeckFmt("        fps    =    %.3f    MPa \n\n", calc.Get("Fps")));
	DeckText(ctlReport, "    ② 극한강도 검토 \n");
	DeckText(ctlReport, "    - 사각형 단면 또는 중립축이 압축플랜지 내에 있는 플랜지를 갖는 단면에 대한 설계휨강도 \n");
	const double Mn1 = calc.Get("Mn1"), Mn2 = calc.Get("Mn2"), Mu = calc.Get("Mu");
	// The strengths, the steel index and the cracking moment all rest on the
	// concrete's strength: without it the calculation divides by nothing and
	// its steel-only values would pass.  Those checks name it and fail.
	const CString sNoFck = MissingInputs({{d.pCalc ? d.pCalc->m_dFck : 0.0, "fck"}});
	auto strength = [&](bool bAtLeast, const char* szLabel, const char* szValue, double v, const char* szMiddle, const char* szLimit,
	                    double a, const char* szEnd, const char* szTail) {
		if (!sNoFck.IsEmpty())
			NoInputLine(ctlReport, szLabel, DeckFmt(szValue, v), szMiddle, DeckFmt(szLimit, a), sNoFck, szTail);
		else if (bAtLeast)
			AtLeast(ctlReport, szLabel, szValue, v, szMiddle, szLimit, a, szEnd);
		else
			AtMost(ctlReport, szLabel, szValue, v, szMiddle, szLimit, a, szEnd);
	};
	strength(true, "    ∴ ΦMn    =    ", "%.3f    kN.m    ", Mn1, "%s    Mu    =    ", "%.3f    kN.m    ", Mu, "%s \n\n", " \n\n");
	DeckText(ctlReport, "    - 인장측에 철근을 배치하지 않았거나 배치했더라도 그 영향을 무시할 수 있는 단면에 대한 설계휨강도 \n");
	// The tendons alone short of Mu while the section as laid (with its
	// bars) reaches it: the section passes on its bars, as the check list
	// says ("철근포함 O.K").
	// Both strengths judged against Mu as printed.
	if (sNoFck.IsEmpty() && !ShownAtLeast(Mn2, Mu, 3).bOk && ShownAtLeast(Mn1, Mu, 3).bOk)
		CheckLine(ctlReport, "    ∴ ΦMn    =    ", DeckFmt("%.3f    kN.m    ", Mn2), ShownAtLeast(Mn2, Mu, 3).szGlyph, "%s    Mu    =    ",
		          DeckFmt("%.3f    kN.m    ", Mu), "∴ 철근포함 O.K", "%s \n\n");
	else
		strength(true, "    ∴ ΦMn    =    ", "%.3f    kN.m    ", Mn2, "%s    Mu    =    ", "%.3f    kN.m    ", Mu, "%s \n\n", " \n\n");
	DeckText(ctlReport, "    ③ 최대 강재비 \n");
	strength(false, "    ∴ qp    =    ", "%.3f    ", calc.Get("Qp"), "%s    0.36β₁    =    ", "%.3f    ", 0.36 * calc.Get("Beta"),
	         "%s    \n\n", "    \n\n");
	DeckText(ctlReport, "    ④ 최소 강재량 \n");
	DeckText(ctlReport, "    - PS강재 및 철근의 총량은 위험단면에서 균열모멘트의 1.2배 이상의 계수모멘트를 받을 수 있어야 한다. \n");
	strength(true, "    ∴ ΦMn    =    ", "%.3f    kN.m    ", std::min(Mn1, Mn2), "%s    1.2Mcr    =    ", "%.3f    kN.m    ",
	         1.2 * calc.Get("Mcr"), "%s \n\n", " \n\n");
	DeckText(ctlReport, "    ⑤ 바닥판 배력근의 철근량 산정 \n");
	DeckText(ctlReport, "    - 주철근이 차량 진행방향에 직각일 경우 120/√L 과 67% 중 작은 값 이상 사용 \n");
	const double dRat1 = calc.Get("Sup_Rat1"), dRat2 = calc.Get("Sup_Rat2");
	// A part without a positive design span has no 120/√L: it takes the
	// 67 % that no span exceeds, and the line says so instead of a root of
	// a negative length.
	if (calc.Get("Length") > 0.0)
		DeckText(ctlReport, DeckFmt("       120 / √L   =   120 / √(%.3f)   =   %.3f %%   %s 67.0 %%,   %s \n", calc.Get("Length"), dRat1 * 100.0,
		                    CompareGlyph(dRat1 * 100.0, 3, 67.0, 1, true), DeckFmt("그러므로 %.1f%% 를 적용", dRat2 * 100.0)));
	else
		DeckText(ctlReport, DeckFmt("       L   =   %.3f m   ≤   0   (지간 없음),   그러므로 %.1f%% 를 적용 \n", calc.Get("Length"), dRat2 * 100.0));
	const char* const kCross1 = "        횡방향철근    =    H %.0f  @  %.0f    =    %.3f    mm²    (1Cycle) \n";
	const char* const kCross2 = "        횡방향철근    =    H %.0f  @  %.0f    =    %.3f    mm²    (2Cycle) \n";
	bar(kCross1, "Bar_Dia1", "Bar_Spa1", "Bar_Are1");
	bar(kCross2, "Bar_Dia2", "Bar_Spa2", "Bar_Are2");
	const double dArea = calc.Get("Bar_Area");
	DeckText(ctlReport, DeckFmt(kSum, dArea));
	const double dReq1 = calc.Get("Sup_Req1");
	DeckText(ctlReport, DeckFmt("        Req As    =   %.2f  ×   %.3f   =   %.3f   mm² \n", dRat2, dArea, dReq1));
	const double dMin = calc.Get("Sup_Min");
	DeckText(ctlReport, DeckFmt("        최소철근량   =   0.002 × b × h   =    0.002    ×   1,000.000   ×   %.3f   =    %.3f   mm² \n", calc.Get("Slab_Th"), dMin));
	DeckText(ctlReport, "    - 사용 철근량 검토 \n");
	const char* const kUse1 = "        Use As    =    H %.0f  @  %.0f    =    %.3f    mm²    (1Cycle) \n";
	const char* const kUse2 = "        Use As    =    H %.0f  @  %.0f    =    %.3f    mm²    (2Cycle) \n";
	bar(kUse1, "Sup_Dia1", "Sup_Spa1", "Sup_Are1");
	bar(kUse2, "Sup_Dia1", "Sup_Spa1", "Sup_Are1");
	const double dUse1 = calc.Get("Sup_Area1");
	DeckText(ctlReport, DeckFmt(kSum, dUse1));
	// The distribution bars laid, against the share of the main bars and
	// against the shrinkage and temperature minimum: the main bars' own area
	// always exceeds its share, and one requirement against the other judges
	// no bar.
	AtLeast(ctlReport, "        배력철근      =   ", "%.3f mm²   ", dUse1, "%s   Req As   =   ", "%.1f mm²   ", dReq1, "%s \n");
	AtLeast(ctlReport, "        배력철근      =   ", "%.3f mm²   ", dUse1, "%s   최소철근량   =   ", "%.1f mm²   ", dMin, "%s \n");
	AtLeast(ctlReport, "        ∴ Use As    =   ", "%.3f mm²   ", dUse1, "%s   Req As   =   ", "%.1f mm²   ", calc.Get("Sup_Req2"),
	        "%s \n");
	DeckText(ctlReport, "    - 단부 사용 철근량 검토 \n");
	DeckText(ctlReport, DeckFmt("        Req As    =    %.2f    ×   2   =    %.3f    mm² \n", calc.Get("Sup_Req3"), calc.Get("Sup_Req4")));
	bar(kUse1, "Sup_Dia2", "Sup_Spa2", "Sup_Are2");
	bar(kUse2, "Sup_Dia2", "Sup_Spa2", "Sup_Are2");
	DeckText(ctlReport, DeckFmt(kSum, calc.Get("Sup_Area2")));
	AtLeast(ctlReport, "        ∴ Use As    =   ", "%.3f mm²   ", calc.Get("Sup_Area2"), "%s   Req As   =   ", "%.1f mm²   ", calc.Get("Sup_Req4"),
	        "%s \n");
}

// ---- anchorage zone -----------------------------------------------------------------------

void CPlateStressOut::Output_FixingPlate(CXvRichEdit& ctlReport)
{
	DeckCalc calc{DeckData(*this)};
	GetDeckMaps().FixedCheck(calc.floor, calc.map);
	DeckMsg(ctlReport, "    정착부 보강 \n\n");
	DeckText(ctlReport, "    ㆍ정착부 입력 제원 \n");
	DeckText(ctlReport, DeckFmt("       정착판당 정착구 =\t%.3f ea\t\t\t슬래브 두께(t) =\t%.3f mm \n", calc.Get("Fix_Qty"), calc.Get("Slab_Thk")));
	DeckText(ctlReport, DeckFmt("       정착판 폭원(a) =\t%.3f mm\t\t정착구 간격 =\t%.3f mm \n", calc.Get("Fix_Width"), calc.Get("Fix_Space")));
	DeckText(ctlReport, DeckFmt("       정착판 높이(b) =\t%.3f mm\t\t유효 지압폭 =\t%.3f mm \n", calc.Get("Fix_Height"), calc.Get("Eff_Space")));
	DeckText(ctlReport, DeckFmt("       최대 긴장응력 =\t%.3f MPa\t\t강연선 단면적 =\t%.3f mm² \n", calc.Get("Tdn_Str"), calc.Get("Tdn_Area")));
	const double Pu = calc.Get("Tdn_Pu");
	DeckText(ctlReport, DeckFmt("       강연선 긴장력(Pu) =\t%.3f kN \n\n", Pu));

	struct Block
	{
		const char* szHead;
		const char* szForceLine;
		const char* szA;
		const char* szS;
		const char* szForce;
		const char* szReqLine;
		const char* szReq;
		const char* szDia;
		const char* szQty;
		const char* szUse;
		double dCoef;  // coefficient of Pu the calculation used for this force
		const char* szSName;  // the input line's name of s
	};
	// The end tension T1 is computed with 0.10 Pu (the bursting forces with 0.20 Pu);
	// each block prints the coefficient its force was computed with, so that the
	// printed equation gives the printed result.
	const Block kBlocks[3] = {
	    {"    ① 횡방향 파열력에 대한 보강 철근량 산정\t\t( ☞ 도.설 4.6.3.9 (3)⑦(다) ) \n", "       파열력(T2)\t=\t0.20 x Pu x ( 1 - a / s ) \n", "dAH",
	     "dSH", "T2H", "       Req As\t=\tT₂/ fsa\t=\t%.3f / %.1f\t=\t%s mm² \n", "Req_AsT2H", "Dia_T2H", "Qty_T2H", "Use_AsT2H", 0.20, "정착구 간격"},
	    {"    ② 수직방향 파열력에 대한 보강철근량 산정\t\t( ☞ 도.설 4.6.3.9 (3)⑦(다) ) \n", "       파열력(T2)\t=\t0.20 x Pu x ( 1 - a / s ) \n", "dAV",
	     "dSV", "T2V", "       Req As\t=\tT₂/ fsa\t=\t%.3f / %.1f\t=\t%s mm² \n", "Req_AsT2V", "Dia_T2V", "Qty_T2V", "Use_AsT2V", 0.20, "슬래브 두께(t)"},
	    {"    ③ 단부 인장력에 대한 보강철근량 산정\t\t( ☞ 도.설 4.6.3.9 (3)⑦(다) ) \n", "       파열력(T1)\t=\t0.10 x Pu x ( 1 - a / s ) \n", "dAH",
	     "dSH", "T1", "       Req As\t=\tT₁/ fsa\t=\t%.3f / %.1f\t=\t%s mm² \n", "Req_AsT1", "Dia_T1", "Qty_T1", "Use_AsT1", 0.10, "정착구 간격"},
	};
	for (const Block& b : kBlocks)
	{
		const double dForce = calc.Get(b.szForce);
		DeckText(ctlReport, b.szHead);
		DeckText(ctlReport, b.szForceLine);
		DeckText(ctlReport, DeckFmt("\t\t=\t%.2f × %.3f ×( 1 - %.1f / %.1f )\t=\t%.3f\tkN \n", b.dCoef, Pu, calc.Get(b.szA), calc.Get(b.szS), dForce));
		DeckText(ctlReport, "       철근량 검토 \n");
		const double dReq = calc.Get(b.szReq);
		// Without the jacking force, the length s the force spreads over or the
		// allowable of the bars there is no required area: the check says which
		// is missing and fails.
		const CString sMissing = MissingInputs({{Pu, "강연선 긴장력(Pu)"}, {calc.Get(b.szS), b.szSName}, {calc.Get("Fsa"), "fsa"}});
		DeckText(ctlReport, DeckFmt(b.szReqLine, dForce * 1000.0, calc.Get("Fsa"), DeckNumOrDash("%.3f", dReq, sMissing.IsEmpty())));
		const CString sLabel = DeckFmt("       Use As\t=\tH %.0f × %.0f    =    ", calc.Get(b.szDia), calc.Get(b.szQty));
		if (sMissing.IsEmpty())
			AtLeast(ctlReport, sLabel, "%.3f mm²\t", calc.Get(b.szUse), "%s\tReq As\t=\t", "%.3f mm²\t", dReq, "%s \n\n");
		else
			NoInputLine(ctlReport, sLabel, DeckFmt("%.3f mm²\t", calc.Get(b.szUse)), "%s\tReq As\t=\t", "- mm²\t", sMissing, " \n\n");
	}
	const double Fb = calc.Get("Fb"), Fct = calc.Get("Fct"), Fba = calc.Get("Fba");
	// A bearing stress without the plate or the jacking stress, or an allowable
	// without the concrete strength or the areas, is no value: "-", and the
	// check names the missing input and fails (never 0 against 0).
	const CString sNoFb = MissingInputs({{calc.Get("Tdn_Str"), "최대 긴장응력"}, {calc.Get("Tdn_Area"), "강연선 단면적"}, {calc.Get("Fix_Width"), "정착판 폭원(a)"},
	                                     {calc.Get("Fix_Height"), "정착판 높이(b)"}});
	const CString sNoFct = MissingInputs({{Fct, "fct'"}});
	const CString sNoFba = MissingInputs({{Fct, "fct'"}, {calc.Get("Ao"), "A"}, {calc.Get("Ag"), "Ag"}});
	const bool bFb = sNoFb.IsEmpty(), bFba = sNoFba.IsEmpty();
	DeckText(ctlReport, "    ④ 정착구 지압응력 검토 \n");
	DeckText(ctlReport, "    ㆍ허용지압응력 산정 (fba) \n");
	DeckText(ctlReport, DeckFmt("       fb\t= %.3f × %.3f × / ( %.3f × %.3f )\t=\t%s MPa \n", calc.Get("Tdn_Str"), calc.Get("Tdn_Area"), calc.Get("Fix_Height"),
	                    calc.Get("Fix_Width"), DeckNumOrDash("%.3f", Fb, bFb)));
	DeckText(ctlReport, "       fba\t= 0.7 × φ × fct' × √(A/Ag) \n");
	DeckText(ctlReport, DeckFmt("       \t= 0.70 × 0.80 × %.1f × √(%.1f / %.1f)\t=\t%s MPa \n", Fct, calc.Get("Ao"), calc.Get("Ag"), DeckNumOrDash("%.3f", Fba, bFba)));
	const CString sFb = bFb ? DeckFmt("%.3f MPa\t", Fb) : CString("- MPa\t");
	const CString sNo1 = sNoFb + (!sNoFb.IsEmpty() && !sNoFba.IsEmpty() ? ", " : "") + sNoFba;
	if (sNo1.IsEmpty())
		AtMost(ctlReport, "    ∴ fb\t=\t", "%.3f MPa\t", Fb, "%s\tfba\t=\t", "%.3f  MPa\t", Fba, "%s \n");
	else
		NoInputLine(ctlReport, "    ∴ fb\t=\t", sFb, "%s\tfba\t=\t", bFba ? DeckFmt("%.3f  MPa\t", Fba) : CString("-  MPa\t"), sNo1, " \n");
	const CString sNo2 = sNoFb + (!sNoFb.IsEmpty() && !sNoFct.IsEmpty() ? ", " : "") + sNoFct;
	if (sNo2.IsEmpty())
		AtMost(ctlReport, "    ∴ fb\t=\t", "%.3f MPa\t", Fb, "%s\t2.25φfct'\t=\t", "%.3f  MPa\t", 1.8 * Fct, "%s \n");
	else
		NoInputLine(ctlReport, "    ∴ fb\t=\t", sFb, "%s\t2.25φfct'\t=\t", sNoFct.IsEmpty() ? DeckFmt("%.3f  MPa\t", 1.8 * Fct) : CString("-  MPa\t"), sNo2, " \n");
}

// ---- deck over intermediate supports ------------------------------------------------------

void CPlateStressOut::Output_InnerFloor(CXvRichEdit& ctlReport)
{
	DeckData d(*this);
	DeckCalc calc(d);
	GetDeckMaps().InnerPositionCheck(calc.floor, calc.map);
	DeckMsg(ctlReport, "    중간 지점부 \n");
	DeckText(ctlReport, "    ㆍ인장력을 받는 바닥판에서 콘크리트의 단면을 무시하고 설계를 하는 경우에는 바닥판 콘크리트 단면적의 \n");
	DeckText(ctlReport, "       2%이상의 교축방향 철근을 배근하여야 한다. 이 경우 교축방향 철근의 총주변장의 바닥판 콘크리트의 \n");
	DeckText(ctlReport, "       단면적에 대한 비, 즉 주장률은 0.0045mm/mm² 이상으로 하면 좋다. \n\n");
	const double tm = calc.Get("Slab_Thk"), dReq = calc.Get("Req_As"), dArea = calc.Get("Bar_Area");
	// Without the slab thickness over the support nothing is required and no
	// ratio can be had: both checks name the missing thickness and fail
	// (never a provided area against 0).
	const CString sNoTm = MissingInputs({{tm, "바닥판 두께(tm)"}});
	const bool bTm = sNoTm.IsEmpty();
	DeckText(ctlReport, "    ① 철근량 검토 \n");
	DeckText(ctlReport, DeckFmt("       필요 철근량    Req As    =    1000.0    ×    %.3f    ×    0.020    =    %s  mm² \n", tm, DeckNumOrDash("%.1f", dReq, bTm)));
	DeckText(ctlReport, "       사용 철근량 \n");
	DeckText(ctlReport, DeckFmt("       상 면    :    H %.0f    @    %.0f    =    %.1f    mm² \n", calc.Get("Bar_Dia1"), calc.Get("Bar_Spa1"), calc.Get("Bar_Are1")));
	DeckText(ctlReport, DeckFmt("       하 면    :    H %.0f    @    %.0f    =    %.1f    mm² \n", calc.Get("Bar_Dia2"), calc.Get("Bar_Spa2"), calc.Get("Bar_Are2")));
	DeckText(ctlReport, DeckFmt("                                          ∑    =    %.1f    mm²\n", dArea));
	if (bTm)
		AtLeast(ctlReport, "       ∴    Use As    =    ", "%.1f    mm²    ", dArea, "%s    Req As    =    ", "%.1f    mm²    ", dReq, "%s \n\n");
	else
		NoInputLine(ctlReport, "       ∴    Use As    =    ", DeckFmt("%.1f    mm²    ", dArea), "%s    Req As    =    ", "-    mm²    ", sNoTm, " \n\n");
	const double n1 = calc.Get("Bar_Use1"), n2 = calc.Get("Bar_Use2"), Ur = calc.Get("Ur");
	DeckText(ctlReport, "    ② 주장률 검토 \n");
	DeckText(ctlReport, "    ㆍ교축방향 철근의 총주변장과 바닥판 콘크리트의 단면적에 대한 비 \n");
	DeckText(ctlReport, DeckFmt("       철근 사용량    :    %.2f    +    %.2f    =    %.2f    EA/m \n\n", n1, n2, calc.Get("Bar_n")));
	DeckText(ctlReport, "\t\t            π × D × n + π × D × n\n");
	DeckText(ctlReport, "       주 장 률    :    μ = ────────────     >    0.0045 mm/mm² \n");
	DeckText(ctlReport, "       \t\t               1000 × tm \n\n");
	DeckText(ctlReport, "                            D       :    철근 직경 \n");
	DeckText(ctlReport, "                            n       :    철근 개수 \n");
	DeckText(ctlReport, "                            1000    :    단위 폭 (mm) \n");
	DeckText(ctlReport, "                            tm      :    중간 슬래브 두께 (mm) \n\n");
	// The size indices of the calculation data give the nominal diameters;
	// an index outside the table prints "-" and fails the ratio check.
	double D1 = 0.0, D2 = 0.0;
	const bool bD1 = d.pCalc && DeckTableDia(kNominalDia, deck_rec::ISupIndex(d.pCalc, 0), D1);
	const bool bD2 = d.pCalc && DeckTableDia(kNominalDia, deck_rec::ISupIndex(d.pCalc, 1), D2);
	DeckText(ctlReport, DeckFmt("\t\t            π × %s × %.2f + π × %s × %.2f\n", DeckNumOrDash("%.2f", D1, bD1), n1, DeckNumOrDash("%.2f", D2, bD2), n2));
	DeckText(ctlReport, DeckFmt("                           μ = ───────────────     =    %s  mm/mm² \n", DeckNumOrDash("%.4f", Ur, bTm)));
	DeckText(ctlReport, DeckFmt("\t\t                  1000 × %.2f \n", tm));
	if (!bTm)
	{
		NoInputLine(ctlReport, "       ∴    μ    =    ", "-    mm/mm²    ", "%s    μa    =    ", DeckFmt("%.4f    mm/mm²    ", 0.0045), sNoTm, " \n\n");
		return;
	}
	// The ratio is judged as printed, to 4 decimals, as the deck chapter and
	// the check list judge it.
	const bool bOk = bD1 && bD2 && deck_rec::PerimeterRatioPasses(Ur);
	const int nDec = deck_rec::kPerimeterRatioDecimals;
	const char* szGlyph = bD1 && bD2 ? CompareGlyph(deck_rec::PerimeterRatioShown(Ur), nDec, deck_rec::kMinPerimeterRatio, nDec, true) : "＜";
	CheckLine(ctlReport, "       ∴    μ    =    ", DeckFmt("%.4f    mm/mm²    ", Ur), szGlyph, "%s    μa    =    ", DeckFmt("%.4f    mm/mm²    ", deck_rec::kMinPerimeterRatio),
	          bOk, "%s \n\n");
}

// ---- ultimate-load design report ----------------------------------------------------------

void CPlateStressOut::SeekFlange_Web(double& dFlange, double& dWeb)
{
	// The widest upper flange of the first girder and the thickest web met
	// where it widens: the deck design's own query, so that both give the
	// same plates (a web's chain carries its size as a thickness).
	dFlange = 0.0;
	dWeb = 0.0;
	DeckData d(*this);
	if (d.pDm == nullptr)
		return;
	CCalcFloor(d.pDm).SeekFlange_Web(dFlange, dWeb);
}

void CPlateStressOut::Output_UltimateLoad(long nSide, CXvRichEdit& ctlReport)
{
	DeckData d(*this);
	DeckCalc calc(d);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const long n = DeckPortionOf(nSide);
	GetDeckMaps().UltimateLoad(calc.floor, nSide, calc.map);
	const double kM = 1.0e6;
	const CString sG = deck_rec::BarGrade(c);
	const double fck = c->m_dFck, fy = c->m_dFy;
	const double Ult = calc.Get("UltimateLoad"), Fps = calc.Get("Fps");

	DeckMsg(ctlReport, "    (1) 일반부\n\n");
	DeckText(ctlReport, "      - 주철근\n");
	DeckText(ctlReport, DeckFmt("      1) 극한하중 Mu  =  %.3f kN·m\n", Ult / kM));
	DeckText(ctlReport, "      2) 설계 휨강도       ( ☞ 도.설.기 4.6.3.5 )\n");
	DeckText(ctlReport, DeckFmt("         ① PS강재의 응력 : 부착된 부재  fps  =  %.3f MPa\n", Fps));
	for (int nTC = 0; nTC < 2; ++nTC)
	{
		DeckText(ctlReport, DeckFmt(nTC == 0 ? "            인장 :   %s%s   @   %.0f   ⇒   %.3f mm²  (1 Cycle)\n"
		                             : "            압축 :   %s%s   @   %.0f   ⇒   %.3f mm²  (1 Cycle)\n",
		                    sG, deck_rec::PsText(c, n, nTC, 0), deck_rec::PsSpacing(c, n, nTC), deck_rec::PsArea(c, n, nTC)));
		DeckText(ctlReport, DeckFmt("                       %s%s   @   %.0f   ⇒   %.3f mm²  (2 Cycle)\n", sG, deck_rec::PsText(c, n, nTC, 1), deck_rec::PsSpacing(c, n, nTC),
		                    deck_rec::PsArea(c, n, nTC)));
		DeckText(ctlReport, DeckFmt("                                합계  : %.3f mm²\n", deck_rec::PsAreaTotal(c, n, nTC)));
	}
	DeckText(ctlReport, DeckFmt("            인장철근비 ρ : %.6f      압축철근비 ρ' : %.6f\n", calc.Get("Rate_Tension"), calc.Get("Rate_Compre")));
	DeckText(ctlReport, "         ② 플랜지를 갖는 단면 확인\n");
	DeckText(ctlReport, DeckFmt("            1.4 × dp × ρp × fps / fck  =  1.4 × %.0f × %.6f × %.3f / %.0f\n", calc.Get("Depth_PS"), calc.Get("Rho_PS"), Fps, fck));
	const double dFlange = calc.Get("FlangeCheck"), dSlab = calc.Get("Slab_Thick");
	DeckText(ctlReport, DeckFmt(dFlange < dSlab ? "            = %.3f mm  <  %.3f mm   이므로 구형단면으로 검토\n"
	                                    : "            = %.3f mm  >  %.3f mm   이므로 플랜지를 갖는 단면으로 검토\n",
	                    dFlange, dSlab));
	const double Mn = calc.Get("Bend_Mn");
	DeckText(ctlReport, "         ③ 휨강도\n");
	DeckText(ctlReport, "            ΦMn  =  Φ × { Ap×Fps×dp×(1-0.59×Pp×fps/fck) }\n");
	// The strength passes at Mu itself (ΦMn ≥ Mu); a part without results
	// has neither to judge.
	const bool bResults = !calc.map.IsEmpty();
	const DeckShownCheck mn = ShownAtLeast(Mn / kM, Ult / kM, 3, kAsciiSigns);
	DeckText(ctlReport, DeckFmt("                   =  %.3f kN.m %s Mu = %.3f kN.m", Mn / kM, bResults ? mn.szGlyph : "<", Ult / kM));
	FillOnOKorNG(ctlReport, bResults && mn.bOk, 1);
	const double qp = calc.Get("MaxSteelRate"), qpMax = calc.Get("MinQp");
	DeckText(ctlReport, "         ④ 최대 강재비\n");
	// The tendon index passes at its limit itself (qp ≤ 0.36 β1, 도로교설계기준
	// 프리스트레스트 콘크리트 휨부재의 최대 강재량), judged as printed.
	const DeckShownCheck qpCheck = ShownAtMost(qp, qpMax, 3, kAsciiSigns);
	DeckText(ctlReport, DeckFmt("            qp  =  Pp × ( fps / fck ) = %.3f %s 0.36·β1 = %.3f", qp, bResults ? qpCheck.szGlyph : ">", qpMax));
	FillOnOKorNG(ctlReport, bResults && qpCheck.bOk, 1);
	const double Mcr = calc.Get("Mcr");
	DeckText(ctlReport, "         ⑤ 최소 강재량\n");
	DeckText(ctlReport, DeckFmt("            ·균열 모멘트 Mcr = %.3f kN.m\n", Mcr / kM));
	// The tendons and bars carry at least 1.2 Mcr (ΦMn ≥ 1.2 Mcr, 도로교설계기준
	// 최소 강재량): the ratio passes at 1.2 itself, judged as printed.  A zero
	// cracking moment gives no ratio: "-" and N.G.
	const bool bRatio = Mcr != 0.0;
	const double dRatio = bRatio ? Mn / Mcr : 0.0;
	const double kMinRatio = 1.2;
	const DeckShownCheck minCheck = ShownAtLeast(dRatio, kMinRatio, 3, kAsciiSigns);
	const bool bMin = bRatio && minCheck.bOk;
	DeckText(ctlReport, DeckFmt("               ΦMn/Mcr = %.3f / %.3f = %s %s 1.2", Mn / kM, Mcr / kM, DeckNumOrDash("%.3f", dRatio, bRatio),
	                            bRatio ? minCheck.szGlyph : "<"));
	FillOnOKorNG(ctlReport, bMin, 2);

	const double L = deck_rec::Span(c, n) / 1000.0;
	const bool bF = L > 0.0;
	const double F = bF ? RoundUp(120.0 / std::sqrt(L), 3) : 0.0;
	const double r = RoundUp((bF && F < 67.0 ? F : 67.0) / 100.0, 3);
	const double dTension = deck_rec::PsAreaTotal(c, n, 0);
	DeckText(ctlReport, "      - 배력철근\n");
	DeckText(ctlReport, "         ① [도로교설계기준] 113Page\n");
	DeckText(ctlReport, DeckFmt("           ⇒ 주철근이 차량진행방향에 직각일 경우 120/√L 과 67%%중 작은값 이상 사용\n"));
	// Distribution bars take the smaller of 120/√L and 67 % of the main bars: the
	// line says which of the two applies.
	DeckText(ctlReport, DeckFmt(bF && F >= 67.0 ? "              주철근에 대한 백분율 : 120 / √L = 120 / √%.3f = %s %% ≥ 67%%\n"
	                                            : "              주철근에 대한 백분율 : 120 / √L = 120 / √%.3f = %s %% < 67%%\n",
	                            L, DeckNumOrDash("%.3f", F, bF)));
	DeckText(ctlReport, DeckFmt("\t\t\t\tAs × %.2f = %.0f × %.2f = %.3f mm²\n", r, dTension, r, r * dTension));
	DeckText(ctlReport, "         ② [콘크리트설계기준] 5.7.2.1\n");
	const double b = deck_rec::WidthUnit(c, n), T = deck_rec::Thick(c, n);
	DeckText(ctlReport, DeckFmt("           ⇒ As = 0.002·b·h = 0.002 × %.3f × %.3f = %.3f mm²\n", b, T, 0.002 * b * T));
	DeckText(ctlReport, "         ③ 사용 철근량\n");
	const double dReqDist = deck_rec::AsReqDist(c, n), dDist = deck_rec::AsDist(c, n);
	// The bars provided are judged against the required area the line shows: the
	// larger of the share of the main bars and the design's required area.
	const double dReqShown = std::max(r * dTension, dReqDist);
	DeckText(ctlReport, DeckFmt("            필요철근  : %.3f mm²\n", dReqShown));
	// Bars laid pass at the required area itself (사용철근량 ≥ 소요철근량).
	const DeckShownCheck dist = ShownAtLeast(dDist, dReqShown, 3, kAsciiSigns);
	DeckText(ctlReport, DeckFmt("            사용철근  :  %s%s   @   %.0f   ⇒   %.3f mm² %s Asreq", sG, deck_rec::BarText(c, n, deck_rec::kDistGen), deck_rec::DistSpacing(c, n), dDist,
	                            dist.szGlyph));
	FillOnOKorNG(ctlReport, dist.bOk, 2);

	if (n == 2)
	{
		DeckMap map2(10);
		GetDeckMaps().ExpansionJoint(calc.floor, map2);
		const bool bEndSlab = !map2.IsEmpty();
		auto g = [&map2](const char* szKey) { return map2[szKey]; };
		const double Arm = g("LengthArm") / 1000.0, E = g("E") / 1000.0;
		DeckMsg(ctlReport, "    (2) 지점캔틸레버부(신축이음부)\n\n");
		// Without an end cross beam there is no end slab: the design fills
		// nothing, and checks on its zeros would pass the bars against no load.
		if (!bEndSlab)
		{
			DeckText(ctlReport, kExpansionNoResult);
			return;
		}
		DeckText(ctlReport, "      - 주철근\n");
		DeckText(ctlReport, DeckFmt("        · 신축이음 :  %.0f × %.0f    · 슬래브두께 : %.3f mm    · 모멘트 팔길이 : %.3f mm\n", g("WidthExp"), g("HeightExp"),
		                    g("ThickSlab"), g("LengthArm")));
		DeckText(ctlReport, "      1) 극한하중 산정\n");
		DeckText(ctlReport, "         ① 고정하중\n");
		DeckText(ctlReport, DeckFmt("            P   =  %.3f kN\n", g("DeadLoad")));
		DeckText(ctlReport, DeckFmt("            Md =  %.3f × %.3f/2 = %.3f kN.m\n", g("DeadLoad"), Arm, g("Md") / 1000.0));
		DeckText(ctlReport, "         ② 활하중\n");
		DeckText(ctlReport, DeckFmt("           · 충격계수 i  =  %.3f\n", g("CollCoeff")));
		DeckText(ctlReport, "           · 차량하중분포폭\n");
		DeckText(ctlReport, DeckFmt("              E  = 0.35X + 0.98  = 0.35 × ( %.3f - 0.1 ) + 0.98 = %.3f m\n", Arm, E));
		DeckText(ctlReport, "           · 폭 1m 당 휨모멘트\n");
		DeckText(ctlReport, DeckFmt("              Ml = %.1f × ( %.3f - 0.1 ) × (1+%.3f) / %.3f = %.3f kN.m\n", g("Pr") / 1000.0, Arm, g("CollCoeff"), E, g("Ml") / 1000.0));
		DeckText(ctlReport, "         ③ 하중조합\n");
		DeckText(ctlReport, DeckFmt("              Mu = 1.3Md + 2.15Ml = 1.3 × %.3f + 2.15 × %.3f = %.3f kN.m\n\n", g("Md") / 1000.0, g("Ml") / 1000.0, g("Mu") / 1000.0));
		DeckText(ctlReport, "      2) 단면설계\n");
		DeckText(ctlReport, "         ① 필요철근량검토\n");
		DeckText(ctlReport, DeckFmt("             Mu = %.3f kN.m    fck = %.1f MPa    fy = %.1f MPa    B = %.1f mm\n", g("Mu") / 1000.0, fck, fy, g("B")));
		DeckText(ctlReport, DeckFmt("             d  = %.1f mm         d' = %.1f mm     φf = %.2f        φv = %.1f\n", g("D"), g("Cover"), deck_rec::PhiBending(c),
		                    deck_rec::PhiShear(c)));
		DeckText(ctlReport, "             Mu /φ = As × fy × (d - a/2)     ...... (1)\n");
		DeckText(ctlReport, "             a = As × fy / (0.85 × fck × b)  ...... (2)\n");
		const double Asreq = g("Asreq"), Asuse = deck_rec::ExpAreaTotal(c);
		// A section no area of steel makes carry Mu has no required area.
		const bool bOverload = g("Overload") != 0.0;
		if (bOverload)
			DeckText(ctlReport, "             필요철근량  Asreq  :  단면부족 (Mu 가 단면의 최대저항모멘트를 넘음)\n");
		else
			DeckText(ctlReport, DeckFmt("             필요철근량  Asreq  :  %.3f mm²\n", Asreq));
		DeckText(ctlReport, DeckFmt("             사용철근량  Asuse  :  %s%s  @ %.0f   =  %.3f   mm² (1Cycle)\n", sG, deck_rec::ExpText(c, 0), deck_rec::ExpSpacing(c), deck_rec::ExpArea(c, 0)));
		DeckText(ctlReport, DeckFmt("                                            %s%s  @ %.0f   =  %.3f   mm²  (2Cycle)\n", sG, deck_rec::ExpText(c, 1), deck_rec::ExpSpacing(c),
		                    deck_rec::ExpArea(c, 1)));
		const DeckShownCheck use = ShownAtLeast(Asuse, Asreq, 3, kAsciiSigns);
		DeckText(ctlReport, DeckFmt("                                    합계  :  %.3f mm² %s  Asreq", Asuse, use.szGlyph));
		FillOnOKorNG(ctlReport, !bOverload && use.bOk, 1);
		const double Asmin = g("Asmin"), Asmax = g("Asmax");
		DeckText(ctlReport, "         ② 철근비검토\n");
		DeckText(ctlReport, DeckFmt("            Asmin  =  0.25 √fck × b × d/fy = %.3f mm²\n", g("Asmin1")));
		DeckText(ctlReport, DeckFmt("            Asmin  =  1.4 × b × d / fy = %.3f mm²\n", g("Asmin2")));
		DeckText(ctlReport, DeckFmt("            Asmin  =  Asreq × 4/3 = %.3f mm²\n", g("Asmin3")));
		DeckText(ctlReport, "              (둘 중 큰 값, 단 Asreq × 4/3 이하)\n");
		DeckText(ctlReport, DeckFmt("                ∴ Asmin = %.3f mm²\n", Asmin));
		DeckText(ctlReport, "             Pmax  =  0.75 × Pb = 0.75 × 0.85 × k1 × fck/fy × 600 / (600 + fy)\n");
		DeckText(ctlReport, DeckFmt("                       =  %.3f\n", g("Pmax")));
		DeckText(ctlReport, DeckFmt("            Asmax  = Pmax × b × d = %.3f mm²\n", Asmax));
		// The bars laid lie between the least and the largest area, both
		// limits included (Asmin ≤ As ≤ Asmax = ρmax·b·d), judged on the areas
		// as printed.
		const DeckShownCheck toMax = ShownAtMost(Asuse, Asmax, 3, kAsciiSigns), toMin = ShownAtLeast(Asuse, Asmin, 3, kAsciiSigns);
		if (!toMax.bOk)
			DeckText(ctlReport, "                 ∴ Asuse  >  Asmax");
		else if (!toMin.bOk)
			DeckText(ctlReport, "                 ∴ Asuse  <  Asmin");
		else
			DeckText(ctlReport, DeckFmt("                 ∴ Asmin  ≤  Asuse  %s  Asmax", toMax.szGlyph));
		FillOnOKorNG(ctlReport, toMax.bOk && toMin.bOk, 2);
		const double Mn2 = g("Mn"), Mu2 = g("Mu");
		DeckText(ctlReport, "      3) 휨에대한 검토\n");
		DeckText(ctlReport, DeckFmt("           a  = As × fy / ( 0.85 × fck × b ) = %.3f mm\n", g("A")));
		DeckText(ctlReport, DeckFmt("       φMn = φ × As × fy × (d - a/2) = %.3f kN.m\n", Mn2 / kM));
		// Mu is per mm of width, φMn on the strip b.
		const bool bMn = Mn2 >= Mu2 * g("B");
		DeckText(ctlReport, bMn ? "             ∴ φMn  ≥  Mu" : "             ∴ φMn  <  Mu");
		FillOnOKorNG(ctlReport, bMn, 1);
		return;
	}

	const double dUp = calc.Get("D_Upper"), dLo = calc.Get("D_Lower");
	DeckMsg(ctlReport, "    (2) 단부\n\n");
	DeckText(ctlReport, "      - 주철근\n");
	DeckText(ctlReport, "        ☞ 들보 단부의 차도부분 바닥판은 연속성의 단절로 인한 휨모멘트의 증가 및 \n");
	DeckText(ctlReport, "           신축이음장치로 인한 차량하중의 충격이 작용하므로 이에 대한 보강을 하여야 한다.\n");
	DeckText(ctlReport, DeckFmt("             Mu  =  2Ml + Md  = 2 × %.3f + %.3f + %.3f = %.3f kN.m\n", calc.Get("D_LiveLoad") / kM, calc.Get("D_PreLoad") / kM,
	                    calc.Get("D_PostLoad") / kM, calc.Get("D_Mu") / kM));
	DeckText(ctlReport, DeckFmt("        · 설계하중 작용시 유효프리스트레스 긴장력 Pe = %.3f kN\n", calc.Get("D_Pe") / 1000.0));
	DeckText(ctlReport, DeckFmt("        · 설계하중 작용시 유효프리스트레스 모멘트 Me = %.3f kN.m\n", calc.Get("D_Me") / kM));
	DeckText(ctlReport, DeckFmt("           상연응력  :  %.3f MPa      하연응력  : %.3f MPa\n", dUp, dLo));
	DeckText(ctlReport, DeckFmt("           사용철근  :  %s%s   @   %.0f   ⇒   %.3f mm² (1 Cycle)\n", sG, deck_rec::BarText(c, n, deck_rec::kMainEnd1), deck_rec::EndMainSpacing(c, n),
	                    deck_rec::AsEnd(c, n, 0)));
	DeckText(ctlReport, DeckFmt("                          %s%s   @   %.0f   ⇒   %.3f mm² (2 Cycle)\n", sG, deck_rec::BarText(c, n, deck_rec::kMainEnd2), deck_rec::EndMainSpacing(c, n),
	                    deck_rec::AsEnd(c, n, 1)));
	const double AsEnd = deck_rec::AsEnd(c, n, 2), DAs = calc.Get("D_As"), DT = calc.Get("D_T");
	DeckText(ctlReport, DeckFmt("                                        합계 : %.3f mm²\n", AsEnd));
	// The tension zone from the face in tension (compression positive), over
	// the strip b, the width the bar areas are given for.
	const double dTen = std::fmin(dUp, dLo), dOther = std::fmax(dUp, dLo);
	if (dTen < 0.0 && dOther > 0.0)
	{
		DeckText(ctlReport, DeckFmt("            x = %.3f × %.3f / ( %.3f + %.3f ) = %.3f mm\n", std::fabs(dTen), dSlab, std::fabs(dTen), std::fabs(dOther), calc.Get("D_X")));
		DeckText(ctlReport, DeckFmt("            T = %.3f × %.3f × 1/2 × %.0f = %.3f N\n", std::fabs(dTen), calc.Get("D_X"),
		                            deck_rec::WidthUnit(c, n), DT));
	}
	else if (dTen < 0.0)
		DeckText(ctlReport, DeckFmt("            T = ( %.3f + %.3f ) × %.3f × 1/2 × %.0f = %.3f N\n", std::fabs(dTen), std::fabs(dOther), calc.Get("D_X"),
		                            deck_rec::WidthUnit(c, n), DT));
	else
		DeckText(ctlReport, DeckFmt("            T = %.3f N (전단면 압축)\n", DT));
	// The bar stress the design divided the tension by; without it a tension
	// has no required area, and the check fails rather than passing on 0.
	const double fsa = deck_rec::Fsa(c);
	const bool bFsa = fsa > 0.0 || !(DT > 0.0);
	const DeckShownCheck end = ShownAtMost(DAs, AsEnd, 3, kAsciiSigns);
	const bool bEndOk = bFsa && end.bOk;
	DeckText(ctlReport, DeckFmt("            Asreq = %.3f / %s = %s mm²  %s  Asuse", DT, DeckNumOrDash("%.3f", fsa, fsa > 0.0), DeckNumOrDash("%.3f", DAs, bFsa),
	                            bFsa ? end.szGlyph : ">"));
	FillOnOKorNG(ctlReport, bEndOk, 2);
	const double dReqEndDist = deck_rec::AsReqEndDist(c, n), dEndDist = deck_rec::AsEndDist(c, n);
	DeckText(ctlReport, "      - 배력철근\n");
	DeckText(ctlReport, DeckFmt("           필요철근  :  Asreq  =  %.3f × 2  =  %.3f mm²\n", dReqDist, dReqEndDist));
	const DeckShownCheck endDist = ShownAtLeast(dEndDist, dReqEndDist, 3, kAsciiSigns);
	DeckText(ctlReport, DeckFmt("           사용철근  :  %s%s   @   %.0f   ⇒   %.3f mm² %s  Asreq", sG, deck_rec::BarText(c, n, deck_rec::kDistEnd), deck_rec::EndDistSpacing(c, n), dEndDist,
	                            endDist.szGlyph));
	FillOnOKorNG(ctlReport, endDist.bOk, 1);
}
