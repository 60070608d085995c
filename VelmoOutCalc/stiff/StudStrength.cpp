// Sub-chapter (3) of the stud chapter: the stud sizes of the chapter's
// girder, H/d, the allowable shear of one stud
// (9.4·d²·√fck for H/d ≥ 5.5, 1.72·d·H·√fck below, in N) and of one row of
// studs across the flange.
#include "VelmoOutCalc/stiff/XLDesignStud.h"
#include "VelmoOutCalc/stiff/StudCells.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoCalc/design/PlateDesigCalc.h>

#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateSangSeDo.h>

#include <algorithm>

namespace stud_cells
{
long FirstCheckGirder(const CCalcData* pData)
{
	// The first of the section check positions (girder, station, section
	// type).  Without one the girder number -1 reads the bridge's reference
	// girder, as an out-of-range number does.
	if (!pData || pData->GetSectionTypeList().GetSize() == 0)
		return -1;
	return (long)(int)pData->GetSectionTypeList().GetAt(0).x;
}

double FirstCheckStation(const CCalcData* pData)
{
	if (!pData || pData->GetSectionTypeList().GetSize() == 0)
		return 0.0;
	return pData->GetSectionTypeList().GetAt(0).y;
}

double SmallestStudSpacing(const CPlateSangSeDo* pSang)
{
	if (!pSang || pSang->m_nStudCount < 2)
		return 0.0;
	const long n = std::min<long>(pSang->m_nStudCount - 1, 20);
	double s = pSang->m_dStudSpace[0];
	for (long i = 1; i < n; ++i)
		s = std::min(s, pSang->m_dStudSpace[i]);
	return s;
}
}  // namespace stud_cells

