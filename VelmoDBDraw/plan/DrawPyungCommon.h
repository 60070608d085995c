#pragma once
// What the plan drawer's sources share: the bridge of the data root and the
// element styles.  Internal to the plan drawer.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <DavaroGeo/DPoint.h>
#include <DelvoConfig/DelvoOptionStd.h>

class CDavaro;

namespace draw_pyung
{
// Chord step of lines drawn along an alignment (mm), as the drawers pass it.
constexpr double kLineStep = 600.0;

inline CDPoint Square() { return CDPoint(0.0, 1.0); }

inline CDararIzidurApp* BridgeOf(CDataManage* pDM) { return pDM != nullptr ? pDM->GetBridge() : nullptr; }

// Applies drawing element nElement (variant, last) to the drawing.
inline void SetEnv(CDataManage* pDM, CDavaro* pDom, long nElement, long nVariant = 0, long nLast = -1)
{
	if (pDM != nullptr && pDM->GetOptionStd() != nullptr)
		pDM->GetOptionStd()->SetEnvType(pDom, nElement, nVariant, nLast);
}

inline void SetLType(CDataManage* pDM, CDavaro* pDom, long nType)
{
	if (pDM != nullptr && pDM->GetOptionStd() != nullptr)
		pDM->GetOptionStd()->SetEnvLType(pDom, nType);
}
}  // namespace draw_pyung
