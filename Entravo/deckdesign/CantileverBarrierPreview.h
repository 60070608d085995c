#pragma once
// The preview of the barrier on one deck cantilever that the deck design
// considerations and the deck dead-load step both show, at the cross beam
// of the first girder where its flange is narrowest.

#include <mfc/Afx.h>

class CDataManage;
class CDararIzidurApp;
class CDavaro;
class CPlateBasicIndex;

namespace cantilever_barrier_preview
{
// The dimension chains drawn with the barrier: those of the loads on the
// cantilever (design considerations), or those of the barrier's pieces as
// the dead-load table lists them.
enum class BarrierDims
{
	FloorLoads,
	GuardPieces
};

// Adds to pView a drawing at dimension scale 20 in the dimension style
// (configuration element 40): the barrier of the left (bLeft) or right
// cantilever at pBx with its dimensions.
void DrawBarrierSide(CDataManage* pData, CDararIzidurApp* pBridge, CPlateBasicIndex* pBx, CDavaro* pView, BOOL bLeft,
                     BarrierDims dims);
}  // namespace cantilever_barrier_preview
