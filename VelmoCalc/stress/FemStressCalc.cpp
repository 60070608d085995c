#include "VelmoCalc/stress/FemStressCalc.h"

void CFemStressCalc::SetSectionGugan(long) {}
void CFemStressCalc::SetSectionSplice(long) {}
void CFemStressCalc::MakeDanmyunMomentData(long) {}
long CFemStressCalc::GetSectionIDByJoint(long) { return -1; }

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

namespace fem_stress_pos
{
// Distances (mm) at which the girder depth is compared around a Bx: close
// by at a span point, far out at an interior support.
constexpr double kNear = 50.0;
constexpr double kFar = 5000.0;
// How far into the element a check point is evaluated (mm).
constexpr double kInside = 1.0;

double Height(CPlateGirderApp* pGir, double dSta)
{
	return pGir->GetHeightGirderByStaAng(dSta, 0.0, CDPoint(0.0, 1.0), 0, 0);
}
}  // namespace fem_stress_pos

long CFemStressCalc::GetByunDanStyle(CPlateBasicIndex* pBx) const
{
	using namespace fem_stress_pos;
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (!pGir || pBx->IsState(BX_STT_BENDING_UPPER | BX_END_BENDING_UPPER))
		return 0;
	const double s = pBx->GetStation();
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pFirst = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	CPlateBasicIndex* pLast = pFirst;
	for (CPlateBasicIndex* p = pFirst; p; p = finder.GetBxNext())
		pLast = p;
	const bool bEnd = (pFirst && pFirst->GetStation() == s) || (pLast && pLast->GetStation() == s);
	if (!pBx->IsJijum() || bEnd)
	{
		const double a = Height(pGir, s - kNear), b = Height(pGir, s + kNear);
		return a > b ? -1 : (a == b ? 0 : 1);
	}
	const double h = Height(pGir, s);
	return Height(pGir, s - kFar) != h || Height(pGir, s + kFar) != h ? -1 : 0;
}

double CFemStressCalc::GetStationCheckPos(CPlateBasicIndex* pBx) const
{
	using namespace fem_stress_pos;
	if (!pBx)
		return 0.0;
	const double s = pBx->GetStation();
	if (GetByunDanStyle(pBx) != 0)
		return s;
	if (pBx->IsDanbuJijumStt() || pBx->IsState(BX_STT_BENDING_UPPER))
		return s + kInside;
	if (pBx->IsDanbuJijumEnd() || pBx->IsState(BX_END_BENDING_UPPER))
		return s - kInside;
	return s + kInside;
}

double CFemStressCalc::GetStationCheckPos(long nG, double dSta) const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(nG) : nullptr;
	CPlateBasicIndex* pBx = pGir ? pGir->GetBxByStation(dSta, 0) : nullptr;
	return pBx ? GetStationCheckPos(pBx) : dSta;
}
