// Sub-chapter (6) of the stud chapter: the ultimate strength of a stud, the
// forces the slab transfers at the largest positive moment and over the
// interior supports, and per section between a support and a span maximum
// the number of studs needed against the number installed.
#include "VelmoOutCalc/stiff/XLDesignStud.h"
#include "VelmoOutCalc/stiff/StudCells.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/design/PlateDesigCalc.h>
#include <VelmoCalc/analysis/SectionCoeffKeys.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/bridge/SectionInputs.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/steeltable/Steel.h>

#include <algorithm>
#include <vector>

namespace stud_cells
{
long FirstCheckGirder(const CCalcData* pData);
double FirstCheckStation(const CCalcData* pData);

// The yield point of the grade for a plate of that thickness; -1 for a
// grade the steel tables do not know.
double StudYieldPoint(const CSteel* pSteel, CString strGrade, double dThick)
{
	const int nBlank = strGrade.Find(' ');
	if (nBlank >= 0)
		strGrade.Delete(nBlank, 1);
	const long i = pSteel ? pSteel->GetIndex(strGrade) : -1;
	if (i < 0)
		return -1.0;
	if (dThick <= 16.0)
		return pSteel->GetYieldPointMin(i);
	if (dThick <= 40.0)
		return pSteel->GetYieldPointMid(i);
	if (dThick <= 75.0)
		return pSteel->GetYieldPointMax(i);
	return pSteel->GetYieldPointLMax(i);
}

// The 1-based joint of the largest positive moment sum among the candidate
// joints; the middle candidate when no sum exceeds 0.
long StudSpanMaximum(CFemModelingCalc* pFem, CFemStressCalc* pStress, CVelmoCalcStd* pCalc, CFEMManage* pFEM,
                     long nFrom, long nTo)
{
	double dBest = 0.0;
	long nBest = -1;
	for (long j = nFrom; j <= nTo; ++j)
	{
		long g = pFem ? pFem->GetGirderNoByJointID(j) : 0;
		double s = JointStation(pCalc, pFEM, j);
		double dSum = 0.0;
		if (pStress)
		{
			long g1 = g, g2 = g, g3 = g;
			double s1 = s, s2 = s, s3 = s;
			dSum = pStress->GetElementForce(4, 0x200, g1, s1, 0) + pStress->GetElementForce(4, 0x20, g2, s2, 0) +
			       pStress->GetElementForce(4, 0x10, g3, s3, 0);
		}
		if (dSum > dBest)
		{
			dBest = dSum;
			nBest = j;
		}
	}
	if (nBest < 0)
		nBest = nFrom + (nTo - nFrom) / 2;
	return nBest + 1;
}

// P₁ of a section whose plates are of different grades: each plate's area
// times its own yield point (upper flange, lower flange, web, as the section
// coefficients hold them); an empty text where the plates share the grade
// the sheet's fy names, or where a plate's grade is unknown, so the row keeps
// "As·fy".
CString StudYieldForceFormula(CDararIzidurApp* pBridge, const CSteel* pSteel, CFemModelingCalc* pFem,
                              CPlateBasicIndex* pBx, double fy)
{
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (pBridge == nullptr || pFem == nullptr || pGir == nullptr)
		return CString();
	const char* const kArea[3] = {sec_key::kAsUp, sec_key::kAsDn, sec_key::kAsWeb};
	double dFy[3] = {0.0, 0.0, 0.0};
	bool bSame = true;
	for (long k = 0; k < 3; ++k)
	{
		dFy[k] = StudYieldPoint(pSteel, pBridge->GetMaterial(k, pBx, 0, 0), pGir->GetThickFactByStation(pBx->GetStation(), k));
		if (dFy[k] < 0.0)
			return CString();
		bSame = bSame && dFy[k] == fy;
	}
	if (bSame)
		return CString();
	CString s = "=";
	for (long k = 0; k < 3; ++k)
	{
		CString t;
		t.Format("%s%.1f*%g", k > 0 ? "+" : "", pFem->GetMapValueSecCo(kArea[k]), dFy[k]);
		s += t;
	}
	return s;
}
}  // namespace stud_cells

