// Sections D and E of the field splice check: bolts, splice plates, bolt
// forces and the net section of a flange in tension.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/SpliceCheckData.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/design/JointDesignStress.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/SpliceFlangeSide.h"
#include "VelmoData/steeltable/Steel.h"

#include <cmath>
#include <string>

namespace splice_check
{
namespace
{
double RoundOneDecimal(double x) { return std::floor((x + 0.05) * 10.0) / 10.0; }

// A quotient whose divisor is missing (zero or below, no plate, no
// allowable, no section property) has no value: 0 in the result map, "-"
// in the listing, and the check it feeds fails.
struct Quot
{
	double v = 0.0;
	bool bOk = false;
	CString Text(const char* szFormat) const
	{
		return bOk ? Fmt(szFormat, v) : CString("-");
	}
};
Quot Div(double a, double b)
{
	Quot q;
	q.bOk = b > 0.0;
	q.v = q.bOk ? a / b : 0.0;
	return q;
}

// The line of a stress checked against its allowable stress szAllow ("f sa
// , "), taken R times on a hybrid girder: the head, the stress, the
// comparison and the verdict.
void AddAllowableLine(CStringArray& arrLines, const char* szHead, const char* szAllow, const Quot& q, double fa, double R,
                      bool bHybrid)
{
	const bool bOk = q.bOk && q.v < (bHybrid ? R * fa : fa);
	arrLines.Add(Fmt("%s  =   %s  MPa %s  %s%s%s", szHead, (LPCTSTR)q.Text("%.2f"), bOk ? "<" : ">", bHybrid ? "R x " : "",
	                 szAllow, bOk ? "O.K" : "N.G"));
}
}

void WriteFlange(CStringArray& arrLines, const Flange& f, Results& map)
{
	const std::string sfx = f.bUpper ? "_UP" : "_DN";
	auto key = [&sfx](const char* szStem) { return std::string(szStem) + sfx; };
	const double tf = f.tf, bf = f.bf, T = f.T, W = f.W, R = f.R, fa = f.fa, rhoA = f.rhoA;
	const double L = 2.0 * (f.B * f.C + f.A) + f.C1;
	const long nAlong = f.B + 1;
	const long nAcross = 2 * f.E + 2;
	const long nUse = nAlong * nAcross;
	const double Ag = bf * T + 2.0 * W * T;
	const double Y1 = RoundOneDecimal(std::fabs(f.dYs));
	const double Y2 = RoundOneDecimal(std::fabs(f.dYv));
	const BOOL bTension = f.bTension || f.fs < 0.0;
	// Without the flange's own class (its grade not in the steel table) the
	// grade's allowable the caller passed stands in: a 0 would drop the 75 %
	// minimum design stress and size bolts and plates on the acting stress.
	const double faB = f.faFlange > 0.0 ? f.faFlange : f.fa;
	// The joint is designed for at least 75 % of the flange's allowable
	// (도로교설계기준 3.5.1.1): without any allowable (a grade the steel table
	// lacks) there is no design stress, and every check that rests on the
	// design force is shown as missing and fails, never sized on the acting
	// stress alone beside an allowable of 0.
	const bool bDesign = joint_design::HasAllowable(faB);
	// The allowable the design stress rests on, for the check list (0: none).
	map[key("FLANGE_ALLOW")] = bDesign ? faB : 0.0;
	// At least 75 % of the flange's allowable, R·fa on a hybrid girder: the
	// same rule and numbers as the report's splice chapter.
	const double fLeast = bDesign ? joint_design::LeastDesignStress(faB, f.bHybrid != FALSE, R) : 0.0;
	const double fd = bDesign ? joint_design::DesignStress(f.fs, faB, f.bHybrid != FALSE, R) : 0.0;
	const Quot qFd{fd, bDesign};
	const CString sFd = qFd.Text("%.1f");
	const double F = tf * bf * fd;
	auto onDesign = [bDesign](const Quot& q) { return bDesign ? q : Quot{}; };
	// The hybrid factor R lowers the flange's bending allowable, not a
	// bolt's slip resistance: the bolts are counted on ρa, as the web
	// splice and the check dialog count them; the plates on R x fa.
	const Quot qReq = onDesign(Div(F, rhoA)), qAsReq = onDesign(Div(F, R * fa));
	const double nReq = qReq.v, AsReq = qAsReq.v;
	const double A = bTension ? Ag - 2.0 * f.dHole * T * nAcross : Ag;
	const Quot qFsp = onDesign(Div(F, A));
	const double fsp = qFsp.v;

	if (!f.bUpper)
		map["ALLOW_STRESS_DN"] = rhoA;
	map[key("Tf")] = tf;
	arrLines.Add(Fmt("     fs  = %g MPa", f.fs));
	if (!bDesign)
		arrLines.Add(Fmt("     fs' = %g x -  =  - MPa  (허용응력 없음)", joint_design::kLeastShare));
	else if (f.bHybrid && R > 0.0)
		arrLines.Add(Fmt("     fs' = %g x %g x R %.3f  =  %g MPa", joint_design::kLeastShare, faB, R, fLeast));
	else
		arrLines.Add(Fmt("     fs' = %g x %g  =  %g MPa", joint_design::kLeastShare, faB, fLeast));
	arrLines.Add(Fmt(f.bUpper ? "     ∴이음판의 설계응력(fu)은 %s MPa을 적용한다." : "     ∴이음판의 설계응력(fl)은 %s MPa을 적용한다.",
	                 (LPCTSTR)qFd.Text("%g")));
	arrLines.Add("    1) 필요볼트수의 결정");
	arrLines.Add(Fmt("              As x fs       %.1f  x  %.1f  x  %s", tf, bf, (LPCTSTR)sFd));
	map[key("REQ_BOLTSU")] = nReq;
	map[key("USE_BOLTSU")] = (double)nUse;
	arrLines.Add(Fmt(qReq.bOk && nReq < nUse ? "       n =  --------- =  --------------------------  = %s EA  <  n = %d EA   O.K"
	                                         : "       n =  --------- =  --------------------------  = %s EA  >  n = %d EA   N.G",
	                 (LPCTSTR)qReq.Text("%g"), (int)nUse));
	arrLines.Add(Fmt("               ρa                 %.1f", rhoA));
	arrLines.Add("    2) 이음판의 결정");
	arrLines.Add(Fmt("                           %.1f  x  %.1f  x  %s", tf, bf, (LPCTSTR)sFd));
	arrLines.Add(Fmt("       필요단면적 : As =  --------------------------  =  %s mm²", (LPCTSTR)qAsReq.Text("%.2f")));
	if (f.bHybrid)
		arrLines.Add(Fmt("                              %.3f  x  %.1f", R, fa));
	else
		arrLines.Add(Fmt("                                    %.1f", fa));
	arrLines.Add(Fmt("       사용이음판 : 1-PL  %5g  x %4g  x  %g  =  %7.2f mm²", bf, T, L, bf * T));
	arrLines.Add(Fmt("\t\t            2-PL  %5g  x %4g  x  %g  =  %7.2f mm²", W, T, L, 2.0 * W * T));
	arrLines.Add(Fmt("\t\t\t\t\t    합계  =  %7.2f mm²", Ag));
	arrLines.Add("                                               -------------------");
	if (bTension)
	{
		arrLines.Add(Fmt("                                                 =  %7.2f mm²", Ag));
		arrLines.Add("       이음판의 순단면적 : 인장부의 순단면적은 BOLT지름을 공제");
		arrLines.Add(Fmt("       An  =  %.2f  -  %.2f  x  %.2f  x  %d  x  2 EA", Ag, f.dHole, T, (int)nAcross));
	}
	map[key("REQ_AS")] = A;
	map[key("USE_AS")] = AsReq;
	arrLines.Add(Fmt(qAsReq.bOk && AsReq < A ? "                                                 =  %7.2f mm²  >  Asreq'd = %7s mm²   O.K"
	                                         : "                                                 =  %7.2f mm²  <  Asreq'd = %7s mm²   N.G",
	                 A, (LPCTSTR)qAsReq.Text("%.2f")));
	arrLines.Add(Fmt("                             %.1f  x  %.1f  x  %s", tf, bf, (LPCTSTR)sFd));
	AddAllowableLine(arrLines, "       이음판의 응력 f s =  --------------------------", "f sa , ", qFsp, fa, R, f.bHybrid);
	arrLines.Add(Fmt("                                       %.1f", A));
	map[key("SPLICE_STRESS")] = fsp;

	const Quot qP1 = onDesign(Div(F, (double)nUse));
	const double P1 = qP1.v;
	const double Qs = bf * tf * (Y1 - tf / 2.0);
	const double Qv = bf * tf * (Y2 - tf / 2.0);
	const double p = bf / nAcross;
	// The shear flow of the steel section, and of the composite one when the
	// bridge is composite; a missing moment of inertia leaves no value.
	const Quot qS = Div(f.Ss * Qs, f.Is);
	const Quot qV = f.bComposite ? Div(f.Sv * Qv, f.Iv) : Quot{0.0, true};
	const bool bP2 = qS.bOk && qV.bOk;
	const double P2 = bP2 ? (qS.v + qV.v) * p / nAlong : 0.0;
	const bool bRho = bP2 && qP1.bOk;
	const double rho = bDesign ? std::sqrt(P1 * P1 + P2 * P2) : 0.0;
	const CString sP2 = bP2 ? Fmt("%.2f", P2) : CString("-");
	const CString sRho = bRho ? Fmt("%.2f", rho) : CString("-");
	map[key("BOLT_ACTING_STRESS")] = rho;

	arrLines.Add("");
	arrLines.Add("    3) BOLT의 응력 검토");
	arrLines.Add("       a) 직응력에 대한 응력");
	arrLines.Add(Fmt("                   P      %.1f  x  %.1f  x  %s", tf, bf, (LPCTSTR)sFd));
	arrLines.Add(Fmt("         ρP  =  ---- =  --------------------------  =   %s  N/EA", (LPCTSTR)qP1.Text("%.2f")));
	arrLines.Add(Fmt("                   n               %d EA", (int)nUse));
	arrLines.Add("       b) 휨전단력에 대한 응력");
	if (!f.bComposite)
	{
		arrLines.Add("                S Qs       p");
		arrLines.Add("         ρh = ------- x ----");
		arrLines.Add("                 Is        n");
		arrLines.Add(Fmt("         S  : 작용 총 전단력  ( %.3f kN )", f.Ss / 1000.0));
		arrLines.Add("         Qs : 강재 단면의 중립축에 대한 접합선 외측의 단면 1차 모멘트");
		arrLines.Add(Fmt("           Qs  =  %.1f  x  %.1f  x  ( %.2f  -  %.1f )  =  %.1f  mm³", bf, tf, Y1, tf / 2.0, Qs));
		arrLines.Add(Fmt("         Is : 강재 단면의 단면 2차 모멘트  (  %.1f mm⁴)", f.Is));
		arrLines.Add(Fmt("         p : 접합선 방향의 BOLT의 평균 핏치 (mm) = 플랜지 전폭 / 횡방향볼트수 = %.1lf / %d = %.1lf mm",
		                 bf, (int)nAcross, p));
		arrLines.Add("         n  : 접합선 직각의 BOLT의 개수");
		arrLines.Add(Fmt(f.bUpper ? "                %9.1f x %9.1f       %4.1f mm" : "                %9.1f x%9.1f       %4.1f mm",
		                 f.Ss, Qs, p));
		arrLines.Add(Fmt("         ρh =  ---------------------  x  ---------  =   %s  N/EA", (LPCTSTR)sP2));
		arrLines.Add(Fmt("                     %11.1f             %d EA", f.Is, (int)nAlong));
		map[key("Ys")] = Y1;
		map[key("Yv")] = Y2;
	}
	else
	{
		arrLines.Add("               ┌ Ss Qs     Sv Qv  ┐     p");
		arrLines.Add("         ρh = │------- + ------- │ x ----");
		arrLines.Add("               └  Is        Iv    ┘     n");
		arrLines.Add(Fmt("         Ss : 합성전 전단력  ( %.3f kN ),   Sv : 합성후 전단력  ( %.3f kN )", f.Ss / 1000.0,
		                 f.Sv / 1000.0));
		arrLines.Add("         Qs, Qv : 합성전 및 합성후의 중립축에 대한 접합선 외측의 단면 1차 모멘트");
		arrLines.Add(Fmt("           Qs  =  %.1f  x  %.1f  x  ( %.2f  -  %.1f )  =  %.1f  mm³", bf, tf, Y1, tf / 2.0, Qs));
		arrLines.Add(Fmt("           Qv  =  %.1f  x  %.1f  x  ( %.2f  -  %.1f )  =  %.1f  mm³", bf, tf, Y2, tf / 2.0, Qv));
		map[key("Ys")] = Y1;
		map[key("Yv")] = Y2;
		arrLines.Add("         Is, Iv : 합성전 및 합성후의 중립축에 대한 총단면의 단면 2차 모멘트");
		arrLines.Add(Fmt("           ( Is =  %.1f mm⁴,   Iv =  %.1f mm⁴)", f.Is, f.Iv));
		arrLines.Add(Fmt("         p : 접합선 방향의 BOLT의 평균 핏치 (mm) = 플랜지 전폭 / 횡방향볼트수 = %.1lf / %d = %.1lf mm",
		                 bf, (int)nAcross, p));
		arrLines.Add("         n : 접합선 직각의 BOLT의 개수");
		arrLines.Add(Fmt("                ┌ %10.1f x %10.1f   %10.1f x %10.1f ┐     %4.1f mm", f.Ss, Qs, f.Sv, Qv, p));
		arrLines.Add(Fmt("         ρh =  │------------------------- + ---------------------- │ x  ---------  =   %s  N/EA", (LPCTSTR)sP2));
		arrLines.Add(Fmt("                └      %12.1f           %12.1f      ┘      %d EA", f.Is, f.Iv, (int)nAlong));
	}
	arrLines.Add("       c) 합성응력의 검토");
	arrLines.Add("               __________________     _________________________");
	arrLines.Add(Fmt(bRho && rho < rhoA ? "         ρ = √( ρρ²+ ρh ²)  = √( %s² +  %s²) =  %s N/EA  <  ρa   O.K"
	                                    : "         ρ = √( ρρ²+ ρh ²)  = √( %s² +  %s²) =  %s N/EA  >  ρa   N.G",
	                 (LPCTSTR)qP1.Text("%.2f"), (LPCTSTR)sP2, (LPCTSTR)sRho));
	if (!bTension)
		return;
	const double Asn = (bf - nAcross * f.dHole) * tf;
	// The flange itself is a member: its net section carries the force that
	// acts in it, tf·bf·|fs| (도로교설계기준 3.4, net section of a tension
	// member).  The 75 % minimum of 3.5.1.1 sizes the joint's bolts and
	// plates, not the flange: held on it, the net flange would have to keep
	// 75 % of its gross area whatever the flange carries.
	const double Fact = tf * bf * std::fabs(f.fs);
	const Quot qFb = onDesign(Div(Fact, Asn));
	const double fb = qFb.v;
	arrLines.Add("    4) 모재의 응력 검토");
	arrLines.Add(Fmt("       플랜지의 총단면적                     :  As  =  %.1f  x  %.1f  =  %.1f mm²", tf, bf, tf * bf));
	arrLines.Add(Fmt("       볼트 구멍을 공제한 플랜지의 순단면적  :  Asn =  %.1f x (%.1f - %.1f x %d)  =  %.1f mm²", tf, bf,
	                 f.dHole, (int)nAcross, Asn));
	arrLines.Add(Fmt("                            %6.1f  x  %6.1f", tf * bf, std::fabs(f.fs)));
	AddAllowableLine(arrLines, "       모재의 응력  f  =  ---------------------", "f a ,  ", qFb, faB, R, f.bHybrid);
	map[key("인장모재작용응력")] = fb;
	// The base metal is held to the flange's own allowable at its own
	// thickness, not to the splice plates'.
	map[key("인장모재허용응력")] = f.bHybrid ? R * faB : faB;
	arrLines.Add(Fmt("                                 %6.1f", Asn));
}
}


