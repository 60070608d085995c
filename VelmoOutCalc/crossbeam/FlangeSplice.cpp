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

// What one splice block writes besides its formulas.
struct CFlangeSplice
{
	const CDesignFlangeJoint* p;
	bool bUpper;
	long R;         // the block's first row
	double dFa;     // allowable stress of the flange (MPa)
	double dShear;  // acting shear force (kN)
	double dRhoA;   // one bolt, one friction plane (N)
	const char* f;  // names of the acting and the design stress
	const char* fd;
};

// Head, stresses, flange area, bolts needed and the dimensions beside the
// figure (rows R to R+18).
void WriteSpliceHead(CCells& x, const CFlangeSplice& d)
{
	const CDesignFlangeJoint* p = d.p;
	const bool bUpper = d.bUpper;
	const long R = d.R;
	const char* f = d.f;
	const char* fd = d.fd;
	const double dFa = d.dFa;
	const double dRhoA = d.dRhoA;
	// Head, stresses, flange area.
	x.Label(R, "C", "C", bUpper ? "(1) 상부 플랜지 이음" : "(2) 하부 플랜지 이음");
	x.Label(R + 1, "C", "H", bUpper ? "작용응력 : fu =" : "작용응력 : fl =");
	x.Input(R + 1, "K", "N", p->m_dPStress, f, 3);
	x.Centre(R + 1, "O", "P", "MPa");
	x.Label(R + 1, "S", "S", " ( 가로보 계산 참조)");
	x.Label(R + 2, "C", "H", "모재의 허용응력 :");
	x.Label(R + 2, "J", "J", "fa =");
	x.Centre(R + 2, "R", "S", "MPa");
	x.Centre(R + 2, "U", "U", "(");
	x.Text(R + 2, "V", "Y", p->m_strPlateMaterial, "MatNM", 3, kRed, kCentre);
	x.Centre(R + 2, "Z", "AA", "사용 )");
	x.Label(R + 5, "K", "K", "Af = tf·l =");
	x.Input(R + 5, "P", "Q", p->m_dPFlangeThick, "dtf", 1, 0);
	x.Centre(R + 5, "R", "R", "×");
	x.Input(R + 5, "S", "U", p->m_dPFlangeWidth, "dL", 1, 0);
	x.Centre(R + 5, "V", "V", "=");
	x.Calc(R + 5, "W", "Y", x.Formula("=%s*%s", {"dtf", "dL"}), "dAf", 1);
	x.Centre(R + 5, "Z", "AA", "mm²");
	x.Allowable(R + 2, "N", "Q", dFa, p->m_strPlateMaterial, "dFa", 0);
	x.Label(R + 3, "J", "J", "0.75 fa =");
	x.Calc(R + 3, "N", "Q", x.Formula("=IF(ISNUMBER(%s),0.75*%s,%s)", {"dFa", "dFa", "dFa"}), "ReFa", 3);
	x.Centre(R + 3, "R", "S", "MPa");
	x.Calc(R + 3, "V", "V", x.Formula("=IF(ISNUMBER(%s),IF(%s>%s,\">\",\"<\"),\"\")", {"ReFa", "ReFa", f}), "", 3);
	x.Centre(R + 3, "X", "X", bUpper ? "fu" : "fl");
	x.Label(R + 3, "AA", "AA", "이므로");
	x.Label(R + 4, "K", "K", bUpper ? "fu' =" : "fl' =");
	// Without fa the acting stress governs, as the design takes it.
	x.Calc(R + 4, "N", "Q", x.Formula("=IF(ISNUMBER(%s),IF(%s>%s,%s,%s),%s)", {"ReFa", "ReFa", f, "ReFa", f, f}), fd,
	       3);
	x.Centre(R + 4, "R", "S", "MPa");
	x.Label(R + 4, "U", "U", "를 사용하여 설계");
	x.Label(R + 4, "AC", "AC", "( ☞ 도.설 3.5.1.1 )");
	x.Picture(R + 7, "D",
	          bUpper ? "CROSSBEAM연결_상부" : (p->m_nPPlateCount2 == 1 ? "CROSSBEAM연결_하부2" : "CROSSBEAM연결_하부"));

	// Bolts needed in two friction planes.
	x.Label(R + 6, "T", "T", "볼트의 필요갯수 산정 ( 2면마찰 )");
	x.Label(R + 7, "U", "U", "H.T.B");
	x.Text(R + 7, "Y", "Z", p->m_strPBoltGrade, "dUseBoltT", 3, kRed, kCentre);
	x.Centre(R + 7, "AA", "AC", "T ( M");
	x.Input(R + 7, "AD", "AE", p->m_dPBoltDia, "dBoltMSize", 0);
	x.Label(R + 7, "AF", "AF", ") 사용");
	x.Label(R + 8, "U", "U", "⇒ ρa = ");
	x.Input(R + 8, "Y", "AB", dRhoA, "dPa", 1);
	x.Centre(R + 8, "AC", "AC", "N");
	x.Label(R + 8, "AE", "AE", "( ☞ 도.설 3.3.2.3 )");
	x.Label(R + 9, "U", "U", "N = Af·f / ( 2·ρa )");
	x.Centre(R + 10, "V", "V", "=");
	x.Calc(R + 10, "W", "Y", x.Formula("=%s", {"dAf"}), "N1", 1);
	x.Centre(R + 10, "Z", "Z", "×");
	x.Calc(R + 10, "AA", "AD", x.Formula("=%s", {fd}), "N2", 1);
	x.Centre(R + 10, "AE", "AE", "/");
	x.Centre(R + 10, "AF", "AF", "(");
	x.Input(R + 10, "AG", "AG", 2, "N3", 0, 0);
	x.Centre(R + 10, "AH", "AH", "×");
	x.Calc(R + 10, "AI", "AL", x.Formula("=%s", {"dPa"}), "N4", 1);
	x.Centre(R + 10, "AM", "AM", ")");
	x.Centre(R + 11, "V", "V", "=");
	x.Calc(R + 11, "W", "Y", x.Formula("=%s*%s/(%s*%s)", {"N1", "N2", "N3", "N4"}), "dReqBoltEA", 1);
	x.Centre(R + 11, "Z", "Z", "개");
	x.Centre(R + 11, "AB", "AB", "⇒");
	x.Input(R + 11, "AC", "AD", p->m_dPBoltsUse, "dUseBoltEA", 0);
	x.Centre(R + 11, "AE", "AG", "개 사용 (");
	x.Input(R + 11, "AH", "AI", p->m_nPBoltCols, "dUseBoltCol", 0);
	x.Centre(R + 11, "AJ", "AJ", "열배치)");
	x.Calc(R + 11, "AN", "AO", x.Formula("=IF(%s>%s,\"N.G\",\"O.K\")", {"dReqBoltEA", "dUseBoltEA"}), "", 3);

	// The splice dimensions beside the figure.
	x.Centre(R + 12, "W", "X", "tf =");
	x.Calc(R + 12, "Y", "AA", x.Formula("=%s", {"dtf"}), "Usetf", 0);
	x.Centre(R + 12, "AB", "AC", "mm");
	x.Centre(R + 13, "W", "X", "tw =");
	x.Input(R + 13, "Y", "AA", p->m_dPWebThick, "Usetw", 0);
	x.Centre(R + 13, "AB", "AC", "mm");
	x.Centre(R + 14, "W", "X", "L =");
	x.Calc(R + 14, "Y", "AA", x.Formula("=%s", {"dL"}), "UseL", 0);
	x.Centre(R + 14, "AB", "AC", "mm");
	x.Centre(R + 15, "W", "X", "L1 =");
	x.Input(R + 15, "Y", "AA", p->m_dPJointWidth, "UseL1", 0);
	x.Centre(R + 15, "AB", "AC", "mm");
	x.Centre(R + 17, "W", "X", "A1 =");
	x.Calc(R + 17, "Y", "Y", x.Formula("=%s-1", {"dUseBoltCol"}), "NA0", 0);
	x.Centre(R + 17, "Z", "Z", "@");
	x.Input(R + 17, "AA", "AC", p->m_dPSizeDC, "NA1", 0);
	x.Centre(R + 17, "AE", "AF", "A2 =");
	x.Input(R + 17, "AG", "AI", p->m_dPSizeDA, "NA2", 0);
	x.Centre(R + 17, "AJ", "AK", "mm");
	x.Centre(R + 18, "X", "X", "=");
	x.Calc(R + 18, "Y", "AA", x.Formula("=%s*%s", {"NA0", "NA1"}), "UseA1", 0);
	x.Centre(R + 18, "AB", "AC", "mm");
	x.Centre(R + 18, "AE", "AF", "A3 =");
	x.Input(R + 18, "AG", "AI", p->m_dPSizeUC1, "NA3", 0);
	x.Centre(R + 18, "AJ", "AK", "mm");
	x.Centre(R + 16, "W", "X", "A =");
	x.Calc(R + 16, "Y", "AA", x.Formula("=(%s+%s)*2+%s", {"NA2", "UseA1", "NA3"}), "UseA", 0);
	x.Centre(R + 16, "AB", "AC", "mm");

}

