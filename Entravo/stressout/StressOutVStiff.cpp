// The check of a main girder's vertical stiffeners at one stiffener
// position: what the check reads at the Bx (web stresses of the section
// stress calculation, the stiffener and web sizes of the bridge model) and
// the five checks written from those values alone: need of stiffeners,
// spacing with the web-panel buckling value, stiffness, least width and
// least thickness.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/ListingLines.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/design/CrossBeamStiffCheck.h"
#include "VelmoCalc/stress/AllowStress.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/WebHStiff.h"

#include <algorithm>
#include <cmath>

namespace stressout_vstiff
{
// The line formats of the check, in the order they are written.
const char* const kTitle = "  < 수직 보강재 검토  %s %s %s >";
const char* const kData[] = {
    "   ·수평보강재의 사용 단수    :   n = %d",
    "   ·복부판의 연섬유압축응력   :   f = %.3f MPa",
    "   ·복부판의 전단응력         :  υ = %.3f MPa",
    "   ·사용수직보강재 폭         : bvs = %.1f mm",
    "   ·사용 수직보강재의 두께    : tvs = %.1f mm",
    "   ·수직보강재의 간격         :   a = %.1f mm",
    "   ·상하 양플랜지의 순간격    :   b = %.1f mm",
    "   ·복부판의 두께             :   t = %.1f mm",
};
const char* const kNeedHead = "  ① 수직보강재의 사용여부 검토";
const char* const kNeedLimit = "   ·수직보강재를 생략할 수 있는 플랜지 순간격 : %.0ft";
const char* const kNeeded = "∴ 수직보강재필요!";
const char* const kNotNeeded = "∴ 수직보강재필요없음!";
const char* const kNeedLine = "      %.0f × t = %.1f mm  %s  b = %.1f mm";
const char* const kConclusion = "      %s";
const char* const kSpacingHead = "  ② 수직보강재의 간격검토            ( ☞ 도.설.기 3.8.5.1 )";
// a ≤ 1.5·b in every panel (도로교설계기준 3.8.5.1).
const double kSpacingLimit = 1.5;
const char* const kSpacingLine = "    a/b = %.1f / %.1f = %.1f   %s   1.5     ===> %s";

// The web panel by rows of horizontal stiffeners and a/b: the limit of
// a/b and the lines above and at or below it.  The value itself is the
// code's (도.설.기 3.8.5.1) with f and υ in MPa, as the cross-member checks
// and the calculation report take it.
struct PanelRow
{
	double dLimit;
	const char* szCase;
	const char* szFormula;
};
// [rows 0, 1, 2 or more][0 above the limit, 1 at or below]
const PanelRow kPanel[3][2] = {
    {{1.0, "   ·수평보강재를 %d단으로하고 a/b > 1 이므로",
      "     (b/100t)⁴[(f/365)²+ { υ / (81+61(b/a)²)}²] = %.3f %s 1  ===> %s"},
     {1.0, "   ·수평보강재를 %d단으로하고 a/b ≤ 1 이므로",
      "     (b/100t)⁴[(f/365)²+ { υ / (61+81(b/a)²)}²] = %.3f %s 1  ===> %s"}},
    {{0.8, "   ·수평보강재를 %d단으로하고 ＞ 0.80 이므로",
      "     (b/100t)⁴[(f/950)²+ { υ / (127+61(b/a)²)}²] = %.3f %s 1  ===> %s"},
     {0.8, "   ·수평보강재를 %d단으로하고 a/b ≤ 0.80 이므로",
      "     (b/100t)⁴[(f/950)²+ { υ / (95+81(b/a)²)}²] = %.3f %s 1  ===> %s"}},
    {{0.64, "   ·수평보강재를 %d단으로하고 ＞ 0.64 이므로",
      "     (b/100t)⁴[(f/3150)²+ { υ / (197+61(b/a)²)}²] = %.3f %s 1  ===> %s"},
     {0.64, "   ·수평보강재를 %d단으로하고 a/b ≤ 0.64 이므로",
      "     (b/100t)⁴[(f/3150)²+ { υ / (148+81(b/a)²)}²] = %.3f %s 1  ===> %s"}},
};

const char* const kStiffHead = "  ③ 수직보강재의 강도 검토           ( ☞ 도.설.기 3.8.5.2 )";
const char* const kStiffGamma = "        γ = 8.0 × ( b / a )²= 8.0 × ( %.3f / %.3f )² = %.3f";
const char* const kStiffReq1 = "                   bt³                  %3.0f × %1.1f³";
const char* const kStiffReq2 = "    I(req) =  ━━━━━━ × γ = ━━━━━━━━━━━ × %.3f = %.3f mm⁴";
const char* const kStiffReq3 = "                  10.92                     10.92";
const char* const kStiffUsed = "   I(used) = ⅓ × %.3f × %.3f³= %.3f mm⁴ %s  I(req)   ===> %s";
const char* const kWidthHead = "  ④ 수직보강재 돌출각의 최소폭";
const char* const kWidthLine = "      bmin = %.3f / 30 + 50 = %.3f mm   %s   bvs = %.3f mm   ===> %s";
const char* const kThickHead = "  ⑤ 돌출각의 최소폭";
const char* const kMissing = "   ·입력값 없음 : %s  ===> N.G";
const char* const kThickLine = "      tmin = %.3f / 13 = %.3f mm   %s   tvs = %.3f mm   ===> %s";

using stressout_lines::Put;

// The relation of the left value to the right one as a line prints it, "="
// at a tie.  Every limit of the check is met at equality (a/b ≤ 3, the
// panel value ≤ 1, I ≥ I(req), bvs ≥ b/30 + 50, tvs ≥ bvs/13,
// 도.설.기 3.8.5), as the calculation report and the check list take them.
// Values that differ by rounding only (130 / 13 against 10) are a tie.
bool Tie(double dLeft, double dRight)
{
	return std::fabs(dLeft - dRight) <= 1e-9 * std::max({1.0, std::fabs(dLeft), std::fabs(dRight)});
}
const char* Rel(double dLeft, double dRight) { return Tie(dLeft, dRight) ? "=" : dLeft < dRight ? "<" : ">"; }
bool AtMost(double dLeft, double dRight) { return dLeft < dRight || Tie(dLeft, dRight); }
const char* Verdict(bool bPass) { return bPass ? "O.K" : "N.G"; }

double Ratio(double x, double y) { return y != 0.0 ? x / y : 0.0; }

// K of b ≤ K·t, the clear depth up to which a web needs no vertical
// stiffeners (도.설.기 3.8.5.1): 70 for the 400 grades, 60 for SM490, 57 for
// SM490Y and SM520, 55 for HSB500, 50 for SM570 and HSB600, as the code's
// table holds it by grade.  The grade is looked up whole, then without the
// letters of its quality class ("SM490YB" as "SM490Y", "SM490B" as "SM490").
// 0 when the table lacks it.
double TableOmitFactor(const CString& sBase, const CString& sTail)
{
	const CAllowStress table(10, 0);
	for (int n = sTail.GetLength(); n >= 0; --n)
	{
		const double K = table.GetAllowStress(sBase + sTail.Left(n), 0.0);
		if (K > 0.0)
			return K;
	}
	return 0.0;
}
// The limit is the web's slenderness, so K is that of the web's steel, as
// the calculation report takes it; the stiffener's grade stands in only
// when the web's is unknown, and a grade the table lacks takes K by its
// strength number alone.
double StiffenerOmitFactor(const CPlateStressOut::VStiffInputs& in)
{
	if (!in.sWebGrade.IsEmpty())
		if (const double K = TableOmitFactor(in.sWebGrade, in.sWebGradeTail); K > 0.0)
			return K;
	if (const double K = TableOmitFactor(in.sGradeHead + in.sGradeNumber, in.sGradeTail); K > 0.0)
		return K;
	return in.sGradeNumber == "400" ? 70.0 : in.sGradeNumber == "490" ? 60.0 : 57.0;
}
double FiniteOrZero(double x) { return std::isfinite(x) ? x : 0.0; }
}  // namespace stressout_vstiff

