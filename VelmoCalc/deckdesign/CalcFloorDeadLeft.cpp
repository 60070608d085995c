#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"
// Dead load of the left cantilever: the entry takes the Bx at girder 0's
// first support; the rows come from the edge engine (CalcFloorDeadEdge.cpp).
long CCalcFloor::CalcSlabLeftDeadLoad(CStringArray& arrCells)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge && pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : nullptr;
	CPlateBasicIndex* pBx = pGir ? pGir->GetBxOnJijum(0) : nullptr;
	if (pBx == nullptr)
		return 0;
	const double dW = pBridge->GetLengthHDanDom(pBx, 0);
	const long nType = GetGuardWallType(0);
	CallGuardType(0, nType, pBx, arrCells, dW);
	return nType;
}
void CCalcFloor::CalcSlabLeft(CPlateBasicIndex* pBx, CStringArray& arrCells, double, double& dLoad, double& dMoment)
{
	CalcSlabEdge(0, pBx, arrCells, dLoad, dMoment);
}
void CCalcFloor::CalcGuardLeftType0(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(0, 0, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardLeftType1(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(0, 1, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardLeftType2(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(0, 2, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardLeftType3(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(0, 3, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardLeftType4(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(0, 4, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardLeftType5(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(0, 5, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardLeftType6(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(0, 6, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardLeftType7(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(0, 7, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardLeftType8(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(0, 8, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardLeftType99(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(0, 99, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardLeftType100(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(0, 100, pBx, arrCells, dW); }
