#pragma once
// What every part of the deck sheets starts from: the option store's
// element settings (layer, colour, line type, text size) of the entities a
// part draws next, and the values the parts share.

#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>

class CDavaro;

namespace deck_sheet
{
constexpr double kPi = 3.14159265358979323846;
// The element of dimension lines and their texts.
constexpr long kElemDim = 40;

inline void SetEnv(CDelvoOptionStd* pOpt, CDavaro* pDom, long nElement)
{
	if (pOpt != nullptr)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

inline void SetEnv(CVelmoDrawStd* pStd, CDavaro* pDom, long nElement)
{
	SetEnv(pStd != nullptr ? pStd->m_pDelvoOptionStd : nullptr, pDom, nElement);
}
} // namespace deck_sheet
