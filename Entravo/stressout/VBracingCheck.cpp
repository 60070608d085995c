// The check of a vertical bracing in the span under the wind load, with the
// simplified member forces and the allowable stresses of the kgf/cm design
// rules, and the support-bracing title that says the check is not offered.
// Everything is computed here from the bridge, the girder and the rolled
// sections of the bracing; no design object is used.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/ListingLines.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <algorithm>
#include <cmath>

namespace stressout_span_vbracing
{
using stressout_lines::Put;
double Ratio(double a, double b) { return b != 0.0 ? a / b : 0.0; }
const char* Sign(double d) { return d >= 0.0 ? "(인장)" : "(압축)"; }

void MemberBlock(CStringArray& arr, const char* szLabel, const CPlateStressOut::VBracingGenInputs::Member& m,
                 double dForceKgf, bool bDiagonal, bool bLoaded)
{
	const double dForce = std::trunc(std::fabs(dForceKgf));
	const double lm = m.dLength / 10.0;  // cm
	Put(arr, "   %s : L - %.0lf × %.0lf × %.0lf × %.0lf (%s)", szLabel, m.dB, m.dH, m.dT, lm, m.sGrade);
	Put(arr, "                 단면적                : A             %.3lf cm²", m.dArea);
	Put(arr, "                 단면2차 반경의 최소값 : γmin         %.3lf cm", m.dRmin);
	Put(arr, "                 단면2차 반경          : γx(= γy)    %.3lf cm", m.dRx);
	// A member without its rolled section would read ℓ/0 as 0 and pass
	// its slenderness and stress on a load over no area: say what is missing.
	if (!(m.dArea > 0.0 && m.dRmin > 0.0 && m.dRx > 0.0))
	{
		arr.Add("     부재 제원 없음 : 단면적 또는 단면2차 반경이 0 이므로 세장비와 응력검토를 할 수 없음   N.G");
		arr.Add("");
		return;
	}
	arr.Add("     ⓐ 세장비 검토");
	const double dSlender = Ratio(lm, m.dRmin);
	const bool bSlender = dSlender < 120.0;
	Put(arr, "        ℓ/γmin = %.1lf / %.1lf = %.3lf  %s  120   %s", lm, m.dRmin, dSlender, bSlender ? "<" : ">",
	    bSlender ? "O.K" : "N.G");
	arr.Add("     ⓑ 허용압축응력");
	const double lambda = Ratio(lm, m.dRx);
	Put(arr, "        ℓ/γy   = %.1lf / %.1lf = %.3lf  ( %s  ℓ/γy  %s )", lm, m.dRx, lambda, lambda > 20.0 ? "20 <" : "",
	    lambda < 93.0 ? "< 93" : "");
	// The allowable compressive stress of the kgf/cm² rules by slenderness:
	// 1400 up to 20, the straight line to 93, 12,000,000 / (6700 + (ℓ/γ)²)
	// beyond; the line alone would allow more than 1400 for a stocky member.
	double dSca = 0.0;
	if (lambda <= 20.0)
	{
		dSca = 1400.0;
		Put(arr, "          σca   = 1400 (ℓ/γ ≤ 20) = %.3lf kgf/cm²", dSca);
	}
	else if (lambda <= 93.0)
	{
		dSca = 1400.0 - 8.4 * (lambda - 20.0);
		Put(arr, "          σca   = 1400 - 8.4·(ℓ/γ - 20) = 1400 - 8.4·(%.1lf/%.1lf - 20) = %.3lf kgf/cm²", lm, m.dRx,
		    dSca);
	}
	else
	{
		dSca = 12000000.0 / (6700.0 + lambda * lambda);
		Put(arr, "          σca   = 12,000,000 / (6,700 + (ℓ/γ)²) = 12,000,000 / (6,700 + (%.1lf/%.1lf)²) = %.3lf kgf/cm²",
		    lm, m.dRx, dSca);
	}
	arr.Add("          ∴ GUSSET PLATE에 연결되어 있는 경우에는 허용압축응력에 저감률을 곱하여야 한다.");
	arr.Add("");
	arr.Add("           저감률은 0.5 + (ℓ/γx) / 1000");
	const double dScaG = dSca * (0.5 + lambda / 1000.0);
	Put(arr, "        ∴ σca' = σca × ( 0.5 + ( ℓ/γX ) / 1000 ) = %.1lf × ( 0.5 + ( %.1lf/%.1lf) / 1000 ) = %.3lf kgf/cm²",
	    dSca, lm, m.dRx, dScaG);
	arr.Add("     ⓒ 응력검토");
	double dArea = m.dArea;
	if (bDiagonal)
	{
		arr.Add("           인장 L형강의 유효단면적     (도로교 설계기준 p89)");
		dArea = 0.75 * m.dArea;
		Put(arr, "           As = A × 3 / 4 = %.2lf × 3 / 4 = %.2lf cm²", m.dArea, dArea);
	}
	const double dSigma = Ratio(dForce, dArea);
	// Without a length of girder to carry, the force is 0 because nothing
	// was loaded: no proof of the member.
	const bool bOK = bLoaded && dSigma < dScaG;
	Put(arr, "             σ  = %.1f / %.1f = %.3lf kgf/cm² %s σca'    %s", dForce, dArea, dSigma,
	    dSigma < dScaG ? "<" : ">", bOK ? "O.K" : "N.G");
	arr.Add("");
}
}  // namespace stressout_span_vbracing

