#pragma once
// A plate placed by its distance from a support along the girders: the rule
// the jack-up and the support stiffener steps share.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace support_offset
{
// Whether a plate dOffset (mm, along the girder) from support nJijum stands
// between the ends of every girder, the centre-line girder included.
inline bool OnEveryGirder(CDararIzidurApp& bridge, long nJijum, double dOffset)
{
	for (long nG = -1; nG < bridge.GetGirdersu(); ++nG)
	{
		CPlateGirderApp* pGir = bridge.GetGirder(nG);
		if (pGir == nullptr)
			continue;
		const double s = pGir->GetStationOffset(pGir->GetStationOnJijum(nJijum), pGir->GetAngleOnJijum(nJijum), dOffset);
		if (s <= pGir->GetSSS(OFF_STT_GIRDER) || s >= pGir->GetSSS(OFF_END_GIRDER))
			return false;
	}
	return true;
}

// Puts into gir's Bx list, under flag, a Bx at every offset of every
// support j (0 to nLastJijum: offsetsAt(j), mm along the girder), in
// place of the Bx the flag had; the Bx that hold a link of keep stay.
void PressOffsetBx(CPlateGirderApp& gir, long nLastJijum, uint64_t flag,
                   const std::function<std::vector<double>(long)>& offsetsAt, CDWordArray& keep);
} // namespace support_offset
