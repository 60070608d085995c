#pragma once
// The Bx at which the deck-slab input (slab step, tendon and barrier popups)
// reads the slab: the first cross-member Bx of the centre-line girder, and
// girder 0's cross-member Bx at its widest upper flange.  Before the cross
// members are laid out a girder has none: both then take the girder's Bx at
// support 0, so the slab input works on a bridge that has only its supports.

class CDararIzidurApp;
class CDavaro;
class CPlateBasicIndex;
class CVelmoDrawDanmyun;

CPlateBasicIndex* SlabInputFirstCrossBx(CDararIzidurApp* pBridge);
CPlateBasicIndex* SlabInputTendonBx(CDararIzidurApp* pBridge);

// The slab's cross section at pBx as the slab input previews show it: the
// barriers, the section and the tendons, then the drawing's dimension scale
// dScale per dDiagonal of the section's diagonal (mm).
void DrawSlabInputSection(CVelmoDrawDanmyun& draw, CDavaro& dom, CPlateBasicIndex* pBx, double dDiagonal, double dScale);
