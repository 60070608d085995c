// The negative-moment sheet of a continuous TU-girder bridge: phase 2 takes
// the self-weights of the restraint concrete and of the deck slab together,
// so the freshly copied template sheet "단면검토(부모멘트)" (with wind load
// "단면검토(부모멘트)_풍하중") is adapted before the section is written into
// it.  The rows below are a contract with those template sheets; keep both
// sides in step.  Rows are those of the sheet as copied: every deletion is
// only marked while writing and all marked rows go at the end, and the
// spreadsheet moves the formulas' references with them.
//
// | what                                   | without wind      | with wind         |
// |----------------------------------------|-------------------|-------------------|
// | row deleted                            | 29                | 29                |
// | "Mph2 ...", "Mph3 ...", "Mph4 ..." B:P | 30, 31, 32        | 30, 31, 32        |
// | row deleted                            | 34                | 35                |
// | "Sph2 ...", "Sph3 ...", "Sph4 ..." B:P | 35, 36, 37        | 36, 37, 38        |
// | rows deleted (phase-2 heading block)   | 87 to 91          | 91 to 95          |
// | "2" in A, phase-2 heading in B         | 92                | 96                |
// | row deleted                            | 248               | 264               |
// | stage formulas E:H and I:L             | 249: =E247+V93,   | 265: =E263+V96,   |
// |                                        |      =I247+V94    |      =I263+V97    |
// | "구속콘크리트+바닥판 자중" U:AA        | 249               | -                 |
// | first stage label list in A            | 249 to 255        | 265 to 277        |
// | row deleted                            | 261               | 283               |
// | "구속콘크리트+바닥판 자중" U:AA        | 262               | 284               |
// | second stage label list in A           | 262 to 268        | 284 to 296        |
//
// The template numbers each phase heading from the number in column A of
// its row (the phase above plus 1), so the "2" written in A renumbers the
// later phases and blocks to the numbers the stage labels count with.
//
// The writer's own row counter is neither read nor moved.
#include "VelmoOutCalc/section/XLSectionCheck.h"

#include <Tabwerk/XLControl.h>

namespace section_tu_negative
{

const char* const kStageLabels[] = {"Ca2:Ca1+(2)", "Ca3:Ca2+(3)", "Ca4:Ca3+(4)", "Ca5:Ca4+(5)",
                                    "Ca6:Ca5+(6)", "Ca7:Ca6+(7)", "Ca8:Ca6-(7)"};
const char* const kStageLabelsWind[] = {"Ca2:Ca1+(2)",    "Ca3:Ca2+(3)",   "Ca4:Ca3+(4)",    "Ca5:Ca4+(6)",
                                        "Ca6:Ca5+(7)",    "Ca7:Ca6+(8)",   "Ca8:Ca6-(8)",    "Ca9:Ca3+(5)",
                                        "Ca10:Ca4+½(5)", "Ca11:Ca10+(6)", "Ca12:Ca11+(7)", "Ca13:Ca12+(8)",
                                        "Ca14:Ca12-(8)"};

const char* const kBothSelfWeights = "구속콘크리트+바닥판 자중";

} // namespace section_tu_negative

void CXLSectionCheck::SetTUContinousNegativeDLL()
{
	using namespace section_tu_negative;
	if (m_pXL == nullptr)
		return;
	const BOOL bWind = IsWindLoadApplied();
	long r = 29;
	auto text = [&](const char* szText, long nAdvance) {
		m_pCalcXL->SetXLText(m_pXL, szText, &r, "B", "P", nAdvance, 1, 9, 0, 0, "", 3);
	};
	auto columnA = [&](const char* szText) { m_pXL->SetXL(CXLControl::GetCellStr(r - 1, 0), szText, 0); };
	auto markRows = [&](long nCount) {
		m_pXL->DeleteRowLine(r, r + nCount - 1);
		r += nCount;
	};

	markRows(1);
	text("Mph2  : 구속콘크리트 자중 + 바닥판 자중에 의한 모멘트", 1);
	text("Mph3  : 2차 고정하중에 의한 모멘트", 1);
	text("Mph4  : (활하중+지점침하)에 의한 모멘트", 2);
	if (bWind)
		r += 1;
	markRows(1);
	text("Sph2  : 구속 콘크리트 자중 + 바닥판 자중에 의한 전단력", 1);
	text("Sph3 : 2차 고정하중에 의한 전단력", 1);
	text("Sph4  : (활하중+지점침하)에 의한 전단력", 50);
	if (bWind)
		r += 3;
	markRows(5);
	columnA("2");
	m_pCalcXL->SetXLText(m_pXL, "(2) Phase 2 - 구속 콘크리트+바닥판 콘크리트 자중에 의한 응력", &r, "B", "B", 6, 1, 9, 0,
	                     0, "", 3);

	r = bWind ? 264 : 248;
	markRows(1);
	m_pCalcXL->SetXLText(m_pXL, bWind ? "=E263+V96" : "=E247+V93", &r, "E", "H", 0, 1, 9, 0, 6, "", 3);
	m_pCalcXL->SetXLText(m_pXL, bWind ? "=I263+V97" : "=I247+V94", &r, "I", "L", 0, 1, 9, 0, 6, "", 3);
	if (!bWind)
		m_pCalcXL->SetXLText(m_pXL, kBothSelfWeights, &r, "U", "AA", 0, 1, 9, 0, 6, "", 3);
	const char* const* pLabels = bWind ? kStageLabelsWind : kStageLabels;
	const long nLabels = bWind ? 13 : 7;
	for (long i = 0; i < nLabels; ++i, ++r)
		columnA(pLabels[i]);

	// Six rows below the last label of the first list.
	r += 5;
	markRows(1);
	m_pCalcXL->SetXLText(m_pXL, kBothSelfWeights, &r, "U", "AA", 0, 1, 9, 0, 6, "", 3);
	for (long i = 0; i < nLabels; ++i, ++r)
		columnA(!bWind && i == 0 ? "Ca2:(2)" : pLabels[i]);

	m_pXL->DeleteRowLineEnd();
}
