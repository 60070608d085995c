// The splice-plate joints of a cross beam's upper and lower flange: design
// stress, bolts in two friction planes, splice plates and their thickness,
// the bolt forces and the flange's net section.  52 rows (upper) and 55
// rows (lower) from m_nRow.
//
// The sheet's bolt force ρa is that of one bolt on one friction plane (the
// formulas divide by 2ρa): the bolt table's allowable force, or the fixed
// 39,000 / 48,000 N when the table lacks the bolt.
#include "VelmoOutCalc/crossbeam/ConnectionCells.h"
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoCalc/design/DesignCrossBeam.h>
#include <VelmoCalc/design/DesignCrossBeamJoint.h>
#include <VelmoCalc/stress/AllowStress.h>

namespace crossbeam_connection
{
namespace
{
constexpr short kRed = 3, kBlue = 5, kBlack = 1;
constexpr long kCentre = 6;
}  // namespace

// One flange's splice block; the lower one differs where bUpper says.
void WriteFlangeSpliceBlock(CVelmoOutCalcXL* pCalcXL, CXLControl* pXL, CVelmoCalcStd* pCalc, CPlateBasicIndex* pBx,
                            bool bUpper, long R)
{
	CCells x(pCalcXL, pXL);
	CDesignCrossBeamJoint joint(pCalc, pBx);
	const CDesignFlangeJoint* p = bUpper ? joint.m_pUpperFlangeJoint : joint.m_pLowerFlangeJoint;
	CAllowStress allow(1, bUpper ? 0 : 1);
	const double dFa = allow.GetAllowStress(p->m_strPlateMaterial, p->m_dPFlangeThick);
	CDesignCrossBeam design(pCalc, pBx);
	design.GetDesignCrossBeam();
	const double dShearKN = design.GetFlangeShearForce() * 0.001;
	const double dRhoA = p->m_dPBoltStrength / 2.0;

	const char* f = bUpper ? "dFu" : "dFl";
	const char* fd = bUpper ? "dFu'" : "dFl'";
	auto L = [&](long r, const char* c1, const char* c2, const CString& s, short col = 0) {
		x.Text(r, c1, c2, s, "", 3, col, 0);
	};
	auto C = [&](long r, const char* c1, const char* c2, const CString& s) { x.Text(r, c1, c2, s, "", 3, 0, kCentre); };
	auto F = [&](long r, const char* c1, const char* c2, const CString& s, const char* name, long dec, short col = 0) {
		x.Text(r, c1, c2, s, name, dec, col, kCentre);
	};
	auto V = [&](long r, const char* c1, const char* c2, double v, const char* name, long dec, short col = kRed) {
		x.Number(r, c1, c2, v, name, dec, col, kCentre);
	};

	// Head, stresses, flange area.
	L(R, "C", "C", bUpper ? "(1) 상부 플랜지 이음" : "(2) 하부 플랜지 이음");
	L(R + 1, "C", "H", bUpper ? "작용응력 : fu =" : "작용응력 : fl =");
	V(R + 1, "K", "N", p->m_dPStress, f, 3);
	C(R + 1, "O", "P", "MPa");
	L(R + 1, "S", "S", " ( 가로보 계산 참조)");
	L(R + 2, "C", "H", "모재의 허용응력 :");
	L(R + 2, "J", "J", "fa =");
	C(R + 2, "R", "S", "MPa");
	C(R + 2, "U", "U", "(");
	x.Text(R + 2, "V", "Y", p->m_strPlateMaterial, "MatNM", 3, kRed, kCentre);
	C(R + 2, "Z", "AA", "사용 )");
	L(R + 5, "K", "K", "Af = tf·l =");
	V(R + 5, "P", "Q", p->m_dPFlangeThick, "dtf", 1, 0);
	C(R + 5, "R", "R", "×");
	V(R + 5, "S", "U", p->m_dPFlangeWidth, "dL", 1, 0);
	C(R + 5, "V", "V", "=");
	F(R + 5, "W", "Y", x.Formula("=%s*%s", {"dtf", "dL"}), "dAf", 1);
	C(R + 5, "Z", "AA", "mm²");
	V(R + 2, "N", "Q", dFa, "dFa", 0);
	L(R + 3, "J", "J", "0.75 fa =");
	F(R + 3, "N", "Q", x.Formula("=0.75*%s", {"dFa"}), "ReFa", 3);
	C(R + 3, "R", "S", "MPa");
	F(R + 3, "V", "V", x.Formula("=IF(%s>%s,\">\",\"<\")", {"ReFa", f}), "", 3);
	C(R + 3, "X", "X", bUpper ? "fu" : "fl");
	L(R + 3, "AA", "AA", "이므로");
	L(R + 4, "K", "K", bUpper ? "fu' =" : "fl' =");
	F(R + 4, "N", "Q", x.Formula("=IF(%s>%s,%s,%s)", {"ReFa", f, "ReFa", f}), fd, 3);
	C(R + 4, "R", "S", "MPa");
	L(R + 4, "U", "U", "를 사용하여 설계");
	L(R + 4, "AC", "AC", "( ☞ 도.설 3.5.1.1 )");
	x.Picture(R + 7, "D",
	          bUpper ? "CROSSBEAM연결_상부" : (p->m_nPPlateCount2 == 1 ? "CROSSBEAM연결_하부2" : "CROSSBEAM연결_하부"));

	// Bolts needed in two friction planes.
	L(R + 6, "T", "T", "볼트의 필요갯수 산정 ( 2면마찰 )");
	L(R + 7, "U", "U", "H.T.B");
	x.Text(R + 7, "Y", "Z", p->m_strPBoltGrade, "dUseBoltT", 3, kRed, kCentre);
	C(R + 7, "AA", "AC", "T ( M");
	V(R + 7, "AD", "AE", p->m_dPBoltDia, "dBoltMSize", 0);
	L(R + 7, "AF", "AF", ") 사용");
	L(R + 8, "U", "U", "⇒ ρa = ");
	V(R + 8, "Y", "AB", dRhoA, "dPa", 1);
	C(R + 8, "AC", "AC", "N");
	L(R + 8, "AE", "AE", "( ☞ 도.설 3.3.2.3 )");
	L(R + 9, "U", "U", "N = Af·f / ( 2·ρa )");
	C(R + 10, "V", "V", "=");
	F(R + 10, "W", "Y", x.Formula("=%s", {"dAf"}), "N1", 1);
	C(R + 10, "Z", "Z", "×");
	F(R + 10, "AA", "AD", x.Formula("=%s", {fd}), "N2", 1);
	C(R + 10, "AE", "AE", "/");
	C(R + 10, "AF", "AF", "(");
	V(R + 10, "AG", "AG", 2, "N3", 0, 0);
	C(R + 10, "AH", "AH", "×");
	F(R + 10, "AI", "AL", x.Formula("=%s", {"dPa"}), "N4", 1);
	C(R + 10, "AM", "AM", ")");
	C(R + 11, "V", "V", "=");
	F(R + 11, "W", "Y", x.Formula("=%s*%s/(%s*%s)", {"N1", "N2", "N3", "N4"}), "dReqBoltEA", 1);
	C(R + 11, "Z", "Z", "개");
	C(R + 11, "AB", "AB", "⇒");
	V(R + 11, "AC", "AD", p->m_dPBoltsUse, "dUseBoltEA", 0);
	C(R + 11, "AE", "AG", "개 사용 (");
	V(R + 11, "AH", "AI", p->m_nPBoltCols, "dUseBoltCol", 0);
	C(R + 11, "AJ", "AJ", "열배치)");
	F(R + 11, "AN", "AO", x.Formula("=IF(%s>%s,\"N.G\",\"O.K\")", {"dReqBoltEA", "dUseBoltEA"}), "", 3);

	// The splice dimensions beside the figure.
	C(R + 12, "W", "X", "tf =");
	F(R + 12, "Y", "AA", x.Formula("=%s", {"dtf"}), "Usetf", 0);
	C(R + 12, "AB", "AC", "mm");
	C(R + 13, "W", "X", "tw =");
	V(R + 13, "Y", "AA", p->m_dPWebThick, "Usetw", 0);
	C(R + 13, "AB", "AC", "mm");
	C(R + 14, "W", "X", "L =");
	F(R + 14, "Y", "AA", x.Formula("=%s", {"dL"}), "UseL", 0);
	C(R + 14, "AB", "AC", "mm");
	C(R + 15, "W", "X", "L1 =");
	V(R + 15, "Y", "AA", p->m_dPJointWidth, "UseL1", 0);
	C(R + 15, "AB", "AC", "mm");
	C(R + 17, "W", "X", "A1 =");
	F(R + 17, "Y", "Y", x.Formula("=%s-1", {"dUseBoltCol"}), "NA0", 0);
	C(R + 17, "Z", "Z", "@");
	V(R + 17, "AA", "AC", p->m_dPSizeDC, "NA1", 0);
	C(R + 17, "AE", "AF", "A2 =");
	V(R + 17, "AG", "AI", p->m_dPSizeDA, "NA2", 0);
	C(R + 17, "AJ", "AK", "mm");
	C(R + 18, "X", "X", "=");
	F(R + 18, "Y", "AA", x.Formula("=%s*%s", {"NA0", "NA1"}), "UseA1", 0);
	C(R + 18, "AB", "AC", "mm");
	C(R + 18, "AE", "AF", "A3 =");
	V(R + 18, "AG", "AI", p->m_dPSizeUC1, "NA3", 0);
	C(R + 18, "AJ", "AK", "mm");
	C(R + 16, "W", "X", "A =");
	F(R + 16, "Y", "AA", x.Formula("=(%s+%s)*2+%s", {"NA2", "UseA1", "NA3"}), "UseA", 0);
	C(R + 16, "AB", "AC", "mm");

	// The adopted thickness line (upper R+22, lower R+24): its head cells
	// and the rest after the net width.
	const long rTs = bUpper ? R + 22 : R + 24;
	auto WriteAdopted = [&]() {
		x.Text(rTs, "AD", "AF", "ts =", "", 3, kBlue, kCentre);
		V(rTs, "AG", "AH", p->m_dPPlateThick, "dts", 0);
		x.Text(rTs, "AI", "AK", "mm 사용", "", 3, kBlue, kCentre);
	};
	auto WriteRequired = [&]() {
		C(rTs, "D", "D", "∴");
		C(rTs, "F", "F", "ts");
		C(rTs, "H", "H", "≥");
		C(rTs, "J", "J", "Af");
		C(rTs, "K", "K", "/");
		F(rTs, "L", "N", x.Formula("=%s", {"Asn8"}), "", 1);
		C(rTs, "O", "O", "=");
		F(rTs, "P", "R", x.Formula("=%s", {"dAf"}), "Asn9", 1);
		C(rTs, "S", "S", "/");
		F(rTs, "T", "V", x.Formula("=%s", {"Asn8"}), "Asn10", 1);
		C(rTs, "W", "W", "=");
		F(rTs, "X", "Z", x.Formula("=%s/%s", {"Asn9", "Asn10"}), "Asn11", 1);
		C(rTs, "AA", "AB", "mm");
		C(rTs, "AC", "AC", "⇒");
	};
	auto WritePlates = [&](long r) {
		L(r - 1, "C", "C", "연결판");
		V(r, "D", "D", p->m_nPPlateCount1, "nTopConEA", 0, bUpper ? kRed : 0);
		C(r, "E", "E", "-");
		C(r, "F", "G", "PL.");
		F(r, "H", "J", bUpper ? x.Formula("=%s", {"UseL"}) : x.Formula("=IF(%s=1,%s,%s)", {"nTopConEA", "UseL", "UseL1"}), "ConO2", 0);
		C(r, "K", "K", "×");
		F(r, "L", "M", x.Formula("=%s", {"dts"}), "ConO3", 0);
		C(r, "N", "N", "×");
		F(r, "O", "P", x.Formula("=%s", {"UseA"}), "ConO4", 0);
		V(r + 1, "D", "D", p->m_nPPlateCount2, "nBottomConEA", 0, bUpper ? 0 : kRed);
		x.Lined(r + 1, "D", "P", "");
		C(r + 1, "E", "E", "-");
		C(r + 1, "F", "G", "PL.");
		F(r + 1, "H", "J", bUpper ? x.Formula("=%s", {"UseL1"}) : x.Formula("=IF(%s=1,%s,%s)", {"nBottomConEA", "UseL", "UseL1"}),
		  "ConT2", 0);
		C(r + 1, "K", "K", "×");
		F(r + 1, "L", "M", x.Formula("=%s", {"dts"}), "ConT3", 0);
		C(r + 1, "N", "N", "×");
		F(r + 1, "O", "P", x.Formula("=%s", {"UseA"}), "ConT4", 0);
		C(r + 2, "G", "I", "Σ As =");
		F(r + 2, "K", "M",
		  x.Formula("=(%s*%s*%s+%s*%s*%s)", {"nTopConEA", "ConO2", "ConO3", "nBottomConEA", "ConT2", "ConT3"}), "As1",
		  bUpper ? 0 : 1);
		C(r + 2, "N", "O", "mm2");
	};

	if (bUpper)
	{
		L(R + 19, "C", "C", "SPLICE 두께산정");
		C(R + 20, "D", "E", "Asn =");
		C(R + 20, "G", "G", "ts");
		C(R + 20, "H", "H", "×");
		C(R + 20, "I", "I", "{(");
		F(R + 20, "J", "K", x.Formula("=%s", {"dL"}), "Asn1", 0);
		C(R + 20, "L", "L", "-");
		F(R + 20, "M", "N", x.Formula("=IF(%s<27,%s+3,%s+4)", {"dBoltMSize", "dBoltMSize", "dBoltMSize"}), "Asn2", 0);
		C(R + 20, "O", "O", "×");
		F(R + 20, "P", "P", x.Formula("=%s/%s", {"dUseBoltEA", "dUseBoltCol"}), "Asn3", 0);
		C(R + 20, "Q", "S", ")   +   (");
		F(R + 20, "T", "V", x.Formula("=%s", {"UseL1"}), "Asn4", 0);
		C(R + 20, "W", "W", "-");
		F(R + 20, "X", "Y", x.Formula("=%s", {"Asn2"}), "Asn5", 0);
		C(R + 20, "Z", "Z", "×");
		F(R + 20, "AA", "AA", x.Formula("=%s/%s/2", {"dUseBoltEA", "dUseBoltCol"}), "Asn6", 0);
		C(R + 20, "AB", "AB", ")");
		C(R + 20, "AC", "AC", "×");
		V(R + 20, "AD", "AD", 2, "Asn7", 0, 0);
		C(R + 20, "AE", "AE", "EA)}");
		C(R + 21, "F", "F", "=");
		F(R + 21, "G", "I",
		  x.Formula("=(%s-%s*%s)+(%s-%s*%s)*%s", {"Asn1", "Asn2", "Asn3", "Asn4", "Asn5", "Asn6", "Asn7"}), "Asn8", 1);
		C(R + 21, "J", "J", "×");
		C(R + 21, "K", "K", "ts");
		C(R + 21, "M", "M", "≥");
		C(R + 21, "O", "O", "Af");
		WriteRequired();
		WriteAdopted();
		F(rTs, "AN", "AO", x.Formula("=IF(%s>%s,\"N.G\",\"O.K\")", {"Asn11", "dts"}), "", 3);
		WritePlates(R + 24);
		C(R + 26, "Q", "Q", ">");
		C(R + 26, "S", "T", "Af =");
		F(R + 26, "U", "W", x.Formula("=%s", {"dAf"}), "As2", 0);
		C(R + 26, "X", "Y", "mm2");
		x.Text(R + 26, "AA", "AB", x.Formula("=IF(%s>%s,\"O.K\",\"N.G\")", {"As1", "As2"}), "", 3, kBlue, kCentre);
	}
	else
	{
		WriteAdopted();
		WritePlates(R + 26);
		C(R + 29, "D", "F", "Asn =");
		F(R + 29, "G", "J", x.Formula("=%s", {"As1"}), "As2", 1);
		C(R + 29, "K", "K", "-");
		F(R + 29, "L", "M", x.Formula("=%s", {"dts"}), "As3", 0);
		C(R + 29, "N", "N", "×");
		F(R + 29, "O", "P", x.Formula("=IF(%s<27,%s+3,%s+4)", {"dBoltMSize", "dBoltMSize", "dBoltMSize"}), "As4", 0);
		C(R + 29, "Q", "Q", "×");
		F(R + 29, "R", "R", x.Formula("=%s/%s*2", {"dUseBoltEA", "dUseBoltCol"}), "As5", 0);
		C(R + 29, "S", "T", "EA =");
		F(R + 29, "U", "W", x.Formula("=%s-%s*%s*%s", {"As2", "As3", "As4", "As5"}), "As4", 1);
		C(R + 29, "X", "Y", "mm2");
		F(R + 29, "AA", "AA", x.Formula("=IF(%s>%s,\"＞\",\"＜\")", {"As4", "dAf"}), "", 3);
		C(R + 29, "AC", "AD", "Af =");
		F(R + 29, "AE", "AG", x.Formula("=%s", {"dAf"}), "", 1);
		C(R + 29, "AH", "AI", "mm2");
		F(R + 29, "AK", "AL", x.Formula("=IF(%s>%s,\"O.K\",\"N.G\")", {"As4", "dAf"}), "", 3);

		L(R + 21, "C", "C", "SPLICE 두께산정");
		C(R + 22, "D", "E", "Asn =");
		C(R + 22, "G", "G", "ts");
		C(R + 22, "H", "H", "×");
		const std::initializer_list<const char*> net = {
		    "nBottomConEA", "UseL1", "dBoltMSize", "dBoltMSize", "dBoltMSize", "dUseBoltEA", "dUseBoltCol",
		    "UseL",         "dBoltMSize", "dBoltMSize", "dBoltMSize", "dUseBoltEA", "dUseBoltCol",
		    "UseL1",        "dBoltMSize", "dBoltMSize", "dBoltMSize", "dUseBoltEA", "dUseBoltCol"};
		x.Text(R + 22, "I", "I",
		       x.Formula("=IF(%s=1,\"{( \"&%s&\" - \"&IF(%s<27,%s+3,%s+4)&\" × \"&%s/%s/2&\" ) × 2EA + ( \"&%s&\" - "
		                 "\"&IF(%s<27,%s+3,%s+4)&\" × \"&%s/%s&\" )}\",\"{( \"&%s&\" - \"&IF(%s<27,%s+3,%s+4)&\" × "
		                 "\"&%s/%s/2&\" ) × 4EA }\")",
		                 net),
		       "", 3, 0, 0);
		C(R + 23, "F", "F", "=");
		F(R + 23, "G", "I",
		  x.Formula("=IF(%s=1,(%s-IF(%s<27,%s+3,%s+4)*%s/%s/2)*2+(%s-IF(%s<27,%s+3,%s+4)*%s/%s),(%s-IF(%s<27,%s+3,%s+"
		            "4)*%s/%s/2)*4)",
		            net),
		  "Asn8", 1);
		C(R + 23, "J", "J", "×");
		C(R + 23, "K", "K", "ts");
		C(R + 23, "M", "M", "≥");
		C(R + 23, "O", "O", "Af");
		WriteRequired();
		F(rTs, "AN", "AO", x.Formula("=IF(%s>%s,\"N.G\",\"O.K\")", {"Asn11", "dts"}), "", 3);
	}

	// Bolt stresses and the flange's net section (three rows lower on the
	// lower flange).
	const long B = bUpper ? R : R + 3;
	L(B + 27, "B", "B", "⊙ BOLT의 응력검토", kBlack);
	L(B + 28, "B", "B", "  · 직응력", kBlack);
	x.TextSpan(B + 29, "C", "E", "ρp =");
	x.Lined(B + 29, "F", "G", "P", "", 3, 0, kCentre);
	x.TextSpan(B + 29, "H", "H", "=");
	F(B + 29, "I", "J", x.Formula("=%s", {"dtf"}), "P1", 0);
	x.Lined(B + 29, "I", "O", "");
	C(B + 29, "K", "K", "×");
	F(B + 29, "L", "N", x.Formula("=%s", {"UseL"}), "P2", 0);
	C(B + 29, "O", "O", "×");
	F(B + 29, "P", "S", x.Formula("=%s", {fd}), "P3", 1);
	x.Lined(B + 29, "P", "S", "");
	C(B + 30, "F", "G", "n");
	F(B + 30, "L", "M", x.Formula("=%s", {"dUseBoltEA"}), "P4", 0);
	C(B + 30, "N", "O", "EA");
	x.TextSpan(B + 29, "T", "T", "=");
	x.TextSpan(B + 29, "U", "Y", x.Formula("=%s*%s*%s/%s", {"P1", "P2", "P3", "P4"}), "dPP", 1);
	x.TextSpan(B + 29, "Z", "AB", "N/EA");
	x.TextSpan(B + 29, "AC", "AK",
	           x.Formula("=IF(%s>2*%s,\" ＞ 2·ρa    N.G\",\"＜  2·ρa    O.K\")", {"dPP", "dPa"}));

	L(B + 32, "B", "B", "  · 휨전단 응력", kBlack);
	x.TextSpan(B + 33, "C", "E", "ρh =");
	x.Lined(B + 33, "F", "G", "S Q", "", 3, 0, kCentre);
	x.TextSpan(B + 33, "H", "I", "×");
	x.Lined(B + 33, "J", "K", "p", "", 3, 0, kCentre);
	x.TextSpan(B + 33, "L", "L", "=");
	C(B + 34, "F", "G", "I");
	C(B + 34, "J", "K", "n");
	L(B + 36, "C", "C", "S : 작용전단력", kBlack);
	V(B + 36, "J", "O", dShearKN, "dApplySF", 3);
	C(B + 36, "P", "P", "kN");
	L(B + 36, "S", "S", "( 가로보 계산 참조)", kBlack);
	L(B + 37, "C", "C", "Q : 중립축에대한 접합선외측의 단면1차모멘트", kBlack);
	C(B + 38, "D", "E", "Q =");
	F(B + 38, "F", "H", x.Formula("=%s", {"UseL"}), "Q1", 1);
	C(B + 38, "I", "I", "×");
	F(B + 38, "J", "K", x.Formula("=%s", {"dtf"}), "Q2", 1);
	C(B + 38, "L", "M", "× (");
	V(B + 38, "N", "Q", p->m_dPLever, "dDanMom1", 1);
	C(B + 38, "R", "R", "-");
	F(B + 38, "S", "U", x.Formula("=%s/2", {"Q2"}), "Q3", 1);
	C(B + 38, "V", "W", ") =");
	F(B + 38, "X", "AA", x.Formula("=%s*%s*(%s-%s)", {"Q1", "Q2", "dDanMom1", "Q3"}), "dQ", 1);
	C(B + 38, "AB", "AC", "mm³");
	L(B + 39, "C", "C", "I : 중립축에대한 총단면의 단면2차모멘트", kBlack);
	C(B + 39, "S", "T", "I =");
	V(B + 39, "U", "Z", p->m_dPI, "dDanMom2", 1);
	L(B + 39, "AA", "AA", "mm⁴ ( 가로보 계산 참조)");
	L(B + 40, "C", "C", "p : 접합선 방향의 BOLT의 평균 핏치(mm) = 플랜지 전폭 / 횡방향 볼트수", kBlack);
	C(B + 40, "AD", "AD", "=");
	F(B + 40, "AE", "AG", x.Formula("=%s", {"UseL"}), "P1", 1);
	C(B + 40, "AH", "AH", "/");
	F(B + 40, "AI", "AJ", x.Formula("=%s/%s", {"dUseBoltEA", "dUseBoltCol"}), "P2", 1);
	C(B + 40, "AK", "AK", "=");
	F(B + 40, "AL", "AN", x.Formula("=%s/%s", {"P1", "P2"}), "dP", 1);
	C(B + 40, "AO", "AP", "mm");
	L(B + 41, "C", "C", "n : 접합선직각의 BOLT의 갯수", kBlack);
	F(B + 33, "M", "P", x.Formula("=%s*1000", {"dApplySF"}), "Ph1", 1);
	x.Lined(B + 33, "M", "Y", "");
	C(B + 33, "Q", "Q", "×");
	F(B + 33, "R", "U", x.Formula("=%s", {"dQ"}), "Ph2", 1);
	C(B + 33, "V", "V", "×");
	F(B + 33, "W", "Y", x.Formula("=%s", {"dP"}), "Ph3", 1);
	x.TextSpan(B + 33, "Z", "Z", "=");
	F(B + 34, "N", "S", x.Formula("=%s", {"dDanMom2"}), "Ph4", 1);
	C(B + 34, "T", "T", "×");
	F(B + 34, "U", "V", x.Formula("=%s", {"dUseBoltCol"}), "Ph5", 1);
	C(B + 34, "W", "X", "EA");
	x.TextSpan(B + 33, "AA", "AG", x.Formula("=%s*%s*%s/%s/%s", {"Ph1", "Ph2", "Ph3", "Ph4", "Ph5"}), "dPh", 1);
	x.TextSpan(B + 33, "AH", "AI", "N/EA");

	L(B + 43, "B", "B", "  · 합성응력의 검토", kBlack);
	C(B + 44, "C", "J", "ρ =  √(ρp²＋ρh²)  = ");
	F(B + 44, "K", "Q", x.Formula("=SQRT(%s^2+%s^2)", {"dPP", "dPh"}), "ppph", 1);
	F(B + 44, "R", "Y",
	  x.Formula("=IF(%s>2*%s,\"N/EA  ＞ 2·ρa    N.G\",\"N/EA ＜  2·ρa    O.K\")", {"ppph", "dPa"}), "", 3);

	L(B + 46, "B", "B", "⊙ 모재의 응력검토", kBlack);
	L(B + 47, "C", "C", "플랜지의 총단면적", kBlack);
	C(B + 47, "Q", "S", "As =");
	F(B + 47, "T", "X", x.Formula("=%s&\" × \"&%s&\" =\"", {"dtf", "UseL"}), "", 3);
	F(B + 47, "Y", "AB", x.Formula("=%s*%s", {"dtf", "UseL"}), "dAs", 1);
	C(B + 47, "AC", "AD", "mm²");
	L(B + 48, "C", "S", "볼트 구멍을 공제한 플랜지의 순단면적  Asn =", kBlack);
	F(B + 48, "T", "AD",
	  x.Formula("=%s&\" ×( \"&%s&\" - \"&IF(%s<27,%s+3,%s+4)&\" ×\"&%s&\" ) =\"",
	            {"dtf", "UseL", "dBoltMSize", "dBoltMSize", "dBoltMSize", "P2"}),
	  "", 3);
	F(B + 48, "AE", "AH",
	  x.Formula("=%s*(%s-IF(%s<27,%s+3,%s+4)*%s)", {"dtf", "UseL", "dBoltMSize", "dBoltMSize", "dBoltMSize", "P2"}),
	  "dAsn", 1);
	C(B + 48, "AI", "AJ", "mm²");
	x.TextSpan(B + 49, "C", "G", "모재의 응력", "", 0, kBlack, 0);
	x.TextSpan(B + 49, "H", "J", bUpper ? "fu =" : "fl =");
	F(B + 49, "K", "N", x.Formula("=%s", {"dAs"}), "fu1", 1);
	x.Lined(B + 49, "K", "S", "");
	C(B + 49, "O", "O", "×");
	F(B + 49, "P", "S", x.Formula("=%s", {fd}), "fu2", 1);
	F(B + 50, "M", "P", x.Formula("=%s", {"dAsn"}), "fu3", 1);
	x.TextSpan(B + 49, "T", "T", "=");
	x.TextSpan(B + 49, "U", "X", x.Formula("=%s*%s/%s", {"fu1", "fu2", "fu3"}), "dmFu", 3);
	x.TextSpan(B + 49, "Y", "AA", "MPa");
	x.TextSpan(B + 49, "AC", "AC", x.Formula("=IF(%s<=%s,\"≤\",\"＞\")", {"dmFu", "dFa"}));
	x.TextSpan(B + 49, "AE", "AF", "fa");
	x.TextSpan(B + 49, "AI", "AJ", x.Formula("=IF(%s<=%s,\"O.K\",\"N.G\")", {"dmFu", "dFa"}));
}
}  // namespace crossbeam_connection

void CXLDesignCrossBeam::WriteUpperFlangeSplice(CPlateBasicIndex* pBx)
{
	crossbeam_connection::WriteFlangeSpliceBlock(m_pCalcXL, m_pXL, m_pStd->GetVelmoCalcStd(), pBx, true, m_nRow);
	SetLines(52);
}

void CXLDesignCrossBeam::WriteLowerFlangeSplice(CPlateBasicIndex* pBx)
{
	crossbeam_connection::WriteFlangeSpliceBlock(m_pCalcXL, m_pXL, m_pStd->GetVelmoCalcStd(), pBx, false, m_nRow);
	SetLines(55);
}
