// The slab over the interior supports: the longitudinal bars that carry the
// tension of the negative girder moment, against 2 % of the concrete and a
// perimeter ratio of 0.0045 mm / mm².
#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Tabwerk/XLControl.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>

#include <cstdlib>

namespace support_ratio
{
// The least perimeter ratio; a ratio equal to it passes.
constexpr double kAllowPerimeter = 0.0045;
// The perimeter ratio as the deck design computes it (CCalcFloor::
// SetInnerJijumRebar): pi to six decimals, the ratio to four.
constexpr double kPi = 3.141592;
constexpr int kRatioDecimals = 4;

double Count(double dWidth, double dSpacing)
{
	return dSpacing != 0.0 ? dWidth / dSpacing : 0.0;
}

// The section number a sheet name begins with ("3.5" of "3.5 지점부
// 바닥판검토"): digits with one dot, before the first blank; empty when the
// name begins otherwise.
CString SectionNumber(const CString& strSheet)
{
	const int nBlank = strSheet.Find(' ');
	const CString strHead = nBlank > 0 ? strSheet.Left(nBlank) : CString();
	int nDots = 0;
	for (int i = 0; i < strHead.GetLength(); ++i)
	{
		const char c = strHead[i];
		if (c == '.')
			++nDots;
		else if (c < '0' || c > '9')
			return CString();
	}
	const bool bDigitEnds = !strHead.IsEmpty() && strHead[0] != '.' && strHead[strHead.GetLength() - 1] != '.';
	return nDots == 1 && bDigitEnds ? strHead : CString();
}
}  // namespace support_ratio

void CXLDesignFloor::WriteSupportRebarRatio()
{
	namespace rec = deck_record;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	if (pBridge == nullptr || pCalc == nullptr)
		return;
	const double b = rec::WidthUnit(pCalc, 2);
	const double t = rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge);
	const CString strSize[2] = {rec::ISupText(pCalc, 0), rec::ISupText(pCalc, 1)};
	const double s[2] = {rec::ISupSpacing(pCalc, 0), rec::ISupSpacing(pCalc, 1)};
	const CString strSymbol = rec::BarGrade(pCalc);
	double n[2], d[2];
	for (int i = 0; i < 2; ++i)
	{
		n[i] = support_ratio::Count(b, s[i]);
		d[i] = GetBarNominalDiameter(std::atol(strSize[i]));
	}

	ResetItemLabels();
	// The heading carries the section number the chapter gave the sheet
	// ("3.5 지점부 바닥판검토" after an empirical check sheet, "3.4" on a
	// turnover-girder deck), as the table of contents lists it; a sheet named
	// without one keeps the number of the chapter's usual order.
	CString strNumber = support_ratio::SectionNumber(m_pXL ? m_pXL->GetSheetName() : CString());
	if (strNumber.IsEmpty())
		strNumber = pBridge->IsPlateGir() ? "3.4" : "3.8";
	PutText(strNumber + " 내부지점부 바닥판 주장율 검토", "A", "A", 2, 0, 0, 1);
	PutText("(지점부 부모멘트 구간에 인장을 받는 바닥판 콘크리트의 교축방향 철근)", "C", "C", 1, 1, 0);
	PutText("· 바닥판 콘크리트 단면적의 2% 이상", "C", "C", 0, 1, 0);
	PutText("( ☞ 도.설.기 3.9.2.3 )", "T", "T", 1, 1, 0);
	PutText("· 주장률 0.0045 mm / mm2 이상", "C", "C", 1, 1, 0);

	PutText("Ac", "D", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutNumber(b, "F", "H", 0, 3, 6, 0, "B", 1);
	PutText("×", "I", "I", 0, 0, 6);
	PutNumber(t, "J", "L", 0, 3, 6, 0, "H", 1);
	PutText("=", "M", "M", 0, 0, 6);
	PutText(FillFormula("=%s*%s", {"H", "B"}), "N", "P", 0, 0, 6, 0, "AC", 1);
	PutText("mm²", "Q", "Q", 1, 1, 0);

	PutText("As'", "D", "D", 0, 0, 6);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=%s", {"AC"}), "F", "H", 0, 0, 6, 0, "", 1);
	PutText("×", "I", "I", 0, 0, 6);
	PutNumber(0.02, "J", "L", 0, 0, 6, 0, "", 2);
	PutText("=", "M", "M", 0, 0, 6);
	PutText(FillFormula("=%s*0.02", {"AC"}), "N", "P", 0, 0, 6, 0, "REQ_AS", 1);
	PutText("mm²", "Q", "Q", 2, 1, 0);

	struct Layer
	{
		const char* szFace;
		const char* szSizeKey;
		const char* szSpacingKey;
		const char* szAreaKey;
	};
	static const Layer kLayers[2] = {{"상면", "CASEH1", "CTC1", "AS_UPPER"}, {"하면", "CASEH2", "CTC2", "AS_LOWER"}};
	for (int i = 0; i < 2; ++i)
	{
		const Layer& l = kLayers[i];
		if (i == 0)
			PutText("· 사용철근량 :", "C", "C", 0, 1, 0);
		PutText(l.szFace, "G", "H", 0, 0, 6);
		PutText(strSymbol, "J", "J", 0, 0, 2);
		PutText(strSize[i], "K", "K", 0, 0, 6, 0, l.szSizeKey, 0);
		PutText("@", "L", "L", 0, 0, 6);
		PutNumber(s[i], "M", "N", 0, 0, 6, 0, l.szSpacingKey, 1);
		PutText("=", "O", "O", 0, 0, 6);
		PutText(BarAreaFormula(l.szSizeKey, l.szSpacingKey), "P", "R", 0, 0, 6, 0, l.szAreaKey, 1);
		if (!(s[i] > 0.0))
			PutText(kMissingSpacing, "T", "T", 0, 3, 0);
		PutText("mm²", "S", "S", 1, 1, 0);
	}
	PutText("As", "N", "N", 0, 0, 6);
	PutText("=", "O", "O", 0, 0, 6);
	PutText(FillFormula("=%s+%s", {"AS_UPPER", "AS_LOWER"}), "P", "R", 0, 0, 6, 0, "USEAS", 1);
	PutText("mm²", "S", "S", 2, 1, 0);

	PutText("∴ As =", "E", "E", 0, 0, 6);
	PutText(FillFormula("=%s", {"USEAS"}), "G", "I", 0, 0, 6, 0, "", 1);
	PutText("mm²", "J", "J", 0, 1, 0);
	PutText("As' =", "N", "N", 0, 0, 6);
	PutText(FillFormula("=%s", {"REQ_AS"}), "P", "R", 0, 0, 6, 0, "", 1);
	PutText("mm²", "S", "S", 0, 1, 0);
	// The bars must reach 2 % of the concrete: 2 % itself passes, and the
	// sign between the two areas then shows "=".
	PutText(FillFormula(R"~(=IF(%s>%s, ">", IF(%s=%s, "=", "<")))~", {"USEAS", "REQ_AS", "USEAS", "REQ_AS"}), "L", "L",
	        0, 3, 6, 1);
	// Both layers must be given: a layer without its spacing fails the check
	// whatever the other provides.
	PutText(FillFormula(R"~(=IF(AND(%s>0,%s>0,%s>=%s), "... O.K", "... N.G"))~", {"CTC1", "CTC2", "USEAS", "REQ_AS"}),
	        "W", "W", 2, 3, 0, 1);

	WriteSupportPerimeterRatio(b, t, d, n);
}

