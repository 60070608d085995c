// The deck slab texts of the rebar quantity check, the least thickness for
// deflection and the crack check.
#include "Entravo/stressout/DeckText.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckMapSource.h"
#include "VelmoData/bridge/GlobarOption.h"

#include <cmath>

using namespace deck_text;
namespace dr = deck_record;

namespace deck_rebar
{
using DeckMap = CCalcFloor::DeckMap;

// Blue "... O.K" or red "... N.G" with the given ending.
void Verdict(CXvRichEdit& e, bool bOk, const char* szEnd)
{
	Msg(e, CString(bOk ? "    ... O.K" : "    ... N.G") + szEnd, bOk ? CPlateStressOut::kColorBlue : CPlateStressOut::kColorRed);
}
}  // namespace deck_rebar

// ---- rebar quantity -----------------------------------------------------------------------

void CPlateStressOut::Output_RebarQtyCheck(long nSide, CXvRichEdit& ctlReport, long nOption)
{
	using namespace deck_rebar;
	if (nOption == 1)
	{
		Output_RebarQtyExperienceCheck(ctlReport);
		return;
	}
	Data d(*this);
	const long n = PartOf(nSide);
	const char* const kTitle[3] = {"    < 좌측 캔틸레버 철근량 산정 >\n\n", "    < 우측 캔틸레버 철근량 산정 >\n\n", "    < 중앙부 슬래브 철근량 산정 >\n\n"};
	Msg(ctlReport, kTitle[n], kColorBlue);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const double fck = c->m_dFck, fy = c->m_dFy, Es = c->m_dEs, phi = dr::PhiBending(c);
	const double T = dr::SlabThick(d.pBridge), H = dr::SlabHaunch(d.pBridge);
	const double h = n == 2 ? T - H : T;
	const double dPrime = n == 2 ? dr::DPrimeCenter(c) : dr::DPrimeCantilever(c);
	const double dd = h - dPrime;
	const double Mu = dr::Mu(c, n) / 1.0e6, L = dr::Span(c, n) / 1000.0;
	const double a = dr::BlockA(c, n), b = dr::WidthB(c, n);
	const double AsTotal = dr::AsMain(c, n, 2), Asreq = dr::AsReq(c, n);
	CCalcGeneral gen(d.pDm);
	const double Mn = gen.CalcReinRod_Md(phi, AsTotal, fy, dd, a);
	const bool bA = fck != 0.0 && b != 0.0;
	const double a2 = bA ? gen.CalcReinRod_a(AsTotal, fy, fck, b) : 0.0;
	const double cc = a2 / 0.85;
	const bool bMaxC = fy / (Es != 0.0 ? Es : 1.0) + 0.003 != 0.0 && Es != 0.0;
	const double MaxC = bMaxC ? 0.00225 / (fy / Es + 0.003) * dd : 0.0;
	const double MaxA = 0.85 * MaxC;
	const CString sG = dr::BarGrade(c);

	Msg(ctlReport, "  (1) 입력자료\n");
	Text(ctlReport, Fmt("      Mu   =    %.3f kN.m\n", Mu));
	Text(ctlReport, Fmt("       b    =    %.3f mm        h    =    %.3f mm", b, h));
	Text(ctlReport, Fmt("      d'    =    %.3f mm           d    =    %.3f mm\n", dPrime, dd));
	Text(ctlReport, Fmt("      fck   =    %.3f MPa          fy   =    %.3f MPa", fck, fy));
	Text(ctlReport, Fmt("      φ(Bending)  =  %.2f\n\n", phi));

	Msg(ctlReport, "  (2) 철근검토\n");
	Text(ctlReport, "      ① 일반부 주철근\n");
	Text(ctlReport, "         Mu = φ × As × fy × (d-a/2)");
	if (fck > 28.0)
		Text(ctlReport, Fmt("         a  = As × fy / (%.3lf × fck × b)\n", 0.85 - (fck - 28.0) * 0.007));
	else
		Text(ctlReport, "         a  = As × fy / (0.85 × fck × b)\n");
	Text(ctlReport, Fmt("          - 필요철근    Asreq = %.3f mm² \n", Asreq));
	Text(ctlReport, Fmt("          - 사용철근    %s%s   @   %.0f    ⇒    %.3f mm²  (1 Cycle)\n", sG, dr::BarText(c, n, dr::kMainGen1),
	                    dr::MainSpacing(c, n), dr::AsMain(c, n, 0)));
	Text(ctlReport, Fmt("                             %s%s   @   %.0f    ⇒    %.3f mm²  (2 Cycle)\n", sG, dr::BarText(c, n, dr::kMainGen2),
	                    dr::MainSpacing(c, n), dr::AsMain(c, n, 1)));
	Text(ctlReport, Fmt("                                                 합계   %.3f mm²", AsTotal));
	Verdict(ctlReport, AsTotal > Asreq, "\n");

	const double P = dr::RatioP(c, n), Pmax = dr::Pmax(c);
	Text(ctlReport, "          - 철근비검토 \n");
	Text(ctlReport, Fmt("             P  =  As / b × d = %.4f   %s   Pmax = 0.75 × Pb = %.4f", P, Pmax > P ? "<" : ">", Pmax));
	Verdict(ctlReport, Pmax > P, "\n");

	Text(ctlReport, "          - 설계모멘트검토\n");
	const char* szC = MaxC > cc ? ">" : "<";
	Text(ctlReport, Fmt("             Max.c = 0.75 × %.f / %.f + fy×d = %.3f mm   %s   c = a/0.85 = %.3f mm\n", 0.003 * Es, 0.003 * Es, MaxC, szC, cc));
	Text(ctlReport, Fmt("             Max.a = 0.85 × c = %.3f mm   %s   a = As × fy / ( 0.85 × fck × b ) = %.3f mm\n", MaxA, szC, a));
	Text(ctlReport, Fmt("             jd       = d - a/2 = %.3f mm\n", dd - a / 2.0));
	Text(ctlReport, Fmt("             C       = 0.85 × fck × a × b =  %.3f kN   ,   T = fy × As =  %.3f kN\n", 0.85 * fck * a * b / 1000.0,
	                    fy * AsTotal / 1000.0));
	Text(ctlReport, Fmt("             Mn     = φ×fy×As×jd  = %.3f kN.m   %s   Mu =  %.3f kN.m", Mn, Mn > Mu ? ">" : "<", Mu));
	Verdict(ctlReport, Mn > Mu, "\n\n");

	// Distribution bars of the general zone; a span of 0 gives no ratio.
	const bool bF = L > 0.0;
	const double F = bF ? 120.0 / std::sqrt(L) : 0.0;
	const double dMinTemp = 0.002 * b * h, AsDist = dr::AsDist(c, n);
	Text(ctlReport, "      ② 일반부 배력철근       ☞도.시 P191 \n");
	Text(ctlReport, "             배력철근의 주철근에 대한 백분율");
	double r = 0.67;
	if (!bF || F > 67.0)
	{
		Text(ctlReport, Fmt("      120/√L = 120 / √%.3f  = %s  %%   >   67 %%\n", L, NumOrDash("%.3f", F, bF)));
		Text(ctlReport, Fmt("             Asreq  =  As × 67%% = %.3f × 0.67 =  %.3f  mm²\n", Asreq, 0.67 * Asreq));
		Text(ctlReport, Fmt("             수축·온도철근량  :  0.002·b·h  = %.3f mm²\n", dMinTemp));
		Text(ctlReport, Fmt("             사용철근     %s%s   @   %.0f     =  %.3f  mm²", sG, dr::BarText(c, n, dr::kDistGen), dr::DistSpacing(c, n), AsDist));
	}
	else
	{
		r = F / 100.0;
		Text(ctlReport, Fmt("      120/√L = 120 / √%.3f  = %.0f  %%   <   67 %%\n", L, F));
		Text(ctlReport, Fmt("             Asreq  =  As × %.0f %% = %.3f × %.2f =  %.3f  mm²\n", F, Asreq, F / 100.0, F / 100.0 * Asreq));
		Text(ctlReport, Fmt("             수축·온도철근량  :  0.002·b·h  = %.3f mm²\n", dMinTemp));
		Text(ctlReport, Fmt("               사용철근     %s%s   @   %.0f     =  %.3f  mm", sG, dr::BarText(c, n, dr::kDistGen), dr::DistSpacing(c, n), AsDist));
	}
	Verdict(ctlReport, bF && dMinTemp < AsDist && r * Asreq < AsDist, "\n\n");

	const double AsEnd = dr::AsEnd(c, n, 2), AsReqDist = dr::AsReqDist(c, n), AsEndDist = dr::AsEndDist(c, n);
	if (n == 2)
	{
		Text(ctlReport, "      ③ 단부 주철근 설계\t\t\t\t☞도.시 P195\n");
		Text(ctlReport, "             들보단부이외의 중간지간의 바닥판에 필요한 주철근량의 2배를 주철근으로 배치한다. \n");
		Text(ctlReport, Fmt("           ∴  Asreq  =  %.3f mm² × 2 = %.3f mm²\n", Asreq, 2.0 * Asreq));
		Text(ctlReport, Fmt("               사용철근      %s%s   @   %.0f     =  %.3f mm²\n", sG, dr::BarText(c, n, dr::kMainEnd1), dr::EndMainSpacing(c, n),
		                    dr::AsEnd(c, n, 0)));
		Text(ctlReport, Fmt("                                 %s%s   @   %.0f     =  %.3f mm²\n", sG, dr::BarText(c, n, dr::kMainEnd2), dr::EndMainSpacing(c, n),
		                    dr::AsEnd(c, n, 1)));
		Text(ctlReport, Fmt("                                                    합계  %.3f mm²", AsEnd));
	}
	else
	{
		Text(ctlReport, "      ③ 단부 주철근 설계 \n");
		Text(ctlReport, Fmt("              필요철근      Asreq  =  %.3f mm² × 2 = %.3f mm²\n", Asreq, 2.0 * Asreq));
		Text(ctlReport, Fmt("              사용철근      %s%s   @   %.0f     =  %.3f mm²\n", sG, dr::BarText(c, n, dr::kMainEnd1), dr::EndMainSpacing(c, n),
		                    dr::AsEnd(c, n, 0)));
		Text(ctlReport, Fmt("                                %s%s   @   %.0f     =  %.3f mm²\n", sG, dr::BarText(c, n, dr::kMainEnd2), dr::EndMainSpacing(c, n),
		                    dr::AsEnd(c, n, 1)));
		Text(ctlReport, Fmt("                                             합계  %.3f mm²", AsEnd));
	}
	Verdict(ctlReport, 2.0 * Asreq < AsEnd, "\n\n");
	Text(ctlReport, "      ④ 단부 배력철근\n");
	Text(ctlReport, Fmt("             필요철근      Asreq  =  %.3f mm² × 2 = %.3f mm²\n", AsReqDist, 2.0 * AsReqDist));
	Text(ctlReport, Fmt("             사용철근      %s%s   @   %.0f     =  %.3f mm²", sG, dr::BarText(c, n, dr::kDistEnd), dr::EndDistSpacing(c, n), AsEndDist));
	Verdict(ctlReport, 2.0 * AsReqDist < AsEndDist, "\n\n");
	Text(ctlReport, "      ⑤ 단부 배치범위\n");
	if (n == 2)
		Text(ctlReport, Fmt("            캔틸레버판의 고정하중에 대한 지간의 ½ (L=%.3fm) 이상", L / 2.0));
	else
		Text(ctlReport, Fmt("             캔틸레버판의 고정하중에 대한 지간 (L=%.3fm) 이상", L));
}

