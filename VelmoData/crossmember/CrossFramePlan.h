#pragma once
// Plan placement shared by the cross beam and the vertical bracing: the
// points where a cross frame meets the two girder webs and whether it
// meets the alignment at an angle.

#include <DavaroGeo/DPoint.h>

#include <mfc/Afx.h>

class CPlateBasicIndex;
class CPlateGirderApp;

// Plan points half a web thickness inside the two girders' centre lines on
// the skew line through the two girder centre points of the cross frame at
// pBx (the pair shifts one girder to the left on the last girder); both
// (0, 0) when a matching Bx is missing.
void GetCrossFrameXyBaseLR(CPlateBasicIndex* pBx, CDPoint& ptL, CDPoint& ptR);
// Unit plan direction of the cross frame at pBx, from the left point of
// GetCrossFrameXyBaseLR to the right one.
CDPoint GetCrossFrameVectorPlan(CPlateBasicIndex* pBx);
// Unit plan direction of the girder's alignment at a station; (1, 0)
// without an alignment.
CDPoint GetGirderAzimuth(const CPlateGirderApp* pGir, double dSta);
// A frame of plan direction vPlan is skew unless it is square to the
// alignment at pBx to three decimals of the sine; FALSE without a Bx.
BOOL IsCrossFrameSkew(CPlateBasicIndex* pBx, CDPoint vPlan);
