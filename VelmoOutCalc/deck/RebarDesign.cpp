// The block "◀ 철근량 산정" of a slab strip one metre wide in bending with
// tension bars only: the design conditions beside the section picture, the
// required and minimum main bars and the bars provided, the steel ratio and
// the design moment, then the distribution, shrinkage and end-zone bars.
// Every result is a formula over named cells, so an edited input recomputes
// the whole block.  Units: mm, N, MPa; the moment Mu in kN·m.
//
// The block takes 66 rows from the row it starts on: rows r .. r+26 the main
// bars, r+28 .. r+43 the ratio and moment checks, r+45 .. r+64 the further
// bars.
#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>

namespace deck_rebar
{
// One bar per size number, mm², the eight sizes of the deck design (D13 to
// D35).  A size outside them (no bar chosen: the record keeps an empty
// size) provides nothing, as the deck design counts it, and so does a bar
// without a spacing (not chosen yet): 0, never the area of a bar that is
// not there, nor a division by zero that would spread through every check
// below it.
const char* const kBarAreaTemplate =
    "=IF(%s>0,IF(%s=13,126.7*1000/%s,IF(%s=16,198.6*1000/%s,IF(%s=19,286.5*1000/%s,IF(%s=22,387.1*1000/%s,"
    "IF(%s=25,506.7*1000/%s,IF(%s=29,642.4*1000/%s,IF(%s=32,794.2*1000/%s,IF(%s=35,956.6*1000/%s,0)))))))),0)";

// The decimals the area cells show, to which the bar checks are judged (a
// bar area equal as shown to its requirement passes, as in the text report).
constexpr long kAreaDecimals = 3;

// The verdict of the main bars against the required and the minimum areas:
// with m the largest of the three minima, the bars must reach Req'd As when
// m does not exceed it, 4/3 Req'd As when m reaches that, else m.  Every
// area is taken as its cell shows it: ROUND(…,3), kAreaDecimals.
const char* const kMainVerdict =
    "=IF(ROUND(MAX(%s:%s),3)<=ROUND(%s,3),IF(ROUND(%s,3)>=ROUND(%s,3),\"... O.K\",\"... N.G\"),"
    "IF(ROUND(MAX(%s:%s),3)>=ROUND(%s,3),IF(ROUND(%s,3)>=ROUND(%s,3),\"... O.K\",\"... N.G\"),"
    "IF(ROUND(%s,3)>=ROUND(MAX(%s:%s),3),\"... O.K\",\"... N.G\")))";

// The label of an end-zone total that counts the general bars with the end
// bars.
const char* const kEndZoneTotal = "일반부 포함 합계 :";

// The limit of the distribution bars, % of the main bars.
constexpr double kDistributionLimit = 67.0;

// The decimals of the largest steel ratio's cell, to which the ratio is
// judged.
constexpr long kRatioDecimals = 5;
}  // namespace deck_rebar

BOOL CXLDesignFloor::IsKnownBarSize(const CString& strSize)
{
	static const char* const kSizes[] = {"13", "16", "19", "22", "25", "29", "32", "35"};
	CString s = strSize;
	s.Trim();
	for (const char* k : kSizes)
		if (s == k)
			return TRUE;
	return FALSE;
}

CString CXLDesignFloor::BarAreaFormula(const char* szSizeKey, const char* szSpacingKey) const
{
	const char* s = szSizeKey;
	const char* c = szSpacingKey;
	return FillFormula(deck_rebar::kBarAreaTemplate, {c, s, c, s, c, s, c, s, c, s, c, s, c, s, c, s, c});
}

void CXLDesignFloor::WriteRebarConditionRow(const char* szLabel, const CString& strValue, BOOL bNumber,
                                            double dValue, const char* szKey, long nDecimal, short nColor,
                                            const char* szUnit)
{
	PutText(szLabel, "O", "P", 0, 0, 2);
	PutText("=", "Q", "Q", 0, 0, 6);
	if (bNumber)
		PutNumber(dValue, "R", "T", 0, nColor, 6, 0, szKey, nDecimal);
	else
		PutText(strValue, "R", "T", 0, nColor, 6, 0, szKey, nDecimal);
	PutText(szUnit, "U", "U", 1, 1, 0);
}

