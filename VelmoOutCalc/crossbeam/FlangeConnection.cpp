// The bolted connection of one cross-beam flange to the girder's gusset
// plate: stresses and design force, bolts, the plate figure and the
// connection plates' sections and stress.  31 rows from m_nRow.
#include "VelmoOutCalc/crossbeam/ConnectionBolts.h"
#include "VelmoOutCalc/crossbeam/ConnectionCells.h"
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoCalc/design/DesignCrossBeamJoint.h>

namespace crossbeam_connection
{
// The gusset picture of a flange by its plate set counts.
CString GussetPicture(bool bUpper, long nCount1, long nCount2)
{
	if (bUpper)
		return nCount2 == 2 ? "Guesset_상하부3" : "Guesset_상하부1";
	if (nCount1 == 2)
		return nCount2 == 1 ? "Guesset_상하부3" : "Guesset_상하부2";
	return nCount2 == 1 ? "Guesset_상하부1" : "Guesset_상하부2";
}
// The gusset plate figure with its dimensions, the connection plates, their
// gross and net sections and their stress (rows h+12 to h+29).
void WriteFlangeConnectionPlates(CCells& x, const CDesignFlangeJoint* p, bool bUpper, bool bOnePlane, long h)
{
	// The gusset plate figure with its dimensions over the dimension lines.
	const double dTop = bUpper ? p->m_dPlateWidth1 : 2.0 * p->m_dPlateWidth1 + p->m_dHoleDeduct;
	x.Number(h + 12, "H", "K", dTop, "dDimTop", 0, 0, 6);
	x.Number(h + 13, "I", "J", p->m_dHoleDeduct, "dDimCen", 0, 3, 6);
	x.Text(h + 13, "F", "H", x.Formula("=(%s-%s)/2", {"dDimTop", "dDimCen"}), "dDimLeft", 0, 0, 6);
	x.Text(h + 13, "K", "M", x.Formula("=%s", {"dDimLeft"}), "", 0, 0, 6);
	x.Picture(h + 13, "D", GussetPicture(bUpper, p->m_nPlateCount1, p->m_nPlateCount2));

	x.Text(h + 23, "D", "H", "연결판 검토");
	x.Text(h + 24, "E", "I", "사용연결판");
	x.Number(h + 24, "K", "K", p->m_nPlateCount1, "dPanEA1", 0, 3, 6);
	x.Text(h + 24, "L", "M", "-PL", "", 3, 0, 6);
	x.Number(h + 24, "N", "P", p->m_dPlateWidth1, "dPanWidth1", 0, 3, 6);
	x.Text(h + 24, "Q", "Q", "×", "", 3, 0, 6);
	x.Number(h + 24, "R", "S", p->m_dPlateThick1, "dPanThick1", 0, 3, 6);
	x.Number(h + 25, "K", "K", p->m_nPlateCount2, "dPanEA2", 0, 3, 6);
	x.Text(h + 25, "L", "M", "-PL", "", 3, 0, 6);
	x.Number(h + 25, "N", "P", p->m_dPlateWidth2, "dPanWidth2", 0, 3, 6);
	x.Text(h + 25, "Q", "Q", "×", "", 3, 0, 6);
	x.Number(h + 25, "R", "S", p->m_dPlateThick2, "dPanThick2", 0, 3, 6);

	x.Text(h + 26, "H", "M", "전단면적 Ag =", "", 3, 0, 6);
	const CString strAg =
	    bUpper ? x.Formula("=IF(%s=\"(1면마찰)\",%s*%s*%s,%s*%s*%s+%s*%s*%s)",
	                       {"sBolt4", "dPanEA1", "dPanWidth1", "dPanThick1", "dPanEA1", "dPanWidth1", "dPanThick1",
	                        "dPanEA2", "dPanWidth2", "dPanThick2"})
	           : x.Formula("=IF(%s=\"(1면마찰)\",%s*%s*%s,%s*%s*%s+%s*%s*%s)",
	                       {"sBolt4", "dPanEA2", "dPanWidth2", "dPanThick2", "dPanEA1", "dPanWidth1", "dPanThick1",
	                        "dPanEA2", "dPanWidth2", "dPanThick2"});
	x.Text(h + 26, "N", "Q", strAg, "DanAg", 1, 0, 6);
	x.Text(h + 26, "R", "S", "mm²", "", 3, 0, 6);

	x.Text(h + 27, "H", "M", "순단면적 An =", "", 3, 0, 6);
	// Each bolt hole takes its diameter from the net width: the bolt's
	// nominal diameter + 3 mm, + 4 mm from M27 on, read from the diameter
	// cell as the splice blocks do (M22: 25 mm, M24: 27 mm).
	const CString strHole = x.Formula("IF(%s<27,%s+3,%s+4)", {"sBolt3", "sBolt3", "sBolt3"});
	const auto holed = [&](const char* szFormat, std::initializer_list<const char*> names) {
		CString s = x.Formula(szFormat, names);
		s.Replace("{H}", strHole);
		return s;
	};
	const char* szOuter = bUpper ? "dPanThick1" : "dPanThick2";
	const bool bCentre = p->m_nPlateCount1 == 1 || p->m_nPlateCount2 == 1;
	CString strShow, strNet;
	if (!bCentre)
	{
		strShow = holed("=IF(%s=\"(1면마찰)\",%s&\" -  \"&{H}&\" × \"&%s&\" × \"&%s&\" = \",%s&\" - ( \"&{H}&\" × \"&%s&\" × "
		                "\"&%s&\" + \"&{H}&\" × \"&%s&\" × \"&%s&\" ) = \")",
		                {"sBolt4", "DanAg", "dUseBoltCol", szOuter, "DanAg", "dUseBoltCol", "dPanThick1", "dUseBoltCol",
		                 "dPanThick2"});
		strNet = bOnePlane ? holed("=%s-{H}*%s*%s", {"DanAg", "dUseBoltCol", szOuter})
		                   : holed("=%s-({H}*%s*%s+{H}*%s*%s)",
		                           {"DanAg", "dUseBoltCol", "dPanThick1", "dUseBoltCol", "dPanThick2"});
	}
	else
	{
		strShow = holed("=IF(%s=\"(1면마찰)\",%s&\" - ( \"&{H}&\" × \"&%s&\" + \"&%s&\" ) × \"&%s&\" =\" ,%s&\" - { ( "
		                "\"&{H}&\" × \"&%s&\" + \"&%s&\" ) × \"&%s&\" + \"&{H}&\" × \"&%s&\" × \"&%s&\" } = \")",
		                {"sBolt4", "DanAg", "dUseBoltCol", "dDimCen", szOuter, "DanAg", "dUseBoltCol", "dDimCen",
		                 "dPanThick1", "dUseBoltCol", "dPanThick2"});
		strNet = bOnePlane ? holed("=%s-({H}*%s+%s)*%s", {"DanAg", "dUseBoltCol", "dDimCen", szOuter})
		                   : holed("=%s-(({H}*%s+%s)*%s+{H}*%s*%s)",
		                           {"DanAg", "dUseBoltCol", "dDimCen", "dPanThick1", "dUseBoltCol", "dPanThick2"});
	}
	x.Text(h + 27, "N", bOnePlane ? "Y" : "AD", strShow, "", 1);
	x.Text(h + 27, bOnePlane ? "Z" : "AE", bOnePlane ? "AB" : "AG", strNet, "DanAn", 1);
	x.Text(h + 27, "AH", "AI", "mm²", "", 1);

	x.Text(h + 28, "D", "H", "연결판 응력");
	x.Text(h + 28, "J", "J", "f", "", 3, 0, 6);
	x.Text(h + 28, "K", "K", "=", "", 3, 0, 6);
	x.Text(h + 28, "L", "N", "P / An", "", 3, 0, 6);
	x.Text(h + 29, "K", "K", "=", "", 3, 0, 6);
	x.Text(h + 29, "L", "O", x.Formula("=%s", {"ReqBolt1"}), "Con1", 3, 0, 6);
	x.Text(h + 29, "P", "S", "x  1000  /", "", 3, 0, 6);
	x.Text(h + 29, "T", "V", x.Formula("=%s", {"DanAn"}), "Con2", 1, 0, 6);
	x.Text(h + 29, "W", "W", "=", "", 3, 0, 6);
	// Bolt holes that take the plates' whole width leave no net section:
	// the stress says so and the plates fail, rather than a stress of 0 or
	// below that could never exceed fa.
	x.Text(h + 29, "X", "AA", x.Formula("=IF(%s>0,%s*1000/%s,\"An ≤ 0\")", {"Con2", "Con1", "Con2"}), "ConLoad", 3, 0, 6);
	x.Text(h + 29, "AB", "AC", "MPa", "", 3, 0, 6);
	x.Text(h + 29, "AD", "AD",
	       x.Formula("=IF(AND(ISNUMBER(%s),ISNUMBER(%s)),IF(%s>%s,\"＞\",\"＜\"),\"\")", {"dFa", "ConLoad", "ConLoad", "dFa"}),
	       "", 0, 0, 6);
	x.Text(h + 29, "AE", "AE", "fa", "", 3, 0, 6);
	x.Text(h + 29, "AG", "AH",
	       x.Formula("=IF(AND(ISNUMBER(%s),ISNUMBER(%s)),IF(%s>%s,\"N.G\",\"O.K\"),\"N.G\")",
	                 {"dFa", "ConLoad", "ConLoad", "dFa"}),
	       "", 0, 0, 6);

}
}  // namespace crossbeam_connection

