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
}  // namespace crossbeam_connection

void CXLDesignCrossBeam::WriteWebSplice(CPlateBasicIndex* pBx, long nEnd)
{
	using crossbeam_connection::CCells;
	CVelmoCalcStd* pCalc = m_pStd->GetVelmoCalcStd();
	CDesignCrossBeamJoint joint(pCalc, pBx);
	const CDesignWebJoint* p = nEnd == 1 ? joint.m_pLeftWebJoint : joint.m_pRightWebJoint;
	CAllowStress allowAxial(1, 2), allowShear(0, 2);
	const double dFa = allowAxial.GetAllowStress(p->m_strPlateMaterial, p->m_dWebThick);
	const double dVa = allowShear.GetAllowStress(p->m_strPlateMaterial, p->m_dWebThick);
	CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	CPlateCrossBeam* pCr = pSec ? pSec->GetCrossBeam() : nullptr;
	const bool bSplicePlate = pCr && (pCr->m_bBracketLeft != 0 || pCr->m_bBracketRight != 0);
	const bool bFlangeSpliced = pCr && member_design::GetConnectionPlate(pCr) == member_design::CONNECTION_NONE;
	const double dFallback = bFlangeSpliced ? 0.0 : crossbeam_connection::WebSpliceFallbackShear(pCalc, pBx);

	CCells x(m_pCalcXL, m_pXL);
	const long R = m_nRow;
	auto L = [&](long r, const char* c1, const char* c2, const CString& s) { x.Text(r, c1, c2, s, "", 3, 0, 0); };
	auto C = [&](long r, const char* c1, const char* c2, const CString& s) { x.Text(r, c1, c2, s, "", 3, 0, 6); };
	auto F = [&](long r, const char* c1, const char* c2, const CString& s, const char* name, long dec,
	             short col = 0) { x.Text(r, c1, c2, s, name, dec, col, 6); };
	auto V = [&](long r, const char* c1, const char* c2, double v, const char* name, long dec, short col = 3) {
		x.Number(r, c1, c2, v, name, dec, col, 6);
	};

	// 1. Heading and the bolt layout over the figure.
	L(R, "B", "B", bSplicePlate ? "(3) Web의 연결" : "(1) Web의 연결");
	x.Picture(R + 1, "E", "CROSSBEAM연결_복부");
	V(R + 1, "F", "I", p->m_dSizeSum, "dA", 0);
	V(R + 2, "D", "E", p->m_dSizeDA, "dA2", 0);
	F(R + 2, "G", "I", x.Formula("=%s-%s*2", {"dA", "dA2"}), "", 0);
	F(R + 2, "K", "L", x.Formula("=%s", {"dA2"}), "", 0);
	V(R + 2, "N", "O", p->m_dEdge, "dsT", 0);
	V(R + 4, "M", "N", p->m_dPitch, "dsF", 0);
	C(R + 5, "M", "N", "@");
	V(R + 6, "M", "N", p->m_dRows, "dsE", 0);
	F(R + 7, "N", "O", x.Formula("=%s", {"dsT"}), "", 0);
	F(R + 5, "O", "Q", x.Formula("=%s*%s", {"dsE", "dsF"}), "dMid", 0);
	F(R + 5, "R", "T", x.Formula("=%s+%s*2", {"dMid", "dsT"}), "dTot", 0);
	C(R + 3, "AH", "AJ", "ho");
	F(R + 4, "AH", "AJ", x.Formula("=%s/2", {"dTot"}), "dHo", 0);

	// 2. Web thickness and the horizontal layout.
	C(R + 11, "D", "E", "tw =");
	V(R + 11, "F", "G", p->m_dWebThick, "dtw", 0);
	C(R + 11, "H", "I", "mm");
	C(R + 12, "D", "E", "B1 =");
	V(R + 12, "F", "F", p->m_nSB, "nB1", 0);
	C(R + 12, "G", "G", "@");
	V(R + 12, "H", "I", p->m_dSC, "dB1", 0);
	C(R + 12, "J", "J", "=");
	F(R + 12, "K", "L", x.Formula("=%s*%s", {"nB1", "dB1"}), "dUseB1", 0);
	C(R + 12, "M", "N", "mm");
	C(R + 12, "Q", "R", "B2 =");
	V(R + 12, "S", "T", p->m_dSC1, "dB2", 0);
	C(R + 12, "U", "V", "mm");
	C(R + 12, "Y", "Z", "b =");
	V(R + 12, "AA", "AC", p->m_dSA, "dB", 0);
	C(R + 12, "AD", "AE", "mm");
	C(R + 12, "AG", "AH", "B =");
	F(R + 12, "AI", "AK", x.Formula("=(%s+%s)*2+%s", {"dUseB1", "dB", "dB2"}), "dUseB", 0);
	C(R + 12, "AL", "AN", "mm");

	// 3. Design stress.
	L(R + 14, "C", "H", "작용응력 : fl =");
	V(R + 14, "K", "N", p->m_dLowerFlangeStress, "dFl", 3);
	C(R + 14, "O", "P", "MPa");
	L(R + 14, "S", "S", " ( 가로보 계산 참조)");
	L(R + 15, "C", "H", "모재의 허용응력 :");
	L(R + 15, "J", "J", "fa =");
	C(R + 15, "R", "S", "MPa");
	C(R + 15, "U", "U", "(");
	x.Text(R + 15, "V", "Y", p->m_strPlateMaterial, "MatNM", 3, 3, 6);
	C(R + 15, "Z", "AA", "사용 )");
	V(R + 15, "N", "Q", dFa, "dFa", 0);
	L(R + 16, "J", "J", "0.75 fa =");
	F(R + 16, "N", "Q", x.Formula("=0.75*%s", {"dFa"}), "ReFa", 3);
	C(R + 16, "R", "S", "MPa");
	F(R + 16, "V", "V", x.Formula("=IF(%s>%s,\">\",\"<\")", {"ReFa", "dFl"}), "", 3);
	C(R + 16, "X", "X", "fl");
	L(R + 16, "AA", "AA", "이므로");
	L(R + 17, "K", "K", "fl' =");
	F(R + 17, "N", "Q", x.Formula("=IF(%s>%s,%s,%s)", {"ReFa", "dFl", "ReFa", "dFl"}), "dFl'", 3);
	C(R + 17, "R", "S", "MPa");
	L(R + 17, "U", "U", "를 사용하여 설계");
	L(R + 17, "AC", "AC", "( ☞ 도.설 3.5.1.1 )");

	// 4. Stress at the bolt rows.
	C(R + 18, "D", "E", "f1=");
	C(R + 18, "F", "G", "fl'");
	C(R + 18, "H", "H", "=");
	F(R + 18, "I", "L", x.Formula("=%s", {"dFl'"}), "dF1", 3);
	C(R + 18, "M", "N", "MPa");
	const char* szRow[3][4] = {{"f2=", "dF2ho", "dF2", "=%s+%s/2"},
	                           {"f3=", "dF3ho", "dF3", "=%s+%s"},
	                           {"f4=", "dF4ho", "dF4", "=%s+%s"}};
	for (int i = 0; i < 3; ++i)
	{
		const long r = R + 19 + i;
		C(r, "D", "E", szRow[i][0]);
		C(r, "F", "I", "f1·(ho -");
		F(r, "J", "L", x.Formula(szRow[i][3], {i == 0 ? "dsT" : szRow[i - 1][1], "dsF"}), szRow[i][1], 1);
		C(r, "M", "N", ")/ho");
		C(r, "O", "O", "=");
		F(r, "P", "S", x.Formula("=%s*(%s-%s)/%s", {"dF1", "dHo", szRow[i][1], "dHo"}), szRow[i][2], 3);
		C(r, "T", "U", "MPa");
	}
	F(R + 2, "AB", "AE", x.Formula("=%s", {"dF1"}), "", 3);
	F(R + 3, "U", "Y", x.Formula("=%s", {"dF2"}), "", 3);
	F(R + 4, "U", "Y", x.Formula("=%s", {"dF4"}), "", 3);
	F(R + 4, "AA", "AD", x.Formula("=%s", {"dF3"}), "", 3);

	// 5. Bolt forces against 2ρa.
	L(R + 23, "C", "C", "휨모멘트에 의한 보울트의 작용력 ( 2면마찰 )");
	C(R + 24, "D", "F", "제1열");
	C(R + 24, "G", "J", "ρm1 =  (");
	F(R + 24, "K", "N", x.Formula("=%s", {"dF1"}), "pm1", 3);
	C(R + 24, "O", "O", "+");
	F(R + 24, "P", "S", x.Formula("=%s", {"dF2"}), "pm2", 3);
	C(R + 24, "T", "T", ")");
	C(R + 24, "U", "X", "× 1/2 ×");
	F(R + 24, "Y", "Z", x.Formula("=%s", {"dtw"}), "pm3", 0);
	C(R + 24, "AA", "AA", "×");
	F(R + 24, "AB", "AD", x.Formula("=%s", {"dF2ho"}), "pm4", 1);
	C(R + 24, "AE", "AE", "/");
	F(R + 24, "AF", "AG", x.Formula("=%s+1", {"nB1"}), "pm5", 0);
	C(R + 25, "I", "I", "=");
	F(R + 25, "J", "N", x.Formula("=(%s+%s)*0.5*%s*%s/%s", {"pm1", "pm2", "pm3", "pm4", "pm5"}), "pm6", 3);
	C(R + 25, "O", "Q", "N/EA");
	C(R + 25, "S", "S", "<");
	C(R + 25, "U", "W", "2ρa =");
	CString strPa;
	strPa.Format("=%.0f*2", p->m_dPBoltStrength);
	F(R + 25, "X", "Z", strPa, "dPaX2", 0, 3);
	C(R + 25, "AA", "AC", "N/EA");
	F(R + 25, "AF", "AJ", x.Formula("=IF(%s<%s,\"O.K.\",\"N.G\")", {"pm6", "dPaX2"}), "", 3, 5);
	L(R + 26, "C", "C", "전단력에 의한 보울트의 작용력 ( 2면전단 )");
	C(R + 27, "D", "E", "ρs =");
	CString strShear;
	if (bFlangeSpliced)
		strShear = x.Formula("=%s*1000", {"dApplySF"});
	else
		strShear.Format("%g", dFallback);
	F(R + 27, "F", "I", strShear, "ps1", 3);
	C(R + 27, "J", "J", "/");
	F(R + 27, "K", "L", x.Formula("=(%s+1)*(%s+1)", {"dsE", "nB1"}), "ps2", 0);
	C(R + 27, "M", "N", "EA");
	C(R + 27, "O", "O", "=");
	F(R + 27, "P", "T", x.Formula("=%s/%s", {"ps1", "ps2"}), "ps3", 0);
	C(R + 27, "U", "W", "N/EA");
	C(R + 27, "X", "X", "<");
	C(R + 27, "Z", "AB", "2ρa =");
	F(R + 27, "AC", "AE", x.Formula("=%s", {"dPaX2"}), "ps4", 0);
	C(R + 27, "AF", "AH", "N/EA");
	F(R + 27, "AJ", "AK", x.Formula("=IF(%s<%s,\"O.K.\",\"N.G\")", {"ps3", "ps4"}), "", 3, 5);
	L(R + 28, "C", "C", "합성응력의 검토");
	C(R + 29, "D", "E", "ρ =");
	C(R + 29, "F", "L", "√(ρm²＋ρs²)");
	C(R + 30, "E", "E", "=");
	F(R + 30, "F", "I", x.Formula("=SQRT(%s^2+%s^2)", {"pm6", "ps3"}), "dp", 3);
	C(R + 30, "J", "L", "N/EA");
	C(R + 30, "N", "N", "<");
	C(R + 30, "P", "R", "2ρa =");
	F(R + 30, "S", "U", x.Formula("=%s", {"dPaX2"}), "dp2", 0);
	C(R + 30, "V", "X", "N/EA");
	F(R + 30, "Z", "AA", x.Formula("=IF(%s<%s,\"O.K.\",\"N.G\")", {"dp", "dp2"}), "", 3, 5);

	// 6. The splice plate figure.
	L(R + 31, "C", "C", "SPLICE의 응력검토");
	x.Picture(R + 32, "C", "CROSSBEAM연결_응력검토");
	V(R + 32, "O", "P", p->m_dPlateHeight, "dsT1", 0);
	V(R + 33, "Q", "R", p->m_dEdgeRest, "dsT2", 0);
	C(R + 33, "Y", "Z", "H = ");
	F(R + 33, "AA", "AC", x.Formula("=%s", {"dTot"}), "dH", 0);
	C(R + 33, "AD", "AE", "mm");
	C(R + 34, "Y", "Z", "h = ");
	F(R + 34, "AA", "AC", x.Formula("=%s-%s*2", {"dH", "dsT1"}), "dh", 0);
	C(R + 34, "AD", "AE", "mm");
	F(R + 35, "O", "P", x.Formula("=%s", {"dsF"}), "", 0);
	C(R + 35, "Y", "Z", "Ysu = ");
	F(R + 35, "AA", "AC", x.Formula("=%s/2-%s", {"dH", "dsT1"}), "dYsu", 0);
	C(R + 35, "AD", "AE", "mm");
	C(R + 36, "O", "P", "@");
	F(R + 36, "Q", "S", x.Formula("=%s", {"dMid"}), "", 0);
	F(R + 36, "T", "V", x.Formula("=%s", {"dTot"}), "", 0);
	F(R + 37, "O", "P", x.Formula("=%s", {"dsE"}), "", 0);
	F(R + 39, "Q", "R", x.Formula("=%s", {"dsT2"}), "", 0);
	F(R + 40, "O", "P", x.Formula("=%s", {"dsT1"}), "", 0);

	// 7. Net section and thickness.
	C(R + 42, "C", "E", "Asn = ");
	C(R + 42, "F", "F", "ts");
	C(R + 42, "G", "G", "×");
	C(R + 42, "H", "H", "{");
	F(R + 42, "I", "J", x.Formula("=%s", {"dh"}), "Asn1", 0);
	C(R + 42, "K", "K", "-");
	CString strHole;
	strHole.Format("=IF(%.0f<27,%.0f+3,%.0f+4)", p->m_dPBoltDia, p->m_dPBoltDia, p->m_dPBoltDia);
	F(R + 42, "L", "M", strHole, "Asn2", 0);
	C(R + 42, "N", "N", "×");
	F(R + 42, "O", "P", x.Formula("=%s+1", {"dsE"}), "Asn3", 0);
	C(R + 42, "Q", "Q", "}");
	C(R + 42, "R", "R", "×");
	V(R + 42, "S", "S", 2, "Asn4", 0, 0);
	C(R + 43, "E", "E", "=");
	F(R + 43, "F", "H", x.Formula("=(%s-%s*%s)*%s", {"Asn1", "Asn2", "Asn3", "Asn4"}), "dAsn", 1);
	C(R + 43, "I", "I", "ts");
	C(R + 43, "K", "K", "≥");
	C(R + 43, "M", "M", "Aw");
	C(R + 44, "D", "D", "∴");
	C(R + 44, "F", "F", "ts");
	C(R + 44, "H", "H", "≥");
	C(R + 44, "J", "K", "Aw/");
	F(R + 44, "L", "N", x.Formula("=%s", {"dAsn"}), "", 1);
	C(R + 44, "O", "O", "=");
	F(R + 44, "P", "R", x.Formula("=%s*%s/%s", {"dtw", "dTot", "dAsn"}), "Asn5", 1);
	C(R + 44, "S", "W", "mm ⇒  ts =");
	V(R + 44, "Y", "Z", p->m_dPlateThick, "dTsUse", 0);
	C(R + 44, "AA", "AD", "mm 사용");
	F(R + 44, "AF", "AG", x.Formula("=IF(%s>%s, \"N.G\", \"O.K\")", {"Asn5", "dTsUse"}), "", 3);

	// 8. Bending of the splice plates.
	L(R + 45, "C", "C", "휨모멘트에 의한 검토");
	L(R + 46, "D", "D", "작용 모멘트 :");
	C(R + 46, "J", "K", "M =");
	V(R + 46, "L", "Q", p->m_dDesignMoment, "dMoment", 1);
	L(R + 46, "R", "R", "kN·m  ( 가로보 계산참조 )");
	L(R + 47, "D", "D", "세로보 전체의 단면2차 모멘트 :");
	C(R + 47, "T", "U", "I =");
	V(R + 47, "V", "AA", p->m_dISection, "dI", 1);
	C(R + 47, "AB", "AC", "mm4");
	L(R + 48, "D", "D", "복부만의 단면2차 모멘트");
	C(R + 49, "E", "F", "Iw =");
	F(R + 49, "G", "H", x.Formula("=%s", {"dtw"}), "Iw1", 0);
	C(R + 49, "I", "I", "×");
	C(R + 49, "J", "J", "(");
	F(R + 49, "K", "L", x.Formula("=%s", {"dH"}), "Iw2", 0);
	C(R + 49, "M", "M", ")³");
	C(R + 49, "N", "N", "/");
	V(R + 49, "O", "P", 12, "", 0, 0);
	C(R + 49, "Q", "Q", "=");
	F(R + 49, "R", "W", x.Formula("=%s*%s^3/12", {"Iw1", "Iw2"}), "dIw", 1);
	C(R + 49, "X", "Y", "mm4");
	L(R + 50, "D", "D", "따라서, 복부가 담당하는 휨모멘트는");
	C(R + 51, "E", "J", "Mw = M·Iw / I =");
	F(R + 51, "L", "P", x.Formula("=%s", {"dMoment"}), "Mw1", 1);
	C(R + 51, "Q", "Q", "×");
	F(R + 51, "R", "W", x.Formula("=%s", {"dIw"}), "Mw2", 1);
	C(R + 51, "X", "X", "/");
	F(R + 51, "Y", "AD", x.Formula("=%s", {"dI"}), "Mw3", 1);
	C(R + 51, "AE", "AE", "=");
	F(R + 51, "AF", "AL", x.Formula("=%s*%s/%s", {"Mw1", "Mw2", "Mw3"}), "dMw", 1);
	C(R + 51, "AM", "AN", "kN·m");
	L(R + 52, "D", "D", "SPLICE의 단면2차 모멘트");
	C(R + 53, "E", "F", "Is =");
	V(R + 53, "G", "H", 2, "", 0, 0);
	C(R + 53, "I", "I", "×");
	F(R + 53, "J", "K", x.Formula("=%s", {"dTsUse"}), "Is1", 0);
	C(R + 53, "L", "L", "(");
	F(R + 53, "N", "O", x.Formula("=%s", {"dh"}), "Is2", 0);
	C(R + 53, "P", "P", ")³");
	C(R + 53, "Q", "Q", "/");
	V(R + 53, "R", "S", 12, "", 0, 0);
	C(R + 53, "T", "T", "=");
	F(R + 53, "U", "Z", x.Formula("=2*(%s*%s^3/12)", {"Is1", "Is2"}), "dIs", 1);
	C(R + 53, "AA", "AB", "mm4");
	L(R + 54, "D", "D", "SPLICE의 최대응력");
	C(R + 55, "D", "L", "fmax = Mw·Ysu / Is =");
	F(R + 55, "M", "S", x.Formula("=%s*10^6", {"dMw"}), "fmax1", 1);
	C(R + 55, "T", "T", "×");
	F(R + 55, "U", "W", x.Formula("=%s", {"dYsu"}), "fmax2", 1);
	C(R + 55, "X", "X", "/");
	F(R + 55, "Y", "AD", x.Formula("=%s", {"dIs"}), "fmax3", 0);
	C(R + 56, "G", "G", "=");
	F(R + 56, "H", "N", x.Formula("=%s*%s/%s", {"fmax1", "fmax2", "fmax3"}), "dfmax", 3);
	C(R + 56, "O", "P", "MPa");
	C(R + 56, "Q", "Q", "<");
	C(R + 56, "S", "T", "ρa =");
	F(R + 56, "V", "X", x.Formula("=%s", {"dFa"}), "dPa", 0);
	C(R + 56, "Y", "Z", "MPa");
	F(R + 56, "AE", "AF", x.Formula("=IF(%s<%s,\"O.K\",\"N.G\")", {"dfmax", "dPa"}), "", 3, 5);

	// 9. Plate list and gross area.
	V(R + 57, "E", "E", 2, "PL1", 0, 0);
	C(R + 57, "F", "F", "-");
	C(R + 57, "G", "H", "PL.");
	F(R + 57, "I", "K", x.Formula("=%s", {"dh"}), "PL2", 0);
	C(R + 57, "L", "L", "×");
	F(R + 57, "M", "N", x.Formula("=%s", {"dTsUse"}), "PL3", 0);
	C(R + 57, "O", "O", "×");
	F(R + 57, "P", "Q", x.Formula("=%s+100", {"dB2"}), "PL4", 0);
	C(R + 58, "G", "I", "Σ As =");
	F(R + 58, "K", "M", x.Formula("=(%s*%s*%s)", {"PL1", "PL2", "PL3"}), "dAs", 0);
	C(R + 58, "N", "O", "mm2");
	C(R + 58, "S", "T", "Aw =");
	F(R + 58, "U", "W", x.Formula("=%s*%s", {"dtw", "dTot"}), "dAw", 0);
	C(R + 58, "X", "Y", "mm2");
	F(R + 58, "Q", "Q", x.Formula("=IF(%s>%s,\"＞\",\"＜\")", {"dAs", "dAw"}), "", 3);
	F(R + 58, "AA", "AB", x.Formula("=IF(%s>%s,\"O.K\",\"N.G\")", {"dAs", "dAw"}), "", 3, 5);

	// 10. Shear of the plates.
	L(R + 59, "D", "D", "전단력에 대한 검토");
	C(R + 60, "E", "J", "υ = S / Asn =");
	F(R + 60, "L", "P", x.Formula("=%s", {"ps1"}), "v1", 0);
	C(R + 60, "Q", "Q", "/");
	F(R + 60, "R", "T", x.Formula("=%s*%s", {"dAsn", "dTsUse"}), "v2", 0);
	C(R + 60, "U", "U", "=");
	F(R + 60, "V", "Y", x.Formula("=%s/%s", {"v1", "v2"}), "dv", 3);
	C(R + 60, "Z", "AA", "MPa");
	C(R + 60, "AD", "AD", "<");
	C(R + 60, "AF", "AG", "υa =");
	V(R + 60, "AH", "AK", dVa, "dVa", 0);
	C(R + 60, "AL", "AN", "MPa");

	// 11. Combined stress of the plates.
	L(R + 62, "D", "D", "합성응력의 검토");
	x.TextSpan(R + 63, "E", "F", "√((");
	x.Lined(R + 63, "G", "L", x.Formula("=%s", {"dfmax"}), "HL1", 3);
	x.TextSpan(R + 63, "M", "N", ")²");
	x.TextSpan(R + 63, "O", "O", "+");
	x.TextSpan(R + 63, "P", "P", "(");
	x.Lined(R + 63, "Q", "V", x.Formula("=%s", {"dv"}), "HL2", 3);
	x.TextSpan(R + 63, "W", "X", ")²)");
	x.TextSpan(R + 63, "Y", "Y", "=");
	F(R + 64, "G", "L", x.Formula("=%s", {"dPa"}), "HL3", 0);
	F(R + 64, "Q", "V", x.Formula("=%s", {"dVa"}), "HL4", 0);
	x.TextSpan(R + 63, "Z", "AE", x.Formula("=SQRT((%s/%s)^2+(%s/%s)^2)", {"HL1", "HL3", "HL2", "HL4"}), "HLoad", 3);
	x.TextSpan(R + 63, "AF", "AF", "<");
	x.NumberSpan(R + 63, "AG", "AH", 1.2, "HLoad1", 1);
	x.TextSpan(R + 63, "AJ", "AK", x.Formula("=IF(%s<%s,\"O.K\",\"N.G\")", {"HLoad", "HLoad1"}), "", 0, 5);

	m_nRow = R + 66;
}
