#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"

#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

double CBMQuantityCalc::GetGuardFenceLength(long nIndex) const
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridgeApp() : nullptr;
	CRimvoData* pDeck = m_pStd && m_pStd->GetDataManage() ? m_pStd->GetDataManage()->GetDeckData() : nullptr;
	if (pBridge == nullptr || pDeck == nullptr || pBridge->GetGirder(-1) == nullptr)
		return 0.0;
	CPlateBxFinder finder(pBridge->GetGirder(-1));
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	double x = 0.0;
	if (pBx != nullptr)
	{
		long nSeg = pBridge->GetQtyHDanDom(pBx);
		if (nSeg > CDararIzidur::kMaxHDan)
			nSeg = CDararIzidur::kMaxHDan;
		// Barrier nIndex (from 0, left to right) stands on the segment of
		// barrier or median type that is the (nIndex + 1)-th from the left.
		long g = 0;
		long nCount = 0;
		for (g = 0; g < nSeg; ++g)
		{
			const long nType = pBridge->GetValueTypeHDan(g, 1);
			if ((nType == 1 || nType == 2) && ++nCount == nIndex + 1)
				break;
		}
		// The barrier's length is read across the slab at its own centre
		// line: the left end of its segment plus half its width, in the
		// frame of the side-bar distances.
		if (g < nSeg)
			x = pBridge->GetXyHDanLeftDom(pBx, g).x + pBridge->GetLengthHDanDom(pBx, g) / 2.0;
	}
	const double x1 = pDeck->GetSideBarDistFromCenterGir(1, TRUE);
	const double x2 = pDeck->GetSideBarDistFromCenterGir(1, FALSE);
	const double y1 = pDeck->GetLengthSlabTotal(1);
	const double y2 = pDeck->GetLengthSlabTotal(2);
	return CFemStressCalc::Bogan(x1, x2, y1, y2, x);
}
