/*
 * Supplies small pieces of report text: fixed one-line bodies for several checks, the coloured O.K
 * or N.G run, and the lines of the splice check. The splice builders only format values that are
 * handed to them and return the string, leaving it to the caller to add it to a report.
 */
#include "Entravo/stressout/PlateStressOut.h"

#include <Tabwerk/XvRichEdit.h>

namespace PlateStressOutText
{
const char* const kNoCheckResult = "검토 결과 없음";
}

// ---- checks whose reports are not written yet -----------------------------------------

#define STRESSOUT_LINES_STANDIN(Signature)                  \
	void CPlateStressOut::Signature                         \
	{                                                       \
		arrLines.Add(PlateStressOutText::kNoCheckResult);   \
	}
// Clears the map before adding the line, so values left from an earlier check cannot be read as
// results of this one.
#define STRESSOUT_MAP_STANDIN(Signature)                    \
	void CPlateStressOut::Signature                         \
	{                                                       \
		mapValues.clear();                                  \
		arrLines.Add(PlateStressOutText::kNoCheckResult);   \
	}
#define STRESSOUT_RICH_STANDIN(Signature)                   \
	void CPlateStressOut::Signature                         \
	{                                                       \
		ctlReport.AddText(PlateStressOutText::kNoCheckResult); \
	}

// The commas within a signature lie inside its own parentheses, so the preprocessor still takes it
// as one argument. The macro bodies refer to arrLines and mapValues, so those parameters must keep
// these names; the others can stay unnamed.
STRESSOUT_LINES_STANDIN(Output_GiJumReview(CStringArray& arrLines))
STRESSOUT_LINES_STANDIN(Output_NodeDisplaceCheck(CStringArray& arrLines))
STRESSOUT_LINES_STANDIN(StressCheckVBracingJijumOutput(CStringArray& arrLines, CPlateBasicIndex*))
STRESSOUT_LINES_STANDIN(StressCheckVBracingGenOutput(CStringArray& arrLines, CPlateBasicIndex*))
STRESSOUT_MAP_STANDIN(StressCheckEndCrossBeamGeneralType(CStringArray& arrLines, CPlateBasicIndex*, Results& mapValues))
STRESSOUT_MAP_STANDIN(StressCheckEndCrossBeamVBracingType(CStringArray& arrLines, CPlateBasicIndex*, Results& mapValues))
STRESSOUT_LINES_STANDIN(VerStiff(CStringArray& arrLines, CCrossBeamVerStiff*, long))
STRESSOUT_LINES_STANDIN(HorStiff(CStringArray& arrLines, CCrossBeamHorStiff*))

#undef STRESSOUT_LINES_STANDIN
#undef STRESSOUT_MAP_STANDIN
#undef STRESSOUT_RICH_STANDIN


// ---- verdict runs -----------------------------------------------------------------------

void CPlateStressOut::FillOnOKorNG(CXvRichEdit& ctlReport, int bOK, long n)
{
	CString szRun = bOK ? "            ...O.K\n" : "            ...N.G\n";
	// The run already ends in one line break, so the loop adds n - 1 more: n = 3 gives three in
	// all, and n of 1 or less leaves the one.
	for (long i = 1; i < n; ++i)
		szRun += "\n";
	ctlReport.AddMsg(szRun, bOK ? kColorBlue : kColorRed, 0, 1);
}

// ---- splice-check line builders -------------------------------------------------------

CString CPlateStressOut::SpliceSectionLine(BOOL bPositive)
{
	return bPositive ? "   검토단면 : 정모멘트부" : "   검토단면 : 부모멘트부";
}

CString CPlateStressOut::SpliceBoltRowLine(long nRow, double dForce)
{
	CString s;
	// The fixed width of nine keeps the forces of successive rows aligned while the row numbers
	// have equally many digits.
	s.Format("     제%ld열 : ρ = %9.2f N/EA", nRow, dForce);
	return s;
}

CString CPlateStressOut::SpliceShearLine(long nBolts, double dForce)
{
	CString s;
	// dForce is the finished quotient S / n; nBolts is only printed, so both must come from the
	// same calculation.
	s.Format("   ρs = S / n, n = %ld EA  =  %.2f N/EA", nBolts, dForce);
	return s;
}

CString CPlateStressOut::SpliceComposeLine(double dForce)
{
	CString s;
	s.Format("   ρ = √( ρP²+ ρs ²) =  %.2f N/EA", dForce);
	return s;
}

CString CPlateStressOut::SplicePlateStressLine(BOOL bUpper, double dStress, double dAllow)
{
	CString s;
	s.Format("   %s 이음판 : f = %9.2f MPa < f sa = %.2f MPa", bUpper ? "상부" : "하부", dStress, dAllow);
	return s;
}
