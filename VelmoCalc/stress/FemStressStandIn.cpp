// Stand-in of the general-girder section results while that routine is
// written beside this one: the dispatcher, the sign rule, the key reader,
// the flange check (no stresses yet) and the stress-ratio factor.  This
// file goes when the general-girder routine and the flange checks land.

#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoCalc/stress/SecStressKeys.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <cmath>

void CFemStressCalc::GetSectionStress(long nG, double dSta, int bComposite, double dStaSection, long nPlateSide)
{
	m_mapSecStress.clear();
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge && pBridge->IsTUGir())
	{
		GetSectionStress_TUGirder(nG, dSta, bComposite, dStaSection, nPlateSide);
		return;
	}
	long g = nG;
	double s = dSta;
	m_mapSecStress[stress_key::kMomentSumMax] = GetElementForce(4, FORCE_TOTAL_MAX, g, s, 0) * 1000000.0;
	m_mapSecStress[stress_key::kMomentSumMin] = GetElementForce(4, FORCE_TOTAL_MIN, g, s, 0) * 1000000.0;
}

int CFemStressCalc::IsPositive(int nComp, long nG, double dSta)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pBridge)
		return 1;
	long g = nG;
	double s = dSta;
	const int nDead = pBridge->IsTUContinuousSpan() ? 0x1000000A : 15;
	const double D = GetElementForce(nComp, nDead, g, s, 0) + GetElementForce(nComp, FORCE_AFTER, g, s, 0);
	const double La = GetElementForce(nComp, FORCE_LIVE_MAX, g, s, 0);
	const double Lb = GetElementForce(nComp, FORCE_LIVE_MIN, g, s, 0);
	if (nComp == 4 || nComp == 1)
	{
		if (pBridge->m_nQtyJigan == 1)
			return 1;
		CPlateGirderApp* pGir = pBridge->GetGirder(nG);
		for (long j : {0L, (long)pBridge->m_nQtyJigan})
		{
			const CPlateBasicIndex* pBx = pGir ? pGir->GetBxOnJijum(j) : nullptr;
			if (pBx && pBx->IsAbut() && pBx->GetStation() == dSta)
				return 1;
		}
	}
	return std::fabs(D + La) >= std::fabs(D + Lb) ? 1 : 0;
}

double CFemStressCalc::GetMapValueSecStress(const CString& szKey) { return m_mapSecStress[szKey]; }

void CFemStressCalc::GetFlangeStress(long nG, double dSta, double& dSigmaU, double& dSigmaL, double& dSigmaAU,
                                     double& dSigmaAL, double& dTauU, double& dTauL, double& dTauAU, double& dTauAL,
                                     double dStaSection, long nPlateSide)
{
	GetSectionStress(nG, dSta, 1, dStaSection, nPlateSide);
	dSigmaU = dSigmaL = dSigmaAU = dSigmaAL = dTauU = dTauL = dTauAU = dTauAL = 0.0;
}

double CFemStressCalc::GetMaxStressRatio(long nG, double dSta, double& dSigmaU, double& dSigmaL, double& dRatioU,
                                         double& dRatioL, double& dTauU, double dStaSection, long nPlateSide)
{
	// Without allowable stresses every moment counts unscaled.
	(void)nG, (void)dSta, (void)dStaSection, (void)nPlateSide;
	dSigmaU = dSigmaL = dRatioU = dRatioL = dTauU = 0.0;
	return 1.0;
}