void CXLDesignFloor::WriteRebarFormulaRow(const char* szLabel, const char* szWords, const CString& strFormula,
                                          const char* szKey, const char* szUnit, short nUnitColor,
                                          long nUnitAlign, long nAdvance)
{
	if (szLabel && *szLabel)
		PutText(szLabel, "C", "E", 0, 0, 2);
	PutText(szWords, "F", "M", 0, 0, 0);
	PutText("=", "N", "N", 0, 0, 6);
	PutText(strFormula, "O", "Q", 0, 0, 6, 0, szKey, 3);
	PutText(szUnit, "R", "R", nAdvance, nUnitColor, nUnitAlign);
}

void CXLDesignFloor::WriteRebarBarRow(BOOL bUse, BOOL bShifted, const CString& strSize, const char* szSizeKey,
                                      const CString& strSpacing, BOOL bSpacingNumber, double dSpacing,
                                      const char* szSpacingKey, const char* szAreaKey)
{
	// The further bars stand one column right of the main bars.
	const char* cUse1 = bShifted ? "E" : "C";
	const char* cUse2 = bShifted ? "F" : "E";
	const char* cH = bShifted ? "G" : "F";
	const char* cSize1 = bShifted ? "H" : "G";
	const char* cSize2 = bShifted ? "I" : "H";
	const char* cAt = bShifted ? "J" : "I";
	const char* cCtc1 = bShifted ? "K" : "J";
	const char* cCtc2 = bShifted ? "L" : "K";
	if (bUse)
		PutText("USE", cUse1, cUse2, 0, 0, bShifted ? 6 : 2, 1);
	PutText("H", cH, cH, 0, 3, 6, 1);
	PutText(strSize, cSize1, cSize2, 0, 3, 6, 1, szSizeKey, 0);
	PutText("@", cAt, cAt, 0, 3, 6, 1);
	if (bSpacingNumber)
		PutNumber(dSpacing, cCtc1, cCtc2, 0, 3, 6, 1, szSpacingKey, 0);
	else
		PutText(strSpacing, cCtc1, cCtc2, 0, 3, 6, 1, szSpacingKey, 0);
	PutText("=", "N", "N", 0, 0, 6);
	PutText(BarAreaFormula(szSizeKey, szSpacingKey), "O", "Q", 0, 3, 6, 1, szAreaKey, 3);
	// The row names the input it lacks; the check below it fails on the 0.
	if (bSpacingNumber && !(dSpacing > 0.0))
		PutText(kMissingSpacing, "S", "S", 0, 3, 0);
	else if (!IsKnownBarSize(strSize))
		PutText(kMissingBarSize, "S", "S", 0, 3, 0);
	PutText("mm²", "R", "R", 1, 1, 0);
}