void CXLDesignFloor::WriteSupportPerimeterRatio(double b, double t, const double d[2], const double n[2])
{
	// The ratio stands as a fraction over two rows: the boxes take this row
	// and the next, without outline or fill.
	auto box = [&](const CString& strText, const char* c1, const char* c2, short nColor, long bBold,
	               const char* szKey, long nDecimal) {
		if (m_pXLCell)
			m_pXLCell->SetXLTextSpan(m_pXL, strText, &m_nRow, c1, c2, 2, nColor, 9, bBold, 6, szKey, nDecimal, 0, 2);
	};
	box("· 주장률 =", "C", "E", 0, 0, "", 0);
	CString strNumerator;
	strNumerator.Format("π × %.1f × %.1fEA + π × %.1f × %.1fEA", d[0], n[0], d[1], n[1]);
	if (m_pXLCell)
		m_pXLCell->SetXLTextLine(m_pXL, strNumerator, &m_nRow, "F", "O", 0, 0, 9, 0, 6, "", 3);
	box("=", "P", "P", 0, 0, "", 3);
	// The ratio of the fraction beside it, over the strip and spacing cells
	// above: a value stored by the deck design may be stale or, in a project
	// saved before the support check was kept, missing (0).  As the deck
	// design rounds it: 4 decimals, with its pi.
	CString strRatio;
	strRatio.Format("=IF(%%s>0,ROUND((%.6f*%g*IF(%%s>0,%%s/%%s,0)+%.6f*%g*IF(%%s>0,%%s/%%s,0))/%%s,%d),0)",
	                support_ratio::kPi, d[0], support_ratio::kPi, d[1], support_ratio::kRatioDecimals);
	box(FillFormula(strRatio, {"AC", "CTC1", "B", "CTC1", "CTC2", "B", "CTC2", "AC"}), "Q", "S", 0, 0, "JUJANG", 5);
	if (m_pXLCell)
		m_pXLCell->SetXLNumberSpan(m_pXL, support_ratio::kAllowPerimeter, &m_nRow, "U", "W", 2, 0, 9, 0, 6,
		                           "ALLOW_JUJANG", 5, 0, 2);
	// The deck design delivers the ratio to four decimals, so a ratio of
	// 0.0045 itself is common: the sign shows "=" there, beside its O.K.
	box(FillFormula(R"~(=IF(%s>%s, ">", IF(%s=%s, "=", "<")))~", {"JUJANG", "ALLOW_JUJANG", "JUJANG", "ALLOW_JUJANG"}),
	    "T", "T", 3, 1, "", 3);
	PutText("", "Z", "Z", 1, 0, 0);
	CString strDenominator;
	strDenominator.Format("%.1f × %.1f", b, t);
	PutText(strDenominator, "F", "O", 1, 0, 6);
	// At 0.0045 itself the ratio passes, as the deck input step and the
	// check list judge it.
	PutText(FillFormula(R"~(=IF(%s>=%s, "... O.K", "... N.G"))~", {"JUJANG", "ALLOW_JUJANG"}), "W", "W", 2, 3, 0, 1);
}
