#pragma once
// The slab dimensions step's values by meaning, for every reader: the
// reference-thickness position W "기준두께위치" (mm from the flange edge at
// the widest slab; negative towards the girder centre; the seventh slab
// value), the haunch reach W1 and the haunch slope X (below), and the
// haunch point list whose first and last x widen the plan's second
// cantilever haunch lines (no step keeps it yet, so it reads empty).

#include <DavaroGeo/DPointArray.h>

class CDararIzidur;
class CDararIzidurApp;

namespace bridge_slab
{
double GetThickRefPos(const CDararIzidur* pBridge);
// W1 "슬래브돌출길이": how far the slab's haunch reaches beyond the upper
// flange's edge before its slope starts (the eighth slab value).
double GetOverhangW1(const CDararIzidur* pBridge);
// X of the haunch slope "1 : X" (the fifth slab value).
double GetHunchSlopeX(const CDararIzidur* pBridge);
const CDPointArray& GetHunchPoints(const CDararIzidur* pBridge);
// The bridge keeps the slab overhangs (m_dWidthSlabLeft, m_dWidthSlabRight:
// first girder to the left slab edge, last girder to the right one) beside
// the two slab-edge lines that GetWidthSlabLeft/Right measure; whatever
// places girders or edge lines sets the overhangs from them here, as the
// cross-section step does when it saves.  Nothing without girders or edges.
void KeepOverhangsWithEdgeLines(CDararIzidurApp* pBridge);
}  // namespace bridge_slab