void CXLDesignFloor::WriteRebarQuantity(long nPart)
{
	namespace rec = deck_record;
	CCalcData* pCalc = GetCalcData();
	CDararIzidurApp* pBridge = GetBridge();
	if (pCalc == nullptr || pBridge == nullptr || nPart < 0 || nPart > 2)
		return;
	const double dFck = pCalc->m_dFck;
	const double dFy = pCalc->m_dFy;
	const double dB = rec::WidthUnit(pCalc, nPart);
	const double dH = nPart == 2 ? rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge) : rec::SlabThick(pBridge);
	const double dCover = nPart == 2 ? rec::CoverBottom(pCalc) : rec::CoverTop(pCalc);
	// The effective depth of the deck design: the restraint concrete of a TU
	// girder reaches S1 into the slab.
	const double dS1 = pBridge->IsTUGir() ? pBridge->m_dDepthBindConcEmbed : 0.0;

	// ---- heading and design conditions ----
	const long r = m_nRow;
	PutText("◀ 철근량 산정", "C", "C", 1, 1, 0);
	PutText("① 일반부", "C", "C", 1, 1, 0);
	PutText("[ DESIGN CONDITION ]", "D", "D", 1, 1, 0);
	// The section picture belongs to the block: the picture box of the
	// output dialog concerns the drawings, not the book's own pictures.
	if (m_pXLCell && m_pXL)
		m_pXLCell->CopyXLPicture(m_pXL, nPart == 2 ? "철근단면_중앙" : "철근단면_좌우", r + 3, "D");

	// The span: the sheet's lengths (m) summed into mm, or the part's span.
	CString strL;
	const long nLengths = (long)m_sLengthKeys.GetSize();
	if (nLengths >= 1)
		strL = FillFormula("=(SUM(%s:%s)*1000)", {(LPCTSTR)m_sLengthKeys[0], (LPCTSTR)m_sLengthKeys[nLengths - 1]});
	else
		strL.Format("%g", rec::LengthCant(pCalc, nPart));

	WriteRebarConditionRow("fck", "", TRUE, dFck, "FCK", 0, 0, "MPa");
	WriteRebarConditionRow("fy", "", TRUE, dFy, "FY", 0, 0, "MPa");
	// A centre span with a walkway has no "MAXMOMENT": the design moment is
	// this row's own formula over the walkway combinations.
	// A sheet without any load combination has no design moment: Mu is an
	// empty input cell that says so, so that no formula below refers to
	// nothing, and every check resting on it fails until a moment is typed in.
	m_bDesignMomentMissing = !m_bCenterWalkwayMoment && !HasKey("MAXMOMENT");
	if (m_bCenterWalkwayMoment)
		WriteRebarConditionRow("Mu", GetCenterWalkwayMomentFormula(), FALSE, 0.0, GetDesignMomentKey(), 3, 0, "kN·m");
	else if (m_bDesignMomentMissing)
	{
		PutText(kMissingDesignMoment, "V", "V", 0, 3, 0);
		WriteRebarConditionRow("Mu", "", FALSE, 0.0, "MAXMOMENT", 3, 0, "kN·m");
	}
	else
		WriteRebarConditionRow("Mu", FillFormula("=%s", {"MAXMOMENT"}), FALSE, 0.0, "", 3, 0, "kN·m");
	WriteRebarConditionRow("L", strL, FALSE, 0.0, "DEAD_L", 3, 3, "mm");
	WriteRebarConditionRow("b", "", TRUE, dB, "B", 3, 3, "mm");
	WriteRebarConditionRow("H", "", TRUE, dH, "H", 3, 3, "mm");
	WriteRebarConditionRow("d'", "", TRUE, dCover, "D", 3, 3, "mm");
	WriteRebarConditionRow("d", "", TRUE, dH - dS1 - dCover, "AVAIL_D", 3, 3, "mm");
	// k has no lower bound here; only the steel ratio check bounds β1.
	PutText("k", "O", "P", 0, 0, 2);
	PutText("=", "Q", "Q", 0, 0, 6);
	PutText(FillFormula("=IF(%s>28,0.85-(%s-28)*0.007,0.85)", {"FCK", "FCK"}), "R", "T", 1, 0, 6, 0, "K", 3);
	PutText("Ø(Bending)", "N", "P", 0, 0, 2);
	PutText("=", "Q", "Q", 0, 0, 6);
	PutNumber(rec::PhiBending(pCalc), "R", "T", 2, 0, 6, 0, "BENDING", 3);

	WriteRequiredMainRebar();
	WriteProvidedMainRebar(nPart);
	WriteSteelRatioCheck();
	WriteDistributionAndEndRebar(nPart);
	m_bDesignMomentMissing = FALSE;
}

