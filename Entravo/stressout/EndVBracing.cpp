// The check of an inverted-V vertical bracing over an end support: member
// design computes the loads, member forces, member and gusset checks; this
// writer prints them as a calculation sheet with the verdicts.  Each
// verdict compares its two values as the sheet prints them, and a value at
// its limit passes (도로교설계기준: f ≤ fa, ℓ/γ ≤ 150, bolts used ≥ bolts
// required), "≤" standing between two values that print the same.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/EndMemberText.h"
#include "Entravo/stressout/ListingLines.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "Entravo/stressout/ShownCheck.h"
#include "Entravo/stressout/StressOutDesigns.h"
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/design/BracingMemberCheck.h"
#include "VelmoCalc/design/DesignCrossBeam.h"
#include "VelmoCalc/design/DesignEndCrossBeam.h"
#include "VelmoCalc/design/DesignInverseVBracing.h"
#include "VelmoCalc/design/DesignRecords.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelMaterialData.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <algorithm>
#include <cmath>

namespace stressout_end_vbracing
{
using stressout_lines::Put;
const char* Verdict(bool bOK) { return bOK ? "O.K" : "N.G"; }

// A value at most its limit, each printed with its decimals (the formats
// of the lines below).
shown_check::ShownVerdict AtMost(double v, int nV, double a, int nA)
{
	return shown_check::PrintedWithinAllowable(v, nV, a, nA, shown_check::kAsciiSigns);
}
constexpr double kSlenderLimit = 150.0;
// ℓ/γmin with three decimals against 150.
shown_check::ShownVerdict Slender(double dSlender) { return AtMost(dSlender, 3, kSlenderLimit, 0); }
// The slenderness line: the O.K line szOk, its "<" the sign of the check
// ("≤" where ℓ/γmin prints as 150.000), or the N.G line szNg.
void PutSlender(CStringArray& arr, const char* szOk, const char* szNg, const CBracingJewon& j, double dSlender)
{
	const shown_check::ShownVerdict c = Slender(dSlender);
	CString sFormat = c.bOk ? szOk : szNg;
	if (c.bOk)
		sFormat.Replace("<", c.szGlyph);
	Put(arr, sFormat, j.m_dLength, j.m_dRmin, dSlender);
}

// The impact line of one member, i₀ = 15 / (40 + L) with L in m.
void ImpactLine(CStringArray& arr, double dLengthM, double dImpact)
{
	const double i0 = 15.0 / (40.0 + dLengthM);
	Put(arr, "        충격계수 i = 15 / (40 + L) = 15 / ( 40 + %.3f ) = %.3f %s 0.3  ⇒ i = %.3f", dLengthM, i0,
	    i0 > 0.3 ? ">" : "<", dImpact);
}

// A member without its rolled section (area or radii 0) cannot be checked:
// its slenderness ℓ/0 and stresses N/0 would print "inf" and "nan".  The
// line says so and fails; FALSE when the member has its section.
bool NoSection(CStringArray& arr, const CBracingJewon& j)
{
	if (j.m_dArea > 0.0 && j.m_dRmin > 0.0 && j.m_dRx > 0.0)
		return false;
	arr.Add("          부재 제원 없음 : 단면적 또는 단면2차 반경이 0 이므로 세장비, 응력, 연결부 검토를 할 수 없음    .... N.G");
	return true;
}

// The bolt hole a gusset's net area An = (width − n × hole) × t was worked
// with: the bolt table's margin over the diameter, 3 mm unless the table
// says otherwise, read back from An so that the printed line gives An.
double HoleOf(double dWidth, double dNotch, double dThick, double dBolts, double dAn, double dDia)
{
	return dBolts > 0.0 && dThick > 0.0 ? (dWidth - dNotch - dAn / dThick) / dBolts : dDia + 3.0;
}

// The design's net section of a bolted gusset along its bolt column: the
// holes drilled and, where the notch round a girder's horizontal stiffener
// crosses the column's line, the length it cuts away.
void PutNetArea(CStringArray& arr, const char* szIndent, double dWidth, double dNotch, double dHoles, double dThick,
                double dAn, double dDia)
{
	const double dHole = HoleOf(dWidth, dNotch, dThick, dHoles, dAn, dDia);
	CString s;
	if (dNotch > 0.0)
		s.Format("%sAn = ( %.0f - %.0f - %.0f × %.0f ) × %.0f = %.1f mm²  (노치 %.0f mm 공제)", szIndent, dWidth, dNotch,
		         dHoles, dHole, dThick, dAn, dNotch);
	else
		s.Format("%sAn = ( %.0f - %.0f × %.0f ) × %.0f = %.1f mm²", szIndent, dWidth, dHoles, dHole, dThick, dAn);
	arr.Add(s);
}

// The slenderness line above fca: an angle's is ℓ over the radius its
// gusset reduction takes (γy, about the axis parallel to the gusset its H
// leg lies on, 도로교설계기준 3.3.2.1); any other kind's ℓ/γx.
void PutGussetSlender(CStringArray& arr, const CBracingJewon& j)
{
	const bool bAngle = CBracingMemberCheck::HasGussetReduction(j.m_nType);
	const double r = bAngle ? CBracingMemberCheck::GussetRadius(&j) : j.m_dRx;
	Put(arr, bAngle ? "            ℓ/γy = %.1f / %.1f = %.3f" : "            ℓ/γx = %.1f / %.1f = %.3f", j.m_dLength, r,
	    r != 0.0 ? j.m_dLength / r : 0.0);
}

// The section kind in the heading of a tension member's effective net
// area: an angle (L), a cut T (T) or a channel (ㄷ).
const char* NetAreaKind(const CBracingJewon& j)
{
	if (j.m_nType == CSteelMaterialData::STEELTYPE_CT)
		return "T";
	if (j.m_nType == CSteelMaterialData::STEELTYPE_C)
		return "ㄷ";
	return "L";
}

// The member-table row of one rolled member.
void MemberRow(CStringArray& arr, const char* szLabel, const CBracingJewon& j)
{
	CString sFormat;
	sFormat.Format("       │   %s   │ %%-18s │ %%8.1f │ %%8.1f │ %%8.1f │ %%8.1f │ %%8.1f │", szLabel);
	// The section as the catalogue names it, left in the column's width.
	const CString sSection =
	    CSteelMaterialData::GetSectionText(j.m_nType, j.m_dH, j.m_dB, j.m_dT1, j.m_dT2, " - ", " X ");
	Put(arr, sFormat, (LPCTSTR)sSection, j.m_dArea, j.m_dRx, j.m_dRy, j.m_dRmin, j.m_dLength);
}
}  // namespace stressout_end_vbracing

