#pragma once
// Drawing what a deck rebar record draws of itself: the record draws into a
// child drawing of the target set in the element's style, and the child is
// appended to the target.  A null target or record draws nothing.

#include "VelmoData/bridge/DataManage.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

namespace deck_part_draw
{
// The drawing element's layer, colour and line style from the configuration.
inline void SetElement(CDataManage* pDataManage, CDavaro* pDom, long nElement)
{
	if (CDelvoOptionStd* pOpt = pDataManage ? pDataManage->GetOptionStd() : nullptr)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

template <class Part>
void DrawPart(CDataManage* pDataManage, CDavaro* pDom, const Part* pPart, long nElement,
              void (Part::*pDraw)(CDavaro*) const)
{
	if (pDom == nullptr || pPart == nullptr)
		return;
	CDavaro child(pDom);
	SetElement(pDataManage, &child, nElement);
	(pPart->*pDraw)(&child);
	*pDom << child;
}
}  // namespace deck_part_draw
