// The splice-plate joint of one cross-beam end's web: the bolt layout over
// its figure, the web's design stress and its linear fall to mid-height,
// the bolt forces from bending and shear, and the splice plates' net
// section, bending, area, shear and combined stress.  66 rows from m_nRow.
#include "VelmoOutCalc/crossbeam/ConnectionCells.h"
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoCalc/design/DesignCenterCrossBeam.h>
#include <VelmoCalc/design/DesignCrossBeam.h>
#include <VelmoCalc/design/DesignCrossBeamJoint.h>
#include <VelmoCalc/design/DesignEndCrossBeam.h>
#include <VelmoCalc/design/DesignRecords.h>
#include <VelmoCalc/design/DesignWebJoint.h>
#include <VelmoCalc/stress/AllowStress.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/PlateCrossBeam.h>
#include <VelmoData/crossmember/Section.h>

#include <algorithm>

namespace crossbeam_connection
{
// The acting shear (N) of the cross beam's member-force record when no
// flange splice stands above: pre- and post-composite dead load plus the
// larger of live load and settlement maximum or minimum.
double WebSpliceFallbackShear(CVelmoCalcStd* pCalc, CPlateBasicIndex* pBx)
{
	CDesignCrossBeam design(pCalc, pBx);
	CObject* pDesign = design.GetDesignCrossBeam();
	CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	if (!pDesign || !pSec)
		return 0.0;
	const CFrameElementLoad* pLoad = nullptr;
	if (pSec->GetenType() == 0)
	{
		if (auto* pEnd = dynamic_cast<CDesignEndCrossBeam*>(pDesign))
			pLoad = pEnd->m_pFrameLoad;
	}
	else if (auto* pMid = dynamic_cast<CDesignCenterCrossBeam*>(pDesign))
		pLoad = pMid->m_pFrameLoad;
	if (!pLoad)
		return 0.0;
	const double* S = pLoad->m_dShear;
	return S[0] + S[1] + std::max(S[2] + S[4], S[3] + S[5]);
}

// What the web splice block writes besides its formulas.
struct CWebSplice
{
	const CDesignWebJoint* p;
	long R;               // the block's first row
	double dFa, dVa;      // allowable axial and shear stress of the web (MPa)
	bool bSplicePlate;    // either end spliced: the flange blocks stand above
	bool bFlangeSpliced;  // the flange splices registered "dApplySF"
	double dFallback;     // the acting shear otherwise (N)
};

// The bolt layout over the figure, the design stress and the stress at the
// bolt rows (rows R to R+21).
void WriteWebSpliceLayout(CCells& x, const CWebSplice& d)
{
	const CDesignWebJoint* p = d.p;
	const long R = d.R;
	const double dFa = d.dFa;
	const bool bSplicePlate = d.bSplicePlate;
	// 1. Heading and the bolt layout over the figure.
	x.Label(R, "B", "B", bSplicePlate ? "(3) Web의 연결" : "(1) Web의 연결");
	x.Picture(R + 1, "E", "CROSSBEAM연결_복부");
	x.Input(R + 1, "F", "I", p->m_dSizeSum, "dA", 0);
	x.Input(R + 2, "D", "E", p->m_dSizeDA, "dA2", 0);
	x.Calc(R + 2, "G", "I", x.Formula("=%s-%s*2", {"dA", "dA2"}), "", 0);
	x.Calc(R + 2, "K", "L", x.Formula("=%s", {"dA2"}), "", 0);
	x.Input(R + 2, "N", "O", p->m_dEdge, "dsT", 0);
	x.Input(R + 4, "M", "N", p->m_dPitch, "dsF", 0);
	x.Centre(R + 5, "M", "N", "@");
	x.Input(R + 6, "M", "N", p->m_dRows, "dsE", 0);
	x.Calc(R + 7, "N", "O", x.Formula("=%s", {"dsT"}), "", 0);
	x.Calc(R + 5, "O", "Q", x.Formula("=%s*%s", {"dsE", "dsF"}), "dMid", 0);
	x.Calc(R + 5, "R", "T", x.Formula("=%s+%s*2", {"dMid", "dsT"}), "dTot", 0);
	x.Centre(R + 3, "AH", "AJ", "ho");
	x.Calc(R + 4, "AH", "AJ", x.Formula("=%s/2", {"dTot"}), "dHo", 0);

	// 2. Web thickness and the horizontal layout.
	x.Centre(R + 11, "D", "E", "tw =");
	x.Input(R + 11, "F", "G", p->m_dWebThick, "dtw", 0);
	x.Centre(R + 11, "H", "I", "mm");
	x.Centre(R + 12, "D", "E", "B1 =");
	x.Input(R + 12, "F", "F", p->m_nSB, "nB1", 0);
	x.Centre(R + 12, "G", "G", "@");
	x.Input(R + 12, "H", "I", p->m_dSC, "dB1", 0);
	x.Centre(R + 12, "J", "J", "=");
	x.Calc(R + 12, "K", "L", x.Formula("=%s*%s", {"nB1", "dB1"}), "dUseB1", 0);
	x.Centre(R + 12, "M", "N", "mm");
	x.Centre(R + 12, "Q", "R", "B2 =");
	x.Input(R + 12, "S", "T", p->m_dSC1, "dB2", 0);
	x.Centre(R + 12, "U", "V", "mm");
	x.Centre(R + 12, "Y", "Z", "b =");
	x.Input(R + 12, "AA", "AC", p->m_dSA, "dB", 0);
	x.Centre(R + 12, "AD", "AE", "mm");
	x.Centre(R + 12, "AG", "AH", "B =");
	x.Calc(R + 12, "AI", "AK", x.Formula("=(%s+%s)*2+%s", {"dUseB1", "dB", "dB2"}), "dUseB", 0);
	x.Centre(R + 12, "AL", "AN", "mm");

	// 3. Design stress.
	x.Label(R + 14, "C", "H", "작용응력 : fl =");
	x.Input(R + 14, "K", "N", p->m_dLowerFlangeStress, "dFl", 3);
	x.Centre(R + 14, "O", "P", "MPa");
	x.Label(R + 14, "S", "S", " ( 가로보 계산 참조)");
	x.Label(R + 15, "C", "H", "모재의 허용응력 :");
	x.Label(R + 15, "J", "J", "fa =");
	x.Centre(R + 15, "R", "S", "MPa");
	x.Centre(R + 15, "U", "U", "(");
	x.Text(R + 15, "V", "Y", p->m_strPlateMaterial, "MatNM", 3, 3, 6);
	x.Centre(R + 15, "Z", "AA", "사용 )");
	x.Allowable(R + 15, "N", "Q", dFa, p->m_strPlateMaterial, "dFa", 0);
	x.Label(R + 16, "J", "J", "0.75 fa =");
	x.Calc(R + 16, "N", "Q", x.Formula("=IF(ISNUMBER(%s),0.75*%s,%s)", {"dFa", "dFa", "dFa"}), "ReFa", 3);
	x.Centre(R + 16, "R", "S", "MPa");
	x.Calc(R + 16, "V", "V", x.Formula("=IF(ISNUMBER(%s),IF(%s>%s,\">\",\"<\"),\"\")", {"ReFa", "ReFa", "dFl"}), "",
	       3);
	x.Centre(R + 16, "X", "X", "fl");
	x.Label(R + 16, "AA", "AA", "이므로");
	x.Label(R + 17, "K", "K", "fl' =");
	x.Calc(R + 17, "N", "Q",
	       x.Formula("=IF(ISNUMBER(%s),IF(%s>%s,%s,%s),%s)", {"ReFa", "ReFa", "dFl", "ReFa", "dFl", "dFl"}), "dFl'", 3);
	x.Centre(R + 17, "R", "S", "MPa");
	x.Label(R + 17, "U", "U", "를 사용하여 설계");
	x.Label(R + 17, "AC", "AC", "( ☞ 도.설 3.5.1.1 )");

	// 4. Stress at the bolt rows.
	x.Centre(R + 18, "D", "E", "f1=");
	x.Centre(R + 18, "F", "G", "fl'");
	x.Centre(R + 18, "H", "H", "=");
	x.Calc(R + 18, "I", "L", x.Formula("=%s", {"dFl'"}), "dF1", 3);
	x.Centre(R + 18, "M", "N", "MPa");
	const char* szRow[3][4] = {{"f2=", "dF2ho", "dF2", "=%s+%s/2"},
	                           {"f3=", "dF3ho", "dF3", "=%s+%s"},
	                           {"f4=", "dF4ho", "dF4", "=%s+%s"}};
	for (int i = 0; i < 3; ++i)
	{
		const long r = R + 19 + i;
		x.Centre(r, "D", "E", szRow[i][0]);
		x.Centre(r, "F", "I", "f1·(ho -");
		x.Calc(r, "J", "L", x.Formula(szRow[i][3], {i == 0 ? "dsT" : szRow[i - 1][1], "dsF"}), szRow[i][1], 1);
		x.Centre(r, "M", "N", ")/ho");
		x.Centre(r, "O", "O", "=");
		x.Calc(r, "P", "S", x.Formula("=%s*(%s-%s)/%s", {"dF1", "dHo", szRow[i][1], "dHo"}), szRow[i][2], 3);
		x.Centre(r, "T", "U", "MPa");
	}
	x.Calc(R + 2, "AB", "AE", x.Formula("=%s", {"dF1"}), "", 3);
	x.Calc(R + 3, "U", "Y", x.Formula("=%s", {"dF2"}), "", 3);
	x.Calc(R + 4, "U", "Y", x.Formula("=%s", {"dF4"}), "", 3);
	x.Calc(R + 4, "AA", "AD", x.Formula("=%s", {"dF3"}), "", 3);
}

// The bolt forces from bending and shear against 2ρa (R+23 to R+30).
void WriteWebSpliceBolts(CCells& x, const CWebSplice& d)
{
	const CDesignWebJoint* p = d.p;
	const long R = d.R;
	// 5. Bolt forces against 2ρa.
	x.Label(R + 23, "C", "C", "휨모멘트에 의한 보울트의 작용력 ( 2면마찰 )");
	x.Centre(R + 24, "D", "F", "제1열");
	x.Centre(R + 24, "G", "J", "ρm1 =  (");
	x.Calc(R + 24, "K", "N", x.Formula("=%s", {"dF1"}), "pm1", 3);
	x.Centre(R + 24, "O", "O", "+");
	x.Calc(R + 24, "P", "S", x.Formula("=%s", {"dF2"}), "pm2", 3);
	x.Centre(R + 24, "T", "T", ")");
	x.Centre(R + 24, "U", "X", "× 1/2 ×");
	x.Calc(R + 24, "Y", "Z", x.Formula("=%s", {"dtw"}), "pm3", 0);
	x.Centre(R + 24, "AA", "AA", "×");
	x.Calc(R + 24, "AB", "AD", x.Formula("=%s", {"dF2ho"}), "pm4", 1);
	x.Centre(R + 24, "AE", "AE", "/");
	x.Calc(R + 24, "AF", "AG", x.Formula("=%s+1", {"nB1"}), "pm5", 0);
	x.Centre(R + 25, "I", "I", "=");
	x.Calc(R + 25, "J", "N", x.Formula("=(%s+%s)*0.5*%s*%s/%s", {"pm1", "pm2", "pm3", "pm4", "pm5"}), "pm6", 3);
	x.Centre(R + 25, "O", "Q", "N/EA");
	x.Centre(R + 25, "S", "S", "<");
	x.Centre(R + 25, "U", "W", "2ρa =");
	CString strPa;
	strPa.Format("=%.0f*2", p->m_dPBoltStrength);
	x.Calc(R + 25, "X", "Z", strPa, "dPaX2", 0, 3);
	x.Centre(R + 25, "AA", "AC", "N/EA");
	x.Calc(R + 25, "AF", "AJ", x.Formula("=IF(%s<%s,\"O.K.\",\"N.G\")", {"pm6", "dPaX2"}), "", 3, 5);
	x.Label(R + 26, "C", "C", "전단력에 의한 보울트의 작용력 ( 2면전단 )");
	x.Centre(R + 27, "D", "E", "ρs =");
	CString strShear;
	if (d.bFlangeSpliced)
		strShear = x.Formula("=%s*1000", {"dApplySF"});
	else
		strShear.Format("%g", d.dFallback);
	x.Calc(R + 27, "F", "I", strShear, "ps1", 3);
	x.Centre(R + 27, "J", "J", "/");
	x.Calc(R + 27, "K", "L", x.Formula("=(%s+1)*(%s+1)", {"dsE", "nB1"}), "ps2", 0);
	x.Centre(R + 27, "M", "N", "EA");
	x.Centre(R + 27, "O", "O", "=");
	x.Calc(R + 27, "P", "T", x.Formula("=%s/%s", {"ps1", "ps2"}), "ps3", 0);
	x.Centre(R + 27, "U", "W", "N/EA");
	x.Centre(R + 27, "X", "X", "<");
	x.Centre(R + 27, "Z", "AB", "2ρa =");
	x.Calc(R + 27, "AC", "AE", x.Formula("=%s", {"dPaX2"}), "ps4", 0);
	x.Centre(R + 27, "AF", "AH", "N/EA");
	x.Calc(R + 27, "AJ", "AK", x.Formula("=IF(%s<%s,\"O.K.\",\"N.G\")", {"ps3", "ps4"}), "", 3, 5);
	x.Label(R + 28, "C", "C", "합성응력의 검토");
	x.Centre(R + 29, "D", "E", "ρ =");
	x.Centre(R + 29, "F", "L", "√(ρm²＋ρs²)");
	x.Centre(R + 30, "E", "E", "=");
	x.Calc(R + 30, "F", "I", x.Formula("=SQRT(%s^2+%s^2)", {"pm6", "ps3"}), "dp", 3);
	x.Centre(R + 30, "J", "L", "N/EA");
	x.Centre(R + 30, "N", "N", "<");
	x.Centre(R + 30, "P", "R", "2ρa =");
	x.Calc(R + 30, "S", "U", x.Formula("=%s", {"dPaX2"}), "dp2", 0);
	x.Centre(R + 30, "V", "X", "N/EA");
	x.Calc(R + 30, "Z", "AA", x.Formula("=IF(%s<%s,\"O.K.\",\"N.G\")", {"dp", "dp2"}), "", 3, 5);

}

// The splice plate: figure, net section and thickness, bending (R+31 to R+56).
void WriteWebSplicePlate(CCells& x, const CWebSplice& d)
{
	const CDesignWebJoint* p = d.p;
	const long R = d.R;
	// 6. The splice plate figure.
	x.Label(R + 31, "C", "C", "SPLICE의 응력검토");
	x.Picture(R + 32, "C", "CROSSBEAM연결_응력검토");
	x.Input(R + 32, "O", "P", p->m_dPlateHeight, "dsT1", 0);
	x.Input(R + 33, "Q", "R", p->m_dEdgeRest, "dsT2", 0);
	x.Centre(R + 33, "Y", "Z", "H = ");
	x.Calc(R + 33, "AA", "AC", x.Formula("=%s", {"dTot"}), "dH", 0);
	x.Centre(R + 33, "AD", "AE", "mm");
	x.Centre(R + 34, "Y", "Z", "h = ");
	x.Calc(R + 34, "AA", "AC", x.Formula("=%s-%s*2", {"dH", "dsT1"}), "dh", 0);
	x.Centre(R + 34, "AD", "AE", "mm");
	x.Calc(R + 35, "O", "P", x.Formula("=%s", {"dsF"}), "", 0);
	x.Centre(R + 35, "Y", "Z", "Ysu = ");
	x.Calc(R + 35, "AA", "AC", x.Formula("=%s/2-%s", {"dH", "dsT1"}), "dYsu", 0);
	x.Centre(R + 35, "AD", "AE", "mm");
	x.Centre(R + 36, "O", "P", "@");
	x.Calc(R + 36, "Q", "S", x.Formula("=%s", {"dMid"}), "", 0);
	x.Calc(R + 36, "T", "V", x.Formula("=%s", {"dTot"}), "", 0);
	x.Calc(R + 37, "O", "P", x.Formula("=%s", {"dsE"}), "", 0);
	x.Calc(R + 39, "Q", "R", x.Formula("=%s", {"dsT2"}), "", 0);
	x.Calc(R + 40, "O", "P", x.Formula("=%s", {"dsT1"}), "", 0);

	// 7. Net section and thickness.
	x.Centre(R + 42, "C", "E", "Asn = ");
	x.Centre(R + 42, "F", "F", "ts");
	x.Centre(R + 42, "G", "G", "×");
	x.Centre(R + 42, "H", "H", "{");
	x.Calc(R + 42, "I", "J", x.Formula("=%s", {"dh"}), "Asn1", 0);
	x.Centre(R + 42, "K", "K", "-");
	CString strHole;
	strHole.Format("=IF(%.0f<27,%.0f+3,%.0f+4)", p->m_dPBoltDia, p->m_dPBoltDia, p->m_dPBoltDia);
	x.Calc(R + 42, "L", "M", strHole, "Asn2", 0);
	x.Centre(R + 42, "N", "N", "×");
	x.Calc(R + 42, "O", "P", x.Formula("=%s+1", {"dsE"}), "Asn3", 0);
	x.Centre(R + 42, "Q", "Q", "}");
	x.Centre(R + 42, "R", "R", "×");
	x.Input(R + 42, "S", "S", 2, "Asn4", 0, 0);
	x.Centre(R + 43, "E", "E", "=");
	x.Calc(R + 43, "F", "H", x.Formula("=(%s-%s*%s)*%s", {"Asn1", "Asn2", "Asn3", "Asn4"}), "dAsn", 1);
	x.Centre(R + 43, "I", "I", "ts");
	x.Centre(R + 43, "K", "K", "≥");
	x.Centre(R + 43, "M", "M", "Aw");
	x.Centre(R + 44, "D", "D", "∴");
	x.Centre(R + 44, "F", "F", "ts");
	x.Centre(R + 44, "H", "H", "≥");
	x.Centre(R + 44, "J", "K", "Aw/");
	x.Calc(R + 44, "L", "N", x.Formula("=%s", {"dAsn"}), "", 1);
	x.Centre(R + 44, "O", "O", "=");
	x.Calc(R + 44, "P", "R", x.Formula("=%s*%s/%s", {"dtw", "dTot", "dAsn"}), "Asn5", 1);
	x.Centre(R + 44, "S", "W", "mm ⇒  ts =");
	x.Input(R + 44, "Y", "Z", p->m_dPlateThick, "dTsUse", 0);
	x.Centre(R + 44, "AA", "AD", "mm 사용");
	x.Calc(R + 44, "AF", "AG", x.Formula("=IF(%s>%s, \"N.G\", \"O.K\")", {"Asn5", "dTsUse"}), "", 3);

	// 8. Bending of the splice plates.
	x.Label(R + 45, "C", "C", "휨모멘트에 의한 검토");
	x.Label(R + 46, "D", "D", "작용 모멘트 :");
	x.Centre(R + 46, "J", "K", "M =");
	x.Input(R + 46, "L", "Q", p->m_dDesignMoment, "dMoment", 1);
	x.Label(R + 46, "R", "R", "kN·m  ( 가로보 계산참조 )");
	x.Label(R + 47, "D", "D", "세로보 전체의 단면2차 모멘트 :");
	x.Centre(R + 47, "T", "U", "I =");
	x.Input(R + 47, "V", "AA", p->m_dISection, "dI", 1);
	x.Centre(R + 47, "AB", "AC", "mm4");
	x.Label(R + 48, "D", "D", "복부만의 단면2차 모멘트");
	x.Centre(R + 49, "E", "F", "Iw =");
	x.Calc(R + 49, "G", "H", x.Formula("=%s", {"dtw"}), "Iw1", 0);
	x.Centre(R + 49, "I", "I", "×");
	x.Centre(R + 49, "J", "J", "(");
	x.Calc(R + 49, "K", "L", x.Formula("=%s", {"dH"}), "Iw2", 0);
	x.Centre(R + 49, "M", "M", ")³");
	x.Centre(R + 49, "N", "N", "/");
	x.Input(R + 49, "O", "P", 12, "", 0, 0);
	x.Centre(R + 49, "Q", "Q", "=");
	x.Calc(R + 49, "R", "W", x.Formula("=%s*%s^3/12", {"Iw1", "Iw2"}), "dIw", 1);
	x.Centre(R + 49, "X", "Y", "mm4");
	x.Label(R + 50, "D", "D", "따라서, 복부가 담당하는 휨모멘트는");
	x.Centre(R + 51, "E", "J", "Mw = M·Iw / I =");
	x.Calc(R + 51, "L", "P", x.Formula("=%s", {"dMoment"}), "Mw1", 1);
	x.Centre(R + 51, "Q", "Q", "×");
	x.Calc(R + 51, "R", "W", x.Formula("=%s", {"dIw"}), "Mw2", 1);
	x.Centre(R + 51, "X", "X", "/");
	x.Calc(R + 51, "Y", "AD", x.Formula("=%s", {"dI"}), "Mw3", 1);
	x.Centre(R + 51, "AE", "AE", "=");
	x.Calc(R + 51, "AF", "AL", x.Formula("=%s*%s/%s", {"Mw1", "Mw2", "Mw3"}), "dMw", 1);
	x.Centre(R + 51, "AM", "AN", "kN·m");
	x.Label(R + 52, "D", "D", "SPLICE의 단면2차 모멘트");
	x.Centre(R + 53, "E", "F", "Is =");
	x.Input(R + 53, "G", "H", 2, "", 0, 0);
	x.Centre(R + 53, "I", "I", "×");
	x.Calc(R + 53, "J", "K", x.Formula("=%s", {"dTsUse"}), "Is1", 0);
	x.Centre(R + 53, "L", "L", "(");
	x.Calc(R + 53, "N", "O", x.Formula("=%s", {"dh"}), "Is2", 0);
	x.Centre(R + 53, "P", "P", ")³");
	x.Centre(R + 53, "Q", "Q", "/");
	x.Input(R + 53, "R", "S", 12, "", 0, 0);
	x.Centre(R + 53, "T", "T", "=");
	x.Calc(R + 53, "U", "Z", x.Formula("=2*(%s*%s^3/12)", {"Is1", "Is2"}), "dIs", 1);
	x.Centre(R + 53, "AA", "AB", "mm4");
	x.Label(R + 54, "D", "D", "SPLICE의 최대응력");
	x.Centre(R + 55, "D", "L", "fmax = Mw·Ysu / Is =");
	x.Calc(R + 55, "M", "S", x.Formula("=%s*10^6", {"dMw"}), "fmax1", 1);
	x.Centre(R + 55, "T", "T", "×");
	x.Calc(R + 55, "U", "W", x.Formula("=%s", {"dYsu"}), "fmax2", 1);
	x.Centre(R + 55, "X", "X", "/");
	x.Calc(R + 55, "Y", "AD", x.Formula("=%s", {"dIs"}), "fmax3", 0);
	x.Centre(R + 56, "G", "G", "=");
	x.Calc(R + 56, "H", "N", x.Formula("=%s*%s/%s", {"fmax1", "fmax2", "fmax3"}), "dfmax", 3);
	x.Centre(R + 56, "O", "P", "MPa");
	x.Centre(R + 56, "Q", "Q", "<");
	// The plates' bending stress against the allowable stress fa.
	x.Centre(R + 56, "S", "T", "fa =");
	x.Calc(R + 56, "V", "X", x.Formula("=%s", {"dFa"}), "dPa", 0);
	x.Centre(R + 56, "Y", "Z", "MPa");
	x.Calc(R + 56, "AE", "AF",
	       x.Formula("=IF(ISNUMBER(%s),IF(%s<%s,\"O.K\",\"N.G\"),\"N.G\")", {"dPa", "dfmax", "dPa"}), "", 3, 5);

}

// Gross area, shear and combined stress of the plates (R+57 to R+64).
void WriteWebSpliceArea(CCells& x, const CWebSplice& d)
{
	const long R = d.R;
	// 9. Plate list and gross area.
	x.Input(R + 57, "E", "E", 2, "PL1", 0, 0);
	x.Centre(R + 57, "F", "F", "-");
	x.Centre(R + 57, "G", "H", "PL.");
	x.Calc(R + 57, "I", "K", x.Formula("=%s", {"dh"}), "PL2", 0);
	x.Centre(R + 57, "L", "L", "×");
	x.Calc(R + 57, "M", "N", x.Formula("=%s", {"dTsUse"}), "PL3", 0);
	x.Centre(R + 57, "O", "O", "×");
	x.Calc(R + 57, "P", "Q", x.Formula("=%s+100", {"dB2"}), "PL4", 0);
	x.Centre(R + 58, "G", "I", "Σ As =");
	x.Calc(R + 58, "K", "M", x.Formula("=(%s*%s*%s)", {"PL1", "PL2", "PL3"}), "dAs", 0);
	x.Centre(R + 58, "N", "O", "mm2");
	x.Centre(R + 58, "S", "T", "Aw =");
	x.Calc(R + 58, "U", "W", x.Formula("=%s*%s", {"dtw", "dTot"}), "dAw", 0);
	x.Centre(R + 58, "X", "Y", "mm2");
	x.Calc(R + 58, "Q", "Q", x.Formula("=IF(%s>%s,\"＞\",\"＜\")", {"dAs", "dAw"}), "", 3);
	x.Calc(R + 58, "AA", "AB", x.Formula("=IF(%s>%s,\"O.K\",\"N.G\")", {"dAs", "dAw"}), "", 3, 5);

	// 10. Shear of the plates.
	x.Label(R + 59, "D", "D", "전단력에 대한 검토");
	x.Centre(R + 60, "E", "J", "υ = S / Asn =");
	x.Calc(R + 60, "L", "P", x.Formula("=%s", {"ps1"}), "v1", 0);
	x.Centre(R + 60, "Q", "Q", "/");
	x.Calc(R + 60, "R", "T", x.Formula("=%s*%s", {"dAsn", "dTsUse"}), "v2", 0);
	x.Centre(R + 60, "U", "U", "=");
	x.Calc(R + 60, "V", "Y", x.Formula("=%s/%s", {"v1", "v2"}), "dv", 3);
	x.Centre(R + 60, "Z", "AA", "MPa");
	x.Centre(R + 60, "AF", "AG", "υa =");
	x.Allowable(R + 60, "AH", "AK", d.dVa, d.p->m_strPlateMaterial, "dVa", 0);
	x.Centre(R + 60, "AL", "AN", "MPa");
	// The plates' shear stress is checked on its own too.
	x.Calc(R + 60, "AD", "AD", x.Formula("=IF(ISNUMBER(%s),IF(%s<%s,\"<\",\"＞\"),\"\")", {"dVa", "dv", "dVa"}), "", 3);
	x.Calc(R + 60, "AO", "AP", x.Formula("=IF(ISNUMBER(%s),IF(%s<%s,\"O.K\",\"N.G\"),\"N.G\")", {"dVa", "dv", "dVa"}),
	       "", 3, 5);

	// 11. Combined stress of the plates.
	x.Label(R + 62, "D", "D", "합성응력의 검토");
	x.TextSpan(R + 63, "E", "F", "√((");
	x.Lined(R + 63, "G", "L", x.Formula("=%s", {"dfmax"}), "HL1", 3);
	x.TextSpan(R + 63, "M", "N", ")²");
	x.TextSpan(R + 63, "O", "O", "+");
	x.TextSpan(R + 63, "P", "P", "(");
	x.Lined(R + 63, "Q", "V", x.Formula("=%s", {"dv"}), "HL2", 3);
	x.TextSpan(R + 63, "W", "X", ")²)");
	x.TextSpan(R + 63, "Y", "Y", "=");
	x.Calc(R + 64, "G", "L", x.Formula("=%s", {"dPa"}), "HL3", 0);
	x.Calc(R + 64, "Q", "V", x.Formula("=%s", {"dVa"}), "HL4", 0);
	x.TextSpan(R + 63, "Z", "AE", x.Formula("=IF(AND(ISNUMBER(%s),ISNUMBER(%s)),SQRT((%s/%s)^2+(%s/%s)^2),\"허용응력 없음\")", {"HL3", "HL4", "HL1", "HL3", "HL2", "HL4"}), "HLoad", 3);
	x.TextSpan(R + 63, "AF", "AF", "<");
	x.NumberSpan(R + 63, "AG", "AH", 1.2, "HLoad1", 1);
	x.TextSpan(R + 63, "AJ", "AK", x.Formula("=IF(ISNUMBER(%s),IF(%s<%s,\"O.K\",\"N.G\"),\"N.G\")", {"HLoad", "HLoad", "HLoad1"}), "", 0, 5);

}
}  // namespace crossbeam_connection

