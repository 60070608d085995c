#pragma once
// The rows the compression and the tension flange of a field splice write
// with the same cells and other names: the design stress, the total of the
// splice plates, the splice plates' stress and the first moments Qs and Qv
// of the flange.
#include "VelmoOutCalc/joint/SpliceRows.h"

#include <string>

namespace splice_rows
{
// The label of a flange's design stress: the stress of the upper flange is
// fu, of the lower one fl (the names the flange stresses above it take).
inline const char* DesignStressLabel(long nSide)
{
	return nSide == 0 ? "∴ 이음부의 설계응력(fu)는 " : "∴ 이음부의 설계응력(fl)는 ";
}

// The design stress on three rows: fs, the flange's stress (szStressNames:
// the two moments, then the stress of this flange and of the other one),
// named szFs; fs' = 0.75·fa, times R on a hybrid girder, with 0.75 as the
// cell factor, named szFsPrime; then the larger of the two after the label.
inline void WriteDesignStress(CSpliceRowWriter& w, BOOL bHybrid, const FlangeNames& n, const char* szStressNames,
                              const char* szFs, const Cell& factor, const char* szFsPrime, const Cell& label)
{
	const std::string hybridNames = "0.75_SP " + n.allow + " Hy_R", plainNames = "0.75_SP " + n.allow;
	const std::string designNames = std::string(szFs) + " " + szFsPrime;
	w.Write({T("C", "D", "fs =", 0, 1, 0),
	         F("E", "I", "=IF((%s+%s)>0,ABS(%s),ABS(%s))", szStressNames, 0, 0, 6, szFs, 1),
	         T("J", "J", "MPa", 1, 1, 0),
	         T("C", "D", "fs' =", 0, 1, 0), factor, T("G", "G", "×", 0, 0, 6),
	         F("H", "I", "=%s", n.allow.c_str(), 0, 0, 6, "", 1)});
	if (bHybrid)
		w.Write({T("J", "J", "×", 0, 0, 6), F("K", "L", "=%s", "Hy_R", 0, 0, 6, "", 3), T("M", "M", "=", 0, 0, 6),
		         F("N", "O", "=%s*%s*%s", hybridNames.c_str(), 0, 0, 6, szFsPrime, 1),
		         T("P", "Q", "MPa", 0, 1, 0), T("R", "R", kClauseJoint, 1, 1, 0)});
	else
		w.Write({T("J", "J", "=", 0, 0, 6), F("K", "L", "=%s*%s", plainNames.c_str(), 0, 0, 6, szFsPrime, 1),
		         T("M", "N", "MPa", 0, 1, 0), T("P", "P", kClauseJoint, 1, 1, 0)});
	w.Write({label, F("I", "J", "=MAX(%s,%s)", designNames.c_str(), 0, 0, 6, n.designFs.c_str(), 1),
	         T("K", "K", "MPa을 적용한다.", 9, 1, 0)});
}

// "Σ As": the outer and the inner plates' areas, named szAreaSp, against the
// area required; the label cell first.
inline void WritePlatesTotal(CSpliceRowWriter& w, const FlangeNames& n, const Cell& label, const char* szAreaSp)
{
	const std::string plates = n.areaSpBig + " " + n.areaSpSmall;
	const std::string checked = std::string(szAreaSp) + " " + n.areaReq;
	w.Write({label, F("K", "L", "=%s+%s", plates.c_str(), 0, 0, 6, szAreaSp, 1),
	         F("M", "Q", "=IF(%s<%s, \"mm ²＜  Asreq'd =\", \"mm² ≥  Asreq'd =\")", checked.c_str(), 0, 0, 0),
	         F("R", "S", "=%s", n.areaReq.c_str(), 0, 0, 6, "", 1),
	         F("T", "T", "=IF(%s<%s, \"mm², ∴ N.G\", \"mm², ∴ O.K\")", checked.c_str(), 1, 1, 0)});
}

// "이음판의응력 : fs" = t × w × fu / A over the area named szArea, the
// factors named szParam1 .. szParam4, the stress named szStress, then its
// verdict against the allowable (times R on a hybrid girder, over the
// columns szHybrid1 .. szHybrid2).
inline void WritePlateStress(CSpliceRowWriter& w, BOOL bHybrid, const FlangeNames& n, const char* szParam,
                             const char* szArea, const char* szStress, const char* szHybrid1, const char* szHybrid2)
{
	const std::string p1 = std::string(szParam) + "1", p2 = std::string(szParam) + "2",
	                  p3 = std::string(szParam) + "3", p4 = std::string(szParam) + "4";
	// A flange splice without plates (thickness or width never given) has
	// no area to take the flange force: its stress says so, and the verdicts
	// below fail on that text instead of showing a division by 0.
	const std::string params = p4 + " " + p1 + " " + p2 + " " + p3 + " " + p4;
	// The plates' stress against the plates' own allowable.
	const std::string hybridNames = std::string(szStress) + " " + n.plateAllow + " Hy_R";
	const std::string plainNames = std::string(szStress) + " " + n.plateAllow;
	w.Fraction({TB("D", "H", "이음판의응력 : fs =", 0, 0, "", 0), TI("I", "Q", "", 0, 1, 6),
	            F("I", "J", "=%s", n.flangeT.c_str(), 0, 0, 6, p1.c_str(), 1), T("K", "K", "×", 0, 0, 6),
	            F("L", "M", "=%s", n.flangeW.c_str(), 0, 0, 6, p2.c_str(), 1), T("N", "N", "×", 0, 0, 6),
	            F("O", "Q", "=%s", n.designFs.c_str(), 0, 0, 6, p3.c_str(), 1), TB("R", "R", "=", 0, 6, "", 0)},
	           {F("I", "Q", "=%s", szArea, 0, 0, 6, p4.c_str(), 2)},
	           {FB("S", "U", "=IF(%s>0,ROUND(%s*%s*%s/%s,3),\"이음판 없음\")", params.c_str(), 0, 6, szStress, 3),
	            TB("V", "V", "MPa", 0, 6, "", 0)});
	if (bHybrid)
		w.Write(FB(szHybrid1, szHybrid2, "=IF(%s>%s*%s,\">  R·fsa  ∴ N.G\",\"≤  R·fsa   ∴ O.K\")",
		           hybridNames.c_str(), 0, 6, "", 0));
	else
		w.Write({FB("W", "W", "=IF(%s>%s, \">\", \"≤\")", plainNames.c_str(), 0, 6, "", 0),
		         FB("X", "AA", "=\"fsa, \"&IF(%s>%s, \"∴ N.G\", \"∴ O.K\")", plainNames.c_str(), 0, 6, "", 0)});
}

// Qs or Qv, the first moment of the flange: width × thickness × |y - t/2|,
// with the distance y from the neutral axis to the flange's outer face as
// the cell given (named szYName), named szQName; the magnitude, as the
// shears it is taken with, also where the axis crosses the flange.
inline void WriteFirstMoment(CSpliceRowWriter& w, const FlangeNames& n, const char* szLabel, const Cell& y,
                             const char* szYName, const char* szQName)
{
	const std::string qNames = n.flangeW + " " + n.flangeT + " " + szYName + " " + n.flangeT;
	w.Write({T("E", "F", szLabel, 0, 0, 6), F("G", "H", "=%s", n.flangeW.c_str(), 0, 0, 6, "", 1),
	         T("I", "I", "×", 0, 0, 6), F("J", "K", "=%s", n.flangeT.c_str(), 0, 0, 6, "", 1),
	         T("L", "L", "×(", 0, 0, 6), y,
	         T("O", "O", "-", 0, 0, 6), F("P", "Q", "=%s/2", n.flangeT.c_str(), 0, 0, 6, "", 2),
	         T("R", "R", ") =", 0, 0, 6), F("S", "U", "=%s*%s*ABS(%s-%s/2)", qNames.c_str(), 0, 0, 6, szQName, 1),
	         T("V", "V", "mm³", 1, 0, 6)});
}
} // namespace splice_rows