// ---- deflection ---------------------------------------------------------------------------

void CPlateStressOut::Output_DroopReview(long nSide, CXvRichEdit& ctlReport)
{
	Msg(ctlReport, "    (1) 처짐 검토         ☞콘.설 P79\n\n");
	Data d(*this);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const long n = PartOf(nSide);
	const double T = dr::Thick(c, n), L = dr::Span(c, n), fy = c->m_dFy;
	const double dN = n == 2 ? 28.0 : 10.0;
	CCalcFloor floor(d.pDm);
	const double tmin = floor.GetCantileverDroop(n);
	Text(ctlReport, Fmt("       처짐계산을 하지 않는 부재의 최소두께  T  = %.1f mm\n", T));
	if (fy == 400.0)
	{
		Text(ctlReport, Fmt("       fy  =  %.1f MPa  이므로  tmin  =  L / %.0f  적용\n", fy, dN));
		Text(ctlReport, Fmt("       tmin  =  L / %.1f  =  %.3f / %.1f  =  %.3f mm\n", dN, L, dN, tmin));
	}
	else
	{
		Text(ctlReport, Fmt("       fy  =  %.1f MPa  이므로  tmin  =  L / %.0f × (0.43 + fy / 700) 적용\n", fy, dN));
		Text(ctlReport, Fmt("       tmin  =  L / %.1f × ( 0.43 + %.1f / 700 )  = %.3f mm\n", dN, fy, tmin));
	}
	if (tmin > T)
		Text(ctlReport, Fmt("       ∴ tmin   >   %.3f mm  이므로 처짐검토 필요.", T));
	else
		Text(ctlReport, Fmt("       ∴ tmin   <   %.3f mm  이므로 별도의 처짐검토 필요없음.", T));
}

