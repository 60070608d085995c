// The deck slab texts of the transverse prestress (tendon stresses after
// losses, concrete stresses) and of the empirical rebar design of the slab
// between the girders.
#include "Entravo/stressout/DeckText.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckMapSource.h"
#include "VelmoCalc/deckdesign/DeckPrestressModel.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

using namespace deck_text;
namespace deck_rec = deck_record;

namespace deck_prestress
{
// A check of the full-width rule: value below the limit passes; equal or
// above fails.
void Check(CXvRichEdit& e, const CString& sLabel, const char* szValue, double v, const char* szMiddle, const char* szMiddleArg,
           double a, const char* szEnd)
{
	const char* szGlyph = v < a ? "＜" : v == a ? "≥" : "＞";
	DeckText(e, sLabel);
	DeckMsg(e, DeckFmt(szValue, v));
	DeckText(e, DeckFmt(szMiddle, szGlyph, szMiddleArg));
	DeckMsg(e, DeckFmt(szValue, a));
	DeckMsg(e, DeckFmt(szEnd, v < a ? "∴ O.K" : "∴ N.G"), CPlateStressOut::kColorRed);
}

// The same check when an input is missing (a tendon without its jacking
// stress, or a strength that leaves the limit 0): "-" for what cannot be
// had and a red "∴ N.G" that names the missing input, never a stress
// against an allowable of 0.
void CheckOrMissing(CXvRichEdit& e, const CString& sLabel, const char* szValue, double v, bool bValue, const char* szMiddle, double dStrength,
                    double a, const char* szStrengthName, const char* szEnd)
{
	CString sMissing = bValue ? CString() : CString("긴장응력(fj)");
	if (!(dStrength > 0.0))
		sMissing += (sMissing.IsEmpty() ? "" : ", ") + CString(szStrengthName);
	if (sMissing.IsEmpty())
	{
		Check(e, sLabel, szValue, v, szMiddle, DeckFmt("%.2f", dStrength), a, szEnd);
		return;
	}
	DeckText(e, sLabel);
	DeckMsg(e, bValue ? DeckFmt(szValue, v) : CString("- MPa    "));
	DeckText(e, DeckFmt(szMiddle, "", dStrength > 0.0 ? (LPCTSTR)DeckFmt("%.2f", dStrength) : "-"));
	DeckMsg(e, dStrength > 0.0 ? DeckFmt(szValue, a) : CString("- MPa    "));
	DeckMsg(e, DeckFmt(szEnd, (LPCTSTR)("∴ N.G  (입력 없음 : " + sMissing + ")")), CPlateStressOut::kColorRed);
}

const char* const kOk = "    ... O.K\n";
const char* const kNg = "    ... N.G\n";
void Verdict(CXvRichEdit& e, bool bOk)
{
	DeckMsg(e, bOk ? kOk : kNg, bOk ? CPlateStressOut::kColorBlue : CPlateStressOut::kColorRed);
}

// Nominal diameters (mm) of the empirical design's bar-size indices.
constexpr double kEmpDia[16] = {13, 16, 19, 22, 25, 29, 32, 35, 12.7, 15.9, 19.1, 22.2, 25.4, 28.6, 31.8, 34.9};
}  // namespace deck_prestress

// ---- tendon stresses ----------------------------------------------------------------------