// The adopted splice thickness (upper R+22, lower R+24): its head cells.
void WriteSpliceAdopted(CCells& x, const CFlangeSplice& d, long rTs)
{
	x.Text(rTs, "AD", "AF", "ts =", "", 3, kBlue, kCentre);
	x.Input(rTs, "AG", "AH", d.p->m_dPPlateThick, "dts", 0);
	x.Text(rTs, "AI", "AK", "mm 사용", "", 3, kBlue, kCentre);
}

// The required thickness on the same row, after the net width.
void WriteSpliceRequired(CCells& x, long rTs)
{
	x.Centre(rTs, "D", "D", "∴");
	x.Centre(rTs, "F", "F", "ts");
	x.Centre(rTs, "H", "H", "≥");
	x.Centre(rTs, "J", "J", "Af");
	x.Centre(rTs, "K", "K", "/");
	x.Calc(rTs, "L", "N", x.Formula("=%s", {"Asn8"}), "", 1);
	x.Centre(rTs, "O", "O", "=");
	x.Calc(rTs, "P", "R", x.Formula("=%s", {"dAf"}), "Asn9", 1);
	x.Centre(rTs, "S", "S", "/");
	x.Calc(rTs, "T", "V", x.Formula("=%s", {"Asn8"}), "Asn10", 1);
	x.Centre(rTs, "W", "W", "=");
	x.Calc(rTs, "X", "Z", x.Formula("=%s/%s", {"Asn9", "Asn10"}), "Asn11", 1);
	x.Centre(rTs, "AA", "AB", "mm");
	x.Centre(rTs, "AC", "AC", "⇒");
}

