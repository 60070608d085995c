#include "Entravo/calc/FigureEnv.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <DelvoConfig/DelvoOptionStd.h>

namespace figure_env
{
void SetOptionEnv(const CDataManage* pData, CDavaro* pDom, long nElement)
{
	if (CDelvoOptionStd* pOpt = pData != nullptr ? pData->GetOptionStd() : nullptr)
		pOpt->SetEnvType(pDom, nElement);
}

CrossMemberReach CrossMemberReachOf(CPlateGirderApp* pGir)
{
	CrossMemberReach reach;
	if (pGir == nullptr)
		return reach;
	reach.pFirst = CPlateBxFinder(pGir).GetBxFirst(BX_CROSSBEAM_VBRACING);
	reach.pLast = CPlateBxFinder(pGir).GetBxLast(BX_CROSSBEAM_VBRACING);
	return reach;
}
}  // namespace figure_env
