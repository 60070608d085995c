#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"
// Dead load of the right cantilever: the entry takes the last girder's
// cross-beam Bx at its narrowest upper flange; the rows come from the edge
// engine (CalcFloorDeadEdge.cpp).
long CCalcFloor::CalcSlabRightDeadLoad(CStringArray& arrCells)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge && pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(pBridge->GetGirdersu() - 1) : nullptr;
	CPlateBasicIndex* pBx = pGir ? pGir->GetCrossBxAtMinFlangeWidth() : nullptr;
	if (pBx == nullptr || pBridge->GetQtyHDanNode() < 1)
		return 0;
	double dW = pBridge->GetLengthHDanDom(pBx, pBridge->GetQtyHDanNode() - 1);
	const long nType = GetGuardWallType(1);
	// Without a barrier the pavement covers the whole span.
	if (nType == 99)
		dW = 0.0;
	CallGuardType(1, nType, pBx, arrCells, dW);
	return nType;
}
void CCalcFloor::CalcSlabRight(CPlateBasicIndex* pBx, CStringArray& arrCells, double, double& dLoad, double& dMoment)
{
	CalcSlabEdge(1, pBx, arrCells, dLoad, dMoment);
}
void CCalcFloor::CalcGuardRightType0(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(1, 0, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardRightType1(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(1, 1, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardRightType2(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(1, 2, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardRightType3(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(1, 3, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardRightType4(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(1, 4, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardRightType5(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(1, 5, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardRightType6(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(1, 6, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardRightType7(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(1, 7, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardRightType8(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(1, 8, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardRightType99(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(1, 99, pBx, arrCells, dW); }
void CCalcFloor::CalcGuardRightType100(CPlateBasicIndex* pBx, CStringArray& arrCells, double dW) { CalcGuardEdge(1, 100, pBx, arrCells, dW); }