void CPlateStressOut::VStiffCheckLines(CStringArray& arrLines, const VStiffInputs& in)
{
	using namespace stressout_vstiff;
	const double a = in.dA, b = in.dB, t = in.dT;
	Put(arrLines, kTitle, in.sGradeHead, in.sGradeNumber, in.sGradeTail);
	arrLines.Add("");
	const double dData[] = {in.dF, in.dTau, in.dBvs, in.dTvs, a, b, t};
	Put(arrLines, kData[0], in.nRows);
	for (int i = 0; i < 7; ++i)
		Put(arrLines, kData[i + 1], dData[i]);
	// A size of 0 is a size the model lacks: no check that reads it can
	// pass, and the block says which sizes are missing.
	CString strMissing;
	const struct
	{
		double dValue;
		const char* szName;
	} sizes[] = {{in.dBvs, "bvs"}, {in.dTvs, "tvs"}, {a, "a"}, {b, "b"}, {t, "t"}};
	for (const auto& sz : sizes)
		if (!(sz.dValue > 0.0))
			strMissing += CString(strMissing.IsEmpty() ? "" : ", ") + sz.szName;
	const bool bSizes = strMissing.IsEmpty();
	if (!bSizes)
		Put(arrLines, kMissing, (const char*)strMissing);
	arrLines.Add("");

	// Need of stiffeners: the clear depth against K times the web thickness.
	const double K = StiffenerOmitFactor(in);
	arrLines.Add(kNeedHead);
	Put(arrLines, kNeedLimit, K);
	const bool bNeeded = K * t < b;
	Put(arrLines, kNeedLine, K, K * t, bNeeded ? "<" : ">", b);
	Put(arrLines, kConclusion, bNeeded ? kNeeded : kNotNeeded);
	arrLines.Add("");

	// Spacing and the web panel.
	const double dAB = Ratio(a, b);
	arrLines.Add(kSpacingHead);
	Put(arrLines, kSpacingLine, a, b, dAB, Rel(dAB, kSpacingLimit), Verdict(bSizes && AtMost(dAB, kSpacingLimit)));
	const long nRows = std::clamp(in.nRows, 0L, 2L);
	const PanelRow* pRows = kPanel[nRows];
	const PanelRow& row = dAB > pRows[0].dLimit ? pRows[0] : pRows[1];
	const double dBA2 = Ratio(b, a) * Ratio(b, a);
	const double r = std::pow(Ratio(b, 100.0 * t), 4.0);
	// The panel value as the line and the calculation report write it, to
	// three decimals.
	const double v = std::round(member_design::WebPanelValue(nRows, dAB, r, dBA2, in.dF, in.dTau) * 1000.0) / 1000.0;
	Put(arrLines, row.szCase, in.nRows);
	Put(arrLines, row.szFormula, v, Rel(v, 1.0), Verdict(bSizes && AtMost(v, 1.0)));
	arrLines.Add("");

	// Stiffness.
	const double dGamma = 8.0 * dBA2;
	const double dIReq = b * t * t * t / 10.92 * dGamma;
	const double dIUsed = 0.3333333333333333 * in.dTvs * in.dBvs * in.dBvs * in.dBvs;
	arrLines.Add(kStiffHead);
	Put(arrLines, kStiffGamma, b, a, dGamma);
	Put(arrLines, kStiffReq1, b, t);
	Put(arrLines, kStiffReq2, dGamma, dIReq);
	arrLines.Add(kStiffReq3);
	const bool bStiff = bSizes && AtMost(dIReq, dIUsed);
	Put(arrLines, kStiffUsed, in.dTvs, in.dBvs, dIUsed, Rel(dIUsed, dIReq), Verdict(bStiff));
	arrLines.Add("");

	// Least width and thickness of the outstanding leg: bvs ≥ b/30 + 50 mm
	// (도로교설계기준 3.8.5.2), as the calculation report and the cross-member
	// checks take it.
	const double dBmin = b / 30.0 + 50.0;
	arrLines.Add(kWidthHead);
	Put(arrLines, kWidthLine, b, dBmin, Rel(dBmin, in.dBvs), in.dBvs, Verdict(bSizes && AtMost(dBmin, in.dBvs)));
	arrLines.Add("");
	const double dTmin = in.dBvs / 13.0;
	arrLines.Add(kThickHead);
	Put(arrLines, kThickLine, in.dBvs, dTmin, Rel(dTmin, in.dTvs), in.dTvs, Verdict(bSizes && AtMost(dTmin, in.dTvs)));
}

