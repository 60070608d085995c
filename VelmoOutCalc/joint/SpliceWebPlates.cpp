// The web splice plates of a field splice: the part of the moments the web
// carries, the second moment of area of the four moment plates and two
// shear plates about each neutral axis, and the plates' bending stresses at
// the upper and lower edge against the flanges' allowable stresses; then
// the plates' net section against the web's.

#include "VelmoOutCalc/joint/SpliceRows.h"
#include "VelmoOutCalc/joint/XLSpliceCheck.h"

#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateSplice.h>
#include <VelmoData/girder/SpliceWebArea.h>
#include <VelmoData/girder/SpliceWebPlateSet.h>

namespace splice_web_plates
{
// The height of the web's centre above the girder's lower face, hw/2 + tl:
// the lower flange is the tension flange when Ms + Mv is positive, else
// the compression flange.  The web and the plates lie about this centre,
// and their distance from a neutral axis that stands Ysl above the lower
// face is measured from it (parallel axes).
const char* const kWebCentre = "=%s/2+IF((%s+%s)>0,%s,%s)";
const char* const kWebCentreNames = "WEB_H Ms_SP Mv_SP FlangeT_TS FlangeT_CP";

// The plates' stresses stand at their own edges, e from the web's centre
// (the moment plates' outer edge mG inside the flange, or the shear plate's
// sW/2 where it is alone), not at the flanges' faces, which they do not
// reach: a neutral axis Yl above the lower face lies Yl - centre above the
// web's centre, the upper edge e - (Yl - centre) above it, the lower edge
// e + (Yl - centre) below.
const char* const kPlateExtent = "=MAX(IF(%s>0,ABS(%s)+%s/2,0),IF(%s>0,%s/2,0))";
const char* const kPlateExtentNames = "WEBSP_M_A WEBSP_M_Y WEBSP_MW WEBSP_S_A WEBSP_SW";
const char* const kEdgeUpper = "=%s-(%s-(%s/2+IF((%s+%s)>0,%s,%s)))";
const char* const kEdgeLower = "=%s+(%s-(%s/2+IF((%s+%s)>0,%s,%s)))";
CString EdgeNames(const char* szYl) { return CString("WEBSP_E ") + szYl + " " + kWebCentreNames; }

CString Key(const char* szPrefix, long k)
{
	CString s;
	s.Format("%s%ld", szPrefix, k);
	return s;
}
}  // namespace splice_web_plates

