#pragma once
// A plate placed by its distance from a support along the girders: the rule
// the jack-up and the support stiffener steps share.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <cstdint>
#include <functional>
#include <vector>

class CGridCtrl;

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
// The grid of a step that sets plates by support: a row a support (0 to
// nLastJijum, its name in column 0 under "구 분"), rows 20 high, columns 50
// wide, and nOffsets offset columns from nFirstCol titled szOffsetTitle
// with their number from 1 (a printf format taking an int).
void TitleSupportGrid(CGridCtrl& g, const CDararIzidurApp& bridge, long nLastJijum, int nCols, int nFirstCol,
                      long nOffsets, const char* szOffsetTitle);
} // namespace support_offset
