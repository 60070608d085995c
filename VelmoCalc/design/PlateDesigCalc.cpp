#include "VelmoCalc/design/PlateDesigCalc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <algorithm>

CPlateDesigCalc::CPlateDesigCalc(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd)
    : m_pDataManage(pDataManage), m_pCalcStd(pCalcStd)
{
}

double CPlateDesigCalc::GetMaxGirderHight(CPlateBasicIndex* pBx, long nG, double dStaStt, double dStaEnd) const
{
	(void)pBx;
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr || nG < -1 || nG >= pBridge->GetGirdersu())
		return 0.0;
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	const uint64_t dwMask = BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP;
	double dMax = 0.0;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(dwMask); p != nullptr; p = finder.GetBxNext())
	{
		const double dSta = p->GetStation();
		if (dSta < std::min(dStaStt, dStaEnd) || dSta > std::max(dStaStt, dStaEnd))
			continue;
		dMax = std::max(dMax, pGir->GetHeightGirder(p));
	}
	return dMax;
}
