// The blocks of the chapter that later work fills: the negative-moment
// chain, the combination tables, the interaction and safety checks, the TU
// sheets, the user's check and the section outline.  Until then each
// writes nothing and moves no row.

#include "VelmoOutCalc/section/XLSectionCheck.h"

void CXLSectionCheck::PositiveCombinationStress(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::PositiveSafetyCheck(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::ComposeStress(long nG, double dSta) { (void)nG, (void)dSta; }

void CXLSectionCheck::NegativePoseCompose(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::NegativeLiveLoad(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::NegativeWindLoad(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::NegativeCreep(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::NegativeDryShrink(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::NegativeTemperature(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::NegativeCombinationStress(long nG, double dSta) { (void)nG, (void)dSta; }
void CXLSectionCheck::NegativeSafetyCheck(long nG, double dSta) { (void)nG, (void)dSta; }

void CXLSectionCheck::CombinationStressTable(long nG, double dSta, int bPositive)
{
	(void)nG, (void)dSta, (void)bPositive;
}
void CXLSectionCheck::CombinationStressTableFrame(int bWind) { (void)bWind; }
void CXLSectionCheck::CombinationStressTableConcRebar(int bWind, int bHybrid, int bConcrete)
{
	(void)bWind, (void)bHybrid, (void)bConcrete;
}
void CXLSectionCheck::CombinationStressTableSteel(int bWind, int bConcrete) { (void)bWind, (void)bConcrete; }
void CXLSectionCheck::CombinationStressHybridCalc(int bWind, int bConcrete) { (void)bWind, (void)bConcrete; }
void CXLSectionCheck::CombinationStressCalc(int bWind, int bHybrid) { (void)bWind, (void)bHybrid; }

void CXLSectionCheck::SetTUContinousNegativeDLL() {}

void CXLSectionCheck::SectionOutLine() {}
