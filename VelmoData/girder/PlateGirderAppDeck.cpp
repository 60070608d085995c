#include "VelmoData/girder/PlateGirderAppDeck.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/SlabPlanDims.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <cmath>

namespace girder_deck
{
// Positions in the bridge's slab dimension table.
constexpr int kSlabStandard = 1;
constexpr int kSlabHunch = 3;

double HunchHeight(const CDararIzidur* pBridge)
{
	return pBridge ? pBridge->m_dSlab[kSlabHunch] : 0.0;
}

double HunchSlope(const CDararIzidur* pBridge)
{
	return bridge_slab::GetHunchSlopeX(pBridge);
}

double HunchExtension(const CDararIzidur* pBridge)
{
	return bridge_slab::GetOverhangW1(pBridge);
}

bool IsCrossBeamHunch(const CDararIzidur* pBridge)
{
	return pBridge != nullptr && pBridge->m_bApplyCrossBeamHunch && HunchHeight(pBridge) != 0.0;
}

double SlabThick(const CDararIzidur* pBridge)
{
	return pBridge ? pBridge->m_dSlab[kSlabStandard] : 0.0;
}

TUConcrete GetTUConcrete(const CDararIzidur* pBridge)
{
	TUConcrete tu;
	const CDararIzidurApp* pApp = dynamic_cast<const CDararIzidurApp*>(pBridge);
	if (pApp == NULL || !pApp->IsTUGir())
		return tu;
	tu.b = pApp->m_dWidthBindConc;
	tu.h = pApp->m_dHeightBindConc;
	tu.S1 = pApp->m_dDepthBindConcEmbed;
	tu.S2 = pApp->m_dDepthGirderEmbed;
	tu.C1 = pApp->m_dLengthBindConcStt;
	tu.C2 = pApp->m_dLengthBindConcEnd;
	return tu;
}

bool IsHStiffFixedDistance(const CDararIzidur* pBridge)
{
	return pBridge != NULL && pBridge->m_cValueH9 != 0;
}

bool IsHStiffFollowTaper(const CDararIzidur* pBridge)
{
	return pBridge != NULL && pBridge->m_nValueH4 != 0;
}

void SlopeAtShoe(CDararIzidurApp* pBridge, long nJijum, long nShoe, double& p, double& d)
{
	p = d = 0.0;
	if (pBridge == NULL || nShoe < 0 || nShoe >= pBridge->GetGirdersu())
		return;
	// One bearing per girder on every support line.
	const CPlateGirderApp* pGir = pBridge->GetGirder(pBridge->GetNumberGirderByShoe(nShoe, nJijum));
	if (pGir == NULL)
		return;
	const double dSta = pGir->GetStationOnJijum(nJijum);
	const CDPoint vAng = pGir->GetAngleOnJijum(nJijum);
	p = pGir->GetPyungubaeCenLine(dSta, 0.0, vAng);
	d = std::fabs(pGir->GetDisToCenterLineAct(dSta, 0.0, vAng)) - std::fabs(pGir->GetDisLevelAct(dSta, 0.0, vAng));
}
}  // namespace girder_deck