void CPlateStressOut::SlabSectionPrestress(long nSection, CXvRichEdit& ctlReport)
{
	using namespace deck_prestress;
	DeckData d(*this);
	DeckCalc calc(d);
	GetDeckMaps().PreStressLoss(calc.floor, GetStd() ? GetStd()->GetCalcStd() : nullptr, calc.map, nSection);

	DeckMsg(ctlReport, "    < 단면제원 >\n\n");
	const char* const kLabel[3] = {"    - 좌측 캔틸레버부 : ", "    - 중       앙      부 : ", "    - 우측 캔틸레버부 : "};
	const char* const kTail[3] = {"Left", "Middle", "Right"};
	for (int i = 0; i < 3; ++i)
	{
		auto v = [&](const char* szHead) { return calc.Get(DeckFmt("%s_%s", szHead, kTail[i])); };
		DeckText(ctlReport, DeckFmt("%s ㆍ높이H = %.0f mm, ㆍA = %.0f mm², ㆍyb = %.0f mm, ㆍI = %.0f mm⁴, Zb = %.0f mm³, ep = %.0f mm \n", kLabel[i],
		                    v("Height"), v("Area"), v("Yb"), v("I"), v("Zb"), v("Ep")));
	}
	DeckText(ctlReport, "\n");
	DeckMsg(ctlReport, "    < PS강재 제원 >\n\n");
	DeckText(ctlReport, "    ㆍ사용 긴장재\n");
	const double dQty = calc.Get("Tendon_Qty"), dArea = calc.Get("Tendon_Area");
	DeckText(ctlReport, DeckFmt("      φ %.2f mm   x   %.0f   =   %.2f   x   %.0f   =   %.2f mm²\n\n", calc.Get("Tendon_Dia"), dQty, dArea, dQty,
	                    dArea * dQty));
	PortionHeading(ctlReport, nSection, d.pBridge ? d.pBridge->GetTendonFixModel() : 0);
	DeckText(ctlReport, "    ① 프리스트레싱 직후 긴장재 응력 및 허용응력 검토   ( ☞ 도.설.해 4.6.3.3 )\t\t(단위 : MPa)\n");
	const double fpt = calc.Get("Stress_Total");
	DeckText(ctlReport, DeckFmt("     ㆍ긴장응력 (fj) : %.3f ㆍ마찰손실(ΔfpF) : %.3f ㆍ활동손실(Δfan) : %.3f ㆍ탄성손실(ΔfpEL) : %.3f ㆍ총손실량(Δfpt) : %.3f ㆍ긴장재응력(fpt) : %.3f \n\n",
	                    calc.Get("Stress_Fj"), calc.Get("Loss_Fric"), calc.Get("Loss_Act"), calc.Get("Loss_E"), calc.Get("Loss_Total"), fpt));
	DeckText(ctlReport, "     - 허용응력검토\n");
	const char* const kTendon = "%.2f MPa    ";
	// A tendon stress comes from its jacking stress: without it every stress
	// after losses reads 0 and would pass.
	const bool bFj = calc.Get("Stress_Fj") > 0.0;
	CheckOrMissing(ctlReport, "     ㆍfpt    =    ", kTendon, fpt, bFj, "%s    0.70 fpu    =    0.70 * %s    =    ", calc.Get("Str_Ulimate"),
	               calc.Get("Fact_Ulimate"), "fpu", "%s\n");
	CheckOrMissing(ctlReport, "     ㆍfpt    =    ", kTendon, fpt, bFj, "%s    0.83 fy      =    0.83 * %s    =    ", calc.Get("Str_Yield"),
	               calc.Get("Fact_Yield"), "fy", "%s\n\n");
	DeckText(ctlReport, "    ② 시간에 따른 총 손실을 고려한 긴장재 응력 산정 및 허용응력 검토   ( ☞ 도.설 4.6.3.3 )\t\n");
	DeckText(ctlReport, DeckFmt("     ㆍ긴장재응력 (fpt) : %.3f ㆍ건조수축(ΔfpSH) : %.3f ㆍ크리프손실(ΔfpCR) : %.3f ㆍ릴랙세이션(ΔfpR) : %.3f ㆍ총손실량(Δfpe) : %.3f ㆍ유효긴장재응력(fpe) : %.3f \n\n",
	                    calc.Get("Time_FJ"), calc.Get("Time_Sh"), calc.Get("Time_Cr"), calc.Get("Time_Re"), calc.Get("Time_To"),
	                    calc.Get("Time_EFJ")));
	DeckText(ctlReport, "     - 허용응력검토\n");
	CheckOrMissing(ctlReport, "     ㆍfpe    =    ", kTendon, calc.Get("Time_EFJ"), bFj, "%s    0.80 fy      =    0.80 * %s    =    ",
	               calc.Get("Str_Yield2"), calc.Get("Fact_Yield2"), "fy", "%s\n\n");
}

// ---- concrete stresses --------------------------------------------------------------------