// The list of splice plates from row r (its label on the row above) and
// their gross area.
void WriteSplicePlates(CCells& x, const CFlangeSplice& d, long r)
{
	const CDesignFlangeJoint* p = d.p;
	const bool bUpper = d.bUpper;
	x.Label(r - 1, "C", "C", "연결판");
	x.Input(r, "D", "D", p->m_nPPlateCount1, "nTopConEA", 0, bUpper ? kRed : 0);
	x.Centre(r, "E", "E", "-");
	x.Centre(r, "F", "G", "PL.");
	x.Calc(r, "H", "J", bUpper ? x.Formula("=%s", {"UseL"}) : x.Formula("=IF(%s=1,%s,%s)", {"nTopConEA", "UseL", "UseL1"}), "ConO2", 0);
	x.Centre(r, "K", "K", "×");
	x.Calc(r, "L", "M", x.Formula("=%s", {"dts"}), "ConO3", 0);
	x.Centre(r, "N", "N", "×");
	x.Calc(r, "O", "P", x.Formula("=%s", {"UseA"}), "ConO4", 0);
	x.Input(r + 1, "D", "D", p->m_nPPlateCount2, "nBottomConEA", 0, bUpper ? 0 : kRed);
	x.Lined(r + 1, "D", "P", "");
	x.Centre(r + 1, "E", "E", "-");
	x.Centre(r + 1, "F", "G", "PL.");
	x.Calc(r + 1, "H", "J", bUpper ? x.Formula("=%s", {"UseL1"}) : x.Formula("=IF(%s=1,%s,%s)", {"nBottomConEA", "UseL", "UseL1"}),
	  "ConT2", 0);
	x.Centre(r + 1, "K", "K", "×");
	x.Calc(r + 1, "L", "M", x.Formula("=%s", {"dts"}), "ConT3", 0);
	x.Centre(r + 1, "N", "N", "×");
	x.Calc(r + 1, "O", "P", x.Formula("=%s", {"UseA"}), "ConT4", 0);
	x.Centre(r + 2, "G", "I", "Σ As =");
	x.Calc(r + 2, "K", "M",
	  x.Formula("=(%s*%s*%s+%s*%s*%s)", {"nTopConEA", "ConO2", "ConO3", "nBottomConEA", "ConT2", "ConT3"}), "As1",
	  bUpper ? 0 : 1);
	x.Centre(r + 2, "N", "O", "mm2");
}

