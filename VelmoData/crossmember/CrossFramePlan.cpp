#include "VelmoData/crossmember/CrossFramePlan.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include "common/text/Rounding.h"

#include <Trasso/LineInfo.h>

#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{
using geo::kSquare;
}

CDPoint GetGirderAzimuth(const CPlateGirderApp* pGir, double dSta)
{
	if (pGir == NULL || pGir->GetLine() == NULL)
		return CDPoint(1.0, 0.0);
	return pGir->GetLine()->GetAngleAzimuth(dSta);
}

void GetCrossFrameXyBaseLR(CPlateBasicIndex* pBx, CDPoint& ptL, CDPoint& ptR)
{
	ptL = ptR = CDPoint(0.0, 0.0);
	CPlateGirderApp* pGirL = pBx ? pBx->GetGirder() : NULL;
	if (pGirL == NULL)
		return;
	CPlateGirderApp* pGirR = pGirL->m_pRight;
	CPlateBasicIndex* pBxL = pBx;
	if (pGirR == NULL)
	{
		pGirR = pGirL;
		pGirL = pGirL->m_pLeft;
		if (pGirL == NULL)
			return;
		pBxL = pBx->GetBxMatchByCrossBeam(pGirL, FALSE);
		if (pBxL == NULL)
			return;
	}
	CPlateBasicIndex* pBxR = pBxL->GetBxMatchByCrossBeam(pGirR, FALSE);
	if (pBxR == NULL)
		return;
	const double dStaL = pBxL->GetStation();
	const double dStaR = pBxR->GetStation();
	const double tL = pGirL->GetThickFactByStation(dStaL, 2, FALSE);
	const double tR = pGirR->GetThickFactByStation(dStaR, 2, FALSE);
	const CDPoint cL0 = pGirL->GetXyGirderDis(dStaL, 0.0, kSquare);
	const CDPoint cR0 = pGirR->GetXyGirderDis(dStaR, 0.0, kSquare);
	const CDPoint d = (cR0 - cL0).Unit();
	const CDPoint a = GetGirderAzimuth(pGirL, dStaL);
	// The frame's direction relative to the alignment (cosine, sine).
	const CDPoint q(a.Dot(d), a.x * d.y - a.y * d.x);
	ptL = pGirL->GetXyGirderDis(dStaL, tL / 2.0, q);
	ptR = pGirR->GetXyGirderDis(dStaR, -tR / 2.0, q);
}

CDPoint GetCrossFrameVectorPlan(CPlateBasicIndex* pBx)
{
	CDPoint ptL;
	CDPoint ptR;
	GetCrossFrameXyBaseLR(pBx, ptL, ptR);
	return (ptR - ptL).Unit();
}

BOOL IsCrossFrameSkew(CPlateBasicIndex* pBx, CDPoint vPlan)
{
	if (pBx == NULL)
		return FALSE;
	const CDPoint a = GetGirderAzimuth(pBx->GetGirder(), pBx->GetStation());
	return Round(std::fabs(a.x * vPlan.y - a.y * vPlan.x), 3) != 1.0;
}