void CPlateStressOut::SlabPrestresscheck(long nSide, CXvRichEdit& ctlReport)
{
	using namespace deck_prestress;
	DeckData d(*this);
	DeckCalc calc(d);
	GetDeckMaps().PreStressCheck(calc.floor, GetStd() ? GetStd()->GetCalcStd() : nullptr, calc.map, nSide);
	PortionHeading(ctlReport, nSide, d.pBridge ? d.pBridge->GetTendonFixModel() : 0);
	// The design's own verdict of each fibre (a tension is judged by its size
	// against the tension allowable); a check without its inputs names them.
	const CString sMissing = deck_ps_model::MissingInputText((long)calc.Get("Missing_Input"));
	if (!sMissing.IsEmpty())
		DeckMsg(ctlReport, "     " + sMissing + "  ∴ N.G\n\n", CPlateStressOut::kColorRed);
	const char* const kConc = "%.3f MPa    ";
	auto check = [&](const char* szLabel, const CString& sForce, const CString& sAllow, const CString& sOk, int nStage,
	                 const char* szEnd) {
		const double v = calc.Get(sForce);
		const double a = calc.Get(sAllow);
		const bool bOk = calc.Get(sOk) != 0.0;
		// The rule texts: 0/1 right after prestressing, 2/3 under the design load.
		const CString sLabel = d.pCalc ? d.pCalc->m_sAllowRule[2 * nStage + (v < 0.0 ? 1 : 0)] : CString();
		if (a == 0.0)
		{
			// A rule that admits no tension (or no strength) has no allowable to show.
			DeckText(ctlReport, szLabel);
			DeckMsg(ctlReport, DeckFmt(kConc, v));
			DeckText(ctlReport, v < 0.0 ? " : 인장응력 불허    " : " : 허용응력 없음    ");
			DeckMsg(ctlReport, DeckFmt(szEnd, bOk ? "∴ O.K" : "∴ N.G"), CPlateStressOut::kColorRed);
			return;
		}
		// A tension's allowable is shown with the tension's sign.
		const double aSigned = v < 0.0 ? -a : a;
		const char* szGlyph = v < aSigned ? "＜" : v == aSigned ? "=" : "＞";
		DeckText(ctlReport, szLabel);
		DeckMsg(ctlReport, DeckFmt(kConc, v));
		DeckText(ctlReport, DeckFmt("%s    %s    =    ", szGlyph, (LPCTSTR)sLabel));
		DeckMsg(ctlReport, DeckFmt(kConc, aSigned));
		DeckMsg(ctlReport, DeckFmt(szEnd, bOk ? "∴ O.K" : "∴ N.G"), CPlateStressOut::kColorRed);
	};
	// The slab between the girders is checked at its midpoint and over the girders.
	const int nAt = nSide == 2 ? 2 : 1;
	for (int k = 0; k < nAt; ++k)
	{
		const CString sAt = k == 0 ? CString() : CString("_Girder");
		if (nSide == 2)
			DeckText(ctlReport, k == 0 ? "    ◈ 지간 중앙부 (거더 사이 중앙)\n\n" : "    ◈ 거더 위 (지점부)\n\n");
		const char* const kWhen[2] = {"Before", "After"};
		for (int w = 0; w < 2; ++w)
		{
			const CString sWhen = CString(kWhen[w]) + sAt;
			DeckText(ctlReport, w == 0 ? "    ① 프리스트레싱 도입 직후의 응력 검토\n\n" : "    ② 설계하중 작용시의 응력 검토\n\n");
			DeckText(ctlReport, "     - 상연 허용 응력 검토\n");
			check("        fc,top    =    ", "Force_Top_" + sWhen, "Allow_Top_" + sWhen, "OK_Top_" + sWhen, w, "%s \n");
			DeckText(ctlReport, "     - 하연 허용 응력 검토\n");
			check("        fc,bot    =    ", "Force_Bot_" + sWhen, "Allow_Bot_" + sWhen, "OK_Bot_" + sWhen, w, "%s \n\n");
		}
	}
}

// ---- empirical rebar design of the slab centre ------------------------------------------