CString CXLDesignFloor::GuardDesignMoment(const CString& strVerdict) const
{
	if (!m_bDesignMomentMissing || strVerdict.Left(1) != "=")
		return strVerdict;
	return FillFormula("=IF(ISNUMBER(%s),", {GetDesignMomentKey()}) + strVerdict.Mid(1) + ",\"... N.G\")";
}

void CXLDesignFloor::WriteRequiredMainRebar()
{
	// Mu = Φ·As·fy·(d − a/2) with a = As·fy/(0.85·fck·b) (도로교설계기준 강도설계법,
	// 콘크리트구조설계기준 6.2): a quadratic in As whose smaller root is the
	// required area, the one the deck design computes.  A negative
	// discriminant means no area carries Mu: the sheet then says so and the
	// main bars are N.G.
	PutText("[ Req'd d&As ]", "D", "D", 0, 1, 0);
	PutText("(☞ 콘.설.기 6.3.2)", "T", "T", 1, 1, 0);

	PutText("a", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutText("As ×fy / ( 0.85 × fck × b )", "F", "F", 0, 1, 0);
	PutText("=", "N", "N", 0, 0, 6);
	PutText(FillFormula("=%s/(0.85*%s*%s)", {"FY", "FCK", "B"}), "O", "Q", 0, 0, 6, 0, "COEFFCIENT_a", 3);
	PutText("As", "R", "R", 1, 1, 0);

	PutText("Mu", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(" Φ × As × fy × ( d - a/2) ", "F", "F", 0, 1, 0);
	PutText("=", "N", "N", 0, 0, 6);
	PutText(FillFormula("=-0.5*%s*%s*%s", {"COEFFCIENT_a", "BENDING", "FY"}), "O", "Q", 0, 0, 6, 0, "COEFFCIENT_A", 3);
	PutText("As²", "R", "R", 0, 1, 0);
	PutText("+", "S", "S", 0, 0, 6);
	PutText(FillFormula("=%s*%s*%s", {"BENDING", "FY", "AVAIL_D"}), "T", "V", 0, 0, 6, 0, "COEFFCIENT_B", 3);
	PutText("As", "W", "W", 1, 1, 0);

	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=%s*1000000", {GetDesignMomentKey()}), "F", "H", 2, 0, 6, 0, "COEFFCIENT_C", 0);

	WriteRebarFormulaRow("∴ Req'd", "As",
	                     FillFormula("=IF(%s^2 - 4 * %s *(-1*%s)<0,0,(-%s + SQRT(%s^2 - 4 * %s *(-1*%s)))/(2*%s))",
	                                 {"COEFFCIENT_B", "COEFFCIENT_A", "COEFFCIENT_C", "COEFFCIENT_B", "COEFFCIENT_B",
	                                  "COEFFCIENT_A", "COEFFCIENT_C", "COEFFCIENT_A"}),
	                     "REQ_AS", "mm²", 1, 0, 0);
	// The section itself is too small when no area of steel carries Mu.
	PutText(FillFormula("=IF(%s^2 - 4 * %s *(-1*%s)<0,\"단면부족: Mu > 최대 ΦMn\",\"\")",
	                    {"COEFFCIENT_B", "COEFFCIENT_A", "COEFFCIENT_C"}),
	        "S", "S", 1, 3, 0, 0, "REQ_OVERLOAD", 0);
	WriteRebarFormulaRow("Min.", "As = Req'd As × 4/3", FillFormula("=%s*4/3", {"REQ_AS"}), "MIN_AS1", "mm²");
	WriteRebarFormulaRow("Min.", "As = 0.002 × b × d", FillFormula("=0.002 * %s * %s", {"B", "AVAIL_D"}), "MIN_AS2",
	                     "mm²");
	WriteRebarFormulaRow("Min.", "As = 1.4 / fy × b × d", FillFormula("=1.4 / %s * %s * %s", {"FY", "B", "AVAIL_D"}),
	                     "MIN_AS3", "mm²");
	WriteRebarFormulaRow("Min.", "As = 0.25×√fck/fy×b×d",
	                     FillFormula("=0.25 * SQRT(%s) / %s * %s * %s", {"FCK", "FY", "B", "AVAIL_D"}), "MIN_AS4",
	                     "mm²");
}

void CXLDesignFloor::WriteProvidedMainRebar(long nPart)
{
	namespace rec = deck_record;
	CCalcData* pCalc = GetCalcData();
	// Both cycles share the first cycle's spacing.
	WriteRebarBarRow(TRUE, FALSE, rec::BarText(pCalc, nPart, rec::kMainGen1), "CASEH1_1CYCLE", "", TRUE,
	                 rec::MainSpacing(pCalc, nPart), "CTC1", "USEAS1_1CYCLE");
	WriteRebarBarRow(FALSE, FALSE, rec::BarText(pCalc, nPart, rec::kMainGen2), "CASEH1_2CYCLE",
	                 FillFormula("=%s", {"CTC1"}), FALSE, 0.0, "CTC1_2CYCLE", "USEAS1_2CYCLE");
	PutText("합계 :", "M", "M", 0, 0, 0);
	PutText(FillFormula("=%s+%s", {"USEAS1_1CYCLE", "USEAS1_2CYCLE"}), "O", "Q", 0, 0, 6, 1, "USEAS1", 3);
	PutText("mm²", "R", "R", 0, 1, 0);
	// An overloaded section fails whatever bars it has.
	const CString strVerdict = FillFormula(deck_rebar::kMainVerdict, {"MIN_AS2", "MIN_AS4", "REQ_AS", "USEAS1", "REQ_AS", "MIN_AS2",
	                                                                  "MIN_AS4", "MIN_AS1", "USEAS1", "MIN_AS1", "USEAS1", "MIN_AS2",
	                                                                  "MIN_AS4"});
	PutText(GuardDesignMoment(FillFormula("=IF(%s^2 - 4 * %s *(-1*%s)<0,\"... N.G\",",
	                                      {"COEFFCIENT_B", "COEFFCIENT_A", "COEFFCIENT_C"}) +
	                          strVerdict.Mid(1) + ")"),
	        "S", "S", 2, 3, 0, 1);
}

void CXLDesignFloor::WriteSteelRatioCheck()
{
	PutText("[ RE-BAR RATIO CHECK ]", "D", "D", 1, 1, 0);
	PutText("P", "C", "D", 0, 0, 2);
	PutText("=", "E", "E", 0, 0, 6);
	PutText("As / ( b × d )", "F", "F", 1, 1, 0);
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=\"\"&%s&\" / ( \"&%s&\" × \"&%s&\" ) \"", {"USEAS1", "B", "AVAIL_D"}), "F", "F", 1, 1, 0);

	// Pmax = 0.75·0.85·β1·fck/fy·600/(600+fy), β1 = k but at least 0.65.
	PutText("=", "E", "E", 0, 0, 6);
	PutText(FillFormula("=%s/(%s*%s)", {"USEAS1", "B", "AVAIL_D"}), "F", "H", 0, 0, 6, 0, "P", 3);
	PutText("Pmax", "J", "K", 0, 0, 6);
	PutText("=", "L", "L", 0, 0, 6);
	PutText("0.75 × Pb", "M", "M", 0, 1, 0);
	PutText("=", "P", "P", 0, 0, 6);
	PutText(FillFormula("=0.75*0.85*%s*(600/(600+%s))/%s*MAX(%s,0.65)", {"FCK", "FY", "FY", "K"}), "Q", "S", 0, 0, 6,
	        0, "PMAX", deck_rebar::kRatioDecimals);
	// A ratio equal to Pmax passes (ρ ≤ 0.75 ρb, 도로교설계기준 콘크리트교편,
	// 휨부재의 최대 철근비) and reads "=".  Both are judged to the decimals
	// Pmax shows: the three of P's cell would round a ratio of 0.0215 to
	// 0.022 and fail it against 0.02195.
	PutText(ShownSignFormula("P", deck_rebar::kRatioDecimals, "PMAX", deck_rebar::kRatioDecimals), "I", "I", 1, 3, 6);
	PutText(ShownVerdictFormula("P", deck_rebar::kRatioDecimals, "PMAX", deck_rebar::kRatioDecimals, FALSE), "S", "S", 2, 3, 0, 1);

	PutText("[ DESIGN MOMENT CHECK ]", "D", "D", 1, 1, 0);
	WriteRebarFormulaRow("Max.", "c = 0.75×600 / (600+fy) × d",
	                     FillFormula("=0.75 * 600 / (600 + %s) * %s", {"FY", "AVAIL_D"}), "MAX_C", "mm", 0, 6);
	// a = β1·c (콘크리트구조설계기준 6.2.1(7)), β1 as in Pmax: a below Max. a
	// is then the same statement as P below Pmax.
	WriteRebarFormulaRow("Max.", "a = β1 × c", FillFormula("=MAX(%s,0.65)*%s", {"K", "MAX_C"}), "MAX_A", "mm", 0, 6);
	WriteRebarFormulaRow("", "a = fy * As / (0.85 * fck * b)",
	                     FillFormula("=%s * %s / (0.85 * %s * %s)", {"FY", "USEAS1", "FCK", "B"}), "a", "mm", 0, 6, 0);
	PutText("Max. a", "T", "T", 0, 1, 0);
	PutText(ShownSignFormula("a", 3, "MAX_A", 3), "S", "S", 1, 3, 6, 1);
	WriteRebarFormulaRow("", "jd = d - a / 2", FillFormula("=%s - %s /2", {"AVAIL_D", "a"}), "jd", "mm", 0, 6);
	WriteRebarFormulaRow("", "C = 0.85 × fck × a × b", FillFormula("=0.85 * %s * %s * %s/1000", {"FCK", "a", "B"}),
	                     "C", "kN", 0, 6);
	WriteRebarFormulaRow("", "T = fy × As", FillFormula("=%s * %s/1000", {"FY", "USEAS1"}), "T", "kN", 0, 6);
	WriteRebarFormulaRow("", "ΦMn = Φfy ×As ×jd",
	                     FillFormula("=%s * %s * %s * %s/1000000", {"BENDING", "FY", "USEAS1", "jd"}), "BENDING_MN",
	                     "kN·m", 0, 6, 2);

	// ΦMn equal to Mu passes (φMn ≥ Mu, 콘크리트구조설계기준 설계휨강도),
	// both judged as shown, to 3 decimals.
	PutText("ΦMn", "G", "H", 0, 0, 6, 1);
	PutText("Mu", "J", "J", 0, 0, 6, 1);
	PutText("=", "K", "K", 0, 0, 6, 1);
	PutText(FillFormula("=%s", {GetDesignMomentKey()}), "L", "N", 0, 0, 6, 1);
	PutText("kN·m", "O", "O", 0, 1, 0);
	PutText(ShownSignFormula("BENDING_MN", 3, GetDesignMomentKey(), 3), "I", "I", 0, 3, 6, 1);
	PutText(GuardDesignMoment(ShownVerdictFormula("BENDING_MN", 3, GetDesignMomentKey(), 3, TRUE)), "S", "S", 2, 3, 0, 1);
}

