// The deck slab texts of the rebar quantity check, the least thickness for
// deflection and the crack check.
#include "Entravo/deckdesign/DeckPath.h"
#include "Entravo/stressout/DeckText.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckFlexure.h"
#include "VelmoCalc/deckdesign/DeckMapSource.h"
#include "VelmoCalc/deckdesign/DeckPrestressModel.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "common/text/Rounding.h"

#include <cmath>

using namespace deck_text;
namespace deck_rec = deck_record;

namespace deck_rebar
{
// Blue "... O.K" or red "... N.G" with the given ending.
void Verdict(CXvRichEdit& e, bool bOk, const char* szEnd)
{
	DeckMsg(e, CString(bOk ? "    ... O.K" : "    ... N.G") + szEnd, bOk ? CPlateStressOut::kColorBlue : CPlateStressOut::kColorRed);
}
}  // namespace deck_rebar

// ---- rebar quantity -----------------------------------------------------------------------

void CPlateStressOut::Output_RebarQtyCheck(long nSide, CXvRichEdit& ctlReport, long nOption)
{
	using namespace deck_rebar;
	DeckData d(*this);
	// The check of a reinforced-concrete deck, written in its rebar step: a
	// deck prestressed across the bridge is designed on its transverse frame
	// model (the rebar step is off its path) and never fills the records
	// read here, so there is nothing to check.
	if (deck_path::IsFrameModelPath(d.pBridge))
		return;
	if (nOption == 1)
	{
		Output_RebarQtyExperienceCheck(ctlReport);
		return;
	}
	const long n = DeckPortionOf(nSide);
	const char* const kTitle[3] = {"    < 좌측 캔틸레버 철근량 산정 >\n\n", "    < 우측 캔틸레버 철근량 산정 >\n\n", "    < 중앙부 슬래브 철근량 산정 >\n\n"};
	DeckMsg(ctlReport, kTitle[n], kColorBlue);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const double fck = c->m_dFck, fy = c->m_dFy, Es = c->m_dEs, phi = deck_rec::PhiBending(c);
	// The thickness, depth, areas and strength the rebar check itself used.
	const double h = deck_rec::ThickSlab(c, n);
	const double dPrime = n == 2 ? deck_rec::DPrimeCenter(c) : deck_rec::DPrimeCantilever(c);
	const double dd = deck_rec::DepthD(c, n);
	const double MuN = deck_rec::MomentUltimate(c, n);
	const double Mu = MuN / 1.0e6, L = deck_rec::Span(c, n) / 1000.0;
	const double a = deck_rec::BlockA(c, n), b = deck_rec::WidthUnit(c, n);
	const double AsTotal = deck_rec::AsMain(c, n, 2), Asreq = deck_rec::AsReq(c, n);
	CCalcGeneral gen(d.pDm);
	const double Mn = deck_rec::MomentResist(c, n) / 1.0e6;
	// A section that no area of steel makes carry Mu has no required area.
	const bool bOverload = deck_flexure::RequiredArea(MuN, phi, fy, fck, b, dd).bOverload;
	const bool bA = fck != 0.0 && b != 0.0;
	const double a2 = bA ? gen.CalcReinRod_a(AsTotal, fy, fck, b) : 0.0;
	// c and the largest block from β1 (콘크리트구조설계기준 6.2.1(7)), as the
	// steel ratio's Pmax and the workbook take them: 0.85 up to 28 MPa.
	const double beta1 = deck_ps_model::Beta1(fck);
	const double cc = a2 / beta1;
	const bool bMaxC = fy / (Es != 0.0 ? Es : 1.0) + 0.003 != 0.0 && Es != 0.0;
	const double MaxC = bMaxC ? 0.00225 / (fy / Es + 0.003) * dd : 0.0;
	const double MaxA = beta1 * MaxC;
	const CString sG = deck_rec::BarGrade(c);

	DeckMsg(ctlReport, "  (1) 입력자료\n");
	DeckText(ctlReport, DeckFmt("      Mu   =    %.3f kN.m\n", Mu));
	DeckText(ctlReport, DeckFmt("       b    =    %.3f mm        h    =    %.3f mm", b, h));
	DeckText(ctlReport, DeckFmt("      d'    =    %.3f mm           d    =    %.3f mm\n", dPrime, dd));
	DeckText(ctlReport, DeckFmt("      fck   =    %.3f MPa          fy   =    %.3f MPa", fck, fy));
	DeckText(ctlReport, DeckFmt("      φ(Bending)  =  %.2f\n\n", phi));

	DeckMsg(ctlReport, "  (2) 철근검토\n");
	DeckText(ctlReport, "      ① 일반부 주철근\n");
	DeckText(ctlReport, "         Mu = φ × As × fy × (d-a/2)");
	// The 0.85 of the equivalent stress block, whatever fck (β1 sets only its depth ratio).
	DeckText(ctlReport, "         a  = As × fy / (0.85 × fck × b)\n");
	if (!(dd > 0.0))
		DeckText(ctlReport, "          - 필요철근    Asreq = -   (유효깊이 d 없음 : 바닥판 두께가 계산되지 않음)\n");
	else if (bOverload)
		DeckText(ctlReport, DeckFmt("          - 필요철근    Asreq = -   (Mu = %.3f kN.m : 단면부족, 철근량으로 저항할 수 없음)\n", Mu));
	else
		DeckText(ctlReport, DeckFmt("          - 필요철근    Asreq = %.3f mm² \n", Asreq));
	DeckText(ctlReport, DeckFmt("          - 사용철근    %s%s   @   %.0f    ⇒    %.3f mm²  (1 Cycle)\n", sG, deck_rec::BarText(c, n, deck_rec::kMainGen1),
	                    deck_rec::MainSpacing(c, n), deck_rec::AsMain(c, n, 0)));
	DeckText(ctlReport, DeckFmt("                             %s%s   @   %.0f    ⇒    %.3f mm²  (2 Cycle)\n", sG, deck_rec::BarText(c, n, deck_rec::kMainGen2),
	                    deck_rec::MainSpacing(c, n), deck_rec::AsMain(c, n, 1)));
	DeckText(ctlReport, DeckFmt("                                                 합계   %.3f mm²", AsTotal));
	// Without an effective depth (the slab thickness not yet designed) there
	// is neither a required area nor a steel ratio: both checks fail.
	const bool bDepth = dd > 0.0;
	// The distribution and end-zone bars are sized on the required main
	// area: where there is none (no depth, or a section no steel makes
	// carry Mu) their checks fail with it, never passing on an area of 0.
	const bool bAsreq = bDepth && !bOverload;
	auto req = [bAsreq](double v) { return DeckNumOrDash("%.3f", v, bAsreq); };
	// The bars laid pass at the required area itself (사용철근량 ≥ 소요철근량).
	Verdict(ctlReport, bAsreq && ShownAtLeast(AsTotal, Asreq, deck_shown::kAreaDecimals).bOk, "\n");

	// The steel ratio passes at its largest itself (ρ ≤ 0.75 ρb, 도로교설계기준
	// 콘크리트교편, 휨부재의 최대 철근비), judged on the ratios as printed.
	const double P = deck_rec::RatioP(c, n), Pmax = deck_rec::Pmax(c);
	const DeckShownCheck ratio = ShownAtMost(P, Pmax, deck_shown::kRatioDecimals, kAsciiSigns);
	const bool bRatio = bDepth && ratio.bOk;
	DeckText(ctlReport, "          - 철근비검토 \n");
	DeckText(ctlReport, DeckFmt("             P  =  As / (b × d) = %s   %s   Pmax = 0.75 × Pb = %.4f", DeckNumOrDash("%.4f", P, bDepth), bDepth ? ratio.szGlyph : ">", Pmax));
	Verdict(ctlReport, bRatio, "\n");

	DeckText(ctlReport, "          - 설계모멘트검토\n");
	// Max.c = 0.75 × 0.003 Es / (0.003 Es + fy) × d: 0.75 of the balanced
	// depth, which c may reach (c ≤ Max.c).  Each line's sign is the one
	// between the two depths it prints.
	const char* szC = CompareGlyph(MaxC, 3, cc, 3, true, kAsciiSigns);
	const char* szA = CompareGlyph(MaxA, 3, a, 3, true, kAsciiSigns);
	DeckText(ctlReport, DeckFmt("             Max.c = 0.75 × %.f / (%.f + fy) × d = %.3f mm   %s   c = a/β1 = %.3f mm   (β1 = %.3f)\n", 0.003 * Es, 0.003 * Es, MaxC, szC, cc, beta1));
	DeckText(ctlReport, DeckFmt("             Max.a = β1 × c = %.3f mm   %s   a = As × fy / ( 0.85 × fck × b ) = %.3f mm\n", MaxA, szA, a));
	DeckText(ctlReport, DeckFmt("             jd       = d - a/2 = %.3f mm\n", dd - a / 2.0));
	DeckText(ctlReport, DeckFmt("             C       = 0.85 × fck × a × b =  %.3f kN   ,   T = fy × As =  %.3f kN\n", 0.85 * fck * a * b / 1000.0,
	                    fy * AsTotal / 1000.0));
	// The strength passes at Mu itself (φMn ≥ Mu); without an effective depth
	// there is no strength to judge.
	const DeckShownCheck mn = ShownAtLeast(Mn, Mu, deck_shown::kMomentDecimals, kAsciiSigns);
	DeckText(ctlReport, DeckFmt("             Mn     = φ×fy×As×jd  = %.3f kN.m   %s   Mu =  %.3f kN.m", Mn, mn.szGlyph, Mu));
	Verdict(ctlReport, bDepth && mn.bOk, "\n\n");

	// Distribution bars of the general zone: 120/√L % of the main bars, at
	// most 67 % (도로교설계기준, 배력철근).  A span of 0 has no root and
	// prints none; the 67 % limit holds, as the design judges its verdict.
	const bool bF = L > 0.0;
	const double F = bF ? 120.0 / std::sqrt(L) : 0.0;
	const double dMinTemp = 0.002 * b * h, AsDist = deck_rec::AsDist(c, n);
	DeckText(ctlReport, "      ② 일반부 배력철근       ☞도.시 P191 \n");
	DeckText(ctlReport, "             배력철근의 주철근에 대한 백분율");
	double r = 0.67;
	if (!bF || F > 67.0)
	{
		DeckText(ctlReport, DeckFmt("      120/√L = 120 / √%.3f  = %s  %%   >   67 %%\n", L, DeckNumOrDash("%.3f", F, bF)));
		DeckText(ctlReport, DeckFmt("             Asreq  =  As × 67%% = %s × 0.67 =  %s  mm²\n", req(Asreq), req(0.67 * Asreq)));
		DeckText(ctlReport, DeckFmt("             수축·온도철근량  :  0.002·b·h  = %.3f mm²\n", dMinTemp));
		DeckText(ctlReport, DeckFmt("             사용철근     %s%s   @   %.0f     =  %.3f  mm²", sG, deck_rec::BarText(c, n, deck_rec::kDistGen), deck_rec::DistSpacing(c, n), AsDist));
	}
	else
	{
		r = F / 100.0;
		DeckText(ctlReport, DeckFmt("      120/√L = 120 / √%.3f  = %.0f  %%   <   67 %%\n", L, F));
		DeckText(ctlReport, DeckFmt("             Asreq  =  As × %.0f %% = %s × %.2f =  %s  mm²\n", F, req(Asreq), F / 100.0, req(F / 100.0 * Asreq)));
		DeckText(ctlReport, DeckFmt("             수축·온도철근량  :  0.002·b·h  = %.3f mm²\n", dMinTemp));
		DeckText(ctlReport, DeckFmt("               사용철근     %s%s   @   %.0f     =  %.3f  mm", sG, deck_rec::BarText(c, n, deck_rec::kDistGen), deck_rec::DistSpacing(c, n), AsDist));
	}
	Verdict(ctlReport, bAsreq && ShownAtLeast(AsDist, dMinTemp, deck_shown::kAreaDecimals).bOk && ShownAtLeast(AsDist, r * Asreq, deck_shown::kAreaDecimals).bOk, "\n\n");

	// The slab end holds the general bars and the end bars laid between them.
	const double AsEnd = deck_rec::AsMain(c, n, 2) + deck_rec::AsEnd(c, n, 2), AsReqDist = deck_rec::AsReqDist(c, n), AsEndDist = deck_rec::AsEndDist(c, n);
	if (n == 2)
	{
		DeckText(ctlReport, "      ③ 단부 주철근 설계\t\t\t\t☞도.시 P195\n");
		DeckText(ctlReport, "             들보단부이외의 중간지간의 바닥판에 필요한 주철근량의 2배를 주철근으로 배치한다. \n");
		DeckText(ctlReport, DeckFmt("           ∴  Asreq  =  %s mm² × 2 = %s mm²\n", req(Asreq), req(2.0 * Asreq)));
	}
	else
	{
		DeckText(ctlReport, "      ③ 단부 주철근 설계 \n");
		DeckText(ctlReport, DeckFmt("              필요철근      Asreq  =  %s mm² × 2 = %s mm²\n", req(Asreq), req(2.0 * Asreq)));
	}
	// The used end bars; the centre slab's lines stand further in.
	const CString sIn = n == 2 ? " " : "", sSumIn = n == 2 ? "       " : "";
	DeckText(ctlReport, sIn + DeckFmt("              사용철근      %s%s   @   %.0f     =  %.3f mm²\n", sG, deck_rec::BarText(c, n, deck_rec::kMainEnd1), deck_rec::EndMainSpacing(c, n),
	                              deck_rec::AsEnd(c, n, 0)));
	DeckText(ctlReport, sIn + DeckFmt("                                %s%s   @   %.0f     =  %.3f mm²\n", sG, deck_rec::BarText(c, n, deck_rec::kMainEnd2), deck_rec::EndMainSpacing(c, n),
	                              deck_rec::AsEnd(c, n, 1)));
	DeckText(ctlReport, sSumIn + DeckFmt("                                             합계  %.3f mm²\n", deck_rec::AsEnd(c, n, 2)));
	DeckText(ctlReport, sSumIn + DeckFmt("                                             일반부 주철근 포함 합계  %.3f mm²", AsEnd));
	Verdict(ctlReport, bAsreq && ShownAtLeast(AsEnd, 2.0 * Asreq, deck_shown::kAreaDecimals).bOk, "\n\n");
	DeckText(ctlReport, "      ④ 단부 배력철근\n");
	DeckText(ctlReport, DeckFmt("             필요철근      Asreq  =  %s mm² × 2 = %s mm²\n", req(AsReqDist), req(2.0 * AsReqDist)));
	DeckText(ctlReport, DeckFmt("             사용철근      %s%s   @   %.0f     =  %.3f mm²", sG, deck_rec::BarText(c, n, deck_rec::kDistEnd), deck_rec::EndDistSpacing(c, n), AsEndDist));
	DeckText(ctlReport, DeckFmt("\n             일반부 배력철근 포함 합계  %.3f mm²", AsDist + AsEndDist));
	Verdict(ctlReport, bAsreq && ShownAtLeast(AsDist + AsEndDist, 2.0 * AsReqDist, deck_shown::kAreaDecimals).bOk, "\n\n");
	DeckText(ctlReport, "      ⑤ 단부 배치범위\n");
	if (n == 2)
		DeckText(ctlReport, DeckFmt("            캔틸레버판의 고정하중에 대한 지간의 ½ (L=%.3fm) 이상", L / 2.0));
	else
		DeckText(ctlReport, DeckFmt("             캔틸레버판의 고정하중에 대한 지간 (L=%.3fm) 이상", L));
}

