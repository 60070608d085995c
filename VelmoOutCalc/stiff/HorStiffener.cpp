// Block 나) of chapter 6.1: the horizontal web stiffeners of a design point,
// written below block 가) when the point has one or more tiers.
#include "VelmoOutCalc/stiff/XLDesignStiff.h"
#include "VelmoOutCalc/stiff/StiffCells.h"

#include "VelmoOutCalc/report/SheetCellText.h"

using namespace stiff_cells;

namespace hor_stiffener
{
CString HorFixed3(double d) { return sheet_text::Fmt("=%.3f", d); }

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
	GradeHeading(c, "나) 수평보강재의 설계", pt.sHPre, pt.sHNum, pt.sHSuf, "");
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
	c.Text("O", "O", c.Fill("=IF(%s<%s, \"<\", IF(%s=%s, \"=\", \">\"))", {"THS", "TMIN", "THS", "TMIN"}), kV);
	c.Text("Y", "Y", "mm", kS);
	// The plate must be at least bhs/16 thick (도로교설계기준 3.8.6.1): a plate
	// of exactly that thickness passes, as the check list has it; a plate of
	// no thickness never does.
	c.Text("Z", "AA", c.Fill("=IF(AND(%s>0,%s>=%s), \"... O.K\", \"... N.G\")", {"THS", "THS", "TMIN"}), kV, 1);
	// H+5 .. H+7
	ClauseHeading(c, "·수평보강재의 강도 검토", "( ☞ 도.설.기 3.8.6.1 )");
	WriteGamma(false);
	// H+8, H+9
	WriteRequiredStiffness("H_");
	// H+10
	WriteUsedInertia("H_", "THS", "BHS");
	// H+11, H+12
	ClauseHeading(c, "·수평보강재의 설치위치", "( ☞ 도.설.기 3.8.6.1 )");
	c.Text("D", "D", "압축측 플랜지로 부터", kL);
	c.Text("J", "J",
	       c.Fill("=IF(%s=1, \"0.20b = 0.20 × \"&%s&\" = \"&0.2*%s&\" mm\",\"0.14b 및 0.36b  즉, \"&0.14*%s&\" mm 및 "
	              "\"&0.36*%s&\" mm\")",
	              {"N", "H_B", "H_B", "H_B", "H_B"}),
	       kL, 1);
}
