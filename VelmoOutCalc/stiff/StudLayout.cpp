// Sub-chapter (4) of the stud chapter: per joint the shear flows Sv, Ss and
// St combined, the spacing one stud row allows and the pitch in use judged
// against it, then the largest and smallest pitch, the transverse spacing
// and the edge distance checked against their limits.
#include "VelmoOutCalc/stiff/XLDesignStud.h"
#include "VelmoOutCalc/stiff/StudCells.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/design/PlateDesigCalc.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateSangSeDo.h>
#include <common/text/Rounding.h>

#include <algorithm>

namespace stud_cells
{
// The clear edge distance's e1: half of what the flange leaves beside the
// row of studs (the spacings in use summed).
double StudEdgeDistance(double dFlangeWidth, const CPlateSangSeDo* pSang)
{
	double dSum = 0.0;
	if (pSang)
		for (long i = 0; i + 1 < pSang->m_nStudCount && i < 20; ++i)
			dSum += pSang->m_dStudSpace[i];
	return (dFlangeWidth - dSum) * 0.5;
}
}  // namespace stud_cells

void CXLDesignStud::WriteStudLayout(long nG, long nFirstJoint, long nLastJoint)
{
	using stud_cells::Num;
	[[maybe_unused]] const auto [pDM, pBridge, pCalc, pFem, pStress, pFEM, pData] = GetStudTools(2);
	const double t = pBridge ? pBridge->m_dSlab[1] - pBridge->m_dSlab[3] : 0.0;

	StudText("(4) 하중조합 및 STUD의 배치", "B", "B", 1, 1, 0);
	StudBox("절점", "C", "D", 2, 0, 6, "", 3, 1, 2);
	StudBox("", "AD", "AG", 2, 1, 0, "", 3, 1, 2);
	StudHeadBoxes({{"AH", "AK", ""}, {"AL", "AO", "비    고"}}, 2);
	StudHeadBoxes({{"E", "AC", "하  중  조  합   ( N/mm )"}}, 1);
	StudHeadRow({{"AD", "AG", "소요간격"}, {"AH", "AK", "배치간격"}}, 0);
	SetLines(1);
	StudHeadBoxes({{"E", "I", "Sv"}, {"J", "N", "Ss"}, {"O", "S", "St"}, {"T", "X", "Sv+St"}, {"Y", "AC", "Ss+St"}}, 1);
	StudHeadRow({{"AD", "AG", "do=Qa'/S "}, {"AH", "AK", "(mm)"}}, 1);

	for (long j = nFirstJoint; j <= nLastJoint; ++j)
	{
		const double dSta = stud_cells::JointStation(pCalc, pFEM, j);
		const CString sSv = Num("L_SV_%d", j), sSs = Num("L_SS_%d", j), sSt = Num("L_ST_%d", j),
		              sSvSt = Num("L_SVST_%d", j), sSsSt = Num("L_SSST_%d", j), sPitch = Num("L_USE_PITCH_%d", j),
		              sReq = Num("L_REQ_PITCH_%d", j);
		CString strSs, strSt;
		if (j == nFirstJoint)
		{
			strSs = StudFormula("=%s", {"SS"});
			strSt = StudFormula("=%s", {"T_ST"});
		}
		else if (j == nLastJoint)
		{
			// The girder end has a shrinkage and temperature shear of its own:
			// its slab force and distribution width come from the end section
			// and the girder spacing there (도로교설계기준 3.9.5.3), as the
			// check list takes them, not from the girder start.
			CPlateDesigCalc::CValueMap map;
			if (pDM && pCalc)
				CPlateDesigCalc(pDM, pCalc).GetMapStud(j, map);
			double dSs = 0.0, dSt = 0.0;
			map.Lookup("Ss", dSs);
			map.Lookup("St", dSt);
			strSs = stud_cells::Fixed3(dSs);
			strSt = stud_cells::Fixed3(dSt);
		}
		else
		{
			strSs = stud_cells::Fixed3(0.0);
			strSt = stud_cells::Fixed3(0.0);
		}
		const int bEnd = (j == nLastJoint && nLastJoint > nFirstJoint) ? 1 : 0;
		const double dPitch = pFem ? Round(pFem->GetUseBasePitchByStation(nG, dSta, bEnd), 0) : 0.0;
		CString strName;
		if (pFem && !pFem->GetJijumNameOfJoint(j, strName))
			strName.Empty();

		StudBox(Num("%d", j + 1), "C", "D", 1, 3, 6, "", 0);
		StudBox(StudFormula("=%s", {Num("SV_%d", j)}), "E", "I", 1, 0, 6, sSv, 3);
		StudBox(strSs, "J", "N", 1, 0, 6, sSs, 3);
		StudBox(strSt, "O", "S", 1, 0, 6, sSt, 3);
		StudBox(StudFormula("=%s+%s", {sSv, sSt}), "T", "X", 1, 0, 6, sSvSt, 3);
		StudBox(StudFormula("=%s+%s", {sSs, sSt}), "Y", "AC", 1, 0, 6, sSsSt, 3);
		// Without a shear flow (no section forces at the joint) there is no
		// spacing to compare with: the cell says so and the row fails.
		StudBox(StudFormula("=IF(MAX(%s,%s)>0,%s/(MAX(%s,%s)),\"S 없음\")", {sSvSt, sSsSt, "STUD_QA_T", sSvSt, sSsSt}),
		        "AD", "AG", 1, 0, 6, sReq, 3);
		StudBoxValue(dPitch, "AH", "AK", 1, 3, 6, sPitch, 1);
		// The remark column names the support and judges the row: one stud
		// row carries Qa' over the pitch in use, so the pitch may not exceed
		// the spacing do = Qa'/S that the shear flow allows (도로교설계기준
		// 3.9.5.6, 전단연결재의 배치간격).  A joint past the stud layout has
		// no studs (pitch 0) and fails.
		StudBox(strName, "AL", "AM", 1, 0, 6, "", 3);
		StudBox(StudFormula("=IF(MAX(%s,%s)>0,IF(AND(%s>0,%s<=%s),\"O.K\",\"N.G\"),\"N.G\")",
		                    {sSvSt, sSsSt, sPitch, sPitch, sReq}),
		        "AN", "AO", 1, 0, 6, "", 3);
		SetLines(1);
	}
	SetLines(1);

	// The layout checks.
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(nG) : nullptr;
	CPlateBasicIndex* pBx = stud_cells::JointBx(pCalc, pFEM, nFirstJoint);
	const double dWidth = pGir && pBx ? pGir->GetWidthFlangeUpper(pBx) : 0.0;
	const double e1 = stud_cells::StudEdgeDistance(dWidth, pGir ? pGir->GetSangse() : nullptr);
	const CString sFirst = Num("L_USE_PITCH_%d", nFirstJoint), sLast = Num("L_USE_PITCH_%d", nLastJoint);

	StudText("* STUD 배치 간격 검토", "C", "C", 0, 1, 0);
	StudText("(☞ 도.설.기 3.9.5.4, 3.9.5.5)", "AE", "AE", 1, 1, 0);
	StudText("STUD의 최대간격", "D", "D", 1, 1, 0);
	StudText("바닥판콘크리트 두께의 3배", "E", "E", 0, 1, 0);
	StudText("(", "O", "O", 0, 0, 6);
	StudValue(3.0, "P", "P", 0, 0, 6, "MAX_STUD_COEFF1", 0);
	StudText("×", "Q", "Q", 0, 0, 6);
	StudValue(t, "R", "S", 0, 3, 6, "MAX_STUD_COEFF2", 0);
	StudText("=", "T", "T", 0, 0, 6);
	StudText(StudFormula("=%s*%s", {"MAX_STUD_COEFF1", "MAX_STUD_COEFF2"}), "U", "V", 0, 0, 6, "MAX_STUD_COEFF3", 0);
	StudText("mm", "W", "W", 0, 1, 0);
	StudText(")", "X", "X", 0, 0, 6);
	StudText("이고", "Z", "Z", 0, 1, 0);
	StudValue(600.0, "AB", "AC", 0, 0, 6, "MAX_STUD_COEFF4", 0);
	StudText("mm 이하", "AD", "AD", 1, 1, 0);
	StudText("⇒", "E", "E", 0, 0, 6);
	StudText(StudFormula("=MAX(%s:%s)", {sFirst, sLast}), "F", "G", 0, 0, 6, "MAX_USE_PITCH", 0);
	StudText("mm 이하 사용", "H", "H", 0, 1, 0);
	StudText(StudFormula("=IF(%s<=MIN(%s,600),\"... O.K\",\"... N.G\")", {"MAX_USE_PITCH", "MAX_STUD_COEFF3"}), "AE",
	         "AE", 1, 3, 0);
	StudText("STUD의 최소간격", "D", "D", 1, 1, 0);
	StudText("교축방향", "E", "E", 0, 1, 0);
	StudText(":", "K", "K", 0, 0, 6);
	StudText("5·d", "L", "L", 0, 1, 0);
	StudText("=", "O", "O", 0, 0, 6);
	StudText(StudFormula("=5*%s", {"STUD_D"}), "P", "Q", 0, 0, 6, "5D", 0);
	StudText("mm or 100 mm", "R", "R", 0, 1, 0);
	StudText("⇒", "W", "W", 0, 0, 6);
	StudText(StudFormula("=MIN(%s:%s)", {sFirst, sLast}), "X", "Z", 0, 0, 6, "MIX_USE_PITCH", 1);
	StudText("mm 사용", "AA", "AA", 0, 1, 0);
	// The least pitch along the bridge is 5d and never under 100 mm
	// (도로교설계기준 3.9.5.4), the larger of the two, as the check list
	// judges the same studs.
	StudText(StudFormula("=IF(AND(%s>=%s,%s>=100),\"... O.K\",\"... N.G\")", {"MIX_USE_PITCH", "5D", "MIX_USE_PITCH"}),
	         "AE", "AE", 1, 3, 0);
	StudText("교축직각방향", "E", "E", 0, 1, 0);
	StudText(":", "K", "K", 0, 0, 6);
	StudText("d+30.0", "L", "L", 0, 1, 0);
	StudText("=", "O", "O", 0, 0, 6);
	StudText(StudFormula("=%s+30", {"STUD_D"}), "P", "Q", 0, 0, 6, "D3", 1);
	StudText("mm", "R", "R", 0, 1, 0);
	StudText("⇒", "W", "W", 0, 0, 6);
	StudText(StudFormula("=%s", {"STUD_S"}), "X", "Y", 0, 0, 6, "MIN_COEFF1", 0);
	StudText("mm 사용", "Z", "Z", 0, 0, 6);
	// One stud to a row has no pair across the flange to keep apart: the
	// rule does not apply, as the check list has it.
	StudText(StudFormula("=IF(%s<2,\"-\",IF(%s>=%s,\"... O.K\",\"... N.G\"))", {"STUD_QTY", "MIN_COEFF1", "D3"}), "AE",
	         "AE", 1, 3, 0);
	StudText("최소연단순간격", "E", "E", 0, 1, 0);
	StudText(":", "K", "K", 0, 0, 6);
	StudValue(25.0, "L", "M", 0, 0, 6, "MIN_INTERVAL", 1);
	StudText("mm", "N", "N", 0, 0, 6);
	StudValue(e1, "R", "S", 0, 3, 6, "USE_INTERVAL_COEFF1", 0);
	StudText("-", "T", "T", 0, 0, 6);
	StudText(StudFormula("=%s", {"STUD_D"}), "U", "V", 0, 0, 6, "USE_INTERVAL_COEFF2", 1);
	StudText("/", "W", "W", 0, 0, 6);
	StudValue(2.0, "X", "X", 0, 0, 6, "USE_INTERVAL_COEFF3", 0);
	StudText("=", "Y", "Y", 0, 0, 6);
	StudText(StudFormula("=ROUND(%s-%s/2,3)", {"USE_INTERVAL_COEFF1", "USE_INTERVAL_COEFF2"}), "Z", "AA", 0, 0, 6,
	         "USE_INTERVAL", 0);
	StudText("mm", "AB", "AB", 0, 1, 0);
	// The clear distance from the flange edge to the studs must be at least
	// 25 mm (도로교설계기준 3.9.5.5): exactly 25 mm passes and shows "=".
	StudText(StudFormula("=IF(%s<%s, \"<\", IF(%s=%s, \"=\", \">\"))",
	                     {"MIN_INTERVAL", "USE_INTERVAL", "MIN_INTERVAL", "USE_INTERVAL"}),
	         "P", "P", 0, 3, 6);
	StudText(StudFormula("=IF(%s<=%s, \"... O.K\", \"... N.G\")", {"MIN_INTERVAL", "USE_INTERVAL"}), "AE", "AE", 2, 3,
	         0);
}