void CPlateStressOut::StressCheckEndCrossBeamVBracingType(CStringArray& arrLines, CPlateBasicIndex* pBx,
                                                          Results& /*mapValues*/)
{
	using namespace stressout_end_vbracing;
	if (pBx == nullptr)
		return;
	CVelmoCalcStd* pCalcStd = m_pStd ? m_pStd->GetCalcStd() : nullptr;
	CDesignCrossBeam owner(pCalcStd, pBx);
	const CDesignInverseVBracing* d = GetDesigns().InverseVBracing(owner);
	if (d == nullptr)
		return;
	const auto [pCalc, pDM, pOpt, pGir, Tp, Tc, dPaveWeight, dConcWeight, Pr, n] = StressOutEndInputs(m_pStd, pBx);
	const CBracingJewon kNone;
	const CBracingJewon& up = d->m_pJewonUp ? *d->m_pJewonUp : kNone;
	const CBracingJewon& lo = d->m_pJewonLo ? *d->m_pJewonLo : kNone;
	const CBracingJewon& dg = d->m_pJewonDg ? *d->m_pJewonDg : kNone;

	const double a = d->m_dGirderSpace / 1000.0;
	const double dLoad = (d->m_dPaveLoad + d->m_dSlabLoad) * 1000.0;

	// 1. Title, geometry and members.
	arrLines.Add("");
	// A support bracing over a pier is named as such: the same design, the
	// deck of both sides and the loads of its own support line.
	Put(arrLines,
	    pBx->IsPier() ? "    < 중간지점부 수직브레이싱(역 V형) - 거더 : %d    STA : %.0f >"
	                  : "    < 단부 수직브레이싱(역 V형) - 거더 : %d    STA : %.0f >",
	    (int)pBx->GetNumberGirder() + 1, pBx->GetStation());
	// Member design computes the bracing only for an inverted-V bracing
	// with its members; otherwise every value is 0 and the sheet would
	// compare zeros.  Say what is missing instead.
	if (!(d->m_dGirderSpace > 0.0) || !(d->m_dFrameHeight > 0.0))
	{
		arrLines.Add("    역 V형 수직브레이싱의 설계값이 없음 (역 V형 브레이싱 또는 부재 제원이 없음 : h, a = 0)    .... N.G");
		arrLines.Add("");
		return;
	}
	Put(arrLines, "    ·h = %.1f mm    ·a = %.1f mm    ·θ = %.3f°", d->m_dFrameHeight, d->m_dGirderSpace,
	    d->m_dTheta * 57.29577951308232);
	arrLines.Add("     ·사 용 강 재");
	const char* const szSep = "       ├──────┼──────────┼─────┼─────┼─────┼─────┼─────┤";
	arrLines.Add("       ┌──────┬──────────┬─────┬─────┬─────┬─────┬─────┐");
	arrLines.Add("       │   부   재  │    강 재 규 격     │ A (mm²) │ γx (mm) │ γy (mm) │  γmin   │ ℓ (mm)  │");
	arrLines.Add(szSep);
	MemberRow(arrLines, "상현재", up);
	arrLines.Add(szSep);
	MemberRow(arrLines, "사  재", dg);
	arrLines.Add(szSep);
	MemberRow(arrLines, "하현재", lo);
	arrLines.Add("       └──────┴──────────┴─────┴─────┴─────┴─────┴─────┘");

	// 2. Vertical loads.
	arrLines.Add("    가) 하 중 산 정");
	arrLines.Add("      (1) 연직하중");
	arrLines.Add("       1) 고정하중");
	Put(arrLines, "        · 포장두께 Tp = %.3f m    · 상판두께 Tc = %.3f m ", Tp / 1000.0, Tc / 1000.0);
	Put(arrLines, "        · 주형간격 a = %.3f m     · S = %.3f m", a, d->m_dSlabEndDist / 1000.0);
	arrLines.Add("            S : 수직브레이싱에서 상판단부까지의 거리");
	Put(arrLines, "            포장 : %.3f × %.3f = %.3f kN/m²", Tp / 1000.0, dPaveWeight * 1.0e6,
	    d->m_dPaveLoad * 1000.0);
	Put(arrLines, "            상판 : %.3f × %.3f = %.3f kN/m²", Tc / 1000.0, dConcWeight * 1.0e6,
	    d->m_dSlabLoad * 1000.0);
	Put(arrLines, "                           합계 : %.3f kN/m²", dLoad);
	Put(arrLines, "            q1 = %.3f × %.3f = %.3f kN/m", d->m_dSlabEndDist / 1000.0, dLoad, d->m_dQ1);
	// Half the girder spacing for each slab panel beside the bracing: both sides over a pier.
	Put(arrLines, "            q2 = %.3f × %.3f = %.3f kN/m", a / 2.0 * (double)d->m_nDeckSides, dLoad, d->m_dQ2);
	Put(arrLines, "            Pd = q1·a/2 + 1/3·q2·a = %.3f kN", d->m_dPd / 1000.0);
	Put(arrLines, "       2) 활하중     Pr = %.0f kN", Pr);
	// Without the wheel load of the bridge grade (the design conditions not
	// yet saved) the live load reads 0: the checks whose force holds it
	// (chord bending, diagonal compression, lower-chord tension, the
	// vertical load of the gusset at C,E) cannot pass.
	const bool bWheel = Pr > 0.0;
	if (!bWheel)
		arrLines.Add("         (윤하중 없음 : 설계조건의 교량등급 하중이 없으므로 활하중이 포함된 검토는 할 수 없음)");
	Put(arrLines, "         Pr·Σy = %.0f × %.3f = %.3f kN", Pr, d->m_dSumY, Pr * d->m_dSumY);
	arrLines.Add("          N1 = 0");
	Put(arrLines, "          N2 = Pr·Σy / (2·sinΘ)      sinΘ = %.3f", std::sin(d->m_dTheta));
	Put(arrLines, "          N3 = Pr·Σy / (2·tanΘ)      tanΘ = %.3f", std::tan(d->m_dTheta));

	// 3. Horizontal loads.
	arrLines.Add("      (2) 수평하중");
	arrLines.Add("          풍하중에 대하여는 2조의 단부수직브레이싱이 받는 것으로 하며,");
	arrLines.Add("          지진하중에 대하여는 전체의 단부수직브레이싱이 균등하게 부담하는 것으로 한다.");
	arrLines.Add("       1) 풍하중");
	arrLines.Add("         - 풍하중 강도");
	StressOutWindTable(arrLines, "            ");
	arrLines.Add("         - 풍하중 강도 계산");
	// D is the height the wind load was worked from (girder, slab, the left
	// barrier or the calculation data's height in its place, a noise
	// barrier of 400 mm), so that B / D and Ww follow from the printed D.
	StressOutWindLoad(arrLines, d->m_dBridgeWidth, d->m_dBridgeHeight, d->m_dBD, d->m_dWindLoadCalc, d->m_dWindLoad, " kN/m");
	arrLines.Add("           - 풍하중에 의한 브레이싱 1조의 작용력");
	// Over a pier the wind of half of each span beside it: L = L1 + L2.
	if (d->m_dSpanBack > 0.0)
		Put(arrLines, "             해당 지간장 L = %.3f + %.3f = %.3f m", d->m_dSpanBack / 1000.0,
		    d->m_dSpanLength / 1000.0, (d->m_dSpanBack + d->m_dSpanLength) / 1000.0);
	else
		Put(arrLines, "             해당 지간장 L = %.3f m", d->m_dSpanLength / 1000.0);
	Put(arrLines, "             거더수      n = %d", (int)n);
	arrLines.Add("             풍하중 계산시 허용응력 할증계수 : 1.2");
	if (n < 3)
		Put(arrLines, "             Hw = Ww · L  / 1.2 = %.3f kN", d->m_dHw / 1000.0);
	else
		Put(arrLines, "             Hw = 1/2 · Ww · L / 1.2 = %.3f kN", d->m_dHw / 1000.0);
	arrLines.Add("       2) 지진하중");
	arrLines.Add("         - 해당 지점에 작용하는 고정하중");
	Put(arrLines, "         ΣRd = 해당 지점반력의 합계 = %.3f kN", d->m_dSumRd / 1000.0);
	arrLines.Add("         - 지진 가속도 계수(A)");
	double dRisk = 0.0, dZone = 0.0;
	StressOutSeismicClass(arrLines, pOpt, dRisk, dZone);
	Put(arrLines, "          A = %.3f × %.3f = %.3f", dRisk, dZone, d->m_dAccelCoeff);
	arrLines.Add("          - 단부 브레이싱에 작용하는 총지진하중");
	Put(arrLines, "          ΣHe = A ΣRd = %.3f × %.3f = %.3f kN", d->m_dAccelCoeff, d->m_dSumRd / 1000.0,
	    d->m_dSumHe / 1000.0);
	arrLines.Add("         - 지진하중에 의한 브레이싱 1조의 작용력");
	arrLines.Add("           지진시의 허용응력 할증계수 : 1.5");
	// He is the share of one bracing already divided by the increase factor
	// of the earthquake case, as Hw is by that of the wind: the line shows
	// the division so that ΣHe / (n - 1) / 1.5 gives the printed He.
	Put(arrLines, "           He = 1/ (n-1)·ΣHe / 1.5 = 1/(%d-1) × %.3f / 1.5 = %.3f kN", (int)n, d->m_dSumHe / 1000.0,
	    d->m_dHe / 1000.0);
	if (d->m_dHw > d->m_dHe)
		Put(arrLines, "           Hw  >  He  이므로   H = %.3f kN", d->m_dHorForce / 1000.0);
	else
		Put(arrLines, "           Hw  <  He  이므로   H = %.3f kN", d->m_dHorForce / 1000.0);

	// 4. Member forces.
	arrLines.Add("");
	arrLines.Add("    나) 부재력 계산");
	arrLines.Add("     1) 상현재(AB)");
	ImpactLine(arrLines, up.m_dLength / 2.0 / 1000.0, d->m_dUpImpact);
	arrLines.Add("        수평하중 재하시");
	Put(arrLines, "         N1  =  1/2 H = 1/2 × %.3f = %.3f kN", d->m_dHorForce / 1000.0, d->m_dN1 / 1000.0);
	arrLines.Add("         연직 활하중 재하시 (①의 경우)");
	Put(arrLines, "          Ml+i = Pr·(a/2)/4 × (1+i) = %.3f kN·m", d->m_dMli / 1.0e6);
	arrLines.Add("         고정하중 재하시 (L = a/2)");
	Put(arrLines, "          Md = q1·L²/8 + q2·L²/(9√3) = %.3f kN·m", d->m_dMd / 1.0e6);
	Put(arrLines, "          M = Md + Ml+i = %.3f kN·m", d->m_dUpMoment / 1.0e6);
	arrLines.Add("     2) 사재(BD,BE)");
	ImpactLine(arrLines, dg.m_dLength / 1000.0, d->m_dDgImpact);
	arrLines.Add("        N2 = 1/4 H·secΘ     ( 수평하중만 작용시, BD부재 인장력 최대)");
	Put(arrLines, "           = %.3f kN", d->m_dN2Hor / 1000.0);
	arrLines.Add("        N2 = (Pd + PrΣy(1+i))/(2·sinΘ) + 1/4 H·secΘ    ( 연직+수평하중 작용시, BE부재 압축력 최대 )");
	Put(arrLines, "           = %.3f kN", d->m_dN2 / 1000.0);
	arrLines.Add("     3) 하현재(DE)");
	ImpactLine(arrLines, lo.m_dLength / 1000.0, d->m_dLoImpact);
	arrLines.Add("        N3 = (Pd + PrΣy·(1+i))/(2·tanΘ)     (연직하중만 작용시, 인장력 최대)");
	Put(arrLines, "           = %.3f kN", d->m_dN3 / 1000.0);
	arrLines.Add("        N3 = 3/4 H    (수평하중만 작용시, 압축력 최대)");
	Put(arrLines, "           = %.3f kN", d->m_dN3Hor / 1000.0);

	// 5. Members.
	arrLines.Add("");
	arrLines.Add("    다) 부재의 설계");
	const char* const szGusset = "            GUSSET PLATE에 연결되어 있는 경우에는 허용압축응력에 저감률을 곱하여 검토한다.";
	// The reduction is the clause on a single angle connected to one face
	// of its gusset by one leg (도로교설계기준 3.3.2.1); other sections keep fca.
	const char* const szNoReduction =
	    "            한쪽 연결 ㄱ형강이 아니므로 허용압축응력을 저감하지 않는다.   ( ☞ 도.설.기 3.3.2.1 )";
	const char* const szBelow = "             작용응력이 모재 전강도에 75%%이하 이므로 모재강도의 75%%를 적용한다.";
	const char* const szAbove = "             작용응력이 모재 전강도에 75%%이상 이므로 작용하중을 적용한다.";

	// 1) Upper chord: axial compression and bending.
	Put(arrLines, "     1) 상 현 재    ( %s )", d->m_strUpMaterial);
	Put(arrLines, "        단면적                :     Ag = %.1f mm²", up.m_dArea);
	Put(arrLines, "        단면2차 반경의 최소값 :  γmin = %.1f mm", up.m_dRmin);
	Put(arrLines, "        단면2차 반경          :    γx = %.1f mm", up.m_dRx);
	// The chord stands with H upright on its gusset and bends about its x axis.
	Put(arrLines, "        단면 계수             :     Zx = %.1f mm³", up.m_dZ);
	if (!NoSection(arrLines, up))
	{
		arrLines.Add("          ① 세장비 검토");
		PutSlender(arrLines, "            ℓ/γmin = %.1f / %.1f = %.3f  < 150      .... O.K  ( ☞ 도.설.기 3.4.1.4 )",
		           "            ℓ/γmin = %.1f / %.1f = %.3f  > 150      .... N.G  ( ☞ 도.설.기 3.4.1.4 )", up,
		           d->m_dUpSlender);
		arrLines.Add("          ② 허용응력     ( ☞ 도.설.기 3.3.2.1 )");
		arrLines.Add("           - 허용 축방향 압축응력");
		PutGussetSlender(arrLines, up);
		Put(arrLines, "             fca = %.3f MPa", d->m_dUpFca);
		if (CBracingMemberCheck::HasGussetReduction(up.m_nType))
		{
			arrLines.Add(szGusset);
			arrLines.Add("             fca＇=  fca × ( 0.5 + ( ℓ/γy ) / 1000 )");
		}
		else
		{
			arrLines.Add(szNoReduction);
			arrLines.Add("             fca＇=  fca");
		}
		Put(arrLines, "                  = %.3f MPa", d->m_dUpFcaGusset);
		arrLines.Add("           - 허용 휨응력");
		Put(arrLines, "             fa = %.1f MPa", d->m_dUpFba);
		arrLines.Add("          ③ 응력검토");
		arrLines.Add("              축방향압축응력");
		// fc and fca' with three decimals.
		const shown_check::ShownVerdict fc = AtMost(d->m_dUpFc, 3, d->m_dUpFcaGusset, 3);
		Put(arrLines, "              fc = N1 / Ag = %.3f / %.1f = %.3f MPa  %s  fca'    .... %s", d->m_dN1, up.m_dArea,
		    d->m_dUpFc, fc.szGlyph, Verdict(fc.bOk));
		arrLines.Add("              휨응력");
		{
			CString s = "              f = M / Zx = ";
			CString sRest;
			// f with three decimals, fa with one.
			const shown_check::ShownVerdict fb = AtMost(d->m_dUpFb, 3, d->m_dUpFba, 1);
			sRest.Format("%.3f / %.1f = %.3f  %s fa    .... %s", d->m_dUpMoment, up.m_dZ, d->m_dUpFb, fb.szGlyph,
			             Verdict(bWheel && fb.bOk));
			arrLines.Add(s + sRest);
		}
		// Axial compression and bending together (도로교설계기준 3.4).
		arrLines.Add("              축방향력과 휨모멘트를 동시에 받는 부재");
		if (d->m_dUpFcaGusset > 0.0 && d->m_dUpFba > 0.0)
		{
			// The sum with three decimals against 1.0; below 1 the line has always said "≤".
			const shown_check::ShownVerdict sum = AtMost(d->m_dUpCombined, 3, 1.0, 1);
			const bool bLess = sum.bOk;
			Put(arrLines, "              fc/fca' + f/fa = %.3f / %.3f + %.3f / %.1f = %.3f  %s 1.0    .... %s", d->m_dUpFc,
			    d->m_dUpFcaGusset, d->m_dUpFb, d->m_dUpFba, d->m_dUpCombined, bLess ? "≤" : ">",
			    Verdict(bWheel && bLess));
		}
		else
			arrLines.Add("              fc/fca' + f/fa : 허용응력 없음    .... N.G");
		arrLines.Add("          ④ Gusset Plate와의 연결부 검토");
		Put(arrLines, "             Fillet 용접부의 허용응력 : υa = %.3f MPa", d->m_dUpWeldAllow);
		Put(arrLines, "             Fillet 용접각장          : ΣL = %.1f × 2EA = %.3f mm", d->m_dUpWeldLength / 2.0,
		    d->m_dUpWeldLength);
		Put(arrLines, "             Fillet 용접목두께        :  a  = %.1f / √2 = %.3f mm", d->m_dUpWeldSize,
		    d->m_dUpWeldSize / std::sqrt(2.0));
		if (0.75 * d->m_dUpFcaGusset > d->m_dUpFc)
		{
			Put(arrLines, szBelow);
			Put(arrLines, "             N1' = 0.75 × %.1f × %.3f = %.3f kN", up.m_dArea, d->m_dUpFcaGusset,
			    d->m_dUpForce / 1000.0);
		}
		else
		{
			Put(arrLines, szAbove);
			Put(arrLines, "             N1' = N1 = %.3f kN", d->m_dUpForce / 1000.0);
		}
		const shown_check::ShownVerdict weld = AtMost(d->m_dUpWeldStress, 3, d->m_dUpWeldAllow, 3);
		Put(arrLines, "             υ = N1'/ a·ΣL = %.3f MPa  %s  υa    .... %s", d->m_dUpWeldStress, weld.szGlyph,
		    Verdict(weld.bOk));
	}

	// 2) Diagonal and 3) lower chord: tension on the net area, compression.
	struct Member
	{
		const char* szHeading;
		const CBracingJewon& j;
		const CString& sGrade;
		double dSlender, dFca, dFcaGusset, dFta, dAn, dFt, dFc;
		double dWeldAllow, dWeldLength, dWeldSize, dForce, dWeldStress;
		double dTension, dCompression;  // N3 of the lower chord (N)
		int nForce;                      // 2 or 3
	};
	const Member members[] = {
	    {"     2) 사 재    ( %s )", dg, d->m_strDgMaterial, d->m_dDgSlender, d->m_dDgFca, d->m_dDgFcaGusset,
	     d->m_dDgFta, d->m_dDgAn, d->m_dDgFt, d->m_dDgFc, d->m_dDgWeldAllow, d->m_dDgWeldLength, d->m_dDgWeldSize,
	     d->m_dDgForce, d->m_dDgWeldStress, 0.0, 0.0, 2},
	    {"     3) 하 현 재    ( %s )", lo, d->m_strLoMaterial, d->m_dLoSlender, d->m_dLoFca, d->m_dLoFcaGusset,
	     d->m_dLoFta, d->m_dLoAn, d->m_dLoFt, d->m_dLoFc, d->m_dLoWeldAllow, d->m_dLoWeldLength, d->m_dLoWeldSize,
	     d->m_dLoForce, d->m_dLoWeldStress, d->m_dN3, d->m_dN3Hor, 3},
	};
	for (const Member& m : members)
	{
		const bool bLower = m.nForce == 3;
		Put(arrLines, m.szHeading, m.sGrade);
		Put(arrLines, "        단면적                :    Ag = %.1f mm²", m.j.m_dArea);
		Put(arrLines, "        단면2차 반경의 최소값 : γmin = %.1f mm", m.j.m_dRmin);
		Put(arrLines, "        단면2차 반경          :  γx  = %.1f mm", m.j.m_dRx);
		if (NoSection(arrLines, m.j))
			continue;
		arrLines.Add("          ① 세장비 검토");
		PutSlender(arrLines, "             ℓ/γmin = %.1f / %.1f = %.3f  <  150    .... O.K  ( ☞ 도.설.기 3.4.1.4 )",
		           "             ℓ/γmin = %.1f / %.1f = %.3f  >  150    .... N.G  ( ☞ 도.설.기 3.4.1.4 )", m.j, m.dSlender);
		arrLines.Add("          ② 허용응력    ( ☞ 도.설.기 3.3.2.1 )");
		arrLines.Add("             - 허용압축응력");
		PutGussetSlender(arrLines, m.j);
		Put(arrLines, "            fca = %.1f MPa", m.dFca);
		if (CBracingMemberCheck::HasGussetReduction(m.j.m_nType))
		{
			arrLines.Add(szGusset);
			Put(arrLines, "            fca＇=  fca × ( 0.5 + ( ℓ/γy ) / 1000 ) = %.1f MPa", m.dFcaGusset);
		}
		else
		{
			arrLines.Add(szNoReduction);
			Put(arrLines, "            fca＇=  fca = %.1f MPa", m.dFcaGusset);
		}
		arrLines.Add("            - 허용인장응력");
		Put(arrLines, "            fta = %.1f MPa", m.dFta);
		arrLines.Add("          ③ 응력검토");
		Put(arrLines, "            인장 %s형강의 유효단면적     (도설 3.4.5)", NetAreaKind(m.j));
		// The diagonal's compression (BE) and the lower chord's tension hold the live load.
		// The stresses with three decimals, fta and fca' with one.
		const shown_check::ShownVerdict ft = AtMost(m.dFt, 3, m.dFta, 1), fc = AtMost(m.dFc, 3, m.dFcaGusset, 1);
		const bool bFt = (bWheel || !bLower) && ft.bOk, bFc = (bWheel || bLower) && fc.bOk;
		if (!bLower)
		{
			Put(arrLines, "            An = %.1f mm²", m.dAn);
			Put(arrLines, "            ft = N2 / An = %.3f MPa  %s  fta    .... %s", m.dFt, ft.szGlyph, Verdict(bFt));
			Put(arrLines, "            fc = N2 / Ag = %.3f MPa  %s  fca'    .... %s", m.dFc, fc.szGlyph, Verdict(bFc));
		}
		else
		{
			Put(arrLines, "                An = %.1f mm²", m.dAn);
			Put(arrLines, "                ft = N3 / An = %.1f / %.1f = %.3f MPa  %s  fta    .... %s", m.dTension,
			    m.dAn, m.dFt, ft.szGlyph, Verdict(bFt));
			Put(arrLines, "                fc = N3 / Ag = %.1f / %.1f = %.3f MPa  %s  fca'    .... %s",
			    m.dCompression, m.j.m_dArea, m.dFc, fc.szGlyph, Verdict(bFc));
		}
		arrLines.Add("          ④ Gusset Plate와의 연결부 검토");
		if (!bLower)
			Put(arrLines, "             Fillet 용접부의 허용응력 : υa = %.1f MPa ( ☞ 도.설.기 3.3.2.3 )", m.dWeldAllow);
		else
			Put(arrLines, "             Fillet 용접부의 허용응력 : υa = %.1f MPa    ( ☞ 도.설.기 3.3.2.3 )",
			    m.dWeldAllow);
		Put(arrLines, "             Fillet 용접각장          : ΣL = %.1f × 2EA = %.1f mm", m.dWeldLength / 2.0,
		    m.dWeldLength);
		Put(arrLines,
		    bLower ? "             Fillet 용접목두께        :   a = %.1f / √2 = %.1f mm"
		           : "             Fillet 용접목두께        :  a  = %.1f / √2 = %.1f mm",
		    m.dWeldSize, m.dWeldSize / std::sqrt(2.0));
		// The lower chord's connection takes the larger of its deck tension and
		// its compression 0.75·H.
		const double dFcActing =
		    bLower && m.j.m_dArea > 0.0
		        ? std::max(std::fabs(m.dTension), std::fabs(m.dCompression)) / m.j.m_dArea
		        : m.dFc;
		const bool bBelow = 0.75 * m.dFcaGusset > dFcActing;
		Put(arrLines, "             fc = %.1f MPa  %s  0.75fca' = %.1f MPa 이므로", dFcActing, bBelow ? "<" : ">",
		    0.75 * m.dFcaGusset);
		if (bBelow)
		{
			Put(arrLines, szBelow);
			Put(arrLines, bLower ? "             N3' = 0.75 × %.1f × %.1f = %.3f kN"
			                     : "             N2' = 0.75 × %.1f × %.1f = %.3f kN",
			    m.j.m_dArea, m.dFcaGusset, m.dForce / 1000.0);
		}
		else
		{
			Put(arrLines, szAbove);
			Put(arrLines, bLower ? "             N3' = N3 = %.3f kN" : "             N2' = N2 = %.3f kN", m.dForce / 1000.0);
		}
		// υ and υa with one decimal.
		const shown_check::ShownVerdict weld = AtMost(m.dWeldStress, 1, m.dWeldAllow, 1);
		Put(arrLines, bLower ? "             υ = N3'/ a·ΣL = %.1f MPa  %s  υa    .... %s"
		                     : "             υ = N2'/ a·ΣL = %.1f MPa  %s  υa    .... %s",
		    m.dWeldStress, weld.szGlyph, Verdict(weld.bOk));
	}

	// 6. Gusset plates.
	arrLines.Add("    다) Gusset Plate의 검토");
	Put(arrLines, "        작용하중과 모재강도의 75%%를 고려하여 설계한다.");
	auto boltLines = [&](const CString& sBolt, double dDia, double dAllow, double dP, double dNeed, double dUsed) {
		arrLines.Add("       · 연결부 검토");
		Put(arrLines, "          BOLT  %s  M%.0f  (1면마찰)   ρa = %.1f kN", sBolt, dDia, dAllow / 1000.0);
		arrLines.Add("          필요 BOLT수");
		// The count used (whole) at least the one required (one decimal).
		const bool bOK = shown_check::PrintedCheck(dUsed, 0, dNeed, 1, true).bOk;
		Put(arrLines,
		    bOK ? "          n = P / ρa = %.3f / %.1f = %.1f EA → %.0f 개사용    .... O.K"
		        : "          n = P / ρa = %.3f / %.1f = %.1f EA → %.0f 개사용    .... N.G",
		    dP / 1000.0, dAllow / 1000.0, dNeed, dUsed);
	};
	arrLines.Add("      1) 상현재/사재 연결 (A,B)");
	Put(arrLines, "       · 사용강재           : %.0f × %.0f × %.0f ( %s )", d->m_dGpABWidth, d->m_dGpABThick,
	    d->m_dGpABHeight, d->m_strGpABMaterial);
	Put(arrLines, "       · 강재의 허용응력    : fa = %.1f MPa", d->m_dGpABFa);
	arrLines.Add("       · 작용하중");
	Put(arrLines, "          P = N1' = %.3f kN", d->m_dGpABForce / 1000.0);
	boltLines(d->m_strGpABBolt, d->m_dGpABBoltDia, d->m_dGpABBoltAllow, d->m_dGpABForce, d->m_dGpABBoltNeed,
	          d->m_dGpABBoltUsed);
	arrLines.Add("     · Gusset Plate의 응력검토");
	PutNetArea(arrLines, "          ", d->m_dGpABWidth, d->m_dGpABNotch, d->m_dGpABHoles, d->m_dGpABThick, d->m_dGpABAn,
	           d->m_dGpABBoltDia);
	{
		// f and fa with one decimal.
		const shown_check::ShownVerdict f = AtMost(d->m_dGpABStress, 1, d->m_dGpABFa, 1);
		Put(arrLines, "         f = P / An = %.3f / %.1f = %.1f MPa  %s  fa    .... %s", d->m_dGpABForce, d->m_dGpABAn,
		    d->m_dGpABStress, f.szGlyph, Verdict(f.bOk));
	}

	arrLines.Add("      2) 하현재 연결 (C,E)");
	Put(arrLines, "       · 사용강재            : %.0f × %.0f × %.0f ( %s )", d->m_dGpCEWidth, d->m_dGpCEThick,
	    d->m_dGpCEHeight, d->m_strGpCEMaterial);
	Put(arrLines, "       · 강재의 허용응력     : fa = %.1f MPa", d->m_dGpCEFa);
	Put(arrLines, "       · 강재의 허용전단응력 : υa = %.1f MPa", d->m_dGpCEShearAllow);
	arrLines.Add("       · 작용하중");
	Put(arrLines, "          Ph = N1' = %.3f kN", d->m_dGpCEPh / 1000.0);
	Put(arrLines, "          Pv = ΣP = Pd + Pl·(1+i) = %.3f kN", d->m_dGpCEPv / 1000.0);
	Put(arrLines, "          P = √( Ph2 + Pv2 ) = %.3f kN", d->m_dGpCEForce / 1000.0);
	arrLines.Add("       · 연결부 검토");
	Put(arrLines, "          Fillet 용접부의 허용응력 : υa = %.3f MPa", d->m_dGpCEWeldAllow);
	Put(arrLines, "          Fillet 용접각장          : ΣL = %.1f × 2EA = %.1f mm", d->m_dGpCEWeldLength / 2.0,
	    d->m_dGpCEWeldLength);
	Put(arrLines, "          Fillet 용접목두께        :  a  = %.1f / √2 = %.3f mm", d->m_dGpCEWeldSize,
	    d->m_dGpCEWeldSize / std::sqrt(2.0));
	{
		// υ and υa with three decimals.
		const shown_check::ShownVerdict weld = AtMost(d->m_dGpCEWeldStress, 3, d->m_dGpCEWeldAllow, 3);
		Put(arrLines, "          υ = P/ a·ΣL = %.3f MPa  %s  υa    .... %s", d->m_dGpCEWeldStress, weld.szGlyph,
		    Verdict(bWheel && weld.bOk));
	}
	arrLines.Add("       · Gusset Plate의 응력검토");
	Put(arrLines, "          Agv = %.1f mm²    Agh = %.1f mm²", d->m_dGpCEAgv, d->m_dGpCEAgh);
	{
		// f, fa, υ and υa with one decimal.
		const shown_check::ShownVerdict f = AtMost(d->m_dGpCEStress, 1, d->m_dGpCEFa, 1);
		Put(arrLines, "         f = Pv / Agv = %.3f / %.1f = %.1f MPa  %s  fa    .... %s", d->m_dGpCEPv, d->m_dGpCEAgv,
		    d->m_dGpCEStress, f.szGlyph, Verdict(bWheel && f.bOk));
		const shown_check::ShownVerdict shear = AtMost(d->m_dGpCEShear, 1, d->m_dGpCEShearAllow, 1);
		Put(arrLines, "         υ = Ph / Agh = %.3f / %.1f = %.1f MPa  %s  υa    .... %s", d->m_dGpCEPh, d->m_dGpCEAgh,
		    d->m_dGpCEShear, shear.szGlyph, Verdict(shear.bOk));
	}

	arrLines.Add("      3) 사재/하현재 연결 (D)");
	Put(arrLines, "       · 사용강재           : %.0f × %.0f × %.0f ( %s )", d->m_dGpDWidth, d->m_dGpDThick,
	    d->m_dGpDHeight, d->m_strGpDMaterial);
	Put(arrLines, "       · 강재의 허용응력    : fa = %.1f MPa", d->m_dGpDFa);
	arrLines.Add("       · 작용하중");
	Put(arrLines, "          Rh = N3' + N2'cosΘ = %.3f kN", d->m_dGpDRh / 1000.0);
	Put(arrLines, "          Rv = N2'sinΘ = %.3f kN", d->m_dGpDRv / 1000.0);
	Put(arrLines, "          P = √( Rh2 + Rv2 ) = %.3f kN", d->m_dGpDForce / 1000.0);
	boltLines(d->m_strGpDBolt, d->m_dGpDBoltDia, d->m_dGpDBoltAllow, d->m_dGpDForce, d->m_dGpDBoltNeed,
	          d->m_dGpDBoltUsed);
	arrLines.Add("       · Gusset Plate의 응력검토");
	// The plate at D is bolted like the one at A,B: its net area deducts the
	// bolt holes across its width.
	PutNetArea(arrLines, "           ", d->m_dGpDWidth, d->m_dGpDNotch, d->m_dGpDHoles, d->m_dGpDThick, d->m_dGpDAn,
	           d->m_dGpDBoltDia);
	{
		// f with three decimals, fa with one.
		const shown_check::ShownVerdict f = AtMost(d->m_dGpDStress, 3, d->m_dGpDFa, 1);
		Put(arrLines, "           f = P / An = %.3f MPa  %s  fa    .... %s", d->m_dGpDStress, f.szGlyph, Verdict(f.bOk));
	}
	arrLines.Add("");
}