void CPlateStressOut::StressCheckVBracingJijumOutput(CStringArray& arrLines, CPlateBasicIndex* pBx)
{
	using stressout_span_vbracing::Put;
	CVBracing* pVr = pBx && pBx->GetSection() ? pBx->GetSection()->GetVBracing() : nullptr;
	Put(arrLines, "< 수직브레이싱의 설계 - 거더:%d - %d>", pBx ? (int)pBx->GetNumberGirder() + 1 : 0,
	    pVr ? (int)pVr->GetSelfCount() + 1 : 0);
	arrLines.Add("");
	arrLines.Add("현재 지원되지 않고 있습니다.");
}

double CPlateStressOut::VBracingSpacing(CPlateBasicIndex* pBx)
{
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	CDararIzidurApp* pBridge = pGir ? pGir->GetBridgeApp() : nullptr;
	if (pGir == nullptr)
		return 0.0;
	auto sameSta = [pBx](CPlateBasicIndex* p) { return p && std::fabs(p->GetStation() - pBx->GetStation()) < 1.0e-6; };
	const long nPos = pGir->GetVBracingPosByBx(pBx);
	long nPrev = nPos - 1, nNext = nPos + 1;
	if (sameSta(pGir->GetBxOnJijum(0)))
	{
		nPrev = -1;
		nNext = 1;
	}
	else if (pBridge && sameSta(pGir->GetBxOnJijum(pBridge->m_nQtyJigan)))
	{
		nPrev = pGir->GetQtyVBracing() - 2;
		nNext = -1;
	}
	// A missing neighbour does not count: a bracing over an end support
	// takes the distance to the one bracing beside it (with no neighbour at
	// all it carries no span, 0).
	auto distance = [&](long nOther) {
		CPlateBasicIndex* p = nOther >= 0 ? pGir->GetBxByVBracingPos(nOther) : nullptr;
		return p ? std::fabs(p->GetStation() - pBx->GetStation()) : -1.0;
	};
	const double dPrev = distance(nPrev), dNext = distance(nNext);
	if (dPrev < 0.0 && dNext < 0.0)
		return 0.0;
	if (dPrev < 0.0 || dNext < 0.0)
		return std::max(dPrev, dNext) / 1000.0;
	return std::min(dPrev, dNext) / 1000.0;
}

