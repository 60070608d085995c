#include "VelmoData/bridge/DeckGirderGeometry.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Trasso/LineInfo.h>

namespace deck_geometry
{
CDPoint GirderXy(const CPlateGirderApp* pGir, double dSta, double dDis, CDPoint vAng)
{
	const CLineInfo* pLine = pGir ? pGir->GetLine() : NULL;
	if (pLine == NULL)
		return CDPoint(0.0, 0.0);
	const CDPoint base = pLine->GetXyLineDis(dSta, pGir->m_dGirderCenter);
	// The skewed line's direction towards the right-hand side.
	const CDPoint dir = pLine->GetXyLineByLengthAndAngle(dSta, 1.0, vAng) - pLine->GetXyLine(dSta);
	return base + dir * dDis;
}

CPlateBasicIndex* MatchBx(const CPlateBasicIndex* pBx, CPlateGirderApp* pGir, bool bVertFallback)
{
	if (pBx == NULL || pGir == NULL)
		return NULL;
	if (pBx->GetGirder() == pGir)
		return const_cast<CPlateBasicIndex*>(pBx);
	CPlateBasicIndex* pMatch = pBx->GetBxMatchByCrossBeam(pGir);
	if (pMatch != NULL || !bVertFallback)
		return pMatch;
	const CPlateGirderApp* pOwn = pBx->GetGirder();
	double dSta = pBx->GetStation();
	if (pOwn != NULL && pOwn->GetLine() != pGir->GetLine() && pGir->GetLine() != NULL)
	{
		const CDPoint xy = GirderXy(pOwn, dSta, 0.0);
		if (!pGir->GetLine()->GetStationMatchVerticalByXy(xy, dSta))
			return NULL;
	}
	return pGir->GetBxByStation(dSta);
}

double DisToNextGirder(const CPlateBasicIndex* pBx)
{
	const CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : NULL;
	CPlateGirderApp* pNext = pGir ? pGir->m_pRight : NULL;
	if (pNext == NULL)
		return 0.0;
	const CPlateBasicIndex* pNextBx = MatchBx(pBx, pNext, true);
	if (pNextBx == NULL)
		return 0.0;
	const CDPoint a = GirderXy(pGir, pBx->GetStation(), 0.0);
	const CDPoint b = GirderXy(pNext, pNextBx->GetStation(), 0.0);
	return (b - a).GetLength();
}
}  // namespace deck_geometry
