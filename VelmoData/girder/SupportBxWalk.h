#pragma once
// The Bx of one kind at one support of a girder, counted in finder order.

#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

// The n-th Bx of the mask that stands at support nJijum of the girder;
// null when the support has fewer.
inline CPlateBasicIndex* NthBxAtSupport(const CPlateGirderApp* pGir, uint64_t nMask, long nJijum, long n)
{
	long k = 0;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(pGir));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(nMask); pBx != NULL; pBx = finder.GetBxNext())
		if (pGir->GetNumberJijumByBx(pBx) == nJijum && k++ == n)
			return pBx;
	return NULL;
}