void CXLSpliceCheck::WriteWebSplicePlateStress(CPlateBasicIndex* pBx)
{
	using namespace splice_rows;
	using splice_web_plates::Key;
	using splice_web_plates::kWebCentre;
	using splice_web_plates::kWebCentreNames;
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	CPlateSplice* pSp = pBx ? pBx->GetSplice() : nullptr;
	if (!pGir || !pSp)
		return;
	CSpliceRowWriter w(*this);
	const BOOL bHybrid = pBx->IsHybrid();
	const double H = pGir->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0, 1), 1, 0);

	// Distances from the two neutral axes to the plates' edges.
	w.Write({T("C", "C", " ② 이음판의 응력계산", 1, 1, 0), T("C", "C", "  · 복부판의 단면2차모멘트", 0, 1, 0),
	         F("M", "N", "=IF((%s+%s)>0,%s,%s)", "Ms_SP Mv_SP dYQs_CP dYQs_TS", 0, 2, 6, "YSU", 1),
	         F("O", "P", "=(%s+%s+%s)-%s", "WEB_H FlangeT_CP FlangeT_TS YSU", 0, 2, 6, "YSL", 1),
	         F("Q", "R", "=IF((%s+%s)>0,%s,%s)", "Ms_SP Mv_SP dYQv_CP dYQv_TS", 0, 2, 6, "YVU", 1),
	         F("S", "T", "=(%s+%s+%s)-%s", "WEB_H FlangeT_CP FlangeT_TS YVU", 1, 2, 6, "YVL", 1)});

	// Isw' and Ivw': the web about each neutral axis.
	for (int bComposite = 0; bComposite < 2; ++bComposite)
	{
		const char* szKey = bComposite ? "IVW" : "ISW";
		const CString strPrefix = CString(szKey) + "_PARA";
		auto par = [&](long k) { return Key(strPrefix, k); };
		w.Write({TB("D", "E", bComposite ? "Ivw'=" : "Isw'=", 0, 6, "", 0),
		         FI("F", "H", "=%s", "WEB_T", 0, 0, 6, par(1), 1), TI("I", "I", "×", 0, 0, 6, "", 1),
		         FI("J", "L", "=%s", "WEB_H", 0, 0, 2, par(2), 1), TI("M", "M", "³", 0, 0, 6, "", 1),
		         TB("N", "N", "+", 0, 6, "", 1), FB("O", "P", "=%s", "WEB_T", 0, 6, par(3), 1),
		         TB("Q", "Q", "×", 0, 6, "", 1), FB("R", "S", "=%s", "WEB_H", 0, 6, par(4), 1),
		         TB("T", "T", "×(", 0, 6, "", 1),
		         FB("U", "V", bComposite ? "=%s" : kWebCentre, bComposite ? "YVL" : kWebCentreNames, 0, 6, par(5), 1),
		         TB("W", "W", "-", 0, 6, "", 1),
		         FB("X", "Y", bComposite ? kWebCentre : "=%s", bComposite ? kWebCentreNames : "YSL", 0, 6, par(6), 1),
		         TB("Z", "Z", ")²", 0, 6, "", 1), Move(1), N("F", "M", 12.0, 1, 0, 6, par(7), 0),
		         T("E", "E", "=", 0, 0, 6, "", 3),
		         F("F", "I", "=%s*%s^3/%s+%s*%s*(%s-%s)^2",
		           par(1) + " " + par(2) + " " + par(7) + " " + par(3) + " " + par(4) + " " + par(5) + " " + par(6), 0,
		           0, 6, szKey, 1),
		         T("J", "J", "mm⁴", 2, 1, 0, "", 3)});
	}

	// The moments the web carries: the legend below, the fractions above.
	w.Write({T("C", "C", "  · 복부에 작용하는 모멘트", 1, 1, 0), Move(5),
	         T("D", "Q", "Msw : 복부에 작용하는 합성전 하중에 의한 모멘트, Ms =", 0, 1, 0),
	         F("R", "U", "=%s", "Ms_SP", 0, 0, 6, "", 3), T("V", "V", "kN·m", 1, 1, 0),
	         T("D", "Q", "Mvw : 복부에 작용하는 합성후 하중에 의한 모멘트, Mv =", 0, 1, 0),
	         F("R", "U", "=%s", "Mv_SP", 0, 0, 6, "", 3), T("V", "V", "kN·m", 1, 1, 0),
	         T("D", "Q", "Is  : 강재보단면의 단면2차모멘트               , Is =", 0, 1, 0),
	         F("R", "U", "=%s", "Is_SP", 0, 0, 6, "", 0), T("V", "V", "mm⁴", 1, 1, 0),
	         T("D", "Q", "Iv  : 합성  단면의 단면2차모멘트               , Iv =", 0, 1, 0),
	         F("R", "U", "=%s", "Iv_SP", 0, 0, 6, "", 0), T("V", "V", "mm⁴", 1, 1, 0), Move(-9)});
	for (int bComposite = 0; bComposite < 2; ++bComposite)
	{
		const char* szKey = bComposite ? "MVW" : "MSW";
		const CString p1 = CString(szKey) + "_PARA1", p2 = CString(szKey) + "_PARA2", p3 = CString(szKey) + "_PARA3";
		w.Write({TB("D", "F", bComposite ? "Mvw = Mv·" : "Msw = Ms·", 0, 6, "", 1),
		         TI("G", "G", bComposite ? "Ivw'" : "Isw'", 0, 0, 6, "", 1), Move(1),
		         T("G", "G", bComposite ? "Iv" : "Is", 0, 0, 6, "", 1), Move(-1), TB("H", "H", "=", 0, 6, "", 1),
		         FB("I", "J", "=%s", bComposite ? "Mv_SP" : "Ms_SP", 0, 6, p1, 1), TB("K", "K", "×", 0, 6, "", 1),
		         FI("L", "O", "=%s", bComposite ? "IVW" : "ISW", 0, 0, 6, p2, 0), Move(1),
		         F("L", "O", "=%s", bComposite ? "Iv_SP" : "Is_SP", 0, 0, 6, p3, 0), Move(-1),
		         TB("P", "P", "=", 0, 6, "", 1), FB("Q", "R", "=%s*%s/%s", p1 + " " + p2 + " " + p3, 0, 6, szKey, 1),
		         TB("S", "T", "kN·m", 0, 6, "", 1), Move(2)});
	}
	SetLines(6);

	// The splice plates carry the force the web bolts are designed for
	// (도로교설계기준 3.5.1.1: the larger of the acting force and 75 % of the
	// member's strength).  The bolt rows take the web at f1 (the design
	// stress) on its edges, the moment f1·t·h²/6; where that exceeds the
	// web's acting moments, these are raised in proportion, so the plates
	// keep their distribution about the two neutral axes (and their signs:
	// a hogging splice's moments are negative, their sizes are compared).
	w.Write({T("C", "C", "  · 이음판의 설계모멘트 ( 최소설계력 75%,  ☞ 도.설 3.5.1.1 )", 1, 1, 0),
	         T("D", "H", "Mw = MAX( Msw + Mvw ,", 0, 0, 6), F("I", "J", "=ABS(%s)+ABS(%s)", "MSW MVW", 0, 0, 6, "MW_ACT", 1),
	         T("K", "K", ",", 0, 0, 6), F("L", "M", "=%s", "f1", 0, 0, 6, "MW_F", 1), T("N", "N", "×", 0, 0, 6),
	         F("O", "P", "=%s", "WEB_T", 0, 0, 6, "MW_T", 1), T("Q", "Q", "×", 0, 0, 6),
	         F("R", "S", "=%s", "WEB_H", 0, 0, 6, "MW_H", 1), T("T", "U", "²/6 ) =", 0, 0, 6),
	         F("V", "W", "=MAX(%s,%s*%s*%s^2/6/1000000)", "MW_ACT MW_F MW_T MW_H", 0, 0, 6, "MW_DESIGN", 1),
	         T("X", "Y", "kN·m", 1, 0, 6), Move(1)});

	// The splice plates' table: frame, heads and the two plate rows.
	w.Write(T("C", "C", "  · 이음판의 단면2차모멘트", 1, 1, 0));
	static const char* const kFrame[][2] = {{"D", "H"}, {"I", "K"}, {"L", "N"}, {"O", "Q"}, {"R", "U"}, {"V", "Y"}};
	for (int r = 0; r < 4; ++r)
	{
		for (const auto& c : kFrame)
			m_pCalcXL->SetXLTextSpan(m_pXL, "", &m_nRow, c[0], c[1], 1, 1, 9, 0, 6, "", 3, 1, 2);
		SetLines(1);
	}
	SetLines(-4);
	// The parts beside the flanges are the moment plates, or the combined
	// plate's ends of its own thickness; a shear plate alone has none.
	const double mT = CSpliceWebPlateSet(*pSp).MomentPartThick();
	const double mW = pSp->GetmW(), mG = pSp->GetmG(), sW = pSp->GetsW(), sT = pSp->GetsT();
	const bool bPlates = mW * mT > 0.0 || sW * sT > 0.0;
	w.Write({T("I", "K", "A", 0, 0, 6, "", 0), T("L", "N", "Y", 0, 0, 6, "", 0), T("O", "Q", "AY", 0, 0, 6, "", 0),
	         T("R", "U", "AY²", 0, 0, 6, "", 0), T("V", "Y", "Io", 1, 0, 6, "", 0),
	         T("D", "D", "4PL", 0, 0, 6, "", 0), N("E", "F", mW, 0, 3, 6, "WEBSP_MW", 0),
	         T("G", "G", "×", 0, 0, 6, "", 0), N("H", "H", mT, 1, 3, 6, "WEBSP_MT", 0),
	         T("D", "D", "2PL", 0, 0, 6, "", 0), N("E", "F", sW, 0, 3, 6, "WEBSP_SW", 0),
	         T("G", "G", "×", 0, 0, 6, "", 0), N("H", "H", sT, 1, 3, 6, "WEBSP_ST", 0),
	         T("D", "H", "Σ", 1, 0, 6, "", 0), Move(-3)});
	// The four moment plates at their lever arm, the two shear plates on
	// the girder's mid-height.
	w.Write({F("I", "K", "=%s*%s*4", "WEBSP_MW WEBSP_MT", 0, 0, 6, "WEBSP_M_A", 2),
	         N("L", "N", H / 2.0 - (mW / 2.0 + mG), 0, 3, 6, "WEBSP_M_Y", 2),
	         F("O", "Q", "=%s*%s", "WEBSP_M_A WEBSP_M_Y", 0, 0, 6, "", 2),
	         F("R", "U", "=%s*%s^2", "WEBSP_M_A WEBSP_M_Y", 0, 0, 6, "WEBSP_M_AY^2", 0),
	         F("V", "Y", "=%s^3*%s/12*4", "WEBSP_MW WEBSP_MT", 1, 0, 6, "WEBSP_M_IO", 2),
	         F("I", "K", "=%s*%s*2", "WEBSP_SW WEBSP_ST", 0, 0, 6, "WEBSP_S_A", 2), T("L", "N", "-", 0, 0, 6, "", 2),
	         T("O", "Q", "-", 0, 0, 6, "", 2), T("R", "U", "-", 0, 0, 6, "", 2),
	         F("V", "Y", "=%s^3*%s/12*2", "WEBSP_SW WEBSP_ST", 1, 0, 6, "WEBSP_S_IO", 2),
	         F("I", "K", "=%s+%s", "WEBSP_M_A WEBSP_S_A", 0, 0, 6, "WEBSP_A", 2), T("L", "N", "", 0, 0, 6, "", 2),
	         T("O", "Q", "", 0, 0, 6, "", 2), F("R", "U", "=%s", "WEBSP_M_AY^2", 0, 0, 6, "WEBSP_AY^2", 0),
	         F("V", "Y", "=%s+%s", "WEBSP_M_IO WEBSP_S_IO", 1, 0, 6, "WEBSP_IO", 2)});
	w.Write({T("D", "H", " I = Io ＋ AY²=", 0, 0, 6, "", 1), F("I", "L", "=%s", "WEBSP_IO", 0, 0, 6, "", 1),
	         T("M", "M", "＋", 0, 0, 6, "", 1), F("N", "Q", "=%s", "WEBSP_AY^2", 0, 0, 6, "", 0),
	         T("R", "R", "=", 0, 0, 6, "", 1), F("S", "V", "=%s+%s", "WEBSP_IO WEBSP_AY^2", 0, 0, 6, "WEBSP_I", 1),
	         T("W", "W", "mm⁴", 1, 0, 6, "", 1)});
	for (int bComposite = 0; bComposite < 2; ++bComposite)
	{
		const CString strKey = bComposite ? "IVW_SP" : "ISW_SP";
		auto par = [&](long k) { return strKey + Key("_PARA", k); };
		w.Write({T("D", "E", bComposite ? "Ivw" : "Isw", 0, 0, 6, "", 1), T("F", "F", "=", 0, 0, 6, "", 1),
		         F("G", "J", "=%s", "WEBSP_I", 0, 0, 6, par(1), 1), T("K", "K", "＋", 0, 0, 6, "", 1),
		         F("L", "M", "=%s", "WEBSP_A", 0, 0, 6, par(2), 1), T("N", "N", "×(", 0, 0, 6, "", 1),
		         F("O", "P", bComposite ? "=%s" : kWebCentre, bComposite ? "YVL" : kWebCentreNames, 0, 0, 6, par(3), 1),
		         T("Q", "Q", "-", 0, 0, 6, "", 1),
		         F("R", "S", bComposite ? kWebCentre : "=%s", bComposite ? kWebCentreNames : "YSL", 0, 0, 6, par(4), 1),
		         T("T", "U", ")²=", 0, 0, 6, "", 1),
		         F("V", "Y", "=%s+%s*(%s-%s)^2", par(1) + " " + par(2) + " " + par(3) + " " + par(4), 0, 0, 6, strKey,
		           1),
		         T("Z", "Z", "mm⁴", 1, 0, 6, "", 1)});
	}
	w.Write({T("D", "D", "Isw : 강재보단면의 중립축에 대한 이음판의 총단면2차모멘트", 1, 1, 0),
	         T("D", "D", "Ivw : 합성  단면의 중립축에 대한 이음판의 총단면2차모멘트", 1, 1, 0), Move(1)});

	// The plates' stresses at the upper and lower edge.
	using splice_web_plates::EdgeNames;
	using splice_web_plates::kEdgeLower;
	using splice_web_plates::kEdgeUpper;
	const CString strEdgeS = EdgeNames("YSL"), strEdgeV = EdgeNames("YVL");
	w.Write({T("C", "C", "  · 이음판의 응력", 1, 1, 0),
	         T("C", "C", "Ysu,Ysl : 강재보단면의 중립축에서 이음판 상,하연까지의 거리", 1, 1, 0),
	         T("R", "W", "( 이음판 연단 : 복부 중심에서", 0, 0, 6, "", 1),
	         F("X", "Y", splice_web_plates::kPlateExtent, splice_web_plates::kPlateExtentNames, 0, 0, 6, "WEBSP_E", 1),
	         T("Z", "AA", "mm )", 0, 0, 6, "", 1),
	         T("E", "F", "Ysu =", 0, 0, 6, "", 1), F("G", "H", kEdgeUpper, strEdgeS, 0, 0, 6, "YSU_P", 1),
	         T("I", "I", "mm", 0, 0, 6, "", 1), T("L", "M", "Ysl =", 0, 0, 6, "", 1),
	         F("N", "O", kEdgeLower, strEdgeS, 0, 0, 6, "YSL_P", 1), T("P", "P", "mm", 1, 0, 6, "", 1),
	         T("C", "C", "Yvu,Yvl : 합성  단면의 중립축에서 이음판 상,하연까지의 거리", 1, 1, 0),
	         T("E", "F", "Yvu =", 0, 0, 6, "", 1), F("G", "H", kEdgeUpper, strEdgeV, 0, 0, 6, "YVU_P", 1),
	         T("I", "I", "mm", 0, 0, 6, "", 1), T("L", "M", "Yvl =", 0, 0, 6, "", 1),
	         F("N", "O", kEdgeLower, strEdgeV, 0, 0, 6, "YVL_P", 1), T("P", "P", "mm", 1, 0, 6, "", 1),
	         T("C", "C", "fu : 이음판의 상연응력          fl : 이음판의 하연응력", 1, 1, 0)});
	for (int bLower = 0; bLower < 2; ++bLower)
	{
		const CString strKey = bLower ? "SP_FL" : "SP_FU";
		auto par = [&](long k) { return strKey + Key("_PARA", k); };
		w.Write({TB("C", "D", bLower ? "fl =" : "fu =", 0, 6, "", 0), TI("E", "F", "Msw", 0, 0, 6, "", 1), Move(1),
		         T("E", "F", "Isw", 0, 0, 6, "", 1), Move(-1), TB("G", "H", bLower ? "·Ysl +" : "·Ysu +", 0, 6, "", 0),
		         TI("I", "J", "Mvw", 0, 0, 6, "", 1), Move(1), T("I", "J", "Ivw", 0, 0, 6, "", 1), Move(-1),
		         TB("K", "L", bLower ? "·Yvl" : "·Yvu", 0, 6, "", 0), Move(2)});
		w.Write({TB("D", "D", "=", 0, 6, "", 0),
		         FI("E", "G", "=IF(%s>0,%s*%s/%s,%s)", "MW_ACT MSW MW_DESIGN MW_ACT MW_DESIGN", 0, 0, 6, par(1), 3),
		         TI("H", "H", "×", 0, 0, 6, "", 0)});
		m_pCalcXL->SetXLNumberLine(m_pXL, 1000000.0, &m_nRow, "I", "K", 0, 0, 9, 0, 6, par(2), 0);
		w.Write({Move(1), F("E", "K", "=%s", "ISW_SP", 0, 0, 6, par(3), 1), Move(-1), TB("L", "L", "×", 0, 6, "", 3),
		         FB("M", "O", "=%s", bLower ? "YSL_P" : "YSU_P", 0, 6, par(4), 3), TB("P", "P", "+", 0, 6, "", 3),
		         FI("Q", "S", "=IF(%s>0,%s*%s/%s,0)", "MW_ACT MVW MW_DESIGN MW_ACT", 0, 0, 6, par(5), 3),
		         TI("T", "T", "×", 0, 0, 6, "", 0)});
		m_pCalcXL->SetXLNumberLine(m_pXL, 1000000.0, &m_nRow, "U", "W", 0, 0, 9, 0, 6, par(6), 0);
		// fu is the upper edge's stress with compression positive, fl the
		// lower edge's with tension positive: under a negative Ms + Mv both
		// turn negative.  Each edge is checked by its size against its own
		// flange's allowable, the compression flange's for the edge in
		// compression and the tension flange's for the edge in tension.
		const char* szVerdict =
		    bHybrid ? "=IF(ABS(%s)>IF((%s+%s)>0,%s,%s)*%s, \"MPa ＞  R·fsa , ∴ N.G\",\"MPa ＜  R·fsa , ∴ O.K\")"
		            : "=IF(ABS(%s)>IF((%s+%s)>0,%s,%s), \"MPa ＞  fsa , ∴ N.G\",\"MPa ＜  fsa , ∴ O.K\")";
		const CString strVerdictNames = strKey + " Ms_SP Mv_SP" +
		                                (bLower ? " ALLOW_TENSION ALLOW_COMP" : " ALLOW_COMP ALLOW_TENSION") +
		                                (bHybrid ? " Hy_R" : "");
		w.Write({Move(1), F("Q", "W", "=%s", "IVW_SP", 0, 0, 6, par(7), 1), Move(-1), TB("X", "X", "×", 0, 6, "", 3),
		         FB("Y", "AA", "=%s", bLower ? "YVL_P" : "YVU_P", 0, 6, par(8), 3), Move(2)});
		if (!bPlates)
		{
			// Without plate sizes the plates have no second moment to divide
			// by: the row says what is missing and fails.
			w.Write({T("D", "D", "=", 0, 0, 6, "", 3), T("E", "K", "이음판 치수 없음", 0, 3, 6, "", 3),
			         T("P", "X", "∴ N.G", bLower ? 0 : 1, 1, 0, "", 3)});
			continue;
		}
		w.Write({T("D", "D", "=", 0, 0, 6, "", 3),
		         F("E", "G", "=%s*%s/%s*%s", par(1) + " " + par(2) + " " + par(3) + " " + par(4), 0, 0, 6, par(9), 3),
		         T("H", "H", "+", 0, 0, 6, "", 3),
		         F("I", "K", "=%s*%s/%s*%s", par(5) + " " + par(6) + " " + par(7) + " " + par(8), 0, 0, 6, par(10), 3),
		         T("L", "L", "=", 0, 0, 6, "", 3),
		         F("M", "O", "=%s+%s", par(9) + " " + par(10), 0, 0, 6, strKey, 3),
		         F("P", "X", szVerdict, strVerdictNames, bLower ? 0 : 1, 1, 0, "", 3)});
	}
	SetLines(1);
}