namespace deck_empirical
{
// Cantilever length (mm): the slab width beyond the girder minus half the
// web of that girder at its first section point.
double CantileverLength(CDararIzidurApp* pBridge, int bLeft)
{
	const long nG = bLeft ? 0 : pBridge->GetGirdersu() - 1;
	CPlateGirderApp* pGir = nG >= 0 ? pBridge->GetGirder(nG) : nullptr;
	if (pGir == nullptr)
		return 0.0;
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_STT_GIRDER);
	const double dWeb = pBx ? pGir->GetThickJewon(2, pBx) : 0.0;
	return (bLeft ? pBridge->m_dWidthSlabLeft : pBridge->m_dWidthSlabRight) - dWeb / 2.0;
}

// One provided bar line "prefix dia @ spacing = area"; the size index picks
// the diameter, and an index outside the table prints "-".
CString BarLine(const char* szFormat, const CString& sPrefix, int nIndex, double dSpacing, double dArea, bool& bIndexOk)
{
	double dDia = 0.0;
	const bool bOk = DeckTableDia(deck_prestress::kEmpDia, nIndex, dDia);
	bIndexOk = bIndexOk && bOk;
	return DeckFmt(szFormat, sPrefix, bOk ? DeckFmt("%.0f", dDia) : CString("-"), dSpacing, dArea);
}
}  // namespace deck_empirical

