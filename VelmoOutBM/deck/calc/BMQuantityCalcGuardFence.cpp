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
		long g = 0;
		if (nIndex != 0)
		{
			long nCount = 0;
			for (g = 0; g < nSeg; ++g)
			{
				const long nType = pBridge->GetValueTypeHDan(g, 1);
				if (nType == 1 || nType == 2)
					++nCount;
				if (nCount == nIndex)
					break;
			}
		}
		x = g < nSeg ? pBridge->GetLengthHDanDom(pBx, g) : 0.0;
	}
	const double x1 = pDeck->GetSideBarDistFromCenterGir(1, TRUE);
	const double x2 = pDeck->GetSideBarDistFromCenterGir(1, FALSE);
	const double y1 = pDeck->GetLengthSlabTotal(1);
	const double y2 = pDeck->GetLengthSlabTotal(2);
	return CFemStressCalc::Bogan(x1, x2, y1, y2, x);
}
