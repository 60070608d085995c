#include "Entravo/bridge/SlabInputBx.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

CPlateBasicIndex* SlabInputFirstCrossBx(CDararIzidurApp* pBridge)
{
	CPlateGirderApp* pCR = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	if (pCR == nullptr)
		return nullptr;
	CPlateBxFinder finder(pCR);
	if (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING))
		return pBx;
	return pCR->GetBxOnJijum(0);
}

CPlateBasicIndex* SlabInputTendonBx(CDararIzidurApp* pBridge)
{
	if (pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return nullptr;
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	if (CPlateBasicIndex* pBx = pGir->GetCrossBxAtMaxFlangeWidth())
		return pBx;
	return pGir->GetBxOnJijum(0);
}
