// The tension flange of a field splice: " (2) 인장부 플랜지" with the plan
// of the flange splice, the flange data, the design stress, the bolts
// required, the splice plates with their net section, the bolt forces and
// the flange on its net section.  Rows are counted from the heading row r0;
// from ① on every row lies one lower when the filler row is written.

#include "VelmoOutCalc/joint/SpliceFlangeRows.h"
#include "VelmoOutCalc/joint/SpliceRows.h"
#include "VelmoOutCalc/joint/XLSpliceCheck.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoData/bridge/PlateBasicIndex.h>

#include <string>

namespace splice_tension
{
using namespace splice_rows;

const FlangeNames kNames("_TS", "ALLOW_TENSION", "STEELTYPE_TENSION", "허용인장응력 : fa =");

// The web height cell of the web connection that follows: column X, 23
// rows below the Qs row (the tension flange ends 17 rows below it and the
// web height stands on the web connection's seventh row).
constexpr long kWebHeightRowsBelowQs = 23;

// r1 .. r3: fs, fs' and the design stress above the plan, with the 0.75
// the compression flange named.  nSide: the flange in tension (0 upper, 1
// lower), whose stress (fu or fl) the label names.
void WriteDesignStress(CSpliceRowWriter& w, BOOL bHybrid, long nSide)
{
	splice_rows::WriteDesignStress(w, bHybrid, kNames, "Ms_SP Mv_SP fl_SP fu_SP", "fs_TS",
	                               F("E", "F", "=%s", "0.75_SP", 0, 0, 6, "", 2), "fs'_SP2",
	                               T("B", "H", DesignStressLabel(nSide), 0, 1, 0));
}

// r15 .. r20: ② the area required and the plates arranged.
void WriteSplicePlates(CSpliceRowWriter& w, const FlangeSide& f, BOOL bHybrid)
{
	WriteAreaRequired(w, f, bHybrid, kNames);
	WritePlatesArranged(w, f, kNames);
	WritePlatesTotal(w, kNames, T("I", "I", "Σ=", 0, 0, 6), "AreaSp_TS");
}

// r38 .. r46: the quantities of the bolt forces, written before the rows
// above them that take their names.
void WriteDefinitions(CXLSpliceCheck& owner, CSpliceRowWriter& w, const FlangeSide& f)
{
	WriteShearDefinitions(w);
	// The web height is not entered yet: its address is built by hand.
	CString strWebH;
	strWebH.Format("X%d", (int)(owner.m_nRow + kWebHeightRowsBelowQs));
	struct QRow
	{
		const char* label;
		const char* yCpName;
		const char* yName;
		const std::string& qName;
	};
	const QRow qRows[] = {
	    {"Qs = ", "dYQs_CP", "dYQs_TS", kNames.qs},
	    {"Qv = ", "dYQv_CP", "dYQv_TS", kNames.qv},
	};
	for (const QRow& q : qRows)
	{
		CString strY = "=(" + strWebH + "+%s+%s)-%s";
		CString strYNames;
		strYNames.Format("FlangeT_CP FlangeT_TS %s", q.yCpName);
		const std::string yNames((LPCTSTR)strYNames), yFormat((LPCTSTR)strY);
		WriteFirstMoment(w, kNames, q.label, F("M", "N", yFormat.c_str(), yNames.c_str(), 0, 0, 6, q.yName, 1),
		                 q.yName, q.qName.c_str());
	}
	CString strRow;
	strRow.Format("=%d", (int)(f.nB + 1));
	w.Write({T("D", "D", " Is,Iv : 합성전 및 합성후의 중립축에 대한 총단면의 단면2차모멘트", 1, 1, 0),
	         T("E", "E", "Is", 0, 0, 6), T("F", "F", "'=", 0, 0, 6), F("G", "J", "=%s", "Is_SP", 0, 0, 6, "", 0),
	         T("K", "K", "mm⁴,", 0, 1, 0), T("N", "N", "Iv", 0, 0, 6), T("O", "O", "'=", 0, 0, 0),
	         F("P", "S", "=%s", "Iv_SP", 0, 0, 6, "", 0), T("T", "T", "mm⁴", 1, 1, 0),
	         T("D", "D", " p : 접합선 방향의 BOLT의 평균 핏치(mm) = 플랜지 전폭 / 횡방향 볼트수", 1, 1, 0),
	         T("M", "M", "=", 0, 0, 6), F("N", "O", "=%s", "FlangeW_TS", 0, 0, 6, "", 1), T("P", "P", "/(", 0, 0, 6),
	         F("Q", "Q", "=%s", "TotalBoltsu_TS", 0, 0, 6, "BoltRow_TS_Total", 0), T("R", "R", "/", 0, 0, 6),
	         T("S", "S", strRow, 0, 3, 6, "BoltRow_TS", 0), T("T", "T", ") =", 0, 0, 6),
	         F("U", "V", "=%s/(%s/%s)", "FlangeW_TS TotalBoltsu_TS BoltRow_TS", 0, 0, 6, "PitchAve_TS", 1),
	         T("W", "W", "mm", 1, 1, 0), T("D", "D", " n : 접합선직각의 BOLT의 갯수", 1, 1, 0)});
}

// r21 .. r25: the splice plates' net section and stress.
void WriteNetSection(CSpliceRowWriter& w, BOOL bHybrid)
{
	w.Write({T("D", "D", "이음판의 순단면적 : 인장부의 순단면적은 BOLT지름을공제", 1, 1, 0),
	         T("D", "D", "An", 0, 0, 6), T("E", "E", "=", 0, 0, 6),
	         F("F", "G", "=%s", "AreaSp_TS", 0, 0, 6, "AreaSp_TS1", 1), T("H", "H", "-", 0, 0, 6),
	         F("I", "J", "=IF(%s<27, %s+3,%s+4 )", "BoltSize BoltSize BoltSize", 0, 0, 6, "BoltSize1", 1),
	         T("K", "K", "×", 0, 0, 6), F("L", "M", "=%s", "ThickSp_TS", 0, 0, 6, "ThickSp_TS1", 1),
	         T("N", "N", "×", 0, 0, 6), F("O", "P", "=%s/%s", "TotalBoltsu_TS BoltRow_TS", 0, 0, 6, "TotalBolt", 0),
	         T("Q", "Q", "×", 0, 0, 6), N("R", "R", 2.0, 0, 0, 6, "", 0), T("S", "S", "EA", 1, 1, 0),
	         T("E", "E", "=", 0, 0, 6),
	         F("F", "H", "=ROUND(%s-%s*%s*%s*2,3)", "AreaSp_TS1 BoltSize1 ThickSp_TS1 TotalBolt", 0, 0, 6, "AN", 0),
	         T("I", "I", "mm²", 0, 1, 0), F("K", "K", "=IF(%s<%s, \"<\", \"≥\")", "AN AreaReqSp_TS", 0, 0, 6),
	         T("L", "M", "Asreq'd", 0, 1, 0), T("N", "N", "=", 0, 0, 6),
	         F("O", "P", "=%s", "AreaReqSp_TS", 0, 0, 6, "", 0), T("Q", "Q", "mm²", 0, 1, 0),
	         F("T", "T", "=IF(%s<%s, \"∴ N.G\", \"∴ O.K\")", "AN AreaReqSp_TS", 1, 1, 0)});
	WritePlateStress(w, bHybrid, kNames, "SP_STRESS_PARAM", "AN", "Sp_Stress_TS", "W", "AA");
	w.Write(Move(3));
}

// r27 .. r36: ③ the direct force and the shear flow per bolt.
void WriteBoltForces(CSpliceRowWriter& w, BOOL bHybrid)
{
	w.Write(T("C", "C", "③ BOLT의 응력검토", 1, 1, 0));
	WriteDirectForce(w, bHybrid, kNames);
	WriteShearFlow(w, kNames);
	w.Write(T("I", "I", "N/EA", 0, 1, 0));
}

// r47 .. r49 the resultant, r51 .. r55 ④ the flange on its net section.
void WriteResultantAndFlange(CSpliceRowWriter& w, BOOL bHybrid)
{
	w.Write({T("C", "C", "  · 합성응력의 검토", 1, 1, 0), T("D", "K", " ρ = √(ρp²＋ ρh²)  =  √(", 0, 1, 0),
	         F("L", "N", "=%s", "RhoP_TS", 0, 0, 6, "", 2), T("O", "O", "²", 0, 1, 0), T("P", "P", "＋", 0, 1, 0),
	         F("Q", "S", "=%s", "RhoH_TS", 0, 0, 6, "", 2), T("T", "T", "²)", 1, 1, 0),
	         T("E", "E", "=", 0, 1, 0),
	         F("F", "H", "=SQRT(%s^2+%s^2)", "RhoP_TS RhoH_TS", 0, 0, 6, "CompStress_TS", 1),
	         bHybrid ? F("I", "I", "=IF(%s>%s*%s, \"N/EA  ＞  R·ρa , ∴ N.G\",\"N/EA  ≤  R·ρa , ∴ O.K\" )",
	                     "CompStress_TS faBoltTotal_SP Hy_R", 2, 1, 0)
	                 : F("I", "I", "=IF(%s>%s, \"N/EA  ＞  ρa , ∴ N.G\",\"N/EA  ≤  ρa , ∴ O.K\" )",
	                     "CompStress_TS faBoltTotal_SP", 2, 1, 0)});
	w.Write({T("C", "C", "④ 모재의 응력검토", 1, 1, 0), T("D", "D", "플랜지의 총단면적 : As =", 0, 1, 0),
	         F("J", "K", "=%s", "FlangeT_TS", 0, 0, 6, "StressCheck_Param1", 1), T("L", "L", "×", 0, 0, 6),
	         F("M", "N", "=%s", "FlangeW_TS", 0, 0, 6, "StressCheck_Param2", 1), T("O", "O", "=", 0, 0, 6),
	         F("Q", "S", "=%s*%s", "StressCheck_Param1 StressCheck_Param2", 0, 0, 6, "FLANGE_TOT_AS", 1),
	         T("T", "T", "mm²", 1, 1, 0),
	         T("D", "D", "볼트 구멍을 공제한 플랜지의 순단면적 : Asn =", 0, 1, 0),
	         F("O", "O",
	           "=%s&\" ×( \"&%s&\" - \"&IF(%s<27,%s+3,%s+4)&\" × (\"&%s&\" / \"&%s&\")) =\"",
	           "StressCheck_Param1 StressCheck_Param2 BoltSize BoltSize BoltSize BoltRow_TS_Total BoltRow_TS", 0, 1, 0),
	         F("W", "Y", "=ROUND(%s*(%s-IF(%s<27,%s+3,%s+4)*%s/%s),3)",
	           "StressCheck_Param1 StressCheck_Param2 BoltSize BoltSize BoltSize BoltRow_TS_Total BoltRow_TS", 0, 0, 6,
	           "FLANGE_AS", 1),
	         T("Z", "Z", "mm²", 1, 1, 0)});
	const std::initializer_list<Cell> hybridVerdict = {
	    FB("U", "Y", "=IF(%s>ROUND(%s*%s,3),\">  R·fsa  ∴ N.G\",\"≤  R·fsa   ∴ O.K\")", "Sp_Stress_Ts ALLOW_TENSION Hy_R",
	       0, 6, "", 0)};
	const std::initializer_list<Cell> plainVerdict = {
	    FB("U", "U", "=IF(%s>%s, \">\", \"≤\")", "Sp_Stress_Ts ALLOW_TENSION", 0, 6, "", 0),
	    FB("V", "Y", "=\"fsa, \"&IF(%s>ROUND(%s,3), \"∴ N.G\", \"∴ O.K\")", "Sp_Stress_Ts ALLOW_TENSION", 0, 6, "", 0)};
	w.Fraction({TB("D", "H", "모재의응력 : fl =", 0, 0, "", 0), TI("I", "N", "", 0, 1, 6),
	            F("I", "K", "=%s", "FLANGE_TOT_AS", 0, 0, 6, "StressCheck_Param3", 1), T("L", "L", "×", 0, 0, 6),
	            F("M", "N", "=%s", "DesignFs_TS", 0, 0, 6, "StressCheck_Param4", 1), TB("O", "O", "=", 0, 6, "", 0)},
	           {F("I", "N", "=%s", "FLANGE_AS", 0, 0, 6, "StressCheck_Param5", 2)},
	           {FB("P", "R", "=ROUND(%s*%s/%s,3)", "StressCheck_Param3 StressCheck_Param4 StressCheck_Param5", 0, 6,
	               "Sp_Stress_Ts", 3),
	            TB("S", "T", "MPa", 0, 6, "", 0)});
	w.Write(bHybrid ? hybridVerdict : plainVerdict);
	w.Write(Move(3));
}
} // namespace splice_tension

