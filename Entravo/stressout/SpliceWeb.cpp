// Section F of the field splice check: the web bolts by row, shear with
// torsion and their resultant, and the bending stress of the web splice
// plates; and the plate table it prints.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/SpliceCheckData.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/SpliceWebPlateSet.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace splice_check
{
void IoTable(CStringArray& arrLines, double (*rows)[8], int nCount, int nIndent)
{
	double* sum = rows[nCount];
	for (int c = 3; c < 8; ++c)
		sum[c] = 0.0;
	for (int r = 0; r < nCount; ++r)
	{
		double* v = rows[r];
		v[3] = v[0] * v[1] * v[2];
		v[5] = v[3] * v[4];
		v[6] = v[4] * v[5];
		const double dOrient = v[7];
		v[7] = dOrient > 0.0 ? v[0] * v[1] * v[2] * v[2] * v[2] / 12.0 : v[0] * v[2] * v[1] * v[1] * v[1] / 12.0;
		for (int c = 3; c < 8; ++c)
			sum[c] += v[c];
	}
	const CString sIndent(' ', std::max(0, nIndent));
	const char* const szIndent = sIndent;
	arrLines.Add(Fmt("%s┏━━━━━━━━━━┳━━━━━┳━━━━┳━━━━━┳━━━━━━┳━━━━━━━┓", szIndent));
	arrLines.Add(Fmt("%s┃                    ┃ A (mm²) ┃  Y (mm)┃ AY (mm³)┃  AY²(mm⁴)┃   Io (mm⁴)  ┃", szIndent));
	arrLines.Add(Fmt("%s┣━━━━━━━━━━╋━━━━━╋━━━━╋━━━━━╋━━━━━━╋━━━━━━━┫", szIndent));
	for (int r = 0; r < nCount; ++r)
	{
		const double* v = rows[r];
		if (v[4] != 0.0)
			arrLines.Add(Fmt("%s┃%2g - PL%6g x%4g ┃%9.2f ┃%7.2f ┃%9.1f ┃%11.1f ┃%13.1f ┃", szIndent, v[0], v[1], v[2], v[3],
			                 v[4], v[5], v[6], v[7]));
		else
			arrLines.Add(Fmt("%s┃%2g - PL%6g x%4g ┃%9.2f ┃    -   ┃     -    ┃      -     ┃%13.1f ┃", szIndent, v[0], v[1],
			                 v[2], v[3], v[7]));
	}
	arrLines.Add(Fmt("%s┣━━━━━━━━━━╋━━━━━╋━━━━╋━━━━━╋━━━━━━╋━━━━━━━┫", szIndent));
	arrLines.Add(Fmt("%s┃     합      계     ┃%9.2f ┃        ┃%9.1f ┃%11.1f ┃%13.1f ┃", szIndent, sum[3], sum[5], sum[6],
	                 sum[7]));
	arrLines.Add(Fmt("%s┗━━━━━━━━━━┻━━━━━┻━━━━┻━━━━━┻━━━━━━┻━━━━━━━┛", szIndent));
}

// How far the plates of a table of upright plates reach from its axis:
// the largest |Y| + b/2 of a row that has plates (n·b·t > 0); 0 without any.
double PlateExtent(const double (*rows)[8], int nCount)
{
	double e = 0.0;
	for (int r = 0; r < nCount; ++r)
		if (rows[r][0] * rows[r][1] * rows[r][2] > 0.0)
			e = std::max(e, std::fabs(rows[r][4]) + rows[r][1] / 2.0);
	return e;
}

// The web about a neutral axis: tw·H³/12 (the fraction spread over the
// line above and the "12" below) and tw·H times the offset squared; the
// two terms the value holds, and no more.
const char* const kWebOwnLine = "        %s = ---------------  +  %4.1f x %5.1f x ( %6.2f - %6.2f )² =  %.2f mm⁴";

const char* const kEdgeLine = "        (이음판 연단 : 복부 중심에서  %.2f mm)";

void WriteWeb(CStringArray& arrLines, const Web& w, Results& map)
{
	const double H = w.H, tw = w.tw, fa = w.fa, rhoA = w.rhoA;
	const double fmax = std::max(std::max(std::fabs(w.fu), 0.75 * fa), std::max(std::fabs(w.fl), 0.75 * fa));
	const double zoneM = 2.0 * (w.mE * w.mF + w.mD);
	const double zoneS = w.sE * w.sF + 2.0 * w.sE1 * w.sF1;
	const double gap = (H - zoneM - zoneS) / 2.0;
	// The bolts on one side of the joint: the shear plate's rows, and the
	// moment plates' where the splice has moment plates.  A web spliced by
	// shear plates alone has no moment-plate bolts to share the shear: the
	// report's splice chapter and the splice sheet count none there either.
	const long nTotal = (w.bMomentPlates ? (2 * w.mB + 2) * (w.mE + 1) : 0) + (w.sB + 1) * (w.sE + 2 * w.sE1 + 1);

	// 1) Bolt forces.
	arrLines.Add("    1) BOLT의 응력 계산");
	arrLines.Add("");
	arrLines.Add("       a) 휨에 의한 BOLT의 응력");
	double y = 0.0, fPrev = fmax, p = 0.0, RbMax = 0.0;
	for (long i = 0; i < 5; ++i)
	{
		long nB = 0;
		if (w.mE >= 1 && i <= w.mE)
		{
			nB = w.mB + 1;
			p = i == 0 ? w.mF / 2.0 + w.mD : i == w.mE ? w.mF / 2.0 + gap / 2.0 : w.mF;
		}
		else
		{
			nB = w.sB + 1;
			const long k = w.mE >= 1 ? i - w.mE - 1 : i - w.mE;
			if (w.sE1 > 0)
			{
				if (k == 0)
					p = w.mE >= 1 ? w.sF1 / 2.0 + gap / 2.0 : w.sF1 / 2.0 + gap;
				else if (k < w.sE1)
					p = w.sF1;
				else if (k == w.sE1)
					p = w.sF1 / 2.0 + w.sF / 2.0;
				else
					p = w.sF;
			}
			else if (k == 0)
				p = w.mE >= 1 ? w.sF / 2.0 + gap / 2.0 : w.sF / 2.0 + gap;
			else if (k < w.sE)
				p = w.sF;
			// Beyond the shear plate's pitches the last strip repeats.
		}
		y += p;
		const double f = (H / 2.0 - y) * fmax / (H / 2.0);
		const double rho = (fPrev + f) / 2.0 * p * tw / nB;
		arrLines.Add(Fmt("                %6.1f  +  %6.1f", fPrev, f));
		// A bolt may carry its allowable force: O.K up to ρa itself.
		arrLines.Add(Fmt(rho <= rhoA ? "         %d열 : ------------------- x  %4.1f  x  %.1f mm  ÷ %d  =  %6.1f N/EA  <  ρa   O.K"
		                            : "         %d열 : ------------------- x  %4.1f  x  %.1f mm  ÷ %d  =  %6.1f N/EA  >  ρa   N.G",
		                 (int)i + 1, p, tw, (int)nB, rho));
		arrLines.Add("                         2");
		if (rho >= RbMax)
			RbMax = rho;
		map[std::string((LPCTSTR)Fmt("BOLT_ALLOW_%d", (int)i + 1))] = rho;
		fPrev = f;
	}
	map["RbMax"] = RbMax;
	arrLines.Add("");
	arrLines.Add("       b) 전단력에 대한 BOLT의 응력");
	arrLines.Add("         ⊙ 복부판이 부담하는 전단력 : Ss+Sv");
	arrLines.Add("         ⊙ 비틀림 모멘트에 의한 이음판의 우력 : St=2·Tw/(t+tp),  Tw=Mt·(h·t³/3)/K");
	arrLines.Add("         ⊙ K = ∑(1/3)·b·t³   ( 도·설 해설 P 273 참조 )");
	arrLines.Add(Fmt("              = ( %.1lf × %.1lf³ + %.1lf × %.1lf³+ %.1lf × %.1lf³)/3 = %.1lf mm⁴", w.bu, w.tfu, H, tw,
	                 w.bl, w.tfl, w.K));
	const double dShear = std::fabs(w.Ss + w.Sv);
	// Without the torsion constant K (no section coefficients) the bolt
	// force has no value: "-" and N.G, 0 in the results.
	const bool bK = w.K > 0.0 && nTotal > 0;
	// The web's share of the St Venant torque, Tw = Mt·(h·t³/3)/K (K = Σ
	// b·t³/3, 도로교설계기준 해설 3.8.2.3).  Its shear runs opposite on the
	// two faces of the web and has no vertical resultant: across the joint
	// the two splice plates carry Tw as a couple of opposite vertical forces
	// Tw/a, a = t + tp apart (centre to centre of the plates).  One shear
	// plane of a bolt takes the shear's half and the couple's force, so over
	// both planes (ρa is for two) a bolt carries (S + 2·Tw/a) / n.
	const double Tw = bK ? std::fabs(w.Mt) * (H * tw * tw * tw / 3.0) / w.K : 0.0;
	const double dArm = tw + (w.sT > 0.0 ? w.sT : 0.0);
	const double dCouple = bK && dArm > 0.0 ? 2.0 * Tw / dArm : 0.0;
	const double rhoS = bK ? (dShear + dCouple) / nTotal : 0.0;
	const CString sRhoS = bK ? Fmt("%.2f", rhoS) : CString("-");
	const CString sTw = bK ? Fmt("%.0lf", Tw) : CString("-");
	arrLines.Add(Fmt("         Tw = %.0lf × (%.1lf × %.1lf³ / 3) / %.0lf = %s N·mm", std::fabs(w.Mt), H, tw, w.K, (LPCTSTR)sTw));
	arrLines.Add(Fmt(bK && rhoS <= rhoA ? "         ρs = (%.1lf +  2 × %s / %.1lf ) / %d EA  =  %s N/EA  <  ρa   O.K"
	                                   : "         ρs = (%.1lf +  2 × %s / %.1lf ) / %d EA  =  %s N/EA  >  ρa   N.G",
	                 dShear, (LPCTSTR)sTw, dArm, (int)nTotal, (LPCTSTR)sRhoS));
	map["SHEAR_BOLT_STRESS"] = rhoS;
	const double rho = std::sqrt(RbMax * RbMax + rhoS * rhoS);
	arrLines.Add("");
	arrLines.Add("       c) 합성응력의 검토");
	arrLines.Add("                __________________     _________________________");
	const CString sRho = bK ? Fmt("%.2f", rho) : CString("-");
	arrLines.Add(Fmt(bK && rho <= rhoA ? "         ρ  = √( ρP²+ ρs ²)  = √( %.2f² +  %s²) =  %s N/EA  <  ρa   O.K"
	                                  : "         ρ  = √( ρP²+ ρs ²)  = √( %.2f² +  %s²) =  %s N/EA  >  ρa   N.G",
	                 RbMax, (LPCTSTR)sRhoS, (LPCTSTR)sRho));
	map["WEB_COMPOSE_STRESS"] = rho;

	// 2) Splice-plate stresses.
	const BOOL bPositive = Read(map, "Ms") + Read(map, "Mv") > 0.0;
	const double Ys = Read(map, bPositive ? "Ys_UP" : "Ys_DN");
	const double Yv = Read(map, bPositive ? "Yv_UP" : "Yv_DN");
	const double D = H + Read(map, "Tf_UP") + Read(map, "Tf_DN");
	const double Ysl = D - Ys, Yvl = D - Yv;
	// Ysl and Yvl reach the outer face of the flange on their side (the lower
	// one of a positive-moment splice, the upper one of a negative): the web's
	// mid-height, about which the web and its splice plates are laid, lies
	// that flange's thickness and half the web further in.
	const double tEdge = Read(map, bPositive ? "Tf_DN" : "Tf_UP");
	const double YsMid = Ysl - tEdge, YvMid = Yvl - tEdge;
	// The plates: four moment plates at Ym from the web's mid-height, two
	// shear plates on it.
	double rows[3][8] = {{4.0, w.mW, w.mT, 0.0, H / 2.0 - (w.mW / 2.0 + w.mG), 0.0, 0.0, -1.0},
	                     {2.0, w.sW, w.sT, 0.0, 0.0, 0.0, 0.0, -1.0},
	                     {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}};
	// The plates' stresses are taken at their own edges, the farthest from
	// the web's mid-height of any plate there is (a moment plate's outer
	// edge lies mG inside the flange, the shear plate's sW/2 off the middle),
	// not at the faces of the flanges, which the plates do not reach.
	const double ePlate = PlateExtent(rows, 2);
	const double dS = YsMid - H / 2.0, dV = YvMid - H / 2.0;
	const double YsuP = ePlate - dS, YslP = ePlate + dS, YvuP = ePlate - dV, YvlP = ePlate + dV;
	const double IswOwn = tw * H * H * H / 12.0 + tw * H * (YsMid - H / 2.0) * (YsMid - H / 2.0);
	const double IvwOwn = tw * H * H * H / 12.0 + tw * H * (YvMid - H / 2.0) * (YvMid - H / 2.0);
	const double Msw = w.Is > 0.0 ? std::fabs(w.Ms) * IswOwn / w.Is : 0.0;
	// No moment after composite action (a non-composite bridge) carries nothing.
	const double Mvw = w.Mv == 0.0 || !(w.Iv > 0.0) ? 0.0 : std::fabs(w.Mv) * IvwOwn / w.Iv;
	// The splice plates carry the force the bolts are designed for
	// (도로교설계기준 3.5.1.1: the larger of the acting force and 75 % of the
	// member's strength): the bolt rows above take the web at fmax on its
	// edges, the moment fmax·t·h²/6.  Where that exceeds the acting moments
	// of the web, these are raised in proportion, so the plates keep their
	// distribution about the two neutral axes.
	const double MwFloor = fmax * tw * H * H / 6.0;
	const double MwAct = Msw + Mvw;
	const double MwDesign = std::max(MwAct, MwFloor);
	const double dRaise = MwAct > 0.0 ? MwDesign / MwAct : 0.0;
	const double MswD = MwAct > 0.0 ? Msw * dRaise : MwDesign;
	const double MvwD = MwAct > 0.0 ? Mvw * dRaise : 0.0;
	arrLines.Add("");
	arrLines.Add("    2) 이음판의 응력계산");
	if (!w.bComposite)
	{
		for (const char* s : {"                Mw", "        fu = --------- x Ysu", "                Isw", "                Mw",
		                      "        fl = --------- x Ysl", "                Isw", "        fu  : 이음판의 상연응력",
		                      "        fl  : 이음판의 하연응력"})
			arrLines.Add(s);
		arrLines.Add(Fmt("        Mw  : 복부에 작용하는 모멘트,  M =  %.2f kN.m ", std::fabs(w.Ms) / 1.0e6));
		arrLines.Add("        Isw : 강재보단면의 중립축에 대한 이음판의 총단면 2차 모멘트");
		arrLines.Add("        Ysu, Ysl : 강재보 단면의 중립축에서 이음판 상,하연까지의 거리");
		arrLines.Add(Fmt("        Ysu  =  %.2f mm,      Ysl  =  %.2f mm", YsuP, YslP));
		arrLines.Add(Fmt(kEdgeLine, ePlate));
		arrLines.Add(Fmt("        Is  : 강재보 단면의 단면 2차 모멘트,   Is = %.2f mm⁴", w.Is));
		arrLines.Add(Fmt("                %4.1f x %5.1f³", tw, H));
		arrLines.Add(Fmt(kWebOwnLine, "Isw'", tw, H, YsMid, H / 2.0, IswOwn));
		arrLines.Add("                     12");
		arrLines.Add(Fmt("                  Isw'                 %.1f", IswOwn));
		arrLines.Add(Fmt("        Msw = Ms ------  = %8.2f x ------------  =  %.2f kN.m", std::fabs(w.Ms) / 1.0e6, Msw / 1.0e6));
		arrLines.Add(Fmt("                   Is                  %.1f", w.Is));
	}
	else
	{
		for (const char* s :
		     {"                Msw                 Mvw", "        fu = --------- x Ysu  +  --------- x Yvu",
		      "                Isw                 Ivw", "                Msw                 Mvw",
		      "        fl = --------- x Ysl  +  --------- x Yvl", "                Isw                 Ivw",
		      "        fu  : 이음판의 상연응력", "        fl  : 이음판의 하연응력"})
			arrLines.Add(s);
		arrLines.Add(Fmt("        Msw : 복부에 작용하는 합성전 고정하중에 의한 모멘트,  Ms =  %.2f kN.m ", std::fabs(w.Ms) / 1.0e6));
		arrLines.Add(Fmt("        Mvw : 복부에 작용하는 합성후 고정하중에 의한 모멘트,  Mv =  %.2f kN.m ", std::fabs(w.Mv) / 1.0e6));
		arrLines.Add("        Isw : 강재보단면의 중립축에 대한 이음판의 총단면 2차 모멘트");
		arrLines.Add("        Ivw : 합성단면의 중립축에 대한 이음판의 총단면 2차 모멘트");
		arrLines.Add("        Ysu, Ysl : 강재보 단면의 중립축에서 이음판 상,하연까지의 거리");
		arrLines.Add(Fmt("        Ysu  =  %.2f mm,      Ysl  =  %.2f mm", YsuP, YslP));
		arrLines.Add("        Yvu, Yvl : 합성단면의 중립축에서 이음판 상,하연까지의 거리");
		arrLines.Add(Fmt("        Yvu  =  %.2f mm,      Yvl  =  %.2f mm", YvuP, YvlP));
		arrLines.Add(Fmt(kEdgeLine, ePlate));
		arrLines.Add(Fmt("        ls  : 강재보 단면의 단면 2차 모멘트,   ls = %.2f mm⁴", w.Is));
		arrLines.Add(Fmt("        lv  : 합성 단면의 단면 2차 모멘트,     lv = %.2f mm⁴", w.Iv));
		arrLines.Add(Fmt("                %4.1f x %5.1f³", tw, H));
		arrLines.Add(Fmt(kWebOwnLine, "Isw'", tw, H, YsMid, H / 2.0, IswOwn));
		arrLines.Add("                     12");
		arrLines.Add(Fmt("                %4.1f x %5.1f³", tw, H));
		arrLines.Add(Fmt(kWebOwnLine, "Ivw'", tw, H, YvMid, H / 2.0, IvwOwn));
		arrLines.Add("                     12");
		arrLines.Add(Fmt("                  Isw'                 %.1f", IswOwn));
		arrLines.Add(Fmt("        Msw = Ms ------  = %8.2f x ------------  =  %.2f kN.m", std::fabs(w.Ms) / 1.0e6, Msw / 1.0e6));
		arrLines.Add(Fmt("                   Is                  %.1f", w.Is));
		arrLines.Add(Fmt("                  Ivw'                 %.1f", IvwOwn));
		arrLines.Add(Fmt("        Mvw = Mv ------  = %8.2f x ------------  =  %.2f kN.m", std::fabs(w.Mv) / 1.0e6, Mvw / 1.0e6));
		arrLines.Add(Fmt("                   Iv                  %.1f", w.Iv));
	}
	IoTable(arrLines, rows, 2, 7);
	const double sumA = rows[2][3], sumAY2 = rows[2][6], sumIo = rows[2][7];
	const double I = sumIo + sumAY2;
	const double Isw = I + sumA * (YsMid - H / 2.0) * (YsMid - H / 2.0);
	const double Ivw = I + sumA * (YvMid - H / 2.0) * (YvMid - H / 2.0);
	// What the plate stresses need and may lack: the section's moments of
	// inertia, and splice plates that give Isw and Ivw.
	CString sMissing;
	auto lack = [&sMissing](bool bLack, const char* pszName) {
		if (bLack)
			sMissing += sMissing.IsEmpty() ? CString(pszName) : CString(", ") + pszName;
	};
	lack(!(w.Is > 0.0), "Is");
	lack(w.bComposite && w.Mv != 0.0 && !(w.Iv > 0.0), "Iv");
	lack(!(Isw > 0.0), "Isw");
	lack(w.bComposite && !(Ivw > 0.0), "Ivw");
	const bool bPlate = sMissing.IsEmpty();
	const double fuw = bPlate ? MswD * YsuP / Isw + (w.bComposite ? MvwD * YvuP / Ivw : 0.0) : 0.0;
	const double flw = bPlate ? MswD * YslP / Isw + (w.bComposite ? MvwD * YvlP / Ivw : 0.0) : 0.0;
	const CString sFuw = bPlate ? Fmt("%8.2f", fuw) : CString("       -");
	const CString sFlw = bPlate ? Fmt("%8.2f", flw) : CString("       -");
	arrLines.Add(Fmt("        I   =  lo + AY² =  %.1f  +  %.1f  =  %.2f", sumIo, sumAY2, I));
	arrLines.Add(Fmt("        Isw =  %.1f  +  %.2f x ( %6.2f - %6.2f )² =  %.2f mm⁴", I, sumA, YsMid, H / 2.0, Isw));
	arrLines.Add(Fmt("        설계모멘트 : Mw = max(Msw + Mvw, fmax·t·h²/6) = max(%.2f, %.1f x %.1f x %.1f²/6 = %.2f) = %.2f kN.m",
	                 MwAct / 1.0e6, fmax, tw, H, MwFloor / 1.0e6, MwDesign / 1.0e6));
	if (MwDesign > MwAct)
		arrLines.Add(MwAct > 0.0 ? Fmt("        (최소설계력 75%% 적용 : Msw, Mvw x %.3f)", dRaise)
		                         : CString("        (최소설계력 75% 적용 : Msw = Mw)"));
	if (!w.bComposite)
	{
		// The moments print in kN·m: times 10^6 they are the N·mm that over
		// mm⁴ and times mm give MPa.
		arrLines.Add("        이음판의 응력 ");
		arrLines.Add(Fmt("               %8.2f x 1000000", MswD / 1.0e6));
		arrLines.Add(Fmt(bPlate && std::fabs(fuw) < fa ? "        f u = ------------------- x %6.2f  = %s MPa <  f sa    O.K"
		                                               : "        f u = ------------------- x %6.2f  = %s MPa >  f sa    N.G",
		                 YsuP, (LPCTSTR)sFuw));
		arrLines.Add(Fmt("                   %9.1f", Isw));
		arrLines.Add(Fmt("               %8.2f x 1000000", MswD / 1.0e6));
		arrLines.Add(Fmt(bPlate && std::fabs(flw) < fa ? "        f l = ------------------- x %6.2f  = %s MPa <  f sa    O.K"
		                                               : "        f l = ------------------- x %6.2f  = %s MPa >  f sa    N.G",
		                 YslP, (LPCTSTR)sFlw));
		arrLines.Add(Fmt("                   %9.1f", Isw));
		if (!bPlate)
			arrLines.Add(Fmt("        이음판의 응력 : %s 없음", (LPCTSTR)sMissing));
	}
	else
	{
		arrLines.Add(Fmt("        Ivw =  %.1f  +  %.2f x ( %6.2f - %6.2f )² =  %.2f mm⁴", I, sumA, YvMid, H / 2.0, Ivw));
		arrLines.Add("        이음판의 응력 ");
		struct Edge
		{
			const char* szLine;
			double Yst, Yvt, f;
			const CString& sF;
		};
		for (const Edge& e : {Edge{"        f u = ------------------- x %6.2f  +  ------------------  x %6.2f", YsuP, YvuP, fuw, sFuw},
		                      Edge{"        f l = ------------------- x %6.2f  +  ------------------  x %6.2f", YslP, YvlP, flw, sFlw}})
		{
			arrLines.Add(Fmt("               %8.2f x 1000000              %8.2f x 1000000", MswD / 1.0e6, MvwD / 1.0e6));
			arrLines.Add(Fmt(e.szLine, e.Yst, e.Yvt));
			arrLines.Add(Fmt("                   %9.1f                       %9.1f ", Isw, Ivw));
			const CString sS = bPlate ? Fmt("%.2f", MswD * e.Yst / Isw) : CString("-");
			const CString sV = bPlate ? Fmt("%.2f", MvwD * e.Yvt / Ivw) : CString("-");
			arrLines.Add(Fmt(bPlate && std::fabs(e.f) < fa ? "            =  %s  +  %s  = %s MPa <  f sa    O.K"
			                                               : "            =  %s  +  %s  = %s MPa >  f sa    N.G",
			                 (LPCTSTR)sS, (LPCTSTR)sV, (LPCTSTR)e.sF));
		}
		if (!bPlate)
			arrLines.Add(Fmt("        이음판의 응력 : %s 없음", (LPCTSTR)sMissing));
	}
	map["WEB_STRESS"] = fuw > flw ? fuw : flw;
	map["WEB_ALLOW_STRESS"] = fa;
	map["UP_WEB_STRESS"] = fuw;
	map["DN_WEB_STRESS"] = flw;
}
}