void CXLDesignCrossBeam::WriteFlangeConnection(CPlateBasicIndex* pBx, long nFlange)
{
	using crossbeam_connection::CCells;
	CDesignCrossBeamJoint joint(m_pStd->GetVelmoCalcStd(), pBx);
	const bool bUpper = nFlange == 1;
	const CDesignFlangeJoint* p = bUpper ? joint.m_pUpperFlangeJoint : joint.m_pLowerFlangeJoint;
	const CString strFriction = p->m_nFrictionPlanes == 1 ? "(1면마찰)" : "(2면마찰)";
	const bool bOnePlane = strFriction == "(1면마찰)";
	CCells x(m_pCalcXL, m_pXL);
	const long h = m_nRow;

	x.Text(h, "C", "C", bUpper ? "(1) 상부 플랜지 연결" : "(2) 하부 플랜지 연결");
	x.Text(h + 1, "D", "G", "허용 응력", "", 3, 0, 6);
	x.Text(h + 1, "I", "J", "fa =", "", 3, 0, 6);
	x.Allowable(h + 1, "K", "N", p->m_dAllow, p->m_strMaterial, "dFa", 3);
	x.Text(h + 1, "O", "P", "MPa", "", 3, 0, 6);
	x.Text(h + 1, "R", "R", "(", "", 3, 0, 6);
	x.Text(h + 1, "S", "U", p->m_strMaterial, "MatNM", 3, 3, 6);
	x.Text(h + 1, "V", "V", p->m_strMaterialSuffix, "", 3, 3, 6);
	x.Text(h + 1, "W", "W", ")", "", 3, 0, 6);
	x.Text(h + 2, "D", "G", "작용 응력", "", 3, 0, 6);
	x.Text(h + 2, "I", "J", "f =", "", 3, 0, 6);
	x.Number(h + 2, "K", "N", p->m_dStress, "dF", 3, 3, 6);
	x.Text(h + 2, "O", "P", "MPa", "", 3, 0, 6);
	x.Text(h + 2, "T", "W", "0.75*fa =");
	x.Text(h + 2, "X", "AA", x.Formula("=IF(ISNUMBER(%s),0.75*%s,%s)", {"dFa", "dFa", "dFa"}), "ReFa", 3, 3, 6);
	x.Text(h + 2, "R", "R", x.Formula("=IF(ISNUMBER(%s),IF(%s>%s,\"＞\",\"＜\"),\"\")", {"ReFa", "dF", "ReFa"}));
	x.Text(h + 2, "AB", "AF", "MPa 이므로");

	// The area line below the force line, written first.
	x.Text(h + 4, "I", "I", "(");
	x.Text(h + 4, "J", "O", "플랜지의 단면적");
	x.Text(h + 4, "P", "Q", "Af =");
	x.Number(h + 4, "R", "T", p->m_dArea, "dFlangeArea", 1, 3, 6);
	x.Text(h + 4, "U", "W", "mm²)");
	x.Text(h + 3, "D", "G", "설계 축력");
	x.Text(h + 3, "I", "I",
	       x.Formula("=IF(OR(NOT(ISNUMBER(%s)),%s>%s),\" P = f·Af = \"&%s&\" × \"&%s&\" / 1000 = \"&FIXED(%s*%s/1000,3)&\" kN\","
	                 "\" P = 0.75 fa·Af = \"&%s&\" × \"&%s&\" / 1000 = \"&FIXED(%s*%s/1000,3)&\" kN\")",
	                 {"ReFa", "dF", "ReFa", "dF", "dFlangeArea", "dF", "dFlangeArea", "ReFa", "dFlangeArea", "ReFa",
	                  "dFlangeArea"}));

	crossbeam_connection::WriteBoltsUsed(x, h + 5, p->m_strBoltMaterial, p->m_dBoltDia, strFriction, 3,
	                                     DivBy1000(p->m_dBoltStrength), "UseBoltLoad");
	// Without fa the acting stress governs.
	const CString strForce = x.Formula("=IF(OR(NOT(ISNUMBER(%s)),%s>%s),%s*%s/1000,%s*%s/1000)",
	                                   {"ReFa", "dF", "ReFa", "dF", "dFlangeArea", "ReFa", "dFlangeArea"});
	crossbeam_connection::WriteBoltsRequired(x, h + 7, "P", strForce, "UseBoltLoad", p->m_dBoltsUse,
	                                         crossbeam_connection::kFlangeBoltCount);
	x.Text(h + 10, "Q", "Q", "(", "", 3, 0, 6);
	x.Number(h + 10, "R", "R", p->m_nBoltCols, "dUseBoltCol", 0, 3, 6);
	x.Text(h + 10, "S", "V", "열 배치)", "", 3, 0, 6);
	x.Text(h + 10, "X", "Y", x.Formula("=IF(ISNUMBER(%s),IF(%s<%s, \"O.K\", \"N.G\"),\"N.G\")", {"ReqBolt3", "ReqBolt3", "dUseBoltEA"}), "", 3, 0, 6);

	crossbeam_connection::WriteFlangeConnectionPlates(x, p, bUpper, bOnePlane, h);
	m_nRow = h + 31;
}
