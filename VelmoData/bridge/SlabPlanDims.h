#pragma once
// Slab dimensions of the slab dimensions step that the plan drawers read
// and that no step keeps yet: the reference-thickness position
// "기준두께위치" (mm from the flange edge at the widest slab; negative
// towards the girder centre) and the haunch point list whose first and
// last x widen the plan's second cantilever haunch lines.  The position is
// the step's W (the seventh slab value); no step keeps the haunch point list
// yet, so it reads empty.

#include <DavaroGeo/DPointArray.h>

class CDararIzidur;

namespace bridge_slab
{
double GetThickRefPos(const CDararIzidur* pBridge);
const CDPointArray& GetHunchPoints(const CDararIzidur* pBridge);
}  // namespace bridge_slab
