#pragma once
// A plate placed by its distance from a support along the girders: the rule
// the jack-up and the support stiffener steps share.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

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
} // namespace support_offset