void CPlateStressOut::CheckVStiff(CStringArray& arrLines, CPlateBasicIndex* pBx)
{
	CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	CVStiff* pV = pSec ? pSec->GetVStiff() : nullptr;
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (pV == nullptr || pBridge == nullptr || pGir == nullptr)
		return;
	VStiffInputs in;
	in.sGradeHead = pBridge->GetMaterialNumber(36, -1);
	in.sGradeNumber = pBridge->GetMaterialNumber(36, 0);
	in.sGradeTail = pBridge->GetMaterialNumber(36, 1);
	CCalcGeneral(m_pStd->GetDataManage()).GetMaterial(pBx, 2, in.sWebGrade, in.sWebGradeTail);
	if (const CWebHStiff* pH = pBx->GetWebHStiff())
		for (BOOL bUpper : {FALSE, TRUE})
			for (BOOL bLeft : {FALSE, TRUE})
				in.nRows = std::max(in.nRows, pH->GetTotalDansu(bUpper, bLeft));

	// Web stresses of the governing combination in the region of the moment.
	CFemStressCalc stress(m_pStd->GetDataManage(), m_pStd->GetCalcStd());
	long nG = pBx->GetNumberGirder();
	double dSta = pBx->GetStation();
	const BOOL bPositive = stress.GetElementForce(4, 2048, nG, dSta, pBx->IsJijum() ? 1 : 2) > 0.0;
	double dSigmaU = 0.0, dSigmaL = 0.0, dSigmaAU = 0.0, dSigmaAL = 0.0, dTauU = 0.0, dTauL = 0.0, dTauAU = 0.0,
	       dTauAL = 0.0;
	stress.GetFlangeStress(pBx->GetNumberGirder(), pBx->GetStation(), dSigmaU, dSigmaL, dSigmaAU, dSigmaAL, dTauU,
	                       dTauL, dTauAU, dTauAL);
	// Without analysis results the stresses are not numbers: they read 0.
	in.dF = stressout_vstiff::FiniteOrZero(bPositive ? dSigmaU : dSigmaL);
	in.dTau = stressout_vstiff::FiniteOrZero(bPositive ? dTauU : dTauL);

	in.dBvs = pV->m_dWidth[0] != 0.0 ? pV->m_dWidth[0] : pV->m_dWidth[1];
	in.dTvs = pV->m_dThick[0] != 0.0 ? pV->m_dThick[0] : pV->m_dThick[1];
	in.dA = pBridge->GetVStiffSpacing();
	// b is the clear distance between the flanges, the web's depth at the
	// station (도로교설계기준 3.8.5): the stiffener's clearances at a flange
	// shorten the stiffener, not the web panel it stiffens, and the
	// calculation report takes the same depth.
	in.dB = pGir->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0);
	in.dT = pGir->GetThickJewon(2, pBx, 0, 0, 0, 1, 1);
	VStiffCheckLines(arrLines, in);
}
