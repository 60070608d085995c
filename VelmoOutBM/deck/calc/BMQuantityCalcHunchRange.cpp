#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabPlanDims.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <DavaroGeo/OwnedValueArray.h>
#include <DavaroGeo/Vector.h>

#include <algorithm>

void CBMQuantityCalc::GetCrossBeamHunchRange(double* pMaxLen, double* pMinLen, long* pCount, double* pMinHeight,
	double* pMaxHeight, double* pLowWidth) const
{
	double dMaxLen = 0, dMinLen = 1000000, dMinH = 1000000, dMaxH = 0, dWidth = 0;
	long nCount = 0;
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	// The haunch foot stands off the flange edge by W1 on either side, over a
	// cross beam as over a girder.
	const double dFootMargin = bridge_slab::GetOverhangW1(pBridge);
	for (long g = 0; pBridge != nullptr && g < pBridge->GetGirdersu() - 1; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const double s1 = pGir->GetSSS(OFF_STT_BENDING2), s2 = pGir->GetSSS(OFF_END_BENDING2);
		CPlateBxFinder finder(pGir);
		finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1);
		for (CPlateBasicIndex* pBx = finder.GetBxNext(1); pBx != nullptr; pBx = finder.GetBxNext(1))
		{
			const CSection* pSec = pBx->GetSection();
			const CPlateCrossBeam* pCr = pSec ? pSec->GetCrossBeam() : nullptr;
			const double sta = pBx->GetStation();
			if (pCr == nullptr || !pCr->m_bHunchTopConnect || sta <= s1 || sta >= s2)
				continue;
			CDPoint p[10];
			pGir->GetHunchXyDom(pBx, p, 1, 0, 0);
			const double dLen = p[6].x - p[3].x;
			const double h1 = p[4].y - p[3].y, h2 = p[5].y - p[6].y;
			dMaxH = std::max(dMaxH, std::max(h1, h2));
			dMinH = std::min(dMinH, std::min(h1, h2));
			dMaxLen = std::max(dMaxLen, dLen);
			dMinLen = std::min(dMinLen, dLen);
			// The haunch along the cross beam stands on the cross beam's own
			// upper flange (full width 2 uM), not on the girder's: p0 to p3 is
			// the foot of the girder's haunch.
			dWidth += 2.0 * pCr->m_uM + 2.0 * dFootMargin;
			++nCount;
		}
	}
	if (nCount == 0)
		dMaxLen = dMinLen = dMinH = dMaxH = dWidth = 0;
	else
		dWidth /= static_cast<double>(nCount);
	if (pMaxLen)
		*pMaxLen = dMaxLen;
	if (pMinLen)
		*pMinLen = dMinLen;
	if (pCount)
		*pCount = nCount;
	if (pMinHeight)
		*pMinHeight = dMinH;
	if (pMaxHeight)
		*pMaxHeight = dMaxH;
	if (pLowWidth)
		*pLowWidth = dWidth;
}

void CBMQuantityCalc::MakeSlabLengthSegments(COwnedValueArray<CVector>& arr) const
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	CRimvoData* pDeck = m_pStd && m_pStd->GetDataManage() ? m_pStd->GetDataManage()->GetDeckData() : nullptr;
	if (pBridge == nullptr || pDeck == nullptr)
		return;
	// The tapers: where the girder end drops by C (dimension 2) its top
	// flange, and the slab on it, runs down over the length B (dimension 1)
	// from the end zone; without a drop there is no taper.
	const double dTaperStt = pBridge->GetGirderEndDim(0, 2) > 0.0 ? pBridge->GetGirderEndDim(0, 1) : 0.0;
	const double dTaperEnd = pBridge->GetGirderEndDim(1, 2) > 0.0 ? pBridge->GetGirderEndDim(1, 1) : 0.0;
	const double L1 = pDeck->GetLengthSlabTotal(1), L2 = pDeck->GetLengthSlabTotal(2);
	const double S1 = pDeck->GetLengthSlabToTaper(1, 1), S2 = pDeck->GetLengthSlabToTaper(1, 2);
	const double E1 = pDeck->GetLengthSlabToTaper(0, 1), E2 = pDeck->GetLengthSlabToTaper(0, 2);
	arr.Add(CVector(S1, S2, 0));
	arr.Add(CVector(dTaperStt, dTaperStt, 0));
	arr.Add(CVector(L1 - S1 - E1 - dTaperStt - dTaperEnd, L2 - S2 - E2 - dTaperStt - dTaperEnd, 0));
	arr.Add(CVector(dTaperEnd, dTaperEnd, 0));
	arr.Add(CVector(E1, E2, 0));
}
