// Block 나) of chapter 6.1: the horizontal web stiffeners of a design point,
// written below block 가) when the point has one or more tiers.
#include "VelmoOutCalc/stiff/XLDesignStiff.h"
#include "VelmoOutCalc/stiff/StiffCells.h"

using namespace stiff_cells;

namespace hor_stiffener
{
CString HorFixed3(double d)
{
	CString s;
	s.Format("=%.3f", d);
	return s;
}

// "label : sym = [value] mm"
void HorInputRow(const Cells& c, const char* szLabel, const char* szSym, const char* szName, const CString& sValue,
                 Style st, long nDec, long nAdd)
{
	c.Text("C", "C", szLabel, kL);
	c.Text("I", "I", ":", kS);
	c.Text("J", "J", szSym, kS);
	c.Text("K", "K", "=", kS);
	c.Text("L", "M", sValue, st, 0, szName, nDec);
	c.Text("N", "N", "mm", kL, nAdd);
}
}  // namespace hor_stiffener

void CXLDesignStiff::WriteHorStiffenerBlock(const WebPoint& pt)
{
	using namespace hor_stiffener;
	const Cells c{m_pCalcXL, m_pXL, &m_nRow};
	// H
	c.Text("B", "B", "나) 수평보강재의 설계", kL);
	c.Text("J", "J", "(", kS);
	c.Text("K", "K", pt.sHPre, kS);
	c.Text("L", "L", "'" + pt.sHNum, kV, 0, "", 0);  // a text, as the web's grade number
	c.Text("M", "M", pt.sHSuf, kS);
	c.Text("N", "N", "사용 )", kL, 1);
	// H+1 .. H+4
	HorInputRow(c, "수직보강재의 간격", "a", "H_A", c.Fill("=%s", {"A"}), kS, 1, 1);
	HorInputRow(c, "상하 양플랜지의 순간격", "b", "H_B", c.Fill("=%s", {"B"}), kS, 0, 1);
	HorInputRow(c, "사용 수평보강재의 폭", "bhs", "BHS", HorFixed3(pt.dBhs), kV, 0, 1);
	HorInputRow(c, "사용 수평보강재의 두께", "ths", "THS", HorFixed3(pt.dThs), kV, 0, 0);
	c.Text("P", "Q", "tmin", kS);
	c.Text("R", "R", "=", kS);
	c.Text("S", "S", "bhs", kP);
	c.Text("T", "T", "/", kS);
	c.Text("U", "U", "16", kS, 0, "", 0);
	c.Text("V", "V", "=", kS);
	c.Text("W", "X", c.Fill("=%s/16", {"BHS"}), kS, 0, "TMIN", 1);
	c.Text("O", "O", c.Fill("=IF(%s<%s, \"<\", \">\")", {"THS", "TMIN"}), kV);
	c.Text("Y", "Y", "mm", kS);
	c.Text("Z", "AA", c.Fill("=IF(%s>%s, \"... O.K\", \"... N.G\")", {"THS", "TMIN"}), kV, 1);
	// H+5 .. H+7
	c.Text("C", "C", "·수평보강재의 강도 검토", kL);
	c.Text("U", "U", "( ☞ 도.설.기 3.8.6.1 )", kL, 1);
	c.Text("D", "D", "γ", kS);
	c.Text("E", "E", "=", kS);
	c.Text("F", "F", "30.0 × ( a / b )", kL, 1);
	c.Text("E", "E", "=", kS);
	c.Num("F", "G", 30, kS, 0, "H_GAMMA_COEFF1", 3);
	c.Text("H", "H", "×", kS);
	c.Text("I", "I", "(", kS);
	c.Text("J", "K", c.Fill("=%s", {"H_A"}), kS, 0, "H_GAMMA_COEFF2", 0);
	c.Text("L", "L", "/", kS);
	c.Text("M", "N", c.Fill("=%s", {"H_B"}), kS, 0, "H_GAMMA_COEFF3", 1);
	c.Text("O", "O", ")", kS);
	c.Text("P", "P", "=", kS);
	c.Text("Q", "S", c.Fill("=ROUND(%s*(%s/%s),3)", {"H_GAMMA_COEFF1", "H_GAMMA_COEFF2", "H_GAMMA_COEFF3"}), kS,
	       1, "H_GAMMA", 3);
	// H+8, H+9
	WriteRequiredStiffness("H_");
	// H+10
	c.Text("C", "D", "I(used)", kS);
	c.Text("E", "E", "=", kS);
	c.Text("F", "F", "⅓", kS);
	c.Text("G", "G", "×", kS);
	c.Text("H", "I", c.Fill("=%s", {"THS"}), kS, 0, "H_I_USED_COEFF1", 1);
	c.Text("J", "J", "×", kS);
	c.Text("K", "L", c.Fill("=%s", {"BHS"}), kS, 0, "H_I_USED_COEFF2", 1);
	c.Text("M", "M", "³", kS);
	c.Text("N", "N", "=", kS);
	c.Text("O", "Q", c.Fill("=ROUND(1/3*%s*%s^3,3)", {"H_I_USED_COEFF1", "H_I_USED_COEFF2"}), kS, 0, "H_I_USED", 1);
	c.Text("R", "R", "mm⁴", kL);
	c.Text("T", "T", c.Fill("=IF(%s>%s, \">\", \"<\")", {"H_I_USED", "H_I_REQ"}), kV);
	c.Text("U", "U", "I(req)", kL);
	c.Text("Y", "Y", c.Fill("=IF(%s>%s, \"... O.K\", \"... N.G\")", {"H_I_USED", "H_I_REQ"}), kK, 1);
	// H+11, H+12
	c.Text("C", "C", "·수평보강재의 설치위치", kL);
	c.Text("U", "U", "( ☞ 도.설.기 3.8.6.1 )", kL, 1);
	c.Text("D", "D", "압축측 플랜지로 부터", kL);
	c.Text("J", "J",
	       c.Fill("=IF(%s=1, \"0.20b = 0.20 × \"&%s&\" = \"&0.2*%s&\" mm\",\"0.14b 및 0.36b  즉, \"&0.14*%s&\" mm 및 "
	              "\"&0.36*%s&\" mm\")",
	              {"N", "H_B", "H_B", "H_B", "H_B"}),
	       kL, 1);
}