// ---- cracks -------------------------------------------------------------------------------

void CPlateStressOut::Output_CrackReview(long nSide, CXvRichEdit& ctlReport)
{
	using namespace deck_rebar;
	Msg(ctlReport, "    (2) 균열 검토\n");
	Data d(*this);
	if (!d.Ok())
		return;
	CCalcData* c = d.pCalc;
	const long n = PartOf(nSide);
	CCalcFloor floor(d.pDm);
	DeckMap map(10);
	GetDeckMaps().Crack(floor, map, n);
	auto get = [&map](const char* szKey) { return map[szKey]; };
	const double kM = 1.0e6;
	const double Md = get("CRACK_MSTOP") / kM, Ml = get("CRACK_MMOVE") / kM, Mcf = get("CRACK_MCENT") / kM, Mw = get("CRACK_MW") / kM;
	const double Mmax = get("CRACK_MMAX");
	// n = Es / Ec truncated; a zero Ec gives no ratio and fails the check.
	const bool bN = c->m_dEc != 0.0;
	const long nRatio = bN ? (long)(c->m_dEs / c->m_dEc) : 0;
	const double b = dr::WidthB(c, n), dd = dr::DepthD(c, n);
	const double As = get("CRACK_As") + get("CRACK_Ap");
	const double rho = get("CRACK_P"), k = get("CRACK_K"), j = get("CRACK_J"), fs = get("CRACK_Fsmax");
	const double h = get("CRACK_H"), EA = get("CRACK_EA"), A = get("CRACK_A"), z = get("CRACK_Z");
	const double dc = h / 2.0;
	Text(ctlReport, "       ① 휨 철근의 응력 (fs)\n");
	Text(ctlReport, Fmt("          Mmax  =  %.3f  kN.m \n", Mmax / kM));
	Text(ctlReport, "          사용하중하에서 최대하중을 유발하는 하중조합을 사용한다.\n");
	Text(ctlReport, Fmt("          M  =  Md + Ml+i + Mcf + 0.3 × Mw  =  %.3f + %.3f + %.3f + %.3f  =  %.3f kN.m\n", Md, Ml, Mcf, 0.3 * Mw, Mmax / kM));
	Text(ctlReport, Fmt("          n  =  Es / Ec  =  %s\n ", bN ? Fmt("%ld", nRatio) : CString("-")));
	Text(ctlReport, Fmt("         ρ =  As / bd   =  %.3f / (%.3f × %.3f)  =  %.5f\n", As, b, dd, rho));
	Text(ctlReport, Fmt("          k  =  -nρ + √{(nρ)² + 2nρ}  =  %s × %.5f + √{(%.4f)² + 2 × %.4f}  =  %.4f\n", bN ? Fmt("%ld", nRatio) : CString("-"), rho,
	                    nRatio * rho, nRatio * rho, k));
	Text(ctlReport, Fmt("          j  =  1 - (k/3) = 1 - (%.4f/3)  =  %.3f\n", k, j));
	Text(ctlReport, Fmt("          fs  =  Mmax / (ρㆍbㆍjㆍd²)  =  (%.3f × 10^5) / (%.5f × %.1f × %.3f × %.1f²)\n", Mmax, rho, b, j, dd));
	Text(ctlReport, Fmt("              =  %.3f  MPa\n\n", fs));
	Text(ctlReport, "       ② 유효 인장 단면적\n");
	Text(ctlReport, Fmt("          A  =  b × h / EA  =  %.3f × %.3f / %.0f  =  %.1f mm²\n", b, h, EA, A));
	Text(ctlReport, "           ㆍA  : 주인장철근 주위의 콘크리트 단면적을 철근의 수량으로 나눈 유효인장 단면적\n");
	Text(ctlReport, "           ㆍdc : 인장연단에서 가장 가까이 위치한 철근 중심까지의 피복두께\n");
	Text(ctlReport, "           ㆍz  : 휨철근의 분배를 제한하는 수량\n");
	Text(ctlReport, Fmt("          z  =  fs × (dc × A)^⅓ = %.3f ×( %.3f × %.1f )^⅓\n ", fs, dc, A));
	Text(ctlReport, Fmt("             =  %.3f N/mm", z));
	const double kZLimit = 23170.0;
	const bool bZ = bN && z < kZLimit;
	Text(ctlReport, Fmt(bZ ? "    <  %.1f N/mm (심한 외노출)" : "    >  %.1f N/mm (심한 외노출)", kZLimit));
	Verdict(ctlReport, bZ, "\n\n");
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const double dCoef = pOpt ? pOpt->GetdCoeffDesignAllowCrackWidthEnv() : 0.0;
	const CString sEnv = pOpt ? pOpt->GetStrDesignAllowCrackWidthEnv() : CString();
	const double C = get("CRACK_C"), wa = get("CRACK_Wa"), w = get("CRACK_W");
	Text(ctlReport, "       ③ 균열폭의 검토\n");
	Text(ctlReport, Fmt("          ㉮ wa =  %.4f × C  (%s)\n", dCoef, sEnv));
	Text(ctlReport, "              여기서, C  :  철근 콘크리트  최소 덮개\n");
	Text(ctlReport, Fmt("          ㉯ wa  =  %.4f × %.1f  =  %.3f  mm\n", dCoef, C, wa));
	Text(ctlReport, "          ㉰  w  =  1.08 × R × fs × ³√(dc ×A) × 0.00001\n");
	Text(ctlReport, Fmt("               w  =  1.08 × %.3f × %.3f × ³√(%.1f ×%.1f) × 0.00001\n", get("CRACK_R"), fs, dc, A));
	Text(ctlReport, Fmt("                   =  %.3f mm", w));
	const bool bW = bN && w < wa;
	Text(ctlReport, Fmt(bW ? "  <  %.3f mm" : "  >  %.3f mm", wa));
	Verdict(ctlReport, bW, "");
}