void CXLDesignFloor::WriteDistributionAndEndRebar(long nPart)
{
	namespace rec = deck_record;
	CCalcData* pCalc = GetCalcData();

	// The distribution bars: 120/√L % of the main bars (L in m), at most 67 %.
	PutText("· 배력철근의 계산", "D", "D", 0, 1, 0);
	PutText("(☞ 도.설.기 3.6.1.4)", "T", "T", 1, 1, 0);
	PutText("배력철근의 주철근에 대한 백분율 : ", "E", "E", 1, 1, 0);
	PutText("120 / √L", "F", "F", 0, 1, 0);
	PutText("=", "I", "I", 0, 0, 6);
	PutText(FillFormula("=\"120 / √ \"&%s/1000", {"DEAD_L"}), "J", "J", 0, 1, 0);
	PutText("=", "N", "N", 0, 0, 6);
	// Without a span the percentage has no bound of its own: the limit holds.
	CString strRate;
	strRate.Format("=IF(%%s>0,120/SQRT(%%s/1000),%g)", deck_rebar::kDistributionLimit);
	PutText(FillFormula(strRate, {"DEAD_L", "DEAD_L"}), "O", "P", 0, 0, 6, 0, "RATE", 0);
	PutText("%", "Q", "Q", 0, 0, 6);
	PutNumber(deck_rebar::kDistributionLimit, "S", "U", 0, 0, 6, 0, "ARATE", 0);
	PutText("%", "V", "V", 0, 0, 6);
	PutText(ShownSignFormula("RATE", 0, "ARATE", 0), "R", "R", 1, 3, 6, 1);

	PutText(FillFormula("=\"As × \"&IF(%s>%s, ROUND(%s,3), ROUND(%s,3))&\"% = \"&ROUND(%s,3)&\" × \"&IF(%s>%s, "
	                    "ROUND(%s/100, 3), ROUND(%s/100,3))",
	                    {"RATE", "ARATE", "ARATE", "RATE", "REQ_AS", "RATE", "ARATE", "ARATE", "RATE"}),
	        "F", "F", 0, 1, 0);
	PutText("=", "N", "N", 0, 0, 6);
	PutText(FillFormula("=%s * IF(%s>=%s, %s,%s)/100", {"REQ_AS", "RATE", "ARATE", "ARATE", "RATE"}), "O", "Q", 0, 0,
	        6, 0, "AS_BAERUCK", 3);
	PutText("mm²", "R", "R", 1, 1, 0);

	// Shrinkage and temperature bars over the whole thickness h, not d.
	PutText("수축·온도철근량 :", "E", "E", 0, 1, 0);
	PutText("(☞ 도.설.기 5.7.2)", "T", "T", 1, 1, 0);
	PutText(FillFormula("=\"0.0020 × b × h  =  0.0020 × \"&%s&\" ×  \"&%s", {"B", "H"}), "F", "F", 0, 1, 0);
	PutText("=", "Q", "Q", 0, 0, 6);
	PutText(FillFormula("=0.002 * %s * %s", {"B", "H"}), "R", "T", 0, 0, 6, 0, "AS_TEMPARATURE", 3);
	PutText("mm²", "U", "U", 1, 1, 0);
	WriteRebarBarRow(TRUE, TRUE, rec::BarText(pCalc, nPart, rec::kDistGen), "CASEH3", "", TRUE,
	                 rec::DistSpacing(pCalc, nPart), "CTCB", "USEAS_BAERUCK");
	// Both requirements, each judged on the areas as shown.
	const long nA = deck_rebar::kAreaDecimals;
	PutText(GuardDesignMoment("=IF(AND(" + ShownConditionFormula("USEAS_BAERUCK", nA, "AS_BAERUCK", nA, TRUE) + ", " +
	                          ShownConditionFormula("USEAS_BAERUCK", nA, "AS_TEMPARATURE", nA, TRUE) +
	                          "), \"... O.K\", \"... N.G\")"),
	        "S", "S", 1, 3, 6, 1);

	// The end zone carries twice the general zone's required bars.
	PutText("② 단부설계", "C", "C", 1, 1, 0);
	PutText("[ Req'd d&As ]", "D", "D", 1, 1, 0);
	WriteEndZoneRequired("REQ_AS", "REQAS_DANBU");
	WriteRebarBarRow(TRUE, TRUE, rec::BarText(pCalc, nPart, rec::kMainEnd1), "CASEH2_1CYCLE", "", TRUE,
	                 rec::EndMainSpacing(pCalc, nPart), "CTC2", "USEAS_DANBU_1CYCLE");
	WriteRebarBarRow(FALSE, TRUE, rec::BarText(pCalc, nPart, rec::kMainEnd2), "CASEH2_2CYCLE",
	                 FillFormula("=%s", {"CTC2"}), FALSE, 0.0, "CTC2_2CYCLE", "USEAS_DANBU_2CYCLE");
	// The general bars run on through the end zone and the end bars are laid
	// between them, so the end zone holds both (도로교설계기준, 캔틸레버판 단부:
	// twice the bars of the slab beside it), as the deck design judges it.
	PutText(deck_rebar::kEndZoneTotal, "E", "M", 0, 0, 0);
	PutText(FillFormula("=%s+%s+%s", {"USEAS1", "USEAS_DANBU_1CYCLE", "USEAS_DANBU_2CYCLE"}), "O", "Q", 0, 0, 6, 1,
	        "USEAS_DANBU", 3);
	PutText("mm²", "R", "R", 0, 1, 0);
	PutText(GuardDesignMoment(ShownVerdictFormula("USEAS_DANBU", nA, "REQAS_DANBU", nA, TRUE)), "S", "S", 1, 3, 0, 1);

	PutText("[ 배력철근 ]", "D", "D", 1, 1, 0);
	WriteEndZoneRequired("AS_BAERUCK", "REQAS_DANBU_BAERUCK");
	WriteRebarBarRow(TRUE, TRUE, rec::BarText(pCalc, nPart, rec::kDistEnd), "CASEH4", "", TRUE,
	                 rec::EndDistSpacing(pCalc, nPart), "CTCB1", "USEAS_DANBU_BAERUCK");
	PutText(deck_rebar::kEndZoneTotal, "E", "M", 0, 0, 0);
	PutText(FillFormula("=%s+%s", {"USEAS_BAERUCK", "USEAS_DANBU_BAERUCK"}), "O", "Q", 0, 0, 6, 1,
	        "USEAS_DANBU_BAERUCK_SUM", 3);
	PutText("mm²", "R", "R", 0, 1, 0);
	PutText(GuardDesignMoment(ShownVerdictFormula("USEAS_DANBU_BAERUCK_SUM", nA, "REQAS_DANBU_BAERUCK", nA, TRUE)), "S",
	        "S", 1, 3, 0, 1);

	// The end-zone bars reach over the span L of a cantilever, half the span
	// between the girders.
	PutText("[ 배치범위 ]", "D", "D", 1, 1, 0);
	if (nPart == 2)
		PutText(FillFormula("=\" 고정하중에 의한 지간 ( L = \"&%s/1000&\"m )의 ½ 이상 --------------> \"&%s/2/1000&\" m 적용\"",
		                    {"DEAD_L", "DEAD_L"}),
		        "E", "E", 2, 1, 0);
	else
		PutText(FillFormula("=\" 캔틸레버판의 고정하중에 의한 지간 ( L = \"&%s/1000&\"m )이상 적용\"", {"DEAD_L"}), "E", "E",
		        2, 1, 0);
}

void CXLDesignFloor::WriteEndZoneRequired(const char* szSourceKey, const char* szKey)
{
	PutText("Req'd", "E", "F", 0, 0, 6);
	PutText("As", "G", "G", 0, 0, 6);
	PutText("=", "H", "H", 0, 0, 6);
	PutText(FillFormula("=\"\"&ROUND(%s,3)&\" mm²×  2\"", {szSourceKey}), "I", "M", 0, 1, 0);
	PutText("=", "N", "N", 0, 0, 6);
	PutText(FillFormula("=%s*2", {szSourceKey}), "O", "Q", 0, 0, 6, 0, szKey, 3);
	PutText("mm²", "R", "R", 1, 1, 0);
}