void CPlateStressOut::StressCheckVBracingGenOutput(CStringArray& arrLines, CPlateBasicIndex* pBx)
{
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	CDararIzidurApp* pBridge = pGir ? pGir->GetBridgeApp() : nullptr;
	CVBracing* pVr = pBx && pBx->GetSection() ? pBx->GetSection()->GetVBracing() : nullptr;
	if (pGir == nullptr || pBridge == nullptr || pVr == nullptr)
		return;
	VBracingGenInputs in;
	in.nGirder = pBx->GetNumberGirder();
	in.nOrdinal = pVr->GetSelfCount();
	for (long nPlace : {0L, 2L})
		if (CCentSeparation* pWall = pBridge->GetCurGuardWall(nPlace))
			in.dBarrier = std::max(in.dBarrier, pWall->GetHeight());
	in.dSlab = pBridge->m_dSlab[1];
	// The girder depth and flange width are those at the middle of the
	// first span: its first support's station plus half the span (half the
	// span alone is no station of the girder unless it starts at 0).
	const CPlateBasicIndex* pBx0 = pGir->GetBxOnJijum(0);
	const CPlateBasicIndex* pBx1 = pGir->GetBxOnJijum(1);
	const double dStaRef =
	    pBx0 && pBx1 ? (pBx0->GetStation() + pBx1->GetStation()) / 2.0 : (pBx0 ? pBx0->GetStation() : 0.0);
	in.dWeb = pGir->GetHeightGirderByStaAng(dStaRef) - pGir->GetThickFactByStation(dStaRef, 0);
	in.dFlangeWidth = pGir->GetWidthOnStation(dStaRef, TRUE, TRUE);
	in.dWidth = pBridge->GetWidthSlabTotal();
	in.dSpacing = VBracingSpacing(pBx);
	in.dFrameHeight = pVr->GetLengthFrameLine(4);
	in.dChordLine = pVr->GetLengthFrameLine(1);
	auto member = [&](long n, long nMark, VBracingGenInputs::Member& m) {
		m.dLength = pVr->GetLengthBeam(n);
		m.sGrade = pBridge->GetMaterial(nMark);
		if (const CSteelMaterialData* p = pVr->GetSteelMaterialData(n))
		{
			m.dB = p->m_dB;
			m.dH = p->m_dH;
			m.dT = p->m_dT1;
			m.dArea = p->m_dArea;
			m.dRx = p->m_dRx;
			m.dRmin = p->GetLeastRadius();
		}
	};
	member(0, 7, in.chord);
	member(2, 9, in.diagonal);
	VBracingGenLines(arrLines, in);
}

