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

STRESSOUT_LINES_STANDIN(SlabSectionOutput(CStringArray& arrLines))
STRESSOUT_LINES_STANDIN(SlabSectionOutputLeft(CStringArray& arrLines))
STRESSOUT_LINES_STANDIN(SlabSectionOutputRight(CStringArray& arrLines))
STRESSOUT_LINES_STANDIN(SlabSectionOutputCenter(CStringArray& arrLines))
STRESSOUT_LINES_STANDIN(SlabSectionOutputReview(CStringArray& arrLines))
STRESSOUT_LINES_STANDIN(Output_DeadLoad(CStringArray& arrLines, long))
STRESSOUT_LINES_STANDIN(SlabRebarOutput(CStringArray& arrLines, long))
STRESSOUT_RICH_STANDIN(Output_MoveLoad(int, CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_MoveLoadCenter(CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_WindLoad(long, CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_CollisionLoad(long, CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_CentriodLoad(long, CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(OutPut_CentriodLoadCenter(CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_TotalCombinationLoad(long, CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_SlabThickness(long, CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_SlabThickness_Tendon(CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(SlabSectionPrestress(long, CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(SlabPrestresscheck(long, CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_RebarQtyExperienceCheck(CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_UltimateLoad(long, CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_UltimateLoadCheck(long, CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_FixingPlate(CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_RebarQtyCheck(long, CXvRichEdit& ctlReport, long))
STRESSOUT_RICH_STANDIN(Output_InnerFloor(CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_DroopReview(long, CXvRichEdit& ctlReport))
STRESSOUT_RICH_STANDIN(Output_CrackReview(long, CXvRichEdit& ctlReport))

#undef STRESSOUT_LINES_STANDIN
#undef STRESSOUT_MAP_STANDIN
#undef STRESSOUT_RICH_STANDIN

void CPlateStressOut::SeekFlange_Web(double& dFlange, double& dWeb)
{
	dFlange = 0.0;
	dWeb = 0.0;
}

// ---- verdict runs -----------------------------------------------------------------------

void CPlateStressOut::FillOnOKorNG(CXvRichEdit& ctlReport, int bOK, long n)
{
	CString szRun = bOK ? "            ...O.K\n" : "            ...N.G\n";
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
	s.Format("     제%ld열 : ρ = %9.2f N/EA", nRow, dForce);
	return s;
}

CString CPlateStressOut::SpliceShearLine(long nBolts, double dForce)
{
	CString s;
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
