/*
 * Draws one edge barrier with its dimension chain into a local drawing and adds the result to the
 * caller's view. Both sides follow the same steps and differ in indices and in the mirrored draw
 * calls.
 */
#include "Entravo/deckdesign/CantileverBarrierPreview.h"

#include "Entravo/calc/FigureEnv.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawCalc.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <Davaro/Davaro.h>

namespace cantilever_barrier_preview
{
void DrawBarrierSide(CDataManage* pData, CDararIzidurApp* pBridge, CPlateBasicIndex* pBx, CDavaro* pView, BOOL bLeft,
                     BarrierDims dims)
{
	CVelmoDrawCalc drawCalc(pData);
	CCalcGeneral general(pData);
	CCalcFloor floor(pData);
	// The barrier of the left edge is guard wall 0, that of the right edge
	// guard wall 2, on the first or the last transverse segment.
	CCentSeparation* pSep = pBridge->GetCurGuardWall(bLeft ? 0 : 2);
	const long nSegs = pBridge->GetQtyHDanNode();
	// The right side uses the last segment, index 4 of 5, for example. With no segments or no
	// barrier the length is 0, which also avoids asking for index -1.
	const double dLen = pSep == nullptr || nSegs == 0 ? 0.0 : pBridge->GetLengthHDanDom(pBx, bLeft ? 0 : nSegs - 1);
	// Scale and style are set on D before anything is drawn; pView receives the shapes only at the
	// end.
	CDavaro D(pView);
	D.SetScaleDim(20.0);
	figure_env::SetOptionEnv(pData, &D, 40);
	drawCalc.SetDBLoad(general.GetDBLOAD_Dis_CAR(), general.GetDBLOAD_Dis_Tank(), general.GetDBLOAD_Dis_Trailer());
	// Types are numbered by edge, 0 and 1, unlike the guard walls above, which are 0 and 2.
	drawCalc.SetGuardType(floor.GetGuardWallType(bLeft ? 0 : 1));
	if (bLeft)
	{
		drawCalc.DrawGuardWallInputLeft(&D, pSep, dLen);
		if (dims == BarrierDims::FloorLoads)
			drawCalc.DrawFloorLoadInputLeftDim(&D, pSep, dLen);
		else
			drawCalc.DrawGuardDivideDimLeft(&D, pSep, dLen, 0);
	}
	else
	{
		drawCalc.DrawGuardWallInputRight(&D, pSep, dLen);
		if (dims == BarrierDims::FloorLoads)
			drawCalc.DrawFloorLoadInputRightDim(&D, pSep, dLen);
		else
			drawCalc.DrawGuardDivideDimRight(&D, pSep, dLen, 0);
	}
	*pView << D;
}
}  // namespace cantilever_barrier_preview