void CPlateStressOut::Output_RebarQtyExperienceCheck(CXvRichEdit& ctlReport)
{
	using namespace deck_prestress;
	using namespace deck_empirical;
	DeckData d(*this);
	DeckMsg(ctlReport, "    < 중앙부 슬래브 철근량 산정 >\n\n", kColorBlue);
	DeckMsg(ctlReport, "  (1) 설계조건\n\n");
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	CCalcGeneral gen(d.pDm);
	const double t = deck_rec::SlabThick(d.pBridge) - deck_rec::SlabHaunch(d.pBridge);
	const double Le = gen.CalcCentPart_L();
	DeckText(ctlReport, DeckFmt("     바닥판 두께 : %.0f mm     유효지간 : %.0f mm     철근덮개(상면) : %.0f mm     철근덮개(하면) : %.0f mm\n\n", t, Le,
	                    deck_rec::CoverTop(c), deck_rec::CoverBottom(c)));
	DeckText(ctlReport, "     ① 지지부재 : 강재 주거더\n");
	DeckText(ctlReport, "     ② 콘크리트가 현장타설되고 습윤양생되어야 함.\n");
	DeckText(ctlReport, "     ③ 주거더 플랜지부의 헌치와 같이 국부적으로 두껍게 한 곳을 제외한 상태에서 전체적으로 바닥판의 두께가 일정함.\n");

	// ④ span to thickness; a zero thickness gives no ratio.
	DeckText(ctlReport, "     ④ 바닥판 두께에 대한 유효지간의 비가 6 이상 15 이하\n");
	if (t == 0.0)
	{
		DeckText(ctlReport, DeckFmt("          %.3f  /  %.3f  =  -", Le / 1000.0, 0.0));
		Verdict(ctlReport, false);
	}
	else
	{
		const double r = Le / t;
		if (r >= 6.0 && r <= 15.0)
			DeckText(ctlReport, DeckFmt("          6  <  %.3f  /  %.3f  =  %.3f  <  15", Le / 1000.0, t / 1000.0, r));
		else if (r < 6.0)
			DeckText(ctlReport, DeckFmt("          6  >  %.3f  /  %.3f  =  %.3f", Le / 1000.0, t / 1000.0, r));
		else
			DeckText(ctlReport, DeckFmt("          %.3f  /  %.3f  =  %.3f  >  15", Le / 1000.0, t / 1000.0, r));
		Verdict(ctlReport, r >= 6.0 && r <= 15.0);
	}

	// ⑤ depth between the outer faces of the top and bottom bars.
	DeckText(ctlReport, "     ⑤ 바닥판의 상부와 하부에 배근된 철근의 외측면 사이의 두께가 150 mm 이상\n");
	double dTop = 0.0, dBot = 0.0;
	const bool bTop = DeckTableDia(kEmpDia, deck_rec::EmpTopIndex(c, 0), dTop);
	const bool bBot = DeckTableDia(kEmpDia, deck_rec::BarIndex(c, 2, deck_rec::kMainGen1), dBot);
	const double dInner = t - deck_rec::CoverTop(c) - deck_rec::CoverBottom(c);
	// The conditions ⑤, ⑥ and ⑧ are bounds the limit itself meets ("이상",
	// "이하"): a value at its limit passes and its line says "≥" or "≤".
	const double s = dTop / 2.0 + dInner + dBot / 2.0;
	const bool bS = bTop && bBot && s >= 150.0;
	const char* szS = !bS ? "<" : s > 150.0 ? ">" : "≥";
	DeckText(ctlReport, DeckFmt("          %s  +  %.3f  +  %s  =  %s  %s  %.3f", DeckNumOrDash("%.3f", dTop / 2.0, bTop), dInner,
	                    DeckNumOrDash("%.3f", dBot / 2.0, bBot), DeckNumOrDash("%.3f", s, bTop && bBot), szS, 150.0));
	Verdict(ctlReport, bS);

	DeckText(ctlReport, "     ⑥ 유효지간이 표준차선폭 3.6m 이하\n");
	const char* szLe = Le > 3600.0 ? ">" : Le == 3600.0 ? "≤" : "<";
	DeckText(ctlReport, DeckFmt("          %.3f m  %s  3.6 m", Le / 1000.0, szLe));
	Verdict(ctlReport, Le <= 3600.0);
	// ⑦ the least slab thickness of the empirical design: 240 mm or more.
	DeckText(ctlReport, "     ⑦ 바닥판의 흠집, 마모면, 그리고 보호덮개층을 제외한 바닥판의 최소두께가 240 mm\n");
	DeckText(ctlReport, DeckFmt(t >= 240.0 ? "          %.0f mm  ≥  240 mm" : "          %.0f mm  <  240 mm", t));
	Verdict(ctlReport, t >= 240.0);
	DeckText(ctlReport, "     ⑧ 캔틸레버부의 길이가 내측바닥판 두께의 5배 이상이거나, 캔틸레버부의 길이가 내측\n");
	DeckText(ctlReport, "         바닥판 두께의 3배 이상이고 구조적으로 연속적인 콘크리트 방호책과 합성이 된 경우\n");
	for (int nSide = 0; nSide < 2; ++nSide)
	{
		const bool bWall = d.pBridge->GetCurGuardWall(nSide == 0 ? 0 : 2) != nullptr;
		const double k = bWall ? 3.0 : 5.0;
		const double dLenMm = CantileverLength(d.pBridge, nSide == 0);
		const double dLen = dLenMm / 1000.0;
		// Without a slab thickness k t is no bound: the overhang cannot be
		// judged, and the condition fails rather than passing against 0.
		if (!(t > 0.0))
		{
			DeckText(ctlReport, DeckFmt("         ▷ %s 캔틸레버 길이 (%s) :  %.3f m  ,  %s t = -  (바닥판 두께 없음)", nSide == 0 ? "좌측" : "우측",
			                            bWall ? "방호책 있음" : "방호책 없음", dLen, bWall ? "3" : "5"));
			Verdict(ctlReport, false);
			continue;
		}
		// In mm, as entered; the overhang at k t itself allows the empirical
		// design, as the design's own check of the overhang judges it.
		const bool bOk = dLenMm >= k * t;
		CString sLine = DeckFmt("         ▷ %s 캔틸레버 길이 (%%s) :  %%.3f m  %s  %%.3f  ×  %s  =  %%.3f m", nSide == 0 ? "좌측" : "우측",
		                    !bOk ? "<" : dLenMm > k * t ? ">" : "≥", bWall ? "3" : "5");
		DeckText(ctlReport, DeckFmt(sLine, bWall ? "방호책 있음" : "방호책 없음", dLen, t / 1000.0, k * t / 1000.0));
		Verdict(ctlReport, bOk);
	}
	// ⑨ the concrete the empirical design asks: 27 MPa or more at 28 days.
	const double kEmpFck = 27.0;
	DeckText(ctlReport, DeckFmt("     ⑨ 콘크리트의 28일 압축강도는 %.0f MPa 이상\n", kEmpFck));
	DeckText(ctlReport, DeckFmt(c->m_dFck >= kEmpFck ? "          fck = %.1f MPa  ≥  %.0f MPa" : "          fck = %.1f MPa  <  %.0f MPa", c->m_dFck, kEmpFck));
	Verdict(ctlReport, c->m_dFck >= kEmpFck);
	DeckText(ctlReport, "     ⑩ 철근 콘크리트 바닥판은 바닥판을 지지하는 구조부재들과 완전합성거동\n\n");

	DeckMsg(ctlReport, "  (2) 철근배근량\n\n");
	DeckText(ctlReport, "     ① 지간방향  :\n");
	DeckText(ctlReport, DeckFmt("        하부철근량 - 콘크리트 바닥판 단면의 0.4%% 이상\n"));
	DeckText(ctlReport, DeckFmt("        상부철근량 - 콘크리트 바닥판 단면의 0.3%% 이상\n"));
	DeckText(ctlReport, "     ② 지간방향에 직각방향  :\n");
	DeckText(ctlReport, DeckFmt("        하부철근량 - 콘크리트 바닥판 단면의 0.3%% 이상\n"));
	DeckText(ctlReport, DeckFmt("        상부철근량 - 콘크리트 바닥판 단면의 0.3%% 이상\n\n"));

	DeckMsg(ctlReport, "  (3) 사용철근량\n\n");
	const double Ag = t * 1000.0;
	const CString sPre = deck_rec::BarGrade(c);
	const char* const kCycle1 = "                          사용철근량  Asuse  :  %s%s  @ %.0f   =  %.3f   mm²\n";
	const char* const kCycle2 = "                                                         %s%s  @ %.0f   =  %.3f   mm²\n";
	const char* const kOne = "                          사용철근량  Asuse  :  %s%s  @ %.0f   =  %.3f  mm²";
	// A total line states the comparison it judges.  The area provided must
	// be at least the area required (도로교설계기준, 경험적 설계의 최소 철근량):
	// an area equal to it passes, no bars at all do not.
	const char* const kTotal = "                                                      합계 %.3f mm²  %s  Asreq ( %.3f mm² )";
	auto sign = [](double dHave, double dReq) { return dHave > dReq ? ">" : (dHave == dReq ? "=" : "<"); };
	auto enough = [](double dHave, double dReq) { return dHave > 0.0 && dHave >= dReq; };
	// Two-cycle set: both lines, then the total against the required area.
	auto twoCycles = [&](int nIdx1, int nIdx2, double dSpa, double a1, double a2, double dTotal, double dReq) {
		bool bIdx = true;
		DeckText(ctlReport, BarLine(kCycle1, sPre, nIdx1, dSpa, a1, bIdx));
		DeckText(ctlReport, BarLine(kCycle2, sPre, nIdx2, dSpa, a2, bIdx));
		DeckText(ctlReport, DeckFmt(kTotal, dTotal, sign(dTotal, dReq), dReq));
		Verdict(ctlReport, bIdx && enough(dTotal, dReq));
	};
	auto oneCycle = [&](int nIdx, double dSpa, double dArea, double dReq) {
		bool bIdx = true;
		DeckText(ctlReport, BarLine(kOne, sPre, nIdx, dSpa, dArea, bIdx));
		Verdict(ctlReport, bIdx && enough(dArea, dReq));
	};
	// The layers as the deck rebar check step enters them and the empirical
	// design checks them: the top layer is the record's empirical bars (0.3 %
	// of the section each way), the bottom layer its general-zone main bars
	// (0.4 %) and distribution bar (0.3 %); each set against the requirement
	// the design computed for it.
	const double dReqTop = deck_rec::EmpTopReq(c);
	const double dReqBottom = deck_rec::AsReqExpMain(c);
	DeckText(ctlReport, "      ① 일반부 주철근\n");
	DeckText(ctlReport, DeckFmt("         상면철근     필요철근량  Asreq  :  %.0f  ×  0.3%%  =  %.3f  mm²\n", Ag, dReqTop));
	twoCycles(deck_rec::EmpTopIndex(c, 0), deck_rec::EmpTopIndex(c, 1), deck_rec::EmpTopSpacing(c), deck_rec::EmpTopArea(c, 0),
	          deck_rec::EmpTopArea(c, 1), deck_rec::EmpTopArea(c, 2), dReqTop);
	DeckText(ctlReport, DeckFmt("         하면철근     필요철근량  Asreq  :  %.0f  ×  0.4%%  =  %.3f  mm²\n", Ag, dReqBottom));
	twoCycles(deck_rec::BarIndex(c, 2, deck_rec::kMainGen1), deck_rec::BarIndex(c, 2, deck_rec::kMainGen2), deck_rec::MainSpacing(c, 2), deck_rec::AsMain(c, 2, 0),
	          deck_rec::AsMain(c, 2, 1), deck_rec::AsExpMain(c), dReqBottom);
	DeckText(ctlReport, "        ② 일반부 배력철근\n");
	DeckText(ctlReport, DeckFmt("         상면철근     필요철근량  Asreq  :  %.0f  ×  0.3%%  =  %.3f  mm²\n", Ag, deck_rec::EmpDistTopReq(c)));
	oneCycle(deck_rec::EmpDistTopIndex(c), deck_rec::EmpDistTopSpacing(c), deck_rec::EmpDistTopArea(c), deck_rec::EmpDistTopReq(c));
	DeckText(ctlReport, DeckFmt("         하면철근     필요철근량  Asreq  :  %.0f  ×  0.3%%  =  %.3f  mm²\n", Ag, deck_rec::AsReqExpDist(c)));
	oneCycle(deck_rec::BarIndex(c, 2, deck_rec::kDistGen), deck_rec::DistSpacing(c, 2), deck_rec::AsExpDist(c), deck_rec::AsReqExpDist(c));
	// The slab end holds twice the general bars: the general bottom bars run
	// on through it and the end bars are laid between them, so both count,
	// as the empirical design judges the end zone.
	const char* const kEndSum = "                                                      합계 %.3f mm²\n";
	const char* const kWithMain = "                                                      일반부 주철근 포함 합계 %.3f mm²  %s  Asreq ( %.3f mm² )";
	const char* const kWithDist = "                                                      일반부 배력철근 포함 합계 %.3f mm²  %s  Asreq ( %.3f mm² )";
	DeckText(ctlReport, "        ③ 단부 주철근\n");
	DeckText(ctlReport, DeckFmt("                          필요철근량  Asreq  :  %.0f  ×  2배  =  %.3f  mm²\n", dReqBottom, 2.0 * dReqBottom));
	{
		bool bIdx = true;
		const double dEnd = deck_rec::AsEnd(c, 2, 2), dWith = deck_rec::AsExpMain(c) + dEnd;
		DeckText(ctlReport, BarLine(kCycle1, sPre, deck_rec::BarIndex(c, 2, deck_rec::kMainEnd1), deck_rec::EndMainSpacing(c, 2), deck_rec::AsEnd(c, 2, 0), bIdx));
		DeckText(ctlReport, BarLine(kCycle2, sPre, deck_rec::BarIndex(c, 2, deck_rec::kMainEnd2), deck_rec::EndMainSpacing(c, 2), deck_rec::AsEnd(c, 2, 1), bIdx));
		DeckText(ctlReport, DeckFmt(kEndSum, dEnd));
		DeckText(ctlReport, DeckFmt(kWithMain, dWith, sign(dWith, 2.0 * dReqBottom), 2.0 * dReqBottom));
		Verdict(ctlReport, bIdx && enough(dWith, 2.0 * dReqBottom));
	}
	DeckText(ctlReport, "        ④ 단부 배력철근\n");
	const double dReqDist = deck_rec::AsReqExpDist(c);
	DeckText(ctlReport, DeckFmt("                              필요철근량  Asreq  :  %.0f  ×  2배  =  %.3f  mm²\n", dReqDist, 2.0 * dReqDist));
	{
		bool bIdx = true;
		const double dWith = deck_rec::AsExpDist(c) + deck_rec::AsEndDist(c, 2);
		DeckText(ctlReport, BarLine(kOne, sPre, deck_rec::BarIndex(c, 2, deck_rec::kDistEnd), deck_rec::EndDistSpacing(c, 2), deck_rec::AsEndDist(c, 2), bIdx) + "\n");
		DeckText(ctlReport, DeckFmt(kWithDist, dWith, sign(dWith, 2.0 * dReqDist), 2.0 * dReqDist));
		Verdict(ctlReport, bIdx && enough(dWith, 2.0 * dReqDist));
	}
}