void CXLSpliceCheck::WriteWebSplicePlateArea(CPlateBasicIndex* pBx)
{
	using namespace splice_rows;
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	CPlateSplice* pSp = pBx ? pBx->GetSplice() : nullptr;
	if (!pGir || !pSp)
		return;
	CSpliceRowWriter w(*this);
	const splice_web_area::Areas a = splice_web_area::WebSpliceAreas(*pGir, pBx->GetStation(), *pSp);
	w.Write({T("C", "C", " ③ 이음판의 순단면적 검토", 1, 1, 0),
	         T("D", "D", "양면 이음판의 순단면적은 복부판의 순단면적 이상 ( 볼트구멍 공제,  ☞ 도.설 3.5.1.1 )", 1, 1, 0)});
	if (!a.HasHole())
	{
		// Without the bolt's diameter there is no hole to deduct and no
		// net section to judge: the row says so and fails.
		w.Write({T("D", "E", "Awn =", 0, 0, 6), T("F", "S", "볼트 치수 없음", 0, 3, 6, "", 3),
		         T("T", "T", "∴ N.G", 1, 1, 0, "", 3)});
		return;
	}
	// The web: tw × (H − n·d') through the holes of one line across it.
	w.Write({T("D", "E", "Awn =", 0, 0, 6), N("F", "G", a.dWebThick, 0, 3, 6, "WEBNET_TW", 1),
	         T("H", "H", "×(", 0, 0, 6), N("I", "J", a.dWebHeight, 0, 3, 6, "WEBNET_H", 1), T("K", "K", "-", 0, 0, 6),
	         N("L", "L", (double)a.nWebHoles, 0, 3, 6, "WEBNET_N", 0), T("M", "M", "×", 0, 0, 6),
	         N("N", "O", a.dHole, 0, 3, 6, "WEBNET_D", 0), T("P", "P", ")", 0, 0, 6), T("Q", "Q", "=", 0, 0, 6),
	         F("R", "T", "=%s*MAX(%s-%s*%s,0)", "WEBNET_TW WEBNET_H WEBNET_N WEBNET_D", 0, 0, 6, "WEBNET_AWN", 1),
	         T("U", "U", "mm²", 1, 0, 6)});
	// The plates: two shear plates and, with moment plates, four more.
	w.Write({T("D", "E", "Asn =", 0, 0, 6), N("F", "F", (double)splice_web_area::kShearPlates, 0, 0, 6, "", 0),
	         T("G", "G", "×", 0, 0, 6), N("H", "H", a.dShearT, 0, 3, 6, "WEBNET_ST", 0), T("I", "I", "×(", 0, 0, 6),
	         N("J", "K", a.dShearW, 0, 3, 6, "WEBNET_SW", 0), T("L", "L", "-", 0, 0, 6),
	         N("M", "M", (double)a.nShearHoles, 0, 3, 6, "WEBNET_NS", 0), T("N", "N", "×", 0, 0, 6),
	         F("O", "P", "=%s", "WEBNET_D", 0, 0, 6, "", 0), T("Q", "Q", ")", 1, 0, 6),
	         T("E", "E", "+", 0, 0, 6), N("F", "F", (double)a.nMomentPlates, 0, 0, 6, "WEBNET_NPM", 0),
	         T("G", "G", "×", 0, 0, 6), N("H", "H", a.dMomentT, 0, 3, 6, "WEBNET_MT", 0), T("I", "I", "×(", 0, 0, 6),
	         N("J", "K", a.dMomentW, 0, 3, 6, "WEBNET_MW", 0), T("L", "L", "-", 0, 0, 6),
	         N("M", "M", (double)a.nMomentHoles, 0, 3, 6, "WEBNET_NM", 0), T("N", "N", "×", 0, 0, 6),
	         F("O", "P", "=%s", "WEBNET_D", 0, 0, 6, "", 0), T("Q", "Q", ")", 1, 0, 6)});
	w.Write({T("E", "E", "=", 0, 0, 6),
	         F("F", "H", "=2*%s*MAX(%s-%s*%s,0)+%s*%s*MAX(%s-%s*%s,0)",
	           "WEBNET_ST WEBNET_SW WEBNET_NS WEBNET_D WEBNET_NPM WEBNET_MT WEBNET_MW WEBNET_NM WEBNET_D", 0, 0, 6,
	           "WEBNET_ASN", 1),
	         T("I", "I", "mm²", 0, 0, 6), F("K", "K", "=IF(%s<%s,\"＜\",\"≥\")", "WEBNET_ASN WEBNET_AWN", 0, 0, 6),
	         T("L", "M", "Awn =", 0, 0, 6), F("N", "P", "=%s", "WEBNET_AWN", 0, 0, 6, "", 1), T("Q", "Q", "mm²", 0, 0, 6),
	         F("T", "T", "=IF(%s<%s,\"∴ N.G\",\"∴ O.K\")", "WEBNET_ASN WEBNET_AWN", 1, 1, 0, "", 3)});
	SetLines(1);
}