// ---- deflection ---------------------------------------------------------------------------

void CPlateStressOut::Output_DroopReview(long nSide, CXvRichEdit& ctlReport)
{
	DeckMsg(ctlReport, "    (1) 처짐 검토         ☞콘.설 P79\n\n");
	DeckData d(*this);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const long n = DeckPortionOf(nSide);
	const double T = deck_rec::Thick(c, n), L = deck_rec::Span(c, n), fy = c->m_dFy;
	const double dN = CCalcGeneral(d.pDm).DeflectionSpanDivisor(n);
	CCalcFloor floor(d.pDm);
	const double tmin = floor.GetCantileverDroop(n);
	DeckText(ctlReport, DeckFmt("       처짐계산을 하지 않는 부재의 최소두께  T  = %.1f mm\n", T));
	if (fy == 400.0)
	{
		DeckText(ctlReport, DeckFmt("       fy  =  %.1f MPa  이므로  tmin  =  L / %.0f  적용\n", fy, dN));
		DeckText(ctlReport, DeckFmt("       tmin  =  L / %.1f  =  %.3f / %.1f  =  %.3f mm\n", dN, L, dN, tmin));
	}
	else
	{
		DeckText(ctlReport, DeckFmt("       fy  =  %.1f MPa  이므로  tmin  =  L / %.0f × (0.43 + fy / 700) 적용\n", fy, dN));
		DeckText(ctlReport, DeckFmt("       tmin  =  L / %.1f × ( 0.43 + %.1f / 700 )  = %.3f mm\n", dN, fy, tmin));
	}
	// A slab at least tmin thick needs no deflection calculation (도로교설계기준
	// 콘크리트교편, 처짐을 계산하지 않는 경우의 바닥판 최소두께), tmin judged as
	// printed: the deck chapter and the check list say the same.
	const double tminShown = Round(tmin, 3);
	if (tminShown > T)
		DeckText(ctlReport, DeckFmt("       ∴ tmin   >   %.3f mm  이므로 처짐검토 필요.", T));
	else
		DeckText(ctlReport, DeckFmt("       ∴ tmin   %s   %.3f mm  이므로 별도의 처짐검토 필요없음.", tminShown == T ? "=" : "<", T));
}

