#include "Entravo/stressout/PlateStressOut.h"
#include "Entravo/stressout/SectionCheckData.h"

void CPlateStressOut::StressCheckCoefOutput(CStringArray& arrLines, long nG, double dSta, int nWithOffset)
{
	(void)nG;
	(void)dSta;
	(void)nWithOffset;
	arrLines.Add("검토 결과 없음");
}

void CPlateStressOut::SectionCheckConditions(CStringArray&, SectionCheckData&) {}
void CPlateStressOut::SectionCheckLoadStresses(CStringArray&, SectionCheckData&) {}
void CPlateStressOut::SectionCheckShearTorsion(CStringArray&, SectionCheckData&) {}
void CPlateStressOut::SectionCheckAllowables(CStringArray&, SectionCheckData&) {}
void CPlateStressOut::SectionCheckCombinations(CStringArray&, SectionCheckData&) {}
void CPlateStressOut::SectionCheckCombined(CStringArray&, SectionCheckData&) {}
void CPlateStressOut::SectionCheckYield(CStringArray&, SectionCheckData&) {}
double CPlateStressOut::SectionCheckYieldStress(const CString&) { return 0.0; }