void CXLDesignStud::WriteStudStrength()
{
	[[maybe_unused]] const auto [pDM, pBridge, pCalc, pFem, pStress, pFEM, pData] = GetStudTools(0);
	// The studs of the chapter's girder, whose shear flows (1), (2) and (4)
	// lay out and (5) checks: one row's Qa' of another girder's studs would
	// judge this girder's pitch.
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(GetStudChapterGirder()) : nullptr;
	const CPlateSangSeDo* pSang = pGir ? pGir->GetSangse() : nullptr;
	const double d = pSang ? pSang->m_dStud[0] : 0.0;
	const double dH = pSang ? pSang->m_dStud[1] + pSang->m_dStud[2] : 0.0;
	const long nQty = pSang ? pSang->m_nStudCount : 0;
	const double s = stud_cells::SmallestStudSpacing(pSang);
	// The concrete the studs stand in, as the stud design takes it: on a TU
	// girder the restraint concrete around the flange they are welded on.
	const double fck = plate_stud::ConnectorFck(pData, pBridge && pBridge->IsTUGir());

	StudText("(3) STUD의 설계", "B", "B", 2, 1, 0);
	CopyStudPicture("전단연결재_STUD", "C");
	// A dimension beside the picture: "symbol = value mm (what it is)", then nAdd rows on.
	auto dimension = [&](const char* szSym, double dValue, const char* szName, const char* szText, long nAdd) {
		StudText(szSym, "R", "R", 0, 0, 6);
		StudText("=", "S", "S", 0, 0, 6);
		StudValue(dValue, "T", "V", 0, 3, 6, szName, 0);
		StudText("mm", "W", "W", 0, 1, 0);
		StudText(szText, "Y", "Y", nAdd, 1, 0);
	};
	dimension("s", s, "STUD_S", "( s : STUD의 횡방향 최소간격 )", 1);
	dimension("d", d, "STUD_D", "( d : STUD의 직경 )", 1);
	dimension("H", dH, "STUD_H", "( H : STUD의 전 높이 )", 4);

	StudText("* STUD의 전단응력", "C", "C", 0, 1, 0);
	StudText("(☞ 도.설.기 3.9.5.6)", "AE", "AE", 1, 1, 0);
	StudText("H/d", "C", "D", 0, 0, 6);
	StudText("=", "E", "E", 0, 0, 6);
	StudText(StudFormula("=%s", {"STUD_H"}), "F", "H", 0, 0, 6, "H/D_COEFF1", 0);
	StudText("/", "I", "I", 0, 0, 6);
	StudText(StudFormula("=%s", {"STUD_D"}), "J", "L", 0, 0, 6, "H/D_COEFF2", 0);
	StudText("=", "M", "M", 0, 0, 6);
	StudText(StudFormula("=ROUND(%s/%s,3)", {"H/D_COEFF1", "H/D_COEFF2"}), "N", "P", 0, 0, 6, "H/D", 3);
	StudValue(5.5, "T", "V", 0, 0, 6, "A_H/D", 1);
	StudText(StudFormula("=IF(%s>=%s, \"≥\", \"<\")", {"H/D", "A_H/D"}), "R", "R", 0, 3, 6);
	StudText("이므로", "W", "W", 1, 1, 0);

	// One rule with the stud design: the form and its coefficient follow
	// plate_stud (도로교설계기준 3.9.5.6, SI: d, H in mm, fck in MPa, Qa in N).
	CString sFck;
	sFck.Format("%.3f", fck);
	StudText("Qa", "C", "D", 0, 0, 6);
	StudText("=", "E", "E", 0, 0, 6);
	if (plate_stud::IsLongStud(d, dH))
	{
		StudText("9.4·d²· √fck", "F", "F", 0, 1, 0);
		StudText("=", "M", "M", 0, 0, 6);
		// The coefficient shows its own decimals (9.4, 1.72), never rounded to 9 or 2.
		StudText(stud_cells::Fixed3(plate_stud::kCoeffLong), "N", "O", 0, 0, 6, "QA_COEFF1", 1);
		StudText("×", "P", "P", 0, 0, 6);
		StudText(StudFormula("=%s", {"STUD_D"}), "Q", "R", 0, 0, 6, "QA_COEFF2", 1);
		StudText("²", "S", "S", 0, 0, 6);
		StudText("×", "T", "T", 0, 0, 6);
		StudText("√", "U", "U", 0, 0, 6);
		StudText(sFck, "V", "X", 0, 3, 6, "QA_COEFF3", 0);
		StudText("=", "Y", "Y", 0, 0, 6);
		StudText(StudFormula("=ROUND(%s*%s^2*SQRT(%s),3)", {"QA_COEFF1", "QA_COEFF2", "QA_COEFF3"}), "Z", "AD", 0, 0,
		         6, "STUD_QA", 3);
	}
	else
	{
		StudText("1.72·d·H· √fck", "F", "F", 0, 1, 0);
		StudText("=", "M", "M", 0, 0, 6);
		StudText(stud_cells::Fixed3(plate_stud::kCoeffShort), "N", "O", 0, 0, 6, "QA_COEFF1", 2);
		StudText("×", "P", "P", 0, 0, 6);
		StudText(StudFormula("=%s", {"STUD_D"}), "Q", "R", 0, 0, 6, "QA_COEFF2", 1);
		StudText("×", "S", "S", 0, 0, 6);
		StudText(StudFormula("=%s", {"STUD_H"}), "T", "U", 0, 0, 6, "QA_COEFF_H", 1);
		StudText("×", "V", "V", 0, 0, 6);
		StudText("√", "W", "W", 0, 0, 6);
		StudText(sFck, "X", "Z", 0, 3, 6, "QA_COEFF3", 0);
		StudText("=", "AA", "AA", 0, 0, 6);
		StudText(StudFormula("=ROUND(%s*%s*%s*SQRT(%s),3)", {"QA_COEFF1", "QA_COEFF2", "QA_COEFF_H", "QA_COEFF3"}),
		         "AB", "AD", 0, 0, 6, "STUD_QA", 3);
	}
	StudText("N/본", "AE", "AE", 1, 1, 0);

	StudText("STUD", "D", "D", 0, 1, 0);
	StudValue((double)nQty, "G", "H", 0, 3, 6, "STUD_QTY", 0);
	StudText("본 사용 :", "I", "I", 0, 1, 0);
	StudText("Qa'", "M", "N", 0, 0, 6);
	StudText("=", "O", "O", 0, 0, 6);
	StudText(StudFormula("=%s", {"STUD_QTY"}), "P", "Q", 0, 0, 6, "STUD_QA_T_COEFF1", 0);
	StudText("×", "R", "R", 0, 0, 6);
	StudText(StudFormula("=%s", {"STUD_QA"}), "S", "V", 0, 0, 6, "STUD_QA_T_COEFF2", 1);
	StudText("=", "W", "W", 0, 0, 6);
	StudText(StudFormula("=ROUND(%s*%s,3)", {"STUD_QA_T_COEFF1", "STUD_QA_T_COEFF2"}), "X", "AA", 0, 0, 6,
	         "STUD_QA_T", 1);
	StudText("N", "AB", "AB", 1, 1, 0);

	StudText("* STUD의 배치간격", "C", "C", 1, 1, 0);
	StudText("do", "C", "D", 0, 0, 6);
	StudText("=", "E", "E", 0, 0, 6);
	StudText("Qa' /  S", "F", "F", 0, 1, 0);
	StudText("( S : 수평전단력 )", "M", "M", 2, 1, 0);
}