namespace
{
// The values of one flange at the splice; FALSE when the splice is missing.
BOOL GatherSpliceFlange(CGeneralBaseStd* pStd, long nG, long nSp, BOOL bUpper, splice_check::Flange& f)
{
	CDataManage* pData = pStd != nullptr ? pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = pStd != nullptr ? pStd->GetBridge() : nullptr;
	const splice_check::SpliceAt at = splice_check::FindSplice(pBridge, nG, nSp);
	const auto [pGir, pBx, pSp] = at;
	if (pSp == nullptr || pData == nullptr)
		return FALSE;
	const double dSta = pBx->GetStation();
	CFemModelingCalc modeling(pData, pStd->GetCalcStd());
	CFemStressCalc stress(pData, pStd->GetCalcStd());
	stress.GetSectionStress(nG, dSta, 1, 0.0, 0);
	modeling.GetSectionCoefficient(pBx, 1, 0.0, 0);
	f.bUpper = bUpper;
	// The same sign the listing's region and its D and E headings follow.
	const bool bPositive = stress.IsPositive(4, nG, dSta) != 0;
	f.bTension = bUpper ? !bPositive : bPositive;
	f.bHybrid = pBx->IsHybrid();
	f.bComposite = pBridge->IsHapsung();
	f.R = stress.GetMapValueSecStress("HyR_Pos");
	// Where the flange changes at the joint, the smaller flange, both its
	// sizes from its own side, as the report's splice chapter takes it.
	const splice_flange::Side side = splice_flange::SmallerFlange(*pGir, dSta, bUpper ? 0 : 1);
	f.tf = side.dThick;
	f.bf = side.dWidth;
	if (bUpper)
	{
		f.T = pSp->uT, f.W = pSp->uW, f.A = pSp->uA, f.B = pSp->uB, f.C = pSp->uC, f.C1 = pSp->uC1, f.E = pSp->uE;
		f.dYs = modeling.GetMapValueSecCo("Ysu");
		f.dYv = modeling.GetMapValueSecCo("Yvsu");
	}
	else
	{
		f.T = pSp->dT, f.W = pSp->dW, f.A = pSp->dA, f.B = pSp->dB, f.C = pSp->dC, f.C1 = pSp->dC1, f.E = pSp->dE;
		f.dYs = modeling.GetMapValueSecCo("Ysl");
		f.dYv = modeling.GetMapValueSecCo("Yvsl");
	}
	// The flange's allowable at its own thickness and in its own grade: a
	// flange over 40 mm spliced with thinner plates is held to its own
	// thickness class, and the thinner plate before a joint where the grade
	// changes to its own steel, not to the next plate's.
	CSteel* pSteel = pData->GetSteel();
	const CString sGrade = splice_check::DesignedFlangeGrade(pBridge, at, bUpper ? 0 : 1);
	const long nGrade = pSteel != nullptr ? pSteel->GetIndex(sGrade) : -1;
	f.faFlange = nGrade >= 0 ? pSteel->GetStretchStressAllow(nGrade, f.tf) : 0.0;
	f.Is = modeling.GetSectionCoeffI33(0, pBx, 1);
	f.Iv = modeling.GetSectionCoeffI33(2, nullptr, 1);
	// Under a hogging moment the deck concrete is cracked and not counted
	// (도로교설계기준 3.8, 연속합성형의 부모멘트부): after composition the
	// girder is the steel with the deck bars, the section the flange
	// stresses are taken on, and the section stress results hold its Irv
	// and distances then.  The uncracked n-section would give another shear
	// flow and, through the web's share of the moment, other plate stresses
	// than the report's splice chapter.
	const double dIrv = stress.GetMapValueSecStress("Irv");
	if (dIrv > 0.0)
	{
		f.Iv = dIrv;
		f.dYv = stress.GetMapValueSecStress(bUpper ? "Yvsu" : "Yvsl");
	}
	return TRUE;
}

// Gathers the upper or lower flange at the splice and writes its check with
// the caller's shear flows, flange stress, allowables and hole; nothing when
// the splice is missing.  Under the least design forces (bLeast) the flange
// is taken in tension whatever the moment, on its net section, and a hybrid
// factor that no section stresses gave counts as none.
void WriteSpliceFlange(CGeneralBaseStd* pStd, BOOL bUpper, CStringArray& arrLines, long nG, long nSp, double dSs,
                       double dSv, double dFs, double dFa, double dRhoA, double dHole, CPlateStressOut::Results& mapValues,
                       bool bLeast)
{
	splice_check::Flange f;
	if (!GatherSpliceFlange(pStd, nG, nSp, bUpper, f))
		return;
	if (bLeast)
	{
		f.bTension = TRUE;
		if (!(f.R > 0.0))
			f.R = 1.0;
	}
	f.Ss = dSs, f.Sv = dSv, f.fs = dFs, f.fa = dFa, f.rhoA = dRhoA, f.dHole = dHole;
	splice_check::WriteFlange(arrLines, f, mapValues);
}
}

void CPlateStressOut::SpliceFlangeCheckUp(CStringArray& arrLines, long nG, long nSp, double dSs, double dSv, double dFs,
                                          double dFa, double dRhoA, double dHole, Results& mapValues)
{
	WriteSpliceFlange(m_pStd, TRUE, arrLines, nG, nSp, dSs, dSv, dFs, dFa, dRhoA, dHole, mapValues, m_bLeastForces);
}

void CPlateStressOut::SpliceFlangeCheckLo(CStringArray& arrLines, long nG, long nSp, double dSs, double dSv, double dFs,
                                          double dFa, double dRhoA, double dHole, Results& mapValues)
{
	WriteSpliceFlange(m_pStd, FALSE, arrLines, nG, nSp, dSs, dSv, dFs, dFa, dRhoA, dHole, mapValues, m_bLeastForces);
}