// Splice thickness and connection plates (upper R+19 to R+26, lower R+21
// to R+29).
void WriteSpliceThickness(CCells& x, const CFlangeSplice& d)
{
	const long R = d.R;
	const long rTs = d.bUpper ? R + 22 : R + 24;
	if (d.bUpper)
	{
		x.Label(R + 19, "C", "C", "SPLICE 두께산정");
		x.Centre(R + 20, "D", "E", "Asn =");
		x.Centre(R + 20, "G", "G", "ts");
		x.Centre(R + 20, "H", "H", "×");
		x.Centre(R + 20, "I", "I", "{(");
		x.Calc(R + 20, "J", "K", x.Formula("=%s", {"dL"}), "Asn1", 0);
		x.Centre(R + 20, "L", "L", "-");
		x.Calc(R + 20, "M", "N", x.Formula("=IF(%s<27,%s+3,%s+4)", {"dBoltMSize", "dBoltMSize", "dBoltMSize"}), "Asn2", 0);
		x.Centre(R + 20, "O", "O", "×");
		x.Calc(R + 20, "P", "P", x.Formula("=%s/%s", {"dUseBoltEA", "dUseBoltCol"}), "Asn3", 0);
		x.Centre(R + 20, "Q", "S", ")   +   (");
		x.Calc(R + 20, "T", "V", x.Formula("=%s", {"UseL1"}), "Asn4", 0);
		x.Centre(R + 20, "W", "W", "-");
		x.Calc(R + 20, "X", "Y", x.Formula("=%s", {"Asn2"}), "Asn5", 0);
		x.Centre(R + 20, "Z", "Z", "×");
		x.Calc(R + 20, "AA", "AA", x.Formula("=%s/%s/2", {"dUseBoltEA", "dUseBoltCol"}), "Asn6", 0);
		x.Centre(R + 20, "AB", "AB", ")");
		x.Centre(R + 20, "AC", "AC", "×");
		x.Input(R + 20, "AD", "AD", 2, "Asn7", 0, 0);
		x.Centre(R + 20, "AE", "AE", "EA)}");
		x.Centre(R + 21, "F", "F", "=");
		x.Calc(R + 21, "G", "I",
		  x.Formula("=(%s-%s*%s)+(%s-%s*%s)*%s", {"Asn1", "Asn2", "Asn3", "Asn4", "Asn5", "Asn6", "Asn7"}), "Asn8", 1);
		x.Centre(R + 21, "J", "J", "×");
		x.Centre(R + 21, "K", "K", "ts");
		x.Centre(R + 21, "M", "M", "≥");
		x.Centre(R + 21, "O", "O", "Af");
		WriteSpliceRequired(x, rTs);
		WriteSpliceAdopted(x, d, rTs);
		x.Calc(rTs, "AN", "AO", x.Formula("=IF(%s>%s,\"N.G\",\"O.K\")", {"Asn11", "dts"}), "", 3);
		WriteSplicePlates(x, d, R + 24);
		x.Centre(R + 26, "Q", "Q", ">");
		x.Centre(R + 26, "S", "T", "Af =");
		x.Calc(R + 26, "U", "W", x.Formula("=%s", {"dAf"}), "As2", 0);
		x.Centre(R + 26, "X", "Y", "mm2");
		x.Text(R + 26, "AA", "AB", x.Formula("=IF(%s>%s,\"O.K\",\"N.G\")", {"As1", "As2"}), "", 3, kBlue, kCentre);
	}
	else
	{
		WriteSpliceAdopted(x, d, rTs);
		WriteSplicePlates(x, d, R + 26);
		x.Centre(R + 29, "D", "F", "Asn =");
		x.Calc(R + 29, "G", "J", x.Formula("=%s", {"As1"}), "As2", 1);
		x.Centre(R + 29, "K", "K", "-");
		x.Calc(R + 29, "L", "M", x.Formula("=%s", {"dts"}), "As3", 0);
		x.Centre(R + 29, "N", "N", "×");
		x.Calc(R + 29, "O", "P", x.Formula("=IF(%s<27,%s+3,%s+4)", {"dBoltMSize", "dBoltMSize", "dBoltMSize"}), "As4", 0);
		x.Centre(R + 29, "Q", "Q", "×");
		x.Calc(R + 29, "R", "R", x.Formula("=%s/%s*2", {"dUseBoltEA", "dUseBoltCol"}), "As5", 0);
		x.Centre(R + 29, "S", "T", "EA =");
		x.Calc(R + 29, "U", "W", x.Formula("=%s-%s*%s*%s", {"As2", "As3", "As4", "As5"}), "As4", 1);
		x.Centre(R + 29, "X", "Y", "mm2");
		x.Calc(R + 29, "AA", "AA", x.Formula("=IF(%s>%s,\"＞\",\"＜\")", {"As4", "dAf"}), "", 3);
		x.Centre(R + 29, "AC", "AD", "Af =");
		x.Calc(R + 29, "AE", "AG", x.Formula("=%s", {"dAf"}), "", 1);
		x.Centre(R + 29, "AH", "AI", "mm2");
		x.Calc(R + 29, "AK", "AL", x.Formula("=IF(%s>%s,\"O.K\",\"N.G\")", {"As4", "dAf"}), "", 3);

		x.Label(R + 21, "C", "C", "SPLICE 두께산정");
		x.Centre(R + 22, "D", "E", "Asn =");
		x.Centre(R + 22, "G", "G", "ts");
		x.Centre(R + 22, "H", "H", "×");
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
		x.Centre(R + 23, "F", "F", "=");
		x.Calc(R + 23, "G", "I",
		  x.Formula("=IF(%s=1,(%s-IF(%s<27,%s+3,%s+4)*%s/%s/2)*2+(%s-IF(%s<27,%s+3,%s+4)*%s/%s),(%s-IF(%s<27,%s+3,%s+"
		            "4)*%s/%s/2)*4)",
		            net),
		  "Asn8", 1);
		x.Centre(R + 23, "J", "J", "×");
		x.Centre(R + 23, "K", "K", "ts");
		x.Centre(R + 23, "M", "M", "≥");
		x.Centre(R + 23, "O", "O", "Af");
		WriteSpliceRequired(x, rTs);
		x.Calc(rTs, "AN", "AO", x.Formula("=IF(%s>%s,\"N.G\",\"O.K\")", {"Asn11", "dts"}), "", 3);
	}

}