// ---- cracks -------------------------------------------------------------------------------

void CPlateStressOut::Output_CrackReview(long nSide, CXvRichEdit& ctlReport)
{
	using namespace deck_rebar;
	DeckMsg(ctlReport, "    (2) 균열 검토\n");
	DeckData d(*this);
	DeckCalc calc(d);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const long n = DeckPortionOf(nSide);
	GetDeckMaps().Crack(calc.floor, calc.map, n);
	auto get = [&calc](const char* szKey) { return calc.Get(szKey); };
	const double kM = 1.0e6;
	const double Md = get("CRACK_MSTOP") / kM, Ml = get("CRACK_MMOVE") / kM, Mcf = get("CRACK_MCENT") / kM, Mw = get("CRACK_MW") / kM;
	const double Mmax = get("CRACK_MMAX");
	// The modular ratio the crack check used; a zero Ec gives no ratio and fails the check.
	const bool bN = c->m_dEc != 0.0;
	const long nRatio = bN ? std::lround(get("CRACK_N")) : 0;
	const double b = deck_rec::WidthUnit(c, n), dd = deck_rec::DepthD(c, n);
	const double As = get("CRACK_As") + get("CRACK_Ap");
	const double rho = get("CRACK_P"), k = get("CRACK_K"), j = get("CRACK_J"), fs = get("CRACK_Fsmax");
	const double h = get("CRACK_H"), EA = get("CRACK_EA"), A = get("CRACK_A"), z = get("CRACK_Z");
	const double dc = h / 2.0;
	DeckText(ctlReport, "       ① 휨 철근의 응력 (fs)\n");
	DeckText(ctlReport, DeckFmt("          Mmax  =  %.3f  kN.m \n", Mmax / kM));
	DeckText(ctlReport, "          사용하중하에서 최대하중을 유발하는 하중조합을 사용한다.\n");
	DeckText(ctlReport, DeckFmt("          M  =  Md + Ml+i + Mcf + 0.3 × Mw  =  %.3f + %.3f + %.3f + %.3f  =  %.3f kN.m\n", Md, Ml, Mcf, 0.3 * Mw, Mmax / kM));
	DeckText(ctlReport, DeckFmt("          n  =  Es / Ec  =  %s\n ", bN ? DeckFmt("%ld", nRatio) : CString("-")));
	DeckText(ctlReport, DeckFmt("         ρ =  As / bd   =  %.3f / (%.3f × %.3f)  =  %.5f\n", As, b, dd, rho));
	DeckText(ctlReport, DeckFmt("          k  =  -nρ + √{(nρ)² + 2nρ}  =  %s × %.5f + √{(%.4f)² + 2 × %.4f}  =  %.4f\n", bN ? DeckFmt("%ld", nRatio) : CString("-"), rho,
	                    nRatio * rho, nRatio * rho, k));
	DeckText(ctlReport, DeckFmt("          j  =  1 - (k/3) = 1 - (%.4f/3)  =  %.3f\n", k, j));
	// Mmax in kN·m over the strip b: × 10^6 gives the N·mm that over mm² make MPa.
	DeckText(ctlReport, DeckFmt("          fs  =  Mmax / (ρㆍbㆍjㆍd²)  =  (%.3f × 10^6) / (%.5f × %.1f × %.3f × %.1f²)\n", Mmax / kM, rho, b, j, dd));
	DeckText(ctlReport, DeckFmt("              =  %.3f  MPa\n\n", fs));
	DeckText(ctlReport, "       ② 유효 인장 단면적\n");
	DeckText(ctlReport, DeckFmt("          A  =  b × h / EA  =  %.3f × %.3f / %.0f  =  %.1f mm²\n", b, h, EA, A));
	DeckText(ctlReport, "           ㆍA  : 주인장철근 주위의 콘크리트 단면적을 철근의 수량으로 나눈 유효인장 단면적\n");
	DeckText(ctlReport, "           ㆍdc : 인장연단에서 가장 가까이 위치한 철근 중심까지의 피복두께\n");
	DeckText(ctlReport, "           ㆍz  : 휨철근의 분배를 제한하는 수량\n");
	DeckText(ctlReport, DeckFmt("          z  =  fs × (dc × A)^⅓ = %.3f ×( %.3f × %.1f )^⅓\n ", fs, dc, A));
	DeckText(ctlReport, DeckFmt("             =  %.3f N/mm", z));
	// z at most 23,170 N/mm for severe exposure, the limit itself passing,
	// judged on z and the limit as printed (3 and 1 decimals).
	const double kZLimit = 23170.0;
	const int kZDecimals = 3, kZLimitDecimals = 1;
	// No tension bars leave fs, z and w at 0: nothing controls the cracks, so the check fails.
	const bool bBars = rho > 0.0;
	const bool bJudged = bN && bBars;
	const DeckShownCheck zCheck = ShownCheck(z, kZDecimals, kZLimit, kZLimitDecimals, false, kAsciiSigns);
	const bool bZ = bJudged && zCheck.bOk;
	DeckText(ctlReport, DeckFmt("    %s  %.1f N/mm (심한 외노출)", bJudged ? zCheck.szGlyph : ">", kZLimit));
	Verdict(ctlReport, bZ, "\n\n");
	CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(d.pDm);
	const double dCoef = pOpt ? pOpt->GetdCoeffDesignAllowCrackWidthEnv() : 0.0;
	const CString sEnv = pOpt ? pOpt->GetStrDesignAllowCrackWidthEnv() : CString();
	const double C = get("CRACK_C"), wa = get("CRACK_Wa"), w = get("CRACK_W");
	DeckText(ctlReport, "       ③ 균열폭의 검토\n");
	DeckText(ctlReport, DeckFmt("          ㉮ wa =  %.4f × C  (%s)\n", dCoef, sEnv));
	DeckText(ctlReport, "              여기서, C  :  철근 콘크리트  최소 덮개\n");
	DeckText(ctlReport, DeckFmt("          ㉯ wa  =  %.4f × %.1f  =  %.3f  mm\n", dCoef, C, wa));
	DeckText(ctlReport, "          ㉰  w  =  1.08 × R × fs × ³√(dc ×A) × 0.00001\n");
	DeckText(ctlReport, DeckFmt("               w  =  1.08 × %.3f × %.3f × ³√(%.1f ×%.1f) × 0.00001\n", get("CRACK_R"), fs, dc, A));
	DeckText(ctlReport, DeckFmt("                   =  %.3f mm", w));
	// w ≤ wa (도로교설계기준 콘크리트교, 균열폭 검토), both as printed (3
	// decimals).  An exposure the design options do not know leaves wa at
	// 0: there is no allowable width to pass against.
	const bool bWJudged = bJudged && wa > 0.0;
	const DeckShownCheck wCheck = ShownAtMost(w, wa, 3, kAsciiSigns);
	const bool bW = bWJudged && wCheck.bOk;
	DeckText(ctlReport, DeckFmt("  %s  %.3f mm", bWJudged ? wCheck.szGlyph : ">", wa));
	Verdict(ctlReport, bW, "");
}
