#include "VelmoCalc/analysis/FemModelingCalc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

namespace fem_modeling
{
// Hash size of the coefficient maps.
constexpr UINT kMapHashSize = 17;
// Bx kinds that can be joints of the frame model.
constexpr uint64_t kJointMask = BX_CROSSBEAM_VBRACING | BX_SPLICE;
}  // namespace fem_modeling

CFemModelingCalc::CFemModelingCalc(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd)
    : m_pDataManage(pDataManage), m_pCalcStd(pCalcStd)
{
	m_MapSecCo.InitHashTable(fem_modeling::kMapHashSize);
	m_MapSecCoCR.InitHashTable(fem_modeling::kMapHashSize);
}

CFemModelingCalc::~CFemModelingCalc() = default;

CDararIzidurApp* CFemModelingCalc::GetBridge() const { return m_pDataManage ? m_pDataManage->GetBridge() : nullptr; }

CPlateGirderApp* CFemModelingCalc::GetGirder(long nG) const
{
	CDararIzidurApp* pBridge = GetBridge();
	return pBridge ? pBridge->GetGirder(nG) : nullptr;
}

BOOL CFemModelingCalc::IsTUGir() const
{
	CDararIzidurApp* pBridge = GetBridge();
	return pBridge && pBridge->IsTUGir() ? TRUE : FALSE;
}

BOOL CFemModelingCalc::IsJointBx(const CPlateBasicIndex* pBx)
{
	return pBx && (pBx->IsState(fem_modeling::kJointMask)) && pBx->IsJoint() ? TRUE : FALSE;
}

void CFemModelingCalc::ForEachJointBx(const std::function<bool(long, CPlateBasicIndex*)>& fn) const
{
	CDararIzidurApp* pBridge = GetBridge();
	if (!pBridge)
		return;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		if (!pGir)
			continue;
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(fem_modeling::kJointMask); pBx; pBx = finder.GetBxNext())
			if (pBx->IsJoint() && !fn(g, pBx))
				return;
	}
}

long CFemModelingCalc::GetQtyJointOnGirder(long nG) const
{
	long n = 0;
	ForEachJointBx([&](long g, CPlateBasicIndex*) {
		if (g == nG)
			++n;
		return g <= nG;
	});
	return n;
}

// Counted by the joint filter on every bridge, so that a splice that is a
// joint (a shifted splice) moves the numbers exactly as the build does.
long CFemModelingCalc::GetJointNoByBx(const CPlateBasicIndex* pBx) const
{
	if (!pBx)
		return -1;
	const long nG = pBx->GetNumberGirder();
	long n = 0;
	ForEachJointBx([&](long g, CPlateBasicIndex* p) {
		if (p == pBx || g > nG)
			return false;
		++n;
		return true;
	});
	return n;
}