// Bolt stresses and the flange's net section (R+27 to R+50, three rows
// lower on the lower flange).
void WriteSpliceBoltStress(CCells& x, const CFlangeSplice& d)
{
	const bool bUpper = d.bUpper;
	const char* fd = d.fd;
	const CDesignFlangeJoint* p = d.p;
	const double dShearKN = d.dShear;
	const long B = bUpper ? d.R : d.R + 3;
	x.Label(B + 27, "B", "B", "⊙ BOLT의 응력검토", kBlack);
	x.Label(B + 28, "B", "B", "  · 직응력", kBlack);
	x.TextSpan(B + 29, "C", "E", "ρp =");
	x.Lined(B + 29, "F", "G", "P", "", 3, 0, kCentre);
	x.TextSpan(B + 29, "H", "H", "=");
	x.Calc(B + 29, "I", "J", x.Formula("=%s", {"dtf"}), "P1", 0);
	x.Lined(B + 29, "I", "O", "");
	x.Centre(B + 29, "K", "K", "×");
	x.Calc(B + 29, "L", "N", x.Formula("=%s", {"UseL"}), "P2", 0);
	x.Centre(B + 29, "O", "O", "×");
	x.Calc(B + 29, "P", "S", x.Formula("=%s", {fd}), "P3", 1);
	x.Lined(B + 29, "P", "S", "");
	x.Centre(B + 30, "F", "G", "n");
	x.Calc(B + 30, "L", "M", x.Formula("=%s", {"dUseBoltEA"}), "P4", 0);
	x.Centre(B + 30, "N", "O", "EA");
	x.TextSpan(B + 29, "T", "T", "=");
	x.TextSpan(B + 29, "U", "Y", x.Formula("=%s*%s*%s/%s", {"P1", "P2", "P3", "P4"}), "dPP", 1);
	x.TextSpan(B + 29, "Z", "AB", "N/EA");
	x.TextSpan(B + 29, "AC", "AK",
	           x.Formula("=IF(%s>2*%s,\" ＞ 2·ρa    N.G\",\"＜  2·ρa    O.K\")", {"dPP", "dPa"}));

	x.Label(B + 32, "B", "B", "  · 휨전단 응력", kBlack);
	x.TextSpan(B + 33, "C", "E", "ρh =");
	x.Lined(B + 33, "F", "G", "S Q", "", 3, 0, kCentre);
	x.TextSpan(B + 33, "H", "I", "×");
	x.Lined(B + 33, "J", "K", "p", "", 3, 0, kCentre);
	x.TextSpan(B + 33, "L", "L", "=");
	x.Centre(B + 34, "F", "G", "I");
	x.Centre(B + 34, "J", "K", "n");
	x.Label(B + 36, "C", "C", "S : 작용전단력", kBlack);
	x.Input(B + 36, "J", "O", dShearKN, "dApplySF", 3);
	x.Centre(B + 36, "P", "P", "kN");
	x.Label(B + 36, "S", "S", "( 가로보 계산 참조)", kBlack);
	x.Label(B + 37, "C", "C", "Q : 중립축에대한 접합선외측의 단면1차모멘트", kBlack);
	x.Centre(B + 38, "D", "E", "Q =");
	x.Calc(B + 38, "F", "H", x.Formula("=%s", {"UseL"}), "Q1", 1);
	x.Centre(B + 38, "I", "I", "×");
	x.Calc(B + 38, "J", "K", x.Formula("=%s", {"dtf"}), "Q2", 1);
	x.Centre(B + 38, "L", "M", "× (");
	x.Input(B + 38, "N", "Q", p->m_dPLever, "dDanMom1", 1);
	x.Centre(B + 38, "R", "R", "-");
	x.Calc(B + 38, "S", "U", x.Formula("=%s/2", {"Q2"}), "Q3", 1);
	x.Centre(B + 38, "V", "W", ") =");
	x.Calc(B + 38, "X", "AA", x.Formula("=%s*%s*(%s-%s)", {"Q1", "Q2", "dDanMom1", "Q3"}), "dQ", 1);
	x.Centre(B + 38, "AB", "AC", "mm³");
	x.Label(B + 39, "C", "C", "I : 중립축에대한 총단면의 단면2차모멘트", kBlack);
	x.Centre(B + 39, "S", "T", "I =");
	x.Input(B + 39, "U", "Z", p->m_dPI, "dDanMom2", 1);
	x.Label(B + 39, "AA", "AA", "mm⁴ ( 가로보 계산 참조)");
	x.Label(B + 40, "C", "C", "p : 접합선 방향의 BOLT의 평균 핏치(mm) = 플랜지 전폭 / 횡방향 볼트수", kBlack);
	x.Centre(B + 40, "AD", "AD", "=");
	x.Calc(B + 40, "AE", "AG", x.Formula("=%s", {"UseL"}), "P1", 1);
	x.Centre(B + 40, "AH", "AH", "/");
	x.Calc(B + 40, "AI", "AJ", x.Formula("=%s/%s", {"dUseBoltEA", "dUseBoltCol"}), "P2", 1);
	x.Centre(B + 40, "AK", "AK", "=");
	x.Calc(B + 40, "AL", "AN", x.Formula("=%s/%s", {"P1", "P2"}), "dP", 1);
	x.Centre(B + 40, "AO", "AP", "mm");
	x.Label(B + 41, "C", "C", "n : 접합선직각의 BOLT의 갯수", kBlack);
	x.Calc(B + 33, "M", "P", x.Formula("=%s*1000", {"dApplySF"}), "Ph1", 1);
	x.Lined(B + 33, "M", "Y", "");
	x.Centre(B + 33, "Q", "Q", "×");
	x.Calc(B + 33, "R", "U", x.Formula("=%s", {"dQ"}), "Ph2", 1);
	x.Centre(B + 33, "V", "V", "×");
	x.Calc(B + 33, "W", "Y", x.Formula("=%s", {"dP"}), "Ph3", 1);
	x.TextSpan(B + 33, "Z", "Z", "=");
	x.Calc(B + 34, "N", "S", x.Formula("=%s", {"dDanMom2"}), "Ph4", 1);
	x.Centre(B + 34, "T", "T", "×");
	x.Calc(B + 34, "U", "V", x.Formula("=%s", {"dUseBoltCol"}), "Ph5", 1);
	x.Centre(B + 34, "W", "X", "EA");
	x.TextSpan(B + 33, "AA", "AG", x.Formula("=%s*%s*%s/%s/%s", {"Ph1", "Ph2", "Ph3", "Ph4", "Ph5"}), "dPh", 1);
	x.TextSpan(B + 33, "AH", "AI", "N/EA");

	x.Label(B + 43, "B", "B", "  · 합성응력의 검토", kBlack);
	x.Centre(B + 44, "C", "J", "ρ =  √(ρp²＋ρh²)  = ");
	x.Calc(B + 44, "K", "Q", x.Formula("=SQRT(%s^2+%s^2)", {"dPP", "dPh"}), "ppph", 1);
	x.Calc(B + 44, "R", "Y",
	  x.Formula("=IF(%s>2*%s,\"N/EA  ＞ 2·ρa    N.G\",\"N/EA ＜  2·ρa    O.K\")", {"ppph", "dPa"}), "", 3);

	x.Label(B + 46, "B", "B", "⊙ 모재의 응력검토", kBlack);
	x.Label(B + 47, "C", "C", "플랜지의 총단면적", kBlack);
	x.Centre(B + 47, "Q", "S", "As =");
	x.Calc(B + 47, "T", "X", x.Formula("=%s&\" × \"&%s&\" =\"", {"dtf", "UseL"}), "", 3);
	x.Calc(B + 47, "Y", "AB", x.Formula("=%s*%s", {"dtf", "UseL"}), "dAs", 1);
	x.Centre(B + 47, "AC", "AD", "mm²");
	x.Label(B + 48, "C", "S", "볼트 구멍을 공제한 플랜지의 순단면적  Asn =", kBlack);
	x.Calc(B + 48, "T", "AD",
	  x.Formula("=%s&\" ×( \"&%s&\" - \"&IF(%s<27,%s+3,%s+4)&\" ×\"&%s&\" ) =\"",
	            {"dtf", "UseL", "dBoltMSize", "dBoltMSize", "dBoltMSize", "P2"}),
	  "", 3);
	x.Calc(B + 48, "AE", "AH",
	  x.Formula("=%s*(%s-IF(%s<27,%s+3,%s+4)*%s)", {"dtf", "UseL", "dBoltMSize", "dBoltMSize", "dBoltMSize", "P2"}),
	  "dAsn", 1);
	x.Centre(B + 48, "AI", "AJ", "mm²");
	x.TextSpan(B + 49, "C", "G", "모재의 응력", "", 0, kBlack, 0);
	x.TextSpan(B + 49, "H", "J", bUpper ? "fu =" : "fl =");
	x.Calc(B + 49, "K", "N", x.Formula("=%s", {"dAs"}), "fu1", 1);
	x.Lined(B + 49, "K", "S", "");
	x.Centre(B + 49, "O", "O", "×");
	x.Calc(B + 49, "P", "S", x.Formula("=%s", {fd}), "fu2", 1);
	x.Calc(B + 50, "M", "P", x.Formula("=%s", {"dAsn"}), "fu3", 1);
	x.TextSpan(B + 49, "T", "T", "=");
	x.TextSpan(B + 49, "U", "X", x.Formula("=%s*%s/%s", {"fu1", "fu2", "fu3"}), "dmFu", 3);
	x.TextSpan(B + 49, "Y", "AA", "MPa");
	x.TextSpan(B + 49, "AC", "AC", x.Formula("=IF(ISNUMBER(%s),IF(%s<=%s,\"≤\",\"＞\"),\"\")", {"dFa", "dmFu", "dFa"}));
	x.TextSpan(B + 49, "AE", "AF", "fa");
	x.TextSpan(B + 49, "AI", "AJ", x.Formula("=IF(ISNUMBER(%s),IF(%s<=%s,\"O.K\",\"N.G\"),\"N.G\")", {"dFa", "dmFu", "dFa"}));
}