void CPlateStressOut::VBracingGenLines(CStringArray& arrLines, const VBracingGenInputs& in)
{
	using namespace stressout_span_vbracing;
	const double D = (in.dBarrier + in.dSlab + in.dWeb) / 1000.0;
	const double B = in.dWidth / 1000.0;
	const double BD = Ratio(B, D);
	const double Pw = BD >= 8.0 ? 240.0 * D : (400.0 - 20.0 * BD) * D;  // kgf/m
	// The wind load on a girder bridge is not taken below 600 kgf/m (6 kN/m,
	// 도로교설계기준 2.1.11), as the printed rule says.
	constexpr double kPwMin = 600.0;
	const double PwUsed = std::max(Pw, kPwMin);
	const double s = in.dSpacing;
	const double He = PwUsed * s;
	const double h = in.dFrameHeight / 1000.0, l = in.dChordLine / 2.0 / 1000.0;
	const double dd = std::sqrt(l * l + h * h);
	// "+ 0.0" keeps a zero force from printing as "-0".
	const double Nl = -He / 2.0 + 0.0;
	const double Ndaf = Ratio(He * dd, 4.0 * l) + 0.0;
	const double Ndbf = -Ndaf + 0.0;
	const double Nu = -He / 2.0 - Ratio(Ndaf * l, dd) + 0.0;

	Put(arrLines, "< 수직브레이싱의 설계 - 거더:%d - %d>", (int)in.nGirder + 1, (int)in.nOrdinal + 1);
	arrLines.Add("");
	arrLines.Add("(1) 하중산정");
	arrLines.Add("   ① 교량 총 높이");
	arrLines.Add("     주형의 하부 플랜지 바닥에서 부터 방호벽의 끝까지");
	Put(arrLines, "     D = %.3lf + %.3lf + %.3lf = %.3lf m", in.dBarrier / 1000.0, in.dSlab / 1000.0, in.dWeb / 1000.0, D);
	arrLines.Add("   ② 교량 총 폭");
	Put(arrLines, "     B = %.3lf m", B);
	arrLines.Add("   ③ 풍하중 강도");
	Put(arrLines, "     B/D = %.3lf / %.3lf = %.3lf", B, D, BD);
	Put(arrLines, "       ∴ 1 %s B/D %s 8", BD <= 1.0 ? ">" : "<", BD >= 8.0 ? ">" : "<");
	const char* szPw = Pw > 600.0 ? ">" : "<";
	if (BD < 8.0)
	{
		arrLines.Add("     Pw = [400 - 20 (B/D)]D ≥ 600 kgf/m");
		Put(arrLines, "          (400 - 20 × %.3lf) × %.3lf = %.3lf kgf/m %s 600 kgf/m", BD, D, Pw, szPw);
	}
	else
	{
		arrLines.Add("     Pw = 240 × D ≥ 600 kgf/m");
		Put(arrLines, "          240 × %.3lf = %.3lf kgf/m %s 600 kgf/m", D, Pw, szPw);
	}
	if (Pw < kPwMin)
		Put(arrLines, "       ∴ Pw = %.3lf kgf/m (최소값 적용)", PwUsed);
	Put(arrLines, "     수직브레이싱의 간격 : %.1f m  (최소 간격 규정 6m)", s);
	Put(arrLines, "                                   플랜지 폭 : %.0lf mm", in.dFlangeWidth);
	arrLines.Add("     1개의 수직브레이싱에 작용하는 하중 :");
	Put(arrLines, "       He = %.1lf × %.1lf m = %.1lf kgf", PwUsed, s, He);
	const bool bLoaded = s > 0.0;
	if (!bLoaded)
		arrLines.Add("       (수직브레이싱의 간격 없음 : 이웃한 수직브레이싱이 없어 풍하중을 부담하는 길이를 정할 수 없음)");
	arrLines.Add("(2) 부재력 계산");
	arrLines.Add("   ① 부재 제원");
	Put(arrLines, "     상현재(ab), 하현재(eg) : L - %.0lf × %.0lf × %.0lf  (%s)", in.chord.dB, in.chord.dH, in.chord.dT,
	    in.chord.sGrade);
	Put(arrLines, "     사재(af, bf)           : L - %.0lf × %.0lf × %.0lf  (%s)", in.diagonal.dB, in.diagonal.dH,
	    in.diagonal.dT, in.diagonal.sGrade);
	arrLines.Add("   ② 부재력 계산(간략식으로 계산)");
	arrLines.Add("     ⓐ 하현재(ef, fg)");
	Put(arrLines, "        Nℓ = -1/2 * He = %.0lf kgf  %s", Nl, Sign(Nl));
	arrLines.Add("     ⓑ 사재(af, bf)");
	Put(arrLines, "        Nd(af) = - 1/2 × Nℓ × d/ℓ = -1/2 × %.3lf × %.3lf / %.3lf = %.3lf kgf %s", Nl, dd, l, Ndaf,
	    Sign(Ndaf));
	Put(arrLines, "        Nd(bf) = - Nd(af) = %.3lf kgf %s", Ndbf, Sign(Ndbf));
	arrLines.Add("     ⓒ 상현재(ab)");
	Put(arrLines, "        Nu = - (He / 2) - Nd(af) ×ℓ/ d = - (%.3lf / 2) - %.3lf × %.3lf/%.3lf = %.3lf kgf %s", He, Ndaf,
	    l, dd, Nu, Sign(Nu));
	arrLines.Add("(3) 단면결정 및 검토");
	MemberBlock(arrLines, "① 상 현 재", in.chord, Nu, false, bLoaded);
	MemberBlock(arrLines, "② 사  재", in.diagonal, Ndaf, true, bLoaded);
}