void CXLDesignCrossBeam::WriteWebSplice(CPlateBasicIndex* pBx, long nEnd)
{
	using namespace crossbeam_connection;
	CVelmoCalcStd* pCalc = m_pStd->GetVelmoCalcStd();
	CDesignCrossBeamJoint joint(pCalc, pBx);
	CWebSplice d;
	d.p = nEnd == 1 ? joint.m_pLeftWebJoint : joint.m_pRightWebJoint;
	d.R = m_nRow;
	CAllowStress allowAxial(1, 2), allowShear(0, 2);
	d.dFa = allowAxial.GetAllowStress(d.p->m_strPlateMaterial, d.p->m_dWebThick);
	d.dVa = allowShear.GetAllowStress(d.p->m_strPlateMaterial, d.p->m_dWebThick);
	CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	CPlateCrossBeam* pCr = pSec ? pSec->GetCrossBeam() : nullptr;
	d.bSplicePlate = pCr && (pCr->m_bBracketLeft != 0 || pCr->m_bBracketRight != 0);
	d.bFlangeSpliced = pCr && member_design::GetConnectionPlate(pCr) == member_design::CONNECTION_NONE;
	d.dFallback = d.bFlangeSpliced ? 0.0 : WebSpliceFallbackShear(pCalc, pBx);

	CCells x(m_pCalcXL, m_pXL);
	WriteWebSpliceLayout(x, d);
	WriteWebSpliceBolts(x, d);
	WriteWebSplicePlate(x, d);
	WriteWebSpliceArea(x, d);
	m_nRow = d.R + 66;
}