// One flange's splice block; the lower one differs where bUpper says.
void WriteFlangeSpliceBlock(CVelmoOutCalcXL* pCalcXL, CXLControl* pXL, CVelmoCalcStd* pCalc, CPlateBasicIndex* pBx,
                            bool bUpper, long R)
{
	CCells x(pCalcXL, pXL);
	CDesignCrossBeamJoint joint(pCalc, pBx);
	CFlangeSplice d;
	d.p = bUpper ? joint.m_pUpperFlangeJoint : joint.m_pLowerFlangeJoint;
	d.bUpper = bUpper;
	d.R = R;
	CAllowStress allow(1, bUpper ? 0 : 1);
	d.dFa = allow.GetAllowStress(d.p->m_strPlateMaterial, d.p->m_dPFlangeThick);
	CDesignCrossBeam design(pCalc, pBx);
	design.GetDesignCrossBeam();
	d.dShear = design.GetFlangeShearForce() * 0.001;
	// The joint keeps twice the table's force of one bolt; the sheet divides by 2ρa.
	d.dRhoA = d.p->m_dPBoltStrength / 2.0;
	d.f = bUpper ? "dFu" : "dFl";
	d.fd = bUpper ? "dFu'" : "dFl'";
	WriteSpliceHead(x, d);
	WriteSpliceThickness(x, d);
	WriteSpliceBoltStress(x, d);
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
