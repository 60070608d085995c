#include "VelmoCalc/deckdesign/CalcFloor.h"

// Dead load of the slab between the girders, the combination and the
// empirical design (being written).
long CCalcFloor::CalcSlabCenterDeadLoad(CStringArray&) { return 0; }
double CCalcFloor::CalcCantileverPreDeadLoad(long nPart) { return nPart >= 0 && nPart < 3 ? m_dMomentPreDead[nPart] : 0.0; }
double CCalcFloor::CalcCantileverPostDeadLoad(long nPart) { return nPart >= 0 && nPart < 3 ? m_dMomentPostDead[nPart] : 0.0; }
int CCalcFloor::GetCalcGuardRail(CPlateBasicIndex*, double& dPos, double& dWeight, int)
{
	dPos = dWeight = 0.0;
	return 1;
}
int CCalcFloor::GetCalcJungBunDe(CPlateBasicIndex*, double& dWeight)
{
	dWeight = 0.0;
	return 0;
}
void CCalcFloor::GetCalcGuardType1(double&, double&, double, int) {}
void CCalcFloor::GetCalcGuardType2(double&, double&, double, int) {}
void CCalcFloor::GetCalcGuardType3(double&, double&, double, int) {}
void CCalcFloor::GetCalcGuardType4(double&, double&, double, int) {}
void CCalcFloor::GetCalcGuardType5(double&, double&, double, int) {}
void CCalcFloor::GetCalcGuardType6(double&, double&, double, int) {}
void CCalcFloor::GetCalcGuardType7(double&, double&, double, int) {}
void CCalcFloor::GetCalcGuardType8(double&, double&, double, int) {}
void CCalcFloor::SetLoadComposite(long nPart)
{
	if (nPart == 2)
		SetLoadCompositeCenter();
	else
		SetLoadCompositeCantilever(nPart);
}
void CCalcFloor::SetLoadCompositeCantilever(long) {}
void CCalcFloor::SetLoadCompositeCenter() {}
void CCalcFloor::SetFloorExperienceDesign() {}