void CPlateStressOut::MakeIoTable(CStringArray& arrLines, double (*pTable)[8], int nRows, int nOption)
{
	splice_check::IoTable(arrLines, pTable, nRows, nOption);
}

void CPlateStressOut::SpliceWebCheck(CStringArray& arrLines, long nG, long nSp, double dSs, double dSv, double dMs,
                                     double dMv, double dMt, double dFu, double dFl, double dFa, double dRhoA,
                                     Results& mapValues)
{
	CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	const auto [pGir, pBx, pSp] = splice_check::FindSplice(pBridge, nG, nSp);
	if (pSp == nullptr || pData == nullptr)
		return;
	const double dSta = pBx->GetStation();
	CFemModelingCalc modeling(pData, m_pStd->GetCalcStd());
	modeling.GetSectionCoefficient(pBx, 1, 0.0, 0);
	splice_check::Web w;
	w.bComposite = pBridge->IsHapsung();
	w.Ss = dSs, w.Sv = dSv, w.Ms = dMs, w.Mv = dMv, w.fu = dFu, w.fl = dFl, w.fa = dFa, w.rhoA = dRhoA;
	w.H = pBx->GetHeightGirderByBx(1);
	w.tw = pGir->GetThickFactByStation(dSta, 2, 0);
	w.bu = pGir->GetWidthOnStation(dSta, 1, 1);
	w.bl = pGir->GetWidthOnStation(dSta, 0, 1);
	w.tfu = pGir->GetThickJewon(0, pBx, 0, 0, 0, 1, 1);
	w.tfl = pGir->GetThickJewon(1, pBx, 0, 0, 0, 1, 1);
	// The joint type's plates, as the report's splice chapter takes them:
	// the parts beside the flanges are the moment plates or the combined
	// plate's ends (of its own thickness), and hold the moment bolt groups.
	const CSpliceWebPlateSet web(*pSp);
	w.mB = pSp->mB, w.mD = pSp->mD, w.mE = pSp->mE, w.mF = pSp->mF, w.mG = pSp->mG, w.mW = pSp->mW;
	w.mT = web.MomentPartThick();
	w.bMomentPlates = web.HasMomentBolts();
	w.sB = pSp->sB, w.sE = pSp->sE, w.sF = pSp->sF, w.sE1 = pSp->sE1, w.sF1 = pSp->sF1, w.sT = pSp->sT, w.sW = pSp->sW;
	w.K = modeling.GetMapValueSecCo("K");
	w.Is = modeling.GetMapValueSecCo("I33");
	w.Iv = modeling.GetSectionCoeffI33(2, nullptr, 1);
	// A hogging splice after composition: the cracked section, steel with
	// the deck bars, as the flange checks take it (the distances Yv come
	// from them).
	CFemStressCalc stress(pData, m_pStd->GetCalcStd());
	stress.GetSectionStress(nG, dSta, 1, 0.0, 0);
	const double dIrv = stress.GetMapValueSecStress("Irv");
	if (dIrv > 0.0)
		w.Iv = dIrv;
	// The torsion the heading prints (section A), in N·mm.
	w.Mt = std::fabs(dMt);
	splice_check::WriteWeb(arrLines, w, mapValues);
}