void CXLSpliceCheck::WriteTensionFlangeSplice(CPlateBasicIndex* pBx)
{
	using namespace splice_rows;
	if (pBx == nullptr || m_pStd == nullptr)
		return;
	// The flange in tension: the lower one under a positive moment at the
	// splice, the one whose stress the design stress takes.
	const long k = IsSpliceMomentPositive() ? 1 : 0;
	const BOOL bHybrid = pBx->IsHybrid();
	CSpliceRowWriter w(*this);

	w.Write({T("B", "F", " (2) 인장부 플랜지", 0, 1, 0),
	         T("H", "M", k == 1 ? "(하부 플랜지의 이음)" : "(상부 플랜지의 이음)", 5, 1, 0)});
	InsertFlangePlan(*this, pBx, k);
	SetLines(1);
	const FlangeSide f = ReadFlangeSide(*this, pBx, k, 1);
	WriteFlangeData(w, f, splice_tension::kNames);
	SetLines(f.bFiller ? -10 : -9);
	splice_tension::WriteDesignStress(w, bHybrid, k);
	if (f.bFiller)
		SetLines(1);
	WriteBoltsRequired(w, f, bHybrid, splice_tension::kNames, 0);
	splice_tension::WriteSplicePlates(w, f, bHybrid);
	SetLines(17);
	splice_tension::WriteDefinitions(*this, w, f);
	SetLines(-26);
	splice_tension::WriteNetSection(w, bHybrid);
	splice_tension::WriteBoltForces(w, bHybrid);
	SetLines(11);
	splice_tension::WriteResultantAndFlange(w, bHybrid);
}