void CXLDesignStud::WriteStudUltimateStrength(long nG, long nFirstJoint, long nLastJoint)
{
	// The remark of a section whose P₁ has no yield point to rest on.
	const char* const kNoGrade = "강종 없음";
	(void)nG;
	[[maybe_unused]] const auto [pDM, pBridge, pCalc, pFem, pStress, pFEM, pData] = GetStudTools(0);

	// fy of the upper flange at the first section check position.
	double fy = -1.0;
	if (pBridge)
	{
		const long gC = stud_cells::FirstCheckGirder(pData);
		CPlateGirderApp* pGirC = pBridge->GetGirder(gC);
		double dSta = stud_cells::FirstCheckStation(pData);
		if (pStress && gC >= 0 && gC < pBridge->GetGirdersu())
			dSta = pStress->GetStationCheckPos(gC, dSta);
		else if (pGirC && gC < 0)
			dSta = pGirC->GetStationStt();
		CPlateBasicIndex* pBx = pGirC ? pGirC->GetBxByStation(dSta, 0) : nullptr;
		if (pBx)
		{
			const CString strGrade = pBridge->GetMaterial(0, pBx, 0, 0);
			fy = stud_cells::StudYieldPoint(pDM ? pDM->GetSteel() : nullptr, strGrade,
			                                pGirC->GetThickFactByStation(pBx->GetStation(), 0));
		}
	}

	// The support joints, the span maxima and the sections.
	std::vector<long> supports;
	for (long j = nFirstJoint; j <= nLastJoint; ++j)
	{
		CPlateBasicIndex* pBx = stud_cells::JointBx(pCalc, pFEM, j);
		if (pBx && pBx->IsJijum())
			supports.push_back(j);
	}
	const long nSpans = pBridge ? pBridge->m_nQtyJigan : 0;
	// Only spans with a support at both ends get their sections.
	const long nFullSpans = std::max<long>(0, std::min<long>(nSpans, (long)supports.size() - 1));
	std::vector<long> maxima;
	for (long k = 0; k < nFullSpans; ++k)
	{
		const long nTo = (nSpans >= 2 && k == nSpans - 1) ? nLastJoint : supports[(size_t)k + 1];
		maxima.push_back(stud_cells::StudSpanMaximum(pFem, pStress, pCalc, pFEM, supports[(size_t)k], nTo));
	}

	// Vu is the studs' own, in the concrete they stand in (its fck is
	// "QA_COEFF3" of (3)); P₂ is the deck slab's compression, of the slab's
	// own concrete.  On a plate girder the two are the deck's.
	const bool bTU = pBridge && pBridge->IsTUGir();
	const double ec = plate_stud::ConnectorEc(pData, bTU);
	const double fckSlab = pData ? pData->m_dFck : 0.0;
	const double ts = pBridge ? pBridge->m_dSlab[1] - pBridge->m_dSlab[3] : 0.0;
	const double fyr = pData ? pData->m_dFy : 0.0;

	StudText("(6) 전단연결재의 극한강도 검토", "B", "B", 0, 1, 0);
	StudText("(☞ 도.설.기 3.9.5.10)", "AE", "AE", 1, 1, 0);
	StudText("* 전단연결재의 극한강도", "C", "C", 1, 1, 0);
	// A note row: the symbol over columns szFrom..szTo, the sign in szSign,
	// the text at szText; then nAdd rows on.
	struct NoteColumns
	{
		const char *szFrom, *szTo, *szSign, *szText, *szSignText;
	};
	auto note = [&](const NoteColumns& at, const char* szSym, const char* szText, long nAdd) {
		StudText(szSym, at.szFrom, at.szTo, 0, 0, 6);
		StudText(at.szSignText, at.szSign, at.szSign, 0, 0, 6);
		StudText(szText, at.szText, at.szText, nAdd, 1, 0);
	};
	// "symbol = formula" from C, the formula in words; the explanations
	// "symbol : text" beside the rows from V, and below the forces from N.
	const NoteColumns kDefinition{"C", "D", "E", "F", "="};
	const NoteColumns kExplain{"V", "W", "X", "Y", ":"};
	const NoteColumns kExplainBelow{"N", "O", "P", "Q", ":"};
	note(kDefinition, "Vu", "0.4·d²·√fck·Ec", 1);
	StudText("=", "E", "E", 0, 0, 6);
	StudValue(0.4, "F", "G", 0, 0, 6, "VU_COEFF1", 1);
	StudText("×", "H", "H", 0, 0, 6);
	StudText(StudFormula("=%s", {"STUD_D"}), "I", "J", 0, 0, 6, "VU_COEFF2", 0);
	StudText("²", "K", "K", 0, 1, 0);
	StudText("×", "L", "L", 0, 0, 6);
	StudText("√(", "M", "M", 0, 0, 6);
	StudText(StudFormula("=%s", {"QA_COEFF3"}), "N", "O", 0, 0, 6, "VU_COEFF3", 0);
	StudText("×", "P", "P", 0, 0, 6);
	StudValue(ec, "Q", "S", 0, 3, 6, "VU_COEFF4", 0);
	StudText(")", "T", "T", 1, 1, 0);
	StudText("=", "E", "E", 0, 0, 6);
	StudText(StudFormula("=ROUND(%s*%s^2*SQRT(%s*%s),3)", {"VU_COEFF1", "VU_COEFF2", "VU_COEFF3", "VU_COEFF4"}), "F",
	         "I", 0, 0, 6, "VU", 1);
	StudText("N", "J", "J", 0, 1, 0);
	// The explanations beside rows r+2 to r+4.
	SetLines(-2);
	note(kExplain, "Vu", "전단연결재의 극한강도 (N) 단, Vu ≤ Asc fu", 1);
	note(kExplain, "d", "전단연결재의 지름", 1);
	note(kExplain, "fck", "콘크리트의 28일압축강도(MPa)", 1);
	StudText("Asc fu", "B", "D", 0, 0, 6);
	StudText("=", "E", "E", 0, 0, 6);
	StudText(StudFormula("=\"π/4 ×\"&ROUND(%s,3)&\"²×\"", {"F_D"}), "F", "F", 0, 1, 0);
	StudValue(410.0, "L", "N", 0, 0, 6, "FU", 0);
	StudText("=", "O", "O", 0, 0, 6);
	StudText(StudFormula("=ROUND(PI()/4*%s^2*%s,3)", {"F_D", "FU"}), "P", "S", 0, 0, 6, "ASC_FU", 1);
	StudText("N", "T", "T", 0, 1, 0);
	note(kExplain, "Asc", "전단연결재의 단면적(mm²)", 0);
	SetLines(-1);
	StudText(StudFormula("=IF(%s>%s, \">\", \"<\")", {"VU", "ASC_FU"}), "M", "M", 0, 3, 6);
	StudText("Asc fu", "O", "O", 2, 1, 0);
	StudText(StudFormula("=IF(%s>%s,\"⇒ Vu = Asc fu = \"&ROUND(%s,1)&\" N\",\"\")", {"VU", "ASC_FU", "ASC_FU"}), "D",
	         "D", 0, 1, 0);
	note(kExplain, "fu", "전단연결재의 인장강도(MPa)", 1);
	StudText("* 최대 정모멘트부의 슬래브에 작용하는 힘 ( P ) - P₁, P₂중 작은 값을 취한다.", "C", "C", 1, 1, 0);
	note(kDefinition, "P₁", "As·fy", 0);
	note(kExplain, "As", "덮개판을 포함하는 강재 단면의 총면적(mm²)", 1);
	note(kExplain, "fy", "사용된 강재의 공칭항복응력", 0);
	if (fy < 0.0)
		StudText("-", "AJ", "AL", 0, 3, 6, "FY", 0);
	else
		StudValue(fy, "AJ", "AL", 0, 3, 6, "FY", 0);
	StudText("(MPa)", "AM", "AM", 1, 1, 0);
	note(kExplain, "fck", "콘크리트의 28일 압축강도(MPa)", 1);
	note(kDefinition, "P₂", "0.85·fck·b·ts", 0);
	note(kExplain, "b", "슬래브의 유효폭 ( mm )", 1);
	note(kExplain, "ts", "콘크리트의 슬래브의 두께", 0);
	StudValue(ts, "AJ", "AL", 0, 3, 6, "SLAB_THICK", 1);
	StudText("(mm)", "AM", "AM", 1, 1, 0);
	StudText("* 최대 부모멘트부의 슬래브에 작용하는 힘", "C", "C", 1, 1, 0);
	note(kDefinition, "P₃", "Asr·fyr", 0);
	note(kExplainBelow, "Asr", "지점부 유효슬래브 폭 내에 설치된 종방향 철근의 총면적 (mm²)", 1);
	note(kExplainBelow, "fyr", "철근의 최소 항복응력", 0);
	StudValue(fyr, "AB", "AD", 0, 3, 6, "FYR", 0);
	StudText("(MPa)", "AE", "AE", 1, 1, 0);
	StudText("* 전단연결재의 필요갯수", "C", "C", 1, 1, 0);
	StudBox("N₁", "C", "D", 2, 0, 6, "", 0, 0, 2);
	StudBox("=", "E", "E", 2, 0, 6, "", 0, 0, 2);
	StudLine("P", "F", "H", 1, 0, 6);
	StudText("φVu", "F", "H", 0, 0, 6);
	note(kExplainBelow, "N₁", "최대 정모멘트부와 인접한 교대 지점부 사이의 전단연결재 필요개수", 1);
	note(kExplainBelow, "P", "P₁P₂중 작은값", 1);
	StudBox("N₂", "C", "D", 2, 0, 6, "", 0, 0, 2);
	StudBox("=", "E", "E", 2, 0, 6, "", 0, 0, 2);
	StudLine("P + P₃", "F", "H", 0, 0, 6);
	note(kExplainBelow, "φ", "감소계수 ( 0.85 )", 1);
	StudText("φVu", "F", "H", 0, 0, 6);
	note(kExplainBelow, "N₂", "최대 정모멘트부와 인접한 최대부모멘트부 사이의 전단연결재 필요개수", 2);
	StudText("* 구간별 전단연결재 필요개수 및 설치개수 검토", "C", "C", 1, 1, 0);

	// The section table head.
	StudHeadBoxes({{"A", "E", ""}, {"F", "H", ""}, {"I", "L", ""}, {"M", "P", ""}, {"Q", "T", ""}, {"U", "X", ""},
	               {"Y", "AB", ""}},
	              2);
	StudHeadBoxes({{"AC", "AH", "필요개수"}}, 1);
	StudHeadBoxes({{"AI", "AL", "설치개수"}, {"AM", "AO", "비 고"}}, 2);
	StudHeadRow({{"A", "E", "위 치"}, {"F", "H", "b"}, {"I", "L", "As"}, {"M", "P", "Asr"}, {"Q", "T", "P₁"},
	             {"U", "X", "P₂"}, {"Y", "AB", "P₃"}},
	            0);
	SetLines(1);
	StudHeadRow({{"A", "E", "(절점번호)"}, {"F", "H", "(mm)"}, {"I", "L", "(mm²)"}, {"M", "P", "(mm²)"},
	             {"Q", "T", "(N)"}, {"U", "X", "(N)"}, {"Y", "AB", "(N)"}},
	            0);
	StudHeadBoxes({{"AC", "AE", "N₁"}, {"AF", "AH", "N₂"}}, 1);
	SetLines(1);

	const double au = pData ? section_inputs::RebarAreaUpper(pData) : 0.0;
	const double al = pData ? section_inputs::RebarAreaLower(pData) : 0.0;
	const long nSections = 2 * nFullSpans;
	for (long i = 0; i < nSections; ++i)
	{
		const long k = i / 2;
		const bool bEven = i % 2 == 0;
		const long M = maxima[(size_t)k];
		const long nFrom = bEven ? supports[(size_t)k] + 1 : M;
		const long nTo = bEven ? M : supports[(size_t)k + 1] + 1;
		const long nCheck = M - 1;
		const long g = pFem ? pFem->GetGirderNoByJointID(nCheck) : 0;
		const double s = stud_cells::JointStation(pCalc, pFEM, nCheck);
		double b = 0.0, dAs = 0.0, dAsr = 0.0;
		long nInstalled = 0;
		if (pFem)
		{
			b = pFem->GetEffectWidthSlab(g, s);
			pFem->GetSectionCoefficient(g, s, 0, 0.0, 0);
			dAs = pFem->GetMapValueSecCo("As_SUM");
			if (i != 0 && i != 2 * nSpans - 1)
			{
				const long nSup = bEven ? supports[(size_t)k] : supports[(size_t)k + 1];
				const long g2 = pFem->GetGirderNoByJointID(nSup);
				const double b2 = pFem->GetEffectWidthSlab(g2, stud_cells::JointStation(pCalc, pFEM, nSup));
				dAsr = b2 * au * 0.001 + b2 * al * 0.001;
			}
			nInstalled = pFem->GetShearChainSu(g, nFrom, nTo);
		}
		CString strPos;
		strPos.Format("%d ~ %d", (int)nFrom, (int)nTo);
		StudBox(strPos, "A", "E", 1, 3, 6, "", 0);
		StudBoxValue(b, "F", "H", 1, 3, 6, "b", 1);
		StudBoxValue(dAs, "I", "L", 1, 3, 6, "As", 1);
		StudBoxValue(dAsr, "M", "P", 1, 3, 6, "As'", 1);
		// P₁ = As·fy where the plates share fy; a section with plates of
		// other grades yields plate by plate, Σ A·fy of its own plates.
		const CString strP1 = pFem ? stud_cells::StudYieldForceFormula(pBridge, pDM ? pDM->GetSteel() : nullptr, pFem,
		                                                              stud_cells::JointBx(pCalc, pFEM, nCheck), fy)
		                           : CString();
		// Without a yield point (a grade the steel tables do not know) P₁
		// and the required numbers cannot be had: the row says so, where
		// its formulas would only show a spreadsheet error.
		const bool bNoYield = strP1.IsEmpty() && fy < 0.0;
		if (bNoYield)
			StudBox("-", "Q", "T", 1, 0, 6, "P1", 0);
		else
			StudBox(strP1.IsEmpty() ? StudFormula("=%s*%s", {"FY", "As"}) : strP1, "Q", "T", 1, 0, 6, "P1", 0);
		CString strP2 = StudFormula("=0.85*%s*%s*%s", {"QA_COEFF3", "b", "SLAB_THICK"});
		if (bTU)
		{
			CString strFck;
			strFck.Format("=0.85*%.3f*", fckSlab);
			strP2 = StudFormula(strFck + "%s*%s", {"b", "SLAB_THICK"});
		}
		StudBox(strP2, "U", "X", 1, 0, 6, "P2", 0);
		StudBox(StudFormula("=%s*%s", {"As'", "FYR"}), "Y", "AB", 1, 0, 6, "P3", 0);
		if (bNoYield)
		{
			StudBox("-", "AC", "AE", 1, 0, 6, "N1", 0);
			StudBox("-", "AF", "AH", 1, 0, 6, "N2", 0);
		}
		else
		{
			StudBox(StudFormula("=IF(%s=0,MIN(%s,%s)/(0.85*MIN(%s,%s)),\"-\")", {"As'", "P1", "P2", "VU", "ASC_FU"}),
			        "AC", "AE", 1, 0, 6, "N1", 0);
			StudBox(StudFormula("=IF(%s=0,\"-\",(MIN(%s,%s)+%s)/(0.85*MIN(%s,%s)))",
			                    {"As'", "P1", "P2", "P3", "VU", "ASC_FU"}),
			        "AF", "AH", 1, 0, 6, "N2", 0);
		}
		StudBoxValue((double)nInstalled, "AI", "AL", 1, 3, 6, "설치개수", 0);
		if (bNoYield)
			StudBox(kNoGrade, "AM", "AO", 1, 3, 6, "", 0);
		else
			StudBox(StudFormula("=IF(%s=0,IF(%s<=%s,\"O.K.\",\"N.G.\"),IF(%s<=%s,\"O.K.\",\"N.G.\"))",
			                    {"As'", "N1", "설치개수", "N2", "설치개수"}),
			        "AM", "AO", 1, 0, 6, "", 0);
		SetLines(1);
	}
}
